// Syllables: one per vowel phone, cut morph group by morph group (each
// prefix alone, each root with the suffixes after it), the consonants
// before a vowel split by the longest onset English allows.
#include <array>
#include <cstddef>

#include "Engine/Languages/english/word_stage/onsets.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;

// ---------------------------------------------------------------------------
#define CREATE_SYLLABLES_USES(X)             \
  X(Stream, morph, "morph")                  \
  X(Fences, fence, "syllables.fence")        \
  X(Text, prefix, "syllables.prefix")        \
  X(Value, root, "morph.name=root")          \
  X(Value, suf, "morph.name=suf")            \
  X(Short, count, "numSylls")                \
  X(Short, prefixes, "numPrefixes")          \
  X(Ptr, curr_morph, "curr_morph")           \
  X(Rule, group, "break_into_eng_syllables")
RVM_USES(CreateSyllablesUses, CREATE_SYLLABLES_USES);

bool create_eng_syllables(Rule& r, const CreateSyllablesUses& u, PtrVar start, PtrVar end) {
  rvm::Walk walk = r.walk();
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  u.count.set(r, int16_t{0});
  // Each prefix by itself.
  if (u.prefixes.get(r) != 0) {
    for (uint32_t t = r.token_after(start.get(), u.morph, end.get()); t != 0;
         t = r.token_after(rvm::tok_right(t), u.morph, end.get())) {
      if (!r.token_named(t, u.prefix)) continue;
      from.set(r, rvm::tok_left(t));
      to.set(r, rvm::tok_right(t));
      r.call(u.group, from, to);
    }
  }
  // Each root with the suffixes that follow it.
  for (uint32_t p = r.before_token(start.get(), u.morph); p != 0 && p != end.get();) {
    const uint32_t t = r.token_after(p, u.morph, end.get());
    if (t == 0) break;
    u.curr_morph.set(r, p);
    uint32_t after = rvm::tok_right(t);
    if (r.token_is(t, u.root)) {
      for (uint32_t s = r.token_after(after, u.morph, end.get()); r.token_is(s, u.suf);
           s = r.token_after(after, u.morph, end.get()))
        after = rvm::tok_right(s);
      to.set(r, after);
      r.call(u.group, u.curr_morph, to);
    }
    p = after;
    walk.step();
  }
  return true;
}

// ---------------------------------------------------------------------------
#define BREAK_SYLLABLES_USES(X)              \
  X(Stream, phone, "phone")                  \
  X(Stream, syllable, "syllable")            \
  X(Value, vow, "phone.class=vow")           \
  X(Short, count, "numSylls")                \
  X(Short, lone, "syll_lone")                \
  X(Short, other, "syll_default")            \
  X(Token, var, "syll_var")                  \
  X(Rule, onset, "assign_eng_syll_init_con")
RVM_USES(BreakSyllablesUses, BREAK_SYLLABLES_USES);

bool break_into_eng_syllables(Rule& r, const BreakSyllablesUses& u, PtrVar start, PtrVar end) {
  rvm::Walk walk = r.walk();
  const PtrVar vowel = r.ptr_local(), onset = r.ptr_local(), at = r.ptr_local();
  auto project = [&](uint32_t m) {
    if (m == 0) return;
    at.set(r, m);
    r.add_mark(u.syllable, at);
  };
  // A group that begins with consonants no onset takes gets a syllable for
  // them too: its start is a syllable boundary.
  project(start.get());
  const uint32_t stop = r.before_token(end.get(), u.phone);
  // A vowel no onset rule takes begins where its group begins, or where
  // the vowel before it began.
  onset.set(r, start.get());
  for (uint32_t p = r.before_token(start.get(), u.phone); p != 0 && p != stop;) {
    const uint32_t t = r.token_after(p, u.phone);
    if (t == 0) break;
    if (r.token_is(t, u.vow)) {
      vowel.set(r, p);
      r.call(u.onset, vowel, onset);
      project(onset.get());
      u.count.set(r, static_cast<int16_t>(u.count.get(r) + 1));
    }
    p = r.before_token(rvm::tok_right(t), u.phone);
  }
  project(end.get());
  // One token in every gap between neighbouring boundaries, right to left.
  for (uint32_t q = end.get(); q != 0 && q != start.get();) {
    const uint32_t n = r.step(q, u.syllable, rvm::leftwards);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      const int16_t first = u.count.get(r) == 1 ? u.lone.get(r) : u.other.get(r);
      const int16_t second = u.count.get(r) == 1 ? u.other.get(r) : u.lone.get(r);
      if (!insert_syllable(r, u.syllable, u.var, n, q, first)) insert_syllable(r, u.syllable, u.var, n, q, second);
      q = n;
    } else {
      q = rvm::tok_left(n);
    }
    walk.step();
  }
  return true;
}

