// The language-control state that synthesis keeps while it walks through a
// text, and the index replies to the message callback.
#include "Engine/Command/interface/spk_inline.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "Engine/Command/interface/spk_instance.h"

namespace spk {

namespace {

// Shared reader behind tag_at and applied_tag_at, which differ only in the library reader that
// `applied` picks. A result of type 0 means there is no annotation here: the position is past the
// end, holds no backquote, or the backquote is escaped.
kavro_inline_tag tag_read_at(const char* text, uint64_t length, const unsigned char* literal, uint64_t pos,
                             bool applied) {
  kavro_inline_tag tag{};
  if (pos >= length || text[pos] != '`' || pv::text::inline_escaped(text, pos)) return tag;
  if (applied)
    pv::text::inline_control_read(&tag, text + pos, length - pos);
  else
    kavro_inline_tag_read(&tag, text + pos, length - pos, 0);
  if (tag.type != 0 && literal != nullptr) {
    // One literal byte anywhere in the span voids the whole annotation, not just that byte. With
    // pos 10 and length 4, bytes 10 to 13 are checked, so the literal map must cover the same
    // bytes as the text.
    for (uint64_t i = pos; i < pos + tag.length; ++i)
      if (literal[i] != 0) return kavro_inline_tag{};
  }
  return tag;
}

}  // namespace

kavro_inline_tag tag_at(const char* text, uint64_t length, const unsigned char* literal, uint64_t pos) {
  return tag_read_at(text, length, literal, pos, false);
}

kavro_inline_tag applied_tag_at(const char* text, uint64_t length, const unsigned char* literal, uint64_t pos) {
  return tag_read_at(text, length, literal, pos, true);
}

bool session_alive(const kavro_session* session) {
  if (session == nullptr) return false;
  // atomic_ref needs a non-const object, hence the cast; the counter is only read here. The
  // session counts as alive while the counter still equals the value kept at its reset.
  auto& generation = const_cast<int32_t&>(session->generation);
  return std::atomic_ref<int32_t>(generation).load() == session->generation_at_reset;
}

}  // namespace spk

