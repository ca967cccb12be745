// Command-interface instances: creation, render sessions, callback and
// buffer, and the text queue.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Render/kavro_render.h"

namespace {

// Creates instances and render sessions, calls the command functions on them and then reads the
// record's fields directly to see what a call stored or refused. Tests that hold an Instance start
// from a newly created record, and its destructor deletes it again. The destructor clears busy
// first because spkDelete keeps a busy record, which would leak after a test that ends with busy
// at 1. It skips null, which spkNewEx returns for a refused argument. Refusals show up in two
// places: status gathers the bits of successive failures, while last_status holds the latest one.
struct Instance {
  explicit Instance(int32_t arg = 0x10000) : s(spkNewEx(arg)) {}
  ~Instance() {
    if (s != nullptr) {
      s->busy = 0;
      spkDelete(s);
    }
  }
  spk_instance* s;
};

// Takes the stored length, not the terminator, as the end of the text, so a comparison also
// notices a wrong length or an embedded zero byte.
std::string item_text(const spk_instance* s, uint64_t i) {
  return std::string(s->queue[i].text, s->queue[i].length);
}

TEST(SpkNew, AcceptsTheFifteenDialectsAndTheWideTextFlagOnly) {
  for (int32_t id : kavro61::kLanguages) {
    Instance in(id);
    ASSERT_NE(in.s, nullptr) << std::hex << id;
    EXPECT_EQ(in.s->dialect, id);
  }
  // 0x10800 is dialect 0x10000 plus the flag 0x800. The flag is kept out of the dialect field, but
  // parameter 9 reports both together.
  Instance wide(0x10800);
  ASSERT_NE(wide.s, nullptr);
  EXPECT_EQ(wide.s->dialect, 0x10000);
  EXPECT_EQ(spkGetParam(wide.s, 9), 0x10800);
  // Near misses of accepted values: 0x10100 sets another flag bit on a good dialect, and 0x110000
  // and 0x10002 match no accepted dialect. Refusal gives null, so there is nothing to delete.
  for (int32_t arg : {0x10100, 0x10200, 0x10400, 0x11000, 0x18000, 0x110000, 0x10002, 0, -1})
    EXPECT_EQ(spkNewEx(arg), nullptr) << std::hex << arg;
  spk_instance* fresh = spkNew();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->dialect, 0x10000);
  EXPECT_EQ(spkGetParam(fresh, 9), 0x10000);
  spkDelete(fresh);
}

TEST(SpkNew, VoiceSlotsPresetsAndNames) {
  Instance in;
  spk_instance* s = in.s;
  ASSERT_NE(s, nullptr);
  // Row r belongs to slot r + 1, and column k is the parameter number given to spkGetVoiceParam: 0
  // gender, 1 head size, 2 pitch, 6 speed, 7 volume.
  const int32_t presets[8][8] = {{0, 50, 65, 30, 0, 0, 50, 100}, {1, 50, 81, 30, 0, 50, 50, 100},
                                 {1, 22, 93, 35, 0, 0, 50, 100},  {0, 86, 56, 47, 0, 0, 50, 100},
                                 {0, 50, 69, 34, 0, 0, 70, 100},  {1, 56, 89, 35, 0, 40, 70, 100},
                                 {1, 45, 68, 30, 3, 40, 50, 100}, {0, 30, 61, 44, 18, 20, 50, 100}};
  const char* names[8] = {"Adult Male 1",   "Adult Female 1", "Child 1",          "Adult Male 2",
                          "Adult Male 3",   "Adult Female 2", "Elderly Female 1", "Elderly Male 1"};
  // Slots 9 to 16 begin with the preset values again. Slot 11 gives (11 - 1) % 8 = 2, the row of
  // slot 3, but is named "User-Defined".
  for (int slot = 1; slot <= 16; ++slot) {
    for (int k = 0; k < 8; ++k) EXPECT_EQ(spkGetVoiceParam(s, slot, k), presets[(slot - 1) % 8][k]) << slot << k;
    EXPECT_STREQ(s->voice_names[slot], slot <= 8 ? names[slot - 1] : "User-Defined") << slot;
  }
  // The active voice is preset 1.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(spkGetVoiceParam(s, 0, k), presets[0][k]) << k;
  EXPECT_STREQ(s->voice_names[0], "Adult Male 1");
  EXPECT_EQ(s->error_position, -1);
  // Rate code 1 means 11025 Hz, and both sessions have to agree with it.
  EXPECT_EQ(s->rate_code, 1);
  EXPECT_EQ(s->text_session->rate, 11025.0f);
  EXPECT_EQ(s->output_session->rate, 11025.0f);
}

