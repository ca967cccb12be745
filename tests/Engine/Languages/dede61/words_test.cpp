// The German word level's driver and dictionaries on the words of a
// sentence read by the text stage: the dictionaries' phones and morphs,
// the user's root dictionary before the built-in ones, and the morph
// analysis's promise that every word ends with a root. The other stages'
// rules that are not built yet fail and are counted; what is tested here
// is what the driver's order and the dictionaries decide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/dede61/dede61_final.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "tests/Engine/Languages/dede61/german_chart.h"
#include "tests/Engine/Runtime/dictionaries/user_dict_scope.h"

namespace {

class GermanWords : public dede61_test::GermanChart {
 protected:
  // Reads the text's first sentence and runs the word level over it; the
  // log of the run is kept in said_.
  void speak(const char* text) {
    said_ = read_sentence(text);
    const std::vector<uint32_t> w = chart_tokens("word");
    ASSERT_FALSE(w.empty()) << text;
    testing::internal::CaptureStderr();
    rc_ = run("word_level_rules", ptr_cell(0, ptr("chart_start")), ptr_cell(1, rvm::tok_right(w.back())));
    said_ += testing::internal::GetCapturedStderr() + log();
  }
  // Each word read afresh, with the stress values of its syllables.
  template <std::size_t N>
  void expect_stress(const std::pair<const char*, const char*> (&cases)[N]) {
    for (const auto& [text, stress] : cases) {
      TearDown();
      SetUp();
      speak(text);
      EXPECT_EQ(rc_, 0) << said_;
      EXPECT_EQ(syllable_values(), stress) << text;
    }
  }
  // Each word read afresh, with its phones.
  template <std::size_t N>
  void expect_phones(const std::pair<const char*, const char*> (&cases)[N]) {
    for (const auto& [text, phones] : cases) {
      TearDown();
      SetUp();
      speak(text);
      EXPECT_EQ(rc_, 0) << said_;
      EXPECT_EQ(over(0, "phone"), phones) << text << ": " << morphs_of(0);
    }
  }
  // The word read afresh: its phones and the stress values of its
  // syllables.
  void expect_reading(const std::string& text, const std::string& phones, const std::string& stress) {
    TearDown();
    SetUp();
    speak(text.c_str());
    EXPECT_EQ(rc_, 0) << said_;
    EXPECT_EQ(over(0, "phone"), phones) << text;
    EXPECT_EQ(syllable_values(), stress) << text;
  }
  // The k-th word token (from 0).
  uint32_t word_token(std::size_t k) const {
    const std::vector<uint32_t> w = chart_tokens("word");
    return k < w.size() ? w[k] : 0;
  }
  // The names of a stream's tokens over the k-th word, blank-separated.
  std::string over(std::size_t k, const char* stream_name) const {
    const uint32_t w = word_token(k);
    return w == 0 ? "?" : names_over(w, stream_name);
  }

  // Phones laid over the input from character `from` on, each over the
  // letters it stands for ({letters, phone, after mark}), and syllables
  // over letters ({letters, value}); both under the program's scope.
  struct Laid {
    int letters;
    const char* name;
    const char* after;
  };
  void lay_phones(int from, std::initializer_list<Laid> phones) {
    rvm::LangScope scope(program_->lang);
    const int ph = stream("phone");
    const rvm_stream_decl& d = streams()[ph];
    for (const Laid& l : phones) {
      const uint32_t a = mark_after("inp", from), b = mark_after("inp", from + l.letters);
      ASSERT_EQ(vdef_proj(in_, a, ph), 1);
      ASSERT_EQ(vdef_proj(in_, b, ph), 1);
      unsigned char v[2] = {static_cast<unsigned char>(value("phone", "name", l.name)), 0};
      const rvm_value_ref ref{v, rvm::field_type(ph, 0), 0};
      ASSERT_EQ(vins_tok(in_, ph, a, b, &ref), 1) << l.name;
      const uint32_t t = rvm::right(in_, a, ph);
      std::memcpy(rvm::tok_data(t), static_cast<const unsigned char*>(d.feature_table) + d.feature_row_size * v[0],
                  static_cast<std::size_t>(d.feature_length));
      if (l.after != nullptr)
        rvm::tok_data(t)[d.field_offsets[rvm::field_number(manifest(), "phone", "after")]] =
            static_cast<unsigned char>(value("phone", "after", l.after));
      from += l.letters;
    }
  }
  void lay_syllables(int from, std::initializer_list<std::pair<int, int16_t>> syllables) {
    rvm::LangScope scope(program_->lang);
    const int syl = stream("syllable");
    for (const auto& [letters, stress] : syllables) {
      const uint32_t a = mark_after("inp", from), b = mark_after("inp", from + letters);
      ASSERT_EQ(vdef_proj(in_, a, syl), 1);
      ASSERT_EQ(vdef_proj(in_, b, syl), 1);
      int16_t v = stress;
      const rvm_value_ref ref{&v, rvm::field_type(syl, 0), 0};
      ASSERT_EQ(vins_tok(in_, syl, a, b, &ref), 1);
      from += letters;
    }
  }
  // The stem repair on the current word from character `from` to `to`.
  int32_t repair(int from, int to) {
    set_ptr("cur_word_start", mark_after("inp", from));
    set_ptr("cur_word_end", mark_after("inp", to));
    return run("repair_stem", ptr_cell(0, mark_after("inp", from)), ptr_cell(1, mark_after("inp", to)));
  }
  // The syllables' values, blank-separated.
  std::string syllable_values() const {
    std::string out;
    for (uint32_t t : chart_tokens("syllable"))
      out += (out.empty() ? "" : " ") + std::to_string(token_value("syllable", t));
    return out;
  }
  int32_t token_value(const char* s, uint32_t t) const {
    const rvm_stream_decl& d = streams()[stream(s)];
    return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[0], d.fields[0].type);
  }

  bool token_name_is(uint32_t phone, const char* name) const {
    return rvm::tok_data(phone)[streams()[stream("phone")].field_offsets[0]] == value("phone", "name", name);
  }

  // The k-th word's morphs with their letters: "preis:root list:root e:infl".
  std::string morphs_of(std::size_t k) const {
    const uint32_t w = word_token(k);
    if (w == 0) return "?";
    const std::string text = letters();
    std::string out;
    for (uint32_t m : tokens_over(w, "morph")) {
      const int from = place_of(rvm::tok_left(m)), to = place_of(rvm::tok_right(m));
      out += (out.empty() ? "" : " ") + (from >= 0 && to >= from ? text.substr(from, to - from) : "?") + ":" +
             streams()[stream("morph")].fields[0].value_names[token_value("morph", m)];
    }
    return out;
  }

  std::string said_;
  int32_t rc_ = 0;
};

// A word's morphs and phones as the dictionaries leave them.
struct WordReading {
  const char* text;
  std::size_t word;
  const char* morphs;
  const char* phones;
};

// The words dictionary (14), the roots (6) and the homograph words (9)
// give a word its phones and morphs at once; a word no dictionary knows
// still ends with one root morph, its phones the letter rules'. The
// diphthongs are split last, as the speech stage reads them.
TEST_F(GermanWords, DictionariesGiveTheirWordsPhonesAndMorphs) {
  const WordReading cases[] = {
      {"Das Restaurant ist okay.", 1, "root", "r E s t o r a~"},
      {"Das Restaurant ist okay.", 3, "root", "o k e"},
      {"Ein Computer.", 1, "root", "k O m p j u t R"},
      {"Der B\xfcro.", 1, "root", "b y r o"},
      {"Am Staubecken.", 1, "root suf", "S t A w b E k @ n"},
      {"Das Haus.", 1, "root", "h A w s"},
      // A root's final obstruent is devoiced at the syllable's end only.
      {"Das Pferd.", 1, "root", "p f e R t"},
      {"Die Pferde.", 1, "root infl", "p f e R d @"},
      {"Sie ist naiv.", 2, "root", "n A i f"},
      {"Das naive Kind.", 1, "root infl", "n A i v @"},
      // A root's -el after two consonants is cut as the syllable it is,
      // reduced, where the root's only vowel begins it.
      {"Die Inseln.", 1, "root suf infl", "I n z @ l n"},
      {"Der Igel.", 1, "root", "i g @ l"},
      // ... and so has an -el or -er whose stem's only vowel begins it,
      // also under a prefix and before an ending (Apfel, erinnern).
      {"Der Apfel.", 1, "root", "A p f @ l"},
      {"Die \xc4pfel.", 1, "root", "E p f @ l"},
      {"Wir erinnern uns.", 1, "pre root infl", "E R I n R n"},
      {"Sie hat es ge\xe4ndert.", 3, "pre root infl", "g @ E n d R t"},
      // A feminine noun's plural -n is cut, and the -er before it.
      {"Die Federn.", 1, "root infl infl", "f e d R n"},
      // A noun in -t that is no verb's third person keeps its t and its
      // short vowel (ruft: ruf-t).
      {"Die Gruft.", 1, "root", "g r U f t"},
      // Hochzeit's short o, also before a later part, where the root hoch
      // of Hochhaus reads it long.
      {"Die Hochzeitstorte.", 1, "root infl root infl", "h O x t s A j t s t O R t @"},
      {"Das Hochhaus.", 1, "root root", "h o x h A w s"},
      // Werkstatt's st begins its later syllable as a stem's st, alone and
      // as a compound's later part.
      {"Die Werkstatt.", 1, "root", "v E R k S t A t"},
      {"Die Tischlerwerkstatt.", 1, "root suf root", "t I S l R v E R k S t A t"},
      // Strasse's long a also where the strippers leave its stem strass:
      // before the plural's -en and as a later part before its -e.
      {"Die Strasse.", 1, "root", "S t r a s @"},
      {"Die Strassen.", 1, "root infl", "S t r a s @ n"},
      {"Die Hauptstrasse.", 1, "root root infl", "h A w p t S t r a s @"},
      {"Die Seestrasse.", 1, "root root infl", "z e S t r a s @"},
      // Band is no root entry: its compounds read the native word's a.
      {"Das Armband.", 1, "root root", "A R m b A n t"},
  };
  for (const WordReading& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    EXPECT_EQ(rc_, 0) << said_;
    EXPECT_EQ(over(c.word, "morph"), c.morphs) << c.text;
    EXPECT_EQ(over(c.word, "phone"), c.phones) << c.text;
  }
}

