// The Mexican Spanish program's own view of itself: its rule table, data,
// configuration text and record, for the program's files and its tests.
// Its streams and globals are the Castilian program's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/program/rvm_record.h"

extern const rvm::EmbeddedFile esmx61_data_files[];
// The store the build packed from the program's data texts (data_texts()),
// which binding reads.
extern const rvm::EmbeddedFile esmx61_data_image[];

namespace esmx61 {

constexpr int32_t kDialect = 0x20001;

const rvm::ProgramRules& program_rules();
// The row of a rule name; -1 when the program has no such rule.
int rule_index(const char* name);
void set_entry_points(rvm_lang* record);

// The default configuration text (items ended by NUL, 0xFF and NUL last).
const std::string& ini_text();

// The data texts the program reads, in their order (Castilian's but each
// stage's castilian.data, then its own), ended by a null name.
const std::vector<rvm::EmbeddedFile>& data_texts();
// Those texts as one store, packed by the build.
const rvm::ProgramData& program_data();

const rvm::Manifest& manifest();

extern const rvm::ProgramRecord kRecord;

}  // namespace esmx61
