// The word stress inside an Italian phrase, before its nucleus is chosen:
// a phrase said without a nucleus of its own loses its stresses; listed
// verbs and auxiliaries left unstressed keep their stress at the phrase's
// end; function words that close a phrase, fixed word pairs and triples,
// titles before a name, and the question words of yes/no questions take
// or lose stress by the cases below, tried in order for each word.
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/stress/phrase_walk.h"
#include "Engine/Languages/itit61/phrasing/phrasing.h"

namespace itit61::phrasing {
namespace {

using lang_common::phrasing::phrase_words::phrase_at;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using lang_common::phrasing::phrase_words::words_in;
using rvm::PtrVar;
using rvm::Rule;

// The last entry names adjust_ital_word_stress, the rule defined further down, so the Italian
// cases are reached by name through this table and not by a direct call here. Renaming that rule
// means changing the string too.
#define WORD_STRESS_USES(X)                          \
  X(Stream, word, "word")                            \
  X(Stream, phrase, "inton_phr")                     \
  X(Field, stress_level, "word.stress_level")        \
  X(Value, none, "inton_phr.nuc_tone=none")          \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero") \
  X(Short, unstressed, "min_stress_level")           \
  X(Short, language, "current_language")             \
  X(Short, own_language, "language_italian")         \
  X(Ptr, cur_word_start, "cur_word_start")           \
  X(Ptr, cur_word_end, "cur_word_end")               \
  X(Rule, mark, "mark_word_stress")                  \
  X(Rule, demote, "demote_word")                     \
  X(Rule, own_rules, "adjust_ital_word_stress")
RVM_USES(WordStressUses, WORD_STRESS_USES);

// The shared steps (a one-word phrase, a phrase without a nucleus), then
// the Italian cases.
bool adjust_word_stress(Rule& r, const WordStressUses& u, PtrVar start, PtrVar end) {
  return lang_common::stress::phrase_walk::adjust_word_stress_steps(r, u, start, end);
}

// The word next to another on the sentence's word stream, when a gap
// separates them (a word written onto the next is no neighbour).
uint32_t neighbour(Rule& r, int32_t word, uint32_t w, rvm::Dir d) {
  // A missing word has no neighbours, so look-ups can be chained: when w_1 is 0, w_2 comes out 0
  // as well, without a test at the call.
  if (w == 0) return 0;
  if (d == rvm::Dir::left) {
    const uint32_t before = word_before(r, word, rvm::tok_left(w));
    // When the right edge of the word before is the very mark where this one begins, nothing
    // stands between them and the answer is 0.
    return before != 0 && rvm::tok_right(before) != rvm::tok_left(w) ? before : 0;
  }
  const uint32_t after = word_after(r, word, rvm::tok_right(w));
  return after != 0 && rvm::tok_left(after) != rvm::tok_right(w) ? after : 0;
}

// The sets are used in two ways. fixed_102, pairs_138, phrase_pairs_145 and stressed_after_139 are
// matched against a span of words, through in(); titles_137, stressed_before_last_147,
// pronouns_107 and articles_109 are matched against one word, through word_in.
#define ITAL_WORD_STRESS_USES(X)                        \
  X(Stream, inp, "inp")                                 \
  X(Stream, word, "word")                               \
  X(Stream, morph, "morph")                             \
  X(Stream, phrase, "inton_phr")                        \
  X(Field, stress_level, "word.stress_level")           \
  X(Value, verb, "word.category=verb")                  \
  X(Value, aux, "word.category=aux")                    \
  X(Value, wh, "word.category=wh")                      \
  X(Value, pro, "word.category=pro")                    \
  X(Value, pos, "word.category=pos")                    \
  X(Value, dem, "word.category=dem")                    \
  X(Value, det, "word.category=det")                    \
  X(Value, quant, "word.category=quant")                \
  X(Value, prep, "word.category=prep")                  \
  X(Value, conj, "word.category=conj")                  \
  X(Value, be, "word.subcat=be")                        \
  X(Value, hav, "word.subcat=hav")                      \
  X(Value, pastpart, "word.subcat=pastpart")            \
  X(Value, proclit, "morph.name=proclit")               \
  X(Value, vow, "inp.letter_type=vow")                  \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Value, question, "inton_phr.type=?")                \
  X(Ptr, major_end, "major_phr_end_ptr")                \
  X(Ptr, sent_start, "sent_start_ptr")                  \
  X(Ptr, sent_end, "sent_end_ptr")                      \
  X(Text, not_, "phrasing.3a")                          \
  X(Text, been_stem, "phrasing.4a")                     \
  X(Text, che, "phrasing.3b")                           \
  X(Text, clitic_c, "phrasing.1a")                      \
  X(Text, clitic_com, "phrasing.3c")                    \
  X(Text, clitic_dov, "phrasing.4b")                    \
  X(Text, clitic_is, "phrasing.1b")                     \
  X(Text, pure, "phrasing.4c")                          \
  X(Text, san, "phrasing.3d")                           \
  X(Text, stess, "phrasing.5a")                         \
  X(Text, ch, "phrasing.2a")                            \
  X(Text, ch_e, "phrasing.1c")                          \
  X(Text, ch_i, "phrasing.1d")                          \
  X(Text, chi, "phrasing.3e")                           \
  X(Text, di, "phrasing.2b")                            \
  X(Text, cosa, "phrasing.4d")                          \
  X(Text, perche, "phrasing.6a")                        \
  X(Text, dove, "phrasing.4e")                          \
  X(Text, come, "phrasing.4f")                          \
  X(Set, fixed_102, "phrasing.destressed_before_last")  \
  X(Set, pairs_138, "phrasing.destressed_first_of_two") \
  X(Set, phrase_pairs_145, "phrasing.continuation_2")   \
  X(Set, stressed_after_139, "phrasing.stressed_after") \
  X(Set, titles_137, "phrasing.titles")                 \
  X(Set, stressed_before_last_147, "phrasing.stressed_before_last") \
  X(Set, pronouns_107, "phrasing.before_stesso_pronouns") \
  X(Set, articles_109, "phrasing.before_stesso_articles") \
  X(Rule, mark, "mark_word_stress")                     \
  X(Rule, determiner, "is_ital_determ")                 \
  X(Rule, destressed_verbs, "handle_destressed_verbs")
RVM_USES(ItalWordStressUses, ITAL_WORD_STRESS_USES);

// Walks the phrase from left to right and gives words level 1, 0 or -1 through the mark rule. Each
// word first passes the two general steps, then at most one of the numbered cases, then the
// question cases if the phrase is a yes/no question. A case may also set the word before or after,
// so the order of the walk matters. The result is true on every path.
bool adjust_ital_word_stress(Rule& r, const ItalWordStressUses& u, PtrVar phrase_start, PtrVar phrase_end) {
  const std::vector<uint32_t> words = words_in(r, u.word, phrase_start.get(), phrase_end.get());
  if (words.empty()) return true;
  const PtrVar a = r.ptr_local(), b = r.ptr_local(), at = r.ptr_local(), cur_start = r.ptr_local(),
               cur_end = r.ptr_local(), from = r.ptr_local(), to = r.ptr_local(), p = r.ptr_local(),
               q = r.ptr_local();
  const rvm::IntVar level = r.int_local(0);
  // Whether two marks are one position.
  auto same = [&](uint32_t x, uint32_t y) {
    // An unset mark equals nothing, not even another unset one, so a major phrase end or sentence
    // end that is 0 never matches. p and q are scratch and are overwritten by each call.
    if (x == 0 || y == 0) return false;
    p.set(r, x);
    q.set(r, y);
    return r.same(p, q);
  };
  Reader read{r, u.inp, u.word, a, b};
  auto set_level = [&](uint32_t w, int32_t l) {
    // Word 0 is skipped. The mark rule takes a position and not a word, hence the word's left edge
    // is put in a local first.
    if (w == 0) return;
    at.set(r, rvm::tok_left(w));
    level.set(r, l);
    r.call(u.mark, at, level);
  };
  auto stress = [&](uint32_t w) { return static_cast<int16_t>(r.field(w, u.stress_level)); };
  // The span runs from the left edge of the first word to the right edge of the last, with
  // whatever lies between: called with w_2 and cur it covers three words. A missing word at either
  // end gives no match.
  auto in = [&](const rvm::use::Set& set, uint32_t first, uint32_t last) {
    return first != 0 && last != 0 && read.in_set(set, rvm::tok_left(first), rvm::tok_right(last));
  };
  // A literal followed by exactly one vowel: the word's letters.
  auto stem_and_vowel = [&](uint32_t w, const rvm::use::Text& stem) {
    // With a stem of five letters, a word of six passes if its last letter is a vowel; the bare
    // stem and longer words fail. The length test comes first and ensures that there is a last
    // letter to look at.
    if (w == 0) return false;
    const std::vector<uint32_t> letters = lang_common::phrasing::phrase_words::letters_of(r, u.inp, w);
    return letters.size() == static_cast<std::size_t>(stem.count) + 1 &&
           lang_common::phrasing::phrase_words::begins_with(r, letters, stem) && r.token_is(letters.back(), u.vow);
  };
  // A missing word is of no category, so the cases can test w1 or w_1 without checking for 0.
  auto is = [&](uint32_t w, const rvm::use::Value& v) { return w != 0 && r.token_is(w, v); };
  const uint32_t phrase = phrase_at(r, u.phrase, phrase_start.get());
  // The phrase must be typed as a question and must also end where the given span ends; a span
  // that stops short of the phrase's end gets none of the question cases.
  const bool yes_no = phrase != 0 && r.token_is(phrase, u.question) && same(rvm::tok_right(phrase), phrase_end.get());
  const uint32_t sentence_first = u.sent_start.get(r) == 0 ? 0 : word_after(r, u.word, u.sent_start.get(r));
  for (std::size_t k = 0; k < words.size(); ++k) {
    const uint32_t cur = words[k];
    const bool last_of_phrase = k + 1 == words.size();
    // The neighbours are not held to the phrase: for its first word, w_1 may be the last word of
    // the phrase before, and a case that sets w_1 then changes a word outside the span.
    const uint32_t w_1 = neighbour(r, u.word, cur, rvm::Dir::left);
    const uint32_t w_2 = neighbour(r, u.word, w_1, rvm::Dir::left);
    const uint32_t w1 = neighbour(r, u.word, cur, rvm::Dir::right);
    const uint32_t w2 = neighbour(r, u.word, w1, rvm::Dir::right);
    const uint32_t w3 = neighbour(r, u.word, w2, rvm::Dir::right);
    static_cast<void>(w3);
    cur_start.set(r, rvm::tok_left(cur));
    cur_end.set(r, rvm::tok_right(cur));
    // A: a listed verb left unstressed; B: an unstressed word that closes
    // its phrase.
    if ((is(cur, u.verb) || is(cur, u.aux)) && stress(cur) == 0)
      r.call(u.destressed_verbs, cur_start, cur_end, phrase_end);
    // Only a level below zero is raised here; 0 stays. This comes before the cases, so one of them
    // can still give the closing word another level.
    if (stress(cur) < 0 && last_of_phrase) set_level(cur, 1);
    // The cases, the first that applies.
    [&] {
      // 1. After "non": a form of essere, or the participle after it.
      if (read.spells(w_1, u.not_)) {
        // If the next word is the participle, it takes the stress and the form of essere is left
        // as it was. With another next word, or none, the form itself is stressed.
        if (is(cur, u.be)) {
          if (stem_and_vowel(w1, u.been_stem))
            set_level(w1, 1);
          else
            set_level(cur, 1);
        }
        // Leaves the cases even when nothing was set: a word after "non" that is no form of essere
        // gets none of the later ones.
        return;
      }
      // 2. The words before the last of a fixed expression.
      if (in(u.fixed_102, w_1, cur) || in(u.fixed_102, w_2, cur) || in(u.pairs_138, w_1, cur)) {
        // Also when the match began two words back, only the word directly before is lowered; the
        // first of the three keeps its level in this step.
        set_level(w_1, -1);
        return;
      }
      // 3. A two-word connective said alone.
      if (k == 0 && words.size() == 2 && in(u.phrase_pairs_145, cur, words[1])) {
        // The second word was taken from the phrase's own list and not from w1, so the pair is
        // found even if no gap separates the two words.
        set_level(cur, -1);
        return;
      }
      // 4. Stressed: "il quale", "per me", "c'è".
      if (is(cur, u.wh) && !read.spells(cur, u.che) && w_1 != 0) {
        from.set(r, rvm::tok_left(w_1));
        to.set(r, rvm::tok_right(w_1));
        // If the word before is no determiner, the search goes on, and the question word can still
        // meet a later case.
        if (r.call(u.determiner, from, to)) {
          set_level(cur, 1);
          return;
        }
      }
      if (in(u.stressed_after_139, w_1, cur)) {
        set_level(cur, 1);
        return;
      }
      // Three things must hold: the word's first morph is a proclitic, the word begins with one of
      // the three literals, and it ends in clitic_is. If only the ending fails, the later cases
      // are still tried.
      if (r.token_is(r.token_after(rvm::tok_left(cur), u.morph), u.proclit) &&
          (read.begins(cur, u.clitic_c) || read.begins(cur, u.clitic_com) || read.begins(cur, u.clitic_dov))) {
        const std::vector<uint32_t> letters = lang_common::phrasing::phrase_words::letters_of(r, u.inp, cur);
        if (lang_common::phrasing::phrase_words::ends_in(r, letters, u.clitic_is)) {
          set_level(cur, 1);
          return;
        }
      }
      // 5. "pure" after a stressed word that is no pronoun or quantifier.
      if (read.spells(cur, u.pure) && w_1 != 0 && stress(w_1) > 0 && !is(w_1, u.pro) && !is(w_1, u.pos) &&
          !is(w_1, u.dem) && !is(w_1, u.quant)) {
        // The level of the word before was read just now, after that word's own turn if it lies in
        // this phrase, so this case depends on the walk going left to right.
        set_level(cur, 0);
        return;
      }
      // 6. A title before a name.
      if (read.word_in(u.titles_137, cur)) {
        if (w1 != 0) {
          const std::vector<uint32_t> next_letters = lang_common::phrasing::phrase_words::letters_of(r, u.inp, w1);
          // A capital on the next word is what marks it as a name; before a small letter the title
          // keeps its level.
          if (!next_letters.empty() && r.token_is(next_letters.front(), u.upper)) {
            const std::vector<uint32_t> letters = lang_common::phrasing::phrase_words::letters_of(r, u.inp, cur);
            // At most two letters may follow the literal. With a literal of three letters, listed
            // titles of three to five letters that begin with it go down to -1, and the other
            // titles to 0.
            const bool saint = lang_common::phrasing::phrase_words::begins_with(r, letters, u.san) &&
                               letters.size() <= static_cast<std::size_t>(u.san.count) + 2;
            set_level(cur, saint ? -1 : 0);
          }
        }
        // A listed title ends the search here whether or not a name follows.
        return;
      }
      // 7. A determiner or demonstrative standing alone before a
      // preposition or conjunction.
      if ((is(cur, u.det) || is(cur, u.dem)) && (is(w1, u.prep) || is(w1, u.conj))) {
        // In "quello di Marco" the demonstrative has no noun of its own after it, so it carries
        // the stress itself.
        set_level(cur, 1);
        return;
      }
      // 8. The stress moves from the word before: "è troppo bello", "se
      // stesso".
      const bool before_last = (is(w_1, u.verb) || is(w_1, u.be) || is(w_1, u.wh)) && w1 != 0 &&
                               same(rvm::tok_right(w1), u.major_end.get(r)) &&
                               read.word_in(u.stressed_before_last_147, cur);
      // The word before must be in one of the two lists, while this word is tested as stem plus
      // vowel, so its inflected forms need no entries.
      const bool stesso = (read.word_in(u.pronouns_107, w_1) || read.word_in(u.articles_109, w_1)) &&
                          stem_and_vowel(cur, u.stess);
      // In "è troppo bello", with "bello" ending the major phrase, "troppo" gets 1 and "è" gets
      // -1. In "se stesso", "stesso" gets 1 and "se" gets -1. Both words are set together so that
      // the pair keeps one stress.
      if (before_last || stesso) {
        set_level(cur, 1);
        set_level(w_1, -1);
        return;
      }
      // 9. An auxiliary after "che" or "chi" with more to come.
      if (!(yes_no && last_of_phrase)) {
        const std::vector<uint32_t> prev = lang_common::phrasing::phrase_words::letters_of(r, u.inp, w_1);
        const bool che_chi = prev.size() == 3 && lang_common::phrasing::phrase_words::begins_with(r, prev, u.ch) &&
                             (lang_common::phrasing::phrase_words::ends_in(r, prev, u.ch_e) ||
                              lang_common::phrasing::phrase_words::ends_in(r, prev, u.ch_i));
        // Two more words must follow. In "che ha detto tutto", "ha" has "detto" and "tutto" after
        // it and drops to -1; in a sentence that ends at "che ha detto", it has only one and keeps
        // its level.
        if (che_chi && w1 != 0 && w2 != 0 &&
            ((is(cur, u.verb) && is(w1, u.pastpart)) || is(cur, u.hav) || is(cur, u.be)))
          set_level(cur, -1);
      }
    }();
    // The yes/no question's own cases.
    if (!yes_no) continue;
    // The returns above leave only the lambda, so a word already settled by a case still comes
    // here, and a level given below is set after the one from the case.
    if (read.spells(cur, u.chi)) {
      // "Chi è lui?": the next word is a form of essere and the pronoun after it ends the
      // sentence, so the stress goes to "è" and "chi" drops to -1.
      if (is(w1, u.be) && is(w2, u.pro) && same(rvm::tok_right(w2), u.sent_end.get(r))) {
        set_level(cur, -1);
        set_level(w1, 1);
      } else if (read.spells(w_1, u.di) && w1 != 0 && w2 != 0) {
        // "Di chi è questo?": after "di", and with at least two words to come, "chi" is lowered
        // and the others are left alone.
        set_level(cur, -1);
      }
    } else if (read.spells(cur, u.cosa)) {
      if (read.spells(w_1, u.che) &&
          (is(w1, u.be) || is(w1, u.hav) || (is(w1, u.pro) && is(neighbour(r, u.word, w1, rvm::Dir::right), u.hav)))) {
        // In "che cosa ti ha detto", w1 is the pronoun, so "ti" and "cosa" are the words raised.
        // w1 is set before its own turn, and its own cases may change it again.
        set_level(w1, 1);
        set_level(cur, 1);
      }
    } else if (cur == sentence_first &&
               (read.spells(cur, u.perche) || ((read.spells(cur, u.dove) || read.spells(cur, u.come)) && !is(w1, u.be)))) {
      // The word that opens the sentence is stressed: perche whatever follows, dove and come only
      // if the next word is no form of essere. Having no next word counts as having none.
      set_level(cur, 1);
    }
  }
  return true;
}

#define DESTRESSED_VERBS_USES(X)                  \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Text, sta, "phrasing.3f")                     \
  X(Set, verbs_84, "content_words.verb_words")              \
  X(Set, modals_85, "content_words.modal_forms")            \
  X(Set, essere_88, "content_words.be_forms")            \
  X(Set, avere_86, "content_words.have_forms")              \
  X(Set, fras_87, "content_words.phrasal_forms")       \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DestressedVerbsUses, DESTRESSED_VERBS_USES);

