/*
 * Implements text filters and the manager that runs them. A filter kind is registered through a
 * factory, which is asked for a sample object to learn its language and description. Loading asks
 * the same factory for the object that is kept, and only loaded filters that are also active take
 * part when text is filtered. Text passes through them in load order, each reading what the one
 * before produced, and the result stays owned by the filter that made it. The rest covers marker
 * and Unicode helpers and one concrete filter, which picks a pronunciation for words such as
 * "export" from the word before them.
 */
#include "Engine/Services/filters.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/engine_instance.h"
#include "Engine/Services/param_state.h"
#include "Engine/Services/static_init.h"

// ---------------------------------------------------------------------------
// Base filter

int32_t TextFilter::filterText(const char*, const char** out, int32_t) {
  // A null output tells fm_filterText to carry on with the text it already has, so a filter that
  // does not override this leaves the text unchanged.
  if (out != nullptr) *out = nullptr;
  return 0;
}
int32_t TextFilter::activateFilter() {
  active = 1;
  return 0;
}
int32_t TextFilter::deactivateFilter() {
  active = 0;
  return 0;
}
int32_t TextFilter::deleteFilter() {
  // The object must come from new, and no caller may touch it after this call. The virtual
  // destructor lets this base version destroy derived filters fully.
  delete this;
  return 0;
}
int32_t TextFilter::isActive() { return active; }
int32_t TextFilter::updateFilter() { return 0; }
void TextFilter::setEnvironment(void*) {}
const char* TextFilter::getFilterDescription() { return nullptr; }
uint32_t TextFilter::getFilterLanguage() { return 0; }
int32_t TextFilter::getFilterVersion(int32_t version[2]) {
  // Version 0.0 lies below the 6.7 that fm_loadFilter asks for, so a filter that keeps this
  // default is never handed the environment there.
  version[0] = version[1] = 0;
  return 0;
}
int32_t TextFilter::getFilterDependencies() { return 0; }
int32_t TextFilter::filterSSMLText() { return 0; }

// ---------------------------------------------------------------------------
// Environment

int32_t env_getVoiceParam(const filter_environment* env, int32_t number) {
  // Voice parameters are numbered 0 to 7 here and shifted by kVoiceParamBase for the state.
  // Anything outside gives -1 without a lookup.
  if (number < 0 || number > 7) return -1;
  int32_t v = -1;
  es_getParam(env->state, kParamKindVoice, number + kVoiceParamBase, &v);
  return v;
}

int32_t env_getParam(const filter_environment* env, int32_t number) {
  // Only numbers 9 and 17 are looked up; every other number falls through and returns this -1.
  int32_t v = -1;
  if (number == 9)
    es_getParam(env->state, kParamKindEngine, kEngLanguage, &v);
  else if (number == 17)
    es_getParam(env->state, kParamKindEngine, kEngVoicePreset, &v);
  return v;
}

// ---------------------------------------------------------------------------
// Manager

FilterManager::FilterManager(SynthSide* t, es_state* state, uint32_t (*language)(void*), void* owner)
    : thread(t), language_(language), owner_(owner) {
  // The manager owns this block and hands its address to filters at load, so it has to outlive
  // them. If the allocation fails, environment stays null and that null is what filters receive.
  environment = static_cast<filter_environment*>(cpp_new(sizeof(filter_environment)));
  if (environment != nullptr) *environment = {t, state};
}

FilterManager::~FilterManager() {
  pvvRunStaticInitialisers();
  pvv::MutexHold hold(fm_protectFilterLoad);
  // Filters go first, since they may still hold the environment pointer freed further down. Within
  // an entry, the filter is deleted before the entry that holds the only pointer used to reach it.
  for (int32_t i = 0; i < loadedCount; ++i) {
    loaded[i]->filter->deleteFilter();
    cpp_delete(loaded[i]);
  }
  cpp_delete(loaded);
  cpp_delete(environment);
  for (filter_registration* r = registrations; r != nullptr;) {
    // The link is read before the node is freed, because r->next is gone afterwards.
    filter_registration* next = r->next;
    cpp_delete(r);
    r = next;
  }
}

