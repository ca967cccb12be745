// The synthesis thread's engine worker: text into the engine one sentence
// at a time, the sentence-tail state that decides whether a short pause
// closes the input, the flush of the romanizer's remaining text, the end
// of a synthesis, the rate conversion and the engine callbacks of an
// engine taken into use.
//
// The text the engine reads is 8-bit with inline annotations, each
// introduced by a backquote; the punctuation tests read it as
// Windows-1252.
#include <cstring>

#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Services/engine_handle.h"
#include "Engine/Services/filters.h"
#include "Engine/Services/param_state.h"
#include "Engine/Services/pcm_cvt.h"
#include "Engine/Services/romanizer.h"
#include "Engine/Services/sound.h"
#include "Engine/Services/synth_thread.h"
#include "Engine/Text/cp1252.h"

// The leading space keeps the annotation apart from the word before it. kShortPauseLength leaves
// out the terminator, so the two must change together.
const char kShortPause[5] = " `p1";

namespace {

constexpr int32_t kShortPauseLength = 4;

bool is_space(unsigned char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// Besides the ASCII marks, the Windows-1252 en dash (0x96) and em dash (0x97) count.
bool is_mark(unsigned char c) {
  switch (c) {
    case '!': case ',': case '-': case '.': case ':': case ';': case '?': case 0x96: case 0x97: return true;
    default: return false;
  }
}

// Closing quotes and brackets may follow a mark without hiding it from endsInMark. In
// Windows-1252, 0x92 and 0x94 are the right curly quotes and 0xBB is the right guillemet.
bool is_closer(unsigned char c) {
  switch (c) {
    case '"': case '\'': case ')': case ']': case '}': case 0x92: case 0x94: case 0xBB: return true;
    default: return false;
  }
}

bool is_ascii_alnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What may stand before a mark that gets a short pause.
bool may_precede_mark(unsigned char c) {
  if (is_ascii_alnum(c) || is_space(c)) return true;
  // Bytes from 0x80 up pass as letters do, apart from closing quotes and dashes, so an accented
  // vowel before a comma still gets its pause.
  return c >= 0x80 && c != 0x92 && c != 0x94 && c != 0x96 && c != 0x97 && c != 0xBB;
}

// An annotation starts at a backquote at the start of the text or one not
// preceded by a backslash.
bool annotation_at(const char* s, int32_t i) { return s[i] == '`' && (i == 0 || s[i - 1] != '\\'); }

// The end of the qualifying mark run at i, or -1 when none starts there.
int32_t mark_run(const char* text, int32_t n, int32_t i) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  // A mark at the very start of the text never qualifies; testing i first also keeps s[i - 1]
  // inside the text.
  if (i < 1 || !is_mark(s[i]) || !may_precede_mark(s[i - 1])) return -1;
  int32_t e = i;
  while (e < n && s[e] == s[i]) ++e;
  // "3.5" fails because a digit follows the point. "What?!" gets no pause at all: the question
  // mark is followed by another mark, and the exclamation mark is preceded by one.
  if (e == n || is_space(s[e]) || s[e] == '/' || s[e] == '\\') return e;
  return -1;
}

// One pass of shortenMarks: counts the qualifying runs and, with out,
// writes the text with the pause in front of each.
int32_t walk_marks(const char* s, int32_t n, char* out) {
  // The counting pass and the writing pass take the same steps, which is why a buffer sized from
  // the count holds the text that is then written.
  int32_t count = 0, o = 0;
  for (int32_t i = 0; i < n;) {
    // An annotation is passed over whole, up to the next space, so a mark glued to it gets no
    // pause: the comma in "`vs50, go" stays as it is.
    if (annotation_at(s, i)) {
      int32_t e = i;
      while (e < n && !is_space(static_cast<unsigned char>(s[e]))) ++e;
      if (out != nullptr) std::memcpy(out + o, s + i, static_cast<std::size_t>(e - i));
      o += e - i;
      i = e;
      continue;
    }
    const int32_t e = mark_run(s, n, i);
    if (e < 0) {
      if (out != nullptr) out[o] = s[i];
      ++o;
      ++i;
      continue;
    }
    ++count;
    if (out != nullptr) {
      std::memcpy(out + o, kShortPause, kShortPauseLength);
      std::memcpy(out + o + kShortPauseLength, s + i, static_cast<std::size_t>(e - i));
    }
    o += kShortPauseLength + (e - i);
    i = e;
  }
  if (out != nullptr) out[o] = '\0';
  return out != nullptr ? o : count;
}

void post_out_of_memory(SynthThread* t) {
  if (t->app->callback != nullptr) aq_postUser(t->app, kUserOutOfMemory, 0);
}

// The converter is built in raw memory from cpp_new, so its destructor and the release are
// separate steps. Clearing the pointer turns a second call into a no-op.
void destroy_converter(SynthThread* t) {
  if (t->converter == nullptr) return;
  pcm_cvt_dtor(t->converter);
  cpp_delete(t->converter);
  t->converter = nullptr;
}

// "Qor SSML Filter" among the active filters: its UTF-8 text is converted
// first. No such filter is installed in this system.
bool ssml_filter_active(SynthThread* t) {
  if (t->filters == nullptr) return false;
  int32_t ids[kFilterIdCount] = {};
  // Goes in as the capacity of ids and comes back as the number of filters; the loop checks
  // against both.
  int32_t count = kFilterIdCount;
  fm_getAvailableFilters(t->filters, t->tag.packed, ids, &count);
  for (int32_t i = 0; i < count && i < kFilterIdCount; ++i) {
    char description[80] = {};
    fm_getFilterDescription(t->filters, t->tag.packed, ids[i], description);
    if (std::strcmp(description, "Qor SSML Filter") == 0 && fm_isActive(t->filters, t->tag.packed, ids[i]) != 0)
      return true;
  }
  return false;
}

}  // namespace

