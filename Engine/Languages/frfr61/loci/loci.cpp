// The formant loci of a French consonant: its F1 to F5 targets at its left
// edge (f<n>_start, where the transition from the phone before arrives)
// and at its right edge (f<n>_end, where the transition to the phone after
// leaves). Each rule writes its defaults, then the first left-edge case
// that holds, then the first right-edge case, then its final steps; a
// nested case is a list of its own, walked the same way. The cases' values
// are the tables locus_* of loci.data, their rows named by the cases
// written here. -2 marks an edge with no target of its own (the track runs
// through it from the neighbours); a step that adds or subtracts leaves a
// target below 1 alone, so -1 and -2 survive it.
#include "Engine/Languages/frfr61/loci/loci.h"

#include <initializer_list>
#include <type_traits>
#include <utility>

#include "Engine/Languages/common/acoustic/place_tests.h"
#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frfr61::loci {
namespace {

using lang_common::acoustic::At;
using lang_common::acoustic::F1e;
using lang_common::acoustic::F1s;
using lang_common::acoustic::F2e;
using lang_common::acoustic::F2s;
using lang_common::acoustic::F3e;
using lang_common::acoustic::F3s;
using lang_common::acoustic::Segment;
using lang_common::acoustic::Target;

// These columns start at F2, so no row of this table can move the F1 of S or Z. Both edges of F2
// to F5 have a cell, which lets a left-edge row and a right-edge row be laid one after the other
// on the same defaults.
#define PALATAL_COLUMNS(C)                                                                                         \
  C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F4_end)            \
  C(cell, F5_start) C(cell, F5_end)
// A row named left_n_... or right_n_... belongs to a nested choice inside case n, and its sibling
// without a suffix is the fallback of that choice. The quoted names are the row names in
// loci.data, so a row is renamed in both places or in neither.
#define PALATAL_ROWS(R)                                                                                            \
  R(start, "start") R(left_1, "left_1") R(left_2_back_round, "left_2_back_round") R(left_2, "left_2")              \
  R(left_3, "left_3") R(left_4, "left_4") R(left_5, "left_5") R(left_6, "left_6") R(left_7, "left_7")              \
  R(left_8, "left_8") R(left_9, "left_9") R(left_10, "left_10") R(right_1_after_P16_P15, "right_1_after_P16_P15") \
  R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3") R(right_4, "right_4") R(right_5, "right_5")    \
  R(right_6, "right_6") R(right_7, "right_7") R(right_8, "right_8") R(right_9, "right_9")
RVM_TABLE(PalatalLocus, PALATAL_COLUMNS, PALATAL_ROWS);

// F4 and F5 have only their start cells here, so the right-edge cases of the high palatals can
// move F1, F2 and F3 but leave the upper formants' ends as they were.
#define HIGH_PALATAL_COLUMNS(C)                                                                                    \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)            \
  C(cell, F4_start) C(cell, F5_start)
// final_P4 is no edge case. It is a closing step laid over whatever the left and right cases
// wrote, so its cells work on finished F1 values.
#define HIGH_PALATAL_ROWS(R)                                                                                       \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3, "left_3") R(left_4, "left_4")                \
  R(left_5_back, "left_5_back") R(left_5, "left_5") R(left_6, "left_6") R(right_1, "right_1")                      \
  R(right_2, "right_2") R(right_3, "right_3") R(right_4, "right_4") R(right_5_back, "right_5_back")                \
  R(right_5, "right_5") R(final_P4, "final_P4")
RVM_TABLE(HighPalatalLocus, HIGH_PALATAL_COLUMNS, HIGH_PALATAL_ROWS);

// There are no F4 or F5 end cells, so the dental's upper formants are steered from the left edge
// alone; the ceilings further down also touch only these start edges.
#define DENTAL_COLUMNS(C) \
  C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F5_start)
// The numbers follow the order in which fren_dental_Fv tries the cases. Number 0 on either side is
// the alveolar neighbour, which is asked before the numbered rest.
#define DENTAL_ROWS(R)                                                                                              \
  R(start, "start") R(left_0, "left_0") R(left_1_front_unround, "left_1_front_unround")                             \
  R(left_1_back_round, "left_1_back_round") R(left_1_P3, "left_1_P3") R(left_1, "left_1") R(left_2, "left_2")       \
  R(left_3, "left_3") R(left_4, "left_4") R(left_5, "left_5") R(left_6, "left_6") R(left_7, "left_7")               \
  R(left_8, "left_8") R(left_9, "left_9") R(left_10, "left_10") R(left_11, "left_11") R(left_12, "left_12")         \
  R(right_0, "right_0") R(right_1_front_unround, "right_1_front_unround") R(right_1, "right_1")                     \
  R(right_2, "right_2") R(right_3, "right_3") R(right_4, "right_4") R(right_5, "right_5") R(right_6, "right_6")     \
  R(right_7, "right_7") R(right_8, "right_8") R(right_9, "right_9") R(right_10, "right_10")
RVM_TABLE(DentalLocus, DENTAL_COLUMNS, DENTAL_ROWS);
#define DENTAL_CEILING_COLUMNS(C) C(cell, F3_start) C(cell, F4_start) C(cell, F5_start)
// These rows are picked by the voice, not by the neighbouring phones. narrow and narrow_female can
// both apply to one consonant, the second over the first; the three others stand alone.
#define DENTAL_CEILING_ROWS(R)                                                                             \
  R(narrow_three_formants, "narrow_three_formants") R(narrow, "narrow") R(narrow_female, "narrow_female") \
  R(three_formants, "three_formants") R(four_formants, "four_formants")
RVM_TABLE(DentalCeiling, DENTAL_CEILING_COLUMNS, DENTAL_CEILING_ROWS);
// The cells name no fixed variable. The dental rule hands them either the three frication
// amplitudes or the three burst amplitudes, which is why the burst table can use the same columns.
#define DENTAL_NOISE_COLUMNS(C) C(cell, a3f) C(cell, a4f) C(cell, a5f)
#define DENTAL_NOISE_ROWS(R)                                                                            \
  R(three_formants, "three_formants") R(four_formants, "four_formants") R(P1, "P1") R(after_P2, "after_P2") \
  R(other, "other")
RVM_TABLE(DentalNoise, DENTAL_NOISE_COLUMNS, DENTAL_NOISE_ROWS);
// The first three rows exclude one another by formant count. voiced is a further step applied
// after them, so its cells work on the amplitudes that stand at that moment.
#define DENTAL_BURST_ROWS(R) \
  R(three_formants, "three_formants") R(four_formants, "four_formants") R(other, "other") R(voiced, "voiced")
RVM_TABLE(DentalBurst, DENTAL_NOISE_COLUMNS, DENTAL_BURST_ROWS);

#define LABIAL_COLUMNS(C)                                                                                          \
  C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F4_end)            \
  C(cell, F5_start)
// raise_F2 and raise_F3 at the end are adjustments that follow the case lists. They are two rows
// so that each formant can be raised without the other.
#define LABIAL_ROWS(R)                                                                                             \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3_front_high, "left_3_front_high")              \
  R(left_3_back_round, "left_3_back_round") R(left_3_P3, "left_3_P3") R(left_3, "left_3") R(left_4, "left_4")      \
  R(left_5, "left_5") R(left_6, "left_6") R(left_7, "left_7") R(left_8, "left_8") R(left_9, "left_9")              \
  R(left_10, "left_10") R(left_11, "left_11") R(left_12, "left_12") R(left_13, "left_13") R(left_14, "left_14")    \
  R(left_15, "left_15") R(left_16, "left_16") R(right_P3_front_high, "right_P3_front_high")                        \
  R(right_P3, "right_P3") R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3")                        \
  R(right_4_P23, "right_4_P23") R(right_4_nasalized, "right_4_nasalized")                                          \
  R(right_4_back_round, "right_4_back_round") R(right_4, "right_4") R(right_5_front_high, "right_5_front_high")    \
  R(right_5_P3, "right_5_P3") R(right_5_back_round, "right_5_back_round") R(right_5_round, "right_5_round")        \
  R(right_5_next_round, "right_5_next_round") R(right_5, "right_5") R(right_6, "right_6") R(right_7, "right_7")    \
  R(right_8, "right_8") R(right_9, "right_9") R(right_10, "right_10") R(right_11, "right_11")                      \
  R(right_12, "right_12") R(right_13, "right_13") R(raise_F2, "raise_F2") R(raise_F3, "raise_F3")
RVM_TABLE(LabialLocus, LABIAL_COLUMNS, LABIAL_ROWS);

// Neither F1 nor F5 has a cell, so whatever those edges hold on entry to the velar rule is still
// there when it returns, as far as these rows go.
#define VELAR_COLUMNS(C) \
  C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F4_end)
