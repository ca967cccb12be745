// Native rule kernels: native functions that do the work of one rule (or a
// few rules of one shape) of a rule program, with exactly the rule's
// arguments, effects and result (0 success, 94 failure).
//
// A kernel finds the module globals it needs through the program's layout
// records: byte offsets of global cells counted from the start of the
// module globals (instance byte 176), so one kernel serves programs that
// keep the same global at different places. Programs declare their
// layouts by global name; binding resolves the names against the
// program's manifest, checks that each names an existing global of the
// expected kind, and fails the program otherwise, so a kernel never reads
// outside its program's globals.
//
// Every kernel runs in the common frame (KernelFrame): it fails at once
// after a rule error or a cancellation (the thread's cancel hook is asked
// on every 64th poll), clears a pending branch, and leaves the scan, the
// pointer registers and the test result as it found them on every way
// out. A walk over the chart's step limit inside a kernel raises the rule
// error into the outermost landing, so the rule call that entered the
// program returns as cancelled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_program.h"

// The input layout: nine byte offsets of module globals.
struct rvm_input_layout {
  uint32_t entry[9];
};
static_assert(sizeof(rvm_input_layout) == 36);

// The segment layout: twenty-seven 16-bit entries. Entry 26 holds two
// bytes: the low byte the phone stream's `manner_of_artic` code that
// exempts a boundary phone from the speed factors, the high byte the
// number of the phone's `after` field.
struct rvm_segment_layout {
  uint16_t entry[27];
};
static_assert(sizeof(rvm_segment_layout) == 54);

// A module's filter endpoint: adjusts a track value for the voice (the
// value kernels), or (the voicing kernel) answers 0 when the kernel is to
// write the interval itself.
typedef int32_t (*kavro61_filter_fn)(void* instance, int32_t track, int32_t value, int32_t a, int32_t b);
// A module's duration hook: answers the adjusted duration.
typedef int32_t (*kavro61_duration_hook)(void* instance, int32_t kind, int32_t duration, int32_t type,
                                         uint32_t b_variable, uint32_t kind_variable);

