// The Canadian transitions after a vowel, a stop, a fricative, a nasal
// consonant, l, r and the other sonorants: the
// French programs' marks and neighbour reads, a decision list each of
// their own (the first case that holds gives the duration), their value
// tables in transitions.data.
#pragma once

#include "Engine/Languages/frfr61/transitions/transitions.h"

namespace frca61::transitions {

using ::frfr61::transitions::Around;

// The literals of the labels every Canadian transition rule reads (one
// literal a label; X is X_, the stop label S2 S2p beside the stream sets).
#define CANFREN_TRANS_LITERALS(X) \
  X(Text, A, "canfren.trans_A")           \
  X(Text, B, "canfren.trans_B")           \
  X(Text, C, "speech.r")                  \
  X(Text, D, "canfren.trans_D")           \
  X(Text, E, "speech.phone_1")            \
  X(Text, F, "canfren.trans_F")           \
  X(Text, G, "canfren.trans_G")           \
  X(Text, H, "canfren.trans_H")           \
  X(Text, I, "canfren.trans_I")           \
  X(Text, J, "canfren.trans_J")           \
  X(Text, K, "canfren.trans_K")           \
  X(Text, L, "canfren.trans_L")           \
  X(Text, M, "canfren.trans_M")           \
  X(Text, N, "canfren.trans_N")           \
  X(Text, O, "canfren.trans_O")           \
  X(Text, P, "speech.pause")              \
  X(Text, Q, "canfren.trans_Q")           \
  X(Text, R, "canfren.trans_R")           \
  X(Text, S, "canfren.trans_S")           \
  X(Text, T, "canfren.trans_T")           \
  X(Text, U, "canfren.trans_U")           \
  X(Text, V, "canfren.trans_V")           \
  X(Text, W, "canfren.trans_W")           \
  X(Text, X_, "canfren.trans_X")          \
  X(Text, Y, "canfren.trans_Y")           \
  X(Text, Z, "canfren.trans_Z")           \
  X(Text, AA, "canfren.trans_AA")         \
  X(Text, AB, "canfren.trans_AB")         \
  X(Text, AC, "canfren.trans_AC")         \
  X(Text, AD, "canfren.trans_AD")         \
  X(Text, AE, "canfren.trans_AE")         \
  X(Text, AF, "canfren.trans_AF")         \
  X(Text, AG, "canfren.trans_AG")         \
  X(Text, AH, "canfren.trans_AH")         \
  X(Text, AI, "canfren.trans_AI")         \
  X(Text, AJ, "canfren.trans_AJ")         \
  X(Text, AK, "canfren.trans_AK")         \
  X(Text, AL, "canfren.trans_AL")         \
  X(Text, S2p, "canfren.trans_S2_phone")  \
  X(Streams, s1, "canfren.trans_S1")      \
  X(Streams, s2, "canfren.trans_S2")     

// One row per case of the list, named by its block and its order there;
// a case with a graded answer has one row per grade (a, b, ...).
#define CANFREN_VOW_TRANS_ROWS(R)                                                                                    \
  R(glot, "glot") R(b2_1, "b2_1") R(b2_2, "b2_2") R(b3_1, "b3_1") R(b3_2, "b3_2") R(b3_3, "b3_3") R(b3_4, "b3_4")     \
  R(b3_5, "b3_5") R(b3_6, "b3_6") R(b4_1, "b4_1") R(b4_2, "b4_2") R(b4_3, "b4_3") R(b4_4, "b4_4") R(b4_5, "b4_5")     \
  R(b4_6, "b4_6") R(b5_1, "b5_1") R(b5_2, "b5_2") R(b5_3, "b5_3") R(b5_4, "b5_4") R(b5_5, "b5_5") R(b6_1, "b6_1")     \
  R(b6_2, "b6_2") R(b6_3, "b6_3") R(b6_4, "b6_4") R(b6_5, "b6_5") R(b7_1, "b7_1") R(b7_2, "b7_2") R(b7_3, "b7_3")     \
  R(b7_4, "b7_4") R(b7_5, "b7_5") R(b7_6, "b7_6") R(b7_7, "b7_7") R(b7_8, "b7_8") R(b7_9, "b7_9") R(b7_10, "b7_10")   \
  R(b7_11, "b7_11") R(b7_12, "b7_12") R(b7_13, "b7_13") R(b7_14, "b7_14") R(b7_15, "b7_15") R(b7_16, "b7_16")         \
  R(b7_17, "b7_17") R(b7_18, "b7_18") R(b7_19a, "b7_19a") R(b7_19b, "b7_19b") R(b7_19c, "b7_19c") R(b7_19d, "b7_19d") \
  R(b7_19e, "b7_19e") R(b7_20, "b7_20") R(b7_21, "b7_21") R(b7_22, "b7_22") R(b7_23, "b7_23") R(b7_24, "b7_24")       \
  R(b7_25, "b7_25") R(b7_26, "b7_26") R(b7_27, "b7_27") R(b8_1, "b8_1") R(b8_2, "b8_2") R(b8_3, "b8_3")               \
  R(b8_4, "b8_4") R(b8_5, "b8_5") R(b8_6, "b8_6") R(b8_7, "b8_7") R(b8_8, "b8_8") R(b8_9, "b8_9") R(b8_10a, "b8_10a") \
  R(b8_10b, "b8_10b") R(b8_10c, "b8_10c") R(b8_10d, "b8_10d") R(b8_10e, "b8_10e") R(b8_11, "b8_11")                   \
  R(b8_12, "b8_12") R(b8_13, "b8_13") R(b8_14, "b8_14") R(b8_15, "b8_15") R(b8_16, "b8_16") R(b8_17, "b8_17")         \
  R(b8_18, "b8_18") R(b8_19, "b8_19") R(b8_20, "b8_20") R(b8_21, "b8_21") R(b8_22, "b8_22") R(b8_23, "b8_23")         \
  R(b8_24, "b8_24") R(b8_25, "b8_25") R(b8_26, "b8_26") R(b8_27, "b8_27") R(b8_28, "b8_28") R(b8_29, "b8_29")         \
  R(b8_30, "b8_30") R(b8_31, "b8_31") R(b8_32, "b8_32")
// Makes the row type for the table after a vowel, with the columns of FREN_TRANS_MS. In b7_19 and
// b8_10 the letters a to e are five grades of one case, so a further grade is a further row under
// the same number. The plain numbers are cases of their own within a block.
RVM_TABLE(CanfrenVowTrans, FREN_TRANS_MS, CANFREN_VOW_TRANS_ROWS);

// After a nasal consonant and after l: a row per case, the graded answer
// before the pause one row per nasal.
#define CANFREN_NAS_TRANS_ROWS(R)                                                                                \
  R(n1, "n1") R(n2, "n2") R(n3, "n3") R(n4, "n4") R(n5, "n5") R(n6, "n6") R(n7, "n7") R(n8, "n8") R(n9, "n9")     \
  R(n10, "n10") R(n11, "n11") R(n12, "n12") R(n13, "n13") R(n14, "n14") R(n15_U, "n15_U") R(n15_V, "n15_V")       \
  R(n15_W, "n15_W") R(n15, "n15") R(n16, "n16") R(n17, "n17") R(n18, "n18") R(n19, "n19") R(n20, "n20")           \
  R(n21_G, "n21_G") R(n21, "n21") R(n22, "n22")
// The row type the nasal rule uses as T. Before a pause the answer depends on the nasal: U, V and
// W take n15_U, n15_V and n15_W, and any other phone takes the bare n15. The list only names the
// rows; which case is tried first is settled by the order of tests in the rule, so moving a row
// here does not move its case.
RVM_TABLE(CanfrenNasTrans, FREN_TRANS_MS, CANFREN_NAS_TRANS_ROWS);
// Each row answers to one return in the rule for l, with no graded cases, and l16 is the fallback.
// A new case needs a row here, a value in the table and a test at the right place in the rule.
#define CANFREN_L_TRANS_ROWS(R)                                                                                  \
  R(l1, "l1") R(l2, "l2") R(l3, "l3") R(l4, "l4") R(l5, "l5") R(l6, "l6") R(l7, "l7") R(l8, "l8") R(l9, "l9")     \
  R(l10, "l10") R(l11, "l11") R(l12, "l12") R(l13, "l13") R(l14, "l14") R(l15, "l15") R(l16, "l16")
// The rule reaches its rows through this type and binds the values under the key
// canfren_l_trans_ms. Renaming a row means changing the id, its string and the return that uses it
// together.
RVM_TABLE(CanfrenLTrans, FREN_TRANS_MS, CANFREN_L_TRANS_ROWS);

// After a stop, a fricative, r and the other sonorants.
#define CANFREN_STOP_TRANS_ROWS(R)                                                                               \
  R(s1, "s1") R(s2_1_cluster, "s2_1_cluster") R(s2_1, "s2_1") R(s2_2, "s2_2") R(s2_3, "s2_3")                     \
  R(s2_4_cluster, "s2_4_cluster") R(s2_4, "s2_4") R(s2_5, "s2_5") R(s3_voiceless, "s3_voiceless")                 \
  R(s3_voiced, "s3_voiced") R(s4_AA, "s4_AA") R(s4_AG, "s4_AG") R(s4_S2, "s4_S2") R(s4_AE, "s4_AE") R(s4, "s4")   \
  R(s5_AA, "s5_AA") R(s5_AH, "s5_AH") R(s5_AG, "s5_AG") R(s5_S2, "s5_S2") R(s5_AE, "s5_AE") R(s5, "s5")           \
  R(s6_1, "s6_1") R(s6_2, "s6_2") R(s6_3, "s6_3") R(s6_4, "s6_4") R(s6_5, "s6_5") R(s6_6, "s6_6") R(s6_7, "s6_7") \
  R(s7_1, "s7_1") R(s7_2, "s7_2") R(s7_3, "s7_3") R(s7_4, "s7_4") R(s7_5, "s7_5") R(s7_6, "s7_6") R(s8_1, "s8_1") \
  R(s8_2, "s8_2") R(s8_3, "s8_3") R(s8_4, "s8_4") R(s8_5, "s8_5") R(s8_6, "s8_6") R(s9, "s9")                     \
  R(dropped_vowel_add, "dropped_vowel_add")
// The last row, dropped_vowel_add, is no case of the list: the stop rule adds it to whichever row
// held. The suffixes in s4 and s5 name the current stop, and the bare s4 and s5 serve the stops
// without a row of their own. In s3 the suffix is the voicing of the stop, and in s2 it marks the
// longer cluster.
RVM_TABLE(CanfrenStopTrans, FREN_TRANS_MS, CANFREN_STOP_TRANS_ROWS);
// Rows f1 to f7 are tried first, mostly on the phone after the fricative. The numbered blocks then
// belong to pairs of fricatives: f8 to Z and Y, f9 to AK and AB, f10 to AL and AJ. The last row of
// each block is its fallback, and f11 serves a fricative outside the three pairs.
#define CANFREN_FRIC_TRANS_ROWS(R)                                                                               \
  R(f1, "f1") R(f2, "f2") R(f3, "f3") R(f4, "f4") R(f5, "f5") R(f6, "f6") R(f7, "f7") R(f8_1, "f8_1")             \
  R(f8_2, "f8_2") R(f8_3, "f8_3") R(f8_4, "f8_4") R(f8_5, "f8_5") R(f9_1, "f9_1") R(f9_2, "f9_2")                 \
  R(f9_3, "f9_3") R(f9_4, "f9_4") R(f9_5, "f9_5") R(f10_1, "f10_1") R(f10_2, "f10_2") R(f10_3, "f10_3")           \
  R(f10_4, "f10_4") R(f10_5, "f10_5") R(f11, "f11")
// A path through the rows: AK before a back round vowel passes f1 to f7, skips the f8 block and
// takes f9_2. Before a back vowel that is not round it would go on and end in f9_5.
RVM_TABLE(CanfrenFricTrans, FREN_TRANS_MS, CANFREN_FRIC_TRANS_ROWS);
// The one graded case is r11, after a voiced consonant: r11_X when the vowel is X_, r11 for the
// other vowels. The fallback is r24.
#define CANFREN_R_TRANS_ROWS(R)                                                                                  \
  R(r1, "r1") R(r2, "r2") R(r3, "r3") R(r4, "r4") R(r5, "r5") R(r6, "r6") R(r7, "r7") R(r8, "r8") R(r9, "r9")     \
  R(r10, "r10") R(r11_X, "r11_X") R(r11, "r11") R(r12, "r12") R(r13, "r13") R(r14, "r14") R(r15, "r15")           \
  R(r16, "r16") R(r17, "r17") R(r18, "r18") R(r19, "r19") R(r20, "r20") R(r21, "r21") R(r22, "r22") R(r23, "r23") \
  R(r24, "r24")
// The ids are read through this type in the rule for r, which binds the values under
// canfren_r_trans_ms.
RVM_TABLE(CanfrenRTrans, FREN_TRANS_MS, CANFREN_R_TRANS_ROWS);
// The letters here are successive cases and not grades: within a block the first that holds wins.
// Block g2 belongs to the current phone G, g3 to E and g4 to AC, with g2f, g3g and g4f as their
// fallbacks. The row glot is asked before the current phone is looked at, so it overrides all
// three blocks.
#define CANFREN_SON_TRANS_ROWS(R)                                                                                \
  R(glot, "glot") R(g2a, "g2a") R(g2b, "g2b") R(g2c, "g2c") R(g2d, "g2d") R(g2e, "g2e") R(g2f, "g2f")             \
  R(g3a, "g3a") R(g3b, "g3b") R(g3c, "g3c") R(g3d, "g3d") R(g3e, "g3e") R(g3f, "g3f") R(g3g, "g3g")               \
  R(g4a, "g4a") R(g4b, "g4b") R(g4c, "g4c") R(g4d, "g4d") R(g4e, "g4e") R(g4f, "g4f") R(pauses, "pauses")         \
  R(other, "other")
// Both pauses and other lie outside the glide blocks: the first needs a pause on both sides of the
// transition, the second takes whatever is left.
RVM_TABLE(CanfrenSonTrans, FREN_TRANS_MS, CANFREN_SON_TRANS_ROWS);

// The name declared must be the one given to RVM_SHARED beside the body. The stop and fricative
// bodies are in obstruents.cpp.
RVM_SHARED_DECL(get_fren_stop_trans_dur);
RVM_SHARED_DECL(get_fren_fric_trans_dur);
// The bodies for r and for the glides are in sonorants.cpp. The two share no rows, so a change to
// one table leaves the other rule as it was.
RVM_SHARED_DECL(get_fren_r_trans_dur);
RVM_SHARED_DECL(get_fren_son_trans_dur);
RVM_SHARED_DECL(get_fren_vow_trans_dur);
// The bodies for the nasals and for l are in consonants.cpp, each with its own uses and its own
// table.
RVM_SHARED_DECL(get_fren_nas_trans_dur);
RVM_SHARED_DECL(get_fren_l_trans_dur);

}  // namespace frca61::transitions
