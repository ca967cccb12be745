// The UK English program's own rules of the module frame: its start values,
// its constants and the head-size filter of its acoustic values. The frame
// rules whose effect is US English's (the sentence count, the symbolic
// stage's start) bind US English's bodies in the declaration list.
#include <algorithm>
#include <cstdint>

#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

#define INIT_ENG_USES(X)                           \
  X(Short, root_stop, "root_lookup_stop")          \
  X(Short, language, "current_language")           \
  X(Short, english, "lang_english")                \
  X(Short, variety, "english_variety")             \
  X(Short, british, "variety_uk")              \
  X(Int, f0_dropped, "f0_targets_dropped")        \
  X(Int, durations_dropped, "durations_dropped")  \
  X(Int, breakpoints_dropped, "breakpoints_dropped")
RVM_USES(InitEngUses, INIT_ENG_USES);

// Every pass starts in English, mode 1 (no rule of the program changes
// it, so the other modes' branches of the shared rules are never taken),
// and in the British variety the shared English rules test for. The counts
// of F0 targets dropped for coming too late, of segment durations the Ms
// stream refused and of breakpoints a track refused are the pass's own.
bool init_eng_vars(rvm::Rule& r, const InitEngUses& u) {
  u.root_stop.set(r, int16_t{0});
  u.f0_dropped.set(r, 0);
  u.durations_dropped.set(r, 0);
  u.breakpoints_dropped.set(r, 0);
  u.language.set(r, u.english.get(r));
  u.variety.set(r, u.british.get(r));
  return true;
}

#define ENG_CONSTANTS_USES(X)                      \
  X(Short, us, "variety_us")                       \
  X(Short, uk, "variety_uk")                       \
  X(Short, internal, "dict_src_internal")          \
  X(Short, words, "dict_src_words")                \
  X(Short, origin_1, "origin_1")                   \
  X(Short, origin_2, "origin_2")                   \
  X(Short, origin_3, "origin_3")                   \
  X(Short, origin_4, "origin_4")                   \
  X(Short, origin_5, "origin_5")                   \
  X(Short, origin_6, "origin_6")                   \
  X(Short, origin_7, "origin_7")                   \
  X(Short, origin_8, "origin_8")                   \
  X(Short, origin_9, "origin_9")                   \
  X(Short, origin_10, "origin_10")                 \
  /* word stress */                                \
  X(Short, destressed, "destressed_syll")          \
  X(Short, ending_stress, "root_ending_stress")    \
  X(Short, alternation_stress, "alternation_stress") \
  X(Short, stress_ref, "stress_ref")
RVM_USES(EngConstantsUses, ENG_CONSTANTS_USES);

bool set_eng_global_constants(rvm::Rule& r, const EngConstantsUses& u) {
  u.us.set(r, int16_t{0});
  u.uk.set(r, int16_t{1});
  u.internal.set(r, int16_t{1});
  u.words.set(r, int16_t{2});
  // The classes of a word's origin that the letter and stress rules set and
  // compare by name: left at 0, every class would be "no origin", and an a
  // before a consonant would be read as in a Spanish word.
  const rvm::use::Short* origins[] = {&u.origin_1, &u.origin_2, &u.origin_3, &u.origin_4, &u.origin_5,
                                      &u.origin_6, &u.origin_7, &u.origin_8, &u.origin_9, &u.origin_10};
  for (int16_t i = 0; i < 10; ++i) origins[i]->set(r, static_cast<int16_t>(i + 1));
  // The values the word-stress rules write by name: a destressed word's
  // syllable loses its stress, a two-stress ending takes the second level,
  // and an alternation's main stress on a root's first syllable the first.
  u.destressed.set(r, int16_t{0});
  u.ending_stress.set(r, int16_t{2});
  u.alternation_stress.set(r, int16_t{1});
  // A word is weak when its stress level is below the reference: the
  // unstressed level 0 itself is not, only the negative levels of reduced
  // words. The default level of a dictionary entry (-1) is another value.
  u.stress_ref.set(r, int16_t{0});
  return true;
}

#define SIZE_FILTER_USES(X)                        \
  X(Token, voice, "cur_klatt")                     \
  X(Field, vocal_tract, "klatt.vocal_tract")       \
  X(Field, hed_size, "klatt.hed_size")             \
  X(Short, tract, "tract_sel")                     \
  X(Short, scale, "head_size_pct")
RVM_USES(SizeFilterUses, SIZE_FILTER_USES);

