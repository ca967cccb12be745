// Where words end, which word comes next or came before, the enclitic at a
// word's edge, and whether a period ends the sentence. The finders change
// nothing; only the trailing-period rule deletes a period that belongs to
// the word before it.
#include <set>
#include <vector>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::text {
namespace {

// Each walk over a run of characters stops here at the latest.
constexpr int kMaxFinderRun = 1000;

// ---------------------------------------------------------------------------
// Word ends.

#define END_OF_WORD_USES(X)                           \
  X(Stream, inp, "inp")                               \
  X(Value, punct, "inp.character_type=punct")         \
  X(Value, delimiter, "inp.character_type=eow_dlmtr") \
  X(Ptr, input_end, "input_end")                      \
  X(Short, language, "language")                      \
  X(Short, english, "english")                        \
  X(Text, mark, "word.trailing_mark")                 \
  X(Text, s, "word.s")                                \
  X(Text, S, "word.S")
RVM_USES(EndOfWordUses, END_OF_WORD_USES);
// French ends a word before its closing quotation mark too (the
// guillemet, which the character list holds as no punctuation).
#define FRENCH_END_OF_WORD_USES(X) \
  END_OF_WORD_USES(X)              \
  X(Text, closing_quote, "word.closing_quote")
RVM_USES(FrenchEndOfWordUses, FRENCH_END_OF_WORD_USES);
// German quotes in guillemets both ways (»so« and the Swiss «so»), so a
// word ends before either; without them the full stop of »Gut.« did not
// end its word and was read out by name.
#define GERMAN_END_OF_WORD_USES(X) \
  FRENCH_END_OF_WORD_USES(X)       \
  X(Text, other_closing_quote, "word.other_closing_quote")
RVM_USES(GermanEndOfWordUses, GERMAN_END_OF_WORD_USES);

// Whether a word ends at pos (step 1 included); positions already found
// to end no word are not tried again, so a long run of trailing marks
// costs each of its positions once.
template <class U>
bool word_ends_at(rvm::Rule& r, const U& u, uint32_t pos, std::set<uint32_t>& failed, const rvm::PtrVar& at,
                  const rvm::PtrVar& past) {
  if (pos == 0 || failed.count(pos) != 0) return false;
  at.set(r, pos);
  if (u.language.get(r) == u.english.get(r)) {
    auto ending = [&](const rvm::use::Text& second) {
      return r.scan(at, u.inp, rvm::rightwards) && r.text(u.mark) && r.text(second) && r.keep_scan(past);
    };
    if (ending(u.s) || ending(u.S)) at.set(r, past.get());
  }
  auto next_is = [&](const rvm::use::Value& v) {
    return r.scan(at, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(v);
  };
  if (next_is(u.punct) || next_is(u.delimiter)) return true;
  if (r.scan(at, u.inp, rvm::rightwards) && r.at(u.input_end)) return true;
  // Marks that may trail a word: a word end after all of them, then after
  // one fewer, down to one.
  std::vector<uint32_t> after;
  while (static_cast<int>(after.size()) < kMaxFinderRun && r.scan(at, u.inp, rvm::rightwards) && r.text(u.mark) &&
         r.keep_scan(at))
    after.push_back(at.get());
  for (auto k = after.size(); k > 0; --k)
    if (word_ends_at(r, u, after[k - 1], failed, at, past)) return true;
  if constexpr (requires { u.closing_quote; }) {
    at.set(r, pos);
    if (r.scan(at, u.inp, rvm::rightwards) && r.text(u.closing_quote)) return true;
  }
  if constexpr (requires { u.other_closing_quote; }) {
    at.set(r, pos);
    if (r.scan(at, u.inp, rvm::rightwards) && r.text(u.other_closing_quote)) return true;
  }
  failed.insert(pos);
  return false;
}

template <class U>
bool end_of_word(rvm::Rule& r, const U& u, rvm::PtrVar p) {
  // The caller's p is never moved: the rule works on positions of its own.
  const rvm::PtrVar at = r.ptr_local(), past = r.ptr_local();
  std::set<uint32_t> failed;
  return word_ends_at(r, u, p.get(), failed, at, past);
}

#define NEXT_TOKEN_USES(X)    \
  X(Stream, inp, "inp")       \
  X(Text, blank, "blank")     \
  X(Ptr, input_end, "input_end") \
  X(Text, separator, "abbr.next_separator")
RVM_USES(NextTokenUses, NEXT_TOKEN_USES);

// The token after a position: past a run of separators, up to the next
// blank or the end of the input.
bool find_next_token(rvm::Rule& r, const NextTokenUses& u, rvm::PtrVar from, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar at = r.ptr_local();
  at.set(r, from.get());
  if (at.get() == 0) return false;
  pass_all(r, u.separator, at);
  const rvm::PtrVar s = r.ptr_local();
  s.set(r, at.get());
  int n = 0;
  while (n < kMaxFinderRun && !(r.scan(at, u.inp, rvm::rightwards) && (r.text(u.blank) || r.at(u.input_end))) &&
         r.scan(at, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(at))
    ++n;
  if (n == 0) return false;
  start.set(r, s.get());
  end.set(r, at.get());
  return true;
}

#define NEXT_WORD_USES(X)                       \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, apostrophe, "inp.name='")            \
  X(Text, separator, "word.separator")          \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(NextWordUses, NEXT_WORD_USES);

bool find_next_word(rvm::Rule& r, const NextWordUses& u, rvm::PtrVar from, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar at = r.ptr_local(), last = r.ptr_local();
  at.set(r, from.get());
  // Every separator that follows is passed; fewer are never tried.
  int separators = 0;
  while (separators < kMaxFinderRun && r.scan(at, u.inp, rvm::rightwards) && r.text(u.separator) && r.keep_scan(at))
    ++separators;
  if (separators == 0) return false;
  if (!(r.scan(at, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.letter) && !r.is(u.apostrophe)))
    return false;
  // The longest run of letters, without the apostrophes at its end.
  for (int steps = 0; steps < kMaxFinderRun && r.token_next(u.inp) && r.is(u.letter); ++steps) {
    const bool apostrophe = r.is(u.apostrophe);
    if (!r.over_token()) break;
    if (!apostrophe) r.keep_scan(last);
  }
  if (!r.call(u.end_of_word, last)) return false;
  start.set(r, at.get());
  end.set(r, last.get());
  return true;
}

#define PREVIOUS_WORD_USES(X)    \
  X(Stream, word, "word")        \
  X(Stream, phrase, "inton_phr")
RVM_USES(PreviousWordUses, PREVIOUS_WORD_USES);

// The edges of the word token before at: its right edge is the point of
// the word stream at or left of at, moved left over adjacent points.
bool previous_word_edges(rvm::Rule& r, const PreviousWordUses& u, const rvm::PtrVar& at, const rvm::PtrVar& start,
                         const rvm::PtrVar& end) {
  if (at.get() == 0) return false;
  r.load_left(at);
  if (!r.left_to_context_if_any(u.word, rvm::leftwards)) return false;
  r.left_over_marks(u.word, rvm::leftwards);
  r.keep_left(end);
  if (!(r.scan(end, u.word, rvm::leftwards) && r.token_next(u.word) && r.over_token())) return false;
  return r.keep_scan(start);
}

bool find_previous_word(rvm::Rule& r, const PreviousWordUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::PtrVar at) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  if (!previous_word_edges(r, u, at, s, e)) return false;
  // A phrase boundary separates the previous word from what follows it.
  if (r.on_stream(e.get(), u.phrase)) return false;
  start.set(r, s.get());
  end.set(r, e.get());
  return true;
}

bool find_prev_word_optional_comma(rvm::Rule& r, const PreviousWordUses& u, rvm::PtrVar start, rvm::PtrVar end,
                                   rvm::PtrVar at) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  if (!previous_word_edges(r, u, at, s, e)) return false;
  // Only a boundary with a phrase already built before it counts; the one
  // a comma projects before the phrases exist does not.
  if (r.on_stream(e.get(), u.phrase) && r.scan(e, u.phrase, rvm::leftwards, rvm::unfenced)) {
    bool token = false;
    for (int steps = 0; steps < kMaxFinderRun; ++steps) {
      if (r.token_next(u.phrase)) {
        token = true;
        break;
      }
      if (!r.over_mark()) break;
    }
    if (token) return false;
  }
  start.set(r, s.get());
  end.set(r, e.get());
  return true;
}

// ---------------------------------------------------------------------------
// The enclitic: its mark and then one of its two letters.

// A program without an English enclitic rule names only the language
// test: in any other language the rule succeeds at once.
#define LANGUAGE_ENCLITIC_USES(X) X(Short, language, "language") X(Short, english, "english")
RVM_USES(LanguageEncliticUses, LANGUAGE_ENCLITIC_USES);
#define ENCLITIC_USES(X)                       \
  LANGUAGE_ENCLITIC_USES(X)                    \
  X(Rule, right, "find_eng_enclitic_to_right") \
  X(Rule, left, "find_eng_enclitic_to_left")
RVM_USES(EncliticUses, ENCLITIC_USES);

bool find_enclitic_to_right(rvm::Rule& r, const EncliticUses& u, rvm::PtrVar from, rvm::PtrVar end) {
  if (u.language.get(r) != u.english.get(r)) return true;
  return r.call(u.right, from, end);
}

template <class U>
bool find_enclitic_to_left(rvm::Rule& r, const U& u, rvm::PtrVar limit, rvm::PtrVar pos, rvm::PtrVar start,
                           rvm::PtrVar end) {
  if (u.language.get(r) != u.english.get(r)) return true;
  if constexpr (requires { u.left; }) return r.call(u.left, limit, pos, start, end);
  return true;
}

// ---------------------------------------------------------------------------
// Splitting a token where a word does not end.

#define SEPARATE_USES(X)                \
  X(Text, separator, "token_separator") \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(SeparateUses, SEPARATE_USES);

bool separate_tokens(rvm::Rule& r, const SeparateUses& u, rvm::PtrVar p) {
  if (p.get() == 0 || r.call(u.end_of_word, p)) return false;
  r.insert_before(u.separator, p);
  return true;
}

// ---------------------------------------------------------------------------
// Sentence-ending periods.

// The character classes of the patterns: K1 the question and exclamation
// marks; K2 the closing quotes and bracket, the double quote first (one
// pattern takes only K2's first member); K3 what may open the next
// sentence; K4 the closing double quote and parenthesis; K5 the closing
// quotes and bracket after a final mark.
constexpr char kMarks[] = "sentence.mark.question sentence.mark.exclamation";
constexpr char kClosing[] =
    "sentence.closing.quote sentence.closing.right_quote sentence.closing.apostrophe sentence.closing.close_bracket";
constexpr char kOpening[] =
    "sentence.opening.apostrophe sentence.opening.left_quote sentence.opening.open_paren sentence.opening.right_quote";
constexpr char kClosingBefore[] = "sentence.closing_before.quote sentence.closing_before.close_paren";
constexpr char kClosingAfter[] =
    "sentence.closing_after.apostrophe sentence.closing_after.right_quote sentence.closing_after.close_bracket";

#define END_OF_SENTENCE_USES(X)                  \
  X(Stream, inp, "inp")                          \
  X(Value, lower, "inp.letcase=lower")           \
  X(Value, upper, "inp.letcase=upper")           \
  X(Value, letter, "inp.character_type=letter")  \
  X(Ptr, input_end, "input_end")                 \
  X(Short, language, "language")                 \
  X(Short, english, "english")                   \
  X(Short, german, "german")                     \
  X(Short, kind, "token_kind")                   \
  X(Short, spelled, "spelled_kind")              \
  X(Short, abbr_kind, "abbr_kind")               \
  X(Short, title, "title_abbr")                  \
  X(Texts, K1, kMarks)                           \
  X(Texts, K2, kClosing)                         \
  X(Texts, K3, kOpening)                         \
  X(Texts, K4, kClosingBefore)                   \
  X(Texts, K5, kClosingAfter)                    \
  X(Text, separator, "word.separator")           \
  X(Text, period, "period")                      \
  X(Text, colon, "sentence.colon")               \
  X(Text, semicolon, "sentence.semicolon")       \
  X(Text, blanks, "sentence.blanks")             \
  X(Text, after_blanks, "sentence.after_blanks") \
  X(Text, period_blank, "sentence.period_blank") \
  X(Set, openers, "sentence_openers")            \
  X(Rule, end_of_word, "end_of_word")            \
  X(Text, block_open, "spr.open")                \
  X(Text, block_close, "spr.close")              \
  X(Text, introducer, "anno.introducer")
RVM_USES(EndOfSentenceUses, END_OF_SENTENCE_USES);

// A class of one-character literals, its members numbered from 1.
struct CharClass {
  const rvm::use::Texts& t;
  int n;
};

// The patterns work on a position of their own; each step takes one
// character or literal after it and moves it on.
class Patterns {
 public:
  Patterns(rvm::Rule& r, const EndOfSentenceUses& u, const rvm::PtrVar& at) : r_(r), u_(u), at_(at) {}

