// The British homograph words: whole words spelled alike and read
// differently. The entry's word chooses its reading from the variety in
// force, the word's stress in the phrase or its category, the words
// around it, and may give the word a stress pattern; a reading cut in two
// remembers where the British centring glide goes, which the UK phones
// add at the end. An action that fails is run once more, then the rule
// fails. While the tagger runs (lookup_only) a hit only answers.
#include "Engine/Languages/engb61/morphology/morphology_rules.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/homograph_tests.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;

// Each kind of choice, with its words (the word names its action and
// literals) and the stress patterns the kind gives.
// The British reading in the UK variety only, whether or not it could be
// put; no phones in another.
#define UK_ONLY_ROWS(R, X)                                                                                      \
  R(X, schedule) R(X, vase) R(X, leisure) R(X, herb) R(X, privacy) R(X, vitamin) R(X, zebra) \
  R(X, tomato) R(X, route)
// The British reading the same way, then the pattern in every variety.
#define UK_READING_ROWS(R, X) R(X, advertisement, 100) R(X, cigarette, 201)
// One reading; the pattern in the UK variety.
#define UK_STRESS_ROWS(R, X) R(X, magazine, 201) R(X, lemonade, 201) R(X, weekend, 21) R(X, princess, 21)
// The British reading in the UK variety, and its pattern when it was put.
#define UK_PUT_STRESS_ROWS(R, X) R(X, chimpanzee, 201) R(X, lieutenant, 10)
// One reading in every variety.
#define PLAIN_ROWS(R, X) R(X, yoghurt)
// The shared head, the place of the glide, the word's rest.
#define SPLIT_ROWS(R, X) R(X, theory, 0) R(X, theatre, 0) R(X, theorem, 0)
// In the UK variety only: a head of the word's own (not the- of the rows
// above), the place of the glide, then a rest the word shares with others
// of its head or of another head, or its own; then the pattern. In another
// variety, or when the head cannot be put, no phones and no pattern.
#define UK_HEAD_REST_ROWS(R, X)                                                                  \
  R(X, therein, head_there, tail_in, 21) R(X, thereupon, head_there, tail_upon, 201)             \
  R(X, theretofore, head_there, a_theretofore_A, 201) R(X, wherein, head_where, tail_in, 21)      \
  R(X, whereupon, head_where, tail_upon, 201)
// One reading; 12 for an adjective, else 21.
#define CATEGORY_ROWS(R, X) R(X, abstract) R(X, perfect)
// One reading; 1 when the phrase leaves the word unstressed, else the
// second pattern (0: none).
#define UNSTRESSED_ROWS(R, X) R(X, thirteen, 0) R(X, fourteen, 0) R(X, sixteen, 21)
// The same with the reading of the UK variety only, put or not.
#define UK_UNSTRESSED_ROWS(R, X) R(X, eighteen, 21)
// Two readings: A unstressed (with 1), else B.
#define UNSTRESSED_FORM_ROWS(R, X) R(X, just)
// In the UK variety only: A unstressed, else B.
#define UK_UNSTRESSED_FORM_ROWS(R, X) R(X, saint)
// The word before spells the letters (read leftwards, by a change of
// stream from the word stream): A and the first pattern, else B and the
// second; the first kind gives its pattern before its phones.
#define PREVIOUS_STRESS_FIRST_ROWS(R, X) R(X, invalid, 10, 210)
#define PREVIOUS_ROWS(R, X) R(X, upset, 21, 0)
// The same, the letters of the word before inside the phrase.
#define PREVIOUS_FENCED_ROWS(R, X) R(X, content, 0, 21)
// The same across the phrase's start, no pattern.
#define PREVIOUS_UNFENCED_ROWS(R, X) R(X, bass)
// The next word, across the phrase's edge, is a capital r and the letters
// (Baton Rouge): A and the pattern, else B.
#define NEXT_CAPITAL_R_ROWS(R, X) R(X, baton, 10)

#define ROW_ONE(X, w, ...) X(Action, a_##w, "homographs:" #w) X(Text, a_##w##_A, "uk_homog." #w ".A")
#define ROW_TWO(X, w, ...) ROW_ONE(X, w) X(Text, a_##w##_B, "uk_homog." #w ".B")
#define ROW_BEFORE(X, w, ...) ROW_TWO(X, w) X(Text, a_##w##_before, "uk_homog." #w ".before")
#define ROW_NEXT(X, w, ...) ROW_TWO(X, w) X(Text, a_##w##_next, "uk_homog." #w ".next")
#define ROW_ACTION(X, w, ...) X(Action, a_##w, "homographs:" #w)

