// The Mexican nucleus duration: the Castilian steps bound with the
// Mexican dialect, whose hooks reach the Mexican start value, additions,
// context and unstressed steps, and one more step for function words.
#include "Engine/Languages/esmx61/durations/nucleus.h"

#include "Engine/Languages/eses61/durations/nucleus.h"

namespace esmx61::durations {
namespace {

using eses61::durations::Nucleus;
using eses61::durations::scale;

// Two kinds of table follow. MexStart and AddMex hold a plain ms column, read for the start value
// and for the additions; the rows of the other four are handed to scale together with the setdur
// rule. The row names are what the rules below index by, so a row can't be renamed or dropped here
// alone.
#define MEX_START_ROWS(R) R(a, "a") R(e, "e") R(i, "i") R(o, "o") R(u, "u") R(otherwise, "otherwise")
RVM_TABLE(MexStart, NUC_MS_COLUMN, MEX_START_ROWS);
#define ADD_MEX_ROWS(R) R(diphthong, "diphthong") R(stressed_reduced, "stressed_reduced") \
  R(stressed_diphthong, "stressed_diphthong") R(stressed, "stressed")
RVM_TABLE(AddMex, NUC_MS_COLUMN, ADD_MEX_ROWS);
#define MEX_LEFT_ROWS(R) R(glide, "glide") R(phrase_start, "phrase_start") R(vowel, "vowel")
RVM_TABLE(MexLeft, NUC_SETDUR_COLUMNS, MEX_LEFT_ROWS);
// The rows aren't exclusive by name: a voiced stop is also voiced, and a final nasal may be too.
// Which one applies is settled by the order of the tests in mex_right_cont_adjust, not by the
// order here.
#define MEX_RIGHT_ROWS(R) R(vowel, "vowel") R(voiced_stop, "voiced_stop") R(voiced, "voiced") \
  R(final_nasal, "final_nasal") R(final_D, "final_D")
RVM_TABLE(MexRight, NUC_SETDUR_COLUMNS, MEX_RIGHT_ROWS);
#define MEX_UNSTRESS_ROWS(R) R(r_before_unstressed, "r_before_unstressed") \
  R(before_unstressed, "before_unstressed") R(r, "r") R(otherwise, "otherwise")
RVM_TABLE(MexUnstress, NUC_SETDUR_COLUMNS, MEX_UNSTRESS_ROWS);
// A phrase-initial unstressed syllable has no row, because mex_funct_dur leaves its duration as it
// stands.
#define MEX_FUNCT_ROWS(R) R(initial_stressed, "initial_stressed") R(stressed, "stressed") R(unstressed, "unstressed")
RVM_TABLE(MexFunct, NUC_SETDUR_COLUMNS, MEX_FUNCT_ROWS);

// The sequence and the hooks, in the Mexican dialect.
#define SPAN_NUC_USES(X) SPAN_NUC_STEP_USES(X) \
  X(Short, dialect, "span_dialect") X(Short, own, "mex_dialect_val") X(Rule, funct, "mex_funct_dur")
RVM_USES(SpanNucUses, SPAN_NUC_USES);
bool assign_span_nuc_durs(rvm::Rule& r, const SpanNucUses& u) { return eses61::durations::nucleus_steps(r, u); }

// The four hooks share one body and one dialect value, and differ only in the variant rule named
// here. Each needs its own uses type, since that type is what carries the name into dialect_hook.
#define MEX_HOOK_USES(X, variant_name) NUC_DIALECT_HOOK_USES(X, "mex_dialect_val", variant_name)
#define START_HOOK_USES(X) MEX_HOOK_USES(X, "assign_mex_start_dur")
#define ADD_HOOK_USES(X) MEX_HOOK_USES(X, "add_mex_dur")
#define CONEXT_HOOK_USES(X) MEX_HOOK_USES(X, "mex_conext_adjust")
#define UNSTRESS_HOOK_USES(X) MEX_HOOK_USES(X, "mex_shorten_unstress")
RVM_USES(StartHookUses, START_HOOK_USES);
RVM_USES(AddHookUses, ADD_HOOK_USES);
RVM_USES(ConextHookUses, CONEXT_HOOK_USES);
RVM_USES(UnstressHookUses, UNSTRESS_HOOK_USES);
bool assign_span_start_dur(rvm::Rule& r, const StartHookUses& u) { return eses61::durations::dialect_hook(r, u); }
bool add_dur(rvm::Rule& r, const AddHookUses& u) { return eses61::durations::dialect_hook(r, u); }
bool conext_adjust(rvm::Rule& r, const ConextHookUses& u) { return eses61::durations::dialect_hook(r, u); }
bool shorten_unstress(rvm::Rule& r, const UnstressHookUses& u) { return eses61::durations::dialect_hook(r, u); }

// assign_mex_start_dur(): the start value by the nucleus's vowel, tried in
// the order of the table's rows.
constexpr char kStartVowels[] = "mex.a mex.e mex.i mex.o mex.u";
#define START_USES(X)                                   \
  X(Stream, phone, "phone")                             \
  X(Ptr, nuc_start, "syll_nuc_start")                   \
  X(Real, dur, "nuc_dur")                               \
  X(Texts, v, kStartVowels)                             \
  X(Table<MexStart>, ms, "mex_start_dur_ms")
RVM_USES(StartUses, START_USES);

bool assign_mex_start_dur(rvm::Rule& r, const StartUses& u) {
  // These rows run parallel to the names in kStartVowels: the first name goes with the first row,
  // and so on. A vowel added or moved in one list must be added or moved at the same place in the
  // other, or a nucleus would start from another vowel's value. The otherwise row has no name of
  // its own and is passed apart.
  const MexStart::Row rows[] = {MexStart::a, MexStart::e, MexStart::i, MexStart::o, MexStart::u};
  return eses61::durations::start_value(r, u, rows, MexStart::otherwise);
}

// add_mex_dur(): a nucleus ending in a glide gains; a stressed one before
// the pause gains again, less in a function word. No bounds.
#define ADD_MEX_USES(X) NUC_CONTEXT(X)    \
  X(Text, phone_y, "mex.y")               \
  X(Text, phone_w, "mex.w")               \
  X(Text, pause, "mex.pause")             \
  X(Table<AddMex>, ms, "add_mex_ms")
RVM_USES(AddMexUses, ADD_MEX_USES);

bool add_mex_dur(rvm::Rule& r, const AddMexUses& u) {
  const Nucleus n{r, u};
  using N = Nucleus<AddMexUses>;
  // Adds milliseconds straight to nuc_dur, without going through setdur as the context rules do,
  // so successive additions pile up.
  auto add = [&](AddMex::Row row) { u.dur.set(r, u.dur.get(r) + rvm::Real(u.ms[row].ms)); };
  // Kept in a variable because it counts twice: once for the diphthong addition, and again in
  // choosing the row before a pause.
  const bool glide_end = n.named(&N::E, u.phone_y) || n.named(&N::E, u.phone_w);
  if (glide_end) add(AddMex::diphthong);
  // This comes on top of the diphthong addition. A stressed nucleus ending in a glide before the
  // pause gets diphthong plus stressed_diphthong; in a word with stress below 0 it gets diphthong
  // plus stressed_reduced, since the word's stress is tested before the glide. Without a glide or
  // a reduced word it gets stressed alone.
  if (n.stress(&N::E, 1) && n.named(&N::A, u.pause))
    add(u.word_stress.get(r) < 0 ? AddMex::stressed_reduced : glide_end ? AddMex::stressed_diphthong : AddMex::stressed);
  return true;
}

// mex_conext_adjust(): the left context, then the right.
#define MEX_CONEXT_USES(X) X(Rule, left, "mex_left_cont_adjust") X(Rule, right, "mex_right_cont_adjust")
RVM_USES(MexConextUses, MEX_CONEXT_USES);

bool mex_conext_adjust(rvm::Rule& r, const MexConextUses& u) {
  // The two sides are independent: a nucleus may be adjusted by one row of each, and neither
  // result is looked at, so a left side with no match doesn't keep the right from running.
  r.call(u.left);
  r.call(u.right);
  return true;
}

// mex_left_cont_adjust(): by the phone before the nucleus, first match.
#define MEX_LEFT_USES(X) NUC_CONTEXT(X)                 \
  X(Text, phone_y, "mex.y")                             \
  X(Text, phone_w, "mex.w")                             \
  X(Streams, word_boundary, "mex.word_boundary")        \
  X(Streams, phrase_boundary, "mex.phrase_boundary")    \
  X(Table<MexLeft>, f, "mex_left_factors")
RVM_USES(MexLeftUses, MEX_LEFT_USES);

bool mex_left_cont_adjust(rvm::Rule& r, const MexLeftUses& u) {
  const Nucleus n{r, u};
  using N = Nucleus<MexLeftUses>;
  // With no nucleus start mark there is no place to test against the boundaries, and the duration
  // stays as it is.
  if (u.nuc_start.get(r) == 0) return true;
  const bool phrase_start = r.synced(u.nuc_start, u.phrase_boundary) && n.stress(&N::B, 0);
  // The order decides. A glide wins even across a word boundary. At a word boundary without the
  // phrase-start condition nothing applies, and the chain still ends there, so a vowel ending the
  // previous word doesn't bring in the vowel row.
  if (n.named(&N::B, u.phone_y) || n.named(&N::B, u.phone_w)) scale(r, u.setdur, u.f[MexLeft::glide]);
  else if (r.synced(u.nuc_start, u.word_boundary)) {
    if (phrase_start) scale(r, u.setdur, u.f[MexLeft::phrase_start]);
  } else if (n.at(&N::B, u.vow)) scale(r, u.setdur, u.f[MexLeft::vowel]);
  else if (phrase_start) scale(r, u.setdur, u.f[MexLeft::phrase_start]);
  return true;
}

// mex_right_cont_adjust(): by the phone after the nucleus, first match.
#define MEX_RIGHT_USES(X) NUC_CONTEXT(X)                \
  X(Text, phone_D, "mex.D")                             \
  X(Short, phrase_final_syll, "phrase_final_syll")      \
  X(Short, final_mark, "final_mark")                    \
  X(Table<MexRight>, f, "mex_right_factors")
RVM_USES(MexRightUses, MEX_RIGHT_USES);

bool mex_right_cont_adjust(rvm::Rule& r, const MexRightUses& u) {
  const Nucleus n{r, u};
  using N = Nucleus<MexRightUses>;
  if (u.nuc_end.get(r) == 0) return true;
  const bool final_syll = u.phrase_final_syll.get(r) == u.final_mark.get(r);
  const bool voiced = n.at(&N::A, u.con) && n.at(&N::A, u.voic);
  const bool obstruent = voiced && !n.at(&N::A, u.son);
  // A voiced stop takes its own row in any syllable, so it must come before the general voiced
  // test. A voiced nasal takes voiced in a non-final syllable and final_nasal in a final one. The
  // D row is reached only in a final syllable, because elsewhere voiced has already taken it. A
  // voiceless consonant that isn't a nasal matches nothing.
  if (n.at(&N::A, u.vow)) scale(r, u.setdur, u.f[MexRight::vowel]);
  else if (obstruent && n.at(&N::A, u.stop)) scale(r, u.setdur, u.f[MexRight::voiced_stop]);
  else if (voiced && !final_syll) scale(r, u.setdur, u.f[MexRight::voiced]);
  else if (final_syll && n.at(&N::A, u.nas)) scale(r, u.setdur, u.f[MexRight::final_nasal]);
  else if (obstruent && n.named(&N::A, u.phone_D)) scale(r, u.setdur, u.f[MexRight::final_D]);
  return true;
}

// mex_shorten_unstress(): an unstressed nucleus, by its onset and by
// whether the word's next syllable is unstressed too.
#define MEX_UNSTRESS_USES(X) NUC_CONTEXT(X)             \
  X(Stream, syllable, "syllable")                       \
  X(Field, syll_value, "syllable.name")                 \
  X(Ptr, syll_end, "syll_end")                          \
  X(Text, phone_r, "mex.r")                             \
  X(Streams, word_boundary, "mex.word_boundary")        \
  X(Table<MexUnstress>, f, "mex_unstress_factors")
RVM_USES(MexUnstressUses, MEX_UNSTRESS_USES);

bool mex_shorten_unstress(rvm::Rule& r, const MexUnstressUses& u) {
  const Nucleus n{r, u};
  using N = Nucleus<MexUnstressUses>;
  if (u.syll_stress.get(r) != 0) return true;
  const bool tap_onset = n.at(&N::B, u.con) && n.named(&N::B, u.phone_r);
  // The tests must keep this order: the end mark must exist, it must not close the word, and only
  // then is the next syllable stepped onto and its value compared with 0. A word's last syllable
  // therefore counts as having no unstressed follower, whatever the next word begins with.
  const bool next_unstressed = u.syll_end.get(r) != 0 && !r.synced(u.syll_end, u.word_boundary) &&
                               r.scan(u.syll_end, u.syllable, rvm::rightwards, rvm::unfenced) &&
                               r.token_next(u.syllable) && r.field_eq(u.syll_value, 0);
  // Exactly one of the four rows applies to each unstressed nucleus: an r onset in the last
  // syllable takes r, while another onset before a second unstressed syllable takes
  // before_unstressed.
  if (next_unstressed) scale(r, u.setdur, u.f[tap_onset ? MexUnstress::r_before_unstressed : MexUnstress::before_unstressed]);
  else scale(r, u.setdur, u.f[tap_onset ? MexUnstress::r : MexUnstress::otherwise]);
  return true;
}

// mex_funct_dur(): the nuclei of a function word (stress below 0); a
// phrase-initial one keeps its unstressed syllables.
#define MEX_FUNCT_USES(X)                                   \
  X(Short, word_stress, "word_stress_level")                \
  X(Short, syll_stress, "syll_stress")                      \
  X(Short, phrase_initial, "phrase_initial_word")           \
  X(Short, yes, "yes")                                      \
  X(Rule, setdur, "setdur")                                 \
  X(Table<MexFunct>, f, "mex_funct_factors")
RVM_USES(MexFunctUses, MEX_FUNCT_USES);

bool mex_funct_dur(rvm::Rule& r, const MexFunctUses& u) {
  if (u.word_stress.get(r) >= 0) return true;
  const int16_t stress = u.syll_stress.get(r);
  // The phrase-initial test comes first so that stress 0 falls through unchanged there. Elsewhere
  // stress 1 and stress 0 each have a row, and any other stress value leaves the duration alone.
  if (u.phrase_initial.get(r) == u.yes.get(r)) {
    if (stress == 1) scale(r, u.setdur, u.f[MexFunct::initial_stressed]);
  } else if (stress == 1) {
    scale(r, u.setdur, u.f[MexFunct::stressed]);
  } else if (stress == 0) {
    scale(r, u.setdur, u.f[MexFunct::unstressed]);
  }
  return true;
}

}  // namespace

RVM_SHARED(assign_span_nuc_durs);
RVM_SHARED(assign_span_start_dur);
RVM_SHARED(add_dur);
RVM_SHARED(conext_adjust);
RVM_SHARED(shorten_unstress);
RVM_SHARED(assign_mex_start_dur);
RVM_SHARED(add_mex_dur);
RVM_SHARED(mex_conext_adjust);
RVM_SHARED_LOCALS(mex_left_cont_adjust, 2);
RVM_SHARED_LOCALS(mex_right_cont_adjust, 2);
RVM_SHARED_LOCALS(mex_shorten_unstress, 2);
RVM_SHARED_LOCALS(mex_funct_dur, 2);

}  // namespace esmx61::durations
