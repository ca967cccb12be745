// The Finnish program's start. The shared start stores the constants
// table and then runs set_lang_global_constants, which stores the Finnish
// constants over the shared ones; init_vars ends with init_lang_vars,
// which puts Finnish in force. From then on every Finnish hook runs its
// Finnish rule. Each sentence gives the comma phrase its Finnish tones;
// each token and each number start the text normalization's state anew.
#include "Engine/Languages/fifi/frame/frame.h"

#include <cstdint>

#include "Engine/Languages/common/frame/constants.h"
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/fifi/fifi_program.h"

namespace fifi::frame {
namespace {

// The Finnish constants are set without a language test: the program is
// Finnish only.
#define SET_LANG_USES(X) X(Rule, callee, "set_fin_global_constants")
RVM_USES(SetLangUses, SET_LANG_USES);
#define INIT_LANG_USES(X) X(Rule, callee, "init_fin_vars")
RVM_USES(InitLangUses, INIT_LANG_USES);

// The program's list of constants: the shared table, which the shared
// start stores from its own list, and after it the ones this program's
// schema gives outside it (the harmony classes, the cases and the
// grades, then the stages' own), which only this start stores.
constexpr lang_common::frame::ConstantsSource kOwnConstants{&constants, &constant_count, &constants_before_voices};

#define SET_FIN_USES(X)                                \
  X(Short, before, "prio2_min_tokens_before")          \
  X(Short, after, "prio2_min_tokens_after")
RVM_USES(SetFinUses, SET_FIN_USES);

// The harmony classes, the cases and the grades, then the Finnish phrase
// sizes of an unpunctuated break of priority 2 (the shared start adds the
// two up after this rule).
bool set_fin_global_constants(rvm::Rule& r, const SetFinUses& u) {
  lang_common::frame::store_constants_outside_table<kOwnConstants>(r);
  u.before.set(r, int16_t{3});
  u.after.set(r, int16_t{2});
  return true;
}

#define INIT_FIN_USES(X)                             \
  X(Short, language, "current_language")             \
  X(Short, finnish, "finnish_language")              \
  X(Int, f0_dropped, "f0_targets_dropped")           \
  X(Int, breakpoints_dropped, "breakpoints_dropped") \
  X(Int, durations_dropped, "durations_dropped")
RVM_USES(InitFinUses, INIT_FIN_USES);

// Finnish in force. The durations the time stream refused, the F0 targets
// dropped for coming too late and the track points refused (earlier than
// a track's last) are counted anew for each utterance.
bool init_fin_vars(rvm::Rule& r, const InitFinUses& u) {
  u.durations_dropped.set(r, 0);
  u.f0_dropped.set(r, 0);
  u.breakpoints_dropped.set(r, 0);
  u.language.set(r, u.finnish.get(r));
  return true;
}

#define RESET_LANG_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "reset_fin_sent_vars")
RVM_USES(ResetLangUses, RESET_LANG_USES);

#define RESET_FIN_USES(X)                                  \
  X(TokenField, phrase_tone, "default_phrase_record.phr_tone") \
  X(TokenField, nuclear_tone, "default_phrase_record.nuc_tone") \
  X(Value, tone_h, "inton_phr.phr_tone=h")                 \
  X(Value, tone_LHS, "inton_phr.nuc_tone=LHS")
RVM_USES(ResetFinUses, RESET_FIN_USES);

// A comma phrase rises to its end: a high phrase tone after a low-high
// nucleus (init_vars has given the record its kind and break index).
bool reset_fin_sent_vars(rvm::Rule& r, const ResetFinUses& u) {
  u.phrase_tone.set(r, u.tone_h.value);
  u.nuclear_tone.set(r, u.tone_LHS.value);
  return true;
}

#define INIT_CASE_USES(X)                                \
  X(Short, number_case, "number_case")                   \
  X(Short, previous_case, "previous_number_case")        \
  X(Short, root_grade, "number_root_grade")              \
  X(Short, ending_grade, "number_ending_grade")
RVM_USES(InitCaseUses, INIT_CASE_USES);

// The case of the number just read is kept for the next one (a hyphen
// joining two numbers reads it) before the number state is cleared.
bool init_case_and_grade(rvm::Rule& r, const InitCaseUses& u) {
  u.previous_case.set(r, u.number_case.get(r));
  u.number_case.set(r, int16_t{0});
  u.root_grade.set(r, int16_t{0});
  u.ending_grade.set(r, int16_t{0});
  return true;
}

#define INIT_TEXTNORM_USES(X)                             \
  X(Rule, case_and_grade, "init_case_and_grade")          \
  X(Ptr, letters_end, "letter_sequence_end")              \
  X(Ptr, numbers_end, "number_sequence_end")              \
  X(Ptr, decimal_word, "decimal_number_word")             \
  X(Ptr, null, "null_pointer")                            \
  X(Stream, word, "word")                                 \
  X(Stream, inp, "inp")
RVM_USES(InitTextnormUses, INIT_TEXTNORM_USES);

// The number with decimals read last is remembered only while the token
// stays in its word (the measure abbreviation after it reads it).
bool init_fin_textnorm_vars(rvm::Rule& r, const InitTextnormUses& u, rvm::PtrVar p) {
  r.call(u.case_and_grade);
  u.letters_end.set(r, u.null.get(r));
  u.numbers_end.set(r, u.null.get(r));
  const uint32_t word = r.context(p.get(), u.word, rvm::leftwards);
  // A token that begins where the number ends, before the number's
  // words are words (1km), is still in the number's word.
  const uint32_t decimal = u.decimal_word.get(r);
  const bool against =
      !r.on_stream(p.get(), u.word) && lang_common::text::numbers::same_place(r, u.inp, p.get(), decimal);
  if (word != decimal && !against) u.decimal_word.set(r, u.null.get(r));
  return true;
}

}  // namespace

RVM_SHARED_AS(set_lang_global_constants, lang_common::call_only<SetLangUses>);
RVM_SHARED(set_fin_global_constants);
RVM_SHARED_AS(init_lang_vars, lang_common::call_only<InitLangUses>);
RVM_SHARED(init_fin_vars);
RVM_SHARED_AS(reset_lang_sent_vars, lang_common::frame::language_hook<ResetLangUses>);
RVM_SHARED(reset_fin_sent_vars);
RVM_SHARED(init_fin_textnorm_vars);
RVM_SHARED(init_case_and_grade);

}  // namespace fifi::frame