  bool take(const rvm::use::Text& t) {
    const rvm::PtrVar& at = at_;
    return r_.scan(at, u_.inp, rvm::rightwards) && r_.text(t) && r_.keep_scan(at);
  }
  bool take(const CharClass& c) {
    for (int i = 0; i < c.n; ++i)
      if (take(c.t[i])) return true;
    return false;
  }
  // As many of the class as follow (none is fine); how many.
  int take_all(const CharClass& c) {
    int n = 0;
    while (n < kMaxFinderRun && take(c)) ++n;
    return n;
  }
  bool next_is(const rvm::use::Value& v) {
    return r_.scan(at_, u_.inp, rvm::rightwards) && r_.token_next(u_.inp) && r_.is(v);
  }
  bool at_end() { return r_.scan(at_, u_.inp, rvm::rightwards) && r_.at(u_.input_end); }
  uint32_t here() const { return at_.get(); }
  void back_to(uint32_t p) { at_.set(r_, p); }

 private:
  rvm::Rule& r_;
  const EndOfSentenceUses& u_;
  const rvm::PtrVar& at_;
};

bool end_of_sentence(rvm::Rule& r, const EndOfSentenceUses& u, rvm::PtrVar p) {
  const int16_t language = u.language.get(r);
  if (language != u.english.get(r) && language != u.german.get(r)) return true;
  // A mark inside a phonetic block is one of its symbols.
  if (inside_phonetic_block(r, u.inp, u.block_open, u.block_close, u.introducer, p)) return false;
  const rvm::PtrVar at = r.ptr_local();
  Patterns m(r, u, at);
  const CharClass K1{u.K1, 2}, K2{u.K2, 4}, K3{u.K3, 4}, K4{u.K4, 2}, K5{u.K5, 3};
  auto restart = [&] { at.set(r, p.get()); };

  // A: K1+ K2* separator K3*, the longest runs first; then the character
  // after the match decides, and no later pattern is tried.
  {
    restart();
    std::vector<uint32_t> k1;
    while (static_cast<int>(k1.size()) < kMaxFinderRun && m.take(K1)) k1.push_back(m.here());
    for (auto i = k1.size(); i > 0; --i) {
      m.back_to(k1[i - 1]);
      std::vector<uint32_t> k2{m.here()};
      while (static_cast<int>(k2.size()) < kMaxFinderRun && m.take(K2)) k2.push_back(m.here());
      for (auto j = k2.size(); j > 0; --j) {
        m.back_to(k2[j - 1]);
        if (!m.take(u.separator)) continue;
        m.take_all(K3);
        return !m.next_is(u.lower);
      }
    }
  }
  // B: K4* K1+ K2(") + period.
  restart();
  m.take_all(K4);
  if (m.take_all(K1) > 0 && m.take_all(CharClass{u.K2, 1}) > 0 && m.take(u.period)) return true;
  // C: K4* (period | semicolon | colon | K1+) K5+ (separator | end).
  auto closing = [&] { return m.take(u.period) || m.take(u.semicolon) || m.take(u.colon) || m.take_all(K1) > 0; };
  restart();
  m.take_all(K4);
  if (closing() && m.take_all(K5) > 0 && (m.take(u.separator) || m.at_end())) return true;
  // D: K4* (period | K1+ | semicolon | colon) K4*, then the end, or the
  // blanks and a character that is not lower case, or the blanks and the
  // mark after them.
  restart();
  m.take_all(K4);
  if (closing()) {
    m.take_all(K4);
    if (m.at_end()) return true;
    const uint32_t before = m.here();
    if (m.take(u.blanks)) {
      const uint32_t blanks = m.here();
      m.take(K3);
      if (!m.next_is(u.lower)) return true;
      m.back_to(blanks);
      if (m.take(u.after_blanks)) return true;
    }
    m.back_to(before);
  }
  if (language != u.english.get(r)) return false;
  // E: the period and a blank, an optional opening mark, a capital.
  restart();
  if (!m.take(u.period_blank)) return false;
  m.take(K3);
  if (!m.next_is(u.upper)) return false;
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  word_start.set(r, m.here());
  r.scan(word_start, u.inp, rvm::rightwards);
  r.over_token();
  if (r.token_next(u.inp) && r.is(u.upper)) return false;
  if (u.kind.get(r) != u.spelled.get(r) && u.abbr_kind.get(r) != u.title.get(r)) return true;
  // After an initial or a title only a word that often opens a sentence
  // ends it: the capital and one or more letters, the longest first.
  std::vector<uint32_t> ends;
  r.scan(word_start, u.inp, rvm::rightwards);
  r.over_token();
  while (static_cast<int>(ends.size()) < kMaxFinderRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token() &&
         r.keep_scan(word_end))
    ends.push_back(word_end.get());
  for (auto k = ends.size(); k > 0; --k) {
    word_end.set(r, ends[k - 1]);
    if (r.call(u.end_of_word, word_end) && r.in_set(u.openers, u.inp, word_start, word_end)) return true;
  }
  return false;
}

#define TRAILING_PERIOD_USES(X)                     \
  X(Stream, inp, "inp")                             \
  X(Stream, char_count, "char_count")               \
  X(Short, language, "language")                    \
  X(Short, english, "english")                      \
  X(Short, chinese, "chinese")                      \
  X(Short, abbr_kind, "abbr_kind")                  \
  X(Short, state, "state_abbr")                     \
  X(Text, period, "period")                         \
  X(Text, keep, "sentence.keep_period")             \
  X(Rule, end_of_sentence, "end_of_sentence")       \
  X(Rule, delete_left, "delete_inp_from_left")      \
  X(Rule, enclitic_right, "find_enclitic_to_right")
RVM_USES(TrailingPeriodUses, TRAILING_PERIOD_USES);
// A program whose abbreviations say by themselves whether a period after
// them may end the sentence (a title's may not: Sr. García) reads only
// that flag; the English tests of the period's context are not its own.
// The closing signs that may stand between an abbreviation's period and
// the blank after it (etc.), etc.»).
constexpr char kClosersAfterPeriod[] =
    "sentence_end.trailing.quote sentence_end.trailing.apostrophe sentence_end.trailing.close_paren "
    "sentence_end.trailing.close_bracket sentence_end.trailing.right_quote";
// The opening signs that may stand between the blank and the next word
// (etc. «¡ven!», Ud. (¿sí?), p. ej. — ¿por qué?).
constexpr char kOpenersAfterPeriod[] =
    "sentence_end.open_angle sentence_end.open_curly sentence_end.double_quote sentence_end.single_quote "
    "sentence_end.open_paren sentence_end.open_bracket punct.inverted_question punct.inverted_exclamation "
    "punct.dash punct.hyphen";
#define FLAGGED_PERIOD_USES(X)                      \
  X(Stream, inp, "inp")                             \
  X(Texts, closers, kClosersAfterPeriod)            \
  X(Texts, openers, kOpenersAfterPeriod)            \
  X(Text, period, "period")                         \
  X(Text, keep, "sentence.keep_period")             \
  X(Short, no_sentence_end, "abbr_no_sentence_end") \
  X(Value, blank, "inp.name= ")                     \
  X(Value, lower, "inp.letcase=lower")              \
  X(Value, digit, "inp.character_type=digit")       \
  X(Value, letter, "inp.character_type=letter")     \
  X(Value, fraction, "inp.character_type=fraction") \
  X(Text, hyphen, "punct.hyphen")                   \
  X(Text, slash, "punct.slash")                     \
  X(Short, exhausted, "input_exhausted")            \
  X(Ptr, input_end, "input_end")
RVM_USES(FlaggedPeriodUses, FLAGGED_PERIOD_USES);

// After any other abbreviation the sentence goes on where the next word
// cannot open one: a small letter or a number ("la pág. 5 ayer", "aprox.
// $20", "aprox. ½"), also
// after the brackets and quotes that close round the abbreviation ("pan
// (y leche, etc.) ayer": read from the period alone, the sentence ended at
// the bracket), and after the signs that open the words after the blank
// ("con Ud. ¡ven!").
bool sentence_goes_on(rvm::Rule& r, const FlaggedPeriodUses& u, rvm::PtrVar past_period) {
  const rvm::PtrVar at = r.ptr_local(past_period.get());
  for (int n = 0; n < kMaxFinderRun; ++n) {
    bool closer = false;
    for (const rvm::use::Text& c : u.closers)
      if (!closer && r.scan(at, u.inp, rvm::rightwards) && r.text(c) && r.keep_scan(at)) closer = true;
    if (!closer) break;
  }
  // A hyphen against the period joins the abbreviation to the next word or
  // number (feb.-mar., lun.-vie.), and a slash a unit's abbreviation to the
  // unit it is counted by (94 hab./km², 5 uds./caja): the period
  // ends nothing there.
  for (const rvm::use::Text* joiner : {&u.hyphen, &u.slash})
    if (r.scan(at, u.inp, rvm::rightwards) && r.text(*joiner) && r.token_next(u.inp) &&
        (r.is(u.letter) || r.is(u.digit)))
      return true;
  if (!r.scan(at, u.inp, rvm::rightwards)) return false;
  int blanks = 0;
  while (blanks < kMaxFinderRun && r.token_next(u.inp) && r.is(u.blank) && r.over_token()) ++blanks;
  if (blanks == 0 || !r.keep_scan(at)) return false;
  // The signs that open the next words, and the blanks among them.
  for (int n = 0; n < kMaxFinderRun; ++n) {
    bool opener = false;
    for (const rvm::use::Text& o : u.openers)
      if (!opener && r.scan(at, u.inp, rvm::rightwards) && r.text(o) && r.keep_scan(at)) opener = true;
    if (!opener) break;
    while (r.scan(at, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.blank) && r.over_token() &&
           r.keep_scan(at)) {
    }
  }
  if (!r.scan(at, u.inp, rvm::rightwards) || !r.token_next(u.inp)) return false;
  if (r.is(u.lower) || r.is(u.digit) || r.is(u.fraction)) return true;
  // A sign written against the number it opens is the number's: aprox.
  // $20, aprox. -5 go on as aprox. 20 does.
  return !r.is(u.letter) && !r.is(u.blank) && r.over_token() && r.token_next(u.inp) && r.is(u.digit);
}

template <class U>
bool process_trailing_period(rvm::Rule& r, const U& u, [[maybe_unused]] rvm::PtrVar start, rvm::PtrVar at,
                             [[maybe_unused]] rvm::PtrVar other) {
  const rvm::PtrVar t = r.ptr_local();
  if (!(r.scan(at, u.inp, rvm::rightwards) && r.text(u.period) && r.keep_scan(t))) return false;
  if (r.scan(t, u.inp, rvm::rightwards) && r.text(u.keep)) return true;
  if constexpr (requires { u.no_sentence_end; }) {
    // A title's period, or one the sentence goes on after, is the
    // abbreviation's own: its character goes, so that the punctuation does
    // not end the sentence at it; any other period is left to the
    // punctuation. The last character of the text ends the sentence
    // whatever it follows ("la Sra."): taken away, it would leave a
    // sentence that nothing ends, never read out.
    const bool text_ends = u.exhausted.get(r) == 1 && t.get() == u.input_end.get(r);
    if (!text_ends && (u.no_sentence_end.get(r) == 1 || sentence_goes_on(r, u, t))) r.erase(u.inp, at, t);
    return true;
  } else {
    const int16_t language = u.language.get(r);
    if ((language == u.english.get(r) || language == u.chinese.get(r)) && u.abbr_kind.get(r) == u.state.get(r)) {
      // A state abbreviation over more than one input token keeps its period.
      const rvm::PtrVar from = r.ptr_local(), to = r.ptr_local();
      r.pointer_to_context(start, u.char_count, rvm::leftwards, from);
      r.pointer_to_context(at, u.char_count, rvm::rightwards, to);
      int tokens = 0;
      if (r.scan(from, u.char_count, rvm::rightwards, rvm::unfenced))
        for (int steps = 0; steps < kMaxFinderRun && !r.at(to) && r.token_next(u.char_count) && r.over_token(); ++steps)
          ++tokens;
      if (tokens != 1) return true;
    }
    if (r.call(u.end_of_sentence, at)) return true;
    if (language != u.english.get(r)) return true;
    const rvm::PtrVar enclitic_end = r.ptr_local();
    enclitic_end.set(r, other.get());
    // The period between a word and its enclitic goes (U.S.'s, J.'s): the
    // word then ends where the enclitic does, as it would have without the
    // period. The position before the period is taken out of the input, so
    // the caller's end can no longer stand there.
    if ((other.get() != 0 || r.call(u.enclitic_right, t, enclitic_end)) && r.call(u.delete_left, at, t))
      at.set(r, enclitic_end.get());
    return true;
  }
}

}  // namespace

