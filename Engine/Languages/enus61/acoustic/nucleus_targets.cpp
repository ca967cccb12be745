// The nucleus rules of the acoustic stage: the dispatcher that picks the
// target rule of a nucleus phone, and the full vowels' formant targets.
// Each vowel rule is a chain of decision tables over the nucleus's
// neighbours; the tables' rows are in targets.data, named by the
// conditions written here.
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>

#include "Engine/Languages/enus61/acoustic/segment.h"
#include "Engine/Languages/enus61/acoustic/targets.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace enus61 {
namespace acoustic {
namespace {

// Turns a nucleus phone and its neighbours into formant, bandwidth and nasal targets held in
// shared program variables. GA_vals matches the nucleus against a list of selectors, calls the
// rule paired with the first match, then applies the female corrections, nasalizes and emits. A
// vowel rule writes its base row first and lets later rows and arithmetic write over it, so the
// order of steps within a rule decides the result. Rules exchange values through those variables,
// which is how one rule can call another and then adjust what it left behind.
#define I_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
#define I_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_w, "after_w") \
  R(after_r, "after_r") \
  R(before_r, "before_r") \
  R(before_l, "before_l") \
  R(final_unstressed, "final_unstressed")
// Cell columns carry the same member names as the Short entries of the rule's uses list, F1_start
// here and in USES_ga_ph_i, so adding or renaming a column means touching both. The list column
// has no such partner: ga_ph_i reads its numbers by index, from the final_unstressed row, and
// needs four of them there.
RVM_TABLE(ITargets, I_TARGETS_COLUMNS, I_TARGETS_ROWS);

#define SHORT_I_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define SHORT_I_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_w, "after_w") \
  R(after_l, "after_l") \
  R(after_r, "after_r") \
  R(before_w, "before_w") \
  R(before_r, "before_r") \
  R(before_l, "before_l") \
  R(before_velar, "before_velar")
RVM_TABLE(ShortITargets, SHORT_I_TARGETS_COLUMNS, SHORT_I_TARGETS_ROWS);

// The numbers list serves the before_r row, which ga_ph_e never applies as a whole. The rule picks
// indexes 0 to 2 for one form of the r coda and 3 to 7 for the other, so that row must supply
// eight numbers in exactly that order.
#define E_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
#define E_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_y, "after_y") \
  R(after_e, "after_e") \
  R(after_l, "after_l") \
  R(after_r, "after_r") \
  R(after_R, "after_R") \
  R(after_velar, "after_velar") \
  R(before_front, "before_front") \
  R(before_l, "before_l") \
  R(before_r, "before_r")
RVM_TABLE(ETargets, E_TARGETS_COLUMNS, E_TARGETS_ROWS);

#define OPEN_E_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define OPEN_E_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_w, "after_w") \
  R(after_l_across, "after_l_across") \
  R(after_l, "after_l") \
  R(after_labial, "after_labial") \
  R(after_R, "after_R") \
  R(after_r, "after_r") \
  R(before_l, "before_l") \
  R(before_velar, "before_velar") \
  R(before_labial, "before_labial")
RVM_TABLE(OpenETargets, OPEN_E_TARGETS_COLUMNS, OPEN_E_TARGETS_ROWS);

// The numbers list belongs to before_nasal, whose five entries ga_ph_A adds to targets already in
// place rather than storing them as targets. They are therefore signed differences, unlike the
// cells of the other rows.
#define A_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
#define A_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_w, "after_w") \
  R(after_r, "after_r") \
  R(after_labial, "after_labial") \
  R(after_palatal, "after_palatal") \
  R(after_velar, "after_velar") \
  R(before_w, "before_w") \
  R(before_l, "before_l") \
  R(before_labial, "before_labial") \
  R(before_velar, "before_velar") \
  R(before_nasal, "before_nasal")
RVM_TABLE(ATargets, A_TARGETS_COLUMNS, A_TARGETS_ROWS);

#define LOW_A_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define LOW_A_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_w, "after_w") \
  R(after_alveolar, "after_alveolar") \
  R(after_l, "after_l") \
  R(before_w, "before_w") \
  R(before_y, "before_y") \
  R(before_l, "before_l") \
  R(before_r, "before_r") \
  R(before_labial, "before_labial") \
  R(before_velar, "before_velar")
RVM_TABLE(LowATargets, LOW_A_TARGETS_COLUMNS, LOW_A_TARGETS_ROWS);

// B1 appears in this vowel table and in no other of this group, so a nucleus c can leave its own
// first bandwidth behind. GA_vals reads that variable afterwards and may raise it for a female
// tract.
#define OPEN_O_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, B1)
// The order of rows here does not set their precedence. That comes from the arrays inside the
// rule: ga_ph_c tries the before rows first and applies after_w last, whatever the listing says.
#define OPEN_O_TARGETS_ROWS(R) \
  R(base, "base") \
  R(before_y, "before_y") \
  R(before_l, "before_l") \
  R(before_r, "before_r") \
  R(after_w, "after_w")
RVM_TABLE(OpenOTargets, OPEN_O_TARGETS_COLUMNS, OPEN_O_TARGETS_ROWS);

#define O_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define O_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_w, "after_w") \
  R(after_i, "after_i") \
  R(after_y, "after_y") \
  R(after_lingual, "after_lingual") \
  R(before_w, "before_w") \
  R(before_l_across, "before_l_across") \
  R(before_l, "before_l") \
  R(before_r, "before_r")
RVM_TABLE(OTargets, O_TARGETS_COLUMNS, O_TARGETS_ROWS);

#define SHORT_U_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define SHORT_U_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_w, "after_w") \
  R(after_l, "after_l") \
  R(after_labial, "after_labial") \
  R(before_l, "before_l")
RVM_TABLE(ShortUTargets, SHORT_U_TARGETS_COLUMNS, SHORT_U_TARGETS_ROWS);

#define H_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define H_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_w, "after_w") \
  R(after_l, "after_l") \
  R(after_labial, "after_labial") \
  R(before_l, "before_l") \
  R(before_palatal, "before_palatal") \
  R(before_labial, "before_labial")
RVM_TABLE(HTargets, H_TARGETS_COLUMNS, H_TARGETS_ROWS);

// Two rows are read through numbers: before_r needs five entries, with the last two replacing the
// middle two after a labial, and between_coronals needs one, passed on to a merge. The remaining
// rows are applied as ordinary cells.
#define U_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
#define U_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_y, "after_y") \
  R(after_r, "after_r") \
  R(after_coronal, "after_coronal") \
  R(after_labial_or_velar, "after_labial_or_velar") \
  R(before_w, "before_w") \
  R(before_r, "before_r") \
  R(before_l, "before_l") \
  R(before_labial, "before_labial") \
  R(before_k, "before_k") \
  R(before_back, "before_back") \
  R(before_vowel, "before_vowel") \
  R(between_coronals, "between_coronals") \
  R(after_y_before_coronal, "after_y_before_coronal")
RVM_TABLE(UTargets, U_TARGETS_COLUMNS, U_TARGETS_ROWS);

#define SYLLABIC_R_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end)
#define SYLLABIC_R_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_R, "after_R")
RVM_TABLE(SyllabicRTargets, SYLLABIC_R_TARGETS_COLUMNS, SYLLABIC_R_TARGETS_ROWS);

#define R_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end)
#define R_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_a_or_c, "after_a_or_c")
RVM_TABLE(RTargets, R_TARGETS_COLUMNS, R_TARGETS_ROWS);

#define W_TARGETS_COLUMNS(C) C(cell, B3)
#define W_TARGETS_ROWS(R) \
  R(base, "base")
RVM_TABLE(WTargets, W_TARGETS_COLUMNS, W_TARGETS_ROWS);

// There is no F2_end or F3_end column, and USES_ga_ph_m has no such variables either, so ga_ph_m
// leaves those two targets as it found them.
#define M_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F3_start) C(cell, B2) C(cell, pole) C(cell, zero)
#define M_TARGETS_ROWS(R) \
  R(base, "base") \
  R(female, "female")
RVM_TABLE(MTargets, M_TARGETS_COLUMNS, M_TARGETS_ROWS);

#define N_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, B2) C(cell, pole) C(cell, zero)
#define N_TARGETS_ROWS(R) \
  R(base, "base") \
  R(before_n, "before_n") \
  R(before_palatal, "before_palatal") \
  R(nasal, "nasal") \
  R(female, "female")
RVM_TABLE(NTargets, N_TARGETS_COLUMNS, N_TARGETS_ROWS);

// F2 is not a column because ga_ph_l takes it from the locus rule and adjusts it by arithmetic.
// Two rows hold numbers instead of targets: before_vowel_drop needs a fall and its bound,
// front_raise a rise with a lower and an upper bound.
#define L_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, B3) C(list, numbers)
#define L_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_locus, "after_locus") \
  R(open_start, "open_start") \
  R(after_w_across, "after_w_across") \
  R(after_high_glide, "after_high_glide") \
  R(before_vowel_drop, "before_vowel_drop") \
  R(before_vowel, "before_vowel") \
  R(front_raise, "front_raise")
RVM_TABLE(LTargets, L_TARGETS_COLUMNS, L_TARGETS_ROWS);

#define REDUCED_R_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define REDUCED_R_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_w, "after_w") \
  R(after_y_e_or_i, "after_y_e_or_i") \
  R(after_labial_or_back, "after_labial_or_back") \
  R(after_l, "after_l") \
  R(after_palatal, "after_palatal") \
  R(after_r, "after_r") \
  R(before_w, "before_w") \
  R(before_y, "before_y") \
  R(before_labial_or_back, "before_labial_or_back") \
  R(before_l, "before_l") \
  R(before_palatal, "before_palatal") \
  R(before_t_or_d_then_palatal, "before_t_or_d_then_palatal") \
  R(before_r, "before_r")
RVM_TABLE(ReducedRTargets, REDUCED_R_TARGETS_COLUMNS, REDUCED_R_TARGETS_ROWS);

// The numbers list is for before_dark_l, whose three entries eng_ph_x stores one at a time because
// the third applies only after some phones. The row's address also serves as a marker in the
// rule's offset chain.
#define REDUCED_TARGETS_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
#define REDUCED_TARGETS_ROWS(R) \
  R(base, "base") \
  R(after_r, "after_r") \
  R(after_w, "after_w") \
  R(after_y, "after_y") \
  R(after_labial, "after_labial") \
  R(after_palatal_or_alveolar, "after_palatal_or_alveolar") \
  R(after_l, "after_l") \
  R(after_vowel_i_or_e, "after_vowel_i_or_e") \
  R(after_front_vowel, "after_front_vowel") \
  R(after_back_vowel, "after_back_vowel") \
  R(after_R, "after_R") \
  R(before_r, "before_r") \
  R(before_w, "before_w") \
  R(before_y, "before_y") \
  R(before_labial, "before_labial") \
  R(before_palatal, "before_palatal") \
  R(before_t_or_d_then_palatal, "before_t_or_d_then_palatal") \
  R(before_l_across, "before_l_across") \
  R(before_dark_l, "before_dark_l") \
  R(before_back_vowel, "before_back_vowel") \
  R(before_front_vowel, "before_front_vowel") \
  R(before_R, "before_R")
RVM_TABLE(ReducedTargets, REDUCED_TARGETS_COLUMNS, REDUCED_TARGETS_ROWS);

// A value column is a plain number that the rule reads directly, not a target that a row writes to
// a variable. eng_ph_x subtracts it from the F1 start, so a positive entry lowers F1 and a zero
// entry switches that case off, including the reset of the F1 end.
#define X_LOWERING_COLUMNS(C) C(value, lowering)
#define X_LOWERING_ROWS(R)                    \
  R(after_vowel, "after_vowel")               \
  R(within_word, "within_word")               \
  R(between_obstruents, "between_obstruents") \
  R(at_word_edge, "at_word_edge")             \
  R(before_pause, "before_pause")             \
  R(after_liquid_at_edge, "after_liquid_at_edge") \
  R(after_liquid, "after_liquid")
RVM_TABLE(XLowering, X_LOWERING_COLUMNS, X_LOWERING_ROWS);

// A uses list names what a rule touches outside itself: the kind of thing, the member the C++ code
// uses, and the program's own name for it. Different rules that list "F1_start" or "seg_left_ptr"
// mean the same shared variable, so a value set in one rule is seen by the next. The strings are
// names to be matched, so they must stay exactly as the program spells them.
#define USES_ga_ph_i(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Field, stress, "phone.stress") \
  X(Value, vow, "phone.class=vow") \
  X(Value, glid, "phone.manner_of_artic=glid") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Value, front, "phone.backness=front") \
  X(Streams, fence, "nucleus_fence") \
  X(Streams, word_edge, "word_edge") \
  X(Text, sel_r, "sel_r") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_w, "sel_w") \
  X(Table<ITargets>, nucleus_i, "nucleus_i")
