// The transition hook, its French dispatcher (both French programs), the
// release marks and the nasal glide's transition (France).
#include "Engine/Languages/frfr61/transitions/transitions.h"
#include "Engine/Runtime/chart/rvm_edit.h"

namespace frfr61::transitions {

// What fren_trans_features reads beyond the sides and the four features
// the dispatch reads too.
#define FREN_FEATURES_OWN(X)                           \
  X(Short, dialect, "fren_dialect")                    \
  X(Short, canada, "dialect_canfren")                  \
  X(Short, asp_dur, "asp_dur")                         \
  X(Value, ghost_0, "phone.diaph_ghost=+0")            \
  X(Table<AspTrans>, asp_ms, "trans_asp_ms")           \
  X(Value, voic, "phone.voicing=voic")                 \
  X(Value, name_r, "phone.name=r")                     \
  X(Value, name_pause, "phone.name=#")                 \
  X(Value, asp, "phone.transition=asp")                \
  X(Value, tvoic, "phone.transition=tvoic")

// get_fren_trans_dur(dur): the release mark, then 30 ms unless the rule of
// cur's class, the first of the list that holds, gives another value.
#define FREN_DISPATCH_USES(X)                          \
  FREN_TRANS_SIDES(X)                                  \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, son, "phone.sonority=son")                  \
  X(Value, stop, "phone.manner_of_artic=stop")         \
  X(Value, fric, "phone.manner_of_artic=fric")         \
  X(Value, nas, "phone.manner_of_artic=nas")           \
  X(Value, name_N, "phone.name=N")                     \
  X(Value, name_l, "phone.name=l")                     \
  X(Text, r_phone, "speech.r")                         \
  X(Text, pause, "speech.pause")                       \
  X(Rule, vowel, "get_fren_vow_trans_dur")             \
  X(Rule, nasal_glide, "get_fren_nasal_glide_trans_dur") \
  X(Rule, nasal, "get_fren_nas_trans_dur")             \
  X(Rule, r_rule, "get_fren_r_trans_dur")              \
  X(Rule, l_rule, "get_fren_l_trans_dur")              \
  X(Rule, stop_rule, "get_fren_stop_trans_dur")        \
  X(Rule, fricative, "get_fren_fric_trans_dur")        \
  X(Rule, sonorant, "get_fren_son_trans_dur")          \
  X(Rule, pause_rule, "get_pause_trans_dur")          \
  X(Table<DispatchTrans>, ms, "trans_start_ms")        \
  FREN_FEATURES_OWN(X)
RVM_USES(DispatchUses, FREN_DISPATCH_USES);

template <class U>
bool fren_trans_features_body(rvm::Rule& r, const U& u);

// The features rule runs straight from here, beside it (its rows are in
// the view), rather than through a rule call a transition.
template <class U>
bool get_fren_trans_dur_body(rvm::Rule& r, const U& u, rvm::IntVar dur) {
  fren_trans_features_body(r, u);
  const rvm::IntVar d = r.int_local(u.ms[DispatchTrans::start].ms);
  const Around a{r, u};
  const uint32_t c = a.cur;
  const rvm::use::Rule* rule = a.is(c, u.vow)            ? &u.vowel
                               : a.is(c, u.name_N)       ? &u.nasal_glide
                               : a.is(c, u.nas)          ? &u.nasal
                               : a.named(c, u.r_phone)   ? &u.r_rule
                               : a.is(c, u.name_l)       ? &u.l_rule
                               : a.is(c, u.stop)         ? &u.stop_rule
                               : a.is(c, u.fric)         ? &u.fricative
                               : a.is(c, u.son)          ? &u.sonorant
                               : a.named(c, u.pause)     ? &u.pause_rule
                                                         : nullptr;
  if (rule != nullptr) r.call(*rule, d);
  return dur.set(r, d.get());
}
RVM_SHARED_DECL(get_fren_trans_dur);
constexpr ::rvm::SharedRule get_fren_trans_dur_rule =
    ::rvm::shared_rule<get_fren_trans_dur_body<DispatchUses>, 1>("get_fren_trans_dur");

// get_trans_dur(dur): the French rule while French is in force (its body
// run straight: the hook's view holds its rows); any other language
// leaves the value as it came.
#define FREN_TRANS_HOOK_USES(X)                   \
  FREN_DISPATCH_USES(X)                           \
  X(Short, in_force, "current_language")          \
  X(Short, language_code, "lang_french")
RVM_USES(TransHookUses, FREN_TRANS_HOOK_USES);

