// The place loci of the acoustic stage: where a consonant's formants come
// from at its left edge and head for at its right edge, by its place of
// articulation and its neighbours. Each rule writes its defaults, then the
// first left-edge case and the first right-edge case that hold; the cases'
// values are the tables locus_* of targets.data, their rows named by the
// conditions written here.
#include <cstdint>
#include <type_traits>

#include "Engine/Languages/enus61/acoustic/segment.h"
#include "Engine/Languages/enus61/acoustic/targets.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace enus61 {
namespace acoustic {
namespace {

// Each column macro lists a table's fields: the formant edges a row can give as cells, then the
// free list "numbers". The rules index that list by position, so the order of the numbers in the
// data is a contract with the code. The bilabial rule reads it from one row, unstressed, as a
// bound and then an offset.
#define BILABIAL_LOCUS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F5_start) C(list, numbers)
// The first argument of R is the name used in the C++ code and the string is the row's key in the
// table data, so a rename must keep the string in step with the data. The order here decides
// nothing about which case wins; the order of the rows passed to first() does.
#define BILABIAL_LOCUS_ROWS(R) \
  R(base, "base") \
  R(after_r, "after_r") \
  R(after_y, "after_y") \
  R(after_lingual, "after_lingual") \
  R(after_e_or_i, "after_e_or_i") \
  R(after_back, "after_back") \
  R(after_low_across, "after_low_across") \
  R(after_R, "after_R") \
  R(after_vowel, "after_vowel") \
  R(after_a_before_coronal, "after_a_before_coronal") \
  R(after_a_before_r_or_l, "after_a_before_r_or_l") \
  R(after_a_before_pause, "after_a_before_pause") \
  R(after_a, "after_a") \
  R(before_y, "before_y") \
  R(before_r, "before_r") \
  R(before_alveolar_or_palatal, "before_alveolar_or_palatal") \
  R(before_velar, "before_velar") \
  R(before_front, "before_front") \
  R(unstressed, "unstressed")
RVM_TABLE(BilabialLocus, BILABIAL_LOCUS_COLUMNS, BILABIAL_LOCUS_ROWS);

// There is no F1 column, so the labial rule leaves F1 as it finds it. F4 and F5 have a start cell
// but no end cell.
#define LABIAL_LOCUS_COLUMNS(C) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F5_start) C(list, numbers)
// after_front and before_front are not applied as rows. The rule reads their numbers: after_front
// holds F2 after a high front vowel, then F2 after the others; before_front holds F2 and F3 before
// e, then F2 before the others.
#define LABIAL_LOCUS_ROWS(R) \
  R(base, "base") \
  R(after_labial, "after_labial") \
  R(after_y, "after_y") \
  R(after_W, "after_W") \
  R(after_front, "after_front") \
  R(after_back, "after_back") \
  R(after_Y, "after_Y") \
  R(after_l, "after_l") \
  R(after_r, "after_r") \
  R(before_labial, "before_labial") \
  R(before_l, "before_l") \
  R(before_r, "before_r") \
  R(before_y, "before_y") \
  R(before_front, "before_front") \
  R(before_Y, "before_Y") \
  R(before_U_then_l, "before_U_then_l") \
  R(unstressed_before_x_then_r, "unstressed_before_x_then_r") \
  R(unstressed_before_u_then_r, "unstressed_before_u_then_r") \
  R(before_u, "before_u")
RVM_TABLE(LabialLocus, LABIAL_LOCUS_COLUMNS, LABIAL_LOCUS_ROWS);

#define INTERDENTAL_LOCUS_COLUMNS(C) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
// after_front and before_front serve through their numbers, two F2 values each, with the closer
// vowels first: e or i on the left side, e alone on the right.
#define INTERDENTAL_LOCUS_ROWS(R) \
  R(base, "base") \
  R(after_coronal, "after_coronal") \
  R(after_o_or_c, "after_o_or_c") \
  R(after_front, "after_front") \
  R(after_O, "after_O") \
  R(before_coronal, "before_coronal") \
  R(before_r, "before_r") \
  R(before_front, "before_front") \
  R(before_Y, "before_Y")
RVM_TABLE(InterdentalLocus, INTERDENTAL_LOCUS_COLUMNS, INTERDENTAL_LOCUS_ROWS);

#define PALATAL_LOCUS_COLUMNS(C) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F4_end) C(cell, F5_start) C(cell, F5_end) C(list, numbers)
#define PALATAL_LOCUS_ROWS(R) \
  R(base, "base") \
  R(after_y, "after_y") \
  R(after_coronal, "after_coronal") \
  R(after_w, "after_w") \
  R(after_front, "after_front") \
  R(before_coronal, "before_coronal") \
  R(before_front, "before_front")
RVM_TABLE(PalatalLocus, PALATAL_LOCUS_COLUMNS, PALATAL_LOCUS_ROWS);

#define HIGH_PALATAL_LOCUS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
// Several rows here hold amounts and bounds for arithmetic on edges already chosen, not targets:
// stressed_flat, after_x_before_l, before_tense_high, after_vowel, after_vowel_before_nonfront,
// before_vowel and between_tense_vowels. Filling in their formant cells would change nothing,
// because the rule reads just their numbers.
#define HIGH_PALATAL_LOCUS_ROWS(R) \
  R(phrase_start_before_e, "phrase_start_before_e") \
  R(base, "base") \
  R(after_y, "after_y") \
  R(after_w, "after_w") \
  R(after_alveolar, "after_alveolar") \
  R(after_palatal, "after_palatal") \
  R(after_r, "after_r") \
  R(after_o_or_u, "after_o_or_u") \
  R(before_y, "before_y") \
  R(before_w_or_labial, "before_w_or_labial") \
  R(before_r, "before_r") \
  R(stressed_flat, "stressed_flat") \
  R(after_x_before_l, "after_x_before_l") \
  R(before_c_or_a, "before_c_or_a") \
  R(before_e, "before_e") \
  R(before_U_or_Y_then_l, "before_U_or_Y_then_l") \
  R(before_pause, "before_pause") \
  R(before_tense_high, "before_tense_high") \
  R(after_vowel, "after_vowel") \
  R(after_vowel_before_nonfront, "after_vowel_before_nonfront") \
  R(before_vowel, "before_vowel") \
  R(between_tense_vowels, "between_tense_vowels")
RVM_TABLE(HighPalatalLocus, HIGH_PALATAL_LOCUS_COLUMNS, HIGH_PALATAL_LOCUS_ROWS);

#define VELAR_LOCUS_COLUMNS(C) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
// The rows after_front, after_back, before_front, before_back, after_U, fronting, backing and
// nasal are read through their numbers. The longest lists have six entries: three pairs of F2 and
// F3 in after_front and before_front, and three pairs of rise and bound in nasal.
#define VELAR_LOCUS_ROWS(R) \
  R(base, "base") \
  R(after_velar, "after_velar") \
  R(after_w_or_l, "after_w_or_l") \
  R(after_y, "after_y") \
  R(after_front, "after_front") \
  R(after_back, "after_back") \
  R(after_Y, "after_Y") \
  R(before_velar, "before_velar") \
  R(before_w, "before_w") \
  R(before_r, "before_r") \
  R(before_l, "before_l") \
  R(before_palatal_or_alveolar, "before_palatal_or_alveolar") \
  R(before_y, "before_y") \
  R(before_front, "before_front") \
  R(before_back, "before_back") \
  R(before_U_then_l, "before_U_then_l") \
  R(before_Y, "before_Y") \
  R(before_R, "before_R") \
  R(before_pause_after_back, "before_pause_after_back") \
  R(after_U, "after_U") \
  R(fronting, "fronting") \
  R(backing, "backing") \
  R(nasal, "nasal")
RVM_TABLE(VelarLocus, VELAR_LOCUS_COLUMNS, VELAR_LOCUS_ROWS);

#define LATERAL_LOCUS_COLUMNS(C) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
// after_r, after_front, before_front, after_y_or_tense_front and short_segment are read through
// their numbers. short_segment holds two thresholds, F2's and then F3's.
#define LATERAL_LOCUS_ROWS(R) \
  R(base, "base") \
  R(after_l, "after_l") \
  R(after_w, "after_w") \
  R(after_y, "after_y") \
  R(after_alveolar, "after_alveolar") \
  R(after_r, "after_r") \
  R(after_front, "after_front") \
  R(after_a_or_o, "after_a_or_o") \
  R(after_Y, "after_Y") \
  R(before_l, "before_l") \
  R(before_labial, "before_labial") \
  R(before_alveolar_or_palatal, "before_alveolar_or_palatal") \
  R(before_front, "before_front") \
  R(before_R, "before_R") \
  R(before_X, "before_X") \
  R(after_y_or_tense_front, "after_y_or_tense_front") \
  R(short_segment, "short_segment")
RVM_TABLE(LateralLocus, LATERAL_LOCUS_COLUMNS, LATERAL_LOCUS_ROWS);

// F1 has no column although the rule lowers F1 before a stressed front vowel. The F1 it lowers is
// the value that stood there when the rule began.
#define RETROFLEX_LOCUS_COLUMNS(C) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F5_start) C(list, numbers)
// B3_raise, after_front, before_front, before_back and before_stressed_front are read through
// their numbers. after_front has seven: the first three for a vowel across a syllable edge, the
// last four for one in the same syllable.
#define RETROFLEX_LOCUS_ROWS(R) \
  R(B3_raise, "B3_raise") \
  R(base, "base") \
  R(after_r, "after_r") \
  R(after_front, "after_front") \
  R(after_y, "after_y") \
  R(after_w_across, "after_w_across") \
  R(after_back, "after_back") \
  R(after_x, "after_x") \
  R(after_l, "after_l") \
  R(after_alveolar_or_palatal, "after_alveolar_or_palatal") \
  R(after_labial, "after_labial") \
  R(before_r, "before_r") \
  R(before_front, "before_front") \
  R(before_back, "before_back") \
  R(before_pause, "before_pause") \
  R(before_Y, "before_Y") \
  R(before_y, "before_y") \
  R(before_stressed_front, "before_stressed_front")
RVM_TABLE(RetroflexLocus, RETROFLEX_LOCUS_COLUMNS, RETROFLEX_LOCUS_ROWS);

#define ALVEOLAR_LOCUS_COLUMNS(C) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
// The last rows mix two uses. three_formants and narrow_three_formants are applied like the
// neighbour cases, while higher_formants, narrow_higher_formants, frication, burst and
// voiced_burst give F4, F5 and amplitude values by their numbers, as there are no columns for
// those. before_front and before_pause are read by number too.
#define ALVEOLAR_LOCUS_ROWS(R) \
  R(base, "base") \
  R(after_alveolar, "after_alveolar") \
  R(after_w, "after_w") \
  R(after_y, "after_y") \
  R(after_interdental_or_velar, "after_interdental_or_velar") \
  R(after_labial, "after_labial") \
  R(after_l, "after_l") \
  R(after_e_or_i_before_R, "after_e_or_i_before_R") \
  R(after_e, "after_e") \
  R(after_I, "after_I") \
  R(after_i, "after_i") \
  R(after_E, "after_E") \
  R(after_W_before_e_or_y, "after_W_before_e_or_y") \
  R(after_Y, "after_Y") \
  R(before_coronal, "before_coronal") \
  R(nasal_before_coronal, "nasal_before_coronal") \
  R(before_r, "before_r") \
  R(before_w, "before_w") \
  R(before_y, "before_y") \
  R(before_front, "before_front") \
  R(before_R, "before_R") \
  R(before_pause, "before_pause") \
  R(three_formants, "three_formants") \
  R(higher_formants, "higher_formants") \
  R(narrow_three_formants, "narrow_three_formants") \
  R(narrow_higher_formants, "narrow_higher_formants") \
  R(frication, "frication") \
  R(burst, "burst") \
  R(voiced_burst, "voiced_burst")
RVM_TABLE(AlveolarLocus, ALVEOLAR_LOCUS_COLUMNS, ALVEOLAR_LOCUS_ROWS);


// Each entry gives the kind of a program item, the member by which the rule reaches it and the
// item's name in the program. A Value names a field and the value it must have, as in
// phone.class=con, and is tested with rvm::is; a Text is tested with rvm::named. A rule can reach
// just the items its list binds.
#define USES_eng_bilab_Fv(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Short, F4_start, "F4_start") \
  X(Short, F5_start, "F5_start") \
  X(Short, unstressed, "unstressed_syll") \
  X(Value, con, "phone.class=con") \
  X(Value, glide, "phone.class=glide") \
  X(Value, intd, "phone.place_of_artic=intd") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Value, low, "phone.place_of_artic=low") \
  X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") \
  X(Value, named_a, "phone.name=a") \
  X(Value, named_A, "phone.name=A") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, con_r, "con_r") \
  X(Text, con_y, "con_y") \
  X(Text, con_l, "con_l") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, vowel_i, "vowel_i") \
  X(Text, vowel_e, "vowel_e") \
  X(Text, vowel_R, "vowel_R") \
  X(Table<BilabialLocus>, locus_bilabial, "locus_bilabial")
RVM_USES(eng_bilab_Fv_uses, USES_eng_bilab_Fv);

// The members phone and right must keep these names, because edge_before_after_next reads them
// from whatever list it is given. The same holds for the high palatal and velar lists.
#define USES_eng_lab_Fv(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Short, F4_start, "F4_start") \
  X(Short, F5_start, "F5_start") \
  X(Short, unstressed, "unstressed_syll") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, high, "phone.place_of_artic=high") \
  X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, con_r, "con_r") \
  X(Text, con_y, "con_y") \
  X(Text, con_l, "con_l") \
  X(Text, vowel_u, "vowel_u") \
  X(Text, vowel_e, "vowel_e") \
  X(Text, vowel_Y, "vowel_Y") \
  X(Text, vowel_U, "vowel_U") \
  X(Text, vowel_W, "vowel_W") \
  X(Text, vowel_x, "vowel_x") \
  X(Table<LabialLocus>, locus_labial, "locus_labial")
