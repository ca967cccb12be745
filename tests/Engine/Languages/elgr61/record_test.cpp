// The Greek record is the bound Castilian record with Greek's name, id,
// library name and its own configuration text.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Languages/elgr61/elgr61.h"
#include "Engine/Languages/elgr61/elgr61_program.h"
#include "Engine/Runtime/program/rvm_lang.h"

namespace {

const char kIni[] = "[2.0]\nVoice1=a\n";
const rvm_rule kNoRules[1] = {};

rvm_lang castilian{};
rvm_lang greek{};

void bind_castilian(rvm_lang* r) {
  r->id = 0x20000;
  r->library_name = "Castilian";
  r->instance_size = 64;
  r->ini_text = reinterpret_cast<const unsigned char*>(kIni);
  r->ini_size = static_cast<int32_t>(sizeof kIni - 1);
}

TEST(GreekBinding, CopiesTheCastilianRecordBoundBeforeIt) {
  castilian.module_name = "eses61";
  castilian.rules = kNoRules;
  // Registered first, Greek still binds after Castilian.
  ASSERT_EQ(rvm_lang_register(&greek, rvm_lang_bind_elgr61, 0x120000), 0);
  ASSERT_EQ(rvm_lang_register(&castilian, bind_castilian, 0x20000), 0);
  rvm_lang* g = rvm_lang_by_id(0x120000);
  ASSERT_EQ(g, &greek);
  EXPECT_STREQ(g->module_name, "elgr61");
  EXPECT_STREQ(g->library_name, "Zorovu Zevudo Greek");
  EXPECT_EQ(g->instance_size, 64);
  EXPECT_EQ(g->rules, kNoRules);
  // Its text is its own (the build's, from its schema), not the one of the
  // record it copies.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(g->ini_text), static_cast<std::size_t>(g->ini_size)),
            elgr61::ini_text());
  EXPECT_EQ(rvm_lang_by_id(0x20000), &castilian) << "Castilian keeps its own record";
  EXPECT_STREQ(castilian.library_name, "Castilian");
}

}  // namespace
