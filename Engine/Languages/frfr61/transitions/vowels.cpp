// The transition after a vowel (France): the phone after it selects a
// group, the group's first case that holds gives the duration.
#include "Engine/Languages/frfr61/transitions/transitions.h"

namespace frfr61::transitions {

// Each entry ties a member name to the chart or program name it binds. The two shared lists come
// first because Around reads phone, stress and cur_right from this record, and the groups test the
// feature values. A Text entry is compared with a phone's name through token_named, a Value entry
// through token_is.
#define FREN_VOW_TRANS_USES(X)                   \
  FREN_TRANS_SIDES(X)                            \
  FREN_TRANS_FEATURES(X)                         \
  X(Value, name_a, "phone.name=a")               \
  X(Value, name_c, "phone.name=c")               \
  X(Value, name_e, "phone.name=e")               \
  X(Value, name_i, "phone.name=i")               \
  X(Value, name_o, "phone.name=o")               \
  X(Value, name_u, "phone.name=u")               \
  X(Stream, inton_phr, "inton_phr")              \
  X(Value, declarative, "inton_phr.type=.")      \
  X(Ptr, phrase_start, "phrase_start_ptr")       \
  X(Streams, list1, "speech.boundary_list_1")    \
  X(Text, r_phone, "speech.r")                   \
  X(Text, pause, "speech.pause")                 \
  X(Text, p1, "speech.phone_1") \
  X(Text, p2, "speech.phone_2") \
  X(Text, p3, "speech.phone_3") \
  X(Text, p4, "speech.phone_4") \
  X(Text, p5, "speech.phone_5") \
  X(Text, p6, "speech.phone_6") \
  X(Text, p7, "speech.phone_7") \
  X(Text, p8, "speech.phone_8") \
  X(Text, p9, "speech.phone_9") \
  X(Text, p10, "speech.phone_10") \
  X(Text, p11, "speech.phone_11") \
  X(Text, p12, "speech.phone_12") \
  X(Text, p13, "speech.phone_13") \
  X(Text, p14, "speech.phone_14") \
  X(Text, p15, "speech.phone_15") \
  X(Text, p16, "speech.phone_16") \
  X(Text, p17, "speech.phone_17") \
  X(Text, p18, "speech.phone_18") \
  X(Text, p19, "speech.phone_19") \
  X(Text, p20, "speech.phone_20") \
  X(Text, p21, "speech.phone_21") \
  X(Text, p22, "speech.phone_22") \
  X(Text, p23, "speech.phone_23") \
  X(Text, p24, "speech.phone_24") \
  X(Table<VowTrans>, ms, "vow_trans_ms")
RVM_USES(VowTransUses, FREN_VOW_TRANS_USES);

// The rule works in two stages: the phone after the transition picks one group, then that group's
// tests on cur, next and sometimes next2 run from top to bottom until one holds. Each group ends
// in an unconditional return, so a row is always found and dur is always given a value from the
// table. Moving a test up or down changes which vowels reach the ones below it.
bool get_fren_vow_trans_dur(rvm::Rule& r, const VowTransUses& u, rvm::IntVar dur) {
  using T = VowTrans;
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next;
  // C asks about the vowel the transition leaves and N about the phone it enters; cur_is and
  // next_is do the same by phone name.
  auto C = [&](const rvm::use::Value& v) { return a.is(c, v); };
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto cur_is = [&](const rvm::use::Text& t) { return a.named(c, t); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  const uint32_t right = u.cur_right.get(r);
  // A syllable mark among those after cur; leftwards only the one at cur's end.
  const bool list1_after = a.boundary_from(right, u.list1);
  // This asks about one position only, while list1_after also accepts a mark further on before the
  // next phone. If the syllable mark lies one mark past cur's end, list1_after is true and
  // list1_at is false.
  const bool list1_at = a.edge(right, u.list1.data()[0]);
  // Kept as a function so that the phrase is looked up only when k1 has already found a high vowel
  // before a pause.
  auto declarative = [&] {
    const uint32_t phrase = r.token_after(u.phrase_start.get(r), u.inton_phr);
    return r.token_is(phrase, u.declarative);
  };
  // Front vowels leave this group by r5 at the latest: mid and rounded gives r3, any other mid one
  // r4, the rest r5. The r6 test therefore only sees vowels that are not front.
  auto group_r = [&] {
    if (cur_is(u.p5)) return T::r1;
    // A c with stress 1 is not turned away for good; it goes on through the tests below.
    if (C(u.name_c) && !a.stress_is(c, 1)) return T::r2;
    if (C(u.front) && C(u.mid) && C(u.round)) return T::r3;
    if (C(u.front) && C(u.mid)) return T::r4;
    if (C(u.front)) return T::r5;
    // With a syllable mark before the next phone these two phones take r7 like the rest.
    if ((cur_is(u.p6) || cur_is(u.p12)) && !list1_after) return T::r6;
    return T::r7;
  };
  // Named phones are taken out first, then the back and low vowels are split by whether a syllable
  // mark follows.
  auto group_a = [&] {
    if (C(u.name_i) && !a.stress_is(c, 1)) return T::a1;
    if (cur_is(u.p6) || cur_is(u.p13) || cur_is(u.p14) || cur_is(u.p8)) return T::a2;
    // Without a syllable mark back and low vowels share a3. With one they separate, and since back
    // is tested first, a vowel that is both back and low gets a4, not a5.
    if ((C(u.back) || C(u.low)) && !list1_after) return T::a3;
    if (C(u.back)) return T::a4;
    if (C(u.low)) return T::a5;
    return T::a6;
  };
  auto group_b = [&] {
    if (C(u.nasalized)) return T::b1;
    if (cur_is(u.p8) || cur_is(u.p15) || cur_is(u.p9)) return T::b2;
    // The vowel test on next2 is needed beside the stress test, because !stress_is also holds when
    // there is no such phone. A p10 that fails either part takes b4.
    if (cur_is(u.p10) && a.is(a.next2, u.vow) && !a.stress_is(a.next2, 1)) return T::b3;
    if (cur_is(u.p10)) return T::b4;
    return T::b5;
  };
  // Tenseness only matters for front vowels here, since c2 has taken all the others by then.
  auto group_c = [&] {
    if (cur_is(u.p10) && !list1_after) return T::c1;
    if (!C(u.front)) return T::c2;
    if (C(u.tense)) return T::c3;
    return T::c4;
  };
  // True when the same phone stands on both sides of the transition.
  auto both = [&](const rvm::use::Text& t) { return cur_is(t) && next_is(t); };
  // Vowel to vowel. The cases for particular pairs stand ahead of the ones for features, and v14
  // to v16 share out what is left.
  auto group_v = [&] {
    if (cur_is(u.p4) && ((N(u.front) && N(u.high)) || N(u.name_e))) return T::v1;
    if (cur_is(u.p6) && next_is(u.p10)) return T::v2;
    if (cur_is(u.p10) && next_is(u.p6)) return T::v3;
    if (cur_is(u.p10) && next_is(u.p13)) return T::v4;
    if (cur_is(u.p10) && N(u.nas)) return T::v5;
    if (cur_is(u.p10) && N(u.front)) return T::v6;
    // Takes every p10 that the four narrower cases above let through, so no test below it sees cur
    // as p10.
    if (cur_is(u.p10)) return T::v7;
    if (cur_is(u.p13) && next_is(u.p10)) return T::v8;
    if (C(u.high) && (N(u.name_u) || N(u.name_o))) return T::v9;
    if (C(u.name_e) && (N(u.name_u) || N(u.name_o))) return T::v10;
    // v11 and v12 mirror each other: low to mid, then mid to low. In both the phone named a is
    // kept out on the low side, and such a pair goes on to the later cases.
    if (C(u.low) && !C(u.name_a) && N(u.mid)) return T::v11;
    if (C(u.mid) && ((N(u.low) && !N(u.name_a)) || next_is(u.p16))) return T::v12;
    if (cur_is(u.p20) && next_is(u.p10)) return T::v13;
    // Every remaining pair whose second vowel is not nasalized ends here, so v15 and v16 are
    // reached only before a nasalized vowel: v15 when one of four phones is doubled, v16
    // otherwise.
    if (!N(u.nasalized)) return T::v14;
    if (both(u.p14) || both(u.p4) || both(u.p17) || both(u.p18)) return T::v15;
    return T::v16;
  };
  // The group for whatever no other group claimed: pauses, most consonants, and also the case of
  // no next phone. Every case from k1 to k26 needs something to hold of next, so with no phone
  // there the result is k27.
  auto group_k = [&] {
    const bool before_pause = next_is(u.pause);
    if (C(u.high) && before_pause && declarative()) return T::k1;
    if (before_pause) return T::k2;
    // From here on place of articulation is tested ahead of manner for front and back vowels. A
    // front vowel before an alveolar fricative therefore takes k6, although k21 would fit it too.
    if (C(u.back) && N(u.alv)) return T::k3;
    if (C(u.back) && N(u.pal)) return T::k4;
    if (C(u.front) && (N(u.bilab) || N(u.labiodent))) return T::k5;
    if (C(u.front) && N(u.alv)) return T::k6;
    if (next_is(u.p7)) return T::k7;
    if (next_is(u.p19)) return T::k8;
    if (cur_is(u.p11) && (N(u.stop) || N(u.nas))) return T::k9;
    if (cur_is(u.p11) && N(u.fric)) return T::k10;
    // A syllable mark exactly at cur's end sends the vowel on to the later tests. A back p10
    // before a velar gets k11 without that mark and k13 with it.
    if (!list1_at && C(u.back) && N(u.vel)) return T::k11;
    if (!list1_at && C(u.mid) && C(u.front) && (N(u.bilab) || N(u.vel))) return T::k12;
    if (cur_is(u.p10) && N(u.vel)) return T::k13;
    if (next_is(u.p21) && C(u.back) && !C(u.low)) return T::k14;
    if (cur_is(u.p8) && N(u.labiodent)) return T::k15;
    if (next_is(u.p21) && C(u.front)) return T::k16;
    if (C(u.front) && !C(u.low) && N(u.nas)) return T::k17;
    if (cur_is(u.p5) && N(u.alv)) return T::k18;
    if (C(u.front) && N(u.stop)) return T::k19;
    if (C(u.front) && next_is(u.p22)) return T::k20;
    if (C(u.front) && N(u.fric)) return T::k21;
    if (next_is(u.p24) && !C(u.tense)) return T::k22;
    if (next_is(u.p23)) return T::k23;
    if (cur_is(u.p16) && N(u.alv)) return T::k24;
    if (cur_is(u.p10) && N(u.alv)) return T::k25;
    if (N(u.stop)) return T::k26;
    return T::k27;
  };
  // The order settles overlaps: a glot phone wins over all else, and the named phones are tried
  // before the vowel class. Only the chosen group function runs. Everything not matched by then
  // falls to group_k.
  const T::Row row = N(u.glot)                        ? T::glot
                     : N(u.nasalized) && N(u.glide)   ? T::nasal_glide
                     : next_is(u.r_phone)             ? group_r()
                     : next_is(u.p1)                  ? group_a()
                     : next_is(u.p2)                  ? group_b()
                     : next_is(u.p3)                  ? group_c()
                     : N(u.vow)                       ? group_v()
                                                      : group_k();
  // The only write the rule makes; the result of set is passed on as the rule's own.
  return dur.set(r, u.ms[row].ms);
}
RVM_SHARED(get_fren_vow_trans_dur);

}  // namespace frfr61::transitions
