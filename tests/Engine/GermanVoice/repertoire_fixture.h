// Small fixtures of the services the repertoire check calls from other
// parts (the annotated-text reader, the text annotation, the two-syllable
// plans and the pair check), compiled only while the library holds its
// stand-ins of them (Engine/GermanVoice/standin_e.cpp): a definition in the
// test program would take the place of the real one for every test of the
// program. The tests' expectations hold for the fixtures and for the real
// services alike, except where REPERTOIRE_FIXTURE says otherwise.
#pragma once

#if __has_include("Engine/GermanVoice/standin_e.cpp")
// Set only in this branch, together with the weak definitions below, so a test can ask with the
// preprocessor which set of services it may be running on. Being weak, they give way at link time
// to an ordinary definition of the same function.
#define REPERTOIRE_FIXTURE 1

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "Engine/GermanVoice/connected_pairs.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/two_syllable_rules.h"
#include "Engine/Text/german_annotated_reader.h"
#include "Engine/Text/german_text_annotation.h"
#include "Engine/Text/spr_notation.h"

namespace repertoire_fixture {

inline bool digit(char c) { return c >= '0' && c <= '9'; }

// A backquote opens an annotation only before "[", a digit, or "p" and a digit. Before anything
// else, or as the last byte before end, it stays plain text; the bounds are tested before each
// look ahead.
inline bool special_start(const char* text, std::size_t end, std::size_t i) {
  if (text[i] != '`' || i + 1 >= end) return false;
  const char c = text[i + 1];
  return c == '[' || digit(c) || (c == 'p' && i + 2 < end && digit(text[i + 2]));
}

// The readings of the fixture's words, as a German lexicon gives them.
inline const char* reading_of(const std::string& word) {
  // Matched on the whole word and its exact case: "Tat" has a reading, "tat" has none.
  static const char* const table[][2] = {
      {"Tat", "`[.1tat]"},   {"Hut", "`[.1hut]"},   {"Bett", "`[.1bEt]"}, {"Tipp", "`[.1tIp]"},
      {"Top", "`[.1tOp]"},   {"Pack", "`[.1pAk]"},  {"Hand", "`[.1hAnt]"}, {"Tate", "`[.1ta.0t@]"},
      {"Tag", "`[.1tak]"},   {"und", "`[.1Unt]"},   {"Nacht", "`[.1naxt]"}, {"Mann", "`[.1mAn]"},
  };
  for (const auto& row : table) {
    if (word == row[0]) return row[1];
  }
  return nullptr;
}

}  // namespace repertoire_fixture

// Text runs, number and pause annotations and phonetic blocks, read with
// the German phonetic-string reader.
__attribute__((weak)) int kavro_german_annotation_next(const char* text, std::size_t end,
                                                       kavro_german_annotation_state* state, uint32_t,
                                                       kavro_german_annotation_token* token) {
  using repertoire_fixture::digit;
  // Inside a block the phonetic reader sees only the block's own slice, and the tokenizer position
  // stays at the opening backquote. Only the block-end token clears active and moves the position
  // past the "]", so the caller must pass the same state and text on each call.
  if (state->active) {
    kavro_spr_token t;
    const int r = kavro_german_spr_next(text + state->block_start, state->block_length, &state->spr, &t);
    // Running out of tokens before the block end counts as an error too, not as the end of the
    // text.
    if (r != 1) return -1;
    // The reader counts from the start of the block; callers expect offsets into the whole text.
    t.start += state->block_start;
    if (t.kind == kavro_spr_block_end) {
      state->active = false;
      state->tokenizer.position = state->block_start + state->block_length;
    }
    *token = {kavro_annotation_spr, t.start, t.length, 0, t};
    return 1;
  }
  std::size_t i = state->tokenizer.position;
  if (i >= end) return 0;
  if (text[i] == '`' && i + 1 < end && text[i + 1] == '[') {
    const void* close = std::memchr(text + i, ']', end - i);
    // An unclosed block is refused before the state is touched.
    if (close == nullptr) return -1;
    state->block_start = i;
    state->block_length = static_cast<const char*>(close) - (text + i) + 1;
    state->spr = {};
    state->active = true;
    // With active set, this second call takes the branch at the top, so it goes one level deep and
    // the caller gets the block's first token at once.
    return kavro_german_annotation_next(text, end, state, 0, token);
  }
  *token = {};
  token->start = i;
  if (repertoire_fixture::special_start(text, end, i)) {
    token->kind = text[i + 1] == 'p' ? kavro_annotation_pause : kavro_annotation_number;
    // The digits begin after the "p" of a pause: "`p250" gives value 250 and length 5, the
    // backquote and letter included.
    std::size_t j = i + (text[i + 1] == 'p' ? 2 : 1);
    while (j < end && digit(text[j])) token->value = token->value * 10 + (text[j++] - '0');
    token->length = j - i;
  } else if (text[i] == 0) {
    token->kind = kavro_annotation_nul;
    token->length = 1;
  } else {
    std::size_t j = i;
    while (j < end && text[j] != 0 && !repertoire_fixture::special_start(text, end, j)) {
      // A backslash carries the next byte along, so an escaped backquote does not end the run:
      // "a\`1" is one text token of length 4. Before a zero byte it advances by one only, leaving
      // that byte to its own token.
      j += (text[j] == '\\' && j + 1 < end && text[j + 1] != 0) ? 2 : 1;
    }
    token->kind = kavro_annotation_text;
    token->length = j - i;
  }
  state->tokenizer.position = i + token->length;
  return 1;
}

