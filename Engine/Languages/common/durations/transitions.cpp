// insert_transitions(): the transition after each phone of the syllable.
#include "Engine/Languages/common/durations/durations_rules.h"
#include "Engine/Languages/common/durations/insert_dur.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::durations {
namespace {

#define INSERT_TRANSITIONS_USES(X)             \
  X(Stream, phone, "phone")                    \
  X(Stream, syllable, "syllable")              \
  X(Ptr, syll_start, "syll_start")             \
  X(Ptr, syll_end, "syll_end")                 \
  X(Ptr, phone_start, "curr_phone_start")      \
  X(Ptr, phone_end, "curr_phone_end")          \
  X(Ptr, next_end, "next_phone_end")           \
  X(Short, kind, "kind_transition")            \
  X(Rule, trans_dur, "get_trans_dur")          \
  X(Rule, insert_dur, "insert_dur")
RVM_USES(InsertTransitionsUses, INSERT_TRANSITIONS_USES);

// The French form: the French names, and the sentence's edges, so that the
// sentence's first syllable takes in the phones before it (from the
// utterance's start) and a syllable the phones after it up to where the
// next syllable starts.
#define FRENCH_INSERT_TRANSITIONS_USES(X)      \
  X(Stream, phone, "phone")                    \
  FRENCH_INSERT_TRANSITIONS_ROWS(X)
#define FRENCH_INSERT_TRANSITIONS_ROWS(X)      \
  X(Stream, syllable, "syllable")              \
  X(Ptr, syll_start, "cur_syll_left")          \
  X(Ptr, syll_end, "cur_syll_right")           \
  X(Ptr, phone_start, "cur_phone_left")        \
  X(Ptr, phone_end, "cur_phone_right")         \
  X(Ptr, next_end, "trans_right")              \
  X(Ptr, sent_left, "sent_left")               \
  X(Ptr, sent_right, "sent_right")             \
  X(Ptr, utt_left, "utt_left")                 \
  X(Short, kind, "dur_seg_kind")               \
  X(Rule, trans_dur, "get_trans_dur")          \
  X(Rule, insert_dur, "insert_dur")
RVM_USES(FrenchInsertTransitionsUses, FRENCH_INSERT_TRANSITIONS_USES);
// Its direct form, for a program that binds the direct insert_dur: the
// view holds that body's rows (the phone stream among them) and runs it
// straight, a transition costing no rule call of its own.
#define FRENCH_DIRECT_INSERT_TRANSITIONS_USES(X) FRENCH_INSERT_TRANSITIONS_ROWS(X) INSERT_DUR_DIRECT_USES(X)
RVM_USES(FrenchDirectInsertTransitionsUses, FRENCH_DIRECT_INSERT_TRANSITIONS_USES);

// After each phone an empty span of the phone stream: the one already
// there, or a new one. The span after the syllable's last phone lies
// between two syllable boundaries, so that the next syllable starts after
// it.
// The French form walks from the utterance's start in the sentence's first
// syllable, on past the syllable's end over what follows it up to the next
// syllable, and keeps one duration for the whole walk: a phone whose hook
// gives none takes the one before it.
template <class U>
bool insert_transitions(rvm::Rule& r, const U& u) {
  constexpr bool sentence_edges = requires { u.utt_left; };
  const rvm::PtrVar at = r.ptr_local(), limit = r.ptr_local();
  const rvm::IntVar d = r.int_local();
  const rvm::RealVar ms = r.real_local();
  constexpr bool direct_dur = InsertDurDirectView<U>;
  // The direct insert_dur's two cells, taken once for the walk.
  const rvm::RealVar dur_copy = direct_dur ? r.real_local() : rvm::RealVar{};
  const rvm::RealVar dur_cell = direct_dur ? r.real_local() : rvm::RealVar{};
  auto copy = [&](const auto& v, const auto& p) { rvm::set_var_word(v.cell(r), static_cast<int32_t>(p.get(r))); };
  // v moved over the empty spans to where the next phone starts, the
  // walk's position and its end alike: a phone whose start follows a run
  // of several empty spans (an h taken out of the phones leaves one) is
  // reached only at the run's last mark, so a walk compared anywhere else
  // would pass its end and go on through the rest of the sentence.
  auto to_phone_start = [&](const rvm::PtrVar& v) {
    rvm::set_var_word(v.cell(r), static_cast<int32_t>(r.before_token(v.get(), u.phone)));
  };
  // From v to where the next phone starts, short of the limit; false when
  // no phone comes first.
  auto to_phone = [&](const rvm::PtrVar& v) {
    to_phone_start(v);
    if (v.get() == 0 || r.same(v, limit) || !r.scan(v, u.phone, rvm::rightwards, rvm::unfenced)) return false;
    return r.token_next(u.phone);
  };
  copy(at, u.syll_start);
  copy(limit, u.syll_end);
  if constexpr (sentence_edges) {
    if (!r.same(u.syll_end, u.sent_right) && r.scan(u.syll_end, u.syllable, rvm::rightwards, rvm::unfenced) &&
        r.over_mark())
      r.keep_scan(limit);
    if (r.same(u.syll_start, u.sent_left)) copy(at, u.utt_left);
    d.set(r, 0);
  }
  // The walk ends where the phone after the stretch starts.
  to_phone_start(limit);
  for (int guard = 0; guard < 256 && to_phone(at); ++guard) {
    copy(u.phone_start, at);
    if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(u.phone_end))) break;
    lang_common::speech::transition_span(r, u.phone, u.syllable, u.phone_end, u.next_end, u.syll_end);
    if constexpr (!sentence_edges) d.set(r, 0);
    r.call(u.trans_dur, d);
    ms.set(r, rvm::Real(d.get()));
    if constexpr (direct_dur)
      insert_dur_in(r, u, ms, rvm::PtrVar{u.phone_end.cell(r)}, rvm::PtrVar{u.next_end.cell(r)}, u.kind, dur_copy,
                    dur_cell);
    else
      r.call(u.insert_dur, ms, u.phone_end, u.next_end, u.kind);
    if (r.same(u.phone_end, limit)) break;
    copy(at, u.next_end);
  }
  return true;
}

}  // namespace

extern const rvm::SharedRule insert_transitions_rule =
    rvm::shared_rule<insert_transitions<InsertTransitionsUses>, 4>("insert_transitions");
namespace french_form {
extern const rvm::SharedRule insert_transitions_rule =
    rvm::shared_rule<insert_transitions<FrenchInsertTransitionsUses>, 4>("insert_transitions");
namespace direct_form {
extern const rvm::SharedRule insert_transitions_rule =
    rvm::shared_rule<insert_transitions<FrenchDirectInsertTransitionsUses>, 6>("insert_transitions");
}  // namespace direct_form
}  // namespace french_form

}  // namespace lang_common::durations
