// The targets of the German labial stops p and b: their loci, the formant
// transitions out of the phone before and into the phone after (p also by
// the syllable and word edges around it), the burst, shaped mostly by the
// bypass amplitude, and the release. Each chain is a list of cases in
// order, the first that holds giving its row of the value tables in
// labials.data.
#include <cstdint>

#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/acoustic/stop_steps.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace dede61::acoustic {
namespace labials {
namespace {

using namespace stop_steps;

// The loci tables for p and b hold this single row, so the loci step picks nothing. The
// neighbouring phones come in later, through the onset and offset tables.
#define LAB_BASE_ROW(R) R(base, "base")
RVM_TABLE(LabPLoci, GER_STOP_FORMANT_COLUMNS, LAB_BASE_ROW);
// The b loci keep their own column list. Its F5 goes with the F5_start use, which LAB_B_USES binds
// and LAB_P_USES does not.
#define LAB_B_LOCI_COLUMNS(C) C(value, F1) C(value, F2) C(value, F3) C(value, F5)
RVM_TABLE(LabBLoci, LAB_B_LOCI_COLUMNS, LAB_BASE_ROW);

// The order of rows here sets no priority; the onset array in ger_ph_p does. A row added here has
// no effect until that array names it too.
#define LAB_P_ONSET_ROWS(R)                                                                          \
  R(after_low_in_syllable, "after_low_in_syllable") R(after_back_rounded, "after_back_rounded")      \
  R(after_O, "after_O") R(after_central, "after_central") R(after_lax_front, "after_lax_front")      \
  R(after_front_or_coronal, "after_front_or_coronal") R(after_nasal, "after_nasal")
RVM_TABLE(LabPOnset, GER_STOP_FORMANT_COLUMNS, LAB_P_ONSET_ROWS);

// word_initial stands apart from the other rows: ger_ph_p applies it by its own test, and then the
// row for the phone after may be applied on top of it.
#define LAB_P_OFFSET_ROWS(R)                                                                          \
  R(word_initial, "word_initial") R(before_back_rounded, "before_back_rounded") R(before_a, "before_a") \
  R(before_O, "before_O") R(before_f, "before_f") R(before_l, "before_l")                             \
  R(before_close_front, "before_close_front") R(before_open_front_or_coronal, "before_open_front_or_coronal")
RVM_TABLE(LabPOffset, GER_STOP_FORMANT_COLUMNS, LAB_P_OFFSET_ROWS);

// The burst tables of p and b share these columns, so a column added or dropped here changes what
// both tables must supply.
#define LAB_BURST_COLUMNS(C) C(value, AF) C(value, A2F) C(value, AB)
// Some names say less than the tests behind them. word_initial_before_back asks for a back phone,
// vowel or not, while before_f, before_p_or_b, before_t_or_d and before_m hold even across a
// syllable or word edge.
#define LAB_P_BURST_ROWS(R)                                                                             \
  R(before_f, "before_f") R(before_s_in_syllable, "before_s_in_syllable") R(before_p_or_b, "before_p_or_b") \
  R(before_t_or_d, "before_t_or_d") R(before_m, "before_m")                                             \
  R(word_initial_before_back, "word_initial_before_back")                                               \
  R(word_initial_before_vowel, "word_initial_before_vowel")                                             \
  R(word_final_after_front_vowel_or_l, "word_final_after_front_vowel_or_l")                             \
  R(phrase_final_after_l, "phrase_final_after_l") R(phrase_final, "phrase_final")                       \
  R(before_r_in_syllable, "before_r_in_syllable") R(before_l_in_syllable, "before_l_in_syllable")       \
  R(otherwise, "otherwise")
RVM_TABLE(LabPBurst, LAB_BURST_COLUMNS, LAB_P_BURST_ROWS);

#define LAB_P_RELEASE_COLUMNS(C) C(value, AH) C(value, AF)
// The first three rows are alternatives for an aspirated p. The affricate row is no fourth
// alternative: it is applied afterwards and may follow one of them.
#define LAB_P_RELEASE_ROWS(R)                                                                       \
  R(before_r_or_l, "before_r_or_l") R(pause_after_next, "pause_after_next") R(otherwise, "otherwise") \
  R(affricate, "affricate")
RVM_TABLE(LabPRelease, LAB_P_RELEASE_COLUMNS, LAB_P_RELEASE_ROWS);

// The row names run their phones together: after_E_E_nasal_I covers E, E_nasal and I, and
// after_u_o_o_nasal covers u, o and o_nasal.
#define LAB_B_ONSET_ROWS(R)                                                                         \
  R(after_nasal, "after_nasal") R(after_E_long_y_or_palatal, "after_E_long_y_or_palatal")           \
  R(after_i_or_e, "after_i_or_e") R(after_E_E_nasal_I, "after_E_E_nasal_I")                         \
  R(after_central, "after_central") R(after_R_or_r, "after_R_or_r") R(after_U_O_w, "after_U_O_w")   \
  R(after_u_o_o_nasal, "after_u_o_o_nasal")
RVM_TABLE(LabBOnset, GER_STOP_FORMANT_COLUMNS, LAB_B_ONSET_ROWS);

// E_long does not share a row with E and E_nasal; the offset chain of ger_ph_b puts it under
// before_close_front_or_palatal.
#define LAB_B_OFFSET_ROWS(R)                                                                    \
  R(before_o_o_nasal_u, "before_o_o_nasal_u") R(before_U_or_O, "before_U_or_O")                 \
  R(before_E_or_E_nasal, "before_E_or_E_nasal")                                                 \
  R(before_close_front_or_palatal, "before_close_front_or_palatal") R(before_r, "before_r")
RVM_TABLE(LabBOffset, GER_STOP_FORMANT_COLUMNS, LAB_B_OFFSET_ROWS);

// No row depends on a syllable, word or phrase edge, unlike the burst rows of p.
#define LAB_B_BURST_ROWS(R) \
  R(before_m, "before_m") R(before_b_or_p, "before_b_or_p") R(before_l, "before_l") R(otherwise, "otherwise")
RVM_TABLE(LabBBurst, LAB_BURST_COLUMNS, LAB_B_BURST_ROWS);

#define LAB_B_RELEASE_COLUMNS(C) C(value, AH)
// There is no otherwise row, so a b before a phone other than r gets no release call from
// ger_ph_b.
#define LAB_B_RELEASE_ROWS(R) R(before_r, "before_r")
RVM_TABLE(LabBRelease, LAB_B_RELEASE_COLUMNS, LAB_B_RELEASE_ROWS);

// What both labials read besides the stops' common uses: the burst they
// shape and the phones they name.
#define LAB_STOP_USES(X)                      \
  GER_STOP_TARGET_USES(X)                     \
  X(Short, burst_A2F, "burst_A2F")            \
  X(Short, burst_AB, "burst_AB")              \
  X(Text, ph_u, "labials.u")                  \
  X(Text, ph_U, "labials.U")                  \
  X(Text, ph_o, "labials.o")                  \
  X(Text, ph_w, "labials.w")                  \
  X(Text, ph_O, "labials.O")                  \
  X(Text, ph_i, "labials.i")                  \
  X(Text, ph_I, "labials.I")                  \
  X(Text, ph_e, "labials.e")                  \
  X(Text, ph_E, "labials.E")                  \
  X(Text, E_long, "labials.E_long")           \
  X(Text, E_nasal, "labials.E_nasal")         \
  X(Text, ph_y, "labials.y")                  \
  X(Text, ph_l, "labials.l")                  \
  X(Text, ph_r, "labials.r")                  \
  X(Text, ph_p, "labials.p")                  \
  X(Text, ph_b, "labials.b")                  \
  X(Text, ph_m, "labials.m")

// The rule hands the whole of u to the step helpers, so a use that its body never names, such as
// next_end or burst_A2F, may still be read there. Check the helpers in stop_steps before dropping
// an entry.
#define LAB_P_USES(X)                                  \
  LAB_STOP_USES(X)                                     \
  X(Streams, phrase_edge, "consonant.phrase_edge")     \
  X(Ptr, next_end, "next_phone_end_ptr")               \
  X(Value, low, "phone.height=low")                    \
  X(Value, back, "phone.backness=back")                \
  X(Value, tense, "phone.tenseness=tense")             \
  X(Value, dent, "phone.place_of_artic=dent")          \
  X(Value, asp, "phone.transition=asp")                \
  X(Short, release_AF, "release_AF")                   \
  X(Text, schwa, "labials.schwa")                      \
  X(Text, ph_A, "labials.A")                           \
  X(Text, ph_a, "labials.a")                           \
  X(Text, ph_f, "labials.f")                           \
  X(Text, ph_s, "labials.s")                           \
  X(Text, ph_t, "labials.t")                           \
  X(Text, ph_d, "labials.d")                           \
  X(Text, pause, "labials.pause")                      \
  X(Table<LabPLoci>, loci_of, "ger_p_loci")            \
  X(Table<LabPOnset>, onset_of, "ger_p_onset")         \
  X(Table<LabPOffset>, offset_of, "ger_p_offset")      \
  X(Table<LabPBurst>, burst_of, "ger_p_burst")         \
  X(Table<LabPRelease>, release_of, "ger_p_release")
RVM_USES(LabPUses, LAB_P_USES);

// loci_of, onset_of, offset_of, burst_of and release_of carry the same member names as in
// LAB_P_USES but bind the b tables, so the two rules read alike while their row types stay
// distinct.
#define LAB_B_USES(X)                                  \
  LAB_STOP_USES(X)                                     \
  X(Short, F5_start, "F5_start")                       \
  X(Text, o_nasal, "labials.o_nasal")                  \
  X(Text, ph_R, "labials.R")                           \
  X(Rule, voice_bar, "do_voice_bar")                   \
  X(Table<LabBLoci>, loci_of, "ger_b_loci")            \
  X(Table<LabBOnset>, onset_of, "ger_b_onset")         \
  X(Table<LabBOffset>, offset_of, "ger_b_offset")      \
  X(Table<LabBBurst>, burst_of, "ger_b_burst")         \
  X(Table<LabBRelease>, release_of, "ger_b_release")
RVM_USES(LabBUses, LAB_B_USES);

// The steps run from loci to release, and later writes may replace earlier ones, so their order is
// part of the result. Phones that match no onset or offset case are normal, and the rule returns
// true on every path.
bool ger_ph_p(rvm::Rule& r, const LabPUses& u) {
  const Around a{r, u};
  // 1. The loci.
  loci(r, u, u.loci_of[LabPLoci::base]);

  // 2. The onset by the phone before; the nasal row comes last, so a
  // dental or palatal nasal takes the coronal row.
  const bool word_start = a.before(u.word_edge);
  using On = LabPOnset;
  // Order settles overlaps. A low central vowel in the same syllable as the p takes P1; with a
  // syllable edge between them P1 fails and the same vowel falls to P4. P5 likewise catches a lax
  // front phone before P6 can test its name or place.
  const rvm::Row<On::Row> onset[] = {
      {when([&] { return a.is(kP, u.low) && !a.before(u.syllable_edge); }), On::after_low_in_syllable},  // P1
      {when([&] { return a.named_any(kP, {&u.ph_u, &u.ph_U, &u.ph_o, &u.ph_w}); }), On::after_back_rounded},  // P2
      {when([&] { return a.named(kP, u.ph_O); }), On::after_O},                                          // P3
      {when([&] { return a.is(kP, u.cent); }), On::after_central},                                       // P4
      {when([&] { return a.is(kP, u.front) && !a.is(kP, u.tense); }), On::after_lax_front},              // P5
      {when([&] {
         // The names and the two places of articulation share one row. A schwa that the chart
         // marks as central never gets here, since P4 has already taken it.
         return a.named_any(kP, {&u.ph_i, &u.ph_e, &u.ph_y, &u.schwa}) || a.is(kP, u.pal) || a.is(kP, u.dent);
       }),
       On::after_front_or_coronal},                                                                      // P6
      {when([&] { return a.is(kP, u.nas); }), On::after_nasal},                                          // P7
  };
  // This chain has no closing otherwise, so first can give null; then starts is not called and no
  // onset row is applied.
  if (const On::Row* row = first(r, onset)) starts(r, u, u.onset_of[*row]);

  // 2b. At a word's start F1 ends higher, whatever the onset did; 3. the
  // offset by the phone after.
  using Off = LabPOffset;
  // This must stay ahead of the offset chain. For a word-initial p before i, the word_initial row
  // is written first and before_close_front second, so the phone's row has the last word on
  // whatever both set.
  if (word_start) ends(r, u, u.offset_of[Off::word_initial]);
  // These cases look at the phone after without regard to edges, so an l that opens the next
  // syllable still gives before_l here, though the burst chain below does ask for the same
  // syllable.
  const rvm::Row<Off::Row> offset[] = {
      {when([&] { return a.named_any(kN, {&u.ph_u, &u.ph_U, &u.ph_o}); }), Off::before_back_rounded},  // P8
      {when([&] { return a.named_any(kN, {&u.ph_A, &u.ph_a}); }), Off::before_a},                      // P9
      {when([&] { return a.named(kN, u.ph_O); }), Off::before_O},                                      // P10
      {when([&] { return a.named(kN, u.ph_f); }), Off::before_f},                                      // P11
      {when([&] { return a.named(kN, u.ph_l); }), Off::before_l},                                      // P12
      {when([&] { return a.named_any(kN, {&u.ph_i, &u.ph_I, &u.ph_e, &u.E_long}); }), Off::before_close_front},  // P13
      {when([&] {
         return a.named_any(kN, {&u.ph_E, &u.E_nasal, &u.ph_y}) || a.is(kN, u.pal) || a.is(kN, u.dent);
       }),
       Off::before_open_front_or_coronal},                                                             // P14
  };
  if (const Off::Row* row = first(r, offset)) ends(r, u, u.offset_of[*row]);

  // 4. No source call. 5. The burst.
  const bool syllable_end = a.after(u.syllable_edge), word_end = a.after(u.word_edge),
             phrase_end = a.after(u.phrase_edge);
  using B = LabPBurst;
  // The named followers come before the edge cases: a word-final p before t takes P18, not P22. A
  // word-initial p before r that is neither back nor a vowel passes P20 and P21 and reaches P25 if
  // no syllable edge divides them. An s beyond a syllable edge fails P16 and is judged by the
  // later cases.
  const rvm::Row<B::Row> bursts[] = {
      {when([&] { return a.named(kN, u.ph_f); }), B::before_f},                                         // P15
      {when([&] { return a.named(kN, u.ph_s) && !syllable_end; }), B::before_s_in_syllable},            // P16
      {when([&] { return a.named_any(kN, {&u.ph_p, &u.ph_b}); }), B::before_p_or_b},                    // P17
      {when([&] { return a.named_any(kN, {&u.ph_t, &u.ph_d}); }), B::before_t_or_d},                    // P18
      {when([&] { return a.named(kN, u.ph_m); }), B::before_m},                                         // P19
      {when([&] { return word_start && a.is(kN, u.back); }), B::word_initial_before_back},              // P20
      {when([&] { return word_start && a.is(kN, u.vow); }), B::word_initial_before_vowel},              // P21
      {when([&] { return word_end && ((a.is(kP, u.front) && a.is(kP, u.vow)) || a.named(kP, u.ph_l)); }),
       B::word_final_after_front_vowel_or_l},                                                           // P22
      {when([&] { return phrase_end && a.named(kP, u.ph_l); }), B::phrase_final_after_l},               // P23
      {when([&] { return phrase_end; }), B::phrase_final},                                              // P24
      {when([&] { return a.named(kN, u.ph_r) && !syllable_end; }), B::before_r_in_syllable},            // P25
      {when([&] { return a.named(kN, u.ph_l) && !syllable_end; }), B::before_l_in_syllable},            // P26
      {otherwise, B::otherwise},                                                                        // P27
  };
  // The result is dereferenced unchecked, which holds because the last case is otherwise. Keep
  // that case, and keep it last: a case placed after it could not be reached.
  burst(r, u, u.burst_of[*first(r, bursts)]);

  // 6. The release: the aspiration of an aspirated p, then the affricate's
  // release without frication, aspirated or not.
  using Rel = LabPRelease;
  // A p without aspiration skips this block and gets a release only if the affricate test below
  // holds.
  if (a.is(kC, u.asp)) {
    // r or l after the p wins even when a pause follows that phone. In the second case the pause
    // test runs only if after_next_end succeeds, so the two operands must not be swapped.
    const rvm::Row<Rel::Row> aspiration[] = {
        {when([&] { return a.named_any(kN, {&u.ph_r, &u.ph_l}); }), Rel::before_r_or_l},
        {when([&] { return after_next_end(r, u) && r.text(u.pause); }), Rel::pause_after_next},
        {otherwise, Rel::otherwise},
    };
    release(r, u, u.release_of[*first(r, aspiration)]);
  }
  // This has to follow the aspiration. An aspirated p before f in its own syllable first gets
  // pause_after_next or otherwise, then the affricate row over it. With a syllable edge between p
  // and f this is skipped, although the burst was still before_f.
  if (a.named(kN, u.ph_f) && !syllable_end) release(r, u, u.release_of[Rel::affricate]);
  return true;
}

// Same sequence as ger_ph_p with a voice bar added before the burst, but no test here looks at an
// edge or at the aspiration of the stop itself: the neighbouring phones alone choose the rows.
bool ger_ph_b(rvm::Rule& r, const LabBUses& u) {
  const Around a{r, u};
  // 1. The loci, F5 at the start too.
  loci(r, u, u.loci_of[LabBLoci::base]);

  // 2. The onset by the phone before.
  using On = LabBOnset;
  // The nasal case comes first here, the reverse of p: a palatal nasal before b takes after_nasal,
  // while before p it takes after_front_or_coronal or an earlier row. Likewise an r marked as
  // central takes B5 and never reaches B6.
  const rvm::Row<On::Row> onset[] = {
      {when([&] { return a.is(kP, u.nas); }), On::after_nasal},                                                  // B1
      {when([&] { return a.named_any(kP, {&u.E_long, &u.ph_y}) || a.is(kP, u.pal); }), On::after_E_long_y_or_palatal},  // B2
      {when([&] { return a.named_any(kP, {&u.ph_i, &u.ph_e}); }), On::after_i_or_e},                             // B3
      {when([&] { return a.named_any(kP, {&u.ph_E, &u.E_nasal, &u.ph_I}); }), On::after_E_E_nasal_I},            // B4
      {when([&] { return a.is(kP, u.cent); }), On::after_central},                                               // B5
      {when([&] { return a.named_any(kP, {&u.ph_R, &u.ph_r}); }), On::after_R_or_r},                             // B6
      {when([&] { return a.named_any(kP, {&u.ph_U, &u.ph_O, &u.ph_w}); }), On::after_U_O_w},                     // B7
      {when([&] { return a.named_any(kP, {&u.ph_u, &u.ph_o, &u.o_nasal}); }), On::after_u_o_o_nasal},            // B8
  };
  if (const On::Row* row = first(r, onset)) starts(r, u, u.onset_of[*row]);

  // 3. The offset by the phone after.
  using Off = LabBOffset;
  // a, f and l have no case by name here, unlike in the p chain; a follower that matches nothing
  // leaves the offset without a row.
  const rvm::Row<Off::Row> offset[] = {
      {when([&] { return a.named_any(kN, {&u.ph_o, &u.o_nasal, &u.ph_u}); }), Off::before_o_o_nasal_u},  // B9
      {when([&] { return a.named_any(kN, {&u.ph_U, &u.ph_O}); }), Off::before_U_or_O},                   // B10
      {when([&] { return a.named_any(kN, {&u.ph_E, &u.E_nasal}); }), Off::before_E_or_E_nasal},          // B11
      {when([&] {
         return a.named_any(kN, {&u.ph_i, &u.ph_e, &u.E_long, &u.ph_I, &u.ph_y}) || a.is(kN, u.pal);
       }),
       Off::before_close_front_or_palatal},                                                              // B12
      {when([&] { return a.named(kN, u.ph_r); }), Off::before_r},                                        // B13
  };
  if (const Off::Row* row = first(r, offset)) ends(r, u, u.offset_of[*row]);

  // 4. The voice bar.
  r.call(u.voice_bar);

  // 5. The burst.
  using B = LabBBurst;
  // r is absent on purpose of the chain's shape: a b before r takes before_r for the offset,
  // otherwise for the burst, and before_r again for the release.
  const rvm::Row<B::Row> bursts[] = {
      {when([&] { return a.named(kN, u.ph_m); }), B::before_m},                       // B14
      {when([&] { return a.named_any(kN, {&u.ph_b, &u.ph_p}); }), B::before_b_or_p},  // B15
      {when([&] { return a.named(kN, u.ph_l); }), B::before_l},                       // B16
      {otherwise, B::otherwise},                                                      // B17
  };
  // As with p, the closing otherwise case is what guarantees a row to dereference.
  burst(r, u, u.burst_of[*first(r, bursts)]);

  // 6. The release.
  if (a.named(kN, u.ph_r)) release(r, u, u.release_of[LabBRelease::before_r]);
  return true;
}

}  // namespace
}  // namespace labials

// Both rules live in an unnamed namespace inside labials, so they can be named only within this
// file and these two lines have to stay here.
RVM_SHARED_AS(ger_ph_p, labials::ger_ph_p);
RVM_SHARED_AS(ger_ph_b, labials::ger_ph_b);

}  // namespace dede61::acoustic
