// The small steps of every program's phonetic block reader: the bounds of
// a quoted symbol, the pending stress on the phones of one symbol, and the
// removal of the phones of a block the reader refuses.
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/annotations/annotations.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::annotations {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

// find_pair_of_single_quotes(from, last, behind): the bounds of a quoted
// symbol, when one starts after from.
#define QUOTES_USES(X)        \
  X(Stream, inp, "inp")       \
  X(Text, quote, "spr.quote")
RVM_USES(QuotesUses, QUOTES_USES);

bool find_pair_of_single_quotes(Rule& r, const QuotesUses& u, PtrVar from, PtrVar last, PtrVar behind) {
  const PtrVar inside = r.ptr_local();
  const PtrVar at = r.ptr_local();
  if (!(r.scan(from, u.inp, rvm::rightwards) && r.text(u.quote) && r.keep_scan(inside))) return true;
  // The closing quote comes at least one character later.
  if (!(r.scan(inside, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(at))) return false;
  for (;;) {
    if (r.scan(at, u.inp, rvm::rightwards) && r.text(u.quote)) {
      last.set(r, at.get());
      r.keep_scan(behind);
      return from.set(r, inside.get());
    }
    if (!(r.scan(at, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(at))) return false;
  }
}

// mark_spr_syll_vals(from, to, stress, primary_seen, spare): the phones of
// one symbol take the pending stress.
#define MARK_SYLL_USES(X)          \
  X(Stream, phone, "phone")        \
  X(Field, stress, "phone.stress")
RVM_USES(MarkSyllUses, MARK_SYLL_USES);

bool mark_spr_syll_vals(Rule& r, const MarkSyllUses& u, PtrVar from, PtrVar to, ShortVar stress,
                        ShortVar primary_seen, ShortVar) {
  if (r.same(from, to)) return false;
  if (!r.mark(u.stress, stress.get(), from, to)) return false;
  if (stress.get() == 1) primary_seen.set(r, 1);
  return stress.set(r, -1);
}

#define DELETE_INVALID_USES(X) \
  X(Stream, phone, "phone")      \
  X(Stream, syllable, "syllable")
RVM_USES(DeleteInvalidUses, DELETE_INVALID_USES);

// delete_invalid_SPR(from, to): the phones a refused block made, and the
// syllables its separators began (the programs whose separators make
// nothing have none there), so that the chart is as it was.
bool delete_invalid_SPR(Rule& r, const DeleteInvalidUses& u, PtrVar from, PtrVar to) {
  if (!r.erase(u.phone, from, to)) return false;
  const uint32_t a = from.get(), e = to.get();
  // The boundaries placed inside the block (along the spine from its start
  // to its end) leave the syllable stream, with any syllable between them.
  std::vector<uint32_t> inside;
  for (uint32_t x = rvm::spine_right(r.instance(), a), n = 0; x != 0 && x != e && n < 200000;
       x = rvm::spine_right(r.instance(), x), ++n)
    if (r.on_stream(x, u.syllable)) inside.push_back(x);
  if (inside.empty()) return true;
  if (r.on_stream(a, u.syllable) && r.on_stream(e, u.syllable)) r.erase(u.syllable, from, to);
  for (const uint32_t x : inside) r.remove_mark(u.syllable, x);
  return true;
}

}  // namespace

RVM_SHARED(find_pair_of_single_quotes);
RVM_SHARED(mark_spr_syll_vals);
RVM_SHARED(delete_invalid_SPR);

}  // namespace lang_common::annotations
