// Whether the punctuation after a position ends the sentence, judged by
// what follows it: a small letter after the mark and a blank means the
// sentence goes on ("¿vienes? dijo"); a capital, a number, the end of the
// text, a closing sign or two blanks mean it ends. A spelled token, or an
// abbreviation that keeps the sentence open, ends it only where one of
// those tests already decided. It changes nothing on the chart.
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/text_rules.h"

namespace lang_common::text {
namespace {

constexpr int kMaxRun = 4096;

constexpr char kFinal[] = "sentence_end.question sentence_end.exclamation";
constexpr char kBrackets[] = "sentence_end.close_paren sentence_end.close_bracket";
constexpr char kSameQuotes[] = "sentence_end.double_quote sentence_end.single_quote";
constexpr char kClosingQuotes[] = "sentence_end.close_angle sentence_end.close_curly";
constexpr char kOpeningQuotes[] = "sentence_end.open_angle sentence_end.open_curly";
constexpr char kOpeningBrackets[] = "sentence_end.open_paren sentence_end.open_bracket";

#define END_OF_SENTENCE_USES_OF(X, token_type_name)         \
  X(Stream, inp, "inp")                                     \
  X(Value, lower, "inp.letcase=lower")                      \
  X(Value, upper, "inp.letcase=upper")                      \
  X(Ptr, input_end, "input_end")                            \
  X(Short, language, "cur_lang")                            \
  X(Short, french, "lang_french")                           \
  X(Short, spanish, "span_lang")                            \
  X(Short, italian, "lang_italian")                         \
  X(Short, portuguese, "lang_portuguese")                   \
  X(Short, token_kind, token_type_name)                     \
  X(Short, spelled, "single_char_kind")                     \
  X(Short, open_abbr, "abbr_no_sentence_end")               \
  X(Texts, final, kFinal)                                   \
  X(Texts, brackets, kBrackets)                             \
  X(Texts, first_bracket, "sentence_end.close_paren")       \
  X(Texts, same_quotes, kSameQuotes)                        \
  X(Texts, closing_quotes, kClosingQuotes)                  \
  X(Texts, opening_quotes, kOpeningQuotes)                  \
  X(Texts, opening_brackets, kOpeningBrackets)              \
  X(Text, closing, "sentence_end.closing")                  \
  X(Text, blank, "sentence_end.blank")                      \
  X(Text, two_blanks, "sentence_end.two_blanks")            \
  X(Text, period, "sentence_end.period")                    \
  X(Text, period_blank, "sentence_end.period_blank")
#define END_OF_SENTENCE_USES(X) END_OF_SENTENCE_USES_OF(X, "prev_token_type")
RVM_USES(EndOfSentenceUses, END_OF_SENTENCE_USES);
// The Portuguese program names the type of the token being read
// token_type; its prev_token_type is the token before's, which says
// nothing of the period after this one (vi o mar.).
#define PORTUGUESE_END_OF_SENTENCE_USES(X) END_OF_SENTENCE_USES_OF(X, "token_type")
RVM_USES(PortugueseEndOfSentenceUses, PORTUGUESE_END_OF_SENTENCE_USES);
// The Italian program asks the type of the token before this one: a
// spelled one keeps the period open as an initial's (J. R. Tolkien), but
// only where a period stands before this token; a sign read by its name
// is no initial, and after it "+ ecc. Poi" ran on as one sentence.
#define ITALIAN_END_OF_SENTENCE_USES(X) END_OF_SENTENCE_USES(X) X(Text, initial_period, "sentence_end.period")
RVM_USES(ItalianEndOfSentenceUses, ITALIAN_END_OF_SENTENCE_USES);
// The French programs, as the Portuguese, name the token being read
// token_type (after a one-letter word, "Il a sept. Il part." ran on as one
// sentence and read September). They also mark the period of a unit read
// after a number ("5 s.", "5 m."): the input step doubles the blank after
// a lone letter's period, taking it for an initial's, and a unit's period
// is none.
// And they know the words that open a sentence after a letter's period,
// and the words that name a letter (La lettre A. Le reste.).
#define FRENCH_END_OF_SENTENCE_USES(X)                                                \
  END_OF_SENTENCE_USES_OF(X, "token_type") X(Short, unit_period, "abbr_flag_unit") \
  X(Set, openers, "sentence_end.openers_after_letter")                            \
  X(Set, letter_labels, "sentence_end.letter_labels")                             \
  X(Stream, word, "word")
RVM_USES(FrenchEndOfSentenceUses, FRENCH_END_OF_SENTENCE_USES);

// The tests read the characters after the position one literal at a
// time, each run as long as it can be; the classes that follow one
// another in a test share no member, so a shorter run never lets a test
// match that the longest did not.
template <class U>
class After {
 public:
  After(rvm::Rule& r, const U& u, rvm::PtrVar from) : r_(r), u_(u), at_(r.ptr_local()), from_(from) {}

