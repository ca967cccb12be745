// The German morphological analysis: a reading for a word no dictionary
// lists, from parts whose readings are known (stems, derivational suffixes,
// inflectional endings, separable particles, unstressed prefixes, negative
// "un", compound members), composed into one phonetic string.
//
// Every entry takes a Windows-1252 word with its length and writes a
// complete phonetic string ("`[" ... "]") of at most 1023 bytes into a
// caller buffer; nothing allocates and nothing keeps state between calls.
// Parts are read back through the German lexicon reading, which may ask the
// analysis again, always on a shorter part.
#pragma once

#include <cstddef>
#include <cstdint>

struct kavro_override_table;
struct rvm_dict_entry;

// 1 a reading in dst (NUL-terminated, length in out_length); -2 a reading
// that does not fit (dst null or dst_size not larger than its length; the
// length is stored, dst untouched); 0 no analysis (also for a null view or
// a word over 127 letters); -1 null word, length 0, null out_length, null
// dst with a non-zero size, or a byte that is not a German letter.
int kavro_german_morphology_word(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                                 std::size_t dst_size, std::size_t* out_length);

// The inflected or -keit form of an -ig, -lich or -isch adjective from the
// reading of its base: 1 written, -2 dst null or too small (out_length gets
// the needed length), 0 not applicable, -1 word, base reading or out_length
// null, or dst null with a non-zero size.
int kavro_german_adjective_form(const char* word, std::size_t word_length, const char* base_reading,
                                std::size_t base_reading_length, char* dst, std::size_t dst_size,
                                std::size_t* out_length);

