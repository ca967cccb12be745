// The speech stage's state per syllable: the previous syllable's nucleus
// kept, the counters and position flags, the syllable's stress and where
// it stands relative to the word's accented syllable.
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace lang_common::speech {

// set_syll_stream_word_ptrs(): the word as the syllable loop sees it.
#define SYLL_WORD_USES(X)                        \
  X(Ptr, word_start, "word_start_ptr")           \
  X(Ptr, word_end, "word_end_ptr")               \
  X(Ptr, syll_word_start, "syll_word_start_ptr") \
  X(Ptr, syll_word_end, "syll_word_end_ptr")     \
  X(Short, language, "current_language")         \
  X(Short, french, "lang_french")
RVM_USES(SyllWordUses, SYLL_WORD_USES);

// The syllable position left of a word's start when the word's start is
// none and only consonants and glides lie between them: the start of the
// consonant-only words whose phones open the word's first syllable. 0
// otherwise.
template <class U>
uint32_t consonant_onset_start(const rvm::Rule& r, const U& u, uint32_t word_start) {
  if (word_start == 0 || r.on_stream(word_start, u.syllable)) return 0;
  const uint32_t at = r.context(word_start, u.syllable, rvm::Dir::left);
  if (at == 0) return 0;
  const std::vector<uint32_t> phones =
      lang_common::phrasing::phrase_words::tokens_between(r, u.phone, r.context(at, u.phone), r.context(word_start, u.phone));
  if (phones.empty()) return 0;
  for (uint32_t p : phones)
    if (!r.token_is_any(p, u.con, u.glide)) return 0;
  return at;
}

// The French form (below) finds them itself: the first syllable starts
// where the last word's syllables ended, and the last ends at the word's
// last vowel; a word without a vowel has no syllable to speak.
template <class U>
bool set_syll_stream_word_ptrs(rvm::Rule& r, const U& u) {
  if constexpr (requires { u.vowel; }) {
    if (u.language.get(r) != u.french.get(r)) return true;
    r.clear_fence();
    // 1. A sentence's first word has no word before it: its syllables
    // start where it does (moving the unset mark would be a rule error
    // that loses the sentence, and the last sentence's mark is no mark of
    // this one's).
    // Consonant-only words before the word (an elided clitic at the
    // sentence's start) open its first syllable, which then starts where
    // they do, left of the word's start.
    // A sentence's first word also forgets the last sentence's mark, so
    // that a word after a first word with no vowel (which sets no mark of
    // its own) never reads a mark of a chart that is gone.
    if (u.sent_initial.get(r) == u.yes.get(r)) rvm::set_var_word(u.syll_word_end.cell(r), 0);
    if (u.sent_initial.get(r) != u.yes.get(r) && r.on_stream(u.syll_word_end.get(r), u.syllable))
      r.pointer_over_marks(u.syll_word_end, u.syllable, rvm::rightwards, u.syll_word_start);
    else if (const uint32_t onset = consonant_onset_start(r, u, u.word_start.get(r)); onset != 0)
      rvm::set_var_word(u.syll_word_start.cell(r), static_cast<int32_t>(onset));
    else
      r.pointer_to_context_if_any(u.word_start, u.syllable, rvm::rightwards, u.syll_word_start);
    // 2, 3. leftwards from the word's end, never past its start
    r.fence({u.word});
    if (!r.scan(u.word_end, u.phone, rvm::leftwards)) return false;
    for (int guard = 0; guard < 4096; ++guard) {
      if (r.token_next(u.phone) && r.is(u.vowel)) {
        const rvm::PtrVar at = r.ptr_local();
        if (!r.keep_scan(at)) return false;
        r.clear_fence();
        return r.pointer_to_context_if_any(at, u.syllable, rvm::rightwards, u.syll_word_end);
      }
      if (!r.over_token()) return false;
    }
    return false;
  }
  if (u.language.get(r) == u.french.get(r)) return true;
  rvm::set_var_word(u.syll_word_start.cell(r), static_cast<int32_t>(u.word_start.get(r)));
  rvm::set_var_word(u.syll_word_end.cell(r), static_cast<int32_t>(u.word_end.get(r)));
  return true;
}
RVM_SHARED_AS(set_syll_stream_word_ptrs, set_syll_stream_word_ptrs<SyllWordUses>);

#define SYLL_VARS_USES(X)                        \
  X(Stream, syllable, "syllable")                \
  X(Ptr, nuc_start, "nuc_start_ptr")             \
  X(Ptr, nuc_end, "nuc_end_ptr")                 \
  X(Ptr, ac_start, "ac_nuc_start_ptr")           \
  X(Ptr, ac_end, "ac_nuc_end_ptr")               \
  X(Ptr, prev_ac_start, "prev_ac_nuc_start_ptr") \
  X(Ptr, prev_ac_end, "prev_ac_nuc_end_ptr")     \
  X(Ptr, prev_nuc_end, "prev_nuc_end_ptr")       \
  X(Ptr, syll_start, "syll_start_ptr")           \
  X(Ptr, syll_end, "syll_end_ptr")               \
  X(Ptr, syll_word_end, "syll_word_end_ptr")     \
  X(Ptr, last_accent, "last_accent_ptr")         \
  X(Short, in_word, "syll_num_in_word")          \
  X(Short, in_phrase, "syll_num_in_phrase")      \
  X(Short, word_final, "word_final_syll")        \
  X(Short, phr_final_word, "phr_final_word")     \
  X(Short, phr_final, "phr_final_syll")          \
  X(Short, pause_after_word, "pause_after_word") \
  X(Short, pause_after, "pause_after_syll")      \
  X(Short, syll_stress, "syll_stress")           \
  X(Short, unstressed, "unstressed_syll")        \
  X(Short, word_stress, "word_stress")           \
  X(Short, level, "word_stress_level")           \
  X(Short, no_stress, "no_stress")               \
  X(Short, pos, "accent_syll_pos")               \
  X(Short, before, "pos_before")                 \
  X(Short, just_before, "pos_just_before")       \
  X(Short, at, "pos_at")                         \
  X(Short, just_after, "pos_just_after")         \
  X(Short, after, "pos_after")                   \
  X(Short, yes, "yes")                           \
  X(Short, no, "no")                             \
  X(Short, language, "current_language")         \
  X(Short, chinese, "lang_chinese")
RVM_USES(SyllVarsUses, SYLL_VARS_USES);

// The French form (below) also marks the phrase's second-last syllable
// and names the word-final syllable before a pause as its own.
template <class U>
bool init_syll_vars(rvm::Rule& r, const U& u) {
  auto mark = [&](const rvm::use::Ptr& p) { return p.get(r); };
  auto put = [&](const rvm::use::Ptr& p, uint32_t m) { rvm::set_var_word(p.cell(r), static_cast<int32_t>(m)); };
  // 1. the previous syllable's nucleus; this one's is found anew
  put(u.prev_ac_start, mark(u.ac_start));
  put(u.prev_ac_end, mark(u.ac_end));
  put(u.prev_nuc_end, mark(u.nuc_end));
  for (const rvm::use::Ptr* p : {&u.nuc_start, &u.nuc_end, &u.ac_start, &u.ac_end}) put(*p, 0);
  // 2. the counters
  u.in_word.set(r, static_cast<int16_t>(u.in_word.get(r) + 1));
  u.in_phrase.set(r, static_cast<int16_t>(u.in_phrase.get(r) + 1));
  // The syllable before the phrase's last: the next syllable ends where
  // the phrase does. The test is on the next syllable token's own end:
  // the syllable stream has gaps between words, where a scan's step and a
  // run of coincident marks both reach a later syllable's end without
  // meeting the syllable between, and every syllable would pass.
  if constexpr (requires { u.finnish; }) {
    const int16_t lang = u.language.get(r);
    if (lang == u.french.get(r) || lang == u.finnish.get(r)) {
      const uint32_t end = mark(u.syll_end);
      const uint32_t next = end != 0 ? r.token_after(end, u.syllable) : 0;
      const rvm::PtrVar after = r.ptr_local();
      if (next != 0 && mark(u.phrase_end) != 0) {
        rvm::set_var_word(after.at, static_cast<int32_t>(rvm::tok_right(next)));
        if (r.same(after, u.phrase_end)) u.phr_final.set(r, u.penult.get(r));
      }
    }
  }
  // 3. the word's last syllable
  if (mark(u.syll_end) != 0 && mark(u.syll_end) == mark(u.syll_word_end)) {
    u.word_final.set(r, u.yes.get(r));
    if constexpr (requires { u.final_pos; }) {
      if (u.phr_final_word.get(r) == u.yes.get(r)) u.phr_final.set(r, u.final_pos.get(r));
    } else if (u.phr_final_word.get(r) == u.yes.get(r)) {
      u.phr_final.set(r, 1);
    }
    if (u.pause_after_word.get(r) == u.yes.get(r)) u.pause_after.set(r, u.yes.get(r));
  }
  // 4, 5. the syllable's stress
  const uint32_t start = mark(u.syll_start);
  const uint32_t token = start != 0 ? r.step(start, u.syllable) : 0;
  const int16_t stress = rvm::is_token(token) ? pvv::load<int16_t>(rvm::tok_data(token)) : 0;
  u.syll_stress.set(r, stress);
  const int16_t none = u.no_stress.get(r);
  if constexpr (requires { u.unstressed; })
    u.unstressed.set(r, stress == 0 || u.word_stress.get(r) < none ? u.yes.get(r) : u.no.get(r));
  // 6. where the syllable stands relative to the accented one
  if (u.language.get(r) != u.chinese.get(r) && u.level.get(r) >= none)
    advance_stress_position(r, u, u.last_accent, start, mark(u.syll_end));
  return true;
}
RVM_SHARED_AS(init_syll_vars, init_syll_vars<SyllVarsUses>);

}  // namespace lang_common::speech

