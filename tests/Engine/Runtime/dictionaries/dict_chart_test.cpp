// The chart side of the user dictionaries on the chart fixture: lookups
// that replace the input letters, putting the looked-up word back, folding
// keys from token marks, and the instance view the dictionary core uses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using chartfx::kInp;
using chartfx::kMs;

// A rule variable cell: type, selector, value at byte 4.
struct Cell {
  unsigned char bytes[8] = {};
  // The mark goes in at byte 4 and no field is selected, so the cell stands for the place itself.
  static Cell pointer(uint32_t mark) {
    Cell c;
    rvm::set_var_type(c.bytes, rvm::kTypePointer);
    rvm::set_var_selector(c.bytes, rvm::kNoSelector);
    pvv::store<uint32_t>(c.bytes, 4, mark);
    return c;
  }
  static Cell integer(int32_t v) {
    Cell c;
    rvm::set_var_type(c.bytes, rvm::kTypeInt);
    rvm::set_var_selector(c.bytes, rvm::kNoSelector);
    rvm::set_var_word(c.bytes, v);
    return c;
  }
  // The value is 16 bits wide, and the selector keeps the zero it was initialised with.
  static Cell shortint(int16_t v) {
    Cell c;
    rvm::set_var_type(c.bytes, rvm::kTypeShort);
    rvm::set_var_short(c.bytes, v);
    return c;
  }
};

// Joins a user dictionary set to the chart fixture, with the single-letter stream "inp" as its
// input. Tests spell a word into that stream, add entries to a volume, look the word up and then
// read the stream back as text. The rule helpers go through variable cells, as a rule's call
// would, while the other tests call lookup_and_translate directly to see its finer answers.
class DictChart : public chartfx::Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // lines below would run on an instance or chart that may not exist.
    if (HasFatalFailure()) return;
    rvm_dict_install_chart_services();
    ASSERT_EQ(setUserDictInputStream(in_, "inp"), 0);
    ds_ctor(&set_, in_);
    ASSERT_EQ(ds_failed(&set_), 0);
    setCurrentUserDict(in_, &set_);
    // The counter is thread state that outlives a single test, so hits are compared with this
    // starting value and not with zero.
    hits_ = pvv_tls.dictionary_hits;
    pvv_tls.main_text_analyzed = 0;
    pvv_tls.word_scope = nullptr;
  }
  void TearDown() override {
    // The set was constructed on this instance, so it is destroyed, and the chart services are
    // withdrawn, before the base teardown deletes the instance.
    ds_dtor(&set_);
    rvm_dict_use_services(nullptr);
    Chart::TearDown();
  }

  std::string text(int s = kInp) {
    char buf[256];
    // The result is copied into a string before the local buffer goes away. A null answer becomes
    // "<null>", so a failed extraction shows up as a text mismatch.
    const char* t = extract_string(in_, s, start_, end_, buf, sizeof buf);
    return t != nullptr ? t : "<null>";
  }
  void spell(const char* word) { ASSERT_EQ(insert_string(in_, kInp, end_, word), 1); }
  // Returns a reference to the device's input stream number, so tests can overwrite it as well as
  // read it, for instance with kNoStream.
  unsigned char& marker() { return static_cast<rvm_synth*>(pvv::at(rvm::header(in_)->device))->marker; }
  // Also a reference: a test sets it to 0 before a call and finds 1 there once the chart has been
  // changed.
  int32_t& run_word() { return rvm::init_record(in_)->run; }

  int rule_lookup(int32_t index) {
    // The places are always the start and end marks, so the whole spelled text is the key. The
    // cells are locals and need to last only for the call.
    Cell v = Cell::integer(index), l = Cell::pointer(start_), r = Cell::pointer(end_);
    return callUserDictLookup(in_, v.bytes, l.bytes, r.bytes);
  }
  int put_back(int32_t index) {
    Cell v = Cell::integer(index), l = Cell::pointer(start_), r = Cell::pointer(end_);
    return callInsertLastDictString(in_, v.bytes, l.bytes, r.bytes);
  }

  rvm_dict_set set_{};
  int32_t hits_ = 0;
};

