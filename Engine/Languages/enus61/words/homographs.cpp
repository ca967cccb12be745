// The homograph dictionary: whole words spelled alike and read
// differently. The entry's word chooses its reading from the dialect in
// force, the words before and after it, the letters that follow it, its
// category or whether the phrase stresses it, and may give the word a
// stress pattern. Scans stay inside the intonation phrase except where a
// test says otherwise. While the tagger runs (lookup_only) a hit only
// answers.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/homograph_tests.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_proc.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;

// Each kind of choice, with its words: the word (its action and literals
// are named after it), then the stress patterns the kind gives (0: none).
// The US reading; no phones in another dialect. The stress either goes
// with the reading only, or is given in both dialects.
#define US_ONLY_ROWS(R, X)                                                                                       \
  R(X, schedule, 0) R(X, tomato, 0) R(X, vase, 0) R(X, leisure, 0) R(X, herb, 0) R(X, lieutenant, 10) R(X, privacy, 0) R(X, vitamin, 0) \
  R(X, zebra, 0) R(X, garage, 1) R(X, cafe, 11) R(X, debris, 11) R(X, renaissance, 102) R(X, anchovy, 102) R(X, inquiry, 102)       \
  R(X, omega, 210)
#define US_READING_ROWS(R, X) R(X, princess, 11) R(X, cigarette, 100) R(X, lingerie, 201) R(X, ballet, 1) R(X, advertisement, 2010)
// One reading; the US stress.
#define US_STRESS_ROWS(R, X)                                                                                     \
  R(X, buffet, 11) R(X, beret, 11) R(X, chalet, 11) R(X, debut, 11) R(X, gourmet, 11) R(X, cliche, 11) R(X, weekend, 10)           \
  R(X, crochet, 11) R(X, mayonnaise, 100) R(X, exquisite, 210) R(X, magazine, 102)
// The shared two-phone first piece, a phone mark, the word's own rest.
#define TWO_PIECE_ROWS(R, X)                                                                                     \
  R(X, reuse, 1) R(X, reelect, 1) R(X, reemerge, 1) R(X, reignite, 1) R(X, reoccur, 1) R(X, reaffirm, 1) R(X, reenter, 0)          \
  R(X, reedit, 0) R(X, reexamine, 0) R(X, reinvent, 0) R(X, reestablish, 0) R(X, reunite, 201)
// One reading; 12 for an adjective, else 21.
#define CATEGORY_ROWS(R, X) R(X, abstract, 0) R(X, perfect, 0)
// One reading; stress 1 when the word is stressed, else the second
// pattern. The US-only row has its reading in the US dialect alone.
#define STRESSED_ROWS(R, X) R(X, thirteen, 0) R(X, fourteen, 0) R(X, sixteen, 21)
#define STRESSED_US_ROWS(R, X) R(X, eighteen, 21)
// Two readings: P stressed (with stress 1), else Q.
#define STRESSED_FORM_ROWS(R, X) R(X, just, 0)
// The previous word spells the letters: P and the first pattern, else Q
// and the second. Matched by a scan of the letters with or without the
// phrase fence, or by a change of stream from the word stream. The keys
// these kinds had (dove, record) and two of the letters after the span
// (live, read) are homograph roots, which their category decides.
#define PREVIOUS_UNFENCED_ROWS(R, X)
#define PREVIOUS_FENCED_ROWS(R, X)
// The second kind gives its pattern before its phones.
#define PREVIOUS_CHANGE_ROWS(R, X) R(X, upset, 21, 0)
#define PREVIOUS_CHANGE_STRESS_FIRST_ROWS(R, X) R(X, invalid, 10, 210)

// The letters after the span (a root before its suffix or a compound's
// second part) are the word's literal: P, else Q.
#define FOLLOWING_ROWS(R, X)

#define HOMOGRAPH_ROWS(R, X)                                                                                 \
  US_ONLY_ROWS(R, X) US_READING_ROWS(R, X) US_STRESS_ROWS(R, X) TWO_PIECE_ROWS(R, X) CATEGORY_ROWS(R, X)          \
  STRESSED_ROWS(R, X) STRESSED_US_ROWS(R, X)
