// Root stress by spelling: the endings that put secondary stress on the
// root's last syllable, the endings that stress its penultimate, the
// endings that put primary stress on its antepenultimate, the two endings whose stressed syllable depends on the
// letters before them and on the root's length, and the extra stress on
// an unstressed first syllable that the root's beginning or ending calls
// for.
#include "Engine/Languages/enus61/word_stress/spelling.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using spelling::C;
using spelling::Cplus;
using spelling::Cstar;
using spelling::El;
using spelling::Is;
using spelling::keep;
using spelling::L;
using spelling::most;
using spelling::N;
using spelling::none_of;
using spelling::Nplus;
using spelling::Nstar;
using spelling::one_of;
using spelling::Q;
using spelling::V;

// Letter names of the inp character list.
constexpr int kA = 1, kE = 2, kI = 3, kO = 4, kC = 12, kL = 19, kN = 21, kR = 24, kX = 29, kY = 30;

template <class U>
void alternation(Rule& r, const U& u, int16_t value, int16_t count) {
  const ShortVar s = r.short_local(value), n = r.short_local(count);
  r.call(u.strong, s, n);
}

// ---------------------------------------------------------------------------
#define FINAL_ONE_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Stream, morph, "morph")                   \
  X(Stream, syllable, "syllable")             \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Value, clitic, "morph.type=clitic")       \
  X(Value, s_morph, "morph.type=s")           \
  X(Ptr, curr_morph, "curr_morph")            \
  X(Ptr, morph_end, "morph_end")              \
  X(Ptr, word_end, "current_word_end")        \
  X(Short, sylls, "numSylls")                 \
  X(Short, origin, "word_origin_lang")        \
  X(Short, french, "lang_french")             \
  X(Short, final_mark, "final_stress_mark")   \
  X(Set, s477, "final_whole_root")            \
  X(Rule, strong, "apply_strong_alternation") \
  X(Rule, long_alt, "apply_long_alternation") \
  X(Rule, zero, "zero_stress_syll")           \
  X(Text, rs1, "stress.RS1")                  \
  X(Text, rs2, "stress.RS2")                  \
  X(Text, rs4, "stress.RS4")                  \
  X(Text, rs5, "stress.RS5")                  \
  X(Text, rs6, "stress.RS6")                  \
  X(Text, rs7, "stress.RS7")                  \
  X(Text, rs8, "stress.RS8")                  \
  X(Text, rs9, "stress.RS9")                  \
  X(Text, rs10, "stress.RS10")                \
  X(Text, rs11, "stress.RS11")                \
  X(Text, rs12, "stress.RS12")                \
  X(Text, rs19, "stress.RS19")                \
  X(Text, rs20, "stress.RS20")                \
  X(Text, rs21, "stress.RS21")                \
  X(Text, rs22, "stress.RS22")                \
  X(Text, rs23, "stress.RS23")                \
  X(Text, rs24, "stress.RS24")                \
  X(Text, rs25, "stress.RS25")                \
  X(Text, rs26, "stress.RS26")                \
  X(Text, rs27, "stress.RS27")                \
  X(Text, rs28, "stress.RS28")                \
  X(Text, rs29, "stress.RS29")                \
  X(Text, rs30, "stress.RS30")                \
  X(Text, rs31, "stress.RS31")                \
  X(Text, rs32, "stress.RS32")                \
  X(Text, rs33, "stress.RS33")                \
  X(Text, rs34, "stress.RS34")                \
  X(Text, rs35, "stress.RS35")                \
  X(Text, rs36, "stress.RS36")                \
  X(Text, rs37, "stress.RS37")                \
  X(Text, rs38, "stress.RS38")                \
  X(Text, rs39, "stress.RS39")                \
  X(Text, rs40, "stress.RS40")                \
  X(Text, rs41, "stress.RS41")                \
  X(Text, rs42, "stress.RS42")                \
  X(Text, rs43, "stress.RS43")                \
  X(Text, rs44, "stress.RS44")                \
  X(Text, rs45, "stress.RS45")                \
  X(Text, rs46, "stress.RS46")                \
  X(Text, rs47, "stress.RS47")                \
  X(Text, rs48, "stress.RS48")                \
  X(Text, rs49, "stress.RS49")                \
  X(Text, rs50, "stress.RS50")                \
  X(Text, rs51, "stress.RS51")                \
  X(Text, rs52, "stress.RS52")                \
  X(Text, rs53, "stress.RS53")                \
  X(Text, rs54, "stress.RS54")                \
  X(Text, rs55, "stress.RS55")                \
  X(Text, rs56, "stress.RS56")                \
  X(Text, rs57, "stress.RS57")                \
  X(Text, rs58, "stress.RS58")                \
  X(Text, rs59, "stress.RS59")                \
  X(Text, rs60, "stress.RS60")                \
  X(Text, rs61, "stress.RS61")                \
  X(Text, rs62, "stress.RS62")                \
  X(Text, rs63, "stress.RS63")                \
  X(Text, rs64, "stress.RS64")                \
  X(Text, rs65, "stress.RS65")                \
  X(Text, rs66, "stress.RS66")                \
  X(Text, rs67, "stress.RS67")                \
  X(Text, rs68, "stress.RS68")                \
  X(Text, rs69, "stress.RS69")                \
  X(Text, rs70, "stress.RS70")                \
  X(Text, rs71, "stress.RS71")                \
  X(Text, rs72, "stress.RS72")                \
  X(Text, rs73, "stress.RS73")                \
  X(Text, rs74, "stress.RS74")                \
  X(Text, rs75, "stress.RS75")                \
  X(Text, rs76, "stress.RS76")                \
  X(Text, rs77, "stress.RS77")                \
  X(Text, rs78, "stress.RS78")                \
  X(Text, rs79, "stress.RS79")