// ---- Sentence tail ----

int32_t endsInMark(const char* text, int32_t start, int32_t end) {
  // Steps back over closers and judges the character before them: "(Yes.)" gives 1 and "(Yes)"
  // gives 0. A stretch that is empty or all closers gives -1, which makes tailOf look further
  // back.
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  while (end > start && is_closer(s[end - 1])) --end;
  if (end <= start) return -1;
  return is_mark(s[end - 1]) ? 1 : 0;
}

int32_t tailOf(const char* text, int32_t n, int32_t previous) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  // Takes words from the end backwards until one decides. In "Done. `vs50" the last word is only
  // an annotation, so n moves back to 6 and "Done." then gives kTailMark.
  for (;;) {
    while (n > 0 && is_space(s[n - 1])) --n;
    // Nothing in this text decided, so the state left by the earlier sentence stands.
    if (n <= 0) return previous;
    int32_t start = n;
    while (start > 0 && !is_space(s[start - 1])) --start;
    int32_t p = -1;
    for (int32_t i = start; i < n && p < 0; ++i)
      if (s[i] == '`' && (i == start || s[i - 1] != '\\')) p = i;
    int32_t end = n;
    if (p >= 0) {
      // A mark at the end of the word counts even when it is glued to an annotation, as in
      // "`vs50.".
      if (endsInMark(text, start, n) == 1) return kTailMark;
      const int32_t m = n - p;
      if (m == 2 && s[p + 1] >= '0' && s[p + 1] <= '4') return kTailMark;
      // A pause annotation at the end already closes the text, so it ranks as a mark. At least one
      // digit is required: a bare "`p" does not count.
      if (m >= 3 && s[p + 1] == 'p') {
        bool digits = true;
        for (int32_t i = p + 2; i < n; ++i) digits = digits && s[i] >= '0' && s[i] <= '9';
        if (digits) return kTailMark;
      }
      // A bracket after the backquote settles the word as no mark. Otherwise the annotation is cut
      // off and only what stands before it is judged, so "end`vs50" is judged as "end".
      if (std::memchr(s + p, '[', static_cast<std::size_t>(n - p)) != nullptr) return kTailOther;
      end = p;
    }
    const int32_t r = endsInMark(text, start, end);
    if (r == -1) {
      n = start;
      continue;
    }
    return r == 1 ? kTailMark : kTailOther;
  }
}

