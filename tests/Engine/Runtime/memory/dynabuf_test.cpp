// The growable character buffer and the string hash table.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_dynabuf.h"

namespace {

DynaBuf* with(const char* text) {
  DynaBuf* b = dynaBufNew(0);
  dynaBufAddString(b, text, 0);
  return b;
}

TEST(DynaBuf, CapacityRoundsDownThenAddsSixteen) {
  DynaBuf* b = dynaBufNew(0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->capacity, 16u);
  EXPECT_STREQ(dynaBufContents(b), "");
  EXPECT_EQ(dynaBufAddString(b, "0123456789abcdef", 0), 1);  // 16 chars + NUL
  EXPECT_EQ(b->capacity, 32u);
  EXPECT_EQ(dynaBufLength(b), 16u);
  dynaBufDelete(b);
  EXPECT_EQ(dynaBufNew(40)->capacity, 48u);
  EXPECT_EQ(dynaBufNew(static_cast<uint32_t>(-1))->capacity, 16u);
  EXPECT_EQ(dynaBufNew(0xFFFFFFF0u), nullptr);
  EXPECT_EQ(dynaBufNew(0xFFFFFFFEu), nullptr);
  EXPECT_EQ(dynaBufDelete(nullptr), 0);
}

// A reader appends a line a character at a time: the block at least
// doubles when it grows, so a long line costs a few copies, not one every
// sixteen characters.
TEST(DynaBuf, AppendingACharacterAtATimeDoublesTheBlock) {
  DynaBuf* b = dynaBufNew(0);
  std::vector<uint32_t> grown;
  for (int i = 0; i < 4096; ++i) {
    const uint32_t before = b->capacity;
    ASSERT_EQ(dynaBufAddChar(b, 'a' + i % 26, 0), 1);
    if (b->capacity != before) grown.push_back(b->capacity);
  }
  EXPECT_EQ(grown, (std::vector<uint32_t>{32, 64, 128, 256, 512, 1024, 2048, 4096, 8192}));
  EXPECT_EQ(dynaBufLength(b), 4096u);
  EXPECT_EQ(dynaBufContents(b)[4095], 'a' + 4095 % 26);
  // A text longer than the doubled block takes what it needs.
  EXPECT_EQ(dynaBufAddString(b, std::string(20000, 'b').c_str(), 0), 1);
  EXPECT_EQ(b->capacity, 24112u);
  dynaBufDelete(b);
}

TEST(DynaBuf, OverwriteAndInsertAtTheCursor) {
  DynaBuf* b = with("abc");
  dynaBufMoveAbs(b, 1);
  dynaBufAddString(b, "XYZ", 0);
  EXPECT_STREQ(dynaBufContents(b), "aXYZ");
  EXPECT_EQ(b->length, 4u);
  EXPECT_EQ(b->position, 4u);

  DynaBuf* c = with("abc");
  dynaBufMoveAbs(c, 1);
  dynaBufAddString(c, "XY", 1);
  EXPECT_STREQ(dynaBufContents(c), "aXYbc");
  EXPECT_EQ(c->position, 3u);
  dynaBufAddChar(c, '!', 1);
  EXPECT_STREQ(dynaBufContents(c), "aXY!bc");
  dynaBufAddChar(c, '?', 0);
  EXPECT_STREQ(dynaBufContents(c), "aXY!?c");
  dynaBufAddString(c, "", 1);
  EXPECT_STREQ(dynaBufContents(c), "aXY!?c");
  dynaBufReset(c);
  EXPECT_STREQ(dynaBufContents(c), "");
  EXPECT_EQ(c->capacity, 16u);
}

TEST(DynaBuf, CursorMovesAreClamped) {
  DynaBuf* b = with("abcde");
  dynaBufMoveAbs(b, 3);
  EXPECT_EQ(dynaBufMoveRel(b, -10), 0u);
  EXPECT_EQ(dynaBufMoveRel(b, 10), 5u);
  EXPECT_EQ(dynaBufMoveAbs(b, -1), 5u);
  EXPECT_EQ(dynaBufMoveAbs(b, 99), 5u);
  EXPECT_EQ(dynaBufAtEnd(b), 1);
  EXPECT_EQ(dynaBufCurrentChar(b, 1), 0);
  dynaBufMoveAbs(b, 0);
  EXPECT_EQ(dynaBufCurrentChar(b, 1), 'a');
  EXPECT_EQ(dynaBufCurrentChar(b, 0), 'b');
  EXPECT_EQ(b->position, 1u);
}

TEST(DynaBuf, DeleteExtractAndSignedCharacters) {
  DynaBuf* b = with("abcde");
  dynaBufMoveAbs(b, 1);
  dynaBufDeleteChars(b, 2);
  EXPECT_STREQ(dynaBufContents(b), "ade");
  EXPECT_EQ(b->position, 1u);
  dynaBufDeleteChars(b, 10);
  EXPECT_STREQ(dynaBufContents(b), "a");

  DynaBuf* c = with("abcde");
  char out[16];
  EXPECT_STREQ(dynaBufExtract(c, 3, out, 10), "de");
  EXPECT_STREQ(dynaBufExtract(c, 1, out, 2), "bc");
  EXPECT_EQ(dynaBufExtract(c, 6, out, 1), nullptr);
  EXPECT_EQ(dynaBufExtract(c, -1, out, 1), nullptr);
  EXPECT_EQ(dynaBufChar(c, 5), 0);
  EXPECT_EQ(dynaBufChar(c, 6), 0);
  EXPECT_EQ(dynaBufChar(c, -1), 0);
  dynaBufAddChar(c, 0xE9, 0);
  EXPECT_EQ(dynaBufChar(c, 5), -23);  // 0xE9 read back as a signed byte
}

TEST(Hash, ElfHashOverSignedBytes) {
  EXPECT_EQ(hashString(""), 0u);
  EXPECT_EQ(hashString("a"), 97u);
  EXPECT_EQ(hashString("ab"), 97u * 16 + 98);
  // A byte of 0x80 or more counts negative: 0 * 16 + (-23).
  EXPECT_EQ(hashString("\xE9"), ((0xFFFFFFE9u >> 28) << 4) ^ (0xFFFFFFE9u & 0x0FFFFFFF));
}

TEST(Hash, BucketCountsRoundUpToPrimes) {
  struct Case {
    int32_t size, round, buckets;
  };
  for (const Case c : {Case{100, 1, 101}, Case{0, 1, 211}, Case{-4, 0, 211}, Case{2, 1, 3}, Case{1, 1, 1},
                       Case{90, 1, 97}, Case{100, 0, 100}, Case{13, 1, 13}}) {
    HashTable* t = hashNew(c.size, 0, c.round);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->size, c.buckets) << c.size;
    hashDelete(t, 0, 0);
  }
}

