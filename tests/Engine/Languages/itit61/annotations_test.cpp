// The Italian annotations on prepared charts: a pause cut into pieces the
// sentence's clock holds, or read aloud when malformed; the voice-change
// pause; the 33 phonetic symbols, a doubled affricate made long, a block
// read whole or refused whole; the printout of words, syllables and
// phones, an affricate laid out as two phones written as its one symbol,
// every phone a symbol the IPA mapping knows; and the hooks, which make
// and print nothing while another language is in force.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "Engine/Languages/common/speech/pause_clock.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/phone_chart.h"
#include "tools/phones/phones.h"

namespace annotations_test {
namespace {

constexpr int32_t kItalian = 0x50000;

// The Italian program's instance, with a chart of input text or of phones
// laid from the chart's start.
class Annotations : public frfr61_test::PhoneChart {
 protected:
  Annotations() : PhoneChart(kItalian) {}

  // The text from the chart's start: the annotation's start and its tag
  // letter in cells 0 and 1, its end (after the whole text) in cell 2.
  void lay_text(const std::string& text) {
    insert_text(ptr("left_end"), ptr("inp_end"), text.c_str());
    ptr_cell(0, mark_after("inp", 0));
    ptr_cell(1, mark_after("inp", 0));
    ptr_cell(2, mark_after("inp", static_cast<int>(text.size())));
  }
  void fresh() {
    TearDown();
    SetUp();
  }
  // The phones made, blank-separated; a vowel with its stress ("a1").
  std::string phones() const {
    const rvm_stream_decl& d = streams()[stream("phone")];
    const int stress = rvm::field_number(manifest(), "phone", "stress");
    const int klass = rvm::field_number(manifest(), "phone", "class");
    auto field = [&](uint32_t t, int f) { return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type); };
    std::string out;
    for (uint32_t t : chart_tokens("phone")) {
      out += (out.empty() ? "" : " ") + std::string(d.fields[0].value_names[field(t, 0)]);
      if (field(t, klass) == value("phone", "class", "vow")) out += std::to_string(field(t, stress));
    }
    return out;
  }
  void another_language() { set_global("curr_lang", global("lang_french")); }
};

// ---- Pauses -----------------------------------------------------------------

// A pause of up to 327670 ms (a longer one is cut there before the speed
// scales it), in pieces of at most 32767 ms and at least 3, each a pause
// phone of its own; the run of pieces is timed as one pause and cut so
// that the sentence's clock holds it and the words after it.
TEST_F(Annotations, APauseIsCutIntoPiecesThatTheClockHolds) {
  const int32_t room = lang_common::speech::kClockMs - 30000;
  const struct {
    const char* text;
    int speed;  // the duration factor, percent
    std::vector<int32_t> pieces;
    int32_t timed;  // ms, the run as the clock holds it
  } cases[] = {
      {"p0", 100, {}, 0},
      {"p1", 100, {3}, 3},
      {"p2", 100, {3}, 3},
      {"p40000", 100, {32767, 7233}, 40000},
      {"p500", 200, {1000}, 1000},
      {"p400000", 100, std::vector<int32_t>(10, 32767), room},
      {"p400000", 50, std::vector<int32_t>(5, 32767), 163835},
      {"p400000", 200, std::vector<int32_t>(20, 32767), room},
  };
  for (const auto& c : cases) {
    fresh();
    rvm::set_int(in_, handle("dur_factor"), rvm::Real(c.speed).word());
    lay_text(c.text);
    ASSERT_EQ(run_quietly("pause_anno", pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16)),
              pvv::kRuleSucceeded)
        << c.text;
    const std::vector<int32_t> ms = names("Ms");
    EXPECT_EQ(ms, c.pieces) << c.text << " at " << c.speed;
    std::vector<std::string> manners;
    for (uint32_t t : chart_tokens("phone")) manners.push_back(token_value(t, "phone", "manner_of_artic"));
    EXPECT_EQ(manners, std::vector<std::string>(c.pieces.size(), "AP")) << c.text << ": a pause phone a piece";
    EXPECT_EQ(lang_common::speech::fitted_pause(rvm::Real(0), std::accumulate(ms.begin(), ms.end(), 0)), c.timed)
        << c.text << " at " << c.speed;
  }
}