RVM_USES(FinalOneUses, FINAL_ONE_USES);

bool final_one(Rule& r, const FinalOneUses& u) {
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t start = u.curr_morph.get(r), end = u.morph_end.get(r);
  const int16_t sylls = u.sylls.get(r);
  auto ends_in = [&](std::initializer_list<std::vector<El>> ps) {
    for (const std::vector<El>& p : ps)
      if (s.ends(end, p)) return true;
    return false;
  };
  auto french = [&] { return u.origin.get(r) == u.french.get(r); };
  auto flag = [&] { u.final_mark.set(r, 1); };
  // A root that is not the word's end but goes on with a morph other than
  // a clitic or the s ending keeps its stress elsewhere.
  auto goes_on = [&] {
    if (end == u.word_end.get(r) || r.only_marks_between(r.context(end, u.inp), u.word_end.get(r), u.inp)) return false;
    const uint32_t next = r.token_after(end, u.morph);
    return next != 0 && !r.token_is(next, u.clitic) && !r.token_is(next, u.s_morph);
  };
  auto decide = [&] {
    if (s.begins(start, {V(), V()})) flag();
    if (!french() || sylls != 4) {
      alternation(r, u, 1, 0);
      return true;
    }
    const ShortVar v = r.short_local(1), n = r.short_local(0);
    r.call(u.long_alt, v, n);
    const PtrVar mark_c = r.ptr_local();
    if (const uint32_t first = r.token_after(start, u.syllable); first != 0) mark_c.set(r, rvm::tok_right(first));
    r.call(u.zero, mark_c);
    return true;
  };

  if (r.in_set(u.s477, u.inp, u.curr_morph, u.morph_end)) return decide();

  if (ends_in({{L(u.rs19)}, {L(u.rs20)}, {L(u.rs22), L(u.rs21)}, {L(u.rs9), L(u.rs21)}, {C(), L(u.rs23)},
               {C(), L(u.rs2), L(u.rs23)}, {L(u.rs4), V({kI}), L(u.rs24)}, {L(u.rs25)}, {L(u.rs26)}, {L(u.rs27)}}))
    return decide();

  uint32_t a = 0;
  if (s.ends(end, {none_of({{L(u.rs43)}, {L(u.rs28)}, {L(u.rs29)}, {L(u.rs2)}, {L(u.rs30)}}), keep(&a), L(u.rs76)})) {
    if (goes_on()) return false;
    if (s.ends(a, {one_of({{C()}, {Is(kY)}}), C()})) flag();
    return decide();
  }

  bool at_root_end = false;
  if (ends_in({{L(u.rs78)}, {one_of({{L(u.rs11)}, {L(u.rs7)}, {L(u.rs5)}}), L(u.rs12)}}) ||
      (s.ends(end, {none_of({{L(u.rs33)}}), L(u.rs32)}) && (at_root_end = true)) ||
      ends_in({{none_of({{L(u.rs33)}}), L(u.rs32), L(u.rs6)}, {V(), L(u.rs31)}})) {
    if (at_root_end && goes_on()) return false;
    flag();
    return decide();
  }
  if (french() && s.ends(end, {L(u.rs79)})) {
    flag();
    return decide();
  }

  a = 0;
  const bool french_ending =
      ends_in({{L(u.rs10), L(u.rs77), L(u.rs6)}, {L(u.rs10), L(u.rs42), L(u.rs6)}, {L(u.rs10), L(u.rs43), L(u.rs6)},
               {L(u.rs6), L(u.rs41), L(u.rs6)}, {L(u.rs6), L(u.rs44), L(u.rs6)}}) ||
      s.ends(end, {L(u.rs6), L(u.rs42), keep(&a), L(u.rs6)}) || s.ends(end, {L(u.rs6), L(u.rs45), keep(&a), L(u.rs6)}) ||
      s.ends(end, {L(u.rs6), L(u.rs46), keep(&a), L(u.rs6)}) ||
      ends_in({{L(u.rs49)}, {L(u.rs49), L(u.rs47)}, {L(u.rs49), L(u.rs48)}, {L(u.rs51), L(u.rs47)},
               {L(u.rs51), L(u.rs48)}, {L(u.rs50)}, {L(u.rs54)}, {L(u.rs54), L(u.rs6)},
               {none_of({{L(u.rs53)}}), L(u.rs52)},
               {none_of({{L(u.rs57)}}), V({kA}), V({kA, kO}), L(u.rs56)},
               {none_of({{L(u.rs57)}}), V({kA}), V({kA, kO}), L(u.rs56), L(u.rs56)}, {L(u.rs55)},
               {L(u.rs58), L(u.rs6)}, {L(u.rs1), L(u.rs41), L(u.rs6)}, {L(u.rs1), L(u.rs4), L(u.rs22), L(u.rs6)},
               {L(u.rs1), L(u.rs4), L(u.rs9), L(u.rs6)}, {L(u.rs1), L(u.rs33), L(u.rs59), L(u.rs6)},
               {L(u.rs1), L(u.rs22), L(u.rs59), L(u.rs6)}, {L(u.rs10), L(u.rs7), L(u.rs22), L(u.rs6)},
               {L(u.rs6), L(u.rs7), L(u.rs22), L(u.rs6)}, {V(), L(u.rs61), L(u.rs22), L(u.rs6)},
               {L(u.rs60), L(u.rs6)}, {L(u.rs62), L(u.rs6)}}) ||
      (french() && !ends_in({{L(u.rs40), L(u.rs39)}, {L(u.rs63), L(u.rs39)}, {L(u.rs64), L(u.rs39)}}));
  if (french_ending) {
    const bool begins = a != 0 ? s.begins(start, {Cstar(), V(), V()})
                               : s.begins(start, {Cstar(), one_of({{L(u.rs61)}, {V(), V()}, {V(), C(), C()}})});
    if (begins) flag();
    u.origin.set(r, u.french.get(r));
    if (sylls >= 3 && (s.begins(start, {L(u.rs75), none_of({{V()}})}) || s.begins(start, {L(u.rs65), none_of({{V()}})}))) {
      const ShortVar v = r.short_local(1), n = r.short_local(0);
      r.call(u.long_alt, v, n);
      r.call(u.zero, u.curr_morph);
      return true;
    }
    return decide();
  }

  if (ends_in({{L(u.rs6), L(u.rs8), L(u.rs70), L(u.rs6)}, {L(u.rs6), L(u.rs8), L(u.rs8), L(u.rs6)},
               {L(u.rs6), L(u.rs8), L(u.rs6)}, {L(u.rs66)}, {L(u.rs67)}, {L(u.rs68)},
               {L(u.rs73), L(u.rs7), L(u.rs6)}, {L(u.rs73), L(u.rs6)}, {L(u.rs72), L(u.rs34)},
               {L(u.rs72), L(u.rs2), L(u.rs34)}}))
    return decide();
  if (s.ends(end, {L(u.rs37)}) && s.begins(end, {L(u.rs38)})) return decide();
  if (ends_in({{C(), C({kL}), L(u.rs35)}, {L(u.rs5), L(u.rs35)}, {L(u.rs7), L(u.rs35)}})) return decide();

  if (ends_in({{none_of({{L(u.rs4)}}), L(u.rs36)},
               {one_of({{L(u.rs10)}, {L(u.rs22)}, {L(u.rs8)}, {L(u.rs59)}, {L(u.rs57)}, {L(u.rs63)}, {L(u.rs70)}}),
                L(u.rs12)},
               {none_of({{V()}}), L(u.rs69)}, {L(u.rs71)}})) {
    if (sylls == 2) {
      if (s.begins(start, {Cstar(), one_of({{V()}, {Is(kY)}}), one_of({{spelling::any(), C()}, {L(u.rs7)}})})) flag();
      return decide();
    }
    if (sylls < 2) return decide();
    alternation(r, u, 2, 0);
    return true;
  }
  if (s.ends(end, {L(u.rs74)})) {
    if (sylls <= 2) return decide();
    alternation(r, u, 1, 2);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Penultimate stress. Long roots in -que after two consonants, and five-
// syllable roots in -erature and -ation, through the long alternation.
#define PENULT_LONGALT_USES(X)                          \
  X(Stream, inp, "inp")                                 \
  X(Fences, fence, "stress.fence")                      \
  X(Value, vow, "inp.letter_type=vow")                  \
  X(Value, con, "inp.letter_type=con")                  \
  X(Ptr, morph_end, "morph_end")                        \
  X(Short, root_sylls, "numRootSylls")                  \
  X(Text, rs4, "stress.RS4")                            \
  X(Text, rs6, "stress.RS6")                            \
  X(Text, rs12, "stress.RS12")                          \
  X(Text, rs13, "stress.RS13")                          \
  X(Text, rs14, "stress.RS14")                          \
  X(Text, rs15, "stress.RS15")                          \
  X(Text, rs16, "stress.RS16")                          \
  X(Text, rs17, "stress.RS17")                          \
  X(Text, rs18, "stress.RS18")                          \
  X(Rule, long_alt, "apply_long_alternation")           \
  X(Rule, final_two_opt, "apply_longalt_final_two_opt")
RVM_USES(PenultLongaltUses, PENULT_LONGALT_USES);

bool penult_one_two_longalt(Rule& r, const PenultLongaltUses& u) {
  const int16_t sylls = u.root_sylls.get(r);
  if (sylls < 4) return false;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  auto long_alternation = [&](int16_t value, int16_t count) {
    const ShortVar v = r.short_local(value), n = r.short_local(count);
    r.call(u.long_alt, v, n);
    return true;
  };
  if (s.ends(end, {C(), C(), L(u.rs12)})) {
    r.call(u.final_two_opt);
    return true;
  }
  if (sylls >= 5 && s.ends(end, {one_of({{L(u.rs6)}, {L(u.rs4)}}), L(u.rs13)})) return long_alternation(2, 0);
  if (sylls >= 5 &&
      s.ends(end, {one_of({{L(u.rs15)}, {L(u.rs16)}, {L(u.rs17)}, {L(u.rs18)}}), L(u.rs14)}))
    return long_alternation(1, 1);
  return false;
}

// Secondary stress on the penultimate (dictionary, ceremony), primary by
// the alternation before it.
#define PENULT_TWO_USES(X)                    \
  X(Stream, inp, "inp")                       \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Ptr, morph_end, "morph_end")              \
  X(Short, root_sylls, "numRootSylls")        \
  X(Text, rs4, "stress.RS4")                  \
  X(Text, rs6, "stress.RS6")                  \
  X(Text, rs9, "stress.RS9")                  \
  X(Text, rs11, "stress.RS11")                \
  X(Text, rs15, "stress.RS15")                \
  X(Text, rs22, "stress.RS22")                \
  X(Text, rs59, "stress.RS59")                \
  X(Text, rs130, "stress.RS130")              \
  X(Text, rs131, "stress.RS131")              \
  X(Text, rs132, "stress.RS132")              \
  X(Text, rs133, "stress.RS133")              \
  X(Text, rs134, "stress.RS134")              \
  X(Text, rs135, "stress.RS135")              \
  X(Rule, strong, "apply_strong_alternation")
RVM_USES(PenultTwoUses, PENULT_TWO_USES);

bool penult_two(Rule& r, const PenultTwoUses& u) {
  const int16_t sylls = u.root_sylls.get(r);
  if (sylls < 3) return false;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  for (const std::vector<El>& p :
       {std::vector<El>{one_of({{V()}, {L(u.rs22)}, {L(u.rs9)}}), one_of({{L(u.rs59)}, {L(u.rs11)}}), L(u.rs131)},
        {L(u.rs132)}, {L(u.rs133)}, {L(u.rs134)}, {L(u.rs135), one_of({{L(u.rs6)}, {L(u.rs4)}}), L(u.rs6)}})
    if (s.ends(end, p)) {
      alternation(r, u, 2, 1);
      return true;
    }
  if (s.ends(end, {none_of({{V(), L(u.rs15)}}), L(u.rs130)}) && sylls >= 4) {
    alternation(r, u, 2, 1);
    return true;
  }
  return false;
}

// Primary stress on the penultimate, by the ending; a root that is a
// single vowel, consonants and -ation also marks its first syllable.
#define PENULT_ONE_USES(X)                    \
  X(Stream, inp, "inp")                       \
  X(Stream, syllable, "syllable")             \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Token, var, "syll_var")                   \
  X(Ptr, curr_morph, "curr_morph")            \
  X(Ptr, morph_end, "morph_end")              \
  X(Ptr, last_end, "lastRootSyllEnd")         \
  X(Short, root_sylls, "numRootSylls")        \
  X(Short, origin, "word_origin_lang")        \
  X(Short, french, "lang_french")             \
  X(Text, rs1, "stress.RS1")                  \
  X(Text, rs2, "stress.RS2")                  \
  X(Text, rs4, "stress.RS4")                  \
  X(Text, rs6, "stress.RS6")                  \
  X(Text, rs7, "stress.RS7")                  \
  X(Text, rs8, "stress.RS8")                  \
  X(Text, rs9, "stress.RS9")                  \
  X(Text, rs10, "stress.RS10")                \
  X(Text, rs11, "stress.RS11")                \
  X(Text, rs14, "stress.RS14")                \
  X(Text, rs22, "stress.RS22")                \
  X(Text, rs33, "stress.RS33")                \
  X(Text, rs39, "stress.RS39")                \
  X(Text, rs40, "stress.RS40")                \
  X(Text, rs45, "stress.RS45")                \
  X(Text, rs59, "stress.RS59")                \
  X(Text, rs63, "stress.RS63")                \
  X(Text, rs64, "stress.RS64")                \
  X(Text, rs70, "stress.RS70")                \
  X(Text, rs80, "stress.RS80")                \
  X(Text, rs81, "stress.RS81")                \
  X(Text, rs82, "stress.RS82")                \
  X(Text, rs83, "stress.RS83")                \
  X(Text, rs84, "stress.RS84")                \
  X(Text, rs85, "stress.RS85")                \
  X(Text, rs86, "stress.RS86")                \
  X(Text, rs87, "stress.RS87")                \
  X(Text, rs88, "stress.RS88")                \
  X(Text, rs89, "stress.RS89")                \
  X(Text, rs90, "stress.RS90")                \
  X(Text, rs91, "stress.RS91")                \
  X(Text, rs92, "stress.RS92")                \
  X(Text, rs93, "stress.RS93")                \
  X(Text, rs94, "stress.RS94")                \
  X(Text, rs95, "stress.RS95")                \
  X(Text, rs96, "stress.RS96")                \
  X(Text, rs97, "stress.RS97")                \
  X(Text, rs98, "stress.RS98")                \
  X(Text, rs99, "stress.RS99")                \
  X(Text, rs100, "stress.RS100")              \
  X(Text, rs101, "stress.RS101")              \
  X(Text, rs102, "stress.RS102")              \
  X(Text, rs103, "stress.RS103")              \
  X(Text, rs104, "stress.RS104")              \
  X(Text, rs105, "stress.RS105")              \
  X(Text, rs106, "stress.RS106")              \
  X(Text, rs107, "stress.RS107")              \
  X(Text, rs108, "stress.RS108")              \
  X(Text, rs109, "stress.RS109")              \
  X(Rule, strong, "apply_strong_alternation")
