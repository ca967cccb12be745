// The UK English program's own view of itself: its declaration list, its
// globals, its data and its manifest, for the program's files and its
// tests.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Languages/enus61/lexicon/lexicons.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/program/rvm_record.h"

extern const rvm::EmbeddedFile engb61_data_files[];
// The data texts above as the build packed them: the store binding reads.
extern const rvm::EmbeddedFile engb61_data_image[];
extern const rvm::EmbeddedFile engb61_lexicon_files[];
// US English's content-word sets and category-disambiguation data, which
// both programs read.

namespace engb61 {

constexpr int32_t kDialect = 0x10001;
constexpr int32_t kInstanceSize = 4424;

// The declaration list's rule table, stubs and bindings.
const rvm::ProgramRules& program_rules();
// The row of a rule name; -1 when the program has no such rule.
int rule_index(const char* name);
// Points the record's six entry points at their rows.
void set_entry_points(rvm_lang* record);

const rvm::GlobalDecl* globals();
int global_count();

// The default configuration text (items ended by NUL, 0xFF and NUL last).
const std::string& ini_text();

// The program's data files, parsed into one store, and its pronouncing
// dictionaries (lexicon/*.lex, packed by the build), whose numbers are among
// the tables'; ok false (with the file, line and fault in error) when one of
// them is bad.
struct ProgramData : rvm::ProgramData {
  enus61::LexiconSet lexicons;
};
const ProgramData& program_data();

const rvm::Manifest& manifest();

// Binds record as the program with the manifest m (the program's own, or
// one a test has changed); false, with the faults in error and the record
// left unbound, when its data does not read or a body lacks something.
bool bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables, std::string* error);

// The program's tables, which the runtime's record builder makes the
// record from.
extern const rvm::ProgramRecord kRecord;

}  // namespace engb61
