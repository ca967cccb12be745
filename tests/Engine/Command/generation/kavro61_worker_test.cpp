// Per-language workers and the thread's worker and option scopes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Command/generation/engine_core.h"
#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Runtime/program/rvm_lang.h"

namespace {

TEST(Worker, MadeForSupportedDialectsWithEnglishSubWorkers) {
  EXPECT_EQ(kavro61_worker_new(0x110000), nullptr);
  EXPECT_EQ(kavro61_worker_new(0x10002), nullptr);
  for (int32_t id : kavro61::kLanguages) {
    kavro61_worker* w = kavro61_worker_new(id);
    ASSERT_NE(w, nullptr) << std::hex << id;
    EXPECT_EQ(w->dialect, id);
    EXPECT_EQ(w->handle, nullptr);
    // These four dialects are the ones whose worker carries a second, English worker.
    const bool english = id == 0x60000 || id == 0x60001 || id == 0xA0000 || id == 0x120000;
    ASSERT_EQ(w->english != nullptr, english) << std::hex << id;
    if (english) {
      EXPECT_EQ(w->english->dialect, 0x10000);
      // The English worker has none of its own, so the nesting ends after one level.
      EXPECT_EQ(w->english->english, nullptr);
    }
    // Only the outer worker is freed here; w->english belongs to it and must not be freed
    // separately by a caller.
    kavro61_worker_free(w);
  }
  kavro61_worker_free(nullptr);
}

TEST(Worker, DictionaryDirectoryIsCheckedAndSetOnce) {
  kavro61_worker* w = kavro61_worker_new(0x90000);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(kavro61_worker_dictionary(nullptr, "/tmp"), -1);
  EXPECT_EQ(kavro61_worker_dictionary(w, nullptr), 0) << "no directory: nothing to do";
  char file[] = "/tmp/kavro61-worker-XXXXXX";
  // mkstemp replaces the X characters in the array with the name it made. Only the path is needed,
  // so the descriptor is closed at once.
  const int fd = mkstemp(file);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(kavro61_worker_dictionary(w, file), -1) << "a file is not a directory";
  EXPECT_EQ(kavro61_worker_dictionary(w, ""), -1);
  EXPECT_EQ(kavro61_worker_dictionary(w, std::string(8192, 'a').c_str()), -1);
  // A refused path leaves the directory unset, which is why the call with "/tmp" below can still
  // store one.
  EXPECT_EQ(w->dict_dir, nullptr);
  std::remove(file);

  // A directory is kept, but preparing the worker runs the dialect's rule
  // program, which this test does not have: the call fails.
  EXPECT_EQ(kavro61_worker_dictionary(w, "/tmp"), -1);
  ASSERT_NE(w->dict_dir, nullptr);
  EXPECT_STREQ(w->dict_dir, "/tmp");
  // The first call stored the directory before it failed, so even the same path counts as a second
  // one. A caller cannot retry on this worker.
  EXPECT_EQ(kavro61_worker_dictionary(w, "/tmp"), -1) << "a second directory is refused";
  const char volume[] = "word value";
  const void* data[4] = {volume, nullptr, nullptr, nullptr};
  // The sizes carry the length of each volume; the minus one leaves out the literal's terminator.
  // The other three volumes are absent, with null and 0.
  const uint64_t sizes[4] = {sizeof volume - 1, 0, 0, 0};
  EXPECT_EQ(kavro61_worker_dictionary_data(w, data, sizes), -1) << "a worker with a directory";
  kavro61_worker_free(w);

  kavro61_worker* v = kavro61_worker_new(0x40000);
  EXPECT_EQ(kavro61_worker_dictionary_data(v, nullptr, sizes), -1);
  EXPECT_EQ(kavro61_worker_dictionary_data(v, data, sizes), -1) << "kept, but preparing needs the driver";
  // This compares addresses: the worker keeps the caller's pointer and makes no copy, so the
  // volume must outlive the worker.
  EXPECT_EQ(v->volume_data[0], volume);
  EXPECT_EQ(v->volume_sizes[0], sizeof volume - 1);
  kavro61_worker_free(v);
}

TEST(Scopes, EachScopeReturnsWhatItReplaces) {
  kavro61_worker* a = kavro61_worker_new(0x10000);
  EXPECT_EQ(kavro61_worker_scope(a), nullptr);
  EXPECT_EQ(pvv_tls.owner_worker, a);
  // Passing null takes the worker off the thread and returns it. This happens before the worker is
  // freed at the end, so the thread never keeps a pointer to freed memory.
  EXPECT_EQ(kavro61_worker_scope(nullptr), a);

  const int32_t off_phrase[2] = {1, 1};
  // The scope returns the old options by value, so the caller holds them and hands them to
  // text_options_restore later.
  const pvv_text_options text = kavro61_text_options_scope(off_phrase, 1);
  EXPECT_EQ(text.dictionary_off + text.phrase_prediction + text.question_test_off, 0);
  EXPECT_EQ(kavro61_text_options_current().question_test_off, 1);
  kavro61::text_options_restore(text);
  EXPECT_EQ(kavro61_text_options_current().dictionary_off, 0);

  const int32_t dials[2] = {60, 30};
  // The two dials come from the array and the third from the last argument. The returned values
  // 85, 45 and 45 are the ones in force before the call.
  const pvv_glide_options glide = kavro61_glide_options_scope(dials, 20);
  EXPECT_EQ(glide.dial1, 85);
  EXPECT_EQ(glide.dial2, 45);
  EXPECT_EQ(glide.dial3, 45);
  EXPECT_EQ(kavro61_glide_options_current().dial3, 20);
  kavro61::glide_options_restore(glide);
  EXPECT_EQ(kavro61_glide_options_current().dial1, 85);

  kavro61_options options{};
  options.segment_switches[1] = 1;
  // Here the scope works with pointers: the same address comes back below, so the options object
  // must stay alive until it is replaced.
  EXPECT_EQ(kavro61_options_scope(&options), nullptr);
  EXPECT_EQ(kavro61_options_current()->segment_switches[1], 1);
  EXPECT_EQ(kavro61_options_scope(nullptr), &options);
  // A null worker and a worker without a compiled dictionary both give a null handle.
  EXPECT_EQ(kavro61_worker_dictionary_handle(nullptr), nullptr);
  EXPECT_EQ(kavro61_worker_dictionary_handle(a), nullptr);
  kavro61_worker_free(a);
}

// The supported dialects and the runtime's binding order are the same
// fifteen programs, and Greek binds after the Castilian record it copies.
TEST(Languages, SupportedListMatchesTheBindingOrder) {
  int castilian = -1, greek = -1;
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(kavro61_language_supported(rvm::kBindingOrder[i]), 1) << std::hex << rvm::kBindingOrder[i];
    if (rvm::kBindingOrder[i] == 0x20000) castilian = i;
    if (rvm::kBindingOrder[i] == 0x120000) greek = i;
  }
  EXPECT_LT(castilian, greek);
  // Needed beside the order check: a missing Castilian entry would leave -1, which is below any
  // Greek position and would pass that check.
  EXPECT_GE(castilian, 0);
  for (int32_t id : {0x60001, 0x120000}) EXPECT_EQ(kavro61_language_supported(id), 1);
  for (int32_t id : {0x110000, 0x10002, 0, 0x120001}) EXPECT_EQ(kavro61_language_supported(id), 0);
  EXPECT_EQ(kavro61::language_position(0x120000), 14);
  // An unsupported dialect gives 15, one past the last position, so the value must be checked
  // before it is used as an index.
  EXPECT_EQ(kavro61::language_position(0x110000), 15);
}

}  // namespace

