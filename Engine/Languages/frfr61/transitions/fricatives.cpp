// The transitions after a fricative and after r (France): the first case
// that holds gives the duration; a case that selects a subgroup commits
// to it.
#include "Engine/Languages/frfr61/transitions/transitions.h"

namespace frfr61::transitions {

#define FREN_FRIC_TRANS_USES(X)                  \
  FREN_TRANS_SIDES(X)                            \
  FREN_TRANS_FEATURES(X)                         \
  X(Value, name_r, "phone.name=r")               \
  X(Value, name_l, "phone.name=l")               \
  X(Streams, list1, "speech.boundary_list_1")    \
  X(Text, pause, "speech.pause")                 \
  X(Text, p1, "speech.phone_1") \
  X(Text, p2, "speech.phone_2") \
  X(Text, p3, "speech.phone_3") \
  X(Text, p21, "speech.phone_21") \
  X(Text, p22, "speech.phone_22") \
  X(Text, p23, "speech.phone_23") \
  X(Text, p26, "speech.phone_26") \
  X(Text, p27, "speech.phone_27") \
  X(Text, p28, "speech.phone_28") \
  X(Text, p29, "speech.phone_29") \
  X(Table<FricTrans>, ms, "fric_trans_ms")
RVM_USES(FricTransUses, FREN_FRIC_TRANS_USES);

// The lambdas f1, f2 and f3 are not the rows T::f1, T::f2 and T::f3. The rows answer a fricative,
// stop or nasal next phone, while the lambdas choose among the numbered subrows once cur's name
// has selected a subgroup.
bool get_fren_fric_trans_dur(rvm::Rule& r, const FricTransUses& u, rvm::IntVar dur) {
  using T = FricTrans;
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next;
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto cur_is = [&](const rvm::use::Text& t) { return a.named(c, t); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  auto f1 = [&] {
    if (next_is(u.p3)) return T::f1_1;
    if (next_is(u.p2)) return T::f1_2;
    // A low back vowel is kept out of f1_3 and gives f1_4 with the other vowels.
    if (N(u.back) && !N(u.low)) return T::f1_3;
    if (N(u.vow)) return T::f1_4;
    if (next_is(u.pause)) return T::f1_5;
    return T::f1_6;
  };
  auto f2 = [&] {
    if (N(u.name_l)) return T::f2_1;
    if (N(u.back) && N(u.round)) return T::f2_2;
    if (N(u.front) && N(u.high)) return T::f2_3;
    if (next_is(u.pause)) return T::f2_4;
    return T::f2_5;
  };
  auto f3 = [&] {
    if (N(u.front) && N(u.high)) return T::f3_1;
    if (N(u.back)) return T::f3_2;
    // The one place where P29 and P27 part: before a vowel that is neither back nor both front and
    // high, P29 gives f3_3 and P27 gives f3_4.
    if (cur_is(u.p29) && (N(u.vow) || next_is(u.p26))) return T::f3_3;
    return T::f3_4;
  };
  // Order matters, since the next phone's manner outranks cur's name: P22 before a stop gives
  // T::f2, not a subrow of f1(). The two boundary tests start from different places, trans_right
  // for r and cur_right for P1. When a list1 boundary blocks one of them, the phone goes on to
  // cur's subgroup. Each subgroup has a default, so f9 is left to a cur outside the six names.
  const T::Row row =
      N(u.fric)                                                                               ? T::f1
      : N(u.stop)                                                                             ? T::f2
      : N(u.nas)                                                                              ? T::f3
      : !a.boundary_from(u.trans_right.get(r), u.list1) && N(u.name_r)                        ? T::f4
      : !a.is(c, u.labiodent) && !a.boundary_from(u.cur_right.get(r), u.list1) && next_is(u.p1) ? T::f5
      : cur_is(u.p22) || cur_is(u.p21)                                                        ? f1()
      : cur_is(u.p28) || cur_is(u.p23)                                                        ? f2()
      : cur_is(u.p29) || cur_is(u.p27)                                                        ? f3()
                                                                                              : T::f9;
  return dur.set(r, u.ms[row].ms);
}
RVM_SHARED(get_fren_fric_trans_dur);

#define FREN_R_TRANS_USES(X)                     \
  FREN_TRANS_SIDES(X)                            \
  FREN_TRANS_FEATURES(X)                         \
  X(Value, name_a, "phone.name=a")               \
  X(Value, name_a_nasal, "phone.name=a~")        \
  X(Value, name_c, "phone.name=c")               \
  X(Value, name_o, "phone.name=o")               \
  X(Streams, list2, "speech.boundary_list_2")    \
  X(Text, r_phone, "speech.r")                   \
  X(Text, pause, "speech.pause")                 \
  X(Text, p1, "speech.phone_1") \
  X(Text, p2, "speech.phone_2") \
  X(Text, p3, "speech.phone_3") \
  X(Text, p8, "speech.phone_8") \
  X(Text, p11, "speech.phone_11") \
  X(Text, p15, "speech.phone_15") \
  X(Text, p22, "speech.phone_22") \
  X(Text, p23, "speech.phone_23") \
  X(Text, p24, "speech.phone_24") \
  X(Text, p25, "speech.phone_25") \
  X(Text, p26, "speech.phone_26") \
  X(Table<RTrans>, ms, "r_trans_ms")
RVM_USES(RTransUses, FREN_R_TRANS_USES);

// As in the fricative rule, the lambdas r1 and r2 are separate from the rows T::r1 and T::r2. They
// stand in the places of cases twelve and thirteen and split those by the next vowel.
bool get_fren_r_trans_dur(rvm::Rule& r, const RTransUses& u, rvm::IntVar dur) {
  using T = RTrans;
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next, p = a.prev;
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto P = [&](const rvm::use::Value& v) { return a.is(p, v); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  const bool list2_after = a.boundary_from(u.cur_right.get(r), u.list2);
  // Looks leftwards from cur's left side; the null test keeps tok_left from being asked about a
  // missing token.
  const bool list2_before = c != 0 && a.boundary_from(rvm::tok_left(c), u.list2, rvm::Dir::left);
  auto r1 = [&] {
    if (next_is(u.p11)) return T::r1_1;
    if (N(u.front) && N(u.round)) return T::r1_2;
    if (N(u.front)) return T::r1_3;
    return T::r1_4;
  };
  auto r2 = [&] { return N(u.name_a) || N(u.name_a_nasal) || N(u.name_c) ? T::r2_1 : T::r2_2; };
  auto row = [&] {
    if (next_is(u.pause)) return T::r1;
    if (list2_before && P(u.vow) && N(u.vow)) return T::r2;
    // Must precede the plain r test below, which holds with or without a boundary and would
    // otherwise take both situations.
    if (list2_after && next_is(u.r_phone)) return T::r3;
    if (next_is(u.r_phone)) return T::r4;
    if (next_is(u.p26)) return T::r5;
    if (next_is(u.p23)) return T::r6;
    if (next_is(u.p22)) return T::r7;
    if (list2_after && next_is(u.p2)) return T::r8;
    // Looks two phones ahead: r, stop, r gives r9. An alveolar stop without that second r gives
    // r10, and other stops can go on as far as r20.
    if (N(u.stop) && a.named(a.next2, u.r_phone)) return T::r9;
    if (N(u.alv)) return T::r10;
    // The null test matters because voicing is negated: without a preceding phone the case fails
    // outright. After a voiceless consonant a front high phone gives r11.
    if (p != 0 && !P(u.voic) && P(u.con) && N(u.front) && N(u.high)) return T::r11;
    if (P(u.voic) && P(u.con) && N(u.vow)) return r1();
    // Voiced consonants before a vowel were taken by the line above, so only the others arrive
    // here. Together the two lines take every vowel after a consonant that gets this far, and the
    // vowel tests further down serve other contexts.
    if (P(u.con) && N(u.vow)) return r2();
    if (next_is(u.p8)) return T::r14;
    if (next_is(u.p1)) return T::r15;
    if (next_is(u.p15)) return T::r16;
    if (next_is(u.p25)) return T::r17;
    if (N(u.pal)) return T::r18;
    if (N(u.nas)) return T::r19;
    if (N(u.stop)) return T::r20;
    if (N(u.fric)) return T::r21;
    if (N(u.front) && N(u.round)) return T::r22;
    if (next_is(u.p3)) return T::r23;
    if (a.named(p, u.p24) && N(u.vow)) return T::r24;
    if (next_is(u.p11)) return T::r25;
    if (N(u.mid) && N(u.vow)) return T::r26;
    // The names o and c are held out of the sonorant row and end at r28, unless the mid vowel case
    // above has already taken them.
    if (N(u.son) && !N(u.name_o) && !N(u.name_c)) return T::r27;
    return T::r28;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fren_r_trans_dur);

}  // namespace frfr61::transitions
