// UK syllables: one per vowel phone, cut span by span (each prefix alone,
// each root with the suffixes after it). The first vowel of a root takes
// the root's first consonants, the first vowel after the prefixes all the
// consonants before it; a later vowel takes the longest onset British
// speech allows, with one British pair besides US English's.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Languages/english/word_stage/onsets.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

#define CREATE_SYLLABLES_USES(X)            \
  X(Fence, word, "word")                    \
  X(Stream, morph, "morph")                 \
  X(Text, prefix, "syllables.prefix")       \
  X(Value, root, "morph.name=root")         \
  X(Value, suf, "morph.name=suf")           \
  X(Short, count, "word_syll_count")        \
  X(Short, prefixes, "num_prefixes")        \
  X(Ptr, root_start, "root_start")          \
  X(Rule, span, "break_into_eng_syllables")
RVM_USES(CreateSyllablesUses, CREATE_SYLLABLES_USES);

bool create_eng_syllables(Rule& r, const CreateSyllablesUses& u, PtrVar start, PtrVar end) {
  rvm::Walk walk = r.walk();
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  u.count.set(r, int16_t{0});
  if (u.prefixes.get(r) != 0) {
    for (uint32_t t = r.token_after(start.get(), u.morph, end.get()); t != 0;
         t = r.token_after(rvm::tok_right(t), u.morph, end.get())) {
      if (r.token_named(t, u.prefix)) {
        from.set(r, rvm::tok_left(t));
        to.set(r, rvm::tok_right(t));
        r.call(u.span, from, to);
      }
      if (rvm::tok_right(t) == end.get()) break;
      walk.step();
    }
  }
  for (uint32_t t = r.token_after(start.get(), u.morph, end.get()); t != 0;) {
    uint32_t after = rvm::tok_right(t);
    if (r.token_is(t, u.root)) {
      u.root_start.set(r, rvm::tok_left(t));
      for (uint32_t s = r.token_after(after, u.morph, end.get()); s != 0 && r.token_is(s, u.suf);
           s = r.token_after(after, u.morph, end.get()))
        after = rvm::tok_right(s);
      to.set(r, after);
      r.call(u.span, u.root_start, to);
    }
    if (after == end.get()) break;
    t = r.token_after(after, u.morph, end.get());
    walk.step();
  }
  return true;
}

#define BREAK_SYLLABLES_USES(X)              \
  X(Stream, phone, "phone")                  \
  X(Stream, syllable, "syllable")            \
  X(Value, vow, "phone.class=vow")           \
  X(Short, count, "word_syll_count")         \
  X(Token, var, "syll_var")                  \
  X(Rule, onset, "assign_eng_syll_init_con")
RVM_USES(BreakSyllablesUses, BREAK_SYLLABLES_USES);

bool break_into_eng_syllables(Rule& r, const BreakSyllablesUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  rvm::Walk walk = r.walk();
  const PtrVar vowel = r.ptr_local(), onset = r.ptr_local(), at = r.ptr_local();
  auto project = [&](uint32_t m) {
    at.set(r, m);
    r.add_mark(u.syllable, at);
  };
  const uint32_t stop = r.before_token(end.get(), u.phone);
  for (uint32_t p = r.before_token(start.get(), u.phone); p != 0 && p != stop;) {
    const uint32_t t = r.token_after(p, u.phone);
    if (t == 0) break;
    if (r.token_is(t, u.vow)) {
      vowel.set(r, p);
      const uint32_t before = onset.get();
      r.call(u.onset, vowel, onset);
      // An onset rule that finds no onset leaves the previous syllable's
      // start (or nothing, for a span's first vowel): the vowel then begins
      // its own syllable, so that every vowel counted has one.
      if (onset.get() == 0 || onset.get() == before) onset.set(r, p);
      project(onset.get());
      u.count.set(r, static_cast<int16_t>(u.count.get(r) + 1));
    }
    p = r.before_token(rvm::tok_right(t), u.phone);
    walk.step();
  }
  project(end.get());
  // Each gap between neighbouring boundaries, right to left, takes one
  // syllable: stressed in a word of one syllable so far, unstressed else.
  for (uint32_t q = end.get(); q != 0 && q != start.get();) {
    const uint32_t n = r.step(q, u.syllable, rvm::leftwards);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      enus61::insert_syllable(r, u.syllable, u.var, n, q, static_cast<int16_t>(u.count.get(r) == 1 ? 1 : 0));
      q = n;
    } else {
      q = rvm::tok_left(n);
    }
    walk.step();
  }
  return true;
}

#define ONSET_USES(X)                              \
  X(Fence, word, "word")                           \
  X(Stream, phone, "phone")                        \
  X(Stream, morph, "morph")                        \
  X(Stream, inp, "inp")                            \
  X(Value, con, "phone.class=con")                 \
  X(Value, stop, "phone.manner_of_artic=stop")     \
  X(Value, fric, "phone.manner_of_artic=fric")     \
  X(Value, liq, "phone.manner_of_artic=liq")       \
  X(Value, voic, "phone.voicing=voic")             \
  X(Value, w, "phone.name=w")                      \
  X(Value, pre, "morph.name=pre")                  \
  X(Ptr, root_start, "root_start")                 \
  X(Ptr, root_end, "root_end")                     \
  X(Ptr, word_start, "cur_word_start")             \
  X(Short, dialect, "eng_dialect")                 \
  X(Short, british, "dialect_british")             \
  X(Text, phone_s, "syllables.s")                  \
  X(Text, phone_w, "syllables.w")                  \
  X(Text, phone_p, "syllables.p")                  \
  X(Text, phone_t, "syllables.t")                  \
  X(Text, phone_b, "syllables.b")                  \
  X(Text, tl, "syllables.tl")                      \
  X(Text, dl, "syllables.dl")                      \
  X(Text, b2, "syllables.british_pair")            \
  X(Text, keep_e, "syllables.british_keep_e")      \
  X(Text, keep_m, "syllables.british_keep_m")      \
  X(Text, keep_n, "syllables.british_keep_n")      \
  X(Text, keep_eh, "syllables.british_keep_eh")    \
  X(Text, j1, "syllables.glide_after_con")         \
  X(Text, n0, "syllables.coda_only")
