// The vowel letters: the branch of the walk that settles a vowel's length
// from the letters after it (a doubled vowel, a lengthening h, the end of
// the stem, ß, ch, two consonants, an open syllable, one final consonant)
// and hands the letters it cannot settle to their own rules, which read the
// vowel pairs and the letter groups that begin with them.
#include "Engine/Languages/dede61/letters/letter_span.h"
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/dede61/letters/letters.h"
#include "Engine/Languages/dede61/syllables/syllables_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace dede61::letters {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

#define VOWEL_USES(X)                           \
  LETTER_COMMON_USES(X)                         \
  X(Stream, word, "word")                       \
  X(Value, noun, "word.category=noun")          \
  X(Ptr, word_token_start, "word_token_start")  \
  X(Set, ei_open, "words.set_15")               \
  X(Set, e_short_open, "words.set_16")          \
  X(Set, ea_as_i, "words.set_17")               \
  X(Set, umlaut_short_sz, "words.set_18")       \
  X(Set, long_before_sz, "words.set_19")        \
  X(Set, long_before_ch, "words.set_20")        \
  X(Set, long_before_two, "words.set_21")       \
  X(Set, u_short_before_ch, "words.set_22")     \
  X(Set, short_before_h, "words.set_23")        \
  X(Set, short_before_final, "words.set_24")    \
  X(Set, iu_long_before_final, "words.set_25")  \
  X(Set, ai_as_e, "words.set_26")               \
  X(Set, au_as_o, "words.set_27")               \
  X(Set, ie_apart, "words.set_28")              \
  X(Set, last_stressed, "words.set_139")        \
  X(Texts, stressed_open, syllables::kStressedOpen) \
  X(Set, final_syll_kept, "words.set_160")      \
  X(Text, e_acute, "letter.e_acute")            \
  X(Text, gn, "letter.gn")                      \
  X(Text, nz, "letter.nz")                      \
  X(Text, z, "letter.z")                        \
  X(Text, er, "letter.er")                      \
  X(Text, ne, "letter.ne")                      \
  X(Text, au, "letter.au")                      \
  X(Text, eh, "letter.eh")                      \
  X(Text, tier, "letter.tier")                  \
  X(Text, st, "letter.st")                      \
  X(Text, ei, "letter.ei")                      \
  X(Text, ine, "letter.ine")                    \
  X(Text, q, "letter.q")                        \
  X(Text, smus, "letter.smus")                  \
  X(Text, sten, "letter.sten")                  \
  X(Text, ph_a, "letter_phone.a")               \
  X(Text, ph_A, "letter_phone.A")               \
  X(Text, ph_e, "letter_phone.e")               \
  X(Text, ph_E, "letter_phone.E")               \
  X(Text, ph_schwa, "letter_phone.schwa")       \
  X(Text, ph_E_long, "letter_phone.E_long")     \
  X(Text, ph_o, "letter_phone.o")               \
  X(Text, ph_O, "letter_phone.O")               \
  X(Text, ph_u, "letter_phone.u")               \
  X(Text, ph_U, "letter_phone.U")               \
  X(Text, ph_y, "letter_phone.y")               \
  X(Text, ph_Y, "letter_phone.Y")               \
  X(Text, ph_oe, "letter_phone.oe")             \
  X(Text, ph_OE, "letter_phone.OE")             \
  X(Text, ph_e_U, "letter_phone.e_U")           \
  X(Text, ph_E_long_U, "letter_phone.E_long_U") \
  X(Text, ph_j_schwa, "letter_phone.j_schwa")   \
  X(Text, ph_w, "letter_phone.w")               \
  X(Rule, long_vowel, "insert_long_vowel")      \
  X(Rule, short_vowel, "insert_short_vowel")    \
  X(Rule, rule_a, "apply_ger_a_rules")          \
  X(Rule, rule_ae, "apply_ger_a_umlaut_rules")  \
  X(Rule, rule_e, "apply_ger_e_rules")          \
  X(Rule, rule_i, "apply_ger_i_rules")          \
  X(Rule, rule_o, "apply_ger_o_rules")          \
  X(Rule, rule_u, "apply_ger_u_rules")