namespace {

// Language must match exactly: a filter registered for language 0 is not found when asking for
// another language. fm_filterText is the place where 0 counts as every language.
filter_registration* find_registration(FilterManager* m, uint32_t language, int32_t id) {
  filter_registration* found = nullptr;
  for (filter_registration* r = m->registrations; r != nullptr; r = r->next)
    if (r->language == language && r->id == id) found = r;  // the last one
  return found;
}

loaded_filter* find_loaded(FilterManager* m, uint32_t language, int32_t id) {
  for (int32_t i = 0; i < m->loadedCount; ++i)
    if (m->loaded[i]->language == language && m->loaded[i]->id == id) return m->loaded[i];
  return nullptr;
}

// Compares addresses only and never follows f, so the handle functions can turn down a pointer
// that is not in the list without reading through it.
int32_t index_of(FilterManager* m, const TextFilter* f) {
  for (int32_t i = 0; i < m->loadedCount; ++i)
    if (m->loaded[i]->filter == f) return i;
  return -1;
}

// Frees the filter and its entry, then closes the gap so load order is kept. The array itself is
// not shrunk; the next load copies the live entries into a new one. Indexes after i move down by
// one.
void remove_at(FilterManager* m, int32_t i) {
  m->loaded[i]->filter->deleteFilter();
  cpp_delete(m->loaded[i]);
  for (int32_t j = i + 1; j < m->loadedCount; ++j) m->loaded[j - 1] = m->loaded[j];
  --m->loadedCount;
}

}  // namespace

int32_t fm_registerFilter(FilterManager* m, char* description, int32_t id, filter_factory factory, int32_t autoload) {
  // Ids run from 0 to 19. enableFilter sizes its id array by the same kFilterIdCount, and
  // fm_getAvailableFilters scans just that range.
  if (id < 0 || id >= kFilterIdCount || factory == nullptr) return 6;
  void* made = nullptr;
  // The sample exists only to be asked for its language, description and dependencies. Every
  // return after this point must delete it.
  factory(1, &made);
  auto* sample = static_cast<TextFilter*>(made);
  if (sample == nullptr) return 6;
  const uint32_t language = sample->getFilterLanguage();
  for (filter_registration* r = m->registrations; r != nullptr; r = r->next)
    if (r->language == language && r->id == id) {
      sample->deleteFilter();
      return 5;
    }
  auto* reg = static_cast<filter_registration*>(cpp_new(sizeof(filter_registration)));
  if (reg == nullptr) {
    sample->deleteFilter();
    return 6;
  }
  // Zeroing also sets next to null, which ends the list once the node is linked in as the tail.
  std::memset(reg, 0, sizeof *reg);
  const char* d = sample->getFilterDescription();
  std::snprintf(reg->description, sizeof reg->description, "%s", d == nullptr ? "" : d);
  // The caller's buffer must hold 80 bytes. It is written only when registration gets this far, so
  // after a 5 or 6 its content is whatever it was before.
  if (description != nullptr) std::snprintf(description, 80, "%s", reg->description);
  reg->language = language;
  reg->id = id;
  reg->factory = factory;
  reg->dependencies = sample->getFilterDependencies();
  reg->autoload = autoload;
  filter_registration** tail = &m->registrations;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = reg;
  sample->deleteFilter();
  return 0;
}

