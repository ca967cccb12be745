/*
 * Fetches a community set and puts it in force, one run at a time, alternating between the main
 * loop and a worker queue. update() starts a run and asks for the latest version on the worker;
 * afterLatest() and install() decide on and start the download, and finishInstall() moves it into
 * place. A started run ends in endRun(), directly or through fail(), which frees isBusy_ for the
 * next. Worker jobs get copies of the run's data and post their results back, while isBusy_ and
 * status_ are changed without a lock, so the public methods belong on the main loop.
 */
#include "App/DictionaryUpdater.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>
#include <unicode/brkiter.h>
#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "App/DictionarySchedule.h"
#include "Platform/settings_suite.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/PronunciationDictionary.h"
#include "Shared/UnicodeText.h"

namespace fs = std::filesystem;

namespace parlandor {
namespace {

using Case = DictionarySourceError::Case;

// Written into each new copy. Raising it makes afterLatest() download a set again even when its
// version has not changed.
constexpr int64_t kLayoutVersion = 2;

// US English first (the primary language of a download), then every other
// community language in catalogue order.
std::vector<ParlandorLanguage> installed_languages() {
  std::vector<ParlandorLanguage> out{PARLANDOR_US_ENGLISH()};
  for (const auto& l : PronunciationDictionary::communityLanguages())
    if (!(l == PARLANDOR_US_ENGLISH())) out.push_back(l);
  return out;
}

// Changes ASCII letters only, so the result does not depend on the locale. install() and
// finishInstall() must form prefixes the same way, or the counts would not be found again.
std::string upper(std::string s) {
  for (auto& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::optional<std::string> last_component(const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  return fs::path(*path).filename().string();
}

std::string default_locale() { return icu::Locale::getDefault().getName(); }

// The error is dropped on purpose of the ec overload: this runs in failure paths, where a throw
// would hide the first error.
void remove_tree(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
}

}  // namespace

DictionaryUpdater::DictionaryUpdater(Setup setup)
    : setup_(std::move(setup)),
      store_(*setup_.store),
      session_(setup_.session),
      worker_(std::make_unique<platform::SerialQueue>("dict.network")) {
  // The counting function runs on the worker queue during a download, so one passed in must not
  // touch main loop state.
  if (!setup_.count) setup_.count = [](const std::string& path) -> int64_t { return pv_dict_count_entries(path.c_str()); };
  if (setup_.locale.empty()) setup_.locale = default_locale();
  refreshInstalled();
}

// The worker goes first, while session_ and setup_, which its jobs reach through this, still
// exist.
DictionaryUpdater::~DictionaryUpdater() { worker_.reset(); }

platform::SerialQueue& DictionaryUpdater::applicationMainLoop() {
  // Made on the first call and never deleted, so the reference stays valid even while static
  // objects are destroyed at exit.
  static auto* loop = new platform::SerialQueue("main");
  return *loop;
}

DictionaryUpdater& DictionaryUpdater::shared() {
  // Lives for the whole process, never torn down.
  Setup setup;
  setup.store = &VoiceSettingsStore::shared();
  setup.main = &applicationMainLoop();
  static auto* updater = new DictionaryUpdater(setup);
  return *updater;
}

// The job runs later from the main loop, not inside the caller. Jobs capture this, so the updater
// has to outlive what it posts.
void DictionaryUpdater::post(std::function<void()> job) { setup_.main->async(std::move(job)); }

void DictionaryUpdater::changed() {
  if (observer_) observer_();
}

// The clock counts seconds from 1970, but stored dates and schedule times count from 2001.
double DictionaryUpdater::now2001() const { return setup_.clock->now() - platform::kSecondsFrom1970To2001; }

// ---- setters ----

void DictionaryUpdater::setEnabled(bool on) {
  store_.defaults().set("dict.enabled", on);
  // Turning the dictionary on downloads only when nothing is installed and a source is known;
  // update() then sets the status itself. In the other cases just the old message is cleared.
  if (on && !installedTag_ && store_.dictionarySource()) {
    post([this] { update(Reason::enabled); });
    return;
  }
  status_.clear();
  changed();
}

void DictionaryUpdater::setSource(DictionarySourceChoice choice) {
  store_.setDictionarySourceChoice(choice);
  // Comes before the test of installedTag_ below, because refreshing may put a kept copy of the
  // new source in force, and then no download is needed.
  refreshInstalled();
  status_.clear();
  changed();
  if (store_.defaults().boolean("dict.enabled").value_or(false) && store_.dictionarySource() && !installedTag_)
    post([this] { update(Reason::sourceChanged); });
}

void DictionaryUpdater::setCustomLink(const std::string& text) {
  const auto source = DictionarySource::parse(text);
  if (!source) {
    status_ = describe(std::make_exception_ptr(DictionarySourceError::of(Case::notALink)));
    changed();
    return;
  }
  // The parsed form is stored, not the text as typed. Link and choice are both written before the
  // refresh, which reads the source from the store. Unlike setSource(), an update follows even
  // when a copy is already kept.
  store_.defaults().set("dict.customSource", source->text());
  store_.setDictionarySourceChoice(DictionarySourceChoice::custom);
  refreshInstalled();
  status_.clear();
  changed();
  post([this] { update(Reason::sourceChanged); });
}

void DictionaryUpdater::setAutoUpdate(bool on) {
  store_.defaults().set("dict.autoUpdate", on);
  if (on) post([this] { checkIfDue(); });
}

void DictionaryUpdater::setFrequency(DictionaryUpdateFrequency frequency) {
  // A shorter interval can make a check due at once: two days after the last one, 172,800 seconds
  // are too few for weekly but more than the 72,000 of daily.
  store_.setDictionaryUpdateFrequency(frequency);
  post([this] { checkIfDue(); });
}

void DictionaryUpdater::updateNow() {
  post([this] { update(Reason::manual); });
}

void DictionaryUpdater::appBecameActive() {
  // Cleaning comes first, so the list of downloads is then read from what is left.
  removeUnusedFolders();
  refreshInstalled();
  post([this] { checkIfDue(); });
}

void DictionaryUpdater::remove(const DownloadedDictionary& copy) {
  // Ignored during a run, which works on folders under the same base and may change the one in
  // force.
  if (isBusy_) return;
  const auto base = PronunciationDictionary::baseURL();
  if (!base) {
    status_ = "Couldn't remove: " + describe(std::make_exception_ptr(DictionarySourceError::of(Case::noContainer)));
    changed();
    return;
  }
  const std::string name = copy.isKnown ? copy.name : "unknown dictionary";
  try {
    DictionaryCopies::remove(copy.id, *base, store_, last_component(PronunciationDictionary::installedFolder(store_)));
    status_ = "Removed " + name + ".";
  } catch (const std::exception&) {
    status_ = "Couldn't remove " + name + ".";
  }
  changed();
  // The refresh leaves status_ alone, so the message set above stays visible.
  refreshInstalled();
}

std::string DictionaryUpdater::installedDescription() const {
  if (!installedTag_) return "Not downloaded.";
  std::string text = "Version " + DictionaryCopies::versionText(*installedTag_);
  if (installedPublished_) text += ", " + dateText(*installedPublished_, now2001(), setup_.locale);
  return text + ".";
}

// Brings the shown fields in line with the disk and the store, then tells the observer. Without a
// base folder the copies are neither migrated nor activated, but the fields are still updated.
void DictionaryUpdater::refreshInstalled() {
  if (const auto base = PronunciationDictionary::baseURL()) {
    DictionaryCopies::migrate(*base, store_, now2001());
    const auto source = store_.dictionarySource();
    DictionaryCopies::activateKeptCopy(source ? std::optional<std::string>(source->text()) : std::nullopt, *base,
                                       store_, PronunciationDictionary::files());
  }
  refreshDownloaded();
  // The folder decides, not the stored tag: a tag whose folder is gone counts as not installed,
  // which lets the setters start a new download.
  if (!PronunciationDictionary::installedFolder(store_)) {
    installedTag_.reset();
    installedPublished_.reset();
    counts_.clear();
  } else {
    installedTag_ = store_.dictionaryTag();
    installedPublished_ = store_.dictionaryPublished();
    const auto all = store_.communityCounts();  // "dict.counts" when it is a list of integers
    const auto us = all.find(PARLANDOR_US_ENGLISH().code);
    // Only the US English counts are kept here; a set without them gives an empty list.
    counts_ = us == all.end() ? std::vector<int64_t>{} : us->second;
  }
  changed();
}

void DictionaryUpdater::refreshDownloaded() {
  const auto base = PronunciationDictionary::baseURL();
  if (!base) {
    downloaded_.clear();
    return;
  }
  downloaded_ = DictionaryCopies::listed(DictionaryCopies::scan(*base),
                                         last_component(PronunciationDictionary::installedFolder(store_)),
                                         store_.dictionaryFolder(), setup_.locale);
}

void DictionaryUpdater::removeUnusedFolders() {
  // isBusy_ is passed along because a run in progress has its unfinished folder under the same
  // base.
  if (const auto base = PronunciationDictionary::baseURL())
    DictionaryCopies::cleanUp(*base, store_, isBusy_, now2001());
}

void DictionaryUpdater::checkIfDue() {
  if (isBusy_) return;
  const auto& d = store_.defaults();
  // A switch that was never stored reads as off.
  if (DictionarySchedule::isDue(d.boolean("dict.enabled").value_or(false), d.boolean("dict.autoUpdate").value_or(false),
                                store_.dictionaryUpdateFrequency(), store_.dictionaryLastCheck(), now2001()))
    update(Reason::scheduled);
}

// ---- one run ----

void DictionaryUpdater::update(Reason reason) {
  if (isBusy_) return;
  const auto source = store_.dictionarySource();
  if (!source) {
    // A missing source is reported only to someone who asked for the update; runs started
    // otherwise end silently here.
    if (reason == Reason::manual) {
      status_ = "Enter a GitHub link.";
      changed();
    }
    return;
  }
  // A copy for the whole run. The user may choose another source meanwhile, and endRun() compares
  // against this one.
  const DictionarySource start = *source;
  isBusy_ = true;
  // Comes before the run's first request, since an earlier run may have left the session
  // cancelled.
  session_.allow();
  status_ = "Checking...";
  ++checks_;
  changed();
  worker_->async([this, start] {
    try {
      const DictionaryFetcher fetcher(session_, kUserAgent);
      auto snapshot = fetcher.latest(start);
      post([this, start, snapshot] { afterLatest(start, snapshot); });
    } catch (...) {
      // Told here, on the thread that caught it: the error itself is freed
      // by whichever thread lets go of it last, which the main loop's
      // reading of it would race (ThreadSanitizer cannot see the library's
      // own counting of it).
      const std::exception_ptr error = std::current_exception();
      post([this, start, why = describe(error), cancelled = cancelledBy(error)] { fail(why, cancelled, start); });
    }
  });
}

void DictionaryUpdater::afterLatest(const DictionarySource& start, const DictionarySnapshot& snapshot) {
  // Recorded once an answer has arrived, so a failed lookup does not count as a check and the next
  // activation may try again.
  store_.defaults().set_date("dict.lastCheck", now2001());
  // An equal version is not enough: the folder must exist and its layout be current. The same tag
  // with layout 1 is downloaded again.
  if (store_.dictionaryTag() == snapshot.version && PronunciationDictionary::installedFolder(store_) &&
      store_.dictionaryLayout() >= kLayoutVersion) {
    status_ = "Up to date.";
    changed();
    endRun(start);
    return;
  }
  status_ = "Downloading " + DictionaryCopies::versionText(snapshot.version) + "...";
  changed();
  install(snapshot, start);
}

// Turns a version into the start of a folder name: letters, numbers, "-" and inner dots, at most
// 24 characters. "v1.2/beta 3" becomes "v1.2beta3", and ".5" becomes "5".
std::string DictionaryUpdater::folderTag(const std::string& version) {
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(version);
  UErrorCode status = U_ZERO_ERROR;
  // The root locale gives the same name whatever language the user runs.
  std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  icu::UnicodeString kept;
  int32_t characters = 0;
  const auto keep = [&](int32_t from, int32_t to) {
    // The first code point decides for the whole character, so an accent stored separately stays
    // with its letter instead of being dropped.
    const UChar32 c = text.char32At(from);
    const bool wanted = (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0 || c == '-' || (c == '.' && characters > 0);
    // A leading "." would hide the folder from every scan and clean-up.
    if (wanted && characters < 24) {
      kept.append(text, from, to - from);
      ++characters;
    }
  };
  if (U_SUCCESS(status)) {
    it->setText(text);
    for (int32_t from = it->first(), to = it->next(); to != icu::BreakIterator::DONE; from = to, to = it->next())
      keep(from, to);
  } else {
    // Without a break iterator the text is walked by code points, which still never splits a
    // surrogate pair.
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) keep(i, text.moveIndex32(i, 1));
  }
  std::string out;
  kept.toUTF8String(out);
  // A version with nothing to keep, such as "///", still needs a name before the dash.
  return out.empty() ? "release" : out;
}

void DictionaryUpdater::install(const DictionarySnapshot& snapshot, const DictionarySource& start) {
  std::string base, name, incoming;
  try {
    const auto b = PronunciationDictionary::baseURL();
    if (!b) throw DictionarySourceError::of(Case::noContainer);
    base = *b;
    fs::create_directories(base);
    // Ends in a dash and the clock's whole seconds, for example "v1.2-1714700000". finishInstall()
    // relies on this form when it has to pick another name.
    name = folderTag(snapshot.version) + "-" + std::to_string(static_cast<int64_t>(setup_.clock->now()));
    // The prefix keeps an unfinished download apart from finished copies until finishInstall()
    // renames it.
    incoming = base + "/" + DictionaryCopies::kIncomingPrefix + name;
    // Clears what an earlier attempt may have left under this name, so old files can't mix with
    // the new ones.
    remove_tree(incoming);
    fs::create_directories(incoming);
  } catch (...) {
    fail(std::current_exception(), start);
    return;
  }
  // The order matters: US English comes first, and the first prefix is the one whose failure ends
  // the whole download. Languages without a community prefix are skipped.
  std::vector<std::string> prefixes;
  for (const auto& l : installed_languages())
    if (l.communityPrefix) prefixes.push_back(upper(*l.communityPrefix));
  worker_->async([this, snapshot, base, name, incoming, prefixes, start] {
    try {
      const DictionaryFetcher fetcher(session_, kUserAgent);
      auto got = fetcher.download(snapshot, prefixes, incoming, setup_.count);
      post([=, this] { finishInstall(snapshot, base, name, incoming, got, start); });
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      post([this, incoming, start, why = describe(error), cancelled = cancelledBy(error)] {
        remove_tree(incoming);
        fail(why, cancelled, start);
      });
    }
  });
}

void DictionaryUpdater::finishInstall(const DictionarySnapshot& snapshot, const std::string& base,
                                      const std::string& name, const std::string& incoming,
                                      const std::map<std::string, std::vector<int64_t>>& got,
                                      const DictionarySource& start) {
  bool activated = false;
  try {
    CommunityCounts counts;
    for (const auto& l : installed_languages()) {
      if (!l.communityPrefix) continue;
      // A language that was not delivered gets no entry at all, rather than zero counts.
      if (const auto it = got.find(upper(*l.communityPrefix)); it != got.end()) counts[l.code] = it->second;
    }
    const DictionaryCopyInfo info{snapshot.source.text(), snapshot.version, snapshot.published, now2001(),
                                  kLayoutVersion, counts};
    // Written before the move, so the folder does not appear under its final name without its
    // description.
    DictionaryCopies::write(info, incoming);
    // Never over an existing folder, whatever it holds: a copy of the same
    // tag made in the same second (or a folder someone left under that
    // name) moves this one on to the next second's name.
    const size_t dash = name.rfind('-');
    const std::string tag = name.substr(0, dash);
    const int64_t seconds = std::stoll(name.substr(dash + 1));
    std::string folder = name;
    // RENAME_NOREPLACE makes the test and the move one step, so no folder can slip in between
    // them. A taken name gives EEXIST and up to 1000 further names are tried; any other error ends
    // the run at once.
    for (int64_t later = 1; ::renameat2(AT_FDCWD, incoming.c_str(), AT_FDCWD, (base + "/" + folder).c_str(),
                                        RENAME_NOREPLACE) != 0;
         ++later) {
      if (errno != EEXIST || later > 1000)
        throw std::system_error(errno, std::generic_category(), "moving the download into place");
      folder = tag + "-" + std::to_string(seconds + later);
    }
    // Read again because the source may have changed during the download. The copy is then kept
    // among the downloads but not put in force. Letter case is ignored in the comparison.
    const auto current = store_.dictionarySource();
    if (current && text::lowercased(current->text()) == text::lowercased(snapshot.source.text())) {
      DictionaryCopies::activate({folder, info, 0}, current->text(), store_);
      activated = true;
    }
  } catch (...) {
    remove_tree(incoming);
    fail(std::current_exception(), start);
    return;
  }
  refreshInstalled();
  const std::string version = DictionaryCopies::versionText(snapshot.version);
  if (activated) {
    status_ = "Updated to " + version + ".";
    // The switch may be off here, as a manual update does not look at it.
    if (!store_.defaults().boolean("dict.enabled").value_or(false)) status_ += " Dictionary is off.";
  } else {
    status_ = "Downloaded " + DictionarySource::displayName(snapshot.source.text()) + " " + version + ".";
  }
  changed();
  endRun(start);
}

// Only signals the session. isBusy_ stays set until the run itself ends, so no second run can
// start beside the one being stopped.
void DictionaryUpdater::cancel() {
  if (!isBusy_) return;
  session_.cancel();
  status_ = "Cancelling...";
  changed();
}

void DictionaryUpdater::fail(const std::exception_ptr& error, const DictionarySource& start) {
  fail(describe(error), cancelledBy(error), start);
}

void DictionaryUpdater::fail(const std::string& why, bool cancelled, const DictionarySource& start) {
  // Chooses the wording: with a set in force the failure concerns an update and the old set stays;
  // without one it concerns a first download.
  const bool inForce = store_.dictionaryTag() && PronunciationDictionary::installedFolder(store_);
  status_ = cancelled ? (inForce ? "Update cancelled." : "Download cancelled.")
                      : (inForce ? "Couldn't update: " : "Couldn't download: ") + why;
  changed();
  endRun(start);
}

// Closes a run and starts another if the source changed meanwhile, the dictionary is on and
// nothing is installed for it. An unchanged source is not retried, or a failing one would loop.
void DictionaryUpdater::endRun(const DictionarySource& start) {
  // Must be cleared before the posted update runs, since update() returns at once while it is set.
  isBusy_ = false;
  refreshInstalled();
  const auto now = store_.dictionarySource();
  if (now && !(*now == start) && store_.defaults().boolean("dict.enabled").value_or(false) &&
      !PronunciationDictionary::installedFolder(store_))
    post([this] { update(Reason::sourceChanged); });
}

// ---- texts ----

std::string DictionaryUpdater::dateText(double date, double now, const std::string& locale) {
  // Shows the year only when it differs from the current one. In US English a date from this year
  // reads like "May 3", one from another year like "May 3, 2023"; the generator picks the order
  // and punctuation for the locale.
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale loc(locale.c_str());
  const UDate when = (date + platform::kSecondsFrom1970To2001) * 1000.0;
  const UDate today = (now + platform::kSecondsFrom1970To2001) * 1000.0;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(loc, status));
  int32_t year = 0, nowYear = -1;
  if (U_SUCCESS(status)) {
    calendar->setTime(when, status);
    year = calendar->get(UCAL_YEAR, status);
    calendar->setTime(today, status);
    nowYear = calendar->get(UCAL_YEAR, status);
  }
  std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(loc, status));
  // ICU calls do nothing once status holds a failure, so one check covers the calendar and the
  // generator. The caller then gets an empty text.
  if (U_FAILURE(status)) return {};
  const icu::UnicodeString pattern = generator->getBestPattern(year == nowYear ? "MMMMd" : "MMMMdy", status);
  icu::SimpleDateFormat format(pattern, loc, status);
  if (U_FAILURE(status)) return {};
  icu::UnicodeString out;
  format.format(when, out);
  std::string text;
  out.toUTF8String(text);
  return text;
}

// Rethrows to learn the type, which an exception_ptr does not reveal otherwise. Errors other than
// TransportError never count as a cancellation.
bool DictionaryUpdater::cancelledBy(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::TransportError& e) {
    return e.cancelled();
  } catch (...) {
  }
  return false;
}

