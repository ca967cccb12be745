// The Canadian nucleus steps of the phrase's end, for their rules and for
// the sequence (pipeline.cpp), whose view holds their rows and runs them
// straight: the lengthening of the phrase's last full vowel and of its
// next-to-last syllable, and the first syllable of a phrase that holds no
// other vowel. Rows the word's steps have too are word_steps.h's groups.
#pragma once

#include <cstdint>

#include "Engine/Languages/frca61/vowel_durations/vowel_durations.h"
#include "Engine/Languages/frca61/vowel_durations/word_steps.h"

namespace frca61::vowel_durations {

// adjust_canfren_phrase_fin_vowels(): the phrase's next-to-last syllable
// lengthens a little by its vowel; the last full vowel before the phrase's
// end by the phrase's type, then by its vowel and what closes it.
#define CANFREN_FINAL_OWN_USES(X)                         \
  X(Stream, phrase, "inton_phr")                          \
  X(Value, voic, "phone.voicing=voic")                    \
  X(Value, fric, "phone.manner_of_artic=fric")            \
  X(Value, high, "phone.height=high")                     \
  X(Value, mid, "phone.height=mid")                       \
  X(Value, low, "phone.height=low")                       \
  X(Value, name_oe, "phone.name=oe")                      \
  X(Value, name_a, "phone.name=a")                        \
  X(Value, name_l, "phone.name=l")                        \
  X(Value, name_r, "phone.name=r")                        \
  X(Value, name_z, "phone.name=z")                        \
  X(Value, name_Z, "phone.name=Z")                        \
  X(Value, name_v, "phone.name=v")                        \
  X(Value, statement, "inton_phr.type=.")                 \
  X(Value, tone_none, "inton_phr.nuc_tone=none")          \
  X(Value, tone_none_zero, "inton_phr.nuc_tone=noneZero") \
  X(Text, end, "canfren.phrase_end")                      \
  X(Text, liquid_r, "canfren.liquid_r")                   \
  X(Text, liquid_l, "canfren.liquid_l")                   \
  X(Text, low_a, "canfren.low_a")                         \
  X(Text, a_closed, "canfren.a_closed")                   \
  X(Table<CanfrenPenultFactors>, penult_f, "canfren_penult_factors") \
  X(Table<CanfrenFinalFactors>, final_f, "canfren_final_factors")
#define CANFREN_FINAL_USES(X)                                                                      \
  CANFREN_STEP_USES(X) CANFREN_NUCLEUS_ROWS(X) CANFREN_VOWEL_ROWS(X) CANFREN_PHRASE_ROWS(X) \
  SETDUR_USES(X) CANFREN_FINAL_OWN_USES(X)

template <class U>
bool phrase_final_of(rvm::Rule& r, const U& u) {
  const frfr61::vowel_durations::Around a(r, u);
  auto is = [&](uint32_t t, const rvm::use::Value& v) { return a.is(t, v); };
  auto named = [&](uint32_t t, const rvm::use::Text& lit) { return a.named(t, lit); };
  auto next = [&](uint32_t t) { return beyond(r, u.phone, t, rvm::Dir::right); };
  if (named(a.V1, u.schwa)) return true;
  if (u.position.get(r) == u.penult.short_value() && u.syll_stress.get(r) != 1) {
    using P = CanfrenPenultFactors;
    const uint32_t v = a.V;
    if (named(v, u.schwa) || (is(v, u.name_oe) && !is(v, u.long_))) return true;
    if (is(v, u.name_a) && is(v, u.long_))
      scale(r, u, u.penult_f[P::long_a]);
    else if (is(v, u.nasalized))
      scale(r, u, u.penult_f[P::nasal]);
    else if (is(v, u.long_))
      scale(r, u, u.penult_f[P::long_]);
    else if (is(v, u.high) && !is(v, u.dropped))
      scale(r, u, u.penult_f[P::high]);
    return true;
  }
  // The phrase's end: non-vowels, then its end phone (or the schwa and it).
  bool phrase_final = false;
  {
    rvm::Walk walk = r.walk();
    for (uint32_t t = a.X; t != 0; t = next(t), walk.step()) {
      if (named(t, u.end)) {
        phrase_final = true;
        break;
      }
      if (is(t, u.vow)) {
        phrase_final = named(t, u.schwa) && named(next(t), u.end);
        break;
      }
    }
  }
  if (!phrase_final) return true;
  using F = CanfrenFinalFactors;
  auto step = [&](F::Row row) { scale(r, u, u.final_f[row]); };
  const uint32_t ps = u.phrase_start.get(r);
  const uint32_t phrase = ps == 0 ? 0 : r.token_after(ps, u.phrase);
  if (phrase != 0 && !r.token_is(phrase, u.statement) && !r.token_is_any(phrase, u.tone_none, u.tone_none_zero))
    step(F::phrase_type);
  const uint32_t v = a.V1, x1 = a.X, x2 = next(x1), x3 = next(x2);
  auto con = [&](uint32_t t) { return is(t, u.con); };
  auto voiced_con = [&](uint32_t t) { return con(t) && is(t, u.voic); };
  auto voiceless_con = [&](uint32_t t) { return con(t) && !is(t, u.voic); };
  auto liquid = [&](uint32_t t) { return named(t, u.liquid_r) || named(t, u.liquid_l); };
  // One or more consonants from x1, then a phone for which tail holds
  // (the consonants given back one at a time: any phone after the first).
  auto consonants_then = [&](auto tail) {
    if (!con(x1)) return false;
    rvm::Walk walk = r.walk();
    for (uint32_t t = x2; t != 0; t = next(t), walk.step()) {
      if (tail(t)) return true;
      if (!con(t)) return false;
    }
    return false;
  };
  const bool long_ = is(v, u.long_);
  if ((is(v, u.vow) && is(v, u.high)) || (is(v, u.mid) && !is(v, u.nasalized))) {
    if (!long_ && voiceless_con(x1) && named(x2, u.end))
      step(F::h_voiceless_end);
    else if (is(v, u.high) && long_ && con(x1))
      step(F::h_long_high);
    else if (long_ && consonants_then([&](uint32_t t) {
               return liquid(t) && (named(next(t), u.end) || (named(next(t), u.schwa) && named(next(next(t)), u.end)));
             }))
      step(F::h_long_liquid);
    else if (long_ && con(x1))
      step(F::h_long);
    else if (voiced_con(x1) && liquid(x2))
      step(F::h_voiced_liquid);
    else if (voiceless_con(x1) && liquid(x2))
      step(F::h_voiceless_liquid);
    else if (voiceless_con(x1) && con(x2))
      step(F::h_voiceless_cluster);
    else if (is(v, u.high) && is(x1, u.name_l))
      step(F::h_high_l);
    else if (is(x1, u.name_l))
      step(F::h_l);
    else if (is(x1, u.voic) && is(x1, u.fric))
      step(F::h_voiced_fric);
    else if (con(x1))
      step(F::h_con);
    else if (is(v, u.vow) && is(x1, u.glid) && named(x2, u.end))
      step(F::h_glide_end);
    else
      step(F::h_other);
  } else if (is(v, u.low) && !is(v, u.nasalized)) {
    if (!long_ && voiceless_con(x1) && named(x2, u.end))
      step(F::l_voiceless_end);
    else if (named(v, u.low_a) && pair_named(r, x1, x2, u.a_closed))
      step(F::l_a_closed);
    else if (voiced_con(x1) && con(x2))
      step(F::l_voiced_cluster);
    else if (r.token_is_any(x1, u.name_r, u.name_z, u.name_Z, u.name_v))
      step(F::l_r_or_voiced_fric);
    else if (voiced_con(x1))
      step(F::l_voiced);
    else if (con(x1) && con(x2))
      step(F::l_cluster);
    else if (is(a.V, u.glid) && is(a.N1, u.vow))
      step(F::l_glide_vowel);
    else
      step(F::l_other);
  } else if (is(v, u.nasalized)) {
    if (con(x1) && liquid(x2) && named(x3, u.schwa))
      step(F::n_liquid_schwa);
    else if (consonants_then([&](uint32_t t) { return named(t, u.end); }))
      step(F::n_cluster_end);
    else
      step(F::n_other);
  }
  return true;
}

// adjust_canfren_single_word(): the phrase's first syllable lengthens when
// only non-vowels (and at most a schwa at the end) lie between it and the
// phrase's edge.
#define CANFREN_SINGLE_OWN_USES(X)                        \
  X(Ptr, syll_start, "syll_loop_ptr")                     \
  X(Table<CanfrenSingleWordFactors>, single_f, "canfren_single_word_factors")
#define CANFREN_SINGLE_USES(X)                                                                          \
  X(Stream, phone, "phone") X(Streams, phrase_fence, "canfren.phrase_fence") X(Value, vow, "phone.class=vow") \
  X(Ptr, syll_end, "cur_syll_ptr") X(Ptr, phrase_start, "phrase_start_ptr") X(Text, schwa, "canfren.schwa")    \
  SETDUR_USES(X) CANFREN_SINGLE_OWN_USES(X) X(Fences, fence, "canfren.phrase_fence")

template <class U>
bool single_word_of(rvm::Rule& r, const U& u) {
  const uint32_t start = u.syll_start.get(r);
  if (start == 0 || start != u.phrase_start.get(r)) return true;
  const int32_t edge = u.phrase_fence.data()[0];
  auto edge_at = [&](uint32_t mark) { return r.on_stream(mark, u.phone) && r.boundary_over_marks(mark, u.phone, edge); };
  rvm::Walk walk = r.walk();
  for (uint32_t mark = u.syll_end.get(r); mark != 0; walk.step()) {
    if (edge_at(mark)) return scale(r, u, u.single_f[CanfrenSingleWordFactors::single]), true;
    const uint32_t t = neighbour(r, u.phone, mark, rvm::Dir::right);
    if (t == 0) return true;
    if (r.token_is(t, u.vow)) {
      if (r.token_named(t, u.schwa) && edge_at(rvm::tok_right(t))) scale(r, u, u.single_f[CanfrenSingleWordFactors::single]);
      return true;
    }
    mark = rvm::tok_right(t);
  }
  return true;
}

}  // namespace frca61::vowel_durations
