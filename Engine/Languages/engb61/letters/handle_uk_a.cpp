// The British a: an a that none of the cases of the a took is the long a
// of bath, pass, dance and half before the spellings that give it in
// southern British speech, the a of alter before -lter, and the short a
// of cat everywhere else. Whole morphs that break the pattern (gas, mass;
// drama) are listed first.
#include "Engine/Languages/engb61/letters/letter_rules.h"
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace engb61 {
namespace {

#define UK_A_USES(X)                              \
  ENUS61_LETTER_USES(X)                           \
  X(Stream, phone, "phone")                       \
  X(Set, short_a_roots, "uk_a_short_roots")       \
  X(Set, long_a_roots, "uk_a_long_roots")         \
  X(Text, phone_before, "handle_UK_A.phone_before") \
  X(Text, ft, "handle_UK_A.ft")                   \
  X(Text, n, "handle_UK_A.n")                     \
  X(Text, t, "handle_UK_A.t")                     \
  X(Text, age, "handle_UK_A.age")                 \
  X(Text, c, "handle_UK_A.c")                     \
  X(Text, e, "handle_UK_A.e")                     \
  X(Text, h, "handle_UK_A.h")                     \
  X(Text, s, "handle_UK_A.s")                     \
  X(Value, name_h, "inp.name=h")                  \
  X(Value, name_m, "inp.name=m")                  \
  X(Text, lf, "handle_UK_A.lf")                   \
  X(Text, lter, "handle_UK_A.lter")               \
  X(Text, phone_long, "handle_UK_A.phone_long")   \
  X(Text, phone_short, "handle_UK_A.phone_short") \
  X(Text, phone_alter, "handle_UK_A.phone_alter")
RVM_USES(UkAUses, UK_A_USES);

bool handle_UK_A(rvm::Rule& r, const UkAUses& u) {
  // Under the British variety the letter contexts next() and before() are
  // held by the morph's fence from their first move, nextf() may leave the
  // boundary it starts on.
  enus61::Letter<UkAUses> l(r, u);
  const rvm::PtrVar at = r.ptr_local();
  auto text = [&](const rvm::use::Text& t) { return r.text(t); };
  auto put = [&](const rvm::use::Text& phones) { return l.put(phones); };
  auto cons_to_end = [&] {
    while (!l.ends())
      if (!l.con()) return false;
    return true;
  };
  // 1.-2. Whole morphs: the short a wins where a morph is in both.
  if (l.root_in(u.short_a_roots) && put(u.phone_short)) return true;
  if (l.root_in(u.long_a_roots) && put(u.phone_long)) return true;
  // 3. The phone after the next letter, then consonants to the end.
  if (r.test([&] {
        if (!(l.next() && r.over_token() && r.keep_scan(at))) return false;
        if (!(r.scan(at, u.phone, rvm::rightwards, rvm::Fencing::fenced) && text(u.phone_before) && r.keep_scan(at)))
          return false;
        return r.scan(at, u.inp, rvm::rightwards, rvm::Fencing::fenced) && cons_to_end();
      }) &&
      put(u.phone_long))
    return true;
  // 4. -aft and its clusters: craft, shaft.
  if (r.test([&] { return l.next() && text(u.ft) && cons_to_end(); }) && put(u.phone_long)) return true;
  // 5. -an- before t, -tage, ce or ch at the end: grant, chant, advantage,
  // dance, branch.
  {
    const auto an = [&] { return l.next() && text(u.n); };
    if (r.test([&] { return an() && text(u.t) && text(u.age) && l.ends(); }) && put(u.phone_long)) return true;
    if (r.test([&] { return an() && text(u.t) && l.ends(); }) && put(u.phone_long)) return true;
    if (r.test([&] { return an() && text(u.c) && text(u.e) && l.ends(); }) && put(u.phone_long)) return true;
    if (r.test([&] { return an() && text(u.c) && text(u.h) && l.ends(); }) && put(u.phone_long)) return true;
  }
  // 6. -as- before consonants other than h and m at the end: pass, last,
  // ask, clasp (not cash, not chasm).
  if (r.test([&] {
        if (!(l.next() && text(u.s))) return false;
        while (!l.ends())
          if (!l.cons_not({&u.name_h, &u.name_m})) return false;
        return true;
      }) &&
      put(u.phone_long))
    return true;
  // 7. half.
  if (r.test([&] { return l.before() && text(u.h) && l.next() && text(u.lf); }) && put(u.phone_long)) return true;
  // 8. -alter ending the morph.
  if (r.test([&] { return l.nextf() && text(u.lter) && l.ends(); }) && put(u.phone_alter)) return true;
  // 9. The short a.
  return put(u.phone_short);
}

}  // namespace

RVM_SHARED(handle_UK_A);

}  // namespace engb61