// The initial_5 rows take the place of the later left rows at a phrase's start, where the choice
// rests on the phones after the velar. The right_3 rows are the choices made through a following
// P2.
#define VELAR_ROWS(R)                                                                                              \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3, "left_3") R(left_4, "left_4")                \
  R(initial_5a, "initial_5a") R(initial_5b, "initial_5b") R(initial_5c, "initial_5c") R(initial_5d, "initial_5d")  \
  R(initial_5e, "initial_5e") R(initial_5f, "initial_5f") R(initial_5g, "initial_5g") R(initial_5h, "initial_5h")  \
  R(left_6, "left_6") R(left_7, "left_7") R(left_8, "left_8") R(left_9, "left_9")                                  \
  R(left_10_back_vowel, "left_10_back_vowel") R(left_10, "left_10") R(left_11, "left_11") R(left_12, "left_12")    \
  R(left_13, "left_13") R(left_14, "left_14") R(left_15, "left_15") R(right_1, "right_1") R(right_2, "right_2")    \
  R(right_3a, "right_3a") R(right_3b, "right_3b") R(right_3c, "right_3c") R(right_3d, "right_3d")                  \
  R(right_3e, "right_3e") R(right_3f, "right_3f") R(right_3g, "right_3g") R(right_3h, "right_3h")                  \
  R(right_3i, "right_3i") R(right_3j, "right_3j") R(right_3k, "right_3k") R(right_3l, "right_3l")                  \
  R(right_3m, "right_3m") R(right_4, "right_4") R(right_5, "right_5") R(right_6, "right_6") R(right_7, "right_7")  \
  R(right_8, "right_8") R(right_9, "right_9") R(right_10, "right_10") R(right_11, "right_11")                      \
  R(right_12, "right_12") R(right_13, "right_13") R(right_14, "right_14") R(right_15, "right_15")                  \
  R(right_16, "right_16") R(right_17, "right_17") R(right_18, "right_18") R(right_19, "right_19")
RVM_TABLE(VelarLocus, VELAR_COLUMNS, VELAR_ROWS);

#define LATERAL_COLUMNS(C)                                                                                         \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)            \
  C(cell, F4_start) C(cell, F4_end)
// lower_F1 is applied after the two edges have been averaged, so its cells meet the mean F1 and
// not the F1 of either edge case.
#define LATERAL_ROWS(R)                                                                                            \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3, "left_3") R(left_4, "left_4")                \
  R(left_5, "left_5") R(left_6, "left_6") R(left_7, "left_7") R(left_8, "left_8") R(left_9, "left_9")              \
  R(left_10, "left_10") R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3") R(right_4, "right_4")    \
  R(right_5, "right_5") R(right_6, "right_6") R(right_7, "right_7") R(right_8, "right_8") R(right_9, "right_9")    \
  R(right_10, "right_10") R(right_11, "right_11") R(lower_F1, "lower_F1")
RVM_TABLE(LateralLocus, LATERAL_COLUMNS, LATERAL_ROWS);

// The numbers skip right_9 because the ninth case, a P21 after the lateral, has no row: it only
// ends the list. Canadian numbers count the Canadian cases and do not line up with the French rows
// of the same name.
#define CA_LATERAL_ROWS(R)                                                                                         \
  R(left_3, "left_3") R(left_4, "left_4") R(left_5, "left_5") R(left_6, "left_6") R(left_7, "left_7")              \
  R(left_8, "left_8") R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3") R(right_4, "right_4")      \
  R(right_5, "right_5") R(right_6, "right_6") R(right_7, "right_7") R(right_8, "right_8") R(right_10, "right_10")  \
  R(raise, "raise") R(final_closed, "final_closed") R(final_open, "final_open")
// The same name can mean another phone here than in the French table: Canadian right_17 answers
// the P18 that French right_13 answers, while French right_17 is the labiodental row. Always
// follow the condition in fren_velar_Fv, not the number.
#define CA_VELAR_ROWS(R)                                                                                           \
  R(left_5, "left_5") R(left_6, "left_6") R(left_7, "left_7") R(left_8, "left_8") R(initial_1, "initial_1")        \
  R(initial_2, "initial_2") R(initial_3, "initial_3") R(initial_4, "initial_4") R(initial_5, "initial_5")          \
  R(initial_6, "initial_6") R(left_10, "left_10") R(left_11, "left_11") R(right_4, "right_4") R(right_5, "right_5") \
  R(right_6, "right_6") R(right_7, "right_7") R(right_17, "right_17") R(r_1, "r_1") R(r_2, "r_2") R(r_3, "r_3")   \
  R(r_4, "r_4") R(r_5, "r_5") R(r_6, "r_6") R(r_7, "r_7") R(r_8, "r_8") R(r_9, "r_9") R(r_10, "r_10")              \
  R(r_11, "r_11")
// This differs from the French dental columns in its last cell: F4_end stands where those have
// F5_start. A Canadian dental row therefore cannot set F5_start, which keeps the value of the
// common start row until the ceilings are applied.
#define CA_DENTAL_COLUMNS(C) \
  C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F4_end)
// right_6 is missing because the P6 case has no row and leaves the right edge at its defaults.
// right_16 is the back rounded case, the counterpart of French right_10.
#define CA_DENTAL_ROWS(R)                                                                                          \
  R(start_s, "start_s") R(left_1, "left_1") R(left_2, "left_2") R(right_1, "right_1") R(right_3, "right_3")        \
  R(right_4, "right_4") R(right_5, "right_5") R(right_7, "right_7") R(right_16, "right_16")
// labiodental and other are closing steps, one of which is applied to every labial under the
// Canadian dialect. right_10 is the counterpart of French right_8, the E~ after the labial.
#define CA_LABIAL_ROWS(R)                                                                                          \
  R(right_1, "right_1") R(right_3b_e, "right_3b_e") R(right_3b_f, "right_3b_f") R(right_10, "right_10")            \
  R(labiodental, "labiodental") R(other, "other")
// The single row replaces French left_5_back, the back rounded phone before the consonant; for the
// remaining left cases the Canadian form uses the French rows.
#define CA_HIGH_PALATAL_ROWS(R) R(left_5, "left_5")
#define CA_DENTAL_NOISE_ROWS(R) R(affricate, "affricate")

// The consonant in hand, its formant edges, the phone values and the
// literals the cases name, and what the voice-dependent steps read.
#define LOCI_USES(X)                                              \
  X(Stream, phone, "phone")                                       \
  X(Ptr, left, "seg_ptr")                                         \
  X(Ptr, right, "seg_end_ptr")                                    \
  X(Short, F1_start, "f1_start")                                  \
  X(Short, F1_end, "f1_end")                                      \
  X(Short, F2_start, "f2_start")                                  \
  X(Short, F2_end, "f2_end")                                      \
  X(Short, F3_start, "f3_start")                                  \
  X(Short, F3_end, "f3_end")                                      \
  X(Short, F4_start, "f4_start")                                  \
  X(Short, F4_end, "f4_end")                                      \
  X(Short, F5_start, "f5_start")                                  \
  X(Short, F5_end, "f5_end")                                      \
  X(Short, a3f_target, "a3f_target")                              \
  X(Short, a4f_target, "a4f_target")                              \
  X(Short, a5f_target, "a5f_target")                              \
  X(Short, a3f_burst, "a3f_burst")                                \
  X(Short, a4f_burst, "a4f_burst")                                \
  X(Short, a5f_burst, "a5f_burst")                                \
  X(Short, num_formants, "num_formants")                          \
  X(Short, female_tract, "female_tract")                          \
  X(Short, female_tract_value, "female_tract_value")              \
  X(Short, dialect_id, "dialect_id")                              \
  X(Short, dialect_standard, "dialect_standard")                  \
  X(TokenField, sr, "cur_klatt.sr")                               \
  X(Value, con, "phone.class=con")                                \
  X(Value, vow, "phone.class=vow")                                \
  X(Value, voiced, "phone.voicing=voic")                          \
  X(Value, stop, "phone.manner_of_artic=stop")                    \
  X(Value, fric, "phone.manner_of_artic=fric")                    \
  X(Value, bilabial, "phone.place_of_artic=bilab")                \
  X(Value, labiodental, "phone.place_of_artic=labiodent")         \
  X(Value, alveolar, "phone.place_of_artic=alv")                  \
  X(Value, pal, "phone.place_of_artic=pal")                   \
  X(Value, high, "phone.height=high")                             \
  X(Value, low, "phone.height=low")                               \
  X(Value, front, "phone.backness=front")                         \
  X(Value, back, "phone.backness=back")                           \
  X(Value, round, "phone.rounded=round")                          \
  X(Value, nasalized, "phone.nasality=nasalized")                 \
  X(Value, a, "phone.name=a")                                     \
  X(Value, e, "phone.name=e")                                     \
  X(Value, E, "phone.name=E")                                     \
  X(Value, E_nasal, "phone.name=E~")                              \
  X(Value, i, "phone.name=i")                                     \
  X(Value, u, "phone.name=u")                                     \
  X(Value, j, "phone.name=j")                                     \
  X(Value, w, "phone.name=w")                                     \
  X(Value, nj, "phone.name=nj")                                   \
  X(Value, l, "phone.name=l")                                     \
  X(Value, n, "phone.name=n")                                     \
  X(Value, N, "phone.name=N")                                     \
  X(Value, r, "phone.name=r")                                     \
  X(Value, pause, "phone.name=#")                                 \
  X(Text, P1, "acoustic.P1")                                      \
  X(Text, P2, "acoustic.P2")                                      \
  X(Text, P3, "acoustic.P3")                                      \
  X(Text, P4, "acoustic.P4")                                      \
  X(Text, P5, "acoustic.P5")                                      \
  X(Text, P6, "acoustic.P6")                                      \
  X(Text, P7, "acoustic.P7")                                      \
  X(Text, P8, "acoustic.P8")                                      \
  X(Text, P9, "acoustic.P9")                                      \
  X(Text, P10, "acoustic.P10")                                    \
  X(Text, P11, "acoustic.P11")                                    \
  X(Text, P12, "acoustic.P12")                                    \
  X(Text, P13, "acoustic.P13")                                    \
  X(Text, P14, "acoustic.P14")                                    \
  X(Text, P15, "acoustic.P15")                                    \
  X(Text, P16, "acoustic.P16")                                    \
  X(Text, P17, "acoustic.P17")                                    \
  X(Text, P18, "acoustic.P18")                                    \
  X(Text, P19, "acoustic.P19")                                    \
  X(Text, P20, "acoustic.P20")                                    \
  X(Text, P21, "acoustic.P21")                                    \
  X(Text, P22, "acoustic.P22")                                    \
  X(Text, P23, "acoustic.P23")                                    \
  X(Text, P24, "acoustic.P24")                                    \
  X(Text, W1, "acoustic.W1")                                      \
  X(Streams, phrase_edge, "loci.phrase_edge")                     \
  X(Streams, syllable_edge, "loci.syllable_edge")                 \
  X(Table<PalatalLocus>, palatal, "locus_palatal")                \
  X(Table<HighPalatalLocus>, high_palatal, "locus_high_palatal")  \
  X(Table<DentalLocus>, dental, "locus_dental")                   \
  X(Table<DentalCeiling>, dental_ceiling, "locus_dental_ceiling") \
  X(Table<DentalNoise>, dental_noise, "locus_dental_noise")       \
  X(Table<DentalBurst>, dental_burst, "locus_dental_burst")       \
  X(Table<LabialLocus>, labial, "locus_labial")                   \
  X(Table<VelarLocus>, velar, "locus_velar")                      \
  X(Table<LateralLocus>, lateral, "locus_lateral")