RVM_USES(PenultOneUses, PENULT_ONE_USES);

bool penult_one(Rule& r, const PenultOneUses& u) {
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t start = u.curr_morph.get(r), end = u.morph_end.get(r);
  const int16_t sylls = u.root_sylls.get(r);
  auto penult = [&] {
    alternation(r, u, 1, 1);
    return true;
  };
  // The position, moved rightwards onto the syllable stream, is the end
  // of the syllable that holds the root's last vowel.
  auto in_last_syllable = [&](uint32_t a) { return a != 0 && r.context(a, u.syllable) == u.last_end.get(r); };
  auto r_or = [&](const rvm::use::Text& t) { return one_of({{L(u.rs59)}, {L(t)}}); };

  uint32_t a = 0;
  if (s.ends(end, {keep(&a), L(u.rs80), r_or(u.rs82)}, [&](uint32_t) { return in_last_syllable(a); }))
    return penult();

  for (const std::vector<El>& p :
       {std::vector<El>{one_of({{L(u.rs6)}, {L(u.rs4)}}), L(u.rs81), r_or(u.rs82)},
        {one_of({{L(u.rs84)}, {L(u.rs85)}}), L(u.rs83)},
        {one_of({{L(u.rs6)}, {L(u.rs2)}}), L(u.rs87), r_or(u.rs82)},
        {L(u.rs86)},
        {L(u.rs88)},
        {one_of({{L(u.rs6)}, {L(u.rs4)}}), L(u.rs90), one_of({{L(u.rs8)}, {L(u.rs33)}})},
        {L(u.rs89)},
        {L(u.rs91)},
        {L(u.rs92)},
        {L(u.rs93)},
        {L(u.rs94)},
        {one_of({{L(u.rs95)}, {L(u.rs97)}}), L(u.rs2), L(u.rs8)},
        {L(u.rs96), L(u.rs8)}})
    if (s.ends(end, p)) return penult();

  a = 0;
  if (s.ends(end,
             {one_of({{L(u.rs70)}, {L(u.rs11)}, {L(u.rs8)}, {L(u.rs59)}, {L(u.rs22)}}), keep(&a), L(u.rs4),
              one_of({{L(u.rs10)}, {L(u.rs1)}}), one_of({{L(u.rs9)}, {L(u.rs22)}, {L(u.rs45)}, {}})},
             [&](uint32_t) { return in_last_syllable(a); })) {
    const uint32_t root = r.before_token(start, u.inp);
    if (s.ends(end, {most(Nstar()), V(), most(Cplus()), L(u.rs14)},
               [&](uint32_t pos) { return r.before_token(pos, u.inp) == root; })) {
      const uint32_t from = r.context(start, u.syllable);
      if (const uint32_t first = r.token_after(from, u.syllable); first != 0) {
        const PtrVar mark_c = r.ptr_local();
        mark_c.set(r, rvm::tok_right(first));
        insert_syllable(r, u.syllable, u.var, from, mark_c.get(), u.rs98.short_value());
      }
    }
    return penult();
  }

  if (s.ends(end, {L(u.rs93)}) || s.ends(end, {L(u.rs6), one_of({{L(u.rs22)}, {L(u.rs7)}}), L(u.rs10)})) {
    if (sylls > 3) return false;
    return penult();
  }

  // The endings that keep their stress earlier (America, formula, hysteria).
  const bool kept_earlier = !s.ends(end, {none_of({{L(u.rs101), L(u.rs4)},
                                               {L(u.rs101), L(u.rs1)},
                                               {L(u.rs99)},
                                               {L(u.rs100), L(u.rs10)},
                                               {L(u.rs101), L(u.rs10)},
                                               {L(u.rs102), L(u.rs10)},
                                               {L(u.rs4), L(u.rs70), L(u.rs10)},
                                               {L(u.rs6), L(u.rs70), L(u.rs10)},
                                               {L(u.rs1), L(u.rs9), L(u.rs1)},
                                               {L(u.rs6), L(u.rs9), L(u.rs1)},
                                               {L(u.rs103), L(u.rs1)},
                                               {L(u.rs4), L(u.rs70), L(u.rs1)},
                                               {L(u.rs4), L(u.rs105), L(u.rs1)},
                                               {L(u.rs10), L(u.rs104), L(u.rs1)},
                                               {L(u.rs10), L(u.rs106), L(u.rs1)},
                                               {L(u.rs10), L(u.rs33), L(u.rs1)},
                                               {L(u.rs10), L(u.rs7), L(u.rs1)},
                                               {L(u.rs10), L(u.rs9), L(u.rs1)},
                                               {L(u.rs108)},
                                               {L(u.rs108), L(u.rs22)},
                                               {L(u.rs107)}})});
  if (!kept_earlier && s.ends(end, {V(), most(Nplus()), V({kE})})) return penult();

  if (s.ends(end, {none_of({{L(u.rs22)}}), L(u.rs109)})) return penult();

  if (u.origin.get(r) == u.french.get(r) &&
      s.ends(end, {one_of({{L(u.rs40)}, {L(u.rs63)}, {L(u.rs64)}}), L(u.rs39)}))
    return penult();
  return false;
}

