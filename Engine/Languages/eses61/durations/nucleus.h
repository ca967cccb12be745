// The nucleus duration of a syllable: the value tables of its steps
// (nucleus.data) and its rules.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_rule.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace eses61::durations {

#define NUC_MS_COLUMN(C) C(value, ms)
// A setdur step: the factor (x 10000) and the limit (ms), a floor when the
// factor shortens, a cap when it lengthens.
#define NUC_SETDUR_COLUMNS(C) C(value, factor) C(value, limit)

#define START_DUR_ROWS(R) R(a, "a") R(o, "o") R(i, "i") R(e, "e") R(otherwise, "otherwise")
RVM_TABLE(StartDur, NUC_MS_COLUMN, START_DUR_ROWS);
#define WORD_SYLL_ROWS(R) R(four, "four") R(five, "five") R(six_or_more, "six_or_more")
RVM_TABLE(WordSyll, NUC_SETDUR_COLUMNS, WORD_SYLL_ROWS);
#define SPEC_DUR_ROWS(R) R(interrog_estar, "interrog_estar")
RVM_TABLE(SpecDur, NUC_MS_COLUMN, SPEC_DUR_ROWS);
#define UNSTRESS_ROWS(R) R(reduced_a, "reduced_a") R(reduced_o_e, "reduced_o_e") R(reduced_i_u, "reduced_i_u")      \
  R(reduced_other, "reduced_other") R(first_voiced_a, "first_voiced_a") R(first_voiced_o_e, "first_voiced_o_e")     \
  R(first_voiced_i_u, "first_voiced_i_u") R(first_a, "first_a") R(first_o_e, "first_o_e") R(first_i_u, "first_i_u") \
  R(final_a, "final_a") R(final_o_e, "final_o_e") R(final_i_u, "final_i_u") R(before_a, "before_a")                 \
  R(before_o_e, "before_o_e") R(before_i_u, "before_i_u") R(reduced_a_a, "reduced_a_a") R(aux_e, "aux_e")           \
  R(stressed_in_unstressed_word, "stressed_in_unstressed_word")
RVM_TABLE(Unstress, NUC_SETDUR_COLUMNS, UNSTRESS_ROWS);
#define SECONDARY_ROWS(R) R(before_later_stress, "before_later_stress") R(before_next_stress, "before_next_stress")
RVM_TABLE(Secondary, NUC_SETDUR_COLUMNS, SECONDARY_ROWS);
#define SYLL_PHONE_ROWS(R) R(one, "one") R(three, "three") R(four, "four") R(five_or_more, "five_or_more") \
  R(coda_obstruent, "coda_obstruent") R(coda_cluster, "coda_cluster")
RVM_TABLE(SyllPhone, NUC_SETDUR_COLUMNS, SYLL_PHONE_ROWS);
#define WORD_STRESS_ROWS(R) R(emphasised, "emphasised") R(unstressed_word, "unstressed_word") \
  R(lexical_kept, "lexical_kept")
RVM_TABLE(WordStressDur, NUC_SETDUR_COLUMNS, WORD_STRESS_ROWS);
#define PHRASE_FINAL_ROWS(R) R(just_after, "just_after") R(at_end, "at_end") R(at, "at") R(after, "after") \
  R(stressed_end, "stressed_end") R(stressed, "stressed") R(unstressed_end, "unstressed_end") \
  R(unstressed, "unstressed")
RVM_TABLE(PhraseFinal, NUC_SETDUR_COLUMNS, PHRASE_FINAL_ROWS);
#define SINGLE_WORD_ROWS(R) R(glide, "glide") R(before_R, "before_R") R(before_consonant, "before_consonant") \
  R(otherwise, "otherwise") R(two_syllables, "two_syllables")
RVM_TABLE(SingleWord, NUC_SETDUR_COLUMNS, SINGLE_WORD_ROWS);
#define ADD_CAST_ROWS(R) R(diphthong, "diphthong") R(stressed_reduced, "stressed_reduced")                        \
  R(stressed_diphthong, "stressed_diphthong") R(stressed, "stressed") R(glide_before_vowel, "glide_before_vowel") \
  R(after_r_cluster, "after_r_cluster")
RVM_TABLE(AddCast, NUC_MS_COLUMN, ADD_CAST_ROWS);
#define CONEXT_ROWS(R) R(hiatus, "hiatus") R(final_before_pause, "final_before_pause") R(labial_coda, "labial_coda")
RVM_TABLE(Conext, NUC_SETDUR_COLUMNS, CONEXT_ROWS);

// The phones and globals the nucleus steps of both Spanish programs share.
#define NUC_CONTEXT(X)                            \
  X(Stream, phone, "phone")                       \
  X(Stream, phrase, "inton_phr")                  \
  X(Field, stress, "phone.stress")                \
  X(Value, vow, "phone.class=vow")                \
  X(Value, con, "phone.class=con")                \
  X(Value, voic, "phone.voicing=voic")            \
  X(Value, son, "phone.sonority=son")             \
  X(Value, stop, "phone.manner_of_artic=stop")    \
  X(Value, nas, "phone.manner_of_artic=nas")      \
  X(Value, glid, "phone.manner_of_artic=glid")    \
  X(Ptr, nuc_start, "syll_nuc_start")             \
  X(Ptr, nuc_end, "syll_nuc_end")                 \
  X(Text, phone_a, "durations.a")                 \
  X(Text, phone_e, "durations.e")                 \
  X(Text, phone_o, "durations.o")                 \
  X(Text, phone_i, "durations.i")                 \
  X(Text, phone_u, "durations.u")                 \
  X(Short, word_stress, "word_stress_level")      \
  X(Short, syll_stress, "syll_stress")            \
  X(Real, dur, "nuc_dur")                         \
  X(Rule, setdur, "setdur")

