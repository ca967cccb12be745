#include "Engine/Command/interface/spk_dict.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Services/engine_wrapper.h"

namespace {

constexpr int32_t kOk = 0;
constexpr int32_t kNoMemory = 2;
constexpr int32_t kBadDict = 3;
constexpr int32_t kNotFound = 4;
constexpr int32_t kBadText = 5;
constexpr int32_t kBadCall = 6;
constexpr int32_t kBadVolume = 7;

spk_dict*& list_head(spk_instance* s) { return reinterpret_cast<spk_dict*&>(s->dict_list); }
spk_dict* active(const spk_instance* s) { return static_cast<spk_dict*>(s->dict_active); }

bool in_list(spk_instance* s, const spk_dict* dict) {
  for (const spk_dict* d = list_head(s); d != nullptr; d = d->next)
    if (d == dict) return true;
  return false;
}

bool bad_volume(int32_t volume) { return volume < 0 || volume > 2; }

void reset_cursor(spk_dict* d) {
  std::memset(d->cursor, 0, sizeof d->cursor);
  d->cursor_index = 0;
}

rvm_dict_set* lookup_set(const spk_dict* d) {
  return static_cast<rvm_dict_set*>(kavro61_worker_dictionary_handle(d->lookup_worker));
}
void* lookup_instance(const spk_dict* d) { return kavro61::handle_instance(d->lookup_worker->handle); }

// A generation worker of the language given the volume texts (kept, not
// owned, by the worker).
kavro61_worker* dictionary_worker(int32_t language, char* const volumes[4], const uint64_t lengths[4]) {
  kavro61_worker* w = kavro61_worker_new(language);
  if (w == nullptr) return nullptr;
  const void* data[4];
  for (int v = 0; v < 4; ++v) data[v] = volumes[v];
  if (kavro61_worker_dictionary_data(w, data, lengths) != 0) {
    kavro61_worker_free(w);
    return nullptr;
  }
  return w;
}

int32_t discard_text(void*, const char*, uint64_t) { return 0; }

// A worker for lookups and updates: the dictionary's volumes (an empty
// text standing for a missing main volume), built by one phoneme run of an
// empty text.
kavro61_worker* dictionary_api_worker(const spk_dict* d) {
  static const char kEmpty[1] = {0};
  kavro61_worker* w = kavro61_worker_new(d->language);
  if (w == nullptr) return nullptr;
  const void* data[4];
  uint64_t lengths[4];
  for (int v = 0; v < 4; ++v) {
    data[v] = d->volumes[v];
    lengths[v] = d->volume_lengths[v];
  }
  if (data[0] == nullptr) {
    data[0] = kEmpty;
    lengths[0] = 0;
  }
  if (kavro61_worker_dictionary_data(w, data, lengths) != 0) {
    kavro61_worker_free(w);
    return nullptr;
  }
  kavro61_request request = kavro61::phoneme_request(d->language, "", 100);
  request.annotated = 0;
  kavro61_result result{};
  kavro61_worker* previous = kavro61_worker_scope(w);
  const int32_t rc = kavro61_generate_phonemes(&request, &result, &discard_text, nullptr);
  kavro61_worker_scope(previous);
  if (rc != 0 || kavro61_worker_dictionary_handle(w) == nullptr) {
    kavro61_worker_free(w);
    return nullptr;
  }
  return w;
}

uint64_t line_length(const char* key, const char* value) {
  return value == nullptr ? 0 : std::strlen(key) + std::strlen(value) + 2;
}

// The length of a volume's text as dictionary_serialize writes it, and
// its entries.
void measure(rvm_dict_set* set, void* instance, int32_t volume, uint64_t* length, uint64_t* entries) {
  *length = *entries = 0;
  const char* key = nullptr;
  const char* value = nullptr;
  for (int32_t rc = es_engsynDictFindFirst(instance, set, volume, &key, &value); rc == 0;
       rc = es_engsynDictFindNext(instance, set, volume, &key, &value)) {
    *length += line_length(key, value);
    ++*entries;
  }
}

// The lookup worker, made when missing. Its dictionary reads updates
// through the language instance it is attached to (for the letters of the
// language); one whose handle has gone is made again.
bool ensure_lookup(spk_dict* d) {
  if (d->lookup_worker != nullptr) {
    const rvm_dict_set* set = lookup_set(d);
    if (set != nullptr && set->instance != nullptr) return true;
    if (spk::dict_write_texts(d) != kOk) return false;
    kavro61_worker_free(d->lookup_worker);
    d->lookup_worker = nullptr;
  }
  kavro61_worker* w = dictionary_api_worker(d);
  if (w == nullptr) return false;
  d->lookup_worker = w;
  for (int32_t v = 0; v < 3; ++v)
    measure(lookup_set(d), lookup_instance(d), v, &d->written_lengths[v], &d->entry_counts[v]);
  d->stale_texts = 0;
  return true;
}

// Writes a volume of the set as "key TAB value LF" lines into a new text:
// 0, 2 when memory runs out or the text would pass 8 MiB, 3 when the walk
// fails.
int32_t dictionary_serialize(rvm_dict_set* set, void* instance, int32_t volume, char** text, uint64_t* length) {
  uint64_t size = 0, used = 0;
  char* buffer = nullptr;
  const char* key = nullptr;
  const char* value = nullptr;
  int32_t rc = es_engsynDictFindFirst(instance, set, volume, &key, &value);
  for (; rc == 0; rc = es_engsynDictFindNext(instance, set, volume, &key, &value)) {
    const uint64_t kn = std::strlen(key), vn = std::strlen(value);
    const uint64_t needed = used + kn + vn + 2;
    if (needed > spk::kDictMaxFile) {
      std::free(buffer);
      return kNoMemory;
    }
    if (needed + 1 > size) {
      const uint64_t grown = 2 * needed + 2;
      auto* bigger = static_cast<char*>(std::realloc(buffer, grown));
      if (bigger == nullptr) {
        std::free(buffer);
        return kNoMemory;
      }
      buffer = bigger;
      size = grown;
    }
    std::memcpy(buffer + used, key, kn);
    buffer[used + kn] = '\t';
    std::memcpy(buffer + used + kn + 1, value, vn);
    buffer[used + kn + 1 + vn] = '\n';
    used = needed;
  }
  if (rc != rvm_dict::kAtEnd) {
    std::free(buffer);
    return kBadDict;
  }
  if (buffer == nullptr) {
    buffer = static_cast<char*>(std::malloc(1));
    if (buffer == nullptr) return kNoMemory;
  }
  buffer[used] = 0;
  *text = buffer;
  *length = used;
  return kOk;
}

// Converts between the caller's form and the code page. Code 0 with a
// malloc'd, zero-padded text; 5 when the text is too long or does not
// convert; 2 when memory runs out.
struct converted {
  char* text;
  uint64_t length;  // bytes
  int32_t code;
};

converted dictionary_convert(const spk_instance* s, const char* text, bool from_wide, bool to_wide) {
  uint64_t n = 0;
  if (from_wide) {
    while (text[n] != 0 || text[n + 1] != 0) n += 2;
  } else {
    n = std::strlen(text);
  }
  if (n > spk::kDictMaxConvert) return {nullptr, 0, kBadText};
  const uint64_t room = 4 * n + 4;
  auto* out = static_cast<char*>(std::calloc(room, 1));
  if (out == nullptr) return {nullptr, 0, kNoMemory};
  if (from_wide == to_wide) {
    std::memcpy(out, text, n);
    return {out, n, kOk};
  }
  char page[16];
  std::snprintf(page, sizeof page, "CP%d", spk::code_page(s->dialect));
  iconv_t cd = to_wide ? iconv_open("UTF-16LE", page) : iconv_open(page, "UTF-16LE");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::free(out);
    return {nullptr, 0, errno == ENOMEM ? kNoMemory : kBadText};
  }
  char* in = const_cast<char*>(text);
  std::size_t in_left = n;
  char* dst = out;
  std::size_t dst_left = room - 2;  // a terminating zero unit stays
  const std::size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1) || in_left != 0) {
    std::free(out);
    return {nullptr, 0, kBadText};
  }
  return {out, static_cast<uint64_t>(dst - out), kOk};
}

