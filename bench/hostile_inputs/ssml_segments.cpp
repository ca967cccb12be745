// The text of each segment the SSML reader makes of a file, one a line.
//   ssml_segments FILE
#include <cstdio>

#include "Platform/files.h"
#include "Shared/SSML.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ssml_segments FILE\n");
    return 2;
  }
  const auto text = parlandor::platform::read_file(argv[1]);
  if (!text) {
    std::fprintf(stderr, "ssml_segments: cannot read %s\n", argv[1]);
    return 1;
  }
  for (const auto& s : parlandor::SSML::segments(*text)) std::printf("%s\n", s.text.c_str());
  return 0;
}
