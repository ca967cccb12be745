// The speech stage's state per syllable: the previous syllable's nucleus
// kept, the counters and position flags, the syllable's stress and where
// it stands relative to the word's accented syllable.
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

bool set_syll_stream_word_ptrs(rvm::Rule& r, const SyllWordUses& u) {
  if (u.language.get(r) == u.french.get(r)) return true;
  rvm::set_var_word(u.syll_word_start.cell(r), static_cast<int32_t>(u.word_start.get(r)));
  rvm::set_var_word(u.syll_word_end.cell(r), static_cast<int32_t>(u.word_end.get(r)));
  return true;
}
RVM_SHARED(set_syll_stream_word_ptrs);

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

bool init_syll_vars(rvm::Rule& r, const SyllVarsUses& u) {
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
  // 3. the word's last syllable
  if (mark(u.syll_end) != 0 && mark(u.syll_end) == mark(u.syll_word_end)) {
    u.word_final.set(r, u.yes.get(r));
    if (u.phr_final_word.get(r) == u.yes.get(r)) u.phr_final.set(r, 1);
    if (u.pause_after_word.get(r) == u.yes.get(r)) u.pause_after.set(r, u.yes.get(r));
  }
  // 4, 5. the syllable's stress
  const uint32_t start = mark(u.syll_start);
  const uint32_t token = start != 0 ? r.step(start, u.syllable) : 0;
  const int16_t stress = rvm::is_token(token) ? pvv::load<int16_t>(rvm::tok_data(token)) : 0;
  u.syll_stress.set(r, stress);
  const int16_t none = u.no_stress.get(r);
  u.unstressed.set(r, stress == 0 || u.word_stress.get(r) < none ? u.yes.get(r) : u.no.get(r));
  // 6. where the syllable stands relative to the accented one
  if (u.language.get(r) != u.chinese.get(r) && u.level.get(r) >= none)
    advance_stress_position(r, u, u.last_accent, start, mark(u.syll_end));
  return true;
}
RVM_SHARED(init_syll_vars);

}  // namespace lang_common::speech