RVM_USES(VowelUses, VOWEL_USES);

using VowelSpan = LetterSpan<VowelUses>;

// A vowel letter and its phone.
struct VowelPhone {
  Text VowelUses::*letter;
  Text VowelUses::*phone;
};
// Every vowel letter the letter normaliser leaves, y (which the rule for
// y hands on as a vowel) and an é it kept, each with its long and its short
// phone: a letter without one would leave its span without a sound.
constexpr VowelPhone kLong[] = {
    {&VowelUses::a, &VowelUses::ph_a},  {&VowelUses::ae, &VowelUses::ph_E_long}, {&VowelUses::e, &VowelUses::ph_e},
    {&VowelUses::e_acute, &VowelUses::ph_e}, {&VowelUses::i, &VowelUses::ph_i}, {&VowelUses::o, &VowelUses::ph_o},
    {&VowelUses::oe, &VowelUses::ph_oe}, {&VowelUses::u_, &VowelUses::ph_u},  {&VowelUses::ue, &VowelUses::ph_y},
    {&VowelUses::y, &VowelUses::ph_y},
};
constexpr VowelPhone kShort[] = {
    {&VowelUses::a, &VowelUses::ph_A},  {&VowelUses::ae, &VowelUses::ph_E},   {&VowelUses::e, &VowelUses::ph_E},
    {&VowelUses::i, &VowelUses::ph_I},  {&VowelUses::o, &VowelUses::ph_O},    {&VowelUses::oe, &VowelUses::ph_OE},
    {&VowelUses::u_, &VowelUses::ph_U}, {&VowelUses::ue, &VowelUses::ph_Y},   {&VowelUses::y, &VowelUses::ph_Y},
    {&VowelUses::e_acute, &VowelUses::ph_E},
};

// The phone of the first row whose letter follows the first mark goes over
// the span; a letter of no row gets none.
template <const auto& Table>
bool insert_vowel(rvm::Rule& r, const VowelUses& u, PtrVar a, PtrVar b) {
  VowelSpan l(r, u, a, b);
  for (const VowelPhone& row : Table)
    if (l.is(u.*row.letter) && l.when([&] { return l.put(u.*row.phone); })) break;
  return true;
}

// The letter before the mark, inside the morph, spells the one-letter
// literal; 0 when there is none.
uint32_t letter_before(rvm::Rule& r, const VowelUses& u, uint32_t mark) {
  const uint32_t at = r.context(mark, u.inp, rvm::leftwards);
  return at == 0 ? 0 : r.token_before(at, u.inp, u.morph);
}

// Only consonant letters lie between the root's start and the vowel.
bool first_vowel_of_root(rvm::Rule& r, const VowelUses& u, PtrVar a) {
  for (uint32_t x = r.context(a.get(), u.inp, rvm::leftwards), t = 0; x != 0; x = rvm::tok_left(t)) {
    if (r.only_marks_between(u.root_start.get(r), x, u.inp)) break;
    t = r.token_before(x, u.inp);
    if (t == 0) break;
    if (!r.token_is(t, u.con)) return false;
  }
  return true;
}

// An e before the root's final l or r, after a consonant and a vowel
// before it, is the reduced vowel of the root's last syllable (Insel,
// Onkel, Engel, Ader-n): the strippers leave that -el or -er on a root
// whose only other vowel begins it, and the e before the one final
// consonant would read long. The loans whose e is stressed keep it
// (Hotel, Kamel, Juwel).
bool reduced_final_syllable(rvm::Rule& r, const VowelUses& u, VowelSpan& l, PtrVar a, bool own_vowel) {
  if (!l.when([&] { return l.next(u.l) || l.next(u.r_); })) return false;
  if (l.root_in(u.last_stressed) || l.root_in(u.final_syll_kept)) return false;
  const uint32_t before = letter_before(r, u, a.get());
  if (before == 0 || !r.token_is(before, u.con)) return false;
  // The vowel before may stand in the morph before the root, as the an of
  // An|gel, unless the root's own is asked for.
  for (uint32_t at = rvm::tok_left(before);;) {
    if (own_vowel && r.boundary_over_marks(at, u.inp, u.morph, rvm::leftwards)) return false;
    const uint32_t k = letter_before(r, u, at);
    if (k == 0) return false;
    if (r.token_is(k, u.vow)) return true;
    at = rvm::tok_left(k);
  }
}