#define UK_HOMOGRAPH_USES(X)                      \
  HOMOGRAPH_TEST_USES(X)                          \
  X(Dictionary, dict, "homographs")               \
  X(Short, lookup_only, "lookup_only")            \
  X(Int, stress_pattern, "stress_pattern")        \
  X(Short, dialect, "dialect")                    \
  X(Short, uk, "dialect_uk")                      \
  X(Text, head, "uk_homog.head")                  \
  X(Text, head_there, "uk_homog.head.there")      \
  X(Text, head_where, "uk_homog.head.where")      \
  X(Text, tail_in, "uk_homog.tail.in")            \
  X(Text, tail_upon, "uk_homog.tail.upon")        \
  X(Text, a_theretofore_A, "uk_homog.theretofore.A") \
  X(Rule, uk_phones, "add_UK_phones")             \
  UK_ONLY_ROWS(ROW_ONE, X)                        \
  UK_READING_ROWS(ROW_ONE, X)                     \
  UK_STRESS_ROWS(ROW_ONE, X)                      \
  UK_PUT_STRESS_ROWS(ROW_ONE, X)                  \
  PLAIN_ROWS(ROW_ONE, X)                          \
  SPLIT_ROWS(ROW_ONE, X)                          \
  UK_HEAD_REST_ROWS(ROW_ACTION, X)                \
  CATEGORY_ROWS(ROW_ONE, X)                       \
  UNSTRESSED_ROWS(ROW_ONE, X)                     \
  UK_UNSTRESSED_ROWS(ROW_ONE, X)                  \
  UNSTRESSED_FORM_ROWS(ROW_TWO, X)                \
  UK_UNSTRESSED_FORM_ROWS(ROW_TWO, X)             \
  PREVIOUS_STRESS_FIRST_ROWS(ROW_BEFORE, X)       \
  PREVIOUS_ROWS(ROW_BEFORE, X)                    \
  PREVIOUS_FENCED_ROWS(ROW_BEFORE, X)             \
  PREVIOUS_UNFENCED_ROWS(ROW_BEFORE, X)           \
  NEXT_CAPITAL_R_ROWS(ROW_NEXT, X)
RVM_USES(UkHomographUses, UK_HOMOGRAPH_USES);
#undef ROW_ONE
#undef ROW_TWO
#undef ROW_BEFORE
#undef ROW_NEXT
#undef ROW_ACTION

class UkHomograph : public enus61::HomographTests<UkHomographUses> {
 public:
  UkHomograph(Rule& r, const UkHomographUses& u, const PtrVar& glide) : HomographTests(r, u), glide_(glide) {}

  bool uk() { return u_.dialect.get(r_) == u_.uk.get(r_); }
  // The pattern, then true: the action's common end.
  bool pattern(int32_t v) {
    if (v != 0) u_.stress_pattern.set(r_, v);
    return true;
  }
  // The head, a phone mark kept for the glide, then the rest.
  bool split(const rvm::use::Text& rest) { return split(u_.head, rest); }
  bool split(const rvm::use::Text& head, const rvm::use::Text& rest) {
    if (!insert(head)) return false;
    const PtrVar mark = mark_before_end();
    glide_.set(r_, mark.get());
    return r_.insert(rest, mark, u_.match_end);
  }

 private:
  const PtrVar& glide_;
};

