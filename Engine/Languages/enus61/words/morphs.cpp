// The morph analysis of a content word: the strategies that split the
// unanalysed span into prefix, root and suffix morphs, tried in a fixed
// order, and the word-level pass that completes what the tagging pass
// began (or begins it). Whatever no dictionary pronounces ends as a root
// morph marked "no", for the letter rules.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/word_stress/spelling.h"
#include "Engine/Languages/enus61/words/morph_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

#define REST_AS_ROOT_USES(X)              \
  X(Value, no, "morph.phonesAssigned=no") \
  X(Ptr, root_start, "root_start")        \
  X(Ptr, root_end, "root_end")            \
  X(Text, root_morph, "morphology.root")

#define END_ANALYSIS_USES(X)                \
  REST_AS_ROOT_USES(X)                      \
  X(Rule, one_syllable, "one_eng_syllable")
RVM_USES(EndAnalysisUses, END_ANALYSIS_USES);

// A span of one syllable is a root as it stands.
bool end_morph_analysis(rvm::Rule& r, const EndAnalysisUses& u) {
  if (!r.call(u.one_syllable, u.root_start, u.root_end)) return false;
  return insert_morph(r, u.root_morph, u.no, u.root_start, u.root_end);
}

#define BREAK_USES(X)                                 \
  REST_AS_ROOT_USES(X)                                \
  X(Stream, morph, "morph")                           \
  X(Value, s_suffix, "morph.type=s")                  \
  X(Short, root_found, "root_found")                  \
  X(Short, root_count, "root_count")                  \
  X(Short, suffix_count, "suffix_count")              \
  X(Rule, roots, "eng_roots_dict_lookup")             \
  X(Rule, end_analysis, "end_morph_analysis")         \
  X(Rule, ambiguous_suffix, "strip_ambig_suffix")     \
  X(Rule, final_compound, "split_final_compound")     \
  X(Rule, suffixes, "strip_suffixes")                 \
  X(Rule, strip_er, "strip_er")                       \
  X(Rule, initial_compound, "split_initial_compound") \
  X(Rule, inner_prefix, "strip_inner_prefix")
RVM_USES(BreakUses, BREAK_USES);

// The strategies move root_start and root_end and look the shortened spans
// up themselves; root_found and root_count say that one of them already
// placed the root, and then nothing more is tried.
bool break_into_morphs(rvm::Rule& r, const BreakUses& u) {
  // A root in front of an s-ending that was split off already (wherever
  // that morph stands: the scan has no fence).
  if (r.scan(u.root_end, u.morph, rvm::rightwards, rvm::unfenced) && r.is(u.s_suffix) &&
      r.call(u.roots, u.root_start, u.root_end))
    return true;
  if (r.call(u.end_analysis)) return true;
  if (!r.call(u.ambiguous_suffix)) {
    if (r.call(u.final_compound)) return true;
    r.call(u.suffixes);
  }
  if (u.root_found.get(r) == 1 || u.root_count.get(r) == 2) return true;
  if (u.suffix_count.get(r) >= 1) r.call(u.strip_er);
  if (u.root_found.get(r) == 1) return true;
  if (r.call(u.initial_compound)) return true;
  if (r.call(u.inner_prefix) && r.call(u.roots, u.root_start, u.root_end)) return true;
  return insert_morph(r, u.root_morph, u.no, u.root_start, u.root_end);
}

#define ANALYZE_USES(X)                               \
  X(Stream, morph, "morph")                           \
  X(Stream, word, "word")                             \
  X(Value, pre, "morph.name=pre")                     \
  X(Value, root, "morph.name=root")                   \
  X(Value, suf, "morph.name=suf")                     \
  X(Value, clitic, "morph.type=clitic")               \
  X(Value, undef, "morph.phonesAssigned=undef")       \
  X(Value, no, "morph.phonesAssigned=no")             \
  X(Value, dict, "morph.phonesAssigned=dict")         \
  X(Value, worddict, "morph.phonesAssigned=worddict") \
  X(Value, rootdict, "morph.phonesAssigned=rootdict") \
  X(Value, userdict, "morph.phonesAssigned=userdict") \
  X(Ptr, word_start, "word_start")                    \
  X(Ptr, word_end, "word_end")                        \
  X(Ptr, root_start, "root_start")                    \
  X(Ptr, root_end, "root_end")                        \
  X(Short, prefix_count, "prefix_count")              \
  X(Short, root_count, "root_count")                  \
  X(Short, root_changed, "root_changed")              \
  X(Short, suffix_count, "suffix_count")              \
  X(Rule, words, "eng_words_dict_lookup")             \
  X(Rule, roots, "eng_roots_dict_lookup")             \
  X(Rule, internal, "internal_dict_lookup")           \
  X(Rule, break_into_morphs, "break_into_morphs")
