// Punctuation: a punctuation mark is read by name, or it sets the kind of
// phrase or sentence end it makes (pending_phrase_break), after which the
// marks and delimiters behind it are skipped and the phrase's end is made
// explicit. Kinds from 11 up end the sentence: a period 13, a question 14
// (15 for a run), an exclamation 16 (17 for a run), a semicolon 12; a
// comma 1; a question or exclamation inside the sentence 3 or 4.
#include "Engine/Languages/eses61/text/punctuation.h"

#include <algorithm>
#include <vector>

#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/eses61/numbers/plural.h"

namespace eses61::text {
namespace {

constexpr int16_t kPunctuationToken = 10;
constexpr int kMaxRun = 4096;

#define PUNCTUATION_USES(X)                                \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Value, punct, "inp.character_type=punct")              \
  X(Text, period, "punct.period")                          \
  X(Text, period2, "punct.period2")                        \
  X(Text, question, "punct.question")                      \
  X(Text, exclamation, "punct.exclamation")                \
  X(Text, semicolon, "punct.semicolon")                    \
  X(Text, comma, "punct.comma")                            \
  X(Short, token_type, "prev_token_type")                  \
  X(Short, pending, "pending_phrase_break")                \
  X(Short, comma_hold, "comma_hold")                       \
  X(Short, dialect, "cur_dialect")                         \
  X(Short, mexican, "mexican_dialect")                     \
  X(Ptr, input_end, "input_end")                           \
  X(Streams, phrase_only, "phrase_stream")                 \
  X(Rule, by_name, "read_punct_by_name")                   \
  X(Rule, end_of_sentence, "end_of_sentence")              \
  X(Rule, skip_punct, "skip_punct_and_delimiters")         \
  X(Rule, final_structure, "build_phrase_final_structure")
RVM_USES(PunctuationUses, PUNCTUATION_USES);

bool punctuation(rvm::Rule& r, const PunctuationUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const uint32_t first = r.next_token(start.get(), u.inp);
  if (first == 0 || !r.token_is(first, u.punct)) return false;
  end.set(r, rvm::tok_right(first));
  u.token_type.set(r, kPunctuationToken);
  if (r.call(u.by_name, start, end)) return true;

  // Moves end over a run of the mark that follows it; true when the run
  // was not empty.
  auto run_of = [&](const rvm::use::Text& mark) {
    bool any = false;
    for (int n = 0; n < kMaxRun; ++n) {
      const uint32_t t = r.next_token(end.get(), u.inp);
      if (t == 0 || !r.token_named(t, mark)) break;
      end.set(r, rvm::tok_right(t));
      any = true;
    }
    return any;
  };
  // Mexican Spanish takes a run of question and exclamation marks as one
  // where Castilian takes a run of the one mark.
  const bool mexican = u.dialect.get(r) == u.mexican.get(r);
  auto run_of_marks = [&](const rvm::use::Text& mark) {
    if (!mexican) return run_of(mark);
    bool any = false;
    while (run_of(u.question) || run_of(u.exclamation)) any = true;
    return any;
  };
  auto next_is = [&](const rvm::use::Text& mark) {
    const uint32_t t = r.next_token(end.get(), u.inp);
    return t != 0 && r.token_named(t, mark);
  };
  int16_t kind = u.pending.get(r);
  if (r.token_named(first, u.period) || r.token_named(first, u.period2)) {
    // A period directly followed by a comma is a comma: it closes an
    // abbreviation ("EE.UU., dijo"), and the sentence goes on. Asked
    // before the marks behind it are skipped, which takes the comma too.
    kind = next_is(u.comma) ? 1 : 13;
  } else if (r.token_named(first, u.question)) {
    kind = run_of_marks(u.question) ? 15 : 14;
    // A question the sentence goes on after: a comma behind it
    // ("¿Vienes?, preguntó"), or a mark the sentence-end test does not
    // take for an end ("¿vienes? dijo Ana"). The test answers whether the
    // sentence ends; taking its yes for "goes on" kept every question
    // before a capital inside its sentence.
    if (next_is(u.comma)) {
      run_of(u.comma);
      kind = 3;
    } else if (!r.call(u.end_of_sentence, start)) {
      kind = 3;
    }
  } else if (r.token_named(first, u.exclamation)) {
    kind = run_of(u.exclamation) ? 17 : 16;
    if (next_is(u.question) && run_of_marks(u.question)) kind = 15;
    if (!r.call(u.end_of_sentence, start)) kind = kind == 15 ? 3 : 4;
  } else if (r.token_named(first, u.semicolon)) {
    kind = 12;
  } else if (r.token_named(first, u.comma)) {
    kind = 1;
  }
  u.pending.set(r, kind);
  r.call(u.skip_punct, end);
  r.call(u.final_structure, end);
  // A comma whose break is not settled here is left to the phrase
  // stream's projection at the last word before it. Castilian waits on a
  // comma at the end of the text read so far, whose break is known when
  // more text comes; Mexican Spanish breaks at once there and leaves a
  // comma inside the text to the phrase builder's comma rules.
  const bool at_input_end = end.get() == u.input_end.get(r);
  const bool left_to_phrasing = u.dialect.get(r) == u.mexican.get(r) ? !at_input_end : at_input_end;
  if (u.pending.get(r) == 1 && left_to_phrasing && u.comma_hold.get(r) == 0) {
    u.pending.set(r, int16_t{0});
    // The word stream's last mark at or before the comma: after a closing
    // quotation mark ("voy»,") the comma does not start on that stream.
    const rvm::PtrVar at = r.ptr_local(r.context(start.get(), u.word, rvm::Dir::left));
    if (at.get() != 0) {
      const uint32_t project[4] = {r.instance_ref(), static_cast<uint32_t>(u.phrase_only.count),
                                   pvv::ref(const_cast<uint8_t*>(u.phrase_only.data())), at.offset()};
      lang_common::call_link(r, "proj_def_mult", project, 4);
    }
  }
  return true;
}

#define INVERTED_USES(X)                                   \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Stream, phrase, "inton_phr")                           \
  X(Text, question, "punct.inverted_question")             \
  X(Text, exclamation, "punct.inverted_exclamation")       \
  X(Ptr, input_end, "input_end")                           \
  X(Rule, single_chars, "single_chars")                    \
  X(Rule, final_structure, "build_phrase_final_structure")
RVM_USES(InvertedUses, INVERTED_USES);

// The opening marks say nothing; they end the phrase before them, unless
// one already ends at the word before. At the end of the text read so far
// nothing follows them yet that they could open: they are read by name.
bool span_inverted_punct(rvm::Rule& r, const InvertedUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  uint32_t x = start.get();
  for (int n = 0; n < kMaxRun; ++n) {
    const uint32_t t = r.next_token(x, u.inp);
    if (t == 0 || !(r.token_named(t, u.question) || r.token_named(t, u.exclamation))) break;
    x = rvm::tok_right(t);
  }
  if (x == start.get()) return false;
  end.set(r, x);
  if (end.get() == u.input_end.get(r)) {
    r.call(u.single_chars, start, end);
    return true;
  }
  if (!lang_common::phrase_defined_before(r, u, start)) r.call(u.final_structure, end);
  return true;
}

// The characters either side of a span: the one before its start and the
// one after its end (0 where there is none).
struct Around {
  uint32_t before, next;
};
Around around(const rvm::Rule& r, int32_t inp, uint32_t start, uint32_t end) {
  return {r.token_before(start, inp), r.next_token(end, inp)};
}

#define BY_NAME_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Value, punct, "inp.character_type=punct")   \
  X(Value, digit, "inp.character_type=digit")   \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, upper, "inp.letcase=upper")          \
  X(Value, lower, "inp.letcase=lower")          \
  X(Text, period, "punct.period")               \
  X(Text, semicolon, "punct.semicolon")         \
  X(Text, comma, "punct.comma")                 \
  X(Ptr, text_start, "text_start_mark")         \
  X(Ptr, input_end, "input_end")                \
  X(Short, dialect, "cur_dialect")              \
  X(Short, mexican, "mexican_dialect")          \
  X(Rule, end_of_word, "end_of_word")           \
  X(Rule, in_quotes, "in_quotes")               \
  X(Rule, in_brackets, "in_brackets")           \
  X(Rule, single_chars, "single_chars")
RVM_USES(ByNameUses, BY_NAME_USES);

// Mexican Spanish: a run of marks glued to what follows it is read by name
// after a letter, after a number or at the text's start, unless it is one
// comma or one semicolon (a missing blank: "hola,mundo"); after anything
// else only a period before a small letter or two capitals is (".net").
// A run that ends its word is read by name only inside quotes (one mark)
// or brackets.
bool mexican_by_name(rvm::Rule& r, const ByNameUses& u, rvm::PtrVar start, rvm::PtrVar after) {
  const auto [before, next] = around(r, u.inp, start.get(), after.get());
  const uint32_t first = r.next_token(start.get(), u.inp);
  const bool single = rvm::tok_right(first) == after.get();
  if (r.call(u.end_of_word, after))
    return (single && r.call(u.in_quotes, start, after)) || r.call(u.in_brackets, start, after);
  // Digits back to a word boundary (or the text's start).
  uint32_t x = start.get();
  int digits = 0;
  for (uint32_t t = r.token_before(x, u.inp); t != 0 && r.token_is(t, u.digit) && digits < kMaxRun;
       t = r.token_before(x, u.inp)) {
    x = rvm::tok_left(t);
    ++digits;
  }
  const bool number_before = digits > 0 && (r.on_stream(x, u.word) || r.token_before(x, u.inp) == 0);
  if (before == 0 || r.token_is(before, u.letter) || number_before)
    return !(single && (r.token_named(first, u.comma) || r.token_named(first, u.semicolon)));
  if (!single || !r.token_named(first, u.period) || next == 0) return false;
  if (r.token_is(next, u.lower)) return true;
  const uint32_t second = r.next_token(rvm::tok_right(next), u.inp);
  return r.token_is(next, u.upper) && second != 0 && r.token_is(second, u.upper);
}

// Punctuation is read by its name inside a word (a.b), alone as the whole
// text, after a capital that a letter follows, before digits, and inside
// quotes or brackets; otherwise it phrases. Mexican Spanish reads it by
// its own tests.
bool read_punct_by_name(rvm::Rule& r, const ByNameUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  // Greek words (phonetic blocks) next to the mark count as words.
  const elgr61::PunctuationScope greek(r.instance(), start.get());
  uint32_t x = start.get();
  for (int n = 0; n < kMaxRun; ++n) {
    const uint32_t t = r.next_token(x, u.inp);
    if (t == 0 || !r.token_is(t, u.punct)) break;
    x = rvm::tok_right(t);
  }
  if (x == start.get()) return false;
  const rvm::PtrVar after = r.ptr_local(x);
  if (u.dialect.get(r) == u.mexican.get(r)) {
    if (!mexican_by_name(r, u, start, after)) return false;
    r.call(u.single_chars, start, after);
    end.set(r, after.get());
    return true;
  }
  const auto [before, next] = around(r, u.inp, start.get(), x);
  const bool alone = r.only_marks_between(u.text_start.get(r), start.get(), u.inp) && x == u.input_end.get(r);
  const bool after_capital = before != 0 && r.token_is(before, u.upper) && next != 0 && r.token_is(next, u.letter);
  const bool by_name = !r.call(u.end_of_word, after) || alone || after_capital ||
                       (next != 0 && r.token_is(next, u.digit)) || r.call(u.in_quotes, start, after) ||
                       r.call(u.in_brackets, start, after);
  if (!by_name) return false;
  r.call(u.single_chars, start, after);
  end.set(r, after.get());
  return true;
}

// The dash between start and end stands between two days or two months,
// the first as its short form was read and its period before the dash
// (lunes-vie, lunes.-vie., febrero.-mar.); spaced: with one blank on
// each side (lun – vie).
template <class U>
bool day_or_month_range(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end,
                        bool spaced = false) {
  uint32_t x = r.token_before(start.get(), u.inp);
  if (spaced) x = x == 0 || !r.token_named(x, u.space) ? 0 : r.token_before(rvm::tok_left(x), u.inp);
  if (x != 0 && r.token_named(x, u.period)) x = r.token_before(rvm::tok_left(x), u.inp);
  if (x == 0 || !r.token_is(x, u.letter)) return false;
  const rvm::PtrVar a = r.ptr_local(), b = r.ptr_local(rvm::tok_right(x));
  for (int n = 0; n < kMaxRun && x != 0 && r.token_is(x, u.letter); ++n) {
    a.set(r, rvm::tok_left(x));
    x = r.token_before(rvm::tok_left(x), u.inp);
  }
  const uint32_t blank = r.next_token(end.get(), u.inp);
  if (spaced && (blank == 0 || !r.token_named(blank, u.space))) return false;
  const uint32_t after = spaced ? rvm::tok_right(blank) : end.get();
  const rvm::PtrVar c = r.ptr_local(after), d = r.ptr_local(after);
  if (::lang_common::text::over_run(r, u, d, u.letter) == 0) return false;
  return (r.in_set(u.range_days, u.inp, a, b) && r.in_set(u.range_days, u.inp, c, d)) ||
         (r.in_set(u.range_months, u.inp, a, b) && r.in_set(u.range_months, u.inp, c, d));
}

// The time-zone codes as their letters are read (UTC, GMT): a hyphen
// after one before a number is the offset's minus (UTC-6).
#define ZONE_CODE_USES(X) X(Texts, zone_codes, "punct.zone_utc punct.zone_gmt")

#define HYPHEN_USES(X)                          \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, digit, "inp.character_type=digit")   \
  X(Value, upper, "inp.letcase=upper")          \
  X(Text, hyphen, "punct.hyphen")               \
  X(Text, dash, "punct.dash")                   \
  X(Text, en_dash, "punct.en_dash")             \
  X(Text, space, "punct.space")                 \
  BLANK_TO_FILL_USES(X) X(Value, underscore, "inp.name=_")            \
  X(Text, menu_step, "punct.menu_step")         \
  X(Short, dialect, "cur_dialect")              \
  X(Short, mexican, "mexican_dialect")          \
  X(Rule, end_of_word, "end_of_word")           \
  X(Rule, shortdash, "shortdash")               \
  X(Rule, longdash, "longdash")                 \
  X(Text, period, "punct.period")               \
  X(Text, range_word, "punct.range_word")       \
  X(Set, range_days, "punct.range_days")        \
  X(Set, range_months, "punct.range_months")    \
  X(Short, kind, "token_kind")                  \
  X(Short, named_kind, "tk_single_char")        \
  SIGN_NAME_USES(X) ZONE_CODE_USES(X) EQUATION_STOP_USES(X)
RVM_USES(HyphenUses, HYPHEN_USES);

// A single dash between blanks between two days or two months is the
// range's a (lun – vie: lunes a viernes), where the pause said nothing
// between them. Built into words as a character's name is.
bool spaced_range(rvm::Rule& r, const HyphenUses& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  if (!day_or_month_range(r, u, start, end, true) || !r.insert(u.range_word, start, end)) return false;
  u.kind.set(r, u.named_kind.get(r));
  return true;
}

// The dash at the mark at is the minus of the number it starts when a
// digit follows it and no letter or digit stands before it (-5 grados),
// or only the name of a sign read alone (&-5: y menos cinco) or a
// time-zone code (UTC-6: menos seis).
template <class U>
bool starts_number(rvm::Rule& r, const U& u, uint32_t at, uint32_t before, uint32_t next) {
  bool zone = false;
  for (const rvm::use::Text& code : u.zone_codes)
    zone = zone || lang_common::text::numbers::spells_before(r, u.inp, at, code);
  const bool joined = before != 0 && (r.token_is(before, u.letter) || r.token_is(before, u.digit)) &&
                      !lang_common::text::sign_name_ends_at(r, u, at) && !zone;
  return !joined && next != 0 && r.token_is(next, u.digit);
}

// A single hyphen between blanks before a number, with an equals sign after
// it before the stretch ends, is an equation's minus (5 - 3 = 2, x² - 5x
// + 6 = 0): a spaced dash elsewhere is a pause, which left the minus
// unsaid. start and end bound the hyphen.
template <class U>
bool equation_minus(rvm::Rule& r, const U& u, uint32_t start, uint32_t end) {
  const uint32_t before = r.token_before(start, u.inp), after = r.next_token(end, u.inp);
  if (before == 0 || after == 0 || !r.token_named(before, u.space) || !r.token_named(after, u.space)) return false;
  const uint32_t first = r.next_token(rvm::tok_right(after), u.inp);
  return first != 0 && r.token_is(first, u.digit) &&
         lang_common::text::equation_follows(r, u, r.ptr_local(rvm::tok_left(first)));
}

// The fewest letters of the words either side of a menu path's sign: a
// single letter is a comparison's (x > y).
constexpr int kMinStepLetters = 2;

// The character after t in the direction given.
uint32_t step_from(const rvm::Rule& r, const HyphenUses& u, uint32_t t, rvm::Dir dir) {
  return dir == rvm::leftwards ? r.token_before(rvm::tok_left(t), u.inp) : r.next_token(rvm::tok_right(t), u.inp);
}

// The run of letters, or of blanks, from the character at on in the
// direction given: its count (at most limit) and its last character.
struct Run {
  int count;
  uint32_t last;
};
Run run_from(const rvm::Rule& r, const HyphenUses& u, uint32_t at, rvm::Dir dir, int limit, bool blanks) {
  Run run{0, 0};
  for (uint32_t t = at; run.count < limit && t != 0; t = step_from(r, u, t, dir)) {
    if (blanks ? !r.token_named(t, u.space) : !r.token_is(t, u.letter)) break;
    ++run.count;
    run.last = t;
  }
  return run;
}

// A run of underscores a form leaves to be filled in (Firma: ______) and
// the sign between two steps of a menu's path, a word on each side with
// blanks on each (Ajustes > General > Pantalla, however many), or against
// two capitalised words (Ajustes>General), are a pause; named, the run
// said guion bajo once for each underscore and the path mayor que between
// its steps. The sign before a number or between single letters (5 > 3,
// x > y), or glued to a word in small letters, is a comparison's and keeps
// its name. Sets end past the run or the sign.
bool separator_pause(rvm::Rule& r, const HyphenUses& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  if (const rvm::PtrVar blank = r.ptr_local(start.get()); lang_common::text::over_blank_to_fill(r, u, blank)) {
    end.set(r, blank.get());
    return true;
  }
  const uint32_t sign = r.next_token(start.get(), u.inp);
  if (sign == 0 || !r.token_named(sign, u.menu_step)) return false;
  const auto [before, next] = around(r, u.inp, start.get(), rvm::tok_right(sign));
  if (before == 0 || next == 0) return false;
  const Run blanks_before = run_from(r, u, before, rvm::leftwards, kMaxRun, true);
  const Run blanks_after = run_from(r, u, next, rvm::rightwards, kMaxRun, true);
  const uint32_t word_before = blanks_before.count == 0 ? before : step_from(r, u, blanks_before.last, rvm::leftwards);
  const uint32_t word_after = blanks_after.count == 0 ? next : step_from(r, u, blanks_after.last, rvm::rightwards);
  const Run letters_before = run_from(r, u, word_before, rvm::leftwards, kMaxRun, false);
  if (letters_before.count < kMinStepLetters ||
      run_from(r, u, word_after, rvm::rightwards, kMinStepLetters, false).count < kMinStepLetters)
    return false;
  const bool apart = blanks_before.count > 0 && blanks_after.count > 0;
  const bool glued = blanks_before.count == 0 && blanks_after.count == 0 && r.token_is(word_after, u.upper) &&
                     r.token_is(letters_before.last, u.upper);
  if (!apart && !glued) return false;
  end.set(r, rvm::tok_right(sign));
  return true;
}

// Mexican Spanish: a run of dashes (the hyphen, the en dash, the dash) is
// a pause when it holds the dash or more than one, when a blank stands
// before it and a letter after it (a dash that opens an aside), or when it
// ends a word after a letter; a single dash otherwise is the short dash's.
// A dash between blanks stays a pause, as in Castilian: the short dash has
// no reading for it and would leave it to be named.
bool mexican_hyphen(rvm::Rule& r, const HyphenUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  uint32_t x = start.get();
  int run = 0;
  bool long_dash = false;
  for (; run < kMaxRun; ++run) {
    const uint32_t t = r.next_token(x, u.inp);
    if (t == 0 || !(r.token_named(t, u.hyphen) || r.token_named(t, u.en_dash) || r.token_named(t, u.dash))) break;
    long_dash = long_dash || r.token_named(t, u.dash);
    x = rvm::tok_right(t);
  }
  if (run == 0) return false;
  end.set(r, x);
  if (run == 1 && !long_dash && spaced_range(r, u, start, end)) return true;
  const auto [before, next] = around(r, u.inp, start.get(), x);
  const bool blank_before = before != 0 && r.token_named(before, u.space);
  const bool pause = long_dash || run > 1 ||
                     (blank_before && next != 0 && (r.token_is(next, u.letter) || r.token_named(next, u.space))) ||
                     (before != 0 && r.token_is(before, u.letter) && r.call(u.end_of_word, end));
  return r.call(pause ? u.longdash : u.shortdash, start, end);
}

// A dash joins word material (a hyphen after a letter that ends a word, or
// a single hyphen before a letter), or is the minus of the number it
// starts: the short dash's rules decide; any other dash (a run of them, a
// spaced dash, one ending the text) is a pause.
bool hyphen(rvm::Rule& r, const HyphenUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (separator_pause(r, u, start, end)) return r.call(u.longdash, start, end);
  if (const uint32_t t = r.next_token(start.get(), u.inp);
      t != 0 && r.token_named(t, u.hyphen) && equation_minus(r, u, start.get(), rvm::tok_right(t))) {
    end.set(r, rvm::tok_right(t));
    return r.call(u.shortdash, start, end);
  }
  if (u.dialect.get(r) == u.mexican.get(r)) return mexican_hyphen(r, u, start, end);
  // Greek words (phonetic blocks) next to the mark count as words.
  const elgr61::PunctuationScope greek(r.instance(), start.get());
  uint32_t x = start.get();
  int run = 0;
  bool first_is_hyphen = false;
  for (; run < kMaxRun; ++run) {
    const uint32_t t = r.next_token(x, u.inp);
    if (t == 0 || !(r.token_named(t, u.hyphen) || r.token_named(t, u.dash))) break;
    if (run == 0) first_is_hyphen = r.token_named(t, u.hyphen);
    x = rvm::tok_right(t);
  }
  if (run == 0) return false;
  end.set(r, x);
  if (run == 1 && first_is_hyphen && spaced_range(r, u, start, end)) return true;
  const auto [before, next] = around(r, u.inp, start.get(), x);
  const bool letter_before = before != 0 && r.token_is(before, u.letter);
  const bool trailing = letter_before && r.call(u.end_of_word, end);
  const bool inside = run == 1 && first_is_hyphen && next != 0 && r.token_is(next, u.letter);
  const bool minus = run == 1 && first_is_hyphen && starts_number(r, u, start.get(), before, next);
  return r.call((trailing || inside || minus) && run == 1 ? u.shortdash : u.longdash, start, end);
}

#define LONGDASH_USES_OF(X, token_type_name)               \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Stream, phrase, "inton_phr")                           \
  X(Value, punct, "inp.character_type=punct")              \
  X(Short, token_type, token_type_name)                    \
  X(Rule, skip_delimiters, "skip_delimiters")              \
  X(Rule, final_structure, "build_phrase_final_structure")
#define LONGDASH_USES(X) LONGDASH_USES_OF(X, "prev_token_type")
RVM_USES(LongdashUses, LONGDASH_USES);
// The Portuguese program names the token's type token_type (its
// prev_token_type is the token before's).
#define PORTUGUESE_LONGDASH_USES(X) LONGDASH_USES_OF(X, "token_type")
RVM_USES(PortugueseLongdashUses, PORTUGUESE_LONGDASH_USES);

constexpr int16_t kDashToken = 13;

// A dash as a pause: the phrase ends at it.
template <class U>
bool longdash(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  u.token_type.set(r, kDashToken);
  r.call(u.skip_delimiters, end);
  const uint32_t next = r.next_token(end.get(), u.inp);
  if ((next == 0 || !r.token_is(next, u.punct)) && !lang_common::phrase_defined_before(r, u, start))
    r.call(u.final_structure, end);
  return true;
}

// The quotes, brackets and dashes that open what follows a dash.
constexpr char kOpeningSigns[] =
    "sentence_end.open_angle sentence_end.open_curly sentence_end.double_quote sentence_end.single_quote "
    "sentence_end.open_paren sentence_end.open_bracket punct.dash punct.hyphen";
#define SHORTDASH_USES(X)                                 \
  X(Stream, inp, "inp")                                   \
  X(Value, digit, "inp.character_type=digit")             \
  X(Value, letter, "inp.character_type=letter")           \
  X(Value, punct, "inp.character_type=punct")             \
  X(Text, space, "punct.space")                           \
  X(Text, period, "punct.period")                         \
  X(Text, question, "punct.question")                     \
  X(Text, exclamation, "punct.exclamation")               \
  X(Text, comma, "punct.comma")                           \
  X(Text, open_question, "punct.inverted_question")       \
  X(Text, open_exclamation, "punct.inverted_exclamation") \
  X(Texts, openers, kOpeningSigns)                        \
  X(Text, phrase_end, "phrase_end_mark")                  \
  X(Short, token_type, "prev_token_type")                 \
  X(Short, pending, "pending_phrase_break")               \
  X(Short, num_type, "num_type")                          \
  X(Ptr, input_end, "input_end")                          \
  X(Rule, in_quotes, "in_quotes")                         \
  X(Rule, single_chars, "single_chars")                   \
  X(Text, range_word, "punct.range_word")                 \
  X(Set, range_days, "punct.range_days")                  \
  X(Set, range_months, "punct.range_months")              \
  X(Short, kind, "token_kind")                            \
  X(Short, named_kind, "tk_single_char")                  \
  SIGN_NAME_USES(X) ZONE_CODE_USES(X) EQUATION_STOP_USES(X)
RVM_USES(ShortdashUses, SHORTDASH_USES);

constexpr int16_t kDashNumber = 6;

// A hyphen in quotes, between digits or as the minus before a number is
// read by its name (a short-dash construct's: menos); one that ends
// the text read so far is a comma's pause, and so is one that opens an
// aside or a line of dialogue (a blank or the text's start before it, a
// letter after it) or closes one (a letter before it, a blank after it):
// the dialogue dash reaches the program as a hyphen (-Ya voy -dijo Ana).
// One that closes an aside where punctuation follows, after blanks or
// none (-dijo Ana-. or -dijo Ana - ,), is passed over unsaid: the mark
// after it makes the break, and a sentence it ends stays ended.
// A dialogue dash glued after the mark that ends a line (¡No sé!-gritó,
// ¿Vienes?-preguntó, Bien,-dijo) or right before the inverted mark that
// opens one, after a blank, a word or nothing, and blanks or none after it
// (Ven -¡ahora!, Ven-¡ahora!, -¡Hola!, - ¿Vienes?), is passed over unsaid
// as well, in quotes too: the marks make
// the breaks; so is one that closes an aside after its mark with a blank
// after it (-¿sí?- ayer). Only the Mexican program brings a dash before an inverted
// mark here; the Castilian one takes it as a pause before it gets here.
// A hyphen inside a word joins its parts, which are read as words: it is
// passed over unsaid, so that the handler of the signs left over does not
// name it (hispano-árabe).
bool shortdash(rvm::Rule& r, const ShortdashUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const auto [before, next] = around(r, u.inp, start.get(), end.get());
  // The first mark after the dash and the blanks behind it.
  uint32_t mark = next;
  for (int n = 0; n < kMaxRun && mark != 0 && r.token_named(mark, u.space); ++n)
    mark = r.next_token(rvm::tok_right(mark), u.inp);
  const bool before_opening_mark =
      mark != 0 && (r.token_named(mark, u.open_question) || r.token_named(mark, u.open_exclamation));
  if (before_opening_mark) return true;
  const bool digits = before != 0 && next != 0 && r.token_is(before, u.digit) && r.token_is(next, u.digit);
  if (digits || starts_number(r, u, start.get(), before, next) || equation_minus(r, u, start.get(), end.get()) ||
      r.call(u.in_quotes, start, end)) {
    u.num_type.set(r, kDashNumber);
    r.call(u.single_chars, start, end);
    return true;
  }
  // A range of days or months says its a (lun-vie, lun.-vie.: lunes a
  // viernes; feb.-mar.: febrero a marzo), where nothing was said.
  // Built into words as a character's name is.
  if (day_or_month_range(r, u, start, end)) {
    if (!r.insert(u.range_word, start, end)) return false;
    u.kind.set(r, u.named_kind.get(r));
    return true;
  }
  if (before != 0 && (r.token_is(before, u.letter) || r.token_named(before, u.space)) && mark != 0 &&
      r.token_is(mark, u.punct))
    return true;
  // The phrase's end the mark before the dash made stands between them.
  uint32_t mark_before = before;
  if (r.token_named(mark_before, u.phrase_end)) mark_before = r.token_before(rvm::tok_left(mark_before), u.inp);
  // What follows the dash counts past its blanks: a dash that closes an
  // aside after its mark (-¿sí?- ayer, -dijo.- Ayer, -¿sí?-, ayer) or opens a line with
  // a blank after it (- Ya voy, - «¡Ay!») is the dialogue dash as much as a glued
  // one is (named, it was read "guion" between the words).
  const bool letter_after = mark != 0 && r.token_is(mark, u.letter);
  const bool after_closing_mark = mark_before != 0 && (letter_after || (mark != 0 && r.token_is(mark, u.punct))) &&
                                  (r.token_named(mark_before, u.period) || r.token_named(mark_before, u.question) ||
                                   r.token_named(mark_before, u.exclamation) || r.token_named(mark_before, u.comma));
  if (after_closing_mark) return true;
  bool opening_sign_after = false;
  for (const rvm::use::Text& o : u.openers)
    opening_sign_after = opening_sign_after || (mark != 0 && r.token_named(mark, o));
  const bool opens = (before == 0 || r.token_named(before, u.space)) && (letter_after || opening_sign_after);
  const bool closes = before != 0 && r.token_is(before, u.letter) && next != 0 && r.token_named(next, u.space);
  if (end.get() == u.input_end.get(r) || opens || closes) {
    u.token_type.set(r, kDashToken);
    u.pending.set(r, int16_t{1});
    return true;
  }
  return before != 0 && next != 0 && r.token_is(before, u.letter) && r.token_is(next, u.letter);
}

#define PARENTHESIS_USES(X)                                \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Stream, phrase, "inton_phr")                           \
  X(Value, letter, "inp.character_type=letter")            \
  X(Text, open, "punct.open_paren")                        \
  X(Text, close, "punct.close_paren")                      \
  X(Texts, final_marks, "punct.period punct.question punct.exclamation") \
  X(Short, pending, "pending_phrase_break")                \
  X(Short, paren_break, "paren_break")                     \
  X(Rule, in_quotes, "in_quotes")                          \
  X(Rule, beg_of_word, "beg_of_word")                      \
  X(Rule, end_of_word, "end_of_word")                      \
  X(Rule, single_chars, "single_chars")                    \
  X(Rule, skip_delimiters, "skip_delimiters")              \
  X(Rule, end_of_sentence, "end_of_sentence")              \
  X(Rule, final_structure, "build_phrase_final_structure")
RVM_USES(ParenthesisUses, PARENTHESIS_USES);

// A parenthesis in quotes, or glued inside a word (no word begins before
// it and none ends after it: H(2)O), is read by its name; otherwise it is a
// pause of its own kind.
bool parenthesis(rvm::Rule& r, const ParenthesisUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const uint32_t t = r.next_token(start.get(), u.inp);
  if (t == 0 || !(r.token_named(t, u.open) || r.token_named(t, u.close))) return false;
  end.set(r, rvm::tok_right(t));
  const bool glued = !r.call(u.beg_of_word, start) && !r.call(u.end_of_word, end);
  if (glued || r.call(u.in_quotes, start, end)) {
    r.call(u.single_chars, start, end);
    return true;
  }
  r.call(u.skip_delimiters, end);
  if (r.token_named(t, u.close)) r.call(u.end_of_sentence, end);
  // A closing parenthesis right before the sentence's own mark (Llegó
  // (María). Luego vino.) leaves the phrase to that mark: ended here, the
  // phrase the mark closed held no word, and the sentence ran on.
  if (r.token_named(t, u.close)) {
    const uint32_t next = r.next_token(end.get(), u.inp);
    for (const rvm::use::Text& m : u.final_marks)
      if (next != 0 && rvm::tok_left(next) == end.get() && r.token_named(next, m)) return true;
  }
  u.pending.set(r, u.paren_break.get(r));
  if (!lang_common::phrase_defined_before(r, u, start)) r.call(u.final_structure, end);
  return true;
}

constexpr char kEndings[] =
    "punct.ending_as punct.ending_os punct.ending_es punct.ending_a punct.ending_o punct.ending_s";

#define FINAL_PARENTHETICAL_USES(X)          \
  X(Stream, inp, "inp")                      \
  X(Value, letter, "inp.character_type=letter") \
  X(Text, open, "punct.open_paren")          \
  X(Text, close, "punct.close_paren")        \
  X(Text, slash, "punct.slash")              \
  X(Texts, endings, kEndings)                \
  X(Text, ending_a, "punct.ending_a")        \
  X(Text, ending_as, "punct.ending_as")      \
  X(Text, ending_o, "punct.ending_o")        \
  X(Text, ending_os, "punct.ending_os")      \
  X(Text, capital_o, "punct.capital_o")      \
  X(Text, alternative, "punct.alternative")  \
  X(Text, alternative_u, "punct.alternative_u") \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(FinalParentheticalUses, FINAL_PARENTHETICAL_USES);

// More letters than a word offered in two forms holds.
constexpr int kMaxFormLetters = 64;

// The word in -o or -os that ends at end, offered with its feminine in
// parentheses (cajero(a), amigos(as)): the parentheses and the ending give
// way to o and the feminine form, read after the word (cajero o cajera).
// Joined to the word, the ending made one (cajeroa). False when the word
// does not end so.
bool feminine_alternative(rvm::Rule& r, const FinalParentheticalUses& u, const rvm::PtrVar& end,
                          const rvm::use::Text& ending, const rvm::PtrVar& open, const rvm::PtrVar& after) {
  auto same = [](const rvm::use::Text& a, const rvm::use::Text& b) {
    return a.count == b.count && std::equal(a.data(), a.data() + a.count, b.data());
  };
  const rvm::use::Text* masculine = same(ending, u.ending_a)    ? &u.ending_o
                                    : same(ending, u.ending_as) ? &u.ending_os
                                                                : nullptr;
  if (masculine == nullptr || numbers::ends_with(r, u.inp, 0, end.get(), *masculine) == 0) return false;
  std::vector<uint8_t> names;
  uint32_t at = end.get();
  for (uint32_t t; names.size() < kMaxFormLetters && (t = r.token_before(at, u.inp)) != 0 && r.token_is(t, u.letter);
       at = rvm::tok_left(t))
    names.insert(names.begin(), static_cast<uint8_t>(r.token_name(t, u.inp)));
  if (names.size() <= static_cast<std::size_t>(masculine->count)) return false;
  // The o of the ending becomes the a (cajero: cajera, amigos: amigas).
  names[names.size() - static_cast<std::size_t>(masculine->count)] = static_cast<uint8_t>(ending.data()[0]);
  const bool before_o = names.front() == static_cast<uint8_t>(u.ending_o.data()[0]) ||
                        names.front() == static_cast<uint8_t>(u.capital_o.data()[0]);
  if (!r.insert(u.inp, static_cast<int>(names.size()), names.data(), open, after)) return false;
  r.insert_before(before_o ? u.alternative_u : u.alternative, open);
  return true;
}

// A parenthesised ending glued to a word (niño(s)) loses its parentheses
// and is read as part of the word; a feminine one after -o offers the
// other form (cajero(a): cajero o cajera), as it does after a slash
// (camarero/a, alumnos/as), which would otherwise be read by its name.
bool process_final_parenthetical(rvm::Rule& r, const FinalParentheticalUses& u, rvm::PtrVar end) {
  const uint32_t open = r.next_token(end.get(), u.inp);
  if (open == 0) return false;
  const rvm::PtrVar at = r.ptr_local(), after = r.ptr_local(), from = r.ptr_local(), to = r.ptr_local();
  if (r.token_named(open, u.slash)) {
    for (const rvm::use::Text* ending : {&u.ending_as, &u.ending_a}) {
      at.set(r, rvm::tok_right(open));
      if (!(r.scan(at, u.inp, rvm::rightwards) && r.text(*ending) && r.keep_scan(at)) || !r.call(u.end_of_word, at))
        continue;
      to.set(r, rvm::tok_left(open));
      after.set(r, at.get());
      if (feminine_alternative(r, u, end, *ending, to, after)) return true;
    }
    return false;
  }
  if (!r.token_named(open, u.open)) return false;
  for (const rvm::use::Text& ending : u.endings) {
    at.set(r, rvm::tok_right(open));
    if (!(r.scan(at, u.inp, rvm::rightwards) && r.text(ending) && r.keep_scan(at))) continue;
    const uint32_t close = r.next_token(at.get(), u.inp);
    if (close == 0 || !r.token_named(close, u.close)) continue;
    after.set(r, rvm::tok_right(close));
    if (!r.call(u.end_of_word, after)) continue;
    to.set(r, rvm::tok_left(open));
    if (feminine_alternative(r, u, end, ending, to, after)) return true;
    from.set(r, rvm::tok_left(close));
    r.erase(u.inp, from, after);
    to.set(r, rvm::tok_right(open));
    after.set(r, end.get());
    r.erase(u.inp, after, to);
    end.set(r, from.get());
    return true;
  }
  return false;
}

#define BRACKET_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, digit, "inp.character_type=digit")   \
  X(Text, open, "punct.open_bracket")           \
  X(Text, close, "punct.close_bracket")         \
  X(Short, token_type, "prev_token_type")       \
  X(Short, letters_kind, "letters_kind")        \
  X(Stream, char_count, "char_count")           \
  X(Text, separator, "token_separator")         \
  X(Text, introducer, "anno.introducer")        \
  X(Rule, single_chars, "single_chars")
RVM_USES(BracketUses, BRACKET_USES);

constexpr int16_t kNumberToken = 3;

// A bracketed part glued to a word (palabra[s]) loses its brackets; a
// bracket a letter or a digit touches is read by its name; any other is
// passed over.
bool bracket(rvm::Rule& r, const BracketUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  // Greek words (phonetic blocks) next to the mark count as words.
  const elgr61::PunctuationScope greek(r.instance(), start.get());
  const uint32_t t = r.next_token(start.get(), u.inp);
  if (t == 0 || !(r.token_named(t, u.open) || r.token_named(t, u.close))) return false;
  end.set(r, rvm::tok_right(t));
  auto [before, next] = around(r, u.inp, start.get(), end.get());
  // The blank the letter reading puts where a word runs on into a bracket
  // (palabra[s]) splits the token, not the text: the letter before it
  // still touches the bracket. A blank of the text starts a token of its
  // own on the character counts.
  if (before != 0 && r.token_named(before, u.separator) && !r.on_stream(rvm::tok_left(before), u.char_count))
    before = r.token_before(rvm::tok_left(before), u.inp);
  auto is = [&](uint32_t x, const rvm::use::Value& v) { return x != 0 && r.token_is(x, v); };
  // An annotation the reader has read ([`vv80]) stays in the input; its
  // letters and digits are no text and touch no bracket: what stands
  // before the annotation does. Its digits once had the closing bracket
  // named and the opening one passed over.
  {
    uint32_t x = before;
    for (int n = 0; n < kMaxRun && (is(x, u.letter) || is(x, u.digit)); ++n) x = r.token_before(rvm::tok_left(x), u.inp);
    if (x != before && x != 0 && r.token_named(x, u.introducer)) before = r.token_before(rvm::tok_left(x), u.inp);
  }
  if (r.token_named(t, u.open) && is(before, u.letter)) {
    // letters [ letters ] letters, or letters [ letters ] at the word's end
    uint32_t x = rvm::tok_right(t), inside = 0;
    for (uint32_t n = r.next_token(x, u.inp); n != 0 && r.token_is(n, u.letter) && inside < kMaxRun;
         n = r.next_token(x, u.inp), ++inside)
      x = rvm::tok_right(n);
    const uint32_t close = r.next_token(x, u.inp);
    if (inside > 0 && close != 0 && r.token_named(close, u.close)) {
      // The word before is already built: the letters inside are read as a
      // word of their own, so that none of them is lost.
      const rvm::PtrVar a = r.ptr_local(rvm::tok_left(close)), b = r.ptr_local(rvm::tok_right(close));
      r.erase(u.inp, a, b);
      const rvm::PtrVar c = r.ptr_local(start.get()), d = r.ptr_local(rvm::tok_right(t));
      r.erase(u.inp, c, d);
      end.set(r, a.get());
      u.token_type.set(r, u.letters_kind.get(r));
      return true;
    }
  }
  const bool touched = is(before, u.letter) || is(before, u.digit) || is(next, u.letter) || is(next, u.digit);
  if ((u.token_type.get(r) == kNumberToken && is(next, u.digit)) || touched) r.call(u.single_chars, start, end);
  return true;
}

#define QUOTE_MARK_USES(X)                        \
  X(Stream, inp, "inp")                           \
  X(Text, double_quote, "in_quotes.double")       \
  X(Text, space, "punct.space")                   \
  X(Text, inch, "punct.inch")                     \
  X(Short, last_token_type, "last_token_type")    \
  X(Short, number_token, "tt_number")             \
  X(Rule, plural, "add_span_plural")              \
  X(Short, kind, "token_kind")                    \
  X(Short, named_kind, "tk_single_char")          \
  X(Rule, insert_space, "insert_space")           \
  X(Rule, unspoken, "unspoken_quote_mark")
RVM_USES(QuoteMarkUses, QUOTE_MARK_USES);
// The Spanish programs read a part of an inch too.
#define SPANISH_QUOTE_MARK_USES(X)                \
  QUOTE_MARK_USES(X)                              \
  X(Text, inch_part, "punct.inch_part")           \
  X(Stream, word, "word")                         \
  X(Set, inch_parts, "punct.inch_parts")          \
  X(Set, mixed_and, "punct.inch_mixed_and")      \
  X(Set, number_words, "abbr.number_last")        \
  X(Set, gap_after_name, "punct.gap_after_name")  \
  X(Set, gap_of, "abbr.of")                       \
  X(Set, gap_words, "punct.gap_words")            \
  X(Value, upper, "inp.letcase=upper")            \
  X(Text, second, "punct.second")
RVM_USES(SpanishQuoteMarkUses, SPANISH_QUOTE_MARK_USES);

// The number before the mark is a race's gap in seconds: after a rider's
// name and a (2.º Gil a 3"), a name's capital after another word, or after
// a gap's word and its de (ventaja de 12"); a screen's or a pipe's number
// has neither.
template <class U>
bool race_gap_before(rvm::Rule& r, const U& u, uint32_t at) {
  if constexpr (requires { u.gap_after_name; }) {
    constexpr int kReach = 8;
    int numbers = 0;
    const rvm::use::Set* link = nullptr;
    bool gap = false;
    ::lang_common::text::word_earlier_where(r, u, at, kReach, [&](const rvm::PtrVar& a, const rvm::PtrVar& b) {
      if (link == nullptr) {
        if (r.in_set(u.number_words, u.inp, a, b) || (numbers > 0 && r.in_set(u.mixed_and, u.inp, a, b))) {
          ++numbers;
          return false;
        }
        if (numbers == 0) return true;
        if (r.in_set(u.gap_words, u.inp, a, b)) return gap = true;
        if (r.in_set(u.gap_after_name, u.inp, a, b)) link = &u.gap_after_name;
        else if (r.in_set(u.gap_of, u.inp, a, b)) link = &u.gap_of;
        return link == nullptr;
      }
      const uint32_t first = r.next_token(a.get(), u.inp);
      gap = r.in_set(u.gap_words, u.inp, a, b) ||
            (link == &u.gap_after_name && first != 0 && r.token_is(first, u.upper) &&
             r.token_before(a.get(), u.word) != 0);
      return true;
    });
    return gap;
  } else {
    return false;
  }
}

// The words before the mark are a part of an inch's (3/4": tres cuartos,
// 1/8": un octavo), not a whole number's part (1 3/4": uno y tres cuartos).
template <class U>
bool inch_part_before(rvm::Rule& r, const U& u, uint32_t at) {
  if constexpr (requires { u.inch_parts; }) {
    namespace tx = ::lang_common::text;
    return tx::word_before_in(r, u, at, u.inch_parts) && !tx::word_earlier_in(r, u, at, u.mixed_and, 3);
  } else {
    return false;
  }
}

// The double quote at the mark stands against the number read just before
// it (the inch, no quotation's mark), or against the words a fraction's
// sign was read as (the half's sign of a key's half inch, whose inch went
// unsaid: its token is no number's); part: they are.
template <class U>
bool inch_mark(rvm::Rule& r, const U& u, uint32_t at, bool part) {
  return lang_common::text::inch_quote_at(r, u.inp, u.double_quote, u.space,
                                          part || u.last_token_type.get(r) == u.number_token.get(r), at);
}

// A double quote against a number is the inch, counted as a unit is (una
// pantalla de 6,1": seis coma uno pulgadas); any other quotation mark is
// never spoken.
template <class U>
bool quote_mark(rvm::Rule& r, const U& u, rvm::PtrVar tok, rvm::PtrVar next) {
  const bool part = inch_part_before(r, u, tok.get());
  if (!inch_mark(r, u, tok.get(), part)) return r.call(u.unspoken, tok, next);
  const rvm::PtrVar end = r.ptr_local(rvm::tok_right(r.next_token(tok.get(), u.inp)));
  // A part of an inch counts it through de, in the singular (3/4": tres
  // cuartos de pulgada, 1/8": un octavo de pulgada), where tres cuartos
  // pulgadas was said; the part of a whole number of inches (1 3/4") is
  // left as the count reads it.
  // A race's gap counts seconds (Gil a 3": tres segundos), where inches
  // were said.
  const rvm::use::Text* unit = &u.inch;
  if constexpr (requires { u.inch_part; }) {
    if (!part && race_gap_before(r, u, tok.get())) unit = &u.second;
    if (part) {
      if (!r.insert(u.inch_part, tok, end)) return false;
      r.call(u.insert_space, tok);
      u.kind.set(r, u.named_kind.get(r));
      next.set(r, end.get());
      return true;
    }
  }
  if (!r.insert(*unit, tok, end)) return false;
  r.call(u.plural, tok, end);
  r.call(u.insert_space, tok);
  // Built into words as a character's name is.
  u.kind.set(r, u.named_kind.get(r));
  next.set(r, end.get());
  return true;
}

}  // namespace

RVM_SHARED(punctuation);
RVM_SHARED(span_inverted_punct);
RVM_SHARED(read_punct_by_name);
RVM_SHARED_LOCALS(hyphen, 12);
RVM_SHARED_AS(longdash, longdash<LongdashUses>);
RVM_SHARED(shortdash);
RVM_SHARED(parenthesis);
RVM_SHARED_AS(quote_mark, quote_mark<QuoteMarkUses>);
RVM_SHARED_LOCALS(bracket, 4);
RVM_SHARED_LOCALS(process_final_parenthetical, 6);

namespace portuguese_form {
RVM_SHARED_AS(longdash, longdash<PortugueseLongdashUses>);
}  // namespace portuguese_form

namespace spanish_form {
RVM_SHARED_AS(quote_mark, quote_mark<SpanishQuoteMarkUses>);
}  // namespace spanish_form

}  // namespace eses61::text
