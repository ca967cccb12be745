// The synthesis thread of an engine instance: everything the synthesis
// side needs between requests.
//
// It holds the language in force and its engine wrapper (through the
// engine-data cache of its own engine registry), the romanizer manager,
// the filter manager, the index store and delayed index queue that tie
// index marks to text positions, the output target (a caller's sample
// buffer, a phoneme buffer or an audio format of the shared sound
// manager) and the app queue through which it reports to its owner.
//
// Every request is a message (st_* poster, *Run body). When the poster's
// thread has the owner's app queue as its inline queue the body runs at
// once on that thread (the main road); otherwise the message goes to the
// object's own queue thread ("SPKThrd") and runs there, and the owner's
// synchronize pumps the reports back. Posters build and commit under the
// state lock; bodies take it again only for the shared counters.
//
// Lock order: the state lock before the index-store lock;
// st_protectInitialization only with neither held.
#pragma once

#include <cstdint>

#include "Engine/Services/engine_instance.h"
#include "Engine/Services/engine_wrapper.h"
#include "Engine/Services/lists.h"
#include "Engine/Services/mempool.h"
#include "Engine/Services/messages.h"
#include "Engine/Services/registry.h"
#include "Engine/Services/sync.h"
#include "Engine/Services/synth_side.h"
#include "Engine/Services/threads.h"

struct pcm_cvt;
struct rz_manager;
struct sound_entry;
struct SoundManager;
class FilterManager;
class SoundThread;
class TextFilter;

// Pause modes: no pause annotations; a short pause at the end of input
// that does not end in a mark; also one in front of every qualifying mark.
enum : int32_t { kPauseNone = 0, kPauseAtEnd = 1, kPauseAtMarks = 2 };
// Sentence tail: nothing handed over since the last flush; ends in a mark;
// ends in something else.
enum : int32_t { kTailUnknown = 0, kTailMark = 1, kTailOther = 2 };

// Kinds of index records.
enum : int32_t {
  kIndexUser = 0,
  kIndexPhoneme = 1,
  kIndexCompletion = 2,
  kIndexWord = 3,
  kIndexString = 4,
  kIndexAudio = 5,
};

// The short pause annotation: a blank, a backquote, "p" and "1".
extern const char kShortPause[5];
// The default command sent when an engine is taken into use.
extern const char kDefaultCommand[];

// The concatenative record: it stores a few settings and answers every
// question with "no", so the concatenative branches are never taken.
struct cm_record {
  uint8_t language;
  uint8_t dialect;
  uint8_t voice;
  int32_t activeRate;
  uint8_t converter;  // 1 at construction
  int32_t inert[8];
};
// Stores which 2 (language and dialect from the id), 16 (voice) or 17
// (active sample rate); answers 0.
int32_t cm_setParam(cm_record* record, int32_t which, int32_t value);
int32_t cm_getActiveSampleRate(const cm_record* record);
inline int32_t cm_isConcatenativeVoice(const cm_record*) { return 0; }

struct st_index_record {
  int32_t kind;
  int32_t value;
};

class SynthThread final : public SynthSide {
 public:
  // stl_ctorWithLanguage: builds the parts, starts the OS thread, takes the
  // shared objects. A part that could not be made leaves status -2.
  SynthThread(AppQueue* app, es_state* state, uint32_t language);
  ~SynthThread() override;  // stl_dtor
  SynthThread(const SynthThread&) = delete;
  SynthThread& operator=(const SynthThread&) = delete;

