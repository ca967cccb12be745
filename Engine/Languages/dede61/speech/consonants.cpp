// The consonants of an onset or a coda: each is timed by the rule of its
// phone, entered on the Ms stream through the duration kernel, and a stop
// whose rule asked for a release burst gets it as a segment of its own.
// Also the durations of G, r and l, and of the h a transition stands for.
#include "Engine/Languages/common/speech/consonant_pass.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Languages/dede61/speech/consonant_rules.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace dede61::speech {

// The dispatch: the consonant's phone names its rule, in this order.
#define GER_CON_DURS_USES(X)              \
  X(Stream, phone, "phone")               \
  X(Text, p, "consonant.p")               \
  X(Text, b, "consonant.b")               \
  X(Text, t, "consonant.t")               \
  X(Text, d, "consonant.d")               \
  X(Text, k, "consonant.k")               \
  X(Text, g, "consonant.g")               \
  X(Text, f, "consonant.f")               \
  X(Text, v, "consonant.v")               \
  X(Text, s, "consonant.s")               \
  X(Text, z, "consonant.z")               \
  X(Text, S, "consonant.S")               \
  X(Text, Z, "consonant.Z")               \
  X(Text, X_, "consonant.X")              \
  X(Text, x, "consonant.x")               \
  X(Text, m, "consonant.m")               \
  X(Text, n, "consonant.n")               \
  X(Text, G, "consonant.G")               \
  X(Text, l, "consonant.l")               \
  X(Text, r_, "consonant.r")              \
  X(Text, j, "consonant.j")               \
  X(Text, w, "consonant.w")               \
  X(Ptr, phone_start, "cur_phone")        \
  X(Ptr, phone_end, "cur_phone_end")      \
  X(Real, seg_dur, "seg_dur")             \
  X(Short, burst_dur, "burst_dur")        \
  X(Short, segment, "dur_type_segment")   \
  X(Rule, insert_dur, "insert_dur")       \
  X(Rule, burst, "insert_burst_dur")      \
  X(Rule, ph_p, "ger_ph_p_dur")           \
  X(Rule, ph_b, "ger_ph_b_dur")           \
  X(Rule, ph_t, "ger_ph_t_dur")           \
  X(Rule, ph_d, "ger_ph_d_dur")           \
  X(Rule, ph_k, "ger_ph_k_dur")           \
  X(Rule, ph_g, "ger_ph_g_dur")           \
  X(Rule, ph_f, "ger_ph_f_dur")           \
  X(Rule, ph_v, "ger_ph_v_dur")           \
  X(Rule, ph_s, "ger_ph_s_dur")           \
  X(Rule, ph_z, "ger_ph_z_dur")           \
  X(Rule, ph_S, "ger_ph_S_dur")           \
  X(Rule, ph_Z, "ger_ph_Z_dur")           \
  X(Rule, ph_X, "ger_ph_X_dur")           \
  X(Rule, ph_x, "ger_ph_x_dur")           \
  X(Rule, ph_m, "ger_ph_m_dur")           \
  X(Rule, ph_n, "ger_ph_n_dur")           \
  X(Rule, ph_G, "ger_ph_G_dur")           \
  X(Rule, ph_l, "ger_ph_l_dur")           \
  X(Rule, ph_r, "ger_ph_r_dur")           \
  X(Rule, ph_j, "ger_ph_j_dur")           \
  X(Rule, ph_w, "ger_ph_w_dur")
// The second column becomes the member names, the third holds the program's own names. X_ needs
// its underscore because X is the parameter of the list macro, and a plain X inside the list would
// be replaced by it.
RVM_USES(GerConDursUses, GER_CON_DURS_USES);

