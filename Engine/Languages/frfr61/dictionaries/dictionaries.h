// The French word stage's built-in dictionaries: whole words (dictionary
// 5), proper names (9), roots (6), homograph roots (8) and homograph words
// (7). Each is a dictionary whose entries name an action and whose rule
// writes that action's phones between the span's marks; the homograph
// rules choose among an entry's pronunciations by the word's tags, its
// neighbours and its spelling. The Canadian program binds fren_words,
// fren_roots, is_single_digit, six_dix_final_con and fils_is_thread as they
// are, the homograph roots in their Canadian form, and its homograph words
// over the actions both programs share (homographs.h).
#pragma once

#include <cstdint>

#include "Engine/Languages/frfr61/word_stage/liaison_con.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::dictionaries {

// Words and proper names (words.cpp).
RVM_SHARED_DECL(fren_words);
RVM_SHARED_DECL(fren_pnames);

// Roots (roots.cpp).
RVM_SHARED_DECL(fren_roots);
RVM_SHARED_DECL(fren_homog_roots);
RVM_SHARED_DECL(is_single_digit);

// The Canadian form of the homograph roots (roots.cpp): the roots said in
// one dialect only take Canada's reading.
namespace canada_form {
RVM_SHARED_DECL(fren_homog_roots);
}  // namespace canada_form

// Homograph words (homographs.cpp).
RVM_SHARED_DECL(fren_homog_words);
RVM_SHARED_DECL(six_dix_final_con);
RVM_SHARED_DECL(is_prenom_modifier);
RVM_SHARED_DECL(fils_is_thread);

// Looks the span up in the rule's dictionary (u.dict) and hands the
// entry's action code and copies of the span's marks (so that the caller's
// pointers never move) to the action; no span, or a span that is no
// entry (also a prefix or an extension of one), fails.
template <class U, class Action>
bool with_entry(rvm::Rule& r, const U& u, const rvm::PtrVar& left, const rvm::PtrVar& right, Action&& action) {
  if (left.get() == 0 || right.get() == 0) return false;
  const rvm::PtrVar L = r.ptr_local(left.get()), R = r.ptr_local(right.get());
  const int32_t code = r.lookup(u.dict, L, R);
  return code >= 0 && action(code, L, R);
}

// Appends the literal's phones at the end of the span, after the phones
// put there already: a new phone mark just left of the span's right mark,
// and the phones between the two.
template <class U, class R>
bool append(rvm::Rule& r, const U& u, const rvm::use::Text& t, const R& right) {
  const rvm::PtrVar at = r.ptr_local();
  r.new_mark_before(u.phone, right, at);
  if (r.error_raised() || at.get() == 0) return false;
  return r.insert(t, at, right);
}

// The same for a liaison consonant, which goes through the word stage's one
// way of leaving one.
template <class U, class R>
bool append_liaison(rvm::Rule& r, const U& u, const rvm::use::Text& consonant, const R& right) {
  // A local copy of the right mark, whether it came as a variable of the
  // rule or as a module global.
  uint32_t mark;
  if constexpr (requires { right.get(r); })
    mark = right.get(r);
  else
    mark = right.get();
  const rvm::PtrVar end = r.ptr_local(mark);
  const rvm::PtrVar at = r.ptr_local();
  r.new_mark_before(u.phone, end, at);
  if (r.error_raised() || at.get() == 0) return false;
  return word_stage::append_liaison_con(r, consonant, u.liaison, at, end);
}

// The input characters read from the mark in the direction spell the
// literal (marks between them passed over; read leftwards, the literal's
// last character is the one nearest the mark): the position reached, or 0.
template <class U>
uint32_t read_letters(const rvm::Rule& r, const U& u, uint32_t mark, const rvm::use::Text& t, rvm::Dir d) {
  if (mark == 0) return 0;
  uint32_t at = r.context(mark, u.inp, d);
  for (int32_t i = 0; i < t.count; ++i) {
    const uint32_t c = r.next_token(at, u.inp, d);
    if (c == 0) return 0;
    const int32_t k = d == rvm::Dir::right ? i : t.count - 1 - i;
    if (r.token_name(c, u.inp) != t.data()[k]) return 0;
    at = d == rvm::Dir::right ? rvm::tok_right(c) : rvm::tok_left(c);
  }
  return at;
}

// The position is a boundary of the word stream (a word begins or ends
// there), marks around it aside.
template <class U>
bool word_boundary(const rvm::Rule& r, const U& u, uint32_t at) {
  return at != 0 && (r.on_stream(at, u.word) || r.boundary_over_marks(at, u.inp, u.word, rvm::Dir::right) ||
                     r.boundary_over_marks(at, u.inp, u.word, rvm::Dir::left));
}

}  // namespace frfr61::dictionaries