// Loading the same language and id twice gives back the same object, not a second one. The kind
// must have been registered first, otherwise the result is -3. A fresh filter is not activated
// here.
int32_t fm_loadFilter(FilterManager* m, uint32_t language, int32_t id, TextFilter** out) {
  if (loaded_filter* l = find_loaded(m, language, id)) {
    *out = l->filter;
    return 0;
  }
  filter_registration* reg = find_registration(m, language, id);
  if (reg == nullptr) return -3;
  void* made = nullptr;
  reg->factory(1, &made);
  auto* filter = static_cast<TextFilter*>(made);
  if (filter == nullptr) return -3;
  m->lastFactory = reg->factory;
  auto* entry = static_cast<loaded_filter*>(cpp_new(sizeof(loaded_filter)));
  // The array is rebuilt one slot larger at each load. Both allocations are checked before the
  // manager's list is touched, so a failure leaves the loaded filters as they were.
  auto** grown = static_cast<loaded_filter**>(cpp_new((m->loadedCount + 1) * sizeof(loaded_filter*)));
  if (entry == nullptr || grown == nullptr) {
    cpp_delete(entry);
    cpp_delete(grown);
    filter->deleteFilter();
    return -3;
  }
  std::memset(entry, 0, sizeof *entry);
  filter->getFilterVersion(entry->version);
  // The environment goes only to filters of version 6.7 or later: 6.6 gets none, while 6.7 and 7.0
  // do.
  if (entry->version[0] >= 7 || (entry->version[0] == 6 && entry->version[1] >= 7))
    filter->setEnvironment(m->environment);
  entry->filter = filter;
  entry->language = language;
  entry->id = id;
  // With nothing loaded yet, m->loaded may be null, so the copy is skipped.
  if (m->loadedCount > 0) std::memcpy(grown, m->loaded, m->loadedCount * sizeof(loaded_filter*));
  cpp_delete(m->loaded);
  m->loaded = grown;
  m->loaded[m->loadedCount++] = entry;
  *out = filter;
  return 0;
}

// A nonzero any ignores language. Otherwise the entry's language must equal the current one
// exactly, so a language 0 filter is passed over while another language is current.
int32_t fm_activateById(FilterManager* m, int32_t id, int32_t any) {
  const uint32_t language = m->currentLanguage();
  for (int32_t i = 0; i < m->loadedCount; ++i)
    if (m->loaded[i]->id == id && (any != 0 || m->loaded[i]->language == language))
      m->loaded[i]->filter->activateFilter();
  return -3;
}

int32_t fm_deactivateById(FilterManager* m, int32_t id, int32_t any) {
  const uint32_t language = m->currentLanguage();
  for (int32_t i = 0; i < m->loadedCount; ++i)
    if (m->loaded[i]->id == id && (any != 0 || m->loaded[i]->language == language)) {
      m->loaded[i]->filter->deactivateFilter();
      break;
    }
  return -3;
}

int32_t fm_activateByHandle(FilterManager* m, TextFilter* filter) {
  // Membership is checked before the call, since calling through a pointer that is no longer
  // loaded would use freed memory.
  if (index_of(m, filter) < 0) return -3;
  filter->activateFilter();
  return 0;
}

int32_t fm_deactivateByHandle(FilterManager* m, TextFilter* filter) {
  if (index_of(m, filter) < 0) return -3;
  filter->deactivateFilter();
  return 0;
}

int32_t fm_deactivateAll(FilterManager* m) {
  for (int32_t i = 0; i < m->loadedCount; ++i) {
    loaded_filter* l = m->loaded[i];
    // Filters for all languages are left as they are; only language-bound ones are switched off.
    if (l->language == 0) continue;
    if (l->filter->isActive() != 0) l->wasActive = 1;
    l->filter->deactivateFilter();
  }
  return 0;
}

// An unknown handle is not an error: nothing is removed and the result is still 0. After a removal
// the handle is dangling.
int32_t fm_deleteByHandle(FilterManager* m, TextFilter* filter) {
  const int32_t i = index_of(m, filter);
  if (i >= 0) remove_at(m, i);
  return 0;
}

int32_t fm_deleteById(FilterManager* m, uint32_t language, int32_t id) {
  // The index advances only when nothing was removed, because remove_at has already moved the next
  // entry into slot i.
  for (int32_t i = 0; i < m->loadedCount;) {
    if (m->loaded[i]->language == language && m->loaded[i]->id == id)
      remove_at(m, i);
    else
      ++i;
  }
  return 0;
}

