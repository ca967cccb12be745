// The command handle over a recording synthesis side: creation, the
// message translator, the busy guard, output settings and the sending of
// only what changed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/engine_handle.h"
#include "tests/Engine/Services/engine_spy.h"

using namespace pvcore;

namespace {

// The user pointer behind record: it collects what the callback was told and holds what the
// callback answers, so a test can change the answer between two messages.
struct Calls {
  std::string seen;
  int answer = 1;
  eo_handle* handle = nullptr;
  uint8_t report[24] = {};
  std::string text;
};

// Writes one callback as code, colon, data and a space, so the halved count 100 under code 0 reads
// "0:100 ". Code 3 leaves nothing after the colon because its data is a pointer to a 24-byte
// report; codes 5 and 6 carry a C string, and other codes are written as decimal numbers.
int record(void*, int code, uintptr_t data, void* user) {
  auto* c = static_cast<Calls*>(user);
  c->seen += std::to_string(code) + ":";
  if (code == 3) {
    std::memcpy(c->report, reinterpret_cast<const void*>(data), 24);
  } else if (code == 5 || code == 6) {
    // The text is copied during the call, because after an answer of 1 the handle frees the string
    // that data points to.
    c->text = reinterpret_cast<const char*>(data);
    c->seen += c->text;
  } else {
    c->seen += std::to_string(data);
  }
  c->seen += " ";
  if (c->handle != nullptr) {
    // Any handle operation from inside the callback is refused.
    EXPECT_EQ(pv_setParam(c->handle, 2, 1), -1);
    EXPECT_EQ(eo_clearInput(c->handle), 0);
  }
  return c->answer;
}

using Handle = spy::HandleTest;

TEST_F(Handle, CreationLoadsDefaultsVoicesAndDeviceOutput) {
  // The last entry shows the rate in Hz, 11025, while params[5] below holds the code 1 that stands
  // for it.
  EXPECT_EQ(drain(), "init 1.0 | device 0 11025 10 2200 0 2200");
  EXPECT_EQ(h_->params[9], 0x10000);
  EXPECT_EQ(h_->params[5], 1);
  EXPECT_EQ(h_->params[17], 1);
  EXPECT_EQ(h_->param33, 1);
  EXPECT_EQ(h_->resendAll, 1);
  EXPECT_EQ(h_->defaultEnvironment, 1);
  EXPECT_STREQ(h_->deviceName, "0");
  EXPECT_EQ(h_->outputMode, kOutputDevice);
  // The active voice is standard voice 1 of the test language (1.0).
  EXPECT_STREQ(h_->voice.name, "Adult Male 1");
  EXPECT_EQ(h_->voice.params[kVoiceVolume], 92);
  EXPECT_EQ(h_->voice.realVolume, 92 * 655);
  // The sent copies start equal to the current values, so comparing them would send nothing. The
  // two flags above are what make the first send go out in full.
  EXPECT_EQ(std::memcmp(&h_->voice, &h_->sentVoice, sizeof h_->voice), 0);
  EXPECT_STREQ(h_->slots[0].name, "User-Defined");
  EXPECT_EQ(h_->slots[7].params[kVoiceHeadSize], 30);
  EXPECT_EQ(std::memcmp(h_->params, h_->sentParams, sizeof h_->params), 0);
}

// A successful pv_setParam answers the previous value and a refused one answers -1, so the numbers
// expected here are the values held before each call.
TEST_F(Handle, ParametersAreCheckedAndParameterThreeIsStoredInverted) {
  EXPECT_EQ(eo_getParam(h_, 3), 1) << "stored 0 reads 1";
  // Both directions invert: writing 0 stores 1 and answers the old stored 0 as 1.
  EXPECT_EQ(pv_setParam(h_, 3, 0), 1);
  EXPECT_EQ(h_->params[3], 1);
  EXPECT_EQ(eo_getParam(h_, 3), 0);
  EXPECT_EQ(pv_setParam(h_, 3, 1), 0);
  EXPECT_EQ(h_->params[3], 0);
  EXPECT_EQ(eo_getParam(h_, 11), -1);
  EXPECT_EQ(eo_getParam(h_, 17), -1);
  EXPECT_EQ(eo_getParam(nullptr, 2), -1);
  drain();
  // Parameter 5 takes a small rate code or a rate in Hz: 22050 is stored as given, while 7 is
  // neither and is refused below.
  EXPECT_EQ(pv_setParam(h_, 5, 22050), 1);
  EXPECT_EQ(h_->params[5], 22050);
  EXPECT_EQ(drain(), "device 0 22050 10 2200 0 2200") << "device output re-targeted";
  EXPECT_EQ(pv_setParam(h_, 5, 7), -1);
  EXPECT_EQ(pv_setParam(h_, 13, 1), -1) << "below the minimum 2";
  EXPECT_EQ(pv_setParam(h_, 14, 2200), 0);
  EXPECT_EQ(pv_setParam(h_, 11, 1), -1);
  EXPECT_EQ(pv_setParam(h_, 17, 0), -1);
  // Parameter 33 is kept in the handle's own param33 field, which starts at 1; that is the
  // previous value answered here.
  EXPECT_EQ(pv_setParam(h_, 33, 2), 1);
  EXPECT_EQ(pv_setParam(h_, 33, 3), -1);
  EXPECT_EQ(pv_setParam(h_, 32, 1), 0);
  EXPECT_EQ(pv_setParam(h_, 32, 2), -1);
  EXPECT_EQ(pv_setParam(h_, 9, 0x10001), 0x10000);
  EXPECT_EQ(pv_setParam(h_, 9, 0x10100), -1) << "no record accepts it";
  EXPECT_EQ(pv_setParam(nullptr, 2, 0), -1);
  drain();
  // formatCode is what the recording side answers to a new audio format. Setting parameter 15
  // reopens the device output, so the refusal fails the call and the old value 0 stays.
  s_->formatCode = -4;
  EXPECT_EQ(pv_setParam(h_, 15, 5), -1);
  EXPECT_EQ(h_->params[15], 0);
  EXPECT_EQ(h_->status & kStatusSound, kStatusSound) << "-4 records the sound bit";
}

TEST(LanguageChecks, AliasesAndEngineRates) {
  spy::install();
  EXPECT_EQ(pv_checklang(0x10000), 1);
  EXPECT_EQ(pv_checklang(0x10001), 1);
  EXPECT_EQ(pv_checklang(0x10100), 0);
  EXPECT_EQ(pv_checklang(0x60800), 0) << "the test engine has no Mandarin record";
  EXPECT_EQ(pv_engineHz(7999), 0);
  EXPECT_EQ(pv_engineHz(8000), 8000);
  EXPECT_EQ(pv_engineHz(9000), 0);
  EXPECT_EQ(pv_engineHz(11025), 11025);
  // The environment variable is read once and remembered, so a changed value counts only after
  // pv_engineHzForget; without this call an earlier reading in the same process could decide the
  // results below.
  unsetenv("PVV_UPSAMPLE");
  pv_engineHzForget();
  EXPECT_EQ(pv_engineHz(16000), 11025);
  EXPECT_EQ(pv_engineHz(48000), 11025);
  setenv("PVV_UPSAMPLE", "none", 1);
  EXPECT_EQ(pv_engineHz(16000), 11025) << "read once per process";
  pv_engineHzForget();
  // With "none" in force, 16000 and 44100 are answered unchanged and 48000 gives 0, where the
  // default setting brought 16000 and 48000 down to 11025.
  EXPECT_EQ(pv_engineHz(16000), 16000);
  EXPECT_EQ(pv_engineHz(44100), 44100);
  EXPECT_EQ(pv_engineHz(48000), 0);
  // Both the variable and the remembered reading are process-wide, so they are put back for the
  // tests that run after this one.
  unsetenv("PVV_UPSAMPLE");
  pv_engineHzForget();
}

TEST_F(Handle, SendsOnlyWhatChanged) {
  drain();
  // The first send after creation: output, the default environment, the
  // language and romanizer parameter 14; nothing else has changed.
  ASSERT_EQ(pv_sendParameters(h_), 1);
  EXPECT_EQ(drain(),
            "device 0 11025 10 2200 0 2200 | anno `ts0 | rom 0 0 | rom 3 0 | anno `da0 | phonidx 0 | anno `ty1 | "
            "anno `pp0 | rom 14 0 | language 1.0 | rom 14 0");
  EXPECT_EQ(h_->resendAll, 0);
  EXPECT_EQ(h_->defaultEnvironment, 0);
  ASSERT_EQ(pv_sendParameters(h_), 1);
  EXPECT_EQ(drain(), "") << "nothing changed";
  // One environment change and two voice changes; setting a value to what
  // was sent sends nothing.
  pv_setParam(h_, 2, 2);
  pv_setParam(h_, 10, 1);
  // Speed is set before pitch, yet pitch is expected first: voice changes go out in parameter
  // order, 2 before 6, not in the order of the calls. The volume of 92 equals the value already
  // sent and so leaves no message.
  vc_setVoiceParam(h_, 0, kVoiceSpeed, 80);
  vc_setVoiceParam(h_, 0, kVoicePitch, 70);
  vc_setVoiceParam(h_, 0, kVoiceVolume, 92);
  pv_setParam(h_, 33, 2);
  ASSERT_EQ(pv_sendParameters(h_), 1);
  EXPECT_EQ(drain(), "pauses 2 | anno `ts2 | rom 0 2 | pitch 70 | anno `vb70 | speed 80 | anno `vs80");
  // A language change sends the language and romanizer parameter 14 with it.
  pv_setParam(h_, 9, 0x10001);
  ASSERT_EQ(pv_sendParameters(h_), 1);
  EXPECT_EQ(drain(), "language 1.1");
  // After a stop everything that "all" covers goes again.
  ASSERT_EQ(eo_stop(h_), 1);
  EXPECT_EQ(h_->resendAll, 1);
  drain();
  ASSERT_EQ(pv_sendParameters(h_), 1);
  // Output, language and romanizer parameter 14 go again, but the environment and voice
  // annotations do not: their sent values survive the stop and still match.
  EXPECT_EQ(drain(), "device 0 11025 10 2200 0 2200 | language 1.1 | rom 14 0");
}

TEST_F(Handle, AFailedSendStopsAndIsRecorded) {
  pv_sendParameters(h_);
  drain();
  pv_setParam(h_, 2, 1);
  // Parameter 7 would send "phonidx 1". It is changed together with parameter 2 to show that a
  // failure on the earlier one keeps the later one from being sent.
  pv_setParam(h_, 7, 1);
  s_->failAt = 0;
  s_->failCode = -13;
  EXPECT_EQ(pv_sendParameters(h_), 0);
  EXPECT_EQ(drain(), "anno `ts1 | rom 0 1") << "the failure stops the pairs";
  EXPECT_EQ(h_->status & 0x200u, 0x200u);
  EXPECT_EQ(h_->lastError, 0x200);
  EXPECT_EQ(h_->sentParams[2], 0) << "a failed value is not recorded as sent";
  s_->failAt = -1;
  EXPECT_EQ(pv_sendParameters(h_), 1);
  // Since the failed value was never recorded as sent, the retry repeats both messages of
  // parameter 2 and then goes on to parameter 7.
  EXPECT_EQ(drain(), "anno `ts1 | rom 0 1 | phonidx 1");
}

TEST_F(Handle, OutputTargetsSwitchAndRestoreOnFailure) {
  int16_t buffer[64];
  EXPECT_EQ(pv_setOutputBuffer(h_, 64, buffer), 0) << "no callback registered yet";
  EXPECT_EQ(h_->outputBuffer, nullptr);
  Calls calls;
  eo_registerCallback(h_, &record, &calls);
  drain();
  EXPECT_EQ(pv_setOutputBuffer(h_, 64, buffer), 1);
  // The handle counts samples and the synthesis side counts bytes: 64 samples of 16 bits are 128
  // bytes. The old target is switched off before the new one is set.
  EXPECT_EQ(drain(), "device off | samples 128 11025");
  EXPECT_EQ(h_->outputMode, kOutputSamples);
  EXPECT_EQ(pv_setParam(h_, 5, 0), 1);
  EXPECT_EQ(drain(), "samples 128 8000");
  int16_t other[8];
  s_->formatCode = -2;
  // The side refuses the new format, so the handle must go back to the earlier buffer and size,
  // not keep half of the new setting.
  EXPECT_EQ(pv_setOutputBuffer(h_, 8, other), 0);
  EXPECT_EQ(h_->outputBuffer, buffer) << "restored";
  EXPECT_EQ(h_->outputSize, 64);
  s_->formatCode = 0;
  drain();
  EXPECT_EQ(pv_setOutputBuffer(h_, 0, nullptr), 1) << "back to the device";
  // Going back to the device also drops rate code 0, which was set for the buffer: the rate is
  // 11025 again and params[5] is back at 1.
  EXPECT_EQ(drain(), "samples off | device 0 11025 10 2200 0 2200");
  EXPECT_EQ(h_->outputBuffer, nullptr);
  EXPECT_EQ(h_->params[5], 1);
  s_->formatCode = -4;
  EXPECT_EQ(pv_setOutputDevice(h_, 7), 0);
  EXPECT_STREQ(h_->deviceName, "0") << "the name is restored";
}

// The side's message numbers differ from the callback's codes. Messages 0, 1, 2, 8 and 12 arrive
// as codes 2, 0, 1, 4 and 50, and message 1 has its byte count halved into samples, 200 to 100.
// Messages 7, 11 and 15 do not reach the callback.
TEST_F(Handle, TheTranslatorMapsMessagesAndAnswers) {
  Calls calls;
  eo_registerCallback(h_, &record, &calls);
  EXPECT_EQ(s_->report(0, 17), 0);
  EXPECT_EQ(h_->lastMessageData, 17u);
  EXPECT_EQ(s_->report(1, 200), 0);
  EXPECT_EQ(s_->report(2, 30), 0);
  EXPECT_EQ(s_->report(8, 9), 0);
  EXPECT_EQ(s_->report(12, 1), 0);
  EXPECT_EQ(s_->report(7, 1), 0);
  EXPECT_EQ(s_->report(11, 1), 0);
  EXPECT_EQ(s_->report(15, 1), 0);
  EXPECT_EQ(calls.seen, "2:17 0:100 1:30 4:9 50:1 ");
  // The callback's answer becomes the side's return code: 1 gives 0 to go on, 0 gives -1, and 2
  // gives -18, the code that es_synchronize treats as an abort.
  calls.answer = 0;
  EXPECT_EQ(s_->report(0, 1), -1);
  calls.answer = 2;
  EXPECT_EQ(s_->report(0, 1), -18);
  const struct {
    int type;
    uint32_t bit;
  } bits[] = {{4, 0x10}, {5, 0x20}, {6, 0x2}, {9, 0x1000}, {10, 0x4000}};
  for (const auto& b : bits) {
    // Status is cleared before each message so that the comparison sees just the bit which that
    // message sets.
    h_->status = 0;
    s_->report(b.type, 0);
    EXPECT_EQ(h_->status, b.bit) << b.type;
  }
  eo_registerCallback(h_, nullptr, nullptr);
  EXPECT_EQ(s_->report(8, 5), 0);
  EXPECT_EQ(h_->lastMessageData, 5u) << "stored also without a callback";
}

TEST_F(Handle, StringIndexTextsChangeOwnerByTheAnswer) {
  Calls calls;
  eo_registerCallback(h_, &record, &calls);
  calls.answer = 1;
  // Messages carry 32-bit data, so the string travels as an arena reference, which the handle
  // turns back into a pointer for the callback.
  EXPECT_EQ(s_->report(13, pvv::ref(dupstr("mark"))), 0);
  EXPECT_EQ(calls.seen, "5:mark ");
  EXPECT_EQ(h_->lastMessageData, 0u) << "answer 1 frees the copy";
  calls.answer = 2;
  EXPECT_EQ(s_->report(14, pvv::ref(dupstr("clip"))), -18);
  ASSERT_NE(h_->lastMessageData, 0u);
  auto* kept = reinterpret_cast<char*>(h_->lastMessageData);
  EXPECT_STREQ(kept, "clip") << "the text stays with the caller";
  // An answer of 2 left the string with the test, which must free it itself, with the low-level
  // lock held around the free.
  pvv_low_lock();
  pvv_low_free(kept);
  pvv_low_unlock();
}

TEST_F(Handle, ThePhonemeReportIsRebuiltFromTheEntry) {
  Calls calls;
  eo_registerCallback(h_, &record, &calls);
  // Entry layout used here: four phoneme characters at byte 0, the language at 12 and eight 32-bit
  // values from 16. The values are 0x101 to 0x108, so a report showing 1 to 8 proves that just the
  // low byte is taken.
  auto* entry = static_cast<uint8_t*>(cpp_new(48));
  std::memset(entry, 0, 48);
  entry[0] = 'a';
  entry[1] = 'b';
  entry[2] = 'c';
  entry[3] = 'd';
  const uint32_t language = 0x10000;
  std::memcpy(entry + 12, &language, 4);
  for (int i = 0; i < 8; ++i) {
    const int32_t v = 0x100 + i + 1;
    std::memcpy(entry + 16 + 4 * i, &v, 4);
  }
  // The fill shows which report bytes get written: in the narrow form bytes 4 to 7 keep 0xEE,
  // while the two after them and the last two are cleared.
  std::memset(h_->phonemeReport, 0xEE, 24);
  EXPECT_EQ(s_->report(3, pvv::ref(entry)), 0);
  EXPECT_EQ(calls.seen, "3: ");
  const uint8_t expected[24] = {'a', 'b', 'c', 'd', 0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 0x00, 0x00,
                                0x01, 0x00, 1,   2,   3,    4,    5,    6,    7, 8, 0, 0};
  EXPECT_EQ(std::memcmp(calls.report, expected, 24), 0);
  // The entry still says 0x10000, but the report must follow the handle's language: characters
  // widen to 16 bits and bytes 10 to 13 read 00 08 01 00.
  h_->params[9] = 0x10800;  // a Unicode code set
  calls.seen.clear();
  s_->report(3, pvv::ref(entry));
  const uint8_t wide[14] = {'a', 0, 'b', 0, 'c', 0, 'd', 0, 0, 0, 0x00, 0x08, 0x01, 0x00};
  EXPECT_EQ(std::memcmp(calls.report, wide, 14), 0);
  h_->status = 0;
  EXPECT_EQ(s_->report(3, 0), 0);
  EXPECT_EQ(h_->status, 0x10u) << "no entry";
  // The entry was reported twice and still belongs to the test; the translator reads it without
  // freeing it.
  cpp_delete(entry);
}

TEST_F(Handle, ErrorCodesMapThroughTheTable) {
  // Different codes may share a bit, as -3, -6, -7 and -8 share 0x80. Codes beyond the range, such
  // as -22 and 3, and the abort code -18 set none.
  const struct {
    int32_t code;
    uint32_t bit;
  } cases[] = {{-21, 0x4000}, {-20, 0}, {-19, 0}, {-18, 0}, {-17, 0},   {-16, 0x20}, {-15, 0x10}, {-14, 0x4000},
               {-13, 0x200},  {-12, 0}, {-11, 0}, {-10, 0}, {-9, 0x100}, {-8, 0x80},  {-7, 0x80},  {-6, 0x80},
               {-5, 0x20},    {-4, 0x20}, {-3, 0x80}, {-2, 0x2}, {-1, 0x1}, {0, 0}, {-22, 0}, {3, 0}};
  for (const auto& c : cases) {
    h_->status = 0;
    h_->lastError = 0;
    EXPECT_EQ(setSPKerror(c.code, h_), c.code);
    EXPECT_EQ(h_->status, c.bit) << c.code;
    EXPECT_EQ(h_->lastError, static_cast<int32_t>(c.bit)) << c.code;
  }
}

// Tries to use the handle from inside its own callback. A refusal shows as the failure value of
// the function called: -1 from the parameter setters, 0 from the others.
int reenter(void*, int, uintptr_t, void* user) {
  auto* h = static_cast<eo_handle*>(user);
  EXPECT_EQ(pv_setParam(h, 2, 1), -1);
  EXPECT_EQ(et_addText(h, "x"), 0);
  EXPECT_EQ(eo_stop(h), 0);
  EXPECT_EQ(vc_setVoiceParam(h, 0, 2, 50), -1);
  return 1;
}

TEST_F(Handle, CallsFromInsideASynchronizationAreRefused) {
  eo_registerCallback(h_, &reenter, h_);
  // The synchronisation reports an index mark on the same thread.
  s_->syncReports = true;
  EXPECT_EQ(es_synchronize(h_), 1);
  s_->syncReports = false;
  EXPECT_EQ(h_->status & kStatusReentrant, kStatusReentrant);
  EXPECT_EQ(h_->lastError, 2048);
  EXPECT_EQ(h_->params[2], 0) << "no effect";
  h_->status = 0;
  EXPECT_EQ(es_synchronize(h_), 1);
  // syncAnswer is what the side returns from its synchronize call. A positive answer counts as
  // failure too, and the bit it records is 1024.
  s_->syncAnswer = 1;
  EXPECT_EQ(es_synchronize(h_), 0);
  EXPECT_EQ(h_->status, kStatusSynchronize);
  EXPECT_EQ(h_->lastError, 1024);
  s_->syncAnswer = -2;
  EXPECT_EQ(es_synchronize(h_), 0);
  s_->syncAnswer = -18;
  // Manual mode keeps added text in the handle's queue instead of passing it on, which gives the
  // abort below something to discard.
  pv_setParam(h_, 0, 1);
  et_addText(h_, "queued");
  ASSERT_NE(h_->queueHead, nullptr);
  drain();
  EXPECT_EQ(es_synchronize(h_), 1) << "an abort stops the handle";
  EXPECT_EQ(drain(), "synchronize | stop");
  EXPECT_EQ(h_->queueHead, nullptr);
  EXPECT_EQ(es_synchronize(nullptr), 0);
}

// Voice number 0 is the active voice, and numbers 9 to 16 are slots[0] to slots[7]; 1 to 8 cannot
// be set.
TEST_F(Handle, VoiceParametersInBothUnits) {
  EXPECT_EQ(vc_setVoiceParam(h_, 1, 0, 1), -1) << "slots 1..8 are 9..16";
  EXPECT_EQ(vc_setVoiceParam(h_, 9, 0, 1), 0);
  EXPECT_EQ(h_->slots[0].params[0], 1);
  EXPECT_EQ(vc_setVoiceParam(h_, 0, 8, 1), -1);
  EXPECT_EQ(vc_setVoiceParam(h_, 0, 2, 101), -1);
  EXPECT_EQ(vc_setVoiceParam(h_, 0, 6, 250), 50);
  EXPECT_EQ(h_->voice.realSpeed, 1297);
  // Parameter 8 switches voice values to real-world units, for arguments and for answers. Pitch is
  // then checked against 40 to 422 instead of 0 to 100.
  pv_setParam(h_, 8, 1);
  EXPECT_EQ(vc_setVoiceParam(h_, 0, 2, 30), -1) << "below 40 Hz";
  EXPECT_EQ(vc_setVoiceParam(h_, 0, 2, 423), -1);
  EXPECT_EQ(vc_setVoiceParam(h_, 0, 2, 41), 118) << "the previous real-world pitch";
  // Both forms are kept: 41 Hz becomes 7 on the engine's own scale, while realPitch holds the
  // exact 41, which could not be recovered from the 7.
  EXPECT_EQ(h_->voice.params[2], 7);
  EXPECT_EQ(h_->voice.realPitch, 41);
  EXPECT_EQ(vc_setVoiceParam(h_, 16, 6, 200), 176);
  EXPECT_EQ(h_->slots[7].params[6], 58);
  EXPECT_EQ(vc_setVoiceParam(nullptr, 0, 2, 50), -1);
}

TEST(HandleCreation, FailsCleanlyWithoutAnyLanguage) {
  spy::install();
  // The failing map gives the code with which a language refuses to start. With the whole set
  // refused, creation has nothing to fall back on.
  for (uint32_t id : {0x10000u, 0x10001u, 0xA0000u}) spy::Spy::failing()[id] = -14;
  EXPECT_EQ(eo_newEx(0x10000), nullptr);
  spy::Spy::failing().clear();
  spy::Spy::failing()[0x10000] = -14;
  eo_handle* h = eo_newEx(0x10000);
  ASSERT_NE(h, nullptr);
  // Only 1.0 refuses now, so creation succeeds with 1.1 and the handle records the language it
  // really got, not the one asked for.
  EXPECT_EQ(h->params[9], 0x10001) << "the language the engine instance chose";
  es_delete(h);
  // The map is shared by all recording sides, so an entry left in it would affect handles created
  // later.
  spy::Spy::failing().clear();
  h = eo_newInstance(0x10001, 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->params[9], 0x10000) << "not extended: the engine picks";
  es_delete(h);
}

TEST(HandleCreation, RetriesDeviceOutputAtOtherRates) {
  spy::install();
  // Accepts 16000 Hz alone. It still calls the base method so that the refused attempts appear in
  // the log, but ignores that method's answer.
  struct Picky : spy::Spy {
    using Spy::Spy;
    int32_t newAudioFormat(audio_format* f) override {
      Spy::newAudioFormat(f);
      return f->rate == 16000 ? 0 : -4;
    }
  };
  ei_setSynthSideFactory([](AppQueue* a, es_state* s, uint32_t l) -> SynthSide* {
    auto* p = new Picky(a, s, l);
    spy::last() = p;
    return p;
  });
  eo_handle* h = eo_newEx(0x10000);
  ASSERT_NE(h, nullptr);
  // The wanted rate is tried twice, then 8000, then 16000, which succeeds; params[5] ends as 3,
  // the code for that rate.
  EXPECT_EQ(spy::last()->joined(),
            "init 1.0 | device 0 11025 10 2200 0 2200 | device 0 11025 10 2200 0 2200 | device 0 8000 10 2200 0 2200 "
            "| device 0 16000 10 2200 0 2200");
  EXPECT_EQ(h->params[5], 3);
  es_delete(h);
  ei_setSynthSideFactory([](AppQueue* a, es_state* s, uint32_t l) -> SynthSide* {
    auto* p = new spy::Spy(a, s, l);
    p->formatCode = -4;
    return p;
  });
  EXPECT_EQ(eo_newEx(0x10000), nullptr) << "every attempt failed";
  // The factory is process-wide; without this line later handles would get sides that refuse every
  // format.
  ei_setSynthSideFactory(&spy::make);
}

}  // namespace

