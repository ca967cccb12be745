// A dialect's phonetic printout of a text: the text prepared as a voice of
// the dialect would hand it over, run by the generation driver with the
// printout on and speech off, and the printout given back as UTF-8.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Command/interface/spk_dict.h"
#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Command/interface/spk_synthesize.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Shared/Bridge/pv_bridge_internal.h"
#include "Shared/Bridge/pv_dict.h"
#include "Shared/Bridge/pv_voice.h"

namespace {

using namespace pv_bridge;

int32_t append(void* data, const char* text, uint64_t length) {
  try {
    static_cast<std::string*>(data)->append(text, length);
  } catch (const std::bad_alloc&) {
    return 1;  // refused: the driver stops the run
  }
  return 0;
}

}  // namespace

namespace pv_bridge {

std::string utf8_of_cp1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    // A byte that stands for nothing is shown as a blank.
    const uint32_t stands_for = pv::text::cp1252_code_point(b);
    const uint32_t cp = b >= 0x80 && stands_for == 0 ? ' ' : stands_for;
    char bytes[4];
    out.append(bytes, pv::text::put_utf8(bytes, cp));
  }
  return out;
}

}  // namespace pv_bridge

extern "C" {

int32_t pv_text_phonemes_lang(const char* text, int32_t dialect, char* dst, int32_t size) {
  if (dst == nullptr || size < 1 || pv_lang_index(dialect) < 0) return -1;
  dst[0] = 0;
  if (text == nullptr) return 0;
  char* prepared = pv_prepare_text(text, dialect);
  if (prepared == nullptr) return -1;
  // The text the voice speaks: the command interface ends a text that ends
  // in a letter with a period, so its last sentence is read as one that
  // ends ("5s" is then "secondes", "av" "avenue"), and the printout reads
  // it so too.
  std::string spoken;
  try {
    spoken = prepared;
    if (spk_ends_in_letter(spoken.data(), spoken.size()) != 0) spoken += '.';
  } catch (const std::bad_alloc&) {
    std::free(prepared);
    return -1;
  }
  std::string printout;
  kavro61_request request = kavro61::phoneme_request(dialect, spoken.c_str(), 100);
  request.sentence_ends = 1;
  kavro61_result result{};
  // The text is read with the switches a voice of the bridge speaks with
  // (its dictionaries on, phrase prediction as the bridge's switch says),
  // so the phones are the ones its audio says. The user's and the
  // community's dictionaries come in as a voice's do: built for the words
  // of the text into a command-interface dictionary of an instance of the
  // printout's own, whose worker then reads the text.
  spk_instance* instance = spkNewEx(dialect);
  if (instance == nullptr) {
    std::free(prepared);
    return -1;
  }
  pv_voice_dict dictionary{};
  pv_voice_prepare_dict(kVoiceDictOps, instance, dialect, dictionary, prepared);
  kavro61_worker* worker = nullptr;
  if (dictionary.dict != nullptr && (worker = spk::instance_worker(instance)) == nullptr) {
    spkDelete(instance);
    std::free(prepared);
    return -1;
  }
  kavro61_worker* const owner = kavro61_worker_scope(worker);
  const int32_t dictionary_phrase[2] = {0, pv_phrase_prediction()};
  const pvv_text_options previous = kavro61_text_options_scope(dictionary_phrase, 0);
  const int32_t rc = kavro61_generate_phonemes(&request, &result, &append, &printout);
  kavro61::text_options_restore(previous);
  kavro61_worker_scope(owner);
  spkDelete(instance);  // with its dictionary and worker
  std::free(prepared);
  if (rc != 0) return -2;
  try {
    if (!keeps_utf8(dialect)) printout = utf8_of_cp1252(printout);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  if (printout.size() > INT32_MAX - 1) return -1;
  std::size_t n = printout.size() < static_cast<std::size_t>(size) - 1 ? printout.size() : size - 1;
  // Cut before a character rather than inside it.
  while (n > 0 && n < printout.size() && (static_cast<unsigned char>(printout[n]) & 0xC0) == 0x80) --n;
  std::memcpy(dst, printout.data(), n);
  dst[n] = 0;
  return static_cast<int32_t>(printout.size());
}

const char* pv_lang_program(int32_t dialect) {
  if (pv_lang_index(dialect) < 0) return nullptr;
  // Binds that program alone: one that could not be bound has no name here.
  const rvm_lang* record = rvm_lang_by_id(dialect);
  return record != nullptr ? record->module_name : nullptr;
}

}  // extern "C"
