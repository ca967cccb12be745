// Synthesis of everything queued on an instance: the queue is joined into
// one utterance, voice changes between items become inline annotations,
// and the text is rendered through the text pipeline and the generation
// driver; PCM and index replies leave through the instance's callback on
// the calling thread.
#include "Engine/Command/interface/spk_synthesize.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Command/generation/engine_core.h"
#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Command/generation/rules_render.h"
#include "Engine/Command/interface/spk_dict.h"
#include "Engine/Command/interface/spk_inline.h"
#include "Engine/Command/interface/spk_instance.h"
#include "Engine/GermanVoice/connected_pairs.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/voice_driver.h"
#include "Engine/Runtime/hooks/rvm_text_origin.h"
#include "Engine/Render/kavro_render.h"
#include "Engine/Text/german_text_annotation.h"
#include "Engine/Text/unicode_admission.h"

namespace {

// Turns a negative synthesis result into its status bit. The results 0 (done) and 1 (stopped) have
// none, and spkSynthesize does not ask for them.
int32_t status_bit(int32_t code) {
  switch (code) {
    case -7: return SPK_STATUS_MEMORY;
    case -4: return SPK_STATUS_NO_OUTPUT;
    case -3: return SPK_STATUS_BUSY;
    case -6:
    case -5: return SPK_STATUS_ENGINE;
    case -2:
    case -1: return SPK_STATUS_BAD_ARGUMENT;
    default: return 0;
  }
}

// The generation tells a render whether its session is still valid: bump_generation invalidates
// it, and synthesize_generic compares the value before and after the render.
int32_t load_generation(const kavro_session* s) { return __atomic_load_n(&s->generation, __ATOMIC_ACQUIRE); }

void bump_generation(kavro_session* s) { __atomic_fetch_add(&s->generation, 1, __ATOMIC_ACQ_REL); }

// Resets the text session under the spin lock; a stop that came since the
// snapshot leaves it reading as stopped.
int32_t reset_text_session(spk_instance* s, int32_t stop_snapshot) {
  spk::SpinLock hold(s);
  // A missing session is no error here. synthesize_generic and synthesize_german_voice test for it
  // after this call and answer -2 with detail 3.
  if (s->text_session == nullptr) return 0;
  if (kavro_session_reset(s->text_session) != 0) return -6;
  if (s->stop_count.load() != stop_snapshot) bump_generation(s->text_session);
  return 0;
}

// The gender and head size a text opens with (its leading annotations,
// past blanks, up to the first byte that is none, or a phonetic block).
// Answers whether they changed the voice's.
bool leading_voice(const char* text, uint64_t length, kavro_render_voice* v) {
  const int32_t gender = v->gender, head = v->head_size;
  uint64_t pos = 0;
  while (pos < length) {
    const char c = text[pos];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ++pos;
      continue;
    }
    const kavro_inline_tag tag = spk::tag_at(text, length, nullptr, pos);
    if (tag.type == KAVRO_TAG_NONE || tag.type == KAVRO_TAG_PHONES) break;
    // A preset is its gender and head size as much as "`vg" and "`vh" are.
    if (tag.type == KAVRO_TAG_PRESET && tag.value >= 1 && tag.value <= 9) {
      const uint8_t* preset = spk::preset(static_cast<int>(tag.value));
      v->gender = preset[KAVRO_PRESET_GENDER];
      // The render voice holds the head size plus one, so preset and tag values are raised to
      // match: a tag value of 60 is stored as 61, and synthesize_generic takes the one off again
      // to shape the session.
      v->head_size = preset[KAVRO_PRESET_HEAD_SIZE] + 1;
    }
    if (tag.type == KAVRO_TAG_GENDER) v->gender = static_cast<int32_t>(tag.value);
    if (tag.type == KAVRO_TAG_HEAD_SIZE) v->head_size = static_cast<int32_t>(tag.value) + 1;
    pos += tag.length;
  }
  // Compared with the values at entry, so annotations that end on the voice already in force
  // answer false and the session is not reshaped.
  return v->gender != gender || v->head_size != head;
}

// The shaping words of the text session for a voice, as a text session
// made for it would have them.
void shape_text_session(kavro_session* session, int32_t gender, int32_t head_size) {
  kavro_session_set_voice(session, gender != 0 ? 1 : 0, head_size);
}

// The alternative values and the selection bits are left out: insert_voice_controls has no
// annotation for them, so a difference in those alone could not be carried into the joined text.
bool differs(const spk_voice_block& a, const spk_voice_block& b) {
  return a.gender != b.gender || a.head_size != b.head_size || a.pitch != b.pitch || a.fluctuation != b.fluctuation ||
         a.roughness != b.roughness || a.breathiness != b.breathiness || a.speed != b.speed ||
         a.volume != b.volume || a.pitch_hz != b.pitch_hz || a.words_per_minute != b.words_per_minute;
}

// The instance's voice fields, saved for the call.
struct saved_voice {
  spk_voice_block block;
  // The whole held word of slot 0 together with the raw pitch value, because write_voice changes
  // both during the call and the block alone could not bring them back exactly.
  int32_t hz_held;
  int32_t hz;
  int32_t annotations_now;
};

saved_voice save_voice(const spk_instance* s) {
  return {spk::voice_block(s), s->real_world_held[0], s->real_world[0][2], s->annotations_now};
}

// Makes a queued voice the active one for the call, without the range checks or session rebuilds
// of spkSetParam. The caller exchanges the session itself when gender or head size differ.
void write_voice(spk_instance* s, const spk_voice_block& b) {
  s->gender = b.gender;
  s->head_size = b.head_size;
  s->pitch = b.pitch;
  s->fluctuation = b.fluctuation;
  s->roughness = b.roughness;
  s->breathiness = b.breathiness;
  s->speed = b.speed;
  s->volume = b.volume;
  s->alt_speed = b.alt_speed;
  s->alt_pitch = b.alt_pitch;
  s->alt_volume = b.alt_volume;
  s->words_per_minute = b.words_per_minute;
  s->speed_set = (b.selection & 1) != 0;
  s->pitch_set = (b.selection & 2) != 0;
  s->fluctuation_set = (b.selection & 4) != 0;
  s->volume_set = (b.selection & 8) != 0;
  if (b.pitch_hz != 0) {
    s->real_world_held[0] |= 1 << 2;
    s->real_world[0][2] = b.pitch_hz;
  } else {
    s->real_world_held[0] &= ~(1 << 2);
  }
}

void restore_voice(spk_instance* s, const saved_voice& v) {
  // This goes first, since it rewrites the pitch bit and perhaps the pitch value; the raw words
  // saved are put back over it.
  write_voice(s, v.block);
  s->real_world_held[0] = v.hz_held;
  s->real_world[0][2] = v.hz;
  s->annotations_now = v.annotations_now;
}

// Setting bit 0x20 folds upper case onto lower case, so 'A' (0x41) is tested as 'a' (0x61).
bool ascii_letter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

const spk_german_voice_entries kGermanVoice = {&kavro_german_voice_sentence_spans_checked, &kavro_german_voice_render,
                                               &kavro_german_voice_connected_index_sample};
// Held per thread, so german_voice_scope changes the entries for the calling thread alone.
thread_local const spk_german_voice_entries* g_german_voice = &kGermanVoice;

// A byte of a word when a rejection is moved back to its word's start.
bool word_byte(unsigned char c) { return ascii_letter(c) || c >= 0x80; }

