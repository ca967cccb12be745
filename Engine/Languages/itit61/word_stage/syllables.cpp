// The syllables of the word in hand: every vowel is the nucleus of one,
// whose onset is the consonants before it that may begin a syllable
// together; one syllable token between every two neighbouring syllable
// marks, and their count in num_sylls.
#include <cstdint>
#include <cstring>
#include <vector>

#include "Engine/Languages/itit61/word_stage/word_stage.h"

namespace itit61::word_stage {
namespace {

using rvm::PtrVar;

#define INIT_CON_USES(X)                              \
  X(Fences, fence, "word_stage.fence")                \
  X(Stream, phone, "phone")                           \
  X(Value, vow, "phone.class=vow")                    \
  X(Value, con, "phone.class=con")                    \
  X(Value, stop, "phone.manner_of_artic=stop")        \
  X(Value, fric, "phone.manner_of_artic=fric")        \
  X(Value, affr, "phone.manner_of_artic=affr")        \
  X(Value, liq, "phone.manner_of_artic=liq")          \
  X(Value, nas, "phone.manner_of_artic=nas")          \
  X(Value, glid, "phone.manner_of_artic=glid")        \
  X(Value, tap, "phone.manner_of_artic=tap")          \
  X(Value, trill, "phone.manner_of_artic=trill")      \
  X(Ptr, word_beg, "curr_word_beg")                   \
  X(Text, cluster_s, "onset.cluster_s")               \
  X(Text, cluster_z, "onset.cluster_z")               \
  X(Text, ps, "onset.ps")
RVM_USES(InitConUses, INIT_CON_USES);

// Where the onset of the vowel after the point vowel begins. ph holds
// the word's phones before the vowel, read from the word's start. The
// shapes are read leftwards from the vowel, each optional element first
// taken, then left out; an onset whose first two phones are one phone
// twice (a geminate) is refused, and the search goes on: a geminate is
// split between two syllables.
bool assign_ital_syll_init_con(rvm::Rule& r, const InitConUses& u, PtrVar vowel, PtrVar onset) {
  const std::vector<uint32_t> ph = tokens_from_to(r, u.phone, u.word_beg.get(r), vowel.get());
  const uint32_t v = r.next_token(r.context(vowel.get(), u.phone), u.phone);
  const int n = static_cast<int>(ph.size());
  auto is = [&](int i, const rvm::use::Value& x) { return i >= 0 && r.token_is(ph[static_cast<std::size_t>(i)], x); };
  auto named = [&](int i, const rvm::use::Text& t) {
    return i >= 0 && r.token_named(ph[static_cast<std::size_t>(i)], t);
  };
  auto liquid_like = [&](int i) { return is(i, u.liq) || is(i, u.glid) || is(i, u.tap) || is(i, u.trill); };
  const int32_t record = rvm::stream_decl(u.phone)->data_length;
  auto same = [&](uint32_t a, uint32_t b) {
    return a != 0 && b != 0 && std::memcmp(rvm::tok_data(a), rvm::tok_data(b), static_cast<std::size_t>(record)) == 0;
  };
  // The onset from phone o on, unless it begins with a geminate.
  auto take = [&](int o) {
    const uint32_t second = o + 1 < n ? ph[static_cast<std::size_t>(o + 1)] : v;
    if (same(ph[static_cast<std::size_t>(o)], second)) return false;
    return onset.set(r, rvm::tok_left(ph[static_cast<std::size_t>(o)]));
  };
  // A vowel after a vowel, or first in the word.
  if (n == 0 || !is(n - 1, u.con)) return onset.set(r, vowel.get());
  // The consonants that begin the word all begin its first syllable.
  bool all_con = true;
  for (int i = 0; i < n; ++i) all_con = all_con && is(i, u.con);
  if (all_con) return onset.set(r, u.word_beg.get(r));
  // A: an optional glide, an optional liquid, glide, tap or trill, a
  // consonant that is no affricate, then s or z (strada, sbraccio).
  for (const bool glide : {true, false})
    for (const bool liquid : {true, false}) {
      int j = n - 1;
      if (glide && !is(j--, u.glid)) continue;
      if (liquid && !liquid_like(j--)) continue;
      if (!is(j, u.con) || is(j, u.affr)) continue;
      --j;
      for (const rvm::use::Text* c : {&u.cluster_s, &u.cluster_z})
        if (named(j, *c) && take(j)) return true;
    }
  // B: an optional glide, a liquid, glide, tap or trill, then a stop, a
  // fricative or an affricate (padre, fiore, quadro).
  for (const bool glide : {true, false}) {
    int j = n - 1;
    if (glide && !is(j--, u.glid)) continue;
    if (!liquid_like(j--)) continue;
    if ((is(j, u.stop) || is(j, u.fric) || is(j, u.affr)) && take(j)) return true;
  }
  // C: a glide after a nasal, liquid, glide, tap or trill (niente).
  if (is(n - 1, u.glid) && (is(n - 2, u.nas) || liquid_like(n - 2)) && take(n - 2)) return true;
  // D: the learned onset.
  if (u.ps.count == 2 && n >= 2 && r.token_name(ph[static_cast<std::size_t>(n - 2)], u.phone) == u.ps.data()[0] &&
      r.token_name(ph[static_cast<std::size_t>(n - 1)], u.phone) == u.ps.data()[1] && take(n - 2))
    return true;
  // E: one consonant.
  if (take(n - 1)) return true;
  return true;
}

#define CREATE_SYLLABLES_USES(X)                     \
  X(Fences, fence, "word_stage.fence")               \
  X(Stream, phone, "phone")                          \
  X(Stream, syllable, "syllable")                    \
  X(Stream, word, "word")                            \
  X(Value, vow, "phone.class=vow")                   \
  X(Field, stress_level, "word.stress_level")        \
  X(Ptr, word_beg, "curr_word_beg")                  \
  X(Ptr, word_end, "curr_word_end")                  \
  X(Short, sylls, "num_sylls")                       \
  X(Text, monosyllable, "syllables.monosyllable")    \
  X(Text, unstressed, "syllables.default")           \
  X(Rule, init_con, "assign_ital_syll_init_con")
RVM_USES(CreateSyllablesUses, CREATE_SYLLABLES_USES);

bool create_ital_syllables(rvm::Rule& r, const CreateSyllablesUses& u) {
  u.sylls.set(r, int16_t{0});
  const uint32_t beg = u.word_beg.get(r), end = u.word_end.get(r);
  if (beg == 0 || end == 0) return true;
  const std::vector<uint32_t> ph = tokens_from_to(r, u.phone, beg, end);
  const PtrVar vowel = r.ptr_local(), onset = r.ptr_local(), a = r.ptr_local(), b = r.ptr_local();
  r.add_mark(u.syllable, beg);
  for (const uint32_t p : ph) {
    if (!r.token_is(p, u.vow)) continue;
    vowel.set(r, rvm::tok_left(p));
    r.call(u.init_con, vowel, onset);
    // An onset with nothing but marks before it in the word begins where
    // the word does: the word's first syllable starts at its start.
    if (onset.get() == rvm::tok_left(ph.front())) onset.set(r, beg);
    if (onset.get() != 0) r.add_mark(u.syllable, onset.get());
    u.sylls.set(r, static_cast<int16_t>(u.sylls.get(r) + 1));
  }
  r.add_mark(u.syllable, end);
  const uint32_t w = r.token_after(beg, u.word);
  const bool one = u.sylls.get(r) == 1 && w != 0 && r.field(w, u.stress_level) >= 0;
  const rvm::use::Text& value = one ? u.monosyllable : u.unstressed;
  rvm::Walk walk = r.walk();
  for (uint32_t x = r.context(beg, u.syllable); x != 0 && x != end;) {
    const uint32_t next = r.step(x, u.syllable);
    if (next == 0) break;
    if (rvm::is_mark(next)) {
      a.set(r, x);
      b.set(r, next);
      set_syllable(r, u.syllable, value, a, b);
      x = next;
    } else {
      x = rvm::tok_right(next);
    }
    walk.step();
  }
  return true;
}

}  // namespace

RVM_SHARED(assign_ital_syll_init_con);
RVM_SHARED_LOCALS(create_ital_syllables, 4);

}  // namespace itit61::word_stage