#define ROW_ONE(X, w, ...) X(Action, a_##w, "homographs:" #w) X(Text, p_##w, "homog." #w ".P")
#define ROW_TWO(X, w, ...) ROW_ONE(X, w) X(Text, q_##w, "homog." #w ".Q")
#define ROW_BEFORE(X, w, ...) ROW_TWO(X, w) X(Text, before_##w, "homog." #w ".before")
#define ROW_AFTER(X, w, ...) ROW_TWO(X, w) X(Text, after_##w, "homog." #w ".after")

#define HOMOGRAPH_USES(X)                          \
  HOMOGRAPH_TEST_USES(X)                           \
  X(Dictionary, dict, "homographs")                \
  X(Short, lookup_only, "lookup_only")             \
  X(Int, stress_pattern, "stress_pattern")         \
  X(Short, dialect, "dialect")                     \
  X(Short, us, "dialect_us")                       \
  X(Field, phone_name, "phone.name")               \
  X(Field, ghost, "phone.diaph_ghost")             \
  X(Text, again, "homog.again")                    \
  X(Text, flap, "homog.flap")                      \
  X(Value, ghost_t, "phone.diaph_ghost=+t")        \
  HOMOGRAPH_ROWS(ROW_ONE, X)                       \
  STRESSED_FORM_ROWS(ROW_TWO, X)                   \
  ROW_TWO(X, saturday)                             \
  ROW_TWO(X, baton)                                \
  X(Text, next_baton, "homog.baton.next")          \
  PREVIOUS_UNFENCED_ROWS(ROW_BEFORE, X)            \
  PREVIOUS_FENCED_ROWS(ROW_BEFORE, X)              \
  PREVIOUS_CHANGE_ROWS(ROW_BEFORE, X)              \
  PREVIOUS_CHANGE_STRESS_FIRST_ROWS(ROW_BEFORE, X) \
  FOLLOWING_ROWS(ROW_AFTER, X)
RVM_USES(HomographUses, HOMOGRAPH_USES);
#undef ROW_ONE
#undef ROW_TWO
#undef ROW_BEFORE
#undef ROW_AFTER

// The local cells: pointer locals first, the flap's token variable after.
constexpr int kTokenCell = 16;

class Homograph : public HomographTests<HomographUses> {
 public:
  Homograph(Rule& r, const HomographUses& u) : HomographTests(r, u) {}

  bool us() { return u_.dialect.get(r_) == u_.us.get(r_); }
  void stress(int32_t s) {
    if (s != 0) u_.stress_pattern.set(r_, s);
  }

  // S, a phone mark, then P.
  bool two_pieces(const rvm::use::Text& s, const rvm::use::Text& p) {
    if (!insert(s)) return false;
    const PtrVar mark = mark_before_end();
    return r_.insert(p, mark, u_.match_end);
  }
  // P, the flap (a t's), then Q; a refused P leaves the word as it is.
  bool with_flap(const rvm::use::Text& p, const rvm::use::Text& q) {
    if (!insert(p)) return true;
    const TokenLocal flap(r_, kTokenCell, u_.phone);
    rvm::set_token_variable_field(flap.cell(), u_.phone_name.field, value_of(u_.flap));
    rvm::set_token_variable_field(flap.cell(), u_.ghost.field, u_.ghost_t.value);
    r_.load_range(u_.match_end, u_.match_end);
    const uint32_t args[4] = {r_.instance_ref(), static_cast<uint32_t>(u_.phone.number), flap.offset(), 0};
    call_link(r_, "insert_lv", args, 4);
    const PtrVar mark = mark_before_end();
    return r_.insert(q, mark, u_.match_end);
  }

 private:
  static int32_t value_of(const rvm::use::Text& one) { return one.data()[0]; }
};

