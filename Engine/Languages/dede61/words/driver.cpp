// The German word level's driver (its word loop over a sentence is the
// common folder's): the pipeline of one word, and the morph analysis that
// leaves every word with at least one root morph. The rules it runs belong to the other
// stages and are called by name; a rule of theirs that fails leaves the
// driver's order as it is.
#include "Engine/Languages/dede61/words/words.h"

#include "Engine/Runtime/program/rvm_handles.h"

namespace dede61::words {
namespace {

using rvm::PtrVar;

#define SYMBOLIC_RULES_USES(X)            \
  X(Short, lang, "current_language")      \
  X(Short, german, "german_language")     \
  X(Rule, pipeline, "ger_symbolic_rules")
RVM_USES(SymbolicRulesUses, SYMBOLIC_RULES_USES);

// The word loop's way into the German pipeline, which runs only while
// German is in force; its answer is not the loop's.
bool symbolic_rules(rvm::Rule& r, const SymbolicRulesUses& u) {
  r.clear_fence();
  if (u.lang.get(r) == u.german.get(r)) r.call(u.pipeline);
  return true;
}

// The word, the whole word and the root under analysis, and the counts of
// the affixes stripped from it, which the pipeline and the analysis both
// set.
#define WORD_SPAN_USES(X)                  \
  X(Ptr, word_start, "cur_word_start")     \
  X(Ptr, word_end, "cur_word_end")         \
  X(Ptr, whole_start, "whole_word_start")  \
  X(Ptr, whole_end, "whole_word_end")      \
  X(Ptr, root_start, "root_start")         \
  X(Ptr, root_end, "root_end")             \
  X(Short, particles, "particle_count")    \
  X(Short, prefixes, "prefix_count")       \
  X(Short, suffixes, "suffix_count")       \
  X(Short, infls, "infl_count")

#define GER_SYMBOLIC_RULES_USES(X)                     \
  X(Fence, fence, "word")                              \
  X(Stream, word, "word")                              \
  X(Stream, morph, "morph")                            \
  X(Stream, phone, "phone")                            \
  X(Stream, inp, "inp")                                \
  X(Field, numwrd, "word.numwrd")                      \
  X(Value, part, "morph.name=part")                    \
  X(Value, pre, "morph.name=pre")                      \
  X(Value, root, "morph.name=root")                    \
  X(Value, suf, "morph.name=suf")                      \
  X(Value, infl, "morph.name=infl")                    \
  WORD_SPAN_USES(X)                                    \
  X(Ptr, word_token_start, "word_token_start")         \
  X(Text, user_stress_open, "word_stage.spr_open2")    \
  X(Rule, morphology, "do_morphology")                 \
  X(Rule, one_syllable, "one_ger_syllable")            \
  X(Rule, diaphons, "generate_ger_diaphons")           \
  X(Rule, syllables, "create_ger_syllables")           \
  X(Rule, user_stress, "assign_user_stress")           \
  X(Rule, stress, "assign_ger_stress")                 \
  X(Rule, adjustments, "make_ger_phon_adjustments")    \
  X(Rule, repair, "repair_stem")                       \
  X(Rule, compound_stress, "compound_stress_adjustment") \
  X(Rule, split_phones, "break_into_stanger_phones")
RVM_USES(GerSymbolicRulesUses, GER_SYMBOLIC_RULES_USES);

// The stem that begins at `from`: any particles, then the root, then its
// suffixes; the root's edges and the end of the suffixes, or false when
// no root follows inside the word.
struct Stem {
  uint32_t root_start = 0, root_end = 0, end = 0;
};
bool stem_at(rvm::Rule& r, const GerSymbolicRulesUses& u, uint32_t from, uint32_t word_end, Stem* s) {
  uint32_t t = r.token_after(from, u.morph, word_end);
  while (t != 0 && (r.token_is(t, u.part) || r.token_is(t, u.pre))) t = r.token_after(rvm::tok_right(t), u.morph, word_end);
  if (t == 0 || !r.token_is(t, u.root)) return false;
  s->root_start = rvm::tok_left(t);
  s->root_end = rvm::tok_right(t);
  s->end = s->root_end;
  for (;;) {
    const uint32_t n = r.token_after(s->end, u.morph, word_end);
    if (n != 0 && r.token_is(n, u.suf)) {
      s->end = rvm::tok_right(n);
      continue;
    }
    // A linking inflection between the root and a further suffix belongs
    // to the stem (Arbeit-s-los, Lieb-e-voll): the suffix after it is no
    // stem of its own and would get no syllables.
    uint32_t after = s->end;
    uint32_t m = n;
    while (m != 0 && r.token_is(m, u.infl)) {
      after = rvm::tok_right(m);
      m = r.token_after(after, u.morph, word_end);
    }
    if (after == s->end || m == 0 || !r.token_is(m, u.suf)) break;
    s->end = rvm::tok_right(m);
  }
  return true;
}

// One word from its letters to its phones: the morphs, then root by root
// the one-syllable test, the letter rules where no dictionary gave the
// root its phones, syllables, stress, phone adjustments and the stem
// repair; then the compound's stress and the split of diphthongs and
// affricates for the speech stage.
bool ger_symbolic_rules(rvm::Rule& r, const GerSymbolicRulesUses& u) {
  // The word's own token, for the rules that ask its category while the
  // stem loop below moves cur_word_start over its parts.
  u.word_token_start.set(r, u.word_start.get(r));
  for (const rvm::use::Short* count : {&u.particles, &u.prefixes, &u.suffixes, &u.infls}) count->set(r, int16_t{0});
  r.call(u.morphology, u.word_start, u.word_end);

  rvm::Walk walk = r.walk();
  const uint32_t whole_end = u.whole_end.get(r);
  u.word_start.set(r, u.whole_start.get(r));
  while (u.word_start.get(r) != whole_end) {
    Stem s;
    if (!stem_at(r, u, u.word_start.get(r), whole_end, &s)) {
      // No root from here: one morph on, towards the word's end.
      const uint32_t n = r.token_after(u.word_start.get(r), u.morph, whole_end);
      if (n == 0) break;
      u.word_start.set(r, rvm::tok_right(n));
      walk.step();
      continue;
    }
    u.root_start.set(r, s.root_start);
    u.root_end.set(r, s.root_end);
    u.word_end.set(r, s.end);
    r.call(u.one_syllable, u.root_start, u.root_end);
    // A root that a dictionary gave its phones keeps them.
    const uint32_t root_start = u.root_start.get(r);
    if (r.on_stream(root_start, u.phone) && rvm::is_mark(r.step(root_start, u.phone))) r.call(u.diaphons);
    r.call(u.syllables);
    if (r.scan(u.root_start, u.inp, rvm::rightwards) && r.text(u.user_stress_open))
      r.call(u.user_stress, u.word_start, u.word_end);
    else
      r.call(u.stress);
    r.call(u.adjustments);
    r.call(u.repair, u.root_start, u.root_end);
    if (u.word_end.get(r) == whole_end) break;
    u.word_start.set(r, u.word_end.get(r));
    walk.step();
  }
  u.word_start.set(r, u.whole_start.get(r));
  u.word_end.set(r, whole_end);

  const uint32_t w = r.token_after(u.whole_start.get(r), u.word);
  if (w != 0 && r.field(w, u.numwrd) >= 2) r.call(u.compound_stress);
  r.call(u.split_phones);
  return true;
}

#define DO_MORPHOLOGY_USES(X)                 \
  X(Fence, fence, "word")                     \
  X(Stream, morph, "morph")                   \
  X(Ptr, word_start, "cur_word_start")        \
  X(Ptr, word_end, "cur_word_end")            \
  X(Ptr, whole_start, "whole_word_start")     \
  X(Ptr, whole_end, "whole_word_end")         \
  X(Short, parts, "compound_parts")           \
  X(Short, user_root, "user_root_found")      \
  X(Ptr, compound_split, "compound_split")    \
  X(Ptr, hyphen_split, "hyphen_split")        \
  X(Ptr, null, "null_pointer")                \
  X(Rule, analyse, "break_into_ger_morphs")
RVM_USES(DoMorphologyUses, DO_MORPHOLOGY_USES);

// The word or word part between start and end, taken apart unless a
// reader before has already given it its morphs. The cuts of the compound
// rules start clear for every word analysed afresh: a cut an earlier word
// left would otherwise place this word's split.
bool do_morphology(rvm::Rule& r, const DoMorphologyUses& u, PtrVar start, PtrVar end) {
  u.parts.set(r, int16_t{1});
  u.word_start.set(r, start.get());
  u.whole_start.set(r, start.get());
  u.word_end.set(r, end.get());
  u.whole_end.set(r, end.get());
  if (r.on_stream(start.get(), u.morph)) {
    const uint32_t n = r.step(start.get(), u.morph);
    if (n != 0 && !rvm::is_mark(n)) return true;
  }
  u.compound_split.set(r, u.null.get(r));
  u.hyphen_split.set(r, u.null.get(r));
  r.call(u.analyse);
  u.user_root.set(r, int16_t{0});
  return true;
}

#define BREAK_INTO_GER_MORPHS_USES(X)             \
  X(Fence, fence, "word")                         \
  X(Stream, word, "word")                         \
  X(Stream, morph, "morph")                       \
  X(Field, numwrd, "word.numwrd")                 \
  X(Value, part, "morph.name=part")               \
  X(Value, pre, "morph.name=pre")                 \
  X(Value, suf, "morph.name=suf")                 \
  X(Value, infl, "morph.name=infl")               \
  WORD_SPAN_USES(X)                               \
  X(Short, parts, "compound_parts")               \
  X(Short, no_prefix_strip, "no_prefix_strip")    \
  X(Short, no_infl_strip, "no_infl_strip")        \
  X(Short, no_compound_search, "no_compound_search") \
  X(Text, root_morph, "words.root_morph")         \
  X(Rule, root_particle, "root_particle")         \
  X(Rule, words, "ger_words_dict_lookup")         \
  X(Rule, roots, "ger_roots_dict_lookup")         \
  X(Rule, strip_prefix, "strip_prefix")           \
  X(Rule, strip_inflection, "strip_inflection")   \
  X(Rule, end_analysis, "end_morph_analysis")     \
  X(Rule, strip_suffix, "strip_derivational_suffix") \
  X(Rule, strip_final_syll, "strip_final_root_syll") \
  X(Rule, find_compound, "find_compound")
RVM_USES(BreakIntoGerMorphsUses, BREAK_INTO_GER_MORPHS_USES);

// The span cur_word_start..cur_word_end into morphs: dictionaries before
// strippers, the compound search last, and whatever is left one root.
bool break_into_ger_morphs(rvm::Rule& r, const BreakIntoGerMorphsUses& u) {
  auto set0 = [&](const rvm::use::Short& s) { s.set(r, int16_t{0}); };
  if (r.call(u.root_particle, u.word_start, u.word_end)) return true;

  // A part with an affix morph beside it is no whole word: only the roots
  // may know it.
  auto beside = [&](uint32_t at, rvm::Dir d, const rvm::use::Value& a, const rvm::use::Value& b) {
    if (!r.on_stream(at, u.morph)) return false;
    const uint32_t n = r.step(at, u.morph, d);
    return n != 0 && !rvm::is_mark(n) && (r.token_is(n, a) || r.token_is(n, b));
  };
  const bool inside = beside(u.word_start.get(r), rvm::leftwards, u.pre, u.part) ||
                      beside(u.word_end.get(r), rvm::rightwards, u.suf, u.infl);
  if (!inside && r.call(u.words, u.word_start, u.word_end)) return true;

  u.root_start.set(r, u.word_start.get(r));
  u.root_end.set(r, u.word_end.get(r));
  for (const rvm::use::Short* count : {&u.particles, &u.prefixes, &u.suffixes, &u.infls}) set0(*count);
  if (r.call(u.roots, u.root_start, u.root_end)) return true;
  if (u.no_prefix_strip.get(r) != 1) r.call(u.strip_prefix);
  if (u.particles.get(r) != 0 && r.call(u.root_particle, u.root_start, u.root_end)) return true;
  if ((u.particles.get(r) != 0 || u.prefixes.get(r) != 0) && r.call(u.roots, u.root_start, u.root_end)) return true;
  if (u.no_infl_strip.get(r) != 1) r.call(u.strip_inflection);
  if (r.call(u.end_analysis)) return true;
  r.call(u.strip_suffix);
  if (u.suffixes.get(r) != 0 && r.call(u.end_analysis)) return true;
  if (r.call(u.strip_final_syll) && r.call(u.end_analysis)) return true;

  if (u.no_compound_search.get(r) != 1) {
    const uint32_t r1 = u.root_start.get(r), r2 = u.root_end.get(r);
    if (r.call(u.find_compound, u.root_start, u.root_end)) {
      // A search that found the span whole put no morph inside it: the
      // span is still one root.
      if (r1 != r2 && r1 != 0 && r2 != 0 && !r.error_raised() && r.on_stream(r1, u.morph) &&
          r.step(r1, u.morph) == r2) {
        u.root_start.set(r, r1);
        u.root_end.set(r, r2);
      } else {
        return r.mark(u.numwrd, u.parts.get(r), u.whole_start, u.whole_end);
      }
    }
  }
  return r.insert(u.root_morph, u.root_start, u.root_end);
}

#define END_MORPH_ANALYSIS_USES(X)          \
  X(Ptr, root_start, "root_start")          \
  X(Ptr, root_end, "root_end")              \
  X(Text, root_morph, "words.root_morph")   \
  X(Rule, roots, "ger_roots_dict_lookup")   \
  X(Rule, one_syllable, "one_ger_syllable")
RVM_USES(EndMorphAnalysisUses, END_MORPH_ANALYSIS_USES);

// A root the strippers left: the roots dictionary's, else one root morph
// when it is a single syllable; a longer unknown root goes on to the next
// step of the analysis.
bool end_morph_analysis(rvm::Rule& r, const EndMorphAnalysisUses& u) {
  r.clear_fence();
  if (r.call(u.roots, u.root_start, u.root_end)) return true;
  if (!r.call(u.one_syllable, u.root_start, u.root_end)) return false;
  return r.insert(u.root_morph, u.root_start, u.root_end);
}

}  // namespace

RVM_SHARED(symbolic_rules);
RVM_SHARED(ger_symbolic_rules);
RVM_SHARED(do_morphology);
RVM_SHARED(break_into_ger_morphs);
RVM_SHARED(end_morph_analysis);

}  // namespace dede61::words
