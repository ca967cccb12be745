// A voice's command-interface dictionary: built from its language's slot,
// then topped up before each utterance with the entries for the words the
// utterance uses.
//
// The command interface loads the system main and abbreviation files
// itself; the user's main and abbreviation entries are added wholesale at
// each build. Root forms, user main entries under the exact spelling used,
// and the later entries of keys the main file repeats (its own loader keeps
// another one) are added only for the words of an utterance.
#include <cstdio>
#include <cstring>
#include <string>

#include "pv_dict.h"

namespace pv_bridge {

namespace {

constexpr int32_t kVolumeMain = 0;
constexpr int32_t kVolumeRoot = 1;
constexpr int32_t kVolumeAbbreviations = 2;
constexpr std::size_t kWordKept = 127;  // bytes of a word that are looked at
constexpr std::size_t kWordMin = 2;
constexpr std::size_t kWordMax = 126;

struct SuffixRule {
  const char* suffix;
  const char* replacement;
};

// Tried in this order on a word without a root entry; all of them.
constexpr SuffixRule kSuffixRules[14] = {
    {"'s", ""},  {"s'", ""},  {"ies", "y"}, {"es", ""},  {"s", ""},  {"ied", "y"}, {"ed", ""},
    {"ed", "e"}, {"ing", ""}, {"ing", "e"}, {"ers", ""}, {"er", ""}, {"est", ""},  {"ly", ""}};

bool ascii_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool word_byte(unsigned char c) { return ascii_letter(c) || c >= 0xC0; }

bool equal_folded(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const unsigned char x = pv_fold_byte(static_cast<unsigned char>(*a));
    const unsigned char y = pv_fold_byte(static_cast<unsigned char>(*b));
    if (x != y) return false;
    if (x == 0) return true;
  }
}

struct Build {
  const pv_dict_ops& ops;
  spk_instance* instance;
  pv_voice_dict& voice;
  const pv_slot& slot;
  // The Finnish program looks a word's root up at every split point from
  // the word's end leftwards, the rest being its endings (talo-ssa): the
  // roots its volume must hold are the word's leading parts, which no
  // suffix rule leaves.
  bool leading_roots = false;

  // The listen word, whatever its case.
  bool pv_skipped(const char* word) const {
    return slot.listen_word[0] != '\0' && equal_folded(word, slot.listen_word);
  }
  bool pv_skipped_exact(const char* key) const {
    return slot.listen_word[0] != '\0' && std::strcmp(key, slot.listen_word) == 0;
  }

  // Adds value under key unless the volume already has a value for it;
  // counts the entries added.
  void add_missing(int32_t volume, const char* key, const char* value) {
    const char* have = ops.dict_lookup(instance, voice.dict, volume, key);
    if ((have == nullptr || *have == '\0') &&
        ops.update_dict(instance, voice.dict, volume, key, value) == 0) {
      ++voice.root_added;
    }
  }

  // 1 when a root table knows the (folded) word.
  int pv_root_add(const char* word) {
    const bool listen = pv_skipped(word);
    const char* value = listen ? nullptr : pv_dict_table_find(slot.user_root_table.get(), word);
    if (value == nullptr && slot.listen_bypass == 0) {
      value = pv_dict_table_find(slot.root_table.get(), word);
    }
    if (value == nullptr) return 0;
    add_missing(kVolumeRoot, word, value);
    return 1;
  }

  void offer_root(const char* word, std::size_t length) {
    if (pv_root_add(word) != 0) return;
    char candidate[kWordKept + 4];
    for (const auto& rule : kSuffixRules) {
      const std::size_t n = std::strlen(rule.suffix);
      if (length < n + kWordMin || std::memcmp(word + length - n, rule.suffix, n) != 0) continue;
      const std::size_t stem = length - n;
      const std::size_t r = std::strlen(rule.replacement);
      std::memcpy(candidate, word, stem);
      std::memcpy(candidate + stem, rule.replacement, r);
      candidate[stem + r] = '\0';
      pv_root_add(candidate);
    }
    if (!leading_roots) return;
    for (std::size_t stem = length - 1; stem >= kWordMin; --stem) {
      std::memcpy(candidate, word, stem);
      candidate[stem] = '\0';
      pv_root_add(candidate);
    }
  }

  // Words for the root tables: letters, bytes of 0xC0 and above, and
  // apostrophes inside a word; folded.
  void root_pass(const char* text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = 0; s[i] != 0;) {
      if (!word_byte(s[i])) {
        ++i;
        continue;
      }
      const std::size_t start = i;
      while (s[i] != 0 && (word_byte(s[i]) || (s[i] == '\'' && ascii_letter(s[i + 1])))) ++i;
      const std::size_t length = i - start < kWordKept ? i - start : kWordKept;
      if (length < kWordMin || length > kWordMax) continue;
      char word[kWordKept + 1];
      std::memcpy(word, text + start, length);
      word[length] = '\0';
      pv_dict_fold(word);
      offer_root(word, length);
    }
  }

  // Words for the main tables: letters and bytes of 0xC0 and above, added
  // under the spelling the text uses.
  void word_pass(const char* text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const bool system = voice.main_rc == 0 && slot.listen_bypass == 0;
    for (std::size_t i = 0; s[i] != 0;) {
      if (!word_byte(s[i])) {
        ++i;
        continue;
      }
      const std::size_t start = i;
      while (s[i] != 0 && word_byte(s[i])) ++i;
      const std::size_t length = i - start < kWordKept ? i - start : kWordKept;
      if (length < kWordMin || length > kWordMax) continue;
      char word[kWordKept + 1];
      char folded[kWordKept + 1];
      std::memcpy(word, text + start, length);
      word[length] = '\0';
      if (pv_skipped(word)) continue;
      std::memcpy(folded, word, length + 1);
      pv_dict_fold(folded);
      const char* value = pv_dict_table_find(slot.user_main_folded.get(), folded);
      if (value == nullptr && system) value = pv_dict_table_find(slot.main_table.get(), folded);
      if (value != nullptr) add_missing(kVolumeMain, word, value);
    }
  }

