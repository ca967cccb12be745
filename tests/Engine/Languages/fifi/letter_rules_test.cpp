// The Finnish letter rules, phone adjustments, syllables and word stress
// on prepared charts. A word is laid on inp as the word road leaves it:
// a word token over its letters, its edges on every stream, and its
// morphs: the first a root, each "|" starting a suffix, each "+" a further
// root (a compound part, whose seam is a syllable boundary too). The word
// steps then run as the word road runs them. Phones are read back by name,
// a long one with ":" after it and a glottal onset with "?" before it.
// Texts are written in UTF-8 and laid in the program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace fifi_letter_rules_test {
namespace {

using Finnish = program_test::Of<0x90000>;

// The program's code of the texts: Latin-1 letters, and š (no Latin-1
// letter) as Windows-1252 has it.
std::string code(const std::string& utf8) {
  std::string s = utf8;
  for (std::size_t at = s.find("š"); at != std::string::npos; at = s.find("š")) s.replace(at, 2, "\x9A");
  return program_test::windows_1252(s);
}

// How the word stands: its category and stress level, and where its
// morphs' phones come from.
struct Options {
  const char* category = "undef";
  int16_t stress_level = 0;
  const char* phones_assigned = "no";
};

class Word : public program_test::ProgramOf<Finnish> {
 protected:
  // Lays the words (blank-separated), their morphs and their edges on a
  // fresh instance, a blank between two words.
  void lay(const std::string& layout, const Options& o = {}) {
    TearDown();
    SetUp();
    std::vector<uint8_t> letters;
    struct Laid {
      std::vector<int> seams;  // letters before each morph's start, then the end
      std::vector<bool> roots;
    };
    std::vector<Laid> laid(1);
    laid.back().seams.push_back(0);
    laid.back().roots.push_back(true);
    for (char c : code(layout)) {
      if (c == '|' || c == '+') {
        laid.back().seams.push_back(static_cast<int>(letters.size()));
        laid.back().roots.push_back(c == '+');
        continue;
      }
      if (c == ' ') {
        laid.back().seams.push_back(static_cast<int>(letters.size()));
        laid.emplace_back();
        laid.back().seams.push_back(static_cast<int>(letters.size()) + 1);
        laid.back().roots.push_back(true);
      }
      const int v = value("inp", "name", c == ' ' ? " " : std::string(1, c).c_str());
      ASSERT_GE(v, 0) << layout;
      letters.push_back(static_cast<uint8_t>(v));
    }
    laid.back().seams.push_back(static_cast<int>(letters.size()));
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"), letters);
    words_.clear();
    for (const Laid& w : laid) {
      const uint32_t start = after(w.seams.front()), end = after(w.seams.back());
      insert_word(start, end);
      for (std::size_t k = 0; k + 1 < w.seams.size(); ++k) {
        const int name = value("morph", "name", w.roots[k] ? "root" : "suf");
        insert("morph", after(w.seams[k]), after(w.seams[k + 1]), {static_cast<uint8_t>(name)});
      }
      rvm::LangScope scope(program_->lang);
      for (const char* st : {"phone", "morph", "syllable"}) {
        vdef_proj(in_, start, stream(st));
        vdef_proj(in_, end, stream(st));
      }
      int parts = 0;
      for (std::size_t k = 0; k < w.roots.size(); ++k) {
        if (!w.roots[k]) continue;
        ++parts;
        if (k > 0) vdef_proj(in_, after(w.seams[k]), stream("syllable"));
      }
      words_.push_back({start, end, parts});
    }
    for (uint32_t w : chart_tokens("word")) {
      set_field(w, "word", "category", value("word", "category", o.category));
      set_field(w, "word", "stress_level", o.stress_level);
    }
    for (uint32_t m : chart_tokens("morph"))
      set_field(m, "morph", "phonesAssigned", value("morph", "phonesAssigned", o.phones_assigned));
    start_ = words_.front().start;
    end_ = words_.front().end;
    parts_ = words_.front().parts;
  }

