// Phrase-position lengthening of the nucleus duration: the phrase-medial
// group (before voiced consonants, at the word's end) and the phrase-final
// group (the word before a pause). Exactly one group takes effect for a
// syllable. Each factor is a ratio of two reals, multiplied and divided
// with the program's rounding; within a rule the first case that matches
// applies its factor, and factors do not chain.
#include "Engine/Languages/enus61/speech/speech_rules.h"

#include "Engine/Languages/enus61/speech/nucleus_place.h"

namespace enus61::speech {

// Word-final lengthening, in tenths, by the nucleus's last phone.
#define WORD_FINAL_ROWS(R)                                                                                  \
  R(tense_unstressed, "tense_unstressed")                                                                   \
  R(tense_o_secondary, "tense_o_secondary")                                                                 \
  R(tense, "tense")                                                                                         \
  R(glide, "glide")                                                                                         \
  R(R_, "R")                                                                                                \
  R(stressed_syllabic, "stressed_syllabic")                                                                 \
  R(c, "c")
#define TENTHS_COLUMN(C) C(value, tenths)
RVM_TABLE(WordFinal, TENTHS_COLUMN, WORD_FINAL_ROWS);

// phrase_medial_dur(): fails for a word before the pause, and for an
// unstressed syllable of a reduced word (after its own lengthening), so
// that the phrase-final group is tried.
#define PHRASE_MEDIAL_USES(X)                    \
  X(Stream, phone, "phone")                      \
  X(Value, con, "phone.class=con")               \
  X(Value, voic, "phone.voicing=voic")           \
  X(Value, flap, "phone.name=F")                 \
  X(Real, nucdur, "nucdur")                      \
  X(Ptr, nuc_end, "nuc_end_ptr")                 \
  X(Short, pause_after_word, "pause_after_word") \
  X(Short, syll_stress, "syll_stress")           \
  X(Short, word_stress, "word_stress")           \
  X(Short, yes, "yes")                           \
  X(Rule, pre_voice, "pre_voice_lengthening")    \
  X(Streams, word_edge, "speech.word_edge") \
  X(Rule, word_final, "word_final_lengthening")
RVM_USES(PhraseMedialUses, PHRASE_MEDIAL_USES);

bool phrase_medial_dur(rvm::Rule& r, const PhraseMedialUses& u) {
  const At a{r, u};
  if (u.pause_after_word.get(r) == u.yes.get(r)) return false;
  if (u.syll_stress.get(r) != 0 || u.word_stress.get(r) >= 0) {
    r.call(u.pre_voice);
    r.call(u.word_final);
    if (u.word_stress.get(r) < 0) a.scale(75, 100);
    return true;
  }
  if ((a.next() && (a.voiced_con() || r.is(u.flap))) || a.word_edge(u.nuc_end)) a.tenths(12);
  return false;
}
RVM_SHARED(phrase_medial_dur);

// pre_voice_lengthening(): before a voiced consonant or the flap.
#define PRE_VOICE_USES(X)                  \
  PRE_VOICE_SHARED_USES(X)                 \
  X(Value, plus_t, "phone.diaph_ghost=+t") \
  X(Text, phone_F, "speech.phone_F")       \
  X(Text, phone_A, "speech.phone_A")       \
  X(Text, phone_c_r, "speech.phone_c_r")
RVM_USES(PreVoiceUses, PRE_VOICE_USES);

bool pre_voice_lengthening(rvm::Rule& r, const PreVoiceUses& u) {
  const At a{r, u};
  const rvm::PtrVar kept = r.ptr_local();
  if (!(a.next() && (a.voiced_con() || r.text(u.phone_F)))) return false;
  // 1. a reduced word ending in A
  if (u.word_stress.get(r) < 0 && a.last() && r.text(u.phone_A)) return true;
  // 2. not word-final, the last phone e, low or no vowel
  if (u.word_final_syll.get(r) != u.yes.get(r) && a.last() && (r.is(u.e) || r.is(u.low) || !r.is(u.vow)))
    return a.tenths(12);
  // 3. open syllable: the nucleus ends on a syllable boundary
  if (r.scan(u.nuc_end, u.syllable, rvm::rightwards)) {
    if (!(a.syll_last() && r.field_eq(u.stress, 1))) return a.tenths(11);
    if (a.syll_last() && (r.is(u.tense) || r.is(u.low))) return a.tenths(11);
    if (a.syll_last() && r.over_token() && r.at(u.syll_start)) return a.tenths(12);
    if (a.after_syll() && r.text(u.phone_F)) return a.tenths(13);
    return a.tenths(11);
  }
  // 4. closed syllable
  if (a.last() && ((r.is(u.tense) && !r.is(u.high)) || r.is(u.low)) && a.next() && r.is(u.plus_t)) return false;  // a
  if (u.syll_stress.get(r) != 1) return a.tenths(13);                                                               // b
  if (u.word_final_syll.get(r) == u.yes.get(r) && a.last() && r.is(u.tense) && r.is(u.high) && a.next() &&
      !r.is(u.fric))
    return a.tenths(a.next() && r.is(u.plus_t) ? 13 : 17);  // c
  if (u.word_stress.get(r) <= 0 && a.first() && r.text(u.phone_c_r) && r.at(u.nuc_end)) return a.tenths(12);  // d
  if (a.next() && r.is(u.nas) && r.over_token() && !a.edge_here(kept) && r.scan(kept, u.phone, rvm::rightwards) &&
      r.token_next(u.phone) && a.voiceless_con())
    return a.tenths(a.last() && r.is(u.tense) ? 13 : 12);                   // e
  if (a.last() && r.text(u.phone_A) && a.next() && r.is(u.nas)) return a.tenths(14);  // f
  if (a.next() && r.is(u.plus_t)) return a.scale(125, 100);                       // g
  return a.tenths(15);                                                             // h
}
RVM_SHARED_LOCALS(pre_voice_lengthening, 2);

// word_final_lengthening(): a nucleus that ends the word; its last phone
// decides.
#define WORD_FINAL_LENGTHENING_USES(X)                        \
  X(Stream, phone, "phone")                                   \
  X(Field, stress, "phone.stress")                            \
  X(Value, vow, "phone.class=vow")                            \
  X(Value, glide, "phone.class=glide")                        \
  X(Value, tense, "phone.manner_of_artic=tense")              \
  X(Value, o, "phone.name=o")                                 \
  X(Value, R, "phone.name=R")                                 \
  X(Real, nucdur, "nucdur")                                   \
  X(Ptr, nuc_end, "nuc_end_ptr")                              \
  X(Ptr, word_end, "word_end_ptr")                            \
  X(Text, phone_c, "speech.phone_c")                          \
  X(Table<WordFinal>, word_final_tenths, "word_final_tenths")
RVM_USES(WordFinalLengtheningUses, WORD_FINAL_LENGTHENING_USES);

bool word_final_lengthening(rvm::Rule& r, const WordFinalLengtheningUses& u) {
  const At a{r, u};
  if (!r.same(u.nuc_end, u.word_end)) return false;
  const auto& W = u.word_final_tenths;
  const rvm::Pred tense = rvm::is(u.tense);
  const rvm::Row<int32_t> rows[] = {
      {tense && rvm::equals(u.stress, 0), W[WordFinal::tense_unstressed].tenths},
      {tense && rvm::equals(u.stress, 2) && rvm::is(u.o), W[WordFinal::tense_o_secondary].tenths},
      {tense, W[WordFinal::tense].tenths},
      {rvm::is(u.glide), W[WordFinal::glide].tenths},
      {rvm::is(u.R), W[WordFinal::R_].tenths},
      {!rvm::equals(u.stress, 0) && !rvm::is(u.vow), W[WordFinal::stressed_syllabic].tenths},
      {rvm::named(u.phone_c), W[WordFinal::c].tenths},
  };
  if (const auto* row = rvm::first_row(r, rows, [&] { return a.last(); })) a.tenths(row->value);
  return true;
}
RVM_SHARED(word_final_lengthening);

// phrase_final_dur(): the word before the pause.
#define PHRASE_FINAL_USES(X)                         \
  X(Real, nucdur, "nucdur")                          \
  X(Short, pause_after_word, "pause_after_word")     \
  X(Short, yes, "yes")                               \
  X(Rule, pf_word_final, "pf_word_final_syll")       \
  X(Rule, pf_non_final, "pf_non_final_1stress_syll")
RVM_USES(PhraseFinalUses, PHRASE_FINAL_USES);

bool phrase_final_dur(rvm::Rule& r, const PhraseFinalUses& u) {
  const At a{r, u};
  if (u.pause_after_word.get(r) != u.yes.get(r)) return false;
  if (r.call(u.pf_word_final) || r.call(u.pf_non_final)) return true;
  return a.tenths(11);
}
RVM_SHARED(phrase_final_dur);

// pf_word_final_syll(): the last syllable of the word before the pause.
#define PF_WORD_FINAL_USES(X)                    \
  X(Stream, phone, "phone")                      \
  X(Stream, word, "word")                        \
  X(Stream, ms, "Ms")                            \
  X(Field, stress, "phone.stress")               \
  X(Value, con, "phone.class=con")               \
  X(Value, voic, "phone.voicing=voic")           \
  X(Value, voiceless, "phone.voicing=~voic")     \
  X(Value, son, "phone.sonority=son")            \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, high, "phone.place_of_artic=high")    \
  X(Value, low, "phone.place_of_artic=low")      \
  X(Value, front, "phone.backness=front")        \
  X(Real, nucdur, "nucdur")                      \
  X(Ptr, nuc_start, "nuc_start_ptr")             \
  X(Ptr, nuc_end, "nuc_end_ptr")                 \
  X(Short, syll_stress, "syll_stress")           \
  X(Short, word_stress, "word_stress")           \
  X(Short, word_final_syll, "word_final_syll")   \
  X(Short, yes, "yes")                           \
  X(Text, phone_r, "speech.phone_r")             \
  X(Text, phone_l, "speech.phone_l")             \
  X(Text, phone_i, "speech.phone_i")             \
  X(Streams, word_edge, "speech.word_edge")
