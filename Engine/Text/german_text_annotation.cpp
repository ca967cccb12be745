/*
 * Turns UTF-8 German text into annotated phonetic text in two stages: scan encodes it to
 * Windows-1252, then convert copies the separators and replaces each run of word letters with the
 * lexicon's reading. Each stage runs twice over the same input, first without a buffer to learn
 * the length, then into one allocated to fit. Errors from convert carry an index into the encoded
 * text, which utf8_offset maps back to a byte of the caller's text. The annotated result is read
 * back before it reaches the caller's buffer.
 */
#include "Engine/Text/german_text_annotation.h"

#include <cstdlib>
#include <cstring>

#include "Engine/Text/german_annotated_reader.h"
#include "Engine/Text/german_lexicon.h"
#include "Engine/Text/input_reading.h"
#include "Engine/Text/lexicon_override.h"
#include "Engine/Text/spr_notation.h"

namespace german_text_annotation {
namespace {

// A digit is neither listed here nor a word letter, so convert refuses it with -1.
bool separator(unsigned char c) {
  switch (c) {
    case '\t': case '\n': case '\r': case ' ': case '!': case '"': case '\'': case '(': case ')': case ',':
    case '-': case '.': case ':': case ';': case '?':
    case 0x84: case 0x85: case 0x91: case 0x92: case 0x93: case 0x94: case 0x96: case 0x97:
      return true;
    default:
      return false;
  }
}

// The length of the UTF-8 character whose lead byte is c (the text was
// checked by the encoder before).
std::size_t utf8_length(unsigned char c) {
  // A continuation byte would fall through to 2, hence the need for checked text.
  if (c < 0x80) return 1;
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  return 2;
}

// Frees its block on every return path; a copy would free the same block twice, so keep it a
// local.
struct buffer {
  char* bytes = nullptr;
  ~buffer() { std::free(bytes); }
};

// One word's reading, written at out + at when out is given; 0, -2 (the
// lexicon cannot read it) or -4.
int32_t read_word(const char* word, std::size_t length, char* out, std::size_t* at, const kavro_override_table* table) {
  char small[256];
  std::size_t n = 0;
  const char* reading = small;
  int r = kavro_german_lexicon_word(table, word, length, small, sizeof small, &n);
  buffer large;
  // A reading of 255 bytes still fits small with its NUL. One of 300 gives -2 with n = 300, and
  // the second call gets 301 bytes.
  if (r == -2) {
    large.bytes = static_cast<char*>(std::malloc(n + 1));
    if (large.bytes == nullptr) return -4;
    r = kavro_german_lexicon_word(table, word, length, large.bytes, n + 1, &n);
    reading = large.bytes;
  }
  // A word no source reads, a refused argument and an invalid reading all become -2 here.
  if (r != 1 || kavro_german_lexicon_validate_spr(reading, n) != 1) return -2;
  // Without out only the position advances, so the measuring pass counts exactly what the writing
  // pass will write.
  if (out != nullptr) std::memcpy(out + *at, reading, n);
  *at += n;
  return 0;
}

}  // namespace

// Takes no capacity and writes no NUL: out must hold the length an earlier call without out
// reported. Two words read as 5 and 4 bytes with a comma and a space between them need 11. On
// failure out_length is left unset.
int32_t convert(const char* text, std::size_t length, char* out, std::size_t* out_length, std::size_t* error_index,
                const kavro_override_table* table, int32_t (*cancel)(void*), void* context) {
  std::size_t at = 0;
  std::size_t i = 0;
  while (i < length) {
    if (cancel != nullptr && cancel(context) != 0) return 1;
    const auto c = static_cast<unsigned char>(text[i]);
    if (separator(c)) {
      if (out != nullptr) out[at] = text[i];
      ++at;
      ++i;
      continue;
    }
    if (!german_lexicon::word_letter(c)) {
      *error_index = i;
      return -1;
    }
    std::size_t j = i;
    while (j < length && german_lexicon::word_letter(static_cast<unsigned char>(text[j]))) ++j;
    if (const int32_t r = read_word(text + i, j - i, out, &at, table); r != 0) {
      *error_index = i;
      return r;
    }
    i = j;
  }
  *out_length = at;
  return 0;
}

// Walks characters, not bytes: for an a, U+0308 and a b, index 1 gives offset 3, since the first
// letter takes 1 + 2 bytes.
uint64_t utf8_offset(const char* text, std::size_t length, std::size_t index, int32_t (*cancel)(void*),
                     void* context) {
  std::size_t p = 0;
  for (std::size_t n = 0; p < length; ++n) {
    if (cancel != nullptr && cancel(context) != 0) return UINT64_MAX;
    if (n == index) return p;
    const char c = text[p];
    p += utf8_length(static_cast<unsigned char>(c));
    // A decomposed umlaut is one letter of the encoded text.
    if (std::strchr("AOUaou", c) != nullptr && c != '\0' && p + 1 < length &&
        static_cast<unsigned char>(text[p]) == 0xCC && static_cast<unsigned char>(text[p + 1]) == 0x88)
      p += 2;
  }
  return length;
}

}  // namespace german_text_annotation

