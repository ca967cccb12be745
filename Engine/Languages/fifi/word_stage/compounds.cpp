// Compound splitting, left to right, one part per call: the split point
// comes from the compound dictionary, else from a listed first part, else
// from a search through the letters for a seam marked by vowel harmony, a
// vowel cluster or a consonant pair. The first part becomes a root and
// the rest is analysed again, so a word of several parts is split part by
// part.
#include <cstdint>

#include "Engine/Languages/fifi/word_stage/stretch.h"
#include "Engine/Languages/fifi/word_stage/word_stage.h"

namespace fifi::word_stage {
namespace {

using rvm::PtrVar;

// A word shorter than this is never split.
constexpr int kShortestCompound = 6;
// The compound dictionary is asked for spans of at least this many
// letters, a listed first part has at least kShortestPart, and a root
// needs at least kShortestPart letters after a split point.
constexpr int kShortestEntry = 4;
constexpr int kShortestPart = 3;

#define SPLIT_COMPOUND_USES(X)                     \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Streams, fence, "word_stage.word_fence")       \
  X(Value, adv, "word.category=adv")               \
  X(Value, nounadj, "word.category=nounadj")       \
  X(Value, deverbal, "word.subcat=deverbal")       \
  X(Short, part_no, "compound_part_no")            \
  X(Text, joint, "numbers.joint")                  \
  X(Rule, dictionary, "fin_compounds")             \
  X(Rule, first_part, "initial_compound_word")     \
  X(Rule, search, "find_compound")                 \
  X(Rule, root_to_right, "possible_root_to_right") \
  X(Rule, acceptable, "is_possible_compound")      \
  X(Rule, insert_part, "insert_compound")          \
  X(Rule, analyze, "analyze_compound")
RVM_USES(SplitCompoundUses, SPLIT_COMPOUND_USES);

// Only adverbs and nouns or adjectives that come from no verb are split
// at their first part; the later parts of a split word are split
// whatever the word is.
bool splittable_word(rvm::Rule& r, const SplitCompoundUses& u, const PtrVar& start) {
  const uint32_t from = r.context(start.get(), u.word, rvm::leftwards);
  const uint32_t w = from == 0 ? 0 : r.next_token(from, u.word);
  if (w == 0 || Stretch(r, u.inp, rvm::tok_left(w), start.get()).size() != 0) return true;
  return r.token_is(w, u.adv) || (r.token_is(w, u.nounadj) && !r.token_is(w, u.deverbal));
}

// The joint the number readers write between a number's parts (kaksi,
// kymmentä, viisi in one word) is a seam whatever the word is, where a
// root can follow it: the parts are the number's compound parts, each
// stressed. A seam the letters show before it comes first (sataa|yhdeksän
// of yhdeksänsataayhdeksänkymmentä). An apostrophe of the text is the
// same letter; no root follows it before two letters or a CVC or CCV end
// (vaa'an, ruo'on), so it is no seam there.
int joint_place(const SplitCompoundUses& u, const Stretch& s) {
  for (int k = 1; k + 1 < s.size(); ++k)
    if (s.letter(k, u.joint)) return k;
  return -1;
}

bool split_compound(rvm::Rule& r, const SplitCompoundUses& u, PtrVar start, PtrVar end) {
  if (start.get() == 0 || end.get() == 0) return false;
  const Stretch whole(r, u.inp, start.get(), end.get());
  const int joint = joint_place(u, whole);
  const PtrVar split = r.ptr_local(0u), part_end = r.ptr_local(joint < 0 ? end.get() : whole.mark(joint));
  bool found = false;
  const Stretch s(r, u.inp, start.get(), part_end.get());
  if (s.size() >= kShortestCompound && (u.part_no.get(r) != 1 || splittable_word(r, u, start))) {
    const PtrVar span_end = r.ptr_local();
    for (int t = s.size(); t >= kShortestEntry && !found; --t) {
      span_end.set(r, s.mark(t));
      found = r.call(u.dictionary, start, span_end, split);
    }
    if (!found) {
      if (r.call(u.first_part, start, split)) {
        found = r.call(u.root_to_right, split);
      } else {
        found = r.call(u.search, start, split, part_end);
      }
      found = found && r.call(u.acceptable, start, split, part_end);
    }
    // A listed first part may reach past the joint.
    if (found && joint >= 0) {
      const int at = whole.place_of(split.get());
      found = at > 0 && at < joint;
    }
  }
  if (!found) {
    if (joint < 0) return false;
    split.set(r, whole.mark(joint + 1));
    if (!r.call(u.root_to_right, split)) return false;
  }
  r.call(u.insert_part, start, split);
  r.call(u.analyze, split, end);
  return true;
}

#define FIN_COMPOUNDS_USES(X)                  \
  X(Dictionary, compounds, "fin_compounds")    \
  X(Action, split, "fin_compounds:split")
RVM_USES(FinCompoundsUses, FIN_COMPOUNDS_USES);

// An entry names its split point, counted from the span's start. An
// entry of any other action is no entry: one that would dispatch the
// lookup again would never end.
bool fin_compounds(rvm::Rule& r, const FinCompoundsUses& u, PtrVar start, PtrVar end, PtrVar split) {
  if (start.get() == 0 || end.get() == 0) return false;
  const PtrVar at = r.ptr_local(0u);
  if (r.lookup(u.compounds, start, end, at) != u.split || at.get() == 0) return false;
  return split.set(r, at.get());
}

#define INITIAL_COMPOUND_WORD_USES(X)              \
  X(Stream, inp, "inp")                            \
  X(Streams, fence, "word_stage.word_fence")       \
  X(Set, first_parts, "compounds.first_parts")     \
  X(Rule, construct, "is_initial_construct_word")  \
  X(Rule, legal_onset, "legal_root_init_cons")
RVM_USES(InitialCompoundWordUses, INITIAL_COMPOUND_WORD_USES);

// The longest listed first part from the start.
bool initial_compound_word(rvm::Rule& r, const InitialCompoundWordUses& u, PtrVar start, PtrVar split) {
  if (start.get() == 0) return false;
  const Stretch s(r, u.inp, u.fence, start.get());
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  for (int end = s.size(); end >= s.at() + kShortestPart; --end) {
    if (!in_set(r, s, u.first_parts, s.at(), end, a, b) && !r.call(u.construct, a, b)) continue;
    r.call(u.legal_onset, b);
    return split.set(r, b.get());
  }
  return false;
}

#define IS_INITIAL_CONSTRUCT_WORD_USES(X)              \
  X(Stream, inp, "inp")                                \
  X(Set, construct_parts, "compounds.construct_parts") \
  X(Short, construct, "initial_construct")
RVM_USES(IsInitialConstructWordUses, IS_INITIAL_CONSTRUCT_WORD_USES);

bool is_initial_construct_word(rvm::Rule& r, const IsInitialConstructWordUses& u, PtrVar start, PtrVar end) {
  if (start.get() == 0 || end.get() == 0) return false;
  if (!r.in_set(u.construct_parts, u.inp, start, end)) return false;
  return u.construct.set(r, int16_t{1});
}

// Any consonants may begin the root after a listed first part: only the
// later tests can reject it.
bool legal_root_init_cons(rvm::Rule&, const rvm::NoUses&, PtrVar) { return true; }

#define FIND_COMPOUND_USES(X)                      \
  X(Stream, inp, "inp")                            \
  X(Streams, fence, "word_stage.word_fence")       \
  X(Value, vow, "inp.letter_type=vow")             \
  X(Rule, root_to_right, "possible_root_to_right") \
  X(Rule, disharmony, "disharmonic_vows")          \
  X(Rule, vowel_cluster, "compound_vow_cluster")   \
  X(Rule, consonants, "compound_con_cluster")
RVM_USES(FindCompoundUses, FIND_COMPOUND_USES);

// The search starts after a first part of three letters with a vowel in
// it, and gives up at the first point with too little after it to be a
// root, even if a later point would have done. The harmony test may move
// the point over the first root's final consonant.
bool find_compound(rvm::Rule& r, const FindCompoundUses& u, PtrVar start, PtrVar split, PtrVar) {
  if (start.get() == 0) return false;
  const Stretch s(r, u.inp, u.fence, start.get());
  int q = s.at() + kShortestPart;
  if (q > s.size()) return false;
  bool vowel = false;
  for (int k = s.at(); k < q && !vowel; ++k) vowel = s.is(k, u.vow);
  if (!vowel) {
    while (q < s.size() && !s.is(q, u.vow)) ++q;
    if (q + 1 >= s.size()) return false;
    ++q;
  }
  const PtrVar at = r.ptr_local();
  for (int k = q; k <= s.size(); ++k) {
    at.set(r, s.mark(k));
    if (k == s.size()) return split.set(r, at.get());
    if (!r.call(u.root_to_right, at)) return false;
    const bool seam = s.is(k - 1, u.vow) ? r.call(u.disharmony, at) || r.call(u.vowel_cluster, at)
                                         : r.call(u.consonants, at);
    if (seam) return split.set(r, at.get());
  }
  return false;
}

#define POSSIBLE_ROOT_TO_RIGHT_USES(X)         \
  X(Stream, inp, "inp")                        \
  X(Streams, fence, "word_stage.word_fence")   \
  X(Value, vow, "inp.letter_type=vow")         \
  X(Value, con, "inp.letter_type=con")
RVM_USES(PossibleRootToRightUses, POSSIBLE_ROOT_TO_RIGHT_USES);

// Three letters with a vowel among them, and not a word's last three
// letters shaped like a suffix (consonant-vowel-consonant, or two
// consonants and a vowel: -ssa, -nen).
bool possible_root_to_right(rvm::Rule& r, const PossibleRootToRightUses& u, PtrVar pos) {
  if (pos.get() == 0) return false;
  const Stretch s(r, u.inp, u.fence, pos.get());
  const int k = s.at();
  if (s.size() - k < kShortestPart) return false;
  if (s.size() - k == kShortestPart &&
      ((s.is(k, u.con) && s.is(k + 1, u.vow) && s.is(k + 2, u.con)) ||
       (s.is(k, u.con) && s.is(k + 1, u.con) && s.is(k + 2, u.vow))))
    return false;
  for (int i = k; i < s.size(); ++i)
    if (s.is(i, u.vow)) return true;
  return false;
}

#define IS_POSSIBLE_COMPOUND_USES(X)                     \
  X(Stream, inp, "inp")                                  \
  X(Streams, fence, "word_stage.word_fence")             \
  X(Set, no_seam, "compounds.no_seam")                   \
  X(Short, disharmonic, "disharmonic_word")              \
  X(Rule, disharmonic_root, "root_disharmonic_vows")     \
  X(Rule, noun_suffixes, "is_noun_suffix_sequence")
RVM_USES(IsPossibleCompoundUses, IS_POSSIBLE_COMPOUND_USES);

// A harmony break inside a root listed as disharmonic, a word listed as
// no compound, or a rest that is only suffixes: no seam.
bool is_possible_compound(rvm::Rule& r, const IsPossibleCompoundUses& u, PtrVar start, PtrVar split, PtrVar end) {
  if (start.get() == 0 || split.get() == 0) return false;
  if (u.disharmonic.get(r) == 1) {
    if (r.call(u.disharmonic_root, start, split)) return false;
  } else {
    const Stretch s(r, u.inp, u.fence, start.get());
    const int at = s.place_of(split.get());
    const PtrVar a = r.ptr_local(), b = r.ptr_local();
    for (int e = at + kShortestPart; at >= 0 && e <= s.size(); ++e)
      if (in_set(r, s, u.no_seam, s.at(), e, a, b)) return false;
  }
  return !r.call(u.noun_suffixes, start, split, end);
}

#define COMPOUND_CON_CLUSTER_USES(X)     \
  X(Stream, inp, "inp")                  \
  X(Streams, fence, "word_stage.word_fence") \
  X(Text, k3, "root_boundary.k3")        \
  X(Text, k9, "root_boundary.k9")        \
  X(Text, k10, "root_boundary.k10")
RVM_USES(CompoundConClusterUses, COMPOUND_CON_CLUSTER_USES);

// n before p or m: the pair assimilates inside a root (mp, mm), so it
// stands only across a seam.
bool compound_con_cluster(rvm::Rule& r, const CompoundConClusterUses& u, PtrVar pos) {
  if (pos.get() == 0) return false;
  const Stretch s(r, u.inp, u.fence, pos.get());
  const int k = s.at();
  return s.letter(k - 1, u.k3) && (s.letter(k, u.k9) || s.letter(k, u.k10));
}

}  // namespace

RVM_SHARED_LOCALS(split_compound, 3);
RVM_SHARED_LOCALS(fin_compounds, 1);
RVM_SHARED_LOCALS(initial_compound_word, 2);
RVM_SHARED(is_initial_construct_word);
RVM_SHARED(legal_root_init_cons);
RVM_SHARED_LOCALS(find_compound, 1);
RVM_SHARED(possible_root_to_right);
RVM_SHARED_LOCALS(is_possible_compound, 2);
RVM_SHARED(compound_con_cluster);

}  // namespace fifi::word_stage
