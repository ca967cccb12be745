// The voice settings of the acoustic stage that every program binds: the
// synthesizer settings of the voice in force (rate, formant count, gains,
// the five overridden constant parameters) and the voice's word defaults
// (source levels, bandwidths, higher formants, the size filter's offset).
#include <algorithm>
#include <cstdint>
#include <utility>

#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace lang_common::acoustic {
namespace {

using rvm::Real;
using source_steps::k;

#define KLATT_USES(X) \
  X(TokenField, sr, "klatt_settings.sr") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(TokenField, head, "klatt_settings.hed_size") \
  X(TokenField, gain_fac, "klatt_settings.gain_fac") \
  X(TokenField, diplo, "klatt_settings.diplo") \
  X(Short, sample_rate, "sample_rate") \
  X(Short, gain_factor, "gain_factor") \
  X(Short, female, "female_voice") \
  X(Short, small_head, "small_female_head") \
  X(Short, num_formants, "num_formants") \
  X(Short, diplo_setting, "diplo_setting") \
  X(Real, overall_gain, "overall_gain") \
  X(Real, level_a, "source_level_a") \
  X(Real, level_b, "source_level_b") \
  X(Real, level_c, "source_level_c") \
  X(Real, df1, "df1_setting") \
  X(Real, btz, "btz_setting") \
  X(Real, b3f, "b3f_setting") \
  X(Real, b4f, "b4f_setting") \
  X(Real, b5f, "b5f_setting") \
  X(Rule, set_num_formants, "set_num_formants")
RVM_USES(KlattUses, KLATT_USES);
// The Finnish form also marks a female tract whose head is over 30, which
// the Finnish sibilants' frication reads.
#define FINNISH_KLATT_USES(X) KLATT_USES(X) X(Short, head_over_30, "head_over_30")
RVM_USES(FinnishKlattUses, FINNISH_KLATT_USES);

template <class U>
bool set_klattparms(rvm::Rule& r, const U& u) {
  const int32_t tract = u.tract.get(r);
  if constexpr (requires { u.head_over_30; })
    u.head_over_30.set(r, static_cast<int16_t>(tract == 1 && u.head.get(r) > 30 ? 1 : 0));
  u.sample_rate.set(r, u.sr.get(r));
  u.small_head.set(r, 0);
  if (tract == 1) {
    u.female.set(r, 1);
    if (u.head.get(r) < 30) u.small_head.set(r, 1);
  } else {
    u.female.set(r, 0);
  }
  r.call(u.set_num_formants);
  u.gain_factor.set(r, u.gain_fac.get(r));
  Real base;
  if (u.small_head.get(r) == 1) {
    u.b3f.set(r, Real(1000)), u.b4f.set(r, Real(1000)), u.df1.set(r, Real(0)), u.btz.set(r, Real(90));
    base = Real(5);
  } else if (u.num_formants.get(r) == 3) {
    u.b3f.set(r, Real(1000)), u.b4f.set(r, Real(1000)), u.df1.set(r, Real(100)), u.btz.set(r, Real(15));
    base = Real(7);
  } else {
    u.b3f.set(r, Real(350)), u.b4f.set(r, Real(500)), u.b5f.set(r, Real(500));
    u.df1.set(r, Real(0)), u.btz.set(r, Real(90));
    base = Real(tract == 1 ? 3 : 4);
  }
  // A small female head and a three-formant voice keep the fifth parallel
  // bandwidth of the voice before them, and a first voice has none to keep:
  // the synthesizer's own default stands in, since a bandwidth of 0 rings
  // as a pure tone through every fricative that excites the fifth formant.
  if (u.b5f.get(r).word() < Real(1).word()) u.b5f.set(r, Real(800));
  // A quarter dB per percent of gain away from 100.
  u.overall_gain.set(r, base + Real(u.gain_factor.get(r) - 100) * k(2500));
  u.level_a.set(r, Real(6));
  u.level_c.set(r, Real(tract == 1 ? -3 : -5));
  u.level_b.set(r, Real(tract == 0 || tract == 2 ? 0 : tract == 1 ? -7 : -10));
  u.diplo_setting.set(r, u.diplo.get(r));
  return true;
}

#define FORMANTS_USES(X) \
  X(TokenField, sr, "klatt_settings.sr") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(TokenField, head, "klatt_settings.hed_size") \
  X(Short, num_formants, "num_formants")
RVM_USES(FormantsUses, FORMANTS_USES);

bool set_num_formants(rvm::Rule& r, const FormantsUses& u) {
  const int32_t sr = u.sr.get(r), tract = u.tract.get(r), head = u.head.get(r);
  if (tract == 0)
    u.num_formants.set(r, sr == 16000 ? 7 : head <= 30 ? 4 : 5);
  else if (tract == 1)
    u.num_formants.set(r, sr == 16000 ? (head <= 30 ? 4 : 5) : head <= 40 ? 4 : 5);
  // An 8000 Hz voice has one cascade formant less, and at least three
  // unless it had three already.
  if (sr == 8000) {
    const int16_t n = u.num_formants.get(r);
    u.num_formants.set(r, n < 3 ? 3 : n - 1);
  }
  return true;
}

#define WORD_DEFAULT_COLUMNS(C) C(value, B1) C(value, B2) C(value, B3) C(value, B4) C(value, B5) C(value, F4) C(value, F5)
#define WORD_DEFAULT_ROWS(R) \
  R(small_head, "small_head") \
  R(male, "male")             \
  R(whispered, "whispered")   \
  R(female, "female")         \
  R(other, "other")
RVM_TABLE(WordDefaults, WORD_DEFAULT_COLUMNS, WORD_DEFAULT_ROWS);

#define WORD_DEFAULTS_USES(X) \
  X(TokenField, sr, "klatt_settings.sr") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(TokenField, head, "klatt_settings.hed_size") \
  X(TokenField, breathi, "klatt_settings.breathi") \
  X(Short, num_formants, "num_formants") \
  X(Short, small_head, "small_female_head") \
  X(Short, AV_default, "AV_word_default") \
  X(Short, breath_factor, "breath_factor") \
  X(Short, breath_level, "breath_level") \
  X(Short, B1, "B1_word_default") \
  X(Short, B2, "B2_word_default") \
  X(Short, B3, "B3_word_default") \
  X(Short, B4, "B4_word_default") \
  X(Short, B5, "B5_word_default") \
  X(Short, F4, "F4_word_default") \
  X(Short, F5, "F5_word_default") \
  X(Short, size_offset, "size_filter_offset") \
  X(Table<WordDefaults>, defaults, "word_defaults")
RVM_USES(WordDefaultsUses, WORD_DEFAULTS_USES);
// German keeps a tilt or an aspiration level a voice has fixed, and
// derives only the other one from the breathiness.
#define GERMAN_WORD_DEFAULTS_USES(X) \
  X(TokenField, sr, "voice_klatt.sr") \
  X(TokenField, tract, "voice_klatt.vocal_tract") \
  X(TokenField, head, "voice_klatt.hed_size") \
  X(TokenField, breathi, "voice_klatt.breathi") \
  X(Short, num_formants, "num_formants") \
  X(Short, small_head, "small_head_flag") \
  X(Short, AV_default, "OQ_default") \
  X(Short, breath_factor, "breathy_TL") \
  X(Short, breath_level, "breathy_AH") \
  X(Short, factor_fixed, "breathy_TL_fixed") \
  X(Short, level_fixed, "breathy_AH_fixed") \
  X(Short, B1, "voice_B1") \
  X(Short, B2, "voice_B2") \
  X(Short, B3, "voice_B3") \
  X(Short, B4, "voice_B4") \
  X(Short, B5, "voice_B5") \
  X(Short, F4, "voice_F4") \
  X(Short, F5, "voice_F5") \
  X(Short, size_offset, "formant_scale") \
  X(Table<WordDefaults>, defaults, "ger_word_defaults")
RVM_USES(GermanWordDefaultsUses, GERMAN_WORD_DEFAULTS_USES);
// French keeps a tilt or an aspiration level the voice has locked, as
// German keeps a fixed one.
#define FRENCH_WORD_DEFAULTS_USES(X) \
  WORD_DEFAULTS_USES(X) \
  X(Short, factor_fixed, "breath_tl_lock") \
  X(Short, level_fixed, "breath_ah_lock")
RVM_USES(FrenchWordDefaultsUses, FRENCH_WORD_DEFAULTS_USES);

// The fixed flags of a voice whose program has them: the derived value is
// left as the voice set it.
template <class U>
void set_breath(rvm::Rule& r, const U& u, int32_t factor, int32_t level) {
  bool keep_factor = false, keep_level = false;
  if constexpr (requires { u.factor_fixed; }) {
    keep_factor = u.factor_fixed.get(r) != 0;
    keep_level = u.level_fixed.get(r) != 0;
  }
  if (!keep_factor) u.breath_factor.set(r, factor);
  if (!keep_level) u.breath_level.set(r, level);
}

template <class U>
bool set_word_default_acoustic_vals(rvm::Rule& r, const U& u) {
  const int32_t tract = u.tract.get(r);
  const Real breathi(u.breathi.get(r));
  const bool small = u.small_head.get(r) == 1;
  if (tract == 0) {
    u.AV_default.set(r, (Real(56) + breathi * k(4300)).to_int());
    set_breath(r, u, (breathi * k(3500)).to_int(), (Real(34) + breathi * k(2000)).to_int());
  } else if (tract == 1) {
    const int16_t n = u.num_formants.get(r);
    u.AV_default.set(r, n == 3 ? 70 : n == 4 ? 85 : 100);
    set_breath(r, u, (breathi * k(3600)).to_int(), (breathi * k(5000)).to_int());
    // The 8000 Hz scaling and the small head's increment work on the
    // values in force, fixed or derived.
    int32_t factor = u.breath_factor.get(r), level = u.breath_level.get(r);
    if (u.sr.get(r) == 8000) {
      factor = (Real(factor) * k(8000)).to_int();
      level = (Real(level) * k(8000)).to_int();
    }
    if (small) factor += 18;
    u.breath_factor.set(r, factor);
    u.breath_level.set(r, level);
  }
  const int32_t head = std::clamp<int32_t>(u.head.get(r), 0, 100);
  u.head.set(r, head);
  // B1..B5, F4, F5 of the voice: a small female head, a male tract, a
  // whispered and another female tract; any other tract keeps them.
  using D = WordDefaults;
  const D::Values& v = u.defaults[small           ? D::small_head
                                  : tract == 0    ? D::male
                                  : tract == 1    ? (u.breathi.get(r) == 100 ? D::whispered : D::female)
                                                  : D::other];
  const std::pair<const rvm::use::Short*, int16_t> slots[] = {{&u.B1, v.B1}, {&u.B2, v.B2}, {&u.B3, v.B3}, {&u.B4, v.B4},
                                                              {&u.B5, v.B5}, {&u.F4, v.F4}, {&u.F5, v.F5}};
  for (const auto& [slot, value] : slots)
    if (value != rvm::kNoValue) slot->set(r, value);
  u.size_offset.set(r, (Real(125) - Real(head) * k(5000)).to_int());
  return true;
}

}  // namespace

