// The transitions after a fricative, a nasal and a stop: by the phone A
// before the transition, the one before it (A-1), the phone B after it and
// the word and syllable boundaries at the transition.
#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Languages/enus61/speech/stop_transitions.h"
#include "Engine/Languages/enus61/speech/transition_sides.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace enus61::speech {

// The transition durations (ms), one table per class of the phone
// before the transition; each row is the case a rule names by its role.
#define TRANS_MS_COLUMN(C) C(value, ms)
// The names are the cases get_eng_fric_trans_dur chooses between. Several overlap, such as
// s_before_l and after_s, and nothing in this list ranks them: which one wins is settled by the
// order of the tests in the rule.
#define FRICTRANS_ROWS(R) \
  R(palatal_before_r, "palatal_before_r") \
  R(interdental_before_r, "interdental_before_r") \
  R(before_r, "before_r") \
  R(before_nasal, "before_nasal") \
  R(before_stop, "before_stop") \
  R(same_place, "same_place") \
  R(word_internal_before_obstruent, "word_internal_before_obstruent") \
  R(z_before_D, "z_before_D") \
  R(before_fricative, "before_fricative") \
  R(after_v, "after_v") \
  R(s_before_l, "s_before_l") \
  R(s_before_e, "s_before_e") \
  R(after_s, "after_s") \
  R(D_before_schwa, "D_before_schwa") \
  R(D_before_i, "D_before_i") \
  R(after_D, "after_D") \
  R(before_vowel, "before_vowel") \
  R(f_before_l, "f_before_l") \
  R(f_before_pause, "f_before_pause") \
  R(after_f, "after_f") \
  R(otherwise, "otherwise")
// FricTrans gives the rows their names and the one column ms, read in the rule as
// V[FricTrans::before_stop].ms. The rule holds no durations of its own; it reaches them through
// the fric_ms entry of its uses list, bound to the name fric_trans_ms.
RVM_TABLE(FricTrans, TRANS_MS_COLUMN, FRICTRANS_ROWS);
// before_stop, before_fricative, before_nasal and otherwise also occur in FricTrans, but as
// entries of a separate table. V is a local name for a different table in each rule, so a row
// copied from one rule to another needs its prefix changed too.
#define NASTRANS_ROWS(R) \
  R(m_before_pause, "m_before_pause") \
  R(n_before_pause, "n_before_pause") \
  R(before_pause, "before_pause") \
  R(velar_before_alveolar, "velar_before_alveolar") \
  R(before_stop, "before_stop") \
  R(labial_before_alveolar_fricative, "labial_before_alveolar_fricative") \
  R(before_fricative, "before_fricative") \
  R(before_nasal, "before_nasal") \
  R(n_before_l, "n_before_l") \
  R(after_n, "after_n") \
  R(m_before_c_or_a, "m_before_c_or_a") \
  R(m_before_u, "m_before_u") \
  R(m_before_schwa, "m_before_schwa") \
  R(m_before_vowel_uk, "m_before_vowel_uk") \
  R(m_before_w, "m_before_w") \
  R(after_m, "after_m") \
  R(otherwise, "otherwise")
RVM_TABLE(NasTrans, TRANS_MS_COLUMN, NASTRANS_ROWS);
// A t_, k_ or p_ row is used for that stop alone, while before_m and otherwise are shared.
// before_m is chosen before the stop itself is looked at, so t before m gets before_m even where a
// t_ row would also fit.
#define VOICELESSSTOPTRANS_ROWS(R) \
  R(before_m, "before_m") \
  R(t_unaspirated, "t_unaspirated") \
  R(t_before_pause, "t_before_pause") \
  R(t_unstressed_after_stressed, "t_unstressed_after_stressed") \
  R(t_unstressed, "t_unstressed") \
  R(t_word_final_before_r, "t_word_final_before_r") \
  R(t_word_final_before_w, "t_word_final_before_w") \
  R(t_secondary, "t_secondary") \
  R(t, "t") \
  R(k_before_l, "k_before_l") \
  R(k_aspirated_before_pause, "k_aspirated_before_pause") \
  R(k_aspirated_unstressed, "k_aspirated_unstressed") \
  R(k_aspirated, "k_aspirated") \
  R(k_syllable_final_before_vowel, "k_syllable_final_before_vowel") \
  R(k, "k") \
  R(p_aspirated_before_pause, "p_aspirated_before_pause") \
  R(p_aspirated_unstressed_syllable_initial, "p_aspirated_unstressed_syllable_initial") \
  R(p_aspirated_unstressed, "p_aspirated_unstressed") \
  R(p_aspirated, "p_aspirated") \
  R(p_before_unstressed_R, "p_before_unstressed_R") \
  R(p, "p") \
  R(otherwise, "otherwise")
