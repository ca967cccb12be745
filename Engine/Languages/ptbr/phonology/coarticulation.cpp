// Two adjustments of a nucleus phone's targets once its own rule has set
// them: the fourth formant drawn to 3000 Hz at an edge that touches the
// strong r (its low third and fourth formants), and the bandwidths of a vowel
// in a nasal context widened and reshaped by the vowel's place.
#include "Engine/Languages/ptbr/phonology/phonology.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace ptbr::phonology {
namespace {

#define COARTICULATION_USES(X)             \
  X(Stream, phone, "phone")                \
  X(Text, f4_neighbour, "speech.f4_neighbour")      \
  X(Ptr, phone_start, "cur_phone")         \
  X(Ptr, phone_end, "cur_phone_end")       \
  X(Short, f4_left, "f4_left")             \
  X(Short, f4_right, "f4_right")
RVM_USES(CoarticulationUses, COARTICULATION_USES);

// The edge next to the strong r goes to 3000 Hz unless it is at or
// below it already; `near` is that edge, `far` the other. With no target
// of its own at the far edge, the far edge takes the mean of the near
// one and 3000 (both 3000 when neither has one); with one, it is kept
// unless it lies 501 Hz or more above 3000, when it comes down to 3500.
void draw_f4(rvm::Rule& r, const rvm::use::Short& near, const rvm::use::Short& far) {
  const int16_t n = near.get(r), f = far.get(r);
  if (n >= 0 && n <= 3000) return;
  if (f < 0) {
    if (n < 0) {
      near.set(r, int16_t{3000});
      far.set(r, int16_t{3000});
      return;
    }
    far.set(r, static_cast<int16_t>((n + 3000) / 2));
    near.set(r, int16_t{3000});
    return;
  }
  near.set(r, int16_t{3000});
  if (f >= 3501) far.set(r, int16_t{3500});
}

// por_coarticulation(): the left edge first, then the right one with the
// values the left step left.
bool por_coarticulation(rvm::Rule& r, const CoarticulationUses& u) {
  const uint32_t start = u.phone_start.get(r), end = u.phone_end.get(r);
  if (start != 0 && r.token_named(r.next_token(r.context(start, u.phone, rvm::Dir::left), u.phone, rvm::Dir::left),
                                  u.f4_neighbour))
    draw_f4(r, u.f4_left, u.f4_right);
  if (end != 0 && r.token_named(r.next_token(r.context(end, u.phone), u.phone), u.f4_neighbour))
    draw_f4(r, u.f4_right, u.f4_left);
  return true;
}

#define NASALIZE_USES(X)                                  \
  X(Stream, phone, "phone")                               \
  X(Stream, word, "word")                                 \
  X(Value, nas, "phone.manner_of_artic=nas")              \
  X(Value, nasalized, "phone.nasality=nasalized")         \
  X(Value, front, "phone.backness=front")                 \
  X(Value, back, "phone.backness=back")                   \
  X(Value, pal, "phone.place_of_artic=pal")               \
  X(Value, low, "phone.place_of_artic=low")               \
  X(Text, wide_b3, "phonology.nasal_low_vowel")           \
  X(Text, as_front, "phonology.nasal_front_glide")        \
  X(Ptr, phone_start, "cur_phone")                        \
  X(Ptr, phone_end, "cur_phone_end")                      \
  X(Ptr, nuc_start, "nuc_start")                          \
  X(Ptr, nuc_end, "nuc_end")                              \
  X(Short, voice_b1, "voice_b1")                          \
  X(Short, b1, "b1_target")                               \
  X(Short, b2, "b2_target")                               \
  X(Short, b3, "b3_target")                               \
  X(Short, b4, "b4_target")                               \
  X(Short, b5, "b5_target")                               \
  X(TokenField, tract, "voice_rec.vocal_tract")
RVM_USES(NasalizeUses, NASALIZE_USES);

// nasalize_vow(): in a nasal context (a nasal consonant after the
// nucleus inside its word, a nasal last phone of the nucleus, or a nasal
// phone before it) the first bandwidth is widened, more for a female
// voice, and the others shaped by the vowel.
bool nasalize_vow(rvm::Rule& r, const NasalizeUses& u) {
  const uint32_t nuc_start = u.nuc_start.get(r), nuc_end = u.nuc_end.get(r);
  const uint32_t last = nuc_end == 0 ? 0 : r.next_token(r.context(nuc_end, u.phone, rvm::Dir::left), u.phone, rvm::Dir::left);
  const uint32_t after = nuc_end == 0 ? 0 : r.next_token(r.context(nuc_end, u.phone), u.phone);
  const uint32_t before =
      nuc_start == 0 ? 0 : r.next_token(r.context(nuc_start, u.phone, rvm::Dir::left), u.phone, rvm::Dir::left);
  const bool word_ends = nuc_end != 0 && (r.boundary_over_marks(nuc_end, u.phone, u.word, rvm::Dir::left) ||
                                          r.boundary_over_marks(nuc_end, u.phone, u.word, rvm::Dir::right));
  const bool nasal_context = (last != 0 && !r.token_is(last, u.nas) && !word_ends && r.token_is(after, u.nas)) ||
                             r.token_is(last, u.nasalized) || r.token_is(before, u.nasalized);
  if (!nasal_context) return true;
  u.b1.set(r, static_cast<int16_t>(u.voice_b1.get(r) + 150 + (u.tract.get(r) == 1 ? 50 : 0)));
  const uint32_t start = u.phone_start.get(r);
  const uint32_t phone = start == 0 ? 0 : r.next_token(r.context(start, u.phone), u.phone);
  const uint32_t next = u.phone_end.get(r) == 0 ? 0 : r.next_token(r.context(u.phone_end.get(r), u.phone), u.phone);
  if (r.token_named(phone, u.wide_b3)) {
    u.b3.set(r, static_cast<int16_t>(u.b3.get(r) + 150));
  } else if ((r.token_is(phone, u.front) && !r.token_is(phone, u.low)) || r.token_named(phone, u.as_front)) {
    u.b1.set(r, static_cast<int16_t>(u.b1.get(r) - 50));
    u.b5.set(r, static_cast<int16_t>(u.b5.get(r) + 50));
  } else if (r.token_is(phone, u.back) && next != 0 && !r.token_is(next, u.pal) && !r.token_is(next, u.front)) {
    u.b1.set(r, static_cast<int16_t>(u.b1.get(r) + 50));
    u.b2.set(r, static_cast<int16_t>(u.b2.get(r) + 100));
    u.b4.set(r, static_cast<int16_t>(u.b4.get(r) - 50));
    u.b5.set(r, static_cast<int16_t>(u.b5.get(r) - 50));
  }
  return true;
}

}  // namespace

RVM_SHARED(por_coarticulation);
RVM_SHARED(nasalize_vow);

}  // namespace ptbr::phonology
