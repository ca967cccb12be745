// Whether the punctuation after a position ends a Finnish sentence. Five
// patterns are tried in turn on the characters after the position, each
// run taken as long as it goes (the classes that follow one another in a
// pattern share no member, so a shorter run never lets a pattern match
// that the longest did not): a question or exclamation mark before a
// blank ends the sentence unless a small letter follows ("Tuletko? hän
// kysyi"); such a mark, the ellipsis, a colon or a semicolon with its
// closing signs before a blank, or at the end of the text read, ends it;
// so does one before two blanks and a capital, a sign that is no letter
// or a dash; a full stop at the end of the text read ends it; and a full
// stop, a blank and a capital end it unless the capital begins a run of
// capitals (an acronym after an abbreviation; after a year they end it
// too), the stop is a list item's number's (at the sentence's start, or
// after a comma in a sentence that began with one), the token was
// spelled, or an abbreviation keeps the sentence open: one that leads into
// the words after it, or one inflected like the word after it ("ns.
// Suomen mallista"), which belongs to its sentence.
// The closing signs take the guillemet with the closing quotes: Finnish
// writes » at both ends of a quotation (»Tuletko?» Hän kysyi.).
// Nothing on the chart changes.
#include "Engine/Languages/common/text/list_item.h"
#include "Engine/Languages/fifi/text/text.h"

namespace fifi::text {
namespace {

constexpr int kMaxRun = 4096;

#define FIN_END_OF_SENTENCE_USES(X)                    \
  X(Stream, inp, "inp")                                \
  X(Value, lower, "inp.letcase=lower")                 \
  X(Value, upper, "inp.letcase=upper")                 \
  X(Value, letter, "inp.character_type=letter")        \
  X(Ptr, input_end, "input_end")                           \
  X(Short, token_kind, "token_kind")                   \
  X(Short, abbr_kind, "abbr_kind")                     \
  X(Short, single_char_kind, "single_char_token_kind") \
  X(Short, first_abbr_kind, "first_abbr_kind")         \
  X(Short, inflected_abbr_kind, "inflected_abbr_kind") \
  X(Text, blank, "sentence_end.blank")                 \
  X(Text, ellipsis, "sentence_end.ellipsis")           \
  X(Text, close_paren, "sentence_end.close_paren")     \
  X(Text, close_bracket, "sentence_end.close_bracket") \
  X(Text, double_quote, "sentence_end.double_quote")   \
  X(Text, single_quote, "sentence_end.single_quote")   \
  X(Text, right_quote, "sentence_end.right_quote")     \
  X(Text, semicolon, "sentence_end.semicolon")         \
  X(Text, question, "sentence_end.question")           \
  X(Text, exclamation, "sentence_end.exclamation")     \
  X(Text, colon, "sentence_end.colon")                 \
  X(Text, open_paren, "sentence_end.open_paren")       \
  X(Text, guillemet, "sentence_end.guillemet")         \
  X(Text, dash, "sentence_end.dash")                   \
  X(Text, stop_blank, "sentence_end.stop_blank")       \
  X(Text, full_stop, "sentence_end.full_stop")         \
  X(Text, two_blanks, "sentence_end.two_blanks")       \
  X(Value, one, "inp.name=1")                          \
  X(Value, two, "inp.name=2")                          \
  LIST_ITEM_USES(X)
RVM_USES(FinEndOfSentenceUses, FIN_END_OF_SENTENCE_USES);

using Class = std::initializer_list<const rvm::use::Text*>;

// A year right before the position: four digits, the first a one or a two,
// with no digit before them (Helsinki: SKS, 2005. ISBN).
bool year_before(const rvm::Rule& r, const FinEndOfSentenceUses& u, uint32_t pos) {
  namespace nc = lang_common::text::numbers;
  constexpr int kYearDigits = 4;
  uint32_t first = 0;
  for (int k = 0; k < kYearDigits; ++k) {
    first = nc::char_before(r, u.inp, pos);
    if (first == 0 || !r.token_is(first, u.list_digit)) return false;
    pos = nc::before(first);
  }
  const uint32_t c = nc::char_before(r, u.inp, pos);
  return (c == 0 || !r.token_is(c, u.list_digit)) && (r.token_is(first, u.one) || r.token_is(first, u.two));
}

// A reading position of its own after the judged mark; each step takes
// one literal and moves on.
class After {
 public:
  After(rvm::Rule& r, const FinEndOfSentenceUses& u, rvm::PtrVar from)
      : r_(r), u_(u), at_(r.ptr_local()), from_(from) {}

  void restart() { at_.set(r_, from_.get()); }
  bool take(const rvm::use::Text& t) {
    return r_.scan(at_, u_.inp, rvm::rightwards) && r_.text(t) && r_.keep_scan(at_);
  }
  bool take_one(Class c) {
    for (const rvm::use::Text* t : c)
      if (take(*t)) return true;
    return false;
  }
  int take_run(Class c) {
    int n = 0;
    while (n < kMaxRun && take_one(c)) ++n;
    return n;
  }
  uint32_t here() const { return at_.get(); }
  void back_to(uint32_t x) { at_.set(r_, x); }
  bool at_end() { return r_.scan(at_, u_.inp, rvm::rightwards) && r_.at(u_.input_end); }
  // The token after the position, or 0.
  uint32_t next() { return r_.on_stream(at_.get(), u_.inp) ? r_.next_token(at_.get(), u_.inp) : 0; }

