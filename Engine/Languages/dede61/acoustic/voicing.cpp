// The German voicing of a syllable nucleus: its amplitude and the
// amplitude toward its end from the phones of the nucleus and what
// follows it, a female voice's tilt and aspiration for the vowel, and the
// amplitude correction that follows a formant moved by the head size.
#include <cstdint>

#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace dede61::acoustic {
namespace voicing {
namespace {

using rvm::Real;

// One column per row: the amplitude of the nucleus in the position the row names. The single AV
// value is where get_stanger_nuc_AV starts, before any lowering.
#define NUC_AV_COLUMNS(C) C(value, AV)
// A row's first part is the enumerator that av_row returns, its second the key as a string. The
// vocalic R is written R_ because the macro's own parameter is R and would replace a bare R; the
// string is out of the preprocessor's reach and stays "R".
#define NUC_AV_ROWS(R)                                                                                         \
  R(A_glide, "A_glide") R(o, "o") R(E_nasal_a, "E_nasal_a") R(A, "A") R(a, "a") R(e, "e") R(O_j, "O_j")       \
  R(schwa_before_n, "schwa_before_n") R(schwa, "schwa") R(I_l, "I_l") R(i_R, "i_R") R(i_alone, "i_alone")     \
  R(long_E, "long_E") R(y_R, "y_R") R(R_, "R") R(O_OE, "O_OE") R(U_after_nasal, "U_after_nasal")              \
  R(U_before_n_s, "U_before_n_s") R(U, "U") R(u_closed, "u_closed") R(u_nasal_o, "u_nasal_o")                 \
  R(o_Y_before_n, "o_Y_before_n") R(other, "other")
RVM_TABLE(NucAV, NUC_AV_COLUMNS, NUC_AV_ROWS);
// The dB column is used in three ways. after_l, phrase_final and fall are added to the starting
// amplitude; A_j, before_nasal and before_nasal_u are the end amplitude itself; secondary_a and
// unstressed_final shift start and end together. A new row must be entered in the sense its branch
// in get_stanger_nuc_AV reads it.
#define NUC_AV_END_COLUMNS(C) C(value, dB)
#define NUC_AV_END_ROWS(R)                                                                                 \
  R(after_l, "after_l") R(A_j, "A_j") R(before_nasal_u, "before_nasal_u") R(before_nasal, "before_nasal") \
  R(phrase_final, "phrase_final") R(fall, "fall") R(secondary_a, "secondary_a")                           \
  R(unstressed_final, "unstressed_final")
RVM_TABLE(NucAVEnd, NUC_AV_END_COLUMNS, NUC_AV_END_ROWS);

// The chart streams, pointers and literals the rule reads, and nuc_AV and nuc_AV_end, which it
// writes. A Text can hold several phones, so matching goes by its count and not by a single
// comparison.
#define VOI_NUC_USES(X)                                   \
  X(Stream, phone, "phone")                               \
  X(Stream, syllable, "syllable")                         \
  X(Stream, word, "word")                                 \
  X(Stream, phrase, "inton_phr")                          \
  X(Field, stress, "phone.stress")                        \
  X(Value, nasal, "phone.manner_of_artic=nas")            \
  X(Ptr, nuc_start, "nucleus_start_ptr")                  \
  X(Ptr, nuc_end, "nucleus_end_ptr")                      \
  X(Ptr, seg_start, "seg_start_ptr")                      \
  X(Ptr, span_start, "span_start_ptr")                    \
  X(Ptr, span_end, "span_end_ptr")                        \
  X(Short, syll_stress, "syll_stress")                    \
  X(Short, nuc_AV, "nuc_AV")                              \
  X(Short, nuc_AV_end, "nuc_AV_end")                      \
  X(Text, A_j, "voicing.A_j")                             \
  X(Text, A_w, "voicing.A_w")                             \
  X(Text, o, "voicing.o")                                 \
  X(Text, E, "voicing.E")                                 \
  X(Text, nasal_a, "voicing.nasal_a")                     \
  X(Text, A, "voicing.A")                                 \
  X(Text, a, "voicing.a")                                 \
  X(Text, e, "voicing.e")                                 \
  X(Text, O_j, "voicing.O_j")                             \
  X(Text, schwa, "voicing.schwa")                         \
  X(Text, schwa_l, "voicing.schwa_l")                     \
  X(Text, n, "voicing.n")                                 \
  X(Text, s, "voicing.s")                                 \
  X(Text, G, "voicing.G")                                 \
  X(Text, l, "voicing.l")                                 \
  X(Text, I_l, "voicing.I_l")                             \
  X(Text, i_R, "voicing.i_R")                             \
  X(Text, I_R, "voicing.I_R")                             \
  X(Text, i, "voicing.i")                                 \
  X(Text, I, "voicing.I")                                 \
  X(Text, long_E, "voicing.long_E")                       \
  X(Text, y_R, "voicing.y_R")                             \
  X(Text, R, "voicing.R")                                 \
  X(Text, O, "voicing.O")                                 \
  X(Text, OE, "voicing.OE")                               \
  X(Text, U, "voicing.U")                                 \
  X(Text, u, "voicing.u")                                 \
  X(Text, nasal_o, "voicing.nasal_o")                     \
  X(Text, Y, "voicing.Y")                                 \
  X(Table<NucAV>, av, "ger_nucleus_av")                   \
  X(Table<NucAVEnd>, av_end, "ger_nucleus_av_end")
RVM_USES(NucUses, VOI_NUC_USES);

// A nucleus is a vowel and at most three phones after it; a longer run
// between the pointers is read as its first four.
constexpr int kMostNucleusPhones = 4;

// A snapshot of the nucleus phones taken once at construction, with questions about its edges
// answered from the chart on demand. It keeps references to the rule and its uses, so it must not
// outlive the call that made it.
class Nucleus {
 public:
  // Walks the phone stream from the nucleus start, taking a token and moving to its right edge
  // each time. It stops at the end pointer, at the end of the stream or at four phones. With no
  // end pointer, only the last two limits apply.
  Nucleus(rvm::Rule& r, const NucUses& u) : r_(r), u_(u) {
    const uint32_t end = u.nuc_end.get(r);
    uint32_t at = r.context(u.nuc_start.get(r), u.phone);
    while (at != 0 && count_ < kMostNucleusPhones) {
      // Tested before a token is taken, so a nucleus with nothing but marks between its pointers
      // yields a count of 0 and no phone beyond the end is read in.
      if (end != 0 && r.only_marks_between(at, end, u.phone)) break;
      const uint32_t token = r.next_token(at, u.phone);
      if (token == 0) break;
      phones_[count_++] = token;
      at = rvm::tok_right(token);
    }
    end_ = end;
  }
  // Counts the phones stored, so it is at most 4 even when the run between the pointers is longer;
  // last() is then the fourth phone and not the one before the end pointer.
  int count() const { return count_; }
  uint32_t first() const { return count_ == 0 ? 0 : phones_[0]; }
  uint32_t last() const { return count_ == 0 ? 0 : phones_[count_ - 1]; }
  // The first (last) phones of the nucleus spell the literal.
  bool starts(const rvm::use::Text& t) const { return spells(t, 0); }
  // The start index is the count less the literal's length. A two-phone literal against one phone
  // gives 1 - 2 = -1, which spells() turns down.
  bool ends(const rvm::use::Text& t) const { return spells(t, count_ - static_cast<int>(t.count)); }
  bool exactly(const rvm::use::Text& t) const { return count_ == static_cast<int>(t.count) && starts(t); }
  // The nucleus end is no syllable boundary: a consonant of the same
  // syllable closes it.
  bool closed() const { return !r_.boundary_over_marks(r_.context(end_, u_.phone), u_.phone, u_.syllable); }
  // The phone right after the nucleus; 0 when there is none.
  uint32_t next() const { return end_ == 0 ? 0 : r_.token_after(end_, u_.phone); }
  bool next_is(const rvm::use::Text& t) const { return r_.token_named(next(), t); }
  bool next_nasal() const { return r_.token_is(next(), u_.nasal); }
  // The syllable boundary at or after the nucleus end is a boundary of the
  // intonation phrase.
  bool ends_phrase() const {
    // Looks from the nucleus end to the syllable stream first, so consonants closing the syllable
    // do not hide a phrase boundary behind them. Without an end pointer or a syllable boundary the
    // answer is no.
    const uint32_t boundary = end_ == 0 ? 0 : r_.context(end_, u_.syllable);
    return boundary != 0 && r_.on_stream(boundary, u_.phrase);
  }