TEST_F(DictChart, ServicesGiveTheInstanceView) {
  EXPECT_EQ(marker(), kInp);
  EXPECT_EQ(getCurrentUserDict(in_), &set_);
  // A stream that is not single-letter is taken all the same, but answered 3.
  EXPECT_EQ(setUserDictInputStream(in_, "ms"), 3);
  EXPECT_EQ(marker(), kMs);
  EXPECT_EQ(setUserDictInputStream(in_, "nope"), 3);
  EXPECT_EQ(marker(), kMs) << "an unknown name leaves the stream as it was";
  ASSERT_EQ(setUserDictInputStream(in_, "inp"), 0);

  // Dictionary text keeps only lines spelled in the input stream's letters.
  const char data[] = "abc\tcab\nabz\tc\nba\tc a\n";
  // The length leaves out the closing zero byte. The letter z is not in the input stream's table,
  // so the abz line is dropped while the call still answers 0; "c a" is kept because the blank is
  // a letter there.
  ASSERT_EQ(kavro61_dictionary_read_data(&set_, 0, data, sizeof data - 1), 0);
  EXPECT_STREQ(ds_lookup(&set_, 0, "abc"), "cab");
  EXPECT_STREQ(ds_lookup(&set_, 0, "ba"), "c a");
  EXPECT_EQ(ds_lookup(&set_, 0, "abz"), nullptr);
}

TEST_F(DictChart, LookupReplacesTheWordByItsTranslation) {
  spell("abc");
  ASSERT_EQ(ds_updateEntry(&set_, 0, "abc", "c a"), 0);
  run_word() = 0;
  // The three letters of the key give way to the tokens c, blank and a. The blank prints as three
  // characters, so the text is five characters long although the stream holds three tokens.
  EXPECT_EQ(lookup_and_translate(set_.volumes[0], in_, start_, end_, 0), 0);
  EXPECT_EQ(text(), "c' 'a") << "a blank token shows as ' '";
  EXPECT_EQ(tokens(kInp), 3);
  expect_linked(kInp);
  EXPECT_EQ(run_word(), 1) << "the chart-changed flag";
  EXPECT_EQ(pvv_tls.dictionary_hits, hits_ + 1);
  EXPECT_STREQ(set_.volumes[0]->last_key, "abc");
}

TEST_F(DictChart, LookupAnswersLeaveTheChartAlone) {
  spell("abc");
  // The key is only part of the spelled word. The span from start to end reads abc, which is why
  // the "not found" case answers 5 and not a partial match.
  ASSERT_EQ(ds_updateEntry(&set_, 0, "ab", "c"), 0);
  ASSERT_EQ(ds_updateEntry(&set_, 2, "abc", "cz"), 0);  // not spellable in "inp"
  const uint32_t ms_mark = mark(kMs, start_, end_);
  struct Case {
    const char* what;
    int volume;
    uint32_t from, to;
    unsigned char stream;
    int expected;
  };
  // The answers fall into three groups: 2 when the volume has no table, 3 when the stream, a place
  // or the translation cannot be used, and 5 when no entry matches the span. Volume 1 gets no
  // entry in this test, so it has no table.
  const Case cases[] = {
      {"no table", 1, start_, end_, kInp, 2},
      {"no input stream", 0, start_, end_, rvm::kNoStream, 3},
      {"from not in the input stream", 0, ms_mark, end_, kInp, 3},
      {"to is null", 0, start_, 0, kInp, 3},
      {"not found", 0, start_, end_, kInp, 5},
      {"span runs backwards", 0, end_, start_, kInp, 5},
      {"translation the stream cannot spell", 2, start_, end_, kInp, 3},
  };
  for (const Case& c : cases) {
    marker() = c.stream;
    EXPECT_EQ(lookup_and_translate(set_.volumes[c.volume], in_, c.from, c.to, 0), c.expected) << c.what;
    EXPECT_EQ(text(), "abc") << c.what;
  }
  // The last case finds its entry but cannot spell cz, so a hit is counted only when the
  // translation is really put in.
  EXPECT_EQ(pvv_tls.dictionary_hits, hits_);
}

