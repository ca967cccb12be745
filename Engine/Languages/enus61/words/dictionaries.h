// The shape every pronouncing dictionary rule shares (the word, root,
// name and place dictionaries of both English programs): the uses each
// needs and the look-up that gives a span its entry's phones.
#pragma once

#include <functional>

#include "Engine/Languages/enus61/lexicon/lexicons.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

// What every dictionary rule uses; the root dictionaries keep their scans
// inside the intonation phrase and so use it too.
#define DICTIONARY_USES(X)                 \
  X(Stream, inp, "inp")                    \
  X(Stream, phone, "phone")                \
  X(Stream, morph, "morph")                \
  X(Value, root, "morph.name=root")        \
  X(Value, s_type, "morph.type=s")         \
  X(Short, lookup_only, "lookup_only")     \
  X(Int, stress_pattern, "stress_pattern")
#define ROOT_DICTIONARY_USES(X)  \
  DICTIONARY_USES(X)             \
  X(Stream, phrase, "inton_phr")

// The shape all of them share: look up, answer only while tagging, else
// give the stress pattern and put the phones between the span's marks. A
// view with the phrase fences the scans in it. A refused insertion is
// tried once more, then the rule fails; the stress pattern stays given.
// Before is asked after a hit, when the entry is to be pronounced; it may
// give other phones for the entry's. An entry that ends in the -s ending
// gives the span's root morph (the tagging pass's, looked up again) the
// -s type: held whole, a plural is one morph, and the possessive after it
// would otherwise add its ending a second time ("dogs'", "bosses'").
// While tagging, the morph stays as the tagger reads any root.
using Before = std::function<void(LexiconEntry*)>;
template <class Uses>
bool pronounce(rvm::Rule& r, const Uses& u, const rvm::use::Dictionary& d, rvm::PtrVar left, rvm::PtrVar right,
               const Before& before = {}) {
  if constexpr (requires { u.phrase; })
    r.fence({u.phrase});
  else
    r.clear_fence();
  LexiconEntry e;
  if (!lexicon_find(r, d, u.inp, left, right, &e)) return false;
  if (u.lookup_only.get(r) == 1) return true;
  if (before) before(&e);
  if (e.stress_pattern != 0) u.stress_pattern.set(r, e.stress_pattern);
  bool inserted = false;
  for (int attempt = 0; attempt < 2 && !inserted; ++attempt) inserted = r.insert(u.phone, e.phone_count, e.phones, left, right);
  if (!inserted) return false;
  if (e.s_ending && r.scan(left, u.morph, rvm::rightwards) && r.is(u.root) && r.over_token() && r.at(right))
    r.mark(u.s_type, left, right);
  return true;
}

}  // namespace enus61
