// The folder a group of processes shares (the settings page and the speech
// module run as the same user and find the same folder).
//
// $PARLANDOR_GROUP_CONTAINER names it outright (tests, CI); otherwise it is
// $XDG_DATA_HOME/<group> ($HOME/.local/share when XDG_DATA_HOME is unset
// or not absolute). It is made 0700 on first use; when it cannot be made
// there is no container.
#pragma once

#include <optional>
#include <string>

namespace parlandor::platform {

std::optional<std::string> group_container(const std::string& group);

// Where settings go when there is no container:
// $XDG_CONFIG_HOME/parlandor-voices/defaults.json ($HOME/.config when unset).
std::string fallback_settings_file();

// mkdir -p with the given mode for the folders it makes; true when the
// folder exists afterwards.
bool make_folders(const std::string& path, unsigned mode);

}  // namespace parlandor::platform
