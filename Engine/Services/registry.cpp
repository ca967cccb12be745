/*
 * Turns the engine's configuration text into lookup tables for languages, phonemes and voices. A
 * registry first walks the language sections to find the largest major and minor numbers, then
 * allocates one object slot per major and dialect pair. The phoneme constructor builds on that: it
 * walks the sections again and stores one sorted phoneme table per language, which lookups search
 * by code. Standard voices live in a process-wide table filled on first use, while all dataset
 * handles share one zeroed table. Section walks run on copies of the reader wherever the same loop
 * also looks up values.
 */
#include "Engine/Services/registry.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/memory/pvv_support.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as strtol reads it in base 10 (spaces before it, a
// sign, digits, held at the long's bounds when too large), without the
// library call: a language's phoneme table is some thousand numbers read
// while the engine starts. *end is p when there is no number.
long decimal(const char* p, const char** end) {
  // q runs ahead while p stays put, so a sign or spaces with no digit after them can still be
  // reported as no number by handing back p.
  const char* q = p;
  while (*q == ' ' || (*q >= '\t' && *q <= '\r')) ++q;
  const bool negative = *q == '-';
  if (*q == '-' || *q == '+') ++q;
  if (!is_digit(*q)) {
    *end = p;
    return 0;
  }
  // Gathered as a negative number, whose range holds the long's smallest.
  constexpr long kLeast = std::numeric_limits<long>::min();
  long n = 0;
  bool over = false;
  for (; is_digit(*q); ++q) {
    const int d = *q - '0';
    // Division rounds toward zero, so this is the exact test for n * 10 - d falling below the
    // smallest long. With a 64-bit long and n = -922337203685477580, a next digit of 8 still fits
    // and gives the smallest long itself, while 9 sets over.
    if (n < (kLeast + d) / 10) over = true;
    // After an overflow the remaining digits are still stepped over, so *end lands behind the
    // whole number and the next read does not start in the middle of it.
    if (!over) n = n * 10 - d;
  }
  *end = q;
  if (over) return negative ? kLeast : std::numeric_limits<long>::max();
  if (negative) return n;
  // The smallest long has no positive counterpart, so negating it would overflow; it is held at
  // the largest long instead.
  return n == kLeast ? std::numeric_limits<long>::max() : -n;
}

// A key such as "Voice3Dataset1.0.22050", put together piece by piece:
// the registry forms some hundreds of them while the engine starts, and
// snprintf's format reading costs more than the lookups.
class Key {
 public:
  Key& operator<<(const char* text) {
    // The one byte held back is for the terminator, so length_ stays at 47 or less and text that
    // does not fit is cut.
    const std::size_t n = std::min(std::strlen(text), sizeof text_ - 1 - length_);
    std::memcpy(text_ + length_, text, n);
    length_ += n;
    text_[length_] = '\0';
    return *this;
  }
  Key& operator<<(unsigned number) {
    length_ = static_cast<std::size_t>(std::to_chars(text_ + length_, text_ + sizeof text_ - 1, number).ptr - text_);
    // to_chars writes no terminator, so it is added here before c_str can be read.
    text_[length_] = '\0';
    return *this;
  }
  const char* c_str() const { return text_; }

 private:
  char text_[48] = "";
  std::size_t length_ = 0;
};

// The section text of a header without its brackets.
void section_text(const char* header, char* out, std::size_t size) {
  // Each bracket is dropped only if present, so "[1.0]" and "1.0" both give "1.0". Text too long
  // for out is cut to size - 1 characters, which means size must be at least 1.
  std::size_t n = std::strlen(header);
  const char* from = header;
  if (n > 0 && from[0] == '[') {
    ++from;
    --n;
  }
  if (n > 0 && from[n - 1] == ']') --n;
  if (n >= size) n = size - 1;
  std::memcpy(out, from, n);
  out[n] = '\0';
}

// The major number sits in bits 16 to 23 and the minor in bits 0 to 7, so a packed value of
// 0x00020001 reads as 2.1.
uint32_t major_of(const lang_id* r) { return (r->packed >> 16) & 0xFF; }
uint32_t minor_of(const lang_id* r) { return r->packed & 0xFF; }

int32_t slot_of(const eng_registry* registry, const lang_id* record) {
  if (registry->objects == nullptr || record == nullptr) return -1;
  const uint32_t major = major_of(record), minor = minor_of(record);
  if (major == 0 || major - 1 >= registry->maxMajor || minor >= registry->dialectCount) return -1;
  return static_cast<int32_t>((major - 1) * registry->dialectCount + minor);
}

}  // namespace

