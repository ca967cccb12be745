// The morphs of a word: a word already analysed keeps its morphs; else the
// longest root the root dictionaries know with suffixes after it, else a
// compound split part by part, else one root over the letters nothing
// analysed (only roots are stressed and glottalized, so the word keeps
// both). The built-in root dictionary puts its phones over the root, and
// the letter rules leave a root so pronounced alone.
#include <cstdint>

#include "Engine/Languages/common/words/morph_chart.h"
#include "Engine/Languages/fifi/word_stage/roots.inc"
#include "Engine/Languages/fifi/word_stage/stretch.h"
#include "Engine/Languages/fifi/word_stage/word_stage.h"

namespace fifi::word_stage {
namespace {

using rvm::PtrVar;

// A root needs this many letters of its morph before its end.
constexpr int kShortestRoot = 3;

#define BREAK_INTO_MORPHS_USES(X)        \
  X(Fence, word, "word")                 \
  X(Stream, morph, "morph")              \
  X(Value, root, "morph.name=root")      \
  X(Short, spr, "spr_word")              \
  X(Rule, analyze, "analyze_compound")   \
  X(Rule, init_morph_vars, "init_morph_vars")
RVM_USES(BreakIntoMorphsUses, BREAK_INTO_MORPHS_USES);

// Phonetic input keeps the morphs its reader laid, and a word an earlier
// dictionary gave its morphs is not analysed again.
bool break_into_morphs(rvm::Rule& r, const BreakIntoMorphsUses& u, PtrVar start, PtrVar end) {
  if (u.spr.get(r) != 1 && start.get() != 0 && end.get() != 0) {
    const uint32_t first = r.token_after(start.get(), u.morph, r.context(end.get(), u.morph));
    if (first == 0 || !r.token_is(first, u.root)) r.call(u.analyze, start, end);
  }
  r.call(u.init_morph_vars);
  return true;
}

#define ANALYZE_COMPOUND_USES(X)                 \
  X(Text, unanalysed, "words.unanalysed_morph")  \
  X(Rule, init_morph_vars, "init_morph_vars")    \
  X(Rule, roots, "roots_dict_lookup")            \
  X(Rule, split, "split_compound")
RVM_USES(AnalyzeCompoundUses, ANALYZE_COMPOUND_USES);

bool analyze_compound(rvm::Rule& r, const AnalyzeCompoundUses& u, PtrVar start, PtrVar end) {
  r.call(u.init_morph_vars);
  if (r.call(u.roots, start, end)) return true;
  if (r.call(u.split, start, end)) return true;
  if (start.get() == 0 || end.get() == 0) return false;
  return r.insert(u.unanalysed, start, end);
}

#define INSERT_COMPOUND_USES(X)            \
  X(Stream, syllable, "syllable")          \
  X(Text, root_morph, "words.root_morph")  \
  X(Short, part_no, "compound_part_no")    \
  X(Rule, root, "roots_dict_entry")
RVM_USES(InsertCompoundUses, INSERT_COMPOUND_USES);

// A part is a root, the dictionaries' or the letter rules', and its end
// a syllable boundary.
bool insert_compound(rvm::Rule& r, const InsertCompoundUses& u, PtrVar start, PtrVar end) {
  if (!r.call(u.root, start, end, end) && start.get() != 0 && end.get() != 0) r.insert(u.root_morph, start, end);
  if (end.get() != 0) r.add_mark(u.syllable, end);
  return u.part_no.set(r, static_cast<int16_t>(u.part_no.get(r) + 1));
}

#define ROOTS_DICT_ENTRY_USES(X)     \
  X(Rule, user, "user_rootdict")     \
  X(Rule, roots, "fin_roots")
RVM_USES(RootsDictEntryUses, ROOTS_DICT_ENTRY_USES);

bool roots_dict_entry(rvm::Rule& r, const RootsDictEntryUses& u, PtrVar start, PtrVar end, PtrVar word_end) {
  return r.call(u.user, start, end) || r.call(u.roots, start, end, word_end);
}

#define ROOT_ACTION_USES(X, n) X(Action, a_##n, "fin_roots:" #n) X(Text, p_##n, "roots." #n)
#define FIN_ROOTS_USES(X)                        \
  X(Fence, phrase, "inton_phr")                  \
  X(Stream, phone, "phone")                      \
  X(Dictionary, roots, "fin_roots")              \
  X(Value, long_phone, "phone.length=long")      \
  X(Value, dict, "morph.phonesAssigned=dict")    \
  X(Text, root_morph, "words.root_morph")        \
  X(Ptr, span_start, "dict_span_start")          \
  X(Ptr, span_end, "dict_span_end")              \
  X(Rule, suffixes, "is_suffix_sequence")        \
  FIFI_ROOTS(ROOT_ACTION_USES, X)                \
  FIFI_LONG_E_ROOTS(ROOT_ACTION_USES, X)
RVM_USES(FinRootsUses, FIN_ROOTS_USES);

// The span must be a root of the dictionary whole, and the rest of its
// stretch suffixes (or nothing).
bool fin_roots(rvm::Rule& r, const FinRootsUses& u, PtrVar start, PtrVar end, PtrVar word_end) {
  if (start.get() == 0 || end.get() == 0) return false;
  const int32_t code = r.lookup(u.roots, start, end);
  if (code < 0) return false;
  u.span_start.set(r, start.get());
  u.span_end.set(r, end.get());
  if (!r.call(u.suffixes, u.span_end, word_end)) return false;
  const rvm::use::Text* phones = nullptr;
  bool long_e = false;
#define ROOT_CASE(X, n) \
  if (code == u.a_##n) phones = &u.p_##n;
  FIFI_ROOTS(ROOT_CASE, X)
#undef ROOT_CASE
#define LONG_E_CASE(X, n) \
  if (code == u.a_##n) phones = &u.p_##n, long_e = true;
  FIFI_LONG_E_ROOTS(LONG_E_CASE, X)
#undef LONG_E_CASE
  if (phones == nullptr || !r.insert(*phones, u.span_start, u.span_end)) return false;
  if (long_e) {
    const uint32_t last = r.token_before(r.context(u.span_end.get(r), u.phone, rvm::leftwards), u.phone);
    const PtrVar a = r.ptr_local(last == 0 ? 0u : rvm::tok_left(last)), b = r.ptr_local(last == 0 ? 0u : rvm::tok_right(last));
    if (last != 0) r.mark(u.long_phone, a, b);
  }
  return lang_common::words::insert_morph(r, u.root_morph, u.dict, u.span_start, u.span_end);
}

#define POSSIBLE_ROOT_TO_LEFT_USES(X)           \
  X(Stream, inp, "inp")                         \
  X(Streams, fence, "word_stage.morph_fence")   \
  X(Value, vow, "inp.letter_type=vow")
RVM_USES(PossibleRootToLeftUses, POSSIBLE_ROOT_TO_LEFT_USES);

// Three letters of the morph before the point, a vowel among its letters
// there.
bool possible_root_to_left(rvm::Rule& r, const PossibleRootToLeftUses& u, PtrVar p) {
  if (p.get() == 0) return false;
  const Stretch s(r, u.inp, u.fence, p.get());
  if (s.at() < kShortestRoot) return false;
  for (int k = s.at() - 1; k >= 0; --k)
    if (s.is(k, u.vow)) return true;
  return false;
}

#define ROOTS_DICT_LOOKUP_USES(X)                  \
  X(Stream, inp, "inp")                            \
  X(Rule, root_to_left, "possible_root_to_left")   \
  X(Rule, root, "roots_dict_entry")                \
  X(Rule, suffix, "insert_suffix")
RVM_USES(RootsDictLookupUses, ROOTS_DICT_LOOKUP_USES);

// The longest root first: the whole stretch with no suffix, then one
// letter shorter each time, until too little is left before the point to
// be a root.
bool roots_dict_lookup(rvm::Rule& r, const RootsDictLookupUses& u, PtrVar start, PtrVar end) {
  if (start.get() == 0 || end.get() == 0) return false;
  const Stretch s(r, u.inp, start.get(), end.get());
  const PtrVar split = r.ptr_local();
  for (int k = s.size(); k > 0; --k) {
    split.set(r, s.mark(k));
    if (!r.call(u.root_to_left, split)) return false;
    if (r.call(u.root, start, split, end)) {
      r.call(u.suffix, split, end);
      return true;
    }
  }
  split.set(r, s.mark(0));
  r.call(u.suffix, split, end);
  return true;
}

#define INTERNAL_DICT_LOOKUP_USES(X)          \
  X(Short, language, "current_language")      \
  X(Short, finnish, "finnish_language")       \
  X(Rule, roots, "fin_roots")
RVM_USES(InternalDictLookupUses, INTERNAL_DICT_LOOKUP_USES);

// The way back from a spelled user entry: the built-in roots, the span
// its own word.
bool internal_dict_lookup(rvm::Rule& r, const InternalDictLookupUses& u, PtrVar start, PtrVar end) {
  if (u.language.get(r) != u.finnish.get(r)) return false;
  return r.call(u.roots, start, end, end);
}

}  // namespace

RVM_SHARED_LOCALS(break_into_morphs, 1);
RVM_SHARED_LOCALS(analyze_compound, 1);
RVM_SHARED_LOCALS(insert_compound, 1);
RVM_SHARED_LOCALS(roots_dict_entry, 1);
RVM_SHARED_LOCALS(fin_roots, 2);
RVM_SHARED_LOCALS(possible_root_to_left, 1);
RVM_SHARED_LOCALS(roots_dict_lookup, 1);
RVM_SHARED_LOCALS(internal_dict_lookup, 1);

}  // namespace fifi::word_stage
