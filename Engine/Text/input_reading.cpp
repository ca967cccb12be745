/*
 * Turns UTF-8 text into the bytes that later steps read. english_input walks the text one
 * character at a time and rewrites dashes, annotations and some blanks; each output byte goes into
 * a Writer with the offset of the character or annotation it came from. Its dash and blank rules
 * look at the neighbouring input, not at what was already written, and a text mode other than 0,
 * set by an annotation, switches them off. scan is a plainer conversion to Windows-1252 that keeps
 * no offsets and can be cancelled.
 */
#include "Engine/Text/input_reading.h"

#include <cstdlib>
#include <cstring>

#include "Engine/Text/character_readings.h"
#include "Engine/Text/cp1252.h"
#include "Engine/Text/inline_tag.h"
#include "Engine/Text/unicode_admission.h"

namespace {

using pv::text::cp1252_byte;

bool white(uint32_t cp) { return cp == 0x09 || cp == 0x0A || cp == 0x0D || cp == 0x20 || cp == 0xA0; }

std::size_t char_at(const char* text, std::size_t length, std::size_t pos, uint32_t& cp) {
  std::size_t p = pos;
  return kavro_utf8_next(text, length, &p, &cp) == 1 ? p - pos : 0;
}

// The start of the character that ends at pos (the input is valid there).
std::size_t char_before(const char* text, std::size_t pos) {
  // pos must be above 0. Bytes of the form 10xxxxxx continue a character, so the walk back stops
  // at its lead byte.
  std::size_t start = pos - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return start;
}

// The nearest character before pos that is not white space, or false.
bool previous_non_white(const char* text, std::size_t length, std::size_t pos, uint32_t& cp) {
  while (pos > 0) {
    std::size_t start = char_before(text, pos);
    if (char_at(text, length, start, cp) == 0) return false;
    // cp is overwritten by each blank passed, so callers may use it only when the answer is true.
    if (!white(cp)) return true;
    pos = start;
  }
  return false;
}

bool next_non_white(const char* text, std::size_t length, std::size_t pos, uint32_t& cp) {
  std::size_t n;
  while ((n = char_at(text, length, pos, cp)) != 0) {
    if (!white(cp)) return true;
    pos += n;
  }
  return false;
}

bool ascii_digit(uint32_t cp) { return cp >= '0' && cp <= '9'; }

// Two parallel arrays, bytes and source offsets, that share one length and one capacity. The
// destructor frees whatever hand_over has not given away, so english_input can return early at any
// point.
class Writer {
 public:
  ~Writer() {
    std::free(bytes_);
    std::free(offsets_);
  }
  bool put(char byte, int64_t source) {
    // One slot stays free after each byte, so finish has to grow only when nothing was written.
    if (length_ + 1 >= capacity_ && !grow()) return false;
    bytes_[length_] = byte;
    offsets_[length_] = source;
    ++length_;
    return true;
  }
  bool put(const char* bytes, std::size_t n, int64_t source) {
    for (std::size_t i = 0; i < n; ++i)
      if (!put(bytes[i], source)) return false;
    return true;
  }
  bool finish(int64_t end) {
    if (length_ + 1 > capacity_ && !grow()) return false;
    bytes_[length_] = '\0';
    offsets_[length_] = end;
    return true;
  }
  void hand_over(char** text, int64_t** offsets, std::size_t* length) {
    *text = bytes_;
    *offsets = offsets_;
    *length = length_;
    // The caller owns the blocks now; clearing the pointers keeps the destructor from freeing
    // them.
    bytes_ = nullptr;
    offsets_ = nullptr;
  }

