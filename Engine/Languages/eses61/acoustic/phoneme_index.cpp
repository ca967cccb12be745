// The phoneme index of a range handed to synthesis: the range's first
// phone is reported at the start of its audio, and the range that closes
// the sentence reports the sentence-end marker after it, so that a caller
// following the speech phone by phone knows where each sentence ends.
#include <cstdint>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/eses61/acoustic/acoustic.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace eses61::acoustic {
namespace {

using lang_common::TokenLocal;

#define PHONEME_INDEX_USES(X) \
  X(Stream, phone, "phone") \
  X(TokenField, rate, "voice_klatt_tok.sr") \
  X(Ptr, sentence_end, "sent_delim_end") \
  X(Text, marker, "acoustic.sentence_end")
RVM_USES(PhonemeIndexUses, PHONEME_INDEX_USES);

// Locals: cell 0 the time (always the range's start), 1 the rate, from 2
// the phone reported, from 6 the marker. The phone's record takes four
// cells in the programs that bind this body (the French phone has 22
// bytes of data): a marker from cell 5 was overwritten by the phone's
// copy, and the French sentence end was never reported.
bool PhonemeIndex(rvm::Rule& r, const PhonemeIndexUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const rvm::ShortVar time = r.short_local(0);
  const rvm::ShortVar rate = r.short_local(static_cast<int16_t>(u.rate.get(r)));
  const TokenLocal phone(r, 2, u.phone), marker(r, 6, u.marker.stream);
  // The engine refuses a name it cannot report; the range is spoken
  // whatever it answers.
  const auto place = [&](const char* entry, const TokenLocal& token) {
    const uint32_t args[] = {r.instance_ref(), token.offset(), time.offset(), rate.offset()};
    (void)lang_common::call_link(r, entry, args, 4);
  };
  // A range with no phone after its start reports none: the empty token
  // would reach the caller as a phone no text has.
  if (r.scan(from, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() && r.keep_token(phone))
    place("placePhoneme", phone);
  const uint32_t end = rvm::var_pointer(to.at);
  if (end != 0 && end == u.sentence_end.get(r)) {
    r.fresh_token(marker.cell(), u.marker.data()[0]);
    place("placePhonemeText", marker);
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(PhonemeIndex, 9);

}  // namespace eses61::acoustic
