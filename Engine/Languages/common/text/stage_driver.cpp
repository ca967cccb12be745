// The text- and speech-stage driver: for each word of a complete sentence
// the text module (word-level, then phrase-level rules) sees the sentence
// from its start to one or two words beyond the word, and the speech
// module speaks what is ready; then the printouts and the chart's reset.
#include <cstring>
#include <string>
#include <utility>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::text {
namespace {

#define SYMBOLIC_USES(X)                     \
  X(Short, spr_pending, "spr_pending")       \
  X(Ptr, origin, "sentence_origin")          \
  X(Ptr, word_start, "word_rules_start")     \
  X(Ptr, phrase_start, "phrase_rules_start")
RVM_USES(SymbolicUses, SYMBOLIC_USES);

// The windows start at the sentence's origin.
bool init_symbolic_vars(rvm::Rule& r, const SymbolicUses& u) {
  u.spr_pending.set(r, int16_t{0});
  u.word_start.set(r, u.origin.get(r));
  u.phrase_start.set(r, u.origin.get(r));
  return true;
}

#define TM_VARS_USES(X)                  \
  X(Stream, word, "word")                \
  X(Ptr, tm_word_end, "tm_word_end")     \
  X(Ptr, word_end, "word_rules_end")     \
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

#define TEXT_MODULE_USES(X)                   \
  X(Ptr, word_start, "word_rules_start")      \
  X(Ptr, word_end, "word_rules_end")          \
  X(Ptr, phrase_start, "phrase_rules_start")  \
  X(Ptr, phrase_end, "phrase_rules_end")      \
  X(Rule, init, "init_tm_vars")               \
  X(Rule, word_rules, "word_level_rules")     \
  X(Rule, phrase_rules, "phrase_level_rules")
RVM_USES(TextModuleUses, TEXT_MODULE_USES);

bool run_text_module(rvm::Rule& r, const TextModuleUses& u) {
  r.call(u.init);
  r.call(u.word_rules, u.word_start, u.word_end);
  r.call(u.phrase_rules, u.phrase_start, u.phrase_end);
  return true;
}

#define APPLY_RULES_USES(X)                 \
  X(Stream, word, "word")                   \
  X(Ptr, rvm_start, "rvm_start")            \
  X(Ptr, tm_word, "tm_word")                \
  X(Ptr, tm_word_end, "tm_word_end")        \
  X(Ptr, chunk_end, "chunk_end_ptr")        \
  X(Short, environment, "environment_mode") \
  X(Short, no_speech, "env_no_speech")      \
  X(Rule, symbolic, "init_symbolic_vars")   \
  X(Rule, text_module, "run_text_module")   \
  X(Rule, speech, "run_speech_module")      \
  X(Rule, printouts, "printouts")           \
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
      // The stretch handed to the speech stage ends after this word: the
      // acoustic rules tell a phone that ends it by this position.
      rvm::set_var_word(u.chunk_end.cell(r), static_cast<int32_t>(u.tm_word_end.get(r)));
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

bool speak_sentence_words(void* in, std::string* lacking) {
  // The rules and globals of the loop by their names in the instance's own
  // program, so that any program that binds this driver runs it.
  const rvm_lang* lang = rvm_lang_of(in);
  const rvm::Manifest* m = lang != nullptr ? rvm::program_manifest(lang) : nullptr;
  if (m == nullptr) {
    if (lacking != nullptr) *lacking = "a bound program";
    return false;
  }
  auto rule = [&](const char* name) -> const rvm_rule* {
    for (int i = 0; i < lang->rule_count; ++i)
      if (std::strcmp(lang->rules[i].name, name) == 0) return &lang->rules[i];
    return nullptr;
  };
  auto handle = [&](const char* name) { return rvm::global_handle(*m, name); };
  const rvm_rule* const symbolic = rule("init_symbolic_vars");
  const rvm_rule* const text_module = rule("run_text_module");
  const rvm_rule* const speech = rule("run_speech_module");
  const int word = rvm::stream_number(*m, "word");
  std::string missing;
  for (const auto& [name, found] : {std::pair{"rule init_symbolic_vars", symbolic != nullptr},
                                    std::pair{"rule run_text_module", text_module != nullptr},
                                    std::pair{"rule run_speech_module", speech != nullptr},
                                    std::pair{"stream word", word >= 0},
                                    std::pair{"global rvm_start", handle("rvm_start") != -1},
                                    std::pair{"global tm_word", handle("tm_word") != -1},
                                    std::pair{"global tm_word_end", handle("tm_word_end") != -1},
                                    std::pair{"global chunk_end_ptr", handle("chunk_end_ptr") != -1},
                                    std::pair{"global environment_mode", handle("environment_mode") != -1},
                                    std::pair{"global env_no_speech", handle("env_no_speech") != -1}})
    if (!found) missing += (missing.empty() ? "" : ", ") + std::string(name);
  if (!missing.empty()) {
    if (lacking != nullptr) *lacking = missing;
    return false;
  }
  rvm::LangScope scope(lang);
  auto run = [&](const rvm_rule* r) {
    const uint32_t words[] = {pvv::ref(in)};
    rvm_run_rule(in, r, words, 1);
  };
  run(symbolic);
  for (uint32_t x = static_cast<uint32_t>(rvm::get_int(in, handle("rvm_start"))); x != 0 && rvmErrorThrown(in) == 0;) {
    uint32_t n = rvm::right(in, x, word);
    while (n != 0 && rvm::is_mark(n)) n = rvm::right(in, n, word);
    if (n == 0) break;
    rvm::set_int(in, handle("tm_word"), static_cast<int32_t>(rvm::tok_left(n)));
    rvm::set_int(in, handle("tm_word_end"), static_cast<int32_t>(rvm::tok_right(n)));
    run(text_module);
    rvm::set_int(in, handle("chunk_end_ptr"), static_cast<int32_t>(rvm::tok_right(n)));
    if (rvm::get_short(in, handle("environment_mode")) != rvm::get_short(in, handle("env_no_speech")))
      run(speech);
    x = static_cast<uint32_t>(rvm::get_int(in, handle("tm_word_end")));
  }
  return true;
}

RVM_SHARED(init_symbolic_vars);
RVM_SHARED_LOCALS(init_tm_vars, 2);
RVM_SHARED(run_text_module);
RVM_SHARED(apply_rules);

}  // namespace lang_common::text
