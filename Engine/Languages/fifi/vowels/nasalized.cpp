// The nasalized vowels: a vowel next to a nasal takes wider bandwidths,
// the acoustic sign of the open velum (fin_nas_vow, which also lifts the
// nasal zero off the pole, and nasalize_vow, a stronger form for a
// nucleus before a nasal of its word that changes bandwidths only). No
// Finnish rule calls either: they run only when the engine runs them by
// their rule entry. Each widens B1 from the voice's (more for a female
// voice), then narrows B1 and widens B5 of a front vowel, or widens B1
// and B2 of a back one, or widens i's B3.
#include <cstdint>

#include "Engine/Languages/fifi/vowels/vowel_view.h"
#include "Engine/Languages/fifi/vowels/vowels.h"

namespace fifi::vowels {
namespace {

#define NASAL_BW_COLUMNS(C) C(cell, B1) C(cell, B2) C(cell, B3) C(cell, B4) C(cell, B5)
#define NASAL_BW_ROWS(R) R(widened, "widened") R(female, "female") R(close, "close") R(front, "front") R(back, "back")
RVM_TABLE(NasalBandwidths, NASAL_BW_COLUMNS, NASAL_BW_ROWS);
// The nasal zero once the vowel is nasalized (the pole stays at 200).
constexpr int16_t kNasalizedZero = 225;

#define NASAL_USES(X)                                                                                           \
  FIFI_VOWEL_USES(X) X(Short, B1_default, "B1_default") X(Short, zero, "FNZ") X(Ptr, nuc_end, "nuc_end")      \
  X(TokenField, tract, "klatt_voice.vocal_tract") X(Text, close, "vowels.nasal_close")                        \
  X(Text, front_like, "vowels.nasal_front")

// B1 widened from the voice's, then the first row of the vowel's class.
template <class U>
void widen(const Vowel<U>& v, const U& u, const NasalBandwidths::Values* const* rows, uint32_t vowel,
           bool close, bool front_like) {
  using B = NasalBandwidths;
  v.set(u.B1, v.get(u.B1_default));
  v.apply(*rows[B::widened]);
  if (u.tract.get(v.rule()) == 1) v.apply(*rows[B::female]);
  const uint32_t next = v.next();
  if (close)
    v.apply(*rows[B::close]);
  else if ((v.is(vowel, u.front) && !v.is(vowel, u.low)) || front_like)
    v.apply(*rows[B::front]);
  else if (v.is(vowel, u.back) && !v.is(next, u.pal) && !v.is(next, u.front))
    v.apply(*rows[B::back]);
}

#define NAS_VOW_USES(X) NASAL_USES(X) X(Value, named_i, "phone.name=i") X(Value, named_y, "phone.name=y") \
  X(Table<NasalBandwidths>, bandwidths, "nasal_vowel")
RVM_USES(NasVowUses, NAS_VOW_USES);

// A vowel or glide before a nasal, or a vowel after one.
bool fin_nas_vow(rvm::Rule& r, const NasVowUses& u) {
  const Vowel<NasVowUses> v(r, u);
  const uint32_t self = v.self();
  const bool before_nasal = (v.is(self, u.vow) || v.is(self, u.glide)) && v.is(v.next(), u.nas);
  const bool after_nasal = v.is(v.prev(), u.nas) && v.is(self, u.vow);
  if (!before_nasal && !after_nasal) return true;
  using B = NasalBandwidths;
  const NasalBandwidths::Values* rows[] = {&u.bandwidths[B::widened], &u.bandwidths[B::female],
                                           &u.bandwidths[B::close], &u.bandwidths[B::front],
                                           &u.bandwidths[B::back]};
  widen(v, u, rows, self, v.is(self, u.named_i), v.is(self, u.named_y));
  v.set(u.zero, kNasalizedZero);
  return true;
}

#define NASALIZE_VOW_USES(X) NASAL_USES(X) X(Table<NasalBandwidths>, bandwidths, "nasalized_vowel")
RVM_USES(NasalizeVowUses, NASALIZE_VOW_USES);

// A nucleus that does not end in a nasal, before a nasal of its own word.
bool nasalize_vow(rvm::Rule& r, const NasalizeVowUses& u) {
  const Vowel<NasalizeVowUses> v(r, u);
  const uint32_t end = u.nuc_end.get(r);
  if (end == 0) return true;
  const uint32_t last = r.next_token(r.context(end, u.phone, rvm::leftwards), u.phone, rvm::leftwards);
  const uint32_t after = r.token_after(end, u.phone);
  if (last == 0 || v.is(last, u.nas) || v.edge(end, u.word) || !v.is(after, u.nas)) return true;
  using B = NasalBandwidths;
  const NasalBandwidths::Values* rows[] = {&u.bandwidths[B::widened], &u.bandwidths[B::female],
                                           &u.bandwidths[B::close], &u.bandwidths[B::front],
                                           &u.bandwidths[B::back]};
  const uint32_t self = v.self();
  widen(v, u, rows, self, v.named(self, u.close), v.named(self, u.front_like));
  return true;
}

}  // namespace

RVM_SHARED(fin_nas_vow);
RVM_SHARED(nasalize_vow);

}  // namespace fifi::vowels
