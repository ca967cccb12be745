// The speech stage's driver and its state per word and per phrase: the
// word's position flags, voices, stress and syllable count, the phrase's
// bounds, counters and features, and the loop over the word's syllables.
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::speech {

// init_phr_feature_vars(): the class, tones and break index of the phrase
// that starts at phrase_start_ptr.
// The phrase types and tones the classes are made of, in both forms.
#define PHRASE_TYPE_VALUES(X)               \
  X(Value, comma, "inton_phr.type=,")       \
  X(Value, period, "inton_phr.type=.")      \
  X(Value, semicolon, "inton_phr.type=;")   \
  X(Value, q, "inton_phr.type=?")           \
  X(Value, qq, "inton_phr.type=??")         \
  X(Value, excl, "inton_phr.type=!")        \
  X(Value, excl2, "inton_phr.type=!!")      \
  X(Value, wh, "inton_phr.type=wh?")        \
  X(Value, alt, "inton_phr.type=alt?")
#define PHRASE_TONE_VALUES(X)                 \
  X(Value, phr_h, "inton_phr.phr_tone=h")     \
  X(Value, phr_l, "inton_phr.phr_tone=l")     \
  X(Value, bound_h, "inton_phr.bound_tone=hb") \
  X(Value, bound_l, "inton_phr.bound_tone=lb")
#define PHR_FEATURE_USES(X)                    \
  X(Stream, phrase, "inton_phr")               \
  X(Field, bk_index, "inton_phr.bk_index")     \
  PHRASE_TYPE_VALUES(X)                        \
  PHRASE_TONE_VALUES(X)                        \
  X(Ptr, phrase_start, "phrase_start_ptr")     \
  X(Short, phrase_class, "phrase_class")       \
  X(Short, phr_tone, "phr_tone_class")         \
  X(Short, bound_tone, "bound_tone_class")     \
  X(Short, bk, "phr_bk_index")                 \
  X(Short, c_comma, "phr_class_comma")         \
  X(Short, c_period, "phr_class_period")       \
  X(Short, c_question, "phr_class_question")   \
  X(Short, c_exclam, "phr_class_exclam")       \
  X(Short, c_cont_rise, "phr_class_cont_rise") \
  X(Short, tone_none, "tone_none")             \
  X(Short, tone_H, "tone_H")                   \
  X(Short, tone_L, "tone_L")                   \
  X(Short, language, "current_language")       \
  X(Short, spanish, "lang_spanish")            \
  X(Short, french, "lang_french")              \
  X(Short, italian, "lang_italian")            \
  X(Short, portuguese, "lang_portuguese")
RVM_USES(PhrFeatureUses, PHR_FEATURE_USES);

// The French form (below) gives a wh-question, an alternative question
// and a parenthesis classes of their own, where the English form counts
// the first two of a language without them as statements.
template <class U>
bool init_phr_feature_vars(rvm::Rule& r, const U& u) {
  const int16_t lang = u.language.get(r);
  const bool romance = lang == u.spanish.get(r) || lang == u.french.get(r) || lang == u.italian.get(r);
  auto at = [&] { return r.scan(u.phrase_start, u.phrase, rvm::rightwards, rvm::unfenced) && r.token_next(u.phrase); };
  auto type_is = [&](const rvm::use::Value& v) { return at() && r.is(v); };
  // 1. the phrase class
  if (type_is(u.comma))
    u.phrase_class.set(r, u.c_comma.get(r));
  else if (type_is(u.period) || type_is(u.semicolon))
    u.phrase_class.set(r, u.c_period.get(r));
  else if (type_is(u.q) || type_is(u.qq))
    u.phrase_class.set(r, u.c_question.get(r));
  else if (type_is(u.excl) || type_is(u.excl2))
    u.phrase_class.set(r, u.c_exclam.get(r));
  else if (type_is(u.wh)) {
    if constexpr (requires { u.c_wh; }) {
      if (lang == u.spanish.get(r) || lang == u.portuguese.get(r) || lang == u.french.get(r))
        u.phrase_class.set(r, u.c_wh.get(r));
    } else if (!(romance || lang == u.portuguese.get(r))) {
      u.phrase_class.set(r, u.c_period.get(r));
    }
  } else if (type_is(u.alt)) {
    if constexpr (requires { u.c_alt; }) {
      if (lang == u.french.get(r)) u.phrase_class.set(r, u.c_alt.get(r));
    } else if (lang != u.french.get(r)) {
      u.phrase_class.set(r, u.c_period.get(r));
    }
  } else {
    if constexpr (requires { u.c_paren; })
      if (lang == u.french.get(r) && type_is(u.paren)) u.phrase_class.set(r, u.c_paren.get(r));
  }
  // 2. the phrase and boundary tones
  u.phr_tone.set(r, type_is(u.phr_h) ? u.tone_H.get(r) : type_is(u.phr_l) ? u.tone_L.get(r) : u.tone_none.get(r));
  u.bound_tone.set(r, type_is(u.bound_h) ? u.tone_H.get(r) : type_is(u.bound_l) ? u.tone_L.get(r) : u.tone_none.get(r));
  // 3. the break index
  const uint32_t t = u.phrase_start.get(r) != 0 ? r.step(u.phrase_start.get(r), u.phrase) : 0;
  if (rvm::is_token(t)) {
    const uint16_t offset = rvm::stream_decl(u.phrase)->field_offsets[u.bk_index.field];
    u.bk.set(r, pvv::load<int16_t>(rvm::tok_data(t), offset));
  }
  // 4. a low phrase tone and a high boundary tone at a minor break: a
  // continuation rise
  if constexpr (requires { u.c_cont_rise; })
    if (!romance && u.bk.get(r) == 1 && u.phr_tone.get(r) == u.tone_L.get(r) && u.bound_tone.get(r) == u.tone_H.get(r))
      u.phrase_class.set(r, u.c_cont_rise.get(r));
  return true;
}
RVM_SHARED_AS(init_phr_feature_vars, init_phr_feature_vars<PhrFeatureUses>);

// init_phrase_vars(): the phrase's bounds and counters, at its first word.
#define PHRASE_VARS_USES(X)                      \
  X(Stream, phrase, "inton_phr")                 \
  X(Ptr, t3_target, "t3_target_ptr")             \
  X(Ptr, nuc_start, "nuc_start_ptr")             \
  X(Ptr, nuc_end, "nuc_end_ptr")                 \
  X(Ptr, ac_start, "ac_nuc_start_ptr")           \
  X(Ptr, ac_end, "ac_nuc_end_ptr")               \
  X(Ptr, prev_ac_start, "prev_ac_nuc_start_ptr") \
  X(Ptr, prev_ac_end, "prev_ac_nuc_end_ptr")     \
  X(Ptr, word_start, "word_start_ptr")           \
  X(Ptr, word_end, "word_end_ptr")               \
  X(Ptr, phrase_start, "phrase_start_ptr")       \
  X(Ptr, phrase_end, "phrase_end_ptr")           \
  X(Ptr, sent_start, "sent_start_ptr")           \
  X(Short, in_phrase, "syll_num_in_phrase")      \
  X(Short, nwords, "phr_nwords")                 \
  X(Short, phr_final, "phr_final_syll")          \
  X(Short, phr_initial, "phr_initial_word")      \
  X(Short, sent_initial, "sent_initial_word")    \
  X(Short, yes, "yes")                           \
  X(Rule, features, "init_phr_feature_vars")
RVM_USES(PhraseVarsUses, PHRASE_VARS_USES);

bool init_phrase_vars(rvm::Rule& r, const PhraseVarsUses& u) {
  // 1. nothing pending from the phrase before
  for (const rvm::use::Ptr* p : {&u.t3_target, &u.nuc_start, &u.nuc_end, &u.ac_start, &u.ac_end, &u.prev_ac_start,
                                 &u.prev_ac_end})
    rvm::set_var_word(p->cell(r), 0);
  // 2. the phrase's bounds: the nearest phrase boundaries around the word
  if (u.word_start.get(r) != 0) {
    r.load_left(u.word_start);
    if (r.left_to_context_if_any(u.phrase, rvm::leftwards)) r.keep_left(u.phrase_start);
  }
  if (u.word_end.get(r) != 0) {
    r.load_left(u.word_end);
    if (r.left_to_context_if_any(u.phrase, rvm::rightwards)) r.keep_left(u.phrase_end);
  }
  // 3. the counters
  u.in_phrase.set(r, 0);
  u.nwords.set(r, 0);
  u.phr_final.set(r, 0);
  u.phr_initial.set(r, u.yes.get(r));
  // 4, 5.
  r.call(u.features);
  if (u.word_start.get(r) != 0 && r.same(u.word_start, u.sent_start)) u.sent_initial.set(r, u.yes.get(r));
  return true;
}
RVM_SHARED(init_phrase_vars);

// init_word_vars(): the word's flags, voices, stress and syllables. The
// languages that count a word's syllables and the steps it runs, in both
// forms.
#define WORD_VARS_STEPS(X)                        \
  X(Short, french, "lang_french")                 \
  X(Short, portuguese, "lang_portuguese")         \
  X(Short, finnish, "lang_finnish")               \
  X(Short, english, "lang_english")               \
  X(Rule, phrase_vars, "init_phrase_vars")        \
  X(Rule, word_ptrs, "set_syll_stream_word_ptrs") \
  X(Rule, count_sylls, "count_sylls")             \
  X(Rule, last_accent, "find_most_stressed_syll")
#define WORD_VARS_BASE_USES(X)                          \
  X(Stream, phone, "phone")                             \
  X(Stream, word, "word")                               \
  X(Stream, klatt, "klatt")                             \
  X(Stream, phrase, "inton_phr")                        \
  X(Field, stress_level, "word.stress_level")           \
  X(Text, pause, "speech.pause")                        \
  X(Ptr, word_start, "word_start_ptr")                  \
  X(Ptr, word_end, "word_end_ptr")                      \
  X(Ptr, syll_word_start, "syll_word_start_ptr")        \
  X(Ptr, syll_word_end, "syll_word_end_ptr")            \
  X(Token, cur_voice, "cur_voice")                      \
  X(Token, prev_voice, "prev_voice")                    \
  X(Token, next_voice, "next_voice")                    \
  X(TokenField, cur_stretch, "cur_voice.stretch_fac")   \
  X(TokenField, next_stretch, "next_voice.stretch_fac") \
  X(Real, cur_stretch_fac, "cur_stretch_fac")           \
  X(Real, next_stretch_fac, "next_stretch_fac")         \
  X(Short, pause_after_word, "pause_after_word")        \
  X(Short, phr_initial, "phr_initial_word")             \
  X(Short, sent_initial, "sent_initial_word")           \
  X(Short, phr_final_word, "phr_final_word")            \
  X(Short, level, "word_stress_level")                  \
  X(Short, word_stress, "word_stress")                  \
  X(Short, nsylls, "word_nsylls")                       \
  X(Short, no_stress, "no_stress")                      \
  X(Short, pos, "accent_syll_pos")                      \
  X(Short, before, "pos_before")                        \
  X(Short, in_word, "syll_num_in_word")                 \
  X(Short, word_final, "word_final_syll")               \
  X(Short, pause_after, "pause_after_syll")             \
  X(Short, yes, "yes")                                  \
  X(Short, no, "no")                                    \
  X(Short, language, "current_language")                \
  X(Short, chinese, "lang_chinese")                     \
  WORD_VARS_STEPS(X)
// The English form also deaccents a fully accented word that comes right
// after the nuclear syllable; the German form keeps the word's level as it
// stands.
#define WORD_VARS_USES(X)                        \
  WORD_VARS_BASE_USES(X)                         \
  X(Short, nuc_syll_pos, "nuc_syll_pos")         \
  X(Short, just_after, "pos_just_after")         \
  X(Short, full_accent, "full_accent")
RVM_USES(WordVarsUses, WORD_VARS_USES);
RVM_USES(GermanWordVarsUses, WORD_VARS_BASE_USES);

// The French form (below) keeps the word's stress as its copy: it has no
// deaccenting after the nucleus.
template <class U>
bool init_word_vars(rvm::Rule& r, const U& u) {
  const int16_t no = u.no.get(r), yes = u.yes.get(r);
  // 1.
  for (const rvm::use::Short* f : {&u.pause_after_word, &u.phr_initial, &u.sent_initial, &u.phr_final_word})
    f->set(r, no);
  if constexpr (requires { u.voice_flag; }) u.voice_flag.set(r, no);
  // 2. the first word of a phrase
  if (r.scan(u.word_start, u.phrase, rvm::rightwards, rvm::unfenced)) r.call(u.phrase_vars);
  // 3. the voices: the one the word brings at a sentence's start, else
  // the one the word before left; the one that starts at the word's end
  r.copy_token(u.prev_voice, u.cur_voice);
  auto voice_after = [&](const rvm::use::Ptr& p) {
    return r.scan(p, u.klatt, rvm::rightwards, rvm::unfenced) && r.token_next(u.klatt) && r.over_token() &&
           r.keep_token(u.next_voice);
  };
  if (u.sent_initial.get(r) == yes) voice_after(u.word_start);
  r.copy_token(u.cur_voice, u.next_voice);
  voice_after(u.word_end);
  // 4.
  u.cur_stretch_fac.set(r, rvm::Real(u.cur_stretch.get(r)));
  u.next_stretch_fac.set(r, rvm::Real(u.next_stretch.get(r)));
  // 5.
  if (!r.call(u.word_ptrs)) return false;
  // 6. the word's stress; a fully accented word right after the nucleus
  // is deaccented
  const uint32_t w = u.word_start.get(r) != 0 ? r.step(u.word_start.get(r), u.word) : 0;
  if (rvm::is_token(w)) {
    const uint16_t offset = rvm::stream_decl(u.word)->field_offsets[u.stress_level.field];
    u.level.set(r, pvv::load<int16_t>(rvm::tok_data(w), offset));
  }
  u.word_stress.set(r, u.level.get(r));
  if constexpr (requires { u.nuc_syll_pos; })
    if (u.nuc_syll_pos.get(r) == u.just_after.get(r) && u.level.get(r) == u.full_accent.get(r))
      u.word_stress.set(r, u.no_stress.get(r));
  // 7, 8.
  const int16_t lang = u.language.get(r);
  if (lang == u.chinese.get(r) || lang == u.french.get(r) || lang == u.portuguese.get(r) || lang == u.finnish.get(r) ||
      lang == u.english.get(r))
    r.call(u.count_sylls, u.syll_word_start, u.syll_word_end, u.nsylls);
  if (lang != u.chinese.get(r) && u.level.get(r) >= u.no_stress.get(r)) r.call(u.last_accent);
  // 9. the word ends its phrase
  if (r.scan(u.syll_word_end, u.phrase, rvm::rightwards, rvm::unfenced)) u.phr_final_word.set(r, yes);
  // 10. a pause phone follows, across empty spans
  if (r.scan(u.syll_word_end, u.phone, rvm::rightwards, rvm::unfenced)) {
    for (int i = 0; i < 64 && r.over_mark(); ++i) {
    }
    if (r.token_next(u.phone) && r.text(u.pause)) u.pause_after_word.set(r, yes);
  }
  // 11.
  u.pos.set(r, u.before.get(r));
  u.in_word.set(r, 0);
  u.word_final.set(r, no);
  u.pause_after.set(r, no);
  return true;
}
RVM_SHARED_DECL(init_word_vars);
constexpr ::rvm::SharedRule init_word_vars_rule = ::rvm::shared_rule<init_word_vars<WordVarsUses>, 2>("init_word_vars");

}  // namespace lang_common::speech

