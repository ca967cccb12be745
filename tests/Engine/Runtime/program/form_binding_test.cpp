// Binding of rule bodies written in the rule form: use-lists of any length,
// views that cannot take another row's number, kinds checked, aliases
// reported.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/program/rvm_form.h"

namespace {

// Forty-one globals: more than any fixed need table would hold. One member
// is called f, a name the form's own visitor must not hide.
#define FORTY_ONE(X)                                                                                        \
  X(Short, g0, "g0") X(Short, g1, "g1") X(Short, g2, "g2") X(Short, g3, "g3") X(Short, g4, "g4")          \
  X(Short, g5, "g5") X(Short, g6, "g6") X(Short, g7, "g7") X(Short, g8, "g8") X(Short, g9, "g9")          \
  X(Short, g10, "g10") X(Short, g11, "g11") X(Short, g12, "g12") X(Short, g13, "g13") X(Short, g14, "g14") \
  X(Short, g15, "g15") X(Short, g16, "g16") X(Short, g17, "g17") X(Short, g18, "g18") X(Short, g19, "g19") \
  X(Short, g20, "g20") X(Short, g21, "g21") X(Short, g22, "g22") X(Short, g23, "g23") X(Short, g24, "g24") \
  X(Short, g25, "g25") X(Short, g26, "g26") X(Short, g27, "g27") X(Short, g28, "g28") X(Short, g29, "g29") \
  X(Short, g30, "g30") X(Short, g31, "g31") X(Short, g32, "g32") X(Short, g33, "g33") X(Short, g34, "g34") \
  X(Short, g35, "g35") X(Short, g36, "g36") X(Short, g37, "g37") X(Short, g38, "g38") X(Ptr, f, "place")   \
  X(Value, noun, "word.kind=noun")
RVM_USES(Many, FORTY_ONE);
bool many(rvm::Rule&, const Many&) { return true; }
RVM_SHARED(many);

// A view written by hand whose members meet the need table in another
// order than their own: it must not bind.
struct Swapped {
  rvm::use::Short alpha;
  rvm::use::Short beta;
  static constexpr rvm::Need needs[] = {{rvm::NeedKind::Global, "beta", rvm::kCodeShort},
                                        {rvm::NeedKind::Global, "alpha", rvm::kCodeShort}};
  static constexpr int need_count = 2;
  template <class F>
  void each(F&& f) {
    f(alpha, "alpha", rvm::NeedKind::Global, rvm::kCodeShort, "alpha");
    f(beta, "beta", rvm::NeedKind::Global, rvm::kCodeShort, "beta");
  }
};
bool swapped(rvm::Rule&, const Swapped&) { return true; }
RVM_SHARED(swapped);

#define PRIORITY_USES(X) X(Short, priority, "break_priority") X(Ptr, start, "cur_word_start")
RVM_USES(PriorityUses, PRIORITY_USES);
bool priority(rvm::Rule&, const PriorityUses&) { return true; }
RVM_SHARED(priority);

#define TOKEN_FIELD_USES(X) X(TokenField, not_a_token, "place.kind") X(TokenField, no_field, "word_var.size")
RVM_USES(TokenFieldUses, TOKEN_FIELD_USES);
bool token_fields(rvm::Rule&, const TokenFieldUses&) { return true; }
RVM_SHARED(token_fields);

// A declaration list with a row of every kind; two of its rules no
// link-table stub runs.
int32_t twice(void*, uint32_t, uint32_t) { return 0; }
#define SMALL_RULES(X)              \
  X(shared, many, many_rule)        \
  X(kernel, twice, &twice, nostub)  \
  X(function, own, &twice)          \
  X(empty, nothing, -, nostub)      \
  X(todo, later, -)
RVM_PROGRAM(Small, SMALL_RULES);

// A program over Small: its own rule (written before a change, it still
// goes after the parent's rows), the row not written yet bound to a body
// in its place, the empty row dropped. And one over that, which drops the
// rule added.
bool other(rvm::Rule&, const rvm::NoUses&) { return true; }
RVM_SHARED(other);
#define BIGGER_CHANGES(ADD, REPLACE, DROP) \
  ADD(shared, extra, other_rule)           \
  REPLACE(shared, later, other_rule, nostub) \
  DROP(nothing, "nothing to do here either")
RVM_PROGRAM_OVER(Bigger, Small_rows, BIGGER_CHANGES);
#define SMALLER_CHANGES(ADD, REPLACE, DROP) DROP(extra, "not this one")
RVM_PROGRAM_OVER(Smaller, Bigger_rows, SMALLER_CHANGES);

struct Prog {};

const char* const kKinds[] = {"undefined", "verb", "noun"};
const rvm::FieldDecl kWord[] = {{"kind", kKinds, 3}};
const rvm::StreamDecl kStreams[] = {{"inp", nullptr, 0}, {"word", kWord, 1}};

std::vector<rvm::GlobalDecl> globals() {
  static const char* const names[] = {"g0",  "g1",  "g2",  "g3",  "g4",  "g5",  "g6",  "g7",  "g8",  "g9",
                                      "g10", "g11", "g12", "g13", "g14", "g15", "g16", "g17", "g18", "g19",
                                      "g20", "g21", "g22", "g23", "g24", "g25", "g26", "g27", "g28", "g29",
                                      "g30", "g31", "g32", "g33", "g34", "g35", "g36", "g37", "g38"};
  static const char* const aliases[] = {"break_priority", nullptr};
  std::vector<rvm::GlobalDecl> g;
  g.push_back({"place", rvm::kCodePointer, nullptr, 0, nullptr});
  for (const char* n : names) g.push_back({n, rvm::kCodeShort, nullptr, 0, nullptr});
  g.push_back({"cur_brk_priority", rvm::kCodeShort, nullptr, 0, aliases});
  g.push_back({"cur_word_start", rvm::kCodeShort, nullptr, 0, nullptr});  // a short, where a pointer is asked for
  g.push_back({"alpha", rvm::kCodeShort, nullptr, 0, nullptr});
  g.push_back({"beta", rvm::kCodeShort, nullptr, 0, nullptr});
  g.push_back({"word_var", rvm::kCodeCompound, "word", 4, nullptr});
  return g;
}

bool bind_one(const rvm::SharedBinding& shared, rvm::ProgramTables* tables, std::string* error) {
  static const std::vector<rvm::GlobalDecl> g = globals();
  const rvm_rule rules[] = {{"r", nullptr}};
  const rvm::Manifest m{0x7F0000, "Form test", 4096, kStreams, 2, g.data(), static_cast<int>(g.size()), rules, 1,
                        nullptr,  0,           &shared, 1,      nullptr,  0,       nullptr, 0};
  rvm_lang record{};
  record.module_name = "tstf";
  return rvm::bind_program(m, &record, *tables, error);
}

TEST(FormBinding, AUseListOfAnyLengthBindsEveryRowToItsOwnNumber) {
  rvm::ProgramTables tables;
  std::string error;
  ASSERT_TRUE(bind_one(rvm::bind_shared<many_rule, Prog>(), &tables, &error)) << error;
  const auto& slot = rvm::BoundSlot<many_rule, Prog>::value;
  ASSERT_EQ(Many::need_count, 41);
  const auto* u = static_cast<const Many*>(slot.view.get());
  ASSERT_NE(u, nullptr);
  // The view holds what the body reads: the resolved needs are not kept.
  EXPECT_TRUE(slot.item.empty());
  // Shorts are numbered among shorts, after no other short: g0 is short 0.
  EXPECT_EQ(u->g0.handle, (rvm::kCodeShort << 24) | 0);
  EXPECT_EQ(u->g38.handle, (rvm::kCodeShort << 24) | 38);
  EXPECT_EQ(u->f.handle, rvm::kCodePointer << 24);
  EXPECT_EQ(u->noun.stream, 1);
  EXPECT_EQ(u->noun.field, 0);
  EXPECT_EQ(u->noun.value, 2);
}

TEST(FormBinding, AViewWhoseOrderDisagreesWithItsNeedsIsRefused) {
  rvm::ProgramTables tables;
  std::string error;
  EXPECT_FALSE(bind_one(rvm::bind_shared<swapped_rule, Prog>(), &tables, &error));
  EXPECT_NE(error.find("view member alpha (alpha) meets need 0 (beta)"), std::string::npos) << error;
  EXPECT_EQ((rvm::BoundSlot<swapped_rule, Prog>::value.view), nullptr);
}

TEST(FormBinding, AliasesAreReportedAndAGlobalOfAnotherKindIsMissing) {
  rvm::ProgramTables tables;
  std::string error;
  EXPECT_FALSE(bind_one(rvm::bind_shared<priority_rule, Prog>(), &tables, &error));
  EXPECT_EQ(error, "priority needs global cur_word_start as a pointer, the program has a short");
  ASSERT_EQ(tables.aliases.size(), 1u);
  EXPECT_EQ(tables.aliases[0].text(), "priority: break_priority is cur_brk_priority");
}

TEST(FormBinding, ATokenFieldNeedsATokenVariableWhoseStreamHasTheField) {
  rvm::ProgramTables tables;
  std::string error;
  EXPECT_FALSE(bind_one(rvm::bind_shared<token_fields_rule, Prog>(), &tables, &error));
  EXPECT_EQ(error, "token_fields needs token field place.kind; token_fields needs token field word_var.size");
}

}  // namespace

