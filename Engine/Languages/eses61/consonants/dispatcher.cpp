// The consonant branch of the acoustic stage: the one rule that sets the
// consonant's targets, chosen by the first literal its phone spells, then
// the tilt correction of its aspiration and frication, then the emitter.
#include "Engine/Languages/eses61/consonants/consonants.h"
#include "Engine/Languages/eses61/consonants/segment.h"

namespace eses61::consonants {
namespace {

// Each row: the literal of the phone its rule is named for, and the rule.
#define CON_ROWS(ROW_, V_)                                                                              \
  ROW_(V_, p) ROW_(V_, t) ROW_(V_, k) ROW_(V_, b) ROW_(V_, d) ROW_(V_, g) ROW_(V_, w) ROW_(V_, y) ROW_(V_, Y) ROW_(V_, L) ROW_(V_, l) ROW_(V_, r) ROW_(V_, R) \
  ROW_(V_, f) ROW_(V_, s) ROW_(V_, z) ROW_(V_, j) ROW_(V_, S) ROW_(V_, Z) ROW_(V_, T) ROW_(V_, B) ROW_(V_, D) ROW_(V_, G) ROW_(V_, n) ROW_(V_, m) ROW_(V_, N) ROW_(V_, ng)
#define CON_LITERAL_(X, c) X(Text, lit_##c, "consonants." #c)
#define CON_RULE_(X, c) X(Rule, rule_##c, "span_ph_" #c)
// Each program's palatal Y runs a rule only in its own dialect: the
// Castilian one its own targets, the Mexican one (which has no such
// phoneme of its own) those of y.
#define CON_VALS_USES_OF(X, own_dialect, palatal_rule) \
  ESES61_CON_SEGMENT(X)                                 \
  X(Short, dialect, "span_dialect")                     \
  X(Short, own, own_dialect)                            \
  X(Short, voice_TL, "voice_TL")                        \
  X(Short, AF, "AF_target")                             \
  X(Short, rel_AH, "rel_AH")                            \
  X(Rule, tilt, "adjust_AH_AF_for_TLv_w")               \
  X(Rule, emit, "insert_acoustic_vals")                 \
  X(Rule, palatal, palatal_rule)                        \
  CON_ROWS(CON_LITERAL_, X) CON_ROWS(CON_RULE_, X)
#define CON_VALS_USES(X) CON_VALS_USES_OF(X, "cast_dialect_val", "span_ph_Y")
#define MEX_CON_VALS_USES(X) CON_VALS_USES_OF(X, "mex_dialect_val", "span_ph_y")
RVM_USES(ConValsUses, CON_VALS_USES);
RVM_USES(MexConValsUses, MEX_CON_VALS_USES);

// A row of the dispatch: the literal of the phone a rule is named for,
// and the rule.
struct ConRow {
  const rvm::use::Text& phone;
  const rvm::use::Rule& rule;
};

template <class U, std::size_t N>
bool con_vals(rvm::Rule& r, const U& u, const ConRow (&rows)[N]) {
  r.clear_fence();
  const Seg s(r, u);
  const uint32_t self = s.self();
  for (const ConRow& row : rows) {
    if (!s.named(self, row.phone)) continue;
    // The palatal Y runs its program's rule only in that program's
    // dialect; otherwise it keeps the defaults, and no later row is tried.
    if constexpr (requires { u.lit_Y; }) {
      if (&row.phone == &u.lit_Y) {
        if (u.dialect.get(r) == u.own.get(r)) r.call(u.palatal);
        break;
      }
    }
    r.call(row.rule);
    break;
  }
  if (u.voice_TL.get(r) >= 1 && (u.AF.get(r) > 0 || u.rel_AH.get(r) > 0)) r.call(u.tilt);
  r.call(u.emit);
  return true;
}

template <class U>
bool con_vals(rvm::Rule& r, const U& u) {
#define CON_ROW_(X, c) ConRow{u.lit_##c, u.rule_##c},
  const ConRow rows[] = {CON_ROWS(CON_ROW_, -)};
#undef CON_ROW_
  return con_vals(r, u, rows);
}

// The Italian program's dispatch: its 22 consonant rules, each chosen by
// the driver literal of its phone, in the order they are tried.
#define ITAL_CON_ROWS(ROW_, V_)                                                                                  \
  ROW_(V_, p) ROW_(V_, b) ROW_(V_, t) ROW_(V_, d) ROW_(V_, k) ROW_(V_, g) ROW_(V_, f) ROW_(V_, v) ROW_(V_, s)     \
  ROW_(V_, z) ROW_(V_, S) ROW_(V_, Z) ROW_(V_, m) ROW_(V_, n) ROW_(V_, N) ROW_(V_, G) ROW_(V_, l) ROW_(V_, L)     \
  ROW_(V_, r) ROW_(V_, R) ROW_(V_, y) ROW_(V_, w)
#define ITAL_CON_LITERAL_(X, c) X(Text, lit_##c, "consonants.driver_" #c)
#define ITAL_CON_RULE_(X, c) X(Rule, rule_##c, "ital_ph_" #c)
#define ITAL_CON_VALS_USES(X)              \
  X(Stream, phone, "phone")                \
  X(Ptr, start, "seg_start_ptr")               \
  X(Ptr, end, "seg_end_ptr")                   \
  X(Short, voice_TL, "TL_base")            \
  X(Short, AF, "AF_targ")                  \
  X(Short, rel_AH, "release_AH")           \
  X(Rule, tilt, "adjust_AH_AF_for_TLv_w")  \
  X(Rule, emit, "insert_acoustic_vals")    \
  ITAL_CON_ROWS(ITAL_CON_LITERAL_, X) ITAL_CON_ROWS(ITAL_CON_RULE_, X)
RVM_USES(ItalConValsUses, ITAL_CON_VALS_USES);

bool ital_con_vals(rvm::Rule& r, const ItalConValsUses& u) {
#define CON_ROW_(X, c) ConRow{u.lit_##c, u.rule_##c},
  const ConRow rows[] = {ITAL_CON_ROWS(CON_ROW_, -)};
#undef CON_ROW_
  return con_vals(r, u, rows);
}

bool span_con_vals(rvm::Rule& r, const ConValsUses& u) { return con_vals(r, u); }
bool mexican_span_con_vals(rvm::Rule& r, const MexConValsUses& u) { return con_vals(r, u); }

}  // namespace

RVM_SHARED(span_con_vals);
// The Mexican program binds the same dispatcher under its own dialect and
// palatal rule.
namespace mexican {
RVM_SHARED_AS(span_con_vals, mexican_span_con_vals);
}  // namespace mexican
// The Italian program binds it with its own rules and driver literals.
namespace italian {
RVM_SHARED(ital_con_vals);
}  // namespace italian

}  // namespace eses61::consonants
