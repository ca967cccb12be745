// The British transitions after a nasal, a fricative, a stop and a
// sonorant. They read
// the two sides of the transition as US English's rules do
// (enus61/speech/transition_sides.h), but their cases differ: after m the
// British rows test syllable rather than word boundaries and time m before
// U apart; after a fricative the same phone on both sides, not the same
// place, gives the shortest transition, and the s and f rows test the
// other boundary.
#include "Engine/Languages/engb61/durations/durations_rules.h"
#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Languages/enus61/speech/stop_transitions.h"
#include "Engine/Languages/enus61/speech/transition_sides.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace engb61::durations {
namespace {

using enus61::speech::pick;
using enus61::speech::when;
using enus61::speech::StopTrans;
using enus61::speech::transition::kA;
using enus61::speech::transition::kA1;
using enus61::speech::transition::kB;
using enus61::speech::transition::Sides;

// The four duration rules below share one pattern: a row list becomes a table of milliseconds, a
// uses list names what the rule reads, and the rule walks an ordered list of cases to choose the
// row whose number goes into dur. This macro gives the four tables their single column, which the
// rules read as .ms, so renaming it means changing each lookup.
#define UK_TRANS_MS_COLUMN(C) C(value, ms)
// Each name here is the enumerator the rule looks up as T::name, with the same spelling as its
// string. The order of this list does not decide which row wins; the order of the cases inside the
// rule does. A row added here has no effect until a case in get_eng_nas_trans_dur refers to it.
#define UK_NAS_TRANS_ROWS(R)                                              \
  R(m_before_pause, "m_before_pause")                                     \
  R(n_before_pause, "n_before_pause")                                     \
  R(before_pause, "before_pause")                                         \
  R(velar_before_alveolar, "velar_before_alveolar")                       \
  R(before_stop, "before_stop")                                           \
  R(labial_before_alveolar_fricative, "labial_before_alveolar_fricative") \
  R(before_fricative, "before_fricative")                                 \
  R(before_nasal, "before_nasal")                                         \
  R(n_before_l, "n_before_l")                                             \
  R(after_n, "after_n")                                                   \
  R(m_before_c_or_a, "m_before_c_or_a")                                   \
  R(m_before_U, "m_before_U")                                             \
  R(m_before_u, "m_before_u")                                             \
  R(m_before_schwa, "m_before_schwa")                                     \
  R(m_before_vowel, "m_before_vowel")                                     \
  R(m_before_w, "m_before_w")                                             \
  R(after_m, "after_m")                                                   \
  R(otherwise, "otherwise")
RVM_TABLE(UkNasTrans, UK_TRANS_MS_COLUMN, UK_NAS_TRANS_ROWS);
// The names give a row's main condition but not the cases tried before it. before_vowel, for
// example, does not cover v, s or D before a vowel, because those phones have their own cases
// earlier in the rule.
#define UK_FRIC_TRANS_ROWS(R)                                             \
  R(palatal_before_r, "palatal_before_r")                                 \
  R(interdental_before_r, "interdental_before_r")                         \
  R(before_r, "before_r")                                                 \
  R(before_nasal, "before_nasal")                                         \
  R(before_stop, "before_stop")                                           \
  R(same_phone, "same_phone")                                             \
  R(before_fricative_in_syllable, "before_fricative_in_syllable")         \
  R(z_before_D, "z_before_D")                                             \
  R(before_fricative, "before_fricative")                                 \
  R(after_v, "after_v")                                                   \
  R(s_before_l_in_word, "s_before_l_in_word")                             \
  R(s_before_e, "s_before_e")                                             \
  R(after_s, "after_s")                                                   \
  R(D_before_schwa, "D_before_schwa")                                     \
  R(D_before_i, "D_before_i")                                             \
  R(after_D, "after_D")                                                   \
  R(before_vowel, "before_vowel")                                         \
  R(f_before_l_in_word, "f_before_l_in_word")                             \
  R(f_before_pause, "f_before_pause")                                     \
  R(otherwise, "otherwise")
RVM_TABLE(UkFricTrans, UK_TRANS_MS_COLUMN, UK_FRIC_TRANS_ROWS);

// The prefix r, y, l or w is the phone before the transition, and the rule enters one group by
// that phone. The single otherwise row serves the r, y and w groups as well as other phones, so
// changing its number moves them all; l ends in after_l instead.
#define UK_SON_TRANS_ROWS(R)                                              \
  R(r_before_pause, "r_before_pause")                                     \
  R(r_before_J, "r_before_J")                                             \
  R(r_before_k_in_word, "r_before_k_in_word")                             \
  R(r_before_m, "r_before_m")                                             \
  R(r_before_alveolar_or_palatal, "r_before_alveolar_or_palatal")         \
  R(r_before_obstruent_or_nasal, "r_before_obstruent_or_nasal")           \
  R(r_before_e_or_i, "r_before_e_or_i")                                   \
  R(r_before_o_or_c, "r_before_o_or_c")                                   \
  R(r_before_sonorant, "r_before_sonorant")                               \
  R(y_before_e_u_or_U, "y_before_e_u_or_U")                               \
  R(y_before_vowel, "y_before_vowel")                                     \
  R(y_before_obstruent_or_nasal, "y_before_obstruent_or_nasal")           \
  R(y_syllable_initial_before_e, "y_syllable_initial_before_e")           \
  R(y_syllable_initial_before_front, "y_syllable_initial_before_front")   \
  R(y_syllable_initial, "y_syllable_initial")                             \
  R(y_before_w, "y_before_w")                                             \
  R(y_before_R_U_u_l_or_x, "y_before_R_U_u_l_or_x")                       \
  R(y_before_o_or_X, "y_before_o_or_X")                                   \
  R(y_before_sonorant, "y_before_sonorant")                               \
  R(y_before_velar, "y_before_velar")                                     \
  R(l_before_m_in_word, "l_before_m_in_word")                             \
  R(l_before_i, "l_before_i")                                             \
  R(l_before_r_in_word, "l_before_r_in_word")                             \
  R(l_before_y_after_a, "l_before_y_after_a")                             \
  R(l_before_consonant, "l_before_consonant")                             \
  R(after_l, "after_l")                                                   \
  R(w_before_o, "w_before_o")                                             \
  R(w_before_front_or_X, "w_before_front_or_X")                           \
  R(w_before_y_or_r_in_word, "w_before_y_or_r_in_word")                   \
  R(w_before_y, "w_before_y")                                             \
  R(w_before_r, "w_before_r")                                             \
  R(w_before_sonorant, "w_before_sonorant")                               \
  R(w_before_consonant, "w_before_consonant")                             \
  R(otherwise, "otherwise")
RVM_TABLE(UkSonTrans, UK_TRANS_MS_COLUMN, UK_SON_TRANS_ROWS);

// get_eng_nas_trans_dur(dur): after a nasal.
#define NAS_TRANS_USES(X)                           \
  NASAL_TRANSITION_SHARED_USES(X)                   \
  X(Text, m_before, "uk_trans.m_before")            \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Short, british, "dialect_british")              \
  X(Table<UkNasTrans>, nas_ms, "uk_nas_trans_ms")