bool wide(const spk_instance* s) { return (s->dialect_arg & spk::kWideText) != 0; }

// Frees the dictionary's generation worker (the instance's worker when the
// dictionary is in force, else the parked one): it is made again from the
// volumes when next needed.
void drop_generation_worker(spk_instance* s, spk_dict* d) {
  if (active(s) == d) {
    kavro61_worker_free(s->worker);
    s->worker = nullptr;
  } else {
    kavro61_worker_free(d->parked_worker);
    d->parked_worker = nullptr;
  }
}

// Installs a new generation worker for the dictionary in place of the old.
void replace_generation_worker(spk_instance* s, spk_dict* d, kavro61_worker* w) {
  kavro61_worker*& slot = active(s) == d ? s->worker : d->parked_worker;
  kavro61_worker_free(slot);
  slot = w;
}

void free_dict(spk_dict* d) {
  kavro61_worker_free(d->lookup_worker);
  kavro61_worker_free(d->parked_worker);
  for (char* text : d->volumes) std::free(text);
  delete d;
}

// Reads a regular file of at most 8 MiB whole: 0, 2 or 6.
int32_t read_volume_file(const char* path, char** text, uint64_t* length) {
  // O_NONBLOCK: a FIFO under the name must not hang the caller.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return kBadCall;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > spk::kDictMaxFile) {
    close(fd);
    return kBadCall;
  }
  const auto size = static_cast<uint64_t>(st.st_size);
  auto* buffer = static_cast<char*>(std::malloc(size + 1));
  if (buffer == nullptr) {
    close(fd);
    return kNoMemory;
  }
  uint64_t got = 0;
  while (got < size) {
    const ssize_t n = read(fd, buffer + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<uint64_t>(n);
  }
  close(fd);
  if (got != size) {
    std::free(buffer);
    return kBadCall;
  }
  buffer[size] = 0;
  *text = buffer;
  *length = size;
  return kOk;
}

