// The Greek program's own view of itself: what the build makes of its
// schema (schema/program.schema), which is the Castilian program's under
// Greek's section.
#pragma once

#include <string>

namespace elgr61 {

// The default configuration text (items ended by NUL, 0xFF and NUL last).
const std::string& ini_text();

}  // namespace elgr61