namespace lang_common::speech::german_form {

RVM_SHARED_DECL(init_word_vars);
constexpr ::rvm::SharedRule init_word_vars_rule = ::rvm::shared_rule<
    ::lang_common::speech::init_word_vars<::lang_common::speech::GermanWordVarsUses>, 2>("init_word_vars");

}  // namespace lang_common::speech::german_form

namespace lang_common::speech {

// run_speech_module(): the word's syllables, each timed, given its tones
// and, with synthesis on, its acoustic values; then the pause after it.
#define SPEECH_MODULE_USES(X)                    \
  X(Stream, phone, "phone")                      \
  X(Stream, syllable, "syllable")                \
  X(Stream, char_count, "char_count")            \
  X(Stream, word, "word")                        \
  X(Ptr, word_end, "word_end_ptr")               \
  X(Ptr, syll_word_start, "syll_word_start_ptr") \
  X(Ptr, syll_word_end, "syll_word_end_ptr")     \
  X(Ptr, syll_start, "syll_start_ptr")           \
  X(Ptr, syll_end, "syll_end_ptr")               \
  X(Short, output, "speech_output")              \
  X(Short, synth, "speech_output_synth")         \
  X(Rule, word_vars, "init_word_vars")           \
  X(Rule, syll_vars, "init_syll_vars")           \
  X(Rule, durations, "generate_durations")       \
  X(Rule, intonation, "generate_intonation")     \
  X(Rule, acoustic, "generate_acoustic_vals")    \
  X(Text, pause_phone, "speech.pause")           \
  X(Rule, text_index, "text_index")              \
  X(Rule, pause, "handle_pause")
RVM_USES(SpeechModuleUses, SPEECH_MODULE_USES);

// The sentence's last range leaves for synthesis only at the pause after
// the sentence's last word. When handle_pause found no pause there, but a
// phone that belongs to no word stands between the word's end and a pause
// (a phone an earlier stage put outside every word), that range would
// never be handed over: the sentence would be lost with the run reporting
// success. The run fails here instead, saying why.
static void stranded_last_range(rvm::Rule& r, const SpeechModuleUses& u) {
  if (r.error_raised()) return;
  const uint32_t end = u.word_end.get(r);
  if (end == 0 || r.next_token(end, u.word) != 0) return;
  bool stray = false, paused = false;
  uint32_t x = r.context(end, u.phone);
  for (int i = 0; x != 0 && !paused && i < rvm::Rule::kViewSteps; ++i) {
    const uint32_t n = r.step(x, u.phone);
    if (n != 0 && rvm::is_token(n)) {
      paused = r.token_named(n, u.pause_phone);
      stray = stray || !paused;
      x = rvm::tok_right(n);
    } else {
      x = n;
    }
  }
  if (!stray || !paused) return;
  rvm::note_line(r.instance(),
                 "the sentence's last range cannot be handed over: a phone of no word stands before its pause");
  rvm_raise_error(r.instance());
}

bool run_speech_module(rvm::Rule& r, const SpeechModuleUses& u) {
  if (!r.call(u.word_vars)) return false;
  const rvm::PtrVar bound = r.ptr_local(), at = r.ptr_local(), pause = r.ptr_local(), text = r.ptr_local();
  // From p over the positions where no syllable token starts, up to the
  // bound when one is given; kept in v.
  auto to_syllable_start = [&](const auto& p, const rvm::PtrVar& v, bool bounded) {
    if (!r.scan(p, u.syllable, rvm::rightwards, rvm::unfenced)) return false;
    for (int i = 0; i < 256; ++i) {
      if (!r.keep_scan(v)) return false;
      if ((bounded && r.same(v, bound)) || !r.scan(v, u.syllable, rvm::rightwards, rvm::unfenced) || !r.over_mark())
        return true;
    }
    return true;
  };
  // 2. the syllables
  if (to_syllable_start(u.syll_word_end, bound, false) && to_syllable_start(u.syll_word_start, at, true)) {
    rvm::set_var_word(u.syll_start.cell(r), static_cast<int32_t>(at.get()));
    for (int guard = 0; guard < 256 && !r.same(u.syll_start, bound); ++guard) {
      if (!(r.scan(u.syll_start, u.syllable, rvm::rightwards, rvm::unfenced) && r.token_next(u.syllable) &&
            r.over_token() && r.keep_scan(u.syll_end)))
        break;
      r.call(u.syll_vars);
      r.call(u.durations);
      r.call(u.intonation);
      if (u.output.get(r) == u.synth.get(r)) r.call(u.acoustic);
      if (!to_syllable_start(u.syll_end, at, true)) break;
      rvm::set_var_word(u.syll_start.cell(r), static_cast<int32_t>(at.get()));
    }
  }
  // 3.
  if (u.output.get(r) != u.synth.get(r)) return true;
  // 4. the pause position: the mark after the empty span that follows the
  // word
  if (r.scan(u.word_end, u.phone, rvm::rightwards, rvm::unfenced) && r.over_mark()) r.keep_scan(pause);
  // Without one there is no span after the word, but a pause may still
  // follow its end at once: it is handed over from there, or the
  // sentence's last range would never leave the synthesizer. With none,
  // nothing is handed over, and the words after it are still spoken.
  if (pause.get() == 0) {
    if (!r.call(u.pause, u.word_end)) stranded_last_range(r, u);
    return true;
  }
  // 5, 6.
  r.load_left(pause);
  if (r.left_to_context_if_any(u.char_count, rvm::leftwards)) r.keep_left(text);
  // A word whose count token goes on only with punctuation after it (two,
  // in "one two, three") is reported at that token's end: moved left, the
  // report would fall back to the word before, and the word would be
  // reported with the next one. A token that holds further words (the
  // words of a number) is still reported when its last word is spoken.
  const rvm::PtrVar right = r.ptr_local(), next_left = r.ptr_local();
  r.load_left(pause);
  if (text.get() != 0 && r.left_to_context_if_any(u.char_count, rvm::rightwards)) {
    r.keep_left(right);
    // The sentence's last word keeps the report the sentence's end makes.
    const uint32_t next = r.next_token(u.word_end.get(r), u.word);
    bool own = false;
    if (next != 0) {
      next_left.set(r, rvm::tok_left(next));
      r.load_left(next_left);
      if (r.left_to_context_if_any(u.char_count, rvm::leftwards)) {
        r.keep_left(next_left);
        own = r.same(next_left, right);
      }
    }
    if (own && !r.same(right, text)) text.set(r, right.get());
  }
  if (text.get() != 0) r.call(u.text_index, text);
  if (!r.call(u.pause, pause)) stranded_last_range(r, u);
  return true;
}
RVM_SHARED_LOCALS(run_speech_module, 6);

}  // namespace lang_common::speech

