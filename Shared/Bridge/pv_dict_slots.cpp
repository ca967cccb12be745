// The fourteen dictionary slots and the exported functions that configure
// and count them.
#include <sys/stat.h>

#include <cstring>

#include "pv_dict.h"

namespace pv_bridge {

std::mutex pv_dict_lock;

namespace {

// Never destroyed: voices on other threads may still be reading the slots
// while the process exits.
pv_slot* slots() {
  // The static is initialised once even when threads race to it. The members' own initialisers
  // make every slot start with empty paths, null tables and signatures of -1.
  static pv_slot* const all = new pv_slot[kLangCount];
  return all;
}

int32_t pv_dict_gen = 0;  // guarded by pv_dict_lock

void raise_generation() {
  // The sum is taken unsigned because signed overflow would be undefined. The counter may wrap to
  // negative values, so two generations can be compared for equality but not for age.
  pv_dict_gen = static_cast<int32_t>(static_cast<uint32_t>(pv_dict_gen) + 1);
}

// A caller's path as the slot keeps it: null and paths of limit bytes or
// more count as empty.
const char* given_path(const char* path, std::size_t limit) {
  // With a limit of 240, a path of 239 bytes is kept and one of 240 becomes "". The result is
  // never null, so callers can pass it straight to strcmp.
  if (path == nullptr || strnlen(path, limit) >= limit) return "";
  return path;
}

void store(char* field, const char* text, std::size_t field_size) {
  // Longer text is cut to field_size - 1 bytes. Paths have already passed given_path, so only a
  // listen word can be cut here.
  const std::size_t n = strnlen(text, field_size - 1);
  std::memcpy(field, text, n);
  field[n] = '\0';
}

}  // namespace

// The index is not checked: exported functions that take a dialect reject a negative pv_lang_index
// result first.
pv_slot& pv_dict_slot(int32_t index) { return slots()[index]; }

int32_t pv_dict_generation_locked() { return pv_dict_gen; }

int32_t pv_dict_generation() {
  // The mutex is not recursive, so code already holding it must call pv_dict_generation_locked
  // instead.
  std::lock_guard<std::mutex> hold(pv_dict_lock);
  return pv_dict_gen;
}

int64_t pv_file_signature(const char* path) {
  if (path == nullptr || *path == '\0') return -1;
  struct stat st {};
  if (::stat(path, &st) != 0) return -1;
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  // Unsigned arithmetic lets these products wrap without undefined behaviour. A rewrite that keeps
  // the size and inode still shows through the modification time.
  const uint64_t mtime = static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000000000u +
                         static_cast<uint64_t>(st.st_mtim.tv_nsec);
  const uint64_t inode = static_cast<uint64_t>(st.st_ino);
  return static_cast<int64_t>((size * 1000003u) ^ mtime ^ (inode * 7919u));
}

}  // namespace pv_bridge

using namespace pv_bridge;