RVM_TABLE(VoicelessStopTrans, TRANS_MS_COLUMN, VOICELESSSTOPTRANS_ROWS);
// The four tables from here to WTrans serve get_eng_son_trans_dur, one for each of r, y, l and w.
// RTrans has a second use: its otherwise row also times an A that is none of the four.
#define RTRANS_ROWS(R) \
  R(before_pause, "before_pause") \
  R(before_J, "before_J") \
  R(before_k, "before_k") \
  R(before_m, "before_m") \
  R(before_alveolar_palatal_obstruent_or_nasal, "before_alveolar_palatal_obstruent_or_nasal") \
  R(before_e_or_i, "before_e_or_i") \
  R(before_sonorant, "before_sonorant") \
  R(otherwise, "otherwise")
RVM_TABLE(RTrans, TRANS_MS_COLUMN, RTRANS_ROWS);
// The three syllable_initial rows take every y that starts a syllable and has no obstruent or
// nasal after it. The rows listed after them are therefore reached just by a y that does not start
// its syllable.
#define YTRANS_ROWS(R) \
  R(before_obstruent_or_nasal, "before_obstruent_or_nasal") \
  R(syllable_initial_before_e, "syllable_initial_before_e") \
  R(syllable_initial_before_front, "syllable_initial_before_front") \
  R(syllable_initial, "syllable_initial") \
  R(before_w, "before_w") \
  R(before_R_U_u_l_or_x, "before_R_U_u_l_or_x") \
  R(before_o_or_X, "before_o_or_X") \
  R(before_sonorant, "before_sonorant") \
  R(before_velar, "before_velar") \
  R(otherwise, "otherwise")
RVM_TABLE(YTrans, TRANS_MS_COLUMN, YTRANS_ROWS);
#define LTRANS_ROWS(R) \
  R(before_m, "before_m") \
  R(before_i, "before_i") \
  R(before_r, "before_r") \
  R(before_y_after_a, "before_y_after_a") \
  R(before_consonant, "before_consonant") \
  R(otherwise, "otherwise")
RVM_TABLE(LTrans, TRANS_MS_COLUMN, LTRANS_ROWS);
#define WTRANS_ROWS(R) \
  R(before_front_or_X, "before_front_or_X") \
  R(before_y_or_r_in_word, "before_y_or_r_in_word") \
  R(before_y, "before_y") \
  R(before_r, "before_r") \
  R(before_sonorant, "before_sonorant") \
  R(before_consonant, "before_consonant") \
  R(otherwise, "otherwise")
RVM_TABLE(WTrans, TRANS_MS_COLUMN, WTRANS_ROWS);

using transition::kA;
using transition::kA1;
using transition::kB;
using transition::Sides;

// get_eng_fric_trans_dur(dur): after a fricative.
#define FRIC_TRANS_USES(X)                \
  FRICATIVE_TRANSITION_SHARED_USES(X)     \
  X(Field, place, "phone.place_of_artic") \
  X(Table<FricTrans>, fric_ms, "fric_trans_ms")
// Each entry gives the kind of handle, the member the rule reads and the name it is bound to.
// place is not named in the rule's body: it is there for same_place(), which takes no argument and
// so has to find its field through u.
RVM_USES(FricTransUses, FRIC_TRANS_USES);

