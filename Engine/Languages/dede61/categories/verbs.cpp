// The verb forms of a content word, by its letters: an inflected form by
// its ending and a known verb stem with the prefix before it (kommst,
// studieren, abholen, verstehe), an uninflected form that is a known stem
// (komm, ging, bekam), a past participle (gemachte: an adjective or a
// verb; eingekaufte: an adjective), and whether a stretch of letters is a
// separable prefix (ab, zurück, fest, kennen).
#include "Engine/Languages/dede61/categories/content.h"

namespace dede61::categories {
namespace {

using rvm::PtrVar;
using rvm::use::Set;
using rvm::use::Text;

#define SEPARABLE_USES(X)                               \
  X(Stream, inp, "inp")                                 \
  X(Set, prefixes, "verbs.separable_prefixes")          \
  X(Set, motion, "adverbs.motion")                      \
  X(Set, words, "verbs.separable_words")                \
  X(Set, adjectives, "adjectives.prefixes")
RVM_USES(SeparableUses, SEPARABLE_USES);

bool is_separable_prefix(rvm::Rule& r, const SeparableUses& u, PtrVar start, PtrVar end) {
  for (const Set* s : {&u.prefixes, &u.motion, &u.words, &u.adjectives})
    if (r.in_set(*s, u.inp, start, end)) return true;
  return false;
}

// A prefix before a verb stem: a final part of the letters [0, to) of at
// least two letters, the longest first, that is a separable prefix or,
// when it is none, an inseparable one.
bool prefix_before(rvm::Rule& r, const WordLetters& w, const rvm::use::Rule& separable, const Set& inseparable,
                   int from, int to, bool whole_only) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local(w.mark_at(to));
  for (int p = from; to - p >= 2; ++p) {
    a.set(r, w.mark_at(p));
    if (r.call(separable, a, b) || w.in(inseparable, p, to)) return true;
    if (whole_only) break;
  }
  return false;
}

// Where a form ends in the gate e, or in the e and the ending n: the
// letters before the e, when there are two at least; -1 otherwise.
int stem_before_gate(const WordLetters& w, const Text& gate, const Text& ending) {
  const int n = w.size();
  int g = -1;
  if (w.ends(n, gate))
    g = n - gate.count;
  else if (w.ends(n, ending) && w.ends(n - ending.count, gate))
    g = n - ending.count - gate.count;
  return g >= 2 ? g : -1;
}

#define INFLECTED_VERB_USES(X)                           \
  X(Stream, inp, "inp")                                  \
  X(Fence, word, "word")                                 \
  X(Value, verb, "word.category=verb")                   \
  X(Ptr, phrase_start, "phrase_scan_start")              \
  X(Text, gate, "verb.e")                                \
  X(Text, ending, "verb.n")                              \
  X(Text, sind, "verb.sind")                             \
  X(Text, tu, "verb.tu")                                 \
  X(Text, iert, "verb.iert")                             \
  X(Text, r_, "verb.r")                                  \
  X(Text, l_, "verb.l")                                  \
  X(Text, ier, "verb.ier")                               \
  X(Text, en, "verb.en")                                 \
  X(Text, t, "verb.t")                                   \
  X(Set, e_stems, "verbs.e_stems")                       \
  X(Set, stems, "verbs.stems")                           \
  X(Set, subjunctive_stems, "verbs.subjunctive_stems")   \
  X(Set, en_stems, "verbs.en_stems")                     \
  X(Set, inseparable, "verbs.inseparable_prefixes")      \
  X(Rule, separable, "is_separable_prefix")
RVM_USES(InflectedVerbUses, INFLECTED_VERB_USES);

// A verb stem is three letters at least.
constexpr int kShortestStem = 3;

bool is_inflected_verb(rvm::Rule& r, const InflectedVerbUses& u, PtrVar start, PtrVar end) {
  if (start.get() == u.phrase_start.get(r)) return false;
  const WordLetters w(r, u.inp, start, end);
  const int n = w.size();
  const auto verb = [&] { return r.mark(u.verb, start, end); };
  if ((n == u.sind.count && w.ends(n, u.sind)) ||
      (n == u.tu.count + u.ending.count && w.ends(n, u.ending) && w.ends(u.tu.count, u.tu)))
    return verb();
  if (w.ends_after(u.iert, 2)) return verb();
  // -rn, -ln: wandern, sammeln.
  if (w.ends(n, u.ending) && n - u.ending.count - 1 >= 1 &&
      (w.ends(n - u.ending.count, u.r_) || w.ends(n - u.ending.count, u.l_)))
    return verb();
  const int stem = stem_before_gate(w, u.gate, u.ending);
  if (stem < 0) return w.ends_after(u.t, 1) && verb();
  if (stem - u.ier.count >= 2 && w.ends(stem, u.ier)) return verb();
  // The longest known stem the stem ends in, asked of all three sets at
  // each length; once found, only its own prefix is asked.
  if (const int from = w.final_part_in({&u.e_stems, &u.stems, &u.subjunctive_stems}, 0, stem, kShortestStem);
      from >= 0)
    return (from == 0 || prefix_before(r, w, u.separable, u.inseparable, 0, from, false)) && verb();
  if (n - stem == u.en.count && w.ends(n, u.en) && w.final_part_in({&u.en_stems}, 0, stem, kShortestStem) >= 0)
    return verb();
  return false;
}

#define UNINFLECTED_VERB_USES(X)                         \
  X(Stream, inp, "inp")                                  \
  X(Fence, word, "word")                                 \
  X(Value, verb, "word.category=verb")                   \
  X(Text, gate, "verb.e")                                \
  X(Set, stems, "verbs.stems")                           \
  X(Set, inseparable, "verbs.inseparable_prefixes")      \
  X(Rule, separable, "is_separable_prefix")
RVM_USES(UninflectedVerbUses, UNINFLECTED_VERB_USES);

bool is_uninflected_verb(rvm::Rule& r, const UninflectedVerbUses& u, PtrVar start, PtrVar end) {
  const WordLetters w(r, u.inp, start, end);
  const int n = w.size();
  if (w.ends(n, u.gate)) return false;
  const int from = w.final_part_in({&u.stems}, 0, n, kShortestStem);
  if (from < 0) return false;
  // The whole stretch before the longest stem is the prefix, or none is.
  return (from == 0 || prefix_before(r, w, u.separable, u.inseparable, 0, from, true)) &&
         r.mark(u.verb, start, end);
}

#define PAST_PART_USES(X)                                \
  X(Stream, inp, "inp")                                  \
  X(Fence, word, "word")                                 \
  X(Value, adj, "word.category=adj")                     \
  X(Value, adj_verb, "word.category=adj_verb")           \
  X(Ptr, phrase_start, "phrase_scan_start")              \
  X(Text, gate, "verb.e")                                \
  X(Text, ending, "verb.n")                              \
  X(Text, ier, "verb.ier")                               \
  X(Text, te, "participle.te")                           \
  X(Text, bekann, "participle.bekann")                   \
  X(Text, ge, "participle.ge")                           \
  X(Set, weak_stems, "verbs.weak_stems")                 \
  X(Rule, separable, "is_separable_prefix")
RVM_USES(PastPartUses, PAST_PART_USES);

bool is_inflected_past_part(rvm::Rule& r, const PastPartUses& u, PtrVar start, PtrVar end) {
  if (start.get() == u.phrase_start.get(r)) return false;
  const WordLetters w(r, u.inp, start, end);
  const int n = w.size();
  const auto mark = [&](const rvm::use::Value& v) {
    r.mark(v, start, end);
    return true;
  };
  int p = -1;
  if (w.ends(n, u.te))
    p = n - u.te.count;
  else if (w.ends(n, u.ending) && w.ends(n - u.ending.count, u.te))
    p = n - u.ending.count - u.te.count;
  if (p < 1) return stem_before_gate(w, u.gate, u.ending) < 0 || mark(u.adj_verb);
  if (p - u.ier.count >= 1 && w.ends(p, u.ier)) return mark(u.adj_verb);
  if (p == u.bekann.count && w.ends(p, u.bekann)) return mark(u.adj_verb);
  if (w.begins(0, u.ge))
    return mark(w.leading_part_in(u.weak_stems, u.ge.count, n, 1) >= 0 ? u.adj_verb : u.adj);
  // A separable prefix right before ge- (eingekaufte, aufgeregte).
  const PtrVar a = r.ptr_local(start.get()), b = r.ptr_local();
  for (int to = n; to >= 2; --to) {
    b.set(r, w.mark_at(to));
    if (w.begins(to, u.ge) && r.call(u.separable, a, b)) return mark(u.adj);
  }
  return mark(u.adj_verb);
}

}  // namespace

RVM_SHARED(is_separable_prefix);
RVM_SHARED(is_inflected_verb);
RVM_SHARED(is_uninflected_verb);
RVM_SHARED(is_inflected_past_part);

}  // namespace dede61::categories