namespace {

TEST_F(Handle, PhonemesAreGeneratedFromTheManualQueueAndTheOutputComesBack) {
  char buffer[100];
  EXPECT_EQ(pv_generatePhonemes(h_, 100, buffer), 0) << "no callback";
  Calls calls;
  eo_registerCallback(h_, &record, &calls);
  EXPECT_EQ(pv_generatePhonemes(h_, 100, buffer), 0) << "not in manual mode";
  pv_setParam(h_, 0, 1);
  // Sending the pending parameters first clears them out of the way, so the log checked below
  // holds just the steps of phoneme generation.
  pv_sendParameters(h_);
  et_addText(h_, "word");
  drain();
  // The output moves from the device to the phoneme buffer and back within the call, and the
  // queued text is handed over between block and unblock.
  EXPECT_EQ(pv_generatePhonemes(h_, 100, buffer), 1);
  EXPECT_EQ(drain(),
            "device off | phonemes 100 | block | text 0 word | unblock | synthesize | synchronize | phonemes off | "
            "device 0 11025 10 2200 0 2200");
  EXPECT_EQ(h_->outputMode, kOutputDevice);
  EXPECT_EQ(h_->busy, 0);
  EXPECT_EQ(pv_generatePhonemes(nullptr, 100, buffer), 0);
}

TEST_F(Handle, DeletingFromInsideACallbackIsRefused) {
  struct Ctx {
    eo_handle* h;
    // The result starts at -1, so reading 0 afterwards proves both that the callback ran and that
    // es_delete refused.
    int32_t rc;
  } ctx{h_, -1};
  eo_registerCallback(
      h_,
      [](void*, int, uintptr_t, void* user) {
        auto* c = static_cast<Ctx*>(user);
        c->rc = es_delete(c->h);
        return 1;
      },
      &ctx);
  s_->syncReports = true;
  EXPECT_EQ(es_synchronize(h_), 1);
  EXPECT_EQ(ctx.rc, 0);
  EXPECT_EQ(h_->status & kStatusReentrant, kStatusReentrant) << "and the handle lives on";
}

}  // namespace

namespace {

TEST(HandleCreation, ALifeOfAHandleGivesItsMemoryBack) {
  spy::install();
  es_delete(eo_newEx(0x10000));  // first-use tables stay
  const pvv::ArenaStats before = pvv::arena_stats();
  eo_handle* h = eo_newEx(0x10000);
  ASSERT_NE(h, nullptr);
  Calls calls;
  eo_registerCallback(h, &record, &calls);
  int16_t buffer[32];
  pv_setOutputBuffer(h, 32, buffer);
  pv_setParam(h, 0, 1);
  pv_setParam(h, 1, 1);
  // The annotations make the handle cut this text into several queue entries, including one that
  // owns a string, so deletion has more than plain text to release.
  et_addText(h, "a `vs80 b `ui\"m\" `gfa3 c");
  et_insertIndex(h, 4);
  et_addText(h, "left in the queue");
  et_synthesize(h);
  // Added after et_synthesize and never synthesized, so es_delete has to release a queue that
  // still holds text.
  et_addText(h, "queued at the end");
  es_delete(h);
  // Arena memory that the handle took and did not return would leave fewer free bytes than before
  // it was created.
  EXPECT_EQ(pvv::arena_stats().free_bytes, before.free_bytes);
}

}  // namespace
