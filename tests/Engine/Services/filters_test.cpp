// Text filters: the manager, the markers, UTF-16 conversion and the
// heteronym filter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/engine_handle.h"
#include "Engine/Services/filters.h"
#include "tests/Engine/Services/engine_spy.h"

namespace {

// The rewritten text is a new buffer owned by the caller, so it is copied before being freed with
// cpp_delete.
std::string rewrite(const char* text) {
  char* out = hetero_rewrite(text);
  std::string s(out);
  cpp_delete(out);
  return s;
}

TEST(Heteronyms, PickTheFormByTheWordBefore) {
  // The word before decides: "the" and "of" ask for the noun form, "to", "we", "he", "can" and
  // "please" for the verb form. The text stays as it is when no word comes before, when that word
  // is in neither list, or when the wanted form has no entry, as in "a digest".
  struct Case {
    const char* in;
    const char* out;
  } const cases[] = {
      {"to decrease", "to decrease"},  // no verb form
      {"the decrease", "the `[.1di.0kris]"},
      {"The DECREASE.", "The `[.1di.0kris]."},
      {"transports here", "transports here"},  // starts the text
      {"a digest", "a digest"},  // no noun form
      {"to digest", "to `[.0dX.1JEst]"},
      {"we export, they exports", "we `[.0Ek.1spcrt], they `[.0Ek.1spcrts]"},
      {"of produce", "of `[.1pro.0dus]"},
      {"please transfer it", "please `[.0trAns.1fR] it"},
      {"he transfers", "he `[.0trAns.1fRz]"},
      {"can transplant", "can `[.0trAnz.1plAnt]"},
      {"must transport", "must `[.0trAn.1spcrt]"},
      {"help transports", "help `[.0trAn.1spcrts]"},
      {"big transport", "big transport"},  // in neither list
      {"to  --  export", "to  --  `[.0Ek.1spcrt]"},
      {"to exported", "to exported"},
      {"the's export", "the's export"},
  };
  // Case, repeated spaces and dashes do not hide the word before, and punctuation after the word
  // is kept. The match is on whole words: "exports" is known but "exported" is not, and "the's"
  // does not count as "the".
  for (const Case& c : cases) EXPECT_EQ(rewrite(c.in), c.out) << c.in;
}

TEST(Heteronyms, RegisteredOnlyWhenSwitchedOn) {
  spy::install();
  // The cast gives the list one element type; a bare nullptr beside string literals would not
  // compile. The other two values show that the switch must read exactly "on".
  for (const char* value : {static_cast<const char*>(nullptr), "On", "1"}) {
    if (value == nullptr)
      unsetenv("PVV_HETERO");
    else
      setenv("PVV_HETERO", value, 1);
    // The filter is registered while the handle is being made, so the variable has to be set
    // before this call.
    eo_handle* h = eo_newEx(0x10000);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(spy::last()->filters.registrations, nullptr) << (value ? value : "unset");
    EXPECT_STREQ(fm_filterText(&spy::last()->filters, "to export", 0), "to export");
    es_delete(h);
  }
  setenv("PVV_HETERO", "on", 1);
  setenv("PVV_HETERO_TRACE", "1", 1);
  // Capturing starts before the handle is made, because the trace line is written during
  // construction.
  testing::internal::CaptureStderr();
  eo_handle* h = eo_newEx(0x10000);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "hetero: register 0 load yes activate 0 language 0\n");
  unsetenv("PVV_HETERO_TRACE");
  ASSERT_NE(h, nullptr);
  // Refers to the manager inside the spy, so it is used only until es_delete below.
  FilterManager& m = spy::last()->filters;
  EXPECT_EQ(h->filterManager, &m);
  ASSERT_NE(m.registrations, nullptr);
  EXPECT_EQ(m.registrations->id, 19);
  EXPECT_EQ(fm_isActive(&m, 0, 19), 1);
  char description[256];
  fm_getFilterDescription(&m, 0, 19, description);
  EXPECT_STREQ(description, "OpenPVV heteronym filter");
  // It is active, so autoload leaves the text unmarked.
  pvcore::pv_sendParameters(h);
  spy::last()->lines.clear();
  et_addText(h, "to export");
  EXPECT_EQ(spy::last()->joined(), "text 0 to `[.0Ek.1spcrt]");
  es_delete(h);
  // The environment belongs to the whole process, so a value left set would register the filter in
  // later tests too.
  unsetenv("PVV_HETERO");
}

class Manager : public ::testing::Test {
 protected:
  // Stands alone, without a synthesis side, state or language function; the tests name the
  // language in each call that needs one.
  FilterManager m{nullptr, nullptr, nullptr, nullptr};
};

