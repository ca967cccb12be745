// The segment view of the acoustic stage under US English's names (the
// view itself is the common folder's, common/acoustic/segment.h, which the
// Castilian rules read too), and what only the English programs' rules
// share beside it.
#pragma once

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/enus61/acoustic/targets.h"

namespace enus61::acoustic {

using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using rvm::when;

// A British stop released into a lateral of its own syllable: no syllable
// edge after the stop, and after it a reduced vowel then l with no syllable
// edge between them, or the phone alone (a syllabic l). U's view has the
// phone stream, the segment's right edge, the syllable edges and the
// literals schwa and con_l.
template <class U>
bool lateral_release(rvm::Rule& r, const U& u, const rvm::use::Text& alone) {
  if (r.synced(u.right, u.syllable_edge)) return false;
  const auto next = [&] { return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  if (next() && r.text(u.phone, alone)) return true;
  const rvm::PtrVar between = r.ptr_local();
  return next() && r.text(u.phone, u.schwa) && r.keep_scan(between) && !r.synced(between, u.syllable_edge) &&
         r.scan(between, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.text(u.phone, u.con_l);
}

// What the velar nasal's values read in US and UK English alike.
#define NASAL_G_SHARED_USES(X)                       \
  X(Stream, phone, "phone")                          \
  X(Ptr, left, "seg_left_ptr")                       \
  X(Ptr, right, "seg_right_ptr")                     \
  X(Value, son, "phone.sonority=son")                \
  X(Value, con, "phone.class=con")                   \
  X(Value, pause, "phone.name=#")                    \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Short, F1_start, "F1_start")                     \
  X(Short, F1_end, "F1_end")                         \
  X(Short, F5_start, "F5_start")                     \
  X(Short, B1, "B1_target")                          \
  X(Short, B2, "B2_target")                          \
  X(Short, B3, "B3_target")                          \
  X(Short, AV, "AV_target")                          \
  X(Short, TL, "TL_target")                          \
  X(Short, pole, "nasal_pole_target")                \
  X(Short, zero, "nasal_zero_target")                \
  X(Rule, vel_locus, "eng_vel_Fv")                   \
  X(Rule, modulate, "modulate_nas_AV")

}  // namespace enus61::acoustic