// Builds a record from a section header, keeping its text and the packed number worked out from
// it. The caller owns the result and gives it back through lang_delete, since it comes from
// cpp_new; null means the allocation failed.
lang_id* langFromSection(const char* header) {
  auto* r = static_cast<lang_id*>(cpp_new(sizeof(lang_id)));
  if (r == nullptr) return nullptr;
  std::memset(r, 0, sizeof *r);
  section_text(header, r->text, sizeof r->text);
  lidnt_record packed{};
  std::snprintf(packed.text, sizeof packed.text, "%s", r->text);
  lidnt_setPackedInt(&packed);
  r->packed = packed.packed;
  return r;
}

lang_id* lang_fromId(uint32_t packed) {
  auto* r = static_cast<lang_id*>(cpp_new(sizeof(lang_id)));
  if (r == nullptr) return nullptr;
  std::memset(r, 0, sizeof *r);
  r->packed = packed;
  lang_setString(r);
  return r;
}

void lang_delete(lang_id* record) { cpp_delete(record); }

void lang_setString(lang_id* record) {
  std::snprintf(record->text, sizeof record->text, "%u.%u", major_of(record), minor_of(record));
}

// ---------------------------------------------------------------------------
// Registry

void eng_ctor(eng_registry* registry) {
  ini_reader reader;
  ini_ctor(&reader);
  eng_ctorWithReader(registry, reader);
}

// Works in two steps because the table's size depends on the largest numbers found. Sections 1.0,
// 1.1 and 2.0 give maxMajor 2 and dialectCount 2, hence four slots, with the one for 2.1 left
// null.
void eng_ctorWithReader(eng_registry* registry, const ini_reader& reader) {
  std::memset(registry, 0, sizeof *registry);
  registry->reader = reader;
  // The reader passed in may have been used already, so the copy is rewound before the walk.
  registry->reader.cursor = 0;
  // The largest major and minor over the language sections.
  unsigned maxMajor = 0, maxMinor = 0;
  lang_id* record = nullptr;
  for (int32_t more = eng_getFirstLanguage(registry, &record); more != 0;
       more = eng_getNextLanguage(registry, &record)) {
    if (record == nullptr) break;
    maxMajor = std::max(maxMajor, major_of(record));
    maxMinor = std::max(maxMinor, minor_of(record));
    lang_delete(record);
    record = nullptr;
  }
  registry->reader.cursor = 0;
  registry->maxMajor = static_cast<uint8_t>(maxMajor);
  registry->dialectCount = static_cast<uint8_t>(maxMinor + 1);
  // With no language found objects stays null, and slot_of then answers -1 for every record.
  if (maxMajor == 0) return;
  const std::size_t n = static_cast<std::size_t>(maxMajor) * registry->dialectCount;
  registry->objects = static_cast<RegistryObject**>(cpp_new(n * sizeof(RegistryObject*)));
  if (registry->objects != nullptr) std::memset(registry->objects, 0, n * sizeof(RegistryObject*));
}

void eng_dtor(eng_registry* registry) {
  if (registry->objects != nullptr) {
    const int n = registry->maxMajor * registry->dialectCount;
    // The stored objects belong to the registry and are released with delete, while the array
    // holding them came from cpp_new and goes back through cpp_delete.
    for (int i = 0; i < n; ++i) delete registry->objects[i];
    cpp_delete(registry->objects);
  }
  registry->objects = nullptr;
}

int32_t eng_nameToLang(const char* section, lang_id** out) {
  *out = langFromSection(section);
  return *out != nullptr ? 1 : 0;
}

// Skips sections until one has a digit right after its opening bracket. The place reached is kept
// in the registry's reader, and eng_getNextLanguage carries on from there.
int32_t eng_getFirstLanguage(eng_registry* registry, lang_id** out) {
  *out = nullptr;
  for (const char* h = ini_getFirstSection(&registry->reader); h != nullptr;
       h = ini_getNextSection(&registry->reader)) {
    if (is_digit(h[1])) return eng_nameToLang(h, out);
  }
  return 0;
}

int32_t eng_getNextLanguage(eng_registry* registry, lang_id** out) {
  *out = nullptr;
  const char* h = ini_getNextSection(&registry->reader);
  if (h == nullptr) return 0;
  return eng_nameToLang(h, out);
}

RegistryObject* eng_getData(const eng_registry* registry, const lang_id* record) {
  const int32_t slot = slot_of(registry, record);
  return slot < 0 ? nullptr : registry->objects[slot];
}

