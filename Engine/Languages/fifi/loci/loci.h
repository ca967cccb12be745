// The Finnish formant loci of every place, the r rules with the trill and
// its amplitude phases, and the fricative targets with the sibilant loci.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::loci {

}  // namespace fifi::loci