// The French programs' form of the phrase's features and of the word's
// state, under the French stages' own names: the phrase classes of a
// wh-question, an alternative question and a parenthesis, and the word's
// stress kept as it is in its copy.
namespace lang_common::speech::french_form {
namespace {

#define FRENCH_PHR_FEATURE_USES(X)               \
  X(Stream, phrase, "inton_phr")                 \
  X(Field, bk_index, "inton_phr.bk_index")       \
  PHRASE_TYPE_VALUES(X)                          \
  X(Value, paren, "inton_phr.type=)")            \
  PHRASE_TONE_VALUES(X)                          \
  X(Ptr, phrase_start, "phrase_start_ptr")       \
  X(Short, phrase_class, "phr_type_class")       \
  X(Short, phr_tone, "phr_tone_class")           \
  X(Short, bound_tone, "bound_tone_class")       \
  X(Short, bk, "phr_bk_index")                   \
  X(Short, c_comma, "phr_class_comma")           \
  X(Short, c_period, "phr_class_period")         \
  X(Short, c_question, "phr_class_question")     \
  X(Short, c_exclam, "phr_class_exclam")         \
  X(Short, c_wh, "phr_class_wh")                 \
  X(Short, c_alt, "phr_class_alt")               \
  X(Short, c_paren, "phr_class_paren")           \
  X(Short, tone_none, "tone_kind_none")          \
  X(Short, tone_H, "tone_kind_h")                \
  X(Short, tone_L, "tone_kind_l")                \
  X(Short, language, "lang_id")                  \
  X(Short, spanish, "lang_spanish")              \
  X(Short, french, "lang_french")                \
  X(Short, italian, "lang_italian")              \
  X(Short, portuguese, "lang_portuguese")
RVM_USES(FrenchPhrFeatureUses, FRENCH_PHR_FEATURE_USES);

#define FRENCH_WORD_VARS_USES_NAMING(X, nsylls_name, pos_name)           \
  X(Stream, phone, "phone")                                    \
  X(Stream, word, "word")                                      \
  X(Stream, klatt, "klatt")                                    \
  X(Stream, phrase, "inton_phr")                               \
  X(Field, stress_level, "word.stress_level")                  \
  X(Text, pause, "speech.pause")                               \
  X(Ptr, word_start, "newest_word_start")                      \
  X(Ptr, word_end, "newest_word_end")                          \
  X(Ptr, syll_word_start, "word_syll_start")                   \
  X(Ptr, syll_word_end, "word_syll_end")                       \
  X(Token, cur_voice, "cur_voice_rec")                         \
  X(Token, prev_voice, "prev_voice_rec")                       \
  X(Token, next_voice, "next_voice_rec")                       \
  X(TokenField, cur_stretch, "cur_voice_rec.stretch_fac")      \
  X(TokenField, next_stretch, "next_voice_rec.stretch_fac")    \
  X(Real, cur_stretch_fac, "word_stretch_fac")                 \
  X(Real, next_stretch_fac, "next_stretch_fac")                \
  X(Short, voice_flag, "word_voice_flag")                      \
  X(Short, pause_after_word, "word_before_pause_lit")          \
  X(Short, phr_initial, "word_is_phrase_initial")              \
  X(Short, sent_initial, "sent_initial_word")                  \
  X(Short, phr_final_word, "word_ends_phrase")                 \
  X(Short, level, "word_stress")                               \
  X(Short, word_stress, "word_stress_copy")                    \
  X(Short, nsylls, nsylls_name)                                \
  X(Short, no_stress, "const_zero")                            \
  X(Short, pos, pos_name)                                      \
  X(Short, before, "stress_pos_before")                        \
  X(Short, in_word, "syll_index")                              \
  X(Short, word_final, "syll_is_word_final")                   \
  X(Short, pause_after, "syll_before_pause_lit")               \
  X(Short, yes, "const_yes")                                   \
  X(Short, no, "const_no")                                     \
  X(Short, language, "lang_id")                                \
  X(Short, chinese, "lang_mandarin")                           \
  WORD_VARS_STEPS(X)
#define FRENCH_WORD_VARS_USES(X) FRENCH_WORD_VARS_USES_NAMING(X, "word_syll_count", "syll_pos")
RVM_USES(FrenchWordVarsUses, FRENCH_WORD_VARS_USES);
// The Portuguese program's names: the word's syllable count is
// word_nsylls (its word stage's word_syll_count is the root's).
#define PORTUGUESE_WORD_VARS_USES(X) FRENCH_WORD_VARS_USES_NAMING(X, "word_nsylls", "syll_pos")
RVM_USES(PortugueseWordVarsUses, PORTUGUESE_WORD_VARS_USES);
// The Finnish program's names: the syllable count as word_nsylls, and the
// syllable's place towards the word's stressed syllable as
// syll_word_stress_pos (its acoustic rules' syll_pos is the syllable's
// place in its phrase).
#define FINNISH_WORD_VARS_USES(X) FRENCH_WORD_VARS_USES_NAMING(X, "word_nsylls", "syll_word_stress_pos")
RVM_USES(FinnishWordVarsUses, FINNISH_WORD_VARS_USES);

}  // namespace

RVM_SHARED_AS(init_phr_feature_vars, ::lang_common::speech::init_phr_feature_vars<FrenchPhrFeatureUses>);
RVM_SHARED_DECL(init_word_vars);
constexpr ::rvm::SharedRule init_word_vars_rule =
    ::rvm::shared_rule<::lang_common::speech::init_word_vars<FrenchWordVarsUses>, 2>("init_word_vars");

}  // namespace lang_common::speech::french_form

