// The Canadian vowel pass's steps: a vowel made long (and the a before
// them the long back A), a tense high vowel in a closed final syllable
// made lax, a high vowel between voiceless consonants marked to go unsaid.
// Their rules bind each step with its own view; the vowel pass of the
// per-word phonology (affrication.cpp) holds their rows and runs them
// straight. The rows come in groups, so that a view holding several of
// the bodies binds each row once.
#pragma once

#include "Engine/Languages/frca61/phonology/phonology.h"

namespace frca61::phonology {

#define WORD_PASS_USES(X)                            \
  X(Stream, phone, "phone")                          \
  X(Ptr, start, "cur_word_start")                    \
  X(Ptr, end, "cur_word_end")
#define VOWEL_ROWS(X)                                \
  X(Value, vowel, "phone.class=vow")                 \
  X(Value, long_, "phone.length=long")               \
  X(Value, liaison, "phone.special=liaison")
#define WORD_STREAM_ROWS(X) X(Stream, word, "word")
#define CON_ROWS(X) X(Value, con, "phone.class=con")
#define HIGH_ROWS(X) X(Value, high, "phone.height=high")
#define CLOSING_ROWS(X) X(Text, closing, "canfren.closing")
#define FRONT_HIGH_TEXT_ROWS(X)                      \
  X(Text, i, "canfren.i")                            \
  X(Text, y, "canfren.y")                            \
  X(Text, lax_i, "canfren.lax_i")                    \
  X(Text, lax_y, "canfren.lax_y")
#define STOP_TEXT_ROWS(X)                            \
  X(Text, t, "canfren.t")                            \
  X(Text, d, "canfren.d")                            \
  X(Text, ts, "canfren.ts")                          \
  X(Text, dz, "canfren.dz")
#define FRICATIVE_TEXT_ROWS(X)                       \
  X(Text, v, "canfren.v")                            \
  X(Text, Z, "canfren.Z")                            \
  X(Text, z_, "canfren.z")

// Vowel length: a vowel is long before a final r, z, Z or v (rire, ruse,
// rouge, vive), a nasal vowel, o and eu in the last two syllables; the a
// before them, or at the word's end, is the long back A (part, Canada).
// from and to are two pointer cells of the running rule's frame.
#define LONG_VOWEL_OWN_ROWS(X)                       \
  X(Stream, inp, "inp")                              \
  X(Value, glide, "phone.class=glide")               \
  X(Value, nasalized, "phone.nasality=nasalized")    \
  X(Value, a, "phone.name=a")                        \
  X(Value, A, "phone.name=A")                        \
  X(Value, E, "phone.name=E")                        \
  X(Value, o, "phone.name=o")                        \
  X(Value, eu, "phone.name=eu")                      \
  X(Value, z, "phone.name=z")                        \
  X(Field, stress, "word.stress_level")              \
  X(Ptr, span_right, "root_end")                     \
  X(Text, long_a, "canfren.long_a")                  \
  X(Text, front_a, "canfren.a")                      \
  X(Text, open_o, "canfren.open_o")                  \
  X(Text, closed_e, "canfren.closed_e")              \
  X(Text, back_a, "canfren.back_a")                  \
  X(Text, after_w, "canfren.after_w")                \
  X(Text, after_r, "canfren.after_r")                \
  X(Text, r_, "canfren.r")                           \
  X(Text, l, "canfren.l")                            \
  X(Set, a_front_before_r_z, "canfren.a_front_before_r_z") \
  X(Set, a_front_at_end, "canfren.a_front_at_end")   \
  X(Set, o_short, "canfren.o_short")
#define LONG_VOWEL_ROWS(X)                                                                            \
  WORD_PASS_USES(X) VOWEL_ROWS(X) WORD_STREAM_ROWS(X) CON_ROWS(X) CLOSING_ROWS(X) FRICATIVE_TEXT_ROWS(X) \
  LONG_VOWEL_OWN_ROWS(X) X(Short, spr, "word_is_spr")

template <class U>
bool insert_long_vowel_of(rvm::Rule& r, const U& u, rvm::PtrVar p, rvm::PtrVar q, rvm::PtrVar from, rvm::PtrVar to) {
  const InWord w(r, u.phone, u.start.get(r), u.end.get(r), p.get());
  const uint32_t v = w.self();
  if (v == 0 || r.token_is(v, u.long_)) return true;
  if (u.spr.get(r) == 1 && r.token_is_any(v, u.a, u.A, u.E)) return true;
  const uint32_t word = word_at(r, u.word, u.start.get(r));
  if (word != 0 && static_cast<int16_t>(r.field(word, u.stress)) < 0) return true;
  auto lengthen = [&] {
    r.mark(u.long_, p, q);
    return true;
  };
  auto replace = [&] {
    r.insert(u.long_a, p, q);
    r.mark(u.long_, p, q);
    return true;
  };
  auto at = [&](int k, const rvm::use::Text& t) { return r.token_named(w.after(k), t); };
  auto z_said = [&](int k) { return r.token_is(w.after(k), u.z) && !r.token_is(w.after(k), u.liaison); };
  auto ends = [&](int k) { return w.ends(r, k, u.liaison); };
  // Two more syllables after it: the vowel is too far from the stress.
  {
    int k = 0;
    auto run = [&] {
      const int from = k;
      while (r.token_is_any(w.after(k), u.con, u.glide)) ++k;
      return k > from;
    };
    if (run() && r.token_is(w.after(k++), u.vowel) && run() && r.token_is(w.after(k), u.vowel)) return true;
  }
  if (r.token_is(v, u.nasalized) || r.token_is(v, u.o) || r.token_is(v, u.eu)) return lengthen();
  from.set(r, u.start.get(r));
  to.set(r, u.span_right.get(r));
  auto stem_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, from, to); };
  if (r.token_named(v, u.front_a)) {
    if (r.token_named(w.before(), u.after_w)) {
      if ((z_said(0) || at(0, u.r_)) && ends(1)) return replace();
      if ((at(0, u.Z) || at(0, u.v)) && ends(1)) return lengthen();
      return true;
    }
    if (!stem_in(u.a_front_before_r_z) && (at(0, u.z_) || at(0, u.r_)) && ends(1)) return replace();
    if (!stem_in(u.a_front_at_end) && w.rest() == 0) return replace();
    if ((at(0, u.Z) || at(0, u.v)) && ends(1)) return lengthen();
    return true;
  }
  // A v, then nothing, an r or the closing phone before the end.
  auto v_close = [&] { return at(0, u.v) && (ends(1) || ((at(1, u.r_) || at(1, u.closing)) && ends(2))); };
  if (r.token_named(v, u.open_o)) {
    if (!stem_in(u.o_short) && (z_said(0) || at(0, u.r_) || at(0, u.Z))) {
      if (ends(1)) return lengthen();
      int k = 1;
      if (r.token_is(w.after(k), u.vowel)) {
        ++k;
        while (r.token_is(w.after(k), u.con) && !r.token_is(w.after(k), u.liaison)) ++k;
        if (ends(k)) return lengthen();
      }
    }
    if (r.token_named(w.before(), u.after_r) && v_close()) return lengthen();
    return true;
  }
  if (v_close() || ((at(0, u.r_) || z_said(0) || at(0, u.Z)) && ends(1))) return lengthen();
  if ((r.token_named(v, u.closed_e) || r.token_named(v, u.back_a)) && r.token_is(w.after(0), u.con)) {
    if (ends(1)) return lengthen();
    if ((at(1, u.l) || at(1, u.r_)) && (ends(2) || (at(2, u.closing) && ends(3)))) return lengthen();
  }
  return true;
}