// White space as the dictionary text reader trims it from keys.
bool is_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The checks of a lookup or update, which also makes the lookup worker:
// 0, or the code of the refusal (recorded as the interface records it).
int32_t entry_call(spk_instance* s, spk_dict* d, int32_t volume) {
  if (s == nullptr) return kBadCall;
  if (spk::busy(s) || d == nullptr || !in_list(s, d)) {
    spk::record_failure(s);
    return kBadCall;
  }
  if (bad_volume(volume)) return kBadVolume;
  if (!ensure_lookup(d)) {
    spk::record_status(s, SPK_STATUS_MEMORY);
    return kNoMemory;
  }
  return kOk;
}

}  // namespace

namespace spk {

int32_t dict_write_texts(spk_dict* d) {
  if (d->stale_texts == 0) return kOk;
  char* texts[3] = {};
  uint64_t lengths[3] = {};
  for (int32_t v = 0; v < 3; ++v) {
    if ((d->stale_texts & (1 << v)) == 0) continue;
    const int32_t rc = dictionary_serialize(lookup_set(d), lookup_instance(d), v, &texts[v], &lengths[v]);
    if (rc != kOk) {
      for (char* t : texts) std::free(t);
      return kNoMemory;
    }
  }
  for (int32_t v = 0; v < 3; ++v) {
    if ((d->stale_texts & (1 << v)) == 0) continue;
    std::free(d->volumes[v]);
    d->volumes[v] = texts[v];
    d->volume_lengths[v] = lengths[v];
    // The lookup worker keeps pointers to its volume texts.
    d->lookup_worker->volume_data[v] = texts[v];
    d->lookup_worker->volume_sizes[v] = lengths[v];
  }
  d->stale_texts = 0;
  return kOk;
}

kavro61_worker* instance_worker(spk_instance* s) {
  if (s->worker != nullptr) return s->worker;
  spk_dict* d = active(s);
  if (d == nullptr) {
    s->worker = kavro61_worker_new(s->dialect);
  } else if (dict_write_texts(d) == kOk) {
    s->worker = dictionary_worker(d->language, d->volumes, d->volume_lengths);
  }
  return s->worker;
}

void free_dicts(spk_instance* s) {
  for (spk_dict* d = list_head(s); d != nullptr;) {
    spk_dict* next = d->next;
    free_dict(d);
    d = next;
  }
  list_head(s) = nullptr;
  s->dict_active = nullptr;
  for (void*& p : s->dict_by_language) p = nullptr;
}

kavro61_worker* language_worker(spk_instance* s, spk_dict* d, int32_t dialect) {
  if (d == nullptr) {
    kavro61_worker* w = kavro61_worker_new(dialect);
    if (w != nullptr && kavro61_worker_dictionary(w, s->dict_dir) != 0) {
      kavro61_worker_free(w);
      return nullptr;
    }
    return w;
  }
  if (d->parked_worker != nullptr) {
    kavro61_worker* w = d->parked_worker;
    d->parked_worker = nullptr;
    return w;
  }
  if (dict_write_texts(d) != kOk) return nullptr;
  return dictionary_worker(d->language, d->volumes, d->volume_lengths);
}

void install_worker(spk_instance* s, kavro61_worker* worker, spk_dict* d) {
  if (spk_dict* old = active(s)) {
    kavro61_worker_free(old->parked_worker);
    old->parked_worker = s->worker;
  } else {
    kavro61_worker_free(s->worker);
  }
  s->worker = worker;
  s->dict_active = d;
}

}  // namespace spk

