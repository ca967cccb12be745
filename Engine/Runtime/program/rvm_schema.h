// A rule program's schema as data: its streams with their fields and value
// orders, its module globals with their kinds and names, its constants and
// its default configuration text. A program keeps them in schema texts
// beside its data (its folder's schema/program.schema and what that
// names); the build reads them with this parser and makes from them the
// tables the runtime uses (tools/program-pack), so that binding finds the
// same tables a hand-written declaration would give and checks them as it
// checks any program's.
//
// Format, one item per line, in the line form of the module data texts
// (rvm_text_lines.h: "#" at a line's start a comment, "+" there continues
// the line above):
//
// The program is the one whose folder holds the schema
// (<module>/schema/program.schema).
//   parent <module>            the program is <module> under its own
//                              names: its streams, globals, constants and
//                              configuration text are the parent's, and
//                              the lines after this one state only what it
//                              changes (the configuration items below)
//   streams_of <module>        the program runs <module>'s streams
//   charset windows-1252       the data texts are UTF-8, read in this code
//   include <path> [<run>]     the items of another schema text, here
//                              (the path taken from this text's folder):
//                              all of them, or those of one run
//   run <name> ... end <name>  bound a run of items that another text
//                              includes by name (a run of globals that
//                              another program shares)
//
// Streams, in stream-number order; the lines after a stream's line are
// its own:
//   stream <name> record <bytes> [single_letter] [time] [initial_token]
//          [quotes <open> <close>]
//   field <name> <kind> <offset> [<value> ...]
//                              kinds: enum (one byte), enum16 (two),
//                              short (16-bit integer), int (32-bit),
//                              real (32-bit, value x 10000); an enumerated
//                              field lists its values in value order;
//                              field 0 is the stream's name
//   features <field> ...       the name-feature row: these fields, in the
//                              order of their bytes, from the record's
//                              first byte on ("-" a byte no field holds)
//   row <value> ... : <name> ...
//                              the feature row of each name value given
//                              (a name that several values bear is all of
//                              them); every name value has one row
//   default <field> <value> ...
//                              the record of a fresh token: field and
//                              value pairs, the rest 0
//   Values are written as they are named; "\s" is a blank, "\\" a
//   backslash and "\xHH" the byte HH. A number is an integer value; a
//   real's may have four decimals.
//
// Globals, each kind laid out in the order given:
//   short|int|real|ptr <name> [aka <alias> ...]
//   token <name> <stream> [<record bytes>] [aka <alias> ...]
//   alias <name> <alias> ...   more names of a global declared above
//                              (a run of globals another program shares,
//                              under this program's names too)
//
// Constants, the start values the program stores in its globals, in the
// order it stores them:
//   constant <global> <value>  the next constant of the constants table (a
//                              real's value with up to four decimals)
//   voice_constants            the voice table's constants are stored here
//   outside_table              the constants after this line are no part of
//                              the table
//   voice <v1> ... <v8>        the next row of the program's voice table
//
// The default configuration text:
//   section <header>           the section's header ("[1.0]")
//   path <file>                its synthesis data ("Path=<file>")
//   version <version>          its version ("Version=<version>")
//   preset <n> <v1> ... <v8>   the voice preset "Voice<n>=", n from 1 to 8
//   phoneme <code> ... (15)    the next phoneme item "Phoneme<k>="
//   drop_phoneme <code> ...    leaves out the parent's phoneme items whose
//                              first number is code (the rest renumbered)
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Runtime/program/rvm_program.h"

