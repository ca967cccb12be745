// The digit literals the German number readers match digits by.
#pragma once

#define GER_DIGIT_NAMES                                                                                    \
  "numbers.digit.0 numbers.digit.1 numbers.digit.2 numbers.digit.3 numbers.digit.4 numbers.digit.5 "      \
  "numbers.digit.6 numbers.digit.7 numbers.digit.8 numbers.digit.9"
