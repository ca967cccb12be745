// One symbol of an Italian phonetic block made into its phone. Every
// symbol is one character and must span exactly the character it is
// given, so that a stray character after a symbol refuses the block
// rather than being dropped. A doubled affricate is a long one: its first
// symbol puts the affricate's closure in front of it.
#include "Engine/Languages/itit61/annotations/annotations.h"

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Runtime/chart/rvm_scan.h"

namespace itit61::annotations {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define ITAL_SPR_USES(X)                          \
  X(Stream, inp, "inp")                           \
  X(Stream, phone, "phone")                       \
  X(Text, symbols, "spr.symbols")                 \
  X(Text, phones, "spr.phones")                   \
  X(Text, doubling, "spr.doubling")               \
  X(Text, doubling_phones, "spr.doubling_phones") \
  X(Text, closures, "spr.closures")
RVM_USES(ItalSprUses, ITAL_SPR_USES);

// insert_ital_spr_phone(from, to): the symbol between the two points, its
// phone or phones put between them; false for a character that is no
// Italian symbol.
bool insert_ital_spr_phone(Rule& r, const ItalSprUses& u, PtrVar from, PtrVar to) {
  const PtrVar after = r.ptr_local();
  auto spans = [&](const uint8_t* symbol) {
    return r.scan(from, u.inp, rvm::rightwards) && r.native(test_string_s, u.inp, 1, symbol) == 0 &&
           r.keep_scan(after) && r.only_marks_to(u.inp, after, to, rvm::rightwards);
  };
  for (int k = 0; k < u.symbols.count && k < u.phones.count; ++k)
    if (spans(u.symbols.data() + k) && r.insert(u.phone, 1, u.phones.data() + k, from, to)) return true;
  for (int k = 0; k < u.doubling.count && k < u.doubling_phones.count && k < u.closures.count; ++k) {
    const uint8_t* symbol = u.doubling.data() + k;
    if (!spans(symbol)) continue;
    const bool doubled = r.scan(to, u.inp, rvm::rightwards) && r.native(test_string_s, u.inp, 1, symbol) == 0;
    const uint8_t pair[2] = {u.closures.data()[k], u.doubling_phones.data()[k]};
    const bool made = doubled ? r.insert(u.phone, 2, pair, from, to)
                              : r.insert(u.phone, 1, u.doubling_phones.data() + k, from, to);
    if (made) return true;
  }
  return false;
}

#define SPR_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "insert_ital_spr_phone")
RVM_USES(SprHookUses, SPR_HOOK_USES);

}  // namespace

RVM_SHARED_LOCALS(insert_ital_spr_phone, 1);
RVM_SHARED_AS(insert_spr_phone, (lang_common::frame::language_making_hook<SprHookUses>));

}  // namespace itit61::annotations
