// A league table's run of counts after their numbers (24 Sp. 12 S. 5 U.
// 7 N.: Spiele, Siege, Unentschieden, Niederlagen). Sp. after a number
// opens it; S., U. and N. are its counts only after a number whose word
// follows another count of the run, so that S. elsewhere stays Seite and
// N. the newton. The abbreviation reader reads the counts; the token
// dictionary leaves the N to it there.
#pragma once

#include <cstdint>

#include "Engine/Runtime/rules/rvm_rule.h"

// The readings of a run's counts, by place: games, wins, draws, losses;
// the plural endings of all but the draws, which have none; the words, as their readers leave them, after
// which a number and S., U. or N. go on the run.
#define GER_LEAGUE_COUNTS "abbr.league.1 abbr.league.2 abbr.league.3 abbr.league.4"
#define GER_LEAGUE_PLURALS "abbr.league.1.plural abbr.league.2.plural abbr.league.4.plural"
#define GER_LEAGUE_BEFORE                                                                        \
  "abbr.league.before.1 abbr.league.before.2 abbr.league.before.3 abbr.league.before.4 " \
  "abbr.league.before.5 abbr.league.before.6"

namespace dede61::tokens {

// The word before the number before at is a count of the run. The
// caller's uses hold inp, word and league_before.
template <class U>
bool after_league_count(rvm::Rule& r, const U& u, uint32_t at) {
  const uint32_t on_word = r.context(at, u.word, rvm::leftwards);
  const uint32_t number_word = on_word == 0 ? 0 : r.token_before(on_word, u.word);
  const uint32_t count_word = number_word == 0 ? 0 : r.token_before(rvm::tok_left(number_word), u.word);
  if (count_word == 0) return false;
  const rvm::PtrVar p = r.ptr_local();
  for (const rvm::use::Text& t : u.league_before) {
    p.set(r, rvm::tok_left(count_word));
    if (r.consume(t, p) && r.only_marks_between(p.get(), rvm::tok_right(count_word), u.inp)) return true;
  }
  return false;
}

}  // namespace dede61::tokens