// The caller frees the result with cpp_delete. Null means that no run qualified or that memory ran
// out, and callers then go on with the text they have. "Hello, world." has 13 characters and two
// runs, so 13 + 1 + 8 = 22 bytes hold "Hello `p1, world `p1." and its terminator.
char* shortenMarks(const char* text, int32_t n, int32_t* outLength) {
  const int32_t count = walk_marks(text, n, nullptr);
  if (count == 0) return nullptr;
  auto* out = static_cast<char*>(cpp_new(static_cast<std::size_t>(n) + 1 + 4 * static_cast<std::size_t>(count)));
  if (out == nullptr) return nullptr;
  *outLength = walk_marks(text, n, out);
  return out;
}

// ---- Code-page conversion ----

int32_t utf8ToWestern(const char* source, int32_t length, char* destination, const rvm_lang* language) {
  // The destination needs length + 1 bytes. Each sequence shrinks to one byte, so the output
  // cannot outgrow the input, but success writes no terminator: the caller must clear the buffer
  // first, as addTextRun does.
  if (length <= 0) return 1;
  const auto* s = reinterpret_cast<const unsigned char*>(source);
  const auto* table = language != nullptr ? static_cast<const unsigned char*>(language->code_points) : nullptr;
  const int32_t entries = language != nullptr && table != nullptr ? language->code_point_count : 0;
  int32_t o = 0;
  for (int32_t i = 0; i < length;) {
    const unsigned char b = s[i];
    if (b < 0x80) {
      destination[o++] = static_cast<char>(b);
      ++i;
      continue;
    }
    int32_t more;
    uint32_t cp;
    if ((b & 0xE0) == 0xC0) {
      more = 1;
      cp = b & 0x1Fu;
    } else if ((b & 0xF0) == 0xE0) {
      more = 2;
      cp = b & 0x0Fu;
    } else if ((b & 0xF8) == 0xF0) {
      more = 3;
      cp = b & 0x07u;
    } else {
      goto malformed;
    }
    // A sequence cut off by the end of the text is refused before its trailing bytes are read.
    if (i + more >= length) goto malformed;
    for (int32_t k = 1; k <= more; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) goto malformed;
      // Each trailing byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 = 0xE9.
      cp = cp << 6 | (s[i + k] & 0x3Fu);
    }
    {
      // Overlong forms would let a byte such as the backquote through in
      // disguise; surrogates and values past U+10FFFF are no characters.
      static constexpr uint32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
      // C1 A0 would decode to 0x60, the backquote, but a two-byte form must stand for at least
      // 0x80, so it is refused.
      if (cp < kLeast[more] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) goto malformed;
    }
    {
      int byte = -1;
      // The language's own table is searched first and wins over Windows-1252. An entry takes 8
      // bytes, with the code point in the first four and its byte in the fifth; memcpy reads the
      // code without relying on alignment.
      for (int32_t k = 0; k < entries && byte < 0; ++k) {
        uint32_t code;
        std::memcpy(&code, table + 8 * k, 4);
        if (code == cp) byte = table[8 * k + 4];
      }
      // For code points 0x80 to 0x9F only the table can supply a byte.
      if (byte < 0 && cp >= 0xA0) byte = pv::text::cp1252_byte(cp);
      // A code point with no byte of its own is a space: its low 8 bits
      // could be anything, the backquote of an annotation included.
      destination[o++] = static_cast<char>(byte < 0 ? ' ' : byte);
    }
    i += more + 1;
  }
  return 1;
