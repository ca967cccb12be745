// A breathy voice's tilt and aspiration spent on the segment: a stop's
// release aspiration and a fricative's frication or tilt, a female
// voice's vowels by their quality, stress and neighbours, the tilt of
// the high nasal vowels, and the voice bar of a voiced closure (two rules
// reached only by name). Shares are the table por_release_breath_share of
// sources.data; reals are truncated toward zero.
#include <cstdint>

#include "Engine/Languages/ptbr/sources/sources.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace ptbr::sources {
namespace {

using rvm::Real;

// Shares are in ten-thousandths and become reals through share_of, so 2500 means a quarter of the
// tilt.
#define RELEASE_SHARE_COLUMNS(C) C(value, share)
#define RELEASE_SHARE_ROWS(R) \
  R(front_low, "front_low") R(front, "front") R(not_back, "not_back") R(high_back, "high_back") R(back, "back")
RVM_TABLE(ReleaseShare, RELEASE_SHARE_COLUMNS, RELEASE_SHARE_ROWS);

// A share in ten-thousandths as a real.
Real share_of(int32_t tenthousandths) { return Real(tenthousandths) / Real(10000); }

// Gives 0 when the mark is 0 or no context is found at it, so a caller can treat 0 as no neighbour
// and need not test the mark first.
uint32_t phone_right_of(rvm::Rule& r, int32_t phone, uint32_t mark) {
  const uint32_t at = mark == 0 ? 0 : r.context(mark, phone);
  return at == 0 ? 0 : r.next_token(at, phone);
}

// The counterpart to the left. The parameter called phone can be another stream: the female vowel
// rule passes the intonation phrase to find the phrase a mark lies in.
uint32_t phone_left_of(rvm::Rule& r, int32_t phone, uint32_t mark) {
  const uint32_t at = mark == 0 ? 0 : r.context(mark, phone);
  return at == 0 ? 0 : r.token_before(at, phone);
}

#define TLV_USES(X)                                  \
  X(Stream, phone, "phone")                          \
  X(Ptr, right, "cur_phone_end")                     \
  X(Value, front, "phone.backness=front")            \
  X(Value, back, "phone.backness=back")              \
  X(Value, low, "phone.place_of_artic=low")          \
  X(Value, high, "phone.place_of_artic=high")        \
  X(Value, y, "phone.name=y")                        \
  X(Value, pause, "phone.name=#")                    \
  X(TokenField, sr, "voice_rec.sr")                  \
  X(TokenField, tract, "voice_rec.vocal_tract")      \
  X(Short, breath_tl, "breath_tl")                   \
  X(Short, release_AH, "release_ah")                 \
  X(Short, AF, "af_target")                          \
  X(Short, AV, "av_target")                          \
  X(Short, voice_bar, "voicebar_amp")                \
  X(Table<ReleaseShare>, shares, "por_release_breath_share")
RVM_USES(TLvUses, TLV_USES);

// At 8000 Hz a female voice's breathy tilt counts a quarter more.
constexpr int32_t kNarrowFemaleTilt = 12500;

// The tilt is worked out once and then spent in two independent places, the release aspiration and
// the frication. A segment with both targets positive is changed in both.
bool adjust_AH_AF_for_TLv_w(rvm::Rule& r, const TLvUses& u) {
  int32_t t = u.breath_tl.get(r);
  // Truncated before use: a tilt of 9 becomes 11.25 and counts as 11 in all that follows.
  if (u.sr.get(r) == 8000 && u.tract.get(r) == 1) t = (Real(t) * share_of(kNarrowFemaleTilt)).to_int();
  const Real tilt(t);
  // A release aspiration of 0 or less is left alone, so a segment without one does not gain any
  // from the tilt.
  if (u.release_AH.get(r) >= 1) {
    using S = ReleaseShare;
    const uint32_t next = phone_right_of(r, u.phone, u.right.get(r));
    // The test for 0 comes first, so that a missing phone fails each class instead of being looked
    // up.
    auto is = [&](const auto& v) { return next != 0 && r.token_is(next, v); };
    // The first match wins, so the low front phones have to come before the front ones. A
    // consonant that is not back falls in not_back, and a pause goes there whatever its backness.
    // With no following phone all the tests fail and the last row, back, is taken.
    const S::Row row = is(u.front) && is(u.low)      ? S::front_low
                       : is(u.front) || is(u.y)      ? S::front
                       : (next != 0 && !is(u.back)) || is(u.pause) ? S::not_back
                       : is(u.back) && is(u.high)    ? S::high_back
                                                     : S::back;
    // With an aspiration of 50, a share of 5000 and a tilt of 9 the sum is 54.5, stored as 54.
    u.release_AH.set(r, (Real(u.release_AH.get(r)) + share_of(u.shares[row].share) * tilt).to_int());
  }
  const int16_t af = u.AF.get(r);
  if (af >= 1) {
    // A voiced fricative passes the tilt to the voice bar and keeps its frication. A voiceless one
    // loses frication by its level, the higher bound tested first: with a tilt of 12, an AF of 72
    // drops by 3.6 to 68, one of 66 by 2.4 to 63, and one of 64 or less stays.
    if (u.AV.get(r) > 0)
      u.voice_bar.set(r, static_cast<int16_t>(t));
    else if (af >= 71)
      u.AF.set(r, (Real(af) - share_of(3000) * tilt).to_int());
    else if (af >= 65)
      u.AF.set(r, (Real(af) - share_of(2000) * tilt).to_int());
  }
  return true;
}

#define FEM_BREATH_USES(X)                           \
  X(Stream, phone, "phone")                          \
  X(Stream, inton_phr, "inton_phr")                  \
  X(Ptr, left, "cur_phone")                          \
  X(Ptr, right, "cur_phone_end")                     \
  X(Ptr, nuc_end, "nuc_end")                         \
  X(Stream, syll, "syllable")                            \
  X(Stream, word, "word")                            \
  X(Value, front, "phone.backness=front")            \
  X(Value, back, "phone.backness=back")              \
  X(Value, low, "phone.place_of_artic=low")          \
  X(Value, nas, "phone.manner_of_artic=nas")         \
  X(Value, y, "phone.name=y")                        \
  X(Field, stress, "phone.stress")                   \
  X(Value, statement, "inton_phr.type=.")            \
  X(Short, breath_tl, "breath_tl")                   \
  X(Short, breath_ah, "breath_ah")                   \
  X(Short, voice_bar, "voicebar_amp")                \
  X(Short, AH, "ah_target")                          \
  X(Short, tilt_done, "tilt_inserted")               \
  X(Short, ah_done, "ah_inserted")
RVM_USES(FemBreathUses, FEM_BREATH_USES);

// Works in stages on the same two values, voice_bar and AH: first the vowel's quality, then
// missing stress, a nasal after it, and a statement. The later stages start from what the earlier
// ones left, and their bounds are tested on that, so the order matters.
bool modify_breathiness_for_femV(rvm::Rule& r, const FemBreathUses& u) {
  const uint32_t self = phone_right_of(r, u.phone, u.left.get(r));
  auto is = [&](uint32_t t, const auto& v) { return t != 0 && r.token_is(t, v); };
  const int16_t tl = u.breath_tl.get(r), ah = u.breath_ah.get(r);
  // When the condition fails, the target keeps the value it already had, which may come from
  // before this rule. The later stages then adjust that value.
  auto set_if = [&](const rvm::use::Short& g, bool when, int v) {
    if (when) g.set(r, static_cast<int16_t>(v));
  };
  // Back is tested before low, so a vowel that is both takes this case. With a tilt of 6 and a
  // breath of 10, a back vowel gets a bar of 5 and an AH of 13.
  if (is(self, u.back)) {
    set_if(u.voice_bar, tl >= 2, tl - 1);
    set_if(u.AH, ah >= 1, ah + 3);
  } else if (is(self, u.low)) {
    set_if(u.voice_bar, tl >= 0, tl + 1);
    set_if(u.AH, ah >= 5, ah - 8);
  } else if (is(self, u.front) || is(self, u.y)) {
    set_if(u.voice_bar, tl >= 0, tl + 1);
    // The bound of 9 keeps the result at 1 or more: a breath of 9 gives 1, and one of 8 leaves AH
    // untouched.
    set_if(u.AH, ah >= 9, ah - 8);
  } else {
    // Phones of no listed class take the voice's own values unchanged, and so does a left mark
    // with no phone after it.
    u.voice_bar.set(r, tl);
    u.AH.set(r, ah);
  }
  // A missing phone gives -1, so it is not mistaken for an unstressed one, whose stress is 0.
  auto stress_of = [&](uint32_t t) { return t == 0 ? -1 : r.field(t, u.stress); };
  // The bar rises only if it is already 1 or more, while the aspiration rises by 3 in any case.
  if (stress_of(self) == 0) {
    set_if(u.voice_bar, u.voice_bar.get(r) >= 1, u.voice_bar.get(r) + 1);
    u.AH.set(r, static_cast<int16_t>(u.AH.get(r) + 3));
  }
  // The nasal is looked for at the end of the nucleus, not at the end of the current phone, since
  // the two marks may differ.
  const uint32_t end = u.nuc_end.get(r);
  const uint32_t last = phone_left_of(r, u.phone, end);
  const uint32_t following = phone_right_of(r, u.phone, end);
  // A token of the stream ends at the nucleus's end (over marks).
  auto boundary_at = [&](int32_t stream) {
    // Without a nucleus end or a token before it the answer is false, meaning no boundary. Marks
    // lying between the token's end and the nucleus do not hide a boundary.
    const uint32_t at = end == 0 ? 0 : r.context(end, stream);
    const uint32_t t = at == 0 ? 0 : r.token_before(at, stream);
    return t != 0 && (rvm::tok_right(t) == end || r.only_marks_between(rvm::tok_right(t), end, stream));
  };
  const bool nasal_next = is(following, u.nas);
  // A nasal must follow in all three cases: in the same syllable; unstressed after a stressed
  // phone within the word; or stressed after an unstressed phone, where no boundary is checked.
  const bool nasal_after = (nasal_next && !boundary_at(u.syll)) ||
                           (stress_of(last) == 1 && !boundary_at(u.word) && nasal_next && stress_of(following) == 0) ||
                           (stress_of(last) == 0 && nasal_next && stress_of(following) == 1);
  // Takes 3 off, and the bound of 4 keeps at least 1.
  set_if(u.AH, nasal_after && u.AH.get(r) >= 4, u.AH.get(r) - 3);
  const uint32_t phrase = phone_left_of(r, u.inton_phr, u.right.get(r));
  // Works on the AH already lowered for a nasal: 10 becomes 7 above and then 3 here, while a value
  // of 3 is no longer reduced.
  set_if(u.AH, is(phrase, u.statement) && u.AH.get(r) >= 4, u.AH.get(r) - 4);
  // Both flags are set whichever stages applied, even when neither amplitude was changed.
  u.tilt_done.set(r, 1);
  return u.ah_done.set(r, 1);
}

#define NAS_TILT_USES(X)                                                               \
  X(Stream, phone, "phone") X(Ptr, left, "cur_phone") X(Value, i_nasal, "phone.name=i~") \
  X(Value, u_nasal, "phone.name=u~") X(Short, breath_tl, "breath_tl")                  \
  X(Short, voice_bar, "voicebar_amp") X(Short, tilt_done, "tilt_inserted")
RVM_USES(NasTiltUses, NAS_TILT_USES);

// The high nasal vowels keep a steeper tilt of their own.
bool get_por_nas_tilt_amp(rvm::Rule& r, const NasTiltUses& u) {
  const uint32_t self = phone_right_of(r, u.phone, u.left.get(r));
  // Other phones leave with success and without setting the flag, so their tilt is not marked as
  // placed.
  if (self == 0 || !(r.token_is(self, u.i_nasal) || r.token_is(self, u.u_nasal))) return true;
  // Nine tenths of the voice's tilt plus 10: a tilt of 12 gives 20.8, stored as 20, and a voice
  // with no tilt still gets 10.
  u.voice_bar.set(r, (share_of(9000) * Real(u.breath_tl.get(r)) + Real(10)).to_int());
  return u.tilt_done.set(r, 1);
}

#define VOICE_BAR_USES(X)                                                                              \
  X(Stream, phone, "phone") X(Ptr, left, "cur_phone") X(Ptr, right, "cur_phone_end")                   \
  X(Value, fric, "phone.manner_of_artic=fric") X(Value, stop, "phone.manner_of_artic=stop")           \
  X(Value, nas, "phone.manner_of_artic=nas") X(Value, voiced, "phone.voicing=voic")                   \
  X(Text, before_pair, "sources.voice_bar_before") X(Text, self_pair, "sources.voice_bar_self")          \
  X(Short, formants, "num_formants") X(Short, AV, "av_target") X(Short, voice_bar, "voicebar_amp")
RVM_USES(VoiceBarUses, VOICE_BAR_USES);

// A voiced closure's bar, unless a fricative or a voiceless stop is
// beside it or the pair of phones of data strings 38 and 39 meet.
bool do_voice_bar(rvm::Rule& r, const VoiceBarUses& u) {
  // The rule needs a phone on the left. Without one it succeeds and writes nothing, which also
  // lets the tests below use prev without checking it. The next phone and the current one may be
  // missing and are checked where they are used.
  const uint32_t prev = phone_left_of(r, u.phone, u.left.get(r));
  if (prev == 0) return true;
  const uint32_t self = phone_right_of(r, u.phone, u.left.get(r));
  const uint32_t next = phone_right_of(r, u.phone, u.right.get(r));
  if (r.token_is(prev, u.fric) || (r.token_is(prev, u.stop) && !r.token_is(prev, u.voiced)) ||
      (next != 0 && r.token_is(next, u.fric)) ||
      (r.token_named(prev, u.before_pair) && self != 0 && r.token_named(self, u.self_pair)))
    return true;
  u.voice_bar.set(r, int16_t{35});
  // The bar is the same in both cases and only AV differs: 35 with three formants or after a
  // nasal, otherwise 20.
  return u.AV.set(r, static_cast<int16_t>(u.formants.get(r) == 3 || r.token_is(prev, u.nas) ? 35 : 20));
}

#define POR_VOICE_BAR_USES(X) X(Short, AV, "av_target") X(Short, voice_bar, "voicebar_amp")
RVM_USES(PorVoiceBarUses, POR_VOICE_BAR_USES);

// Sets fixed levels without looking at the neighbours, so deciding whether a bar belongs here is
// left to whoever calls it.
bool do_por_voice_bar(rvm::Rule& r, const PorVoiceBarUses& u) {
  u.AV.set(r, int16_t{45});
  return u.voice_bar.set(r, int16_t{35});
}

}  // namespace

// The rules above are in the unnamed namespace, so these lines have to follow them and use the
// same names.
RVM_SHARED(adjust_AH_AF_for_TLv_w);
RVM_SHARED(modify_breathiness_for_femV);
RVM_SHARED(get_por_nas_tilt_amp);
RVM_SHARED(do_voice_bar);
RVM_SHARED(do_por_voice_bar);

}  // namespace ptbr::sources
