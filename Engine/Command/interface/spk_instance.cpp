// Command-interface instances: creation and deletion, the render sessions,
// the callback and output buffer, and the text queue.
#include "Engine/Command/interface/spk_instance.h"

#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Command/interface/spk_dict.h"
#include "Engine/Render/kavro_render.h"
#include "Engine/Text/cp1252.h"

namespace spk {

// The code page of a dialect's spk text; 1252 for the Latin-script ones.
int32_t code_page(int32_t dialect) {
  switch (dialect) {
    case 0x60000: return 936;
    case 0x60001: return 950;
    case 0x80000: return 932;
    case 0xA0000: return 949;
    case 0x120000: return 1253;
    default: return 1252;
  }
}

// A code outside 0 to 6 gives 0, which new_session takes as a refusal. The codes are not in order
// of frequency: 2 is 22050 Hz and 3 is 16000 Hz.
int32_t sample_hz(int32_t code) {
  static constexpr int32_t rates[7] = {8000, 11025, 22050, 16000, 32000, 44100, 48000};
  return code >= 0 && code <= 6 ? rates[code] : 0;
}

SpinLock::SpinLock(spk_instance* instance) : instance_(instance) {
  // A failed exchange overwrites `expected` with the value it found, so it has to be set back to 0
  // before each retry; otherwise the exchange could succeed against a lock that is held. The lock
  // is not recursive: a thread that takes it twice spins forever.
  int32_t expected = 0;
  while (!instance_->lock.compare_exchange_weak(expected, 1, std::memory_order_acquire)) expected = 0;
}

SpinLock::~SpinLock() { instance_->lock.store(0, std::memory_order_release); }

// last_status holds only the newest bit, while status gathers bits. The lock makes the two change
// together, so a caller must not already hold it.
void record_status(spk_instance* instance, int32_t bit) {
  SpinLock hold(instance);
  instance->last_status.store(bit);
  instance->status.fetch_or(bit);
}

// Busy outranks the given bit: a call refused while synthesis runs reports that, whatever else was
// wrong with it.
void record_failure(spk_instance* instance, int32_t bit) {
  record_status(instance, instance->busy.load() != 0 ? SPK_STATUS_BUSY : bit);
}

spk_voice_block voice_block(const spk_instance* s) {
  spk_voice_block b{};
  b.gender = s->gender;
  b.head_size = s->head_size;
  b.pitch = s->pitch;
  b.fluctuation = s->fluctuation;
  b.roughness = s->roughness;
  b.breathiness = s->breathiness;
  b.speed = s->speed;
  b.volume = s->volume;
  b.alt_speed = s->alt_speed;
  b.alt_pitch = s->alt_pitch;
  b.alt_volume = s->alt_volume;
  // The pitch in hertz counts only while bit 2 of the held mask is set; otherwise the block
  // carries 0.
  b.pitch_hz = (s->real_world_held[0] & (1 << 2)) != 0 ? s->real_world[0][2] : 0;
  b.words_per_minute = s->words_per_minute;
  // One bit for each setting in force: speed and volume alone give 1 + 8 = 9, and a new instance,
  // with all four set, gives 15.
  b.selection = (s->speed_set ? 1 : 0) | (s->pitch_set ? 2 : 0) | (s->fluctuation_set ? 4 : 0) |
                (s->volume_set ? 8 : 0);
  return b;
}

// Only the texts are freed. The array and its capacity stay for the next texts, and index items
// have a null text, which free accepts.
void clear_queue(spk_instance* s) {
  for (uint64_t i = 0; i < s->queue_count; ++i) std::free(s->queue[i].text);
  s->queue_count = 0;
}

namespace {

decoded_text failed(int32_t code) { return {nullptr, 0, code}; }

// A zeroed session with the head values both kinds share; null for a rate
// code above 6 or without memory.
kavro_session* new_session(int32_t rate_code, float gain, uint32_t level) {
  // The rate is checked before anything is allocated, so a bad code costs nothing.
  const int32_t hz = sample_hz(rate_code);
  if (hz == 0) return nullptr;
  auto* s = static_cast<kavro_session*>(std::calloc(1, sizeof(kavro_session)));
  if (s == nullptr) return nullptr;
  s->rate = static_cast<float>(hz);
  s->time_factor = 1.0f;
  s->output_gain = gain;
  s->noise_seed = level;
  s->largest_frame = 4096;  // frame-buffer size
  return s;
}

// Takes over the session: after a failed reset it is destroyed here, and the caller must not touch
// it again.
kavro_session* reset_or_free(kavro_session* s) {
  if (kavro_session_reset(s) == 0) return s;
  kavro_session_destroy(s);
  return nullptr;
}


decoded_text decode_cp1252(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const std::size_t n = std::strlen(text);
  std::size_t size = 0;
  // The first pass only measures, the second writes into a buffer of exactly that size plus a
  // terminator. Code -1 stands for text that cannot be decoded, -7 for missing memory.
  if (kavro_cp1252_decode(bytes, n, nullptr, 0, &size, nullptr) != 0) return failed(-1);
  auto* out = static_cast<char*>(std::malloc(size + 1));
  if (out == nullptr) return failed(-7);
  std::size_t length = 0;
  if (kavro_cp1252_decode(bytes, n, out, size + 1, &length, nullptr) != 0) {
    std::free(out);
    return failed(-1);
  }
  return {out, length, 0};
}

decoded_text decode_iconv(const char* text, bool wide, int32_t page) {
  std::size_t n = 0;
  if (wide) {
    // Two bytes per unit, up to the first zero unit.
    while (text[n] != 0 || text[n + 1] != 0) n += 2;
  } else {
    n = std::strlen(text);
  }
  // Keeps the buffer size below 2 GiB: the largest n allowed, 2^29 - 1, gives a capacity of 2^31 -
  // 3.
  if (n >= (static_cast<std::size_t>(1) << 29)) return failed(-7);
  // Four output bytes per input byte are ample for UTF-8. A two-byte UTF-16 unit such as U+20AC
  // becomes three bytes and has room for eight.
  const std::size_t capacity = 4 * n + 1;
  auto* out = static_cast<char*>(std::malloc(capacity));
  if (out == nullptr) return failed(-7);
  char from[16];
  std::snprintf(from, sizeof from, "CP%d", page);
  iconv_t cd = iconv_open("UTF-8", wide ? "UTF-16LE" : from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::free(out);
    return failed(-1);
  }
  char* in = const_cast<char*>(text);
  std::size_t in_left = n;
  char* dst = out;
  // One byte is held back so that the terminator fits even when the output is full.
  std::size_t dst_left = capacity - 1;
  const std::size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
  iconv_close(cd);
  // Conversion is all or nothing: an invalid or cut-off character fails the whole text, and no
  // partial result is returned.
  if (rc == static_cast<std::size_t>(-1) || in_left != 0) {
    std::free(out);
    return failed(-1);
  }
  *dst = 0;
  return {out, static_cast<uint64_t>(dst - out), 0};
}

// Appends an item, taking the text; false (and the text freed) when the
// queue cannot grow.
bool append(spk_instance* s, char* text, uint64_t length, int32_t admit, int32_t literal, int32_t guard) {
  if (s->queue_count == s->queue_capacity) {
    // The capacity runs 8, 16, 32 and so on. The test below it keeps the byte count passed to
    // realloc from overflowing.
    const uint64_t capacity = s->queue_capacity == 0 ? 8 : s->queue_capacity * 2;
    if (capacity > (UINT64_MAX >> 1) / sizeof(spk_text_item)) {
      std::free(text);
      return false;
    }
    auto* grown = static_cast<spk_text_item*>(std::realloc(s->queue, capacity * sizeof(spk_text_item)));
    // When realloc fails the old array is still valid, so s->queue is replaced only after success
    // and the items already queued survive.
    if (grown == nullptr) {
      std::free(text);
      return false;
    }
    s->queue = grown;
    s->queue_capacity = capacity;
  }
  spk_text_item& item = s->queue[s->queue_count++];
  // The slot can still hold an item from before clear_queue, which resets only the count, so each
  // field is cleared first, the index fields included.
  item = spk_text_item{};
  item.text = text;
  item.length = length;
  item.admit = admit;
  item.literal = literal;
  item.guard = guard;
  // The voice is copied at the time of queuing, so later parameter changes do not reach the block
  // of text already in the queue.
  item.voice = voice_block(s);
  return true;
}

// Names are cut to 119 bytes. The array is cleared first, so the last byte is always the
// terminator.
void set_name(char (&name)[120], const char* text) {
  std::memset(name, 0, sizeof name);
  std::strncpy(name, text, sizeof name - 1);
}

}  // namespace

// The wide bit outranks the dialect's code page; only narrow 1252 text takes the library's own
// decoder. On success (code 0) the caller owns the returned text, and on failure the text is null.
decoded_text decode_spk_text(int32_t dialect, int32_t dialect_arg, const char* text) {
  if (text == nullptr) return failed(-1);
  const bool wide = (dialect_arg & kWideText) != 0;
  const int32_t page = code_page(dialect);
  if (page == 1252 && !wide) return decode_cp1252(text);
  return decode_iconv(text, wide, page);
}

}  // namespace spk

