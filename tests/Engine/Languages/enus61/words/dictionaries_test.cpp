// US English morph analysis and dictionary lookups on a started instance:
// a word laid on the chart (its letters, a blank, a word token over the
// letters), looked up as the tagging pass looks it up (lookup_only, the
// hit recorded on the morph stream), then analysed in the word-level pass,
// which pronounces it from the program's lexicon. The prefix and compound
// analysis and some suffix strippers are not built yet: they fail and
// name themselves, and the analysis goes on without them, so a word no
// dictionary knows ends as a root for the letter rules.
#include <string>
#include <vector>

#include "Engine/Languages/enus61/lexicon/lexicons.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "tests/Engine/Languages/enus61/us_english.h"
#include "tests/Engine/Runtime/dictionaries/user_dict_scope.h"

namespace {

class Dictionaries : public enus61_test::Program {
 protected:
  void SetUp() override {
    Program::SetUp();
    rvm::new_run(in_);
  }

  void lay(const std::string& w) {
    insert_text(ptr("chart_start"), ptr("input_end"), (w + " ").c_str());
    length_ = static_cast<int>(w.size());
    if (length_ > 0) insert_word(at(0), at(length_));
  }
  uint32_t at(int k) const { return mark_after("inp", k); }
  // The letters between two marks.
  std::string span(uint32_t from, uint32_t to) const {
    rvm::LangScope scope(&rvm_lang_enus61);
    char buffer[256];
    const char* t = extract_string(in_, stream("inp"), from, to, buffer, sizeof buffer);
    return t != nullptr ? t : "<none>";
  }

  // A morph over letters a..b, with its kind, suffix type and mark.
  void morph(int a, int b, const char* name, const char* type = "undef", const char* assigned = "undef") {
    insert("morph", at(a), at(b), {static_cast<uint8_t>(value("morph", "name", name))});
    const int sn = stream("morph");
    uint32_t t = rvm::right(in_, at(a), sn);
    while (t != 0 && rvm::is_mark(t)) t = rvm::right(in_, t, sn);
    ASSERT_NE(t, 0u);
    const rvm_stream_decl& d = enus61::kStreamTable[sn];
    rvm::tok_data(t)[d.field_offsets[field("type")]] = static_cast<uint8_t>(value("morph", "type", type));
    rvm::tok_data(t)[d.field_offsets[field("phonesAssigned")]] =
        static_cast<uint8_t>(value("morph", "phonesAssigned", assigned));
  }
  int field(const char* name) const { return rvm::field_number(enus61::manifest(), "morph", name); }

  // The morphs as "name:mark" (a suffix "suf.type:mark"), blank-separated.
  std::string morphs() const {
    const int sn = stream("morph");
    const rvm_stream_decl& d = enus61::kStreamTable[sn];
    std::string out;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      auto named = [&](const char* f) {
        const int k = field(f);
        return std::string(d.fields[k].value_names[rvm::tok_data(n)[d.field_offsets[k]]]);
      };
      if (!out.empty()) out += ' ';
      out += named("name");
      if (named("name") == "suf") out += "." + named("type");
      out += ":" + named("phonesAssigned");
      x = rvm::tok_right(n);
    }
    return out;
  }
  std::string phones() const { return phone_text(); }
  int32_t stress_pattern() const { return word("stress_pattern"); }

  // The per-word set-up of the morphology, and the two passes.
  void new_word() {
    for (const char* g : {"root_found", "user_root_used", "suffix_count", "prefix_count"}) set_global(g, 0);
    set_global("root_changed", 1);
    set_global("root_count", 1);
    rvm::set_int(in_, handle("stress_pattern"), 0);
  }
  void tagging() {
    new_word();
    set_global("tagging_pass", 1);
    set_global("lookup_only", 1);
  }
  void word_level() {
    new_word();
    set_global("tagging_pass", 2);
    set_global("lookup_only", 0);
  }
  // The tagging pass over the whole word: the whole-word lookup, the root
  // lookup, then the split.
  void tag_word() {
    tagging();
    set_ptr("word_start", at(0));
    set_ptr("word_end", at(length_));
    set_ptr("root_start", at(0));
    set_ptr("root_end", at(length_));
    if (run("eng_words_dict_lookup", ptr_cell(0, at(0)), ptr_cell(1, at(length_))) == 0) return;
    if (run("eng_roots_dict_lookup", ptr_cell(0, at(0)), ptr_cell(1, at(length_))) == 0) return;
    run("break_into_morphs");
  }
  int32_t analyze() {
    word_level();
    return run("analyze_morphs2", ptr_cell(0, at(0)), ptr_cell(1, at(length_)));
  }

  int length_ = 0;
};

struct Case {
  const char* word;
  const char* tagged;  // the morph stream after tagging
  const char* phones;
  int32_t stress;
  const char* morphs;  // after the word-level pass
};

