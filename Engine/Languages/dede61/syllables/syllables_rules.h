// The German syllables, word stress and phone adjustments: the rule bodies
// of the program's own, for its declaration list, and the chart reads
// their bodies share.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::syllables {

// The open last syllables that take a stem's stress: -ei, -gie, -phie and
// a loan's -ie after the letters that stress it. The letter rules read
// every other root-final -ie as the glide and a reduced e.
inline constexpr char kStressedOpen[] =
    "root_stress.ei root_stress.gie root_stress.phie root_stress.fie root_stress.omie root_stress.emie root_stress.amie "
    "root_stress.pie root_stress.sie root_stress.xie root_stress.atie root_stress.rtie root_stress.ntie "
    "root_stress.onie root_stress.odie root_stress.lerie root_stress.gerie root_stress.nerie root_stress.merie "
    "root_stress.tterie root_stress.nterie";

// Syllables and the one-syllable test (syllables.cpp).
RVM_SHARED_DECL(create_ger_syllables);
RVM_SHARED_DECL(break_into_ger_syllables);
RVM_SHARED_DECL(assign_ger_syll_init_con);
RVM_SHARED_DECL(particle_resyllabification);
RVM_SHARED_DECL(one_ger_syllable);

// Stress tokens, da-words and word stress (stress.cpp, daword.cpp).
RVM_SHARED_DECL(insert_ger_particle_stress);
RVM_SHARED_DECL(assign_ger_secondary_stress);
RVM_SHARED_DECL(assign_stress_in_daword);
RVM_SHARED_DECL(assign_ger_stress);
RVM_SHARED_DECL(assign_ger_particle_stress);
RVM_SHARED_DECL(assign_ger_root_stress);
RVM_SHARED_DECL(insert_root_stress_value);
RVM_SHARED_DECL(assign_user_stress);

// Phone adjustments (adjustments.cpp).
RVM_SHARED_DECL(make_ger_phon_adjustments);
RVM_SHARED_DECL(devoice_obstruent);

// Two positions of any streams are one place of the chart (the runtime's
// pointer comparison, through two pointer locals of the rule).
class Places {
 public:
  explicit Places(rvm::Rule& r) : r_(r), a_(r.ptr_local()), b_(r.ptr_local()) {}
  bool same(uint32_t x, uint32_t y) const {
    if (x == 0 || y == 0) return false;
    if (x == y) return true;
    a_.set(r_, x);
    b_.set(r_, y);
    return r_.same(a_, b_);
  }

 private:
  rvm::Rule& r_;
  const rvm::PtrVar a_, b_;
};

// The stream's position at the place of a position of another stream (a
// boundary laid on another mark at the same place counts), or 0.
inline uint32_t mark_at_place(rvm::Rule& r, const Places& at, int32_t stream, uint32_t x) {
  if (x == 0 || r.on_stream(x, stream)) return x;
  const uint32_t m = r.context(x, stream);
  return m != 0 && at.same(m, x) ? m : 0;
}

// The tokens of a stream from `from` up to `to`, in order: the walk starts
// at the stream's context of `from` and ends where it reaches the place of
// `to`, a boundary of the stream `fence` (when one is given; the start's
// own counts) or the stream's end. Where `to`'s place lies inside a token
// of the stream (the affricate of arbeit|s|los spans the stem's end: t is
// the stem's, s the linking element's), that token is the last one taken:
// the stream has no position there to stop at, and a walk that looked for
// one would run on over the rest of the word.
inline std::vector<uint32_t> tokens_between(rvm::Rule& r, const Places& at, int32_t stream, uint32_t from,
                                            uint32_t to, int32_t fence = -1) {
  std::vector<uint32_t> out;
  // The stream's last position before `to`'s place, when the place is
  // none of the stream's: the token that starts there holds the place.
  const uint32_t holder =
      to == 0 || mark_at_place(r, at, stream, to) != 0 ? 0 : r.context(to, stream, rvm::leftwards);
  rvm::Walk walk = r.walk();
  for (uint32_t x = r.context(from, stream); x != 0 && !at.same(x, to) && !(fence >= 0 && r.on_stream(x, fence));) {
    const uint32_t n = r.step(x, stream);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
    } else {
      out.push_back(n);
      if (holder != 0 && rvm::tok_left(n) == holder) break;
      x = rvm::tok_right(n);
    }
    walk.step();
  }
  return out;
}

// The syllables without a stress token from `from` up to `to`: each pair
// of neighbouring boundaries with no token between them (a syllable that
// holds a token is stepped over).
inline std::vector<std::pair<uint32_t, uint32_t>> bare_syllables(rvm::Rule& r, const Places& at, int32_t syllable,
                                                                  uint32_t from, uint32_t to) {
  std::vector<std::pair<uint32_t, uint32_t>> out;
  rvm::Walk walk = r.walk();
  for (uint32_t x = r.context(from, syllable); x != 0 && to != 0 && !at.same(x, to);) {
    const uint32_t n = r.step(x, syllable);
    if (n == 0) break;
    walk.step();
    if (rvm::is_mark(n)) out.emplace_back(x, n);
    x = rvm::is_mark(n) ? n : rvm::tok_right(n);
  }
  return out;
}

}  // namespace dede61::syllables