namespace rvm {

// A kernel's failure: the rule fails.
constexpr int32_t kKernelFail = 94;

// The streams of the programs that bind kernels, at the same numbers in
// each of them.
constexpr int kStreamCharCount = 0;
constexpr int kStreamInput = 1;
constexpr int kStreamPhone = 2;
constexpr int kStreamMorph = 3;
constexpr int kStreamWord = 4;
constexpr int kStreamSyllable = 7;
constexpr int kStreamDuration = 8;
// Field numbers the kernels read.
constexpr int kInputLetcase = 1;
constexpr int kInputLetterType = 4;
constexpr int kPhoneName = 0;
constexpr int kPhoneClass = 1;
constexpr int kPhoneManner = 4;

// Input layout entries.
enum InputEntry : int {
  kInCurrent = 0,       // pointer: current input position
  kInLastCounted = 1,   // pointer: last counted input position
  kInUnnormalized = 2,  // short: unnormalized character count
  kInNormalized = 3,    // short: normalized token count
  kInModeA = 4,         // short: first mode global
  kInModeB = 5,         // short: second mode global
  kInMinFirst = 6,      // short: kind 2 first minimum
  kInMinSecond = 7,     // short: kind 2 second minimum
  kInModeC = 8,         // short: third mode global
  kInputEntries = 9
};

// Segment layout entries.
enum SegmentEntry : int {
  kSegVoicingTest = 0,   // compound: voicing test variable
  kSegVoicingEnable = 1, // short
  kSegVoicingPoint = 2,  // real: non-zero writes the voicing track as a point
  kSegTrackAV = 3,       // short track numbers
  kSegTrackAF = 4,
  kSegTrackFNP = 5,
  kSegTrackFNZ = 6,
  kSegFricRef = 7,       // pointer
  kSegFricTime = 8,      // real
  kSegSpeed1 = 9,        // real: percent x 10000
  kSegSpeed2 = 10,       // real
  kSegSpeedRef = 11,     // pointer
  kSegSpeedFlag = 12,    // short
  kSegMinDur = 13,       // short, whole units
  kSegMinDurSpecial = 14,
  kSegSpecialKind = 15,
  kSegRecordKind = 16,
  kSegRecordedDur = 17,
  kSegLenA = 18,         // lengthening test values (short)
  kSegLenB = 19,
  kSegLenC = 20,
  kSegGateLow = 21,
  kSegGateHigh = 22,
  kSegGateEqA = 23,
  kSegGateEqB = 24,
  kSegLenFlag = 25,
  kSegPhoneBytes = 26,
  kSegmentEntries = 27
};

// One layout entry by name: the global it designates and the layout code
// that global must have. A null name leaves the entry 0 (unused).
struct LayoutSlot {
  const char* global;
  uint8_t code;
};

// A program's layouts by name. input_end, accent_fallback, accent_start
// and accent_result are the places some kernels read outside the layouts
// (the input-end position; the most-stressed-syllable search's fallback,
// start and result positions), all pointer globals.
struct KernelLayoutDecl {
  LayoutSlot input[kInputEntries];
  LayoutSlot segment[kSegPhoneBytes];
  uint8_t vc_code;       // entry 26, low byte
  uint8_t after_field;   // entry 26, high byte
  const char* input_end;
  const char* accent_fallback;
  const char* accent_start;
  const char* accent_result;
};

// A program's bound layouts: offsets from the start of the module globals.
struct KernelLayouts {
  rvm_input_layout input;
  rvm_segment_layout segment;
  uint32_t input_end;
  uint32_t accent_fallback;
  uint32_t accent_start;
  uint32_t accent_result;
  bool bound;
};

// The byte offset (from the start of the module globals) of the cell of
// the named global of manifest m; -1 when absent.
int32_t global_offset(const Manifest& m, const char* name);

// Resolves decl against the manifest of the just-bound record and
// registers the result for the record (kernel_layouts). A name that is
// missing, or that names a global of another kind, unbinds the record
// (id 0, instance size 0) and names the faults in error. out must live as
// long as the record.
bool bind_kernel_layouts(const Manifest& m, rvm_lang* record, const KernelLayoutDecl& decl, KernelLayouts* out,
                         std::string* error);

// The layouts registered for a record, or null.
const KernelLayouts* kernel_layouts(const rvm_lang* record);

// The layouts of the US English and German programs and of the frication
// wrappers of the other Latin-script programs, by global name.
extern const KernelLayoutDecl kEnglishLayouts;
extern const KernelLayoutDecl kGermanLayouts;
extern const KernelLayoutDecl kFricationWrapperLayouts;

// The offsets the US English ("english") and German ("german") programs and
// the frication wrappers of the other Latin-script programs ("engb",
// "frfr", "frca", "esmx", "ptbr", "fifi", "itit", "zhcn", "kokr") keep the
// globals of their layouts at (data/kernel_layouts.txt): a program whose
// globals follow its module's order binds to exactly these. Entries a
// layout leaves unset read kAnyOffset. False for another program.
constexpr uint32_t kAnyOffset = 0xFFFFFFFFu;
struct ReferenceLayouts {
  uint32_t input[kInputEntries];
  uint32_t segment[kSegPhoneBytes];
  uint8_t vc_code, after_field;
  uint32_t places[4];  // input end, accent fallback, start, result
};
bool reference_layouts(const char* program, ReferenceLayouts* out);
// Where bound layouts differ from a reference, one entry a clause; empty
// when they agree.
std::string layout_differences(const KernelLayouts& bound, const ReferenceLayouts& reference);

// ---- Module globals through layout offsets ---------------------------------
inline unsigned char* global_cell(void* instance, uint32_t offset) {
  return static_cast<unsigned char*>(instance) + kGlobalsStart + offset;
}
inline int16_t global_short(void* in, uint32_t off) { return pvv::load<int16_t>(global_cell(in, off), 2); }
inline void set_global_short(void* in, uint32_t off, int16_t v) { pvv::store<int16_t>(global_cell(in, off), 2, v); }
inline int32_t global_word(void* in, uint32_t off) { return pvv::load<int32_t>(global_cell(in, off), 4); }
inline void set_global_word(void* in, uint32_t off, int32_t v) { pvv::store<int32_t>(global_cell(in, off), 4, v); }

// ---- The common frame --------------------------------------------------------
class KernelFrame {
 public:
  // Runs the entry checks; ok() tells whether the kernel may go on.
  explicit KernelFrame(void* instance);
  ~KernelFrame();
  KernelFrame(const KernelFrame&) = delete;
  KernelFrame& operator=(const KernelFrame&) = delete;
  bool ok() const { return ok_; }

 private:
  void* in_;
  bool ok_ = false;
  bool saved_ = false;
  rvm_scan_state scan_{};
  rvm_location lpta_{};
  rvm_location rpta_{};
  uint8_t test_result_ = 0;
};

// Raises the rule error of a kernel walk over the step limit: the error
// flag is set and the outermost landing taken.
[[noreturn]] void kernel_walk_limit(void* instance);

// A kernel's bounded walk along chart links.
class KernelWalk {
 public:
  explicit KernelWalk(void* instance, int32_t limit = kWalkLimit) : in_(instance), left_(limit) {}
  void step() {
    if (--left_ < 0) kernel_walk_limit(in_);
  }
  // A walk that stops silently at its bound: false once the bound is hit.
  bool more() { return --left_ >= 0; }