// Members the rule reads but this list does not add, such as u.pause, u.dialect and u.phone_m,
// come from the shared nasal list. The four added here are the ones the British cases need on top
// of it.
RVM_USES(NasTransUses, NAS_TRANS_USES);

// Sets dur in each case, since the pick below ends in a fallback, and passes back the result of
// dur.set.
bool get_eng_nas_trans_dur(rvm::Rule& r, const NasTransUses& u, rvm::IntVar dur) {
  // Sides reads the phones around the transition: kA is the phone before it and kB the phone after
  // it. The tests call is with a feature or name value and named with a text from the uses list,
  // and the two kinds of argument are not interchangeable.
  const Sides s{r, u};
  // The table lookups in the list below are all made while the list is built, before a condition
  // has run, so the table must be able to answer for each row named. The conditions are lambdas
  // and run only when pick reaches them.
  const auto& V = u.nas_ms;
  using T = UkNasTrans;
  // Read once for the two rows that depend on it, m_before_U and m_before_vowel. In another
  // dialect both fail and the phone moves on: m before U then matches none of the later m tests
  // and ends at after_m.
  const bool british = u.dialect.get(r) == u.british.get(r);
  // True when no syllable edge lies at the transition. m before c or a across a syllable edge
  // therefore misses the first m row and can still be taken by the vowel row.
  auto in_syllable = [&] { return !s.at_transition(u.syllable_edge); };
  // The first case that holds wins, so narrow cases stand above wide ones. A velar nasal before an
  // alveolar stop takes velar_before_alveolar, but before a velar stop it takes before_stop. m
  // before s takes labial_before_alveolar_fricative, while n before s takes before_fricative. The
  // 0 beside a group is a placeholder for its nested list. Each nested list ends in its own
  // otherwise, so once a group's condition holds no later case is tried: n never gets past
  // after_n.
  return dur.set(r, pick(r, {
      {when([&] { return s.named(kB, u.pause); }), 0,  // 1-3
       {{when([&] { return s.named(kA, u.phone_m); }), V[T::m_before_pause].ms},
        {when([&] { return s.named(kA, u.phone_n); }), V[T::n_before_pause].ms},
        {rvm::otherwise, V[T::before_pause].ms}}},
      {when([&] { return s.is(kB, u.alv) && s.is(kA, u.vel); }), V[T::velar_before_alveolar].ms},  // 4
      {when([&] { return s.is(kB, u.stop); }), V[T::before_stop].ms},                                // 5
      {when([&] { return s.is(kB, u.fric); }), 0,                                                    // 6, 7
       {{when([&] { return s.is(kA, u.lab) && s.is(kB, u.alv); }), V[T::labial_before_alveolar_fricative].ms},
        {rvm::otherwise, V[T::before_fricative].ms}}},
      {when([&] { return s.is(kB, u.nas); }), V[T::before_nasal].ms},  // 8
      {when([&] { return s.named(kA, u.phone_n); }), 0,                // 9, 10
       {{when([&] { return s.named(kB, u.phone_l); }), V[T::n_before_l].ms}, {rvm::otherwise, V[T::after_n].ms}}},
      {when([&] { return s.named(kA, u.phone_m); }), 0,  // 11-17
       {{when([&] { return in_syllable() && (s.is(kB, u.name_c) || s.is(kB, u.name_a)); }), V[T::m_before_c_or_a].ms},
        {when([&] { return british && s.named(kB, u.m_before); }), V[T::m_before_U].ms},
        {when([&] { return s.named(kB, u.phone_u); }), V[T::m_before_u].ms},
        {when([&] { return in_syllable() && s.named(kB, u.phone_x); }), V[T::m_before_schwa].ms},
        {when([&] { return british && s.is(kB, u.vow); }), V[T::m_before_vowel].ms},
        {when([&] { return s.named(kB, u.phone_w); }), V[T::m_before_w].ms},
        {rvm::otherwise, V[T::after_m].ms}}},
  }, V[T::otherwise].ms));  // 18
}

