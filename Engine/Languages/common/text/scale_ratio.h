// A map's or a model's scale after its word (escala 1:72, scale 1:50,000,
// échelle 1/48): the colon or the slash between one and the second number
// becomes the program's joint (para, to, à), where the colon made a clock
// time of the pair (one fifty, uma e setenta e dois, une heure vingt-cinq)
// and the slash was named. After a clock's article (a escala das 10:30) the
// pair stays a time. The numbers are read on as any other. The view names
// the input stream inp, its digit type and the word stream word; the
// marks (the colon, the slash if any), the scale's words, the clock's articles
// and the joint are the program's. The scale's word stands a gauge's name
// and the bracket's mark back at most (escala HO (1:87)).
//
// A match's score or a goal count after its word (reti 3:1, goles 52:18)
// is joined the same way (tre a uno, cincuenta y dos a dieciocho), where
// the colon was named: its first number is any of up to three digits,
// and the words are the program's score words.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"

namespace lang_common::text::numbers {

inline constexpr int kScaleWordReach = 3;
inline constexpr int kMostScoreDigits = 3;

// A program whose slash after one reads a model's part of its size (1/35
// scale: one thirty-fifth) gives no slash.
struct ScaleRatio {
  const rvm::use::Text& colon;
  const rvm::use::Text* slash;
  const rvm::use::Set &scale_words, &clock_before;
  const rvm::use::Text& joint;
  // A score's first number is any; a scale's is one.
  bool score = false;
};
template <class U>
void join_scale_ratio(rvm::Rule& r, const U& u, uint32_t first, const ScaleRatio& s) {
  uint32_t run_end = 0, second_at = 0, second_end = 0;
  const int first_digits = digit_run(r, u, first, &run_end);
  const bool first_fits = s.score ? first_digits > 0 && first_digits <= kMostScoreDigits
                                  : first_digits == 1 && digit_at(r, u, first) == 1;
  if (!first_fits) return;
  const auto slash_at = [&](uint32_t pos, uint32_t* after) {
    return s.slash != nullptr && spells(r, u.inp, pos, *s.slash, after);
  };
  if (!spells(r, u.inp, run_end, s.colon, &second_at) && !slash_at(run_end, &second_at)) return;
  if (digit_run(r, u, second_at, &second_end) == 0 || is_digit_at(r, u, second_end) ||
      spells(r, u.inp, second_end, s.colon, nullptr) || slash_at(second_end, nullptr))
    return;
  if (lang_common::text::word_earlier_at(r, u, first, s.scale_words, kScaleWordReach) == 0 ||
      lang_common::text::word_before_in(r, u, first, s.clock_before))
    return;
  const rvm::PtrVar mark = r.ptr_local(run_end), b = r.ptr_local(second_at);
  r.insert(s.joint, mark, b);
}

}  // namespace lang_common::text::numbers
