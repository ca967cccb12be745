// German best-effort reading: when the letter rules refuse a word, a fixed
// sequence of shape stages and finally a syllable-by-syllable approximation
// still give the morphology and the root planner a reading. Same words,
// buffers and result codes as kavro_german_g2p_word; the approximation flag
// (written only on success, may be null) says whether the reading came from
// a stage or the approximation (1) or from the letter rules (0).
#pragma once

#include <cstddef>

int kavro_german_g2p_word_best_effort(const char* word, std::size_t length, char* out, std::size_t capacity,
                                      std::size_t* out_length, int* approximation_flag);

// For stems whose ending the caller adds: no word-final syllabic consonant
// and no corrections.
int kavro_german_g2p_open_stem_best_effort(const char* word, std::size_t length, char* out, std::size_t capacity,
                                           std::size_t* out_length, int* approximation_flag);

namespace german_voice::best_effort {

// checks: the stage with estimated bases and the compound checks after the
// approximation; final_syllabic: a word-final consonant + l, m or n gets its
// own schwa syllable.
int best_effort_impl(const char* word, std::size_t length, char* out, std::size_t capacity,
                     std::size_t* out_length, int* approximation_flag, bool checks, bool final_syllabic);

int compose_three_checked_roots(const char* word, std::size_t length, char* out, std::size_t capacity,
                                std::size_t* out_length);

// 1 when the letters can begin a compound member.
int possible_compound_onset(const char* letters, std::size_t count);

// 1 when the two readings hold the same phones in the same order, stress
// digits and block marks aside.
int same_phone_stream(const char* reading_a, std::size_t length_a, const char* reading_b, std::size_t length_b);

// May rewrite the reading in place (same length) to give a compound head a
// secondary stress.
void compose_checked_multisyllabic_head(const char* word, std::size_t length, char* reading,
                                        std::size_t reading_length);

// The syllable approximation, the best-effort reading's last stage.

struct vowel_group {
  std::size_t start;
  std::size_t end;  // exclusive
  int type;         // 0 a, 1 e, 2 i, 3 o, 4 u, 5 ä, 6 ö, 7 ü or y, 8 au, 9 ei, 10 eu
  int mark;         // 0 plain, 1 long-marked, 2 the "ou" group
};
inline constexpr std::size_t max_vowel_groups = 32;

// 1 with the groups of the folded word (count_out), 0 for none or a 33rd.
int approximate_vowels(const char* word, std::size_t length, vowel_group* records, std::size_t* count_out);

// Appends the phones of a coda; 0 for a letter without phone or overflow.
int approximate_coda(const char* letters, std::size_t count, unsigned char next_letter, bool back, bool voiced_end,
                     char* work, std::size_t* work_length);

// 1 when the folded word has a quantity marker at or after its fifth letter.
int marked_er_st_root(const char* word, std::size_t length);

// 1 for "sp", "st" (count 2) and "spr", "spl", "str", "stl" (count 3).
int german_sp_st_onset(const char* letters, std::size_t count);

// The approximation itself on the folded word: 1 with the reading in work
// (NUL-terminated, at most 255 bytes), 0 when it cannot be written.
int approximate_syllables(const char* word, std::size_t length, bool checks, bool final_syllabic, char* work,
                          std::size_t* work_length);

}  // namespace german_voice::best_effort