RVM_USES(eng_lab_Fv_uses, USES_eng_lab_Fv);

// This list binds no syllable or word edges, so the interdental rule treats a neighbour alike
// whether or not a boundary lies between.
#define USES_eng_intd_Fv(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, intd, "phone.place_of_artic=intd") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, front, "phone.backness=front") \
  X(Value, named_o, "phone.name=o") \
  X(Value, named_c, "phone.name=c") \
  X(Text, con_r, "con_r") \
  X(Text, vowel_i, "vowel_i") \
  X(Text, vowel_e, "vowel_e") \
  X(Text, vowel_Y, "vowel_Y") \
  X(Text, vowel_O, "vowel_O") \
  X(Table<InterdentalLocus>, locus_interdental, "locus_interdental")
RVM_USES(eng_intd_Fv_uses, USES_eng_intd_Fv);

// The r appears as a Value and not as a Text since the rule needs it negated as a field test: the
// phone after is anything but r.
#define USES_eng_pal_Fv(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Short, F4_start, "F4_start") \
  X(Short, F5_start, "F5_start") \
  X(Short, F4_end, "F4_end") \
  X(Short, F5_end, "F5_end") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, front, "phone.backness=front") \
  X(Text, con_y, "con_y") \
  X(Text, con_w, "con_w") \
  X(Text, vowel_i, "vowel_i") \
  X(Text, vowel_e, "vowel_e") \
  X(Text, vowel_I, "vowel_I") \
  X(Value, named_r, "phone.name=r") \
  X(Table<PalatalLocus>, locus_palatal, "locus_palatal")
RVM_USES(eng_pal_Fv_uses, USES_eng_pal_Fv);

// B3 is bound here but has no column in the table. The rule sets it by hand, before e at the start
// of a phrase, and otherwise leaves it alone.
#define USES_eng_high_pal_Fv(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Short, B3, "B3_target") \
  X(Short, unstressed, "unstressed_syll") \
  X(Value, con, "phone.class=con") \
  X(Value, glide, "phone.class=glide") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Value, high, "phone.place_of_artic=high") \
  X(Value, front, "phone.backness=front") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, con_r, "con_r") \
  X(Text, con_y, "con_y") \
  X(Text, con_w, "con_w") \
  X(Text, con_l, "con_l") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, vowel_u, "vowel_u") \
  X(Text, vowel_e, "vowel_e") \
  X(Text, vowel_Y, "vowel_Y") \
  X(Text, vowel_U, "vowel_U") \
  X(Text, vowel_x, "vowel_x") \
  X(Value, named_r, "phone.name=r") \
  X(Value, named_l, "phone.name=l") \
  X(Value, vow, "phone.class=vow") \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, after_h, "phone.after=h") \
  X(Streams, phrase_edge, "phrase_edge") \
  X(Text, vowel_o, "vowel_o") \
  X(Text, vowel_a, "vowel_a") \
  X(Text, vowel_c, "vowel_c") \
  X(Table<HighPalatalLocus>, locus_high_palatal, "locus_high_palatal")
RVM_USES(eng_high_pal_Fv_uses, USES_eng_high_pal_Fv);

// named_y and con_y both concern y: the first is a field test that joins with the front vowels in
// the fronting step, the second a text test for the neighbour rows.
#define USES_eng_vel_Fv(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, con, "phone.class=con") \
  X(Value, glide, "phone.class=glide") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, con_r, "con_r") \
  X(Text, con_y, "con_y") \
  X(Text, con_w, "con_w") \
  X(Text, con_l, "con_l") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, vowel_i, "vowel_i") \
  X(Text, vowel_u, "vowel_u") \
  X(Text, vowel_e, "vowel_e") \
  X(Text, vowel_R, "vowel_R") \
  X(Text, vowel_Y, "vowel_Y") \
  X(Text, vowel_U, "vowel_U") \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, named_y, "phone.name=y") \
  X(Text, vowel_o, "vowel_o") \
  X(Text, vowel_a, "vowel_a") \
  X(Text, vowel_c, "vowel_c") \
  X(Table<VelarLocus>, locus_velar, "locus_velar")
RVM_USES(eng_vel_Fv_uses, USES_eng_vel_Fv);

// seg_duration is the one Real in these lists. It is compared as a fixed-point number, not rounded
// to an integer first, so a length just under the limit still counts as short.
#define USES_eng_lat_Fv(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, low, "phone.place_of_artic=low") \
  X(Value, front, "phone.backness=front") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, con_r, "con_r") \
  X(Text, con_y, "con_y") \
  X(Text, con_w, "con_w") \
  X(Text, con_l, "con_l") \
  X(Text, vowel_i, "vowel_i") \
  X(Text, vowel_e, "vowel_e") \
  X(Text, vowel_R, "vowel_R") \
  X(Text, vowel_Y, "vowel_Y") \
  X(Text, vowel_W, "vowel_W") \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, after_h, "phone.after=h") \
  X(Value, named_X, "phone.name=X") \
  X(Real, seg_duration, "seg_duration") \
  X(Text, vowel_o, "vowel_o") \
  X(Text, vowel_a, "vowel_a") \
  X(Table<LateralLocus>, locus_lateral, "locus_lateral")