// The Canadian list opens with the whole of this one, so a rule template can name any of these
// members under either type. A name that both forms read belongs here; one placed only in the
// Canadian list breaks the French instantiation unless its use is guarded.
RVM_USES(LociUses, LOCI_USES);

// The Canadian program's own cases, each table named after the French one
// it adds to (ca_locus_...), its rows by the Canadian case they give.
RVM_TABLE(CaLateral, LATERAL_COLUMNS, CA_LATERAL_ROWS);
RVM_TABLE(CaVelar, VELAR_COLUMNS, CA_VELAR_ROWS);
// It has columns of its own, so its rows are not interchangeable with those of DentalLocus, though
// both end up on the same formant edges.
RVM_TABLE(CaDental, CA_DENTAL_COLUMNS, CA_DENTAL_ROWS);
RVM_TABLE(CaLabial, LABIAL_COLUMNS, CA_LABIAL_ROWS);
RVM_TABLE(CaHighPalatal, HIGH_PALATAL_COLUMNS, CA_HIGH_PALATAL_ROWS);
RVM_TABLE(CaDentalNoise, DENTAL_NOISE_COLUMNS, CA_DENTAL_NOISE_ROWS);

// What the Canadian forms read beside the French cases: the dialect's
// constant, the phones and units only their cases name, the stress and
// the affricate halves' marks, and their value tables.
#define CANADA_LOCI_USES(X)                                           \
  LOCI_USES(X)                                                        \
  X(Short, canada, "dialect_canada")                                  \
  X(Field, stress, "phone.stress")                                    \
  X(Value, mid, "phone.height=mid")                                   \
  X(Value, vel, "phone.place_of_artic=vel")                         \
  X(Value, affricate_t, "phone.diaph_ghost=+T")                       \
  X(Value, affricate_d, "phone.diaph_ghost=+D")                       \
  X(Value, y, "phone.name=y")                                         \
  X(Value, o, "phone.name=o")                                         \
  X(Value, o_nasal, "phone.name=o~")                                  \
  X(Value, c, "phone.name=c")                                         \
  X(Value, a_nasal, "phone.name=a~")                                  \
  X(Value, A, "phone.name=A")                                         \
  X(Text, c_lit_o, "acoustic.c_lit_o")                                \
  X(Text, c_lit_y, "acoustic.c_lit_y")                                \
  X(Text, c_lit_z, "acoustic.c_lit_z")                                \
  X(Text, c_lit_ba, "acoustic.c_lit_ba")                              \
  X(Text, c_seq_b, "acoustic.c_seq_b")                                \
  X(Streams, word_edge, "loci.word_edge")                             \
  X(Table<CaLateral>, ca_lateral, "ca_locus_lateral")                 \
  X(Table<CaVelar>, ca_velar, "ca_locus_velar")                       \
  X(Table<CaDental>, ca_dental, "ca_locus_dental")                    \
  X(Table<CaLabial>, ca_labial, "ca_locus_labial")                    \
  X(Table<CaHighPalatal>, ca_high_palatal, "ca_locus_high_palatal")  \
  X(Table<CaDentalNoise>, ca_dental_noise, "ca_locus_dental_noise")
// Only this type has the ca_ tables and the canada constant. Each use of them in a shared template
// therefore has to sit inside an if constexpr on kCanada, or the French form no longer compiles.
RVM_USES(CanadaLociUses, CANADA_LOCI_USES);

// This is settled when the template is compiled and says which program the rule is built for. It
// does not say which dialect is in force: the Canadian form still asks canada() at run time, and
// with another dialect set it walks the French cases only.
template <class U>
constexpr bool kCanada = std::is_same_v<U, CanadaLociUses>;

template <class U>
using S = Segment<U>;

// The first of the rows whose case holds applies its table row (a row
// without one only ends the list); true when one held. A rule walks some
// forty cases of its neighbours on every consonant, so each case is tested
// straight at its place (place_tests.h) rather than built as a condition:
// building and dropping the conditions cost more than the tests.
template <class U, class Shape>
bool pick_held(const S<U>& s, const rvm::use::Table<Shape>&,
               std::initializer_list<std::pair<bool, const typename Shape::Values*>> rows) {
  // The conditions are plain bools computed while the list is being built, so every one is
  // evaluated even when the first holds, and none can depend on what an earlier row wrote. The
  // table argument is not read; it only lets the compiler deduce Shape, which the braced rows
  // cannot give.
  for (const auto& [held, row] : rows)
    if (held) {
      if (row != nullptr) s.apply(*row);
      // A row without values also counts as held. That is how a case says "keep the defaults": the
      // caller sees true and tries none of its later lists.
      return true;
    }
  // Nothing was written, so the edges still hold the defaults. Callers use this false to move on
  // to the next list, which is how French and Canadian lists are chained.
  return false;
}

// The feature groups the cases name, at a place.
template <class U>
struct Terms {
  // This is a reference, so a Terms must not outlive the uses it was made from; each rule makes
  // one on its own stack for a single call.
  const U& u;
  // Both features are needed, since front vowels can be rounded as well. Rules that care about
  // those ask for round again after this test has taken the back ones.
  bool back_round(const At& a) const { return a.is(u.back) && a.is(u.round); }
  // Rounding is not asked, so a rounded front high vowel counts too. Where the two must part, the
  // callers add their own test of round.
  bool front_high(const At& a) const { return a.is(u.front) && a.is(u.high); }
  bool labial(const At& a) const { return a.is_any(u.bilabial, u.labiodental); }
  // A front high phone, or j, or e: the three that raise a labial's loci.
  bool front_high_or_P4_P13(const At& a) const { return front_high(a) || a.named_any(u.P4, u.P13); }
  // Front, not low, not rounded.
  bool front_spread(const At& a) const { return a.is(u.front) && !a.is(u.low) && !a.is(u.round); }
  // An alveolar other than the lateral and the nasal glide.
  bool alveolar_obstruent(const At& a) const { return a.is(u.alveolar) && !a.is(u.l) && !a.is(u.N); }
};

// The Canadian form's own cases, tried where the dialect in force is
// Canada's (the French form has none).
template <class U>
bool canada(rvm::Rule& r, const U& u) {
  // The comparison has to be inside if constexpr because LociUses has no member named canada; an
  // ordinary if would not compile for the French form.
  if constexpr (kCanada<U>) return u.dialect_id.get(r) == u.canada.get(r);
  return false;
}

// The placement holds a formant's two edges at their mean when both are
// targets (rounded down), and leaves a pair with an edge below 1 alone.
template <class U>
void average(const S<U>& s, Target start, Target end) { s.merge(start, end, false); }

}  // namespace