using spk::record_failure;
using spk::record_status;

extern "C" {

spk_dict* spkNewDict(spk_instance* s) {
  if (s == nullptr || spk::busy(s)) return nullptr;
  auto* d = new (std::nothrow) spk_dict{};
  if (d == nullptr) return nullptr;
  d->language = s->dialect;
  d->next = list_head(s);
  list_head(s) = d;
  return d;
}

int32_t spkSetDict(spk_instance* s, spk_dict* d) {
  if (s == nullptr) return kBadDict;
  if (spk::busy(s) || (d != nullptr && !in_list(s, d))) {
    record_failure(s);
    return kBadDict;
  }
  const int position = kavro61::language_position(d != nullptr ? d->language : s->dialect);
  if (position < kavro61::kLanguageCount) s->dict_by_language[position] = d;
  if (d != nullptr && d->language != s->dialect) return kOk;
  if (d == active(s)) {
    std::free(s->dict_dir);
    s->dict_dir = nullptr;
    return kOk;
  }
  kavro61_worker* w = nullptr;
  if (d == nullptr) {
    w = kavro61_worker_new(s->dialect);
  } else if (d->parked_worker != nullptr) {
    w = d->parked_worker;
    d->parked_worker = nullptr;
  } else if (spk::dict_write_texts(d) == kOk) {
    w = dictionary_worker(d->language, d->volumes, d->volume_lengths);
  }
  if (w == nullptr) return kNoMemory;
  spk::install_worker(s, w, d);
  std::free(s->dict_dir);
  s->dict_dir = nullptr;
  return kOk;
}

spk_dict* spkDeleteDict(spk_instance* s, spk_dict* d) {
  if (s == nullptr || spk::busy(s) || d == nullptr || !in_list(s, d)) return d;
  if (active(s) == d && spkSetDict(s, nullptr) != kOk) return d;
  for (void*& p : s->dict_by_language)
    if (p == d) p = nullptr;
  for (spk_dict** link = &list_head(s); *link != nullptr; link = &(*link)->next) {
    if (*link == d) {
      *link = d->next;
      break;
    }
  }
  free_dict(d);
  return nullptr;
}

int32_t spkLoadDict(spk_instance* s, spk_dict* d, int32_t volume, const char* path) {
  if (s == nullptr || spk::busy(s) || path == nullptr || d == nullptr || !in_list(s, d)) return kBadCall;
  if (bad_volume(volume)) return kBadVolume;
  const spk::decoded_text name = spk::decode_spk_text(s->dialect, s->dialect_arg, path);
  if (name.code != 0) return name.code == -7 ? kNoMemory : kBadCall;
  if (name.length < 1 || name.length > 8191) {
    std::free(name.text);
    return kBadCall;
  }
  char* text = nullptr;
  uint64_t length = 0;
  const int32_t read = read_volume_file(name.text, &text, &length);
  std::free(name.text);
  if (read != kOk) return read;
  // The other volumes' texts must be current before a worker reads them.
  if (spk::dict_write_texts(d) != kOk) {
    std::free(text);
    return kNoMemory;
  }
  char* volumes[4];
  uint64_t lengths[4];
  for (int v = 0; v < 4; ++v) {
    volumes[v] = d->volumes[v];
    lengths[v] = d->volume_lengths[v];
  }
  volumes[volume] = text;
  lengths[volume] = length;
  kavro61_worker* w = dictionary_worker(d->language, volumes, lengths);
  if (w == nullptr) {
    std::free(text);
    return kBadCall;
  }
  replace_generation_worker(s, d, w);
  kavro61_worker_free(d->lookup_worker);
  d->lookup_worker = nullptr;
  d->stale_texts = 0;
  reset_cursor(d);
  std::free(d->volumes[volume]);
  d->volumes[volume] = text;
  d->volume_lengths[volume] = length;
  return kOk;
}

int32_t spkDictLookupA(spk_instance* s, spk_dict* d, int32_t volume, const char* key, const char** out,
                       int32_t* length) {
  if (out == nullptr) {
    if (s != nullptr) record_failure(s);
    return kBadCall;
  }
  *out = nullptr;
  if (length != nullptr) *length = 0;
  if (const int32_t refused = entry_call(s, d, volume); refused != kOk) return refused;
  if (key == nullptr) return kBadText;
  const bool w = wide(s);
  converted k = dictionary_convert(s, key, w, false);
  if (k.code != kOk) return k.code == kNoMemory ? kNoMemory : kBadText;
  if (k.length == 0) {
    std::free(k.text);
    return kBadText;
  }
  const char* value = es_engsynDictLookup(lookup_instance(d), lookup_set(d), volume, k.text);
  std::free(k.text);
  if (value == nullptr) return kNotFound;
  converted back = dictionary_convert(s, value, false, w);
  if (back.code != kOk) return back.code == kNoMemory ? kNoMemory : kBadText;
  std::free(s->owned[0]);
  s->owned[0] = back.text;
  *out = back.text;
  if (length != nullptr) *length = static_cast<int32_t>(back.length);
  return kOk;
}

const char* spkDictLookup(spk_instance* s, spk_dict* d, int32_t volume, const char* key) {
  if (s == nullptr || wide(s)) return nullptr;
  const char* value = nullptr;
  return spkDictLookupA(s, d, volume, key, &value, nullptr) == kOk ? value : nullptr;
}

int32_t spkUpdateDictA(spk_instance* s, spk_dict* d, int32_t volume, const char* key, const char* value) {
  if (const int32_t refused = entry_call(s, d, volume); refused != kOk) return refused;
  if (key == nullptr) return kBadText;
  const bool w = wide(s);
  auto unfit = [](const converted& c, uint64_t most) {
    return c.length > most || std::strpbrk(c.text, "\t\r\n") != nullptr;
  };
  converted k = dictionary_convert(s, key, w, false);
  if (k.code != kOk) return k.code;
  if (k.length == 0 || unfit(k, spk::kDictMaxKey)) {
    std::free(k.text);
    return kBadText;
  }
  converted v{nullptr, 0, kOk};
  if (value != nullptr) {
    v = dictionary_convert(s, value, w, false);
    if (v.code != kOk || unfit(v, spk::kDictMaxValue)) {
      std::free(k.text);
      std::free(v.text);
      return v.code == kNoMemory ? kNoMemory : kBadText;
    }
  }

  const std::string key_text(k.text);
  const std::string value_text(v.text != nullptr ? v.text : "");
  std::free(k.text);
  std::free(v.text);

  // The volume text that a rebuild would write after the update reads back
  // as: the key's old entry gone, and the line "key TAB value" parsed by the
  // text reader (which trims the key and may refuse the line). Applying
  // exactly that to the lookup worker's dictionary gives the dictionary a
  // rebuild would.
  rvm_dict_set* set = lookup_set(d);
  void* instance = lookup_instance(d);
  const char* name = key_text.c_str();
  std::string trimmed(key_text);
  while (!trimmed.empty() && is_space(static_cast<unsigned char>(trimmed.back()))) trimmed.pop_back();
  std::size_t lead = 0;
  while (lead < trimmed.size() && is_space(static_cast<unsigned char>(trimmed[lead]))) ++lead;
  trimmed.erase(0, lead);
  auto current = [&](const char* entry) {
    const char* have = es_engsynDictLookup(instance, set, volume, entry);
    return have != nullptr ? std::make_unique<std::string>(have) : nullptr;
  };
  const std::unique_ptr<std::string> old_key = current(name);
  const std::unique_ptr<std::string> old_trimmed =
      trimmed != key_text && !trimmed.empty() ? current(trimmed.c_str()) : nullptr;
  auto restore = [&]() {
    if (!trimmed.empty()) es_engsynUpdateDict(instance, set, volume, trimmed.c_str(), nullptr);
    if (old_trimmed) es_engsynUpdateDict(instance, set, volume, trimmed.c_str(), old_trimmed->c_str());
    if (old_key) es_engsynUpdateDict(instance, set, volume, name, old_key->c_str());
  };
  int32_t rc = es_engsynUpdateDict(instance, set, volume, name, nullptr);
  if (rc == kOk && value != nullptr) {
    // The reader skips a line whose key is blank or that holds a character
    // the language does not spell: then nothing is stored, and the update
    // has failed. The trimmed key's old entry goes first, so that the key
    // is there afterwards only when the reader took the line.
    if (trimmed.empty()) rc = kBadDict;
    if (rc == kOk && trimmed != key_text) rc = es_engsynUpdateDict(instance, set, volume, trimmed.c_str(), nullptr);
    const std::string line = key_text + '\t' + value_text + '\n';
    if (rc == kOk) rc = kavro61_dictionary_read_data(set, volume, line.data(), line.size());
    if (rc == kOk && es_engsynDictLookup(instance, set, volume, trimmed.c_str()) == nullptr) rc = kBadDict;
  }
  if (rc != kOk) {
    restore();
    return rc == kNoMemory ? kNoMemory : kBadDict;
  }
  uint64_t written = d->written_lengths[volume];
  uint64_t entries = d->entry_counts[volume];
  if (trimmed == key_text) {
    const char* now = es_engsynDictLookup(instance, set, volume, name);
    written = written - line_length(name, old_key ? old_key->c_str() : nullptr) + line_length(name, now);
    entries = entries - (old_key ? 1 : 0) + (now != nullptr ? 1 : 0);
  } else {
    measure(set, instance, volume, &written, &entries);
  }
  if (written > spk::kDictMaxFile) {
    restore();
    return kNoMemory;
  }
  // A rebuild would size the volume's table to its text; growing in place
  // keeps its chains as short.
  ds_reserve(set, volume, entries);
  d->written_lengths[volume] = written;
  d->entry_counts[volume] = entries;
  d->stale_texts |= 1 << volume;
  drop_generation_worker(s, d);
  reset_cursor(d);
  return kOk;
}

int32_t spkUpdateDict(spk_instance* s, spk_dict* d, int32_t volume, const char* key, const char* value) {
  return spkUpdateDictA(s, d, volume, key, value);
}

}  // extern "C"
