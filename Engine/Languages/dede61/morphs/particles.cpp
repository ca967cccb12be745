// The particle strippers at the start of the root: the particle zu and
// the particles whose stress varies with the verb (durch, über, um ...),
// marked zu and var; and the stressed particles (ab, auf, zurück ...),
// stripped one after another and marked str, until the word's particle
// weight reaches two.
#include "Engine/Languages/dede61/morphs/morphs_rules.h"

namespace dede61::morphs {
namespace {

using rvm::PtrVar;

// The particle alternatives in the order they are tried; the special one
// (um) asks what follows it, the two-part ones are a spelling's two halves
// (miss, miß).
struct Alternative {
  const rvm::use::Text* first;
  const rvm::use::Text* second;
  bool special;
};

#define VARIABLE_PARTICLE_USES(X)                       \
  X(Stream, inp, "inp")                                 \
  X(Stream, morph, "morph")                             \
  X(Stream, word, "word")                               \
  X(Fence, morph_fence, "morph")                        \
  X(Ptr, root_start, "root_start")                      \
  X(Ptr, whole_start, "whole_word_start")               \
  X(Short, particle_count, "particle_count")            \
  X(Short, compound_parts, "compound_parts")            \
  X(Value, noun, "word.category=noun")                  \
  X(Value, zu_stress, "morph.stress_type=zu")           \
  X(Value, var_stress, "morph.stress_type=var")         \
  X(Set, zu_kept, "words.set_149")                      \
  X(Set, zu_stripped, "words.set_150")                  \
  X(Set, um_kept, "words.set_146")                      \
  X(Set, um_stripped, "words.set_147")                  \
  X(Text, zu, "variable_particle.zu")                   \
  X(Text, durch, "variable_particle.durch")             \
  X(Text, hinter, "variable_particle.hinter")           \
  X(Text, um, "variable_particle.um")                   \
  X(Text, mi, "variable_particle.mi")                   \
  X(Text, ss, "variable_particle.ss")                   \
  X(Text, sz, "variable_particle.sz")                   \
  X(Text, ueber, "variable_particle.ueber")             \
  X(Text, ob, "variable_particle.ob")                   \
  X(Text, unter, "variable_particle.unter")             \
  X(Text, voll, "variable_particle.voll")               \
  X(Text, wider, "variable_particle.wider")             \
  X(Text, wieder, "variable_particle.wieder")           \
  X(Text, after_b, "um_follower.b")                     \
  X(Text, after_st, "um_follower.st")                   \
  X(Text, after_sch, "um_follower.sch")                 \
  X(Text, after_f, "um_follower.f")                     \
  X(Text, after_ge, "um_follower.ge")                   \
  X(Text, after_ge_b, "um_follower.ge_b")               \
  X(Text, after_ge_h, "um_follower.ge_h")               \
  X(Text, after_z, "um_follower.z")                     \
  X(Rule, possible_strip, "possible_particle_strip")    \
  X(Rule, particles, "ger_particles")                   \
  X(Rule, stressed, "strip_stressed_particle")
RVM_USES(VariableParticleUses, VARIABLE_PARTICLE_USES);

// The shortest words of sets 149 and 146 after the particle's start, and
// of set 147.
constexpr int kZuKeptAfter = 3;
constexpr int kUmKeptShortest = 3;
constexpr int kUmStrippedShortest = 4;

enum class Strip : uint8_t { done, refused, unmarked };

bool strip_variable_particle(rvm::Rule& r, const VariableParticleUses& u) {
  const PtrVar a = r.ptr_local(u.root_start.get(r));
  const PtrVar b = r.ptr_local();
  // Strips a..b marked so; unmarked when the dictionary left no morph
  // there, which sends the rule on to its next alternative.
  const auto strip = [&](const rvm::use::Value& stress) {
    if (!r.call(u.possible_strip, a, b)) return Strip::refused;
    r.call(u.particles, a, b);
    return r.mark(stress, a, b) ? Strip::done : Strip::unmarked;
  };
  const auto noun = [&] { return word_is(r, u.word, u.whole_start.get(r), u.noun); };

  if (u.particle_count.get(r) <= 1) {
    const StemLetters w(r, u.inp, u.morph, a, r.ptr_local());
    if (w.begins(0, u.zu)) {
      const int end = u.zu.count;
      b.set(r, w.mark_at(end));
      bool take = u.compound_parts.get(r) < 2 || noun();
      for (int c = end + kZuKeptAfter; c <= w.size(); ++c) {
        if (!w.in(u.zu_kept, 0, c)) continue;
        take = false;
        for (int d = c + 1; d <= w.size() && !take; ++d) take = w.in(u.zu_stripped, 0, d);
        break;
      }
      if (!take) return true;
      const Strip s = strip(u.zu_stress);
      if (s == Strip::refused) return false;
      if (s == Strip::done) {
        a.set(r, b.get());
        r.call(u.stressed);
      }
    }
  }
  if (u.particle_count.get(r) > 1) return true;

  const Alternative alternatives[] = {
      {&u.durch, nullptr, false}, {&u.hinter, nullptr, false}, {&u.um, nullptr, true},
      {&u.mi, &u.ss, false},      {&u.mi, &u.sz, false},       {&u.ueber, nullptr, false},
      {&u.ob, nullptr, false},    {&u.unter, nullptr, false},  {&u.voll, nullptr, false},
      {&u.wider, nullptr, false}, {&u.wieder, nullptr, false},
  };
  const StemLetters w(r, u.inp, u.morph, a, r.ptr_local());
  for (const Alternative& alt : alternatives) {
    if (!w.begins(0, *alt.first)) continue;
    int end = alt.first->count;
    if (alt.second != nullptr) {
      if (!w.begins(end, *alt.second)) continue;
      end += alt.second->count;
    }
    b.set(r, w.mark_at(end));
    if (alt.special) {
      const bool follows = w.begins(end, u.after_b) || w.begins(end, u.after_st) || w.begins(end, u.after_sch) ||
                           w.begins(end, u.after_f) ||
                           (w.begins(end, u.after_ge) && (w.begins(end + u.after_ge.count, u.after_ge_b) ||
                                                          w.begins(end + u.after_ge.count, u.after_ge_h))) ||
                           w.begins(end, u.after_z);
      if (follows && w.leading_part_in(u.um_kept, 0, w.size(), kUmKeptShortest) >= 0) return false;
      if (!follows && w.leading_part_in(u.um_stripped, 0, w.size(), kUmStrippedShortest) < 0) return false;
    }
    const Strip s = strip(u.var_stress);
    if (s == Strip::refused) return false;
    if (s == Strip::unmarked) continue;
    r.call(u.stressed);
    return true;
  }
  return true;
}

// The groups of the stressed particles: plain ones; guarded ones, which
// are no particle before the word's end or before a stem of set 148 (an
// in Anker, ein in einig); and ur, a particle of nouns only.
enum class Group : uint8_t { plain, guarded, noun };

// In the order tried: a longer particle before a shorter one it begins
// with (herauf before her).
#define DEDE61_STRESSED_PARTICLES(P, X)                                                                      \
  P(X, zusammen, plain) P(X, zurueck, plain) P(X, entgegen, plain) P(X, empor, plain) P(X, hierher, plain)                \
  P(X, herunter, plain) P(X, herueber, plain) P(X, heraus, plain) P(X, herauf, plain) P(X, herein, plain) P(X, heran, plain)  \
  P(X, herab, plain) P(X, herbei, plain) P(X, herum, plain) P(X, hervor, plain) P(X, her, plain) P(X, hinunter, plain)       \
  P(X, hinueber, plain) P(X, hinaus, plain) P(X, hinauf, plain) P(X, hinein, plain) P(X, hinab, plain) P(X, hinweg, plain)   \
  P(X, hinzu, plain) P(X, hin, guarded) P(X, voraus, plain) P(X, voran, plain) P(X, vorbei, plain) P(X, vorueber, plain) P(X, vor, guarded)       \
  P(X, umher, plain) P(X, nieder, plain) P(X, weiter, plain) P(X, nach, plain) P(X, fort, plain) P(X, fern, plain)           \
  P(X, drein, plain) P(X, dar, guarded) P(X, heim, plain) P(X, los, plain) P(X, mit, plain) P(X, weg, plain) P(X, bei, plain)   \
  P(X, auf, plain) P(X, aus, plain) P(X, ab, guarded) P(X, an, guarded) P(X, ein, guarded) P(X, ur, noun)

#define STRESSED_PARTICLE_USE(X, name, group) X(Text, sp_##name, "stressed_particle." #name)
#define STRESSED_PARTICLE_USES(X)                    \
  X(Stream, inp, "inp")                              \
  X(Stream, morph, "morph")                          \
  X(Stream, word, "word")                            \
  X(Fence, morph_fence, "morph")                     \
  X(Ptr, root_start, "root_start")                   \
  X(Ptr, word_end, "cur_word_end")                   \
  X(Ptr, word_token, "word_token_start")             \
  X(Short, particle_count, "particle_count")         \
  X(Value, noun, "word.category=noun")               \
  X(Value, undef, "word.category=undef")             \
  X(Value, upper, "inp.letcase=upper")               \
  X(Ptr, sentence_end, "sent_end")                   \
  X(Ptr, whole_end, "whole_word_end")                \
  X(Value, str, "morph.stress_type=str")             \
  X(Set, no_particle_before, "words.set_148")        \
  X(Rule, possible_strip, "possible_particle_strip") \
  X(Rule, particles, "ger_particles")                \
  DEDE61_STRESSED_PARTICLES(STRESSED_PARTICLE_USE, X)
RVM_USES(StressedParticleUses, STRESSED_PARTICLE_USES);
#undef STRESSED_PARTICLE_USE

// The particle weight at which no more particles are stripped, and the
// fewest letters a noun's particle leaves for its root.
constexpr int kParticleWeight = 2;
constexpr int kNounParticleRest = 3;

bool strip_stressed_particle(rvm::Rule& r, const StressedParticleUses& u) {
  struct Entry {
    const rvm::use::Text* letters;
    Group group;
  };
#define STRESSED_PARTICLE_ENTRY(X, name, group) Entry{&u.sp_##name, Group::group},
  const Entry entries[] = {DEDE61_STRESSED_PARTICLES(STRESSED_PARTICLE_ENTRY, _)};
#undef STRESSED_PARTICLE_ENTRY
  const PtrVar s = r.ptr_local();
  const PtrVar e = r.ptr_local();
  const PtrVar edge = r.ptr_local();
  // ur leads a noun (or a capitalised word alone that the categories left
  // undecided, which German capitals mark as one) and a root of three letters at
  // least: Urin, Ural and Uran begin with no particle.
  const auto noun_particle_here = [&](int count) {
    const StemLetters w(r, u.inp, u.morph, s, edge);
    if (w.size() - count < kNounParticleRest) return false;
    const NounCues cues{u.word, r.next_token(r.context(u.word_token.get(r), u.word), u.word), u.whole_end.get(r),
                        u.sentence_end.get(r), w.is(0, u.upper)};
    return reads_as_noun(r, cues, u.noun, u.undef);
  };
  // Each pass strips a particle that adds to the weight, so the weight
  // ends the loop within its own number of passes.
  for (int pass = 0; pass < kParticleWeight && u.particle_count.get(r) < kParticleWeight; ++pass) {
    s.set(r, u.root_start.get(r));
    const StemLetters w(r, u.inp, u.morph, s, edge);
    const Entry* found = nullptr;
    for (const Entry& x : entries) {
      if (!w.begins(0, *x.letters)) continue;
      e.set(r, w.mark_at(x.letters->count));
      if (x.group == Group::guarded &&
          (r.same(e, u.word_end) || w.leading_part_in(u.no_particle_before, x.letters->count, w.size(), 1) >= 0))
        continue;
      if (x.group == Group::noun && !noun_particle_here(x.letters->count)) continue;
      if (!r.call(u.possible_strip, s, e)) return false;
      if (!r.call(u.particles, s, e)) continue;
      // Every group is stressed: its particle weighs two.
      if (!r.mark(u.str, s, e)) continue;
      u.particle_count.set(r, u.particle_count.get(r) + 1);
      found = &x;
      break;
    }
    if (found == nullptr || r.same(u.root_start, s)) return true;
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(strip_variable_particle, 12);
RVM_SHARED_LOCALS(strip_stressed_particle, 12);

}  // namespace dede61::morphs
