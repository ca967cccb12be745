// The filter front of the engine instance: text is cut at the annotations
// the engine core acts on itself (filter loading, voice changes, string
// and audio index marks), each piece passes the active filters and is
// posted to the synthesis side.
#include <cctype>
#include <cstring>

#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/engine_instance.h"

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at p: their count, the value in *value.
int32_t number_at(const char* p, int32_t* value) {
  int32_t n = 0;
  // Unsigned arithmetic lets an overlong run of digits wrap round instead of overflowing; no
  // digits give count 0 and value 0.
  uint32_t v = 0;
  while (digit(p[n])) {
    v = v * 10 + static_cast<uint32_t>(p[n] - '0');
    ++n;
  }
  *value = static_cast<int32_t>(v);
  return n;
}

// A walk over a text that knows which backquotes start annotations: not
// one preceded by a backslash, and never the second byte of a two-byte
// character.
struct Scanner {
  const char* text;
  int32_t length;
  bool doubleByte;
  int32_t at = 0;

  // The position of the next annotation backquote at or after `at`, or
  // length when there is none.
  int32_t next() {
    while (at < length && text[at] != '\0') {
      const auto c = static_cast<unsigned char>(text[at]);
      // Both bytes are passed at once, so a second byte equal to a backquote is not taken for one.
      // The step may overshoot length, hence the clamp after the loop.
      if (doubleByte && c > 128) {
        at += 2;
        continue;
      }
      if (c == '`' && (at == 0 || text[at - 1] != '\\')) return at;
      ++at;
    }
    if (at > length) at = length;
    return at;
  }
  bool ended() const { return at >= length || text[at] == '\0'; }
};

uint32_t language_of(es_state* state) {
  int32_t v = 0;
  es_getParam(state, kParamKindEngine, kEngLanguage, &v);
  return static_cast<uint32_t>(v);
}

void blank(char* p, int32_t n) {
  for (int32_t i = 0; i < n && p[i] != '\0'; ++i) p[i] = ' ';
}

// A quoted text after "`ui" or "`aud": the annotation's length through the
// closing quote, 0 when it has none; *text an arena copy of the quoted text.
int32_t quoted(const char* p, int32_t lead, char** text) {
  *text = nullptr;
  if (p[lead] != '"') return 0;
  const char* close = std::strchr(p + lead + 1, '"');
  if (close == nullptr) return 0;
  // For `ui"ab" the lead is 3, the closing quote is at 6 and n is 2, so the result is 7. The
  // caller owns the copy; a failed allocation answers 0, as if no quoted text were there.
  const auto n = static_cast<std::size_t>(close - (p + lead + 1));
  auto* copy = static_cast<char*>(cpp_new(n + 1));
  if (copy == nullptr) return 0;
  std::memcpy(copy, p + lead + 1, n);
  copy[n] = '\0';
  *text = copy;
  return static_cast<int32_t>(close - p) + 1;
}

// Types 30 to 32 carry the arena offset of a word in value, not a number, so whoever calls
// tf_annotations must release it here after use.
void free_word(int32_t type, int32_t value) {
  if (type >= 30 && type <= 32) cpp_delete(pvv::at(static_cast<pvv::offset_t>(value)));
}

}  // namespace

int tf_isDoubleByte(uint32_t language) {
  static const uint32_t kIds[] = {0x60000, 0x60001, 0x60800, 0x60801, 0x80000,
                                  0x80800, 0xB0000, 0xB0001, 0xB0800, 0xB0801};
  for (uint32_t id : kIds)
    if (id == language) return 1;
  return 0;
}