  // ---- SynthSide ----
  int32_t initialize(const lang_id* language) override;
  int32_t addText(const char* text, int32_t length, int32_t flags) override;
  int32_t addParam(const char* text, int32_t length) override;
  int32_t changeLanguage(const lang_id* language) override;
  int32_t changeRomParam(int32_t which, int32_t value) override;
  int32_t changeFilter(int32_t parameter, int32_t filterId, int32_t mode, int32_t independent) override;
  int32_t changeVolume(int32_t parameter, int32_t value) override;
  int32_t changeSpeed(int32_t parameter, int32_t value) override;
  int32_t changeSpeedString(int32_t parameter, const char* name) override;
  int32_t changePitch(int32_t parameter, int32_t value) override;
  int32_t changePitchString(int32_t parameter, const char* name) override;
  int32_t changeFluctuation(int32_t parameter, int32_t value) override;
  int32_t changeFluctuationString(int32_t parameter, const char* name) override;
  int32_t changeVoice(int32_t voice) override;
  int32_t setPhonemeIndicies(int32_t flag) override;
  int32_t setWideband(int32_t flag) override;
  int32_t setPauses(int32_t mode) override;
  int32_t changeEmphasis() override;
  int32_t insertIndex(int32_t value) override;
  int32_t insertStringIndex(const char* text) override;
  int32_t insertAudioIndex(const char* text) override;
  int32_t block() override;
  int32_t unblock() override;
  int32_t synthesize() override;
  int32_t synchronize() override;
  int32_t stop() override;
  int32_t registerCallback(st_callback callback, void* data, void* instance, int32_t a, int32_t b) override;
  int32_t registerSampleBuffer(int16_t* buffer, int32_t bytes, audio_format* format) override;
  int32_t registerPhonemeBuffer(void* buffer, int32_t size) override;
  int32_t newAudioFormat(audio_format* format) override;
  int32_t deleteAudioFormat() override;
  int32_t newFilter(uint32_t language, int32_t id, void** out) override;
  int32_t activateFilter(void* filter) override;
  int32_t activateFilterById(int32_t id, int32_t flag) override;
  int32_t deactivateFilterById(int32_t id, int32_t flag) override;
  void deleteFilterByNumbers(int32_t a, int32_t b) override;
  int32_t getAvailableFilters(uint32_t language, int32_t* ids, int32_t* count) override;
  void getFilterDescription(uint32_t language, int32_t id, char* out) override;
  const char* filterText(const char* text) override;
  void* filterManager() override;
  void* romanizerManager() override;

  // ---- Fields, in the order the thread keeps them ----
  QueueThread qt;
  pcm_cvt* converter = nullptr;
  eng_registry registry{};
  EngineWrapper* wrapper = nullptr;
  lang_id tag{};
  Mutex stateLock;
  int32_t busy = 0;
  int32_t pending = 0;
  int32_t outstanding = 0;
  int32_t lastMark = 0;
  el_list delayed{};
  sound_entry* audioFormat = nullptr;
  int32_t outputFormat[3] = {0, 0, 0};  // channels code, rate, bits
  SoundThread* sound = nullptr;
  mm_pool indexStore{};
  Mutex indexLock;
  JynEvent soundDone{0};
  AppQueue* app;
  es_state* state;
  int16_t* sampleBuffer = nullptr;
  int32_t sampleBytes = 0;
  int32_t sampleCount = 0;
  void* phonemeBuffer = nullptr;
  char* phonemeWork = nullptr;
  int32_t phonemeLength = 0;
  int32_t phonemeCollected = 0;
  int32_t engineErrorPosted = 0;
  int32_t romanizerErrorPosted = 0;
  int32_t soundFailed = 0;
  CountingSemaphore* blockSemaphore = nullptr;
  rz_manager* romanizer = nullptr;
  jyn_queue* marks = nullptr;
  int32_t callbackFlags = 0;
  int32_t status = 0;
  int32_t corporaVersion = 0;
  cm_record* concat = nullptr;
  int32_t engineCommand = 0;
  int32_t oldEngine = -1;
  FilterManager* filters = nullptr;
  TextFilter* currentFilter = nullptr;
  uint8_t concatResetPending = 0;
  int32_t concatActive = 0;
  int32_t wideband = 0;
  int32_t pauseMode = kPauseAtEnd;
  int32_t tailState = kTailUnknown;

  // The commit site of this thread's posters.
  msg_commit_site site() { return {app, &qt, &stateLock, &outstanding, &busy}; }
  // Takes n off the outstanding work under the state lock.
  void workDone(int32_t n);
};

// The factory the engine instance uses by default.
SynthSide* stl_newSynthSide(AppQueue* app, es_state* state, uint32_t language);

// ---- The thread's own operations ----
int32_t stl_initialize(SynthThread* t, const lang_id* tag);
// 0, -15 when a flush of the engine wrapper failed, -16 for sound-output
// trouble. Not from the synthesis thread itself.
int32_t stl_stop(SynthThread* t);
int32_t stl_stop_after_cancel(SynthThread* t);
void changeLanguageRun(SynthThread* t, const lang_id* tag);
// A language tag with id 0 and its text.
lang_id sti_langCtor();

// For tests and diagnostics: the process-wide objects.
SoundManager* st_soundManager();
eng_registry* st_phonemes();
int32_t st_liveThreads();

