// The stress of a word led by a particle or a stressed prefix: the
// particle (or prefix) takes the primary stress and the root the
// secondary, unless the word's morphs, its letters after the stem and the
// word lists say the particle is inseparable here (übersetzen,
// Übersetzung against Übergang, umfahren).
#include <cstddef>

#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/dede61/morphs/morphs_rules.h"
#include "Engine/Languages/dede61/syllables/syllables_rules.h"

namespace dede61::syllables {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;

#define GER_PARTICLE_STRESS_USES(X)                      \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Stream, morph, "morph")                              \
  X(Stream, phone, "phone")                              \
  X(Value, pre, "morph.name=pre")                        \
  X(Value, part, "morph.name=part")                      \
  X(Value, root, "morph.name=root")                      \
  X(Value, infl, "morph.name=infl")                      \
  X(Value, str, "morph.stress_type=str")                 \
  X(Value, var, "morph.stress_type=var")                 \
  X(Value, zu, "morph.stress_type=zu")                   \
  X(Value, particle_root, "morph.root_type=particle")    \
  X(Value, noun, "word.category=noun")                   \
  X(Value, undef, "word.category=undef")                 \
  X(Value, upper, "inp.letcase=upper")                   \
  X(Value, short_, "phone.length=short")                 \
  X(Ptr, start, "cur_word_start")                        \
  X(Ptr, end, "cur_word_end")                            \
  X(Ptr, word_token_start, "word_token_start")           \
  X(Ptr, sentence_end, "sent_end")                       \
  X(Ptr, whole_end, "whole_word_end")                    \
  X(Ptr, stem_start, "root_start")                       \
  X(Ptr, stem_end, "root_end")                           \
  X(Short, placed, "word_stress_placed")                 \
  X(Set, root_particle_before, "words.set_125")          \
  X(Set, never, "words.set_126")                         \
  X(Set, prefix_unstressed, "words.set_127")             \
  X(Set, inseparable_verbs, "words.set_128")             \
  X(Set, stressed_nouns, "words.set_130")                \
  X(Set, separable_stems, "words.set_134")               \
  X(Text, noun_ending, "particle_stress.ung")            \
  X(Text, wider, "particle_stress.wider")                \
  X(Text, infinitive, "particle_stress.en")              \
  X(Text, stem_t, "particle_stress.t")                   \
  X(Text, aus, "particle_stress.aus")                    \
  X(Text, mi, "variable_particle.mi")                    \
  X(Text, ss, "variable_particle.ss")                    \
  X(Text, sz, "variable_particle.sz")                    \
  X(Rule, stress, "insert_ger_particle_stress")          \
  X(Rule, insert, "insert_stress")
RVM_USES(GerParticleStressUses, GER_PARTICLE_STRESS_USES);

bool assign_ger_particle_stress(Rule& r, const GerParticleStressUses& u) {
  const Places at(r);
  const uint32_t start = u.start.get(r), end = u.end.get(r), stem_start = u.stem_start.get(r),
                 stem_end = u.stem_end.get(r);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  auto in = [&](const rvm::use::Set& s, uint32_t from, uint32_t to) {
    if (from == 0 || to == 0) return false;
    a.set(r, from);
    b.set(r, to);
    return r.in_set(s, u.inp, a, b);
  };
  const PtrVar p = r.ptr_local();
  auto stress = [&](uint32_t position) {
    p.set(r, position);
    r.call(u.stress, p);
    return true;
  };
  const std::vector<uint32_t> m = tokens_between(r, at, u.morph, start, end);
  const std::size_t count = m.size();
  auto is = [&](std::size_t k, const rvm::use::Value& v) { return k < count && r.token_is(m[k], v); };
  auto is2 = [&](std::size_t k, const rvm::use::Value& name, const rvm::use::Value& type) {
    return is(k, name) && is(k, type);
  };
  auto right_of = [&](std::size_t k) { return rvm::tok_right(m[k]); };
  auto ends_at_stem = [&](std::size_t k) { return k < count && at.same(right_of(k), stem_start); };

  // 1. A word that never takes particle stress.
  if (in(u.never, start, stem_end)) return false;
  // 2. A word ending in a particle root; a noun led by a particle
  // stresses that one (Ausweg, Heimweg; the adverbs vorher, nachher keep
  // the last).
  if (count > 0 && r.token_is(m[count - 1], u.particle_root)) {
    const categories::WordLetters w(r, u.inp, r.ptr_local(start), r.ptr_local(end));
    const uint32_t word = r.token_after(u.word_token_start.get(r), u.word);
    if (count >= 2 && is(0, u.part) &&
        morphs::reads_as_noun(r, {u.word, word, u.whole_end.get(r), u.sentence_end.get(r), w.is(0, u.upper)},
                              u.noun, u.undef))
      stress(right_of(0));
    else
      stress(in(u.root_particle_before, start, end) ? rvm::tok_left(m[count - 1]) : end);
    return u.placed.set(r, int16_t{1});
  }
  // 3. A stressed prefix, alone or after another prefix.
  std::size_t k = is2(0, u.pre, u.str) ? 0 : (is(0, u.pre) && is2(1, u.pre, u.str)) ? 1 : count;
  if (k < count) {
    const uint32_t after = right_of(k);
    std::size_t j = k + 1;
    if (is(j, u.pre) || is(j, u.part)) ++j;
    if (is(j, u.root)) {
      if (in(u.prefix_unstressed, start, right_of(j))) return false;
      for (++j; is(j, u.infl); ++j)
        if (in(u.prefix_unstressed, start, right_of(j))) return false;
    }
    return stress(after);
  }
  // 4. A stressed or zu particle, prefixes around it, up to the stem.
  {
    std::size_t j = is(0, u.pre) ? 1 : 0;
    if (is2(j, u.part, u.str) || is2(j, u.part, u.zu)) {
      const std::size_t particle = j++;
      if (is(j, u.pre)) ++j;
      if (ends_at_stem(j - 1)) return stress(right_of(particle));
    }
  }
  // 5. A variable particle, an optional prefix, then the stem.
  if (is2(0, u.part, u.var) && (ends_at_stem(0) || (is(1, u.pre) && ends_at_stem(1)))) {
    const uint32_t after = right_of(0);
    const categories::WordLetters w(r, u.inp, r.ptr_local(start), r.ptr_local(end));
    const categories::WordLetters stem(r, u.inp, r.ptr_local(start), r.ptr_local(stem_end));
    const int s = stem.size();
    auto end_after_stem = [&](const Text& t) { return w.begins(s, t) ? w.mark_at(s + t.count) : 0u; };
    // A noun in -ung (the stem's own ending or the letters after it)
    // stresses its particle only when listed.
    if (s >= u.noun_ending.count && stem.ends(s, u.noun_ending)) return in(u.stressed_nouns, start, stem_end) && stress(after);
    if (const uint32_t noun_end = end_after_stem(u.noun_ending); noun_end != 0)
      return in(u.stressed_nouns, start, noun_end) && stress(after);
    const uint32_t word = r.token_after(u.word_token_start.get(r), u.word);
    const auto as_noun = [&] {
      const uint32_t next = r.token_after(stem_end, u.morph, end);
      if (next == 0) return stress(after);
      if (in(u.prefix_unstressed, start, rvm::tok_right(next))) return false;
      return stress(after);
    };
    if (r.token_is(word, u.noun)) return as_noun();
    if (w.begins(0, u.wider)) return !in(u.prefix_unstressed, start, stem_end) && stress(after);
    if (is(1, u.pre)) return stress(after);
    // miss is never separated from a verb (es misslingt, missbraucht): its
    // infinitive stresses the stem as its other forms do (misslingen); the
    // noun a capital marks keeps it on the particle (Misstrauen).
    const bool miss = w.begins(0, u.mi) && (w.begins(u.mi.count, u.ss) || w.begins(u.mi.count, u.sz)) &&
                      !morphs::reads_as_noun(
                          r, {u.word, word, u.whole_end.get(r), u.sentence_end.get(r), w.is(0, u.upper)}, u.noun,
                          u.undef);
    if (const uint32_t infinitive_end = end_after_stem(u.infinitive); infinitive_end != 0)
      return !miss && !in(u.inseparable_verbs, start, infinitive_end) && stress(after);
    if (in(u.separable_stems, start, stem_end)) return stress(after);
    if (s > 0 && stem.ends(s, u.stem_t) && in(u.separable_stems, start, stem.mark_at(s - u.stem_t.count)))
      return stress(after);
    // A capitalised word alone that the categories left undecided (a
    // heading, a word spoken by itself) and no verb ending has claimed
    // above is read as the noun German capitals mark (Umfrage, Vollmond,
    // Unterschrift).
    if (morphs::reads_as_noun(r, {u.word, word, u.whole_end.get(r), u.sentence_end.get(r), w.is(0, u.upper)},
                              u.noun, u.undef))
      return as_noun();
    return false;
  }
  // 6. zu between two particles before the root.
  if (is2(0, u.part, u.zu) && is2(1, u.part, u.var) && is(2, u.root)) return false;
  // 7. A particle and zu: the zu is short, unless the particle ends in
  // aus and a prefix follows the zu.
  if (is(0, u.part) && is2(1, u.part, u.zu)) {
    stress(right_of(0));
    a.set(r, rvm::tok_left(m[0]));
    b.set(r, right_of(0));
    const categories::WordLetters first(r, u.inp, a, b);
    if (first.ends(first.size(), u.aus) && is(2, u.pre)) return true;
    const uint32_t last = r.token_before(r.context(right_of(1), u.phone, rvm::leftwards), u.phone);
    if (last != 0) {
      a.set(r, rvm::tok_left(last));
      b.set(r, rvm::tok_right(last));
      r.mark(u.short_, a, b);
    }
    return true;
  }
  // 8. Particle, prefix, particle: the second particle's syllables take
  // secondary stress, and the root none.
  if (is(0, u.part) && is(1, u.pre) && is(2, u.part)) {
    stress(right_of(0));
    a.set(r, right_of(1));
    b.set(r, right_of(2));
    r.call(u.insert, a, b, r.short_local(2));
    return u.placed.set(r, int16_t{1});
  }
  // 9. Two particles: the second one.
  if (is(0, u.part) && is(1, u.part)) return stress(right_of(1));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(assign_ger_particle_stress, 24);

}  // namespace dede61::syllables
