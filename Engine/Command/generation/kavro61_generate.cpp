/*
 * Prepares the state of one speech generation and answers the small questions asked about it while
 * it runs. generation_begin validates a request, clears the context and result and ties them
 * together; the extern "C" hooks then receive that context as an untyped pointer and tolerate
 * null. A pause request travels separately through pvv_tls, so it must be installed before
 * generation_begin copies it.
 */
#include "Engine/Command/generation/kavro61_generate.h"

#include <cstring>

#include "Engine/Runtime/memory/pvv_context.h"

// Returns the displaced request so that a caller can nest scopes by passing it back in afterwards;
// null clears the slot.
extern "C" const kavro61_pause_request* kavro61_pause_request_scope(const kavro61_pause_request* request) {
  auto* previous = static_cast<const kavro61_pause_request*>(pvv_tls.pause_request);
  pvv_tls.pause_request = const_cast<kavro61_pause_request*>(request);
  return previous;
}

extern "C" int32_t kavro61_wants_spans(void* context) {
  const auto* g = static_cast<const kavro61_generation*>(context);
  return g != nullptr && g->request != nullptr && g->request->span_callback != nullptr ? 1 : 0;
}

extern "C" void kavro61_clock_begin(void* context, int32_t continuing) {
  auto* g = static_cast<kavro61_generation*>(context);
  // A continuing run keeps the earlier base, so its clock carries on instead of restarting at the
  // current total.
  if (g != nullptr && g->result != nullptr && continuing == 0) g->clock_base = g->result->total;
}

extern "C" int32_t kavro61_bank_clock_restart(void* context, int32_t flag, int32_t a, int32_t b) {
  auto* g = static_cast<kavro61_generation*>(context);
  if (g == nullptr || flag != 0 || g->bank_clock_restart == 0) return 0;
  // The restart is one-shot: it is used up here even when a and b make the answer 0, whereas a
  // nonzero flag leaves it pending.
  g->bank_clock_restart = 0;
  return a != 0 && b == 0 ? 1 : 0;
}

namespace kavro61 {

// Only 35610000, 35620000, 35630000 and 35640000 give a step, 1 to 4. For 35620000, d is 543 *
// 65536 + 20000, so d / 16 % 4096 is 1250 and n is 2; the remainder test rejects values in
// between.
int32_t rate_step(int32_t c) {
  if (c < 35610000 || c > 35640000) return 0;
  const int64_t d = static_cast<int64_t>(c) - 13952;
  const auto n = static_cast<int32_t>(((d / 16) % 4096) / 625);
  return (d - 10000 * int64_t{n}) % 65536 == 0 && n >= 1 && n <= 4 ? n : 0;
}

int32_t retimed_hook_value(const kavro61_generation& g, int32_t words_per_minute, int32_t v) {
  const kavro61_request* r = g.request;
  if (r == nullptr || r->retime == 0 || g.engine == nullptr) return v;
  const int32_t language = kavro61_language_number(r->dialect);
  if (language != 6 && language != 8 && language != 10) return v;
  // Unsigned wraparound turns v below 10000 into a huge u, so the first test below catches both
  // ends of the range.
  const uint32_t u = static_cast<uint32_t>(v) - 10000u;
  if (!(u / 8 > 1274 || u % 100 <= 20)) return v;
  const int32_t n = rate_step(words_per_minute);
  if (n == 0) return v;
  // Out-of-range values are rebuilt from the request's volume before the step is added, while
  // 10320 with step 2 simply becomes 10322.
  if (v < 10000 || v > 20000) v = 10000 + 100 * r->voice[KAVRO61_VOLUME];
  return v + n;
}

bool greek_digit_annotations(const char* text) {
  for (const char* p = text; p && *p; ++p)
    if (p[0] == '`' && p[1] >= '0' && p[1] <= '2') return true;
  return false;
}

bool generation_begin(kavro61_generation& context, const kavro61_request* request, kavro61_result* result,
                      kavro61_phoneme_text_fn phoneme_text, void* phoneme_text_data) {
  if (!request || !result || !request->text) return false;
  // Marks or items announced without their array would be read through a
  // null pointer.
  if ((request->mark_count != 0 && !request->marks) || (request->item_count != 0 && !request->items)) return false;
  if (request->engine_rate != 0 && request->engine_rate != 8000 && request->engine_rate != 11025) return false;

  // Clearing comes after all the checks, so a rejected request leaves result and context
  // untouched.
  std::memset(result, 0, sizeof *result);
  std::memset(&context, 0, sizeof context);
  context.request = request;
  context.result = result;
  if (request->dialect == kavro61_greek) context.greek_digits = greek_digit_annotations(request->text) ? 1 : 0;
  if (const auto* pause = static_cast<const kavro61_pause_request*>(pvv_tls.pause_request)) {
    context.pause_mode = pause->mode;
    context.pause_callback = pause->callback;
    context.pause_data = pause->data;
  }
  context.phoneme_text_callback = phoneme_text;
  context.phoneme_text_data = phoneme_text_data;
  // A buffer of size 0 has no room even for the terminator.
  if (request->phoneme_text && request->phoneme_size > 0) request->phoneme_text[0] = '\0';
  return true;
}

}  // namespace kavro61