malformed:
  // One malformed sequence gives up the whole conversion: the source bytes replace whatever was
  // already converted, this time with a terminator.
  std::memset(destination, 0, static_cast<std::size_t>(length) + 1);
  std::memcpy(destination, source, static_cast<std::size_t>(length));
  return 0;
}

// ---- Text into the engine ----

void addTextRun(SynthThread* t, const char* text, int32_t length, int32_t, int32_t textFlags) {
  if (t->concat != nullptr && cm_isConcatenativeVoice(t->concat) == 0 && t->concatActive != 0) {
    t->concatActive = 0;
    if (t->app->callback != nullptr) aq_postUser(t->app, kUserConcatenative, 0);
    rz_setParam(t->romanizer, 1000, 0);
  }
  if (t->concatResetPending != 0) {
    if (t->wrapper == nullptr || t->wrapper->ops->processRemaining(t->wrapper, CMD_PLAIN) != 0)
      stb_postEngineError(t);
    t->concatResetPending = 0;
  }
  // Text with this opening reaches neither the filters nor the engine, yet its length still goes
  // to workDone, as that of spoken text does.
  if (length >= 2 && text[0] == '`' && text[1] == '*') {
    t->workDone(length);
    return;
  }
  char* converted = nullptr;
  const rvm_lang* language = t->tag.packed != 0 ? rvm_lang_by_id(static_cast<int32_t>(t->tag.packed)) : nullptr;
  if (ssml_filter_active(t) || (language != nullptr && language->code_point_count > 0)) {
    converted = static_cast<char*>(cpp_new(static_cast<std::size_t>(length) + 1));
    if (converted != nullptr) {
      std::memset(converted, 0, static_cast<std::size_t>(length) + 1);
      // When conversion fails, or its buffer cannot be had, the incoming bytes are used as they
      // are.
      if (utf8ToWestern(text, length, converted, language) == 0) {
        cpp_delete(converted);
        converted = nullptr;
      }
    }
  }
  const char* filtered = t->filterText(converted != nullptr ? converted : text);
  const int32_t n = filtered == nullptr ? 0 : static_cast<int32_t>(std::strlen(filtered));
  // workDone is given the filtered length at the end, so outstanding is first corrected by the
  // difference. If five bytes of UTF-8 come out as four characters, it drops by 1.
  if (n != length) {
    pvv::MutexHold hold(t->stateLock);
    t->outstanding += n - length;
  }
  // From here on a running generation's word hook reports the marks the
  // text passes.
  kavro61_source_begin(t->wrapper != nullptr ? ew_machine(t->wrapper) : nullptr);
  if (rz_addText(t->romanizer, filtered, n, textFlags) == -1) {
    stb_postRomanizerError(t, 0);
    cpp_delete(converted);
    return;
  }
  // Ends when the romanizer yields no further sentence; text it still holds back is fetched by
  // stw_processRemaining.
  for (;;) {
    char* sentence = nullptr;
    const int32_t k = rz_processSentence(t->romanizer, &sentence, textFlags);
    if (k == 0) break;
    if (k < 0 || stw_addTextToEngine(t, sentence, k) == -1) {
      stb_postRomanizerError(t, 0);
      cpp_delete(converted);
      return;
    }
  }
  cpp_delete(converted);
  t->workDone(n);
}

int32_t stw_engineChars(const char* text, int32_t n) {
  // One is added when the text does not end in a space, and one is taken off for each escaping
  // backslash. The four characters a, backslash, backquote, b give 4 + 1 - 1 = 4.
  int32_t chars = n + (n > 0 && text[n - 1] != ' ' ? 1 : 0);
  bool counted = false;
  for (int32_t i = 0; i < n; ++i) {
    // The character after an escape is never an escape itself, so a pair of backslashes loses one,
    // not two.
    const bool escape = text[i] == '\\' && !counted;
    if (escape) --chars;
    counted = escape;
  }
  return chars;
}

