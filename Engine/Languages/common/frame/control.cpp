// A program's control, the same for every program that binds it: the
// entry rules the engine runs, the rule I/O, language registration, the
// start values of the module globals, the reset of the chart between
// sentences, sentence creation and the end of the input.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/frame_rules.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/memory/pvv_fatal.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::frame {

namespace {

// ---------------------------------------------------------------------------
// Rule I/O.

#define IO_USES(X)                       \
  X(Token, inp, "inp_var")               \
  X(Token, char_count, "char_count_var")
RVM_USES(IoUses, IO_USES);

bool init_platform(rvm::Rule& r, const IoUses& u) {
  const uint32_t self[1] = {r.instance_ref()};
  if (call_link(r, "initializeIO", self, 1) != 0) return false;
  call_link(r, "turnLazyWriteOn", self, 1);
  const rvm::ShortVar two = r.short_local(2);
  const uint32_t streams[4] = {r.instance_ref(), two.offset(), u.inp.offset(r), u.char_count.offset(r)};
  call_link(r, "setNonSequential", streams, 4);  // the files open whatever it answers
  const uint32_t wordsin[2] = {r.instance_ref(), static_cast<uint32_t>(kFileWordsin)};
  const uint32_t sprout[2] = {r.instance_ref(), static_cast<uint32_t>(kFileSprout)};
  const uint32_t errorout[2] = {r.instance_ref(), static_cast<uint32_t>(kFileErrorout)};
  call_link(r, "open_input", wordsin, 2);
  call_link(r, "open_output", sprout, 2);
  call_link(r, "open_output", errorout, 2);
  return true;
}

bool close_platform(rvm::Rule& r, const rvm::NoUses&) {
  const uint32_t self[1] = {r.instance_ref()};
  call_link(r, "closeIO", self, 1);
  return true;
}

// ---------------------------------------------------------------------------
// Entry rules.

#define START_USES(X)                        \
  X(Rule, platform, "init_platform")         \
  X(Rule, constants, "set_global_constants") \
  X(Rule, vars, "init_vars")                 \
  X(Short, main_dict, "user_dict_main")      \
  X(Short, root_dict, "user_dict_root")      \
  X(Short, abbr_dict, "user_dict_abbr")
RVM_USES(StartUses, START_USES);

bool RvmProc_start(rvm::Rule& r, const StartUses& u) {
  r.call(u.platform);  // the start goes on without rule I/O
  r.call(u.constants);
  r.call(u.vars);
  const uint32_t dicts[4] = {r.instance_ref(), u.main_dict.offset(r), u.root_dict.offset(r), u.abbr_dict.offset(r)};
  call_link(r, "init_user_dicts", dicts, 4);
  const uint32_t self[1] = {r.instance_ref()};
  call_link(r, "initStreamArrays", self, 1);
  call_link(r, "resetStreamArrayC", self, 1);
  return true;
}

#define PROCESS_USES(X) X(Rule, process_input, "process_input")
RVM_USES(ProcessUses, PROCESS_USES);

// process_input in a test: its failure is absorbed, unless the error flag
// is set (then the rule error has already left the rule).
bool process(rvm::Rule& r, const ProcessUses& u, int16_t mode) {
  const rvm::ShortVar m = r.short_local(mode);
  r.test([&] { return r.call(u.process_input, m); });
  return true;
}

bool RvmProc_process_sentences(rvm::Rule& r, const ProcessUses& u) { return process(r, u, 3); }
bool RvmProc_process_remaining(rvm::Rule& r, const ProcessUses& u) { return process(r, u, 0); }

#define FLUSH_USES(X)                 \
  X(Rule, reset, "init_rvm")          \
  X(Rule, read_end, "read_end")       \
  X(Short, chars, "input_char_count")
RVM_USES(FlushUses, FLUSH_USES);

bool RvmProc_flush(rvm::Rule& r, const FlushUses& u) {
  r.call(u.reset);
  u.chars.set(r, int16_t{0});
  r.call(u.read_end);
  return true;
}

#define END_USES(X) X(Rule, callee, "close_platform")
RVM_USES(EndUses, END_USES);

// ---------------------------------------------------------------------------
// Language registration, which nothing of the engine runs.

#define SETUP_LANG_USES(X)             \
  X(Ptr, left, "chart_start")          \
  X(Ptr, right, "chart_end")           \
  X(Text, text, "setup_lang_reg.text")
RVM_USES(SetupLangUses, SETUP_LANG_USES);

// The language's code is the program's: 1 for the English and Spanish
// programs, which register under the English code, 3 for French, 4 for
// German, 5 for Italian, 7 for Brazilian Portuguese, 9 for Finnish; the
// dialect's 0 but
// for Canadian French's 1.
template <int16_t Language, int16_t Dialect = 0>
bool setup_lang_reg(rvm::Rule& r, const SetupLangUses& u, rvm::ShortVar language, rvm::ShortVar dialect) {
  if (!r.insert(u.text, u.left, u.right)) return false;
  language.set(r, Language);
  dialect.set(r, Dialect);
  return true;
}

// The steps are every program's; only the rule that registers the
// phonemes is named by the language (English, the Spanish programs).
#define REGISTER_LANG_USES(X, phones_rule)              \
  X(Rule, voice_constants, "set_voice_param_constants") \
  X(Rule, sapi, "register_SAPI_voices")                 \
  X(Rule, setup, "setup_lang_reg")                      \
  X(Rule, voices, "register_voices")                    \
  X(Rule, phones, phones_rule)                          \
  X(Short, counter, "phoneme_counter")                  \
  X(Streams, all, "all_streams")
#define REGISTER_ENG_LANG_USES(X) REGISTER_LANG_USES(X, "register_eng_phones")
#define REGISTER_SPAN_LANG_USES(X) REGISTER_LANG_USES(X, "register_span_phones")
#define REGISTER_GER_LANG_USES(X) REGISTER_LANG_USES(X, "register_ger_phones")
#define REGISTER_FREN_LANG_USES(X) REGISTER_LANG_USES(X, "register_fren_phones")
#define REGISTER_ITAL_LANG_USES(X) REGISTER_LANG_USES(X, "register_ital_phones")
#define REGISTER_POR_LANG_USES(X) REGISTER_LANG_USES(X, "register_por_phones")
#define REGISTER_FIN_LANG_USES(X) REGISTER_LANG_USES(X, "register_fin_phones")
RVM_USES(RegisterLangUses, REGISTER_ENG_LANG_USES);
RVM_USES(RegisterSpanLangUses, REGISTER_SPAN_LANG_USES);
RVM_USES(RegisterGerLangUses, REGISTER_GER_LANG_USES);
RVM_USES(RegisterFrenLangUses, REGISTER_FREN_LANG_USES);
RVM_USES(RegisterItalLangUses, REGISTER_ITAL_LANG_USES);
RVM_USES(RegisterPorLangUses, REGISTER_POR_LANG_USES);
RVM_USES(RegisterFinLangUses, REGISTER_FIN_LANG_USES);

template <class U>
bool register_languages(rvm::Rule& r, const U& u) {
  r.call(u.voice_constants);
  r.call(u.sapi);
  const rvm::ShortVar six = r.short_local(6), one = r.short_local(1);
  const rvm::ShortVar language = r.short_local(), dialect = r.short_local();
  r.call(u.setup, language, dialect);
  r.test([&] {
    rvm::ShortVar flags[5];
    for (auto& f : flags) f = r.short_local(1);
    uint32_t args[11] = {r.instance_ref(), language.offset(), dialect.offset()};
    for (int k = 0; k < 5; ++k) args[3 + k] = flags[k].offset();
    args[8] = six.offset();
    args[9] = one.offset();
    args[10] = one.offset();
    return call_link(r, "registerLanguage", args, 11) == 0;
  });
  reset_streams(r, u.all);
  r.call(u.voices, language, dialect, six, one);
  u.counter.set(r, int16_t{0});
  r.call(u.phones, language, dialect);
  reset_streams(r, u.all);
  return true;
}

// ---------------------------------------------------------------------------
// Constants and start values.

#define INIT_VARS_USES(X)                              \
  X(TokenField, stress_level, "word_var.stress_level") \
  X(TokenField, start_level, "word_var_2.stress_level") \
  X(Short, start_stress, "start_stress_level")         \
  X(Short, stress_high, "stress_high")                 \
  X(TokenField, bk_index, "phr_var.bk_index")          \
  X(TokenField, type_2, "phr_var_2.type")              \
  X(TokenField, bk_index_2, "phr_var_2.bk_index")      \
  X(Short, year_mode, "year_mode")                     \
  X(Short, one, "true_value")                          \
  X(Short, copied_one, "start_flag_one")               \
  X(Short, zero_a, "start_zero_a")                     \
  X(Short, spellout, "spellout_mode")                  \
  X(Short, prediction, "phr_prediction")               \
  X(Short, abbr, "abbr_dict_switch")                   \
  X(Short, start_switch, "start_switch")               \
  X(Short, user_dicts, "user_dict_switch")             \
  X(Short, zero_b, "start_zero_b")                     \
  X(Short, zero_c, "start_zero_c")                     \
  X(Ptr, chart_left, "chart_start")                    \
  X(Ptr, chart_right, "chart_end")                     \
  X(Ptr, token_start, "token_start")                   \
  X(Ptr, text_start, "rvm_start")                      \
  X(Ptr, input_end, "input_end")                       \
  X(Ptr, sentence_start, "sentence_start")             \
  X(Ptr, token_end, "token_end")                       \
  X(Ptr, phrase_start, "phrase_start")                 \
  X(Short, zero_d, "start_zero_d")                     \
  X(Short, output_mode, "output_mode")                 \
  X(Token, voice, "klatt_var")                         \
  X(Short, four, "start_four")                         \
  X(Short, zero_e, "start_zero_e")                     \
  X(Short, zero_f, "start_zero_f")                     \
  X(Real, stretch, "duration_stretch")                 \
  X(Text, blank, "blank")                              \
  X(Streams, all, "all_streams")                       \
  X(Rule, lang, "init_lang_vars")
RVM_USES(InitVarsUses, INIT_VARS_USES);

bool init_vars(rvm::Rule& r, const InitVarsUses& u) {
  // A word starts stressed (the word stress default is the high level):
  // the function-word marking lowers the words it knows, so a content word
  // keeps its stress and can carry its phrase's nucleus. The starting
  // values every new word is filled from hold it, as the current word does.
  u.start_stress.set(r, u.stress_high.get(r));
  u.start_level.set(r, u.start_stress.get(r));
  u.stress_level.set(r, u.start_stress.get(r));
  u.bk_index.set(r, 1);
  u.type_2.set(r, 1);
  u.bk_index_2.set(r, 1);
  u.year_mode.set(r, int16_t{1});
  u.copied_one.set(r, u.one.get(r));
  u.zero_a.set(r, int16_t{0});
  u.spellout.set(r, int16_t{0});
  for (const auto* g : {&u.prediction, &u.abbr, &u.start_switch, &u.user_dicts}) g->set(r, u.one.get(r));
  u.zero_b.set(r, int16_t{0});
  u.zero_c.set(r, int16_t{0});
  u.token_start.set(r, u.chart_left.get(r));
  u.text_start.set(r, u.chart_left.get(r));
  // One blank opens the chart; the input's end mark is made known on every
  // stream.
  place_input_end(r, u.blank, u.chart_right, u.input_end, u.all);
  u.sentence_start.set(r, u.chart_left.get(r));
  u.token_end.set(r, u.input_end.get(r));
  u.zero_d.set(r, int16_t{0});
  u.output_mode.set(r, u.one.get(r));
  const uint32_t voice[3] = {r.instance_ref(), u.voice.offset(r), 1};
  call_link(r, "settvar_i", voice, 3);
  u.four.set(r, int16_t{4});
  u.zero_e.set(r, int16_t{0});
  u.zero_f.set(r, int16_t{0});
  u.phrase_start.set(r, u.chart_left.get(r));
  u.stretch.set(r, rvm::Real(100));
  r.call(u.lang);
  return true;
}


// ---------------------------------------------------------------------------
// The reset between sentences.

#define INIT_RVM_USES(X)                      \
  X(Stream, char_count, "char_count")         \
  X(Stream, inp, "inp")                       \
  X(Stream, phone, "phone")                   \
  X(Stream, morph, "morph")                   \
  X(Stream, word, "word")                     \
  X(Stream, phrase, "inton_phr")              \
  X(Stream, klatt, "klatt")                   \
  X(Stream, syllable, "syllable")             \
  X(Stream, ms, "Ms")                         \
  X(Ptr, chart_left, "chart_start")           \
  X(Ptr, chart_right, "chart_end")            \
  X(Ptr, token_end, "token_end")              \
  X(Ptr, input_end, "input_end")              \
  X(Ptr, token_start, "token_start")          \
  X(Ptr, null_ptr, "null_ptr")                \
  X(Short, output_mode, "output_mode")        \
  X(Short, consumed, "reported_char_count")   \
  X(Short, chars, "input_char_count")         \
  X(TokenField, count, "char_count_var.name") \
  X(Text, blank, "blank")                     \
  X(Streams, all, "all_streams")              \
  X(Rule, vars, "init_vars")                  \
  X(Rule, delete_2_more, "delete_2_more")
RVM_USES(InitRvmUses, INIT_RVM_USES);

// Deletes the tokens of the stream between the two pointers.
template <class P, class Q>
void delete_between(rvm::Rule& r, int32_t stream, const P& from, const Q& to) {
  r.erase(stream, from, to);
}

bool init_rvm(rvm::Rule& r, const InitRvmUses& u) {
  const uint32_t self[1] = {r.instance_ref()};
  call_link(r, "resetStreamArrayC", self, 1);
  // No word left in the chart and no input pending: everything starts anew.
  const bool words_left = r.scan(u.chart_left, u.word, rvm::rightwards) && r.token_next(u.word);
  const bool input_pending = !(r.scan(u.token_end, u.inp, rvm::rightwards) && r.at(u.input_end));
  if (!words_left && !input_pending) {
    reset_streams(r, u.all);
    r.call(u.vars);
    return true;
  }
  if (u.output_mode.get(r) == 0) {
    // The speech stage did not run: the characters the sentence consumed
    // are the count of the char_count token before its end.
    if (r.scan(u.token_end, u.char_count, rvm::leftwards)) {
      const uint32_t token = r.token_at_scan(u.char_count);
      if (token != 0) u.consumed.set(r, pvv::load<int16_t>(rvm::tok_data(token), 0));
    }
    // A printout's notes name bytes of the whole text: the next sentence's
    // count starts after this one.
    kavro61_printout_sentence_read(r.instance(), u.consumed.get(r));
    for (int32_t s : {u.morph.number, u.word.number, u.phrase.number, u.klatt.number, u.syllable.number,
                      u.ms.number, u.char_count.number, u.phone.number})
      if (s == u.char_count.number)
        delete_between(r, s, u.chart_left, u.token_end);
      else
        delete_between(r, s, u.chart_left, u.input_end);
  } else {
    // The speech stage ran: what it reported to the engine is what the
    // sentence consumed, so the counts left and the next reports start
    // from the same point.
    r.call(u.delete_2_more);
  }
  // The characters of the finished sentence.
  delete_between(r, u.inp, u.chart_left, u.token_end);
  u.token_start.set(r, u.null_ptr.get(r));
  u.chars.set(r, int16_t{0});
  // The count tokens after the sentence are counted anew from what it left.
  const rvm::PtrVar from = r.ptr_local(), to = r.ptr_local();
  r.pointer_over_marks(u.token_end, u.char_count, rvm::rightwards, from);
  void* count_cell = u.count.variable.cell(r);
  auto recount = [&] {
    if (!r.scan(from, u.char_count, rvm::rightwards)) return true;
    const uint32_t token = r.token_at_scan(u.char_count);
    if (token == 0 || !r.over_token() || !r.keep_scan(to)) return true;
    const int16_t now = static_cast<int16_t>(pvv::load<int16_t>(rvm::tok_data(token), 0) - u.consumed.get(r));
    u.chars.set(r, now);
    u.count.set(r, now);
    r.insert_token(u.char_count, count_cell, from, to);
    return true;
  };
  // The body runs for the token after the start, then the loop step moves
  // on from token to token.
  recount();
  r.tokens(forall_adv_upto_r, u.char_count, from.cell(), recount);
  u.consumed.set(r, int16_t{0});
  // Leading blanks.
  const rvm::PtrVar blanks_end = r.ptr_local();
  blanks_end.set(r, u.chart_left.get(r));
  while (r.consume(u.blank, blanks_end)) {
  }
  delete_between(r, u.inp, u.chart_left, blanks_end);
  return true;
}

// ---------------------------------------------------------------------------
// Sentences and the end of the input.

#define CREATE_SENTENCE_USES(X)                  \
  X(Stream, word, "word")                        \
  X(Text, blank, "blank")                        \
  X(Short, phrase_kind, "phrase_end_class")      \
  X(Short, period, "pe_period")                  \
  X(Rule, project, "project_word_boundary_sync") \
  X(Rule, build, "build_phrases")                \
  X(Rule, delimit, "delimit_sentence")
RVM_USES(CreateSentenceUses, CREATE_SENTENCE_USES);

bool create_sentence(rvm::Rule& r, const CreateSentenceUses& u, rvm::PtrVar end) {
  const rvm::PtrVar start = r.ptr_local();
  if (r.scan(end, u.word, rvm::leftwards) && !r.over_mark()) {
    // No word position before the end: one is made for the sentence.
    r.insert_before(u.blank, end);
    r.keep_left(start);
    r.call(u.project, start, end);
  } else {
    // The word boundary after the last word before the end.
    r.load_left(end);
    r.left_to_context(u.word, rvm::leftwards);
    r.left_over_marks(u.word, rvm::leftwards);
    r.keep_left(start);
  }
  u.phrase_kind.set(r, u.period.get(r));
  if (!r.call(u.build, start, end)) r.call(u.delimit, start, end);
  return true;
}

#define END_OF_RVM_USES(X)           \
  X(Stream, word, "word")            \
  X(Short, no_words, "pause_only")   \
  X(Rule, create, "create_sentence")
RVM_USES(EndOfRvmUses, END_OF_RVM_USES);

bool handle_end_of_rvm(rvm::Rule& r, const EndOfRvmUses& u, rvm::PtrVar end) {
  // Trailing punctuation or blanks alone make no sentence.
  if (r.scan(end, u.word, rvm::leftwards) && r.token_next(u.word))
    r.call(u.create, end);
  else
    u.no_words.set(r, int16_t{1});
  return true;
}

#define READ_END_USES(X)           \
  X(Token, inp, "inp_var")         \
  X(Value, end_mark, "inp.name=^")
RVM_USES(ReadEndUses, READ_END_USES);

bool read_end(rvm::Rule& r, const ReadEndUses& u) {
  void* token = u.inp.cell(r);
  while (r.read_token(kFileWordsin, token)) {
  }
  r.fresh_token(token, u.end_mark.value);
  return true;
}

}  // namespace