// The returned pointer is either the input or a buffer owned by a filter. For the heteronym filter
// that buffer lasts until its next rewrite or its deletion, so copy the text if it must live
// longer.
const char* fm_filterText(FilterManager* m, const char* text, uint32_t language) {
  const char* current = text;
  for (int32_t i = 0; i < m->loadedCount; ++i) {
    loaded_filter* l = m->loaded[i];
    // A filter of language 0 is one for all languages: it runs whatever the
    // thread speaks (the thread passes its dialect, never 0).
    if ((l->language != 0 && l->language != language) || l->filter->isActive() == 0) continue;
    const char* out = nullptr;
    l->filter->filterText(current, &out, 0);
    // A null output means the filter had nothing to offer, for instance after a failed allocation,
    // and the next filter reads the text unchanged from before.
    if (out != nullptr) current = out;
  }
  return current;
}

// On entry *count is the room in ids, on return the number written. Ids come out in ascending
// order, not in registration order, and the scan stops when the array is full.
void fm_getAvailableFilters(FilterManager* m, uint32_t language, int32_t* ids, int32_t* count) {
  int32_t written = 0;
  for (int32_t id = 0; id < kFilterIdCount && written < *count; ++id)
    if (find_registration(m, language, id) != nullptr) ids[written++] = id;
  *count = written;
}

void fm_getFilterDescription(FilterManager* m, uint32_t language, int32_t id, char* out) {
  const filter_registration* r = find_registration(m, language, id);
  // The caller's buffer must have room for 256 bytes, though a registered description never
  // exceeds 79 characters.
  std::snprintf(out, 256, "%s", r == nullptr ? "Unknown Filter" : r->description);
}

int32_t fm_getFilterDependencies(FilterManager* m, uint32_t language, int32_t id) {
  const filter_registration* r = find_registration(m, language, id);
  return r == nullptr ? 0 : r->dependencies;
}

int32_t fm_isAutoload(FilterManager* m, uint32_t language, int32_t id) {
  const filter_registration* r = find_registration(m, language, id);
  return r == nullptr ? 0 : r->autoload;
}

int32_t fm_isActive(FilterManager* m, uint32_t language, int32_t id) {
  loaded_filter* l = find_loaded(m, language, id);
  return l == nullptr ? 0 : l->filter->isActive();
}

// The first loaded entry with this id decides, whatever its language; later entries with the same
// id are not consulted.
int32_t fm_isActiveById(FilterManager* m, int32_t id) {
  for (int32_t i = 0; i < m->loadedCount; ++i)
    if (m->loaded[i]->id == id) return m->loaded[i]->filter->isActive();
  return 0;
}

int32_t fm_isUsable(FilterManager* m, const char* text, uint32_t language, int32_t id) {
  const filter_registration* r = find_registration(m, language, id);
  if (r == nullptr) return 0;
  void* test = nullptr;
  // Request 8 yields a function pointer passed as void*, not an object, so there is nothing to
  // free. A kind that gives no test counts as not usable.
  r->factory(8, &test);
  return test == nullptr ? 0 : reinterpret_cast<filter_usable>(test)(text);
}

// ---------------------------------------------------------------------------
// Markers and text helpers

int32_t addFilterAnnotation(const char* text, char** out, int32_t id, uint32_t language) {
  *out = nullptr;
  if (text == nullptr) return 0;
  char on[32], off[32];
  if (language != 0) {
    std::snprintf(on, sizeof on, " `fa%d ", id);
    std::snprintf(off, sizeof off, " `fd%d ", id);
  } else {
    std::snprintf(on, sizeof on, " `gfa%d ", id);
    std::snprintf(off, sizeof off, " `gfd%d ", id);
  }
  // The space after the number keeps ids apart: the marker " `fa1 " is not found inside " `fa19 ".
  // One marker of the pair is enough to leave the text alone.
  if (std::strstr(text, on) != nullptr || std::strstr(text, off) != nullptr) return 1;
  // For id 19, language 0 and "hello" the result is " `gfa19 hello `gfd19 ", which takes 8 + 5 + 8
  // + 1 = 22 bytes.
  const std::size_t n = std::strlen(on) + std::strlen(text) + std::strlen(off) + 1;
  auto* marked = static_cast<char*>(cpp_new(n));
  // A result of 1 therefore does not promise a text; callers have to look at *out.
  if (marked == nullptr) return 1;
  std::snprintf(marked, n, "%s%s%s", on, text, off);
  *out = marked;
  return 1;
}