// Puts the duration in dur and passes on the result of dur.set. pick takes the first row whose
// test holds, so a row may count on the rows above it having failed. A row with the value 0 and
// rows of its own is a group: once its test holds, the inner rows choose the value, and their
// closing otherwise means the 0 is not the duration.
bool get_eng_fric_trans_dur(rvm::Rule& r, const FricTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.fric_ms;
  auto stop_or_fric = [&] { return s.is(kB, u.stop) || s.is(kB, u.fric); };
  // B's manner is settled first: r, nasals, stops and fricatives are gone after row 7, whatever A
  // is. Row 4 also precedes the rows for v, s, D and f, so a shared place of articulation wins
  // over them. Row 5 takes fricatives within a word and leaves rows 6 and 7 those across a word
  // edge. Rows 8 to 10 stand before the vowel row, so s before a vowel can get after_s, while f
  // before a vowel does not reach row 12. In row 1 a palatal after an alveolar stop, as S after t,
  // gets before_r.
  return dur.set(r, pick(r, {
      {when([&] { return s.named(kB, u.phone_r); }), 0,                                                // 1
       {{when([&] { return s.is(kA, u.pal) && !(s.is(kA1, u.stop) && s.is(kA1, u.alv)); }), V[FricTrans::palatal_before_r].ms},
        {when([&] { return s.is(kA, u.intd); }), V[FricTrans::interdental_before_r].ms},
        {rvm::otherwise, V[FricTrans::before_r].ms}}},
      {when([&] { return s.is(kB, u.nas); }), V[FricTrans::before_nasal].ms},                                                  // 2
      {when([&] { return s.is(kB, u.stop); }), V[FricTrans::before_stop].ms},                                                 // 3
      {when([&] { return s.same_place(); }), V[FricTrans::same_place].ms},                                                   // 4
      {when([&] { return !s.at_mark(u.phone_end, u.word_edge) && stop_or_fric(); }), V[FricTrans::word_internal_before_obstruent].ms},              // 5
      {when([&] { return s.named(kA, u.phone_z) && s.named(kB, u.phone_D); }), V[FricTrans::z_before_D].ms},                       // 6
      {when([&] { return s.is(kB, u.fric); }), V[FricTrans::before_fricative].ms},                                                 // 7
      {when([&] { return s.named(kA, u.phone_v); }), V[FricTrans::after_v].ms},                                              // 8
      {when([&] { return s.named(kA, u.phone_s); }), 0,                                                // 9
       {{when([&] { return !s.at_mark(u.trans_end, u.syllable_edge) && s.named(kB, u.phone_l); }), V[FricTrans::s_before_l].ms},
        {when([&] { return s.named(kB, u.phone_e); }), V[FricTrans::s_before_e].ms},
        {rvm::otherwise, V[FricTrans::after_s].ms}}},
      {when([&] { return s.named(kA, u.phone_D); }), 0,                                                  // 10
       {{when([&] { return s.named(kB, u.phone_x); }), V[FricTrans::D_before_schwa].ms},
        {when([&] { return s.named(kB, u.phone_i); }), V[FricTrans::D_before_i].ms},
        {rvm::otherwise, V[FricTrans::after_D].ms}}},
      {when([&] { return s.is(kB, u.vow); }), V[FricTrans::before_vowel].ms},                                                 // 11
      {when([&] { return s.named(kA, u.phone_f); }), 0,                                                  // 12
       {{when([&] { return !s.at_transition(u.syllable_edge) && s.named(kB, u.phone_l); }), V[FricTrans::f_before_l].ms},
        {when([&] { return s.named(kB, u.pause); }), V[FricTrans::f_before_pause].ms},
        {rvm::otherwise, V[FricTrans::after_f].ms}}},
  }, V[FricTrans::otherwise].ms));                                                                                          // 13
}
RVM_SHARED(get_eng_fric_trans_dur);

// get_eng_nas_trans_dur(dur): after a nasal.
#define NAS_TRANS_USES(X)                   \
  NASAL_TRANSITION_SHARED_USES(X)           \
  X(Streams, word_edge, "speech.word_edge") \
  X(Short, uk, "dialect_uk")                \
  X(Table<NasTrans>, nas_ms, "nas_trans_ms")
// uk is the constant to compare with; the dialect in force comes from the shared list as
// u.dialect. Both are read when the row is tested, so the choice follows the dialect set at that
// moment.
RVM_USES(NasTransUses, NAS_TRANS_USES);