  // The word's steps, as the word road runs them after its morphs: each
  // word's in turn.
  void letters_to_phones() { step("generate_diaphones"); }
  void all_steps() {
    for (std::size_t k = 0; k < words_.size(); ++k) {
      start_ = words_[k].start;
      end_ = words_[k].end;
      set_global("compound_part_no", static_cast<int16_t>(k == 0 ? parts_ : words_[k].parts));
      for (const char* rule :
           {"generate_diaphones", "adjust_phones", "create_syllables", "assign_stress", "break_into_phones"})
        step(rule);
    }
    start_ = words_.front().start;
    end_ = words_.front().end;
  }
  void step(const char* rule) {
    EXPECT_EQ(run_quietly(rule, ptr_cell(0, start_), ptr_cell(1, end_)), 0) << rule;
    EXPECT_EQ(rvmErrorThrown(in_), 0) << rule;
  }

  std::string phone(uint32_t t) const {
    std::string out = token_value(t, "phone", "after") == "glot" ? "?" : "";
    out += program_test::utf8_of_latin1(token_value(t, "phone", "name"));
    if (token_value(t, "phone", "length") == "long") out += ":";
    return out;
  }
  std::string phones() const {
    std::string out;
    for (uint32_t t : chart_tokens("phone")) out += (out.empty() ? "" : " ") + phone(t);
    return out;
  }
  // The syllables as their phones and values: "t a/1 l o/0".
  std::string syllables() const {
    std::string out;
    for (uint32_t s : chart_tokens("syllable")) {
      std::string ph;
      for (uint32_t t : tokens_over(s, "phone")) ph += (ph.empty() ? "" : " ") + phone(t);
      out += (out.empty() ? "" : " ") + ph + "/" + std::to_string(token_field(s, "syllable", "name"));
    }
    return out;
  }
  std::string morphs() const {
    std::string out;
    for (uint32_t m : chart_tokens("morph")) out += (out.empty() ? "" : " ") + token_value(m, "morph", "name");
    return out;
  }

  uint32_t after(int k) const { return mark_after("inp", k); }
  void set_field(uint32_t token, const char* s, const char* field, int v) {
    const rvm_stream_decl& d = streams()[stream(s)];
    const int f = rvm::field_number(manifest(), s, field);
    unsigned char* at = rvm::tok_data(token) + d.field_offsets[f];
    if (d.fields[f].type == rvm::kTypeShort)
      pvv::store<int16_t>(at, static_cast<int16_t>(v));
    else
      *at = static_cast<unsigned char>(v);
  }