// ---------------------------------------------------------------------------
#define FINAL_TWO_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Ptr, morph_end, "morph_end")              \
  X(Text, rs4, "stress.RS4")                  \
  X(Text, rs8, "stress.RS8")                  \
  X(Text, rs31, "stress.RS31")                \
  X(Text, rs37, "stress.RS37")                \
  X(Text, rs110, "stress.RS110")              \
  X(Text, rs111, "stress.RS111")              \
  X(Text, rs112, "stress.RS112")              \
  X(Text, rs113, "stress.RS113")              \
  X(Text, rs114, "stress.RS114")              \
  X(Text, rs115, "stress.RS115")              \
  X(Text, rs116, "stress.RS116")              \
  X(Text, rs117, "stress.RS117")              \
  X(Text, rs118, "stress.RS118")              \
  X(Rule, strong, "apply_strong_alternation")
RVM_USES(FinalTwoUses, FINAL_TWO_USES);

bool final_two(Rule& r, const FinalTwoUses& u) {
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  for (const std::vector<El>& p : {std::vector<El>{L(u.rs110)}, {L(u.rs4), L(u.rs37)}, {L(u.rs8), L(u.rs37)},
                                   {L(u.rs111)}, {L(u.rs112)}, {L(u.rs113)}, {L(u.rs114)},
                                   {none_of({{V()}}), L(u.rs31)}, {L(u.rs115)}, {C(), L(u.rs116)}, {L(u.rs117)},
                                   {L(u.rs118)}})
    if (s.ends(end, p)) {
      alternation(r, u, 2, 0);
      return true;
    }
  return false;
}