  void restart() { at_.set(r_, from_.get()); }
  bool take(const rvm::use::Text& t) { return r_.scan(at_, u_.inp, rvm::rightwards) && r_.text(t) && r_.keep_scan(at_); }
  bool take_one(std::initializer_list<const rvm::use::Texts*> classes) {
    for (const rvm::use::Texts* c : classes)
      for (const rvm::use::Text& t : *c)
        if (take(t)) return true;
    return false;
  }
  int take_run(std::initializer_list<const rvm::use::Texts*> classes) {
    int n = 0;
    while (n < kMaxRun && take_one(classes)) ++n;
    return n;
  }
  bool at_end() { return r_.scan(at_, u_.inp, rvm::rightwards) && r_.at(u_.input_end); }
  // The character after the run: false when none follows.
  bool next_is(const rvm::use::Value& v) {
    return r_.scan(at_, u_.inp, rvm::rightwards) && r_.token_next(u_.inp) && r_.is(v);
  }
  bool any_next() { return r_.scan(at_, u_.inp, rvm::rightwards) && r_.token_next(u_.inp); }
  // Past the letters after the run (a word); false when none follows.
  bool take_letters(const rvm::PtrVar& word_end) {
    word_end.set(r_, at_.get());
    int n = 0;
    for (; n < kMaxRun && r_.scan(word_end, u_.inp, rvm::rightwards) && r_.token_next(u_.inp) &&
           (r_.is(u_.lower) || r_.is(u_.upper)) && r_.over_token();
         ++n)
      r_.keep_scan(word_end);
    if (n == 0) return false;
    at_.set(r_, word_end.get());
    return true;
  }
  rvm::PtrVar& here() { return at_; }
  // The closing sign, or a run of the sentence-final marks.
  bool closing_or_final() { return take(u_.closing) || take_run({&u_.final}) > 0; }

