// pv-text-pack: parses the text front ends' data texts into the tables the
// lookups search and writes them as the image the library compiles in
// (Engine/Text/text_tables_image.h). Run by the build:
//
//   pv-text-pack DATA_DIR IMAGE
//
// The image is read back and must give the same tables, and carry the
// checksum of its bytes, before it is written.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Text/text_tables.h"
#include "Engine/Text/text_tables_image.h"
#include "tools/build_files.h"

namespace fs = std::filesystem;
using pv_tools::read_file;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pv-text-pack DATA_DIR IMAGE\n");
    return 2;
  }
  const fs::path dir = argv[1];
  const fs::path image_path = argv[2];
  using pv::text::DataFiles;
  struct Input {
    const char* file;
    std::string_view DataFiles::*field;
  };
  const Input inputs[] = {
      {"names.tsv", &DataFiles::names},
      {"local_names.tsv", &DataFiles::local_names},
      {"cldr.tsv", &DataFiles::cldr},
      {"multi_names.tsv", &DataFiles::multi_names},
      {"emoji_keys.txt", &DataFiles::emoji_keys},
      {"emoji_presentation.txt", &DataFiles::emoji_presentation},
      {"compositions.tsv", &DataFiles::compositions},
      {"compat.tsv", &DataFiles::compat},
      {"latin.tsv", &DataFiles::latin},
      {"latin_letters.tsv", &DataFiles::latin_letters},
      {"greek.txt", &DataFiles::greek},
      {"greek_native.txt", &DataFiles::greek_native},
      {"greek_labels.tsv", &DataFiles::greek_labels},
      {"mark_names.tsv", &DataFiles::mark_names},
      {"native_flags.tsv", &DataFiles::native_flags},
      {"readings.tsv", &DataFiles::readings},
  };
  std::string texts[std::size(inputs)];
  DataFiles files;
  for (std::size_t i = 0; i < std::size(inputs); ++i) {
    if (!read_file(dir / inputs[i].file, &texts[i])) {
      std::fprintf(stderr, "pv-text-pack: cannot read %s\n", (dir / inputs[i].file).c_str());
      return 1;
    }
    files.*inputs[i].field = texts[i];
  }
  pv::text::TableData tables;
  pv::text::build_tables(files, tables);
  const std::string image = pv::text::tables_image(pv::text::view_of(tables));

  pv::text::Tables back;
  std::string error;
  if (!pv::text::read_tables_image(image, back, &error) || !pv::text::tables_image_intact(image) ||
      pv::text::tables_image(back) != image) {
    std::fprintf(stderr, "pv-text-pack: the image does not read back as its texts%s%s\n", error.empty() ? "" : ": ",
                 error.c_str());
    return 1;
  }
  if (!pv_tools::write_file(image_path, image)) {
    std::fprintf(stderr, "pv-text-pack: cannot write %s\n", image_path.c_str());
    return 1;
  }
  return 0;
}
