// Three adjustments of the France sequence: the word's accent and the
// time before a minor phrase break, a vowel before a vowel or glide, and
// the onset's part (a phrase's first syllable, a word of one vowel opening
// its phrase, the glides before the vowel).
#include "Engine/Languages/frfr61/vowel_durations/context.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::vowel_durations {
namespace {

// adjust_dur_pitch_accent(): a stressed word's accent scales the vowel
// (a floor by the syllable's stress when it shortens); a stressed syllable
// before a minor phrase break gains by what closes it.
#define ACCENT_USES(X)                                    \
  X(Stream, phone, "phone")                               \
  X(Stream, word, "word")                                 \
  X(Field, stress_level, "word.stress_level")             \
  X(Value, weak, "word.accprom=weak")                     \
  X(Value, hls, "word.acc_valu=hls")                      \
  X(Value, hsl, "word.acc_valu=hsl")                      \
  X(Value, nas, "phone.manner_of_artic=nas")              \
  X(Ptr, word_start, "word_loop_ptr")                     \
  X(Ptr, nuc_start, "nuc_start_ptr")                      \
  X(Ptr, nuc_end, "nuc_end_ptr")                          \
  X(Ptr, syll_end, "cur_syll_ptr")                        \
  X(Short, syll_stress, "syll_stress")                    \
  X(Real, dur, "nuc_dur")                                 \
  X(Table<AccentFactors>, f, "pitch_accent_factors")      \
  X(Rule, minor_break, "is_minor_phrase_break")           \
  SETDUR_USES(X)
RVM_USES(AccentUses, ACCENT_USES);

bool adjust_dur_pitch_accent(rvm::Rule& r, const AccentUses& u) {
  const uint32_t start = u.word_start.get(r);
  const uint32_t word = start == 0 ? 0 : r.token_after(start, u.word);
  if (word == 0) return false;
  const int32_t level = r.field(word, u.stress_level);
  if (level < 1) return false;
  if (r.token_is(word, u.weak))
    shorten_to_floor<AccentFactors>(r, u, AccentFactors::weak);
  else if (r.token_is(word, u.hls) && level < 2)
    shorten_to_floor<AccentFactors>(r, u, AccentFactors::hls);
  else if (r.token_is(word, u.hsl) && level < 2)
    shorten_to_floor<AccentFactors>(r, u, AccentFactors::hsl);
  else
    scale(r, u, u.f[AccentFactors::other]);
  add_before_minor_break<AccentFactors>(r, u);
  return true;
}

// pre_vocalic_adjustments(): the vowel before a vowel or glide X, inside
// the word or at its end; the first row that holds scales it once.
#define PRE_VOCALIC_USES(X)                               \
  X(Stream, phone, "phone")                               \
  X(Stream, word, "word")                                 \
  X(Value, vow, "phone.class=vow")                        \
  X(Value, glide, "phone.class=glide")                    \
  X(Value, nasalized, "phone.nasality=nasalized")         \
  X(Value, high, "phone.height=high")                     \
  X(Value, mid, "phone.height=mid")                       \
  X(Value, low, "phone.height=low")                       \
  X(Value, round, "phone.rounded=round")                  \
  X(Value, front, "phone.backness=front")                 \
  X(Value, name_a, "phone.name=a")                        \
  X(Value, name_e, "phone.name=e")                        \
  X(Value, name_E, "phone.name=E")                        \
  X(Value, name_i, "phone.name=i")                        \
  X(Value, name_o, "phone.name=o")                        \
  X(Value, name_c, "phone.name=c")                        \
  X(Value, name_u, "phone.name=u")                        \
  X(Ptr, nuc_start, "nuc_start_ptr")                      \
  X(Ptr, nuc_end, "nuc_end_ptr")                          \
  X(Ptr, word_end, "cur_word_ptr")                        \
  X(Text, l1, "speech.L1")                                \
  X(Real, dur, "nuc_dur")                                 \
  X(Table<PreVocalicFactors>, f, "pre_vocalic_factors")   \
  SETDUR_USES(X)
RVM_USES(PreVocalicUses, PRE_VOCALIC_USES);

bool pre_vocalic_adjustments(rvm::Rule& r, const PreVocalicUses& u) {
  const Around a(r, u);
  const uint32_t v1 = a.V1, x = a.X;
  auto is = [&](uint32_t t, const rvm::use::Value& v) { return a.is(t, v); };
  auto high_or_mid = [&](uint32_t t) { return is(t, u.high) || is(t, u.mid); };
  auto step = [&](PreVocalicFactors::Row row) { scale(r, u, u.f[row]); };
  const uint32_t end = u.nuc_end.get(r);
  if (end == 0 || end != u.word_end.get(r)) {
    if (is(x, u.nasalized))
      step(PreVocalicFactors::nasal_next);
    else if (a.named(x, u.l1) && r.on_stream(after(x), u.word) && is(beyond(r, u.phone, x, rvm::Dir::right), u.vow))
      step(PreVocalicFactors::glide_word_end);
    else if (high_or_mid(v1) && is(x, u.glide))
      step(PreVocalicFactors::mid_glide);
    else if (high_or_mid(v1))
      step(PreVocalicFactors::mid);
    return true;
  }
  auto close = [&](uint32_t t) { return is(t, u.high) || is(t, u.name_e) || is(t, u.name_o); };
  auto high_or_nasal = [&](uint32_t t) { return is(t, u.high) || is(t, u.nasalized); };
  const bool vowels = is(v1, u.vow) && is(x, u.vow);
  const bool open_mid = is(v1, u.name_E) || is(v1, u.name_c) || is(x, u.name_E) || is(x, u.name_c);
  if (close(v1) && is(x, u.low))
    step(PreVocalicFactors::final_low_next);
  else if ((is(v1, u.name_i) || is(v1, u.name_e)) && is(x, u.round))
    step(PreVocalicFactors::final_round_next);
  else if (is(v1, u.name_a) && close(x))
    step(PreVocalicFactors::final_a_close);
  else if (is(v1, u.name_u) && is(x, u.front))
    step(PreVocalicFactors::final_u_front);
  else if (vowels && high_or_nasal(v1) && high_or_nasal(x))
    step(PreVocalicFactors::final_high_nasal);
  else if (vowels && !open_mid && high_or_mid(v1) && high_or_mid(x))
    step(PreVocalicFactors::final_close_mid);
  else
    step(PreVocalicFactors::final_other);
  return true;
}

// onset_effects(): an oral vowel gains by its onset: at the start of its
// phrase after a cluster ending in L2, or as the one vowel of a word that
// opens its phrase; after L3, and a after L4. In Canadian French the
// vowels it leaves alone are the long ones and the short open e, not the
// nasal ones.
#define ONSET_USES(X)                                     \
  X(Stream, phone, "phone")                               \
  X(Stream, phrase, "inton_phr")                          \
  X(Value, vow, "phone.class=vow")                        \
  X(Value, con, "phone.class=con")                        \
  X(Value, nasalized, "phone.nasality=nasalized")         \
  X(Value, name_a, "phone.name=a")                        \
  X(Value, name_e, "phone.name=e")                        \
  X(Value, name_u, "phone.name=u")                        \
  X(Ptr, nuc_start, "nuc_start_ptr")                      \
  X(Ptr, nuc_end, "nuc_end_ptr")                          \
  X(Ptr, word_end, "cur_word_ptr")                        \
  X(Ptr, phrase_start, "phrase_start_ptr")                \
  X(Short, syll_stress, "syll_stress")                    \
  X(Text, l2, "speech.L2")                                \
  X(Text, l3, "speech.L3")                                \
  X(Text, l4, "speech.L4")                                \
  X(Real, dur, "nuc_dur")                                 \
  X(Table<OnsetMs>, ms, "onset_ms")
RVM_USES(OnsetUses, ONSET_USES);
#define CANADA_ONSET_USES(X) ONSET_USES(X) \
  X(Value, long_, "phone.length=long")    \
  X(Value, name_E, "phone.name=E")
RVM_USES(CanadaOnsetUses, CANADA_ONSET_USES);

template <class U>
bool onset_effects(rvm::Rule& r, const U& u) {
  const uint32_t start = u.nuc_start.get(r), end = u.nuc_end.get(r);
  const uint32_t v = neighbour(r, u.phone, start, rvm::Dir::right);
  if constexpr (requires { u.long_; }) {
    if (r.token_is(v, u.long_) || r.token_is(v, u.name_E)) return false;
  } else {
    if (r.token_is(v, u.nasalized)) return false;
  }
  auto add = [&](OnsetMs::Row row) { u.dur.set(r, u.dur.get(r) + rvm::Real(u.ms[row].ms)); };
  // Leftwards over the onset's consonants to the phrase's start, if no
  // vowel comes first.
  bool phrase_initial = false;
  if (start != 0 && r.on_stream(start, u.phone)) {
    rvm::Walk walk = r.walk();
    for (uint32_t x = start; x != 0;) {
      if (r.on_stream(x, u.phrase)) {
        phrase_initial = true;
        break;
      }
      const uint32_t n = r.step(x, u.phone, rvm::Dir::left);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      if (r.token_is(n, u.vow)) break;
      x = rvm::tok_left(n);
      walk.step();
    }
  }
  const uint32_t before = neighbour(r, u.phone, start, rvm::Dir::left);
  if (phrase_initial) {
    if (r.token_named(before, u.l2) && r.token_is(beyond(r, u.phone, before, rvm::Dir::left), u.con))
      add(OnsetMs::after_cluster_r);
    else if (start == u.phrase_start.get(r) && end != 0 && end == u.word_end.get(r))
      add(r.token_is(v, u.name_u) ? OnsetMs::initial_u : r.token_is(v, u.name_e) ? OnsetMs::initial_e : OnsetMs::initial_other);
  }
  if (r.token_named(before, u.l3))
    add(OnsetMs::after_glide);
  else if (r.token_named(before, u.l4) && r.token_is(v, u.name_a))
    add(u.syll_stress.get(r) == 1 && end != 0 && end == u.word_end.get(r) ? OnsetMs::a_after_w_final : OnsetMs::a_after_w);
  return true;
}

}  // namespace

RVM_SHARED(adjust_dur_pitch_accent);
RVM_SHARED(pre_vocalic_adjustments);
RVM_SHARED_AS(onset_effects, onset_effects<OnsetUses>);

namespace canada_form {
RVM_SHARED_AS(onset_effects, onset_effects<CanadaOnsetUses>);
}  // namespace canada_form

}  // namespace frfr61::vowel_durations