TEST_F(DictChart, MainTextScopeSkipsUnmarkedMainEntries) {
  spell("ab");
  ASSERT_EQ(ds_updateEntry(&set_, 0, "ab", "c"), 0);
  pvv_tls.main_text_analyzed = 1;
  // The entry is there and spelled exactly like the word, so the 5 comes from the scope: while the
  // main-text flag is set, an entry of the main volume without a mark is passed over.
  EXPECT_EQ(lookup_and_translate(set_.volumes[0], in_, start_, end_, 0), 5);
  EXPECT_EQ(text(), "ab");
  // The flag is thread state too, so it is cleared here and not left on for later code.
  pvv_tls.main_text_analyzed = 0;
}

TEST_F(DictChart, RuleLookupAndPutBack) {
  spell("abc");
  ASSERT_EQ(ds_updateEntry(&set_, 2, "abc", "ba"), 0);
  EXPECT_EQ(put_back(2), 1) << "nothing looked up yet";

  // The rule call answers just 0 or 1. The missing table, which lookup_and_translate reports as 2,
  // and the volume numbers 3 and -1 all come out as 1.
  EXPECT_EQ(rule_lookup(0), 1) << "main volume has no table";
  EXPECT_EQ(set_.last_hit[0], nullptr);
  EXPECT_EQ(rule_lookup(3), 1);
  EXPECT_EQ(rule_lookup(-1), 1);
  EXPECT_EQ(text(), "abc");

  EXPECT_EQ(rule_lookup(2), 0);
  EXPECT_EQ(text(), "ba");
  // Each volume remembers which dictionary gave its last hit. Putting back relies on this record,
  // which is why it answered 1 before the first successful lookup.
  EXPECT_EQ(set_.last_hit[2], set_.volumes[2]);

  run_word() = 0;
  // The translation ba between the two marks is replaced by the last key, abc. This counts as a
  // chart change, and it also makes the next lookup of abc possible.
  EXPECT_EQ(put_back(2), 0);
  EXPECT_EQ(text(), "abc");
  EXPECT_EQ(run_word(), 1);
  expect_linked(kInp);

  // The volume index may also sit in a 16-bit variable.
  Cell v = Cell::shortint(2), l = Cell::pointer(start_), r = Cell::pointer(end_);
  EXPECT_EQ(callUserDictLookup(in_, v.bytes, l.bytes, r.bytes), 0);
  EXPECT_EQ(text(), "ba");

  // Without a set in force nothing applies.
  setCurrentUserDict(in_, nullptr);
  EXPECT_EQ(rule_lookup(2), 1);
  EXPECT_EQ(put_back(2), 1);
  EXPECT_EQ(text(), "ba");
  // The set is put back in force first, for without one every rule lookup answers 1 whatever its
  // variables hold.
  setCurrentUserDict(in_, &set_);

  // Variables of the wrong kind name no volume or place.
  Cell wrong = Cell::integer(0);
  EXPECT_EQ(callUserDictLookup(in_, v.bytes, wrong.bytes, r.bytes), 1);
  EXPECT_EQ(callUserDictLookup(in_, l.bytes, l.bytes, r.bytes), 1);
}

// Folding reads the input stream's word and case marks, and applies only
// when the input stream is stream 1: this table puts a letter stream with
// those marks there. The data length matches the fixture's stream 1, whose
// initial token the chart already holds.
inline void set_byte_at(void* data, const void* value, int at) { std::memcpy(static_cast<char*>(data) + at, value, 1); }
// A field setter is given no offset, so each one-byte field needs a function of its own. The
// numbers 0 to 3 have to agree with kFoldOffsets.
inline void set0(void* d, const void* v) { set_byte_at(d, v, 0); }
inline void set1(void* d, const void* v) { set_byte_at(d, v, 1); }
inline void set2(void* d, const void* v) { set_byte_at(d, v, 2); }
inline void set3(void* d, const void* v) { set_byte_at(d, v, 3); }

