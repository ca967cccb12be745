// The vowel hook of the acoustic pass and the driver it runs: a nucleus
// phone gets the targets of its vowel or glide (the first of the driver's
// phones it is; any other nucleus phone keeps the segment's defaults),
// then, for a female voice that is not all breath, the breathiness of its
// vowel, then the bandwidths of a vowel before a nasal, and its targets go
// to the tracks. The results of the rules it runs are not asked: each
// leaves the targets as it found them when nothing of its applies.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/itit61/vowels/vowels.h"

namespace itit61::vowels {
namespace {

// The driver's phones, in the order they are tried, and each one's rule.
constexpr char kDispatchPhones[] = "vowels.i vowels.e vowels.E vowels.a vowels.u vowels.o vowels.c vowels.y vowels.w";

#define STANITAL_VALS_USES(X)                                                                               \
  X(Stream, phone, "phone") X(Ptr, left, "seg_start_ptr") X(Texts, phones, kDispatchPhones)                 \
  X(Rule, ph_i, "stanital_ph_i") X(Rule, ph_e, "stanital_ph_e") X(Rule, ph_E, "stanital_ph_E")              \
  X(Rule, ph_a, "stanital_ph_a") X(Rule, ph_u, "stanital_ph_u") X(Rule, ph_o, "stanital_ph_o")              \
  X(Rule, ph_c, "stanital_ph_c") X(Rule, ph_y, "stanital_ph_y") X(Rule, ph_w, "stanital_ph_w")              \
  X(TokenField, tract, "voice_rec.vocal_tract") X(TokenField, breathi, "voice_rec.breathi")                 \
  X(Short, override_a, "breath_override_a") X(Short, override_b, "breath_override_b")                       \
  X(Rule, breathiness, "modify_breathiness_for_femV") X(Rule, nasalize, "nasalize_vow")                     \
  X(Rule, emit, "insert_acoustic_vals")
RVM_USES(StanitalValsUses, STANITAL_VALS_USES);

// A female tract (1) whose breathiness is not the whole voice (100).
constexpr int kFemaleTract = 1;
constexpr int kAllBreath = 100;

bool stanital_vals(rvm::Rule& r, const StanitalValsUses& u) {
  // The phones list keeps the order of the rules beside it.
  const rvm::use::Rule* const rules[] = {&u.ph_i, &u.ph_e, &u.ph_E, &u.ph_a, &u.ph_u,
                                         &u.ph_o, &u.ph_c, &u.ph_y, &u.ph_w};
  for (int k = 0; k < 9; ++k)
    if (r.scan(u.left, u.phone, rvm::rightwards) && r.text(u.phones[k])) {
      (void)r.call(*rules[k]);
      break;
    }
  if (u.override_a.get(r) == 0 && u.override_b.get(r) == 0 && u.tract.get(r) == kFemaleTract &&
      u.breathi.get(r) != kAllBreath)
    (void)r.call(u.breathiness);
  (void)r.call(u.nasalize);
  (void)r.call(u.emit);
  return true;
}

// The hooks run the Italian rule while the Italian variant is in force,
// and succeed whatever it answers.
#define NUCLEUS_VALS_USES(X) \
  X(Short, in_force, "synth_mode") X(Short, language_code, "MODE_5") X(Rule, callee, "stanital_vals")
RVM_USES(NucleusValsUses, NUCLEUS_VALS_USES);
#define NON_VOWELS_USES(X) \
  X(Short, in_force, "synth_mode") X(Short, language_code, "MODE_5") X(Rule, callee, "get_stanital_non_vowels")
RVM_USES(NonVowelsUses, NON_VOWELS_USES);

// Standard Italian adds no non-vowel to the nucleus's share.
bool get_stanital_non_vowels(rvm::Rule&, const rvm::NoUses&) { return true; }

}  // namespace

RVM_SHARED(stanital_vals);
RVM_SHARED(get_stanital_non_vowels);
RVM_SHARED_AS(nucleus_vals, (lang_common::frame::language_hook<NucleusValsUses>));
RVM_SHARED_AS(which_get_non_vowels, (lang_common::frame::language_hook<NonVowelsUses>));

}  // namespace itit61::vowels