namespace {

// A German worker whose word index holds the given folded keys.
struct GermanIndex {
  // Fills the index fields by hand, without a dictionary. The keys are stored as given, so they
  // must already be folded to lower case without umlauts.
  explicit GermanIndex(std::initializer_list<const char*> keys) : w(kavro61_worker_new(0x40000)) {
    std::vector<std::string> sorted(keys.begin(), keys.end());
    // Keeps the keys in byte order, the order dictionary_index also yields in the test of the
    // compiled dictionary below.
    std::sort(sorted.begin(), sorted.end());
    w->words = static_cast<char**>(pvv_arena_calloc(sorted.size(), sizeof(char*)));
    for (const std::string& k : sorted) {
      char* copy = static_cast<char*>(pvv_arena_alloc(k.size() + 1));
      std::memcpy(copy, k.c_str(), k.size() + 1);
      w->words[w->word_count++] = copy;
      // One bit per key length, 64 lengths to an element: "haus" has length 4 and sets bit 4 of
      // element 0, while a length of 128 would set bit 0 of element 2.
      w->word_lengths[k.size() >> 6] |= uint64_t{1} << (k.size() & 63);
      // The cast matters for bytes above 0x7F, which would become negative indexes where char is
      // signed.
      w->word_starts[static_cast<unsigned char>(k[0])] = 1;
    }
    // The lookups take no worker argument and use the thread's current one, so the object must be
    // destroyed on the thread that made it.
    previous = kavro61_worker_scope(w);
  }
  ~GermanIndex() {
    // The old worker goes back first, so the thread does not point at the worker being freed.
    kavro61_worker_scope(previous);
    kavro61_worker_free(w);
  }
  kavro61_worker* w;
  kavro61_worker* previous;
};

TEST(GermanWords, FoldingOfTheWordIndex) {
  char out[16];
  // The text is Latin-1. The literal is split after \xDF because the hex escape would otherwise
  // take in the following e as another digit.
  const std::string word = "\xC4rger Stra\xDF" "e \xD6L \xFC";
  // The sharp s folds to two bytes, so "arger strasse o" already fills the 15 bytes allowed and
  // the rest is cut. The sixteenth byte of the buffer is left for the terminator.
  EXPECT_EQ(kavro61::fold_german(word.data(), word.size(), out, 15), 15u);
  EXPECT_STREQ(out, "arger strasse o");
  // 0xD7 and 0xF7 are the multiplication and division signs, which lie among the Latin-1 letters.
  // They must pass unchanged while A and Z become lower case.
  EXPECT_EQ(kavro61::fold_german("\xD7\xF7" "AZ", 4, out, 15), 4u);
  EXPECT_STREQ(out, "\xD7\xF7" "az");
}

TEST(GermanWords, IndexKeysInsideAWord) {
  GermanIndex index({"haus", "zz"});
  // The result is the length of the whole word, not of the key: "haus" sits at offset 3, yet all
  // 12 bytes count.
  EXPECT_EQ(kavro61_dictionary_match("RathausTuere", 12), 12u) << "a key in the middle";
  EXPECT_EQ(kavro61_dictionary_match("Rathaus tuer", 12), 7u) << "the word ends at a blank";
  EXPECT_EQ(kavro61_dictionary_match("Rathau", 6), 0u);
  EXPECT_EQ(kavro61_dictionary_match("`Rathaus", 8), 0u);
  EXPECT_EQ(kavro61_dictionary_match("-haus", 5), 0u) << "must start with a letter or digit";
  // The length counts bytes of the input, not of the folded text: the word has 11 bytes but folds
  // to the 12 of "strassenhaus".
  EXPECT_EQ(kavro61_dictionary_match("Stra\xDF" "enhaus", 11), 11u);
  kavro61_worker* english = kavro61_worker_new(0x10000);
  kavro61_worker_scope(english);
  EXPECT_EQ(kavro61_dictionary_match("Rathaus", 7), 0u) << "German workers only";
  // Puts the German worker back before the English one is freed; the destructor of index then
  // restores what was there before the test.
  kavro61_worker_scope(index.w);
  kavro61_worker_free(english);
}

TEST(GermanWords, LongWordsFromTheOverlay) {
  GermanIndex index({"qqqq"});
  // 101 bytes is the shortest length looked up here; the same text passed as 100 bytes finds
  // nothing.
  const std::string plain(101, 'a');
  const std::string holds_key = std::string(60, 'a') + "qqqq" + std::string(40, 'a');
  // The entries point into the two strings above, so these must not change while the overlay is in
  // use.
  const rvm_dict_entry entries[] = {
      {plain.c_str(), 101, "`[a]", 4},
      {holds_key.c_str(), static_cast<int32_t>(holds_key.size()), "`[b]", 4},
  };
  kavro61_overlay overlay{};
  overlay.entries = entries;
  overlay.count = 2;
  EXPECT_EQ(kavro61_worker_lexicon_overlay(nullptr, &overlay, &overlay), -1);
  kavro61_worker* finnish = kavro61_worker_new(0x90000);
  EXPECT_EQ(kavro61_worker_lexicon_overlay(finnish, &overlay, &overlay), -1);
  kavro61_worker_free(finnish);
  ASSERT_EQ(kavro61_worker_lexicon_overlay(index.w, &overlay, &overlay), 0);
  EXPECT_EQ(kavro61_dictionary_overlay_current(), &overlay);

  // The result is the caller's own entry, not a copy, so the entries have to stay alive as long as
  // the overlay is set.
  EXPECT_EQ(kavro61_dictionary_long_override(plain.c_str(), 101), &entries[0]);
  EXPECT_EQ(kavro61_dictionary_long_override(plain.c_str(), 100), nullptr) << "100 bytes: no lookup";
  // One more letter and nothing is found: the whole word must match, not just its beginning.
  EXPECT_EQ(kavro61_dictionary_long_override((plain + "b").c_str(), 102), nullptr);
  EXPECT_EQ(kavro61_dictionary_long_override(holds_key.c_str(), holds_key.size()), nullptr)
      << "a word holding an index key is read in parts";
  EXPECT_EQ(kavro61_dictionary_resolver(), nullptr) << "no compiled dictionary";
}

}  // namespace

