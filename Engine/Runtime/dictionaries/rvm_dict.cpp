// The engine's user dictionaries: volumes, sets, dictionary text, the
// chart-lookup core, overlays and compiled resolvers.
#include "Engine/Runtime/dictionaries/rvm_dict.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"

namespace {

using namespace rvm_dict;

// Keeps user dictionaries as sets of hash-table volumes that are filled from files, memory or
// single updates, and answers lookups from them. Text passes through parse_line, which asks the
// instance's input stream for its letters, and ends in volume_add, which owns the rule that a key
// occurs once. Rules reach a volume through ud_ruleLookup, with an overlay as second choice for
// the root volume. Compiling converts the main and root volumes into two further volumes and a
// sorted, reference-counted resolver that can outlive the set. The service table has to be
// installed before a set is bound to an instance, and thread-local scopes decide which volume and
// which entries apply.
std::atomic<const rvm_dict_services*> g_services{nullptr};

// The acquire pairs with the release in rvm_dict_use_services, so a thread that sees the pointer
// also sees the table filled in before it was installed.
const rvm_dict_services* services() { return g_services.load(std::memory_order_acquire); }

// Null when no services are installed, the service is absent or there is no instance; callers take
// that as no current dictionary.
rvm_dict_set** slot_of(void* instance) {
  const rvm_dict_services* s = services();
  if (s == nullptr || s->current_slot == nullptr || instance == nullptr) return nullptr;
  return s->current_slot(instance);
}

// Fixed to the blank and the codes 9-13, so the C locale has no say in how dictionary text is
// split.
bool is_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Lower case of the capitals A-Z and the Windows-1252 capitals 192-222
// other than the multiplication sign 215.
unsigned char fold_lower(unsigned char c) {
  // Ä (196) becomes ä (228). Without the exception the multiplication sign 215 would become the
  // division sign 247.
  if ((c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222 && c != 215)) return static_cast<unsigned char>(c + 32);
  return c;
}

// Letters a folding lookup accepts: a-z, A-Z, Ä Ö Ü ß ä ö ü.
bool foldable(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF ||
         c == 0xE4 || c == 0xF6 || c == 0xFC;
}

// Turns ä (0xE4) into Ä (0xC4). ß passes foldable but stays as it is, since the code 32 below it
// is not its capital.
unsigned char make_capital(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || c == 0xE4 || c == 0xF6 || c == 0xFC) return static_cast<unsigned char>(c - 32);
  return c;
}

// --- Volumes ----------------------------------------------------------------

rvm_dict_volume* volume_new() {
  // Zeroed memory is a valid empty volume: no table, no live iteration, an empty path and an empty
  // last key. The table comes later, with the first text or entry.
  return static_cast<rvm_dict_volume*>(pvv_arena_calloc(1, sizeof(rvm_dict_volume)));
}

void volume_delete(rvm_dict_volume* v) {
  if (v == nullptr) return;
  if (v->table != nullptr) hashDelete(v->table, 1, 1);
  pvv_arena_free(v);
}

// Makes the table when there is none; false without memory.
bool volume_table(rvm_dict_volume* v, std::size_t buckets) {
  // An existing table keeps its size; the bucket count matters only for the first call. ds_reserve
  // is the way to enlarge it afterwards.
  if (v->table != nullptr) return true;
  if (buckets > static_cast<std::size_t>(INT32_MAX)) buckets = INT32_MAX;
  v->table = hashNew(static_cast<int32_t>(buckets), 1, 0);
  if (v->table == nullptr) return false;
  v->state = 1;
  return true;
}

// Takes a length because the source need not end in a null byte, as with keys given as pointer and
// length.
char* arena_text(const char* text, std::size_t n) {
  auto* p = static_cast<char*>(pvv_arena_alloc(n + 1));
  if (p == nullptr) return nullptr;
  std::memcpy(p, text, n);
  p[n] = '\0';
  return p;
}

// Has to follow each insertion, replacement and deletion, or ds_findNext could step from an entry
// that no longer exists.
void volume_changed(rvm_dict_volume* v) {
  v->state = 2;
  // The iterator may name an entry that is gone; a later find-next ends.
  v->iter_live = 0;
}

// Adds key -> text. A key already present gets the new text in place, so
// a table never holds one key twice (a deletion would otherwise uncover the
// older entry, and a save would write both). 0, or 2 without memory.
int volume_add(rvm_dict_volume* v, const char* key, std::size_t key_length, const char* text,
               std::size_t text_length) {
  // Both copies are made before the table is touched, so running out of memory here leaves the
  // volume as it was. The table must already exist; callers go through volume_table first.
  char* k = arena_text(key, key_length);
  char* t = k != nullptr ? arena_text(text, text_length) : nullptr;
  if (t == nullptr) {
    pvv_arena_free(k);
    return kNoMemory;
  }
  HashTable* table = v->table;
  // Walks the bucket chain directly to get at the entry itself, so hash and modulo must be those
  // the table uses: hash 1003 in 100 buckets is chain 3.
  for (HashEntry* e = table->buckets[hashString(k) % static_cast<uint32_t>(table->size)]; e != nullptr; e = e->next) {
    if (std::strcmp(e->key, k) != 0) continue;
    // Ends the life of the old text; a pointer that ds_lookup or an iteration gave out for this
    // key must not be used after this.
    pvv_arena_free(e->value);
    e->value = t;
    // The entry keeps the key it already has, so the new copy is surplus.
    pvv_arena_free(k);
    volume_changed(v);
    return kOk;
  }
  // Until the insert succeeds the copies belong to this function, which frees them on failure;
  // afterwards the table holds them.
  if (!hashInsertString(table, k, t)) {
    pvv_arena_free(t);
    pvv_arena_free(k);
    return kNoMemory;
  }
  volume_changed(v);
  return kOk;
}