 private:
  bool spells(const rvm::use::Text& t, int from) const {
    // Keeps every index inside the stored phones. With three phones and a two-phone literal, from
    // may be 0 or 1; 2 would need a fourth phone and fails.
    if (from < 0 || from + static_cast<int>(t.count) > count_) return false;
    for (int k = 0; k < static_cast<int>(t.count); ++k)
      if (r_.token_name(phones_[from + k], u_.phone) != t.data()[k]) return false;
    return true;
  }
  rvm::Rule& r_;
  const NucUses& u_;
  uint32_t phones_[kMostNucleusPhones] = {};
  int count_ = 0;
  uint32_t end_ = 0;
};

// Exactly one word of the word stream lies from span_start_ptr to
// span_end_ptr.
bool one_word_span(rvm::Rule& r, const NucUses& u) {
  // A missing pointer or a span without a word gives false. get_stanger_nuc_AV negates the result,
  // so in those cases the phrase-final drop still applies.
  const uint32_t from = u.span_start.get(r), to = u.span_end.get(r);
  if (from == 0 || to == 0) return false;
  const uint32_t w = r.token_after(from, u.word);
  return w != 0 && r.only_marks_between(rvm::tok_right(w), to, u.word);
}

// The first matching test decides, so the order is part of the rule: narrow spellings stand before
// wide ones. A nucleus of exactly A_j gets A_glide, while a longer one that merely starts with A_j
// goes on to the tests by first phone.
NucAV::Row av_row(rvm::Rule& r, const NucUses& u, const Nucleus& n) {
  using T = NucAV;
  if (n.exactly(u.A_j) || n.exactly(u.A_w)) return T::A_glide;
  if (n.starts(u.o)) return T::o;
  if (n.starts(u.E) || n.starts(u.nasal_a)) return T::E_nasal_a;
  if (n.starts(u.A)) return T::A;
  // The row of a also carries a test of a male voice's Midline above 3700,
  // which would give 48. It compares an integer constant with the real
  // field, which the runtime's test never lets hold, so every such nucleus
  // gets this row's value; no Midline scale is settled to compare on.
  if (n.starts(u.a)) return T::a;
  if (n.starts(u.e)) return T::e;
  if (n.starts(u.O_j)) return T::O_j;
  // The conditional covers the whole conjunction: the nucleus must end in schwa or schwa_l, be
  // closed, and have n next. If one of these fails, the plain schwa row is taken and no later test
  // is tried.
  if (n.starts(u.schwa))
    return (n.ends(u.schwa) || n.ends(u.schwa_l)) && n.closed() && n.next_is(u.n) ? T::schwa_before_n : T::schwa;
  // This test and the next look at the end of the nucleus, so phones in front of the spelling do
  // not matter as long as no earlier row claimed the first phone.
  if (n.ends(u.I_l)) return T::I_l;
  if (n.ends(u.i_R) || n.ends(u.I_R)) return T::i_R;
  if (n.exactly(u.i) || n.exactly(u.I)) return T::i_alone;
  if (n.starts(u.long_E)) return T::long_E;
  if (n.starts(u.y_R)) return T::y_R;
  if (n.starts(u.R)) return T::R_;
  if (n.starts(u.O) || n.starts(u.OE)) return T::O_OE;
  if (n.starts(u.U)) {
    // The phone before is sought from the segment start, not from the nucleus pointer. A nasal
    // there outranks whatever follows the nucleus.
    const uint32_t seg = u.seg_start.get(r);
    const uint32_t before = seg == 0 ? 0 : r.token_before(r.context(seg, u.phone), u.phone);
    if (r.token_is(before, u.nasal)) return T::U_after_nasal;
    if (n.ends(u.U) && n.closed() && (n.next_is(u.n) || n.next_is(u.s))) return T::U_before_n_s;
    return T::U;
  }
  // A missing next phone is no nasal.
  if (n.exactly(u.u) && n.closed() && !n.next_nasal()) return T::u_closed;
  if (n.starts(u.u) || n.starts(u.nasal_o)) return T::u_nasal_o;
  // A nucleus that starts with o has already returned, so the o test here can only hold when
  // another phone stands before it.
  if ((n.ends(u.o) || n.ends(u.Y)) && n.closed() && n.next_is(u.n)) return T::o_Y_before_n;
  return T::other;
}

// Works in three steps: the row for the nucleus gives av, the first fitting context gives the end,
// and a lowering is added to both. Both shorts are written on every call, also for an empty
// nucleus, which has its row chosen by av_row like the rest.
bool get_stanger_nuc_AV(rvm::Rule& r, const NucUses& u) {
  using E = NucAVEnd;
  const Nucleus n(r, u);
  const auto& ends = u.av_end;
  const int32_t av = u.av[av_row(r, u, n)].AV;
  int32_t end = 0;
  // The order of the branches ranks the contexts: a closing l counts before the A_j spelling, that
  // before a following n or G, and the phrase end comes last. The l branch needs exactly two
  // phones.
  if (n.count() == 2 && r.token_named(n.last(), u.l)) end = av + ends[E::after_l].dB;
  else if (n.starts(u.A_j)) end = ends[E::A_j].dB;
  else if (n.closed() && (n.next_is(u.n) || n.next_is(u.G)))
    end = ends[n.ends(u.u) ? E::before_nasal_u : E::before_nasal].dB;
  else if (n.ends_phrase() && !one_word_span(r, u)) end = av + ends[E::phrase_final].dB;
  // Here 0 means that no end has been chosen, so the ordinary fall also replaces an end that a
  // branch worked out as exactly 0.
  if (end == 0) end = av + ends[E::fall].dB;
  // Added to both values, so it moves the level and keeps the slope. If av were 60, the end 56 and
  // the lowering -3, the results would be 57 and 53. The two tests below are independent and their
  // amounts add up.
  int32_t lower = 0;
  if (u.syll_stress.get(r) == 2 && n.exactly(u.a)) lower += ends[E::secondary_a].dB;
  if (n.first() != 0 && r.field(n.first(), u.stress) == 0 && n.ends_phrase()) lower += ends[E::unstressed_final].dB;
  u.nuc_AV.set(r, av + lower);
  u.nuc_AV_end.set(r, end + lower);
  return true;
}

#define VOI_GET_NUC_USES(X)               \
  X(Short, variety, "ger_variety")        \
  X(Short, standard, "variety_standard")  \
  X(Rule, stanger, "get_stanger_nuc_AV")
RVM_USES(GetNucUses, VOI_GET_NUC_USES);

// Acts only when the current variety is the standard one. For another variety nuc_AV and
// nuc_AV_end keep the values they had, and the rule still returns true.
bool get_nuc_AV(rvm::Rule& r, const GetNucUses& u) {
  if (u.variety.get(r) == u.standard.get(r)) r.call(u.stanger);
  return true;
}

// breathy_TL and breathy_AH are the voice's settings and are only read; TL and AH are the results
// for this vowel, built up in steps. TL_set and AH_set are flags raised at the end.
#define VOI_FEMALE_USES(X)                           \
  X(Stream, phone, "phone")                          \
  X(Stream, syllable, "syllable")                    \
  X(Stream, word, "word")                            \
  X(Stream, phrase, "inton_phr")                     \
  X(Field, stress, "phone.stress")                   \
  X(Value, back, "phone.backness=back")              \
  X(Value, front, "phone.backness=front")            \
  X(Value, low, "phone.height=low")                  \
  X(Value, nasal, "phone.manner_of_artic=nas")       \
  X(Value, statement, "inton_phr.type=.")            \
  X(Text, y, "voicing.y")                            \
  X(Ptr, seg_start, "seg_start_ptr")                 \
  X(Ptr, seg_end, "seg_end_ptr")                     \
  X(Ptr, nuc_end, "nucleus_end_ptr")                 \
  X(Short, breathy_TL, "breathy_TL")                 \
  X(Short, breathy_AH, "breathy_AH")                 \
  X(Short, TL, "TL_val")                             \
  X(Short, AH, "AH_val")                             \
  X(Short, TL_set, "TL_set")                         \
  X(Short, AH_set, "AH_set")                         \
  X(Short, nuc_AV, "nuc_AV")                         \
  X(Short, nuc_AV_end, "nuc_AV_end")
RVM_USES(FemaleUses, VOI_FEMALE_USES);

// The vowel's class sets TL and AH from the voice's settings; stress, a following nasal and the
// phrase end then adjust the results in place. With ah 6, an unstressed back vowel before a
// closing nasal at a statement's end goes 9, 12, 9, 5. nuc_AV and nuc_AV_end must be set
// beforehand, since a back vowel takes 1 off the stored values.
bool modify_breathiness_for_femV(rvm::Rule& r, const FemaleUses& u) {
  const uint32_t vowel = r.token_after(u.seg_start.get(r), u.phone);
  const int32_t tl = u.breathy_TL.get(r), ah = u.breathy_AH.get(r);
  // Backness is asked before height, so a vowel that is both back and low is treated as back and
  // gets less tilt and more aspiration.
  if (r.token_is(vowel, u.back)) {
    if (tl > 1) u.TL.set(r, tl - 1);
    if (ah >= 1) u.AH.set(r, ah + 3);
    u.nuc_AV.set(r, u.nuc_AV.get(r) - 1);
    u.nuc_AV_end.set(r, u.nuc_AV_end.get(r) - 1);
  } else if (r.token_is(vowel, u.low)) {
    if (tl >= 0) u.TL.set(r, tl + 1);
    if (ah >= 5) u.AH.set(r, ah - 8);
  } else if (r.token_is(vowel, u.front) || r.token_named(vowel, u.y)) {
    if (tl >= 0) u.TL.set(r, tl + 1);
    if (ah >= 9) u.AH.set(r, ah - 5);
  } else {
    u.AH.set(r, ah);
    u.TL.set(r, tl);
  }
  // A missing phone gives -1, which equals neither 0 nor 1, so it fails every stress test below
  // without a check of its own.
  const auto stress_of = [&](uint32_t phone) { return phone == 0 ? -1 : r.field(phone, u.stress); };
  if (stress_of(vowel) == 0) {
    // Tilt grows only where there already is some, whereas the aspiration on the next line is
    // raised by 3 in every unstressed vowel.
    if (u.TL.get(r) >= 1) u.TL.set(r, u.TL.get(r) + 1);
    u.AH.set(r, u.AH.get(r) + 3);
  }
  // A nasal after the nucleus takes aspiration off the vowel when it closes
  // the syllable or carries the stress the nucleus lacks.
  const uint32_t end = u.nuc_end.get(r);
  const uint32_t nasal = end == 0 ? 0 : r.token_after(end, u.phone);
  if (r.token_is(nasal, u.nasal)) {
    // The gap at the nucleus end, from which the last nucleus phone is found leftwards and the
    // word and syllable boundaries are tested. last can differ from vowel when the nucleus has
    // more than one phone.
    const uint32_t here = r.context(end, u.phone);
    const uint32_t last = r.next_token(here, u.phone, rvm::leftwards);
    const bool word_follows = r.boundary_over_marks(here, u.phone, u.word);
    const bool syllable_closed = !r.boundary_over_marks(here, u.phone, u.syllable);
    const int32_t s_last = stress_of(last), s_nasal = stress_of(nasal);
    // Besides a closing nasal and a stress that begins on the nasal, a stressed nucleus before an
    // unstressed nasal of the same word counts too. The floor of 4 keeps the result at 1 or more.
    if ((syllable_closed || (s_last == 1 && !word_follows && s_nasal == 0) || (s_last == 0 && s_nasal == 1)) &&
        u.AH.get(r) >= 4)
      u.AH.set(r, u.AH.get(r) - 3);
  }
  // A statement's phrase ends with less breath.
  // The phrase mark at or after the segment end, and the phrase left of it.
  const uint32_t at = r.context(u.seg_end.get(r), u.phrase);
  const uint32_t phrase = at == 0 ? 0 : r.next_token(at, u.phrase, rvm::leftwards);
  // With at least 4 in hand the result cannot go below 0; a smaller value stays as it is. It reads
  // AH after the stress and nasal steps, so those must come first.
  if (r.token_is(phrase, u.statement) && u.AH.get(r) >= 4) u.AH.set(r, u.AH.get(r) - 4);
  // Both flags are raised on every path, also when a guard above left TL or AH unwritten.
  u.TL_set.set(r, 1);
  u.AH_set.set(r, 1);
  return true;
}

}  // namespace
}  // namespace voicing

using voicing::get_nuc_AV;
using voicing::get_stanger_nuc_AV;
using voicing::modify_breathiness_for_femV;
RVM_SHARED(get_nuc_AV);
RVM_SHARED(get_stanger_nuc_AV);
RVM_SHARED(modify_breathiness_for_femV);

}  // namespace dede61::acoustic
