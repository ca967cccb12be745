// Printing and reading of the rule language over the logical files.
#include "Engine/Runtime/io/rvm_print.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace {

using namespace rvm;

// Writes literals, variables and stretches of a stream to logical files, and reads one token back
// from text. For printing, shown_text renders a token's field into a fixed buffer, append_cut
// joins it with the separator and vf_puts takes the piece. Reading is led by read_tvar: read_text
// gathers the characters, convert_text turns them into a value for field 0 of the declaration, and
// vinitflds stores it in the variable. A failed open or an impossible print range leaves through
// forceErrorBacktrack, whereas a failed read is only answered with 1.
constexpr int16_t kPrintNothing = 255;

const rvm_segment* segment_at(uint32_t off) { return static_cast<const rvm_segment*>(pvv::at(off)); }

bool stream_exists(void* instance, int32_t s) { return s >= 0 && s < streams(instance); }

// Looks up the declaration of s without checking s, so stream_exists has to be asked first.
bool field_exists(int32_t s, int32_t field) {
  return field >= 0 && static_cast<uint32_t>(field) < stream_decl(s)->field_count;
}

// The display text of a field, unescaped when it is written as an escaped
// literal; empty when the stream or field does not exist.
void shown_text(void* instance, int32_t s, uint32_t token, int32_t field, char* buf, std::size_t size) {
  // Emptied before the checks, so that every refusal leaves a valid empty text.
  buf[0] = '\0';
  if (token == 0 || !stream_exists(instance, s) || !field_exists(s, field)) return;
  field_text(s, token, field, buf, size);
  if (buf[0] == '\\') cleanLiteral(buf, 0, 0);
}

// Appends as much of text as fits behind the first used bytes of buf.
std::size_t append_cut(char* buf, std::size_t used, std::size_t size, const char* text) {
  std::size_t n = std::strlen(text);
  // Leaves room for the NUL: with size 80 and 78 bytes used, a text of 5 is cut to 1. used must be
  // below size, or this unsigned subtraction would wrap.
  if (used + n >= size) n = size - 1 - used;
  std::memcpy(buf + used, text, n);
  buf[used + n] = '\0';
  return used + n;
}

// count copies of c, written in pieces; the last piece carries the flush.
int write_run(void* instance, int32_t file, char c, std::size_t count, int flush) {
  char piece[kPrintPieceSize];
  int result = 1;
  // The loop runs once even for a count of 0, so an empty run still delivers its flush.
  do {
    // A piece holds 79 copies and the NUL, so 200 copies go out as 79, 79 and 42.
    const std::size_t n = count < sizeof piece - 1 ? count : sizeof piece - 1;
    std::memset(piece, c, n);
    piece[n] = '\0';
    count -= n;
    if (!vf_puts(instance, file, piece, count == 0 ? flush : 0)) result = 0;
  } while (count > 0);
  return result;
}

// ---- reading -----------------------------------------------------------------

// How a read ends. The hard failures (end of input, a NUL, a misplaced
// delimiter, an interrupt) also clear the reader's state in the init record.
enum class Read { Done, Fail, HardFail };

