// parlandor-speak: speaks a text to a WAV file.
//
//   parlandor-speak [--out FILE.wav] [--dialect ID] [--preset 1-8] [--rate HZ] [--] TEXT
//
// The engine speaks through its rule programs; until one of them is built
// this tool says so plainly and exits with status 3, rather than writing a
// file that holds no speech.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int usage(const char* why) {
  std::fprintf(stderr,
               "parlandor-speak: %s\n"
               "usage: parlandor-speak [--out FILE.wav] [--dialect ID] [--preset 1-8] [--rate HZ] [--] TEXT\n",
               why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = "parlandor.wav";
  std::string text;
  long dialect = 0x10000, preset = 1, rate = 11025;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) return nullptr;
      (void)name;
      return argv[++i];
    };
    if (std::strcmp(a, "--") == 0) {
      for (++i; i < argc; ++i) text += (text.empty() ? "" : " ") + std::string(argv[i]);
      break;
    } else if (std::strcmp(a, "--out") == 0) {
      const char* v = value(a);
      if (v == nullptr) return usage("--out needs a file name");
      out = v;
    } else if (std::strcmp(a, "--dialect") == 0 || std::strcmp(a, "--preset") == 0 || std::strcmp(a, "--rate") == 0) {
      const char* v = value(a);
      char* end = nullptr;
      const long n = v ? std::strtol(v, &end, 0) : 0;
      if (v == nullptr || *end != '\0') return usage("a number is missing after an option");
      (a[2] == 'd' ? dialect : a[2] == 'p' ? preset : rate) = n;
    } else if (a[0] == '-' && a[1] == '-') {
      return usage("unknown option");
    } else {
      text += (text.empty() ? "" : " ") + std::string(a);
    }
  }
  if (text.empty()) return usage("no text to speak");
  if (preset < 1 || preset > 8) return usage("the preset must be 1 to 8");
  std::fprintf(stderr,
               "parlandor-speak: no language can speak yet: the engine has no rule program built "
               "(dialect 0x%lx, preset %ld, %ld Hz); %s was not written\n",
               dialect, preset, rate, out.c_str());
  return 3;
}