RVM_USES(AnalyzeUses, ANALYZE_USES);

// Most morphs a word can have; a chart with more is not a word's.
constexpr int kMorphLimit = 256;

bool analyze_morphs2(rvm::Rule& r, const AnalyzeUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  u.word_start.set(r, first.get());
  u.root_start.set(r, first.get());
  u.word_end.set(r, last.get());
  u.root_end.set(r, last.get());
  r.fence({u.word});
  // The morph token right of a position, inside the word.
  auto next_is = [&](const rvm::use::Ptr& from, const rvm::use::Value& v) {
    return r.scan(from, u.morph, rvm::rightwards) && r.is(v) && r.over_token();
  };
  if (next_is(u.word_start, u.dict)) return true;
  // The suffixes at the end of the word stay out of the root span.
  const rvm::PtrVar at = r.ptr_local();
  at.set(r, u.root_end.get(r));
  for (int n = 0; n < kMorphLimit; ++n)
    if (!(r.scan(at, u.morph, rvm::leftwards) && r.is(u.suf) && r.over_token() && r.keep_scan(at))) break;
  u.root_end.set(r, at.get());
  if (next_is(u.word_start, u.worddict)) {
    if (!r.call(u.words, u.word_start, u.root_end)) r.mark(u.no, u.word_start, u.root_end);
    return true;
  }
  for (int n = 0; n < kMorphLimit && next_is(u.root_start, u.pre); ++n) {
    r.keep_scan(u.root_start);
    u.prefix_count.set(r, u.prefix_count.get(r) + 1);
  }
  if (!token_at(r, u.morph, u.root_start)) {
    r.call(u.break_into_morphs);
  } else {
    // The morphs of the tagging pass: each root is looked up again, and
    // now pronounced.
    u.root_count.set(r, 0);
    u.root_start.set(r, u.word_start.get(r));
    const rvm::PtrVar after = r.ptr_local();
    for (int n = 0; n < kMorphLimit; ++n) {
      if (!(r.scan(u.root_start, u.morph, rvm::rightwards) && r.over_token() && r.keep_scan(after))) break;
      // The token's own left mark.
      if (r.scan(after, u.morph, rvm::leftwards) && r.over_token()) r.keep_scan(u.root_start);
      if (r.scan(u.root_start, u.morph, rvm::rightwards) && r.is(u.root)) {
        u.root_end.set(r, after.get());
        u.root_count.set(r, u.root_count.get(r) + 1);
        auto marked = [&](const rvm::use::Value& v) { return r.scan(u.root_start, u.morph, rvm::rightwards) && r.is(v); };
        const rvm::use::Rule* lookup = marked(u.rootdict) || marked(u.undef) ? &u.roots
                                       : marked(u.userdict)                  ? &u.internal
                                                                             : nullptr;
        if (lookup != nullptr && !r.call(*lookup, u.root_start, u.root_end)) r.mark(u.no, u.root_start, u.root_end);
        u.root_changed.set(r, 1);
      }
      u.root_start.set(r, after.get());
    }
  }
  if (r.scan(u.root_end, u.morph, rvm::rightwards) && r.is(u.suf) && !r.is(u.clitic) && r.over_token())
    u.suffix_count.set(r, 1);
  return true;
}


