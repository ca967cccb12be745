// The settings page's owner of the community sets: it stores the user's
// choices, runs checks and downloads of the selected set, removes kept
// copies, keeps the base tidy and publishes a small state for the page.
//
// Everything runs on the application's main loop: every operation must be
// called there, and the published state read there. A run's network steps
// go to a worker queue and post their results back, so the busy check and
// the setting of the busy flag are never separated by anything else.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/DictionaryFetcher.h"
#include "Platform/clock.h"
#include "Platform/threads.h"
#include "Platform/http.h"
#include "Shared/DictionaryCopies.h"
#include "Shared/VoiceSettingsStore.h"

namespace parlandor {

class DictionaryUpdater {
 public:
  enum class Reason { manual, enabled, scheduled, sourceChanged };

  struct Setup {
    VoiceSettingsStore* store = nullptr;
    platform::SerialQueue* main = nullptr;
    const platform::WallClock* clock = &platform::WallClock::system();
    platform::HttpSessionConfig session{};
    // The entries the engine finds in a downloaded file.
    DictionaryFetcher::Count count;  // pv_dict_count_entries when empty
    std::string locale;              // ICU locale id; the default locale when empty
  };

  // The request header's user agent.
  static constexpr const char* kUserAgent = "Kavro-Linux";

  explicit DictionaryUpdater(Setup setup);
  // Destroy only while no run is in progress.
  ~DictionaryUpdater();
  DictionaryUpdater(const DictionaryUpdater&) = delete;
  DictionaryUpdater& operator=(const DictionaryUpdater&) = delete;

  // The application's one updater, on applicationMainLoop().
  static DictionaryUpdater& shared();
  static platform::SerialQueue& applicationMainLoop();

  // Published state.
  bool isBusy() const { return isBusy_; }
  const std::string& status() const { return status_; }
  const std::optional<std::string>& installedTag() const { return installedTag_; }
  const std::optional<double>& installedPublished() const { return installedPublished_; }
  const std::vector<int64_t>& counts() const { return counts_; }
  const std::vector<DownloadedDictionary>& downloaded() const { return downloaded_; }
  int64_t checks() const { return checks_; }
  // Called on the main loop after every published change.
  void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }

  void setEnabled(bool on);
  void setSource(DictionarySourceChoice choice);
  void setCustomLink(const std::string& text);
  void setAutoUpdate(bool on);
  void setFrequency(DictionaryUpdateFrequency frequency);
  void updateNow();
  // Ends the run in progress now, a stalled download included; the set in
  // force stays.
  void cancel();
  void appBecameActive();
  void remove(const DownloadedDictionary& copy);
  std::string installedDescription() const;
  void refreshInstalled();

  // "MMMMd" in the year of now, else "MMMMdy", in the locale; dates in
  // seconds since 2001.
  static std::string dateText(double date, double now, const std::string& locale);
  // The user's text of a failure.
  static std::string describe(const std::exception_ptr& error);
  // The <tag> of a copy folder's name: letters, numbers, "." and "-" of a
  // version, no leading ".", at most 24 characters, else "release".
  static std::string folderTag(const std::string& version);

 private:
  void update(Reason reason);
  void afterLatest(const DictionarySource& start, const DictionarySnapshot& snapshot);
  void install(const DictionarySnapshot& snapshot, const DictionarySource& start);
  void finishInstall(const DictionarySnapshot& snapshot, const std::string& base, const std::string& name,
                     const std::string& incoming, const std::map<std::string, std::vector<int64_t>>& got,
                     const DictionarySource& start);
  void fail(const std::exception_ptr& error, const DictionarySource& start);
  // The same with the failure already told (describe, cancelledBy).
  void fail(const std::string& why, bool cancelled, const DictionarySource& start);
  // Whether the failure is the user's "Cancel download".
  static bool cancelledBy(const std::exception_ptr& error);
  void endRun(const DictionarySource& start);
  void checkIfDue();
  void removeUnusedFolders();
  void refreshDownloaded();
  void post(std::function<void()> job);
  void changed();
  double now2001() const;

  Setup setup_;
  VoiceSettingsStore& store_;
  bool isBusy_ = false;
  std::string status_;
  std::optional<std::string> installedTag_;
  std::optional<double> installedPublished_;
  std::vector<int64_t> counts_;
  std::vector<DownloadedDictionary> downloaded_;
  int64_t checks_ = 0;
  std::function<void()> observer_;
  platform::HttpSession session_;
  std::unique_ptr<platform::SerialQueue> worker_;
};

}  // namespace parlandor
