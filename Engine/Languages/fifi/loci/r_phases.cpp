// The phases of the r patterns and of R's cycles (r_phases.h). Times are
// ms in the program's fixed point; each product of a fraction and the
// duration is rounded on its own before it is added.
#include "Engine/Languages/fifi/loci/r_phases.h"

#include <cstdint>
#include <vector>

namespace fifi::loci {
namespace {

using rvm::Real;

// A phase that ends at 40 is thus followed by one that starts at 41.
const Real kGap(1);  // ms between adjacent phases

// The fraction is given in ten-thousandths: 4000 is 0.4, which for a duration of 60 gives 24.
Real part(const RSegment& g, int32_t ten_thousandths) { return g.dur * Real::raw(ten_thousandths); }

// Collects submissions in the order they are added. It keeps a reference to the segment, so it
// must not outlive it; the functions below use it as a local and return its list.
struct Phases {
  const RSegment& g;
  std::vector<Submission> out;
  void add(Source what, int v, Real from, Real to) {
    // The last two flags mark a phase that touches the segment's start or end. They compare
    // exactly, so callers pass g.start and g.end themselves and not a sum that might differ by
    // rounding.
    out.push_back({what, static_cast<int16_t>(v), from, to, from == g.start, to == g.end});
  }
  void av_ah(int av, int ah, Real from, Real to) {
    add(Source::AV, av, from, to);
    add(Source::AH, ah, from, to);
  }
};

}  // namespace

RSegment r_segment(Real start, Real end, Real dur, int16_t tl_voice, int16_t ah_voice, bool fully_breathy) {
  RSegment g{start, end, dur};
  // Integer division drops the half, while closed_ah below keeps it until its final conversion. A
  // tl_voice of 10 gives a half_tilt of 5 and a closed_ah of 15.
  g.half_tilt = static_cast<int16_t>(tl_voice / 2);
  g.open_ah = fully_breathy ? ah_voice : int16_t{0};
  g.closed_ah = tl_voice < 1 ? int16_t{20} : static_cast<int16_t>((Real(20) - Real(tl_voice) / 2).to_int());
  return g;
}

std::vector<Submission> three_phase_r(const RSegment& g, bool final) {
  Phases p{g, {}};
  const int h = g.half_tilt;
  // For a start of 0 and a duration of 100, not final, the first phase runs to 40, the second from
  // 41 to 66, and the last from 96 to g.end.
  const Real a = part(g, final ? 1900 : 4000), b = part(g, final ? 1300 : 2500), c = part(g, final ? 6300 : 3000);
  const Real t1 = g.start + a, t2 = t1 + kGap, t3 = t2 + b, t4 = t3 + c;
  p.av_ah(final ? 20 : 5, 25 - h, g.start, t1);
  p.av_ah(40, (final ? 35 : 45) - h, t2, t3);
  p.av_ah(5, (final ? 25 : 45) - h, t4, g.end);
  return p.out;
}

std::vector<Submission> final_two_phase_r(const RSegment& g, bool next_voiceless, bool next_lateral) {
  Phases p{g, {}};
  const int h = g.half_tilt;
  const Real t1 = g.start + part(g, 4000), t2 = t1 + kGap;
  // A voiceless phone ahead is decided first, and next_lateral is then not read. Frication
  // replaces aspiration in the second phase, so AH is set to 0 explicitly.
  if (next_voiceless) {
    p.add(Source::AV, 20, g.start, t1);
    p.add(Source::AH, 0, g.start, t1);
    p.add(Source::AF, 0, g.start, t1);
    p.add(Source::AV, 50, t2, g.end);
    p.add(Source::AF, 55 - h, t2, g.end);
    p.add(Source::A4F, 65, t2, g.end);
    p.add(Source::A5F, 45, t2, g.end);
    p.add(Source::AH, 0, t2, g.end);
  } else {
    p.av_ah(35, 30 - h, g.start, t1);
    p.av_ah(next_lateral ? 55 : 50, g.open_ah, t2, g.end);
  }
  return p.out;
}

std::vector<Submission> initial_two_phase_r(const RSegment& g, bool prev_voiceless) {
  Phases p{g, {}};
  const int h = g.half_tilt;
  const Real t1 = g.start + part(g, 6000), t2 = t1 + kGap;
  if (prev_voiceless) {
    p.av_ah(45, 50 - h, g.start, t1);
    p.av_ah(30, 40 - h, t2, g.end);
  } else {
    p.av_ah(50, g.open_ah, g.start, t1);
    p.av_ah(40, 20 - h, t2, g.end);
  }
  return p.out;
}

std::vector<Submission> intervocalic_r(const RSegment& g, int16_t open_av) {
  Phases p{g, {}};
  const int h = g.half_tilt;
  const Real d = g.dur;
  // The closure's and the opening's lengths.
  Real a, b;
  // At 8 ms or less the closure alone fills the segment. At 12 both lengths are 4: closure 0 to 4,
  // opening 5 to 9.
  if (d < Real(9)) {
    a = b = part(g, 5000);
  } else if (d < Real(15)) {
    a = b = d / 3;
  } else {
    a = part(g, 5000);
    b = part(g, 2500);
    // The limit takes effect above 28 ms. At 40 the closure runs to 20, the opening from 21 to 28
    // and the second closure from 29 to the end.
    if (b > Real(7)) b = Real(7);
  }
  p.av_ah(5, 25 - h, g.start, d < Real(9) ? g.end : g.start + a);
  if (d > Real(8)) {
    const Real from = g.start + a + kGap, to = from + b;
    p.add(Source::AV, open_av, from, to);
    p.add(Source::AH, 45 - h, from, to);
    p.add(Source::AF, 60 - h, from, to);
    p.add(Source::A3F, 45, from, to);
    p.add(Source::A4F, 55, from, to);
    p.add(Source::A5F, 45, from, to);
  }
  if (d > Real(14)) p.av_ah(5, 35 - h, g.start + a + b + kGap + kGap, g.end);
  return p.out;
}

std::vector<Submission> long_trill(const RSegment& g) {
  Phases p{g, {}};
  if (g.dur > Real(70)) {
    const Real q = part(g, 1500);
    for (int k = 1; k <= 6; ++k) {
      // With a duration of 100, q is 15 and the phases start at 0, 16, 32, 48, 64 and 80. The
      // sixth ends at g.end and takes up the remainder. Odd phases are open.
      const Real from = g.start + (q + kGap) * (k - 1), to = k == 6 ? g.end : g.start + q * k + Real(k - 1);
      const bool open = k % 2 == 1;
      p.av_ah(open ? 45 : 30, open ? g.open_ah : g.closed_ah, from, to);
    }
  } else {
    // The shorter form begins closed: at 50 ms, q is 16 and the phases are 0 to 16, 17 to 33 and
    // 34 to the end.
    const Real q = part(g, 3200);
    p.av_ah(30, g.closed_ah, g.start, g.start + q);
    p.av_ah(50, g.open_ah, g.start + q + kGap, g.start + q + q + kGap);
    p.av_ah(30, g.closed_ah, g.start + q + q + kGap + kGap, g.end);
  }
  return p.out;
}

}  // namespace fifi::loci