namespace {

TEST(FormProgram, RowsKeepTheirKindsAndOnlyStubbedRowsBecomeLinkEntries) {
  const rvm::ProgramRules& p = Small_program;
  ASSERT_EQ(p.rule_count, 5);
  EXPECT_EQ(rvm::row_of<Small>("later"), 4);
  const rvm::RowKind kinds[] = {rvm::RowKind::shared, rvm::RowKind::kernel, rvm::RowKind::function,
                                rvm::RowKind::empty, rvm::RowKind::todo};
  const bool stubbed[] = {true, false, true, false, true};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p.kinds[i], kinds[i]) << i;
    EXPECT_EQ(p.has_stub[i], stubbed[i]) << i;
  }
  // The stubs follow the rows' order, leaving out the rows without one.
  ASSERT_EQ(p.stub_count, 3);
  const char* const names[] = {"many", "own", "later"};
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(p.stubs[i].name, names[i]);
  EXPECT_EQ(p.shared_count, 1);
  EXPECT_EQ(rvm::rule_index(p, "own"), 2);
  EXPECT_EQ(rvm::rule_index(p, "missing"), -1);
  EXPECT_EQ(rvm::row_count(p, rvm::RowKind::todo), 1);
  EXPECT_EQ(rvm::row_count(p, rvm::RowKind::shared), 1);
  // A program whose rules nothing calls by link index leaves them out.
  const rvm::Manifest m{};
  EXPECT_EQ(rvm::with_rules(m, p).stub_count, 3);
  const rvm::Manifest bare = rvm::with_rules(m, p, false);
  EXPECT_EQ(bare.stub_count, 0);
  EXPECT_EQ(bare.stubs, nullptr);
  EXPECT_EQ(bare.rule_count, 5);
}

