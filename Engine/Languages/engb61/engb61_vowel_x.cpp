// The UK English program's targets of the short central vowel x at the end
// of a nucleus: after a front vowel its first two formants stay high and
// front, after the open start of a rising diphthong a little further back,
// after a back vowel further back still, and it opens at the end of an
// intonation phrase. No rule of the program calls it (the nucleus rules
// send x to the English vowel rule); the rule table reaches it.
#include <cstdint>

#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

#define VOWEL_X_USES(X)                            \
  X(Stream, phone, "phone")                        \
  X(Stream, phrase, "inton_phr")                   \
  X(Text, phone_I, "vowel_x.I")                    \
  X(Text, phone_E, "vowel_x.E")                    \
  X(Text, rising, "vowel_x.rising")                \
  X(Text, back_pair, "vowel_x.back_pair")          \
  X(Text, back, "vowel_x.back")                    \
  X(Ptr, seg_start, "seg_start")                   \
  X(Ptr, seg_end, "seg_end")                       \
  X(Ptr, nucleus_start, "nucleus_start_ptr")       \
  X(Ptr, nucleus_end, "nucleus_end_ptr")           \
  X(Short, f1_start, "nuc_f1_start")               \
  X(Short, f1_end, "nuc_f1_end")                   \
  X(Short, f2_start, "nuc_f2_start")               \
  X(Short, f2_end, "nuc_f2_end")
RVM_USES(VowelXUses, VOWEL_X_USES);

bool UK_ph_x(rvm::Rule& r, const VowelXUses& u) {
  auto targets = [&](int16_t f1, int16_t f2) {
    u.f1_start.set(r, f1);
    u.f1_end.set(r, f1);
    u.f2_start.set(r, f2);
    u.f2_end.set(r, f2);
  };
  // Phone names read as the literal spells them, the first at the token.
  auto spells = [&](uint32_t token, const rvm::use::Text& lit) {
    for (int k = 0; k < lit.count; ++k) {
      if (token == 0 || r.token_name(token, u.phone) != lit.data()[k]) return false;
      token = r.token_after(rvm::tok_right(token), u.phone);
    }
    return true;
  };
  const uint32_t start = r.context(u.seg_start.get(r), u.phone);
  const uint32_t segment = start == 0 ? 0 : r.token_after(start, u.phone);
  const bool ends_nucleus =
      segment != 0 && r.only_marks_between(rvm::tok_right(segment), u.nucleus_end.get(r), u.phone);
  const uint32_t before = start == 0 ? 0 : r.token_before(start, u.phone);
  const uint32_t before2 = before == 0 ? 0 : r.token_before(rvm::tok_left(before), u.phone);
  const uint32_t nucleus = r.context(u.nucleus_start.get(r), u.phone);
  // The phones from the nucleus's start are those before the segment.
  auto from_nucleus = [&](uint32_t first) {
    return first != 0 && nucleus != 0 && r.only_marks_between(nucleus, rvm::tok_left(first), u.phone);
  };
  if (ends_nucleus && (r.token_named(before, u.phone_I) || r.token_named(before, u.phone_E))) {
    targets(575, 1600);
  } else if (ends_nucleus && u.rising.count == 2 && spells(before2, u.rising) && from_nucleus(before2)) {
    targets(575, 1400);
  } else if (ends_nucleus && ((u.back_pair.count == 2 && spells(before2, u.back_pair) && from_nucleus(before2)) ||
                              (r.token_named(before, u.back) && from_nucleus(before)))) {
    targets(550, 1300);
    return true;
  }
  // At the end of an intonation phrase the vowel opens.
  const uint32_t end = r.context(u.seg_end.get(r), u.phone);
  if (end != 0 && r.boundary_over_marks(end, u.phone, u.phrase)) u.f1_start.set(r, int16_t{575});
  return true;
}

}  // namespace

RVM_SHARED(UK_ph_x);

}  // namespace engb61
