// The nucleus duration of a German syllable: its start value from the vowel
// and the nucleus's shape (with the tail phones' own segments), the
// lengthening or shortening by the syllable's place in its phrase, the
// context adjustments, the connected-number step and the distribution over
// the nucleus. The durations and factors are the program's data
// (nucleus_durations.data); the order of the cases is the code's.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/dede61/speech/speech_rules.h"

namespace dede61::speech {
namespace nucleus_durations {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

// The tables built on this column are read as .ms: the start rule either stores the number in
// nuc_dur directly or hands it to insert_dur as the length of one phone.
#define NUC_MS_COLUMN(C) C(value, ms)
// These rows are percentages for scale(), so 100 leaves nuc_dur as it is and 80 turns 120 into 96.
#define NUC_PCT_COLUMN(C) C(value, pct)

#define NUC_SINGLE_ROWS(R)                                                                          \
  R(nasal, "nasal") R(short_shortest, "short_shortest") R(short_high, "short_high")                 \
  R(short_mid, "short_mid") R(short_low_front, "short_low_front") R(short_a, "short_a")             \
  R(short_open_long, "short_open_long") R(short_tense, "short_tense") R(long_high, "long_high")     \
  R(long_mid, "long_mid") R(long_open_front, "long_open_front") R(long_a, "long_a")
// Only a nucleus of exactly one vowel uses these rows. The nasal row is chosen before length is
// looked at; the short_ and long_ rows need the matching length value on the phone.
RVM_TABLE(SingleVowel, NUC_MS_COLUMN, NUC_SINGLE_ROWS);
#define NUC_SHAPE_ROWS(R)                                                                           \
  R(three_phones, "three_phones") R(three_phones_middle, "three_phones_middle")                     \
  R(three_phones_last, "three_phones_last") R(glide_tail, "glide_tail")                             \
  R(glide_tail_segment, "glide_tail_segment") R(liquid_tail_segment, "liquid_tail_segment")
RVM_TABLE(NucleusShape, NUC_MS_COLUMN, NUC_SHAPE_ROWS);
#define NUC_BY_R_ROWS(R)                                                                            \
  R(schwa, "schwa") R(short_rounded_mid, "short_rounded_mid") R(short_high_front, "short_high_front") \
  R(short_rounded_or_mid, "short_rounded_or_mid") R(short_back_mid, "short_back_mid")              \
  R(short_a, "short_a") R(long_high_front, "long_high_front") R(otherwise, "otherwise")
RVM_TABLE(ClosedByR, NUC_MS_COLUMN, NUC_BY_R_ROWS);
// The enumerator short_ has a trailing underscore because short is a C++ keyword; its string stays
// "short".
#define NUC_BY_L_ROWS(R)                                                                            \
  R(schwa, "schwa") R(short_a, "short_a") R(lax_not_long, "lax_not_long") R(short_, "short")        \
  R(high, "high") R(long_a, "long_a") R(otherwise, "otherwise")
RVM_TABLE(ClosedByL, NUC_MS_COLUMN, NUC_BY_L_ROWS);

// A rows serve syllables with stress other than 0, B1 rows unstressed ones whose nucleus stops
// before the word's end, and B2 rows unstressed ones whose nucleus closes the word. At most one of
// these is used per syllable. before_two_unstressed stands apart and can multiply on top of it.
#define NUC_FINAL_ROWS(R)                                                                           \
  R(A1_unstressed_vowel, "A1_unstressed_vowel") R(A2_tense_not_word_final, "A2_tense_not_word_final") \
  R(A2_tense_before_cluster, "A2_tense_before_cluster") R(A2_tense_at_word_edge, "A2_tense_at_word_edge") \
  R(A2_tense_otherwise, "A2_tense_otherwise") R(A2_a_word_end, "A2_a_word_end") R(A2_a, "A2_a")   \
  R(A2_open_front, "A2_open_front") R(A2_after_pair, "A2_after_pair")                               \
  R(A2_short_a_not_final, "A2_short_a_not_final") R(A2_lax_not_final, "A2_lax_not_final")           \
  R(A2_short_a_final, "A2_short_a_final") R(A2_lax_final, "A2_lax_final")                           \
  R(A3_secondary_word_end, "A3_secondary_word_end") R(A3_secondary, "A3_secondary")                 \
  R(A3_at_word_edge, "A3_at_word_edge") R(A3_nasal_word_edge, "A3_nasal_word_edge")                 \
  R(A3_not_final, "A3_not_final") R(A3_final, "A3_final") R(A4_word_end_lax_a, "A4_word_end_lax_a") \
  R(A4_word_end_lax, "A4_word_end_lax") R(A4_word_end, "A4_word_end") R(A4_pair, "A4_pair")         \
  R(A4_not_final_pair, "A4_not_final_pair") R(A4_not_final, "A4_not_final")                         \
  R(A4_final_l, "A4_final_l") R(A4_final_r_after_high, "A4_final_r_after_high")                     \
  R(A4_final_r, "A4_final_r") R(A5_three_phones, "A5_three_phones")                                 \
  R(B1_r_phrase_final, "B1_r_phrase_final") R(B1_nasal_short_a, "B1_nasal_short_a")                 \
  R(B1_nasal_not_phrase_final, "B1_nasal_not_phrase_final") R(B1_nasal_schwa, "B1_nasal_schwa")     \
  R(B1_nasal, "B1_nasal") R(B1_monosyllable, "B1_monosyllable")                                     \
  R(B1_long_nucleus_phrase_final, "B1_long_nucleus_phrase_final") R(B1_long_nucleus, "B1_long_nucleus") \
  R(B1_phrase_final, "B1_phrase_final") R(B2_after_a, "B2_after_a")                                 \
  R(B2_word_final_vowel, "B2_word_final_vowel") R(B2_word_final_pair, "B2_word_final_pair")         \
  R(B2_otherwise, "B2_otherwise") R(before_two_unstressed, "before_two_unstressed")
RVM_TABLE(PhraseFinal, NUC_PCT_COLUMN, NUC_FINAL_ROWS);
// M rows are for one-syllable words with negative word stress, and such a word never gets as far
// as the G rows. The G groups are tried in numeric order, and some of them end the search without
// a factor.
#define NUC_MEDIAL_ROWS(R)                                                                          \
  R(M_tense_before_nasal, "M_tense_before_nasal") R(M_r_after_vowel, "M_r_after_vowel")             \
  R(M_tail_after_lax, "M_tail_after_lax") R(M_otherwise, "M_otherwise") R(G1_word_edge, "G1_word_edge") \
  R(G1_before_cluster, "G1_before_cluster") R(G1_between, "G1_between")                             \
  R(G2_low_or_tense, "G2_low_or_tense") R(G2_high_mid, "G2_high_mid")                               \
  R(G3_r_at_word_edge, "G3_r_at_word_edge") R(G3_r_weak_word, "G3_r_weak_word")                     \
  R(G4_unstressed_word, "G4_unstressed_word") R(G4_a_word_end, "G4_a_word_end")                     \
  R(G4_lax_long, "G4_lax_long") R(G4_otherwise, "G4_otherwise") R(G5_short_word, "G5_short_word")
RVM_TABLE(PhraseMedial, NUC_PCT_COLUMN, NUC_MEDIAL_ROWS);
// The rows up to after_aspiration belong to the steps that can add up on one nucleus. Of the U, S,
// P and Q rows at most one is applied: U for stress 0, S when two more syllables follow in the
// word, P for stress 1 and Q for stress 2.
#define NUC_ADJUST_ROWS(R)                                                                          \
  R(unstressed, "unstressed") R(weak_word_vowel, "weak_word_vowel")                                 \
  R(weak_word_short_a, "weak_word_short_a") R(before_fricative, "before_fricative")                 \
  R(after_aspiration, "after_aspiration") R(U_before_nasal, "U_before_nasal")                       \
  R(U_r_before_voiced, "U_r_before_voiced") R(U_pair, "U_pair") R(U_liquid, "U_liquid")             \
  R(U_glide, "U_glide") R(U_long_a, "U_long_a") R(U_before_pair, "U_before_pair")                   \
  R(U_short_a_two_more, "U_short_a_two_more") R(U_tense_two_more, "U_tense_two_more")               \
  R(S_two_more_low_long, "S_two_more_low_long") R(S_two_more_tense, "S_two_more_tense")             \
  R(P_open_before_vowel, "P_open_before_vowel") R(P_diphthong_cluster, "P_diphthong_cluster")       \
  R(P_voiced_long, "P_voiced_long") R(P_voiced_closed, "P_voiced_closed")                           \
  R(P_voiced_open, "P_voiced_open") R(P_before_unstressed_vowel, "P_before_unstressed_vowel")       \
  R(Q_lax_tail, "Q_lax_tail") R(Q_voiced, "Q_voiced")
RVM_TABLE(Adjust, NUC_PCT_COLUMN, NUC_ADJUST_ROWS);

// What the nucleus rules read around the nucleus.
#define NUC_PLACE_USES(X)                          \
  X(Stream, phone, "phone")                        \
  X(Stream, syllable, "syllable")                  \
  X(Stream, word, "word")                          \
  X(Stream, phrase, "inton_phr")                   \
  X(Field, stress, "phone.stress")                 \
  X(Field, syll_name, "syllable.name")             \
  X(Value, vow, "phone.class=vow")                 \
  X(Value, con, "phone.class=con")                 \
  X(Value, voic, "phone.voicing=voic")             \
  X(Value, stop, "phone.manner_of_artic=stop")     \
  X(Value, fric, "phone.manner_of_artic=fric")     \
  X(Value, liq, "phone.manner_of_artic=liq")       \
  X(Value, nas, "phone.manner_of_artic=nas")       \
  X(Value, glid, "phone.manner_of_artic=glid")     \
  X(Value, high, "phone.height=high")              \
  X(Value, low, "phone.height=low")                \
  X(Value, tense, "phone.tenseness=tense")         \
  X(Value, lax, "phone.tenseness=lax")             \
  X(Value, long_, "phone.length=long")             \
  X(Value, short_, "phone.length=short")           \
  X(Value, nasalized, "phone.nasality=nasalized")  \
  X(Value, asp, "phone.transition=asp")            \
  X(Value, name_A, "phone.name=A")                 \
  X(Value, name_E, "phone.name=E")                 \
  X(Value, name_U, "phone.name=U")                 \
  X(Value, name_a, "phone.name=a")                 \
  X(Value, name_e, "phone.name=e")                 \
  X(Value, name_R, "phone.name=R")                 \
  X(Value, name_l, "phone.name=l")                 \
  X(Value, name_j, "phone.name=j")                 \
  X(Value, name_w, "phone.name=w")                 \
  X(Real, nuc_dur, "nuc_dur")                      \
  X(Ptr, nuc_start, "nuc_start_ptr")               \
  X(Ptr, nuc_end, "nuc_end_ptr")                   \
  X(Ptr, syll_start, "syll_start_ptr")             \
  X(Ptr, syll_end, "syll_end_ptr")                 \
  X(Ptr, word_start, "word_start_ptr")             \
  X(Ptr, word_end, "word_end_ptr")                 \
  X(Ptr, word_syll_start, "syll_word_start_ptr")   \
  X(Ptr, word_syll_end, "syll_word_end_ptr")       \
  X(Short, syll_stress, "syll_stress")             \
  X(Short, word_stress, "word_stress")             \
  X(Short, word_final_syll, "word_final_syll")     \
  X(Short, phrase_final_syll, "phr_final_syll")    \
  X(Short, phrase_final_word, "phr_final_word")    \
  X(Text, L70, "speech.L70")                       \
  X(Text, L71, "speech.L71")                       \
  X(Text, L72, "speech.L72")                       \
  X(Text, L73, "speech.L73")                       \
  X(Text, L74, "speech.L74")                       \
  X(Text, L75, "speech.L75")                       \
  X(Text, L76, "speech.L76")                       \
  X(Text, L77, "speech.L77")                       \
  X(Text, L78, "speech.L78")                       \
  X(Text, L79, "speech.L79")                       \
  X(Text, L80, "speech.L80")                       \
  X(Text, L81, "speech.L81")                       \
  X(Text, L82, "speech.L82")                       \
  X(Text, L83, "speech.L83")                       \
  X(Text, L84, "speech.L84")                       \
  X(Text, L85, "speech.L85")                       \
  X(Text, L86, "speech.L86")                       \
  X(Text, L87, "speech.L87")

// The nucleus and its neighbours as phone tokens (0: none), read once.
struct Nucleus {
  // Slots from n onwards stay 0, so a two-phone nucleus holds its tokens in ph[0] and ph[1] and
  // zeros after them.
  uint32_t ph[4] = {};  // the nucleus's phones, first to last
  // A count of 4 means four or more phones. The tests for exactly 1, 2 or 3 phones then fail, and
  // last() gives the fourth phone read.
  int n = 0;            // how many (at most 4 are read)
  // The neighbours depend on the fence of the Place that reads them: with a word fence, a phone
  // that belongs to the next word is not taken as next.
  uint32_t before = 0;  // the phone before the nucleus
  uint32_t next = 0;    // the phone after it
  uint32_t after_next = 0;
  uint32_t first() const { return n > 0 ? ph[0] : 0; }
  uint32_t last() const { return n > 0 ? ph[n - 1] : 0; }
  // A one-phone nucleus gives 0 here, which makes pair() fail instead of reaching back to the
  // phone in front of the nucleus.
  uint32_t before_last() const { return n > 1 ? ph[n - 2] : 0; }
};

// The places and tests the three rules share, over the view of the rule
// that reads them; `fence` is a stream no reading of a neighbour crosses
// (-1 for none).
template <class U>
struct Place {
  // Both members are references to what the running rule was given, so a Place must not outlive
  // that rule's call.
  rvm::Rule& r;
  const U& u;
  // Places are built by brace initialization in member order, so the fence has to stay the third
  // member for {r, u, u.word} to keep its meaning.
  int32_t fence = -1;
  // This is empty until read() fills it. read() appends from the current k.n, so each Place should
  // be read once, and a different fence needs a new Place.
  Nucleus k{};