namespace {

// A compiled dictionary made by hand for a German worker (the German rules
// that compile one do not exist yet): the word index and the main text
// come from its volumes.
rvm_dict_set* hand_made_set() {
  auto* set = static_cast<rvm_dict_set*>(cpp_new(sizeof(rvm_dict_set)));
  // cpp_new gives raw memory, so the bytes are cleared before ds_ctor sets up the object in place.
  std::memset(static_cast<void*>(set), 0, sizeof *set);
  ds_ctor(set, nullptr);
  return set;
}

TEST(GermanWords, IndexAndMainTextOfTheCompiledDictionary) {
  kavro61_worker* w = kavro61_worker_new(0x40000);
  ASSERT_NE(w, nullptr);
  rvm_dict_set* set = hand_made_set();
  ASSERT_EQ(ds_updateEntry(set, 0, "Haus", "`[haUs]"), 0);
  ASSERT_EQ(ds_updateEntry(set, 0, "Stra\xDF" "e", "Gasse"), 0);
  ASSERT_EQ(ds_updateEntry(set, 1, "T\xDCR", "tuer"), 0);
  ASSERT_EQ(ds_updateEntry(set, 2, "Dr", "Doktor"), 0);
  // A key of 128 bytes, whose length bit falls into the third element of word_lengths.
  ASSERT_EQ(ds_updateEntry(set, 2, std::string(300, 'x').substr(0, 128).c_str(), "lang"), 0);
  // The worker takes over the set here: dictionary_clear deletes it later, so the test does not
  // free it.
  w->dictionary = set;
  ASSERT_TRUE(kavro61::dictionary_index(w));
  std::vector<std::string> words(w->words, w->words + w->word_count);
  // Keys of three volumes end up in one sorted list. "T\xDCR" is indexed as "tur" because folding
  // drops the umlaut; its translation "tuer" plays no part.
  EXPECT_EQ(words, (std::vector<std::string>{"dr", "haus", "strasse", "tur", std::string(128, 'x')}));
  EXPECT_NE(w->word_lengths[2] & uint64_t{1}, 0u);              // 128
  EXPECT_NE(w->word_lengths[0] & (uint64_t{1} << 4), 0u);    // "haus"
  EXPECT_EQ(w->word_starts[static_cast<unsigned char>('t')], 1);
  // Only "Gasse" begins with g, and it is a translation, so its first letter must not be marked.
  EXPECT_EQ(w->word_starts[static_cast<unsigned char>('g')], 0);

  kavro61_worker* previous = kavro61_worker_scope(w);
  EXPECT_EQ(kavro61_dictionary_match("Rathaus", 7), 7u);
  EXPECT_STREQ(kavro61_dictionary_main_text("Stra\xDF" "e!", 6), "Gasse") << "the word is the given bytes";
  EXPECT_EQ(kavro61_dictionary_main_text("Haus", 4), nullptr) << "a translation with a backquote";
  EXPECT_EQ(kavro61_dictionary_main_text("Dr", 2), nullptr) << "main volume only";
  EXPECT_EQ(kavro61_dictionary_main_text("Haus", 0), nullptr);
  EXPECT_EQ(kavro61_dictionary_main_text(std::string(129, 'a').c_str(), 129), nullptr);
  kavro61_worker_scope(previous);

  // Clearing frees the index and deletes the dictionary.
  kavro61::dictionary_clear(w);
  EXPECT_EQ(w->dictionary, nullptr);
  EXPECT_EQ(w->word_count, 0u);
  EXPECT_EQ(w->word_starts[static_cast<unsigned char>('t')], 0);
  kavro61_worker_free(w);
}

}  // namespace