// The caller must set *out to null beforehand, since a non-null value is taken as a marked text
// already found. Registered filters are tried by ascending id, and those already active, not
// autoloading or not usable for this text are skipped.
int32_t enableFilter(FilterManager* m, uint32_t language, const char* text, char** out) {
  if (m == nullptr) return 0;
  int32_t ids[kFilterIdCount];
  int32_t count = kFilterIdCount;
  fm_getAvailableFilters(m, language, ids, &count);
  int32_t enabled = 0;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t id = ids[k];
    if (fm_isActive(m, language, id) != 0) continue;
    if (fm_isAutoload(m, language, id) == 0) continue;
    if (fm_isUsable(m, text, language, id) == 0) continue;
    char* marked = nullptr;
    // Each filter marks the original text, so markers do not pile up. The first marked text is
    // kept and later ones are freed.
    addFilterAnnotation(text, &marked, id, language);
    fm_getFilterDependencies(m, language, id);
    if (*out == nullptr)
      *out = marked;
    else
      cpp_delete(marked);
    enabled = 1;
  }
  return enabled;
}

int32_t CheckSSMLFilterActive(FilterManager* m) {
  if (m == nullptr) return 0;
  // The filter is recognised by its exact description under language 0, whatever its id. Changing
  // that description in the filter would make this check return 0.
  for (filter_registration* r = m->registrations; r != nullptr; r = r->next)
    if (r->language == 0 && std::strcmp(r->description, "Qor SSML Filter") == 0 &&
        fm_isActive(m, 0, r->id) != 0)
      return 1;
  return 0;
}

