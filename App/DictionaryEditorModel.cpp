/*
 * Keeps the entries of one language and sends the slow work (loading, filtering, synthesis) to the
 * worker queue, which works on copies taken on the main loop. Results of loads and filters come
 * back through backOnMain and are dropped when the language or the filter generation has moved on.
 * A save runs at once on the calling loop, reads the store again and filters anew. Both auditions
 * set up the one shared engine with temporary dictionary files, synthesize, and then configure the
 * engine back, so they depend on the worker running one job at a time.
 */
#include "App/DictionaryEditorModel.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "App/PhoneticRespelling.h"
#include "Platform/files.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/ListenMarker.h"
#include "Shared/ParlandorEngine.h"
#include "Shared/PronunciationDictionary.h"

namespace parlandor {

namespace {

bool hasPhoneticBlock(const std::string& s) { return s.find("`[") != std::string::npos; }

std::vector<std::string> paths(const UserDictionaryStore& store) {
  auto p = store.bridgePaths();
  return {p[0], p[1], p[2]};
}

// Errors are ignored because the folder holds only an audition's temporary copies. No folder means
// there is nothing to do.
void removeFolder(const std::optional<std::string>& folder) {
  if (!folder) return;
  std::error_code ignored;
  std::filesystem::remove_all(*folder, ignored);
}

// A quarter of a second at the audition rate.
constexpr size_t kGap = 2756;

}  // namespace

// The store and both queues are used without a null test, so the caller must supply them and keep
// them alive. Hooks left empty get their defaults here, so later code calls them without checking.
DictionaryEditorModel::DictionaryEditorModel(Setup setup)
    : setup_(std::move(setup)), store_(*setup_.store), language_(PARLANDOR_US_ENGLISH()) {
  if (!setup_.screenReaderRunning) setup_.screenReaderRunning = screenReaderEnabled;
  if (!setup_.userDirectory) setup_.userDirectory = PronunciationDictionary::userDirectoryURL;
  // The default hook runs on the worker, so it captures the store's address and not the model,
  // which may be gone by then.
  VoiceSettingsStore* store = &store_;
  if (!setup_.communityEntries)
    setup_.communityEntries = [store](const ParlandorLanguage& l) {
      return PronunciationDictionary::communityEntries(l, *store);
    };
}

void DictionaryEditorModel::changed() {
  if (changed_) changed_();
}

std::optional<UserDictionaryStore> DictionaryEditorModel::userStore() const {
  auto dir = setup_.userDirectory(language_);
  if (!dir) return std::nullopt;
  return UserDictionaryStore(*dir, dictionaryText(language_.spk));
}

void DictionaryEditorModel::setQuery(const std::string& q) {
  query_ = q;
  scheduleFilter(false);
  changed();
}

void DictionaryEditorModel::setKindFilter(std::optional<DictionaryKind> k) {
  kindFilter_ = k;
  scheduleFilter(false);
  changed();
}

void DictionaryEditorModel::setLanguage(const ParlandorLanguage& language) {
  // isLoading_ is true from construction, before load() has ever run, so a first call with the
  // language already set still gets through and starts the load.
  if (language == language_ && !isLoading_) return;
  language_ = language;
  catalog_ = DictionaryCatalog();
  unreadable_.clear();
  mine_.clear();
  community_.clear();
  load();
}

// The worker step uses only what is captured here; members are touched in the step posted back. If
// the user goes from language A to B, the result for A finds B in language_ and is dropped, and
// isLoading_ stays true until B arrives.
void DictionaryEditorModel::load() {
  isLoading_ = true;
  const ParlandorLanguage l = language_;
  auto store = userStore();
  auto community = setup_.communityEntries;
  auto back = backOnMain();
  setup_.worker->async([=, this] {
    auto found = community(l);
    // Without a user folder the contents are empty, so the community entries still load and show.
    auto user = store ? store->read() : UserDictionaryStore::Contents{};
    DictionaryCatalog loaded(found, user.entries);
    back([=, this] {
      if (!(language_ == l)) return;  // a newer load publishes its own
      catalog_ = loaded;
      unreadable_ = user.problems;
      communityInstalled_ = !found.empty();
      isLoading_ = false;
      scheduleFilter(true);
      changed();
    });
  });
  changed();
}

// The flag is shared, so it outlives the model, and it is tested when the step runs on the main
// queue, not when it is posted.
std::function<void(std::function<void()>)> DictionaryEditorModel::backOnMain() const {
  return [main = setup_.main, alive = alive_](std::function<void()> step) {
    main->async([alive, step = std::move(step)] {
      if (*alive) step();  // else the model went away meanwhile
    });
  };
}

DictionaryEditorModel::~DictionaryEditorModel() {
  *alive_ = false;
  if (filterTask_) filterTask_->cancel();
}

void DictionaryEditorModel::scheduleFilter(bool immediately) {
  if (filterTask_) filterTask_->cancel();
  const DictionaryCatalog taken = catalog_;
  const std::string q = query_;
  const auto k = kindFilter_;
  // Three quick keystrokes take the generations 1, 2 and 3. If filter 2 had already started, its
  // rows come back carrying 2, differ from 3 and are dropped.
  const uint64_t generation = ++filterGeneration_;
  // A newer filter cancels this one before it starts; once started, its
  // rows are dropped on the main loop when a newer one was asked for.
  auto back = backOnMain();
  // The quarter second lets typing settle before the rows are worked out; after a load or a save
  // they are wanted at once.
  filterTask_ = setup_.worker->asyncAfter(immediately ? 0.0 : 0.25, [=, this] {
    auto rows = taken.rows(q, k);
    back([=, this] {
      if (generation != filterGeneration_) return;
      mine_ = rows.mine;
      community_ = rows.community;
      ++filterRuns_;
      changed();
    });
  });
}

// Returns nothing on success. The list replaces the user's whole dictionary for the language, so
// callers build it from the current catalogue and not from the filtered rows.
std::optional<std::string> DictionaryEditorModel::save(const std::vector<DictionaryEntry>& entries) {
  auto store = userStore();
  if (!store) return "Couldn't save: storage unavailable.";
  // A list made while the user's entries are still loading lacks them:
  // written, it would replace every one of them.
  if (isLoading_) return "Couldn't save: your entries are still loading. Try again in a moment.";
  try {
    store->save(entries);
  } catch (const DictionarySaveError& e) {
    if (e.kind() == DictionarySaveError::Kind::unreadable)
      return std::string("Could not save: ") + e.what() + ". Mend or remove that line, then save again.";
    return std::string("Could not save: ") + e.what();
  } catch (const std::exception& e) {
    return std::string("Could not save: ") + e.what();
  }
  // The catalogue is rebuilt from what the store now reads back, not from the list passed in, and
  // the unreadable volumes are renewed with it. The community half has not changed and is reused.
  auto now = store->read();
  catalog_ = DictionaryCatalog(catalog_.community(), now.entries);
  unreadable_ = now.problems;
  scheduleFilter(true);
  changed();
  return std::nullopt;
}

// Does nothing during a load, which will replace the catalogue anyway. Only the catalogue is
// renewed: the published rows keep their old content until the next filter, which a successful
// save schedules.
void DictionaryEditorModel::reloadMine() {
  if (isLoading_) return;
  if (auto store = userStore()) catalog_ = DictionaryCatalog(catalog_.community(), store->load());
}

std::string DictionaryEditorModel::shown(const std::string& replacement) const {
  if (language_ == PARLANDOR_US_ENGLISH()) {
    // In US English a single backquote is enough to go through the respelling, while other
    // languages hide only text that holds a backquote followed by a bracket.
    if (replacement.find('`') == std::string::npos) return replacement;
    return PhoneticRespelling::respell(replacement).value_or("phonetic entry");
  }
  return hasPhoneticBlock(replacement) ? "phonetic entry" : replacement;
}

std::string DictionaryEditorModel::spoken(const std::string& replacement) const {
  if (language_ == PARLANDOR_US_ENGLISH()) return PhoneticRespelling::spoken(replacement);
  return hasPhoneticBlock(replacement) ? "phonetic entry" : replacement;
}

// Finds the voice of the current language with the same preset. When there is none, the given
// voice is used even if it belongs to another language.
ParlandorVoiceDef DictionaryEditorModel::voice(const ParlandorVoiceDef& like) const {
  for (const auto& v : VoiceCatalog::voices(language_))
    if (v.preset == like.preset) return v;
  return like;
}

std::pair<ParlandorVoiceDef, pv_request> DictionaryEditorModel::audition(const ParlandorVoiceDef& v) const {
  VoiceSettings s;
  if (auto custom = store_.customSettings(v)) {
    s = *custom;
  } else {
    s = ParlandorEngine::shared().presetSettings(v);
    // Only a preset gets this fixed speed; a voice with custom settings is heard at its own.
    s.speed = 50;
  }
  pv_request r{};
  r.voice = s.cParams();
  r.prosody = {1.0, 0.0, 1.0, 1.0};
  r.sample_rate = kAuditionRate;
  return {v, r};
}

std::optional<std::string> DictionaryEditorModel::auditionFolder(const std::string& prefix) {
  return platform::private_temporary_folder(prefix);
}

void DictionaryEditorModel::listen(const std::string& word, const std::optional<DictionaryEntry>& draft,
                                   const std::optional<DictionaryEntry>& replacing,
                                   const ParlandorVoiceDef& shownVoice, std::function<void(Samples)> completion) {
  // Without a draft the word is spoken with the user's entries as they stand. With one, the list
  // is what a save would write, but it goes only into a temporary folder.
  std::vector<DictionaryEntry> entries = catalog_.user();
  if (draft) entries = catalog_.settingUserEntry(*draft, replacing ? &*replacing : nullptr);
  auto [v, request] = audition(voice(shownVoice));
  const ParlandorLanguage l = language_;
  VoiceSettingsStore* store = &store_;
  auto* main = setup_.main;
  setup_.worker->async([=, v = v, request = request] {
    auto folder = auditionFolder("dictionary-preview-");
    // The saved dictionary is set up first and the temporary files are laid over it, so a folder
    // or save that fails still leaves the engine configured for this language.
    PronunciationDictionary::configureEngine(&l, nullptr, *store);
    if (folder) {
      UserDictionaryStore temporary(*folder, dictionaryText(l.spk));
      try {
        temporary.save(entries);
        auto p = temporary.bridgePaths();
        pv_dict_configure_user_lang(l.spk, p[0].c_str(), p[1].c_str(), p[2].c_str());
      } catch (const std::exception&) {
        // The saved dictionary stays in force for this audition.
      }
    }
    Samples samples = ParlandorEngine::shared().synthesize(word, v, request);
    // Comes before the folder is removed, so that the engine is not left with the paths of deleted
    // files.
    PronunciationDictionary::configureEngine(nullptr, nullptr, *store);
    removeFolder(folder);
    main->async([completion, samples] { completion(samples); });
  });
}

void DictionaryEditorModel::listenComparison(const DictionaryEntry& entry, bool mine,
                                             const ParlandorVoiceDef& shownVoice,
                                             std::function<void(std::optional<std::string>)> done) {
  // With a screen reader the comparison is a marker and three announcements in its own voice.
  // Nothing is synthesized here and done is not called.
  if (setup_.screenReaderRunning()) {
    ListenMarker::post(ListenMarker::make(language_.code, entry.word, !mine), store_);
    if (say_) {
      say_(entry.word, language_.bcp47);
      say_("now pronounced", "");
      say_(entry.word + ".", language_.bcp47);
    }
    return;
  }
  auto [v, request] = audition(voice(shownVoice));
  // The linking phrase is English, so it is spoken by the US English voice of the same preset, or
  // by the audition voice itself when there is none.
  ParlandorVoiceDef announcer = v;
  for (const auto& u : VoiceCatalog::voices(PARLANDOR_US_ENGLISH()))
    if (u.preset == v.preset) {
      announcer = u;
      break;
    }
  const pv_request announcerRequest = audition(announcer).second;
  const auto without = catalog_.removingUserEntry(entry);
  const auto with = catalog_.user();
  const ParlandorLanguage l = language_;
  const std::string word = entry.word;
  VoiceSettingsStore* store = &store_;
  auto back = backOnMain();
  setup_.worker->async([=, this, v = v, request = request] {
    auto root = auditionFolder("dictionary-listen-");
    std::vector<std::string> withoutPaths, withPaths;
    if (root) {
      // Both lists live under one root, so a single removal clears them.
      UserDictionaryStore first(*root + "/without", dictionaryText(l.spk)), second(*root + "/with", dictionaryText(l.spk));
      try {
        first.save(without);
      } catch (const std::exception&) {
      }
      try {
        second.save(with);
      } catch (const std::exception&) {
      }
      withoutPaths = paths(first);
      withPaths = paths(second);
    }
    auto& engine = ParlandorEngine::shared();
    // The first pass gets mine and the second gets true. For the user's own entry the flag is the
    // same in both and only the lists differ; for a community entry it goes from false to true.
    PronunciationDictionary::configureEngineForPreview(l, mine, withoutPaths, *store);
    Samples before = engine.synthesize(word, v, request);
    Samples nowPronounced = engine.synthesize("now pronounced", announcer, announcerRequest);
    PronunciationDictionary::configureEngineForPreview(l, true, withPaths, *store);
    Samples after = engine.synthesize(word, v, request);
    PronunciationDictionary::configureEngine(nullptr, nullptr, *store);
    removeFolder(root);
    back([=, this] {
      if (!before || !nowPronounced || !after || before->empty() || after->empty()) {
        done("Could not speak " + word + ".");
        return;
      }
      std::vector<int16_t> all(*before);
      // 11025 samples a second divided by 4 is 2756.25, so each pause is 2756 zero samples.
      all.insert(all.end(), kGap, 0);
      all.insert(all.end(), nowPronounced->begin(), nowPronounced->end());
      all.insert(all.end(), kGap, 0);
      all.insert(all.end(), after->begin(), after->end());
      std::string why = "no player";
      if (!play_ || !play_(all, why)) {
        done("Playback error: " + why);
        return;
      }
      done(std::nullopt);
    });
  });
}

bool screenReaderEnabled() {
  // Fixed arguments only; without a session bus gdbus fails and the
  // answer is no.
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) return false;
  // The call runs on the caller's thread, and the one second limit bounds how long a bus that does
  // not answer can hold it up.
  FILE* p = popen(
      "gdbus call --session --timeout 1 --dest org.a11y.Bus --object-path /org/a11y/bus "
      "--method org.freedesktop.DBus.Properties.Get org.a11y.Status ScreenReaderEnabled 2>/dev/null",
      "r");
  if (p == nullptr) return false;
  std::string out;
  char buf[256];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int rc = pclose(p);
  return rc == 0 && out.find("true") != std::string::npos;
}

}  // namespace parlandor
