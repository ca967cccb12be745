// The repertoire check of the modelled German voice and the phone records
// it fills. Everything here is a pure check: a refused text changes nothing
// and is reported with the byte offset of the offending place.
#include "Engine/GermanVoice/repertoire.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "Engine/GermanVoice/connected_pairs.h"
#include "Engine/GermanVoice/two_syllable_rules.h"
#include "Engine/Text/german_annotated_reader.h"
#include "Engine/Text/german_text_annotation.h"

namespace german_voice::repertoire {
namespace {

// The scanner asks the cancel callback between sentences, and only once this many bytes have
// passed since the last poll, so a single long word is never interrupted midway.
constexpr uint64_t scan_poll_bytes = 256;

// A null callback means the work cannot be cancelled; any nonzero answer counts as a request to
// stop.
bool cancelled(kavro_german_cancel cancel, void* context) { return cancel != nullptr && cancel(context) != 0; }

// Buffers held with this deleter come from malloc or calloc, so they must go back through free and
// not delete.
struct free_deleter {
  void operator()(void* p) const { std::free(p); }
};

// ---- the sentence scanner -------------------------------------------------

// Bytes of the letter at text[i] (ASCII or one of the two-byte umlauts and
// sharp s), 0 when none starts there; `upper` tells whether it is a capital.
uint64_t letter_at(const char* text, uint64_t length, uint64_t i, bool* upper) {
  // The unsigned cast matters: with a signed char the lead byte 0xC3 would be negative and never
  // equal the constant below.
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
    *upper = c <= 'Z';
    return 1;
  }
  // The length test comes before text[i + 1] is read, so a lead byte at the very end is no letter.
  // `upper` is left untouched whenever 0 is returned.
  if (c != 0xC3 || i + 1 >= length) return 0;
  switch (static_cast<unsigned char>(text[i + 1])) {
    case 0x84: case 0x96: case 0x9C:  // Ä Ö Ü
      *upper = true;
      return 2;
    case 0x9F: case 0xA4: case 0xB6: case 0xBC:  // ß ä ö ü
      *upper = false;
      return 2;
    default:
      return 0;
  }
}

// Returns the offset just past the run of letters starting at i, or i itself when there is no
// letter there. Digits, hyphens and other bytes end the word.
uint64_t word_end(const char* text, uint64_t length, uint64_t i) {
  bool upper;
  while (i < length) {
    const uint64_t n = letter_at(text, length, i, &upper);
    if (n == 0) break;
    i += n;
  }
  return i;
}

// ---- reading annotated text ----------------------------------------------

bool blank_only(const char* text, std::size_t start, std::size_t length) {
  for (std::size_t i = start; i < start + length; ++i) {
    const char c = text[i];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

// Code 30 is not vocalic, yet it is kept out of the consonants as well. In stress_pass it
// therefore closes the count of trailing consonants just as a vocalic phone does.
bool is_consonant_for_stress(uint32_t code) { return !(vocalic(code) || code == 30); }

bool tense(uint32_t code) {
  switch (code) {
    case 1: case 3: case 5: case 7: case 9: case 11: case 41: case 42:
      return true;
    default:
      return false;
  }
}

// The annotations' emphasis state, carried onto the next block.
struct annotation_state {
  // A zero in all three fields is the neutral state, which is what a block gets when no annotation
  // precedes it.
  uint8_t emphasis = 0;
  uint8_t flag_00 = 0;
  uint8_t flag_10 = 0;
};

void apply_annotation(const char* text, const kavro_german_annotation_token& token, annotation_state* state) {
  static constexpr uint8_t levels[5] = {1, 2, 3, 5, 6};  // `0 .. `4
  const char* at = text + token.start;
  // The kind and length are tested before the digits are read. "`3", for example, picks levels[3],
  // which is emphasis 5, and clears flag_00.
  if (token.kind == kavro_annotation_number && token.length == 2 && at[1] >= '0' && at[1] <= '4') {
    state->emphasis = levels[at[1] - '0'];
    state->flag_00 = 0;
  } else if (token.kind == kavro_annotation_number && token.length == 3 && at[1] == '0' && at[2] == '0') {
    // "`00" stores emphasis 4, the value the levels table skips, so it cannot be reached through a
    // single digit.
    state->flag_00 = 1;
    state->emphasis = 4;
  } else if (token.kind == kavro_annotation_number && token.length == 3 && at[1] == '1' && at[2] == '0') {
    // "`10" leaves the emphasis and flag_00 of an earlier annotation standing, so it can be
    // combined with them before the same block.
    state->flag_10 = 1;
  } else {
    // Other numbers and pauses cancel emphasis and flag_00 but keep flag_10, which lasts until a
    // block takes it or non-blank text drops it.
    state->emphasis = 0;
    state->flag_00 = 0;
  }
}

// The primary-stress and tense-closed-stress flags, which look ahead within
// the phone's word: a pass from the last phone to the first.
void stress_pass(kavro_german_phone* phones, uint64_t n) {
  bool primary_ahead = false;
  bool tense_closed_ahead = false;
  uint64_t trailing = 0;        // consonants after the syllable's last vocalic phone, up to two
  bool vocalic_seen = false;    // in the current syllable, right of the phone
  // The decrement inside the condition lets the unsigned index run down to 0 without wrapping, and
  // an empty sequence skips the loop.
  for (uint64_t i = n; i-- > 0;) {
    kavro_german_phone& p = phones[i];
    // Going backwards, a change of word means that what was gathered so far belongs to the
    // following word, so it must be dropped before this phone's flags are written.
    if (i + 1 < n && phones[i + 1].word != p.word) {
      primary_ahead = tense_closed_ahead = false;
    }
    if (i + 1 == n || phones[i + 1].syllable != p.syllable) {
      trailing = 0;
      vocalic_seen = false;
    }
    // Both flags are stored before the phone itself is taken into account, so they describe
    // strictly later phones. A one-syllable word of three phones with stress 1 gets primary flags
    // 1, 1, 0.
    p.primary_stress_ahead = primary_ahead;
    p.tense_closed_stress_ahead = tense_closed_ahead;
    if (is_consonant_for_stress(p.code)) {
      if (!vocalic_seen && trailing < 2) ++trailing;
    } else {
      // Applies to the last vocalic phone of a syllable, since vocalic_seen is still false there.
      // With codes 16, 1, 23, 33 under stress 1, the two final consonants bring trailing to 2,
      // tense code 1 then sets the flag, and 16 is the phone that receives it.
      if (!vocalic_seen && tense(p.code) && p.stress == 1 && trailing >= 2) tense_closed_ahead = true;
      vocalic_seen = true;
    }
    if (p.stress == 1) primary_ahead = true;
  }
}

// ---- the span checks ---------------------------------------------------------

struct annotated_span {
  // `text` below points either into this buffer or into the caller's text, so it is valid only
  // while both this struct and the caller's text live.
  std::unique_ptr<char, free_deleter> owned;  // when the text had to be annotated
  const char* text = nullptr;
  uint64_t length = 0;
};

// The text itself when it is annotated (starts with a backquote, or after
// one leading space where `space_ok`), else its annotation. 0, or the
// checks' failure code with the rejection offset the annotation reports.
int32_t annotated_text(const char* text, uint64_t length, bool space_ok, annotated_span* out, uint64_t* rejection,
                       kavro_german_cancel cancel, void* context) {
  // Reading text[0] relies on annotate_span having refused an empty text. An annotated text is
  // borrowed and not copied.
  if (text[0] == '`' || (space_ok && length > 1 && text[0] == ' ' && text[1] == '`')) {
    // An embedded NUL is refused here only for callers that allow the leading space; the others
    // pass it on to the token reader.
    if (space_ok && std::memchr(text, 0, length) != nullptr) return -1;
    out->text = text;
    out->length = length;
    return 0;
  }
  // Translates the annotator's results into the codes of the checks: -2 and 1 stay as they are, -4
  // becomes -3, the code also used below for a failed malloc, and everything else becomes -1.
  auto failure = [](int32_t r) -> int32_t { return r == -2 ? -2 : r == 1 ? 1 : r == -4 ? -3 : -1; };
  std::size_t needed = 0;
  std::size_t offset = 0;
  // The first run has no buffer and only measures; the second fills a buffer of that size. Both
  // get the cancel callback, so either may stop early.
  int32_t r = kavro_german_text_annotate_checked(text, length, nullptr, 0, &needed, &offset, nullptr, cancel, context);
  if (r != 0) {
    *rejection = offset;
    return failure(r);
  }
  out->owned.reset(static_cast<char*>(std::malloc(needed + 1)));
  if (out->owned == nullptr) return -3;
  std::size_t written = 0;
  r = kavro_german_text_annotate_checked(text, length, out->owned.get(), needed + 1, &written, &offset, nullptr,
                                         cancel, context);
  if (r != 0) {
    *rejection = offset;
    return failure(r);
  }
  // The buffer was sized from the first run, so a different length in the second means the two
  // runs disagree and the result is not used.
  if (written != needed) return -1;
  out->text = out->owned.get();
  out->length = written;
  return 0;
}

// The span's annotated text, with the cancel callback asked before and
// after the annotation: 0, or the checks' failure code.
int32_t annotate_span(const char* text, uint64_t length, bool space_ok, annotated_span* out, uint64_t* rejection,
                      kavro_german_cancel cancel, void* context) {
  if (text == nullptr || length == 0) return -1;
  if (cancelled(cancel, context)) return 1;
  const int32_t r = annotated_text(text, length, space_ok, out, rejection, cancel, context);
  if (r != 0) return r;
  // A cancellation that arrives during the annotation wins over its success, so the caller does
  // not go on to parse.
  return cancelled(cancel, context) ? 1 : 0;
}

// What follows the first "]" of a one-word text: its punctuation kind, or
// -1 when it is anything else.
int32_t punctuation_after(const char* text, uint64_t length, uint64_t close) {
  // `close` must index the bracket inside the text, or this subtraction would wrap. For "`[x]."
  // the length is 5 and close is 3, which leaves rest 1 and the period at p[0].
  const uint64_t rest = length - close - 1;
  const char* p = text + close + 1;
  if (rest == 0) return KAVRO_PUNCT_NONE;
  if (rest == 3 && p[0] == '.' && p[1] == '.' && p[2] == '.') return KAVRO_PUNCT_ELLIPSIS;
  // Two characters, or three that are not all periods, match no mark; the punctuation must also be
  // the very end of the text.
  if (rest != 1) return -1;
  switch (p[0]) {
    case '.': return KAVRO_PUNCT_PERIOD;
    case '?': return KAVRO_PUNCT_QUESTION;
    case '!': return KAVRO_PUNCT_EXCLAMATION;
    case ':': return KAVRO_PUNCT_COLON;
    case ';': return KAVRO_PUNCT_SEMICOLON;
    case ',': return KAVRO_PUNCT_COMMA;
    default: return -1;
  }
}

bool opens_block(const char* text, uint64_t length) { return length >= 2 && text[0] == '`' && text[1] == '['; }

// Offset of the first "]", or -1 when there is none; callers test the sign before converting it to
// unsigned.
int64_t first_close(const char* text, uint64_t length) {
  const void* close = std::memchr(text, ']', length);
  return close == nullptr ? -1 : static_cast<const char*>(close) - text;
}

// These four classes drive the word shapes in prepare. Codes 23, 27 and 33 may both open and close
// a word, 20 may only open one, and 17 and 31 may only close one.
bool voiced_or_nasal_onset(uint32_t code) { return code == 14 || code == 16 || code == 18 || code == 25 || code == 26; }
bool free_onset(uint32_t code) { return code == 20 || code == 23 || code == 27 || code == 33; }
bool final_stop(uint32_t code) { return code == 23 || code == 27 || code == 33; }
bool coda(uint32_t code) { return code == 17 || final_stop(code) || code == 31; }

}  // namespace

bool repertoire_vowel(uint32_t code) { return code >= 1 && code <= 10; }
// Wider than repertoire_vowel: codes 11 to 13 and 41 to 50 count as vocalic for syllable
// structure, but prepare does not accept them as the vowel of a one-syllable word.
bool vocalic(uint32_t code) { return (code >= 1 && code <= 13) || (code >= 41 && code <= 50); }

// Returns 1 when the whole text splits into at least two sentences of one or two words, 0 when it
// does not, and -3 on cancellation. "Hallo Welt. Guten Tag!" gives the spans {0, 11} and {12, 10}.
// Spans are written while scanning, so after a result other than 1 the array may be partly filled
// although the count is 0.
int32_t scan_sentences(const char* text, uint64_t length, kavro_german_span* spans, uint64_t* count,
                       kavro_german_cancel cancel, void* context) {
  *count = 0;
  if (cancelled(cancel, context)) return -3;
  uint64_t polled = 0;  // bytes scanned at the last poll
  uint64_t sentences = 0;
  uint64_t i = 0;
  bool needs_capital = false;
  for (;;) {
    if (i - polled >= scan_poll_bytes) {
      if (cancelled(cancel, context)) return -3;
      polled = i;
    }
    const uint64_t start = i;
    bool upper = false;
    if (i >= length || letter_at(text, length, i, &upper) == 0) return 0;
    // A capital is demanded only after "?" or "!"; the first sentence and one following a period
    // may start with a small letter.
    if (needs_capital && !upper) return 0;
    i = word_end(text, length, i);
    // At most one second word is taken, and only after exactly one space. A third word leaves a
    // space where the mark is expected, which ends the scan with 0.
    if (i + 1 < length && text[i] == ' ' && letter_at(text, length, i + 1, &upper) != 0) {
      i = word_end(text, length, i + 1);
    }
    if (i >= length) return 0;
    char mark = text[i];
    // The ellipsis has to be tried before the single period; otherwise its first dot would be
    // taken as the mark and the second would fail the test for a space.
    if (length - i >= 3 && text[i] == '.' && text[i + 1] == '.' && text[i + 2] == '.') {
      mark = 'e';  // the ellipsis
      // strchr also finds the terminating NUL of its search string, so a zero byte in the text
      // needs the separate test for mark to be refused.
      i += 3;
    } else if (std::strchr("!,.:;?", mark) != nullptr && mark != 0) {
      i += 1;
    } else {
      return 0;
    }
    // The span includes its mark but not the space that separates it from the next sentence.
    if (spans != nullptr) spans[sentences] = {static_cast<int64_t>(start), static_cast<int64_t>(i - start)};
    ++sentences;
    if (i == length) break;
    // A comma or an ellipsis may end the text but not join two sentences, and a trailing space is
    // refused because no sentence follows it.
    if (text[i] != ' ' || mark == ',' || mark == 'e' || i + 1 == length) return 0;
    needs_capital = mark == '?' || mark == '!';
    ++i;
  }
  if (cancelled(cancel, context)) return -3;
  // A single sentence yields 0 like a text that does not fit; the voice check then treats the
  // whole text as one span.
  if (sentences < 2) return 0;
  *count = sentences;
  return 1;
}

// Reads the annotated text twice, first to count and then to fill, so a text with too many phones
// is refused before `phones` is touched. The counts are written only on success.
int32_t build_sequence(const char* text, uint64_t length, uint32_t reader_option, kavro_german_phone* phones,
                       uint64_t capacity, kavro_german_phone_counts* counts) {
  if (text == nullptr || counts == nullptr || (capacity != 0 && phones == nullptr)) return -1;
  kavro_german_annotation_state state;
  kavro_german_annotation_token token;
  kavro_german_phone_counts found{};
  // A zeroed state starts the reader at the beginning of the text, which is why it is cleared
  // again before the second pass.
  std::memset(&state, 0, sizeof state);
  for (;;) {
    const int r = kavro_german_annotation_next(text, length, &state, reader_option, &token);
    if (r == 0) break;
    if (r != 1) return -1;
    if (token.kind != kavro_annotation_spr) continue;
    if (token.spr.kind == kavro_spr_phone) ++found.phones;
    if (token.spr.kind == kavro_spr_block_start) ++found.words;
    if (token.spr.kind == kavro_spr_syllable) ++found.syllables;
  }
  if (found.phones > capacity) return -1;

  std::memset(&state, 0, sizeof state);
  annotation_state pending;  // of the annotations read since the last block
  annotation_state word;     // of the block being read
  uint64_t n = 0;
  int64_t word_index = 0;
  int64_t syllable = -1;
  int64_t word_syllable = -1;
  uint64_t syllable_first = 0;
  uint8_t stress = 0;
  uint8_t marked = 0;
  for (;;) {
    const int r = kavro_german_annotation_next(text, length, &state, reader_option, &token);
    if (r == 0) break;
    if (r != 1) return -1;
    if (token.kind == kavro_annotation_text || token.kind == kavro_annotation_nul) {
      // Blank text between an annotation and its block keeps the annotation alive; any other text,
      // or a NUL, discards it.
      if (token.kind == kavro_annotation_nul || !blank_only(text, token.start, token.length)) pending = {};
      continue;
    }
    if (token.kind == kavro_annotation_number || token.kind == kavro_annotation_pause) {
      apply_annotation(text, token, &pending);
      continue;
    }
    const kavro_spr_token& item = token.spr;
    switch (item.kind) {
      case kavro_spr_block_start:
        // The block takes over the pending annotations and clears them, so they do not reach the
        // block after it.
        word = pending;
        pending = {};
        stress = marked = 0;
        word_syllable = -1;
        break;
      case kavro_spr_syllable:
        // `syllable` runs on through the whole text while word_syllable restarts in each block.
        // Both begin at -1, so a phone with no syllable mark before it keeps a negative number,
        // which scan_syllables refuses.
        ++syllable;
        ++word_syllable;
        syllable_first = n;
        stress = marked = 0;
        break;
      case kavro_spr_stress:
        stress = static_cast<uint8_t>(item.stress);
        marked = 1;
        // A stress mark may come after some phones of its syllable, so those already stored are
        // updated here; later ones pick up the value from `stress` and `marked`.
        for (uint64_t i = syllable_first; i < n; ++i) {
          phones[i].stress = stress;
          phones[i].stress_marked = 1;
        }
        break;
      case kavro_spr_phone: {
        // The capacity was checked against the first pass, so this index relies on both passes
        // seeing the same phones.
        kavro_german_phone& p = phones[n];
        p = {};
        p.code = static_cast<uint32_t>(item.phone);
        p.position = static_cast<int64_t>(item.start);
        p.length = static_cast<int64_t>(item.length);
        p.word = word_index;
        p.syllable = syllable;
        p.word_syllable = word_syllable;
        p.stress = stress;
        p.stress_marked = marked;
        p.flag_00 = word.flag_00;
        p.emphasis = word.emphasis;
        p.flag_10 = word.flag_10;
        if (n != 0) {
          // Links are set in both directions when the later phone arrives. The first phone's
          // backward fields and the last phone's forward fields keep their zeros.
          kavro_german_phone& before = phones[n - 1];
          p.previous_code = before.code;
          p.same_word_as_previous = before.word == p.word;
          p.same_syllable_as_previous = before.syllable == p.syllable;
          before.next_code = p.code;
          before.same_word_as_next = p.same_word_as_previous;
          before.same_syllable_as_next = p.same_syllable_as_previous;
        }
        ++n;
        break;
      }
      case kavro_spr_block_end:
        ++word_index;
        break;
      default:
        break;
    }
  }
  // This must wait for the last token, because a late stress mark can still change phones that
  // were stored earlier.
  stress_pass(phones, n);
  *counts = found;
  return 0;
}

int32_t scan_syllables(const kavro_german_phone* phones, uint64_t phone_count, kavro_german_syllable* syllables,
                       uint64_t* count) {
  // Groups the phones by syllable number and checks the numbering on the way. With a null
  // `syllables` it validates and counts without writing, which lets the caller size its array
  // first.
  uint64_t k = 0;
  uint64_t i = 0;
  kavro_german_syllable previous{};
  while (i < phone_count) {
    const kavro_german_phone& head = phones[i];
    uint64_t end = i;
    while (end < phone_count && phones[end].syllable == head.syllable) ++end;
    // Syllables must be numbered 0, 1, 2 and so on. A syllable mark without phones leaves a hole
    // in the numbers and is refused here. The sign tests also make the unsigned casts below
    // meaningful.
    if (head.syllable != static_cast<int64_t>(k) || head.word < 0 || head.word_syllable < 0) return -1;
    if (k == 0) {
      if (head.word != 0 || head.word_syllable != 0) return -1;
    } else {
      // A syllable either continues its word with the next number or opens the following word at
      // 0; skipped words and skipped syllables are refused.
      const bool same_word = static_cast<uint64_t>(head.word) == previous.word &&
                             static_cast<uint64_t>(head.word_syllable) == previous.word_syllable + 1;
      const bool next_word = static_cast<uint64_t>(head.word) == previous.word + 1 && head.word_syllable == 0;
      if (!same_word && !next_word) return -1;
    }
    kavro_german_syllable s{};
    s.first = i;
    s.count = end - i;
    s.word = static_cast<uint64_t>(head.word);
    s.word_syllable = static_cast<uint64_t>(head.word_syllable);
    s.stress = head.stress;
    s.stress_marked = head.stress_marked;
    // `end` stands for "none found", as it is never the index of a phone in this syllable.
    uint64_t first_vocalic = end;
    uint64_t last_vocalic = end;
    bool gap = false;
    for (uint64_t j = i; j < end; ++j) {
      const kavro_german_phone& p = phones[j];
      if (p.code < 1 || p.code > 50 || p.stress > 2 || p.stress_marked > 1) return -1;
      if (p.word != head.word || p.word_syllable != head.word_syllable || p.stress != head.stress ||
          p.stress_marked != head.stress_marked) {
        return -1;
      }
      if (vocalic(p.code)) {
        if (first_vocalic == end) first_vocalic = j;
        // A consonant between two vocalic phones sets the gap. Codes 23, 1, 27, 2 give onset 1,
        // nucleus 3 and coda 0 with contiguous 0, so the nucleus then counts the consonant too.
        if (last_vocalic != end && last_vocalic + 1 != j) gap = true;
        last_vocalic = j;
      }
    }
    if (first_vocalic == end) {
      // Without a vocalic phone the whole syllable counts as onset, and nucleus and coda stay 0.
      s.onset = s.count;
      s.contiguous = 1;
    } else {
      s.onset = first_vocalic - i;
      s.nucleus = last_vocalic - first_vocalic + 1;
      s.coda = end - last_vocalic - 1;
      s.contiguous = !gap;
    }
    // A syllable's position is known only once the next one is read: 1 when the word goes on, 2
    // when it ends there, 3 for the last of the text. A two-syllable word followed by a
    // one-syllable word gives 1, 2, 3.
    if (k != 0 && syllables != nullptr) {
      syllables[k - 1].position = s.word == previous.word ? 1 : 2;
    }
    s.position = 3;
    if (syllables != nullptr) syllables[k] = s;
    previous = s;
    ++k;
    i = end;
  }
  *count = k;
  return 0;
}

// Accepts one stressed syllable made of an optional onset, a vowel and a final consonant. Returns
// 0 on success, 1 when cancelled, -2 when the text is outside this shape, -3 when memory runs out
// and -1 for other failures.
int32_t prepare(const char* text, uint64_t length, kavro_german_word_shape* out, kavro_german_cancel cancel,
                void* context) {
  if (out == nullptr) return -1;
  *out = {};
  annotated_span span;
  const int32_t r = annotate_span(text, length, false, &span, &out->rejection_offset, cancel, context);
  if (r != 0) return r;
  const char* annotated = span.text;
  const uint64_t annotated_length = span.length;

  if (annotated_length < 7 || !opens_block(annotated, annotated_length)) return -2;
  const int64_t close = first_close(annotated, annotated_length);
  if (close < 0) return -2;
  const int32_t punctuation = punctuation_after(annotated, annotated_length, static_cast<uint64_t>(close));
  if (punctuation < 0) return -2;
  // Three phones are the longest accepted shape; for more, build_sequence fails on the capacity
  // and the word is refused as -2.
  kavro_german_phone phones[3];
  kavro_german_phone_counts counts;
  const int32_t built = build_sequence(annotated, annotated_length, 0, phones, 3, &counts);
  if (built == -2) return -3;
  if (built != 0) return -2;
  if (cancelled(cancel, context)) return 1;

  // Must come before phones[0] is read, because the array is not initialised.
  if (counts.phones == 0) return -2;
  const uint32_t first = phones[0].code;
  const bool onset = voiced_or_nasal_onset(first) || free_onset(first);
  // A first phone outside both onset classes is taken to be the vowel. Thus 23, 1, 33 needs three
  // phones and 1, 17 needs two; the vowel test below confirms the guess.
  if (counts.phones != (onset ? 3u : 2u) || counts.words != 1 || counts.syllables != 1) return -2;
  const uint32_t last = phones[counts.phones - 1].code;
  if (!coda(last)) return -2;
  // Voiced and nasal onsets are accepted only with a period and a final stop: 16, 1, 33 with "."
  // passes, while 16, 1, 17 or the same word with "?" does not.
  if (voiced_or_nasal_onset(first) && (punctuation != KAVRO_PUNCT_PERIOD || !final_stop(last))) return -2;
  for (uint64_t i = 0; i < counts.phones; ++i) {
    const kavro_german_phone& p = phones[i];
    if (p.stress != 1 || p.stress_marked != 1 || p.word != 0 || p.word_syllable != 0) return -2;
  }
  if (!repertoire_vowel(phones[onset ? 1 : 0].code)) return -2;

  std::memcpy(out->phones, phones, sizeof(kavro_german_phone) * counts.phones);
  out->phone_count = counts.phones;
  out->onset = onset;
  out->annotated_length = annotated_length;
  out->punctuation = static_cast<uint32_t>(punctuation);
  return 0;
}

// The counterpart of prepare for one word of two syllables, with the same result codes. The word
// is built in a local and copied to `out` at the end, so a refusal leaves `out` zeroed apart from
// the rejection offset.
int32_t prepare_within_word(const char* text, uint64_t length, kavro_german_two_syllable_word* out,
                            kavro_german_cancel cancel, void* context) {
  if (out == nullptr) return -1;
  *out = {};
  annotated_span span;
  const int32_t r = annotate_span(text, length, true, &span, &out->rejection_offset, cancel, context);
  if (r != 0) return r;
  const char* annotated = span.text;
  const uint64_t annotated_length = span.length;

  const uint64_t skip = annotated[0] == ' ' ? 1 : 0;
  const char* block = annotated + skip;
  const uint64_t block_length = annotated_length - skip;
  if (block_length < 10 || !opens_block(block, block_length)) return -2;
  const int64_t close = first_close(block, block_length);
  // The first "]" must be the last character but one and be followed by the period, so there is no
  // room for a second block or another mark.
  if (close < 0 || static_cast<uint64_t>(close) + 2 != block_length || block[block_length - 1] != '.') return -2;

  kavro_german_two_syllable_word word{};
  kavro_german_phone_counts counts;
  const int32_t built = build_sequence(annotated, annotated_length, 0, word.phones, 6, &counts);
  if (built == -2) return -3;
  if (built != 0) return -2;
  if (counts.phones < 4 || counts.phones > 6 || counts.words != 1 || counts.syllables != 2) return -2;
  uint64_t syllables = 0;
  if (kavro_german_syllable_plan_build(word.phones, counts.phones, word.syllables, 2, &syllables) != 0 ||
      syllables != 2) {
    return -2;
  }
  kavro_german_within_word_landmarks within;
  kavro_german_reduced_landmarks reduced;
  // Six phones are tried against the within-word plan first and fall through to the reduced plan
  // if that refuses. Only the result codes matter here; the landmarks themselves are dropped.
  if (counts.phones == 6 &&
      kavro_german_within_word_landmarks_plan(word.phones, counts.phones, word.syllables, 2, &within) == 0) {
    word.mode = KAVRO_TWO_SYLLABLE_WITHIN_WORD;
  } else if (kavro_german_reduced_landmarks_plan(word.phones, counts.phones, word.syllables, 2, &reduced) == 0) {
    // The reduced plan accepts both forms, and the first syllable tells them apart: three phones
    // mean closed, two phones with a single onset phone after them mean open.
    if (word.syllables[0].count == 3) {
      word.mode = KAVRO_TWO_SYLLABLE_REDUCED_CLOSED;
    } else if (word.syllables[0].count == 2 && word.syllables[1].onset == 1) {
      word.mode = KAVRO_TWO_SYLLABLE_REDUCED_OPEN;
    } else {
      return -2;
    }
  } else {
    return -2;
  }
  word.phone_count = counts.phones;
  word.annotated_length = annotated_length;
  *out = word;
  return 0;
}

int32_t check_span(const char* text, uint64_t length, bool single, uint64_t* offset, kavro_german_cancel cancel,
                   void* context) {
  *offset = 0;
  // Tries the three shapes in turn, one syllable, two syllables, then a connected pair, and stops
  // at the first that fits.
  kavro_german_word_shape shape;
  const int32_t r = prepare(text, length, &shape, cancel, context);
  if (r == 0) return 0;
  kavro_german_two_syllable_word two;
  const int32_t w = prepare_within_word(text, length, &two, cancel, context);
  if (w == 0) return 0;
  // Cancellation and memory failure say nothing about the text, so they are passed on before the
  // pair check and not mistaken for a refusal.
  if (w == 1 || w == -3) return w;
  if (r == 1 || r == -3) return r;
  kavro_german_pair pair;
  uint64_t pair_offset = 0;
  const int32_t c = connected_pairs::prepare_connected(text, length, &pair, &pair_offset, cancel, context);
  if (c == 0) return 0;
  // For a single text the pair check's offset is used whenever it is nonzero. For one sentence of
  // several it is used only when that check failed with something other than -2; otherwise the
  // one-syllable check's offset stands.
  const bool from_pair = single ? pair_offset != 0 : c != -2;
  *offset = from_pair ? pair_offset : shape.rejection_offset;
  // When the pair check merely finds the text outside its shape, the result of the first check is
  // reported instead.
  return c == -2 ? r : c;
}

}  // namespace german_voice::repertoire

using namespace german_voice::repertoire;

int32_t kavro_german_syllable_plan_build(const kavro_german_phone* phones, uint64_t phone_count,
                                         kavro_german_syllable* syllables, uint64_t capacity, uint64_t* count) {
  // A null `phones` is accepted for an empty sequence only.
  if (phone_count != 0 && phones == nullptr) return -1;
  uint64_t needed = 0;
  if (scan_syllables(phones, phone_count, nullptr, &needed) != 0) return -1;
  // A null or short array reports the needed size with -2 and writes no syllables, so a caller can
  // ask for the size first. `count` may be null on this path but not on success.
  if (syllables == nullptr || capacity < needed) {
    if (count != nullptr) *count = needed;
    return -2;
  }
  if (count == nullptr) return -1;
  scan_syllables(phones, phone_count, syllables, &needed);
  *count = needed;
  return 0;
}

int32_t kavro_german_sentence_spans_checked(const char* text, uint64_t length, kavro_german_span* spans,
                                            uint64_t capacity, uint64_t* count, kavro_german_cancel cancel,
                                            void* context) {
  if (text == nullptr || length == 0 || count == nullptr || (capacity != 0 && spans == nullptr)) return -1;
  uint64_t n = 0;
  const int32_t r = scan_sentences(text, length, nullptr, &n, cancel, context);
  // For 0 and for failures the caller's count is left as it was.
  if (r != 1) return r;
  *count = n;
  if (spans == nullptr || capacity < n) return -2;
  // The second scan fills a scratch array, so a cancellation partway through leaves the caller's
  // spans unchanged.
  std::unique_ptr<kavro_german_span, free_deleter> found(
      static_cast<kavro_german_span*>(std::calloc(n, sizeof(kavro_german_span))));
  if (found == nullptr) return -4;
  uint64_t again = 0;
  const int32_t second = scan_sentences(text, length, found.get(), &again, cancel, context);
  if (second != 1) return second;
  if (again != n) return -1;
  std::memcpy(spans, found.get(), sizeof(kavro_german_span) * n);
  return 1;
}

int32_t kavro_german_voice_sentence_spans_checked(const char* text, uint64_t length, kavro_german_span* spans,
                                                  uint64_t capacity, uint64_t* count, uint64_t* offset,
                                                  kavro_german_cancel cancel, void* context) {
  if (offset != nullptr) *offset = 0;
  if (text == nullptr || length == 0 || count == nullptr || (capacity != 0 && spans == nullptr)) return -1;
  if (cancelled(cancel, context)) return -3;
  // Turns check_span's codes into this function's: -2 becomes 0 together with the offset, 1
  // becomes -3, -3 becomes -4, and the rest become -1. The offset is set for a refusal only.
  auto rejected = [&](int32_t failure, uint64_t at) -> int32_t {
    if (failure == -2) {
      if (offset != nullptr) *offset = at;
      return 0;
    }
    return failure == 1 ? -3 : failure == -3 ? -4 : -1;
  };
  uint64_t n = 0;
  const int32_t several = scan_sentences(text, length, nullptr, &n, cancel, context);
  if (several == -3) return -3;
  if (several == 1) {
    std::unique_ptr<kavro_german_span, free_deleter> found(
        static_cast<kavro_german_span*>(std::calloc(n, sizeof(kavro_german_span))));
    if (found == nullptr) return -4;
    uint64_t filled = 0;
    const int32_t r = kavro_german_sentence_spans_checked(text, length, found.get(), n, &filled, cancel, context);
    if (r != 1) return r;
    if (filled != n) return -1;
    for (uint64_t i = 0; i < n; ++i) {
      const kavro_german_span& span = found.get()[i];
      uint64_t at = 0;
      const int32_t checked = check_span(text + span.offset, static_cast<uint64_t>(span.length), false, &at, cancel,
                                         context);
      // The check counts from the start of its sentence, so the sentence's own offset is added: a
      // refusal at 3 in a sentence starting at 12 is reported as 15.
      if (checked != 0) return rejected(checked, static_cast<uint64_t>(span.offset) + at);
    }
    if (cancelled(cancel, context)) return -3;
    *count = n;
    // The size is reported only after every sentence has passed, so a call that just asks for the
    // count still runs the full check and can return 0.
    if (spans == nullptr || capacity < n) return -2;
    std::memcpy(spans, found.get(), sizeof(kavro_german_span) * n);
    return 1;
  }
  // Reached when the scanner did not find several sentences, which includes annotated text, since
  // a backquote is no letter. The whole text is then checked as one span.
  uint64_t at = 0;
  const int32_t checked = check_span(text, length, true, &at, cancel, context);
  if (checked != 0) return rejected(checked, at);
  *count = 1;
  if (spans == nullptr || capacity < 1) return -2;
  if (cancelled(cancel, context)) return -3;
  spans[0] = {0, static_cast<int64_t>(length)};
  return 1;
}
