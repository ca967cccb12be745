// The per-word phonology before syllables (liaison, else elision; then the
// schwa and the aspirated h), and the schwa a word loses in ordinary
// speech (samedi: s a m d i; je le vois: Z l x v w a).
#include "Engine/Languages/frfr61/phonology/phonology.h"

namespace frfr61::phonology {

using rvm::Dir;
using rvm::PtrVar;
using rvm::ShortVar;

#define PRE_SYLL_USES(X)                             \
  X(Short, spr, "word_is_spr")                       \
  X(Rule, liaison, "liaison_rules")                  \
  X(Rule, elision, "particle_vow_elision")           \
  X(Rule, schwa, "schwa_deletion")                   \
  X(Rule, h_aspire, "delete_h_aspire")
RVM_USES(PreSyllUses, PRE_SYLL_USES);

bool pre_syll_phonology(rvm::Rule& r, const PreSyllUses& u, ShortVar p) {
  if (!r.test([&] { return r.call(u.liaison, p); })) {
    if (u.spr.get(r) == 1) return true;
    r.test([&] { return r.call(u.elision, p); });
  }
  r.test([&] { return r.call(u.schwa, p); });
  r.test([&] { return r.call(u.h_aspire); });
  return true;
}
RVM_SHARED(pre_syll_phonology);

#define SCHWA_USES(X)                                \
  X(Stream, phone, "phone")                          \
  X(Stream, word, "word")                            \
  X(Value, vowel, "phone.class=vow")                 \
  X(Value, con, "phone.class=con")                   \
  X(Value, liaison, "phone.special=liaison")         \
  X(Value, nondel, "phone.special=nondel")           \
  X(Value, nounadj, "word.category=nounadj")         \
  X(Value, verb, "word.category=verb")               \
  X(Value, prep, "word.category=prep")               \
  X(Value, adv, "word.category=adv")                 \
  X(Value, tout, "word.cat2=tout")                   \
  X(Value, pastpart, "word.cat3=pastpart")           \
  X(Value, prespart, "word.cat3=prespart")           \
  X(Field, stress, "word.stress_level")              \
  X(Text, schwa, "schwa.x")                          \
  X(Text, h, "schwa.h")                              \
  X(Text, pause, "schwa.pause")                      \
  X(Text, m, "schwa.m")                              \
  X(Text, l, "schwa.l")                              \
  X(Text, r_, "schwa.r")                             \
  X(Short, dialect, "dialect")                       \
  X(Short, france, "dialect_france")                 \
  X(Ptr, start, "cur_word_start")                    \
  X(Ptr, root_end, "root_end")                       \
  X(Ptr, next, "next_word_start")                    \
  X(Ptr, next_end, "next_word_end")                  \
  X(Rule, one_syll, "is_one_syll")                   \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(SchwaUses, SCHWA_USES);

bool schwa_deletion(rvm::Rule& r, const SchwaUses& u, ShortVar) {
  const std::vector<uint32_t> phones = phones_between(r, u.phone, u.start.get(r), u.root_end.get(r));
  if (phones.empty()) return false;
  uint32_t schwa = 0;
  for (std::size_t k = phones.size(); k-- > 0 && schwa == 0;)
    if (r.token_named(phones[k], u.schwa) && !r.token_is(phones[k], u.nondel)) schwa = phones[k];
  if (schwa == 0) return false;
  const PtrVar left = r.ptr_local(rvm::tok_left(schwa)), right = r.ptr_local(rvm::tok_right(schwa));
  const uint32_t after = r.next_token(right.get(), u.phone);
  const uint32_t c1 = r.next_token(left.get(), u.phone, Dir::left);
  const uint32_t c2 = c1 == 0 ? 0 : r.next_token(rvm::tok_left(c1), u.phone, Dir::left);
  auto remove = [&] {
    r.test([&] { return r.call(u.delete_phone, left, right); });
    return true;
  };
  if (r.token_is(after, u.vowel)) return remove();
  if (r.token_named(after, u.h)) return true;
  if (r.token_is(c1, u.vowel)) return remove();
  if (r.token_is(c1, u.con) && r.token_is(c2, u.vowel)) return remove();
  if (right.get() != r.context(u.root_end.get(r), u.phone, Dir::left)) return true;
  if (u.dialect.get(r) == u.france.get(r) &&
      ((r.token_named(c1, u.m) && !r.token_named(c2, u.r_)) || (r.token_named(c1, u.l) && !r.token_named(c2, u.r_)) ||
       r.token_named(c1, u.r_)))
    return true;
  if (r.token_named(after, u.pause)) return remove();
  const uint32_t next = word_at(r, u.word, u.next.get(r));
  if (next != 0 && static_cast<int16_t>(r.field(next, u.stress)) < 0) return remove();
  if (!r.test([&] { return r.call(u.one_syll, u.next, u.next_end); })) return remove();
  const uint32_t current = word_at(r, u.word, u.start.get(r));
  if (r.token_is(current, u.nounadj) && r.token_is_any(next, u.verb, u.prep, u.adv, u.tout, u.pastpart, u.prespart))
    return remove();
  return true;
}
RVM_SHARED(schwa_deletion);

#define H_ASPIRE_USES(X)                             \
  X(Stream, phone, "phone")                          \
  X(Value, vowel, "phone.class=vow")                 \
  X(Value, nasal, "phone.nasality=nasalized")        \
  X(Value, glot, "phone.after=glot")                 \
  X(Text, marker, "schwa.h")                         \
  X(Ptr, start, "cur_word_start")                    \
  X(Ptr, end, "cur_word_end")                        \
  X(Rule, delete_phone, "delete_phone_from_right")
RVM_USES(HAspireUses, H_ASPIRE_USES);

// The aspirated h leaves no sound of its own: after an oral vowel the word
// starts on a glottal onset (les | héros), elsewhere the marker just goes.
bool delete_h_aspire(rvm::Rule& r, const HAspireUses& u) {
  const std::vector<uint32_t> phones = phones_between(r, u.phone, u.start.get(r), u.end.get(r));
  if (phones.empty() || !r.token_named(phones.front(), u.marker)) return true;
  const uint32_t h = phones.front();
  const uint32_t before = r.next_token(rvm::tok_left(h), u.phone, Dir::left);
  if (phones.size() > 1 && r.token_is(before, u.vowel) && !r.token_is(before, u.nasal))
    r.mark(u.glot, r.ptr_local(rvm::tok_left(phones[1])), r.ptr_local(rvm::tok_right(phones[1])));
  const PtrVar a = r.ptr_local(rvm::tok_left(h)), b = r.ptr_local(rvm::tok_right(h));
  r.test([&] { return r.call(u.delete_phone, a, b); });
  return true;
}
RVM_SHARED(delete_h_aspire);

}  // namespace frfr61::phonology