// On 1 the registry owns the object and eng_dtor or eng_removeData will delete it. On 0 nothing
// was stored and the object is still the caller's to delete.
int32_t eng_setData(eng_registry* registry, const lang_id* record, RegistryObject* object) {
  const int32_t slot = slot_of(registry, record);
  if (slot < 0) return 0;
  char* flag = ini_getString(&registry->reader, record->text, "CallbackFlag");
  // This default applies when the section has no CallbackFlag. A value that is present is read as
  // hexadecimal, so "1F" gives 31, and text that holds no such number gives -1.
  int32_t flags = 0x3F;
  if (flag != nullptr) {
    unsigned value = 0;
    flags = std::sscanf(flag, "%10x", &value) == 1 ? static_cast<int32_t>(value) : -1;
    cpp_delete(flag);
  }
  object->callbackFlags = flags;
  registry->objects[slot] = object;
  return 1;
}

void eng_removeData(eng_registry* registry, const lang_id* record) {
  const int32_t slot = slot_of(registry, record);
  if (slot < 0) return;
  delete registry->objects[slot];
  registry->objects[slot] = nullptr;
}

// ---------------------------------------------------------------------------
// Phoneme data

PhonemeData::~PhonemeData() { cpp_delete(entries); }

// Joins the four code bytes with the first one lowest: bytes 1, 2, 0, 0 give 0x0201, or 513. A
// last byte of 0x80 or more makes the result negative, which is harmless to lookups because
// sorting and searching compare the same signed value.
int32_t ph_code(const phoneme_entry& e) {
  return static_cast<int32_t>(static_cast<uint32_t>(e.code[0]) | static_cast<uint32_t>(e.code[1]) << 8 |
                              static_cast<uint32_t>(e.code[2]) << 16 | static_cast<uint32_t>(e.code[3]) << 24);
}

// Reads Phoneme0, Phoneme1 and so on until a number is missing, so entries after a gap in the
// numbering are not seen. If the table cannot grow, the entries read so far are kept and still
// sorted.
void ph_dataCtor(PhonemeData* data, ini_reader* reader, const lang_id* record) {
  for (int n = 0;; ++n) {
    Key key;
    key << "Phoneme" << static_cast<unsigned>(n);
    char* value = ini_getString(reader, record->text, key.c_str());
    if (value == nullptr) break;
    if (data->count == data->capacity) {
      // Capacity goes 0, 1, 3, 7 and so on up to 65535, the largest value its 16-bit field holds;
      // the step after that is refused.
      const uint32_t grown = data->capacity * 2u + 1u;
      if (grown > 0xFFFF) {
        cpp_delete(value);
        break;
      }
      auto* bigger = static_cast<phoneme_entry*>(cpp_new(grown * sizeof(phoneme_entry)));
      if (bigger == nullptr) {
        cpp_delete(value);
        break;
      }
      std::memset(bigger, 0, grown * sizeof(phoneme_entry));
      if (data->entries != nullptr) std::memcpy(bigger, data->entries, data->count * sizeof(phoneme_entry));
      cpp_delete(data->entries);
      data->entries = bigger;
      data->capacity = static_cast<uint16_t>(grown);
    }
    phoneme_entry& e = data->entries[data->count++];
    // Numbers missing at the end of the text stay 0. The first four become the code bytes, the
    // next three go to values and the last eight to more.
    long numbers[15] = {};
    const char* p = value;
    for (long& number : numbers) {
      const char* end = nullptr;
      number = decimal(p, &end);
      if (end == p) break;
      p = end;
    }
    for (int i = 0; i < 4; ++i) e.code[i] = static_cast<uint8_t>(numbers[i]);
    for (int i = 0; i < 3; ++i) e.values[i] = static_cast<int16_t>(numbers[4 + i]);
    for (int i = 0; i < 8; ++i) e.more[i] = static_cast<int32_t>(numbers[7 + i]);
    e.language = record->packed;
    cpp_delete(value);
  }
  // ph_getPhoneme does a binary search, so the entries must be in ascending ph_code order before
  // the table is used.
  if (data->entries != nullptr)
    std::sort(data->entries, data->entries + data->count,
              [](const phoneme_entry& a, const phoneme_entry& b) { return ph_code(a) < ph_code(b); });
}

void ph_ctor(eng_registry* registry) {
  ini_reader reader;
  ini_ctor(&reader);
  ph_ctorWithReader(registry, reader);
}