 private:
  void* in_;
  int32_t left_;
};

// ---- Chart steps of the kernels ---------------------------------------------------
// The position held by a pointer global.
inline uint32_t global_pointer(void* in, uint32_t off) { return static_cast<uint32_t>(global_word(in, off)); }
// Starts the scan at position on the stream, rightward or leftward; false
// when the position is not on it.
bool kernel_scan_from(void* instance, uint32_t position, int stream, bool rightward);
// The token of stream s next to mark m in the direction, sync marks
// skipped (a bounded kernel walk); 0 at the end of the stream.
uint32_t kernel_token_beside(void* instance, uint32_t m, int s, bool rightward);
// Field f of a token as a number (a byte or a short as declared); -1 for
// a field the stream does not have.
int32_t kernel_field(int stream, uint32_t token, int f);

// Named lists of words in a compiled-in table text: lines "name<TAB>word
// word ..." (words apart by blanks or tabs); lines starting with # are
// comments.
std::vector<std::pair<std::string, std::vector<std::string>>> named_lists(std::string_view text);

// ---- Arguments ------------------------------------------------------------------
// The variable cell of an argument, or null when it is missing.
inline void* arg_cell(uint32_t argument) { return pvv::at(argument); }
// Reads an integer argument; false when missing or unreadable.
bool arg_int(void* instance, uint32_t argument, int32_t* value);
// Reads a real argument (value x 10000); false when missing or unreadable.
bool arg_real(void* instance, uint32_t argument, int32_t* value);
// The chart position held by a pointer argument; 0 when missing or unset.
uint32_t arg_pointer(uint32_t argument);
// Writes an integer result as the 16-bit value of the result cell.
inline void set_result_short(uint32_t argument, int32_t value) {
  pvv::store<int16_t>(pvv::at(argument), 2, static_cast<int16_t>(value));
}
// Writes a real into a variable cell's 32-bit value.
inline void set_result_word(uint32_t argument, int32_t value) { pvv::store<int32_t>(pvv::at(argument), 4, value); }

// The character (a byte of the module's 8-bit character set) that input
// code stands for in the module's character list: the record's code-point
// table, or the input stream's one-character name values for a program
// without one; -1 for a code the list does not have.
int32_t input_character(void* instance, int32_t code);

// ---- Counting steps shared by the input kernels --------------------------------
// initial plus the number of tokens of stream between positions a and b
// (a 16-bit count).
int32_t count_range(void* instance, uint32_t a, uint32_t b, int stream, int32_t initial);
// How many characters of the caller's text a position stands for, from
// base and the layout's counts (a 16-bit count); input_end is the offset
// of the input-end position global.
int32_t count_unnormalized(void* instance, uint32_t position, int32_t base, const rvm_input_layout* layout,
                           uint32_t input_end);

// The duration scaled by the speed factors in force at the position
// (layout entries 9-12 and 26), rounded half away from zero in two steps.
int32_t speed_value(void* instance, const rvm_segment_layout* layout, int32_t duration, uint32_t position);

}  // namespace rvm