// get_eng_fric_trans_dur(dur): after a fricative.
#define FRIC_TRANS_USES(X)            \
  FRICATIVE_TRANSITION_SHARED_USES(X) \
  X(Table<UkFricTrans>, fric_ms, "uk_fric_trans_ms")
// Only the table is added here; the phones, places and the syllable and word edges that the rule
// tests come from the shared fricative list.
RVM_USES(FricTransUses, FRIC_TRANS_USES);

// The cases look first at the phone after the fricative, then at the fricative itself, with
// before_vowel standing between the groups for D and f. Like the nasal rule it has a fallback, so
// dur is set whatever the two phones are.
bool get_eng_fric_trans_dur(rvm::Rule& r, const FricTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.fric_ms;
  using T = UkFricTrans;
  // Order carries much of the meaning. A palatal that follows an alveolar stop is kept out of
  // palatal_before_r and ends at before_r. same_phone comes before the fricative rows, so s before
  // s takes it inside a syllable or across one. z before D inside a syllable is taken by
  // before_fricative_in_syllable, which leaves z_before_D for the two split by a syllable edge. f
  // before a vowel takes before_vowel, so the f group sees only what remains, and its otherwise
  // gives the same number as the final fallback.
  return dur.set(r, pick(r, {
      {when([&] { return s.named(kB, u.phone_r); }), 0,  // 1-3
       {{when([&] { return s.is(kA, u.pal) && !(s.is(kA1, u.stop) && s.is(kA1, u.alv)); }), V[T::palatal_before_r].ms},
        {when([&] { return s.is(kA, u.intd); }), V[T::interdental_before_r].ms},
        {rvm::otherwise, V[T::before_r].ms}}},
      {when([&] { return s.is(kB, u.nas); }), V[T::before_nasal].ms},   // 4
      {when([&] { return s.is(kB, u.stop); }), V[T::before_stop].ms},   // 5
      {when([&] { return s.same_phone(); }), V[T::same_phone].ms},      // 6
      {when([&] { return !s.at_mark(u.phone_end, u.syllable_edge) && s.is(kB, u.fric); }),
       V[T::before_fricative_in_syllable].ms},                                                                   // 7
      {when([&] { return s.named(kA, u.phone_z) && s.named(kB, u.phone_D); }), V[T::z_before_D].ms},          // 8
      {when([&] { return s.is(kB, u.fric); }), V[T::before_fricative].ms},                                      // 9
      {when([&] { return s.named(kA, u.phone_v); }), V[T::after_v].ms},                                         // 10
      {when([&] { return s.named(kA, u.phone_s); }), 0,                                                         // 11-13
       {{when([&] { return !s.from(u.trans_end, rvm::rightwards, u.word_edge) && s.named(kB, u.phone_l); }),
         V[T::s_before_l_in_word].ms},
        {when([&] { return s.named(kB, u.phone_e); }), V[T::s_before_e].ms},
        {rvm::otherwise, V[T::after_s].ms}}},
      {when([&] { return s.named(kA, u.phone_D); }), 0,  // 14-16
       {{when([&] { return s.named(kB, u.phone_x); }), V[T::D_before_schwa].ms},
        {when([&] { return s.named(kB, u.phone_i); }), V[T::D_before_i].ms},
        {rvm::otherwise, V[T::after_D].ms}}},
      {when([&] { return s.is(kB, u.vow); }), V[T::before_vowel].ms},  // 17
      {when([&] { return s.named(kA, u.phone_f); }), 0,                // 18-20
       {{when([&] { return !s.at_transition(u.word_edge) && s.named(kB, u.phone_l); }), V[T::f_before_l_in_word].ms},
        {when([&] { return s.named(kB, u.pause); }), V[T::f_before_pause].ms},
        {rvm::otherwise, V[T::otherwise].ms}}},
  }, V[T::otherwise].ms));  // 20
}