// The palatal fricatives S and Z. At a phrase's start nothing before the
// fricative is heard, so its left edge keeps the defaults.
bool fren_pal_Fv(rvm::Rule& r, const LociUses& u) {
  const S<LociUses> s(r, u, S<LociUses>::Unfenced{});
  const Terms<LociUses> t{u};
  const auto& v = u.palatal;
  // Neighbours on both sides are fetched at once because the lists look across the consonant: a
  // left-edge case may ask about the phone after, and a right-edge case about the phone before.
  const auto P = s.prev(), P2 = s.before_prev(), N = s.next();
  const At prev{r, P}, prev2{r, P2}, next{r, N};
  // The defaults go in first, as a case may set an edge outright or change the value already
  // there, and an edge that no case reaches must still hold something of this consonant.
  s.apply(v[PalatalLocus::start]);
  // The order of the two tests matters because pick_held writes as it tests. At a phrase's start
  // the left_1 list is not even walked; elsewhere, when left_1 holds, its row is applied and the
  // block below is skipped.
  if (!s.edge_before(u.phrase_edge) && !pick_held(s, v, {{prev.named_any(u.P15, u.P5), &v[PalatalLocus::left_1]}})) {
    // The last row here is unconditional, so after P10 or P4 the longer list is never a fallback.
    // With a back rounded phone next the row is left_2_back_round, with anything else left_2.
    if (prev.named_any(u.P10, u.P4))
      pick_held(s, v, {{t.back_round(next), &v[PalatalLocus::left_2_back_round]}, {true, &v[PalatalLocus::left_2]}});
    else
      pick_held(s, v, {{prev.named(u.P6), &v[PalatalLocus::left_3]},
                       {prev.named_any(u.P13, u.P17), &v[PalatalLocus::left_4]},
                       {prev.named(u.P12), &v[PalatalLocus::left_5]},
                       {prev2.named(u.P14), &v[PalatalLocus::left_6]},
                       {prev2.named_any(u.P19, u.P18), &v[PalatalLocus::left_7]},
                       {prev.named(u.P2), &v[PalatalLocus::left_8]},
                       {t.back_round(prev), &v[PalatalLocus::left_9]},
                       {next.is_any(u.i, u.e), &v[PalatalLocus::left_10]}});
  }
  // The first case is the second with an added condition on the phone before, so it must stay
  // ahead of it. In the same way u and w are taken by right_3 before the general back rounded case
  // at the end. This list also runs at a phrase's start; when none holds, the right edge keeps its
  // defaults.
  pick_held(s, v, {{next.named_any(u.P10, u.P4) && prev.named_any(u.P16, u.P15), &v[PalatalLocus::right_1_after_P16_P15]},
                   {next.named_any(u.P10, u.P4), &v[PalatalLocus::right_1]},
                   {next.named_any(u.P13, u.P17), &v[PalatalLocus::right_2]},
                   {next.is_any(u.u, u.w), &v[PalatalLocus::right_3]},
                   {next.named_any(u.P12, u.P6), &v[PalatalLocus::right_4]},
                   {next.named(u.P14), &v[PalatalLocus::right_5]},
                   {next.named(u.P19), &v[PalatalLocus::right_6]},
                   {next.named(u.P18), &v[PalatalLocus::right_7]},
                   {next.named(u.P2), &v[PalatalLocus::right_8]},
                   {t.back_round(next), &v[PalatalLocus::right_9]}});
  // The result does not tell whether any case held: the rule succeeds even when only the defaults
  // were written.
  return true;
}
// The high palatals: the glide j, the nuclear glide and the palatal nasal.
// Before a pause the right edge repeats the left one. In Canada a back
// rounded vowel before leaves a higher F2, and a nasalized vowel or E
// after leaves the right edge at its defaults.
template <class U>
bool fren_high_pal_Fv(rvm::Rule& r, const U& u) {
  const S<U> s(r, u, typename S<U>::Unfenced{});
  const Terms<U> t{u};
  const auto& v = u.high_palatal;
  const auto P = s.prev(), N = s.next(), C = s.self();
  // The dialect is read once and the answer used for both edges. In the French form it is a
  // constant false.
  const bool ca = canada(r, u);
  s.apply(v[HighPalatalLocus::start]);
  const At prev{r, P}, next{r, N};
  // The same four phones open the left list and the right list, so left_1 and right_1 answer the
  // same neighbours and a change to this set moves both edges.
  const auto palatal_i = [&](const At& a) { return a.named_any(u.P10, u.P4, u.P12, u.P8); };
  // The left edge is decided in up to three lists: these French cases, then the Canadian one, then
  // the rest of the French. The flag carries the outcome along so that one row at most is applied.
  // A front phone before, rounded or not, is settled here by left_2.
  bool left = pick_held(s, v, {{palatal_i(prev), &v[HighPalatalLocus::left_1]},
                               {prev.is(u.front), &v[HighPalatalLocus::left_2]},
                               {prev.named_any(u.P15, u.P5), &v[HighPalatalLocus::left_3]},
                               {t.labial(prev), &v[HighPalatalLocus::left_4]}});
  // The Canadian row comes between the French lists because it must replace left_5_back and not
  // add to it: once it holds, the French list below is not walked.
  if constexpr (kCanada<U>)
    if (!left && ca)
      left = pick_held(s, u.ca_high_palatal,
                       {{prev.is(u.round) && prev.is(u.back), &u.ca_high_palatal[CaHighPalatal::left_5]}});
  if (!left)
    pick_held(s, v, {{prev.is(u.round) && prev.is(u.back), &v[HighPalatalLocus::left_5_back]},
                     {prev.is(u.round) && prev.is(u.front), nullptr},
                     {prev.is(u.round), &v[HighPalatalLocus::left_5]},
                     {prev.named(u.P2), &v[HighPalatalLocus::left_6]}});
  // Setting the flag without applying a row is what keeps the defaults. It shuts out both the list
  // and the pause step below, even where the next phone would have matched one of them.
  bool right = ca && next.is_any(u.nasalized, u.E);
  // The front rounded case has no row and stands before the plain rounded one. Without it a front
  // rounded phone after would fall through to right_5; with it the right edge keeps its defaults.
  if (!right)
    right = pick_held(s, v, {{palatal_i(next), &v[HighPalatalLocus::right_1]},
                             {next.named_any(u.P17, u.P13), &v[HighPalatalLocus::right_2]},
                             {next.named_any(u.P15, u.P5), &v[HighPalatalLocus::right_3]},
                             {t.labial(next), &v[HighPalatalLocus::right_4]},
                             {next.is(u.round) && next.is(u.back), &v[HighPalatalLocus::right_5_back]},
                             {next.is(u.round) && next.is(u.front), nullptr},
                             {next.is(u.round), &v[HighPalatalLocus::right_5]}});
  if (!right && next.is(u.pause)) {
    // Only a real target is copied. A left F2 of 2100 gives a right F2 of 2100, while a left F2 of
    // -2 leaves the right default in place. The copy has to come after the left lists, since it
    // takes their result.
    if (s.get(F2s) >= 1) s.set(F2e, s.get(F2s));
    // F3 is judged apart from F2, so one may be copied while the other keeps its default.
    if (s.get(F3s) >= 1) s.set(F3e, s.get(F3s));
  }
  // j is higher and closer than the palatal nasal: both F1 edges drop.
  if (At{r, C}.named(u.P4)) s.apply(v[HighPalatalLocus::final_P4]);
  return true;
}

