// Logical files, physical file classes and the link buffers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"

namespace {

std::vector<std::string> g_reports;

int capture(void* /*instance*/, const char* category, const char* format, const char* argument) {
  char text[256];
  std::snprintf(text, sizeof text, format, argument);
  g_reports.push_back(std::string(category) + ": " + text);
  return 0;
}

// The module's files in table order, as a module names them.
const char* const kModuleFiles[] = {"pgmin",   "pgmout",    "cmdin",    "cmdout", "prompt",   "prmout",
                                    "wordsin", "cmdfile",   "sprout",   "consprout", "execfile", "errorout"};

class LogicalFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    g_reports.clear();
    instance = pvv_arena_calloc(1, 256);
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(logio_new(instance), 0);
    ASSERT_EQ(plndc_new(instance), 0);
    io = rvm::logio_of(instance);
    links = rvm::linkbuf_of(instance);
  }
  void TearDown() override {
    logicalIOCleanup(instance);
    spkLinkCleanup(instance);
    logio_delete(instance);
    plndc_delete(instance);
    pvv_arena_free(instance);
  }

  void init(int capacity = 12) { ASSERT_EQ(logicalIOInit(instance, capacity, capture), 1); }

  // What the start of an instance does before the engine binds its links:
  // the module's files, the standard streams on null files, and the
  // standard files opened.
  void start_like_an_engine() {
    init(12);
    for (int i = builtInLogicalFiles(instance); i < 12; ++i) ASSERT_GE(vfdef_lf(instance, kModuleFiles[i]), 0);
    const int streams[] = {0, 5, 1, 4, 2};
    const int modes[] = {0, 1, 0, 1, 1};
    for (int k = 0; k < 5; ++k)
      ASSERT_EQ(logicalFileAddPhysical(instance, logicalStandardStream(instance, streams[k]), "null",
                                       logicalNullClass(instance), nullptr, modes[k]),
                1);
    ASSERT_EQ(logicalFileOpen(instance, "pgmin", 0), 1);
    ASSERT_EQ(logicalFileOpen(instance, "pgmout", 1), 1);
    ASSERT_EQ(logicalFileOpen(instance, "cmdin", 0), 1);
    ASSERT_EQ(logicalFileOpen(instance, "cmdout", 1), 1);
    ASSERT_EQ(logicalFileOpen(instance, "prompt", 1), 1);
  }

  int add(const char* name) { return addLogicalFile(instance, name); }

  std::string line_of(int index) { return dynaBufContents(io->table[index].line); }

  // Every line vf_gets delivers until it gives 0.
  std::vector<std::string> all_lines(int index, std::size_t limit = 20) {
    std::vector<std::string> lines;
    while (lines.size() < limit && vf_gets(instance, index, nullptr)) lines.push_back(line_of(index));
    return lines;
  }

  void* instance = nullptr;
  rvm_logio* io = nullptr;
  rvm_linkbuf* links = nullptr;
};

// A scratch directory that is the working directory while it lives.
struct ScratchDir {
  ScratchDir() {
    char tmpl[] = "/tmp/logio_test_XXXXXX";
    path = mkdtemp(tmpl);
    old = std::filesystem::current_path();
    std::filesystem::current_path(path);
  }
  ~ScratchDir() {
    std::filesystem::current_path(old);
    std::filesystem::remove_all(path);
  }
  bool empty() const { return std::filesystem::is_empty(path); }
  std::filesystem::path path, old;
};

