// The nucleus duration's sequence, and the value it starts from: the
// intrinsic duration of the vowel by its quality, or of an epenthetic
// vowel by the stops round it. The steps all work on one value, so their
// factors multiply, and their order is part of the result: setdur rounds
// and bounds at each step.
#include "Engine/Languages/ptbr/vowel_durations/vowel_durations.h"

namespace ptbr::vowel_durations {

// assign_por_nuc_durs(): each step once, in this order, whatever each
// answers (a step that fails has made no change).
#define POR_NUC_USES(X)                                  \
  X(Rule, start, "assign_por_start_dur")                 \
  X(Rule, glides, "adjust_for_glides")                   \
  X(Rule, context, "context_adjust")                     \
  X(Rule, word_stress, "word_stress_adjust")             \
  X(Rule, word_size, "word_syll_adjust")                 \
  X(Rule, weak, "shorten_weak_syllables")                \
  X(Rule, final, "phrase_word_final_dur")                \
  X(Rule, single_word, "adjust_single_word")             \
  X(Rule, distribute, "distribute_nucdur")
RVM_USES(PorNucUses, POR_NUC_USES);

bool assign_por_nuc_durs(rvm::Rule& r, const PorNucUses& u) {
  for (const rvm::use::Rule* step : {&u.start, &u.glides, &u.context, &u.word_stress, &u.word_size, &u.weak,
                                     &u.final, &u.single_word, &u.distribute})
    r.call(*step);
  return true;
}
RVM_SHARED(assign_por_nuc_durs);

// assign_por_start_dur(): V the vowel at nuc_start, P the phone before
// it, F the one after it, none of them fenced (an epenthetic vowel with
// no neighbour takes the plain epenthetic value).
#define POR_START_USES(X)                                         \
  X(Stream, phone, "phone")                                       \
  X(Value, epen, "phone.diaph_ghost=epen")                        \
  X(Value, cent, "phone.backness=cent")                           \
  X(Value, open_e, "phone.name=E")                                \
  X(Value, open_o, "phone.name=c")                                \
  X(Value, mid, "phone.place_of_artic=mid")                       \
  X(Value, high, "phone.place_of_artic=high")                     \
  X(Ptr, nuc_start, "nuc_start")                                  \
  X(Real, dur, "cur_dur")                                         \
  X(Text, before_1, "vowel_durations.epenthesis_after_p")         \
  X(Text, before_2, "vowel_durations.epenthesis_after_k")         \
  X(Text, fricative, "speech.plural_s")                           \
  X(Text, stop, "vowel_durations.epenthesis_before_t")            \
  X(Table<StartMs>, ms, "start_durations")
RVM_USES(PorStartUses, POR_START_USES);

bool assign_por_start_dur(rvm::Rule& r, const PorStartUses& u) {
  using S = StartMs;
  const Around at{r, u.phone, -1};
  const uint32_t v = at.after(u.nuc_start.get(r));
  S::Row row = S::otherwise;
  if (r.token_is(v, u.epen)) {
    const uint32_t p = at.before_phone(v), f = at.after_phone(v);
    const bool after_stop = r.token_named(p, u.before_1) || r.token_named(p, u.before_2);
    row = after_stop && r.token_named(f, u.fricative) ? S::epenthetic_before_fricative
          : after_stop && r.token_named(f, u.stop)    ? S::epenthetic_before_stop
                                                      : S::epenthetic;
  } else if (r.token_is(v, u.cent)) {
    row = S::central;
  } else if (r.token_is_any(v, u.open_e, u.open_o)) {
    row = S::open_mid;
  } else if (r.token_is(v, u.mid)) {
    row = S::mid;
  } else if (r.token_is(v, u.high)) {
    row = S::high;
  }
  return u.dur.set(r, rvm::Real(u.ms[row].ms));
}
RVM_SHARED(assign_por_start_dur);

}  // namespace ptbr::vowel_durations