// The dentals t, d, s, z and n. After another alveolar obstruent the left
// edge is left to the track (so also at a phrase's start); the voice's
// upper formants and the noise and burst amplitudes follow the loci. The
// Canadian form has its own cases before and among the French ones: the
// back A and the o~ before n, r and the glides after, the halves of the
// affricates, and no F3 of its own before another alveolar.
template <class U>
bool fren_dental_Fv(rvm::Rule& r, const U& u) {
  const S<U> s(r, u, typename S<U>::Unfenced{});
  const Terms<U> t{u};
  const auto& v = u.dental;
  const auto P = s.prev(), P2 = s.before_prev(), N = s.next(), C = s.self();
  const bool ca = canada(r, u);
  s.apply(v[DentalLocus::start]);
  const At prev{r, P}, prev2{r, P2}, next{r, N}, self{r, C};
  bool left = false;
  if constexpr (kCanada<U>) {
    const auto& cv = u.ca_dental;
    // This is laid over the common start row before any case is tried, so the cases below meet the
    // Canadian defaults of this phone.
    if (ca && self.named(u.P7)) s.apply(cv[CaDental::start_s]);
    // These cases are asked before the phrase-edge test, so they hold at a phrase's start as well.
    // A P6 before has no row: the left edge keeps its defaults and French left_2, which also names
    // P6, is not reached.
    if (ca)
      left = pick_held(s, cv, {{prev.named(u.P21), &cv[CaDental::left_1]},
                               {prev.named(u.P19) && self.named(u.P7), &cv[CaDental::left_2]},
                               {prev.named(u.P6), nullptr}});
  }
  // The three parts are tested in this order on purpose. A Canadian case ends the matter; then
  // left_0 is applied after an alveolar obstruent, phrase start or not; only then does the phrase
  // edge shut out the remaining cases.
  if (!left && !pick_held(s, v, {{t.alveolar_obstruent(prev), &v[DentalLocus::left_0]}}) &&
      !s.edge_before(u.phrase_edge)) {
    // After P10 or P4 the left edge depends on the phone on the far side of the dental. The order
    // settles overlaps: a P3 after gets left_1_P3 only if it is neither front spread nor back
    // rounded, and the unconditional last row means the list in the else branch is not a fallback.
    if (prev.named_any(u.P10, u.P4))
      pick_held(s, v, {{t.front_spread(next), &v[DentalLocus::left_1_front_unround]},
                       {t.back_round(next), &v[DentalLocus::left_1_back_round]},
                       {next.named(u.P3), &v[DentalLocus::left_1_P3]},
                       {true, &v[DentalLocus::left_1]}});
    else
      pick_held(s, v, {{prev.named_any(u.P6, u.P12), &v[DentalLocus::left_2]},
                       {prev.is(u.pal), &v[DentalLocus::left_3]},
                       {prev.named_any(u.P13, u.P17), &v[DentalLocus::left_4]},
                       {prev.named(u.P22), &v[DentalLocus::left_5]},
                       {prev.named_any(u.P20, u.P24, u.P11), &v[DentalLocus::left_6]},
                       {prev2.named(u.P14), &v[DentalLocus::left_7]},
                       {prev2.named(u.P21), &v[DentalLocus::left_8]},
                       {prev2.named(u.P19), &v[DentalLocus::left_9]},
                       {prev2.named(u.P18), &v[DentalLocus::left_10]},
                       {t.back_round(prev), &v[DentalLocus::left_11]},
                       {prev.is(u.r), &v[DentalLocus::left_12]}});
  }
  // The answer both writes the row and picks the branch: with an alveolar obstruent after, none of
  // the vowel cases below is looked at.
  const bool right_0 = pick_held(s, v, {{t.alveolar_obstruent(next), &v[DentalLocus::right_0]}});
  // Here the Canadian row is applied on top of the French one, which has already been written. In
  // the vowel cases below it is the other way about: a Canadian row stands in place of the French.
  if (right_0) {
    // An alveolar after: no F2 target of its own, a fixed F3 (in Canada
    // none of its own either).
    if constexpr (kCanada<U>)
      if (ca) s.apply(u.ca_dental[CaDental::right_1]);
  } else if (next.named_any(u.P10, u.P4)) {
    // This mirrors the left edge after the same phones, with the phone before the dental as the
    // far side. It has no Canadian cases, so both dialects use these rows.
    pick_held(s, v, {{t.front_spread(prev), &v[DentalLocus::right_1_front_unround]}, {true, &v[DentalLocus::right_1]}});
  } else {
    // The flag runs through four lists in turn: Canadian, French, Canadian again, French again.
    // The first row held in any of them closes the rest.
    bool right = false;
    if constexpr (kCanada<U>) {
      const auto& cv = u.ca_dental;
      // The second phone to the right is read only here; the French dental cases never look that
      // far.
      const auto N2 = s.after_next();
      const At next2{r, N2};
      // The general P2 case has to stay last. With P2 next and P5 behind it the row is right_3;
      // with P2 next and any other phone behind it the list runs on to right_7. The y and u rows
      // need stress 1 and a P2 following. A P6 next has no row and keeps French right_2 from being
      // used.
      if (ca)
        right = pick_held(
            s, cv,
            {{next.named(u.P5) || (next.named(u.P2) && next2.named(u.P5)), &cv[CaDental::right_3]},
             {next.is(u.y) && next.equals(u.stress, 1) && next2.named(u.P2), &cv[CaDental::right_4]},
             {next.is(u.u) && next.equals(u.stress, 1) && next2.named(u.P2), &cv[CaDental::right_5]},
             {next.named(u.P6), nullptr},
             {next.named(u.P2), &cv[CaDental::right_7]}});
    }
    // In Canada this list is reached only when none of the cases above held. The named phones come
    // before the back rounded test further down, so a back rounded vowel with a row of its own
    // gets that row.
    if (!right)
      right = pick_held(s, v, {{next.named_any(u.P12, u.P6), &v[DentalLocus::right_2]},
                               {next.is(u.pal), &v[DentalLocus::right_3]},
                               {next.named_any(u.P13, u.P17), &v[DentalLocus::right_4]},
                               {next.named_any(u.P20, u.P24, u.P11), &v[DentalLocus::right_5]},
                               {next.named(u.P14), &v[DentalLocus::right_6]},
                               {next.named(u.P19), &v[DentalLocus::right_7]},
                               {next.named(u.P21), &v[DentalLocus::right_8]},
                               {next.named(u.P18), &v[DentalLocus::right_9]}});
    // This has to come after the French named phones and before the French back rounded row, which
    // it replaces under the Canadian dialect.
    if constexpr (kCanada<U>)
      if (!right && ca) right = pick_held(s, u.ca_dental, {{t.back_round(next), &u.ca_dental[CaDental::right_16]}});
    if (!right) pick_held(s, v, {{t.back_round(next), &v[DentalLocus::right_10]}});
  }
  // n holds the higher of its F3 edges over the whole consonant.
  if (self.named(u.P7)) s.set(s.get(F3s) <= s.get(F3e) ? F3s : F3e, lang_common::acoustic::kUnset);
  // By now n has lost one F3 edge: with 2600 at the start and 2700 at the end the start is unset
  // and 2700 remains, and on a tie the start is the one unset. Leaving here spares n the voice
  // ceilings, so the F4 and F5 its cases gave it stand for every voice, and it gets no noise or
  // burst.
  if (self.is(u.n)) return true;
  // A voice with three formants, or one at 8000 Hz, has no room for the
  // dental's high upper formants. France gives the female tract the fifth
  // formant's ceiling; Canada's formant set gives it the other tracts.
  const int16_t formants = u.num_formants.get(r);
  const auto& ceiling = u.dental_ceiling;
  // The rate is compared for equality and is asked first. At 8000 a voice with four formants gets
  // the narrow row and never the four_formants row, which is for other rates.
  if (u.sr.get(r) == 8000) {
    if (formants == 3) {
      // A voice with three formants takes this row alone; the female adjustment below is not tried
      // for it.
      s.apply(ceiling[DentalCeiling::narrow_three_formants]);
    } else {
      s.apply(ceiling[DentalCeiling::narrow]);
      // The inequality turns the tract test round for Canada. In France a female tract gives true
      // != false and the row applies, another tract false != false and it does not. In Canada a
      // female tract gives true != true and is passed over, another tract false != true and the
      // row applies.
      if ((u.female_tract.get(r) == u.female_tract_value.get(r)) != ca) s.apply(ceiling[DentalCeiling::narrow_female]);
    }
  } else if (formants == 3) {
    s.apply(ceiling[DentalCeiling::three_formants]);
  } else if (formants == 4) {
    // A voice with any other number of formants, at a rate other than 8000, gets no ceiling and
    // keeps the upper edges its cases wrote.
    s.apply(ceiling[DentalCeiling::four_formants]);
  }
  // The noise and the burst sit on the highest parallel formant in use.
  const auto amplitudes = [&](const auto& row, const rvm::use::Short& a3, const rvm::use::Short& a4,
                              const rvm::use::Short& a5) {
    // Each cell is combined with the amplitude's present value and written back, so calls of this
    // helper build on one another. That is why the voiced burst step has to follow the general
    // one. The a3, a4 and a5 arguments must be passed in the order of the cells.
    for (const auto& [amplitude, cell] : {std::pair{&a3, &row.a3f}, {&a4, &row.a4f}, {&a5, &row.a5f}})
      amplitude->set(r, lang_common::acoustic::changed(amplitude->get(r), *cell));
  };
  // A half of a Canadian affricate takes the affricate's frication.
  const auto affricate_half = [&] {
    if constexpr (kCanada<U>) {
      // The marks are asked only under the Canadian dialect; with another one in force a marked
      // phone is handled like any other dental.
      if (ca && self.is_any(u.affricate_t, u.affricate_d)) {
        // The row goes to the frication targets even when the caller is the stop branch. A stop
        // half therefore has its general burst row left out, and its burst amplitudes stay as they
        // were before this rule unless the voiced step changes them.
        amplitudes(u.ca_dental_noise[CaDentalNoise::affricate], u.a3f_target, u.a4f_target, u.a5f_target);
        return true;
      }
    }
    // False tells the caller that nothing was written and that it must apply its own row.
    return false;
  };
  if (self.is(u.fric)) {
    const auto& noise = u.dental_noise;
    // The number of formants outranks the phone. In a voice with three or four formants P1, the
    // affricate halves and the phones after P2 all get the same noise; they part only when the
    // voice has some other number.
    if (formants == 3)
      amplitudes(noise[DentalNoise::three_formants], u.a3f_target, u.a4f_target, u.a5f_target);
    else if (formants == 4)
      amplitudes(noise[DentalNoise::four_formants], u.a3f_target, u.a4f_target, u.a5f_target);
    else if (self.named(u.P1))
      amplitudes(noise[DentalNoise::P1], u.a3f_target, u.a4f_target, u.a5f_target);
    else if (!affricate_half())
      amplitudes(noise[prev.named(u.P2) ? DentalNoise::after_P2 : DentalNoise::other], u.a3f_target, u.a4f_target,
                 u.a5f_target);
    // The burst steps are for stops alone, so a fricative leaves with its burst amplitudes
    // untouched.
    return true;
  }
  if (self.is(u.stop)) {
    const auto& burst = u.dental_burst;
    // Unlike the fricative branch, this one asks for an affricate half before it looks at the
    // number of formants, so such a half takes the affricate's frication in every voice.
    if (!affricate_half())
      amplitudes(burst[formants == 3 ? DentalBurst::three_formants : formants == 4 ? DentalBurst::four_formants : DentalBurst::other],
                 u.a3f_burst, u.a4f_burst, u.a5f_burst);
    // This is a second step and no alternative: a voiced stop in a voice with four formants gets
    // the four_formants row and then this one over it. It also applies to a voiced affricate half,
    // for which the general row was left out.
    if (self.is(u.voiced)) amplitudes(burst[DentalBurst::voiced], u.a3f_burst, u.a4f_burst, u.a5f_burst);
  }
  return true;
}

