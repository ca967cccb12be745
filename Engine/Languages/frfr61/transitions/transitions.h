// The transition after each phone: the hook and the dispatcher both French
// programs bind, the France rules of each class of the phone the
// transition leaves (cur), and what they read around it: the phone after
// the transition (next), the one after that (next2) and the one before cur
// (prev). A test on a phone that is not there does not hold.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/durations/durations_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::transitions {

// The marks every transition rule reads: cur lies between cur_phone_left
// and cur_phone_right, the transition between cur_phone_right and
// trans_right.
#define FREN_TRANS_SIDES(X)                          \
  X(Stream, phone, "phone")                          \
  X(Field, stress, "phone.stress")                   \
  X(Ptr, cur_left, "cur_phone_left")                 \
  X(Ptr, cur_right, "cur_phone_right")               \
  X(Ptr, trans_right, "trans_right")
// The feature values the rules' tests name.
#define FREN_TRANS_FEATURES(X)                        \
  X(Value, vow, "phone.class=vow")                    \
  X(Value, con, "phone.class=con")                    \
  X(Value, glide, "phone.class=glide")                \
  X(Value, voic, "phone.voicing=voic")                \
  X(Value, son, "phone.sonority=son")                 \
  X(Value, stop, "phone.manner_of_artic=stop")        \
  X(Value, fric, "phone.manner_of_artic=fric")        \
  X(Value, nas, "phone.manner_of_artic=nas")          \
  X(Value, alv, "phone.place_of_artic=alv")           \
  X(Value, pal, "phone.place_of_artic=pal")           \
  X(Value, vel, "phone.place_of_artic=vel")           \
  X(Value, bilab, "phone.place_of_artic=bilab")       \
  X(Value, labiodent, "phone.place_of_artic=labiodent") \
  X(Value, high, "phone.height=high")                 \
  X(Value, mid, "phone.height=mid")                   \
  X(Value, low, "phone.height=low")                   \
  X(Value, front, "phone.backness=front")             \
  X(Value, back, "phone.backness=back")               \
  X(Value, tense, "phone.tenseness=tense")            \
  X(Value, round, "phone.rounded=round")              \
  X(Value, nasalized, "phone.nasality=nasalized")     \
  X(Value, glot, "phone.after=glot")

// The phones around the transition, read once when a rule starts.
template <class U>
struct Around {
  // Both references are borrowed from the running rule, so an Around lives no longer than the call
  // that builds it.
  rvm::Rule& r;
  const U& u;
  // Token handles, where 0 stands for a phone that is not there. The lookups in the constructor
  // only replace a 0 when their starting point exists.
  uint32_t cur = 0, next = 0, next2 = 0, prev = 0;
  // All four phones are found by walking the phone stream from one mark, cur_phone_right: back for
  // cur, forward for next, then one step further out on each side for next2 and prev. They are a
  // snapshot, so a rule that moved the mark or changed the phones would have to build a new
  // Around.
  Around(rvm::Rule& rule, const U& uses) : r(rule), u(uses) {
    const uint32_t right = u.cur_right.get(r);
    cur = r.token_before(right, u.phone);
    // Each outer phone hangs on the inner one. With no phone after the transition next is 0, and
    // next2 is then 0 without a lookup, so no edge is ever taken of a token that does not exist.
    next = right == 0 ? 0 : r.next_token(right, u.phone);
    next2 = next == 0 ? 0 : r.next_token(rvm::tok_right(next), u.phone);
    // The walk goes left from the left edge of cur, so cur itself is not found again. The
    // direction has to be given here because the other lookups use the rightward default.
    prev = cur == 0 ? 0 : r.next_token(rvm::tok_left(cur), u.phone, rvm::Dir::left);
  }
  // The handle goes to token_is unchecked, 0 included, and named does the same with token_named;
  // only stress_is tests for 0 itself.
  bool is(uint32_t t, const rvm::use::Value& v) const { return r.token_is(t, v); }
  bool named(uint32_t t, const rvm::use::Text& l) const { return r.token_named(t, l); }
  // The test for 0 comes first, so no field is read from an absent phone. The result is then
  // false, which means that the negated form, !stress_is(t, 1), is true for an absent phone as
  // well as for an unstressed one. A caller that negates it has to make sure of the phone by
  // another test.
  bool stress_is(uint32_t t, int32_t n) const { return t != 0 && r.field(t, u.stress) == n; }
  // A mark of the one stream the list names lies at the mark or among the
  // marks after it, before the next phone (rightwards), or after the
  // previous phone (leftwards).
  bool boundary_from(uint32_t mark, const rvm::use::Streams& list, rvm::Dir d = rvm::Dir::right) const {
    // Only the first stream of the list is looked for, whatever else the list holds. A mark of 0
    // gives false before any search. The phone stream is the fence that ends the search.
    return mark != 0 && r.boundary_over_marks(mark, u.phone, list.data()[0], d);
  }
  // The mark is a boundary of the stream (only that one position).
  bool edge(uint32_t mark, int32_t stream) const { return r.on_stream(mark, stream); }
};
// Lets a rule write Around a{r, u} and have U follow from the type of its own uses record. That
// record must have the members phone, stress and cur_right, which FREN_TRANS_SIDES supplies.
template <class U>
Around(rvm::Rule&, const U&) -> Around<U>;

