// The voicing steps of the speech stage that programs of several
// languages bind: a consonant's voicing as a point where it changes, and
// the lower voicing of a nucleus in a female voice.
#include "Engine/Languages/common/speech/pt_voicing.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace lang_common::speech {

// do_pt_voicing(): the consonant's voicing as a point at the time it
// changes, then none up to its end when it stops there.
#define PT_VOICING_USES(X)               \
  X(Ptr, phone_start, "phone_start_ptr") \
  X(Ptr, phone_end, "phone_end_ptr")     \
  X(Real, time_ref, "time_ref")          \
  X(Real, pt_voicing, "pt_voicing_val")  \
  X(Short, cons_av, "cons_av_val")       \
  X(Short, pt_devoice, "pt_devoice")     \
  X(Rule, av, "doAV")
RVM_USES(PtVoicingUses, PT_VOICING_USES);

bool do_pt_voicing(rvm::Rule& r, const PtVoicingUses& u) {
  pt_voicing::point_voicing(r, u, u.phone_start, u.phone_end);
  return true;
}
RVM_SHARED_LOCALS(do_pt_voicing, 2);

// The French form: the point alone, from the segment's own pointers.
#define FRENCH_PT_VOICING_USES(X)       \
  X(Ptr, phone_start, "seg_ptr")        \
  X(Ptr, phone_end, "seg_end_ptr")      \
  X(Real, pt_voicing, "av_point_time")  \
  X(Short, cons_av, "av_target")        \
  X(Rule, av, "doAV")
RVM_USES(FrenchPtVoicingUses, FRENCH_PT_VOICING_USES);
bool french_pt_voicing(rvm::Rule& r, const FrenchPtVoicingUses& u) {
  pt_voicing::point_voicing(r, u, u.phone_start, u.phone_end);
  return true;
}
constexpr ::rvm::SharedRule do_pt_voicing_french_rule = ::rvm::shared_rule<french_pt_voicing, 2>("do_pt_voicing");

// adjust_AV_for_fem_voice(): at most one reduction, for a female tract.
#define FEM_USES(X)                             \
  X(TokenField, tract, "cur_voice.vocal_tract") \
  X(Short, av_start, "nuc_av_start")            \
  X(Short, f1_on, "f1_on_val")                  \
  X(Short, f1_off, "f1_off_val")                \
  X(Short, f2_on, "f2_on_val")                  \
  X(Short, f2_off, "f2_off_val")
RVM_USES(FemUses, FEM_USES);

bool adjust_AV_for_fem_voice(rvm::Rule& r, const FemUses& u) {
  if (u.tract.get(r) != 1) return true;
  const int f1_on = u.f1_on.get(r), f1_off = u.f1_off.get(r);
  const auto d1 = static_cast<int16_t>(u.f2_on.get(r) - f1_on);
  const auto d2 = static_cast<int16_t>(u.f2_off.get(r) - f1_off);
  const bool close = (f1_on >= 601 && d1 < 300) || (f1_off > 650 && d2 < 400) || (f1_on > 650 && d1 < 400) ||
                     (f1_on > 749 && d1 < 501) || (f1_off > 749 && d2 < 501);
  const int down = close ? 2 : f1_on > 749 ? 1 : 0;
  u.av_start.set(r, static_cast<int16_t>(u.av_start.get(r) - down));
  return true;
}
RVM_SHARED(adjust_AV_for_fem_voice);

}  // namespace lang_common::speech