RVM_USES(ga_ph_i_uses, USES_ga_ph_i);

#define USES_ga_ph_I(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, after_h, "phone.after=h") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Streams, fence, "nucleus_fence") \
  X(Text, sel_r, "sel_r") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_w, "sel_w") \
  X(Table<ShortITargets>, nucleus_I, "nucleus_I")
RVM_USES(ga_ph_I_uses, USES_ga_ph_I);

// word_scan is listed so that the r coda can compare it with left: the two pointers being at the
// same place is how the rule recognises an e at the start of a word. The rule reads that pointer
// and does not move it.
#define USES_ga_ph_e(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Ptr, word_scan, "word_scan_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, after_h, "phone.after=h") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Value, front, "phone.backness=front") \
  X(Streams, fence, "nucleus_fence") \
  X(Streams, morph_edge, "morph_edge") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, sel_y, "sel_y") \
  X(Text, sel_R, "sel_R") \
  X(Text, sel_e, "sel_e") \
  X(Text, sel_r, "sel_r") \
  X(Text, sel_l, "sel_l") \
  X(Table<ETargets>, nucleus_e, "nucleus_e")
RVM_USES(ga_ph_e_uses, USES_ga_ph_e);

#define USES_ga_ph_E(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Streams, fence, "nucleus_fence") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, sel_R, "sel_R") \
  X(Text, sel_r, "sel_r") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_w, "sel_w") \
  X(Table<OpenETargets>, nucleus_E, "nucleus_E")
RVM_USES(ga_ph_E_uses, USES_ga_ph_E);

#define USES_ga_ph_A(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, after_h, "phone.after=h") \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Streams, fence, "nucleus_fence") \
  X(Streams, word_edge, "word_edge") \
  X(Text, sel_r, "sel_r") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_w, "sel_w") \
  X(Table<ATargets>, nucleus_A, "nucleus_A")
RVM_USES(ga_ph_A_uses, USES_ga_ph_A);

// ga_ph_A is listed as a rule because ga_ph_a hands the nucleus over to it in front of w. The
// formant variables named here are the ones ga_ph_A writes, which lets this rule correct them
// after the call.
#define USES_ga_ph_a(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Streams, fence, "nucleus_fence") \
  X(Streams, word_edge, "word_edge") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, sel_y, "sel_y") \
  X(Text, sel_r, "sel_r") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_w, "sel_w") \
  X(Rule, ga_ph_A, "ga_ph_A") \
  X(Table<LowATargets>, nucleus_a, "nucleus_a")
RVM_USES(ga_ph_a_uses, USES_ga_ph_a);

#define USES_ga_ph_c(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Short, B1, "B1_target") \
  X(Streams, fence, "nucleus_fence") \
  X(Streams, word_edge, "word_edge") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, sel_y, "sel_y") \
  X(Text, sel_r, "sel_r") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_w, "sel_w") \
  X(Table<OpenOTargets>, nucleus_c, "nucleus_c")
RVM_USES(ga_ph_c_uses, USES_ga_ph_c);

#define USES_ga_ph_o(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Streams, fence, "nucleus_fence") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, sel_i, "sel_i") \
  X(Text, sel_y, "sel_y") \
  X(Text, sel_r, "sel_r") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_w, "sel_w") \
  X(Table<OTargets>, nucleus_o, "nucleus_o")
RVM_USES(ga_ph_o_uses, USES_ga_ph_o);

#define USES_ga_ph_U(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Streams, fence, "nucleus_fence") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_w, "sel_w") \
  X(Table<ShortUTargets>, nucleus_U, "nucleus_U")
RVM_USES(ga_ph_U_uses, USES_ga_ph_U);

#define USES_ga_ph_H(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Streams, fence, "nucleus_fence") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_w, "sel_w") \
  X(Table<HTargets>, nucleus_H, "nucleus_H")
RVM_USES(ga_ph_H_uses, USES_ga_ph_H);

#define USES_ga_ph_u(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, named_y, "phone.name=y") \
  X(Value, named_i, "phone.name=i") \
  X(Text, offset_k, "offset_k") \
  X(Value, vow, "phone.class=vow") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, intd, "phone.place_of_artic=intd") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, vel, "phone.place_of_artic=vel") \
  X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") \
  X(Streams, fence, "nucleus_fence") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, sel_y, "sel_y") \
  X(Text, sel_r, "sel_r") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_w, "sel_w") \
  X(Table<UTargets>, nucleus_u, "nucleus_u")
RVM_USES(ga_ph_u_uses, USES_ga_ph_u);

// Only the F1 variables are listed, since the rule itself writes nothing else. F2 and F3 are left
// to the locus rule, which reaches them by itself.
#define USES_ga_ph_R(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Rule, ret_locus, "eng_ret_Fv") \
  X(Streams, fence, "nucleus_fence") \
  X(Text, sel_R, "sel_R") \
  X(Table<SyllabicRTargets>, nucleus_R, "nucleus_R")
RVM_USES(ga_ph_R_uses, USES_ga_ph_R);

#define USES_ga_ph_r(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Rule, ret_locus, "eng_ret_Fv") \
  X(Streams, fence, "nucleus_fence") \
  X(Text, sel_a, "sel_a") \
  X(Text, sel_c, "sel_c") \
  X(Table<RTargets>, nucleus_r, "nucleus_r")
RVM_USES(ga_ph_r_uses, USES_ga_ph_r);

#define USES_ga_ph_w(X) \
  X(Short, B3, "B3_target") \
  X(Rule, bilab_locus, "eng_bilab_Fv") \
  X(Streams, fence, "nucleus_fence") \
  X(Table<WTargets>, nucleus_w, "nucleus_w")
RVM_USES(ga_ph_w_uses, USES_ga_ph_w);

#define USES_ga_ph_y(X) \
  X(Rule, high_pal_locus, "eng_high_pal_Fv") \
  X(Streams, fence, "nucleus_fence")
RVM_USES(ga_ph_y_uses, USES_ga_ph_y);

#define USES_ga_ph_m(X) \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F3_start, "F3_start") \
  X(Short, B2, "B2_target") \
  X(Short, pole, "nasal_pole_target") \
  X(Short, zero, "nasal_zero_target") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Streams, fence, "nucleus_fence") \
  X(Table<MTargets>, nucleus_m, "nucleus_m")
RVM_USES(ga_ph_m_uses, USES_ga_ph_m);

#define USES_ga_ph_n(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Short, B2, "B2_target") \
  X(Short, pole, "nasal_pole_target") \
  X(Short, zero, "nasal_zero_target") \
  X(Value, named_y, "phone.name=y") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Streams, fence, "nucleus_fence") \
  X(Streams, word_edge, "word_edge") \
  X(Text, sel_A, "sel_A") \
  X(Text, sel_n, "sel_n") \
  X(Table<NTargets>, nucleus_n, "nucleus_n")