// Runs setdur with a row's factor and limit.
template <class Row>
void scale(rvm::Rule& r, const rvm::use::Rule& setdur, const Row& row) {
  const rvm::RealVar factor = r.real_local(rvm::Real::raw(row.factor));
  const rvm::ShortVar limit = r.short_local(static_cast<int16_t>(row.limit));
  r.call(setdur, factor, limit);
}

// The nucleus and the phones around it, over the view of the body that
// reads them: V, its first phone (the vowel); E, its last phone; B, the
// phone before it; A, the phone after it.
template <class U>
struct Nucleus {
  rvm::Rule& r;
  const U& u;
  bool V() const { return r.scan(u.nuc_start, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone); }
  bool E() const { return r.scan(u.nuc_end, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone); }
  bool B() const { return r.scan(u.nuc_start, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone); }
  bool B1() const { return B() && r.over_token() && r.token_next(u.phone); }
  bool A() const { return r.scan(u.nuc_end, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone); }
  bool A1() const { return A() && r.over_token() && r.token_next(u.phone); }
  template <class F>
  bool at(F place, const rvm::use::Value& v) const { return (this->*place)() && r.is(v); }
  template <class F>
  bool named(F place, const rvm::use::Text& t) const { return (this->*place)() && r.text(t); }
  template <class F>
  bool stress(F place, int32_t n) const { return (this->*place)() && r.field_eq(u.stress, n); }
  // The vowel's class among the step's rows: a, o or e, i or u, another.
  enum Vowel { nl1, o_e, i_u, other };
  Vowel vowel() const {
    if (named(&Nucleus::V, u.phone_a)) return nl1;
    if (named(&Nucleus::V, u.phone_o) || named(&Nucleus::V, u.phone_e)) return o_e;
    if (named(&Nucleus::V, u.phone_i) || named(&Nucleus::V, u.phone_u)) return i_u;
    return other;
  }
};
template <class U>
Nucleus(rvm::Rule&, const U&) -> Nucleus<U>;

// A start value by the nucleus's vowel: the row of the first of the
// vowels of the list u.v (read by place: rows[i] is u.v[i]'s) the nucleus
// begins with, else otherwise.
template <class U, class Row, std::size_t N>
bool start_value(rvm::Rule& r, const U& u, const Row (&rows)[N], Row otherwise) {
  int32_t ms = u.ms[otherwise].ms;
  for (std::size_t i = 0; i < N; ++i)
    if (r.scan(u.nuc_start, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) &&
        r.text(u.v[static_cast<int>(i)])) {
      ms = u.ms[rows[i]].ms;
      break;
    }
  return u.dur.set(r, rvm::Real(ms));
}

// A dialect hook: the program's own variant of a step while the dialect in
// force is the program's (u.own); each Spanish program binds it with its
// own dialect constant and variant.
// Its use-list: the dialect in force, the program's own (own_name) and the
// variant (variant_name).
#define NUC_DIALECT_HOOK_USES(X, own_name, variant_name) \
  X(Short, dialect, "span_dialect") X(Short, own, own_name) X(Rule, variant, variant_name)
template <class U>
bool dialect_hook(rvm::Rule& r, const U& u) {
  r.clear_fence();
  if (u.dialect.get(r) == u.own.get(r)) r.call(u.variant);
  return true;
}

// The nucleus steps, once each and in this order; the steps' results are
// not looked at. A program whose uses name a function-word step (u.funct)
// runs it after the unstressed shortening, in its own dialect.
template <class U>
bool nucleus_steps(rvm::Rule& r, const U& u) {
  r.clear_fence();
  r.call(u.start);
  r.call(u.add);
  r.call(u.conext);
  r.call(u.unstress);
  if constexpr (requires { u.funct; }) {
    if (u.dialect.get(r) == u.own.get(r)) r.call(u.funct);
  }
  for (const rvm::use::Rule* step : {&u.phrase_final, &u.secondary, &u.syll_phone, &u.word_syll, &u.single_word,
                                     &u.word_stress, &u.special, &u.distribute})
    r.call(*step);
  return true;
}

// The Spanish programs' common list of the steps, with the program's own
// uses after it.
#define SPAN_NUC_STEP_USES(X)                     \
  X(Rule, start, "assign_span_start_dur")         \
  X(Rule, add, "add_dur")                         \
  X(Rule, conext, "conext_adjust")                \
  X(Rule, unstress, "shorten_unstress")           \
  X(Rule, phrase_final, "phrase_final_dur")       \
  X(Rule, secondary, "secondary_stress_short")    \
  X(Rule, syll_phone, "syll_phone_adjust")        \
  X(Rule, word_syll, "word_syll_adjust")          \
  X(Rule, single_word, "adjust_single_word")      \
  X(Rule, word_stress, "word_stress_adjust_dur")  \
  X(Rule, special, "spec_adjust_dur")             \
  X(Rule, distribute, "distribute_nucdur")

extern const rvm::SharedRule assign_nuc_durs_rule, assign_span_nuc_durs_rule, assign_span_start_dur_rule,
    assign_cast_start_dur_rule, add_dur_rule, conext_adjust_rule, shorten_unstress_rule, word_syll_adjust_rule,
    spec_adjust_dur_rule, cast_shorten_unstress_rule, secondary_stress_short_rule, syll_phone_adjust_rule,
    word_stress_adjust_dur_rule, phrase_final_dur_rule, adjust_single_word_rule, add_cast_dur_rule,
    cast_conext_adjust_rule;

}  // namespace eses61::durations