 private:
  bool grow() {
    std::size_t cap = capacity_ ? capacity_ * 2 : 256;
    char* b = static_cast<char*>(std::realloc(bytes_, cap));
    if (!b) return false;
    bytes_ = b;
    // capacity_ changes only after both blocks have grown. If this second realloc fails, the
    // enlarged first block is still owned and the old capacity still holds for both.
    auto* o = static_cast<int64_t*>(std::realloc(offsets_, cap * sizeof(int64_t)));
    if (!o) return false;
    offsets_ = o;
    capacity_ = cap;
    return true;
  }
  char* bytes_ = nullptr;
  int64_t* offsets_ = nullptr;
  std::size_t length_ = 0;
  std::size_t capacity_ = 0;
};

// Whether the blank at pos follows a lone initial and is written twice.
bool doubles_blank(const char* t, std::size_t n, std::size_t pos) {
  // In "J. Smith" the blank at 2 qualifies: a full stop precedes it, J starts the text, and S is
  // not followed by a full stop. In "J. R. Smith" neither blank does: the first has another
  // initial after it, and the second fails because a full stop stands before the R.
  if (pos < 2 || t[pos - 1] != '.' || pos + 1 >= n || t[pos + 1] == ' ') return false;
  std::size_t l_start = char_before(t, pos - 1);
  uint32_t l = 0;
  if (char_at(t, n, l_start, l) != pos - 1 - l_start || !sentence_letter(l)) return false;
  if (l_start > 0) {
    char b = t[l_start - 1];
    if (b != ' ' && b != '\t' && b != '\n' && b != '"' && b != '(' && b != '[') return false;
    std::size_t i = l_start;
    while (i > 0 && (t[i - 1] == ' ' || t[i - 1] == '\t' || t[i - 1] == '\n')) --i;
    if (i > 0 && t[i - 1] == '.') return false;
  }
  std::size_t p = pos + 1;
  while (p < n && (t[p] == '"' || t[p] == '(' || t[p] == '[')) ++p;
  uint32_t next = 0;
  std::size_t k = char_at(t, n, p, next);
  if (k == 0) return false;
  if (ascii_digit(next)) return true;
  return sentence_letter(next) && (p + k >= n || t[p + k] != '.');
}

}  // namespace

extern "C" int dash_word_edge(uint32_t cp) {
  if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || ascii_digit(cp)) return 1;
  switch (cp) {
    case '_': case '\'': case '"': case '(': case ')': case '[': case ']':
    case 0x2018: case 0x2019: case 0x201C: case 0x201D:
      return 1;
    default:
      break;
  }
  // From U+2000 to U+2BFF, where general punctuation, arrows and mathematical signs lie, only the
  // four curly quotes above count as an edge.
  return (cp >= 0xC0 && cp <= 0x1FFF) || (cp >= 0x2C00 && cp <= 0xD7FF);
}

extern "C" int sentence_letter(uint32_t cp) {
  if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) return 1;
  // U+00D7 and U+00F7 are the multiplication and division signs, which sit among the Latin-1
  // letters.
  if (cp >= 0xC0 && cp <= 0x2AF) return cp != 0xD7 && cp != 0xF7;
  return (cp >= 0x370 && cp <= 0x52F) || (cp >= 0x1E00 && cp <= 0x1FFF) || (cp >= 0x3041 && cp <= 0x3096) ||
         (cp >= 0x30A1 && cp <= 0x30FA) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
         (cp >= 0xAC00 && cp <= 0xD7A3);
}

extern "C" int scan(const char* text, std::size_t length, char* out, std::size_t* out_length,
                    std::size_t* error_offset, kavro_cancel_test cancel, void* cancel_context) {
  if (!out_length || (!text && length != 0)) {
    if (error_offset) *error_offset = 0;
    return -1;
  }
  if (cancel && cancel(cancel_context)) return 1;
  std::size_t pos = 0, n = 0;
  while (pos < length) {
    uint32_t cp = 0;
    std::size_t k = char_at(text, length, pos, cp);
    int byte = k == 0 ? -1 : cp1252_byte(cp);
    if (byte < 0) {
      if (error_offset) *error_offset = pos;
      return -1;
    }
    uint32_t after = 0;
    std::size_t m = char_at(text, length, pos + k, after);
    // A vowel followed by U+0308, the combining diaeresis, becomes one byte: a has index 3 in
    // plain, which gives 0xE4, and k grows so that both characters are consumed.
    if (m != 0 && after == 0x308) {
      static const char plain[] = "AOUaou";
      static const unsigned char umlaut[] = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC};
      // strchr takes a char and also finds the terminator, hence the limit to ASCII and the
      // separate test for 0.
      if (const char* p = cp < 0x80 ? std::strchr(plain, static_cast<int>(cp)) : nullptr; p && cp != 0) {
        byte = umlaut[p - plain];
        k += m;
      }
    }
    if (out) out[n] = static_cast<char>(byte);
    ++n;
    pos += k;
    // Cancellation is also tested before the loop and after it. A cancelled or failed call leaves
    // out_length untouched, though out may already be partly filled.
    if (n % 256 == 0 && cancel && cancel(cancel_context)) return 1;
  }
  if (cancel && cancel(cancel_context)) return 1;
  *out_length = n;
  return 0;
}