bool get_eng_nas_trans_dur(rvm::Rule& r, const NasTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.nas_ms;
  // Row 2 must stand before rows 3 and 4, or a velar nasal before an alveolar stop or fricative
  // would be timed as before any other. In row 7 the vowels with a row of their own come before
  // the UK row, so m before u gets m_before_u in every dialect. m before x inside a word gets
  // m_before_schwa; with a word edge between them it falls through to the UK row if x is a vowel
  // and the dialect matches, and otherwise to after_m.
  return dur.set(r, pick(r, {
      {when([&] { return s.named(kB, u.pause); }), 0,                                                  // 1
       {{when([&] { return s.named(kA, u.phone_m); }), V[NasTrans::m_before_pause].ms},
        {when([&] { return s.named(kA, u.phone_n); }), V[NasTrans::n_before_pause].ms},
        {rvm::otherwise, V[NasTrans::before_pause].ms}}},
      {when([&] { return s.is(kB, u.alv) && s.is(kA, u.vel); }), V[NasTrans::velar_before_alveolar].ms},                               // 2
      {when([&] { return s.is(kB, u.stop); }), V[NasTrans::before_stop].ms},                                                 // 3
      {when([&] { return s.is(kB, u.fric); }), 0,                                                     // 4
       {{when([&] { return s.is(kA, u.lab) && s.is(kB, u.alv); }), V[NasTrans::labial_before_alveolar_fricative].ms}, {rvm::otherwise, V[NasTrans::before_fricative].ms}}},
      {when([&] { return s.is(kB, u.nas); }), V[NasTrans::before_nasal].ms},                                                  // 5
      {when([&] { return s.named(kA, u.phone_n); }), 0,                                                  // 6
       {{when([&] { return s.named(kB, u.phone_l); }), V[NasTrans::n_before_l].ms}, {rvm::otherwise, V[NasTrans::after_n].ms}}},
      {when([&] { return s.named(kA, u.phone_m); }), 0,                                                  // 7
       {{when([&] { return !s.at_transition(u.word_edge) && (s.is(kB, u.name_c) || s.is(kB, u.name_a)); }), V[NasTrans::m_before_c_or_a].ms},
        {when([&] { return s.named(kB, u.phone_u); }), V[NasTrans::m_before_u].ms},
        {when([&] { return !s.at_transition(u.word_edge) && s.named(kB, u.phone_x); }), V[NasTrans::m_before_schwa].ms},
        {when([&] { return u.dialect.get(r) == u.uk.get(r) && s.is(kB, u.vow); }), V[NasTrans::m_before_vowel_uk].ms},
        {when([&] { return s.named(kB, u.phone_w); }), V[NasTrans::m_before_w].ms},
        {rvm::otherwise, V[NasTrans::after_m].ms}}},
  }, V[NasTrans::otherwise].ms));                                                                                          // 8
}
RVM_SHARED(get_eng_nas_trans_dur);

// get_eng_stop_trans_dur(dur): after a stop; a voiceless one by its
// identity, aspiration and stress.
#define STOP_TRANS_USES(X)                                              \
  STOP_TRANSITION_SHARED_USES(X)                                        \
  X(Value, asp, "phone.transition=asp")                                 \
  X(Value, name_R, "phone.name=R")                                      \
  X(Text, phone_r, "speech.phone_r")                                    \
  X(Text, phone_p, "speech.phone_p")                                    \
  X(Text, phone_w, "speech.phone_w")                                    \
  X(Text, phone_m, "speech.phone_m")                                    \
  X(Text, phone_l, "speech.phone_l")                                    \
  X(Streams, syllable_edge, "speech.syllable_edge")                     \
  X(Table<VoicelessStopTrans>, voiceless_ms, "voiceless_stop_trans_ms")
// Two kinds of handle name a phone here, and each has its own test: a Value such as name_R or asp
// goes to s.is(), a Text such as phone_r to s.named(). stop_ms, the table for stops in general,
// comes with the shared list.
RVM_USES(StopTransUses, STOP_TRANS_USES);