RVM_SHARED(init_platform);
RVM_SHARED(close_platform);
RVM_SHARED(RvmProc_start);
RVM_SHARED(RvmProc_process_sentences);
RVM_SHARED(RvmProc_process_remaining);
RVM_SHARED(RvmProc_flush);
RVM_SHARED_AS(RvmProc_end, call_only<EndUses>);
RVM_SHARED_AS(setup_lang_reg, setup_lang_reg<1>);
RVM_SHARED_DECL(setup_lang_reg_german);
constexpr ::rvm::SharedRule setup_lang_reg_german_rule = ::rvm::shared_rule<setup_lang_reg<4>>("setup_lang_reg");
RVM_SHARED_DECL(setup_lang_reg_french);
constexpr ::rvm::SharedRule setup_lang_reg_french_rule = ::rvm::shared_rule<setup_lang_reg<3>>("setup_lang_reg");
RVM_SHARED_DECL(setup_lang_reg_canadian);
constexpr ::rvm::SharedRule setup_lang_reg_canadian_rule =
    ::rvm::shared_rule<setup_lang_reg<3, 1>>("setup_lang_reg");
RVM_SHARED_DECL(setup_lang_reg_italian);
constexpr ::rvm::SharedRule setup_lang_reg_italian_rule = ::rvm::shared_rule<setup_lang_reg<5>>("setup_lang_reg");
RVM_SHARED_DECL(setup_lang_reg_portuguese);
constexpr ::rvm::SharedRule setup_lang_reg_portuguese_rule = ::rvm::shared_rule<setup_lang_reg<7>>("setup_lang_reg");
RVM_SHARED_DECL(setup_lang_reg_finnish);
constexpr ::rvm::SharedRule setup_lang_reg_finnish_rule = ::rvm::shared_rule<setup_lang_reg<9>>("setup_lang_reg");
RVM_SHARED_DECL(RvmProc_registerLanguages);
constexpr ::rvm::SharedRule RvmProc_registerLanguages_rule =
    ::rvm::shared_rule<register_languages<RegisterLangUses>, 12>("RvmProc_registerLanguages");