bool run_action(UkHomograph& h, const UkHomographUses& u, int32_t code) {
#define UK_ONLY(_x, w)                           \
  if (u.a_##w == code) {                         \
    if (h.uk()) h.insert(u.a_##w##_A);           \
    return true;                                 \
  }
#define UK_READING(_x, w, v)                     \
  if (u.a_##w == code) {                         \
    if (h.uk()) h.insert(u.a_##w##_A);           \
    return h.pattern(v);                         \
  }
#define UK_STRESS(_x, w, v)                      \
  if (u.a_##w == code) {                         \
    if (!h.insert(u.a_##w##_A)) return false;    \
    return !h.uk() || h.pattern(v);              \
  }
#define UK_PUT_STRESS(_x, w, v)                  \
  if (u.a_##w == code) {                         \
    if (h.uk() && h.insert(u.a_##w##_A)) h.pattern(v); \
    return true;                                 \
  }
#define PLAIN(_x, w)                             \
  if (u.a_##w == code) return h.insert(u.a_##w##_A);
#define SPLIT(_x, w, v)                          \
  if (u.a_##w == code) return h.split(u.a_##w##_A) && h.pattern(v);
#define UK_HEAD_REST(_x, w, head, rest, v)                      \
  if (u.a_##w == code) {                                        \
    if (h.uk() && h.split(u.head, u.rest)) h.pattern(v);        \
    return true;                                                \
  }
#define CATEGORY(_x, w)                          \
  if (u.a_##w == code) return h.insert(u.a_##w##_A) && h.pattern(h.category(u.adj) ? 12 : 21);
#define UNSTRESSED(_x, w, otherwise)             \
  if (u.a_##w == code) return h.insert(u.a_##w##_A) && h.pattern(h.unstressed() ? 1 : otherwise);
#define UK_UNSTRESSED(_x, w, otherwise)          \
  if (u.a_##w == code) {                         \
    if (h.uk()) h.insert(u.a_##w##_A);           \
    return h.pattern(h.unstressed() ? 1 : otherwise); \
  }
#define UNSTRESSED_FORM(_x, w)                   \
  if (u.a_##w == code) {                         \
    if (h.unstressed() && h.insert(u.a_##w##_A)) return h.pattern(1); \
    return h.insert(u.a_##w##_B);                \
  }
#define UK_UNSTRESSED_FORM(_x, w)                \
  if (u.a_##w == code) {                         \
    if (!h.uk()) return true;                    \
    return (h.unstressed() && h.insert(u.a_##w##_A)) || h.insert(u.a_##w##_B); \
  }
  // A reading whose test holds is given first; a refused insertion falls
  // to the other reading.
#define PREVIOUS_STRESS_FIRST(_x, w, first, second)                              \
  if (u.a_##w == code) {                                                         \
    if (h.previous_by_change(u.a_##w##_before)) {                                \
      h.pattern(first);                                                          \
      if (h.insert(u.a_##w##_A)) return true;                                    \
    }                                                                            \
    h.pattern(second);                                                           \
    return h.insert(u.a_##w##_B);                                                \
  }
#define TWO_READINGS(w, first, second, test)                                     \
  if (u.a_##w == code) {                                                         \
    if ((test) && h.insert(u.a_##w##_A)) return h.pattern(first);                \
    return h.insert(u.a_##w##_B) && h.pattern(second);                           \
  }
#define PREVIOUS(_x, w, first, second) TWO_READINGS(w, first, second, h.previous_by_change(u.a_##w##_before))
#define PREVIOUS_FENCED(_x, w, first, second) \
  TWO_READINGS(w, first, second, h.previous_spells(h.previous_word(true), u.a_##w##_before, true))
#define PREVIOUS_UNFENCED(_x, w) \
  TWO_READINGS(w, 0, 0, h.previous_spells(h.previous_word(false), u.a_##w##_before, false))
#define NEXT_CAPITAL_R(_x, w, first) TWO_READINGS(w, first, 0, h.next_capital_r(u.a_##w##_next))
  UK_ONLY_ROWS(UK_ONLY, _)
  UK_READING_ROWS(UK_READING, _)
  UK_STRESS_ROWS(UK_STRESS, _)
  UK_PUT_STRESS_ROWS(UK_PUT_STRESS, _)
  PLAIN_ROWS(PLAIN, _)
  SPLIT_ROWS(SPLIT, _)
  UK_HEAD_REST_ROWS(UK_HEAD_REST, _)
  CATEGORY_ROWS(CATEGORY, _)
  UNSTRESSED_ROWS(UNSTRESSED, _)
  UK_UNSTRESSED_ROWS(UK_UNSTRESSED, _)
  UNSTRESSED_FORM_ROWS(UNSTRESSED_FORM, _)
  UK_UNSTRESSED_FORM_ROWS(UK_UNSTRESSED_FORM, _)
  PREVIOUS_STRESS_FIRST_ROWS(PREVIOUS_STRESS_FIRST, _)
  PREVIOUS_ROWS(PREVIOUS, _)
  PREVIOUS_FENCED_ROWS(PREVIOUS_FENCED, _)
  PREVIOUS_UNFENCED_ROWS(PREVIOUS_UNFENCED, _)
  NEXT_CAPITAL_R_ROWS(NEXT_CAPITAL_R, _)
#undef UK_ONLY
#undef UK_READING
#undef UK_STRESS
#undef UK_PUT_STRESS
#undef PLAIN
#undef SPLIT
#undef UK_HEAD_REST
#undef CATEGORY
#undef UNSTRESSED
#undef UK_UNSTRESSED
#undef UNSTRESSED_FORM
#undef UK_UNSTRESSED_FORM
#undef PREVIOUS_STRESS_FIRST
#undef TWO_READINGS
#undef PREVIOUS
#undef PREVIOUS_FENCED
#undef PREVIOUS_UNFENCED
#undef NEXT_CAPITAL_R
  return false;
}

bool eng_homog_words(Rule& r, const UkHomographUses& u, PtrVar start, PtrVar end) {
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return false;
  if (u.lookup_only.get(r) == 1) return true;
  // The glide's place is local 0, the tail's (never set here) local 1.
  const PtrVar glide = r.ptr_local(), tail = r.ptr_local();
  UkHomograph h(r, u, glide);
  for (int attempt = 0; attempt < 2; ++attempt) {
    u.match_start.set(r, start.get());
    u.match_end.set(r, end.get());
    r.pointer_to_context(end, u.word, rvm::rightwards, u.homograph_end);
    if (!run_action(h, u, code)) continue;
    if (h.uk()) r.call(u.uk_phones, glide, tail);
    return true;
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(eng_homog_words, 32);

}  // namespace engb61