// A letter's position is the byte stored in field 0, and the count of 7 in the name field has to
// match this list. The "#" is there as a letter the stream can spell but folding rejects.
const char* const kFoldLetters[] = {"undefined", "a", "b", "c", "x", "ab", "#"};
const rvm_field_decl kFoldFields[] = {
    {"name", "%d", kFoldLetters, 0, 7, rvm::kTypeEnum8, 1},
    {"letcase", "%d", nullptr, 0, 0, rvm::kTypeEnum8, 0},
    {"spare", "%d", nullptr, 0, 0, rvm::kTypeEnum8, 0},
    {"inword", "%d", nullptr, 0, 0, rvm::kTypeEnum8, 0},
};
const uint16_t kFoldOffsets[] = {0, 1, 2, 3};
const rvm_field_setter kFoldSetters[] = {set0, set1, set2, set3};
// Byte 3 is the inword field, so a new token counts as part of a word unless a test says
// otherwise. The last two bytes belong to no field and bring the length to six.
const unsigned char kFoldDefault[6] = {0, 0, 0, 1, 0, 0};
// The declaration is taken by value, so the fixture's own table keeps its name. Renaming stream 0
// leaves stream 1 as the only one called "inp".
rvm_stream_decl renamed(rvm_stream_decl d, const char* name) {
  d.name = name;
  return d;
}
const rvm_stream_decl kFoldStreams[] = {
    renamed(chartfx::kStreams[0], "raw"),
    {"inp", kFoldFields, kFoldOffsets, kFoldSetters, nullptr, kFoldDefault, 1, 0, 4, 6, 0, 0, 1, '<', '>', 0, 0, 1},
    chartfx::kStreams[2],
};

class DictFold : public DictChart {
 protected:
  static constexpr int kLetters = 1;
  // The chart is built with the fixture's table and the table is swapped afterwards. The initial
  // word token is then deleted, since it was made under the old declaration, and "inp" is looked
  // up again because the name now means stream 1. Nothing is undone later, as Chart::SetUp sets
  // the table afresh for each test.
  void SetUp() override {
    DictChart::SetUp();
    if (HasFatalFailure()) return;
    tst::lang_a.stream_table = const_cast<rvm_stream_decl*>(kFoldStreams);
    ASSERT_EQ(del_two_point(in_, kLetters, start_, end_), 1);
    ASSERT_EQ(setUserDictInputStream(in_, "inp"), 0);
    ASSERT_EQ(marker(), kLetters);
  }
  // Spells word in stream 1; case[i] and inword[i] give the marks.
  void spell1(const char* word, const char* cases, const char* inword) {
    ASSERT_EQ(insert_string(in_, kLetters, end_, word), 1);
    int i = 0;
    for (uint32_t x = start_; x != end_; x = VRSYNC(in_, x, kLetters)) {
      const uint32_t t = rvm::right(in_, x, kLetters);
      // Marks with no token between them are skipped without advancing i, so cases and inword need
      // one digit for each token, not for each mark. The digit '2' is stored as the number 2.
      if (t == 0 || rvm::is_mark(t)) continue;
      rvm::tok_data(t)[1] = static_cast<unsigned char>(cases[i] - '0');
      rvm::tok_data(t)[3] = static_cast<unsigned char>(inword[i] - '0');
      ++i;
    }
  }
  std::string letters() { return text(kLetters); }
};

TEST_F(DictFold, CapitalMarkFindsTheCapitalisedKey) {
  ASSERT_EQ(ds_updateEntry(&set_, 1, "Abc", "cab"), 0);
  ASSERT_EQ(ds_updateEntry(&set_, 1, "abc", "x"), 0);
  // The case mark 2 on the first token makes the folded key Abc, so the translation is cab. Had
  // the marks been ignored, abc would have matched and given x.
  spell1("abc", "200", "111");
  EXPECT_EQ(lookup_and_translate(set_.volumes[1], in_, start_, end_, 1), 0);
  EXPECT_EQ(letters(), "cab");
  EXPECT_STREQ(set_.volumes[1]->last_key, "abc") << "the last key is the word as the chart spelled it";
  expect_linked(kLetters);
}

