// The homograph words (dictionary 7): words spelled alike and said apart,
// each entry's action choosing its phones by the word's own tags, by its
// neighbours' tags and letters, by a capital, and by three tests of its
// own: whether the word after a numeral is a noun it modifies (six
// enfants, huit jours), the final consonant of six and dix, and whether
// fils means threads (des fils électriques) or sons.
#include "Engine/Languages/frfr61/categories/categories.h"
#include "Engine/Languages/frfr61/dictionaries/dictionaries.h"
#include "Engine/Languages/frfr61/dictionaries/homographs.h"

namespace frfr61::dictionaries {
namespace {

using rvm::Dir;
using rvm::PtrVar;
using Text = rvm::use::Text;

// The actions French says its own way: poêle as France says it, tandis
// before que and qu'il(s), œufs, and the names Marc, Agen, Saint-Cloud,
// Saint-Ouen, Saint-Tropez and lest.
#define FRANCE_HOMOG_ACTIONS(A, X) \
  A(X, poele) A(X, tandis) A(X, oeufs) A(X, marc) A(X, agen) A(X, cloud) A(X, ouen) A(X, tropez) A(X, lest)
#define FRANCE_HOMOG_TEXTS(T, X)                                                                                   \
  T(X, poele) T(X, tandis_s) T(X, tandis) T(X, tandis_que) T(X, tandis_quil) T(X, tandis_qu_il) T(X, tandis_s_letter) T(X, oeufs_pl)  \
  T(X, oeufs) T(X, oeufs_douze) T(X, marc_name) T(X, marc) T(X, agen) T(X, agen_name) T(X, agen_other) T(X, cloud) \
  T(X, cloud_d) T(X, ouen_saint) T(X, ouen) T(X, tropez) T(X, tropez_saint) T(X, tropez_other) T(X, lest)          \
  T(X, lest_de_navire) T(X, lest_du_bord)

#define FREN_HOMOG_WORDS_USES(X)                   \
  HOMOG_COMMON_USES(X)                             \
  X(Short, own_dialect, "stanfren_dialect")        \
  FRANCE_HOMOG_ACTIONS(HOMOG_ACTION_USE, X)        \
  FRANCE_HOMOG_TEXTS(HOMOG_TEXT_USE, X)
RVM_USES(FrenHomogWordsUses, FREN_HOMOG_WORDS_USES);

using Homograph = homographs::Homograph<FrenHomogWordsUses>;

bool branch(rvm::Rule& r, const FrenHomogWordsUses& u, const Homograph& h, int32_t code) {
  const uint32_t own = h.own(), prev = h.prev(), next = h.next();
  if (code == u.a_poele) return !h.own_dialect() || h.insert(u.poele);
  if (code == u.a_tandis) {
    // qu'il is read whole and as the proclitic split leaves it (qu' a word
    // of its own), so that a sentence says the s as the word alone does.
    bool que = h.word_begins(next, {&u.tandis_que}, true);
    for (const auto* quil : {&u.tandis_quil, &u.tandis_qu_il})
      que = que || h.word_begins(next, {quil}, true) || h.word_begins(next, {quil, &u.tandis_s_letter}, true);
    return h.insert(que ? u.tandis_s : u.tandis);
  }
  if (code == u.a_oeufs)
    return h.insert(h.tagged(own, u.pl) || h.word_is(prev, u.oeufs_douze) ? u.oeufs_pl : u.oeufs);
  if (code == u.a_marc) return h.insert(r.call(u.is_proper_name, u.match_start) ? u.marc_name : u.marc);
  if (code == u.a_agen)
    return h.insert(u.agen) && h.append(r.call(u.is_proper_name, u.match_start) ? u.agen_name : u.agen_other);
  if (code == u.a_cloud) return h.insert(u.cloud) && (h.after_marker_capital() || h.append(u.cloud_d));
  if (code == u.a_ouen) return h.insert(h.after_marker_capital() ? u.ouen_saint : u.ouen);
  if (code == u.a_tropez) return h.insert(u.tropez) && h.append(h.after_marker_capital() ? u.tropez_saint : u.tropez_other);
  if (code == u.a_lest) {
    if (!h.insert(u.lest)) return false;
    const uint32_t a = h.after({&u.lest_de_navire});
    if (a != 0 && word_boundary(r, u, a)) return h.append(u.ending2);
    const uint32_t b = h.after({&u.lest_du_bord});
    if (b != 0 && word_boundary(r, u, b)) return true;
    return h.liaison(u.liaison_t);
  }
  return false;
}

bool fren_homog_words(rvm::Rule& r, const FrenHomogWordsUses& u, PtrVar start, PtrVar end) {
  return homographs::lookup(r, u, start, end,
                            [&](const Homograph& h, int32_t code) { return branch(r, u, h, code); });
}

#define SIX_DIX_FINAL_CON_USES(X)                    \
  X(Stream, phone, "phone")                          \
  X(Value, liaison, "phone.special=liaison")         \
  X(Text, liaison_z, "dict.liaison_z")               \
  X(Text, final_s, "homog.six_dix.final")            \
  X(Rule, is_prenom_modifier, "is_prenom_modifier")
RVM_USES(SixDixFinalConUses, SIX_DIX_FINAL_CON_USES);

// Before a noun it counts, a liaison z (six enfants, six livres); alone or
// before anything else, its s said (j'en ai six).
bool six_dix_final_con(rvm::Rule& r, const SixDixFinalConUses& u, PtrVar end) {
  if (end.get() == 0) return true;
  const bool modifier = r.call(u.is_prenom_modifier, end);
  if (modifier)
    append_liaison(r, u, u.liaison_z, end);
  else
    append(r, u, u.final_s, end);
  return true;
}

#define IS_PRENOM_MODIFIER_USES(X)                   \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Value, nounadj, "word.category=nounadj")         \
  X(Value, num, "word.cat3=num")                     \
  X(Set, numerals, "nouns.numerals")                 \
  X(Ptr, null_ptr, "null_ptr")
RVM_USES(IsPrenomModifierUses, IS_PRENOM_MODIFIER_USES);

// The next word is a noun or adjective the word counts: not itself a
// number, unless it is one of the numerals that act as nouns (six
// premiers).
bool is_prenom_modifier(rvm::Rule& r, const IsPrenomModifierUses& u, PtrVar end) {
  const PtrVar first = r.ptr_local(), second = r.ptr_local();
  const uint32_t next = end.get() == 0 ? 0 : r.token_after(r.context(end.get(), u.word), u.word, 0, u.phrase);
  if (next != 0 && r.token_is(next, u.nounadj)) {
    first.set(r, rvm::tok_left(next));
    second.set(r, rvm::tok_right(next));
  }
  if (second.get() == u.null_ptr.get(r)) return false;
  if (!r.token_is(next, u.num)) return true;
  return r.in_set(u.numerals, u.inp, first, second);
}

#define FILS_IS_THREAD_USES(X)                                \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Fence, phrase, "inton_phr")                               \
  X(Ptr, null_ptr, "null_ptr")                                \
  X(Ptr, next_start, "next_word_start")                       \
  X(Ptr, next_end, "next_word_end")                           \
  X(Ptr, next2_start, "second_next_word_start")               \
  X(Ptr, next2_end, "second_next_word_end")                   \
  X(Text, thread1, "fils.electriqu")                          \
  X(Text, thread2, "fils.telephoniques")                      \
  X(Text, thread3, "fils.conducteurs")                        \
  X(Text, de, "fils.de")                                      \
  X(Text, of1, "fils.de_couleur")                             \
  X(Text, of2, "fils.de_coton")                               \
  X(Text, of3, "fils.de_fer")                                 \
  X(Text, of_de, "fils.de_word")                              \
  X(Text, of_du, "fils.du_word")                              \
  X(Text, stuff1, "fils.fer")                                 \
  X(Text, stuff2, "fils.laine")                               \
  X(Text, stuff3, "fils.lin")                                 \
  X(Text, stuff4, "fils.electricite")
RVM_USES(FilsIsThreadUses, FILS_IS_THREAD_USES);

// fils means threads when the words after it speak of wires or stuff
// (fils électriques, fils de couleur, fils de laine).
// The word's own start is not read: only the words after it decide.
bool fils_is_thread(rvm::Rule& r, const FilsIsThreadUses& u, PtrVar /*start*/, PtrVar end) {
  if (end.get() == 0) return false;
  const uint32_t next = r.token_after(r.context(end.get(), u.word), u.word);
  const uint32_t next2 = next == 0 ? 0 : r.token_after(rvm::tok_right(next), u.word);
  if (next != 0) {
    u.next_start.set(r, rvm::tok_left(next));
    u.next_end.set(r, rvm::tok_right(next));
  }
  if (next2 != 0) {
    u.next2_start.set(r, rvm::tok_left(next2));
    u.next2_end.set(r, rvm::tok_right(next2));
  }
  if (next == 0 || u.next_start.get(r) == u.null_ptr.get(r)) return false;
  auto begins = [&](uint32_t from, std::initializer_list<const Text*> parts) {
    uint32_t at = from;
    for (const Text* t : parts)
      if ((at = read_letters(r, u, at, *t, Dir::right)) == 0) return uint32_t{0};
    return at;
  };
  const uint32_t s = u.next_start.get(r);
  if (begins(s, {&u.thread1}) || begins(s, {&u.thread2}) || begins(s, {&u.thread3})) return true;
  if (begins(s, {&u.de, &u.of1}) || begins(s, {&u.de, &u.of2}) || begins(s, {&u.de, &u.of3})) return true;
  if (next2 == 0) return false;
  auto exactly = [&](const Text& t) {
    const uint32_t at = begins(s, {&t});
    return at != 0 && (at == u.next_end.get(r) || r.only_marks_between(at, u.next_end.get(r), u.inp));
  };
  if (!exactly(u.of_de) && !exactly(u.of_du)) return false;
  const uint32_t s2 = u.next2_start.get(r);
  return begins(s2, {&u.stuff1}) || begins(s2, {&u.stuff2}) || begins(s2, {&u.stuff3}) || begins(s2, {&u.stuff4});
}

}  // namespace

RVM_SHARED_LOCALS(fren_homog_words, 24);
RVM_SHARED_LOCALS(six_dix_final_con, 8);
RVM_SHARED_LOCALS(is_prenom_modifier, 8);
RVM_SHARED_LOCALS(fils_is_thread, 8);

}  // namespace frfr61::dictionaries