// Works in two layers. stop_transition_ms holds the ladder common to stops, and the voiceless
// lambda below supplies its row 2, which chooses one of three row lists by the identity of A.
bool get_eng_stop_trans_dur(rvm::Rule& r, const StopTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.stop_ms;
  const auto& W = u.voiceless_ms;
  auto asp = [&] { return s.is(kA, u.asp); };
  // All three lists are built on every call, though a given A needs one at most. Building them
  // reads the durations, while the tests run later, when first() searches the list. Order matters
  // here: the first row takes every unaspirated t, so the rest describe aspirated ones. Stress 0
  // is settled before the word-final rows, so an unstressed t before r at a word edge gets
  // t_unstressed, or t_unstressed_after_stressed if it does not start its syllable and A-1 has
  // stress 1.
  const rvm::Row<int32_t> t_rows[] = {
      {when([&] { return !asp(); }), W[VoicelessStopTrans::t_unaspirated].ms},
      {when([&] { return s.named(kB, u.pause); }), W[VoicelessStopTrans::t_before_pause].ms},
      {when([&] { return s.stress(kA, 0) && !s.at_start_of_A(u.syllable_edge) && s.stress(kA1, 1); }), W[VoicelessStopTrans::t_unstressed_after_stressed].ms},
      {when([&] { return s.stress(kA, 0); }), W[VoicelessStopTrans::t_unstressed].ms},
      {when([&] { return s.at_transition(u.word_edge) && s.named(kB, u.phone_r); }), W[VoicelessStopTrans::t_word_final_before_r].ms},
      {when([&] { return s.at_transition(u.word_edge) && s.named(kB, u.phone_w); }), W[VoicelessStopTrans::t_word_final_before_w].ms},
      {when([&] { return s.stress(kA, 2); }), W[VoicelessStopTrans::t_secondary].ms},
      {rvm::otherwise, W[VoicelessStopTrans::t].ms},
  };
  // k before l is the one case that ignores aspiration, so it stands first. The aspirated rows go
  // from narrow to wide, and after the bare asp row just unaspirated k is left: at a syllable edge
  // before a vowel it has its own value, elsewhere it gets k.
  const rvm::Row<int32_t> k_rows[] = {
      {when([&] { return s.named(kB, u.phone_l); }), W[VoicelessStopTrans::k_before_l].ms},
      {when([&] { return asp() && s.named(kB, u.pause); }), W[VoicelessStopTrans::k_aspirated_before_pause].ms},
      {when([&] { return asp() && s.stress(kA, 0); }), W[VoicelessStopTrans::k_aspirated_unstressed].ms},
      {when(asp), W[VoicelessStopTrans::k_aspirated].ms},
      {when([&] { return s.at_transition(u.syllable_edge) && s.is(kB, u.vow); }), W[VoicelessStopTrans::k_syllable_final_before_vowel].ms},
      {rvm::otherwise, W[VoicelessStopTrans::k].ms},
  };
  // The syllable-initial unstressed row has to precede the plain unstressed one, which would also
  // match it. An aspirated p with stress 0 at a syllable start gets the first, one later in its
  // syllable the second. The row for R is reached by unaspirated p alone.
  const rvm::Row<int32_t> p_rows[] = {
      {when([&] { return asp() && s.named(kB, u.pause); }), W[VoicelessStopTrans::p_aspirated_before_pause].ms},
      {when([&] { return asp() && s.at_start_of_A(u.syllable_edge) && s.stress(kA, 0); }), W[VoicelessStopTrans::p_aspirated_unstressed_syllable_initial].ms},
      {when([&] { return asp() && s.stress(kA, 0); }), W[VoicelessStopTrans::p_aspirated_unstressed].ms},
      {when(asp), W[VoicelessStopTrans::p_aspirated].ms},
      {when([&] { return s.is(kB, u.name_R) && s.stress(kB, 0); }), W[VoicelessStopTrans::p_before_unstressed_R].ms},
      {rvm::otherwise, W[VoicelessStopTrans::p].ms},
  };
  auto first = [&](std::span<const rvm::Row<int32_t>> rows) {
    // first_row wants a place as well as the rows. These tests find their phones themselves
    // through s, so the place given here moves nothing and just succeeds. It captures nothing, so
    // one static instance can serve every call.
    static const rvm::Place nowhere = [] { return true; };
    const rvm::Row<int32_t>* row = rvm::first_row(r, rows, nowhere);
    // The t, k and p lists each end in an otherwise row, so null is not the normal outcome. If it
    // comes, the value is taken from the general stop table V and not from the voiceless table W.
    return row != nullptr ? row->value : V[StopTrans::otherwise].ms;
  };
  // Row 2, the voiceless stops.
  auto voiceless = [&] {
    // The casts give all the returns one type: a lambda with no stated return type needs them to
    // agree, and first() yields int32_t.
    if (s.named(kB, u.phone_m)) return static_cast<int32_t>(W[VoicelessStopTrans::before_m].ms);  // 2a
    if (s.named(kA, u.phone_t)) return first(t_rows);              // 2b
    if (s.named(kA, u.phone_k)) return first(k_rows);              // 2c
    if (s.named(kA, u.phone_p)) return first(p_rows);              // 2d
    return static_cast<int32_t>(W[VoicelessStopTrans::otherwise].ms);                          // 2e
  };
  // voiceless is handed over as a callable and not as a value, so it is for the shared ladder to
  // decide whether the voiceless rows are tested at all. The lambda refers to locals of this rule
  // and must not be kept beyond the call.
  return dur.set(r, stop_transition_ms(r, s, u, voiceless));
}
RVM_SHARED(get_eng_stop_trans_dur);