TEST(SpkSessions, OutputSessionHead) {
  for (int32_t code = 0; code <= 6; ++code) {
    kavro_session* s = make_session(code);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rate, static_cast<float>(spk::sample_hz(code)));
    EXPECT_EQ(s->time_factor, 1.0f);
    EXPECT_EQ(s->output_gain, 1.0f);
    EXPECT_EQ(s->noise_seed, 100u);
    EXPECT_EQ(s->largest_frame, 4096);
    EXPECT_EQ(s->generation, s->generation_at_reset);
    kavro_session_destroy(s);
  }
  // The codes just outside 0..6 give null, not a session at the nearest valid rate.
  EXPECT_EQ(make_session(7), nullptr);
  EXPECT_EQ(make_session(-1), nullptr);
}

TEST(SpkSessions, TextSessionHeadFollowsVoiceAndRate) {
  // The first three fields are the inputs. The others are expected session fields: shape is
  // common_offset, base is classic_rate, transfer is classic_formant_count and second is
  // noise_profile_rate.
  struct Case {
    int32_t gender, head, code;
    int64_t shape, voicing, frication;
    float base;
    int32_t transfer;
    float second;
  } cases[] = {
      {0, 50, 0, 4, -5, 0, 0, 0, 0},          // wide male at 8000 Hz
      {0, 30, 0, 7, -5, 0, 0, 0, 0},          // narrow male at 8000 Hz
      {1, 29, 0, 5, -3, -7, 0, 0, 0},         // small female head
      {1, 35, 0, 7, -3, -7, 0, 0, 0},         // narrow female at 8000 Hz
      {1, 41, 0, 3, -3, -7, 0, 0, 0},         // wide female
      {0, 20, 1, 4, -5, 0, 0, 0, 0},          // narrow male above 8000 Hz
      {1, 50, 2, 3, -3, -7, 11025, 5, 16000},  // wide: transfer 4 + 1
      {0, 30, 6, 4, -5, 0, 11025, 4, 16000},
      {0, 31, 5, 4, -5, 0, 11025, 5, 16000},
  };
  // Neighbouring rows mark where the choice changes. A male head of 30 gives shape 7 at code 0 but
  // 4 at code 6, and a head of 30 against 31 at the high rates moves the formant count from 4 to
  // 5.
  for (const Case& c : cases) {
    kavro_session* s = make_text_session(c.gender, c.head, c.code);
    ASSERT_NE(s, nullptr);
    SCOPED_TRACE(testing::Message() << c.gender << " " << c.head << " " << c.code);
    EXPECT_EQ(s->rate, static_cast<float>(spk::sample_hz(c.code)));
    EXPECT_EQ(s->time_factor, 1.0f);
    // Gain 2.02 and seed 8 set a text session apart from an output session, which has gain 1 and
    // seed 100.
    EXPECT_EQ(s->output_gain, 2.02f);
    EXPECT_EQ(s->noise_seed, 8u);
    EXPECT_EQ(s->common_offset, c.shape);
    EXPECT_EQ(s->voicing_offset, c.voicing);
    EXPECT_EQ(s->aspiration_offset, 6);
    EXPECT_EQ(s->frication_offset, c.frication);
    EXPECT_EQ(s->largest_frame, 4096);
    // The rows for codes 0 and 1 expect zero in these three fields. Those for codes 2, 5 and 6
    // expect 11025 and 16000 whatever the output rate is.
    EXPECT_EQ(s->classic_rate, c.base);
    EXPECT_EQ(s->classic_formant_count, c.transfer);
    EXPECT_EQ(s->noise_profile_rate, c.second);
    kavro_session_destroy(s);
  }
  EXPECT_EQ(make_text_session(0, 50, 7), nullptr);
}