// The pause letter with no digit after it, or digits that do not reach
// the annotation's end, is read aloud and makes no pause; an annotation
// of another letter is no pause annotation.
TEST_F(Annotations, AMalformedPauseIsReadAloudAndAnotherLetterIsNoPause) {
  for (const char* text : {"p", "p12x", "px5"}) {
    fresh();
    lay_text(text);
    EXPECT_EQ(run_quietly("pause_anno", pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16)),
              pvv::kRuleSucceeded)
        << text;
    EXPECT_TRUE(names("Ms").empty()) << text;
    EXPECT_EQ(phones(), "") << text;
  }
  fresh();
  lay_text("s12");
  EXPECT_EQ(run_quietly("pause_anno", pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16)), pvv::kRuleFailed);
}

// The dispatch takes a backquoted pause for the pause annotation.
TEST_F(Annotations, TheDispatchReadsAPauseAnnotation) {
  lay_text("`p500");
  ASSERT_EQ(run_quietly("process_annotation", pvv::ref(cells_), pvv::ref(cells_ + 16)), pvv::kRuleSucceeded);
  EXPECT_EQ(names("Ms"), std::vector<int32_t>{500});
  EXPECT_EQ(phones(), "#");
}

// The dispatch's other kinds reach the Italian globals: the emphasis (the
// digit is the next word's level), the spelling mode (0 to 2; 3 changes
// nothing; a larger digit is read aloud), the abbreviations' switch; an
// annotation of no kind is read aloud and changes nothing.
TEST_F(Annotations, TheDispatchSetsWhatEachKindSets) {
  const struct {
    const char* text;
    const char* global;  // a global, or "level" for the next word's stress
    int16_t before, after;
  } cases[] = {
      {"`3 ", "level", 0, 3},    {"`00 ", "level", 0, -1},  {"`ts1", "spell_mode", 0, 1}, {"`ts2", "spell_mode", 0, 2},
      {"`ts3", "spell_mode", 1, 1}, {"`ts7", "spell_mode", 1, 1}, {"`da0", "abbr_dict_on", 1, 0},
      {"`da1", "abbr_dict_on", 0, 1}, {"`q9", "spell_mode", 0, 0},
  };
  for (const auto& c : cases) {
    fresh();
    lay_text(c.text);
    if (std::string(c.global) != "level") set_global(c.global, c.before);
    ASSERT_EQ(run_quietly("process_annotation", pvv::ref(cells_), pvv::ref(cells_ + 16)), pvv::kRuleSucceeded)
        << c.text;
    const int32_t now = std::string(c.global) == "level" ? var_field("word_template", "word", "stress_level")
                                                         : global(c.global);
    EXPECT_EQ(now, c.after) << c.text;
    EXPECT_TRUE(names("Ms").empty()) << c.text;
  }
}

// Through the sentence loop: blocks and a pause read from the text, a
// refused block named and read out as characters, the printout of what
// was read.
TEST_F(Annotations, TheSentenceLoopReadsBlocksAndPauses) {
  const std::string said = read_sentence("`[ka1za] `p300 `[k2aza] `[tSa1o].");
  EXPECT_NE(said.find("the phonetic block \"`[k2aza]\""), std::string::npos) << said;
  EXPECT_EQ(names("Ms"), std::vector<int32_t>{300});
  // The phrase ends in its pause phone.
  EXPECT_EQ(phones(), "k a-1 z a1 # a0 a0 t S a-1 o1 #") << "a digit stresses the vowel after it";
  // Each syllable the word stage made is printed before its first phone,
  // with its value (the block's stress digits: -1 unstressed, 1 stressed);
  // the phrase's last word carries its nucleus (2).
  EXPECT_EQ(printout(),
            " `1(1) `[.-1ka.1za] `p300 `1(1) `[.0at.1CEn.0to] `1(1) `[.1gra.0ve] `1(1) `[.0pa.1rEn.0te.0zi] "
            "`1(1) `[.1kwa.0dra] `1(1) `[.0a.1pEr.0ta] `1(1) `[.1kap.0pa] `1(1) `[.1du.0e] `00(-1) `[.0a] "
            "`1(1) `[.1De.0ta] `00(-1) `[.0a] `1(1) `[.0pa.1rEn.0te.0zi] `1(1) `[.1kwa.0dra] `1(1) `[.1kyu.0sa] "
            "`2(2) `[.-1tSa.1o]");
}