// Words of every dictionary through both passes (a homograph root,
// "object", read alone as the noun), and words that no dictionary knows:
// capitalised (keys are compared exactly), unknown.
TEST_F(Dictionaries, WordsThroughBothPasses) {
  const Case cases[] = {
      {"walked", "root:worddict", "w c k t", 1, "root:dict"},
      {"water", "root:rootdict", "w c t R", 10, "root:dict"},
      {"education", "root:rootdict", "E J x k e S x n", 2010, "root:dict"},
      {"susan", "root:rootdict", "s u z x n", 10, "root:dict"},
      {"france", "root:rootdict", "f r A n s", 1, "root:dict"},
      {"tokyo", "root:rootdict", "t o k i o", 102, "root:dict"},
      {"o'clock", "root:rootdict", "x k l a k", 1, "root:dict"},
      {"'til", "root:rootdict", "t I l", 1, "root:dict"},
      {"object", "root:rootdict", "a b J E k t", 10, "root:dict"},
      {"Boston", "root:no", "", 0, "root:no"},
      {"blorf", "root:no", "", 0, "root:no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    TearDown();
    SetUp();
    lay(c.word);
    tag_word();
    EXPECT_EQ(morphs(), c.tagged);
    EXPECT_EQ(phones(), "") << "tagging only answers";
    EXPECT_EQ(stress_pattern(), 0);
    EXPECT_EQ(analyze(), 0);
    EXPECT_EQ(phones(), c.phones);
    EXPECT_EQ(stress_pattern(), c.stress);
    EXPECT_EQ(morphs(), c.morphs);
  }
}

// The same words with the right case: the lower-cased key is found.
TEST_F(Dictionaries, LowerCaseKeyOfACapitalisedWord) {
  lay("boston");
  tag_word();
  EXPECT_EQ(analyze(), 0);
  EXPECT_EQ(phones(), "b a s t x n");
  EXPECT_EQ(stress_pattern(), 10);
}

// A root in front of an s-ending split off before (the suffix morph laid
// as the suffix rules leave it): the root dictionaries serve the root, the
// word-level pass pronounces it and counts the suffix.
TEST_F(Dictionaries, RootBeforeAnSEnding) {
  lay("walks");
  morph(4, 5, "suf", "s");
  tagging();
  set_ptr("root_start", at(0));
  set_ptr("root_end", at(4));
  EXPECT_EQ(run("break_into_morphs"), 0);
  EXPECT_EQ(morphs(), "root:rootdict suf.s:undef");
  EXPECT_EQ(analyze(), 0);
  EXPECT_EQ(phones(), "w c k");
  EXPECT_EQ(morphs(), "root:dict suf.s:undef");
  EXPECT_EQ(global("suffix_count"), 1);
  EXPECT_EQ(global("root_count"), 1);
}

// A clitic after the root leaves the suffix count alone.
TEST_F(Dictionaries, CliticAfterTheRootIsNoSuffix) {
  lay("water's");
  morph(0, 5, "root", "undef", "rootdict");
  morph(5, 7, "suf", "clitic");
  EXPECT_EQ(analyze(), 0);
  EXPECT_EQ(phones(), "w c t R");
  EXPECT_EQ(global("suffix_count"), 0);
}

// What the word-level pass does with each mark the tagging pass can leave.
TEST_F(Dictionaries, WordLevelPassByMark) {
  struct MarkCase {
    const char* word;
    const char* mark;
    const char* phones;
    const char* morphs;
  } cases[] = {
      {"water", "dict", "", "root:dict"},        // pronounced already: left alone
      {"water", "worddict", "", "root:no"},      // not a word of the word dictionary
      {"walked", "worddict", "w c k t", "root:dict"},
      {"water", "undef", "w c t R", "root:dict"},
      {"water", "userdict", "w c t R", "root:dict"},  // the user's text, found built in
      {"blorf", "userdict", "", "root:no"},
      {"blorf", "rootdict", "", "root:no"},
      {"water", "no", "", "root:no"},
      {"water", "spr", "", "root:spr"},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + c.mark);
    TearDown();
    SetUp();
    lay(c.word);
    morph(0, length_, "root", "undef", c.mark);
    EXPECT_EQ(analyze(), 0);
    EXPECT_EQ(phones(), c.phones);
    EXPECT_EQ(morphs(), c.morphs);
  }
}

// A word the word dictionary no longer finds: every morph up to the
// trailing suffixes goes to the letter rules, the suffixes keep theirs.
TEST_F(Dictionaries, LostWordDictionaryWordGoesToTheLetterRules) {
  lay("blorfs");
  morph(0, 3, "root", "undef", "worddict");
  morph(3, 5, "root", "undef", "worddict");
  morph(5, 6, "suf", "s");
  EXPECT_EQ(analyze(), 0);
  EXPECT_EQ(morphs(), "root:no root:no suf.s:undef");
  EXPECT_EQ(phones(), "");
}

