// sd_parlandor, the speech-dispatcher output module: speaks the module
// protocol on two file descriptors and hosts the provider library's audio
// unit, sending its audio back to the server as audio events.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Extension/ProviderAPI.h"
#include "Platform/speech_module.h"
#include "Shared/VoiceCatalog.h"

namespace parlandor::sd {

// The longest message body the module takes, in bytes (hours of speech).
// What a longer one holds past it is read and dropped as it comes, with a
// line in the log, as the engine cuts what does not fit a sentence's clock
// rather than holding it: a 100 MB line costs neither its memory nor its
// time (bench/sd_module).
inline constexpr size_t kMaxMessageBytes = size_t{1} << 20;

// The server's SET values as last received; "NULL" values are removed.
using Settings = std::map<std::string, std::string>;

// The prosody element the SET values become (rate, pitch, pitch_range
// and volume, each -100..100, 0 when missing or unreadable; volume +100,
// and a missing or unreadable one, is the voice's own, -100 silence).
std::string prosodyElement(const Settings& settings);
// The SSML with the element opened right after <speak> and closed before
// </speak>; text without a <speak> element is escaped and wrapped.
std::string withProsody(const std::string& ssml, const std::string& element);
// The voice the settings name: a synthesis_voice slug wins, else the voice
// type within the language (US English for none or an unknown one);
// nothing for a voice or language the engine cannot speak.
std::optional<ParlandorVoiceDef> chooseVoice(const Settings& settings);
// The available language a lower-case tag names, if any.
std::optional<ParlandorLanguage> languageFor(const std::string& tag);
// The text with every control character (C0, DEL, C1, and the Unicode
// line and paragraph separators) as a space, so that it stays one line of
// the protocol.
std::string oneLine(const std::string& text);
// SSML of a CHAR message (the character's name, or the characters
// spelled) and of a KEY message (the key's name, its parts separated by
// spaces, a part of one character that character's name).
std::string charSsml(const std::string& character);
std::string keySsml(const std::string& key);
// Invalid UTF-8 sequences replaced by U+FFFD.
std::string validUtf8(const std::string& text);
// How much of a message body cut at the byte limit inside a line to keep:
// up to its last whole character (a sequence the cut split would be read
// as U+FFFD), and before an inline control or phonetic block that may run
// on past the cut (its start would be read as words). A control that
// begins the body is kept as cut.
size_t wholeCut(const std::string& body);
// The first language a text switches to with an inline control and then
// has words for, whose rule program is not part of this build, read as a
// voice of the dialect reads it with the voice tags on: the engine fails
// the text there, after the audio before it.
std::optional<int32_t> switchWithoutProgram(const std::string& text, int32_t dialect);
// One "200-..." line of LIST VOICES per voice the engine speaks, without
// the code.
std::vector<std::string> voiceLines();

class Module {
 public:
  Module(provider::AudioUnitFactory& factory, int in, int out);
  ~Module();
  // Serves commands until QUIT or the end of the input; the exit code.
  int run();

 private:
  enum class Ending { none, stop, pause };

  std::optional<std::string> readLine();
  std::optional<std::string> readBody(bool settings);
  bool write(const std::string& bytes);  // takes the output lock
  bool writeLocked(const std::string& bytes);
  bool reply(const std::string& line) { return write(line + "\n"); }
  // A message; oneSound for a character or key, which ends without the
  // silence after its sound.
  void speak(const std::string& ssml, bool oneSound);
  void pump(std::string ssml, std::string voiceId, bool trimEnd);
  // Sends a mark the audio reached; false when the message ends here.
  bool markReached(const std::string& name);
  // 701, once per message, before its first audio or mark.
  void begin();
  void interrupt(Ending ending);
  void joinPump();

  provider::AudioUnitFactory& factory_;
  std::unique_ptr<provider::AudioUnit> unit_;
  int out_;
  platform::LineReader input_;
  Settings settings_;
  bool serverAudio_ = false;

  std::mutex outLock_;  // all of stdout
  std::atomic<bool> outBroken_{false};

  std::mutex stateLock_;
  bool speaking_ = false;
  Ending ending_ = Ending::none;
  bool pausedAtMark_ = false;
  bool begun_ = false;  // the pump's
  std::thread pump_;
  std::vector<provider::SpeechMarker> reached_;  // the pump's, by its last render
};

}  // namespace parlandor::sd