// A voice change makes a pause phone (manner VC) where the voice of the
// word before differs in head size, vocal tract, pitch midline or range;
// none at the very start of the sentence, and none when only another
// setting (the breathiness) changed.
TEST_F(Annotations, AVoiceChangeMakesAPauseWhereTheVoiceDiffers) {
  // "ab" is a word with the voice in force; the annotation follows it.
  insert_text(ptr("left_end"), ptr("inp_end"), "ab`vh70");
  const uint32_t after_word = mark_after("inp", 2);
  insert_word(ptr("left_end"), after_word);
  {
    rvm::LangScope scope(program_->lang);
    ASSERT_EQ(vdef_proj(in_, after_word, stream("phone")), 1);
    const uint32_t a = ptr_cell(20, ptr("left_end")), b = ptr_cell(21, after_word);
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
    ASSERT_EQ(insert_2ptv(in_, stream("klatt"), rvm::global_value(in_, handle("voice_klatt")), 0), 0);
  }
  const uint32_t start = ptr_cell(0, after_word), end = ptr_cell(1, ptr("inp_end"));
  EXPECT_EQ(run_quietly("insert_voice_change_pause", start, end), pvv::kRuleFailed) << "the same voice";
  ASSERT_EQ(run_quietly("apply_breathiness_val", short_cell(2, 60)), pvv::kRuleSucceeded);
  EXPECT_EQ(run_quietly("insert_voice_change_pause", start, end), pvv::kRuleFailed) << "the breathiness alone";
  EXPECT_EQ(phones(), "");
  ASSERT_EQ(run_quietly("apply_head_size_val", short_cell(2, 70)), pvv::kRuleSucceeded);
  EXPECT_EQ(run_quietly("insert_voice_change_pause", start, end), pvv::kRuleSucceeded);
  EXPECT_EQ(phones(), "#");
  EXPECT_EQ(token_value(chart_tokens("phone").front(), "phone", "manner_of_artic"), "VC");
  // At the very start of the sentence there is none.
  EXPECT_EQ(run_quietly("insert_voice_change_pause", ptr_cell(3, ptr("left_end")), end), pvv::kRuleFailed);
}

// ---- Phonetic blocks --------------------------------------------------------