TEST(FormProgram, AProgramOverAnotherHasItsParentsRowsWithItsChanges) {
  struct Row {
    const char* name;
    rvm::RowKind kind;
    bool stub;
  };
  const Row rows[] = {{"many", rvm::RowKind::shared, true},
                      {"twice", rvm::RowKind::kernel, false},
                      {"own", rvm::RowKind::function, true},
                      {"later", rvm::RowKind::shared, false},
                      {"extra", rvm::RowKind::shared, true}};
  const rvm::ProgramRules& p = Bigger_program;
  ASSERT_EQ(p.rule_count, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_STREQ(p.rules[i].name, rows[i].name) << i;
    EXPECT_EQ(p.kinds[i], rows[i].kind) << rows[i].name;
    EXPECT_EQ(p.has_stub[i], rows[i].stub) << rows[i].name;
  }
  // The parent's own rows and its kernel's entry are taken as they are.
  EXPECT_EQ(p.rules[1].entry, Small_program.rules[1].entry);
  ASSERT_EQ(p.shared_count, 3);
  EXPECT_EQ(p.shared[0].rule, &many_rule);
  EXPECT_EQ(p.shared[1].rule, &other_rule);
  EXPECT_EQ(p.shared[2].rule, &other_rule);
  EXPECT_NE(p.shared[1].slot, p.shared[2].slot) << "each row binds its body into a slot of its own";
  ASSERT_EQ(p.stub_count, 3);
  EXPECT_STREQ(p.stubs[2].name, "extra");
  ASSERT_EQ(p.dropped_count, 1);
  EXPECT_STREQ(p.dropped[0].name, "nothing");
  EXPECT_STREQ(p.dropped[0].reason, "nothing to do here either");
  EXPECT_EQ(rvm::with_rules(rvm::Manifest{}, p).dropped_count, 1);
  // The parent is as it was.
  EXPECT_EQ(Small_program.rule_count, 5);
  EXPECT_EQ(Small_program.dropped_count, 0);
  EXPECT_EQ(rvm::row_count(Small_program, rvm::RowKind::todo), 1);
  // What a program dropped stays dropped in one made over it.
  const rvm::ProgramRules& q = Smaller_program;
  ASSERT_EQ(q.rule_count, 4);
  EXPECT_EQ(rvm::rule_index(q, "extra"), -1);
  ASSERT_EQ(q.dropped_count, 2);
  EXPECT_STREQ(q.dropped[0].name, "extra");
  EXPECT_STREQ(q.dropped[1].name, "nothing");
}

}  // namespace
