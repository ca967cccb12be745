// The state behind the dictionary editor: one language's catalogue, loaded
// and filtered in the background, the user's saves, how replacements are
// shown and spoken, and the two auditions (a word with a draft entry, and
// a word without and with an entry).
//
// Every operation is called on the main loop and publishes there; loads
// and filters are superseded, never awaited.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/threads.h"
#include "Shared/UserDictionary.h"
#include "Shared/VoiceCatalog.h"
#include "Shared/VoiceSettingsStore.h"

namespace parlandor {

class DictionaryEditorModel {
 public:
  using Samples = std::optional<std::vector<int16_t>>;
  struct Setup {
    VoiceSettingsStore* store = nullptr;
    platform::SerialQueue* main = nullptr;
    platform::SerialQueue* worker = nullptr;  // loads, filters and auditions
    // Whether a screen reader runs now (AT-SPI's ScreenReaderEnabled when empty).
    std::function<bool()> screenReaderRunning;
    // Where the user folder of a language is (PronunciationDictionary's when empty).
    std::function<std::optional<std::string>(const ParlandorLanguage&)> userDirectory;
    std::function<std::vector<DictionaryEntry>(const ParlandorLanguage&)> communityEntries;
  };

  explicit DictionaryEditorModel(Setup setup);
  // Work not started yet is called off, and work posted back later does
  // nothing: either would write into the model.
  ~DictionaryEditorModel();
  DictionaryEditorModel(const DictionaryEditorModel&) = delete;
  DictionaryEditorModel& operator=(const DictionaryEditorModel&) = delete;

  // Called after every published change.
  void setObserver(std::function<void()> changed) { changed_ = std::move(changed); }
  // The screen reader's announcements of a comparison: text and BCP 47 language ("" for none).
  void setAnnouncer(std::function<void(const std::string&, const std::string&)> say) { say_ = std::move(say); }
  // The WAV bytes a comparison plays (at 11025 Hz); false when they cannot
  // be played, with the reason.
  void setPlayer(std::function<bool(const std::vector<int16_t>&, std::string&)> play) { play_ = std::move(play); }

  // Published state.
  const DictionaryCatalog& catalog() const { return catalog_; }
  bool isLoading() const { return isLoading_; }
  const std::vector<DictionaryEntry>& mine() const { return mine_; }
  const std::vector<DictionaryEntry>& community() const { return community_; }
  const std::string& query() const { return query_; }
  std::optional<DictionaryKind> kindFilter() const { return kindFilter_; }
  bool communityInstalled() const { return communityInstalled_; }
  // The user's volumes that could not be read whole at the last load: they
  // are shown with what was read and kept as they are.
  const std::vector<DictionaryFileProblem>& unreadable() const { return unreadable_; }
  const ParlandorLanguage& language() const { return language_; }
  // How many filters have published their rows.
  uint64_t filterRuns() const { return filterRuns_; }

  void setQuery(const std::string& q);
  void setKindFilter(std::optional<DictionaryKind> k);
  void setLanguage(const ParlandorLanguage& language);
  void load();
  void scheduleFilter(bool immediately);
  // Writes the user's whole list and reloads; a user-facing sentence on failure.
  std::optional<std::string> save(const std::vector<DictionaryEntry>& entries);
  // Reads the user's list again before a change is made from it, so an
  // editor in another tab that saved meanwhile loses nothing.
  void reloadMine();
  std::string shown(const std::string& replacement) const;
  std::string spoken(const std::string& replacement) const;
  ParlandorVoiceDef voice(const ParlandorVoiceDef& like) const;
  // The completion runs on the main loop with the samples at 11025 Hz.
  void listen(const std::string& word, const std::optional<DictionaryEntry>& draft,
              const std::optional<DictionaryEntry>& replacing, const ParlandorVoiceDef& shownVoice,
              std::function<void(Samples)> completion);
  // done runs on the main loop with nothing or an error sentence; never
  // while a screen reader runs (it then speaks the comparison itself).
  void listenComparison(const DictionaryEntry& entry, bool mine, const ParlandorVoiceDef& shownVoice,
                        std::function<void(std::optional<std::string>)> done);

  // A private folder for an audition, "<prefix>XXXXXX" made 0700 under
  // $XDG_RUNTIME_DIR when set, else the temporary directory; nothing when
  // it cannot be made.
  static std::optional<std::string> auditionFolder(const std::string& prefix);
  static constexpr int32_t kAuditionRate = 11025;

 private:
  std::optional<UserDictionaryStore> userStore() const;
  std::pair<ParlandorVoiceDef, pv_request> audition(const ParlandorVoiceDef& v) const;
  void changed();
  // A poster, taken on the main loop and carried to a worker, that runs a
  // step back on the main loop only while this model still lives.
  std::function<void(std::function<void()>)> backOnMain() const;

  Setup setup_;
  VoiceSettingsStore& store_;
  DictionaryCatalog catalog_;
  bool isLoading_ = true;
  std::vector<DictionaryEntry> mine_, community_;
  std::string query_;
  std::optional<DictionaryKind> kindFilter_;
  bool communityInstalled_ = false;
  std::vector<DictionaryFileProblem> unreadable_;
  ParlandorLanguage language_;
  std::shared_ptr<platform::WorkItem> filterTask_;
  // Read and cleared on the main loop: work posted back after the model
  // is destroyed does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  uint64_t filterGeneration_ = 0;
  uint64_t filterRuns_ = 0;
  std::function<void()> changed_;
  std::function<void(const std::string&, const std::string&)> say_;
  std::function<bool(const std::vector<int16_t>&, std::string&)> play_;
};

// AT-SPI's ScreenReaderEnabled on the session bus; false without a bus.
bool screenReaderEnabled();

}  // namespace parlandor
