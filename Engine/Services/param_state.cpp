/*
 * Takes parameter changes, checks them, and hands them to the synthesis side as a change message,
 * as backquote text for the language's rules, or as both. es_setParam is the way in; es_getParam
 * reads values back that come from es_paramFromEngine and, for two numbers, from es_setParam
 * itself. es_setCurrentState does without the synthesis side and writes a whole array of values
 * into one language instance. es_setInitialState picks the language record, which the state owns,
 * and goes on through the language sections while starting fails. es_ctor must run before a state
 * is used, since it makes the lock that es_dtor frees.
 */
#include "Engine/Services/param_state.h"

#include <cstdio>
#include <cstring>

#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/synth_side.h"

const char* const ANNO = "%s%u";
const char* const ANNO_S = "%s%s";
const char* const CMD_PHONEMES_ON = "`espr1 `esp0";
const char* const CMD_PHONEMES_OFF = "`espr0 `esp1";
const char* const CMD_DEFAULTS = "`v1 `ts0 `da0 `ty1 `pp0";
const char* const CMD_NORMALISE = "`nor";
const char* const CMD_SAMPLES = "`esp1";
const char* const CMD_CONCATENATIVE = "`esp2";
const char* const CMD_PLAIN = "`espr0 `esp1";

namespace {

// Letters of the annotation that carries a parameter, null for none.
const char* engine_letters(int32_t number) {
  switch (number) {
    case kEngTextMode: return "ts";
    case kEngSwitchTy: return "ty";
    case kEngDictionary: return "da";
    case kEngSwitchPp: return "pp";
    case kEngVoicePreset: return "v";
    default: return nullptr;
  }
}

const char* voice_letters(int32_t number) {
  // Numbers 5..12 index this table. The text forms 30..32 share letters with 11, 7 and 8, so a
  // named speed and a numeric one both go out as "vs".
  static const char* const kLetters[] = {"vg", "vh", "vb", "vf", "vr", "vy", "vs", "vv"};
  if (number >= kVoiceParamBase && number < kVoiceParamBase + 8) return kLetters[number - kVoiceParamBase];
  switch (number) {
    case kVoiceSpeedText: return "vs";
    case kVoicePitchText: return "vb";
    case kVoiceFluctuationText: return "vf";
    default: return nullptr;
  }
}

bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// -6 when the kind, number or value is not accepted.
bool accepted(int32_t kind, int32_t number, int32_t value) {
  // The kind is tested first because numbers overlap: 13 is kEngSwitchPp for the engine and
  // kVoiceEmphasis for a voice.
  if (kind == kParamKindEngine) {
    switch (number) {
      case kEngTextMode: return in(value, 0, 3);
      case kEngSwitchTy:
      case kEngDictionary:
      case kEngPhonemeIndices:
      case kEngSwitchPp:
      case kEngWideband: return in(value, 0, 1);
      case kEngPauseMode: return in(value, 0, 2);
      case kEngLanguage:
      case kEngRomanizer14:
      case kEngRomanizer15:
      case kEngVoicePreset:
      case kEngFilterChange:
      case kEngFilterLoad: return true;
      default: return false;
    }
  }
  if (kind == kParamKindVoice) {
    if (number == kVoiceParamBase) return in(value, 0, 1);
    if (in(number, 6, 13)) return true;
    return in(number, kVoiceSpeedText, kVoiceFluctuationText);
  }
  return false;
}

// The annotation text "`" + letters + value, null without memory.
char* annotation_int(const char* letters, uint32_t value) {
  char text[48];
  text[0] = '`';
  // "ts" with 2 gives "`ts2". The value is printed unsigned, so a -1 comes out as 4294967295.
  std::snprintf(text + 1, sizeof text - 1, ANNO, letters, value);
  return dupstr(text);
}

char* annotation_str(const char* letters, const char* value) {
  // Two bytes more, for the backquote and the end: "vs" and "fast" need 8.
  const std::size_t n = std::strlen(letters) + std::strlen(value) + 2;
  auto* text = static_cast<char*>(cpp_new(n));
  if (text == nullptr) return nullptr;
  text[0] = '`';
  std::snprintf(text + 1, n - 1, ANNO_S, letters, value);
  return text;
}

// Takes text over and frees it whether or not addParam succeeds. A null from the builders becomes
// -2, so they can be passed in unchecked.
int32_t post(SynthSide* thread, char* text) {
  if (text == nullptr) return -2;
  const int32_t rc = thread->addParam(text, static_cast<int32_t>(std::strlen(text)));
  cpp_delete(text);
  return rc;
}

// The change message of a named value, then (when annotate) its
// annotation; both post a copy of the name, the caller keeps its text.
int32_t set_text_form(es_state*, int32_t number, int32_t value, SynthSide* thread, bool annotate) {
  const auto* original = static_cast<const char*>(pvv::at(static_cast<pvv::offset_t>(value)));
  char* name = dupstr(original == nullptr ? "" : original);
  if (name == nullptr) return -2;
  // Anything other than 30 or 31 ends up as fluctuation, so callers must have checked the number.
  // The state is unused, which lets es_changeNamedValue pass null.
  int32_t rc = number == kVoiceSpeedText   ? thread->changeSpeedString(number, name)
               : number == kVoicePitchText ? thread->changePitchString(number, name)
                                           : thread->changeFluctuationString(number, name);
  if (rc == 0 && annotate) rc = es_sendAnnotationStr(voice_letters(number), name, thread);
  cpp_delete(name);
  return rc;
}

}  // namespace

