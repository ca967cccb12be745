// The Canadian sequence of a vowel nucleus's duration and its first two
// steps (the vowel's own value, the long and nasal vowels), and the schwa
// values. Each step rewrites nuc_dur in place; the order is part of the
// result, since setdur rounds and bounds at each step.
#include "Engine/Languages/frca61/vowel_durations/vowel_durations.h"
#include "Engine/Languages/frca61/vowel_durations/phrase_steps.h"
#include "Engine/Languages/frca61/vowel_durations/word_steps.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frca61::vowel_durations {
namespace {

// assign_canfren_start_dur(): the value of the first start literal the
// vowel is, else the nasal vowels' value. The literals hold every oral
// vowel of the inventory (the data's test holds them to it), so no
// nucleus keeps the value of the syllable before.
constexpr char kCanfrenStartVowels[] =
    "canfren.start_1 canfren.start_2 canfren.start_3 canfren.start_4 canfren.start_5 canfren.start_6 "
    "canfren.start_7 canfren.start_8 canfren.start_9 canfren.start_10 canfren.start_11 canfren.start_12 "
    "canfren.start_13 canfren.start_14";
// The rows the steps share are word_steps.h's; then each one's own.
#define CANFREN_START_OWN_USES(X)                  \
  X(Texts, v, kCanfrenStartVowels)                 \
  X(Table<CanfrenStartMs>, start_ms, "canfren_start_ms")
#define CANFREN_START_USES(X) CANFREN_STEP_USES(X) CANFREN_START_OWN_USES(X)
RVM_USES(CanfrenStartUses, CANFREN_START_USES);

template <class U>
bool canfren_start_dur_of(rvm::Rule& r, const U& u) {
  const uint32_t v = neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right);
  for (int k = 0; k < 14; ++k)
    if (r.token_named(v, u.v[k])) return u.dur.set(r, rvm::Real(u.start_ms[static_cast<CanfrenStartMs::Row>(k)].ms));
  if (r.token_is(v, u.nasalized)) return u.dur.set(r, rvm::Real(u.start_ms[CanfrenStartMs::nasal].ms));
  return true;
}
bool assign_canfren_start_dur(rvm::Rule& r, const CanfrenStartUses& u) { return canfren_start_dur_of(r, u); }

// adjust_long_vowels(): a long or nasal vowel gains by its own kind and by
// the stressed vowel after it; any other vowel is left as it is.
#define LONG_VOWELS_OWN_USES(X)                     \
  X(Streams, edge, "canfren.word_edge")             \
  X(Field, stress, "phone.stress")                  \
  X(Value, liaison, "phone.special=liaison")        \
  X(Value, name_E, "phone.name=E")                  \
  X(Value, name_A, "phone.name=A")                  \
  X(Table<LongVowelMs>, long_ms, "long_vowel_ms")
#define LONG_VOWELS_USES(X) CANFREN_STEP_USES(X) CANFREN_NUCLEUS_ROWS(X) CANFREN_VOWEL_ROWS(X) LONG_VOWELS_OWN_USES(X)
RVM_USES(LongVowelsUses, LONG_VOWELS_USES);

template <class U>
bool long_vowels_of(rvm::Rule& r, const U& u) {
  const uint32_t v = neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right);
  auto is = [&](uint32_t t, const rvm::use::Value& x) { return r.token_is(t, x); };
  auto long_or_nasal = [&](uint32_t t) { return is(t, u.long_) || is(t, u.nasalized); };
  auto stressed = [&](uint32_t t) { return t != 0 && r.field(t, u.stress) == 1; };
  if (!long_or_nasal(v)) return false;
  // (a) the onset's consonants and the phone before them; (c) the phones
  // after the vowel up to the next vowel.
  bool long_before = false;
  for (uint32_t t = beyond(r, u.phone, v, rvm::Dir::left); t != 0; t = beyond(r, u.phone, t, rvm::Dir::left)) {
    if (long_or_nasal(t)) long_before = true;
    if (long_before || !is(t, u.con)) break;
  }
  bool long_stressed_after = false;
  for (uint32_t t = beyond(r, u.phone, v, rvm::Dir::right); t != 0; t = beyond(r, u.phone, t, rvm::Dir::right)) {
    if (is(t, u.long_) && stressed(t)) long_stressed_after = true;
    if (long_stressed_after || is(t, u.vow)) break;
  }
  const uint32_t x = past_run(r, u.phone, u.nuc_end.get(r), [&](uint32_t t) { return is(t, u.con) || is(t, u.glid); });
  const bool stressed_vowel = is(x, u.vow) && stressed(x);
  const uint32_t liaison = beyond(r, u.phone, x, rvm::Dir::right);
  const bool ends_unit = stressed_vowel && (edge_after(r, u.phone, u.edge, after(x)) ||
                                            (is(liaison, u.liaison) && edge_after(r, u.phone, u.edge, after(liaison))));
  LongVowelMs::Row row = LongVowelMs::otherwise;
  if (long_before && long_stressed_after)
    row = LongVowelMs::long_run;
  else if (is(v, u.name_E))
    row = u.syll_stress.get(r) == 1 ? LongVowelMs::e_stressed : LongVowelMs::e_other;
  else if (is(v, u.name_A))
    row = LongVowelMs::back_a;
  else if (is(v, u.nasalized) && is(v, u.long_) && stressed(v))
    row = LongVowelMs::nasal_long_stressed;
  else if (is(v, u.nasalized) && stressed(v))
    row = LongVowelMs::nasal_stressed;
  else if (is(v, u.long_) && stressed(v))
    row = LongVowelMs::long_stressed;
  else if (ends_unit)
    row = LongVowelMs::before_final_stressed;
  else if (stressed_vowel && !is(x, u.long_))
    row = LongVowelMs::before_short_stressed;
  return u.dur.set(r, u.dur.get(r) + rvm::Real(u.long_ms[row].ms));
}
bool adjust_long_vowels(rvm::Rule& r, const LongVowelsUses& u) { return long_vowels_of(r, u); }

