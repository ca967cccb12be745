// Pronoun against determiner (esse livro, esse é meu), and the words
// that are a preposition with a demonstrative or a form of dar (desse
// livro; se eu desse, tu deste).
#include "Engine/Languages/ptbr/disambiguation/disambiguation.h"

namespace ptbr::disambiguation {

using rvm::PtrVar;

#define PRO_DET_USES(X)                 \
  PTBR_DISAMBIGUATION_MARKS(X)          \
  X(Text, q1, "disambiguation.Q1")
RVM_USES(ProDetUses, PRO_DET_USES);

enum class ProDet { none, pronoun, determiner };

// The first test that holds picks the reading. With none holding before the last pass it returns
// false and writes no mark, so the word stays open for a later pass. The contraction branch of
// disambiguate_desse_or_deste reaches this choice too, through pronoun_or_determiner.
bool pro_vs_det(rvm::Rule& r, const ProDetUses& u, PtrVar word, PtrVar word_end) {
  const Around<ProDetUses> w(r, u, word, word_end);
  const uint32_t self = w.self(), next = w.next();
  if (self == 0) return false;
  ProDet reading = ProDet::none;
  bool object = false;
  // Tested before the next word is looked at, so a noun after an enclitic can't turn it into a
  // determiner.
  if (w.preceded_by(u.q1)) {
    // An enclitic after the hyphen: vê-lo.
    reading = ProDet::pronoun;
    object = true;
  } else if (w.is(next, u.nounadj)) {
    reading = ProDet::determiner;
  } else if (w.is(next, u.prep) || w.is(next, u.inflect) || w.is(next, u.relpro) || w.ends_stretch()) {
    reading = ProDet::pronoun;
  } else if (!w.last_pass()) {
    return false;
  } else {
    // An unstressed word was marked by the determiner marks.
    reading = next != 0 && w.stress_of(self) < 0 ? ProDet::determiner : ProDet::pronoun;
  }
  if (object) w.mark(u.obj);
  w.mark(reading == ProDet::pronoun ? u.pro : u.det);
  // Added to either reading, since it depends on the word's own undef mark and not on its
  // neighbours.
  if (w.is(self, u.undef)) w.mark(u.bare);
  return true;
}
RVM_SHARED(pro_vs_det);

#define DESSE_DESTE_USES(X)                       \
  PTBR_DISAMBIGUATION_MARKS(X)                    \
  X(Text, e5, "disambiguation.E5")                \
  X(Text, e6, "disambiguation.E6")                \
  X(Text, f5, "disambiguation.F5")                \
  X(Text, f6, "disambiguation.F6")                \
  X(Text, p3, "disambiguation.P3")                \
  X(Text, p4, "disambiguation.P4")                \
  X(Rule, followed_by_hyphen, "followed_by_hyphen") \
  X(Rule, pronoun_or_determiner, "pro_vs_det")    \
  X(Rule, mark_stress, "mark_word_stress")
RVM_USES(DesseDesteUses, DESSE_DESTE_USES);

// none means undecided: the rule then fails without marking the word.
enum class DesseDeste { none, verb, contraction };

DesseDeste desse_or_deste(rvm::Rule& r, const DesseDesteUses& u, const Around<DesseDesteUses>& w) {
  const uint32_t prev = w.prev(), next = w.next();
  // 1, 2: before what follows a verb; an enclitic after a hyphen.
  if (w.any(next, u.prep, u.relpro, u.subord, u.coord, u.det)) return DesseDeste::verb;
  if (r.call(u.followed_by_hyphen, w.s, w.e) && w.any(next, u.pro, u.pro_det, u.a)) return DesseDeste::verb;
  // 3: after a subject pronoun, the forms that go with it.
  if (w.is(prev, u.subj) && w.is(prev, u.pro)) {
    // A subject pronoun alone doesn't make the verb; the word's spelling has to pair with that
    // pronoun. A mismatch is settled as the contraction at once, without waiting for the last
    // pass.
    if (w.is(prev, u.sg) && w.spelled({&u.e5})) return DesseDeste::verb;
    if (w.preceded_by(u.p4) && w.spelled({&u.e6})) return DesseDeste::verb;
    if (w.preceded_by(u.p3) && (w.spelled({&u.f6}) || w.spelled({&u.f5}))) return DesseDeste::verb;
    return DesseDeste::contraction;
  }
  return w.last_pass() ? DesseDeste::contraction : DesseDeste::none;
}

bool disambiguate_desse_or_deste(rvm::Rule& r, const DesseDesteUses& u, PtrVar word, PtrVar word_end) {
  const Around<DesseDesteUses> w(r, u, word, word_end);
  if (w.self() == 0) return false;
  switch (desse_or_deste(r, u, w)) {
    case DesseDeste::verb:
      // Each mark is its own statement, so one that can't be written doesn't stop those after it.
      w.mark(u.verb);
      w.mark(u.inflect);
      r.call(u.mark_stress, word, r.int_local(1));
      w.mark(w.spelled({&u.e6}) ? u.pl : u.sg);
      return true;
    case DesseDeste::contraction:
      w.mark(u.prep);
      w.mark(u.pro_det);
      // Chooses pronoun or determiner by the following word: in desse livro the noun makes it a
      // determiner. The result is not read, so the contraction's remaining marks follow either
      // way.
      r.call(u.pronoun_or_determiner, word, word_end);
      w.mark(u.dem);
      // Comes after the call because pro_vs_det reads the word's stress in its last-pass default,
      // where a negative value with a word following means determiner.
      r.call(u.mark_stress, word, r.int_local(-1));
      return true;
    case DesseDeste::none:
      break;
  }
  return false;
}
RVM_SHARED_LOCALS(disambiguate_desse_or_deste, 12);

}  // namespace ptbr::disambiguation