// get_eng_son_trans_dur(dur): after r, y, l or w, by which one it is and
// the phone after it. List C is the syllable stream, list D the word
// stream.
#define SON_TRANS_USES(X)            \
  SONORANT_TRANSITION_SHARED_USES(X) \
  X(Value, vow, "phone.class=vow")   \
  X(Table<UkSonTrans>, son_ms, "uk_son_trans_ms")
// Phones appear in two forms in this rule: phone_o, for instance, is a text for named, and name_o
// is a value for is. The vowel class is added here because the y group tests it, and the rest
// comes from the shared sonorant list.
RVM_USES(SonTransUses, SON_TRANS_USES);

// Splits on the phone before the transition first, so the groups for r, y, l and w are independent
// and can be reordered among themselves. The order inside each group cannot be changed freely,
// because later rows rely on earlier ones having taken their phones.
bool get_eng_son_trans_dur(rvm::Rule& r, const SonTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.son_ms;
  using T = UkSonTrans;
  // Tests the phone after the transition against several texts and stops at the first match. It
  // takes pointers because an initializer_list cannot hold references; they point at members of u,
  // which outlives the call.
  auto named_any = [&](std::initializer_list<const rvm::use::Text*> ts) {
    for (const rvm::use::Text* t : ts)
      if (s.named(kB, *t)) return true;
    return false;
  };
  // Shared by the r and y groups. In the r group the alveolar and palatal row stands above it, so
  // r before t never gets here, while r before k across a word edge does.
  auto obstruent_or_nasal = [&] { return s.is(kB, u.nas) || s.is(kB, u.stop) || s.is(kB, u.fric); };
  // True when no word edge lies at the transition. Rows with this test come before the row that
  // handles the same phone across words, so w before y takes w_before_y_or_r_in_word inside a word
  // and w_before_y between words.
  auto in_word = [&] { return !s.at_transition(u.word_edge); };
  // In the r group, e and i, then o and c, are taken before r_before_sonorant can claim them. In
  // the y group, y_syllable_initial takes whatever is left for a y that starts a syllable, so the
  // rows from y_before_w down apply only to a y that does not. In the l group, m or r across a
  // word edge fails its own row and goes on to the consonant row and then after_l.
  return dur.set(r, pick(r, {
      {when([&] { return s.named(kA, u.phone_r); }), 0,  // 1
       {{when([&] { return s.named(kB, u.pause); }), V[T::r_before_pause].ms},
        {when([&] { return s.named(kB, u.phone_J); }), V[T::r_before_J].ms},
        {when([&] { return in_word() && s.named(kB, u.phone_k); }), V[T::r_before_k_in_word].ms},
        {when([&] { return s.named(kB, u.phone_m); }), V[T::r_before_m].ms},
        {when([&] { return s.is(kB, u.alv) || s.is(kB, u.pal); }), V[T::r_before_alveolar_or_palatal].ms},
        {when(obstruent_or_nasal), V[T::r_before_obstruent_or_nasal].ms},
        {when([&] { return named_any({&u.phone_e, &u.phone_i}); }), V[T::r_before_e_or_i].ms},
        {when([&] { return s.is(kB, u.son) && (s.is(kB, u.name_o) || s.is(kB, u.name_c)); }), V[T::r_before_o_or_c].ms},
        {when([&] { return s.is(kB, u.son); }), V[T::r_before_sonorant].ms},
        {rvm::otherwise, V[T::otherwise].ms}}},
      {when([&] { return s.named(kA, u.phone_y); }), 0,  // 2
       {{when([&] { return s.is(kB, u.vow) && named_any({&u.phone_e, &u.phone_u, &u.phone_U}); }), V[T::y_before_e_u_or_U].ms},
        {when([&] { return s.is(kB, u.vow); }), V[T::y_before_vowel].ms},
        {when(obstruent_or_nasal), V[T::y_before_obstruent_or_nasal].ms},
        {when([&] { return s.at_start_of_A(u.syllable_edge) && s.named(kB, u.phone_e); }), V[T::y_syllable_initial_before_e].ms},
        {when([&] { return s.at_start_of_A(u.syllable_edge) && s.is(kB, u.front); }), V[T::y_syllable_initial_before_front].ms},
        {when([&] { return s.at_start_of_A(u.syllable_edge); }), V[T::y_syllable_initial].ms},
        {when([&] { return s.named(kB, u.phone_w); }), V[T::y_before_w].ms},
        {when([&] { return named_any({&u.phone_R, &u.phone_U, &u.phone_u, &u.phone_l, &u.phone_x}); }), V[T::y_before_R_U_u_l_or_x].ms},
        {when([&] { return named_any({&u.phone_o, &u.phone_X}); }), V[T::y_before_o_or_X].ms},
        {when([&] { return s.is(kB, u.son) && !s.is(kB, u.name_l) && !s.is(kB, u.name_r); }), V[T::y_before_sonorant].ms},
        {when([&] { return s.is(kB, u.vel); }), V[T::y_before_velar].ms},
        {rvm::otherwise, V[T::otherwise].ms}}},
      {when([&] { return s.named(kA, u.phone_l); }), 0,  // 3
       {{when([&] { return in_word() && s.named(kB, u.phone_m); }), V[T::l_before_m_in_word].ms},
        {when([&] { return s.named(kB, u.phone_i); }), V[T::l_before_i].ms},
        {when([&] { return in_word() && s.named(kB, u.phone_r); }), V[T::l_before_r_in_word].ms},
        {when([&] {
           // All three phones must lie in one word. The first test rules out an l that begins its
           // word, since the a before it would then belong to the previous word, and in_word does
           // the same for the y after it.
           return !s.at_start_of_A(u.word_edge) && s.is(kA1, u.name_a) && in_word() && s.named(kB, u.phone_y);
         }), V[T::l_before_y_after_a].ms},
        {when([&] { return s.is(kB, u.con) && !s.is(kB, u.alv) && !s.is(kB, u.pal); }), V[T::l_before_consonant].ms},
        {rvm::otherwise, V[T::after_l].ms}}},
      {when([&] { return s.named(kA, u.phone_w); }), 0,  // 4
       {{when([&] { return s.named(kB, u.phone_o); }), V[T::w_before_o].ms},
        {when([&] { return s.is(kB, u.front) || s.is(kB, u.name_X); }), V[T::w_before_front_or_X].ms},
        {when([&] { return in_word() && (s.named(kB, u.phone_y) || s.named(kB, u.phone_r)); }), V[T::w_before_y_or_r_in_word].ms},
        {when([&] { return s.named(kB, u.phone_y); }), V[T::w_before_y].ms},
        {when([&] { return s.named(kB, u.phone_r); }), V[T::w_before_r].ms},
        {when([&] { return s.is(kB, u.son); }), V[T::w_before_sonorant].ms},
        {when([&] { return s.is(kB, u.con); }), V[T::w_before_consonant].ms},
        {rvm::otherwise, V[T::otherwise].ms}}},
  }, V[T::otherwise].ms));  // 5
}