RVM_USES(OnsetUses, ONSET_USES);

bool assign_eng_syll_init_con(Rule& r, const OnsetUses& u, PtrVar vowel, PtrVar onset) {
  rvm::Walk walk = r.walk();
  const int32_t fence = u.word;
  const uint32_t v = vowel.get();
  std::array<uint32_t, 3> before{};
  for (uint32_t x = v, k = 0; k < before.size(); ++k) {
    const uint32_t t = r.token_before(x, u.phone, fence);
    if (t == 0) break;
    before[k] = t;
    x = rvm::tok_left(t);
  }
  auto con = [&](uint32_t t) { return r.token_is(t, u.con); };
  // A. No consonant before the vowel: it begins its syllable.
  if (!con(before[0])) onset.set(r, v);
  // Only consonants between the position and the vowel, inside the word.
  auto only_consonants_from = [&](uint32_t from) { return english::only_consonants_from(r, walk, u.phone, fence, u.con, v, from); };
  // B. The root's first vowel.
  const uint32_t root = r.context(u.root_start.get(r), u.phone);
  if (only_consonants_from(root)) return onset.set(r, root);
  // C. The first vowel after the prefixes: the most prefixes first.
  std::array<uint32_t, 8> after_prefixes{};
  std::size_t n = 0;
  after_prefixes[n++] = r.context(u.word_start.get(r), u.phone);
  for (uint32_t t = r.token_after(u.word_start.get(r), u.morph); t != 0 && r.token_is(t, u.pre) && n < after_prefixes.size();
       t = r.token_after(rvm::tok_right(t), u.morph))
    after_prefixes[n++] = r.context(rvm::tok_right(t), u.phone);
  while (n > 0) {
    const uint32_t point = after_prefixes[--n];
    if (only_consonants_from(point)) return onset.set(r, point);
  }
  // D. The candidates, each refused when the phones from it begin with a
  // sequence no British syllable begins with.
  auto forbidden = [&](uint32_t from) {
    return english::begins_with_any(r, u.phone, from,
                                    {{&u.phone_s, &u.tl},
                                     {&u.tl},
                                     {&u.phone_s, &u.phone_p, &u.phone_w},
                                     {&u.phone_s, &u.phone_t, &u.phone_w},
                                     {&u.dl},
                                     {&u.phone_p, &u.phone_w},
                                     {&u.phone_b, &u.phone_w}});
  };
  auto take = [&](uint32_t candidate) { return candidate != 0 && !forbidden(candidate) && onset.set(r, candidate); };
  auto voiceless = [&](uint32_t t, const rvm::use::Value& manner) { return r.token_is(t, manner) && !r.token_is(t, u.voic); };
  const uint32_t c1 = before[0], c2 = before[1], c3 = before[2];
  // D1: s, a voiceless stop, then a liquid, w or nothing.
  for (bool glide : {true, false}) {
    const uint32_t stop = glide ? c2 : c1, s = glide ? c3 : c2;
    if (glide && !(r.token_is(c1, u.liq) || r.token_is(c1, u.w))) continue;
    if (voiceless(stop, u.stop) && r.token_named(s, u.phone_s) && take(rvm::tok_left(s))) return true;
  }
  const bool liquid_or_w = r.token_is(c1, u.liq) || r.token_is(c1, u.w);
  // D2, D3: a voiceless fricative, or any stop, before a liquid or w.
  if (liquid_or_w && voiceless(c2, u.fric) && take(rvm::tok_left(c2))) return true;
  if (liquid_or_w && r.token_is(c2, u.stop) && take(rvm::tok_left(c2))) return true;
  // D4: the British pair, kept apart before the root's listed ending.
  if (u.dialect.get(r) == u.british.get(r) && c1 != 0 && c2 != 0 && r.token_name(c1, u.phone) == u.b2.data()[0] &&
      r.token_name(c2, u.phone) == u.b2.data()[1]) {
    uint32_t x = r.token_before(r.context(u.root_end.get(r), u.inp), u.inp);
    if (r.token_named(x, u.keep_e)) x = r.token_before(rvm::tok_left(x), u.inp);
    bool keep = false;
    if (r.token_named(x, u.keep_m) || r.token_named(x, u.keep_n)) {
      const uint32_t a = r.token_before(rvm::tok_left(x), u.inp);
      const uint32_t b = a == 0 ? 0 : r.token_before(rvm::tok_left(a), u.inp);
      keep = a != 0 && b != 0 && r.token_name(a, u.inp) == u.keep_eh.data()[0] &&
             r.token_name(b, u.inp) == u.keep_eh.data()[1];
    }
    if (!keep && take(rvm::tok_left(c2))) return true;
  }
  // D5: a consonant other than a liquid before the glide.
  if (r.token_named(c1, u.j1) && con(c2) && !r.token_is(c2, u.liq) && take(rvm::tok_left(c2))) return true;
  // D6: a consonant that only closes a syllable; D7: any other begins it.
  if (r.token_named(c1, u.n0) && take(v)) return true;
  if (con(c1) && take(rvm::tok_left(c1))) return true;
  return true;
}

}  // namespace

RVM_SHARED(create_eng_syllables);
RVM_SHARED(break_into_eng_syllables);
RVM_SHARED(assign_eng_syll_init_con);

}  // namespace engb61