namespace german_voice::morphology {

// Every part reading and every result lives in a buffer of this size.
constexpr std::size_t reading_size = 1024;
constexpr std::size_t max_word = 127;
constexpr std::size_t npos = static_cast<std::size_t>(-1);

// The readers and tables the analysis asks. The shipped record calls the
// German lexicon reading, the letter rules, the best-effort reading and the
// root planner, over the generated word tables; a test installs its own
// record on its thread to analyse against a small fixture.
struct role_row {
  const char* word;  // lower case, sorted byte-wise
  uint64_t digest;   // FNV-1a of the reading the lexicon gave the word
  uint32_t roles;
};
struct role_table {
  const role_row* rows;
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

// A reading: the result of one analysis (length 0 means nothing recorded
// yet) or a part's reading.
struct result {
  char text[reading_size];
  std::size_t length;
  bool overflow;
};

struct tables {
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
  // The built-in reference lexicon, searched for the rests of weak-prefixed
  // verbs.
  const kavro_override_table* reference;
};

struct sources {
  int (*lexicon_word)(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t dst_size, std::size_t* out_length);
  int (*letter_rules)(const char* word, std::size_t length, char* dst, std::size_t dst_size, std::size_t* out_length);
  int (*best_effort)(const char* word, std::size_t length, char* dst, std::size_t dst_size, std::size_t* out_length,
                     int* approximation_flag);
  int (*root_plan)(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                   std::size_t dst_size, std::size_t* out_length, int alternative, int strict);
  int (*feminine_ending)(const char* word, std::size_t length);
  int (*prefix_onset)(const char* word, std::size_t end, std::size_t start);
  int (*root_coda_legal)(const char* cluster, std::size_t length);
  // The class bits of a compound member; 1 for a word observed as a verb.
  int (*constituent_class)(const char* word, std::size_t length);
  int (*observed_verb)(const char* word, std::size_t length);
  const tables* data;
};

// The record in force on this thread (the shipped one when none is
// installed); installing returns the previous record, which the caller
// puts back. Null installs the shipped record.
const sources& current_sources();
const sources* sources_scope(const sources* record);
const sources& shipped_sources();


// 1 a stage recorded a reading, 0 nothing, -1 the word is ambiguous (two
// different candidates): the analysis gives up.
enum { stage_none = 0, stage_found = 1, stage_ambiguous = -1 };

// Composition shared by every stage. stress 2: a compound with its primary
// stress on the left; 1: the right keeps its primary stress; 0: the right
// becomes unstressed. 1 written, 0 refused (too short, too long, not a
// well-formed reading).
int join(const char* left, std::size_t left_length, const char* right, std::size_t right_length, int stress,
         const char* glue, char* dst, std::size_t* out_length);
int select_candidate(result& recorded, const char* candidate, std::size_t candidate_length);
// mode 0 lexicon and root planner; 1 also best effort; 2 also the root
// planner's alternative option.

// Readings of parts, as every stage asks for them: 1 with the reading in
// out, else 0 (out.length 0).
int read(const kavro_override_table* view, const char* word, std::size_t length, result& out);
// The root planner strict, then relaxed for a word ending "et" or "est";
// alternative sets the planner's alternative option.
int plan(const kavro_override_table* view, const char* word, std::size_t length, result& out, int alternative = 0);
int letter_rules(const char* word, std::size_t length, result& out);
int best_effort(const char* word, std::size_t length, result& out);
int join(const result& left, const result& right, int stress, const char* glue, result& out);
int constituent_reading(const kavro_override_table* view, const char* part, std::size_t length, result& out,
                        int mode);

// Spelling of the lower-cased word.
bool vowel_letter(unsigned char c);
bool consonant_letter(unsigned char c);
bool ends(const char* word, std::size_t length, const char* suffix);
bool begins(const char* word, std::size_t length, const char* prefix);
int prefix_onset(const char* word, std::size_t end, std::size_t start);
int root_coda_legal(const char* cluster, std::size_t length);

// Phonetic strings: a mark is "." followed by its stress digit.
bool reading_ends(const result& reading, const char* suffix);
bool reading_begins(const result& reading, const char* prefix);
bool has_mark(const result& reading, char digit, std::size_t from = 0);
std::size_t mark_count(const result& reading);
// Offset of the last mark's "." (npos when none).
std::size_t last_mark(const result& reading);
// Appends to a reading under construction; false (and the reading kept
// marked bad) once it would exceed 1023 bytes.
bool append(result& out, const char* text, std::size_t length);
bool append(result& out, const char* text);
bool assign(result& out, const char* text, std::size_t length);
bool well_formed(const result& reading);
// A vowel symbol's character (a quoted symbol counts by its quote).
bool vowel_symbol(char c);
void cut(result& reading, std::size_t bytes);
// Removes the mark (and its digit) at offset m.
void drop_mark(result& reading, std::size_t m);
// b d g z at the end become p t k s.
void devoice_final(result& reading);
bool entry_reading(const rvm_dict_entry* entry, result& out);
// Writes a stage's reading to dst/out_length (dst holds reading_size).
int emit(const result& reading, char* dst, std::size_t* out_length);
// The direct lookup (active resolver, then the view), without morphology.
int look_up(const kavro_override_table* view, const char* word, std::size_t length, const rvm_dict_entry** out);
uint32_t roots_roles(const kavro_override_table* view, const char* word, std::size_t length);
uint32_t spelling_roles(const char* word, std::size_t length);
uint32_t constituent_class(const char* word, std::size_t length);
bool observed_verb(const char* word, std::size_t length);

// Verb forms.
int en_form(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
            std::size_t* out_length, int mode);
int ig_weak_inflection(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                       std::size_t* out_length);
int nested_weak_inflection(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                           std::size_t* out_length);
int participle(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
               std::size_t* out_length);
int weak_verb(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
              std::size_t* out_length);
int ig_derivation(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                  std::size_t* out_length);
int derive_en_ung(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                  std::size_t* out_length);
int derive_er(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
              std::size_t* out_length);
int strict_weak_inflection91(const char* word, std::size_t length, char* dst, std::size_t* out_length);
int el_weak_inflection(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                       std::size_t* out_length);
int er_weak_inflection(const char* word, std::size_t length, char* dst, std::size_t* out_length);

// Adjective and noun forms.
int superlative_ending(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                       std::size_t* out_length);
int lich_derivation91(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length);
int haft_derivation(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                    std::size_t* out_length);
int outer_weak_s(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                 std::size_t* out_length);
int comparative(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                std::size_t* out_length);
int inflect_weak_adjective(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                           std::size_t* out_length);
int inflect_contracted_el(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                          std::size_t* out_length);
int inflect(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
            std::size_t* out_length, uint32_t* roles_out);
int diminutive_t(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                 std::size_t* out_length);
// The class 0-6 of the word's adjective ending with the base length, or -1.
int adjective_ending(const char* word, std::size_t length, std::size_t* base_length);

// Prefixes and particles.
int particle_observed_verb(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                           std::size_t* out_length);
int infix_zu(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
             std::size_t* out_length);
int pronominal_particle(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                        std::size_t* out_length);
int negative_particle(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length);
int negative_adjective(const kavro_override_table* view, const char* word, std::size_t base_length, char* dst,
                       std::size_t* out_length);
int negative_weak_prefix(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                         std::size_t* out_length);
int lexical_weak_prefix(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                        std::size_t* out_length);
int structured_prefix(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length);
// Collects into recorded: stage_found, stage_none or stage_ambiguous.
int separable_particles(const kavro_override_table* view, const char* word, std::size_t length, result& recorded);
int weak_left_particle(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                       std::size_t* out_length);
int prefixed_compound(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length);
int retry_weak_prefix(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length);
int en_participle_head(const kavro_override_table* view, const char* word, std::size_t length, uint32_t scope,
                       char* dst, std::size_t* out_length);
int blocked_participle_head(const kavro_override_table* view, const char* word, std::size_t length, uint32_t scope);
uint32_t en_boundary_scope(const char* left, std::size_t left_length);

// Compounds.
int tion_compound(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                  std::size_t* out_length);
int unstressed_first_member(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                            std::size_t* out_length);
int root_at_syllable_boundary(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                              std::size_t* out_length);
// Collects into recorded: stage_found, stage_none or stage_ambiguous.
int inflected_heads(const kavro_override_table* view, const char* word, std::size_t length, result& recorded);
int nominal_linking_s(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length);
int bound_heads(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                std::size_t* out_length);
int free_first_member(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length);
int legal_cluster_split(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                        std::size_t* out_length);
int cluster_compound(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                     std::size_t* out_length);
int split_after_n(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                  std::size_t* out_length);
int split_after_double(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                       std::size_t* out_length);
int particle_cluster_compound(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                              std::size_t* out_length);
// 1 a unique reading with the head's roots roles, 0 none, -1 two splits
// that read differently.
int nested_compound_head(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                         std::size_t* out_length, uint32_t* roles_out);
int nominal_left(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                 std::size_t* out_length);
uint32_t final_root_class(const char* word, std::size_t length);

}  // namespace german_voice::morphology