// Parses the annotation whose backquote is text[0]; the length counts that backquote. An unknown
// annotation keeps type 0. A `v that ends the text gives length 0, which is why callers step on by
// at least one byte.
void tf_annotations(const char* text, int32_t* length, int32_t* type, int32_t* value, int32_t* extra) {
  *length = 1;
  *type = 0;
  *value = 0;
  *extra = 0;
  const char* p = text + 1;  // after the backquote
  int32_t n = 0;
  if (p[0] >= '0' && p[0] <= '4') {
    *type = 13;
    *length = p[0] == '0' && p[1] == '0' ? 3 : 2;
    return;
  }
  if (p[0] == 'f' || (p[0] == 'g' && p[1] == 'f')) {
    // `fa12 gives type 19, value 12, extra 1 and length 5; `gfd7 gives type 20, value 7, extra 0
    // and length 5.
    const int32_t lead = p[0] == 'f' ? 1 : 2;
    const char ad = p[lead];
    if (ad != 'a' && ad != 'd') {
      *length = 2;
      return;
    }
    *type = lead == 1 ? 19 : 20;
    *extra = ad == 'a' ? 1 : 0;
    n = number_at(p + lead + 1, value);
    *length = n == 0 ? 4 : 1 + lead + 1 + n;
    return;
  }
  if (p[0] == 'g') {
    *length = 2;
    return;
  }
  if (p[0] == 'v') {
    if (p[1] == '\0') {
      *length = 0;
      return;
    }
    if ((n = number_at(p + 1, value)) > 0) {
      *type = 16;
      *length = 2 + n;
      return;
    }
    if (p[1] == 'b' || p[1] == 'f' || p[1] == 's') {
      if ((n = number_at(p + 2, value)) > 0) {
        *type = p[1] == 'b' ? 7 : p[1] == 'f' ? 8 : 11;
        *length = 3 + n;
        return;
      }
      // With no number, a run of letters is taken as a named value. Length 3 covers just the
      // backquote and the two letters after it, so the word itself stays outside the annotation's
      // length.
      int32_t w = 0;
      while (std::isalpha(static_cast<unsigned char>(p[2 + w])) != 0) ++w;
      if (w > 0) {
        auto* word = static_cast<char*>(cpp_new(static_cast<std::size_t>(w) + 1));
        if (word != nullptr) {
          std::memcpy(word, p + 2, static_cast<std::size_t>(w));
          word[w] = '\0';
          *type = p[1] == 'b' ? 31 : p[1] == 'f' ? 32 : 30;
          *value = static_cast<int32_t>(pvv::ref(word));
          *length = 3;
          return;
        }
      }
      *length = 2;
      return;
    }
    if (p[1] == 'v') {
      if ((n = number_at(p + 2, value)) > 0) {
        *type = 12;
        *length = 3 + n;
      } else {
        *length = 3;
      }
      return;
    }
    *length = 2;
    return;
  }
}

// This pass cuts at filter loads (type 20) alone; runThroughFilters handles the other annotations
// within each piece. The caller's text is changed in place, since an accepted load is blanked.
int32_t tf_addText(tf_state* front, char* text, int32_t length, int32_t, int32_t annotated, int32_t, es_state* state,
                   SynthSide* thread) {
  front->thread = thread;
  front->state = state;
  Scanner scan{text, length, tf_isDoubleByte(language_of(state)) != 0};
  int32_t cut = 0;
  if (annotated != 0) {
    for (int32_t at = scan.next(); !scan.ended(); at = scan.next()) {
      int32_t n, type, value, extra;
      tf_annotations(text + at, &n, &type, &value, &extra);
      if (type == 20) {
        // Text before the annotation must pass the filters as they stand before es_setParam
        // changes them.
        const int32_t rc = runThroughFilters(front, text + cut, text + at, annotated);
        if (rc != 0) return rc;
        // The next piece begins at the annotation itself, so a load that es_setParam turns down
        // goes on unblanked with the text behind it.
        cut = at;
        if (es_setParam(state, kParamKindEngine, kEngFilterLoad, value, thread, extra) == 0) blank(text + at, n);
      }
      free_word(type, value);
      scan.at = at + (n > 0 ? n : 1);
    }
  }
  int32_t end = 0;
  while (end < length && text[end] != '\0') ++end;
  return runThroughFilters(front, text + cut, text + (end > cut ? end : cut), annotated);
}

