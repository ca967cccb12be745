// The nucleus's duration on the chart after its spread (the US English
// body, with the France hook of the non-vowels): the shortening of a
// vowel between voiceless phones, the non-vowel a nucleus times on its
// own, and the default shortening of an unstressed vowel.
#include "Engine/Languages/frfr61/vowel_durations/context.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::vowel_durations {
namespace {

// nucdur_shortening(): a vowel between two voiceless phones, as the
// spread left it, loses time: below 11 ms it keeps 3, below 16 ms 10,
// otherwise 8 ms less.
#define SHORTENING_USES(X)                                \
  X(Stream, phone, "phone")                               \
  X(Stream, ms, "Ms")                                     \
  X(Fences, fence, "speech.nuc_fence_stream")             \
  X(Value, voic, "phone.voicing=voic")                    \
  X(Ptr, nuc_start, "nuc_start_ptr")                      \
  X(Ptr, nuc_end, "nuc_end_ptr")                          \
  X(Ptr, vowel_end, "cur_phone_right")                    \
  X(Table<ShorteningMs>, ms_rows, "nucdur_shortening_ms")
RVM_USES(ShorteningUses, SHORTENING_USES);

bool nucdur_shortening(rvm::Rule& r, const ShorteningUses& u) {
  if (u.nuc_start.get(r) == 0 || u.vowel_end.get(r) == 0) return true;
  const rvm::IntVar n = r.int_local();
  const int32_t d = r.duration(u.ms, u.nuc_start, u.vowel_end, n);
  const Around a(r, u);
  if (a.P == 0 || r.token_is(a.P, u.voic) || a.N1 == 0 || r.token_is(a.N1, u.voic)) return true;
  rvm::set_var_word(u.vowel_end.cell(r), static_cast<int32_t>(after(a.V)));
  const auto& very_short = u.ms_rows[ShorteningMs::very_short];
  const auto& short_ = u.ms_rows[ShorteningMs::short_];
  int32_t ms = 0;
  if (d < very_short.below)
    ms = very_short.ms;
  else if (d < short_.below)
    ms = short_.ms;
  else
    ms = r.duration(u.ms, u.nuc_start, u.vowel_end, n) - u.ms_rows[ShorteningMs::cut].ms;
  n.set(r, ms);
  return r.set_duration(u.ms, u.nuc_start, u.vowel_end, n);
}

// get_stanfren_non_vowels(): nuc_phone_5 takes 3 ms of its own.
#define NON_VOWELS_USES(X)                                \
  X(Stream, phone, "phone")                               \
  X(Ptr, nuc_start, "nuc_start_ptr")                      \
  X(Ptr, nuc_end, "nuc_end_ptr")                          \
  X(Short, kind, "dur_seg_kind")                          \
  X(Text, np5, "speech.nuc_phone_5")                      \
  X(Rule, insert_dur, "insert_dur")
RVM_USES(NonVowelsUses, NON_VOWELS_USES);

bool get_stanfren_non_vowels(rvm::Rule& r, const NonVowelsUses& u) {
  if (!r.token_named(neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right), u.np5)) return true;
  const rvm::RealVar ms = r.real_local(rvm::Real(3));
  const rvm::IntVar kind = r.int_local(u.kind.get(r));
  r.call(u.insert_dur, ms, u.nuc_start, u.nuc_end, kind);
  return true;
}

// sf_default_shortening(): an unstressed vowel by its height, nasality
// and, for start_vowel_7, whether it is the one syllable of a weak word.
#define DEFAULT_SHORT_USES(X)                               \
  X(Stream, phone, "phone")                                 \
  X(Fences, fence, "speech.nuc_fence_stream")               \
  X(Value, high, "phone.height=high")                       \
  X(Value, mid, "phone.height=mid")                         \
  X(Value, low, "phone.height=low")                         \
  X(Value, nasalized, "phone.nasality=nasalized")           \
  X(Ptr, nuc_start, "nuc_start_ptr")                        \
  X(Ptr, nuc_end, "nuc_end_ptr")                            \
  X(Short, word_stress, "word_stress_level")                \
  X(Short, word_sylls, "word_syll_count")                   \
  X(Text, np3, "speech.nuc_phone_3")                        \
  X(Text, sv7, "speech.start_vowel_7")                      \
  X(Real, dur, "nuc_dur")                                   \
  X(Table<DefaultShortFactors>, f, "default_shortening_factors") \
  SETDUR_USES(X)
RVM_USES(DefaultShortUses, DEFAULT_SHORT_USES);

bool sf_default_shortening(rvm::Rule& r, const DefaultShortUses& u) {
  const Around a(r, u);
  using F = DefaultShortFactors;
  F::Row row;
  if (a.is(a.V, u.high))
    row = F::high;
  else if (a.is(a.V, u.mid) && a.named(a.N1, u.np3))
    row = F::mid_before_r;
  else if (a.is(a.V, u.nasalized))
    row = F::nasal;
  else if (u.word_sylls.get(r) == 1 && u.word_stress.get(r) < 0 && a.named(a.V, u.sv7))
    row = F::a_weak_monosyllable;
  else if (a.named(a.V, u.sv7))
    row = F::a;
  else if (a.is(a.V, u.mid))
    row = F::mid;
  else if (a.is(a.V, u.low))
    row = F::low;
  else
    return true;
  scale(r, u, u.f[row]);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(nucdur_shortening, 2);
RVM_SHARED(get_stanfren_non_vowels);
RVM_SHARED(sf_default_shortening);

}  // namespace frfr61::vowel_durations
