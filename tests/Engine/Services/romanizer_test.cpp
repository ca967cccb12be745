// The romanizer manager: text preparation for languages without a
// romanizer (byte map, line ends, escapes), the mode change, stop and
// resume, and the romanizer path with a test romanizer standing in for the
// Mandarin one; also the tap file's safe opening.
#include "Engine/Services/romanizer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "Engine/Runtime/memory/pvv_support.h"
#include "tests/Engine/Services/romanizer_fixture.h"

namespace {

// Gives each test a new manager. The owner's callbacks fill owner.engine, so a test can tell text
// sent to the engine from text handed back by rz_processSentence. The owner is a member of the
// fixture and so lives until after TearDown has destroyed the manager that was given its address.
class Manager : public ::testing::Test {
 protected:
  void SetUp() override { m = rz_ctor(cpp_new(sizeof(rz_manager)), &owner, &rzt::kOwnerOps); }
  void TearDown() override {
    rz_dtor(m);
    cpp_delete(m);
  }
  // Adds text, then takes what the manager prepared.
  std::string through(const std::string& text, int32_t annotated) {
    // The 1 is the manager's own answer. The test romanizer's addText answers 7, so this helper
    // only suits tests with no romanizer in force.
    EXPECT_EQ(rz_addText(m, text.data(), static_cast<int32_t>(text.size()), annotated), 1);
    char* out = nullptr;
    const int32_t n = rz_processSentence(m, &out, annotated);
    if (n <= 0) return "<none>";
    return std::string(out, static_cast<std::size_t>(n));
  }
  rzt::Owner owner;
  rz_manager* m = nullptr;
};

// Line feed is the one control character that keeps its value. Text preparation turns it into a
// space later, which lets it merge with a space before it: "a\r\nb" becomes "a \nb" through the
// table and then "a b".
TEST(ConversionTable, MapsControlsAndUnusedBytesToSpaces) {
  const struct {
    int byte, to;
  } cases[] = {{0, ' '},    {9, ' '},    {10, 10},   {13, ' '},   {31, ' '},   {32, ' '},   {'a', 'a'},
               {126, 126},  {127, ' '},  {128, 128}, {129, ' '},  {132, ' '},  {133, 133},  {134, 134},
               {135, 135},  {136, ' '},  {137, 137}, {138, 138},  {139, ' '},  {140, 140},  {141, ' '},
               {144, ' '},  {145, '\''}, {146, '\''}, {147, 147}, {154, 154},  {155, ' '},  {156, 156},
               {157, ' '},  {159, ' '},  {160, 160}, {255, 255}};
  for (const auto& c : cases) EXPECT_EQ(ConversionTable[c.byte], c.to) << c.byte;
}

// Read the expected strings with C escaping removed: a backquote or caret gets two backslashes
// before it, a vertical bar gets one, and a backslash becomes four backslashes and a space. So the
// three characters x, backslash, backquote come out as x, four backslashes, a space, two
// backslashes and the backquote.
TEST_F(Manager, PlainTextIsMappedAndItsSpecialCharactersEscaped) {
  const struct {
    const char* in;
    int32_t annotated;
    const char* out;
  } cases[] = {
      {"a\nb", 0, "a b"},
      {"a \nb", 0, "a b"},
      {"\nab", 0, " ab"},
      {"a\r\nb", 0, "a b"},
      {"a\n\nb", 0, "a b"},
      {"it\x92s", 0, "it's"},
      {"a\tb\x7f", 0, "a b "},
      {"a`b", 0, "a\\\\`b"},
      {"x^y", 0, "x\\\\^y"},
      {"x|y", 0, "x\\|y"},
      {"x\\y", 0, "x\\\\\\\\ y"},
      {"x\\`y", 0, "x\\\\\\\\ \\\\`y"},
      {"x\\", 0, "x\\\\\\\\ "},
      // Annotated text keeps its annotations, except those that would read
      // as "`g", "`i" or "`ui".
      {"`v1 hi", 1, "`v1 hi"},
      {"`u2 x", 1, "`u2 x"},
      {"`g1 x", 1, "\\\\`g1 x"},
      {"`i2 x", 1, "\\\\`i2 x"},
      {"`ui x", 1, "\\\\`ui x"},
      {"x^`ts3", 1, "x\\\\^`ts3"},
  };
  // All cases run through one manager, so text left over from one case would show up in the next.
  // The first annotated case also changes the mode, with nothing pending.
  for (const auto& c : cases) EXPECT_EQ(through(c.in, c.annotated), c.out) << c.in;
}

TEST_F(Manager, VerticalBarsAreLeftAloneForANewStyleEngine) {
  // Set after SetUp has built the manager, so the manager has to ask the owner when it prepares
  // text and not keep an answer from its construction.
  owner.old_engine = 0;
  EXPECT_EQ(through("x|y", 0), "x|y");
}

TEST_F(Manager, PendingTextIsPreparedInItsOwnModeBeforeTheModeChanges) {
  // Adding text only stores it; the engine has seen nothing yet.
  ASSERT_EQ(rz_addText(m, "a`b", 3, 0), 1);
  ASSERT_TRUE(owner.engine.empty());
  EXPECT_EQ(through("`v1", 1), "`v1");
  ASSERT_EQ(owner.engine.size(), 1u);
  // Had the mode changed first, the backquote would have passed as an annotation and the engine
  // would have received "a`b" unescaped.
  EXPECT_EQ(owner.engine[0], "a\\\\`b") << "the plain text was escaped as plain text";
  EXPECT_EQ(m->mode, 1);
  char* out = nullptr;
  EXPECT_EQ(rz_processRemaining(m, &out), 0) << "nothing is left";
}

TEST_F(Manager, WithoutARomanizerIndexMarksAndParameterTextGoStraightToTheEngine) {
  // The mark is the text "`ui", which is why annotated text may not bring in an unescaped "`ui" of
  // its own.
  EXPECT_EQ(rz_insertIndex(m), 1);
  EXPECT_EQ(rz_addParam(m, "`ts3 ", 5), 1);
  EXPECT_EQ(owner.engine, (std::vector<std::string>{"`ui", "`ts3 "}));
}

TEST_F(Manager, StoppedManagerIgnoresTextUntilResumed) {
  EXPECT_EQ(rz_stop(m), 1);
  // rz_addText still answers 1 while stopped, as through() checks. The text is dropped and not
  // queued, since after the resume only one "hello" comes out.
  EXPECT_EQ(through("hello", 0), "<none>");
  EXPECT_EQ(rz_resume(m), 1);
  EXPECT_EQ(through("hello", 0), "hello");
}

TEST_F(Manager, RomanizerIsMadeOnceCachedAndFedWhileItsLanguageIsInForce) {
  // Makers are registered for the whole process, not for one manager, so the test withdraws its
  // maker at the end.
  ASSERT_EQ(pvv_rom_register_maker(6, 0, rzt::make_test_romanizer), 1);
  // These counters are shared by the whole program and may hold counts from other tests.
  rzt::g_made = rzt::g_released = 0;
  // Parameter 2 is the language: major in the upper 16 bits, minor in the lower, so 0x60000 is
  // dialect 6.0.
  EXPECT_EQ(rz_setParam(m, 2, 0x60000), 0) << "slot 7's answer: its previous language";
  ASSERT_NE(rz_getRom(m), nullptr);
  EXPECT_EQ(rzt::g_made, 1);
  char directory[261] = "";
  if (fileModuleDirectory(directory, 260) == 0) directory[0] = '\0';
  EXPECT_EQ(rzt::g_directory, directory);
  auto* rom = rzt::self(rz_getRom(m));
  EXPECT_EQ(owner.remaining, 1) << "the language changed, so remaining text went first";

  // The results 7, 5 and 3 are the test romanizer's own. They prove that it got the calls, because
  // the manager alone would answer 1.
  EXPECT_EQ(rz_addText(m, "ni hao", 6, 0), 7);
  EXPECT_EQ(rom->added, "ni hao");
  EXPECT_EQ(rz_insertIndex(m), 5);
  EXPECT_EQ(rz_addParam(m, "`ts2", 4), 3);
  EXPECT_TRUE(owner.engine.empty());

  // The romanized sentence's bytes go through the conversion table.
  rom->ready = "ni3\x01hao3\x92";
  char* out = nullptr;
  // The romanizer answers 2, but the manager reports 9, the length of the converted string: byte 1
  // became a space and 0x92 an apostrophe.
  EXPECT_EQ(rz_processSentence(m, &out, 0), 9);
  EXPECT_STREQ(out, "ni3 hao3'");
  // The romanizer clears its sentence once it is handed out, so there is nothing for a second
  // call.
  EXPECT_EQ(rz_processSentence(m, &out, 0), 0);

  // A dialect that has a romanizer but no maker keeps the current one.
  EXPECT_EQ(rz_setParam(m, 2, 0xB0000), -1);
  EXPECT_EQ(rz_getRom(m), &rom->base);
  // A language without one leaves it; coming back finds the cached one.
  EXPECT_EQ(rz_setParam(m, 2, 0x10000), 0x60000) << "previous major << 16 | previous minor";
  EXPECT_EQ(rz_getRom(m), nullptr);
  // The answer comes from the romanizer, which last saw 0x60000; the manager's own previous
  // language was 0x10000.
  EXPECT_EQ(rz_setParam(m, 2, 0x60000), 0x60000);
  EXPECT_EQ(rz_getRom(m), &rom->base);
  EXPECT_EQ(rzt::g_made, 1);

  EXPECT_EQ(rz_stop(m), 1);
  EXPECT_EQ(rom->stops, 1);
  EXPECT_EQ(rz_addText(m, "x", 1, 0), 1) << "ignored while stopped";
  EXPECT_EQ(rom->added, "ni hao");
  EXPECT_EQ(rz_resume(m), 1);
  EXPECT_EQ(rom->resumes, 1);
  pvv_rom_register_maker(6, 0, nullptr);
}

TEST_F(Manager, ParametersReachTheRomanizerAndAChangeFlushesFirst) {
  ASSERT_EQ(pvv_rom_register_maker(6, 1, rzt::make_test_romanizer), 1);
  ASSERT_EQ(rz_setParam(m, 2, 0x60001), 0);
  auto* rom = rzt::self(rz_getRom(m));
  // Setting the language has already flushed once, so the test compares with a starting count.
  const int before = owner.remaining;
  EXPECT_EQ(rz_setParam(m, 3, 9), 0);
  EXPECT_EQ(owner.remaining, before + 1);
  EXPECT_EQ(rz_setParam(m, 3, 9), 9) << "same value: no flush";
  EXPECT_EQ(owner.remaining, before + 1);
  EXPECT_EQ(rz_setParam(m, 1001, 4), 0);
  EXPECT_EQ(rz_setParam(m, 0, 1), 0);
  EXPECT_EQ(m->mode, 1);
  // Other numbers are not forwarded; their result is the current value.
  rom->params[7] = 5;
  // The value 6 is dropped: the caller gets the current 5 and the romanizer keeps it.
  EXPECT_EQ(rz_setParam(m, 7, 6), 5);
  EXPECT_EQ(rom->params[7], 5);
  // The repeated {3, 9} shows that an unchanged value is still forwarded, though it causes no
  // flush. The language itself comes first, and number 7 is absent.
  const std::vector<std::pair<int32_t, int32_t>> forwarded = {{2, 0x60001}, {3, 9}, {3, 9}, {1001, 4}, {0, 1}};
  EXPECT_EQ(rom->set_calls, forwarded);
  pvv_rom_register_maker(6, 1, nullptr);
}

TEST_F(Manager, UnicodeConversionNeedsARomanizerAndTheShiftJisCodeSet) {
  ASSERT_EQ(pvv_rom_register_maker(8, 0, rzt::make_test_romanizer), 1);
  const uint16_t text[] = {0x3042, 0};
  char* out = nullptr;
  EXPECT_EQ(rz_UnicodeToMBCS(m, 0x10000, text, &out, 8), -1);
  EXPECT_EQ(rz_UnicodeToMBCS(m, 0xB0000, text, &out, 8), -1) << "available but no maker";
  // With a romanizer but without 0x800 in the language the answer is 0, not -1. The 0x800 is not
  // part of the dialect number: the maker registered for 8.0 still serves 0x80800, and 42 is the
  // test romanizer's answer.
  EXPECT_EQ(rz_UnicodeToMBCS(m, 0x80000, text, &out, 8), 0);
  EXPECT_EQ(rz_UnicodeToMBCS(m, 0x80800, text, &out, 8), 42);
  // A non-null marker, so that the null pointer found afterwards must have been written by the
  // call.
  out = reinterpret_cast<char*>(1);
  EXPECT_EQ(rm_UnicodeToMBCS(m, text, &out), 0);
  EXPECT_EQ(out, nullptr);
  pvv_rom_register_maker(8, 0, nullptr);
}

TEST(RomanizerMakers, OnlyTheRomanizedDialectsTakeAMaker) {
  // Major and minor count together: 8.0 takes a maker in the test above, while 8.1 is refused
  // here.
  for (auto [major, minor] : {std::pair{1, 0}, std::pair{11, 0}, std::pair{16, 0}, std::pair{8, 1}, std::pair{19, 0}})
    EXPECT_EQ(pvv_rom_register_maker(major, minor, rzt::make_test_romanizer), 0) << major << "." << minor;
  EXPECT_EQ(rz_available(11, 1), 1);
  EXPECT_EQ(rz_available(16, 1), 0);
  EXPECT_EQ(rz_available(0, 0), 0);
}

TEST_F(Manager, DestroyingTheManagerReleasesEveryRomanizer) {
  ASSERT_EQ(pvv_rom_register_maker(10, 0, rzt::make_test_romanizer), 1);
  ASSERT_EQ(pvv_rom_register_maker(6, 0, rzt::make_test_romanizer), 1);
  rzt::g_released = 0;
  ASSERT_NE(rz_getRomanizerInst(m, 10, 0), nullptr);
  ASSERT_NE(rz_getRomanizerInst(m, 6, 0), nullptr);
  // A dialect without a maker gives null and adds nothing to the two releases expected below.
  EXPECT_EQ(rz_getRomanizerInst(m, 19, 0), nullptr);
  rz_dtor(m);
  EXPECT_EQ(rzt::g_released, 2);
  // TearDown destroys the manager again, so a new one has to be built in the same memory first.
  rz_ctor(m, &owner, &rzt::kOwnerOps);
  pvv_rom_register_maker(10, 0, nullptr);
  pvv_rom_register_maker(6, 0, nullptr);
}

// Calls the opening function directly, because the PVV_ROMTAP variable is read only once per
// process.
class TapFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pvv-romtap-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // rmdir needs an empty folder. unlink removes the link itself, not its target, and a name that
    // a test did not create just fails.
    for (const char* name : {"/tap", "/target", "/link"}) unlink((dir + name).c_str());
    rmdir(dir.c_str());
  }
  std::string dir;
};

TEST_F(TapFile, IsCreatedPrivateAndNeverThroughALink) {
  const std::string tap = dir + "/tap", target = dir + "/target", link = dir + "/link";
  std::FILE* f = pvv::rz::open_tap_file(tap.c_str());
  ASSERT_NE(f, nullptr);
  std::fputs("x", f);
  std::fclose(f);
  struct stat st {};
  ASSERT_EQ(stat(tap.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // An existing file of this user is emptied and made private again.
  chmod(tap.c_str(), 0644);
  f = pvv::rz::open_tap_file(tap.c_str());
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  ASSERT_EQ(stat(tap.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A planted link is refused and its target left as it was.
  { std::ofstream(target) << "keep"; }
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(pvv::rz::open_tap_file(link.c_str()), nullptr);
  // Opening through the link for writing would have emptied the target, so its content is checked
  // as well as the null result.
  std::ifstream in(target);
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "keep");
  EXPECT_EQ(pvv::rz::open_tap_file(dir.c_str()), nullptr) << "a directory";
}

}  // namespace
