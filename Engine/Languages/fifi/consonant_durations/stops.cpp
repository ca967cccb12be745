// The Finnish stops' closures and release bursts: each rule sets the
// closure by the first of its cases that holds, then the burst the same
// way (0: the stop is not released, as the first half of a doubled
// stop). The rows are those of the stop's table.
#include "Engine/Languages/fifi/consonant_durations/consonant_durations.h"
#include "Engine/Languages/fifi/consonant_durations/rules.h"

namespace fifi::consonant_durations {

// Holds the duration cascades for six stops: a template per stop picks a closure and a burst in ms
// from that stop's table, and a macro at the end wraps it into a rule. The wrapper builds a Cons
// from the rule's uses, which fixes the phone in hand and its neighbours, then passes the Cons,
// the uses and the table to the template. The two cascades of a stop are independent: the burst is
// chosen from the phones again, not from the closure. Because the earliest matching row wins,
// moving a test changes results even where its row stays the same.
#define FIN_STOP_VALUES(name) \
  template <class A, class U, class T> \
  void values_of_##name(const A& a, [[maybe_unused]] const U& u, const T& V)

namespace {

FIN_STOP_VALUES(fin_ph_p_dur) {
  using W = FinPMs;
  const auto closure = [&]() -> int32_t {
    if (a.starts(u.inton_phr)) return V[W::phrase_initial].ms;
    // The p before another p is asked ahead of the p after one, so in a run of three the middle p
    // takes a before_p row. by_stress looks at the word first: word stress 0 with syllable stress
    // 1 still gives before_p_unstressed, while word stress 1 with syllable stress 2 gives
    // before_p_secondary.
    if (a.n.spells(u.p))
      return a.by_stress(V[W::before_p_unstressed].ms, V[W::before_p_primary].ms, V[W::before_p_secondary].ms);
    if (a.p.spells(u.p)) return V[W::after_p].ms;
    if (a.p.is(u.nas)) return V[W::after_nasal].ms;
    // This block returns on each path, so the rows below it are reached only when the phone before
    // is no obstruent. Length is asked for any long phone here, not just a vowel, and it outranks
    // both the stop and the stress rows.
    if (a.p.obstruent()) {
      if (a.n.long_()) return V[W::after_obstruent_before_long].ms;
      if (a.p.is(u.stop)) return V[W::after_stop].ms;
      if (a.syll_stress() == 0) return V[W::after_obstruent_unstressed].ms;
      return V[W::after_obstruent].ms;
    }
    // A long vowel has to be looked at inside the pair as well, since an unstressed pair never
    // gets as far as the plain before_long_vowel row.
    if (a.p.stress(0) && a.c.stress(0))
      return a.n.vowel() && a.n.long_() ? V[W::unstressed_pair_before_long_vowel].ms : V[W::unstressed_pair].ms;
    if (a.n.vowel() && a.n.long_()) return V[W::before_long_vowel].ms;
    return V[W::otherwise].ms;
  };
  const auto burst = [&]() -> int32_t {
    // A following stop outranks the word's end, so a word-final p before a stop in the next word
    // takes burst_before_stop, not burst_word_final.
    if (a.n.is(u.stop)) return V[W::burst_before_stop].ms;
    if (a.ends(u.word)) return V[W::burst_word_final].ms;
    // A consonant across a syllable boundary does not count here; such a p falls to the plain
    // burst row.
    if (a.n.consonant() && !a.ends(u.syllable)) return V[W::burst_before_consonant_in_syllable].ms;
    return V[W::burst].ms;
  };
  a.set(closure());
  a.burst(burst());
}

FIN_STOP_VALUES(fin_ph_b_dur) {
  using W = FinBMs;
  const auto closure = [&]() -> int32_t {
    // The order is the reverse of the p rule's: a b with a b on both sides takes after_b here.
    if (a.p.spells(u.b)) return V[W::after_b].ms;
    if (a.n.spells(u.b)) return a.p.stress(0) && a.c.stress(0) ? V[W::unstressed_before_b].ms : V[W::before_b].ms;
    if (a.p.is(u.nas)) return V[W::after_nasal].ms;
    // The unstressed consonant is the narrower case and has to precede the general one, which
    // would otherwise take it.
    if (a.n.consonant() && a.n.stress(0)) return V[W::before_unstressed_consonant].ms;
    if (a.n.consonant()) return V[W::before_consonant].ms;
    if (a.n.vowel() && a.n.stress(0)) return V[W::before_unstressed_vowel].ms;
    return V[W::otherwise].ms;
  };
  const auto burst = [&]() -> int32_t {
    if (a.n.spells(u.b)) return V[W::burst_before_b].ms;
    // The word's end is asked before the second half of a doubled b, so a doubled b that closes a
    // word takes burst_word_final on its second half.
    if (a.ends(u.word)) return V[W::burst_word_final].ms;
    if (a.p.spells(u.b)) return V[W::burst_after_b].ms;
    return V[W::burst].ms;
  };
  a.set(closure());
  a.burst(burst());
}

FIN_STOP_VALUES(fin_ph_d_dur) {
  using W = FinDMs;
  const auto closure = [&]() -> int32_t {
    if (a.p.is(u.nas)) return V[W::after_nasal].ms;
    // Both halves of a doubled d share one closure row. A d after a nasal has already left by the
    // row above, even when another d follows it.
    if (a.n.spells(u.d) || a.p.spells(u.d)) return V[W::doubled].ms;
    if ((a.p.vowel() || a.p.glide()) && !a.c.h_after() && a.n.vowel() && a.n.stress(0))
      return V[W::between_vowels].ms;
    return V[W::otherwise].ms;
  };
  const auto burst = [&]() -> int32_t {
    // Only the half that has a d after it is singled out; the other half goes on to the word-end,
    // sonorant and plain rows like a single d.
    if (a.n.spells(u.d)) return V[W::burst_before_d].ms;
    if (a.ends(u.word)) return V[W::burst_word_final].ms;
    if (a.p.is(u.son) && !a.c.h_after() && a.n.vowel() && a.n.stress(0))
      return V[W::burst_between_sonorant_and_vowel].ms;
    return V[W::burst].ms;
  };
  a.set(closure());
  a.burst(burst());
}

FIN_STOP_VALUES(fin_ph_g_dur) {
  using W = FinGMs;
  const auto closure = [&]() -> int32_t {
    // Doubling outranks the nasal here, the other way round from the d rule: a g between a nasal
    // and another g takes doubled, where a d in that place takes after_nasal.
    if (a.n.is(u.name_g) || a.p.is(u.name_g)) return V[W::doubled].ms;
    if (a.p.is(u.nas)) return V[W::after_nasal].ms;
    return V[W::otherwise].ms;
  };
  const auto burst = [&]() -> int32_t {
    if (a.n.is(u.name_g)) return V[W::burst_before_g].ms;
    if (a.ends(u.word)) return V[W::burst_word_final].ms;
    if (a.p.is(u.name_g)) return V[W::burst_after_g].ms;
    // The velar nasal counts only inside the word. When a word boundary stands before the g, or no
    // vowel follows, the plain burst applies.
    if (a.p.is(u.nas) && a.p.is(u.vel) && !a.starts(u.word) && a.n.vowel()) return V[W::burst_after_velar_nasal].ms;
    return V[W::burst].ms;
  };
  a.set(closure());
  a.burst(burst());
}

// The clitic ko/kO: a short unstressed o or O that ends its word.
template <class P, class U>
bool clitic_vowel(const P& v, const U& u) {
  // Only the vowel is tested, so the caller has to supply the k: the k rule passes the phone after
  // itself, and the t rule passes the phone two on after checking that a k stands between.
  return (v.is(u.name_o) || v.is(u.name_O)) && !v.long_() && v.stress(0) && v.boundary_after(u.word);
}

FIN_STOP_VALUES(fin_ph_k_dur) {
  using W = FinKMs;
  const auto closure = [&]() -> int32_t {
    if (a.starts(u.inton_phr)) return V[W::phrase_initial].ms;
    // This stands ahead of the doubled-k rows, so the second k of a doubled k before such a vowel
    // takes before_clitic_ko, not after_k.
    if (clitic_vowel(a.n, u)) return V[W::before_clitic_ko].ms;
    // The G rows precede the general nasal row so that they win where both tests hold.
    if (a.p.is(u.name_G)) return a.n.long_() ? V[W::after_G_before_long].ms : V[W::after_G].ms;
    if (a.p.is(u.nas)) return V[W::after_nasal].ms;
    if (a.p.is(u.name_k)) return V[W::after_k].ms;
    if (a.n.is(u.name_k))
      return a.by_stress(V[W::before_k_unstressed].ms, V[W::before_k_primary].ms, V[W::before_k_secondary].ms);
    // An r is kept out of this block by name, so a k after r goes on to the word-end, length and
    // stress rows below. The block itself returns on each path.
    if (a.p.obstruent() && !a.p.is(u.name_r)) {
      if (a.n.vowel() && a.n.long_()) return V[W::after_obstruent_before_long_vowel].ms;
      if (a.p.is(u.stop)) return V[W::after_stop].ms;
      // Three phones are involved: an unstressed one before, a fricative after, and an unstressed
      // one beyond the fricative. It comes before the stress split, which would otherwise settle
      // the case.
      if (a.p.stress(0) && a.n.is(u.fric) && a.n.next().stress(0)) return V[W::unstressed_before_fricative].ms;
      if (a.syll_stress() != 0) return V[W::after_obstruent_stressed].ms;
      return V[W::after_obstruent].ms;
    }
    if (a.ends(u.word) && a.n.consonant()) return V[W::word_final_before_consonant].ms;
    if ((a.n.vowel() && a.n.long_()) || a.n.glide()) return V[W::before_long_or_glide].ms;
    if (a.c.h_after()) return V[W::after_h].ms;
    if (a.p.stress(0)) return V[W::after_unstressed].ms;
    return V[W::otherwise].ms;
  };
  const auto burst = [&]() -> int32_t {
    // A voiced stop fails this test and can still match the word-end or the obstruent row.
    if (a.n.is(u.stop) && a.n.is_not(u.voic)) return V[W::burst_before_voiceless_stop].ms;
    if (a.ends(u.word)) return V[W::burst_word_final].ms;
    if (a.n.is(u.back) && a.n.is(u.high)) return V[W::burst_before_high_back].ms;
    if (a.n.obstruent() && !a.n.is(u.name_r)) return V[W::burst_before_obstruent].ms;
    // High front is asked before plain front, because a high front phone passes both tests.
    if (a.n.is(u.front) && a.n.is(u.high)) return V[W::burst_before_high_front].ms;
    if (a.n.is(u.front)) return V[W::burst_before_front].ms;
    return V[W::burst].ms;
  };
  a.set(closure());
  a.burst(burst());
}

FIN_STOP_VALUES(fin_ph_t_dur) {
  using W = FinTMs;
  const auto closure = [&]() -> int32_t {
    if (a.starts(u.inton_phr)) return V[W::phrase_initial].ms;
    // A t between a t and an s would also pass the plain after_t test, so the narrower case has to
    // come first.
    if (a.p.is(u.name_t) && (a.n.is(u.name_S) || a.n.is(u.name_s))) return V[W::after_t_before_s].ms;
    if (a.p.is(u.name_t)) return V[W::after_t].ms;
    if (a.n.is(u.name_t))
      return a.by_stress(V[W::before_t_unstressed].ms, V[W::before_t_primary].ms, V[W::before_t_secondary].ms);
    if (a.p.voiceless_consonant()) {
      if (a.n.vowel() && a.n.long_()) return V[W::after_voiceless_before_long_vowel].ms;
      if (a.p.is(u.stop)) return V[W::after_voiceless_stop].ms;
      if (a.syll_stress() != 0) return V[W::after_voiceless_stressed].ms;
      // Reached only when the syllable stress is 0, since the row above takes the others. It
      // compares the syllable's position in the phrase with the position held as the penult.
      if (a.u.phrase_pos.get(a.r) == a.u.penult.get(a.r)) return V[W::after_voiceless_penult].ms;
      return V[W::after_voiceless].ms;
    }
    // The split is by the stress of the n, not of the t. A t that begins a word after n skips this
    // row and is left to the general nasal one.
    if (a.p.is(u.name_n) && !a.starts(u.word)) return a.p.stress(0) ? V[W::after_n].ms : V[W::after_n_stressed].ms;
    if (a.p.is(u.nas)) return V[W::after_nasal].ms;
    if (a.ends(u.word) && a.n.consonant()) return V[W::word_final_before_consonant].ms;
    if (a.n.voiceless_consonant()) {
      // A k is also a voiceless consonant, so this has to precede the two general rows below. A k
      // that itself ends the word is ruled out, because the vowel beyond it would belong to the
      // next word.
      if (a.n.is(u.name_k) && !a.n.boundary_after(u.word) && clitic_vowel(a.n.next(), u))
        return V[W::before_clitic_ko].ms;
      if (a.n.is(u.stop)) return V[W::before_voiceless_stop].ms;
      return V[W::before_voiceless].ms;
    }
    // When both phones are unstressed the block always returns, so the liquid row below is met by
    // an unstressed t only after a stressed phone.
    if (a.p.stress(0) && a.c.stress(0)) {
      if ((a.n.vowel() && a.n.long_()) || a.n.glide()) return V[W::unstressed_pair_before_long].ms;
      if (a.c.h_after()) return V[W::unstressed_pair_after_h].ms;
      return V[W::unstressed_pair].ms;
    }
    if ((a.p.is(u.name_r) || a.p.is(u.name_R) || a.p.is(u.name_l)) && !a.starts(u.word) && a.c.stress(0))
      return V[W::after_liquid].ms;
    if ((a.n.vowel() && a.n.long_()) || a.n.glide()) return V[W::before_long_or_glide].ms;
    return V[W::otherwise].ms;
  };
  const auto burst = [&]() -> int32_t {
    // The s and t tests look across a word boundary and precede the word-end row: a word-final t
    // before s takes burst_before_s.
    if (a.n.is(u.name_S) || a.n.is(u.name_s)) return V[W::burst_before_s].ms;
    if (a.n.is(u.name_t)) return V[W::burst_before_t].ms;
    if (a.ends(u.word)) return V[W::burst_word_final].ms;
    if (a.n.is(u.name_r)) return V[W::burst_before_r].ms;
    return V[W::burst].ms;
  };
  a.set(closure());
  a.burst(burst());
}

}  // namespace

// The wrapper macro joins the rule's name to _USES to find these lists and reads the table through
// u.ms, so each list needs an entry called ms. The p, b and d lists add the text that their
// spells() tests compare with.
#define fin_ph_p_dur_USES(X) FIN_CONS_RULE_USES(X) X(Text, p, "cons_durs.p") X(Table<FinPMs>, ms, "p_ms")
#define fin_ph_b_dur_USES(X) FIN_CONS_RULE_USES(X) X(Text, b, "cons_durs.b") X(Table<FinBMs>, ms, "b_ms")
#define fin_ph_d_dur_USES(X) FIN_CONS_RULE_USES(X) X(Text, d, "cons_durs.d") X(Table<FinDMs>, ms, "d_ms")
#define fin_ph_g_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinGMs>, ms, "g_ms")
#define fin_ph_k_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinKMs>, ms, "k_ms")
#define fin_ph_t_dur_USES(X) FIN_CONS_RULE_USES(X) X(Table<FinTMs>, ms, "t_ms")

// The neighbours are looked up once, when the Cons is built, and both cascades work from them. The
// rule returns true whichever rows were chosen, and the closing semicolon comes from the place of
// use.
#define FIN_STOP_RULE(name)                       \
  RVM_USES(name##_uses, name##_USES);             \
  bool name(rvm::Rule& r, const name##_uses& u) { \
    const Cons a{r, u};                           \
    values_of_##name(a, u, u.ms);                 \
    return true;                                  \
  }                                               \
  RVM_SHARED(name)

FIN_STOP_RULE(fin_ph_p_dur);
FIN_STOP_RULE(fin_ph_b_dur);
FIN_STOP_RULE(fin_ph_d_dur);
FIN_STOP_RULE(fin_ph_g_dur);
FIN_STOP_RULE(fin_ph_k_dur);
FIN_STOP_RULE(fin_ph_t_dur);

}  // namespace fifi::consonant_durations
