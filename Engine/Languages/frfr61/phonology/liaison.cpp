// Liaison: whether a word's final liaison consonant is spoken before the
// next word. The letter rules and the dictionaries leave the consonant,
// marked `special` liaison; here the next word's first sound and the
// categories of the words around decide, and a consonant that is not
// spoken goes. A spoken n takes the nasality off the vowel marked for it
// (bon ami: c n; certain age: E n); an and un keep theirs.
#include "Engine/Languages/frfr61/phonology/phonology.h"

namespace frfr61::phonology {

using rvm::Dir;
using rvm::PtrVar;
using rvm::ShortVar;

// Runs in stages on the word between the shared pointers cur_word_start and cur_word_end, which
// must be set before the rules are called. liaison_rules looks at the word's last phone, asks
// liaison_phone_context about the next word's start, then liaison_gcat_context about the grammar,
// which hands on to the verb, noun phrase and other rules. One refusal ends in delete_liaison_con;
// two acceptances end in denasalization. The rules pass no results but true or false: everything
// else goes through the streams and shared pointers, root_end among them, which schwa_deletion
// reads later in the same word's pass.
#define LIAISON_RULES_USES(X)                        \
  X(Stream, phone, "phone")                          \
  X(Value, liaison, "phone.special=liaison")         \
  X(Ptr, start, "cur_word_start")                    \
  X(Ptr, end, "cur_word_end")                        \
  X(Rule, phone_context, "liaison_phone_context")    \
  X(Rule, gcat_context, "liaison_gcat_context")      \
  X(Rule, delete_con, "delete_liaison_con")          \
  X(Rule, denasalize, "denasalization")
RVM_USES(LiaisonRulesUses, LIAISON_RULES_USES);

// True means that the word ended in a liaison consonant, whether it was kept or dropped.
// pre_syll_phonology_of tries the particle elision only when this is false, so returning the
// outcome of the liaison instead would send words that lost their consonant on to elision.
bool liaison_rules(rvm::Rule& r, const LiaisonRulesUses& u, ShortVar p) {
  const std::vector<uint32_t> phones = phones_between(r, u.phone, u.start.get(r), u.end.get(r));
  // Only the last phone counts: a liaison mark further inside the word is left as it is.
  if (phones.empty() || !r.token_is(phones.back(), u.liaison)) return false;
  // Sound comes before grammar, so the category rules run only when the next word can take a
  // liaison at all. The last word has no next one, fails here and loses its consonant.
  if (!r.test([&] { return r.call(u.phone_context); }))
    r.call(u.delete_con);
  else if (!r.test([&] { return r.call(u.gcat_context, p); }))
    r.call(u.delete_con);
  else
    r.call(u.denasalize, p);
  return true;
}
RVM_SHARED(liaison_rules);

#define PHONE_CONTEXT_USES(X)                      \
  X(Stream, phone, "phone")                        \
  X(Stream, inp, "inp")                            \
  X(Value, vowel, "phone.class=vow")               \
  X(Value, glide, "phone.class=glide")             \
  X(Value, vowel_letter, "inp.letter_type=vow")    \
  X(Ptr, next, "next_word_start")                  \
  X(Ptr, next_end, "next_word_end")                \
  X(Ptr, next_root_end, "next_root_end")           \
  X(Text, glide_letter, "liaison.glide_letter")    \
  X(Set, glide_roots, "liaison.glide_roots")       \
  X(Set, refusing, "liaison.refusing_words")
RVM_USES(PhoneContextUses, PHONE_CONTEXT_USES);

// Decides from the next word alone, in order: the refusing words, a vowel phone, the listed glide
// roots, then the first letter. The order matters, since a refusing word starts on a vowel and
// would pass the very next test.
bool liaison_phone_context(rvm::Rule& r, const PhoneContextUses& u) {
  const uint32_t next = u.next.get(r);
  if (next == 0) return false;
  const std::vector<uint32_t> phones = phones_between(r, u.phone, next, u.next_end.get(r));
  const uint32_t first = phones.empty() ? 0 : phones.front();
  // onze and oui begin with a vowel but take no liaison, as if their h
  // were aspirated.
  if (r.in_set(u.refusing, u.inp, u.next, u.next_end)) return false;
  // While the marker of an aspirated h stands, it is the first phone, so this test sees the marker
  // and not the vowel behind it. delete_h_aspire runs after liaison in the word's pass.
  if (r.token_is(first, u.vowel)) return true;
  const uint32_t letter = r.token_after(next, u.inp);
  // A word on a glide spelled with the glide letter links if its root is listed. The root is
  // compared up to next_root_end, so an ending does not hide it, while the refusing words above
  // are compared whole.
  if (r.token_is(first, u.glide) && r.token_named(letter, u.glide_letter) &&
      r.in_set(u.glide_roots, u.inp, u.next, u.next_root_end))
    return true;
  // A glide written with a vowel letter is accepted here: oiseau starts on a glide but on the
  // letter o.
  return r.token_is(letter, u.vowel_letter);
}
RVM_SHARED(liaison_phone_context);

// category, cat2 and cat3 are separate fields of one word token, so a word can be tested for a
// value in each, as with part and neg below.
#define GCAT_CONTEXT_USES(X)                          \
  X(Stream, inp, "inp")                               \
  X(Stream, word, "word")                             \
  X(Value, prep, "word.category=prep")                \
  X(Value, verb, "word.category=verb")                \
  X(Value, adv, "word.category=adv")                  \
  X(Value, part, "word.category=part")                \
  X(Value, neg, "word.cat2=neg")                      \
  X(Value, pastpart, "word.cat3=pastpart")            \
  X(Short, spr, "word_is_spr")                        \
  X(Ptr, start, "cur_word_start")                     \
  X(Ptr, end, "cur_word_end")                         \
  X(Ptr, next, "next_word_start")                     \
  X(Ptr, next_end, "next_word_end")                   \
  X(Ptr, next2, "next2_word_start")                   \
  X(Text, joiner, "liaison.joiner")                   \
  X(Rule, expressions, "liaison_expressions")         \
  X(Rule, verb_liaison, "verb_liaison")               \
  X(Rule, noun_phrase, "noun_phrase_liaison")         \
  X(Rule, adv_liaison, "adv_liaison")                 \
  X(Rule, other, "other_liaison")                     \
  X(Rule, tout, "tout_liaison")
RVM_USES(GcatContextUses, GCAT_CONTEXT_USES);

// The word after the joining character that follows the mark: the
// character right after it is the joiner and the word starts at or after
// the joiner's end, with only marks between.
bool joined_to(const rvm::Rule& r, const GcatContextUses& u, uint32_t end, uint32_t next) {
  const uint32_t c = r.token_after(end, u.inp);
  // A null next word counts as not joined. For a pair at the end of the sentence the check on a
  // third word is thus false, and the pair links.
  if (!r.token_named(c, u.joiner) || next == 0) return false;
  return r.only_marks_between(r.context(rvm::tok_right(c), u.inp), r.context(next, u.inp), u.inp);
}

// The first test that accepts wins, and false comes only when no test has accepted. The exception
// is a verb, whose own rule has the last word.
bool liaison_gcat_context(rvm::Rule& r, const GcatContextUses& u, ShortVar p) {
  // With the flag at 1 no category is consulted: the phone context has already decided.
  if (u.spr.get(r) == 1) return true;
  const uint32_t current = word_at(r, u.word, u.start.get(r));
  const uint32_t next = word_at(r, u.word, u.next.get(r));
  if (r.token_is(current, u.prep)) return true;
  // Two words written as one (Etats-Unis, avant-hier) link, unless a third
  // is joined on (pot-au-feu: the expressions decide).
  if (joined_to(r, u, u.end.get(r), u.next.get(r)) && !joined_to(r, u, u.next_end.get(r), u.next2.get(r)))
    return true;
  if (r.test([&] { return r.call(u.expressions); })) return true;
  // The answer for a verb is final, so anything that should link a verb on other grounds must
  // stand above this line. The hyphen in est-il, for one, has been accepted by then.
  if (r.token_is(current, u.verb)) return r.test([&] { return r.call(u.verb_liaison, p); });
  if (r.test([&] { return r.call(u.noun_phrase, p); })) return true;
  if (r.test([&] { return r.call(u.adv_liaison); })) return true;
  if (r.test([&] { return r.call(u.other, p); })) return true;
  if (r.test([&] { return r.call(u.tout); })) return true;
  // The negative particle links to a past participle directly or over exactly one adverb: in pas
  // encore allé, next is encore and next2 is allé. A second adverb between them breaks the link.
  if (r.token_is(current, u.part) && r.token_is(current, u.neg)) {
    if (r.token_is(next, u.pastpart)) return true;
    const uint32_t next2 = word_at(r, u.word, u.next2.get(r));
    if (r.token_is(next, u.adv) && r.token_is(next2, u.pastpart)) return true;
  }
  return false;
}
RVM_SHARED(liaison_gcat_context);

#define VERB_LIAISON_USES(X)                     \
  X(Stream, word, "word")                        \
  X(Value, be, "word.cat2=be")                   \
  X(Value, hav, "word.cat2=hav")                 \
  X(Value, modal, "word.cat2=modal")             \
  X(Value, verb, "word.category=verb")           \
  X(Value, prep, "word.category=prep")           \
  X(Value, nounadj, "word.category=nounadj")     \
  X(Value, adv, "word.category=adv")             \
  X(Value, det, "word.cat3=det")                 \
  X(Value, disj, "word.cat3=disj")               \
  X(Value, inf, "word.cat3=inf")                 \
  X(Ptr, start, "cur_word_start")                \
  X(Ptr, next, "next_word_start")                \
  X(Ptr, next2, "next2_word_start")
RVM_USES(VerbLiaisonUses, VERB_LIAISON_USES);

// Relies on the caller having found a verb. Forms of be and hav need only the right kind of word
// next; other verbs get no liaison unless they are modal.
bool verb_liaison(rvm::Rule& r, const VerbLiaisonUses& u, ShortVar) {
  const uint32_t current = word_at(r, u.word, u.start.get(r));
  const uint32_t next = word_at(r, u.word, u.next.get(r));
  if (r.token_is_any(current, u.be, u.hav) &&
      r.token_is_any(next, u.verb, u.prep, u.nounadj, u.adv, u.det, u.disj))
    return true;
  // A modal needs both an adverb and an infinitive after it: doit encore aller links, doit aller
  // does not. With no second word, word_at gives 0 and there is no infinitive to find.
  return r.token_is(current, u.modal) && r.token_is(next, u.adv) &&
         r.token_is(word_at(r, u.word, u.next2.get(r)), u.inf);
}
RVM_SHARED(verb_liaison);

#define NOUN_PHRASE_USES(X)                      \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Value, det, "word.cat3=det")                 \
  X(Value, num, "word.cat3=num")                 \
  X(Value, pro, "word.category=pro")             \
  X(Value, verb, "word.category=verb")           \
  X(Value, nounadj, "word.category=nounadj")     \
  X(Value, pl, "word.number=pl")                 \
  X(Value, sg, "word.number=sg")                 \
  X(Value, prenom, "word.cat2=prenom")           \
  X(Value, wh, "word.cat2=wh")                   \
  X(Value, subj, "word.cat2=subj")               \
  X(Ptr, start, "cur_word_start")                \
  X(Ptr, next, "next_word_start")                \
  X(Ptr, prev_end, "prev_word_end")              \
  X(Text, joiner, "liaison.joiner")
RVM_USES(NounPhraseUses, NOUN_PHRASE_USES);

// Two separate cases. Before a noun or adjective the first block gives the whole answer; before a
// pronoun or verb only a pronoun or a wh determiner can link.
bool noun_phrase_liaison(rvm::Rule& r, const NounPhraseUses& u, ShortVar) {
  const uint32_t current = word_at(r, u.word, u.start.get(r));
  const uint32_t next = word_at(r, u.word, u.next.get(r));
  if (!r.token_is_any(current, u.det, u.pro, u.nounadj)) return false;
  if (r.token_is(next, u.nounadj)) {
    if (r.token_is(current, u.det)) return true;
    // Must stay ahead of the plural test and the walk back, either of which could accept a pair of
    // numbers.
    if (r.token_is(current, u.num) && r.token_is(next, u.num)) return false;
    // The test is for not singular rather than for plural, so a next word with no number marked
    // links too.
    if (r.token_is(current, u.nounadj) && r.token_is(current, u.pl) && !r.token_is(next, u.sg)) return true;
    // Back over the run of nouns and adjectives that ends with this word;
    // the run's first word decides (un ancien élève, un bon ami: the run
    // starts after the article, and a prenominal word at its head links).
    uint32_t w = current, before = r.token_before(rvm::tok_left(current), u.word);
    // In un bon ancien ami, with ancien as the current word, the walk moves w to bon and stops at
    // un, so bon is tested for prenom. In un bon ami it does not move, and bon is tested itself.
    // The walk takes at most 64 steps.
    for (int n = 0; r.token_is(before, u.nounadj) && n < 64; ++n) {
      w = before;
      before = r.token_before(rvm::tok_left(w), u.word);
    }
    return r.token_is(w, u.prenom);
  }
  if (!(r.token_is(current, u.pro) || (r.token_is(current, u.wh) && r.token_is(current, u.det)))) return false;
  if (!r.token_is_any(next, u.pro, u.verb)) return false;
  // Written joined to the word before (dit-il, sont-ils): only a subject
  // pronoun links, to the same pronoun or verb after it (sont-ils allés,
  // vont-elles y aller). The word after that is no test of it: read there,
  // sont-ils allés à Paris and a question ending on its participle lost
  // their liaison.
  const uint32_t joiner = r.token_before(r.context(u.start.get(r), u.inp, Dir::left), u.inp);
  // The hyphen must touch both words. With a blank before it, as in a spaced dash, more than marks
  // lie between prev_word_end and the hyphen, and the word counts as unjoined.
  const bool joined = r.token_named(joiner, u.joiner) && u.prev_end.get(r) != 0 &&
                      r.only_marks_between(r.context(u.prev_end.get(r), u.inp), rvm::tok_left(joiner), u.inp);
  // Unjoined, the pair links as it stands: ils ont, nous avons.
  if (!joined) return true;
  // An object pronoun after a hyphen is refused here, as in laissez-les entrer.
  return r.token_is(current, u.subj) && r.token_is_any(next, u.pro, u.verb);
}
RVM_SHARED(noun_phrase_liaison);

#define OTHER_LIAISON_USES(X)                    \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Value, connect, "word.cat2=connect")         \
  X(Value, det, "word.cat3=det")                 \
  X(Value, pro, "word.category=pro")             \
  X(Ptr, start, "cur_word_start")                \
  X(Ptr, end, "cur_word_end")                    \
  X(Ptr, next, "next_word_start")                \
  X(Text, quand, "liaison.quand")                \
  X(Text, dont, "liaison.dont")
RVM_USES(OtherLiaisonUses, OTHER_LIAISON_USES);

// Serves connecting words, and quand and dont, which are recognized by the letters at the word's
// end and not by a category. They link only to a determiner or a pronoun: quand il, dont un.
bool other_liaison(rvm::Rule& r, const OtherLiaisonUses& u, ShortVar) {
  const uint32_t current = word_at(r, u.word, u.start.get(r));
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const Letters w(r, u.inp, u.start.get(r), u.end.get(r), a, b);
  const bool qualifies = r.token_is(current, u.connect) || w.ends(w.size(), u.quand) || w.ends(w.size(), u.dont);
  if (!qualifies) return false;
  const uint32_t next = word_at(r, u.word, u.next.get(r));
  return r.token_is(next, u.det) || r.token_is(next, u.pro);
}
RVM_SHARED(other_liaison);

#define DENASAL_USES(X)                          \
  X(Stream, phone, "phone")                      \
  X(Value, vowel, "phone.class=vow")             \
  X(Value, denas, "phone.special=denas")         \
  X(Text, n, "liaison.n")                        \
  X(Text, o_nasal, "liaison.o_nasal")            \
  X(Text, e_nasal, "liaison.e_nasal")            \
  X(Text, c, "liaison.c")                        \
  X(Text, e_open, "liaison.e_open")              \
  X(Ptr, start, "cur_word_start")                \
  X(Ptr, end, "cur_word_end")
RVM_USES(DenasalUses, DENASAL_USES);

// The vowel's stretch takes the oral phone in its place.
void replace_phone(rvm::Rule& r, uint32_t vowel, const rvm::use::Text& by) {
  r.insert(by, r.ptr_local(rvm::tok_left(vowel)), r.ptr_local(rvm::tok_right(vowel)));
}

// Called once the consonant is to be spoken, and it looks at the word's own phones only. It
// returns true even when there is nothing to change.
bool denasalization(rvm::Rule& r, const DenasalUses& u, ShortVar) {
  const std::vector<uint32_t> phones = phones_between(r, u.phone, u.start.get(r), u.end.get(r));
  // Another final consonant, such as z or t, leaves the vowel nasal.
  if (phones.empty() || !r.token_named(phones.back(), u.n)) return true;
  // The search starts just left of the final n. For bon, with phones b, nasal o and n, k starts at
  // 2 and the first phone tested is number 1. A word that is only n runs no step.
  for (std::size_t k = phones.size() - 1; k-- > 0;) {
    const uint32_t v = phones[k];
    // An unmarked vowel or a consonant does not end the search, which goes on to the left.
    if (!(r.token_is(v, u.vowel) && r.token_is(v, u.denas))) continue;
    if (r.token_named(v, u.o_nasal))
      replace_phone(r, v, u.c);
    else if (r.token_named(v, u.e_nasal))
      replace_phone(r, v, u.e_open);
    // Only the marked vowel nearest the n is handled, and one with neither of the two names stays
    // as it is. Stopping here also means the phone list, read before the replacement, is not used
    // after it.
    return true;
  }
  return true;
}
RVM_SHARED(denasalization);

#define DELETE_CON_USES(X)                           \
  X(Stream, phone, "phone")                          \
  X(Stream, morph, "morph")                          \
  X(Ptr, start, "cur_word_start")                    \
  X(Ptr, end, "cur_word_end")                        \
  X(Ptr, root_end, "root_end")                       \
  X(Rule, delete_morph, "delete_morph_from_left")    \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(DeleteConUses, DELETE_CON_USES);

// Removes the last phone without looking at its mark, so the caller must have checked that it is
// the liaison consonant.
bool delete_liaison_con(rvm::Rule& r, const DeleteConUses& u) {
  const std::vector<uint32_t> phones = phones_between(r, u.phone, u.start.get(r), u.end.get(r));
  if (phones.empty()) return true;
  const PtrVar p = r.ptr_local(rvm::tok_left(phones.back()));
  // When a morph boundary stands at the consonant's left edge, the morph stretch from there to the
  // word's end goes first, and the root then reaches the word's end. schwa_deletion takes its
  // phones up to root_end, so an old value there would change which schwa it finds.
  if (r.on_stream(p.get(), u.morph)) {
    r.test([&] { return r.call(u.delete_morph, p, u.end); });
    u.root_end.set(r, u.end.get(r));
  }
  const PtrVar q = r.ptr_local(rvm::tok_right(phones.back()));
  r.test([&] { return r.call(u.delete_phone, p, q); });
  return true;
}
RVM_SHARED(delete_liaison_con);

}  // namespace frfr61::phonology
