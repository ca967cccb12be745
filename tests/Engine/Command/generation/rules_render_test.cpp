#include "Engine/Command/generation/rules_render.h"
#include "Engine/Text/word_segmentation.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Read {
  int rc;
  std::string block;
  std::size_t length;
};

Read read(int32_t dialect, const char* word, std::size_t size = 4096) {
  std::string out(size == 0 ? 1 : size, '\0');
  std::size_t n = 0;
  const int rc = kavro61::word_reader(dialect, word, std::strlen(word), out.data(), size, &n);
  return {rc, rc == 1 ? std::string(out.c_str()) : std::string(), n};
}

// The segmentation joins the parts' blocks syllable by syllable: each word
// must come back as one block with the syllable marks and stress the rules
// gave it, checked by the language's phonetic reader.
TEST(WordReader, OneWordIsOneBlockWithItsSyllables) {
  for (const auto& [dialect, word] : {std::pair{0x10000, "candle"}, std::pair{0x10001, "candle"},
                                      std::pair{0x10000, "scuttle"}, std::pair{0x40000, "Hauses"}}) {
    const Read r = read(dialect, word);
    ASSERT_EQ(r.rc, 1) << word << " " << dialect;
    EXPECT_EQ(r.block.substr(0, 4), "`[.1") << r.block;
    EXPECT_EQ(r.block.back(), ']') << r.block;
    EXPECT_NE(r.block.find(".0"), std::string::npos) << "an unstressed second syllable: " << r.block;
    EXPECT_EQ(r.block.find('`', 1), std::string::npos) << "nothing but the block: " << r.block;
    EXPECT_EQ(r.length, r.block.size());
  }
}

TEST(WordReader, WhatIsNotOneWordIsRefused) {
  EXPECT_EQ(read(0x10000, "thank you").rc, 0);  // two blocks
  EXPECT_EQ(read(0x10000, "").rc, 0);
  EXPECT_EQ(read(0x10000, "`[.1bi]").rc, 0);  // a block of its own
  EXPECT_EQ(read(0x10000, std::string(256, 'a').c_str()).rc, 0);
  // Too small a buffer: -2, with the length the block needs.
  const Read whole = read(0x10000, "candle");
  const Read small = read(0x10000, "candle", 4);
  EXPECT_EQ(small.rc, -2);
  EXPECT_EQ(small.length, whole.block.size());
  std::size_t n = 0;
  char out[8];
  EXPECT_EQ(kavro61::word_reader(0x10000, nullptr, 1, out, sizeof out, &n), -1);
  EXPECT_EQ(kavro61::word_reader(0x10000, "a", 1, nullptr, 0, &n), -1);
}

// With the rules as the reader, a glued word becomes one block of its
// parts' syllables, stressed on the first part, which the rules take back.
TEST(WordReader, AGluedWordBecomesOneBlockOfItsParts) {
  const kavro_wordseg_options options{1, 0, nullptr, 0, &kavro61::word_reader, nullptr, nullptr, 0};
  const kavro_wordseg_options previous = kavro_wordseg_options_scope(&options);
  const std::string in = "passwordreset";
  auto* t = static_cast<char*>(std::malloc(in.size() + 1));
  auto* o = static_cast<int64_t*>(std::malloc((in.size() + 1) * sizeof(int64_t)));
  std::memcpy(t, in.c_str(), in.size() + 1);
  for (std::size_t i = 0; i <= in.size(); ++i) o[i] = static_cast<int64_t>(i);
  std::size_t n = in.size();
  EXPECT_EQ(wordseg_input(&t, &o, &n, 0x10000, nullptr, 0), 0);
  const std::string out(t, n);
  std::free(t);
  std::free(o);
  kavro_wordseg_options_scope(&previous);
  EXPECT_EQ(out.substr(0, 4), "`[.1") << out;
  EXPECT_EQ(out.find(".1", 4), std::string::npos) << "one primary stress: " << out;
  EXPECT_NE(out.find(".2"), std::string::npos) << out;
  EXPECT_EQ(out.find(' '), std::string::npos) << out;
  EXPECT_EQ(out.back(), ']') << out;
}

// A German root entry is compiled into phones by the German rules. Its
// value may carry spell-out annotations but no other: an entry that
// changes the voice or pauses inside a word's reading is left out of the
// compiled dictionary, not read with the annotation spoken as letters.
TEST(GermanDictionary, RootEntriesCompileWithSpellOutAnnotationsOnly) {
  ASSERT_EQ(read(0x40000, "Haus").rc, 1);
  kavro61_worker* w = kavro61_worker_new(0x40000);
  ASSERT_NE(w, nullptr);
  const std::string root = "Haus\tBaum\nTor\t`vs200 Baum\nTeer\t`p100 Baum\nTal\t`ts1 abc\n";
  const void* data[4] = {nullptr, root.data(), nullptr, nullptr};
  const uint64_t sizes[4] = {0, root.size(), 0, 0};
  ASSERT_EQ(kavro61_worker_dictionary_data(w, data, sizes), 0);
  const auto* set = static_cast<const rvm_dict_set*>(kavro61_worker_dictionary_handle(w));
  ASSERT_NE(set, nullptr);
  auto compiled = [&](const char* word) {
    const rvm_dict_entry* e = kavro61_dictionary_find_lexical(set, word, static_cast<int32_t>(std::strlen(word)));
    return e != nullptr ? std::string(e->text, static_cast<std::size_t>(e->text_length)) : std::string("-");
  };
  const std::string haus = compiled("haus");
  EXPECT_EQ(haus.rfind("`[", 0), 0u) << haus;
  EXPECT_EQ(compiled("tor"), "-");
  EXPECT_EQ(compiled("teer"), "-");
  const std::string tal = compiled("tal");
  EXPECT_EQ(tal.rfind("`[", 0), 0u) << tal;
  kavro61_worker_free(w);
}

}  // namespace
