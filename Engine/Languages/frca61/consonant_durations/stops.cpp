// The Canadian stops: each tries its closure cases in order and takes the
// duration of the first that holds, then its burst cases, a case of no
// burst leaving burst_dur at the walk's 0. A stop that opens its syllable
// (t, k, g) is timed by its syllable's stress and its place in the word
// before the cases of a stop that closes one; the stop of a split
// affricate has a short closure and a burst of its own.
#include "Engine/Languages/frca61/consonant_durations/context.h"

namespace frca61::consonant_durations {
namespace {

using lang_common::speech::pick;
using rvm::otherwise;
using rvm::when;

// The unnamed namespace does not bound this macro, which holds to the end of the translation unit.
// The tests affr_t and affr_d come with CANFREN_CONS_CONTEXT; affr_j is added here and is read by
// the d alone. An entry repeated in a rule's own list would declare the same member twice.
#define CANFREN_STOP_NAMES(X)                                                                    \
  X(Value, name_r, "phone.name=r") X(Value, name_l, "phone.name=l") X(Value, name_t, "phone.name=t") \
  X(Value, name_d, "phone.name=d") X(Value, name_x, "phone.name=x") X(Value, name_n, "phone.name=n") \
  X(Value, name_m, "phone.name=m") X(Value, name_H, "phone.name=H") X(Value, name_i, "phone.name=i") \
  X(Value, name_y, "phone.name=y") X(Value, name_j, "phone.name=j") X(Value, affr_j, "phone.diaph_ghost=+J")

}  // namespace

// fren_ph_p_dur(): the voiceless bilabial stop and its burst.
#define CA_P_USES(X) CANFREN_CONS_CONTEXT(X) CANFREN_STOP_NAMES(X)                                  \
  X(Text, A, "speech.ctx_phone_1") X(Text, C, "speech.ctx_phone_3") X(Text, l, "cons.l") X(Text, r_, "cons.r")         \
  X(Text, b, "cons.b") X(Text, p, "cons.p") X(Text, m, "cons.m") X(Text, j, "cons.j")              \
  X(Table<CaPDur>, ms, "canfren_p_dur_ms")
RVM_USES(CaPUses, CA_P_USES);

// Closure and burst are two separate choices, and the second does not look at which closure case
// won. Each path ends in burst(), so the p has no case that leaves the burst out.
bool fren_ph_p_dur(rvm::Rule& r, const CaPUses& u) {
  const Ca a{r, u};
  // The local V is the duration table, not the member u.V that before() is given below.
  const auto& V = u.ms;
  using W = CaPDur;
  // The word's start is asked before the pause and the edges, so a p that opens its word keeps a
  // word_initial row whatever follows. An r or l after the p is kept out of before_voiced: further
  // down, an unstressed p before r has a row of its own, while a stressed one takes
  // before_consonant. A consonant before the p outranks both.
  a.set(pick(r, {
      {when([&] { return a.before(u.V); }), V[W::phrase_start].ms},
      {when([&] { return a.begins_word() && a.named(-1, u.r_); }), V[W::word_initial_after_r].ms},
      {when([&] { return a.begins_word(); }),
       a.stressed_syllable() ? V[W::word_initial_stressed].ms : V[W::word_initial].ms},
      {when([&] { return a.stressed_syllable() && a.is(-1, u.nasalized) && a.is(1, u.vow) && a.is_not(1, u.name_x); }),
       V[W::stressed_after_nasalized].ms},
      {when([&] { return a.named(1, u.A); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.is(1, u.voic) && a.is(1, u.con) && !a.is(1, u.name_r) && !a.is(1, u.name_l); }),
       V[W::before_voiced].ms},
      {when([&] { return a.is(-1, u.nasalized) || a.named(-1, u.l); }), V[W::after_nasalized].ms},
      {when([&] { return a.is(-1, u.con); }), V[W::after_consonant].ms},
      {when([&] { return a.stress(0, 0); }), a.named(1, u.r_) ? V[W::unstressed_before_r].ms : V[W::unstressed].ms},
      {when([&] { return a.is(1, u.con); }), V[W::before_consonant].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  // Free: the stop stressed, and no syllable ends with it.
  const bool free = a.stress(0, 1) && !a.after(u.Y);
  // From here the first match returns, so the tests on a named neighbour must stay ahead of those
  // on wider classes.
  if (a.named_any(1, {&u.b, &u.p, &u.m})) return a.burst(V[W::burst_before_labial].ms);
  if (a.is(1, u.name_l)) return a.burst(V[W::burst_before_l].ms);
  if (a.is(1, u.name_r)) return a.burst(V[W::burst_before_r].ms);
  // A j after a p that fails the before() test is not lost: it goes on to the glide row two tests
  // down.
  if (a.before(u.Y) && a.named_any(1, {&u.C, &u.j}))
    return a.burst(free ? V[W::burst_before_high_free].ms : V[W::burst_before_high].ms);
  if (a.is(1, u.glid)) return a.burst(V[W::burst_before_glide].ms);
  // Must precede the plain vowel test below, which would take tense vowels as well.
  if (a.is(1, u.vow) && a.is(1, u.tense))
    return a.burst(free ? V[W::burst_before_tense_free].ms : V[W::burst_before_tense].ms);
  // Only vowels that are not tense get this far. A free p takes this row even at the start of its
  // word, as the word's start is asked next.
  if (free && a.is(1, u.vow)) return a.burst(V[W::burst_before_vowel_free].ms);
  // Serves, among others, a word's first p that is unstressed and stands before a lax vowel, with
  // high vowels set apart.
  if (a.begins_word()) return a.burst(a.is(1, u.high) ? V[W::burst_word_initial_high].ms : V[W::burst_word_initial].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_p_dur);

// fren_ph_t_dur(): the voiceless alveolar stop and its burst. A t that
// does not end its syllable is timed by the first three of its onset
// cases; the rest are those of a t that closes its syllable.
#define CA_T_USES(X) CANFREN_CONS_CONTEXT(X) CANFREN_STOP_NAMES(X)                                  \
  X(Short, word_final, "word_is_phr_final")                                                       \
  X(Text, A, "speech.ctx_phone_1") X(Text, C, "speech.ctx_phone_3") X(Text, E, "cacons.E") X(Text, t, "cons.t")        \
  X(Text, d, "cons.d") X(Text, g, "cons.g") X(Text, k, "cons.k") X(Text, b, "cons.b") X(Text, p, "cons.p") \
  X(Text, S, "cons.S") X(Text, s, "cons.s") X(Text, r_, "cons.r") X(Text, j, "cons.j")             \
  X(Table<CaTDur>, ms, "canfren_t_dur_ms")
RVM_USES(CaTUses, CA_T_USES);

// Sets the closure from one list, then leaves by the first burst test that holds; before t or d it
// leaves with the closure alone.
bool fren_ph_t_dur(rvm::Rule& r, const CaTUses& u) {
  const Ca a{r, u};
  const auto& V = u.ms;
  using W = CaTDur;
  // Asks whether the t ends its syllable, not whether it begins it, so the t of a syllable opening
  // in s and t counts as an onset too.
  const bool onset = !a.ends_syllable();
  // Read once for both halves: it picks rows among the onset closures and then settles the burst
  // outright.
  const bool affricate = a.is(0, u.affr_t);
  // The five cases of edges, pause and final cluster are tried before the onset ones, so they can
  // take a t of either kind. The third onset case catches each onset still left, which is why the
  // cases after it see only a t that ends its syllable. An unstressed affricate after s inside a
  // word takes onset_unstressed_affricate_after_s, but at the start of a word it takes
  // onset_unstressed_initial, which is tried first. A t is kept out of the last consonant cases
  // and falls to unstressed or otherwise.
  a.set(pick(r, {
      {when([&] { return a.before(u.V); }), V[W::phrase_start].ms},
      {when([&] { return a.named(1, u.A); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return onset && u.word_final.get(r) == 1 && a.stressed_syllable() && a.begins_word(); }),
       V[W::onset_phrase_final_initial].ms},
      {when([&] { return onset && !a.stressed_syllable(); }), 0,
       {
           {when([&] { return a.begins_word(); }), V[W::onset_unstressed_initial].ms},
           {when([&] { return affricate && a.named(-1, u.s); }), V[W::onset_unstressed_affricate_after_s].ms},
           {when([&] { return affricate; }), V[W::onset_unstressed_affricate].ms},
           {otherwise, V[W::onset_unstressed].ms},
       }},
      {when([&] { return onset; }), 0,
       {
           {when([&] { return a.before(u.W) && a.named(-1, u.r_); }), V[W::onset_after_r_across_word].ms},
           {when([&] { return a.begins_word(); }), V[W::onset_initial].ms},
           {when([&] { return affricate; }), V[W::onset_affricate].ms},
           {otherwise, V[W::onset].ms},
       }},
      {when([&] { return a.before(u.Y) && !a.before(u.W) && a.is(-1, u.stop); }), V[W::after_stop_in_word].ms},
      {when([&] { return a.stressed_syllable() && a.is(-1, u.nasalized) && a.is(1, u.vow) && a.is_not(1, u.name_x); }),
       V[W::stressed_after_nasalized].ms},
      {when([&] { return a.is(-1, u.name_l); }), V[W::after_l].ms},
      {when([&] { return a.is(-1, u.nas); }), V[W::after_nasal].ms},
      {when([&] { return a.is(-1, u.nasalized); }), V[W::after_nasalized].ms},
      {when([&] { return a.before(u.W) && a.is(-1, u.con) && a.is_not(-1, u.name_t); }),
       V[W::after_consonant_across_word].ms},
      {when([&] { return !a.before(u.W) && a.is(-1, u.con); }),
       a.is(-1, u.voic) ? V[W::after_voiced].ms : V[W::after_voiceless].ms},
      {when([&] { return a.after(u.W) && (a.is(1, u.name_t) || a.is(1, u.name_d)); }),
       V[W::before_alveolar_across_word].ms},
      {when([&] { return a.is(1, u.stop) && a.is_not(1, u.name_t); }), V[W::before_stop].ms},
      {when([&] { return a.is(1, u.con) && a.is_not(1, u.name_t); }), V[W::before_consonant].ms},
      {when([&] { return a.stress(0, 0); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  // Stands ahead of the test for no burst, so an affricate keeps its burst whatever phone comes
  // next.
  if (affricate) return a.burst(V[W::burst_affricate].ms);
  // Leaves burst_dur untouched, within a word and across words alike: a t closing its word before
  // a d can have a before_alveolar_across_word closure and no burst.
  if (a.named_any(1, {&u.t, &u.d})) return true;
  // Holds only inside a word; an n or m that opens the next word is left to the burst_across_word
  // test.
  if (!a.after(u.W) && (a.is(1, u.name_n) || a.is(1, u.name_m))) return a.burst(V[W::burst_before_nasal].ms);
  // Has no such limit, and being ahead of the across-word test it also takes an l or r that opens
  // the next word.
  if (a.is(1, u.name_l) || a.is(1, u.name_r)) return a.burst(V[W::burst_before_liquid].ms);
  // Takes the remaining consonants beyond a word's end, so the obstruent row below is for a t with
  // no word boundary after it.
  if (a.after(u.W) && a.is(1, u.con)) return a.burst(V[W::burst_across_word].ms);
  if (a.named_any(1, {&u.g, &u.k, &u.b, &u.p, &u.S})) return a.burst(V[W::burst_before_obstruent].ms);
  // These phones are tried before the general vowel and glide test, which would otherwise take
  // those of them that are vowels or glides.
  if (a.named_any(1, {&u.C, &u.E, &u.j}))
    return a.burst(a.stress(0, 1) && !a.after(u.Y) ? V[W::burst_before_high_stressed].ms : V[W::burst_before_high].ms);
  // The first case reads the stress of the next phone, the third that of the t itself. A stressed
  // lax vowel is asked first, so it wins even where the t passes the before() test of the second
  // case.
  if (a.is(1, u.vow) || a.is(1, u.glid))
    return a.burst(pick(r, {
        {when([&] { return !a.after(u.Y) && a.stress(1, 1) && a.is_not(1, u.tense); }),
         V[W::burst_vowel_stressed_lax].ms},
        {when([&] { return a.before(u.Y); }), V[W::burst_vowel_syllable].ms},
        {when([&] { return a.stress(0, 1); }), V[W::burst_vowel_stressed].ms},
        {otherwise, V[W::burst_vowel].ms},
    }));
  // Left for what no test above took, such as an s in the same word.
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_t_dur);

// fren_ph_k_dur(): the voiceless velar stop and its burst; a k that does
// not end its syllable is timed by its first three cases.
#define CA_K_USES(X) CANFREN_CONS_CONTEXT(X) CANFREN_STOP_NAMES(X)                                  \
  X(Text, A, "speech.ctx_phone_1") X(Text, E, "cacons.E") X(Text, L, "cacons.L") X(Text, k, "cons.k")        \
  X(Text, g, "cons.g") X(Text, l, "cons.l") X(Text, r_, "cons.r") X(Text, s, "cons.s")             \
  X(Table<CaKDur>, ms, "canfren_k_dur_ms")
RVM_USES(CaKUses, CA_K_USES);

bool fren_ph_k_dur(rvm::Rule& r, const CaKUses& u) {
  const Ca a{r, u};
  const auto& V = u.ms;
  using W = CaKDur;
  // As for the t, an onset is a k that does not end its syllable, so one after an s that opens the
  // syllable counts.
  const bool onset = !a.ends_syllable();
  // Shared by two cases that differ only in what stands before the k; the vowel named x is kept
  // out of both.
  const auto stressed_before_vowel = [&] { return a.stressed_syllable() && a.is(1, u.vow) && a.is_not(1, u.name_x); };
  // Unlike the t, the k tries its onset cases before the phrase start, pause and edge cases. A k
  // that opens both a phrase and its syllable therefore takes onset_initial or
  // onset_stressed_initial, and phrase_start is left to a k that ends its syllable. When
  // unstressed_after_cluster is tried, a consonant right before the k has already been taken, so
  // that row means a consonant, some other phone, then the k.
  a.set(pick(r, {
      {when([&] { return onset && a.before(u.Y) && !a.before(u.W) && a.is(-1, u.stop); }), V[W::onset_after_stop].ms},
      {when([&] { return onset && a.stressed_syllable(); }), 0,
       {
           {when([&] { return a.before(u.W) && a.named(-1, u.r_); }), V[W::onset_stressed_after_r].ms},
           {when([&] { return a.begins_word(); }), V[W::onset_stressed_initial].ms},
           {otherwise, V[W::onset_stressed].ms},
       }},
      {when([&] { return onset; }), a.begins_word() ? V[W::onset_initial].ms : V[W::onset].ms},
      {when([&] { return a.is(-1, u.nasalized) && stressed_before_vowel(); }), V[W::stressed_after_nasalized].ms},
      {when([&] { return a.is(-1, u.name_l) && stressed_before_vowel(); }), V[W::stressed_after_l].ms},
      {when([&] { return a.before(u.V); }), V[W::phrase_start].ms},
      {when([&] { return a.named(1, u.A); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.named_any(-1, {&u.k, &u.g}); }), V[W::after_velar].ms},
      {when([&] { return a.is(-1, u.con); }), V[W::after_consonant].ms},
      {when([&] { return !a.after(u.W) && (a.is(1, u.glid) || a.named_any(1, {&u.l, &u.r_})); }),
       V[W::before_approximant].ms},
      {when([&] { return a.is(1, u.con) && a.is_not(1, u.voic); }), V[W::before_voiceless].ms},
      {when([&] { return a.is(1, u.con) && a.is(1, u.voic) && a.after(u.Y); }), V[W::before_voiced_syllable].ms},
      {when([&] { return a.is(-2, u.con) && a.stress(0, 0); }), V[W::unstressed_after_cluster].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  // Unlike the t before t or d, a k before g or k still has its burst set from the table.
  if (a.named_any(1, {&u.g, &u.k})) return a.burst(V[W::burst_before_velar].ms);
  // Has to precede the plain l test, which does not ask about the word boundary and would take
  // this l too.
  if (a.after(u.W) && a.named(1, u.l)) return a.burst(V[W::burst_before_l_across_word].ms);
  if (a.named(1, u.l)) return a.burst(V[W::burst_before_l].ms);
  if (a.named(1, u.r_)) return a.burst(V[W::burst_before_r].ms);
  // A dropped phone is settled here, before the tests by name and by vowel below, so it cannot
  // take a row meant for a phone that is sounded.
  if (a.is(1, u.dropped))
    return a.burst(a.named(1, u.E) ? V[W::burst_dropped_y].ms
                                   : (a.named(1, u.L) ? V[W::burst_dropped_u].ms : V[W::burst_dropped].ms));
  // An s before the k outranks both syllable and stress: s, k and a stressed i give
  // burst_high_after_s, not burst_high_stressed.
  if (a.is(1, u.name_i) || a.is(1, u.name_y) || a.is(1, u.name_j))
    return a.burst(pick(r, {
        {when([&] { return a.named(-1, u.s); }), V[W::burst_high_after_s].ms},
        {when([&] { return a.after(u.Y); }), V[W::burst_high_syllable].ms},
        {when([&] { return a.stress(0, 1); }), V[W::burst_high_stressed].ms},
        {otherwise, V[W::burst_high].ms},
    }));
  // The second case asks after() and the third the next phone's stress, where the t's list asks
  // before() and its own stress, so the two lists are not interchangeable. With no syllable ending
  // at the k, a stressed lax vowel gives burst_vowel_stressed_lax, a stressed tense one
  // burst_vowel_stressed, an unstressed one burst_vowel. The member u.glide is also distinct from
  // the u.glid of the closure list.
  if (a.is(1, u.glide) || a.is(1, u.vow))
    return a.burst(pick(r, {
        {when([&] { return !a.after(u.Y) && a.stress(1, 1) && a.is_not(1, u.tense); }),
         V[W::burst_vowel_stressed_lax].ms},
        {when([&] { return a.after(u.Y); }), V[W::burst_vowel_syllable].ms},
        {when([&] { return a.stress(1, 1); }), V[W::burst_vowel_stressed].ms},
        {otherwise, V[W::burst_vowel].ms},
    }));
  // The narrower of two across-word tests: stops are taken here, and the next line gets the other
  // consonants. A g, k, l or r has already returned.
  if (a.after(u.W) && a.is(1, u.stop)) return a.burst(V[W::burst_stop_across_word].ms);
  if (a.after(u.W) && a.is(1, u.con)) return a.burst(V[W::burst_across_word].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_k_dur);

// fren_ph_b_dur(): the voiced bilabial stop and its burst; the word's
// first b is timed by its place before the pause.
#define CA_B_USES(X) CANFREN_CONS_CONTEXT(X) CANFREN_STOP_NAMES(X)                                  \
  X(Text, A, "speech.ctx_phone_1") X(Text, r_, "cons.r") X(Text, b, "cons.b") X(Text, p, "cons.p") X(Text, m, "cons.m") \
  X(Table<CaBDur>, ms, "canfren_b_dur_ms")
RVM_USES(CaBUses, CA_B_USES);

bool fren_ph_b_dur(rvm::Rule& r, const CaBUses& u) {
  const Ca a{r, u};
  const auto& V = u.ms;
  using W = CaBDur;
  // The b, d and g ask for a final cluster before the phrase edge, while the p, t and k ask for
  // the edge first; where both hold, a voiced stop takes final_cluster and a voiceless one
  // across_phrase. The pause case passes over a b that is itself nasalized, which then goes on to
  // the later cases.
  a.set(pick(r, {
      {when([&] { return a.begins_word() && a.named(-1, u.r_); }), V[W::word_initial_after_r].ms},
      {when([&] { return a.begins_word(); }),
       a.stressed_syllable() ? V[W::word_initial_stressed].ms : V[W::word_initial].ms},
      {when([&] { return !a.is(0, u.nasalized) && a.named(1, u.A); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.is(-1, u.nasalized); }), V[W::after_nasalized].ms},
      {when([&] { return a.is(1, u.con); }), V[W::before_consonant].ms},
      {when([&] { return a.stress(0, 0); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  // Before another labial only the closure is set, where the p in the same place has a burst row.
  if (a.named_any(1, {&u.b, &u.p, &u.m})) return true;
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_b_dur);

// fren_ph_d_dur(): the voiced alveolar stop and its burst; the stop of a
// split affricate is short and has a burst of its own.
#define CA_D_USES(X) CANFREN_CONS_CONTEXT(X) CANFREN_STOP_NAMES(X)                                  \
  X(Short, word_final, "word_is_phr_final")                                                       \
  X(Text, A, "speech.ctx_phone_1") X(Text, r_, "cons.r") X(Text, t, "cons.t") X(Text, d, "cons.d") X(Text, n, "cons.n") \
  X(Text, g, "cons.g") X(Text, k, "cons.k") X(Text, b, "cons.b") X(Text, p, "cons.p") X(Text, S, "cons.S") \
  X(Table<CaDDur>, ms, "canfren_d_dur_ms")
RVM_USES(CaDUses, CA_D_USES);

// Has no split between onset and closing stops: one list serves both, and stress and the word's
// start are asked only near its end.
bool fren_ph_d_dur(rvm::Rule& r, const CaDUses& u) {
  const Ca a{r, u};
  const auto& V = u.ms;
  using W = CaDDur;
  // The affricate cases stand behind those of the neighbours, so an affricate after a nasalized
  // phone takes after_nasalized, not affricate. They stand ahead of stress and word position, so a
  // stressed affricate opening its word still takes its affricate row. The phrase-final case must
  // precede the stressed group, whose stressed_initial row would otherwise take the same d.
  a.set(pick(r, {
      {when([&] { return a.named(1, u.A); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.is(-1, u.nasalized); }), V[W::after_nasalized].ms},
      {when([&] { return a.is(1, u.stop); }), V[W::before_stop].ms},
      {when([&] { return a.before(u.Y) && !a.before(u.W) && a.is(-1, u.stop); }), V[W::after_stop_in_word].ms},
      {when([&] { return a.is(0, u.affr_d); }), V[W::affricate].ms},
      {when([&] { return a.is(0, u.affr_j); }), V[W::palatal_affricate].ms},
      {when([&] { return u.word_final.get(r) == 1 && a.stressed_syllable() && a.begins_word(); }),
       V[W::phrase_final_initial].ms},
      {when([&] { return a.stressed_syllable(); }), 0,
       {
           {when([&] { return a.before(u.W) && a.named(-1, u.r_); }), V[W::stressed_after_r_across_word].ms},
           {when([&] { return a.begins_word(); }), V[W::stressed_initial].ms},
           {otherwise, V[W::stressed].ms},
       }},
      {otherwise, a.begins_word() ? V[W::word_initial].ms : V[W::otherwise].ms},
  }));
  // Covers affr_d alone; a d marked affr_j has a closure row of its own but takes its burst from
  // the tests below.
  if (a.is(0, u.affr_d)) return a.burst(V[W::burst_affricate].ms);
  // The n is among the phones that suppress the burst, within a word or across words, whereas the
  // t has a nasal row inside the word.
  if (a.named_any(1, {&u.t, &u.d, &u.n})) return true;
  if (a.named_any(1, {&u.g, &u.k, &u.b, &u.p, &u.S})) return a.burst(V[W::burst_before_obstruent].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_d_dur);

// fren_ph_g_dur(): the voiced velar stop and its burst; a g that does not
// end its syllable is timed by its first three cases. After a nasalized
// phone the g is timed by the later cases: the design's test there of a
// glide g, or of an r before a glide, never holds for a g.
#define CA_G_USES(X) CANFREN_CONS_CONTEXT(X) CANFREN_STOP_NAMES(X)                                  \
  X(Text, A, "speech.ctx_phone_1") X(Text, L, "cacons.L") X(Text, r_, "cons.r") X(Text, g, "cons.g")         \
  X(Text, k, "cons.k") X(Text, l, "cons.l") X(Table<CaGDur>, ms, "canfren_g_dur_ms")
RVM_USES(CaGUses, CA_G_USES);

bool fren_ph_g_dur(rvm::Rule& r, const CaGUses& u) {
  const Ca a{r, u};
  const auto& V = u.ms;
  using W = CaGDur;
  // The same reading of an onset as for the t and k: the g need not be the syllable's first phone.
  const bool onset = !a.ends_syllable();
  // As for the k, the onset cases come first, so the edge, cluster and neighbour cases see only a
  // g that ends its syllable. There is no row for the pause: the after_nasalized test steps aside
  // when u.A follows, and such a g is timed by the cases after it.
  a.set(pick(r, {
      {when([&] { return onset && a.before(u.Y) && !a.before(u.W) && a.is(-1, u.stop); }), V[W::onset_after_stop].ms},
      {when([&] { return onset && a.stressed_syllable(); }), 0,
       {
           {when([&] { return a.named(-1, u.r_) && a.edge_beyond(-1, u.W); }), V[W::onset_stressed_after_r].ms},
           {when([&] { return a.begins_word(); }), V[W::onset_stressed_initial].ms},
           {otherwise, V[W::onset_stressed].ms},
       }},
      {when([&] { return onset; }), a.begins_word() ? V[W::onset_initial].ms : V[W::onset].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.is(-1, u.nasalized) && !a.named(1, u.A); }), V[W::after_nasalized].ms},
      {when([&] { return a.is(1, u.con) || a.is(1, u.glide); }), V[W::before_consonant].ms},
      {when([&] { return a.stress(0, 0); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  // An r is tried first and has a row to itself, apart from the other sonorants two tests down.
  if (a.named(1, u.r_)) return a.burst(V[W::burst_before_r].ms);
  // Before another velar the closure stands alone and burst_dur is not written.
  if (a.named_any(1, {&u.g, &u.k})) return true;
  // Stands ahead of the test for high phones, so a phone matching u.L takes this row even if it is
  // high.
  if (a.named_any(1, {&u.L, &u.l})) return a.burst(V[W::burst_before_sonorant].ms);
  // The H is kept out by name, so it takes the plain burst row even when it carries the high
  // feature.
  if (a.is(1, u.high) && !a.is(1, u.name_H)) return a.burst(V[W::burst_before_high].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_g_dur);

}  // namespace frca61::consonant_durations