  int32_t load_system(int32_t volume, const char* path, const char* adapted, bool uk) {
    if (*path == '\0' || slot.listen_bypass != 0) return -1;
    const char* file = uk ? adapted : path;
    if (*file == '\0') return -1;  // the adapted copy could not be written
    return ops.load_dict(instance, voice.dict, volume, file);
  }

  // Adds a user table's entries; the ones the command interface refuses
  // (past its 8 MiB of volume text, too long, with a character the
  // language does not spell, or every one when the language has no rule
  // program in this build) go into refused.
  void add_user(int32_t dialect, int32_t volume, const pv_dict_table* table, pv_dict_skips& refused) {
    if (table == nullptr) return;
    for (const auto& e : table->entries) {
      if (pv_skipped_exact(e.key)) continue;
      const int32_t rc = ops.update_dict(instance, voice.dict, volume, e.key, e.value);
      if (rc == 0) {
        ++voice.user_added;
      } else if (rc == 2 && ops.program_built(instance, dialect) == 0) {
        refused.add(e.file_line, "the language's rule program is not part of this build");
      } else {
        refused.add(e.file_line, rc == 2   ? "the engine's volume is full: it holds 8 MiB of text at most"
                            : rc == 5 ? "the word or its pronunciation is too long for the engine"
                            : rc == 3 ? "the word or its pronunciation holds a character the language does not spell"
                                      : "the engine refused it");
      }
    }
  }

  // Says once, for all voices, what a build could not add of a user file.
  void note_refused(const char* path, const pv_dict_skips& refused, const pv_dict_table* table) {
    if (refused.lines == 0) return;
    const std::string shown = pv_shown_path(path);
    std::string more;
    if (refused.lines > 1)
      more = ", and " + std::to_string(refused.lines - 1) + (refused.lines == 2 ? " more entry" : " more entries");
    std::fprintf(stderr, "parlandor: dictionary %s: the entry of line %d is not used (%s)%s; %d of %d entries taken\n",
                 shown.c_str(), static_cast<int>(refused.first_line), refused.first_reason, more.c_str(),
                 static_cast<int>(table->count() - refused.lines), static_cast<int>(table->count()));
  }

  void rebuild(int32_t dialect, int32_t generation) {
    pv_voice_drop_dict(ops, instance, voice);
    const bool wanted = slot.main_path[0] != '\0' || slot.root_path[0] != '\0' ||
                        slot.abbr_path[0] != '\0' || slot.user_main_exact != nullptr ||
                        slot.user_main_folded != nullptr || slot.user_root_table != nullptr ||
                        slot.user_abbr_table != nullptr;
    if (wanted) {
      voice.dict = ops.new_dict(instance);
      // Without a dictionary the generation is not recorded, so the next
      // utterance tries again instead of speaking without the user's
      // entries until some setting changes.
      if (voice.dict == nullptr) return;
      const bool uk = dialect == kUkEnglish;
      voice.main_rc = load_system(kVolumeMain, slot.main_path, slot.adapted_main_path, uk);
      voice.abbr_rc = load_system(kVolumeAbbreviations, slot.abbr_path, slot.adapted_abbr_path, uk);
      voice.user_added = 0;
      pv_dict_skips main_refused, abbr_refused;
      add_user(dialect, kVolumeMain, slot.user_main_exact.get(), main_refused);
      add_user(dialect, kVolumeAbbreviations, slot.user_abbr_table.get(), abbr_refused);
      if (!slot.user_refusals_noted && (main_refused.lines > 0 || abbr_refused.lines > 0)) {
        note_refused(slot.user_main_path, main_refused, slot.user_main_exact.get());
        note_refused(slot.user_abbr_path, abbr_refused, slot.user_abbr_table.get());
        slot.user_refusals_noted = true;
      }
      if (ops.set_dict(instance, voice.dict) != 0) {
        pv_voice_drop_dict(ops, instance, voice);
        return;
      }
    }
    voice.dict_generation = generation;
  }
};

}  // namespace

void pv_voice_drop_dict(const pv_dict_ops& ops, spk_instance* instance, pv_voice_dict& voice) {
  if (voice.dict != nullptr) {
    ops.set_dict(instance, nullptr);
    ops.delete_dict(instance, voice.dict);
    voice.dict = nullptr;
  }
  voice.main_rc = -1;
  voice.abbr_rc = -1;
  voice.root_added = 0;
  voice.user_added = 0;
}

void pv_voice_prepare_dict(const pv_dict_ops& ops, spk_instance* instance, int32_t dialect,
                           pv_voice_dict& voice, const char* text) {
  const int32_t index = pv_lang_index(dialect);
  if (index < 0) return;
  std::lock_guard<std::mutex> hold(pv_dict_lock);
  const pv_slot& slot = pv_dict_slot(index);
  Build build{ops, instance, voice, slot, dialect == kFinnish};
  const int32_t generation = pv_dict_generation_locked();
  if (voice.dict_generation != generation || voice.root_added >= kDictRebuildAt) {
    build.rebuild(dialect, generation);
  }
  if (voice.dict == nullptr || text == nullptr) return;
  if (slot.root_table != nullptr || slot.user_root_table != nullptr) build.root_pass(text);
  if ((slot.main_table != nullptr && voice.main_rc == 0) || slot.user_main_folded != nullptr) {
    build.word_pass(text);
  }
}

}  // namespace pv_bridge