TEST(SpkInstance, VersionAndDeletion) {
  char version[8];
  // With the buffer full of 'x', the string comparison depends on spkVersion writing its own
  // terminator. "1.2.2" needs six of the eight bytes.
  std::memset(version, 'x', sizeof version);
  spkVersion(version);
  EXPECT_STREQ(version, "1.2.2");

  EXPECT_EQ(spkDelete(nullptr), 0);
  spk_instance* s = spkNewEx(0x40000);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(spkAddText(s, "Guten Tag"), 1);
  s->busy = 1;
  // The answer is 0 for null, for a refusal and for a real deletion alike, so the status bit and
  // the surviving queue item are what prove the refusal.
  EXPECT_EQ(spkDelete(s), 0);
  EXPECT_EQ(s->status.load(), SPK_STATUS_BUSY) << "a busy instance is kept";
  EXPECT_EQ(s->queue_count, 1u);
  s->busy = 0;
  EXPECT_EQ(spkDelete(s), 0);  // frees the queue, sessions and the record
}

TEST(SpkInstance, CallbackAndOutputBuffer) {
  Instance in;
  spk_instance* s = in.s;
  int user = 0;
  auto cb = [](spk_instance*, int32_t, int32_t, void*) -> int32_t { return 1; };
  EXPECT_EQ(spkRegisterCallback(nullptr, cb, &user), nullptr);
  EXPECT_EQ(spkRegisterCallback(s, cb, &user), s);
  // The unary plus converts the captureless lambda to a plain function pointer, which can be
  // compared with the stored one.
  EXPECT_EQ(s->callback, +cb);
  EXPECT_EQ(s->user_data, &user);

  int16_t buffer[64];
  EXPECT_EQ(spkSetOutputBuffer(nullptr, 64, buffer), 0);
  // Size 0 with a null pointer is the accepted way to have no buffer. A size without a pointer, or
  // a pointer without a size, is refused.
  EXPECT_EQ(spkSetOutputBuffer(s, 0, nullptr), 1);
  EXPECT_EQ(s->status.load(), 0);
  EXPECT_EQ(spkSetOutputBuffer(s, 0, buffer), 0);
  EXPECT_EQ(s->status.load(), SPK_STATUS_BAD_ARGUMENT);
  EXPECT_EQ(spkSetOutputBuffer(s, 64, nullptr), 0);
  EXPECT_EQ(spkSetOutputBuffer(s, -1, buffer), 0);
  // A planted error shows that a successful call resets error. It does not reset status, whose
  // BAD_ARGUMENT bit is still there at the end of the test.
  s->error = 5;
  EXPECT_EQ(spkSetOutputBuffer(s, 64, buffer), 1);
  EXPECT_EQ(s->out_buffer, buffer);
  EXPECT_EQ(s->out_size, 64);
  EXPECT_EQ(s->error, 0);

  s->busy = 1;
  EXPECT_EQ(spkSetOutputBuffer(s, 64, buffer), 0);
  EXPECT_EQ(s->last_status.load(), SPK_STATUS_BUSY);
  // The instance pointer comes back even though the change is refused, so a caller can't detect
  // the refusal from the return value.
  EXPECT_EQ(spkRegisterCallback(s, nullptr, nullptr), s);
  EXPECT_EQ(s->callback, +cb) << "a busy instance keeps its callback";
  EXPECT_EQ(s->status.load(), SPK_STATUS_BAD_ARGUMENT | SPK_STATUS_BUSY);
}