RVM_USES(ga_ph_n_uses, USES_ga_ph_n);

// There is no nucleus_fence entry here, and ga_ph_l builds its segment with the Unfenced tag to
// match. The same pairing holds for eng_ph_x; a rule that uses the plain form of the segment needs
// the fence entry in its list.
#define USES_ga_ph_l(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, B3, "B3_target") \
  X(Value, named_y, "phone.name=y") \
  X(Text, con_w, "con_w") \
  X(Text, con_l, "con_l") \
  X(Text, con_y, "con_y") \
  X(Text, vowel_u, "vowel_u") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Rule, lat_locus, "eng_lat_Fv") \
  X(Value, vow, "phone.class=vow") \
  X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") \
  X(Table<LTargets>, nucleus_l, "nucleus_l")
RVM_USES(ga_ph_l_uses, USES_ga_ph_l);

#define USES_ga_ph_X(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, named_w, "phone.name=w") \
  X(Value, named_l, "phone.name=l") \
  X(Value, named_a, "phone.name=a") \
  X(Value, named_x, "phone.name=x") \
  X(Value, pause, "phone.name=#") \
  X(Text, offset_t, "offset_t") \
  X(Text, offset_d, "offset_d") \
  X(Text, offset_k, "offset_k") \
  X(Value, after_h, "phone.after=h") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, back, "phone.backness=back") \
  X(Streams, fence, "nucleus_fence") \
  X(Text, sel_i, "sel_i") \
  X(Text, sel_y, "sel_y") \
  X(Text, sel_e, "sel_e") \
  X(Text, sel_r, "sel_r") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_w, "sel_w") \
  X(Table<ReducedRTargets>, nucleus_X, "nucleus_X")
RVM_USES(ga_ph_X_uses, USES_ga_ph_X);

#define USES_eng_ph_x(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, F2_start, "F2_start") \
  X(Short, F2_end, "F2_end") \
  X(Short, F3_start, "F3_start") \
  X(Short, F3_end, "F3_end") \
  X(Value, con, "phone.class=con") \
  X(Value, named_l, "phone.name=l") \
  X(Value, named_x, "phone.name=x") \
  X(Value, pause, "phone.name=#") \
  X(Text, con_w, "con_w") \
  X(Text, con_l, "con_l") \
  X(Text, con_y, "con_y") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Streams, word_edge, "word_edge") \
  X(Streams, phrase_edge, "phrase_edge") \
  X(Text, con_r, "con_r") \
  X(Text, con_t, "con_t") \
  X(Text, con_d, "con_d") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, vowel_i, "vowel_i") \
  X(Text, vowel_e, "vowel_e") \
  X(Text, vowel_R, "vowel_R") \
  X(Text, vowel_U, "vowel_U") \
  X(Value, glide, "phone.class=glide") \
  X(Value, son, "phone.sonority=son") \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, high, "phone.place_of_artic=high") \
  X(Value, named_X, "phone.name=X") \
  X(Value, named_e, "phone.name=e") \
  X(Value, named_o, "phone.name=o") \
  X(Value, named_r, "phone.name=r") \
  X(Value, vow, "phone.class=vow") \
  X(Value, after_h, "phone.after=h") \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, glid, "phone.manner_of_artic=glid") \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") \
  X(Table<ReducedTargets>, nucleus_x, "nucleus_x") \
  X(Table<XLowering>, x_lowering, "x_lowering")
RVM_USES(eng_ph_x_uses, USES_eng_ph_x);
// British English's form reads the segment's length: only a short schwa
// runs through from its neighbours.
#define USES_eng_ph_x_british(X) USES_eng_ph_x(X) X(Real, duration, "seg_duration")
// The British list is the common list with one more member, so both forms can be compiled from the
// same template body. An entry added to USES_eng_ph_x reaches both; one added here alone may be
// read only in code that is compiled for this type.
RVM_USES(eng_ph_x_british_uses, USES_eng_ph_x_british);

// The selectors and the rules in this list are paired by the two arrays in GA_vals, not by their
// position here. A new nucleus phone needs a Text and a Rule entry in this list and a place in
// both arrays.
#define USES_GA_vals(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Short, B1, "B1_target") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(TokenField, breathi, "klatt_settings.breathi") \
  X(Streams, fence, "nucleus_fence") \
  X(Text, sel_X, "sel_X") \
  X(Text, sel_a, "sel_a") \
  X(Text, sel_i, "sel_i") \
  X(Text, sel_x, "sel_x") \
  X(Text, sel_I, "sel_I") \
  X(Text, sel_E, "sel_E") \
  X(Text, sel_y, "sel_y") \
  X(Text, sel_R, "sel_R") \
  X(Text, sel_c, "sel_c") \
  X(Text, sel_e, "sel_e") \
  X(Text, sel_A, "sel_A") \
  X(Text, sel_H, "sel_H") \
  X(Text, sel_r, "sel_r") \
  X(Text, sel_l, "sel_l") \
  X(Text, sel_u, "sel_u") \
  X(Text, sel_o, "sel_o") \
  X(Text, sel_w, "sel_w") \
  X(Text, sel_n, "sel_n") \
  X(Text, sel_U, "sel_U") \
  X(Text, sel_m, "sel_m") \
  X(Rule, ga_ph_X, "ga_ph_X") \
  X(Rule, ga_ph_a, "ga_ph_a") \
  X(Rule, ga_ph_i, "ga_ph_i") \
  X(Rule, eng_ph_x, "eng_ph_x") \
  X(Rule, ga_ph_I, "ga_ph_I") \
  X(Rule, ga_ph_E, "ga_ph_E") \
  X(Rule, ga_ph_y, "ga_ph_y") \
  X(Rule, ga_ph_R, "ga_ph_R") \
  X(Rule, ga_ph_c, "ga_ph_c") \
  X(Rule, ga_ph_e, "ga_ph_e") \
  X(Rule, ga_ph_A, "ga_ph_A") \
  X(Rule, ga_ph_H, "ga_ph_H") \
  X(Rule, ga_ph_r, "ga_ph_r") \
  X(Rule, ga_ph_l, "ga_ph_l") \
  X(Rule, ga_ph_u, "ga_ph_u") \
  X(Rule, ga_ph_o, "ga_ph_o") \
  X(Rule, ga_ph_w, "ga_ph_w") \
  X(Rule, ga_ph_n, "ga_ph_n") \
  X(Rule, ga_ph_U, "ga_ph_U") \
  X(Rule, ga_ph_m, "ga_ph_m") \
  X(Rule, female_breathiness, "adjust_eng_female_breathiness") \
  X(Rule, nasalize, "nasalize_vow") \
  X(Rule, emit, "insert_acoustic_vals")
RVM_USES(GA_vals_uses, USES_GA_vals);



// ---------------------------------------------------------------------------
// Front vowels.

bool ga_ph_i(rvm::Rule& r, const ga_ph_i_uses& u) {
  const Segment<ga_ph_i_uses> n(r, u);
  const auto& v = u.nucleus_i;
  n.apply(v[ITargets::base]);
  const auto prev = n.prev(), next = n.next();
  // After r the row is used only when a following phone exists and is neither palatal, velar,
  // alveolar nor front. The existence test is needed because the place tests are all negated, and
  // a missing phone has no place that could make them fail. After w the right neighbour does not
  // matter.
  const rvm::Row<const ITargets::Values*> onset[] = {
      {on(prev, rvm::named(u.sel_w)), &v[ITargets::after_w]},
      {on(prev, rvm::named(u.sel_r)) &&
           on(next, !rvm::is(u.pal) && !rvm::is(u.vel) && !rvm::is(u.alv) && !rvm::is(u.front)) &&
           when([&] { return n.exists(next); }),
       &v[ITargets::after_r]},
  };
  n.first(onset);
  // The r and l that colour the end of the vowel must belong to the same word; across a word edge
  // the end keeps what the base and onset rows gave it.
  if (!n.edge_after(u.word_edge)) {
    const rvm::Row<const ITargets::Values*> offset[] = {{on(next, rvm::named(u.sel_r)), &v[ITargets::before_r]},
                                               {on(next, rvm::named(u.sel_l)), &v[ITargets::before_l]}};
    n.first(offset);
  }
  // An unstressed final i after a consonant other than a velar or a glide
  // starts lower.
  if (n.holds(rvm::equals(u.stress, 0), n.self()) &&
      n.holds(!rvm::is(u.vow) && !rvm::is(u.vel) && !rvm::is(u.glid), prev) && n.exists(prev) &&
      n.edge_after(u.word_edge)) {
    // The first bound is tested first, so it has to be the higher one for the second to have a
    // range of its own. The changes are added, so a fall is stored as a negative number. With
    // made-up entries -200, 2000, -100, 1800, a start of 2100 becomes 1900, 1850 becomes 1750, and
    // 1799 stays.
    const auto& k = v[ITargets::final_unstressed].numbers;  // a fall and its bound, a smaller fall and its bound
    // F2 is read only now, so the bounds are compared with the value left by the base and onset
    // rows, not with the base value alone.
    const int16_t f2 = n.get(F2s);
    if (f2 >= k[1])
      n.set(F2s, static_cast<int16_t>(f2 + k[0]));
    else if (f2 >= k[3])
      n.set(F2s, static_cast<int16_t>(f2 + k[2]));
  }
  return true;
}

