// The text-normalisation annotations of the Mexican program. Its first
// letter leads to the spelling and year switches, read by the bodies the
// Castilian program binds; its second letter is the currency annotation,
// which Castilian lacks: two value characters, reported to the engine as
// setting 20 with the value 0 or 1.
#include "Engine/Languages/esmx61/annotations/annotations.h"

#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace esmx61::annotations {
namespace {

using rvm::PtrVar;

// The setting the currency annotation reports.
constexpr int16_t kCurrencySetting = 20;

#define TEXTNORM_USES(X)                      \
  X(Stream, inp, "inp")                       \
  X(Text, t, "anno.t")                        \
  X(Text, currency, "mex.anno.currency")      \
  X(Rule, spellout, "spellout_mode_anno")     \
  X(Rule, year, "year_mode_anno")             \
  X(Rule, currency_anno, "currency_anno")     \
  X(Rule, invalid, "handle_invalid_anno")
RVM_USES(TextnormUses, TEXTNORM_USES);

// textnorm_anno(anno, arg, end): the switch letter or the currency
// letter at arg; fails on any other letter, for the next kind to try.
bool textnorm_anno(rvm::Rule& r, const TextnormUses& u, PtrVar anno, PtrVar arg, PtrVar end) {
  const PtrVar after = r.ptr_local();
  if (r.scan(arg, u.inp, rvm::rightwards) && r.text(u.t) && r.keep_scan(after)) {
    if (!r.call(u.spellout, anno, after, end) && !r.call(u.year, anno, after, end)) r.call(u.invalid, anno, end);
    return true;
  }
  if (r.scan(arg, u.inp, rvm::rightwards) && r.text(u.currency) && r.keep_scan(after)) {
    r.call(u.currency_anno, anno, after, end);
    return true;
  }
  return false;
}

#define CURRENCY_USES(X)                      \
  X(Stream, inp, "inp")                       \
  X(Text, first, "mex.anno.currency_first")   \
  X(Text, second, "mex.anno.currency_second") \
  X(Rule, invalid, "handle_invalid_anno")
RVM_USES(CurrencyUses, CURRENCY_USES);

// currency_anno(anno, arg, end): exactly two value characters between arg
// and the annotation's end, the first value character twice (0) or the
// first then the second (1); anything else is read out character by
// character.
bool currency_anno(rvm::Rule& r, const CurrencyUses& u, PtrVar anno, PtrVar arg, PtrVar end) {
  const PtrVar value_at = r.ptr_local();
  int16_t value = -1;
  if (r.scan(arg, u.inp, rvm::rightwards) && r.text(u.first) && r.keep_scan(value_at)) {
    if (r.scan(value_at, u.inp, rvm::rightwards) && r.text(u.first) && r.at(end))
      value = 0;
    else if (r.scan(value_at, u.inp, rvm::rightwards) && r.text(u.second) && r.at(end))
      value = 1;
  }
  if (value < 0) return r.call(u.invalid, anno, end), true;
  const rvm::ShortVar setting = r.short_local(kCurrencySetting);
  const rvm::ShortVar reported = r.short_local(value);
  r.native(annoCallback, setting.cell(), reported.cell());
  return true;
}

}  // namespace

RVM_SHARED(textnorm_anno);
RVM_SHARED(currency_anno);

}  // namespace esmx61::annotations
