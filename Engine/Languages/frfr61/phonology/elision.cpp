// Elision in speech: the vowel of ne, ce, le and de dropped where ordinary
// French drops it (tu n'sais pas, pas d'problème, tout l'monde), once the
// word has no liaison consonant to decide about.
#include "Engine/Languages/frfr61/phonology/phonology.h"

namespace frfr61::phonology {

using rvm::Dir;
using rvm::PtrVar;
using rvm::ShortVar;

// particle_vow_elision drives the rest: it filters the current word, hands it to one of three
// tests through a rule call, and on a yes checks the consonants that would meet before it deletes
// the vowel and marks the word as encl. The tests for ne, ce, and le or de change no phone
// themselves; they only answer whether the surroundings allow the drop. All four read the shared
// word pointers, which must already stand on the current word and its neighbours.
#define PARTICLE_USES(X)                             \
  X(Stream, phone, "phone")                          \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Value, possi, "word.clitic=possi")               \
  X(Value, procl, "word.clitic=procl")               \
  X(Value, encl, "word.clitic=encl")                 \
  X(Value, vowel, "phone.class=vow")                 \
  X(Value, ce, "word.cat2=ce")                       \
  X(Value, ne, "word.cat2=ne")                       \
  X(Field, stress, "word.stress_level")              \
  X(Field, manner, "phone.manner_of_artic")          \
  X(Field, place, "phone.place_of_artic")            \
  X(Ptr, start, "cur_word_start")                    \
  X(Ptr, end, "cur_word_end")                        \
  X(Ptr, next, "next_word_start")                    \
  X(Ptr, next_end, "next_word_end")                  \
  X(Ptr, prev, "prev_word_start")                    \
  X(Ptr, null, "null_ptr")                           \
  X(Short, dialect, "dialect")                       \
  X(Short, canada, "dialect_canada")                 \
  X(Text, l, "elision.l")                            \
  X(Text, d, "elision.d")                            \
  X(Text, e, "elision.e")                            \
  X(Rule, ce_elision, "ce_vow_elision")              \
  X(Rule, le_de_elision, "le_de_vow_elision")        \
  X(Rule, ne_elision, "ne_vow_elision")              \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(ParticleUses, PARTICLE_USES);

// True does not mean that a vowel was dropped: it is also the answer for each case where the vowel
// is kept. False means only that the current word is not tagged possi.
bool particle_vow_elision(rvm::Rule& r, const ParticleUses& u, ShortVar p) {
  const uint32_t current = word_at(r, u.word, u.start.get(r));
  if (!r.token_is(current, u.possi)) return false;
  // A word with nothing before it keeps its vowel, as the tests below look at the word before.
  if (u.prev.get(r) == u.null.get(r)) return true;
  // The field is read as a signed 16-bit number, so a stored 0xFFFF counts as -1. Only a negative
  // level goes on towards elision; 0 and above keep the vowel.
  if (0 <= static_cast<int16_t>(r.field(current, u.stress))) return true;
  const uint32_t next = word_at(r, u.word, u.next.get(r));
  if (r.token_is(next, u.procl)) return true;
  bool elide = false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const Letters w(r, u.inp, u.start.get(r), u.end.get(r), a, b);
  // At most one test runs: the ce tag is asked first, then the two-letter spelling le or de, then
  // the ne tag. A word that is none of these leaves elide false and keeps its vowel.
  if (r.token_is(current, u.ce)) {
    elide = r.test([&] { return r.call(u.ce_elision, p); });
  } else if (w.size() == 2 && (w.begins(0, u.l) || w.begins(0, u.d)) && w.ends(2, u.e)) {
    elide = r.test([&] { return r.call(u.le_de_elision); });
  } else if (r.token_is(current, u.ne)) {
    elide = r.test([&] { return r.call(u.ne_elision, p); });
  }
  if (!elide) return true;
  // The vowel stays where its going would bring two like consonants
  // together (tu ne nies pas, pas de temps): each consonant the word keeps
  // is set against the next word's first sound; in Canada only the one
  // right before the vowel, against the first phone after the word.
  // Only a vowel is elided. The last word of one pass is walked again by
  // the next, once the word after it has come: a particle whose schwa the
  // first walk dropped (before nothing yet) ends in its consonant, and
  // taking that too left "le prix de trois" with no de at all.
  const std::vector<uint32_t> phones = phones_between(r, u.phone, u.start.get(r), u.end.get(r));
  // The empty check must come first, since back() needs an element. From here on the last entry of
  // phones is the vowel to drop and the entries before it are the sounds the word keeps.
  if (phones.empty() || !r.token_is(phones.back(), u.vowel)) return true;
  // Only manner and place are compared, not voicing, so the d of de and the t of temps are alike.
  // A token of 0, meaning no sound there, is like nothing and so never holds the vowel back.
  auto alike = [&](uint32_t a, uint32_t b) {
    return a != 0 && b != 0 && r.field(a, u.manner) == r.field(b, u.manner) && r.field(a, u.place) == r.field(b, u.place);
  };
  if (u.dialect.get(r) == u.canada.get(r)) {
    // For de, with two phones, this is index 0, the d. A word that is a lone vowel has no
    // consonant to keep and gives 0.
    const uint32_t kept = phones.size() < 2 ? 0 : phones[phones.size() - 2];
    if (alike(kept, r.token_after(u.end.get(r), u.phone))) return true;
  } else {
    const std::vector<uint32_t> after = phones_between(r, u.phone, u.next.get(r), u.next_end.get(r));
    // The loop's test lowers k before the body runs, so the vowel at the end is left out: with
    // three phones the body sees index 1, then 0. Testing before lowering also ends the loop at 0,
    // where an unsigned index could not go negative.
    if (!after.empty())
      for (std::size_t k = phones.size() - 1; k-- > 0;)
        if (alike(phones[k], after.front())) return true;
  }
  // Both edges are taken from the vowel's token while it still exists, as the deletion needs them.
  const PtrVar left = r.ptr_local(rvm::tok_left(phones.back())), right = r.ptr_local(rvm::tok_right(phones.back()));
  // The word becomes an enclitic only if the deletion succeeded; otherwise it keeps its tags and
  // the rule still answers true.
  if (r.test([&] { return r.call(u.delete_phone, left, right); }))
    r.mark(u.encl, r.ptr_local(rvm::tok_left(current)), r.ptr_local(rvm::tok_right(current)));
  return true;
}
RVM_SHARED(particle_vow_elision);