// Works on its own copies of the two span ends, moves them to phone boundaries and lets
// time_consonants run the matching rule for the phones between. Both ways out return true, so a
// caller cannot tell from the result whether anything was timed.
bool ger_con_durs(rvm::Rule& r, const GerConDursUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  // These two pointer locals are the 2 given to RVM_SHARED_LOCALS below; adding or removing one
  // means changing that number as well.
  const rvm::PtrVar limit = r.ptr_local(), at = r.ptr_local();
  // Pairs the text of a phone with the rule that times it. Case counts: s and S, x and X, z and Z,
  // g and G are different phones with different rules. A new consonant needs its text and rule in
  // the use list and a pair here.
  const lang_common::speech::ConsonantMember members[] = {
      {u.p, u.ph_p}, {u.b, u.ph_b}, {u.t, u.ph_t}, {u.d, u.ph_d}, {u.k, u.ph_k}, {u.g, u.ph_g},  {u.f, u.ph_f},
      {u.v, u.ph_v}, {u.s, u.ph_s}, {u.z, u.ph_z}, {u.S, u.ph_S}, {u.Z, u.ph_Z}, {u.X_, u.ph_X}, {u.x, u.ph_x},
      {u.m, u.ph_m}, {u.n, u.ph_n}, {u.G, u.ph_G}, {u.l, u.ph_l}, {u.r_, u.ph_r}, {u.j, u.ph_j}, {u.w, u.ph_w},
  };
  // 1. The span's ends at the phone stream's boundaries; cur_phone is set
  // even for an empty span, as the connected-number step reads it.
  rvm::set_var_word(at.at, static_cast<int32_t>(from.get()));
  rvm::set_var_word(limit.at, static_cast<int32_t>(to.get()));
  // If either end cannot be brought to a phone boundary, the rule stops before cur_phone is
  // written, so cur_phone keeps the value it had.
  if (!lang_common::speech::over_marks(r, at, u.phone) || !lang_common::speech::over_marks(r, limit, u.phone))
    return true;
  rvm::set_var_word(u.phone_start.cell(r), static_cast<int32_t>(at.get()));
  // 2. Each phone up to the limit; a phone of no rule (h among them) takes
  // the duration the one before it left. cur_phone ends where the pass
  // stopped.
  lang_common::speech::time_consonants(r, u, at, limit, members, u.seg_dur, u.segment);
  rvm::set_var_word(u.phone_start.cell(r), static_cast<int32_t>(at.get()));
  return true;
}
RVM_SHARED_LOCALS(ger_con_durs, 2);

// get_h_dur(unread, syllable start, dur): the h of a syllable by the
// stress of the word that begins there and of the syllable's first phone;
// dur keeps its value in a word of negative level outside German.
#define GER_H_DUR_USES(X)                   \
  X(Stream, phone, "phone")                 \
  X(Stream, word_stream, "word")            \
  X(Field, stress, "phone.stress")          \
  X(Field, word_level, "word.stress_level") \
  X(Short, language, "current_language")    \
  X(Short, german, "lang_german")           \
  X(Table<GerHMs>, h_ms, "ger_h_ms")
RVM_USES(GerHDurUses, GER_H_DUR_USES);

// The answer comes back through dur, and the first pointer is ignored. A word of level 1 with a
// first phone of stress 1 gives stressed; level 1 with stress 0, or level 0 with stress 1, gives
// otherwise. At level -1 the phone's stress has no effect.
bool ger_get_h_dur(rvm::Rule& r, const GerHDurUses& u, rvm::PtrVar, rvm::PtrVar start, rvm::IntVar dur) {
  const auto& H = u.h_ms;
  // 1. the word that begins at the syllable's start
  uint32_t token = 0;
  // A zero start is caught before the scan. The token stays 0 unless a word begins at that place,
  // and without a word the otherwise value is set before any level is read.
  if (start.get() != 0 && r.scan(start, u.word_stream, rvm::rightwards, rvm::unfenced) && r.token_next(u.word_stream))
    token = r.step(start.get(), u.word_stream);
  if (!rvm::is_token(token)) return dur.set(r, H[GerHMs::otherwise].ms);
  const int32_t level = r.field(token, u.word_level);
  // 2.
  const bool stressed = r.scan(start, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) &&
                        r.field_eq(u.stress, 1);
  // Both conditions are needed: a stressed first phone in a word of level 0 falls through to the
  // last step.
  if (stressed && level > 0) return dur.set(r, H[GerHMs::stressed].ms);
  // 3.
  if (level < 0) return u.language.get(r) == u.german.get(r) ? dur.set(r, H[GerHMs::reduced_word].ms) : true;
  // 4.
  return dur.set(r, H[GerHMs::otherwise].ms);
}
RVM_SHARED_AS(get_h_dur, ger_get_h_dur);

#define GER_G_DUR_USES(X)    \
  GER_STOP_USES(X)      \
  X(Text, L1, "speech.L1")   \
  X(Text, L7, "speech.L7")   \
  X(Text, L21, "speech.L21") \
  X(Text, L22, "speech.L22") \
  X(Table<GerGMs>, ms, "ger_G_ms")
