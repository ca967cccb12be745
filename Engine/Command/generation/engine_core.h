// What the command interface calls of layers not built yet (the German
// modelled voice, the Greek text rewrite, the rate word of the Mandarin,
// Japanese and Korean programs): every such caller fails through
// kavro61::unbuilt() rather than pretending to work, and the refusals are
// counted. The engine core itself (command handles, voice units) is called
// directly through its own headers.
#pragma once

#include <cstdint>

extern "C" {

// Number of calls refused so far because a layer they need is not part of
// this build; the first refusal of each kind is also reported on standard
// error.
uint64_t kavro61_unbuilt_count();
}

namespace kavro61 {
// Reports (once per name) and counts a call that needs the named layer.
void unbuilt(const char* what);
}  // namespace kavro61
