// Text and index marks handed to a command handle: converted to the
// engine's byte form, marked by autoloading filters, tracked for the voice
// and environment changes their annotations cause, then queued (manual
// mode) or sent at once.
#include <cstdio>
#include <cstring>

#include "Engine/Runtime/io/rvm_ini.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/engine_handle.h"
#include "Engine/Services/filters.h"

using namespace pvcore;

namespace {

bool digit_char(char c) { return c >= '0' && c <= '9'; }

// Takes over the element. A null tail stands for an empty queue, and the element's next must
// already be null, which new_element ensures by zeroing it.
void append(eo_handle* h, text_element* e) {
  if (h->queueTail == nullptr)
    h->queueHead = e;
  else
    h->queueTail->next = e;
  h->queueTail = e;
}

// Takes a snapshot of the handle's parameters and voice as they are at queueing time, so that
// et_processManualQueue can restore them before the element goes out. Zeroing makes kind 0, a
// text, the default.
text_element* new_element(eo_handle* h) {
  auto* e = static_cast<text_element*>(cpp_new(sizeof(text_element)));
  if (e == nullptr) return nullptr;
  std::memset(e, 0, sizeof *e);
  std::memcpy(e->params, h->params, sizeof e->params);
  e->voice = h->voice;
  return e;
}

void free_element(text_element* e) {
  // Only kind 0 owns a text buffer; kind 1 carries an index value.
  if (e->kind == 0) cpp_delete(e->text);
  cpp_delete(e);
}

// Reads digits at p (without sign): count, value.
int capped_number_at(const char* p, int32_t* value) {
  // The count covers the whole digit string, even digits no longer added to the value, so callers
  // can step over or replace all of it. A count of 0 means no number stands here.
  int n = 0;
  int64_t v = 0;
  while (digit_char(p[n])) {
    if (v < 1000000000) v = v * 10 + (p[n] - '0');
    ++n;
  }
  *value = static_cast<int32_t>(v);
  return n;
}

// Keeps a second parameter set in step when the caller has one; params2 may be null.
void set_both(int32_t* params, int32_t* params2, int number, int32_t value) {
  params[number] = value;
  if (params2 != nullptr) params2[number] = value;
}

const voice_record* dataset_voice(voice_dataset_table* datasets, uint32_t language, int32_t rate, int32_t n) {
  const voice_block* b = scv_block(datasets, (language >> 16) & 0xFF, language & 0xFF, rate);
  // Voice numbers 1 to 8 index the block directly, so slot 0 is never handed out. The middle byte
  // of the language plays no part in the lookup.
  return b == nullptr || n < 1 || n > 8 ? nullptr : &b->voices[n];
}

bool present(const voice_record* r) { return r != nullptr && r->present != 0; }

}  // namespace

