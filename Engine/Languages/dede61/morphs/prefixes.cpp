// The prefix strippers at the start of the root: the foreign prefixes,
// which end the stripping of their word; un, stressed; the inseparable
// prefixes (ge, be, er, ver, zer, ent, emp), one or two, and after be and
// ver the un or the particle behind them (beunruhigen, verabreden); and
// the driver that runs them with the particle strippers.
#include "Engine/Languages/dede61/morphs/morphs_rules.h"

namespace dede61::morphs {
namespace {

using rvm::PtrVar;

#define STRIP_PREFIX_USES(X)                           \
  X(Rule, foreign, "strip_foreign_prefix")             \
  X(Rule, un, "strip_un")                              \
  X(Rule, stressed, "strip_stressed_particle")         \
  X(Rule, variable, "strip_variable_particle")         \
  X(Rule, inseparable, "strip_inseparable_prefix")
RVM_USES(StripPrefixUses, STRIP_PREFIX_USES);

bool strip_prefix(rvm::Rule& r, const StripPrefixUses& u) {
  if (r.call(u.foreign)) return true;
  r.call(u.un);
  r.call(u.stressed);
  if (!r.call(u.variable)) return false;
  r.call(u.inseparable);
  return true;
}

#define STRIP_UN_USES(X)                               \
  X(Stream, inp, "inp")                                \
  X(Stream, morph, "morph")                            \
  X(Fence, morph_fence, "morph")                       \
  X(Ptr, root_start, "root_start")                     \
  X(Value, str, "morph.stress_type=str")               \
  X(Text, un, "un_prefix.un")                          \
  X(Text, ter, "un_prefix.ter")                        \
  X(Rule, possible_strip, "possible_prefix_strip")     \
  X(Rule, prefixes, "ger_prefixes")
RVM_USES(StripUnUses, STRIP_UN_USES);

// un, but not the un of unter.
bool strip_un(rvm::Rule& r, const StripUnUses& u) {
  const PtrVar start{u.root_start.cell(r)};
  const StemLetters w(r, u.inp, u.morph, start, r.ptr_local());
  if (!w.begins(0, u.un) || w.begins(u.un.count, u.ter)) return false;
  const PtrVar e = r.ptr_local(w.mark_at(u.un.count));
  if (!r.call(u.possible_strip, start, e)) return false;
  r.call(u.prefixes, start, e);
  if (!r.mark(u.str, start, e)) return false;
  return u.root_start.set(r, e.get());
}

#define FOREIGN_PREFIX_USES(X)                         \
  X(Stream, inp, "inp")                                \
  X(Stream, morph, "morph")                            \
  X(Fence, morph_fence, "morph")                       \
  X(Ptr, root_start, "root_start")                     \
  X(Texts, strict, kStrictForeign)                     \
  X(Texts, lenient, kLenientForeign)                   \
  X(Text, re, "foreign_prefix.re")                     \
  X(Text, re_k, "foreign_prefix.k")                    \
  X(Texts, re_rests, kReRests)                         \
  X(Rule, possible_strip, "possible_prefix_strip")     \
  X(Rule, prefixes, "ger_prefixes")
// Group A, stripped only before a plausible root; group B, whose word is
// never stripped of a native prefix (Geologie is no ge- word); re- before
// k and the stems it leaves (rekonstruieren).
constexpr char kStrictForeign[] = "foreign_prefix.anti foreign_prefix.inter foreign_prefix.trans";
constexpr char kLenientForeign[] = "foreign_prefix.geo foreign_prefix.koo";
constexpr char kReRests[] = "foreign_prefix.on foreign_prefix.ult foreign_prefix.ap";
RVM_USES(ForeignPrefixUses, FOREIGN_PREFIX_USES);

bool strip_foreign_prefix(rvm::Rule& r, const ForeignPrefixUses& u) {
  const PtrVar start{u.root_start.cell(r)};
  const StemLetters w(r, u.inp, u.morph, start, r.ptr_local());
  const PtrVar e = r.ptr_local();
  const auto cut = [&] {
    r.call(u.prefixes, start, e);
    return u.root_start.set(r, e.get());
  };
  for (const rvm::use::Text& t : u.strict) {
    if (!w.begins(0, t)) continue;
    e.set(r, w.mark_at(t.count));
    return r.call(u.possible_strip, start, e) && cut();
  }
  for (const rvm::use::Text& t : u.lenient) {
    if (!w.begins(0, t)) continue;
    e.set(r, w.mark_at(t.count));
    if (r.call(u.possible_strip, start, e)) cut();
    return true;
  }
  if (!w.begins(0, u.re)) return false;
  e.set(r, w.mark_at(u.re.count));
  if (!w.begins(u.re.count, u.re_k)) return true;
  for (const rvm::use::Text& t : u.re_rests)
    if (w.begins(u.re.count + u.re_k.count, t)) return cut();
  return true;
}

#define INSEPARABLE_PREFIX_USES(X)                     \
  X(Stream, inp, "inp")                                \
  X(Stream, morph, "morph")                            \
  X(Stream, word, "word")                              \
  X(Fence, morph_fence, "morph")                       \
  X(Ptr, root_start, "root_start")                     \
  X(Ptr, word_token, "word_token_start")               \
  X(Value, noun, "word.category=noun")                 \
  X(Set, vowel_stems, "words.set_152")                 \
  X(Set, g_words, "words.set_7")                       \
  X(Set, j_words, "words.set_8")                       \
  X(Text, ge, "inseparable.ge")                        \
  X(Text, be, "inseparable.be")                        \
  X(Text, er, "inseparable.er")                        \
  X(Text, ver, "inseparable.ver")                      \
  X(Text, zer, "inseparable.zer")                      \
  X(Text, ent, "inseparable.ent")                      \
  X(Text, emp, "inseparable.emp")                      \
  X(Text, x, "inseparable.e")                          \
  X(Text, y, "inseparable.z")                          \
  X(Text, z, "inseparable.f")                          \
  X(Text, q, "inseparable.nt")                         \
  X(Text, q1, "inseparable.q1")                        \
  X(Text, q2, "inseparable.q2")                        \
  X(Text, q4, "inseparable.q4")                        \
  X(Text, q5, "inseparable.q5")                        \
  X(Texts, after_q4, kAfterQ4)                         \
  X(Texts, after_q5, kAfterQ5)                         \
  X(Rule, possible_strip, "possible_prefix_strip")     \
  X(Rule, prefixes, "ger_prefixes")                    \
  X(Rule, un, "strip_un")                              \
  X(Rule, stressed, "strip_stressed_particle")
// The er- words that are none (ernten, erntet, Ernter): after er, nt and
// then e and n, or e, t and e or s, or e and r or s.
constexpr char kAfterQ4[] = "inseparable.q4_e inseparable.q4_s";
constexpr char kAfterQ5[] = "inseparable.q5_r inseparable.q5_s";
RVM_USES(InseparablePrefixUses, INSEPARABLE_PREFIX_USES);

// The shortest stems of set 152 after the prefix and words of sets 7 and 8.
constexpr int kVowelStemShortest = 3;
constexpr int kForeignWordShortest = 4;

// ge, then perhaps a second ge (gegessen, gegeben); be, er, ver, zer, ent
// and emp before f. Only be and ver are followed by un or a particle of
// their own (beunruhigen, beauftragen, verunglücken, veranlassen): after
// the other prefixes an un or a particle is part of the root or nothing
// German builds, so the rule stops there.
bool strip_inseparable_prefix(rvm::Rule& r, const InseparablePrefixUses& u) {
  const PtrVar start{u.root_start.cell(r)};
  const PtrVar e = r.ptr_local();
  const PtrVar edge = r.ptr_local();
  const auto noun = [&] { return word_is(r, u.word, u.word_token.get(r), u.noun); };
  const auto tail = [&] {
    if (!r.call(u.possible_strip, start, e)) return false;
    r.call(u.prefixes, start, e);
    return u.root_start.set(r, e.get());
  };
  {
    const StemLetters w(r, u.inp, u.morph, start, edge);
    if (w.begins(0, u.ge)) {
      e.set(r, w.mark_at(u.ge.count));
      if (!tail()) return false;
    }
  }
  const StemLetters w(r, u.inp, u.morph, start, edge);
  // A vowel after the prefix begins a stem of set 152 (beenden, geehrt).
  const auto vowel_stem = [&](int at) { return w.leading_part_in(u.vowel_stems, at, w.size(), kVowelStemShortest) >= 0; };
  bool follow_up = false;
  if (w.begins(0, u.ge)) {
    const int k = u.ge.count;
    e.set(r, w.mark_at(k));
    if (w.begins(k, u.x)) {
      if (!vowel_stem(k)) return false;
    } else {
      for (int to = kForeignWordShortest; to <= w.size(); ++to)
        if (w.in(u.g_words, 0, to) || w.in(u.j_words, 0, to)) return false;
    }
  } else if (w.begins(0, u.be)) {
    const int k = u.be.count;
    e.set(r, w.mark_at(k));
    if (w.begins(k, u.x) && !vowel_stem(k)) return false;
    follow_up = true;
  } else if (w.begins(0, u.er)) {
    const int k = u.er.count;
    e.set(r, w.mark_at(k));
    if (w.begins(k, u.q)) {
      const int m = k + u.q.count;
      const bool first = w.begins(m, u.q1) && w.begins(m + u.q1.count, u.q2) &&
                         !w.begins(m + u.q1.count + u.q2.count, u.y);
      bool second = false, third = false;
      if (w.begins(m, u.q1) && w.begins(m + u.q1.count, u.q4))
        for (const rvm::use::Text& t : u.after_q4) second = second || w.begins(m + u.q1.count + u.q4.count, t);
      if (w.begins(m, u.q5))
        for (const rvm::use::Text& t : u.after_q5) third = third || w.begins(m + u.q5.count, t);
      if (first || second || third) return false;
    }
    if (w.begins(k, u.y) && noun() && !vowel_stem(k)) return false;
  } else if (w.begins(0, u.ver)) {
    e.set(r, w.mark_at(u.ver.count));
    follow_up = true;
  } else if (w.begins(0, u.zer)) {
    e.set(r, w.mark_at(u.zer.count));
  } else if (w.begins(0, u.ent)) {
    e.set(r, w.mark_at(u.ent.count));
  } else if (w.begins(0, u.emp) && w.begins(u.emp.count, u.z)) {
    e.set(r, w.mark_at(u.emp.count));
  } else {
    return false;
  }
  if (!tail()) return false;
  if (follow_up && !r.call(u.un)) r.call(u.stressed);
  return true;
}

}  // namespace

RVM_SHARED(strip_prefix);
RVM_SHARED_LOCALS(strip_un, 6);
RVM_SHARED_LOCALS(strip_foreign_prefix, 6);
RVM_SHARED_LOCALS(strip_inseparable_prefix, 10);

}  // namespace dede61::morphs