RVM_USES(GerPhGNasalUses, GER_G_DUR_USES);

// Chooses one value from GerGMs and hands it to a.set; no burst is written. The cases are not
// exclusive, so their order is part of the rule.
bool ger_ph_G_dur(rvm::Rule& r, const GerPhGNasalUses& u) {
  const Around a{r, u};
  const auto& V = u.ms;
  using T = GerGMs;
  // The order of the list is the order of precedence. Each test is wrapped in a lambda and runs
  // only when called, and the closing otherwise makes sure that there is a value to set.
  return a.set(pick(r, {
      {when([&] {  // 1
         // A vowel or glide of stress 1 before, a vowel of stress 0 after, and no word edge on
         // either side. This has to stay ahead of case 5, which asks only that no word edge
         // follows and would take these phones too.
         return !a.before(u.word_edge) && (a.is(kP, u.vow) || a.is(kP, u.glid)) && a.stress(kP, 1) &&
                !a.after(u.word_edge) && a.is(kN, u.vow) && a.stress(kN, 0);
       }), V[T::between_stressed_and_unstressed_vowel].ms},
      {when([&] { return a.named(kN, u.L7); }), V[T::before_pause].ms},  // 2
      {when([&] { return a.named(kN, u.L22); }), V[T::before_L22].ms},  // 3
      {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.L1) && a.is(kN1, u.obstruent); }), V[T::before_L1_obstruent].ms},  // 4
      {when([&] { return !a.after(u.word_edge); }), V[T::in_word].ms},  // 5
      {when([&] { return a.named(kN, u.L21); }), V[T::before_L21].ms},  // 6
      {rvm::otherwise, V[T::otherwise].ms},  // 7
  }));
}
RVM_SHARED(ger_ph_G_dur);

#define GER_R_DUR_USES(X)  \
  GER_STOP_USES(X)    \
  X(Table<GerRMs>, ms, "ger_r_ms")
RVM_USES(GerPhRUses, GER_R_DUR_USES);

bool ger_ph_r_dur(rvm::Rule& r, const GerPhRUses& u) {
  const Around a{r, u};
  const auto& V = u.ms;
  using T = GerRMs;
  auto word_start = [&] { return a.before(u.word_edge); };
  // The word that ends at the phone's left edge has a negative level.
  auto after_reduced_word = [&] {
    // A failed scan means that no word ends at the left edge of the r, as at the start of the
    // text, and counts as not reduced.
    if (!(r.scan(u.phone_start, u.word_stream, rvm::leftwards, rvm::unfenced) && r.token_next(u.word_stream))) return false;
    // The step runs leftwards to fetch the word that ends here; a step to the right would give the
    // word which the r itself begins.
    const uint32_t token = r.step(u.phone_start.get(r), u.word_stream, rvm::leftwards);
    return rvm::is_token(token) && r.field(token, u.word_level) < 0;
  };
  // In case 3 the 0 only fills the slot, as the inner list ends in its own otherwise. An r between
  // vowels of stress 1 and 0 takes between_vowels_reduced if word_stress is -1, else
  // between_vowels. Case 4 goes before case 5, so a stressed front vowel gives before_front. Case
  // 7 is left with previous phones whose stress is not 0, because case 6 takes the others.
  return a.set(pick(r, {
      {when([&] { return a.before(u.phrase_edge); }), V[T::phrase_start].ms},  // 1
      {when([&] { return !a.before(u.syllable_edge) && (a.is(kP, u.stop) || a.is(kP, u.fric)); }), V[T::after_obstruent_in_syllable].ms},  // 2
      {when([&] { return a.is(kP, u.vow) && a.stress(kP, 1) && a.is(kN, u.vow) && a.stress(kN, 0); }), 0,  // 3
       {{when([&] { return a.word_stress() < 0; }), V[T::between_vowels_reduced].ms}, {rvm::otherwise, V[T::between_vowels].ms}}},
      {when([&] { return a.is(kN, u.front); }), V[T::before_front].ms},  // 4
      {when([&] { return a.stress(kP, 0) && a.is(kN, u.vow) && a.stress(kN, 1); }), V[T::before_stressed_vowel].ms},  // 5
      {when([&] { return word_start() && a.stress(kP, 0) && a.stress(kC, 1); }), V[T::word_initial_stressed].ms},  // 6
      {when([&] { return word_start() && after_reduced_word() && a.stress(kC, 1); }), V[T::after_reduced_word_stressed].ms},  // 7
      {rvm::otherwise, V[T::otherwise].ms},  // 8
  }));
}
RVM_SHARED(ger_ph_r_dur);

