// The phones a British reading has on top of a dictionary's: the glide of
// a centring diphthong, ending at the place the dictionary remembered, and
// a fixed two-phone tail after another. The homograph dictionaries insert
// their phones first and call this once, in the UK variety only.
#include "Engine/Languages/engb61/morphology/morphology_rules.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

#define ADD_UK_PHONES_USES(X)                       \
  X(Stream, phone, "phone")                         \
  X(Value, glide_name, "phone.name=x")              \
  X(Field, phone_class, "phone.class")              \
  X(Value, glide_class, "phone.class=glide")        \
  X(Field, manner, "phone.manner_of_artic")         \
  X(Value, glide_manner, "phone.manner_of_artic=glid") \
  X(Text, tail, "uk_phones.tail")
RVM_USES(AddUkPhonesUses, ADD_UK_PHONES_USES);

// Each position is optional; a null one leaves its step out. The glide is
// the central vowel x with its own features from the phone table, made a
// glide by class and manner, so that the syllable rules keep it with the
// vowel before it.
bool add_UK_phones(rvm::Rule& r, const AddUkPhonesUses& u, rvm::PtrVar glide_pos, rvm::PtrVar tail_pos) {
  if (glide_pos.get() != 0) {
    // The new mark first (local 0), the token in the cells after it.
    const rvm::PtrVar before = r.ptr_local();
    enus61::TokenLocal glide(r, 1, u.phone);
    r.fresh_token(glide.cell(), u.glide_name.value);
    enus61::set_field(r, glide.cell(), u.phone_class, rvm::kTypeShort, u.glide_class.value);
    enus61::set_field(r, glide.cell(), u.manner, rvm::kTypeShort, u.glide_manner.value);
    r.new_mark_before(u.phone, glide_pos, before);
    r.insert_token(u.phone, glide.cell(), before, glide_pos);
  }
  if (tail_pos.get() != 0) r.insert_after(u.tail, tail_pos);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(add_UK_phones, 12);

}  // namespace engb61