// A listed verb left unstressed takes its stress back at the phrase's
// end ("come sta?"). Its caller reads nothing from its result.
bool handle_destressed_verbs(Rule& r, const DestressedVerbsUses& u, PtrVar verb_start, PtrVar verb_end,
                             PtrVar phrase_end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  const uint32_t verb = word_after(r, u.word, verb_start.get());
  // Without a word at the given position nothing is marked.
  if (verb == 0) return false;
  // One match is enough, in the single literal or in any of the five sets; an unlisted verb keeps
  // the level it had.
  const bool listed = read.spells(verb, u.sta) || read.word_in(u.verbs_84, verb) || read.word_in(u.modals_85, verb) ||
                      read.word_in(u.essere_88, verb) || read.word_in(u.avere_86, verb) ||
                      read.word_in(u.fras_87, verb);
  if (listed) {
    // The level depends on place alone. In "come sta?" the verb's end is the phrase's end, giving
    // 1; with another word after it in the phrase, the verb is marked 0.
    const rvm::IntVar level = r.int_local(r.same(verb_end, phrase_end) ? 1 : 0);
    r.call(u.mark, verb_start, level);
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(adjust_word_stress, 6);
RVM_SHARED_LOCALS(adjust_ital_word_stress, 12);
// The three are a, b and level, the locals taken in the body.
RVM_SHARED_LOCALS(handle_destressed_verbs, 3);

}  // namespace itit61::phrasing
