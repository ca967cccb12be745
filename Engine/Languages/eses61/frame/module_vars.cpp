// The program's module variables. The shared set-up stores its defaults,
// then calls set_lang_global_constants, so the Spanish values below
// override the shared ones before the shared rule sums the phrase-length
// addends; init_vars then calls init_lang_vars, whose copies see the
// constants already set. A variant program (Mexican Spanish) binds the
// same bodies and differs in the dialect its own data starts from.
#include "Engine/Languages/eses61/frame/module_vars.h"

namespace eses61::frame {
namespace {

// A hook of the shared set-up: runs its Spanish rule and succeeds whatever
// that rule answers.
#define INIT_LANG_USES(X) X(Rule, callee, "init_span_vars")
RVM_USES(InitLangUses, INIT_LANG_USES);
#define SET_LANG_USES(X) X(Rule, callee, "set_span_global_constants")
RVM_USES(SetLangUses, SET_LANG_USES);

template <class U>
bool run_hook(rvm::Rule& r, const U& u) {
  r.call(u.callee);
  return true;
}

#define INIT_SPAN_USES(X)                  \
  X(Short, lang, "cur_lang")               \
  X(Short, spanish, "span_lang")           \
  X(Short, dialect, "cur_dialect")         \
  X(Short, castilian, "castilian_dialect")
RVM_USES(InitSpanUses, INIT_SPAN_USES);

// The language in force is Spanish and the dialect Castilian.
bool init_span_vars(rvm::Rule& r, const InitSpanUses& u) {
  u.lang.set(r, u.spanish.get(r));
  u.dialect.set(r, u.castilian.get(r));
  return true;
}

// The intonation's constants: the positions towards the nucleus, the
// flags' values, the tone codes, the least stress of a nuclear word, the
// phrase types' codes and the F0 track.
#define INTONATION_CONSTANTS_USES(X)                                                                        \
  X(Short, final_mark, "final_mark") X(Short, tone_none, "tone_none")                    \
  X(Short, tone_h, "tone_H") X(Short, tone_l, "tone_L") X(Short, tone_lsh, "tone_LSH")                      \
  X(Short, tone_lhs, "tone_LHS") X(Short, tone_hsl, "tone_HSL") X(Short, tone_hls, "tone_HLS")              \
  X(Short, accent_level, "accent_stress_level") X(Short, continuation, "continuation_type")                 \
  X(Short, period, "period_type") X(Short, question, "question_type") X(Short, exclamation, "excl_type")    \
  X(Short, wh_question, "wh_question_type") X(Short, parm_f0, "parm_f0")

#define SPAN_CONSTANTS_USES(X)                      \
  X(Short, castilian, "castilian_dialect")          \
  X(Short, mexican, "mexican_dialect")              \
  X(Short, not_applicable, "gn_not_applicable")     \
  X(Short, none, "gn_none")                         \
  X(Short, indicative, "mood_indicative")           \
  X(Short, conditional, "mood_conditional")         \
  X(Short, subjunctive, "mood_subjunctive")         \
  X(Short, words_first, "min_phrase_words_first")   \
  X(Short, words_second, "min_phrase_words_second") \
  X(Short, max_priority, "max_brk_priority")        \
  X(Short, max_stress, "spr_max_stress")           \
  X(Short, dollar, "currency_dollar")               \
  X(Short, pound, "currency_pound")                 \
  X(Short, peseta, "currency_peseta")               \
  X(Short, euro, "currency_euro")                   \
  X(Short, peso, "currency_peso")                   \
  X(Short, dollar_sign, "dollar_sign_kind")         \
  X(Short, spell_off, "spell_mode_off")             \
  X(Short, spell_alnum, "spell_mode_alnum")         \
  X(Short, spell_tokens, "spell_mode_tokens")       \
  X(Short, seg_min, "seg_min_dur")                  \
  X(Short, trans_min, "trans_min_dur")              \
  X(Short, kind_segment, "kind_segment")            \
  X(Short, kind_burst, "kind_burst")                \
  X(Short, kind_transition, "kind_transition")      \
  X(Short, vc_pause, "vc_pause_dur")                \
  X(Short, vc_min, "vc_min_pause")                  \
  X(Short, yes, "yes")                              \
  X(Short, no, "no")                                \
  X(Short, pos_before, "pos_before")                \
  X(Short, pos_just_before, "pos_just_before")      \
  X(Short, pos_at, "pos_at")                        \
  X(Short, pos_just_after, "pos_just_after")        \
  X(Short, pos_after, "pos_after")                  \
  INTONATION_CONSTANTS_USES(X)                      \
  X(Short, synthesis_flag, "synthesis_flag")        \
  X(Short, pre_nucleus, "pre_nucleus")              \
  X(Short, in_nucleus, "in_nucleus")                \
  X(Short, post_nucleus, "post_nucleus")            \
  X(Short, stress_high, "stress_high")              \
  X(Short, stressed, "stress_level_1")              \
  X(Short, nuclear, "stress_level_2")               \
  X(Short, emphasised, "stress_level_3")
RVM_USES(SpanConstantsUses, SPAN_CONSTANTS_USES);

// Spanish looks for a potential phrase break in shorter phrases than the
// shared defaults (1 + 2 words, not 3 + 4), allows one break level more,
// and its phonetic blocks mark primary stress only.
bool set_span_global_constants(rvm::Rule& r, const SpanConstantsUses& u) {
  u.castilian.set(r, int16_t{0});
  u.mexican.set(r, int16_t{1});
  u.not_applicable.set(r, int16_t{3});
  u.none.set(r, int16_t{9});
  u.indicative.set(r, int16_t{1});
  u.conditional.set(r, int16_t{2});
  u.subjunctive.set(r, int16_t{3});
  u.words_first.set(r, int16_t{1});
  u.words_second.set(r, int16_t{2});
  u.max_priority.set(r, int16_t{5});
  u.max_stress.set(r, int16_t{1});
  // The currencies the money rules name; the shared currency-sign rule
  // hands them over by these numbers.
  u.dollar.set(r, int16_t{1});
  u.pound.set(r, int16_t{4});
  u.peseta.set(r, int16_t{6});
  u.euro.set(r, int16_t{7});
  u.peso.set(r, int16_t{13});
  // The $ sign is the dollar's (the Mexican program makes it the peso's).
  u.dollar_sign.set(r, u.dollar.get(r));
  // The spelling modes the character names test.
  u.spell_off.set(r, int16_t{0});
  u.spell_alnum.set(r, int16_t{1});
  u.spell_tokens.set(r, int16_t{2});
  // The duration stage: the least interval of a segment and of a
  // transition (ms), the kinds of Ms interval, the voice-change pause and
  // the least pause at a voice change (ms), and the position of a
  // syllable to its word's accent.
  u.seg_min.set(r, int16_t{3});
  u.trans_min.set(r, int16_t{1});
  u.kind_segment.set(r, int16_t{0});
  u.kind_burst.set(r, int16_t{1});
  u.kind_transition.set(r, int16_t{3});
  u.vc_pause.set(r, int16_t{50});
  u.vc_min.set(r, int16_t{25});
  u.yes.set(r, int16_t{1});
  u.no.set(r, int16_t{0});
  u.pos_before.set(r, int16_t{0});
  u.pos_just_before.set(r, int16_t{1});
  u.pos_at.set(r, int16_t{2});
  u.pos_just_after.set(r, int16_t{3});
  u.pos_after.set(r, int16_t{4});
  // The intonation's: a phrase tone or boundary tone h is 2 and l is 3,
  // as the phrase codes give them; a nucleus is a word of stress 2 or more.
  u.final_mark.set(r, int16_t{1});
  const rvm::use::Short* tones[] = {&u.tone_none, nullptr, &u.tone_h, &u.tone_l,
                                    &u.tone_lsh,  &u.tone_lhs, &u.tone_hsl, &u.tone_hls};
  for (int16_t k = 0; k < 8; ++k)
    if (tones[k] != nullptr) tones[k]->set(r, k);
  u.accent_level.set(r, int16_t{2});
  u.continuation.set(r, int16_t{1});
  u.period.set(r, int16_t{13});
  u.question.set(r, int16_t{14});
  u.exclamation.set(r, int16_t{16});
  u.wh_question.set(r, int16_t{26});
  u.parm_f0.set(r, int16_t{0});
  // The acoustic stage's constants: ranges are handed to the synthesizer
  // frame by frame, and a phone lies before, in or after its syllable's
  // nucleus.
  u.synthesis_flag.set(r, int16_t{1});
  u.pre_nucleus.set(r, int16_t{0});
  u.in_nucleus.set(r, int16_t{1});
  u.post_nucleus.set(r, int16_t{2});
  // The stress levels the phrase rules compare with: 1 a stressed word, 2
  // the nucleus of its phrase, 3 and above an emphasis. A new word starts
  // stressed, at 1: starting it at the shared high level would make every
  // content word read as emphasised.
  u.stressed.set(r, int16_t{1});
  u.nuclear.set(r, int16_t{2});
  u.emphasised.set(r, int16_t{3});
  u.stress_high.set(r, u.stressed.get(r));
  return true;
}

#define RESET_LANG_USES(X)                \
  X(Short, lang, "cur_lang")              \
  X(Short, spanish, "span_lang")          \
  X(Rule, callee, "reset_span_sent_vars")
RVM_USES(ResetLangUses, RESET_LANG_USES);

// A new sentence: the Spanish reset runs only while Spanish is in force.
bool reset_lang_sent_vars(rvm::Rule& r, const ResetLangUses& u) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.callee);
  return true;
}

