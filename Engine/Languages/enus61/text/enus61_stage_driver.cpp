// The text- and speech-stage driver: for each word of a complete sentence
// the text module (word-level, then phrase-level rules) sees the sentence
// from its start to one or two words beyond the word, and the speech
// module speaks what is ready; then the printouts and the chart's reset.
#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_body.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/rvm_access.h"
#include "Engine/Runtime/rvm_vars.h"

namespace enus61 {
namespace {

#define SYMBOLIC_USES(X)                                                                                  \
  X(Short, spr_pending, "spr_pending") X(Ptr, origin, "sentence_origin") X(Ptr, word_start, "word_rules_start") \
  X(Ptr, phrase_start, "phrase_rules_start")
RVM_USES(SymbolicUses, SYMBOLIC_USES);

// The windows start at the sentence's origin.
bool init_symbolic_vars(rvm::Rule& r, const SymbolicUses& u) {
  u.spr_pending.set(r, int16_t{0});
  u.word_start.set(r, u.origin.get(r));
  u.phrase_start.set(r, u.origin.get(r));
  return true;
}

#define TM_VARS_USES(X)                                                                                        \
  X(Stream, word, "word") X(Ptr, tm_word_end, "tm_word_end") X(Ptr, word_end, "word_rules_end")                \
  X(Ptr, phrase_end, "phrase_rules_end")
RVM_USES(TmVarsUses, TM_VARS_USES);

// The windows end one word (phrase-level rules) and two words (word-level
// rules) beyond the current word, or where the word stream ends.
bool init_tm_vars(rvm::Rule& r, const TmVarsUses& u) {
  if (!r.scan(u.tm_word_end, u.word, rvm::rightwards, rvm::unfenced)) return true;
  const rvm::PtrVar at = r.ptr_local();
  r.keep_scan(at);
  if (r.token_next(u.word) && r.over_token()) r.keep_scan(at);
  u.phrase_end.set(r, at.get());
  if (r.token_next(u.word) && r.over_token()) r.keep_scan(at);
  u.word_end.set(r, at.get());
  return true;
}

#define TEXT_MODULE_USES(X)                                                                                     \
  X(Ptr, word_start, "word_rules_start") X(Ptr, word_end, "word_rules_end") X(Ptr, phrase_start, "phrase_rules_start") \
  X(Ptr, phrase_end, "phrase_rules_end") X(Rule, init, "init_tm_vars") X(Rule, word_rules, "word_level_rules")    \
  X(Rule, phrase_rules, "phrase_level_rules")
RVM_USES(TextModuleUses, TEXT_MODULE_USES);

bool run_text_module(rvm::Rule& r, const TextModuleUses& u) {
  r.call(u.init);
  r.call(u.word_rules, u.word_start, u.word_end);
  r.call(u.phrase_rules, u.phrase_start, u.phrase_end);
  return true;
}

#define APPLY_RULES_USES(X)                                                                                      \
  X(Stream, word, "word") X(Ptr, rvm_start, "rvm_start") X(Ptr, tm_word, "tm_word") X(Ptr, tm_word_end, "tm_word_end") \
  X(Short, environment, "environment_mode") X(Short, no_speech, "env_no_speech") X(Rule, symbolic, "init_symbolic_vars") \
  X(Rule, text_module, "run_text_module") X(Rule, speech, "run_speech_module") X(Rule, printouts, "printouts")     \
  X(Rule, reset, "init_rvm")
RVM_USES(ApplyRulesUses, APPLY_RULES_USES);

bool apply_rules(rvm::Rule& r, const ApplyRulesUses& u) {
  r.call(u.symbolic);
  // tm_word: the position right before the first word token from the
  // chart's start (over the marks in between), so that the word's start
  // is its own token's start: the speech stage compares it with the
  // sentence's and the phrase's starts.
  if (r.scan(u.rvm_start, u.word, rvm::rightwards, rvm::unfenced)) {
    r.up_to_token();
    r.keep_scan(u.tm_word);
    for (;;) {
      if (!(r.scan(u.tm_word, u.word, rvm::rightwards, rvm::unfenced) && r.token_next(u.word))) break;
      r.up_to_token();
      r.over_token();
      r.keep_scan(u.tm_word_end);
      r.call(u.text_module);
      if (u.environment.get(r) != u.no_speech.get(r)) r.call(u.speech);
      // On to the next word position: over the word and up to the next
      // word token.
      if (!(r.scan(u.tm_word_end, u.word, rvm::rightwards, rvm::unfenced) && r.token_next(u.word))) break;
      r.up_to_token();
      r.keep_scan(u.tm_word);
    }
  }
  r.call(u.printouts);
  r.call(u.reset);
  return true;
}

}  // namespace

void speak_sentence_words(void* in) {
  rvm::LangScope scope(&rvm_lang_enus61);
  auto run = [&](const char* name) {
    const uint32_t words[] = {pvv::ref(in)};
    rvm_run_rule(in, &kRules[rule_index(name)], words, 1);
  };
  auto handle = [](const char* name) { return rvm::global_handle(manifest(), name); };
  run("init_symbolic_vars");
  const int word = rvm::stream_number(manifest(), "word");
  for (uint32_t x = static_cast<uint32_t>(rvm::get_int(in, handle("rvm_start"))); x != 0 && rvmErrorThrown(in) == 0;) {
    uint32_t n = rvm::right(in, x, word);
    while (n != 0 && rvm::is_mark(n)) n = rvm::right(in, n, word);
    if (n == 0) break;
    rvm::set_int(in, handle("tm_word"), static_cast<int32_t>(rvm::tok_left(n)));
    rvm::set_int(in, handle("tm_word_end"), static_cast<int32_t>(rvm::tok_right(n)));
    run("run_text_module");
    if (rvm::get_short(in, handle("environment_mode")) != rvm::get_short(in, handle("env_no_speech")))
      run("run_speech_module");
    x = static_cast<uint32_t>(rvm::get_int(in, handle("tm_word_end")));
  }
}

ENUS61_BODY(init_symbolic_vars);
ENUS61_BODY_LOCALS(init_tm_vars, 2);
ENUS61_BODY(run_text_module);
ENUS61_BODY(apply_rules);

}  // namespace enus61