// get_eng_stop_trans_dur(dur): after a stop. Before an obstruent or a
// nasal and after a voiced stop as US English times it
// (enus61/speech/stop_transitions.h); a voiceless stop by the British
// list: shorter before a weaker word, after aspiration at a syllable's
// edge and in a syllable not primary-stressed, then t, k and p by the
// phone after them. List C is the syllable stream, list D the word
// stream, as for the sonorants.
#define UK_VOICELESS_STOP_TRANS_ROWS(R)                                   \
  R(before_m, "before_m")                                                 \
  R(before_weaker_word, "before_weaker_word")                             \
  R(aspirated_at_syllable_edge, "aspirated_at_syllable_edge")             \
  R(not_primary_stressed, "not_primary_stressed")                         \
  R(t_unaspirated, "t_unaspirated")                                       \
  R(t_before_pause, "t_before_pause")                                     \
  R(t_word_final_before_r, "t_word_final_before_r")                       \
  R(t_word_final_before_w, "t_word_final_before_w")                       \
  R(t, "t")                                                               \
  R(k_before_a_y_in_word, "k_before_a_y_in_word")                         \
  R(k_before_y_in_word, "k_before_y_in_word")                             \
  R(k_before_l_at_syllable_edge, "k_before_l_at_syllable_edge")           \
  R(k_before_l, "k_before_l")                                             \
  R(k_aspirated_before_pause, "k_aspirated_before_pause")                 \
  R(k_aspirated_before_unstressed_vowel, "k_aspirated_before_unstressed_vowel") \
  R(k_aspirated_at_syllable_edge, "k_aspirated_at_syllable_edge")         \
  R(k_aspirated, "k_aspirated")                                           \
  R(k_syllable_final_before_vowel, "k_syllable_final_before_vowel")       \
  R(k, "k")                                                               \
  R(p_aspirated_before_pause, "p_aspirated_before_pause")                 \
  R(p_aspirated, "p_aspirated")                                           \
  R(p_before_unstressed_R, "p_before_unstressed_R")                       \
  R(p, "p")                                                               \
  R(otherwise, "otherwise")
