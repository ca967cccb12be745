// The chart side of the user dictionaries and the instance view the
// dictionary core works through.
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"

#include <cstring>
#include <optional>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace {

using namespace rvm_dict;

// --- The instance view --------------------------------------------------------

rvm_synth* synth_of(void* instance) {
  if (instance == nullptr) return nullptr;
  rvm_header* h = rvm::header(instance);
  if (h == nullptr || h->device == 0) return nullptr;
  return static_cast<rvm_synth*>(pvv::at(h->device));
}

rvm_dict_set** current_slot(void* instance) {
  rvm_synth* s = synth_of(instance);
  return s == nullptr ? nullptr : reinterpret_cast<rvm_dict_set**>(&s->current_dictionary);
}

unsigned char* input_marker(void* instance) {
  rvm_synth* s = synth_of(instance);
  return s == nullptr ? nullptr : &s->marker;
}

// Stream facts are read from the declarations of the instance's own
// language, whatever language the calling thread has in force.
class InstanceLanguage {
 public:
  explicit InstanceLanguage(void* instance) {
    if (const rvm_lang* lang = rvm_lang_of(instance)) scope_.emplace(lang);
  }

 private:
  std::optional<rvm::LangScope> scope_;
};

bool valid_stream(void* instance, int stream) {
  return instance != nullptr && stream >= 0 && stream < rvm::streams(instance);
}

int stream_by_name(void* instance, const char* name) {
  if (instance == nullptr || name == nullptr) return -1;
  InstanceLanguage lang(instance);
  const int n = rvm::streams(instance);
  for (int s = 0; s < n; ++s) {
    const char* own = stream_name(s);
    if (own != nullptr && std::strcmp(own, name) == 0) return s;
  }
  return -1;
}

int single_letter(void* instance, int stream) {
  if (!valid_stream(instance, stream)) return 0;
  InstanceLanguage lang(instance);
  return single_letter_stream(stream) != 0 ? 1 : 0;
}

int is_letter(void* instance, int stream, unsigned char c) {
  if (!valid_stream(instance, stream) || c == 0) return 0;
  InstanceLanguage lang(instance);
  const char text[2] = {static_cast<char>(c), '\0'};
  const char* matched = nullptr;
  void* value = nullptr;
  return non_unique_value(instance, stream, 0, text, &matched, &value) != 0 ? 1 : 0;
}

const rvm_lang* language(void* instance) { return rvm_lang_of(instance); }

const rvm_dict_services kChartServices = {current_slot, input_marker, stream_by_name,
                                          single_letter, is_letter,    language};

// --- Chart edits --------------------------------------------------------------

// The input stream of the instance's dictionaries, or -1 when none is set.
int input_stream(void* instance) {
  const unsigned char* marker = input_marker(instance);
  if (marker == nullptr || *marker == kNoInputStream) return -1;
  return valid_stream(instance, *marker) ? *marker : -1;
}

bool synchronised(void* instance, int stream, uint32_t node) {
  return !rvm::null_link(node) && rvm::is_mark(node) && sync_in_stm(instance, stream, node) != 0;
}

// A numeric field of a token, 0 when the stream has no such field or the
// field is not a scalar.
int32_t token_field(int stream, uint32_t token, int field) {
  const rvm_stream_decl* d = rvm::stream_decl(stream);
  if (field < 0 || static_cast<uint32_t>(field) >= d->field_count) return 0;
  const int16_t type = d->fields[field].type;
  if (type != rvm::kTypeEnum8 && type != rvm::kTypeEnum16 && type != rvm::kTypeShort && type != rvm::kTypeInt)
    return 0;
  return rvm::read_scalar(rvm::tok_data(token) + d->field_offsets[field], type);
}

// The marks of the tokens between from and to: at most kMaxKey + 1 are
// kept (a longer word is never a key); count is the true number.
struct WordTokens {
  rvm_dict_fold_token tokens[kMaxKey + 1];
  int32_t count = 0;
};

void collect_tokens(void* instance, int stream, uint32_t from, uint32_t to, WordTokens& out) {
  rvm::Walk w(instance);
  for (uint32_t x = from; x != 0 && x != to; x = VRSYNC(instance, x, stream)) {
    const uint32_t n = rvm::right(instance, x, stream);
    if (n != 0 && !rvm::is_mark(n)) {
      if (out.count <= static_cast<int32_t>(kMaxKey))
        out.tokens[out.count] = {token_field(stream, n, kWordMarkField), token_field(stream, n, kCaseMarkField)};
      ++out.count;
    }
    w.step();
  }
}

