// The target rules of the one-syllable words of the modelled German voice:
// the onset rules and their timing functions, the vowel and vocal-tract
// rules, the coda and phrase-pitch rules. Each rule checks that the word
// has the shape it models, plans a fixed list of targets and appends it to
// its stage in one call, all or nothing; its outputs are written only when
// it returns 0 (1: the word is not of the rule's shape, -1: bad arguments,
// a time that does not fit, or a failed append).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"

// Onsets (stage 0).
int32_t kavro_german_initial_h_append(const kavro_german_phone* phones, uint64_t count, int64_t base_time,
                                      int32_t h_level, int64_t pitch_time, kavro_target_track* stage,
                                      int64_t* onset_end);
int32_t kavro_german_initial_nasal_append(const kavro_german_phone* phones, uint64_t count, int64_t base_time,
                                          kavro_target_track* stage, int64_t* murmur_end);
int32_t kavro_german_initial_stop_append(const kavro_german_phone* phones, uint64_t count, int64_t base_time,
                                         kavro_target_track* stage, int64_t* release_time);
int32_t kavro_german_initial_voiced_stop_append(const kavro_german_phone* phones, uint64_t count, int64_t base_time,
                                                kavro_target_track* stage, int64_t* release_end,
                                                int64_t* burst_start);
int32_t kavro_german_initial_nasal_envelope_append(const kavro_german_phone* phones, uint64_t count,
                                                   uint32_t punctuation, int64_t start, int64_t vowel_start,
                                                   int64_t vowel_end, int64_t coda_end, kavro_target_track* stage);
int32_t kavro_german_initial_voiced_stop_envelope_append(const kavro_german_phone* phones, uint64_t count,
                                                         uint32_t punctuation, int64_t start, int64_t burst_start,
                                                         int64_t vowel_start, int64_t vowel_end, int64_t coda_end,
                                                         kavro_target_track* stage);

// Timing before the vowel is laid down.
int32_t kavro_german_hv_acoustic_anchor(const kavro_german_phone* phones, uint64_t count, int64_t* anchor);
int32_t kavro_german_vc_f1_target_anchor(const kavro_german_phone* phones, uint64_t count, int64_t* anchor);
int32_t kavro_german_coda_hold_lead(uint32_t vowel_code, uint32_t coda_code, int64_t* lead);
int32_t kavro_german_hvc_first_send_end(const kavro_german_phone* phones, uint64_t count, int64_t* time);

// Vowels (stage 1) and the vocal tract (stage 2).
int32_t kavro_german_vowel_nucleus_append(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                                          int64_t base_time, uint32_t pitch, kavro_target_track* stage,
                                          int64_t* vowel_length);
int32_t kavro_german_fricative_vowel_append(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                                            int64_t base_time, kavro_target_track* stage, int64_t* vowel_end,
                                            int64_t* transition_start);
int32_t kavro_german_nasal_vowel_append(const kavro_german_phone* phones, uint64_t count, int64_t base_time,
                                        kavro_target_track* stage, int64_t* formant_start,
                                        int64_t* transition_start, int64_t* vowel_end);
int32_t kavro_german_stop_vowel_append(const kavro_german_phone* phones, uint64_t count, int64_t release_time,
                                       kavro_target_track* stage, int64_t* voiced_length, int64_t* burst_end,
                                       int64_t* transition_start);
int32_t kavro_german_stop_fricative_vowel_append(const kavro_german_phone* phones, uint64_t count,
                                                 int64_t release_time, kavro_target_track* stage,
                                                 int64_t* vowel_length, int64_t* burst_end,
                                                 int64_t* transition_start);
int32_t kavro_german_voiced_stop_vowel_append(const kavro_german_phone* phones, uint64_t count, int64_t release_end,
                                              kavro_target_track* stage, int64_t* vowel_length,
                                              int64_t* burst_start, int64_t* transition_start,
                                              int64_t* formant_start);
int32_t kavro_german_voiced_stop_tract_append(const kavro_german_phone* phones, uint64_t count, int64_t release_end,
                                              int64_t formant_start, int64_t transition_start, int64_t vowel_end,
                                              kavro_target_track* stage);

// Codas (stages 3-5) and the phrase pitch (stage 6).
int32_t kavro_german_terminal_stop_tract_append(const kavro_german_phone* phones, uint64_t count,
                                                uint64_t vowel_index, int64_t vowel_end, kavro_target_track* stage,
                                                int64_t* release_time);