// The -ität roots the dictionary gives their phones read the suffix's
// long vowel, so the root stress falls on it (Qualit'ät, not Q'ualität).
TEST_F(GermanWords, ADictionaryRootInItaetIsStressedOnIt) {
  for (const char* text : {"Die Qualit\xe4t.", "Die Universit\xe4t."}) {
    TearDown();
    SetUp();
    speak(text);
    EXPECT_EQ(rc_, 0) << said_;
    const std::string values = syllable_values();
    ASSERT_FALSE(values.empty()) << text;
    // The article's syllable, then the word's: its last syllable primary.
    EXPECT_EQ(values.substr(values.size() - 1), "1") << text << ": " << values;
    EXPECT_EQ(std::count(values.begin(), values.end(), '1'), 1) << text << ": " << values;
  }
}

// The dictionary roots whose stress neither their phones nor their
// letters tell take it by their whole stem: the French loans on their
// nasal or their -ett, the -ie loans on the -ie, Familie on the vowel
// before its glide.
TEST_F(GermanWords, DictionaryLoansTakeTheirStressByTheirStem) {
  const std::pair<const char*, const char*> cases[] = {
      {"Balkon.", "0 1"},      {"Restaurant.", "2 0 1"}, {"Ballett.", "0 1"},
      {"Demokratie.", "2 0 0 1"}, {"Familie.", "0 1 0"},  {"Familien.", "0 1 0"},
      // ... an -ee or -eau on it; an e-final root on the vowel before its
      // e; Chaos and the places in -furt and -land on their first.
      {"Idee.", "0 1"},        {"Niveau.", "0 1"},      {"Banane.", "0 1 0"},
      {"Schokolade.", "2 0 1 0"}, {"Chaos.", "1 0"},   {"Deutschland.", "1 0"},
      // The whole words' dictionary alike, and a homograph root: be|inhalt
      // on its in.
      {"Download.", "1 0"},    {"Okay.", "0 1"},        {"beinhalten.", "0 1 0 0"},
      // An -or stem on its -or before an ending only.
      {"Lektor.", "1 0"},      {"Lektorinnen.", "0 1 0 0"},
      {"Direktor.", "0 1 0"},  {"Direktoren.", "2 0 1 0"},
      // Termin on its -in, which is no feminine ending; Nachbar, whose nach
      // is no particle, on its first.
      {"Termin.", "0 1"},      {"Termine.", "0 1 0"},   {"Nachbar.", "1 0"},
  };
  expect_stress(cases);
}

// The adjectives in -iell on their -ell, inflected or not, and the loans
// whose stress the letters would put on an earlier vowel: on their last
// (Delfin, Tendenz, Instrument) or on their first
// (Alkohol, Ozean, Pinguin).
TEST_F(GermanWords, LoansTakeTheStressOfTheirStemSet) {
  const std::pair<const char*, const char*> cases[] = {
      {"speziell.", "0 1"},     {"offizielle.", "2 0 1 0"}, {"materiell.", "2 0 1"},
      {"Delfin.", "0 1"},       {"Tendenz.", "0 1"},        {"Instrument.", "2 0 1"},
      {"Skandal.", "0 1"},
      {"Alkohol.", "1 0 0"},
      {"Ozean.", "1 0 0"},      {"Pinguin.", "1 0 0"},
      // allgemein, one stem, on its last vowel as all|gemein would be.
      {"allgemein.", "2 0 1"},  {"allgemeine.", "2 0 1 0"},
      // Rücksicht, a native stem the root stress put on its second
      // syllable: on its first, with its forms.
      {"R\xfc" "cksicht.", "1 0"}, {"R\xfc" "cksichten.", "1 0 0"},
      // Heimat, whose long last vowel takes no stress, and its compounds.
      {"Heimat.", "1 0"}, {"Heimatland.", "1 0 2"},
      // heimlich, Heim and its -lich, whose suffix takes no stress.
      {"heimlich.", "1 0"}, {"Heimlichkeit.", "1 0 0"},
      // Notiz, a loan on its last vowel, and its compounds on it too.
      {"Notiz.", "0 1"}, {"Notizbuch.", "0 1 2"},
  };
  expect_stress(cases);
}

// The root stress weighs the stem's own vowels only. Where one phone spans
// the stem's end (the affricate of arbeit's t and the linking s), the
// suffix after the s is no candidate: arbeitslos is stressed on ar-, as
// Arbeit is, not on its -los.
TEST_F(GermanWords, TheRootStressTakesNoVowelAfterTheStem) {
  for (const char* text : {"arbeitslos.", "Arbeitswert.", "Arbeit."}) {
    TearDown();
    SetUp();
    speak(text);
    EXPECT_EQ(rc_, 0) << said_;
    const std::string values = syllable_values();
    EXPECT_EQ(values.substr(0, 2), "1 ") << text << ": " << values;
    EXPECT_EQ(std::count(values.begin(), values.end(), '1'), 1) << text << ": " << values;
  }
}

// A particle standing as its own word takes the stress of the particle
// after its hin-, her- or vor- (hinaus, herein, voraus), as zur\xfcck and
// empor do: the root stress alone would put it on the first syllable.
TEST_F(GermanWords, AParticleAloneIsStressedOnItsLastPart) {
  const std::pair<const char*, const char*> cases[] = {
      {"hinaus.", "0 1"}, {"herein.", "0 1"}, {"vorbei.", "0 1"}, {"zur\xfc" "ck.", "0 1"},
      {"empor.", "0 1"},  {"herab.", "0 1"},  {"heran.", "0 1"},  {"herauf.", "0 1"},
      {"heraus.", "0 1"}, {"herum.", "0 1"},  {"hervor.", "0 1"},
      {"hinab.", "0 1"},  {"hinauf.", "0 1"}, {"hinein.", "0 1"}, {"hinweg.", "0 1"},
      {"hinzu.", "0 1"},  {"umher.", "0 1"},  {"voran.", "0 1"},  {"voraus.", "0 1"},
      // ... and entgegen and zusammen on their middle one.
      {"entgegen.", "0 1 0"}, {"zusammen.", "0 1 0"},
      // ... and so are the particles whose -er is a syllable of its own.
      {"her\xfc" "ber.", "0 1 0"}, {"vor\xfc" "ber.", "0 1 0"}, {"herunter.", "0 1 0"},
  };
  expect_stress(cases);
}

// The -er of a particle or prefix before a root is a syllable of its own.
TEST_F(GermanWords, AParticlesErIsASyllableOfItsOwn) {
  const std::pair<const char*, const char*> cases[] = {
      {"Unterhaltung.", "0 0 1 0"}, {"\xfc" "berall.", "0 0 1"},   {"wiederholen.", "0 0 1 0"},
      {"hinterlassen.", "0 0 1 0"}, {"weitergehen.", "1 0 2 0"},
  };
  expect_stress(cases);
}

