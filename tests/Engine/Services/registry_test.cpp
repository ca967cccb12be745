// The engine registry, phoneme data and the standard voices.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Services/registry.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

// Sections like the joint text of every language: Greek's "[18.0]" too.
const std::string& joint() {
  // Static, because the readers point into this text. It holds deliberate gaps: Voice9 is beyond
  // the eight voices, Phoneme2 is missing before Phoneme3, and the CallbackFlag of 3.1 is not
  // hexadecimal.
  static const std::string text = tst::make_ini({
      "[LanguageIndependent]", "LogLevel=4", "",
      "[1.0]", "Voice1=0 50 65 30 0 0 50 92", "Voice2=1 50 81", "Voice9=1 1 1 1 1 1 1 1",
      "Voice3Dataset1.0.11025=1 22 93 35 0 0 50 90",
      "Phoneme0=66 0 0 0 5 6 7 8 9 10 11 12 13 14 15", "Phoneme1=65 0 0 0 0 0 0 1 2 3 4 5 6 7 8",
      "Phoneme3=67 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "",
      "[1.1]", "CallbackFlag=1f", "",
      "[3.1]", "CallbackFlag=zz", "",
      "[10.0]", "",
      "[18.0]", "Voice1=0 40 60 30 0 0 50 100", "",
  });
  return text;
}

// The reader borrows the characters, so text must outlive it and everything that reads through it.
// The size leaves out the last character, so text must not be empty.
ini_reader reader_of(const std::string& text) {
  ini_reader r{};
  r.text = reinterpret_cast<const unsigned char*>(text.data());
  r.size = static_cast<int32_t>(text.size() - 1);
  return r;
}

// Adds nothing to the base; the tests tell instances apart by address and read the callbackFlags
// that eng_setData fills in.
class Marker : public RegistryObject {};

TEST(Registry, IsSizedFromTheRealSectionsSoGreekHasASlot) {
  eng_registry reg;
  eng_ctorWithReader(&reg, reader_of(joint()));
  // The size follows from the highest major and the number of minors in the section headers. A
  // slot is (major - 1) * 2 + minor, which puts 18.0 in slot 34.
  EXPECT_EQ(reg.maxMajor, 18);
  EXPECT_EQ(reg.dialectCount, 2);
  ASSERT_NE(reg.objects, nullptr);
  // A packed id holds the major in the upper 16 bits and the minor in the lower: 0x120000 is 18.0.
  lang_id* greek = lang_fromId(0x120000);
  lang_id* french = lang_fromId(0x30001);
  lang_id* outside = lang_fromId(0x130000);
  lang_id* minor2 = lang_fromId(0x10002);
  auto* g = new Marker();
  auto* f = new Marker();
  EXPECT_EQ(eng_setData(&reg, greek, g), 1);
  EXPECT_EQ(eng_setData(&reg, french, f), 1);
  EXPECT_EQ(eng_getData(&reg, greek), g);
  EXPECT_EQ(reg.objects[(18 - 1) * 2 + 0], g);
  EXPECT_EQ(reg.objects[(3 - 1) * 2 + 1], f) << "0x30001 is slot 5";
  EXPECT_EQ(g->callbackFlags, 0x3F) << "no CallbackFlag";
  EXPECT_EQ(f->callbackFlags, -1) << "not a hexadecimal number";
  auto* extra = new Marker();
  EXPECT_EQ(eng_setData(&reg, outside, extra), 0);
  // The minor needs a check of its own: 1.2 would compute to slot 2, which belongs to 2.0.
  EXPECT_EQ(eng_setData(&reg, minor2, extra), 0);
  EXPECT_EQ(eng_getData(&reg, outside), nullptr);
  // A refused object stays with the caller, so the test deletes it; the accepted ones are left to
  // the registry.
  delete extra;
  eng_removeData(&reg, french);
  EXPECT_EQ(eng_getData(&reg, french), nullptr);
  lang_id* uk = lang_fromId(0x10001);
  auto* u = new Marker();
  EXPECT_EQ(eng_setData(&reg, uk, u), 1);
  EXPECT_EQ(u->callbackFlags, 0x1F);
  eng_dtor(&reg);
  // The language records are still the test's after eng_dtor and are released separately.
  for (lang_id* l : {greek, french, outside, minor2, uk}) lang_delete(l);
}

TEST(Registry, LanguageRecordsComeFromSectionHeaders) {
  lang_id* r = langFromSection("[18.0]");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->packed, 0x120000u);
  EXPECT_STREQ(r->text, "18.0");
  r->packed = 0x60001;
  // The text does not follow a change of packed until this call rebuilds it.
  lang_setString(r);
  EXPECT_STREQ(r->text, "6.1");
  lang_delete(r);
  eng_registry reg;
  eng_ctorWithReader(&reg, reader_of(joint()));
  lang_id* l = nullptr;
  std::string seen;
  // Each step hands out a new record that the loop deletes, so eng_getNextLanguage cannot rely on
  // the record l still points to. The section without a number is skipped.
  for (int32_t more = eng_getFirstLanguage(&reg, &l); more != 0; more = eng_getNextLanguage(&reg, &l)) {
    seen += std::string(l->text) + " ";
    lang_delete(l);
  }
  EXPECT_EQ(seen, "1.0 1.1 3.1 10.0 18.0 ");
  eng_dtor(&reg);
}