extern "C" {

int32_t pv_dict_configure_lang(int32_t dialect, const char* main_path, const char* root_path,
                               const char* abbr_path) {
  const int32_t index = pv_lang_index(dialect);
  if (index < 0) return -1;
  main_path = given_path(main_path, kDictSystemPathMax);
  root_path = given_path(root_path, kDictSystemPathMax);
  abbr_path = given_path(abbr_path, kDictSystemPathMax);
  const bool uk = dialect == kUkEnglish;

  std::lock_guard<std::mutex> hold(pv_dict_lock);
  pv_slot& s = pv_dict_slot(index);
  // All three comparisons must come before the store calls, which overwrite the old paths.
  const bool main_changed = std::strcmp(main_path, s.main_path) != 0;
  const bool root_changed = std::strcmp(root_path, s.root_path) != 0;
  const bool abbr_changed = std::strcmp(abbr_path, s.abbr_path) != 0;
  // Only paths are compared here, so system files rewritten under the same path are not read again
  // by this call.
  if (!main_changed && !root_changed && !abbr_changed) return 0;
  store(s.main_path, main_path, kDictPathField);
  store(s.root_path, root_path, kDictPathField);
  store(s.abbr_path, abbr_path, kDictPathField);
  if (root_changed) {
    // The old table goes first, so a failed load leaves the slot with a null table rather than
    // entries from the previous path.
    pv_dict_table_free(s.root_table);
    if (*root_path != '\0') s.root_table = pv_dict_table_load(root_path, kDictFolded, dialect, true);
    if (uk && s.root_table != nullptr) pv_dict_table_adapt(*s.root_table);
  }
  if (main_changed) {
    pv_dict_table_free(s.main_table);
    if (*main_path != '\0') s.main_table = pv_dict_table_load(main_path, kDictMain, dialect);
    if (uk && s.main_table != nullptr) pv_dict_table_adapt(*s.main_table);
    // This also runs for an empty path and for other dialects: it then leaves the adapted path
    // empty, so no earlier copy stays referenced.
    pv_dict_write_adapted(dialect, s.main_path, "main", s.adapted_main_path);
  }
  if (abbr_changed) pv_dict_write_adapted(dialect, s.abbr_path, "abbr", s.adapted_abbr_path);
  // Raised before the lock is released, so a reader holding the lock sees the new paths and tables
  // together with the new generation.
  raise_generation();
  return 0;
}

int32_t pv_dict_configure(const char* main_path, const char* root_path, const char* abbr_path) {
  return pv_dict_configure_lang(0x10000, main_path, root_path, abbr_path);
}

int32_t pv_dict_configure_user_lang(int32_t dialect, const char* main_path, const char* root_path,
                                    const char* abbr_path) {
  const int32_t index = pv_lang_index(dialect);
  if (index < 0) return -1;
  const char* paths[3] = {given_path(main_path, kDictPathField),
                          given_path(root_path, kDictPathField),
                          given_path(abbr_path, kDictPathField)};

  std::lock_guard<std::mutex> hold(pv_dict_lock);
  pv_slot& s = pv_dict_slot(index);
  char* fields[3] = {s.user_main_path, s.user_root_path, s.user_abbr_path};
  bool changed[3] = {};
  // A file rewritten in place keeps its path but not its signature, so it
  // is read again.
  for (int k = 0; k < 3; ++k) {
    // The signature is taken before the file is loaded, so a write in between gives a different
    // one at the next call and the file is read again. A deleted file changes to -1, which drops
    // its tables below.
    const int64_t signature = pv_file_signature(paths[k]);
    if (std::strcmp(paths[k], fields[k]) != 0 || signature != s.user_signatures[k]) {
      store(fields[k], paths[k], kDictPathField);
      s.user_signatures[k] = signature;
      changed[k] = true;
    }
  }
  if (changed[0]) {
    pv_dict_table_free(s.user_main_exact);
    pv_dict_table_free(s.user_main_folded);
    if (s.user_signatures[0] != -1) {
      // One file gives two tables: Kavro and kavro stay separate in the exact one and share a
      // single entry in the folded one. Only the first load passes note, so skipped lines are not
      // said twice.
      s.user_main_exact = pv_dict_table_load(s.user_main_path, kDictExact, dialect, true);
      s.user_main_folded = pv_dict_table_load(s.user_main_path, kDictFolded, dialect);
    }
  }
  if (changed[1]) {
    pv_dict_table_free(s.user_root_table);
    pv_dict_table_free(s.user_root_exact);
    if (s.user_signatures[1] != -1) {
      s.user_root_table = pv_dict_table_load(s.user_root_path, kDictFolded, dialect, true);
      // Only greek_user_words reads this table, and it folds the keys itself, with Greek capitals
      // that pv_dict_fold does not handle.
      if (pv_lang_ids[index] == 0x120000) s.user_root_exact = pv_dict_table_load(s.user_root_path, kDictExact, dialect);
    }
  }
  if (changed[2]) {
    pv_dict_table_free(s.user_abbr_table);
    if (s.user_signatures[2] != -1)
      s.user_abbr_table = pv_dict_table_load(s.user_abbr_path, kDictExact, dialect, true);
  }
  if (changed[0] || changed[1] || changed[2]) {
    s.user_refusals_noted = false;
    raise_generation();
  }
  return 0;
}

int32_t pv_dict_configure_user(const char* main_path, const char* root_path,
                               const char* abbr_path) {
  return pv_dict_configure_user_lang(0x10000, main_path, root_path, abbr_path);
}

int32_t pv_dict_set_listen(int32_t dialect, const char* word, int32_t bypass) {
  const int32_t index = pv_lang_index(dialect);
  if (index < 0) return -1;
  if (word == nullptr) word = "";
  char kept[kDictListenField];
  // Cutting before the comparison matters: an overlong word then equals its stored form, and
  // setting it again raises no generation.
  store(kept, word, sizeof kept);
  const int32_t flag = bypass != 0 ? 1 : 0;

  std::lock_guard<std::mutex> hold(pv_dict_lock);
  pv_slot& s = pv_dict_slot(index);
  if (std::strcmp(kept, s.listen_word) != 0 || flag != s.listen_bypass) {
    std::memcpy(s.listen_word, kept, sizeof kept);
    s.listen_bypass = flag;
    raise_generation();
  }
  return 0;
}

int32_t pv_dict_user_entries_lang(int32_t dialect) {
  const int32_t index = pv_lang_index(dialect);
  if (index < 0) return 0;
  std::lock_guard<std::mutex> hold(pv_dict_lock);
  const pv_slot& s = pv_dict_slot(index);
  int32_t n = 0;
  // user_main_folded is left out because it comes from the same file as user_main_exact and would
  // count those entries twice.
  for (const auto* t :
       {s.user_main_exact.get(), s.user_root_table.get(), s.user_abbr_table.get()}) {
    if (t != nullptr) n += t->count();
  }
  return n;
}

int32_t pv_dict_user_entries(void) { return pv_dict_user_entries_lang(0x10000); }

int32_t pv_dict_root_entries(void) {
  std::lock_guard<std::mutex> hold(pv_dict_lock);
  // This takes the first slot directly, without a pv_lang_index lookup. The count is of distinct
  // folded keys, so a key repeated on three lines counts once.
  const pv_slot& s = pv_dict_slot(0);
  return s.root_table != nullptr ? s.root_table->count() : 0;
}

}  // extern "C"