bool assign_ger_vowel_diaphons(rvm::Rule& r, const VowelUses& u, PtrVar a, PtrVar b) {
  VowelSpan l(r, u, a, b);
  const auto lengthen = [&] { return r.call(u.long_vowel, a, b); };
  const auto shorten = [&] { return r.call(u.short_vowel, a, b); };
  const auto root_in = [&](const rvm::use::Set& s) { return l.root_in(s); };
  const auto next_of = [&](std::initializer_list<const Text*> ts) {
    for (const Text* t : ts)
      if (l.when([&] { return l.next(*t); })) return t;
    return static_cast<const Text*>(nullptr);
  };
  // 1. aa, ee, oo, both letters in the stem's own morph. An ending cut
  // through a doubled vowel (See|n read se|en: Seen, Feen, Ideen) already
  // has its phones over its first letter, so the stem keeps its own e, a
  // stem-final one, and the ending its schwa; a long vowel over both would
  // overlap the ending's phones and the word would lose its vowel.
  for (const Text* t : {&u.a, &u.e, &u.o})
    if (l.is(*t) && l.when([&] { return l.take_all({t}, Reach::within); })) return lengthen();
  // 2. The lengthening h, unless a vowel follows it in the morph.
  if (l.when([&] {
        return l.take_all({&u.h}, Reach::within) && !(l.after(Reach::within) && l.then_type(u.vow));
      }))
    return lengthen();
  // 3. The stem's last letter. A last u after a consonant other than r,
  // with a vowel of the root before it, is the glide before the ending's
  // e (Statu|e, Statu|en), as it is before the a of Januar.
  if (l.last_of_root()) {
    if (l.is(u.u_) && !first_vowel_of_root(r, u, a)) {
      const uint32_t before = letter_before(r, u, a.get());
      const uint32_t after = r.token_after(u.root_end.get(r), u.inp);
      if (r.token_is(before, u.con) && !r.token_named(before, u.r_) && r.token_named(after, u.e))
        return l.put(u.ph_w);
    }
    return lengthen();
  }
  // 4. Before ß.
  if (l.when([&] { return l.next(u.sz); })) {
    if (l.is(u.ae) || l.is(u.ue)) return root_in(u.umlaut_short_sz) ? shorten() : lengthen();
    return root_in(u.long_before_sz) ? lengthen() : shorten();
  }
  // 5. Before ch: u and y long where nothing but a vowel follows.
  if (l.when([&] { return l.next(u.ch); })) {
    const bool closed = l.when([&] { return l.after() && l.then(u.ch) && r.token_next(u.inp) && r.is(u.con); });
    if ((l.is(u.u_) || l.is(u.y)) && !closed && !root_in(u.u_short_before_ch)) return lengthen();
    return root_in(u.long_before_ch) ? lengthen() : shorten();
  }
  // 6. Before two consonants (x counts as two). A stop or f before l or r
  // can open the next syllable, which leaves the vowel long (Adler,
  // Makler, Zebra); an s there closes the vowel's own (Islam, Oslo).
  if (l.when([&] { return (l.after() && l.then_type(u.con) && l.then_type(u.con)) || l.next(u.x); })) {
    const Text* first = next_of({&u.p, &u.t, &u.k, &u.b, &u.d, &u.g, &u.f, &u.v, &u.c});
    const auto second_of = [&](std::initializer_list<const Text*> ts, bool ending) {
      return l.when([&] {
        if (!(l.after() && r.over_token())) return false;
        for (const Text* t : ts)
          if (r.text(*t)) return !ending || l.scan_at_root_end();
        return false;
      });
    };
    const bool stop = first != nullptr && first != &u.c;
    if (stop && second_of({&u.r_, &u.l, &u.n}, true)) return lengthen();
    // qu, whose u the letter normaliser made the consonant, is one onset
    // of k and v as a stop and r are: it opens the next syllable, and the
    // vowel before it is long (Requiem; Frequenz, Äquator unstressed).
    if (l.when([&] { return l.next(u.q); }) && second_of({&u.u_}, false)) return lengthen();
    if (first != nullptr && first != &u.v && (second_of({&u.l}, false) || second_of({&u.r_}, false))) return lengthen();
    const bool before_h = (first == &u.p || first == &u.t || first == &u.g) && second_of({&u.h}, false);
    if (before_h || l.when([&] { return l.next(u.gn); })) return root_in(u.short_before_h) ? shorten() : lengthen();
    return root_in(u.long_before_two) ? lengthen() : shorten();
  }
  // 7. An open syllable. The e of a root's last -el or -er opens one only
  // before the next morph's vowel, and is as reduced there as at the
  // word's end (Enkel-in, Änder-ung, Esel-in) when the root has a vowel of
  // its own before it (a compound's Schul|fer-ien keeps its full e).
  if (l.when([&] { return l.after() && l.then_type(u.con) && r.token_next(u.inp) && r.is(u.vow); })) {
    if (!l.is(u.e)) return lengthen();
    const bool last_of_root = l.when([&] { return l.after() && r.over_token() && l.scan_at_root_end(); });
    if (last_of_root && reduced_final_syllable(r, u, l, a, true)) return l.put(u.ph_schwa);
    return r.call(u.rule_e, a, b);
  }
  // 8. Before the stem's one final consonant.
  if (l.when([&] { return l.after() && l.then_type(u.con) && l.scan_at_root_end(); })) {
    if (root_in(u.short_before_final)) return shorten();
    const bool i = l.is(u.i);
    if (u.one_syllable.get(r) == 0 && (i || l.is(u.u_))) {
      if (root_in(u.iu_long_before_final)) return lengthen();
      if (next_of({&u.n, &u.r_, &u.t}) != nullptr) return lengthen();
      // The loans' final -iz is long (Justiz, Miliz, Indiz); their -ik is
      // long only by stem, unstressed it is short (Logik, Technik).
      if (i && next_of({&u.b, &u.d, &u.f, &u.l, &u.z, &u.p, &u.v, &u.m}) != nullptr) return lengthen();
      // -is before an e the stem lost: Krise, Prise.
      const uint32_t last = letter_before(r, u, u.root_end.get(r));
      const uint32_t before = last == 0 ? 0 : letter_before(r, u, rvm::tok_left(last));
      const uint32_t after = r.token_after(u.root_end.get(r), u.inp);
      if (r.token_named(last, u.s) && r.token_named(before, u.i) && r.token_named(after, u.e)) return lengthen();
      return shorten();
    }
    // -ow of the Slavic names: a silent w.
    if (l.is(u.o) && l.when([&] { return l.take_all({&u.w}) && l.put(u.ph_o); })) return true;
    if (l.is(u.e) && reduced_final_syllable(r, u, l, a, false)) return l.put(u.ph_schwa);
    return lengthen();
  }
  // 9. The letter's own rule.
  const struct {
    const Text* letter;
    const rvm::use::Rule* rule;
  } own[] = {{&u.a, &u.rule_a}, {&u.ae, &u.rule_ae}, {&u.e, &u.rule_e},
             {&u.i, &u.rule_i}, {&u.o, &u.rule_o},   {&u.u_, &u.rule_u}};
  for (const auto& o : own)
    if (l.is(*o.letter)) return r.call(*o.rule, a, b);
  return lengthen();
}

