// The per-word phonology before syllables (liaison, else elision; then the
// schwa and the aspirated h), and the schwa a word loses in ordinary
// speech (samedi: s a m d i; je le vois: Z l x v w a).
#include "Engine/Languages/frfr61/phonology/phonology.h"
#include "Engine/Languages/frfr61/phonology/pre_syll.h"

namespace frfr61::phonology {

using rvm::Dir;
using rvm::PtrVar;
using rvm::ShortVar;

RVM_USES(PreSyllUses, PRE_SYLL_USES);
RVM_SHARED_AS(pre_syll_phonology, pre_syll_phonology_of<PreSyllUses>);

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
  X(Short, canada, "dialect_canada")                 \
  X(Stream, inp, "inp")                              \
  X(Value, proper, "word.cat2=proper")               \
  X(Text, blank, "elision.blank")                    \
  X(Text, hyphen, "liaison.joiner")                  \
  X(Text, le, "schwa.le")                            \
  X(Ptr, start, "cur_word_start")                    \
  X(Ptr, end, "cur_word_end")                        \
  X(Ptr, root_end, "root_end")                       \
  X(Ptr, next, "next_word_start")                    \
  X(Ptr, next_end, "next_word_end")                  \
  X(Rule, one_syll, "is_one_syll")                   \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(SchwaUses, SCHWA_USES);

namespace {
// A word whose one vowel is its schwa says that schwa where the word bears
// a stress of its own: the object le after a hyphen (prends-le, fais-le
// vite, donne-le-moi), and a word said alone or last before a pause (de,
// sur ce, parce que). The pronouns after a hyphen stay unstressed (qui
// est-ce, puis-je) and go on to the context tests, which would take the
// schwa after the vowel of the word before or before the pause.
bool says_its_own_schwa(rvm::Rule& r, const SchwaUses& u, uint32_t schwa, uint32_t after) {
  const std::vector<uint32_t> own = phones_between(r, u.phone, u.start.get(r), u.end.get(r));
  for (uint32_t t : own)
    if (t != schwa && r.token_is(t, u.vowel)) return false;
  const uint32_t before = r.token_before(r.context(u.start.get(r), u.inp, Dir::left), u.inp);
  if (r.token_named(before, u.hyphen)) {
    const PtrVar a = r.ptr_local(), b = r.ptr_local();
    return spells(r, u.inp, u.start.get(r), u.end.get(r), u.le, a, b);
  }
  return r.token_named(after, u.pause);
}
}  // namespace

// Canada takes only the root's last schwa (or the one before a final
// liaison phone), keeps it between a consonant and a liquid and a liquid
// (quatre livres), and deletes it before a short word unless the two are
// one name or stand apart.
bool schwa_deletion(rvm::Rule& r, const SchwaUses& u, ShortVar) {
  const bool canada = u.dialect.get(r) == u.canada.get(r);
  const std::vector<uint32_t> phones = phones_between(r, u.phone, u.start.get(r), u.root_end.get(r));
  if (phones.empty()) return false;
  auto deletable = [&](uint32_t t) { return r.token_named(t, u.schwa) && !r.token_is(t, u.nondel); };
  uint32_t schwa = 0;
  if (canada) {
    const uint32_t last = phones.back(), before = phones.size() > 1 ? phones[phones.size() - 2] : 0;
    if (deletable(last)) schwa = last;
    else if (r.token_is(last, u.liaison) && deletable(before)) schwa = before;
  } else {
    for (std::size_t k = phones.size(); k-- > 0 && schwa == 0;)
      if (deletable(phones[k])) schwa = phones[k];
  }
  if (schwa == 0) return false;
  const PtrVar left = r.ptr_local(rvm::tok_left(schwa)), right = r.ptr_local(rvm::tok_right(schwa));
  const uint32_t after = r.next_token(right.get(), u.phone);
  const uint32_t c1 = r.next_token(left.get(), u.phone, Dir::left);
  const uint32_t c2 = c1 == 0 ? 0 : r.next_token(rvm::tok_left(c1), u.phone, Dir::left);
  auto remove = [&] {
    r.test([&] { return r.call(u.delete_phone, left, right); });
    return true;
  };
  if (says_its_own_schwa(r, u, schwa, after)) return true;
  if (r.token_is(after, u.vowel)) return remove();
  if (r.token_named(after, u.h)) return true;
  if (r.token_is(c1, u.vowel)) return remove();
  if (c1 != 0 && r.token_is(c2, u.vowel) && (canada || r.token_is(c1, u.con))) return remove();
  if (right.get() != r.context(u.root_end.get(r), u.phone, Dir::left)) return true;
  if (u.dialect.get(r) == u.france.get(r) &&
      ((r.token_named(c1, u.m) && !r.token_named(c2, u.r_)) || (r.token_named(c1, u.l) && !r.token_named(c2, u.r_)) ||
       r.token_named(c1, u.r_)))
    return true;
  auto liquid = [&](uint32_t t) { return r.token_named(t, u.r_) || r.token_named(t, u.l); };
  if (canada && liquid(c1) && r.token_is(c2, u.con) && liquid(after)) return true;
  if (r.token_named(after, u.pause)) return remove();
  const uint32_t next = word_at(r, u.word, u.next.get(r));
  if (next != 0 && static_cast<int16_t>(r.field(next, u.stress)) < 0) return remove();
  if (!r.test([&] { return r.call(u.one_syll, u.next, u.next_end); })) return remove();
  const uint32_t current = word_at(r, u.word, u.start.get(r));
  if (r.token_is(current, u.nounadj) && r.token_is_any(next, u.verb, u.prep, u.adv, u.tout, u.pastpart, u.prespart))
    return remove();
  if (!canada) return true;
  if (r.token_is(current, u.proper) && r.token_is(next, u.proper)) return true;
  const uint32_t before_next = r.token_before(r.context(u.next.get(r), u.inp, Dir::left), u.inp);
  if (r.token_named(before_next, u.blank)) return true;
  return remove();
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
