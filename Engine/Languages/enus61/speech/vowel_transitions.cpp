// The transition after a vowel: four rows for every vowel (before an h,
// before a stop with a glottal onset, at the sentence's end before the
// pause, before a gliding schwa), then the list of the vowel's backness.
// One body for both English programs: its two boundary lists are data of
// each program (edge_a, edge_b), and its British form adds three rows (a
// y after a boundary, o before a high vowel, a central vowel before w and
// a gliding schwa) that apply in the British variety.
#include "Engine/Languages/enus61/speech/consonant.h"

namespace enus61::speech {

// The transition durations (ms), one table per class of the phone
// before the transition; each row is the case a rule names by its role.
#define TRANS_MS_COLUMN(C) C(value, ms)
// Each R pairs the C++ row name with the row's name as a string. The rows stand in the order of
// the tests K1 to K18 in the body, but this order does not choose anything: a test there names its
// row, so a row added here has no effect until a test asks for it.
#define BACKVOWELTRANS_ROWS(R) \
  R(before_velar, "before_velar") \
  R(non_low_before_v, "non_low_before_v") \
  R(u_before_r, "u_before_r") \
  R(o_before_r, "o_before_r") \
  R(before_r, "before_r") \
  R(lax_word_final_before_y, "lax_word_final_before_y") \
  R(before_y_in_word, "before_y_in_word") \
  R(before_y_or_l, "before_y_or_l") \
  R(before_w, "before_w") \
  R(before_syllable_initial_sonorant, "before_syllable_initial_sonorant") \
  R(before_J, "before_J") \
  R(u_before_alveolar, "u_before_alveolar") \
  R(before_alveolar, "before_alveolar") \
  R(before_vowel, "before_vowel") \
  R(lax_before_p, "lax_before_p") \
  R(o_before_g, "o_before_g") \
  R(before_stop, "before_stop") \
  R(otherwise, "otherwise")
// Makes the type whose rows are read as V[BackVowelTrans::before_velar].ms. The ms member comes
// from the single column in TRANS_MS_COLUMN, so the tables below share it and a change of that
// column reaches all of them.
RVM_TABLE(BackVowelTrans, TRANS_MS_COLUMN, BACKVOWELTRANS_ROWS);
// Twenty-two rows serve the seventeen cases F1 to F17, since a y after a front vowel (F13) splits
// into six: i_before_y, lax_word_final_before_y, E_before_y, A_before_y, before_y_in_word and
// before_y.
#define FRONTVOWELTRANS_ROWS(R) \
  R(before_G, "before_G") \
  R(before_nasal, "before_nasal") \
  R(e_before_v, "e_before_v") \
  R(before_v, "before_v") \
  R(i_before_t_in_word, "i_before_t_in_word") \
  R(before_stop_or_fricative, "before_stop_or_fricative") \
  R(lax_before_k, "lax_before_k") \
  R(before_alveolar, "before_alveolar") \
  R(tense_before_syllable_initial_r, "tense_before_syllable_initial_r") \
  R(before_r, "before_r") \
  R(tense_before_l, "tense_before_l") \
  R(before_l, "before_l") \
  R(i_before_y, "i_before_y") \
  R(lax_word_final_before_y, "lax_word_final_before_y") \
  R(E_before_y, "E_before_y") \
  R(A_before_y, "A_before_y") \
  R(before_y_in_word, "before_y_in_word") \
  R(before_y, "before_y") \
  R(before_syllable_initial_sonorant, "before_syllable_initial_sonorant") \
  R(before_unstressed_vowel, "before_unstressed_vowel") \
  R(before_vowel, "before_vowel") \
  R(otherwise, "otherwise")
// Row names such as before_r and before_alveolar also occur in the back and central tables. The
// table type in front of the name keeps them apart, so the three values can differ.
RVM_TABLE(FrontVowelTrans, TRANS_MS_COLUMN, FRONTVOWELTRANS_ROWS);
// The rows follow C1 to C18. The a_or_H pair differs by the boundary and by the phones it takes:
// the word-final row covers stops and nasals, the other one fricatives as well.
#define CENTRALVOWELTRANS_ROWS(R) \
  R(a_before_word_final_y, "a_before_word_final_y") \
  R(a_or_H_word_final_before_stop_or_nasal, "a_or_H_word_final_before_stop_or_nasal") \
  R(a_or_H_before_obstruent_or_nasal, "a_or_H_before_obstruent_or_nasal") \
  R(lax_before_k, "lax_before_k") \
  R(before_J, "before_J") \
  R(X_before_alveolar, "X_before_alveolar") \
  R(before_alveolar, "before_alveolar") \
  R(X_before_l, "X_before_l") \
  R(before_l_or_r, "before_l_or_r") \
  R(lax_word_final_before_y, "lax_word_final_before_y") \
  R(reduced_a_before_y, "reduced_a_before_y") \
  R(before_y, "before_y") \
  R(before_syllable_initial_sonorant, "before_syllable_initial_sonorant") \
  R(before_w, "before_w") \
  R(before_vowel, "before_vowel") \
  R(before_p, "before_p") \
  R(before_stop, "before_stop") \
  R(otherwise, "otherwise")
// The name reduced_a_before_y belongs to the phone handle phone_a_at, not to phone_a, which has
// its own row, a_before_word_final_y.
RVM_TABLE(CentralVowelTrans, TRANS_MS_COLUMN, CENTRALVOWELTRANS_ROWS);
// Rows that are settled before the vowel's backness is asked for, plus the last resort for a phone
// that is neither back, front nor central. The h case alone looks at backness, with one value for
// front vowels and one for the rest.
#define VOWELTRANS_ROWS(R) \
  R(front_before_h, "front_before_h") \
  R(before_h, "before_h") \
  R(before_glottal_stop, "before_glottal_stop") \
  R(sentence_final, "sentence_final") \
  R(before_x_glide, "before_x_glide") \
  R(otherwise, "otherwise")
// The body reads this table through the short name C, while V stands for the table of the backness
// branch it is in.
RVM_TABLE(VowelTrans, TRANS_MS_COLUMN, VOWELTRANS_ROWS);
// Rows for the British form alone. The first is tested ahead of the backness branches; the other
// two sit inside the central list, at the places where their order against the common rows
// matters.
#define BRITISHVOWELTRANS_ROWS(R) \
  R(before_y_at_edge, "before_y_at_edge") \
  R(o_before_high_vowel, "o_before_high_vowel") \
  R(central_before_w_and_x_glide, "central_before_w_and_x_glide")
// Its Row type is the parameter of the british_ms helper in the body, so these rows can be named
// there even when the American form, which holds no such table, is built.
RVM_TABLE(BritishVowelTrans, TRANS_MS_COLUMN, BRITISHVOWELTRANS_ROWS);

// The handles both forms share: the second column is the member the body reads through u, the
// third the name in the program. Case matters, as phone_e and phone_E or phone_x-like names are
// different phones. Value handles are tested with is, Text handles with text. What the body reads
// outside its British tests must be here or, like edge_a and edge_b, in both lists below.
#define VOW_TRANS_COMMON_USES(X)                                    \
  X(Stream, phone, "phone")                                         \
  X(Field, stress, "phone.stress")                                  \
  X(Value, vow, "phone.class=vow")                                  \
  X(Value, glide, "phone.class=glide")                              \
  X(Value, son, "phone.sonority=son")                               \
  X(Value, stop, "phone.manner_of_artic=stop")                      \
  X(Value, fric, "phone.manner_of_artic=fric")                      \
  X(Value, nas, "phone.manner_of_artic=nas")                        \
  X(Value, tense, "phone.manner_of_artic=tense")                    \
  X(Value, alv, "phone.place_of_artic=alv")                         \
  X(Value, vel, "phone.place_of_artic=vel")                         \
  X(Value, low, "phone.place_of_artic=low")                         \
  X(Value, back, "phone.backness=back")                             \
  X(Value, front, "phone.backness=front")                           \
  X(Value, cent, "phone.backness=cent")                             \
  X(Value, glot, "phone.after=glot")                                \
  X(Value, name_x, "phone.name=x")                                  \
  X(Value, name_F, "phone.name=F")                                  \
  X(Text, phone_t, "speech.phone_t")                                \
  X(Text, phone_k, "speech.phone_k")                                \
  X(Text, phone_r, "speech.phone_r")                                \
  X(Text, phone_p, "speech.phone_p")                                \
  X(Text, phone_w, "speech.phone_w")                                \
  X(Text, phone_l, "speech.phone_l")                                \
  X(Text, phone_v, "speech.phone_v")                                \
  X(Text, phone_G, "speech.phone_G")                                \
  X(Text, phone_g, "speech.phone_g")                                \
  X(Text, phone_y, "speech.phone_y")                                \
  X(Text, phone_h, "speech.phone_h")                                \
  X(Text, phone_J, "speech.phone_J")                                \
  X(Text, phone_a, "speech.phone_a")                                \
  X(Text, phone_A, "speech.phone_A")                                \
  X(Text, phone_e, "speech.phone_e")                                \
  X(Text, phone_E, "speech.phone_E")                                \
  X(Text, phone_i, "speech.phone_i")                                \
  X(Text, phone_o, "speech.phone_o")                                \
  X(Text, phone_u, "speech.phone_u")                                \
  X(Text, phone_H, "speech.phone_H")                                \
  X(Text, phone_X, "speech.phone_X")                                \
  X(Text, phone_a_at, "speech.phone_a_at")                          \
  X(Text, pause, "speech.pause")                                    \
  X(Ptr, phone_end, "phone_end_ptr")                                \
  X(Ptr, trans_end, "trans_end_ptr")                                \
  X(Ptr, sent_end, "sent_end_ptr")                                  \
  X(Table<BackVowelTrans>, back_ms, "back_vowel_trans_ms")          \
  X(Table<FrontVowelTrans>, front_ms, "front_vowel_trans_ms")       \
  X(Table<CentralVowelTrans>, central_ms, "central_vowel_trans_ms") \
  X(Table<VowelTrans>, vowel_ms, "vowel_trans_ms")
// The two boundary lists the rows test: edge_a the boundary of a vowel's
// own stretch (at the transition, at its start or end mark, after B),
// edge_b the boundary before a sonorant consonant and a tense front
// vowel's r. American English reads them as the word and the syllable;
// British speech has them the other way round, the syllable and the word.
#define VOW_TRANS_USES(X)                     \
  VOW_TRANS_COMMON_USES(X)                    \
  X(Streams, edge_a, "speech.word_edge")      \
  X(Streams, edge_b, "speech.syllable_edge")
// This view has no member british_ms, and that absence is what makes the body compile without its
// British rows. Putting a member of that name in the common list would switch them on here too.
RVM_USES(VowTransUses, VOW_TRANS_USES);
// The British form: its boundary lists, the variety and its three rows'
// phones: y (speech.phone_y) after a boundary; o before the high vowels I,
// U, u and X; a central vowel before w and a gliding x.
#define BRITISH_VOW_TRANS_USES(X)                                  \
  VOW_TRANS_COMMON_USES(X)                                         \
  X(Streams, edge_a, "speech.syllable_edge")                       \
  X(Streams, edge_b, "speech.word_edge")                           \
  X(Text, phone_I, "speech.phone_I")                               \
  X(Text, phone_U, "speech.phone_U")                               \
  X(Short, dialect, "dialect")                                     \
  X(Short, british, "dialect_british")                             \
  X(Table<BritishVowelTrans>, british_ms, "british_vowel_trans_ms")
// Having british_ms selects the British form when the code is built, while dialect is compared
// with british at run time. In this form with another dialect the three extra rows are off, yet
// edge_a and edge_b keep the British order, since they belong to the view.
RVM_USES(BritishVowTransUses, BRITISH_VOW_TRANS_USES);

// The sides of the transition, over the view of the body it serves: a
// named type, as the body templates that read it are.
template <class U>
struct VowelSides {
  // The scan position lives in this rule, not in the struct. The const methods below therefore
  // still move it, and each begins with a scan of its own rather than counting on where the last
  // one stopped.
  rvm::Rule& r;
  // Held by reference like the rule, so a VowelSides must not outlive the call that made it.
  const U& u;
  // A is the phone that ends at the transition's start, found leftwards from phone_end. With no
  // phone there it is false, and so are the tests built on it.
  bool A() const { return r.scan(u.phone_end, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone); }
  // B is the phone after the transition, found rightwards from trans_end. Moving trans_end changes
  // what B finds, which is why the body writes that pointer just before it returns.
  bool B() const { return r.scan(u.trans_end, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone); }
  // False also when no phone is found, so a negated test such as !s.a(u.low) would hold for a
  // missing phone. In the tables A is known to exist, because the backness test of the branch has
  // already matched it.
  bool a(const rvm::use::Value& v) const { return A() && r.is(v); }
  // Two calls in a row, as in s.b(u.stop) && s.b(u.glot), look at the same phone, because each
  // starts again from trans_end.
  bool b(const rvm::use::Value& v) const { return B() && r.is(v); }
  // Compares with a literal of the program instead of one feature value, for rows that hold for
  // one vowel only.
  bool a_is(const rvm::use::Text& t) const { return A() && r.text(t); }
  // The literal test for the phone after the transition; as with b, a missing phone gives false.
  bool b_is(const rvm::use::Text& t) const { return B() && r.text(t); }
  // The flap F is kept out of the alveolar rows, so it falls through to a later row, such as the
  // one for stops or the last one, whichever its features meet first.
  bool b_alv_not_F() const { return b(u.alv) && !b(u.name_F); }
  // The start pointer decides the question: from phone_end the whole transition counts, from
  // trans_end just its end. Any stream in the list may supply the boundary.
  bool from(const rvm::use::Ptr& p, const rvm::use::Streams& list) const {
    return r.scan(p, u.phone, rvm::rightwards, rvm::unfenced) && r.scan_to_boundary(list);
  }
  // At the transition (from its start over its marks), at its start mark
  // alone, at its end mark and the marks after it before B, right after B.
  bool at_transition(const rvm::use::Streams& list) const { return from(u.phone_end, list); }
  // Looks at the one mark phone_end and does not scan on. A boundary that lies later in the
  // transition makes at_transition true and leaves this false.
  bool at_start(const rvm::use::Streams& list) const { return r.synced(u.phone_end, list); }
  // A boundary at phone_end that is not also met from trans_end on does not count here, so K3 and
  // K7 still treat such a pair as unbroken at this end.
  bool at_end(const rvm::use::Streams& list) const { return from(u.trans_end, list); }
  // Asks whether B is the last phone of its stretch. The step over_token is needed because
  // token_next leaves the scan in front of B; without it the search would start on the near side
  // of B.
  bool after_B(const rvm::use::Streams& list) const {
    return B() && r.over_token() && r.scan_to_boundary(list);
  }
  // The phone after B.
  bool c2(const rvm::use::Value& v) const { return B() && r.over_token() && r.token_next(u.phone) && r.is(v); }
  // B a sonorant consonant after a boundary of list b at the transition.
  bool edge_b_then_sonorant_consonant() const { return at_transition(u.edge_b) && b(u.son) && !b(u.vow); }
};
// Lets the body write VowelSides s{r, u} without the type argument on compilers that do not deduce
// it for an aggregate.
template <class U>
VowelSides(rvm::Rule&, const U&) -> VowelSides<U>;

// Takes the cases in order and returns at the first that holds: h, glottal stop, sentence end,
// gliding x, British y, then the list for back, front or central, then a default. Results go out
// through dur, and in the sentence-final case through trans_end as well. The caller must have set
// phone_end and trans_end around the transition.
template <class Uses>
bool get_eng_vow_trans_dur_body(rvm::Rule& r, const Uses& u, rvm::IntVar dur) {
  // Holds two references and no state, so it stays valid for the tests below even though they move
  // the scan.
  const VowelSides s{r, u};
  // A British row holds in the British variety when its test does; the
  // American form has none. The test reads the British uses it names.
  constexpr bool british_form = requires { u.british_ms; };
  // The test receives the view as its parameter, and a British-only handle must be read through
  // that parameter. In the American form test(u) is discarded, so the test's body is not built
  // there; naming u.phone_I directly would fail to compile.
  auto british = [&](auto&& test) {
    if constexpr (british_form) return u.dialect.get(r) == u.british.get(r) && test(u);
    else return false;
  };
  // The values of a pick list are worked out while the list is built, whether or not their row is
  // chosen, so the American form needs something to return. Its 0 is not used as a duration,
  // because british() is false there.
  auto british_ms = [&](BritishVowelTrans::Row row) -> int32_t {
    if constexpr (british_form) return u.british_ms[row].ms;
    else return 0;
  };
  // The h case comes first, so an h after a vowel takes one of these two values whatever the later
  // rows say about boundaries or backness.
  const auto& C = u.vowel_ms;
  // 1, 2.
  if (s.b_is(u.phone_h)) return dur.set(r, s.a(u.front) ? C[VowelTrans::front_before_h].ms : C[VowelTrans::before_h].ms);
  // Both tests must hold for the one phone B. A stop without the glottal onset goes on to the
  // backness lists, where rows such as K17, F6 and C17 take it.
  if (s.b(u.stop) && s.b(u.glot)) return dur.set(r, C[VowelTrans::before_glottal_stop].ms);
  // 3. the sentence's end at the transition, then one more mark before the
  // pause: the transition runs to that mark
  {
    // Walks the marks from phone_end, so that the scan can be restarted by other calls without
    // losing the place.
    const rvm::PtrVar at = r.ptr_local();
    // Tells a walk that met sent_end from one that stopped because a step failed or the limit ran
    // out.
    bool reached = false;
    // Starts the walk at phone_end itself, so a sentence that ends right there is found on the
    // first turn with no step taken.
    if (r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.keep_scan(at)) {
      // The limit keeps the walk finite. Turn i tests the place i steps from phone_end, so
      // sent_end is found up to 63 steps away; beyond that this case does not apply and the later
      // ones decide.
      for (int i = 0; i < 64 && !reached; ++i) {
        // With sent_end two marks after phone_end, turns 0 and 1 fail and step on, and turn 2 sets
        // reached with at on sent_end.
        reached = r.same(at, u.sent_end);
        // Leaves before the step below, so that at still stands on sent_end for the extra mark
        // that follows.
        if (reached) break;
        // Moves at over one mark and stores the new place. If that fails the walk ends with
        // reached false.
        if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.over_mark() && r.keep_scan(at))) break;
      }
    }
    // In the example above, at moves from the second mark to the third, and the phone after that
    // must be the pause. If any part fails, trans_end is untouched and the later cases see the
    // transition as it was given.
    if (reached && r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.over_mark() && r.keep_scan(at) &&
        r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.text(u.pause)) {
      // The transition now ends one mark past sent_end. This is the one place where the body
      // changes a pointer of its caller, and it comes after all the tests of this case have held.
      rvm::set_var_word(u.trans_end.cell(r), static_cast<int32_t>(at.get()));
      return dur.set(r, C[VowelTrans::sentence_final].ms);
    }
  }
  // 4.
  if (s.b(u.name_x) && s.b(u.glide)) return dur.set(r, C[VowelTrans::before_x_glide].ms);
  // British: y after a boundary of list a, whatever the vowel.
  if (british([&](const auto&) { return s.at_transition(u.edge_a) && s.b_is(u.phone_y); }))
    return dur.set(r, british_ms(BritishVowelTrans::before_y_at_edge));
  // Shared by K15, F7 and C4, where it is joined with a test on the phone that follows. The other
  // rows for lax vowels write out !s.a(u.tense) themselves.
  const rvm::Pred not_tense = when([&] { return !s.a(u.tense); });
  // A has to be a back vowel for this list; the value chosen is returned at once, so the front and
  // central lists are not looked at.
  if (s.a(u.back)) {  // 5
    const auto& V = u.back_ms;
    // Narrow rows stand above wide ones and must stay there: K3 and K4 before K5, K12 before K13,
    // K15 and K16 before K17. K3 and K4 also differ in the boundary they ask about: with one at
    // phone_end alone, u before r still takes u_before_r, while o before r falls to before_r.
    return dur.set(r, pick(r, {
        {when([&] { return !s.at_start(u.edge_a) && s.b(u.vel); }), V[BackVowelTrans::before_velar].ms},                            // K1
        {when([&] { return s.b_is(u.phone_v) && !s.a(u.low); }), V[BackVowelTrans::non_low_before_v].ms},                                      // K2
        {when([&] { return s.a_is(u.phone_u) && !s.at_end(u.edge_a) && s.b_is(u.phone_r); }), V[BackVowelTrans::u_before_r].ms},                 // K3
        {when([&] { return s.a_is(u.phone_o) && !s.at_transition(u.edge_a) && s.b_is(u.phone_r); }), V[BackVowelTrans::o_before_r].ms},         // K4
        {when([&] { return s.b_is(u.phone_r); }), V[BackVowelTrans::before_r].ms},                                                     // K5
        {when([&] { return !s.a(u.tense) && s.at_transition(u.edge_a) && s.b_is(u.phone_y); }), V[BackVowelTrans::lax_word_final_before_y].ms},        // K6
        {when([&] { return !s.at_end(u.edge_a) && s.b_is(u.phone_y); }), V[BackVowelTrans::before_y_in_word].ms},                               // K7
        {when([&] { return s.b_is(u.phone_y) || s.b_is(u.phone_l); }), V[BackVowelTrans::before_y_or_l].ms},                                       // K8
        {when([&] { return !s.at_transition(u.edge_a) && s.b_is(u.phone_w); }), V[BackVowelTrans::before_w].ms},                        // K9
        {when([&] { return s.edge_b_then_sonorant_consonant(); }), V[BackVowelTrans::before_syllable_initial_sonorant].ms},                           // K10
        {when([&] { return s.b_is(u.phone_J); }), V[BackVowelTrans::before_J].ms},                                                    // K11
        {when([&] { return s.a_is(u.phone_u) && s.b_alv_not_F(); }), V[BackVowelTrans::u_before_alveolar].ms},                                 // K12
        {when([&] { return s.b_alv_not_F(); }), V[BackVowelTrans::before_alveolar].ms},                                               // K13
        {when([&] { return s.b(u.vow); }), V[BackVowelTrans::before_vowel].ms},                                                    // K14
        {not_tense && when([&] { return s.b_is(u.phone_p); }), V[BackVowelTrans::lax_before_p].ms},                                       // K15
        {when([&] { return s.a_is(u.phone_o) && s.b_is(u.phone_g); }), V[BackVowelTrans::o_before_g].ms},                                      // K16
        {when([&] { return s.b(u.stop); }), V[BackVowelTrans::before_stop].ms},                                                   // K17
    }, V[BackVowelTrans::otherwise].ms));                                                                                        // K18
  }
  // The second list; here the rows for a nasal, v and a stop or fricative come early, ahead of the
  // alveolar row.
  if (s.a(u.front)) {  // 6
    const auto& V = u.front_ms;
    // The y row F13 has 0 as its own value and a nested list that ends in rvm::otherwise, so a y
    // gets its duration there: E before y takes E_before_y without a boundary, but the lax
    // word-final row or before_y with one. In F15 the stress read is that of the phone s.b(u.vow)
    // has just found, so the two tests must keep their order; F16 takes the remaining vowels.
    return dur.set(r, pick(r, {
        {when([&] { return s.b_is(u.phone_G); }), V[FrontVowelTrans::before_G].ms},                                                     // F1
        {when([&] { return s.b(u.nas); }), V[FrontVowelTrans::before_nasal].ms},                                                     // F2
        {when([&] { return s.b_is(u.phone_v) && s.a_is(u.phone_e); }), V[FrontVowelTrans::e_before_v].ms},                                       // F3
        {when([&] { return s.b_is(u.phone_v); }), V[FrontVowelTrans::before_v].ms},                                                     // F4
        {when([&] { return s.b_is(u.phone_t) && !s.at_start(u.edge_a) && s.a_is(u.phone_i); }), V[FrontVowelTrans::i_before_t_in_word].ms},               // F5
        {when([&] { return s.b(u.stop) || s.b(u.fric); }), V[FrontVowelTrans::before_stop_or_fricative].ms},                                     // F6
        {not_tense && when([&] { return s.b_is(u.phone_k); }), V[FrontVowelTrans::lax_before_k].ms},                                        // F7
        {when([&] { return s.b_alv_not_F(); }), V[FrontVowelTrans::before_alveolar].ms},                                                // F8
        {when([&] { return s.at_transition(u.edge_b) && s.b_is(u.phone_r) && s.a(u.tense); }), V[FrontVowelTrans::tense_before_syllable_initial_r].ms},         // F9
        {when([&] { return s.b_is(u.phone_r); }), V[FrontVowelTrans::before_r].ms},                                                     // F10
        {when([&] { return s.b_is(u.phone_l) && s.a(u.tense); }), V[FrontVowelTrans::tense_before_l].ms},                                    // F11
        {when([&] { return s.b_is(u.phone_l); }), V[FrontVowelTrans::before_l].ms},                                                    // F12
        {when([&] { return s.b_is(u.phone_y); }), 0,                                                         // F13
         {{when([&] { return s.a_is(u.phone_i); }), V[FrontVowelTrans::i_before_y].ms},
          {when([&] { return !s.a(u.tense) && s.at_transition(u.edge_a); }), V[FrontVowelTrans::lax_word_final_before_y].ms},
          {when([&] { return s.a_is(u.phone_E) && !s.at_transition(u.edge_a); }), V[FrontVowelTrans::E_before_y].ms},
          {when([&] { return s.a_is(u.phone_A) && !s.at_transition(u.edge_a); }), V[FrontVowelTrans::A_before_y].ms},
          {when([&] { return !s.at_transition(u.edge_a); }), V[FrontVowelTrans::before_y_in_word].ms},
          {rvm::otherwise, V[FrontVowelTrans::before_y].ms}}},
        {when([&] { return s.edge_b_then_sonorant_consonant(); }), V[FrontVowelTrans::before_syllable_initial_sonorant].ms},                          // F14
        {when([&] { return s.b(u.vow) && r.field_eq(u.stress, 0); }), V[FrontVowelTrans::before_unstressed_vowel].ms},                         // F15
        {when([&] { return s.b(u.vow); }), V[FrontVowelTrans::before_vowel].ms},                                                    // F16
    }, V[FrontVowelTrans::otherwise].ms));                                                                                        // F17
  }
  // The last list. A phone that is none of the three skips it and takes the default at the end.
  if (s.a(u.cent)) {  // 7
    const auto& V = u.central_ms;
    // Used by C2 and C3, which between them split these two vowels by whether a boundary of edge_a
    // lies at the transition.
    auto a_or_H = [&] { return s.a_is(u.phone_a) || s.a_is(u.phone_H); };
    // The British o row leads the list so that the general before_vowel row, C15, cannot take its
    // case first. The same goes for C6 before C7, C8 before C9, C10 and C11 before C12, and C16
    // before C17.
    return dur.set(r, pick(r, {
        {when([&] {                                                                                    // British: o before a high vowel
           // The parameter b is the same view as u, but phone_I and phone_U exist in the British
           // one alone and so must be read through b.
           return british([&](const auto& b) {
             // This row sits in the central list, so it applies to an o whose backness is cent; an
             // o marked back is served by K4, K16 and the general back rows.
             return s.a_is(u.phone_o) &&
                    (s.b_is(b.phone_I) || s.b_is(b.phone_U) || s.b_is(u.phone_u) || s.b_is(u.phone_X));
           });
         }), british_ms(BritishVowelTrans::o_before_high_vowel)},
        {when([&] { return s.a_is(u.phone_a) && s.b_is(u.phone_y) && s.after_B(u.edge_a); }), V[CentralVowelTrans::a_before_word_final_y].ms},                 // C1
        {when([&] { return a_or_H() && s.at_transition(u.edge_a) && (s.b(u.stop) || s.b(u.nas)); }), V[CentralVowelTrans::a_or_H_word_final_before_stop_or_nasal].ms},  // C2
        {when([&] {                                                                                    // C3
           // The fricative is accepted here and not in C2. An a before a fricative across a
           // boundary therefore matches neither and goes on, for instance to C7 if the fricative
           // is alveolar.
           return a_or_H() && !s.at_transition(u.edge_a) && (s.b(u.stop) || s.b(u.nas) || s.b(u.fric));
         }), V[CentralVowelTrans::a_or_H_before_obstruent_or_nasal].ms},
        {not_tense && when([&] { return s.b_is(u.phone_k); }), V[CentralVowelTrans::lax_before_k].ms},                                        // C4
        {when([&] { return s.b_is(u.phone_J); }), V[CentralVowelTrans::before_J].ms},                                                     // C5
        {when([&] { return s.a_is(u.phone_X) && s.b_alv_not_F(); }), V[CentralVowelTrans::X_before_alveolar].ms},                                  // C6
        {when([&] { return s.b_alv_not_F(); }), V[CentralVowelTrans::before_alveolar].ms},                                                // C7
        {when([&] { return s.a_is(u.phone_X) && !s.at_transition(u.edge_a) && s.b_is(u.phone_l); }), V[CentralVowelTrans::X_before_l].ms},          // C8
        {when([&] { return s.b_is(u.phone_l) || s.b_is(u.phone_r); }), V[CentralVowelTrans::before_l_or_r].ms},                                       // C9
        {when([&] { return !s.a(u.tense) && s.at_transition(u.edge_a) && s.b_is(u.phone_y); }), V[CentralVowelTrans::lax_word_final_before_y].ms},        // C10
        {when([&] { return s.b_is(u.phone_y) && s.a_is(u.phone_a_at); }), V[CentralVowelTrans::reduced_a_before_y].ms},                                      // C11
        {when([&] { return s.b_is(u.phone_y); }), V[CentralVowelTrans::before_y].ms},                                                    // C12
        {when([&] { return s.edge_b_then_sonorant_consonant(); }), V[CentralVowelTrans::before_syllable_initial_sonorant].ms},                          // C13
        {when([&] {                                                                                    // British: w and a gliding x
           // Has the same two conditions as C14 and one more, so it must stand above C14, which
           // would otherwise take its cases.
           return british([&](const auto&) {
             // Both c2 tests look at the phone after the w, each walking there afresh from
             // trans_end. If the w is the last phone they are false, and C14 decides.
             return !s.at_transition(u.edge_a) && s.b_is(u.phone_w) && s.c2(u.glide) && s.c2(u.name_x);
           });
         }), british_ms(BritishVowelTrans::central_before_w_and_x_glide)},
        {when([&] { return !s.at_transition(u.edge_a) && s.b_is(u.phone_w); }), V[CentralVowelTrans::before_w].ms},                       // C14
        {when([&] { return s.b(u.vow); }), V[CentralVowelTrans::before_vowel].ms},                                                    // C15
        {when([&] { return s.b_is(u.phone_p); }), V[CentralVowelTrans::before_p].ms},                                                    // C16
        {when([&] { return s.b(u.stop); }), V[CentralVowelTrans::before_stop].ms},                                                   // C17
    }, V[CentralVowelTrans::otherwise].ms));                                                                                        // C18
  }
  // Reached when A is missing or has none of the three backness values, so dur is set on this path
  // too.
  return dur.set(r, C[VowelTrans::otherwise].ms);  // 8
}

// The American form: edge_a is the word's boundary and edge_b the syllable's, and the British
// tests are constantly false.
bool get_eng_vow_trans_dur(rvm::Rule& r, const VowTransUses& u, rvm::IntVar dur) {
  return get_eng_vow_trans_dur_body(r, u, dur);
}
// The British rule below is given the same 2, as both run one body; if that body's pointer locals
// change, the two numbers go together.
RVM_SHARED_LOCALS(get_eng_vow_trans_dur, 2);

// The same body with the boundary lists exchanged, so a row such as K7 asks about the syllable's
// boundary here where the American form asks about the word's.
bool get_eng_vow_trans_dur_british(rvm::Rule& r, const BritishVowTransUses& u, rvm::IntVar dur) {
  return get_eng_vow_trans_dur_body(r, u, dur);
}
RVM_SHARED_DECL(get_eng_vow_trans_dur_british);
// Written out by hand because the rule's name differs from the function's: the string has no
// _british, while the C++ names must differ to stand in one namespace.
constexpr ::rvm::SharedRule get_eng_vow_trans_dur_british_rule =
    ::rvm::shared_rule<get_eng_vow_trans_dur_british, 2>("get_eng_vow_trans_dur");

}  // namespace enus61::speech
