// The German /h/ and glottal stops: the aspiration of an /h/ follows the
// voicing of the nucleus it precedes, weaker at a phrase's start; a
// glottal closure before a marked vowel is a stretch of the Ms stream; a
// glottal stop creaks in the stretch before a segment unless the phones
// around it make it run on.
#include <cstdint>

#include "Engine/Languages/common/acoustic/phone_walk.h"
#include "Engine/Languages/common/acoustic/track_writer.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace dede61::acoustic {
namespace glottal {
namespace {

using lang_common::acoustic::track_writer::TrackWriter;
using rvm::Real;

#define GLOTTAL_COLUMNS(C) C(value, value)
#define GLOTTAL_ROWS(R)                                                                              \
  R(h_phrase_start, "h_phrase_start") R(h_inside, "h_inside") R(closure_destressed, "closure_destressed") \
  R(closure_unstressed, "closure_unstressed") R(stop_DI, "stop_DI") R(stop_OQ, "stop_OQ")
RVM_TABLE(Glottal, GLOTTAL_COLUMNS, GLOTTAL_ROWS);

// The aspiration loses a quarter dB per step of the voice's breathy tilt.
constexpr Real kTiltShare = Real::raw(2500);
// The glottal stop's creak starts two thirds of the stretch before the
// segment.
constexpr Real kStopLead = Real::raw(6600);

#define GLO_H_USES(X)                         \
  X(Short, variety, "ger_variety")            \
  X(Short, standard, "variety_standard")      \
  X(Rule, german, "do_ger_h_amps")
RVM_USES(HUses, GLO_H_USES);

bool do_h_amps(rvm::Rule& r, const HUses& u, rvm::PtrVar pos) {
  if (u.variety.get(r) == u.standard.get(r)) r.call(u.german, pos);
  return true;
}

#define GLO_GER_H_USES(X)                        \
  X(Stream, syllable, "syllable")                \
  X(Stream, phrase, "inton_phr")                 \
  X(Short, nuc_AV, "nuc_AV")                     \
  X(Short, breathy_TL, "breathy_TL")             \
  X(Short, release_AH, "release_AH")             \
  X(Table<Glottal>, values, "ger_glottal")       \
  X(Rule, nuc_av, "get_stanger_nuc_AV")
RVM_USES(GerHUses, GLO_GER_H_USES);

bool do_ger_h_amps(rvm::Rule& r, const GerHUses& u, rvm::PtrVar pos) {
  r.call(u.nuc_av);
  // The start of the syllable holding the position.
  const uint32_t start = pos.get() == 0 ? 0 : r.context(pos.get(), u.syllable, rvm::leftwards);
  const bool phrase_start = start != 0 && r.on_stream(start, u.phrase);
  const int32_t offset = u.values[phrase_start ? Glottal::h_phrase_start : Glottal::h_inside].value;
  u.release_AH.set(r, (Real(u.nuc_AV.get(r) + offset) - Real(u.breathy_TL.get(r)) * kTiltShare).to_int());
  return true;
}

#define GLO_CLOSURE_USES(X)                        \
  X(Stream, phone, "phone")                        \
  X(Stream, ms, "Ms")                              \
  X(Value, glot, "phone.after=glot")               \
  X(Ptr, seg_end, "seg_end_ptr")                   \
  X(Ptr, next_end, "next_phone_end_ptr")           \
  X(Short, word_level, "word_stress_level")        \
  X(Short, syll_stress, "syll_stress")             \
  X(Table<Glottal>, values, "ger_glottal")
RVM_USES(ClosureUses, GLO_CLOSURE_USES);

bool do_glot(rvm::Rule& r, const ClosureUses& u, rvm::ShortVar length) {
  if (!r.token_is(r.token_after(u.seg_end.get(r), u.phone), u.glot)) return false;
  int32_t ms = 0;
  if (u.word_level.get(r) < 0) ms = u.values[Glottal::closure_destressed].value;
  else if (u.syll_stress.get(r) == 0) ms = u.values[Glottal::closure_unstressed].value;
  else return false;
  length.set(r, ms);
  // A closure the chart refuses is not there: the rule says so rather than
  // hand back a length nothing holds.
  return r.insert_token(u.ms, length.at, u.seg_end, u.next_end);
}

#define GLO_STOP_USES(X)                              \
  X(Stream, phone, "phone")                           \
  X(Stream, word, "word")                             \
  X(Stream, ms, "Ms")                                 \
  X(Field, stress, "phone.stress")                    \
  X(Field, level, "word.stress_level")                \
  X(Value, nasal, "phone.manner_of_artic=nas")        \
  X(Text, l, "glottal.l")                             \
  X(Text, X_, "glottal.X")                            \
  X(Text, A, "glottal.A")                             \
  X(Text, I, "glottal.I")                             \
  X(Text, s, "glottal.s")                             \
  X(Text, m, "glottal.m")                             \
  X(Text, n, "glottal.n")                             \
  X(Ptr, seg_start, "seg_start_ptr")                  \
  X(Real, start, "seg_start")                         \
  X(Short, DI_track, "DI_index")                      \
  X(Short, OQ_track, "OQ_index")                      \
  X(Table<Glottal>, values, "ger_glottal")            \
  X(Rule, append, "addStreamArraySsVal")
RVM_USES(StopUses, GLO_STOP_USES);

// The phones around the segment make the glottal stop run on: a
// destressed word's vowel after l or X (A and I before s excepted) or
// after a nasal (A excepted), and an unstressed vowel after m or an
// unstressed n.
bool stop_runs_on(rvm::Rule& r, const StopUses& u, uint32_t before, uint32_t self) {
  const uint32_t here = r.context(u.seg_start.get(r), u.word, rvm::leftwards);
  const uint32_t word = here == 0 ? 0 : r.next_token(here, u.word);
  const bool destressed = word != 0 && r.field(word, u.level) < 0;
  const auto stress = [&](uint32_t phone) { return phone == 0 ? -1 : r.field(phone, u.stress); };
  const bool is_A = r.token_named(self, u.A);
  if (destressed && (r.token_named(before, u.l) || r.token_named(before, u.X_))) {
    const uint32_t after = self == 0 ? 0 : r.next_token(rvm::tok_right(self), u.phone);
    if (!is_A && !(r.token_named(self, u.I) && r.token_named(after, u.s))) return true;
  }
  if (destressed && r.token_is(before, u.nasal) && !is_A) return true;
  return (r.token_named(before, u.m) || (r.token_named(before, u.n) && stress(before) == 0)) && stress(self) == 0;
}

bool do_ger_glot_stop(rvm::Rule& r, const StopUses& u) {
  const uint32_t seg = r.context(u.seg_start.get(r), u.phone);
  if (seg == 0) return true;
  // The left end of the stretch of marks before the segment, then the
  // nearest Ms boundary at or left of it.
  const uint32_t edge = r.last_mark(seg, u.phone, rvm::leftwards);
  const uint32_t before = r.next_token(seg, u.phone, rvm::leftwards);
  const uint32_t self = r.next_token(seg, u.phone);
  if (stop_runs_on(r, u, before, self)) return true;
  const rvm::PtrVar from = r.ptr_local(r.context(edge, u.ms, rvm::leftwards));
  const rvm::PtrVar to = r.ptr_local(u.seg_start.get(r));
  const int32_t a = lang_common::acoustic::phone_walk::duration_ms(r, u.ms, from, to);
  const Real t1 = u.start.get(r), t0 = t1 - Real(a) * kStopLead;
  const TrackWriter put(r, u.append);
  put(u.DI_track, u.values[Glottal::stop_DI].value, t0, t1);
  put(u.OQ_track, u.values[Glottal::stop_OQ].value, t0, t1);
  return true;
}

}  // namespace
}  // namespace glottal

using glottal::do_ger_glot_stop;
using glottal::do_ger_h_amps;
using glottal::do_glot;
using glottal::do_h_amps;
RVM_SHARED(do_h_amps);
RVM_SHARED(do_ger_h_amps);
RVM_SHARED(do_glot);
RVM_SHARED_LOCALS(do_ger_glot_stop, 12);

}  // namespace dede61::acoustic