// Counts 16-bit units up to the zero terminator, which must be present; a surrogate pair counts as
// two.
int32_t UniStrlen(const uint16_t* text) {
  int32_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

int32_t CheckUnicodeHeaderTag(const uint16_t* text) {
  static const char* const kTags[] = {"<?xml", "<speak"};
  const int32_t n = UniStrlen(text);
  for (const char* tag : kTags) {
    const int32_t k = static_cast<int32_t>(std::strlen(tag));
    // The tag may stand anywhere in the text, but case must match. The bound i + k <= n keeps the
    // comparison inside the text and skips a text shorter than the tag.
    for (int32_t i = 0; i + k <= n; ++i) {
      int32_t j = 0;
      while (j < k && text[i + j] == static_cast<uint16_t>(tag[j])) ++j;
      if (j == k) return 1;
    }
  }
  return 0;
}

// On entry *size is the capacity of out, on return the bytes written. No terminator is added, so a
// caller who needs one must leave room and write it.
int32_t u8_convertUCS2toUTF8(const uint16_t* units, int32_t count, char* out, int32_t* size) {
  if (count <= 0) {
    *size = 0;
    return 0;
  }
  int32_t w = 0;
  for (int32_t i = 0; i < count; ++i) {
    const uint32_t u = units[i];
    // Each unit is encoded on its own. 0x00E9 needs two bytes, C3 A9, and 0x20AC needs three, E2
    // 82 AC.
    const int32_t need = u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    // Room for the whole sequence is checked before its first byte is written, so a full buffer
    // never ends in a partial character.
    if (w + need > *size) {
      *size = w;
      return -3;
    }
    if (need == 1) {
      out[w++] = static_cast<char>(u);
    } else if (need == 2) {
      out[w++] = static_cast<char>(0xC0 | (u >> 6));
      out[w++] = static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out[w++] = static_cast<char>(0xE0 | (u >> 12));
      out[w++] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out[w++] = static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  *size = w;
  return 0;
}

// Has the form qsort and bsearch expect for an array of char pointers: each argument points to an
// element, hence the extra dereference. The order is by byte value, so capitals sort before small
// letters.
int lexical_order(const void* a, const void* b) {
  return std::strcmp(*static_cast<const char* const*>(a), *static_cast<const char* const*>(b));
}

// ---------------------------------------------------------------------------
// Heteronym filter

namespace {

struct heteronym {
  const char* word;
  const char* noun;  // after a backquote; null when none
  const char* verb;
};

// Words must be in lower case and 6 to 10 letters long, or hetero_rewrite will not find them. A
// null form means the word is copied unchanged in that role, as with "digest" after "the".
const heteronym kWords[] = {
    {"decrease", "[.1di.0kris]", nullptr},
    {"digest", nullptr, "[.0dX.1JEst]"},
    {"export", nullptr, "[.0Ek.1spcrt]"},
    {"exports", nullptr, "[.0Ek.1spcrts]"},
    {"produce", "[.1pro.0dus]", nullptr},
    {"transfer", nullptr, "[.0trAns.1fR]"},
    {"transfers", nullptr, "[.0trAns.1fRz]"},
    {"transplant", nullptr, "[.0trAnz.1plAnt]"},
    {"transport", nullptr, "[.0trAn.1spcrt]"},
    {"transports", nullptr, "[.0trAn.1spcrts]"},
};

// Words that select the noun form when they come directly before a heteronym. Entries must be
// lower case and letters only, because the preceding word is gathered from letters alone.
const char* const kNouny[] = {"the", "a",    "an",   "this", "that", "these", "those", "my",   "your", "his",
                              "her", "its",  "our",  "their", "some", "any",  "no",    "each", "every", "of",
                              "in",  "on",   "for",  "with", "from", "at",    "by",    "into", "about"};
const char* const kVerby[] = {"to", "will", "would", "shall", "should", "can", "could", "may",    "might", "must", "i",   "we",
                              "you", "they", "he",   "she",   "who",    "and", "or",    "not",    "please", "let", "helps", "help"};

// The apostrophe belongs to the word, so "export's" is one 8-byte word and does not match
// "export". The unsigned parameter keeps bytes above 127 within the range isalnum accepts.
bool word_byte(unsigned char c) { return std::isalnum(c) != 0 || c == '\''; }

// Only a is lowered, so b must already be in lower case. The length check comes first because a is
// a slice of the text without a terminator.
bool same_word(const char* a, std::size_t n, const char* b) {
  if (std::strlen(b) != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

template <std::size_t N>
bool in_list(const char* w, std::size_t n, const char* const (&list)[N]) {
  for (const char* item : list)
    if (same_word(w, n, item)) return true;
  return false;
}

// The extra 1 is for the backquote written before a form. With the present table the result is 17,
// from 16-character forms such as "[.0trAnz.1plAnt]".
std::size_t longest_form() {
  std::size_t m = 0;
  for (const heteronym& h : kWords) {
    if (h.noun != nullptr && std::strlen(h.noun) + 1 > m) m = std::strlen(h.noun) + 1;
    if (h.verb != nullptr && std::strlen(h.verb) + 1 > m) m = std::strlen(h.verb) + 1;
  }
  return m;
}

class HeteronymFilter : public TextFilter {
 public:
  ~HeteronymFilter() override { cpp_delete(output_); }
  int32_t filterText(const char* text, const char** out, int32_t force) override {
    status_ = 0;
    if (text != nullptr && (active != 0 || force != 0)) {
      // The new text is made before the old one is freed, since the input may be this filter's own
      // earlier output.
      char* rewritten = hetero_rewrite(text);
      cpp_delete(output_);
      output_ = rewritten;
      if (out != nullptr) *out = output_;
    } else if (out != nullptr) {
      *out = nullptr;
    }
    return status_;
  }
  int32_t deleteFilter() override {
    delete this;
    return 0;
  }
  int32_t updateFilter() override { return status_; }
  void setEnvironment(void*) override {}
  const char* getFilterDescription() override { return "OpenPVV heteronym filter"; }
  int32_t getFilterVersion(int32_t version[2]) override {
    version[0] = 7;
    version[1] = 0;
    return 0;
  }

 private:
  int32_t status_ = 0;
  char* output_ = nullptr;
};

int32_t hetero_isUsable(const char*) { return 1; }

}  // namespace

char* hetero_rewrite(const char* text) {
  const std::size_t n = std::strlen(text);
  // The loop below writes without checking bounds and relies on this size. A replaced word has at
  // least 6 bytes and becomes at most longest_form(), while everything else is copied byte for
  // byte. Ten bytes of input reserve 19 * 10 + 1 = 191.
  const std::size_t size = (longest_form() + 2) * n + 1;
  auto* out = static_cast<char*>(cpp_new(size));
  if (out == nullptr) return nullptr;
  std::size_t w = 0;
  std::size_t i = 0;
  while (i < n) {
    if (!word_byte(static_cast<unsigned char>(text[i]))) {
      out[w++] = text[i++];
      continue;
    }
    const std::size_t start = i;
    while (i < n && word_byte(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t length = i - start;
    const char* form = nullptr;
    // Spares other words the table search. A table word outside 6 to 10 letters would need these
    // limits widened.
    if (length >= 6 && length <= 10) {
      for (const heteronym& h : kWords) {
        if (!same_word(text + start, length, h.word)) continue;
        // The word before it.
        std::size_t e = start;
        while (e > 0 && !word_byte(static_cast<unsigned char>(text[e - 1]))) --e;
        // From here only letters are taken, so "they'll" yields "ll", and a preceding word that
        // ends in a digit yields nothing. The step back before it crosses punctuation and line
        // ends as well as spaces.
        std::size_t b = e;
        while (b > 0 && std::isalpha(static_cast<unsigned char>(text[b - 1])) != 0) --b;
        // Without a preceding word there is nothing to choose by, and the word stays as written.
        if (start == 0 || e == b) break;
        if (in_list(text + b, e - b, kNouny))
          form = h.noun;
        else if (in_list(text + b, e - b, kVerby))
          form = h.verb;
        break;
      }
    }
    // "to export" finds "to" among the verb cues and becomes "to `[.0Ek.1spcrt]"; "my export" asks
    // for a noun form, which is null, and is copied as it stands.
    if (form != nullptr) {
      out[w++] = '`';
      const std::size_t k = std::strlen(form);
      std::memcpy(out + w, form, k);
      w += k;
    } else {
      std::memcpy(out + w, text + start, length);
      w += length;
    }
  }
  out[w] = '\0';
  return out;
}

// An unknown request returns 0 with *out null, so callers must test the pointer and not the
// status, as fm_loadFilter and fm_isUsable do.
int32_t hetero_getFilterObject(int32_t request, void** out) {
  if (request == 1 || request == 7) {
    *out = new HeteronymFilter();
    return *out != nullptr ? 0 : -2;
  }
  if (request == 8) {
    *out = reinterpret_cast<void*>(&hetero_isUsable);
    return 0;
  }
  *out = nullptr;
  return 0;
}

int32_t hetero_install(FilterManager* m, EngineInstance* instance) {
  const char* on = std::getenv("PVV_HETERO");
  // Anything but the exact value "on" leaves the manager untouched and returns 0.
  if (m == nullptr || on == nullptr || std::strcmp(on, "on") != 0) return 0;
  char description[80];
  // Id 19 is the highest that fm_registerFilter accepts. The filter keeps the base language 0, so
  // once active it runs for every language. Registration must come before the request for the
  // filter, because loading looks the kind up by language and id.
  const int32_t reg = fm_registerFilter(m, description, 19, &hetero_getFilterObject, 1);
  void* filter = nullptr;
  api_new_filter(instance, 0, 19, &filter);
  const int32_t act = filter != nullptr ? api_activate_filter(instance, filter) : -3;
  if (std::getenv("PVV_HETERO_TRACE") != nullptr)
    std::fprintf(stderr, "hetero: register %d load %s activate %d language %u\n", reg, filter != nullptr ? "yes" : "no",
                 act, 0u);
  // All three steps must succeed. If the kind was registered before, reg is 5 and the result is 0
  // even when the filter is loaded and active.
  return reg == 0 && act == 0 && filter != nullptr ? 1 : 0;
}