bool valid_index(int32_t index) { return index >= 0 && index < kVolumes; }

// --- Dictionary text --------------------------------------------------------

// The letters of the input stream of the instance a set serves.
struct Letters {
  const rvm_dict_services* s = nullptr;
  void* instance = nullptr;
  int stream = kNoInputStream;

  // The stream marker is read once, so a later change does not affect a load under way. Without
  // services, instance or marker the stream stays at kNoInputStream, letter refuses every
  // character and no line is accepted.
  explicit Letters(const rvm_dict_set* set) {
    s = services();
    instance = set->instance;
    if (s != nullptr && instance != nullptr && s->input_marker != nullptr) {
      const unsigned char* marker = s->input_marker(instance);
      if (marker != nullptr) stream = *marker;
    }
  }
  bool letter(unsigned char c) const {
    return stream != kNoInputStream && s->is_letter != nullptr && s->is_letter(instance, stream, c) != 0;
  }
};

// The set's language is the language in force while its text is parsed
// (the letter test reads the language's stream declarations).
class LanguageScope {
 public:
  // Saves the current language even when it sets none, so the destructor can restore it
  // unconditionally. The scope has to last for the whole parse.
  explicit LanguageScope(const rvm_dict_set* set) : saved_(pvv_tls.rvm_lang_current) {
    const rvm_dict_services* s = services();
    if (s != nullptr && s->language != nullptr && set->instance != nullptr) {
      const rvm_lang* lang = s->language(set->instance);
      if (lang != nullptr) pvv_tls.rvm_lang_current = lang;
    }
  }
  ~LanguageScope() { pvv_tls.rvm_lang_current = saved_; }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  const rvm_lang* saved_;
};

// Not initialised: the fields are valid only after parse_line has answered true, since lengths and
// terminators are written last. Each array has one byte more for the terminator.
struct ParsedLine {
  char key[kMaxKey + 1];
  std::size_t key_length;
  char text[kMaxTranslation + 1];
  std::size_t text_length;
};

// One line of dictionary text (its line end, when it has one, included).
bool parse_line(const Letters& letters, const unsigned char* s, std::size_t n, ParsedLine& out) {
  // Splits at the first tab after the leading white space: "  haus\t\thouse \n" gives the key
  // "haus" and the text "house". A line without a tab, or with a character that is no letter, is
  // refused as a whole.
  std::size_t i = 0;
  while (i < n && is_space(s[i])) ++i;
  if (i == n) return false;

  std::size_t k = 0;
  for (; i < n && s[i] != '\t'; ++i) {
    // A key that is too long loses its line instead of being cut, as a cut key would name another
    // word.
    if (k == kMaxKey || !letters.letter(s[i])) return false;
    out.key[k++] = static_cast<char>(s[i]);
  }
  while (k > 0 && is_space(static_cast<unsigned char>(out.key[k - 1]))) --k;
  if (k == 0) return false;

  while (i < n && (s[i] == '\t' || s[i] == ' ')) ++i;
  if (i == n) return false;

  // Trailing white space (the line end among it) is dropped before the
  // length is judged, so a translation of the full 512 characters survives
  // its own line feed; a translation of white space alone stays one blank.
  std::size_t end = n;
  while (end > i + 1 && is_space(s[end - 1])) --end;
  if (end - i > kMaxTranslation) return false;
  std::size_t t = 0;
  for (; i < end; ++i) {
    const unsigned char c = s[i];
    if (is_space(c)) {
      // Each white space character becomes one blank, so two tabs inside a translation stay two
      // blanks. Keeping tabs and line ends out of the text lets a saved line be read back as one
      // line.
      out.text[t++] = ' ';
    } else {
      if (!letters.letter(c)) return false;
      out.text[t++] = static_cast<char>(c);
    }
  }
  out.key[k] = '\0';
  out.key_length = k;
  out.text[t] = '\0';
  out.text_length = t;
  return true;
}

// A UTF-8 byte order mark that an editor put before the first line: its
// bytes are no letters, so left in place they would lose that line.
constexpr unsigned char kByteOrderMark[3] = {0xEF, 0xBB, 0xBF};