// Each rule's value table: one row per case, named by its group and its
// order in the group, the duration in ms.
#define FREN_TRANS_MS(C) C(value, ms)
// A single row, kept as a table so that this duration is read in the same way as the ones chosen
// by case.
#define FREN_DISPATCH_ROWS(R) R(start, "start")
// RVM_TABLE joins a column list and a row list into one type. The rows become names such as
// VowTrans::r1 and the columns become fields, so a rule picks a row first and then reads
// u.ms[row].ms. The macros hold names only; no duration is written in this header.
RVM_TABLE(DispatchTrans, FREN_TRANS_MS, FREN_DISPATCH_ROWS);
// unstressed_stop stands between n4 and n5, so a row's number is not its position in the table.
#define FREN_NASAL_GLIDE_ROWS(R) \
  R(n1, "n1") R(n2, "n2") R(n3, "n3") R(n4, "n4") R(unstressed_stop, "unstressed_stop") R(n5, "n5")
RVM_TABLE(NasalGlideTrans, FREN_TRANS_MS, FREN_NASAL_GLIDE_ROWS);
// The aspiration a Canadian voiceless stop gets before a dropped vowel.
#define FREN_ASP_ROWS(R) R(dropped_vowel, "dropped_vowel")
RVM_TABLE(AspTrans, FREN_TRANS_MS, FREN_ASP_ROWS);
// The letter of a row names the group function in get_fren_vow_trans_dur that returns it: r1 to r7
// come from group_r, k1 to k27 from group_k, and so on for a, b, c and v. glot and nasal_glide
// belong to no group and are chosen directly. That makes 2 + 7 + 6 + 5 + 4 + 16 + 27 = 67 rows,
// and each is returned by one case.
#define FREN_VOW_ROWS(R)                                                                                         \
  R(glot, "glot") R(nasal_glide, "nasal_glide") R(r1, "r1") R(r2, "r2") R(r3, "r3")        \
  R(r4, "r4") R(r5, "r5") R(r6, "r6") R(r7, "r7") R(a1, "a1") R(a2, "a2") R(a3, "a3") R(a4, "a4") R(a5, "a5") \
  R(a6, "a6") R(b1, "b1") R(b2, "b2") R(b3, "b3") R(b4, "b4") R(b5, "b5") R(c1, "c1") R(c2, "c2") R(c3, "c3")  \
  R(c4, "c4") R(v1, "v1") R(v2, "v2") R(v3, "v3") R(v4, "v4") R(v5, "v5") R(v6, "v6") R(v7, "v7") R(v8, "v8")  \
  R(v9, "v9") R(v10, "v10") R(v11, "v11") R(v12, "v12") R(v13, "v13") R(v14, "v14") R(v15, "v15")             \
  R(v16, "v16") R(k1, "k1") R(k2, "k2") R(k3, "k3") R(k4, "k4") R(k5, "k5") R(k6, "k6") R(k7, "k7")           \
  R(k8, "k8") R(k9, "k9") R(k10, "k10") R(k11, "k11") R(k12, "k12") R(k13, "k13") R(k14, "k14")               \
  R(k15, "k15") R(k16, "k16") R(k17, "k17") R(k18, "k18") R(k19, "k19") R(k20, "k20") R(k21, "k21")           \
  R(k22, "k22") R(k23, "k23") R(k24, "k24") R(k25, "k25") R(k26, "k26") R(k27, "k27")