// Both sides are guarded by the h mark. A vowel that itself follows h ignores the phone to its
// left, and a following phone that carries the mark does not colour the end, so such a vowel can
// end up with the base row alone.
bool ga_ph_I(rvm::Rule& r, const ga_ph_I_uses& u) {
  const Segment<ga_ph_I_uses> n(r, u);
  const auto& v = u.nucleus_I;
  n.apply(v[ShortITargets::base]);
  const auto prev = n.prev(), next = n.next();
  if (!n.holds(rvm::is(u.after_h), n.self())) {
    const rvm::Row<const ShortITargets::Values*> onset[] = {{on(prev, rvm::named(u.sel_w)), &v[ShortITargets::after_w]},
                                              {on(prev, rvm::named(u.sel_l)), &v[ShortITargets::after_l]},
                                              {on(prev, rvm::named(u.sel_r)), &v[ShortITargets::after_r]}};
    n.first(onset);
  }
  // A missing next phone skips the chain, leaving the end targets as they stand. In the chain the
  // named phones come before the velar class, so a w, r or l takes its own row even if it also
  // counts as velar.
  if (n.exists(next) && !n.holds(rvm::is(u.after_h), next)) {
    const rvm::Row<const ShortITargets::Values*> offset[] = {{on(next, rvm::named(u.sel_w)), &v[ShortITargets::before_w]},
                                               {on(next, rvm::named(u.sel_r)), &v[ShortITargets::before_r]},
                                               {on(next, rvm::named(u.sel_l)), &v[ShortITargets::before_l]},
                                               {on(next, rvm::is(u.vel)), &v[ShortITargets::before_velar]}};
    n.first(offset);
  }
  return true;
}

// Takes one onset row at most, and then either an offset row or the r coda, never both. The coda
// is computed from numbers because its F3 depends on the F2 start that the earlier rows produced.
bool ga_ph_e(rvm::Rule& r, const ga_ph_e_uses& u) {
  const Segment<ga_ph_e_uses> n(r, u);
  const auto& v = u.nucleus_e;
  n.apply(v[ETargets::base]);
  const auto prev = n.prev(), next = n.next();
  // Kept for two uses: it suppresses the onset row here, and further down it puts the vowel in the
  // same r coda form as a word-initial one.
  const bool after_h = n.holds(rvm::is(u.after_h), n.self());
  if (!after_h) {
    const rvm::Row<const ETargets::Values*> onset[] = {
        {on(prev, rvm::named(u.sel_y)), &v[ETargets::after_y]}, {on(prev, rvm::named(u.sel_e)), &v[ETargets::after_e]},
        {on(prev, rvm::named(u.sel_l)), &v[ETargets::after_l]}, {on(prev, rvm::named(u.sel_r)), &v[ETargets::after_r]},
        {on(prev, rvm::named(u.sel_R)), &v[ETargets::after_R]}, {on(prev, rvm::is(u.vel)), &v[ETargets::after_velar]}};
    n.first(onset);
  }
  if (!n.exists(next) || n.holds(rvm::is(u.after_h), next)) return true;
  // A match ends the rule, so the r coda below is reached only by a next phone that these rows did
  // not take. The class row needs no shared syllable, while the l row does: an l across a syllable
  // edge matches neither unless it belongs to one of the listed places.
  const rvm::Row<const ETargets::Values*> offset[] = {
      {on(next, rvm::is(u.front) || rvm::is(u.pal) || rvm::is(u.alv) || rvm::is(u.vel)), &v[ETargets::before_front]},
      {when([&] { return !n.edge_after(u.syllable_edge); }) && on(next, rvm::named(u.sel_l)), &v[ETargets::before_l]}};
  if (n.first(offset)) return true;
  // The r must be in the same morpheme. If a morpheme edge follows the vowel, or the next phone is
  // something else, the base and onset targets stand unchanged.
  if (n.edge_after(u.morph_edge) || !n.holds(rvm::named(u.sel_r), next)) return true;
  // The r coda: a word-initial (or h-initial) e keeps a high F3 that follows
  // its F2 start; elsewhere F2 starts lower and F3 starts above the old F2
  // start.
  const auto& k = v[ETargets::before_r].numbers;
  // The F2 start is saved before either branch because the second one overwrites it and still
  // needs the old value for F3. With made-up numbers, an F2 start of 2000, a change of -200 and an
  // F3 offset of 400 give F2 1800 and F3 2400; reading F2 again after the change would give 2200.
  const int16_t f2 = n.get(F2s);
  // In this form the F2 start is left alone, and both ends of F3 get the same value, so F3 is
  // level. In the other form the F3 end is a fixed number from the row, and only its start follows
  // F2.
  if (r.same(u.left, u.word_scan) || after_h) {
    n.set(F1e, k[0]);
    n.set(F2e, k[1]);
    n.set(F3s, static_cast<int16_t>(f2 + k[2]));
    n.set(F3e, static_cast<int16_t>(f2 + k[2]));
  } else {
    n.set(F1e, k[3]);
    n.set(F2s, static_cast<int16_t>(f2 + k[4]));
    n.set(F2e, k[5]);
    n.set(F3s, static_cast<int16_t>(f2 + k[6]));
    n.set(F3e, k[7]);
  }
  return true;
}

// Applies at most one onset and one offset row over the base. Neither chain looks at the h mark,
// so unlike ga_ph_e this rule lets a neighbour count whether or not h stands between.
bool ga_ph_E(rvm::Rule& r, const ga_ph_E_uses& u) {
  const Segment<ga_ph_E_uses> n(r, u);
  const auto& v = u.nucleus_E;
  n.apply(v[OpenETargets::base]);
  const auto prev = n.prev(), next = n.next();
  const rvm::Pred l_edge = when([&] { return n.edge_before(u.syllable_edge); });
  // Two rows match an l. The one that also asks for a syllable edge before the vowel has to come
  // first, or the plain l row would take that case too. Likewise w stands ahead of the labial
  // class, so that it gets its own row if it is also labial.
  const rvm::Row<const OpenETargets::Values*> onset[] = {
      {on(prev, rvm::named(u.sel_w)), &v[OpenETargets::after_w]}, {on(prev, rvm::named(u.sel_l)) && l_edge, &v[OpenETargets::after_l_across]},
      {on(prev, rvm::named(u.sel_l)), &v[OpenETargets::after_l]}, {on(prev, rvm::is(u.lab)), &v[OpenETargets::after_labial]},
      {on(prev, rvm::named(u.sel_R)), &v[OpenETargets::after_R]}, {on(prev, rvm::named(u.sel_r)), &v[OpenETargets::after_r]}};
  n.first(onset);
  const rvm::Row<const OpenETargets::Values*> offset[] = {
      {on(next, rvm::named(u.sel_l)), &v[OpenETargets::before_l]}, {on(next, rvm::is(u.vel)), &v[OpenETargets::before_velar]}, {on(next, rvm::is(u.lab)), &v[OpenETargets::before_labial]}};
  n.first(offset);
  return true;
}

