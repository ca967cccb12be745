// The word-category stage: the driver that tags every word of a major
// phrase and then runs the two disambiguation passes, the switches that put
// the morphology rules into their tagging mode and back, the language hooks
// that hand a word to the English taggers, and the stage's trace hook.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/words/spr.h"
#include "Engine/Languages/common/words/words.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_proc.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace lang_common::words {

bool pass_marks(rvm::Rule& r, int32_t stream) {
  for (int n = 0; n < kMaxMarks; ++n)
    if (!r.over_mark()) return r.token_next(stream);  // a token, or the stream's end
  return false;
}

bool one_word_phrase(rvm::Rule& r, int32_t word_stream, const rvm::use::Ptr& start, const rvm::use::Ptr& end) {
  const rvm::PtrVar after = r.ptr_local();
  if (!(r.scan(start, word_stream, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(after)))
    return false;
  return reaches_across_marks(r, word_stream, after, end);
}

namespace {

#define INIT_GCAT_USES(X)                 \
  X(Short, mode, "gcat_mode")             \
  X(Short, morph_mode, "gcat_morph_mode") \
  X(Short, dict_flag, "gcat_dict_flag")   \
  X(Short, language, "language")          \
  X(Short, english, "english")
RVM_USES(InitGcatUses, INIT_GCAT_USES);
// A program without the English morphology's tagging mode (German) has
// only the walk counter.
#define INIT_GCAT_GERMAN_USES(X) X(Short, mode, "gcat_mode")
RVM_USES(InitGcatGermanUses, INIT_GCAT_GERMAN_USES);

template <class U>
bool init_gcat_vars(rvm::Rule& r, const U& u) {
  u.mode.set(r, 0);
  if constexpr (requires { u.morph_mode; }) {
    if (u.language.get(r) == u.english.get(r)) {
      u.morph_mode.set(r, 1);
      u.dict_flag.set(r, 1);
    }
  }
  return true;
}

#define RESET_GCAT_USES(X)                  \
  X(Short, morph_mode, "gcat_morph_mode")   \
  X(Short, dict_flag, "gcat_dict_flag")     \
  X(Short, language, "language")            \
  X(Short, english, "english")              \
  X(Short, french, "french")                \
  X(Rule, init_word_ptrs, "init_word_ptrs")
RVM_USES(ResetGcatUses, RESET_GCAT_USES);

// French has no tagging mode of the morphology; its category dictionary's
// flag of a negation in hand is cleared when the tagging loop ends.
#define FRENCH_RESET_GCAT_USES(X)           \
  X(Short, language, "language")            \
  X(Short, english, "english")              \
  X(Short, french, "french")                \
  X(Short, sent_flag, "gcat_sent_flag")     \
  X(Rule, init_word_ptrs, "init_word_ptrs")
RVM_USES(FrenchResetGcatUses, FRENCH_RESET_GCAT_USES);

template <class U>
bool reset_gcat_vars(rvm::Rule& r, const U& u) {
  const int16_t lang = u.language.get(r);
  if (lang == u.english.get(r) || lang == u.french.get(r)) r.call(u.init_word_ptrs);
  if constexpr (requires { u.morph_mode; }) {
    if (lang == u.english.get(r)) {
      u.morph_mode.set(r, 2);
      u.dict_flag.set(r, 0);
    }
  }
  if constexpr (requires { u.sent_flag; }) {
    if (lang == u.french.get(r)) u.sent_flag.set(r, 0);
  }
  return true;
}

#define FUNCTION_WORD_HOOK_USES(X)          \
  X(Short, language, "language")            \
  X(Short, english, "english")              \
  X(Rule, english_rules, "eng_funct_words")
RVM_USES(FunctionWordHookUses, FUNCTION_WORD_HOOK_USES);

bool mark_function_word(rvm::Rule& r, const FunctionWordHookUses& u, rvm::PtrVar word_left, rvm::PtrVar stem_left,
                        rvm::PtrVar stem_right, rvm::PtrVar word_right) {
  if (u.language.get(r) != u.english.get(r)) return true;
  return r.call(u.english_rules, word_left, stem_left, stem_right, word_right);
}

#define CONTENT_WORD_HOOK_USES(X)                 \
  X(Short, language, "language")                  \
  X(Short, english, "english")                    \
  X(Rule, english_rules, "mark_eng_content_word")
RVM_USES(ContentWordHookUses, CONTENT_WORD_HOOK_USES);

bool mark_content_word(rvm::Rule& r, const ContentWordHookUses& u, rvm::PtrVar word_left, rvm::PtrVar stem_left,
                       rvm::PtrVar stem_right, rvm::PtrVar word_right) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.english_rules, word_left, stem_left, stem_right, word_right);
  return true;
}

#define PRINTOUTS_USES(X)                               \
  X(Short, level, "phrase_printout_level")              \
  X(Ptr, phrase_start, "phrase_start")                  \
  X(Ptr, phrase_end, "phrase_end")                      \
  X(Rule, print_normalized_inp, "print_normalized_inp")