// get_eng_son_trans_dur(dur): after a liquid or glide, by which one it is
// and the phone after it.
#define SON_TRANS_USES(X)              \
  SONORANT_TRANSITION_SHARED_USES(X)   \
  X(Table<RTrans>, r_ms, "r_trans_ms") \
  X(Table<YTrans>, y_ms, "y_trans_ms") \
  X(Table<LTrans>, l_ms, "l_trans_ms") \
  X(Table<WTrans>, w_ms, "w_trans_ms")
RVM_USES(SonTransUses, SON_TRANS_USES);

// A chooses the table and B, with the boundaries, the row. The result is gathered in t and stored
// once at the end, so no branch writes dur itself.
bool get_eng_son_trans_dur(rvm::Rule& r, const SonTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  // Takes pointers because an initializer list cannot hold references; they point at members of u,
  // which outlive the call. An empty list gives false.
  auto named_any = [&](std::initializer_list<const rvm::use::Text*> ts) {
    for (const rvm::use::Text* t : ts)
      if (s.named(kB, *t)) return true;
    return false;
  };
  auto obstruent_or_nasal = [&] { return s.is(kB, u.nas) || s.is(kB, u.stop) || s.is(kB, u.fric); };
  // Between A-1 and A: every mark from A's start leftwards up to A-1.
  auto between_A1_and_A = [&](const rvm::use::Streams& list) { return s.at_start_of_A(list); };
  int32_t t = u.r_ms[RTrans::otherwise].ms;  // an A that is none of the four: as after r
  // A has one name, so the order of the four branches does not affect the result. Inside each
  // branch the order of the rows does.
  if (s.named(kA, u.phone_r)) {
    const auto& V = u.r_ms;
    // k, m and J are tested before the wide consonant row, which could otherwise take them. k
    // counts just within the word: across a word edge it goes on to the wide row as a stop. That
    // row also goes by place, so an alveolar or palatal sonorant gets its value and does not reach
    // before_sonorant. o and c are kept out of the sonorant row and end at otherwise.
    t = pick(r, {
        {when([&] { return s.named(kB, u.pause); }), V[RTrans::before_pause].ms},
        {when([&] { return s.named(kB, u.phone_J); }), V[RTrans::before_J].ms},
        {when([&] { return !s.at_transition(u.word_edge) && s.named(kB, u.phone_k); }), V[RTrans::before_k].ms},
        {when([&] { return s.named(kB, u.phone_m); }), V[RTrans::before_m].ms},
        {when([&] { return s.is(kB, u.alv) || s.is(kB, u.pal) || obstruent_or_nasal(); }), V[RTrans::before_alveolar_palatal_obstruent_or_nasal].ms},
        {when([&] { return named_any({&u.phone_e, &u.phone_i}); }), V[RTrans::before_e_or_i].ms},
        {when([&] { return s.is(kB, u.son) && !s.is(kB, u.name_o) && !s.is(kB, u.name_c); }), V[RTrans::before_sonorant].ms},
    }, V[RTrans::otherwise].ms);
  } else if (s.named(kA, u.phone_y)) {
    const auto& V = u.y_ms;
    // The obstruent and nasal row stands before the syllable test, so it holds for y in either
    // position. The syllable-initial group ends in its own otherwise, so such a y goes no further:
    // before w it gets syllable_initial, not before_w. For the other y, a following r is kept out
    // of before_sonorant and gets otherwise unless it counts as velar.
    t = pick(r, {
        {when(obstruent_or_nasal), V[YTrans::before_obstruent_or_nasal].ms},
        {when([&] { return s.at_start_of_A(u.syllable_edge); }), 0,
         {{when([&] { return s.named(kB, u.phone_e); }), V[YTrans::syllable_initial_before_e].ms}, {when([&] { return s.is(kB, u.front); }), V[YTrans::syllable_initial_before_front].ms},
          {rvm::otherwise, V[YTrans::syllable_initial].ms}}},
        {when([&] { return s.named(kB, u.phone_w); }), V[YTrans::before_w].ms},
        {when([&] { return named_any({&u.phone_R, &u.phone_U, &u.phone_u, &u.phone_l, &u.phone_x}); }), V[YTrans::before_R_U_u_l_or_x].ms},
        {when([&] { return named_any({&u.phone_o, &u.phone_X}); }), V[YTrans::before_o_or_X].ms},
        {when([&] { return s.is(kB, u.son) && !s.is(kB, u.name_l) && !s.is(kB, u.name_r); }), V[YTrans::before_sonorant].ms},
        {when([&] { return s.is(kB, u.vel); }), V[YTrans::before_velar].ms},
    }, V[YTrans::otherwise].ms);
  } else if (s.named(kA, u.phone_l)) {
    const auto& V = u.l_ms;
    // m and r have their own rows within a word alone; across a word edge they are left to the
    // later tests. The last row leaves out alveolar and palatal consonants, which get otherwise,
    // the same value as vowels without a row.
    t = pick(r, {
        {when([&] { return !s.at_transition(u.word_edge) && s.named(kB, u.phone_m); }), V[LTrans::before_m].ms},
        {when([&] { return s.named(kB, u.phone_i); }), V[LTrans::before_i].ms},
        {when([&] { return !s.at_transition(u.word_edge) && s.named(kB, u.phone_r); }), V[LTrans::before_r].ms},
        {when([&] {
           // A-1, l and y must all lie in one word, so both junctions are checked: the one before
           // l by between_A1_and_A, the one after it by at_transition.
           return !between_A1_and_A(u.word_edge) && s.is(kA1, u.name_a) && !s.at_transition(u.word_edge) && s.named(kB, u.phone_y);
         }), V[LTrans::before_y_after_a].ms},
        {when([&] { return s.is(kB, u.con) && !s.is(kB, u.alv) && !s.is(kB, u.pal); }), V[LTrans::before_consonant].ms},
    }, V[LTrans::otherwise].ms);
  } else if (s.named(kA, u.phone_w)) {
    const auto& V = u.w_ms;
    // y and r are tested twice. The first time a word edge must be absent, so before_y and
    // before_r are left with the pairs that have one between w and B. Both tests have to come
    // before the sonorant and consonant rows, which would otherwise be able to take y and r.
    t = pick(r, {
        {when([&] { return s.is(kB, u.front) || s.is(kB, u.name_X); }), V[WTrans::before_front_or_X].ms},
        {when([&] { return !s.at_transition(u.word_edge) && (s.named(kB, u.phone_y) || s.named(kB, u.phone_r)); }), V[WTrans::before_y_or_r_in_word].ms},
        {when([&] { return s.named(kB, u.phone_y); }), V[WTrans::before_y].ms},
        {when([&] { return s.named(kB, u.phone_r); }), V[WTrans::before_r].ms},
        {when([&] { return s.is(kB, u.son); }), V[WTrans::before_sonorant].ms},
        {when([&] { return s.is(kB, u.con); }), V[WTrans::before_consonant].ms},
    }, V[WTrans::otherwise].ms);
  }
  return dur.set(r, t);
}
RVM_SHARED(get_eng_son_trans_dur);

}  // namespace enus61::speech