TEST_F(DictFold, WordsFoldingRejects) {
  ASSERT_EQ(ds_updateEntry(&set_, 1, "abc", "c"), 0);
  ASSERT_EQ(ds_updateEntry(&set_, 1, "ab", "c"), 0);
  struct Case {
    const char* word;
    const char* cases;
    const char* inword;
  };
  const Case cases[] = {
      {"abc", "000", "101"},  // a token outside a word
      {"ab", "0", "1"},       // one token spelling two letters ("ab")
      {"a#c", "000", "111"},  // a letter that folding does not know
  };
  for (const Case& c : cases) {
    // Words are inserted in front of the end mark, so the stream is emptied first; otherwise each
    // case would add to the word before it.
    ASSERT_EQ(del_two_point(in_, kLetters, start_, end_), 1);
    spell1(c.word, c.cases, c.inword);
    EXPECT_EQ(lookup_and_translate(set_.volumes[1], in_, start_, end_, 1), 5) << c.word;
    EXPECT_EQ(letters(), c.word);
  }
  // Without fold the same word is found as written.
  EXPECT_EQ(lookup_and_translate(set_.volumes[1], in_, start_, end_, 0), 5);
  // The chart still held a#c, which is no key, hence the 5 even without fold. Now abc is spelled
  // with its middle token marked as outside a word, and it is found because a lookup without fold
  // does not heed the marks.
  ASSERT_EQ(del_two_point(in_, kLetters, start_, end_), 1);
  spell1("abc", "000", "101");
  EXPECT_EQ(lookup_and_translate(set_.volumes[1], in_, start_, end_, 0), 0);
  EXPECT_EQ(letters(), "c");
}

TEST_F(DictFold, FoldNeedsTheInputStreamToBeStreamOne) {
  // With the fixture's table back, "inp" is stream 0 again. The key abc is present in the volume,
  // yet the lookup with fold answers 5 because folding does not apply to that stream.
  tst::lang_a.stream_table = const_cast<rvm_stream_decl*>(chartfx::kStreams);
  ASSERT_EQ(setUserDictInputStream(in_, "inp"), 0);
  ASSERT_EQ(marker(), kInp);
  spell("abc");
  ASSERT_EQ(ds_updateEntry(&set_, 1, "abc", "c"), 0);
  EXPECT_EQ(lookup_and_translate(set_.volumes[1], in_, start_, end_, 1), 5);
  EXPECT_EQ(text(), "abc");
}

TEST_F(DictFold, RootMissFallsBackToTheOverlayWithFold) {
  // Gives volume 1 a table that lacks the word, so the lookup has to miss there before it turns to
  // the overlay.
  ASSERT_EQ(ds_updateEntry(&set_, 1, "bb", "c"), 0);
  const rvm_dict_entry entry{"Ab", 2, "ca", 2};
  const kavro61_dictionary_list list{1, &entry};
  ASSERT_EQ(kavro61_dictionary_set_overlay(&set_, &list), 0);
  spell1("ab", "20", "11");
  // The case mark 2 turns ab into the key Ab, which only the overlay holds. No fold argument is
  // passed here, so the hit shows that a rule lookup in volume 1 folds by itself.
  EXPECT_EQ(rule_lookup(1), 0);
  EXPECT_EQ(letters(), "ca");
  EXPECT_EQ(set_.last_hit[1], set_.overlay);
  // Putting back follows the recorded overlay hit and not the volume's own table. It restores ab,
  // the word as the chart spelled it, and not the folded key Ab.
  EXPECT_EQ(put_back(1), 0);
  EXPECT_EQ(letters(), "ab");
}

}  // namespace