// The shared constants of the module, stored at every start; the
// language's own constants follow, then the phrase-length addends in force
// are summed, so a language that changes an addend changes the sum too.
// speech-stage variables: the constants the speech stage compares with.
#define SPEECH_CONSTANTS_USES(X) X(Short, synth, "speech_output_synth")

#define GLOBAL_CONSTANTS_USES(X)                      \
  X(Short, english, "lang_english")                   \
  X(Short, spanish, "span_lang")                      \
  X(Short, french, "lang_french")                     \
  X(Short, german, "lang_german")                     \
  X(Short, italian, "lang_italian")                   \
  X(Short, chinese, "lang_chinese")                   \
  X(Short, portuguese, "lang_portuguese")             \
  X(Short, japanese, "lang_japanese")                 \
  X(Short, finnish, "lang_finnish")                   \
  X(Short, korean, "lang_korean")                     \
  X(Short, tt_number, "tt_number")                    \
  X(Short, tt_slash, "tt_slash")                      \
  X(Short, tt_ellipsis, "tt_ellipsis")                \
  X(Short, reproc_dictionary, "reproc_dictionary")    \
  X(Short, reproc_address, "reproc_address")          \
  X(Short, tagging_file, "print_file_tagging")        \
  X(Short, hyphen_range, "hyphen_range")              \
  X(Short, zero_stress, "zero_stress")                \
  X(Short, stress_reduced, "stress_reduced")          \
  X(Short, stressed, "stress_level_1")                \
  X(Short, masc, "gn_masc")                           \
  X(Short, fem, "gn_fem")                             \
  X(Short, sg, "gn_sg")                               \
  X(Short, pl, "gn_pl")                               \
  X(Short, either, "gn_either")                       \
  X(Short, words_first, "min_phrase_words_first")     \
  X(Short, words_second, "min_phrase_words_second")   \
  X(Short, min_words, "phrase_break_min_words")       \
  X(Short, min_after, "phrase_break_min_after")       \
  X(Short, max_priority, "max_brk_priority")          \
  X(Short, max_stress, "spr_max_stress")              \
  X(Short, from_dictionary, "spr_from_dictionary")    \
  X(Short, from_annotation, "spr_from_annotation")    \
  X(Int, pause_min_len, "pause_min_len")              \
  X(Short, pause_min_fill, "pause_min_fill")          \
  X(Short, pause_50, "pause_dur_50")                  \
  X(Short, max_token_chars, "max_token_chars")        \
  X(Short, paren_break, "paren_break")                \
  X(Short, reproc_path, "reproc_path")                \
  X(Short, category_passes, "category_passes")        \
  X(Short, pe_comma, "pe_comma")                      \
  X(Short, pe_period, "pe_period")                    \
  X(Short, pe_sentence_min, "pe_sentence_min")        \
  X(Short, max_sentence_chars, "max_sentence_chars")  \
  X(Short, forced_chars, "forced_sentence_chars")     \
  X(Short, letters_kind, "letters_kind")              \
  X(Short, read_as_word, "read_as_word")              \
  X(Short, single_char_kind, "single_char_kind")      \
  X(Short, spell_off, "spell_mode_off")               \
  X(Short, spell_token, "spell_mode_2")               \
  X(Short, stress_high, "stress_high")                \
  X(Short, true_value, "true_value")                  \
  X(Short, track_F0, "F0_track") \
  X(Short, track_F1, "F1_track") \
  X(Short, track_F2, "F2_track") \
  X(Short, track_F3, "F3_track") \
  X(Short, track_F4, "F4_track") \
  X(Short, track_F5, "F5_track") \
  X(Short, track_B1, "B1_track") \
  X(Short, track_B2, "B2_track") \
  X(Short, track_B3, "B3_track") \
  X(Short, track_B4, "B4_track") \
  X(Short, track_B5, "B5_track") \
  X(Short, track_FNP, "FNP_track") \
  X(Short, track_FNZ, "FNZ_track") \
  X(Short, track_FTP, "FTP_track") \
  X(Short, track_FTZ, "FTZ_track") \
  X(Short, track_TL, "TL_track") \
  X(Short, track_OQ, "OQ_track") \
  X(Short, track_FL, "FL_track") \
  X(Short, track_DI, "DI_track") \
  X(Short, track_AV, "AV_track") \
  X(Short, track_AH, "AH_track") \
  X(Short, track_AF, "AF_track") \
  X(Short, track_A1F, "A1F_track") \
  X(Short, track_A2F, "A2F_track") \
  X(Short, track_A3F, "A3F_track") \
  X(Short, track_A4F, "A4F_track") \
  X(Short, track_A5F, "A5F_track") \
  X(Short, track_AB, "AB_track") \
  SPEECH_CONSTANTS_USES(X)                            \
  X(Short, pe_inner_question, "pe_inner_question")    \
  X(Short, pe_inner_exclamation, "pe_inner_exclamation") \
  X(Short, pe_semicolon, "pe_semicolon")              \
  X(Short, pe_question, "pe_question")                \
  X(Short, pe_multi_question, "pe_multi_question")    \
  X(Short, pe_exclamation, "pe_exclamation")          \
  X(Short, pe_multi_exclamation, "pe_multi_exclamation") \
  X(Short, said_kind, "said_phr_kind")                \
  X(Short, tag_kind, "tag_phr_kind")                  \
  X(Short, vocative_kind, "vocative_phr_kind")        \
  X(Short, said_quest_kind, "said_quest_phr_kind")    \
  X(Short, quest_wh, "quest_wh")                      \
  X(Short, quest_alt, "quest_alt")                    \
  X(Short, pause_150, "pause_150")                    \
  X(Short, pause_250, "pause_250")                    \
  X(Short, pause_400, "pause_400")                    \
  X(Short, pause_750, "pause_750")                    \
  X(Short, phr_pause, "phr_pause_dur")                \
  X(TokenField, defaults_bk_index, "phr_defaults.bk_index") \
  X(Rule, voice_constants, "set_voice_param_constants") \
  X(Rule, lang, "set_lang_global_constants")