// Returns 0 in every case. Lack of memory and engine errors are posted to the application instead,
// so the sentence loop in addTextRun carries on.
int32_t stw_addTextToEngine(SynthThread* t, const char* sentence, int32_t k) {
  auto* copy = static_cast<char*>(cpp_new(static_cast<std::size_t>(k) + 1));
  if (copy == nullptr) {
    post_out_of_memory(t);
    return 0;
  }
  // processSentences takes no length, so the sentence is copied to give it a terminator.
  std::memcpy(copy, sentence, static_cast<std::size_t>(k));
  copy[k] = '\0';
  t->tailState = tailOf(copy, k, t->tailState);
  char* text = copy;
  int32_t n = k;
  char* shortened = nullptr;
  if (t->pauseMode == kPauseAtMarks && t->phonemeBuffer == nullptr) {
    int32_t m = 0;
    shortened = shortenMarks(copy, k, &m);
    if (shortened != nullptr) {
      text = shortened;
      n = m;
    }
  }
  {
    const int32_t chars = stw_engineChars(text, n);
    // The count goes up before the engine runs, so a callback during the call already finds these
    // characters in pending. The block releases the lock before that call.
    pvv::MutexHold hold(t->stateLock);
    t->pending += chars;
  }
  if (t->wrapper == nullptr || t->wrapper->ops->processSentences(t->wrapper, text) != 0) stb_postEngineError(t);
  kavro61_piece_read(t->wrapper != nullptr ? ew_machine(t->wrapper) : nullptr);
  if (t->phonemeBuffer != nullptr) stb_sendPhonemesToUser(t);
  cpp_delete(shortened);
  cpp_delete(copy);
  return 0;
}

int32_t stw_processRemaining(SynthThread* t) {
  char* remainder = nullptr;
  int32_t k = t->romanizer != nullptr ? rz_processRemaining(t->romanizer, &remainder) : 0;
  if (k == -1) stb_postRomanizerError(t, 0);
  // A romanizer error does not end the flush: the engine is still told to process what it holds.
  if (k < 0) k = 0;
  const char* text = k > 0 ? remainder : nullptr;
  int32_t n = k;
  if (n > 0) t->tailState = tailOf(text, n, t->tailState);
  char* shortened = nullptr;
  char* closed = nullptr;
  if ((t->pauseMode == kPauseAtEnd || t->pauseMode == kPauseAtMarks) && t->phonemeBuffer == nullptr) {
    if (t->pauseMode == kPauseAtMarks && n > 0) {
      int32_t m = 0;
      shortened = shortenMarks(text, n, &m);
      if (shortened != nullptr) {
        text = shortened;
        n = m;
      }
    }
    if (t->tailState == kTailOther) {
      // "world" takes 5 + 4 + 2 = 11 bytes: the word, the pause, a space and the terminator. With
      // no remainder the pause goes alone and closes the sentences already sent.
      closed = static_cast<char*>(cpp_new(static_cast<std::size_t>(n) + kShortPauseLength + 2));
      if (closed == nullptr) {
        post_out_of_memory(t);
      } else {
        if (n > 0) std::memcpy(closed, text, static_cast<std::size_t>(n));
        std::memcpy(closed + n, kShortPause, kShortPauseLength);
        closed[n + kShortPauseLength] = ' ';
        closed[n + kShortPauseLength + 1] = '\0';
        text = closed;
      }
    }
  }
  // The next input must not inherit this tail. If it brings no deciding word, the state stays
  // unknown and no closing pause is added.
  t->tailState = kTailUnknown;
  if (t->wrapper == nullptr || t->wrapper->ops->processRemaining(t->wrapper, text) != 0) stb_postEngineError(t);
  cpp_delete(shortened);
  cpp_delete(closed);
  int32_t pending;
  {
    pvv::MutexHold hold(t->stateLock);
    pending = t->pending;
  }
  // Characters still pending after the flush are reported here in one go, with the lock already
  // released.
  if (pending > 0) stb_wordCallback(t, pending);
  return 0;
}

// ---- End of input ----

