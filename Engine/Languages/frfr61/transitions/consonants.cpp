// The transitions after a nasal consonant, l, a stop and another sonorant
// (France): the first case that holds gives the duration. Where a rule
// goes by cur's group, only that group's cases are tried.
#include "Engine/Languages/frfr61/transitions/transitions.h"

namespace frfr61::transitions {

// The rows common to the four rules' views in these transitions: the sides around cur, the feature
// values tested on cur and its neighbours, the syllable and word streams that a.edge checks, and
// the pause text. Each rule adds just the names its own cases test, so a change here reaches all
// four views.
#define FREN_CONS_TRANS_BASE(X)                  \
  FREN_TRANS_SIDES(X)                            \
  FREN_TRANS_FEATURES(X)                         \
  X(Stream, syllable, "syllable")                \
  X(Stream, word, "word")                        \
  X(Text, pause, "speech.pause")

#define FREN_L_TRANS_USES(X)                     \
  FREN_CONS_TRANS_BASE(X)                        \
  X(Value, name_j, "phone.name=j")               \
  X(Value, name_i, "phone.name=i")               \
  X(Value, name_r, "phone.name=r")               \
  X(Value, name_l, "phone.name=l")               \
  X(Text, g1, "speech.G1") \
  X(Text, g3, "speech.G3") \
  X(Text, r4, "speech.R4") \
  X(Text, r7, "speech.R7") \
  X(Text, r8, "speech.R8") \
  X(Text, r9, "speech.R9") \
  X(Text, r13, "speech.R13") \
  X(Table<LTrans>, ms, "l_trans_ms")
RVM_USES(LTransUses, FREN_L_TRANS_USES);

// The dispatcher picks this rule when cur is named l and binds it by the string
// get_fren_l_trans_dur, so a rename has to be made there too. It hands in a value already started
// at its default, which dur.set overwrites with the chosen row of l_trans_ms.
bool get_fren_l_trans_dur(rvm::Rule& r, const LTransUses& u, rvm::IntVar dur) {
  using T = LTrans;
  const Around a{r, u};
  const uint32_t n = a.next;
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  const uint32_t left = u.cur_left.get(r);
  auto row = [&] {
    if (N(u.glot)) return T::l1;
    if (N(u.name_j)) return T::l2;
    if (N(u.name_i)) return T::l3;
    // Tested before the manner classes, so an r that also carries fric gives l4 and not l5.
    if (N(u.name_r)) return T::l4;
    if (N(u.nas) || N(u.stop) || N(u.fric)) return T::l5;
    // The named phones come before the broad classes: a next phone that is both R9 and back gives
    // l7, and would give l9 if the back test stood first.
    if (next_is(u.g1)) return T::l6;
    if (next_is(u.r9) || next_is(u.r8) || next_is(u.r4) || next_is(u.r7)) return T::l7;
    if (next_is(u.r13)) return T::l8;
    if (N(u.back)) return T::l9;
    if (N(u.vow)) return T::l10;
    if (next_is(u.g3)) return T::l11;
    // An l that opens a syllable or word takes l12 before a sonorant, another l included.
    // Elsewhere a second l is kept out of l13 and goes on to the vel test and then l15.
    if ((a.edge(left, u.syllable) || a.edge(left, u.word)) && N(u.son)) return T::l12;
    if (N(u.son) && !N(u.name_l)) return T::l13;
    if (N(u.vel)) return T::l14;
    return T::l15;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fren_l_trans_dur);

#define FREN_SON_TRANS_USES(X)                   \
  FREN_CONS_TRANS_BASE(X)                        \
  X(Text, g1, "speech.G1") \
  X(Text, g2, "speech.G2") \
  X(Text, g3, "speech.G3") \
  X(Text, m1, "speech.M1") \
  X(Text, r1, "speech.R1") \
  X(Text, r2, "speech.R2") \
  X(Text, r5, "speech.R5") \
  X(Text, r6, "speech.R6") \
  X(Text, r7, "speech.R7") \
  X(Text, r8, "speech.R8") \
  X(Text, r10, "speech.R10") \
  X(Text, r11, "speech.R11") \
  X(Text, r14, "speech.R14") \
  X(Table<SonTrans>, ms, "son_trans_ms")
RVM_USES(SonTransUses, FREN_SON_TRANS_USES);

// The dispatcher comes here with a sonorant that its earlier classes did not take: vowels, nasals,
// r, l, stops and fricatives go to other rules. A glottal next phone decides first, whatever cur
// is. After that cur's group is chosen, and since G1, G2 and G3 each end in a default, a phone of
// these groups never falls through to T::other.
bool get_fren_son_trans_dur(rvm::Rule& r, const SonTransUses& u, rvm::IntVar dur) {
  using T = SonTrans;
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next;
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  auto cur_is = [&](const rvm::use::Text& t) { return a.named(c, t); };
  auto row = [&] {
    if (N(u.glot)) return T::glot;
    if (cur_is(u.g1)) {
      // M1 counts only when no syllable edge stands at cur's right. Across such an edge the M1
      // phone goes on down the list, where it can still be taken as a consonant by g1_6 or g1_7.
      if (!a.edge(u.cur_right.get(r), u.syllable) && next_is(u.m1)) return T::g1_2;
      if (next_is(u.r6)) return T::g1_3;
      if (next_is(u.r7)) return T::g1_4;
      if (next_is(u.r8)) return T::g1_5;
      // The narrower consonant case has to precede the general one: an alveolar or palatal
      // consonant gives g1_6, any other consonant g1_7.
      if ((N(u.alv) || N(u.pal)) && N(u.con)) return T::g1_6;
      if (N(u.con)) return T::g1_7;
      return T::g1_8;
    }
    if (cur_is(u.g2)) {
      // Low is tested before back and vow. Leaving the named phones aside, a low back vowel gives
      // g2_2, a back vowel that is not low g2_3, and the remaining vowels g2_4.
      if (next_is(u.r5) || next_is(u.r10) || next_is(u.r11) || N(u.low)) return T::g2_2;
      if (N(u.back)) return T::g2_3;
      if (N(u.vow)) return T::g2_4;
      if (next_is(u.r2)) return T::g2_5;
      if (next_is(u.r14) || next_is(u.r1)) return T::g2_6;
      if (N(u.con)) return T::g2_7;
      return T::g2_8;
    }
    if (cur_is(u.g3)) {
      // R8 belongs to the first case here, unlike in the G2 group. Vowels have no general case
      // either, so one that is not low, back or front ends at g3_6.
      if (next_is(u.r5) || next_is(u.r10) || next_is(u.r11) || next_is(u.r8)) return T::g3_2;
      if (N(u.low)) return T::g3_3;
      if (N(u.back)) return T::g3_4;
      if (N(u.front)) return T::g3_5;
      return T::g3_6;
    }
    if (cur_is(u.pause)) return next_is(u.pause) ? T::pause_2 : T::pause_3;
    return T::other;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fren_son_trans_dur);

#define FREN_NAS_TRANS_USES(X)                   \
  FREN_CONS_TRANS_BASE(X)                        \
  X(Value, name_S, "phone.name=S")               \
  X(Text, g1, "speech.G1") \
  X(Text, g2, "speech.G2") \
  X(Text, m1, "speech.M1") \
  X(Text, m2, "speech.M2") \
  X(Text, m3, "speech.M3") \
  X(Text, r1, "speech.R1") \
  X(Text, r2, "speech.R2") \
  X(Text, r5, "speech.R5") \
  X(Text, r6, "speech.R6") \
  X(Text, r7, "speech.R7") \
  X(Text, r9, "speech.R9") \
  X(Text, r10, "speech.R10") \
  X(Text, r11, "speech.R11") \
  X(Text, r13, "speech.R13") \
  X(Table<NasTrans>, ms, "nas_trans_ms")
RVM_USES(NasTransUses, FREN_NAS_TRANS_USES);

// Works in stages: a nasal or glottal next phone, then the cases of cur's group, then a tail
// common to all groups. The phone N does not arrive through the dispatcher, which sends it to the
// nasal glide rule before it tests nas.
bool get_fren_nas_trans_dur(rvm::Rule& r, const NasTransUses& u, rvm::IntVar dur) {
  using T = NasTrans;
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next;
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  auto cur_is = [&](const rvm::use::Text& t) { return a.named(c, t); };
  const bool before_pause = next_is(u.pause);
  // The group's cases; the row count when none holds.
  auto group = [&] {
    // The order of the feature tests differs between groups. A back vowel that no earlier case
    // takes gives m1_5 after M1, but m2_6 after M2 and m3_4 after M3, where vow is tested before
    // back. Sorting the groups alike would change the rows chosen.
    if (cur_is(u.m1)) {
      if (next_is(u.r5) || next_is(u.r10) || next_is(u.r11)) return T::m1_3;
      if (next_is(u.r6)) return T::m1_4;
      if (N(u.back)) return T::m1_5;
      if (N(u.vow)) return T::m1_6;
      if (N(u.low)) return T::m1_7;
      if (before_pause) return T::m1_8;
    } else if (cur_is(u.m2)) {
      if (next_is(u.r6) || next_is(u.r7) || next_is(u.g2)) return T::m2_3;
      if (next_is(u.g1)) return T::m2_4;
      if (N(u.front)) return T::m2_5;
      if (N(u.vow)) return T::m2_6;
      if (N(u.back) || N(u.low)) return T::m2_7;
      if (before_pause) return T::m2_8;
    } else if (cur_is(u.m3)) {
      if (next_is(u.r5) || next_is(u.r10) || next_is(u.r13) || next_is(u.r11) || next_is(u.g1) ||
          next_is(u.r9) || N(u.low))
        return T::m3_3;
      if (N(u.vow)) return T::m3_4;
      if (N(u.back)) return T::m3_5;
      if (before_pause) return T::m3_6;
    } else {
      if (N(u.back) || N(u.low)) return T::other_3;
      if (N(u.vow)) return T::other_4;
      if (before_pause) return T::other_5;
    }
    return T::row_count;
  };
  auto tail = [&] {
    // A velar cur before an alveolar takes t1 even when that alveolar is a stop, so this test must
    // stay ahead of t2.
    if (N(u.alv) && a.is(c, u.vel)) return T::t1;
    if (N(u.stop)) return T::t2;
    if (next_is(u.r1)) return T::t3;
    // An S that reaches this line is held out of t4 and, unless it is named R2, ends in the
    // default. That default is the only tail row that depends on M2.
    if (N(u.fric) && !N(u.name_S)) return T::t4;
    if (next_is(u.r2)) return T::t5;
    return cur_is(u.m2) ? T::t6_m2 : T::t6;
  };
  auto row = [&] {
    if (N(u.nas)) return T::n1;
    if (N(u.glot)) return T::n2;
    const T::Row g = group();
    // The groups have no default of their own, so row_count marks "no case held". It is swapped
    // for a tail row here and must not reach the ms lookup. For example, M1 before a front
    // consonant-like phone that matches nothing in its group goes on to tail().
    return g != T::row_count ? g : tail();
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fren_nas_trans_dur);

#define FREN_STOP_TRANS_USES(X)                  \
  FREN_CONS_TRANS_BASE(X)                        \
  X(Value, name_r, "phone.name=r")               \
  X(Short, dialect, "dialect_id")                \
  X(Short, standard, "dialect_standard")         \
  X(Text, k1, "speech.K1") \
  X(Text, k2, "speech.K2") \
  X(Text, k3, "speech.K3") \
  X(Text, k4, "speech.K4") \
  X(Text, k5, "speech.K5") \
  X(Text, k6, "speech.K6") \
  X(Text, g1, "speech.G1") \
  X(Text, g2, "speech.G2") \
  X(Text, r1, "speech.R1") \
  X(Text, r2, "speech.R2") \
  X(Text, r3, "speech.R3") \
  X(Text, r4, "speech.R4") \
  X(Text, r5, "speech.R5") \
  X(Text, r6, "speech.R6") \
  X(Text, r7, "speech.R7") \
  X(Text, r8, "speech.R8") \
  X(Text, r9, "speech.R9") \
  X(Text, r10, "speech.R10") \
  X(Text, r11, "speech.R11") \
  X(Text, r12, "speech.R12") \
  X(Text, r15, "speech.R15") \
  X(Table<StopTrans>, ms, "stop_trans_ms")
RVM_USES(StopTransUses, FREN_STOP_TRANS_USES);

// The next phone's manner is tried first, then clusters inside the syllable, then a pause, then
// cur's own group. The earlier stages win: K1 before a nasal gives s1 and never reaches the K1
// cases.
bool get_fren_stop_trans_dur(rvm::Rule& r, const StopTransUses& u, rvm::IntVar dur) {
  using T = StopTrans;
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next, n2 = a.next2;
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  auto cur_is = [&](const rvm::use::Text& t) { return a.named(c, t); };
  auto word_after = [&](uint32_t t) { return t != 0 && a.edge(rvm::tok_right(t), u.word); };
  // R2 with a word ending after it, or R2 R9 with one after R9.
  const bool r9_word_end = a.named(n2, u.r9) && word_after(n2);
  // A word may end straight after the next phone or after an R9 that follows it. K1 and K6 accept
  // either form, while K5 asks for the R9 form alone: K5 R2 at a word's end without R9 still gives
  // T::k5.
  const bool cluster_word_end = word_after(n) || r9_word_end;
  auto row = [&] {
    if (N(u.stop) || N(u.nas)) return T::s1;
    // r is let through even if it counts as a fricative, so it can reach the named cases below.
    if (N(u.fric) && !N(u.name_r)) return T::s2;
    // The cluster cases need cur and the next phone unseparated by a syllable edge. R2 and G1
    // commit to their lists, each with a default. With an edge at cur's right, the same phones go
    // on to the later cases.
    if (!a.edge(u.cur_right.get(r), u.syllable)) {
      if (next_is(u.r2)) {
        if (cur_is(u.k5)) return r9_word_end ? T::k5_r9 : T::k5;
        if (cur_is(u.k1)) return cluster_word_end ? T::k1_word : T::k1;
        if (cur_is(u.k3))
          return a.edge(u.cur_left.get(r), u.word) && a.edge(u.cur_right.get(r), u.word) ? T::k3_word : T::k3;
        if (cur_is(u.k6)) return cluster_word_end ? T::k6_word : T::k6;
        return T::other_r2;
      }
      // Only cur's voicing matters before R1; which K name it has plays no part.
      if (next_is(u.r1)) return a.is(c, u.voic) ? T::r1_voiced : T::r1_voiceless;
      if (next_is(u.g1)) {
        if (cur_is(u.k1)) return T::g1_k1;
        if (cur_is(u.k3)) return T::g1_k3;
        if (cur_is(u.k4)) return T::g1_k4;
        if (cur_is(u.k5)) return T::g1_k5;
        return T::g1_other;
      }
    }
    // K6 has no pause row of its own and gives pause_other.
    if (next_is(u.pause)) {
      if (cur_is(u.k1)) return T::pause_k1;
      if (cur_is(u.k2)) return T::pause_k2;
      if (cur_is(u.k3)) return T::pause_k3;
      if (cur_is(u.k4)) return T::pause_k4;
      if (cur_is(u.k5)) return T::pause_k5;
      return T::pause_other;
    }
    if (cur_is(u.k1) || cur_is(u.k2)) {
      // The two-feature case stands first: a high back phone gives lab_high_back, a high one that
      // is not back gives lab_high.
      if (N(u.high) && N(u.back)) return T::lab_high_back;
      if (N(u.high)) return T::lab_high;
      if (next_is(u.r4) || next_is(u.r7)) return T::lab_r4_r7;
      if (next_is(u.r8)) return T::lab_r8;
      if (N(u.mid) && N(u.front)) return T::lab_mid_front;
      if (N(u.back)) return T::lab_back;
      return T::lab_other;
    }
    if (cur_is(u.k3) || cur_is(u.k4)) {
      if (next_is(u.r5) || next_is(u.r15)) return T::alv_r5_r15;
      if (next_is(u.r10) || next_is(u.r11)) return T::alv_r10_r11;
      if (next_is(u.r3)) return T::alv_r3;
      if (N(u.back)) return T::alv_back;
      if (next_is(u.g2)) return T::alv_g2;
      return T::alv_other;
    }
    // The velars' cases are France's.
    if (u.dialect.get(r) == u.standard.get(r) && (cur_is(u.k5) || cur_is(u.k6))) {
      // Both conditions are needed: K5 before R12 gives vel_onset at the start of a syllable, but
      // elsewhere it goes on to the two cases below.
      if (a.edge(u.cur_left.get(r), u.syllable) && (next_is(u.r6) || next_is(u.r12))) return T::vel_onset;
      if (next_is(u.r3) || next_is(u.r8)) return T::vel_r3_r8;
      return T::vel_other;
    }
    // Reached by a cur outside K1 to K6, and by K5 or K6 when dialect_id differs from
    // dialect_standard. The dialect gates the velar cases alone; the K5 and K6 cases before R2, G1
    // and a pause apply whatever the dialect.
    return T::other;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fren_stop_trans_dur);

}  // namespace frfr61::transitions