RVM_SHARED_AS(end_of_word, end_of_word<EndOfWordUses>);
namespace french_form {
RVM_SHARED_AS(end_of_word, end_of_word<FrenchEndOfWordUses>);
}  // namespace french_form
namespace german_form {
RVM_SHARED_AS(end_of_word, end_of_word<GermanEndOfWordUses>);
}  // namespace german_form
RVM_SHARED(find_next_token);
RVM_SHARED(find_next_word);
RVM_SHARED(find_previous_word);
RVM_SHARED(find_prev_word_optional_comma);
RVM_SHARED(find_enclitic_to_right);
RVM_SHARED_AS(find_enclitic_to_left, find_enclitic_to_left<EncliticUses>);
RVM_SHARED_DECL(find_enclitic_to_left_other_language);
constexpr ::rvm::SharedRule find_enclitic_to_left_other_language_rule =
    ::rvm::shared_rule<find_enclitic_to_left<LanguageEncliticUses>>("find_enclitic_to_left");
RVM_SHARED(separate_tokens);
// The sentence-end test of the programs that read it by these patterns
// (English, German); the common end_of_sentence (sentence_end.cpp) is the
// others'.
RVM_SHARED_DECL(end_of_sentence_patterns);
constexpr ::rvm::SharedRule end_of_sentence_patterns_rule =
    ::rvm::shared_rule<end_of_sentence>("end_of_sentence");
RVM_SHARED_AS(process_trailing_period, process_trailing_period<TrailingPeriodUses>);
RVM_SHARED_DECL(process_flagged_trailing_period);
constexpr ::rvm::SharedRule process_flagged_trailing_period_rule =
    ::rvm::shared_rule<process_trailing_period<FlaggedPeriodUses>>("process_trailing_period");

}  // namespace lang_common::text