// Reads a file line by line in pieces of at most 703 bytes. A longer line
// is handled by its first piece; the rest of it is not a line of its own.
// 0, or 1 on a read error.
int load_lines(rvm_dict_volume* v, const Letters& letters, std::FILE* f) {
  unsigned char buffer[kLineBuffer];
  const std::size_t cap = kLineBuffer - 1;
  std::size_t n = 0;
  bool skipping = false;
  unsigned char head[sizeof kByteOrderMark];
  const std::size_t got = std::fread(head, 1, sizeof head, f);
  // A file shorter than the mark comes here too. The rewind also clears the end-of-file state the
  // short read left, so its bytes are read again from the start.
  if (got != sizeof head || std::memcmp(head, kByteOrderMark, sizeof head) != 0) std::rewind(f);
  auto handle = [&](std::size_t length) {
    ParsedLine line;
    if (parse_line(letters, buffer, length, line))
      volume_add(v, line.key, line.key_length, line.text, line.text_length);  // a failure skips the entry
  };
  for (int c; (c = std::getc(f)) != EOF;) {
    // Drops the rest of an overlong line up to and including its line feed.
    if (skipping) {
      if (c == '\n') skipping = false;
      continue;
    }
    buffer[n++] = static_cast<unsigned char>(c);
    // Tested before the full buffer, so a line whose line feed is byte 703 is complete and nothing
    // after it is skipped.
    if (c == '\n') {
      handle(n);
      n = 0;
    } else if (n == cap) {
      handle(n);
      n = 0;
      skipping = true;
    }
  }
  // Entries from the lines before the error stay in the volume; the unfinished line in the buffer
  // is not parsed.
  if (std::ferror(f)) return kBadFile;
  if (n > 0) handle(n);
  return kOk;
}

// Dictionary text in memory: lines end at line feeds (the last may lack
// one); a line of more than 703 bytes is skipped; a failed addition ends
// the read with 2.
int load_memory(rvm_dict_volume* v, const Letters& letters, const char* text, std::size_t length) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  std::size_t start = 0;
  while (start < length) {
    const auto* lf = static_cast<const unsigned char*>(std::memchr(s + start, '\n', length - start));
    const std::size_t end = lf != nullptr ? static_cast<std::size_t>(lf - s) + 1 : length;
    const std::size_t n = end - start;
    // Unlike load_lines, which parses the first piece of an overlong line, this drops such a line
    // entirely. The limit includes the line feed.
    if (n <= kLineBuffer - 1) {
      ParsedLine line;
      if (parse_line(letters, s + start, n, line) &&
          volume_add(v, line.key, line.key_length, line.text, line.text_length) != kOk)
        return kNoMemory;
    }
    start = end;
  }
  return kOk;
}

int read_text(rvm_dict_set* set, int32_t index, const char* text, std::size_t length) {
  if (length >= sizeof kByteOrderMark && std::memcmp(text, kByteOrderMark, sizeof kByteOrderMark) == 0) {
    text += sizeof kByteOrderMark;
    length -= sizeof kByteOrderMark;
  }
  rvm_dict_volume* v = set->volumes[index];
  // Reckons with about 15 bytes of text per entry: 3000 bytes make 201 buckets. The added 1 keeps
  // empty text from asking for 0 buckets.
  if (!volume_table(v, length / 15 + 1)) return kNoMemory;
  LanguageScope scope(set);
  const Letters letters(set);
  return load_memory(v, letters, text, length);
}

// --- Resolver ---------------------------------------------------------------

int compare_key(const char* a, std::size_t an, const char* b, std::size_t bn) {
  // Compares bytes first and lets the shorter key win a tie, so "ab" sorts before "abc". Sorting
  // and searching share this order; changing it in one place only would make search miss entries.
  const int c = std::memcmp(a, b, std::min(an, bn));
  if (c != 0) return c;
  return an < bn ? -1 : (an > bn ? 1 : 0);
}

// The entries must be sorted by compare_key. A count of 0 skips the loop and gives null, so an
// empty section needs no special case.
const rvm_dict_entry* search(const rvm_dict_entry* entries, int32_t count, const char* word, std::size_t length) {
  int32_t low = 0;
  int32_t high = count - 1;
  while (low <= high) {
    const int32_t mid = low + (high - low) / 2;
    const rvm_dict_entry& e = entries[mid];
    const int c = compare_key(word, length, e.key, static_cast<std::size_t>(e.key_length));
    if (c == 0) return &e;
    if (c < 0)
      high = mid - 1;
    else
      low = mid + 1;
  }
  return nullptr;
}

int32_t count_entries(const rvm_dict_volume* v, std::size_t& pool) {
  int32_t n = 0;
  if (v->table == nullptr) return 0;
  HashIter it;
  for (int more = hashIterConstruct(&it, v->table); more; more = hashIterNext(&it)) {
    // Adds to the caller's total, so one variable can sum several volumes. Key "ab" with text
    // "xyz" needs 3 + 4 = 7 bytes, terminators included; fill_entries writes exactly this much.
    pool += std::strlen(hashIterString(&it)) + 1 + std::strlen(static_cast<const char*>(hashIterRef(&it))) + 1;
    ++n;
  }
  return n;
}

// Moves both cursors on, so a second call continues behind the first. Nothing is checked against
// the end of the arrays: the sizes must come from count_entries on the same, unchanged volumes.
void fill_entries(const rvm_dict_volume* v, rvm_dict_entry*& e, char*& pool) {
  if (v->table == nullptr) return;
  HashIter it;
  for (int more = hashIterConstruct(&it, v->table); more; more = hashIterNext(&it)) {
    const char* key = hashIterString(&it);
    const char* text = static_cast<const char*>(hashIterRef(&it));
    const std::size_t kn = std::strlen(key);
    const std::size_t tn = std::strlen(text);
    std::memcpy(pool, key, kn + 1);
    e->key = pool;
    e->key_length = static_cast<int32_t>(kn);
    pool += kn + 1;
    std::memcpy(pool, text, tn + 1);
    e->text = pool;
    e->text_length = static_cast<int32_t>(tn);
    pool += tn + 1;
    ++e;
  }
}