RVM_USES(PfWordFinalUses, PF_WORD_FINAL_USES);
// British speech keeps a final unstressed nucleus that begins with its
// long vowel (british.pf_unstressed_long) at one length whatever follows,
// and lengthens a stressed nucleus ending in its long r-less vowel
// (british.pf_stressed_long) as American English lengthens one closed by r.
#define BRITISH_PF_WORD_FINAL_USES(X)                          \
  PF_WORD_FINAL_USES(X)                                        \
  X(Text, unstressed_long, "british.pf_unstressed_long")       \
  X(Text, stressed_long, "british.pf_stressed_long")           \
  X(Short, dialect, "dialect")                                 \
  X(Short, british, "dialect_british")
RVM_USES(BritishPfWordFinalUses, BRITISH_PF_WORD_FINAL_USES);

template <class Uses>
bool pf_word_final_syll_body(rvm::Rule& r, const Uses& u) {
  const At a{r, u};
  const rvm::PtrVar kept = r.ptr_local();
  if (u.word_final_syll.get(r) != u.yes.get(r)) return false;
  const int phones = a.phones();
  if (u.syll_stress.get(r) == 0) {
    bool long_first = false;
    if constexpr (requires { u.unstressed_long; }) long_first = a.first() && r.text(u.unstressed_long);
    const bool before_voiced =
        a.next() && ((r.is(u.voic) && (r.is(u.stop) || r.is(u.fric))) || r.is(u.nas));
    a.tenths(long_first ? 14 : phones == 2 ? 12 : before_voiced ? 16 : 14);
    // A closing r keeps a fixed share: its span gets 50 ms.
    if (a.last() && r.text(u.phone_r) && r.keep_scan(kept)) {
      const rvm::IntVar ms = r.int_local(50);
      r.set_duration(u.ms, kept, u.nuc_end, ms);
    }
    return true;
  }
  // 1. a reduced word
  if (u.word_stress.get(r) < 0) {
    if (!r.scan(u.nuc_end, u.word, rvm::rightwards)) return a.tenths(17);
    if (a.first() && r.text(u.phone_i) && a.edge_here(kept)) return a.tenths(17);
  }
  const bool tense_or_low = a.last() && (r.is(u.tense) || r.is(u.low));
  // 2. before a voiceless consonant, or a nasal and a voiceless consonant
  if (a.next() && (a.voiceless_con() || (r.is(u.nas) && r.over_token() && r.token_next(u.phone) && a.voiceless_con())))
    return a.tenths(tense_or_low ? 16 : phones == 1 ? 18 : 16);
  // 3. closed by r or l, two or three phones
  const bool ends_in_r = a.last() && r.text(u.phone_r);
  const bool ends_in_l = a.last() && r.text(u.phone_l);
  if ((ends_in_r || ends_in_l) && (phones == 2 || phones == 3)) {
    if (ends_in_l) {
      const bool before = a.last() && r.over_token() && r.token_next(u.phone) &&
                          ((r.field_eq(u.stress, 1) && r.is(u.tense)) || r.is(u.low));
      return a.tenths(before ? 18 : 17);
    }
    if (phones == 3) return a.tenths(17);
    const bool at_edge = a.word_edge(u.nuc_end) || (a.next() && r.is(u.voic) && !r.is(u.son) && r.over_token() &&
                                                    a.edge_here(kept));
    if (!at_edge) return a.tenths(17);
    return a.tenths(a.first() && r.is(u.low) && !r.is(u.front) ? 20 : 19);
  }
  if constexpr (requires { u.stressed_long; }) {
    if (u.dialect.get(r) == u.british.get(r) && a.last() && r.text(u.stressed_long)) return a.tenths(17);
  }
  // 4. a lax, non-low first phone
  if (a.first() && !r.is(u.tense) && !r.is(u.low)) return a.tenths(u.syll_stress.get(r) == 1 ? 25 : 22);
  // 5. default stress
  if (u.syll_stress.get(r) == 2) {
    if (a.first() && r.is(u.tense)) return a.tenths(19);
    return a.tenths(phones == 1 ? 17 : 19);
  }
  // 6. primary stress, tense or low first phone
  if (a.next() && r.is(u.voic)) return a.tenths(a.last() && r.is(u.high) ? 23 : 21);
  return a.tenths(20);
}

