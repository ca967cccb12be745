// The content words the tagging left ambiguous, settled by the words
// around them: the dispatcher binds the neighbours and hands the word to
// the decider of its reading (adverb or noun, adverb, noun or preposition,
// adverb or verb, noun or conjunction, the infinitive, the participle, the
// unknown word). And the adjective-or-infinitive test, which no rule of
// the program calls: it is reached by its name alone.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/itit61/content_words/content_words.h"

namespace itit61::content_words {

using rvm::PtrVar;
using rvm::use::Value;

// The neighbours of a word, read on the word stream within the fence:
// the token and its marks (0 where there is none).
struct Neighbour {
  // Zero stands for no neighbour. Most deciders pass it on to the category tests without checking
  // it first.
  uint32_t token = 0;
  // The marks on either side of the token. They serve as the starting points for looking one word
  // further out.
  uint32_t start = 0, end = 0;
};
// The zero check comes first so that the marks are asked only of a real token.
Neighbour neighbour_token(uint32_t t) { return t == 0 ? Neighbour{} : Neighbour{t, rvm::tok_left(t), rvm::tok_right(t)}; }
// A zero mark gives an empty neighbour, which lets calls be chained: the word before the previous
// one is looked up from p.start, and if there is no previous word the second lookup ends here.
Neighbour before(const rvm::Rule& r, int32_t word, uint32_t mark, int32_t fence) {
  return mark == 0 ? Neighbour{} : neighbour_token(r.token_before(mark, word, fence));
}
// The mirror of before(), looking right from an end mark, with the same answer for a zero mark.
Neighbour after(const rvm::Rule& r, int32_t word, uint32_t mark, int32_t fence) {
  return mark == 0 ? Neighbour{} : neighbour_token(r.token_after(mark, word, 0, fence));
}
// The word whose marks the pointers hold (none when they are not bound).
Neighbour held(const rvm::Rule& r, int32_t word, PtrVar start, PtrVar end) {
  // One unset pointer is enough to count as no neighbour.
  if (start.get() == 0 || end.get() == 0) return {};
  // Only the token is looked up again, and without a fence. The marks are the pointers' own
  // values, so they must enclose a single word, as those the dispatcher passes do.
  return {r.token_after(start.get(), word), start.get(), end.get()};
}

// Reads the letters of the neighbours, with two scratch cells of the
// rule's frame taken once for all its reads.
struct Reader {
  // The cells are taken from the rule here and not in spells(), so testing a long list of words
  // does not take two more cells for each word. Build one Reader for each rule call.
  Reader(rvm::Rule& r, int32_t inp) : r(r), inp(inp), a(r.ptr_local()), b(r.ptr_local()) {}
  // The letters of the word spell the literals, whole.
  bool spells(const Neighbour& n, std::vector<const Text*> parts) const {
    // An empty neighbour spells nothing, whatever the literals are.
    if (n.token == 0) return false;
    // The reader is built anew over the same two cells on each call, so only one word is read at a
    // time.
    const Letters w(r, inp, n.start, n.end, a, b);
    // The literals are matched from the last letter back, and 0 means that they used up the word.
    // For literals of 3 and 2 letters, a word of 5 goes from 5 to 3 to 0 and matches. A word of 6
    // with the same ending stops at 1 and fails, as does a mismatch, which gives -1.
    return ends_in(w, w.size(), parts) == 0;
  }
  // Held by reference, so a Reader must not outlive the rule call it was made in.
  rvm::Rule& r;
  int32_t inp;
  PtrVar a, b;
};

#define CONTENT_DISAMBIG_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "disambig_ital_content_word")
RVM_USES(ContentDisambigHookUses, CONTENT_DISAMBIG_HOOK_USES);

// The root end the pass hands over is not read.
bool disambiguate_content_word(rvm::Rule& r, const ContentDisambigHookUses& u, PtrVar start, PtrVar, PtrVar end) {
  // The call is made only while the language in force is the one this hook was bound to. Its
  // result is dropped, and the hook reports success in either case.
  if (u.in_force.get(r) == u.language_code.get(r)) r.call(u.callee, start, end);
  return true;
}
RVM_SHARED(disambiguate_content_word);

// Shared by every rule below: the letters are read on inp, the tokens on word, and a lookup given
// fence_stream stops at the limits of inton_phr.
#define NEIGHBOURS_USES(X)                                       \
  X(Fences, fence, "content_words.phrase_fence")                 \
  X(Stream, inp, "inp")                                          \
  X(Stream, word, "word")                                        \
  X(Stream, fence_stream, "inton_phr")
// The readings come from two fields: five are categories, while inf and pastpart are
// subcategories. A word can therefore match two of them, and the order of the tests in the
// dispatcher decides.
#define DISPATCH_USES(X)                                         \
  NEIGHBOURS_USES(X)                                             \
  X(Value, adv_nounadj, "word.category=adv_nounadj")             \
  X(Value, adv_noun_prep, "word.category=adv_noun_prep")         \
  X(Value, adv_verb, "word.category=adv_verb")                   \
  X(Value, noun_subord, "word.category=noun_subord")             \
  X(Value, undef, "word.category=undef")                         \
  X(Value, inf, "word.subcat=inf")                               \
  X(Value, pastpart, "word.subcat=pastpart")                     \
  X(Rule, adv_or_nounadj, "adv_vs_nounadj")                      \
  X(Rule, adv_noun_or_prep, "adv_vs_noun_vs_prep")               \
  X(Rule, adv_or_verb, "adv_vs_verb")                            \
  X(Rule, noun_or_subord, "noun_vs_subord")                      \
  X(Rule, infinitive, "disambig_inf")                            \
  X(Rule, participle, "disambig_pastpart")                       \
  X(Rule, unknown, "disambig_undef_word")
RVM_USES(DispatchUses, DISPATCH_USES);

bool disambig_ital_content_word(rvm::Rule& r, const DispatchUses& u, PtrVar start, PtrVar end) {
  // With no word at the start mark there is nothing to settle, so the rule fails before it takes
  // any pointer cells.
  const uint32_t w = r.token_after(start.get(), u.word);
  if (w == 0) return false;
  // Both neighbours are sought within the fence, so a word across a phrase boundary counts as
  // absent.
  const Neighbour p = before(r, u.word, start.get(), u.fence_stream);
  const Neighbour n = after(r, u.word, end.get(), u.fence_stream);
  // The deciders take pointers and not Neighbour values, so the marks are copied into local cells.
  // A missing neighbour leaves zeros there, which held() turns back into an empty one.
  const PtrVar ps = r.ptr_local(p.start), pe = r.ptr_local(p.end);
  const PtrVar ns = r.ptr_local(n.start), ne = r.ptr_local(n.end);
  // The first reading that matches takes the word. The comma drops the decider's own result, so
  // true means that a decider was called, not that it marked anything.
  if (r.token_is(w, u.adv_nounadj)) return r.call(u.adv_or_nounadj, start, end), true;
  // The one decider that is given both neighbours. The others get the previous word or look for
  // what they need themselves.
  if (r.token_is(w, u.adv_noun_prep)) return r.call(u.adv_noun_or_prep, start, end, ps, pe, ns, ne), true;
  if (r.token_is(w, u.adv_verb)) return r.call(u.adv_or_verb, start, end), true;
  if (r.token_is(w, u.noun_subord)) return r.call(u.noun_or_subord, start, end, ps, pe), true;
  // The two subcategories are tested before undef, so an undefined word that also carries inf or
  // pastpart goes to the decider of that form and not to the one for unknown words.
  if (r.token_is(w, u.inf)) return r.call(u.infinitive, start, end, ps, pe), true;
  if (r.token_is(w, u.pastpart)) return r.call(u.participle, start, end), true;
  if (r.token_is(w, u.undef)) return r.call(u.unknown, start, end, ps, pe), true;
  // No ambiguous reading was found, and the word stays as it was tagged.
  return false;
}
RVM_SHARED(disambig_ital_content_word);

// Note that artic is a subcategory, unlike the other values here, so it can hold of a word whose
// category is none of det, dem and pos.
#define ADV_NOUNADJ_USES(X)                                      \
  NEIGHBOURS_USES(X)                                             \
  X(Value, adv, "word.category=adv")                             \
  X(Value, nounadj, "word.category=nounadj")                     \
  X(Value, det, "word.category=det")                             \
  X(Value, dem, "word.category=dem")                             \
  X(Value, pos, "word.category=pos")                             \
  X(Value, artic, "word.subcat=artic")
RVM_USES(AdvNounadjUses, ADV_NOUNADJ_USES);

// Il bene, questo male: a noun after a determiner; bene alone an adverb.
bool adv_vs_nounadj(rvm::Rule& r, const AdvNounadjUses& u, PtrVar start, PtrVar end) {
  const Neighbour p = before(r, u.word, start.get(), u.fence_stream);
  // Only the word before counts, and there is no undecided outcome: whatever does not become a
  // noun here is marked as an adverb below.
  if (r.token_is_any(p.token, u.det, u.dem, u.pos, u.artic)) return r.mark(u.nounadj, start, end);
  return r.mark(u.adv, start, end);
}
RVM_SHARED(adv_vs_nounadj);

#define ADV_VERB_USES(X)                                         \
  NEIGHBOURS_USES(X)                                             \
  X(Value, adv, "word.category=adv")                             \
  X(Value, verb, "word.category=verb")                           \
  X(Value, det, "word.category=det")                             \
  X(Value, aux, "word.category=aux")                             \
  X(Value, pro, "word.category=pro")                             \
  X(Text, av6, "content_words.av6")
RVM_USES(AdvVerbUses, ADV_VERB_USES);

// Gli presto un libro: a verb between a pronoun and a determiner.
bool adv_vs_verb(rvm::Rule& r, const AdvVerbUses& u, PtrVar start, PtrVar end) {
  const Reader rd(r, u.inp);
  const Neighbour p = before(r, u.word, start.get(), u.fence_stream);
  const Neighbour n = after(r, u.word, end.get(), u.fence_stream);
  // The word itself is put in the form of a neighbour so that spells() can read its letters.
  const Neighbour self{r.token_after(start.get(), u.word), start.get(), end.get()};
  // A determiner must follow in either case. After a pronoun any word of this reading then becomes
  // a verb, while after an auxiliary only the word spelled av6 does. In "gli presto un libro" the
  // pronoun "gli" and the determiner "un" meet the second condition. Without the determiner the
  // word is an adverb.
  if (r.token_is(n.token, u.det) &&
      ((rd.spells(self, {&u.av6}) && r.token_is(p.token, u.aux)) || r.token_is(p.token, u.pro)))
    return r.mark(u.verb, start, end);
  return r.mark(u.adv, start, end);
}
RVM_SHARED(adv_vs_verb);

#define PASTPART_USES(X)                                         \
  NEIGHBOURS_USES(X)                                             \
  X(Value, adv, "word.category=adv")                             \
  X(Value, aux, "word.category=aux")                             \
  X(Value, det, "word.category=det")                             \
  X(Value, pos, "word.category=pos")                             \
  X(Value, verb, "word.category=verb")                           \
  X(Value, nounadj, "word.category=nounadj")
RVM_USES(PastpartUses, PASTPART_USES);

// Ho (già) mangiato: a verb; il mangiato, il suo detto: a noun.
bool disambig_pastpart(rvm::Rule& r, const PastpartUses& u, PtrVar start, PtrVar end) {
  const Neighbour p = before(r, u.word, start.get(), u.fence_stream);
  // Looked up from the start of the previous word. If there is none, p.start is 0 and this
  // neighbour is empty too.
  const Neighbour pp = before(r, u.word, p.start, u.fence_stream);
  // Exactly one adverb may stand between the auxiliary and the participle. In "ho già mangiato" p
  // is "già" and pp is "ho", so it is a verb. With two adverbs between, pp would be the first of
  // them and the test fails.
  if ((r.token_is(p.token, u.adv) && r.token_is(pp.token, u.aux)) || r.token_is(p.token, u.aux))
    return r.mark(u.verb, start, end);
  // Reached only when no auxiliary was found.
  if (r.token_is_any(p.token, u.det, u.pos)) return r.mark(u.nounadj, start, end);
  // Neither context was found: the participle gets no new mark here, and the dispatcher still
  // reports the word as handled.
  return false;
}
RVM_SHARED(disambig_pastpart);

// The texts are pieces of words. The rule joins them in pairs, or takes one alone, to spell the
// words that may stand before the noun.
#define NOUN_SUBORD_USES(X)                                      \
  NEIGHBOURS_USES(X)                                             \
  X(Value, nounadj, "word.category=nounadj")                     \
  X(Value, conj, "word.category=conj")                           \
  X(Value, subord, "word.subcat=subord")                         \
  X(Text, c9, "phrasing.c9")                                     \
  X(Text, c20, "content_words.c20")                              \
  X(Text, m1, "content_words.m1")                                \
  X(Text, m4, "content_words.m4")                                \
  X(Text, sw1, "content_words.sw1")                              \
  X(Text, sw2, "content_words.sw2")
RVM_USES(NounSubordUses, NOUN_SUBORD_USES);

// Il perché, un perché, del perché: the reason; else the conjunction.
bool noun_vs_subord(rvm::Rule& r, const NounSubordUses& u, PtrVar start, PtrVar end, PtrVar prev_start,
                    PtrVar prev_end) {
  const Reader rd(r, u.inp);
  const Neighbour p = held(r, u.word, prev_start, prev_end);
  // Each inner list is one whole word in pieces, so {c9, c20} means c9 followed directly by c20
  // and not either of them. The first element names its type because the bare braces after it give
  // the compiler nothing to deduce the type from.
  for (const std::vector<const Text*>& w :
       {std::vector<const Text*>{&u.c9}, {&u.c9, &u.c20}, {&u.m1}, {&u.sw1, &u.c9}, {&u.sw1, &u.c20},
        {&u.sw2, &u.c9}, {&u.sw2, &u.c20}, {&u.m4, &u.c9}, {&u.m4, &u.c20}})
    if (rd.spells(p, w)) return r.mark(u.nounadj, start, end);
  // The subcategory is marked only if the category mark succeeded, and the rule succeeds only if
  // both did. A word with nothing before it ends here as well, since an empty neighbour spells
  // none of the words.
  return r.mark(u.conj, start, end) && r.mark(u.subord, start, end);
}
RVM_SHARED(noun_vs_subord);

#define INFINITIVE_USES(X)                                       \
  NEIGHBOURS_USES(X)                                             \
  X(Value, det, "word.category=det")                             \
  X(Value, pos, "word.category=pos")                             \
  X(Value, dem, "word.category=dem")                             \
  X(Value, modal, "word.subcat=modal")                           \
  X(Value, nounadj, "word.category=nounadj")                     \
  X(Value, verb, "word.category=verb")                           \
  X(Text, c10, "phrasing.c10")                                   \
  X(Text, m5, "content_words.m5")                                \
  X(Text, in6, "content_words.in6")                              \
  X(Text, in3a, "content_words.in3a")                            \
  X(Text, in3b, "content_words.in3b")                            \
  X(Text, in3c, "content_words.in3c")                            \
  X(Text, in2, "content_words.in2")                              \
  X(Ptr, null_ptr, "null_ptr")
RVM_USES(InfinitiveUses, INFINITIVE_USES);

// Il parlare: a noun; di parlare, bisogna parlare, devo parlare: a verb.
bool disambig_inf(rvm::Rule& r, const InfinitiveUses& u, PtrVar start, PtrVar end, PtrVar prev_start,
                  PtrVar prev_end) {
  const Reader rd(r, u.inp);
  // An infinitive with no word before it is left undecided. The test is against the program's
  // null_ptr value and comes before any lookup.
  if (prev_start.get() == u.null_ptr.get(r)) return false;
  const Neighbour p = held(r, u.word, prev_start, prev_end);
  // Determiners are tested before the word list and the modals, so the noun reading wins where
  // both could apply.
  if (r.token_is_any(p.token, u.det, u.pos, u.dem)) return r.mark(u.nounadj, start, end);
  // These words call for a verb and are known by their spelling, not by a tag. As above, each
  // inner list is one word, and {c10, c10} is the same piece twice in a row.
  for (const std::vector<const Text*>& w :
       {std::vector<const Text*>{&u.in6}, {&u.in6, &u.c10}, {&u.in6, &u.in3a}, {&u.in6, &u.in3b}, {&u.m5}, {&u.c10},
        {&u.c10, &u.c10}, {&u.c10, &u.in3a}, {&u.c10, &u.in3b}, {&u.in2}, {&u.in3c}})
    if (rd.spells(p, w)) return r.mark(u.verb, start, end);
  // Modals are found by their subcategory, so a newly tagged one works without a change to the
  // list above.
  if (r.token_is(p.token, u.modal)) return r.mark(u.verb, start, end);
  // After any other word the infinitive keeps its present marks.
  return false;
}
RVM_SHARED(disambig_inf);

#define UNKNOWN_USES(X)                                          \
  NEIGHBOURS_USES(X)                                             \
  X(Value, det, "word.category=det")                             \
  X(Value, dem, "word.category=dem")                             \
  X(Value, pos, "word.category=pos")                             \
  X(Value, prep, "word.category=prep")                           \
  X(Value, pro, "word.category=pro")                             \
  X(Value, aux, "word.category=aux")                             \
  X(Value, det_pro, "word.category=det_pro")                     \
  X(Value, verb, "word.category=verb")                           \
  X(Value, nounadj, "word.category=nounadj")                     \
  X(Value, pastpart, "word.subcat=pastpart")                     \
  X(Value, inf, "word.subcat=inf")                               \
  X(Value, gerund, "word.subcat=gerund")                         \
  X(Value, fras, "word.subcat=fras")
RVM_USES(UnknownUses, UNKNOWN_USES);

// A word no test knew, by the word before it (and after it).
bool disambig_undef_word(rvm::Rule& r, const UnknownUses& u, PtrVar start, PtrVar end, PtrVar prev_start,
                         PtrVar prev_end) {
  // The word's own token is needed because two of the tests below also ask for its subcategory.
  const uint32_t w = r.token_after(start.get(), u.word);
  const Neighbour p = held(r, u.word, prev_start, prev_end);
  // The previous word alone settles this case and the next. Both come before the tests on the
  // word's own form, so even a participle after a preposition becomes a noun, and one after a
  // pronoun a verb.
  if (r.token_is_any(p.token, u.det, u.dem, u.pos, u.prep)) return r.mark(u.nounadj, start, end);
  if (r.token_is(p.token, u.pro)) return r.mark(u.verb, start, end);
  // A participle that gets this far is settled either way: a verb after an auxiliary, a noun or
  // adjective after anything else, or after nothing.
  if (r.token_is(w, u.pastpart)) return r.mark(r.token_is(p.token, u.aux) ? u.verb : u.nounadj, start, end);
  // A det_pro word could be a determiner or a pronoun, so the words to the right are consulted,
  // and only in this case.
  if (r.token_is(p.token, u.det_pro)) {
    const Neighbour n = after(r, u.word, end.get(), u.fence_stream);
    // Starts from n.end, so it is empty when there is no next word.
    const Neighbour nn = after(r, u.word, n.end, u.fence_stream);
    // The word is taken as a noun if a verb or auxiliary follows it, but not if a participle or
    // infinitive comes right after that. So det_pro, word, verb, determiner gives a noun, while
    // det_pro, word, auxiliary, participle stays undecided here.
    if (r.token_is_any(n.token, u.verb, u.aux) && !r.token_is_any(nn.token, u.pastpart, u.inf))
      return r.mark(u.nounadj, start, end);
  }
  // A gerund is settled only after a word of subcategory fras; after others not caught above it
  // stays undecided.
  if (r.token_is(w, u.gerund) && r.token_is(p.token, u.fras)) return r.mark(u.verb, start, end);
  return false;
}
RVM_SHARED(disambig_undef_word);

#define ADV_NOUN_PREP_USES(X)                                    \
  NEIGHBOURS_USES(X)                                             \
  X(Value, adv, "word.category=adv")                             \
  X(Value, nounadj, "word.category=nounadj")                     \
  X(Value, prep, "word.category=prep")                           \
  X(Value, det, "word.category=det")                             \
  X(Value, dem, "word.category=dem")                             \
  X(Value, pos, "word.category=pos")                             \
  X(Value, verb, "word.category=verb")                           \
  X(Value, aux, "word.category=aux")                             \
  X(Value, pro, "word.category=pro")                             \
  X(Value, artic, "word.subcat=artic")                           \
  X(Value, indef, "word.subcat=indef")                           \
  X(Text, c7, "phrasing.c7")                                     \
  X(Text, c8, "phrasing.c8")                                     \
  X(Text, c10, "phrasing.c10")                                   \
  X(Text, c20, "content_words.c20")                              \
  X(Text, m2, "content_words.m2")                                \
  X(Text, m4, "content_words.m4")                                \
  X(Text, m5, "content_words.m5")                                \
  X(Text, dt2, "content_words.dt2")                              \
  X(Text, dt2b, "content_words.dt2b")                            \
  X(Text, pp7, "content_words.pp7")                              \
  X(Text, pp5a, "content_words.pp5a")                            \
  X(Text, pp5b, "content_words.pp5b")                            \
  X(Text, pp6a, "content_words.pp6a")                            \
  X(Text, pp6b, "content_words.pp6b")                            \
  X(Text, nx4, "content_words.nx4")                              \
  X(Text, pr3, "content_words.pr3")
RVM_USES(AdvNounPrepUses, ADV_NOUN_PREP_USES);

// Davanti, sopra, sotto, dietro, dentro, su, via: a noun after a
// determiner, a preposition before a determiner or a preposition's word,
// else an adverb.
bool adv_vs_noun_vs_prep(rvm::Rule& r, const AdvNounPrepUses& u, PtrVar start, PtrVar end, PtrVar prev_start,
                         PtrVar prev_end, PtrVar next_start, PtrVar next_end) {
  const Reader rd(r, u.inp);
  // Several tests below apply only to certain words of this reading, so the word's own spelling is
  // read as well as its neighbours'.
  const Neighbour self{r.token_after(start.get(), u.word), start.get(), end.get()};
  const Neighbour p = held(r, u.word, prev_start, prev_end);
  const Neighbour n = held(r, u.word, next_start, next_end);
  // Mind the difference between the two helpers: is() joins its texts into one word, while
  // is_any() takes each text as a word of its own. So is(n, {a, b}) wants a followed by b, and
  // is_any(n, {a, b}) wants a or b.
  auto is = [&](const Neighbour& x, std::vector<const Text*> w) { return rd.spells(x, std::move(w)); };
  auto is_any = [&](const Neighbour& x, std::initializer_list<const Text*> words) {
    for (const Text* t : words)
      if (is(x, {t})) return true;
    return false;
  };
  // Each helper marks the word and gives back the result, so returning it ends the rule at the
  // first test that holds. The order of the numbered tests is therefore their priority.
  auto nounadj = [&] { return r.mark(u.nounadj, start, end); };
  auto prep = [&] { return r.mark(u.prep, start, end); };
  // Past the fence: the tokens after the next word and after the word.
  const uint32_t after_next = n.end == 0 ? 0 : r.token_after(n.end, u.word);
  // No fence is given here, so this can be a word of the next phrase where n is empty. When n is
  // present and is the same word, after_that and after_next are the same token.
  const uint32_t next_any = r.token_after(end.get(), u.word);
  // The right mark is asked for only if there is a next token.
  const uint32_t after_that = next_any == 0 ? 0 : r.token_after(rvm::tok_right(next_any), u.word);
  // 1, 2: il sotto è ...; per il davanti.
  if (r.token_is_any(p.token, u.det, u.artic) && r.token_is_any(n.token, u.verb, u.aux)) return nounadj();
  // Unlike the test above, this one ignores what follows, but it needs a preposition before the
  // determiner. In "per il davanti" p is "il" and pp is "per".
  if (r.token_is_any(p.token, u.det, u.dem, u.pos)) {
    const Neighbour pp = before(r, u.word, p.start, u.fence_stream);
    if (r.token_is(pp.token, u.prep)) return nounadj();
  }
  // 3: an elided article just before the word (l'interno).
  {
    // Looked up afresh from the start mark, so that its end is the token's own right mark.
    const Neighbour glued = before(r, u.word, start.get(), u.fence_stream);
    // The article must end on the very mark where the word begins, with nothing between them. It
    // must also be spelled dt2 and be tagged as a determiner, since the spelling alone is not
    // enough.
    if (glued.token != 0 && glued.end == start.get() && is(glued, {&u.dt2}) && r.token_is(glued.token, u.det))
      return nounadj();
  }
  // 4: davanti a, sopra al, sotto alla ...
  if (is_any(self, {&u.pp7, &u.pp5a, &u.pp5b, &u.pp6a, &u.pp6b}) &&
      (is(n, {&u.c10}) || is(n, {&u.c10, &u.c20}) || is(n, {&u.m2, &u.c10}) || is(n, {&u.m2, &u.c8}) ||
       is(n, {&u.m2, &u.c7}) || is(n, {&u.nx4})))
    return prep();
  // 5: sopra di lui, su di me.
  if (is_any(self, {&u.pp5a, &u.pp5b, &u.pp6a, &u.pp6b, &u.m4}) && is(n, {&u.m5}) && r.token_is(after_next, u.pro))
    return prep();
  // 6: dietro la casa.
  if (is_any(self, {&u.pp6a, &u.pp6b, &u.pp5a}) && r.token_is(next_any, u.det) && r.token_is(after_that, u.nounadj))
    return prep();
  // 7: su, in su; su un tavolo; else left as it is.
  if (is(self, {&u.m4})) {
    // Either dt2b before the word or an indefinite after it, even past the fence, makes it a
    // preposition.
    if (is(p, {&u.dt2b}) || r.token_is(next_any, u.indef)) return prep();
    // Returns success without a mark, so this word does not get the adverb reading that ends the
    // rule for the others.
    return true;
  }
  // 8: via la giacca; via!
  if (is(self, {&u.pr3})) return r.token_is(next_any, u.det) ? prep() : r.mark(u.adv, start, end);
  // Reached by the words that no test above claimed, this is the default reading.
  return r.mark(u.adv, start, end);
}
RVM_SHARED(adv_vs_noun_vs_prep);

// The answer goes out through the program variable word_test_result, not through the return value.
#define ADJ_INF_USES(X)                                          \
  NEIGHBOURS_USES(X)                                             \
  X(Value, pastpart, "word.subcat=pastpart")                     \
  X(Value, verb, "word.category=verb")                           \
  X(Value, prep, "word.category=prep")                           \
  X(Value, det, "word.category=det")                             \
  X(Value, dem, "word.category=dem")                             \
  X(Value, undef, "word.category=undef")                         \
  X(Value, noun, "word.category=noun")                           \
  X(Short, result, "word_test_result")
RVM_USES(AdjInfUses, ADJ_INF_USES);

// The reading of a word that may be an adjective or an infinitive, by the
// word before it: 2 after a participle or a verb (the infinitive), 3
// after a determiner or a noun (the adjective), 0 undecided. It marks
// nothing.
bool test_adj_vs_inf(rvm::Rule& r, const AdjInfUses& u, PtrVar start, PtrVar end) {
  const uint32_t w = r.token_after(start.get(), u.word);
  const Neighbour p = before(r, u.word, start.get(), u.fence_stream);
  // The next word is read only if the token at the start mark ends exactly at the end mark. If the
  // pointers span anything else, n stays empty and the tests below have only the left side to go
  // by.
  const Neighbour n = w != 0 && rvm::tok_right(w) == end.get() ? after(r, u.word, end.get(), u.fence_stream) : Neighbour{};
  // Cleared before the first return, so that a word with nothing before it leaves 0 and not the
  // answer of an earlier call.
  u.result.set(r, 0);
  if (p.token == 0) return true;
  // Read without a fence, unlike p, so a verb in the phrase before can still count.
  const uint32_t before_prev = r.token_before(p.start, u.word);
  // A preposition counts only with a verb before it: verb, preposition, word gives 2, but noun,
  // preposition, word gives 0. For the answer 3 a determiner or demonstrative also needs an
  // undefined word or a noun to follow, while a noun before the word is enough alone. The answer 2
  // is tried first and wins where both would hold.
  if (r.token_is(p.token, u.pastpart) || r.token_is(p.token, u.verb) ||
      (r.token_is(p.token, u.prep) && r.token_is(before_prev, u.verb)))
    u.result.set(r, 2);
  else if ((r.token_is_any(p.token, u.det, u.dem) && r.token_is_any(n.token, u.undef, u.noun)) ||
           r.token_is(p.token, u.noun))
    u.result.set(r, 3);
  // True in each case, undecided ones included, so a caller has to read the result variable.
  return true;
}
RVM_SHARED(test_adj_vs_inf);

}  // namespace itit61::content_words