namespace {

void shut_down_sound(SynthThread* t) {
  const int32_t s = snd_getStatus(t->sound);
  if (s == 5) {
    stb_postSoundError(t);
    return;
  }
  if (s == 1 || s == 3) {
    const int32_t handle = sti_newIndex(t);
    if (handle == 0) {
      post_out_of_memory(t);
    } else {
      {
        // The entry is filled in before the sound output learns the handle, so the handle already
        // names a completion when it arrives there.
        pvv::MutexHold hold(t->indexLock);
        *sti_getIndex(t, handle) = {kIndexCompletion, 0};
      }
      const int16_t zero = 0;
      if (snd_insertIndex(t->sound, handle) != 0 && snd_write(t->sound, &zero, 1) != 0 && snd_flush(t->sound) != 0) {
        // Waits only if all three calls succeeded, since otherwise the completion might never
        // come. The event is then reset for the next synthesis.
        t->soundDone.wait();
        t->soundDone.unsignal();
      } else {
        stb_postSoundError(t);
      }
    }
  }
  pvv::MutexHold hold(t->stateLock);
  // Work may have arrived during the wait, so the count is read again and the sound stays open
  // unless it is still zero. snd_close answers 0 on failure.
  if (t->outstanding == 0 && t->soundFailed == 0 && (s == 1 || s == 3) && snd_close(t->sound) == 0)
    stb_postSoundError(t);
}

}  // namespace

void synthesizeRun(SynthThread* t, int32_t sequence) {
  bool last;
  {
    pvv::MutexHold hold(t->stateLock);
    // The synthesis request itself counts as one in outstanding, so zero means that no other work
    // is waiting.
    last = --t->outstanding == 0;
  }
  if (last) stw_processRemaining(t);
  bool sound = false;
  {
    pvv::MutexHold hold(t->stateLock);
    // The flush ran without the lock, so new work may have come in. The count is tested afresh
    // here and again before kUserSynchronized is posted.
    if (t->outstanding == 0) {
      t->pending = 0;
      t->lastMark = 0;
      sound = t->sound != nullptr && t->soundFailed == 0;
    }
  }
  if (sound) shut_down_sound(t);
  if (t->sampleBuffer != nullptr) stb_sendRemainingSamplesToUser(t);
  if (t->phonemeBuffer != nullptr) stb_sendRemainingPhonemesToUser(t);
  pvv::MutexHold hold(t->stateLock);
  if (t->outstanding == 0) aq_postUser(t->app, kUserSynchronized, static_cast<uint32_t>(sequence));
}

void stw_removeCharsFromEngine(SynthThread* t, int32_t count) { stb_wordCallback(t, count); }

// ---- Engines ----

int32_t stw_checkLanguage(SynthThread*, lang_id* tag) {
  const uint32_t base = tag->packed & 0xFF0000;
  // A low byte of 3 accepts dialects 0 to 2 and takes the first one known. For 0x010803 the checks
  // are 0x010000, 0x010001 and 0x010002; a hit on the second turns the tag into 0x010801, middle
  // byte kept. Without a hit the tag is unchanged.
  if ((tag->packed & 0xFF) != 3) return pvcore::pv_checklang(tag->packed & 0xFF00FF) != 0 ? 1 : 0;
  for (uint32_t dialect = 0; dialect <= 2; ++dialect) {
    if (pvcore::pv_checklang(base | dialect) != 0) {
      tag->packed = (tag->packed & ~0xFFu) | dialect;
      lang_setString(tag);
      return 1;
    }
  }
  return 0;
}

int32_t stw_isOldEngine(SynthThread* t) {
  if (t->wrapper == nullptr) return 1;
  EngineWrapper* other = nullptr;
  // Here 0 means failure, whereas processRemaining, clearInput and flush answer 0 on success.
  if (t->wrapper->ops->queryInterface(t->wrapper, 3, &other) == 0 || other == nullptr) {
    t->oldEngine = 1;
    return 1;
  }
  // The interface was requested only to see whether it exists, so its reference is given back at
  // once.
  other->ops->release(other);
  t->oldEngine = 0;
  return 0;
}

