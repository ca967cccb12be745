// The French programs' resets and run rules. The sentence reset's hook
// runs the French reset while French is in force (in both French
// programs); the token reset keeps the kind of the last token that was
// read as something; the phonology pass's word set-up finds the ends of
// the roots of the word in hand and of the next one; a new word takes the
// values waiting for it.
#include "Engine/Languages/frfr61/frame/resets.h"

#include <cstdint>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/stress/word_pointers.h"
#include "Engine/Languages/common/words/spr.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace frfr61::frame {
namespace {

#define RESET_LANG_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "reset_fren_sent_vars")
RVM_USES(ResetLangUses, RESET_LANG_USES);

#define RESET_FREN_USES(X)                   \
  X(Short, gcat_flag, "gcat_sent_flag")      \
  X(Short, false_val, "false_val")           \
  X(Token, carry, "word_carry")              \
  X(Token, carry_init, "word_carry_init")     \
  X(Int, f0_dropped, "f0_targets_dropped")    \
  X(Ptr, chart_start, "chart_start")         \
  X(Ptr, prev_seg_end, "prev_seg_end_ptr")   \
  X(Ptr, sentence_stop, "sentence_stop")
RVM_USES(ResetFrenUses, RESET_FREN_USES);

// Each sentence counts anew the F0 targets dropped for coming too late.
// The acoustic stage measures each phone's start from the end of the
// phone before it: the sentence's first phone measures from the chart's
// start, not from a mark of the sentence before (the chart it lay on is
// gone). For the same reason the sentence has no stop until it is
// delimited: the tagging that asks whether a word stands alone in its
// sentence never reads the stop of the sentence before.
bool reset_fren_sent_vars(rvm::Rule& r, const ResetFrenUses& u) {
  u.gcat_flag.set(r, u.false_val.get(r));
  u.f0_dropped.set(r, 0);
  u.prev_seg_end.set(r, u.chart_start.get(r));
  u.sentence_stop.set(r, uint32_t{0});
  r.copy_token(u.carry, u.carry_init);
  return true;
}

#define SYMBOLIC_USES(X)                         \
  X(Short, spr, "word_is_spr")                   \
  X(Short, language, "language")                 \
  X(Short, french, "lang_french")                \
  X(Ptr, origin, "sentence_origin")              \
  X(Ptr, word_first, "word_stage_first")         \
  X(Ptr, phnol_first, "phnol_first")             \
  X(Ptr, phrase_first, "phrase_stage_first")
RVM_USES(SymbolicUses, SYMBOLIC_USES);

// The passes of the text module start at the sentence's start (the
// phonology pass in French alone); the word stage moves their ends.
bool init_symbolic_vars(rvm::Rule& r, const SymbolicUses& u) {
  u.spr.set(r, int16_t{0});
  u.word_first.set(r, u.origin.get(r));
  if (u.language.get(r) == u.french.get(r)) u.phnol_first.set(r, u.origin.get(r));
  u.phrase_first.set(r, u.origin.get(r));
  return true;
}

#define TOKEN_USES(X)                             \
  X(Short, money_singular, "money_singular")      \
  X(Short, kind, "token_type")                    \
  X(Short, prev_kind, "prev_token_type")          \
  X(Short, letter_kind, "letter_tok_type")        \
  X(Short, abbr_sent, "abbr_sent_flag")           \
  X(Short, digits, "num_digits")                  \
  X(Short, reading, "num_reading")                \
  X(Short, phrase_pending, "phrase_pending")      \
  X(Short, char_name_mode, "char_name_mode")      \
  X(Short, user_dict, "user_dict_flag")           \
  X(Short, slash, "slash_mode")                   \
  X(Short, email, "email_mode")                   \
  X(Short, hyphen, "hyphen_reading")
RVM_USES(TokenUses, TOKEN_USES);

// The money reader's mark goes first; a token that got no reading leaves
// the kind of the last one that did. The hyphen's reading is a pair's of
// numbers only: left standing, a later minus (3-5 ans et -6 degrés) was
// read as the range's à.
bool reset_token_vars(rvm::Rule& r, const TokenUses& u, rvm::PtrVar) {
  u.money_singular.set(r, int16_t{0});
  if (u.kind.get(r) != 0) u.prev_kind.set(r, u.kind.get(r));
  for (const rvm::use::Short* g : {&u.kind, &u.letter_kind, &u.abbr_sent, &u.digits, &u.reading, &u.phrase_pending,
                                   &u.char_name_mode, &u.user_dict, &u.slash, &u.email, &u.hyphen})
    g->set(r, int16_t{0});
  return true;
}

#define PHNOL_USES(X)                               \
  X(Stream, morph, "morph")                         \
  X(Value, root, "morph.name=root")                 \
  X(Ptr, current_word, "current_word")              \
  X(Ptr, next_word, "next_word")                    \
  X(Ptr, current_word_end, "cur_word_end")          \
  X(Ptr, next_word_end, "next_word_end")            \
  X(Ptr, root_end, "root_end")                      \
  X(Ptr, next_root_end, "next_root_end")            \
  X(Short, spr, "word_is_spr")                      \
  X(Rule, adjacent, "set_adjacent_word_ptrs")       \
  IS_SPR_USES(X)
RVM_USES(PhnolUses, PHNOL_USES);

// The position after the word's first morph when that morph is a root;
// the end stays where the caller put it otherwise.
void find_root_end(rvm::Rule& r, const PhnolUses& u, const rvm::use::Ptr& word, const rvm::use::Ptr& end) {
  r.test([&] {
    return r.scan(word, u.morph, rvm::rightwards) && r.is(u.root) && r.over_token() && r.keep_scan(end);
  });
}

bool init_phnol_vars(rvm::Rule& r, const PhnolUses& u) {
  const rvm::ShortVar one = r.short_local(1), two = r.short_local(2);
  r.test([&] { return r.call(u.adjacent, one, two); });
  // A word whose first morph is no root (a function word, a word with no
  // morphs) has its own end for its root's: the previous word's root end
  // would start the schwa search inside that other word.
  u.root_end.set(r, u.current_word_end.get(r));
  u.next_root_end.set(r, u.next_word_end.get(r));
  find_root_end(r, u, u.current_word, u.root_end);
  find_root_end(r, u, u.next_word, u.next_root_end);
  const rvm::PtrVar after = r.ptr_local();
  if (r.test([&] { return lang_common::words::call_is_spr(r, u, u.current_word, after); })) u.spr.set(r, int16_t{1});
  return true;
}

// The neighbours are cleared by the common init_adjacent_word_ptrs body,
// which both French programs bind, run straight from this view.
#define RESET_PHNOL_USES(X)                          \
  X(Short, spr, "word_is_spr")                       \
  ADJACENT_PTRS_USES(X)
RVM_USES(ResetPhnolUses, RESET_PHNOL_USES);

bool reset_phnol_vars(rvm::Rule& r, const ResetPhnolUses& u) {
  lang_common::stress::clear_adjacent_word_ptrs(r, u);
  u.spr.set(r, int16_t{0});
  return true;
}

#define PHNOL_RULES_USES(X)                      \
  X(Stream, word, "word")                        \
  X(Ptr, word_start, "word_start")               \
  X(Ptr, word_end, "word_end")                   \
  X(Ptr, resume, "phnol_resume")                 \
  X(Rule, init, "init_phnol_vars")               \
  X(Rule, phonology, "pre_syll_phonology")       \
  X(Rule, reset, "reset_phnol_vars")
RVM_USES(PhnolRulesUses, PHNOL_RULES_USES);

// The phonology pass: each word from first up to last in turn, with its
// set-up, its phonology before syllables (whatever it answers; it takes
// the pass's parameter on to the rules it runs) and its reset.
//
// The text module runs the pass again each time the word stage has made
// more words, from where the last pass left the sentence settled
// (resume): a word reads the two words after it, and the word stage is a
// word ahead of the pass, so the last word of a pass is walked again by
// the next (the word after its next one may have come since), and the
// words before it are not. Those read their next word as it was before
// its own turn, as one pass over the sentence reads it; walked again,
// they would read it after (le héros: the aspirated h's marker gone, the
// schwa of le was dropped before the vowel it left). Walking the whole
// sentence at each new word also made the pass grow with the square of
// the sentence. The start is handed back in a global of its own: the
// pass's first is the caller's, restored when the pass returns.
bool fren_phnol_rules(rvm::Rule& r, const PhnolRulesUses& u, rvm::ShortVar p, rvm::PtrVar first, rvm::PtrVar last) {
  rvm::Walk walk = r.walk();
  uint32_t latest = 0;
  for (uint32_t x = first.get(); x != 0 && x != last.get();) {
    const uint32_t w = r.next_token(x, u.word);
    if (w == 0) break;
    latest = rvm::tok_left(w);
    u.word_start.set(r, rvm::tok_left(w));
    u.word_end.set(r, rvm::tok_right(w));
    r.call(u.init);
    r.test([&] { return r.call(u.phonology, p); });
    r.call(u.reset);
    x = rvm::tok_right(w);
    walk.step();
  }
  u.resume.set(r, latest);
  return true;
}

#define RUN_USES(X)                                      \
  X(Short, language, "language")                         \
  X(Short, french, "lang_french")                        \
  X(Ptr, word_first, "word_stage_first")                 \
  X(Ptr, word_last, "word_stage_last")                   \
  X(Ptr, phnol_first, "phnol_first")                     \
  X(Ptr, phnol_last, "phnol_last")                       \
  X(Ptr, phnol_resume, "phnol_resume")                   \
  X(Ptr, phrase_first, "phrase_stage_first")             \
  X(Ptr, phrase_last, "phrase_stage_last")               \
  X(Rule, init_tm, "init_tm_vars")                       \
  X(Rule, words, "word_level_rules")                     \
  X(Rule, phonology, "fren_phnol_rules")                 \
  X(Rule, phrases, "phrase_level_rules")
RVM_USES(RunUses, RUN_USES);

// The text stage of a sentence: the word level, the French phonology pass
// (French is in force in both French programs; a program of another
// language binding the body skips it), the phrase level. A stage that
// fails does not stop the next. The shared sentence loop runs it with no
// argument, and a rule whose argument is missing would not run at all: the
// stages are handed 0, their integer, which none of them reads.
bool run_text_module(rvm::Rule& r, const RunUses& u) {
  const rvm::ShortVar p = r.short_local(0);
  r.test([&] { return r.call(u.init_tm, p); });
  r.test([&] { return r.call(u.words, p, u.word_first, u.word_last); });
  if (u.language.get(r) == u.french.get(r)) {
    u.phnol_resume.set(r, uint32_t{0});
    r.test([&] { return r.call(u.phonology, p, u.phnol_first, u.phnol_last); });
    if (u.phnol_resume.get(r) != 0) u.phnol_first.set(r, u.phnol_resume.get(r));
  }
  r.test([&] { return r.call(u.phrases, p, u.phrase_first, u.phrase_last); });
  return true;
}

#define INIT_WORD_USES(X)                     \
  X(Short, language, "language")              \
  X(Short, french, "lang_french")             \
  X(Token, current, "cur_word_vals")          \
  X(Token, next, "next_word_vals")            \
  X(Token, defaults, "default_word_vals")     \
  X(Field, name, "word.name")
RVM_USES(InitWordUses, INIT_WORD_USES);

// insert_word has just inserted a word from the current values: the next
// word takes the values waiting for it, those waiting make way for a fresh
// word's, and the running word number goes on in every case.
bool init_word(rvm::Rule& r, const InitWordUses& u) {
  const int32_t number = lang_common::field_word(u.current.cell(r), u.name);
  if (u.language.get(r) == u.french.get(r)) {
    r.copy_token(u.current, u.next);
    r.copy_token(u.next, u.defaults);
  }
  lang_common::set_field(r, u.current, u.name, rvm::kTypeShort, number + 1);
  return true;
}

}  // namespace

RVM_SHARED_AS(reset_lang_sent_vars, lang_common::frame::language_hook<ResetLangUses>);
RVM_SHARED(reset_fren_sent_vars);
RVM_SHARED(init_symbolic_vars);
RVM_SHARED(reset_token_vars);
RVM_SHARED(init_phnol_vars);
RVM_SHARED(reset_phnol_vars);
RVM_SHARED(fren_phnol_rules);
RVM_SHARED(run_text_module);
RVM_SHARED(init_word);

}  // namespace frfr61::frame
