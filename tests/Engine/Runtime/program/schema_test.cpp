// Program schema texts: what a schema makes of streams, globals, constants
// and the configuration text, a program over its parent, runs another
// program includes by name, and the faults the parser refuses, each named
// by its text and line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_schema.h"

namespace {

// Schema texts by their path under the programs' folder "p".
class Texts {
 public:
  // A second text under the same path replaces the first, which the test of shared runs uses to
  // give zz61 a new schema. Returning the object lets calls be chained.
  Texts& add(const std::string& path, const std::string& text) {
    files_["p/" + path] = text;
    return *this;
  }
  // The returned function holds a pointer to this object and no copy of the texts, so the object
  // must outlive it. A path is looked up exactly as asked, with no folding of "..", and one that
  // was never added returns false and leaves the caller's text alone. That is how the cases below
  // come to a missing include or a missing program.
  rvm::SchemaFileReader reader() const {
    return [this](const std::string& path, std::string* text) {
      const auto it = files_.find(path);
      if (it == files_.end()) return false;
      *text = it->second;
      return true;
    };
  }
  // The folder "p" given here must match the prefix that add() puts on its keys, or no text would
  // be found. Messages name texts without it, as in "xx61/schema/none.schema".
  bool read(const std::string& module, rvm::ProgramSchema* s, std::string* error) const {
    return rvm::read_program_schema("p", module, reader(), s, error);
  }