  struct Laid {
    uint32_t start, end;
    int parts;
  };
  std::vector<Laid> words_;
  int parts_ = 0;
  uint32_t start_ = 0, end_ = 0;
};

struct Case {
  const char* word;
  const char* expected;
};

// Letters to phones over one root: long vowels from doubled letters, the
// glide that ends a diphthong, ng and nk, the letter with two phones, the
// digraphs and the loans' listed stretches.
TEST_F(Word, LettersToPhones) {
  const Case cases[] = {
      {"talo", "t a l o"},
      {"kaappi", "k a: p p i"},
      {"tietää", "t i e t A:"},
      {"laiva", "l a I v a"},
      {"kauan", "k a U a n"},
      {"täysi", "t A Y s i"},
      {"maailma", "m a: i l m a"},
      {"kenkä", "k e G k A"},
      {"kengät", "k e G A t"},
      {"xylofoni", "k s y l o f o n i"},
      {"åke", "o k e"},
      {"wc", "v k"},
      {"šakki", "S a k k i"},
      {"shakki", "S a k k i"},
      {"kissahan", "k i s s a h a n"},
      {"schnitzel", "S n i t s e l"},
      {"chef", "S e f"},
      {"chat", "C a t"},
      {"charter", "k a r t e r"},
      {"celsius", "s e l s i U s"},
      {"cd", "k d"},
      {"hockey", "h o k k i"},
      {"hockeyn", "h o k k i n"},
      {"leyda", "l e Y d a"},
      {"fair", "f e r"},
      {"aito", "a I t o"},
      {"yoga", "j o g a"},
      {"hobby", "h o b b i"},
      {"sarja", "s a r j a"},
      {"kerros", "k e R o s"},
      {"pizza", "p i s a"},
      {"zhivago", "Z i v a g o"},
      {"quinoa", "k v i n o a"},
      {"qatar", "k a t a r"},
      {"philadelphia", "f i l a d e l p h i a"},
      {"alpha", "a l f a"},
      {"kophi", "k o p h i"},
      {"thai", "t a I"},
      {"réka", "r k a"},
      {"eh", "e"},
      {"aaa", "a: a"},
  };
  for (const Case& c : cases) {
    lay(c.word);
    letters_to_phones();
    EXPECT_EQ(phones(), c.expected) << c.word;
  }
}

// Only unpronounced morphs are walked; a rule that takes the next morph's
// first letter (rr across a seam) leaves it pronounced once; the phones
// keep the morphs' boundaries.
TEST_F(Word, TheWalkGoesMorphByMorph) {
  lay("tor|ri");
  letters_to_phones();
  EXPECT_EQ(phones(), "t o R i");
  lay("talo|ssa");
  letters_to_phones();
  EXPECT_EQ(phones(), "t a l o s s a");
  EXPECT_TRUE(rvm::in_stream(in_, after(4), stream("phone")));
  lay("talo", {.phones_assigned = "dict"});
  letters_to_phones();
  EXPECT_EQ(phones(), "");
}

// The adjustments: a glottal onset on each root's first vowel in a
// stressed word; a suffix's first vowel that repeats the stem's last makes
// it long (and goes, with its morph when it was all of it); else a
// stem-final n before the suffix's k is velar; the boundary gemination
// after an e-stem of a noun or adjective, before a further root or a
// clitic at the root's end.
TEST_F(Word, PhoneAdjustments) {
  struct Adjusted {
    const char* word;
    Options options;
    const char* phones;
    const char* morphs;
  };
  const Adjusted cases[] = {
      {"ovi", {}, "?o v i", "root"},
      {"ovi", {.stress_level = -1}, "o v i", "root"},
      {"auto+ajo", {}, "?a U t o ?a j o", "root root"},
      {"talo|on", {}, "t a l o: n", "root suf"},
      {"talo|o", {}, "t a l o:", "root"},
      {"talo|a", {}, "t a l o a", "root suf"},
      {"on|ko", {.stress_level = -1}, "o G k o", "root suf"},
      {"on|ta", {.stress_level = -1}, "o n t a", "root suf"},
      {"huone+kalu", {.category = "nounadj"}, "h u o n e k k a l u", "root root"},
      {"huone+kalu", {}, "h u o n e k a l u", "root root"},
      {"venekin", {.category = "nounadj"}, "v e n e k k i n", "root"},
      {"kone+osa", {.category = "nounadj"}, "k o n e ?o s a", "root root"},
      {"talo+kin", {.category = "nounadj"}, "t a l o k i n", "root root"},
  };
  for (const Adjusted& c : cases) {
    lay(c.word, c.options);
    letters_to_phones();
    step("adjust_phones");
    EXPECT_EQ(phones(), c.phones) << c.word;
    EXPECT_EQ(morphs(), c.morphs) << c.word;
  }
}

// Syllables by their onsets and stress: primary on the first syllable,
// secondary on the first of every later part, 0 elsewhere; a seam is a
// syllable boundary; the diaphones end as their two phones.
TEST_F(Word, SyllablesAndStress) {
  const Case cases[] = {
      {"talo", "t a/1 l o/0"},
      {"kissa", "k i s/1 s a/0"},
      {"ranta", "r a n/1 t a/0"},
      {"stressi", "s t r e s/1 s i/0"},
      {"laiva", "l a I/1 v a/0"},
      {"kauan", "k a U/1 a n/0"},
      {"aie", "?a I/1 e/0"},
      {"atlas", "?a t/1 l a s/0"},
      {"afrikka", "?a/1 f r i k/0 k a/0"},
      {"abstrakti", "?a b/1 s t r a k/0 t i/0"},
      {"rauta+tie+asema", "r a U/1 t a/0 t i/2 e/0 ?a/2 s e/0 m a/0"},
      {"talon+omistaja", "t a/1 l o n/0 ?o/2 m i s/0 t a/0 j a/0"},
      {"talon+kauppa", "t a/1 l o n/0 k a U p/2 p a/0"},
      {"talo|ssa", "t a/1 l o s/0 s a/0"},
      {"a", "?a/1"},
      {"hm", "h m/1"},
      {"chat", "t S a t/1"},
  };
  for (const Case& c : cases) {
    lay(c.word);
    all_steps();
    EXPECT_EQ(syllables(), c.expected) << c.word;
  }
  // The affricate's two phones are marked as its halves.
  lay("chat");
  all_steps();
  const std::vector<uint32_t> ph = chart_tokens("phone");
  ASSERT_EQ(ph.size(), 4u);
  EXPECT_EQ(token_value(ph[0], "phone", "diaph_ghost"), "+C");
  EXPECT_EQ(token_value(ph[1], "phone", "diaph_ghost"), "+C");
  EXPECT_EQ(token_value(ph[2], "phone", "diaph_ghost"), "undefined");
}

// A word whose parts the word road left unsettled is still stressed on its
// first syllable: no root first, no morph at all, a count of parts below
// the roots it has.
TEST_F(Word, EveryWordIsStressedOnItsFirstSyllable) {
  lay("ssa");
  // The one morph a suffix.
  for (uint32_t m : chart_tokens("morph")) set_field(m, "morph", "name", value("morph", "name", "suf"));
  all_steps();
  EXPECT_EQ(syllables(), "s s a/1");
  lay("kala+sota");
  parts_ = 1;
  all_steps();
  EXPECT_EQ(syllables(), "k a/1 l a/0 s o/0 t a/0");
  // A 61-letter word read as one root: every syllable stressed once, the
  // first with primary stress.
  lay("lentokonesuihkuturbiinimoottoriapumekaanikkoaliupseerioppilas");
  all_steps();
  const std::vector<uint32_t> sylls = chart_tokens("syllable");
  ASSERT_GT(sylls.size(), 20u);
  EXPECT_EQ(token_field(sylls.front(), "syllable", "name"), 1);
  for (std::size_t k = 1; k < sylls.size(); ++k) EXPECT_EQ(token_field(sylls[k], "syllable", "name"), 0) << k;
  lay("kala", {.phones_assigned = "dict"});
  set_global("compound_part_no", 1);
  step("create_syllables");
  step("assign_stress");
  EXPECT_EQ(syllables(), "/1");
}

// The diaphones on laid phones: each becomes its two phones, marked as
// its halves; other phones stay.
// A vowel that begins a word begins its syllable: the onset takes no
// consonant of the word before it.
TEST_F(Word, AWordInitialVowelTakesNoConsonantOfTheWordBefore) {
  lay("ajat olla");
  all_steps();
  EXPECT_EQ(syllables(), "?a/1 j a t/0 ?o l/1 l a/0");
}

// Phonetic input keeps the stress its phones spell, syllable by syllable
// (none above 0 is 0; a syllable without a vowel repeats the one before).
TEST_F(Word, PhoneticInputKeepsItsOwnStress) {
  lay("kalat");
  letters_to_phones();
  const int16_t stresses[] = {2, -1};
  int k = 0;
  for (uint32_t t : chart_tokens("phone"))
    if (token_value(t, "phone", "class") == "vow") set_field(t, "phone", "stress", stresses[k++]);
  for (uint32_t m : chart_tokens("morph"))
    set_field(m, "morph", "phonesAssigned", value("morph", "phonesAssigned", "spr"));
  set_global("compound_part_no", 1);
  step("create_syllables");
  step("assign_stress");
  EXPECT_EQ(syllables(), "k a/2 l a t/0");
}

TEST_F(Word, DiaphonesBecomeTwoPhones) {
  rvm::LangScope scope(program_->lang);
  const uint32_t first = rvm::chart(in_)->start_mark;
  uint32_t at = first, next = 0;
  for (const char* name : {"C", "a", "J"}) {
    lay_phone(at, name, &next);
    at = next;
  }
  EXPECT_EQ(run_quietly("break_into_phones", ptr_cell(0, first), ptr_cell(1, at)), 0);
  EXPECT_EQ(phones(), "t S a d Z");
  std::string ghosts;
  for (uint32_t t : chart_tokens("phone")) ghosts += token_value(t, "phone", "diaph_ghost") + " ";
  EXPECT_EQ(ghosts, "+C +C undefined +J +J ");
}

}  // namespace
}  // namespace fifi_letter_rules_test