// Steps back while the byte before belongs to a word. Bytes from 0x80 up count as word bytes, so a
// UTF-8 letter is not split: in "der Käse" position 8, the final e, moves back to 4, the K.
uint64_t word_start(const char* text, uint64_t position) {
  while (position > 0 && word_byte(static_cast<unsigned char>(text[position - 1]))) --position;
  return position;
}

// The field has 32 bits; a position that does not fit becomes -1, the same as no position.
void set_error_position(spk_instance* s, uint64_t position) {
  s->error_position = position > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                          ? -1
                          : static_cast<int32_t>(position);
}

}  // namespace

// Answers 1 for an ASCII letter or one of Ä, Ö, Ü, ß, ä, ö, ü, which are 0xC3 and a second byte in
// UTF-8. Other accented letters, such as é, answer 0. The callers append a period when the answer
// is 1.
extern "C" int32_t spk_ends_in_letter(const char* text, uint64_t n) {
  if (text == nullptr || n == 0) return 0;
  const auto* u = reinterpret_cast<const unsigned char*>(text);
  if (ascii_letter(u[n - 1])) return 1;
  if (n < 2 || u[n - 2] != 0xC3) return 0;
  const unsigned char c = u[n - 1];
  return c == 0x84 || c == 0x96 || c == 0x9C || c == 0x9F || c == 0xA4 || c == 0xB6 || c == 0xBC ? 1 : 0;
}

namespace spk {
// Answers the entries in force before, so that the caller can put them back; null selects the
// built-in ones.
const spk_german_voice_entries* german_voice_scope(const spk_german_voice_entries* entries) {
  const spk_german_voice_entries* previous = g_german_voice;
  g_german_voice = entries != nullptr ? entries : &kGermanVoice;
  return previous;
}
}  // namespace spk