RVM_USES(PrintoutsUses, PRINTOUTS_USES);

// Nothing in the program raises the level: the printout is for a developer
// who sets it by hand.
bool phrase_level_printouts(rvm::Rule& r, const PrintoutsUses& u) {
  if (u.level.get(r) == 3) r.call(u.print_normalized_inp, u.phrase_start, u.phrase_end);
  return true;
}

// What every program's pass reads: the phrase, the walk counter and its
// bound, the phonetic-input flag, and the rules and hooks it runs.
#define WORD_CATEGORIES_BASE_USES(X)                     \
  X(Stream, word, "word")                                \
  X(Value, undef, "word.category=undef")                 \
  X(Field, stress_level, "word.stress_level")            \
  X(Ptr, phrase_start, "phrase_start")                   \
  X(Ptr, phrase_end, "phrase_end")                       \
  X(Short, mode, "gcat_mode")                            \
  X(Short, mode_two, "gcat_mode_two")                    \
  X(Short, spr_word, "spr_word")                         \
  X(Short, unstressed, "unstressed")                     \
  X(Rule, printouts, "phrase_level_printouts")           \
  X(Rule, init, "init_gcat_vars")                        \
  X(Rule, reset, "reset_gcat_vars")                      \
  X(Rule, is_spr, "is_spr")                              \
  X(Rule, dict, "gramm_cat_dict_lookup")                 \
  X(Rule, function_word, "mark_function_word")           \
  X(Rule, content_word, "mark_content_word")             \
  X(Rule, disambig_function, "disambiguate_functword")   \
  X(Rule, disambig_content, "disambiguate_content_word") \
  X(Rule, subcategory, "mark_subcategory")               \
  X(Rule, init_word_ptrs, "init_word_ptrs")

// The languages whose pass takes the dictionary step.
#define WORD_CATEGORIES_LANGUAGE_USES(X) \
  X(Short, language, "language")         \
  X(Short, english, "english")           \
  X(Short, german, "german")             \
  X(Short, portuguese, "portuguese")     \
  X(Short, finnish, "finnish")           \
  X(Short, french, "french")

// English's pass also splits clitics off, takes the dictionary step for the
// languages that have one, and leaves the words its tagging settled.
#define WORD_CATEGORIES_USES(X)              \
  WORD_CATEGORIES_BASE_USES(X)               \
  X(Value, noun, "word.category=noun")       \
  X(Value, verb, "word.category=verb")       \
  X(Value, adj, "word.category=adj")         \
  X(Value, adv, "word.category=adv")         \
  X(Value, prep, "word.category=prep")       \
  WORD_CATEGORIES_LANGUAGE_USES(X)           \
  X(Rule, strip, "strip_clitics")
RVM_USES(WordCategoriesUses, WORD_CATEGORIES_USES);

// German's pass: no clitics are split off, every untagged word goes to the
// category dictionary first, and every word of stress level 0 or more goes
// to content-word disambiguation whatever its category.
RVM_USES(GermanWordCategoriesUses, WORD_CATEGORIES_BASE_USES);

// French's pass: no clitics are split off, and a phrase of one word is
// handed to the language's decider of a lone word instead of the passes.
// Its view holds is_spr's rows and runs that common body straight (every
// program binds it), a word costing no rule call for the test.
#define FRENCH_WORD_CATEGORIES_USES(X) \
  WORD_CATEGORIES_BASE_USES(X)         \
  WORD_CATEGORIES_LANGUAGE_USES(X)     \
  X(Rule, single_word, "disambiguate_single_word") \
  IS_SPR_USES(X)
RVM_USES(FrenchWordCategoriesUses, FRENCH_WORD_CATEGORIES_USES);

// Finnish's pass: clitics are split off before the dictionary step, and
// a phrase of one word keeps what marking gave it.
#define FINNISH_WORD_CATEGORIES_USES(X) \
  WORD_CATEGORIES_BASE_USES(X)          \
  WORD_CATEGORIES_LANGUAGE_USES(X)      \
  X(Rule, strip, "strip_clitics")
RVM_USES(FinnishWordCategoriesUses, FINNISH_WORD_CATEGORIES_USES);

// English leaves a noun, verb, adjective, adverb or preposition to its
// tagging; the other programs' pass settles every content word again.
template <class U, class WordIs>
bool settled_content_word(rvm::Rule&, const U& u, const WordIs& word_is) {
  if constexpr (requires { u.noun; })
    return word_is(u.noun) || word_is(u.verb) || word_is(u.adj) || word_is(u.adv) || word_is(u.prep);
  else
    return false;
}