namespace rvm {

struct SchemaField {
  std::string name;
  int16_t type = 0;  // the chart's field kinds: -1, -2 enumerated; -3, -4 integers; -5 real
  int offset = 0;
  std::vector<std::string> values;  // enumerated fields, in value order
  int line = 0;
};

// The bytes a field of the kind takes in a token record (0 for no kind).
int schema_field_width(int16_t type);

struct SchemaStream {
  std::string name;
  int record = 0;  // bytes of a token record
  bool single_letter = false;
  bool time = false;
  bool initial_token = false;
  unsigned char open = '\'';
  unsigned char close = '\'';
  std::vector<SchemaField> fields;
  int feature_length = 0;               // bytes of a name-feature row; 0 when it has none
  std::vector<unsigned char> features;  // one row per value of field 0
  std::vector<unsigned char> defaults;  // record bytes
  std::string file;
  int line = 0;
};

struct SchemaGlobal {
  std::string name;
  uint8_t code = 0;    // layout code (kCodeShort, ...)
  std::string stream;  // token variables
  int32_t size = 0;    // token variables: record bytes (0: the stream's)
  std::vector<std::string> aliases;
  std::string file;
  int line = 0;
};

struct SchemaConstant {
  std::string name;
  std::string written;  // as the text gives it
  int32_t value = 0;    // the stored word: a real's is its value x 10000
  int32_t place = 0;    // in the constants table from 1; 0 outside it
  std::string file;
  int line = 0;
};

struct ProgramSchema {
  std::string module;
  std::string parent;      // the program this one is under its own names
  std::string streams_of;  // the program whose streams it runs (itself when it has its own)
  std::string charset;
  std::vector<SchemaStream> streams;
  std::vector<SchemaGlobal> globals;
  std::vector<SchemaConstant> constants;
  int constants_before_voices = -1;      // -1: no voice table among the constants
  bool constants_outside_table = false;  // the constants read from here on are outside the table
  std::vector<std::vector<int16_t>> voice_table;
  // The configuration text's own section: header, path and version; the
  // numbers of the presets (eight, preset 1 first) and of the phoneme
  // items, each as one blank-separated text.
  std::string section, path, version;
  std::vector<std::string> presets;
  std::vector<std::string> phonemes;
  // What the program declares itself (the rest it has from its parent).
  bool own_streams = false, own_globals = false, own_constants = false, own_config = false;
};

// Reads a schema text by its path; false when there is none.
using SchemaFileReader = std::function<bool(const std::string& path, std::string* text)>;

// Parses one schema text (named file in what it reports) into schema,
// which may hold what earlier texts gave. Paths it names (include, the
// parent's and streams' programs) are read with read: include from the
// text's own folder, programs as <programs>/<module>/schema/program.schema.
// False, with "<file>:<line>: <fault>" in error, at the first fault.
bool parse_schema(const char* text, std::size_t size, const std::string& file, const std::string& programs,
                  const SchemaFileReader& read, ProgramSchema* schema, std::string* error);

// The whole schema of a program: <programs>/<module>/schema/program.schema
// and everything it names, checked as one (every constant names a global,
// a token variable a stream, no name is two globals'). False, with the
// file and line of the fault in error, when any of it is bad.
bool read_program_schema(const std::string& programs, const std::string& module, const SchemaFileReader& read,
                         ProgramSchema* schema, std::string* error);

// The items of the configuration text's own section as the text holds
// them: the header, path and version items, "Voice<n>=..." and
// "Phoneme<k>=...".
struct SchemaConfigItems {
  std::vector<std::string> section, presets, phonemes;
};
SchemaConfigItems schema_config_items(const ProgramSchema& schema);

// The manifest's view of a schema's streams, for reading a program's data
// texts against them as binding reads them against its stream tables.
class SchemaStreamDecls {
 public:
  explicit SchemaStreamDecls(const ProgramSchema& schema);
  SchemaStreamDecls(const SchemaStreamDecls&) = delete;
  SchemaStreamDecls& operator=(const SchemaStreamDecls&) = delete;
  const StreamDecl* streams() const { return streams_.data(); }
  int count() const { return static_cast<int>(streams_.size()); }

 private:
  std::vector<std::vector<const char*>> values_;
  std::vector<std::vector<FieldDecl>> fields_;
  std::vector<StreamDecl> streams_;
};

}  // namespace rvm
