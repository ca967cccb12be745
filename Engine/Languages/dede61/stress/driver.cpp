// The German phrase-level stress pass over one intonation phrase: the
// phrase's words through the function-word and content-word rules, its
// nuclear accent, the accents around it and the case endings of the
// ordinals the text stage left open. The word rules are reached by name;
// this file fixes which of them runs, in which order, and with which
// neighbours of the word.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/nucleus.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/stress/phrase_walk.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::stress {
namespace driver {
namespace {

using lang_common::phrasing::phrase_words::words_in;
using rvm::PtrVar;

// The German pass has no printout of its own between the steps: the
// common steps without it.
#define DRIVER_WORDS_USES(X)                 \
  X(Short, lang, "cur_lang")                 \
  X(Short, german, "lang_german")            \
  X(Short, italian, "lang_italian")          \
  X(Short, portuguese, "lang_portuguese")    \
  X(Short, spanish, "lang_spanish")          \
  X(Rule, word_stress, "adjust_word_stress") \
  X(Rule, nuclear, "get_nuclear_accent")     \
  X(Rule, accents, "adjust_accents")         \
  X(Rule, numbers, "adjust_numbers")
// Four of the names are rules and five are language numbers. The member names are general, so what
// ties this list to German is only the strings; the struct built from it is handed whole to the
// common steps below.
RVM_USES(WordsUses, DRIVER_WORDS_USES);

bool adjust_words_in_phrase(rvm::Rule& r, const WordsUses& u, PtrVar start, PtrVar end) {
  // The order of the steps is fixed in the common function, not here. The closing nullptr fills
  // the place of the printout that German does without.
  return lang_common::phrasing::adjust_words_in_phrase_steps(r, u, start, end, nullptr);
}

// The member names are neutral and only the strings name German: own_language is bound to
// lang_german and own_rules to adjust_ger_word_stress further down. Renaming that rule means
// changing the string here too, since the link goes by name.
#define DRIVER_WORD_STRESS_USES(X)                    \
  X(Stream, word, "word")                             \
  X(Stream, phrase, "inton_phr")                      \
  X(Field, stress_level, "word.stress_level")         \
  X(Value, none, "inton_phr.nuc_tone=none")           \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero")  \
  X(Short, unstressed, "unstressed_level")            \
  X(Short, language, "cur_language")                  \
  X(Short, own_language, "lang_german")               \
  X(Ptr, cur_word_start, "cur_word_start")            \
  X(Ptr, cur_word_end, "cur_word_end")                \
  X(Rule, mark, "mark_word_stress")                   \
  X(Rule, demote, "demote_word")                      \
  X(Rule, own_rules, "adjust_ger_word_stress")
RVM_USES(WordStressUses, DRIVER_WORD_STRESS_USES);

// A one-word phrase is settled here and never reaches the German word
// rules; a phrase that is to carry no accent at all loses every stress.
bool adjust_word_stress(rvm::Rule& r, const WordStressUses& u, PtrVar start, PtrVar end) {
  // The words come back into this file through own_rules, so adjust_ger_word_stress can count on
  // the one-word and accentless phrases having been dealt with before it.
  return lang_common::stress::phrase_walk::adjust_word_stress_steps(r, u, start, end);
}

// The order of the names here decides nothing; the two tables in adjust_ger_word_stress do. A new
// rule needs an entry here and a line in one of the tables, and without the second it is never
// asked.
#define DRIVER_GERMAN_WORDS_USES(X)                                          \
  X(Stream, word, "word")                                                    \
  X(Fence, phrase, "inton_phr")                                              \
  X(Field, stress_level, "word.stress_level")                                \
  X(Value, deacc, "word.subcat=deacc")                                       \
  X(Rule, destress_adverbs, "destress_adverbs")                              \
  X(Rule, unfunct_be, "unfunct_be")                                          \
  X(Rule, unfunct_hav, "unfunct_hav")                                        \
  X(Rule, unfunct_modals, "unfunct_modals")                                  \
  X(Rule, unfunct_preps, "unfunct_preps")                                    \
  X(Rule, unfunct_pronouns, "unfunct_pronouns")                              \
  X(Rule, unfunct_der_and_dieser_words, "unfunct_der_and_dieser_words")      \
  X(Rule, unfunct_ein_words, "unfunct_ein_words")                            \
  X(Rule, unfunct_kein_words, "unfunct_kein_words")                          \
  X(Rule, unfunct_possessives, "unfunct_possessives")                        \
  X(Rule, unfunct_wh_words, "unfunct_wh_words")                              \
  X(Rule, unfunct_auch, "unfunct_auch")                                      \
  X(Rule, unfunct_bevor, "unfunct_bevor")                                    \
  X(Rule, unfunct_da, "unfunct_da")                                          \
  X(Rule, unfunct_dann, "unfunct_dann")                                      \
  X(Rule, unfunct_doch, "unfunct_doch")                                      \
  X(Rule, unfunct_ja, "unfunct_ja")                                          \
  X(Rule, unfunct_nicht, "unfunct_nicht")                                    \
  X(Rule, unfunct_nur, "unfunct_nur")                                        \
  X(Rule, unfunct_so, "unfunct_so")                                          \
  X(Rule, handle_alle_words, "handle_alle_words")                            \
  X(Rule, handle_dann_und_wann, "handle_dann_und_wann")                      \
  X(Rule, handle_nach_wie_vor, "handle_nach_wie_vor")                        \
  X(Rule, destress_determiners, "destress_determiners")                      \
  X(Rule, destress_mal, "destress_mal")                                      \
  X(Rule, destress_mehr, "destress_mehr")                                    \
  X(Rule, destress_pro2, "destress_pro2")                                    \
  X(Rule, destress_sehr, "destress_sehr")                                    \
  X(Rule, destress_zwanziger_words, "destress_zwanziger_words")              \
  X(Rule, handle_im_Jahr_zuvor, "handle_im_Jahr_zuvor")                      \
  X(Rule, handle_nicht_einmal, "handle_nicht_einmal")                        \
  X(Rule, handle_voll_expressions, "handle_voll_expressions")                \
  X(Rule, destress_verbs, "destress_verbs")                                  \
  X(Rule, handle_split_noun_compounds, "handle_split_noun_compounds")        \
  X(Rule, handle_split_adj_or_adv_compounds, "handle_split_adj_or_adv_compounds")
RVM_USES(GermanWordsUses, DRIVER_GERMAN_WORDS_USES);

// Pass 1 lets each deaccented adverb lower itself; pass 2 walks from the
// phrase's end, so that a word's level is read after the rules of the
// words right of it have had their say, and gives each word the first rule
// of its list that takes it. Each rule gets the neighbours its own rule
// reads, in the order it reads them.
bool adjust_ger_word_stress(rvm::Rule& r, const GermanWordsUses& u, PtrVar phrase_start, PtrVar phrase_end) {
  // The words are collected once and both passes share the list, so a neighbour is simply an index
  // away: k - 1 is the word to the left, k + 1 the one to the right. An empty phrase gives an
  // empty list, and both loops then do nothing.
  const std::vector<uint32_t> words = words_in(r, u.word, phrase_start.get(), phrase_end.get());
  const PtrVar w0 = r.ptr_local(), w1 = r.ptr_local();
  const PtrVar p1s = r.ptr_local(), p1e = r.ptr_local(), p2s = r.ptr_local(), p2e = r.ptr_local();
  const PtrVar n1s = r.ptr_local(), n1e = r.ptr_local(), n2s = r.ptr_local(), n2e = r.ptr_local();
  const PtrVar& ps = phrase_start;
  const PtrVar& pe = phrase_end;
  // A neighbour that does not exist is passed on as 0 at both edges, and the rules test for that:
  // destress_zwanziger_words declines when its next word is 0. The index is not used when exists
  // is false, so k + 1 may lie past the end of the list.
  auto set_pair = [&](const PtrVar& s, const PtrVar& e, std::size_t k, bool exists) {
    s.set(r, exists ? rvm::tok_left(words[k]) : 0);
    e.set(r, exists ? rvm::tok_right(words[k]) : 0);
  };
  // This has to come before the second pass, which reads each word's level to choose its list: an
  // adverb brought down to 0 here is then treated as a function word.
  for (const uint32_t w : words) {
    if (!r.token_is(w, u.deacc)) continue;
    w0.set(r, rvm::tok_left(w));
    w1.set(r, rvm::tok_right(w));
    // The result is dropped on purpose of order: taking a word here does not end its turn, and it
    // still goes through the second pass. No neighbours are set yet, so only the word and the
    // phrase bounds are passed.
    r.call(u.destress_adverbs, w0, w1, ps, pe);
  }
  // The lists in their order; the first rule that takes the word ends its
  // turn (handle_nach_wie_vor is asked only when handle_dann_und_wann
  // declines, handle_split_adj_or_adv_compounds only when
  // handle_split_noun_compounds does).
  using Try = bool (*)(rvm::Rule&, const GermanWordsUses&, const PtrVar* v);
  // These are the positions in the array v below and must keep the same order as its initializer.
  // A new neighbour has to be added to both at the same place.
  enum { W0, W1, P1S, P1E, P2S, P2E, N1S, N1E, N2S, N2E, PS, PE };
  static constexpr Try function_words[] = {
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_be, v[W0], v[W1], v[P1S], v[P1E], v[P2S], v[P2E], v[N1S], v[N1E], v[PS], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_hav, v[W0], v[W1], v[P1S], v[P1E], v[P2S], v[P2E], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_modals, v[W0], v[W1], v[P1S], v[P1E], v[P2S], v[P2E], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        // The phrase end comes before the neighbours here, as it does for unfunct_dann. Every
        // argument has the same type, so a swapped pair would compile and hand the rule the wrong
        // positions.
        return r.call(u.unfunct_preps, v[W0], v[W1], v[PE], v[P1S], v[P1E], v[P2S], v[P2E], v[N1S], v[N1E]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_pronouns, v[W0], v[W1], v[P1S], v[P1E], v[P2S], v[P2E], v[N1S], v[N1E], v[N2S],
                      v[N2E], v[PS], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        // The rule's signature has twelve places but it reads only the word's start, the start of
        // the word before and the phrase end; it finds its other neighbours itself. The places
        // must still be filled so that the phrase end lands in the last one.
        return r.call(u.unfunct_der_and_dieser_words, v[W0], v[W1], v[P1S], v[P1E], v[P2S], v[P2E], v[N1S], v[N1E],
                      v[N2S], v[N2E], v[PS], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        // A 0 in N2S tells the rule that fewer than two words follow, and it then stops before its
        // tests for "eine oder andere" and "ein bis zwei".
        return r.call(u.unfunct_ein_words, v[W0], v[W1], v[P1S], v[P1E], v[N1S], v[N1E], v[N2S], v[N2E], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_kein_words, v[W0], v[W1], v[N1S], v[N1E], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        // The second word to the left is passed because the rule may raise it: in "deins und
        // meins" the turn of "meins" also raises "deins". The walk has not reached "deins" yet, so
        // its level is read after that change and may send it to the content list.
        return r.call(u.unfunct_possessives, v[W0], v[W1], v[P2S], v[P2E], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_wh_words, v[W0], v[W1], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_auch, v[W0], v[W1], v[N1S], v[N1E], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_bevor, v[W0], v[W1], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_da, v[W0], v[W1], v[P1S], v[P1E], v[P2S], v[P2E], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_dann, v[W0], v[W1], v[PE], v[P1S], v[P1E]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_doch, v[W0], v[W1], v[N1S], v[N1E], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_ja, v[W0], v[W1], v[N1S]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_nicht, v[W0], v[W1], v[P1S], v[P1E], v[PS], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_nur, v[W0], v[W1], v[N1S], v[N1E]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.unfunct_so, v[W0], v[W1], v[PS], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.handle_alle_words, v[W0], v[W1], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.handle_dann_und_wann, v[W0], v[W1], v[P1S], v[P1E], v[N1S], v[N1E]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.handle_nach_wie_vor, v[W0], v[W1], v[P1S], v[P1E], v[N1S], v[N1E]);
      },
  };
  // These rules see only words whose level is above 0 when their turn comes. Here too a rule can
  // take a word without lowering it: destress_mal accepts "Mal" even with no number before it, so
  // the compound rules at the end never see that word.
  static constexpr Try content_words[] = {
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.destress_determiners, v[W0], v[W1]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) { return r.call(u.destress_mal, v[W0], v[W1]); },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.destress_mehr, v[W0], v[W1], v[P1S], v[P1E], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.destress_pro2, v[W0], v[W1], v[P1S], v[P1E], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) { return r.call(u.destress_sehr, v[W0], v[W1]); },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        // The word lowered here is the noun to the right, not the decade word itself. That noun
        // has already had its turn, so its lower level does not send it through the function list.
        return r.call(u.destress_zwanziger_words, v[W0], v[W1], v[N1S], v[N1E]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.handle_im_Jahr_zuvor, v[W0], v[W1], v[P1S], v[P1E], v[P2S], v[P2E]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.handle_nicht_einmal, v[W0], v[W1], v[P1S], v[P1E]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.handle_voll_expressions, v[W0], v[W1], v[P1S], v[P1E]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.destress_verbs, v[W0], v[W1], v[N1S], v[N1E], v[PE]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.handle_split_noun_compounds, v[W0], v[W1], v[P1S]);
      },
      [](rvm::Rule& r, const GermanWordsUses& u, const PtrVar* v) {
        return r.call(u.handle_split_adj_or_adv_compounds, v[W0], v[W1]);
      },
  };
  // The array is filled once, before the loop, while set_pair goes on writing through the original
  // variables. The calls rely on these copies naming the same slots, so that v[W0] follows each
  // change of w0.
  const PtrVar v[] = {w0, w1, p1s, p1e, p2s, p2e, n1s, n1e, n2s, n2e, ps, pe};
  // The test compares before it decrements, so k runs from the last index down to 0 and the
  // unsigned counter is not used after wrapping.
  for (std::size_t k = words.size(); k-- > 0;) {
    set_pair(w0, w1, k, true);
    // With three words and k = 2, the previous pairs are words 1 and 0 and both next pairs are 0.
    // With k = 0 both previous pairs are 0 and the next pairs are words 1 and 2. The index 0 given
    // for a missing word is only a filler.
    set_pair(p1s, p1e, k >= 1 ? k - 1 : 0, k >= 1);
    set_pair(p2s, p2e, k >= 2 ? k - 2 : 0, k >= 2);
    set_pair(n1s, n1e, k + 1, k + 1 < words.size());
    set_pair(n2s, n2e, k + 2, k + 2 < words.size());
    // The level as the rules of the words to the right left it.
    const bool content = static_cast<int16_t>(r.field(words[k], u.stress_level)) > 0;
    // The level is taken as a signed number, so a negative one counts as unstressed. The choice is
    // made once per word: a content word that its rule lowers to 0 is not offered to the function
    // words' rules afterwards.
    if (content) {
      for (const Try t : content_words)
        if (t(r, u, v)) break;
    } else {
      for (const Try t : function_words)
        if (t(r, u, v)) break;
    }
    // An error raised by a rule ends the walk after the current word's list, and the words further
    // left keep the levels they have.
    if (r.error_raised()) break;
  }
  // The result is true after an early stop as well, so it does not tell whether any word was
  // changed.
  return true;
}

#define DRIVER_NUMBERS_USES(X)                           \
  X(Stream, word, "word")                                \
  X(Fence, phrase, "inton_phr")                          \
  X(Value, reproc_case, "word.reproc=case")              \
  X(Value, prep, "word.category=prep")                   \
  X(Value, conj, "word.category=conj")                   \
  X(Short, lang, "cur_lang")                             \
  X(Short, german, "lang_german")                        \
  X(Rule, add_case, "add_case_to_ger_ordinal")           \
  X(Rule, add_joined_case, "add_case_to_joined_ordinal")
RVM_USES(NumbersUses, DRIVER_NUMBERS_USES);

// Each run of words that still wait for their case ending goes to the
// ordinal rule once, as a whole. The words that join two ordinals of one
// token (1.-3. Mai: bis, 3./4. Std.: und) carry the mark too but belong to
// neither: each ordinal takes its ending at its own end, as the words
// around the whole give it (vom ersten bis dritten Mai).
bool adjust_numbers(rvm::Rule& r, const NumbersUses& u, PtrVar start, PtrVar end) {
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  // The rules called below take their bounds as pointer variables, so the edges of a run are
  // copied into these first.
  const PtrVar run_start = r.ptr_local(), run_end = r.ptr_local(), ending_at = r.ptr_local();
  // This looks at the category alone, so it holds for a joining word with or without the case
  // mark.
  auto joins = [&](uint32_t w) { return r.token_is(w, u.prep) || r.token_is(w, u.conj); };
  for (std::size_t k = 0; k < words.size(); ++k) {
    // A run can begin only at a marked word that is not a joining one. The backward step over
    // joining words further down depends on this, because it stops at words[k] at the latest.
    if (!r.token_is(words[k], u.reproc_case) || joins(words[k])) continue;
    // In "ersten bis dritten Mai", with the first three words marked, last goes from 0 to 2 and
    // stops at the unmarked "Mai". If the joining word is unmarked, it is crossed only because the
    // word two places on is marked.
    std::size_t last = k;
    // A joining word the pair's reading inserted unmarked (3./4.: und)
    // joins as well when a marked word follows it.
    while (last + 1 < words.size() &&
           (r.token_is(words[last + 1], u.reproc_case) ||
            (joins(words[last + 1]) && last + 2 < words.size() && r.token_is(words[last + 2], u.reproc_case))))
      ++last;
    while (joins(words[last])) --last;
    // By now the run starts and ends on a word that does not join. In another language the runs
    // are still walked, but no ending is added.
    if (u.lang.get(r) == u.german.get(r)) {
      run_start.set(r, rvm::tok_left(words[k]));
      run_end.set(r, rvm::tok_right(words[last]));
      bool joined = false;
      // Since neither end of the run is a joining word, finding one means that it has words of an
      // ordinal on both sides.
      for (std::size_t j = k; j <= last; ++j) joined = joined || joins(words[j]);
      if (!joined) r.call(u.add_case, run_start, run_end);
      for (std::size_t j = k; joined && j <= last; ++j) {
        // Only the last word of each ordinal gets past this test. In a run A B bis C, A is skipped
        // because B follows it directly, B is kept because "bis" comes next, "bis" itself is
        // skipped, and C is kept as the end of the run: two calls, with the ending at B and then
        // at C.
        if (joins(words[j]) || (j < last && !joins(words[j + 1]))) continue;
        ending_at.set(r, rvm::tok_right(words[j]));
        // The bounds stay those of the whole run in each call, and only ending_at moves from one
        // ordinal to the next.
        r.call(u.add_joined_case, run_start, run_end, ending_at);
      }
    }
    if (last + 1 == words.size()) return true;
    // The loop's own step then moves past the run. Marked joining words that were cut off its end
    // are met again, but they cannot start a run and are passed over.
    k = last;
  }
  return true;
}

}  // namespace
}  // namespace driver

using driver::adjust_ger_word_stress;
using driver::adjust_numbers;
using driver::adjust_word_stress;
using driver::adjust_words_in_phrase;
RVM_SHARED_LOCALS(adjust_words_in_phrase, 4);
RVM_SHARED_LOCALS(adjust_word_stress, 6);
// This is the name that own_rules spells in the list for adjust_word_stress, and the two must
// agree for the German rules to be reached.
RVM_SHARED_LOCALS(adjust_ger_word_stress, 16);
RVM_SHARED_LOCALS(adjust_numbers, 5);

}  // namespace dede61::stress