TEST(SpkAddText, DecodesTheDialectsCodePage) {
  // The dialect in arg picks the code page, and the flag 0x800 picks UTF-16LE instead. Dialect
  // 0x40000 therefore appears twice, with admit 0 for its byte text and 1 for its wide text.
  struct Case {
    int32_t arg;
    // A std::string built with an explicit length, because UTF-16LE text contains zero bytes: "hi"
    // is the four bytes h, 0, i, 0.
    std::string bytes;  // without the terminator
    std::string utf8;
    int32_t admit;
  } cases[] = {
      {0x10000, "Caf\xE9 \x80", "Caf\u00E9 \u20AC", 0},
      {0x40000, "Stra\xDF" "e", "Stra\u00DF" "e", 0},
      {0x120000, "\xE3\xE5\xE9\xDC", "\u03B3\u03B5\u03B9\u03AC", 1},  // Windows-1253
      {0x60000, "\xC4\xE3\xBA\xC3", "\u4F60\u597D", 1},              // CP936
      {0x60001, "\xA7\x41", "\u4F60", 1},                            // CP950
      {0x80000, "\x82\xA0", "\u3042", 1},                            // CP932
      {0xA0000, "\xB0\xA1", "\uAC00", 1},                            // CP949
      {0x10800, std::string("h\0i\0", 4), "hi", 1},                  // UTF-16LE
      {0x40800, std::string("\xDF\0\xAC\x20", 4), "\u00DF\u20AC", 1},
  };
  for (const Case& c : cases) {
    Instance in(c.arg);
    ASSERT_NE(in.s, nullptr);
    std::string text = c.bytes;
    // Two zero bytes form a whole UTF-16 terminator. Byte text simply stops at the first of them.
    text.append(2, '\0');
    ASSERT_EQ(spkAddText(in.s, text.c_str()), 1) << std::hex << c.arg;
    ASSERT_EQ(in.s->queue_count, 1u);
    EXPECT_EQ(item_text(in.s, 0), c.utf8) << std::hex << c.arg;
    // The item's text has a zero byte just past its end, which length does not count.
    EXPECT_EQ(in.s->queue[0].text[in.s->queue[0].length], 0);
    EXPECT_EQ(in.s->queue[0].admit, c.admit) << std::hex << c.arg;
    EXPECT_EQ(in.s->queue[0].literal, 0);
    EXPECT_EQ(in.s->queue[0].guard, 0);
  }
}

TEST(SpkAddText, FailuresLeaveTheQueueAlone) {
  Instance in;
  spk_instance* s = in.s;
  EXPECT_EQ(spkAddText(nullptr, "x"), 0);
  EXPECT_EQ(spkAddText(s, nullptr), 0);
  EXPECT_EQ(s->error, -1);
  EXPECT_EQ(s->last_status.load(), SPK_STATUS_BAD_ARGUMENT);
  EXPECT_EQ(spkAddText(s, "a\x81z"), 0) << "a byte Windows-1252 leaves unassigned";
  EXPECT_EQ(s->error, -1);
  // Byte 0x82 is a complete character in Windows-1252, so a truncated pair can only be tried on an
  // instance with a double-byte code page.
  Instance cjk(0x80000);
  EXPECT_EQ(spkAddText(cjk.s, "\x82"), 0) << "a lead byte without its trail byte";
  EXPECT_EQ(cjk.s->error, -1);
  EXPECT_EQ(s->queue_count, 0u);
  EXPECT_EQ(cjk.s->queue_count, 0u);
  s->busy = 1;
  EXPECT_EQ(spkAddText(s, "x"), 0);
  EXPECT_EQ(s->last_status.load(), SPK_STATUS_BUSY);
  s->busy = 0;
  // Literal text is admitted and read without annotations.
  ASSERT_EQ(spkSetParam(s, 2, 1), 0);
  ASSERT_EQ(spkAddText(s, "`p5"), 1);
  // Literal mode turns admit on even for this dialect, whose ordinary byte text is queued with
  // admit 0.
  EXPECT_EQ(s->queue[0].admit, 1);
  EXPECT_EQ(s->queue[0].literal, 1);
  EXPECT_EQ(s->error, 0);
}