TEST_F(Manager, RegistersLoadsSwitchesAndDeletes) {
  char description[80];
  // Id 20 is refused although 19 is accepted for the heteronym filter elsewhere, and a missing
  // factory gets the same code 6. A refused call registers nothing, so id 4 is still free below.
  EXPECT_EQ(fm_registerFilter(&m, description, 20, &hetero_getFilterObject, 1), 6);
  EXPECT_EQ(fm_registerFilter(&m, description, 4, nullptr, 1), 6);
  EXPECT_EQ(fm_registerFilter(&m, description, 4, &hetero_getFilterObject, 1), 0);
  EXPECT_STREQ(description, "OpenPVV heteronym filter");
  // An id can be taken only once; a different autoload flag does not make it a new registration.
  EXPECT_EQ(fm_registerFilter(&m, description, 4, &hetero_getFilterObject, 0), 5);
  EXPECT_EQ(fm_registerFilter(&m, description, 2, &hetero_getFilterObject, 0), 0);
  int32_t ids[20];
  int32_t count = 20;
  fm_getAvailableFilters(&m, 0, ids, &count);
  ASSERT_EQ(count, 2);
  // 2 is listed before 4 although it was registered after it.
  EXPECT_EQ(ids[0], 2);
  EXPECT_EQ(ids[1], 4);
  // With room for one, the list is cut short and count reports what was stored, not how many
  // exist.
  count = 1;
  fm_getAvailableFilters(&m, 0, ids, &count);
  EXPECT_EQ(count, 1);
  char text[256];
  fm_getFilterDescription(&m, 0, 9, text);
  EXPECT_STREQ(text, "Unknown Filter");
  EXPECT_EQ(fm_isAutoload(&m, 0, 4), 1);
  EXPECT_EQ(fm_isAutoload(&m, 0, 2), 0);

  TextFilter* f = nullptr;
  // Loading needs a registration first. It is also a step of its own before activation: a loaded
  // filter leaves the text alone until it is activated.
  EXPECT_EQ(fm_loadFilter(&m, 0, 9, &f), -3);
  ASSERT_EQ(fm_loadFilter(&m, 0, 4, &f), 0);
  TextFilter* again = nullptr;
  ASSERT_EQ(fm_loadFilter(&m, 0, 4, &again), 0);
  EXPECT_EQ(again, f) << "a loaded filter is handed out again";
  EXPECT_EQ(m.loadedCount, 1);
  EXPECT_STREQ(fm_filterText(&m, "to export", 0), "to export") << "not active yet";
  EXPECT_EQ(fm_activateByHandle(&m, f), 0);
  EXPECT_STREQ(fm_filterText(&m, "to export", 0), "to `[.0Ek.1spcrt]");
  EXPECT_STREQ(fm_filterText(&m, "to export", 0x10000), "to `[.0Ek.1spcrt]")
      << "a filter of language 0 runs for every language";
  EXPECT_EQ(fm_isActiveById(&m, 4), 1);
  fm_deactivateById(&m, 4, 0);
  EXPECT_EQ(fm_isActive(&m, 0, 4), 0);
  fm_activateById(&m, 4, 0);
  EXPECT_EQ(fm_isActive(&m, 0, 4), 1);
  EXPECT_EQ(fm_deactivateAll(&m), 0);
  EXPECT_EQ(fm_isActive(&m, 0, 4), 1) << "language-independent filters stay";
  EXPECT_EQ(fm_isUsable(&m, "anything", 0, 4), 1);
  EXPECT_EQ(fm_isUsable(&m, "anything", 0, 7), 0);
  // Not made by the manager and living on the stack, so the manager must not free it. Activating
  // it is refused with -3, while deleting it answers 0 and leaves the loaded filter alone.
  TextFilter outsider;
  EXPECT_EQ(fm_activateByHandle(&m, &outsider), -3);
  EXPECT_EQ(fm_deleteByHandle(&m, &outsider), 0);
  EXPECT_EQ(m.loadedCount, 1);
  EXPECT_EQ(fm_deleteById(&m, 0, 4), 0);
  EXPECT_EQ(m.loadedCount, 0);
}

// A filter of one language, which marks what it saw.
class UkOnlyFilter : public TextFilter {
 public:
  // The result points into seen_, so it holds until the next call on this filter. The new string
  // is complete before it replaces the old one.
  int32_t filterText(const char* text, const char** out, int32_t) override {
    seen_ = std::string(text) + " (uk)";
    *out = seen_.c_str();
    return 0;
  }
  uint32_t getFilterLanguage() override { return 0x10001; }

 private:
  std::string seen_;
};

// Requests 1 and 7 get a new filter, which then belongs to the asker. Other requests get null, and
// the return code is 0 either way.
int32_t uk_only_factory(int32_t request, void** out) {
  *out = request == 1 || request == 7 ? new UkOnlyFilter() : nullptr;
  return 0;
}

