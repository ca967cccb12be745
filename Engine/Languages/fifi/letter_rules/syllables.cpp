// Syllables, word stress and the final phone records: each vowel's
// syllable begins before the consonants of its onset; the first syllable
// of a word has primary stress, the first of every later compound part
// secondary stress, the rest none (phonetic input keeps its own); the two
// diaphones become two phones each.
#include <array>
#include <vector>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/fifi/letter_rules/letter.h"
#include "Engine/Languages/fifi/letter_rules/letter_rules.h"

namespace fifi::letter_rules {
namespace {

// The phone tokens from one position of any stream up to another.
std::vector<uint32_t> phones_between(const Rule& r, const Places& at, int32_t phone, uint32_t from, uint32_t to) {
  std::vector<uint32_t> out;
  rvm::Walk walk = r.walk();
  for (uint32_t x = r.context(from, phone); x != 0 && !at.same(x, to); walk.step()) {
    const uint32_t n = r.step(x, phone);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    out.push_back(n);
    x = rvm::tok_right(n);
  }
  return out;
}

#define CREATE_SYLLABLES_USES(X)          \
  X(Stream, phone, "phone")               \
  X(Value, vow, "phone.class=vow")        \
  X(Rule, onset, "assign_syll_onset")
RVM_USES(CreateSyllablesUses, CREATE_SYLLABLES_USES);

bool create_syllables(Rule& r, const CreateSyllablesUses& u, PtrVar word_start, PtrVar word_end) {
  const Places at(r);
  const PtrVar before = r.ptr_local();
  for (const uint32_t t : phones_between(r, at, u.phone, word_start.get(), word_end.get())) {
    if (!r.token_is(t, u.vow)) continue;
    before.set(r, rvm::tok_left(t));
    r.call(u.onset, before);
  }
  return true;
}

#define ASSIGN_SYLL_ONSET_USES(X)               \
  X(Stream, phone, "phone")                     \
  X(Stream, word, "word")                       \
  X(Stream, syllable, "syllable")               \
  X(Fences, fence, "letter_rules.onset_fence")  \
  X(Streams, edges, "letter_rules.onset_fence") \
  X(Streams, sync, "letter_rules.onset_sync")   \
  X(Value, con, "phone.class=con")              \
  X(Value, stop, "phone.manner_of_artic=stop")  \
  X(Text, r_, "syllable_onset.r")               \
  X(Text, l, "syllable_onset.l")                \
  X(Text, s, "syllable_onset.s")                \
  X(Text, f, "syllable_onset.f")                \
  X(Text, t, "syllable_onset.t")                \
  X(Text, d, "syllable_onset.d")
RVM_USES(AssignSyllOnsetUses, ASSIGN_SYLL_ONSET_USES);

// One place of an onset pattern, read from the vowel leftwards: a phone
// literal, a stop, or any consonant.
enum class Slot : uint8_t { none, r, l, s, f, stop, con };
// The patterns in the order tried, the longest first: s, a stop and r or
// l (str, spl); a stop or f and r or l (pr, kl, fr); one consonant.
constexpr std::array<std::array<Slot, 3>, 7> kOnsets{{
    {Slot::r, Slot::stop, Slot::s},
    {Slot::l, Slot::stop, Slot::s},
    {Slot::r, Slot::stop, Slot::none},
    {Slot::l, Slot::stop, Slot::none},
    {Slot::r, Slot::f, Slot::none},
    {Slot::l, Slot::f, Slot::none},
    {Slot::con, Slot::none, Slot::none},
}};

// The syllable of the vowel after `before` starts: right there after a
// vowel or glide, or at the word's start or a compound's seam (no phone
// to read inside the fence); before the whole consonant run that a
// syllable boundary begins (the word's start, a seam); else before the
// longest onset pattern that fits, the last of which is one consonant.
// The patterns are read inside the word too: a vowel that begins the
// word takes no consonant of the word before it.
bool assign_syll_onset(Rule& r, const AssignSyllOnsetUses& u, PtrVar before) {
  const uint32_t p = before.get();
  if (p == 0) return true;
  auto at_edge = [&](uint32_t x) {
    for (int i = 0; i < u.edges.count; ++i)
      if (boundary_at(r, u.phone, u.edges.data()[i], x)) return true;
    return false;
  };
  auto in_sync = [&](uint32_t x) {
    for (int i = 0; i < u.sync.count; ++i)
      if (boundary_at(r, u.phone, u.sync.data()[i], x)) return true;
    return false;
  };
  uint32_t onset = p;
  // The consonants before the vowel, nearest first, inside the fence.
  std::vector<uint32_t> run;
  rvm::Walk walk = r.walk();
  for (uint32_t x = p; !at_edge(x); walk.step()) {
    const uint32_t c = phone_before(r, u.phone, x);
    if (c == 0 || !r.token_is(c, u.con)) break;
    run.push_back(c);
    x = rvm::tok_left(c);
  }
  const bool after_consonant = !at_edge(p) && !run.empty();
  if (after_consonant) {
    bool decided = false;
    for (std::size_t k = run.size(); k >= 1 && !decided; --k)
      if (in_sync(rvm::tok_left(run[k - 1]))) {
        onset = rvm::tok_left(run[k - 1]);
        decided = true;
      }
    auto fits = [&](Slot slot, uint32_t c) {
      switch (slot) {
        case Slot::r: return r.token_named(c, u.r_);
        case Slot::l: return r.token_named(c, u.l);
        case Slot::s: return r.token_named(c, u.s);
        case Slot::f: return r.token_named(c, u.f);
        case Slot::stop: return r.token_is(c, u.stop);
        case Slot::con: return r.token_is(c, u.con);
        case Slot::none: break;
      }
      return false;
    };
    // tl and dl begin no syllable.
    auto excluded = [&](std::size_t n) {
      if (n < 2) return false;
      const uint32_t first = run[n - 1], second = run[n - 2];
      return (r.token_named(first, u.t) || r.token_named(first, u.d)) && r.token_named(second, u.l);
    };
    for (const auto& pattern : kOnsets) {
      if (decided) break;
      std::size_t n = 0;
      bool ok = true;
      for (const Slot slot : pattern) {
        if (slot == Slot::none) break;
        if (n >= run.size() || !fits(slot, run[n])) {
          ok = false;
          break;
        }
        ++n;
      }
      if (!ok || n == 0 || excluded(n)) continue;
      onset = rvm::tok_left(run[n - 1]);
      decided = true;
    }
  }
  r.add_mark(u.syllable, onset);
  return true;
}

#define ASSIGN_STRESS_USES(X)                  \
  X(Stream, morph, "morph")                    \
  X(Stream, syllable, "syllable")              \
  X(Stream, word, "word")                      \
  X(Fence, fence, "word")                      \
  X(Value, root, "morph.name=root")            \
  X(Value, suf, "morph.name=suf")              \
  X(Value, spr, "morph.phonesAssigned=spr")    \
  X(Short, parts, "compound_part_no")          \
  X(Ptr, morph_start, "cur_morph_start")       \
  X(Ptr, morph_end, "cur_morph_end")           \
  X(Token, var, "syll_var")                    \
  X(Rule, user_stress, "assign_user_stress")   \
  X(Rule, zero, "insert_zero_sylls")
RVM_USES(AssignStressUses, ASSIGN_STRESS_USES);

// One pass per compound part: the part's root and the suffix after it.
// A word whose first morph is no root (or that has no morph) is one part
// still, so that every word is stressed on its first syllable; a later
// pass that finds no root ends the passes. Syllables left after the last
// part are unstressed.
bool assign_stress(Rule& r, const AssignStressUses& u, PtrVar word_start, PtrVar word_end) {
  const Places at(r);
  const uint32_t end = word_end.get();
  // The morph after a position, inside the word.
  auto next_morph = [&](uint32_t x) -> uint32_t {
    if (x == 0 || at.same(x, end)) return 0;
    return r.next_token(r.context(x, u.morph), u.morph);
  };
  auto syllable_point = [&](uint32_t x) -> uint32_t {
    if (x == 0) return 0;
    if (r.on_stream(x, u.syllable)) return x;
    const uint32_t m = r.context(x, u.syllable);
    return at.same(m, x) ? m : 0;
  };
  const PtrVar first_end = r.ptr_local();
  int16_t value = 1;
  const int16_t limit = u.parts.get(r);
  u.morph_end.set(r, word_start.get());
  for (int16_t part = 1; part <= limit; ++part) {
    const uint32_t m = next_morph(u.morph_end.get(r));
    if (r.token_is(m, u.root)) {
      u.morph_start.set(r, rvm::tok_left(m));
      uint32_t x = rvm::tok_right(m);
      for (uint32_t s = next_morph(x); r.token_is(s, u.suf); s = next_morph(x)) x = rvm::tok_right(s);
      u.morph_end.set(r, x);
    } else if (part == 1) {
      u.morph_start.set(r, word_start.get());
      u.morph_end.set(r, end);
    } else {
      break;
    }
    const uint32_t first = next_morph(u.morph_start.get(r));
    if (r.token_is(first, u.spr) && at.same(rvm::tok_left(first), u.morph_start.get(r))) {
      r.call(u.user_stress, u.morph_start, u.morph_end);
    } else {
      const uint32_t from = syllable_point(u.morph_start.get(r));
      const uint32_t next = from == 0 ? 0 : r.step(from, u.syllable);
      if (next != 0 && rvm::is_mark(next)) {
        first_end.set(r, next);
        if (lang_common::insert_syllable(r, u.syllable, u.var, from, next, value) &&
            syllable_point(u.morph_end.get(r)) != 0)
          r.call(u.zero, first_end, u.morph_end);
      }
    }
    value = 2;
  }
  if (!at.same(u.morph_end.get(r), end) && syllable_point(u.morph_end.get(r)) != 0 && syllable_point(end) != 0)
    r.call(u.zero, u.morph_end, word_end);
  return true;
}

#define BREAK_INTO_PHONES_USES(X)                               \
  X(Stream, phone, "phone")                                     \
  X(Value, ghost_c, "phone.diaph_ghost=+C")                     \
  X(Value, ghost_j, "phone.diaph_ghost=+J")                     \
  X(Text, affricate, "letter_rules.affricate")                  \
  X(Text, affricate_phones, "letter_rules.affricate_phones")    \
  X(Text, voiced, "letter_rules.voiced_affricate")              \
  X(Text, voiced_phones, "letter_rules.voiced_affricate_phones")
RVM_USES(BreakIntoPhonesUses, BREAK_INTO_PHONES_USES);

// Each diaphone becomes its two phones, both marked as its halves.
bool break_into_phones(Rule& r, const BreakIntoPhonesUses& u, PtrVar word_start, PtrVar word_end) {
  const Places at(r);
  for (const uint32_t t : phones_between(r, at, u.phone, word_start.get(), word_end.get())) {
    const bool c = r.token_named(t, u.affricate);
    if (!c && !r.token_named(t, u.voiced)) continue;
    const uint32_t from = rvm::tok_left(t), to = rvm::tok_right(t);
    if (put(r, c ? u.affricate_phones : u.voiced_phones, from, to)) mark_value(r, c ? u.ghost_c : u.ghost_j, from, to);
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(create_syllables, 3);
RVM_SHARED_LOCALS(assign_syll_onset, 2);
RVM_SHARED_LOCALS(assign_stress, 3);
RVM_SHARED_LOCALS(break_into_phones, 2);

}  // namespace fifi::letter_rules