#define NE_ELISION_USES(X)                       \
  X(Stream, phone, "phone")                      \
  X(Stream, word, "word")                        \
  X(Value, pro, "word.category=pro")             \
  X(Value, vowel, "phone.class=vow")             \
  X(Value, nasal, "phone.nasality=nasalized")    \
  X(Ptr, prev, "prev_word_start")                \
  X(Ptr, prev_end, "prev_word_end")
RVM_USES(NeElisionUses, NE_ELISION_USES);

// The word before must be a pronoun whose last sound is an oral vowel; phones are looked at, not
// letters. So "tu ne" passes, while "il ne" fails on its final consonant and "on ne" on its nasal
// vowel.
bool ne_vow_elision(rvm::Rule& r, const NeElisionUses& u, ShortVar) {
  const uint32_t prev = word_at(r, u.word, u.prev.get(r));
  if (!r.token_is(prev, u.pro)) return false;
  const std::vector<uint32_t> phones = phones_between(r, u.phone, u.prev.get(r), u.prev_end.get(r));
  return !phones.empty() && r.token_is(phones.back(), u.vowel) && !r.token_is(phones.back(), u.nasal);
}
RVM_SHARED(ne_vow_elision);

#define CE_ELISION_USES(X)                       \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Value, que, "word.cat3=que")                 \
  X(Value, blank, "inp.character_type=eow_dlmtr") \
  X(Ptr, end, "cur_word_end")                    \
  X(Ptr, prev, "prev_word_start")                \
  X(Ptr, prev_end, "prev_word_end")              \
  X(Text, tout, "elision.ce_after_tout")         \
  X(Text, est, "elision.ce_after_est")           \
  X(Text, c_est_ce, "elision.c_est_ce")
RVM_USES(CeElisionUses, CE_ELISION_USES);

// There are two ways to a yes: the spelling of the word before, which is enough alone, or a que
// further on with the fixed phrase written right before it.
bool ce_vow_elision(rvm::Rule& r, const CeElisionUses& u, ShortVar) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  if (spells(r, u.inp, u.prev.get(r), u.prev_end.get(r), u.tout, a, b) ||
      spells(r, u.inp, u.prev.get(r), u.prev_end.get(r), u.est, a, b))
    return true;
  // c'est ce que...: the que further on, and "c'est ce" written before it.
  uint32_t que = 0;
  // The search goes over at most 16 words after the current one and stops at the first que.
  // Without one there is no anchor to read back from, and the answer is no.
  for (uint32_t x = u.end.get(r), n = 0; x != 0 && n < 16 && que == 0; ++n) {
    const uint32_t w = r.token_after(x, u.word);
    if (w == 0) break;
    if (r.token_is(w, u.que)) que = w;
    x = rvm::tok_right(w);
  }
  if (que == 0) return false;
  std::vector<uint32_t> back;
  uint32_t at = 0;
  // Reading back from que stops once as many tokens are held as the phrase has, each put in at the
  // front so that back is in text order.
  for (uint32_t x = r.context(rvm::tok_left(que), u.inp, Dir::left); x != 0 && static_cast<int>(back.size()) < u.c_est_ce.count;) {
    const uint32_t t = r.step(x, u.inp, Dir::left);
    if (t == 0) break;
    // A mark moves the position but is not counted, so marks between the letters do not spoil the
    // comparison.
    if (rvm::is_mark(t)) {
      x = t;
      continue;
    }
    // Blanks are skipped only while nothing has been gathered. In "c'est ce que" the blank before
    // que is dropped, then e and c are taken, and the blank before ce is kept and has to match.
    if (!(back.empty() && r.token_is(t, u.blank))) back.insert(back.begin(), t);
    x = rvm::tok_left(t);
    at = x;
  }
  // at is the left edge of the last token taken. It must lie on the word stream, so the phrase
  // cannot begin inside a longer word; a text that ran out early fails on the count.
  if (static_cast<int>(back.size()) != u.c_est_ce.count || !r.on_stream(at, u.word)) return false;
  for (int k = 0; k < u.c_est_ce.count; ++k)
    if (r.token_name(back[k], u.inp) != u.c_est_ce.data()[k]) return false;
  return true;
}
RVM_SHARED(ce_vow_elision);