RVM_SHARED_DECL(RvmProc_registerLanguages_span);
constexpr ::rvm::SharedRule RvmProc_registerLanguages_span_rule =
    ::rvm::shared_rule<register_languages<RegisterSpanLangUses>, 12>("RvmProc_registerLanguages");
RVM_SHARED_DECL(RvmProc_registerLanguages_german);
constexpr ::rvm::SharedRule RvmProc_registerLanguages_german_rule =
    ::rvm::shared_rule<register_languages<RegisterGerLangUses>, 12>("RvmProc_registerLanguages");
RVM_SHARED_DECL(RvmProc_registerLanguages_french);
constexpr ::rvm::SharedRule RvmProc_registerLanguages_french_rule =
    ::rvm::shared_rule<register_languages<RegisterFrenLangUses>, 12>("RvmProc_registerLanguages");
RVM_SHARED_DECL(RvmProc_registerLanguages_italian);
constexpr ::rvm::SharedRule RvmProc_registerLanguages_italian_rule =
    ::rvm::shared_rule<register_languages<RegisterItalLangUses>, 12>("RvmProc_registerLanguages");
RVM_SHARED_DECL(RvmProc_registerLanguages_portuguese);
constexpr ::rvm::SharedRule RvmProc_registerLanguages_portuguese_rule =
    ::rvm::shared_rule<register_languages<RegisterPorLangUses>, 12>("RvmProc_registerLanguages");
RVM_SHARED_DECL(RvmProc_registerLanguages_finnish);
constexpr ::rvm::SharedRule RvmProc_registerLanguages_finnish_rule =
    ::rvm::shared_rule<register_languages<RegisterFinLangUses>, 12>("RvmProc_registerLanguages");
RVM_SHARED(init_vars);
RVM_SHARED(init_rvm);
RVM_SHARED(create_sentence);
RVM_SHARED(handle_end_of_rvm);
RVM_SHARED(read_end);

}  // namespace lang_common::frame
