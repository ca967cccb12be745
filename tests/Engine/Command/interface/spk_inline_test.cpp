// The language-control state over annotated text, and index replies.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Command/interface/spk_inline.h"
#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Render/kavro_render.h"

namespace {

// Checks how annotations are recognised, how they change the language state, and how index replies
// reach the callback. tag_of reads one annotation at a byte position; the state tests pass such
// tags to language_control, or let language_advance walk a whole text together with control items.
// The index tests use Replies, an instance whose callback records its calls and answers from a
// script.
kavro_inline_tag tag_of(const std::string& text, uint64_t pos = 0, const unsigned char* literal = nullptr) {
  return spk::tag_at(text.data(), text.size(), literal, pos);
}

TEST(SpkInline, EscapesAndLiteralBytes) {
  EXPECT_EQ(tag_of("`p5").type, KAVRO_TAG_PAUSE) << "a backquote at the start always starts one";
  EXPECT_EQ(tag_of("a\\`p5", 2).type, KAVRO_TAG_NONE) << "one backslash escapes";
  EXPECT_EQ(tag_of("\\\\`p5", 2).type, KAVRO_TAG_PAUSE) << "two do not";
  // In an odd run the last backslash is left without a partner and escapes the backquote.
  EXPECT_EQ(tag_of("\\\\\\`p5", 3).type, KAVRO_TAG_NONE);
  // One flag for each byte of the text. Here byte 2, the first 5, is literal and spoils the tag;
  // in lit2 it is byte 4, the x just behind the four-byte tag, which does no harm.
  const unsigned char lit[] = {0, 0, 1, 0};
  EXPECT_EQ(tag_of("`p55", 0, lit).type, KAVRO_TAG_NONE) << "covers a literal byte";
  const unsigned char lit2[] = {0, 0, 0, 0, 1};
  EXPECT_EQ(tag_of("`p55x", 0, lit2).length, 4u);
}

TEST(SpkInline, LanguageControlByType) {
  spk_language_state st{};
  // Works on the one st, so effects add up from call to call until st is cleared.
  auto apply = [&](const std::string& text) {
    const kavro_inline_tag tag = tag_of(text);
    ASSERT_NE(tag.type, KAVRO_TAG_NONE) << text;
    language_control(&st, &tag);
  };
  apply("`v5");
  const int32_t row5[7] = {0, 50, 69, 34, 0, 0, 70};
  EXPECT_EQ(st.gender, row5[0]);
  EXPECT_EQ(st.head_size, row5[1]);
  EXPECT_EQ(st.pitch, row5[2]);
  EXPECT_EQ(st.fluctuation, row5[3]);
  EXPECT_EQ(st.roughness, row5[4]);
  EXPECT_EQ(st.breathiness, row5[5]);
  EXPECT_EQ(st.speed, row5[6]);
  EXPECT_EQ(st.volume, 100);
  EXPECT_EQ(st.flags, 255);

  st = {};
  apply("`vs90");
  // Bit 6 stands for the speed. The words-per-minute tag clears it, and the next plain speed sets
  // it again and zeroes the rate.
  EXPECT_EQ(st.flags, 1 << 6);
  apply("`vwpm180");
  EXPECT_EQ(st.words_per_minute, 180);
  EXPECT_EQ(st.flags, 0) << "a words-per-minute rate replaces the speed";
  apply("`vs100");
  EXPECT_EQ(st.words_per_minute, 0);
  apply("`vbhz150");
  // A pitch in hertz is stored with 1000 added, which keeps 150 Hz apart from a plain pitch value.
  EXPECT_EQ(st.pitch, 1150);
  apply("`vg1");
  apply("`vh40");
  apply("`vr3");
  apply("`vy4");
  apply("`vv80");
  apply("`vf20");
  EXPECT_EQ(st.flags, 255);
  // 1 + 40 + 3 + 4 + 80 + 20, in the order of the sum.
  EXPECT_EQ(st.gender + st.head_size + st.roughness + st.breathiness + st.volume + st.fluctuation, 148);
  apply("`ts2");
  apply("`da0");
  apply("`pp1");
  EXPECT_EQ(st.text_mode, 2);
  // Stored as the argument plus one, as is the phrase value below, so 0 is left for a state that
  // no such tag has touched.
  EXPECT_EQ(st.dictionary, 1);
  EXPECT_EQ(st.phrase, 2);

  apply("`00");
  // "00" gives 1 and a single digit gives itself plus two: 0 becomes 2 and 4 becomes 6.
  EXPECT_EQ(st.emphasis, 1);
  apply("`0");
  EXPECT_EQ(st.emphasis, 2);
  apply("`4");
  EXPECT_EQ(st.emphasis, 6);
  apply("`7");
  EXPECT_EQ(st.emphasis, 6) << "5..9 change nothing";
  apply("`[ab]");
  EXPECT_EQ(st.emphasis, 0);
  const spk_language_state before = st;
  apply("`p500");
  apply("`l4.0");
  EXPECT_EQ(std::memcmp(&before, &st, sizeof st), 0) << "pauses and language switches change no state";
}

TEST(SpkInline, AdvanceOverTextAndControlItems) {
  spk_language_state st{};
  const std::string text = "`2 hi `vb70 \\`vb10 `1.";
  // "`2" sets the emphasis to 4 and the letters of "hi" end it; "`vb70" sets the pitch; the final
  // "`1" sets the emphasis to 3.
  language_advance(&st, text.data(), text.size(), nullptr, 0, text.size(), nullptr, nullptr, 0);
  EXPECT_EQ(st.pitch, 70) << "the escaped annotation is text";
  EXPECT_EQ(st.emphasis, 3) << "the last emphasis stays, a point does not end it";

  st = {};
  language_advance(&st, text.data(), text.size(), nullptr, 0, 5, nullptr, nullptr, 0);
  EXPECT_EQ(st.emphasis, 0) << "a letter ends the emphasis";

  // Literal bytes hide an annotation.
  std::vector<unsigned char> literal(text.size(), 0);
  // Bytes 6 to 10 are exactly "`vb70".
  for (int i = 6; i < 11; ++i) literal[static_cast<std::size_t>(i)] = 1;
  st = {};
  language_advance(&st, text.data(), text.size(), literal.data(), 0, text.size(), nullptr, nullptr, 0);
  EXPECT_EQ(st.flags, 0);

  // Control items set the pitch at their position; those after the range
  // are applied at the end, in order.
  const spk_control_item controls[] = {{3, 41, 0}, {8, 42, 0}, {100, 43, 0}, {200, 44, 0}};
  uint64_t b = 0;
  st = {};
  // The items at 100 and 200 lie past the range, yet they are applied too, so the last value, 44,
  // stands and b has moved past all four.
  language_advance(&st, text.data(), text.size(), nullptr, 0, 7, controls, &b, 4);
  EXPECT_EQ(st.pitch, 44);
  EXPECT_EQ(b, 4u);
  b = 0;
  st = {};
  // With a count of 2 only the first two items take part: 41 at byte 3, then 70 from the
  // annotation, then 42.
  language_advance(&st, text.data(), text.size(), nullptr, 0, 12, controls, &b, 2);
  EXPECT_EQ(st.pitch, 42) << "the item at 8 comes after the annotation at 6";
  EXPECT_EQ(st.flags, 1 << 2);
}

// An instance with a live text session and a callback that answers from a
// script.
struct Replies {
  // The callback gets this object's address as its user data, so a Replies must stay where it was
  // made.
  Replies() : s(spkNewEx(0x10000)) { spkRegisterCallback(s, answer, this); }
  ~Replies() { spkDelete(s); }
  // The number of recorded calls picks the answer, so clearing calls also starts the script again.
  // Past the script's end the answer is 1, which takes the reply.
  static int32_t answer(spk_instance* instance, int32_t message, int32_t value, void* user) {
    auto* r = static_cast<Replies*>(user);
    r->calls.push_back({message, value, std::chrono::steady_clock::now()});
    if (r->stop_inside) instance->stop_count.fetch_add(1);
    const std::size_t n = r->calls.size() - 1;
    return n < r->script.size() ? r->script[n] : 1;
  }
  struct Call {
    int32_t message, value;
    std::chrono::steady_clock::time_point at;
  };
  spk_instance* s;
  std::vector<int32_t> script;
  std::vector<Call> calls;
  bool stop_inside = false;
};

TEST(SpkIndex, RepliesUntilTheCallbackTakesThem) {
  Replies r;
  r.script = {0, 1};
  EXPECT_EQ(send_index(r.s, 7), 0);
  ASSERT_EQ(r.calls.size(), 2u) << "an answer 0 offers the reply again";
  EXPECT_EQ(r.calls[0].message, 2);
  EXPECT_EQ(r.calls[1].value, 7);
  EXPECT_GE(r.calls[1].at - r.calls[0].at, std::chrono::milliseconds(30));
  EXPECT_EQ(r.s->last_index.load(), 7);

  r.calls.clear();
  r.script = {2};
  // An answer of 2 aborts, but the index is still recorded as the last one.
  EXPECT_EQ(send_index(r.s, 8), -5);
  EXPECT_EQ(r.s->last_index.load(), 8);

  r.calls.clear();
  r.script = {0};
  r.stop_inside = true;
  EXPECT_EQ(send_index(r.s, 9), 1) << "a stop ends the reply";
  EXPECT_EQ(r.calls.size(), 1u);
  EXPECT_EQ(r.s->last_index.load(), 9) << "kept even when the answer was 0";
  r.stop_inside = false;

  r.calls.clear();
  // The session stays superseded from here on, so this case has to come last.
  r.s->text_session->generation += 1;
  EXPECT_EQ(send_index(r.s, 10), 1) << "a superseded session takes no replies";
  EXPECT_TRUE(r.calls.empty());
}

TEST(SpkIndex, GenericIndexDeliversPendingSamplesFirst) {
  Replies r;
  const spk_index_item items[] = {{0, 70, 0}, {5, 71, 0}};
  spk_send send{};
  send.instance = r.s;
  send.session = r.s->text_session;
  send.index_items = items;
  send.index_count = 2;
  // The second argument is a place in index_items, not an index value: with two items, 2 is
  // already out of range.
  EXPECT_EQ(send_generic_index(&send, 2), -1);
  EXPECT_EQ(send_generic_index(&send, -1), -1);
  EXPECT_TRUE(r.calls.empty());

  send.pending_samples = 120;
  EXPECT_EQ(send_generic_index(&send, 1), 0);
  ASSERT_EQ(r.calls.size(), 2u);
  // Message 0 hands over the 120 waiting samples, and only then does message 2 carry the index, so
  // the reply matches its place in the sound.
  EXPECT_EQ(r.calls[0].message, 0);
  EXPECT_EQ(r.calls[0].value, 120);
  EXPECT_EQ(r.calls[1].message, 2);
  EXPECT_EQ(r.calls[1].value, 71);
  EXPECT_EQ(send.pending_samples, 0u);

  r.calls.clear();
  r.script = {2};
  send.pending_samples = 10;
  EXPECT_EQ(send_generic_index(&send, 0), -1);
  EXPECT_EQ(send.aborted, 1);
  EXPECT_EQ(r.calls.size(), 1u) << "the index is not replied after an abort";

  r.calls.clear();
  // With no samples waiting, each call below makes just one callback, so the answers 1 and 2 go to
  // the two index replies.
  r.script = {1, 2};
  send.aborted = 0;
  send.pending_samples = 0;
  EXPECT_EQ(send_generic_index(&send, 0), 0);
  EXPECT_EQ(send_generic_index(&send, 0), -1);
  EXPECT_EQ(send.aborted, 1) << "an index reply aborted with 2";
}

}  // namespace