bool entry_less(const rvm_dict_entry& a, const rvm_dict_entry& b) {
  return compare_key(a.key, static_cast<std::size_t>(a.key_length), b.key, static_cast<std::size_t>(b.key_length)) <
         0;
}

rvm_dict_resolver* build_resolver(const rvm_dict_volume* main, const rvm_dict_volume* root) {
  std::size_t pool_size = 0;
  // The first exact entries come from main, the rest from root. Each part is sorted on its own
  // because lexical_find searches them separately.
  const int32_t exact = count_entries(main, pool_size);
  const int32_t total = exact + count_entries(root, pool_size);
  void* memory = pvv_arena_calloc(1, sizeof(rvm_dict_resolver));
  auto* entries =
      static_cast<rvm_dict_entry*>(pvv_arena_calloc(static_cast<std::size_t>(total), sizeof(rvm_dict_entry)));
  auto* pool = static_cast<char*>(pvv_arena_alloc(pool_size));
  // The three blocks are taken or given up together, so a resolver never exists with a part
  // missing.
  if (memory == nullptr || entries == nullptr || pool == nullptr) {
    pvv_arena_free(pool);
    pvv_arena_free(entries);
    pvv_arena_free(memory);
    return nullptr;
  }
  // Built in place in arena memory, which is why the release calls the destructor by hand before
  // freeing it.
  auto* r = new (memory) rvm_dict_resolver{};
  rvm_dict_entry* e = entries;
  char* p = pool;
  fill_entries(main, e, p);
  fill_entries(root, e, p);
  std::sort(entries, entries + exact, entry_less);
  std::sort(entries + exact, entries + total, entry_less);
  r->self = r;
  r->lookup = lexical_find;
  r->entries = entries;
  r->pool = pool;
  r->total = total;
  r->exact = exact;
  // This first reference belongs to the set and is given back in ds_dtor.
  r->references.store(1, std::memory_order_relaxed);
  return r;
}

// Adds every entry of from whose key has 1-128 characters and whose
// translation converts, into to; the root pass folds keys to lower case.
bool compile_volume(const rvm_dict_volume* from, rvm_dict_volume* to, kavro61_worker* worker,
                    rvm_dict_convert_fn convert, int32_t pass) {
  if (from == nullptr || from->table == nullptr) return true;
  HashIter it;
  char buffer[kCompileBuffer];
  char key[kMaxKey + 1];
  for (int more = hashIterConstruct(&it, from->table); more; more = hashIterNext(&it)) {
    const char* k = hashIterString(&it);
    const std::size_t kn = std::strlen(k);
    if (kn == 0 || kn > kMaxKey) continue;
    buffer[0] = '\0';
    // An entry that does not convert is left out and the compilation goes on; only a failed
    // addition stops it.
    if (!convert(worker, static_cast<const char*>(hashIterRef(&it)), buffer, kCompileBuffer, pass)) continue;
    buffer[kCompileBuffer - 1] = '\0';
    for (std::size_t i = 0; i < kn; ++i)
      key[i] = pass == 1 ? static_cast<char>(fold_lower(static_cast<unsigned char>(k[i]))) : k[i];
    // Folding can make keys meet: root entries "Haus" and "haus" become one, and the one the
    // iteration reaches last keeps its text.
    if (volume_add(to, key, kn, buffer, std::strlen(buffer)) != kOk) return false;
  }
  return true;
}

bool volume_empty(const rvm_dict_volume* v) {
  if (v == nullptr || v->table == nullptr) return true;
  HashIter it;
  return hashIterConstruct(&it, v->table) == 0;
}

// The compiled root volume stands in only while this thread is inside
// kavro61_dictionary_word_lookup for this very set; all other lookups see the volume as loaded.
rvm_dict_volume* rule_volume(const rvm_dict_set* set, int32_t index) {
  if (index == kRoot && pvv_tls.word_scope == set && set->compiled_root != nullptr) return set->compiled_root;
  return set->volumes[index];
}

// The volume a step of an iteration reads, the caller's key and
// translation cleared first; null, with the answer in *status, where there
// is none (no set, a set that failed to build, an index out of range).
rvm_dict_volume* iterated_volume(rvm_dict_set* set, int32_t index, const char** key, const char** translation,
                                 int* status) {
  if (key != nullptr) *key = nullptr;
  if (translation != nullptr) *translation = nullptr;
  *status = kAtEnd;
  if (set == nullptr) return nullptr;
  if (set->construction_error != 0) {
    *status = set->construction_error;
    return nullptr;
  }
  if (!valid_index(index)) return nullptr;
  return set->volumes[index];
}

// The entry the volume's iteration stands on, handed to the caller.
int iterated_entry(rvm_dict_volume* v, const char** key, const char** translation) {
  // The pointers lead into the table's own entry and hold only as long as that entry is neither
  // replaced nor deleted.
  if (key != nullptr) *key = hashIterString(&v->iter);
  if (translation != nullptr) *translation = static_cast<const char*>(hashIterRef(&v->iter));
  return kOk;
}

}  // namespace