int32_t kavro_german_input_encode_checked(const char* text, std::size_t length, char* out, std::size_t out_size,
                                          std::size_t* out_length, std::size_t* error_offset,
                                          int32_t (*cancel)(void*), void* context) {
  if (out_length == nullptr || (text == nullptr && length != 0) || (out == nullptr && out_size != 0)) return -1;
  std::size_t n = 0, bad = 0;
  const int counted = scan(text, length, nullptr, &n, &bad, cancel, context);
  if (counted != 0) {
    if (counted < 0 && error_offset != nullptr) *error_offset = bad;
    return counted < 0 ? -1 : 1;
  }
  // A null out also ends here, so asking only for the length answers -2, not 0 as the annotating
  // call does.
  if (out == nullptr || out_size <= n) {
    *out_length = n;
    return -2;
  }
  // A cancel test may answer during the encoding: the text goes to a buffer
  // of its own first, so that a cancelled call leaves the caller's as it was.
  german_text_annotation::buffer temporary;
  char* target = out;
  if (cancel != nullptr) {
    temporary.bytes = static_cast<char*>(std::malloc(n + 1));
    if (temporary.bytes == nullptr) return -3;
    target = temporary.bytes;
  }
  const int encoded = scan(text, length, target, &n, &bad, cancel, context);
  if (encoded != 0) {
    if (encoded < 0 && error_offset != nullptr) *error_offset = bad;
    return encoded < 0 ? -1 : 1;
  }
  if (target != out) std::memcpy(out, target, n);
  out[n] = '\0';
  *out_length = n;
  return 0;
}

int32_t kavro_german_text_annotate_checked(const char* text, std::size_t length, char* out, std::size_t out_size,
                                           std::size_t* out_length, std::size_t* error_offset,
                                           const kavro_override_table* table, int32_t (*cancel)(void*),
                                           void* context) {
  using namespace german_text_annotation;
  if (out_length == nullptr || (text == nullptr && length != 0) || (out == nullptr && out_size != 0)) return -1;
  // A table with a count and no rows is the caller's error, not a word the
  // lexicon cannot read.
  if (table != nullptr && table->count != 0 && table->rows == nullptr) return -1;
  std::size_t n = 0, bad = 0;
  if (const int r = scan(text, length, nullptr, &n, &bad, cancel, context); r != 0) {
    if (r < 0 && error_offset != nullptr) *error_offset = bad;
    return r < 0 ? -1 : 1;
  }
  buffer encoded;
  // The extra byte keeps the request above zero for empty text.
  encoded.bytes = static_cast<char*>(std::malloc(n + 1));
  if (encoded.bytes == nullptr) return -4;
  if (const int r = scan(text, length, encoded.bytes, &n, &bad, cancel, context); r != 0) {
    if (r < 0 && error_offset != nullptr) *error_offset = bad;
    return r < 0 ? -1 : 1;
  }
  std::size_t annotated = 0, index = 0;
  if (const int32_t r = convert(encoded.bytes, n, nullptr, &annotated, &index, table, cancel, context); r != 0) {
    if (r == -1 || r == -2) {
      const uint64_t at = utf8_offset(text, length, index, cancel, context);
      // A cancel during the offset search wins over the error being located.
      if (at == UINT64_MAX) return 1;
      if (error_offset != nullptr) *error_offset = at;
    }
    return r;
  }
  if (out == nullptr) {
    *out_length = annotated;
    return 0;
  }
  if (out_size <= annotated) {
    *out_length = annotated;
    return -3;
  }
  buffer result;
  result.bytes = static_cast<char*>(std::malloc(annotated + 1));
  if (result.bytes == nullptr) return -4;
  std::size_t again = 0;
  // The measuring pass already read every word, so an unreadable one here means the answers
  // changed between passes; it becomes -1 with no error offset.
  if (const int32_t r = convert(encoded.bytes, n, result.bytes, &again, &index, table, cancel, context); r != 0)
    return r == 1 ? 1 : r == -4 ? -4 : -1;
  if (again != annotated) return -1;
  // What was written must read back as annotated text, token by token.
  kavro_german_annotation_state state{};
  kavro_german_annotation_token token{};
  int read = 0;
  while ((read = kavro_german_annotation_next(result.bytes, annotated, &state, 0, &token)) == 1)
    if (cancel != nullptr && cancel(context) != 0) return 1;
  if (read != 0) return -1;
  // First write to out: any earlier return leaves the caller's buffer untouched.
  std::memcpy(out, result.bytes, annotated);
  out[annotated] = '\0';
  *out_length = annotated;
  return 0;
}