// ---------------------------------------------------------------------------
#define ANTEPENULT_USES(X)                    \
  X(Stream, inp, "inp")                       \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Ptr, morph_end, "morph_end")              \
  X(Short, root_sylls, "numRootSylls")        \
  X(Text, rs1, "stress.RS1")                  \
  X(Text, rs4, "stress.RS4")                  \
  X(Text, rs6, "stress.RS6")                  \
  X(Text, rs10, "stress.RS10")                \
  X(Text, rs22, "stress.RS22")                \
  X(Text, rs61, "stress.RS61")                \
  X(Text, rs119, "stress.RS119")              \
  X(Text, rs120, "stress.RS120")              \
  X(Text, rs121, "stress.RS121")              \
  X(Text, rs122, "stress.RS122")              \
  X(Text, rs123, "stress.RS123")              \
  X(Text, rs124, "stress.RS124")              \
  X(Text, rs125, "stress.RS125")              \
  X(Text, rs126, "stress.RS126")              \
  X(Text, rs127, "stress.RS127")              \
  X(Text, rs128, "stress.RS128")              \
  X(Text, rs129, "stress.RS129")              \
  X(Rule, strong, "apply_strong_alternation")
RVM_USES(AntepenultUses, ANTEPENULT_USES);

bool antepenult_one(Rule& r, const AntepenultUses& u) {
  if (u.root_sylls.get(r) == 2) return false;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  const std::vector<El> endings[] = {
      {one_of({{Q(), L(u.rs120)}, {Q(), L(u.rs123)}, {L(u.rs122)}, {L(u.rs124)}}), one_of({{L(u.rs119)}, {L(u.rs61)}})},
      {L(u.rs121)},
      {L(u.rs125)},
      {L(u.rs126)},
      {L(u.rs127)},
      {one_of({{L(u.rs10)}, {L(u.rs6)}, {L(u.rs4)}}), L(u.rs128)},
      {L(u.rs129), one_of({{L(u.rs1)}, {L(u.rs6)}}), L(u.rs22)}};
  for (const std::vector<El>& p : endings)
    if (s.ends(end, p)) {
      alternation(r, u, 1, 2);
      return true;
    }
  return false;
}