RVM_USES(eng_lat_Fv_uses, USES_eng_lat_Fv);

// B3_word is read and B3 is written. Keeping them apart means the raise is computed from the
// word's default and does not build up from one segment to the next.
#define USES_eng_ret_Fv(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Short, F4_start, "F4_start") \
  X(Short, F5_start, "F5_start") \
  X(Short, B3, "B3_target") \
  X(Value, con, "phone.class=con") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, low, "phone.place_of_artic=low") \
  X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, con_r, "con_r") \
  X(Text, con_y, "con_y") \
  X(Text, con_w, "con_w") \
  X(Text, con_l, "con_l") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, vowel_i, "vowel_i") \
  X(Text, vowel_u, "vowel_u") \
  X(Text, vowel_e, "vowel_e") \
  X(Text, vowel_R, "vowel_R") \
  X(Text, vowel_Y, "vowel_Y") \
  X(Text, vowel_x, "vowel_x") \
  X(Text, vowel_I, "vowel_I") \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Short, B3_word, "B3_word_default") \
  X(Field, stress, "phone.stress") \
  X(Streams, word_edge, "word_edge") \
  X(Text, vowel_E, "vowel_E") \
  X(Text, vowel_a, "vowel_a") \
  X(Text, vowel_c, "vowel_c") \
  X(Table<RetroflexLocus>, locus_retroflex, "locus_retroflex")
RVM_USES(eng_ret_Fv_uses, USES_eng_ret_Fv);

// The amplitudes come in two sets, the plain ones for fricatives and the _burst ones for stops. A
// segment that is neither writes no amplitude in this rule.
#define USES_eng_alv_Fv(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Short, F4_start, "F4_start") \
  X(Short, F5_start, "F5_start") \
  X(Value, glide, "phone.class=glide") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, intd, "phone.place_of_artic=intd") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") \
  X(Text, con_r, "con_r") \
  X(Text, con_y, "con_y") \
  X(Text, con_w, "con_w") \
  X(Text, con_l, "con_l") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, vowel_i, "vowel_i") \
  X(Text, vowel_e, "vowel_e") \
  X(Text, vowel_R, "vowel_R") \
  X(Text, vowel_Y, "vowel_Y") \
  X(Text, vowel_W, "vowel_W") \
  X(Text, vowel_I, "vowel_I") \
  X(Value, named_l, "phone.name=l") \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Streams, word_edge, "word_edge") \
  X(Text, vowel_E, "vowel_E") \
  X(Text, con_z, "con_z") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, voiced, "phone.voicing=voic") \
  X(Short, num_formants, "num_formants") \
  X(Short, female, "female_voice") \
  X(TokenField, sr, "klatt_settings.sr") \
  X(Short, A3F, "A3F_target") \
  X(Short, A4F, "A4F_target") \
  X(Short, A5F, "A5F_target") \
  X(Short, A3F_burst, "A3F_burst") \
  X(Short, A4F_burst, "A4F_burst") \
  X(Short, A5F_burst, "A5F_burst") \
  X(Table<AlveolarLocus>, locus_alveolar, "locus_alveolar")
RVM_USES(eng_alv_Fv_uses, USES_eng_alv_Fv);
// The British form (the UK program's): an r after the alveolar in its own
// syllable lowers F3 less far, and a stop released into a lateral (a
// reduced vowel and l of its syllable, or a syllabic l) has a stronger A5F.
#define ALVEOLAR_BRITISH_ROWS(R) R(before_r_in_syllable, "before_r_in_syllable") R(lateral_release, "lateral_release")
RVM_TABLE(AlveolarBritish, ALVEOLAR_LOCUS_COLUMNS, ALVEOLAR_BRITISH_ROWS);
// This list takes in the general one whole, so the shared rule body finds the same members in
// both. The member british binds the same data table, locus_alveolar, under a second shape that
// names the extra rows. The rule body does not itself touch schwa or syllable_edge;
// lateral_release is handed the whole list.
#define USES_eng_alv_Fv_uk(X) \
  USES_eng_alv_Fv(X) \
  X(Stream, syllable, "syllable") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, schwa, "vowel_x") \
  X(Text, syllabic_l, "uk_con.syllabic_l") \
  X(Short, uk_switch, "engb_switch") \
  X(Short, uk_switch_on, "engb_switch_on") \
  X(Table<AlveolarBritish>, british, "locus_alveolar")
RVM_USES(eng_alv_Fv_uk_uses, USES_eng_alv_Fv_uk);


// The first of the rows (of the table v) whose condition holds applies.
template <class Locus, class Shape>
bool first(const Locus& s, const rvm::use::Table<Shape>&,
           std::initializer_list<rvm::Row<const typename Shape::Values*>> rows) {
  // The unnamed table argument serves to deduce Shape, since the braced rows alone could not give
  // it. The span points into the initializer list, which lives until the end of the calling
  // expression, so it must not be kept. The result tells whether a row held, and callers use it to
  // go on to further cases when none did.
  return s.first(std::span<const rvm::Row<const typename Shape::Values*>>(rows.begin(), rows.size()));
}

// The mean of two targets as the rule language computes it: a real,
// truncated.
int16_t mean(int16_t a, int16_t b) { return static_cast<int16_t>(((rvm::Real(a) + rvm::Real(b)) / 2).to_int()); }

// Merge in both mode: both edges take their mean when both are at least
// the threshold.
template <class Locus>
void merge_both(const Locus& s, Target start, Target end, int16_t threshold) {
  // Both values are read before either is written, since the second mean would otherwise use the
  // changed start. With a threshold of 1000, for instance, 1500 and 1601 both become 1550, while
  // 900 and 1601 stay as they are because one of them is too low.
  const int16_t a = s.get(start), b = s.get(end);
  if (a < threshold || b < threshold) return;
  s.set(start, mean(a, b));
  s.set(end, mean(a, b));
}

// Merge in start mode: when both edges are at least the threshold, the
// start takes their mean (truncated) plus the offset and the end is unset.
template <class Locus>
void merge_to_start(const Locus& s, Target start, Target end, int16_t threshold, int16_t offset) {
  // The test is on both edges as they stand, before the offset. With a threshold of 1000 and an
  // offset of -50, say, edges of 1500 and 1601 give a start of 1550 - 50 = 1500 and no end. A pair
  // with one edge below the threshold keeps both values.
  const int16_t a = s.get(start), b = s.get(end);
  if (a < threshold || b < threshold) return;
  s.set(start, static_cast<int16_t>(mean(a, b) + offset));
  s.set(end, kUnset);
}

// The boundary of the list just left of the phone after next.
template <class U>
bool edge_before_after_next(rvm::Rule& r, const U& u, const rvm::use::Streams& list) {
  // The steps form a walk and must keep this order: go to the right edge of the current phone,
  // take the next phone, pass over it, note the position, and ask whether the list has a mark
  // there. Any step that fails gives false, the same answer as no boundary. Callers negate the
  // result, so they also test the phone after next by name, which settles the case where there is
  // none.
  const rvm::PtrVar at = r.ptr_local();
  return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() && r.keep_scan(at) &&
         r.synced(at, list);
}

