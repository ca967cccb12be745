// Root stress by spelling: the endings that put secondary stress on the
// root's last syllable, the endings that put primary stress on its
// antepenultimate, the two endings whose stressed syllable depends on the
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
using spelling::keep;
using spelling::L;
using spelling::none_of;
using spelling::Nplus;
using spelling::one_of;
using spelling::Q;
using spelling::V;

// Letter names of the inp character list.
constexpr int kC = 12, kN = 21, kR = 24, kX = 29;

template <class U>
void alternation(Rule& r, const U& u, int16_t value, int16_t count) {
  const ShortVar s = r.short_local(value), n = r.short_local(count);
  r.call(u.strong, s, n);
}

// ---------------------------------------------------------------------------
#define FINAL_TWO_USES(X)                                                                                        \
  X(Stream, inp, "inp") X(Streams, fence, "stress.fence") X(Value, vow, "inp.letter_type=vow")                      \
  X(Value, con, "inp.letter_type=con") X(Ptr, morph_end, "morph_end") X(Text, rs4, "stress.RS4")                   \
  X(Text, rs8, "stress.RS8") X(Text, rs31, "stress.RS31") X(Text, rs37, "stress.RS37") X(Text, rs110, "stress.RS110") \
  X(Text, rs111, "stress.RS111") X(Text, rs112, "stress.RS112") X(Text, rs113, "stress.RS113")                      \
  X(Text, rs114, "stress.RS114") X(Text, rs115, "stress.RS115") X(Text, rs116, "stress.RS116")                      \
  X(Text, rs117, "stress.RS117") X(Text, rs118, "stress.RS118") X(Rule, strong, "apply_strong_alternation")
RVM_USES(FinalTwoUses, FINAL_TWO_USES);

bool final_two(Rule& r, const FinalTwoUses& u) {
  r.fence(u.fence);
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r.instance());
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
#define ANTEPENULT_USES(X)                                                                                       \
  X(Stream, inp, "inp") X(Streams, fence, "stress.fence") X(Value, vow, "inp.letter_type=vow")                      \
  X(Value, con, "inp.letter_type=con") X(Ptr, morph_end, "morph_end") X(Short, root_sylls, "numRootSylls")           \
  X(Text, rs1, "stress.RS1") X(Text, rs4, "stress.RS4") X(Text, rs6, "stress.RS6") X(Text, rs10, "stress.RS10")    \
  X(Text, rs22, "stress.RS22") X(Text, rs61, "stress.RS61") X(Text, rs119, "stress.RS119")                         \
  X(Text, rs120, "stress.RS120") X(Text, rs121, "stress.RS121") X(Text, rs122, "stress.RS122")                      \
  X(Text, rs123, "stress.RS123") X(Text, rs124, "stress.RS124") X(Text, rs125, "stress.RS125")                      \
  X(Text, rs126, "stress.RS126") X(Text, rs127, "stress.RS127") X(Text, rs128, "stress.RS128")                      \
  X(Text, rs129, "stress.RS129") X(Rule, strong, "apply_strong_alternation")
RVM_USES(AntepenultUses, ANTEPENULT_USES);

bool antepenult_one(Rule& r, const AntepenultUses& u) {
  r.fence(u.fence);
  if (u.root_sylls.get(r.instance()) == 2) return false;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r.instance());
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

#define SPECIAL_USES(X)                                                                                          \
  X(Stream, inp, "inp") X(Streams, fence, "stress.fence") X(Value, vow, "inp.letter_type=vow")                      \
  X(Value, con, "inp.letter_type=con") X(Ptr, morph_end, "morph_end") X(Short, root_sylls, "numRootSylls")           \
  X(Text, rs4, "stress.RS4") X(Text, rs15, "stress.RS15") X(Text, rs59, "stress.RS59") X(Text, rs70, "stress.RS70") \
  X(Text, rs86, "stress.RS86") X(Text, rs130, "stress.RS130") X(Text, rs136, "stress.RS136")                        \
  X(Text, rs137, "stress.RS137") X(Text, rs138, "stress.RS138") X(Text, rs139, "stress.RS139")                      \
  X(Text, rs140, "stress.RS140") X(Rule, strong, "apply_strong_alternation")
