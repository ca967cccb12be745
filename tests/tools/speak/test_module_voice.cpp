// Makes the test build of the speaker speak: before main runs, the test
// module is registered for US English (the speaker's default dialect) and
// speaks its letters (a, b, c and the space), with the dictionaries of a
// language that has them. The shipped speaker links the engine library,
// whose voices are the real languages; only this build has the module.
#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Command/dict_module.h"
#include "tests/Engine/Services/synth_module.h"

namespace {

int install() {
  // Registered only: the programs are bound when a language is first
  // looked up, after every file's statics (the module's among them) exist.
  tst::register_programs();
  synth::speak_letters();
  dict_module::install();
  return 0;
}

[[maybe_unused]] const int g_installed = install();

// The speaker names the voice functions weakly (it runs on a library that
// has no voices yet); a weak name takes nothing out of an archive, so this
// build names them for it (and keeps the names in its object file).
[[gnu::used]] void* const g_voice_functions[] = {
    reinterpret_cast<void*>(&pv_voice_open_lang), reinterpret_cast<void*>(&pv_voice_speak),
    reinterpret_cast<void*>(&pv_voice_close), reinterpret_cast<void*>(&pv_voice_preset_params),
    reinterpret_cast<void*>(&pv_voice_engine_error)};

}  // namespace