// do_canfren_dur(): the nine steps, whatever each answers. Its view holds
// the rows of the vowel's own value, the long and nasal vowels, the word's
// and the syllable's steps and the phrase's end, which run straight from
// it (seven calls a vowel fewer); the phrase-medial and the accent steps
// are the rules they are.
#define DO_CANFREN_USES(X)                                                                \
  CANFREN_STEP_USES(X) CANFREN_NUCLEUS_ROWS(X) CANFREN_WORD_ROWS(X)                       \
  CANFREN_VOWEL_ROWS(X) CANFREN_PHRASE_ROWS(X)                                            \
  CANFREN_START_OWN_USES(X) LONG_VOWELS_OWN_USES(X) WORD_SYLL_OWN_USES(X)                 \
  WORD_STRESS_OWN_USES(X) CANFREN_SYLL_STRESS_OWN_USES(X)                                 \
  CANFREN_FINAL_OWN_USES(X) CANFREN_SINGLE_OWN_USES(X)                                    \
  X(Rule, medial, "adjust_canfren_phrase_med_vowels")                                     \
  X(Rule, accent, "adjust_dur_pitch_accent")
RVM_USES(DoCanfrenUses, DO_CANFREN_USES);

bool do_canfren_dur(rvm::Rule& r, const DoCanfrenUses& u) {
  canfren_start_dur_of(r, u);
  long_vowels_of(r, u);
  r.call(u.medial);
  word_syll_of(r, u);
  word_stress_of(r, u);
  syll_stress_of(r, u);
  r.call(u.accent);
  phrase_final_of(r, u);
  single_word_of(r, u);
  return true;
}

// do_schwa_durations(): a schwa that stays, one between a consonant and a
// voiced consonant, one before a glottal onset, any other.
#define CANFREN_SCHWA_USES(X)                       \
  X(Stream, phone, "phone")                         \
  X(Value, con, "phone.class=con")                  \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, nondel, "phone.special=nondel")          \
  X(Value, glot, "phone.after=glot")                \
  X(Value, schwa, "phone.name=x")                   \
  X(Ptr, nuc_start, "nuc_start_ptr")                \
  X(Ptr, nuc_end, "nuc_end_ptr")                    \
  X(Real, dur, "nuc_dur")                           \
  X(Table<CanfrenSchwaMs>, ms, "canfren_schwa_ms")
RVM_USES(CanfrenSchwaUses, CANFREN_SCHWA_USES);

bool do_schwa_durations(rvm::Rule& r, const CanfrenSchwaUses& u) {
  const frfr61::vowel_durations::Around a(r, u);
  CanfrenSchwaMs::Row row = CanfrenSchwaMs::otherwise;
  if (a.is(a.V, u.nondel))
    row = CanfrenSchwaMs::nondel;
  else if (a.is(a.P, u.con) && a.is(a.X, u.con) && a.is(a.X, u.voic))
    row = CanfrenSchwaMs::between_voiced;
  else if (a.is(a.V1, u.schwa) && a.is(a.X, u.glot))
    row = CanfrenSchwaMs::glottal;
  return u.dur.set(r, rvm::Real(u.ms[row].ms));
}

}  // namespace

RVM_SHARED(do_canfren_dur);
RVM_SHARED(assign_canfren_start_dur);
RVM_SHARED(adjust_long_vowels);
RVM_SHARED(do_schwa_durations);

}  // namespace frca61::vowel_durations