void et_processAnnotations(voice_dataset_table* datasets, voice_record* voice, int32_t* params, voice_record* voice2,
                           int32_t* params2, int32_t realWorld, char* text) {
  for (char* p = std::strchr(text, '`'); p != nullptr; p = std::strchr(p + 1, '`')) {
    char* a = p + 1;
    int32_t v = 0;
    int n = 0;
    if ((a[0] == 'd' && a[1] == 'a') || (a[0] == 'p' && a[1] == 'p')) {
      // A value other than 0 or 1 is ignored, not clamped.
      if ((n = capped_number_at(a + 2, &v)) > 0 && v >= 0 && v <= 1) set_both(params, params2, a[0] == 'd' ? 3 : 11, v);
    } else if (a[0] == 't' && (a[1] == 'y' || a[1] == 's')) {
      const int number = a[1] == 'y' ? 10 : 2;
      if ((n = capped_number_at(a + 2, &v)) > 0 && v >= pv_paramRange[number].min && v <= pv_paramRange[number].max)
        set_both(params, params2, number, v);
    } else if (a[0] == 'l') {
      char language[16];
      int k = 0;
      while (k < 15 && (digit_char(a[1 + k]) || a[1 + k] == '.')) {
        language[k] = a[1 + k];
        ++k;
      }
      language[k] = '\0';
      uint8_t major = 0, minor = 0, third = 0;
      if (k == 0 || lg_splitLanguageString(language, &major, &minor, &third) == 0) continue;
      if (major < 1 || major > 18 || minor > 1) continue;
      // Major 1, minor 1 and third 0 pack to 0x010001, the layout that params[9] holds.
      const uint32_t id = static_cast<uint32_t>(major) << 16 | static_cast<uint32_t>(third) << 8 | minor;
      const int32_t number = params[17];
      const voice_record* target = dataset_voice(datasets, id, params[5], number);
      const voice_block* standard = isv_block(major, minor);
      const bool hasSection = standard != nullptr && standard->dialectPresent != 0;
      // A language known to neither the datasets nor the standard voices is ignored, and so is the
      // one already in use, which keeps the voice's adjustments intact.
      if (!(present(target) || hasSection) || id == static_cast<uint32_t>(params[9])) continue;
      // Looked up while params[9] still names the old language. If the new language has no dataset
      // voice but the old one did, the standard voice steps in; if neither has one, the voice
      // record is left alone.
      const voice_record* current = dataset_voice(datasets, static_cast<uint32_t>(params[9]), params[5], number);
      const voice_record* replacement = present(target) ? target
                                        : present(current) ? isv_voice(major, minor, number)
                                                           : nullptr;
      if (replacement != nullptr) {
        *voice = *replacement;
        if (voice2 != nullptr) *voice2 = *replacement;
      }
      set_both(params, params2, 9, static_cast<int32_t>(id));
    } else if (a[0] == 'v' && digit_char(a[1])) {
      if ((n = capped_number_at(a + 1, &v)) == 0 || v < 1 || v > 8) continue;
      const uint32_t language = static_cast<uint32_t>(params[9]);
      const voice_record* ds = dataset_voice(datasets, language, params[5], v);
      const voice_record* standard = isv_voice((language >> 16) & 0xFF, language & 0xFF, v);
      if (!present(ds) && !present(standard)) continue;
      // Must be read before set_both overwrites params[17], because it tells whether the voice
      // being left came from a dataset.
      const voice_record* current = dataset_voice(datasets, language, params[5], params[17]);
      set_both(params, params2, 17, v);
      if (present(ds))
        *voice = *ds;
      else if (present(current))
        *voice = *standard;
      if (voice2 != nullptr) *voice2 = *voice;
    } else if (a[0] == 'v' && a[1] == 'g') {
      if ((n = capped_number_at(a + 2, &v)) > 0 && v <= 1) {
        voice->params[kVoiceGender] = v;
        if (voice2 != nullptr) voice2->params[kVoiceGender] = v;
      }
    } else if (a[0] == 'v' && (a[1] == 'h' || a[1] == 'f' || a[1] == 'r' || a[1] == 'y')) {
      const int number = a[1] == 'h' ? kVoiceHeadSize : a[1] == 'f' ? kVoiceFluctuation
                         : a[1] == 'r' ? kVoiceRoughness : kVoiceBreathiness;
      if ((n = capped_number_at(a + 2, &v)) == 0) continue;
      // Too large a value is clamped to the maximum, while one below the minimum drops the
      // annotation.
      if (v > pv_voiceParamRange[number].max) v = pv_voiceParamRange[number].max;
      if (v < pv_voiceParamRange[number].min) continue;
      voice->params[number] = v;
      if (voice2 != nullptr) voice2->params[number] = v;
    } else if (a[0] == 'v' && (a[1] == 'b' || a[1] == 's' || a[1] == 'v')) {
      const int number = a[1] == 'b' ? kVoicePitch : a[1] == 's' ? kVoiceSpeed : kVoiceVolume;
      if ((n = capped_number_at(a + 2, &v)) == 0) continue;
      // The number in the text is in real-world units only when realWorld is 1; it is converted
      // before clamping, and the text is rewritten to match.
      if (realWorld == 1) v = realWorld2spk(1, number, v, 0, 250);
      if (v > pv_voiceParamRange[number].max) v = pv_voiceParamRange[number].max;
      voice->params[number] = v;
      setRealWorldParamsFromSPKParams(voice, number);
      if (voice2 != nullptr) {
        voice2->params[number] = v;
        setRealWorldParamsFromSPKParams(voice2, number);
      }
      // Written back in place: never longer than the number it replaces.
      char digits[16];
      const int k = std::snprintf(digits, sizeof digits, "%d", v);
      char* at = a + 2;
      // If 120 converts to 65, "`vb120 hi" becomes "`vb65 hi", and the move takes the terminator
      // along. If a single digit 5 converts to 12, there is no room, so it becomes 9, the largest
      // number of that width.
      if (k <= n) {
        std::memcpy(at, digits, static_cast<std::size_t>(k));
        std::memmove(at + k, at + n, std::strlen(at + n) + 1);
      } else {
        std::memset(at, '9', static_cast<std::size_t>(n));
      }
    }
  }
}