int32_t stw_engineInitialize(SynthThread* t, EngineWrapper* w) {
  if (w == nullptr) return 0;
  // The user index callback takes precedence: with both bits set, the word callback is not
  // registered.
  if (t->callbackFlags & 0x200)
    w->ops->registerUserIndexCallback(w, reinterpret_cast<rvm_generic_fn>(&stb_staticUserIndexCallback), t);
  else if (t->callbackFlags & 0x1)
    w->ops->registerWordCallback(w, reinterpret_cast<rvm_generic_fn>(&stb_staticWordCallback), t);
  if (t->callbackFlags & 0x100) w->ops->registerWordIndexCallback(w, nullptr, t);
  w->ops->registerIndexCallback(w, &stb_staticSynthIndexCallback, t);
  w->ops->registerPhonemeCallback(w, &stb_staticPhonemeCallback, t);
  w->ops->registerAnnoCallback(w, reinterpret_cast<rvm_generic_fn>(&stb_staticAnnoCallback), t);
  if (w->ops->setSynthToCallback(w, &stb_staticSynthCallback, t) != 0) return 0;
  // Input is cleared and the engine flushed only once the callbacks are in place; a failure of
  // either makes the whole setup fail.
  if (w->ops->clearInput(w) != 0) return 0;
  if (w->ops->flush(w, 0) != 0) return 0;
  return 1;
}

int32_t stw_createAudioConverter(SynthThread* t, const int32_t format[3]) {
  const int32_t rate = format[1];
  const int32_t engine = pvcore::pv_engineHz(rate);
  if (engine == 0) return -4;
  const bool wide = engine == 11025 && t->wideband != 0 && rate > 11025;
  // Suppose the rate is 22050 and pv_engineHz answers 11025. With wideband on, the working rate is
  // 22050 and no converter is needed; with it off, a converter takes 11025 to 22050.
  const int32_t working = wide ? 22050 : engine;
  if (working == rate) {
    destroy_converter(t);
  } else {
    if (t->converter == nullptr) {
      void* memory = cpp_new(pcm_cvt_bytes);
      t->converter = memory == nullptr ? nullptr : pcm_cvt_ctor(memory);
      if (t->converter == nullptr) {
        cpp_delete(memory);
        return -2;
      }
    }
    // 32-bit mono linear PCM at the working rate in, at the output rate out.
    const pcm_format_head source{1, working}, destination{1, rate};
    int32_t rc = pcm_cvt_setSource(t->converter, &source);
    if (rc == 0) rc = pcm_cvt_setDest(t->converter, &destination);
    if (rc != 0) {
      // A converter with only one side set must not stay behind for later samples.
      destroy_converter(t);
      return rc;
    }
  }
  // The rules pick their narrow-band loci, formant count and tilt from the
  // rate they are told here; without it they would shape every voice for
  // 11025 Hz, and an 8000 Hz voice would never get its narrow-band values.
  if (t->wrapper != nullptr) {
    t->engineCommand = 1;
    const int32_t rc = t->wrapper->ops->processRemaining(t->wrapper, working == 8000 ? "`esr0" : "`esr1");
    // Lowered before rc is examined, so the flag covers just this command on the failing path too.
    t->engineCommand = 0;
    if (rc != 0) {
      destroy_converter(t);
      return rc;
    }
  }
  if (void* instance = ew_machine(t->wrapper)) {
    setNativeSampleRate(instance, wide || working == 8000 || working == 11025 ? 0 : working);
    setWidebandSynthesis(instance, wide ? 1 : 0);
  }
  // Recorded last, so an earlier failure leaves the previous output format in place.
  t->outputFormat[0] = format[0];
  t->outputFormat[1] = format[1];
  t->outputFormat[2] = format[2];
  return 0;
}
