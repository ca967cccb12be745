// The endings of names and of words made from names and places, and the
// learned endings that go with them: an outer ending (-ette, -esque),
// then one of the list (-ique, -ware, -ian, -ese, -oon, -eer, -itis,
// -izer, -osity, -atory ...). A word that has no suffix morph after all
// this is not claimed.
#include "Engine/Languages/enus61/words/stripper.h"

namespace enus61 {
namespace {

using rvm::Rule;
using spelling::C;
using spelling::Cplus;
using spelling::Cstar;
using spelling::El;
using spelling::L;
using spelling::none_of;
using spelling::one_of;
using spelling::Q;
using spelling::V;

#define PNAME_USES(X)                            \
  SUFFIX_FENCED_USES(X)                          \
  X(Ptr, root_start, "root_start")               \
  X(Ptr, root_end, "root_end")                   \
  X(Short, root_found, "root_found")             \
  X(Short, compound_allowed, "compound_allowed") \
  X(Rule, strip_suffix, "strip_suffix")          \
  X(Value, s_letter, "inp.name=s")               \
  X(Short, suffix_count, "suffix_count")         \
  X(Text, ette, "pname.ette")                    \
  X(Text, esque, "pname.esque")                  \
  X(Text, ization, "pname.ization")              \
  X(Text, ular, "pname.ular")                    \
  X(Text, ency, "pname.ency")                    \
  X(Text, ancy, "pname.ancy")                    \
  X(Text, ant, "pname.ant")                      \
  X(Text, osity, "pname.osity")                  \
  X(Text, tious, "pname.tious")                  \
  X(Text, atory, "pname.atory")                  \
  X(Text, ese, "pname.ese")                      \
  X(Text, oon, "pname.oon")                      \
  X(Text, ential, "pname.ential")                \
  X(Text, ition, "pname.ition")                  \
  X(Text, zer, "pname.zer")                      \
  X(Text, wise, "pname.wise")                    \
  X(Text, itis, "pname.itis")                    \
  X(Text, tial, "pname.tial")                    \
  X(Text, c1, "pname.c1")                        \
  X(Text, c2, "pname.c2")                        \
  X(Text, c3, "pname.c3")                        \
  X(Text, c4, "pname.c4")                        \
  X(Text, c5, "pname.c5")                        \
  X(Text, c6, "pname.c6")                        \
  X(Text, c7, "pname.c7")                        \
  X(Text, c8, "pname.c8")                        \
  X(Text, c9, "pname.c9")                        \
  X(Text, c10, "pname.c10")                      \
  X(Text, c11, "pname.c11")                      \
  X(Text, c12, "pname.c12")                      \
  X(Text, c13, "pname.c13")                      \
  X(Text, c14, "pname.c14")                      \
  X(Text, c15, "pname.c15")                      \
  X(Text, c17, "pname.c17")                      \
  X(Text, k1, "pname.k1")                        \
  X(Text, k2, "pname.k2")                        \
  X(Text, k3, "pname.k3")                        \
  X(Text, k4, "pname.k4")                        \
  X(Text, k5, "pname.k5")                        \
  X(Text, k6, "pname.k6")                        \
  X(Rule, strip_s, "strip_s")
RVM_USES(PnameUses, PNAME_USES);

// Which test the ending's closing context makes before its cut.
enum class Context { none, m1, m2, m3, m4, m5 };

bool strip_pname_suffixes(Rule& r, const PnameUses& u) {
  Stripper<PnameUses> x(r, u);
  auto lit = [](const rvm::use::Text& t) { return L(t); };
  auto either = [](std::initializer_list<const rvm::use::Text*> ts) {
    std::vector<std::vector<El>> alts;
    for (const rvm::use::Text* t : ts) alts.push_back({L(*t)});
    return one_of(std::move(alts));
  };

  // Stage A: an outer ending, cut first.
  uint32_t s = x.before(x.end(), {lit(u.ette)});
  if (s == 0) s = x.before(x.end(), {lit(u.esque)});
  if (s != 0) {
    if (!x.cut(s) || x.root_found()) return true;
  }

  // Stage B: the first ending of the list that stands at the root's end.
  const uint32_t end = x.end();
  auto ends_in = [&](std::vector<El> p) { return (s = x.before(end, std::move(p))) != 0; };
  Context context = Context::none;
  bool suppress_s = false;  // the closing plural cut is not tried
  bool matched = true;
  if (ends_in({lit(u.ization)}) || ends_in({lit(u.ular)}) || ends_in({lit(u.ency)}) || ends_in({lit(u.ancy)}) ||
      ends_in({lit(u.ant)}) || ends_in({lit(u.osity)}) || ends_in({lit(u.tious)}) || ends_in({lit(u.atory)})) {
  } else if (ends_in({lit(u.ese)})) {
    if (x.stands(s, {either({&u.c1, &u.c2})}) || !x.stands(s, {spelling::any()})) return true;
    // Two vowel groups before the ending.
    if (!x.stands(s, {Q(), Cplus(), Q(), Cstar()})) return true;
  } else if (ends_in({lit(u.oon)})) {
    if (x.stands(s, {either({&u.c3, &u.c4, &u.c5})})) return true;
    // A short root of its own (moon, noon): one or two vowels, at most
    // one consonant before them.
    for (const auto& lead : std::vector<std::vector<El>>{{}, {C()}})
      for (const auto& vowels : std::vector<std::vector<El>>{{V()}, {V(), V()}})
        for (const auto& tail : std::vector<std::vector<El>>{{}, {either({&u.c6, &u.c7})}}) {
          std::vector<El> p = lead;
          p.insert(p.end(), vowels.begin(), vowels.end());
          p.insert(p.end(), tail.begin(), tail.end());
          if (x.is_whole(s, p)) return true;
        }
    if (x.stands(s, {lit(u.c2)})) suppress_s = true;
  } else if (ends_in({lit(u.c2), either({&u.c8, &u.c9}), lit(u.c7)})) {
    // -ian and -ien: not after s, a vowel, w or -ome.
    if (x.stands(s, {spelling::Is(u.s_letter.value)}) || x.stands(s, {V()}) || x.stands(s, {lit(u.c10)}) ||
        x.stands(s, {lit(u.k2)}))
      return true;
  } else if (ends_in({lit(u.k1), lit(u.c7)}) || ends_in({lit(u.ential)}) || ends_in({lit(u.ition)}) ||
             ends_in({either({&u.c11, &u.c12}), lit(u.zer)})) {
  } else if (ends_in({lit(u.wise)})) {
    context = Context::m3;
  } else if (ends_in({lit(u.c13), lit(u.k3)}) || ends_in({lit(u.itis)})) {
    context = Context::m4;
  } else if (ends_in({lit(u.tial)})) {
    if (x.stands(s, {V()})) return true;
    context = Context::m5;
  } else if (ends_in({lit(u.c13), lit(u.k4)})) {
    context = Context::m4;
  } else {
    // The shapes of -ette, then the same shapes closing on their first
    // letter.
    auto shapes = [&](const rvm::use::Text& last) {
      if (ends_in({lit(u.c9), lit(u.k5), lit(last)})) return context = Context::m1, true;
      if (ends_in({lit(u.c9), lit(u.k6), lit(last)})) return context = Context::m2, true;
      return ends_in({lit(u.k1), lit(u.c7), lit(last)});
    };
    if (shapes(u.c14)) {
    } else if (ends_in({lit(u.k1), lit(u.c9)})) {
      if (x.stands(s, {V()})) return true;
    } else if (!shapes(u.c9)) {
      matched = false;
    }
  }

  if (matched) {
    // The closing context of the ending, by the marker its shape set.
    const bool keep = context == Context::m1   ? x.stands(s, {either({&u.c15, &u.c4})}) || x.stands(s, {C()})
                      : context == Context::m2 ? x.stands(s, {C()})
                      : context == Context::m3 ? x.stands(s, {V()}) || x.stands(s, {lit(u.c17)})
                      : context == Context::m4 ? x.stands(s, {Q()})
                      : context == Context::m5 ? x.stands(s, {spelling::any()}) && !x.stands(s, {either({&u.c7, &u.c6})})
                                               : false;
    if (keep) return true;
    if (!x.cut(s)) return true;
  }
  // The closing step.
  if (u.suffix_count.get(r) == 0) return false;
  x.forbid_compounds();
  if (!x.root_found() && !suppress_s) r.call(u.strip_s);
  return true;
}

}  // namespace

RVM_SHARED(strip_pname_suffixes);

}  // namespace enus61