// The labials p, b, f, v, m and the labial glide w: low loci that rise
// next to front vowels and fall next to back rounded ones. In Canada the
// glide and back a after (moi) take the lowest F2 of all, the nasal E a
// higher one, and the labiodentals' F2 ends rise where the others' fall.
template <class U>
bool fren_labial_Fv(rvm::Rule& r, const U& u) {
  const S<U> s(r, u, typename S<U>::Unfenced{});
  const Terms<U> t{u};
  const auto& v = u.labial;
  const auto P = s.prev(), P2 = s.before_prev(), N = s.next(), N2 = s.after_next(), C = s.self();
  const At prev{r, P}, prev2{r, P2}, next{r, N}, next2{r, N2}, self{r, C};
  const bool ca = canada(r, u);
  s.apply(v[LabialLocus::start]);
  // A labial, alveolar or palatal phone before settles the left edge here without regard to the
  // phone after. At a phrase's start neither this list nor the block is walked and the left edge
  // keeps its defaults.
  if (!s.edge_before(u.phrase_edge) &&
      !pick_held(s, v, {{t.labial(prev), &v[LabialLocus::left_1]},
                        {prev.is_any(u.alveolar, u.pal), &v[LabialLocus::left_2]}})) {
    // The phone after decides among these rows. A labiodental before P2 has a case without a row,
    // placed ahead of the unconditional one, so it keeps the defaults where another labial would
    // take left_3. In the else branch the cases on the phone two back stand before the general
    // back rounded one and win over it.
    if (t.front_high_or_P4_P13(prev))
      pick_held(s, v, {{t.front_high_or_P4_P13(next), &v[LabialLocus::left_3_front_high]},
                       {t.back_round(next), &v[LabialLocus::left_3_back_round]},
                       {next.named(u.P3), &v[LabialLocus::left_3_P3]},
                       {self.is(u.labiodental) && next.named(u.P2), nullptr},
                       {true, &v[LabialLocus::left_3]}});
    else
      pick_held(s, v, {{prev.named(u.P6), &v[LabialLocus::left_4]},
                       {prev.named(u.P12), &v[LabialLocus::left_5]},
                       {prev.named(u.P17), &v[LabialLocus::left_6]},
                       {prev2.named(u.P21), &v[LabialLocus::left_7]},
                       {prev.named(u.P23), &v[LabialLocus::left_8]},
                       {prev.named(u.P11), &v[LabialLocus::left_9]},
                       {prev.named_any(u.P20, u.P24), &v[LabialLocus::left_10]},
                       {prev2.named(u.P14), &v[LabialLocus::left_11]},
                       {prev2.named(u.P18), &v[LabialLocus::left_12]},
                       {prev2.named(u.P19), &v[LabialLocus::left_13]},
                       {prev.named_any(u.P15, u.P5), &v[LabialLocus::left_14]},
                       {t.back_round(prev), &v[LabialLocus::left_15]},
                       {prev.is(u.r), &v[LabialLocus::left_16]}});
  }
  bool right = false;
  // The literal counts directly after the labial or behind a P2. With P2 next and the literal
  // behind it, right_1 is the whole right edge and the French P2 cases below are not reached.
  if constexpr (kCanada<U>)
    if (ca)
      right = pick_held(s, u.ca_labial, {{next.named(u.c_seq_b) || (next.named(u.P2) && next2.named(u.c_seq_b)),
                                          &u.ca_labial[CaLabial::right_1]}});
  // Before l the right edge looks through it at the phone behind.
  if (right) {
  } else if (next.named(u.P3)) {
    // The second row is unconditional, so a P3 after always gets one of the two, at a phrase's
    // start too.
    pick_held(s, v, {{t.front_high(next2), &v[LabialLocus::right_P3_front_high]}, {true, &v[LabialLocus::right_P3]}});
  } else if (t.labial(next)) {
    s.apply(v[LabialLocus::right_1]);
  } else if (next.named(u.P23)) {
    s.apply(v[LabialLocus::right_2]);
  } else if (next.named(u.P11)) {
    s.apply(v[LabialLocus::right_3]);
  } else if (next.named(u.P2)) {
    // The order keeps the groups apart. A P23 behind gets its own row even if it is nasalized, and
    // a nasalized front phone gets right_4_nasalized only because that test comes before the front
    // case. Any other front phone then ends the list without a row and keeps the defaults.
    pick_held(s, v, {{next2.named(u.P23), &v[LabialLocus::right_4_P23]},
                     {next2.is(u.nasalized), &v[LabialLocus::right_4_nasalized]},
                     {next2.named_any(u.P15, u.P16, u.P5, u.P20, u.P24), &v[LabialLocus::right_4_back_round]},
                     {next2.is(u.front), nullptr},
                     {true, &v[LabialLocus::right_4]}});
  } else if (t.front_high_or_P4_P13(next)) {
    // Back rounded phones before are taken by the third case, so right_5_round is left for those
    // that are rounded but not back. The first two cases win over both.
    bool held = pick_held(s, v, {{t.front_high_or_P4_P13(prev), &v[LabialLocus::right_5_front_high]},
                                 {prev.named(u.P3), &v[LabialLocus::right_5_P3]},
                                 {t.back_round(prev), &v[LabialLocus::right_5_back_round]},
                                 {prev.is(u.round), &v[LabialLocus::right_5_round]}});
    // The second Canadian row is unconditional, so under that dialect held is true from here on
    // and the two French rows below are never used. The French rows split by the rounding of the
    // phone after, the Canadian ones by that of the labial itself.
    if constexpr (kCanada<U>)
      if (!held && ca)
        held = pick_held(s, u.ca_labial, {{self.is(u.round), &u.ca_labial[CaLabial::right_3b_e]},
                                          {true, &u.ca_labial[CaLabial::right_3b_f]}});
    if (!held)
      pick_held(s, v, {{next.is(u.round), &v[LabialLocus::right_5_next_round]}, {true, &v[LabialLocus::right_5]}});
  } else {
    // The list is cut in two so that the Canadian E~ can come between: under that dialect it takes
    // ca right_10 in place of French right_8, while the cases up to here are common to both.
    bool held = pick_held(s, v, {{next.named_any(u.P6, u.P12), &v[LabialLocus::right_6]},
                                 {next.is_any(u.pal, u.E), &v[LabialLocus::right_7]}});
    if constexpr (kCanada<U>)
      if (!held && ca) held = pick_held(s, u.ca_labial, {{next.is(u.E_nasal), &u.ca_labial[CaLabial::right_10]}});
    // u and w have a row of their own and must be asked before the general back rounded case. The
    // last case joins both sides, a front phone before and P9 after; when nothing holds, the right
    // edge keeps its defaults.
    if (!held)
      pick_held(s, v, {{next.is(u.E_nasal), &v[LabialLocus::right_8]},
                       {next.named(u.P19), &v[LabialLocus::right_9]},
                       {next.named(u.P14), &v[LabialLocus::right_10]},
                       {next.is_any(u.u, u.w), &v[LabialLocus::right_11]},
                       {t.back_round(next), &v[LabialLocus::right_12]},
                       {prev.is(u.front) && next.named(u.P9), &v[LabialLocus::right_13]}});
  }
  // Between an unrounded phone and a front high vowel the lips spread
  // early: a low left F2 and F3 rise.
  if (u.dialect_id.get(r) == u.dialect_standard.get(r) && !prev.is(u.round) && t.front_high_or_P4_P13(next)) {
    // Both limits are included in the raise: a left F2 of 1399 is raised and one of 1400 is left
    // alone, and likewise 2299 and 2300 for F3.
    constexpr int16_t kF2Below = 1399, kF3Below = 2299;  // the highest values still raised
    // This reads the F2 that the left cases left behind, so it must follow them. The marks -1 and
    // -2 lie below the limit too and reach the row like any low target.
    if (s.get(F2s) <= kF2Below) s.apply(v[LabialLocus::raise_F2]);
    // F3 is tested by itself: with a left F2 of 1500 and a left F3 of 2200 only the F3 is raised.
    if (s.get(F3s) <= kF3Below) s.apply(v[LabialLocus::raise_F3]);
  }
  // This closing step is laid over the result of whichever cases held, and over plain defaults
  // where none did. A new Canadian row for a labial therefore has to allow for what is applied
  // here afterwards.
  if constexpr (kCanada<U>)
    if (ca) s.apply(u.ca_labial[self.is(u.labiodental) ? CaLabial::labiodental : CaLabial::other]);
  return true;
}

