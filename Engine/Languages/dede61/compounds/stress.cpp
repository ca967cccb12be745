// Compound stress: once every part of a compound has its own stress, the
// word keeps one primary stress, on its first part (the default pattern)
// or on its last (the marked one: words ending in a particle, listed root
// pairs, listed hyphenated words), the other parts' stresses lowered.
#include "Engine/Languages/dede61/compounds/compounds.h"
#include "Engine/Languages/dede61/morphs/morphs_rules.h"

namespace dede61::compounds {
namespace {

using rvm::PtrVar;

// More syllables than a word has: a walk that does not reach the end of
// its stretch by then stops.
constexpr int kStressMaxSyllables = 100000;
// A word of this many parts loses the secondary stress of its second part.
constexpr int kPartsWithoutSecondary = 4;

#define COMPOUND_STRESS_USES(X)        \
  X(Stream, syllable, "syllable")      \
  X(Stream, morph, "morph")            \
  X(Stream, word, "word")              \
  X(Field, value, "syllable.name")     \
  X(Field, numwrd, "word.numwrd")      \
  X(Value, root, "morph.name=root")    \
  X(Ptr, word_start, "cur_word_start") \
  X(Ptr, from, "scratch_span_start")   \
  X(Ptr, to, "scratch_span_end")
RVM_USES(CompoundStressUses, COMPOUND_STRESS_USES);

// The syllable tokens from `first` to `last`, left to right.
std::vector<uint32_t> syllables_between(const rvm::Rule& r, int32_t syllable, uint32_t first, uint32_t last) {
  std::vector<uint32_t> out;
  uint32_t x = r.context(first, syllable);
  const uint32_t stop = r.context(last, syllable);
  for (int n = 0; x != 0 && x != stop && n < kStressMaxSyllables; ++n) {
    const uint32_t next = r.step(x, syllable);
    if (next == 0) break;
    if (rvm::is_mark(next)) {
      x = next;
      continue;
    }
    out.push_back(next);
    x = rvm::tok_right(next);
  }
  return out;
}

bool set_value(rvm::Rule& r, const CompoundStressUses& u, uint32_t token, int16_t v) {
  u.from.set(r, rvm::tok_left(token));
  u.to.set(r, rvm::tok_right(token));
  return r.mark(u.value, v, u.from, u.to);
}

// Stress on the first part: the first primary stays, later primaries
// become secondary (the second of a word of four parts or more none), and
// other stresses go unless a root begins at their syllable.
bool assign_default_compound_stress(rvm::Rule& r, const CompoundStressUses& u, PtrVar first, PtrVar last) {
  const uint32_t word = r.token_after(u.word_start.get(r), u.word);
  const bool many_parts = word != 0 && r.field(word, u.numwrd) >= kPartsWithoutSecondary;
  int primaries = 0;
  for (uint32_t s : syllables_between(r, u.syllable, first.get(), last.get())) {
    const int32_t v = r.field(s, u.value);
    if (v <= 0) continue;
    if (v == 1) {
      ++primaries;
      if (primaries > 1) set_value(r, u, s, primaries == 2 && many_parts ? 0 : 2);
      continue;
    }
    const uint32_t left = rvm::tok_left(s);
    const bool root_starts = r.on_stream(left, u.morph) && r.token_is(r.next_token(left, u.morph), u.root);
    if (!root_starts) set_value(r, u, s, 0);
  }
  return true;
}

}  // namespace

RVM_SHARED(assign_default_compound_stress);

namespace {

// Stress on the last part: the last primary stays, the other primaries
// become secondary and every other stress goes.
bool assign_marked_compound_stress(rvm::Rule& r, const CompoundStressUses& u, PtrVar first, PtrVar last) {
  const std::vector<uint32_t> syllables = syllables_between(r, u.syllable, first.get(), last.get());
  bool kept = false;
  for (auto it = syllables.rbegin(); it != syllables.rend(); ++it) {
    const int32_t v = r.field(*it, u.value);
    if (v <= 0) continue;
    if (v == 1 && !kept) {
      kept = true;
      continue;
    }
    set_value(r, u, *it, v == 1 ? 2 : 0);
  }
  return true;
}

}  // namespace

RVM_SHARED(assign_marked_compound_stress);

namespace {

#define STRESS_ADJUSTMENT_USES(X)                           \
  X(Stream, inp, "inp")                                     \
  X(Fence, morph, "morph")                                  \
  X(Stream, word, "word")                                   \
  X(Field, numwrd, "word.numwrd")                           \
  X(Value, root, "morph.name=root")                         \
  X(Value, pre, "morph.name=pre")                           \
  X(Value, part, "morph.name=part")                         \
  X(Value, suf, "morph.name=suf")                           \
  X(Value, infl, "morph.name=infl")                         \
  X(Value, particle, "morph.root_type=particle")            \
  X(Value, noun, "word.category=noun")                      \
  X(Value, undef, "word.category=undef")                    \
  X(Value, upper, "inp.letcase=upper")                      \
  X(Ptr, sentence_end, "sent_end")                          \
  X(Ptr, whole_start, "cur_word_start")                     \
  X(Ptr, whole_end, "cur_word_end")                         \
  X(Ptr, hyphen, "hyphen_split")                            \
  X(Text, C1, "compound_stress.jahrhundert")                \
  X(Text, C2, "compound_stress.all")                        \
  X(Texts, ier_forms, kIerForms)                            \
  X(Texts, native_ieren, kNativeIeren)                      \
  X(Texts, degree, kDegree)                                 \
  X(Value, con, "inp.letter_type=con")                      \
  X(Texts, noun_particles, kNounParticles)                  \
  X(Set, particle_words, "words.set_181")                   \
  X(Set, hyphenated, "words.set_182")                       \
  X(Set, root_pairs, "words.set_183")                       \
  X(Rule, default_stress, "assign_default_compound_stress") \
  X(Rule, marked_stress, "assign_marked_compound_stress")
constexpr char kNounParticles[] = "compound_stress.heim compound_stress.weg";
constexpr char kNativeIeren[] = "compound_stress.frieren compound_stress.schmieren compound_stress.verlieren";
// The forms of an -ieren verb at the word's end, the ier first in each.
constexpr char kIerForms[] =
    "compound_stress.ieren compound_stress.iert compound_stress.ierte compound_stress.ierten compound_stress.iertes "
    "compound_stress.ierter compound_stress.iertem compound_stress.ierst compound_stress.iere";
constexpr char kDegree[] = "compound_stress.hoch compound_stress.gut compound_stress.wohl";
RVM_USES(StressAdjustmentUses, STRESS_ADJUSTMENT_USES);

// Which pattern a compound takes, and where: a two-part word ending in a
// particle or beginning with all- takes the marked one unless listed or
// a noun whose particle is the noun Heim or Weg (Altenheim, Seniorenheim),
// a word in Jahrhundert- the marked one, a listed hyphenated word the
// default from the hyphen on and then the marked one, a listed root pair
// the marked one on the pair; every other word the default.
bool compound_stress_adjustment(rvm::Rule& r, const StressAdjustmentUses& u) {
  const uint32_t w0 = u.whole_start.get(r), w1 = u.whole_end.get(r);
  const Seam w(r, u.inp, u.morph, w0, w1);
  const uint32_t word = r.token_after(w0, u.word);
  const int32_t parts = word == 0 ? 0 : r.field(word, u.numwrd);
  const auto Default = [&](const auto& a, const auto& b) { r.call(u.default_stress, a, b); };
  const auto Marked = [&](const auto& a, const auto& b) { r.call(u.marked_stress, a, b); };
  const auto morph_at = [&](int k) { return r.on_stream(w.mark(k), u.morph); };

  const bool particle_end = r.token_is(r.token_before(w1, u.morph), u.particle);
  const bool noun =
      morphs::reads_as_noun(r, {u.word, word, w1, u.sentence_end.get(r), w.is(0, u.upper)}, u.noun, u.undef);
  const auto noun_particle_end = [&] {
    for (const rvm::use::Text& t : u.noun_particles)
      if (w.ends(w.size(), t) && morph_at(w.size() - t.count)) return true;
    return false;
  };
  if (parts == 2 && (particle_end || (w.begins(0, u.C2) && morph_at(u.C2.count)))) {
    if (w.in(u.particle_words, 0, w.size()) || (particle_end && noun && noun_particle_end()))
      Default(u.whole_start, u.whole_end);
    else
      Marked(u.whole_start, u.whole_end);
    return true;
  }
  if (w.begins(0, u.C1) && morph_at(u.C1.count) &&
      r.token_is(r.next_token(w.mark(u.C1.count), u.morph), u.root)) {
    Marked(u.whole_start, u.whole_end);
    return true;
  }
  // An -ieren verb after a consonant keeps the stress on its ier in every
  // form, whatever part the search cut before it (buchstabieren,
  // fotokopiert, and the false seams of loans: interpre|tieren,
  // reser|viert); the few native verbs in -ieren leave the compound its
  // first part's (tief|gefrieren), and so do a particle that leads the
  // word (aus|zu|probieren) and an adverb of degree (hoch|motiviert); a
  // noun ends so as a plural of -ier (Wert|papiere, Schach|turnieren).
  int ier = -1;
  for (const rvm::use::Text& t : u.ier_forms)
    if (w.ends(w.size(), t)) ier = w.size() - t.count;
  bool native = noun || r.token_is(r.token_after(w0, u.morph), u.part);
  for (const rvm::use::Text& t : u.native_ieren) native = native || w.ends(w.size(), t);
  for (const rvm::use::Text& t : u.degree) native = native || (w.begins(0, t) && morph_at(t.count));
  if (ier > 0 && w.is(ier - 1, u.con) && !native) {
    Marked(u.whole_start, u.whole_end);
    return true;
  }
  // T: the word less the suffixes and inflections at its end.
  int t = -1;
  if (r.on_stream(w1, u.morph)) {
    uint32_t x = w1;
    for (uint32_t m = r.token_before(x, u.morph); r.token_is_any(m, u.suf, u.infl); m = r.token_before(x, u.morph))
      x = rvm::tok_left(m);
    t = w.place(x);
  }
  // Only a hyphen inside this word counts: the cut may be an earlier
  // word's where the search cleared nothing.
  const int hyphen = w.place(u.hyphen.get(r));
  if (hyphen > 0 && hyphen < w.size() && t > 0 && w.in(u.hyphenated, 0, t)) {
    Default(u.hyphen, u.whole_end);
    Marked(u.whole_start, u.whole_end);
    return true;
  }
  // The root pairs: from each morph that no prefix or particle precedes,
  // a root, anything but a root, and the next root.
  if (t > 0) {
    const PtrVar v = r.ptr_local(), end = r.ptr_local();
    for (uint32_t x = r.context(w0, u.morph), n = 0; x != 0 && w.place(x) >= 0 && w.place(x) < t && n < 10000; ++n) {
      const uint32_t first = r.next_token(x, u.morph);
      if (first == 0) break;
      const uint32_t next = rvm::tok_right(first);
      if (r.token_is_any(r.token_before(x, u.morph), u.pre, u.part) || !r.token_is(first, u.root)) {
        x = next;
        continue;
      }
      uint32_t second = r.next_token(next, u.morph);
      while (second != 0 && !r.token_is(second, u.root) && w.place(rvm::tok_right(second)) >= 0)
        second = r.next_token(rvm::tok_right(second), u.morph);
      if (r.token_is(second, u.root)) {
        const int a = w.place(x), b = w.place(rvm::tok_right(second));
        if (a >= 0 && b > a && w.in(u.root_pairs, a, b)) {
          v.set(r, x);
          end.set(r, rvm::tok_right(second));
          Marked(v, end);
          if (parts >= 3) Default(u.whole_start, u.whole_end);
          return true;
        }
      }
      x = next;
    }
  }
  Default(u.whole_start, u.whole_end);
  return true;
}

}  // namespace

RVM_SHARED(compound_stress_adjustment);

}  // namespace dede61::compounds