extern "C" {

int32_t inline_language_commands(const char* text, uint64_t length, const unsigned char* literal) {
  for (uint64_t p = 0; p < length; ++p)
    if (text[p] == '`' && spk::tag_at(text, length, literal, p).type == 14) return 1;
  return 0;
}

// Carries guard marks from n input bytes to m output bytes. Input byte i became the output range
// positions[i] up to positions[i + 1], so positions needs n + 1 entries: with positions {0, 2, 3}
// and map {1, 0}, output bytes 0 and 1 are marked. The caller owns the result; null means no
// memory, while a null map gives an unmarked one.
unsigned char* project_guards(const unsigned char* map, uint64_t n, uint64_t m, const uint64_t* positions) {
  (void)n;
  auto* out = static_cast<unsigned char*>(std::calloc(m + 2, 1));
  if (out == nullptr || map == nullptr) return out;
  if (positions == nullptr) {
    for (uint64_t i = 0; i < m && i < n; ++i) out[i] = map[i] != 0 ? 1 : 0;
    return out;
  }
  for (uint64_t i = 0; i < n; ++i) {
    if (map[i] == 0) continue;
    const uint64_t end = std::min(positions[i + 1], m);
    for (uint64_t p = positions[i]; p < end; ++p) out[p] = 1;
  }
  return out;
}

// Writes the joined text anew with each voice change spelled as annotations at its place, and
// moves the index and control items along. Changes must come in ascending position, since the copy
// only runs forward. On -1 the text, its length and the guard map are untouched; on success the
// old buffers are freed and replaced, so they must come from malloc.
int32_t insert_voice_controls(char** text, uint64_t* length, const spk_voice_change* changes, uint64_t change_count,
                              const spk_voice_block* current, const uint64_t* position_map, spk_index_item* index_items,
                              uint64_t index_count, spk_control_item* control_items, uint64_t control_count,
                              unsigned char** guard_map) {
  const uint64_t n = *length;
  // Keeps the capacity below from wrapping; each change is allotted 96 bytes for its annotations.
  if (change_count > (std::numeric_limits<uint64_t>::max() - n - 2) / 96) return -1;
  const uint64_t capacity = n + 96 * change_count + 2;
  auto* out = static_cast<char*>(std::malloc(capacity));
  unsigned char* guards = *guard_map != nullptr ? static_cast<unsigned char*>(std::calloc(capacity, 1)) : nullptr;
  if (out == nullptr || (*guard_map != nullptr && guards == nullptr)) {
    std::free(out);
    std::free(guards);
    return -1;
  }
  std::vector<uint64_t> at(change_count), inserted(change_count);
  spk_voice_block voice = *current;
  uint64_t from = 0, w = 0, added = 0;
  bool ok = true;
  // Copies text and guard bytes in step. A target before the current place copies nothing, and one
  // past the end stops at n.
  auto copy_to = [&](uint64_t to) {
    if (to > n) to = n;
    if (to < from) return;
    std::memcpy(out + w, *text + from, to - from);
    if (guards != nullptr) std::memcpy(guards + w, *guard_map + from, to - from);
    w += to - from;
    from = to;
  };
  auto emit = [&](const char* name, int32_t value, std::size_t room) {
    char tag[100];
    const int k = std::snprintf(tag, sizeof tag, "`%s%d", name, value);
    // snprintf answers the length it needed, so a tag that would not fit fails the whole call
    // instead of being cut. Tags write no guard bytes, so the zeroes from calloc leave them
    // unguarded.
    if (k < 0 || static_cast<std::size_t>(k) >= room) {
      ok = false;
      return;
    }
    std::memcpy(out + w, tag, static_cast<std::size_t>(k));
    w += static_cast<uint64_t>(k);
    added += static_cast<uint64_t>(k);
  };
  for (uint64_t c = 0; c < change_count && ok; ++c) {
    const spk_voice_change& ch = changes[c];
    const uint64_t position = position_map != nullptr ? position_map[ch.position] : ch.position;
    copy_to(position);
    at[c] = position;
    const spk_voice_block& v = ch.voice;
    // Each field is compared with the voice in force, so only differences are written: a change of
    // pitch from 50 to 60 alone adds the five bytes "`vb60".
    if (v.gender != voice.gender) emit("vg", v.gender, 80);
    if (ok && v.head_size != voice.head_size) emit("vh", v.head_size, 80);
    if (ok && (v.pitch != voice.pitch || v.pitch_hz != voice.pitch_hz)) {
      if (v.pitch_hz != 0)
        emit("vbhz", v.pitch_hz, 80);
      else
        emit("vb", v.pitch, 80);
    }
    if (ok && v.fluctuation != voice.fluctuation) emit("vf", v.fluctuation, 80);
    if (ok && v.roughness != voice.roughness) emit("vr", v.roughness, 80);
    if (ok && v.breathiness != voice.breathiness) emit("vy", v.breathiness, 80);
    // The plain speed is written here only when neither voice uses words per minute. Entering or
    // leaving that mode is handled below, where a return to 0 writes the speed even if its number
    // did not change, because the rate must be replaced.
    if (ok && v.speed != voice.speed && v.words_per_minute == 0 && voice.words_per_minute == 0)
      emit("vs", v.speed, 80);
    if (ok && v.volume != voice.volume) emit("vv", v.volume, 80);
    if (ok && v.words_per_minute != voice.words_per_minute) {
      if (v.words_per_minute != 0)
        emit("vwpm", v.words_per_minute, 96);
      else
        emit("vs", v.speed, 96);
    }
    // A running total, not the bytes of this change alone, so one lookup gives the whole shift of
    // a position.
    inserted[c] = added;
    voice = v;
  }
  if (!ok) {
    std::free(out);
    std::free(guards);
    return -1;
  }
  copy_to(n);
  out[w] = '\0';
  out[w + 1] = '\0';
  // Positions move by what was inserted up to the last change at or
  // before them.
  auto shift = [&](uint64_t p) {
    // With changes at 10 and 20 that add 5 and 6 bytes, position 9 stays, 15 becomes 20 and 20
    // becomes 31. A position equal to a change therefore lands behind its annotations.
    uint64_t by = 0;
    for (uint64_t c = 0; c < change_count && at[c] <= p; ++c) by = inserted[c];
    return p + by;
  };
  for (uint64_t i = 0; i < index_count; ++i) index_items[i].position = shift(index_items[i].position);
  for (uint64_t i = 0; i < control_count; ++i) control_items[i].position = shift(control_items[i].position);
  std::free(*text);
  *text = out;
  *length = w;
  if (guards != nullptr) {
    std::free(*guard_map);
    *guard_map = guards;
  }
  return 0;
}

// Polled by the German checks, which can run long before any sound is made; a stop count that
// differs from the snapshot ends them. A null context counts as not cancelled.
int32_t preflight_cancelled(void* context) {
  const auto* p = static_cast<const spk_preflight*>(context);
  return p != nullptr && p->instance != nullptr && p->instance->stop_count.load() != p->stop_snapshot ? 1 : 0;
}

// Receives rendered samples and hands them to the callback in blocks of at most out_size: 1000
// samples with room for 400 go out as 400, 400 and 200. Each block is copied, scaled if needed,
// equalized and then offered until it is taken. Answers 0 to go on and -1 to end the render;
// aborted tells a callback's abort from the other reasons.
int32_t send_pcm(void* context, const int16_t* samples, size_t count) {
  auto* send = static_cast<spk_send*>(context);
  if (count == 0) return 0;
  spk_instance* s = send->instance;
  const int32_t stop_snapshot = s->stop_count.load();
  while (count > 0) {
    if (!spk::session_alive(send->session)) return -1;
    uint64_t n = std::min<uint64_t>(count, static_cast<uint64_t>(std::max(s->out_size, 0)));
    if (send->pending != nullptr) {
      if (send->pending->sample_total <= send->delivered) return -1;
      // The block is cut at the pending boundary so that the index reply follows exactly that
      // sample: with 900 delivered and the boundary at 1000, at most 100 go out now.
      n = std::min(n, send->pending->sample_total - send->delivered);
    }
    if (n == 0) return -1;
    std::memcpy(s->out_buffer, samples, n * sizeof(int16_t));
    // Scaling here is for the case where the render did not apply the volume; doing both would
    // apply it twice.
    if (s->generic_path == 1 && send->volume_upstream == 0 && s->volume_set != 0 && s->volume != 100) {
      const double gain = kavro_voice_volume_gain(s->volume);
      for (uint64_t i = 0; i < n; ++i) {
        const double v = std::round(gain * s->out_buffer[i]);
        s->out_buffer[i] = static_cast<int16_t>(static_cast<int32_t>(v));
      }
    }
    // Set up on the first block and kept in the send state, so the equalizer runs on from block to
    // block instead of starting again at each edge.
    if (send->equalizer_ready == 0) {
      const int32_t hz = s->rate_code <= 6 ? spk::sample_hz(s->rate_code) : 0;
      kavro_equalizer_band bands[5];
      for (int k = 0; k < 5; ++k)
        bands[k] = {s->bands[k].on, s->bands[k].hz, s->bands[k].gain - 12, s->bands[k].width};
      if (kavro_equalizer_init_extended(&send->equalizer, hz, s->tone_bass - 12, s->tone_mid - 12,
                                        s->tone_treble - 12, bands) != 0)
        return -1;
      send->equalizer_ready = 1;
    }
    kavro_equalizer_process(&send->equalizer, s->out_buffer, n);
    for (;;) {
      // Tested before the pause, so a paused instance can still be stopped.
      if (s->stop_count.load() != stop_snapshot) {
        send->aborted = 0;
        return -1;
      }
      if (s->paused.load() != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        continue;
      }
      // Runs on the synthesizing thread while the instance is busy. An answer of 0 offers the same
      // block again after 30 ms; anything other than 0 and 2 accepts it.
      const int32_t answer = s->callback(s, 0, static_cast<int32_t>(n), s->user_data);
      // The callback itself may have caused a stop. That outranks its answer, and since aborted
      // stays 0 the call ends as stopped rather than aborted.
      if (s->stop_count.load() != stop_snapshot) return -1;
      if (answer == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        continue;
      }
      if (answer == 2) {
        send->aborted = 1;
        // The rules poll the session: invalidating it ends their work
        // now rather than at the end of the text.
        bump_generation(send->session);
        return -1;
      }
      break;
    }
    send->delivered += n;
    if (send->pending != nullptr && send->delivered >= send->pending->sample_total) {
      // The cursor is shared with synthesize_german_voice, so an index replied here is not replied
      // again before the next span.
      while (*send->cursor < send->index_count && send->index_items[*send->cursor].position <= send->pending->position) {
        const int32_t r = send_index(s, send->index_items[*send->cursor].value);
        ++*send->cursor;
        if (r != 0) {
          if (r == -5) send->aborted = 1;
          return -1;
        }
      }
      // The boundary is spent, and later blocks of this span are no longer cut at it.
      send->pending = nullptr;
    }
    samples += n;
    count -= n;
  }
  return 0;
}

// Renders one text in one dialect with the instance's worker. The caller must have set s->dialect
// and s->worker and entered the worker's scope. Answers 0 when done, 1 when stopped, -2 for a
// failed render, -5 for an abort by the callback, -6 when the session cannot be reset and -7 for
// memory.
int32_t synthesize_generic(spk_instance* s, const char* text, uint64_t length, const spk_index_item* index_items,
                           uint64_t index_count, const spk_control_item* control_items, uint64_t control_count,
                           int32_t stop_snapshot, int32_t admit, const unsigned char* guard_map) {
  // 1. (The German overlay slot comes with the German program.)
  if (s->dialect == 0x40000 && s->overlay_storage != nullptr &&
      kavro61_worker_lexicon_overlay(s->worker, &s->overlay, s->overlay_token) != 0)
    return -7;
  // 2. Index positions and control marks for the pipeline.
  std::vector<int64_t> positions(index_count);
  for (uint64_t i = 0; i < index_count; ++i) positions[i] = static_cast<int64_t>(index_items[i].position);
  std::vector<kavro_param_mark> marks(control_count);
  for (uint64_t i = 0; i < control_count; ++i)
    marks[i] = {static_cast<int64_t>(control_items[i].position), control_items[i].value};
  // 3. A fresh session for the text.
  if (reset_text_session(s, stop_snapshot) != 0) return -6;
  kavro_session* session = s->text_session;
  if (session == nullptr) {
    s->detail = 3;
    return -2;
  }
  // Read after the reset, so a later difference means that the session was invalidated during this
  // render.
  const int32_t generation = load_generation(session);
  // 4, 5. Who applies the volume, and the voice controls.
  spk_send send{};
  send.instance = s;
  send.session = session;
  send.index_items = index_items;
  send.index_count = index_count;
  uint64_t cursor = 0;
  send.cursor = &cursor;
  // Decides who applies the volume. When this is 0 the render call is given 100 and send_pcm may
  // scale the samples; when it is 1 the render gets the real volume and send_pcm leaves the
  // samples as they are.
  send.volume_upstream =
      s->annotations_now != 0 ||
      (s->volume_set != 0 && (session->limiter_switch != 0 ||
                              (session->output_mode != 0 && session->rate >= 16000.0f && session->classic_rate > 0)));
  kavro_render_voice v{};
  v.speed = s->alt_speed;
  v.pitch = s->alt_pitch;
  v.volume = s->annotations_now != 0 || s->volume_set != 0 ? 100 : s->alt_volume;
  // 0 means no override, so a selected speed of 0 is passed as -1 to stay distinguishable.
  v.speed_override = s->speed_set == 0 ? 0 : (s->speed != 0 ? s->speed : -1);
  const bool hz = (s->real_world_held[0] & (1 << 2)) != 0;
  // Shifted by one for the same reason, with a held real-world pitch moved up by another 1000:
  // pitch 50 gives 51 and 120 Hz gives 1121. Plain pitch ends at 101, so the two ranges do not
  // meet.
  v.pitch_override = s->pitch_set == 0 ? 0 : 1 + (hz ? 1000 + s->real_world[0][2] : s->pitch);
  v.fluctuation_override = s->fluctuation_set == 0 ? 0 : 1 + s->fluctuation;
  v.pause_mode = s->pause_mode;
  v.head_size = 1 + s->head_size;
  v.roughness = s->roughness;
  v.breathiness = s->breathiness;
  v.gender = s->gender;
  // The gender and head size a text opens with are its voice from the first
  // frame: the rules build every frame for them and the session is shaped
  // for them, so a child told "`vh60" speaks with an adult head; moving the
  // child's frames to that head instead narrows their upper formants by the
  // ratio of the two voices' reference bandwidths, and they whistle. The
  // other voice annotations reach the render as controls that move the
  // frames: a breathiness of 100 so whispers its vowels, which frames built
  // for it leave silent.
  if (s->annotations_now != 0 && length > 0 && leading_voice(text, length, &v))
    shape_text_session(session, v.gender, v.head_size - 1);
  // 6. The generation options of the render.
  kavro61_options options{};
  options.segment_switches[0] = s->segment_switches[0];
  options.segment_switches[1] = s->segment_switches[1];
  options.dictionary = kavro61_worker_dictionary_handle(s->worker);
  options.dictionary_off = s->dictionary_off;
  options.guard_map = guard_map;
  options.text_length = length;
  // The scope is given the address of a local, so the previous options must be back in place
  // before this function returns; no return stands between here and that call.
  const kavro61_options* previous = kavro61_options_scope(&options);
  // 7. The render.
  const int32_t render_volume =
      send.volume_upstream == 0 ? 100 : (s->volume_set != 0 ? s->volume : s->alt_volume);
  // Option 1 turns the grid on for every dialect, option 2 for the two dialects named here, and 0
  // leaves it off.
  const int32_t grid =
      s->rules_option == 1 || (s->rules_option == 2 && (s->dialect == 0x20000 || s->dialect == 0x120000)) ? 1 : 0;
  const int32_t r = kavro_language_rules_render(
      s->dialect, text, length, s->annotations_now != 0 || admit != 0 ? 1 : 0, render_volume, s->words_per_minute,
      grid, &v, positions.data(), index_count, marks.data(), control_count, session, &send_pcm, &send_generic_index,
      &send);
  kavro61_options_scope(previous);
  // The instance's own voice shapes the session again for the next text.
  shape_text_session(session, s->gender, s->head_size);
  // 8. The result. A stop the callback asked for also invalidates the
  // session, so it is read first.
  if (send.aborted != 0) {
    s->detail = 3;
    s->error_position = -1;
    return -5;
  }
  // Tested before the render's own code, so a render cut short by a stop is reported as stopped
  // and not as a failure.
  if (s->stop_count.load() != stop_snapshot || load_generation(session) != generation) return 1;
  if (r == 0) return 0;
  // Detail 5: a sentence longer than the rules' clock holds; the text is
  // refused as too long rather than spoken in part. Detail 4: the rules
  // raised an error and the text after it was lost; 3: any other failure
  // of the render.
  s->detail = r == KAVRO_RULES_RENDER_TOO_LONG ? 5 : r == KAVRO_RULES_RENDER_RULE_ERROR ? 4 : 3;
  s->error_position = -1;
  return r == -3 ? -7 : -2;
}

// Finds the detail and position of a refused text by running the annotator with no output buffer.
// Detail 3 means the text reads but the voice cannot speak it, 2 that the annotator refused it.
// Answers the annotator's code, of which 1 means cancelled.
int32_t diagnose_voice_rejection(spk_instance* s, const char* text, uint64_t length, uint64_t queued_length,
                                 uint64_t failing_position, void* context) {
  // The annotator tells a word no reading reaches from a text that reads
  // but lies outside the voice's repertoire; both are refusals of the text.
  std::size_t annotated = 0, offset = 0;
  const int32_t r = kavro_german_text_annotate_checked(text, length, nullptr, 0, &annotated, &offset, nullptr,
                                                       &preflight_cancelled, context);
  if (r == 0 || r == -2) {
    s->detail = 3;
    const uint64_t at = r == -2 ? offset : failing_position;
    // Clamped to the queued length because a period may have been appended: for "Haus" with its
    // period, a failure at 4 stays at 4 and moves back to 0, the start of the word.
    set_error_position(s, word_start(text, std::min<uint64_t>(at, std::min(length, queued_length))));
  } else if (r != 1) {
    s->detail = 2;
    set_error_position(s, offset);
  }
  return r;
}
}  // extern "C"

