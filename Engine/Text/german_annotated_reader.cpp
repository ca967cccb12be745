/*
 * Cuts annotated text into tokens in two layers, both working from a state the caller keeps
 * between calls and starts zeroed. kavro_phonetic_next is the lower one: its mode sends it to
 * outside() or inside(), which emit one token and move the position behind it.
 * kavro_german_annotation_next passes on the tokens outside blocks under its own kinds. At a block
 * start it reads ahead for the end, sets the tokenizer behind the block and then serves the
 * block's content from kavro_german_spr_next until that runs out.
 */
#include "Engine/Text/german_annotated_reader.h"

namespace german_annotated_reader {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// What may follow a pause annotation: white space, NUL or the end.
bool pause_end(const char* text, std::size_t end, std::size_t at) {
  // "`p300 " is a pause, while "`p300x" makes the tokenizer fail.
  if (at >= end) return true;
  switch (text[at]) {
    case '\0': case '\t': case '\n': case '\v': case '\f': case '\r': case ' ':
      return true;
    default:
      return false;
  }
}

// NUL is among the delimiters so that a run stops before it and the next call reports it as an
// error.
bool block_delimiter(char c) { return c == '\'' || c == '.' || c == ':' || c == ']' || digit(c) || c == '\0'; }

// Tokens start at the current position and the next one starts where they end, so they cover the
// text without gaps.
int emit(kavro_phonetic_state* state, kavro_phonetic_token* token, int64_t kind, std::size_t start, std::size_t length,
         int32_t value) {
  *token = {kind, start, length, value};
  state->position = start + length;
  return 1;
}

int outside(const char* text, std::size_t end, kavro_phonetic_state* state, uint32_t pause_limit,
            kavro_phonetic_token* token) {
  // The caller has checked that the position is before the end, so text[p] can be read.
  const std::size_t p = state->position;
  if (text[p] == '`' && p + 1 < end) {
    if (text[p + 1] == '[') {
      state->mode = 1;
      return emit(state, token, kavro_phonetic_block_start, p, 2, 0);
    }
    std::size_t after = 0;
    uint64_t value = 0;
    // A "`p" without a digit after it is no annotation and falls through to the text run.
    if (text[p + 1] == 'p' && p + 2 < end && digit(text[p + 2])) {
      // A pause above the limit is an error; it is neither cut down to the limit nor read as text.
      if (decimal_number(text, end, p + 2, pause_limit, &after, &value) != 0 || !pause_end(text, end, after))
        return -1;
      return emit(state, token, kavro_phonetic_pause, p, after - p, static_cast<int32_t>(value));
    }
    if (digit(text[p + 1])) {
      // Unlike a pause, a number may be followed by anything: "`2x" gives the number 2 and then
      // the text "x".
      if (decimal_number(text, end, p + 1, UINT32_MAX, &after, &value) != 0) return -1;
      return emit(state, token, kavro_phonetic_number, p, after - p, static_cast<int32_t>(value));
    }
  }
  if (text[p] == '\0') return emit(state, token, kavro_phonetic_nul, p, 1, 0);
  std::size_t q = p;
  while (q < end && text[q] != '\0' && !special_start(text, end, q)) {
    // A backslash keeps the byte after it in the run, an annotation opening
    // among them.
    if (text[q] == '\\' && q + 1 < end && text[q + 1] != '\0') ++q;
    ++q;
  }
  if (q == p) return -1;
  return emit(state, token, kavro_phonetic_text, p, q - p, 0);
}

// The block "`[.1plUs]" gives, behind its opener, a syllable mark, the digits "1", the other run
// "plUs" and the block end.
int inside(const char* text, std::size_t end, kavro_phonetic_state* state, kavro_phonetic_token* token) {
  const std::size_t p = state->position;
  switch (text[p]) {
    case '\0':
      return -1;
    case '\'':
      return emit(state, token, kavro_phonetic_apostrophe, p, 1, 0);
    case '.':
      return emit(state, token, kavro_phonetic_syllable, p, 1, 0);
    case ':':
      return emit(state, token, kavro_phonetic_colon, p, 1, 0);
    case ']':
      state->mode = 0;
      return emit(state, token, kavro_phonetic_block_end, p, 1, 0);
    default:
      break;
  }
  std::size_t q = p;
  if (digit(text[p])) {
    while (q < end && digit(text[q])) ++q;
    // The value stays 0 here; the digits have to be read from the text.
    return emit(state, token, kavro_phonetic_digits, p, q - p, 0);
  }
  while (q < end && !block_delimiter(text[q])) {
    // The byte after a backslash belongs to the run, so "\]" does not close the block.
    if (text[q] == '\\' && q + 1 < end && text[q + 1] != '\0') ++q;
    ++q;
  }
  if (q == p) return -1;
  return emit(state, token, kavro_phonetic_other, p, q - p, 0);
}

// The end of the block that starts at the tokenizer's position, read ahead
// on a copy of its state: the position behind its "]", or 0 without one.
std::size_t block_end(const char* text, std::size_t end, kavro_phonetic_state ahead) {
  // The state comes by value, so reading ahead leaves the caller's tokenizer in place. It is
  // already in mode 1, where no pauses are read, so the limit of 0 has no effect.
  kavro_phonetic_token t{};
  while (kavro_phonetic_next(text, end, &ahead, 0, &t) == 1)
    if (t.kind == kavro_phonetic_block_end) return t.start + 1;
  return 0;
}

}  // namespace

