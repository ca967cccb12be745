// german-voice: what the alternative German speech path makes of a text.
//
//   german-voice [-w FILE] TEXT...
//
// Prints the annotated phonetic text and, per word, the source that read
// it and its reading. With -w it says whether the modelled German voice's
// repertoire takes the text as given, then speaks it with the voice
// through the command interface (parameter 4099 = 0, 11025 Hz; a text
// ending in a letter gets its period there, as any synthesis gives it)
// into a WAV file, or says where the voice refused it.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Command/interface/spk_synthesize.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/Text/cp1252.h"
#include "Engine/Text/german_lexicon.h"
#include "Engine/Text/german_text_annotation.h"
#include "tools/output/output.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: german-voice [-w FILE] TEXT...\n");
  return 2;
}

// The text's words in Windows-1252, each with its source and reading.
void print_words(const std::string& text) {
  std::size_t n = 0, bad = 0;
  if (kavro_german_input_encode_checked(text.data(), text.size(), nullptr, 0, &n, &bad, nullptr, nullptr) != -2)
    return;
  std::string encoded(n + 1, '\0');
  if (kavro_german_input_encode_checked(text.data(), text.size(), encoded.data(), n + 1, &n, &bad, nullptr, nullptr) !=
      0)
    return;
  for (std::size_t i = 0; i < n;) {
    if (!german_lexicon::word_letter(static_cast<unsigned char>(encoded[i]))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < n && german_lexicon::word_letter(static_cast<unsigned char>(encoded[j]))) ++j;
    char reading[1024];
    std::size_t length = 0;
    german_lexicon::source which;
    const int r =
        german_lexicon::read_word(nullptr, encoded.data() + i, j - i, reading, sizeof reading, &length, &which);
    char word[512];
    std::size_t word_length = 0;
    if (kavro_cp1252_decode(reinterpret_cast<const unsigned char*>(encoded.data() + i), j - i, word, sizeof word,
                            &word_length, nullptr) != 0)
      word_length = 0;
    std::printf("%.*s\t%s\t%s\n", static_cast<int>(word_length), word, german_lexicon::source_name(which),
                r == 1 ? std::string(reading, length).c_str() : ("(" + std::to_string(r) + ")").c_str());
    i = j;
  }
}

// Why the text path gave no annotated text. It reads words of letters
// between separators and nothing else: a digit or any other sign has no
// reading there (numbers, dates and symbols are the rule programs' to
// read), so a text with one is refused where it stands.
void print_refusal(int32_t r, std::size_t offset) {
  if (r == -1)
    std::printf("not annotated: byte %zu is no letter or separator; the German text path reads words of letters and "
                "punctuation only, no digits or signs (-1)\n",
                offset);
  else if (r == -2)
    std::printf("not annotated: no source reads the word at byte %zu (-2)\n", offset);
  else
    std::printf("not annotated: %d at byte %zu\n", r, offset);
}

struct Pcm {
  std::vector<int16_t> samples;
  const int16_t* buffer = nullptr;
};

int32_t on_message(spk_instance*, int32_t message, int32_t value, void* user) {
  auto* pcm = static_cast<Pcm*>(user);
  if (message == 0) pcm->samples.insert(pcm->samples.end(), pcm->buffer, pcm->buffer + value);
  return 1;
}

// The samples as a WAV file, written the way every tool writes its audio
// (a file under a temporary name renamed over the old one at the end, a
// device or a pipe as it stands).
bool write_wav(const char* path, const std::vector<int16_t>& samples, uint32_t rate) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  pv_tools::OutputFile out;
  if (!out.open(path, mask).empty()) return false;
  const auto header = pv_tools::wav_header(samples.size(), rate);
  std::vector<unsigned char> le(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    const auto v = static_cast<uint16_t>(samples[i]);
    le[2 * i] = static_cast<unsigned char>(v);
    le[2 * i + 1] = static_cast<unsigned char>(v >> 8);
  }
  if (!header || !out.write(header->data(), header->size()) || !out.write(le.data(), le.size())) {
    out.discard();
    return false;
  }
  return out.finish();
}

// The repertoire check on the text as given.
void print_check(const std::string& text) {
  uint64_t count = 0, offset = 0;
  const int32_t r = kavro_german_voice_sentence_spans_checked(text.data(), text.size(), nullptr, 0, &count, &offset,
                                                              nullptr, nullptr);
  if (r == -2)
    std::printf("repertoire: %llu sentence span(s)\n", static_cast<unsigned long long>(count));
  else if (r == 0)
    std::printf("repertoire: refused at byte %llu\n", static_cast<unsigned long long>(offset));
  else
    std::printf("repertoire: check failed (%d)\n", r);
}

// Speaks the text with the modelled voice: 0 written, 1 refused or failed.
int speak(const std::string& text, const char* path) {
  print_check(text);
  spk_instance* s = spkNewEx(0x40000);
  if (s == nullptr) {
    std::fprintf(stderr, "german-voice: no German instance\n");
    return 1;
  }
  static int16_t buffer[4096];
  Pcm pcm;
  pcm.buffer = buffer;
  spkRegisterCallback(s, &on_message, &pcm);
  spkSetOutputBuffer(s, 4096, buffer);
  spkSetParam(s, 5, 1);  // 11025 Hz, the voice's one rate
  spkSetParam(s, 4099, 0);
  spkAddTextUtf8(s, reinterpret_cast<const uint8_t*>(text.data()), text.size(), 0);
  const int32_t spoken = spkSynthesize(s);
  const int32_t code = spkGetParam(s, 4096), detail = spkGetParam(s, 4098), position = spkGetParam(s, 4097);
  spkDelete(s);
  if (spoken != 1) {
    std::printf("refused: code %d, detail %d, position %d\n", code, detail, position);
    return 1;
  }
  if (!write_wav(path, pcm.samples, 11025)) {
    std::fprintf(stderr, "german-voice: cannot write %s\n", path);
    return 1;
  }
  std::printf("spoken: %zu samples to %s\n", pcm.samples.size(), path);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* wav = nullptr;
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-w") == 0 && i + 1 < argc) wav = argv[++i];
    else if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) return usage();
    else text += (text.empty() ? "" : " ") + std::string(argv[i]);
  }
  if (text.empty()) return usage();
  std::size_t n = 0, offset = 0;
  int32_t r = kavro_german_text_annotate_checked(text.data(), text.size(), nullptr, 0, &n, &offset, nullptr, nullptr,
                                                 nullptr);
  if (r == 0) {
    std::string annotated(n + 1, '\0');
    r = kavro_german_text_annotate_checked(text.data(), text.size(), annotated.data(), n + 1, &n, &offset, nullptr,
                                           nullptr, nullptr);
    if (r == 0) std::printf("%s\n", annotated.c_str());
  }
  if (r != 0) print_refusal(r, offset);
  print_words(text);
  return wav != nullptr ? speak(text, wav) : (r == 0 ? 0 : 1);
}