 private:
  rvm::Rule& r_;
  const FinEndOfSentenceUses& u_;
  rvm::PtrVar at_;
  rvm::PtrVar from_;
};

bool end_of_sentence(rvm::Rule& r, const FinEndOfSentenceUses& u, rvm::PtrVar p) {
  r.clear_fence();
  After m(r, u, p);
  const Class marks{&u.question, &u.exclamation};
  const Class brackets{&u.close_paren, &u.close_bracket};
  // The sentence's own mark: the ellipsis, a run of question and
  // exclamation marks, a colon or a semicolon. A full stop is judged by
  // the last pattern alone.
  auto final_mark = [&] {
    return m.take(u.ellipsis) || m.take_run(marks) > 0 || m.take(u.colon) || m.take(u.semicolon);
  };
  // 1. The marks, what closes after them, a blank and what opens the next
  // words: a small letter there goes on with the sentence, and no later
  // pattern is asked.
  m.restart();
  if (m.take_run(marks) > 0) {
    m.take_run({&u.close_paren, &u.double_quote, &u.single_quote, &u.right_quote, &u.guillemet});
    if (m.take(u.blank)) {
      m.take_run({&u.double_quote, &u.single_quote, &u.guillemet, &u.open_paren});
      return !r.token_is(m.next(), u.lower);
    }
  }
  // 2. Brackets, the marks, closing signs and the ellipsis.
  m.restart();
  m.take_run(brackets);
  if (m.take_run(marks) > 0) {
    m.take_run({&u.double_quote, &u.single_quote, &u.right_quote, &u.guillemet, &u.close_paren});
    if (m.take(u.ellipsis)) return true;
  }
  // 3. Brackets, the sentence's mark, closing quotes, then a blank or the
  // end of the text read.
  m.restart();
  m.take_run(brackets);
  if (final_mark()) {
    m.take_run({&u.double_quote, &u.single_quote, &u.right_quote, &u.guillemet});
    if (m.take(u.blank) || m.at_end()) return true;
  }
  // 4. Brackets, the mark, brackets, then two blanks before a capital or
  // a sign that is no letter (an opening sign may stand between), or two
  // blanks and a dash, or the end of the text read.
  m.restart();
  m.take_run(brackets);
  if (final_mark()) {
    m.take_run(brackets);
    const uint32_t before = m.here();
    if (m.take(u.two_blanks)) {
      // An opening sign is itself no letter: the token after the blanks
      // decides either way.
      const uint32_t c = m.next();
      if (c != 0 && (r.token_is(c, u.upper) || !r.token_is(c, u.letter))) return true;
      if (m.take(u.dash)) return true;
    }
    m.back_to(before);
    if (m.at_end()) return true;
  }
  // A full stop with nothing but closing signs after it up to the end of
  // the text read ends the sentence: no word follows that could carry it
  // on (the number before it is no ordinal, "Hän on 16.").
  m.restart();
  m.take_run(brackets);
  if (m.take(u.full_stop)) {
    m.take_run({&u.double_quote, &u.single_quote, &u.right_quote, &u.guillemet, &u.close_paren, &u.close_bracket});
    if (m.at_end()) return true;
  }
  // 5. A full stop, a blank, an optional opening sign and a capital that
  // no other capital follows; never after a spelled token or an
  // abbreviation that keeps the sentence open. An inflected abbreviation
  // takes its case from the word after it, so that word is of its
  // sentence whatever letter opens it.
  const int16_t abbr = u.abbr_kind.get(r);
  if (u.token_kind.get(r) == u.single_char_kind.get(r) || abbr == u.first_abbr_kind.get(r) ||
      abbr == u.inflected_abbr_kind.get(r))
    return false;
  // A list item's number takes its stop as an ordinal's (1. KuPS 50,
  // 2. Ilves 48: ensimmäinen KuPS, toinen Ilves).
  if (lang_common::text::list_item_period(r, u, p.get()) != 0) return false;
  m.restart();
  if (!m.take(u.stop_blank)) return false;
  m.take_one({&u.double_quote, &u.single_quote, &u.guillemet, &u.open_paren});
  const uint32_t c = m.next();
  if (!r.token_is(c, u.upper)) return false;
  const uint32_t after = r.next_token(rvm::tok_right(c), u.inp);
  // A run of capitals after a year's stop opens the next sentence (2005.
  // ISBN), where the year was read as an ordinal; after other words it may
  // be an acronym an abbreviation leads into.
  return !r.token_is(after, u.upper) || year_before(r, u, p.get());
}

}  // namespace

RVM_SHARED(end_of_sentence);

}  // namespace fifi::text
