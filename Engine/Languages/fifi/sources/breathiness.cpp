// The voice's tilt and breathiness spent on a segment: a tilted voice's
// correction of a consonant's frication and of the aspiration after it,
// the tilt a sonorant's rule asks for, and a female voice's own
// breathiness on a vowel. The amounts are the tables fin_tilt_release_share,
// fin_tilt_frication, fin_female_vowel_breathiness and
// fin_female_vowel_corrections of sources.data.
#include <cstdint>

#include "Engine/Languages/fifi/sources/sources.h"

namespace fifi::sources {
namespace {

#define RELEASE_SHARE_COLUMNS(C) C(value, hundredths)
#define RELEASE_SHARE_ROWS(R) \
  R(front_low, "front_low") R(front, "front") R(not_back, "not_back") R(back_high, "back_high") R(other, "other")
// The row is chosen by the phone after the segment, and its hundredths say how much of the voice's
// tilt comes off the aspiration.
RVM_TABLE(ReleaseShare, RELEASE_SHARE_COLUMNS, RELEASE_SHARE_ROWS);
#define FRICATION_COLUMNS(C) C(value, from) C(value, hundredths)
#define FRICATION_ROWS(R) R(strong, "strong") R(middle, "middle")
// Each row pairs a lower bound on AF with the share of the tilt taken off at or above it. The code
// tests strong before middle, so the strong bound has to be the higher one for middle to be
// reached.
RVM_TABLE(FricationShare, FRICATION_COLUMNS, FRICATION_ROWS);

// At 8000 Hz a female voice's tilt counts a quarter more.
constexpr int kNarrowRate = 8000;
// A percentage applied in whole numbers: a TL_voice of 10 gives 10 * 125 / 100 = 12.
constexpr int kNarrowFemaleTilt = 125;

#define TILT_USES(X)                                                                                          \
  X(Stream, phone, "phone") X(Ptr, seg_end, "seg_end_ptr") X(Short, TL_voice, "TL_voice") X(Short, AV, "AV")  \
  X(Short, AF, "AF") X(Short, TL, "TL") X(Short, AH_release, "AH_release")                                    \
  X(TokenField, rate, "klatt_voice.sr") X(TokenField, tract, "klatt_voice.vocal_tract")                       \
  X(Value, front, "phone.backness=front") X(Value, back, "phone.backness=back")                               \
  X(Value, low, "phone.place_of_artic=low") X(Value, high, "phone.place_of_artic=high")                       \
  X(Value, y, "phone.name=y") X(Value, pause, "phone.name=#") X(Table<ReleaseShare>, release, "fin_tilt_release_share") \
  X(Table<FricationShare>, frication, "fin_tilt_frication")
RVM_USES(TiltUses, TILT_USES);

// Works on the targets already set for the consonant, so fin_con_vals calls it after the phone's
// own rule and before the targets are emitted. AH_release is corrected first, by the phone that
// follows; then either AF or TL is changed, depending on voicing.
bool adjust_AH_AF_for_TLv_w(rvm::Rule& r, const TiltUses& u) {
  using S = ReleaseShare;
  using F = FricationShare;
  // The quarter more goes into this local only; TL_voice itself keeps its value for later
  // segments.
  int factor = u.TL_voice.get(r);
  if (u.rate.get(r) == kNarrowRate && u.tract.get(r) == kFemaleTract) factor = factor * kNarrowFemaleTilt / 100;
  // The value less the factor's share, truncated with it.
  auto less = [&](int value, int hundredths) { return static_cast<int16_t>((value * 100 - factor * hundredths) / 100); };
  // With no aspiration there is nothing to take from, and subtracting would push a zero below
  // zero.
  if (u.AH_release.get(r) >= 1) {
    const uint32_t end = u.seg_end.get(r);
    const uint32_t next = end == 0 ? 0 : r.next_token(r.context(end, u.phone), u.phone);
    auto is = [&](const auto&... v) { return next != 0 && (r.token_is(next, v) && ...); };
    // The order decides, since the tests overlap: a low front phone would also pass the plain
    // front test. The pause is named separately so that it takes not_back whatever its backness. A
    // back phone that is not high falls to other, and so does a missing next phone, because every
    // test fails on token 0.
    const S::Row row = is(u.front, u.low)                   ? S::front_low
                       : is(u.front) || is(u.y)             ? S::front
                       : (next != 0 && !is(u.back)) || is(u.pause) ? S::not_back
                       : is(u.back, u.high)                 ? S::back_high
                                                            : S::other;
    // Truncation falls on the whole difference, not on the share: with a value of 41, a factor of
    // 5 and 50 hundredths, (4100 - 250) / 100 gives 38, where truncating the share first would
    // give 39.
    u.AH_release.set(r, less(u.AH_release.get(r), u.release[row].hundredths));
  }
  const int af = u.AF.get(r);
  if (af >= 1) {
    // Without voicing the tilt is taken off the frication, and an AF below the middle bound stays
    // as it is. With voicing AF is left alone and the tilt goes to TL instead.
    if (u.AV.get(r) < 1) {
      if (af >= u.frication[F::strong].from)
        u.AF.set(r, less(af, u.frication[F::strong].hundredths));
      else if (af >= u.frication[F::middle].from)
        u.AF.set(r, less(af, u.frication[F::middle].hundredths));
    } else {
      // Replaces whatever TL the phone's rule set, and includes the quarter more where it applies.
      u.TL.set(r, static_cast<int16_t>(factor));
    }
  }
  return true;
}

#define ADD_TILT_USES(X) X(Short, TL, "TL") X(Short, TL_voice, "TL_voice")
RVM_USES(AddTiltUses, ADD_TILT_USES);

// The tilt the given percentage of the way from the voice's toward 100.
bool add_tilt(rvm::Rule& r, const AddTiltUses& u, rvm::ShortVar percent) {
  const int tl = u.TL_voice.get(r);
  // At 0 percent TL equals the voice's tilt and at 100 percent it is 100; a tilt of 20 at 50
  // percent gives (2000 + 50 * 80) / 100 = 60.
  u.TL.set(r, static_cast<int16_t>((tl * 100 + percent.get() * (100 - tl)) / 100));
  return true;
}

#define FEMALE_VOWEL_COLUMNS(C) C(value, TL_from) C(value, TL_change) C(value, AH_from) C(value, AH_change)
#define FEMALE_VOWEL_ROWS(R) R(back, "back") R(low, "low") R(front, "front") R(other, "other")
// The bounds here are compared with the voice's values, and a bound may be left without a value.
RVM_TABLE(FemaleVowel, FEMALE_VOWEL_COLUMNS, FEMALE_VOWEL_ROWS);
#define FEMALE_CORRECTION_COLUMNS(C) C(value, from) C(value, change)
#define FEMALE_CORRECTION_ROWS(R)                                                                      \
  R(unstressed_tilt, "unstressed_tilt") R(unstressed_aspiration, "unstressed_aspiration") R(nasal, "nasal") \
  R(statement, "statement")
// These bounds are compared with the target as it stands, not with the voice's value. The bound of
// unstressed_aspiration is not read.
RVM_TABLE(FemaleCorrection, FEMALE_CORRECTION_COLUMNS, FEMALE_CORRECTION_ROWS);

#define FEMALE_BREATH_USES(X)                                                                                 \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Stream, word, "word")                           \
  X(Stream, inton_phr, "inton_phr") X(Ptr, seg_start, "seg_start_ptr") X(Ptr, seg_end, "seg_end_ptr")         \
  X(Ptr, nuc_end, "nuc_end") X(Short, TL, "TL") X(Short, AH, "AH") X(Short, TL_voice, "TL_voice")             \
  X(Short, AH_voice, "AH_voice") X(Short, TL_done, "TL_done") X(Short, AH_done, "AH_done")                    \
  X(Field, stress, "phone.stress") X(Value, front, "phone.backness=front") X(Value, back, "phone.backness=back") \
  X(Value, low, "phone.place_of_artic=low") X(Value, y, "phone.name=y")                                       \
  X(Value, nasal, "phone.manner_of_artic=nas") X(Value, statement, "inton_phr.type=.")                       \
  X(Table<FemaleVowel>, vowel, "fin_female_vowel_breathiness")                                               \
  X(Table<FemaleCorrection>, correction, "fin_female_vowel_corrections")
RVM_USES(FemaleBreathUses, FEMALE_BREATH_USES);

// TL and AH are first rebuilt from the voice's values, then corrected in turn for stress, a
// following nasal and a statement. Each correction works on the result of the one before, so their
// order matters.
bool modify_breathiness_for_femV(rvm::Rule& r, const FemaleBreathUses& u) {
  using V = FemaleVowel;
  using C = FemaleCorrection;
  auto right_of = [&](uint32_t mark) { return mark == 0 ? 0 : r.next_token(r.context(mark, u.phone), u.phone); };
  auto is = [&](uint32_t t, const auto&... v) { return t != 0 && (r.token_is(t, v) && ...); };
  // A missing phone counts as neither stressed nor unstressed.
  auto stress_is = [&](uint32_t t, int s) { return t != 0 && r.field(t, u.stress) == s; };
  const uint32_t vowel = right_of(u.seg_start.get(r));
  // Back is tested before low, so a low back vowel takes the back row.
  const V::Row row = is(vowel, u.back)                    ? V::back
                     : is(vowel, u.low)                   ? V::low
                     : is(vowel, u.front) || is(vowel, u.y) ? V::front
                                                          : V::other;
  // A value moves only when the voice's is at least the row's bound (a
  // row without one always moves it).
  auto from_voice = [&](const rvm::use::Short& target, int voice, int16_t from, int16_t change) {
    // With a bound of 10 and a change of 5, a voice's 12 sets the target to 17, while a 9 leaves
    // the target the vowel's own rule set.
    if (from == rvm::kNoValue || voice >= from) target.set(r, static_cast<int16_t>(voice + change));
  };
  from_voice(u.TL, u.TL_voice.get(r), u.vowel[row].TL_from, u.vowel[row].TL_change);
  from_voice(u.AH, u.AH_voice.get(r), u.vowel[row].AH_from, u.vowel[row].AH_change);
  auto lower = [&](const rvm::use::Short& target, C::Row c) {
    // The change is added, so only a negative table entry lowers. An earlier correction can take
    // the target under a later bound: with both bounds at 48, an AH of 50 changed by -4 becomes 46
    // and the next correction is skipped.
    if (target.get(r) >= u.correction[c].from)
      target.set(r, static_cast<int16_t>(target.get(r) + u.correction[c].change));
  };
  auto raise = [&](const rvm::use::Short& target, C::Row c) {
    target.set(r, static_cast<int16_t>(target.get(r) + u.correction[c].change));
  };
  if (stress_is(vowel, 0)) {
    lower(u.TL, C::unstressed_tilt);
    raise(u.AH, C::unstressed_aspiration);
  }
  // Before a nasal of the same syllable, or at a change of stress into a
  // nasal, the vowel is less breathy.
  const uint32_t nuc_end = u.nuc_end.get(r);
  const uint32_t end_on_phone = nuc_end == 0 ? 0 : r.context(nuc_end, u.phone);
  // The phone that ends at the nucleus end, which need not be the vowel found at the segment's
  // start.
  const uint32_t last = end_on_phone == 0 ? 0 : r.next_token(end_on_phone, u.phone, rvm::Dir::left);
  const uint32_t next = right_of(nuc_end);
  auto boundary = [&](int32_t stream) { return end_on_phone != 0 && r.boundary_over_marks(end_on_phone, u.phone, stream); };
  // The second case crosses a syllable boundary but not a word boundary; the third, from
  // unstressed to stressed, checks no boundary. With no nucleus end, boundary answers false, but
  // the missing next phone still fails every case.
  const bool nasal_context = (!boundary(u.syllable) && is(next, u.nasal)) ||
                             (stress_is(last, 1) && !boundary(u.word) && is(next, u.nasal) && stress_is(next, 0)) ||
                             (stress_is(last, 0) && is(next, u.nasal) && stress_is(next, 1));
  if (nasal_context) lower(u.AH, C::nasal);
  // A statement's vowels are less breathy.
  const uint32_t end = u.seg_end.get(r);
  const uint32_t phrase_at = end == 0 ? 0 : r.context(end, u.inton_phr);
  // Looking left from the segment's end finds the phrase the vowel belongs to, even when the vowel
  // is the last thing in it.
  const uint32_t phrase = phrase_at == 0 ? 0 : r.next_token(phrase_at, u.inton_phr, rvm::Dir::left);
  if (is(phrase, u.statement)) lower(u.AH, C::statement);
  // Both flags are set even when no bound was met and the targets did not move.
  u.TL_done.set(r, int16_t{1});
  u.AH_done.set(r, int16_t{1});
  return true;
}

}  // namespace

// The dispatcher fin_con_vals reaches this rule through its name as a string, so a rename has to
// be made in both places.
RVM_SHARED(adjust_AH_AF_for_TLv_w);
RVM_SHARED(add_tilt);
RVM_SHARED(modify_breathiness_for_femV);

}  // namespace fifi::sources
