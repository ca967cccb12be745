/*
 * Finds the dictionary row that overrides a word's normal entry. kavro_lexicon_find_override asks
 * the resolver installed on the current thread first and searches the caller's sorted table only
 * when that gives no row.
 */
#include "Engine/Text/lexicon_override.h"

#include <cstring>

#include "Engine/Runtime/dictionaries/rvm_dict.h"

namespace {
thread_local const rvm_dict_resolver* g_active_resolver = nullptr;

// Byte order, with a prefix before the longer word: "car" comes before "card". Table rows must be
// sorted this way, or override_search misses words.
int compare_word(const char* a, std::size_t an, const char* b, std::size_t bn) {
  const int c = std::memcmp(a, b, an < bn ? an : bn);
  if (c != 0) return c;
  return an < bn ? -1 : (an > bn ? 1 : 0);
}
}  // namespace

namespace pv::text {
const rvm_dict_entry* override_search(const kavro_override_table& table, const char* word, std::size_t length) {
  if (table.rows == nullptr) return nullptr;
  uint64_t lo = 0, hi = table.count;
  while (lo < hi) {
    const uint64_t mid = lo + (hi - lo) / 2;
    const rvm_dict_entry& e = table.rows[mid];
    const int c = compare_word(e.key, static_cast<std::size_t>(e.key_length), word, length);
    if (c == 0) return &e;
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}
}  // namespace pv::text

extern "C" {

// Returns the resolver it replaces so that the caller can put it back afterwards. Only the pointer
// is kept, so the resolver must stay alive while installed.
const rvm_dict_resolver* kavro_active_resolver_scope(const rvm_dict_resolver* resolver) {
  const rvm_dict_resolver* previous = g_active_resolver;
  g_active_resolver = resolver;
  return previous;
}

const rvm_dict_resolver* kavro_active_resolver_current() { return g_active_resolver; }

int kavro_lexicon_find_override(const kavro_override_table* table, const char* word, std::size_t length,
                                const rvm_dict_entry** row) {
  // The INT32_MAX limit keeps the cast for lookup exact. On -1, row is left unwritten.
  if (table == nullptr || word == nullptr || row == nullptr || length == 0 || length > INT32_MAX ||
      std::memchr(word, 0, length) != nullptr || (table->count != 0 && table->rows == nullptr))
    return -1;
  *row = nullptr;
  // The resolver's first word is its lookup's own data.
  if (const rvm_dict_resolver* r = g_active_resolver; r != nullptr && r->lookup != nullptr) {
    if (const rvm_dict_entry* e = r->lookup(r->self, word, static_cast<int32_t>(length))) {
      *row = e;
      return 1;
    }
  }
  *row = pv::text::override_search(*table, word, length);
  return *row != nullptr ? 1 : 0;
}

}  // extern "C"
