// Parsing of module data texts.
#include "Engine/Runtime/rvm_data.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace rvm {

namespace {

// Values are appended as they are read, so a failure can leave earlier ones behind: "7 300" with a
// limit of 255 adds 7 and then returns false.
bool numbers(const std::string& rest, long lo, long hi, std::vector<long>* out) {
  const char* p = rest.c_str();
  while (*p != '\0') {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') break;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    const long v = std::strtol(p, &end, 10);
    if (end == p || errno != 0 || v < lo || v > hi || (*end != '\0' && *end != ' ' && *end != '\t')) return false;
    out->push_back(v);
    p = end;
  }
  return true;
}

}  // namespace

// The offset can equal the store's size when nothing follows the symbol.
long DataStore::find(const char* name) const {
  for (const DataSymbol& s : symbols)
    if (s.name == name) return static_cast<long>(s.offset);
  return -1;
}

bool parse_data(const char* text, std::size_t length, DataStore* out, std::string* error) {
  std::size_t pos = 0;
  int line_number = 0;
  auto fail = [&](const std::string& what) {
    if (error != nullptr) *error = "line " + std::to_string(line_number) + ": " + what;
    return false;
  };
  while (pos < length) {
    const char* start = text + pos;
    const void* nl = std::memchr(start, '\n', length - pos);
    const std::size_t len = nl == nullptr ? length - pos : static_cast<std::size_t>(static_cast<const char*>(nl) - start);
    // Steps over the newline too; for a last line without one, pos ends beyond length, which also
    // stops the loop.
    pos += len + 1;
    ++line_number;
    std::string line(start, len);
    // Lets texts with CR LF line ends parse the same as those with plain newlines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t blank = line.find(' ');
    const std::string word = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (word == "symbol") {
      if (rest.empty() || rest.find(' ') != std::string::npos) return fail("a symbol needs one name");
      if (out->find(rest.c_str()) >= 0) return fail("symbol " + rest + " is named twice");
      // Points at the first byte of the next item, because nothing of it has been stored yet.
      out->symbols.push_back({rest, out->bytes.size()});
    } else if (word == "bytes") {
      std::vector<long> v;
      if (!numbers(rest, 0, 255, &v)) return fail("bytes are decimal numbers 0..255");
      for (long b : v) out->bytes.push_back(static_cast<unsigned char>(b));
    } else if (word == "int16") {
      std::vector<long> v;
      if (!numbers(rest, -32768, 65535, &v)) return fail("int16 values are decimal numbers -32768..65535");
      for (long x : v) {
        // Signed and unsigned spellings share one form: -1 and 65535 both give the bytes 255 255.
        const auto u = static_cast<unsigned>(x) & 0xFFFFu;
        out->bytes.push_back(static_cast<unsigned char>(u & 0xFF));
        out->bytes.push_back(static_cast<unsigned char>(u >> 8));
      }
    } else if (word == "text") {
      // Blanks after the first are kept, and an empty text stores just the NUL.
      out->bytes.insert(out->bytes.end(), rest.begin(), rest.end());
      out->bytes.push_back(0);
    } else {
      return fail("unknown item " + word);
    }
  }
  return true;
}

}  // namespace rvm