// ä: äu the diphthong, or ä and u apart before a root's one final
// consonant (Matthäus); else the long ä.
bool apply_ger_a_umlaut_rules(rvm::Rule& r, const VowelUses& u, PtrVar a, PtrVar b) {
  VowelSpan l(r, u, a, b);
  if (l.when([&] {
        if (!l.take_all({&u.u_}, Reach::within)) return false;
        const bool apart = u.one_syllable.get(r) == 0 &&
                           l.when([&] { return l.after(Reach::within) && l.then_type(u.con) && l.scan_at_root_end(); });
        return apart ? l.put(u.ph_E_long_U) : l.put(u.ph_oj);
      }))
    return true;
  return l.put(u.ph_E_long);
}

// a: ay at the end of a longer stem e (okay); ai apart where a suffix-like
// rest shows it (naiv, Archaismus, Ukraine), e by stem, else the diphthong;
// ay the diphthong; au the diphthong or, by stem, o; else the long a.
bool apply_ger_a_rules(rvm::Rule& r, const VowelUses& u, PtrVar a, PtrVar b) {
  VowelSpan l(r, u, a, b);
  if (u.one_syllable.get(r) == 0 && l.when([&] { return l.take_all({&u.y}) && l.scan_at_root_end() && l.put(u.ph_e); }))
    return true;
  if (l.when([&] { return l.next(u.i); })) {
    // The first rest that matches decides whether the a stands apart.
    const auto apart = [&](std::initializer_list<const Text*> t) {
      return !l.after_next(t, false) ? -1 : l.after_next(t, true) ? 1 : 0;
    };
    int held = apart({&u.v, &u.er});
    if (held < 0) held = apart({&u.v});
    if (held < 0) held = apart({&u.smus});
    if (held < 0) held = apart({&u.sten});
    if (held == 1) return l.put(u.ph_a);
    const uint32_t word = r.token_after(u.word_token_start.get(r), u.word);
    if (r.token_is(word, u.noun) && l.after_next({&u.ne}, true)) return l.put(u.ph_a);
    // The i is read with the a: left to its own rule it would sound again
    // after the diphthong (Mai, Waise).
    if (l.when([&] { return l.take_all({&u.i}) && l.put(l.root_in(u.ai_as_e) ? u.ph_e : u.ph_aj); })) return true;
    return l.put(u.ph_aj);
  }
  if (l.when([&] { return l.take_all({&u.y}) && l.put(u.ph_aj); })) return true;
  if (l.when([&] {
        if (!l.take_all({&u.u_})) return false;
        l.when([&] { return l.take_all({&u.h}); });
        return l.put(l.root_in(u.au_as_o) ? u.ph_o : u.ph_aw);
      }))
    return true;
  return l.put(u.ph_a);
}

