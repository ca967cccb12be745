// A word's stress on its syllables: the last syllable (or the one before a
// final schwa) primary, the first secondary when two or more syllables
// come before the primary one, a word under focus stressed on its first
// syllable that starts with a consonant, a word of one syllable stressed
// unless its stress level is negative, phonetic input as written.
#include <cstdint>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/frfr61/syllables/syllables.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace frfr61::syllables {
namespace {

using rvm::PtrVar;

// The value a word of one syllable gives its syllable: stressed, unless
// the word's stress level is negative.
constexpr int16_t kOneSyllableStressed = 1;
constexpr int16_t kOneSyllableUnstressed = 0;

// One syllable boundary left of the mark (over the syllable's token, if
// it has one); 0 at the stream's start.
inline uint32_t syllable_left(const rvm::Rule& r, int32_t syllable, uint32_t x) {
  const uint32_t n = x == 0 ? 0 : r.step(x, syllable, rvm::Dir::left);
  return n != 0 && !rvm::is_mark(n) ? rvm::tok_left(n) : n;
}
inline uint32_t syllable_right(const rvm::Rule& r, int32_t syllable, uint32_t x) {
  const uint32_t n = x == 0 ? 0 : r.step(x, syllable);
  return n != 0 && !rvm::is_mark(n) ? rvm::tok_right(n) : n;
}

#define STRESS_USES(X)                         \
  X(Stream, word, "word")                      \
  X(Stream, syllable, "syllable")              \
  X(Field, stress_level, "word.stress_level")  \
  X(Token, var, "syll_var")                    \
  X(Short, count, "num_word_sylls")            \
  X(Short, primary, "primary_syll_index")      \
  X(Short, spr, "cur_word_is_spr")             \
  X(Short, dialect, "fren_dialect")            \
  X(Short, france, "stanfren_dialect")         \
  X(Ptr, word_start, "cur_word_start")         \
  X(Ptr, first, "first_syll_start")            \
  X(Ptr, last, "last_syll_end")                \
  X(Rule, user, "assign_user_stress")          \
  X(Rule, focus, "assign_focus_stress")        \
  X(Rule, primary_stress, "assign_primary_stress") \
  X(Rule, secondary_stress, "assign_secondary_stress") \
  X(Rule, zeros, "insert_zero_sylls")
RVM_USES(StressUses, STRESS_USES);

bool assign_stress(rvm::Rule& r, const StressUses& u) {
  r.clear_fence();
  u.primary.set(r, static_cast<int16_t>(u.count.get(r) - 1));
  if (u.spr.get(r) == 1) {
    r.call(u.user, u.first, u.last);
    return true;
  }
  const uint32_t word = r.next_token(r.context(u.word_start.get(r), u.word), u.word);
  const int32_t level = word == 0 ? 0 : r.field(word, u.stress_level);
  if (u.count.get(r) == 1) {
    lang_common::insert_syllable(r, u.syllable, u.var, u.first.get(r), u.last.get(r),
                                 level < 0 ? kOneSyllableUnstressed : kOneSyllableStressed);
    return true;
  }
  if (u.dialect.get(r) == u.france.get(r) && level > 2) {
    r.call(u.focus);
  } else {
    r.call(u.primary_stress);
    r.call(u.secondary_stress);
  }
  r.call(u.zeros, u.first, u.last);
  return true;
}

#define FOCUS_USES(X)                       \
  X(Stream, phone, "phone")                 \
  X(Stream, syllable, "syllable")           \
  X(Value, con, "phone.class=con")          \
  X(Token, var, "syll_var")                 \
  X(Text, primary, "syllables.primary")     \
  X(Ptr, first, "first_syll_start")         \
  X(Ptr, last, "last_syll_end")
RVM_USES(FocusUses, FOCUS_USES);

// The focus goes on the first syllable whose own first phone is a
// consonant: read at each syllable in turn, not at the word's first phone,
// which would put it on the first syllable of every word that begins with
// a consonant and on none of a word that begins with a vowel.
bool assign_focus_stress(rvm::Rule& r, const FocusUses& u) {
  r.clear_fence();
  const uint32_t end = u.last.get(r);
  rvm::Walk walk = r.walk();
  for (uint32_t x = u.first.get(r); x != 0 && x != end; walk.step()) {
    const uint32_t n = r.step(x, u.syllable);
    if (n == 0) break;
    if (!rvm::is_mark(n)) {
      x = rvm::tok_right(n);
      continue;
    }
    if (r.token_is(r.token_after(x, u.phone), u.con) &&
        lang_common::insert_syllable(r, u.syllable, u.var, x, n, u.primary.short_value()))
      return true;
    x = n;
  }
  return true;
}

#define PRIMARY_USES(X)                      \
  X(Stream, phone, "phone")                  \
  X(Stream, syllable, "syllable")            \
  X(Token, var, "syll_var")                  \
  X(Text, shift, "syllables.stress_shifter") \
  X(Text, primary, "syllables.primary")      \
  X(Short, index, "primary_syll_index")      \
  X(Ptr, first, "first_syll_start")          \
  X(Ptr, last, "last_syll_end")
RVM_USES(PrimaryUses, PRIMARY_USES);

// Tries the syllables that end at p, then those ending further left, from
// q one boundary left of p on; never left of the word's first syllable.
bool insert_leftwards(rvm::Rule& r, int32_t syllable, const rvm::use::Token& var, uint32_t first, uint32_t p,
                      int16_t value) {
  rvm::Walk walk = r.walk();
  for (uint32_t q = syllable_left(r, syllable, p); q != 0; q = q == first ? 0 : syllable_left(r, syllable, q)) {
    if (lang_common::insert_syllable(r, syllable, var, q, p, value)) return true;
    walk.step();
  }
  return false;
}

bool assign_primary_stress(rvm::Rule& r, const PrimaryUses& u) {
  const uint32_t first = u.first.get(r);
  uint32_t p = u.last.get(r);
  if (p == 0 || first == 0) return false;
  const bool shifted = r.token_named(r.token_before(r.context(p, u.phone, rvm::Dir::left), u.phone), u.shift);
  if (shifted) {
    u.index.set(r, static_cast<int16_t>(u.index.get(r) - 1));
    p = syllable_left(r, u.syllable, p);
  }
  const int16_t value = u.primary.short_value();
  if (p != 0 && p != first && insert_leftwards(r, u.syllable, u.var, first, p, value)) return true;
  if (!shifted) return false;
  // The syllable before the schwa's took no stress: the ones before it.
  for (p = p == first ? 0 : syllable_left(r, u.syllable, p); p != 0 && p != first;
       p = syllable_left(r, u.syllable, p))
    if (insert_leftwards(r, u.syllable, u.var, first, p, value)) return true;
  return false;
}

#define SECONDARY_USES(X)                    \
  X(Stream, syllable, "syllable")            \
  X(Token, var, "syll_var")                  \
  X(Text, secondary, "syllables.secondary")  \
  X(Short, index, "primary_syll_index")      \
  X(Ptr, first, "first_syll_start")          \
  X(Ptr, last, "last_syll_end")
RVM_USES(SecondaryUses, SECONDARY_USES);

bool assign_secondary_stress(rvm::Rule& r, const SecondaryUses& u) {
  if (u.index.get(r) < 2) return true;
  const uint32_t first = u.first.get(r), end = u.last.get(r);
  rvm::Walk walk = r.walk();
  for (uint32_t q = syllable_right(r, u.syllable, first); q != 0; q = q == end ? 0 : syllable_right(r, u.syllable, q)) {
    if (lang_common::insert_syllable(r, u.syllable, u.var, first, q, u.secondary.short_value())) return true;
    walk.step();
  }
  return false;
}

}  // namespace

RVM_SHARED(assign_stress);
RVM_SHARED(assign_focus_stress);
RVM_SHARED(assign_primary_stress);
RVM_SHARED(assign_secondary_stress);

}  // namespace frfr61::syllables