// The pipeline on a word: a root the dictionary gave its phones keeps them
// (the letter rules, which would read Restaurant's letters otherwise, are
// not run on it); a root no dictionary knows goes through the strippers
// and the letter rules. Either way the word gets its syllables and its
// primary stress, and its diphthongs are split last.
TEST_F(GermanWords, ThePipelineRunsItsStepsInOrder) {
  const struct {
    const char* text;
    const char* morphs;
    const char* phones;
  } cases[] = {
      {"Restaurant.", "root", "r E s t o r a~"},
      {"Haus.", "root", "h A w s"},
      {"Kinder.", "root infl", "k I n d R"},
      // A compound's parts each read their own letters: the t of Rat takes
      // no h of Haus with it.
      {"Rathaus.", "root root", "r a t h A w s"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    EXPECT_EQ(rc_, 0) << said_;
    EXPECT_EQ(over(0, "morph"), c.morphs) << c.text;
    EXPECT_EQ(over(0, "phone"), c.phones) << c.text;
    EXPECT_NE((" " + syllable_values() + " ").find(" 1 "), std::string::npos) << c.text << ": " << syllable_values();
  }
}

// The sentence loop hands the word level a window from the sentence's
// start to two words past the word in hand, once per word: the level moves
// the window's start on to its end, so each word goes through the
// pipeline once. Run again over a word, the pipeline gave the destressed
// one-syllable words da and er a primary stress.
TEST_F(GermanWords, TheSentenceLoopRunsEachWordThroughThePipelineOnce) {
  speak("Da kam er.");
  EXPECT_EQ(pvv::load<uint32_t>(cells_, 4), rvm::tok_right(word_token(2)));
  TearDown();
  SetUp();
  read_sentence("Da kam er.");
  {
    rvm::LangScope scope(program_->lang);
    set_global("environment_mode", static_cast<int16_t>(global("env_no_speech")));
  }
  speak_words_quietly("Da kam er.");
  EXPECT_EQ(syllable_values(), "0 1 0");
}

// While another language's rules run, the German pipeline leaves the word
// alone and the entry still succeeds.
TEST_F(GermanWords, AnotherLanguageLeavesTheWordAlone) {
  said_ = read_sentence("Restaurant.");
  set_global("current_language", 1);
  const uint32_t w = word_token(0);
  set_ptr("cur_word_start", rvm::tok_left(w));
  set_ptr("cur_word_end", rvm::tok_right(w));
  EXPECT_EQ(run_quietly("symbolic_rules"), 0);
  EXPECT_EQ(over(0, "morph"), "");
  EXPECT_EQ(run_quietly("internal_dict_lookup", ptr_cell(0, rvm::tok_left(w)), ptr_cell(1, rvm::tok_right(w))),
            pvv::kRuleFailed);
}

// Each word is analysed with the compound cuts clear: a cut an earlier
// word left does not place this word's.
TEST_F(GermanWords, EachWordStartsWithClearCuts) {
  said_ = read_sentence("Das Haus.");
  const uint32_t w = word_token(1);
  set_ptr("compound_split", rvm::tok_left(w));
  set_ptr("hyphen_split", rvm::tok_left(w));
  EXPECT_EQ(run_quietly("do_morphology", ptr_cell(0, rvm::tok_left(w)), ptr_cell(1, rvm::tok_right(w))), 0);
  EXPECT_EQ(ptr("compound_split"), 0u);
  EXPECT_EQ(ptr("hyphen_split"), 0u);
  // A word that has its morphs already is not analysed again.
  set_ptr("compound_split", rvm::tok_left(w));
  EXPECT_EQ(run_quietly("do_morphology", ptr_cell(0, rvm::tok_left(w)), ptr_cell(1, rvm::tok_right(w))), 0);
  EXPECT_EQ(ptr("compound_split"), rvm::tok_left(w));
  EXPECT_EQ(over(1, "morph"), "root");
}

// The homograph roots choose their phones by what follows the root, by
// the word's category, by the root's place in the word, or build them
// around a vowel with a glottal onset.
TEST_F(GermanWords, HomographRootsChooseTheirPhones) {
  struct Case {
    const char* text;
    int from, to;          // the root's letters
    const char* category;  // the word's, or nullptr
    const char* phones;
  };
  const Case cases[] = {
      {"Charakter.", 0, 9, nullptr, "k a r A k t @ r"},
      {"Charaktere.", 0, 9, nullptr, "k a r A k t e r"},
      {"Charakteren.", 0, 9, nullptr, "k a r A k t e r"},
      {"Weg.", 0, 3, "adv", "v E k"},
      {"Weg.", 0, 3, "noun", "v e g"},  // devoiced at the syllable's end, not before -e
      // The adverb takes no ending or prefix: a weg inside a longer word is
      // long whatever the category says.
      {"Wege.", 0, 3, "adv", "v e g"},
      {"bewegen.", 2, 5, nullptr, "v e g"},
      {"Doktoren.", 0, 6, nullptr, "d O k t o R"},  // the whole word's root
      {"Autorin.", 0, 5, nullptr, "aw t o r"},
      {"Autor.", 0, 5, nullptr, "aw t o R"},
      {"Lektorinnen.", 0, 6, nullptr, "l E k t o r"},
      {"naiv.", 0, 4, nullptr, "n a i v"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    said_ = read_sentence(c.text);
    const uint32_t w = word_token(0);
    if (c.category != nullptr) {
      rvm::LangScope scope(program_->lang);
      const rvm_stream_decl& d = streams()[stream("word")];
      rvm::tok_data(w)[d.field_offsets[rvm::field_number(manifest(), "word", "category")]] =
          static_cast<unsigned char>(value("word", "category", c.category));
    }
    set_ptr("whole_word_start", rvm::tok_left(w));
    set_ptr("whole_word_end", rvm::tok_right(w));
    set_ptr("cur_word_end", rvm::tok_right(w));
    EXPECT_EQ(run_quietly("ger_homog_roots", ptr_cell(0, mark_after("inp", c.from)), ptr_cell(1, mark_after("inp", c.to))),
              0)
        << c.text;
    EXPECT_EQ(over(0, "phone"), c.phones) << c.text;
  }
  // The vowel inside naiv has its glottal onset.
  EXPECT_EQ(token_field("phone", 2, "after"), value("phone", "after", "glot"));
  EXPECT_NE(token_field("phone", 1, "after"), value("phone", "after", "glot"));
}

// The user's root dictionary is asked before every built-in one: a
// phonetic entry gives the word its phones, a spelled one is read again
// through the built-in dictionaries, and an entry that is neither is
// reported, which puts the word's letters back, and the word goes on
// through the built-in dictionaries.
TEST_F(GermanWords, AUsersRootEntryWinsOverTheBuiltInRoots) {
  struct Case {
    const char* text;
    const char* key;
    const char* translation;
    const char* morphs;
    const char* phones;
    const char* letters;
  };
  const Case cases[] = {
      {"Restaurant.", "restaurant", "`[rEs.to.1rAn]", nullptr, "r E s t o r A n", nullptr},
      {"Kompjuter.", "kompjuter", "computer", "root", "k O m p j u t R", "computer"},
      {"Restaurant.", "restaurant", "lokal", "root", "l o k a l", "lokal"},
      {"Restaurant.", "restaurant", "123", "root", "r E s t o r a~", "restaurant"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    {
      // The start gives the user dictionaries their volumes.
      rvm::LangScope scope(program_->lang);
      testing::internal::CaptureStderr();
      ASSERT_EQ(program_->lang->proc_start(in_), 0);
      testing::internal::GetCapturedStderr();
    }
    dict_test::UserDictScope dict(in_);
    ASSERT_FALSE(dict.failed());
    ASSERT_EQ(dict.add(global("user_root_volume"), c.key, c.translation), 0);
    set_global("user_rootdict_on", 1);
    speak(c.text);
    EXPECT_EQ(rc_, 0) << said_;
    if (c.morphs != nullptr) {
      EXPECT_EQ(over(0, "morph"), c.morphs) << c.translation;
    }
    EXPECT_EQ(over(0, "phone"), c.phones) << c.translation;
    if (c.letters != nullptr) {
      EXPECT_NE(letters().find(c.letters), std::string::npos) << letters();
    }
  }
}

// Every word ends with at least one root morph, whatever its shape.
TEST_F(GermanWords, EveryWordEndsWithARoot) {
  const std::string long_word(127, 'a');
  const std::string longer_word(128, 'b');
  // A word of many vowels in many stems (the phone adjustments read each
  // vowel's letters) among them.
  const std::string texts[] = {"A.", "Pfffft.", "HAUS.", long_word + ".", longer_word + ".", "Haus-T\xfcr.",
                               "Immobilieneuphorie."};
  for (const std::string& t : texts) {
    TearDown();
    SetUp();
    speak(t.c_str());
    EXPECT_EQ(rc_, 0) << said_;
    const std::vector<uint32_t> w = chart_tokens("word");
    for (std::size_t k = 0; k < w.size(); ++k) EXPECT_NE(over(k, "morph").find("root"), std::string::npos) << t;
  }
}

// The user's dictionary as the generation driver keeps it: a word is a
// user entry when its text, with the case of its input marks, is in the
// overlay; never at 128 characters or more, nor outside a generation.
TEST_F(GermanWords, AWordIsAUserEntryByItsTextAndCase) {
  const std::string long_word(128, 'a');
  said_ = read_sentence("Samt samt Touchscreen.");
  const rvm_dict_entry entries[] = {
      {"Samt", 4, "x", 1}, {"Touch", 5, "x", 1}, {"aaaa", 4, "x", 1}, {long_word.c_str(), 128, "x", 1},
  };
  kavro61_overlay overlay{};
  overlay.entries = entries;
  overlay.count = 4;
  auto entry = [&](std::size_t word, int32_t length) {
    return run_quietly("word_has_user_entry", ptr_cell(0, rvm::tok_right(word_token(word))), short_cell(1, length));
  };
  EXPECT_EQ(entry(0, 4), pvv::kRuleFailed) << "no generation, no user dictionary";
  kavro61_worker* german = kavro61_worker_new(0x40000);
  ASSERT_NE(german, nullptr);
  kavro61_worker* previous = kavro61_worker_scope(german);
  ASSERT_EQ(kavro61_worker_lexicon_overlay(german, &overlay, &overlay), 0);
  EXPECT_EQ(entry(0, 4), pvv::kRuleSucceeded);
  EXPECT_EQ(entry(1, 4), pvv::kRuleFailed) << "samt is not Samt";
  // The first five letters of a longer word, from its start; from its end
  // the same length reads its last five.
  EXPECT_EQ(run_quietly("word_has_user_entry", ptr_cell(0, rvm::tok_left(word_token(2))), short_cell(1, 5)),
            pvv::kRuleSucceeded);
  EXPECT_EQ(entry(2, 5), pvv::kRuleFailed);
  // A word of 128 letters, listed, is still no user entry (the text stage
  // cuts words before that length; the letters are laid here as they are).
  TearDown();
  SetUp();
  insert_text(ptr("chart_start"), ptr("input_sentinel"), long_word.c_str());
  EXPECT_EQ(run_quietly("word_has_user_entry", ptr_cell(0, mark_after("inp", 0)), short_cell(1, 128)), pvv::kRuleFailed);
  EXPECT_EQ(run_quietly("word_has_user_entry", ptr_cell(0, mark_after("inp", 0)), short_cell(1, 4)), pvv::kRuleSucceeded);
  kavro61_worker_scope(previous);
  kavro61_worker_free(german);
}

// The stem repair records a word's final -a when it is unstressed, spelled
// a, in a word of more than one syllable, and a pause follows the word.
TEST_F(GermanWords, TheFinalAIsRecordedBeforeAPause) {
  // Kamera from the roots, its syllables laid by hand (the syllable rules
  // come later): ka 1, me 0, ra 0.
  kavro61_german_final set{};
  // Each text starts from an empty set: its word, laid out as an earlier
  // text's, would find that one's pair.
  auto kamera = [&](const char* text, uint32_t* last_phone) {
    kavro61_german_final_dispose(&set);
    set = kavro61_german_final{};
    TearDown();
    SetUp();
    speak(text);
    const uint32_t w = word_token(1);
    const std::vector<uint32_t> phones = chart_tokens("phone");
    std::vector<uint32_t> own;
    for (uint32_t t : phones)
      if (token_name_is(t, "k") || !own.empty()) own.push_back(t);
    if (own.size() < 6) return false;
    const int16_t values[] = {1, 0, 0};
    {
      rvm::LangScope scope(program_->lang);
      const int syl = stream("syllable");
      for (int k = 0; k < 3; ++k) {
        const uint32_t from = rvm::tok_left(own[2 * k]), to = rvm::tok_right(own[2 * k + 1]);
        vdef_proj(in_, from, syl);
        vdef_proj(in_, to, syl);
        int16_t v = values[k];
        const rvm_value_ref ref{&v, rvm::field_type(syl, 0), 0};
        if (vins_tok(in_, syl, from, to, &ref) != 1) return false;
      }
    }
    set_ptr("cur_word_start", rvm::tok_left(w));
    set_ptr("cur_word_end", rvm::tok_right(w));
    *last_phone = own[5];
    return run("repair_stem", ptr_cell(0, rvm::tok_left(w)), ptr_cell(1, rvm::tok_right(w))) == 0;
  };
  kavro61_german_final* previous = kavro61_german_final_scope(&set);
  uint32_t a = 0;
  ASSERT_TRUE(kamera("Die Kamera.", &a));
  EXPECT_EQ(kavro61_german_final_matches(in_, a, rvm::tok_right(a)), 1);
  EXPECT_EQ(set.count, 1u);
  // The same word again leaves one pair.
  EXPECT_EQ(run("repair_stem", ptr_cell(0, ptr("cur_word_start")), ptr_cell(1, ptr("cur_word_end"))), 0);
  EXPECT_EQ(set.count, 1u);
  // A pause annotation of at most 60000 ms is a pause too; a longer value
  // or a backquote that opens no pause annotation is not.
  for (const char* text : {"Die Kamera, bitte.", "Die Kamera (neu).", "Die Kamera", "Die Kamera `p500 bitte.",
                           "Die Kamera `p60000 bitte."}) {
    ASSERT_TRUE(kamera(text, &a)) << text;
    EXPECT_EQ(kavro61_german_final_matches(in_, a, rvm::tok_right(a)), 1) << text;
  }
  for (const char* text : {"Die Kamera ist neu.", "Die Kamera 3.", "Die Kamera `p60001 bitte.", "Die Kamera `v3 bitte."}) {
    ASSERT_TRUE(kamera(text, &a)) << text;
    EXPECT_EQ(kavro61_german_final_matches(in_, a, rvm::tok_right(a)), 0) << text;
  }
  kavro61_german_final_scope(previous);
  kavro61_german_final_dispose(&set);
}

// The root coda tests are the runtime's German kernels, bound by name: a
// legal root-final run passes all three, an illegal one the root test
// refuses, and a null position is refused by each.
TEST_F(GermanWords, TheRootCodaTestsReachTheKernels) {
  said_ = read_sentence("Kunst Akpfk.");
  const uint32_t kunst = rvm::tok_right(word_token(0)), akpfk = rvm::tok_right(word_token(1));
  for (const char* rule : {"ger_legal_root_final_cons", "legal_root_cons_plus_t", "legal_root_cons_plus_son"}) {
    EXPECT_EQ(run(rule, ptr_cell(0, kunst)), pvv::kRuleSucceeded) << rule;
    EXPECT_EQ(run(rule, ptr_cell(0, 0)), pvv::kRuleFailed) << rule;
  }
  EXPECT_EQ(run("ger_legal_root_final_cons", ptr_cell(0, akpfk)), pvv::kRuleFailed);
}

// A part with a prefix morph before it is no whole word: the words
// dictionary does not know it, the roots dictionary does.
TEST_F(GermanWords, APartAfterAPrefixIsLookedUpAsARootOnly) {
  for (const char* text : {"Unokay.", "Unrestaurant."}) {
    TearDown();
    SetUp();
    said_ = read_sentence(text);
    const uint32_t w = word_token(0);
    const uint32_t cut = mark_after("inp", 2);
    {
      rvm::LangScope scope(program_->lang);
      const int morph = stream("morph");
      vdef_proj(in_, rvm::tok_left(w), morph);
      vdef_proj(in_, cut, morph);
      unsigned char pre[2] = {static_cast<unsigned char>(value("morph", "name", "pre")), 0};
      const rvm_value_ref ref{pre, rvm::field_type(morph, 0), 0};
      ASSERT_EQ(vins_tok(in_, morph, rvm::tok_left(w), cut, &ref), 1);
    }
    set_ptr("cur_word_start", cut);
    set_ptr("cur_word_end", rvm::tok_right(w));
    EXPECT_EQ(run_quietly("break_into_ger_morphs"), 0) << text;
    EXPECT_EQ(over(0, "morph"), "pre root") << text;
    EXPECT_EQ(over(0, "phone"), text[2] == 'o' ? "" : "r E s t o r a~") << text;
  }
}

// The stem repairs that read the word tables of the data: the nouns
// stressed on unter or über, the und of a number word, the ch of a root
// before auswahl. Each on phones and syllables laid over the letters.
TEST_F(GermanWords, TheWordTablesRepairTheirWords) {
  // Unterarm: un-ter-arm 0 1 1 becomes 1 2 2 (a head of unter).
  said_ = read_sentence("Unterarm.");
  lay_phones(0, {{1, "U", nullptr}, {1, "n", nullptr}, {1, "t", nullptr}, {2, "R", nullptr}, {1, "a", "glot"},
                 {1, "r", nullptr}, {1, "m", nullptr}});
  lay_syllables(0, {{2, 0}, {3, 1}, {3, 1}});
  ASSERT_EQ(repair(0, 8), 0);
  EXPECT_EQ(syllable_values(), "1 2 2");
  // unterarm written small is no noun of it; Unterkunft has no head here.
  for (const char* text : {"unterarm.", "Unterkunf."}) {
    TearDown();
    SetUp();
    said_ = read_sentence(text);
    lay_phones(0, {{1, "U", nullptr}, {1, "n", nullptr}, {1, "t", nullptr}, {2, "R", nullptr}, {1, "a", nullptr},
                   {1, "r", nullptr}, {1, "m", nullptr}});
    lay_syllables(0, {{2, 0}, {3, 1}, {3, 1}});
    ASSERT_EQ(repair(0, 8), 0);
    EXPECT_EQ(syllable_values(), "0 1 1") << text;
  }

  // vierundzwanzig: the und part's u loses its glottal onset; und alone
  // keeps it. An und part of its three phones alone loses it too.
  for (const char* text : {"vierundzwanzig.", "vierundzwanzigste.", "vierundzwanzigerin."}) {
    TearDown();
    SetUp();
    said_ = read_sentence(text);
    lay_phones(4, {{1, "U", "glot"}, {1, "n", nullptr}, {1, "t", nullptr}, {1, "t", nullptr}, {1, "s", nullptr}});
    ASSERT_EQ(repair(4, 9), 0);
    const bool number = std::string(text) != "vierundzwanzigerin.";
    EXPECT_EQ(token_field("phone", 0, "after") == value("phone", "after", "glot"), !number) << text;
  }
  for (const char* text : {"zweiundzwanzig.", "zweiundzwanzigerin."}) {
    TearDown();
    SetUp();
    said_ = read_sentence(text);
    lay_phones(4, {{1, "U", "glot"}, {1, "n", nullptr}, {1, "t", nullptr}});
    ASSERT_EQ(repair(4, 7), 0);
    const bool number = std::string(text) == "zweiundzwanzig.";
    EXPECT_EQ(token_field("phone", 0, "after") == value("phone", "after", "glot"), !number) << text;
  }

  // samt's s is voiced, touch's a short, unless the user lists the word
  // (Samt, with its capital, is the user's here).
  const rvm_dict_entry entries[] = {{"Samt", 4, "x", 1}};
  kavro61_overlay overlay{};
  overlay.entries = entries;
  overlay.count = 1;
  kavro61_worker* german = kavro61_worker_new(0x40000);
  ASSERT_NE(german, nullptr);
  kavro61_worker* previous = kavro61_worker_scope(german);
  ASSERT_EQ(kavro61_worker_lexicon_overlay(german, &overlay, &overlay), 0);
  for (const char* text : {"samt.", "Samt.", "touchpad."}) {
    TearDown();
    SetUp();
    said_ = read_sentence(text);
    const bool touch = text[0] == 't';
    if (touch)
      lay_phones(0, {{1, "t", nullptr}, {2, "a", nullptr}, {2, "C", nullptr}, {1, "p", nullptr}});
    else
      lay_phones(0, {{1, "s", nullptr}, {1, "A", nullptr}, {1, "m", nullptr}, {1, "t", nullptr}});
    ASSERT_EQ(repair(0, touch ? 8 : 4), 0);
    const char* want = touch ? "t A C p" : (text[0] == 's' ? "z A m t" : "s A m t");
    EXPECT_EQ(phone_text().substr(0, std::strlen(want)), want) << text;
  }
  kavro61_worker_scope(previous);
  kavro61_worker_free(german);

  // Sprachauswahl: the root's ch is the ach-sound, and Fach's a is short.
  for (const char* text : {"Sprachauswahl.", "Fachauswahl.", "Sprachausgabe."}) {
    TearDown();
    SetUp();
    said_ = read_sentence(text);
    const bool fach = text[0] == 'F';
    if (fach)
      lay_phones(0, {{1, "f", nullptr}, {1, "a", nullptr}, {2, "k", nullptr}});
    else
      lay_phones(0, {{1, "S", nullptr}, {1, "p", nullptr}, {1, "r", nullptr}, {1, "a", nullptr}, {2, "k", nullptr}});
    ASSERT_EQ(repair(0, fach ? 4 : 6), 0);
    const std::string want = std::string(text) == "Sprachausgabe." ? "S p r a k" : (fach ? "f A x" : "S p r a x");
    EXPECT_EQ(phone_text().substr(0, want.size()), want) << text;
  }
}

// famos and rigoros whatever their letters gave: famos with a short first
// vowel and the stress on a long o, rigoros with a secondary stress on a
// short i and the primary on its last, long o.
TEST_F(GermanWords, TheStemRepairStressesFamosAndRigoros) {
  const int long_ = value("phone", "length", "long"), short_ = value("phone", "length", "short");
  said_ = read_sentence("famos.");
  lay_phones(0, {{1, "f", nullptr}, {1, "a", nullptr}, {1, "m", nullptr}, {1, "o", nullptr}, {1, "s", nullptr}});
  lay_syllables(0, {{2, 1}, {3, 0}});
  ASSERT_EQ(repair(0, 5), 0);
  EXPECT_EQ(phone_text().substr(0, 9), "f A m o s");
  EXPECT_EQ(syllable_values(), "0 1");
  EXPECT_EQ(token_field("phone", 3, "length"), long_);
  TearDown();
  SetUp();
  said_ = read_sentence("rigoros.");
  lay_phones(0, {{1, "r", nullptr}, {1, "i", nullptr}, {1, "g", nullptr}, {1, "o", nullptr}, {1, "r", nullptr},
                 {1, "o", nullptr}, {1, "s", nullptr}});
  lay_syllables(0, {{2, 1}, {2, 0}, {3, 0}});
  ASSERT_EQ(repair(0, 7), 0);
  EXPECT_EQ(syllable_values(), "2 0 1");
  EXPECT_EQ(token_field("phone", 1, "length"), short_);
  EXPECT_EQ(token_field("phone", 5, "length"), long_);
}

// A number word of a unit, und and a tens word is cut before its und:
// the unit keeps the primary stress, the tens the secondary, und none
// (an und-part of its own, or one read with the unit, took the stress);
// vier reads its v as f, before und with a consonantal r.
TEST_F(GermanWords, NumberWordsStressTheirUnitAndTheirTens) {
  const struct {
    const char* text;
    const char* phones;  // nullptr: not checked
    const char* stress;
  } cases[] = {
      {"siebenundzwanzig.", "z i b @ n U n t t s v A n t s I X", "1 0 0 2 0"},
      {"vierundzwanzig.", "f i r U n t t s v A n t s I X", "1 0 2 0"},
      {"dreiundvierzig.", "d r A j U n t f I R t s I X", "1 0 2 0"},
      {"einundzwanzig.", nullptr, "1 0 2 0"},
      {"neunundneunzig.", nullptr, "1 0 2 0"},
      {"zweiundachtzig.", nullptr, "1 0 2 0"},
      {"sechsunddrei\xdfig.", nullptr, "1 0 2 0"},
      {"einundzwanzigste.", nullptr, "1 0 2 0 0"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    EXPECT_EQ(rc_, 0) << said_;
    if (c.phones != nullptr) {
      EXPECT_EQ(over(0, "phone"), c.phones) << c.text;
    }
    EXPECT_EQ(syllable_values(), c.stress) << c.text << ": " << over(0, "morph");
  }
}

// A compound's later part is stressed by its own word's level: before a
// destressed word (ist) Rathaus kept its primary on rat and lost haus's
// secondary, as the part read the next word's level.
TEST_F(GermanWords, ACompoundsLaterPartTakesItsOwnWordsLevel) {
  for (const auto& [text, stress] : {std::pair{"Das Rathaus ist da.", "0 1 2 0 1"}, std::pair{"Das Rathaus.", "0 1 2"}}) {
    TearDown();
    SetUp();
    speak(text);
    EXPECT_EQ(rc_, 0) << said_;
    EXPECT_EQ(over(1, "morph"), "root root") << text;
    EXPECT_EQ(syllable_values(), stress) << text;
  }
}

// Words whose later part only looks like an ending, a suffix, or whose
// first letters only look like a particle or prefix, keep those letters
// for the compound search, which cuts them where their parts meet; loans
// keep the letters after a false seam together; and a stem the t
// stripper knows is found after the prefix is cut. Words that do carry
// the ending, suffix or particle keep losing it.
TEST_F(GermanWords, StrippersLeaveACompoundsPartsToTheSearch) {
  const std::pair<const char*, const char*> cases[] = {
      // A later part that ends like a suffix (-ist, -end, -lein).
      {"Preisliste.", "preis:root list:root e:infl"},
      {"Holzkiste.", "holz:root kist:root e:infl"},
      {"Tanzabend.", "tanz:root abend:root"},
      {"W\xe4" "scheleine.", "w\xe4" "sch:root e:infl lein:root e:infl"},
      // ... or like an inflection (-est).
      {"Vogelnest.", "vog:root el:suf nest:root"},
      {"Schwimmweste.", "schwimm:root west:root e:infl"},
      // ... or like a final syllable (-el).
      {"Verkehrsampel.", "ver:pre kehr:root s:infl amp:root el:suf"},
      // A first part that begins like a particle (nach, mit) or prefix (ent, ge).
      {"Nachthemd.", "nacht:root hemd:root"},
      {"Mitternacht.", "mitt:root er:infl nacht:root"},
      {"Ententeich.", "ent:root en:infl teich:root"},
      {"Gem\xfc" "segarten.", "gem\xfc" "s:root e:infl gart:root en:infl"},
      // A word that only begins like a prefix (ge-ier), and a stem whose
      // -end is its own (kal-end-er).
      {"Geier.", "gei:root er:infl"},
      // ... or like a particle (her-ing).
      {"Hering.", "hering:root"},
      // ... and Herz (herz-ig), while herziehen keeps its particle.
      {"herzig.", "herz:root ig:suf"},
      {"herziehen.", "her:part zieh:root en:infl"},
      // ... and heim before a vowel (heim-at, heim-isch), while heimkehren
      // keeps its particle.
      {"Heimat.", "heimat:root"},
      {"heimatlich.", "heimat:root lich:suf"},
      {"heimisch.", "heimisch:root"},
      {"heimkehren.", "heim:part kehr:root en:infl"},
      // ... and heimlich, whose heim is the root its -lich follows (no
      // stress on a -lich root after a particle).
      {"heimlich.", "heim:root lich:suf"},
      {"unheimlich.", "un:pre heim:root lich:suf"},
      // ... and angeln (ang-el-n, never an-geln), while angelegt keeps its
      // particle.
      {"angeln.", "ang:root el:suf n:infl"},
      {"angelegt.", "an:part ge:pre leg:root t:infl"},
      {"Kalender.", "kalend:root er:infl"},
      // A later part with a prefix, whose letters hide a false seam before
      // a part (gesch-wind).
      {"Lichtgeschwindigkeit.", "licht:root ge:pre schwind:root ig:suf keit:suf"},
      // A first part in -der keeps its d: no later part begins with der
      // (son-derzeich).
      {"Sonderzeichen.", "sond:root er:infl zeich:root en:infl"},
      // Loans cut nowhere.
      {"Paprika.", "paprika:root"},
      {"Architekt.", "architekt:root"},
      {"Hypothek.", "hypothek:root"},
      {"Information.", "information:root"},
      {"Konflikt.", "konflikt:root"},
      {"Konversation.", "konversation:root"},
      {"Kompromiss.", "kompromiss:root"},
      {"Kastanie.", "kastanie:root"},
      {"Thermometer.", "thermometer:root"},
      {"Ventil.", "ventil:root"},
      {"Kaktus.", "kaktus:root"},
      {"Diskussion.", "diskussion:root"},
      // ... while Kuss, which begins like -kussion, is a later part.
      {"Handkuss.", "hand:root kuss:root"},
      {"Matratze.", "matratz:root e:infl"},
      {"Methode.", "method:root e:infl"},
      {"Fundament.", "fundament:root"},
      {"Demokratie.", "demokratie:root"},
      {"Fantasien.", "fantasi:root en:infl"},
      {"Demokratien.", "demokrati:root en:infl"},
      {"B\xfc" "rokratien.", "b\xfc" "rokrati:root en:infl"},
      {"Gymnastik.", "gymnastik:root"},
      {"Rettich.", "rettich:root"},
      // ... and Korridor and Pinguin, whose letters after a false seam
      // begin no word (kor|ridor, pin|guin, ping|uin, ten|denz).
      {"Korridor.", "korridor:root"},
      {"Pinguin.", "pinguin:root"},
      {"Tendenz.", "tendenz:root"},
      // ... and fantastisch (fan|tastisch).
      {"fantastisch.", "fantastisch:root"},
      // ... and the loans whose seam the consonants allow (met|han,
      // dik|tat, sym|bol, tür|kisch), refused as a whole or by the
      // letters after the seam, while Handkuss is still cut.
      {"Methan.", "methan:root"},
      {"Methanol.", "methanol:root"},
      {"Diktat.", "diktat:root"},
      {"Diktator.", "diktator:root"},
      {"Symbol.", "symbol:root"},
      {"symbolisch.", "symbolisch:root"},
      {"sympathisch.", "sympathisch:root"},
      {"Pergament.", "pergament:root"},
      {"t\xfcrkisch.", "t\xfcrkisch:root"},
      {"Girlande.", "girland:root e:infl"},
      {"Kontinent.", "kontinent:root"},
      {"Joghurt.", "joghurt:root"},
      {"elektrisch.", "elektrisch:root"},
      {"Disziplin.", "disziplin:root"},
      {"Substanz.", "substanz:root"},
      // ... and Distanz, Kontrast, Kartei and Achsel (dis|tanz, kon|trast,
      // kar|tei, ach|sel), and Kongress, whose second seam the scan tries once the
      // first is refused (kon|gress, kong|ress).
      {"Distanz.", "distanz:root"},
      {"Kontrast.", "kontrast:root"},
      {"Kartei.", "kartei:root"},
      {"Achsel.", "achsel:root"},
      {"Kongress.", "kongress:root"},
      {"Kongresshalle.", "kongress:root hall:root e:infl"},
      // ... and gespenstisch, whose tisch no first part in -ns precedes.
      {"gespenstisch.", "ge:pre spenstisch:root"},
      // ... nor -dtisch, whose d is Stadt's dt (städ|tisch read its t twice).
      {"st\xe4" "dtisch.", "st\xe4" "dtisch:root"},
      {"gro\xdfst\xe4" "dtisch.", "gro\xdf:root st\xe4" "dtisch:root"},
      // ... and Skandal, Pedal and hermetisch (skan|dal, her|metisch).
      {"Skandal.", "skandal:root"},
      {"Pedal.", "pedal:root"},
      {"hermetisch.", "hermetisch:root"},
      // Herz before letters no later part begins with (her-zog), and the
      // -trakt of loans after their prefix (abs-trakt, abst-rakt).
      {"Herzog.", "herzog:root"},
      {"abstrakt.", "abstrakt:root"},
      {"Extrakt.", "extrakt:root"},
      // -tisch after a consonant is no part Tisch (prak-tisch), while Tisch
      // after a first part still is one.
      {"praktisch.", "praktisch:root"},
      {"skeptisch.", "skeptisch:root"},
      {"elastisch.", "elastisch:root"},
      // ... nor are -alisch and -torisch (musik|alisch, his|torisch).
      {"musikalisch.", "musikalisch:root"},
      {"historisch.", "historisch:root"},
      // ... nor Katholik's and Kathedrale's t|h (kat|holik, kat|hedral),
      // while Rathaus is cut there.
      {"Katholik.", "katholik:root"},
      {"Kathedrale.", "kathedral:root e:infl"},
      {"Rathaus.", "rat:root haus:root"},
      {"Schreibtisch.", "schreib:root tisch:root"},
      {"K\xfc" "chentisch.", "k\xfc" "ch:root en:infl tisch:root"},
      // A first part in -e whose ge is no prefix (h\xe4nge-matte).
      {"H\xe4ngematte.", "h\xe4ng:root e:infl matt:root e:infl"},
      // ... while Zipfel, which begins like Prinzipien's zipi, is a later part.
      {"Wurstzipfel.", "wurst:root zipf:root el:suf"},
      // A noun whose -s, -st or -t is its own keeps it: cut, its one
      // vowel would read long (dun|st, gan|s, sam|t, fin|st|er); and a
      // word whose ver leaves no stem keeps it.
      {"Dunst.", "dunst:root"},
      {"Gans.", "gans:root"},
      {"Mops.", "mops:root"},
      // ... nor is the s after one consonant and a short vowel (Zins, not
      // zin|s with a long i), alone or as a compound's part.
      {"Zins.", "zins:root"},
      {"Schnaps.", "schnaps:root"},
      {"Zinsfu\xdf.", "zins:root fu\xdf:root"},
      // ... and Gas's s, which a later part keeps (erd|gas, not erdga|s).
      {"Erdgas.", "erd:root gas:root"},
      {"Lachgas.", "lach:root gas:root"},
      // Öl, Bund and Zettel end compounds (\xf6l|heizung, schl\xfcssel|bund,
      // stunden|zettel).
      {"\xd6lheizung.", "\xf6l:root heiz:root ung:suf"},
      {"Schl\xfcsselbund.", "schl\xfcss:root el:suf bund:root"},
      {"Hufeisen.", "huf:root eis:root en:infl"},
      {"Flohmarkt.", "floh:root markt:root"},
      {"N\xe4hnadel.", "n\xe4h:root nad:root el:suf"},
      {"Wohnsitz.", "wohn:root sitz:root"},
      {"Kaufladen.", "kauf:root lad:root en:infl"},
      {"gesamt.", "ge:pre samt:root"},
      {"finster.", "finst:root er:infl"},
      {"Silvester.", "silvest:root er:infl"},
      // ... and a stem in ss before the t of a second person or a
      // participle: after an s the -st is a t alone (wuss|t, not wus|st,
      // whose vowel would read long before a doubled s).
      {"wisst.", "wisst:root"},
      {"gewusst.", "ge:pre wusst:root"},
      {"wusste.", "wusst:root e:infl"},
      {"l\xe4sst.", "l\xe4sst:root"},
      {"Version.", "version:root"},
      // A loan's long -in is no feminine ending.
      {"Delfin.", "delfin:root"},
      {"Magazin.", "magazin:root"},
      // ... nor Maschine's after a first part.
      {"Waschmaschine.", "wasch:root maschin:root e:infl"},
      // The stem after its prefix, before the t.
      {"bewegt.", "be:pre weg:root t:infl"},
      {"begehrt.", "be:pre gehr:root t:infl"},
      // The ending, suffix and particle where they are one.
      {"habend.", "hab:root end:suf"},
      {"arbeitslos.", "arbeit:root s:infl los:suf"},
      {"harmlos.", "harm:root los:suf"},
      // ... and the stem before -los still loses its last syllable.
      {"zweifellos.", "zweif:root el:suf los:suf"},
      {"Hindernis.", "hind:root er:suf nis:suf"},
      // The -ist of a person noun stays on its stem, which it stresses.
      {"Spezialist.", "spezialist:root"},
      {"nachtragen.", "nach:part trag:root en:infl"},
      {"mitteilen.", "mit:part teil:root en:infl"},
      // An -ität noun keeps its suffix on the stem (mentalität, never
      // mental|ität, whose stress the walk would give to mental), and no
      // false seam cuts before its consonant (auto|rität, quan|tität).
      {"Mentalit\xe4t.", "mentalit\xe4t:root"},
      {"Stabilit\xe4t.", "stabilit\xe4t:root"},
      {"Autorit\xe4t.", "autorit\xe4t:root"},
      {"Identit\xe4ten.", "identit\xe4t:root en:infl"},
      // Loans cut nowhere: the -ieren verbs after u, s and the letters
      // of kon- and kom- loans (disku|tier, exis|tier, kon|zentrier), the
      // -tion nouns (kom|bination, präs|en|tation), the -ik nouns
      // (kos|metik, elektro|nik), -isch after ter and mon (hys|terisch),
      // -eur after t (mon|teur) and the -ist nouns (ter|rorist, idea|list).
      {"diskutieren.", "diskutier:root en:infl"},
      {"existieren.", "existier:root en:infl"},
      {"konzentrieren.", "konzentrier:root en:infl"},
      {"kontrolliert.", "kontrollier:root t:infl"},
      {"Kombination.", "kombination:root"},
      {"Konzentration.", "konzentration:root"},
      {"Kosmetik.", "kosmetik:root"},
      {"Elektronik.", "elektronik:root"},
      {"hysterisch.", "hysterisch:root"},
      {"Terrorist.", "terrorist:root"},
      {"Idealisten.", "idealist:root en:infl"},
      // ... and the -ist nouns after a vowel (mao|ist, alt|ruist), and
      // Heroin, whose her is no particle.
      {"Maoist.", "maoist:root"},
      {"Altruist.", "altruist:root"},
      {"Heroin.", "heroin:root"},
      // ... and Katastrophe and Kongruenz (katast|roph, kong|ruenz), and
      // Uniform, Union and Mission, whose un and miss are no prefix or
      // particle.
      {"Katastrophe.", "katastroph:root e:infl"},
      {"Kongruenz.", "kongruenz:root"},
      {"Uniform.", "uniform:root"},
      {"Union.", "union:root"},
      {"Mission.", "mission:root"},
      // ... and the -iell adjectives, whose iell and ziell begin no part
      // (finanz|iell, poten|ziell).
      {"finanziell.", "finanziell:root"},
      {"finanzielle.", "finanziell:root e:infl"},
      {"potenziell.", "potenziell:root"},
      // ... and the loans of school and officialdom whose later letters
      // begin no word (dep|ression, kon|vention, ins|titut, stipen|dium).
      {"Depression.", "depression:root"},
      {"Konvention.", "konvention:root"},
      {"Institut.", "institut:root"},
      {"Stipendium.", "stipendium:root"},
      {"Technologie.", "technologie:root"},
      {"Systematik.", "systematik:root"},
      {"intellektuell.", "intellektuell:root"},
      {"debattieren.", "debattier:root en:infl"},
      {"romantisch.", "romantisch:root"},
      // Parts of nature, tools and travel that many compounds begin or
      // end with, the stem Kolb as the strippers leave Kolben, and a
      // plural stem with its umlaut (Pl\xe4ne); Streifen keeps its st.
      {"Sessellift.", "sess:root el:suf lift:root"},
      {"Tannennadeln.", "tann:root en:infl nad:root el:suf n:infl"},
      {"Fahrpl\xe4ne.", "fahr:root pl\xe4n:root e:infl"},
      {"Zollstock.", "zoll:root stock:root"},
      {"Maulwurf.", "maul:root wurf:root"},
      {"L\xf6tkolben.", "l\xf6t:root kolb:root en:infl"},
      {"Winterreifen.", "wint:root er:infl reif:root en:infl"},
      {"Zebrastreifen.", "zebra:root streif:root en:infl"},
      // ... while Tier, Kontrolle and Mus still end compounds.
      {"Haustier.", "haus:root tier:root"},
      {"Passkontrolle.", "pass:root kontroll:root e:infl"},
      {"Apfelmus.", "apfel:root mus:root"},
      // A last part whose -er, -el or -en the strippers took for an ending
      // is found with it (Eimer, Insel, Wagen), also across two of them
      // (Meister, whose t and er they cut).
      {"Sandeimer.", "sand:root eim:root er:infl"},
      {"Halbinsel.", "halb:root ins:root el:suf"},
      {"Neuwagen.", "neu:root wag:root en:infl"},
      {"Metzgermeister.", "metzg:root er:infl meis:root t:infl er:infl"},
  };
  for (const auto& [text, morphs] : cases) {
    TearDown();
    SetUp();
    speak(text);
    EXPECT_EQ(rc_, 0) << said_;
    EXPECT_EQ(morphs_of(0), morphs) << text;
  }
}

// A v is f in a native root of more than one syllable, also in the stem
// a diminutive's -lein leaves (V\xf6ge of V\xf6gelein, as Vogel), and v
// in a loan's (Vulkan).
TEST_F(GermanWords, AVIsFInANativeRootOfTwoSyllables) {
  const std::pair<const char*, const char*> cases[] = {
      {"V\xf6gelein.", "f"}, {"Vogel.", "f"}, {"Vulkan.", "v"}};
  for (const auto& [text, first] : cases) {
    TearDown();
    SetUp();
    speak(text);
    EXPECT_EQ(rc_, 0) << said_;
    EXPECT_EQ(over(0, "phone").substr(0, 1), first) << text << ": " << over(0, "phone");
  }
}

// The t of a verb's -cht is its ending, and the stem before it keeps
// the vowel it has before ch alone (besuch|t long as in besuchen); a
// noun's t is its own (Sucht, Pracht, short before cht). The noun is the
// word's own category, also when the sentence begins with another word;
// spoken alone, a verb form is cut as well.
// After a vowel and r, -chen is the stem's ch and an -en (Kirchen,
// horchen), no diminutive: cut as one, the vowel read long before a lone
// r. A diminutive after another consonant keeps its suffix.
TEST_F(GermanWords, ChenAfterRIsTheStemsChAndAnEnding) {
  const std::pair<const char*, const char*> cases[] = {
      {"Kirchen.", "k I R X @ n"},
      {"horchen.", "h O R X @ n"},
      {"gehorchen.", "g @ h O R X @ n"},
      {"schnarchen.", "S n A R X @ n"},
      {"Sternchen.", "S t E R n X @ n"},
  };
  expect_phones(cases);
}

// A short stem in s with its umlaut before -chen is a diminutive, s and
// the suffix's ch (H\xe4schen, never the sch of a verb), beside the verbs
// whose sch is their stem's.
TEST_F(GermanWords, ShortDiminutivesInSchenKeepTheirS) {
  const std::pair<const char*, const char*> cases[] = {
      {"H\xe4schen.", "h E: s X @ n"},
      {"N\xe4schen.", "n E: s X @ n"},
      {"Gl\xe4schen.", "g l E: s X @ n"},
      {"R\xf6schen.", "r oe s X @ n"},
      {"waschen.", "v A S @ n"},
      {"t\xe4uschen.", "t O j S @ n"},
  };
  expect_phones(cases);
}

// An -en cut through the ee of a stem in -ee (se|en) leaves the stem its
// own long e before the ending's schwa: the two never make one long vowel
// over the ending's letter, which would leave the word without its vowel.
// A doubled vowel inside its morph is still one long vowel.
TEST_F(GermanWords, AnEndingCutThroughADoubledVowelLeavesTheStemItsVowel) {
  const std::pair<const char*, const char*> cases[] = {
      {"Seen.", "z e @ n"},
      {"Feen.", "f e @ n"},
      {"Alleen.", "A l e @ n"},
      {"See.", "z e"},
      {"Boot.", "b o t"},
      {"Haare.", "h a r @"},
  };
  expect_phones(cases);
}

TEST_F(GermanWords, AVerbsCutTAfterChAndANounsKeptT) {
  struct Case {
    const char* text;
    std::size_t word;
    const char* morphs;
    const char* phones;
  };
  const Case cases[] = {
      {"Sie besucht ihn.", 1, "be:pre such:root t:infl", "b @ z u x t"},
      {"besucht.", 0, "be:pre such:root t:infl", "b @ z u x t"},
      {"Er sucht es.", 1, "such:root t:infl", "z u x t"},
      {"Sie hat es versucht.", 3, "ver:pre such:root t:infl", "f E R z u x t"},
      {"Die Sucht ist schlimm.", 1, "sucht:root", "z U x t"},
      {"Die Eifersucht ist gro\xdf.", 1, "eif:root er:infl sucht:root", "A j f R z U x t"},
      {"Er hat es gebracht.", 3, "ge:pre bracht:root", "g @ b r A x t"},
      {"gebracht.", 0, "ge:pre bracht:root", "g @ b r A x t"},
      {"Die Pracht ist gro\xdf.", 1, "pracht:root", "p r A x t"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    EXPECT_EQ(rc_, 0) << said_;
    EXPECT_EQ(morphs_of(c.word), c.morphs) << c.text;
    EXPECT_EQ(over(c.word, "phone"), c.phones) << c.text;
  }
}

// The particle stripper asks the category of the word it strips, not of
// the sentence's first word: ur is a noun's particle (Ur|laub, long u)
// after an article as much as alone.
TEST_F(GermanWords, AParticleAsksTheCategoryOfItsOwnWord) {
  const std::pair<const char*, std::size_t> cases[] = {{"Urlaub.", 0}, {"Wir fahren in den Urlaub.", 4}};
  for (const auto& [text, word] : cases) {
    TearDown();
    SetUp();
    speak(text);
    EXPECT_EQ(rc_, 0) << said_;
    EXPECT_EQ(morphs_of(word), "ur:part laub:root") << text;
    EXPECT_EQ(over(word, "phone"), "u R l A w p") << text;
  }
}

// Every number word from 21 to 99 reads its tens as the tens word alone
// does: vierzig's short i after und as alone, the und's t voiceless
// before dreißig's d and before achtzig's vowel; the unit takes the
// primary stress and the tens the secondary.
TEST_F(GermanWords, NumberWordsReadTheirTensAsTheTensAlone) {
  const std::pair<const char*, const char*> units[] = {
      {"ein", "A j n"},   {"zwei", "t s v A j"}, {"drei", "d r A j"},   {"vier", "f i r"}, {"f\xfc" "nf", "f Y n f"},
      {"sechs", "z E k s"}, {"sieben", "z i b @ n"}, {"acht", "A x t"}, {"neun", "n O j n"},
  };
  const std::pair<const char*, const char*> tens[] = {
      {"zwanzig", "t s v A n t s I X"}, {"drei\xdfig", "d r A j s I X"}, {"vierzig", "f I R t s I X"},
      {"f\xfc" "nfzig", "f Y n f t s I X"}, {"sechzig", "z E X t s I X"},   {"siebzig", "z i p t s I X"},
      {"achtzig", "A x t s I X"},         {"neunzig", "n O j n t s I X"},
  };
  for (const auto& [ten, ten_phones] : tens) {
    expect_reading(std::string(ten) + ".", ten_phones, "1 0");
    for (const auto& [unit, unit_phones] : units)
      expect_reading(std::string(unit) + "und" + ten + ".", std::string(unit_phones) + " U n t " + ten_phones,
                     std::strcmp(unit, "sieben") == 0 ? "1 0 0 2 0" : "1 0 2 0");
  }
}

// The teens are stressed on their unit, each one root the search leaves
// whole, and so are their ordinals; vierzehn's i is short, as vierzig's.
TEST_F(GermanWords, TheTeensAreStressedOnTheirUnit) {
  const struct {
    const char* text;
    const char* phones;
    const char* stress;
  } cases[] = {
      {"dreizehn.", "d r A j t s e n", "1 0"},       {"vierzehn.", "f I R t s e n", "1 0"},
      {"f\xfc" "nfzehn.", "f Y n f t s e n", "1 0"}, {"sechzehn.", "z E X t s e n", "1 0"},
      {"siebzehn.", "z i p t s e n", "1 0"},         {"neunzehn.", "n O j n t s e n", "1 0"},
      {"dreizehnte.", "d r A j t s e n t @", "1 0 0"}, {"vierzehnten.", "f I R t s e n t @ n", "1 0 0"},
      {"siebzehnten.", "z i p t s e n t @ n", "1 0 0"},
  };
  for (const auto& c : cases) expect_reading(c.text, c.phones, c.stress);
}

// A ten, a teen, hundert or tausend before or after another number word
// is a part of its own, read as it reads alone: the ten's -ig the ich-sound
// after a short i (never zwan|zig), vierzig's and vierzehn's short i,
// hundert whole before a ten; the first part takes the stress, and a
// teen's ordinal ending is no part (dreizehnte, never dreizehn|te).
TEST_F(GermanWords, NumberWordsInANumberWordReadAsAlone) {
  const struct {
    const char* text;
    const char* phones;
    const char* stress;
  } cases[] = {
      {"zwanzighundert.", "t s v A n t s I X h U n d R t", "1 0 2 0"},
      {"zwanzigfach.", "t s v A n t s I X f A x", "1 0 2"},
      {"vierzigj\xe4" "hrig.", "f I R t s I X j E: r I X", "1 0 2 0"},
      {"drei\xdf" "igtausend.", "d r A j s I X t A w z @ n t", "1 0 2 0"},
      {"vierzehntausend.", "f I R t s e n t A w z @ n t", "1 0 2 0"},
      {"achtzehnhundert.", "A x t s e n h U n d R t", "1 0 2 0"},
      {"hundertzwanzig.", "h U n d R t t s v A n t s I X", "1 0 2 0"},
      {"hundertsechzig.", "h U n d R t z E X t s I X", "1 0 2 0"},
      {"dreizehnte.", "d r A j t s e n t @", "1 0 0"},
      {"neunzehnter.", "n O j n t s e n t R", "1 0 0"},
      // The ten's -ig before the -er of its noun is g, in vierzig as in
      // the others: the root is vierz, whose short i the -ig follows.
      {"vierziger.", "f I R t s I g R", "1 0 0"},
      {"zwanziger.", "t s v A n t s I g R", "1 0 0"},
  };
  for (const auto& c : cases) expect_reading(c.text, c.phones, c.stress);
}

// The und before achtzig closes its syllable with its t, and the tens'
// vowel begins its own (ein.und.ach.tzig), as it begins achtzig alone.
TEST_F(GermanWords, TheUndBeforeAchtzigClosesItsSyllable) {
  const std::pair<const char*, const char*> cases[] = {
      {"einundachtzig.", "ein.und.ach.tzig."},
      {"neunundachtzig.", "neun.und.ach.tzig."},
      {"siebenundachtzig.", "sie.ben.und.ach.tzig."},
  };
  for (const auto& [text, syllables] : cases) {
    TearDown();
    SetUp();
    speak(text);
    EXPECT_EQ(rc_, 0) << said_;
    const std::string written = letters();
    std::string cut;
    for (uint32_t s : tokens_over(word_token(0), "syllable")) {
      const int from = place_of(rvm::tok_left(s)), to = place_of(rvm::tok_right(s));
      cut += (from >= 0 && to >= from ? written.substr(from, to - from) : "?") + ".";
    }
    EXPECT_EQ(cut, syllables) << text;
    EXPECT_EQ(over(0, "phone").find("U n t A x t s I X") != std::string::npos, true) << text;
  }
}

// The r phones and the affricate ts the speech stage tells apart, as the
// word level leaves them: the consonantal r (before a vowel or j, and the
// r of vier before und), the r after a vowel before a syllable's end (the
// glide R, a consonant: der, Wort, vierzig), and the vocalic r of -er (R
// with the vowel's features, a syllable of its own), which the word level
// makes of a schwa and r whether the letters or a dictionary gave them;
// ts as one affricate split into its two halves, marked as its parts
// (z, tz, ti before a vowel), where the duration hook and the acoustic
// rules look for them, and a spelled ts as two phones. A vocalic R is
// written R:vow, an affricate's half with its mark (t+T).
TEST_F(GermanWords, TheRPhonesAndTheAffricateTsAsTheSpeechStageReadsThem) {
  const struct {
    const char* text;
    const char* phones;
    const char* stress;
  } cases[] = {
      {"rot.", "r o t", "1"},
      {"Serie.", "z e r j @", "1 0"},
      {"fahren.", "f a r @ n", "1 0"},
      {"vierundzwanzig.", "f i r U n t t+T s+T v A n t+T s+T I X", "1 0 2 0"},
      {"der.", "d e R", "1"},
      {"Wort.", "v O R t", "1"},
      {"vierzig.", "f I R t+T s+T I X", "1 0"},
      {"Lehrer.", "l e r R:vow", "1 0"},
      {"Vater.", "f a t R:vow", "1 0"},
      // From the dictionaries: a function word, roots, a root before an
      // ending.
      {"aber.", "a b R:vow", "1 0"},
      {"immer.", "I m R:vow", "1 0"},
      {"ihrer.", "i r R:vow", "1 0"},
      {"Computer.", "k O m p j u t R:vow", "0 1 0"},
      {"Dezember.", "d e t+T s+T E m b R:vow", "0 1 0"},
      {"Kanzler.", "k A n t+T s+T l R:vow", "1 0"},
      {"Ostern.", "o s t R:vow n", "1 0"},
      {"Metern.", "m e t R:vow n", "1 0"},
      {"Nation.", "n A t+T s+T j o n", "0 1"},
      {"Zoo.", "t+T s+T o", "1"},
      {"Pizza.", "p I t+T s+T A", "1 0"},
      {"Lotse.", "l o t s @", "1 0"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    EXPECT_EQ(rc_, 0) << said_;
    std::string phones;
    for (uint32_t t : tokens_over(word_token(0), "phone")) {
      std::string p = GermanChart::token_value(t, "phone", "name");
      if (p == "R" && GermanChart::token_value(t, "phone", "class") == "vow") p += ":vow";
      if (const std::string g = GermanChart::token_value(t, "phone", "diaph_ghost"); g == "+T") p += g;
      phones += (phones.empty() ? "" : " ") + p;
    }
    EXPECT_EQ(phones, c.phones) << c.text;
    EXPECT_EQ(syllable_values(), c.stress) << c.text;
  }
}

// Everyday words read as a German reader says them: the -n plurals of
// the masculine nouns in -er (Bauern, whose n no stripper may leave on
// the root) before a later part, which takes no stress from the -ern; and
// Beet as a later part, whose ee is no prefix be- and a vowel; and the
// compounds of Heim; and compounds of Angel and Igel.
TEST_F(GermanWords, EverydayWordsReadAsSaid) {
  const struct {
    const char* text;
    const char* morphs;
    const char* phones;
    const char* stress;
  } cases[] = {
      {"Bauernhof.", "root infl infl root", "b A w R n h o f", "1 0 2"},
      // A linking s or e between a root and its suffix: the suffix and
      // the inflection after it keep their syllables (ar-beits-lo-se).
      {"arbeitslose.", "root infl suf infl", "A R b A j t s l o z @", "1 0 0 0"},
      {"liebevoll.", "root infl suf", "l i b @ f O l", "1 0 0"},
      {"hoffnungslos.", "root suf infl suf", "h O f n U G s l o s", "1 0 0"},
      // A later part in be- before st: its be is a prefix and its st the
      // sch-t of a stem's start, where the cut scan would cut be|s|t and
      // leave the -ungs- before it a syllable with a k in it.
      {"Hausbestand.", "root pre root", "h A w s b @ S t A n t", "1 0 2"},
      {"Ausbildungsbestrebungen.", "part root suf infl pre root suf infl", "A w s b I l d U G s b @ S t r e b U G @ n",
       "1 2 0 0 2 0 0"},
      {"Zeitungsbestellung.", "root suf infl pre root suf", "t s A j t U G s b @ S t E l U G", "1 0 0 2 0"},
      {"Arbeitsbest\xe4tigung.", "root infl pre root suf suf", "A R b A j t s b @ S t E: t I g U G", "1 0 0 2 0 0"},
      {"Bauern.", "root infl infl", "b A w R n", "1 0"},
      {"Vettern.", "root infl infl", "f E t R n", "1 0"},
      {"Blumenbeet.", "root infl root", "b l u m @ n b e t", "1 0 2"},
      {"Gem\xfc" "sebeet.", "root infl root", "g @ m y z @ b e t", "0 1 0 2"},
      // Heim's compounds on their first part, where the particle's entry
      // would put a two-part word's stress on its end.
      {"Wohnheim.", "root root", "v o n h A j m", "1 2"},
      {"Kinderheim.", "root infl root", "k I n d R h A j m", "1 0 2"},
      // Angel and Igel as first parts, with their -el reduced and Angel's ng
      // one velar nasal, and the parts after them (Rute, Familie).
      {"Angelrute.", "root root infl", "A G @ l r u t @", "1 0 2 0"},
      {"Igelfamilie.", "root root", "i g @ l f A m i l j @", "1 0 0 2 0"},
      // Hitze and Kälte before their later part, their e a schwa and the
      // stress on the first part; spül long before its later part; the ll
      // of Zwilling the stem's, with no -ling cut after a stem in l.
      {"Hitzewelle.", "root infl root infl", "h I t s @ v E l @", "1 0 2 0"},
      {"K\xe4" "ltewelle.", "root infl root infl", "k E l t @ v E l @", "1 0 2 0"},
      {"Sp\xfc" "lmittel.", "root root suf", "S p y l m I t @ l", "1 2 0"},
      {"Zwillinge.", "root infl", "t s v I l I G @", "1 0 0"},
      {"Schilling.", "root", "S I l I G", "1 0"},
      // Klinge as a later part is the root kling, not a k and a -ling.
      {"Rasierklinge.", "root root infl", "r A z i R k l I G @", "0 1 2 0"},
      // A first part's linking s stays with it before the next part's p
      // or t, which a second part's sp or st would read S (Mittags|pause,
      // never Mittag|spause); after ch it is the linking s, not a stem's
      // chs read ks as in Fuchs (Gesprächs-).
      {"Mittagspause.", "part root infl root infl", "m I t t a k s p A w z @", "1 2 2 0"},
      {"Fr\xfc" "hst\xfc" "ckspause.", "root root infl root infl", "f r y S t Y k s p A w z @", "1 2 2 0"},
      {"Verkaufspreis.", "pre root infl root", "f E R k A w f s p r A j s", "0 1 2"},
      {"Gespr\xe4" "chspartner.", "pre root root infl", "g @ S p r E: X s p A R t n R", "0 1 2 0"},
      {"Gespr\xe4" "chsstoff.", "pre root root", "g @ S p r E: X s S t O f", "0 1 2"},
      {"Geburtstag.", "pre root infl root", "g @ b u R t s t a k", "0 1 2"},
      // A person noun's -ist stays on the stem, also before -in and -en,
      // and the walk stresses it as any vowel before two consonants, as it
      // does the st of Minister; Christ and Liste are stems of their own
      // with one full vowel.
      {"Jurist.", "root", "j u r I s t", "0 1"},
      {"Juristin.", "root infl", "j u r I s t I n", "0 1 0"},
      {"Polizist.", "root", "p o l i t s I s t", "2 0 1"},
      {"Polizisten.", "root infl", "p o l i t s I s t @ n", "2 0 1 0"},
      {"Minister.", "root infl", "m i n I s t R", "0 1 0"},
      {"Egoist.", "root", "e g o I s t", "2 0 1"},
      {"Christen.", "root infl", "k r I s t @ n", "1 0"},
      {"Liste.", "root infl", "l I s t @", "1 0"},
      // An -ität noun kept whole is stressed on its long last vowel, as
      // is the -ier of a loan verb the search leaves whole.
      {"Mentalit\xe4t.", "root", "m E n t A l i t E: t", "2 0 0 1"},
      {"Autorit\xe4t.", "root", "A w t o r i t E: t", "2 0 0 1"},
      {"Identit\xe4ten.", "root infl", "i d E n t i t E: t @ n", "2 0 0 1 0"},
      {"diskutieren.", "root infl", "d I s k u t i r @ n", "2 0 1 0"},
      {"Kombination.", "root", "k O m b i n A t s j o n", "2 0 0 1"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    EXPECT_EQ(rc_, 0) << said_;
    EXPECT_EQ(over(0, "morph"), c.morphs) << c.text;
    EXPECT_EQ(over(0, "phone"), c.phones) << c.text;
    EXPECT_EQ(syllable_values(), c.stress) << c.text;
  }
  // Weg's compounds take their first part's stress too (the vowel of
  // their weg is the particle entry's).
  const std::pair<const char*, const char*> weg[] = {
      {"Schulweg.", "1 2"}, {"Feldweg.", "1 2"}, {"Gehweg.", "1 2"}};
  expect_stress(weg);
}

// The word level's readings of everyday words, in their sentences: Weg
// the noun long and weg the particle short; the da-words whose last
// syllable no stripper takes, stressed on it where the sentence asks;
// daheim and zuhause on their last part; and roots whose vowel the
// letters do not tell.
TEST_F(GermanWords, EverydayWordsInTheirSentences) {
  const struct {
    const char* text;
    std::size_t word;
    const char* phones;
    const char* stress;  // the sentence's syllables
  } cases[] = {
      {"Der Weg.", 1, "v e k", "0 1"},
      {"Auf dem Weg.", 2, "v e k", "0 0 1"},
      {"Er ist weg.", 2, "v E k", "0 0 1"},
      {"Umweg.", 0, "U m v e k", "1 0"},
      {"Kaninchen.", 0, "k A n i n X @ n", "0 1 0"},
      {"Daher kommt es.", 0, "d A h e R", "0 1 1 0"},
      {"Wir sind dagegen.", 2, "d A g e g @ n", "0 0 0 1 0"},
      {"Das Haus daneben.", 2, "d A n e b @ n", "0 1 0 1 0"},
      {"Ich bin daheim.", 2, "d A h A j m", "0 0 0 1"},
      {"Wir sind zuhause.", 2, "t s u h A w z @", "0 0 0 1 0"},
      {"Ellbogen.", 0, "E l b o g @ n", "1 2 0"},
      {"duschen.", 0, "d u S @ n", "1 0"},
      {"Samstag.", 0, "z A m s t a k", "1 2"},
      {"Hamburg.", 0, "h A m b U R k", "1 0"},
      {"Abend.", 0, "a b @ n t", "1 0"},
      {"Englisch.", 0, "E G l I S", "1 0"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    EXPECT_EQ(rc_, 0) << said_;
    EXPECT_EQ(over(c.word, "phone"), c.phones) << c.text << ": " << morphs_of(c.word);
    EXPECT_EQ(syllable_values(), c.stress) << c.text;
  }
}

}  // namespace
