/*
 * Keeps the user's choices in a settings suite, one key per setting, and turns them into values
 * the engine and the dictionary code can use. Getters treat stored data as possibly absent,
 * mistyped or out of range and fall back to a default or clamp it; several setters remove the key
 * when the default is chosen. Voice settings travel as JSON text stored as data under the voice's
 * slug. Setting a tone value only stores it, and applyTone() is the step that hands the stored
 * tone to the engine.
 */
#include "Shared/VoiceSettingsStore.h"

#include "Platform/json_text.h"

#include <algorithm>
#include <charconv>

#include "Platform/group_container.h"
#include "Shared/AppGroup.h"
#include "Shared/PronunciationDictionary.h"

namespace parlandor {
namespace {

using nlohmann::json;

// These names are the stored format: after a rename, values saved under the old key are no longer
// found. typeProblem() checks the same constants.
constexpr const char* kRate = "output.rateHz";
constexpr const char* kTone = "tone.equalizer";
constexpr const char* kTreble = "tone.trebleDB";
constexpr const char* kMellow = "tone.mellow";
constexpr const char* kShorten = "engine.shortenPauses";
constexpr const char* kVoiceOver = "engine.voiceOverPauses";

// The order must match members(): the two are paired by index when JSON is written and read, so a
// swap in one alone would store a value under another's name.
constexpr const char* kVoiceMembers[8] = {"gender", "headSize", "pitch", "pitchRange",
                                          "roughness", "breathiness", "speed", "volume"};

// The pointers lead into s and are good only while s lives.
std::array<int64_t*, 8> members(VoiceSettings& s) {
  return {&s.gender, &s.headSize, &s.pitch, &s.pitchRange, &s.roughness, &s.breathiness, &s.speed, &s.volume};
}

int64_t clamp(int64_t v, int64_t lo, int64_t hi) { return std::min(std::max(v, lo), hi); }

// Reading an enumeration: an absent or unknown string is the first case.
template <typename E, size_t N>
E read_enum(const platform::SettingsSuite& d, const char* key, const E (&cases)[N]) {
  // The first element of cases is the default, so the order of the arrays below matters.
  const auto s = d.string(key);
  if (s)
    for (E c : cases)
      if (*s == rawValue(c)) return c;
  return cases[0];
}

// Writing one: the first case removes the key.
template <typename E>
void write_enum(platform::SettingsSuite& d, const char* key, E value, E first) {
  if (value == first)
    d.remove(key);
  else
    d.set(key, rawValue(value));
}

// The first case of each array must be the value its setter passes to write_enum() as first. That
// value is stored by removing the key, and read_enum() gives it back from the front of the array.
constexpr ToneSetting kTones[] = {ToneSetting::off, ToneSetting::bright, ToneSetting::custom};
constexpr PauseSetting kPauses[] = {PauseSetting::never, PauseSetting::end, PauseSetting::always};
constexpr SSML::BoundaryPauses kBoundaries[] = {SSML::BoundaryPauses::normal, SSML::BoundaryPauses::short_, SSML::BoundaryPauses::minimal};
constexpr DictionarySourceChoice kChoices[] = {DictionarySourceChoice::larkspire, DictionarySourceChoice::alternative,
                                               DictionarySourceChoice::custom};

// 11025 is left out on purpose of the format: it is the default, kept as an absent key, and
// sampleRate() returns it for whatever is not listed here.
bool stored_rate(int64_t r) {
  return r == 8000 || r == 16000 || r == 22050 || r == 32000 || r == 44100 || r == 48000;
}

}  // namespace

// These strings are written to the settings and compared on reading, so changing one makes values
// already stored read as the default.
const char* rawValue(ToneSetting v) {
  return v == ToneSetting::bright ? "bright" : v == ToneSetting::custom ? "custom" : "off";
}
const char* rawValue(PauseSetting v) { return v == PauseSetting::end ? "end" : v == PauseSetting::always ? "always" : "never"; }
const char* rawValue(SSML::BoundaryPauses v) {
  return v == SSML::BoundaryPauses::short_ ? "short" : v == SSML::BoundaryPauses::minimal ? "minimal" : "normal";
}

// --- VoiceSettings ------------------------------------------------------

VoiceSettings VoiceSettings::clamped() const {
  // Out-of-range values are pulled in, not refused: pitch 130 becomes 100, speed 300 becomes 250,
  // and a gender of 7 counts as 1.
  VoiceSettings c = *this;
  c.gender = gender == 0 ? 0 : 1;
  for (int64_t* m : {&c.headSize, &c.pitch, &c.pitchRange, &c.roughness, &c.breathiness, &c.volume})
    *m = clamp(*m, 0, 100);
  c.speed = clamp(speed, 0, 250);
  return c;
}

pv_voice_params VoiceSettings::cParams() const {
  // Clamping comes before the casts, so no 64-bit value is cut when narrowed to 32 bits. The
  // values are passed by position and must follow the order of the struct's fields.
  const VoiceSettings c = clamped();
  return {static_cast<int32_t>(c.gender), static_cast<int32_t>(c.headSize), static_cast<int32_t>(c.pitch),
          static_cast<int32_t>(c.pitchRange), static_cast<int32_t>(c.roughness), static_cast<int32_t>(c.breathiness),
          static_cast<int32_t>(c.speed), static_cast<int32_t>(c.volume)};
}

// Shows the members as they are, without clamping, so a value out of range stays visible.
std::string VoiceSettings::summary() const {
  return "gender=" + std::to_string(gender) + " head=" + std::to_string(headSize) + " pitch=" + std::to_string(pitch) +
         " range=" + std::to_string(pitchRange) + " rough=" + std::to_string(roughness) +
         " breath=" + std::to_string(breathiness) + " speed=" + std::to_string(speed) + " vol=" + std::to_string(volume);
}

std::string VoiceSettings::json() const {
  nlohmann::json o = nlohmann::json::object();
  // members() needs a mutable object, hence the copy. Nothing is clamped here; save() does that
  // before it calls this.
  VoiceSettings copy = *this;
  const auto m = members(copy);
  for (size_t i = 0; i < 8; ++i) o[kVoiceMembers[i]] = *m[i];
  return o.dump();
}

std::optional<VoiceSettings> VoiceSettings::fromJSON(const std::string& text) {
  const auto o = platform::parse_json(text);
  // Text that does not parse, or parses to something other than an object, gives nothing.
  if (o.is_discarded() || !o.is_object()) return std::nullopt;
  VoiceSettings s;
  const auto m = members(s);
  for (size_t i = 0; i < 8; ++i) {
    const auto it = o.find(kVoiceMembers[i]);
    const auto v = platform::SettingsSuite::as_integer(it == o.end() ? nullptr : &*it);
    // All eight members must read as integers, or the whole text is refused, so a caller never
    // gets settings that mix stored values with defaults. Ranges are not checked here;
    // customSettings() clamps the result. Members with other names are ignored.
    if (!v) return std::nullopt;
    *m[i] = *v;
  }
  return s;
}

// --- OutputSampleRate ---------------------------------------------------

bool OutputSampleRate::available() {
  // One rate the engine does not report as native makes the whole choice unavailable, and
  // sampleRate() then stays at 11025. The engine is asked once per process.
  static const bool all = [] {
    for (int32_t r : options)
      if (pv_sample_rate_native(r) == 0) return false;
    return true;
  }();
  return all;
}

std::string OutputSampleRate::label(int32_t rate) {
  switch (rate) {
    case 8000: return "8 kHz";
    case 11025: return "11 kHz, classic";
    case 16000: return "16 kHz";
    case 22050: return "22 kHz";
    case 32000: return "32 kHz";
    case 44100: return "44.1 kHz";
    case 48000: return "48 kHz";
    // A rate without a label of its own shows its plain number: 12000 gives "12000 Hz".
    default: return std::to_string(rate) + " Hz";
  }
}

// --- the store ----------------------------------------------------------

VoiceSettingsStore::VoiceSettingsStore(std::shared_ptr<platform::SettingsSuite> defaults, bool isShared)
    : defaults_(std::move(defaults)), isShared_(isShared) {}

// Uses a file named after the group inside the group container when there is one, and the
// platform's fallback file otherwise. The flag passed along records which of the two was chosen.
std::unique_ptr<VoiceSettingsStore> VoiceSettingsStore::make() {
  const std::string& group = AppGroup::id();
  if (const auto container = platform::group_container(group))
    return std::make_unique<VoiceSettingsStore>(
        std::make_shared<platform::SettingsSuite>(*container + "/Library/Preferences/" + group + ".json"), true);
  return std::make_unique<VoiceSettingsStore>(
      std::make_shared<platform::SettingsSuite>(platform::fallback_settings_file()), false);
}

VoiceSettingsStore& VoiceSettingsStore::shared() {
  // Created on the first call and kept until the process ends, so the choice make() takes between
  // the two files is not made again.
  static const std::unique_ptr<VoiceSettingsStore> store = make();
  return *store;
}

// Joins two separate findings, damage reported by the suite and values of the wrong type, into one
// text; nothing when neither applies.
std::optional<std::string> VoiceSettingsStore::problem() const {
  const auto damage = defaults_->damage();
  const auto types = typeProblem();
  if (damage && types) return *damage + " " + *types;
  return damage ? damage : types;
}

std::optional<std::string> VoiceSettingsStore::typeProblem() const {
  using Suite = platform::SettingsSuite;
  // The whole check runs over one snapshot, so its keys come from a single state of the settings.
  const auto all = defaults_->snapshot();
  enum class Type { boolean, integer, string, data, date, integers, voice };
  // A key with a fixed name is checked only if it has a row here, so a new setting needs one. The
  // voice and count keys end in a slug or a language code and are recognised by prefix below.
  static const std::pair<const char*, Type> kKeys[] = {
      {kRate, Type::integer},         {kTone, Type::string},           {kTreble, Type::integer},
      {kMellow, Type::boolean},       {kShorten, Type::string},        {kVoiceOver, Type::string},
      {"engine.phrasePrediction", Type::boolean}, {"engine.voiceTags", Type::boolean},
      {"dict.enabled", Type::boolean}, {"dict.autoUpdate", Type::boolean}, {"dict.frequency", Type::string},
      {"dict.source", Type::string},   {"dict.customSource", Type::string}, {"dict.installedSource", Type::string},
      {"dict.folder", Type::string},   {"dict.tag", Type::string},      {"dict.published", Type::date},
      {"dict.lastCheck", Type::date},  {"dict.layout", Type::integer},  {"listen.marker", Type::data}};
  auto fits = [](const json& v, Type t) {
    switch (t) {
      case Type::boolean: return Suite::as_boolean(&v).has_value();
      case Type::integer: return Suite::as_integer(&v).has_value();
      case Type::string: return Suite::as_string(&v).has_value();
      case Type::data: return Suite::as_data(&v).has_value();
      case Type::date: return Suite::as_date(&v).has_value();
      case Type::integers:
        // An empty array passes, as it must: setCommunityCounts() writes one for a language
        // without counts.
        return v.is_array() && std::all_of(v.begin(), v.end(), [](const json& e) { return Suite::as_integer(&e).has_value(); });
      case Type::voice: {
        // Uses the same parser as customSettings(), so data that would be passed over there is
        // reported here. Values merely out of range are not, since they are clamped on reading.
        const auto bytes = Suite::as_data(&v);
        return bytes && VoiceSettings::fromJSON(std::string(bytes->begin(), bytes->end())).has_value();
      }
    }
    return false;
  };
  std::vector<std::string> wrong;
  for (const auto& [key, value] : all->items()) {
    // Stays empty for a key this code does not know, and such a key is not reported.
    std::optional<Type> type;
    for (const auto& [k, t] : kKeys)
      if (key == k) type = t;
    // Finding the prefix at position 0 is a "starts with" test; "voice.tovin_engb" is checked as a
    // voice.
    if (key.rfind("voice.", 0) == 0) type = Type::voice;
    if (key == "dict.counts" || key.rfind("dict.counts.", 0) == 0) type = Type::integers;
    if (type && !fits(value, *type)) wrong.push_back(key);
  }
  if (wrong.empty()) return std::nullopt;
  std::string list;
  for (const auto& k : wrong) list += (list.empty() ? "" : ", ") + k;
  return "The settings file " + defaults_->file() + " holds values of the wrong type for " + list +
         ", which read as their defaults until they are set again.";
}

int32_t VoiceSettingsStore::sampleRate() const {
  // A stored rate that cannot be used now is left in the settings: 44100 reads as 11025 while the
  // rates are unavailable and as 44100 once they are.
  const int64_t r = defaults_->integer(kRate).value_or(0);
  return stored_rate(r) && OutputSampleRate::available() ? static_cast<int32_t>(r) : 11025;
}

void VoiceSettingsStore::setSampleRate(int32_t rate) {
  // Any other rate, 11025 among them, clears the key and so selects the default.
  if (stored_rate(rate))
    defaults_->set(kRate, rate);
  else
    defaults_->remove(kRate);
}

ToneSetting VoiceSettingsStore::tone() const { return read_enum(*defaults_, kTone, kTones); }
void VoiceSettingsStore::setTone(ToneSetting t) { write_enum(*defaults_, kTone, t, ToneSetting::off); }

int32_t VoiceSettingsStore::trebleDB() const {
  // Clamped on reading as well as on writing, because the file may hold any integer; 20 reads as
  // 12. The clamp also makes the cast lossless.
  return static_cast<int32_t>(clamp(defaults_->integer(kTreble).value_or(0), -12, 12));
}

void VoiceSettingsStore::setTrebleDB(int32_t db) {
  const int64_t v = clamp(db, -12, 12);
  // Zero is what an absent key reads as, so it is stored by removing the key. The test follows the
  // clamp, and -20 is stored as -12.
  if (v == 0)
    defaults_->remove(kTreble);
  else
    defaults_->set(kTreble, v);
}

bool VoiceSettingsStore::mellow() const { return defaults_->boolean(kMellow).value_or(false); }
// Off is stored as false and does not remove the key, unlike the enumerations above.
void VoiceSettingsStore::setMellow(bool on) { defaults_->set(kMellow, on); }

PauseSetting VoiceSettingsStore::shortenPauses() const { return read_enum(*defaults_, kShorten, kPauses); }
void VoiceSettingsStore::setShortenPauses(PauseSetting p) { write_enum(*defaults_, kShorten, p, PauseSetting::never); }
SSML::BoundaryPauses VoiceSettingsStore::voiceOverPauses() const { return read_enum(*defaults_, kVoiceOver, kBoundaries); }
void VoiceSettingsStore::setVoiceOverPauses(SSML::BoundaryPauses p) {
  write_enum(*defaults_, kVoiceOver, p, SSML::BoundaryPauses::normal);
}

void VoiceSettingsStore::save(const VoiceSettings& settings, const ParlandorVoiceDef& voice) {
  // The slug holds the language suffix, so one voice keeps separate settings per language, for
  // instance under "voice.tovin" and "voice.tovin_engb". Clamping first keeps out-of-range values
  // out of the file.
  const std::string text = settings.clamped().json();
  defaults_->set_data("voice." + voice.slug, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<VoiceSettings> VoiceSettingsStore::customSettings(const ParlandorVoiceDef& voice) const {
  const auto bytes = defaults_->data("voice." + voice.slug);
  if (!bytes) return std::nullopt;
  const auto s = VoiceSettings::fromJSON(std::string(bytes->begin(), bytes->end()));
  // Data that cannot be read gives the same answer as a voice with nothing saved, and the caller
  // cannot tell the two apart here; typeProblem() reports the former.
  if (!s) return std::nullopt;
  return s->clamped();
}

void VoiceSettingsStore::applyTone() const {
  // Tone, treble and mellow are taken from one snapshot, not through the three getters, so a
  // change between reads cannot mix an old value with a new one. Defaults and limits are repeated
  // here and must stay in step with tone(), trebleDB() and mellow().
  const auto all = defaults_->snapshot();
  const auto find = [&](const char* key) -> const json* {
    const auto it = all->find(key);
    return it == all->end() ? nullptr : &*it;
  };
  const auto raw = platform::SettingsSuite::as_string(find(kTone));
  // An absent or unknown string leaves the tone off, as read_enum() would.
  ToneSetting t = ToneSetting::off;
  for (ToneSetting c : kTones)
    if (raw && *raw == rawValue(c)) t = c;
  const int32_t mellow = platform::SettingsSuite::as_boolean(find(kMellow)).value_or(false) ? 1 : 0;
  // The stored treble counts only for the custom tone; under off and bright it is kept but not
  // used. Mellow goes to the engine with all three.
  switch (t) {
    case ToneSetting::off: pv_set_tone(0, 0, 0, mellow); break;
    case ToneSetting::bright: pv_set_tone(-1, 0, 4, mellow); break;
    case ToneSetting::custom:
      pv_set_tone(0, 0, static_cast<int32_t>(clamp(platform::SettingsSuite::as_integer(find(kTreble)).value_or(0), -12, 12)),
                  mellow);
      break;
  }
}

DictionaryUpdateFrequency VoiceSettingsStore::dictionaryUpdateFrequency() const {
  // An absent or unknown string means monthly. The namespace is spelled out because this member
  // has the same name as the free function and would hide it.
  const auto s = defaults_->string("dict.frequency");
  if (s)
    if (const auto f = parlandor::dictionaryUpdateFrequency(*s)) return *f;
  return DictionaryUpdateFrequency::monthly;
}

void VoiceSettingsStore::setDictionaryUpdateFrequency(DictionaryUpdateFrequency f) {
  // Written for every value, monthly included, so a choice of the default is recorded here as a
  // key.
  defaults_->set("dict.frequency", rawValue(f));
}

DictionarySourceChoice VoiceSettingsStore::dictionarySourceChoice() const {
  return read_enum(*defaults_, "dict.source", kChoices);
}

void VoiceSettingsStore::setDictionarySourceChoice(DictionarySourceChoice c) {
  write_enum(*defaults_, "dict.source", c, DictionarySourceChoice::larkspire);
}

std::optional<DictionarySource> VoiceSettingsStore::dictionarySource() const {
  // For the custom choice the result of parsing the user's text is passed on as it is, so callers
  // must be ready for no source at all.
  switch (dictionarySourceChoice()) {
    case DictionarySourceChoice::larkspire: return DictionarySource::defaultSet();
    case DictionarySourceChoice::alternative: return DictionarySource::alternativeSet();
    case DictionarySourceChoice::custom:
      return DictionarySource::parse(defaults_->string("dict.customSource").value_or(""));
  }
  return std::nullopt;
}

bool VoiceSettingsStore::phrasePredictionEnabled() const {
  return defaults_->boolean("engine.phrasePrediction").value_or(true);
}

bool VoiceSettingsStore::voiceTagsEnabled() const { return defaults_->boolean("engine.voiceTags").value_or(false); }

std::optional<double> VoiceSettingsStore::dictionaryPublished() const { return defaults_->date("dict.published"); }
std::optional<double> VoiceSettingsStore::dictionaryLastCheck() const { return defaults_->date("dict.lastCheck"); }

std::string VoiceSettingsStore::installedDictionarySource() const {
  // With no record of what was installed, the default set is assumed.
  return defaults_->string("dict.installedSource").value_or(DictionarySource::defaultSet().text());
}

void VoiceSettingsStore::setDictionaryPublished(std::optional<double> date) {
  // No date removes the key, so the getter gives nothing again; the folder and the tag below work
  // the same way.
  if (date) defaults_->set_date("dict.published", *date);
  else defaults_->remove("dict.published");
}

void VoiceSettingsStore::setInstalledDictionarySource(const std::string& source) {
  defaults_->set("dict.installedSource", source);
}

std::optional<std::string> VoiceSettingsStore::dictionaryFolder() const { return defaults_->string("dict.folder"); }

void VoiceSettingsStore::setDictionaryFolder(const std::optional<std::string>& name) {
  if (name) defaults_->set("dict.folder", *name);
  else defaults_->remove("dict.folder");
}

std::optional<std::string> VoiceSettingsStore::dictionaryTag() const { return defaults_->string("dict.tag"); }

void VoiceSettingsStore::setDictionaryTag(const std::optional<std::string>& tag) {
  if (tag) defaults_->set("dict.tag", *tag);
  else defaults_->remove("dict.tag");
}

// Layout 0 stands both for an absent key and for a stored zero.
int64_t VoiceSettingsStore::dictionaryLayout() const { return defaults_->integer("dict.layout").value_or(0); }

void VoiceSettingsStore::setDictionaryLayout(int64_t layout) { defaults_->set("dict.layout", layout); }

std::string VoiceSettingsStore::countsKey(const ParlandorLanguage& language) {
  // US English uses the bare key and the others add their code, as in "dict.counts.engb". The rows
  // are compared whole, so pass one taken from the language tables. typeProblem() recognises both
  // forms.
  return language == PARLANDOR_US_ENGLISH() ? "dict.counts" : "dict.counts." + language.code;
}

std::map<std::string, std::vector<int64_t>> VoiceSettingsStore::communityCounts() const {
  // One snapshot serves all languages, so the counts belong to the same state of the settings.
  const auto all = defaults_->snapshot();
  std::map<std::string, std::vector<int64_t>> out;
  for (const auto& l : PronunciationDictionary::communityLanguages()) {
    const auto it = all->find(countsKey(l));
    if (it == all->end() || !it->is_array()) continue;
    std::vector<int64_t> list;
    for (const auto& e : *it) {
      const auto v = platform::SettingsSuite::as_integer(&e);
      if (!v) {
        // One element that is not an integer discards the language's whole list, because the
        // numbers after a gap would move to other positions.
        list.clear();
        break;
      }
      list.push_back(*v);
    }
    // An empty list is left out, so a language missing from the result has no usable counts. The
    // map is keyed by language code, not by settings key.
    if (!list.empty()) out[l.code] = std::move(list);
  }
  return out;
}

void VoiceSettingsStore::setCommunityCounts(const std::map<std::string, std::vector<int64_t>>& counts) {
  defaults_->update([&](json& all) {
    // Goes through every community language inside one update, not just those in counts: a
    // language without an entry gets an empty array, which replaces its old numbers and reads back
    // as no counts. Codes in counts that belong to no community language are ignored.
    for (const auto& l : PronunciationDictionary::communityLanguages()) {
      const auto it = counts.find(l.code);
      all[countsKey(l)] = it == counts.end() ? json::array() : json(it->second);
    }
  });
}

}  // namespace parlandor
