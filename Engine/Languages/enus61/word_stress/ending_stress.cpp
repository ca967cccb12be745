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

// Letter names of the inp character list.
constexpr int kD = 13, kL = 19, kR = 24, kT = 26;

#define TWO_STRESS_ENDING_USES(X)            \
  X(Stream, inp, "inp")                      \
  X(Stream, phone, "phone")                  \
  X(Stream, syllable, "syllable")            \
  X(Fences, fence, "ending.fence")           \
  X(Streams, f4, "ending.F4")                \
  X(Value, vow, "inp.letter_type=vow")       \
  X(Value, con, "inp.letter_type=con")       \
  X(Value, ph_vow, "phone.class=vow")        \
  X(Value, ph_con, "phone.class=con")        \
  X(Value, red, "phone.manner_of_artic=red") \
  X(Value, ph_l, "phone.name=l")             \
  X(Value, ph_r, "phone.name=r")             \
  X(Value, ph_m, "phone.name=m")             \
  X(Value, ph_s, "phone.name=s")             \
  X(Value, ph_T, "phone.name=T")             \
  X(Field, syll_value, "syllable.name")      \
  X(Ptr, curr_morph, "curr_morph")           \
  X(Ptr, morph_end, "morph_end")             \
  X(Ptr, word_end, "current_word_end")       \
  X(Short, classical, "classicalOrigin")     \
  X(Short, origin, "word_origin_lang")       \
  X(Short, spanish, "lang_spanish")          \
  X(Short, root_sylls, "numRootSylls")       \
  X(Ptr, last_syll_end, "lastRootSyllEnd")   \
  X(Set, s478, "two_stress_roots")           \
  X(Set, s479, "one_stress_roots")           \
  X(Text, p1, "ending.P1")                   \
  X(Text, v1, "ending.V1")                   \
  X(Texts, t, "ending.T1..ending.T74")
RVM_USES(TwoStressEndingUses, TWO_STRESS_ENDING_USES);