#define GER_L_DUR_USES(X)    \
  GER_STOP_USES(X)      \
  X(Text, L5, "speech.L5")   \
  X(Text, L11, "speech.L11") \
  X(Text, L12, "speech.L12") \
  X(Text, L15, "speech.L15") \
  X(Text, L16, "speech.L16") \
  X(Text, L19, "speech.L19") \
  X(Table<GerLMs>, ms, "ger_l_ms")
RVM_USES(GerPhLUses, GER_L_DUR_USES);

// Looks mainly at what precedes the l: first single named phones, then aspirated consonants, then
// other consonants, and last the position in the word.
bool ger_ph_l_dur(rvm::Rule& r, const GerPhLUses& u) {
  const Around a{r, u};
  const auto& V = u.ms;
  using T = GerLMs;
  // Kept as lambdas without arguments so that they can be given to when() directly in case 7 and
  // also be called inside other tests.
  auto word_end = [&] { return a.after(u.word_edge); };
  auto syllable_end = [&] { return a.after(u.syllable_edge); };
  // Case 3 takes a syllable-final l that has a phone after it, so the final rows of case 7 are
  // left for an l with none. In 8.1, after a voiceless aspirated stop that opens the syllable, a
  // next phone of stress 1 gives after_aspirated_stop_onset_stressed and one of stress 0 gives
  // after_aspirated_stop_onset. 8.1 must precede 8.2, whose test drops the aspiration and would
  // match the same phones.
  return a.set(pick(r, {
      {when([&] { return a.named(kP, u.L11); }), V[T::after_L11].ms},  // 1
      {when([&] { return a.named(kP, u.L12); }), V[T::after_L12].ms},  // 2
      {when([&] { return syllable_end() && a.N(); }), V[T::syllable_final].ms},  // 3
      {when([&] { return a.named(kP, u.L16); }), V[T::after_L16].ms},  // 4
      {when([&] { return a.named(kN, u.L19) && !after_next(a, u.word_edge) && a.named(kN1, u.L15); }), V[T::before_L19_L15].ms},  // 5
      {when([&] { return a.named(kN, u.L5) && !after_next(a, u.word_edge) && a.is(kN1, u.vow); }), V[T::before_L5_vowel].ms},  // 6
      {when([&] { return a.named(kP, u.L19); }), 0,  // 7
       {{when([&] { return a.named(kP1, u.L15) && word_end(); }), V[T::after_L19_L15_word_final].ms},
        {when(word_end), V[T::after_L19_word_final].ms},
        {when(syllable_end), V[T::after_L19_syllable_final].ms},
        {rvm::otherwise, V[T::after_L19].ms}}},
      {when([&] { return obstruent(a, kP) && a.is(kP, u.asp); }), 0,  // 8.1
       {{when([&] { return a.is(kP1, u.fric) && before_previous2(a, u.syllable_edge); }), V[T::after_aspirated_fricative_onset].ms},
        {when([&] { return a.is(kP, u.stop) && a.is(kP, u.voiceless) && before_previous(a, u.syllable_edge) && a.stress(kN, 1); }),
         V[T::after_aspirated_stop_onset_stressed].ms},
        {when([&] { return a.is(kP, u.stop) && a.is(kP, u.voiceless) && before_previous(a, u.syllable_edge); }),
         V[T::after_aspirated_stop_onset].ms},
        {when([&] { return a.syll_stress() == 0; }), V[T::after_aspirated_unstressed].ms},
        {rvm::otherwise, V[T::after_aspirated].ms}}},
      {when([&] { return obstruent(a, kP); }), 0,  // 8.2
       {{when([&] { return a.syll_stress() == 0; }), V[T::after_consonant_unstressed].ms}, {rvm::otherwise, V[T::after_consonant].ms}}},
      {when([&] { return a.before(u.word_edge); }), V[T::word_initial].ms},  // 9
      {when([&] { return a.syll_stress() == 0 && !a.before(u.word_edge) && a.is(kP, u.vow) && a.is(kN, u.vow); }),
       V[T::unstressed_between_vowels].ms},  // 10
      {rvm::otherwise, V[T::otherwise].ms},  // 11
  }));
}
RVM_SHARED(ger_ph_l_dur);

}  // namespace dede61::speech
