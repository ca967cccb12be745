// The shared lookup of pronunciation overrides: the thread's active
// resolver first (a compiled user dictionary), then a table of rows sorted
// by word.
#pragma once

#include <cstddef>
#include <cstdint>

struct rvm_dict_entry;
struct rvm_dict_resolver;

// Rows {word, word length, replacement, replacement length}, sorted byte
// by byte, a shorter word first on a common prefix.
struct kavro_override_table {
  const rvm_dict_entry* rows;
  uint64_t count;
};

extern "C" {
// Installs the thread's active resolver (null: none) and returns the
// previous one, which the caller puts back.
const rvm_dict_resolver* kavro_active_resolver_scope(const rvm_dict_resolver* resolver);
const rvm_dict_resolver* kavro_active_resolver_current();

// 1 and the row when the active resolver or the table holds the word, 0
// when neither does, -1 for a missing argument, an empty word, a NUL in the
// word or a table with a count but no rows.
int kavro_lexicon_find_override(const kavro_override_table* table, const char* word, std::size_t length,
                                const rvm_dict_entry** row);
}

namespace pv::text {
// The table's row for the word by binary search alone, or null.
const rvm_dict_entry* override_search(const kavro_override_table& table, const char* word, std::size_t length);
}  // namespace pv::text