using spk::record_failure;
using spk::record_status;

extern "C" {

kavro_session* make_session(int32_t rate_code) {
  kavro_session* s = spk::new_session(rate_code, 1.0f, 100);
  return s != nullptr ? spk::reset_or_free(s) : nullptr;
}

kavro_session* make_text_session(int32_t gender, int32_t head_size, int32_t rate_code) {
  kavro_session* s = spk::new_session(rate_code, 2.02f, 8);
  if (s == nullptr) return nullptr;
  // Codes from 2 upwards are exactly the rates above 11025 Hz, although they are not sorted among
  // themselves.
  if (rate_code >= 2) {
    // Above 11025 Hz the render keeps the sound of the 11025 Hz rendering.
    s->classic_rate = 11025.0f;
    s->noise_profile_rate = 16000.0f;
  }
  // Shape word, the three gender words and the transfer setting.
  kavro_session_set_voice(s, gender != 0 ? 1 : 0, head_size);
  return spk::reset_or_free(s);
}

spk_instance* spkNewEx(int32_t arg) {
  // Of bits 8 to 15 only 0x800, the wide-text bit, is let through. For 0x60800 the test gives 0,
  // the dialect becomes 0x60000, and dialect_arg keeps the full 0x60800 for decoding.
  if ((arg & 0xF700) != 0) return nullptr;
  const int32_t dialect = arg & ~0xFF00;
  if (kavro61_language_supported(dialect) == 0) return nullptr;
  auto* s = new (std::nothrow) spk_instance{};
  if (s == nullptr) return nullptr;
  s->rate_code = spk::spk_defaults[5];
  s->output_session = make_session(s->rate_code);
  s->text_session = make_text_session(0, 50, s->rate_code);
  // Both sessions are needed, so one failure undoes the whole creation and the caller never sees a
  // half-made instance.
  if (s->output_session == nullptr || s->text_session == nullptr) {
    kavro_session_destroy(s->output_session);
    kavro_session_destroy(s->text_session);
    delete s;
    return nullptr;
  }
  s->param_4113 = 3;
  s->synth_mode = spk::spk_defaults[0];
  s->annotations = s->annotations_now = spk::spk_defaults[1];
  s->literal_text = spk::spk_defaults[2];
  s->dictionary_off = spk::spk_defaults[3];
  s->real_world_units = spk::spk_defaults[8];
  s->dialect = dialect;
  s->dialect_arg = arg;
  s->generic_path = 1;
  s->alt_speed = 50;
  s->alt_pitch = 50;
  s->alt_volume = 100;
  s->speed_set = s->pitch_set = s->fluctuation_set = s->volume_set = 1;
  s->glide[0] = 85;
  s->glide[1] = 45;
  s->glide[2] = 45;
  s->tone_bass = s->tone_mid = s->tone_treble = 12;
  static constexpr int32_t band_hz[5] = {125, 500, 1200, 3000, 6000};
  for (int b = 0; b < 5; ++b) s->bands[b] = {0, band_hz[b], 12, 100};
  // The active voice is preset 1, kept in the parameter fields.
  const uint8_t* p = spk::preset(1);
  // The table order is the one language_control relies on for a preset annotation; here the eighth
  // entry also supplies the volume.
  s->gender = p[0];
  s->head_size = p[1];
  s->pitch = p[2];
  s->fluctuation = p[3];
  s->roughness = p[4];
  s->breathiness = p[5];
  s->speed = p[6];
  s->volume = p[7];
  spk::set_name(s->voice_names[0], spk::kPresetNames[1]);
  // Slots 1 to 8 are the presets, and 9 to 16 are user voices that start as copies of them: slot 9
  // holds preset 1 and slot 16 preset 8. Voices are indexed from slot - 1 but names from slot,
  // because name 0 belongs to the active voice.
  for (int slot = 1; slot <= 16; ++slot) {
    const int preset = slot <= 8 ? slot : slot - 8;
    for (int k = 0; k < 8; ++k) s->voices[slot - 1][k] = spk::preset(preset)[k];
    spk::set_name(s->voice_names[slot], slot <= 8 ? spk::kPresetNames[slot] : "User-Defined");
  }
  s->error = 0;
  s->error_position = -1;
  return s;
}

spk_instance* spkNew() { return spkNewEx(spk::spk_defaults[9]); }

int32_t spkDelete(spk_instance* s) {
  if (s == nullptr) return 0;
  // A busy instance is left whole and only marked. The return value is 0 either way, so the status
  // is what tells a refusal from a deletion.
  if (s->busy.load() != 0) {
    record_status(s, SPK_STATUS_BUSY);
    return 0;
  }
  spk::clear_queue(s);
  std::free(s->queue);
  std::free(s->overlay_storage);
  std::free(s->overlay_names);
  kavro_session_destroy(s->output_session);
  kavro_session_destroy(s->text_session);
  kavro61_worker_free(s->worker);
  std::free(s->dict_dir);
  // free_dicts finds the dictionaries through the instance, so it has to run before the delete.
  spk::free_dicts(s);
  std::free(s->owned[0]);
  std::free(s->owned[1]);
  delete s;
  return 0;
}

void spkVersion(char* buffer) {
  // Five characters and the terminator: the caller's buffer must hold at least six bytes.
  if (buffer != nullptr) std::memcpy(buffer, "1.2.2", 6);
}

spk_instance* spkRegisterCallback(spk_instance* s, spk_message_callback callback, void* user_data) {
  if (s == nullptr) return nullptr;
  // While busy, the old callback and user data stay in place. The instance is still returned, so
  // the refusal shows only in the status.
  if (s->busy.load() != 0) {
    record_status(s, SPK_STATUS_BUSY);
    return s;
  }
  s->callback = callback;
  s->user_data = user_data;
  return s;
}

int32_t spkSetOutputBuffer(spk_instance* s, int32_t size, int16_t* buffer) {
  if (s == nullptr) return 0;
  // Size and pointer must agree: a positive size needs a buffer, and size 0 with null takes the
  // buffer away. Only the pointer is kept, so the caller's memory must last as long as it is set.
  if (s->busy.load() != 0 || size < 0 || (size == 0 && buffer != nullptr) || (size > 0 && buffer == nullptr)) {
    record_failure(s);
    return 0;
  }
  s->out_size = size;
  s->out_buffer = buffer;
  s->error = 0;
  return 1;
}

int32_t spkAddText(spk_instance* s, const char* text) {
  if (s == nullptr) return 0;
  if (s->busy.load() != 0) {
    record_status(s, SPK_STATUS_BUSY);
    return 0;
  }
  if (text == nullptr) {
    s->error = -1;
    record_status(s, SPK_STATUS_BAD_ARGUMENT);
    return 0;
  }
  const spk::decoded_text d = spk::decode_spk_text(s->dialect, s->dialect_arg, text);
  if (d.code != 0) {
    s->error = d.code;
    record_status(s, d.code == -7 ? SPK_STATUS_MEMORY : SPK_STATUS_BAD_ARGUMENT);
    return 0;
  }
  const int32_t dl = s->dialect;
  // The dialects listed are the ones whose code page is not 1252, so admit is 0 only for narrow,
  // non-literal text in code page 1252.
  const int32_t admit = (s->literal_text != 0 || (s->dialect_arg & spk::kWideText) != 0 || dl == 0x60000 ||
                         dl == 0x60001 || dl == 0x80000 || dl == 0x120000 || dl == 0xA0000)
                            ? 1
                            : 0;
  // append takes the decoded text even when it fails, so it must not be freed here.
  if (!spk::append(s, d.text, d.length, admit, s->literal_text, 0)) {
    s->error = -7;
    record_status(s, SPK_STATUS_MEMORY);
    return 0;
  }
  s->error = 0;
  return 1;
}

int32_t spkAddTextUtf8(spk_instance* s, const uint8_t* bytes, uint64_t length, int32_t mode) {
  if (s == nullptr || s->busy.load() != 0) return 0;
  // A length of UINT64_MAX is refused because length + 1 would wrap to 0 in the allocation below.
  // A null pointer is accepted with length 0 and queues an empty text.
  if (length == UINT64_MAX || (bytes == nullptr && length > 0) || mode < 0 || mode > 3) {
    s->error = -1;
    record_status(s, SPK_STATUS_BAD_ARGUMENT);
    return 0;
  }
  auto* copy = static_cast<char*>(std::malloc(length + 1));
  if (copy == nullptr) {
    s->error = -7;
    record_status(s, SPK_STATUS_MEMORY);
    return 0;
  }
  if (length > 0) std::memcpy(copy, bytes, length);
  copy[length] = 0;
  // Bit 0 of the mode makes the text literal and bit 1 sets the guard: mode 2 is guard alone, mode
  // 3 both.
  if (!spk::append(s, copy, length, 1, mode & 1, mode >= 2 ? 1 : 0)) {
    s->error = -7;
    record_status(s, SPK_STATUS_MEMORY);
    return 0;
  }
  s->error = 0;
  return 1;
}

// An index item: when speech reaches this point of the queued text, the
// callback gets message 2 with the value, after the samples before it.
int32_t spkInsertIndex(spk_instance* s, int32_t value) {
  if (s == nullptr) return 0;
  if (s->busy.load() != 0) {
    record_status(s, SPK_STATUS_BUSY);
    return 0;
  }
  if (!spk::append(s, nullptr, 0, 0, 0, 0)) {
    s->error = -7;
    record_status(s, SPK_STATUS_MEMORY);
    return 0;
  }
  // The item is looked up after append, since growing the queue may have moved the array. Its null
  // text and zero length mean that it adds nothing to be spoken.
  spk_text_item& item = s->queue[s->queue_count - 1];
  item.index_flag = 1;
  item.index_value = value;
  s->error = 0;
  return 1;
}

}  // extern "C"
