// The settings the settings page edits and the speech module obeys, read
// and written through one shared settings file.
//
// Every getter reads the file afresh (the suite keeps a parse only while
// the file is unchanged), so a change one process writes is seen by the
// other's next read. Default values are stored as absent keys: a store
// that was never touched holds no keys at all.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/settings_suite.h"
#include "Shared/DictionaryCopies.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/DictionarySource.h"
#include "Shared/SSML.h"
#include "Shared/VoiceCatalog.h"

namespace parlandor {

struct VoiceSettings {
  int64_t gender = 0, headSize = 0, pitch = 0, pitchRange = 0, roughness = 0, breathiness = 0, speed = 0,
          volume = 0;
  bool operator==(const VoiceSettings&) const = default;

  VoiceSettings clamped() const;
  pv_voice_params cParams() const;
  std::string summary() const;  // of the stored, not the clamped, values
  // The stored form: one object with the eight integer members.
  std::string json() const;
  // All eight members as integers, or nothing.
  static std::optional<VoiceSettings> fromJSON(const std::string& text);
};

enum class ToneSetting { off, bright, custom };
enum class PauseSetting { never, end, always };  // the case index is the engine's pause mode

const char* rawValue(ToneSetting v);
const char* rawValue(PauseSetting v);
const char* rawValue(SSML::BoundaryPauses v);

namespace OutputSampleRate {
inline constexpr std::array<int32_t, 7> options{8000, 11025, 16000, 22050, 32000, 44100, 48000};
// The engine renders every option natively.
bool available();
std::string label(int32_t rate);
}  // namespace OutputSampleRate

class VoiceSettingsStore : public DictionaryActiveState {
 public:
  VoiceSettingsStore(std::shared_ptr<platform::SettingsSuite> defaults, bool isShared);

  // The process's store, made on first use.
  static VoiceSettingsStore& shared();
  // A store as shared() makes it, on the group's file when the group's
  // container can be had, else on the fallback file (isShared false).
  static std::unique_ptr<VoiceSettingsStore> make();

  platform::SettingsSuite& defaults() const { return *defaults_; }
  bool isShared() const { return isShared_; }
  // What the user is told about the settings file: that it is damaged
  // (and what was recovered of it), and which settings hold a value of
  // the wrong type and so read as their defaults; nothing while it is
  // sound. The second part alone is typeProblem().
  std::optional<std::string> problem() const;
  std::optional<std::string> typeProblem() const;

  int32_t sampleRate() const;
  void setSampleRate(int32_t rate);
  ToneSetting tone() const;
  void setTone(ToneSetting tone);
  int32_t trebleDB() const;
  void setTrebleDB(int32_t db);
  bool mellow() const;
  void setMellow(bool on);
  PauseSetting shortenPauses() const;
  void setShortenPauses(PauseSetting p);
  SSML::BoundaryPauses voiceOverPauses() const;
  void setVoiceOverPauses(SSML::BoundaryPauses p);

  void save(const VoiceSettings& settings, const ParlandorVoiceDef& voice);
  std::optional<VoiceSettings> customSettings(const ParlandorVoiceDef& voice) const;
  // One pv_set_tone with the tone settings.
  void applyTone() const;

  // The "dict." family and the engine switches the dictionaries read.
  DictionaryUpdateFrequency dictionaryUpdateFrequency() const;
  void setDictionaryUpdateFrequency(DictionaryUpdateFrequency f);
  DictionarySourceChoice dictionarySourceChoice() const;
  void setDictionarySourceChoice(DictionarySourceChoice c);
  std::optional<DictionarySource> dictionarySource() const;
  bool phrasePredictionEnabled() const;
  // Whether the engine reads the inline controls of a text (off unless set).
  bool voiceTagsEnabled() const;
  std::optional<double> dictionaryPublished() const override;  // seconds since 2001
  void setDictionaryPublished(std::optional<double> date) override;
  std::optional<double> dictionaryLastCheck() const;
  std::string installedDictionarySource() const override;
  void setInstalledDictionarySource(const std::string& source) override;
  std::optional<std::string> dictionaryFolder() const override;
  void setDictionaryFolder(const std::optional<std::string>& name) override;
  std::optional<std::string> dictionaryTag() const override;
  void setDictionaryTag(const std::optional<std::string>& tag) override;
  int64_t dictionaryLayout() const override;  // 0 when absent
  void setDictionaryLayout(int64_t layout) override;
  std::map<std::string, std::vector<int64_t>> communityCounts() const override;
  void setCommunityCounts(const std::map<std::string, std::vector<int64_t>>& counts) override;
  // The key of a community language's counts.
  static std::string countsKey(const ParlandorLanguage& language);

 private:
  std::shared_ptr<platform::SettingsSuite> defaults_;
  bool isShared_;
};

}  // namespace parlandor