// A new vowel case needs both a row in the list above and a return in the matching group, placed
// where no earlier test takes its phones first.
RVM_TABLE(VowTrans, FREN_TRANS_MS, FREN_VOW_ROWS);
// The numbering jumps from f5 to f9, and f1 and f1_1 are separate rows, not a row and its part.
// Use the identifiers, never arithmetic on them.
#define FREN_FRIC_ROWS(R)                                                                                       \
  R(f1, "f1") R(f2, "f2") R(f3, "f3") R(f4, "f4") R(f5, "f5") R(f9, "f9") R(f1_1, "f1_1")       \
  R(f1_2, "f1_2") R(f1_3, "f1_3") R(f1_4, "f1_4") R(f1_5, "f1_5") R(f1_6, "f1_6") R(f2_1, "f2_1")           \
  R(f2_2, "f2_2") R(f2_3, "f2_3") R(f2_4, "f2_4") R(f2_5, "f2_5") R(f3_1, "f3_1") R(f3_2, "f3_2")           \
  R(f3_3, "f3_3") R(f3_4, "f3_4")
RVM_TABLE(FricTrans, FREN_TRANS_MS, FREN_FRIC_ROWS);
// r11 is followed by r14, so the numbers have a gap here too.
#define FREN_R_ROWS(R)                                                                                          \
  R(r1, "r1") R(r2, "r2") R(r3, "r3") R(r4, "r4") R(r5, "r5") R(r6, "r6") R(r7, "r7") R(r8, "r8") \
  R(r9, "r9") R(r10, "r10") R(r11, "r11") R(r14, "r14") R(r15, "r15") R(r16, "r16") R(r17, "r17") R(r18, "r18")    \
  R(r19, "r19") R(r20, "r20") R(r21, "r21") R(r22, "r22") R(r23, "r23") R(r24, "r24") R(r25, "r25") R(r26, "r26")  \
  R(r27, "r27") R(r28, "r28") R(r1_1, "r1_1") R(r1_2, "r1_2") R(r1_3, "r1_3") R(r1_4, "r1_4")                 \
  R(r2_1, "r2_1") R(r2_2, "r2_2")
// RTrans::r1 and VowTrans::r1 are different rows of different tables. The scoped names keep them
// apart, which is why a rule shortens its own table to T instead of importing the rows.
RVM_TABLE(RTrans, FREN_TRANS_MS, FREN_R_ROWS);
#define FREN_L_ROWS(R)                                                                                          \
  R(l1, "l1") R(l2, "l2") R(l3, "l3") R(l4, "l4") R(l5, "l5") R(l6, "l6") R(l7, "l7") R(l8, "l8") \
  R(l9, "l9") R(l10, "l10") R(l11, "l11") R(l12, "l12") R(l13, "l13") R(l14, "l14") R(l15, "l15")
RVM_TABLE(LTrans, FREN_TRANS_MS, FREN_L_ROWS);
// The numbered groups begin at 2, as in g1_2 and pause_2; there is no g1_1 to select.
#define FREN_SON_ROWS(R)                                                                                        \
  R(glot, "glot") R(g1_2, "g1_2") R(g1_3, "g1_3") R(g1_4, "g1_4") R(g1_5, "g1_5")            \
  R(g1_6, "g1_6") R(g1_7, "g1_7") R(g1_8, "g1_8") R(g2_2, "g2_2") R(g2_3, "g2_3") R(g2_4, "g2_4")           \
  R(g2_5, "g2_5") R(g2_6, "g2_6") R(g2_7, "g2_7") R(g2_8, "g2_8") R(g3_2, "g3_2") R(g3_3, "g3_3")           \
  R(g3_4, "g3_4") R(g3_5, "g3_5") R(g3_6, "g3_6") R(pause_2, "pause_2") R(pause_3, "pause_3")               \
  R(other, "other")
