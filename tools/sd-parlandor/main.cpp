// sd_parlandor: the Parlandor voices as a speech-dispatcher output module.
// speech-dispatcher starts it with the module's configuration file as its
// argument (nothing in it is read) and talks to it on stdin and stdout; the
// log goes to stderr, which the server keeps in the module's log file.
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Platform/process_end.h"
#include "tools/printable.h"
#include "tools/provider-host/host.h"
#include "tools/sd-parlandor/module.h"

namespace {

// The provider library beside the module (an installed copy), else the
// one of the build tree it was built in.
std::string libraryPath() {
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    std::string dir(self, static_cast<size_t>(n));
    dir.erase(dir.rfind('/') + 1);
    const std::string beside = dir + "libParlandorVoicesExtension.so";
    if (access(beside.c_str(), R_OK) == 0) return beside;
  }
  return PV_PROVIDER_LIBRARY;
}

}  // namespace

int main() {
  // A server that went away ends the module through a failed write, not
  // through SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  std::string error;
  const std::string path = libraryPath();
  auto library = parlandor::host::ProviderLibrary::load(path, &error);
  if (!library) {
    std::fprintf(stderr, "sd_parlandor: cannot load %s: %s\n", pv_tools::printable(path, 300).c_str(),
                 pv_tools::printable(error, 300).c_str());
    return 1;
  }
  const int code = parlandor::sd::Module(library->factory(), 0, 1).run();
  // The engine's threads live as long as the process: end it without the
  // static destructors they could still race with (the protocol is
  // written unbuffered, so nothing is lost).
  parlandor::platform::end_process_now(code);
}