TEST(Hash, NewestEntryWinsAndDeleteUncoversTheOlder) {
  HashTable* t = hashNew(0, 0, 1);
  int one = 1, two = 2;
  EXPECT_EQ(hashInsertString(t, "key", &one), 1);
  EXPECT_EQ(hashInsertString(t, "key", &two), 1);
  EXPECT_EQ(hashLookupString(t, "key"), &two);
  EXPECT_EQ(hashDeleteString(t, "key", 0, 0), 1);
  EXPECT_EQ(hashLookupString(t, "key"), &one);
  EXPECT_EQ(hashDeleteString(t, "key", 0, 0), 1);
  EXPECT_EQ(hashDeleteString(t, "key", 0, 0), 0);
  EXPECT_EQ(hashLookupString(t, "key"), nullptr);
  hashDelete(t, 0, 0);
  EXPECT_EQ(hashDelete(nullptr, 1, 1), 0);
}

TEST(Hash, IterationVisitsEveryEntryOnceBucketByBucketNewestFirst) {
  HashTable* t = hashNew(7, 0, 0);
  HashIter it;
  EXPECT_EQ(hashIterConstruct(&it, t), 0);
  std::vector<std::string> keys;
  for (int i = 0; i < 40; ++i) keys.push_back("k" + std::to_string(i));
  for (auto& k : keys) hashInsertString(t, k.c_str(), nullptr);
  std::multimap<uint32_t, std::string> seen_order;
  std::vector<std::string> visited;
  int last_bucket = -1;
  for (int more = hashIterConstruct(&it, t); more; more = hashIterNext(&it)) {
    EXPECT_GE(it.bucket, last_bucket);
    last_bucket = it.bucket;
    visited.push_back(hashIterString(&it));
  }
  EXPECT_EQ(visited.size(), keys.size());
  // Within a bucket the later insert comes first.
  for (std::size_t i = 1; i < visited.size(); ++i) {
    const uint32_t b0 = hashString(visited[i - 1].c_str()) % 7, b1 = hashString(visited[i].c_str()) % 7;
    if (b0 == b1) {
      EXPECT_GT(std::stoi(visited[i - 1].substr(1)), std::stoi(visited[i].substr(1)));
    }
  }
  EXPECT_EQ(it.entry, nullptr);
  EXPECT_EQ(it.bucket, 0);
  hashDelete(t, 0, 0);
}

TEST(Hash, ResizingKeepsEveryEntryFindable) {
  HashTable* t = hashNew(1, 0, 0);
  std::vector<std::string> keys;
  for (int i = 0; i < 60; ++i) keys.push_back("w" + std::to_string(i));
  for (std::size_t i = 0; i < keys.size(); ++i) hashInsertString(t, keys[i].c_str(), &keys[i]);
  EXPECT_EQ(hashResize(t, 0), 0);
  ASSERT_EQ(hashResize(t, 121), 1);
  EXPECT_EQ(t->size, 121);
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(hashLookupString(t, keys[i].c_str()), &keys[i]) << keys[i];
  int visited = 0;
  HashIter it;
  for (int more = hashIterConstruct(&it, t); more; more = hashIterNext(&it)) ++visited;
  EXPECT_EQ(visited, 60);
  hashDelete(t, 0, 0);
}

TEST(Hash, DeletingABigTableFreesEveryBlock) {
  pvv_arena_alloc(16);
  const auto before = pvv::arena_stats();
  for (int n : {10, 400}) {  // below and above the sorted bulk free
    HashTable* t = hashNew(31, 1, 1);
    for (int i = 0; i < n; ++i) {
      char* key = pvv_arena_strdup(("key" + std::to_string(i)).c_str());
      hashInsertString(t, key, i % 3 ? pvv_arena_alloc(24) : nullptr);
    }
    hashDelete(t, 1, 1);
    const auto after = pvv::arena_stats();
    EXPECT_EQ(after.free_bytes, before.free_bytes) << n;
    EXPECT_EQ(after.free_blocks, before.free_blocks) << n;
  }
}

}  // namespace
