/*
 * Sets up the state that one generation run starts from. A thread-wide pause request is installed
 * first through the scope function, and generation_begin then copies it, together with the
 * request's settings and the phoneme-text callback, into a freshly zeroed context.
 */
#include "Engine/Command/kavro61_generate.h"

#include <cstring>

#include "Engine/Runtime/pvv_context.h"

// The thread keeps the pointer itself, so the request must stay alive until the previous one has
// been put back.
extern "C" const kavro61_pause_request* kavro61_pause_request_scope(const kavro61_pause_request* request) {
  auto* previous = static_cast<const kavro61_pause_request*>(pvv_tls.pause_request);
  pvv_tls.pause_request = const_cast<kavro61_pause_request*>(request);
  return previous;
}

namespace kavro61 {

bool greek_digit_annotations(const char* text) {
  // Reading p[1] stays within the text, since p[0] is a backquote there and p[1] is at worst the
  // terminating zero. A null text gives false.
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

  std::memset(result, 0, sizeof *result);
  std::memset(&context, 0, sizeof context);
  context.request = request;
  context.result = result;
  if (request->dialect == kavro61_greek) context.greek_digits = greek_digit_annotations(request->text) ? 1 : 0;
  // The values are copied, so a pause request installed after this point does not reach the run.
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
