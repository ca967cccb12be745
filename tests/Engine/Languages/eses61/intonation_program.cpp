/*
 * Builds two rule programs from one shared list of tone rules, so that tests can watch the F0
 * output at two depths. In the first, insert_f0 is a recorder that fills `targets`; in the second
 * the common insert_f0 rule runs and the track call beneath it fills `points`. Each program is
 * read from the intonation data once, on first use, and bound into its own language record. Both
 * vectors are process-wide and only grow here, so the caller empties them between runs, and a
 * program must be bound before its rules are run.
 */
#include "tests/Engine/Languages/eses61/intonation_program.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Languages/common/phrasing/phrasing_rules.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Languages/eses61/intonation/intonation.h"
#include "Engine/Languages/eses61/speech/speech.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/enus61/speech/stage_program.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace tstt {

std::vector<Target> targets;
std::vector<Point> points;

namespace {

// The cell's type tag decides the read: a short as such, anything else as a whole word. A Real
// would therefore come back as its raw word, which is why point() does not read its time through
// here.
int32_t value_of(uint32_t var) {
  const void* v = pvv::at(var);
  return rvm::var_type(v) == rvm::kTypeShort ? rvm::var_short(v) : rvm::var_word(v);
}

// insert_f0(anchor, time, level): records the target.
int32_t record(void* in, uint32_t, uint32_t at, uint32_t time, uint32_t level) {
  // A zero reference fails the rule before any cell is read, so nothing half-filled is recorded.
  if (in == nullptr || at == 0 || time == 0 || level == 0) return pvv::kRuleFailed;
  // Targets are kept in call order, so a test that compares the whole vector checks the order of
  // placing too.
  targets.push_back({rvm::var_pointer(pvv::at(at)), value_of(time), value_of(level)});
  return pvv::kRuleSucceeded;
}

// addStreamArrayPtVal(track, value, time, ...): records the point.
int32_t point(void* in, uint32_t, uint32_t track, uint32_t value, uint32_t time, uint32_t fourth, uint32_t fifth) {
  // The last two arguments must be present but are not recorded.
  if (in == nullptr || track == 0 || value == 0 || time == 0 || fourth == 0 || fifth == 0) return pvv::kRuleFailed;
  // The time keeps its fraction: 3 % of a 60 ms phone is 1.8 ms, which a test then reads as 1
  // through to_int().
  points.push_back({value_of(track), value_of(value), rvm::Real::raw(rvm::var_word(pvv::at(time)))});
  return pvv::kRuleSucceeded;
}

#define I(X, name) X(shared, name, ::eses61::intonation::name##_rule)
// Binds a name to another rule's body: high_star_low_tone, for instance, runs
// low_high_star_tone_rule. A change to that body changes both names.
#define IA(X, name, body) X(shared, name, ::eses61::intonation::body##_rule)
#define US(X, name) X(shared, name, ::lang_common::intonation::name##_rule)
#define COMMON(X, name) X(shared, name, ::lang_common::intonation::spanish_form::name##_rule)
#define TSTT_TONE_RULES(X)                                                                                           \
  I(X, prenucl_f0) I(X, postnucl_f0) I(X, phr_initial_F0) I(X, position_t_ptrs) I(X, span_position_t_ptrs) I(X, phrase_tone)      \
  I(X, high_tone) I(X, low_tone) I(X, low_high_star_tone) IA(X, high_star_low_tone, low_high_star_tone)                     \
  I(X, low_star_high_tone) IA(X, high_low_star_tone, low_star_high_tone) I(X, span_high_star_low_tone)                    \
  IA(X, span_low_high_star_tone, span_high_star_low_tone) I(X, span_low_star_high_tone)                                \
  IA(X, span_high_low_star_tone, span_low_star_high_tone) I(X, nucl_high_tone) I(X, nucl_low_tone)                        \
  I(X, nucl_low_high_star_tone) I(X, nucl_high_star_low_tone) I(X, nucl_low_star_high_tone)                               \
  IA(X, nucl_high_low_star_tone, nucl_low_star_high_tone) I(X, span_nucl_high_star_low_tone)                           \
  I(X, span_nucl_low_star_high_tone) IA(X, span_nucl_high_low_star_tone, span_nucl_low_star_high_tone)                \
  I(X, span_phr_initial_F0) I(X, first_postnucl_accent) I(X, is_target_syll) I(X, span_prenucl_f0) I(X, span_postnucl_f0)       \
  I(X, insert_phrase_final_tones) I(X, span_high_tone) I(X, calculate_values) I(X, cast_high_tone) I(X, span_nucl_high_tone)     \
  I(X, span_low_tone) I(X, span_nucl_low_tone) I(X, span_nucl_low_high_star_tone) I(X, span_postnucl_high_tone)              \
  I(X, span_first_postnucl_accent) I(X, set_first_postnuc_value) I(X, span_phrase_tone) I(X, span_boundary_tone)              \
  I(X, cast_phr_initial_F0) X(shared, init_phr_feature_vars, ::eses61::speech::init_phr_feature_vars_rule) I(X, insert_target_t3) I(X, cast_position_t_ptrs) I(X, set_f0_range_ptrs) US(X, nucl_f0)           \
  US(X, realize_prenucl_tone) US(X, modulate_pwind) US(X, add_f0_for_new_voice) US(X, init_voice_vars)                       \
  US(X, set_f0_wind_and_base) US(X, f0_step) US(X, init_nuclwrd_vars) COMMON(X, init_phrase_inton_vars)                      \
  X(shared, num_words_in_range, ::lang_common::phrasing::num_words_in_range_rule) X(shared, find_most_stressed_syll, ::lang_common::speech::find_most_stressed_syll_rule) X(shared, init_word_inton_vars, ::eses61::speech::init_word_inton_vars_rule) US(X, generate_intonation) US(X, init_syll_inton_vars) US(X, add_f0_for_next_voice) X(kernel, in_syllable, &::rvm::native::in_syllable)
// With insert_f0 recorded, or with the program's own insert_f0 and the
// points of the F0 track recorded.
#define TSTT_RULES(X) TSTT_TONE_RULES(X) X(kernel, insert_f0, &record)
// record() is not bound in this program, so its runs leave `targets` as it was.
#define TSTF_RULES(X) \
  TSTT_TONE_RULES(X) US(X, insert_f0) US(X, valid_f0_posn) X(kernel, addStreamArrayPtVal, &point)
RVM_PROGRAM(ProgT, TSTT_RULES);
RVM_PROGRAM(ProgF, TSTF_RULES);

int link_new(void* instance) { return tst::module_link_new(instance, static_cast<uint8_t>(eses61::kStreamCount)); }

// The test program has the Castilian program's streams, globals and
// intonation data.
const enus61_test::ProgramShape& shape() {
  // Built on the first call, so globals() and global_count() are not called during static
  // initialization.
  static const enus61_test::ProgramShape s{eses61_data_files,    eses61::kManifestStreams, eses61::kStreamCount,
                                           eses61::kInstanceSize, eses61::globals(),        eses61::global_count(),
                                           eses61::kStreamTable,  link_new};
  return s;
}

// A template because the two rule tables are passed as they are, whatever their types. The flag
// belongs to the program it comes with: sharing one flag between two programs would leave the
// second unread.
template <class Rules>
enus61_test::StageProgram& make(enus61_test::StageProgram& p, std::once_flag& once, const Rules& rules, int32_t id) {
  std::call_once(once, [&] {
    enus61_test::read_stage_program(p, {"intonation/intonation.data", "intonation/phrase_tone_castilian.data"}, id, "Parlandor Test T", rules, shape());
  });
  return p;
}
enus61_test::StageProgram& program(bool full) {
  static enus61_test::StageProgram recorded, track;
  static std::once_flag once_recorded, once_track;
  // Only the program asked for is read. Both are static, so references and pointers into them
  // outlast the call.
  return full ? make(track, once_track, ProgF_program, 0x20007) : make(recorded, once_recorded, ProgT_program, 0x20006);
}

// One plain function for each program, with the choice fixed inside, since the hook receives only
// the instance. Each must be bound with the language of the same program.
int set_dict_new(void* instance) { return rvm::install_tables(instance, program(false).store); }
int set_dict_new_full(void* instance) { return rvm::install_tables(instance, program(true).store); }

}  // namespace

