// The Greek rule program runs the Castilian Spanish program's rules whole:
// its record is the bound Castilian record under its own name, id and
// library name, with a configuration text whose sections are Greek's.
#include "Engine/Text/greek_binding.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace {

// Greek's names and configuration text, which the language list and the
// joint configuration text read before the record is bound: Castilian's
// text under Greek's section headers.
void describe_elgr61(rvm_lang* record) {
  const rvm_lang* castilian = rvm_lang_described_for(0x20000);
  if (record == nullptr || castilian == nullptr) return;
  std::string ini;
  if (castilian->ini_text != nullptr && castilian->ini_size > 0)
    ini.assign(reinterpret_cast<const char*>(castilian->ini_text), static_cast<std::size_t>(castilian->ini_size));
  // Section headers begin a line; "[2.0]" elsewhere is a value.
  for (std::size_t at = ini.find("[2.0]"); at != std::string::npos; at = ini.find("[2.0]", at + 1)) {
    if (at == 0 || ini[at - 1] == '\n') ini.replace(at, 5, "[18.0]");
  }
  // The record lives as long as the process, and so does its text.
  auto* text = static_cast<unsigned char*>(std::malloc(ini.size() + 1));
  if (text == nullptr) return;
  std::memcpy(text, ini.data(), ini.size() + 1);
  record->module_name = "elgr61";
  record->display_name = "Greek";
  record->library_name = "Zorovu Zevudo Greek";
  record->ini_text = text;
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