namespace {

// The connected-index sample of an index position inside a span: 1 with
// the sample at which speech reaches it (the position is the start or the
// end of the space between the span's two words), 0 when it is none, or
// the code that ends the synthesis (1 stopped, -7 memory).
int32_t connected_index(const char* text, const kavro_german_span& span, uint64_t position, spk_preflight* preflight,
                        uint64_t* sample, int32_t* code) {
  uint64_t at = 0;
  const int32_t r = g_german_voice->connected_index_sample(text + span.offset, static_cast<uint64_t>(span.length), &at,
                                                          sample, &preflight_cancelled, preflight);
  *code = r == -3 ? 1 : r == -4 ? -7 : 0;
  // The entry answers relative to the span. For a span at 10 with its space at 4, the positions 14
  // and 15 both count as the boundary.
  const uint64_t space = static_cast<uint64_t>(span.offset) + at;
  return r == 1 && (position == space || position == space + 1) ? 1 : 0;
}

// The modelled German voice: the whole text is checked against the voice's
// repertoire first, so a refused text makes no sound at all, then it is
// spoken span by span through the text session.
int32_t synthesize_german_voice(spk_instance* s, const char* text, uint64_t length, uint64_t queued_length,
                                const spk_index_item* index_items, uint64_t index_count, uint64_t control_count,
                                int32_t stop_snapshot) {
  if (s->dialect != 0x40000) return -2;
  // Control items cannot be carried out by this voice, so their presence refuses the call before
  // any work is done.
  if (control_count != 0) return -1;
  spk_preflight preflight{s, stop_snapshot};
  uint64_t count = 0, offset = 0;
  // A stop that comes while the refusal is diagnosed is a stop.
  auto rejected = [&] {
    // Reads offset by reference, so it reports the position left by whichever span call failed
    // last.
    return diagnose_voice_rejection(s, text, length, queued_length, offset, &preflight) == 1 ? 1 : -2;
  };
  // The first call passes no array and just counts: -2 is the expected answer and brings the
  // number of spans. Any other answer apart from a stop or a lack of memory is a refusal, and so
  // is a count of 0.
  int32_t r =
      g_german_voice->sentence_spans(text, length, nullptr, 0, &count, &offset, &preflight_cancelled, &preflight);
  if (r == -3) return 1;
  if (r == -4) return -7;
  if (r != -2 || count == 0) return rejected();
  std::vector<kavro_german_span> spans;
  try {
    spans.resize(count);
  } catch (const std::bad_alloc&) {
    return -7;
  }
  uint64_t filled = 0;
  r = g_german_voice->sentence_spans(text, length, spans.data(), count, &filled, &offset, &preflight_cancelled,
                                     &preflight);
  if (r == -3) return 1;
  if (r == -4) return -7;
  // The second call must fill exactly the number of spans counted by the first.
  if (r != 1 || filled != count) return rejected();
  uint64_t end = 0;
  for (const kavro_german_span& span : spans) {
    // Spans must be non-empty, ascending and free of overlap, because the loops below walk spans
    // and indexes forward together.
    if (span.length <= 0 || span.offset < 0 || static_cast<uint64_t>(span.offset) < end ||
        static_cast<uint64_t>(span.length) > length - static_cast<uint64_t>(span.offset))
      return -6;
    end = static_cast<uint64_t>(span.offset + span.length);
  }
  // An index inside a span is replied when speech reaches the boundary of
  // its connected words; any other place inside a span has no time.
  std::vector<spk_pending_boundary> boundaries(count, spk_pending_boundary{0, 0});
  // Tells a span with a boundary from one without, since a boundary of {0, 0} would not show it.
  std::vector<bool> bounded(count, false);
  for (uint64_t i = 0, k = 0; i < index_count; ++i) {
    const uint64_t p = index_items[i].position;
    while (k < count && static_cast<uint64_t>(spans[k].offset + spans[k].length) <= p) ++k;
    // An index at a span's start, between spans or behind the last one needs no sample;
    // reply_before sends it between renders.
    if (k == count || p <= static_cast<uint64_t>(spans[k].offset)) continue;
    uint64_t sample = 0;
    int32_t code = 0;
    if (connected_index(text, spans[k], p, &preflight, &sample, &code) != 1) {
      if (code != 0) return code;
      s->detail = 4;
      // An index anywhere else inside a span refuses the whole utterance, and as this happens
      // before the first render nothing has been heard yet.
      set_error_position(s, p);
      return -2;
    }
    // Two indexes in one span can stand only at the start and the end of the same space. The later
    // one overwrites the position, and send_pcm replies both because it sends every index up to
    // it.
    boundaries[k] = {p, sample};
    bounded[k] = true;
  }
  if (reset_text_session(s, stop_snapshot) != 0) return -6;
  kavro_session* session = s->text_session;
  if (session == nullptr) {
    s->detail = 3;
    return -2;
  }
  uint64_t cursor = 0;
  // Replies the indexes strictly before the position, which is why the call below adds 1 to
  // include the span's start. Answers 0 to go on, -5 for an abort and 1 for any other ending.
  auto reply_before = [&](uint64_t position) {
    while (cursor < index_count && index_items[cursor].position < position) {
      const int32_t sent = send_index(s, index_items[cursor++].value);
      if (sent != 0) return sent == -5 ? -5 : 1;
    }
    return 0;
  };
  for (uint64_t k = 0; k < count; ++k) {
    const kavro_german_span& span = spans[k];
    // Indexes up to the span's start are replied before it.
    if (const int32_t sent = reply_before(static_cast<uint64_t>(span.offset) + 1); sent != 0) return sent;
    spk_send send{};
    send.instance = s;
    send.session = session;
    send.index_items = index_items;
    send.index_count = index_count;
    send.cursor = &cursor;
    // A copy that lives as long as this render, because send_pcm follows the pointer to it until
    // the boundary is passed.
    spk_pending_boundary boundary = boundaries[k];
    if (bounded[k]) send.pending = &boundary;
    kavro_german_render_report report{};
    const int32_t answer = g_german_voice->render(text + span.offset, static_cast<std::size_t>(span.length), session,
                                                  &send_pcm, &send, &report);
    // Must come before the stop test: an abort also invalidates the session, and would otherwise
    // be reported as a stop.
    if (send.aborted != 0) return -5;
    if (answer == 1 || !spk::session_alive(session) || s->stop_count.load() != stop_snapshot) return 1;
    if (answer == -2) {
      s->detail = 3;
      set_error_position(s, word_start(text, static_cast<uint64_t>(span.offset) +
                                                 static_cast<uint64_t>(std::max<int64_t>(report.position, 0))));
      return -2;
    }
    if (answer == -3) return -7;
    if (answer != 0) return -6;
  }
  // Sends the indexes that remain behind the last span.
  return reply_before(UINT64_MAX);
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The annotations that put the language-control state back in force at
// the start of a run (at most 192 bytes).
std::string run_prefix(const spk_language_state& st) {
  std::string out;
  char tag[40];
  // The formats end in a blank so that the number cannot run into the text: "`vwpm180 " before "3
  // Hunde" must not be read as 1803.
  auto add = [&](const char* format, int32_t value) {
    std::snprintf(tag, sizeof tag, format, value);
    out += '`';
    out += tag;
  };
  const struct {
    int bit;
    char letter;
    int32_t value;
  } voice[] = {{0, 'g', st.gender},    {1, 'h', st.head_size},  {2, 'b', st.pitch},  {3, 'f', st.fluctuation},
               {4, 'r', st.roughness}, {5, 'y', st.breathiness}, {6, 's', st.speed}, {7, 'v', st.volume}};
  for (const auto& v : voice) {
    // A parameter that the text has not set writes nothing, so the run keeps the instance's own
    // value for it.
    if ((st.flags & (1 << v.bit)) == 0) continue;
    // Values from 1001 up hold a pitch in Hz plus 1000: 1120 gives "`vbhz120 ", while 60 gives
    // "`vb60 ".
    if (v.letter == 'b' && v.value >= 1001 && v.value <= 25000) {
      add("vbhz%d ", v.value - 1000);
    } else {
      std::snprintf(tag, sizeof tag, "v%c%d ", v.letter, v.value);
      out += '`';
      out += tag;
    }
  }
  if (st.words_per_minute != 0) add("vwpm%d ", st.words_per_minute);
  if (st.text_mode != 0) add("ts%d ", st.text_mode);
  // Indexed by the stored emphasis: 0 is unset, 1 writes "`00 " and 6 writes "`4 ".
  static const char* const emphasis[] = {"", "00 ", "0 ", "1 ", "2 ", "3 ", "4 "};
  if (st.emphasis >= 1 && st.emphasis <= 6) {
    out += '`';
    out += emphasis[st.emphasis];
  }
  // Dictionary and phrase are stored plus one so that 0 can mean unset; a stored 1 writes the
  // value 0.
  if (st.dictionary != 0) add("da%d ", st.dictionary - 1);
  if (st.phrase != 0) add("pp%d ", st.phrase - 1);
  if (out.size() > 192) out.resize(192);
  return out;
}

struct language_run {
  uint64_t start, end;
  int32_t dialect;
};

}  // namespace

namespace {

// A language run's text as synthesize_generic gets it: the controls in
// force carried before it, then its part of the text, admitted (map, when
// given, is where each byte of the part begins in the admitted part).
struct run_origin {
  uint64_t prefix;
  uint64_t start;
  uint64_t length;
  const uint64_t* map;
};

// Where a byte of a run's text lies in the text the runs were cut from:
// the carried controls stand for the run's start, the period after a last
// letter for its end.
int64_t run_source(const void* data, int64_t position) {
  const auto* r = static_cast<const run_origin*>(data);
  const uint64_t p = static_cast<uint64_t>(position);
  // With a prefix of 6 bytes, start 40, length 10 and no map, position 3 answers 40, position 8
  // answers 42 and position 16, an appended period, answers 50.
  if (p < r->prefix) return static_cast<int64_t>(r->start);
  int64_t inside = static_cast<int64_t>(p - r->prefix);
  if (r->map != nullptr) inside = kavro61::input_of_output(r->map, r->length, inside);
  return static_cast<int64_t>(r->start + std::min(static_cast<uint64_t>(inside), r->length));
}

}  // namespace

// Cuts the text at its language switches and renders each run with a worker of its dialect.
// Controls set in one run are carried to the next as an annotation prefix, kept up to date by
// language_advance. The text is changed in place. The instance's dialect and worker are exchanged
// for each render and put back after it.
extern "C" int32_t synthesize_languages(spk_instance* s, char* text, uint64_t length, const unsigned char* literal,
                                        const unsigned char* guards, int32_t admit, const spk_index_item* index_items,
                                        uint64_t index_count, const spk_control_item* control_items,
                                        uint64_t control_count, int32_t stop_snapshot) {
  // 1, 2. Runs at the language switches; every switch is blanked.
  std::vector<language_run> runs{{0, length, s->dialect}};
  for (uint64_t p = 0; p < length; ++p) {
    if (text[p] != '`') continue;
    const kavro_inline_tag tag = spk::tag_at(text, length, literal, p);
    if (tag.type != KAVRO_TAG_LANGUAGE) continue;
    const auto value = static_cast<int32_t>(tag.value);
    // A switch to an unsupported language, or to the one already in force, starts no run but is
    // still blanked below, so it is not spoken.
    if (kavro61_language_supported(value) != 0 && value != runs.back().dialect) {
      runs.back().end = p;
      runs.push_back({p, length, value});
    }
    // Overwriting instead of removing keeps the byte count, so the index, control, literal and
    // guard positions stay valid.
    std::memset(text + p, ' ', tag.length);
    p += tag.length - 1;
  }
  // 3.
  spk_language_state state{};
  if (reset_text_session(s, stop_snapshot) != 0) return -6;
  const int32_t own_dialect = s->dialect;
  kavro61_worker* own_worker = s->worker;
  std::vector<kavro61_worker*> others;
  uint64_t sent = 0, control_cursor = 0;
  int32_t result = 0;
  for (std::size_t r = 0; r < runs.size() && result == 0; ++r) {
    const language_run& run = runs[r];
    const bool last = r + 1 == runs.size();
    if (s->stop_count.load() != stop_snapshot) {
      result = 1;
      break;
    }
    // The items of this run.
    uint64_t index_end = sent;
    while (index_end < index_count && (last || index_items[index_end].position < run.end)) ++index_end;
    // An item exactly at a run's end belongs to the next run; the last run takes all that remain.
    // With runs 0 to 20 and 20 to 35, items at 20 and at 35 both go to the second.
    uint64_t control_end = control_cursor;
    while (control_end < control_count && (last || control_items[control_end].position < run.end)) ++control_end;
    // 4. Nothing to say: only blanks and annotations of type 2 and above.
    bool content = false;
    for (uint64_t p = run.start; p < run.end && !content;) {
      if (blank(text[p])) {
        ++p;
        continue;
      }
      const kavro_inline_tag tag = spk::tag_at(text, length, literal, p);
      if (tag.type >= 2) {
        p += tag.length;
        continue;
      }
      content = true;
    }
    if (!content) {
      // A silent run still owes its index replies, and its controls must still enter the state,
      // since a voice annotation standing there holds for the runs after it.
      for (; sent < index_end; ++sent) send_index(s, index_items[sent].value);
      language_advance(&state, text, length, literal, run.start, run.end, control_items, &control_cursor,
                       control_end);
      continue;
    }
    // 5. Admission of the run's text.
    const char* body = text + run.start;
    uint64_t body_length = run.end - run.start;
    char* admitted = nullptr;
    uint64_t* map = nullptr;
    if (admit != 0) {
      std::size_t admitted_length = 0;
      // The literal map is moved on by the run's start so that it lines up with the body.
      const int a = kavro_unicode_admit_language(body, body_length, literal != nullptr ? literal + run.start : nullptr,
                                                 run.dialect, s->annotations_now, &admitted, &admitted_length, &map);
      if (a != 0) {
        s->detail = 2;
        result = a == -2 ? -7 : -1;
        break;
      }
      body = admitted;
      body_length = admitted_length;
    }
    // 6, 7. The prefix, the run text and its items.
    const std::string prefix = run_prefix(state);
    std::string run_text = prefix + std::string(body, body_length);
    const bool period = last && spk_ends_in_letter(run_text.data(), run_text.size()) != 0;
    // Turns a position in the whole text into one in the run's text: clamped to the run, passed
    // through the admission map, then moved behind the prefix. With run start 20, a prefix of 6
    // bytes and no map, position 25 becomes 11.
    auto place = [&](uint64_t position) {
      uint64_t at = position < run.start ? 0 : std::min(position, run.end) - run.start;
      if (map != nullptr) at = map[std::min<uint64_t>(at, run.end - run.start)];
      return prefix.size() + at;
    };
    std::vector<spk_index_item> run_index(index_items + sent, index_items + index_end);
    for (spk_index_item& item : run_index) item.position = place(item.position);
    std::vector<spk_control_item> run_controls(control_items + control_cursor, control_items + control_end);
    for (spk_control_item& item : run_controls) item.position = place(item.position);
    if (period) {
      // Index replies due at the end stay behind the sentence end.
      for (spk_index_item& item : run_index)
        if (item.position == run_text.size()) ++item.position;
      run_text += '.';
    }
    unsigned char* run_guards = nullptr;
    if (guards != nullptr) {
      // Zeroed, so the prefix and an appended period stay unguarded; just the output bytes of
      // guarded input bytes are marked below.
      run_guards = static_cast<unsigned char*>(std::calloc(run_text.size() + 2, 1));
      if (run_guards == nullptr) {
        std::free(admitted);
        std::free(map);
        result = -7;
        break;
      }
      for (uint64_t i = 0; i < run.end - run.start; ++i) {
        if (guards[run.start + i] == 0) continue;
        const uint64_t from = map != nullptr ? map[i] : i;
        const uint64_t to = map != nullptr ? map[i + 1] : i + 1;
        for (uint64_t p = from; p < to; ++p) run_guards[prefix.size() + p] = 1;
      }
    }
    // run_text holds its own copy, so the admitted text can go now. The map must stay until the
    // render is over, because the origin data points to it.
    std::free(admitted);
    // 8. The run's worker.
    kavro61_worker* worker = nullptr;
    if (run.dialect == own_dialect) {
      if (own_worker == nullptr) own_worker = spk::instance_worker(s);
      worker = own_worker;
      if (worker == nullptr) result = -7;
    } else {
      // A language that returns later in the text gets the worker made for its first run.
      for (kavro61_worker* w : others)
        if (w->dialect == run.dialect) worker = w;
      if (worker == nullptr) {
        if (others.size() == 15) {
          result = -7;
        } else if ((worker = kavro61_worker_new(run.dialect)) == nullptr) {
          result = -7;
        } else {
          // Listed before the dictionary is loaded, so the worker is freed at the end even when
          // that load fails.
          others.push_back(worker);
          if (kavro61_worker_dictionary(worker, s->dict_dir) != 0) result = -1;
        }
      }
    }
    if (result == 0) {
      // 9. The run, then the state moves over it.
      s->dialect = run.dialect;
      // synthesize_generic takes dialect and worker from the instance, so both are set for the run
      // and restored right after it, whatever the result.
      s->worker = worker;
      kavro61_worker* previous = kavro61_worker_scope(worker);
      const run_origin from{prefix.size(), run.start, run.end - run.start, map};
      {
        // While this scope lives, positions in the run's text can be traced to the text the runs
        // were cut from. It closes before the map it reads through is freed.
        const kavro61::TextOrigin origin(&run_source, &from);
        result = synthesize_generic(s, run_text.c_str(), run_text.size(), run_index.data(), run_index.size(),
                                    run_controls.data(), run_controls.size(), stop_snapshot, admit, run_guards);
      }
      kavro61_worker_scope(previous);
      s->dialect = own_dialect;
      s->worker = own_worker;
      if (result != 0 && s->error_position >= 0) {
        const uint64_t at = static_cast<uint64_t>(s->error_position);
        const uint64_t inside = at > prefix.size() ? std::min(at - prefix.size(), run.end - run.start) : 0;
        s->error_position = static_cast<int32_t>(std::min<uint64_t>(run.start + inside, INT32_MAX));
      }
      sent = index_end;
      language_advance(&state, text, length, literal, run.start, run.end, control_items, &control_cursor,
                       control_end);
    }
    std::free(run_guards);
    std::free(map);
  }
  // 10.
  s->dialect = own_dialect;
  // own_worker may have been made during this call; writing it back leaves it with the instance.
  s->worker = own_worker;
  // These workers belong to this call alone. The instance's own worker is not in the list, so it
  // survives.
  for (kavro61_worker* w : others) kavro61_worker_free(w);
  return result;
}

extern "C" {

// Synthesizes the whole queue on the calling thread and returns when the last callback is done.
// The queue is used up whatever the outcome, and voice, options and text session are put back as
// they were. Answers 1 only for a complete synthesis; a stop answers 0 with error 1.
int32_t spkSynthesize(spk_instance* s) {
  // 1.
  if (s == nullptr) return 0;
  // Taken before the instance is claimed, so a stop arriving from here on counts against this
  // call.
  const int32_t stop_snapshot = s->stop_count.load();
  int32_t expected = 0;
  // A call from inside the instance's own callback is refused and leaves
  // the running synthesis as it is, but says so in the status words as
  // every other command refused on a busy instance does: answered 0 with
  // no bit set it could not be told from a success by the status.
  if (!s->busy.compare_exchange_strong(expected, 1)) {
    spk::record_status(s, SPK_STATUS_BUSY);
    return 0;
  }
  // 2.
  if (s->text_session != nullptr) {
    s->text_session->output_mode = 3;
    // Copied to the session on each call, because spkSetParam just stores these parameters.
    if (s->mellow == 0 || s->mellow == 1) s->text_session->mellow = s->mellow;
    s->text_session->limiter_switch = s->generic_path == 1 ? 1 : 0;
  }
  // 3.
  const int32_t dictionary_phrase[2] = {s->dictionary_off, s->phrase_prediction};
  // The options in force before are kept and put back at the end, as are the glide options.
  const pvv_text_options text_options = kavro61_text_options_scope(dictionary_phrase, s->question_test_off);
  const int32_t dials[2] = {s->glide[0], s->glide[1]};
  const pvv_glide_options glide_options = kavro61_glide_options_scope(dials, s->glide[2]);
  // 4, 5.
  s->detail = 0;
  s->error_position = -1;
  // The call writes the queued voice into the instance and may turn annotations on; this copy
  // undoes both at the end.
  const saved_voice saved = save_voice(s);

  int32_t result = 0;
  char* text = nullptr;
  uint64_t n = 0;
  uint64_t* position_map = nullptr;
  unsigned char* literal = nullptr;
  unsigned char* guards = nullptr;
  std::vector<spk_voice_change> changes;
  std::vector<spk_index_item> index_items;
  std::vector<spk_control_item> control_items;
  kavro_session* swapped = nullptr;
  // The length of the joined text before admission. n changes as the text is rewritten, but
  // position_map stays indexed by this length.
  uint64_t joined_n = 0;

  kavro61::MappedText admitted_from{};  // the admitted text in the queued one
  std::optional<kavro61::TextOrigin> admitted_origin_scope;
  // The body is a lambda so that every early return still reaches the shared cleanup after it,
  // where buffers are freed, the voice is restored and busy is cleared.
  [&] {
    if (s->queue_count == 0) {
      // 11d for an empty queue.
      result = reset_text_session(s, stop_snapshot);
      return;
    }
    // 6.
    bool admit = false, guarded = false, first = false;
    spk_voice_block current{};
    uint64_t index_count = 0, control_count = 0;
    for (uint64_t i = 0; i < s->queue_count; ++i) {
      const spk_text_item& item = s->queue[i];
      if (item.index_flag != 0) {
        ++index_count;
        continue;
      }
      if (item.control_flag != 0) {
        ++control_count;
        continue;
      }
      // Leaves room for two more bytes, so the n + 2 allocations below cannot wrap.
      if (item.length > std::numeric_limits<uint64_t>::max() - 2 - n) {
        result = -7;
        return;
      }
      if (s->generic_path == 1 && item.length != 0) {
        if (!first) {
          first = true;
          current = item.voice;
        } else if (differs(item.voice, current)) {
          // Placed at the length joined so far: a second text with another voice after one of 10
          // bytes gives a change at position 10. Empty texts are passed over, as no speech would
          // carry their voice.
          changes.push_back({n, item.voice});
          current = item.voice;
        }
      }
      n += item.length;
      admit = admit || item.admit != 0;
      guarded = guarded || item.guard != 0;
    }
    // 7.
    if (first) {
      // The utterance opens with the voice of the first non-empty text. Without changes current
      // still holds it; with changes current has moved on to the last one, so the queue is
      // searched again.
      const spk_voice_block& v = changes.empty() ? current : [&]() -> const spk_voice_block& {
        for (uint64_t i = 0; i < s->queue_count; ++i)
          if (s->queue[i].index_flag == 0 && s->queue[i].control_flag == 0 && s->queue[i].length != 0)
            return s->queue[i].voice;
        return current;
      }();
      // Uses the voice from the time of queuing, so parameters set afterwards do not affect text
      // already waiting.
      write_voice(s, v);
      // Gender and head size are built into the session, so a difference there needs another one
      // for this call. The instance's own session waits in swapped and is put back at the end.
      if (v.gender != saved.block.gender || v.head_size != saved.block.head_size) {
        kavro_session* fresh = make_text_session(v.gender, v.head_size, s->rate_code);
        if (fresh == nullptr) {
          result = -7;
          return;
        }
        // Step 2 prepared the old session, so its words are repeated on the new one. The limiter
        // is on because a voice is recorded in first only when generic_path is 1.
        fresh->output_mode = 3;
        fresh->mellow = s->text_session != nullptr ? s->text_session->mellow : 0;
        fresh->limiter_switch = 1;
        spk::SpinLock hold(s);
        swapped = s->text_session;
        s->text_session = fresh;
      }
    }
    // 8.
    if (n > 0 || index_count > 0) {
      // Index replies need a callback but no buffer, so a queue of indexes alone works without
      // one; any text needs both.
      if (s->callback == nullptr || (n > 0 && (s->out_buffer == nullptr || s->out_size <= 0))) {
        result = -4;
        return;
      }
      // The German voice path accepts rate code 1 alone; another rate is refused here with detail
      // 1, before the text is joined.
      if (s->generic_path == 0 && s->rate_code != 1) {
        s->detail = 1;
        result = -2;
        return;
      }
    }
    // 9, 10.
    text = static_cast<char*>(std::malloc(n + 2));
    if (admit) literal = static_cast<unsigned char*>(std::malloc(n + 1));
    if (guarded) guards = static_cast<unsigned char*>(std::calloc(n + 2, 1));
    if (text == nullptr || (admit && literal == nullptr) || (guarded && guards == nullptr)) {
      result = -7;
      return;
    }
    uint64_t at = 0;
    for (uint64_t i = 0; i < s->queue_count; ++i) {
      if (s->stop_count.load() != stop_snapshot) {
        result = 1;
        return;
      }
      const spk_text_item& item = s->queue[i];
      if (item.index_flag != 0) {
        // Placed at the number of text bytes before it, so items come out in ascending order and
        // an index after the last text stands at n.
        index_items.push_back({at, item.index_value, 0});
      } else if (item.control_flag != 0) {
        control_items.push_back({at, item.control_value, 0});
      } else {
        std::memcpy(text + at, item.text, item.length);
        if (literal != nullptr) std::memset(literal + at, item.literal != 0 ? 1 : 0, item.length);
        if (guards != nullptr) std::memset(guards + at, item.guard != 0 ? 1 : 0, item.length);
        at += item.length;
      }
    }
    text[n] = '\0';
    text[n + 1] = '\0';
    joined_n = n;
    // 11a: language switches are handed to the language runs.
    if (changes.empty() && s->annotations_now != 0 && s->generic_path == 1 &&
        inline_language_commands(text, n, literal) != 0) {
      // A queue that also has voice changes is not cut here; its language switches are handled in
      // 11c, once the changes have become annotations.
      result = synthesize_languages(s, text, n, literal, guards, admit ? 1 : 0, index_items.data(),
                                    index_items.size(), control_items.data(), control_items.size(), stop_snapshot);
      return;
    }
    // 11b: Unicode admission.
    if ((!changes.empty() || admit) && n > 0) {
      char* admitted = nullptr;
      std::size_t admitted_length = 0;
      const int a = kavro_unicode_admit_language(text, n, literal, s->dialect, s->annotations_now, &admitted,
                                                 &admitted_length, &position_map);
      if (a != 0) {
        s->detail = 2;
        result = a == -2 ? -7 : -1;
        return;
      }
      // An item at the end of the text reads position_map[n], so the map must hold one entry more
      // than the text has bytes.
      for (spk_index_item& item : index_items) item.position = position_map[std::min(item.position, n)];
      for (spk_control_item& item : control_items) item.position = position_map[std::min(item.position, n)];
      if (guards != nullptr) {
        unsigned char* projected = project_guards(guards, n, admitted_length, position_map);
        std::free(guards);
        guards = projected;
        if (guards == nullptr) {
          result = -7;
          return;
        }
      }
      std::free(text);
      // Makes room for the two spare bytes again. On failure realloc leaves the old block alive,
      // so it is freed by hand.
      text = static_cast<char*>(std::realloc(admitted, admitted_length + 2));
      if (text == nullptr) {
        std::free(admitted);
        result = -7;
        return;
      }
      text[admitted_length] = text[admitted_length + 1] = '\0';
      n = admitted_length;
      admitted_from = {position_map, joined_n};
      admitted_origin_scope.emplace(&kavro61::mapped_source, &admitted_from);
    }
    // 11c: voice changes become annotations.
    if (!changes.empty()) {
      // insert_voice_controls writes differences from this voice, so it must be the one the
      // session and the instance were set to in step 7.
      const spk_voice_block first_voice = [&] {
        for (uint64_t i = 0; i < s->queue_count; ++i)
          if (s->queue[i].index_flag == 0 && s->queue[i].control_flag == 0 && s->queue[i].length != 0)
            return s->queue[i].voice;
        return current;
      }();
        // The changes were placed in the joined text and are moved to the admitted one here, which
        // is why the call below gets no map of its own. The bound is joined_n, since n is already
        // the admitted length.
        if (position_map != nullptr)
        for (spk_voice_change& c : changes) c.position = position_map[std::min(c.position, joined_n)];
      if (insert_voice_controls(&text, &n, changes.data(), changes.size(), &first_voice, nullptr,
                                index_items.data(), index_items.size(), control_items.data(), control_items.size(),
                                &guards) != 0) {
        result = -7;
        return;
      }
      // The annotations just inserted must be read even when the instance has them turned off;
      // restore_voice puts the setting back.
      s->annotations_now = 1;
      // The literal map still follows the bytes of the joined text and no longer fits, so none is
      // passed; admission is 0 because it has already been done.
      if (inline_language_commands(text, n, nullptr) != 0) {
        result = synthesize_languages(s, text, n, nullptr, guards, 0, index_items.data(), index_items.size(),
                                      control_items.data(), control_items.size(), stop_snapshot);
        return;
      }
    }
    // 11d.
    if (n == 0) {
      result = reset_text_session(s, stop_snapshot);
      if (result == 0)
        for (const spk_index_item& item : index_items)
          if (item.position == 0) send_index(s, item.value);
      return;
    }
    // 11e.
    if (spk_ends_in_letter(text, n) != 0) {
      // Keeps an index at the end behind the added period: for "Haus" an index at 4 moves to 5,
      // the new length.
      for (spk_index_item& item : index_items)
        if (item.position == n) ++item.position;
      text[n++] = '.';
      text[n] = '\0';
    }
    // 11f, 11g.
    if (s->generic_path == 0) {
      result = synthesize_german_voice(s, text, n, joined_n, index_items.data(), index_items.size(),
                                       control_items.size(), stop_snapshot);
      return;
    }
    // The worker is made lazily, and must exist before its scope is entered and synthesize_generic
    // uses it.
    if (spk::instance_worker(s) == nullptr) {
      result = -7;
      return;
    }
    kavro61_worker* previous = kavro61_worker_scope(s->worker);
    result = synthesize_generic(s, text, n, index_items.data(), index_items.size(), control_items.data(),
                                control_items.size(), stop_snapshot, admit ? 1 : 0, guards);
    kavro61_worker_scope(previous);
  }();

  // Closed before position_map is freed, because the origin reads through that map.
  admitted_origin_scope.reset();
  // 12.
  if (s->error_position >= 0 && position_map != nullptr) {
    const int64_t i = kavro61::input_of_output(position_map, joined_n, s->error_position);
    s->error_position = i > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int32_t>(i);
  }
  std::free(text);
  std::free(position_map);
  std::free(literal);
  std::free(guards);
  // A stop that came after the last sample still counts, so the call does not report a full
  // success.
  if (result == 0 && s->stop_count.load() != stop_snapshot) result = 1;
  // Emptied after failures and stops too, so a refused text is not spoken again by the next call.
  spk::clear_queue(s);
  restore_voice(s, saved);
  // The session made for the queued voice is taken out again and destroyed outside the lock, and
  // the instance's own one returns.
  if (swapped != nullptr) {
    kavro_session* temporary;
    {
      spk::SpinLock hold(s);
      temporary = s->text_session;
      s->text_session = swapped;
    }
    kavro_session_destroy(temporary);
  }
  s->error = result;
  // A stop (1) sets no status bit, but it stays in error, so spkSynchronize answers 0 after it.
  if (result < 0) spk::record_status(s, status_bit(result));
  s->last_code = result;
  kavro61::text_options_restore(text_options);
  kavro61::glide_options_restore(glide_options);
  // Cleared last: until here the calls that test busy are refused, so none of them changes the
  // fields while they are being restored.
  s->busy.store(0);
  return result == 0 ? 1 : 0;
}

}  // extern "C"