// Zeroed at the start, so an id of 0 means not bound.
rvm_lang lang{}, lang_full{};

// The index holds only for the program of the same flag, as the two lists end differently; a name
// not in the list gives -1.
int rule(const char* name, bool full) {
  const char* const* names = full ? ProgF_decl::names : ProgT_decl::names;
  for (int i = 0; names[i] != nullptr; ++i)
    if (std::string_view(names[i]) == name) return i;
  return -1;
}

// Serves both programs, as they are read from the same data files and shape.
const rvm::Manifest& manifest() { return program(false).manifest; }

const rvm::TableDecl* table(const char* name) {
  for (const rvm::TableDecl& t : program(false).data.tables)
    if (std::strcmp(t.name, name) == 0) return &t;
  return nullptr;
}

bool bind_program(bool full) {
  static std::once_flag once, once_full;
  if (full)
    std::call_once(once_full, [] { enus61_test::bind_stage_program(program(true), lang_full, "tstf", set_dict_new_full, shape()); });
  else
    std::call_once(once, [] { enus61_test::bind_stage_program(program(false), lang, "tstt", set_dict_new, shape()); });
  // A bind that returned without setting the id is not tried again, so later calls give false as
  // well.
  return (full ? lang_full : lang).id != 0;
}

}  // namespace tstt