TEST(Registry, PhonemesAreSortedAndFoundByCodeAsArenaReferences) {
  eng_registry reg;
  ph_ctorWithReader(&reg, reader_of(joint()));
  lang_id* l = lang_fromId(0x10000);
  auto* data = static_cast<PhonemeData*>(eng_getData(&reg, l));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->count, 2) << "Phoneme3 after a missing Phoneme2 is not read";
  // The text lists 66 before 65, so this order shows that loading sorted the entries by code.
  EXPECT_EQ(data->entries[0].code[0], 65);
  EXPECT_EQ(data->entries[1].code[0], 66);
  // The result is a 32-bit arena reference, not a pointer: 0 means not found, and pvv::at turns
  // any other value into an address.
  const uint32_t ref = ph_getPhoneme(&reg, l, 66);
  ASSERT_NE(ref, 0u);
  const auto* e = static_cast<const phoneme_entry*>(pvv::at(ref));
  // The 15 numbers split by position: four for the code (66 0 0 0), three values (5 6 7), then
  // eight more (8 to 15).
  EXPECT_EQ(e->values[0], 5);
  EXPECT_EQ(e->values[2], 7);
  EXPECT_EQ(e->language, 0x10000u);
  EXPECT_EQ(e->more[0], 8);
  EXPECT_EQ(e->more[7], 15);
  EXPECT_EQ(ph_getPhoneme(&reg, l, 67), 0u);
  lang_id* greek = lang_fromId(0x120000);
  EXPECT_EQ(ph_getPhoneme(&reg, greek, 65), 0u) << "a dialect without phonemes";
  lang_delete(greek);
  lang_delete(l);
  eng_dtor(&reg);
}

TEST(Registry, StandardVoicesAndDatasets) {
  ini_reader r = reader_of(joint());
  auto* table = new standard_voice_table();
  isv_fill(table, &r);
  // Blocks are indexed like registry slots, (major - 1) * 2 + minor, while voices are indexed by
  // their number from 1.
  const voice_block& us = table->blocks[0];
  EXPECT_EQ(us.dialectPresent, 1);
  const voice_record& v1 = us.voices[1];
  EXPECT_STREQ(v1.name, "Adult Male 1");
  EXPECT_EQ(v1.present, 1);
  EXPECT_EQ(v1.params[kVoicePitch], 65);
  EXPECT_EQ(v1.params[kVoiceVolume], 92);
  EXPECT_EQ(v1.realPitch, 118);
  EXPECT_EQ(v1.realSpeed, 176);
  // The volume is scaled by 655 per unit, so 92 gives 60260 and even 100 gives 65500, still within
  // 16 bits.
  EXPECT_EQ(v1.realVolume, 92 * 655);
  const voice_record& v2 = us.voices[2];
  EXPECT_STREQ(v2.name, "Adult Female 1");
  EXPECT_EQ(v2.params[kVoicePitch], 81);
  EXPECT_EQ(v2.params[kVoiceFluctuation], 0) << "missing numbers stay zero";
  EXPECT_EQ(us.voices[9].present, 0) << "a ninth voice is never read";
  // A section marks its dialect as present even if it lists no voices, as 1.1 does.
  EXPECT_EQ(table->blocks[1].dialectPresent, 1);
  EXPECT_EQ(table->blocks[1].voices[1].present, 0);
  EXPECT_EQ(table->blocks[17 * 2].dialectPresent, 1) << "Greek";
  EXPECT_EQ(table->blocks[17 * 2].voices[1].params[kVoiceHeadSize], 40);
  EXPECT_EQ(table->blocks[2 * 2].dialectPresent, 0);
  delete table;

  voice_dataset_table* ds = scv_newWithReader(&r);
  ASSERT_NE(ds, nullptr);
  // The last argument is a rate code, not a rate: 1 selects the class filled by the 11025 entry.
  // Passing 22050 lands in another class, where the record is still zero.
  const voice_block* b = scv_block(ds, 1, 0, 1);
  EXPECT_EQ(b->voices[3].params[kVoiceHeadSize], 22);
  EXPECT_STREQ(b->voices[3].name, "Child 1");
  EXPECT_EQ(b->voices[3].present, 0) << "datasets are never present";
  EXPECT_EQ(scv_block(ds, 1, 0, 0)->voices[3].params[kVoiceHeadSize], 0) << "rate code 0 is the 8000 Hz class";
  EXPECT_EQ(scv_block(ds, 1, 0, 22050)->voices[3].params[kVoiceHeadSize], 0);
  scv_delete(ds);
}

// A handle's table is not read from the configuration text: that is only
// sound while reading it leaves every record absent, which is all a handle
// ever asks of it.
TEST(Registry, HandleDatasetTableAnswersPresenceAsTheReadOne) {
  ini_reader r;
  ini_ctor(&r);
  voice_dataset_table* read = scv_newWithReader(&r);
  voice_dataset_table* handle = scv_new();
  ASSERT_NE(read, nullptr);
  ASSERT_NE(handle, nullptr);
  int differing = 0;
  // Goes through every combination of major, dialect and rate class, and voices 1 to 8. The
  // differences are summed into one count so that a mismatch gives a single failure.
  for (int b = 0; b < kVoiceMajors * kVoiceDialects * kVoiceRateClasses; ++b)
    for (const int n : {1, 2, 3, 4, 5, 6, 7, 8})
      differing += read->blocks[b].voices[n].present != handle->blocks[b].voices[n].present;
  EXPECT_EQ(differing, 0);
  scv_delete(read);
  scv_delete(handle);
}

}  // namespace
