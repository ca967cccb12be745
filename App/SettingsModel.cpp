/*
 * Holds the state behind the settings page and turns the page's JSON actions into changes to it.
 * act() checks an action, updates the screen's copy, hands values that must last to the settings
 * store or the dictionary, and reports through changed(); state() builds the JSON snapshot that
 * the page shows. Bad input leaves act() as an ActionError carrying an HTTP-style status. The
 * constructor reads the stored options, and startUp() has to follow it to load a voice. A preview
 * is synthesized on the worker queue, and its result returns to the main queue before it touches
 * the model.
 */
#include "App/SettingsModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Shared/ParlandorEngine.h"
#include "Shared/PronunciationDictionary.h"
#include "Shared/SpeechRate.h"
#include "Shared/UnicodeText.h"
#include "Shared/WAVFile.h"

namespace parlandor {

namespace {

using nlohmann::json;

// These tables are what choice() searches, so an enumerator that is not listed here is refused
// with a 400 when the page sends it.
constexpr std::array<ToneSetting, 3> kTones{ToneSetting::off, ToneSetting::bright, ToneSetting::custom};
constexpr std::array<PauseSetting, 3> kPauses{PauseSetting::never, PauseSetting::end, PauseSetting::always};
constexpr std::array<SSML::BoundaryPauses, 3> kBoundaries{SSML::BoundaryPauses::normal, SSML::BoundaryPauses::short_,
                                                          SSML::BoundaryPauses::minimal};
constexpr std::array<DictionarySourceChoice, 3> kSources{DictionarySourceChoice::larkspire,
                                                         DictionarySourceChoice::alternative,
                                                         DictionarySourceChoice::custom};
constexpr std::array<DictionaryUpdateFrequency, 3> kFrequencies{
    DictionaryUpdateFrequency::daily, DictionaryUpdateFrequency::weekly, DictionaryUpdateFrequency::monthly};

using ActionParts::boolean;
using ActionParts::member;
using ActionParts::number;

// A raw value of one of the enumerations above.
template <typename E, size_t N>
E choice(const json& v, const std::array<E, N>& cases) {
  // The match is exact and case-sensitive, against the same rawValue() texts that state() sends
  // out, so a value the page received can be sent back unchanged.
  std::string raw = ActionParts::text(v);
  for (E e : cases)
    if (raw == rawValue(e)) return e;
  throw ActionError(400, "unknown value \"" + raw + "\"");
}
// What a slider writes: the nearest integer, halves away from zero.
int64_t rounded(double v, double lo, double hi) { return static_cast<int64_t>(std::round(std::clamp(v, lo, hi))); }

std::string trimmed(const std::string& s) { return text::trimmed(s, true); }

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one matches at every
// position.
std::string replaceAll(std::string s, const std::string& what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
  return s;
}

}  // namespace

namespace ActionParts {

// Returns a reference into the action, so the result is usable just as long as the action itself
// lives.
const json& member(const json& action, const char* name) {
  auto it = action.find(name);
  if (it == action.end()) throw ActionError(400, std::string("missing \"") + name + "\"");
  return *it;
}

bool boolean(const json& v) {
  if (!v.is_boolean()) throw ActionError(400, "expected true or false");
  return v.get<bool>();
}

// Accepts whole and fractional JSON numbers but not true or false. The finite check matters
// because callers clamp the result and cast it to an integer, and such a cast is undefined for
// NaN.
double number(const json& v) {
  if (!v.is_number()) throw ActionError(400, "expected a number");
  double d = v.get<double>();
  if (!std::isfinite(d)) throw ActionError(400, "expected a number");
  return d;
}

std::string text(const json& v) {
  if (!v.is_string()) throw ActionError(400, "expected a text");
  return v.get<std::string>();
}

// Gives a reference to the table's own entry, found by exact code; an unknown code throws a 404
// instead of falling back to a default language.
const ParlandorLanguage& language(const std::string& code) {
  for (const auto& l : PARLANDOR_LANGUAGES())
    if (l.code == code) return l;
  throw ActionError(404, "no language \"" + code + "\"");
}

}  // namespace ActionParts

// One row per slider: label, field name in the JSON, the VoiceSettings member it edits, maximum
// and step. Both act() and state() work from this list through the member pointer, so a new slider
// needs just a new row. The minimum is 0 for each, set in act().
const std::vector<SettingsModel::Dial>& SettingsModel::dials() {
  static const std::vector<Dial> list{
      {"Head size", "headSize", &VoiceSettings::headSize, 100, 5},
      {"Pitch", "pitch", &VoiceSettings::pitch, 100, 5},
      {"Pitch range", "pitchRange", &VoiceSettings::pitchRange, 100, 5},
      {"Roughness", "roughness", &VoiceSettings::roughness, 100, 5},
      {"Breathiness", "breathiness", &VoiceSettings::breathiness, 100, 5},
      {"Speed at the default rate", "speed", &VoiceSettings::speed, 250, 10},
      {"Volume", "volume", &VoiceSettings::volume, 100, 5},
  };
  return list;
}

// The store and the dictionary are taken from setup_, because the parameter has been moved from by
// then. Members are initialized in declaration order, so setup_ has to be declared ahead of them,
// and both pointers must be non-null.
SettingsModel::SettingsModel(Setup setup)
    : setup_(std::move(setup)), store_(*setup_.store), dictionary_(*setup_.dictionary),
      language_(PARLANDOR_US_ENGLISH()) {
  // The screen's copies of the settings, read once.
  auto& d = store_.defaults();
  dictEnabled_ = d.boolean("dict.enabled").value_or(false);
  dictAutoUpdate_ = d.boolean("dict.autoUpdate").value_or(false);
  dictFrequency_ = store_.dictionaryUpdateFrequency();
  dictSource_ = store_.dictionarySourceChoice();
  dictCustomLink_ = d.string("dict.customSource").value_or("");
  voiceTags_ = d.boolean("engine.voiceTags").value_or(false);
  phrasePrediction_ = store_.phrasePredictionEnabled();
  sampleRate_ = store_.sampleRate();
  tone_ = store_.tone();
  // Clamped as a 64-bit value before narrowing, so a huge stored number cannot wrap around. A
  // stored 40 becomes 12, and a missing one becomes 0.
  trebleDB_ = static_cast<int32_t>(std::clamp<int64_t>(d.integer("tone.trebleDB").value_or(0), -12, 12));
  mellow_ = d.boolean("tone.mellow").value_or(false);
  shortenPauses_ = store_.shortenPauses();
  voiceOverPauses_ = store_.voiceOverPauses();
  lastDictionaryStatus_ = dictionary_.status();
  // Hooks the caller left empty get the real engine; ones already set are kept, which lets a
  // caller replace synthesis or engine configuration.
  if (!setup_.synthesize)
    setup_.synthesize = [](const std::string& t, const ParlandorVoiceDef& v, const pv_request& r) {
      return ParlandorEngine::shared().synthesize(t, v, r);
    };
  VoiceSettingsStore* store = &store_;
  if (!setup_.configureEngine)
    setup_.configureEngine = [store] { PronunciationDictionary::configureEngine(nullptr, nullptr, *store); };
}

ParlandorVoiceDef SettingsModel::voice() const {
  auto list = VoiceCatalog::voices(language_);
  // The index is kept when the language changes, so it can exceed the new list; index 7 with three
  // voices gives the last one, index 2. With an empty list the subtraction wraps around and at()
  // throws std::out_of_range.
  return list.at(std::min(voiceIndex_, list.size() - 1));
}

// Chooses the preview sentence by language code, with the display name's suffix removed so that it
// is not spoken. The Chinese, Japanese and Korean sentences leave the name out, and a code without
// a branch gets the English sentence at the end.
std::string SettingsModel::sample(const ParlandorVoiceDef& voice) {
  const std::string name = replaceAll(voice.display, " (Kavro)", "");
  const std::string& c = voice.language.code;
  if (c == "engb") return "This is " + name + ", speaking British English.";
  if (c == "eses" || c == "esus") return "Hola, soy " + name + ". Esta es mi voz en español.";
  if (c == "frfr" || c == "frca") return "Bonjour, je m'appelle " + name + ". Voici ma voix en français.";
  if (c == "dede") return "Hallo, ich bin " + name + ". Das ist meine deutsche Stimme.";
  if (c == "itit") return "Ciao, sono " + name + ". Questa è la mia voce italiana.";
  if (c == "plpl") return "Dzień dobry, jestem " + name + ". To jest mój polski głos.";
  if (c == "ptbr") return "Olá, eu sou " + name + ". Esta é a minha voz em português.";
  if (c == "fifi") return "Hei, olen " + name + ". Tämä on suomenkielinen ääneni.";
  if (c == "elgr") return "Γεια σας, είμαι ο " + name + ". Αυτή είναι η ελληνική μου φωνή.";
  if (c == "zhcn") return "你好，这是中文的声音。";
  if (c == "jajp") return "こんにちは。日本語の声です。";
  if (c == "kokr") return "안녕하세요. 한국어 목소리입니다.";
  return "This is " + name + ", natively on Linux.";
}

// Fills the sliders from the user's saved settings, or from the engine's preset if there are none,
// and replaces the preview text with the voice's sample, dropping what was typed.
void SettingsModel::loadVoice() {
  // While this is set, setSettings() changes the screen without saving. It is cleared by a task
  // queued on the main loop, thus after the current call has finished.
  loading_ = true;
  const ParlandorVoiceDef v = voice();
  if (auto custom = store_.customSettings(v)) {
    settings_ = *custom;
  } else {
    VoiceSettings preset = ParlandorEngine::shared().presetSettings(v);
    // The preset's own speed is replaced, so each voice without saved settings starts with the
    // same speed.
    preset.speed = 50;
    settings_ = preset;
  }
  isCustomised_ = store_.customSettings(v).has_value();
  text_ = sample(v);
  setup_.main->async([this] { loading_ = false; });
  changed();
}

void SettingsModel::setSettings(const VoiceSettings& next) {
  // Equal settings end here, so a slider that reports its present value neither saves anything nor
  // marks an untouched voice as customised.
  if (next == settings_) return;
  settings_ = next;
  if (!loading_) {
    store_.save(settings_, voice());
    isCustomised_ = true;
  }
  changed();
}

void SettingsModel::startUp() {
  // When the hook handles the arguments, the rest of the start is skipped: no voice is loaded and
  // the self test does not run.
  if (setup_.handleSetRateArgument && setup_.handleSetRateArgument(setup_.arguments)) return;
  loadVoice();
  store_.defaults().remove("output.sampleRate");
  // loadVoice() has merely queued the clearing of this flag; clearing it here lets changes made
  // during the rest of the start be saved.
  loading_ = false;
  dictionary_.appBecameActive();
  setup_.reloadVoices();
  if (std::find(setup_.arguments.begin(), setup_.arguments.end(), "-pvSelfTest") != setup_.arguments.end())
    setup_.runSelfTest();
  changed();
}

void SettingsModel::becameActive() {
  dictionary_.appBecameActive();
  changed();
}

// The reload runs on the utility queue so that the caller does not wait for it. The task holds its
// own copy of the function and does not need the model.
void SettingsModel::rateChanged() {
  auto reload = setup_.reloadVoices;
  setup_.utility->async([reload] { reload(); });
}

// Takes text, voice, rate and settings as they are now, so edits made while the worker is speaking
// do not affect this preview. act() checks beforehand that no preview is running and that the text
// is not blank.
void SettingsModel::preview() {
  isBusy_ = true;
  status_.clear();
  const std::string t = text_;
  const ParlandorVoiceDef v = voice();
  const int32_t rate = store_.sampleRate();
  pv_request request{};
  request.voice = settings_.cParams();
  request.prosody = {SpeechRate::factor(std::clamp(previewRate_, 0.0, 1.0)), 0, 1, 1};
  request.sample_rate = rate;
  auto synthesize = setup_.synthesize;
  auto configure = setup_.configureEngine;
  auto* main = setup_.main;
  setup_.worker->async([=, this] {
    // Runs on the worker directly before synthesis, so the engine is configured anew for each
    // preview.
    configure();
    auto samples = synthesize(t, v, request);
    // Model fields are changed back on the main queue, not on the worker. The model has to outlive
    // both tasks, since they hold a plain pointer to it.
    main->async([=, this] {
      isBusy_ = false;
      // No result at all means failure, while an empty result means that synthesis worked but the
      // text gave no sound; the two get different messages.
      if (!samples)
        status_ = "Synthesis failed.";
      else if (samples->empty())
        status_ = "Nothing to speak.";
      else
        play(*samples, rate);
      changed();
    });
  });
  changed();
}

void SettingsModel::play(const std::vector<int16_t>& samples, int32_t rate) {
  // The page plays what it fetches; it reports a failure with the
  // "playbackError" action.
  auto bytes = WAVFile::data(samples, rate);
  // On failure the previous sound and its number stay as they were, so the page does not take the
  // old sound for a new one.
  if (!bytes) {
    status_ = "Playback error: the sound is too long to play.";
    return;
  }
  audio_ = std::move(*bytes);
  // state() sends this number instead of the sound, and its change tells the page that there is
  // something new to fetch. It also rises when the same text is previewed twice.
  ++audioSequence_;
}

void SettingsModel::dictionaryStatusChanged() {
  std::string now = dictionary_.status();
  if (now == lastDictionaryStatus_) return;
  // Empty statuses are remembered too, though not announced. A message that appears, clears and
  // appears again is therefore announced twice, while one that merely stays is announced once.
  lastDictionaryStatus_ = now;
  if (!now.empty() && announce_) announce_({now, ""});
}

void SettingsModel::changed() {
  dictionaryStatusChanged();
  if (changed_) changed_();
}

// Runs one action from the page. Checks throw before the field concerned is assigned, so a refused
// value leaves the old one in place.
void SettingsModel::act(const json& action) {
  if (!action.is_object()) throw ActionError(400, "an action is an object");
  const std::string name = ActionParts::text(member(action, "action"));
  // Looked up on use, so actions such as "reset" or "updateNow" need no "value", while the others
  // get a 400 when it is missing.
  auto value = [&]() -> const json& { return member(action, "value"); };

  if (name == "language") {
    language_ = ActionParts::language(ActionParts::text(value()));
    loadVoice();
  } else if (name == "voice") {
    double i = number(value());
    // Compared as a double before the cast, because casting a negative or oversized double to
    // size_t is undefined. Both -1 and 1.5 are refused. The limit is the full voice list; voice()
    // then narrows the index to the current language.
    if (i < 0 || i >= static_cast<double>(PARLANDOR_VOICES().size()) || i != std::floor(i))
      throw ActionError(404, "no voice " + value().dump());
    voiceIndex_ = static_cast<size_t>(i);
    loadVoice();
  } else if (name == "dial") {
    std::string field = ActionParts::text(member(action, "field"));
    auto& list = dials();
    auto it = std::find_if(list.begin(), list.end(), [&](const Dial& d) { return field == d.field; });
    if (it == list.end()) throw ActionError(404, "no dial \"" + field + "\"");
    VoiceSettings next = settings_;
    // Out-of-range values are clamped, not refused: 260 for the speed slider becomes 250. The step
    // is not enforced, so 52 stays 52.
    next.*(it->member) = rounded(number(value()), 0, static_cast<double>(it->max));
    setSettings(next);
  } else if (name == "reset") {
    // The saved entry goes first, so that loadVoice() finds no custom settings and falls back to
    // the preset.
    store_.defaults().remove("voice." + voice().slug);
    loadVoice();
  } else if (name == "previewRate") {
    previewRate_ = std::clamp(number(value()), 0.0, 1.0);
    changed();
  } else if (name == "text") {
    text_ = ActionParts::text(value());
    changed();
  } else if (name == "preview") {
    // The same condition as "canPreview" in state(), checked again because the page may act on an
    // older snapshot.
    if (isBusy_ || trimmed(text_).empty()) throw ActionError(409, "Preview is not available now");
    preview();
  } else if (name == "playbackError") {
    status_ = "Playback error: " + ActionParts::text(value());
    changed();
  } else if (name == "sampleRate") {
    double r = number(value());
    auto& o = OutputSampleRate::options;
    // The number must equal an offered rate exactly, which also makes the cast below lossless.
    if (std::find(o.begin(), o.end(), r) == o.end()) throw ActionError(404, "no sample rate " + value().dump());
    sampleRate_ = static_cast<int32_t>(r);
    // Stored before the voices are reloaded, so that the reload can already see the new rate.
    store_.setSampleRate(sampleRate_);
    rateChanged();
    changed();
  } else if (name == "tone") {
    tone_ = choice(value(), kTones);
    store_.setTone(tone_);
    changed();
  } else if (name == "treble") {
    trebleDB_ = static_cast<int32_t>(rounded(number(value()), -12, 12));
    store_.setTrebleDB(trebleDB_);
    changed();
  } else if (name == "mellow") {
    mellow_ = boolean(value());
    // Off is stored as a missing key, which the constructor reads back as false.
    if (mellow_)
      store_.setMellow(true);
    else
      store_.defaults().remove("tone.mellow");
    changed();
  } else if (name == "shortenPauses") {
    shortenPauses_ = choice(value(), kPauses);
    store_.setShortenPauses(shortenPauses_);
    changed();
  } else if (name == "voiceOverPauses") {
    voiceOverPauses_ = choice(value(), kBoundaries);
    store_.setVoiceOverPauses(voiceOverPauses_);
    changed();
  } else if (name == "phrasePrediction") {
    phrasePrediction_ = boolean(value());
    store_.defaults().set("engine.phrasePrediction", phrasePrediction_);
    changed();
  } else if (name == "voiceTags") {
    voiceTags_ = boolean(value());
    store_.defaults().set("engine.voiceTags", voiceTags_);
    changed();
  } else if (name == "dictEnabled") {
    dictEnabled_ = boolean(value());
    dictionary_.setEnabled(dictEnabled_);
    changed();
  } else if (name == "dictSource") {
    dictSource_ = choice(value(), kSources);
    dictionary_.setSource(dictSource_);
    changed();
  } else if (name == "dictCustomLink") {  // typing: nothing leaves the screen
    dictCustomLink_ = ActionParts::text(value());
    changed();
  } else if (name == "dictUseLink") {  // submitting the field or "Use this link"
    // The value is optional here: without it, the link gathered by earlier "dictCustomLink"
    // actions is used.
    if (action.contains("value")) dictCustomLink_ = ActionParts::text(value());
    dictionary_.setCustomLink(dictCustomLink_);
    changed();
  } else if (name == "dictAutoUpdate") {
    dictAutoUpdate_ = boolean(value());
    dictionary_.setAutoUpdate(dictAutoUpdate_);
    changed();
  } else if (name == "dictFrequency") {
    dictFrequency_ = choice(value(), kFrequencies);
    dictionary_.setFrequency(dictFrequency_);
    changed();
  } else if (name == "updateNow") {
    if (dictionary_.isBusy()) throw ActionError(409, "Busy");
    dictionary_.updateNow();
    changed();
  } else if (name == "dictCancel") {
    dictionary_.cancelDownload();
    changed();
  } else if (name == "dictRemove") {
    std::string id = ActionParts::text(value());
    if (dictionary_.isBusy()) throw ActionError(409, "Busy");
    // This is a local copy, so the entry handed to remove() stays valid even while the dictionary
    // changes its own list.
    auto list = dictionary_.downloaded();
    auto it = std::find_if(list.begin(), list.end(), [&](const DownloadedDictionary& d) { return d.id == id; });
    if (it == list.end()) throw ActionError(404, "no downloaded dictionary \"" + id + "\"");
    dictionary_.remove(*it);
    changed();
  } else if (name == "active") {
    becameActive();
  } else {
    throw ActionError(400, "unknown action \"" + name + "\"");
  }
}

// Spells the sign out as a word for speech: 3 gives "plus 3 decibels" and -3 gives "minus 3
// decibels".
std::string SettingsModel::decibels(int64_t n) {
  if (n >= 1) return "plus " + std::to_string(n) + " decibels";
  if (n == 0) return "0 decibels";
  return "minus " + std::to_string(-n) + " decibels";
}

std::string SettingsModel::dialValue(int64_t value, int64_t max) {
  return std::to_string(value) + " of " + std::to_string(max);
}

// Turns a fraction into a whole percentage, so 0.5 starts with "50 percent, " and the rate's
// description follows.
std::string SettingsModel::rateValue(double fraction) {
  return std::to_string(static_cast<int64_t>(std::round(fraction * 100))) + " percent, " +
         SpeechRate::describe(fraction);
}

std::string SettingsModel::rateCaption(double fraction) {
  return std::to_string(static_cast<int64_t>(std::round(fraction * 100))) + "%, " + SpeechRate::describe(fraction) +
         " - like the screen reader's speaking rate";
}

// A plus sign is added by hand, while to_string() supplies the minus: "+3 dB", "0 dB", "-3 dB".
std::string SettingsModel::trebleCaption(int64_t db) {
  return std::string("Treble: ") + (db >= 1 ? "+" : "") + std::to_string(db) + " dB";
}

std::string SettingsModel::engineLine() {
  // A null description is turned into an empty text, since building a std::string from a null
  // pointer is undefined.
  const char* d = pv_engine_description();
  std::string description = d == nullptr ? "" : d;
  return pv_engine_present() != 0 ? "Speech engine: " + description + "."
                                  : "No speech engine. Engine: " + description + ".";
}

// Builds the whole snapshot anew on each call and changes nothing in the model. Ready-made
// captions and visibility flags go along with the raw values, so the page need not work them out.
json SettingsModel::state() const {
  const ParlandorVoiceDef v = voice();
  json s;
  s["title"] = "Kavro Voices";
  json languages = json::array();
  for (const auto& l : PARLANDOR_LANGUAGES()) languages.push_back({{"code", l.code}, {"name", l.name}});
  json voices = json::array();
  for (const auto& p : PARLANDOR_VOICES()) voices.push_back(p.display);
  s["voice"] = {{"languages", languages}, {"language", language_.code}, {"lang", language_.bcp47},
                {"voices", voices}, {"index", std::min(voiceIndex_, voices.size() - 1)},
                {"slug", v.slug}};
  json dialList = json::array();
  for (const auto& d : dials()) {
    int64_t value = settings_.*(d.member);
    dialList.push_back({{"label", d.label}, {"field", d.field}, {"value", value}, {"max", d.max},
                        {"step", d.step}, {"valueText", dialValue(value, d.max)},
                        {"caption", std::string(d.label) + ": " + dialValue(value, d.max)}});
  }
  s["dials"] = dialList;
  s["isCustomised"] = isCustomised_;
  s["preview"] = {{"rate", previewRate_}, {"rateValue", rateValue(previewRate_)},
                  {"rateCaption", rateCaption(previewRate_)}, {"text", text_}, {"isBusy", isBusy_},
                  {"canPreview", !isBusy_ && !trimmed(text_).empty()}, {"status", status_},
                  {"audio", audioSequence_}};
  json downloaded = json::array();
  for (const auto& d : dictionary_.downloaded()) {
    std::string size = DictionaryCopies::sizeText(d.bytes, false, d.locale);
    downloaded.push_back({{"id", d.id}, {"name", d.name}, {"sizeLine", d.version ? "Version " + *d.version + ", " + size : size},
                          {"spokenLabel", d.spokenLabel()},
                          {"removeLabel", "Remove " + (d.isKnown ? d.name : std::string("unknown dictionary"))}});
  }
  // Busy state and status are each read once, so that the fields built from them below agree with
  // each other.
  const bool busy = dictionary_.isBusy();
  const std::string status = dictionary_.status();
  s["dictionary"] = {{"enabled", dictEnabled_}, {"source", rawValue(dictSource_)}, {"customLink", dictCustomLink_},
                     {"canUseLink", !busy && !trimmed(dictCustomLink_).empty()}, {"downloaded", downloaded},
                     {"autoUpdate", dictAutoUpdate_}, {"frequency", rawValue(dictFrequency_)}, {"isBusy", busy},
                     {"installedDescription", dictionary_.installedDescription()},
                     {"statusLine", busy || !status.empty() ? json(status.empty() ? "Working..." : status) : json()}};
  json rates = json::array();
  // Without support for choosing a rate the list stays empty, though "sampleRate" is still sent.
  if (OutputSampleRate::available())
    for (int32_t r : OutputSampleRate::options) rates.push_back({{"value", r}, {"label", OutputSampleRate::label(r)}});
  const bool toneShown = pv_tone_available() != 0;
  // Treble is shown just for the custom tone, and mellow just from 16000 upwards; both also need
  // tone support in the engine. Their values are sent even while hidden.
  s["options"] = {{"sampleRates", rates}, {"sampleRate", sampleRate_}, {"toneShown", toneShown},
                  {"tone", rawValue(tone_)}, {"trebleShown", toneShown && tone_ == ToneSetting::custom},
                  {"treble", trebleDB_}, {"trebleValue", decibels(trebleDB_)}, {"trebleCaption", trebleCaption(trebleDB_)},
                  {"mellowShown", toneShown && sampleRate_ >= 16000}, {"mellow", mellow_},
                  {"shortenShown", pv_pause_mode_available() != 0}, {"shortenPauses", rawValue(shortenPauses_)},
                  {"voiceOverPauses", rawValue(voiceOverPauses_)}, {"phrasePrediction", phrasePrediction_},
                  {"voiceTags", voiceTags_}};
  s["build"] = {{"engine", engineLine()}, {"notShared", !store_.isShared()}};
  // A damaged settings file, read as the speech module reads it.
  const auto problem = store_.problem();
  s["settingsProblem"] = problem ? json(*problem) : json();
  return s;
}

}  // namespace parlandor
