// The glides j and w. Both start from the loci of their place (w the
// labial, j before a vowel the high palatal) and shape them into a glide:
// w lowers F2 and F3 and narrows B2 and B3, j with no vowel after it is an
// i-like vowel with a lower F3. Each sets its own voicing: w a step
// weaker after a voiceless consonant of its syllable, j weaker the closer
// its neighbours, voiceless and aspirated after t or k, and submitted at
// its middle when it opens the stretch being processed.
#include <cstdint>

#include "Engine/Languages/fifi/vowels/vowel_view.h"
#include "Engine/Languages/fifi/vowels/vowels.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace fifi::vowels {
namespace {

// ---- w ----
// F1's onset between two vowels that are not open, and otherwise.
constexpr int16_t kWF1BetweenVowels = 280, kWF1 = 350;
// F3 from this value up is lowered by the drop; F2 no lower than the floor.
constexpr int16_t kWF3From = 1900, kWF3Drop = 200, kWF2Floor = 600;
constexpr int16_t kWB2 = 80, kWB3 = 50;
// Voicing after a voiceless consonant of its syllable (before a front
// phone, before any other), and otherwise.
constexpr int16_t kWAVFront = 48, kWAVOther = 45, kWAV = 50;

#define W_BAND_COLUMNS(C) C(value, from) C(value, onset) C(value, offset)
#define W_BAND_ROWS(R) R(above_1599, "above_1599") R(from_1300, "from_1300") R(from_1000, "from_1000") R(from_600, "from_600")
RVM_TABLE(WBands, W_BAND_COLUMNS, W_BAND_ROWS);
#define W_USES(X)                                                                                    \
  FIFI_VOWEL_USES(X) X(Short, AV, "AV") X(Rule, labial_loci, "fin_labial_Fv") \
  X(Table<WBands>, bands, "glide_w_F2")
RVM_USES(WUses, W_USES);

bool fin_ph_w(rvm::Rule& r, const WUses& u) {
  const Vowel<WUses> v(r, u);
  const uint32_t self = v.self(), prev = v.prev(), next = v.next();
  // 1. F1's onset.
  const uint32_t after_w = v.after_token(self);
  const bool between_vowels = v.is(prev, u.vow) && !v.is(prev, u.low) && v.is(after_w, u.vow) && !v.is(after_w, u.low);
  v.set(u.F1_start, between_vowels ? kWF1BetweenVowels : kWF1);
  // 2. The labial loci.
  r.call(u.labial_loci);
  // 3-4. F2 lowered by its band (the onset's and the offset's drops differ).
  const auto lower = [&](const rvm::use::Short& g, bool onset) {
    const int16_t now = v.get(g);
    for (const auto& band : u.bands.rows)
      if (now >= band.from) {
        v.set(g, now - (onset ? band.onset : band.offset));
        return;
      }
  };
  lower(u.F2_start, true);
  lower(u.F2_end, false);
  // 5. F3.
  if (v.get(u.F3_start) >= kWF3From) v.set(u.F3_start, v.get(u.F3_start) - kWF3Drop);
  if (v.get(u.F3_end) >= kWF3From) v.set(u.F3_end, v.get(u.F3_end) - kWF3Drop);
  // 6. F2's floor, the markers -1 and -2 included.
  if (v.get(u.F2_start) < kWF2Floor) v.set(u.F2_start, kWF2Floor);
  if (v.get(u.F2_end) < kWF2Floor) v.set(u.F2_end, kWF2Floor);
  // 7. Narrow bandwidths.
  v.set(u.B2, kWB2);
  v.set(u.B3, kWB3);
  // 8. Voicing.
  if (prev != 0 && !v.edge_before() && !v.is(prev, u.voic))
    v.set(u.AV, v.is(next, u.front) ? kWAVFront : kWAVOther);
  else
    v.set(u.AV, kWAV);
  return true;
}

// ---- j ----
constexpr int16_t kJF1BeforeVowel = 250;
// With no vowel after it, the i's F3 lowered by this much.
constexpr int16_t kJF3Drop = 200;
// F3's limits beside a rounded and a back phone, F4's beside a rounded
// one, and the flat F2 between two unstressed non-front phones.
constexpr int16_t kJF3Round = 2600, kJF3Back = 2700, kJF4Round = 3300, kJFlatF2 = 1900;
// At the start of the stretch: voicing lowered by this (not below 0), and
// the tilt added.
constexpr int16_t kJChunkAVDrop = 10, kJChunkTilt = 20;
constexpr rvm::Real kHalf = rvm::Real::raw(5000);

#define J_VOICING_COLUMNS(C) C(value, AV) C(value, AH)
#define J_VOICING_ROWS(R)                                                                                   \
  R(after_t_or_k, "after_t_or_k") R(front_high_both, "front_high_both") R(high_both, "high_both")           \
  R(vowels_not_low, "vowels_not_low") R(vowels, "vowels") R(other, "other")
RVM_TABLE(JVoicing, J_VOICING_COLUMNS, J_VOICING_ROWS);
#define J_USES(X)                                                                                                \
  FIFI_VOWEL_USES(X) X(Short, AV, "AV") X(Short, AH, "AH") X(Short, AV_done, "AV_done")                         \
  X(Short, AH_done, "AH_done") X(Short, TL_done, "TL_done") X(Short, TL_voice, "TL_voice")                      \
  X(Ptr, chunk_start, "chunk_start") X(Ptr, phr_start, "phr_start") X(Real, t_start, "seg_start")             \
  X(Real, seg_dur, "seg_dur") X(Rule, vowel_i, "stanfin_ph_i") X(Rule, high_palatal_loci, "fin_high_pal_Fv")   \
  X(Rule, tilt, "add_tilt") X(Rule, doAV, "doAV") X(Table<JVoicing>, voicing, "glide_j_voicing")
RVM_USES(JUses, J_USES);

bool fin_ph_j(rvm::Rule& r, const JUses& u) {
  using T = JVoicing;
  const Vowel<JUses> v(r, u);
  const uint32_t self = v.self(), prev = v.prev(), next = v.next();
  // 1. The glide's middle.
  const rvm::Real mid = u.t_start.get(r) + u.seg_dur.get(r) * kHalf;
  // 2. Before a vowel a glide, otherwise a vowel.
  if (v.is(next, u.vow)) {
    v.set(u.F1_start, kJF1BeforeVowel);
    if (v.is(prev, u.con) && !v.is(prev, u.named_w) && v.is(self, u.vow)) {
      for (const rvm::use::Short* g : {&u.F2_start, &u.F3_start, &u.F2_end, &u.F3_end}) v.set(*g, -2);
    } else {
      r.call(u.high_palatal_loci);
    }
  } else {
    r.call(u.vowel_i);
    if (v.get(u.F3_start) >= 1) v.set(u.F3_start, v.get(u.F3_start) - kJF3Drop);
    if (v.get(u.F3_end) >= 1) v.set(u.F3_end, v.get(u.F3_end) - kJF3Drop);
  }
  // 3. F3 and F4 no higher beside rounded and back phones.
  const auto limit = [&](const rvm::use::Short& g, int16_t to) {
    if (v.get(g) > to) v.set(g, to);
  };
  if (v.is(next, u.round))
    limit(u.F3_end, kJF3Round);
  else if (v.is(next, u.back))
    limit(u.F3_end, kJF3Back);
  if (v.is(prev, u.round))
    limit(u.F3_start, kJF3Round);
  else if (v.is(prev, u.back))
    limit(u.F3_start, kJF3Back);
  if (v.is(next, u.round)) limit(u.F4_end, kJF4Round);
  if (v.is(prev, u.round) || (v.is(prev, u.glide) && v.is(v.before_token(prev), u.round)))
    limit(u.F4_start, kJF4Round);
  // 4. Flat F2 between two unstressed phones that are neither front nor
  // palatal.
  const auto fronted = [&](uint32_t t) { return v.is(t, u.front) || v.is(t, u.pal); };
  if (prev != 0 && next != 0 && !fronted(prev) && v.stress(self) == 0 && v.stress(next) == 0 && !fronted(next)) {
    v.set(u.F2_start, kJFlatF2);
    v.set(u.F2_end, kJFlatF2);
  }
  // 5. Voicing and aspiration.
  const auto& rows = u.voicing;
  const bool vocalic_prev = v.is(prev, u.vow) || v.is(prev, u.glide);
  if (prev != 0 && !v.edge_before() && (v.is(prev, u.named_t) || v.is(prev, u.named_k))) {
    v.set(u.AV, rows[T::after_t_or_k].AV);
    v.set(u.AH, (rvm::Real(rows[T::after_t_or_k].AH) - rvm::Real(v.get(u.TL_voice)) * kHalf).to_int());
    v.set(u.AH_done, 1);
  } else if (v.is(prev, u.front) && v.is(prev, u.high) && v.is(next, u.front) && v.is(next, u.high)) {
    v.set(u.AV, rows[T::front_high_both].AV);
  } else if (v.is(prev, u.high) && v.is(next, u.high)) {
    v.set(u.AV, rows[T::high_both].AV);
  } else if (vocalic_prev && !v.is(prev, u.low) && v.is(next, u.vow) && !v.is(next, u.low)) {
    v.set(u.AV, rows[T::vowels_not_low].AV);
  } else if (vocalic_prev && v.is(next, u.vow)) {
    v.set(u.AV, rows[T::vowels].AV);
  } else {
    v.set(u.AV, rows[T::other].AV);
  }
  // 6. Submission.
  const rvm::PtrVar none = r.ptr_local();
  const rvm::RealVar at_mid = r.real_local(mid);
  if (u.left.get(r) == u.chunk_start.get(r)) {
    const int16_t av = static_cast<int16_t>(v.get(u.AV) - kJChunkAVDrop);
    v.set(u.AV, av < 1 ? 0 : av);
    if (u.left.get(r) == u.phr_start.get(r))
      r.call(u.doAV, u.AV, r.real_local(u.t_start.get(r)), at_mid, u.left, none);
    else
      r.call(u.doAV, u.AV, at_mid, at_mid, none, none);
    v.set(u.AV_done, 1);
    r.call(u.tilt, r.short_local(kJChunkTilt));
    v.set(u.TL_done, 1);
  } else if (v.is(prev, u.son) && v.is(next, u.vow)) {
    r.call(u.doAV, u.AV, at_mid, at_mid, none, none);
    v.set(u.AV_done, 1);
  }
  return true;
}

}  // namespace

RVM_SHARED(fin_ph_w);
RVM_SHARED(fin_ph_j);

}  // namespace fifi::vowels