#define ANALYZE1_USES(X)                            \
  X(Stream, inp, "inp")                             \
  X(Stream, morph, "morph")                         \
  X(Fence, word, "word")                            \
  X(Streams, fence, "pos.fence")                    \
  X(Value, vow, "inp.letter_type=vow")              \
  X(Value, con, "inp.letter_type=con")              \
  X(Value, suf, "morph.name=suf")                   \
  X(Value, ing_morph, "morph.type=ing")             \
  X(Value, ed_morph, "morph.type=ed")               \
  X(Value, undef, "morph.phonesAssigned=undef")     \
  X(Ptr, word_start, "word_start")                  \
  X(Ptr, word_end, "word_end")                      \
  X(Ptr, root_start, "root_start")                  \
  X(Ptr, root_end, "root_end")                      \
  X(Short, root_found, "dict_root_found")           \
  X(Text, root_morph, "morphology.root")            \
  X(Text, ing, "analysis.ing")                      \
  X(Text, e, "analysis.e")                          \
  X(Text, d, "analysis.d")                          \
  X(Text, rs, "analysis.rs")                        \
  X(Rule, morph_vars, "init_eng_morph_vars")        \
  X(Rule, words, "eng_words_dict_lookup")           \
  X(Rule, roots, "eng_roots_dict_lookup")           \
  X(Rule, one_syllable, "one_eng_syllable")         \
  X(Rule, strip_s, "strip_s")                       \
  X(Rule, nonlex_prefixes, "strip_nonlex_prefixes") \
  X(Rule, break_into_morphs, "break_into_morphs")
RVM_USES(Analyze1Uses, ANALYZE1_USES);

// The tagging pass's analysis: the whole word, then its root, is looked
// up (in this pass a hit only marks the morph, the word-level pass
// pronounces it); a one-syllable root stands as it is; a longer one is
// offered to the prefix strippers and, by its ending, split into morphs.
bool analyze_morphs1(rvm::Rule& r, const Analyze1Uses& u) {
  r.call(u.morph_vars);
  if (r.call(u.words, u.word_start, u.root_end)) return true;
  if (r.call(u.roots, u.root_start, u.root_end)) return true;
  if (r.call(u.one_syllable, u.root_start, u.root_end)) {
    const uint32_t start = u.root_start.get(r), end = u.root_end.get(r);
    r.call(u.strip_s);
    // Left unmarked, the root is looked up again in the word-level pass.
    if (!insert_morph(r, u.root_morph, u.undef, u.root_start, u.root_end)) {
      u.root_start.set(r, start);
      u.root_end.set(r, end);
      insert_morph(r, u.root_morph, u.undef, u.root_start, u.root_end);
    }
    return true;
  }
  r.call(u.nonlex_prefixes);
  if (u.root_found.get(r) == 1) return true;
  if (r.call(u.roots, u.root_start, u.root_end) || r.call(u.strip_s)) return true;
  // The endings that make the word worth splitting: -ing, -ed (closing the
  // word) and -ers.
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  using spelling::L;
  const uint32_t end = u.root_end.get(r);
  const bool closes_word = r.before_token(end, u.inp) == r.before_token(u.word_end.get(r), u.inp);
  if (!(s.ends(end, {L(u.ing)}) || (s.ends(end, {L(u.e), L(u.d)}) && closes_word) ||
        s.ends(end, {L(u.e), L(u.rs)})))
    return true;
  const uint32_t start = u.root_start.get(r);
  r.call(u.break_into_morphs);
  // The root ends where the -ing or -ed morph of the word's suffixes
  // begins.
  const rvm::PtrVar at = r.ptr_local();
  at.set(r, u.word_end.get(r));
  for (int n = 0; n < kMorphLimit; ++n) {
    if (!r.scan(at, u.morph, rvm::leftwards)) break;
    if (r.is(u.ing_morph) || r.is(u.ed_morph)) {
      if (r.over_token() && r.keep_scan(at)) u.root_end.set(r, at.get());
      break;
    }
    if (!(r.is(u.suf) && r.over_token() && r.keep_scan(at))) break;
  }
  u.root_start.set(r, start);
  return true;
}
}  // namespace

RVM_SHARED(end_morph_analysis);
RVM_SHARED(break_into_morphs);
RVM_SHARED_LOCALS(analyze_morphs2, 2);
RVM_SHARED_LOCALS(analyze_morphs1, 1);

}  // namespace enus61
