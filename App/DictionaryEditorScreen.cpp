/*
 * Turns actions sent by the page as JSON into calls on the model and changes to the one open entry
 * sheet, and describes the whole screen back as JSON. act checks an action, carries it out and
 * reports a change; a refused action leaves by an ActionError with a status such as 400, 404 or
 * 409. Saves and removals first read the user's list again, so they start from what is on disk.
 * Synthesis ends later, so its result is matched to the sheet that asked by the sheet's id. Sound
 * is kept as WAV bytes with a sequence number that state reports.
 */
#include "App/DictionaryEditorScreen.h"

#include <algorithm>

#include "Shared/UnicodeText.h"
#include "Shared/WAVFile.h"

namespace parlandor {

namespace {

using nlohmann::json;

// Word roots match in any capitalisation, so "Run" and "run" are one key as roots but two as whole
// words or abbreviations.
std::string key(const DictionaryEntry& e) {
  return e.kind == DictionaryKind::root ? text::lowercased(e.word) : e.word;
}

using ActionParts::member;

// Null means no kind at all, which the list filter takes as showing everything and the sheet's
// kind action refuses. Text that names no kind is a 400 in both.
std::optional<DictionaryKind> kindOf(const json& v) {
  if (v.is_null()) return std::nullopt;
  auto k = dictionaryKind(ActionParts::text(v));
  if (!k) throw ActionError(400, "unknown kind " + v.dump());
  return k;
}

}  // namespace

// The first voice of the list stands in until open names one. Both hooks capture this object, so
// it must live as long as the model may call them.
DictionaryEditorScreen::DictionaryEditorScreen(DictionaryEditorModel& model, VoiceSettingsStore& store)
    : model_(model), store_(store), voice_(PARLANDOR_VOICES().at(0)) {
  model_.setAnnouncer([this](const std::string& t, const std::string& lang) { say(t, lang); });
  model_.setPlayer([this](const std::vector<int16_t>& s, std::string& why) { return playable(s, why); });
}

// The switch has no default, so a compiler can warn when a kind is added and not handled here. The
// empty text after it is for a value outside the enumeration.
const char* DictionaryEditorScreen::label(DictionaryKind k) {
  switch (k) {
    case DictionaryKind::word: return "Whole word";
    case DictionaryKind::root: return "Word root";
    case DictionaryKind::abbreviation: return "Abbreviation";
  }
  return "";
}

const char* DictionaryEditorScreen::help(DictionaryKind k) {
  switch (k) {
    case DictionaryKind::word:
      return "Matches the word as written, any capitalisation unless you add that spelling too.";
    case DictionaryKind::root: return "Matches the word and its endings, any capitalisation. One word or phonemes.";
    case DictionaryKind::abbreviation: return "Matches exactly, capitals included.";
  }
  return "";
}

void DictionaryEditorScreen::open(const ParlandorVoiceDef& voice) {
  voice_ = voice;
  // The voice's language is taken only while the model is still loading, which includes the time
  // before its first load. Opening the page again later keeps the language the user was looking
  // at, and the model finds the matching voice by preset.
  if (model_.isLoading()) model_.setLanguage(voice.language);
  changed();
}

void DictionaryEditorScreen::changed() {
  if (changed_) changed_();
}

void DictionaryEditorScreen::say(const std::string& text, const std::string& lang) {
  if (!text.empty() && announce_) announce_({text, lang});
}

// An empty message leaves the last status standing and notifies nobody.
void DictionaryEditorScreen::announce(const std::string& message) {
  if (message.empty()) return;
  status_ = message;
  say(message);
  changed();
}

void DictionaryEditorScreen::done(const std::string& message) {
  // The sheet goes first, because announce already notifies the observer, which should find the
  // sheet closed.
  sheet_.reset();
  announce(message);
  changed();
}

// The pointer leads into the model's catalogue, so it must be used before a load or save replaces
// that. Nothing found gives null.
const DictionaryEntry* DictionaryEditorScreen::communityVersion(const DictionaryEntry& e) const {
  const std::string id = e.id();
  for (const auto& c : model_.catalog().community())
    if (c.id() == id) return &c;
  return nullptr;
}

bool DictionaryEditorScreen::edited(const DictionaryEntry& e) const { return communityVersion(e) != nullptr; }

// Needs an open sheet. Both texts pass through entryText, so the draft may differ from what was
// typed.
DictionaryEntry DictionaryEditorScreen::draft() const {
  return {sheet_->kind, entryText(sheet_->word), entryText(sheet_->replacement)};
}

// A missing community dictionary is mentioned before one that is switched off, and not until
// loading has finished, when its absence is known. A setting that was never stored counts as off.
std::string DictionaryEditorScreen::footerText() const {
  std::string t = "Your entries always apply, and updates never change them.";
  if (!model_.isLoading() && !model_.communityInstalled()) {
    if (model_.language().communityPrefix)
      return t + " Community dictionary not downloaded.";
    return t + " No community dictionary for " + model_.language().name + ".";
  }
  if (!store_.defaults().boolean("dict.enabled").value_or(false)) t += " Community dictionary is off.";
  return t;
}

// Searches the rows now shown, not the whole catalogue, so an entry the filter hides is a 404. The
// mine flag is needed because an edited entry has the same id in both lists. The result is a copy,
// which outlives a later reload of the lists.
DictionaryEntry DictionaryEditorScreen::find(const json& action, bool& mine) const {
  mine = ActionParts::boolean(member(action, "mine"));
  const std::string id = ActionParts::text(member(action, "id"));
  const auto& list = mine ? model_.mine() : model_.community();
  auto it = std::find_if(list.begin(), list.end(), [&](const DictionaryEntry& e) { return e.id() == id; });
  if (it == list.end()) throw ActionError(404, "no entry shown with that id");
  return *it;
}

void DictionaryEditorScreen::save() {
  EntrySheet& s = *sheet_;
  // Checked before anything is read or written; a problem stays in the open sheet and is spoken as
  // well.
  if (auto p = DictionaryValidation::problem(s.word, s.replacement, s.kind, model_.language().spk)) {
    s.problem = *p;
    say(*p);
    return;
  }
  const DictionaryEntry d = draft();
  // A community original gives null here: saving it then adds a user entry beside the community
  // one instead of replacing an entry of the user's.
  const DictionaryEntry* mineOriginal = s.original && s.originalIsMine ? &*s.original : nullptr;
  // Must come before the duplicate search and before the new list is built, so that both see
  // entries another editor saved meanwhile.
  model_.reloadMine();
  // An entry whose key is unchanged cannot clash with itself, so the search is skipped. Changing
  // the root "Run" to "run" skips it; the same change to a whole word does not.
  if (!(s.original && key(*s.original) == key(d))) {
    auto found = model_.catalog().duplicate(s.kind, d.word, mineOriginal);
    if (found.which != DictionaryCatalog::DuplicateCase::none) {
      s.duplicate = found;
      s.showDuplicate = true;
      return;
    }
  }
  const bool editing = s.original.has_value();
  if (auto error = model_.save(model_.catalog().settingUserEntry(d, mineOriginal))) {
    s.problem = *error;
    say(*error);
    return;
  }
  done(std::string(editing ? "Saved " : "Added ") + d.word + ".");
}

// Turns the sheet into an edit of the entry that stood in the way and keeps the pronunciation
// already typed. Original and word now agree, so the next save skips the duplicate search and goes
// through.
void DictionaryEditorScreen::switchToDuplicate() {
  EntrySheet& s = *sheet_;
  const std::string typed = s.replacement;
  s.showDuplicate = false;
  if (s.duplicate.which == DictionaryCatalog::DuplicateCase::none) return;
  s.original = s.duplicate.entry;
  s.originalIsMine = s.duplicate.which == DictionaryCatalog::DuplicateCase::user;
  s.word = s.duplicate.entry.word;
  s.kind = s.duplicate.entry.kind;
  s.replacement = typed;
  s.problem.clear();
  say("Editing " + s.word + ".");
}

// Deleting and reverting are the same removal of the user's entry. When a community version lies
// beneath, it applies again, and the announcement says "Reverted".
void DictionaryEditorScreen::deleteOrRevert() {
  EntrySheet& s = *sheet_;
  if (!s.original || !s.originalIsMine) throw ActionError(409, "nothing to delete");
  const DictionaryEntry e = *s.original;
  model_.reloadMine();
  if (auto error = model_.save(model_.catalog().removingUserEntry(e))) {
    s.problem = *error;
    say(*error);
    return;
  }
  done(std::string(edited(e) ? "Reverted " : "Deleted ") + e.word + ".");
}

void DictionaryEditorScreen::rowRemove(const DictionaryEntry& e, bool wasEdited) {
  model_.reloadMine();
  if (auto error = model_.save(model_.catalog().removingUserEntry(e))) {
    announce(*error);
    return;
  }
  announce(std::string(wasEdited ? "Reverted " : "Deleted ") + e.word + ".");
}

bool DictionaryEditorScreen::playable(const std::vector<int16_t>& samples, std::string& why) {
  auto bytes = WAVFile::data(samples, DictionaryEditorModel::kAuditionRate);
  if (!bytes) {
    why = "the sound is too long to play.";
    return false;
  }
  audio_ = std::move(*bytes);
  // The number grows with each sound, so the page can tell a new one even when the same word is
  // played twice.
  ++audioSequence_;
  changed();
  return true;
}

void DictionaryEditorScreen::listen() {
  EntrySheet& s = *sheet_;
  // One request at a time for a sheet: the flag is cleared only when the samples come back.
  if (s.listening || entryText(s.word).empty()) throw ActionError(409, "Listen is not available now");
  s.listening = true;
  std::optional<DictionaryEntry> candidate;
  // A draft that would not pass validation is left out, and the word is then spoken as the
  // dictionary has it now.
  if (!DictionaryValidation::problem(s.word, s.replacement, s.kind, model_.language().spk)) candidate = draft();
  std::optional<DictionaryEntry> replacing;
  if (s.original && s.originalIsMine) replacing = s.original;
  // If sheet 3 is closed and sheet 4 opened before the sound is ready, the result for 3 finds id 4
  // and is dropped, so it neither plays nor marks the wrong sheet.
  const uint64_t id = s.id;
  model_.listen(entryText(s.word), candidate, replacing, voice_, [this, id](DictionaryEditorModel::Samples got) {
    if (!sheet_ || sheet_->id != id) return;  // the sheet closed meanwhile
    sheet_->listening = false;
    std::string why;
    if (!got || got->empty()) {
      sheet_->problem = "Could not speak that word.";
      say(sheet_->problem);
    } else if (!playable(*got, why)) {
      sheet_->problem = "Playback error: " + why;
      say(sheet_->problem);
    }
    changed();
  });
}

void DictionaryEditorScreen::act(const json& action) {
  if (!action.is_object()) throw ActionError(400, "an action is an object");
  const std::string name = ActionParts::text(member(action, "action"));
  // Fetched only by the actions that use a value, so the others need not send one.
  auto value = [&]() -> const json& { return member(action, "value"); };
  // Must run before a branch touches the sheet, because reading an empty optional is undefined.
  auto needSheet = [&] {
    if (!sheet_) throw ActionError(409, "no entry is open");
  };

  if (name == "open") {  // the page opened from the settings screen's shown voice
    const json& index = member(action, "voice");
    auto voices = VoiceCatalog::voices(ActionParts::language(ActionParts::text(member(action, "language"))));
    // Text or a fraction such as 1.5 is answered like an index out of range, with 404. The type is
    // tested first because the reads after it expect an integer.
    if (!index.is_number_integer() || index.get<int64_t>() < 0 || index.get<size_t>() >= voices.size())
      throw ActionError(404, "no voice " + index.dump());
    open(voices[index.get<size_t>()]);
  } else if (name == "language") {
    model_.setLanguage(ActionParts::language(ActionParts::text(value())));
  } else if (name == "query") {
    model_.setQuery(ActionParts::text(value()));
  } else if (name == "show") {
    model_.setKindFilter(kindOf(value()));
  } else if (name == "add") {
    // Starts from the search text, so a word looked for in vain can be added without typing it
    // again. A sheet already open is replaced, and the new id makes its pending sound void.
    EntrySheet s;
    s.word = entryText(model_.query());
    s.id = ++sheets_;
    sheet_ = s;
  } else if (name == "edit") {
    bool mine = false;
    DictionaryEntry e = find(action, mine);
    EntrySheet s;
    s.original = e;
    s.originalIsMine = mine;
    s.word = e.word;
    s.replacement = e.replacement;
    s.kind = e.kind;
    s.id = ++sheets_;
    sheet_ = s;
  } else if (name == "rowRemove") {
    bool mine = false;
    DictionaryEntry e = find(action, mine);
    if (!mine) throw ActionError(409, "a community entry cannot be removed");
    rowRemove(e, edited(e));
  } else if (name == "rowListen") {
    bool mine = false;
    DictionaryEntry e = find(action, mine);
    // A message comes only on failure; on success the sound itself is the answer.
    model_.listenComparison(e, mine, voice_, [this](std::optional<std::string> message) {
      if (message) announce(*message);
    });
  } else if (name == "playbackError") {
    const std::string message = "Playback error: " + ActionParts::text(value());
    // The message appears where the user is working: in the open sheet, or else in the status
    // line.
    if (sheet_) {
      sheet_->problem = message;
      say(message);
    } else {
      announce(message);
    }
  } else if (name == "cancel") {
    sheet_.reset();
  } else if (name == "word") {
    needSheet();
    // A word with a community version is locked, since the two belong together by id. The user's
    // own entry without one may be renamed, and saving then replaces the original.
    if (sheet_->original && communityVersion(*sheet_->original)) throw ActionError(409, "the word cannot be changed");
    sheet_->word = ActionParts::text(value());
  } else if (name == "replacement") {
    needSheet();
    sheet_->replacement = ActionParts::text(value());
  } else if (name == "kind") {
    needSheet();
    if (sheet_->original) throw ActionError(409, "the kind of an entry cannot be changed");
    auto k = kindOf(value());
    if (!k) throw ActionError(400, "a kind is needed");
    sheet_->kind = *k;
  } else if (name == "editCode") {
    needSheet();
    sheet_->editCode = true;
  } else if (name == "typeSpelling") {
    needSheet();
    // Removes the phonetic code, and without it the text field stays visible although editCode is
    // off.
    sheet_->replacement.clear();
    sheet_->editCode = false;
  } else if (name == "save") {
    needSheet();
    save();
  } else if (name == "listen") {
    needSheet();
    listen();
  } else if (name == "editExisting") {
    needSheet();
    switchToDuplicate();
  } else if (name == "closeDuplicate") {
    needSheet();
    // Only hides the question. The entry found stays in the sheet until another search replaces
    // it.
    sheet_->showDuplicate = false;
  } else if (name == "deleteOrRevert") {
    needSheet();
    deleteOrRevert();
  } else {
    throw ActionError(400, "unknown action \"" + name + "\"");
  }
  // Some branches have notified already through the model or announce; this covers those that only
  // change the sheet.
  changed();
}

// Builds the whole screen afresh from the model and the sheet and changes nothing. Null stands for
// a part the page has nothing to show for.
json DictionaryEditorScreen::state() const {
  json s;
  json languages = json::array();
  for (const auto& l : PARLANDOR_LANGUAGES()) languages.push_back({{"code", l.code}, {"name", l.name}});
  s["languages"] = languages;
  s["language"] = model_.language().code;
  s["lang"] = model_.language().bcp47;
  s["query"] = model_.query();
  s["show"] = model_.kindFilter() ? json(rawValue(*model_.kindFilter())) : json();
  s["status"] = status_;
  s["footer"] = footerText();
  std::string unread;
  // Several problems are joined into one sentence, so A and B read "A; B".
  for (const auto& p : model_.unreadable()) unread += (unread.empty() ? "" : "; ") + p.description();
  s["unread"] = unread.empty() ? json()
                               : json("Some of your entries could not be read: " + unread +
                                      ". The file is kept as it is, and what could be read is shown.");
  s["loading"] = model_.isLoading();
  auto rows = [&](const std::vector<DictionaryEntry>& list, bool mine) {
    json out = json::array();
    for (const auto& e : list) {
      // Only the user's rows can count as edited. Such a row reads, for example, "Whole word,
      // edited" and offers "Revert" in place of "Delete".
      const bool isEdited = mine && edited(e);
      const std::string kindLabel = std::string(label(e.kind)) + (isEdited ? ", edited" : "");
      json actions = json::array();
      if (mine) actions.push_back(isEdited ? "Revert" : "Delete");
      actions.push_back("Listen");
      out.push_back({{"id", e.id()}, {"word", e.word}, {"shown", model_.shown(e.replacement)},
                     {"kindLabel", kindLabel}, {"label", e.word + ", " + model_.spoken(e.replacement)},
                     {"mine", mine}, {"actions", actions}});
    }
    return out;
  };
  // The counts are of the rows left by the filter, not of the whole dictionary.
  s["mine"] = {{"header", "Your entries, " + std::to_string(model_.mine().size())},
               {"empty", model_.mine().empty() ? json(model_.query().empty() ? "None yet." : "No matches.") : json()},
               {"rows", rows(model_.mine(), true)}};
  s["community"] = model_.communityInstalled()
                       ? json{{"header", "Community entries, " + std::to_string(model_.community().size())},
                              {"empty", model_.community().empty() ? json("No matches.") : json()},
                              {"rows", rows(model_.community(), false)}}
                       : json();
  s["audio"] = audioSequence_;
  if (!sheet_) {
    s["sheet"] = nullptr;
    return s;
  }
  const EntrySheet& e = *sheet_;
  const DictionaryEntry* community = e.original ? communityVersion(*e.original) : nullptr;
  // A plain spelling is always editable. A phonetic code hides the field until editCode is set,
  // and the "Reads as" line then appears beside the raw code.
  const bool phonetic = e.replacement.find("`[") != std::string::npos;
  // The title uses the original's word, so it stays steady while the word field is being changed.
  json sheet{{"id", e.id},
             {"title", e.original ? "Edit " + e.original->word : std::string("Add a word")},
             {"word", e.word},
             {"wordLocked", community != nullptr},
             {"replacement", e.replacement},
             {"codeField", !phonetic || e.editCode},
             {"replacementLabel", e.editCode ? "Phonetic code" : "Pronounced as"},
             {"readsAs", e.editCode && phonetic ? json("Reads as: " + model_.shown(e.replacement)) : json()},
             {"readsAsLabel", "Reads as " + model_.spoken(e.replacement)},
             {"pronouncedShown", model_.shown(e.replacement)},
             {"pronouncedLabel", "Pronounced as, " + model_.spoken(e.replacement)},
             {"kind", rawValue(e.kind)},
             {"kindFixed", e.original.has_value()},
             {"kindLabel", label(e.kind)},
             {"help", help(e.kind)},
             {"community", community ? json("Community version: " + model_.shown(community->replacement)) : json()},
             {"communityLabel", community ? json("Community version: " + model_.spoken(community->replacement)) : json()},
             {"problem", e.problem},
             {"canListen", !e.listening && !entryText(e.word).empty()},
             {"deleteButton", e.original && e.originalIsMine
                                  ? json(community ? "Revert to community version" : "Delete entry")
                                  : json()},
             {"showDuplicate", e.showDuplicate}};
  // These texts can outlast the question itself; showDuplicate alone says whether it is open.
  if (e.duplicate.which != DictionaryCatalog::DuplicateCase::none) {
    sheet["duplicateTitle"] = "Already an entry for " + e.duplicate.entry.word;
    sheet["duplicateMessage"] = "Pronounced " + model_.spoken(e.duplicate.entry.replacement) + ". Edit it instead?";
  } else {
    sheet["duplicateTitle"] = "";
    sheet["duplicateMessage"] = "";
  }
  s["sheet"] = sheet;
  return s;
}

}  // namespace parlandor
