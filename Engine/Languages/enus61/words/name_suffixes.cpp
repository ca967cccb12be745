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
  X(Text, t, "pname.t")                          \
  X(Text, i, "pname.i")                          \
  X(Text, a, "pname.a")                          \
  X(Text, m, "pname.m")                          \
  X(Text, r, "pname.r")                          \
  X(Text, n, "pname.n")                          \
  X(Text, e, "pname.e")                          \
  X(Text, w, "pname.w")                          \
  X(Text, y, "pname.y")                          \
  X(Text, u, "pname.u")                          \
  X(Text, s, "pname.s")                          \
  X(Text, oo, "pname.oo")                        \
  X(Text, ome, "pname.ome")                      \
  X(Text, er, "pname.er")                        \
  X(Text, dly, "pname.dly")                      \
  X(Text, tt, "pname.tt")                        \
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
    if (x.stands(s, {either({&u.t, &u.i})}) || !x.stands(s, {spelling::any()})) return true;
    // Two vowel groups before the ending.
    if (!x.stands(s, {Q(), Cplus(), Q(), Cstar()})) return true;
  } else if (ends_in({lit(u.oon)})) {
    if (x.stands(s, {either({&u.a, &u.i, &u.m})})) return true;
    // A short root of its own (moon, noon): one or two vowels, at most
    // one consonant before them.
    for (const auto& lead : std::vector<std::vector<El>>{{}, {C()}})
      for (const auto& vowels : std::vector<std::vector<El>>{{V()}, {V(), V()}})
        for (const auto& tail : std::vector<std::vector<El>>{{}, {either({&u.r, &u.n})}}) {
          std::vector<El> p = lead;
          p.insert(p.end(), vowels.begin(), vowels.end());
          p.insert(p.end(), tail.begin(), tail.end());
          if (x.is_whole(s, p)) return true;
        }
    if (x.stands(s, {lit(u.i)})) suppress_s = true;
  } else if (ends_in({lit(u.i), lit(u.e), lit(u.n)})) {
    // -ian and -ien: not after s, a vowel, w or -ome.
    if (x.stands(s, {spelling::Is(u.s_letter.value)}) || x.stands(s, {V()}) || x.stands(s, {lit(u.w)}) ||
        x.stands(s, {lit(u.ome)}))
      return true;
  } else if (ends_in({lit(u.oo), lit(u.n)}) || ends_in({lit(u.ential)}) || ends_in({lit(u.ition)}) ||
             ends_in({either({&u.i, &u.y}), lit(u.zer)})) {
  } else if (ends_in({lit(u.wise)})) {
    context = Context::m3;
  } else if (ends_in({lit(u.e), lit(u.er)}) || ends_in({lit(u.itis)})) {
    context = Context::m4;
  } else if (ends_in({lit(u.tial)})) {
    if (x.stands(s, {V()})) return true;
    context = Context::m5;
  } else if (ends_in({lit(u.e), lit(u.dly)})) {
    context = Context::m4;
  } else {
    // The shapes of -ette, then the same shapes closing on their first
    // letter.
    auto shapes = [&](const rvm::use::Text& last) {
      if (ends_in({lit(u.e), lit(u.tt), lit(last)})) return context = Context::m1, true;
      if (ends_in({lit(u.e), lit(u.tt), lit(last)})) return context = Context::m2, true;
      return ends_in({lit(u.oo), lit(u.n), lit(last)});
    };
    if (shapes(u.e)) {
    } else if (ends_in({lit(u.oo), lit(u.e)})) {
      if (x.stands(s, {V()})) return true;
    } else if (!shapes(u.e)) {
      matched = false;
    }
  }

  if (matched) {
    // The closing context of the ending, by the marker its shape set.
    const bool keep = context == Context::m1   ? x.stands(s, {either({&u.u, &u.i})}) || x.stands(s, {C()})
                      : context == Context::m2 ? x.stands(s, {C()})
                      : context == Context::m3 ? x.stands(s, {V()}) || x.stands(s, {lit(u.s)})
                      : context == Context::m4 ? x.stands(s, {Q()})
                      : context == Context::m5 ? x.stands(s, {spelling::any()}) && !x.stands(s, {either({&u.n, &u.r})})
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
