// Homograph roots in sentences, through the engine's phonetic printout:
// each homograph gets the phones and stress of the reading its sentence
// decides.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"

namespace {

constexpr int32_t kUsEnglish = 0x10000;

// The phone blocks of the text's printout ("`[.0xb.1JEkt]": syllables
// with their stress, then their phones), one per word, in order.
std::vector<std::string> word_phones(const char* text) {
  std::vector<char> out(1 << 16);
  if (pv_text_phonemes_lang(text, kUsEnglish, out.data(), static_cast<int32_t>(out.size())) < 0) return {};
  const std::string printout(out.data());
  std::vector<std::string> words;
  for (std::size_t at = printout.find("`["); at != std::string::npos; at = printout.find("`[", at)) {
    const std::size_t end = printout.find(']', at);
    if (end == std::string::npos) break;
    words.push_back(printout.substr(at + 2, end - at - 2));
    at = end;
  }
  return words;
}

TEST(HomographSentences, EachHomographGetsTheReadingItsSentenceDecides) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, const char*>> expected;  // word index, its block
  };
  const Case cases[] = {
      // Noun or verb: the verb stressed late, the noun early.
      {"I object to the object.", {{1, ".0xb.1JEkt"}, {4, ".1ab.0JEkt"}}},
      {"They present a present.", {{1, ".0pri.1zEnt"}, {3, ".1prE.0zxnt"}}},
      {"We will not refuse the refuse.", {{3, ".0rx.1fyuz"}, {5, ".1rE.2fyuz"}}},
      {"Estimate the estimate.", {{0, ".1E.0stx.2met"}, {2, ".1E.0stx.0mxt"}}},
      // Verb or adjective.
      {"Please close the door; it is close.", {{1, ".1kloz"}, {6, ".1klos"}}},
      {"Separate the separate piles.", {{0, ".1sE.0pR.2et"}, {2, ".1sE.0pR.0Xt"}}},
      // Noun or adjective.
      {"I have a minute.", {{3, ".1mI.0nxt"}}},
      // Roots that were whole-word homographs, decided by their category:
      // the verb record and the noun, the past of dive and the bird, the
      // verb live and the adjective, read as a verb: its past, but the
      // bare verb after a modal, a do-word or to.
      {"I will record the record.", {{2, ".0rx.1kcrd"}, {4, ".1rE.0kRd"}}},
      {"I will read what I read yesterday.", {{2, ".1rid"}, {5, ".1rEd"}}},
      {"I want to read.", {{3, ".1rid"}}},
      {"The dove dove.", {{1, ".1dHv"}, {2, ".1dov"}}},
      {"They live here.", {{1, ".1lIv"}}},
      {"They saw a live show.", {{3, ".1lYv"}}},
      {"Live music lives here.", {{0, ".1lYv"}, {2, ".1lIvz"}}},
      {"I read it yesterday.", {{1, ".1rEF"}}},
      // A noun-or-verb root its word's category leaves open: the verb
      // after a have-auxiliary, between a noun or a verb and the
      // determiner of its object, and after a plural noun with no other
      // verb in the phrase; else the noun.
      {"She has read the letter.", {{2, ".1rEd"}}},
      {"Some leaders abuse their office.", {{2, ".0x.1byuz"}}},
      {"Please record the show.", {{1, ".0rx.1kcrd"}}},
      {"The roads wind through the hills.", {{2, ".1wYnd"}}},
      {"Child abuse hurts.", {{1, ".0x.1byus"}}},
      {"Fresh produce costs more.", {{1, ".1pro.0Fus"}}},
      // use: the verb unless its form or its neighbours make it the noun,
      // also after a plural subject with a noun-or-verb object.
      {"Most adults use e-mail.", {{2, ".1yuz"}}},
      {"Teachers often use chalk.", {{2, ".1yuz"}}},
      {"Make use of it; drug use rises.", {{1, ".1yus"}, {5, ".1yus"}}},
      {"He uses a pen, its uses are many.", {{1, ".1yu.0zXz"}, {5, ".1yu.0sXz"}}},
      {"It was used to build a useful road.", {{2, ".1yuzd"}, {6, ".1yus.0fxl"}}},
      // A common noun the lexicon leaves out, and a plural, are nouns by
      // their sets, so that the homograph after them is the verb.
      {"The boy dove off the bridge.", {{2, ".1dov"}}},
      {"The guards escort the prisoner.", {{2, ".0E.1skcrt"}}},
      // wind: the noun, and the verb after a modal and before -ing; the
      // noun inside a compound.
      {"The wind will wind down.", {{1, ".1wInd"}, {3, ".1wYnd"}}},
      {"The winding road.", {{1, ".1wYn.0dXG"}}},
      {"A whirlwind came.", {{1, ".1wRl.2wInd"}}},
      // does: the auxiliary, or the plural of doe. The auxiliary before
      // its subject pronoun is unstressed at 0 and keeps its full vowel.
      {"Does he know how many does?", {{0, ".1dHz"}, {5, ".1doz"}}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> words = word_phones(c.text);
    for (const auto& [at, phones] : c.expected) {
      ASSERT_LT(static_cast<std::size_t>(at), words.size()) << c.text;
      EXPECT_EQ(words[static_cast<std::size_t>(at)], phones) << c.text << " word " << at;
    }
  }
}

// The function words that can be content words, where case or a word far
// off decides: capitalised May is the month before a number (after the,
// too), before this or last and year, and before flowers, but the modal
// of a wish or a question; AM after a capitalised name is the noun (the
// radio band), lower-case am the reduced auxiliary.
TEST(HomographSentences, FunctionWordsThatCanBeNounsTakeTheReadingTheirNeighboursGive) {
  struct Case {
    const char* text;
    int at;
    const char* phones;
  };
  const Case cases[] = {
      {"May the fifth is a holiday.", 0, ".1me"},
      {"May this year was hot.", 0, ".1me"},
      {"May last year was cold.", 0, ".1me"},
      {"May flowers bloom.", 0, ".1me"},
      {"May this day be good.", 0, ".0mx"},
      {"May I go?", 0, ".0mx"},
      {"They tuned to Radio AM today.", 4, ".1Am"},
      {"They tuned to Radio am today.", 4, ".0xm"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> words = word_phones(c.text);
    ASSERT_LT(static_cast<std::size_t>(c.at), words.size()) << c.text;
    EXPECT_EQ(words[static_cast<std::size_t>(c.at)], c.phones) << c.text;
  }
}

}  // namespace
