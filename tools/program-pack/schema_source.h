// The C++ source of a program's schema: the tables the runtime reads
// (the chart's stream table and the manifest's view of it, the globals,
// the constants and voice table, the default configuration text), made
// by pv-program-pack from the schema texts, so that binding and start-up
// find them as compiled tables and parse nothing.
#pragma once

#include <string>

#include "Engine/Runtime/program/rvm_schema.h"

namespace pv_pack {

// The source defining, in the program's namespace, what its schema
// declares of its own (what it takes from a parent it leaves to the
// parent's source) and its configuration text. It includes the program's
// header (Engine/Languages/<module>/<module>_program.h), which declares
// them, so a table and its declaration cannot disagree.
std::string schema_source(const rvm::ProgramSchema& schema, const std::string& about);

}  // namespace pv_pack
