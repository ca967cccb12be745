// The Greek rule program runs the Castilian Spanish program's rules whole:
// its record is the bound Castilian record under its own name, id and
// library name, with its own configuration text.
#include "Engine/Languages/elgr61/elgr61.h"

#include <string>

#include "Engine/Languages/elgr61/elgr61_program.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace {

// Greek's names and configuration text, which the language list and the
// joint configuration text read before the record is bound. Without the
// Castilian program that speaks it, Greek is not listed.
void describe_elgr61(rvm_lang* record) {
  if (record == nullptr || rvm_lang_described_for(0x20000) == nullptr) return;
  const std::string& ini = elgr61::ini_text();
  record->module_name = "elgr61";
  record->display_name = "Greek";
  record->library_name = "Zorovu Zevudo Greek";
  record->ini_text = reinterpret_cast<const unsigned char*>(ini.data());
  record->ini_size = static_cast<int32_t>(ini.size());
  record->id = 0x120000;
}

}  // namespace

extern "C" void rvm_lang_bind_elgr61(rvm_lang* record) {
  if (record == nullptr) return;
  // Bound first when it was not; without it Greek stays without an
  // instance size, and no lookup finds it.
  const rvm_lang* castilian = rvm_lang_bound_for(0x20000);
  if (castilian == nullptr) return;
  if (record->id == 0) describe_elgr61(record);
  if (record->id == 0) return;
  rvm::complete_from(record, *castilian);
  // The rules reach their program's names (globals, links, streams)
  // through the record in force: Greek's are Castilian's.
  rvm::share_program_manifest(record, castilian);
}

extern "C" {

rvm_lang rvm_lang_elgr61{};

int rvm_lang_register_elgr61() {
  return rvm_lang_register_described(&rvm_lang_elgr61, describe_elgr61, rvm_lang_bind_elgr61, 0x120000);
}
}
