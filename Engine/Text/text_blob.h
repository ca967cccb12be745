// A plain-text data file of Engine/Text/data compiled into the library as
// it stands (with a NUL behind it), as sym_begin .. sym_end. The including
// source is compiled with PV_TEXT_DATA_DIR set to the data folder.
#pragma once

#include <string_view>
#include <vector>

#define PV_TEXT_BLOB(sym, file)                                              \
  __asm__(".pushsection .rodata\n"                                          \
          ".balign 16\n"                                                    \
          ".globl " #sym "_begin\n"                                         \
          ".hidden " #sym "_begin\n" #sym "_begin:\n"                       \
          ".incbin \"" PV_TEXT_DATA_DIR "/" file "\"\n"                    \
          ".globl " #sym "_end\n"                                           \
          ".hidden " #sym "_end\n" #sym "_end:\n"                           \
          ".byte 0\n"                                                       \
          ".popsection\n");                                                 \
  extern "C" const char sym##_begin[];                                      \
  extern "C" const char sym##_end[];

namespace pv::text {

// Calls f with the tab-separated fields of each row of the data begin ..
// end, passing over empty rows and comments ("#"). One list of fields
// serves every row: the Greek tables are read while a process speaks its
// first Greek word, and a list made per row cost more than the reading.
template <typename F>
void each_blob_row(const char* begin, const char* end, F f) {
  std::string_view all(begin, static_cast<std::size_t>(end - begin));
  std::vector<std::string_view> fields;
  while (!all.empty()) {
    const std::size_t nl = all.find('\n');
    std::string_view line = all.substr(0, nl);
    all = nl == std::string_view::npos ? std::string_view() : all.substr(nl + 1);
    if (line.empty() || line[0] == '#') continue;
    fields.clear();
    for (std::size_t at = 0;;) {
      const std::size_t tab = line.find('\t', at);
      fields.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
      if (tab == std::string_view::npos) break;
      at = tab + 1;
    }
    f(fields);
  }
}

}  // namespace pv::text
