// The phone stream's name values in value order, for loading the lexicon
// outside the program (tests and the benchmark).
#pragma once

namespace enus61_test {

inline const char* const kPhones[] = {"GAP", "b", "p",  "d", "t",  "F",  "?",  "k",  "g",  "D",  "T",  "v",  "f",
                                      "z",   "s", "Z",  "S", "J",  "C",  "h",  "m",  "n",  "G",  "r",  "l",  "y",
                                      "w",   "i", "I",  "e", "E",  "A",  "X",  "Xx", "H",  "x",  "R",  "L",  "@",
                                      "c@",  "a@", "Aa", "H@", "a", "u",  "U",  "o",  "c",  "Y",  "W",  "O",  "#"};
inline constexpr int kPhoneCount = sizeof kPhones / sizeof kPhones[0];

}  // namespace enus61_test
