// greek-text: what the Greek text front makes of a text.
//
//   greek-text [-a] [--no-english] [--map] TEXT...
//
// Prints the Castilian text (one line) and, with --map, every input byte
// offset with the output offset where the text made from it begins. -a
// reads backquotes as annotations. Latin words are read by the US English
// rules; with --no-english they are read by their letters.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Text/greek_text.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: greek-text [-a] [--no-english] [--map] TEXT...\n");
  return 2;
}

int english(void* context, const char* word, char* buffer, std::size_t size) {
  return greek_english(static_cast<const kavro61_request*>(context), word, buffer, size);
}

int no_english(void*, const char*, char*, std::size_t) { return 1; }

}  // namespace

int main(int argc, char** argv) {
  int annotations = 0;
  bool map_wanted = false, use_english = true;
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-a") == 0) annotations = 1;
    else if (std::strcmp(argv[i], "--map") == 0) map_wanted = true;
    else if (std::strcmp(argv[i], "--no-english") == 0) use_english = false;
    else if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) return usage();
    else text += (text.empty() ? "" : " ") + std::string(argv[i]);
  }
  if (text.empty()) return usage();

  kavro61_request r{};
  r.dialect = kavro61_greek;
  const int32_t voice[8] = {0, 50, 65, 30, 0, 0, 50, 100};
  std::memcpy(r.voice, voice, sizeof voice);
  kavro61_worker* worker = use_english ? kavro61_worker_new(kavro61_greek) : nullptr;
  kavro61_worker* previous = kavro61_worker_scope(worker);

  char* out = nullptr;
  uint64_t* map = nullptr;
  const int rc = kavro_greek_text(text.c_str(), annotations, use_english ? &english : &no_english, &r, &out, &map);
  int status = 0;
  if (rc != 0) {
    std::fprintf(stderr, "greek-text: the text could not be converted (invalid UTF-8 or no memory)\n");
    status = 1;
  } else {
    std::printf("%s\n", out);
    if (map_wanted)
      for (std::size_t i = 0; i <= text.size(); ++i) std::printf("%zu\t%llu\n", i, static_cast<unsigned long long>(map[i]));
  }
  pvv_arena_free(out);
  pvv_arena_free(map);
  kavro61_worker_scope(previous);
  if (worker != nullptr) kavro61_worker_free(worker);
  return status;
}
