// The nucleus of a syllable, the duration of a glide that ends it, and
// the syllables a stretch of text is estimated to hold.
#include <vector>

#include "Engine/Languages/eses61/eses61_chart.h"
#include "Engine/Languages/eses61/frame/hooks.h"
#include "Engine/Languages/eses61/speech/speech.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace eses61::speech {
namespace {

using rvm::PtrVar;

// Hooks of the shared speech rules: the Spanish rule behind each.
#define FIND_NUCLEUS_USES(X) SPANISH_HOOK_USES(X, "find_span_nucleus")
RVM_USES(FindNucleusUses, FIND_NUCLEUS_USES);
#define WHICH_NON_VOWELS_USES(X) SPANISH_HOOK_USES(X, "get_stanspan_non_vowels")
RVM_USES(WhichNonVowelsUses, WHICH_NON_VOWELS_USES);

#define SPAN_NUCLEUS_USES(X)                   \
  X(Stream, phone, "phone")                    \
  X(Value, vow, "phone.class=vow")             \
  X(Value, glid, "phone.manner_of_artic=glid") \
  X(Ptr, syll_start, "syll_start")             \
  X(Ptr, syll_end, "syll_end")                 \
  X(Ptr, nuc_start, "syll_nuc_start")          \
  X(Ptr, nuc_end, "syll_nuc_end")
RVM_USES(SpanNucleusUses, SPAN_NUCLEUS_USES);

// find_span_nucleus(): the syllable's first vowel, with the glide right
// after it (one glide: of two, the second begins what follows). The
// search stays inside the syllable, so a syllable without a vowel (a
// pause's) leaves the nucleus as it was.
bool find_span_nucleus(rvm::Rule& r, const SpanNucleusUses& u) {
  r.clear_fence();
  const uint32_t from = u.syll_start.get(r), to = u.syll_end.get(r);
  if (from == 0 || to == 0) return true;
  const std::vector<uint32_t> phones =
      tokens_between(r, u.phone, r.context(from, u.phone), r.context(to, u.phone));
  for (std::size_t i = 0; i < phones.size(); ++i) {
    if (!r.token_is(phones[i], u.vow)) continue;
    uint32_t end = rvm::tok_right(phones[i]);
    if (i + 1 < phones.size() && r.token_is(phones[i + 1], u.glid) && r.next_token(end, u.phone) == phones[i + 1])
      end = rvm::tok_right(phones[i + 1]);
    rvm::set_var_word(u.nuc_start.cell(r), static_cast<int32_t>(rvm::tok_left(phones[i])));
    rvm::set_var_word(u.nuc_end.cell(r), static_cast<int32_t>(end));
    break;
  }
  return true;
}

#define NON_VOWELS_USES(X)                 \
  X(Stream, phone, "phone")                \
  X(Ptr, nuc_end, "syll_nuc_end")          \
  X(Text, y, "nucleus.glide_y")            \
  X(Text, w, "nucleus.glide_w")            \
  X(Short, kind, "kind_segment")           \
  X(Rule, insert_dur, "insert_dur")
RVM_USES(NonVowelsUses, NON_VOWELS_USES);

// get_stanspan_non_vowels(): a glide that ends the nucleus (rey, causa)
// lasts 30 ms of its own; the vowel takes the rest.
bool get_stanspan_non_vowels(rvm::Rule& r, const NonVowelsUses& u) {
  r.clear_fence();
  const uint32_t end = u.nuc_end.get(r);
  if (end == 0 || !r.on_stream(end, u.phone)) return true;
  const uint32_t last = r.next_token(end, u.phone, rvm::leftwards);
  if (!(r.token_named(last, u.y) || r.token_named(last, u.w))) return true;
  const rvm::RealVar ms = r.real_local(rvm::Real(30));
  const PtrVar from = r.ptr_local(rvm::tok_left(last)), to = r.ptr_local(end);
  const rvm::ShortVar kind = r.short_local(u.kind.get(r));
  r.call(u.insert_dur, ms, from, to, kind);
  return true;
}

#define ESTIMATE_LANG_USES(X)    \
  X(Short, lang, "cur_lang")     \
  X(Short, spanish, "span_lang") \
  X(Rule, span, "estimate_span_nsylls")
RVM_USES(EstimateLangUses, ESTIMATE_LANG_USES);

bool estimate_lang_nsylls(rvm::Rule& r, const EstimateLangUses& u, rvm::IntVar count, PtrVar from, PtrVar to) {
  if (u.lang.get(r) == u.spanish.get(r)) {
    if (!r.call(u.span, count, from, to)) return true;
  }
  return true;
}

#define ESTIMATE_SPAN_USES(X)                     \
  X(Stream, inp, "inp")                           \
  X(Streams, fence, "nsylls.fence")               \
  X(Value, vowel, "inp.letter_type=vow")          \
  X(Value, glide, "inp.letter_type=glid")         \
  X(Value, accented, "inp.accent=yes")            \
  X(Text, weak, "nsylls.weak_vowels")             \
  X(Text, u_letter, "nsylls.u")                   \
  X(Text, before_silent_u, "nsylls.before_silent_u")
RVM_USES(EstimateSpanUses, ESTIMATE_SPAN_USES);

// estimate_span_nsylls(count, from, to): one syllable per vowel that
// begins one: a vowel after another vowel joins its syllable when either
// of the two is an unaccented i or u (a diphthong), a glide letter (y
// after a vowel) never begins one, and the u after q or g (que, guiso) is
// no vowel. The count stops at a boundary of the fence's streams.
bool estimate_span_nsylls(rvm::Rule& r, const EstimateSpanUses& u, rvm::IntVar count, PtrVar from, PtrVar to) {
  if (from.get() == 0 || to.get() == 0) return false;
  int32_t n = 0;
  uint32_t prev = 0;
  const uint32_t stop = r.context(to.get(), u.inp);
  rvm::Walk walk = r.walk();
  for (uint32_t x = r.context(from.get(), u.inp); x != 0 && x != stop;) {
    const uint32_t t = r.step(x, u.inp);
    if (t == 0) break;
    walk.step();
    if (rvm::is_mark(t)) {
      bool fenced = false;
      for (int i = 0; i < u.fence.count && !fenced; ++i) fenced = r.on_stream(t, u.fence.data()[i]);
      if (fenced) break;
      x = t;
      continue;
    }
    x = rvm::tok_right(t);
    const bool vowel = r.token_is(t, u.vowel);
    const bool silent_u = r.token_named(t, u.u_letter) && named_one_of(r, prev, u.before_silent_u);
    if (vowel && !silent_u) {
      const bool after_vowel = r.token_is(prev, u.vowel);
      const bool weak_here = named_one_of(r, t, u.weak) && !r.token_is(t, u.accented);
      const bool weak_before = named_one_of(r, prev, u.weak) && !r.token_is(prev, u.accented);
      if (!(after_vowel && (weak_here || weak_before))) ++n;
    }
    prev = silent_u ? 0 : t;
  }
  count.set(r, n);
  return true;
}

}  // namespace

RVM_SHARED_AS(find_nucleus, frame::spanish_hook_no_marks<FindNucleusUses>);
RVM_SHARED_AS(which_get_non_vowels, frame::spanish_hook_no_marks<WhichNonVowelsUses>);
RVM_SHARED(find_span_nucleus);
RVM_SHARED_LOCALS(get_stanspan_non_vowels, 4);
RVM_SHARED(estimate_lang_nsylls);
RVM_SHARED(estimate_span_nsylls);

}  // namespace eses61::speech