#define LE_DE_USES(X)                            \
  X(Stream, inp, "inp")                          \
  X(Stream, phone, "phone")                      \
  X(Stream, word, "word")                        \
  X(Value, nounadj, "word.category=nounadj")     \
  X(Value, vowel, "phone.class=vow")             \
  X(Value, nasal, "phone.nasality=nasalized")    \
  X(Ptr, start, "cur_word_start")                \
  X(Ptr, end, "cur_word_end")                    \
  X(Ptr, next, "next_word_start")                \
  X(Ptr, next_end, "next_word_end")              \
  X(Ptr, prev, "prev_word_start")                \
  X(Ptr, prev_end, "prev_word_end")              \
  X(Text, beaucoup, "elision.beaucoup")          \
  X(Text, pas, "elision.pas")                    \
  X(Text, blank, "elision.blank")                \
  X(Text, tout, "elision.tout")                  \
  X(Text, meme, "elision.meme")                  \
  X(Text, suite, "elision.suite")                \
  X(Text, monde, "elision.monde")                \
  X(Text, temps, "elision.temps")
RVM_USES(LeDeUses, LE_DE_USES);

// Three contexts are tried in turn, and missing one only moves on to the next: beaucoup or pas
// before a noun or adjective, an oral vowel sounding just before the word, and tout before one of
// four listed words.
bool le_de_vow_elision(rvm::Rule& r, const LeDeUses& u) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const uint32_t next = word_at(r, u.word, u.next.get(r));
  const uint32_t prev_start = u.prev.get(r), prev_end = u.prev_end.get(r);
  if ((spells(r, u.inp, prev_start, prev_end, u.beaucoup, a, b) || spells(r, u.inp, prev_start, prev_end, u.pas, a, b)) &&
      r.token_is(next, u.nounadj))
    return true;
  // Between two blanks after an oral vowel: il a le temps, à la fin de la.
  const Letters w(r, u.inp, u.start.get(r), u.end.get(r), a, b);
  // These are the written characters on either side of the word, which is how an apostrophe or
  // other sign there is told from a blank.
  const uint32_t before = r.token_before(r.context(u.start.get(r), u.inp, Dir::left), u.inp);
  const uint32_t after = r.token_after(u.end.get(r), u.inp);
  if (w.size() == 2 && r.token_named(before, u.blank) && r.token_named(after, u.blank) && next != 0) {
    const std::vector<uint32_t> own = phones_between(r, u.phone, u.start.get(r), u.end.get(r));
    // The sound is looked up from the word's own first phone leftwards, so what is spoken before
    // it counts and not the spelling: "il a le temps" passes on the vowel of a, while "dans le"
    // does not, its vowel being nasal. If the word has no phones, last is 0.
    const uint32_t last = own.empty() ? 0 : r.token_before(rvm::tok_left(own.front()), u.phone);
    if (r.token_is(last, u.vowel) && !r.token_is(last, u.nasal)) return true;
  }
  // From here tout is required, and the next word must be spelled exactly as one of the four:
  // "tout le monde" passes, and a noun outside the list is refused.
  if (!spells(r, u.inp, prev_start, prev_end, u.tout, a, b)) return false;
  const uint32_t from = u.next.get(r), to = u.next_end.get(r);
  return spells(r, u.inp, from, to, u.meme, a, b) || spells(r, u.inp, from, to, u.suite, a, b) ||
         spells(r, u.inp, from, to, u.monde, a, b) || spells(r, u.inp, from, to, u.temps, a, b);
}
RVM_SHARED(le_de_vow_elision);

}  // namespace frfr61::phonology
