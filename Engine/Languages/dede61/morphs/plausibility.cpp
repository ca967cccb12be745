// Whether a cut leaves a plausible root: a root before a suffix cut, the
// rest after a prefix or a particle. A test reads letters within the
// morph only, from the cut point, which lies inside the stem; a cut point
// that is already a morph's edge has no letters on its far side.
#include "Engine/Languages/dede61/morphs/morphs_rules.h"

namespace dede61::morphs {
namespace {

using rvm::PtrVar;
using categories::WordLetters;

// The letters of the morph after the cut point, none when the point is
// the morph's edge already.
class RestLetters : public WordLetters {
 public:
  RestLetters(rvm::Rule& r, int32_t inp, int32_t morph, PtrVar cut, PtrVar edge)
      : WordLetters(r, inp, cut, confined_edge(r, inp, morph, cut, edge)) {}

 private:
  static PtrVar confined_edge(rvm::Rule& r, int32_t inp, int32_t morph, PtrVar cut, PtrVar edge) {
    edge.set(r, r.on_stream(cut.get(), morph) ? cut.get() : morph_edge(r, inp, morph, cut.get(), rvm::Dir::right));
    return edge;
  }
};

// The consonants, then at most one vowel, then the morph's edge: no root.
bool consonants_and_a_vowel(const WordLetters& w, const rvm::use::Value& con, const rvm::use::Value& vow) {
  int k = 0;
  while (w.is(k, con)) ++k;
  return k == w.size() || (k + 1 == w.size() && w.is(k, vow));
}

#define MINIMAL_ROOT_USES(X) \
  X(Stream, inp, "inp")      \
  X(Stream, morph, "morph")  \
  X(Set, two_letter_roots, "words.set_157")
RVM_USES(MinimalRootUses, MINIMAL_ROOT_USES);

bool minimal_root(rvm::Rule& r, const MinimalRootUses& u, PtrVar at) {
  if (r.on_stream(at.get(), u.morph)) return false;
  const PtrVar edge = r.ptr_local(morph_edge(r, u.inp, u.morph, at.get(), rvm::Dir::left));
  const WordLetters w(r, u.inp, edge, at);
  if (w.size() >= 3) return true;
  return w.size() == 2 && w.in(u.two_letter_roots, 0, 2);
}

#define PREFIX_STRIP_USES(X)                     \
  X(Stream, inp, "inp")                          \
  X(Stream, morph, "morph")                      \
  X(Value, con, "inp.letter_type=con")           \
  X(Value, vow, "inp.letter_type=vow")           \
  X(Set, two_letter_roots, "words.set_157")      \
  X(Set, unprefixed, "words.set_151")            \
  X(Rule, legal_onset, "ger_legal_initial_cons")
RVM_USES(PrefixStripUses, PREFIX_STRIP_USES);

// Blocked words: a span of four letters or more from the cut's start.
constexpr int kShortestBlocked = 4;

bool possible_prefix_strip(rvm::Rule& r, const PrefixStripUses& u, PtrVar start, PtrVar end) {
  const RestLetters rest(r, u.inp, u.morph, end, r.ptr_local());
  const int n = rest.size();
  if (n < 3 && !(n == 2 && rest.in(u.two_letter_roots, 0, 2))) return false;
  if (consonants_and_a_vowel(rest, u.con, u.vow)) return false;
  if (rest.is(0, u.con) && !r.call(u.legal_onset, end)) return false;
  const StemLetters whole(r, u.inp, u.morph, start, r.ptr_local());
  return whole.leading_part_in(u.unprefixed, 0, whole.size(), kShortestBlocked) < 0;
}

#define PARTICLE_STRIP_USES(X)                   \
  X(Stream, inp, "inp")                          \
  X(Stream, morph, "morph")                      \
  X(Ptr, word_end, "cur_word_end")               \
  X(Value, con, "inp.letter_type=con")           \
  X(Value, vow, "inp.letter_type=vow")           \
  X(Set, not_particles, "words.set_145")         \
  X(Text, lead_prefix, "inseparable.ge")         \
  X(Text, short_vowel, "particle_rest.e")        \
  X(Texts, short_finals, kShortFinals)           \
  X(Rule, legal_onset, "ger_legal_initial_cons")
constexpr char kShortFinals[] = "particle_rest.n particle_rest.r particle_rest.s particle_rest.m";
RVM_USES(ParticleStripUses, PARTICLE_STRIP_USES);

// A consonant rest is the participle's ge (abge-, ange-) or no root; an e
// and one letter ending the word are an ending (Aber, Abes).
bool possible_particle_strip(rvm::Rule& r, const ParticleStripUses& u, PtrVar start, PtrVar end) {
  const RestLetters rest(r, u.inp, u.morph, end, r.ptr_local());
  if (rest.size() < 2) return false;
  if (consonants_and_a_vowel(rest, u.con, u.vow) && !rest.begins(0, u.lead_prefix)) return false;
  if (rest.is(0, u.con) && !r.call(u.legal_onset, end)) return false;
  if (rest.begins(0, u.short_vowel)) {
    const int k = u.short_vowel.count;
    const PtrVar after = r.ptr_local();
    for (const rvm::use::Text& t : u.short_finals) {
      if (!rest.begins(k, t)) continue;
      after.set(r, rest.mark_at(k + t.count));
      if (r.same(after, u.word_end)) return false;
    }
  }
  const StemLetters whole(r, u.inp, u.morph, start, r.ptr_local());
  return whole.leading_part_in(u.not_particles, 0, whole.size(), kShortestBlocked) < 0;
}

#define SUFFIX_STRIP_USES(X)                 \
  X(Stream, inp, "inp")                      \
  X(Stream, morph, "morph")                  \
  X(Value, con, "inp.letter_type=con")       \
  X(Set, not_suffixed, "words.set_168")      \
  X(Rule, minimal_root, "minimal_root")
RVM_USES(SuffixStripUses, SUFFIX_STRIP_USES);

// The stem before the suffix must stand as a root, have a vowel, and not
// end in letters that, with the suffix, spell a word of set 168.
bool possible_suffix_strip(rvm::Rule& r, const SuffixStripUses& u, PtrVar start, PtrVar end) {
  if (!r.call(u.minimal_root, start)) return false;
  const PtrVar edge = r.ptr_local(morph_edge(r, u.inp, u.morph, start.get(), rvm::Dir::left));
  const WordLetters stem(r, u.inp, edge, start);
  int k = stem.size() - 1;
  while (k >= 0 && stem.is(k, u.con)) --k;
  if (k < 0) return false;
  const WordLetters span(r, u.inp, edge, end);
  for (int from = stem.size() - 2; from >= 0; --from)
    if (span.in(u.not_suffixed, from, span.size())) return false;
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(minimal_root, 4);
RVM_SHARED_LOCALS(possible_prefix_strip, 8);
RVM_SHARED_LOCALS(possible_particle_strip, 10);
RVM_SHARED_LOCALS(possible_suffix_strip, 8);

}  // namespace dede61::morphs