RVM_SHARED_AS(set_klattparms, set_klattparms<KlattUses>);
RVM_SHARED(set_num_formants);
RVM_SHARED_AS(set_word_default_acoustic_vals, set_word_default_acoustic_vals<WordDefaultsUses>);
RVM_SHARED_DECL(set_word_default_acoustic_vals_german);
constexpr ::rvm::SharedRule set_word_default_acoustic_vals_german_rule =
    ::rvm::shared_rule<set_word_default_acoustic_vals<GermanWordDefaultsUses>>("set_word_default_acoustic_vals");
namespace french_form {
RVM_SHARED_DECL(set_word_default_acoustic_vals);
constexpr ::rvm::SharedRule set_word_default_acoustic_vals_rule =
    ::rvm::shared_rule<::lang_common::acoustic::set_word_default_acoustic_vals<FrenchWordDefaultsUses>>(
        "set_word_default_acoustic_vals");
}  // namespace french_form
namespace finnish_form {
RVM_SHARED_DECL(set_klattparms);
constexpr ::rvm::SharedRule set_klattparms_rule =
    ::rvm::shared_rule<::lang_common::acoustic::set_klattparms<FinnishKlattUses>>("set_klattparms");
}  // namespace finnish_form

}  // namespace lang_common::acoustic
