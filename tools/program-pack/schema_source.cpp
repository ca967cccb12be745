// The C++ source of a program's schema tables.
#include "tools/program-pack/schema_source.h"

#include <cstdio>
#include <sstream>

#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace pv_pack {

namespace {

// A C string literal of the bytes, octal escapes for what is not plain
// printable ASCII (a question mark too: no trigraph can form).
std::string literal(const std::string& s) {
  std::string out = "\"";
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\' || c == '?') {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", c);
      out += esc;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// The bytes as a list, per_line of them a line (0: all on one).
std::string bytes(const std::vector<unsigned char>& b, std::size_t per_line) {
  std::ostringstream out;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (per_line != 0 && i % per_line == 0)
      out << (i == 0 ? "    " : ",\n    ");
    else if (i > 0)
      out << ", ";
    out << static_cast<int>(b[i]);
  }
  return out.str();
}

const char* code_name(uint8_t code) {
  switch (code) {
    case rvm::kCodeShort:
      return "rvm::kCodeShort";
    case rvm::kCodeInteger:
      return "rvm::kCodeInteger";
    case rvm::kCodeReal:
      return "rvm::kCodeReal";
    case rvm::kCodePointer:
      return "rvm::kCodePointer";
    default:
      return "rvm::kCodeCompound";
  }
}

void streams(const rvm::ProgramSchema& s, std::ostringstream& out) {
  out << "namespace {\n\n";
  for (const rvm::SchemaStream& st : s.streams) {
    const std::string k = "k" + st.name;
    for (const rvm::SchemaField& f : st.fields) {
      if (f.values.empty()) continue;
      out << "const char* const " << k << "_" << f.name << "_values[] = {";
      for (std::size_t i = 0; i < f.values.size(); ++i)
        out << (i % 8 == 0 ? "\n    " : " ") << literal(f.values[i]) << ',';
      out << "\n};\n";
    }
    out << "const rvm_field_decl " << k << "_fields[] = {\n";
    for (std::size_t i = 0; i < st.fields.size(); ++i) {
      const rvm::SchemaField& f = st.fields[i];
      out << "    {" << literal(f.name) << ", " << (f.type == -5 ? "\"%g\"" : "\"%d\"") << ", "
          << (f.values.empty() ? "nullptr" : k + "_" + f.name + "_values") << ", 0, " << f.values.size() << ", "
          << f.type << ", " << (i == 0 ? 1 : 0) << "},\n";
    }
    out << "};\nconst uint16_t " << k << "_offsets[] = {";
    for (std::size_t i = 0; i < st.fields.size(); ++i) out << (i ? ", " : "") << st.fields[i].offset;
    out << "};\nconst rvm_field_setter " << k << "_setters[] = {";
    for (std::size_t i = 0; i < st.fields.size(); ++i)
      out << (i ? ", " : "") << "&rvm::copy_field<" << st.fields[i].offset << ", "
          << rvm::schema_field_width(st.fields[i].type) << ">";
    out << "};\nconst unsigned char " << k << "_default[" << st.defaults.size() << "] = {" << bytes(st.defaults, 0)
        << "};\n";
    if (st.feature_length > 0)
      out << "// One row per name value.\nconst unsigned char " << k << "_features[" << st.features.size() << "] = {\n"
          << bytes(st.features, static_cast<std::size_t>(st.feature_length)) << ",\n};\n";
    out << "const rvm::FieldDecl " << k << "_manifest_fields[] = {";
    for (std::size_t i = 0; i < st.fields.size(); ++i) {
      const rvm::SchemaField& f = st.fields[i];
      out << (i ? ", " : "") << "{" << literal(f.name) << ", "
          << (f.values.empty() ? "nullptr" : k + "_" + f.name + "_values") << ", " << f.values.size() << "}";
    }
    out << "};\n\n";
  }
  out << "// Name-feature sizes, as the sizing procedure stores them.\nconstexpr rvm::FeatureSize kFeatureSizes[] = {";
  for (std::size_t i = 0; i < s.streams.size(); ++i)
    out << (i ? ", " : "") << "{" << s.streams[i].feature_length << ", " << s.streams[i].feature_length << "}";
  out << "};\n\n}  // namespace\n\n"
         "// The stream table of the record. Writable: the record's sizing procedure\n"
         "// may store the name-feature stride and length (it finds them in place).\n"
         "rvm_stream_decl kStreamTable[] = {\n";
  for (const rvm::SchemaStream& st : s.streams) {
    const std::string k = "k" + st.name;
    out << "    {" << literal(st.name) << ", " << k << "_fields, " << k << "_offsets, " << k << "_setters, "
        << (st.feature_length > 0 ? k + "_features" : "nullptr") << ", " << k << "_default, "
        << (st.initial_token ? 1 : 0) << ", 0, " << st.fields.size() << ", " << st.record << ", " << st.feature_length
        << ", " << st.feature_length << ", " << (st.single_letter ? 1 : 0) << ", " << static_cast<int>(st.open) << ", "
        << static_cast<int>(st.close) << ", " << (st.time ? 1 : 0) << ", 0, 1},\n";
  }
  out << "};\n\nconst rvm::StreamDecl kManifestStreams[] = {\n";
  for (const rvm::SchemaStream& st : s.streams)
    out << "    {" << literal(st.name) << ", k" << st.name << "_manifest_fields, " << st.fields.size() << "},\n";
  out << "};\n\nconstinit const rvm::ProgramStreams kStreams{kStreamTable, kManifestStreams, " << s.streams.size()
      << ", &rvm::feature_sizes<kFeatureSizes>};\n\n";
}

void globals(const rvm::ProgramSchema& s, std::ostringstream& out) {
  out << "namespace {\n\n";
  for (const rvm::SchemaGlobal& g : s.globals) {
    if (g.aliases.empty()) continue;
    out << "const char* const kAliases_" << g.name << "[] = {";
    for (const std::string& a : g.aliases) out << literal(a) << ", ";
    out << "nullptr};\n";
  }
  out << "\nconst rvm::GlobalDecl kGlobals[] = {\n";
  for (const rvm::SchemaGlobal& g : s.globals)
    out << "    {" << literal(g.name) << ", " << code_name(g.code) << ", "
        << (g.code == rvm::kCodeCompound ? literal(g.stream) : "nullptr") << ", " << g.size << ", "
        << (g.aliases.empty() ? "nullptr" : "kAliases_" + g.name) << "},\n";
  out << "};\n\n}  // namespace\n\n"
         "const rvm::GlobalDecl* globals() { return kGlobals; }\n"
         "int global_count() { return "
      << s.globals.size() << "; }\n\n";
}

void constants(const rvm::ProgramSchema& s, std::ostringstream& out) {
  out << "namespace {\n\n// The constants table in the order the start stores it (place 1 onwards),\n"
         "// then the constants outside it (place 0).\nconst GlobalConstant kConstants[] = {\n";
  for (const rvm::SchemaConstant& c : s.constants)
    out << "    {" << literal(c.name) << ", " << c.value << ", " << c.place << "},\n";
  out << "};\n\n}  // namespace\n\n"
         "const GlobalConstant* constants() { return kConstants; }\n"
         "int constant_count() { return "
      << s.constants.size() << "; }\nint constants_before_voices() { return " << s.constants_before_voices << "; }\n\n";
  if (s.voice_table.empty()) return;
  out << "const int16_t (&voice_table())[" << s.voice_table.size() << "][8] {\n"
      << "  static constexpr int16_t kTable[" << s.voice_table.size() << "][8] = {\n";
  for (const std::vector<int16_t>& row : s.voice_table) {
    out << "      {";
    for (std::size_t i = 0; i < row.size(); ++i) out << (i ? ", " : "") << row[i];
    out << "},\n";
  }
  out << "  };\n  return kTable;\n}\n\n";
}

void configuration(const rvm::ProgramSchema& s, std::ostringstream& out) {
  const rvm::SchemaConfigItems items = rvm::schema_config_items(s);
  const std::string text = rvm::configuration_text(
      std::vector<const char*>{items.section[0].c_str(), items.section[1].c_str(), items.section[2].c_str()},
      [&] {
        std::vector<const char*> p;
        for (const std::string& i : items.presets) p.push_back(i.c_str());
        return p;
      }(),
      [&] {
        std::vector<const char*> p;
        for (const std::string& i : items.phonemes) p.push_back(i.c_str());
        return p;
      }());
  out << "namespace {\n\n// The default configuration text: its NUL-ended items, 0xFF and NUL last.\n"
         "constexpr char kIniText[] =";
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\0', start);
    out << "\n    " << literal(text.substr(start, end + 1 - start));
    start = end + 1;
  }
  out << ";\n\n}  // namespace\n\n"
         "const std::string& ini_text() {\n"
         "  // Never destroyed: a detached engine thread may still read it while the\n"
         "  // process exits.\n"
         "  static const std::string& text = *new std::string(kIniText, sizeof kIniText - 1);\n"
         "  return text;\n}\n\n";
}

}  // namespace

std::string schema_source(const rvm::ProgramSchema& s, const std::string& about) {
  std::ostringstream out;
  out << "// Generated by pv-program-pack from " << about << "; edit those.\n"
      << "#include <cstdint>\n#include <string>\n\n"
      << "#include \"Engine/Languages/" << s.module << "/" << s.module << "_program.h\"\n"
      << "#include \"Engine/Runtime/program/rvm_instance.h\"\n"
      << "#include \"Engine/Runtime/program/rvm_record.h\"\n\n"
      << "namespace " << s.module << " {\n\n";
  if (s.own_streams) streams(s, out);
  if (s.own_globals) globals(s, out);
  if (s.own_constants) constants(s, out);
  if (!s.section.empty()) configuration(s, out);
  out << "}  // namespace " << s.module << "\n";
  return out.str();
}

}  // namespace pv_pack
