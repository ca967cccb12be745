// How close the Italian categories and phrase breaks come to a reader's,
// measured on the hand-tagged sentences of data/sentences_tagged.txt read
// through the sentence loop. PV_ITIT61_SENTENCE_TUNING=<file> measures
// another table instead (the tuning table, data/sentences_tuning.txt) and
// prints its misses, holding nothing; the measured table's misses are never
// printed, so that no one tunes on it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/tagged_sentences.h"

namespace sentence_figures_test {
namespace {

using Italian = program_test::Of<0x50000>;

class SentenceFigures : public tagged_sentences::Reader<Italian> {
 protected:
  // The reader's proper names are the program's nouns and adjectives of
  // subcategory proper; the reader's auxiliaries are the forms of essere
  // and avere only, so the modals and the forms of stare and venire the
  // program reads as auxiliaries are the reader's verbs.
  tagged_sentences::Reading read(const std::string& text) {
    return Reader::read(text, [](const std::string& category, const std::string& subcat) {
      if (category == "nounadj" && subcat == "proper") return std::string("noun");
      if (category == "aux" && (subcat == "modal" || subcat == "fras")) return std::string("verb");
      return category;
    });
  }
  // A tuning table's sentence as the program read it: each word with its
  // category, subcategory and break priority, "||" where a phrase begins.
  std::string shown(const std::string& text) {
    std::string out;
    each_sentence(text, [&] {
      std::set<uint32_t> starts;
      for (uint32_t p : chart_tokens("inton_phr"))
        if (const auto words = tokens_over(p, "word"); !words.empty()) starts.insert(words.front());
      for (uint32_t w : chart_tokens("word")) {
        if (starts.count(w) && !out.empty()) out += " ||";
        out += " " + tagged_sentences::letters_of(names_over(w, "inp")) + "/" + token_value(w, "word", "category") +
               "." + token_value(w, "word", "subcat");
        if (const int32_t p = token_field(w, "word", "brk_priority")) out += "[" + std::to_string(p) + "]";
      }
      return true;
    });
    return out;
  }
};

// Recorded again on 2026-12-31 on the 119 sentences, after the function
// words, verb forms, adverbs and noun stems chosen on the tuning table, the
// capital È and the closing guillemet mended, and the modals scored as the
// reader's verbs: 699 of 777 scored words with the reader's category
// (90.0%; 83.7% before), 34 of 43 breaks right (79.1%; 34 of 44 before).
// Raised on 2026-12-31 after the noun stems, verb forms, participle stems
// and prepositions chosen on the second tuning table: 717 of 777 (92.3%),
// breaks as they were.
// Raised on 2026-12-31 after the coordinators, adverbs, imperatives,
// participle and noun stems chosen on the third tuning table: 720 of 777
// (92.7%), breaks as they were.
// Raised on 2026-12-31 after the noun and participle stems and the verb
// form chosen on the fourth tuning table: 722 of 777 (92.9%), breaks as
// they were.
// Raised on 2026-12-31 after the noun and adjective stems after an elided
// l' and d', the auxiliaries after an elided clitic and dentro as a word
// of three readings, chosen on the five tuning tables: 726 of 777
// (93.4%), breaks as they were.
// Raised on 2026-12-31 after the nouns that are verb forms too moved to the
// ambiguous verb stems, the infinitives no ending test reads made whole
// verb forms, and the noun and adjective stems chosen on the six tuning
// tables: 728 of 777 (93.7%), breaks as they were.
// Raised on 2026-12-31 after proprio and ora as adverbs that are nouns or
// adjectives too, mangi as a verb form and the noun stems of impiegato,
// posto, ore and uomo, chosen on the seven tuning tables: 729 of 777
// (93.8%), breaks as they were.
// Raised on 2026-12-31 after né, siccome, benché and purché as function
// words, altro and its forms as quantifiers, no as an adverb and the noun
// stems of appunti, caffè, incendio, progetto, ragione and sciopero,
// chosen on the eight tuning tables: 730 of 777 (94.0%), breaks as they
// were.
// Raised on 2027-01-01 after costa and finire as whole verb forms and the
// noun stems of chiesa, salata and vestito, chosen on the eight tuning
// tables: 733 of 777 (94.3%), breaks as they were.
// Raised on 2027-01-01 after piano out of the adverbs that are nouns
// too, the noun stems of piano, regalo and pazienti, the adjective stems
// of sporco, and benissimo among the adverbs, chosen on the nine tuning
// tables: 734 of 777 (94.5%), breaks as they were.
// Raised on 2027-01-01 after contro among the prepositions, terrà and
// cuoce among the whole words that are verbs, ammise and leggo among the
// whole verb forms, the noun stems of gradi, grazie, olio, parlamento and
// tasto and the adjective stem of vuoto, chosen on the ten tuning tables:
// 735 of 777 (94.6%), breaks as they were.
// Raised on 2027-01-01 after the noun and adjective stems, function words,
// adverbs and connectives, whole verb forms and participle stems chosen on
// the thirteenth to twentieth tuning tables and two tuning lists of
// everyday words: 742 of 777 (95.5%), breaks as they were.
// Measured again on 2027-01-01 after the twenty-third tuning table, the
// function-word forms after an elided pronoun (c'era) and conviene among
// the whole verb forms: 742 of 777 and 34 of 43, as they were.
// The aims are 95% and 85%; raise these when the rules get better.
constexpr double kRecordedCategoryShare = 742.0 / 777;
constexpr double kRecordedBreakShare = 34.0 / 43;

TEST_F(SentenceFigures, CategoriesAndBreaksHoldTheirRecord) {
  const char* tuning = std::getenv("PV_ITIT61_SENTENCE_TUNING");
  std::string file = tuning != nullptr ? tuning : "sentences_tagged.txt";
  if (file.find('/') == std::string::npos) file = std::string(PV_ITIT61_TEST_DATA) + "/" + file;
  const std::vector<tagged_sentences::Sentence> table = tagged_sentences::read_table(file);
  // The reported table holds at least 100 sentences; a tuning table may be smaller.
  ASSERT_GE(table.size(), tuning != nullptr ? 1u : 100u);
  const tagged_sentences::Score got = tagged_sentences::score(table, [&](const std::string& t) { return read(t); });
  std::printf("itit61: categories right: %d of %d words (%.1f%%); breaks right: %d of %d (%.1f%%)\n", got.right,
              got.words, 100 * got.category_share(), got.breaks_right, got.breaks_counted, 100 * got.break_share());
  if (tuning != nullptr) {
    std::printf("costliest misses:\n%s", got.costliest(25).c_str());
    std::printf("misses:\n%s", got.misses.c_str());
    if (std::getenv("PV_ITIT61_SENTENCE_READINGS") != nullptr)
      for (const tagged_sentences::Sentence& s : table) std::printf("reading:%s\n", shown(s.text).c_str());
    return;
  }
  EXPECT_GE(got.category_share(), kRecordedCategoryShare - 0.01);
  EXPECT_GE(got.break_share(), kRecordedBreakShare - 0.01);
}

}  // namespace
}  // namespace sentence_figures_test