 private:
  std::map<std::string, std::string> files_;
};

// The doubled backslashes are for C++: the schema text itself holds \s and \xE0, which the parser
// turns into a space and the byte E0. Fields are given by byte offset and need not be in offset
// order: in inp, kind is byte 0, name byte 2 and weight bytes 3 and 4 of five. The bare "+" line
// continues the vowel row and adds nothing to it.
const char kStreams[] =
    "# two streams\n"
    "stream inp record 5 single_letter quotes | |\n"
    "field name enum 2 GAP a b \\s \\xE0\n"
    "field kind enum 0 none vowel consonant\n"
    "field weight short 3\n"
    "features kind\n"
    "row none : GAP \\s\n"
    "row vowel : a \\xE0\n"
    "+ \n"
    "row consonant : b\n"
    "default kind consonant\n"
    "stream klatt record 12 time\n"
    "field name short 0\n"
    "field gain real 4\n"
    "field level int 8\n"
    "default gain 2.02 level -9999\n";

// The first test looks globals up by position, so a line added anywhere but at the end shifts its
// indexes. Both tokens name a stream of kStreams, as a token on an undeclared stream is refused.
const char kGlobals[] =
    "ptr   null_ptr aka nil_ptr no_position\n"
    "short lang_english aka english\n"
    "real  pitch_floor\n"
    "token voice klatt aka cur_voice\n"
    "token letter inp 5\n"
    "int   count\n";

// Presets have to follow one another from 1; a preset 2 with none before it is among the refused
// cases. The phoneme codes 65, 84 and 89 are used by the parent test, which drops the last two and
// expects the first to remain.
const char kConfig[] =
    "section [9.0]\n"
    "path spkxx.syn\n"
    "version 6.1\n"
    "preset 1 0 50 65 30 0 0 50 92\n"
    "preset 2 1 50 81 30 0 50 50 100\n"
    "preset 3 1 22 93 35 0 0 50 90\n"
    "preset 4 0 86 56 47 0 0 50 93\n"
    "preset 5 0 50 69 34 0 0 70 92\n"
    "preset 6 1 56 89 35 0 40 70 95\n"
    "preset 7 1 45 68 30 3 40 50 90\n"
    "preset 8 0 30 61 44 18 20 50 90\n"
    "phoneme 65 0 0 0 0 0 0 75 150 128 100 130 175 200 125\n"
    "phoneme 84 0 0 0 0 0 0 50 100 128 25 130 130 180 125\n"
    "phoneme 89 0 0 0 0 0 0 25 150 128 50 130 130 0 255\n";

// A whole program: streams, globals, constants and configuration text,
// each in a text of its own.
Texts program() {
  // Includes are resolved from the folder of the text that names them: from xx61/schema,
  // "../../common/config.schema" climbs to the programs' folder and must reach the key
  // "p/common/config.schema".
  Texts t;
  t.add("xx61/schema/program.schema",
        "include streams.schema\ninclude globals.schema\ninclude constants.schema\n"
        "include ../../common/config.schema\n")
      .add("xx61/schema/streams.schema", kStreams)
      .add("xx61/schema/globals.schema", kGlobals)
      .add("xx61/schema/constants.schema",
           "constant lang_english 1\nvoice_constants\nvoice 0 65 50 92 50 30 0 0\nconstant pitch_floor 351.1024\n"
           "outside_table\nconstant count 70000\n")
      .add("common/config.schema", kConfig);
  return t;
}

// Checks one full program from text to result. The expected values follow from the four texts
// above, so a change in those texts has to be carried into the numbers here.
TEST(Schema, AProgramsStreamsGlobalsConstantsAndConfiguration) {
  rvm::ProgramSchema s;
  std::string error;
  // The temporary made by program() lives until this whole expression ends, so the reader's
  // pointer to it stays good during the read.
  ASSERT_TRUE(program().read("xx61", &s, &error)) << error;
  EXPECT_EQ(s.module, "xx61");
  EXPECT_EQ(s.streams_of, "xx61");

  // The size is asserted, not just expected, because the lines after it index the vector and would
  // run past its end if a stream were absent.
  ASSERT_EQ(s.streams.size(), 2u);
  const rvm::SchemaStream& inp = s.streams[0];
  EXPECT_EQ(inp.record, 5);
  EXPECT_TRUE(inp.single_letter);
  EXPECT_EQ(inp.open, '|');
  // The position of a name in this list is its value: GAP is 0, a is 1, b is 2, the space is 3 and
  // E0 is 4.
  EXPECT_EQ(inp.fields[0].values, (std::vector<std::string>{"GAP", "a", "b", " ", "\xE0"}));
  EXPECT_EQ(inp.fields[2].type, -4);
  // One byte of features per name value, in value order.
  EXPECT_EQ(inp.feature_length, 1);
  // The rows are written by kind but stored by name. GAP and the space take none (0), a and E0
  // take vowel (1), and b takes consonant (2), which gives 0, 1, 2, 0, 1.
  EXPECT_EQ(inp.features, (std::vector<unsigned char>{0, 1, 2, 0, 1}));
  // Only kind has a default: consonant is its third value, so 2 goes into byte 0 and the other
  // bytes stay zero.
  EXPECT_EQ(inp.defaults, (std::vector<unsigned char>{2, 0, 0, 0, 0}));
  const rvm::SchemaStream& klatt = s.streams[1];
  EXPECT_TRUE(klatt.time);
  // The klatt line has no "quotes" word, so this is the mark a stream gets when it names none.
  EXPECT_EQ(klatt.open, '\'');
  // A real as its stored word (2.02 x 10000), integers little-endian.
  EXPECT_EQ(klatt.defaults, (std::vector<unsigned char>{0, 0, 0, 0, 0xE8, 0x4E, 0, 0, 0xF1, 0xD8, 0xFF, 0xFF}));

  // Globals keep the order of their lines, so index 3 is voice, 4 is letter and 5 is count.
  ASSERT_EQ(s.globals.size(), 6u);
  EXPECT_EQ(s.globals[0].code, rvm::kCodePointer);
  EXPECT_EQ(s.globals[0].aliases, (std::vector<std::string>{"nil_ptr", "no_position"}));
  EXPECT_EQ(s.globals[3].code, rvm::kCodeCompound);
  EXPECT_EQ(s.globals[3].stream, "klatt");
  // The voice line gives no size after its stream, which is kept as 0 and not replaced by klatt's
  // record size of 12. Writing an explicit 0 is refused, as a case below shows.
  EXPECT_EQ(s.globals[3].size, 0);
  EXPECT_EQ(s.globals[4].size, 5);
  EXPECT_EQ(s.globals[5].code, rvm::kCodeInteger);

  // Places count from 1 across the voice line: lang_english stands before it and gets 1,
  // pitch_floor after it and gets 2. A constant below "outside_table" has place 0.
  ASSERT_EQ(s.constants.size(), 3u);
  EXPECT_EQ(s.constants[0].place, 1);
  // A real constant is held as a whole number of ten-thousandths: 351.1024 x 10000 is 3511024.
  EXPECT_EQ(s.constants[1].value, 3511024);
  EXPECT_EQ(s.constants[1].place, 2);
  EXPECT_EQ(s.constants[2].value, 70000);
  EXPECT_EQ(s.constants[2].place, 0);
  EXPECT_EQ(s.constants_before_voices, 1);
  EXPECT_EQ(s.voice_table.size(), 1u);

  // The configuration becomes key and value texts. A preset's own number moves into its key, so
  // "preset 1 0 50 ..." turns into "Voice1=0 50 ...", while phoneme items are keyed by position
  // from 0 and keep their code as the first value, so the third is Phoneme2=89.
  const rvm::SchemaConfigItems items = rvm::schema_config_items(s);
  EXPECT_EQ(items.section, (std::vector<std::string>{"[9.0]", "Path=spkxx.syn", "Version=6.1"}));
  EXPECT_EQ(items.presets.front(), "Voice1=0 50 65 30 0 0 50 92");
  EXPECT_EQ(items.phonemes.back(), "Phoneme2=89 0 0 0 0 0 0 25 150 128 50 130 130 0 255");

  // The manifest's view of the streams, as data texts are read against it.
  const rvm::SchemaStreamDecls decls(s);
  // In this view a field without value names, such as klatt's gain, has a null list, so code that
  // walks the names must test for null first.
  ASSERT_EQ(decls.count(), 2);
  EXPECT_STREQ(decls.streams()[0].fields[0].values[4], "\xE0");
  EXPECT_EQ(decls.streams()[1].fields[1].values, nullptr);
}

// A feature row may leave a byte free ("-") so that a 16-bit feature after
// an odd run of one-byte features stays on an even byte.
TEST(Schema, AFeatureRowMayLeaveAByteFree) {
  // The "-" takes a byte but no value, so each row gives two values for three places. Kind is byte
  // 0, the free byte is 1 and stress fills bytes 2 and 3. For a, vowel is 1 and 258 is 0x0102,
  // stored low byte first as 2, 1, which gives 1, 0, 2, 1.
  Texts t;
  t.add("xx61/schema/program.schema",
        "stream phone record 8 single_letter\n"
        "field name enum 6 GAP a\n"
        "field kind enum 0 none vowel\n"
        "field stress short 2\n"
        "features kind - stress\n"
        "row none 0 : GAP\n"
        "row vowel 258 : a\n");
  rvm::ProgramSchema s;
  std::string error;
  ASSERT_TRUE(rvm::read_program_schema("p", "xx61", t.reader(), &s, &error)) << error;
  ASSERT_EQ(s.streams.size(), 1u);
  EXPECT_EQ(s.streams[0].feature_length, 4);
  EXPECT_EQ(s.streams[0].features, (std::vector<unsigned char>{0, 0, 0, 0, 1, 0, 2, 1}));
}

TEST(Schema, AProgramOverItsParentChangesOnlyWhatItSays) {
  Texts t = program();
  // Only section and path are given anew, so the version 6.1 has to come through from the parent.
  // The child also shows that drop_phoneme takes several codes on one line.
  t.add("yy61/schema/program.schema", "parent xx61\nsection [9.1]\npath spkyy.syn\ndrop_phoneme 84 89\n");
  rvm::ProgramSchema s;
  std::string error;
  ASSERT_TRUE(t.read("yy61", &s, &error)) << error;
  EXPECT_EQ(s.module, "yy61");
  EXPECT_EQ(s.parent, "xx61");
  EXPECT_EQ(s.streams_of, "xx61");
  // These flags tell what the program's own text declares, not what it ends up with: the six
  // globals are present through the parent although own_globals is false.
  EXPECT_FALSE(s.own_streams || s.own_globals || s.own_constants);
  EXPECT_TRUE(s.own_config);
  EXPECT_EQ(s.globals.size(), 6u);
  const rvm::SchemaConfigItems items = rvm::schema_config_items(s);
  EXPECT_EQ(items.section, (std::vector<std::string>{"[9.1]", "Path=spkyy.syn", "Version=6.1"}));
  EXPECT_EQ(items.phonemes, (std::vector<std::string>{"Phoneme0=65 0 0 0 0 0 0 75 150 128 100 130 175 200 125"}));
}

TEST(Schema, ARunOfAnotherProgramsGlobalsUnderItsOwnNamesToo) {
  Texts t;
  // Only b and c lie between "run shared" and "end shared", so a and d must not reach zz61. The
  // alias lines stand after the include because an alias can only name a global already declared
  // above it.
  t.add("xx61/schema/program.schema",
        kStreams + std::string("short a\nrun shared\nshort b aka bee\nshort c\nend shared\nshort d\n"))
      .add("zz61/schema/program.schema",
           "streams_of xx61\nshort z\ninclude ../../xx61/schema/program.schema shared\nalias b b2\nalias bee b3\n");
  rvm::ProgramSchema s;
  std::string error;
  ASSERT_TRUE(t.read("zz61", &s, &error)) << error;
  EXPECT_EQ(s.streams_of, "xx61");
  EXPECT_EQ(s.streams.size(), 2u);
  ASSERT_EQ(s.globals.size(), 3u);
  EXPECT_EQ(s.globals[0].name, "z");
  EXPECT_EQ(s.globals[1].name, "b");
  // An alias line may name the global by any name it already has.
  EXPECT_EQ(s.globals[1].aliases, (std::vector<std::string>{"bee", "b2", "b3"}));
  EXPECT_EQ(s.globals[2].name, "c");

  // This replaces the zz61 text. A fault inside an include names both places: the line that
  // includes, then the text that lacks the run.
  t.add("zz61/schema/program.schema", "streams_of xx61\ninclude ../../xx61/schema/program.schema other\n");
  EXPECT_FALSE(t.read("zz61", &s, &error));
  EXPECT_NE(
      error.find("zz61/schema/program.schema:2: in xx61/schema/program.schema; xx61/schema/program.schema: no run "
                 "other"),
      std::string::npos)
      << error;
}

// Faults in a text of one program: the text's lines and what the parser
// says, with the text and line it names.
TEST(Schema, RefusesAFaultNamingItsTextAndLine) {
  const std::string stream = "stream inp record 4\nfield name enum 2 GAP a\n";
  const std::string features = stream + "field k enum 0 x y\nfeatures k\n";
  // One more value name than a one-byte field can number.
  std::string crowded = "stream inp record 4\nfield name enum 2";
  // A byte numbers 0 to 255, which is 256 names; v0 to v256 makes 257, the smallest count that is
  // too many.
  for (int i = 0; i < 257; ++i) crowded += " v" + std::to_string(i);
  // Holds the fourteen values that follow a phoneme's code. With the code x in front the line has
  // its full fifteen words, so the fault reported is the bad number and not the count.
  const std::string fifteen = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
  struct Case {
    std::string text;
    std::string fault;
  };
  // A text must meet its intended fault before any other, since one message is compared. Some
  // lines are not where one might look: a value without a feature row is reported at the features
  // line, whether the stream ends with the text or with the next stream. Faults of the text as a
  // whole, such as having no streams, carry no line number. Offsets are tight too: a short at byte
  // 3 of a 4-byte record would need bytes 3 and 4, and one at byte 1 would reach name at byte 2.
  const Case cases[] = {
      // Missing fields.
      {"stream inp single_letter\n", "program.schema:1: stream inp: no record size"},
      {"stream inp record 4\nfield name enum\n", "program.schema:2: field inp.name: no byte offset"},
      {"stream inp record 4\nfield name\n", "program.schema:2: field inp.name: no kind"},
      {stream + "token t\n", "program.schema:3: token t: no stream"},
      {stream + "short\n", "program.schema:3: a short global needs a name"},
      {stream + "constant count\n", "program.schema:3: a constant names its global and gives its value"},
      {"section [1.0]\n" + stream, "program.schema: the configuration text needs its section, path and version"},
      // Duplicate names.
      {stream + "ptr a aka x\nptr b aka x\n",
       "program.schema:4: alias x of b is already a name of a (xx61/schema/program.schema:3)"},
      {stream + "ptr a\nptr b aka a\n", "program.schema:4: alias a of b is already a name of a"},
      {stream + "ptr a\nshort a\n", "program.schema:4: global a of a is already a name of a"},
      {stream + "ptr a\nptr b\nalias b a\n", "program.schema:5: alias a of b is already a name of a"},
      {stream + "field name short 2\n", "program.schema:3: field inp.name is declared twice"},
      {stream + "stream inp record 2\n", "program.schema:3: stream inp is declared twice"},
      // Bad kinds.
      {"stream inp record 4\nfield name float 0\n", "program.schema:2: field inp.name: bad kind float"},
      {stream + "float f\n", "program.schema:3: unknown item float"},
      {stream + "field gain short 1\n", "program.schema:3: field inp.gain: its bytes overlap field name's"},
      {stream + "field gain short 3\n",
       "program.schema:3: field inp.gain: byte offset 3 is not inside the 4-byte record"},
      {"stream inp record 4\nfield kind enum 0 a\n",
       "program.schema:2: field inp.kind: a stream's first field is its name"},
      {stream + "field w short 0 x\n", "program.schema:3: field inp.w: a field of kind short has no value names"},
      // Feature rows and defaults.
      {stream + "field k enum 0 x y\nfeatures k\nrow x : GAP\n",
       "program.schema:4: stream inp: the value 1 (a) has no feature row"},
      {stream + "field k enum 0 x y\nfeatures k\nrow x : GAP\nstream more record 2\n",
       "program.schema:4: stream inp: the value 1 (a) has no feature row"},
      {stream + "field k enum 0 x y\nfeatures k\nrow x : GAP a\nrow y : a\n",
       "program.schema:6: stream inp: value a has a feature row above"},
      {stream + "field k enum 0 x y\nfeatures k\nrow z : GAP a\n", "program.schema:5: field k has no value z"},
      {stream + "field k enum 0 x y\nfeatures k\nrow x : GAP q\n", "program.schema:5: stream inp has no name q"},
      {stream + "field k enum 1 x y\nfeatures k\n", "program.schema:4: stream inp: the feature row holds the fields"},
      {stream + "default weight 3\n", "program.schema:3: stream inp has no field weight"},
      {stream + "field k enum 0 x y\nfeatures k\nrow x : GAP a\nfield late short 0\n",
       "program.schema:6: stream inp: its fields come before"},
      // Globals and constants against the rest of the schema.
      {stream + "token t phone\n", "program.schema:3: token t: the program has no stream phone"},
      {stream + "constant nothing 1\n", "program.schema:3: the constant nothing is no global's canonical name"},
      {stream + "short s\nconstant s 70000\n", "program.schema:4: the constant s: 70000 is no value of its kind"},
      {stream + "alias nothing x\n", "program.schema:3: alias: no global nothing above"},
      // Texts and programs named.
      {"+ more\n", "program.schema:1: a continuation line continues nothing"},
      {stream + "include none.schema\n", "program.schema:3: cannot read xx61/schema/none.schema"},
      {stream + "include program.schema\n", "program.schema:3: xx61/schema/program.schema includes itself"},
      {"parent xx61\n",
       "program.schema:1: its parent xx61 does not read; xx61/schema/program.schema: the program is its own parent"},
      {"streams_of yy61\n",
       "program.schema:1: its streams' program yy61 does not read; no schema yy61/schema/program.schema"},
      {"charset latin-9\n", "program.schema:1: the one character code"},
      {stream + "drop_phoneme 70\n", "program.schema:3: drop_phoneme: no phoneme item has the code 70"},
      {stream + "preset 2 0 50 65 30 0 0 50 92\n", "program.schema:3: preset 2 comes after preset 0"},
      // Words a line may not leave out, or may not add.
      {"stream\n", "program.schema:1: a stream needs a name"},
      {"stream inp record 0\n", "program.schema:1: stream inp: bad record size 0"},
      {"stream inp record 4 wobble\n", "program.schema:1: stream inp: unknown word wobble"},
      {"stream inp record 4\nfield\n", "program.schema:2: stream inp: a field needs a name"},
      {"stream inp record 4\nfield name enum 2\n", "program.schema:2: field inp.name: an enumerated field lists its values"},
      {crowded + "\n", "program.schema:2: field inp.name: more values than its bytes hold"},
      {stream + "ptr a b\n", "program.schema:3: a: after the name comes \"aka\" and its aliases, not b"},
      {stream + "token t inp 0\n", "program.schema:3: token t: bad record size 0"},
      {"section\n", "program.schema:1: section takes one word"},
      {"parent\n", "program.schema:1: parent takes one module name"},
      {"run\n", "program.schema:1: run names the run"},
      {"drop_phoneme\n", "program.schema:1: drop_phoneme names the codes of the items it leaves out"},
      {"preset 1 0\n", "program.schema:1: a preset is its number (1 to 8) and eight values"},
      {"preset 1 x 50 65 30 0 0 50 92\n", "program.schema:1: preset 1: x is no number"},
      {"phoneme 1 2\n", "program.schema:1: a phoneme item has fifteen numbers"},
      {"phoneme x" + fifteen, "program.schema:1: phoneme: x is no number"},
      {"voice 0 65 x 92 50 30 0 0\n", "program.schema:1: voice: x is no 16-bit number"},
      // Defaults that are no value of their field.
      {"stream inp record 8\nfield name enum 2 GAP a\nfield g real 4\ndefault g x\n",
       "program.schema:4: field g: x is no real of four decimals"},
      {"stream inp record 8\nfield name enum 2 GAP a\nfield w short 4\ndefault w 70000\n",
       "program.schema:4: field w: 70000 is no 16-bit integer"},
      {stream + "default name\n", "program.schema:3: stream inp: a default gives fields and their values in pairs"},
      {stream + "field w short 0\ndefault w 1 w 2\n", "program.schema:4: stream inp: the default of w is given above"},
      // Feature rows out of their order or shape.
      {features + "row x : GAP a\nfeatures k\n", "program.schema:6: stream inp: its features are declared twice"},
      {"stream inp record 4\nfield name short 0\nfeatures name\n",
       "program.schema:3: stream inp: only a stream of named values has features"},
      {stream + "features\n", "program.schema:3: stream inp: a feature row needs its fields"},
      {stream + "field k enum 0 x y\nrow x : GAP\n", "program.schema:4: stream inp: a row comes after the features line"},
      {features + "row x y : GAP\n", "program.schema:5: stream inp: a row gives 1 feature values"},
      {features + "row x :\n", "program.schema:5: stream inp: a row names the values that take it"},
      // Globals and constants of the wrong kind, and a program with nothing to run on.
      {stream + "ptr p\nconstant p 1\n", "program.schema:4: the constant p is no number global"},
      {"short s\n", "program.schema: the program has no streams"},
  };
  // Each case is read as program xx61 with its text as the only one present, so the cases about
  // its own parent or a program yy61 depend on that name. The fault is sought as a part of the
  // message, which lets a case leave out the folder in front or the end of a long sentence.
  for (const Case& c : cases) {
    Texts t;
    t.add("xx61/schema/program.schema", c.text);
    rvm::ProgramSchema s;
    std::string error;
    EXPECT_FALSE(t.read("xx61", &s, &error)) << c.text;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << "\n  said: " << error;
  }
}

TEST(Schema, AProgramUnderAParentKeepsItsParentsTables) {
  // One line each for a global, a stream, a constant and a phoneme item. The constant names a
  // global the parent does have, so the refusal comes from the parent rule and not from an unknown
  // name.
  for (const char* own : {"short extra\n", "stream more record 2\n", "constant lang_english 2\n",
                          "phoneme 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"}) {
    // The parent is the full program that reads without fault in the first test, so the failure
    // lies in the child's second line, the one after "parent xx61".
    Texts t = program();
    t.add("yy61/schema/program.schema", std::string("parent xx61\n") + own);
    rvm::ProgramSchema s;
    std::string error;
    EXPECT_FALSE(t.read("yy61", &s, &error)) << own;
    EXPECT_NE(error.find("yy61/schema/program.schema:2: the program is xx61 under its own names"), std::string::npos)
        << own << "\n  said: " << error;
  }
}

}  // namespace