// e: in an open syllable ɛ by stem or before r or l in a few contexts,
// else the long e; eu the diphthong, or ö or e and u apart before a final
// consonant; ei (eih) the diphthong; ey i at the end of a longer stem;
// eau o; ea i by stem; else the long e.
bool apply_ger_e_rules(rvm::Rule& r, const VowelUses& u, PtrVar a, PtrVar b) {
  VowelSpan l(r, u, a, b);
  const PtrVar past = r.ptr_local();
  if (l.when([&] { return l.after(Reach::within) && l.then_type(u.con) && r.token_next(u.inp) && r.is(u.vow); })) {
    // The reduced e of an open syllable: in the stems that read it so,
    // before r or l and a final ei (Hexerei, Schmeichelei) or after the
    // stem's beginnings that read it so (Inner-eien).
    if (l.root_in(u.e_short_open)) return l.put(u.ph_schwa);
    if (l.when([&] { return l.next(u.r_, Reach::within) || l.next(u.l, Reach::within); })) {
      const bool rest = l.when([&] {
        return l.after(Reach::within) && r.over_token() && r.text(u.ei) && l.scan_at_root_end();
      });
      const bool opening = l.when([&] { return l.after(Reach::within) && r.over_token() && r.keep_scan(past); }) &&
                           r.in_set(u.ei_open, u.inp, u.root_start, past);
      return l.put(rest || opening ? u.ph_schwa : u.ph_e);
    }
    return l.put(u.ph_e);
  }
  if (l.when([&] {
        if (!l.take_all({&u.u_})) return false;
        if (u.one_syllable.get(r) == 0) {
          if (l.when([&] { return l.after(Reach::within) && r.text(u.r_) && l.scan_at_root_end(); }))
            return l.put(u.ph_oe);
          // ... and so is a root's final eu after the glide of an i
          // (Milieu, Adieu; Efeu keeps its diphthong).
          if (r.token_named(letter_before(r, u, a.get()), u.i) &&
              l.when([&] { return l.after(Reach::within) && l.scan_at_root_end(); }))
            return l.put(u.ph_oe);
          if (l.when([&] { return l.after(Reach::within) && l.then_type(u.con) && l.scan_at_root_end(); }))
            return l.put(u.ph_e_U);
        }
        return l.put(u.ph_oj);
      }))
    return true;
  if (l.when([&] { return (l.take_all({&u.i, &u.h}) || l.take_all({&u.i})) && l.put(u.ph_aj); })) return true;
  if (l.when([&] {
        if (!l.take_all({&u.y}, Reach::within)) return false;
        return l.put(u.one_syllable.get(r) == 0 && l.last_of_root() ? u.ph_i : u.ph_aj);
      }))
    return true;
  if (l.when([&] { return l.take_all({&u.au}) && l.scan_at_root_end() && l.put(u.ph_o); })) return true;
  if (l.root_in(u.ea_as_i) && l.when([&] { return l.take_all({&u.a}) && l.put(u.ph_i); })) return true;
  return l.put(u.ph_e);
}