extern "C" {

// Only the pointer is stored, so the table must stay alive and unchanged while dictionaries are in
// use.
void rvm_dict_use_services(const rvm_dict_services* s) { g_services.store(s, std::memory_order_release); }

// --- Sets -------------------------------------------------------------------

void ds_ctor(rvm_dict_set* set, void* instance) {
  // Overwrites the set without freeing what it held, so a set in use has to go through ds_dtor
  // first.
  if (set == nullptr) return;
  *set = rvm_dict_set{};
  set->instance = instance;
  // Remembers the slot without writing to it: the set becomes current only through
  // setCurrentUserDict or kavro61_dictionary_attach.
  set->attached_slot = slot_of(instance);
  for (auto& v : set->volumes) {
    v = volume_new();
    // The error is kept in the set, and later operations answer with it or do nothing. The volumes
    // that were made are freed by ds_dtor as usual.
    if (v == nullptr) set->construction_error = kNoMemory;
  }
}

void ds_dtor(rvm_dict_set* set) {
  if (set == nullptr) return;
  for (auto* v : set->volumes) volume_delete(v);
  volume_delete(set->compiled_root);
  volume_delete(set->compiled_main);
  volume_delete(set->overlay);
  // Gives back only the set's own reference; a resolver handed out by
  // kavro61_dictionary_resolver_data lives on until its holder releases it.
  kavro61_dictionary_resolver_release(set->resolver);
  // Clears the slot only while it still names this set, so a set that took its place stays
  // current.
  if (set->attached_slot != nullptr && *set->attached_slot == set) *set->attached_slot = nullptr;
  *set = rvm_dict_set{};
}

int ds_failed(const rvm_dict_set* set) { return set == nullptr ? kNoMemory : set->construction_error; }

int ds_load(rvm_dict_set* set, int32_t index, const char* path) {
  if (set == nullptr) return kBadFile;
  if (set->construction_error != 0) return set->construction_error;
  if (!valid_index(index)) return kBadFile;
  // The length limit also guarantees that the path fits into the volume, where it is copied after
  // the load.
  if (path == nullptr || *path == '\0' || strnlen(path, kMaxPath + 1) > kMaxPath) return kBadFile;
  // The path comes from the caller: it is opened as given, never searched
  // for along PATH.
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return kBadFile;
  struct stat st;
  // The loader rewinds the file and takes the table size from its length, so directories, pipes
  // and devices are refused.
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fclose(f);
    return kBadFile;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  // An empty file succeeds without creating a table or recording the path.
  if (size == 0) {
    std::fclose(f);
    return kOk;
  }
  rvm_dict_volume* v = set->volumes[index];
  if (!volume_table(v, size < 15 ? static_cast<std::size_t>(kDefaultBuckets) : size / 15)) {
    std::fclose(f);
    return kNoMemory;
  }
  int rc;
  {
    LanguageScope scope(set);
    const Letters letters(set);
    // Adds to what the volume already holds: a key present in both gets the text of the new file.
    rc = load_lines(v, letters, f);
  }
  std::fclose(f);
  // After a read error the volume keeps its earlier path, although lines read before the error may
  // have been added.
  if (rc != kOk) return rc;
  std::memcpy(v->path, path, std::strlen(path) + 1);
  return kOk;
}

int ds_save(rvm_dict_set* set, int32_t index, const char* path) {
  if (set == nullptr) return kBadFile;
  if (set->construction_error != 0) return set->construction_error;
  if (!valid_index(index) || path == nullptr || *path == '\0') return kBadFile;
  // Opening truncates an existing file, so its old content is gone before the first entry is
  // written.
  std::FILE* f = std::fopen(path, "w");
  if (f == nullptr) return kBadFile;
  const rvm_dict_volume* v = set->volumes[index];
  if (v->table != nullptr) {
    HashIter it;
    for (int more = hashIterConstruct(&it, v->table); more; more = hashIterNext(&it))
      std::fprintf(f, "%s\t%s\n", hashIterString(&it), static_cast<const char*>(hashIterRef(&it)));
  }
  // A full disk must not pass for a saved dictionary.
  const bool failed = std::ferror(f) != 0;
  // fclose stands first so that the file is closed even after a write error, and because the last
  // buffered bytes may fail only there.
  if (std::fclose(f) != 0 || failed) return kBadFile;
  return kOk;
}

// A null translation deletes the key, and deleting an absent key succeeds. An empty translation is
// different: it is stored as an entry.
int ds_updateEntry(rvm_dict_set* set, int32_t index, const char* key, const char* translation) {
  if (set == nullptr) return kBadFile;
  if (set->construction_error != 0) return set->construction_error;
  if (!valid_index(index) || key == nullptr) return kBadFile;
  // A key or translation that the text form cannot hold is refused rather
  // than cut, which would file it under another word.
  const std::size_t kn = strnlen(key, kMaxKey + 1);
  if (kn == 0 || kn > kMaxKey) return kBadFile;
  if (translation != nullptr && strnlen(translation, kMaxTranslation + 1) > kMaxTranslation) return kBadFile;
  rvm_dict_volume* v = set->volumes[index];
  if (!volume_table(v, kDefaultBuckets)) return kNoMemory;
  if (hashLookupString(v->table, key) != nullptr) {
    hashDeleteString(v->table, key, 1, 1);
    volume_changed(v);
  }
  if (translation == nullptr) return kOk;
  return volume_add(v, key, kn, translation, std::strlen(translation));
}

// Starts over on each call. One iteration is kept per volume, so two callers walking the same
// volume would disturb each other.
int ds_findFirst(rvm_dict_set* set, int32_t index, const char** key, const char** translation) {
  int status = kOk;
  rvm_dict_volume* v = iterated_volume(set, index, key, translation, &status);
  if (v == nullptr) return status;
  if (v->table == nullptr || !hashIterConstruct(&v->iter, v->table)) {
    v->iter_live = 0;
    return kAtEnd;
  }
  v->iter_live = 1;
  return iterated_entry(v, key, translation);
}

int ds_findNext(rvm_dict_set* set, int32_t index, const char** key, const char** translation) {
  int status = kOk;
  rvm_dict_volume* v = iterated_volume(set, index, key, translation, &status);
  if (v == nullptr) return status;
  // iter_live is tested before the iterator is touched, because a change to the volume may have
  // removed its entry. After such a change the walk ends and has to begin again with ds_findFirst.
  if (v->table == nullptr || !v->iter_live || !hashIterNext(&v->iter)) {
    v->iter_live = 0;
    return kAtEnd;
  }
  return iterated_entry(v, key, translation);
}

// Finds the key only as written, case included, and leaves last_key alone. The text returned
// belongs to the table.
const char* ds_lookup(rvm_dict_set* set, int32_t index, const char* key) {
  if (set == nullptr || set->construction_error != 0 || !valid_index(index)) return nullptr;
  if (key == nullptr || *key == '\0') return nullptr;
  const rvm_dict_volume* v = set->volumes[index];
  if (v->table == nullptr) return nullptr;
  return static_cast<const char*>(hashLookupString(v->table, key));
}

void ds_reserve(rvm_dict_set* set, int32_t index, uint64_t entries) {
  if (set == nullptr || set->construction_error != 0 || !valid_index(index)) return;
  rvm_dict_volume* v = set->volumes[index];
  // With 100 buckets, 200 entries change nothing and 201 resize to 403. The upper bound keeps 2 *
  // entries + 1 within int32_t: 1073741823 gives exactly INT32_MAX. Without a table the call has
  // no effect, so it is of use only after the first entry or load.
  if (v->table == nullptr || entries <= 2 * static_cast<uint64_t>(v->table->size) || entries > INT32_MAX / 2) return;
  if (hashResize(v->table, static_cast<int32_t>(2 * entries + 1))) v->iter_live = 0;
}

rvm_dict_set* getCurrentUserDict(void* instance) {
  rvm_dict_set** slot = slot_of(instance);
  return slot != nullptr ? *slot : nullptr;
}

// Writes the slot only; the set's own instance and attached slot stay as they are. Attaching is
// the call that updates both sides.
void setCurrentUserDict(void* instance, rvm_dict_set* set) {
  if (rvm_dict_set** slot = slot_of(instance)) *slot = set;
}

int setUserDictInputStream(void* instance, const char* name) {
  const rvm_dict_services* s = services();
  if (name == nullptr || *name == '\0' || instance == nullptr || s == nullptr || s->stream_by_name == nullptr ||
      s->input_marker == nullptr)
    return kNoStream;
  const int n = s->stream_by_name(instance, name);
  unsigned char* marker = s->input_marker(instance);
  // The marker is one byte in which kNoInputStream means none, so the stream number has to stay
  // below it.
  if (n < 0 || n >= kNoInputStream || marker == nullptr) return kNoStream;
  *marker = static_cast<unsigned char>(n);
  if (s->single_letter_stream == nullptr || !s->single_letter_stream(instance, n)) return kNoStream;
  return kOk;
}

// --- Chart-lookup core -------------------------------------------------------

int ud_volumeHasTable(const rvm_dict_volume* volume) { return volume != nullptr && volume->table != nullptr; }

int ud_findTranslation(rvm_dict_volume* volume, const rvm_dict_set* in_force, const char* word,
                       const rvm_dict_fold* fold, const char** translation) {
  if (translation != nullptr) *translation = nullptr;
  if (!ud_volumeHasTable(volume)) return kNoTable;
  if (word == nullptr) word = "";
  const std::size_t n = strnlen(word, kMaxKey + 1);
  if (n > kMaxKey) return kNotFound;  // no key is that long
  // Records the word as asked, before folding and whether or not it is found, because
  // ud_lastDictString reports it. A word that is too long leaves the earlier one in place.
  std::memcpy(volume->last_key, word, n + 1);

  char key[kMaxKey + 1];
  if (fold != nullptr) {
    if (fold->input_stream != 1) return kNotFound;
    // There must be one token per character, since the loop reads the token and the letter at the
    // same index.
    if (static_cast<std::size_t>(fold->count) != n || (n > 0 && fold->tokens == nullptr)) return kNotFound;
    for (std::size_t i = 0; i < n; ++i) {
      const rvm_dict_fold_token& t = fold->tokens[i];
      auto c = static_cast<unsigned char>(word[i]);
      if (t.word_mark != 1 || !foldable(c)) return kNotFound;
      // The token's case mark restores the capital: "haus" with mark 2 on its first letter is
      // looked up as "Haus".
      if (t.case_mark == 2) c = make_capital(c);
      key[i] = static_cast<char>(c);
    }
    key[n] = '\0';
  } else {
    std::memcpy(key, word, n + 1);
  }

  const auto* text = static_cast<const char*>(hashLookupString(volume->table, key));
  if (text == nullptr) return kNotFound;
  // While the main text is analysed, only main-volume entries marked with
  // a backquote apply; the others were already used on the text itself.
  if (pvv_tls.main_text_analyzed != 0 && in_force != nullptr && volume == in_force->volumes[kMain] &&
      std::strchr(text, '`') == nullptr)
    return kNotFound;
  if (translation != nullptr) *translation = text;
  return kOk;
}

void ud_countHit() { ++pvv_tls.dictionary_hits; }

// The set's own volume is asked first, so an overlay entry counts only for root words the volume
// does not translate. The last argument of translate is 1 for the overlay and 0 otherwise.
int ud_ruleLookup(rvm_dict_set* set, int32_t index, rvm_dict_translate_fn translate, void* context) {
  if (set == nullptr || !valid_index(index) || translate == nullptr) return 1;
  rvm_dict_volume* v = rule_volume(set, index);
  rvm_dict_volume* hit = nullptr;
  if (translate(context, v, 0) == 0) {
    hit = v;
  } else if (index == kRoot && set->overlay != nullptr && translate(context, set->overlay, 1) == 0) {
    hit = set->overlay;
  }
  // A miss stores null, so an earlier hit does not linger.
  set->last_hit[index] = hit;
  return hit != nullptr ? 0 : 1;
}

const char* ud_lastDictString(const rvm_dict_set* set, int32_t index) {
  if (set == nullptr || !valid_index(index)) return nullptr;
  const rvm_dict_volume* v = set->last_hit[index];
  // After a miss the volume that was asked still holds the word in last_key, so the answer is then
  // the word looked for. The pointer leads into the volume, and the next lookup there overwrites
  // it.
  if (v == nullptr) v = rule_volume(set, index);
  if (v == nullptr || v->last_key[0] == '\0') return nullptr;
  return v->last_key;
}

// --- Generation driver ------------------------------------------------------

int kavro61_dictionary_read_data(rvm_dict_set* set, int32_t index, const char* text, std::size_t length) {
  if (set == nullptr || !valid_index(index) || length > kMaxMemoryText || (text == nullptr && length != 0))
    return kBadFile;
  if (set->construction_error != 0) return set->construction_error;
  return read_text(set, index, text, length);
}

int kavro61_dictionary_read(rvm_dict_set* set, int32_t index, std::FILE* file, std::size_t length) {
  if (set == nullptr || !valid_index(index) || file == nullptr || length > kMaxMemoryText) return kBadFile;
  if (set->construction_error != 0) return set->construction_error;
  // Asks for at least one byte, so that a null result can only mean missing memory.
  auto* buffer = static_cast<char*>(pvv_arena_alloc(length > 0 ? length : 1));
  if (buffer == nullptr) return kNoMemory;
  int rc = kBadFile;
  // Reads from the file's current position and wants the full length; a short read adds nothing to
  // the volume.
  if (std::fread(buffer, 1, length, file) == length) rc = read_text(set, index, buffer, length);
  pvv_arena_free(buffer);
  return rc;
}

// Takes the slot over from whatever set was there. The earlier set still remembers the slot, but
// its destructor and detach leave a slot alone that no longer names it.
int kavro61_dictionary_attach(rvm_dict_set* set, void* instance) {
  if (set == nullptr || instance == nullptr) return -1;
  rvm_dict_set** slot = slot_of(instance);
  if (slot == nullptr) return -1;
  set->instance = instance;
  set->attached_slot = slot;
  *slot = set;
  return 0;
}

void kavro61_dictionary_detach(rvm_dict_set* set, void* instance) {
  if (set == nullptr) return;
  if (rvm_dict_set** slot = slot_of(instance); slot != nullptr && *slot == set) *slot = nullptr;
  set->attached_slot = nullptr;
  set->instance = nullptr;
  // Forgets the last words and hits, so that ud_lastDictString cannot report a word from the old
  // instance after a new attach. Entries, compiled volumes and resolver are kept.
  for (rvm_dict_volume* v : {set->volumes[0], set->volumes[1], set->volumes[2], set->compiled_root,
                             set->compiled_main, set->overlay})
    if (v != nullptr) v->last_key[0] = '\0';
  for (auto& h : set->last_hit) h = nullptr;
}

int kavro61_dictionary_set_overlay(rvm_dict_set* set, const kavro61_dictionary_list* list) {
  if (set == nullptr || set->construction_error != 0) return -1;
  // A missing or empty list removes the overlay and counts as success.
  if (list == nullptr || list->count == 0 || list->entries == nullptr) {
    volume_delete(set->overlay);
    set->overlay = nullptr;
    for (auto& h : set->last_hit) h = nullptr;
    return 0;
  }
  if (list->count < 0) return -1;
  // The new overlay is built completely before the old one is deleted, so a single bad entry
  // refuses the whole list and leaves the old overlay in force.
  rvm_dict_volume* v = volume_new();
  if (v == nullptr || !volume_table(v, kDefaultBuckets)) {
    volume_delete(v);
    return -1;
  }
  for (int32_t i = 0; i < list->count; ++i) {
    const rvm_dict_entry& e = list->entries[i];
    if (e.key == nullptr || e.text == nullptr || e.key_length < 1 || e.key_length > static_cast<int32_t>(kMaxKey) ||
        e.text_length < 1 || e.text_length > static_cast<int32_t>(kMaxOverlayValue) ||
        volume_add(v, e.key, static_cast<std::size_t>(e.key_length), e.text,
                   static_cast<std::size_t>(e.text_length)) != kOk) {
      volume_delete(v);
      return -1;
    }
  }
  volume_delete(set->overlay);
  set->overlay = v;
  // A last hit may point to the overlay just deleted, so all of them are dropped.
  for (auto& h : set->last_hit) h = nullptr;
  return 0;
}

int kavro61_dictionary_compile_words(rvm_dict_set* set, kavro61_worker* worker, rvm_dict_convert_fn convert,
                                     int with_root) {
  // A set is compiled at most once. The compiled volumes stay in the set after a failure too, so a
  // second attempt is refused as well.
  if (set == nullptr || set->construction_error != 0 || convert == nullptr || set->compiled_main != nullptr ||
      set->compiled_root != nullptr)
    return -1;
  set->compiled_main = volume_new();
  set->compiled_root = volume_new();
  if (set->compiled_main == nullptr || set->compiled_root == nullptr ||
      !volume_table(set->compiled_main, kDefaultBuckets) || !volume_table(set->compiled_root, kDefaultBuckets))
    return -1;
  if (!compile_volume(set->volumes[kMain], set->compiled_main, worker, convert, 0)) return -1;
  if (with_root && !compile_volume(set->volumes[kRoot], set->compiled_root, worker, convert, 1)) return -1;
  // Nothing to resolve is a success without a resolver; the lexical lookups then find nothing.
  if (volume_empty(set->compiled_main) && volume_empty(set->compiled_root)) return 0;
  set->resolver = build_resolver(set->compiled_main, set->compiled_root);
  return set->resolver != nullptr ? 0 : -1;
}

// "Haus" is looked for as written among the main entries, then as "haus" among the root entries,
// whose keys were folded the same way when compiled. The word is taken by length and needs no
// terminator.
const rvm_dict_entry* lexical_find(const rvm_dict_resolver* r, const char* word, int32_t length) {
  if (r == nullptr || word == nullptr || length < 1 || length > static_cast<int32_t>(kMaxKey)) return nullptr;
  const auto n = static_cast<std::size_t>(length);
  if (const rvm_dict_entry* e = search(r->entries, r->exact, word, n)) return e;
  char lower[kMaxKey];
  for (std::size_t i = 0; i < n; ++i) lower[i] = static_cast<char>(fold_lower(static_cast<unsigned char>(word[i])));
  return search(r->entries + r->exact, r->total - r->exact, lower, n);
}

const rvm_dict_entry* kavro61_dictionary_find_lexical(const rvm_dict_set* set, const char* word, int32_t length) {
  if (set == nullptr || set->resolver == nullptr) return nullptr;
  return lexical_find(set->resolver, word, length);
}

int kavro61_dictionary_contains_lexical(const rvm_dict_set* set, const char* word, int32_t length) {
  return kavro61_dictionary_find_lexical(set, word, length) != nullptr ? 1 : 0;
}

rvm_dict_resolver* kavro61_dictionary_resolver_data(const rvm_dict_set* set) {
  if (set == nullptr || set->resolver == nullptr || set->resolver->total == 0) return nullptr;
  // The caller gets a reference of its own and has to give it back with
  // kavro61_dictionary_resolver_release. Relaxed order is enough, as the set's reference keeps the
  // resolver alive meanwhile.
  set->resolver->references.fetch_add(1, std::memory_order_relaxed);
  return set->resolver;
}

void kavro61_dictionary_resolver_release(rvm_dict_resolver* r) {
  if (r == nullptr) return;
  // Only the holder that takes the count from 1 to 0 goes on to free. The acquire-release order
  // makes the other holders' last uses visible before the memory goes.
  if (r->references.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  pvv_arena_free(r->pool);
  pvv_arena_free(r->entries);
  r->~rvm_dict_resolver();
  pvv_arena_free(r);
}

// Runs the rule up to twice: first with the compiled root volume in scope, then, if that does not
// answer 0, with the scope put back. The rule must therefore bear a repeat after a failure.
int kavro61_dictionary_word_lookup(void* instance, uint32_t offset, void* start, void* end, rvm_dict_rule_fn rule) {
  if (rule == nullptr) return 1;
  rvm_dict_set* set = getCurrentUserDict(instance);
  if (set != nullptr && set->compiled_root != nullptr) {
    // The outer scope is saved rather than cleared afterwards, so lookups may nest.
    void* saved = pvv_tls.word_scope;
    pvv_tls.word_scope = set;
    const int rc = rule(instance, offset, start, end);
    pvv_tls.word_scope = saved;
    if (rc == 0) return 0;
  }
  return rule(instance, offset, start, end);
}

// Returns the old flag so that the caller can put it back when its scope ends. The flag belongs to
// the thread and, while set, makes ud_findTranslation pass over main entries without a backquote.
int kavro61_dictionary_text_scope(int flag) {
  const int previous = pvv_tls.main_text_analyzed;
  pvv_tls.main_text_analyzed = flag;
  return previous;
}

}  // extern "C"
