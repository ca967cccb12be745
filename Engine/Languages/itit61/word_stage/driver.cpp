// The word's steps in their order: its root, its letters' phones, its
// syllables, its stress and its phone adjustments, then the affricates
// laid out as two phones each.
#include <cstdint>
#include <vector>

#include "Engine/Languages/itit61/word_stage/word_stage.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/chart/rvm_edit.h"

namespace itit61::word_stage {

std::vector<uint32_t> tokens_from_to(const rvm::Rule& r, int32_t stream, uint32_t from, uint32_t to) {
  if (from == 0) return {};
  return lang_common::phrasing::phrase_words::tokens_between(r, stream, r.context(from, stream),
                                                              to == 0 ? 0 : r.context(to, stream));
}

uint32_t syllable_before(const rvm::Rule& r, int32_t syllable, uint32_t mark, int k, uint32_t stop) {
  const uint32_t from = stop == 0 ? 0 : r.context(stop, syllable);
  uint32_t t = 0;
  for (uint32_t at = mark; k > 0; --k, at = rvm::tok_left(t)) {
    if (at == 0 || (from != 0 && r.only_marks_between(from, at, syllable))) return 0;
    t = r.token_before(at, syllable);
    if (t == 0) return 0;
  }
  return t;
}

bool set_syllable(rvm::Rule& r, int32_t syllable, const rvm::use::Text& value, const rvm::PtrVar& from,
                  const rvm::PtrVar& to) {
  if (from.get() == 0 || to.get() == 0 || from.get() == to.get()) return false;
  r.load_range(from, to);
  return r.native(insert_2pt_i, syllable, 1, value.data(), 0) == 0;
}

namespace {

using rvm::PtrVar;

#define SYMBOLIC_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "ital_symbolic_rules")
RVM_USES(SymbolicHookUses, SYMBOLIC_HOOK_USES);

#define ITAL_SYMBOLIC_RULES_USES(X)                   \
  X(Fences, fence, "word_stage.fence")                \
  X(Stream, morph, "morph")                           \
  X(Stream, word, "word")                             \
  X(Value, proclitic, "morph.name=proclit")           \
  X(Value, prefix, "morph.name=pre")                  \
  X(Value, root, "morph.name=root")                   \
  X(Ptr, word_beg, "curr_word_beg")                   \
  X(Ptr, word_end, "curr_word_end")                   \
  X(Ptr, root_beg, "root_beg")                        \
  X(Ptr, root_end, "root_end")                        \
  X(Short, spr, "spr_word")                           \
  X(Short, sylls, "num_sylls")                        \
  X(Rule, letters, "generate_ital_diaphons")          \
  X(Rule, syllables, "create_ital_syllables")         \
  X(Rule, user_stress, "assign_user_stress")          \
  X(Rule, stress, "assign_ital_stress")               \
  X(Rule, adjust, "make_ital_phon_adjustments")       \
  X(Rule, split, "break_into_stanital_phones")
RVM_USES(ItalSymbolicRulesUses, ITAL_SYMBOLIC_RULES_USES);

// The word's first root morph after its proclitics and prefixes: true,
// with its edges in the root globals, when the word's morphs, read from
// its start inside the word, are proclitics and prefixes and then a root.
bool find_first_root(rvm::Rule& r, const ItalSymbolicRulesUses& u) {
  const uint32_t start = u.word_beg.get(r);
  if (!r.on_stream(start, u.morph)) return false;
  for (uint32_t at = start;;) {
    // The word's fence: a morph past a point of the word stream is the
    // next word's.
    if (at != start && r.boundary_over_marks(at, u.morph, u.word)) return false;
    const uint32_t m = r.next_token(at, u.morph);
    if (m == 0) return false;
    if (r.token_is_any(m, u.proclitic, u.prefix)) {
      at = rvm::tok_right(m);
      continue;
    }
    if (!r.token_is(m, u.root)) return false;
    u.root_beg.set(r, rvm::tok_left(m));
    u.root_end.set(r, rvm::tok_right(m));
    return true;
  }
}

// A word with no root morph of its own (no morphs, or a clitic first)
// takes its own edges as its root's: what the previous word left in the
// root globals would put a phonetic block's stress, and the later steps'
// root, on that word.
bool ital_symbolic_rules(rvm::Rule& r, const ItalSymbolicRulesUses& u) {
  if (!find_first_root(r, u)) {
    u.root_beg.set(r, u.word_beg.get(r));
    u.root_end.set(r, u.word_end.get(r));
  }
  if (u.spr.get(r) == 0) r.call(u.letters);
  r.call(u.syllables);
  if (u.spr.get(r) == 1) {
    r.call(u.user_stress, u.root_beg, u.root_end);
  } else if (u.sylls.get(r) >= 2) {
    r.call(u.stress);
  }
  r.call(u.adjust, u.word_beg, u.word_end);
  r.call(u.split);
  return true;
}

#define SPLIT_PAIR(X, n)                          \
  X(Text, n, "split." #n)                         \
  X(Text, n##_parts, "split." #n "_parts")        \
  X(Value, ghost_##n, "phone.diaph_ghost=+" #n)
#define BREAK_INTO_STANITAL_PHONES_USES(X)        \
  X(Stream, phone, "phone")                       \
  X(Ptr, word_beg, "curr_word_beg")               \
  X(Ptr, word_end, "curr_word_end")               \
  SPLIT_PAIR(X, C) SPLIT_PAIR(X, J) SPLIT_PAIR(X, D) SPLIT_PAIR(X, T)
RVM_USES(BreakIntoStanitalPhonesUses, BREAK_INTO_STANITAL_PHONES_USES);

// The four affricates become their stop and their fricative, both marked
// as the one sound they make.
bool break_into_stanital_phones(rvm::Rule& r, const BreakIntoStanitalPhonesUses& u) {
  const struct {
    const rvm::use::Text& one;
    const rvm::use::Text& two;
    const rvm::use::Value& ghost;
  } splits[] = {{u.C, u.C_parts, u.ghost_C}, {u.J, u.J_parts, u.ghost_J}, {u.D, u.D_parts, u.ghost_D},
                {u.T, u.T_parts, u.ghost_T}};
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  for (const uint32_t p : tokens_from_to(r, u.phone, u.word_beg.get(r), u.word_end.get(r))) {
    for (const auto& s : splits) {
      if (!r.token_named(p, s.one)) continue;
      a.set(r, rvm::tok_left(p));
      b.set(r, rvm::tok_right(p));
      if (r.insert(s.two, a, b)) r.mark(s.ghost, a, b);
      break;
    }
  }
  return true;
}

}  // namespace

RVM_SHARED_AS(symbolic_rules, ::lang_common::frame::language_hook<SymbolicHookUses>);
RVM_SHARED(ital_symbolic_rules);
RVM_SHARED_LOCALS(break_into_stanital_phones, 2);

}  // namespace itit61::word_stage
