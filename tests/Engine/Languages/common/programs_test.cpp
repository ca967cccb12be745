// What must hold of every rule program of the build, for the programs the
// engine's language table lists (the test links every program's
// registration, so a new program is checked here without a line of its
// own): the table lists each once, in binding order, bound; each record is
// the program its manifest describes; every row of its rule table is bound
// or a counted todo; no name of its globals names two of them; and the
// kernels' layouts are shaped as the kernels' reference layouts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace {

// The listed records, every one bound.
std::vector<rvm_lang*> listed() {
  rvm_lang_bind_all();
  std::vector<rvm_lang*> out;
  for (rvm_lang* const* r = rvm_languages(); r != nullptr && *r != nullptr; ++r) out.push_back(*r);
  return out;
}

// The records that are programs of their own, not a copy of another's
// record under other names (Greek, spoken by the Castilian program).
std::vector<rvm_lang*> programs() {
  std::vector<rvm_lang*> out;
  for (rvm_lang* r : listed())
    if (rvm::shared_program_record(r) == nullptr) out.push_back(r);
  return out;
}

int binding_position(int32_t id) {
  for (int i = 0; i < 15; ++i)
    if (rvm::kBindingOrder[i] == id) return i;
  return -1;
}

std::string text_of(const rvm_lang& r) {
  return std::string(reinterpret_cast<const char*>(r.ini_text), static_cast<std::size_t>(r.ini_size));
}

TEST(Programs, TheLanguageTableListsEachProgramOnceInBindingOrderAndBound) {
  const std::vector<rvm_lang*> all = listed();
  ASSERT_FALSE(all.empty()) << "the build has no program";
  int last = -1;
  std::set<std::string_view> modules, libraries;
  for (rvm_lang* r : all) {
    ASSERT_NE(r->module_name, nullptr);
    SCOPED_TRACE(r->module_name);
    const int at = binding_position(r->id);
    EXPECT_GE(at, 0) << "0x" << std::hex << r->id << " is none of the fifteen dialects";
    EXPECT_GT(at, last) << "listed out of the binding order";
    last = at;
    EXPECT_NE(kavro61::language_position(r->id), kavro61::kLanguageCount) << "the command interface refuses its dialect";
    EXPECT_EQ(rvm_lang_is_bound(r), 1);
    EXPECT_EQ(rvm_lang_by_id(r->id), r);
    EXPECT_EQ(rvm_lang_described_for(r->id), r);
    EXPECT_GT(r->instance_size, 0);
    ASSERT_NE(r->display_name, nullptr);
    ASSERT_NE(r->library_name, nullptr);
    EXPECT_NE(std::string_view(r->library_name), "");
    EXPECT_TRUE(modules.insert(r->module_name).second) << "a second program of that name";
    EXPECT_TRUE(libraries.insert(r->library_name).second) << "a second program named " << r->library_name;
  }
}

// A record's names, id and tables are those of the manifest it was bound
// from, and its configuration text names its section by its id and its
// data path by its module.
TEST(Programs, EachRecordIsTheProgramItsManifestDescribes) {
  for (rvm_lang* r : listed()) {
    SCOPED_TRACE(r->module_name);
    const rvm::Manifest* m = rvm::program_manifest(r);
    ASSERT_NE(m, nullptr);
    const rvm_lang* from = rvm::shared_program_record(r);
    if (from != nullptr) {
      EXPECT_EQ(rvm_lang_is_bound(from), 1);
      EXPECT_EQ(m, rvm::program_manifest(from));
      EXPECT_EQ(r->instance_size, from->instance_size);
    } else {
      EXPECT_EQ(m->id, r->id);
      EXPECT_STREQ(m->library_name, r->library_name);
      EXPECT_EQ(m->instance_size, r->instance_size);
    }
    EXPECT_EQ(r->rules, m->rules);
    EXPECT_EQ(r->rule_count, m->rule_count);
    for (auto entry : {r->proc_start, r->proc_end, r->proc_flush, r->proc_process_sentences, r->proc_process_remaining,
                       r->proc_main})
      EXPECT_NE(entry, nullptr);
    // A copy names its section by its own id and its data path by the
    // program whose rules it runs.
    const rvm_lang* runs = from != nullptr ? from : r;
    const std::string text = text_of(*r);
    const std::string section =
        "\n\n\n\n[" + std::to_string(r->id >> 16) + "." + std::to_string(r->id & 0xFFFF) + "]" + '\0';
    EXPECT_NE(text.find(section), std::string::npos) << "no section " << section.substr(4);
    EXPECT_NE(text.find(std::string("Path=spk") + runs->module_name + ".syn" + '\0'), std::string::npos);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(text[text.size() - 2]), 0xFF);
    EXPECT_EQ(text.back(), '\0');
  }
}