// ---------------------------------------------------------------------------
#define ONSET_USES(X)                                   \
  X(Stream, phone, "phone")                             \
  X(Stream, morph, "morph")                             \
  X(Fences, fence, "syllables.fence")                   \
  X(Value, con, "phone.class=con")                      \
  X(Value, stop, "phone.manner_of_artic=stop")          \
  X(Value, fric, "phone.manner_of_artic=fric")          \
  X(Value, liq, "phone.manner_of_artic=liq")            \
  X(Value, voic, "phone.voicing=voic")                  \
  X(Value, w, "phone.name=w")                           \
  X(Value, pre, "morph.name=pre")                       \
  X(Ptr, curr_morph, "curr_morph")                      \
  X(Ptr, current_word, "current_word")                  \
  X(Ptr, current_word_end, "current_word_end")          \
  X(Text, onset_first, "syllables.onset_first")         \
  X(Text, glide_after_con, "syllables.glide_after_con") \
  X(Text, coda_only, "syllables.coda_only")             \
  X(Text, forbid_a, "syllables.forbid_a")               \
  X(Text, forbid_b, "syllables.forbid_b")               \
  X(Text, forbid_c, "syllables.forbid_c")               \
  X(Text, forbid_d, "syllables.forbid_d")               \
  X(Text, forbid_e, "syllables.forbid_e")               \
  X(Text, forbid_f, "syllables.forbid_f")               \
  X(Text, forbid_g, "syllables.forbid_g")               \
  X(Text, forbid_h, "syllables.forbid_h")
RVM_USES(OnsetUses, ONSET_USES);

bool assign_eng_syll_init_con(Rule& r, const OnsetUses& u, PtrVar vowel, PtrVar onset) {
  rvm::Walk walk = r.walk();
  const int32_t fence = u.fence.data()[0];
  const uint32_t v = vowel.get();
  // The phones before the vowel, nearest first, inside the fence.
  std::array<uint32_t, 3> before{};
  // A vowel at the fence's boundary has nothing before it.
  const bool at_boundary = r.on_stream(v, fence);
  for (uint32_t x = v, k = 0; !at_boundary && k < before.size(); ++k) {
    const uint32_t t = r.token_before(x, u.phone, fence);
    if (t == 0) break;
    before[k] = t;
    x = rvm::tok_left(t);
  }
  auto con = [&](uint32_t t) { return r.token_is(t, u.con); };
  // 1. No consonant before the vowel: an empty onset, unless a longer one
  // is found below.
  if (!con(before[0])) onset.set(r, v);
  // Only consonants between the position and the vowel.
  auto only_consonants_from = [&](uint32_t from) { return english::only_consonants_from(r, walk, u.phone, fence, u.con, v, from); };
  // 2. The morph's start.
  if (only_consonants_from(u.curr_morph.get(r))) return onset.set(r, u.curr_morph.get(r));
  // 3. The end of one of the word's prefixes.
  for (uint32_t t = r.token_after(u.current_word.get(r), u.morph, u.current_word_end.get(r)); t != 0;
       t = r.token_after(rvm::tok_right(t), u.morph, u.current_word_end.get(r)))
    if (r.token_is(t, u.pre) && only_consonants_from(rvm::tok_right(t))) return onset.set(r, rvm::tok_right(t));
  // 4. Onset shapes, longest first. A candidate whose phones begin with a
  // forbidden sequence is refused.
  auto forbidden = [&](uint32_t from) {
    return english::begins_with_any(r, u.phone, from,
                                    {{&u.onset_first, &u.forbid_a}, {&u.forbid_a}, {&u.onset_first, &u.forbid_b, &u.forbid_d},
                                     {&u.onset_first, &u.forbid_c, &u.forbid_d}, {&u.forbid_e}, {&u.forbid_f, &u.forbid_h},
                                     {&u.forbid_g, &u.forbid_h}});
  };
  auto take = [&](uint32_t candidate) { return candidate != 0 && !forbidden(candidate) && onset.set(r, candidate); };
  auto voiceless = [&](uint32_t t, const rvm::use::Value& manner) {
    return r.token_is(t, manner) && !r.token_is(t, u.voic);
  };
  auto liquid_or_w = [&](uint32_t t) { return r.token_is(t, u.liq) || r.token_is(t, u.w); };
  const uint32_t c1 = before[0], c2 = before[1], c3 = before[2];
  // s, a voiceless stop, then a liquid, w or nothing.
  if (r.token_is(c1, u.liq) && voiceless(c2, u.stop) && r.token_named(c3, u.onset_first) && take(rvm::tok_left(c3)))
    return true;
  if (r.token_is(c1, u.w) && voiceless(c2, u.stop) && r.token_named(c3, u.onset_first) && take(rvm::tok_left(c3)))
    return true;
  if (voiceless(c1, u.stop) && r.token_named(c2, u.onset_first) && take(rvm::tok_left(c2))) return true;
  // A voiceless fricative, or any stop, before a liquid or w.
  if (liquid_or_w(c1) && voiceless(c2, u.fric) && take(rvm::tok_left(c2))) return true;
  if (liquid_or_w(c1) && r.token_is(c2, u.stop) && take(rvm::tok_left(c2))) return true;
  // A consonant other than a liquid before the glide.
  if (r.token_named(c1, u.glide_after_con) && con(c2) && !r.token_is(c2, u.liq) && take(rvm::tok_left(c2))) return true;
  // A consonant that only closes a syllable; any other one begins it.
  if (r.token_named(c1, u.coda_only) && take(v)) return true;
  if (con(c1) && take(rvm::tok_left(c1))) return true;
  return true;
}

}  // namespace

RVM_SHARED(create_eng_syllables);
RVM_SHARED(break_into_eng_syllables);
RVM_SHARED(assign_eng_syll_init_con);

}  // namespace enus61