text_element* et_createTextElement(eo_handle* h, const char* text, int32_t length, int32_t annotated) {
  // The snapshot is taken before the annotations are applied. This element thus keeps the state
  // from before its text, while the handle moves on and elements queued later start from the
  // changed state.
  text_element* e = new_element(h);
  if (e == nullptr) return nullptr;
  e->text = static_cast<char*>(cpp_new(static_cast<std::size_t>(length) + 1));
  if (e->text == nullptr) {
    cpp_delete(e);
    return nullptr;
  }
  std::memcpy(e->text, text, static_cast<std::size_t>(length));
  e->text[length] = '\0';
  e->annotated = annotated;
  if (annotated == 1)
    et_processAnnotations(h->datasets, &h->voice, h->params, nullptr, nullptr, e->params[8], e->text);
  return e;
}

void et_letGo(char* filtered, int converted, char* text) {
  cpp_delete(filtered);
  // The text is freed only if a conversion allocated it; otherwise it belongs to the caller.
  if (converted != 0) cpp_delete(text);
}

int32_t et_processManualQueue(eo_handle* h) {
  if (h->queueHead == nullptr) return 1;
  // From a successful block on, every way out passes api_unblock; a failed one discards the queue.
  if (api_block(h->engine) != 0) {
    eo_clearManualQueue(h);
    return 0;
  }
  bool stopped = false;
  while (h->queueHead != nullptr && !stopped) {
    text_element* e = h->queueHead;
    // The element is unhooked before anything can fail, so eo_clearManualQueue cannot reach it and
    // free_element releases it just once.
    h->queueHead = e->next;
    if (h->queueHead == nullptr) h->queueTail = nullptr;
    const int32_t all = h->resendAll;
    if (pv_sendChangedEnvironment(h, e->params, all) == 0 || pv_sendChangedActiveVoice(h, &e->voice, all) == 0) {
      stopped = true;
    } else {
      // The request to resend everything is dropped only after both sends succeeded, so a failure
      // leaves it standing for the next attempt.
      if (all != 0) h->resendAll = 0;
      if (e->kind == 1) {
        if (setSPKerror(api_insert_index(h->engine, e->index), h) != 0) stopped = true;
      } else {
        // Records in sentVoice and sentParams what the text's annotations will change in the
        // engine, so the next element is compared with the right state. The real-world flag is 0
        // because queueing already rewrote the numbers; a second conversion would distort them.
        if (e->annotated != 0)
          et_processAnnotations(h->datasets, &h->sentVoice, h->sentParams, nullptr, nullptr, 0, e->text);
        const int32_t rc = api_add_text(h->engine, e->text, static_cast<int32_t>(std::strlen(e->text)), 0,
                                        e->annotated, 0);
        setSPKerror(rc, h);
        // A result of -14 is recorded through setSPKerror but does not stop the queue.
        if (rc != 0 && rc != -14) stopped = true;
      }
    }
    free_element(e);
  }
  if (stopped) eo_clearManualQueue(h);
  api_unblock(h->engine);
  return stopped ? 0 : 1;
}

