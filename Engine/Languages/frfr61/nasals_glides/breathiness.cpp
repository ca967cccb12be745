// The breathiness of a female voice's vowels: the aspiration and tilt
// targets from the voice's two breathiness levels, by the vowel's class,
// its stress, a nasal consonant after its nucleus and a statement's end.
// The values are nasals_glides.data's.
#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/frfr61/nasals_glides/nasals_glides.h"

namespace frfr61::nasals_glides {
namespace {

using lang_common::acoustic::Segment;
using rvm::equals;
using rvm::is;

#define FEMALE_COLUMNS(C) C(value, tl_bound) C(value, tl) C(value, ah_bound) C(value, ah) C(value, av)
#define FEMALE_ROWS(R) R(back, "back") R(low, "low") R(front, "front") R(other, "other")
RVM_TABLE(FemaleBreathiness, FEMALE_COLUMNS, FEMALE_ROWS);
#define FEMALE_STEP_COLUMNS(C) C(value, tl_bound) C(value, tl) C(value, ah_bound) C(value, ah)
#define FEMALE_STEP_ROWS(R) R(unstressed, "unstressed") R(before_nasal, "before_nasal") R(statement, "statement")
RVM_TABLE(FemaleSteps, FEMALE_STEP_COLUMNS, FEMALE_STEP_ROWS);

#define FEMALE_USES(X)                                                                                          \
  X(Stream, phone, "phone") X(Stream, inton_phr, "inton_phr") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr") \
  X(Ptr, nuc_end, "nuc_end_ptr") X(Field, stress, "phone.stress") X(Value, back, "phone.backness=back")        \
  X(Value, front, "phone.backness=front") X(Value, low, "phone.height=low") X(Value, named_y, "phone.name=y")   \
  X(Value, nas, "phone.manner_of_artic=nas") X(Value, con, "phone.class=con") X(Value, period, "inton_phr.type=.") \
  X(Streams, word_edge, "speech.sync_stream_b") X(Streams, syllable_edge, "speech.sync_stream_c")              \
  X(Short, breath_ah, "breath_ah") X(Short, breath_tl, "breath_tl") X(Short, ah, "ah_target")                  \
  X(Short, tl, "tl_target") X(Short, av_first, "nuc_av_first") X(Short, av_second, "nuc_av_second")             \
  X(Short, ah_set, "ah_target_set") X(Short, tl_set, "tl_target_set")                                          \
  X(Table<FemaleBreathiness>, classes, "female_breathiness") X(Table<FemaleSteps>, steps, "female_breathiness_steps")
RVM_USES(FemaleUses, FEMALE_USES);
// The Italian program's names: the segment's and the nucleus's marks, the
// word's and the syllable's edges (its boundary lists S4 and S5), the
// voice's base tilt and aspiration and the segment's targets; its
// breathiness leaves the nucleus's voicing alone.
#define ITALIAN_FEMALE_USES(X)                                                                                   \
  X(Stream, phone, "phone") X(Stream, inton_phr, "inton_phr") X(Ptr, left, "seg_start_ptr")                    \
  X(Ptr, right, "seg_end_ptr") X(Ptr, nuc_end, "nuc_end_ptr") X(Field, stress, "phone.stress")                  \
  X(Value, back, "phone.backness=back") X(Value, front, "phone.backness=front") X(Value, low, "phone.height=low") \
  X(Value, named_y, "phone.name=y") X(Value, nas, "phone.manner_of_artic=nas") X(Value, con, "phone.class=con")  \
  X(Value, period, "inton_phr.type=.") X(Streams, word_edge, "vowels.S4") X(Streams, syllable_edge, "vowels.S5") \
  X(Short, breath_ah, "AH_voice") X(Short, breath_tl, "TL_base") X(Short, ah, "AH_targ") X(Short, tl, "TL_targ") \
  X(Short, ah_set, "AH_set") X(Short, tl_set, "TL_set")                                                         \
  X(Table<FemaleBreathiness>, classes, "female_breathiness") X(Table<FemaleSteps>, steps, "female_breathiness_steps")
RVM_USES(ItalianFemaleUses, ITALIAN_FEMALE_USES);

// A bound of "-" always holds.
bool reaches(int16_t value, int16_t bound) { return bound == rvm::kNoValue || value >= bound; }

template <class U>
bool modify_breathiness_for_femV(rvm::Rule& r, const U& u) {
  const Segment<U> n(r, u, typename Segment<U>::Unfenced{});
  using F = FemaleBreathiness;
  const auto self = n.self();
  const F::Row row = n.holds(is(u.back), self)                       ? F::back
                     : n.holds(is(u.low), self)                      ? F::low
                     : n.holds(is(u.front) || is(u.named_y), self)   ? F::front
                                                                     : F::other;
  const F::Values& v = u.classes[row];
  const int16_t tl = u.breath_tl.get(r), ah = u.breath_ah.get(r);
  if (reaches(tl, v.tl_bound)) u.tl.set(r, static_cast<int16_t>(tl + v.tl));
  if (reaches(ah, v.ah_bound)) u.ah.set(r, static_cast<int16_t>(ah + v.ah));
  if constexpr (requires { u.av_first; }) add(r, u.av_first, v.av), add(r, u.av_second, v.av);
  using S = FemaleSteps;
  const auto step = [&](S::Row s) {
    const S::Values& c = u.steps[s];
    if (c.tl != rvm::kNoValue && reaches(u.tl.get(r), c.tl_bound)) add(r, u.tl, c.tl);
    if (c.ah != rvm::kNoValue && reaches(u.ah.get(r), c.ah_bound)) add(r, u.ah, c.ah);
  };
  if (n.holds(equals(u.stress, 0), self)) step(S::unstressed);
  const rvm::Place last = [&] { return r.scan(u.nuc_end, u.phone, rvm::leftwards) && r.token_next(u.phone); };
  const rvm::Place after = [&] { return r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  const auto nasal = is(u.con) && is(u.nas);
  if ((!r.synced(u.nuc_end, u.syllable_edge) && n.holds(nasal, after)) ||
      (n.holds(equals(u.stress, 1), last) && !r.synced(u.nuc_end, u.word_edge) &&
       n.holds(nasal && equals(u.stress, 0), after)) ||
      (n.holds(equals(u.stress, 0), last) && n.holds(nasal && equals(u.stress, 1), after)))
    step(S::before_nasal);
  // The phrase the vowel's end lies in: the inton_phr token left of the
  // first phrase mark at or after the vowel's end.
  const uint32_t phrase_mark = r.context(u.right.get(r), u.inton_phr);
  if (phrase_mark != 0 && r.token_is(r.next_token(phrase_mark, u.inton_phr, rvm::Dir::left), u.period))
    step(S::statement);
  // The low vowels' step may take a weak voice's aspiration below 0 dB,
  // which must not reach the track.
  u.ah.set(r, track_amplitude(u.ah.get(r)));
  u.tl_set.set(r, int16_t{1});
  u.ah_set.set(r, int16_t{1});
  return true;
}

}  // namespace

RVM_SHARED_AS(modify_breathiness_for_femV, modify_breathiness_for_femV<FemaleUses>);

namespace italian_form {
RVM_SHARED_AS(modify_breathiness_for_femV, modify_breathiness_for_femV<ItalianFemaleUses>);
}  // namespace italian_form

}  // namespace frfr61::nasals_glides
