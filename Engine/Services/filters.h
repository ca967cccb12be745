// Text filters: objects that rewrite input text before it reaches a
// language's rules, the filter manager that registers kinds and keeps the
// loaded filters, and the heteronym filter.
#pragma once

#include <cstdint>

#include "Engine/Services/arena_object.h"

class SynthSide;
struct es_state;
struct eo_handle;
struct EngineInstance;

// A filter. The virtual functions keep the order of the filter operation
// table; the base behaviour is that of a filter that does nothing.
class TextFilter : public pvv::ArenaObject {
 public:
  virtual ~TextFilter() = default;
  // Status word; *out the filter's own output text or null.
  virtual int32_t filterText(const char* text, const char** out, int32_t force);
  virtual int32_t activateFilter();
  virtual int32_t deactivateFilter();
  // Frees the filter.
  virtual int32_t deleteFilter();
  virtual int32_t isActive();
  virtual int32_t updateFilter();
  virtual void setEnvironment(void* environment);
  virtual const char* getFilterDescription();
  virtual uint32_t getFilterLanguage();
  virtual int32_t getFilterVersion(int32_t version[2]);
  virtual int32_t getFilterDependencies();
  virtual int32_t filterSSMLText();

  int32_t active = 0;
};

// Factory requests: 1 or 7 make a filter (*out a TextFilter*), 8 gives
// the kind's usability test (*out a filter_usable).
using filter_factory = int32_t (*)(int32_t request, void** out);
using filter_usable = int32_t (*)(const char* text);

// What a filter learns of the voice and the environment.
struct filter_environment {
  SynthSide* thread;
  es_state* state;
};
int32_t env_getVoiceParam(const filter_environment* env, int32_t number);
int32_t env_getParam(const filter_environment* env, int32_t number);

struct filter_registration {
  char description[80];
  uint32_t language;
  int32_t id;
  filter_factory factory;
  int32_t dependencies;
  int32_t autoload;
  filter_registration* next;
};

struct loaded_filter {
  int32_t version[2];
  TextFilter* filter;
  uint32_t language;
  int32_t id;
  int32_t wasActive;
};

constexpr int32_t kFilterIdCount = 20;

class FilterManager : public pvv::ArenaObject {
 public:
  // language: the synthesis side's language, read when filters are
  // switched by id.
  FilterManager(SynthSide* thread, es_state* state, uint32_t (*language)(void* owner), void* owner);
  ~FilterManager();
  FilterManager(const FilterManager&) = delete;
  FilterManager& operator=(const FilterManager&) = delete;

  uint32_t currentLanguage() const { return language_ == nullptr ? 0 : language_(owner_); }

  SynthSide* thread;
  filter_factory lastFactory = nullptr;
  loaded_filter** loaded = nullptr;
  int32_t loadedCount = 0;
  filter_environment* environment = nullptr;
  filter_registration* registrations = nullptr;

 private:
  uint32_t (*language_)(void*);
  void* owner_;
};

// 0 registered, 5 already registered for that language and id, 6 refused.
int32_t fm_registerFilter(FilterManager* m, char* description, int32_t id, filter_factory factory, int32_t autoload);
// 0 (with *out the filter) or -3.
int32_t fm_loadFilter(FilterManager* m, uint32_t language, int32_t id, TextFilter** out);
int32_t fm_activateById(FilterManager* m, int32_t id, int32_t any);
int32_t fm_deactivateById(FilterManager* m, int32_t id, int32_t any);
int32_t fm_activateByHandle(FilterManager* m, TextFilter* filter);
int32_t fm_deactivateByHandle(FilterManager* m, TextFilter* filter);
int32_t fm_deactivateAll(FilterManager* m);
int32_t fm_deleteByHandle(FilterManager* m, TextFilter* filter);
int32_t fm_deleteById(FilterManager* m, uint32_t language, int32_t id);
// The text after every loaded, active filter of the language, in load
// order; the input itself when none ran. A filter's output is its own.
const char* fm_filterText(FilterManager* m, const char* text, uint32_t language);
void fm_getAvailableFilters(FilterManager* m, uint32_t language, int32_t* ids, int32_t* count);
// At most 256 characters; "Unknown Filter" when not registered.
void fm_getFilterDescription(FilterManager* m, uint32_t language, int32_t id, char* out);
int32_t fm_getFilterDependencies(FilterManager* m, uint32_t language, int32_t id);
int32_t fm_isAutoload(FilterManager* m, uint32_t language, int32_t id);
int32_t fm_isActive(FilterManager* m, uint32_t language, int32_t id);
int32_t fm_isActiveById(FilterManager* m, int32_t id);
int32_t fm_isUsable(FilterManager* m, const char* text, uint32_t language, int32_t id);

// Wraps a text in the markers of a filter: " `fa<id> " ... " `fd<id> "
// for a language, " `gfa<id> " ... " `gfd<id> " for language 0. 1 made
// (*out an arena text), 1 with *out null when the text already has a
// marker, 0 for no text.
int32_t addFilterAnnotation(const char* text, char** out, int32_t id, uint32_t language);
// 1 when an autoloading filter of the language was marked on the text;
// *out the first marked text (an arena text for the caller to free).
int32_t enableFilter(FilterManager* m, uint32_t language, const char* text, char** out);
int32_t CheckSSMLFilterActive(FilterManager* m);
int32_t CheckUnicodeHeaderTag(const uint16_t* text);
int32_t UniStrlen(const uint16_t* text);
// 0, or -3 when the output was full (*size the bytes written).
int32_t u8_convertUCS2toUTF8(const uint16_t* units, int32_t count, char* out, int32_t* size);
int lexical_order(const void* a, const void* b);

// The heteronym filter.
int32_t hetero_getFilterObject(int32_t request, void** out);
// A new arena text with the heteronyms rewritten.
char* hetero_rewrite(const char* text);
// Registers filter 19 and makes it active, only with PVV_HETERO=on.
int32_t hetero_install(FilterManager* m, EngineInstance* instance);