// Laxing: a tense i, y or u in a closed final syllable is said lax
// (petite, jupe, poule).
#define LAX_VOWEL_OWN_ROWS(X)                        \
  X(Value, glid, "phone.manner_of_artic=glid")       \
  X(Text, u_, "canfren.u")                           \
  X(Text, lax_u, "canfren.lax_u")
#define LAX_VOWEL_ROWS(X) \
  WORD_PASS_USES(X) VOWEL_ROWS(X) CON_ROWS(X) CLOSING_ROWS(X) FRONT_HIGH_TEXT_ROWS(X) LAX_VOWEL_OWN_ROWS(X)

// Only a syllable closed to the word's end laxes its vowel: a final
// liaison phone leaves it open (petit ami), and so does a vowel after the
// consonants (pitié).
template <class U>
bool insert_lax_vowel_of(rvm::Rule& r, const U& u, rvm::PtrVar p, rvm::PtrVar q) {
  const InWord w(r, u.phone, u.start.get(r), u.end.get(r), p.get());
  if (!w.found()) return false;
  if (w.rest() == 1 && r.token_is(w.after(0), u.liaison)) return false;
  int run = 0;
  while (r.token_is(w.after(run), u.glid) || r.token_is(w.after(run), u.con)) ++run;
  bool closed = false;
  for (int k = run; k >= 1 && !closed; --k)
    closed = k == w.rest() || (k + 1 == w.rest() && r.token_named(w.after(k), u.closing));
  if (!closed) return false;
  const uint32_t v = w.self();
  const rvm::use::Text* by = r.token_named(v, u.i)    ? &u.lax_i
                             : r.token_named(v, u.y)  ? &u.lax_y
                             : r.token_named(v, u.u_) ? &u.lax_u
                                                      : nullptr;
  if (by != nullptr) r.insert(*by, p, q);
  return true;
}