int32_t kavro_german_terminal_source_append(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                                            int64_t vowel_end, kavro_target_track* stage, int64_t* release_time);
int32_t kavro_german_terminal_fricative_append(const kavro_german_phone* phones, uint64_t count,
                                               uint64_t vowel_index, int64_t vowel_end, kavro_target_track* stage,
                                               int64_t* fricative_end);
int32_t kavro_german_terminal_fricative_append_marked(const kavro_german_phone* phones, uint64_t count,
                                                      uint64_t vowel_index, int64_t vowel_end, uint32_t punctuation,
                                                      kavro_target_track* stage, int64_t* fricative_end,
                                                      int64_t* word_end);
int32_t kavro_german_phrase_f0_append(const kavro_german_phone* phones, uint64_t count, uint32_t punctuation,
                                      int64_t onset_pitch_time, int64_t vowel_start, int64_t vowel_end,
                                      int64_t coda_end, kavro_target_track* stage, int64_t* word_end);

namespace german_voice {

// The vowel length from its start to the coda: 0, or 1 for a vowel code
// outside 1-10.
int32_t coda_offset(uint32_t vowel_code, uint32_t stress, int64_t* length);

// The rules that read what earlier rules put into other stages of the
// workspace.
int32_t vowel_tract_append(kavro_german_workspace* workspace, int64_t vowel_start, int64_t transition_start,
                           int64_t vowel_end, uint32_t onset);
int32_t stop_vowel_tract_append(kavro_german_workspace* workspace, uint32_t onset_code, int64_t burst_end,
                                int64_t release_time, int64_t transition_start, int64_t vowel_end);
int32_t stop_burst_append(kavro_german_workspace* workspace, uint32_t coda_code, int64_t vowel_end,
                          int64_t release_time);
int32_t terminal_tract_return(kavro_german_workspace* workspace, int64_t release_time);

namespace composition {

// The phone codes the one-syllable voice speaks.
namespace ph {
enum : uint32_t {
  a = 1, A, e, E, i, I, o, O, u, U,
  b = 14, d = 16, f = 17, g = 18, h = 20, k = 23, l = 24, m = 25, n = 26, p = 27, R = 30, s = 31, t = 33
};
}  // namespace ph

inline bool is_vowel(uint32_t code) { return code >= ph::a && code <= ph::U; }
inline bool is_stop(uint32_t code) { return code == ph::k || code == ph::p || code == ph::t; }
inline bool is_fricative(uint32_t code) { return code == ph::f || code == ph::s; }
inline bool is_front(uint32_t vowel) { return vowel >= ph::e && vowel <= ph::I; }

// Every phone has a phone code, a stress digit 0-2 and a mark 0 or 1.
bool plausible(const kavro_german_phone* phones, uint64_t count);
// Every phone lies in word 0 and its first syllable of the given running
// syllable, with stress 1 marked: the one stressed syllable of the voice.
bool stressed_syllable(const kavro_german_phone* phones, uint64_t count, int64_t syllable);

// What a rule will append: its targets in order, at a base time, and the
// times it reports (in the order of its outputs). The public rules append
// a plan in one call; the plans are what the rules' tests read. A plan
// that lists more targets than it holds is refused whole (its count goes
// on past its capacity, the entries beyond it are not kept).
template <uint64_t Capacity>
struct target_plan {
  static constexpr uint64_t capacity = Capacity;
  kavro_target_entry entries[capacity];
  uint64_t count = 0;
  int64_t base = 0;
  int64_t times[4] = {0, 0, 0, 0};

