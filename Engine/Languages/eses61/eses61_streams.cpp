// The program's stream declarations (eses61_streams.inc) and the streams
// its record names, with the runtime's sizing procedure over its feature
// sizes.
#include "Engine/Languages/eses61/eses61_program.h"

namespace eses61 {
// The declarations name the runtime's field copy procedures and feature
// sizes.
using rvm::copy_field;
using rvm::FeatureSize;

#include "Engine/Languages/eses61/eses61_streams.inc"

constinit const rvm::ProgramStreams kStreams{kStreamTable, kManifestStreams, kStreamCount,
                                           &rvm::feature_sizes<kFeatureSizes>};

}  // namespace eses61
