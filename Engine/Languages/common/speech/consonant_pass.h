// The pass of a consonant dispatch over an onset or a coda, which every
// program's consonant driver runs: each consonant is timed by the rule of
// the first member its phone spells, then entered through the duration
// kernel with the duration that rule left (a phone of no member keeps the
// one the phone before it had, unless the program leaves it untimed), then
// given the burst its rule asked for.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Languages/common/durations/insert_dur.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::speech {

// A consonant of a dispatch: its phone and the rule that times it.
struct ConsonantMember {
  const rvm::use::Text& phone;
  const rvm::use::Rule& rule;
};

// Which phones of the stretch a pass leaves without a duration: in the
// English and German passes none (a phone of no member keeps the duration
// the phone before it had); a program whose stretches hold vowels and
// pauses names them, and may leave a phone of no member untimed too.
struct TimeEveryPhone {
  bool operator()(rvm::Rule&) const { return false; }
};
enum class Unmatched : uint8_t { timed, untimed };

// A step a pass runs after a consonant's own rule and before its duration
// is entered (the Portuguese syllable adjustment); none in the others.
struct NoAdjustment {
  void operator()(rvm::Rule&) const {}
};

// The end of a stretch lies at or after its start on the phone stream.
// A stretch whose end lies before its start (a syllable without a vowel
// keeps the nucleus marks of the syllable before it) would walk on to the
// chart's end, timing the next syllables' consonants, which their own
// walks time again.
template <class From, class To>
bool stretch_reaches(rvm::Rule& r, int32_t phone, const From& from, const To& to) {
  if (!r.scan(from, phone, rvm::rightwards, rvm::unfenced)) return false;
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    if (r.at(to)) return true;
    if (!r.over_mark() && !r.over_token()) return false;
  }
  return false;
}

// From at to limit (both moved over the phone stream's marks already):
// the view names phone, phone_start (set to each consonant's start),
// phone_end, burst_dur, insert_dur and burst; dur and kind are the
// kernel's arguments. untimed is asked with the phone just after
// phone_start; adjust runs after a member's rule. at is left where the
// pass stopped. A view that holds the common insert_dur's direct rows (a
// program that binds that body) runs it straight, in two real cells taken
// once for the pass, rather than as a rule call a consonant.
template <class U, class Dur, class Kind, std::size_t N, class Untimed = TimeEveryPhone,
          class Adjust = NoAdjustment>
void time_consonants(rvm::Rule& r, const U& u, const rvm::PtrVar& at, const rvm::PtrVar& limit,
                     const ConsonantMember (&members)[N], const Dur& dur, const Kind& kind,
                     const Untimed& untimed = {}, Unmatched unmatched = Unmatched::timed,
                     const Adjust& adjust = {}) {
  constexpr bool direct = durations::InsertDurDirectView<U>;
  rvm::RealVar copy{}, cell{};
  if constexpr (direct) {
    copy = r.real_local();
    cell = r.real_local();
  }
  for (int guard = 0; guard < 256 && !r.same(at, limit); ++guard) {
    if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone))) break;
    rvm::set_var_word(u.phone_start.cell(r), static_cast<int32_t>(at.get()));
    if (untimed(r)) {
      if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(at))) break;
      if (r.same(at, limit) || !over_marks(r, at, u.phone)) break;
      continue;
    }
    if (!(r.over_token() && r.keep_scan(u.phone_end))) break;
    u.burst_dur.set(r, 0);
    bool matched = false;
    for (const ConsonantMember& m : members) {
      if (r.scan(u.phone_start, u.phone, rvm::rightwards, rvm::unfenced) && r.text(m.phone)) {
        r.call(m.rule);
        adjust(r);
        matched = true;
        break;
      }
    }
    if (matched || unmatched == Unmatched::timed) {
      if constexpr (direct)
        durations::insert_dur_in(r, u, rvm::RealVar{dur.cell(r)}, rvm::PtrVar{u.phone_start.cell(r)},
                                 rvm::PtrVar{u.phone_end.cell(r)}, kind, copy, cell);
      else
        r.call(u.insert_dur, dur, u.phone_start, u.phone_end, kind);
      if (u.burst_dur.get(r) != 0) r.call(u.burst);
    }
    rvm::set_var_word(at.at, static_cast<int32_t>(u.phone_end.get(r)));
    if (r.same(at, limit) || !over_marks(r, at, u.phone)) break;
  }
}

// The walk over the stretch from first to last: both ends moved over the
// phone stream's marks to the phone after them, then time_consonants from
// the start; a stretch that ends before it starts is not walked. The view
// names phone_start, which is the walk's place (two local pointers).
template <class U, class Dur, class Kind, std::size_t N, class Untimed, class Adjust = NoAdjustment>
void time_stretch(rvm::Rule& r, const U& u, const rvm::PtrVar& first, const rvm::PtrVar& last,
                  const ConsonantMember (&members)[N], const Dur& dur, const Kind& kind, const Untimed& untimed,
                  Unmatched unmatched, const Adjust& adjust = {}) {
  const rvm::PtrVar limit = r.ptr_local();
  rvm::set_var_word(u.phone_start.cell(r), static_cast<int32_t>(first.get()));
  rvm::set_var_word(limit.at, static_cast<int32_t>(last.get()));
  if (!over_marks(r, u.phone_start, u.phone) || !over_marks(r, limit, u.phone)) return;
  if (!stretch_reaches(r, u.phone, u.phone_start, limit)) return;
  const rvm::PtrVar at = r.ptr_local(u.phone_start.get(r));
  time_consonants(r, u, at, limit, members, dur, kind, untimed, unmatched, adjust);
}

}  // namespace lang_common::speech
