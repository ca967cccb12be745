/*
 * Pins how phoneme codes turn into readable respellings: bare codes, whole replacement texts, and
 * the wording meant to be spoken.
 */
#include <gtest/gtest.h>

#include "App/PhoneticRespelling.h"

namespace {

namespace PR = parlandor::PhoneticRespelling;

TEST(PhoneticRespelling, Codes) {
  // Digit 1 after the dot gives capitals, 0 and 2 small letters. A part without a vowel joins its
  // neighbour: .0s.1ta becomes STAH.
  const std::pair<const char*, const char*> rows[] = {
      {".0tx.1me.0to", "tuh-MAY-toh"}, {"to", "toh"},          {".1sta.0ts", "STAHTS"},
      {".1kar", "KAR"},                {".1ka.0ro", "KAR-roh"}, {".1fyu", "FEW"},
      {".1yu", "YOO"},                 {".1hA.0pi", "HAP-pee"}, {".0hA", "ha"},
      {".1W", "OW"},                   {".1nW", "NAU"},         {".1Wt", "OUT"},
      {".1ba.1ba", "BAH-bah"},         {".2ba.0ba", "bah-bah"}, {".0bR.1dR", "ber-DUR"},
      {".1Y.0sY", "EYE-sigh"},         {"..1ka.", "KAH"},       {".0s.1ta", "STAH"},
  };
  // The fallback text makes a refused code show up as a plain mismatch.
  for (const auto& [code, want] : rows) EXPECT_EQ(PR::respellCode(code).value_or("<none>"), want) << code;
  for (const char* bad : {".3ka", ".1k'a", ".1kaL", ".1st", "", ".1ka2"})
    EXPECT_EQ(PR::respellCode(bad), std::nullopt) << bad;
}

TEST(PhoneticRespelling, ReplacementsAndSpokenText) {
  EXPECT_EQ(PR::respell("big `[.1ba.0ba]"), "big BAH-bah");
  EXPECT_EQ(PR::respell("`p200 `[.1ba]"), "BAH");
  EXPECT_EQ(PR::respell("`[.1ba"), std::nullopt);
  EXPECT_EQ(PR::respell("`[.1b a]"), std::nullopt);  // a block cut by a space
  EXPECT_EQ(PR::respell("a[b"), std::nullopt);
  // The command is dropped beside a block, but alone it leaves nothing to respell.
  EXPECT_EQ(PR::respell("`p200"), std::nullopt);

  EXPECT_EQ(PR::spoken("`[.0tx.1me.0to]"), "tuh-may-toh, stress on may");
  EXPECT_EQ(PR::spoken("`[.2ba.0ba]"), "bah-bah");
  EXPECT_EQ(PR::spoken("plain Words"), "plain Words");
  // respellCode refuses this code, yet spoken returns a fixed phrase, not the raw symbols.
  EXPECT_EQ(PR::spoken("`[.1kaL]"), "phonetic entry");
}

}  // namespace
