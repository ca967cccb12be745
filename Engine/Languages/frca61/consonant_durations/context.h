// What the Canadian consonant rules read around the consonant in hand:
// its phones at any distance on either side (a test of a phone that is
// not there does not hold), the boundaries at their edges, its word and
// syllable edges, the shared context tests, and the walks over
// consonants to an edge.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/frca61/consonant_durations/consonant_durations.h"
#include "Engine/Languages/frfr61/consonant_durations/consonant_durations.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frca61::consonant_durations {

// What every Canadian consonant rule reads: the consonant between seg_ptr
// and seg_end_ptr, its word's and syllable's edges, the values of the word
// and the syllable, and the duration and burst it writes.
#define CANFREN_CONS_CONTEXT(X)                     \
  X(Stream, phone, "phone")                         \
  X(Field, stress, "phone.stress")                  \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, glide, "phone.class=glide")              \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, son, "phone.sonority=son")               \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, liq, "phone.manner_of_artic=liq")        \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, glid, "phone.manner_of_artic=glid")      \
  X(Value, high, "phone.height=high")               \
  X(Value, tense, "phone.tenseness=tense")          \
  X(Value, nasalized, "phone.nasality=nasalized")   \
  X(Value, dropped, "phone.diaph_ghost=+0")         \
  X(Value, affr_t, "phone.diaph_ghost=+T")          \
  X(Value, affr_d, "phone.diaph_ghost=+D")          \
  X(Streams, V, "speech.sync_stream_a")                         \
  X(Streams, W, "speech.sync_stream_b")                         \
  X(Streams, Y, "speech.sync_stream_c")                         \
  X(Ptr, phone_start, "seg_ptr")                    \
  X(Ptr, phone_end, "seg_end_ptr")                  \
  X(Ptr, word_start, "word_syll_start")             \
  X(Ptr, word_end, "word_syll_end")                 \
  X(Ptr, syll_start, "cur_syll_left")               \
  X(Ptr, syll_end, "cur_syll_right")                \
  X(Real, cons_dur, "seg_dur")                      \
  X(Short, burst_dur, "burst_dur")                  \
  X(Short, syll_stress, "syll_stress")              \
  X(Short, word_stress, "word_stress_level")        \
  X(Rule, minor, "minor_phrase_r_edge")             \
  X(Rule, across, "cc_across_accentual_phrase")     \
  X(Rule, cluster, "final_son_in_3_cluster")

// The consonant's surroundings: phone k is the k-th phone right of the
// consonant (k > 0) or left of it (k < 0), 0 the consonant itself.
template <class U>
struct Ca : lang_common::speech::Around<U> {
  using A = lang_common::speech::Around<U>;
  Ca(rvm::Rule& rule, const U& uses) : A{rule, uses} {}

  // The scan at phone k; false when there is none.
  bool at_k(int k) const {
    rvm::Rule& r = this->r;
    const U& u = this->u;
    const bool right = k >= 0;
    if (!r.scan(u.phone_start, u.phone, right ? rvm::rightwards : rvm::leftwards, rvm::unfenced))
      return false;
    if (!right) {
      for (int n = -1; n > k; --n)
        if (!(r.token_next(u.phone) && r.over_token())) return false;
      return r.token_next(u.phone);
    }
    for (int n = 0; n < k; ++n)
      if (!(r.token_next(u.phone) && r.over_token())) return false;
    return r.token_next(u.phone);
  }
  bool is(int k, const rvm::use::Value& v) const { return at_k(k) && this->r.is(v); }
  bool is_not(int k, const rvm::use::Value& v) const { return at_k(k) && !this->r.is(v); }
  bool named(int k, const rvm::use::Text& t) const { return at_k(k) && this->r.text(t); }
  bool named_any(int k, std::initializer_list<const rvm::use::Text*> ts) const {
    for (const rvm::use::Text* t : ts)
      if (named(k, *t)) return true;
    return false;
  }
  bool stress(int k, int32_t s) const { return at_k(k) && this->r.field_eq(this->u.stress, s); }
  bool exists(int k) const { return at_k(k); }

  // A boundary of the list at the far edge of phone k (its right edge
  // for k > 0, its left edge for k < 0; the consonant's own edges are
  // A::before and A::after).
  bool edge_beyond(int k, const rvm::use::Streams& list) const {
    return at_k(k) && this->r.over_token() && this->r.scan_to_boundary(list);
  }

  bool minor_edge() const { return this->r.call(this->u.minor); }
  bool across() const { return this->r.call(this->u.across); }
  bool cluster_after() const { return this->r.call(this->u.cluster, this->u.phone_end); }
  bool cluster_before() const { return this->r.call(this->u.cluster, this->u.phone_start); }

  // The consonant's edges against the word's and the syllable's.
  bool begins_word() const {
    return frfr61::consonant_durations::coincide(this->r, this->u, this->u.phone_start, this->u.word_start);
  }
  bool ends_word() const {
    return frfr61::consonant_durations::coincide(this->r, this->u, this->u.phone_end, this->u.word_end);
  }
  bool begins_syllable() const {
    return frfr61::consonant_durations::coincide(this->r, this->u, this->u.phone_start, this->u.syll_start);
  }
  bool ends_syllable() const {
    return frfr61::consonant_durations::coincide(this->r, this->u, this->u.phone_end, this->u.syll_end);
  }
  bool stressed_syllable() const { return this->u.syll_stress.get(this->r) == 1; }

  // Walking away from the consonant over phones that are not vowels, one
  // at a time, the position after some phone passed is the mark; a vowel
  // or the stream's end first, and it is not.
  template <class P>
  bool walk_reaches(bool leftwards, const P& mark) const {
    rvm::Rule& r = this->r;
    const U& u = this->u;
    if (mark.get(r) == 0) return false;
    if (!r.scan(leftwards ? u.phone_start : u.phone_end, u.phone, leftwards ? rvm::leftwards : rvm::rightwards,
                rvm::unfenced))
      return false;
    // More phones than a phrase holds: a fault of the chart, and no.
    for (int n = 0; n < 10000; ++n) {
      if (!r.token_next(u.phone) || r.is(u.vow) || !r.over_token()) return false;
      if (r.at(mark)) return true;
    }
    return false;
  }
};
template <class U>
Ca(rvm::Rule&, const U&) -> Ca<U>;

}  // namespace frca61::consonant_durations
