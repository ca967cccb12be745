// The Mexican values of a phrase cut where no punctuation stands: a break
// before a word that opens a phrase of its own (a positive priority) falls
// after a high nucleus, any other keeps the values in hand; the pause by
// the priority's size. Castilian falls at the weak breaks instead.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/Engine/Languages/esmx61/mexican_chart.h"

namespace {

class UnpunctedBreak : public esmx61_test::MexicanChart {
 protected:
  // Two words, the second with the priority (none when absent), a break
  // between them; the phrase values set to a high phrase tone and a low
  // nucleus. Returns the phrase tone, the nuclear tone and the pause.
  struct Values {
    std::string phr_tone, nuc_tone;
    int16_t pause;
    bool operator==(const Values&) const = default;
  };
  Values cut(int priority, bool second_word = true) {
    lay_words(second_word ? "uno dos" : "uno");
    rvm::LangScope scope(&rvm_lang_esmx61);
    if (second_word) {
      uint32_t w = rvm::right(in_, after(4), eses61::kWord);
      while (rvm::is_mark(w)) w = rvm::right(in_, w, eses61::kWord);
      const rvm_stream_decl& d = eses61::kStreamTable[eses61::kWord];
      pvv::store<int16_t>(rvm::tok_data(w) + d.field_offsets[10], static_cast<int16_t>(priority));
    }
    set_phrase_value("phr_tone", "h");
    set_phrase_value("nuc_tone", "L");
    set_global("phr_kind", 0);
    set_global("phr_pause_dur", 0);
    const uint32_t start = ptr_cell(0, rvm::chart(in_)->start_mark), brk = ptr_cell(1, after(3));
    // The Castilian instance runs its own program's binding.
    EXPECT_EQ(in_ == castilian_ ? run("assign_unpuncted_phr_vals", start, brk)
                                : run_mx("assign_unpuncted_phr_vals", start, brk),
              0);
    return {phrase_name("phr_tone"), phrase_name("nuc_tone"), global("phr_pause_dur")};
  }
  std::string phrase_name(const char* field) {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kIntonPhr];
    return d.fields[phrase_field_index(field)].value_names[phrase_value(field)];
  }
};

TEST_F(UnpunctedBreak, APositivePriorityFallsAfterAHighNucleusAndThePauseGoesByItsSize) {
  const std::pair<int, Values> cases[] = {
      {1, {"l", "H", 50}},  {2, {"l", "H", 50}},  {3, {"l", "H", 1}},  {4, {"l", "H", 50}},
      {5, {"l", "H", 1}},   {0, {"h", "L", 1}},   {-1, {"h", "L", 50}}, {-2, {"h", "L", 50}},
      {-3, {"h", "L", 1}},  {-4, {"h", "L", 50}},
  };
  for (const auto& [priority, values] : cases) EXPECT_EQ(cut(priority), values) << priority;
  // No word after the break: the values stay, a token pause.
  EXPECT_EQ(cut(0, false), (Values{"h", "L", 1}));
}

// The same body bound in Castilian: the weak break falls, the nucleus is
// left alone.
TEST_F(UnpunctedBreak, CastilianFallsAtAWeakBreakInstead) {
  void* const mexican = in_;
  in_ = castilian_;
  const Values weak = cut(-1), strong = cut(1);
  in_ = mexican;
  EXPECT_EQ(weak, (Values{"l", "L", 50}));
  EXPECT_EQ(strong, (Values{"h", "L", 50}));
}

}  // namespace