// The Portuguese program's forms: the phrase's features (a wh-question
// has a class of its own, an alternative question is a statement, and a
// low phrase tone before a high boundary at a minor break is a
// continuation rise, under the English form's names), and the word's
// state in the French form with the word's syllable count as word_nsylls.
namespace lang_common::speech::portuguese_form {
namespace {

#define PORTUGUESE_PHR_FEATURE_USES(X) PHR_FEATURE_USES(X) X(Short, c_wh, "phr_class_wh")
RVM_USES(PortuguesePhrFeatureUses, PORTUGUESE_PHR_FEATURE_USES);

}  // namespace

RVM_SHARED_AS(init_phr_feature_vars, ::lang_common::speech::init_phr_feature_vars<PortuguesePhrFeatureUses>);
// The word's state as the French programs keep it, under the Portuguese
// names.
RVM_SHARED_DECL(init_word_vars);
constexpr ::rvm::SharedRule init_word_vars_rule = ::rvm::shared_rule<
    ::lang_common::speech::init_word_vars<::lang_common::speech::french_form::PortugueseWordVarsUses>, 2>(
    "init_word_vars");

}  // namespace lang_common::speech::portuguese_form

// The Finnish program's form: the word's state as the French programs keep
// it, under the Finnish names.
namespace lang_common::speech::finnish_form {

RVM_SHARED_DECL(init_word_vars);
constexpr ::rvm::SharedRule init_word_vars_rule = ::rvm::shared_rule<
    ::lang_common::speech::init_word_vars<::lang_common::speech::french_form::FinnishWordVarsUses>, 2>(
    "init_word_vars");

}  // namespace lang_common::speech::finnish_form