void write_file(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string read_file(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(LogicalFiles, FreshRecordAndBuiltInFiles) {
  EXPECT_EQ(builtInLogicalFiles(instance), 0);
  for (uint8_t b : io->standard) EXPECT_EQ(b, 0xFF);
  EXPECT_EQ(links->marker, 255);
  EXPECT_NE(links->link_class.open, nullptr);
  EXPECT_NE(links->dialog_class.open, nullptr);
  EXPECT_EQ(links->link_a, nullptr);

  init();
  const char* const builtin[] = {"pgmin", "pgmout", "cmdin", "cmdout", "prompt", "prmout"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(logicalFileName(instance, i), builtin[i]);
  EXPECT_EQ(builtInLogicalFiles(instance), 6);
  // Standard stream k -> logical file: pgmin, cmdin, prompt, prmout, cmdout, pgmout.
  const int expected[] = {0, 2, 4, 5, 3, 1, 1, 1};
  const int ks[] = {0, 1, 2, 3, 4, 5, -1, 9};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(logicalStandardStream(instance, ks[i]), expected[i]) << "k=" << ks[i];
  EXPECT_EQ(logicalFileName(instance, -1), nullptr);
  EXPECT_EQ(logicalFileName(instance, 12), nullptr);

  // The error callback is set once.
  auto cb = [](void*, int) {};
  EXPECT_EQ(logicalIOSetErrorCallback(instance, cb), 1);
  EXPECT_EQ(logicalIOSetErrorCallback(instance, cb), 0);
  EXPECT_TRUE(g_reports.empty());

  // Too small a table cannot hold the built-in files.
  EXPECT_EQ(logicalIOInit(instance, 4, capture), 0);
}

TEST_F(LogicalFiles, AddingAndFindingNames) {
  init(12);
  EXPECT_EQ(add(nullptr), -1);
  EXPECT_EQ(add("pgmin"), -1);
  ASSERT_EQ(g_reports, std::vector<std::string>{"LFILE: pgmin is already defined"});
  g_reports.clear();

  // An empty name takes a free entry without the duplicate test; the entry
  // stays free, so the next name gets it.
  EXPECT_EQ(add(""), 6);
  EXPECT_EQ(add(""), 6);
  EXPECT_EQ(add("abcdefghijklmnopqrstuvwxyz"), 6);
  EXPECT_STREQ(logicalFileName(instance, 6), "abcdefghijklmnopqrs");
  EXPECT_EQ(vffind_lf(instance, "abcdefghijklmnopqrs"), 6);
  for (const char* name : {"b", "c", "d", "e", "f"}) EXPECT_GT(add(name), 6);
  EXPECT_TRUE(g_reports.empty());
  EXPECT_EQ(add("g"), -1);
  EXPECT_EQ(g_reports, std::vector<std::string>{"LOGIO: There are too many interactive logical files"});

  EXPECT_EQ(vffind_lf(instance, "f"), 11);
  EXPECT_EQ(vffind_lf(instance, "g"), -1);
  EXPECT_EQ(vffind_lf(instance, ""), -1);
  EXPECT_EQ(vffind_lf(instance, nullptr), -1);
}

TEST_F(LogicalFiles, AtMost127FilesWhateverTheCapacity) {
  init(200);
  int added = 0;
  char name[16];  // room for any int, so the formatting cannot be cut
  for (int i = 0; i < 200; ++i) {
    std::snprintf(name, sizeof name, "f%d", i);
    if (add(name) >= 0) ++added;
  }
  EXPECT_EQ(added, 127 - 6);
}

TEST_F(LogicalFiles, OpeningWithNothingAttachedFailsAndTouchesNoFiles) {
  ScratchDir dir;
  write_file("pgmin", "a line in the working directory\n");
  init(12);
  EXPECT_EQ(logicalFileOpen(instance, "pgmin", 0), 0);
  EXPECT_EQ(logicalFileOpen(instance, "cmdfile", 1), 0);
  EXPECT_EQ(logicalFileOpen(instance, "execfile", 2), 0);
  EXPECT_EQ(g_reports, (std::vector<std::string>{"LFILE OPEN: Opening file pgmin with no input file",
                                                 "LFILE OPEN: Can't open logical file cmdfile with no output file",
                                                 "LFILE OPEN: Can't open logical file execfile with no output file"}));
  std::filesystem::remove("pgmin");
  EXPECT_TRUE(dir.empty());
}

TEST_F(LogicalFiles, DiskFallbackWhenAllowed) {
  ScratchDir dir;
  init(12);
  ASSERT_EQ(logicalIOSetDiskFallback(instance, 1), 1);
  write_file("pgmin", "first\n");
  ASSERT_EQ(logicalFileOpen(instance, "pgmin", 0), 1);
  EXPECT_EQ(all_lines(0), std::vector<std::string>{"first \n"});

  const int out = add("cmdfile");
  ASSERT_EQ(logicalFileOpen(instance, "cmdfile", 1), 1);
  EXPECT_EQ(vf_puts(instance, out, "written\n", 1), 1);
  EXPECT_EQ(read_file("cmdfile"), "written\n");

  // Only a plain name in the working directory.
  EXPECT_EQ(logicalFileOpen(instance, "../escape", 1), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path.parent_path() / "escape"));
}

TEST_F(LogicalFiles, OpeningAnOpenFile) {
  init(12);
  DynaBuf* text = dynaBufNew(0);
  dynaBufAddString(text, "x\n", 0);
  DynaBuf* sink = dynaBufNew(0);
  const int in = add("in");
  const int out = add("out");
  ASSERT_EQ(assignInputFile(instance, "text", in, &io->dynabuf, text), 1);
  ASSERT_EQ(assignOutputFile(instance, "sink", out, &io->dynabuf, sink, 0), 1);
  ASSERT_EQ(logicalFileOpen(instance, "in", 0), 1);
  ASSERT_EQ(logicalFileOpen(instance, "out", 1), 1);

  EXPECT_EQ(logicalFileOpen(instance, "in", 1), 0);
  EXPECT_EQ(logicalFileOpen(instance, "in", 2), 1);
  EXPECT_EQ(logicalFileOpen(instance, "in", 0), 1);
  EXPECT_EQ(logicalFileOpen(instance, "out", 0), 0);
  EXPECT_EQ(logicalFileOpen(instance, "out", 1), 1);
  EXPECT_EQ(logicalFileOpen(instance, "out", 2), 1);
  EXPECT_EQ(g_reports, (std::vector<std::string>{"LFILE OPEN: The file in is currently opened for input",
                                                 "LFILE OPEN: The file out is currently opened for output"}));
  EXPECT_EQ(io->table[in].mode, 1);
  EXPECT_EQ(io->table[out].mode, 2);
  dynaBufDelete(text);
  dynaBufDelete(sink);
}

// Every line the terminal, dynamic-buffer and link classes deliver ends in
// one space and a line feed.
TEST_F(LogicalFiles, LinesFromADynamicBuffer) {
  init(12);
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"abc\nde \n\nlast", {"abc \n", "de \n", " \n", "last \n"}},
      {"one", {"one \n"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    DynaBuf* b = dynaBufNew(0);
    dynaBufAddString(b, c.text, 0);
    const int index = add("buf");
    ASSERT_EQ(assignInputFile(instance, "buffer", index, &io->dynabuf, b), 1);
    ASSERT_EQ(logicalFileOpen(instance, "buf", 0), 1);
    EXPECT_EQ(all_lines(index), c.lines) << c.text;
    logicalIOCleanup(instance);
    init(12);
    dynaBufDelete(b);
  }
}

TEST_F(LogicalFiles, LinesFromDiskFilesOneAfterTheOther) {
  ScratchDir dir;
  const std::string long_line(100, 'x');
  write_file("one.txt", "abc\nde \n\n" + long_line + "\n");
  write_file("two.txt", "next\ntail");
  init(12);
  const int index = add("words");
  ASSERT_EQ(assignInputFile(instance, "one.txt", index, &io->disk, nullptr), 1);
  ASSERT_EQ(assignInputFile(instance, "two.txt", index, &io->disk, nullptr), 1);
  ASSERT_EQ(logicalFileOpen(instance, "words", 0), 1);
  EXPECT_EQ(all_lines(index),
            (std::vector<std::string>{"abc \n", "de \n", " \n", long_line + " \n", "next \n", "tail"}));
  EXPECT_TRUE(g_reports.empty());
}

TEST_F(LogicalFiles, InterruptEndsADiskFile) {
  ScratchDir dir;
  write_file("in.txt", "one\ntwo\n");
  init(12);
  const int index = add("words");
  ASSERT_EQ(assignInputFile(instance, "in.txt", index, &io->disk, nullptr), 1);
  ASSERT_EQ(logicalFileOpen(instance, "words", 0), 1);
  ASSERT_EQ(vf_gets(instance, index, nullptr), 1);
  setInterrupt(instance, 1);
  EXPECT_EQ(checkInterrupt(instance), 1);
  EXPECT_EQ(vf_gets(instance, index, nullptr), 0);
  EXPECT_EQ(checkInterrupt(instance), 0);
  EXPECT_EQ(vf_gets(instance, index, nullptr), 1);
  EXPECT_EQ(line_of(index), "two \n");
}

TEST_F(LogicalFiles, TerminalLinesAndPrompt) {
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  const int saved_in = dup(0), saved_out = dup(1);
  ASSERT_EQ(write(in[1], "abc\nxy", 6), 6);
  close(in[1]);
  std::fflush(stdout);
  dup2(in[0], 0);
  dup2(out[1], 1);
  clearerr(stdin);

  init(12);
  const int index = add("tty");
  ASSERT_EQ(assignInputFile(instance, "terminal", index, &io->terminal, nullptr), 1);
  ASSERT_EQ(logicalFileOpen(instance, "tty", 0), 1);
  const int first = vf_gets(instance, index, "> ");
  const std::string line1 = line_of(index);
  const int second = vf_gets(instance, index, nullptr);
  const std::string line2 = line_of(index);
  std::fflush(stdout);

  dup2(saved_in, 0);
  dup2(saved_out, 1);
  close(saved_in);
  close(saved_out);
  close(in[0]);
  close(out[1]);
  clearerr(stdin);
  char shown[16] = {};
  ASSERT_GT(read(out[0], shown, sizeof shown - 1), 0);
  close(out[0]);

  EXPECT_EQ(first, 1);
  EXPECT_EQ(line1, "abc \n");
  EXPECT_EQ(second, 1);
  EXPECT_EQ(line2, "xy \n");
  EXPECT_STREQ(shown, "> ");
}

TEST_F(LogicalFiles, NullErrorStreamAndDialogClasses) {
  init(12);
  // The null class reads an empty line every time and never ends.
  const int nul = add("nul");
  ASSERT_EQ(assignInputFile(instance, "null", nul, logicalNullClass(instance), nullptr), 1);
  ASSERT_EQ(logicalFileOpen(instance, "nul", 0), 1);
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(vf_gets(instance, nul, nullptr), 1);
    EXPECT_EQ(line_of(nul), "\n");
  }

  // The error stream has no lines to give.
  const int err = add("err");
  ASSERT_EQ(assignInputFile(instance, "stderr", err, &io->error_stream, nullptr), 1);
  ASSERT_EQ(logicalFileOpen(instance, "err", 0), 1);
  EXPECT_EQ(vf_gets(instance, err, nullptr), 0);

  // A dialog lets each finished line go and keeps an unfinished one.
  const int dlg = add("dlg");
  ASSERT_EQ(assignOutputFile(instance, "dialog", dlg, &links->dialog_class, nullptr, 0), 1);
  ASSERT_EQ(logicalFileOpen(instance, "dlg", 1), 1);
  auto* kept = static_cast<DynaBuf*>(io->outputs->cls.h.handle);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(vf_puts(instance, dlg, "hel", 0), 1);
  EXPECT_EQ(vf_puts(instance, dlg, "lo\n", 0), 1);
  EXPECT_STREQ(dynaBufContents(kept), "");
  EXPECT_EQ(vf_puts(instance, dlg, "par", 0), 1);
  EXPECT_STREQ(dynaBufContents(kept), "par");
}

TEST_F(LogicalFiles, ReadErrorsAndEcho) {
  init(12);
  const int index = add("in");
  EXPECT_EQ(vf_gets(instance, index, nullptr), 0);
  EXPECT_EQ(vf_gets(instance, 99, nullptr), 0);
  EXPECT_EQ(g_reports, std::vector<std::string>{"LOGIO: Logical file in is not open for input"});
  g_reports.clear();

  // Lines read are echoed to the file's outputs.
  DynaBuf* text = dynaBufNew(0);
  dynaBufAddString(text, "a\nb\n", 0);
  DynaBuf* echo = dynaBufNew(0);
  ASSERT_EQ(assignInputFile(instance, "text", index, &io->dynabuf, text), 1);
  ASSERT_EQ(assignOutputFile(instance, "echo", index, &io->dynabuf, echo, 0), 1);
  ASSERT_EQ(logicalFileOpen(instance, "in", 0), 1);
  EXPECT_EQ(all_lines(index), (std::vector<std::string>{"a \n", "b \n"}));
  EXPECT_STREQ(dynaBufContents(echo), "a \nb \n");

  // An output that cannot take the echo fails the read.
  const int other = add("other");
  ASSERT_EQ(assignInputFile(instance, "text2", other, logicalNullClass(instance), nullptr), 1);
  ASSERT_EQ(logicalFileAddPhysical(instance, other, "nowhere", &io->dynabuf, nullptr, 1), 1);
  ASSERT_EQ(logicalFileOpen(instance, "other", 0), 0);  // the output does not open
  io->table[other].mode = 1;
  EXPECT_EQ(vf_gets(instance, other, nullptr), 0);
  EXPECT_EQ(g_reports, std::vector<std::string>{"LOGIO: Can't echo input to file nowhere"});
  dynaBufDelete(text);
  dynaBufDelete(echo);
}

TEST_F(LogicalFiles, GetcAndUngetc) {
  init(12);
  DynaBuf* text = dynaBufNew(0);
  dynaBufAddString(text, "a\xe9\n", 0);
  const int index = add("in");
  ASSERT_EQ(assignInputFile(instance, "text", index, &io->dynabuf, text), 1);
  ASSERT_EQ(logicalFileOpen(instance, "in", 0), 1);
  EXPECT_EQ(vf_ungetc(instance, index), 0);
  EXPECT_EQ(vf_getc(instance, index), 'a');
  EXPECT_EQ(vf_ungetc(instance, index), 1);
  EXPECT_EQ(vf_getc(instance, index), 'a');
  EXPECT_EQ(vf_getc(instance, index), -23);  // 0xE9 as a signed byte
  EXPECT_EQ(vf_getc(instance, index), ' ');
  EXPECT_EQ(vf_getc(instance, index), '\n');
  EXPECT_EQ(vf_getc(instance, index), -1);
  EXPECT_EQ(vf_getc(instance, 99), -1);
  dynaBufDelete(text);
}

TEST_F(LogicalFiles, WritingToAClosedFileIsReportedOnce) {
  init(12);
  DynaBuf* sink = dynaBufNew(0);
  const int index = add("out");
  ASSERT_EQ(assignOutputFile(instance, "sink", index, &io->dynabuf, sink, 0), 1);
  EXPECT_EQ(vf_puts(instance, index, "one", 1), 0);
  EXPECT_EQ(vf_puts(instance, index, "two", 1), 1);
  EXPECT_EQ(g_reports, std::vector<std::string>{"LOGIO: Logical file out is not open for output"});
  EXPECT_STREQ(dynaBufContents(sink), "two");
  // Opening clears the flag; closed again, the next write is reported again.
  ASSERT_EQ(logicalFileOpen(instance, "out", 1), 1);
  io->table[index].mode = 0;
  EXPECT_EQ(vf_puts(instance, index, "three", 1), 0);
  EXPECT_EQ(g_reports.size(), 2u);
  dynaBufDelete(sink);
}

TEST_F(LogicalFiles, OutputsAreSharedByNameAndClosedOnce) {
  ScratchDir dir;
  init(12);
  const int a = add("a");
  const int b = add("b");
  ASSERT_EQ(assignOutputFile(instance, "shared.txt", a, &io->disk, nullptr, 0), 1);
  ASSERT_EQ(assignOutputFile(instance, "shared.txt", a, &io->disk, nullptr, 0), 1);  // already there
  ASSERT_EQ(assignOutputFile(instance, "shared.txt", b, nullptr, nullptr, 0), 1);     // found by name
  ASSERT_EQ(logicalFileOpen(instance, "a", 1), 1);
  ASSERT_EQ(logicalFileOpen(instance, "b", 2), 1);
  EXPECT_EQ(vf_puts(instance, a, "from a\n", 0), 1);
  EXPECT_EQ(vf_puts(instance, b, "from b\n", 0), 1);
  int files = 0;
  for (rvm_io_output* o = io->outputs; o != nullptr; o = o->next) ++files;
  EXPECT_EQ(files, 1);
  logicalIOCleanup(instance);
  EXPECT_EQ(read_file("shared.txt"), "from a\nfrom b\n");

  // An output attached for appending is appended to even when its logical
  // file is opened plainly.
  init(12);
  write_file("log.txt", "old\n");
  const int log = add("log");
  ASSERT_EQ(logicalFileAddPhysical(instance, log, "log.txt", &io->disk, nullptr, 2), 1);
  ASSERT_EQ(logicalFileOpen(instance, "log", 1), 1);
  EXPECT_EQ(vf_puts(instance, log, "new\n", 1), 1);
  EXPECT_EQ(read_file("log.txt"), "old\nnew\n");
  logicalIOCleanup(instance);

  // A name nobody made and no class to make it with.
  init(12);
  EXPECT_EQ(assignOutputFile(instance, "none", add("c"), nullptr, nullptr, 0), 0);
}

TEST(Links, DataInAndOut) {
  rvm_spk_link* link = spkLinkNew();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(spkLinkDataFromSPK(nullptr, "x"), 1);
  EXPECT_EQ(spkLinkDataFromSPK(link, nullptr), 1);
  EXPECT_EQ(spkLinkDataFromSPK(link, "old"), 1);
  EXPECT_EQ(spkLinkDataFromSPK(link, "new text"), 1);
  EXPECT_STREQ(dynaBufContents(link->input), "new text");
  EXPECT_EQ(link->input->position, 0u);

  dynaBufAddString(link->output, "0123456789", 0);
  char out[5];
  uint32_t count = 99;
  EXPECT_EQ(spkLinkDataToSPK(link, out, 4, &count), 1);
  EXPECT_STREQ(out, "0123");
  EXPECT_EQ(count, 4u);
  EXPECT_STREQ(dynaBufContents(link->output), "456789");
  char rest[16];
  EXPECT_EQ(spkLinkDataToSPK(link, rest, 15, &count), 1);
  EXPECT_STREQ(rest, "456789");
  EXPECT_EQ(count, 6u);
  EXPECT_EQ(dynaBufLength(link->output), 0u);
  EXPECT_EQ(spkLinkDataToSPK(nullptr, rest, 15, &count), 0);
  EXPECT_EQ(spkLinkDelete(link), nullptr);
  EXPECT_EQ(spkLinkDelete(nullptr), nullptr);
}

class EngineIO : public LogicalFiles {
 protected:
  static int chart_ready(void*) { return 1; }
  static int no_chart(void*) { return 0; }
};

TEST_F(EngineIO, TextInThroughWordsinAndOutThroughTheThreeLinks) {
  start_like_an_engine();
  links->machine_step = chart_ready;
  ASSERT_EQ(initializeIO(instance), 0);
  EXPECT_EQ(links->io_initialised, 1);
  ASSERT_NE(links->link_a, nullptr);
  ASSERT_NE(links->link_b, nullptr);
  ASSERT_NE(links->link_c, nullptr);

  const int wordsin = vffind_lf(instance, "wordsin");
  EXPECT_EQ(vf_gets(instance, wordsin, nullptr), 0);  // nothing came in yet
  ASSERT_EQ(spkLinkDataFromSPK(links->link_a, "Hello world.\nSecond one"), 1);
  EXPECT_EQ(all_lines(wordsin), (std::vector<std::string>{"Hello world. \n", "Second one \n"}));
  ASSERT_EQ(spkLinkDataFromSPK(links->link_a, "Again"), 1);
  EXPECT_EQ(all_lines(wordsin), std::vector<std::string>{"Again \n"});

  EXPECT_EQ(vf_puts(instance, vffind_lf(instance, "sprout"), "phones", 1), 1);
  EXPECT_EQ(vf_puts(instance, vffind_lf(instance, "errorout"), "error", 1), 1);
  EXPECT_EQ(vf_puts(instance, vffind_lf(instance, "consprout"), "cons", 1), 1);
  EXPECT_EQ(vf_puts(instance, vffind_lf(instance, "cmdout"), "dropped", 1), 1);
  EXPECT_STREQ(dynaBufContents(links->link_a->output), "phones");
  EXPECT_STREQ(dynaBufContents(links->link_b->output), "error");
  EXPECT_STREQ(dynaBufContents(links->link_c->output), "cons");
  EXPECT_TRUE(g_reports.empty());

  rvm_spk_link* a = links->link_a;
  EXPECT_EQ(initializeIO(instance), 0);  // once per instance
  EXPECT_EQ(links->link_a, a);
  EXPECT_EQ(closeIO(instance), 0);
  EXPECT_EQ(links->link_a, nullptr);
  EXPECT_EQ(links->link_b, nullptr);
  EXPECT_EQ(links->link_c, nullptr);
}

TEST_F(EngineIO, StartFailsWithoutAChartOrAFile) {
  start_like_an_engine();
  EXPECT_EQ(initializeIO(instance), 1);  // no machine to ready
  EXPECT_EQ(links->io_initialised, 1);

  logicalIOCleanup(instance);
  spkLinkCleanup(instance);
  links->io_initialised = 0;
  links->machine_step = no_chart;
  start_like_an_engine();
  EXPECT_EQ(initializeIO(instance), 1);

  // A module without "errorout".
  logicalIOCleanup(instance);
  spkLinkCleanup(instance);
  links->io_initialised = 0;
  links->machine_step = chart_ready;
  init(12);
  for (const char* name : {"wordsin", "sprout", "consprout"}) ASSERT_GE(add(name), 0);
  EXPECT_EQ(initializeIO(instance), 1);
  EXPECT_EQ(links->io_initialised, 1);
}

TEST(LogicalIORecords, EverythingGoesBackToTheArena) {
  void* instance = pvv_arena_calloc(1, 256);
  const pvv::ArenaStats before = pvv::arena_stats();
  ASSERT_EQ(logio_new(instance), 0);
  ASSERT_EQ(plndc_new(instance), 0);
  ASSERT_EQ(logicalIOInit(instance, 12, capture), 1);
  for (int i = 6; i < 12; ++i) ASSERT_GE(vfdef_lf(instance, kModuleFiles[i]), 0);
  rvm_linkbuf* links = rvm::linkbuf_of(instance);
  links->machine_step = [](void*) { return 1; };
  ASSERT_EQ(logicalFileAddPhysical(instance, 0, "null", logicalNullClass(instance), nullptr, 0), 1);
  ASSERT_EQ(logicalFileAddPhysical(instance, 1, "null", logicalNullClass(instance), nullptr, 1), 1);
  ASSERT_EQ(logicalFileAddPhysical(instance, 3, "dialog", &links->dialog_class, nullptr, 1), 1);
  ASSERT_EQ(logicalFileOpen(instance, "pgmin", 0), 1);
  ASSERT_EQ(logicalFileOpen(instance, "pgmout", 1), 1);
  ASSERT_EQ(logicalFileOpen(instance, "cmdout", 1), 1);
  ASSERT_EQ(initializeIO(instance), 0);
  spkLinkDataFromSPK(links->link_a, "some text to read");
  ASSERT_EQ(vf_gets(instance, vffind_lf(instance, "wordsin"), nullptr), 1);

  // The engine's end, then the records with the instance.
  logicalIOCleanup(instance);
  spkLinkCleanup(instance);
  logio_delete(instance);
  plndc_delete(instance);
  EXPECT_EQ(pvv::load<uint32_t>(instance, rvm::kHeaderLogioLink), 0u);
  EXPECT_EQ(pvv::load<uint32_t>(instance, rvm::kHeaderLinkbufLink), 0u);
  const pvv::ArenaStats after = pvv::arena_stats();
  EXPECT_EQ(after.free_bytes, before.free_bytes);
  EXPECT_EQ(after.free_blocks, before.free_blocks);

  // Deleting the records of an engine that was never ended frees it all too.
  ASSERT_EQ(logio_new(instance), 0);
  ASSERT_EQ(plndc_new(instance), 0);
  ASSERT_EQ(logicalIOInit(instance, 12, capture), 1);
  ASSERT_GE(vfdef_lf(instance, "wordsin"), 0);
  ASSERT_GE(vfdef_lf(instance, "sprout"), 0);
  ASSERT_GE(vfdef_lf(instance, "errorout"), 0);
  ASSERT_GE(vfdef_lf(instance, "consprout"), 0);
  rvm::linkbuf_of(instance)->machine_step = [](void*) { return 1; };
  ASSERT_EQ(initializeIO(instance), 0);
  logio_delete(instance);
  plndc_delete(instance);
  EXPECT_EQ(pvv::arena_stats().free_bytes, before.free_bytes);
  pvv_arena_free(instance);
}

}  // namespace
