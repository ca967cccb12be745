// Enclitics on verb forms (dammelo, dirglielo, portandolo): the longest
// enclitic string at the word's end is taken when what stands before it
// is a verb form that takes enclitics: a verb of one syllable (da', di',
// fa', va', sta') with the consonant doubled across the boundary, or a
// longer form the spelling patterns and the verb sets accept. The string
// gets its phones and a clitic morph, and the root ends where it begins.
// After a verb's vowel the te of a pair is the second plural's ending and
// stays with the verb part (portatelo: the clitic is lo), so that the
// verb keeps its stress.
#include "Engine/Languages/itit61/morphs/enclitics.inc"
#include "Engine/Languages/itit61/morphs/morphs.h"

namespace itit61::morphs {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

// The shortest enclitic string.
constexpr std::size_t kShortestEnclitic = 2;

#define ENCLITICS_USES(X)                                                                          \
  X(Stream, inp, "inp")                                                                            \
  X(Stream, morph, "morph")                                                                        \
  X(Value, vow, "inp.letter_type=vow")                                                             \
  X(Value, con, "inp.letter_type=con")                                                             \
  X(Value, proclit, "morph.name=proclit")                                                          \
  X(Value, root, "morph.name=root")                                                                \
  X(Set, single, "verb_forms.after_infinitive")                                                       \
  X(Set, compound, "verb_forms.after_infinitive_pairs")                                                        \
  X(Set, never, "morphs.enclitic_lookalikes")                                                      \
  X(Set, verb_parts, "morphs.enclitic_verb_parts")                                                 \
  X(Set, participles, "verb_forms.participle_stems")                                                   \
  X(Set, participles_2, "morphs.participle_forms")                                                 \
  X(Set, before_66, "morphs.enclitic_infinitives")                                                 \
  X(Set, stems_111, "morphs.enclitic_stems")                                                       \
  X(Set, between, "morphs.verb_endings")                                                           \
  X(Ptr, work, "work_ptr")                                                                         \
  X(Texts, short_verbs, "enclitics.da enclitics.di enclitics.fa enclitics.va enclitics.sta")      \
  X(Text, not_short_first, "enclitics.not_short_first")                                            \
  X(Text, not_short_rest, "enclitics.not_short_rest")                                              \
  X(Text, r_letter, "enclitics.r")                                                                 \
  X(Text, te, "enclitics.te")                                                                      \
  X(Texts, a1_endings, "enclitics.end_ano enclitics.end_ono enclitics.end_o")                      \
  X(Texts, a1_at, "enclitics.at_lo enclitics.at_la enclitics.at_li enclitics.at_le")               \
  X(Text, a2_first, "enclitics.a2_first")                                                          \
  X(Text, a2_second, "enclitics.a2_second")                                                        \
  X(Text, a4_before, "enclitics.a4_before")                                                        \
  X(Text, a5_four, "enclitics.a5_four")                                                            \
  X(Text, a5_three, "enclitics.a5_three")                                                          \
  X(Text, a5_before, "enclitics.a5_before")                                                        \
  X(Text, a6_first, "enclitics.a6_first")                                                          \
  X(Text, a6_second, "enclitics.a6_second")                                                        \
  X(Text, a6_third, "enclitics.a6_third")                                                          \
  X(Text, a6_fourth, "enclitics.a6_fourth")                                                        \
  X(Text, a6_two_first, "enclitics.a6_two_first")                                                  \
  X(Text, a6_five, "enclitics.a6_five")                                                            \
  X(Text, a6_five_next, "enclitics.a6_five_next")                                                  \
  X(Text, a6_three, "enclitics.a6_three")                                                          \
  X(Text, a7_first, "enclitics.a7_first")                                                          \
  X(Text, a7_second, "enclitics.a7_second")                                                        \
  X(Text, a7_third, "enclitics.a7_third")                                                          \
  X(Text, a7_opt1, "enclitics.a7_opt1")                                                            \
  X(Text, a7_opt2, "enclitics.a7_opt2")                                                            \
  X(Text, a7_before, "enclitics.a7_before")                                                        \
  X(Text, a7_at, "enclitics.a7_at")                                                                \
  X(Text, a8_at, "enclitics.a8_at")                                                                \
  X(Text, a8_before, "enclitics.a8_before")                                                        \
  X(Text, a9_first, "enclitics.a9_first")                                                          \
  X(Text, a9_second, "enclitics.a9_second")                                                        \
  X(Rule, one_syllable, "one_ital_syllable")                                                       \
  X(Rule, common_verb, "is_verb_in_common_set")                                                    \
  X(Rule, ambiguous_verb, "is_verb_in_ambiguous_set")                                              \
  X(Rule, strip, "strip_enclitics")
RVM_USES(EncliticsUses, ENCLITICS_USES);

// The decision of one step of the long-verb branch: none yet (the next
// alternative is tried), accepted, refused.
enum class Verdict { next, accept, fail };

bool enclitics(rvm::Rule& r, const EncliticsUses& u, PtrVar root_start, PtrVar root_end, PtrVar word_start,
               PtrVar word_end) {
  const Letters w(r, u.inp, word_start.get(), word_end.get());
  const std::size_t n = w.size();
  if (n == 0) return true;
  const int rs = w.place_of(root_start.get());
  if (rs < 0) return false;
  const std::size_t R = static_cast<std::size_t>(rs);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  auto in = [&](const rvm::use::Set& set, std::size_t from, std::size_t to) {
    return from < to && to <= n && in_set_between(r, set, u.inp, a, b, w.mark(from), w.mark(to));
  };
  // The candidate: the longest ending in the pronouns, else at that
  // length in the pairs; only it is examined.
  std::size_t E = n;
  for (std::size_t len = n; len >= kShortestEnclitic && E == n; --len)
    if (in(u.single, n - len, n) || in(u.compound, n - len, n)) E = n - len;
  if (E == n) return false;
  if (E == 0 || E == R || in(u.never, 0, n)) return false;
  // A stem is a verb when either verb set knows it.
  auto verb = [&](std::size_t from, std::size_t to) {
    if (from >= to) return false;
    a.set(r, w.mark(from));
    b.set(r, w.mark(to));
    return r.call(u.common_verb, a, b) || r.call(u.ambiguous_verb, a, b);
  };
  auto accept = [&](std::size_t e) {
    a.set(r, w.mark(e));
    b.set(r, root_start.get());
    const PtrVar end = r.ptr_local(word_end.get());
    r.call(u.strip, a, b, end);
    root_end.set(r, w.mark(e));
    return true;
  };
  // The verb part begins after a leading proclitic.
  std::size_t V = 0;
  const uint32_t first_morph = r.token_after(word_start.get(), u.morph);
  if (first_morph != 0 && r.token_is(first_morph, u.proclit)) {
    const int v = w.place_of(r.context(rvm::tok_right(first_morph), u.inp));
    if (v > 0) V = static_cast<std::size_t>(v);
  }
  a.set(r, w.mark(V));
  b.set(r, w.mark(E));
  if (V < E && r.call(u.one_syllable, a, b)) {
    bool begins = false;
    for (const Text& s : u.short_verbs) begins = begins || w.spells(V, s);
    if (!begins) return false;
    const uint32_t m = r.token_after(w.mark(V), u.morph);
    if (m != 0 && r.token_is(m, u.root) && r.context(rvm::tok_left(m), u.inp) == r.context(w.mark(V), u.inp))
      return false;
    if (w.one_of(V, u.not_short_first) && w.spells(V + 1, u.not_short_rest)) return false;
    const std::size_t last = E - 1;
    if (w.is(last, u.con) && !w.one_of(last, u.r_letter) && w.name(last) != w.name(E)) return false;
    std::size_t e = E;
    if (w.is(last, u.vow) && w.spells(E, u.te) && E + static_cast<std::size_t>(u.te.count) + 2 <= n)
      e += static_cast<std::size_t>(u.te.count);
    return accept(e);
  }
  auto one_of = [&](std::size_t k, const Text& t) { return k < n && w.one_of(k, t); };
  auto ends_before = [&](std::size_t k, const Text& t) { return w.spells_before(k, t); };
  auto two_letters = [&](const Text& t) { return t.count == 2; };
  // 1: a finite form in -o, -ano, -ono before lo, la, li, le. The first
  // ending that fits decides, so the longer ones are listed first: every
  // -ano and -ono form ends in -o too.
  {
    Verdict v = Verdict::next;
    bool at = false;
    for (const Text& t : u.a1_at) at = at || (two_letters(t) && w.spells(E, t));
    if (at)
      for (const Text& t : u.a1_endings) {
        const std::size_t len = static_cast<std::size_t>(t.count);
        if (E >= R + len + 1 && ends_before(E, t)) {
          if (verb(R, E - len)) v = Verdict::fail;
          break;
        }
      }
    if (v == Verdict::fail) return false;
  }
  // 2: a listed verb part, or a participle form before me or te.
  if (in(u.verb_parts, R, E)) return accept(E);
  if (one_of(E, u.a2_first) && one_of(E + 1, u.a2_second) && E + 4 <= n && in(u.participles, R, E + 1))
    return accept(E + 2);
  // 3: a participle stem and its vowel.
  if (E >= 1 && w.is(E - 1, u.vow) && in(u.participles, R, E - 1)) return accept(E);
  // 4: the second plural's te after an imperative's vowel.
  if (w.spells(E, u.te) && E + 4 <= n && E >= 2 && one_of(E - 1, u.a4_before)) {
    if (verb(R, E - 1)) return accept(E + 2);
    return false;
  }
  // 5: a gerund.
  if (ends_before(E, u.a5_four) || (ends_before(E, u.a5_three) && E >= 4 && one_of(E - 4, u.a5_before)))
    return accept(E);
  // 6: the first plural's imperative (-iamo).
  if (E >= 4 && one_of(E - 4, u.a6_first) && one_of(E - 3, u.a6_second) && one_of(E - 2, u.a6_third) &&
      one_of(E - 1, u.a6_fourth)) {
    const std::size_t stem_end = E - 4;
    if (n - E == 2 && one_of(E, u.a6_two_first) && (in(u.participles, R, E + 1) || in(u.participles_2, R, E + 1)))
      return false;
    const std::size_t five = static_cast<std::size_t>(u.a6_five.count);
    if ((w.spells(E, u.a6_five) && n == E + five + 1 && one_of(E + five, u.a6_five_next)) ||
        (w.spells(E, u.a6_three) && n == E + static_cast<std::size_t>(u.a6_three.count)))
      return accept(E);
    if (stem_end <= R) return false;
    if (verb(R, stem_end) || in(u.stems_111, R, stem_end)) return accept(E);
    return false;
  }
  // 7: an infinitive, whole or cut (portarlo, prenderlo). Each optional
  // letter may be there or not, so where both are written the ending may
  // still stop before the last alone; a reading with no stem letter before
  // the ending does not open the pattern, and the next one is tried.
  {
    std::size_t ends[4];
    std::size_t count = 0;
    const bool last_opt = E > 0 && one_of(E - 1, u.a7_opt2);
    if (last_opt && E > 1 && one_of(E - 2, u.a7_opt1)) ends[count++] = E - 2;
    if (last_opt) ends[count++] = E - 1;
    if (E > 0 && one_of(E - 1, u.a7_opt1)) ends[count++] = E - 1;
    ends[count++] = E;
    std::size_t matched = 0;
    for (std::size_t i = 0; i < count && matched == 0; ++i) {
      const std::size_t end = ends[i];
      if (end >= 3 && end - 3 > R && one_of(end - 3, u.a7_first) && one_of(end - 2, u.a7_second) &&
          one_of(end - 1, u.a7_third))
        matched = end;
    }
    if (matched != 0) {
      if (!verb(R, matched - 3) && !in(u.before_66, R, E)) return false;
      if (ends_before(E, u.a7_before) && w.spells(E, u.a7_at)) return false;
      return accept(E);
    }
  }
  // 8: bene, pene, cene: no enclitic.
  if (w.spells(E, u.a8_at) && E >= 1 && one_of(E - 1, u.a8_before)) return false;
  // 9: a verb ending between the stem and the enclitics (portandolo).
  for (std::size_t S = R + 1; S < E; ++S) {
    if (!in(u.between, S, E)) continue;
    std::size_t k = S;
    if (k > R + 1 && one_of(k - 1, u.a9_first)) --k;
    if (k > R + 1 && one_of(k - 1, u.a9_second)) --k;
    u.work.set(r, w.mark(k));
    if (verb(R, k)) return accept(E);
  }
  return false;
}

#define STRIP_ENCLITICS_USES(X) X(Rule, pronounce, "assign_enclitic_pronun")
RVM_USES(StripEncliticsUses, STRIP_ENCLITICS_USES);

bool strip_enclitics(rvm::Rule& r, const StripEncliticsUses& u, PtrVar clitic_start, PtrVar root_start, PtrVar end) {
  (void)root_start;
  if (clitic_start.get() == 0) return false;
  r.call(u.pronounce, clitic_start, end);
  return true;
}

#define ENCLITIC_ROW(X, a) X(Action, a_##a, "morphs.enclitics:" #a) X(Text, p_##a, "enclitics." #a)
#define ASSIGN_ENCLITIC_PRONUN_USES(X)      \
  ITIT61_MORPH_DICTIONARY_USES(X, "morphs.enclitics") \
  X(Text, morph, "morphs.clit")             \
  ITIT61_ENCLITICS(ENCLITIC_ROW, X)
RVM_USES(AssignEncliticPronunUses, ASSIGN_ENCLITIC_PRONUN_USES);

const Text* phones_of(const AssignEncliticPronunUses& u, int32_t code) {
  const Text* phones = nullptr;
  ITIT61_ENCLITICS(ITIT61_PHONES_OF, X)
  return phones;
}

}  // namespace

RVM_SHARED_LOCALS(enclitics, 3);
RVM_SHARED(strip_enclitics);
RVM_SHARED_AS(assign_enclitic_pronun, dictionary_piece<AssignEncliticPronunUses>);

}  // namespace itit61::morphs