// ---------------------------------------------------------------------------
// The bilabial glide.
bool eng_bilab_Fv(rvm::Rule& r, const eng_bilab_Fv_uses& u) {
  const Segment<eng_bilab_Fv_uses> s(r, u, Segment<eng_bilab_Fv_uses>::Unfenced{});
  const auto& v = u.locus_bilabial;
  // The base row goes first because later rows overwrite it. An edge for which no case holds keeps
  // these defaults.
  s.apply(v[BilabialLocus::base]);
  const auto P = s.prev(), N = s.next();
  const rvm::Pred consonant = rvm::is(u.con) || rvm::is(u.glide);
  // The split matters for the last row below: a consonant or glide other than r, y and the three
  // places keeps the base start, while whatever is neither consonant nor glide ends at worst in
  // after_vowel.
  if (s.holds(consonant, P)) {
    first(s, v, {{on(P, rvm::named(u.con_r)), &v[BilabialLocus::after_r]},
              {on(P, rvm::named(u.con_y)), &v[BilabialLocus::after_y]},
              {on(P, rvm::is(u.alv) || rvm::is(u.pal) || rvm::is(u.vel)), &v[BilabialLocus::after_lingual]}});
  } else {
    // The vowels e and i and the back vowels come before after_low_across, so a vowel that is both
    // back and low takes after_back even across a syllable edge.
    first(s, v, {{on(P, rvm::named(u.vowel_e) || rvm::named(u.vowel_i)), &v[BilabialLocus::after_e_or_i]},
              {on(P, rvm::is(u.back)), &v[BilabialLocus::after_back]},
              {when([&] { return s.edge_before(u.syllable_edge); }) && on(P, rvm::is(u.low)), &v[BilabialLocus::after_low_across]},
              {on(P, rvm::named(u.vowel_R)), &v[BilabialLocus::after_R]},
              {rvm::otherwise, &v[BilabialLocus::after_vowel]}});
  }
  // This branch replaces the ordinary right-edge cases when a or A stands before the glide in the
  // same syllable. Before r the row is after_a_before_r_or_l, not before_r. An l counts there just
  // across a syllable edge; an l in the same syllable falls through to after_a. The row otherwise
  // ends the list, so one of the four rows applies here.
  if (!s.edge_before(u.syllable_edge) && s.holds(rvm::is(u.named_a) || rvm::is(u.named_A), P)) {
    // After a and A the glide's F1 and F2 depend on what follows.
    first(s, v, {{on(N, rvm::is(u.alv) || rvm::is(u.pal) || rvm::is(u.intd)), &v[BilabialLocus::after_a_before_coronal]},
              {on(N, rvm::named(u.con_r)) ||
                   (when([&] { return s.edge_after(u.syllable_edge); }) && on(N, rvm::named(u.con_l))),
               &v[BilabialLocus::after_a_before_r_or_l]},
              {on(N, rvm::named(u.pause_phone)), &v[BilabialLocus::after_a_before_pause]},
              {rvm::otherwise, &v[BilabialLocus::after_a]}});
  } else if (s.holds(consonant, N)) {
    // A consonant that fits none of these rows, a labial for example, leaves the end at its
    // default or at what the left-edge row gave it.
    first(s, v, {{on(N, rvm::named(u.con_y)), &v[BilabialLocus::before_y]},
              {on(N, rvm::named(u.con_r)), &v[BilabialLocus::before_r]},
              {on(N, rvm::is(u.alv) || rvm::is(u.pal)), &v[BilabialLocus::before_alveolar_or_palatal]},
              {on(N, rvm::is(u.vel)), &v[BilabialLocus::before_velar]}});
  } else {
    // With a single row and no fallback, a vowel that is not front, or a pause, leaves the end as
    // it is.
    first(s, v, {{on(N, rvm::is(u.front)), &v[BilabialLocus::before_front]}});
  }
  if (u.unstressed.get(r) == 1) {
    // The merge comes last because it takes the mean of the edges finally chosen. F2 and F3 share
    // one bound and one offset but are judged separately, so F2 may become a single start value
    // while F3 keeps both edges.
    const auto& k = v[BilabialLocus::unstressed].numbers;  // the bound, the offset
    merge_to_start(s, F2s, F2e, k[0], k[1]);
    merge_to_start(s, F3s, F3e, k[0], k[1]);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Labial stops, fricatives and the nasal.
bool eng_lab_Fv(rvm::Rule& r, const eng_lab_Fv_uses& u) {
  const Segment<eng_lab_Fv_uses> s(r, u, Segment<eng_lab_Fv_uses>::Unfenced{});
  const auto& v = u.locus_labial;
  s.apply(v[LabialLocus::base]);
  const auto P = s.prev(), N = s.next(), NN = s.after_next();
  // W has its row here, ahead of the test for front vowels, so that it does not get the
  // after_front value should it be marked front. The result of first() decides whether the vowel
  // cases are tried at all.
  if (!first(s, v, {{on(P, rvm::is(u.lab)), &v[LabialLocus::after_labial]},
                 {on(P, rvm::named(u.con_y)), &v[LabialLocus::after_y]},
                 {on(P, rvm::named(u.vowel_W)), &v[LabialLocus::after_W]}})) {
    if (s.holds(rvm::is(u.front), P)) {
      const auto& k = v[LabialLocus::after_front].numbers;  // after a high front vowel, else
      // Just F2 moves after a front vowel; F3, F4 and F5 keep the base start.
      s.set(F2s, s.holds(rvm::is(u.high), P) ? k[0] : k[1]);
    } else {
      first(s, v, {{on(P, rvm::is(u.back)), &v[LabialLocus::after_back]},
                {on(P, rvm::named(u.vowel_Y)), &v[LabialLocus::after_Y]},
                {on(P, rvm::named(u.con_l)), &v[LabialLocus::after_l]},
                {on(P, rvm::named(u.con_r)), &v[LabialLocus::after_r]}});
    }
  }
  // From here on the right edge is all that is left to do, so a match can leave the rule at once.
  // A step added at the end of the function would be skipped for these neighbours and for front
  // vowels.
  if (first(s, v, {{on(N, rvm::is(u.lab)), &v[LabialLocus::before_labial]},
                {on(N, rvm::named(u.con_l)), &v[LabialLocus::before_l]},
                {on(N, rvm::named(u.con_r)), &v[LabialLocus::before_r]},
                {on(N, rvm::named(u.con_y)), &v[LabialLocus::before_y]}}))
    return true;
  if (s.holds(rvm::is(u.front), N)) {
    // Three numbers serve two cases: k[0] and k[1] are F2 and F3 before e, k[2] is F2 before
    // another front vowel, which keeps its F3 end.
    const auto& k = v[LabialLocus::before_front].numbers;  // before e F2 and F3, else F2
    if (s.holds(rvm::named(u.vowel_e), N)) {
      s.set(F2e, k[0]);
      s.set(F3e, k[1]);
    } else {
      s.set(F2e, k[2]);
    }
    return true;
  }
  // Before a vowel and then l or r in its syllable.
  const rvm::Pred then_in_syllable = when([&] { return !edge_before_after_next(r, u, u.syllable_edge); });
  // Like then_in_syllable above, this is a condition tested inside the rows, so it can be joined
  // with the neighbour tests by &&.
  const rvm::Pred unstressed = when([&] { return u.unstressed.get(r) == 1; });
  // The plain before_u row must stay last, as it would otherwise take every u. An unstressed u
  // with r after it in its syllable takes unstressed_before_u_then_r; the same u when stressed, or
  // with the r in the next syllable, falls to before_u. The U and x rows have no such fallback,
  // and without their l or r the end keeps its earlier value.
  first(s, v, {{on(N, rvm::named(u.vowel_Y)), &v[LabialLocus::before_Y]},
            {on(N, rvm::named(u.vowel_U)) && then_in_syllable && on(NN, rvm::named(u.con_l)), &v[LabialLocus::before_U_then_l]},
            {unstressed && on(N, rvm::named(u.vowel_x)) && then_in_syllable && on(NN, rvm::named(u.con_r)), &v[LabialLocus::unstressed_before_x_then_r]},
            {unstressed && on(N, rvm::named(u.vowel_u)) && then_in_syllable && on(NN, rvm::named(u.con_r)), &v[LabialLocus::unstressed_before_u_then_r]},
            {on(N, rvm::named(u.vowel_u)), &v[LabialLocus::before_u]}});
  return true;
}

// ---------------------------------------------------------------------------
// Interdental fricatives.
bool eng_intd_Fv(rvm::Rule& r, const eng_intd_Fv_uses& u) {
  const Segment<eng_intd_Fv_uses> s(r, u, Segment<eng_intd_Fv_uses>::Unfenced{});
  const auto& v = u.locus_interdental;
  s.apply(v[InterdentalLocus::base]);
  const auto P = s.prev(), N = s.next();
  // The consonants and the vowels o and c are settled first; the front vowels follow in code
  // because their value depends on a second test. O is tried last, when the vowel is not front.
  if (!first(s, v, {{on(P, rvm::is(u.intd) || rvm::is(u.alv)), &v[InterdentalLocus::after_coronal]},
                 {on(P, rvm::is(u.named_o) || rvm::is(u.named_c)), &v[InterdentalLocus::after_o_or_c]}})) {
    if (s.holds(rvm::is(u.front), P)) {
      const auto& k = v[InterdentalLocus::after_front].numbers;  // after e or i, else
      s.set(F2s, s.holds(rvm::named(u.vowel_e) || rvm::named(u.vowel_i), P) ? k[0] : k[1]);
    } else {
      first(s, v, {{on(P, rvm::named(u.vowel_O)), &v[InterdentalLocus::after_O]}});
    }
  }
  // The right side mirrors the left with one difference: here e stands alone with the first
  // number, and i goes with the other front vowels to the second.
  if (!first(s, v, {{on(N, rvm::is(u.intd) || rvm::is(u.alv)), &v[InterdentalLocus::before_coronal]}, {on(N, rvm::named(u.con_r)), &v[InterdentalLocus::before_r]}})) {
    if (s.holds(rvm::is(u.front), N)) {
      const auto& k = v[InterdentalLocus::before_front].numbers;  // before e, else
      s.set(F2e, s.holds(rvm::named(u.vowel_e), N) ? k[0] : k[1]);
    } else {
      first(s, v, {{on(N, rvm::named(u.vowel_Y)), &v[InterdentalLocus::before_Y]}});
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Palatal fricatives.
bool eng_pal_Fv(rvm::Rule& r, const eng_pal_Fv_uses& u) {
  const Segment<eng_pal_Fv_uses> s(r, u, Segment<eng_pal_Fv_uses>::Unfenced{});
  const auto& v = u.locus_palatal;
  s.apply(v[PalatalLocus::base]);
  const auto P = s.prev(), N = s.next();
  const rvm::Pred e_or_i = rvm::named(u.vowel_e) || rvm::named(u.vowel_i);
  // The second row looks at both neighbours: after a palatal or alveolar it holds unless the next
  // phone is r. Before r the search goes on, and with no later match the base start stays.
  if (!first(s, v, {{on(P, rvm::named(u.con_y)), &v[PalatalLocus::after_y]},
                 {on(P, rvm::is(u.pal) || rvm::is(u.alv)) && on(N, !rvm::is(u.named_r)), &v[PalatalLocus::after_coronal]},
                 {on(P, rvm::named(u.con_w)), &v[PalatalLocus::after_w]}}) &&
      s.holds(rvm::is(u.front), P)) {
    const auto& k = v[PalatalLocus::after_front].numbers;  // after e or i, after I, else
    s.set(F2s, s.holds(e_or_i, P) ? k[0] : s.holds(rvm::named(u.vowel_I), P) ? k[1] : k[2]);
  }
  if (!first(s, v, {{on(N, rvm::is(u.pal) || rvm::is(u.alv)), &v[PalatalLocus::before_coronal]}}) && s.holds(rvm::is(u.front), N)) {
    const auto& k = v[PalatalLocus::before_front].numbers;  // before e or i, else
    // In spite of its name, the flag means that the next phone is e or i, not that its place of
    // articulation is high. It picks the pair k[0], k[1] for F2 and F3, or else k[2], k[3].
    const bool high = s.holds(e_or_i, N);
    s.set(F2e, high ? k[0] : k[2]);
    s.set(F3e, high ? k[1] : k[3]);
  }
  return true;
}

// ---------------------------------------------------------------------------
// The high palatal glide: its own F1, edges by its neighbours, then
// reshaped by the stress and by vowels on either side.
bool eng_high_pal_Fv(rvm::Rule& r, const eng_high_pal_Fv_uses& u) {
  const Segment<eng_high_pal_Fv_uses> s(r, u, Segment<eng_high_pal_Fv_uses>::Unfenced{});
  const auto& v = u.locus_high_palatal;
  const auto P = s.prev(), N = s.next(), NN = s.after_next();
  // B3 is set ahead of the base row, and the row cannot undo it because the table has no such
  // column. In other contexts the rule does not write B3.
  if (s.edge_before(u.phrase_edge) && s.holds(rvm::named(u.vowel_e), N)) s.set(B3, v[HighPalatalLocus::phrase_start_before_e].numbers[0]);
  s.apply(v[HighPalatalLocus::base]);
  // A consonant counts here just when no syllable edge lies between it and the glide. Across an
  // edge the search goes to the o and u case instead, which a consonant does not meet, so the base
  // start remains. y and w are tested before this, with or without an edge.
  const rvm::Pred consonant_p = when([&] { return !s.edge_before(u.syllable_edge); }) && on(P, rvm::is(u.con));
  if (!first(s, v, {{on(P, rvm::named(u.con_y)), &v[HighPalatalLocus::after_y]}, {on(P, rvm::named(u.con_w)), &v[HighPalatalLocus::after_w]}})) {
    if (s.holds(consonant_p, P))
      first(s, v, {{on(P, rvm::is(u.alv)), &v[HighPalatalLocus::after_alveolar]}, {on(P, rvm::is(u.pal)), &v[HighPalatalLocus::after_palatal]}, {on(P, rvm::named(u.con_r)), &v[HighPalatalLocus::after_r]}});
    else
      first(s, v, {{on(P, rvm::named(u.vowel_o) || rvm::named(u.vowel_u)), &v[HighPalatalLocus::after_o_or_u]}});
  }
  const bool unstressed = u.unstressed.get(r) == 1;
  if (s.holds(rvm::named(u.con_y), N)) {
    s.apply(v[HighPalatalLocus::before_y]);
  } else if (s.holds(rvm::is(u.con) || rvm::is(u.after_h), N)) {
    // The rows with a null pointer stand for cases that match but have no values: l and velars end
    // the search with nothing written. F2 is then levelled in each stressed case, also after those
    // rows, so before l both F2 edges become the mean of the values they had, provided both reach
    // the bound.
    if (!unstressed) {
      first(s, v, {{on(N, rvm::named(u.con_l)), nullptr},
                {on(N, rvm::named(u.con_w) || rvm::is(u.lab)), &v[HighPalatalLocus::before_w_or_labial]},
                {on(N, rvm::is(u.vel)), nullptr},
                {on(N, rvm::named(u.con_r)), &v[HighPalatalLocus::before_r]}});
      merge_both(s, F2s, F2e, v[HighPalatalLocus::stressed_flat].numbers[0]);
    } else {
      // An unstressed glide here has no end targets. The start is lowered first when x stands
      // before it and an l of the same syllable after it; this reads just F2's start, which the
      // unsetting below does not touch.
      if (s.holds(rvm::named(u.vowel_x), P) && !s.edge_after(u.syllable_edge) && s.holds(rvm::named(u.con_l), N))
        s.set(F2s, static_cast<int16_t>(s.get(F2s) - v[HighPalatalLocus::after_x_before_l].numbers[0]));
      s.set(F2e, kUnset);
      s.set(F3e, kUnset);
    }
  } else {
    // U and Y need an l after them in their own syllable. Without it no later row fits them, and
    // the end keeps its earlier value.
    first(s, v, {{on(N, rvm::named(u.vowel_c) || rvm::named(u.vowel_a)), &v[HighPalatalLocus::before_c_or_a]},
              {on(N, rvm::named(u.vowel_e)), &v[HighPalatalLocus::before_e]},
              {on(N, rvm::named(u.vowel_U) || rvm::named(u.vowel_Y)) &&
                   when([&] { return !edge_before_after_next(r, u, u.syllable_edge); }) && on(NN, rvm::named(u.con_l)),
               &v[HighPalatalLocus::before_U_or_Y_then_l]},
              {on(N, rvm::named(u.pause_phone)), &v[HighPalatalLocus::before_pause]}});
  }
  // Vowel context.
  auto move_if_positive = [&](Target t, int16_t d) {
    // Values below 1 stay as they are. That matters because F2 and F3 ends may have been unset
    // above, and an offset must not be added to an edge that has no target. F1 is shifted without
    // this test.
    if (s.get(t) >= 1) s.set(t, static_cast<int16_t>(s.get(t) + d));
  };
  // The condition on the left is just that it is no consonant, so a pause or a vowel will do. Both
  // F1 edges drop by the same amount, which keeps the slope between them.
  if (!s.holds(rvm::is(u.con), P) && s.holds(rvm::is(u.high) && rvm::is(u.tense), N)) {
    s.set(F1s, static_cast<int16_t>(s.get(F1s) - v[HighPalatalLocus::before_tense_high].numbers[0]));
    s.set(F1e, static_cast<int16_t>(s.get(F1e) - v[HighPalatalLocus::before_tense_high].numbers[0]));
  }
  if (!s.edge_before(u.syllable_edge) && s.holds(rvm::is(u.vow), P)) {
    // After a vowel in the same syllable the F1 rise adds to the fall above when both conditions
    // hold. With a fall of 20 and a rise of 30, for example, F1 ends up 10 higher. The F3 amount
    // is stored as a positive number and negated when it is passed on.
    const auto& k = v[HighPalatalLocus::after_vowel].numbers;  // F1 rise; F3 fall where positive
    s.set(F1s, static_cast<int16_t>(s.get(F1s) + k[0]));
    s.set(F1e, static_cast<int16_t>(s.get(F1e) + k[0]));
    move_if_positive(F3s, static_cast<int16_t>(-k[1]));
    move_if_positive(F3e, static_cast<int16_t>(-k[1]));
    if (s.holds(rvm::is(u.vow) && !rvm::is(u.front), N)) {
      move_if_positive(F2s, static_cast<int16_t>(-v[HighPalatalLocus::after_vowel_before_nonfront].numbers[0]));
      move_if_positive(F2e, static_cast<int16_t>(-v[HighPalatalLocus::after_vowel_before_nonfront].numbers[0]));
    }
  }
  // This must follow the shifts, so that the mean is taken of shifted values. The offset is 0, so
  // the start becomes the plain mean. Before a stressed glide's r, F2 may already be level: edges
  // of 2050 and 2050 give a start of 2050 and an unset end.
  if (s.holds(rvm::is(u.vow) || rvm::is(u.glide) || rvm::is(u.named_l) || rvm::is(u.named_r), N)) {
    merge_to_start(s, F2s, F2e, v[HighPalatalLocus::before_vowel].numbers[0], 0);
    merge_to_start(s, F3s, F3e, v[HighPalatalLocus::before_vowel].numbers[0], 0);
  }
  const rvm::Pred tense_vowel = rvm::is(u.vow) && rvm::is(u.tense);
  // The rise comes after the merge and so does not affect the mean or the bound test. It needs a
  // syllable edge on the left, the opposite of the after_vowel step, so a segment gets one or the
  // other.
  if (s.edge_before(u.syllable_edge) && s.holds(tense_vowel, P) && s.holds(tense_vowel, N))
    s.set(F2s, static_cast<int16_t>(s.get(F2s) + v[HighPalatalLocus::between_tense_vowels].numbers[0]));
  return true;
}

// ---------------------------------------------------------------------------
// Velars (and the glottal segments that borrow their values).
bool eng_vel_Fv(rvm::Rule& r, const eng_vel_Fv_uses& u) {
  const Segment<eng_vel_Fv_uses> s(r, u, Segment<eng_vel_Fv_uses>::Unfenced{});
  const auto& v = u.locus_velar;
  s.apply(v[VelarLocus::base]);
  const auto P = s.prev(), N = s.next(), NN = s.after_next();
  const rvm::Pred consonant = rvm::is(u.con) || rvm::is(u.glide);
  // Writes the F2 and F3 values of one case together; the callers pass neighbouring entries of a
  // numbers list.
  auto both = [&](Target a, int16_t x, Target b, int16_t y) {
    s.set(a, x);
    s.set(b, y);
  };
  if (s.holds(consonant, P)) {
    // The velar row is first and so wins over the named rows for a w that the data marks as velar.
    first(s, v, {{on(P, rvm::is(u.vel)), &v[VelarLocus::after_velar]},
              {on(P, rvm::named(u.con_w) || rvm::named(u.con_l)), &v[VelarLocus::after_w_or_l]},
              {on(P, rvm::named(u.con_y)), &v[VelarLocus::after_y]}});
  } else if (s.holds(rvm::is(u.front), P)) {
    const auto& k = v[VelarLocus::after_front].numbers;  // after e, after i, else
    // The index picks a pair: after e k[0] and k[1], after i k[2] and k[3], after another front
    // vowel k[4] and k[5]. The list therefore needs all six numbers.
    const int i = s.holds(rvm::named(u.vowel_e), P) ? 0 : s.holds(rvm::named(u.vowel_i), P) ? 2 : 4;
    both(F2s, k[i], F3s, k[i + 1]);
  } else if (s.holds(rvm::is(u.back), P)) {
    // c and o set F2 and F3, u and a just F2. Another back vowel matches nothing and keeps the
    // base start.
    const auto& k = v[VelarLocus::after_back].numbers;  // F2 and F3; F2; F2
    if (s.holds(rvm::named(u.vowel_c) || rvm::named(u.vowel_o), P))
      both(F2s, k[0], F3s, k[1]);
    else if (s.holds(rvm::named(u.vowel_u), P))
      s.set(F2s, k[2]);
    else if (s.holds(rvm::named(u.vowel_a), P))
      s.set(F2s, k[3]);
  } else {
    // U is not listed, because its start depends on the F2 end, which is not yet chosen; the step
    // further down deals with it.
    first(s, v, {{on(P, rvm::named(u.vowel_Y)), &v[VelarLocus::after_Y]}});
  }
  // The condition names its own position, the phone after next, so it can be used in a row as well
  // as in holds with the next phone as argument.
  const rvm::Pred then_l =
      when([&] { return !edge_before_after_next(r, u, u.syllable_edge); }) && on(NN, rvm::named(u.con_l));
  if (s.holds(consonant, N)) {
    // w, r and l stand ahead of the row for palatals and alveolars, so a phone that fits both its
    // own row and that one takes its own.
    first(s, v, {{on(N, rvm::is(u.vel)), &v[VelarLocus::before_velar]},
              {on(N, rvm::named(u.con_w)), &v[VelarLocus::before_w]},
              {on(N, rvm::named(u.con_r)), &v[VelarLocus::before_r]},
              {on(N, rvm::named(u.con_l)), &v[VelarLocus::before_l]},
              {on(N, rvm::is(u.pal) || rvm::is(u.alv)), &v[VelarLocus::before_palatal_or_alveolar]},
              {on(N, rvm::named(u.con_y)), &v[VelarLocus::before_y]}});
  } else if (s.holds(rvm::is(u.front), N)) {
    const auto& k = v[VelarLocus::before_front].numbers;
    // The pairs are laid out as in after_front but written to the end edges.
    const int i = s.holds(rvm::named(u.vowel_e), N) ? 0 : s.holds(rvm::named(u.vowel_i), N) ? 2 : 4;
    both(F2e, k[i], F3e, k[i + 1]);
  } else if (s.holds(rvm::is(u.back), N)) {
    // The layout differs from after_back: c takes F2 and F3 from k[0] and k[1], u takes k[2], and
    // o takes k[3] with an l after it in its syllable or k[4] without. There is no number for a,
    // which keeps the base end.
    const auto& k = v[VelarLocus::before_back].numbers;
    if (s.holds(rvm::named(u.vowel_c), N))
      both(F2e, k[0], F3e, k[1]);
    else if (s.holds(rvm::named(u.vowel_u), N))
      s.set(F2e, k[2]);
    else if (s.holds(rvm::named(u.vowel_o), N))
      s.set(F2e, s.holds(then_l, N) ? k[3] : k[4]);
  } else {
    // The last row looks at both sides: the pause case holds when the phone before is back or
    // labial. After other phones the end before a pause stays at its default.
    first(s, v, {{on(N, rvm::named(u.vowel_U)) && then_l, &v[VelarLocus::before_U_then_l]},
              {on(N, rvm::named(u.vowel_Y)), &v[VelarLocus::before_Y]},
              {on(N, rvm::named(u.vowel_R)), &v[VelarLocus::before_R]},
              {on(N, rvm::named(u.pause_phone)) && on(P, rvm::is(u.back) || rvm::is(u.lab)), &v[VelarLocus::before_pause_after_back]}});
  }
  // After U F2 starts from its end.
  if (s.holds(rvm::named(u.vowel_U), P)) {
    // This has to wait until F2's end is final. The bounds are inclusive and the first range wins
    // where they overlap. With a range of 1000 to 1200 and a rise of 100, for example, an end of
    // 1100 gives a start of 1200. An end outside both ranges leaves the start alone.
    const auto& k = v[VelarLocus::after_U].numbers;  // bounds and rise over the end; bounds of taking the end
    const int16_t e = s.get(F2e);
    if (e >= k[0] && e <= k[1])
      s.set(F2s, static_cast<int16_t>(e + k[2]));
    else if (e >= k[3] && e <= k[4])
      s.set(F2s, e);
  }
  // F2 shifts up before a front vowel, down before a back one or a labial.
  if (!s.edge_after(u.syllable_edge)) {
    // The start is read after the U step, so a start taken from the end can still be shifted here.
    const int16_t f2 = s.get(F2s);
    if (s.holds(rvm::is(u.front) || rvm::is(u.named_y), N)) {
      // The value must lie between k[0] and k[1] to rise by k[2]; a start already above the range
      // is left where it is. With a range of 1500 to 1900 and a rise of 100, say, 1900 becomes
      // 2000 and 1901 stays.
      const auto& k = v[VelarLocus::fronting].numbers;
      if (f2 >= k[0] && f2 <= k[1]) s.set(F2s, static_cast<int16_t>(f2 + k[2]));
    } else if (s.holds(rvm::is(u.back) || rvm::is(u.lab), N)) {
      // Here there is a lower bound and no upper one: k[0] is the bound and k[1] the fall. Starts
      // below the bound are low enough to be left alone.
      const auto& k = v[VelarLocus::backing].numbers;
      if (f2 >= k[0]) s.set(F2s, static_cast<int16_t>(f2 - k[1]));
    }
  }
  // The velar nasal's high values rise.
  if (s.holds(rvm::is(u.nas), s.self())) {
    // The numbers alternate rise and bound, rise first: k[0] and k[1] for F2's start, k[2] and
    // k[3] for its end, k[4] and k[5] for F3's start. F3's end has no pair and does not change.
    // The step is last, so the bounds meet the values after the fronting or backing shift.
    const auto& k = v[VelarLocus::nasal].numbers;
    const Target t[] = {F2s, F2e, F3s};
    for (int i = 0; i < 3; ++i)
      if (s.get(t[i]) >= k[2 * i + 1]) s.set(t[i], static_cast<int16_t>(s.get(t[i]) + k[2 * i]));
  }
  return true;
}

// ---------------------------------------------------------------------------
// Laterals.
bool eng_lat_Fv(rvm::Rule& r, const eng_lat_Fv_uses& u) {
  const Segment<eng_lat_Fv_uses> s(r, u, Segment<eng_lat_Fv_uses>::Unfenced{});
  const auto& v = u.locus_lateral;
  s.apply(v[LateralLocus::base]);
  const auto P = s.prev(), N = s.next(), NN = s.after_next();
  const bool edge = s.edge_before(u.syllable_edge);
  // A w counts just within the syllable, while l, y and alveolars count across an edge as well. A
  // w on the other side of a syllable edge goes on to the vowel tests below.
  if (!first(s, v, {{on(P, rvm::named(u.con_l)), &v[LateralLocus::after_l]},
                 {when([edge] { return !edge; }) && on(P, rvm::named(u.con_w)), &v[LateralLocus::after_w]},
                 {on(P, rvm::named(u.con_y)), &v[LateralLocus::after_y]},
                 {on(P, rvm::is(u.alv)), &v[LateralLocus::after_alveolar]}})) {
    if (s.holds(rvm::named(u.vowel_R) || rvm::named(u.con_r), P)) {
      // F3 is the same in both cases. F2 takes k[1] for a consonant r in the same syllable, and
      // k[2] for the vowel R or for an r across the edge.
      const auto& k = v[LateralLocus::after_r].numbers;  // F3; F2 after r in the syllable, else
      s.set(F3s, k[0]);
      s.set(F2s, !edge && s.holds(rvm::named(u.con_r), P) ? k[1] : k[2]);
    } else if (s.holds(rvm::is(u.front), P)) {
      // The numbers are not in the order of the tests: a front vowel that is not low takes k[2],
      // and W, when low, takes k[1]. A low front vowel other than W keeps the base start.
      const auto& k = v[LateralLocus::after_front].numbers;  // after e or i; after a low W; after another front vowel not low
      if (s.holds(rvm::named(u.vowel_e) || rvm::named(u.vowel_i), P))
        s.set(F2s, k[0]);
      else if (!s.holds(rvm::is(u.low), P))
        s.set(F2s, k[2]);
      else if (s.holds(rvm::named(u.vowel_W), P))
        s.set(F2s, k[1]);
    } else {
      first(s, v,
            {{on(P, rvm::named(u.vowel_a) || rvm::named(u.vowel_o)), &v[LateralLocus::after_a_or_o]}, {on(P, rvm::named(u.vowel_Y)), &v[LateralLocus::after_Y]}});
    }
  }
  const rvm::Pred plain = !rvm::is(u.after_h);
  // The labial row depends on the phone after the labial: with e, i or y there it does not hold.
  // The labial is then tried against the later cases, and if none fits, the base end stays.
  if (!first(s, v, {{on(N, rvm::named(u.con_l)), &v[LateralLocus::before_l]},
                 {on(N, rvm::is(u.lab)) &&
                      on(NN, !rvm::named(u.vowel_e) && !rvm::named(u.vowel_i) && !rvm::named(u.con_y)),
                  &v[LateralLocus::before_labial]},
                 {on(N, rvm::is(u.alv) || rvm::is(u.pal)), &v[LateralLocus::before_alveolar_or_palatal]}})) {
    // A front vowel with the after=h mark is passed over here and in the row for X, and so leaves
    // the end at its base value. The row for R has no such condition.
    if (s.holds(rvm::is(u.front) && plain, N)) {
      const auto& k = v[LateralLocus::before_front].numbers;  // before e, else
      s.set(F2e, s.holds(rvm::named(u.vowel_e), N) ? k[0] : k[1]);
    } else {
      first(s, v, {{on(N, rvm::named(u.vowel_R)), &v[LateralLocus::before_R]}, {on(N, rvm::is(u.named_X) && plain), &v[LateralLocus::before_X]}});
    }
  }
  // After y or a tense front vowel F3 is lower.
  if (s.holds(rvm::named(u.con_y) || (rvm::is(u.front) && rvm::is(u.tense)), P)) {
    // The fall stands before its bound in each pair, and each edge is tested on its own, so one
    // may drop while the other stays. This works on the F3 chosen above and must precede the
    // levelling of a short segment, which averages the lowered values.
    const auto& k = v[LateralLocus::after_y_or_tense_front].numbers;  // start fall and bound, end fall and bound
    if (s.get(F3s) >= k[1]) s.set(F3s, static_cast<int16_t>(s.get(F3s) - k[0]));
    if (s.get(F3e) >= k[3]) s.set(F3e, static_cast<int16_t>(s.get(F3e) - k[2]));
  }
  // A short l (under 50 time units) is flat.
  if (u.seg_duration.get(r) <= rvm::Real::raw(499999)) {
    merge_both(s, F2s, F2e, v[LateralLocus::short_segment].numbers[0]);
    merge_both(s, F3s, F3e, v[LateralLocus::short_segment].numbers[1]);
  }
  return true;
}

// ---------------------------------------------------------------------------
// r: the retroflex locus of the consonant and of the r-coloured nuclei; a
// consonant r before a stressed front vowel is lower throughout.
bool eng_ret_Fv(rvm::Rule& r, const eng_ret_Fv_uses& u) {
  const Segment<eng_ret_Fv_uses> s(r, u, Segment<eng_ret_Fv_uses>::Unfenced{});
  const auto& v = u.locus_retroflex;
  // The sum starts from the word's default and not from B3's present value, so the raise enters
  // just once however many r segments a word has.
  s.set(B3, static_cast<int16_t>(u.B3_word.get(r) + v[RetroflexLocus::B3_raise].numbers[0]));
  s.apply(v[RetroflexLocus::base]);
  const auto P = s.prev(), N = s.next();
  // Both edges are needed further on: some cases want a syllable edge inside a word, others just
  // the absence of a word edge.
  const bool syllable_edge = s.edge_before(u.syllable_edge), word_edge = s.edge_before(u.word_edge);
  if (!first(s, v, {{on(P, rvm::named(u.con_r) || rvm::named(u.vowel_R)), &v[RetroflexLocus::after_r]}})) {
    if (s.holds(rvm::is(u.front), P)) {
      // Across a syllable edge e sets F2 and F3 from k[0] and k[1], and another front vowel just
      // F3 from k[2]. Within the syllable e and i set F2 from k[3], while I, Y and E set both from
      // k[4] and k[5]. The remaining front vowels set F3 from k[6].
      const auto& k = v[RetroflexLocus::after_front].numbers;
      if (syllable_edge) {
        if (s.holds(rvm::named(u.vowel_e), P)) s.set(F2s, k[0]);
        s.set(F3s, s.holds(rvm::named(u.vowel_e), P) ? k[1] : k[2]);
      } else if (s.holds(rvm::named(u.vowel_e) || rvm::named(u.vowel_i), P)) {
        s.set(F2s, k[3]);
      } else if (s.holds(rvm::named(u.vowel_I) || rvm::named(u.vowel_Y) || rvm::named(u.vowel_E), P)) {
        s.set(F2s, k[4]);
        s.set(F3s, k[5]);
      } else {
        s.set(F3s, k[6]);
      }
    } else {
      // A w counts across a syllable edge within a word and nowhere else by this row; an l counts
      // anywhere within the word. Either one, when its own row fails, may still match a later row
      // by its place of articulation.
      first(s, v, {{on(P, rvm::named(u.con_y)), &v[RetroflexLocus::after_y]},
                {when([&] { return !word_edge && syllable_edge; }) && on(P, rvm::named(u.con_w)), &v[RetroflexLocus::after_w_across]},
                {on(P, rvm::is(u.back)), &v[RetroflexLocus::after_back]},
                {on(P, rvm::named(u.vowel_x)), &v[RetroflexLocus::after_x]},
                {when([&] { return !word_edge; }) && on(P, rvm::named(u.con_l)), &v[RetroflexLocus::after_l]},
                {on(P, rvm::is(u.alv) || rvm::is(u.pal)), &v[RetroflexLocus::after_alveolar_or_palatal]},
                {on(P, rvm::is(u.lab)), &v[RetroflexLocus::after_labial]}});
    }
  }
  if (s.holds(rvm::named(u.con_r) || rvm::named(u.vowel_R), N)) {
    // Two r-coloured vowels in a row keep the first one's end.
    if (!(s.holds(rvm::named(u.vowel_R), s.self()) && s.holds(rvm::named(u.vowel_R), N))) s.apply(v[RetroflexLocus::before_r]);
  } else if (s.holds(rvm::is(u.front), N)) {
    // Just F3's end is changed; F2's end keeps the base value before a front vowel.
    s.set(F3e, s.holds(rvm::named(u.vowel_e), N) ? v[RetroflexLocus::before_front].numbers[0] : v[RetroflexLocus::before_front].numbers[1]);
  } else if (s.holds(rvm::is(u.back), N)) {
    // u sets F2 and F3, and c and a set F2 from k[2]. Another back vowel, o for instance, keeps
    // the base end.
    const auto& k = v[RetroflexLocus::before_back].numbers;
    if (s.holds(rvm::named(u.vowel_u), N)) {
      s.set(F2e, k[0]);
      s.set(F3e, k[1]);
    } else if (s.holds(rvm::named(u.vowel_c) || rvm::named(u.vowel_a), N)) {
      s.set(F2e, k[2]);
    }
  } else {
    // The pause row holds when the phone before is neither back nor labial. The velar rule's pause
    // row asks for the reverse.
    first(s, v, {{on(N, rvm::named(u.pause_phone)) && on(P, !rvm::is(u.back) && !rvm::is(u.lab)), &v[RetroflexLocus::before_pause]},
              {on(N, rvm::named(u.vowel_Y)), &v[RetroflexLocus::before_Y]},
              {on(N, rvm::named(u.con_y)), &v[RetroflexLocus::before_y]}});
  }
  // The vowel must carry stress value 1 and be tense or low. A lax front vowel that is not low
  // does not qualify, even when stressed.
  const rvm::Pred stressed_front = rvm::is(u.front) && (rvm::is(u.tense) || rvm::is(u.low)) && rvm::equals(u.stress, 1);
  // The rule also serves r-coloured vowels, so the segment itself is checked to be the consonant
  // r. The r must share the vowel's syllable, and must either begin a word or follow something
  // that is neither a back phone nor a consonant. After a stop in a cluster, for example, nothing
  // is lowered.
  if (s.holds(rvm::named(u.con_r), s.self()) && !s.edge_after(u.syllable_edge) && s.holds(stressed_front, N) &&
      (word_edge || s.holds(!rvm::is(u.back) && !rvm::is(u.con), P))) {
    // The targets come in start and end pairs, so i / 2 gives both edges of a formant the same
    // amount: entries 0 and 1 use k[0], 2 and 3 use k[1], 4 and 5 use k[2]. It must stay last,
    // since it subtracts from edges already chosen.
    const auto& k = v[RetroflexLocus::before_stressed_front].numbers;  // F1, F2, F3
    const Target t[] = {F1s, F1e, F2s, F2e, F3s, F3e};
    for (int i = 0; i < 6; ++i) s.set(t[i], static_cast<int16_t>(s.get(t[i]) - k[i / 2]));
  }
  return true;
}

// ---------------------------------------------------------------------------
// Alveolars; for the oral ones also the higher formants by the voice's
// sample rate and formant count, and their frication and burst amplitudes.
template <class U>
bool eng_alv_Fv(rvm::Rule& r, const U& u) {
  // The form is known from the type of the uses list at compile time. The British steps sit under
  // if constexpr in this template, so the general form never has to compile members such as
  // british or uk_switch that its list lacks.
  constexpr bool british = std::is_same_v<U, eng_alv_Fv_uk_uses>;
  const Segment<U> s(r, u, typename Segment<U>::Unfenced{});
  const auto& v = u.locus_alveolar;
  s.apply(v[AlveolarLocus::base]);
  const auto P = s.prev(), N = s.next();
  // The nasal shares the locus tables but skips some rows and the whole second half of the rule,
  // so this is settled once at the start.
  const bool nasal = s.holds(rvm::is(u.nas), s.self());
  const rvm::Pred oral = when([nasal] { return !nasal; });
  if (s.holds(rvm::is(u.alv), P)) {
    s.apply(v[AlveolarLocus::after_alveolar]);
  } else if (!s.edge_before(u.word_edge) && s.holds(rvm::is(u.glide), P)) {
    first(s, v, {{on(P, rvm::named(u.con_w)), &v[AlveolarLocus::after_w]}, {on(P, rvm::named(u.con_y)), &v[AlveolarLocus::after_y]}});
  } else if (!first(s, v, {{on(P, rvm::is(u.intd) || rvm::is(u.vel)) && oral, &v[AlveolarLocus::after_interdental_or_velar]},
                        {on(P, rvm::is(u.lab)), &v[AlveolarLocus::after_labial]},
                        {on(P, rvm::named(u.con_l)) && oral, &v[AlveolarLocus::after_l]}})) {
    if (s.holds(rvm::is(u.front), P)) {
      const rvm::Pred e_or_i = rvm::named(u.vowel_e) || rvm::named(u.vowel_i);
      // The rows go from the narrower to the wider: e or i before R has to precede the plain rows
      // for e and i, which would otherwise take it. W needs e or y after the alveolar, and without
      // them keeps the base start.
      first(s, v, {{on(P, e_or_i) && on(N, rvm::named(u.vowel_R)), &v[AlveolarLocus::after_e_or_i_before_R]},
                {on(P, rvm::named(u.vowel_e)), &v[AlveolarLocus::after_e]},
                {on(P, rvm::named(u.vowel_I)), &v[AlveolarLocus::after_I]},
                {on(P, rvm::named(u.vowel_i)), &v[AlveolarLocus::after_i]},
                {on(P, rvm::named(u.vowel_E)), &v[AlveolarLocus::after_E]},
                {on(P, rvm::named(u.vowel_W)) && on(N, rvm::named(u.vowel_e) || rvm::named(u.con_y)), &v[AlveolarLocus::after_W_before_e_or_y]}});
    } else {
      first(s, v, {{on(P, rvm::named(u.vowel_Y)), &v[AlveolarLocus::after_Y]}});
    }
  }
  // The first two rows test the same neighbour. An oral alveolar stops at the first, so the second
  // is reached just by a nasal, and the two must not change places.
  if (!first(s, v, {{oral && on(N, rvm::is(u.alv) || rvm::is(u.intd)), &v[AlveolarLocus::before_coronal]},
                 {on(N, rvm::is(u.alv) || rvm::is(u.intd)), &v[AlveolarLocus::nasal_before_coronal]},
                 {on(N, rvm::named(u.con_r)), &v[AlveolarLocus::before_r]},
                 {on(N, rvm::named(u.con_w)), &v[AlveolarLocus::before_w]},
                 {on(N, rvm::named(u.con_y)), &v[AlveolarLocus::before_y]}})) {
    if (s.holds(rvm::is(u.front), N)) {
      const auto& k = v[AlveolarLocus::before_front].numbers;  // before e F2 and F3; before I or i F2; else F2
      if (s.holds(rvm::named(u.vowel_e), N)) {
        s.set(F2e, k[0]);
        s.set(F3e, k[1]);
      } else {
        s.set(F2e, s.holds(rvm::named(u.vowel_I) || rvm::named(u.vowel_i), N) ? k[2] : k[3]);
      }
    } else if (!first(s, v, {{on(N, rvm::named(u.vowel_R)), &v[AlveolarLocus::before_R]}}) && s.holds(rvm::named(u.pause_phone), N) &&
               !s.holds(rvm::is(u.named_l) || rvm::is(u.back), P)) {
      // Reached when the next phone is a pause and the phone before is neither l nor back;
      // otherwise the base end stands.
      s.set(F2e, v[AlveolarLocus::before_pause].numbers[0]);
      s.set(F3e, v[AlveolarLocus::before_pause].numbers[1]);
    }
  }
  // British: an r that does not begin a syllable of its own (no syllable
  // position at the alveolar's end) takes the cluster's F3.
  if constexpr (british) {
    // This comes after the general cases so that it overwrites the F3 of before_r. The test for
    // coronals is repeated because the general list tries them before r, and the British row
    // should not take a phone that was settled there.
    if (!s.holds(rvm::is(u.alv) || rvm::is(u.intd), N) && s.holds(rvm::named(u.con_r), N) &&
        !r.scan(u.right, u.syllable, rvm::leftwards))
      s.apply(u.british[AlveolarBritish::before_r_in_syllable]);
  }
  // A nasal leaves here with F4, F5 and the noise amplitudes untouched by this rule.
  if (nasal) return true;
  // Higher formants by the sample rate and the formant count.
  const bool narrow = u.sr.get(r) == 8000;
  // The sample rate and the formant count make four cases, each with a row of its own.
  const bool three = u.num_formants.get(r) == 3;
  if (!narrow) {
    if (three) {
      s.apply(v[AlveolarLocus::three_formants]);
    } else {
      // k[0] and k[1] are F4 and F5 before an r in the same word, k[2] and k[3] are those
      // elsewhere. An r that begins the next word does not count.
      const auto& k = v[AlveolarLocus::higher_formants].numbers;  // before r in the word, else
      const bool before_r = !s.edge_after(u.word_edge) && s.holds(rvm::named(u.con_r), N);
      s.set(F4s, before_r ? k[0] : k[2]);
      s.set(F5s, before_r ? k[1] : k[3]);
    }
  } else if (three) {
    s.apply(v[AlveolarLocus::narrow_three_formants]);
  } else {
    s.set(F4s, v[AlveolarLocus::narrow_higher_formants].numbers[0]);
    // At the narrow rate F5 is set just for the female voice. For others it keeps the value it had
    // before the rule.
    if (u.female.get(r) == 1) s.set(F5s, v[AlveolarLocus::narrow_higher_formants].numbers[1]);
  }
  // Frication and burst amplitudes: the noise of an alveolar sounds at
  // its highest cascade formant (numbers: formant count and A3F, formant
  // count and A4F, else A5F), so that a t or d burst is as high as an s.
  // True when that is A5F.
  const int16_t n = u.num_formants.get(r);
  // Writes exactly one of the three amplitudes and leaves the other two as they were. If a row
  // began with 3, x, 4, y, z, a voice of three formants would get x in A3F, one of four y in A4F,
  // and any other count z in A5F.
  const auto highest = [&](const auto& row, const rvm::use::Short& a3,
                           const rvm::use::Short& a4, const rvm::use::Short& a5) {
    const auto& k = row.numbers;
    if (n == k[0]) {
      a3.set(r, k[1]);
    } else if (n == k[2]) {
      a4.set(r, k[3]);
    } else {
      a5.set(r, k[4]);
      return true;
    }
    return false;
  };
  // The call to highest has to be the left side of the && because it does the writing. Were the
  // test for z first, other fricatives would get no amplitude at all. A z gains its A4F from
  // numbers[5] just when the voice's noise sits at A5F.
  if (s.holds(rvm::is(u.fric), s.self())) {
    // A z has A4F besides A5F.
    if (highest(v[AlveolarLocus::frication], u.A3F, u.A4F, u.A5F) && s.holds(rvm::named(u.con_z), s.self()))
      u.A4F.set(r, v[AlveolarLocus::frication].numbers[5]);
  } else if (s.holds(rvm::is(u.stop), s.self())) {
    // The result is kept because the British step below may replace the value only if it was A5F
    // that was written.
    const bool a5f = highest(v[AlveolarLocus::burst], u.A3F_burst, u.A4F_burst, u.A5F_burst);
    // Three things must hold: the burst went to A5F, the switch has its on value, and
    // lateral_release finds the context. The new value replaces the one from the burst row and is
    // not added to it.
    if constexpr (british) {
      if (a5f && u.uk_switch.get(r) == u.uk_switch_on.get(r) && lateral_release(r, u, u.syllabic_l))
        u.A5F_burst.set(r, u.british[AlveolarBritish::lateral_release].numbers[0]);
    }
    if (s.holds(rvm::is(u.voiced), s.self())) {
      // The rises come after the British replacement and so also apply to a laterally released
      // voiced stop. The loop tests all three amplitudes, not just the one written above, and
      // raises each that reaches k[0] by its own entry: k[1] for A3F, k[2] for A4F, k[3] for A5F.
      const auto& k = v[AlveolarLocus::voiced_burst].numbers;  // the bound, then the rises of A3F, A4F, A5F
      const rvm::use::Short* burst[] = {&u.A3F_burst, &u.A4F_burst, &u.A5F_burst};
      for (int i = 0; i < 3; ++i)
        if (burst[i]->get(r) >= k[0]) burst[i]->set(r, static_cast<int16_t>(burst[i]->get(r) + k[1 + i]));
    }
  }
  return true;
}

}  // namespace
}  // namespace acoustic

using acoustic::eng_alv_Fv;
using acoustic::eng_bilab_Fv;
using acoustic::eng_high_pal_Fv;
using acoustic::eng_intd_Fv;
using acoustic::eng_lab_Fv;
using acoustic::eng_lat_Fv;
using acoustic::eng_pal_Fv;
using acoustic::eng_ret_Fv;
using acoustic::eng_vel_Fv;

// The rules live in an unnamed namespace inside acoustic. The using declarations bring them into
// enus61, where these macros name them.
RVM_SHARED(eng_bilab_Fv);
RVM_SHARED(eng_lab_Fv);
RVM_SHARED(eng_intd_Fv);
RVM_SHARED(eng_pal_Fv);
RVM_SHARED(eng_high_pal_Fv);
RVM_SHARED(eng_vel_Fv);
RVM_SHARED(eng_lat_Fv);
RVM_SHARED(eng_ret_Fv);
// The alveolar rule is a template, so its shared form must say which uses list it is built with.
RVM_SHARED_AS(eng_alv_Fv, eng_alv_Fv<acoustic::eng_alv_Fv_uses>);
// The British form, which the UK program binds in its row of the rule.
RVM_SHARED_DECL(eng_alv_Fv_uk);
// The rule name passed here is eng_alv_Fv, the same as the general form's; just the C++ object has
// the _uk name. Changing the string would make it a rule of a different name.
constexpr ::rvm::SharedRule eng_alv_Fv_uk_rule = ::rvm::shared_rule<eng_alv_Fv<acoustic::eng_alv_Fv_uk_uses>>("eng_alv_Fv");

}  // namespace enus61