bool eng_homog_words(Rule& r, const HomographUses& u, PtrVar start, PtrVar end) {
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return false;
  if (u.lookup_only.get(r) == 1) return true;
  u.match_start.set(r, start.get());
  u.match_end.set(r, end.get());
  r.pointer_to_context(end, u.word, rvm::rightwards, u.homograph_end);
  Homograph h(r, u);

#define US_ONLY(_x, w, s)                          \
  if (u.a_##w == code) {                       \
    if (!h.us()) return true;                  \
    if (!h.insert(u.p_##w)) return false;      \
    h.stress(s);                               \
    return true;                               \
  }
#define US_READING(_x, w, s)                                   \
  if (u.a_##w == code) {                                   \
    const bool done = !h.us() || h.insert(u.p_##w);        \
    h.stress(s);                                           \
    return done;                                           \
  }
#define US_STRESS(_x, w, s)                   \
  if (u.a_##w == code) {                  \
    if (!h.insert(u.p_##w)) return false; \
    if (h.us()) h.stress(s);              \
    return true;                          \
  }
#define TWO_PIECE(_x, w, s)                                 \
  if (u.a_##w == code) {                                \
    if (!h.two_pieces(u.again, u.p_##w)) return false;  \
    h.stress(s);                                        \
    return true;                                        \
  }
#define CATEGORY(_x, w, ...)                    \
  if (u.a_##w == code) {                    \
    if (!h.insert(u.p_##w)) return false;   \
    h.stress(h.category(u.adj) ? 12 : 21);  \
    return true;                            \
  }
#define STRESSED(_x, w, otherwise)              \
  if (u.a_##w == code) {                    \
    if (!h.insert(u.p_##w)) return false;   \
    h.stress(h.stressed() ? 1 : otherwise); \
    return true;                            \
  }
#define STRESSED_US(_x, w, otherwise)                     \
  if (u.a_##w == code) {                              \
    if (h.us() && !h.insert(u.p_##w)) return false;   \
    h.stress(h.stressed() ? 1 : otherwise);           \
    return true;                                      \
  }
#define STRESSED_FORM(_x, w, ...)                                \
  if (u.a_##w == code) {                                     \
    if (h.stressed() && h.insert(u.p_##w)) {                 \
      h.stress(1);                                           \
      return true;                                           \
    }                                                        \
    return h.insert(u.q_##w);                                \
  }
  // A reading whose test holds is given first; a refused insertion falls
  // to the other reading.
#define PREVIOUS(w, s_p, s_q, test)                          \
  if (u.a_##w == code) {                                     \
    if ((test) && h.insert(u.p_##w)) {                       \
      h.stress(s_p);                                         \
      return true;                                           \
    }                                                        \
    if (!h.insert(u.q_##w)) return false;                    \
    h.stress(s_q);                                           \
    return true;                                             \
  }
#define PREVIOUS_UNFENCED(_x, w, s_p, s_q) PREVIOUS(w, s_p, s_q, h.previous_spells(h.previous_word(false), u.before_##w, false))
#define PREVIOUS_FENCED(_x, w, s_p, s_q) PREVIOUS(w, s_p, s_q, h.previous_spells(h.previous_word(true), u.before_##w, true))
#define PREVIOUS_CHANGE(_x, w, s_p, s_q) PREVIOUS(w, s_p, s_q, h.previous_by_change(u.before_##w))
#define PREVIOUS_CHANGE_STRESS_FIRST(_x, w, s_p, s_q)                              \
  if (u.a_##w == code) {                                                           \
    if (h.previous_by_change(u.before_##w)) {                                      \
      h.stress(s_p);                                                               \
      if (h.insert(u.p_##w)) return true;                                          \
    }                                                                              \
    h.stress(s_q);                                                                 \
    return h.insert(u.q_##w);                                                      \
  }
  US_ONLY_ROWS(US_ONLY, _)
  US_READING_ROWS(US_READING, _)
  US_STRESS_ROWS(US_STRESS, _)
  TWO_PIECE_ROWS(TWO_PIECE, _)
  CATEGORY_ROWS(CATEGORY, _)
  STRESSED_ROWS(STRESSED, _)
  STRESSED_US_ROWS(STRESSED_US, _)
  STRESSED_FORM_ROWS(STRESSED_FORM, _)
  PREVIOUS_UNFENCED_ROWS(PREVIOUS_UNFENCED, _)
  PREVIOUS_FENCED_ROWS(PREVIOUS_FENCED, _)
  PREVIOUS_CHANGE_ROWS(PREVIOUS_CHANGE, _)
  PREVIOUS_CHANGE_STRESS_FIRST_ROWS(PREVIOUS_CHANGE_STRESS_FIRST, _)
#define FOLLOWING(_x, w) PREVIOUS(w, 0, 0, h.followed_by(u.after_##w))
  FOLLOWING_ROWS(FOLLOWING, _)
  PREVIOUS(baton, 10, 0, h.next_capital_r(u.next_baton))
  if (u.a_saturday == code) return !h.us() || h.with_flap(u.p_saturday, u.q_saturday);
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(eng_homog_words, 32);

}  // namespace enus61