int es_ctor(es_state* state) {
  // Whatever the state held is overwritten, so a used one must go through es_dtor first or its
  // record and lock are lost.
  std::memset(state, 0, sizeof *state);
  state->lock = new Mutex(0);
  return state->lock != nullptr ? 1 : 0;
}

void es_dtor(es_state* state) {
  lang_delete(state->language);
  state->language = nullptr;
  state->values[0] = 0;
  delete state->lock;
  state->lock = nullptr;
}

int32_t es_sendAnnotationInt(const char* letters, uint32_t value, SynthSide* thread) {
  return post(thread, annotation_int(letters, value));
}

int32_t es_sendAnnotationStr(const char* letters, const char* text, SynthSide* thread) {
  return post(thread, annotation_str(letters, text));
}

int32_t es_setParam(es_state* state, int32_t kind, int32_t number, int32_t value, SynthSide* thread,
                    int32_t extra) {
  if (!accepted(kind, number, value)) return -6;
  if (thread == nullptr) return -3;
  const auto u = static_cast<uint32_t>(value);
  if (kind == kParamKindVoice) {
    int32_t rc = 0;
    switch (number) {
      case 7: rc = thread->changePitch(number, value); break;
      case 8: rc = thread->changeFluctuation(number, value); break;
      case 11: rc = thread->changeSpeed(number, value); break;
      case 12: rc = thread->changeVolume(number, value); break;
      // Returns here because voice_letters has nothing for 13, and the annotation below would
      // print a null string.
      case kVoiceEmphasis: return thread->changeEmphasis();
      case kVoiceSpeedText:
      case kVoicePitchText:
      case kVoiceFluctuationText: return set_text_form(state, number, value, thread, true);
      // 5, 6, 9 and 10 have no message of their own; the annotation alone carries them.
      default: break;
    }
    if (rc != 0) return rc;
    return es_sendAnnotationInt(voice_letters(number), u, thread);
  }
  switch (number) {
    case kEngTextMode: {
      const int32_t rc = es_sendAnnotationInt("ts", u, thread);
      thread->changeRomParam(0, value);
      return rc;
    }
    case kEngDictionary:
      thread->changeRomParam(3, value);
      return es_sendAnnotationInt("da", u, thread);
    case kEngSwitchTy:
    case kEngSwitchPp: return es_sendAnnotationInt(engine_letters(number), u, thread);
    case kEngLanguage: {
      // A language change posts no annotation, and state->language keeps the record it was started
      // with.
      lang_id record{};
      record.packed = u;
      lang_setString(&record);
      return thread->changeLanguage(&record);
    }
    case kEngPhonemeIndices: return thread->setPhonemeIndicies(value);
    case kEngRomanizer14:
      state->values[kEngRomanizer14] = value;
      return thread->changeRomParam(14, value);
    case kEngRomanizer15: return thread->changeRomParam(15, value);
    case kEngVoicePreset: {
      // The presets are 1..8: any other number names no voice and changes
      // nothing. A preset 0 written in a text ("`v0") came here, was posted
      // to the rules as an annotation of its own and stayed in the text as
      // well; the rules refuse both, so its characters were read out twice,
      // and the voice change flushed the sentence before it.
      if (u < 1 || u > 8) return 0;
      const int32_t rc = thread->changeVoice(value);
      if (rc != 0) return rc;
      state->values[kEngVoicePreset] = value;
      return es_sendAnnotationInt("v", u, thread);
    }
    case kEngFilterChange: return thread->changeFilter(number, value, extra, 0);
    case kEngFilterLoad: {
      // With extra 1 the filter is made and activated. With any other value it is deactivated
      // before it is deleted, and a failed deactivation returns before the delete.
      if (extra == 1) {
        void* filter = nullptr;
        thread->newFilter(0, value, &filter);
        if (filter != nullptr) thread->activateFilter(filter);
        return 0;
      }
      const int32_t rc = thread->deactivateFilterById(value, 0);
      if (rc != 0) return rc;
      thread->deleteFilterByNumbers(0, value);
      return 0;
    }
    case kEngWideband: return thread->setWideband(value);
    case kEngPauseMode: return thread->setPauses(value);
    default: return -6;
  }
}