namespace {

constexpr int32_t kFlagGender = 1 << 0, kFlagHead = 1 << 1, kFlagPitch = 1 << 2, kFlagFluctuation = 1 << 3,
                  kFlagRoughness = 1 << 4, kFlagBreathiness = 1 << 5, kFlagSpeed = 1 << 6, kFlagVolume = 1 << 7;

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The text is UTF-8, so every byte of a non-ASCII character counts as a letter, whatever the
// character is.
bool ascii_letter_digit_or_high(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

// Offers one message to the callback until it takes it: every 2 ms while
// the instance is paused, again after 30 ms when the callback answers 0.
// Answers the callback's answer; `stopped` is set (and the answer is 0)
// when the stop counter moved away from `stop`.
int32_t offer(spk_instance* s, int32_t message, int32_t value, int32_t stop, bool record_index, bool& stopped) {
  stopped = false;
  for (;;) {
    if (s->stop_count.load() != stop) {
      stopped = true;
      return 0;
    }
    if (s->paused.load() != 0) {
      sleep_ms(2);
      continue;
    }
    const int32_t answer = s->callback(s, message, value, s->user_data);
    // Stored after the callback returns but before its answer or the stop counter is looked at, so
    // the index is recorded even when the callback answers 0 or stops the synthesis.
    if (record_index) s->last_index.store(value);
    // Checked again because the stop counter may have moved during the callback; its answer is
    // then dropped.
    if (s->stop_count.load() != stop) {
      stopped = true;
      return 0;
    }
    if (answer != 0) return answer;
    sleep_ms(30);
  }
}

}  // namespace

extern "C" {

spk_language_state* language_control(spk_language_state* st, const kavro_inline_tag* tag) {
  if (st == nullptr || tag == nullptr) return st;
  const int32_t v = static_cast<int32_t>(tag->value);
  switch (tag->type) {
    case KAVRO_TAG_PHONES: st->emphasis = 0; break;
    case KAVRO_TAG_TEXT_MODE: st->text_mode = v; break;
    case KAVRO_TAG_EMPHASIS:
      // A three-byte annotation is the "00" form and gives 1; otherwise the digit is shifted by
      // two, so 3 is kept as 5. A value above 4 leaves the emphasis as it was.
      if (v <= 4) st->emphasis = tag->length == 3 ? 1 : v + 2;
      break;
    case KAVRO_TAG_PITCH: st->pitch = v; st->flags |= kFlagPitch; break;
    case KAVRO_TAG_SPEED:
      // Speed and words per minute exclude each other. Setting one withdraws the other, so that
      // only the later of the two is repeated at the start of a run.
      st->speed = v;
      st->flags |= kFlagSpeed;
      st->words_per_minute = 0;
      break;
    case KAVRO_TAG_VOLUME: st->volume = v; st->flags |= kFlagVolume; break;
    case KAVRO_TAG_FLUCTUATION: st->fluctuation = v; st->flags |= kFlagFluctuation; break;
    case KAVRO_TAG_GENDER: st->gender = v; st->flags |= kFlagGender; break;
    case KAVRO_TAG_HEAD_SIZE: st->head_size = v; st->flags |= kFlagHead; break;
    case KAVRO_TAG_ROUGHNESS: st->roughness = v; st->flags |= kFlagRoughness; break;
    case KAVRO_TAG_BREATHINESS: st->breathiness = v; st->flags |= kFlagBreathiness; break;
    case KAVRO_TAG_PRESET:
      // Seven values come from the preset table and the volume is fixed at 100. A number outside 1
      // to 9 copies nothing, yet all eight flags are still set and the words-per-minute value is
      // still dropped.
      if (v >= 1 && v <= 9) {
        const uint8_t* p = spk::preset(v);
        st->gender = p[0];
        st->head_size = p[1];
        st->pitch = p[2];
        st->fluctuation = p[3];
        st->roughness = p[4];
        st->breathiness = p[5];
        st->speed = p[6];
        st->volume = 100;
      }
      st->flags = 255;
      st->words_per_minute = 0;
      break;
    // Shifted by one because 0 means that no annotation was seen: value 0 is kept as 1. The phrase
    // field works the same way.
    case KAVRO_TAG_DICTIONARY: st->dictionary = v + 1; break;
    case KAVRO_TAG_PHRASE: st->phrase = v + 1; break;
    case KAVRO_TAG_WPM:
      st->words_per_minute = v;
      st->flags &= ~kFlagSpeed;
      break;
    default: break;  // none, pause, language switch
  }
  return st;
}

void language_advance(spk_language_state* st, const char* text, uint64_t length, const unsigned char* literal,
                      uint64_t from, uint64_t to, const spk_control_item* controls, uint64_t* b, uint64_t c) {
  // Without a cursor, counting starts at c and no control item is applied.
  uint64_t next = b != nullptr ? *b : c;
  if (to > length) to = length;
  for (uint64_t i = from; i < to;) {
    // Items are applied before the annotation at the same position, so a pitch annotation there
    // wins. An item inside an annotation waits for its end: with an annotation at 10 of length 5,
    // an item at 12 takes effect at 15.
    while (next < c && controls[next].position <= i) {
      st->pitch = controls[next++].value;
      st->flags |= kFlagPitch;
    }
    // The state is what the next run is to begin with: a control the voice
    // applies past its limit (capped) holds there as it held here.
    const kavro_inline_tag tag = spk::applied_tag_at(text, length, literal, i);
    language_control(st, &tag);
    if (tag.type != KAVRO_TAG_NONE) {
      // At least one byte is consumed so that the loop ends. Skipping the whole annotation also
      // keeps its own letters and digits from ending the emphasis it may just have set.
      i += tag.length > 0 ? tag.length : 1;
      continue;
    }
    if (ascii_letter_digit_or_high(static_cast<unsigned char>(text[i]))) st->emphasis = 0;
    ++i;
  }
  // Whatever is left below c is applied without looking at its position, the last value winning,
  // so c decides what this call consumes.
  while (next < c) {
    st->pitch = controls[next++].value;
    st->flags |= kFlagPitch;
  }
  if (b != nullptr) *b = next;
}

int32_t send_index(spk_instance* s, int32_t value) {
  if (s == nullptr || s->callback == nullptr || !spk::session_alive(s->text_session)) return 1;
  bool stopped = false;
  const int32_t answer = offer(s, 2, value, s->stop_count.load(), true, stopped);
  // The session is tested again because it may have been reset while the callback ran. offer
  // returns no 0 unless stopped, so an answer other than 2 means delivered.
  if (stopped || !spk::session_alive(s->text_session)) return 1;
  return answer == 2 ? -5 : 0;
}

int32_t send_generic_index(void* context, int32_t k) {
  auto* send = static_cast<spk_send*>(context);
  if (send == nullptr || k < 0 || static_cast<uint64_t>(k) >= send->index_count) return -1;
  spk_instance* s = send->instance;
  // Samples already in the caller's buffer go out first as message 0, so that the index follows
  // the sound before it. With 600 pending, the callback gets message 0 with 600, then message 2
  // with the index value.
  if (send->pending_samples != 0) {
    if (!spk::session_alive(send->session) || s->callback == nullptr) return -1;
    const auto count = static_cast<int32_t>(send->pending_samples);
    // Cleared before the offer, so that a later index does not announce the same samples again.
    send->pending_samples = 0;
    bool stopped = false;
    const int32_t answer = offer(s, 0, count, s->stop_count.load(), false, stopped);
    if (stopped) {
      // A stop is not an abort: both return -1, and `aborted` tells the caller which one it was.
      send->aborted = 0;
      return -1;
    }
    if (answer == 2) {
      send->aborted = 1;
      return -1;
    }
  }
  const int32_t r = send_index(s, send->index_items[k].value);
  if (r == -5) send->aborted = 1;
  return r == 0 ? 0 : -1;
}

}  // extern "C"