bool pf_word_final_syll(rvm::Rule& r, const PfWordFinalUses& u) { return pf_word_final_syll_body(r, u); }
RVM_SHARED_LOCALS(pf_word_final_syll, 3);

bool pf_word_final_syll_british(rvm::Rule& r, const BritishPfWordFinalUses& u) { return pf_word_final_syll_body(r, u); }
RVM_SHARED_DECL(pf_word_final_syll_british);
constexpr ::rvm::SharedRule pf_word_final_syll_british_rule =
    ::rvm::shared_rule<pf_word_final_syll_british, 3>("pf_word_final_syll");

// pf_non_final_1stress_syll(): another primary-stressed syllable of the
// word before the pause.
#define PF_NON_FINAL_USES(X)                     \
  X(Stream, phone, "phone")                      \
  X(Stream, syllable, "syllable")                \
  X(Field, stress, "phone.stress")               \
  X(Value, voic, "phone.voicing=voic")           \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, mid, "phone.place_of_artic=mid")      \
  X(Value, low, "phone.place_of_artic=low")      \
  X(Value, cent, "phone.backness=cent")          \
  X(Real, nucdur, "nucdur")                      \
  X(Ptr, nuc_start, "nuc_start_ptr")             \
  X(Ptr, nuc_end, "nuc_end_ptr")                 \
  X(Ptr, syll_end, "syll_end_ptr")               \
  X(Short, syll_stress, "syll_stress")           \
  X(Text, phone_r, "speech.phone_r")             \
  X(Text, phone_l, "speech.phone_l")             \
  X(Text, phone_y, "speech.phone_y")             \
  X(Text, phone_R, "speech.phone_R")             \
  X(Streams, word_edge, "speech.word_edge")
