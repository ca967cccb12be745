// The UK English program's voicing amplitude of a syllable nucleus: a base
// value (dB) from the nucleus's first phone and its neighbours, lowered for
// a female tract when its first formants lie close, 2 dB lower at the end
// (4 before a final liquid), then lowered again without primary stress.
#include <cstdint>

#include "Engine/Languages/engb61/acoustic/acoustic_rules.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace engb61 {
namespace {

// The voicing amplitude (dB) at the nucleus start, one row per case the
// body tells apart (acoustic/nucleus_voicing.data).
#define UK_VOICING_ROWS(R)                                                                                        \
  R(lot, "lot") R(palm, "palm") R(strut, "strut") R(thought_before_r_or_y, "thought_before_r_or_y")             \
  R(thought, "thought") R(dress, "dress") R(fleece_or_face, "fleece_or_face") R(kit, "kit") R(trap, "trap")     \
  R(reduced_unstressed_word, "reduced_unstressed_word") R(reduced_word_final, "reduced_word_final")             \
  R(reduced_after_front, "reduced_after_front") R(reduced_after_stress, "reduced_after_stress")                 \
  R(reduced, "reduced") R(nurse, "nurse") R(goose_between_grave, "goose_between_grave")                         \
  R(goose_after_grave, "goose_after_grave") R(goose, "goose") R(goat_before_l, "goat_before_l") R(goat, "goat") \
  R(syllabic_nasal_female, "syllabic_nasal_female") R(syllabic_nasal, "syllabic_nasal") R(otherwise, "otherwise")
// The table has a single column, so a row is read as u.db[row].db and the result is a plain dB
// number.
#define UK_DB_COLUMN(C) C(value, db)
// The row identifiers come back in the body as V::lot, V::palm and so on, so renaming or dropping
// a row means changing the branch that picks it.
RVM_TABLE(UkNucleusVoicing, UK_DB_COLUMN, UK_VOICING_ROWS);

// Each entry gives a kind, the member name the body uses through u, and the name it is bound to.
// X_ carries an underscore because a bare X would be replaced by the macro's own parameter.
#define UK_NUC_VOICING_USES(X)                                                                                   \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Field, syll_value, "syllable.name")              \
  X(Value, named_x, "phone.name=x") X(Value, lab, "phone.place_of_artic=lab") X(Value, back, "phone.backness=back") \
  X(Value, alv, "phone.place_of_artic=alv") X(Value, pal, "phone.place_of_artic=pal")                           \
  X(Value, intd, "phone.place_of_artic=intd") X(Ptr, nuc_start, "nuc_start_ptr") X(Ptr, nuc_end, "nuc_end_ptr") \
  X(Ptr, syll_start, "syll_start_ptr") X(Short, av_start, "nuc_av_start") X(Short, av_end, "nuc_av_end")        \
  X(Short, word_stress, "word_stress") X(Short, stress_ref, "stress_ref")                                       \
  X(TokenField, tract, "cur_voice.vocal_tract") X(Streams, word_edge, "uk_nuc.word_edge")                        \
  X(Streams, phrase_edge, "uk_nuc.phrase_edge") X(Streams, primary_stress, "speech.primary_stress")              \
  X(Streams, no_stress_value, "speech.no_stress_value") X(Text, i, "uk_sel.i") X(Text, I, "uk_sel.I")            \
  X(Text, e, "uk_sel.e") X(Text, E, "uk_sel.E") X(Text, a, "uk_sel.a") X(Text, H, "uk_sel.H") X(Text, X_, "uk_sel.X") \
  X(Text, x, "uk_sel.x") X(Text, lot, "uk_sel.ac") X(Text, A, "uk_sel.A") X(Text, u_, "uk_sel.u")                  \
  X(Text, o, "uk_sel.o") X(Text, c, "uk_sel.c") X(Text, R, "uk_sel.R") X(Text, y, "uk_sel.y") X(Text, l, "uk_sel.l") \
  X(Text, r_, "uk_sel.r") X(Text, n, "uk_sel.n") X(Text, m, "uk_sel.m")                                            \
  X(Rule, fem, "adjust_AV_for_fem_voice") X(Rule, unstressed, "adjust_nuc_AV_for_unstr")                        \
  X(Table<UkNucleusVoicing>, db, "uk_nucleus_voicing_db")
RVM_USES(UkNucVoicingUses, UK_NUC_VOICING_USES);

// Picks one table row by the nucleus's first phone, stores it as the start amplitude, then lets
// two other rules and a default settle the end amplitude. The results are left in nuc_av_start and
// nuc_av_end; the return value is true on every path.
bool get_UK_nuc_AV(rvm::Rule& r, const UkNucVoicingUses& u) {
  using V = UkNucleusVoicing;
  auto db = [&](V::Row row) { return u.db[row].db; };
  // A 0 here means no phone context at the nucleus start. It is carried on into nucleus, before
  // and after, so that none of the lookups below starts from a missing position.
  const uint32_t start = r.context(u.nuc_start.get(r), u.phone);
  const uint32_t nucleus = start == 0 ? 0 : r.next_token(start, u.phone);
  const uint32_t before = start == 0 ? 0 : r.token_before(start, u.phone);
  // This is simply the phone following the first one. It is not checked against nuc_end, so it may
  // lie inside the nucleus or beyond it.
  const uint32_t after = nucleus == 0 ? 0 : r.next_token(rvm::tok_right(nucleus), u.phone);
  // The nucleus's last phone, the one that ends at its right edge.
  const uint32_t end = r.context(u.nuc_end.get(r), u.phone, rvm::Dir::left);
  // For a one-phone nucleus this equals nucleus, which is what the syllabic nasal branch tests: an
  // n or m followed by more of the nucleus keeps the otherwise row.
  const uint32_t last = end == 0 ? 0 : r.token_before(end, u.phone);
  auto is = [&](uint32_t t, const rvm::use::Text& lit) { return r.token_named(t, lit); };
  // r, R, a labial or a back sound: the neighbours that keep u's F2 low.
  auto grave = [&](uint32_t t) { return is(t, u.r_) || is(t, u.R) || r.token_is(t, u.lab) || r.token_is(t, u.back); };
  // Zero marks the end value as not yet set. It must be cleared before the call to fem, or a value
  // left from an earlier nucleus would suppress the default end below.
  u.av_end.set(r, 0);
  // Stands when no branch below matches, so a phone without a row of its own still gets an
  // amplitude.
  int16_t v = db(V::otherwise);
  if (is(nucleus, u.lot)) v = db(V::lot);
  else if (is(nucleus, u.a)) v = db(V::palm);
  else if (is(nucleus, u.H)) v = db(V::strut);
  else if (is(nucleus, u.c)) v = db(is(after, u.r_) || is(after, u.y) ? V::thought_before_r_or_y : V::thought);
  else if (is(nucleus, u.E)) v = db(V::dress);
  else if (is(nucleus, u.i) || is(nucleus, u.e)) v = db(V::fleece_or_face);
  else if (is(nucleus, u.I)) v = db(V::kit);
  else if (is(nucleus, u.A)) v = db(V::trap);
  else if (is(nucleus, u.x) || is(nucleus, u.X_)) {
    // The first case that holds; the schwa one dB below the reduced high
    // vowel in every case.
    const rvm::PtrVar past = r.ptr_local(rvm::tok_right(nucleus));
    // Looks from the start of the syllable: left gives the syllable before it, right the one that
    // begins there. A missing syllable counts as no match.
    auto syllable_named = [&](rvm::Dir d, int16_t value) {
      const uint32_t s = r.context(u.syll_start.get(r), u.syllable);
      const uint32_t t = s == 0 ? 0 : r.next_token(s, u.syllable, d);
      return t != 0 && r.field(t, u.syll_value) == value;
    };
    // Order matters, since a nucleus may meet several of these tests. A word end that is also a
    // phrase edge fails the second test and goes on to the later ones.
    if (u.word_stress.get(r) < u.stress_ref.get(r)) v = db(V::reduced_unstressed_word);
    else if (r.synced(past, u.word_edge) && !r.synced(past, u.phrase_edge)) v = db(V::reduced_word_final);
    else if ((is(before, u.i) || is(before, u.e) || is(before, u.y)) && r.token_is(nucleus, u.named_x))
      v = db(V::reduced_after_front);
    else if (syllable_named(rvm::Dir::left, lang_common::speech::listed_value(u.primary_stress)) &&
             syllable_named(rvm::Dir::right, lang_common::speech::listed_value(u.no_stress_value)))
      v = db(V::reduced_after_stress);
    else v = db(V::reduced);
    // Applied after the case is chosen, so the rows hold the values for X_ and one subtraction
    // serves all five.
    if (is(nucleus, u.x)) --v;
  } else if (is(nucleus, u.R)) v = db(V::nurse);
  else if (is(nucleus, u.u_)) {
    // Both neighbours must exist and be grave for the first row. The second looks only at the
    // phone before and works by exclusion: anything but alv, pal or intd qualifies. With no phone
    // before, the plain goose row is used.
    if (before != 0 && grave(before) && after != 0 && grave(after)) v = db(V::goose_between_grave);
    else if (before != 0 && !r.token_is(before, u.alv) && !r.token_is(before, u.pal) && !r.token_is(before, u.intd))
      v = db(V::goose_after_grave);
    else v = db(V::goose);
  } else if (is(nucleus, u.o)) v = db(is(after, u.l) ? V::goat_before_l : V::goat);
  else if ((is(nucleus, u.n) || is(nucleus, u.m)) && last == nucleus)
    v = db(u.tract.get(r) == 1 ? V::syllabic_nasal_female : V::syllabic_nasal);
  // The called rules take no arguments, so the start value has to be stored before they run.
  u.av_start.set(r, v);
  r.call(u.fem);
  // A nonzero end left by the fem rule is kept as it is; only an unset one gets the default.
  if (u.av_end.get(r) == 0) {
    // Reads the start back instead of using v, because the fem rule may have changed it. A start
    // of 60 gives an end of 58, or 56 when the last phone is l or r.
    u.av_end.set(r, static_cast<int16_t>(u.av_start.get(r) - 2));
    if (is(last, u.l) || is(last, u.r_)) u.av_end.set(r, static_cast<int16_t>(u.av_end.get(r) - 2));
  }
  // Comes last so that the rule finds both amplitudes filled in; before the default step the end
  // could still be 0.
  r.call(u.unstressed);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(get_UK_nuc_AV, 2);

}  // namespace engb61
