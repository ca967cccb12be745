// Root endings that keep a secondary stress on the root's last syllable
// besides the main one: celebrate, organize, appetite, index, Romanov,
// architect, porcupine, hurricane, photograph, kilogram, avenue ... A
// reduced last vowel never does; a word of Greek or Latin origin always
// does.
#include "Engine/Languages/enus61/word_stress/spelling.h"

namespace enus61 {
namespace {

using rvm::Rule;
using spelling::C;
using spelling::Cplus;
using spelling::El;
using spelling::Is;
using spelling::keep;
using spelling::L;
using spelling::most;
using spelling::none_of;
using spelling::one_of;
using spelling::V;

using spelling::kD;
using spelling::kL;
using spelling::kR;
using spelling::kT;

// The rows bind both letters and phones, since some endings can be told apart only by how they are
// said. The number of root syllables and the end of the last one are read from shared variables,
// which must already be filled for the root when two_stress_ending runs.
#define TWO_STRESS_ENDING_USES(X)                   \
  X(Stream, inp, "inp")                             \
  X(Stream, phone, "phone")                         \
  X(Stream, syllable, "syllable")                   \
  X(Fences, fence, "ending.fence")                  \
  X(Streams, syllable_edge, "ending.syllable_edge") \
  X(Value, vow, "inp.letter_type=vow")              \
  X(Value, con, "inp.letter_type=con")              \
  X(Value, ph_vow, "phone.class=vow")               \
  X(Value, ph_con, "phone.class=con")               \
  X(Value, red, "phone.manner_of_artic=red")        \
  X(Value, ph_l, "phone.name=l")                    \
  X(Value, ph_r, "phone.name=r")                    \
  X(Value, ph_m, "phone.name=m")                    \
  X(Value, ph_s, "phone.name=s")                    \
  X(Value, ph_T, "phone.name=T")                    \
  X(Field, syll_value, "syllable.name")             \
  X(Ptr, curr_morph, "curr_morph")                  \
  X(Ptr, morph_end, "morph_end")                    \
  X(Ptr, word_end, "current_word_end")              \
  X(Short, classical, "classicalOrigin")            \
  X(Short, origin, "word_origin_lang")              \
  X(Short, spanish, "lang_spanish")                 \
  X(Short, dialect, "dialect")                      \
  X(Short, dialect_uk, "dialect_uk")                \
  X(Short, root_sylls, "numRootSylls")              \
  X(Ptr, last_syll_end, "lastRootSyllEnd")          \
  X(Set, s478, "two_stress_roots")                  \
  X(Set, s479, "one_stress_roots")                  \
  X(Text, phone_Y, "ending.phone_Y")                \
  X(Text, unstressed, "ending.unstressed")          \
  X(Text, dor, "ending.dor")                        \
  X(Text, ate, "ending.ate")                        \
  X(Text, full_ate, "ending.full_ate")              \
  X(Text, ize, "ending.ize")                        \
  X(Text, s, "ending.s")                            \
  X(Text, ed, "ending.ed")                          \
  X(Text, ing, "ending.ing")                        \
  X(Text, er, "ending.er")                          \
  X(Text, et, "ending.et")                          \
  X(Text, x, "ending.x")                            \
  X(Text, v, "ending.v")                            \
  X(Text, p, "ending.p")                            \
  X(Text, h, "ending.h")                            \
  X(Text, r, "ending.r")                            \
  X(Text, d, "ending.d")                            \
  X(Text, w, "ending.w")                            \
  X(Text, e, "ending.e")                            \
  X(Text, ct, "ending.ct")                          \
  X(Text, c, "ending.c")                            \
  X(Text, eign, "ending.eign")                      \
  X(Text, eigh, "ending.eigh")                      \
  X(Text, i, "ending.i")                            \
  X(Text, te, "ending.te")                          \
  X(Text, a, "ending.a")                            \
  X(Text, o, "ending.o")                            \
  X(Text, u, "ending.u")                            \
  X(Text, nd, "ending.nd")                          \
  X(Text, t, "ending.t")                            \
  X(Text, ng, "ending.ng")                          \
  X(Text, rt, "ending.rt")                          \
  X(Text, old, "ending.old")                        \
  X(Text, bank, "ending.bank")                      \
  X(Text, well, "ending.well")                      \
  X(Text, nt, "ending.nt")                          \
  X(Text, ns, "ending.ns")                          \
  X(Text, ai, "ending.ai")                          \
  X(Text, iak, "ending.iak")                        \
  X(Text, ak, "ending.ak")                          \
  X(Text, ne, "ending.ne")                          \
  X(Text, ane, "ending.ane")                        \
  X(Text, ake, "ending.ake")                        \
  X(Text, czek, "ending.czek")                      \
  X(Text, lf, "ending.lf")                          \
  X(Text, oi, "ending.oi")                          \
  X(Text, au, "ending.au")                          \
  X(Text, ft, "ending.ft")                          \
  X(Text, z, "ending.z")                            \
  X(Text, ap, "ending.ap")                          \
  X(Text, ee, "ending.ee")                          \
  X(Text, off, "ending.off")                        \
  X(Text, ome, "ending.ome")                        \
  X(Text, dro, "ending.dro")                        \
  X(Text, so, "ending.so")                          \
  X(Text, icon, "ending.icon")                      \
  X(Text, ez, "ending.ez")                          \
  X(Text, tron, "ending.tron")                      \
  X(Text, az, "ending.az")                          \
  X(Text, ac, "ending.ac")                          \
  X(Text, ire, "ending.ire")                        \
  X(Text, ale, "ending.ale")                        \
  X(Text, ue, "ending.ue")                          \
  X(Text, g, "ending.g")                            \
  X(Text, ec, "ending.ec")                          \
  X(Text, rse, "ending.rse")                        \
  X(Text, use, "ending.use")                        \
  X(Text, ad, "ending.ad")
RVM_USES(TwoStressEndingUses, TWO_STRESS_ENDING_USES);

// Answers yes or no and inserts nothing itself. The checks are layered, and the first that reaches
// a verdict returns it: origin and dialect come first, then the list of exceptions, the reduced
// vowel, the list of roots that keep the stress, special rules for a few endings, and last the
// general table of endings. Moving a check up or down changes which one wins for a root that
// several would match.
bool two_stress_ending(Rule& r, const TwoStressEndingUses& u) {
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  // All patterns are anchored at the morph's right edge, so a pattern describes the last letters
  // and says nothing about how the root begins. The optional accept callback sees the position
  // where a match starts and can refuse it.
  auto ends = [&](const std::vector<El>& p, const spelling::Spelling::Accept& accept = {}) {
    return s.ends(end, p, accept);
  };
  auto same = [&](uint32_t a, uint32_t b) { return r.before_token(a, u.inp) == r.before_token(b, u.inp); };

  // Stands before the one_stress_roots lookup, so that list cannot take the stress away from a
  // root marked as classical.
  if (u.classical.get(r) == 1) return true;
  if (u.origin.get(r) == u.spanish.get(r) && ends({L(u.dor)})) return true;
  // British speech keeps the second stress of an -ate said with its full
  // vowel (the verbs donate, rotate, migrate), whatever comes before it.
  if (u.dialect.get(r) == u.dialect_uk.get(r) && ends({L(u.ate)})) {
    // Letters cannot show whether the ending has its full vowel, so a second matcher runs over the
    // phone stream with the phone classes for vowel and consonant, from the same right edge. If
    // the phones do not match, the root is not refused but goes on to the ordinary checks.
    spelling::Spelling ph(r, u.phone, u.fence, u.ph_vow, u.ph_con);
    if (ph.ends(end, {L(u.full_ate)})) return true;
  }
  // Overrides everything below, the two_stress_roots list included, but none of the returns above.
  if (r.in_set(u.s479, u.inp, u.curr_morph, u.morph_end)) return false;
  // The last full vowel: a reduced one met first means no second stress.
  for (uint32_t ph = r.token_before(r.context(end, u.phone), u.phone); ph != 0;
       ph = r.token_before(rvm::tok_left(ph), u.phone)) {
    // Consonants are passed over from right to left until a vowel turns up. The reduced test comes
    // before the vowel test, so that a phone with both features ends in a refusal. A root without
    // a vowel phone simply runs out of the loop and continues.
    if (r.token_is(ph, u.red)) return false;
    if (r.token_is(ph, u.ph_vow)) break;
  }
  // Reached only when the last vowel is not reduced, so a listed root said with a reduced vowel
  // has already been refused.
  if (r.in_set(u.s478, u.inp, u.curr_morph, u.morph_end)) return true;
  // -ate after an unstressed syllable in three syllables or more.
  if (ends({L(u.ate)}) && u.root_sylls.get(r) >= 3) {
    // Steps back from the end of the root's last syllable to the one before it. In celebrate, last
    // is the syllable of the ending and before is the middle one; if that is marked unstressed,
    // the answer is yes. If it is not, the root still has the later checks ahead of it.
    const uint32_t last = r.token_before(r.context(u.last_syll_end.get(r), u.syllable), u.syllable);
    const uint32_t before = last != 0 ? r.token_before(rvm::tok_left(last), u.syllable) : 0;
    if (before != 0 && r.field(before, u.syll_value) == u.unstressed.short_value()) return true;
  }
  // -ize in three syllables, or after a consonant other than l.
  uint32_t at = 0;
  // keep stores the position in front of the ending in at, from which the preceding letter is then
  // found. Organize passes on its three syllables. Of two-syllable roots, baptize passes through
  // its t, while stylize gets nothing here because of its l. That is no refusal: the phones and
  // the table of endings still have their turn.
  if (s.ends(end, {keep(&at), L(u.ize)})) {
    const uint32_t before = r.token_before(r.context(at, u.inp, rvm::leftwards), u.inp);
    if (u.root_sylls.get(r) >= 3 || (before != 0 && !r.token_is(before, u.vow) && r.token_name(before, u.inp) != kL))
      return true;
  }
  // The vowel of bite last, or before a last consonant other than l, r, m,
  // s and th.
  {
    // Works on the sound and not the spelling. Appetite passes because its last phone is a
    // consonant outside the excluded ones and the phone before it is phone_Y. An excluded
    // consonant only skips this shortcut, and a letter pattern further down may still accept the
    // root.
    const uint32_t last = r.token_before(r.context(end, u.phone), u.phone);
    if (r.token_named(last, u.phone_Y)) return true;
    if (r.token_is(last, u.ph_con) && !r.token_is(last, u.ph_l) && !r.token_is(last, u.ph_r) &&
        !r.token_is(last, u.ph_m) && !r.token_is(last, u.ph_s) && !r.token_is(last, u.ph_T) &&
        r.token_named(r.token_before(rvm::tok_left(last), u.phone), u.phone_Y))
      return true;
  }
  // -ate before the word's end or an inflection only (not -ately).
  if (ends({L(u.ate)}) && !same(end, u.word_end.get(r)) &&
      !s.begins(end, {one_of({{L(u.s)}, {L(u.ed)}, {L(u.ing)}, {L(u.er)}})}))
    return false;
  if (ends({one_of({{Is(kR)}, {Is(kL)}, {V(), Is(kD)}}), L(u.et)})) return false;
  if (r.context(end, u.inp) == 0) return false;

  // The endings, in reading order.
  const auto not_doubled = [&](uint32_t pos) {
    // Compares the first letter of the match with the letter in front of it. Donate passes because
    // o stands before the n; a spelling like collate is turned away because l stands before l.
    // When either letter is missing there is nothing doubled, and the match is accepted.
    const uint32_t further = r.token_before(r.context(pos, u.inp, rvm::leftwards), u.inp);
    const uint32_t consonant = r.token_after(pos, u.inp);
    return further == 0 || consonant == 0 || r.token_name(further, u.inp) != r.token_name(consonant, u.inp);
  };
  // e, i and consonants (counterfeit), the e and the i in one syllable.
  const auto ei = [&] {
    // The two excluded spellings are ruled out once, before any count of consonants is tried.
    if (!ends({none_of({{L(u.eign)}, {L(u.eigh)}})})) return false;
    // Tries zero to four closing consonants, building one pattern for each count. In counterfeit
    // the match comes at n = 1.
    for (int n = 0; n <= 4; ++n) {
      std::vector<El> p{L(u.e), keep(&at), L(u.i)};
      for (int k = 0; k < n; ++k) p.push_back(C());
      // The match must be evaluated before the boundary check, because it is the match that sets
      // at to the point between the two vowels. A syllable edge at that point, as in a word like
      // atheist, means two separate vowels, and the spelling is passed over.
      if (ends(p) && !r.boundary_over_marks(at, u.inp, u.syllable_edge.data()[0])) return true;
    }
    return false;
  };
  // One or more consonants other than t after the vowel pair (railroad).
  const auto vowel_pair = [&] {
    // At least one consonant is required, so a root that ends in the pair itself does not match
    // here. Four is the limit.
    for (int n = 1; n <= 4; ++n) {
      std::vector<El> p{none_of({{L(u.d)}, {L(u.s)}}), L(u.ai)};
      // C with a letter in braces takes any consonant except that one, the opposite of Is, which
      // takes just the letter named.
      for (int k = 0; k < n; ++k) p.push_back(C({kT}));
      // The empty alternative makes the closing e optional, so both spellings are covered by the
      // same pattern.
      p.push_back(one_of({{L(u.e)}, {}}));
      if (ends(p)) return true;
    }
    return false;
  };
  // One hit is enough, and a root that matches none of these gets no second stress. No pattern
  // depends on another having been tried before it, so their order does not affect the answer.
  // Index is accepted by a vowel and x, architect by e and ct, hurricane by ane, and photograph by
  // ap and h through the empty alternative between them. The exclusion in braces matters here too:
  // institute matches u, consonant, e, while signature does not match that pattern because its
  // consonant is r.
  return ends({V(), L(u.x)}) || ends({V(), L(u.v)}) || ends({none_of({{V(), L(u.h)}, {V(), L(u.r)}}), V(), L(u.p)}) ||
         ends({L(u.e), one_of({{L(u.v)}, {L(u.w)}}), L(u.d)}) || ends({L(u.e), one_of({{L(u.ct)}, {L(u.c)}})}) ||
         ei() || ends({C(), one_of({{L(u.a)}, {L(u.o)}}), L(u.te)}, not_doubled) ||
         ends({one_of({{L(u.a)}, {L(u.o)}}),
               one_of({{L(u.w)}, {L(u.h)}, {L(u.u)}, {L(u.u), L(u.nd)}, {L(u.t)}, {L(u.ng)}, {L(u.rt)}})}) ||
         ends({C(), L(u.old)}) || ends({L(u.bank)}) || ends({L(u.well)}) ||
         ends({C(), L(u.ai), one_of({{L(u.r)}, {L(u.nt)}, {L(u.ns)}})}) ||
         ends({C(), one_of({{L(u.iak)}, {L(u.ak)}})}) || ends({one_of({{L(u.i)}, {L(u.e)}}), L(u.ne)}) ||
         ends({L(u.u), C({kR}), L(u.e)}) || ends({L(u.ane)}) || ends({L(u.e), one_of({{L(u.w)}, {L(u.er)}})}) ||
         ends({L(u.ake)}) || ends({L(u.czek)}) || ends({one_of({{L(u.o)}, {L(u.i)}}), L(u.lf)}) ||
         ends({L(u.oi), Cplus()}) || ends({L(u.au), Cplus()}) || ends({L(u.o), C(), L(u.e)}) ||
         ends({one_of({{L(u.i)}, {L(u.a)}}), L(u.ft)}) || ends({L(u.i), one_of({{L(u.d)}, {L(u.z)}}), L(u.e)}) ||
         ends({L(u.ap), one_of({{}, {L(u.w)}}), L(u.h)}) || ends({L(u.ee), Cplus()}) || vowel_pair() ||
         ends({L(u.off)}) || ends({one_of({{L(u.dro)}, {L(u.so)}, {L(u.z)}}), L(u.ome)}) ||
         ends({one_of({{L(u.a)}, {L(u.o)}}), one_of({{L(u.z)}, {L(u.s)}}), L(u.e)}) || ends({L(u.icon)}) ||
         ends({L(u.ez)}) || ends({L(u.o), L(u.tron)}) || ends({L(u.o), L(u.o), most(Cplus())}) ||
         ends({C(), none_of({{L(u.ac)}}), L(u.az)}) || ends({L(u.a), one_of({{L(u.i)}, {L(u.ire)}})}) ||
         ends({C(), C(), L(u.ale)}) ||
         ends({one_of({{L(u.w)}, {L(u.d)}, {L(u.u)}, {L(u.r)}, {L(u.g)}, {L(u.ec)}, {L(u.s)}}), L(u.ue)}) ||
         ends({L(u.o), one_of({{}, {L(u.u)}}), L(u.rse)}) || ends({L(u.o), one_of({{L(u.ne)}, {L(u.use)}})}) ||
         ends({L(u.ad)});
}

}  // namespace

RVM_SHARED(two_stress_ending);

}  // namespace enus61