// Two prefixes of the tagging pass are counted; the root after them is
// looked up and pronounced, the prefixes are passed over.
TEST_F(Dictionaries, PrefixesCountedAndPassedOver) {
  lay("unrewalk");
  morph(0, 2, "pre");
  morph(2, 4, "pre");
  morph(4, 8, "root", "undef", "rootdict");
  EXPECT_EQ(analyze(), 0);
  EXPECT_EQ(global("prefix_count"), 2);
  EXPECT_EQ(global("root_count"), 1);
  EXPECT_EQ(phones(), "w c k");
  EXPECT_EQ(morphs(), "pre:undef pre:undef root:dict");
}

// Two roots (a compound of the tagging pass): each is looked up once.
TEST_F(Dictionaries, EveryRootOfTheWordIsLookedUp) {
  lay("waterfrance");
  morph(0, 5, "root", "undef", "rootdict");
  morph(5, 11, "root", "undef", "rootdict");
  EXPECT_EQ(analyze(), 0);
  EXPECT_EQ(global("root_count"), 2);
  EXPECT_EQ(phones(), "w c t R f r A n s");
  EXPECT_EQ(morphs(), "root:dict root:dict");
}

// The analysis stays inside its word: the next word's pronounced morph is
// not the first morph of a word that has none.
TEST_F(Dictionaries, AnalysisStaysInsideTheWord) {
  insert_text(ptr("chart_start"), ptr("input_end"), "blorf water ");
  insert_word(at(0), at(5));
  insert_word(at(6), at(11));
  morph(6, 11, "root", "undef", "dict");
  length_ = 5;
  EXPECT_EQ(analyze(), 0);
  EXPECT_EQ(morphs(), "root:no root:dict");
}

// A root lookup runs once per change of the span.
TEST_F(Dictionaries, RootLookupOncePerChange) {
  lay("water");
  word_level();
  EXPECT_EQ(run("eng_roots_dict_lookup", ptr_cell(0, at(0)), ptr_cell(1, at(5))), 0);
  EXPECT_EQ(global("root_changed"), 0);
  EXPECT_EQ(run("eng_roots_dict_lookup", ptr_cell(0, at(0)), ptr_cell(1, at(5))), 94);
  set_global("root_changed", 1);
  EXPECT_EQ(run("eng_roots_dict_lookup", ptr_cell(0, at(0)), ptr_cell(1, at(5))), 0);
  EXPECT_EQ(global("root_found"), 1);
}

// Each dictionary answers for its own entries only, and the cascade's
// order decides: the whole-word lookup knows no root, the root cascade no
// inflected word; a name is found after the roots.
TEST_F(Dictionaries, EachDictionaryItsOwnEntries) {
  struct Lookup {
    const char* rule;
    const char* word;
    int32_t result;
  } cases[] = {
      {"eng_words", "walked", 0}, {"eng_words", "walk", 94},   {"roots5", "walk", 0},
      {"roots1a", "walk", 94},    {"pnames", "susan", 0},      {"places", "susan", 94},
      {"places", "france", 0},    {"eng_internal_dict_lookup", "walked", 94},
      {"eng_internal_dict_lookup", "susan", 0}, {"internal_dict_lookup", "walked", 0},
      {"eng_words", "", 94},
  };
  for (const Lookup& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " " + c.word);
    TearDown();
    SetUp();
    lay(c.word);
    tagging();
    EXPECT_EQ(run(c.rule, ptr_cell(0, at(0)), ptr_cell(1, at(length_))), c.result);
    EXPECT_EQ(phones(), "");
  }
}

// Outside English, internal_dict_lookup does not look.
TEST_F(Dictionaries, InternalLookupIsEnglishOnly) {
  lay("walked");
  word_level();
  set_global("language", global("german"));
  EXPECT_EQ(run("internal_dict_lookup", ptr_cell(0, at(0)), ptr_cell(1, at(6))), 94);
  EXPECT_EQ(phones(), "");
}

// The user's root dictionary is off, or used already for the word.
TEST_F(Dictionaries, UserRootDictionaryOffOrUsed) {
  lay("water");
  word_level();
  set_global("user_root_dict_on", 0);
  EXPECT_EQ(run("user_rootdict", ptr_cell(0, at(0)), ptr_cell(1, at(5))), 94);
  set_global("user_root_dict_on", 1);
  set_global("user_root_used", 1);
  EXPECT_EQ(run("user_rootdict", ptr_cell(0, at(0)), ptr_cell(1, at(5))), 94);
  EXPECT_EQ(run("eng_words_dict_lookup", ptr_cell(0, at(0)), ptr_cell(1, at(5))), 94);
  EXPECT_EQ(morphs(), "");
}