TEST_F(Manager, AFilterOfOneLanguageRunsOnlyForIt) {
  char description[80];
  ASSERT_EQ(fm_registerFilter(&m, description, 3, &uk_only_factory, 0), 0);
  ASSERT_EQ(fm_registerFilter(&m, description, 4, &hetero_getFilterObject, 0), 0);
  TextFilter* uk = nullptr;
  TextFilter* all = nullptr;
  ASSERT_EQ(fm_loadFilter(&m, 0x10001, 3, &uk), 0);
  ASSERT_EQ(fm_loadFilter(&m, 0, 4, &all), 0);
  fm_activateByHandle(&m, uk);
  fm_activateByHandle(&m, all);
  EXPECT_STREQ(fm_filterText(&m, "to export", 0x10000), "to `[.0Ek.1spcrt]");
  // The second filter works on the first one's output: "to export" becomes "to export (uk)", and
  // then the heteronym in it is rewritten.
  EXPECT_STREQ(fm_filterText(&m, "to export", 0x10001), "to `[.0Ek.1spcrt] (uk)")
      << "both, in load order";
  EXPECT_STREQ(fm_filterText(&m, "to export", 0), "to `[.0Ek.1spcrt]") << "0 is no language of its own";
}

TEST_F(Manager, AutoloadMarksTheTextOnce) {
  char description[80];
  fm_registerFilter(&m, description, 4, &hetero_getFilterObject, 1);
  fm_registerFilter(&m, description, 6, &hetero_getFilterObject, 1);
  char* out = nullptr;
  // Both filters ask for autoload, but the result carries the marks of filter 4 only. The marked
  // text is a new buffer that the caller frees.
  EXPECT_EQ(enableFilter(&m, 0, "hello", &out), 1);
  ASSERT_NE(out, nullptr);
  EXPECT_STREQ(out, " `gfa4 hello `gfd4 ") << "the first marked text";
  cpp_delete(out);
  out = nullptr;
  // Nothing is registered for this language, so the answer is 0 and no buffer is made; out was set
  // to null above to show it.
  EXPECT_EQ(enableFilter(&m, 0x10000, "hello", &out), 0);
  EXPECT_EQ(out, nullptr);
  // With a language other than 0 the marks are `fa and `fd instead of `gfa and `gfd.
  EXPECT_EQ(addFilterAnnotation("x", &out, 3, 0x10000), 1);
  EXPECT_STREQ(out, " `fa3 x `fd3 ");
  cpp_delete(out);
  // The end mark of filter 3 is already in the text, so it is not wrapped again. The call still
  // answers 1 and sets out to null itself, which means 1 does not promise a buffer.
  EXPECT_EQ(addFilterAnnotation("a `fd3  b", &out, 3, 0x10000), 1);
  EXPECT_EQ(out, nullptr) << "already marked";
  EXPECT_EQ(addFilterAnnotation(nullptr, &out, 3, 0), 0);
}

TEST(FilterText, UnicodeHelpers) {
  const uint16_t units[] = {'A', 0xE9, 0x20AC, 0xD83D, 0};
  char out[16];
  // Goes in as the room in bytes and comes back as the bytes written: 1 + 2 + 3 + 3 = 9 here. The
  // last unit is half of a surrogate pair and still gets three bytes of its own.
  int32_t size = sizeof out;
  EXPECT_EQ(u8_convertUCS2toUTF8(units, 4, out, &size), 0);
  EXPECT_EQ(std::string(out, static_cast<std::size_t>(size)), "A\xC3\xA9\xE2\x82\xAC\xED\xA0\xBD")
      << "each unit on its own";
  // "A" and the accented letter take 1 + 2 = 3 bytes, and the next character would need 3 more.
  // Conversion stops before it, so no character is written in part.
  size = 4;
  EXPECT_EQ(u8_convertUCS2toUTF8(units, 4, out, &size), -3);
  EXPECT_EQ(size, 3) << "the euro sign does not fit";
  size = 9;
  EXPECT_EQ(u8_convertUCS2toUTF8(units, 0, out, &size), 0);
  EXPECT_EQ(size, 0);
  // The tag is found although an "x" stands before it, so the header need not be at the very
  // start.
  const uint16_t xml[] = {'x', '<', '?', 'x', 'm', 'l', 0};
  const uint16_t speak[] = {'<', 's', 'p', 'e', 'a', 'k', 0};
  const uint16_t none[] = {'<', 's', 'p', 'e', 'a', 0};
  EXPECT_EQ(CheckUnicodeHeaderTag(xml), 1);
  EXPECT_EQ(CheckUnicodeHeaderTag(speak), 1);
  EXPECT_EQ(CheckUnicodeHeaderTag(none), 0);
  EXPECT_EQ(UniStrlen(none), 5);
}

}  // namespace
