// The Italian source rules: the nucleus voicing hook and its standard
// Italian body (the voicing of a vowel nucleus by its vowel and its
// syllable's stress, and the lower value its voicing falls to), and the
// voice bar of a voiced stop's closure.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/itit61/consonants/consonants.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace itit61::consonants {
namespace {

// get_nuc_AV(): the Italian body while the Italian variety is in force;
// the hook succeeds in any.
#define NUC_AV_HOOK_USES(X)                 \
  X(Short, in_force, "synth_mode")          \
  X(Short, language_code, "MODE_5")         \
  X(Rule, callee, "get_stanital_nuc_AV")
RVM_USES(NucAVHookUses, NUC_AV_HOOK_USES);

bool get_nuc_AV(rvm::Rule& r, const NucAVHookUses& u) { return lang_common::frame::language_hook(r, u); }

// The voicing (dB) of a nucleus by its syllable's stress and its vowel
// (consonants.data, one row a case).
#define NUCLEUS_VOICING_COLUMNS(C) C(value, AV)
#define NUCLEUS_VOICING_ROWS(R)                       \
  R(unstressed_high, "unstressed_high")               \
  R(unstressed_mid, "unstressed_mid")                 \
  R(unstressed_low, "unstressed_low")                 \
  R(unstressed_other, "unstressed_other")             \
  R(stressed_high_after_P, "stressed_high_after_P")   \
  R(stressed_high, "stressed_high")                   \
  R(stressed_mid, "stressed_mid")                     \
  R(stressed_open_o, "stressed_open_o")               \
  R(stressed_low, "stressed_low")                     \
  R(stressed_other, "stressed_other")                 \
  R(other_stress, "other_stress")
RVM_TABLE(NucleusVoicing, NUCLEUS_VOICING_COLUMNS, NUCLEUS_VOICING_ROWS);

#define NUCLEUS_VOICING_USES(X)                            \
  X(Stream, phone, "phone")                                \
  X(Stream, word, "word")                                  \
  X(Value, i, "phone.name=i")                              \
  X(Value, u_, "phone.name=u")                             \
  X(Value, e, "phone.name=e")                              \
  X(Value, E, "phone.name=E")                              \
  X(Value, o, "phone.name=o")                              \
  X(Value, c, "phone.name=c")                              \
  X(Value, a, "phone.name=a")                              \
  X(Text, P, "consonants.nucleus_voicing_P")               \
  X(Ptr, nuc_start, "nuc_start_ptr")                       \
  X(Ptr, chart_start, "chart_start_ptr")                   \
  X(Ptr, chart_end, "chart_end_ptr")                       \
  X(Short, stress, "syll_stress")                          \
  X(Short, final_syll, "phr_final_syll")                   \
  X(Short, av, "nuc_av")                                   \
  X(Short, av2, "nuc_av2")                                 \
  X(Rule, fem, "adjust_AV_for_fem_voice")                  \
  X(Table<NucleusVoicing>, voicing, "ital_nucleus_voicing")
RVM_USES(NucleusVoicingUses, NUCLEUS_VOICING_USES);

// One word token spans the whole chart (over marks on either side).
bool single_word_chart(rvm::Rule& r, const NucleusVoicingUses& u) {
  const uint32_t from = r.context(u.chart_start.get(r), u.word);
  const uint32_t w = from == 0 ? 0 : r.next_token(from, u.word);
  if (w == 0) return false;
  const uint32_t to = r.context(u.chart_end.get(r), u.word);
  return to != 0 && (rvm::tok_right(w) == to || r.only_marks_between(rvm::tok_right(w), to, u.word));
}

bool get_stanital_nuc_AV(rvm::Rule& r, const NucleusVoicingUses& u) {
  using V = NucleusVoicing;
  u.av2.set(r, int16_t{0});
  const uint32_t at = r.context(u.nuc_start.get(r), u.phone);
  const uint32_t v = at == 0 ? 0 : r.next_token(at, u.phone);
  const uint32_t before = at == 0 ? 0 : r.token_before(at, u.phone);
  auto is = [&](const auto&... values) { return (r.token_is(v, values) || ...); };
  V::Row row = V::other_stress;
  switch (u.stress.get(r)) {
    case 0:
      row = is(u.i, u.u_) ? V::unstressed_high
            : is(u.o, u.c, u.e, u.E) ? V::unstressed_mid
            : is(u.a) ? V::unstressed_low
                      : V::unstressed_other;
      break;
    case 1:
      row = before != 0 && r.token_named(before, u.P) && is(u.i, u.u_) ? V::stressed_high_after_P
            : is(u.i, u.u_) ? V::stressed_high
            : is(u.e, u.o, u.E) ? V::stressed_mid
            : is(u.c) ? V::stressed_open_o
            : is(u.a) ? V::stressed_low
                      : V::stressed_other;
      break;
    default: break;
  }
  u.av.set(r, u.voicing[row].AV);
  r.call(u.fem);
  // Only while the lower value is still unset, which the first step made
  // sure of.
  if (u.av2.get(r) == 0) {
    const int drop = u.final_syll.get(r) == 1 && !single_word_chart(r, u) ? 5 : 2;
    u.av2.set(r, static_cast<int16_t>(u.av.get(r) - drop));
  }
  return true;
}

// do_ital_voice_bar(): the voicing and tilt of a voiced stop's closure.
#define VOICE_BAR_USES(X) X(Short, av, "seg_av") X(Short, tl, "seg_tl")
RVM_USES(VoiceBarUses, VOICE_BAR_USES);
constexpr int16_t kVoiceBarAV = 47;
constexpr int16_t kVoiceBarTL = 30;

bool do_ital_voice_bar(rvm::Rule& r, const VoiceBarUses& u) {
  u.av.set(r, kVoiceBarAV);
  return u.tl.set(r, kVoiceBarTL);
}

}  // namespace

RVM_SHARED(get_nuc_AV);
RVM_SHARED_LOCALS(get_stanital_nuc_AV, 2);
RVM_SHARED(do_ital_voice_bar);

}  // namespace itit61::consonants
