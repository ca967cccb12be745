// The pitch window of a phrase: its bottom and size from the voice in
// force, their exponential declination over the phrase's estimated
// syllables, and the targets that bridge a change of voice between words.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Runtime/rules/rvm_fixed.h"

namespace lang_common::intonation {

namespace {
// A declination field the voice leaves unset.
constexpr int32_t kUnset = -9999;
}  // namespace

// set_f0_wind_and_base(): level 90 % of the window is the voice's midline.
#define WIND_BASE_USES(X)                     \
  X(TokenField, midline, "cur_voice.Midline") \
  X(TokenField, range, "cur_voice.Rangeval")  \
  X(Real, wind, "f0_wind")                    \
  X(Real, base, "f0_base")
RVM_USES(WindBaseUses, WIND_BASE_USES);

bool set_f0_wind_and_base(rvm::Rule& r, const WindBaseUses& u) {
  const rvm::Real midline = real_field(r, u.midline);
  const rvm::Real wind = rvm::Real(u.range.get(r)) * midline / 100;
  u.wind.set(r, wind);
  return u.base.set(r, midline - wind * 9 / 10);
}
RVM_SHARED(set_f0_wind_and_base);

// f0_step(n, f, level, scale, rate): the per-syllable log rate that takes
// f to f + level x scale over n syllables, ending no lower than 10 Hz.
bool f0_step(rvm::Rule& r, const rvm::NoUses&, rvm::ShortVar n, rvm::RealVar f, rvm::ShortVar level,
             rvm::ShortVar scale, rvm::RealVar rate) {
  const int32_t hz = f.get().word() / rvm::kRealScale;
  if (hz == 0) return false;
  const int32_t change = int32_t{level.get()} * scale.get();
  const int32_t d = hz + change < 11 ? 10 - hz : change;
  const rvm::Real ratio = rvm::Real(hz) / rvm::Real(hz + d);
  const int16_t count = n.get();
  return rate.set(r, count == 0 ? rvm::Real() : rvm::Real::raw(rvm::fixed_log(ratio.word())) / int32_t{count});
}
RVM_SHARED(f0_step);

#define VOICE_VARS_USES(X)                        \
  X(TokenField, midline, "cur_voice.Midline")     \
  X(TokenField, b_level, "cur_voice.BDeclnLevel") \
  X(TokenField, b_scale, "cur_voice.BDeclnScale") \
  X(TokenField, a_level, "cur_voice.ADeclnLevel") \
  X(TokenField, a_scale, "cur_voice.ADeclnScale") \
  X(Real, wind, "f0_wind")                        \
  X(Real, base, "f0_base")                        \
  X(Short, floor, "f0_floor")                     \
  X(Short, nsylls, "est_nsylls")                  \
  X(Short, base_level, "base_decl_level")         \
  X(Short, base_scale, "base_decl_scale")         \
  X(Short, wind_level, "wind_decl_level")         \
  X(Short, wind_scale, "wind_decl_scale")         \
  X(Real, base_rate, "base_decl_rate")            \
  X(Real, wind_rate, "wind_decl_rate")            \
  X(Rule, wind_and_base, "set_f0_wind_and_base")  \
  X(Rule, step, "f0_step")
RVM_USES(VoiceVarsUses, VOICE_VARS_USES);

bool init_voice_vars(rvm::Rule& r, const VoiceVarsUses& u) {
  r.call(u.wind_and_base);
  const int16_t floor = static_cast<int16_t>((real_field(r, u.midline) * 5 / 10).to_int());
  u.floor.set(r, floor);
  auto or_default = [&](const rvm::use::TokenField& field, int32_t fallback) {
    const int32_t v = field.get(r);
    return static_cast<int16_t>(v == kUnset ? fallback : v);
  };
  u.base_level.set(r, or_default(u.b_level, -1));
  int16_t base_scale = or_default(u.b_scale, 3 * u.nsylls.get(r));
  if (floor < base_scale) base_scale = floor;
  u.base_scale.set(r, base_scale);
  u.wind_level.set(r, or_default(u.a_level, 0));
  u.wind_scale.set(r, or_default(u.a_scale, 10));
  // A failed step (an F0 below 1 Hz) keeps the rate it had.
  if (u.wind.get(r) != rvm::Real()) {
    r.call(u.step, u.nsylls, u.base, u.base_level, u.base_scale, u.base_rate);
    r.call(u.step, u.nsylls, u.wind, u.wind_level, u.wind_scale, u.wind_rate);
  }
  return true;
}
RVM_SHARED(init_voice_vars);

// A voice differs from another for the pitch when its midline or its range
// does; the declination fields alone do not make a change.
#define NEW_VOICE_USES(X)                           \
  X(TokenField, midline, "cur_voice.Midline")       \
  X(TokenField, range, "cur_voice.Rangeval")        \
  X(TokenField, prev_midline, "prev_voice.Midline") \
  X(TokenField, prev_range, "prev_voice.Rangeval")  \
  X(Stream, word, "word")                           \
  X(Stream, phone, "phone")                         \
  X(Text, pause, "intonation.pause")                             \
  X(Ptr, syll_start, "syll_start_ptr")              \
  X(Rule, voice_vars, "init_voice_vars")            \
  X(Rule, insert_f0, "insert_f0")
RVM_USES(NewVoiceUses, NEW_VOICE_USES);

// add_f0_for_new_voice(): at the first syllable of a word after another.
bool add_f0_for_new_voice(rvm::Rule& r, const NewVoiceUses& u) {
  if (!(r.scan(u.syll_start, u.word, rvm::leftwards) && to_next_token(r, u.word))) return true;
  if (real_field(r, u.midline) == real_field(r, u.prev_midline) && u.range.get(r) == u.prev_range.get(r)) return true;
  r.call(u.voice_vars);
  const rvm::PtrVar pause = r.ptr_local();
  if (r.scan(u.syll_start, u.phone, rvm::leftwards) && r.text(u.pause) && r.keep_scan(pause))
    r.call(u.insert_f0, pause, r.short_local(95), r.short_local(50));
  return true;
}
RVM_SHARED(add_f0_for_new_voice);

// add_f0_for_next_voice(): the old voice keeps its last level up to the change.
#define NEXT_VOICE_USES(X)                          \
  X(TokenField, midline, "cur_voice.Midline")       \
  X(TokenField, range, "cur_voice.Rangeval")        \
  X(TokenField, next_midline, "next_voice.Midline") \
  X(TokenField, next_range, "next_voice.Rangeval")  \
  X(Ptr, syll_end, "syll_end_ptr")                  \
  X(Short, last_level, "last_f0_level")             \
  X(Rule, insert_f0, "insert_f0")
RVM_USES(NextVoiceUses, NEXT_VOICE_USES);

bool add_f0_for_next_voice(rvm::Rule& r, const NextVoiceUses& u) {
  if (real_field(r, u.midline) == real_field(r, u.next_midline) && u.range.get(r) == u.next_range.get(r)) return true;
  r.call(u.insert_f0, u.syll_end, r.short_local(5), u.last_level);
  return true;
}
RVM_SHARED(add_f0_for_next_voice);

// modulate_pwind(n): a downstepped word keeps the window of its phrase;
// every target takes the window from its base, size and rates alone.
bool modulate_pwind(rvm::Rule&, const rvm::NoUses&, rvm::ShortVar) { return true; }
RVM_SHARED(modulate_pwind);

}  // namespace lang_common::intonation
