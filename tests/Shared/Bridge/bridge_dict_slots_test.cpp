// The dictionary slots: configuring system and user files, the listen
// word, the generation counter, user-file signatures and the counts.
// Every test starts with empty slots and counts the generation from its
// own start.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dict_fixture.h"
#include "pv_bridge.h"

namespace {

using namespace pv_bridge;

class Slots : public DictFiles {
 public:
  void SetUp() override {
    DictFiles::SetUp();
    base_ = pv_dict_generation();
  }
  // How often the generation rose in this case: the counter is the
  // process's and never goes back.
  int32_t raised() const { return pv_dict_generation() - base_; }
  // Runs f on the slot of dialect under the lock.
  template <typename F>
  static void with_slot(int32_t dialect, F f) {
    std::lock_guard<std::mutex> hold(pv_dict_lock);
    f(pv_dict_slot(pv_lang_index(dialect)));
  }

  // Gives a file a fixed modification time, so a rewrite of the same size
  // within one clock tick still differs only where the test says.
  static void set_mtime(const std::string& path, time_t seconds, long nanoseconds) {
    const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

 private:
  int32_t base_ = 0;
};

TEST_F(Slots, UnknownDialects) {
  EXPECT_EQ(pv_dict_configure_lang(0x60001, "a", "b", "c"), -1);
  EXPECT_EQ(pv_dict_configure_user_lang(0x60001, "a", "b", "c"), -1);
  EXPECT_EQ(pv_dict_set_listen(0x60001, "word", 1), -1);
  EXPECT_EQ(pv_dict_user_entries_lang(0x60001), 0);
  EXPECT_EQ(raised(), 0);
}

TEST_F(Slots, GenerationRisesOnlyOnChange) {
  const std::string main_file = write("main", "a\t1\na\t2\nb\t3\n");
  const std::string root_file = write("root", "pony\tp\ncat\tc\n");
  // Null paths are empty paths: nothing changes.
  EXPECT_EQ(pv_dict_configure(nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(raised(), 0);

  EXPECT_EQ(pv_dict_configure(main_file.c_str(), root_file.c_str(), ""), 0);
  EXPECT_EQ(raised(), 1);
  EXPECT_EQ(pv_dict_configure(main_file.c_str(), root_file.c_str(), nullptr), 0);
  EXPECT_EQ(raised(), 1);
  EXPECT_EQ(pv_dict_root_entries(), 2);
  with_slot(kUS, [&](pv_slot& s) {
    EXPECT_STREQ(s.main_path, main_file.c_str());
    ASSERT_NE(s.main_table, nullptr);  // only the repeated key
    ASSERT_EQ(s.main_table->count(), 1);
    EXPECT_STREQ(pv_dict_table_find(s.main_table.get(), "a"), "2");
  });

  // Another language's slot is its own.
  EXPECT_EQ(pv_dict_configure_lang(kGerman, "", root_file.c_str(), ""), 0);
  EXPECT_EQ(raised(), 2);
  EXPECT_EQ(pv_dict_configure(main_file.c_str(), "", ""), 0);
  EXPECT_EQ(raised(), 3);
  EXPECT_EQ(pv_dict_root_entries(), 0);
  with_slot(kGerman, [](pv_slot& s) {
    ASSERT_NE(s.root_table, nullptr);
    EXPECT_EQ(s.root_table->count(), 2);
  });

  EXPECT_EQ(pv_dict_set_listen(kUS, "pony", 0), 0);
  EXPECT_EQ(raised(), 4);
  EXPECT_EQ(pv_dict_set_listen(kUS, "pony", 0), 0);
  EXPECT_EQ(pv_dict_set_listen(kGerman, nullptr, 0), 0);
  EXPECT_EQ(raised(), 4);
  EXPECT_EQ(pv_dict_set_listen(kUS, "pony", 7), 0);
  EXPECT_EQ(raised(), 5);
  EXPECT_EQ(pv_dict_set_listen(kUS, "pony", 1), 0);  // any non-zero bypass is the same
  EXPECT_EQ(raised(), 5);
}

TEST_F(Slots, SystemPathsAreKeptEvenWhenTheFileGivesNoTable) {
  const std::string missing = dir_ + "/missing";
  EXPECT_EQ(pv_dict_configure(missing.c_str(), missing.c_str(), missing.c_str()), 0);
  EXPECT_EQ(raised(), 1);
  with_slot(kUS, [&](pv_slot& s) {
    EXPECT_STREQ(s.main_path, missing.c_str());
    EXPECT_STREQ(s.abbr_path, missing.c_str());
    EXPECT_EQ(s.main_table, nullptr);
    EXPECT_EQ(s.root_table, nullptr);
  });
}

TEST_F(Slots, OverlongPathsCountAsEmpty) {
  const std::string system_long(240, 'p');
  EXPECT_EQ(pv_dict_configure(system_long.c_str(), "", ""), 0);
  EXPECT_EQ(raised(), 0);
  const std::string system_ok(239, 'p');
  EXPECT_EQ(pv_dict_configure(system_ok.c_str(), "", ""), 0);
  EXPECT_EQ(raised(), 1);

  const std::string user_long(1024, 'u');
  EXPECT_EQ(pv_dict_configure_user(user_long.c_str(), "", ""), 0);
  EXPECT_EQ(raised(), 1);
  const std::string user_ok(1023, 'u');
  EXPECT_EQ(pv_dict_configure_user(user_ok.c_str(), "", ""), 0);
  EXPECT_EQ(raised(), 2);
  with_slot(kUS, [&](pv_slot& s) {
    EXPECT_EQ(std::string(s.user_main_path), user_ok);
    EXPECT_EQ(s.user_signatures[0], -1);  // no such file
  });

  // A listen word keeps at most 127 bytes.
  const std::string word(200, 'w');
  EXPECT_EQ(pv_dict_set_listen(kUS, word.c_str(), 0), 0);
  EXPECT_EQ(raised(), 3);
  EXPECT_EQ(pv_dict_set_listen(kUS, word.substr(0, 127).c_str(), 0), 0);
  EXPECT_EQ(raised(), 3);
}

TEST_F(Slots, UserFilesAndTheirCounts) {
  const std::string main_file = write("user_main", "iPhone\t`[.1aj.0fon]\niphone\tx\nTomato\tt\n");
  const std::string root_file = write("user_root", "pony\tp\n");
  const std::string abbr_file = write("user_abbr", "Dr\tdoctor\nDR\tdrive\n");
  EXPECT_EQ(pv_dict_configure_user(main_file.c_str(), root_file.c_str(), abbr_file.c_str()), 0);
  EXPECT_EQ(raised(), 1);
  // Exact main 3 + root 1 + abbreviations 2.
  EXPECT_EQ(pv_dict_user_entries(), 6);
  EXPECT_EQ(pv_dict_user_entries_lang(kGerman), 0);
  with_slot(kUS, [](pv_slot& s) {
    ASSERT_NE(s.user_main_folded, nullptr);
    EXPECT_EQ(s.user_main_folded->count(), 2);
    EXPECT_STREQ(pv_dict_table_find(s.user_main_folded.get(), "iphone"), "x");
    EXPECT_STREQ(pv_dict_table_find(s.user_main_exact.get(), "iPhone"), "`[.1aj.0fon]");
    EXPECT_STREQ(pv_dict_table_find(s.user_abbr_table.get(), "Dr"), "doctor");
    for (int64_t sig : s.user_signatures) EXPECT_NE(sig, -1);
  });
  // The user's files are taken as written, also for UK English.
  EXPECT_EQ(pv_dict_configure_user_lang(kUK, "", root_file.c_str(), ""), 0);
  EXPECT_EQ(pv_dict_user_entries_lang(kUK), 1);

  EXPECT_EQ(pv_dict_configure_user(nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(pv_dict_user_entries(), 0);
  with_slot(kUS, [](pv_slot& s) {
    EXPECT_EQ(s.user_main_exact, nullptr);
    EXPECT_EQ(s.user_main_folded, nullptr);
    for (int64_t sig : s.user_signatures) EXPECT_EQ(sig, -1);
  });
}

// One zero byte once dropped the whole user file with the result 0 and no
// word: now its line alone is skipped, and said once per load.
TEST_F(Slots, AUserFileWithAZeroByteLosesOnlyThatLine) {
  const std::string main_file = write("user_main", std::string("one\t1\nbad\0\tx\ntwo\t2\n", 19));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(pv_dict_configure_user(main_file.c_str(), "", ""), 0);
  EXPECT_EQ(pv_dict_configure_user(main_file.c_str(), "", ""), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "parlandor: dictionary " + main_file + ": line 2 skipped (it holds a zero byte); 2 entries taken\n");
  EXPECT_EQ(pv_dict_user_entries(), 2);
}

TEST_F(Slots, UserFileRewrittenInPlaceIsReadAgain) {
  const std::string path = write("user_main", "alpha\tone\n");
  set_mtime(path, 1700000000, 5);
  EXPECT_EQ(pv_dict_configure_user(path.c_str(), "", ""), 0);
  EXPECT_EQ(raised(), 1);
  int64_t first = 0;
  with_slot(kUS, [&](pv_slot& s) { first = s.user_signatures[0]; });

  // The same file, untouched: nothing to do.
  EXPECT_EQ(pv_dict_configure_user(path.c_str(), "", ""), 0);
  EXPECT_EQ(raised(), 1);

  struct Step {
    const char* name;
    void (*change)(Slots& t, const std::string& path);
    const char* want_alpha;  // the value read afterwards
  };
  const Step steps[] = {
      // Same size, same second, one nanosecond later.
      {"mtime_ns",
       [](Slots&, const std::string& p) {
         std::FILE* f = std::fopen(p.c_str(), "wb");
         std::fputs("alpha\ttwo\n", f);
         std::fclose(f);
         set_mtime(p, 1700000000, 6);
       },
       "two"},
      // Same time, another size.
      {"size",
       [](Slots&, const std::string& p) {
         std::FILE* f = std::fopen(p.c_str(), "wb");
         std::fputs("alpha\tthree\n", f);
         std::fclose(f);
         set_mtime(p, 1700000000, 6);
       },
       "three"},
      // Replaced by another file: another inode, even with size and time
      // the same.
      {"inode",
       [](Slots& t, const std::string& p) {
         const std::string other = t.write("replacement", "alpha\tfours\n");
         set_mtime(other, 1700000000, 6);
         ASSERT_EQ(std::rename(other.c_str(), p.c_str()), 0);
       },
       "fours"},
  };
  int32_t generation = 1;
  int64_t previous = first;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(*this, path);
    EXPECT_EQ(pv_dict_configure_user(path.c_str(), "", ""), 0);
    EXPECT_EQ(raised(), ++generation);
    with_slot(kUS, [&](pv_slot& s) {
      EXPECT_NE(s.user_signatures[0], previous);
      previous = s.user_signatures[0];
      EXPECT_STREQ(pv_dict_table_find(s.user_main_exact.get(), "alpha"), step.want_alpha);
    });
  }

  // Removed: no signature, no tables.
  ASSERT_EQ(::unlink(path.c_str()), 0);
  EXPECT_EQ(pv_dict_configure_user(path.c_str(), "", ""), 0);
  EXPECT_EQ(raised(), generation + 1);
  EXPECT_EQ(pv_dict_user_entries(), 0);
}

TEST_F(Slots, SignatureFormula) {
  const std::string path = write("f", "12345");
  set_mtime(path, 1700000000, 123);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  const uint64_t want = (5ull * 1000003u) ^ (1700000000ull * 1000000000u + 123u) ^
                        (static_cast<uint64_t>(st.st_ino) * 7919u);
  EXPECT_EQ(pv_file_signature(path.c_str()), static_cast<int64_t>(want));
  EXPECT_EQ(pv_file_signature(""), -1);
  EXPECT_EQ(pv_file_signature(nullptr), -1);
  EXPECT_EQ(pv_file_signature((dir_ + "/missing").c_str()), -1);
}

TEST_F(Slots, UkEnglishTablesAndCopiesAreAdapted) {
  const std::string main_file =
      write("ENGmain.dic", "car\t`[.1kAR]\ncar\t`[.1kA.0R]\nfish\tx\nfish\t`[.1FIS]\n");
  const std::string root_file = write("ENGroot.dic", "butter\t`[.1bV.0tR]\nwhat\t`[.1?at]\n");
  const std::string abbr_file = write("ENGabbr.dic", "Dr\t`[.1dA.0ktR]\n");
  EXPECT_EQ(pv_dict_configure_lang(kUK, main_file.c_str(), root_file.c_str(), abbr_file.c_str()),
            0);
  with_slot(kUK, [&](pv_slot& s) {
    ASSERT_NE(s.root_table, nullptr);
    ASSERT_EQ(s.root_table->count(), 1);
    EXPECT_STREQ(pv_dict_table_find(s.root_table.get(), "butter"), "`[.1bV.0tx]");
    ASSERT_NE(s.main_table, nullptr);
    EXPECT_STREQ(pv_dict_table_find(s.main_table.get(), "car"), "`[.1kA.0x]");
    EXPECT_EQ(pv_dict_table_find(s.main_table.get(), "fish"),
              nullptr);  // its last value is rejected
    EXPECT_EQ(std::string(s.adapted_main_path), private_dir() + "/kavro-dict-10001-main.dic");
    EXPECT_EQ(std::string(s.adapted_abbr_path), private_dir() + "/kavro-dict-10001-abbr.dic");
    EXPECT_STREQ(s.adapted_root_path, "");
  });
  EXPECT_EQ(read(private_dir() + "/kavro-dict-10001-main.dic"), "car\t`[.1kA.0x]\n");
  EXPECT_EQ(read(private_dir() + "/kavro-dict-10001-abbr.dic"), "Dr\t`[.1dA.0ktx]\n");

  // US English keeps the same files as they are, without copies.
  EXPECT_EQ(pv_dict_configure(main_file.c_str(), root_file.c_str(), abbr_file.c_str()), 0);
  EXPECT_EQ(pv_dict_root_entries(), 2);
  with_slot(kUS, [](pv_slot& s) {
    EXPECT_STREQ(s.adapted_main_path, "");
    EXPECT_STREQ(s.adapted_abbr_path, "");
  });

  // Only the files that changed are read and copied again; a main path
  // taken away takes its copy's path with it.
  EXPECT_EQ(pv_dict_configure_lang(kUK, "", root_file.c_str(), abbr_file.c_str()), 0);
  with_slot(kUK, [&](pv_slot& s) {
    EXPECT_EQ(s.main_table, nullptr);
    EXPECT_STREQ(s.adapted_main_path, "");
    EXPECT_EQ(std::string(s.adapted_abbr_path), private_dir() + "/kavro-dict-10001-abbr.dic");
  });
}

}  // namespace