// A root's final -ie after an earlier vowel that the stress rules leave
// unstressed (no stressed -ie ending, not stressed on its last vowel) is
// the glide and a reduced e: Kastanie, Akazie, Komödie, Aktie.
bool unstressed_final_ie(rvm::Rule& r, const VowelUses& u, VowelSpan& l) {
  if (!l.after_next({}, true) || l.root_in(u.last_stressed)) return false;
  const categories::WordLetters root(r, u.inp, r.ptr_local(u.root_start.get(r)), r.ptr_local(u.root_end.get(r)));
  const int n = root.size();
  if (n < 4 || root.ending_of(n, u.stressed_open) != nullptr) return false;
  for (int k = 0; k < n - 2; ++k)
    if (root.is(k, u.vow)) return true;
  return false;
}

// i: ie the long i (ieh with it), except where the e begins a syllable of
// its own (Patient, materiell, orientier-, the stems of -ie); i and a
// following vowel apart where the i is the stem's first vowel, follows r or
// l after a consonant or is doubled, else the glide.
bool apply_ger_i_rules(rvm::Rule& r, const VowelUses& u, PtrVar a, PtrVar b) {
  VowelSpan l(r, u, a, b);
  if (l.when([&] { return l.next(u.e); })) {
    if (l.when([&] { return l.take_all({&u.eh}) && l.put(u.ph_i); })) return true;
    // ... and before eu, which is the French eu of its own syllable
    // (Ingenieur, Milieu); the -ienz of the Latin nouns ends the root as
    // -ient does (Audienz, Effizienz, Resilienz).
    if (l.after_next({&u.nt}, true) || l.after_next({&u.nz}, true) || l.after_next({&u.ll}, true) ||
        l.after_next({&u.n, &u.tier}, false) || l.after_next({&u.u_}, false))
      return l.put(u.ph_j);
    if (l.root_in(u.ie_apart) || unstressed_final_ie(r, u, l)) {
      const uint32_t before = letter_before(r, u, a.get());
      const uint32_t earlier = before == 0 ? 0 : letter_before(r, u, rvm::tok_left(before));
      // After a consonant and r the i keeps its syllable (Patri-e); a
      // doubled r is one consonant (Karri-ere, Barri-ere).
      const bool after_cr = r.token_named(before, u.r_) && earlier != 0 && r.token_is(earlier, u.con) &&
                            !r.token_named(earlier, u.r_);
      if (after_cr) return l.put(u.ph_i);
      // An e that ends the root after the glide is the word's reduced last
      // syllable (Lini-e, Seri-e), read with the glide.
      if (l.when([&] { return l.take_all({&u.e}) && l.scan_at_root_end() && l.put(u.ph_j_schwa); })) return true;
      return l.put(u.ph_j);
    }
    if (l.when([&] { return l.take_all({&u.e}) && l.put(u.ph_i); })) return true;
    return l.put(u.ph_i);
  }
  // Only consonant phones before the i in the root.
  bool first_vowel = true;
  for (uint32_t x = r.context(a.get(), u.phone, rvm::leftwards), t = 0; x != 0; x = rvm::tok_left(t)) {
    t = r.token_before(x, u.phone, u.morph);
    if (t == 0) break;
    if (!r.token_is(t, u.ph_con)) {
      first_vowel = false;
      break;
    }
  }
  const uint32_t prior = r.token_before(r.context(a.get(), u.phone, rvm::leftwards), u.phone, u.morph);
  const uint32_t earlier = prior == 0 ? 0 : r.token_before(rvm::tok_left(prior), u.phone, u.morph);
  const bool after_liquid =
      (r.token_named(prior, u.ph_r) || r.token_named(prior, u.ph_l)) && r.token_is(earlier, u.ph_con);
  if (first_vowel || after_liquid || l.when([&] { return l.next(u.i); })) return l.put(u.ph_i);
  return l.put(u.ph_j);
}

