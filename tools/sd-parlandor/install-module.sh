#!/bin/sh
# Installs sd_parlandor for the current user beside the speech-dispatcher
# modules the server finds by itself.
#
#   tools/sd-parlandor/install-module.sh [MODULE]
#
# MODULE is the built module (build/dev/tools/sd-parlandor/sd_parlandor by
# default). The server looks for a user's modules in
# $XDG_DATA_HOME/../libexec/speech-dispatcher-modules (~/.local/libexec/...)
# as long as the user's speechd.conf names no module itself: one AddModule
# line turns that search off, and every module it would have found is gone.
# So the module is linked into that folder, with an empty parlandor.conf in
# the user's module configuration, and the user's speechd.conf is changed
# only where it must be:
#   - AddModule lines for parlandor alone (an older install step wrote one):
#     they are commented out, so the search finds every module again;
#   - AddModule lines for other modules too (the user chose the list): one
#     for parlandor by its name in the user's module folder is kept or added.
# The file as it was is kept as speechd.conf.before-parlandor.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
module=${1:-$here/../../build/dev/tools/sd-parlandor/sd_parlandor}
if [ "$module" = "-h" ] || [ "$module" = "--help" ]; then
  sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
if [ ! -x "$module" ]; then
  echo "install-module.sh: $module is not a built module (build it, or name it)" >&2
  exit 1
fi
module=$(realpath "$module")

data=${XDG_DATA_HOME:-$HOME/.local/share}
config=${XDG_CONFIG_HOME:-$HOME/.config}/speech-dispatcher
modules=$data/../libexec/speech-dispatcher-modules
mkdir -p "$modules" "$config/modules"
ln -sfn "$module" "$modules/sd_parlandor"
echo "linked $modules/sd_parlandor -> $module"
if [ ! -e "$config/modules/parlandor.conf" ]; then
  echo "# sd_parlandor takes its settings from the settings page; nothing here is read." \
    > "$config/modules/parlandor.conf"
fi

conf=$config/speechd.conf
if [ -f "$conf" ]; then
  added='^[[:space:]]*AddModule[[:space:]]'
  ours='^[[:space:]]*AddModule[[:space:]]+"?parlandor"?[[:space:]]'
  others=$(grep -E "$added" "$conf" | grep -Ecv "$ours" || true)
  mine=$(grep -Ec "$ours" "$conf" || true)
  if [ "$others" -eq 0 ] && [ "$mine" -gt 0 ]; then
    cp -p "$conf" "$conf.before-parlandor"
    tmp=$(mktemp "$conf.XXXXXX")
    cp -p "$conf" "$tmp"
    sed -E "s/$ours/# &/" "$conf" > "$tmp"
    mv "$tmp" "$conf"
    echo "commented out the AddModule line for parlandor in $conf, so the server finds every module again"
  elif [ "$others" -gt 0 ] && ! grep -Eq '^[[:space:]]*AddModule[[:space:]]+"parlandor"[[:space:]]+"sd_parlandor"' "$conf"; then
    cp -p "$conf" "$conf.before-parlandor"
    tmp=$(mktemp "$conf.XXXXXX")
    cp -p "$conf" "$tmp"
    sed -E "s/$ours/# &/" "$conf" > "$tmp"
    echo 'AddModule "parlandor" "sd_parlandor" "parlandor.conf"' >> "$tmp"
    mv "$tmp" "$conf"
    echo "added parlandor to the modules $conf names"
  fi
fi
echo "end your speech-dispatcher (or log out and in again) so that it looks for modules anew"
