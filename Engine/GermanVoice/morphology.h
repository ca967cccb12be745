// Stand-in of (d)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

struct kavro_override_table;

namespace german_voice::morphology {
struct role_row {
  const char* word;  // lower case, sorted byte-wise
  uint64_t digest;   // FNV-1a of the reading the lexicon gave the word
  uint32_t roles;
};
struct role_table {
  const role_row* rows;
  std::size_t count;
};
struct class_row {
  const char* word;
  uint32_t classes;
};
struct class_table {
  const class_row* rows;
  std::size_t count;
};
struct contextual_stem_row {
  const char* stem;
  const char* reading;  // the infinitive's reading, ending "@n]"
  uint64_t digest;      // 0: the stem must not be in the lexicon
  uint32_t endings;     // bit i admits en_form ending row i
  uint32_t prefixes;    // bit k admits the k-th weak prefix (be ge ver er ent)
};
struct contextual_stem_table {
  const contextual_stem_row* rows;
  std::size_t count;
};
struct weak_verb_row {
  const char* word;
  uint64_t digest;
  uint32_t masks[6];  // one per weak_verb prefix: bit i admits ending i
};
struct weak_verb_table {
  const weak_verb_row* rows;
  std::size_t count;
};
struct observed_table {
  const char* const* verbs;  // words whose default class is the verb class, sorted
  std::size_t count;
};

struct tables {
  class_table classes;
  role_table roots;
  role_table inflections;
  role_table en_forms;
  contextual_stem_table contextual_stems;
  weak_verb_table weak_verbs;
  role_table ung_derivations;
  role_table er_derivations;
  role_table en_heads;
  role_table weak_endings;
  role_table el_contractions;
  observed_table observed_verbs;
  // The built-in reference lexicon, searched for the rests of weak-prefixed
  // verbs.
  const kavro_override_table* reference;
};
}  // namespace german_voice::morphology
