// Command-interface parameters, voice slots, the language switch and the
// queue calls.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Render/kavro_render.h"

namespace {

// Drives parameters, voice slots, the language switch and the queue calls through the command
// functions, then checks the answers and the fields behind them. spkSetParam and spkSetVoiceParam
// answer the previous value, or -1 for a refusal, so in a run of calls the expected answer is
// often what an earlier call stored. A setting can reach further than its own field: into voice
// slot 0, the text session, the held real-world values and the items queued later. Every test
// builds its own Instance, whose destructor clears busy so that spkDelete really frees the record;
// it has no null check, so the dialect passed must be an accepted one.
struct Instance {
  explicit Instance(int32_t arg = 0x10000) : s(spkNewEx(arg)) {}
  ~Instance() {
    s->busy = 0;
    spkDelete(s);
  }
  spk_instance* s;
};

// Both bounds are inclusive: parameter 4131 with 10 to 400 accepts 10 and 400 and refuses 9 and
// 401.
struct Range {
  int32_t number, lo, hi, initial;
};

// Every parameter with its accepted range and its value at creation.
const Range kRanges[] = {
    {0, 0, 1, 1},         {1, 0, 1, 0},         {2, 0, 1, 0},         {3, 0, 1, 0},
    {5, 0, 6, 1},         {8, 0, 1, 0},         {11, 0, 1, 0},        {4099, 0, 1, 1},
    {4100, 0, 100, 50},   {4101, 0, 100, 50},   {4102, 0, 100, 100},  {4103, 0, 250, 50},
    {4104, 0, 100, 65},   {4105, 0, 100, 30},   {4106, 0, 100, 100},  {4107, 0, 1, 0},
    {4108, 0, 2, 0},      {4109, 0, 100, 50},   {4110, 0, 100, 0},    {4111, 0, 100, 0},
    {4112, 0, 1, 0},      {4113, 0, 3, 3},      {4114, 0, 100, 85},   {4115, 0, 100, 45},
    {4116, 0, 100, 45},   {4117, 0, 1, 0},      {4118, 0, 1, 0},      {4119, 0, 6000, 0},
    {4120, 0, 24, 12},    {4121, 0, 24, 12},    {4122, 0, 24, 12},    {4123, 0, 2, 0},
    {4124, 0, 1, 0},      {4125, 0, 1, 0},
    {4128, 0, 1, 0},      {4129, 1, 24000, 125}, {4130, 0, 24, 12},   {4131, 10, 400, 100},
    {4133, 1, 24000, 500}, {4137, 1, 24000, 1200}, {4141, 1, 24000, 3000}, {4145, 1, 24000, 6000},
    {4144, 0, 1, 0},      {4146, 0, 24, 12},    {4147, 10, 400, 100},
};

TEST(SpkParams, RangesDefaultsAndPreviousValues) {
  for (const Range& r : kRanges) {
    // A new instance for each row keeps linked parameters apart. Setting 1 also changes 4107,
    // which would spoil the later check of its initial value.
    Instance in;
    spk_instance* s = in.s;
    SCOPED_TRACE(r.number);
    EXPECT_EQ(spkGetParam(s, r.number), r.initial);
    EXPECT_EQ(spkSetParam(s, r.number, r.lo - 1), -1);
    EXPECT_EQ(spkSetParam(s, r.number, r.hi + 1), -1);
    EXPECT_EQ(s->last_status.load(), SPK_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(spkGetParam(s, r.number), r.initial) << "a refused value changes nothing";
    s->error = 3;
    // Going to the high bound and then the low one checks the stored value twice through the
    // answers. Parameter 5 answers 1, then 6, and finally reads 0.
    EXPECT_EQ(spkSetParam(s, r.number, r.hi), r.initial);
    EXPECT_EQ(s->error, 0);
    EXPECT_EQ(spkSetParam(s, r.number, r.lo), r.hi);
    EXPECT_EQ(spkGetParam(s, r.number), r.lo);
  }
}

TEST(SpkParams, NumbersThatAreNotParameters) {
  Instance in;
  spk_instance* s = in.s;
  // These are gaps between valid numbers and the neighbours of the valid blocks. Parameter 9 is
  // absent because it is the language setting, tested with the language switch.
  for (int32_t n : {4, 6, 7, 10, 12, 4095, 4126, 4127, 4148, -1}) {
    EXPECT_EQ(spkGetParam(s, n), -1) << n;
    EXPECT_EQ(spkSetParam(s, n, 0), -1) << n;
  }
  EXPECT_EQ(s->status.load(), SPK_STATUS_BAD_ARGUMENT);
  // Read-only results of the last synthesis.
  EXPECT_EQ(spkGetParam(s, 4096), 0);
  // Here -1 is the value read, though it looks the same as the answer for an unknown number.
  EXPECT_EQ(spkGetParam(s, 4097), -1);
  EXPECT_EQ(spkGetParam(s, 4098), 0);
  for (int32_t n : {4096, 4097, 4098}) EXPECT_EQ(spkSetParam(s, n, 0), -1) << n;
  EXPECT_EQ(spkGetParam(nullptr, 0), -1);
  EXPECT_EQ(spkSetParam(nullptr, 0, 0), -1);
}

TEST(SpkParams, LinkedFieldsAndSelectionFlags) {
  Instance in;
  spk_instance* s = in.s;
  ASSERT_EQ(spkSetParam(s, 1, 1), 0);
  // Parameters 1 and 4107 are two numbers for one setting, so a change through either is seen
  // through the other.
  EXPECT_EQ(spkGetParam(s, 4107), 1);
  ASSERT_EQ(spkSetParam(s, 4107, 0), 1);
  EXPECT_EQ(spkGetParam(s, 1), 0);

  ASSERT_EQ(spkSetParam(s, 4100, 60), 50);
  ASSERT_EQ(spkSetParam(s, 4101, 60), 50);
  ASSERT_EQ(spkSetParam(s, 4102, 60), 100);
  // Setting the alternatives 4100 to 4102 deselects speed, pitch and volume. Setting 4103, 4104
  // and 4106 selects them again, which makes the sum 3.
  EXPECT_EQ(s->speed_set + s->pitch_set + s->volume_set, 0);
  EXPECT_EQ(s->fluctuation_set, 1);
  // Every bit is planted as held. The bit number is the voice parameter number, so setting speed
  // (6), pitch (2) and volume (7) leaves 0xFF & ~0xC4 = 0x3B.
  s->real_world_held[0] = 0xFF;
  ASSERT_EQ(spkSetParam(s, 4103, 80), 50);
  ASSERT_EQ(spkSetParam(s, 4104, 70), 65);
  ASSERT_EQ(spkSetParam(s, 4106, 90), 100);
  EXPECT_EQ(s->speed_set + s->pitch_set + s->volume_set, 3);
  EXPECT_EQ(s->real_world_held[0], 0xFF & ~((1 << 2) | (1 << 6) | (1 << 7)));
}

TEST(SpkParams, RateAndVoiceChangesRebuildTheSessions) {
  Instance in;
  spk_instance* s = in.s;
  // The pointer is kept to tell a session that stayed from one that was replaced.
  kavro_session* text = s->text_session;
  kavro_session* out = s->output_session;
  EXPECT_EQ(spkSetParam(s, 5, 7), -1);
  EXPECT_EQ(s->text_session, text);
  EXPECT_EQ(spkSetParam(s, 5, 1), 1);
  EXPECT_EQ(s->text_session, text) << "an unchanged rate keeps the sessions";
  EXPECT_EQ(spkSetParam(s, 5, 6), 1);
  EXPECT_EQ(s->text_session->rate, 48000.0f);
  EXPECT_EQ(s->output_session->rate, 48000.0f);
  // The classic rate stays at 11025 although the session now runs at 48000 Hz. The count of 5
  // belongs to the head size of 50.
  EXPECT_EQ(s->text_session->classic_rate, 11025.0f);
  EXPECT_EQ(s->text_session->classic_formant_count, 5);

  // Parameter 4112 is the gender of the active voice. Changing it moves the voicing offset from
  // the male -5 to the female -3.
  ASSERT_EQ(spkSetParam(s, 4112, 1), 0);
  EXPECT_EQ(s->text_session->voicing_offset, -3);
  EXPECT_EQ(s->text_session->common_offset, 3);
  // Head size 20 takes the small female shape, 5, and the lower formant count, 4. The rate chosen
  // earlier has to survive this rebuild.
  ASSERT_EQ(spkSetParam(s, 4109, 20), 50);
  EXPECT_EQ(s->text_session->common_offset, 5);
  EXPECT_EQ(s->text_session->classic_formant_count, 4);
  EXPECT_EQ(s->text_session->rate, 48000.0f);
  (void)out;
}

TEST(SpkVoices, PresetsAreReadOnlyAndCopyIntoTheActiveVoice) {
  Instance in;
  spk_instance* s = in.s;
  // Slots 1 to 8 are presets and can't be written. Slot 0 is the active voice, and slots 9 to 16
  // belong to the user.
  EXPECT_EQ(spkSetVoiceParam(s, 3, 0, 1), -1);
  EXPECT_EQ(s->last_status.load(), SPK_STATUS_BAD_ARGUMENT);
  // Slots and parameters outside 0..16 and 0..7, negative ones included.
  for (const auto& [voice, parameter] : {std::pair{17, 0}, {0, 8}, {-1, 0}, {0, -1}}) {
    EXPECT_EQ(spkGetVoiceParam(s, voice, parameter), -1) << voice << " " << parameter;
    EXPECT_EQ(spkSetVoiceParam(s, voice, parameter, 0), -1) << voice << " " << parameter;
  }
  EXPECT_EQ(spkCopyVoice(s, -1, 0), 0);
  EXPECT_EQ(spkCopyVoice(s, 0, -1), 0);
  char name[64];
  EXPECT_EQ(spkGetVoiceName(s, -1, name), 0);
  EXPECT_EQ(spkSetVoiceParam(s, 0, 0, 2), -1) << "gender is 0 or 1";
  EXPECT_EQ(spkSetVoiceParam(s, 9, 6, 251), -1);
  EXPECT_EQ(spkSetVoiceParam(s, 9, 6, 250), 50);
  EXPECT_EQ(spkGetVoiceParam(s, 9, 6), 250);

  // Both fields are zeroed first so that the checks below can see the copy turn them on again.
  // Parameter 4099 reads the second one.
  s->speed_set = 0;
  s->generic_path = 0;
  ASSERT_EQ(spkCopyVoice(s, 3, 0), 1);
  const int32_t child[8] = {1, 22, 93, 35, 0, 0, 50, 100};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(spkGetVoiceParam(s, 0, k), child[k]) << k;
  EXPECT_EQ(spkGetParam(s, 4112), 1);
  EXPECT_EQ(spkGetParam(s, 4109), 22);
  EXPECT_EQ(s->speed_set, 1);
  EXPECT_EQ(spkGetParam(s, 4099), 1);
  EXPECT_STREQ(s->voice_names[0], "Child 1");
  EXPECT_EQ(s->text_session->common_offset, 5) << "the text session is made for the copied voice";

  // The arguments are source, then destination. Copying out to a user slot works, while preset
  // slot 4 is refused as a destination below.
  ASSERT_EQ(spkCopyVoice(s, 0, 12), 1);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(spkGetVoiceParam(s, 12, k), child[k]) << k;
  EXPECT_STREQ(s->voice_names[12], "Child 1");
  EXPECT_EQ(spkCopyVoice(s, 0, 4), 0);
  EXPECT_EQ(spkCopyVoice(s, 17, 0), 0);
  EXPECT_EQ(spkCopyVoice(s, 0, 17), 0);

  // Setting the active voice goes through its parameter.
  EXPECT_EQ(spkSetVoiceParam(s, 0, 2, 70), 93);
  // Slot 0, parameter 2 and parameter 4104 are the same pitch. The answer 93 just above is what
  // the Child 1 copy left there.
  EXPECT_EQ(spkGetParam(s, 4104), 70);
}

TEST(SpkVoices, RealWorldUnits) {
  Instance in;
  spk_instance* s = in.s;
  // Parameter 8 switches the voice calls to real-world units. Plain parameters such as 4104 still
  // read in engine steps, which lets the test compare the two.
  ASSERT_EQ(spkSetParam(s, 8, 1), 0);
  // Pitch 65 reads as 118 Hz, speed 50 as 176 words a minute.
  EXPECT_EQ(spkGetVoiceParam(s, 0, 2), 118);
  EXPECT_EQ(spkGetVoiceParam(s, 0, 6), 176);
  EXPECT_EQ(spkGetVoiceParam(s, 0, 1), 50) << "head size has no real-world unit";

  EXPECT_EQ(spkSetVoiceParam(s, 0, 2, 30000), -1) << "above 24000 Hz";
  EXPECT_EQ(spkSetVoiceParam(s, 0, 6, 0), -1) << "zero is refused but for gender";
  EXPECT_EQ(spkSetVoiceParam(s, 0, 6, 5000), -1) << "outside the real-world range";

  // 30 Hz is below the scale, so the engine gets its lowest step, 0, but the call is accepted. The
  // answer is the previous pitch in Hz.
  EXPECT_EQ(spkSetVoiceParam(s, 0, 2, 30), 118) << "below the range";
  EXPECT_EQ(spkGetParam(s, 4104), 0);
  EXPECT_EQ(spkGetVoiceParam(s, 0, 2), 30) << "the given value is remembered";
  EXPECT_EQ(spkSetVoiceParam(s, 0, 2, 20000), 30);
  EXPECT_EQ(spkGetParam(s, 4104), 100) << "above the range: the maximum";
  // The answer is the remembered 20000, not the Hz value of step 100 that the engine was given.
  EXPECT_EQ(spkSetVoiceParam(s, 0, 2, 201), 20000);
  EXPECT_EQ(spkGetParam(s, 4104), 81) << "203 Hz is the nearest step";
  EXPECT_EQ(spkGetVoiceParam(s, 0, 2), 201);
  EXPECT_EQ(s->queue_count, 0u);
  ASSERT_EQ(spkAddText(s, "x"), 1);
  // The queued item carries the remembered 201 Hz, not the 203 Hz of the nearest step.
  EXPECT_EQ(s->queue[0].voice.pitch_hz, 201);

  EXPECT_EQ(spkSetVoiceParam(s, 10, 7, 6550), 65535);
  // Slot 10 lies at voices[9], because that array starts with slot 1, while real_world_held is
  // indexed by the slot number itself. Volume 6550 out of 65535 is about 9.99 percent, stored as
  // 10.
  EXPECT_EQ(s->voices[9][7], 10);
  EXPECT_EQ(spkGetVoiceParam(s, 10, 7), 6550);
  EXPECT_EQ(spkSetVoiceParam(s, 10, 4, 7), 0);
  EXPECT_EQ(s->real_world_held[10], 1 << 7) << "roughness is not remembered";

  // Engine units again: the converted values, and an engine-unit setting
  // forgets the remembered pitch.
  ASSERT_EQ(spkSetParam(s, 8, 0), 1);
  EXPECT_EQ(spkGetVoiceParam(s, 0, 2), 81);
  ASSERT_EQ(spkSetParam(s, 4104, 50), 81);
  ASSERT_EQ(spkSetParam(s, 8, 1), 0);
  // With the remembered 201 Hz forgotten, the reading is converted from step 50.
  EXPECT_EQ(spkGetVoiceParam(s, 0, 2), 78);
}

TEST(SpkVoices, NamesInTheDialectsCodePageOrUtf16) {
  char out[64];
  Instance us;
  ASSERT_EQ(spkGetVoiceName(us.s, 2, out), 1);
  EXPECT_STREQ(out, "Adult Female 1");
  Instance wide(0x10800);
  std::memset(out, 'x', sizeof out);
  ASSERT_EQ(spkGetVoiceName(wide.s, 3, out), 1);
  // Seven characters and the terminator make eight UTF-16 units, which is 16 bytes. The 'x' fill
  // makes a missing terminator byte visible.
  EXPECT_EQ(std::string(out, 16), std::string("C\0h\0i\0l\0d\0 \0" "1\0\0\0", 16));
  Instance zh(0x60000);
  ASSERT_EQ(spkGetVoiceName(zh.s, 16, out), 1);
  EXPECT_STREQ(out, "User-Defined");

  EXPECT_EQ(spkGetVoiceName(us.s, 17, out), 0);
  EXPECT_EQ(spkGetVoiceName(us.s, 0, nullptr), 0);
  // 29 bytes fit, 30 do not; a name the code page cannot hold fails.
  std::strcpy(us.s->voice_names[9], "abcdefghijklmnopqrstuvwxyzABC");
  EXPECT_EQ(spkGetVoiceName(us.s, 9, out), 1);
  std::strcpy(us.s->voice_names[9], "abcdefghijklmnopqrstuvwxyzABCD");
  EXPECT_EQ(spkGetVoiceName(us.s, 9, out), 0);
  std::strcpy(us.s->voice_names[9], "\u4F60");
  EXPECT_EQ(spkGetVoiceName(us.s, 9, out), 0);
  std::strcpy(zh.s->voice_names[9], "\u4F60");
  ASSERT_EQ(spkGetVoiceName(zh.s, 9, out), 1);
  // The character that fails in Windows-1252 fits CP936, where it takes two bytes.
  EXPECT_STREQ(out, "\xC4\xE3");
}

TEST(SpkLanguage, SwitchesTheWorkerAndKeepsTheFlags) {
  Instance in;
  spk_instance* s = in.s;
  EXPECT_EQ(switch_spk_language(s, 0x10100), -1);
  EXPECT_EQ(switch_spk_language(s, 0x110000), -1);
  EXPECT_EQ(switch_spk_language(s, 0x10002), -1);
  // Refused switches leave the worker unset. It is still null after a switch that changes just the
  // wide-text flag.
  EXPECT_EQ(s->worker, nullptr);

  ASSERT_EQ(switch_spk_language(s, 0x10800), 0);
  EXPECT_EQ(s->dialect, 0x10000);
  EXPECT_EQ(spkGetParam(s, 9), 0x10800);
  EXPECT_EQ(s->worker, nullptr) << "same dialect: no new worker";
  char out[64];
  ASSERT_EQ(spkGetVoiceName(s, 1, out), 1);
  EXPECT_EQ(std::string(out, 4), std::string("A\0d\0", 4)) << "voice names now in UTF-16LE";

  // Parameter 9 goes through the language switch. The answer is the former dialect with its flag,
  // and the new value has no flag, so wide text is off again.
  EXPECT_EQ(spkSetParam(s, 9, 0xA0000), 0x10800);
  EXPECT_EQ(s->dialect, 0xA0000);
  ASSERT_NE(s->worker, nullptr);
  EXPECT_EQ(s->worker->dialect, 0xA0000);
  ASSERT_NE(s->worker->english, nullptr);
  EXPECT_EQ(spkSetParam(s, 9, 0x10100), -1);
  // A refused switch must leave the current dialect usable, so the dialect is checked again after
  // the failure.
  EXPECT_EQ(s->dialect, 0xA0000);
}

TEST(SpkQueue, SynchronizeAndClearInput) {
  Instance in;
  spk_instance* s = in.s;
  EXPECT_EQ(spkSynchronize(nullptr), 0);
  EXPECT_EQ(spkClearInput(nullptr), 0);
  EXPECT_EQ(spkSynchronize(s), 1);
  ASSERT_EQ(spkAddText(s, "one"), 1);
  ASSERT_EQ(spkAddText(s, "two"), 1);
  // The planted error shows that spkClearInput resets error as well as the queue.
  s->error = -7;
  // The answer is 1 for an empty queue and 0 while items wait.
  EXPECT_EQ(spkSynchronize(s), 0);
  EXPECT_EQ(spkClearInput(s), 1);
  EXPECT_EQ(s->queue_count, 0u);
  EXPECT_EQ(s->error, 0);
  EXPECT_EQ(spkSynchronize(s), 1);
}

// Calls made while the instance synthesizes (from inside its message
// callback) are refused with status 2048 and change nothing.
TEST(SpkQueue, BusyInstanceRefusesEveryCall) {
  Instance in;
  spk_instance* s = in.s;
  ASSERT_EQ(spkAddText(s, "kept"), 1);
  // Setting busy by hand stands in for a running synthesis, so no speech is needed to reach the
  // refusals.
  s->busy = 1;
  char name[64];
  // Calls that answer a value refuse with -1, and those that answer success or failure refuse with
  // 0.
  EXPECT_EQ(spkSetParam(s, 4103, 60), -1);
  EXPECT_EQ(spkGetVoiceParam(s, 0, 0), -1);
  EXPECT_EQ(spkSetVoiceParam(s, 9, 0, 1), -1);
  EXPECT_EQ(spkCopyVoice(s, 2, 0), 0);
  EXPECT_EQ(spkGetVoiceName(s, 1, name), 0);
  EXPECT_EQ(spkSynchronize(s), 0);
  EXPECT_EQ(spkClearInput(s), 0);
  // The arguments above are valid, so BUSY is the single bit expected.
  EXPECT_EQ(s->status.load(), SPK_STATUS_BUSY);
  EXPECT_EQ(s->queue_count, 1u);
  EXPECT_EQ(spkGetParam(s, 4103), 50) << "reading a parameter still works";
}

}  // namespace