TEST(SpkAddTextUtf8, ModesAndLimits) {
  Instance in;
  spk_instance* s = in.s;
  // There is no terminator here, so the length argument alone ends the text: three bytes, two
  // characters.
  const uint8_t text[] = {'a', 0xC3, 0xA9};
  for (int32_t mode = 0; mode <= 3; ++mode) ASSERT_EQ(spkAddTextUtf8(s, text, 3, mode), 1);
  ASSERT_EQ(s->queue_count, 4u);
  for (int32_t mode = 0; mode <= 3; ++mode) {
    EXPECT_EQ(item_text(s, static_cast<uint64_t>(mode)), "a\u00E9");
    EXPECT_EQ(s->queue[mode].admit, 1);
    // The mode is a pair of bits, bit 0 for literal and bit 1 for guard. Mode 2 gives literal 0
    // and guard 1, and mode 3 gives both.
    EXPECT_EQ(s->queue[mode].literal, mode & 1);
    EXPECT_EQ(s->queue[mode].guard, mode >= 2 ? 1 : 0);
  }
  ASSERT_EQ(spkAddTextUtf8(s, nullptr, 0, 0), 1) << "an empty item";
  EXPECT_EQ(s->queue[4].length, 0u);
  EXPECT_STREQ(s->queue[4].text, "");

  EXPECT_EQ(spkAddTextUtf8(s, text, 3, 4), 0);
  EXPECT_EQ(spkAddTextUtf8(s, nullptr, 1, 0), 0);
  // The largest length must be refused before a size is computed from it, since UINT64_MAX + 1 for
  // a terminator wraps to 0.
  EXPECT_EQ(spkAddTextUtf8(s, text, UINT64_MAX, 0), 0);
  EXPECT_EQ(s->error, -1);
  EXPECT_EQ(s->status.load(), SPK_STATUS_BAD_ARGUMENT);
  // Status keeps earlier bits, so it is cleared here. Otherwise the check below could not show
  // that this refusal adds none, unlike that of spkAddText.
  s->status = 0;
  s->busy = 1;
  EXPECT_EQ(spkAddTextUtf8(s, text, 3, 0), 0);
  EXPECT_EQ(s->status.load(), 0) << "refused while busy without a status";
  EXPECT_EQ(s->queue_count, 5u);
}

TEST(SpkAddText, QueueGrowsByDoublingAndItemsCarryTheVoice) {
  Instance in;
  spk_instance* s = in.s;
  for (int i = 0; i < 8; ++i) ASSERT_EQ(spkAddText(s, "x"), 1);
  EXPECT_EQ(s->queue_capacity, 8u);
  // An item takes a copy of the voice when it is queued. These settings reach the ninth item,
  // while the first keeps volume 100 and selection 15.
  ASSERT_EQ(spkSetParam(s, 4106, 40), 100);
  ASSERT_EQ(spkSetParam(s, 4100, 70), 50);
  ASSERT_EQ(spkSetParam(s, 4119, 200), 0);
  // The first eight items fill the capacity of 8, so this one forces the growth to 16. The loop
  // below checks that the older texts survive it.
  ASSERT_EQ(spkAddText(s, "y"), 1);
  EXPECT_EQ(s->queue_capacity, 16u);
  EXPECT_EQ(s->queue_count, 9u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(item_text(s, static_cast<uint64_t>(i)), "x");
  const spk_voice_block& v = s->queue[8].voice;
  EXPECT_EQ(v.volume, 40);
  EXPECT_EQ(v.alt_speed, 70);
  EXPECT_EQ(v.words_per_minute, 200);
  EXPECT_EQ(v.pitch, 65);
  EXPECT_EQ(v.pitch_hz, 0);
  EXPECT_EQ(v.selection, 2 | 4 | 8) << "speed no longer selected after the alternative speed";
  EXPECT_EQ(s->queue[0].voice.selection, 15);
  EXPECT_EQ(s->queue[0].voice.volume, 100);
}

// An index joins the queue as an item of its own, in order with the text;
// a busy instance refuses it as it refuses text.
TEST(SpkInsertIndex, QueuesAnIndexItemInOrder) {
  EXPECT_EQ(spkInsertIndex(nullptr, 1), 0);
  Instance in;
  spk_instance* s = in.s;
  ASSERT_EQ(spkAddText(s, "x"), 1);
  ASSERT_EQ(spkInsertIndex(s, 7), 1);
  ASSERT_EQ(spkAddText(s, "y"), 1);
  ASSERT_EQ(s->queue_count, 3u);
  // The flag is what tells an index from an empty text item, as both have length 0.
  EXPECT_EQ(s->queue[1].index_flag, 1);
  EXPECT_EQ(s->queue[1].index_value, 7);
  EXPECT_EQ(s->queue[1].length, 0u);
  EXPECT_EQ(s->queue[0].index_flag, 0);
  EXPECT_EQ(item_text(s, 2), "y");
  s->busy = 1;
  EXPECT_EQ(spkInsertIndex(s, 8), 0);
  EXPECT_EQ(s->last_status.load(), SPK_STATUS_BUSY);
  EXPECT_EQ(s->queue_count, 3u);
}

}  // namespace
