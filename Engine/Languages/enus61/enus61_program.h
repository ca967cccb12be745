// The US English program's own view of itself: its manifest, its rule rows
// and the module set-up, for the program's files and its tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine/Languages/common/frame/constants.h"
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/enus61/lexicon/lexicons.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/program/rvm_record.h"

extern const rvm::EmbeddedFile enus61_data_files[];
// The store the data texts make, packed by the build (enus61.data).
extern const rvm::EmbeddedFile enus61_data_image[];
extern const rvm::EmbeddedFile enus61_lexicon_files[];

namespace enus61 {

constexpr int kRuleCount = 1021;
constexpr int kStreamCount = 9;
constexpr int32_t kDialect = 0x10000;
constexpr int32_t kInstanceSize = 4400;
constexpr int32_t kRuleFailed = 94;
// The logical files of the module frame that its rules use.
using lang_common::kFileErrorout;
using lang_common::kFileSprout;
using lang_common::kFileWordsin;

// The program's rule rows, made from its declaration list
// (enus61_rules.inc) by the runtime's form: the rule table, the rows'
// kinds and stubs, the bindings of its rule bodies.
const rvm::ProgramRules& program_rules();
// The rule table (program_rules().rules).
extern const rvm_rule* const kRules;
// The row of a rule name; -1 when the program has no such rule.
int rule_index(const char* name);
// The engine's entry points of the record, each running its rule as a new
// run (rvm::run_entry).
void set_entry_points(rvm_lang* record);

// Resolves the globals of the hand-written rules against the manifest;
// false, with what is missing added to missing, when the program lacks one.
bool resolve_rule_globals(const rvm::Manifest& m, std::string* missing);

// The sentence driver's word loop on a normalized sentence, for the tools
// and tests that look at a spoken sentence's chart and tracks (the common
// folder's driver, which runs the rules of the instance's own program).
using lang_common::text::speak_sentence_words;

// Declarations (those of the schema made by the build from schema/*.schema).
extern rvm_stream_decl kStreamTable[kStreamCount];
extern const rvm::StreamDecl kManifestStreams[kStreamCount];
// The streams as the record names them (another program may name them too).
extern const rvm::ProgramStreams kStreams;
const rvm::GlobalDecl* globals();
int global_count();
// The constant globals with the values the program's constants give them:
// first the constants table in the order the program stores it (place 1
// onwards), then the constants outside it (place 0).
using GlobalConstant = lang_common::frame::ProgramConstant;
const GlobalConstant* constants();
int constant_count();
// How many of the table's constants are stored before the voice table.
int constants_before_voices();
// The runtime operations rules call by link index (entries 1 onwards).
const rvm::LinkDecl* links();
int link_count();

// The default configuration text (items ended by NUL, 0xFF and NUL last).
const std::string& ini_text();
// The voice table in the module's column order (gender, pitch baseline,
// speed, volume, head size, pitch fluctuation, roughness, breathiness).
const int16_t (&voice_table())[10][8];

// The program's data files, parsed into one store, and its pronouncing
// dictionaries, whose numbers are among the tables'; ok false (with the
// file, line and fault in error) when one of them is bad.
struct ProgramData : rvm::ProgramData {
  LexiconSet lexicons;
};
const ProgramData& program_data();

const rvm::Manifest& manifest();

// Binds record as the program with the kernels' layouts given by name:
// the globals of the hand-written rules, the manifest, then the layouts
// (kept in bound, which must outlive the record). False, with the faults
// in error and the record left unbound, when any of them is missing.
bool bind_with(rvm_lang* record, const rvm::KernelLayoutDecl& layouts, rvm::ProgramTables& tables,
               rvm::KernelLayouts* bound, std::string* error);

// The program's tables, which the runtime's record builder makes the
// record from.
extern const rvm::ProgramRecord kRecord;

}  // namespace enus61
