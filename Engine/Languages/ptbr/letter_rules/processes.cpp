// The phone processes of Brazilian Portuguese that the phone adjustments
// run from right to left over a word after its syllables and stress, each
// at the phone between p (before it) and limit (after it): gliding of an
// unstressed vowel before another, the epenthetic i after a stop that
// closes its syllable (pacto, advogado), and the affricates of t and d
// before i, oral or nasal, or the front glide (tio, dia, tinta).
#include <cstdint>
#include <cstring>

#include "Engine/Languages/ptbr/letter_rules/letter_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"

namespace ptbr::letter_rules {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

// Value k of a literal of 16-bit values.
int16_t value_of(const Text& t, int k) {
  int16_t v = 0;
  std::memcpy(&v, t.data() + 2 * k, sizeof v);
  return v;
}

// A syllable token of the value between two marks of the syllable stream.
bool put_syllable(rvm::Rule& r, int32_t syllable, const PtrVar& from, const PtrVar& to, int16_t value) {
  if (from.get() == 0 || to.get() == 0 || from.get() == to.get()) return false;
  r.load_range(from, to);
  uint8_t bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  return r.native(insert_2pt_i, syllable, 1, bytes, 0) == 0;
}

// The phone right after the mark, inside the word: none when a word
// boundary lies among the marks after it (the mark itself may be the
// word's start).
uint32_t phone_after(const rvm::Rule& r, int32_t phone, int32_t word, uint32_t mark) {
  uint32_t x = mark == 0 ? 0 : r.context(mark, phone);
  for (int n = 0; x != 0 && n < 256; ++n) {
    const uint32_t y = r.step(x, phone);
    if (y == 0) return 0;
    if (!rvm::is_mark(y)) return y;
    if (r.on_stream(y, word)) return 0;
    x = y;
  }
  return 0;
}

// The phone after one of the word's phones, given where that phone ends:
// none when it ends the word. A mark of the word stream there is the
// word's end, not the next word's start; read past it, the pause phone
// after a sentence's last word passed for a phone of the word (internet.),
// and its i went in after the word's end, outside every syllable.
uint32_t phone_after_end(const rvm::Rule& r, int32_t phone, int32_t word, uint32_t end) {
  if (end == 0 || r.on_stream(end, word)) return 0;
  return phone_after(r, phone, word, end);
}

#define VOWEL_EPENTHESIS_USES(X)                      \
  X(Stream, phone, "phone")                           \
  X(Stream, syllable, "syllable")                     \
  X(Stream, word, "word")                             \
  X(Field, syllable_value, "syllable.name")           \
  X(Value, stop, "phone.manner_of_artic=stop")        \
  X(Value, con, "phone.class=con")                    \
  X(Value, epen, "phone.diaph_ghost=epen")            \
  X(Text, epenthetic, "letter_rules.ph_epenthetic")   \
  X(Text, pair, "letter_rules.syllable_pair")
RVM_USES(VowelEpenthesisUses, VOWEL_EPENTHESIS_USES);

// A stop whose consonants run to the word's end (bíceps, tórax): the i
// goes right after the stop, and the stop, the i and the consonants after
// them become the word's last syllable (bí.ce.pis). Placed at the
// boundary, the word's end, the i stood after the word's end mark,
// outside the word and every syllable, and the s before it was voiced as
// before a vowel.
bool final_epenthesis(rvm::Rule& r, const VowelEpenthesisUses& u, uint32_t stop, const PtrVar& start,
                      const PtrVar& stop_start, uint32_t held) {
  const PtrVar stop_end = r.ptr_local(rvm::tok_right(stop)), vowel_end = r.ptr_local();
  r.new_mark_after(u.phone, stop_end, vowel_end);
  if (vowel_end.get() == 0 || !r.insert(u.epenthetic, stop_end, vowel_end) || !r.mark(u.epen, stop_end, vowel_end))
    return true;
  // A stop that begins its syllable has it to itself already.
  if (held == 0 || r.only_marks_between(start.get(), stop_start.get(), u.phone)) return true;
  const int16_t kept = static_cast<int16_t>(r.field(held, u.syllable_value));
  const PtrVar held_end = r.ptr_local(rvm::tok_right(held));
  if (!r.erase(u.syllable, start, held_end)) return true;
  r.add_mark(u.syllable, stop_start);
  put_syllable(r, u.syllable, start, stop_start, kept);
  put_syllable(r, u.syllable, stop_start, held_end, value_of(u.pair, 1));
  return true;
}

// A stop followed, over consonants only, by a syllable boundary closes its
// syllable: an i marked epenthetic goes in at that boundary, and the stop
// and the i are a syllable of their own (pac-to: pa-ki-to). The syllables
// around keep their stress; the new one takes the pair's second value
// (unstressed). Succeeds at every stop, with or without the i.
bool vowel_epenthesis(rvm::Rule& r, const VowelEpenthesisUses& u, PtrVar p, PtrVar limit) {
  (void)limit;
  const uint32_t stop = phone_after(r, u.phone, u.word, p.get());
  if (stop == 0 || !r.token_is(stop, u.stop)) return false;
  uint32_t at = rvm::tok_right(stop);
  if (phone_after_end(r, u.phone, u.word, at) == 0) return true;
  // The boundary: the first syllable mark from the stop's end, over
  // consonants only.
  uint32_t boundary = 0;
  for (rvm::Walk walk = r.walk(); boundary == 0; walk.step()) {
    if (r.on_stream(at, u.syllable)) {
      boundary = at;
      break;
    }
    const uint32_t next = phone_after_end(r, u.phone, u.word, at);
    if (next == 0 || !r.token_is(next, u.con)) return true;
    at = rvm::tok_right(next);
  }
  // The syllable that holds the stop, from its start to the boundary, and
  // the one after the boundary.
  const PtrVar start = r.ptr_local(r.context(rvm::tok_left(stop), u.syllable, rvm::Dir::left));
  const PtrVar stop_start = r.ptr_local(rvm::tok_left(stop)), end = r.ptr_local(boundary);
  const uint32_t held = start.get() == 0 ? 0 : r.next_token(start.get(), u.syllable);
  if (r.on_stream(boundary, u.word)) return final_epenthesis(r, u, stop, start, stop_start, held);
  const uint32_t next = r.next_token(boundary, u.syllable);
  // The i, marked epenthetic, just after the boundary: the stop still ends
  // where it did, and affrication sees the i after it.
  const PtrVar vowel_end = r.ptr_local();
  r.new_mark_after(u.phone, end, vowel_end);
  if (vowel_end.get() == 0 || !r.insert(u.epenthetic, end, vowel_end) || !r.mark(u.epen, end, vowel_end)) return true;
  if (held == 0 || next == 0) return true;
  // The stop and the i become a syllable between the rest of the stop's
  // syllable (its stress kept) and the rest of the next one.
  const int16_t kept = static_cast<int16_t>(r.field(held, u.syllable_value));
  const int16_t following = static_cast<int16_t>(r.field(next, u.syllable_value));
  const PtrVar next_end = r.ptr_local(rvm::tok_right(next));
  const bool stop_first = r.only_marks_between(start.get(), stop_start.get(), u.phone);
  if (!r.erase(u.syllable, start, next_end)) return true;
  r.remove_mark(u.syllable, end);
  if (!stop_first) {
    r.add_mark(u.syllable, stop_start);
    put_syllable(r, u.syllable, start, stop_start, kept);
  }
  r.add_mark(u.syllable, vowel_end);
  put_syllable(r, u.syllable, stop_first ? start : stop_start, vowel_end, value_of(u.pair, 1));
  put_syllable(r, u.syllable, vowel_end, next_end, following);
  return true;
}

#define AFFRICATION_USES(X)                    \
  X(Stream, phone, "phone")                    \
  X(Stream, word, "word")                      \
  X(Text, t, "letter_rules.ph_t")              \
  X(Text, d, "letter_rules.ph_d")              \
  X(Text, i, "letter_rules.ph_i")              \
  X(Text, i_nasal, "letter_rules.ph_i_nasal")  \
  X(Text, y, "letter_rules.ph_y")              \
  X(Text, tS, "letter_rules.ph_t_affricate")   \
  X(Text, dZ, "letter_rules.ph_d_affricate")
RVM_USES(AffricationUses, AFFRICATION_USES);

// t and d before i (written, or the epenthetic one) or the front glide are
// the affricates (tia, dia, pacto's ki aside, advogado's di). The nasal i
// is the same high front vowel to the stop before it: Brazil affricates
// tinta and jardim as it does tia and dia.
bool affrication(rvm::Rule& r, const AffricationUses& u, PtrVar p, PtrVar limit) {
  const uint32_t stop = phone_after(r, u.phone, u.word, p.get());
  if (stop == 0) return false;
  const uint32_t stop_end = rvm::tok_right(stop);
  if (stop_end != limit.get() && !r.only_marks_between(stop_end, limit.get(), u.phone) &&
      !r.only_marks_between(limit.get(), stop_end, u.phone))
    return false;
  const bool is_t = r.token_named(stop, u.t);
  if (!is_t && !r.token_named(stop, u.d)) return false;
  const uint32_t next = phone_after_end(r, u.phone, u.word, rvm::tok_right(stop));
  if (next == 0 || !(r.token_named(next, u.i) || r.token_named(next, u.i_nasal) || r.token_named(next, u.y)))
    return false;
  const PtrVar from = r.ptr_local(rvm::tok_left(stop)), to = r.ptr_local(rvm::tok_right(stop));
  if (!r.erase(u.phone, from, to)) return false;
  return r.insert(is_t ? u.tS : u.dZ, from, to);
}

#define GLIDING_USES(X)                                  \
  X(Stream, inp, "inp")                                  \
  X(Stream, phone, "phone")                              \
  X(Stream, syllable, "syllable")                        \
  X(Stream, word, "word")                                \
  X(Streams, glide_edge, "letter_rules.glide_edge")      \
  X(Streams, keep_edge, "letter_rules.glide_keep_edge")  \
  X(Field, syllable_value, "syllable.name")              \
  X(Value, vow, "phone.class=vow")                       \
  X(Value, glide, "phone.manner_of_artic=glid")          \
  X(Short, root_found, "root_found")                     \
  X(Short, true_val, "true_val")                         \
  X(Text, pair, "letter_rules.syllable_pair")            \
  X(Text, glidable, "letter_rules.ph_u")                 \
  X(Text, close_e, "letter_rules.ph_e_close")            \
  X(Text, back_glide, "letter_rules.ph_w")               \
  X(Text, front_glide, "letter_rules.ph_y")              \
  X(Text, keeps_vowel, "letter_rules.glide_keep")
RVM_USES(GlidingUses, GLIDING_USES);

// An unstressed vowel before another unstressed one becomes a glide and
// the two syllables one: u before a vowel is w (mútuo), a close e before a
// word-final u is y (óleo: ó-ly-u). Words a dictionary pronounced keep
// their vowels.
bool gliding(rvm::Rule& r, const GlidingUses& u, PtrVar p, PtrVar limit) {
  if (u.root_found.get(r) == u.true_val.get(r)) return false;
  // The syllable at or before p and the next one carry the pair's values.
  const PtrVar syll_start = r.ptr_local(r.context(p.get(), u.syllable, rvm::Dir::left));
  if (syll_start.get() == 0) return false;
  const uint32_t first = r.next_token(syll_start.get(), u.syllable);
  const uint32_t second = first == 0 ? 0 : r.token_after(rvm::tok_right(first), u.syllable, 0, u.word);
  if (second == 0 || r.field(first, u.syllable_value) != value_of(u.pair, 0) ||
      r.field(second, u.syllable_value) != value_of(u.pair, 1))
    return false;
  const uint32_t vowel = phone_after(r, u.phone, u.word, p.get());
  const uint32_t next = phone_after_end(r, u.phone, u.word, limit.get());
  if (vowel == 0 || next == 0) return false;
  const Text* glide = nullptr;
  if (r.token_named(vowel, u.glidable)) {
    const uint32_t after = phone_after_end(r, u.phone, u.word, rvm::tok_right(next));
    if (!r.token_is(next, u.vow) || (after != 0 && r.token_is(after, u.glide))) return false;
    if (r.synced(limit, u.keep_edge) &&
        r.test([&] { return r.scan(limit, u.inp, rvm::rightwards) && r.text(u.keeps_vowel); }))
      return false;
    glide = &u.back_glide;
  } else if (r.token_named(vowel, u.close_e) && r.token_named(next, u.glidable)) {
    const PtrVar next_end = r.ptr_local(rvm::tok_right(next));
    if (!r.synced(next_end, u.glide_edge)) return false;
    glide = &u.front_glide;
  } else {
    return false;
  }
  const PtrVar from = r.ptr_local(rvm::tok_left(vowel)), to = r.ptr_local(rvm::tok_right(vowel));
  if (!r.erase(u.phone, from, to) || !r.insert(*glide, from, to)) return false;
  // The glide and the next vowel share one syllable: the two syllable
  // tokens go, and one of the second's value spans both.
  const int16_t value = static_cast<int16_t>(r.field(second, u.syllable_value));
  const PtrVar syll_end = r.ptr_local(rvm::tok_right(second));
  const PtrVar middle = r.ptr_local(rvm::tok_right(first));
  if (!r.erase(u.syllable, syll_start, syll_end)) return true;
  r.remove_mark(u.syllable, middle);
  put_syllable(r, u.syllable, syll_start, syll_end, value);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(vowel_epenthesis, 8);
RVM_SHARED_LOCALS(affrication, 4);
RVM_SHARED_LOCALS(gliding, 8);

}  // namespace ptbr::letter_rules