bool get_trans_dur(rvm::Rule& r, const TransHookUses& u, rvm::IntVar dur) {
  if (u.in_force.get(r) == u.language_code.get(r)) get_fren_trans_dur_body(r, u, dur);
  return true;
}
RVM_SHARED_LOCALS(get_trans_dur, 1);

// fren_trans_features(): the first case that holds decides; "keep" leaves
// the mark cur already has. In Canada a voiceless stop released into the
// ghost of a dropped high vowel (+0) is aspirated, with a fixed aspiration.
#define FREN_FEATURES_USES(X)                          \
  FREN_TRANS_SIDES(X)                                  \
  FREN_FEATURES_OWN(X)                                 \
  X(Value, stop, "phone.manner_of_artic=stop")         \
  X(Value, fric, "phone.manner_of_artic=fric")         \
  X(Value, nas, "phone.manner_of_artic=nas")           \
  X(Text, pause, "speech.pause")
RVM_USES(FeaturesUses, FREN_FEATURES_USES);

template <class U>
bool fren_trans_features_body(rvm::Rule& r, const U& u) {
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next;
  auto mark = [&](const rvm::use::Value& v) {
    if (c != 0) r.mark(v, u.cur_left, u.cur_right);
    return true;
  };
  auto voiceless = [&](uint32_t t) { return t != 0 && !a.is(t, u.voic); };
  auto closure = [&](uint32_t t) {
    return a.is(t, u.nas) || a.is(t, u.stop) || (a.is(t, u.fric) && !a.is(t, u.name_r));
  };
  const bool next_pause = a.named(n, u.pause);
  if (u.dialect.get(r) == u.canada.get(r) && a.is(c, u.stop) && voiceless(c) && a.is(n, u.ghost_0)) {
    u.asp_dur.set(r, static_cast<int16_t>(u.asp_ms[AspTrans::dropped_vowel].ms));
    return mark(u.asp);
  }
  if (next_pause && voiceless(c) && a.is(c, u.stop)) return mark(u.asp);                       // 1
  if (voiceless(c) && !a.is(c, u.name_pause) && voiceless(n) && !a.is(n, u.name_pause)) return true;  // 2
  if (a.named(c, u.pause) || next_pause) return true;                                          // 3, 4
  if (closure(c) && closure(n)) return true;                                                   // 5
  return mark(u.tvoic);                                                                        // 6
}
RVM_SHARED_AS(fren_trans_features, fren_trans_features_body<FeaturesUses>);

// get_fren_nasal_glide_trans_dur(dur): after N. In Canada the glide of an
// unstressed syllable closes almost at once onto a stop.
#define FREN_NASAL_GLIDE_USES(X)                       \
  FREN_TRANS_SIDES(X)                                  \
  X(Short, dialect, "fren_dialect")                    \
  X(Short, canada, "dialect_canfren")                  \
  X(Short, syll_stress, "syll_stress")                 \
  X(Value, stop, "phone.manner_of_artic=stop")         \
  X(Value, alv, "phone.place_of_artic=alv")            \
  X(Value, pal, "phone.place_of_artic=pal")            \
  X(Value, bilab, "phone.place_of_artic=bilab")        \
  X(Value, labiodent, "phone.place_of_artic=labiodent") \
  X(Value, round, "phone.rounded=round")               \
  X(Value, name_E_nasal, "phone.name=E~")              \
  X(Value, name_a_nasal, "phone.name=a~")              \
  X(Text, ph1, "speech.phone_1")                       \
  X(Text, pause, "speech.pause")                       \
  X(Table<NasalGlideTrans>, ms, "nasal_glide_trans_ms")
RVM_USES(NasalGlideUses, FREN_NASAL_GLIDE_USES);

bool get_fren_nasal_glide_trans_dur(rvm::Rule& r, const NasalGlideUses& u, rvm::IntVar dur) {
  using T = NasalGlideTrans;
  const Around a{r, u};
  const uint32_t p = a.prev, n = a.next;
  const T::Row row = a.named(n, u.ph1)                                                            ? T::n1
                     : a.is(p, u.name_E_nasal) && (a.is(n, u.alv) || a.is(n, u.pal))              ? T::n2
                     : (a.is(p, u.name_a_nasal) || a.is(p, u.round)) &&
                               (a.is(n, u.labiodent) || a.is(n, u.bilab))                         ? T::n3
                     : a.named(n, u.pause)                                                        ? T::n4
                     : u.dialect.get(r) == u.canada.get(r) && u.syll_stress.get(r) != 1 && a.is(n, u.stop) ? T::unstressed_stop
                                                                                                  : T::n5;
  return dur.set(r, u.ms[row].ms);
}
RVM_SHARED(get_fren_nasal_glide_trans_dur);

}  // namespace frfr61::transitions
