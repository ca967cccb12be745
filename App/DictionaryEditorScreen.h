// The dictionary editor's screen state over its model: the lists with
// their headers and footer, the row buttons, and the entry sheet with its
// duplicate alert. Like the settings screen it only gives state() and
// takes actions; everything runs on the main loop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/DictionaryEditorModel.h"
#include "App/SettingsModel.h"

namespace parlandor {

// The entry sheet: what it edits and the fields it shows.
struct EntrySheet {
  // The target: an entry (with whether it is the user's own) or a new word.
  std::optional<DictionaryEntry> original;
  bool originalIsMine = true;
  std::string word;
  std::string replacement;
  DictionaryKind kind = DictionaryKind::word;
  std::string problem;
  DictionaryCatalog::Duplicate duplicate;
  bool showDuplicate = false;
  bool listening = false;
  bool editCode = false;
  uint64_t id = 0;  // a new one per sheet, so a late Listen finds its own sheet
};

class DictionaryEditorScreen {
 public:
  DictionaryEditorScreen(DictionaryEditorModel& model, VoiceSettingsStore& store);

  // Opened from the settings screen with its shown voice.
  void open(const ParlandorVoiceDef& voice);
  void setObserver(std::function<void()> changed) { changed_ = std::move(changed); }
  void setAnnouncer(std::function<void(const Announcement&)> announce) { announce_ = std::move(announce); }

  void act(const nlohmann::json& action);
  nlohmann::json state() const;
  const std::vector<uint8_t>& audio() const { return audio_; }

  static const char* label(DictionaryKind k);
  static const char* help(DictionaryKind k);
  std::string footerText() const;
  const std::string& status() const { return status_; }
  const std::optional<EntrySheet>& sheet() const { return sheet_; }

 private:
  const DictionaryEntry* communityVersion(const DictionaryEntry& e) const;
  bool edited(const DictionaryEntry& e) const;
  DictionaryEntry draft() const;
  DictionaryEntry find(const nlohmann::json& action, bool& mine) const;
  void announce(const std::string& message);
  void say(const std::string& text, const std::string& lang = "");
  void done(const std::string& message);
  void save();
  void listen();
  void switchToDuplicate();
  void deleteOrRevert();
  void rowRemove(const DictionaryEntry& e, bool wasEdited);
  bool playable(const std::vector<int16_t>& samples, std::string& why);
  void changed();

  DictionaryEditorModel& model_;
  VoiceSettingsStore& store_;
  ParlandorVoiceDef voice_;
  std::optional<EntrySheet> sheet_;
  uint64_t sheets_ = 0;
  std::string status_;
  std::vector<uint8_t> audio_;
  uint64_t audioSequence_ = 0;
  std::function<void()> changed_;
  std::function<void(const Announcement&)> announce_;
};

}  // namespace parlandor