// Words of the fixture's table; blanks and punctuation copied.
__attribute__((weak)) int32_t kavro_german_text_annotate_checked(const char* text, std::size_t length, char* out,
                                                                 std::size_t out_size, std::size_t* out_length,
                                                                 std::size_t* error_offset,
                                                                 const kavro_override_table*,
                                                                 int32_t (*cancel)(void*), void* context) {
  // Asked once, before any work; a cancelled call leaves the outputs as they were.
  if (cancel != nullptr && cancel(context) != 0) return 1;
  std::string annotated;
  for (std::size_t i = 0; i < length;) {
    const char c = text[i];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      std::size_t j = i;
      while (j < length && ((text[j] >= 'A' && text[j] <= 'Z') || (text[j] >= 'a' && text[j] <= 'z'))) ++j;
      const char* reading = repertoire_fixture::reading_of(std::string(text + i, j - i));
      if (reading == nullptr) {
        // The offset is that of the unknown word's first letter.
        if (error_offset != nullptr) *error_offset = i;
        return -2;
      }
      annotated += reading;
      i = j;
    } else if (std::strchr(" .,!?:;", c) != nullptr && c != 0) {
      annotated += c;
      ++i;
    } else {
      // A zero byte inside the length ends here as well: strchr would find its own terminator,
      // hence the extra test of c above.
      if (error_offset != nullptr) *error_offset = i;
      return -1;
    }
  }
  *out_length = annotated.size();
  // The length is already stored, so a null out serves as a size query, and a buffer refused with
  // -3 still learns the size. "Tat." becomes "`[.1tat].", length 9, and needs 10 bytes with the
  // terminator.
  if (out == nullptr) return 0;
  if (out_size < annotated.size() + 1) return -3;
  std::memcpy(out, annotated.c_str(), annotated.size() + 1);
  return 0;
}

// The shape tests of the reduced second syllable.
__attribute__((weak)) int32_t kavro_german_reduced_landmarks_plan(const kavro_german_phone* p, uint64_t count,
                                                                  const kavro_german_syllable* s, uint64_t syllables,
                                                                  kavro_german_reduced_landmarks* out) {
  auto stop = [](uint32_t c) { return c == 23 || c == 27 || c == 33; };
  // The counts are tested first, since the checks below index p and s on the strength of them.
  if (count < 4 || count > 6 || syllables != 2 || !stop(p[0].code) || out == nullptr) return 1;
  const kavro_german_syllable &a = s[0], &b = s[1];
  if (a.stress != 1 || !a.stress_marked || b.stress != 0 || !b.stress_marked) return 1;
  if (a.onset != 1 || a.nucleus != 1 || b.nucleus != 1 || b.onset > 1 || b.coda > 1) return 1;
  if (!german_voice::repertoire::repertoire_vowel(p[1].code) || p[b.first + b.onset].code != 13) return 1;
  if (b.coda == 1 && p[count - 1].code != 26) return 1;
  // An open first syllable needs a stop to begin the second, as in "Tate": t, a, then t at p[2].
  if (a.coda == 0 && (b.onset != 1 || !stop(p[2].code))) return 1;
  // A first syllable closed by one consonant takes only p or k there; if the second has an onset,
  // it must be t, as in the sequence k-t across the boundary.
  if (a.coda == 1 && ((p[2].code != 27 && p[2].code != 23) || (b.onset == 1 && p[3].code != 33))) return 1;
  *out = {};
  // The plan is handed back zeroed: a caller learns that the shape is accepted, but gets no
  // landmark values.
  return 0;
}

// The shape tests of the word stressed on its second syllable.
__attribute__((weak)) int32_t kavro_german_within_word_landmarks_plan(const kavro_german_phone* p, uint64_t count,
                                                                      const kavro_german_syllable* s,
                                                                      uint64_t syllables,
                                                                      kavro_german_within_word_landmarks* out) {
  auto stop = [](uint32_t c) { return c == 23 || c == 27 || c == 33; };
  auto vowel = german_voice::repertoire::repertoire_vowel;
  if (count != 6 || syllables != 2 || out == nullptr) return 1;
  // Three phones in the first syllable put the boundary between p[2] and p[3], which the fixed
  // positions below rely on.
  if (s[0].count != 3 || s[0].stress != 0 || !s[0].stress_marked || s[1].stress != 1 || !s[1].stress_marked) return 1;
  if (!stop(p[0].code) || !vowel(p[1].code) || (p[2].code != 27 && p[2].code != 23) || p[3].code != 33 ||
      !vowel(p[4].code) || !stop(p[5].code)) {
    return 1;
  }
  *out = {};
  return 0;
}

// No text is a connected pair here.
namespace german_voice::connected_pairs {
// The offset is cleared even when the arguments are refused with -1; otherwise the answer is -2,
// with pair left unwritten and the cancel callback not called.
__attribute__((weak)) int32_t prepare_connected(const char* text, uint64_t, kavro_german_pair* pair, uint64_t* offset,
                                                kavro_german_cancel, void*) {
  if (offset != nullptr) *offset = 0;
  if (text == nullptr || pair == nullptr) return -1;
  return -2;
}
}  // namespace german_voice::connected_pairs

#endif  // the stand-ins