template <class U>
bool mark_word_categories(rvm::Rule& r, const U& u) {
  const rvm::PtrVar cur = r.ptr_local(), word_right = r.ptr_local(), stem_left = r.ptr_local(),
                    stem_right = r.ptr_local(), spr_out = r.ptr_local();
  r.call(u.printouts);
  r.call(u.init);
  // Each word of the phrase in turn: word is its token's left position,
  // word_right the position after it. False at the phrase's end.
  auto next_word = [&](bool first) {
    if (first) cur.set(r, u.phrase_start.get(r));
    else cur.set(r, word_right.get());
    if (reaches_across_marks(r, u.word, cur, u.phrase_end)) return false;
    // The word starts at the mark that touches its token, so that its span
    // holds its own characters only.
    if (!(r.scan(cur, u.word, rvm::rightwards, rvm::unfenced) && pass_marks(r, u.word) && r.keep_scan(cur)))
      return false;
    return r.scan(cur, u.word, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(word_right);
  };
  auto word_is = [&](const rvm::use::Value& v) { return r.scan(cur, u.word, rvm::rightwards, rvm::unfenced) && r.is(v); };

  for (bool more = next_word(true); more; more = next_word(false)) {
    if (call_is_spr(r, u, cur, spr_out)) continue;
    stem_left.set(r, cur.get());
    stem_right.set(r, word_right.get());
    if constexpr (requires { u.strip; }) r.call(u.strip, cur, stem_left, stem_right, word_right);
    if (word_is(u.undef)) {
      bool has_dictionary = true;
      if constexpr (requires { u.english; }) {
        const int16_t lang = u.language.get(r);
        has_dictionary = lang == u.english.get(r) || lang == u.german.get(r) || lang == u.portuguese.get(r) ||
                         lang == u.finnish.get(r) || lang == u.french.get(r);
      }
      if (!(has_dictionary && r.call(u.dict, cur, stem_left, stem_right, word_right)) &&
          !r.call(u.function_word, cur, stem_left, stem_right, word_right))
        r.call(u.content_word, cur, stem_left, stem_right, word_right);
    }
    u.spr_word.set(r, 0);
  }
  r.call(u.reset);
  // A phrase of one word keeps what tagging gave it, unless its language
  // decides a lone word on its own.
  if (one_word_phrase(r, u.word, u.phrase_start, u.phrase_end)) {
    if constexpr (requires { u.single_word; }) {
      const int16_t lang = u.language.get(r);
      if (lang == u.portuguese.get(r) || lang == u.french.get(r))
        r.call(u.single_word, u.phrase_start, u.phrase_end);
    }
    return true;
  }

  const int16_t passes = u.mode_two.get(r);
  for (u.mode.set(r, 1); u.mode.get(r) <= passes; u.mode.set(r, u.mode.get(r) + 1)) {
    for (bool more = next_word(true); more; more = next_word(false)) {
      const bool function_word = r.scan(cur, u.word, rvm::rightwards, rvm::unfenced) &&
                                 r.field_below(u.stress_level, u.unstressed.get(r));
      if (function_word) {
        if (word_is(u.undef)) r.call(u.disambig_function, cur, word_right);
      } else if (!settled_content_word(r, u, word_is)) {
        r.call(u.disambig_content, cur, stem_right, word_right);
      }
      r.call(u.subcategory, cur, stem_right, word_right);
      r.call(u.init_word_ptrs);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED_AS(init_gcat_vars, (init_gcat_vars<InitGcatUses>));
RVM_SHARED_AS(reset_gcat_vars, (reset_gcat_vars<ResetGcatUses>));
RVM_SHARED(mark_function_word);
RVM_SHARED(mark_content_word);
RVM_SHARED(phrase_level_printouts);
RVM_SHARED_DECL(mark_word_categories);
constexpr rvm::SharedRule mark_word_categories_rule =
    rvm::shared_rule<mark_word_categories<WordCategoriesUses>, 10>("mark_word_categories");

namespace german_form {
RVM_SHARED_AS(init_gcat_vars, (init_gcat_vars<InitGcatGermanUses>));
RVM_SHARED_DECL(mark_word_categories);
constexpr rvm::SharedRule mark_word_categories_rule =
    rvm::shared_rule<mark_word_categories<GermanWordCategoriesUses>, 10>("mark_word_categories");
}  // namespace german_form

namespace french_form {
RVM_SHARED_AS(reset_gcat_vars, (reset_gcat_vars<FrenchResetGcatUses>));
RVM_SHARED_DECL(mark_word_categories);
constexpr rvm::SharedRule mark_word_categories_rule =
    rvm::shared_rule<mark_word_categories<FrenchWordCategoriesUses>, 10>("mark_word_categories");
}  // namespace french_form

namespace finnish_form {
RVM_SHARED_DECL(mark_word_categories);
constexpr rvm::SharedRule mark_word_categories_rule =
    rvm::shared_rule<mark_word_categories<FinnishWordCategoriesUses>, 10>("mark_word_categories");
}  // namespace finnish_form

}  // namespace lang_common::words
