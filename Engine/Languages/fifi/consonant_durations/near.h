// The phones round a Finnish phone as the duration rules read them: the
// phone itself (C), the one before it (P), the ones after it (N, N1),
// their features and the boundaries between them. A test on a phone that
// is not there does not hold, negated or not. The nucleus rules read the
// same view from a nucleus's edges.
#pragma once

#include <cstdint>

#include "Engine/Languages/fifi/frame/phone_values.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::consonant_durations {

// The phone features every duration rule may test: the classes, the
// features of sound, the h marks, and the names the rules test.
#define FIN_PHONE_FEATURES(X)                                        \
  FIN_PHONE_VALUES(X)                                                \
  X(Stream, phone, "phone")                                          \
  X(Stream, syllable, "syllable")                                    \
  X(Stream, word, "word")                                            \
  X(Stream, morph, "morph")                                          \
  X(Stream, inton_phr, "inton_phr")                                  \
  X(Field, stress, "phone.stress")                                   \
  X(Value, name_t, "phone.name=t")                                   \
  X(Value, name_k, "phone.name=k")                                   \
  X(Value, name_g, "phone.name=g")                                   \
  X(Value, name_s, "phone.name=s")                                   \
  X(Value, name_S, "phone.name=S")                                   \
  X(Value, name_j, "phone.name=j")                                   \
  X(Value, name_l, "phone.name=l")                                   \
  X(Value, name_r, "phone.name=r")                                   \
  X(Value, name_R, "phone.name=R")                                   \
  X(Value, name_m, "phone.name=m")                                   \
  X(Value, name_n, "phone.name=n")                                   \
  X(Value, name_G, "phone.name=G")                                   \
  X(Value, name_o, "phone.name=o")                                   \
  X(Value, name_O, "phone.name=O")

// A phone token of the view: 0 when there is none.
template <class U>
struct Ph {
  const rvm::Rule* rule;
  const U* uses;
  uint32_t t = 0;

  Ph(const rvm::Rule& r, const U& u, uint32_t token) : rule(&r), uses(&u), t(token) {}
  // Another phone of the same view.
  Ph with(uint32_t token) const { return {*rule, *uses, token}; }
  explicit operator bool() const { return t != 0; }
  bool is(const rvm::use::Value& v) const { return t != 0 && rule->token_is(t, v); }
  // There, and without the value.
  bool is_not(const rvm::use::Value& v) const { return t != 0 && !rule->token_is(t, v); }
  int32_t name() const { return t == 0 ? -1 : rule->token_name(t, uses->phone); }
  bool stress(int32_t n) const { return t != 0 && rule->field(t, uses->stress) == n; }
  bool vowel() const { return is(uses->vow); }
  bool consonant() const { return is(uses->con); }
  bool glide() const { return is(uses->glide); }
  bool long_() const { return is(uses->long_); }
  bool voiceless() const { return is_not(uses->voic); }
  bool voiceless_consonant() const { return consonant() && voiceless(); }
  // A consonant that is not a sonorant.
  bool obstruent() const { return consonant() && is_not(uses->son); }
  bool h_after() const { return is(uses->after_h) || is(uses->after_hh); }
  // The phone is the one phone of the literal.
  bool spells(const rvm::use::Text& lit) const { return t != 0 && rule->token_named(t, lit); }
  uint32_t left() const { return rvm::tok_left(t); }
  uint32_t right() const { return rvm::tok_right(t); }
  // The phone after this one, and the one before it.
  Ph next() const { return with(t == 0 ? 0 : rule->token_after(right(), uses->phone)); }
  Ph prev() const { return with(t == 0 ? 0 : rule->token_before(rule->context(left(), uses->phone), uses->phone)); }
  // A boundary of the stream lies between this phone and the next
  // (after), or between the one before and this one (before).
  bool boundary_after(int32_t stream) const {
    return t != 0 && rule->boundary_over_marks(right(), uses->phone, stream, rvm::Dir::right);
  }
  bool boundary_before(int32_t stream) const {
    return t != 0 && rule->boundary_over_marks(left(), uses->phone, stream, rvm::Dir::left);
  }
};

// The phone just after a mark (of any stream), and the one just before.
template <class U>
Ph<U> phone_after(const rvm::Rule& r, const U& u, uint32_t mark) {
  return {r, u, mark == 0 ? 0 : r.token_after(mark, u.phone)};
}
template <class U>
Ph<U> phone_before(const rvm::Rule& r, const U& u, uint32_t mark) {
  if (mark == 0) return {r, u, 0};
  const uint32_t at = r.context(mark, u.phone, rvm::Dir::left);
  return {r, u, at == 0 ? 0 : r.token_before(at, u.phone)};
}

}  // namespace fifi::consonant_durations