void ph_ctorWithReader(eng_registry* registry, const ini_reader& reader) {
  eng_ctorWithReader(registry, reader);
  ini_reader walker = registry->reader;
  // The walk keeps its position in this copy, because eng_setData looks up values through
  // registry->reader inside the loop. The copy shares the objects pointer and must not be passed
  // to eng_dtor.
  eng_registry cursor = *registry;
  cursor.reader = walker;
  lang_id* record = nullptr;
  for (int32_t more = eng_getFirstLanguage(&cursor, &record); more != 0;
       more = eng_getNextLanguage(&cursor, &record)) {
    if (record == nullptr) break;
    auto* data = new PhonemeData();
    if (data == nullptr) {
      lang_delete(record);
      break;
    }
    ini_reader values = registry->reader;
    ph_dataCtor(data, &values, record);
    const int32_t stored = eng_setData(registry, record, data);
    lang_delete(record);
    record = nullptr;
    if (stored == 0) {
      // The registry did not take the table, so it is freed here; tables stored for earlier
      // languages remain in place.
      delete data;
      break;
    }
  }
}

// Answers a reference to the entry inside the language's own table, or 0 when the language has no
// table or the code is not in it.
uint32_t ph_getPhoneme(const eng_registry* registry, const lang_id* record, int32_t code) {
  const auto* data = static_cast<const PhonemeData*>(eng_getData(registry, record));
  if (data == nullptr || data->entries == nullptr || data->count == 0) return 0;
  int lo = 0, hi = data->count - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int32_t c = ph_code(data->entries[mid]);
    if (c == code) return pvv::ref(&data->entries[mid]);
    if (c < code)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Standard voices and datasets

const char* const voice_names[9] = {
    "",           "Adult Male 1",   "Adult Female 1",   "Child 1",        "Adult Male 2",
    "Adult Male 3", "Adult Female 2", "Elderly Female 1", "Elderly Male 1",
};

const int32_t loadStandardConcatenativeVoiceRates[kVoiceRateClasses] = {8000, 11025, 22050};

namespace {

// text into a buffer of size bytes, cut to fit, as snprintf "%s" would
// put it, without reading a format for every voice of every dialect.
void copy_text(char* to, std::size_t size, const char* text) {
  // The length is capped at size - 1, which leaves room for the terminator, so size must not be 0.
  const std::size_t n = strnlen(text, size - 1);
  std::memcpy(to, text, n);
  to[n] = '\0';
}

// Reads "g h p f r b s v" into a record; fewer numbers leave the rest.
void read_voice(voice_record* record, const char* value, int n) {
  char copy[256];
  copy_text(copy, sizeof copy, value);
  char* p = copy;
  for (int i = 0; i < kVoiceParamCount && *p != '\0'; ++i) {
    char* space = std::strchr(p, ' ');
    if (space != nullptr) *space = '\0';
    // Each single space ends a number, so two spaces in a row produce an empty piece that is
    // stored as 0 and uses up a parameter.
    record->params[i] = std::atoi(p);
    if (space == nullptr) break;
    p = space + 1;
  }
  setRealWorldParamsFromSPKParams(record, -1);
  copy_text(record->name, sizeof record->name, voice_names[n]);
  record->present = 1;
}

template <typename Loader>
void walk_sections(ini_reader* reader, Loader load) {
  // The walk moves a copy, so the caller's reader keeps its place and load can use it for lookups.
  ini_reader walker = *reader;
  walker.cursor = 0;
  for (const char* h = ini_getFirstSection(&walker); h != nullptr; h = ini_getNextSection(&walker)) {
    if (std::strncmp(h, "[LanguageIndependent]", 21) == 0) continue;
    char text[32];
    section_text(h, text, sizeof text);
    load(text);
  }
}

// Accepts only text with two numbers around a dot, and only numbers inside the fixed table bounds.
// The callers index their blocks with the result unchecked, so this range test is what keeps them
// within the table.
bool dialect_of(const char* text, uint8_t* major, uint8_t* minor) {
  int a = 0, b = 0;
  if (std::sscanf(text, "%d . %d", &a, &b) != 2) return false;
  uint8_t third = 0;
  lg_splitLanguageString(text, major, minor, &third);
  return *major >= 1 && *major <= kVoiceMajors && *minor < kVoiceDialects;
}

// Process-wide, filled once and never changed afterwards.
standard_voice_table g_standard;
std::once_flag g_standard_once;

}  // namespace

// Voices are numbered 1 to 8 and index the block directly, leaving entry 0 zeroed. A missing voice
// is skipped, not treated as the end, and keeps present at 0 from the memset.
void isv_fill(standard_voice_table* table, ini_reader* reader) {
  std::memset(table, 0, sizeof *table);
  walk_sections(reader, [&](const char* text) {
    uint8_t major = 0, minor = 0;
    if (!dialect_of(text, &major, &minor)) return;
    voice_block& block = table->blocks[(major - 1) * kVoiceDialects + minor];
    block.dialectPresent = 1;
    for (int n = 1; n <= 8; ++n) {
      Key key;
      key << "Voice" << static_cast<unsigned>(n);
      char* value = ini_getString(reader, text, key.c_str());
      if (value == nullptr) continue;
      read_voice(&block.voices[n], value, n);
      cpp_delete(value);
    }
  });
}

// The first call fills the table and concurrent callers wait in call_once until it is complete, so
// the returned table can then be read without a lock.
const standard_voice_table& isv_table() {
  std::call_once(g_standard_once, [] {
    ini_reader reader;
    ini_ctor(&reader);
    isv_fill(&g_standard, &reader);
  });
  return g_standard;
}

const voice_block* isv_block(uint32_t major, uint32_t minor) {
  if (major < 1 || major > kVoiceMajors || minor >= kVoiceDialects) return nullptr;
  return &isv_table().blocks[(major - 1) * kVoiceDialects + minor];
}

const voice_record* isv_voice(uint32_t major, uint32_t minor, int32_t n) {
  const voice_block* block = isv_block(major, minor);
  if (block == nullptr || n < 1 || n > 8) return nullptr;
  return &block->voices[n];
}

namespace {

// Every handle's dataset table: a handle only ever asks a dataset record
// whether it is present, and reading leaves every one absent, so all
// handles share this zeroed table, never written, instead of each
// zeroing (and keeping resident) a table of its own and walking the
// configuration text for records nobody can reach.
voice_dataset_table g_handle_datasets;

}  // namespace

voice_dataset_table* scv_new() { return &g_handle_datasets; }

// Unlike scv_new this allocates a table of its own, which scv_delete frees. Blocks are ordered by
// major, then minor, then rate class, the same formula scv_block uses, so the two must change
// together.
voice_dataset_table* scv_newWithReader(ini_reader* reader) {
  auto* table = static_cast<voice_dataset_table*>(cpp_new(sizeof(voice_dataset_table)));
  if (table == nullptr) return nullptr;
  std::memset(table, 0, sizeof *table);
  walk_sections(reader, [&](const char* text) {
    uint8_t major = 0, minor = 0;
    if (!dialect_of(text, &major, &minor)) return;
    for (int r = 0; r < kVoiceRateClasses; ++r) {
      voice_block& block = table->blocks[((major - 1) * kVoiceDialects + minor) * kVoiceRateClasses + r];
      for (int n = 1; n <= 8; ++n) {
        Key key;
        key << "Voice" << static_cast<unsigned>(n) << "Dataset" << static_cast<unsigned>(major) << "."
            << static_cast<unsigned>(minor) << "." << static_cast<unsigned>(loadStandardConcatenativeVoiceRates[r]);
        char* value = ini_getString(reader, text, key.c_str());
        if (value == nullptr) continue;
        read_voice(&block.voices[n], value, n);
        // Datasets are never spoken with: the handle always falls back to
        // the standard voices.
        block.voices[n].present = 0;
        cpp_delete(value);
      }
    }
  });
  return table;
}

void scv_delete(voice_dataset_table* table) {
  // The shared table has static storage and must not reach cpp_delete.
  if (table != &g_handle_datasets) cpp_delete(table);
}

voice_block* scv_block(voice_dataset_table* table, uint32_t major, uint32_t minor, int32_t rate) {
  if (table == nullptr || major < 1 || major > kVoiceMajors || minor >= kVoiceDialects) return nullptr;
  static const int32_t kByCode[] = {8000, 11025, 22050, 16000, 32000, 44100, 48000};
  // A rate of 0 to 6 is a code and anything else is taken as Hz. Code 3 means 16000, which is
  // neither 8000 nor at least 22050 and so falls in class 1; code 4 means 32000 and falls in class
  // 2.
  const int32_t hz = rate >= 0 && rate <= 6 ? kByCode[rate] : rate;
  const int r = hz == 8000 ? 0 : hz >= 22050 ? 2 : 1;
  return &table->blocks[((major - 1) * kVoiceDialects + minor) * kVoiceRateClasses + r];
}
