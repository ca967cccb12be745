// The French tone rules: the prenuclear accents with a word's floating
// tone (prenuclear.cpp), the nuclear accents (nuclear.cpp), and the
// phrase-initial, post-nuclear, phrase and boundary tones (edges.cpp).
// One body per rule, written against names, so that both French programs
// bind it; the hooks run their French rule while French is in force.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::tones {

// The hooks the shared intonation stage calls (prenuclear, nuclear and
// phrase-initial), each running its French rule.
RVM_SHARED_DECL(prenucl_f0);
RVM_SHARED_DECL(high_tone);
RVM_SHARED_DECL(low_tone);
RVM_SHARED_DECL(nucl_high_tone);
RVM_SHARED_DECL(nucl_high_low_star_tone);
RVM_SHARED_DECL(nucl_low_star_high_tone);
RVM_SHARED_DECL(nucl_low_high_star_tone);
RVM_SHARED_DECL(phr_initial_F0);

// The prenuclear accents and the floating tone (prenuclear.cpp).
RVM_SHARED_DECL(fren_prenucl_f0);
RVM_SHARED_DECL(realize_floating_tone);
RVM_SHARED_DECL(fren_high_tone);
RVM_SHARED_DECL(fren_high_plus_tone);
RVM_SHARED_DECL(fren_high_minus_tone);
RVM_SHARED_DECL(fren_high_star_low_tone);
RVM_SHARED_DECL(fren_high_low_star_tone);
RVM_SHARED_DECL(fren_low_high_star_tone);
RVM_SHARED_DECL(fren_low_tone);
namespace canada_form {
RVM_SHARED_DECL(realize_floating_tone);
}  // namespace canada_form

// The nuclear accents (nuclear.cpp).
RVM_SHARED_DECL(fren_nucl_high_tone);
RVM_SHARED_DECL(fren_nucl_high_low_star_tone);
RVM_SHARED_DECL(fren_nucl_low_high_star_tone);
RVM_SHARED_DECL(stanfren_nucl_low_tone);
RVM_SHARED_DECL(calculate_first_hls_value);

// The phrase's edges and what follows the nucleus (edges.cpp).
RVM_SHARED_DECL(fren_phr_initial_F0);
RVM_SHARED_DECL(fren_postnucl_f0);
RVM_SHARED_DECL(first_postnucl_accent);
RVM_SHARED_DECL(fren_first_postnucl_accent);
RVM_SHARED_DECL(set_first_postnuc_value);
RVM_SHARED_DECL(fren_phrase_tone);
RVM_SHARED_DECL(fren_boundary_tone);

// What both programs' phrase tones read: the syllable, word and phrase
// marks, the places towards the nucleus, the phrase's type and tones, the
// word's break, ending and downstep, the last level, and the rules they
// hand their targets to.
#define FREN_PHRASE_TONE_USES(X)                                   \
  X(Stream, phone, "phone")                                        \
  X(Value, vowel, "phone.class=vow")                               \
  X(Ptr, word_loop, "word_loop_ptr")                               \
  X(Ptr, syll_start, "syll_loop_ptr")                              \
  X(Ptr, nuc_start, "nuc_start_ptr")                               \
  X(Ptr, phrase_start, "phrase_start_ptr")                         \
  X(Ptr, phrase_end, "phrase_end_ptr")                             \
  X(Ptr, sentence_start, "sentence_start_ptr")                     \
  X(Short, word_final, "is_word_final_syll")                       \
  X(Short, no, "const_no")                                         \
  X(Short, yes, "const_yes")                                       \
  X(Short, word_pos, "word_inton_pos")                             \
  X(Short, nuclear_pos, "syll_pos_nuclear")                        \
  X(Short, syll_stress, "syll_stress")                             \
  X(Short, nucl_kind, "nucl_accent_kind")                          \
  X(Short, none, "tone_kind_none")                                 \
  X(Short, tone_h, "acc_val_h")                                    \
  X(Short, tone_l, "acc_val_l")                                    \
  X(Short, tone_hls, "acc_val_hls")                                \
  X(Short, phrase_tone, "phrase_tone_kind")                        \
  X(Short, boundary_tone, "boundary_tone_kind")                    \
  X(Short, kind, "phrase_kind")                                    \
  X(Short, comma, "pe_comma")                                      \
  X(Short, statement, "pe_period")                                 \
  X(Short, question, "pe_question")                                \
  X(Short, exclamation, "pe_exclamation")                          \
  X(Short, wh, "quest_wh")                                         \
  X(Short, bk, "phrase_bk_index")                                  \
  X(Short, end_match, "word_end_syll_match")                       \
  X(Short, downstep, "word_downstep")                              \
  X(Short, last_level, "last_f0_level")                            \
  X(Rule, boundary, "fren_boundary_tone")                          \
  X(Rule, insert, "insert_f0")