// The high vowel between voiceless consonants that may go unsaid (petit,
// physique: the mark the speech stage reads).
#define HIGH_DELETION_OWN_ROWS(X)                    \
  X(Value, voiced, "phone.voicing=voic")             \
  X(Value, front, "phone.backness=front")            \
  X(Value, stop, "phone.manner_of_artic=stop")       \
  X(Value, fric, "phone.manner_of_artic=fric")       \
  X(Value, named_r, "phone.name=r")                  \
  X(Value, ghost, "phone.diaph_ghost=+0")            \
  X(Text, p_, "canfren.p")                           \
  X(Text, k_, "canfren.k")                           \
  X(Text, i_z, "canfren.i_z")
#define HIGH_DELETION_ROWS(X)                                                                                \
  WORD_PASS_USES(X) CON_ROWS(X) HIGH_ROWS(X) CLOSING_ROWS(X) STOP_TEXT_ROWS(X) FRICATIVE_TEXT_ROWS(X) \
  HIGH_DELETION_OWN_ROWS(X)

template <class U>
bool high_vowel_deletion_of(rvm::Rule& r, const U& u, rvm::PtrVar p, rvm::PtrVar q) {
  const InWord w(r, u.phone, u.start.get(r), u.end.get(r), p.get());
  if (!w.found()) return false;
  // A closed final syllable keeps its vowel (vite, bus).
  int run = 0;
  while (r.token_is(w.after(run), u.con)) ++run;
  if (run > 0 && (run == w.rest() || (run + 1 == w.rest() && r.token_named(w.after(run), u.closing)))) return false;
  const uint32_t v = w.self(), before = w.before(), after = w.after(0);
  if (!r.token_is(v, u.high)) return false;
  auto mark = [&] {
    r.mark(u.ghost, p, q);
    return true;
  };
  auto voiceless = [&](uint32_t t) { return r.token_is(t, u.con) && !r.token_is(t, u.voiced); };
  if (voiceless(before) && voiceless(after)) return mark();
  bool stop_onset = false;
  for (const rvm::use::Text* c : {&u.p_, &u.k_, &u.t, &u.ts, &u.Z, &u.z_, &u.d, &u.dz})
    stop_onset = stop_onset || r.token_named(before, *c);
  if (stop_onset && r.token_is(v, u.front) && r.token_is(after, u.stop)) return mark();
  if (r.token_named(before, u.v) && r.token_is(v, u.front) && voiceless(after)) return mark();
  if (r.token_is(before, u.fric) && !r.token_is(before, u.named_r) && after != 0 && u.i_z.count == 2 &&
      r.token_name(v, u.phone) == u.i_z.data()[0] && r.token_name(after, u.phone) == u.i_z.data()[1])
    return mark();
  return true;
}

// A view that holds the three steps' rows runs them straight. Their rules
// are fenced to the word; run straight they are not, which changes
// nothing: they read the chart through views and edit between pointers,
// and neither looks at a fence.
template <class U>
concept HoldsVowelSteps = requires(const U& u) {
  u.span_right;
  u.lax_u;
  u.i_z;
};

}  // namespace frca61::phonology
