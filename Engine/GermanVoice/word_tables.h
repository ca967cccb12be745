// The constant word tables of the German readings and their lookups: the
// constituent classes of compound members, the role tables of roots and
// inflecting words (a row counts only while the lexicon still gives the
// word the reading its digest was made from), the observed word classes,
// the separable particles, the verb-form endings and the spelling tests for
// onsets, root codas and vowel letters. Every table is sorted byte-wise by
// its lower-case Windows-1252 key; nothing here allocates or keeps state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "Engine/GermanVoice/morphology.h"

struct kavro_override_table;
struct rvm_dict_entry;

// A row of a digest-checked role table (`roots`, `inflections`, and the
// analysers' own tables of the same shape): the word, the 64-bit FNV-1a
// hash of the reading the lexicon gave the word when the table was made (0
// when it gave none: such a row is never confirmed), the roles. The
// morphology reads the same rows, so the row types are the ones its record
// holds.
using kavro_german_role_row = german_voice::morphology::role_row;

// A row of the constituent table: the word and its class bits.
struct kavro_german_class_row {
  const char* word;
  uint32_t classes;
};

// An `observed_words` row: indices into `observed_roles` and a flags byte.
struct kavro_german_observed_row {
  const char* word;
  uint8_t context;
  uint8_t fallback;  // the default class index
  uint8_t alternative;
  uint8_t flags;
};

struct kavro_german_observed_role {
  uint16_t code;  // low byte: the word class (18 the verb class)
  uint8_t flag;   // 1, 0 or 255
};

struct kavro_german_particle {
  const char* word;
  const char* reading;
  std::size_t length;  // of the word

  constexpr kavro_german_particle(const char* particle, const char* particle_reading)
      : word(particle), reading(particle_reading), length(std::char_traits<char>::length(particle)) {}
};

// What `word_role` found for a word; every code starts as 0x0C11, flag 1.
struct kavro_german_word_role {
  const char* word;
  std::size_t length;
  uint16_t code;
  uint8_t code_flag;
  uint16_t context_code;
  uint8_t context_flag;
  uint16_t default_code;
  uint8_t default_flag;
  uint8_t flags;
  uint8_t found;
  uint8_t chosen_flag;  // a copy of code_flag, stored last
};

// The class bits of the word (lower-cased first, A-Z and the umlaut
// capitals), 0 when it is not listed, for a null word or over 127 letters.
// 1 free first member, 2 bound stem needing an ending (tested together with
// 4), 8 bound tail after a prefix or particle, 16 head member.
int kavro_german_morphology_constituent_class(const char* word, std::size_t length);

// 1 when `roles_for` gives non-zero roles in `roots`, failing that in
// `inflections`; else 0.
int kavro_german_morphology_observed_root(const kavro_override_table* view, const char* word, std::size_t length,
                                          const rvm_dict_entry** out);

// 1 when the first k letters are a `roots` row whose roles have bit 1, by
// spelling alone; 0 for a null word, k of 2 or less, or fewer than 3
// letters after them.
int kavro_german_morphology_is_root_boundary(const char* word, std::size_t word_length, std::size_t k);

// 1 when the word is in `observed_words` with a default class of 18 (verb).
int kavro_german_observed_verb(const char* word, std::size_t length);

// 1 when the consonant letters from start up to the first vowel letter
// before end form a legal onset; 0 when not or when no vowel letter comes.
int kavro_german_morphology_prefix_onset(const char* word, std::size_t end, std::size_t start);

// 1 for a length of 0 or 1 and for a listed cluster of exactly that length.
int kavro_german_root_coda_legal(const char* cluster, std::size_t length);

namespace german_voice {

// Role bits of `roots`.
constexpr uint32_t kRootFirstMember = 1;
constexpr uint32_t kRootHead = 2;
constexpr uint32_t kRootSuffixHead = 4;
constexpr uint32_t kRootAfterParticleZu = 8;
constexpr uint32_t kRootBeforeLinkingS = 16;
constexpr uint32_t kRootAfterParticle = 32;

using role_table = morphology::role_table;

role_table roots();
role_table inflections();

const kavro_german_class_row* classes(std::size_t* count);
const kavro_german_observed_row* observed_words(std::size_t* count);
const kavro_german_observed_role* observed_roles(std::size_t* count);  // 62 rows

// The 34 separable particles in table order (longer before the shorter
// ones they begin with).
const kavro_german_particle* prefixes(std::size_t* count);
std::span<const kavro_german_particle> particles();
// The particle spelled exactly so, or null.
const kavro_german_particle* particle_named(const char* word, std::size_t length);

// The 19 verb-form endings of the morphology, in order.
const char* const* verb_endings(std::size_t* count);

// The 64-bit FNV-1a hash of the bytes.
uint64_t fnv1a64(const char* bytes, std::size_t length);

// The lexicon's entry (the thread's active resolver, then the view) as
// spelled, else with its first letter upper-cased: 1 found, 0 absent, -1
// error.
int look_up_either(const kavro_override_table* view, const char* word, std::size_t length,
                   const rvm_dict_entry** out);

// The word's roles in the table when the view (after the thread's active
// resolver) reads it, as spelled or with its first letter upper-cased, and
// its reading hashes to the row's digest; 0 when absent, not confirmed, or
// the word is under 3 or over 24 letters. The caller passes the word in
// lower case. out (may be null) receives the confirming entry.
uint32_t roles_for(const kavro_german_role_row* table, std::size_t count, const kavro_override_table* view,
                   const char* word, std::size_t length, const rvm_dict_entry** out);
inline uint32_t roles_for(const role_table& table, const kavro_override_table* view, const char* word,
                          std::size_t length, const rvm_dict_entry** out) {
  return roles_for(table.rows, table.count, view, word, length, out);
}

// The `roots` roles of the word by spelling alone, 0 when absent; the
// second form looks in the given table of the same shape.
uint32_t spelling_roles(const char* word, std::size_t length);
uint32_t spelling_roles(const role_table& table, const char* word, std::size_t length);

// Byte-wise over the shorter length, then the shorter key first: the order
// of every sorted table here.
int compare_key(const char* key, const char* word, std::size_t length);

// The row whose key (key(row)) is the word, by binary search, or null.
template <typename Row, typename Key>
const Row* find_row(const Row* rows, std::size_t count, Key key, const char* word, std::size_t length) {
  std::size_t lo = 0, hi = rows == nullptr ? 0 : count;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const int c = compare_key(key(rows[mid]), word, length);
    if (c == 0) return &rows[mid];
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}

// Fills the record (word and length set by the caller) from
// `observed_words`, or from `ending_role` for an unlisted word.
void word_role(kavro_german_word_role* record, bool context, bool alternative);

// A guessed class code in the low 16 bits, its flag above them.
uint32_t ending_role(const kavro_german_word_role* record);

// 1 when the word is at least 2 letters longer than the suffix and ends
// with it (case-folded); 1 for an empty suffix and a word of 2 letters or
// more.
int ends(const kavro_german_word_role* record, const char* suffix);

// 1 for a e i o u y ä ö ü (Windows-1252), 0 otherwise (also for NUL).
int vowel(char letter);

// Windows-1252 lower case of A-Z and Ä Ö Ü; other bytes unchanged.
char fold(char letter);

}  // namespace german_voice

namespace german_voice::morphology {
struct tables;
}

namespace german_voice::word_tables {
// The generated word tables (and the reference lexicon) as the morphology
// reads them: built once, then constant.
const german_voice::morphology::tables& morphology_tables();
}  // namespace german_voice::word_tables
