// The breathiness adjustment of a consonant's release aspiration and
// frication. The German entries to the runtime's voicing and frication
// kernels (doAV, doAF) are beside the r predicates they read
// (formants.cpp).
#include <cstdint>

#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace dede61::acoustic {
namespace obstruent_amps {
namespace {

using lang_common::acoustic::source_steps::k;
using rvm::Real;

// ---- Breathiness. --------------------------------------------------------------

// Factors in ten-thousandths.
#define OBS_TLV_COLUMNS(C) C(value, k)
#define OBS_TLV_ROWS(R)                                                                             \
  R(before_front_low, "before_front_low") R(before_front, "before_front") R(before_not_back, "before_not_back") \
  R(before_high_back, "before_high_back") R(other, "other")
RVM_TABLE(ReleaseRaise, OBS_TLV_COLUMNS, OBS_TLV_ROWS);
// A row applies when the frication is at least from, and k then scales the breathiness that is
// taken off it (German) or added to it (French).
#define OBS_AF_CUT_COLUMNS(C) C(value, from) C(value, k)
// The rows are tried in this order and the first whose from is met ends the search, so strong has
// to carry the higher threshold for medium to be reached by anything.
#define OBS_AF_CUT_ROWS(R) R(strong, "strong") R(medium, "medium")
RVM_TABLE(FricationCut, OBS_AF_CUT_COLUMNS, OBS_AF_CUT_ROWS);

// The rule template tests which members a use list has: variety and cuts stand here, pause and
// af_raises in the French list. Adding or renaming one of these four changes which branch is
// compiled, not just which value is read.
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

// Works in two independent parts: the release aspiration is raised by a factor chosen from the
// next phone, then either the tilt or the frication is adjusted. Both parts use the same v, after
// any scaling for the 8000 Hz case.
template <class U>
bool adjust_AH_AF_for_TLv_w(rvm::Rule& r, const U& u) {
  int32_t v = u.breathy_TL.get(r);
  // The 8000 Hz female tilt is truncated in French (10 gives 12).
  if (u.sr.get(r) == 8000 && u.tract.get(r) == 1) {
    // The factor is 1.25. The two programs turn the product into a whole number by different
    // conversions, so the branches cannot be merged without changing results.
    if constexpr (requires { u.af_raises; })
      v = (Real(v) * k(12500)).stored_short();
    else
      v = (Real(v) * k(12500)).to_int();
  }
  const int16_t ah = u.release_AH.get(r);
  // A release without aspiration stays without it: breathiness strengthens what is there and does
  // not create any.
  if (ah >= 1) {
    const uint32_t next = r.token_after(u.seg_end_ptr.get(r), u.phone);
    // A form without a variety keeps 0, which equals neither excluded code, so all rows stay open
    // to it.
    int16_t variety = 0;
    if constexpr (requires { u.variety; }) variety = u.variety.get(r);
    bool pause = false;
    if constexpr (requires { u.pause; }) pause = r.token_is(next, u.pause);
    using T = ReleaseRaise;
    // Stays in force when no phone follows or when no test below matches, as for a back phone that
    // is not high.
    T::Row row = T::other;
    if (next != 0) {
      // The order decides: a low front phone must be caught before the general front test. Variety
      // 6 skips that second test, so its other front phones fall through to before_not_back;
      // variety 1 skips the third as well and gets other for them. A French pause counts as not
      // back whatever its features say.
      if (r.token_is(next, u.front) && r.token_is(next, u.low))
        row = T::before_front_low;
      else if (variety != kVariety1 && variety != kVariety6 && (r.token_is(next, u.front) || r.token_is(next, u.y)))
        row = T::before_front;
      else if (variety != kVariety1 && (!r.token_is(next, u.back) || pause))
        row = T::before_not_back;
      else if (r.token_is(next, u.back) && r.token_is(next, u.high))
        row = T::before_high_back;
    }
    // With a row factor of 5000, an aspiration of 40 and v of 10 give 40 + 0.5 * 10 = 45.
    u.release_AH.set(r, (Real(ah) + k(u.raises[row].k) * Real(v)).to_int());
  }
  const int16_t af = u.AF_val.get(r);
  if (af >= 1) {
    // A voiced obstruent takes the breathiness as its tilt and keeps its frication; a voiceless
    // one has its frication changed and its tilt left alone.
    if (u.AV_val.get(r) >= 1) {
      u.TL_val.set(r, static_cast<int16_t>(v));
    } else {
      // Both thresholds are compared with af as read before the loop, and the break lets one row
      // apply at most, so the two changes cannot add up.
      for (const FricationCut::Row row : {FricationCut::strong, FricationCut::medium}) {
        if constexpr (requires { u.af_raises; }) {
          if (af < u.af_raises[row].from) continue;
          // The product is made a short before the sum here, while the German branch converts the
          // finished difference. With a factor of 3000, af 50 and v 10, French gives 53 and German
          // 47.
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

constexpr ::rvm::SharedRule adjust_AH_AF_for_TLv_w_rule =
    ::rvm::shared_rule<obstruent_amps::adjust_AH_AF_for_TLv_w<obstruent_amps::TLvUses>>("adjust_AH_AF_for_TLv_w");
// Both forms carry the same rule name; they differ in the use list, and so in the globals and
// tables they touch.
constexpr ::rvm::SharedRule adjust_AH_AF_for_TLv_w_french_rule =
    ::rvm::shared_rule<obstruent_amps::adjust_AH_AF_for_TLv_w<obstruent_amps::FrenchTLvUses>>("adjust_AH_AF_for_TLv_w");

}  // namespace dede61::acoustic