RVM_USES(PfNonFinalUses, PF_NON_FINAL_USES);

bool pf_non_final_1stress_syll(rvm::Rule& r, const PfNonFinalUses& u) {
  const At a{r, u};
  const rvm::PtrVar kept = r.ptr_local();
  if (u.syll_stress.get(r) != 1) return false;
  const bool next_syllable = r.scan(u.syll_end, u.syllable, rvm::rightwards) && r.token_next(u.syllable);
  // A word boundary at the end of this syllable or of the next, or no next
  // syllable.
  const bool edge = a.word_edge(u.syll_end) || !next_syllable ||
                    (r.scan(u.syll_end, u.syllable, rvm::rightwards) && r.over_token() && a.edge_here(kept));
  const int phones = a.phones();
  // 1. a single lax, non-central, non-low vowel
  if (phones == 1 && a.first() && !r.is(u.tense) && !r.is(u.cent) && !r.is(u.low)) return a.tenths(edge ? 14 : 13);
  // 2. the first phone followed by r, l or y
  auto second_is = [&](const rvm::use::Text& t) { return a.first() && r.over_token() && r.text(t); };
  if (second_is(u.phone_r) || second_is(u.phone_l) || second_is(u.phone_y)) {
    if ((a.first() && !r.field_eq(u.stress, 1)) || edge) return a.tenths(12);
    return true;
  }
  // 3. ends in R
  if (a.last() && r.text(u.phone_R)) return a.tenths(a.next() && r.is(u.voic) ? 14 : 11);
  // 4. a single low vowel before a phone that is not voiced
  if (phones == 1 && a.first() && r.is(u.low) && a.next() && !r.is(u.voic)) return a.tenths(12);
  // 5. tense and mid
  if (a.last() && r.is(u.tense) && r.is(u.mid)) return a.tenths(12);
  // 6. tense or low, inside the word
  if (a.last() && (r.is(u.tense) || r.is(u.low)) && !edge) return a.tenths(11);
  // 7.
  return a.tenths(phones == 3 ? 12 : 14);
}
RVM_SHARED_LOCALS(pf_non_final_1stress_syll, 2);

}  // namespace enus61::speech