int32_t es_changeNamedValue(int32_t number, int32_t value, SynthSide* thread) {
  if (!in(number, kVoiceSpeedText, kVoiceFluctuationText)) return -6;
  if (thread == nullptr) return -3;
  return set_text_form(nullptr, number, value, thread, false);
}

int32_t es_getParam(es_state* state, int32_t kind, int32_t number, int32_t* out) {
  if (out == nullptr) return -3;
  pvv::MutexHold hold(*state->lock);
  *out = -1;
  // Voice 5..12 and engine 0..4 and 13..16 fill separate parts of one array, so the number alone
  // is the index. The kind must still match: voice 13 gives -6 and leaves -1 in out.
  const bool voice = kind == kParamKindVoice && in(number, 5, 12);
  const bool engine = kind == kParamKindEngine && (in(number, 0, 4) || in(number, 13, 16));
  if (!voice && !engine) return -6;
  *out = state->values[number];
  return 0;
}

void es_paramFromEngine(es_state* state, int32_t number, int32_t value) {
  if (number < 0 || number >= kEngineParamValues) return;
  pvv::MutexHold hold(*state->lock);
  state->values[number] = value;
}

int32_t es_paramToEngine(const int32_t* values, int32_t number, const es_wrapper_ops& wrapper) {
  if (number == kEngPhonemeIndices) return wrapper.wantPhonemeIndices(wrapper.wrapper, values[number]) == 0 ? 1 : 0;
  const char* letters = number < kVoiceParamBase || number > 12 ? engine_letters(number) : voice_letters(number);
  // 2, 14, 15 and 17 upwards have no text form; that counts as written, so es_setCurrentState goes
  // on.
  if (letters == nullptr || number > 16) return 1;
  char text[48];
  if (number == kEngVoicePreset) {
    // 0 is written as "`v1" and 8 as "`v8"; above 8, or negative, an empty text is sent.
    const auto v = static_cast<uint32_t>(values[number]);
    if (v > 8)
      text[0] = '\0';
    else
      std::snprintf(text, sizeof text, "`v%u", v < 1 ? 1u : v);
  } else {
    text[0] = '`';
    std::snprintf(text + 1, sizeof text - 1, ANNO, letters, static_cast<uint32_t>(values[number]));
  }
  return wrapper.processRemaining(wrapper.wrapper, text) == 0 ? 1 : 0;
}

