// The Canadian transitions after a vowel, a nasal consonant and l: the
// French programs' marks and neighbour reads, a decision list each of
// their own (the first case that holds gives the duration), their value
// tables in transitions.data.
#pragma once

#include "Engine/Languages/frfr61/transitions/transitions.h"

namespace frca61::transitions {

using ::frfr61::transitions::Around;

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
RVM_TABLE(CanfrenVowTrans, FREN_TRANS_MS, CANFREN_VOW_TRANS_ROWS);

// After a nasal consonant and after l: a row per case, the graded answer
// before the pause one row per nasal.
#define CANFREN_NAS_TRANS_ROWS(R)                                                                                \
  R(n1, "n1") R(n2, "n2") R(n3, "n3") R(n4, "n4") R(n5, "n5") R(n6, "n6") R(n7, "n7") R(n8, "n8") R(n9, "n9")     \
  R(n10, "n10") R(n11, "n11") R(n12, "n12") R(n13, "n13") R(n14, "n14") R(n15_U, "n15_U") R(n15_V, "n15_V")       \
  R(n15_W, "n15_W") R(n15, "n15") R(n16, "n16") R(n17, "n17") R(n18, "n18") R(n19, "n19") R(n20, "n20")           \
  R(n21_G, "n21_G") R(n21, "n21") R(n22, "n22")
RVM_TABLE(CanfrenNasTrans, FREN_TRANS_MS, CANFREN_NAS_TRANS_ROWS);
#define CANFREN_L_TRANS_ROWS(R)                                                                                  \
  R(l1, "l1") R(l2, "l2") R(l3, "l3") R(l4, "l4") R(l5, "l5") R(l6, "l6") R(l7, "l7") R(l8, "l8") R(l9, "l9")     \
  R(l10, "l10") R(l11, "l11") R(l12, "l12") R(l13, "l13") R(l14, "l14") R(l15, "l15") R(l16, "l16")
RVM_TABLE(CanfrenLTrans, FREN_TRANS_MS, CANFREN_L_TRANS_ROWS);

RVM_SHARED_DECL(get_fren_vow_trans_dur);
RVM_SHARED_DECL(get_fren_nas_trans_dur);
RVM_SHARED_DECL(get_fren_l_trans_dur);

}  // namespace frca61::transitions