// True when every character of text is the one-character name of a value
// of the stream's first field, as the letter insertion requires.
bool spellable(int stream, const char* text) {
  const rvm_field_decl& fd = rvm::stream_decl(stream)->fields[0];
  if (fd.value_names == nullptr) return false;
  for (const char* p = text; *p != '\0'; ++p) {
    bool found = false;
    for (int i = 0; i < fd.value_count && !found; ++i) {
      const char* name = fd.value_names[i];
      found = name != nullptr && name[0] == *p && name[1] == '\0';
    }
    if (!found) return false;
  }
  return true;
}

// Replaces the input tokens between from and to by the letters of text. A
// text the stream cannot spell is refused before anything is deleted, so a
// bad translation never costs the word its letters.
bool replace_span(void* instance, int stream, uint32_t from, uint32_t to, const char* text) {
  if (text == nullptr || !spellable(stream, text)) return false;
  if (del_two_point(instance, stream, from, to) == 0) return false;
  rvm::chart_touched(instance);
  return insert_string(instance, stream, to, text) != 0;
}

// The value of an integer rule variable; -1 (no volume) for other kinds.
int32_t volume_index(const void* variable) {
  if (variable == nullptr) return -1;
  switch (rvm::var_type(variable)) {
    case rvm::kTypeShort: return rvm::var_short(variable);
    case rvm::kTypeInt: return rvm::var_word(variable);
    default: return -1;
  }
}

uint32_t pointer_of(const void* variable) {
  if (variable == nullptr || rvm::var_type(variable) != rvm::kTypePointer) return 0;
  return rvm::var_pointer(variable);
}

struct Span {
  void* instance;
  uint32_t from;
  uint32_t to;
};

int translate_span(void* context, rvm_dict_volume* volume, int fold) {
  const Span* span = static_cast<const Span*>(context);
  return lookup_and_translate(volume, span->instance, span->from, span->to, fold);
}

}  // namespace

extern "C" {

void rvm_dict_install_chart_services() { rvm_dict_use_services(&kChartServices); }

int lookup_and_translate(rvm_dict_volume* volume, void* instance, uint32_t from, uint32_t to, int fold) {
  if (!ud_volumeHasTable(volume)) return kNoTable;
  const int s = input_stream(instance);
  if (s < 0 || !synchronised(instance, s, from) || !synchronised(instance, s, to)) return kNotApplied;
  InstanceLanguage lang(instance);

  char word[kWordBuffer];
  // A span that runs backwards spells nothing the chart could give back.
  if (extract_string(instance, s, from, to, word, kWordBuffer) == nullptr) return kNotFound;

  WordTokens marks;
  rvm_dict_fold folding{s, marks.tokens, 0};
  if (fold != 0) {
    collect_tokens(instance, s, from, to, marks);
    folding.count = marks.count;
  }
  const char* translation = nullptr;
  const int rc = ud_findTranslation(volume, getCurrentUserDict(instance), word, fold != 0 ? &folding : nullptr,
                                    &translation);
  if (rc != kOk) return rc;
  if (!replace_span(instance, s, from, to, translation)) return kNotApplied;
  ud_countHit();
  return kOk;
}

int32_t callUserDictLookup(void* instance, void* volume, void* from, void* to) {
  Span span{instance, pointer_of(from), pointer_of(to)};
  return ud_ruleLookup(getCurrentUserDict(instance), volume_index(volume), translate_span, &span);
}

int32_t callInsertLastDictString(void* instance, void* volume, void* from, void* to) {
  const char* word = ud_lastDictString(getCurrentUserDict(instance), volume_index(volume));
  if (word == nullptr) return 1;
  const int s = input_stream(instance);
  const uint32_t left = pointer_of(from), right = pointer_of(to);
  if (s < 0 || !synchronised(instance, s, left) || !synchronised(instance, s, right)) return 1;
  InstanceLanguage lang(instance);
  if (left != right && !visleft(instance, left, right)) return 1;
  // The key may be replaced by the next lookup of the same volume.
  char copy[kWordBuffer];
  std::strncpy(copy, word, sizeof copy - 1);
  copy[sizeof copy - 1] = '\0';
  return replace_span(instance, s, left, right, copy) ? 0 : 1;
}
}