using lang_common::intonation::field_at_scan;
using lang_common::intonation::over_marks_to;
using lang_common::intonation::to_next_token;
using lang_common::intonation::tokens_until;

// A level times a scale in per cent (120 is x 1.2), truncated toward zero
// as the fixed-point product of an integer and a factor of two decimals
// is: the product is exact, and C++ division truncates the same way.
inline int scaled(int level, int percent) { return level * percent / 100; }

// A hook: the French rule while French is in force; succeeds.
#define FREN_HOOK_USES(X, named) X(Short, language, "lang_id") X(Short, french, "lang_french") X(Rule, body, named)
template <class U>
bool run_french(rvm::Rule& r, const U& u) {
  if (u.language.get(r) == u.french.get(r)) r.call(u.body);
  return true;
}

// The cells a rule hands insert_f0, taken once: the anchor, the time and
// the level.
struct Target {
  rvm::PtrVar at;
  rvm::ShortVar time, level;
  explicit Target(rvm::Rule& r) : at(r.ptr_local()), time(r.short_local()), level(r.short_local()) {}
  // insert_f0 at the mark (null makes it fail); its result is not tested.
  template <class U>
  void put(rvm::Rule& r, const U& u, uint32_t mark, int t, int v) const {
    at.set(r, mark);
    time.set(r, static_cast<int32_t>(t));
    level.set(r, static_cast<int32_t>(v));
    r.call(u.insert, at, time, level);
  }
  // A target at an anchor that may be unset: nothing when it is null.
  template <class U>
  void place(rvm::Rule& r, const U& u, uint32_t mark, int t, int v) const {
    if (mark != 0) put(r, u, mark, t, v);
  }
};

// Two positions are one: both set and at the same place.
template <class A, class B>
bool same_place(rvm::Rule& r, const A& a, const B& b) {
  return a.get(r) != 0 && b.get(r) != 0 && r.same(a, b);
}

// The phrase starts its sentence; positions that cannot be compared count
// as one.
template <class U>
bool phrase_starts_sentence(rvm::Rule& r, const U& u) {
  return u.phrase_start.get(r) == 0 || u.sentence_start.get(r) == 0 || r.same(u.phrase_start, u.sentence_start);
}

// A field of the token of the stream right (or left) of a position; the
// undefined int when there is none.
template <class P>
int32_t token_field(rvm::Rule& r, const P& from, int32_t stream, const rvm::use::Field& f,
                    rvm::Dir dir = rvm::rightwards) {
  if (from.get(r) == 0 || !(r.scan(from, stream, dir) && to_next_token(r, stream))) return rvm::kUndefinedInt;
  return field_at_scan(r, f);
}

// One token of the stream from `from` reaches `to` over marks alone.
template <class P, class Q>
bool one_token_reaches(rvm::Rule& r, const P& from, int32_t stream, const Q& to) {
  return from.get(r) != 0 && to.get(r) != 0 && r.scan(from, stream, rvm::rightwards) && to_next_token(r, stream) &&
         r.over_token() && over_marks_to(r, stream, to);
}

// Every word of the phrase before the current one has a negative stress
// level (none stands before it: vacuously so).
template <class U>
bool only_destressed_before(rvm::Rule& r, const U& u) {
  if (u.phrase_start.get(r) == 0 || u.word_loop.get(r) == 0 || !r.scan(u.phrase_start, u.word, rvm::rightwards))
    return false;
  for (int guard = 0; guard < 512; ++guard) {
    if (r.at(u.word_loop)) return true;
    if (r.token_next(u.word)) {
      const int32_t level = field_at_scan(r, u.word_level);
      if (level == rvm::kUndefinedInt || level >= 0 || !r.over_token()) return false;
    } else if (!r.over_mark()) {
      return false;
    }
  }
  return false;
}

}  // namespace frfr61::tones