// The velars k, g and the velar nasal: F2 follows the vowel closely. At a
// phrase's start the left edge comes from the phones after the velar, and
// through r the right edge looks at the phone behind it. The Canadian form
// has its own cases for the lax vowels and the close o, and its own r
// cases by the vowel behind.
template <class U>
bool fren_velar_Fv(rvm::Rule& r, const U& u) {
  const S<U> s(r, u, typename S<U>::Unfenced{});
  const Terms<U> t{u};
  const auto& v = u.velar;
  const auto P = s.prev(), P2 = s.before_prev(), N = s.next(), N2 = s.after_next();
  const At prev{r, P}, prev2{r, P2}, next{r, N}, next2{r, N2};
  // Rows of the France program only: passed over under another dialect.
  const bool fr = u.dialect_id.get(r) == u.dialect_standard.get(r);
  // Both this and the flag above can be false when some third dialect is in force. Then only the
  // rows that ask neither of them are open, which is why the lists end in rows without a dialect
  // test.
  const bool ca = canada(r, u);
  // The phone after, or the one behind an r after, is one of the literals.
  const auto ahead = [&](const auto&... lit) {
    // The dialect test is built in, so outside the France program every row asked this way fails.
    // Within it ahead(P13) holds for a P13 next, and equally for a P2 next with P13 behind it.
    return fr && (next.named_any(lit...) || (next.named(u.P2) && next2.named_any(lit...)));
  };
  s.apply(v[VelarLocus::start]);
  // These four are tried before the phrase edge is looked at, so they win even at a phrase's
  // start.
  bool left = pick_held(s, v, {{prev.named_any(u.P5, u.P15), &v[VelarLocus::left_1]},
                               {prev.named_any(u.P10, u.P4, u.P13), &v[VelarLocus::left_2]},
                               {prev.named_any(u.P6, u.P12), &v[VelarLocus::left_3]},
                               {prev.is(u.pal), &v[VelarLocus::left_4]}});
  // It is fixed here, before the Canadian lists can set left. From now on it only says which
  // family of left cases applies, and each later list still has to test left as well.
  const bool initial = !left && s.edge_before(u.phrase_edge);
  if constexpr (kCanada<U>) {
    using V = CaVelar;
    const auto& cv = u.ca_velar;
    // These four literals are asked whether or not the velar opens the phrase, and ahead of both
    // families below.
    if (!left && ca)
      left = pick_held(s, cv, {{prev.named(u.c_lit_o), &cv[V::left_5]},
                               {prev.named(u.c_lit_y), &cv[V::left_6]},
                               {prev.named(u.c_lit_z), &cv[V::left_7]},
                               {prev.named(u.c_lit_ba), &cv[V::left_8]}});
    if (initial && !left && ca) {
      const bool after_r = next.named(u.P2);
      // The order divides the phones behind r: initial_3 takes the unrounded front high ones, so
      // initial_4 is left with the rounded ones, and the back ones are split by low. The list has
      // no catch-all, so a velar that fits none of these goes on to the French initial rows.
      left = pick_held(
          s, cv,
          {{t.front_high(next) || next.is_any(u.pal, u.e), &cv[V::initial_1]},
           {next.named_any(u.P15, u.P5), &cv[V::initial_2]},
           {after_r && ((t.front_high(next2) && !next2.is(u.round)) || next2.is_any(u.pal, u.e)), &cv[V::initial_3]},
           {after_r && t.front_high(next2), &cv[V::initial_4]},
           {after_r && next2.is(u.back) && !next2.is(u.low), &cv[V::initial_5]},
           {after_r && next2.is(u.back) && next2.is(u.low), &cv[V::initial_6]}});
    } else if (!initial && !left && ca) {
      // These two phones have a France-only row in the list below, closed to other dialects, so
      // the Canadian form gives each of them a row of its own.
      left = pick_held(s, cv, {{prev.named(u.P23), &cv[V::left_10]}, {prev.named(u.P17), &cv[V::left_11]}});
    }
  }
  // The last row is unconditional, so a phrase-initial velar still undecided here always gets a
  // row. The first five need the standard dialect; the last three serve any. For example, P2 next
  // with P14 behind it gives initial_5e in France, and one of the last three elsewhere.
  if (!left && initial) {
    pick_held(s, v, {{ahead(u.P10, u.P4), &v[VelarLocus::initial_5a]},
                     {ahead(u.P13), &v[VelarLocus::initial_5b]},
                     {ahead(u.P15, u.P5), &v[VelarLocus::initial_5c]},
                     {ahead(u.P16), &v[VelarLocus::initial_5d]},
                     {ahead(u.P14), &v[VelarLocus::initial_5e]},
                     {t.back_round(next), &v[VelarLocus::initial_5f]},
                     {next.is(u.front) && !next.is(u.round), &v[VelarLocus::initial_5g]},
                     {true, &v[VelarLocus::initial_5h]}});
  } else if (!left) {
    // The narrow case comes first where two overlap: with P21 two back and a back vowel before,
    // the row is left_10_back_vowel, and with any other phone before it is left_10. The cases on
    // the phone two back also win over the back rounded, P2 and labial ones. There is no
    // catch-all, so the defaults may stand.
    pick_held(s, v, {{fr && prev.named_any(u.P17, u.P23), &v[VelarLocus::left_6]},
                     {fr && prev.is(u.front), &v[VelarLocus::left_7]},
                     {prev.named_any(u.P20, u.P24), &v[VelarLocus::left_8]},
                     {prev2.named(u.P14), &v[VelarLocus::left_9]},
                     {prev2.named(u.P21) && prev.is(u.back) && prev.is(u.vow), &v[VelarLocus::left_10_back_vowel]},
                     {prev2.named(u.P21), &v[VelarLocus::left_10]},
                     {prev2.named(u.P19), &v[VelarLocus::left_11]},
                     {prev2.named(u.P18), &v[VelarLocus::left_12]},
                     {t.back_round(prev), &v[VelarLocus::left_13]},
                     {prev.named(u.P2), &v[VelarLocus::left_14]},
                     {t.labial(prev), &v[VelarLocus::left_15]}});
  }
  // This is asked before any Canadian right-edge list, so the two rows are the same for both
  // dialects.
  const bool right_1_2 =
      pick_held(s, v, {{next.named_any(u.P5, u.P15), &v[VelarLocus::right_1]}, {next.named(u.P3), &v[VelarLocus::right_2]}});
  if (right_1_2) {
    // w, u or l after: their rows are the whole right edge.
  } else if (next.named(u.P2)) {
    bool held = false;
    if constexpr (kCanada<U>) {
      using V = CaVelar;
      const auto& cv = u.ca_velar;
      // The first five cases divide the vowels behind r by backness, height and rounding; a
      // rounded front mid vowel, for instance, gives r_4. The cases by name follow for vowels
      // those five do not take. When none holds, the French list below decides.
      if (ca)
        held = pick_held(s, cv, {{next2.is(u.front) && next2.is(u.high) && !next2.is(u.round), &cv[V::r_1]},
                                 {next2.is(u.front) && next2.is(u.high) && next2.is(u.round), &cv[V::r_2]},
                                 {next2.is(u.front) && next2.is(u.mid) && !next2.is(u.round), &cv[V::r_3]},
                                 {next2.is(u.front) && next2.is(u.mid) && next2.is(u.round), &cv[V::r_4]},
                                 {next2.is(u.back) && next2.is(u.high), &cv[V::r_5]},
                                 {next2.is(u.o), &cv[V::r_6]},
                                 {next2.is(u.o_nasal), &cv[V::r_7]},
                                 {next2.is(u.c), &cv[V::r_8]},
                                 {next2.is(u.a_nasal), &cv[V::r_9]},
                                 {next2.is(u.a), &cv[V::r_10]},
                                 {next2.is(u.A), &cv[V::r_11]}});
    }
    const auto self = s.self();
    // The France-only rows stand first, so there a P21 behind r gives right_3g whatever the
    // voicing. Under another dialect a voiced velar takes right_3h, and only an unvoiced one gets
    // as far as right_3k for the same P21. The unconditional last row means that a velar before P2
    // always gets a row.
    if (!held)
      pick_held(s, v, {{fr && next2.named_any(u.P10, u.P4, u.P13), &v[VelarLocus::right_3a]},
                       {fr && next2.named(u.P23), &v[VelarLocus::right_3b]},
                       {fr && next2.named(u.P17), &v[VelarLocus::right_3c]},
                       {fr && next2.named_any(u.P15, u.P5), &v[VelarLocus::right_3d]},
                       {fr && next2.named(u.P16), &v[VelarLocus::right_3e]},
                       {fr && next2.named(u.P14), &v[VelarLocus::right_3f]},
                       {fr && next2.named(u.P21), &v[VelarLocus::right_3g]},
                       {At{r, self}.is(u.voiced), &v[VelarLocus::right_3h]},
                       {!s.edge_after(u.syllable_edge) && next.named(u.P5), &v[VelarLocus::right_3i]},
                       {next2.named(u.P11), &v[VelarLocus::right_3j]},
                       {next2.named(u.P21), &v[VelarLocus::right_3k]},
                       {prev.named_any(u.P12, u.P15, u.P16, u.P22, u.P20, u.P2), &v[VelarLocus::right_3l]},
                       {true, &v[VelarLocus::right_3m]}});
  } else {
    bool held = false;
    if constexpr (kCanada<U>) {
      using V = CaVelar;
      const auto& cv = u.ca_velar;
      // These four literals are the ones tried on the left edge too, and they win over every
      // French case below, including the general tests of front and palatal.
      if (ca)
        held = pick_held(s, cv, {{next.named(u.c_lit_o), &cv[V::right_4]},
                                 {next.named(u.c_lit_y), &cv[V::right_5]},
                                 {next.named(u.c_lit_z), &cv[V::right_6]},
                                 {next.named(u.c_lit_ba), &cv[V::right_7]}});
    }
    // Named phones stand before the feature tests that would also cover them: were P17 and P23
    // moved below the front test, it would take any of them that is front. The dialect is not
    // asked in this list.
    if (!held)
      held = pick_held(s, v, {{next.named_any(u.P10, u.P4, u.P13), &v[VelarLocus::right_4]},
                              {next.named(u.P6), &v[VelarLocus::right_5]},
                              {next.named(u.P12), &v[VelarLocus::right_6]},
                              {next.is(u.pal), &v[VelarLocus::right_7]},
                              {next.named_any(u.P17, u.P23), &v[VelarLocus::right_8]},
                              {next.is(u.front), &v[VelarLocus::right_9]},
                              {next.named(u.P20), &v[VelarLocus::right_10]},
                              {next.named(u.P14), &v[VelarLocus::right_11]},
                              {next.named(u.P21), &v[VelarLocus::right_12]}});
    // Canada takes 3400 from the F4 before the schwa; France sets 3400.
    if constexpr (kCanada<U>)
      if (!held && ca) held = pick_held(s, u.ca_velar, {{next.named(u.P18), &u.ca_velar[CaVelar::right_17]}});
    // P16 is named before the general back rounded case so that it keeps its own row. The last two
    // cases divide the front phones before by rounding and need P9 after. If nothing holds, the
    // right edge keeps its defaults.
    if (!held)
      pick_held(s, v, {{next.named(u.P18), &v[VelarLocus::right_13]},
                       {next.named(u.P22), &v[VelarLocus::right_14]},
                       {next.named(u.P16), &v[VelarLocus::right_15]},
                       {t.back_round(next), &v[VelarLocus::right_16]},
                       {next.is(u.labiodental), &v[VelarLocus::right_17]},
                       {prev.is(u.front) && !prev.is(u.round) && next.named(u.P9), &v[VelarLocus::right_18]},
                       {prev.is(u.front) && prev.is(u.round) && next.named(u.P9), &v[VelarLocus::right_19]}});
  }
  return true;
}