// A row is a rule body bound for the program, a kernel, a function of the
// program's own, empty, or not written yet; those are counted (and fail
// loudly when run: the form's own tests hold them to it).
TEST(Programs, EveryRowIsBoundOrACountedTodo) {
  for (rvm_lang* r : programs()) {
    SCOPED_TRACE(r->module_name);
    const rvm::Manifest& m = *rvm::program_manifest(r);
    ASSERT_NE(m.kinds, nullptr) << "a rule table made from no declaration list";
    std::set<std::string_view> names;
    int todo = 0;
    for (int i = 0; i < m.rule_count; ++i) {
      ASSERT_NE(m.rules[i].name, nullptr) << i;
      EXPECT_NE(m.rules[i].entry, nullptr) << m.rules[i].name;
      EXPECT_TRUE(names.insert(m.rules[i].name).second) << m.rules[i].name << " twice";
      todo += m.kinds[i] == rvm::RowKind::todo ? 1 : 0;
    }
    int shared = 0;
    for (int i = 0; i < m.rule_count; ++i) shared += m.kinds[i] == rvm::RowKind::shared ? 1 : 0;
    EXPECT_EQ(m.shared_count, shared) << "a binding for every shared row";
    for (int i = 0; i < m.shared_count; ++i) {
      ASSERT_NE(m.shared[i].slot, nullptr);
      EXPECT_TRUE(m.shared[i].slot->ready) << m.shared[i].rule->name << " is not bound";
    }
    std::printf("%s: %d of %d rule rows are not built yet\n", r->module_name, todo, m.rule_count);
    RecordProperty(std::string(r->module_name) + "_unbuilt_rows", todo);
  }
}

// Each name of a global (its canonical name and its aliases) names that
// global alone, so no body reaches another global than the one it means.
TEST(Programs, NoNameOfAGlobalNamesTwoGlobals) {
  for (rvm_lang* r : programs()) {
    SCOPED_TRACE(r->module_name);
    const rvm::Manifest& m = *rvm::program_manifest(r);
    std::map<std::string_view, int> owner;
    for (int g = 0; g < m.global_count; ++g) {
      std::vector<const char*> names = {m.globals[g].name};
      for (const char* const* a = m.globals[g].aliases; a != nullptr && *a != nullptr; ++a) names.push_back(*a);
      for (const char* name : names) {
        const auto [it, first] = owner.emplace(name, g);
        EXPECT_TRUE(first || it->second == g)
            << name << " names " << m.globals[it->second].name << " and " << m.globals[g].name;
      }
    }
  }
}

// The kernels' reference layouts by program: a program's own name without
// its version, but for the two programs the kernels were first written for
// and Castilian, which declares the frication entries Mexican Spanish
// declares.
std::string reference_of(const char* module) {
  static const std::map<std::string_view, const char*> named = {
      {"enus61", "english"}, {"dede61", "german"}, {"eses61", "esmx"}};
  if (const auto it = named.find(module); it != named.end()) return it->second;
  const std::string_view m(module);
  return std::string(m.ends_with("61") ? m.substr(0, m.size() - 2) : m);
}

// The entries of a layout, bound or reference, in one order: the input
// entries, the segment entries, then the four places.
std::vector<uint32_t> entries(const rvm::KernelLayouts& l) {
  std::vector<uint32_t> out(l.input.entry, l.input.entry + rvm::kInputEntries);
  out.insert(out.end(), l.segment.entry, l.segment.entry + rvm::kSegPhoneBytes);
  out.insert(out.end(), {l.input_end, l.accent_fallback, l.accent_start, l.accent_result});
  return out;
}
std::vector<uint32_t> entries(const rvm::ReferenceLayouts& l) {
  std::vector<uint32_t> out(l.input, l.input + rvm::kInputEntries);
  out.insert(out.end(), l.segment, l.segment + rvm::kSegPhoneBytes);
  out.insert(out.end(), l.places, l.places + 4);
  return out;
}

