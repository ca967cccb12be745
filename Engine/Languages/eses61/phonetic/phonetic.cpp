// One phone symbol of a phonetic block made into its phone. A symbol is
// one character or the two letters of ng; it must span exactly the
// characters it is given, so that a stray letter after a symbol is refused
// rather than dropped. T and Y are Castilian phones: another dialect reads
// no symbol for them, and a block that uses one is refused whole.
#include "Engine/Languages/eses61/phonetic/phonetic.h"

#include "Engine/Runtime/chart/rvm_scan.h"

namespace eses61::phonetic {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define SPAN_SPR_USES(X)                         \
  X(Stream, inp, "inp")                          \
  X(Stream, phone, "phone")                      \
  X(Text, symbols, "spr.symbols")                \
  X(Text, phones, "spr.phones")                  \
  X(Text, castilian_only, "spr.castilian_only")  \
  X(Text, ng, "spr.ng")                          \
  X(Text, phone_ng, "spr.phone_ng")              \
  X(Short, dialect, "cur_dialect")               \
  X(Short, castilian, "castilian_dialect")
RVM_USES(SpanSprUses, SPAN_SPR_USES);

bool insert_span_spr_phone(Rule& r, const SpanSprUses& u, PtrVar from, PtrVar to) {
  const PtrVar after = r.ptr_local();
  // The symbol's characters from `from`, and nothing more before `to`.
  auto spans = [&](const uint8_t* symbol, int32_t count) {
    return r.scan(from, u.inp, rvm::rightwards) && r.native(test_string_s, u.inp, count, symbol) == 0 &&
           r.keep_scan(after) && r.only_marks_to(u.inp, after, to, rvm::rightwards);
  };
  const bool castilian = u.dialect.get(r) == u.castilian.get(r);
  for (int k = 0; k < u.symbols.count && k < u.phones.count; ++k) {
    if (u.castilian_only.data()[k] != 0 && !castilian) continue;
    if (spans(u.symbols.data() + k, 1)) return r.insert(u.phone, 1, u.phones.data() + k, from, to);
  }
  if (spans(u.ng.data(), u.ng.count)) return r.insert(u.phone, 1, u.phone_ng.data(), from, to);
  return false;
}

#define SPR_HOOK_USES(X)                  \
  X(Short, lang, "cur_lang")              \
  X(Short, spanish, "span_lang")          \
  X(Rule, callee, "insert_span_spr_phone")
RVM_USES(SprHookUses, SPR_HOOK_USES);

// While another language is in force no phone is made (and a block read
// then has no vowel, so it is refused).
bool insert_spr_phone(Rule& r, const SprHookUses& u, PtrVar from, PtrVar to) {
  if (u.lang.get(r) != u.spanish.get(r)) return true;
  return r.call(u.callee, from, to);
}

}  // namespace

RVM_SHARED(insert_span_spr_phone);
RVM_SHARED(insert_spr_phone);

}  // namespace eses61::phonetic