// These rows serve voiceless stops only. The prefix t, k or p marks rows for one stop, and the
// rows without a prefix are tried before them for all three.
RVM_TABLE(UkVoicelessStopTrans, UK_TRANS_MS_COLUMN, UK_VOICELESS_STOP_TRANS_ROWS);

#define STOP_TRANS_USES(X)                                                \
  STOP_TRANSITION_SHARED_USES(X)                                          \
  X(Stream, word, "word")                                                 \
  X(Stream, syllable, "syllable")                                         \
  X(Field, word_level, "word.stress_level")                               \
  X(Value, asp, "phone.transition=asp")                                   \
  X(Value, name_R, "phone.name=R")                                        \
  X(Text, phone_p, "speech.phone_p")                                      \
  X(Text, phone_m, "speech.phone_m")                                      \
  X(Text, phone_r, "speech.phone_r")                                      \
  X(Text, phone_w, "speech.phone_w")                                      \
  X(Text, phone_l, "speech.phone_l")                                      \
  X(Text, k_before_a, "uk_trans.k_before_a")                              \
  X(Text, k_before_b, "uk_trans.k_before_b")                              \
  X(Streams, syllable_edge, "speech.syllable_edge")                       \
  X(Short, stress_ref, "stress_ref")                                      \
  X(Table<UkVoicelessStopTrans>, voiceless_ms, "uk_voiceless_stop_trans_ms")
