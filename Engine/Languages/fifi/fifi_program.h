// The Finnish program's own view of itself: its declaration list, streams,
// globals, constants, data and manifest, for the program's files and its
// tests.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Languages/common/frame/constants.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/program/rvm_record.h"

extern const rvm::EmbeddedFile fifi_data_files[];
// The data texts above as the build packed them: the store binding reads.
extern const rvm::EmbeddedFile fifi_data_image[];

namespace fifi {

constexpr int32_t kDialect = 0x90000;
// The instance: the runtime's header and the program's globals, which
// must end within it (the record test prints how much room is left).
constexpr int32_t kInstanceSize = 4356;
constexpr int kStreamCount = 9;
// The streams by number.
enum Stream { kCharCount, kInp, kPhone, kMorph, kWord, kIntonPhr, kKlatt, kSyllable, kMs };

// The declaration list's rule table, stubs and bindings.
const rvm::ProgramRules& program_rules();
// The row of a rule name; -1 when the program has no such rule.
int rule_index(const char* name);
// Points the record's six entry points at their rows.
void set_entry_points(rvm_lang* record);

// The chart's stream table and the manifest's view of it; these, the
// globals, the constants and the configuration text are made by the build
// from the program's schema (schema/*.schema).
extern rvm_stream_decl kStreamTable[kStreamCount];
extern const rvm::StreamDecl kManifestStreams[kStreamCount];
extern const rvm::ProgramStreams kStreams;

const rvm::GlobalDecl* globals();
int global_count();

// The constants the start stores, in its order (schema/constants.schema).
using GlobalConstant = lang_common::frame::ProgramConstant;
const GlobalConstant* constants();
int constant_count();
int constants_before_voices();

// The default configuration text (items ended by NUL, 0xFF and NUL last).
const std::string& ini_text();

// The program's data files, parsed into one store.
using ProgramData = rvm::ProgramData;
const ProgramData& program_data();

const rvm::Manifest& manifest();

// Binds record as the program with the manifest m (the program's own, or
// one a test has changed); false, with the faults in error and the record
// left unbound, when its data does not read or a body lacks something.
bool bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables, std::string* error);

extern const rvm::ProgramRecord kRecord;

}  // namespace fifi