// Most results follow "Couldn't update: " or "Couldn't download: ". The text for notALink is a
// full sentence because setCustomLink() shows it alone.
std::string DictionaryUpdater::describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const DictionarySourceError& e) {
    switch (e.kind) {
      case Case::badResponse: return "GitHub error " + std::to_string(e.status) + ".";
      case Case::emptyFile: return e.file + " came back empty.";
      case Case::doesNotParse: return e.file + " is not a valid dictionary.";
      case Case::noRepository: return "that repository wasn't found.";
      case Case::noFiles: return "no dictionary files found in that release.";
      case Case::noContainer: return "storage unavailable.";
      case Case::notALink: return "That isn't a GitHub repository link.";
    }
  } catch (const platform::TransportError& e) {
    switch (e.group()) {
      case platform::TransportError::Group::notConnected:
      case platform::TransportError::Group::connectionLost: return "no internet connection.";
      case platform::TransportError::Group::timedOut: return "the connection timed out.";
      // What the user can do about it, and the error's number for anyone
      // they ask.
      case platform::TransportError::Group::other:
        return e.advice() + " (network error " + std::to_string(e.code) + ").";
    }
  } catch (...) {
  }
  // Reached by error types not handled above, such as a system_error from moving a file or a JSON
  // exception.
  return "an unexpected error.";
}

}  // namespace parlandor