class Blocks : public Annotations {
 protected:
  // The phones insert_ital_spr_phone makes of the first `span` characters
  // of the text; "-" when it refuses them (and then no phone is left).
  std::string symbol(const std::string& text, int span = 1) {
    fresh();
    insert_text(ptr("left_end"), ptr("inp_end"), text.c_str());
    const int32_t rc =
        run_quietly("insert_ital_spr_phone", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", span)));
    if (rc != pvv::kRuleSucceeded) {
      EXPECT_EQ(phones(), "") << text;
      return "-";
    }
    return phones();
  }
  // The phones of a block "`[...]" as a user's dictionary entry hands it
  // over, the point after it a morph boundary (a block of the text ends
  // where its word does, which the tokens' rules tell); "-" when the block
  // is refused whole.
  std::string block(const std::string& body) {
    fresh();
    const std::string text = "`" + body;
    insert_text(ptr("left_end"), ptr("inp_end"), text.c_str());
    {
      rvm::LangScope scope(program_->lang);
      EXPECT_EQ(vdef_proj(in_, mark_after("inp", static_cast<int>(text.size())), stream("morph")), 1);
    }
    const uint32_t start = ptr_cell(0, mark_after("inp", 0));
    const uint32_t open = ptr_cell(1, mark_after("inp", 2));
    const uint32_t end = ptr_cell(2, 0);
    if (run_quietly("handle_SPR", start, open, end, short_cell(3, 1)) != pvv::kRuleSucceeded) {
      EXPECT_EQ(phones(), "") << body << ": a refused block leaves no phone";
      return "-";
    }
    EXPECT_EQ(names("morph"), std::vector<int32_t>{value("morph", "name", "root")}) << body;
    EXPECT_EQ(global("spr_word"), 1) << body;
    return phones();
  }
};

// Each of the 33 symbols makes its phone and spans exactly its one
// character; a doubled affricate puts its closure in front of the first
// of the two; signs, letters without a phone, a symbol with a stray
// character after it are no symbols.
TEST_F(Blocks, EachSymbolMakesItsPhoneAndADoubledAffricateIsLong) {
  for (const char c : std::string("bpdtkgvfzsZSmnNGrRlLywieEauocTDCJ")) {
    const std::string phone(1, c);
    const std::string expected = std::string("ieEauoc").find(c) != std::string::npos ? phone + "0" : phone;
    EXPECT_EQ(symbol(phone), expected) << c;
  }
  const struct {
    const char* text;
    int span;
    const char* phones;
  } cases[] = {
      {"TT", 1, "t T"}, {"DD", 1, "d D"}, {"CC", 1, "t C"}, {"JJ", 1, "d J"},
      // The second of a pair, and an affricate before another one, are
      // short.
      {"Ta", 1, "T"}, {"TC", 1, "T"}, {"tt", 1, "t"},
      // No symbol.
      {"#", 1, "-"}, {"h", 1, "-"}, {"x", 1, "-"}, {"j", 1, "-"}, {"1", 1, "-"}, {"bd", 2, "-"}, {"TT", 2, "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(symbol(c.text, c.span), c.phones) << c.text << " over " << c.span;
}

// A block is read whole, its stress digits (0 and 1) on the vowels after
// them, a lone vowel stressed; an unknown symbol, a digit 2, no vowel,
// two vowels without a stress or no closing bracket refuse it whole.
TEST_F(Blocks, ABlockIsReadWholeOrRefusedWhole) {
  const struct {
    const char* body;
    const char* phones;
  } cases[] = {
      {"[k1aza]", "k a1 z a-1"},
      {"[sol]", "s o1 l"},
      {"[pi0dZa1ma]", "p i-1 d Z a0 m a1"},
      {"[fa1TTo]", "f a-1 t T T o1"},
      {"[k2aza]", "-"},
      {"[kqa]", "-"},
      {"[pst]", "-"},
      {"[kaza]", "-"},
      {"[ka", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(block(c.body), c.phones) << c.body;
}

// The hooks make and print nothing while another language is in force,
// and succeed.
TEST_F(Blocks, TheHooksDoNothingInAnotherLanguage) {
  for (const auto& [text, rc] : {std::pair{"a", pvv::kRuleSucceeded}, {"q", pvv::kRuleFailed}}) {
    fresh();
    insert_text(ptr("left_end"), ptr("inp_end"), text);
    EXPECT_EQ(run_quietly("insert_spr_phone", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 1))), rc)
        << text << ": in Italian the hook answers as the Italian rule does";
  }
  EXPECT_EQ(phones(), "");
  fresh();
  insert_text(ptr("left_end"), ptr("inp_end"), "a");
  another_language();
  EXPECT_EQ(run_quietly("insert_spr_phone", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 1))),
            pvv::kRuleSucceeded);
  EXPECT_EQ(phones(), "") << "nothing made in another language";
}

// ---- The printout -----------------------------------------------------------

class Printout : public Blocks {
 protected:
  // The printout of the chart laid, its sentence from the chart's start
  // to its last phone.
  std::string print(const std::string& line) {
    lay(line);
    set_ptr("sentence_origin", ptr("left_end"));
    set_ptr("sentence_stop", phones_.empty() ? ptr("left_end") : phones_.back());
    EXPECT_EQ(run_quietly("print_spr"), pvv::kRuleSucceeded) << line;
    return sprout();
  }
};

// Each word a block after its stress mark and level (none for level 0),
// a syllable mark and stress value before each syllable, the phones by
// their names; an affricate laid out as two phones that carry its mark
// is its one symbol; a pause phone is passed over.
TEST_F(Printout, EachWordIsABlockAfterItsStressMark) {
  EXPECT_EQ(print("!1 .0 k a .1 z a | # | !4 .1 t@+T s@+T i .0 o | !0 .1 d@+J Z@+J a | !-1 .0 i l | "
                  "!2 .1 t@+C S@+C a t@+T s@+T t@+T s@+T a"),
            " `1(1) `[.0ka.1za] `4(4) `[.1Ti.0o] `[.1Ja] `00(-1) `[.0il] `2(2) `[.1CaTTa]");
}

// A stop whose fricative is missing, or carries no mark, is printed as it
// stands.
TEST_F(Printout, AnAffricateIsAPairOfMarkedPhones) {
  EXPECT_EQ(print("!1 .1 a t@+T | !1 .1 t@+D s@+D o | !1 .1 t@+T s a"), " `1(1) `[.1at] `1(1) `[.1Do] `1(1) `[.1tsa]");
}

// A printed word reads back as the phones and stresses of its block, and
// every phone of the program but the unnamed one and the pause prints as
// a symbol the IPA mapping knows, which splits back into that one phone.
TEST_F(Printout, APrintedWordReadsBackAndEveryPhoneHasItsIpa) {
  const std::string text = print(".0 k a .1 z a .0 t@+T s@+T o");
  const std::size_t open = text.find("`[");
  ASSERT_NE(open, std::string::npos) << text;
  const std::string printed = text.substr(open + 1, text.find(']', open) - open);
  EXPECT_EQ(printed, "[.0ka.1za.0To]");
  EXPECT_EQ(block(printed), "k a0 z a1 T o0");

  pv_phones::PhoneMap map;
  std::string error;
  ASSERT_EQ(pv_phones::program_phone_map("itit61", "itit61", &map, &error), pv_phones::MapStatus::found) << error;
  const rvm_field_decl& names = streams()[stream("phone")].fields[0];
  for (int v = 0; v < names.value_count; ++v) {
    const std::string name = names.value_names[v];
    if (name == "GAP" || name == "#") continue;
    fresh();
    const pv_phones::Words words = pv_phones::printout_phones(print(".1 " + name), map);
    ASSERT_EQ(words.size(), 1u) << name;
    ASSERT_EQ(words[0].size(), 1u) << name;
    EXPECT_NE(map.ipa(words[0][0]), nullptr) << name << " prints " << words[0][0];
  }
  for (const auto& [pair, symbol] : {std::pair{"t@+T s@+T", "T"}, {"d@+D z@+D", "D"}, {"t@+C S@+C", "C"}, {"d@+J Z@+J", "J"}}) {
    fresh();
    const pv_phones::Words words = pv_phones::printout_phones(print(std::string(".1 ") + pair + " a"), map);
    ASSERT_EQ(words.size(), 1u) << pair;
    EXPECT_EQ(words[0], (std::vector<std::string>{symbol, "a"})) << pair;
  }
}

// The hook prints nothing while another language is in force, and
// succeeds.
TEST_F(Printout, TheHookPrintsNothingInAnotherLanguage) {
  lay(".1 k a");
  another_language();
  EXPECT_EQ(run_quietly("lang_specific_SPR", ptr_cell(0, ptr("left_end")), ptr_cell(1, phones_.back())),
            pvv::kRuleSucceeded);
  EXPECT_EQ(sprout(), "");
}

}  // namespace
}  // namespace annotations_test