// ---- Engine worker ----
void addTextRun(SynthThread* t, const char* text, int32_t length, int32_t sequence, int32_t textFlags);
void synthesizeRun(SynthThread* t, int32_t sequence);
int32_t stw_addTextToEngine(SynthThread* t, const char* sentence, int32_t length);
// The characters the engine reports consumed for text of n bytes it is
// given: an escape and its character count as one, and the end of a
// sentence that does not end in a space as one more.
int32_t stw_engineChars(const char* text, int32_t n);
int32_t stw_processRemaining(SynthThread* t);
int32_t stw_isOldEngine(SynthThread* t);
// 1 when an engine is installed for tag; dialect 3 means the first
// installed of 0, 1 and 2, and tag is rewritten to it.
int32_t stw_checkLanguage(SynthThread* t, lang_id* tag);
// format: channels code, rate, bits. 0, -4 for a rate the engine cannot
// serve, or the converter's or engine's error.
int32_t stw_createAudioConverter(SynthThread* t, const int32_t format[3]);
int32_t stw_engineInitialize(SynthThread* t, EngineWrapper* w);
void stw_removeCharsFromEngine(SynthThread* t, int32_t count);

// 0, 1 or 2 (kTail*).
int32_t tailOf(const char* text, int32_t length, int32_t previous);
// -1 only closers (or nothing) in [start, end), 1 ends in a mark, else 0.
int32_t endsInMark(const char* text, int32_t start, int32_t end);
// The text with a short pause in front of every qualifying mark (a new
// arena text), or null when no mark qualifies.
char* shortenMarks(const char* text, int32_t length, int32_t* outLength);
// 1 converted, 0 malformed (the source copied unchanged). Code points
// without a byte become a space; overlong forms and surrogates are
// malformed.
int32_t utf8ToWestern(const char* source, int32_t length, char* destination, const rvm_lang* language);

// ---- Callbacks and services ----
int32_t sti_newIndex(SynthThread* t);
// The record of a handle in use, else null.
st_index_record* sti_getIndex(SynthThread* t, int32_t handle);
void sti_deleteIndex(SynthThread* t, int32_t handle);
void sti_deleteAll(SynthThread* t);

void stb_postEngineError(SynthThread* t);
// kind 1: language change (code 10); else code 9.
void stb_postRomanizerError(SynthThread* t, int32_t kind);
void stb_postSoundError(SynthThread* t);
void stb_sendRemainingSamplesToUser(SynthThread* t);
void stb_sendPhonemesToUser(SynthThread* t);
void stb_sendRemainingPhonemesToUser(SynthThread* t);
void stb_postIndexToUser(SynthThread* t, int32_t handle);

void stb_wordCallback(SynthThread* t, int32_t count);
void stb_synthIndexCallback(SynthThread* t, int32_t handle);
void stb_phonemeCallback(SynthThread* t, int32_t phoneme, int32_t position);
void stb_userIndexCallback(SynthThread* t);
void stb_annoCallback(SynthThread* t, int32_t type, int32_t value);
// 32-bit samples; answers the rate converter (null when none).
pcm_cvt* stb_synthCallback(SynthThread* t, int32_t count, const int32_t* samples);

extern "C" {
int32_t stb_staticSynthCallback(const int16_t* samples, int32_t count, void* thread);
void stb_staticSynthIndexCallback(int32_t handle, void* thread);
void stb_staticPhonemeCallback(int32_t phoneme, int32_t position, void* thread);
int32_t stb_staticWordCallback(int32_t count, void* thread);
void stb_staticUserIndexCallback(void* thread, uint32_t argument);
void stb_staticWordIndexCallback(int32_t value, void* thread);
// A caller's index handed to the engine where the speech has got to; 0
// when no index record could be made.
int32_t stb_staticUserIndexNow(int32_t value, void* thread);
// The rules will never report the blank they counted after the last piece
// of text handed to them (a piece that ends in no blank; stw_engineChars
// counts it): it comes off the characters pending and off the lead of the
// index that followed the piece, the last one queued.
void stb_staticPieceBlankTakenBack(void* thread);
int32_t stb_staticAnnoCallback(int32_t type, int32_t value, void* thread);
int stb_staticDeviceIndexCallback(int32_t handle, uint32_t thread);
}

void stf_reportingOff(SynthThread* t);
void stf_reportingOn(SynthThread* t);

// ---- Engine-data cache ----
EngineData* ea_getEngineData(eng_registry* registry, const lang_id* tag);
EngineWrapper* ea_getEngine(eng_registry* registry, const lang_id* tag);
int32_t ea_getCallbackFnFlag(eng_registry* registry, const lang_id* tag);
void ea_removeEngine(eng_registry* registry, const lang_id* tag);
// "Corpora" of the dialect's section as a.b.c.d packed a<<24|b<<16|c<<8|d;
// 0 when absent.
int32_t ea_getCorporaVersion(eng_registry* registry, const lang_id* tag);