RVM_USES(SpecialUses, SPECIAL_USES);

bool special_cases(Rule& r, const SpecialUses& u) {
  int16_t count = 1;
  r.fence(u.fence);
  const int16_t sylls = u.root_sylls.get(r.instance());
  if (sylls < 3) return false;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r.instance());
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
#define TWO_STRESS_BEGIN_USES(X)                                                                                 \
  X(Stream, inp, "inp") X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Streams, fence, "stress.fence") \
  X(Value, vow, "inp.letter_type=vow") X(Value, con, "inp.letter_type=con") X(Value, ph_vow, "phone.class=vow")      \
  X(Value, ph_con, "phone.class=con") X(Field, syll_value, "syllable.name") X(Token, var, "syll_var")                \
  X(Ptr, morph_end, "morph_end") X(Short, root_sylls, "numRootSylls") X(Short, final_mark, "final_stress_mark")      \
  X(Set, s480, "no_first_mark") X(Text, rs3, "stress.RS3") X(Text, rs98, "stress.RS98")                             \
  X(Streams, rs143, "stress.RS143") X(Text, p5, "stress.RS5_phone") X(Text, p6, "stress.RS6_phone")                 \
  X(Text, p7, "stress.RS7_phone") X(Text, p22, "stress.RS22_phone") X(Text, p33, "stress.RS33_phone")               \
  X(Text, p63, "stress.RS63_phone") X(Text, p144, "stress.RS144_phone") X(Text, rs1, "stress.RS1")                  \
  X(Text, rs2, "stress.RS2") X(Text, rs6, "stress.RS6") X(Text, rs7, "stress.RS7") X(Text, rs10, "stress.RS10")    \
  X(Text, rs11, "stress.RS11") X(Text, rs22, "stress.RS22") X(Text, rs40, "stress.RS40") X(Text, rs47, "stress.RS47") \
  X(Text, rs59, "stress.RS59") X(Text, rs70, "stress.RS70") X(Text, rs75, "stress.RS75") X(Text, rs141, "stress.RS141") \
  X(Text, rs142, "stress.RS142") X(Text, rs145, "stress.RS145") X(Text, rs146, "stress.RS146")                      \
  X(Text, rs147, "stress.RS147") X(Text, rs148, "stress.RS148") X(Text, rs149, "stress.RS149")
RVM_USES(TwoStressBeginUses, TWO_STRESS_BEGIN_USES);

int16_t value16(const rvm::use::Text& t) { return pvv::load<int16_t>(t.data()); }

bool two_stress_begin(Rule& r, const TwoStressBeginUses& u, PtrVar root_start) {
  void* in = r.instance();
  r.fence(u.fence);
  WordChart c(r);
  const int16_t unstressed = value16(u.rs3);
  const uint32_t start = c.on(root_start.get(), u.syllable);
  const uint32_t first = c.token_after(start, u.syllable);
  if (first == 0 || c.field16(first, u.syll_value) != unstressed) return true;
  const uint32_t e = rvm::tok_right(first);
  const uint32_t second = c.token_after(e, u.syllable);
  if (second == 0 || c.field16(second, u.syll_value) == unstressed) return true;
  if (r.in_set(u.s480, u.inp, root_start, u.morph_end)) return false;

  auto mark = [&] { return insert_syllable(in, u.syllable, u.var, start, e, value16(u.rs98)); };
  const int32_t boundary_stream = u.rs143.data()[0];
  auto at_boundary = [&](int32_t walk) {
    return [=](uint32_t pos) { return boundary_over_marks(in, pos, walk, boundary_stream, true); };
  };
  if (u.final_mark.get(in) == 1 && mark()) return true;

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
  if (u.root_sylls.get(in) == 4 &&
      s.ends(u.morph_end.get(in), {C({kR}), one_of({{L(u.rs149)}, {L(u.rs75)}}), L(u.rs141)}) && mark())
    return true;
  if (s.begins(from, {L(u.rs142), L(u.rs59)}) && mark()) return true;
  return false;
}

}  // namespace

ENUS61_BODY(final_two);
ENUS61_BODY(antepenult_one);
ENUS61_BODY(special_cases);
ENUS61_BODY(two_stress_begin);

}  // namespace enus61
