// The settings page's screen state and the actions the page sends: voice
// choice and dials, the preview, the output options and the dictionary
// section. The page only draws what state() gives and sends actions back;
// every rule about what a change writes lives here.
//
// Everything runs on the application's main loop: call every operation
// there. The preview's synthesis runs on a worker queue and posts back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/DictionaryUpdater.h"
#include "Platform/threads.h"
#include "Shared/DictionaryCopies.h"
#include "Shared/DictionarySource.h"
#include "Shared/VoiceCatalog.h"
#include "Shared/VoiceSettingsStore.h"

namespace parlandor {

// What the dictionary section asks of the community-set updater.
class DictionaryControls {
 public:
  virtual ~DictionaryControls() = default;
  virtual bool isBusy() const = 0;
  virtual std::string status() const = 0;
  virtual std::vector<DownloadedDictionary> downloaded() const = 0;
  virtual std::string installedDescription() const = 0;
  virtual void setEnabled(bool on) = 0;
  virtual void setSource(DictionarySourceChoice choice) = 0;
  virtual void setCustomLink(const std::string& text) = 0;
  virtual void setAutoUpdate(bool on) = 0;
  virtual void setFrequency(DictionaryUpdateFrequency frequency) = 0;
  virtual void updateNow() = 0;
  virtual void cancelDownload() = 0;
  // Removes unused folders, refreshes the installed state, starts the due check.
  virtual void appBecameActive() = 0;
  virtual void remove(const DownloadedDictionary& copy) = 0;
};

// The application's updater behind the dictionary section.
class UpdaterControls final : public DictionaryControls {
 public:
  explicit UpdaterControls(DictionaryUpdater& updater) : u_(updater) {}
  bool isBusy() const override;
  std::string status() const override;
  std::vector<DownloadedDictionary> downloaded() const override;
  std::string installedDescription() const override;
  void setEnabled(bool on) override;
  void setSource(DictionarySourceChoice choice) override;
  void setCustomLink(const std::string& text) override;
  void setAutoUpdate(bool on) override;
  void setFrequency(DictionaryUpdateFrequency frequency) override;
  void updateNow() override;
  void cancelDownload() override;
  void appBecameActive() override;
  void remove(const DownloadedDictionary& copy) override;

 private:
  DictionaryUpdater& u_;
};

// An action the page sent that cannot be carried out: 400 for a malformed
// or unknown action, 404 for something it names that does not exist.
class ActionError : public std::runtime_error {
 public:
  ActionError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// The parts of an action the screens read; each throws ActionError(400)
// for a missing or mistyped part.
namespace ActionParts {
const nlohmann::json& member(const nlohmann::json& action, const char* name);
bool boolean(const nlohmann::json& v);
double number(const nlohmann::json& v);
std::string text(const nlohmann::json& v);
// The available language with that code; ActionError(404) when none.
const ParlandorLanguage& language(const std::string& code);
}  // namespace ActionParts

// A text the screen reader should say, in a speech language when it has one.
struct Announcement {
  std::string text;
  std::string lang;  // BCP 47, "" for the reader's own
};

class SettingsModel {
 public:
  struct Setup {
    VoiceSettingsStore* store = nullptr;
    DictionaryControls* dictionary = nullptr;
    platform::SerialQueue* main = nullptr;
    platform::SerialQueue* worker = nullptr;   // the preview's synthesis
    platform::SerialQueue* utility = nullptr;  // voice-list reloads after a rate change
    std::vector<std::string> arguments;        // the launch arguments
    // The self test's sample-rate and sound-reset arguments: true when one
    // was handled (the program then ends on its own).
    std::function<bool(const std::vector<std::string>&)> handleSetRateArgument;
    std::function<void()> runSelfTest;
    // Makes the speech service ask for the voice list again.
    std::function<void()> reloadVoices;
    // Speaks the preview (ParlandorEngine::shared().synthesize when empty).
    std::function<std::optional<std::vector<int16_t>>(const std::string&, const ParlandorVoiceDef&,
                                                      const pv_request&)>
        synthesize;
    // Puts dictionaries and switches in force before the preview
    // (PronunciationDictionary::configureEngine for every language when empty).
    std::function<void()> configureEngine;
  };

  explicit SettingsModel(Setup setup);

  // Called after every change the page can see, and for every announcement.
  void setObserver(std::function<void()> changed) { changed_ = std::move(changed); }
  void setAnnouncer(std::function<void(const Announcement&)> announce) { announce_ = std::move(announce); }

  ParlandorVoiceDef voice() const;
  static std::string sample(const ParlandorVoiceDef& voice);
  void loadVoice();
  void startUp();     // the screen's first appearance
  void becameActive();  // the page is shown again
  // The updater published a change.
  void updaterChanged() { changed(); }

  // Carries out one action of the page ({"action": name, "value": ...});
  // throws ActionError and then changes nothing.
  void act(const nlohmann::json& action);
  // Everything the page shows.
  nlohmann::json state() const;
  // The WAV bytes of the last preview (empty before the first).
  const std::vector<uint8_t>& audio() const { return audio_; }
  uint64_t audioSequence() const { return audioSequence_; }

  // Texts the page and the tests share.
  static std::string decibels(int64_t n);
  static std::string dialValue(int64_t value, int64_t max);
  static std::string rateValue(double fraction);    // "35 percent, ..."
  static std::string rateCaption(double fraction);  // "35%, ... - like ..."
  static std::string trebleCaption(int64_t db);
  static std::string engineLine();

  // Read-only views for the tests.
  const VoiceSettings& settings() const { return settings_; }
  bool isCustomised() const { return isCustomised_; }
  bool loading() const { return loading_; }
  bool isBusy() const { return isBusy_; }
  const std::string& status() const { return status_; }
  const std::string& text() const { return text_; }
  const ParlandorLanguage& language() const { return language_; }
  size_t voiceIndex() const { return voiceIndex_; }
  double previewRate() const { return previewRate_; }
  const std::string& dictCustomLink() const { return dictCustomLink_; }

  // The seven dials in order: label, field, maximum, step.
  struct Dial {
    const char* label;
    const char* field;
    int64_t VoiceSettings::*member;
    int64_t max;
    int64_t step;
  };
  static const std::vector<Dial>& dials();

 private:
  void setSettings(const VoiceSettings& next);
  void preview();
  void play(const std::vector<int16_t>& samples, int32_t rate);
  void rateChanged();
  void dictionaryStatusChanged();
  void changed();

  Setup setup_;
  VoiceSettingsStore& store_;
  DictionaryControls& dictionary_;
  size_t voiceIndex_ = 0;
  ParlandorLanguage language_;
  VoiceSettings settings_{0, 50, 65, 30, 0, 0, 50, 92};
  bool isCustomised_ = false;
  double previewRate_ = 0.5;
  std::string text_;
  bool isBusy_ = false;
  std::string status_;
  bool loading_ = true;
  bool dictEnabled_, dictAutoUpdate_;
  DictionaryUpdateFrequency dictFrequency_;
  DictionarySourceChoice dictSource_;
  std::string dictCustomLink_;
  bool voiceTags_, phrasePrediction_;
  int32_t sampleRate_;
  ToneSetting tone_;
  int32_t trebleDB_;
  bool mellow_;
  PauseSetting shortenPauses_;
  SSML::BoundaryPauses voiceOverPauses_;
  std::string lastDictionaryStatus_;
  std::vector<uint8_t> audio_;
  uint64_t audioSequence_ = 0;
  std::function<void()> changed_;
  std::function<void(const Announcement&)> announce_;
};

}  // namespace parlandor
