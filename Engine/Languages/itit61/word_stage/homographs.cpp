// Roots spelled alike that the word's category tells apart: where the
// stress falls, and whether a mid vowel is open or close.
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"

namespace itit61::word_stage {
namespace {

using rvm::PtrVar;

// The word the root lies in, found on the word stream from the root's
// start: none when the root does not begin its word.
uint32_t word_of_root(const rvm::Rule& r, int32_t word, uint32_t root_beg) {
  return r.on_stream(root_beg, word) ? r.next_token(root_beg, word) : 0;
}

#define HOMOGR_STRESS_USES(X)                                     \
  X(Stream, inp, "inp")                                           \
  X(Stream, syllable, "syllable")                                 \
  X(Stream, word, "word")                                         \
  X(Value, verb, "word.category=verb")                            \
  X(Value, nounadj, "word.category=nounadj")                      \
  X(Ptr, word_beg, "curr_word_beg")                               \
  X(Dictionary, stress, "homographs.stress")                      \
  X(Action, verb_penult, "homographs.stress:verb_penult")         \
  X(Action, verb_first, "homographs.stress:verb_first")           \
  X(Action, verb_antepenult, "homographs.stress:verb_antepenult") \
  X(Action, content_antepenult, "homographs.stress:content_antepenult") \
  X(Action, nounadj_penult, "homographs.stress:nounadj_penult")   \
  X(Action, nounadj_antepenult, "homographs.stress:nounadj_antepenult") \
  X(Text, first_a, "homographs.first_syllable_a")                 \
  X(Text, first_b, "homographs.first_syllable_b")
RVM_USES(HomogrStressUses, HOMOGR_STRESS_USES);

// The syllable the word's category gives a listed root, counted back from
// the root's end; a root with too few syllables keeps what it came with.
bool assign_homogr_stress(rvm::Rule& r, const HomogrStressUses& u, PtrVar root_beg, PtrVar root_end, PtrVar syll_beg,
                          PtrVar syll_end) {
  r.clear_fence();
  const int32_t action = r.lookup(u.stress, root_beg, root_end);
  if (action < 0) return false;
  const uint32_t w = word_of_root(r, u.word, root_beg.get());
  const bool verb = r.token_is(w, u.verb), nounadj = r.token_is(w, u.nounadj);
  const std::vector<uint32_t> letters = tokens_from_to(r, u.inp, root_beg.get(), root_end.get());
  auto root_is = [&](const rvm::use::Text& t) {
    return letters.size() == static_cast<std::size_t>(t.count) &&
           lang_common::phrasing::phrase_words::begins_with(r, letters, t);
  };
  // 0: the first syllable after the root's start; k: the k-th before its
  // end.
  int k = 2;
  if (action == u.verb_penult) {
    k = verb ? 2 : 3;
  } else if (action == u.verb_first) {
    k = root_is(u.first_a) || root_is(u.first_b) ? (verb ? 0 : 2) : (verb ? 3 : 2);
  } else if (action == u.verb_antepenult) {
    k = verb ? 3 : 2;
  } else if (action == u.content_antepenult) {
    k = verb || nounadj ? 3 : 2;
  } else if (action == u.nounadj_penult) {
    k = nounadj ? 2 : 3;
  } else if (action == u.nounadj_antepenult) {
    k = nounadj ? 3 : 2;
  }
  uint32_t s = 0;
  if (k == 0) {
    s = r.on_stream(root_beg.get(), u.syllable) ? r.next_token(root_beg.get(), u.syllable) : 0;
  } else if (r.on_stream(root_end.get(), u.syllable)) {
    s = syllable_before(r, u.syllable, root_end.get(), k, u.word_beg.get(r));
  }
  if (s != 0) {
    syll_beg.set(r, rvm::tok_left(s));
    syll_end.set(r, rvm::tok_right(s));
  }
  return true;
}

#define HOMOGR_E_USES(X)                                       \
  X(Stream, word, "word")                                      \
  X(Value, verb, "word.category=verb")                         \
  X(Value, nounadj, "word.category=nounadj")                   \
  X(Dictionary, e, "homographs.e")                             \
  X(Action, verb_open, "homographs.e:verb_open")               \
  X(Action, nounadj_open, "homographs.e:nounadj_open")         \
  X(Action, close, "homographs.e:close")                       \
  X(Action, open, "homographs.e:open")                         \
  X(Action, nounadj_open_too, "homographs.e:nounadj_open_too") \
  X(Text, open_e, "homographs.e_open")                         \
  X(Text, close_e, "homographs.e_close")
RVM_USES(HomogrEUses, HOMOGR_E_USES);

// The e of a listed root: open or close by the word's category.
bool assign_homogr_E_e(rvm::Rule& r, const HomogrEUses& u, PtrVar root_beg, PtrVar root_end, PtrVar letter_beg,
                       PtrVar letter_end) {
  r.clear_fence();
  const int32_t action = r.lookup(u.e, root_beg, root_end);
  if (action < 0) return false;
  const uint32_t w = word_of_root(r, u.word, root_beg.get());
  bool open = false;
  if (action == u.verb_open) open = r.token_is(w, u.verb);
  else if (action == u.nounadj_open || action == u.nounadj_open_too) open = r.token_is(w, u.nounadj);
  else if (action == u.open) open = true;
  r.insert(open ? u.open_e : u.close_e, letter_beg, letter_end);
  return true;
}

#define HOMOGR_O_USES(X)                                          \
  X(Stream, word, "word")                                         \
  X(Value, nounadj, "word.category=nounadj")                      \
  X(Ptr, word_beg, "curr_word_beg")                               \
  X(Dictionary, o, "homographs.o")                                \
  X(Action, nounadj_open, "homographs.o:nounadj_open")            \
  X(Action, word_nounadj_open, "homographs.o:word_nounadj_open")  \
  X(Text, open_o, "homographs.o_open")                            \
  X(Text, close_o, "homographs.o_close")
RVM_USES(HomogrOUses, HOMOGR_O_USES);

// The o of a listed root: open in a noun or adjective, else close.
bool assign_homogr_c_o(rvm::Rule& r, const HomogrOUses& u, PtrVar root_beg, PtrVar root_end, PtrVar letter_beg,
                       PtrVar letter_end) {
  r.clear_fence();
  const int32_t action = r.lookup(u.o, root_beg, root_end);
  if (action < 0) return false;
  const uint32_t w = action == u.word_nounadj_open ? r.token_after(u.word_beg.get(r), u.word)
                                                   : word_of_root(r, u.word, root_beg.get());
  r.insert(r.token_is(w, u.nounadj) ? u.open_o : u.close_o, letter_beg, letter_end);
  return true;
}

}  // namespace

RVM_SHARED(assign_homogr_stress);
RVM_SHARED(assign_homogr_E_e);
RVM_SHARED(assign_homogr_c_o);

}  // namespace itit61::word_stage
