// French nouns and adjectives by their endings and the word before them
// (heureux, la fatigue, de manger), with the exception sets of the verbs
// whose endings look alike (explique, tremble, commence).
#include "Engine/Languages/frfr61/content_words/content_words.h"

namespace frfr61::content_words {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Set;
using rvm::use::Text;

// Guesses whether a word is a noun or adjective from its ending and the word before it. The
// singular's length is worked out first, then an ordered list of rules runs and the first decision
// is final: a noun, a refusal, or an infinitive after de. Rules on the preceding word come early
// and accept a word whatever its ending, while the rules on endings ask exception sets to keep
// verbs out. A noun gets its category and number at the end through mark_nounadj_with_number, and
// a suffix match also leaves its cut in curr_seg_end for later use.
#define NOUNADJS_BY_RULE_USES(X)                                              \
  X(Stream, inp, "inp")                                                       \
  X(Stream, word, "word")                                                     \
  X(Fence, word_fence, "word")                                                \
  X(Value, vowel, "inp.letter_type=vow")                                      \
  X(Value, consonant, "inp.letter_type=con")                                  \
  X(Value, letter, "inp.character_type=letter")                               \
  X(Value, de, "word.cat2=de")                                                \
  X(Value, det, "word.cat3=det")                                              \
  X(Value, prenom, "word.cat2=prenom")                                        \
  X(Value, le, "word.cat2=le")                                                \
  X(Value, nounadj, "word.category=nounadj")                                  \
  X(Value, verb, "word.category=verb")                                        \
  X(Value, inf, "word.cat3=inf")                                              \
  X(Value, ambig_mark, "word.number=ambig")                                   \
  X(Short, ambig, "number_ambig")                                             \
  X(Ptr, seg_end, "curr_seg_end")                                             \
  X(Text, e, "cw.e")                                                          \
  X(Text, eux, "cw.eux")                                                      \
  X(Text, al, "cw.al")                                                        \
  X(Texts, not_final, "cw.n cw.x cw.z cw.r cw.d")                             \
  X(Text, ais, "cw.ais")                                                      \
  X(Text, t, "cw.t")                                                          \
  X(Texts, before_t_consonants, "cw.c cw.p cw.s cw.l")                        \
  X(Texts, before_t_vowels, "cw.a cw.o cw.u")                                 \
  X(Text, l, "cw.l")                                                          \
  X(Texts, before_l, "cw.a cw.o")                                             \
  X(Text, ique, "cw.ique")                                                    \
  X(Text, n_, "cw.n")                                                         \
  X(Texts, before_n, "cw.a cw.e cw.o")                                        \
  X(Text, ss, "cw.ss")                                                        \
  X(Text, ude, "cw.ude")                                                      \
  X(Text, ee, "cw.ee")                                                        \
  X(Text, ie, "cw.ie")                                                        \
  X(Text, ade, "cw.ade")                                                      \
  X(Text, ette, "cw.ette")                                                    \
  X(Text, o, "cw.o")                                                          \
  X(Text, i, "cw.i")                                                          \
  X(Text, isme, "cw.isme")                                                    \
  X(Text, itude, "cw.itude")                                                  \
  X(Text, re, "cw.re")                                                        \
  X(Text, ble, "cw.ble")                                                      \
  X(Text, ence, "cw.ence")                                                    \
  X(Text, hyphen, "cw.hyphen")                                                \
  X(Set, suffixes, "nouns.suffixes")                                          \
  X(Set, not_final_consonant, "nouns.not_consonant_final")                    \
  X(Set, not_ique, "nouns.not_ique_stems")                                    \
  X(Set, not_n, "nouns.not_n_stems")                                          \
  X(Set, not_sse, "verbs.iss_stems")                                          \
  X(Set, not_re, "nouns.not_re_stems")                                        \
  X(Set, not_ble, "nouns.not_ble_stems")                                      \
  X(Set, not_ence, "nouns.not_ence_stems")                                    \
  X(Rule, past_plural, "move_past_nounadj_pl")                                \
  X(Rule, infinitive, "infinitive_ending")                                    \
  X(Rule, starts_phrase, "starts_phrase")                                     \
  X(Rule, number_from_inp, "get_number_from_inp")                             \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(NounadjsByRuleUses, NOUNADJS_BY_RULE_USES);

// refused means that an ending fitted but the word is an exception, no_match that nothing fitted
// or a mark failed; both make the rule return false. infinitive means that the verb marks are
// already in place, so no noun marks may follow.
enum class Noun { no_match, noun, refused, infinitive };

bool mark_nounadjs_by_rule(rvm::Rule& r, const NounadjsByRuleUses& u, PtrVar start, PtrVar end) {
  const ShortVar number = r.short_local();
  const PtrVar singular = r.ptr_local();
  r.call(u.past_plural, singular, end);
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  int s = n;
  // Gives the singular's length in letters as s: voyages has n 7 and s 6. Without a cut, or
  // without a matching boundary, s equals n.
  for (int k = 0; k <= n; ++k)
    if (w.mark_at(k) == singular.get()) s = k;
  // Asks for a vowel among the first k letters, so that what stands before an ending is more than
  // a few consonants.
  const auto vowel_before = [&](int k) {
    for (int j = 0; j < k; ++j)
      if (w.is(j, u.vowel)) return true;
    return false;
  };
  const uint32_t before = r.token_before(start.get(), u.word);
  const auto decide = [&]() -> Noun {
    // 1: -eux (heureux), its number either.
    const int a2 = w.ends(s, u.e) && w.ends(s - u.e.count, u.eux) ? s - u.e.count : w.ends(s, u.eux) ? s : -1;
    // heureux has a2 7, and heur before eux holds a vowel, so it is accepted. deux has only d
    // there and goes on to the later rules.
    if (a2 >= 0 && vowel_before(a2 - u.eux.count)) {
      // The form in x is the same in singular and plural, so the number is set to ambiguous here
      // and not left to the letters.
      if (a2 == s) number.set(r, u.ambig.get(r));
      return Noun::noun;
    }
    // 2: after de, an infinitive or a noun.
    if (r.token_is(before, u.de)) {
      // Only a word with no plural s cut off can be an infinitive: de manger is marked as a verb
      // here. Any other word that gets this far after de is a noun, and its ending is not examined
      // further.
      if (s == n && r.call(u.infinitive, start, end))
        return r.mark(u.verb, start, end) && r.mark(u.inf, start, end) ? Noun::infinitive : Noun::no_match;
      return Noun::noun;
    }
    // 3: a noun suffix after a vowel (réalisme, beauté, voyage).
    for (int v = n - 2; v >= 1; --v)
      if (vowel_before(v) && w.in(u.suffixes, v, n)) {
        // The boundary between stem and suffix is kept in a shared pointer, which outlives this
        // rule; the other ways to reach a noun do not set it.
        u.seg_end.set(r, w.mark_at(v));
        return Noun::noun;
      }
    // 4, 5: after a determiner, a word placed before nouns, or le at the
    // phrase's start with no hyphen after the word.
    if (r.token_is_any(before, u.det, u.prenom)) return Noun::noun;
    // le can also be a pronoun before a verb, so it is weaker evidence than a marked determiner.
    // If the conditions fail nothing is refused, and the word is judged by its ending.
    if (r.token_is(before, u.le)) {
      const PtrVar at = r.ptr_local(rvm::tok_left(before));
      const uint32_t after = r.token_after(end.get(), u.inp);
      // The hyphen counts only when a letter follows it, as in le porte-monnaie; a hyphen used as
      // a dash before a blank does not block the rule.
      const bool hyphen = r.token_named(after, u.hyphen) && r.token_is(r.token_after(rvm::tok_right(after), u.inp), u.letter);
      if (r.call(u.starts_phrase, at) && !hyphen) return Noun::noun;
    }
    if (w.ends(s, u.al)) return Noun::noun;
    // 7: a final consonant.
    if (w.is(s - 1, u.consonant) && w.ending_of(s, u.not_final) == nullptr && s - 1 >= 2) {
      // Looked up with the full word, plural s included, unlike the stem sets further down.
      if (r.in_set(u.not_final_consonant, u.inp, start, end)) return Noun::refused;
      // français keeps its s because an i stands before it, so s is 8 and equals n. The form
      // serves both numbers.
      if (w.ends(s, u.ais)) {
        number.set(r, u.ambig.get(r));
        return Noun::noun;
      }
      if (w.ends(s, u.t)) {
        const int k = s - u.t.count;
        // k - 1 is the letter before the t. chat passes through its a, while finit is refused for
        // its i and part for its r. The last line also refuses an l before the t unless a or o
        // precedes it.
        const bool verb_like = (w.is(k - 1, u.consonant) && w.ending_of(k, u.before_t_consonants) == nullptr) ||
                               (w.is(k - 1, u.vowel) && w.ending_of(k, u.before_t_vowels) == nullptr) ||
                               (w.ends(k, u.l) && w.ending_of(k - u.l.count, u.before_l) == nullptr);
        if (verb_like) return Noun::refused;
      }
      return Noun::noun;
    }
    // 8: -ique, but for the verbs (explique).
    if (w.ends(s, u.ique) && s - u.ique.count >= 1)
      return w.in(u.not_ique, 0, s - u.ique.count) ? Noun::refused : Noun::noun;
    // 9: -an, -en, -on.
    if (w.ends(s, u.n_) && w.ending_of(s - u.n_.count, u.before_n) != nullptr && s - 2 >= 1) {
      // This set holds the whole singular, n included, where rules 8 and 12 to 14 look up the part
      // before the ending.
      if (w.in(u.not_n, 0, s)) return Noun::refused;
      // The ambiguous number is marked on the word directly, while the number local stays unset on
      // this path.
      if (!r.mark(u.ambig_mark, start, end)) return Noun::no_match;
      return Noun::noun;
    }
    // 10: -sse, but for the verbs in -isse.
    if (w.ends(s, u.e) && w.ends(s - u.e.count, u.ss))
      return w.in(u.not_sse, 0, s - u.e.count) ? Noun::refused : Noun::noun;
    // 11: the endings of nouns.
    if ((w.ends(s, u.ude) && s - u.ude.count >= 1) || w.ends(s, u.ee) || w.ends(s, u.ie) || w.ends(s, u.ette) ||
        w.ends(s, u.o) || (w.ends(s, u.i) && w.ends(s - u.i.count, u.o)) || w.ends(s, u.isme) ||
        w.ends(s, u.itude))
      return Noun::noun;
    if (w.ends(s, u.ade)) {
      const int k = s - u.ade.count;
      if (w.is(k - 1, u.vowel)) {
        int j = k - 2;
        const int consonants_end = j;
        while (j >= 0 && w.is(j, u.consonant)) --j;
        if (j < consonants_end && w.is(j, u.vowel)) return Noun::noun;
      }
    }
    // 12-14: -Vre, -ble, -ence, but for the verbs (faire, tremble, commence).
    if (w.ends(s, u.re) && w.is(s - u.re.count - 1, u.vowel) && s - u.re.count - 1 >= 1)
      return w.in(u.not_re, 0, s - u.re.count) ? Noun::refused : Noun::noun;
    // tremble has s 7, so the set is asked for the 4 letters trem. An entry must therefore leave
    // out ble.
    if (w.ends(s, u.ble) && s - u.ble.count >= 1)
      return w.in(u.not_ble, 0, s - u.ble.count) ? Noun::refused : Noun::noun;
    // In the same way commence is looked up as comm.
    if (w.ends(s, u.ence) && s - u.ence.count >= 1)
      return w.in(u.not_ence, 0, s - u.ence.count) ? Noun::refused : Noun::noun;
    return Noun::no_match;
  };
  const Noun found = decide();
  // Returns before the noun marks, which would otherwise be put on a word already marked as a
  // verb.
  if (found == Noun::infinitive) return true;
  if (found != Noun::noun) return false;
  return mark_nounadj_with_number(r, u, start, end, number);
}
RVM_SHARED(mark_nounadjs_by_rule);

}  // namespace frfr61::content_words