// The user's root dictionary serves a part of a word only: its entry
// replaces the span's letters, and the built-in dictionaries pronounce
// what the entry spells.
TEST_F(Dictionaries, UserRootEntryForAPartOfAWord) {
  dict_test::UserDictScope dict(in_);
  ASSERT_FALSE(dict.failed());
  ASSERT_EQ(dict.add(global("user_root_volume"), "wotter", "water"), 0);
  lay("wotter");
  const uint32_t start = at(0), end = at(6);
  word_level();
  set_global("user_root_dict_on", 1);
  EXPECT_EQ(run("eng_roots_dict_lookup", ptr_cell(0, start), ptr_cell(1, end)), 94) << "the whole word";
  EXPECT_EQ(span(start, end), "wotter");
  set_global("root_changed", 1);
  set_global("prefix_count", 1);
  EXPECT_EQ(run("eng_roots_dict_lookup", ptr_cell(0, start), ptr_cell(1, end)), 0);
  EXPECT_EQ(span(start, end), "water");
  EXPECT_EQ(phones(), "w c t R");
  EXPECT_EQ(global("root_found"), 1);
}

// A span without a mark is a rule error, not a miss.
TEST_F(Dictionaries, SpanWithoutAMarkIsARuleError) {
  lay("water");
  word_level();
  EXPECT_EQ(run("roots5", ptr_cell(0, 0), ptr_cell(1, at(5))), 94);
  EXPECT_NE(rvmErrorThrown(in_), 0);
  EXPECT_EQ(phones(), "");
}

// Every dictionary of the lexicon is bound, by its number.
TEST(Lexicons, BoundWithTheProgram) {
  ASSERT_EQ(rvm_lang_register_enus61(), 0);
  rvm_lang_bind_all();
  const enus61::LexiconSet* set = enus61::lexicons_of(&rvm_lang_enus61);
  ASSERT_NE(set, nullptr);
  const std::pair<const char*, int> expected[] = {{"eng_words", 23}, {"GAroots", 24}, {"roots1a", 13},
                                                  {"roots1b", 14},   {"roots2", 15},   {"roots3", 16},
                                                  {"roots4", 17},    {"roots5", 18},   {"pnames", 11},
                                                  {"places", 12}};
  EXPECT_EQ(set->dictionaries.size(), std::size(expected));
  for (auto [name, number] : expected) {
    const enus61::Lexicon* l = set->by_number(number);
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(l->name(), name);
  }
  EXPECT_GT(set->by_number(18)->size(), 10000u);
}

// fin has a second form before -al, -an, -i and -ery when they begin a
// suffix morph; at the word's end, or before another suffix, its own.
TEST_F(Dictionaries, ARootsSecondFormBeforeASuffix) {
  struct Lookup {
    const char* word;
    int root_length;
    const char* phones;
  } cases[] = {{"final", 3, "f Y n"},  {"finance", 3, "f Y n"}, {"finite", 3, "f Y n"},
               {"finery", 3, "f Y n"}, {"fins", 3, "f I n"},    {"fin", 3, "f I n"}};
  for (const Lookup& c : cases) {
    SCOPED_TRACE(c.word);
    TearDown();
    SetUp();
    lay(c.word);
    if (c.root_length < length_) morph(c.root_length, length_, "suf");
    word_level();
    EXPECT_EQ(run("roots2", ptr_cell(0, at(0)), ptr_cell(1, at(c.root_length))), 0);
    EXPECT_EQ(phones(), c.phones);
  }
  // -al not in a suffix morph of its own: the plain form.
  TearDown();
  SetUp();
  lay("final");
  word_level();
  EXPECT_EQ(run("roots2", ptr_cell(0, at(0)), ptr_cell(1, at(3))), 0);
  EXPECT_EQ(phones(), "f I n");
}

// A name or place of French origin marks its word so when it is
// pronounced, not while the tagger only asks.
TEST_F(Dictionaries, ANameOfFrenchOriginMarksItsWord) {
  struct Lookup {
    const char* rule;
    const char* word;
    bool tagging;
    bool french;
  } cases[] = {{"pnames", "jacques", false, true},  {"pnames", "jacques", true, false},
               {"pnames", "susan", false, false},   {"places", "vermont", false, true},
               {"places", "france", false, false}};
  for (const Lookup& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " " + c.word);
    TearDown();
    SetUp();
    lay(c.word);
    if (c.tagging)
      tagging();
    else
      word_level();
    set_global("origin_class", 0);
    EXPECT_EQ(run(c.rule, ptr_cell(0, at(0)), ptr_cell(1, at(length_))), 0);
    EXPECT_EQ(global("origin_class"), c.french ? global("lang_french") : 0);
  }
}

}  // namespace
