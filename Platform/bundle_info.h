// Bundles on Linux: the folder of a program or library, described by a
// small JSON file installed beside the binaries, "parlandor-bundle.json":
//   {"ALTAppGroups": ["group...."]}
// There are no signed profiles, so nothing else describes a bundle.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace parlandor::platform {

inline constexpr const char* kBundleInfoFile = "parlandor-bundle.json";

// The folder of the running program.
std::string main_bundle_folder();
// The folder of the binary holding this code (the program itself, or the
// shared library the code was linked into).
std::string code_bundle_folder();

// "ALTAppGroups" of the bundle's description: absent when the file is
// missing or unreadable, or the value is not an array of strings.
std::optional<std::vector<std::string>> bundle_app_groups(const std::string& bundle_folder);

}  // namespace parlandor::platform
