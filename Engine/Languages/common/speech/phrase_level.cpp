// The phrase-level steps every program binds: the deletion of phones, and
// each syllable's stress copied onto its phones.
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace lang_common::speech {

#define DELETE_PHONE_USES(X) X(Stream, phone, "phone")
RVM_USES(DeletePhoneUses, DELETE_PHONE_USES);

namespace {
// The phones between left and right go; the phone boundary at one of the
// two marks goes with them. False, changing nothing, when the two are not
// a range of the phone stream holding a phone.
bool delete_phones(rvm::Rule& r, const DeletePhoneUses& u, const rvm::PtrVar& left, const rvm::PtrVar& right,
                   bool at_left) {
  if (left.get() == 0 || right.get() == 0 || !r.scan(right, u.phone, rvm::rightwards, rvm::unfenced) ||
      !r.scan(left, u.phone, rvm::rightwards, rvm::unfenced))
    return false;
  bool phone = false, reached = false;
  for (int i = 0; i < 4096; ++i) {
    if (r.at(right)) {
      reached = true;
      break;
    }
    if (!r.over_token()) break;
    phone = true;
  }
  if (!reached || !phone) return false;
  r.erase_between_marks(u.phone, left.get(), right.get());
  // A caller may bound one phone by its token's own neighbours (a phone
  // inside a run the letter walk left unmarked): then the neighbour on that
  // side is a phone of its own, not a boundary, and stays.
  const uint32_t boundary = at_left ? left.get() : right.get();
  if (rvm::is_mark(boundary)) r.remove_mark(u.phone, boundary);
  return true;
}
}  // namespace

bool delete_phone_from_left(rvm::Rule& r, const DeletePhoneUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  return delete_phones(r, u, left, right, true);
}
RVM_SHARED(delete_phone_from_left);

bool delete_phone_from_right(rvm::Rule& r, const DeletePhoneUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  return delete_phones(r, u, left, right, false);
}
RVM_SHARED(delete_phone_from_right);

// copy_stress_to_phones(first, last): each syllable's value on its phones.
#define COPY_STRESS_USES(X)        \
  X(Stream, phone, "phone")        \
  X(Stream, syllable, "syllable")  \
  X(Field, stress, "phone.stress")
RVM_USES(CopyStressUses, COPY_STRESS_USES);

bool copy_stress_to_phones(rvm::Rule& r, const CopyStressUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  const rvm::PtrVar at = r.ptr_local(), end = r.ptr_local(), limit = r.ptr_local();
  auto to_syllable = [&](const rvm::PtrVar& v) { return over_marks(r, v, u.syllable); };
  rvm::set_var_word(at.at, static_cast<int32_t>(first.get()));
  rvm::set_var_word(limit.at, static_cast<int32_t>(last.get()));
  if (!to_syllable(at)) return true;
  to_syllable(limit);
  for (int guard = 0; guard < 4096 && !r.same(at, limit); ++guard) {
    const uint32_t t = r.step(at.get(), u.syllable);
    if (!rvm::is_token(t)) break;
    const int16_t value = pvv::load<int16_t>(rvm::tok_data(t));
    if (!(r.scan(at, u.syllable, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(end))) break;
    r.mark(u.stress, value, at, end);  // a syllable without phones marks nothing
    rvm::set_var_word(at.at, static_cast<int32_t>(end.get()));
    if (r.same(at, limit) || !to_syllable(at)) break;
  }
  return true;
}
RVM_SHARED_LOCALS(copy_stress_to_phones, 3);

}  // namespace lang_common::speech