// o: ou u (short before two consonants); oi the diphthong unless -in,
// -ne or -st shows them apart (Heroin, Egoist); else the long o.
bool apply_ger_o_rules(rvm::Rule& r, const VowelUses& u, PtrVar a, PtrVar b) {
  VowelSpan l(r, u, a, b);
  if (l.when([&] {
        if (!l.take_all({&u.u_}, Reach::within)) return false;
        const bool closed = l.when([&] { return l.after() && l.then_type(u.con) && l.then_type(u.con); });
        return l.put(closed ? u.ph_U : u.ph_u);
      }))
    return true;
  // The rests are looked at past the i, which is only taken with the o
  // when they do not stand it apart: a taken i given back would leave the
  // o's span empty and the o without its phone (Ego-ist, Hero-in).
  if (l.when([&] { return l.next(u.i, Reach::within); })) {
    const bool apart = l.after_next({&u.n}, false) || l.after_next({&u.ne}, false) || l.after_next({&u.st}, false);
    if (!apart && l.when([&] { return l.take_all({&u.i}, Reach::within) && l.put(u.ph_oj); })) return true;
  }
  return l.put(u.ph_o);
}

// u: long as the stem's first vowel, after r, doubled or before -ine;
// the glide before a root's final -ell after a consonant (the -uell
// adjectives: aktuell, manuell, visuell; Duell's u begins its stem) and
// before an a or o that a consonant of the morph closes (Januar, Leguan,
// Situation, Aktualität; Nicaragua's final -ua stays apart); short after
// another vowel.
bool apply_ger_u_rules(rvm::Rule& r, const VowelUses& u, PtrVar a, PtrVar b) {
  VowelSpan l(r, u, a, b);
  const bool after_r = r.token_named(letter_before(r, u, a.get()), u.r_);
  if (first_vowel_of_root(r, u, a) || after_r || l.when([&] { return l.next(u.u_) || l.next(u.ine); }))
    return l.put(u.ph_u);
  if (l.when([&] { return l.next(u.e); }) && l.after_next({&u.ll}, true)) return l.put(u.ph_w);
  if (l.when([&] { return l.after(Reach::within) && (l.then(u.a) || l.then(u.o)) && l.then_type(u.con); }))
    return l.put(u.ph_w);
  return l.put(u.ph_U);
}

}  // namespace

RVM_SHARED(assign_ger_vowel_diaphons);
RVM_SHARED_AS(insert_long_vowel, insert_vowel<kLong>);
RVM_SHARED_AS(insert_short_vowel, insert_vowel<kShort>);
RVM_SHARED(apply_ger_a_umlaut_rules);
RVM_SHARED(apply_ger_a_rules);
RVM_SHARED_LOCALS(apply_ger_e_rules, 2);
RVM_SHARED(apply_ger_i_rules);
RVM_SHARED(apply_ger_o_rules);
RVM_SHARED(apply_ger_u_rules);

}  // namespace dede61::letters
