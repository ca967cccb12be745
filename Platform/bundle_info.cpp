/*
 * Locates the folder of the running program or of the binary holding this code, and reads the app
 * groups from the description file in a given folder.
 */
#include "Platform/bundle_info.h"

#include "Platform/json_text.h"

#include "Platform/files.h"

#include <dlfcn.h>
#include <unistd.h>


#include <nlohmann/json.hpp>

namespace parlandor::platform {
std::string main_bundle_folder() {
  char buf[4096];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  return folder_of(std::string(buf, static_cast<size_t>(n)));
}

std::string code_bundle_folder() {
  Dl_info info{};
  // The loader may report a relative name, which would depend on the working directory; the
  // program's folder is used then.
  if (::dladdr(reinterpret_cast<void*>(&code_bundle_folder), &info) == 0 || info.dli_fname == nullptr ||
      info.dli_fname[0] != '/')
    return main_bundle_folder();
  return folder_of(info.dli_fname);
}

std::optional<std::vector<std::string>> bundle_app_groups(const std::string& bundle_folder) {
  const auto text = read_file(bundle_folder + "/" + kBundleInfoFile);
  if (!text) return std::nullopt;
  const auto v = parse_json(*text);
  if (v.is_discarded() || !v.is_object()) return std::nullopt;
  const auto it = v.find("ALTAppGroups");
  if (it == v.end() || !it->is_array()) return std::nullopt;
  std::vector<std::string> groups;
  for (const auto& g : *it) {
    // One wrong element refuses the whole list, while an empty array gives an empty list, not an
    // absent one.
    if (!g.is_string()) return std::nullopt;
    groups.push_back(g.get<std::string>());
  }
  return groups;
}

}  // namespace parlandor::platform