bool special_start(const char* text, std::size_t end, std::size_t position) {
  if (text == nullptr || position + 1 >= end || text[position] != '`') return false;
  const char c = text[position + 1];
  return c == '[' || digit(c) || (c == 'p' && position + 2 < end && digit(text[position + 2]));
}

int decimal_number(const char* text, std::size_t end, std::size_t position, uint64_t limit, std::size_t* end_position,
                   uint64_t* value) {
  std::size_t p = position;
  uint64_t v = 0;
  while (p < end && digit(text[p])) {
    v = v * 10 + static_cast<uint64_t>(text[p] - '0');
    // Checking after each digit keeps a long number from wrapping round: with the 32-bit limits
    // used here, v stays far below the 64-bit range. With a limit of 300, "301" passes 3 and 30
    // and fails at 301.
    if (v > limit) return -1;
    ++p;
  }
  if (p == position) return -1;
  *end_position = p;
  *value = v;
  return 0;
}

}  // namespace german_annotated_reader

int kavro_phonetic_next(const char* text, std::size_t end, kavro_phonetic_state* state, uint32_t pause_limit,
                        kavro_phonetic_token* token) {
  if ((text == nullptr && end != 0) || state == nullptr || token == nullptr || state->position > end) return -1;
  // The end of the text inside a block is an error, as its "]" never came.
  if (state->position == end) return state->mode == 0 ? 0 : -1;
  return state->mode == 0 ? german_annotated_reader::outside(text, end, state, pause_limit, token)
                          : german_annotated_reader::inside(text, end, state, token);
}

int kavro_german_annotation_next(const char* text, std::size_t end, kavro_german_annotation_state* state,
                                 uint32_t pause_limit, kavro_german_annotation_token* token) {
  if ((text == nullptr && end != 0) || state == nullptr || token == nullptr) return -1;
  if (state->active) {
    kavro_spr_token spr{};
    // The phonetic-string reader gets the block alone, from its "`[" to its "]", so its positions
    // count from block_start and are moved to the whole text below.
    const int r = kavro_german_spr_next(text + state->block_start, state->block_length, &state->spr, &spr);
    if (r < 0) return -1;
    if (r == 1) {
      spr.start += state->block_start;
      spr.left = end - (spr.start + spr.length);
      *token = {kavro_annotation_spr, spr.start, spr.length, spr.kind == kavro_spr_stress ? spr.stress : spr.phone,
                spr, spr.left};
      return 1;
    }
    // The block is used up. Control goes on to the text behind it, so the caller sees neither a
    // gap nor an early end.
    state->active = false;
  }
  kavro_phonetic_token t{};
  const int r = kavro_phonetic_next(text, end, &state->tokenizer, pause_limit, &t);
  if (r != 1) return r;
  int64_t kind = 0;
  switch (t.kind) {
    case kavro_phonetic_text: kind = kavro_annotation_text; break;
    case kavro_phonetic_number: kind = kavro_annotation_number; break;
    case kavro_phonetic_pause: kind = kavro_annotation_pause; break;
    case kavro_phonetic_nul: kind = kavro_annotation_nul; break;
    case kavro_phonetic_block_start: {
      const std::size_t behind = german_annotated_reader::block_end(text, end, state->tokenizer);
      if (behind == 0) return -1;
      // In "a `[.1plUs] b" the block starts at 2 and behind is 11, so its length is 9.
      state->block_start = t.start;
      state->block_length = behind - t.start;
      // The tokenizer entered the block with its start token. It has to leave it again in mode 0,
      // or the content would be read a second time.
      state->tokenizer = {behind, 0};
      state->spr = {};
      state->active = true;
      // The nested call fetches the block's first token; for a block that yields none it moves on
      // to what follows.
      return kavro_german_annotation_next(text, end, state, pause_limit, token);
    }
    // The kinds from inside a block can come up only if the caller hands in a tokenizer already in
    // mode 1.
    default:
      return -1;
  }
  *token = {kind, t.start, t.length, t.value, {}, end - (t.start + t.length)};
  return 1;
}