// The lateral: a steady segment at the mean of its two coarticulated
// edges, F1 lowered between two high phones or consonants. The Canadian
// form follows the vowels beside it more closely, raises its F3, and
// opens the F1 of a word-final l after a consonant before a consonant.
template <class U>
bool fren_lat_Fv(rvm::Rule& r, const U& u) {
  const S<U> s(r, u, typename S<U>::Unfenced{});
  const Terms<U> t{u};
  const auto& v = u.lateral;
  const auto P = s.prev(), P2 = s.before_prev(), N = s.next();
  const bool ca = canada(r, u);
  s.apply(v[LateralLocus::start]);
  const At prev{r, P}, prev2{r, P2}, next{r, N};
  // This and the two groups after it are asked of both neighbours, which makes left_4 to left_6
  // and right_4 to right_6 mirror each other. Widening a group changes both edges.
  const auto i_j_nj = [&](const At& a) { return a.is_any(u.i, u.j, u.nj); };
  const auto e_E_palatal = [&](const At& a) { return a.is_any(u.e, u.E, u.pal); };
  const auto front_round = [&](const At& a) { return a.is(u.front) && a.is(u.round); };
  // P3 and P2 before the lateral are settled first for both dialects, so the Canadian left list
  // cannot override them.
  bool left = pick_held(s, v, {{prev.named(u.P3), &v[LateralLocus::left_1]}, {prev.named(u.P2), &v[LateralLocus::left_2]}});
  // It is declared ahead of the Canadian block because there the right edge gets its Canadian
  // cases before the French left list has run. That order is harmless, since none of the cases
  // reads a formant value.
  bool right = false;
  if constexpr (kCanada<U>) {
    using V = CaLateral;
    const auto& cv = u.ca_lateral;
    const auto front_high_spread = [&](const At& a) { return a.is(u.front) && a.is(u.high) && !a.is(u.round); };
    const auto front_high_round = [&](const At& a) { return a.is(u.front) && a.is(u.high) && a.is(u.round); };
    const auto front_mid_round = [&](const At& a) { return a.is(u.front) && a.is(u.mid) && a.is(u.round); };
    // Open here means no more than not high, so mid and low back rounded vowels share one row,
    // while the high ones go on to the French u and w case.
    const auto back_round_open = [&](const At& a) { return a.is(u.back) && a.is(u.round) && !a.is(u.high); };
    // The labial case without a row ends the list: under the Canadian dialect the left edge after
    // a labial keeps its defaults, and French left_9 is not reached.
    if (!left && ca)
      left = pick_held(s, cv, {{prev.named(u.c_lit_o), &cv[V::left_3]},
                               {prev.named(u.P23), &cv[V::left_4]},
                               {front_high_spread(prev), &cv[V::left_5]},
                               {front_high_round(prev), &cv[V::left_6]},
                               {front_mid_round(prev), &cv[V::left_7]},
                               {back_round_open(prev), &cv[V::left_8]},
                               {t.labial(prev), nullptr}});
    if (ca) {
      // At the end of a phrase the right edge may be shaped by the phone before the lateral. The
      // four cases that use this come after those on the next phone and reuse the vowel groups of
      // the left list.
      const bool phrase_final = s.edge_after(u.phrase_edge);
      // The P21 case has no row and stands before the alveolar one. It keeps the right edge at its
      // defaults and, by holding, shuts out the French list as well.
      right = pick_held(s, cv, {{next.named(u.c_lit_o), &cv[V::right_1]},
                                {front_high_spread(next), &cv[V::right_2]},
                                {front_high_round(next), &cv[V::right_3]},
                                {back_round_open(next), &cv[V::right_4]},
                                {front_high_spread(prev) && phrase_final, &cv[V::right_5]},
                                {front_high_round(prev) && phrase_final, &cv[V::right_6]},
                                {front_mid_round(prev) && phrase_final, &cv[V::right_7]},
                                {back_round_open(prev) && phrase_final, &cv[V::right_8]},
                                {next.named(u.P21), nullptr},
                                {next.is(u.alveolar), &cv[V::right_10]}});
    }
  }
  // The special phones come before the groups that could also hold them: u and w are asked before
  // back rounded, and the e, E and palatal group before front rounded. The case of the nine phones
  // is last and is used only if all the others fail.
  if (!left)
    pick_held(s, v, {{prev.is_any(u.a, u.alveolar), &v[LateralLocus::left_3]},
                     {i_j_nj(prev), &v[LateralLocus::left_4]},
                     {e_E_palatal(prev), &v[LateralLocus::left_5]},
                     {front_round(prev), &v[LateralLocus::left_6]},
                     {prev.is_any(u.u, u.w), &v[LateralLocus::left_7]},
                     {t.back_round(prev), &v[LateralLocus::left_8]},
                     {t.labial(prev), &v[LateralLocus::left_9]},
                     // The nine phones before the lateral, or before an N before it.
                     {prev.named(u.W1) || (prev.is(u.N) && prev2.named(u.W1)), &v[LateralLocus::left_10]}});
  if (!right) {
    // The phone before has to exist for this to be true, so with none there right_9 and right_10
    // cannot hold, and a u after the lateral then leaves the right edge to the remaining case or
    // the defaults.
    const bool prev_not_i_j = prev.exists() && !prev.is_any(u.i, u.j);
    // right_7 must stay ahead of right_8: an alveolar after is caught by right_7 when a front high
    // phone stands before the lateral, and by right_8 otherwise.
    right = pick_held(s, v, {{next.named(u.P3), &v[LateralLocus::right_1]},
                             {next.named(u.P11), &v[LateralLocus::right_2]},
                             {next.named(u.P2), &v[LateralLocus::right_3]},
                             {i_j_nj(next), &v[LateralLocus::right_4]},
                             {e_E_palatal(next), &v[LateralLocus::right_5]},
                             {front_round(next), &v[LateralLocus::right_6]},
                             {t.front_high(prev) && next.is(u.alveolar), &v[LateralLocus::right_7]},
                             {next.is_any(u.a, u.alveolar), &v[LateralLocus::right_8]},
                             {prev_not_i_j && next.is_any(u.u, u.w), &v[LateralLocus::right_9]},
                             {prev_not_i_j && (t.back_round(next) || t.labial(next)), &v[LateralLocus::right_10]},
                             {next.is(u.nasalized), &v[LateralLocus::right_11]}});
  }
  // The copy must be made before the averaging. With a left F2 of 1500 both edges are 1500 and the
  // mean is 1500 again, so the left value rules the whole segment; a default right F2 would have
  // pulled it away.
  if (!right && next.named(u.P9)) s.set(F2e, s.get(F2s));
  // The averaging needs the final value of both edges, so it follows all the case lists. Edges of
  // 1500 and 1701 add up to 3201 and give 1600. F5 is left out, as the lateral's tables have no
  // cells for it.
  for (const auto& [start, end] : {std::pair{F1s, F1e}, {F2s, F2e}, {F3s, F3e},
                                   {lang_common::acoustic::F4s, lang_common::acoustic::F4e}})
    average(s, start, end);
  // Each side may qualify in its own way, a consonant before and a high vowel after, for instance,
  // but one side that is neither is enough to prevent it. It follows the averaging so that the
  // mean F1 is what gets lowered.
  if (prev.is_any(u.high, u.con) && next.is_any(u.high, u.con)) s.apply(v[LateralLocus::lower_F1]);
  if constexpr (kCanada<U>) {
    if (ca) {
      // This is applied to every lateral under the Canadian dialect, whichever cases held, and
      // after the averaging, so it works on the means. The word-final step below comes later still
      // and has the last word on the cells it fills.
      s.apply(u.ca_lateral[CaLateral::raise]);
      // A word's last l after a consonant, a consonant or pause after it.
      if (prev.is(u.con) && s.edge_after(u.word_edge) && next.exists() && !next.is(u.vow))
        s.apply(u.ca_lateral[next.is_any(u.vel, u.pause) ? CaLateral::final_closed : CaLateral::final_open]);
    }
  }
  return true;
}

// The palatal fricatives have a single form: the rule is no template and asks no dialect, so there
// is no entry for it in canada_form.
RVM_SHARED(fren_pal_Fv);
// These five are the same templates that canada_form registers. Built with LociUses they contain
// none of the Canadian lists, so a change to a shared list reaches both programs.
RVM_SHARED_AS(fren_high_pal_Fv, fren_high_pal_Fv<LociUses>);
RVM_SHARED_AS(fren_dental_Fv, fren_dental_Fv<LociUses>);
RVM_SHARED_AS(fren_labial_Fv, fren_labial_Fv<LociUses>);
RVM_SHARED_AS(fren_velar_Fv, fren_velar_Fv<LociUses>);
RVM_SHARED_AS(fren_lat_Fv, fren_lat_Fv<LociUses>);

namespace canada_form {
// The names repeat those above, and the namespace keeps the two sets apart. Being built for Canada
// is not enough to use the Canadian cases: each rule still compares the dialect in force at every
// call.
RVM_SHARED_AS(fren_high_pal_Fv, fren_high_pal_Fv<CanadaLociUses>);
RVM_SHARED_AS(fren_dental_Fv, fren_dental_Fv<CanadaLociUses>);
RVM_SHARED_AS(fren_labial_Fv, fren_labial_Fv<CanadaLociUses>);
RVM_SHARED_AS(fren_velar_Fv, fren_velar_Fv<CanadaLociUses>);
RVM_SHARED_AS(fren_lat_Fv, fren_lat_Fv<CanadaLociUses>);
}  // namespace canada_form

}  // namespace frfr61::loci
