// The targets of the German alveolar stops t and d: their loci by the
// sample rate (the narrow band of 8000 Hz takes F4 and F5 lower), the
// formant transitions out of the phone before and into the phone after,
// the burst's frication and spectrum, and the release. Each chain is a list
// of cases in order, the first that holds giving its row of the value
// tables in alveolars.data.
#include <cstdint>

#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/acoustic/stop_steps.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace dede61::acoustic {
namespace alveolars {
namespace {

using namespace stop_steps;

// The t and d tables share these two row names but hold their own values. The row is chosen by
// comparing the rate with 8000 exactly, so a rate of 16000 and one of 11025 both take other_rates.
#define ALV_LOCI_ROWS(R) R(at_8000_hz, "at_8000_hz") R(other_rates, "other_rates")
RVM_TABLE(AlvTLoci, GER_STOP_LOCI_COLUMNS, ALV_LOCI_ROWS);
RVM_TABLE(AlvDLoci, GER_STOP_LOCI_COLUMNS, ALV_LOCI_ROWS);

// Five of these rows are results of the onset chain. The other three, after_R_after_O, after_i_e_j
// and after_i_I_e_or_palatal, are picked inside ger_ph_t once the chain has given after_O or
// after_front.
#define ALV_T_ONSET_ROWS(R)                                                                              \
  R(after_nasal, "after_nasal") R(after_r, "after_r") R(after_O, "after_O")                              \
  R(after_R_after_O, "after_R_after_O") R(after_back_rounded, "after_back_rounded")                      \
  R(after_i_e_j, "after_i_e_j") R(after_front, "after_front") R(after_i_I_e_or_palatal, "after_i_I_e_or_palatal")
RVM_TABLE(AlvTOnset, GER_STOP_FORMANT_COLUMNS, ALV_T_ONSET_ROWS);

// The t's offset has a column list of its own with F1, F2, F3 and F5. It carries no F4, so a row
// of this table has no say in where F4 ends.
#define ALV_T_OFFSET_COLUMNS(C) C(value, F1) C(value, F2) C(value, F3) C(value, F5)
// The last row, before_pause_after_tense_front, is not a case of the chain: it is laid over
// before_pause_after_front when the vowel before is tense or is I.
#define ALV_T_OFFSET_ROWS(R)                                                                    \
  R(before_r_in_syllable, "before_r_in_syllable") R(before_u_in_syllable, "before_u_in_syllable") \
  R(before_s_before_back_rounded, "before_s_before_back_rounded") R(before_S, "before_S")        \
  R(before_front_or_palatal, "before_front_or_palatal") R(before_f_or_v, "before_f_or_v")        \
  R(before_pause_after_front, "before_pause_after_front")                                        \
  R(before_pause_after_tense_front, "before_pause_after_tense_front")
RVM_TABLE(AlvTOffset, ALV_T_OFFSET_COLUMNS, ALV_T_OFFSET_ROWS);

// The t's frication amplitude stands in a table apart from its spectrum because the two are chosen
// by different chains. A t before a pause with the small head flag at 1 takes AF from before_pause
// and its spectrum from small_head.
#define ALV_T_FRICATION_COLUMNS(C) C(value, AF)
#define ALV_T_FRICATION_ROWS(R)                                                                         \
  R(before_z_v_f, "before_z_v_f") R(before_fricative, "before_fricative")                               \
  R(before_glottal_onset, "before_glottal_onset") R(before_pause_after_R, "before_pause_after_R")       \
  R(before_pause, "before_pause") R(before_schwa_or_j, "before_schwa_or_j")                             \
  R(before_n_in_word, "before_n_in_word") R(before_nasal, "before_nasal")                               \
  R(before_r_or_l_across, "before_r_or_l_across") R(before_r, "before_r") R(before_stop, "before_stop") \
  R(otherwise, "otherwise")
RVM_TABLE(AlvTFrication, ALV_T_FRICATION_COLUMNS, ALV_T_FRICATION_ROWS);

#define ALV_T_SPECTRUM_COLUMNS(C) C(value, A2F) C(value, A3F) C(value, A4F) C(value, A5F)
#define ALV_T_SPECTRUM_ROWS(R)                                                                       \
  R(before_b_or_p, "before_b_or_p") R(small_head, "small_head") R(four_formants, "four_formants")     \
  R(before_glottal_onset, "before_glottal_onset") R(before_vowel, "before_vowel") R(before_m, "before_m") \
  R(before_n, "before_n") R(before_g_or_k, "before_g_or_k") R(before_v, "before_v") R(before_S, "before_S") \
  R(before_r_in_syllable, "before_r_in_syllable") R(before_X, "before_X")                            \
  R(before_fricative, "before_fricative") R(otherwise, "otherwise")
RVM_TABLE(AlvTSpectrum, ALV_T_SPECTRUM_COLUMNS, ALV_T_SPECTRUM_ROWS);

// The row affricate is used apart from the others: they are the outcomes for an aspirated t, while
// affricate is written afterwards and does not depend on aspiration.
#define ALV_T_RELEASE_COLUMNS(C) C(value, AH) C(value, AF)
#define ALV_T_RELEASE_ROWS(R)                                                                          \
  R(before_r_in_syllable, "before_r_in_syllable") R(before_r_across_word, "before_r_across_word")      \
  R(pause_after_next_four_formants, "pause_after_next_four_formants")                                  \
  R(pause_after_next, "pause_after_next") R(consonant_after_next, "consonant_after_next")              \
  R(otherwise, "otherwise") R(affricate, "affricate")
RVM_TABLE(AlvTRelease, ALV_T_RELEASE_COLUMNS, ALV_T_RELEASE_ROWS);

#define ALV_D_ONSET_ROWS(R)                                                                 \
  R(after_nasal, "after_nasal") R(after_i_in_word, "after_i_in_word")                       \
  R(after_e_in_word, "after_e_in_word") R(after_back_rounded_in_word, "after_back_rounded_in_word") \
  R(after_l, "after_l") R(after_X, "after_X")
RVM_TABLE(AlvDOnset, GER_STOP_FORMANT_COLUMNS, ALV_D_ONSET_ROWS);

#define ALV_D_OFFSET_ROWS(R)                                                                         \
  R(before_palatal_or_i, "before_palatal_or_i") R(before_tense_front, "before_tense_front")          \
  R(before_I_or_schwa, "before_I_or_schwa") R(before_U_or_O_j, "before_U_or_O_j")                    \
  R(before_u_or_o, "before_u_or_o") R(before_Z, "before_Z") R(before_l, "before_l")                  \
  R(before_r_in_syllable, "before_r_in_syllable")
RVM_TABLE(AlvDOffset, GER_STOP_FORMANT_COLUMNS, ALV_D_OFFSET_ROWS);

// Unlike t, d keeps its frication and its spectrum in one row, so one chain settles both. The row
// small_head is no case of that chain but is written after it.
#define ALV_D_BURST_COLUMNS(C) C(value, AF) C(value, A3F) C(value, A5F)
#define ALV_D_BURST_ROWS(R)                                                                          \
  R(before_n, "before_n") R(before_Z, "before_Z") R(before_i_or_e, "before_i_or_e")                  \
  R(before_low, "before_low") R(before_schwa, "before_schwa") R(otherwise, "otherwise")              \
  R(small_head, "small_head")
RVM_TABLE(AlvDBurst, ALV_D_BURST_COLUMNS, ALV_D_BURST_ROWS);

// There is a single row, since d sets a release of its own before r and in no other context.
#define ALV_D_RELEASE_COLUMNS(C) C(value, AH)
#define ALV_D_RELEASE_ROWS(R) R(before_r, "before_r")
RVM_TABLE(AlvDRelease, ALV_D_RELEASE_COLUMNS, ALV_D_RELEASE_ROWS);

// What both alveolars read besides the stops' common uses: the sample
// rate, the upper formants of the loci, and the phones they name.
#define ALV_STOP_USES(X)                         \
  GER_STOP_TARGET_USES(X)                        \
  X(TokenField, sr, "voice_klatt.sr")           \
  X(Short, small_head, "small_head_flag")        \
  X(Short, F4_start, "F4_start")                 \
  X(Short, F5_start, "F5_start")                 \
  X(Short, burst_A3F, "burst_A3F")               \
  X(Short, burst_A5F, "burst_A5F")               \
  X(Text, ph_r, "alveolars.r")                   \
  X(Text, ph_O, "alveolars.O")                   \
  X(Text, ph_u, "alveolars.u")                   \
  X(Text, ph_o, "alveolars.o")                   \
  X(Text, ph_U, "alveolars.U")                   \
  X(Text, ph_i, "alveolars.i")                   \
  X(Text, ph_I, "alveolars.I")                   \
  X(Text, ph_e, "alveolars.e")                   \
  X(Text, ph_j, "alveolars.j")                   \
  X(Text, ph_Z, "alveolars.Z")                   \
  X(Text, ph_n, "alveolars.n")                   \
  X(Text, schwa, "alveolars.schwa")

// The extra shorts answer to columns of t's own tables: F5_end to the offset's F5, burst_A2F and
// burst_A4F to the spectrum's A2F and A4F, release_AF to the release's AF. A column added to one
// of those tables needs its variable bound as well.
#define ALV_T_USES(X)                                          \
  ALV_STOP_USES(X)                                             \
  X(Ptr, next_end, "next_phone_end_ptr")                       \
  X(Value, con, "phone.class=con")                             \
  X(Value, stop, "phone.manner_of_artic=stop")                 \
  X(Value, fric, "phone.manner_of_artic=fric")                 \
  X(Value, tense, "phone.tenseness=tense")                     \
  X(Value, asp, "phone.transition=asp")                        \
  X(Value, glot, "phone.after=glot")                           \
  X(Short, num_formants, "num_formants")                       \
  X(Short, F5_end, "F5_end")                                   \
  X(Short, burst_A2F, "burst_A2F")                             \
  X(Short, burst_A4F, "burst_A4F")                             \
  X(Short, release_AF, "release_AF")                           \
  X(Text, ph_t, "alveolars.t")                                 \
  X(Text, ph_d, "alveolars.d")                                 \
  X(Text, ph_R, "alveolars.R")                                 \
  X(Text, ph_s, "alveolars.s")                                 \
  X(Text, ph_S, "alveolars.S")                                 \
  X(Text, ph_f, "alveolars.f")                                 \
  X(Text, ph_v, "alveolars.v")                                 \
  X(Text, ph_z, "alveolars.z")                                 \
  X(Text, ph_X, "alveolars.X")                                 \
  X(Text, pause, "alveolars.pause")                            \
  X(Text, ph_m, "alveolars.m")                                 \
  X(Text, ph_l, "alveolars.l")                                 \
  X(Text, ph_b, "alveolars.b")                                 \
  X(Text, ph_p, "alveolars.p")                                 \
  X(Text, ph_g, "alveolars.g")                                 \
  X(Text, ph_k, "alveolars.k")                                 \
  X(Table<AlvTLoci>, loci_of, "ger_t_loci")                    \
  X(Table<AlvTOnset>, onset_of, "ger_t_onset")                 \
  X(Table<AlvTOffset>, offset_of, "ger_t_offset")              \
  X(Table<AlvTFrication>, frication_of, "ger_t_burst_frication") \
  X(Table<AlvTSpectrum>, spectrum_of, "ger_t_burst_spectrum")  \
  X(Table<AlvTRelease>, release_of, "ger_t_release")
RVM_USES(AlvTUses, ALV_T_USES);

// The d binds do_voice_bar, which t does not call. It needs no num_formants either, because none
// of its cases turns on the number of formants.
#define ALV_D_USES(X)                                   \
  ALV_STOP_USES(X)                                      \
  X(Value, low, "phone.height=low")                     \
  X(Value, tense, "phone.tenseness=tense")              \
  X(Value, con, "phone.class=con")                      \
  X(Text, ph_l, "alveolars.l")                          \
  X(Text, ph_X, "alveolars.X")                          \
  X(Rule, voice_bar, "do_voice_bar")                    \
  X(Table<AlvDLoci>, loci_of, "ger_d_loci")             \
  X(Table<AlvDOnset>, onset_of, "ger_d_onset")          \
  X(Table<AlvDOffset>, offset_of, "ger_d_offset")       \
  X(Table<AlvDBurst>, burst_of, "ger_d_burst")          \
  X(Table<AlvDRelease>, release_of, "ger_d_release")
RVM_USES(AlvDUses, ALV_D_USES);

using Names = std::initializer_list<const rvm::use::Text*>;

// The steps run from general to particular: the loci fill in starts and ends first, then the onset
// and offset rows are laid over them, then burst and release follow. The loci must stay first, or
// they would wipe out what the context rows set. In the tests kC is the stop itself, kP and kP1
// the phone before and the one before that, kN and kN1 the phone after and the one after that.
bool ger_ph_t(rvm::Rule& r, const AlvTUses& u) {
  const Around a{r, u};
  // 1. The loci; the offset defaults are these too.
  loci(r, u, u.loci_of[u.sr.get(r) == 8000 ? AlvTLoci::at_8000_hz : AlvTLoci::other_rates]);

  // 2. The onset by the phone before.
  const Names back_rounded{&u.ph_u, &u.ph_o, &u.ph_U};
  // An R before the t is looked through: the onset chain then asks for the vowel before the R. The
  // flag is used again for the frication before a pause, where a t after R has a row of its own.
  const bool R_before = a.named(kP, u.ph_R);
  using On = AlvTOnset;
  // The chain has no closing case, so after a phone that no row covers first gives null and the
  // starts stay at the loci. A nasal before the t settles the matter ahead of the others. The
  // sequence O R t fails the first two tests if R is not nasal, and holds in the third through
  // kP1.
  const rvm::Row<On::Row> onset[] = {
      {when([&] { return a.is(kP, u.nas); }), On::after_nasal},                                        // T1
      {when([&] { return a.named(kP, u.ph_r); }), On::after_r},                                        // T2
      {when([&] { return a.named(kP, u.ph_O) || (R_before && a.named(kP1, u.ph_O)); }), On::after_O},  // T3
      {when([&] { return a.named_any(kP, back_rounded) || (R_before && a.named_any(kP1, back_rounded)); }),
       On::after_back_rounded},                                                                    // T4
      {when([&] { return a.is(kP, u.front) || a.is(kP, u.pal); }), On::after_front},               // T5
  };
  if (const On::Row* row = first(r, onset)) {
    if (*row == On::after_O) {
      // The plain row goes in first and the R row on top of it, so the order of the two calls
      // matters. After O alone one row is written, after O R both are.
      starts(r, u, u.onset_of[On::after_O]);
      if (R_before) starts(r, u, u.onset_of[On::after_R_after_O]);
    } else if (*row == On::after_front) {
      // The chain's after_front covers all front or palatal phones and is split here. Among them
      // i, e and j start from after_i_e_j, the rest from after_front, so this line may write a row
      // other than the one the chain gave.
      starts(r, u, u.onset_of[a.named_any(kP, {&u.ph_i, &u.ph_e, &u.ph_j}) ? On::after_i_e_j : On::after_front]);
      if (a.named_any(kP, {&u.ph_i, &u.ph_I, &u.ph_e}) || a.is(kP, u.pal))
        starts(r, u, u.onset_of[On::after_i_I_e_or_palatal]);
    } else {
      // What is left, after_nasal, after_r and after_back_rounded, needs no second look and is
      // written as the chain gave it.
      starts(r, u, u.onset_of[*row]);
    }
  }

  // 3. The offset by the phone after.
  const bool syllable_end = a.after(u.syllable_edge), word_end = a.after(u.word_edge);
  using Off = AlvTOffset;
  // The particular phones come ahead of the broad classes: S is asked for before the palatal or
  // front test, so it keeps its own row even where it is marked palatal. The rows for r and u want
  // no syllable edge after the t. An r beyond such an edge fails its row and goes on down the
  // chain, and if nothing else holds the ends stay at the loci.
  const rvm::Row<Off::Row> offset[] = {
      {when([&] { return a.named(kN, u.ph_r) && !syllable_end; }), Off::before_r_in_syllable},  // T6
      {when([&] { return a.named(kN, u.ph_u) && !syllable_end; }), Off::before_u_in_syllable},  // T7
      {when([&] {
         // The rounding of the vowel is looked for through the s. In t s u the s must not end its
         // syllable, and the u is then found at kN1. With a syllable edge after the s the case
         // fails.
         return a.named(kN, u.ph_s) && !after_next(a, u.syllable_edge) && a.named_any(kN1, back_rounded);
       }),
       Off::before_s_before_back_rounded},                                                              // T8
      {when([&] { return a.named(kN, u.ph_S); }), Off::before_S},                                       // T9
      {when([&] { return a.is(kN, u.pal) || a.is(kN, u.front); }), Off::before_front_or_palatal},       // T10
      {when([&] { return a.named_any(kN, {&u.ph_f, &u.ph_v}); }), Off::before_f_or_v},                  // T11
      {when([&] { return a.is(kP, u.front) && a.named(kN, u.pause); }), Off::before_pause_after_front}, // T12
  };
  // As with the onset, null means that no case held and the loci stand as the ends.
  if (const Off::Row* row = first(r, offset)) {
    ends(r, u, u.offset_of[*row]);
    if (*row == Off::before_pause_after_front && (a.is(kP, u.tense) || a.named(kP, u.ph_I)))
      ends(r, u, u.offset_of[Off::before_pause_after_tense_front]);
  }

  // 4. No source call. 5a. The burst's frication: none of its own before
  // t or d, and then no spectrum either.
  if (!a.named_any(kN, {&u.ph_t, &u.ph_d})) {  // T13
    using F = AlvTFrication;
    // Order decides here, as the cases overlap. The fricatives z, v and f come before fricatives
    // in general, and the pause after R before the plain pause. An n inside the word has its own
    // row, while an n beyond a word edge goes on to the nasals. An r or l beyond a syllable edge
    // takes before_r_or_l_across. Within the syllable r goes on to before_r, but l has no such row
    // and can end at otherwise.
    const rvm::Row<F::Row> frication[] = {
        {when([&] { return a.is(kN, u.fric) && a.named_any(kN, {&u.ph_z, &u.ph_v, &u.ph_f}); }), F::before_z_v_f},  // T14
        {when([&] { return a.is(kN, u.fric); }), F::before_fricative},                                            // T14
        {when([&] { return a.is(kN, u.glot); }), F::before_glottal_onset},                                        // T15
        {when([&] { return a.named(kN, u.pause) && R_before; }), F::before_pause_after_R},                        // T16
        {when([&] { return a.named(kN, u.pause); }), F::before_pause},                                            // T16
        {when([&] { return a.named_any(kN, {&u.schwa, &u.ph_j}); }), F::before_schwa_or_j},                       // T17
        {when([&] { return a.named(kN, u.ph_n) && !word_end; }), F::before_n_in_word},                            // T18
        {when([&] { return a.is(kN, u.nas); }), F::before_nasal},                                                 // T19
        {when([&] { return a.named_any(kN, {&u.ph_r, &u.ph_l}) && syllable_end; }), F::before_r_or_l_across},     // T20
        {when([&] { return a.named(kN, u.ph_r); }), F::before_r},                                                 // T21
        {when([&] { return a.is(kN, u.stop); }), F::before_stop},                                                 // T22
        {otherwise, F::otherwise},                                                                                // T23
    };
    // The chain closes with otherwise, so first cannot come back empty and its result is used
    // without a test. Taking that last case out would make this a null dereference.
    burst(r, u, u.frication_of[*first(r, frication)]);

    // 5b. The burst's spectrum.
    using S = AlvTSpectrum;
    // The first three cases set the ranking. Before b or p the row is the same for every head size
    // and number of formants. After that a small head wins over the four-formant case, and either
    // of them hides the rest of the context. So with the flag at 1, four formants and a vowel
    // next, the row is small_head. The phone-by-phone rows count when the flag is not 1 and the
    // number of formants is not 4.
    const rvm::Row<S::Row> spectrum[] = {
        {when([&] { return a.named_any(kN, {&u.ph_b, &u.ph_p}); }), S::before_b_or_p},              // T24
        {when([&] { return u.small_head.get(r) == 1; }), S::small_head},                            // T25
        {when([&] { return u.num_formants.get(r) == 4; }), S::four_formants},                       // T26
        {when([&] { return a.is(kN, u.glot); }), S::before_glottal_onset},                          // T27
        {when([&] { return a.is(kN, u.vow); }), S::before_vowel},                                   // T28
        {when([&] { return a.named(kN, u.ph_m); }), S::before_m},                                   // T29
        {when([&] { return a.named(kN, u.ph_n); }), S::before_n},                                   // T30
        {when([&] { return a.named_any(kN, {&u.ph_g, &u.ph_k}); }), S::before_g_or_k},              // T31
        {when([&] { return a.named(kN, u.ph_v); }), S::before_v},                                   // T32
        {when([&] { return a.named(kN, u.ph_S); }), S::before_S},                                   // T33
        {when([&] { return a.named(kN, u.ph_r) && !syllable_end; }), S::before_r_in_syllable},      // T34
        {when([&] { return a.named(kN, u.ph_X); }), S::before_X},                                   // T35
        {when([&] { return a.is(kN, u.fric); }), S::before_fricative},                              // T36
        {otherwise, S::otherwise},                                                                  // T37
    };
    // This fills in the amplitudes of the formants, A2F to A5F, beside the AF set from the
    // frication row. The closing otherwise makes sure that there is a row here too.
    burst(r, u, u.spectrum_of[*first(r, spectrum)]);
  }

  // 6. The release: the aspiration of an aspirated t, then the affricate's
  // silence, aspirated or not.
  using Rel = AlvTRelease;
  // The test is on the t itself, not on a neighbour. A t whose transition is not asp skips the
  // whole chain and can get a release row from the affricate line alone.
  if (a.is(kC, u.asp)) {
    const bool four = u.num_formants.get(r) == 4;
    // The r has two cases: with no syllable edge between, T38 holds, and with a word edge between,
    // T39 holds. An r after a syllable edge inside the word meets neither and goes on to the later
    // cases. In T40 and T41 after_next_end must be called first, because r.text and r.is are given
    // no position and read where the scan has been put. Each case calls it anew and so does not
    // lean on the one before.
    const rvm::Row<Rel::Row> aspiration[] = {
        {when([&] { return a.named(kN, u.ph_r) && !syllable_end; }), Rel::before_r_in_syllable},  // T38
        {when([&] { return word_end && a.named(kN, u.ph_r); }), Rel::before_r_across_word},       // T39
        {when([&] { return after_next_end(r, u) && r.text(u.pause); }),
         four ? Rel::pause_after_next_four_formants : Rel::pause_after_next},                      // T40
        {when([&] { return after_next_end(r, u) && r.is(u.con); }), Rel::consonant_after_next},   // T41
        {otherwise, Rel::otherwise},                                                              // T42
    };
    release(r, u, u.release_of[*first(r, aspiration)]);
  }
  // Coming after the aspiration, this row has the last word: an aspirated t before s in the same
  // syllable first gets its aspiration row and then this one. With a syllable edge between t and s
  // the two are no affricate and the line does nothing.
  if (a.named_any(kN, {&u.ph_s, &u.ph_S}) && !syllable_end) release(r, u, u.release_of[Rel::affricate]);
  // A context that no row covers is not a failure, so the rule succeeds in every case.
  return true;
}

// The plan is that of ger_ph_t with fewer layers: the onset and offset chains give one row each,
// written as it stands. The voice bar is called between the offset and the burst, and its result
// is not looked at, so burst and release are set whichever way it ends.
bool ger_ph_d(rvm::Rule& r, const AlvDUses& u) {
  const Around a{r, u};
  // 1. The loci.
  loci(r, u, u.loci_of[u.sr.get(r) == 8000 ? AlvDLoci::at_8000_hz : AlvDLoci::other_rates]);

  // 2. The onset by the phone before; i, e and the rounded back vowels only
  // inside the word.
  const bool word_start = a.before(u.word_edge);
  using On = AlvDOnset;
  // The vowel cases ask that no word edge stand before the d, while nasal, l and X count across
  // words too. A d that opens a word after a final i therefore meets none of the vowel rows and,
  // if no other case holds, keeps the loci as its starts.
  const rvm::Row<On::Row> onset[] = {
      {when([&] { return a.is(kP, u.nas); }), On::after_nasal},                              // D1
      {when([&] { return a.named(kP, u.ph_i) && !word_start; }), On::after_i_in_word},       // D2
      {when([&] { return a.named(kP, u.ph_e) && !word_start; }), On::after_e_in_word},       // D3
      {when([&] { return a.named_any(kP, {&u.ph_u, &u.ph_U, &u.ph_o}) && !word_start; }),
       On::after_back_rounded_in_word},                                                      // D4
      {when([&] { return a.named(kP, u.ph_l); }), On::after_l},                              // D5
      {when([&] { return a.named(kP, u.ph_X); }), On::after_X},                              // D6
  };
  if (const On::Row* row = first(r, onset)) starts(r, u, u.onset_of[*row]);

  // 3. The offset by the phone after.
  using Off = AlvDOffset;
  const rvm::Row<Off::Row> offset[] = {
      {when([&] { return a.is(kN, u.pal) || a.named(kN, u.ph_i); }), Off::before_palatal_or_i},            // D7
      {when([&] { return a.is(kN, u.front) && a.is(kN, u.tense); }), Off::before_tense_front},             // D8
      {when([&] { return a.named_any(kN, {&u.ph_I, &u.schwa}); }), Off::before_I_or_schwa},                // D9
      {when([&] { return a.named(kN, u.ph_U) || (a.named(kN, u.ph_O) && a.named(kN1, u.ph_j)); }),
       Off::before_U_or_O_j},                                                                              // D10
      {when([&] { return a.named_any(kN, {&u.ph_u, &u.ph_o}); }), Off::before_u_or_o},                     // D11
      {when([&] { return a.named(kN, u.ph_Z); }), Off::before_Z},                                          // D12
      {when([&] { return a.named(kN, u.ph_l) && a.is(kN, u.con); }), Off::before_l},                       // D13
      {when([&] { return a.named(kN, u.ph_r) && !a.after(u.syllable_edge); }), Off::before_r_in_syllable}, // D14
  };
  if (const Off::Row* row = first(r, offset)) ends(r, u, u.offset_of[*row]);

  // 4. The voice bar.
  r.call(u.voice_bar);

  // 5. The burst; the small head strengthens A3 after every row but n's.
  using B = AlvDBurst;
  // Testing n first keeps it apart from the broader classes, and the small head line below relies
  // on knowing that this row was chosen. Both i and e are named ahead of the low vowels. A d
  // before any phone not listed takes otherwise, so there is always a row.
  const rvm::Row<B::Row> bursts[] = {
      {when([&] { return a.named(kN, u.ph_n); }), B::before_n},                           // D15
      {when([&] { return a.named(kN, u.ph_Z); }), B::before_Z},                           // D16
      {when([&] { return a.named_any(kN, {&u.ph_i, &u.ph_e}); }), B::before_i_or_e},      // D17
      {when([&] { return a.is(kN, u.low); }), B::before_low},                             // D18
      {when([&] { return a.named(kN, u.schwa); }), B::before_schwa},                      // D19
      {otherwise, B::otherwise},                                                          // D20
  };
  // The row is kept in a variable because it is needed twice, for the burst itself and for the
  // small head test. The closing otherwise makes the dereference valid.
  const B::Row row = *first(r, bursts);
  burst(r, u, u.burst_of[row]);
  // For d the small head row is added to the row of the context, where for t it takes the place of
  // that row. Before i with the flag at 1, before_i_or_e is written first and small_head over it.
  // Before n the context row stands alone.
  if (row != B::before_n && u.small_head.get(r) == 1) burst(r, u, u.burst_of[B::small_head]);

  // 6. The release.
  if (a.named(kN, u.ph_r)) release(r, u, u.release_of[AlvDRelease::before_r]);
  return true;
}

}  // namespace
}  // namespace alveolars

// The bodies sit in the nested namespace alveolars, so they are bound here under the names that
// acoustic_rules.h declares one level up.
RVM_SHARED_AS(ger_ph_t, alveolars::ger_ph_t);
RVM_SHARED_AS(ger_ph_d, alveolars::ger_ph_d);

}  // namespace dede61::acoustic
