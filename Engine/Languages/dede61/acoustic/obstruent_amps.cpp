// The German entries to the runtime's voicing and frication kernels, with
// the German gains (a consonantal /r/ a little louder, a captured
// word-final -a a little softer, the affricate marks a request may ask
// for, /s/ before a nasal, the labiodentals by output rate), and the
// breathiness adjustment of a consonant's release aspiration and
// frication.
#include <cstdint>

#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/acoustic/phone_neighbours.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace dede61::acoustic {
namespace obstruent_amps {
namespace {

using lang_common::acoustic::source_steps::k;
using lang_common::acoustic::source_steps::segment_layout;
using rvm::Real;

// ---- Voicing. ------------------------------------------------------------------

#define OBS_AV_USES(X)                           \
  X(Short, av_array, "av_array")                 \
  X(Rule, consonant_r, "consonant_r")            \
  X(Rule, final_text_a, "final_text_a")          \
  X(Rule, r_voicing, "consonant_r_voicing")
RVM_USES(DoAVUses, OBS_AV_USES);

// The voicing kernel offers each interval to the /r/ voicing rule first;
// the kernel runs inside doAV, whose rule frame the offer runs in.
thread_local rvm::Rule* offering_rule = nullptr;
thread_local const DoAVUses* offering_uses = nullptr;

// 1 when the /r/ voicing rule wrote the interval itself.
int32_t offer_to_r_voicing(void*, int32_t track, int32_t value, int32_t a, int32_t b) {
  rvm::Rule* r = offering_rule;
  if (r == nullptr) return 0;
  const rvm::IntVar t = r->int_local(track), v = r->int_local(value);
  const rvm::RealVar from = r->real_local(Real::raw(a)), to = r->real_local(Real::raw(b));
  return r->call(offering_uses->r_voicing, t, v, from, to) ? 1 : 0;
}

bool doAV(rvm::Rule& r, const DoAVUses& u, rvm::ShortVar value, rvm::RealVar start, rvm::RealVar end,
          rvm::PtrVar from, rvm::PtrVar to) {
  const int32_t gain = (r.call(u.consonant_r) ? 1 : 0) - (r.call(u.final_text_a) ? 1 : 0);
  const rvm_segment_layout* l = r.native(segment_layout);
  if (l == nullptr) return false;
  rvm::Rule* const outer_rule = offering_rule;
  const DoAVUses* const outer_uses = offering_uses;
  offering_rule = &r;
  offering_uses = &u;
  const int32_t answer = r.native(kavro61_segment_voicing_custom, l, value.offset(), start.offset(), end.offset(),
                                  from.offset(), to.offset(), gain, &offer_to_r_voicing);
  offering_rule = outer_rule;
  offering_uses = outer_uses;
  return answer == 0;
}

// ---- Frication. ----------------------------------------------------------------

#define OBS_AF_COLUMNS(C) C(value, value)
#define OBS_AF_ROWS(R) \
  R(affricate_mark, "affricate_mark") R(s_before_nasal, "s_before_nasal") R(four_r_default, "four_r_default")
RVM_TABLE(FricationGains, OBS_AF_COLUMNS, OBS_AF_ROWS);

#define OBS_AF_USES(X)                                   \
  X(Stream, phone, "phone")                              \
  X(Stream, word, "word")                                \
  X(Stream, syllable, "syllable")                        \
  X(Ptr, seg_start_ptr, "seg_start_ptr")                 \
  X(Value, t, "phone.name=t")                            \
  X(Value, s, "phone.name=s")                            \
  X(Value, v, "phone.name=v")                            \
  X(Value, f, "phone.name=f")                            \
  X(Value, m, "phone.name=m")                            \
  X(Value, n, "phone.name=n")                            \
  X(Value, ghost_T, "phone.diaph_ghost=+T")              \
  X(Value, ghost_none, "phone.diaph_ghost=undefined")    \
  X(Rule, consonant_r, "consonant_r")                    \
  X(Rule, number_four_r, "number_four_r")                \
  X(Table<FricationGains>, gains, "ger_frication_gains")
RVM_USES(DoAFUses, OBS_AF_USES);

// The affricate mark of the t and s of a word-initial or v-joined ts, and
// of the v after it.
bool affricate_marked(rvm::Rule& r, const DoAFUses& u, uint32_t cur) {
  const int32_t ph = u.phone;
  const auto is_tT = [&](uint32_t x) { return r.token_is(x, u.t) && r.token_is(x, u.ghost_T); };
  const auto is_sT = [&](uint32_t x) { return r.token_is(x, u.s) && r.token_is(x, u.ghost_T); };
  const auto plain_v = [&](uint32_t x) { return r.token_is(x, u.v) && r.token_is(x, u.ghost_none); };
  const auto marked_t = [&](uint32_t t) {
    if (phones::boundary_before(r, t, ph, u.word)) return true;
    const uint32_t s = phones::next(r, t, ph), v = phones::next(r, s, ph);
    return is_sT(s) && plain_v(v) && !phones::boundary_before(r, v, ph, u.syllable);
  };
  if (is_tT(cur)) return marked_t(cur);
  if (is_sT(cur)) {
    const uint32_t t = phones::previous(r, cur, ph);
    return is_tT(t) && marked_t(t);
  }
  if (plain_v(cur) && !phones::boundary_before(r, cur, ph, u.syllable)) {
    const uint32_t s = phones::previous(r, cur, ph), t = phones::previous(r, s, ph);
    return is_sT(s) && is_tT(t);
  }
  return false;
}

bool doAF(rvm::Rule& r, const DoAFUses& u, rvm::ShortVar value, rvm::RealVar start, rvm::RealVar end,
          rvm::PtrVar from, rvm::PtrVar to) {
  const int32_t ph = u.phone;
  const auto& t = u.gains;
  const uint32_t cur = phones::current(r, u.seg_start_ptr.get(r), ph);
  const bool markers = r.native(kavro61_german_affricate_markers) != 0;
  int32_t gain = (r.call(u.consonant_r) ? 1 : 0) +
                 (markers && affricate_marked(r, u, cur) ? t[FricationGains::affricate_mark].value : 0);
  const uint32_t next = phones::next(r, cur, ph);
  if (r.token_is(cur, u.s) && r.token_is(cur, u.ghost_none) && phones::boundary_before(r, cur, ph, u.word) &&
      next != 0 && !phones::boundary_before(r, next, ph, u.syllable) && r.token_is_any(next, u.m, u.n))
    gain += t[FricationGains::s_before_nasal].value;
  else if (r.token_is_any(cur, u.f, u.v))
    gain += r.native(kavro61_labiodental_gain);
  const int32_t fallback = r.call(u.number_four_r) ? t[FricationGains::four_r_default].value : 0;
  const rvm_segment_layout* l = r.native(segment_layout);
  if (l == nullptr) return false;
  return r.native(kavro61_segment_frication_gain_default, l, value.offset(), start.offset(), end.offset(),
                  from.offset(), to.offset(), gain, fallback) == 0;
}

// ---- Breathiness. --------------------------------------------------------------

// Factors in ten-thousandths.
#define OBS_TLV_COLUMNS(C) C(value, k)
#define OBS_TLV_ROWS(R)                                                                             \
  R(before_front_low, "before_front_low") R(before_front, "before_front") R(before_not_back, "before_not_back") \
  R(before_high_back, "before_high_back") R(other, "other")
RVM_TABLE(ReleaseRaise, OBS_TLV_COLUMNS, OBS_TLV_ROWS);
#define OBS_AF_CUT_COLUMNS(C) C(value, from) C(value, k)
#define OBS_AF_CUT_ROWS(R) R(strong, "strong") R(medium, "medium")
RVM_TABLE(FricationCut, OBS_AF_CUT_COLUMNS, OBS_AF_CUT_ROWS);

#define OBS_TLV_USES(X)                                 \
  X(Stream, phone, "phone")                             \
  X(Ptr, seg_end_ptr, "seg_end_ptr")                    \
  X(Value, front, "phone.backness=front")               \
  X(Value, back, "phone.backness=back")                 \
  X(Value, low, "phone.height=low")                     \
  X(Value, high, "phone.height=high")                   \
  X(Value, y, "phone.name=y")                           \
  X(TokenField, sr, "voice_record.sr")                  \
  X(TokenField, tract, "voice_record.vocal_tract")      \
  X(Short, breathy_TL, "breathy_TL")                    \
  X(Short, variety, "ger_variety")                      \
  X(Short, release_AH, "release_AH")                    \
  X(Short, AF_val, "AF_val")                            \
  X(Short, AV_val, "AV_val")                            \
  X(Short, TL_val, "TL_val")                            \
  X(Table<ReleaseRaise>, raises, "ger_release_raise")   \
  X(Table<FricationCut>, cuts, "ger_frication_cut")
RVM_USES(TLvUses, OBS_TLV_USES);
// The French form: the voice's breath tilt and the program's own values;
// breathiness raises a voiceless obstruent's frication there, and no
// variety leaves rows out.
#define OBS_FRENCH_TLV_USES(X)                          \
  X(Stream, phone, "phone")                             \
  X(Ptr, seg_end_ptr, "seg_end_ptr")                    \
  X(Value, front, "phone.backness=front")               \
  X(Value, back, "phone.backness=back")                 \
  X(Value, low, "phone.height=low")                     \
  X(Value, high, "phone.height=high")                   \
  X(Value, y, "phone.name=y")                           \
  X(Value, pause, "phone.name=#")                       \
  X(TokenField, sr, "cur_klatt.sr")                     \
  X(TokenField, tract, "cur_klatt.vocal_tract")         \
  X(Short, breathy_TL, "breath_tl")                     \
  X(Short, release_AH, "ah_release")                    \
  X(Short, AF_val, "af_target")                         \
  X(Short, AV_val, "av_target")                         \
  X(Short, TL_val, "tl_target")                         \
  X(Table<ReleaseRaise>, raises, "fren_release_raise")  \
  X(Table<FricationCut>, af_raises, "fren_frication_raise")
RVM_USES(FrenchTLvUses, OBS_FRENCH_TLV_USES);

// The variety codes the rows of the release raise leave out (the program
// runs only the standard variety, 4).
constexpr int16_t kVariety1 = 1, kVariety6 = 6;

template <class U>
bool adjust_AH_AF_for_TLv_w(rvm::Rule& r, const U& u) {
  int32_t v = u.breathy_TL.get(r);
  // The 8000 Hz female tilt is truncated in French (10 gives 12).
  if (u.sr.get(r) == 8000 && u.tract.get(r) == 1) {
    if constexpr (requires { u.af_raises; })
      v = (Real(v) * k(12500)).stored_short();
    else
      v = (Real(v) * k(12500)).to_int();
  }
  const int16_t ah = u.release_AH.get(r);
  if (ah >= 1) {
    const uint32_t next = r.token_after(u.seg_end_ptr.get(r), u.phone);
    int16_t variety = 0;
    if constexpr (requires { u.variety; }) variety = u.variety.get(r);
    bool pause = false;
    if constexpr (requires { u.pause; }) pause = r.token_is(next, u.pause);
    using T = ReleaseRaise;
    T::Row row = T::other;
    if (next != 0) {
      if (r.token_is(next, u.front) && r.token_is(next, u.low))
        row = T::before_front_low;
      else if (variety != kVariety1 && variety != kVariety6 && (r.token_is(next, u.front) || r.token_is(next, u.y)))
        row = T::before_front;
      else if (variety != kVariety1 && (!r.token_is(next, u.back) || pause))
        row = T::before_not_back;
      else if (r.token_is(next, u.back) && r.token_is(next, u.high))
        row = T::before_high_back;
    }
    u.release_AH.set(r, (Real(ah) + k(u.raises[row].k) * Real(v)).to_int());
  }
  const int16_t af = u.AF_val.get(r);
  if (af >= 1) {
    if (u.AV_val.get(r) >= 1) {
      u.TL_val.set(r, static_cast<int16_t>(v));
    } else {
      for (const FricationCut::Row row : {FricationCut::strong, FricationCut::medium}) {
        if constexpr (requires { u.af_raises; }) {
          if (af < u.af_raises[row].from) continue;
          u.AF_val.set(r, static_cast<int16_t>(af + (k(u.af_raises[row].k) * Real(v)).stored_short()));
        } else {
          if (af < u.cuts[row].from) continue;
          u.AF_val.set(r, (Real(af) - k(u.cuts[row].k) * Real(v)).to_int());
        }
        break;
      }
    }
  }
  return true;
}

}  // namespace
}  // namespace obstruent_amps

constexpr ::rvm::SharedRule doAV_rule = ::rvm::shared_rule<obstruent_amps::doAV, 8>("doAV");
constexpr ::rvm::SharedRule doAF_rule = ::rvm::shared_rule<obstruent_amps::doAF>("doAF");
constexpr ::rvm::SharedRule adjust_AH_AF_for_TLv_w_rule =
    ::rvm::shared_rule<obstruent_amps::adjust_AH_AF_for_TLv_w<obstruent_amps::TLvUses>>("adjust_AH_AF_for_TLv_w");
constexpr ::rvm::SharedRule adjust_AH_AF_for_TLv_w_french_rule =
    ::rvm::shared_rule<obstruent_amps::adjust_AH_AF_for_TLv_w<obstruent_amps::FrenchTLvUses>>("adjust_AH_AF_for_TLv_w");

}  // namespace dede61::acoustic
