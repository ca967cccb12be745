// The Finnish continuants' inherent durations: the fricatives, the
// glides j and w, the liquids and the nasals. Each rule tries its cases
// in order and takes the duration of the first that holds (a row of its
// table); the walk's reduction then adjusts it.
#include "Engine/Languages/fifi/consonant_durations/consonant_durations.h"
#include "Engine/Languages/fifi/consonant_durations/rules.h"

namespace fifi::consonant_durations {

// Each list is what one rule binds: the shared consonant uses plus its own table of durations. The
// table is bound as ms in each list because FIN_CONTINUANT_RULE reads u.ms, and the list must be
// called the rule's name followed by _USES because that macro pastes it together.
#define fin_ph_f_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinFMs>, ms, "f_ms")
#define fin_ph_v_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinVMs>, ms, "v_ms")
#define fin_ph_z_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinZMs>, ms, "z_ms")
#define fin_ph_Z_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinZhMs>, ms, "Z_ms")
#define fin_ph_S_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinShMs>, ms, "S_ms")
#define fin_ph_R_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinTrillRMs>, ms, "R_ms")
#define fin_ph_w_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinWMs>, ms, "w_ms")
#define fin_ph_s_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinSMs>, ms, "s_ms")
#define fin_ph_j_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinJMs>, ms, "j_ms")
#define fin_ph_l_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinLMs>, ms, "l_ms")
#define fin_ph_r_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinRMs>, ms, "r_ms")
#define fin_ph_m_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinMMs>, ms, "m_ms")
#define fin_ph_G_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinEngMs>, ms, "G_ms")
#define fin_ph_n_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinNMs>, ms, "n_ms")

// The three types are template parameters because each rule has its own uses type and its own
// table. The first return wins, so moving a test changes which contexts reach the ones below it.
#define FIN_VALUE(name) \
  template <class A, class U, class T> \
  int32_t value_of_##name(const A& a, [[maybe_unused]] const U& u, const T& V)

namespace {

FIN_VALUE(fin_ph_f_dur) {
  using W = FinFMs;
  // With no phone before the f the test does not hold, so the f takes the otherwise row.
  return a.p.voiceless_consonant() ? V[W::after_voiceless].ms : V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_v_dur) {
  using W = FinVMs;
  // The phone before decides first: a v between two consonants takes after_consonant, not
  // before_consonant.
  if (a.p.consonant()) return V[W::after_consonant].ms;
  if (a.n.consonant()) return V[W::before_consonant].ms;
  if (a.n.long_()) return V[W::before_long].ms;
  return V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_z_dur) {
  using W = FinZMs;
  // Both conditions must hold for the first row; a consonant that belongs to the syllable before
  // leaves the z at otherwise.
  return a.p.consonant() && a.in_syllable_with_prev() ? V[W::after_consonant_in_syllable].ms : V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_Z_dur) {
  using W = FinZhMs;
  return a.p.consonant() && a.in_syllable_with_prev() ? V[W::after_consonant_in_syllable].ms : V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_S_dur) {
  using W = FinShMs;
  // In the sequence t S S the first S stops here with after_t, although another S follows, and the
  // second goes on to after_S.
  if (a.p.is(u.name_t)) return V[W::after_t].ms;
  if (a.n.is(u.name_S)) return V[W::before_S].ms;
  if (a.p.is(u.name_S)) return V[W::after_S].ms;
  if (a.p.stress(0)) return V[W::after_unstressed].ms;
  return V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_R_dur) {
  using W = FinTrillRMs;
  if (a.p.vowel() && a.p.stress(0) && a.n.vowel() && a.n.stress(0)) return V[W::between_unstressed_vowels].ms;
  return V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_w_dur) {
  using W = FinWMs;
  // The negation covers the whole pair, so a w with nothing after it leaves here too. The tests
  // below see only a w before a vowel of stress 1.
  if (!(a.n.vowel() && a.n.stress(1))) return V[W::not_before_stressed_vowel].ms;
  // The narrower case has to come before the plain obstruent test, which would take it as well.
  if (a.p.obstruent() && a.in_syllable_with_prev()) return V[W::after_obstruent_in_syllable].ms;
  if (a.p.obstruent()) return V[W::after_obstruent].ms;
  if (a.p.vowel()) return V[W::after_vowel].ms;
  return V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_s_dur) {
  using W = FinSMs;
  if (a.starts(u.inton_phr) || a.p.spells(u.edge)) return V[W::phrase_initial].ms;
  if (a.n.spells(u.edge)) return V[W::before_edge].ms;
  // The first half of a doubled s is timed here by stress and the second by after_s below. A
  // second half that stands before the edge has already returned with before_edge.
  if (a.n.is(u.name_s))
    return a.by_stress(V[W::before_s_unstressed].ms, V[W::before_s_primary].ms, V[W::before_s_secondary].ms);
  if (a.p.is(u.name_s)) return V[W::after_s].ms;
  // This asks only that the next phone lacks voicing, not that it is a consonant. It comes before
  // the word test, so a word-final s before a voiceless phone does not get word_final.
  if (a.n.voiceless()) return a.n.is(u.name_t) ? V[W::before_t].ms : V[W::before_voiceless].ms;
  if (a.ends(u.word)) return V[W::word_final].ms;
  if (a.n.long_()) return V[W::before_long].ms;
  if (a.n.vowel() && a.n.stress(0)) return V[W::before_unstressed_vowel].ms;
  return V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_j_dur) {
  using W = FinJMs;
  if (a.starts(u.inton_phr)) return V[W::phrase_initial].ms;
  if (a.starts(u.word)) return V[W::word_initial].ms;
  // Either neighbour will do, so both halves of a doubled j share one row, unless an initial
  // position has already claimed the first.
  if (a.p.is(u.name_j) || a.n.is(u.name_j)) return V[W::beside_j].ms;
  if (a.p.glide()) return V[W::after_glide].ms;
  if (a.p.is(u.name_r) || a.p.is(u.name_l)) return V[W::after_liquid].ms;
  if (a.p.vowel()) {
    if (a.c.stress(1) && a.n.vowel()) return V[W::stressed_before_vowel].ms;
    // Stress 1 before a vowel returned on the line above, so what matches here is a j with some
    // other nonzero stress: a j of stress 2 before a vowel of stress 0 takes this row.
    if (!a.c.stress(0) && a.n.vowel() && a.n.stress(0)) return V[W::before_unstressed_vowel].ms;
    return V[W::after_vowel].ms;
  }
  return V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_l_dur) {
  using W = FinLMs;
  // Doubling outranks position: a word-initial l before another l is timed as a first half, not as
  // word_initial.
  if (a.n.is(u.name_l))
    return a.by_stress(V[W::before_l_unstressed].ms, V[W::before_l_primary].ms, V[W::before_l_secondary].ms);
  if (a.p.is(u.name_l)) return V[W::after_l].ms;
  if (a.starts(u.word)) return V[W::word_initial].ms;
  if (a.starts(u.morph)) return V[W::morph_initial].ms;
  if (a.n.is(u.name_r) || a.n.is(u.name_R)) return V[W::before_r].ms;
  if (a.p.is(u.name_r) || a.p.is(u.name_R)) return V[W::after_r].ms;
  if (a.n.is(u.stop)) return V[W::before_stop].ms;
  // Stops and both r phones have returned by now, and each path in this block returns, so the
  // tests below it never see a following consonant.
  if (a.n.consonant()) {
    const bool after_long_vowel = a.p.vowel() && a.p.long_();
    if (a.syll_stress() == 0) {
      if (after_long_vowel) return V[W::unstressed_after_long].ms;
      if (a.p.is(u.front)) return V[W::unstressed_after_front].ms;
      return V[W::unstressed_before_consonant].ms;
    }
    // In a stressed syllable the nasal outranks vowel length: an l after a long vowel and before a
    // nasal takes stressed_before_nasal.
    if (a.n.is(u.nas)) return V[W::stressed_before_nasal].ms;
    if (after_long_vowel) return V[W::stressed_after_long].ms;
    return V[W::stressed_before_consonant].ms;
  }
  if (a.p.consonant() && a.in_syllable_with_prev() && a.n.vowel()) return V[W::cluster_before_vowel].ms;
  if (a.p.is(u.back) && a.p.is(u.high) && a.n.is(u.back) && a.n.is(u.high)) return V[W::between_high_back].ms;
  if (a.p.stress(1)) return V[W::after_stressed].ms;
  return V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_r_dur) {
  using W = FinRMs;
  if (a.starts(u.word)) return V[W::word_initial].ms;
  if (a.starts(u.syllable) && a.syll_stress() == 2) return V[W::secondary_syllable_initial].ms;
  if (a.p && a.starts(u.syllable) && a.p.consonant()) return V[W::syllable_initial_after_consonant].ms;
  if (a.p.is(u.name_r) || a.n.is(u.name_r)) return V[W::beside_r].ms;
  if (a.ends(u.word) && a.n.consonant()) return V[W::word_final_before_consonant].ms;
  if (a.n.is(u.name_l)) return V[W::before_l].ms;
  if (a.p.is(u.name_l)) return V[W::after_l].ms;
  if (a.p.spells(u.edge) || a.starts(u.inton_phr)) return V[W::after_edge].ms;
  if (a.n.spells(u.edge)) return V[W::before_edge].ms;
  if (a.p.obstruent()) return V[W::after_obstruent].ms;
  // Obstruents returned on the line above, so only voiced sonorants can match here.
  if (a.p.consonant() && a.p.is(u.voic)) return V[W::after_voiced_consonant].ms;
  if (a.n.obstruent()) {
    // Lack of stress is tested before syllable position, so an unstressed r that closes its
    // syllable does not take coda_before_obstruent.
    if (a.syll_stress() == 0) return V[W::unstressed_before_obstruent].ms;
    if (a.ends(u.syllable)) return V[W::coda_before_obstruent].ms;
    return V[W::before_obstruent].ms;
  }
  // mark_h deletes an h and records it on a neighbouring phone, so an h that stood between the r
  // and a vowel is found as a mark on that vowel.
  if (a.n.h_after()) return V[W::before_h].ms;
  return V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_m_dur) {
  using W = FinMMs;
  if (a.n.is(u.name_m))
    return a.by_stress(V[W::before_m_unstressed].ms, V[W::before_m_primary].ms, V[W::before_m_secondary].ms);
  if (a.p.is(u.name_m)) return V[W::after_m].ms;
  if (a.n.is(u.name_R) || a.n.is(u.name_r)) return V[W::before_r].ms;
  if (a.n.is(u.stop) && a.n.is(u.voic)) return V[W::before_voiced_stop].ms;
  if (a.p.vowel() && a.n.vowel() && a.n.stress(0)) return V[W::before_unstressed_vowel].ms;
  // The two vowel rows cover stress 0 and 1 only; an m between vowels whose second has stress 2
  // falls through both.
  if (a.p.vowel() && a.n.vowel() && a.n.stress(1)) return V[W::before_stressed_vowel].ms;
  if (a.n.is(u.name_n)) {
    // The word ends its phrase: its end is a phrase boundary too.
    const uint32_t word_end = a.r.context(a.c.right(), u.word);
    // The m itself need not be last: before an n anywhere in the phrase's last word it takes the
    // phrase-final row.
    return a.r.on_stream(word_end, u.inton_phr) ? V[W::before_n_phrase_final].ms : V[W::before_n].ms;
  }
  if (a.p.obstruent()) return V[W::after_obstruent].ms;
  return V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_G_dur) {
  using W = FinEngMs;
  // A k across a morph boundary is refused here, but can still match the voiceless consonant test
  // below.
  if (a.n.is(u.name_k) && !a.ends(u.morph))
    return a.stressed_or_not(V[W::before_k_unstressed].ms, V[W::before_k_stressed].ms);
  if (a.n.is(u.name_g)) return a.stressed_or_not(V[W::before_g_unstressed].ms, V[W::before_g_stressed].ms);
  if (a.p.is(u.name_G)) return a.stressed_or_not(V[W::after_G_unstressed].ms, V[W::after_G_stressed].ms);
  if (a.n.voiceless_consonant())
    return a.stressed_or_not(V[W::before_voiceless_unstressed].ms, V[W::before_voiceless_stressed].ms);
  if ((a.p.vowel() || a.p.glide()) && a.n.vowel())
    return a.stressed_or_not(V[W::between_vowels_unstressed].ms, V[W::between_vowels_stressed].ms);
  if (a.p.stress(0)) return V[W::after_unstressed].ms;
  return V[W::otherwise].ms;
}

FIN_VALUE(fin_ph_n_dur) {
  using W = FinNMs;
  if (a.n.spells(u.edge)) return V[W::before_edge].ms;
  if (a.n.is(u.name_l)) return V[W::before_l].ms;
  if (a.n.is(u.name_R) || a.n.is(u.name_r))
    return a.by_stress(V[W::before_r_unstressed].ms, V[W::before_r_primary].ms, V[W::before_r_secondary].ms);
  const auto n1 = a.n.next();
  // This looks two phones ahead, and must precede the next test, which would take any n before t.
  // A missing phone after the t simply fails both comparisons.
  if (a.c.stress(0) && a.n.is(u.name_t) && (n1.is(u.name_S) || n1.is(u.name_s))) return V[W::unstressed_before_ts].ms;
  if (a.n.is(u.name_s) || a.n.is(u.name_t)) {
    // The word's level is asked before the syllable's: in a word of level 0 or below, even a
    // syllable of stress 1 takes low_level_before_st.
    if (a.word_stress() < 1) return V[W::low_level_before_st].ms;
    if (a.syll_stress() == 1) return V[W::primary_before_st].ms;
    return V[W::before_st].ms;
  }
  if (a.n.is(u.stop) && a.n.is(u.voic)) return V[W::before_voiced_stop].ms;
  // Here too an h between the n and the vowel survives only as the vowel's mark, which h_after
  // reads to pick the row for a stressed n.
  if ((a.p.vowel() || a.p.glide()) && a.n.vowel() && a.n.stress(0))
    return a.c.stress(1) && a.n.h_after() ? V[W::stressed_before_h_vowel].ms : V[W::before_unstressed_vowel].ms;
  if (a.n.is(u.name_n))
    return a.by_stress(V[W::before_n_unstressed].ms, V[W::before_n_primary].ms, V[W::before_n_secondary].ms);
  if (a.p.is(u.name_n)) return V[W::after_n].ms;
  if (a.p.obstruent()) return V[W::after_obstruent].ms;
  if (a.n.consonant()) {
    if ((a.p.vowel() || a.p.glide()) && !a.p.stress(0)) return V[W::after_stressed_before_consonant].ms;
    // Voicing counts only inside the word; a word-final n before a voiced consonant takes
    // before_consonant.
    if (!a.ends(u.word) && a.n.is(u.voic)) return V[W::before_voiced_consonant].ms;
    return V[W::before_consonant].ms;
  }
  return V[W::otherwise].ms;
}

}  // namespace

// Builds the rule from its pieces: the uses type from the list, the view of the phone and its
// neighbours, the value picked from the table, and the call to set whose answer the rule returns.
// A new name needs both its _USES list and its FIN_VALUE body.
#define FIN_CONTINUANT_RULE(name)                                                   \
  RVM_USES(name##_uses, name##_USES);                                               \
  bool name(rvm::Rule& r, const name##_uses& u) {                                   \
    const Cons a{r, u};                                                             \
    return a.set(value_of_##name(a, u, u.ms));                                      \
  }                                                                                 \
  RVM_SHARED(name)

// fin_cons_durs binds these rules by their names as strings, so a rename must be made there too.
// Case matters: s and S, z and Z, r and R are separate rules with separate tables.
FIN_CONTINUANT_RULE(fin_ph_f_dur);
FIN_CONTINUANT_RULE(fin_ph_v_dur);
FIN_CONTINUANT_RULE(fin_ph_z_dur);
FIN_CONTINUANT_RULE(fin_ph_Z_dur);
FIN_CONTINUANT_RULE(fin_ph_S_dur);
FIN_CONTINUANT_RULE(fin_ph_R_dur);
FIN_CONTINUANT_RULE(fin_ph_w_dur);
FIN_CONTINUANT_RULE(fin_ph_s_dur);
FIN_CONTINUANT_RULE(fin_ph_j_dur);
FIN_CONTINUANT_RULE(fin_ph_l_dur);
FIN_CONTINUANT_RULE(fin_ph_r_dur);
FIN_CONTINUANT_RULE(fin_ph_m_dur);
FIN_CONTINUANT_RULE(fin_ph_G_dur);
FIN_CONTINUANT_RULE(fin_ph_n_dur);

}  // namespace fifi::consonant_durations
