// The nasal vowels and the nasal glide (nasal_vowels.cpp), the widening of
// a nasal or pre-nasal vowel's bandwidths (nasal_vowels.cpp), the three
// consonantal glides (glides.cpp) and the breathiness of a female voice's
// vowels (breathiness.cpp): target rules of the acoustic stage, each a
// chain of decision lists whose values are nasals_glides.data's tables.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frfr61::nasals_glides {

extern const rvm::SharedRule stanfren_ph_a_nas_rule, stanfren_ph_E_nas_rule, stanfren_ph_o_nas_rule,
    stanfren_ph_oe_nas_rule, stanfren_ph_nas_glide_rule, nasalize_vow_rule, fren_ph_j_rule, fren_ph_H_rule,
    fren_ph_w_rule, modify_breathiness_for_femV_rule;

// The Italian program's forms of the widened bandwidths before a nasal and
// of a female voice's breathiness: the same steps under its own names.
namespace italian_form {
extern const rvm::SharedRule nasalize_vow_rule, modify_breathiness_for_femV_rule;
}  // namespace italian_form

// The Canadian program's form of the palatal glide.
namespace canada_form {
extern const rvm::SharedRule fren_ph_j_rule;
}  // namespace canada_form

// A table cell written into a target: "-" (no value) leaves it alone.
inline void put(rvm::Rule& r, const rvm::use::Short& target, int16_t v) {
  if (v != rvm::kNoValue) target.set(r, v);
}
// A table cell added to a target: "-" leaves it alone.
inline void add(rvm::Rule& r, const rvm::use::Short& target, int16_t v) {
  if (v != rvm::kNoValue) target.set(r, static_cast<int16_t>(target.get(r) + v));
}

// An aspiration amplitude that reaches a track: the renderer reads a
// negative one as a live aspiration source and the tracks carry it into
// the neighbouring frames, so an amplitude below 0 dB is put as 0.
constexpr int16_t track_amplitude(int32_t db) { return static_cast<int16_t>(db < 0 ? 0 : db); }

}  // namespace frfr61::nasals_glides
