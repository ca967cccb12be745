// How the phone in hand passes into the next one: an aspirated release
// before a pause, no mark between two voiceless phones, between two
// obstruents or nasals, inside the two sequences the module names, or next
// to a pause; a voiced transition otherwise. The transition durations read
// the mark, and the stop rules the aspiration.
#include <cstdint>

#include "Engine/Languages/eses61/consonants/segment.h"
#include "Engine/Languages/itit61/consonants/consonants.h"

namespace itit61::consonants {
namespace {

#define TRANS_FEATURES_USES(X)                   \
  X(Stream, phone, "phone")                      \
  X(Ptr, start, "seg_start_ptr")                     \
  X(Ptr, end, "seg_end_ptr")                         \
  X(Value, asp, "phone.transition=asp")          \
  X(Value, tvoic, "phone.transition=tvoic")      \
  X(Value, voiced, "phone.voicing=voic")         \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Streams, unit, "speech.list_D")              \
  X(Text, pause, "speech.X10")                   \
  X(Text, after_first, "speech.X11")             \
  X(Text, after_second, "speech.X12")            \
  X(Text, first, "speech.X13")                   \
  X(Text, second, "speech.X14")
RVM_USES(TransFeaturesUses, TRANS_FEATURES_USES);

// The first case that holds decides; the mark covers the phone's token.
bool ital_trans_features(rvm::Rule& r, const TransFeaturesUses& u) {
  const eses61::consonants::Seg s(r, u);
  const uint32_t self = s.self(), next = s.next();
  auto voiced = [&](uint32_t t) { return s.is(t, u.voiced); };
  auto obstruent_or_nasal = [&](uint32_t t) { return s.is(t, u.nas) || s.is(t, u.stop) || s.is(t, u.fric); };
  // A token missing on either side counts as not voiced only where it is
  // there: the tests on a missing phone fail.
  const bool inside = !r.synced(u.end, u.unit);
  const rvm::use::Value* mark = nullptr;
  if (s.named(next, u.pause) && self != 0 && !voiced(self) && s.is(self, u.stop))
    mark = &u.asp;
  else if (self != 0 && next != 0 && !voiced(self) && !voiced(next))
    mark = nullptr;
  else if (obstruent_or_nasal(self) && obstruent_or_nasal(next))
    mark = nullptr;
  else if (s.named(self, u.first) && inside && s.named(next, u.after_first))
    mark = nullptr;
  else if (s.named(self, u.second) && inside && s.named(next, u.after_second))
    mark = nullptr;
  else if (s.named(self, u.pause) || s.named(next, u.pause))
    mark = nullptr;
  else
    mark = &u.tvoic;
  if (mark != nullptr) r.mark(*mark, u.start, u.end);
  return true;
}

}  // namespace

RVM_SHARED(ital_trans_features);

}  // namespace itit61::consonants
