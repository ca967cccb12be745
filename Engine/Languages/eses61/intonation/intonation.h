// The Castilian Spanish intonation: the tone rules that turn a syllable's
// accent (prenuclear, nuclear, the first one after the nucleus, the phrase
// tone and the boundary) into F0 targets, the phrase-initial targets, the
// anchors of a tone's targets and the stretch a target's time divides.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_rule.h"

namespace eses61::intonation {

// The forwards: a generic tone name runs its Spanish rule, a Spanish one
// its Castilian rule.
RVM_SHARED_DECL(prenucl_f0);
RVM_SHARED_DECL(postnucl_f0);
RVM_SHARED_DECL(phr_initial_F0);
RVM_SHARED_DECL(position_t_ptrs);
RVM_SHARED_DECL(span_position_t_ptrs);
RVM_SHARED_DECL(phrase_tone);
RVM_SHARED_DECL(high_tone);
RVM_SHARED_DECL(low_tone);
RVM_SHARED_DECL(low_high_star_tone);
RVM_SHARED_DECL(low_star_high_tone);
RVM_SHARED_DECL(span_high_star_low_tone);
RVM_SHARED_DECL(span_low_star_high_tone);
RVM_SHARED_DECL(nucl_high_tone);
RVM_SHARED_DECL(nucl_low_tone);
RVM_SHARED_DECL(nucl_low_high_star_tone);
RVM_SHARED_DECL(nucl_high_star_low_tone);
RVM_SHARED_DECL(nucl_low_star_high_tone);
RVM_SHARED_DECL(span_nucl_high_star_low_tone);
RVM_SHARED_DECL(span_nucl_low_star_high_tone);
RVM_SHARED_DECL(span_phr_initial_F0);
RVM_SHARED_DECL(first_postnucl_accent);

// Which syllables take an accent, the nuclear one's tone, the prenuclear
// ones' tone, and the tones after the nucleus.
RVM_SHARED_DECL(is_target_syll);
RVM_SHARED_DECL(nucl_f0);
RVM_SHARED_DECL(span_prenucl_f0);
RVM_SHARED_DECL(realize_prenucl_tone);
RVM_SHARED_DECL(span_postnucl_f0);
RVM_SHARED_DECL(insert_phrase_final_tones);

// The accents' targets.
RVM_SHARED_DECL(span_high_tone);
RVM_SHARED_DECL(calculate_values);
RVM_SHARED_DECL(cast_high_tone);
RVM_SHARED_DECL(span_nucl_high_tone);
RVM_SHARED_DECL(span_low_tone);
RVM_SHARED_DECL(span_nucl_low_tone);
RVM_SHARED_DECL(span_nucl_low_high_star_tone);
RVM_SHARED_DECL(span_postnucl_high_tone);
RVM_SHARED_DECL(span_first_postnucl_accent);
RVM_SHARED_DECL(set_first_postnuc_value);

// The phrase's edges, the trailing target, the anchors and the stretch.
RVM_SHARED_DECL(span_phrase_tone);
RVM_SHARED_DECL(span_boundary_tone);
RVM_SHARED_DECL(cast_phr_initial_F0);
RVM_SHARED_DECL(insert_target_t3);
RVM_SHARED_DECL(cast_position_t_ptrs);
RVM_SHARED_DECL(set_f0_range_ptrs);

// The phrase's codes.

// A level above a base: base + range x r / over, in the program's fixed
// point, made an integer as the program makes one (a ten-thousandth away
// from zero, then truncated).
inline int16_t scaled_level(int32_t base, int32_t range, int32_t r, int32_t over) {
  return static_cast<int16_t>((rvm::Real(base) + rvm::Real(range) * rvm::Real(r) / over).to_int());
}

// A Spanish dispatcher: the program's own variant while the dialect in
// force is the program's (u.own); each Spanish program binds it with its
// own dialect and variant. It succeeds whatever the variant answers.
template <class U>
bool run_in_dialect(rvm::Rule& r, const U& u) {
  if (u.dialect.get(r) == u.own.get(r)) r.call(u.body);
  return true;
}

// span_high_tone(): the peaks of a prenuclear high tone, placed by the
// program's own rule in its own dialect.
template <class U>
bool high_tone_steps(rvm::Rule& r, const U& u) {
  const rvm::ShortVar peak1 = r.short_local(0), peak2 = r.short_local(0);
  r.call(u.values, peak1, peak2);
  if (u.dialect.get(r) == u.own.get(r)) r.call(u.place, peak1, peak2);
  return true;
}

// What the phrase-initial tones of the Spanish programs both read.
#define PHRASE_INITIAL_SHARED_USES(X)       \
  X(Short, tone, "nucl_acc_code")           \
  X(Short, none, "tone_none")               \
  X(Short, base, "postnuc_base")            \
  X(Short, range, "postnuc_range")          \
  X(Short, level, "word_stress_level")      \
  X(Ptr, syll_start, "syll_start")          \
  X(Ptr, nuc_start, "nuc_start")            \
  X(Rule, value, "set_first_postnuc_value") \
  X(Rule, insert, "insert_f0")

}  // namespace eses61::intonation

// The pending third target under the Portuguese program's names
// (edges.cpp).
namespace eses61::intonation::portuguese_form {

RVM_SHARED_DECL(insert_target_t3);

}  // namespace eses61::intonation::portuguese_form