  // Throughout the file a mark of 0 stands for no position, and the helpers that take a mark test
  // for it before they use it.
  uint32_t mark(const rvm::use::Ptr& p) const { return static_cast<uint32_t>(p.get(r)); }
  // The phone after a mark, or before it.
  uint32_t after(uint32_t m) const { return m == 0 ? 0 : r.token_after(m, u.phone, 0, fence); }
  uint32_t before(uint32_t m) const {
    if (m == 0) return 0;
    // The mark is first placed in the phone stream, looking leftwards, and only then is the token
    // before it taken. Either step may come back with 0, which is passed on as no phone.
    const uint32_t at = r.context(m, u.phone, rvm::leftwards);
    return at == 0 ? 0 : r.token_before(at, u.phone, fence);
  }
  // Reads the nucleus; false when it has no start.
  bool read() {
    // If either mark is missing, k is left untouched, so the caller must skip the nucleus rules
    // when the result is false.
    const uint32_t start = mark(u.nuc_start), end = mark(u.nuc_end);
    if (start == 0 || end == 0) return false;
    k.before = before(start);
    uint32_t x = r.context(start, u.phone);
    // The loop stops at four phones, at the end of the stream, or once only marks separate x from
    // the end of the nucleus. The count is tested first, which keeps the write to ph[k.n] inside
    // the array. With three phones, x stands at the end mark after the third and n stays 3.
    for (; k.n < 4 && x != 0 && !r.only_marks_between(x, end, u.phone); ++k.n) {
      const uint32_t t = r.next_token(x, u.phone);
      if (t == 0) break;
      k.ph[k.n] = t;
      x = rvm::tok_right(t);
    }
    k.next = after(end);
    // The second neighbour is reached from the right edge of the first, so it is looked for only
    // when there is a first one.
    k.after_next = k.next != 0 ? after(rvm::tok_right(k.next)) : 0;
    // Two valid marks with no phone between them also give false, although the neighbours have
    // been filled in by then.
    return k.n > 0;
  }
  // The mark is a boundary of the stream, over marks on either side.
  bool edge(uint32_t m, int32_t stream) const {
    // The mark is placed in the phone stream, and a boundary found in either direction is enough.
    // An edge therefore says that the stream breaks here, not whether a unit begins or ends;
    // at_word_end() adds a comparison of phones for that.
    const uint32_t x = m == 0 ? 0 : r.context(m, u.phone);
    return x != 0 && (r.boundary_over_marks(x, u.phone, stream, rvm::rightwards) ||
                      r.boundary_over_marks(x, u.phone, stream, rvm::leftwards));
  }
  bool word_edge(uint32_t m) const { return edge(m, u.word); }
  bool syll_edge(uint32_t m) const { return edge(m, u.syllable); }
  // This reads the pointer variable again on each call, whereas the phones in k are those found
  // when read() ran.
  uint32_t end() const { return mark(u.nuc_end); }
  bool is(uint32_t t, const rvm::use::Value& v) const { return r.token_is(t, v); }
  bool named(uint32_t t, const Text& l) const { return r.token_named(t, l); }
  // The two phones, read leftwards from the later one, spell the literal.
  bool pair(uint32_t later, uint32_t earlier, const Text& l) const {
    // The literal is stored in leftward order: element 0 is compared with the later phone and
    // element 1 with the earlier one. For a nucleus ph[0], ph[1], the call pair(last, first, l)
    // needs l to hold the name of ph[1] and then that of ph[0]. The count is tested before the
    // data is touched.
    return later != 0 && earlier != 0 && l.count == 2 && r.token_name(later, u.phone) == l.data()[0] &&
           r.token_name(earlier, u.phone) == l.data()[1];
  }
  bool vowel(uint32_t t) const { return is(t, u.vow); }
  bool consonant(uint32_t t) const { return is(t, u.con); }
  // Voicing alone would not do, since a voiced vowel has to fail this test; the class is asked as
  // well.
  bool voiced_consonant(uint32_t t) const { return is(t, u.con) && is(t, u.voic); }
  // A missing phone is not stressless. Without the zero test, the end of the stream could pass for
  // an unstressed neighbour.
  bool stressless(uint32_t t) const { return t != 0 && r.field(t, u.stress) == 0; }
  // The word's last phone (the one before its end), and the one before it.
  uint32_t word_last() const { return before(mark(u.word_end)); }
  // The nucleus ends where the word ends.
  bool at_word_end() const { return word_edge(end()) && word_last() == k.last(); }
  // The syllable tokens after the mark (up to max), stopping at a
  // boundary of the stream `stop` (-1: none) or the mark `limit`; each one's
  // stress goes into names.
  int syllables_after(uint32_t m, int max, int32_t stop, uint32_t limit, int32_t* names) const {
    // A nonnull names must have room for max entries. Entries past the returned count are not
    // written, which is why callers preset them to -1, a value that cannot pass for stress 0.
    uint32_t x = m == 0 ? 0 : r.context(m, u.syllable);
    int count = 0;
    // Since the count is capped at max, a result equal to max means that many or more. With max 2
    // and five syllables ahead the answer is 2.
    while (x != 0 && count < max) {
      // Both stops are tested before the next token is taken, so a syllable beyond the boundary or
      // the limit is neither counted nor stored. A limit of 0 switches that test off.
      if (stop >= 0 && r.boundary_over_marks(x, u.syllable, stop)) break;
      if (limit != 0 && r.only_marks_between(x, limit, u.syllable)) break;
      const uint32_t t = r.next_token(x, u.syllable);
      if (t == 0) break;
      if (names != nullptr) names[count] = r.field(t, u.syll_name);
      ++count;
      x = rvm::tok_right(t);
    }
    return count;
  }
  // The word has one syllable.
  bool one_syllable_word() const {
    // Two is enough to tell one syllable from several: a word of four gives 2 and fails, a word of
    // one reaches the end mark after the first and gives 1. A missing start mark gives 0 and so
    // also false.
    return syllables_after(mark(u.word_syll_start), 2, -1, mark(u.word_syll_end), nullptr) == 1;
  }
  // nuc_dur times pct percent, rounded to 0.0001 as reals are.
  bool scale(int16_t pct) const { return u.nuc_dur.set(r, u.nuc_dur.get(r) * rvm::Real(pct) / rvm::Real(100)); }
};
// The guide lets assign_start_dur write Place p{r, u} and have U taken from the type of its second
// argument.
template <class U>
Place(rvm::Rule&, const U&) -> Place<U>;

// assign_ger_nuc_durs(): the start value, the factor of the syllable's
// place in its phrase, the context adjustments, the number-word step and
// the distribution over the nucleus.
#define NUC_DRIVER_USES(X)                               \
  NUC_PLACE_USES(X)                                      \
  X(Table<PhraseFinal>, final_, "phrase_final_pct")      \
  X(Table<PhraseMedial>, medial, "phrase_medial_pct")    \
  X(Table<Adjust>, adjust, "nucleus_adjust_pct")         \
  X(Text, L88, "speech.L88")                             \
  X(Text, L89, "speech.L89")                             \
  X(Text, L90, "speech.L90")                             \
  X(Text, L91, "speech.L91")                             \
  X(Text, L92, "speech.L92")                             \
  X(Text, L93, "speech.L93")                             \
  X(Text, L94, "speech.L94")                             \
  X(Text, L95, "speech.L95")                             \
  X(Text, L96, "speech.L96")                             \
  X(Text, L97, "speech.L97")                             \
  X(Text, L98, "speech.L98")                             \
  X(Rule, start_dur, "assign_start_dur")                 \
  X(Rule, number, "adjust_connected_number_nucleus")     \
  X(Rule, distribute, "distribute_nucdur")
// An entry gives a kind, the member name used in the code, and the string it is bound to. The
// shared list comes first so that every Place helper finds its members in this view too; the
// tables and the three called rules belong to the driver alone.
RVM_USES(NucDriverUses, NUC_DRIVER_USES);

using DriverPlace = Place<NucDriverUses>;

// phrase_final_dur: the factor of the first case that holds, then the
// shortening before two unstressed syllables.
void phrase_final_dur(const DriverPlace& p) {
  const auto& u = p.u;
  const auto& F = u.final_;
  const Nucleus& k = p.k;
  using T = PhraseFinal;
  const int16_t syll_stress = u.syll_stress.get(p.r);
  const bool word_final = u.word_final_syll.get(p.r) != 0;
  // Only the value 1 counts as phrase final, while the word-final flag above accepts anything but
  // 0.
  const bool phrase_final = u.phrase_final_syll.get(p.r) == 1;
  // The two tests differ: at_edge asks only for a word boundary where the nucleus ends, and
  // word_end also requires the last nucleus phone to be the word's last phone.
  const bool at_edge = p.word_edge(p.end());
  const bool word_end = p.at_word_end();
  const uint32_t first = k.first(), last = k.last(), next = k.next;
  // The value -1 means no case held and the first factor is left out. That happens, for example,
  // with a stressed nucleus of four phones, or one of two phones whose last is none of L91, L96,
  // L70 and L71.
  int row = -1;
  if (syll_stress != 0) {
    // Here the syllable carries stress but its only phone does not. This must come before the
    // general one-phone case, which would otherwise take it.
    if (k.n == 1 && p.stressless(first) && !at_edge) {
      row = T::A1_unstressed_vowel;
    } else if (k.n == 1) {
      // Tenseness is decided first, so a tense phone never reaches the tests by name below,
      // whatever it is called.
      if (p.is(first, u.tense)) {
        if (!word_final)
          row = T::A2_tense_not_word_final;
        else if ((p.named(first, u.L76) || p.named(first, u.L83)) && p.consonant(next) && !p.is(next, u.nas) &&
                 p.consonant(k.after_next))
          row = T::A2_tense_before_cluster;
        else
          row = at_edge ? T::A2_tense_at_word_edge : T::A2_tense_otherwise;
      } else if (p.named(first, u.L75)) {
        row = word_end ? T::A2_a_word_end : T::A2_a;
      } else if (p.named(first, u.L87)) {
        row = T::A2_open_front;
      } else if (p.pair(first, k.before, u.L94)) {
        // This pair reaches outside the nucleus: it joins the single vowel with the phone in front
        // of it.
        row = T::A2_after_pair;
      } else if (!word_final) {
        row = p.named(first, u.L73) ? T::A2_short_a_not_final : T::A2_lax_not_final;
      } else {
        row = p.named(first, u.L73) ? T::A2_short_a_final : T::A2_lax_final;
      }
    } else if (k.n == 2 && (p.named(last, u.L91) || p.named(last, u.L96))) {
      // A phrase-final syllable of stress 2 is settled before the word-edge tests, so
      // A3_at_word_edge is not used for it even when the nucleus ends at a word edge.
      if (phrase_final && syll_stress == 2)
        row = word_end ? T::A3_secondary_word_end : T::A3_secondary;
      else if (at_edge)
        row = T::A3_at_word_edge;
      else if (p.is(next, u.nas) && p.word_edge(rvm::tok_right(next)))
        row = T::A3_nasal_word_edge;
      else
        row = word_final ? T::A3_final : T::A3_not_final;
    } else if (k.n == 2 && (p.named(last, u.L70) || p.named(last, u.L71))) {
      // The order matters here: the end of the word wins over the pair, and the pair wins over the
      // place in the word. Only word-final syllables in which something follows the nucleus come
      // down to the last two rows.
      if (word_end)
        row = p.is(first, u.lax) ? (p.named(first, u.L75) ? T::A4_word_end_lax_a : T::A4_word_end_lax)
                                 : T::A4_word_end;
      else if (p.pair(last, first, u.L92))
        row = T::A4_pair;
      else if (!word_final)
        row = p.pair(last, first, u.L95) ? T::A4_not_final_pair : T::A4_not_final;
      else if (p.named(last, u.L71))
        row = T::A4_final_l;
      else
        row = p.is(first, u.high) ? T::A4_final_r_after_high : T::A4_final_r;
    } else if (k.n == 3) {
      row = T::A5_three_phones;
    }
  } else if (!word_end) {
    // In this branch the nucleus does not close its word. If the tests run through without a
    // match, as for a one-phone nucleus in a longer word, not phrase final and not before a nasal,
    // the duration gets no factor here.
    if (p.named(first, u.L70) && phrase_final) {
      row = T::B1_r_phrase_final;
    } else if (p.is(next, u.nas)) {
      if (p.named(last, u.L73))
        row = T::B1_nasal_short_a;
      else if (!phrase_final)
        row = T::B1_nasal_not_phrase_final;
      else
        row = p.named(last, u.L72) ? T::B1_nasal_schwa : T::B1_nasal;
    } else if (p.one_syllable_word()) {
      row = T::B1_monosyllable;
    } else if (k.n == 2 || k.n == 3) {
      row = phrase_final ? T::B1_long_nucleus_phrase_final : T::B1_long_nucleus;
    } else if (phrase_final) {
      row = T::B1_phrase_final;
    }
  } else {
    // In this branch the word's last phone is also the nucleus's last. Hence word_last == first
    // can hold only for a one-phone nucleus, and word_before_last == first only for one of two
    // phones.
    const uint32_t word_last = p.word_last();
    const uint32_t word_before_last = word_last != 0 ? p.before(rvm::tok_left(word_last)) : 0;
    if (phrase_final && (p.named(last, u.L71) || p.named(last, u.L70)) && p.named(k.before_last(), u.L75))
      row = T::B2_after_a;
    else if ((p.named(word_last, u.L72) || p.named(word_last, u.L70)) && word_last == first)
      row = T::B2_word_final_vowel;
    else if (p.pair(word_last, word_before_last, u.L93) && word_before_last == first)
      row = T::B2_word_final_pair;
    else
      row = T::B2_otherwise;
  }
  // row is a plain int so that it can hold -1, and it is tested before it is turned into a table
  // row.
  if (row >= 0) p.scale(F[static_cast<T::Row>(row)].pct);
  // The final step: two unstressed syllables follow.
  int32_t names[2] = {-1, -1};
  // The count has neither a stop stream nor a limit, so syllables of following words are included.
  // Both must exist and have stress 0; with stresses 0 and 1 nothing happens. The factor
  // multiplies what the first one left: 100 ms at 120 and then 90 percent ends at 108.
  if (syll_stress >= 1 && p.syllables_after(p.mark(u.syll_end), 2, -1, 0, names) == 2 && names[0] == 0 &&
      names[1] == 0)
    p.scale(F[T::before_two_unstressed].pct);
}

// phrase_medial_dur: at most one factor, from the first case that decides.
void phrase_medial_dur(const DriverPlace& p) {
  const auto& u = p.u;
  const auto& M = u.medial;
  const Nucleus& k = p.k;
  using T = PhraseMedial;
  const int16_t syll_stress = u.syll_stress.get(p.r), word_stress = u.word_stress.get(p.r);
  const bool word_final = u.word_final_syll.get(p.r) != 0;
  const uint32_t first = k.first(), last = k.last(), next = k.next;
  // The lambda returns nothing, so return apply(...) scales once and leaves the function. This is
  // what keeps the limit of one factor; a case added without the return would let a second one
  // through.
  auto apply = [&](T::Row row) { p.scale(M[row].pct); };
  const bool one_syllable = p.one_syllable_word();
  // M. a weak monosyllable
  if (word_stress < 0 && one_syllable) {
    // This is the phone after the first one, whether it lies inside the nucleus or behind it. For
    // a one-phone nucleus it is the following phone, for a longer one it is the second nucleus
    // phone.
    const uint32_t after_first = p.after(rvm::tok_right(first));
    // These three vowels before a nasal keep their duration, and the return also shuts out
    // M_otherwise below.
    if ((p.is(first, u.name_A) || p.is(first, u.name_E) || p.is(first, u.name_U)) && p.is(after_first, u.nas))
      return;
    if (p.is(first, u.tense) && !p.is(first, u.name_e) && p.is(after_first, u.nas))
      return apply(T::M_tense_before_nasal);
    // The phone is taken from the stream and not from k, so for a one-phone nucleus it is the
    // phone in front of the nucleus, where k.before_last() would give 0.
    const uint32_t before_last = p.before(rvm::tok_left(last));
    if (p.named(last, u.L70) && (p.named(before_last, u.L76) || p.named(before_last, u.L83) || p.named(before_last, u.L74)))
      return apply(T::M_r_after_vowel);
    if ((p.is(last, u.liq) || p.is(last, u.glid)) && p.is(before_last, u.lax)) return apply(T::M_tail_after_lax);
    return apply(T::M_otherwise);
  }
  // G1. the nucleus ends in the schwa
  if (p.named(last, u.L72)) {
    // Whatever ends in the schwa is finished in this block, with or without a factor, and never
    // reaches G2 to G5.
    if (p.word_edge(p.end())) return apply(T::G1_word_edge);
    if (word_stress < 0 && p.consonant(next) && !p.syll_edge(rvm::tok_right(next)) && p.consonant(k.after_next))
      return apply(T::G1_before_cluster);
    const uint32_t after_first = p.after(rvm::tok_right(first));
    if ((p.named(k.before, u.L90) || p.named(k.before, u.L88)) && !p.syll_edge(rvm::tok_right(first)) &&
        p.named(after_first, u.L89))
      return apply(T::G1_between);
    return;
  }
  // G2.
  if (syll_stress == 0 && !word_final) {
    // If neither test holds, the search goes on, but an unstressed syllable inside its word can
    // then only still match G3, as G4 needs a word-final syllable and G5 stress 1.
    if (p.is(last, u.low) || p.is(last, u.tense)) return apply(T::G2_low_or_tense);
    if (p.named(last, u.L77)) return apply(T::G2_high_mid);
  }
  // G3.
  if (p.named(first, u.L70) && p.word_edge(rvm::tok_right(first))) {
    // Different start marks for word and syllable mean that at least one syllable precedes this
    // one in the word.
    const bool weak = word_stress < 0 && word_final && !p.r.same(u.word_start, u.syll_start);
    return apply(weak ? T::G3_r_weak_word : T::G3_r_at_word_edge);
  }
  // G4. the stressed last syllable of its word
  if (word_final && syll_stress >= 1) {
    const bool at_edge = p.word_edge(p.end());
    // The three returns that follow are exemptions: a nucleus closed off by later phones in the
    // way they describe keeps its duration. They have to precede the factors, because G4_otherwise
    // takes everything that is left.
    if ((p.is(first, u.tense) || p.is(first, u.name_a)) && !at_edge) return;
    if (p.is(first, u.lax) && (k.n == 2 || k.n == 3) && !p.syll_edge(p.end()) && p.consonant(next)) return;
    if ((p.is(last, u.low) || !p.vowel(last)) && !p.syll_edge(p.end()) && p.consonant(next) &&
        !p.syll_edge(rvm::tok_right(next)) && p.consonant(k.after_next))
      return;
    if (word_stress == 0) return apply(T::G4_unstressed_word);
    const uint32_t word_last = p.word_last();
    // Being the word's last phone and the first nucleus phone at once means the nucleus is this
    // single vowel.
    if (p.named(word_last, u.L75) && word_last == first) return apply(T::G4_a_word_end);
    if (p.is(last, u.lax) && p.is(last, u.long_)) return apply(T::G4_lax_long);
    return apply(T::G4_otherwise);
  }
  // G5.
  if (u.phrase_final_word.get(p.r) == 0 && word_stress == 2 && syll_stress == 1) {
    // The cap of 3 separates words of one or two syllables from longer ones: a word of five
    // syllables gives 3 and gets no factor.
    const int sylls = p.syllables_after(p.mark(u.word_syll_start), 3, -1, p.mark(u.word_syll_end), nullptr);
    if (sylls == 1 || sylls == 2) apply(T::G5_short_word);
  }
}

// dur_adjustments: the fixed steps, then at most one final factor. No
// reading of a neighbour crosses a word boundary.
void dur_adjustments(const DriverPlace& p) {
  const auto& u = p.u;
  const auto& A = u.adjust;
  const Nucleus& k = p.k;
  using T = Adjust;
  // Unlike in phrase_medial_dur, the calls in steps 1 to 5 do not return, so their factors
  // multiply: 100 ms at 80 percent and then 90 percent gives 72. From step 6 on, each call is made
  // with a return and ends the function.
  auto apply = [&](T::Row row) { p.scale(A[row].pct); };
  const int16_t syll_stress = u.syll_stress.get(p.r), word_stress = u.word_stress.get(p.r);
  const bool word_final = u.word_final_syll.get(p.r) != 0;
  const bool phrase_final = u.phrase_final_syll.get(p.r) == 1;
  const uint32_t first = k.first(), last = k.last(), next = k.next;
  // 1.
  if (word_stress <= 0 && syll_stress == 0) apply(T::unstressed);
  // 2.
  if (word_stress < 0 && syll_stress == 1 && u.phrase_final_word.get(p.r) == 0) {
    if (k.n == 1 && (p.is(first, u.tense) || p.is(first, u.low)))
      apply(T::weak_word_vowel);
    else if (k.n == 2 && p.named(first, u.L73))
      apply(T::weak_word_short_a);
  }
  // 3. a fricative after the nucleus
  if (p.is(next, u.fric)) {
    // The fricative belongs to a cluster only when no syllable edge lies before or after it and a
    // stop or another fricative follows. Because of the word fence, a stop that opens the next
    // word does not count.
    const bool cluster = !p.syll_edge(p.end()) && !p.syll_edge(rvm::tok_right(next)) &&
                         (p.is(k.after_next, u.stop) || p.is(k.after_next, u.fric));
    if (!cluster && !p.pair(last, k.before_last(), u.L97) && syll_stress >= 1) apply(T::before_fricative);
  }
  // 4.
  if (word_stress < 0) return;
  // 5.
  if (p.is(k.before, u.asp) && !p.named(last, u.L70) && !p.named(last, u.L71)) apply(T::after_aspiration);
  // 6. the final factor
  int32_t names[2] = {-1, -1};
  // The limit is the end of the word's syllables, so this asks for two more syllables in the same
  // word, whereas the count in phrase_final_dur runs on into later words.
  const bool two_more = p.syllables_after(p.mark(u.syll_end), 2, -1, p.mark(u.word_syll_end), names) == 2;
  if (syll_stress == 0) {
    const uint32_t after_first = p.after(rvm::tok_right(first));
    if (p.named(last, u.L79) && p.is(next, u.nas)) return apply(T::U_before_nasal);
    if (p.named(first, u.L70) && p.voiced_consonant(after_first)) return apply(T::U_r_before_voiced);
    // Both rows need two phones with R or l as the last; the pair only decides which of the two
    // percentages is used.
    if (k.n == 2 && (p.is(last, u.name_R) || p.is(last, u.name_l)))
      return apply(p.pair(last, k.before_last(), u.L94) ? T::U_pair : T::U_liquid);
    if (!word_final && k.n == 2 && p.is(last, u.glid)) return apply(T::U_glide);
    if (p.named(last, u.L75)) return apply(T::U_long_a);
    if (p.named(last, u.L85) && p.named(next, u.L98)) return apply(T::U_before_pair);
    if (k.n == 1 && two_more && (p.named(first, u.L73) || (p.is(first, u.tense) && !p.is(first, u.low))))
      return apply(p.named(first, u.L73) ? T::U_short_a_two_more : T::U_tense_two_more);
    // An unstressed syllable stops here even without a match, so the groups below see only other
    // stress values.
    return;
  }
  // With two more syllables in the word the matter ends in this block. The P and Q cases therefore
  // apply only to syllables with at most one more after them.
  if (two_more) {
    if (p.is(last, u.low) && p.is(last, u.long_)) return apply(T::S_two_more_low_long);
    if (p.is(last, u.tense)) return apply(T::S_two_more_tense);
    return;
  }
  if (syll_stress == 1) {
    if (p.named(last, u.L87) && p.vowel(next)) return apply(T::P_open_before_vowel);
    if (!phrase_final && k.n == 2 && (p.is(last, u.name_w) || p.is(last, u.name_j)) && p.named(first, u.L73) &&
        !p.syll_edge(p.end()) && p.consonant(next) && p.consonant(k.after_next))
      return apply(T::P_diphthong_cluster);
    if (k.n == 1 && p.voiced_consonant(next)) {
      // This vowel before a voiced consonant keeps its duration. The test comes first because the
      // long_ test on the next line could otherwise claim it.
      if (p.named(first, u.L75)) return;
      if (p.is(first, u.long_) || p.is(first, u.name_A)) return apply(T::P_voiced_long);
      // A syllable edge right after the vowel makes the syllable open and puts the consonant in
      // the next one; without an edge the consonant closes this syllable.
      return apply(p.syll_edge(p.end()) ? T::P_voiced_open : T::P_voiced_closed);
    }
    if (p.vowel(next) && p.stressless(next)) return apply(T::P_before_unstressed_vowel);
    return;
  }
  if (syll_stress == 2) {
    if (!phrase_final && k.n == 2 && (p.named(last, u.L70) || p.named(last, u.L71)) && p.is(first, u.lax))
      return apply(T::Q_lax_tail);
    if (k.n == 1 && p.voiced_consonant(next) && !p.is(first, u.tense) && !p.is(first, u.long_))
      return apply(T::Q_voiced);
  }
}

// The start rule has to run first, because every later factor multiplies the nuc_dur it leaves
// behind. The number and distribution rules come last and see the scaled value; they are called
// even when no nucleus could be read.
bool assign_ger_nuc_durs(rvm::Rule& r, const NucDriverUses& u) {
  // 1.
  r.call(u.start_dur);
  // 2. the place in the phrase
  DriverPlace p{r, u};
  const bool nucleus = p.read();
  if (nucleus) {
    const uint32_t word_end = p.mark(u.word_end), syll_end = p.mark(u.syll_end);
    // Only a word that ends at a phrase boundary can take the phrase-final factors. All other
    // words go to the medial rule.
    if (p.edge(word_end, u.phrase)) {
      bool final_ = r.same(u.syll_end, u.word_end);
      if (!final_) {
        // Only unstressed syllables (or none) lie between here and the
        // phrase's end.
        int32_t names[64];
        // The cap equals the size of names. The count stops at the phrase boundary, and if no
        // syllable is found the loop below leaves final_ true.
        const int count = p.syllables_after(syll_end, 64, u.phrase, 0, names);
        final_ = true;
        // One stressed syllable is enough to cancel: stresses 0, 0 keep the syllable final, 0, 1
        // do not.
        for (int i = 0; i < count; ++i) final_ = final_ && names[i] == 0;
      }
      // When a stressed syllable still follows in the phrase, neither the final nor the medial
      // factor is applied, and only the adjustments below change the duration.
      if (final_) phrase_final_dur(p);
    } else {
      phrase_medial_dur(p);
    }
    // 3.
    DriverPlace fenced{r, u, u.word};
    // The nucleus is read again into a new Place because its neighbours may differ: at a word edge
    // the fenced reading has 0 where the first one has a phone of the next word. The result needs
    // no test, since the same marks have just yielded a nucleus and the fence does not touch the
    // phones inside it.
    fenced.read();
    dur_adjustments(fenced);
  }
  r.call(u.number);
  r.call(u.distribute);
  return true;
}

// assign_start_dur(): the start value by the nucleus's shape, the first
// shape and row that hold deciding; a nucleus of more phones gives its
// tail phones segments of their own.
#define NUC_START_USES(X)                                     \
  NUC_PLACE_USES(X)                                           \
  X(Short, seg_kind, "segment_dur_kind")                      \
  X(Rule, insert_dur, "insert_dur")                           \
  X(Table<SingleVowel>, single, "start_single_vowel_ms")      \
  X(Table<NucleusShape>, shape, "start_nucleus_ms")           \
  X(Table<ClosedByR>, by_r, "start_closed_by_r_ms")           \
  X(Table<ClosedByL>, by_l, "start_closed_by_l_ms")
RVM_USES(StartUses, NUC_START_USES);

// Each path returns true, also when there is no nucleus or no shape fits; nuc_dur then keeps the
// value it had before the call.
bool assign_start_dur(rvm::Rule& r, const StartUses& u) {
  Place p{r, u};
  if (!p.read()) return true;
  const Nucleus& k = p.k;
  // These are variables of the rule machine and not C++ locals, because the called insert_dur rule
  // takes its arguments in that form.
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  const rvm::RealVar ms = r.real_local();
  auto set = [&](int16_t v) { return u.nuc_dur.set(r, rvm::Real(v)); };
  // A segment of n ms over the phone, through the duration kernel; its
  // answer is ignored.
  auto segment = [&](int16_t n, uint32_t phone) {
    // The three variables are shared by all segments of one run, so they are set anew right before
    // each call. The stretch runs from the phone's left mark to its right mark.
    from.set(r, rvm::tok_left(phone));
    to.set(r, rvm::tok_right(phone));
    ms.set(r, rvm::Real(n));
    r.call(u.insert_dur, ms, from, to, u.seg_kind);
  };
  const uint32_t first = k.first(), last = k.last();
  // The list holds pointers, so the literals are not copied, and any one match is enough.
  auto named = [&](uint32_t t, std::initializer_list<const Text*> ls) {
    for (const Text* l : ls)
      if (p.named(t, *l)) return true;
    return false;
  };
  // Shape 1: one vowel.
  if (k.n == 1 && p.vowel(first)) {
    using S = SingleVowel;
    const auto& T = u.single;
    // A vowel that is neither nasalized, short nor long, or one that matches no name in its group,
    // leaves row at -1 and nuc_dur unchanged.
    int row = -1;
    if (p.is(first, u.nasalized))
      row = S::nasal;
    else if (p.is(first, u.short_)) {
      // Within the short vowels the names go first and tenseness last, so short_tense only catches
      // tense vowels that no name above has claimed.
      if (named(first, {&u.L72, &u.L79}))
        row = S::short_shortest;
      else if (named(first, {&u.L77, &u.L80, &u.L70, &u.L81}))
        row = S::short_high;
      else if (named(first, {&u.L78, &u.L82}))
        row = S::short_mid;
      else if (named(first, {&u.L76, &u.L83}))
        row = S::short_low_front;
      else if (p.named(first, u.L73))
        row = S::short_a;
      else if (p.named(first, u.L75))
        row = S::short_open_long;
      else if (p.is(first, u.tense))
        row = S::short_tense;
    } else if (p.is(first, u.long_)) {
      // The same literal can lead to different rows depending on length: L76 gives short_low_front
      // for a short vowel and long_high for a long one. The length test must therefore stay
      // outside the name tests.
      if (named(first, {&u.L76, &u.L84, &u.L83}))
        row = S::long_high;
      else if (named(first, {&u.L74, &u.L85, &u.L86}))
        row = S::long_mid;
      else if (p.named(first, u.L87))
        row = S::long_open_front;
      else if (p.named(first, u.L75))
        row = S::long_a;
    }
    if (row >= 0) set(T[static_cast<S::Row>(row)].ms);
    // One vowel gets no segments, as there is no tail. A single phone that is not a vowel skips
    // this block, fails the later shapes, which need two or more, and leaves nuc_dur alone.
    return true;
  }
  using N = NucleusShape;
  const auto& shape = u.shape;
  // Shape 2: three phones.
  if (k.n == 3) {
    set(shape[N::three_phones].ms);
    // The whole nucleus value goes into nuc_dur, and the second and third phones also get segments
    // of their own; none is made here for the first. This shape precedes the glide test, so three
    // phones ending in j are handled here.
    segment(shape[N::three_phones_middle].ms, k.ph[1]);
    segment(shape[N::three_phones_last].ms, k.ph[2]);
    return true;
  }
  // Shape 3: closed by j or w.
  if (k.n >= 2 && (p.is(last, u.name_j) || p.is(last, u.name_w))) {
    set(shape[N::glide_tail].ms);
    // Three phones have already been dealt with, so this shape sees nuclei of two, or of four as
    // read, and only the closing glide gets a segment.
    segment(shape[N::glide_tail_segment].ms, last);
    return true;
  }
  // Shape 4: closed by the r or the l; the first vowel decides.
  if (k.n >= 2 && p.named(last, u.L70)) {
    using B = ClosedByR;
    const auto& T = u.by_r;
    // Starting from otherwise means that a nucleus closed by the r always gets a start value,
    // unlike the single vowel, which may go without.
    B::Row row = B::otherwise;
    if (p.named(first, u.L72))
      row = B::schwa;
    else if (p.named(first, u.L81))
      row = B::short_rounded_mid;
    else if (p.named(first, u.L79))
      row = B::short_high_front;
    else if (named(first, {&u.L80, &u.L78}))
      row = B::short_rounded_or_mid;
    else if (p.named(first, u.L82))
      row = B::short_back_mid;
    else if (p.named(first, u.L73))
      row = B::short_a;
    else if (p.named(first, u.L76))
      row = B::long_high_front;
    set(T[row].ms);
  } else if (k.n >= 2 && p.named(last, u.L71)) {
    using B = ClosedByL;
    const auto& T = u.by_l;
    B::Row row = B::otherwise;
    // The order goes from names to features: L72 and L73 have rows of their own and must be tested
    // before the lax row could take them. short_ then receives only short vowels that are not lax,
    // unless they are also marked long.
    if (p.named(first, u.L72))
      row = B::schwa;
    else if (p.named(first, u.L73))
      row = B::short_a;
    else if (p.is(first, u.lax) && !p.is(first, u.long_))
      row = B::lax_not_long;
    else if (p.is(first, u.short_))
      row = B::short_;
    else if (p.is(first, u.high))
      row = B::high;
    else if (p.named(first, u.L75))
      row = B::long_a;
    set(T[row].ms);
  } else {
    return true;  // no shape: nuc_dur stays
  }
  // Only the r and l branches come here, the final else having returned, so both share one segment
  // length for their closing phone.
  segment(shape[N::liquid_tail_segment].ms, last);
  return true;
}

}  // namespace
}  // namespace nucleus_durations

RVM_SHARED_AS(assign_ger_nuc_durs, nucleus_durations::assign_ger_nuc_durs);
// The name given here is the same string that the driver's list binds to start_dur, the rule
// assign_ger_nuc_durs calls first; the two should be changed together.
constexpr ::rvm::SharedRule assign_start_dur_rule =
    ::rvm::shared_rule<nucleus_durations::assign_start_dur, 4>("assign_start_dur");

}  // namespace dede61::speech