extern "C" {

// ---- Syllables, stress, speed and durations -------------------------------------
int32_t kavro61_record_in_syllable(void* instance, uint32_t a_var, uint32_t syllable_var, uint32_t c_var);
// field: the number of the word stream's `annot` field.
int32_t kavro61_record_unstressed(void* instance, uint32_t from_var, uint32_t to_var, int32_t field);
// Reads and writes the program's accent places (KernelLayouts).
int32_t kavro61_record_last_accent(void* instance);
int32_t kavro61_segment_speed(void* instance, const rvm_segment_layout* layout, uint32_t duration_var,
                              uint32_t position_var);
int32_t kavro61_segment_duration_with(void* instance, const rvm_segment_layout* layout, uint32_t duration_var,
                                      uint32_t a_var, uint32_t b_var, uint32_t kind_var, kavro61_duration_hook hook);

// ---- Input counting and token ranges ------------------------------------------
int32_t count_args(void* instance, uint32_t from_var, uint32_t to_var, uint32_t count_var, int32_t stream,
                   int32_t cumulative);
int32_t kavro61_input_normalized(void* instance, const rvm_input_layout* layout);
int32_t kavro61_input_unnormalized(void* instance, uint32_t position_var, uint32_t count_var,
                                   const rvm_input_layout* layout);
int32_t kavro61_input_total(void* instance, uint32_t count_var, const rvm_input_layout* layout);
int32_t kavro61_input_single(void* instance, uint32_t from_var, uint32_t to_var, uint32_t normalized_var,
                             uint32_t unnormalized_var, const rvm_input_layout* layout);
int32_t kavro61_input_minimum(void* instance, uint32_t kind_var, uint32_t first_var, uint32_t second_var,
                              const rvm_input_layout* layout);
// Without a layout the count is always made.
int32_t word_args(void* instance, uint32_t from_var, uint32_t to_var, uint32_t count_var,
                  const rvm_input_layout* layout);
int32_t kavro61_input_space(void* instance, uint32_t position_var, uint32_t after_var);
int32_t kavro61_input_inside(void* instance, uint32_t position_var);
int32_t kavro61_input_uppercase(void* instance, uint32_t position_var, uint32_t flag_var);

// ---- Parameter tracks --------------------------------------------------------
// The value on the track at t1 (a point when t2 is t1), else from t1 to
// t2: 0 written, 1 refused (no such track, a time before the track's last
// one, or no room).
int32_t kavro61_submit_interval(void* instance, int32_t track, int32_t value, int32_t t1, int32_t t2);
int32_t append_interval(void* instance, uint32_t track_var, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                        kavro61_filter_fn filter);
int32_t kavro61_segment_point(void* instance, uint32_t track_var, uint32_t value_var, uint32_t time_var,
                              uint32_t fourth_var, uint32_t fifth);
// The same two writers failing (kKernelFail) when the track refuses the
// value, for the programs whose stream-array rules answer a refusal.
int32_t append_interval_reporting(void* instance, uint32_t track_var, uint32_t value_var, uint32_t t1_var,
                                  uint32_t t2_var);
int32_t kavro61_segment_point_reporting(void* instance, uint32_t track_var, uint32_t value_var, uint32_t time_var,
                                        uint32_t fourth_var, uint32_t fifth);
int32_t kavro61_segment_voicing_custom(void* instance, const rvm_segment_layout* layout, uint32_t value_var,
                                       uint32_t t1_var, uint32_t t2_var, uint32_t a_var, uint32_t b_var,
                                       int32_t extra, kavro61_filter_fn filter);
// The plain voicing writer (the doAV kernel's), failing (kKernelFail) when
// the AV track refuses the value, for the programs that count refusals.
int32_t kavro61_segment_voicing_reporting(void* instance, const rvm_segment_layout* layout, uint32_t value_var,
                                          uint32_t t1_var, uint32_t t2_var, uint32_t a_var, uint32_t b_var);
int32_t kavro61_segment_frication_gain_default(void* instance, const rvm_segment_layout* layout,
                                               uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                                               uint32_t a_var, uint32_t b_var, int32_t gain, int32_t fallback);
int32_t kavro61_segment_frication(void* instance, const rvm_segment_layout* layout, uint32_t value_var,
                                  uint32_t t1_var, uint32_t t2_var, uint32_t a_var, uint32_t b_var);
int32_t kavro61_segment_nasal_pole(void* instance, const rvm_segment_layout* layout, kavro61_filter_fn filter,
                                   uint32_t value_var, uint32_t t1_var, uint32_t t2_var, uint32_t a_var,
                                   uint32_t b_var);
int32_t kavro61_segment_nasal_zero(void* instance, const rvm_segment_layout* layout, kavro61_filter_fn filter,
                                   uint32_t value_var, uint32_t t1_var, uint32_t t2_var, uint32_t a_var,
                                   uint32_t b_var);

// The frication rules of the programs whose layouts set only the
// frication entries; each uses the wrapper layout bound for its program.
int32_t kavro_engb61_doAF(void* instance, uint32_t ignored, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                          uint32_t a_var, uint32_t b_var);
int32_t kavro_esmx61_doAF(void* instance, uint32_t ignored, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                          uint32_t a_var, uint32_t b_var);
int32_t kavro_frfr61_doAF(void* instance, uint32_t ignored, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                          uint32_t a_var, uint32_t b_var);
int32_t kavro_frca61_doAF(void* instance, uint32_t ignored, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                          uint32_t a_var, uint32_t b_var);
int32_t kavro_itit61_doAF(void* instance, uint32_t ignored, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                          uint32_t a_var, uint32_t b_var);
int32_t kavro_ptbr_doAF(void* instance, uint32_t ignored, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                        uint32_t a_var, uint32_t b_var);
int32_t kavro_fifi_doAF(void* instance, uint32_t ignored, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                        uint32_t a_var, uint32_t b_var);
int32_t kavro_zhcn61_doAF(void* instance, uint32_t ignored, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                          uint32_t a_var, uint32_t b_var);
int32_t kavro_kokr61_doAF(void* instance, uint32_t ignored, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                          uint32_t a_var, uint32_t b_var);
}