#define SPECIAL_USES(X)                       \
  X(Stream, inp, "inp")                       \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Ptr, morph_end, "morph_end")              \
  X(Short, root_sylls, "numRootSylls")        \
  X(Text, rs4, "stress.RS4")                  \
  X(Text, rs15, "stress.RS15")                \
  X(Text, rs59, "stress.RS59")                \
  X(Text, rs70, "stress.RS70")                \
  X(Text, rs86, "stress.RS86")                \
  X(Text, rs130, "stress.RS130")              \
  X(Text, rs136, "stress.RS136")              \
  X(Text, rs137, "stress.RS137")              \
  X(Text, rs138, "stress.RS138")              \
  X(Text, rs139, "stress.RS139")              \
  X(Text, rs140, "stress.RS140")              \
  X(Rule, strong, "apply_strong_alternation")
RVM_USES(SpecialUses, SPECIAL_USES);

bool special_cases(Rule& r, const SpecialUses& u) {
  int16_t count = 1;
  const int16_t sylls = u.root_sylls.get(r);
  if (sylls < 3) return false;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  uint32_t a = 0;
  if (s.ends(end, {keep(&a), L(u.rs136)})) {
    if (s.ends(a, {L(u.rs137)}) || s.ends(a, {L(u.rs86)}) || s.ends(a, {L(u.rs139)}) || s.ends(a, {L(u.rs140)}))
      count = 2;
    else if (sylls == 3)
      count = 2;
    else if (sylls == 4)
      count = s.ends(end, {C(), C(), L(u.rs136)}) || s.ends(end, {one_of({{L(u.rs70)}, {L(u.rs59)}}), L(u.rs4), L(u.rs136)})
                  ? 2
                  : 3;
    else if (sylls == 5)
      count = 3;
    alternation(r, u, 1, count);
    return true;
  }
  if (s.ends(end, {L(u.rs15), L(u.rs130)}) && sylls == 5 && !s.begins(end, {L(u.rs138)})) {
    alternation(r, u, 1, 2);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
#define TWO_STRESS_BEGIN_USES(X)            \
  X(Stream, inp, "inp")                     \
  X(Stream, phone, "phone")                 \
  X(Stream, syllable, "syllable")           \
  X(Fences, fence, "stress.fence")          \
  X(Value, vow, "inp.letter_type=vow")      \
  X(Value, con, "inp.letter_type=con")      \
  X(Value, ph_vow, "phone.class=vow")       \
  X(Value, ph_con, "phone.class=con")       \
  X(Field, syll_value, "syllable.name")     \
  X(Token, var, "syll_var")                 \
  X(Ptr, morph_end, "morph_end")            \
  X(Short, root_sylls, "numRootSylls")      \
  X(Short, final_mark, "final_stress_mark") \
  X(Set, s480, "no_first_mark")             \
  X(Text, rs3, "stress.RS3")                \
  X(Text, rs98, "stress.RS98")              \
  X(Streams, rs143, "stress.RS143")         \
  X(Text, p5, "stress.RS5_phone")           \
  X(Text, p6, "stress.RS6_phone")           \
  X(Text, p7, "stress.RS7_phone")           \
  X(Text, p22, "stress.RS22_phone")         \
  X(Text, p33, "stress.RS33_phone")         \
  X(Text, p63, "stress.RS63_phone")         \
  X(Text, p144, "stress.RS144_phone")       \
  X(Text, rs1, "stress.RS1")                \
  X(Text, rs2, "stress.RS2")                \
  X(Text, rs6, "stress.RS6")                \
  X(Text, rs7, "stress.RS7")                \
  X(Text, rs10, "stress.RS10")              \
  X(Text, rs11, "stress.RS11")              \
  X(Text, rs22, "stress.RS22")              \
  X(Text, rs40, "stress.RS40")              \
  X(Text, rs47, "stress.RS47")              \
  X(Text, rs59, "stress.RS59")              \
  X(Text, rs70, "stress.RS70")              \
  X(Text, rs75, "stress.RS75")              \
  X(Text, rs141, "stress.RS141")            \
  X(Text, rs142, "stress.RS142")            \
  X(Text, rs145, "stress.RS145")            \
  X(Text, rs146, "stress.RS146")            \
  X(Text, rs147, "stress.RS147")            \
  X(Text, rs148, "stress.RS148")            \
  X(Text, rs149, "stress.RS149")
RVM_USES(TwoStressBeginUses, TWO_STRESS_BEGIN_USES);


bool two_stress_begin(Rule& r, const TwoStressBeginUses& u, PtrVar root_start) {
  const int16_t unstressed = u.rs3.short_value();
  const uint32_t start = r.context(root_start.get(), u.syllable);
  const uint32_t first = r.token_after(start, u.syllable);
  if (first == 0 || r.field(first, u.syll_value) != unstressed) return true;
  const uint32_t e = rvm::tok_right(first);
  const uint32_t second = r.token_after(e, u.syllable);
  if (second == 0 || r.field(second, u.syll_value) == unstressed) return true;
  if (r.in_set(u.s480, u.inp, root_start, u.morph_end)) return false;

  auto mark = [&] { return insert_syllable(r, u.syllable, u.var, start, e, u.rs98.short_value()); };
  const int32_t boundary_stream = u.rs143.data()[0];
  auto at_boundary = [&](int32_t walk) {
    return [=](uint32_t pos) { return r.boundary_over_marks(pos, walk, boundary_stream); };
  };
  if (u.final_mark.get(r) == 1 && mark()) return true;

  spelling::Spelling ph(r, u.phone, u.fence, u.ph_vow, u.ph_con);
  const uint32_t from = root_start.get();
  if ((ph.begins(from, {Cstar(), L(u.p5), one_of({{L(u.p7)}, {L(u.p22)}, {L(u.p33)}, {L(u.p63)}, {L(u.p6)}})},
                 at_boundary(u.phone)) ||
       ph.begins(from, {Cplus(), L(u.p144)}, at_boundary(u.phone))) &&
      mark())
    return true;

  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const bool begins =
      s.begins(from, {Cstar(), L(u.rs10), one_of({{L(u.rs2)}, {L(u.rs7)}})}, at_boundary(u.inp)) ||
      s.begins(from, {one_of({{}, {C({kC})}}), L(u.rs1), one_of({{L(u.rs7)}, {L(u.rs22)}})}, at_boundary(u.inp)) ||
      s.begins(from, {Cstar(), L(u.rs146)}, at_boundary(u.inp)) ||
      s.begins(from, {Cstar(), V(), L(u.rs11)}, at_boundary(u.inp)) || s.begins(from, {L(u.rs145)}) ||
      s.begins(from, {L(u.rs147)}) ||
      s.begins(from, {Nplus(), one_of({{}, {L(u.rs6)}}), L(u.rs2),
                      one_of({{C({kN, kR, kX}), V()},
                              {one_of({{L(u.rs70)}, {L(u.rs40)}, {L(u.rs59)}}), L(u.rs7)},
                              {L(u.rs148)}})}) ||
      s.begins(from, {Cplus(), V(), L(u.rs47)});
  if (begins && mark()) return true;
  if (u.root_sylls.get(r) == 4 &&
      s.ends(u.morph_end.get(r), {C({kR}), one_of({{L(u.rs149)}, {L(u.rs75)}}), L(u.rs141)}) && mark())
    return true;
  if (s.begins(from, {L(u.rs142), L(u.rs59)}) && mark()) return true;
  return false;
}

}  // namespace

RVM_SHARED(final_one);
RVM_SHARED(penult_one_two_longalt);
RVM_SHARED(penult_one);
RVM_SHARED(penult_two);
RVM_SHARED(final_two);
RVM_SHARED(antepenult_one);
RVM_SHARED(special_cases);
RVM_SHARED(two_stress_begin);

}  // namespace enus61
