// A program's first binding (US English's; UK English's when built with
// PV_BENCH_ENGB61, whose bodies are US English's and need that program
// bound with it: the figures are then of both; Castilian Spanish's, which
// has no pronouncing dictionaries, with PV_BENCH_ESES61; German's, which
// has none yet either, with PV_BENCH_DEDE61; French's, with none either,
// with PV_BENCH_FRFR61; Canadian French's with PV_BENCH_FRCA61, timed
// alone after the French program it reads data of is bound; Italian's,
// with none either, with PV_BENCH_ITIT61; Brazilian Portuguese's, whose
// dictionaries are action dictionaries of its data, with PV_BENCH_PTBR;
// Finnish's, whose sets and dictionaries are data too, with PV_BENCH_FIFI),
// once per
// process as in a real one: its data files parsed, its pronouncing
// dictionaries loaded from the embedded lexicon images, its rules,
// globals and layouts bound. Prints the wall time and the growth of the
// heap and of the resident set across the binding, then loads the
// dictionaries alone once more for their share.
//
// The time is one sample on a shared machine; for a steady figure count
// the binding's instructions:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect=rvm_lang_bind_all ./enus61_binding_bench
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/enus61/lexicon/lexicons.h"
#include "Engine/Runtime/program/rvm_lang.h"
#if defined(PV_BENCH_ENGB61)
#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#elif defined(PV_BENCH_ESES61)
#include "Engine/Languages/eses61/eses61.h"
#elif defined(PV_BENCH_DEDE61)
#include "Engine/Languages/dede61/dede61.h"
#elif defined(PV_BENCH_FRFR61)
#include "Engine/Languages/frfr61/frfr61.h"
#elif defined(PV_BENCH_FRCA61)
#include "Engine/Languages/frca61/frca61.h"
#include "Engine/Languages/frfr61/frfr61.h"
#elif defined(PV_BENCH_ITIT61)
#include "Engine/Languages/itit61/itit61.h"
#elif defined(PV_BENCH_PTBR)
#include "Engine/Languages/ptbr/ptbr.h"
#elif defined(PV_BENCH_FIFI)
#include "Engine/Languages/fifi/fifi.h"
#endif

namespace {

#if defined(PV_BENCH_ENGB61)
rvm_lang& measured = rvm_lang_engb61;
const rvm::EmbeddedFile* const measured_lexicon = engb61_lexicon_files;
constexpr bool kMeasuresLexicon = true;
int register_measured() { return rvm_lang_register_enus61() | rvm_lang_register_engb61(); }
#elif defined(PV_BENCH_ESES61)
rvm_lang& measured = rvm_lang_eses61;
const rvm::EmbeddedFile* const measured_lexicon = nullptr;
constexpr bool kMeasuresLexicon = false;
int register_measured() { return rvm_lang_register_eses61(); }
#elif defined(PV_BENCH_DEDE61)
rvm_lang& measured = rvm_lang_dede61;
const rvm::EmbeddedFile* const measured_lexicon = nullptr;
constexpr bool kMeasuresLexicon = false;
int register_measured() { return rvm_lang_register_dede61(); }
#elif defined(PV_BENCH_FRFR61)
rvm_lang& measured = rvm_lang_frfr61;
const rvm::EmbeddedFile* const measured_lexicon = nullptr;
constexpr bool kMeasuresLexicon = false;
int register_measured() { return rvm_lang_register_frfr61(); }
#elif defined(PV_BENCH_FRCA61)
rvm_lang& measured = rvm_lang_frca61;
const rvm::EmbeddedFile* const measured_lexicon = nullptr;
constexpr bool kMeasuresLexicon = false;
int register_measured() { return rvm_lang_register_frfr61() | rvm_lang_register_frca61(); }
#elif defined(PV_BENCH_ITIT61)
rvm_lang& measured = rvm_lang_itit61;
const rvm::EmbeddedFile* const measured_lexicon = nullptr;
constexpr bool kMeasuresLexicon = false;
int register_measured() { return rvm_lang_register_itit61(); }
#elif defined(PV_BENCH_PTBR)
rvm_lang& measured = rvm_lang_ptbr;
const rvm::EmbeddedFile* const measured_lexicon = nullptr;
constexpr bool kMeasuresLexicon = false;
int register_measured() { return rvm_lang_register_ptbr(); }
#elif defined(PV_BENCH_FIFI)
rvm_lang& measured = rvm_lang_fifi;
const rvm::EmbeddedFile* const measured_lexicon = nullptr;
constexpr bool kMeasuresLexicon = false;
int register_measured() { return rvm_lang_register_fifi(); }
#else
rvm_lang& measured = rvm_lang_enus61;
const rvm::EmbeddedFile* const measured_lexicon = enus61_lexicon_files;
constexpr bool kMeasuresLexicon = true;
int register_measured() { return rvm_lang_register_enus61(); }
#endif

double mib(double bytes) { return bytes / (1024.0 * 1024.0); }

long resident_bytes() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return resident * 4096;
}

double ms_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int main() {
  register_measured();
#if defined(PV_BENCH_FRCA61)
  // French first, as the engine binds it; the figures are the Canadian
  // program's own.
  if (rvm_lang_by_id(0x30000) == nullptr) {
    std::fprintf(stderr, "the French program was not bound\n");
    return 1;
  }
#endif
  const long rss0 = resident_bytes();
  const std::size_t heap0 = mallinfo2().uordblks;
  auto t = std::chrono::steady_clock::now();
#if defined(PV_BENCH_FRCA61)
  rvm_lang_by_id(0x30001);
#else
  rvm_lang_bind_all();
#endif
  const double bind_ms = ms_since(t);
  const std::size_t heap1 = mallinfo2().uordblks;
  const long rss1 = resident_bytes();
  if (measured.id == 0) {
    std::fprintf(stderr, "the program was not bound\n");
    return 1;
  }
  std::printf("first binding:        %8.2f ms, heap +%.2f MiB, resident +%.2f MiB\n", bind_ms,
              mib(static_cast<double>(heap1 - heap0)), mib(static_cast<double>(rss1 - rss0)));
  if constexpr (!kMeasuresLexicon) return 0;

  const enus61::LexiconSet* bound = enus61::lexicons_of(&measured);
  std::size_t entries = 0;
  for (const enus61::Lexicon& l : bound->dictionaries) entries += l.size();

  t = std::chrono::steady_clock::now();
  enus61::LexiconSet again;
  std::string error;
  if (!enus61::load_lexicons(measured_lexicon, enus61::kManifestStreams, enus61::kStreamCount, &again, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const double lexicon_ms = ms_since(t);

  std::printf("dictionaries alone:   %8.2f ms, %zu dictionaries, %zu entries, %.2f MiB loaded\n", lexicon_ms,
              bound->dictionaries.size(), entries, mib(static_cast<double>(bound->bytes())));
  return 0;
}
