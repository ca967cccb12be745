// The last step of a UK word: composite phones rewritten into the phones
// the speech stage times and voices. The British variety says the
// composite vowels as its own phones; a diphthong becomes its nucleus and
// a glide, an affricate its stop and fricative; a schwa and l after a
// stop in one syllable become the syllabic l; and t or d before the yod
// in one syllable takes the fricative of its place (tune, duke).
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

#define BREAK_PHONES_USES(X)                                  \
  X(Fence, word, "word")                                      \
  X(Stream, phone, "phone")                                   \
  X(Stream, syllable, "syllable")                             \
  X(Value, h, "phone.name=h")                                 \
  X(Value, stop, "phone.manner_of_artic=stop")                \
  X(Value, glide, "phone.class=glide")                        \
  X(Value, place_undefined, "phone.place_of_artic=undefined") \
  X(Ptr, cur_phone, "cur_phone")                              \
  X(Ptr, cur_phone_end, "cur_phone_end")                      \
  X(Short, dialect, "eng_dialect")                            \
  X(Short, british, "dialect_british")                        \
  X(Text, Aa, "breakdown.Aa")                                 \
  X(Text, a_at, "breakdown.a_at")                             \
  X(Text, Xx, "breakdown.Xx")                                 \
  X(Text, phone_Y, "breakdown.Y")                             \
  X(Text, phone_W, "breakdown.W")                             \
  X(Text, phone_O, "breakdown.O")                             \
  X(Text, phone_C, "breakdown.C")                             \
  X(Text, phone_J, "breakdown.J")                             \
  X(Text, phone_X, "breakdown.X")                             \
  X(Text, phone_l, "breakdown.l")                             \
  X(Text, a, "breakdown.a")                                   \
  X(Text, phone_x, "breakdown.x")                             \
  X(Text, phone_c, "breakdown.c")                             \
  X(Text, phone_L, "breakdown.L")                             \
  X(Text, t_S, "breakdown.t_S")                               \
  X(Text, d_Z, "breakdown.d_Z")                               \
  X(Text, y, "breakdown.y")                                   \
  X(Text, w, "breakdown.w")                                   \
  X(Rule, epenthetic, "UK_insert_epenthetic_fric")
RVM_USES(BreakPhonesUses, BREAK_PHONES_USES);

bool break_into_phones(Rule& r, const BreakPhonesUses& u, PtrVar start, PtrVar end) {
  rvm::Walk walk = r.walk();
  const PtrVar glide_at = r.ptr_local();
  const bool british = u.dialect.get(r) == u.british.get(r);
  auto put = [&](const Lit& lit) { return r.insert(lit, u.cur_phone, u.cur_phone_end); };
  // The nucleus, then a glide of its own after it, neither a consonant nor
  // placed, whatever the phone table gives the glide.
  auto diphthong = [&](const Lit& nucleus, const Lit& glide) {
    const uint8_t pair[2] = {nucleus.data()[0], glide.data()[0]};
    if (!r.insert(u.phone, 2, pair, u.cur_phone, u.cur_phone_end)) return;
    const uint32_t first = r.token_after(u.cur_phone.get(r), u.phone);
    if (first == 0) return;
    glide_at.set(r, rvm::tok_right(first));
    r.mark(u.glide, glide_at, u.cur_phone_end);
    r.mark(u.place_undefined, glide_at, u.cur_phone_end);
  };
  // Inside the word and its syllable: a stop, the schwa or reduced vowel,
  // then l, said as one syllabic l after the stop.
  auto merge = [&](uint32_t t) {
    const uint32_t before = r.token_before(u.cur_phone.get(r), u.phone, u.word);
    if (!r.token_is(before, u.stop)) return false;
    if (!(r.token_named(t, u.phone_x) || r.token_named(t, u.phone_X))) return false;
    if (r.boundary_over_marks(rvm::tok_right(t), u.phone, u.syllable)) return false;
    const uint32_t next = r.token_after(rvm::tok_right(t), u.phone, 0, u.word);
    if (!r.token_named(next, u.phone_l)) return false;
    u.cur_phone_end.set(r, rvm::tok_right(next));
    return put(u.phone_L);
  };
  const uint32_t stop = r.before_token(end.get(), u.phone);
  u.cur_phone.set(r, r.before_token(start.get(), u.phone));
  while (u.cur_phone.get(r) != 0 && u.cur_phone.get(r) != stop) {
    const uint32_t t = r.token_after(u.cur_phone.get(r), u.phone);
    if (t == 0) break;
    if (!r.token_is(t, u.h)) {
      u.cur_phone_end.set(r, rvm::tok_right(t));
      // The British forms: a match in another variety stays as it is.
      const Lit* british_forms[3][2] = {{&u.Aa, &u.a}, {&u.a_at, &u.a}, {&u.Xx, &u.phone_x}};
      bool done = false;
      for (const auto& form : british_forms)
        if (!done && r.token_named(t, *form[0])) {
          if (british) put(*form[1]);
          done = true;
        }
      if (done) {
      } else if (r.token_named(t, u.phone_Y)) {
        diphthong(u.a, u.y);
      } else if (r.token_named(t, u.phone_W)) {
        diphthong(u.a, u.w);
      } else if (r.token_named(t, u.phone_O)) {
        diphthong(u.phone_c, u.y);
      } else if (r.token_named(t, u.phone_C)) {
        put(u.t_S);
      } else if (r.token_named(t, u.phone_J)) {
        put(u.d_Z);
      } else if (british && !merge(t)) {
        r.call(u.epenthetic);
      }
    }
    // On after the first phone at cur_phone.
    const uint32_t first = r.token_after(u.cur_phone.get(r), u.phone);
    if (first == 0) break;
    u.cur_phone.set(r, r.before_token(rvm::tok_right(first), u.phone));
    walk.step();
  }
  return true;
}

#define EPENTHETIC_USES(X)                      \
  X(Stream, phone, "phone")                     \
  X(Stream, syllable, "syllable")               \
  X(Value, epen, "phone.diaph_ghost=epen")      \
  X(Ptr, cur_phone, "cur_phone")                \
  X(Ptr, cur_phone_end, "cur_phone_end")        \
  X(Text, phone_t, "epenthetic.t")              \
  X(Text, phone_d, "epenthetic.d")              \
  X(Text, phone_y, "epenthetic.y")              \
  X(Text, voiceless, "epenthetic.voiceless")    \
  X(Text, voiced, "epenthetic.voiced")
RVM_USES(EpentheticUses, EPENTHETIC_USES);

bool UK_insert_epenthetic_fric(Rule& r, const EpentheticUses& u) {
  r.clear_fence();
  const uint32_t t = r.token_after(u.cur_phone.get(r), u.phone);
  const bool voiceless = r.token_named(t, u.phone_t);
  if (!voiceless && !r.token_named(t, u.phone_d)) return true;
  const uint32_t end = rvm::tok_right(t);
  if (r.boundary_over_marks(end, u.phone, u.syllable)) return true;
  const uint32_t next = r.token_after(end, u.phone);
  if (!r.token_named(next, u.phone_y)) return true;
  // Right after the phone, before cur_phone_end; marked as the fricative
  // the stop's release gives rather than a phone of the word.
  const PtrVar from = r.ptr_local();
  r.insert_before(voiceless ? u.voiceless : u.voiced, u.cur_phone_end);
  r.keep_left(from);
  r.mark(u.epen, from, u.cur_phone_end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(break_into_phones, 4);
RVM_SHARED_LOCALS(UK_insert_epenthetic_fric, 1);

}  // namespace engb61