// The programs lay their globals out in an order of their own, so a
// kernel's globals are at other offsets than the modules': what must hold
// is that the entries are one global exactly where the module's are (a
// kernel that writes one and reads the other must see its own write, and
// two that the module keeps apart must not share a cell), and that the
// bytes of segment entry 26 are the module's.
std::string shape_differences(const rvm::KernelLayouts& bound, const rvm::ReferenceLayouts& reference) {
  const std::vector<uint32_t> got = entries(bound), want = entries(reference);
  const auto name = [](std::size_t i) {
    if (i < rvm::kInputEntries) return "input entry " + std::to_string(i);
    i -= rvm::kInputEntries;
    if (i < rvm::kSegPhoneBytes) return "segment entry " + std::to_string(i);
    return "place " + std::to_string(i - rvm::kSegPhoneBytes);
  };
  std::string out;
  for (std::size_t i = 0; i < want.size(); ++i)
    for (std::size_t j = i + 1; j < want.size(); ++j) {
      if (want[i] == rvm::kAnyOffset || want[j] == rvm::kAnyOffset) continue;
      if ((got[i] == got[j]) != (want[i] == want[j]))
        out += name(i) + " and " + name(j) +
               (want[i] == want[j] ? " are one global in the module, two here; " : " are two globals in the module, one here; ");
    }
  const uint16_t bytes = static_cast<uint16_t>(reference.vc_code | (reference.after_field << 8));
  if (bytes != 0 && bound.segment.entry[rvm::kSegPhoneBytes] != bytes) out += "segment entry 26 holds other bytes";
  return out;
}

TEST(Programs, TheKernelsGlobalsAreTheOnesOfTheReferenceLayouts) {
  for (rvm_lang* r : listed()) {
    SCOPED_TRACE(r->module_name);
    const rvm::KernelLayouts* bound = rvm::kernel_layouts(r);
    if (bound == nullptr) continue;  // the program runs no kernel
    EXPECT_TRUE(bound->bound);
    const rvm_lang* from = rvm::shared_program_record(r);
    const std::string reference = reference_of((from != nullptr ? from : r)->module_name);
    rvm::ReferenceLayouts want{};
    ASSERT_TRUE(rvm::reference_layouts(reference.c_str(), &want)) << "no reference layouts " << reference;
    EXPECT_EQ(shape_differences(*bound, want), "") << "against " << reference;
  }
}

// The shape is what tells a layout entry bound to another global: US
// English's input entry 8 and segment entry 18 are one global in the
// module (the third mode global is the first lengthening value), and its
// first two input entries two.
TEST(Programs, ALayoutEntryOnAnotherGlobalIsNamed) {
  rvm::ReferenceLayouts english{};
  ASSERT_TRUE(rvm::reference_layouts("english", &english));
  rvm::KernelLayouts bound{};
  for (int e = 0; e < rvm::kInputEntries; ++e) bound.input.entry[e] = english.input[e];
  for (int e = 0; e < rvm::kSegPhoneBytes; ++e) bound.segment.entry[e] = english.segment[e];
  bound.segment.entry[rvm::kSegPhoneBytes] = static_cast<uint16_t>(english.vc_code | english.after_field << 8);
  bound.input_end = english.places[0];
  bound.accent_fallback = english.places[1];
  bound.accent_start = english.places[2];
  bound.accent_result = english.places[3];
  EXPECT_EQ(shape_differences(bound, english), "");
  bound.segment.entry[18] = 4000;
  EXPECT_NE(shape_differences(bound, english).find("input entry 8 and segment entry 18 are one global in the module, two here"),
            std::string::npos)
      << shape_differences(bound, english);
  bound.segment.entry[18] = english.segment[18];
  bound.input.entry[1] = bound.input.entry[0];
  EXPECT_NE(shape_differences(bound, english).find("input entry 0 and input entry 1 are two globals in the module, one here"),
            std::string::npos)
      << shape_differences(bound, english);
}

}  // namespace