int32_t es_setCurrentState(const int32_t* values, const es_wrapper_ops& wrapper, int withVoice) {
  // Stops at the first refusal, with the earlier numbers already written. values needs entries up
  // to 20, which is read after the loop.
  for (int32_t n = 0; n <= 19; ++n) {
    if (n == kEngVoicePreset && !withVoice) continue;
    if (es_paramToEngine(values, n, wrapper) == 0) return 0;
  }
  const char* command = values[kEngFilterLoad] != 0 ? CMD_PHONEMES_ON : CMD_PHONEMES_OFF;
  return wrapper.processRemaining(wrapper.wrapper, command) == 0 ? 1 : 0;
}

namespace {

// 10 x the number after "[" + the number after the first dot.
int32_t section_key(const char* header) {
  // "[6.0]" gives 60 and "[10.0]" gives 100. A header without a digit after the bracket gives 0,
  // which the fallback search passes over because it wants keys above 0.
  const char* p = header + 1;
  if (*p < '0' || *p > '9') return 0;
  int32_t major = 0, minor = 0;
  for (; *p >= '0' && *p <= '9'; ++p) major = major * 10 + (*p - '0');
  const char* dot = std::strchr(p, '.');
  if (dot != nullptr)
    for (p = dot + 1; *p >= '0' && *p <= '9'; ++p) minor = minor * 10 + (*p - '0');
  return 10 * major + minor;
}

// The state takes the record over before it is started, so one that fails to start is freed by the
// next try or by es_dtor.
int32_t start_with(es_state* state, SynthSide* thread, lang_id* record) {
  lang_delete(state->language);
  state->language = record;
  return thread->initialize(record);
}

}  // namespace

int32_t es_setInitialState(es_state* state, SynthSide* thread, uint32_t language) {
  ini_reader reader;
  ini_ctor(&reader);
  return es_setInitialStateWithReader(state, thread, language, &reader);
}

int32_t es_setInitialStateWithReader(es_state* state, SynthSide* thread, uint32_t language, ini_reader* reader) {
  lang_delete(state->language);
  // Cleared at once, because the early returns below must not leave a freed record in the state.
  state->language = nullptr;
  int32_t rc;
  if (language != 0) {
    lang_id* record = lang_fromId(language);
    if (record == nullptr) return -2;
    rc = start_with(state, thread, record);
  } else {
    // First means smallest in strcmp order, not first in the file: "[10.0]" comes before "[6.0]",
    // since '1' is below '6'.
    const char* first = nullptr;
    for (const char* h = ini_getFirstSection(reader); h != nullptr; h = ini_getNextSection(reader))
      if (first == nullptr || std::strcmp(h, first) < 0) first = h;
    lang_id* record = first == nullptr ? nullptr : langFromSection(first);
    if (record == nullptr) return -14;
    rc = start_with(state, thread, record);
  }
  static const char kBound[] = "[10.0]";
  char last[8] = "";
  int32_t lastKey = 0;
  // Each round takes the smallest key above lastKey and below 100. With "[6.0]" and "[8.0]" and
  // every start failing, it tries 60, 80, then the bound, and stops when the bound comes up a
  // second time. The search begins at the lowest key, so the language that failed first can be
  // tried again.
  while (rc != 0) {
    const char* candidate = nullptr;
    int32_t best = section_key(kBound);
    for (const char* h = ini_getFirstSection(reader); h != nullptr; h = ini_getNextSection(reader)) {
      const int32_t k = section_key(h);
      if (k > lastKey && k < best) {
        candidate = h;
        best = k;
      }
    }
    if (candidate == nullptr) candidate = kBound;
    if (std::strncmp(candidate, last, 7) == 0) break;
    std::snprintf(last, sizeof last, "%s", candidate);
    lastKey = best;
    lang_id* record = langFromSection(candidate);
    // A section that gives no record ends the search; later ones are not tried.
    if (record == nullptr) return -14;
    rc = start_with(state, thread, record);
  }
  return rc;
}