int hex_digit(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character an escape stands for, the backslash already read; -1 at
// the end of input.
int read_escape(void* instance, int32_t file) {
  const int e = vf_getc(instance, file);
  // A NUL counts as the end of input here too, so the caller turns both into a hard failure.
  if (e == -1 || e == 0) return -1;
  switch (e) {
    case 'a': return 7;
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'v': return 11;
    default: break;
  }
  // Numbers keep byte arithmetic however many digits follow.
  if (e >= '0' && e <= '7') {
    unsigned v = static_cast<unsigned>(e - '0');
    // Takes octal digits without C's limit of three. "\101" gives 65, and "\401" reaches 257 and
    // is masked to 1.
    for (int c = vf_getc(instance, file);; c = vf_getc(instance, file)) {
      if (c < '0' || c > '7') {
        // The character that ended the number belongs to what follows and goes back; the end of
        // input is no character to return.
        if (c != -1) vf_ungetc(instance, file);
        break;
      }
      v = (v * 8u + static_cast<unsigned>(c - '0')) & 0xFFu;
    }
    return static_cast<int>(v);
  }
  if (e == 'x' || e == 'X') {
    unsigned v = 0;
    // hex_digit answers -1 for the end of input as well, so one test ends the loop. "\x141" keeps
    // its low byte, 0x41, and an x with no digits gives 0.
    for (int c = vf_getc(instance, file);; c = vf_getc(instance, file)) {
      const int d = hex_digit(c);
      if (d < 0) {
        if (c != -1) vf_ungetc(instance, file);
        break;
      }
      v = (v * 16u + static_cast<unsigned>(d)) & 0xFFu;
    }
    return static_cast<int>(v);
  }
  // Any other character stands for itself, which is how a delimiter or a backslash is written as
  // plain text.
  return e;
}

// Gathers the value text of one token of stream declaration d into text.
Read read_text(void* instance, int32_t file, const rvm_stream_decl* d, char* text) {
  const bool single = d->single_letter == 1;
  const int16_t t0 = d->fields[0].type;
  // A single-letter declaration ends after one character, unless its first field is an integer,
  // which may need several digits.
  const bool char_mode = single && t0 != kTypeShort && t0 != kTypeInt;
  const int open = d->open_delimiter;
  const int close = d->close_delimiter;
  std::size_t len = 0;
  bool quoted = false;
  auto store = [&](int c) {
    // A value longer than the buffer is no value of any field.
    if (len + 1 >= kReadBufferSize) return false;
    text[len++] = static_cast<char>(c);
    text[len] = '\0';
    return true;
  };
  text[0] = '\0';
  for (;;) {
    int c = vf_getc(instance, file);
    // Input that ends in the middle of a value is a hard failure even when characters were
    // gathered: a plain word needs a blank or a line feed after it.
    if (c == -1 || c == 0) return Read::HardFail;
    if (c == '\\') {
      // Escapes are resolved before the tests below, so an escaped blank, line feed or delimiter
      // becomes part of the value.
      c = read_escape(instance, file);
      if (c == -1) return Read::HardFail;
      if (!store(c)) return Read::Fail;
      if (char_mode && !quoted) return Read::Done;
      continue;
    }
    const int byte = c & 0xFF;
    if (quoted) {
      if (byte == close) return Read::Done;
      // A quoted value must close on its own line. This is a soft failure, which leaves the
      // reader's state in the init record as it is.
      if (c == '\n') return Read::Fail;
      if (!store(c)) return Read::Fail;
      continue;
    }
    if (byte == open) {
      // Looks one character ahead and puts it back, since it is needed only to recognise a lone
      // delimiter.
      const int next = vf_getc(instance, file);
      if (next != -1) vf_ungetc(instance, file);
      if (next == '\n') {
        // A delimiter alone on its line is that character as a letter.
        if (!single) return Read::Fail;
        store(c);
        return Read::Done;
      }
      // Quoting may start inside a value: with quotes as delimiters, ab"c d" is gathered as "abc
      // d".
      quoted = true;
      continue;
    }
    // The open delimiter is tested first, so a declaration that uses one character for both still
    // starts a quoted value. Only a close with nothing open arrives here.
    if (byte == close) return Read::HardFail;
    // Leading blanks are skipped and a later one ends the value. In a single-letter stream a blank
    // is stored like other characters.
    if (c == ' ' && !single) {
      if (len == 0) continue;
      return Read::Done;
    }
    if (c == '\n') {
      if (len > 0) {
        // The line feed goes back so that read_tvar can decide about it after the conversion.
        vf_ungetc(instance, file);
        return Read::Done;
      }
      // Empty lines could keep this loop running for long, so each one gives an interrupt the
      // chance to end the read.
      if (checkInterrupt(instance)) return Read::HardFail;
      continue;
    }
    if (!store(c)) return Read::Fail;
    if (char_mode) return Read::Done;
  }
}

// An optional sign or a digit, then only digits, and at least one digit.
bool decimal_text(const char* text) {
  const char* p = text;
  if (*p == '+' || *p == '-') ++p;
  if (*p == '\0') return false;
  for (; *p; ++p)
    if (*p < '0' || *p > '9') return false;
  return true;
}

// Turns the text into the value of field 0 of d, in value (at least 4
// bytes, aligned), or answers false.
bool convert_text(const rvm_stream_decl* d, const char* text, void* value, const void** source) {
  const rvm_field_decl& f = d->fields[0];
  *source = value;
  switch (f.type) {
    case kTypeEnum8:
    case kTypeEnum16:
      // The value is the position of the name in the list. Null entries are passed over but still
      // count, and the first of two equal names wins.
      for (int i = 0; i < f.value_count && f.value_names != nullptr; ++i) {
        if (f.value_names[i] == nullptr || std::strcmp(f.value_names[i], text) != 0) continue;
        if (f.type == kTypeEnum8)
          *static_cast<uint8_t*>(value) = static_cast<uint8_t>(i);
        else
          *static_cast<uint16_t*>(value) = static_cast<uint16_t>(i);
        return true;
      }
      return false;
    case kTypeShort:
    case kTypeInt: {
      if (!decimal_text(text)) return false;
      const long v = std::strtol(text, nullptr, 10);
      if (f.type == kTypeShort)
        *static_cast<int16_t*>(value) = static_cast<int16_t>(v);
      else
        *static_cast<int32_t*>(value) = static_cast<int32_t>(v);
      return true;
    }
    // Other types use the text itself. source then points into the caller's buffer, which must
    // live until the value has been stored.
    default:
      *source = text;
      return true;
  }
}

int32_t open_numbered(void* instance, int32_t file, int type) {
  const rvm_header* h = header(instance);
  const char* name = nullptr;
  if (file >= 0 && file < h->file_count && h->file_names != 0)
    name = static_cast<const char* const*>(pvv::at(h->file_names))[file];
  // A number outside the table leaves name null, so it fails in the same way as a file that will
  // not open.
  if (name == nullptr || !logicalFileOpen(instance, name, type)) forceErrorBacktrack(instance);
  return 0;
}

}  // namespace