RVM_USES(GlobalConstantsUses, GLOBAL_CONSTANTS_USES);

bool set_global_constants(rvm::Rule& r, const GlobalConstantsUses& u) {
  const rvm::use::Short* languages[] = {&u.english, &u.spanish,    &u.french,   &u.german,  &u.italian,
                                        &u.chinese, &u.portuguese, &u.japanese, &u.finnish, &u.korean};
  for (int16_t k = 0; k < 10; ++k) languages[k]->set(r, static_cast<int16_t>(k + 1));
  u.tt_number.set(r, int16_t{3});
  u.tt_slash.set(r, int16_t{4});
  // The text stage's sign handlers: an ellipsis span's kind, the two
  // kinds of rereading (a token dictionary's reading, an address) and
  // the tagging printout's file.
  u.tt_ellipsis.set(r, int16_t{12});
  u.reproc_dictionary.set(r, int16_t{1});
  u.reproc_address.set(r, int16_t{2});
  u.tagging_file.set(r, int16_t{8});
  u.hyphen_range.set(r, int16_t{1});
  u.zero_stress.set(r, int16_t{0});
  u.stress_reduced.set(r, int16_t{-1});
  u.stressed.set(r, int16_t{1});
  u.masc.set(r, int16_t{1});
  u.fem.set(r, int16_t{2});
  u.sg.set(r, int16_t{1});
  u.pl.set(r, int16_t{2});
  u.either.set(r, int16_t{5});
  u.words_first.set(r, int16_t{3});
  u.words_second.set(r, int16_t{4});
  u.min_after.set(r, int16_t{2});
  u.max_priority.set(r, int16_t{4});
  u.max_stress.set(r, int16_t{2});
  u.from_dictionary.set(r, int16_t{1});
  u.from_annotation.set(r, int16_t{0});
  u.pause_min_len.set(r, int32_t{3});
  u.pause_min_fill.set(r, int16_t{3});
  u.pause_50.set(r, int16_t{50});
  u.max_token_chars.set(r, int16_t{100});
  u.paren_break.set(r, int16_t{2});
  u.reproc_path.set(r, int16_t{2});
  u.category_passes.set(r, int16_t{2});
  // The phrase-end kinds of a comma and a period, the least kind that ends
  // a sentence, the sentence length at which reading stops to look for an
  // end and the one at which the sentence is cut, and the kind of a span
  // of letters with its reading as a word.
  u.pe_comma.set(r, int16_t{1});
  u.pe_period.set(r, int16_t{13});
  u.pe_sentence_min.set(r, int16_t{11});
  u.max_sentence_chars.set(r, int16_t{500});
  u.forced_chars.set(r, int16_t{1000});
  u.letters_kind.set(r, int16_t{1});
  u.read_as_word.set(r, int16_t{1});
  // A span read character by character, and the spelling modes: none, and
  // a whole token spelled.
  u.single_char_kind.set(r, int16_t{2});
  u.spell_off.set(r, int16_t{0});
  u.spell_token.set(r, int16_t{2});
  // A new word starts at the high stress level, which the function words
  // lower; the set-up's switches are turned on with the true value.
  u.stress_high.set(r, int16_t{3});
  u.true_value.set(r, int16_t{1});
  // The parameter tracks, numbered in the synthesizer's frame order: the
  // writers of the acoustic stage name a track by its global.
  const rvm::use::Short* tracks[] = {&u.track_F0, &u.track_F1, &u.track_F2, &u.track_F3, &u.track_F4, &u.track_F5, &u.track_B1, &u.track_B2, &u.track_B3, &u.track_B4, &u.track_B5, &u.track_FNP, &u.track_FNZ, &u.track_FTP, &u.track_FTZ, &u.track_TL, &u.track_OQ, &u.track_FL, &u.track_DI, &u.track_AV, &u.track_AH, &u.track_AF, &u.track_A1F, &u.track_A2F, &u.track_A3F, &u.track_A4F, &u.track_A5F, &u.track_AB};
  for (int16_t k = 0; k < 28; ++k) tracks[k]->set(r, k);
  // The output mode that synthesizes. The speech stage's other constants
  // (the booleans, a syllable's place towards its word's stress, the
  // phrase types, the tone codes, the interval kinds) are Spanish ones:
  // the language hook below sets them.
  u.synth.set(r, int16_t{1});
  // The phrasing: the other kinds of pending break (a question or an
  // exclamation the sentence goes on after; a semicolon; a question or an
  // exclamation that ends it, with one mark and with several), the kinds
  // of special phrase and of question, and the pauses after a phrase, in
  // ms; a phrase starts with the comma pause and a sentence's last phrase
  // with the break index of a phrase boundary.
  u.pe_inner_question.set(r, int16_t{3});
  u.pe_inner_exclamation.set(r, int16_t{4});
  u.pe_semicolon.set(r, int16_t{12});
  u.pe_question.set(r, int16_t{14});
  u.pe_multi_question.set(r, int16_t{15});
  u.pe_exclamation.set(r, int16_t{16});
  u.pe_multi_exclamation.set(r, int16_t{17});
  u.said_kind.set(r, int16_t{1});
  u.tag_kind.set(r, int16_t{2});
  u.vocative_kind.set(r, int16_t{3});
  u.said_quest_kind.set(r, int16_t{4});
  u.quest_wh.set(r, int16_t{26});
  u.quest_alt.set(r, int16_t{27});
  u.pause_150.set(r, int16_t{150});
  u.pause_250.set(r, int16_t{250});
  u.pause_400.set(r, int16_t{400});
  u.pause_750.set(r, int16_t{750});
  u.phr_pause.set(r, int16_t{150});
  u.defaults_bk_index.set(r, 1);
  r.call(u.voice_constants);
  r.call(u.lang);
  u.min_words.set(r, static_cast<int16_t>(u.words_first.get(r) + u.words_second.get(r)));
  return true;
}

}  // namespace

RVM_SHARED(set_global_constants);
RVM_SHARED_AS(init_lang_vars, run_hook<InitLangUses>);
RVM_SHARED(init_span_vars);
RVM_SHARED_AS(set_lang_global_constants, run_hook<SetLangUses>);
RVM_SHARED(set_span_global_constants);
RVM_SHARED(reset_lang_sent_vars);

}  // namespace eses61::frame
