// Three days or more joined by hyphens, read as the list of the days on
// which they name, by the abbreviations' reader and the token dictionary
// alike (Mo.-Mi.-Fr., Mo-Mi-Fr): both have whole entries for two days'
// span, which took the first pair and left the rest. The view names the
// input stream, its letters and hyphen, the period and blank literals, the
// days' two letters and their names, and the end of the last action.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Languages/dede61/text/chars.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::tokens {

#define GER_DAY_LIST_USES(X)                                                                                 \
  X(Value, list_letter, "inp.character_type=letter")                                                        \
  X(Value, list_hyphen, "inp.name=-")                                                                       \
  X(Text, list_period, "period")                                                                            \
  X(Text, list_blank, "blank")                                                                              \
  X(Rule, list_trailing_period, "process_trailing_period")                                                  \
  X(Texts, list_day_letters,                                                                                 \
    "char.day_mo char.day_di char.day_mi char.day_do char.day_fr char.day_sa char.day_so")                    \
  X(Texts, list_day_words,                                                                                   \
    "tokens.day_mo tokens.day_di tokens.day_mi tokens.day_do tokens.day_fr tokens.day_sa tokens.day_so")

// Three days or more joined by hyphens are a list of the days on which
// (Mo-Mi-Fr, Di.-Do.-Sa.: Montag Mittwoch Freitag), no span, where the
// first pair's span was read and the last day spelled. Each day's two
// letters, its period but the last's and the hyphen after it give way to
// its name and a blank; the last day's period is its own where the full
// stop's rule finds it ends no sentence, as a span's is (Mo.-Mi.-Fr. und
// Sa.), and the name replaces it too. The day lists are read by place: the same day's
// letters and name.
constexpr int kMostListedDays = 7;

template <class U>
bool day_list(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  const dede61::text::InputChars in(r, u.inp.number, 0);
  uint32_t day_start[kMostListedDays], day_end[kMostListedDays], joint_end[kMostListedDays];
  std::size_t day[kMostListedDays];
  const std::size_t names = u.list_day_letters.member.size();
  int days = 0;
  uint32_t x = start.get();
  in.take_run(x, {&u.list_blank});
  while (days < kMostListedDays) {
    std::size_t k = 0;
    uint32_t y = x;
    for (; k < names; ++k) {
      y = x;
      if (in.take(y, u.list_day_letters.member[k])) break;
    }
    if (k == names || in.is(in.after(y), u.list_letter)) return false;
    day_start[days] = x;
    day_end[days] = y;
    day[days] = k;
    in.take(y, u.list_period);
    ++days;
    if (!in.next_is(y, u.list_hyphen)) break;
    x = rvm::tok_right(in.after(y));
    joint_end[days - 1] = x;
  }
  if (days < 3) return false;
  const rvm::PtrVar a = r.ptr_local(), b = r.ptr_local(day_end[days - 1]), none = r.ptr_local();
  r.call(u.list_trailing_period, none, b, none);
  const uint32_t end = b.get();
  for (int i = days - 1; i >= 0; --i) {
    if (i < days - 1) {
      a.set(r, day_end[i]);
      b.set(r, joint_end[i]);
      if (!r.insert(u.list_blank, a, b)) return false;
      b.set(r, day_end[i]);
    }
    a.set(r, day_start[i]);
    if (!r.insert(u.list_day_words.member[day[i]], a, b)) return false;
  }
  u.action_end.set(r, end);
  return true;
}

}  // namespace dede61::tokens
