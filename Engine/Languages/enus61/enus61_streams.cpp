// The program's stream declarations and module globals, both generated
// from its declaration lists.
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/program/rvm_instance.h"

namespace enus61 {
// The declarations name the runtime's field copy procedures and feature
// sizes.
using rvm::copy_field;
using rvm::FeatureSize;

#include "Engine/Languages/enus61/enus61_streams.inc"

constinit const rvm::ProgramStreams kStreams{kStreamTable, kManifestStreams, kStreamCount,
                                           &rvm::feature_sizes<kFeatureSizes>};

namespace {
#include "Engine/Languages/enus61/enus61_globals.inc"
}  // namespace

const rvm::GlobalDecl* globals() { return kGlobals; }
int global_count() { return static_cast<int>(sizeof kGlobals / sizeof kGlobals[0]); }
const GlobalConstant* constants() { return kConstants; }
int constant_count() { return static_cast<int>(sizeof kConstants / sizeof kConstants[0]); }
int constants_before_voices() { return kConstantsBeforeVoices; }

}  // namespace enus61