namespace rvm {

int32_t mark_number(void* instance, uint32_t mark) {
  const rvm_library* lib = library(instance);
  // The word just before a mark holds the offset of its segment; a mark below 4 would put that
  // address below zero.
  if (lib == nullptr || mark < 4 || lib->mark_size <= 0) return -1;
  const uint32_t owner = pvv::load<uint32_t>(pvv::at(mark - 4));
  int32_t e = 0;
  for (uint32_t off = lib->first_segment; off != 0; off = segment_at(off)->next, ++e) {
    if (off != owner) continue;
    // Marks are counted back from the segment's end, then the full segments before it are added.
    // With 16-byte marks and 160-byte segments, a mark 32 bytes before the end of the third
    // segment is 2 + 2 * 10 = 22.
    const int32_t in_segment = static_cast<int32_t>(segment_at(off)->end - mark) / lib->mark_size;
    return in_segment + e * (lib->segment_size / lib->mark_size);
  }
  for (uint32_t off = lib->spare_list; off != 0; off = segment_at(off)->next)
    if (off == owner) return -2;
  return -1;
}

}  // namespace rvm

extern "C" {

int32_t print_lit(void* instance, int32_t file, const char* text) {
  return vf_puts(instance, file, text != nullptr ? text : "", 1);
}

int32_t print_var(void* instance, int32_t file, void* variable) {
  const int16_t type = var_type(variable);
  char text[kFieldTextSize];
  text[0] = '\0';
  int32_t result = 1;
  bool write = true;
  switch (type) {
    case kTypePointer: {
      const uint32_t mark = var_pointer(variable);
      if (mark == 0)
        std::snprintf(text, sizeof text, "NULL");
      else if (mark == 1)
        std::snprintf(text, sizeof text, "dangling");
      else
        std::snprintf(text, sizeof text, "%d", mark_number(instance, mark));
      break;
    }
    case kTypeShort:
      std::snprintf(text, sizeof text, "%d", var_short(variable));
      break;
    case kTypeInt:
      std::snprintf(text, sizeof text, "%ld", static_cast<long>(var_word(variable)));
      break;
    default:
      if (type >= 0) {
        const int16_t field = var_selector(variable);
        if (field == kPrintNothing) {
          write = false;
        } else {
          // A token begins 8 bytes before its data, and field_text expects the token.
          const uint32_t token = pvv::ref(var_data(variable)) - 8u;
          shown_text(instance, type, token, field, text, sizeof text);
        }
      }
      break;
  }
  if (write) result = vf_puts(instance, file, text, 1);
  if (type >= 0) set_var_selector(variable, kNoSelector);
  return result;
}

int32_t print_stream(void* instance, int32_t file, int32_t stream, int32_t field, const char* separator) {
  rvm_location* l = lpta(instance);
  rvm_location* r = rpta(instance);
  // Raised before anything is written, so a bad range leaves no partial output.
  if (!vprt_range(instance, l, r)) forceErrorBacktrack(instance);
  return vprt_strm(instance, file, l->node, r->node, stream, field, separator);
}

int32_t vprt_strm(void* instance, int32_t file, uint32_t from, uint32_t to, int32_t stream, int32_t field,
                  const char* separator) {
  if (separator == nullptr) separator = "";
  const rvm_chart_state* c = chart(instance);
  const uint32_t end = c != nullptr ? c->end_mark : 0;
  // An empty range or a missing stream skips the walk but still reaches the final write, which
  // carries the flush.
  if (c != nullptr && from != to && from != end && stream_exists(instance, stream)) {
    Walk w(instance, kWalkLimit + 1);
    for (uint32_t x = from; x != to && x != end;) {
      const uint32_t n = right(instance, x, stream);
      if (n == 0) break;
      w.step();
      // The right neighbour is either another mark, which only moves the position, or a token,
      // which is printed before the walk goes on from the mark at its right.
      if (is_mark(n)) {
        x = n;
        continue;
      }
      char piece[kPrintPieceSize];
      char text[kFieldTextSize];
      shown_text(instance, stream, n, field, text, sizeof text);
      // The field text goes in first, so when both do not fit, the separator loses its end before
      // the text does.
      const std::size_t used = append_cut(piece, 0, sizeof piece, text);
      append_cut(piece, used, sizeof piece, separator);
      vf_puts(instance, file, piece, 0);
      x = tok_right(n);
    }
  }
  // On a terminal the last separator disappears again.
  const std::size_t blanks = std::strlen(separator);
  // For the separator ", " this writes two backspaces and then two spaces. In a disk file these
  // stay as characters.
  write_run(instance, file, '\b', blanks, 0);
  write_run(instance, file, ' ', blanks, 1);
  return 0;
}

// Unlike the printers, this leaves an escaped literal as it is written, backslash included.
void disptok(void* instance, const void* token_data, int32_t stream, int32_t field, char* destination) {
  if (destination == nullptr) return;
  destination[0] = '\0';
  if (token_data == nullptr || !stream_exists(instance, stream) || !field_exists(stream, field)) return;
  field_text(stream, pvv::ref(token_data) - 8u, field, destination, kFieldTextSize);
}

int32_t open_input(void* instance, int32_t file) { return open_numbered(instance, file, 0); }
int32_t open_output(void* instance, int32_t file) { return open_numbered(instance, file, 1); }

int32_t read_tvar(void* instance, int32_t file, void* variable) {
  const int16_t type = var_type(variable);
  // A scalar variable, or a field that holds no token, names no stream
  // declaration to read by: nothing is read.
  if (type < 0 || !stream_exists(instance, type)) return 1;
  const int16_t field = var_selector(variable);
  int32_t s = type;
  unsigned char* destination = var_data(variable);
  if (field >= 0) {
    const rvm_stream_decl* outer = stream_decl(type);
    // A selected field can be read only if its type is itself a stream number. Scalar types are
    // negative, so stream_exists turns them away.
    if (!field_exists(type, field) || !stream_exists(instance, outer->fields[field].type)) {
      set_var_selector(variable, kNoSelector);
      return 1;
    }
    s = outer->fields[field].type;
    // From here s and destination describe the inner token: its own declaration guides the read,
    // and the result lands inside the outer token's data.
    destination += outer->field_offsets[field];
  }
  const rvm_stream_decl* d = stream_decl(s);
  char text[kReadBufferSize];
  Read how = read_text(instance, file, d, text);
  // An interrupt that arrives after the text was gathered still discards it, before anything is
  // converted or stored.
  if (how == Read::Done && checkInterrupt(instance)) how = Read::HardFail;
  alignas(8) unsigned char value[8] = {};
  const void* source = value;
  if (how == Read::Done && !convert_text(d, text, value, &source)) how = Read::Fail;
  if (how == Read::Done) {
    // The variable's data is first touched here, so a failed read leaves the old value in place
    // and only clears the selection.
    vinitflds(s, destination, source);
    // Swallows one line feed directly after the value, so the next read starts on a new line. Any
    // other character is put back.
    const int c = vf_getc(instance, file);
    if (c != '\n' && c != -1) vf_ungetc(instance, file);
  } else if (how == Read::HardFail) {
    if (rvm_init_record* r = init_record(instance)) {
      r->five = 0;
      r->run = 0;
    }
  }
  set_var_selector(variable, kNoSelector);
  return how == Read::Done ? 0 : 1;
}

}  // extern "C"
