// Which app group the settings page and the speech module share.
//
// Both processes compile this and decide on their own, from the same
// inputs: the "ALTAppGroups" lists of the bundles' descriptions, the
// groups granted by embedded profiles, and the built-in identifier. On
// Linux there are no profiles, so a description beside the binaries or the
// built-in identifier decides; the profile functions still work on bytes
// and folders so that a packaging that ships profiles is served alike.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlandor::AppGroup {

struct ProfileGroups {
  // Groups of the current bundle's own profile; absent when it has none
  // or it cannot be read.
  std::optional<std::vector<std::string>> current;
  // Groups of every bundle whose profile could be read and carried groups.
  std::vector<std::vector<std::string>> perBundle;
};

// The built-in group identifier ("group." followed by the bundle identifier).
const std::string& builtInID();

// The identifier this process uses, decided once on first use.
const std::string& id();

std::string resolve(const std::vector<std::optional<std::vector<std::string>>>& lists,
                    const ProfileGroups& profiles,
                    const std::function<bool(const std::string&)>& opens,  // may be empty
                    const std::string& defaultID);

std::vector<std::string> profileCandidates(const ProfileGroups& profiles, const std::string& defaultID);

// The profile groups of a bundle folder (an extension inside "PlugIns"
// stands for its containing application and its siblings).
ProfileGroups profileGroups(const std::string& bundle);

// The groups of one embedded profile's bytes.
std::optional<std::vector<std::string>> groups(std::string_view bytes);

}  // namespace parlandor::AppGroup