bool two_stress_ending(Rule& r, const TwoStressEndingUses& u) {
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  auto t = [&](int n) { return L(u.t[n]); };
  auto ends = [&](const std::vector<El>& p, const spelling::Spelling::Accept& accept = {}) {
    return s.ends(end, p, accept);
  };
  auto same = [&](uint32_t a, uint32_t b) { return r.before_token(a, u.inp) == r.before_token(b, u.inp); };

  if (u.classical.get(r) == 1) return true;
  if (u.origin.get(r) == u.spanish.get(r) && ends({t(1)})) return true;
  if (r.in_set(u.s479, u.inp, u.curr_morph, u.morph_end)) return false;
  // The last full vowel: a reduced one met first means no second stress.
  for (uint32_t ph = r.token_before(r.context(end, u.phone), u.phone); ph != 0;
       ph = r.token_before(rvm::tok_left(ph), u.phone)) {
    if (r.token_is(ph, u.red)) return false;
    if (r.token_is(ph, u.ph_vow)) break;
  }
  if (r.in_set(u.s478, u.inp, u.curr_morph, u.morph_end)) return true;
  // -ate after an unstressed syllable in three syllables or more.
  if (ends({t(2)}) && u.root_sylls.get(r) >= 3) {
    const uint32_t last = r.token_before(r.context(u.last_syll_end.get(r), u.syllable), u.syllable);
    const uint32_t before = last != 0 ? r.token_before(rvm::tok_left(last), u.syllable) : 0;
    if (before != 0 && r.field(before, u.syll_value) == u.v1.short_value()) return true;
  }
  // -ize in three syllables, or after a consonant other than l.
  uint32_t at = 0;
  if (s.ends(end, {keep(&at), t(3)})) {
    const uint32_t before = r.token_before(r.context(at, u.inp, rvm::leftwards), u.inp);
    if (u.root_sylls.get(r) >= 3 || (before != 0 && !r.token_is(before, u.vow) && r.token_name(before, u.inp) != kL))
      return true;
  }
  // The vowel of bite last, or before a last consonant other than l, r, m,
  // s and th.
  {
    const uint32_t last = r.token_before(r.context(end, u.phone), u.phone);
    if (r.token_named(last, u.p1)) return true;
    if (r.token_is(last, u.ph_con) && !r.token_is(last, u.ph_l) && !r.token_is(last, u.ph_r) &&
        !r.token_is(last, u.ph_m) && !r.token_is(last, u.ph_s) && !r.token_is(last, u.ph_T) &&
        r.token_named(r.token_before(rvm::tok_left(last), u.phone), u.p1))
      return true;
  }
  // -ate before the word's end or an inflection only (not -ately).
  if (ends({t(4)}) && !same(end, u.word_end.get(r)) &&
      !s.begins(end, {one_of({{t(5)}, {t(6)}, {t(7)}, {t(8)}})}))
    return false;
  if (ends({one_of({{Is(kR)}, {Is(kL)}, {V(), Is(kD)}}), t(9)})) return false;
  if (r.context(end, u.inp) == 0) return false;

  // The endings, in reading order.
  const auto not_doubled = [&](uint32_t pos) {
    const uint32_t further = r.token_before(r.context(pos, u.inp, rvm::leftwards), u.inp);
    const uint32_t consonant = r.token_after(pos, u.inp);
    return further == 0 || consonant == 0 || r.token_name(further, u.inp) != r.token_name(consonant, u.inp);
  };
  // e, i and consonants (counterfeit), the e and the i in one syllable.
  const auto ei = [&] {
    if (!ends({none_of({{t(20)}, {t(21)}})})) return false;
    for (int n = 0; n <= 4; ++n) {
      std::vector<El> p{t(17), keep(&at), t(22)};
      for (int k = 0; k < n; ++k) p.push_back(C());
      if (ends(p) && !r.boundary_over_marks(at, u.inp, u.f4.data()[0])) return true;
    }
    return false;
  };
  // One or more consonants other than t after the vowel pair (railroad).
  const auto vowel_pair = [&] {
    for (int n = 1; n <= 4; ++n) {
      std::vector<El> p{none_of({{t(15)}, {t(54)}}), t(53)};
      for (int k = 0; k < n; ++k) p.push_back(C({kT}));
      p.push_back(one_of({{t(17)}, {}}));
      if (ends(p)) return true;
    }
    return false;
  };
  return ends({V(), t(10)}) || ends({V(), t(11)}) ||
         ends({none_of({{V(), t(13)}, {V(), t(14)}}), V(), t(12)}) ||
         ends({t(17), one_of({{t(11)}, {t(16)}}), t(15)}) || ends({t(17), one_of({{t(18)}, {t(19)}})}) || ei() ||
         ends({C(), one_of({{t(24)}, {t(25)}}), t(23)}, not_doubled) ||
         ends({one_of({{t(24)}, {t(25)}}),
               one_of({{t(16)}, {t(13)}, {t(26)}, {t(26), t(27)}, {t(28)}, {t(29)}, {t(30)}})}) ||
         ends({C(), t(31)}) || ends({t(32)}) || ends({t(33)}) ||
         ends({C(), t(36), one_of({{t(14)}, {t(34)}, {t(35)}})}) || ends({C(), one_of({{t(37)}, {t(38)}})}) ||
         ends({one_of({{t(22)}, {t(17)}}), t(39)}) || ends({t(40), C({kR}), t(17)}) || ends({t(41)}) ||
         ends({t(17), one_of({{t(16)}, {t(8)}})}) || ends({t(42)}) || ends({t(43)}) ||
         ends({one_of({{t(45)}, {t(22)}}), t(44)}) || ends({t(46), Cplus()}) || ends({t(47), Cplus()}) ||
         ends({t(45), C(), t(17)}) || ends({one_of({{t(22)}, {t(24)}}), t(48)}) ||
         ends({t(22), one_of({{t(49)}, {t(50)}}), t(17)}) || ends({t(51), one_of({{}, {t(16)}}), t(13)}) ||
         ends({t(52), Cplus()}) || vowel_pair() || ends({t(55)}) ||
         ends({one_of({{t(57)}, {t(58)}, {t(50)}}), t(56)}) ||
         ends({one_of({{t(24)}, {t(25)}}), one_of({{t(50)}, {t(54)}}), t(17)}) || ends({t(59)}) || ends({t(60)}) ||
         ends({t(25), t(61)}) || ends({t(25), t(25), most(Cplus())}) || ends({C(), none_of({{t(63)}}), t(62)}) ||
         ends({t(24), one_of({{t(22)}, {t(64)}})}) || ends({C(), C(), t(65)}) ||
         ends({one_of({{t(16)}, {t(67)}, {t(26)}, {t(68)}, {t(69)}, {t(70)}, {t(5)}}), t(66)}) ||
         ends({t(25), one_of({{}, {t(40)}}), t(71)}) || ends({t(25), one_of({{t(72)}, {t(73)}})}) || ends({t(74)});
}

}  // namespace

RVM_SHARED(two_stress_ending);

}  // namespace enus61