// Used for its own nucleus and also called by ga_ph_a in front of w. It finds the neighbours
// through the shared pointers, so a called run sees the same left and right phones as the caller,
// and its before_w row has already been applied when the caller resumes.
bool ga_ph_A(rvm::Rule& r, const ga_ph_A_uses& u) {
  const Segment<ga_ph_A_uses> n(r, u);
  const auto& v = u.nucleus_A;
  n.apply(v[ATargets::base]);
  const auto prev = n.prev(), next = n.next();
  if (!n.holds(rvm::is(u.after_h), n.self())) {
    const rvm::Row<const ATargets::Values*> onset[] = {{on(prev, rvm::named(u.sel_w)), &v[ATargets::after_w]},
                                              {on(prev, rvm::named(u.sel_r)), &v[ATargets::after_r]},
                                              {on(prev, rvm::is(u.lab)), &v[ATargets::after_labial]},
                                              {on(prev, rvm::is(u.pal)), &v[ATargets::after_palatal]},
                                              {on(prev, rvm::is(u.vel)), &v[ATargets::after_velar]}};
    n.first(onset);
  }
  // The offset chain has no edge or h condition, so a w, l, labial or velar colours the end even
  // across a word edge. The nasal step after it is stricter and asks for the same word.
  const rvm::Row<const ATargets::Values*> offset[] = {{on(next, rvm::named(u.sel_w)), &v[ATargets::before_w]},
                                             {on(next, rvm::named(u.sel_l)), &v[ATargets::before_l]},
                                             {on(next, rvm::is(u.lab)), &v[ATargets::before_labial]},
                                             {on(next, rvm::is(u.vel)), &v[ATargets::before_velar]}};
  n.first(offset);
  // Before a nasal of the same unit F2 rises; F1 falls at the end before a
  // velar nasal, at the start before another.
  if (!n.edge_after(u.word_edge) && n.holds(rvm::is(u.nas), next)) {
    // These changes come on top of the offset row, so a labial nasal first takes before_labial and
    // is then shifted by the numbers. Index 0 is used for both kinds of nasal, 1 and 2 only for
    // the velar one, 3 and 4 only for the others.
    const auto& k = v[ATargets::before_nasal].numbers;  // F2 start; velar: F1 end, F2 end; else F1 start, F2 end
    // A target that is not above zero stands for no frequency here, and adding to it could turn it
    // into one. The guard leaves such a value as it is: with a change of 100, 1700 becomes 1800
    // while 0 stays 0.
    auto add_if_positive = [&](Target t, int16_t d) {
      if (n.get(t) > 0) n.set(t, static_cast<int16_t>(n.get(t) + d));
    };
    add_if_positive(F2s, k[0]);
    if (n.holds(rvm::is(u.vel), next)) {
      n.set(F1e, static_cast<int16_t>(n.get(F1e) + k[1]));
      n.set(F2e, static_cast<int16_t>(n.get(F2e) + k[2]));
    } else {
      n.set(F1s, static_cast<int16_t>(n.get(F1s) + k[3]));
      add_if_positive(F2e, k[4]);
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Back and central vowels.

bool ga_ph_a(rvm::Rule& r, const ga_ph_a_uses& u) {
  const Segment<ga_ph_a_uses> n(r, u);
  const auto prev = n.prev(), next = n.next();
  // Before w in the same unit the diphthong starts from the A of "cat",
  // lowered.
  if (!n.edge_after(u.syllable_edge) && n.holds(rvm::named(u.sel_w), next)) {
    // The call must come before the corrections, because it writes the targets they change. Its
    // answer is not looked at. The onset conditions that count on this route are those of ga_ph_A,
    // so after_w, after_alveolar and after_l of this table play no part.
    r.call(u.ga_ph_A);
    // The F1 end drops by a fixed step from 701 upwards, so the result is not monotonic at the
    // bound: 700 stays 700, while 701 becomes 651.
    if (n.get(F1e) >= 701) n.set(F1e, static_cast<int16_t>(n.get(F1e) - 50));
    // F2 is moved down by 250 at both ends, which keeps the slope that ga_ph_A gave it: 1700 to
    // 1500 becomes 1450 to 1250. An end that is not above zero is treated as absent and left
    // alone, so in that case only the other one moves.
    if (n.get(F2s) > 0) n.set(F2s, static_cast<int16_t>(n.get(F2s) - 250));
    if (n.get(F2e) > 0) n.set(F2e, static_cast<int16_t>(n.get(F2e) - 250));
    return true;
  }
  const auto& v = u.nucleus_a;
  n.apply(v[LowATargets::base]);
  // The w row asks that no word edge lie before the vowel. A w that ends the preceding word falls
  // through to the rows below and gets a row only if one of them fits it.
  const rvm::Row<const LowATargets::Values*> onset[] = {
      {on(prev, rvm::named(u.sel_w)) && when([&] { return !n.edge_before(u.word_edge); }), &v[LowATargets::after_w]},
      {on(prev, rvm::is(u.alv)), &v[LowATargets::after_alveolar]},
      {on(prev, rvm::named(u.sel_l)), &v[LowATargets::after_l]}};
  n.first(onset);
  // The w row is still needed although w was handled above: that early return covers a w in the
  // same syllable, and this row covers one that follows a syllable edge.
  const rvm::Row<const LowATargets::Values*> offset[] = {
      {on(next, rvm::named(u.sel_w)), &v[LowATargets::before_w]}, {on(next, rvm::named(u.sel_y)), &v[LowATargets::before_y]},
      {on(next, rvm::named(u.sel_l)), &v[LowATargets::before_l]}, {on(next, rvm::named(u.sel_r)), &v[LowATargets::before_r]},
      {on(next, rvm::is(u.lab)), &v[LowATargets::before_labial]},      {on(next, rvm::is(u.vel)), &v[LowATargets::before_velar]}};
  n.first(offset);
  return true;
}

// Unlike most vowels here, this one applies the offset chain before the onset row. After w the
// onset row is therefore written last and wins wherever both rows set the same target, so the two
// steps cannot be swapped without changing the result.
bool ga_ph_c(rvm::Rule& r, const ga_ph_c_uses& u) {
  const Segment<ga_ph_c_uses> n(r, u);
  const auto& v = u.nucleus_c;
  n.apply(v[OpenOTargets::base]);
  const auto prev = n.prev(), next = n.next();
  // The two conditions differ in reach: y must share the syllable, while l and r need only share
  // the word. An l that opens the next syllable of the same word still colours this vowel, but a y
  // in that place does not.
  const rvm::Pred in_syllable = when([&] { return !n.edge_after(u.syllable_edge); });
  const rvm::Pred in_word = when([&] { return !n.edge_after(u.word_edge); });
  const rvm::Row<const OpenOTargets::Values*> offset[] = {{in_syllable && on(next, rvm::named(u.sel_y)), &v[OpenOTargets::before_y]},
                                             {in_word && on(next, rvm::named(u.sel_l)), &v[OpenOTargets::before_l]},
                                             {in_word && on(next, rvm::named(u.sel_r)), &v[OpenOTargets::before_r]}};
  n.first(offset);
  const rvm::Row<const OpenOTargets::Values*> onset[] = {{on(prev, rvm::named(u.sel_w)), &v[OpenOTargets::after_w]}};
  n.first(onset);
  return true;
}

// Follows the common pattern of base, one onset row and one offset row. No h mark is tested on
// either side.
bool ga_ph_o(rvm::Rule& r, const ga_ph_o_uses& u) {
  const Segment<ga_ph_o_uses> n(r, u);
  const auto& v = u.nucleus_o;
  n.apply(v[OTargets::base]);
  const auto prev = n.prev(), next = n.next();
  // The row for i and the one for y are tried before the shared alveolar, palatal and velar row,
  // so a y that also has one of those places keeps its own targets.
  const rvm::Row<const OTargets::Values*> onset[] = {{on(prev, rvm::named(u.sel_w)), &v[OTargets::after_w]},
                                            {on(prev, rvm::named(u.sel_i)), &v[OTargets::after_i]},
                                            {on(prev, rvm::named(u.sel_y)), &v[OTargets::after_y]},
                                            {on(prev, rvm::is(u.alv) || rvm::is(u.pal) || rvm::is(u.vel)), &v[OTargets::after_lingual]}};
  n.first(onset);
  // For l the syllable edge decides between two rows, and the row with the edge condition must
  // stay ahead of the plain one. The second row then means an l in the same syllable without
  // having to say so.
  const rvm::Row<const OTargets::Values*> offset[] = {
      {on(next, rvm::named(u.sel_w)), &v[OTargets::before_w]},
      {on(next, rvm::named(u.sel_l)) && when([&] { return n.edge_after(u.syllable_edge); }), &v[OTargets::before_l_across]},
      {on(next, rvm::named(u.sel_l)), &v[OTargets::before_l]},
      {on(next, rvm::named(u.sel_r)), &v[OTargets::before_r]}};
  n.first(offset);
  return true;
}

// Only five phones or classes can matter to this vowel in all: w, l or a labial before it and l
// after it, each without an edge condition, and otherwise the base row stands. Since w is tried
// before the labial class, a labial w still gets after_w.
bool ga_ph_U(rvm::Rule& r, const ga_ph_U_uses& u) {
  const Segment<ga_ph_U_uses> n(r, u);
  const auto& v = u.nucleus_U;
  n.apply(v[ShortUTargets::base]);
  const auto prev = n.prev(), next = n.next();
  const rvm::Row<const ShortUTargets::Values*> onset[] = {{on(prev, rvm::named(u.sel_w)), &v[ShortUTargets::after_w]},
                                            {on(prev, rvm::named(u.sel_l)), &v[ShortUTargets::after_l]},
                                            {on(prev, rvm::is(u.lab)), &v[ShortUTargets::after_labial]}};
  n.first(onset);
  const rvm::Row<const ShortUTargets::Values*> offset[] = {{on(next, rvm::named(u.sel_l)), &v[ShortUTargets::before_l]}};
  n.first(offset);
  return true;
}

// The same onset choices as ga_ph_U, with two more rows at the end. The named l is tried before
// the palatal and labial classes, and a palatal before a labial, so at most one of the three
// writes.
bool ga_ph_H(rvm::Rule& r, const ga_ph_H_uses& u) {
  const Segment<ga_ph_H_uses> n(r, u);
  const auto& v = u.nucleus_H;
  n.apply(v[HTargets::base]);
  const auto prev = n.prev(), next = n.next();
  const rvm::Row<const HTargets::Values*> onset[] = {{on(prev, rvm::named(u.sel_w)), &v[HTargets::after_w]},
                                            {on(prev, rvm::named(u.sel_l)), &v[HTargets::after_l]},
                                            {on(prev, rvm::is(u.lab)), &v[HTargets::after_labial]}};
  n.first(onset);
  const rvm::Row<const HTargets::Values*> offset[] = {
      {on(next, rvm::named(u.sel_l)), &v[HTargets::before_l]}, {on(next, rvm::is(u.pal)), &v[HTargets::before_palatal]}, {on(next, rvm::is(u.lab)), &v[HTargets::before_labial]}};
  n.first(offset);
  return true;
}

// ---------------------------------------------------------------------------
// u: the fronting after coronals and y, and the smoothing of a u between
// two fronting neighbours.
bool ga_ph_u(rvm::Rule& r, const ga_ph_u_uses& u) {
  const Segment<ga_ph_u_uses> n(r, u);
  const auto& v = u.nucleus_u;
  n.apply(v[UTargets::base]);
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  const rvm::Row<const UTargets::Values*> onset[] = {{on(prev, rvm::named(u.sel_y)), &v[UTargets::after_y]},
                                            {on(prev, rvm::named(u.sel_r)), &v[UTargets::after_r]},
                                            {on(prev, rvm::is(u.intd) || rvm::is(u.alv) || rvm::is(u.pal)), &v[UTargets::after_coronal]},
                                            {on(prev, rvm::is(u.lab) || rvm::is(u.vel)), &v[UTargets::after_labial_or_velar]}};
  n.first(onset);
  // Held as a flag since both the r case and the l row ask for it. The w case does not: a w across
  // a syllable edge still applies before_w.
  const bool in_syllable = !n.edge_after(u.syllable_edge);
  if (n.holds(rvm::named(u.sel_w), next)) {
    n.apply(v[UTargets::before_w]);
  } else if (in_syllable && n.holds(rvm::named(u.sel_r), next)) {
    // The row gives the F1 end for both cases and two pairs for F2. With a labial on the left the
    // F2 start comes from index 3 and the end from 4, otherwise from 1 and 2. This replaces the F2
    // start chosen by the onset row; the F1 start and F3 are not touched here.
    const auto& k = v[UTargets::before_r].numbers;  // F1 end; F2 start and end, after a labial F2 start and end
    const bool labial = n.holds(rvm::is(u.lab), prev);
    n.set(F1e, k[0]);
    n.set(F2s, labial ? k[3] : k[1]);
    n.set(F2e, labial ? k[4] : k[2]);
  } else {
    // The rows go from the narrowest condition to the widest. A labial does not take its row when
    // i or y comes after it, and the search then goes on, so such a labial can still match a later
    // row. The vowel row is last and catches vowels that are not back.
    const rvm::Row<const UTargets::Values*> offset[] = {
        {when([in_syllable] { return in_syllable; }) && on(next, rvm::named(u.sel_l)), &v[UTargets::before_l]},
        {on(next, rvm::is(u.lab)) && on(next2, !rvm::is(u.named_i) && !rvm::is(u.named_y)), &v[UTargets::before_labial]},
        {on(next, rvm::named(u.offset_k)), &v[UTargets::before_k]},
        {on(next, rvm::is(u.back)), &v[UTargets::before_back]},
        {on(next, rvm::is(u.vow)), &v[UTargets::before_vowel]}};
    n.first(offset);
  }
  // These two sets may overlap, so the order of the tests below matters: two fronting neighbours
  // are handled first, then two coronal ones, and the mixed case of y before a coronal comes last.
  const rvm::Pred fronting = rvm::named(u.sel_y) || (rvm::is(u.vow) && rvm::is(u.front));
  const rvm::Pred coronal = rvm::is(u.alv) || rvm::is(u.pal) || rvm::is(u.intd);
  if (n.holds(fronting, prev) && n.holds(fronting, next)) {
    n.merge(F2s, F2e, true);
    n.merge(F3s, F3e, true);
  } else if (n.holds(coronal, prev) && n.holds(coronal, next)) {
    // Between coronals the F2 merge takes an extra number from the table, which the fronting case
    // does without; F3 is merged in the same way in both. The row must hold at least one number,
    // as index 0 is read without a check.
    n.merge(F2s, F2e, true, v[UTargets::between_coronals].numbers[0]);
    n.merge(F3s, F3e, true);
  } else if (n.holds(rvm::named(u.sel_y), prev) && n.holds(coronal, next)) {
    n.apply(v[UTargets::after_y_before_coronal]);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Syllabic consonants and glides: their own F1, bandwidths and nasal
// values; the place loci give F2 and F3.
bool ga_ph_R(rvm::Rule& r, const ga_ph_R_uses& u) {
  const Segment<ga_ph_R_uses> n(r, u);
  n.apply(u.nucleus_R[SyllabicRTargets::base]);
  if (n.holds(rvm::named(u.sel_R), n.prev())) n.apply(u.nucleus_R[SyllabicRTargets::after_R]);
  r.call(u.ret_locus);
  return true;
}

// Built like ga_ph_R and calling the same locus rule; the difference is the left context that
// changes F1, which here is either a or c.
bool ga_ph_r(rvm::Rule& r, const ga_ph_r_uses& u) {
  const Segment<ga_ph_r_uses> n(r, u);
  n.apply(u.nucleus_r[RTargets::base]);
  if (n.holds(rvm::named(u.sel_a) || rvm::named(u.sel_c), n.prev())) n.apply(u.nucleus_r[RTargets::after_a_or_c]);
  r.call(u.ret_locus);
  return true;
}

// The order is the reverse of the two rules above: the locus rule runs first and the table's B3 is
// written after it, so this bandwidth stands even if the called rule sets one.
bool ga_ph_w(rvm::Rule& r, const ga_ph_w_uses& u) {
  const Segment<ga_ph_w_uses> n(r, u);
  r.call(u.bilab_locus);
  n.apply(u.nucleus_w[WTargets::base]);
  return true;
}

// Takes its targets wholly from the locus rule and has no table of its own. The segment is still
// built in the plain form, which goes with the fence entry in the uses list.
bool ga_ph_y(rvm::Rule& r, const ga_ph_y_uses& u) {
  const Segment<ga_ph_y_uses> n(r, u);
  r.call(u.high_pal_locus);
  return true;
}

// Looks at no neighbour. For a tract setting of 1 the female row is applied after the base row, so
// it wins for the targets it sets, and the base row still has to come first to fill in the rest.
bool ga_ph_m(rvm::Rule& r, const ga_ph_m_uses& u) {
  const Segment<ga_ph_m_uses> n(r, u);
  n.apply(u.nucleus_m[MTargets::base]);
  if (u.tract.get(r) == 1) n.apply(u.nucleus_m[MTargets::female]);
  return true;
}

// Applies up to four rows in a fixed order: base, one context row, nasal, and for a tract setting
// of 1 the female row. Nasal comes after the context rows and female after everything, so a later
// row has the last word on a target that several of them set.
bool ga_ph_n(rvm::Rule& r, const ga_ph_n_uses& u) {
  const Segment<ga_ph_n_uses> n(r, u);
  const auto& v = u.nucleus_n;
  n.apply(v[NTargets::base]);
  const auto next = n.next();
  // A following n counts only within the word, and is tried first. The second row takes palatals
  // and y from across a word edge as well, but excludes A, so an A that would pass the palatal
  // test does not select it.
  const rvm::Row<const NTargets::Values*> offset[] = {
      {when([&] { return !n.edge_after(u.word_edge); }) && on(next, rvm::named(u.sel_n)), &v[NTargets::before_n]},
      {on(next, (rvm::is(u.pal) || rvm::is(u.named_y)) && !rvm::named(u.sel_A)), &v[NTargets::before_palatal]}};
  n.first(offset);
  n.apply(v[NTargets::nasal]);
  if (u.tract.get(r) == 1) n.apply(v[NTargets::female]);
  return true;
}

// Surrounds the locus call with table rows: base before it, after_locus behind it. F1 is then
// chosen from the left context, and for a following vowel F1 and F2 are adjusted by bounded steps
// that read what those earlier rows and the locus left.
bool ga_ph_l(rvm::Rule& r, const ga_ph_l_uses& u) {
  const Segment<ga_ph_l_uses> n(r, u, Segment<ga_ph_l_uses>::Unfenced{});
  const auto& v = u.nucleus_l;
  n.apply(v[LTargets::base]);
  r.call(u.lat_locus);
  n.apply(v[LTargets::after_locus]);
  const auto prev = n.prev(), next = n.next();
  // F1 starts high unless u or a high glide precedes;
  // after w it is high again across a syllable edge in front of the next
  // phone, falling to the end.
  if (!n.holds(rvm::named(u.vowel_u) || rvm::named(u.con_w) || rvm::named(u.con_y), prev)) {
    n.apply(v[LTargets::open_start]);
  } else if (!n.edge_before(u.syllable_edge) && n.holds(rvm::named(u.con_w), prev) &&
             n.holds(rvm::named(u.con_l), n.self()) && n.edge_after(u.syllable_edge)) {
    n.apply(v[LTargets::open_start]);
    n.apply(v[LTargets::after_w_across]);
  } else {
    n.apply(v[LTargets::after_high_glide]);
  }
  if (!n.holds(rvm::is(u.vow), next)) return true;
  // Before a vowel F1 falls to the vowel; after a front phone F2 is raised
  // where it is low.
  const auto& drop = v[LTargets::before_vowel_drop].numbers;  // the fall, while above the bound
  if (n.get(F1s) > drop[1]) n.set(F1s, static_cast<int16_t>(n.get(F1s) - drop[0]));
  // The row follows the fall on purpose of order: the fall is measured on the F1 start that the
  // left context chose, before this row can write over any target.
  n.apply(v[LTargets::before_vowel]);
  if (n.holds(rvm::is(u.front) || rvm::is(u.named_y), prev) && n.holds(!rvm::is(u.back), next)) {
    // Both bounds are inclusive and the two ends of F2 are judged separately, so one may rise
    // while the other stays. With made-up entries 200, 1000 and 1400, a start of 1400 becomes 1600
    // and an end of 1401 is unchanged.
    const auto& raise = v[LTargets::front_raise].numbers;  // the rise, while within the bounds
    for (Target t : {F2s, F2e})
      if (n.get(t) >= raise[1] && n.get(t) <= raise[2]) n.set(t, static_cast<int16_t>(n.get(t) + raise[0]));
  }
  return true;
}

// ---------------------------------------------------------------------------
// The reduced vowel X: its neighbours shape it unless both are of the
// rounding or back kind; in the end it is flat.
bool ga_ph_X(rvm::Rule& r, const ga_ph_X_uses& u) {
  const Segment<ga_ph_X_uses> n(r, u);
  const auto& v = u.nucleus_X;
  n.apply(v[ReducedRTargets::base]);
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  // set_b is the narrower set and set_a adds a and x to it. The start test uses set_a on the left,
  // the end test set_b. So between x and w, if x is neither back nor labial, the start keeps its
  // targets while the end loses them.
  const rvm::Pred set_b = rvm::is(u.named_w) || rvm::is(u.named_l) || rvm::is(u.lab) || rvm::is(u.back);
  const rvm::Pred set_a = set_b || rvm::is(u.named_a) || rvm::is(u.named_x);
  const bool next_not_pause = !n.holds(rvm::is(u.pause), next);
  // The start keeps its targets when the vowel follows h, when nothing or a pause stands on the
  // left, when a pause follows, or when both neighbours are in the sets. Otherwise it is cleared,
  // and the chain below is skipped for it.
  if (!n.holds(rvm::is(u.after_h), n.self()) && n.exists(prev) && !n.holds(rvm::is(u.pause), prev) && next_not_pause &&
      !(n.holds(set_a, prev) && n.holds(set_b, next))) {
    n.set(F2s, kNoTarget);
    n.set(F3s, kNoTarget);
  }
  // The end is tested without regard to h or to a missing left phone. Between w and l both phones
  // are in set_b, so both ends keep their targets and both chains run.
  if (next_not_pause && !(n.holds(set_b, prev) && n.holds(set_b, next))) {
    n.set(F2e, kNoTarget);
    n.set(F3e, kNoTarget);
  }
  // This is how a cleared start is recognised: the row would otherwise put new targets where the
  // step above took them away. F2 and F3 are both required because they are cleared as a pair.
  if (n.get(F2s) > 0 && n.get(F3s) > 0) {
    const rvm::Row<const ReducedRTargets::Values*> onset[] = {
        {on(prev, rvm::named(u.sel_w)), &v[ReducedRTargets::after_w]},
        {on(prev, rvm::named(u.sel_y) || rvm::named(u.sel_e) || rvm::named(u.sel_i)), &v[ReducedRTargets::after_y_e_or_i]},
        {on(prev, rvm::is(u.lab) || rvm::is(u.back)), &v[ReducedRTargets::after_labial_or_back]},
        {on(prev, rvm::named(u.sel_l)), &v[ReducedRTargets::after_l]},
        {on(prev, rvm::is(u.pal)), &v[ReducedRTargets::after_palatal]},
        {on(prev, rvm::named(u.sel_r)), &v[ReducedRTargets::after_r]}};
    n.first(onset);
  }
  if (n.get(F2e) > 0 && n.get(F3e) > 0) {
    // A t or d before a palatal ends the chain with the palatal's targets,
    // or with none.
    const rvm::Row<const ReducedRTargets::Values*> offset[] = {{on(next, rvm::named(u.sel_w)), &v[ReducedRTargets::before_w]},
                                               {on(next, rvm::named(u.sel_y)), &v[ReducedRTargets::before_y]},
                                               {on(next, rvm::is(u.lab) || rvm::is(u.back)), &v[ReducedRTargets::before_labial_or_back]},
                                               {on(next, rvm::named(u.sel_l)), &v[ReducedRTargets::before_l]},
                                               {on(next, rvm::is(u.pal)), &v[ReducedRTargets::before_palatal]},
                                               {on(next, rvm::named(u.offset_t) || rvm::named(u.offset_d)), nullptr},
                                               {on(next, rvm::named(u.sel_r)), &v[ReducedRTargets::before_r]}};
    for (const auto& row : offset)
      if (row.when(r, n.self())) {
        if (row.value != nullptr)
          n.apply(*row.value);
        else if (n.holds(rvm::is(u.pal), next2))
          n.apply(v[ReducedRTargets::before_t_or_d_then_palatal]);
        break;
      }
  }
  // The merges come last because they need both ends as the chains left them. F1 is merged too,
  // although neither clearing step touches it. Before k the three formants keep their separate
  // starts and ends.
  if (!n.holds(rvm::named(u.offset_k), next)) {
    n.merge(F1s, F1e, false);
    n.merge(F2s, F2e, false);
    n.merge(F3s, F3e, false);
  }
  return true;
}

// ---------------------------------------------------------------------------
// The reduced vowel x: runs through from its neighbours wherever they allow,
// else takes their colour; its F1 is lowered between close neighbours.
template <class U>
bool eng_ph_x(rvm::Rule& r, const U& u) {
  const Segment<U> n(r, u, typename Segment<U>::Unfenced{});
  const auto& v = u.nucleus_x;
  n.apply(v[ReducedTargets::base]);
  // P and PP are the first and second phone to the left, N and NN the same to the right. Several
  // conditions look two phones away, so that another reduced vowel in between does not hide the
  // consonant behind it.
  const auto P = n.prev(), PP = n.before_prev(), N = n.next(), NN = n.after_next();
  // The edges between the phone before P and P, and between N and the
  // phone after it.
  const rvm::PtrVar before_p = r.ptr_local(), after_n = r.ptr_local();
  // The three calls work through one scan position and must run in this order: go to the phone,
  // step over it, keep the place reached. If one of them fails the flag is false.
  const bool has_before_p = P() && r.over_token() && r.keep_scan(before_p);
  const bool has_after_n = N() && r.over_token() && r.keep_scan(after_n);
  // The flag is tested before the pointer, so a pointer that was not filled is never compared. A
  // missing place counts as having no edge, which means that the negated test in start_runs passes
  // there.
  auto edge_before_p = [&](const rvm::use::Streams& k) { return has_before_p && r.synced(before_p, k); };
  auto edge_after_n = [&](const rvm::use::Streams& k) { return has_after_n && r.synced(after_n, k); };
  const rvm::Pred reduced = rvm::is(u.named_x) || rvm::is(u.named_X);
  const rvm::Pred son_consonant = rvm::is(u.son) && !rvm::is(u.vow);
  // The phones after which the start does not simply run through from the left: l, y, a pause, i
  // and e. The set is asked of P, and of PP when P is itself a reduced vowel.
  const rvm::Pred five = rvm::named(u.con_l) || rvm::named(u.con_y) || rvm::named(u.pause_phone) ||
                         rvm::named(u.vowel_i) || rvm::named(u.vowel_e);
  const rvm::Pred back_or_lab = rvm::is(u.back) || rvm::is(u.lab);
  auto real = [&](const rvm::Place& at) { return n.exists(at) && !n.holds(rvm::is(u.pause), at); };
  const bool n_l = n.holds(rvm::named(u.con_l), N);
  // The two l cases let both ends run through together. l_across needs an l behind a syllable edge
  // and a real phone on the left; l_after_back needs no edge, but a back or labial phone on the
  // left with another real phone before it.
  const bool l_across = n.edge_after(u.syllable_edge) && n_l && real(P);
  const bool l_after_back = n_l && n.holds(back_or_lab, P) && real(PP);
  // A following phone that exists and is neither a pause nor an l. It is part of both decisions
  // below, so before a pause the start may still run through by its own condition.
  const bool n_plain = real(N) && !n.holds(rvm::is(u.named_l), N);

  // A British schwa of 100 ms or more keeps its own edge targets.
  const bool runs_through = [&] {
    if constexpr (std::is_same_v<U, eng_ph_x_british_uses>) return u.duration.get(r) < rvm::Real(100);
    return true;
  }();
  if (runs_through && !n.holds(rvm::is(u.after_h), n.self())) {
    // The alternatives are: before a pause, a sonorant consonant on the left, directly or behind a
    // reduced vowel; an l across a syllable edge; a plain next phone, where neither a phrase edge
    // nor one of the five phones lies to the left, directly or behind a reduced vowel; and an l
    // after a back or labial phone.
    const bool start_runs = (n.holds(rvm::named(u.pause_phone), N) &&
                             (n.holds(son_consonant, P) || (n.holds(reduced, P) && n.holds(son_consonant, PP)))) ||
                            l_across ||
                            (n_plain && ((!n.edge_before(u.phrase_edge) && !n.holds(five, P)) ||
                                         (n.holds(reduced, P) && !edge_before_p(u.phrase_edge) && !n.holds(five, PP)))) ||
                            l_after_back;
    if (start_runs) {
      n.set(F2s, kNoTarget);
      n.set(F3s, kNoTarget);
    }
  }
  if (runs_through && !n.holds(rvm::is(u.after_h), N)) {
    // The end runs through before a plain phone unless an l stands on the left. It also does so
    // before a reduced vowel that closes its syllable with an l following, and in the two l cases
    // shared with the start.
    const bool end_runs = (n_plain && !n.holds(rvm::is(u.named_l), P)) || l_across ||
                          (n.holds(reduced, N) && edge_after_n(u.syllable_edge) && n.holds(rvm::named(u.con_l), NN)) ||
                          l_after_back;
    if (end_runs) {
      n.set(F2e, kNoTarget);
      n.set(F3e, kNoTarget);
    }
  }

  // The neighbour is sorted into consonants with glides and the rest before its place is asked.
  // Without the split a front or back consonant could take a row meant for a vowel.
  const rvm::Pred consonant = rvm::is(u.con) || rvm::is(u.glide);
  const rvm::Pred other = !rvm::is(u.con) && !rvm::is(u.glide);
  // A start that runs through has had its F2 and F3 cleared and must not be given a colour again,
  // so both have to be above zero for the chain to run.
  if (n.get(F2s) > 0 && n.get(F3s) > 0) {
    // The named r, w and y come before the place classes, so a labial w takes after_w and a
    // palatal y after_y. The l row is behind the classes and is reached only by an l that is
    // neither labial, palatal nor alveolar.
    const rvm::Row<const ReducedTargets::Values*> onset[] = {
        {on(P, consonant && rvm::named(u.con_r)), &v[ReducedTargets::after_r]},
        {on(P, consonant && rvm::named(u.con_w)), &v[ReducedTargets::after_w]},
        {on(P, consonant && rvm::named(u.con_y)), &v[ReducedTargets::after_y]},
        {on(P, consonant && rvm::is(u.lab)), &v[ReducedTargets::after_labial]},
        {on(P, consonant && (rvm::is(u.pal) || rvm::is(u.alv))), &v[ReducedTargets::after_palatal_or_alveolar]},
        {on(P, consonant && rvm::named(u.con_l)), &v[ReducedTargets::after_l]},
        {on(P, other && (rvm::named(u.vowel_i) || rvm::named(u.vowel_e) || rvm::named(u.con_y))), &v[ReducedTargets::after_vowel_i_or_e]},
        {on(P, other && rvm::is(u.front)), &v[ReducedTargets::after_front_vowel]},
        {on(P, other && rvm::is(u.back)), &v[ReducedTargets::after_back_vowel]},
        {on(P, other && rvm::named(u.vowel_R)), &v[ReducedTargets::after_R]}};
    n.first(onset);
  }
  if (n.get(F2e) > 0 && n.get(F3e) > 0) {
    const bool l_edge = n.edge_after(u.syllable_edge);
    // Two entries need more than applying a row, so this chain too is walked by hand. The null
    // entry asks about the phone after the t or d, and before_dark_l is recognised by its address.
    // The row with the syllable edge must precede it, since both match l.
    const rvm::Row<const ReducedTargets::Values*> offset[] = {
        {on(N, consonant && rvm::named(u.con_r)), &v[ReducedTargets::before_r]},
        {on(N, consonant && rvm::named(u.con_w)), &v[ReducedTargets::before_w]},
        {on(N, consonant && rvm::named(u.con_y)), &v[ReducedTargets::before_y]},
        {on(N, consonant && rvm::is(u.lab)), &v[ReducedTargets::before_labial]},
        {on(N, consonant && rvm::is(u.pal)), &v[ReducedTargets::before_palatal]},
        {on(N, consonant && (rvm::named(u.con_t) || rvm::named(u.con_d))), nullptr},  // before a palatal
        {on(N, consonant && rvm::named(u.con_l)) && when([l_edge] { return l_edge; }), &v[ReducedTargets::before_l_across]},
        {on(N, consonant && rvm::named(u.con_l)), &v[ReducedTargets::before_dark_l]},
        {on(N, other && rvm::is(u.back)), &v[ReducedTargets::before_back_vowel]},
        {on(N, other && rvm::is(u.front)), &v[ReducedTargets::before_front_vowel]},
        {on(N, other && rvm::named(u.vowel_R)), &v[ReducedTargets::before_R]}};
    for (const auto& row : offset) {
      if (!row.when(r, n.self())) continue;
      if (row.value == nullptr) {
        if (n.holds(rvm::is(u.pal), NN)) n.apply(v[ReducedTargets::before_t_or_d_then_palatal]);
      } else if (row.value == &v[ReducedTargets::before_dark_l]) {
        // A dark l in the syllable: F2 falls to it, and after a consonant
        // other than a nasal the whole vowel takes the l's F2.
        const auto& k = v[ReducedTargets::before_dark_l].numbers;  // F1 end, F2 end; F3 end
        n.set(F1e, k[0]);
        n.set(F2e, k[1]);
        // After a consonant that is not a nasal the start takes the F2 just written to the end, so
        // F2 is level, and the F3 end is set as well. After a vowel or a nasal the start keeps its
        // onset colour and F3 is left alone.
        if (!n.holds(rvm::is(u.vow) || rvm::is(u.nas), P)) {
          n.set(F2s, n.get(F2e));
          n.set(F3e, k[2]);
        }
      } else {
        n.apply(*row.value);
      }
      // Reached after the first match of whatever kind, so a t or d without a palatal behind it
      // ends the search with no targets changed.
      break;
    }
  }

  // F1 is lowered between close neighbours.
  using L = XLowering;
  // l and r are kept out of the consonants that count as close, because they have a case of their
  // own further down. On the right side there is no such exclusion, so n_close accepts an l or r
  // if it is classed as con.
  const rvm::Pred p_close = rvm::is(u.high) || rvm::is(u.front) || rvm::is(u.named_e) || rvm::is(u.named_o) ||
                            reduced || (rvm::is(u.con) && !rvm::is(u.named_l) && !rvm::is(u.named_r));
  const rvm::Pred n_close = rvm::is(u.high) || rvm::is(u.front) || rvm::is(u.con) || reduced;
  const rvm::Pred obstruent = rvm::is(u.con) && !rvm::is(u.son);
  const bool p_is_close = n.holds(p_close, P);
  // A word edge on either side counts against within_word, so that lowering needs the vowel to be
  // inside the word on both sides.
  const bool edge_p = n.edge_before(u.word_edge), edge_n = n.edge_after(u.word_edge);
  int16_t lower = 0;
  // The cases are ordered by priority: a U behind a word edge gives no lowering although U is a
  // vowel, then other vowels on the left, then the inside of a word, and the obstruent pair only
  // when a word edge is near. A glide on the left opens this branch but not the one before a
  // pause.
  if ((p_is_close || n.holds(rvm::is(u.glid), P)) && n.holds(n_close, N)) {
    if (edge_p && n.holds(rvm::named(u.vowel_U), P))
      lower = 0;
    else if (n.holds(rvm::is(u.vow), P))
      lower = u.x_lowering[L::after_vowel].lowering;
    else if (!edge_p && !edge_n)
      lower = u.x_lowering[L::within_word].lowering;
    else if (n.holds(obstruent, P) && n.holds(obstruent, N))
      lower = u.x_lowering[L::between_obstruents].lowering;
    else
      lower = u.x_lowering[L::at_word_edge].lowering;
  } else if (p_is_close && n.holds(rvm::named(u.pause_phone), N)) {
    lower = u.x_lowering[L::before_pause].lowering;
  } else if (n.holds(rvm::named(u.con_l) || rvm::named(u.con_r) || rvm::named(u.vowel_R), P) &&
             n.holds(rvm::is(u.con) || (rvm::is(u.tense) && rvm::is(u.high)), N)) {
    // At the word edge means that the vowel ends the word, or that it begins one after an l. A
    // vowel that begins a word after r or R, and does not also end it, takes the other value.
    lower = (edge_n || (edge_p && n.holds(rvm::named(u.con_l), P))) ? u.x_lowering[L::after_liquid_at_edge].lowering : u.x_lowering[L::after_liquid].lowering;
  }
  // Zero means that no case applied or that its table entry is zero, and then both F1 values stay.
  // Otherwise an F1 start of 500 with a lowering of 50 becomes 450, and the end is unset, which
  // also discards an F1 end written by the offset chain, the dark l included.
  if (lower != 0) {
    n.set(F1s, static_cast<int16_t>(n.get(F1s) - lower));
    n.set(F1e, kUnset);
  }
  return true;
}

// ---------------------------------------------------------------------------
// The dispatcher: the first selector the nucleus spells picks its rule;
// then the female tract's corrections, nasalization and emission, whatever
// the target rule answered.
bool GA_vals(rvm::Rule& r, const GA_vals_uses& u) {
  const Segment<GA_vals_uses> n(r, u);
  // Entry i here belongs to entry i of the rule array below, and the loop's count of 20 is written
  // out. Adding or moving a phone means changing both arrays in the same place, and the count with
  // them.
  const rvm::use::Text* sel[] = {&u.sel_X, &u.sel_a, &u.sel_i, &u.sel_x, &u.sel_I, &u.sel_E, &u.sel_y,
                                 &u.sel_R, &u.sel_c, &u.sel_e, &u.sel_A, &u.sel_H, &u.sel_r, &u.sel_l,
                                 &u.sel_u, &u.sel_o, &u.sel_w, &u.sel_n, &u.sel_U, &u.sel_m};
  const rvm::use::Rule* rule[] = {&u.ga_ph_X, &u.ga_ph_a, &u.ga_ph_i, &u.eng_ph_x, &u.ga_ph_I, &u.ga_ph_E, &u.ga_ph_y,
                                  &u.ga_ph_R, &u.ga_ph_c, &u.ga_ph_e, &u.ga_ph_A,  &u.ga_ph_H, &u.ga_ph_r, &u.ga_ph_l,
                                  &u.ga_ph_u, &u.ga_ph_o, &u.ga_ph_w, &u.ga_ph_n,  &u.ga_ph_U, &u.ga_ph_m};
  // The scan is set back to the left pointer for every selector, because the comparison before it
  // may have moved the position. The break keeps a second selector from running another rule over
  // the first one's targets.
  for (int i = 0; i < 20; ++i)
    if (r.scan(u.left, u.phone, rvm::rightwards) && r.text(*sel[i])) {
      r.call(*rule[i]);
      break;
    }
  if (u.tract.get(r) == 1) {
    // A breathiness setting of exactly 100 skips the correction rule. The floor below it is
    // applied either way, and after it, so the correction cannot leave B1 under 300.
    if (u.breathi.get(r) != 100) r.call(u.female_breathiness);
    // A lower bound, not a fixed value: 250 becomes 300, while 300 and 420 stay. It also covers a
    // B1 that the rule for c took from its table.
    if (n.get(B1) < 300) n.set(B1, 300);
  }
  r.call(u.nasalize);
  r.call(u.emit);
  return true;
}

}  // namespace
}  // namespace acoustic

using acoustic::ga_ph_A;
using acoustic::ga_ph_a;
using acoustic::ga_ph_c;
using acoustic::ga_ph_e;
using acoustic::ga_ph_E;
using acoustic::ga_ph_H;
using acoustic::ga_ph_i;
using acoustic::ga_ph_I;
using acoustic::ga_ph_l;
using acoustic::ga_ph_m;
using acoustic::ga_ph_n;
using acoustic::ga_ph_o;
using acoustic::ga_ph_R;
using acoustic::ga_ph_r;
using acoustic::ga_ph_U;
using acoustic::ga_ph_u;
using acoustic::ga_ph_w;
using acoustic::ga_ph_X;
using acoustic::ga_ph_y;
using acoustic::GA_vals;

// The macros take the bare rule name, which the using declarations above bring from the acoustic
// namespace into this one. A new rule needs both a using line and a line here.
RVM_SHARED(ga_ph_i);
RVM_SHARED(ga_ph_I);
RVM_SHARED(ga_ph_e);
RVM_SHARED(ga_ph_E);
RVM_SHARED(ga_ph_A);
RVM_SHARED(ga_ph_a);
RVM_SHARED(ga_ph_c);
RVM_SHARED(ga_ph_o);
RVM_SHARED(ga_ph_U);
RVM_SHARED(ga_ph_H);
RVM_SHARED(ga_ph_u);
RVM_SHARED(ga_ph_R);
RVM_SHARED(ga_ph_r);
RVM_SHARED(ga_ph_w);
RVM_SHARED(ga_ph_y);
RVM_SHARED(ga_ph_m);
RVM_SHARED(ga_ph_n);
RVM_SHARED(ga_ph_l);
RVM_SHARED(ga_ph_X);
// The rule for x is a template, so it has no using line; its instance for the common uses list is
// named in full and shared under the plain name.
RVM_SHARED_AS(eng_ph_x, acoustic::eng_ph_x<acoustic::eng_ph_x_uses>);
RVM_SHARED_DECL(eng_ph_x_british);
// Written out by hand because the symbol and the rule name differ: the object is
// eng_ph_x_british_rule, but the name it carries is "eng_ph_x". That is the name GA_vals calls, so
// the dispatcher needs no British case of its own.
constexpr ::rvm::SharedRule eng_ph_x_british_rule =
    ::rvm::shared_rule<acoustic::eng_ph_x<acoustic::eng_ph_x_british_uses>>("eng_ph_x");
RVM_SHARED(GA_vals);

}  // namespace enus61
