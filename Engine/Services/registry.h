// The engine registry, phoneme data and the standard voices, all read from
// the engine configuration text.
//
// The registry is a dense table with one slot per dialect, sized from the
// language sections the text really has: (largest major) x (largest minor
// + 1) slots, the slot of a dialect at (major - 1) x (largest minor + 1) +
// minor. Every stored object carries the dialect's "CallbackFlag" bits.
#pragma once

#include <cstdint>

#include "Engine/Runtime/io/rvm_ini.h"
#include "Engine/Services/arena_object.h"
#include "Engine/Services/voices.h"

// Language identifier record: the packed dialect id (major << 16 | minor)
// and its "major.minor" text.
struct lang_id {
  uint32_t packed;
  char text[12];
  int32_t reserved;
};

// A new record for a section header ("[1.0]" gives 1.0), null without
// memory. Free it with lang_delete.
lang_id* langFromSection(const char* header);
// A new record for a packed id, its text "%u.%u"; null without memory.
lang_id* lang_fromId(uint32_t packed);
void lang_delete(lang_id* record);
// Rewrites the text as "%u.%u" from the major (bits 16..23) and minor
// (bits 0..7) of the packed id.
void lang_setString(lang_id* record);

// What a registry holds per dialect. Destroying it through the registry
// frees it.
class RegistryObject : public pvv::ArenaObject {
 public:
  virtual ~RegistryObject() = default;
  int32_t callbackFlags = 0;
};

struct eng_registry {
  RegistryObject** objects;
  uint8_t maxMajor;
  uint8_t dialectCount;
  ini_reader reader;
};

// Over the joint configuration text, or over the given text (tests and
// tools use their own).
void eng_ctor(eng_registry* registry);
void eng_ctorWithReader(eng_registry* registry, const ini_reader& reader);
void eng_dtor(eng_registry* registry);
int32_t eng_getFirstLanguage(eng_registry* registry, lang_id** out);
int32_t eng_getNextLanguage(eng_registry* registry, lang_id** out);
int32_t eng_nameToLang(const char* section, lang_id** out);
RegistryObject* eng_getData(const eng_registry* registry, const lang_id* record);
// 1 stored (with its "CallbackFlag": 0x3F when absent, -1 when not a
// number), 0 outside the table.
int32_t eng_setData(eng_registry* registry, const lang_id* record, RegistryObject* object);
void eng_removeData(eng_registry* registry, const lang_id* record);

// Phoneme data: the entries of one dialect, sorted by their code.
struct phoneme_entry {
  uint8_t code[4];
  int16_t values[3];
  int16_t pad;
  uint32_t language;
  int32_t more[8];
};
static_assert(sizeof(phoneme_entry) == 48);

class PhonemeData : public RegistryObject {
 public:
  ~PhonemeData() override;
  phoneme_entry* entries = nullptr;
  uint16_t capacity = 0;
  uint16_t count = 0;
};

int32_t ph_code(const phoneme_entry& e);
// Fills a phoneme data object from "Phoneme0", "Phoneme1", ... of the
// record's section, stopping at the first missing key.
void ph_dataCtor(PhonemeData* data, ini_reader* reader, const lang_id* record);
// A registry with the phoneme data of every language section.
void ph_ctor(eng_registry* registry);
void ph_ctorWithReader(eng_registry* registry, const ini_reader& reader);
// Arena reference of the entry with that code, 0 when there is none.
uint32_t ph_getPhoneme(const eng_registry* registry, const lang_id* record, int32_t code);

// The standard voices: 18 majors x 2 dialects.
constexpr int kVoiceMajors = 18;
constexpr int kVoiceDialects = 2;
constexpr int kVoiceRateClasses = 3;
extern const char* const voice_names[9];
extern const int32_t loadStandardConcatenativeVoiceRates[kVoiceRateClasses];

struct standard_voice_table {
  voice_block blocks[kVoiceMajors * kVoiceDialects];
};
struct voice_dataset_table {
  voice_block blocks[kVoiceMajors * kVoiceDialects * kVoiceRateClasses];
};

// The process-wide table, filled from the joint text on first use.
const standard_voice_table& isv_table();
void isv_fill(standard_voice_table* table, ini_reader* reader);
// The block of a dialect, null outside the table.
const voice_block* isv_block(uint32_t major, uint32_t minor);
// Standard voice n (1..8) of a dialect, null outside the table.
const voice_record* isv_voice(uint32_t major, uint32_t minor, int32_t n);

// A command handle's dataset table: one zeroed table that all handles
// share and nothing writes, as the records a reader fills are never
// present. scv_delete leaves it be.
voice_dataset_table* scv_new();
// A table of its own with its records read from a configuration text;
// null without memory.
voice_dataset_table* scv_newWithReader(ini_reader* reader);
void scv_delete(voice_dataset_table* table);
// The block of (major, minor, rate code or rate); rate codes and Hz above
// 11025 use the 22050 class, 8000 the first, the others the 11025 class.
voice_block* scv_block(voice_dataset_table* table, uint32_t major, uint32_t minor, int32_t rate);