 private:
  rvm::Rule& r_;
  const U& u_;
  rvm::PtrVar at_;
  rvm::PtrVar from_;
};

// After a lone letter's period or a spelled token's, a capital opens the
// next sentence where the letter is named by the word before it (La
// lettre A. Le reste., le plan B. Puis), and so does a word that never
// begins a name (Il, Puis: the group B. Il part.); the two ran on, the
// period taken for an initial's. Any other capital may be a name's (J.
// Le Pen), and the words after it are not read yet.
template <class U>
bool opener_after_letter(rvm::Rule& r, const U& u, After<U>& m, const rvm::PtrVar& p) {
  m.restart();
  if (!m.take(u.period_blank)) return false;
  for (int n = 0; n < kMaxRun && m.take(u.blank); ++n) {
  }
  if (word_before_in(r, u, p.get(), u.letter_labels)) {
    m.take_one({&u.opening_quotes, &u.opening_brackets});
    return m.next_is(u.upper);
  }
  const rvm::PtrVar word_start = r.ptr_local(m.here().get()), word_end = r.ptr_local();
  return m.take_letters(word_end) && r.in_set(u.openers, u.inp, word_start, word_end) && m.take(u.blank);
}

// The word that ends at p stands after blanks and a period: the spelled
// token before it was an initial with its period.
template <class U>
bool after_initials_period(const rvm::Rule& r, const U& u, const rvm::PtrVar& p) {
  uint32_t t = r.token_before(p.get(), u.inp);
  for (int n = 0; n < kMaxRun && (r.token_is(t, u.lower) || r.token_is(t, u.upper)); ++n)
    t = r.token_before(rvm::tok_left(t), u.inp);
  int blanks = 0;
  for (; blanks < kMaxRun && r.token_named(t, u.blank); ++blanks) t = r.token_before(rvm::tok_left(t), u.inp);
  return blanks > 0 && r.token_named(t, u.initial_period);
}

template <class U>
bool end_of_sentence(rvm::Rule& r, const U& u, rvm::PtrVar p) {
  r.clear_fence();
  const int16_t language = u.language.get(r);
  if (language != u.french.get(r) && language != u.spanish.get(r) && language != u.italian.get(r) &&
      language != u.portuguese.get(r))
    return true;
  After<U> m(r, u, p);
  // 1. The mark, what closes around it, one blank and what opens the next
  // words: a small letter then goes on with the sentence.
  m.restart();
  if (m.take_run({&u.final}) > 0) {
    m.take_run({&u.first_bracket, &u.same_quotes, &u.closing_quotes});
    if (m.take(u.blank)) {
      m.take_run({&u.same_quotes, &u.opening_quotes, &u.opening_brackets});
      return !m.next_is(u.lower);
    }
  }
  // 2. The mark, the quotes closing after it, then the closing sign.
  m.restart();
  m.take_run({&u.brackets});
  if (m.take_run({&u.final}) > 0) {
    m.take_run({&u.same_quotes, &u.closing_quotes, &u.first_bracket});
    if (m.take(u.closing)) return true;
  }
  // 3. The closing sign or the marks, closing quotes, then a blank or the
  // end of the text read.
  m.restart();
  m.take_run({&u.brackets});
  if (m.closing_or_final()) {
    m.take_run({&u.same_quotes, &u.closing_quotes});
    if (m.at_end() || m.take(u.blank)) return true;
  }
  // 4. The closing sign or the marks, closing brackets, then two blanks
  // before more text, or the end of the text read.
  m.restart();
  m.take_run({&u.brackets});
  if (m.closing_or_final()) {
    m.take_run({&u.brackets});
    if (m.at_end()) return true;
    if (m.take(u.two_blanks)) {
      m.take_one({&u.opening_quotes, &u.opening_brackets});
      if (m.any_next()) return true;
    }
  }
  // 5. After a spelled token or an abbreviation that keeps the sentence
  // open, nothing more ends it; otherwise a period that the text read
  // ends with does (without it a last word that can be an abbreviation,
  // "perto do mar.", was read as the abbreviation, and a last number as
  // an ordinal), and so do a period, a blank, an optional opening sign
  // and a capital. The blank doubled after a lone letter's period keeps
  // an initial's name in its sentence ("J. Dupont"); after a unit's
  // period the blanks are passed, and its capital starts the next
  // sentence ("Il a 5 s. Puis il part.").
  if constexpr (requires { u.openers; }) {
    if (u.open_abbr.get(r) != 1 && opener_after_letter(r, u, m, p)) return true;
  }
  bool spelled = u.token_kind.get(r) == u.spelled.get(r);
  if constexpr (requires { u.initial_period; }) spelled = spelled && after_initials_period(r, u, p);
  if (spelled || u.open_abbr.get(r) == 1) return false;
  m.restart();
  if (m.take(u.period) && m.at_end()) return true;
  m.restart();
  if (!m.take(u.period_blank)) return false;
  if constexpr (requires { u.unit_period; }) {
    if (u.open_abbr.get(r) == u.unit_period.get(r))
      for (int n = 0; n < kMaxRun && m.take(u.blank); ++n) {
      }
  }
  m.take_one({&u.opening_quotes, &u.opening_brackets});
  return m.next_is(u.upper);
}

}  // namespace

RVM_SHARED_AS(end_of_sentence, end_of_sentence<EndOfSentenceUses>);

namespace portuguese_form {
RVM_SHARED_AS(end_of_sentence, end_of_sentence<PortugueseEndOfSentenceUses>);
}  // namespace portuguese_form

namespace italian_form {
RVM_SHARED_AS(end_of_sentence, end_of_sentence<ItalianEndOfSentenceUses>);
}  // namespace italian_form

namespace french_form {
RVM_SHARED_AS(end_of_sentence, end_of_sentence<FrenchEndOfSentenceUses>);
}  // namespace french_form

}  // namespace lang_common::text