// The French programs' form, under the French stages' names: the phrase's
// second-last syllable marked, the phrase-final position by its constant.
namespace lang_common::speech::french_form {
namespace {

#define FRENCH_SYLL_WORD_USES(X)             \
  X(Stream, phone, "phone")                 \
  X(Stream, syllable, "syllable")           \
  X(Stream, word, "word")                   \
  X(Value, vowel, "phone.class=vow")        \
  X(Value, con, "phone.class=con")          \
  X(Value, glide, "phone.class=glide")      \
  X(Ptr, word_start, "newest_word_start")   \
  X(Ptr, word_end, "newest_word_end")       \
  X(Ptr, syll_word_start, "word_syll_start") \
  X(Ptr, syll_word_end, "word_syll_end")    \
  X(Short, sent_initial, "sent_initial_word") \
  X(Short, yes, "const_yes")                \
  X(Short, language, "lang_id")             \
  X(Short, french, "lang_french")
RVM_USES(FrenchSyllWordUses, FRENCH_SYLL_WORD_USES);

#define FRENCH_SYLL_VARS_USES_NAMING(X, pos_name)    \
  X(Stream, syllable, "syllable")                   \
  X(Stream, phrase, "inton_phr")                    \
  X(Ptr, nuc_start, "nuc_start_ptr")                \
  X(Ptr, nuc_end, "nuc_end_ptr")                    \
  X(Ptr, ac_start, "acoustic_nuc_start_ptr")        \
  X(Ptr, ac_end, "acoustic_nuc_end_ptr")            \
  X(Ptr, prev_ac_start, "prev_acoustic_nuc_start_ptr") \
  X(Ptr, prev_ac_end, "prev_acoustic_nuc_end_ptr")  \
  X(Ptr, prev_nuc_end, "prev_nuc_end_ptr")          \
  X(Ptr, syll_start, "syll_loop_ptr")               \
  X(Ptr, syll_end, "cur_syll_ptr")                  \
  X(Ptr, syll_word_end, "word_syll_end")            \
  X(Ptr, phrase_end, "phrase_end_ptr")              \
  X(Ptr, last_accent, "most_stressed_syll_ptr")     \
  X(Short, in_word, "syll_index")                   \
  X(Short, in_phrase, "syll_count_in_phrase")       \
  X(Short, word_final, "syll_is_word_final")        \
  X(Short, phr_final_word, "word_ends_phrase")      \
  X(Short, phr_final, "syll_phrase_pos")            \
  X(Short, final_pos, "phrase_final_pos")           \
  X(Short, penult, "phrase_penult_pos")             \
  X(Short, pause_after_word, "word_before_pause_lit") \
  X(Short, pause_after, "syll_before_pause_lit")    \
  X(Short, syll_stress, "syll_stress")              \
  X(Short, level, "word_stress")                    \
  X(Short, no_stress, "const_zero")                 \
  X(Short, pos, pos_name)                           \
  X(Short, before, "stress_pos_before")             \
  X(Short, just_before, "stress_pos_pretonic")      \
  X(Short, at, "stress_pos_tonic")                  \
  X(Short, just_after, "stress_pos_post1")          \
  X(Short, after, "stress_pos_post2")               \
  X(Short, yes, "const_yes")                        \
  X(Short, no, "const_no")                          \
  X(Short, language, "lang_id")                     \
  X(Short, chinese, "lang_mandarin")                \
  X(Short, french, "lang_french")                   \
  X(Short, finnish, "lang_finnish")
#define FRENCH_SYLL_VARS_USES(X) FRENCH_SYLL_VARS_USES_NAMING(X, "syll_pos")
RVM_USES(FrenchSyllVarsUses, FRENCH_SYLL_VARS_USES);
// The Finnish program's names: its acoustic rules' syll_pos is the
// syllable's place in its phrase, so the place towards the word's stressed
// syllable is syll_word_stress_pos.
#define FINNISH_SYLL_VARS_USES(X) FRENCH_SYLL_VARS_USES_NAMING(X, "syll_word_stress_pos")
RVM_USES(FinnishSyllVarsUses, FINNISH_SYLL_VARS_USES);

}  // namespace

RVM_SHARED_DECL(set_syll_stream_word_ptrs);
constexpr ::rvm::SharedRule set_syll_stream_word_ptrs_rule =
    ::rvm::shared_rule<::lang_common::speech::set_syll_stream_word_ptrs<FrenchSyllWordUses>, 1>(
        "set_syll_stream_word_ptrs");
RVM_SHARED_DECL(init_syll_vars);
constexpr ::rvm::SharedRule init_syll_vars_rule =
    ::rvm::shared_rule<::lang_common::speech::init_syll_vars<FrenchSyllVarsUses>, 1>("init_syll_vars");

}  // namespace lang_common::speech::french_form

// The Finnish program's form: the French steps (the phrase's second-last
// syllable marked too) under the Finnish names.
namespace lang_common::speech::finnish_form {

RVM_SHARED_DECL(init_syll_vars);
constexpr ::rvm::SharedRule init_syll_vars_rule =
    ::rvm::shared_rule<::lang_common::speech::init_syll_vars<::lang_common::speech::french_form::FinnishSyllVarsUses>, 1>(
        "init_syll_vars");

}  // namespace lang_common::speech::finnish_form
