// The voices of every program that binds these bodies: the phoneme and
// voice registration, the preset lookup in the program's voice table, the
// rules that apply one voice parameter to the voice in force (reporting it
// to the engine), a whole preset, and the short pause put before speech
// whose voice character changed.
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_speed_dial.h"

namespace lang_common::acoustic {
namespace {

// The row of the voice table (voice_table(), the program's constants) of
// presets 1 to 8.
constexpr int kPresetRow[8] = {0, 2, 3, 6, 7, 8, 5, 4};

// Preset 9, in the engine's order: gender, head size, pitch baseline, pitch
// fluctuation, roughness, breathiness, speed, volume.
constexpr int16_t kPreset9[8] = {0, 50, 69, 34, 0, 0, 50, 92};

// ---------------------------------------------------------------------------
// Phonemes. The rows are the phoneme items of the default configuration
// text of the program running the rule, read from it once per program: the
// rule hands the engine the same inventory the engine reads for itself.

struct PhonemeRows {
  std::vector<std::array<int16_t, 15>> value;
};

const PhonemeRows& phoneme_rows() {
  // Never destroyed: a detached engine thread may still read them while
  // the process exits.
  static std::mutex& lock = *new std::mutex;
  static auto& by_program = *new std::map<const rvm_lang*, PhonemeRows>;
  const rvm_lang* lang = rvm_lang_in_force();
  const std::lock_guard<std::mutex> hold(lock);
  auto [at, fresh] = by_program.try_emplace(lang);
  if (fresh && lang != nullptr && lang->ini_text != nullptr) {
    const char* text = reinterpret_cast<const char*>(lang->ini_text);
    for (int32_t i = 0; i < lang->ini_size; i += static_cast<int32_t>(std::strlen(text + i)) + 1) {
      const char* item = text + i;
      if (std::strncmp(item, "Phoneme", 7) != 0) continue;
      const char* p = std::strchr(item, '=');
      if (p == nullptr) continue;
      ++p;
      std::array<int16_t, 15> row{};
      for (int k = 0; k < 15; ++k) {
        char* end = nullptr;
        row[static_cast<std::size_t>(k)] = static_cast<int16_t>(std::strtol(p, &end, 10));
        p = end;
      }
      at->second.value.push_back(row);
    }
  }
  return at->second;
}

#define REGISTER_PHONES_USES(X) X(Short, counter, "phoneme_counter")
RVM_USES(RegisterPhonesUses, REGISTER_PHONES_USES);

bool register_eng_phones(rvm::Rule& r, const RegisterPhonesUses& u, rvm::ShortVar language, rvm::ShortVar dialect) {
  rvm::ShortVar values[15];
  for (auto& v : values) v = r.short_local();
  const PhonemeRows& rows = phoneme_rows();
  for (const auto& row : rows.value) {
    // The engine's answer never stops the registration.
    r.test([&] {
      for (int k = 0; k < 15; ++k) values[k].set(r, row[static_cast<std::size_t>(k)]);
      uint32_t args[19] = {r.instance_ref(), language.offset(), dialect.offset(), u.counter.offset(r)};
      for (int k = 0; k < 15; ++k) args[4 + k] = values[k].offset();
      return call_link(r, "registerPhoneme", args, 19) == 0;
    });
    u.counter.set(r, static_cast<int16_t>(u.counter.get(r) + 1));
  }
  return true;
}

// ---------------------------------------------------------------------------
// The voice table: ten rows of eight globals in the module's column order
// (gender, pitch baseline, speed, volume, head size, pitch fluctuation,
// roughness, breathiness).

enum Column { kGender, kPitchBaseline, kSpeed, kVolume, kHeadSize, kPitchFluct, kRoughness, kBreathiness };

// Global (row, column) of the table that begins at first.
rvm::use::Short voice_cell(const rvm::use::Short& first, int row, Column column) {
  rvm::use::Short g = first;
  g.handle = first.handle + row * 8 + column;
  return g;
}

// Preset 9 is no row of the table, in the engine's order: gender, head
// size, pitch baseline, pitch fluctuation, roughness, breathiness, speed,
// volume.
constexpr Column kEngineOrder[8] = {kGender,    kHeadSize,    kPitchBaseline, kPitchFluct,
                                    kRoughness, kBreathiness, kSpeed,         kVolume};

#define VOICE_TABLE_USES(X)    \
  X(Short, first, "voice_1_1") \
  X(Short, last, "voice_10_8")
RVM_USES(VoiceTableUses, VOICE_TABLE_USES);

// The French form: preset 1 is French of France's own, so another program
// or dialect binding the body leaves the variables as they came.
#define VOICE_TABLE_FRENCH_USES(X) \
  VOICE_TABLE_USES(X)              \
  X(Short, language, "language")   \
  X(Short, french, "lang_french")  \
  X(Short, dialect, "dialect")     \
  X(Short, france, "dialect_france")
RVM_USES(VoiceTableFrenchUses, VOICE_TABLE_FRENCH_USES);

template <class U>
bool get_formant_voice_vals(rvm::Rule& r, const U& u, rvm::ShortVar preset, rvm::ShortVar gender,
                            rvm::ShortVar head_size, rvm::ShortVar pitch_baseline, rvm::ShortVar pitch_fluct,
                            rvm::ShortVar breathiness, rvm::ShortVar roughness, rvm::ShortVar volume,
                            rvm::ShortVar speed) {
  const int16_t n = preset.get();
  if (static_cast<uint16_t>(n - 1) > 8) return false;
  if constexpr (requires { u.france; }) {
    if (n == 1 && (u.language.get(r) != u.french.get(r) || u.dialect.get(r) != u.france.get(r))) return true;
  }
  int16_t v[8];  // in the engine's order
  for (int k = 0; k < 8; ++k)
    v[k] = n == 9 ? kPreset9[k] : voice_cell(u.first, kPresetRow[n - 1], kEngineOrder[k]).get(r);
  gender.set(r, v[0]);
  head_size.set(r, v[1]);
  pitch_baseline.set(r, v[2]);
  pitch_fluct.set(r, v[3]);
  breathiness.set(r, v[5]);
  roughness.set(r, v[4]);
  volume.set(r, v[7]);
  speed.set(r, v[6]);
  return true;
}

// ---------------------------------------------------------------------------
// Voice registration.

// The presets' registration texts, preset 1 first: the registration reads
// the text of each preset by its number, so the list keeps that order.
constexpr char kPresetTexts[] =
    "register_voices.text.tovn register_voices.text.marisel register_voices.text.pimmy register_voices.text.brask "
    "register_voices.text.orvn register_voices.text.liselle register_voices.text.nonella register_voices.text.nonello";

#define REGISTER_VOICES_USES(X) \
  X(Short, first, "voice_1_1")  \
  X(Ptr, left, "chart_start")   \
  X(Ptr, right, "chart_end")    \
  X(Texts, text, kPresetTexts)
RVM_USES(RegisterVoicesUses, REGISTER_VOICES_USES);
// The French form: preset 1 is registered in French of France only (its
// name is written all the same).
#define REGISTER_VOICES_FRENCH_USES(X) \
  REGISTER_VOICES_USES(X)              \
  X(Short, dialect, "dialect")         \
  X(Short, france, "dialect_france")
RVM_USES(RegisterVoicesFrenchUses, REGISTER_VOICES_FRENCH_USES);

template <class U>
bool register_voices(rvm::Rule& r, const U& u, rvm::ShortVar language, rvm::ShortVar dialect, rvm::ShortVar,
                     rvm::ShortVar) {
  const rvm::ShortVar number = r.short_local();
  for (int preset : {1, 2, 3, 7, 8, 4, 5, 6}) {
    // A refused text ends the registration.
    if (!r.insert(u.text[preset - 1], u.left, u.right)) return false;
    if constexpr (requires { u.france; }) {
      if (preset == 1 && u.dialect.get(r) != u.france.get(r)) continue;
    }
    r.test([&] {
      number.set(r, static_cast<int16_t>(preset));
      const int row = kPresetRow[preset - 1];
      uint32_t args[14] = {r.instance_ref(), language.offset(), dialect.offset(), number.offset(),
                           u.left.offset(r), u.right.offset(r)};
      for (int k = 0; k < 8; ++k) args[6 + k] = voice_cell(u.first, row, kEngineOrder[k]).offset(r);
      return call_link(r, "registerVoice", args, 14) == 0;
    });
  }
  return true;
}

#define REGISTER_SAPI_USES(X)                \
  X(Short, first, "voice_1_1")               \
  X(Ptr, left, "chart_start")                \
  X(Ptr, right, "chart_end")                 \
  X(Text, text, "register_SAPI_voices.text") \
  X(Streams, all, "all_streams")
RVM_USES(RegisterSapiUses, REGISTER_SAPI_USES);

bool register_SAPI_voices(rvm::Rule& r, const RegisterSapiUses& u) {
  if (!r.insert(u.text, u.left, u.right)) return false;
  struct Call {
    int row;
    int16_t first, second;
  };
  constexpr Call kCalls[] = {{0, 30, 1}, {1, 30, 1}, {9, 30, 1}, {2, 30, 1}, {3, 6, 1}, {4, 70, 1}, {5, 70, 1}};
  const rvm::ShortVar a = r.short_local(), b = r.short_local();
  for (const Call& c : kCalls) {
    r.test([&] {
      a.set(r, c.first);
      b.set(r, c.second);
      const Column cols[6] = {kPitchBaseline, kPitchFluct, kRoughness, kBreathiness, kSpeed, kVolume};
      uint32_t args[9] = {r.instance_ref()};
      for (int k = 0; k < 6; ++k) args[1 + k] = voice_cell(u.first, c.row, cols[k]).offset(r);
      args[7] = a.offset();
      args[8] = b.offset();
      return call_link(r, "registerSAPIVoice", args, 9) == 0;
    });
  }
  reset_streams(r, u.all);
  return true;
}

// ---------------------------------------------------------------------------
// Applying one voice parameter: the value is reported to the engine, then
// written into the voice in force.

// The annotation setting numbers of the parameters.
enum Setting : int16_t {
  kVocalTract = 5,
  kHeadSizeSetting = 6,
  kPitchBaselineSetting = 7,
  kPitchFluctSetting = 8,
  kRoughnessSetting = 9,
  kBreathinessSetting = 10,
  kSpeedSetting = 11,
  kVolumeSetting = 12
};

// Reports (type, value) through the engine's annotation callback; its
// answer does not matter.
void report(rvm::Rule& r, Setting type, rvm::ShortVar value) {
  const rvm::ShortVar t = r.short_local(type);
  r.test([&] {
    const uint32_t args[3] = {r.instance_ref(), t.offset(), value.offset()};
    return call_link(r, "annoCallback", args, 3) == 0;
  });
}

#define APPLY_USES(X)                                 \
  X(TokenField, vocal_tract, "klatt_var.vocal_tract") \
  X(TokenField, hed_size, "klatt_var.hed_size")       \
  X(TokenField, rangeval, "klatt_var.Rangeval")       \
  X(TokenField, breathi, "klatt_var.breathi")         \
  X(TokenField, diplo, "klatt_var.diplo")             \
  X(TokenField, midline, "klatt_var.Midline")         \
  X(TokenField, gain_fac, "klatt_var.gain_fac")       \
  X(TokenField, psgain, "klatt_var.PSgain")           \
  X(TokenField, stretch_fac, "klatt_var.stretch_fac") \
  X(Real, pitch_midline, "pitch_midline")             \
  X(Real, stretch, "duration_stretch")                \
  X(Short, gain, "voice_gain")                        \
  X(Real, floor, "pitch_floor")                       \
  X(Real, slope, "pitch_slope")                       \
  X(Real, scale, "pitch_scale")                       \
  X(Real, ceiling, "loudness_ceiling")
RVM_USES(ApplyUses, APPLY_USES);

// The parameters the voice record takes as they come: vocal tract, head
// size, pitch fluctuation and breathiness.
template <Setting S, rvm::use::TokenField ApplyUses::*F>
bool apply_as_given(rvm::Rule& r, const ApplyUses& u, rvm::ShortVar v) {
  report(r, S, v);
  (u.*F).set(r, v.get());
  return true;
}

bool apply_roughness_val(rvm::Rule& r, const ApplyUses& u, rvm::ShortVar v) {
  report(r, kRoughnessSetting, v);
  const rvm::Real diplo = rvm::Real(v.get()) * rvm::Real::raw(4000);  // x 0.4
  u.diplo.set(r, diplo.to_int());
  return true;
}

bool apply_pitch_baseline_val(rvm::Rule& r, const ApplyUses& u, rvm::ShortVar v) {
  report(r, kPitchBaselineSetting, v);
  const rvm::Real power = rvm::Real(v.get()) * u.slope.get(r);
  const rvm::Real two_to = rvm::Real::raw(call_fixed(r, "fixed_exp2", power.word()));
  const rvm::Real midline = u.floor.get(r) + u.scale.get(r) * two_to;
  u.pitch_midline.set(r, midline);
  set_real(r, u.midline, midline);
  return true;
}

bool apply_volume_val(rvm::Rule& r, const ApplyUses& u, rvm::ShortVar v) {
  report(r, kVolumeSetting, v);
  const rvm::RealVar factor = r.real_local();
  const int16_t volume = v.get();
  if (volume > 80) {
    u.gain.set(r, int16_t{100});
    const rvm::Real rise = (u.ceiling.get(r) - rvm::Real(1)) * rvm::Real(volume - 80);
    factor.set(r, rise / rvm::Real(20) + rvm::Real(1));
  } else {
    u.gain.set(r, static_cast<int16_t>((rvm::Real(volume * 10) * rvm::Real::raw(1250)).to_int()));
    factor.set(r, rvm::Real(1));
  }
  u.gain_fac.set(r, u.gain.get(r));
  set_real(r, u.psgain, factor.get());
  return true;
}

bool apply_speed_val(rvm::Rule& r, const ApplyUses& u, rvm::ShortVar v) {
  report(r, kSpeedSetting, v);
  // The dial's position stands for a speaking rate in words a minute, so
  // durations stretch by the normal position's rate over this one's: every
  // setting lasts as long as its words take at its rate, and a faster one
  // is never longer. Half a unit more makes the stored percentage round.
  const int32_t normal = rvm::speed_dial_words_per_minute(rvm::kSpeedDialNormal);
  const int32_t rate = rvm::speed_dial_words_per_minute(v.get());
  const rvm::Real stretch = (rvm::Real(100) * rvm::Real(normal)) / rvm::Real(rate) + rvm::Real::raw(5000);
  u.stretch.set(r, stretch);
  u.stretch_fac.set(r, stretch.stored_short());
  return true;
}

#define APPLY_SPEED_FRENCH_USES(X)                     \
  X(TokenField, stretch_fac, "klatt_var.stretch_fac") \
  X(Real, stretch, "rate_stretch")
RVM_USES(ApplySpeedFrenchUses, APPLY_SPEED_FRENCH_USES);

// The French form: the rate's distance from the normal one is halved, and
// durations stretch by e^(-0.04 x rate) relative to the normal rate's
// e^-2 (0.1353, as the fixed-point exponential gives it), in percent and
// half a unit up: 272.4 at 0, exactly 100.5 at 50, about 2.3 at 250.
bool apply_speed_val_french(rvm::Rule& r, const ApplySpeedFrenchUses& u, rvm::ShortVar v) {
  report(r, kSpeedSetting, v);
  const int32_t halved = (rvm::Real(v.get() - 50) * rvm::Real::raw(5000) + rvm::Real(50)).to_int();
  const rvm::Real power = rvm::Real(halved) * rvm::Real(-2) / rvm::Real(50);
  const rvm::Real factor = rvm::Real::raw(call_fixed(r, "fixed_exp", power.word())) / rvm::Real::raw(1353);
  const rvm::Real stretch = factor * rvm::Real(100) + rvm::Real::raw(5000);
  u.stretch.set(r, stretch);
  u.stretch_fac.set(r, stretch.stored_short());
  return true;
}

// ---------------------------------------------------------------------------
// A whole preset.

#define PRESET_USES(X)                                \
  X(Rule, lookup, "get_formant_voice_vals")           \
  X(Rule, invalid, "handle_invalid_anno")             \
  X(Rule, vocal_tract, "apply_vocal_tract_val")       \
  X(Rule, head_size, "apply_head_size_val")           \
  X(Rule, pitch_baseline, "apply_pitch_baseline_val") \
  X(Rule, pitch_fluct, "apply_pitch_fluct_val")       \
  X(Rule, roughness, "apply_roughness_val")           \
  X(Rule, breathiness, "apply_breathiness_val")       \
  X(Rule, volume, "apply_volume_val")                 \
  X(Rule, speed, "apply_speed_val")                   \
  X(Rule, pause, "insert_voice_change_pause")
RVM_USES(PresetUses, PRESET_USES);

bool assign_prestored_voice_vals(rvm::Rule& r, const PresetUses& u, rvm::PtrVar start, rvm::PtrVar end,
                                 rvm::ShortVar preset) {
  rvm::ShortVar v[8];  // gender, head size, pitch baseline, pitch fluctuation, breathiness, roughness, volume, speed
  for (auto& x : v) x = r.short_local();
  if (!r.call(u.lookup, preset, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7])) {
    r.call(u.invalid, start, end);
    return true;
  }
  // Each result is ignored; the engine hears the reports in this order.
  r.call(u.vocal_tract, v[0]);
  r.call(u.head_size, v[1]);
  r.call(u.pitch_baseline, v[2]);
  r.call(u.pitch_fluct, v[3]);
  r.call(u.roughness, v[5]);
  r.call(u.breathiness, v[4]);
  r.call(u.volume, v[6]);
  r.call(u.speed, v[7]);
  r.call(u.pause, start, end);
  return true;
}

// ---------------------------------------------------------------------------
// The voice-change pause: a pause phone before the next speech when the
// head size, vocal tract, pitch midline or pitch range differs from the
// voice of the word before the annotation.

#define PAUSE_USES(X)                        \
  X(Stream, phone, "phone")                  \
  X(Stream, word, "word")                    \
  X(Stream, klatt, "klatt")                  \
  X(Streams, words, "word_stream")           \
  X(Value, pause_phone, "phone.name=#")      \
  X(Value, vc, "phone.manner_of_artic=VC")   \
  X(Text, pause, "voice_pause")              \
  X(Token, voice, "klatt_var")               \
  X(Ptr, text_start, "rvm_start")            \
  X(Field, hed_size, "klatt.hed_size")       \
  X(Field, vocal_tract, "klatt.vocal_tract") \
  X(Field, midline, "klatt.Midline")         \
  X(Field, rangeval, "klatt.Rangeval")
RVM_USES(PauseUses, PAUSE_USES);

bool insert_voice_change_pause(rvm::Rule& r, const PauseUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar word_start = r.ptr_local();
  // No pause at the start of the text.
  r.pointer_to_context(start, u.word, rvm::leftwards, word_start);
  if (r.same(word_start, u.text_start)) return false;
  // Scans the stream leftwards from its context mark at or before the
  // annotation's start.
  auto scan_before = [&](int32_t stream) {
    r.load_left(start);
    return r.left_to_context_if_any(stream, rvm::leftwards) && r.native(setscan_l, stream) == 0;
  };
  // A pause phone right before the annotation, with no word boundary
  // between, is pause enough.
  if (scan_before(u.phone)) {
    const bool boundary =
        r.scan_to_boundary(u.words);
    if (!boundary && scan_before(u.phone) && r.is(u.pause_phone)) return false;
  }
  // The voice of the word before: the klatt token left of the annotation,
  // all zero when there is none.
  TokenLocal previous(r, 4, u.klatt);
  if (scan_before(u.klatt) && r.token_next(u.klatt)) r.keep_token(previous);
  const void* now = u.voice.cell(r);
  bool same = true;
  for (const rvm::use::Field* f : {&u.hed_size, &u.vocal_tract, &u.midline, &u.rangeval})
    same = same && field_word(now, f->field) == field_word(previous.cell(), f->field);
  if (same) return false;
  // Tried twice.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!r.insert(u.pause, start, end)) continue;
    r.mark(u.vc, start, end);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Voice annotations: the voice letter, then a preset digit, the gender
// letter and a digit, a feature letter and a number, or the rate word and
// a number. A rule that answers 94 only says the annotation is not of its
// form.

#define VOICE_ANNO_USES(X)                   \
  X(Stream, inp, "inp")                      \
  X(Text, voice_letter, "voice_anno.letter") \
  X(Rule, preset, "prestored_voice_anno")    \
  X(Rule, vocal_tract, "vocal_tract_anno")   \
  X(Rule, feature, "voice_feature_anno")     \
  X(Rule, wpm, "wpm_anno")                   \
  X(Rule, invalid, "handle_invalid_anno")
RVM_USES(VoiceAnnoUses, VOICE_ANNO_USES);

bool voice_anno(rvm::Rule& r, const VoiceAnnoUses& u, rvm::PtrVar start, rvm::PtrVar at, rvm::PtrVar end) {
  if (!r.scan(at, u.inp, rvm::rightwards) || !r.text(u.voice_letter)) return false;
  const rvm::PtrVar after = r.ptr_local();
  r.keep_scan(after);
  if (!r.call(u.preset, start, after, end) && !r.call(u.vocal_tract, start, after, end) &&
      !r.call(u.feature, start, after, end) && !r.call(u.wpm, start, after, end))
    r.call(u.invalid, start, end);
  return true;
}

#define PRESET_ANNO_USES(X)                     \
  X(Stream, inp, "inp")                         \
  X(Value, digit, "inp.character_type=digit")   \
  X(Token, preset_digit, "preset_digit")        \
  X(Rule, to_number, "token_to_number")         \
  X(Rule, apply, "assign_prestored_voice_vals")
RVM_USES(PresetAnnoUses, PRESET_ANNO_USES);

bool prestored_voice_anno(rvm::Rule& r, const PresetAnnoUses& u, rvm::PtrVar start, rvm::PtrVar at,
                          rvm::PtrVar end) {
  // Exactly one digit.
  if (!r.scan(at, u.inp, rvm::rightwards) || !r.is(u.digit) || !r.over_token()) return false;
  r.keep_token(u.preset_digit);  // the token just passed
  if (r.is(u.digit) && r.over_token()) return false;
  const rvm::ShortVar n = r.short_local();
  r.call(u.to_number, u.preset_digit, n);
  r.call(u.apply, start, end, n);
  return true;
}

#define GENDER_ANNO_USES(X)                   \
  X(Stream, inp, "inp")                       \
  X(Value, digit, "inp.character_type=digit") \
  X(Text, gender_letter, "voice_anno.gender") \
  X(Short, digit_value, "anno_digit")         \
  X(Rule, to_digit, "token_to_digit")         \
  X(Rule, apply, "apply_vocal_tract_val")     \
  X(Rule, invalid, "handle_invalid_anno")
RVM_USES(GenderAnnoUses, GENDER_ANNO_USES);

bool vocal_tract_anno(rvm::Rule& r, const GenderAnnoUses& u, rvm::PtrVar start, rvm::PtrVar at, rvm::PtrVar end) {
  if (!r.scan(at, u.inp, rvm::rightwards) || !r.text(u.gender_letter)) return false;
  const rvm::PtrVar after = r.ptr_local();
  r.keep_scan(after);
  // One digit, 0 or 1, running to the end.
  const bool one_digit = r.test([&] {
    return r.scan(after, u.inp, rvm::rightwards) && r.is(u.digit) && r.over_token() && r.at(end);
  });
  if (one_digit) {
    r.call(u.to_digit, end, u.digit_value);
    if (u.digit_value.get(r) <= 1) {
      r.call(u.apply, u.digit_value);
      return true;
    }
  }
  r.call(u.invalid, start, end);
  return true;
}

// The digits from the scan on, at least one, must run to the end.
template <class E>
bool digits_to(rvm::Rule& r, const rvm::use::Value& digit, const E& end) {
  int n = 0;
  while (r.is(digit) && r.over_token()) ++n;
  return n > 0 && r.at(end);
}

// The feature letters, in the order of the rules that apply them: the
// annotation picks its rule by the letter's place.
constexpr char kFeatureLetters[] =
    "voice_anno.feature.head_size voice_anno.feature.pitch_baseline voice_anno.feature.pitch_fluct "
    "voice_anno.feature.roughness voice_anno.feature.breathiness voice_anno.feature.volume voice_anno.feature.speed";

#define FEATURE_ANNO_USES(X)                          \
  X(Stream, inp, "inp")                               \
  X(Value, digit, "inp.character_type=digit")         \
  X(Texts, letter, kFeatureLetters)                   \
  X(Rule, to_number, "string_to_number")              \
  X(Rule, invalid, "handle_invalid_anno")             \
  X(Rule, head_size, "apply_head_size_val")           \
  X(Rule, pitch_baseline, "apply_pitch_baseline_val") \
  X(Rule, pitch_fluct, "apply_pitch_fluct_val")       \
  X(Rule, roughness, "apply_roughness_val")           \
  X(Rule, breathiness, "apply_breathiness_val")       \
  X(Rule, volume, "apply_volume_val")                 \
  X(Rule, speed, "apply_speed_val")                   \
  X(Rule, pause, "insert_voice_change_pause")
RVM_USES(FeatureAnnoUses, FEATURE_ANNO_USES);

bool voice_feature_anno(rvm::Rule& r, const FeatureAnnoUses& u, rvm::PtrVar start, rvm::PtrVar at,
                        rvm::PtrVar end) {
  // The letters in the order head size, pitch baseline, pitch fluctuation,
  // roughness, breathiness, volume, speed.
  const rvm::use::Rule* apply[7] = {&u.head_size, &u.pitch_baseline, &u.pitch_fluct, &u.roughness,
                                    &u.breathiness, &u.volume,        &u.speed};
  int which = -1;
  for (int k = 0; k < 7 && which < 0; ++k)
    if (r.scan(at, u.inp, rvm::rightwards) && r.text(u.letter[k])) which = k;
  if (which < 0) return false;
  const rvm::PtrVar digits = r.ptr_local();
  r.keep_scan(digits);
  // Head size, pitch baseline and pitch fluctuation change the voice's
  // character; speed has the higher limit.
  const bool pause_after = which <= 2;
  const bool is_speed = which == 6;
  if (!r.test([&] { return r.scan(digits, u.inp, rvm::rightwards) && digits_to(r, u.digit, end); })) {
    r.call(u.invalid, start, end);
    return true;
  }
  // The whole number is read into a 32-bit local and capped only then:
  // the German program's annotation number is 16 bits, which would read
  // 65600 as 64 rather than as the cap.
  const rvm::IntVar number = r.int_local(0);
  r.call(u.to_number, digits, end, number);
  const int32_t n = number.get();
  if (n < 0) return true;
  const int32_t limit = is_speed ? 250 : 100;
  const rvm::ShortVar value = r.short_local(static_cast<int16_t>(n > limit ? limit : n));
  r.call(*apply[which], value);
  if (pause_after) r.call(u.pause, start, end);
  return true;
}

#define WPM_ANNO_USES(X)                              \
  X(Stream, inp, "inp")                               \
  X(Value, digit, "inp.character_type=digit")         \
  X(Text, rate_word, "voice_anno.rate")               \
  X(Short, normal_rate, "normal_rate")                \
  X(Real, stretch, "duration_stretch")                \
  X(TokenField, stretch_fac, "klatt_var.stretch_fac") \
  X(Rule, to_number, "string_to_number")              \
  X(Rule, invalid, "handle_invalid_anno")
RVM_USES(WpmAnnoUses, WPM_ANNO_USES);

bool wpm_anno(rvm::Rule& r, const WpmAnnoUses& u, rvm::PtrVar start, rvm::PtrVar at, rvm::PtrVar end) {
  if (!r.scan(at, u.inp, rvm::rightwards) || !r.text(u.rate_word)) return false;
  const rvm::PtrVar digits = r.ptr_local();
  r.keep_scan(digits);
  if (!r.test([&] { return r.scan(digits, u.inp, rvm::rightwards) && digits_to(r, u.digit, end); })) {
    r.call(u.invalid, start, end);
    return true;
  }
  const rvm::IntVar number = r.int_local(0);  // as in voice_feature_anno
  r.call(u.to_number, digits, end, number);
  const int32_t n = number.get();
  // The stretch of the normal rate over the rate asked for.
  const rvm::Real stretch =
      n == 0 ? rvm::Real(0) : (rvm::Real(100) * rvm::Real(u.normal_rate.get(r))) / rvm::Real(n);
  u.stretch.set(r, stretch);
  u.stretch_fac.set(r, stretch.stored_short());
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(register_eng_phones, 16);
RVM_SHARED_AS(get_formant_voice_vals, get_formant_voice_vals<VoiceTableUses>);
RVM_SHARED_AS(register_voices, register_voices<RegisterVoicesUses>);
RVM_SHARED(register_SAPI_voices);
RVM_SHARED_AS(apply_vocal_tract_val, (apply_as_given<kVocalTract, &ApplyUses::vocal_tract>));
RVM_SHARED_AS(apply_head_size_val, (apply_as_given<kHeadSizeSetting, &ApplyUses::hed_size>));
RVM_SHARED_AS(apply_pitch_fluct_val, (apply_as_given<kPitchFluctSetting, &ApplyUses::rangeval>));
RVM_SHARED_AS(apply_breathiness_val, (apply_as_given<kBreathinessSetting, &ApplyUses::breathi>));
RVM_SHARED(apply_roughness_val);
RVM_SHARED(apply_pitch_baseline_val);
RVM_SHARED(apply_volume_val);
RVM_SHARED(apply_speed_val);

namespace french_form {
RVM_SHARED_AS(get_formant_voice_vals, get_formant_voice_vals<VoiceTableFrenchUses>);
RVM_SHARED_AS(register_voices, register_voices<RegisterVoicesFrenchUses>);
RVM_SHARED_AS(apply_speed_val, apply_speed_val_french);
}  // namespace french_form
RVM_SHARED_LOCALS(assign_prestored_voice_vals, 8);
RVM_SHARED_LOCALS(insert_voice_change_pause, 12);
RVM_SHARED(voice_anno);
RVM_SHARED(prestored_voice_anno);
RVM_SHARED(vocal_tract_anno);
RVM_SHARED(voice_feature_anno);
RVM_SHARED(wpm_anno);

}  // namespace lang_common::acoustic
