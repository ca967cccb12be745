// The Castilian program's data texts in its own character code, for the
// tests that read its texts as the build's packer does.
#include <string>

#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Text/cp1252.h"

namespace eses61 {

bool narrow_data_text(const char* text, std::size_t size, const char* file, std::string* out, std::string* error) {
  return pv::text::narrow_to_cp1252(text, size, file, out, error);
}

}  // namespace eses61