  bool overflow() const { return count > capacity; }
  void at(uint32_t which, int64_t time, int32_t value) {
    if (count < capacity) entries[count] = kavro_target_entry{which, time, value};
    ++count;
  }
  // The value held between the two times.
  void hold(uint32_t which, int64_t from, int64_t to, int32_t value) {
    at(which, from, value);
    at(which, to, value);
  }
  // The bandwidths and the nasal pole and zero of the open vocal tract,
  // which every rule outside a nasal murmur sets alike.
  void tract_at(int64_t time) {
    at(KT_B1, time, 120);
    at(KT_B2, time, 100);
    at(KT_B3, time, 150);
    at(KT_B4, time, 330);
    at(KT_B5, time, 260);
    at(KT_FNP, time, 200);
    at(KT_FNZ, time, 200);
  }
  void hold_tract(int64_t from, int64_t to) {
    tract_at(from);
    tract_at(to);
  }
};

// A one-syllable rule's plan.
using rule_plan = target_plan<80>;

// The plans behind the public rules, with the same arguments less the
// stage and the outputs (and the stages a rule reads given as tracks).
int32_t initial_h(const kavro_german_phone* phones, uint64_t count, int64_t base_time, int32_t h_level,
                  int64_t pitch_time, rule_plan& plan);
int32_t initial_nasal(const kavro_german_phone* phones, uint64_t count, int64_t base_time, rule_plan& plan);
int32_t initial_stop(const kavro_german_phone* phones, uint64_t count, int64_t base_time, rule_plan& plan);
int32_t initial_voiced_stop(const kavro_german_phone* phones, uint64_t count, int64_t base_time, rule_plan& plan);
int32_t initial_nasal_envelope(const kavro_german_phone* phones, uint64_t count, uint32_t punctuation,
                               int64_t start, int64_t vowel_start, int64_t vowel_end, int64_t coda_end,
                               rule_plan& plan);
int32_t initial_voiced_stop_envelope(const kavro_german_phone* phones, uint64_t count, uint32_t punctuation,
                                     int64_t start, int64_t burst_start, int64_t vowel_start, int64_t vowel_end,
                                     int64_t coda_end, rule_plan& plan);
int32_t vowel_nucleus(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index, int64_t base_time,
                      uint32_t pitch, rule_plan& plan);
int32_t fricative_vowel(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index, int64_t base_time,
                        rule_plan& plan);
int32_t nasal_vowel(const kavro_german_phone* phones, uint64_t count, int64_t base_time, rule_plan& plan);
int32_t stop_vowel(const kavro_german_phone* phones, uint64_t count, int64_t release_time, rule_plan& plan);
int32_t stop_fricative_vowel(const kavro_german_phone* phones, uint64_t count, int64_t release_time,
                             rule_plan& plan);
int32_t voiced_stop_vowel(const kavro_german_phone* phones, uint64_t count, int64_t release_end, rule_plan& plan);
int32_t voiced_stop_tract(const kavro_german_phone* phones, uint64_t count, int64_t release_end,
                          int64_t formant_start, int64_t transition_start, int64_t vowel_end, rule_plan& plan);
int32_t vowel_tract(const kavro_target_track* vowel_stage, int64_t vowel_start, int64_t transition_start,
                    int64_t vowel_end, uint32_t onset, rule_plan& plan);
int32_t stop_vowel_tract(const kavro_target_track* onset_stage, uint32_t onset_code, int64_t burst_end,
                         int64_t release_time, int64_t transition_start, int64_t vowel_end, rule_plan& plan);
int32_t terminal_stop_tract(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                            int64_t vowel_end, rule_plan& plan);
int32_t terminal_source(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index, int64_t vowel_end,
                        rule_plan& plan);
int32_t stop_burst(const kavro_target_track* source_stage, uint32_t coda_code, int64_t vowel_end,
                   int64_t release_time, rule_plan& plan);
int32_t tract_return(int64_t release_time, rule_plan& plan);
int32_t terminal_fricative(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                           int64_t vowel_end, rule_plan& plan);
int32_t terminal_fricative_marked(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                                  int64_t vowel_end, uint32_t punctuation, rule_plan& plan);
int32_t phrase_f0(const kavro_german_phone* phones, uint64_t count, uint32_t punctuation, int64_t onset_pitch_time,
                  int64_t vowel_start, int64_t vowel_end, int64_t coda_end, rule_plan& plan);

// Appends a plan to a stage in one call: 0, or -1 (nothing appended).
template <uint64_t Capacity>
int32_t append_plan(kavro_target_track* stage, const target_plan<Capacity>& plan) {
  if (!stage || plan.overflow()) return -1;
  return kavro_target_builder_append(stage, plan.base, plan.entries, plan.count) == 0 ? 0 : -1;
}

// Plans one rule and appends the plan to the stage; the outputs (null: not
// asked for) get the plan's times in order, and only when both succeed.
template <typename Plan>
int32_t run_rule(kavro_target_track* stage, Plan make, std::initializer_list<int64_t*> outputs) {
  if (!stage) return -1;
  rule_plan plan;
  const int32_t result = make(plan);
  if (result != 0) return result;
  if (append_plan(stage, plan) != 0) return -1;
  uint32_t i = 0;
  for (int64_t* out : outputs) {
    if (out) *out = plan.times[i];
    ++i;
  }
  return 0;
}

// The working tracks of stage i of a workspace.
kavro_target_track* stage_tracks(kavro_german_workspace* workspace, uint32_t stage);

}  // namespace composition
}  // namespace german_voice