// k_before_a and k_before_b are texts kept under uk_trans, not phones spelled out in the rule, so
// the set of phones they match can only be seen where those texts are defined. stress_ref is the
// level that before_weaker_word compares with.
RVM_USES(StopTransUses, STOP_TRANS_USES);

// Only the voiceless list is built here. The choice between it and the shared timings is left to
// stop_transition_ms, which gets the list as a callable.
bool get_eng_stop_trans_dur(rvm::Rule& r, const StopTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.voiceless_ms;
  using T = UkVoicelessStopTrans;
  auto asp = [&] { return s.is(kA, u.asp); };
  // Not the plain negation of asp. s.A() has to succeed first, and it puts the rule on the stop
  // that r.is then reads; if it fails, the answer is false and the stop is not counted as
  // unaspirated.
  auto not_asp = [&] { return s.A() && !r.is(u.asp); };
  // List C (the syllable) and list D (the word) at the boundary, from its
  // first mark over the marks after it.
  auto at_c = [&] { return s.at_transition(u.syllable_edge); };
  // The word counterpart of at_c. The t and k cases use it both ways: t_word_final_before_r needs
  // a word edge, while the k rows before y need there to be none.
  auto at_d = [&] { return s.at_transition(u.word_edge); };
  // The boundary begins a word (a scan of the word stream starts there)
  // whose level is below the reference.
  auto before_weaker_word = [&] {
    // The three steps depend on each other: the scan finds the word boundary, token_next moves to
    // the word that begins there, and field_below reads the level of that word. With a reference
    // of 2, a following word at level 1 qualifies and one at level 2 does not.
    return r.scan(u.phone_end, u.word, rvm::rightwards) && r.token_next(u.word) &&
           r.field_below(u.word_level, u.stress_ref.get(r));
  };
  // Q is k_before_a, inside the word, and a y follows it in its word
  // (the named test leaves the scan right after Q).
  auto before_a_y_in_word = [&] {
    // The order of these tests matters. The scan for a word edge starts where the named test
    // stopped, just after Q, so nothing that moves the scan may come between them. Finding an edge
    // there means Q ends the word, and no y can follow it inside.
    if (at_d() || !s.named(kB, u.k_before_a) || r.scan_to_boundary(u.word_edge)) return false;
    // The edge scan may have moved the position, so s.B() goes back to Q before stepping over it
    // and reading the next phone. k, Q and y in one word give true; k and Q followed by any other
    // phone give false.
    return s.B() && r.over_token() && r.token_next(u.phone) && r.text(u.phone_y);
  };
  // Runs only when called, and its helpers capture the locals of this rule by reference, so it
  // must not be kept beyond the rule's return.
  auto voiceless = [&]() -> int32_t {
    // Rows a to d apply to any voiceless stop, and d takes those whose stress field is not 1, so
    // the t, k and p groups are in effect for primary stress. A weaker following word is tested
    // before aspiration and wins over it. Among the k rows, those before l stand above the
    // aspirated ones, so the l decides first. An unaspirated p before an unstressed R takes
    // p_before_unstressed_R, but an aspirated p has already stopped at p_aspirated.
    return pick(r, {
        {when([&] { return s.named(kB, u.phone_m); }), V[T::before_m].ms},                      // a
        {when(before_weaker_word), V[T::before_weaker_word].ms},                                 // b
        {when([&] { return asp() && at_c(); }), V[T::aspirated_at_syllable_edge].ms},            // c
        {when([&] { return s.A() && !r.field_eq(u.stress, 1); }), V[T::not_primary_stressed].ms},  // d
        {when([&] { return s.named(kA, u.phone_t); }), 0,                                        // e
         {{when(not_asp), V[T::t_unaspirated].ms},
          {when([&] { return s.named(kB, u.pause); }), V[T::t_before_pause].ms},
          {when([&] { return at_d() && s.named(kB, u.phone_r); }), V[T::t_word_final_before_r].ms},
          {when([&] { return at_d() && s.named(kB, u.phone_w); }), V[T::t_word_final_before_w].ms},
          {rvm::otherwise, V[T::t].ms}}},
        {when([&] { return s.named(kA, u.phone_k); }), 0,  // f
         {{when(before_a_y_in_word), V[T::k_before_a_y_in_word].ms},
          {when([&] { return !at_d() && s.named(kB, u.k_before_b); }), V[T::k_before_y_in_word].ms},
          {when([&] { return s.named(kB, u.phone_l) && r.scan(u.phone_end, u.syllable, rvm::rightwards); }),
           V[T::k_before_l_at_syllable_edge].ms},
          {when([&] { return s.named(kB, u.phone_l); }), V[T::k_before_l].ms},
          {when([&] { return asp() && s.named(kB, u.pause); }), V[T::k_aspirated_before_pause].ms},
          {when([&] { return asp() && s.is(kB, u.vow) && s.stress(kB, 0); }), V[T::k_aspirated_before_unstressed_vowel].ms},
          {when([&] { return asp() && at_c(); }), V[T::k_aspirated_at_syllable_edge].ms},
          {when(asp), V[T::k_aspirated].ms},
          {when([&] { return at_c() && s.is(kB, u.vow); }), V[T::k_syllable_final_before_vowel].ms},
          {rvm::otherwise, V[T::k].ms}}},
        {when([&] { return s.named(kA, u.phone_p); }), 0,  // g
         {{when([&] { return asp() && s.named(kB, u.pause); }), V[T::p_aspirated_before_pause].ms},
          {when(asp), V[T::p_aspirated].ms},
          {when([&] { return s.is(kB, u.name_R) && s.stress(kB, 0); }), V[T::p_before_unstressed_R].ms},
          {rvm::otherwise, V[T::p].ms}}},
    }, V[T::otherwise].ms);  // h
  };
  // voiceless is handed over uncalled, so its scans run only if the shared function asks for them.
  // The number that comes back is stored in dur whichever list it came from.
  return dur.set(r, enus61::speech::stop_transition_ms(r, s, u, voiceless));
}

}  // namespace

// The four rules have internal linkage from the unnamed namespace, so no other source file can
// name them directly. These lines stand outside it and are the only place here that refers to them
// after their definitions; a rule added above needs a line of its own.
RVM_SHARED(get_eng_stop_trans_dur);
RVM_SHARED(get_eng_nas_trans_dur);
RVM_SHARED(get_eng_fric_trans_dur);
RVM_SHARED(get_eng_son_trans_dur);

}  // namespace engb61::durations
