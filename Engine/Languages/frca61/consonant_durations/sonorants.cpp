// The Canadian sonorants: the r (by where it stands in its syllable and
// the cluster it ends or opens), the l and n (each, like the Canadian
// form of the French m, lengthened before a word's unstressed final oe),
// and the glides j and w. Each tries its
// cases in order and takes the duration of the first that holds.
#include "Engine/Languages/frca61/consonant_durations/context.h"

namespace frca61::consonant_durations {

using lang_common::speech::pick;
using rvm::otherwise;
using rvm::when;

// Feature tests for the five rules below, handed to is() and is_not(), while the Text entries a
// rule adds for itself go to named(). Each entry becomes a member of the rule's uses struct, read
// as u.name_r or u.long_, so a name added here must not already be listed by CANFREN_CONS_CONTEXT
// or by a rule's own list. The underscore of long_ keeps it clear of the C++ keyword.
#define CANFREN_SONORANT_NAMES(X)                                                                  \
  X(Value, name_r, "phone.name=r") X(Value, name_A, "phone.name=A") X(Value, name_x, "phone.name=x") \
  X(Value, name_N, "phone.name=N") X(Value, name_u, "phone.name=u") X(Value, name_e, "phone.name=e") \
  X(Value, name_i, "phone.name=i") X(Value, name_I, "phone.name=I") X(Value, name_oe, "phone.name=oe") \
  X(Value, name_s, "phone.name=s") X(Value, name_z, "phone.name=z") X(Value, long_, "phone.length=long") \
  X(Value, mid, "phone.height=mid")

namespace {

// The l, m and n before an unstressed oe that ends its word take the
// table's extra ms.
template <class U, class T>
bool before_final_schwa(rvm::Rule& r, const Ca<U>& a, const T& extra) {
  const U& u = a.u;
  // Adds to the value already in cons_dur, so it has to run after the case list has set it: a case
  // of 60 ms and an extra of 15 leave 75. Run earlier, its sum would be overwritten. A stressed
  // oe, or one with more of its word after it, leaves the duration as the case gave it.
  if (a.is(1, u.name_oe) && a.stress(1, 0) && a.edge_beyond(1, u.W))
    return u.cons_dur.set(r, u.cons_dur.get(r) + rvm::Real(extra.ms));
  // The l and n rules return this result as their own, so a phone with no final oe after it must
  // still give true.
  return true;
}

}  // namespace

// canfren_ph_r_dur(): the r, by its neighbours first (another r, a final
// cluster, the mute e, the pause), then by its place: opening its
// syllable, between two non-consonants, ending a cluster or before one.
#define CA_R_USES(X) CANFREN_CONS_CONTEXT(X) CANFREN_SONORANT_NAMES(X)                              \
  X(Text, A, "speech.ctx_phone_1") X(Text, B, "speech.ctx_phone_2") X(Text, r_, "cons.r") X(Table<CaRDur>, ms, "canfren_r_dur_ms")
RVM_USES(CaRUses, CA_R_USES);

// The order decides wherever an r fits several cases. An r that opens its syllable is taken before
// the between cases can see it, and an r inside its syllable with a consonant on both sides is
// timed by the consonant before it, since that test stands ahead of the one for the consonant
// after.
bool canfren_ph_r_dur(rvm::Rule& r, const CaRUses& u) {
  const Ca a{r, u};
  // The local V is the duration table and the local W the enum that names its rows; neither has to
  // do with the members u.V and u.W.
  const auto& V = u.ms;
  using W = CaRDur;
  // Read once, since the opening, between, cluster and closing groups all split on it.
  const bool stressed = a.stressed_syllable();
  // Both neighbours must pass for the cluster_voiceless_stops row: with a t before the r and a d
  // after it, the r takes final_cluster.
  const auto voiceless_stop = [&](int k) { return a.is(k, u.stop) && a.is_not(k, u.voic); };
  // The tests are lambdas, but the value beside each one is worked out while the list is built,
  // whichever case wins, so a value must not rely on its own test having held. The 0 of a nested
  // group only fills the place, as each inner list ends in otherwise. For a stop, this r, a glide
  // and a vowel opening a stressed word, the r does not open the syllable and has a consonant
  // before it; the walk left reaches the word's start, which gives
  // word_cluster_stressed_stop_glide.
  return a.set(pick(r, {
      {when([&] { return a.named(1, u.r_); }), V[W::geminate].ms},
      {when([&] { return a.cluster_before(); }),
       voiceless_stop(-1) && voiceless_stop(1) ? V[W::cluster_voiceless_stops].ms : V[W::final_cluster].ms},
      {when([&] { return a.named(1, u.B); }), V[W::before_schwa].ms},
      {when([&] { return a.named(1, u.A); }), 0,
       {
           {when([&] { return a.is(-1, u.high); }), V[W::pause_after_high].ms},
           {when([&] { return a.is(-1, u.name_A); }), V[W::pause_after_back_a].ms},
           {when([&] { return a.is(-1, u.con); }), V[W::pause_after_consonant].ms},
           {otherwise, V[W::before_pause].ms},
       }},
      {when([&] { return a.begins_syllable(); }), 0,
       {
           {when([&] { return stressed; }), V[W::initial_stressed].ms},
           {when([&] { return a.is(1, u.name_oe) && a.is(2, u.con) && a.is(3, u.vow); }),
            V[W::initial_schwa_cluster].ms},
           {when([&] { return a.is(1, u.glid) && a.is(2, u.vow); }), V[W::initial_glide].ms},
           {otherwise, V[W::initial].ms},
       }},
      {when([&] { return a.is_not(-1, u.con) && a.is_not(1, u.con); }), 0,
       {
           {when([&] { return stressed; }), V[W::between_stressed].ms},
           {when([&] { return a.is_not(-1, u.long_) && a.is_not(1, u.long_); }), V[W::between_short].ms},
           {when([&] { return a.is(1, u.glid) && a.is(2, u.vow); }), V[W::between_glide].ms},
           {otherwise, V[W::between].ms},
       }},
      {when([&] { return a.is(-1, u.con); }), 0,
       {
           // The r ends the word's first cluster, or a syllable's inside
           // the word.
           {when([&] { return a.walk_reaches(true, u.word_start); }),
            stressed ? (a.is(-1, u.stop) && a.is(1, u.glid) ? V[W::word_cluster_stressed_stop_glide].ms
                        : a.is(-1, u.stop)                   ? V[W::word_cluster_stressed_stop].ms
                                                             : V[W::word_cluster_stressed].ms)
                     : (a.is(-1, u.stop) && a.is(1, u.glid) ? V[W::word_cluster_stop_glide].ms
                        : a.is(-1, u.stop) && a.is(-1, u.voic) ? V[W::word_cluster_voiced_stop].ms
                        : a.is(-1, u.stop)                     ? V[W::word_cluster_stop].ms
                                                               : V[W::word_cluster].ms)},
           {when([&] { return a.walk_reaches(true, u.syll_start); }),
            a.is(-1, u.stop) && !a.is(1, u.glid)
                ? (stressed ? V[W::syll_cluster_stressed_stop].ms : V[W::syll_cluster_stop].ms)
                : (stressed ? V[W::syll_cluster_stressed].ms : V[W::syll_cluster].ms)},
           {otherwise, V[W::after_consonant].ms},
       }},
      {when([&] { return a.is(1, u.con); }), 0,
       {
           // The r and the consonants after it close the syllable.
           {when([&] { return a.walk_reaches(false, u.syll_end); }),
            !stressed                          ? V[W::coda].ms
            : a.is(1, u.con) && a.is(2, u.con) ? V[W::coda_stressed_cluster].ms
            : a.is(1, u.son)                   ? V[W::coda_stressed_sonorant].ms
                                               : V[W::coda_stressed].ms},
           {when([&] { return (a.is(1, u.son) || a.is(1, u.nas)) && a.is(2, u.vow) && a.is_not(2, u.name_x); }),
            V[W::before_sonorant_vowel].ms},
           {when([&] { return a.is(1, u.voic) && a.is(1, u.stop); }), V[W::before_voiced_stop].ms},
           {otherwise, V[W::before_consonant].ms},
       }},
      {otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(canfren_ph_r_dur);

// fren_ph_l_dur(): the lateral, itself the sonorant its cluster test asks
// about.
#define CA_L_USES(X) CANFREN_CONS_CONTEXT(X) CANFREN_SONORANT_NAMES(X)                              \
  X(Rule, h_aspire, "before_h_aspire") X(Text, A, "speech.ctx_phone_1") X(Text, G, "cacons.G") X(Text, r_, "cons.r") \
  X(Table<CaLDur>, ms, "canfren_l_dur_ms")
RVM_USES(CaLUses, CA_L_USES);

// Works in two steps: the case list sets cons_dur, then the final oe test may lengthen it. The
// result of set() is dropped and that of the second step returned.
bool fren_ph_l_dur(rvm::Rule& r, const CaLUses& u) {
  const Ca a{r, u};
  const auto& V = u.ms;
  using W = CaLDur;
  // An l after an r is kept out of the final cluster case, so that it can reach the after_r rows
  // further down; they stand behind the voiceless test and so need an r that carries voicing. An l
  // before an r is likewise kept out of before_consonant and falls to unstressed or otherwise. An
  // unstressed l between two vowels takes between_vowels, which is tried first.
  a.set(pick(r, {
      {when([&] { return a.named(1, u.A); }), a.is(-1, u.con) ? V[W::pause_after_consonant].ms : V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return r.call(u.h_aspire); }), V[W::before_h_aspire].ms},
      {when([&] { return !a.named(-1, u.r_) && a.cluster_before(); }),
       a.after(u.W) && a.is(1, u.name_r) ? V[W::final_cluster_before_r].ms : V[W::final_cluster].ms},
      {when([&] { return a.is(-1, u.con) && a.named(1, u.G); }),
       a.is(-1, u.voic) ? V[W::cluster_final_voiced].ms : V[W::cluster_final].ms},
      {when([&] { return a.is(-1, u.con); }), 0,
       {
           {when([&] { return a.is_not(-1, u.voic); }), V[W::after_voiceless].ms},
           {when([&] { return a.named(-1, u.r_); }),
            a.after(u.W) && a.is(1, u.con) ? V[W::after_r_at_word].ms : V[W::after_r].ms},
           {otherwise, V[W::after_voiced].ms},
       }},
      {when([&] { return a.is(1, u.con) && a.is_not(1, u.name_r); }), V[W::before_consonant].ms},
      {when([&] { return a.is(-1, u.vow) && a.is(1, u.vow); }), V[W::between_vowels].ms},
      {when([&] { return a.stress(0, 0); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  // The extra comes on top of whichever case won, so a change to any row an l before oe can take
  // also moves the lengthened duration.
  return before_final_schwa(r, a, V[W::before_final_schwa]);
}
RVM_SHARED(fren_ph_l_dur);

// fren_ph_n_dur(): the alveolar nasal; shorter in a word without stress.
#define CA_N_USES(X) CANFREN_CONS_CONTEXT(X) CANFREN_SONORANT_NAMES(X)                              \
  X(Text, A, "speech.ctx_phone_1") X(Text, l, "cons.l") X(Table<CaNDur>, ms, "canfren_n_dur_ms")
RVM_USES(CaNUses, CA_N_USES);

// Like the l, sets its case first and then adds the extra before a final oe.
bool fren_ph_n_dur(rvm::Rule& r, const CaNUses& u) {
  const Ca a{r, u};
  const auto& V = u.ms;
  using W = CaNDur;
  // The word's stress is asked only after the neighbours: an n that opens an unstressed word
  // before a glide takes initial_before_glide, not weak_word. A word stress of 0 gives weak_word,
  // one of 1 or more gives otherwise.
  a.set(pick(r, {
      {when([&] { return a.begins_word() && a.is(1, u.glid); }), V[W::initial_before_glide].ms},
      {when([&] { return a.named(1, u.A); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.is(-1, u.nasalized) || a.is(-1, u.name_N); }), V[W::after_nasalized].ms},
      {when([&] { return a.named(-1, u.l); }), V[W::after_l].ms},
      {when([&] { return a.word_stress() < 1; }), V[W::weak_word].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  return before_final_schwa(r, a, V[W::before_final_schwa]);
}
RVM_SHARED(fren_ph_n_dur);

// fren_ph_j_dur(): the palatal glide.
#define CA_J_USES(X) CANFREN_CONS_CONTEXT(X) CANFREN_SONORANT_NAMES(X)                              \
  X(Text, A, "speech.ctx_phone_1") X(Text, H, "cacons.H") X(Text, J, "cacons.J") X(Text, l, "cons.l") X(Text, r_, "cons.r") \
  X(Table<CaJDur>, ms, "canfren_j_dur_ms")
RVM_USES(CaJUses, CA_J_USES);

// The only rule here that searches beyond the phones near its own; the search runs last of three
// alternatives, so an l or r right before the glide settles the case without it.
bool fren_ph_j_dur(rvm::Rule& r, const CaJUses& u) {
  const Ca a{r, u};
  const auto& V = u.ms;
  using W = CaJDur;
  // The ten phones before the glide, the nearest first.
  const auto after_J = [&] { return r.scan(u.phone_start, u.phone, rvm::leftwards, rvm::unfenced) && r.text(u.J); };
  // Narrow cases stand ahead of the wide ones they overlap: a stressed u before the glide is taken
  // before any stressed phone, and a sonorant or nasal before any consonant. The glide's own
  // stress comes near the end, so a stressed glide inside its syllable after a consonant takes a
  // consonant row, not stressed. The last row is left for a stress that is neither 0 nor 1.
  return a.set(pick(r, {
      {when([&] { return a.is(-1, u.fric) && a.is(1, u.vow) && a.stress(1, 1) && !a.edge_beyond(1, u.W); }),
       V[W::after_fric_before_stressed].ms},
      {when([&] { return a.named(1, u.A); }), V[W::before_pause].ms},
      {when([&] { return a.is(-1, u.name_u) && a.stress(-1, 1); }), V[W::after_stressed_u].ms},
      {when([&] { return !a.before(u.W) && a.stress(-1, 1); }), V[W::after_stressed].ms},
      {when([&] { return a.before(u.W) && (a.named(-1, u.l) || a.named(-1, u.r_) || after_J()); }),
       V[W::after_liquid_at_word].ms},
      {when([&] { return a.stress(0, 1) && a.named(1, u.H); }), V[W::stressed_before_nasal_e].ms},
      {when([&] { return !a.before(u.Y) && a.is(-1, u.con) && (a.is(-1, u.son) || a.is(-1, u.nas)); }),
       V[W::after_sonorant].ms},
      {when([&] { return !a.before(u.Y) && a.is(-1, u.con); }), V[W::after_consonant].ms},
      {when([&] { return a.is(-1, u.high) && a.is(1, u.nasalized); }), V[W::after_high_before_nasalized].ms},
      {when([&] { return a.stress(0, 1); }), V[W::stressed].ms},
      {when([&] { return a.stress(0, 0); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(fren_ph_j_dur);

// fren_ph_w_dur(): the labial-velar glide; before a front vowel, longest
// in the stressed first syllable of its word. A missing next phone is no
// high or mid vowel.
#define CA_W_USES(X) CANFREN_CONS_CONTEXT(X) CANFREN_SONORANT_NAMES(X) X(Table<CaWDur>, ms, "canfren_w_dur_ms")
RVM_USES(CaWUses, CA_W_USES);

bool fren_ph_w_dur(rvm::Rule& r, const CaWUses& u) {
  const Ca a{r, u};
  const auto& V = u.ms;
  using W = CaWDur;
  const auto first_stressed = [&] {
    // The w's syllable is its word's first when the start of the word and the start of the
    // syllable fall at the same place.
    return frfr61::consonant_durations::coincide(r, u, u.word_start, u.syll_start) && a.stressed_syllable();
  };
  // Keeps a w before a high or mid vowel out of after_voiced_obstruent.
  const auto high_or_mid_vowel = [&] { return a.is(1, u.vow) && (a.is(1, u.high) || a.is(1, u.mid)); };
  // After a d and before an open vowel, the w takes after_voiced_obstruent; before a high or mid
  // vowel other than the three front ones, the same w goes on to after_consonant. After a
  // voiceless stop it goes there whatever the vowel.
  return a.set(pick(r, {
      {when([&] { return a.is(1, u.name_e) || a.is(1, u.name_i) || a.is(1, u.name_I); }),
       first_stressed() ? V[W::front_first_stressed].ms : V[W::front].ms},
      {when([&] { return a.is(-1, u.voic) && (a.is(-1, u.stop) || a.is(-1, u.fric)) && !high_or_mid_vowel(); }),
       V[W::after_voiced_obstruent].ms},
      {when([&] { return a.is(-1, u.con); }), V[W::after_consonant].ms},
      {when([&] { return a.stress(0, 1); }), V[W::stressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(fren_ph_w_dur);

}  // namespace frca61::consonant_durations