// A value kept in 16 bits: a product past the range holds at its edge
// rather than wrapping round to a value of the other sign.
int16_t held(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

// The head size scales the formant values (selectors 0-5); a large head
// raises selector 10's value eightfold when no other tract is chosen and
// selector 9's by 1.6 with a tract of its own, which is capped at 3000.
bool size_filter(rvm::Rule& r, const SizeFilterUses& u, rvm::ShortVar selector, rvm::ShortVar value) {
  const int32_t s = selector.get(), v = value.get();
  const int32_t head = u.voice.field(r, u.hed_size);
  if (s < 6) return value.set(r, held(v * u.scale.get(r) / 100));
  if (s == 10) {
    if (head >= 40 && u.tract.get(r) == 0) return value.set(r, held(v * 8));
    return true;
  }
  if (s == 9) {
    if (u.voice.field(r, u.vocal_tract) == 0) return true;
    const int32_t raised = head >= 40 ? v * 16 / 10 : v;
    return value.set(r, held(std::min<int32_t>(raised, 3000)));
  }
  return true;
}

// The voice presets: ten rows of eight values in the order the voice rules
// read them, from the program's data, into the 80 globals of the table.
#define VOICE_COLUMNS(C) \
  C(value, gender) C(value, pitch) C(value, speed) C(value, volume) C(value, head_size) C(value, pitch_range) \
  C(value, roughness) C(value, breathiness)
#define VOICE_ROWS(R)                                                                                         \
  R(p0, "preset0") R(p1, "preset1") R(p2, "preset2") R(p3, "preset3") R(p4, "preset4") R(p5, "preset5") \
  R(p6, "preset6") R(p7, "preset7") R(p8, "preset8") R(p9, "preset9")
RVM_TABLE(VoicePresets, VOICE_COLUMNS, VOICE_ROWS);
#define VOICE_ROW_USES(X, n)                                                                       \
  X(Short, v##n##_1, "voice_" #n "_1") X(Short, v##n##_2, "voice_" #n "_2")                     \
  X(Short, v##n##_3, "voice_" #n "_3") X(Short, v##n##_4, "voice_" #n "_4")                     \
  X(Short, v##n##_5, "voice_" #n "_5") X(Short, v##n##_6, "voice_" #n "_6")                     \
  X(Short, v##n##_7, "voice_" #n "_7") X(Short, v##n##_8, "voice_" #n "_8")
#define VOICE_USES(X)                                                                              \
  X(Table<VoicePresets>, presets, "voice_presets")                                                  \
  VOICE_ROW_USES(X, 1) VOICE_ROW_USES(X, 2) VOICE_ROW_USES(X, 3) VOICE_ROW_USES(X, 4) VOICE_ROW_USES(X, 5) \
  VOICE_ROW_USES(X, 6) VOICE_ROW_USES(X, 7) VOICE_ROW_USES(X, 8) VOICE_ROW_USES(X, 9) VOICE_ROW_USES(X, 10)
RVM_USES(VoiceUses, VOICE_USES);

bool set_voice_param_constants(rvm::Rule& r, const VoiceUses& u) {
#define VOICE_ROW_CELLS(n) {&u.v##n##_1, &u.v##n##_2, &u.v##n##_3, &u.v##n##_4, &u.v##n##_5, &u.v##n##_6, &u.v##n##_7, &u.v##n##_8}
  const rvm::use::Short* const cells[VoicePresets::row_count][8] = {
      VOICE_ROW_CELLS(1), VOICE_ROW_CELLS(2), VOICE_ROW_CELLS(3), VOICE_ROW_CELLS(4), VOICE_ROW_CELLS(5),
      VOICE_ROW_CELLS(6), VOICE_ROW_CELLS(7), VOICE_ROW_CELLS(8), VOICE_ROW_CELLS(9), VOICE_ROW_CELLS(10)};
#undef VOICE_ROW_CELLS
  for (int row = 0; row < VoicePresets::row_count; ++row) {
    const VoicePresets::Values& p = u.presets[static_cast<VoicePresets::Row>(row)];
    const int16_t values[8] = {p.gender, p.pitch, p.speed, p.volume,
                               p.head_size, p.pitch_range, p.roughness, p.breathiness};
    for (int c = 0; c < 8; ++c) cells[row][c]->set(r, values[c]);
  }
  return true;
}

}  // namespace

RVM_SHARED(init_eng_vars);
RVM_SHARED(set_voice_param_constants);
RVM_SHARED(set_eng_global_constants);
RVM_SHARED(size_filter);

}  // namespace engb61
