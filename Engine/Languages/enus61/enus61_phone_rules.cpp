// The English phone context rules of the acoustic stage that the program
// carries beside the shared rule library (Engine/Languages/common/frame/
// library.cpp): a vowel before a nasal of its own syllable, and the glottal
// stop.
#include <cstdint>

#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::Rule;

#define NASALIZE_USES(X)                     \
  X(Stream, phone, "phone")                  \
  X(Stream, syllable, "syllable")            \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, n, "phone.name=n")                \
  X(Ptr, seg_start, "segment_start")         \
  X(Ptr, seg_end, "segment_end")             \
  X(Token, voice, "klatt_var")               \
  X(Field, vocal_tract, "klatt.vocal_tract") \
  X(Short, word_b1, "word_b1")               \
  X(Short, b1, "target_b1")                  \
  X(Short, fnz, "target_fnz")
RVM_USES(NasalizeUses, NASALIZE_USES);

// A vowel before a nasal of its own syllable.
bool nasalize_eng_vow(Rule& r, const NasalizeUses& u) {
  if (!r.scan(u.seg_end, u.phone, rvm::rightwards)) return true;
  if (r.boundary_over_marks(u.seg_end.get(r), u.phone, u.syllable)) return true;
  if (!r.is(u.nas)) return true;
  const int32_t tract = u.voice.field(r, u.vocal_tract);
  if (tract == 0 || tract == 1) return u.b1.set(r, static_cast<int16_t>(u.word_b1.get(r) + 150));
  if (r.scan(u.seg_start, u.phone, rvm::rightwards) && r.is(u.n)) return true;
  return u.fnz.set(r, 305);
}

#define GLOTTAL_USES(X)                 \
  X(Stream, phone, "phone")             \
  X(Stream, phrase, "inton_phr")        \
  X(Ptr, seg_start, "segment_start")    \
  X(Short, diplo, "target_diplo")       \
  X(Short, f1_start, "target_f1_start") \
  X(Rule, vel_fv, "eng_vel_Fv")
RVM_USES(GlottalUses, GLOTTAL_USES);

// A glottal stop; one that begins an intonation phrase gets its onset too.
bool eng_ph_glot(Rule& r, const GlottalUses& u) {
  u.diplo.set(r, 30);
  if (!r.scan(u.seg_start, u.phone, rvm::leftwards)) return true;
  if (r.boundary_over_marks(u.seg_start.get(r), u.phone, u.phrase, rvm::leftwards)) {
    u.f1_start.set(r, 450);
    r.call(u.vel_fv);
  }
  return true;
}

}  // namespace

extern const rvm::SharedRule nasalize_eng_vow_rule = rvm::shared_rule<nasalize_eng_vow>("nasalize_eng_vow");
extern const rvm::SharedRule eng_ph_glot_rule = rvm::shared_rule<eng_ph_glot>("eng_ph_glot");

}  // namespace enus61