int32_t runThroughFilters(tf_state* front, const char* from, const char* to, int32_t annotated) {
  SynthSide* thread = front->thread;
  es_state* state = front->state;
  const auto n = static_cast<std::size_t>(to - from);
  auto* piece = static_cast<char*>(cpp_new(n + 1));
  if (piece == nullptr) return -2;
  std::memcpy(piece, from, n);
  piece[n] = '\0';
  // The filters may answer this buffer or another. Another is copied, null counting as empty text,
  // because the code below writes blanks into the text and frees it at the end.
  const char* filtered = thread->filterText(piece);
  char* text = piece;
  if (filtered != piece) {
    text = dupstr(filtered == nullptr ? "" : filtered);
    cpp_delete(piece);
    if (text == nullptr) return -2;
  }
  const auto length = static_cast<int32_t>(std::strlen(text));
  Scanner scan{text, length, tf_isDoubleByte(language_of(state)) != 0};
  int32_t cut = 0;
  int32_t result = 0;
  const int32_t flags = annotated;
  // Posts what lies between cut and at, then moves cut, so that text reaches the thread ahead of
  // the change or mark that follows it. An annotation that opens the piece has at equal to cut and
  // posts no text.
  auto add_before = [&](int32_t at) {
    const int32_t rc = at > cut ? thread->addText(text + cut, at - cut, flags) : 0;
    cut = at;
    return rc;
  };
  if (annotated != 0) {
    for (int32_t at = scan.next(); !scan.ended(); at = scan.next()) {
      int32_t k, type, value, extra;
      tf_annotations(text + at, &k, &type, &value, &extra);
      int32_t kind = -1, number = type;
      // Types not listed, such as 0 and 13, keep kind -1 and stay in the text, unless the check
      // further down finds an index mark.
      switch (type) {
        case 7: case 8: case 11: case 12: case 30: case 31: case 32: kind = kParamKindVoice; break;
        case 16: case 19: case 20: kind = kParamKindEngine; break;
        default: break;
      }
      if (kind >= 0) {
        if ((result = add_before(at)) != 0) {
          free_word(type, value);
          break;
        }
        // A named value keeps its annotation in the text (it begins the
        // next piece), so it posts its change message alone.
        const bool named = type >= kVoiceSpeedText && type <= kVoiceFluctuationText;
        const int32_t rc = named ? es_changeNamedValue(number, value, thread)
                                 : es_setParam(state, kind, number, value, thread, extra);
        // Accepted filter annotations become spaces, while voice annotations stay and travel with
        // the next piece. Overwriting instead of removing keeps length and later positions valid.
        if ((type == 19 || type == 20) && rc == 0) blank(text + at, k);
        free_word(type, value);
        scan.at = at + (k > 0 ? k : 1);
        continue;
      }
      const char* p = text + at + 1;
      char* mark = nullptr;
      const bool ui = p[0] == 'u' && p[1] == 'i';
      const bool aud = p[0] == 'a' && p[1] == 'u' && p[2] == 'd';
      const int32_t whole = ui ? quoted(text + at, 3, &mark) : aud ? quoted(text + at, 4, &mark) : 0;
      if (whole > 0) {
        if ((result = add_before(at)) != 0) {
          cpp_delete(mark);
          break;
        }
        if (ui)
          thread->insertStringIndex(mark);
        else
          thread->insertAudioIndex(mark);
        cpp_delete(mark);
        blank(text + at, whole);
        // Going on behind the closing quote keeps a backquote inside the quoted text from being
        // read here as an annotation.
        scan.at = at + whole;
        continue;
      }
      scan.at = at + (k > 0 ? k : 1);
    }
  }
  // Sends the text after the last cut, or the whole text when nothing cut it. After a failed post
  // the rest is dropped and that first error code is returned.
  if (result == 0 && length > cut) {
    const int32_t rc = thread->addText(text + cut, length - cut, flags);
    if (rc != 0) result = rc;
  }
  cpp_delete(text);
  return result;
}