int32_t et_addText(eo_handle* h, const char* text) {
  if (h == nullptr) return 0;
  if (eo_refusedBusy(h)) return 0;
  const auto language = static_cast<uint32_t>(h->params[9]);
  const uint32_t middle = (language >> 8) & 0xFF;
  char* converted = nullptr;
  const char* use = text;
  // For these languages the text is read as 16-bit units and turned into UTF-8 before filtering.
  if (middle == 8 || middle == 9 || middle == 10) {
    const auto* wide = reinterpret_cast<const uint16_t*>(text);
    if (CheckUnicodeHeaderTag(wide) == 0 && CheckSSMLFilterActive(h->filterManager) == 0) {
      // Wide text goes to the romanizer manager's conversion, which yields
      // no text: nothing is queued.
      return 1;
    }
    const int32_t units = UniStrlen(wide);
    int32_t size = 2 * units;
    converted = static_cast<char*>(cpp_new(static_cast<std::size_t>(size) + 1));
    if (converted == nullptr) {
      eo_setStatus(h, kStatusMemory);
      return 0;
    }
    u8_convertUCS2toUTF8(wide, units, converted, &size);
    converted[size] = '\0';
    use = converted;
  }
  if (use == nullptr || use[0] == '\0') {
    et_letGo(nullptr, converted != nullptr, converted);
    return 1;
  }
  const char* body = use;
  // body points past the byte-order mark inside use and is never freed by itself.
  if (std::strlen(body) > 2 && static_cast<unsigned char>(body[0]) == 0xEF &&
      static_cast<unsigned char>(body[1]) == 0xBB && static_cast<unsigned char>(body[2]) == 0xBF)
    body += 3;
  char* marked = nullptr;
  const int32_t a = enableFilter(h->filterManager, 0, body, &marked);
  const int32_t b = enableFilter(h->filterManager, language, body, &marked);
  int32_t annotated = h->params[1];
  // A filter that switches itself on needs annotations, so they are turned on in the handle and
  // stay on for later calls.
  if (a == 1 || b == 1) {
    h->params[1] = 1;
    annotated = 1;
  }
  const char* chosen = marked != nullptr ? marked : body;
  if (chosen[0] == '\0') {
    et_letGo(marked, converted != nullptr, converted);
    return 1;
  }
  int32_t result;
  if (h->params[0] == 1) {
    text_element* e = et_createTextElement(h, chosen, static_cast<int32_t>(std::strlen(chosen)), annotated);
    if (e == nullptr) {
      eo_setStatus(h, kStatusMemory);
      result = 0;
    } else {
      append(h, e);
      result = 1;
    }
  } else if (et_processManualQueue(h) == 0 || pv_sendParameters(h) == 0) {
    result = 0;
  } else {
    // Unannotated text goes with its byte-order mark, if it had one.
    const char* source = marked != nullptr ? marked : annotated != 0 ? body : use;
    // et_processAnnotations rewrites numbers in place, and the source may be the caller's own
    // constant text.
    char* copy = dupstr(source);
    if (copy == nullptr) {
      eo_setStatus(h, kStatusMemory);
      et_letGo(marked, converted != nullptr, converted);
      return 0;
    }
    if (annotated != 0)
      et_processAnnotations(h->datasets, &h->voice, h->params, &h->sentVoice, h->sentParams, h->params[8], copy);
    // The length is measured after the rewriting, which may have shortened the copy.
    const int32_t rc = api_add_text(h->engine, copy, static_cast<int32_t>(std::strlen(copy)), 0, annotated, 0);
    setSPKerror(rc, h);
    cpp_delete(copy);
    result = rc == 0 || rc == -14 ? 1 : 0;
  }
  et_letGo(marked, converted != nullptr, converted);
  return result;
}

int32_t et_insertIndex(eo_handle* h, int32_t value) {
  if (h == nullptr) return 1;
  if (eo_refusedBusy(h)) return 0;
  if (h->params[0] == 1) {
    text_element* e = new_element(h);
    if (e == nullptr) {
      eo_setStatus(h, kStatusMemory);
      return 0;
    }
    // The index shares the queue with the texts, so it keeps its place between them.
    e->kind = 1;
    e->index = value;
    append(h, e);
    return 1;
  }
  if (pv_sendParameters(h) == 0) return 0;
  return setSPKerror(api_insert_index(h->engine, value), h) == 0 ? 1 : 0;
}

int32_t et_synthesize(eo_handle* h) {
  if (h == nullptr) return 0;
  if (eo_refusedBusy(h)) return 0;
  // Queued texts must reach the engine before the request to synthesize; if one fails, no
  // synthesis is started.
  if (et_processManualQueue(h) == 0) return 0;
  return setSPKerror(api_synthesize(h->engine), h) == 0 ? 1 : 0;
}