RVM_TABLE(SonTrans, FREN_TRANS_MS, FREN_SON_ROWS);
// The m and other groups begin at 3, and t6_m2 is a row beside t6, not a replacement for it.
#define FREN_NAS_ROWS(R)                                                                                        \
  R(n1, "n1") R(n2, "n2") R(m1_3, "m1_3") R(m1_4, "m1_4") R(m1_5, "m1_5") R(m1_6, "m1_6")   \
  R(m1_7, "m1_7") R(m1_8, "m1_8") R(m2_3, "m2_3") R(m2_4, "m2_4") R(m2_5, "m2_5") R(m2_6, "m2_6")           \
  R(m2_7, "m2_7") R(m2_8, "m2_8") R(m3_3, "m3_3") R(m3_4, "m3_4") R(m3_5, "m3_5") R(m3_6, "m3_6")           \
  R(other_3, "other_3") R(other_4, "other_4") R(other_5, "other_5") R(t1, "t1") R(t2, "t2") R(t3, "t3")     \
  R(t4, "t4") R(t5, "t5") R(t6_m2, "t6_m2") R(t6, "t6")
RVM_TABLE(NasTrans, FREN_TRANS_MS, FREN_NAS_ROWS);
// Several cases come as a pair, such as k1_word and k1, with the narrower name listed first. Both
// are full rows with a duration of their own, so changing one leaves the other as it was.
#define FREN_STOP_ROWS(R)                                                                                       \
  R(s1, "s1") R(s2, "s2") R(k5_r9, "k5_r9") R(k5, "k5") R(k1_word, "k1_word")      \
  R(k1, "k1") R(k3_word, "k3_word") R(k3, "k3") R(k6_word, "k6_word") R(k6, "k6")            \
  R(other_r2, "other_r2") R(r1_voiced, "r1_voiced") R(r1_voiceless, "r1_voiceless") R(g1_k1, "g1_k1")        \
  R(g1_k3, "g1_k3") R(g1_k4, "g1_k4") R(g1_k5, "g1_k5") R(g1_other, "g1_other") R(pause_k1, "pause_k1")          \
  R(pause_k2, "pause_k2") R(pause_k3, "pause_k3") R(pause_k4, "pause_k4") R(pause_k5, "pause_k5") R(pause_other, "pause_other")   \
  R(lab_high_back, "lab_high_back") R(lab_high, "lab_high") R(lab_r4_r7, "lab_r4_r7") R(lab_r8, "lab_r8")            \
  R(lab_mid_front, "lab_mid_front") R(lab_back, "lab_back") R(lab_other, "lab_other") R(alv_r5_r15, "alv_r5_r15")    \
  R(alv_r10_r11, "alv_r10_r11") R(alv_r3, "alv_r3") R(alv_back, "alv_back") R(alv_g2, "alv_g2") R(alv_other, "alv_other") \
  R(vel_onset, "vel_onset") R(vel_r3_r8, "vel_r3_r8") R(vel_other, "vel_other") R(other, "other")
RVM_TABLE(StopTrans, FREN_TRANS_MS, FREN_STOP_ROWS);

// Each rule declared here has its RVM_SHARED counterpart in the source file that defines it, as
// get_fren_vow_trans_dur has in vowels.cpp. The two names must match.
RVM_SHARED_DECL(get_trans_dur);
RVM_SHARED_DECL(get_fren_trans_dur);
RVM_SHARED_DECL(fren_trans_features);
RVM_SHARED_DECL(get_fren_nasal_glide_trans_dur);
RVM_SHARED_DECL(get_fren_vow_trans_dur);
RVM_SHARED_DECL(get_fren_fric_trans_dur);
RVM_SHARED_DECL(get_fren_r_trans_dur);
RVM_SHARED_DECL(get_fren_nas_trans_dur);
RVM_SHARED_DECL(get_fren_l_trans_dur);
RVM_SHARED_DECL(get_fren_stop_trans_dur);
RVM_SHARED_DECL(get_fren_son_trans_dur);

}  // namespace frfr61::transitions