extern "C" int english_input(const char* text, std::size_t length, int voice_tags, int keep_utf8,
                             int double_initial_blank, char** out_text, int64_t** out_offsets,
                             std::size_t* out_length) {
  if (!out_text || !out_offsets || !out_length || length == SIZE_MAX || (!text && length != 0)) return -1;
  if (length != 0 && std::memchr(text, '\0', length)) return -1;
  Writer w;
  int text_style = 0;
  std::size_t pos = 0;
  while (pos < length) {
    uint32_t cp = 0;
    std::size_t k = char_at(text, length, pos, cp);
    if (k == 0) return -1;
    const auto source = static_cast<int64_t>(pos);
    bool ok = true;
    // An en dash between two word edges becomes an em dash, with or without blanks round it.
    // Between two digits, as in a range of years, it falls through to the general branch for
    // non-ASCII characters.
    if (cp == 0x2013 && text_style == 0) {
      uint32_t before = 0, after = 0;
      if (previous_non_white(text, length, pos, before) && next_non_white(text, length, pos + k, after) &&
          dash_word_edge(before) && dash_word_edge(after) && !(ascii_digit(before) && ascii_digit(after))) {
        ok = keep_utf8 ? w.put("\xE2\x80\x94", 3, source) : w.put('\x97', source);
        if (!ok) return -2;
        pos += k;
        continue;
      }
    }
    if (cp > 0x7F) {
      if (keep_utf8) {
        ok = w.put(text + pos, k, source);
      } else {
        int byte = cp1252_byte(cp);
        unsigned char base = 0;
        // A character without a byte of its own falls back to its base letter; if there is none,
        // the whole call fails and no partial text is handed out.
        if (byte < 0 && kavro_character_latin_base(cp, &base) == 1) byte = base;
        if (byte < 0) return -1;
        ok = w.put(static_cast<char>(byte), source);
      }
    } else if (cp == '`') {
      kavro_inline_tag tag{};
      kavro_inline_tag_read(&tag, text + pos, length - pos, 0);
      if (tag.length > 0) {
        if (voice_tags || tag.type == 1 || tag.type == 3) {
          // Type 2 gets here only with voice_tags set, so without them text_style stays 0.
          if (tag.type == 2) text_style = static_cast<int>(tag.value);
          // The annotation is copied whole, so a hyphen inside a phonetic block is not rewritten.
          // All its bytes map to the backquote.
          if (!w.put(text + pos, static_cast<std::size_t>(tag.length), source)) return -2;
          pos += static_cast<std::size_t>(tag.length);
          continue;
        }
        // Only the backquote is replaced: an unwanted `vs120 leaves a blank and then vs120 as
        // ordinary text.
        ok = w.put(' ', source);
      } else if (!voice_tags || (length - pos > 4 && std::memcmp(text + pos + 1, "vwpm", 4) == 0)) {
        // With voice_tags a stray backquote is kept, except before vwpm, for instance when its
        // number is 0 or above 6000.
        ok = w.put(' ', source);
      } else {
        ok = w.put('`', source);
      }
    } else if (cp == '-' && text_style == 0) {
      char out = '-';
      uint32_t after = 0, before = 0;
      std::size_t k2 = char_at(text, length, pos + 1, after);
      // A spaced hyphen before a number becomes a comma after a word or one of the listed marks:
      // "Rain - 3" gives "Rain , 3". "5 - 3" keeps its hyphen because a digit precedes it, and
      // "Rain -3" because no blank follows it.
      if (k2 != 0 && white(after) && next_non_white(text, length, pos + 1, after) && ascii_digit(after) && pos > 0) {
        if (previous_non_white(text, length, pos, before) && !ascii_digit(before) && before != '(' && before != '[') {
          if (dash_word_edge(before) || std::strchr("!,.:;?", static_cast<int>(before)) != nullptr) out = ',';
        }
      }
      ok = w.put(out, source);
    } else if (cp == ' ' && text_style == 0 && double_initial_blank != 0 && doubles_blank(text, length, pos)) {
      ok = w.put(' ', source) && w.put(' ', source);
    } else {
      ok = w.put(static_cast<char>(cp), source);
    }
    if (!ok) return -2;
    pos += k;
  }
  // For empty input this writes the terminator and a single offset of 0.
  if (!w.finish(static_cast<int64_t>(length))) return -2;
  w.hand_over(out_text, out_offsets, out_length);
  return 0;
}
