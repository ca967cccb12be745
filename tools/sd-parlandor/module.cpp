#include "tools/sd-parlandor/module.h"

#include <poll.h>
#include <unistd.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "Engine/Command/generation/kavro61_languages.h"
#include "Platform/log.h"
#include "Platform/speech_module.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/SSML.h"
#include "Shared/SpeechRate.h"
#include "Shared/UnicodeText.h"
#include "Shared/VoiceSettingsStore.h"
#include "tools/inline_controls.h"
#include "tools/provider-host/host.h"

namespace parlandor::sd {
namespace {

const platform::Logger& log() {
  static const platform::Logger logger(bundleIdentifier(), "Module");
  return logger;
}

constexpr uint32_t kBlockFrames = 1024;

// A SET number clamped to -100..100; nothing when missing or not a number.
std::optional<double> setNumber(const Settings& s, const std::string& key) {
  auto it = s.find(key);
  if (it == s.end()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(it->second.c_str(), &end);
  if (end == it->second.c_str() || !std::isfinite(v)) return std::nullopt;
  return std::clamp(v, -100.0, 100.0);
}

double setValue(const Settings& s, const std::string& key) { return setNumber(s, key).value_or(0); }

std::string number(double v) {
  // Whole percentages are plenty; a period in every locale.
  return std::to_string(static_cast<long>(std::lround(v)));
}

std::string signedNumber(double v) {
  const long n = std::lround(v);
  return (n >= 0 ? "+" : "") + std::to_string(n);
}

std::string lowerAscii(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Position of `<name` followed by a space, '>' or '/', from `from`.
size_t findTag(const std::string& s, const std::string& name, size_t from = 0) {
  for (size_t at = s.find("<" + name, from); at != std::string::npos; at = s.find("<" + name, at + 1)) {
    const size_t after = at + 1 + name.size();
    if (after < s.size() && (s[after] == '>' || s[after] == '/' || std::isspace(static_cast<unsigned char>(s[after]))))
      return at;
  }
  return std::string::npos;
}

// The voices of a language in preset order: tovin, marisel, pimmy, brasko,
// orvan, liselle, nonella, nonello.
size_t presetIndexOfType(const std::string& type) {
  static const std::map<std::string, size_t> table = {
      {"male1", 0}, {"female1", 1}, {"child_male", 2}, {"child_female", 2},
      {"male2", 3}, {"male3", 4},   {"female2", 5},    {"female3", 6},
  };
  auto it = table.find(lowerAscii(type));
  return it == table.end() ? 0 : it->second;
}

}  // namespace

std::string prosodyElement(const Settings& s) {
  const double fraction = (setValue(s, "rate") + 100) / 200;
  // The server's +100 is the voice's own volume (its default, and a
  // screen reader's usual setting); below it the volume falls in even
  // steps to silence at -100, as each step of the engine's volume is
  // heard. Nothing set, or nothing readable, is the voice's own.
  const double volume = (setNumber(s, "volume").value_or(100) + 100) / 2;
  return "<prosody rate=\"" + number(SpeechRate::percentOfFraction(fraction)) + "%\" pitch=\"" +
         signedNumber(setValue(s, "pitch")) + "%\" range=\"" + signedNumber(setValue(s, "pitch_range")) +
         "%\" volume=\"" + number(volume) + "%\">";
}

std::string withProsody(const std::string& ssml, const std::string& element) {
  const size_t open = findTag(ssml, "speak");
  const size_t openEnd = open == std::string::npos ? open : ssml.find('>', open);
  if (open == std::string::npos || openEnd == std::string::npos)
    return "<speak>" + element + SSML::escaped(ssml) + "</prosody></speak>";
  // An empty document (<speak/>) says nothing: read as plain text it was
  // its own markup spoken aloud. Whatever follows it is kept, as after an
  // open speak with no end.
  if (ssml[openEnd - 1] == '/')
    return ssml.substr(0, openEnd - 1) + ">" + element + ssml.substr(openEnd + 1) + "</prosody></speak>";
  const size_t close = ssml.rfind("</speak");
  std::string out = ssml.substr(0, openEnd + 1) + element;
  if (close == std::string::npos || close < openEnd) return out + ssml.substr(openEnd + 1) + "</prosody>";
  return out + ssml.substr(openEnd + 1, close - openEnd - 1) + "</prosody>" + ssml.substr(close);
}

std::optional<ParlandorLanguage> languageFor(const std::string& tag) {
  const std::string t = lowerAscii(tag);
  if (t.empty() || t == "c" || t == "null" || t == "none") return std::nullopt;
  const auto& languages = PARLANDOR_LANGUAGES();
  for (const auto& l : languages) {
    if (lowerAscii(l.bcp47) == t) return l;
    for (const auto& also : l.alsoFor)
      if (lowerAscii(also) == t) return l;
  }
  const std::string primary = t.substr(0, t.find_first_of("-_"));
  // Latin American Spanish as a region group; every other tag by its
  // primary language, the first row of it in table order.
  if (primary == "es" && t.size() > 3 && t != "es-es")
    for (const auto& l : languages)
      if (l.bcp47 == "es-MX") return l;
  for (const auto& l : languages)
    if (lowerAscii(l.bcp47.substr(0, l.bcp47.find('-'))) == primary) return l;
  return std::nullopt;
}

namespace {

// The catalogue's voice the settings name, spoken or not.
std::optional<ParlandorVoiceDef> namedVoice(const Settings& s) {
  auto named = s.find("synthesis_voice");
  if (named != s.end())
    for (const auto& v : ALL_PARLANDOR_VOICES())
      if (lowerAscii(v.slug) == lowerAscii(named->second)) return v;
  return std::nullopt;
}

}  // namespace

std::optional<ParlandorVoiceDef> chooseVoice(const Settings& s) {
  if (const auto named = namedVoice(s)) return VoiceCatalog::speaks(named->language) ? named : std::nullopt;
  auto lang = s.find("language");
  std::optional<ParlandorLanguage> language = lang == s.end() ? std::nullopt : languageFor(lang->second);
  if (!language) {
    if (lang != s.end() && lowerAscii(lang->second) != "c")
      log().notice("no voices for language " + SSML::safeValue(lang->second) + "; speaking US English");
    language = PARLANDOR_US_ENGLISH();
  }
  if (!VoiceCatalog::speaks(*language)) return std::nullopt;
  auto type = s.find("voice");
  const auto voices = VoiceCatalog::voices(*language);
  const size_t index = type == s.end() ? 0 : presetIndexOfType(type->second);
  if (voices.empty()) return PARLANDOR_VOICES().front();
  return voices[std::min(index, voices.size() - 1)];
}

namespace {

// One character as its name: a letter in upper case between quotation
// marks, which every program reads as the letter ("a" alone is the
// English article, read with a schwa), anything else between them too
// (so punctuation is named where the program names it).
std::string characterName(const icu::UnicodeString& c) {
  icu::UnicodeString upper(c);
  upper.toUpper(icu::Locale::getRoot());
  std::string out;
  (upper.countChar32() == 1 ? upper : c).toUTF8String(out);  // "ß" stays one letter
  return c == u"\"" ? out : "\"" + out + "\"";
}

}  // namespace

std::string oneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    const auto third = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0;
    if (c < 0x20 || c == 0x7F) {
      out += ' ';
    } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080..U+009F
      out += ' ';
      ++i;
    } else if (c == 0xE2 && next == 0x80 && (third == 0xA8 || third == 0xA9)) {  // U+2028, U+2029
      out += ' ';
      i += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string charSsml(const std::string& character) {
  const icu::UnicodeString u = icu::UnicodeString::fromUTF8(character);
  if (u.countChar32() == 1) return "<speak>" + SSML::escaped(characterName(u)) + "</speak>";
  return "<speak><say-as interpret-as=\"characters\">" + SSML::escaped(character) + "</say-as></speak>";
}

std::string keySsml(const std::string& key) {
  // A key name's parts ("shift_a", "control_alt_delete", "space") are its
  // words, a part of one character that character's name.
  std::string words;
  size_t start = 0;
  while (start <= key.size()) {
    const size_t end = std::min(key.find('_', start), key.size());
    const std::string part = key.substr(start, end - start);
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(part);
    if (!part.empty()) words += (words.empty() ? "" : " ") + (u.countChar32() == 1 ? characterName(u) : part);
    start = end + 1;
  }
  // A lone "_" is a key of its own.
  if (words.empty() && !key.empty()) return charSsml(key.substr(0, 1));
  return "<speak>" + SSML::escaped(words) + "</speak>";
}

std::string validUtf8(const std::string& text) {
  std::string out;
  icu::UnicodeString::fromUTF8(text).toUTF8String(out);
  return out;
}

size_t wholeCut(const std::string& body) {
  const auto* b = reinterpret_cast<const unsigned char*>(body.data());
  size_t keep = body.size();
  // The last sequence: its lead byte and the bytes it needs.
  size_t lead = keep;
  for (int back = 0; back < 3 && lead > 0 && (b[lead - 1] & 0xC0) == 0x80; ++back) --lead;
  if (lead > 0) {
    const unsigned char c = b[--lead];
    const size_t needs = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (keep - lead < needs) keep = lead;
  }
  // A control is read in the text as the voice reads it (format
  // characters dropped, what its fold writes as ASCII so written); a backquote is never
  // inside another control, so only the last one can run on.
  const pv_tools::ControlView view =
      pv_tools::control_view(std::string_view(body.data(), keep), pv_tools::Fold::ascii);
  const size_t last = view.text.rfind('`');
  if (last != std::string::npos && pv_tools::control_may_follow(view.text.data(), view.text.size(), last) &&
      view.from[last] > 0)
    keep = view.from[last];
  return keep;
}

std::optional<int32_t> switchWithoutProgram(const std::string& text, int32_t dialect) {
  int32_t run = dialect;  // the language the words are read in
  auto missing = [&] { return pv_lang_program(run) == nullptr; };
  pv_tools::ControlViews views(text);
  pv_tools::Fold fold = pv_tools::fold_of(dialect, run);
  const pv_tools::ControlView* view = &views.of(fold);
  for (size_t i = 0; i < view->text.size();) {
    const char* s = view->text.data();
    const size_t n = view->text.size();
    kavro_inline_tag tag{};
    if (!pv_tools::control_at(s, n, i, &tag)) {
      const auto c = static_cast<unsigned char>(s[i]);
      const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
      if (word && missing()) return run;
      ++i;
      continue;
    }
    const auto value = static_cast<int32_t>(tag.value);
    const bool fullwidth = view->folded[i];
    i += tag.length;
    if (tag.type == KAVRO_TAG_PHONES && missing()) return run;
    if (tag.type != KAVRO_TAG_LANGUAGE) continue;
    if (fullwidth && !pv_tools::fullwidth_switches(dialect)) {
      if (missing()) return run;  // words
      continue;
    }
    // A switch to a dialect the engine has no list entry for leaves the
    // language before it.
    if (kavro61::language_position(value) >= kavro61::kLanguageCount) continue;
    run = value;
    if (pv_tools::fold_of(dialect, run) != fold) {
      const size_t at = view->end_of(i);
      fold = pv_tools::fold_of(dialect, run);
      view = &views.of(fold);
      i = pv_tools::ControlViews::index_at(*view, at);
    }
  }
  return std::nullopt;
}

std::vector<std::string> voiceLines() {
  std::vector<std::string> lines;
  for (const auto& v : ALL_PARLANDOR_VOICES())
    if (VoiceCatalog::speaks(v.language))
      lines.push_back(v.slug + "\t" + v.language.bcp47 + "\t" + (v.child ? "child" : v.female ? "female" : "male"));
  return lines;
}

Module::Module(provider::AudioUnitFactory& factory, int in, int out)
    : factory_(factory), out_(out), input_(in, kMaxMessageBytes) {}

Module::~Module() {
  interrupt(Ending::stop);
  joinPump();
}

std::optional<std::string> Module::readLine() {
  // A server that stopped reading our output is noticed even while it
  // keeps our input open.
  return input_.next(std::numeric_limits<double>::infinity(), [this] { return outBroken_.load(); });
}

std::optional<std::string> Module::readBody(bool settings) {
  std::string body;
  bool first = true;
  bool cut = false;
  bool cutInLine = false;  // the body ends where a line was cut
  for (;;) {
    auto l = readLine();
    if (!l) return std::nullopt;
    if (*l == "." && !input_.lastCut()) {
      // Cut first: a character or control the limit split is left out
      // whole, so fewer bytes than the limit may be kept, and the log
      // names what is spoken.
      if (cutInLine) body.resize(wholeCut(body));
      if (cut)
        log().notice("a message of more than " + std::to_string(kMaxMessageBytes) + " bytes: only its first " +
                     std::to_string(body.size()) + " are spoken");
      return body;
    }
    cut = cut || input_.lastCut();
    // A body line of dots came with one more.
    if (!settings && l->size() > 1 && l->find_first_not_of('.') == std::string::npos) l->erase(0, 1);
    const size_t room = kMaxMessageBytes - body.size();
    const size_t wanted = l->size() + (first ? 0 : 1);
    if (wanted > room) {
      cut = true;
      if (room == 0) continue;
    }
    if (!first) body += '\n';
    const size_t taken = std::min(l->size(), kMaxMessageBytes - body.size());
    body.append(*l, 0, taken);
    if (taken < l->size() || (taken > 0 && input_.lastCut())) cutInLine = true;
    first = false;
  }
}

bool Module::writeLocked(const std::string& bytes) {
  size_t done = 0;
  while (!outBroken_ && done < bytes.size()) {
    const ssize_t n = ::write(out_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (!outBroken_.exchange(true)) log().error("the server closed the module's output; ending");
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return !outBroken_;
}

bool Module::write(const std::string& bytes) {
  std::lock_guard<std::mutex> lock(outLock_);
  return writeLocked(bytes);
}

void Module::interrupt(Ending ending) {
  std::lock_guard<std::mutex> lock(stateLock_);
  if (!speaking_ || ending_ == Ending::stop) return;
  // A pause waits for the next mark, where the server will resume; a
  // stop ends the message now, a pause still waiting included.
  if (ending == Ending::pause) {
    if (ending_ == Ending::none) ending_ = Ending::pause;
    return;
  }
  ending_ = Ending::stop;
  if (unit_) unit_->cancelSpeechRequest();
}

void Module::begin() {
  if (!begun_) begun_ = write("701 BEGIN\n");
}

bool Module::markReached(const std::string& name) {
  // The name is the request's. One that is no single protocol line (a
  // control character, such as a line feed written as "&#10;") is left
  // out: echoed, it would end its event early and pass what follows for
  // events of the module's own; changed, it would name a mark the client
  // never set. A pause goes on to the next mark that can be reported.
  if (oneLine(name) != name) {
    log().notice("a mark whose name holds a control character is not reported");
    return true;
  }
  begin();
  std::lock_guard<std::mutex> out(outLock_);
  std::lock_guard<std::mutex> state(stateLock_);
  if (ending_ == Ending::stop || !writeLocked("700-" + name + "\n700 INDEX MARK\n")) return false;
  if (ending_ != Ending::pause) return true;
  pausedAtMark_ = true;
  unit_->cancelSpeechRequest();
  return false;
}

void Module::joinPump() {
  if (pump_.joinable()) pump_.join();
}

void Module::speak(const std::string& ssml, bool oneSound) {
  const std::optional<ParlandorVoiceDef> voice = chooseVoice(settings_);
  std::string request = withProsody(validUtf8(ssml), prosodyElement(settings_));
  {
    // The server waits for the end of one message before it sends the
    // next; a second one while speaking is its error.
    bool busy;
    {
      std::lock_guard<std::mutex> lock(stateLock_);
      busy = speaking_;
    }
    if (busy) {
      reply("301 ERR ALREADY SPEAKING");
      return;
    }
  }
  if (!voice) {
    // The server takes this as the message failing, so a client can turn
    // to another module; the voice list never offered the language. A
    // voice named by the client is told by its own language, whatever
    // language the settings hold besides.
    const auto lang = settings_.find("language");
    const auto named = namedVoice(settings_);
    const std::string what = named ? named->language.bcp47 + " (voice " + named->slug + ")"
                                   : SSML::safeValue(lang == settings_.end() ? "" : lang->second);
    log().error("cannot speak " + what + ": its rule program is not part of this build");
    reply("301 ERROR CANT SPEAK");
    return;
  }
  // With the voice tags on, a switch in the text to a language whose rule
  // program is not built fails the engine there, after the audio before
  // it; the protocol tells a failure only by this reply, so the message is
  // refused before any of it is spoken. (Each segment of a request is an
  // utterance of its own, read from the voice's language.)
  if (VoiceSettingsStore::shared().voiceTagsEnabled())
    for (const SSML::Segment& segment : SSML::segments(request))
      if (const auto dialect = switchWithoutProgram(segment.text, voice->language.spk)) {
        std::string named = "the dialect " + std::to_string(*dialect);
        for (const auto& l : PARLANDOR_LANGUAGES())
          if (l.spk == *dialect) named = l.bcp47;
        log().error("cannot speak the text: it switches to " + named +
                    ", whose rule program is not part of this build");
        reply("301 ERROR CANT SPEAK");
        return;
      }
  joinPump();
  {
    std::lock_guard<std::mutex> lock(stateLock_);
    speaking_ = true;
    ending_ = Ending::none;
    pausedAtMark_ = false;
    begun_ = false;
  }
  // No event may precede this reply: the pump starts after it.
  if (!reply("200 OK SPEAKING")) return;
  pump_ = std::thread(&Module::pump, this, std::move(request), publishedIdentifier(*voice), oneSound);
}

void Module::pump(std::string ssml, std::string voiceId, bool trimEnd) {
  // Resources are allocated for each message, so the bus follows the
  // output rate setting from one message to the next.
  if (auto error = unit_->allocateRenderResources())
    log().error("render resources: " + error->description);
  const auto rate = static_cast<int64_t>(unit_->outputBus().format().sampleRate);
  unit_->synthesizeSpeechRequest({ssml, voiceId});
  {
    // A STOP that came while the request was handed over.
    std::lock_guard<std::mutex> lock(stateLock_);
    if (ending_ == Ending::stop) unit_->cancelSpeechRequest();
  }
  std::vector<float> block(kBlockFrames);
  std::vector<int16_t> pcm, joined;
  auto send = [&](const int16_t* samples, size_t n) {
    if (n == 0) return true;
    std::string event = "705-bits=16\n705-num_channels=1\n705-sample_rate=" + std::to_string(rate) +
                        "\n705-num_samples=" + std::to_string(n) + "\n705-big_endian=0\n705-AUDIO";
    event += '\0';
    event += platform::escapeAudioBytes(samples, n * 2);
    event += "\n705 AUDIO\n";
    begin();
    return write(event);
  };
  // A character or key is one short sound: the sentence's pause after it
  // would only delay the next key's sound. So its silence after the last
  // sound is held back until more sound comes, and 10 ms of it end it.
  std::vector<int16_t> held;
  auto audible = [](int16_t v) { return v > 16 || v < -16; };
  // One audio event for samples [from, to) of the render.
  auto audio = [&](uint32_t from, uint32_t to) {
    if (to <= from) return true;
    if (!trimEnd) return send(pcm.data() + from, to - from);
    uint32_t last = to;
    while (last > from && !audible(pcm[last - 1])) --last;
    bool ok = true;
    if (last > from) {
      joined.assign(held.begin(), held.end());
      joined.insert(joined.end(), pcm.begin() + from, pcm.begin() + last);
      held.clear();
      ok = send(joined.data(), joined.size());
    }
    held.insert(held.end(), pcm.begin() + last, pcm.begin() + to);
    return ok;
  };
  auto flushHeld = [&](size_t most) {
    const size_t n = std::min(most, held.size());
    const bool ok = send(held.data(), n);
    held.clear();
    return ok;
  };
  for (;;) {
    uint32_t flags = 0;
    provider::AudioBufferList list;
    list.buffers.push_back({1, kBlockFrames * 4, block.data()});
    reached_.clear();
    unit_->render(flags, kBlockFrames, list);
    const uint32_t count = list.buffers[0].dataByteSize / 4;
    pcm.clear();
    host::appendPcm16(block.data(), count, pcm);
    // Each mark goes out between the samples before and after it, so the
    // server reports it when playback gets there.
    uint32_t sent = 0;
    bool going = true;
    for (const provider::SpeechMarker& m : reached_) {
      const uint32_t at = std::min(m.frameOffset, count);
      going = audio(sent, at) && flushHeld(held.size()) && markReached(m.name);
      sent = std::max(sent, at);
      if (!going) break;
    }
    if (!going || !audio(sent, count)) break;
    if (flags == provider::kOfflineRenderComplete || outBroken_) {
      flushHeld(static_cast<size_t>(rate / 100));
      break;
    }
  }
  unit_->deallocateRenderResources();
  begin();
  std::lock_guard<std::mutex> out(outLock_);
  std::lock_guard<std::mutex> state(stateLock_);
  if (ending_ == Ending::stop) {
    writeLocked("703 STOP\n");
  } else if (pausedAtMark_) {
    writeLocked("704 PAUSE\n");
  } else {
    // A pause that found no mark left: the message was heard to its end.
    writeLocked("702 END\n");
  }
  speaking_ = false;
}

int Module::run() {
  for (;;) {
    auto line = readLine();
    if (!line) break;
    std::string command = *line;
    while (!command.empty() && (command.back() == '\r' || command.back() == ' ')) command.pop_back();
    const std::string upper = [&] {
      std::string u = command;
      for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return u;
    }();
    if (upper == "INIT") {
      provider::Error error;
      if (!unit_) {
        unit_ = factory_.createAudioUnit({}, &error);
        // Called on the pump thread, inside its render.
        if (unit_) unit_->setMarkerHandler([this](const std::vector<provider::SpeechMarker>& m) {
          reached_.insert(reached_.end(), m.begin(), m.end());
        });
      }
      if (unit_)
        reply("299-parlandor: " + std::to_string(ALL_PARLANDOR_VOICES().size()) + " voices\n299 OK LOADED SUCCESSFULLY");
      else
        reply("399-parlandor: " + oneLine(error.description) + "\n399 ERR CANT INIT MODULE");
    } else if (upper == "AUDIO" || upper == "LOGLEVEL") {
      reply(upper == "AUDIO" ? "207 OK RECEIVING AUDIO SETTINGS" : "207 OK RECEIVING LOGLEVEL SETTINGS");
      auto body = readBody(true);
      if (!body) break;
      if (upper == "LOGLEVEL") {
        reply("203 OK LOGLEVEL SET");
        continue;
      }
      serverAudio_ = body->find("audio_output_method=server") != std::string::npos;
      // The module has no audio output of its own: the server plays.
      reply(serverAudio_ ? "203 OK AUDIO INITIALIZED" : "400 ERR ONLY SERVER AUDIO");
    } else if (upper == "SET") {
      reply("203 OK RECEIVING SETTINGS");
      auto body = readBody(true);
      if (!body) break;
      size_t start = 0;
      while (start < body->size()) {
        size_t end = body->find('\n', start);
        if (end == std::string::npos) end = body->size();
        const std::string kv = body->substr(start, end - start);
        start = end + 1;
        const size_t eq = kv.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = kv.substr(0, eq), value = kv.substr(eq + 1);
        if (value == "NULL" || value.empty())
          settings_.erase(key);
        else
          settings_[key] = value;
      }
      reply("203 OK SETTINGS RECEIVED");
    } else if (upper == "SPEAK" || upper == "CHAR" || upper == "KEY") {
      if (!unit_) {
        reply("401 ERR NOT YET INITIALIZED");
        continue;
      }
      reply("202 OK RECEIVING MESSAGE");
      auto body = readBody(false);
      if (!body) break;
      if (upper == "SPEAK")
        speak(*body, false);
      else if (upper == "CHAR")
        speak(charSsml(validUtf8(*body)), true);
      else
        speak(keySsml(validUtf8(*body)), true);
    } else if (upper == "STOP") {
      interrupt(Ending::stop);
    } else if (upper == "PAUSE") {
      interrupt(Ending::pause);
    } else if (upper == "LIST VOICES") {
      std::string out;
      for (const auto& l : voiceLines()) out += "200-" + l + "\n";
      reply(out + "200 OK VOICE LIST SENT");
    } else if (upper == "QUIT") {
      interrupt(Ending::stop);
      joinPump();
      reply("210 OK QUIT");
      return 0;
    } else {
      reply("300 ERR UNKNOWN COMMAND");
    }
  }
  // End of input (or a closed output): stop speaking and end quietly.
  interrupt(Ending::stop);
  joinPump();
  return 0;
}

}  // namespace parlandor::sd
