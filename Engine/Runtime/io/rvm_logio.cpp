// Logical files: the record, the physical file classes of the record, names,
// assignment, opening, line reads and writes.
#include "Engine/Runtime/io/rvm_logio.h"

#include <cstdio>
#include <cstring>

#include "Engine/Runtime/memory/pvv_arena.h"

namespace {

// Routes a program's text between named table entries and pluggable physical files, each of which
// works on its own copy of a class template. logio_new makes the record and its templates,
// logicalIOInit then makes the table, and the calls that work on entries refuse until both exist.
// Inputs and outputs are assigned to an entry, logicalFileOpen opens them, and vf_gets fills the
// entry's line buffer, from which vf_getc hands out characters. Output records belong to the
// record rather than to an entry, so several entries can write to one. logicalIOCleanup closes and
// frees the entries before the outputs they point to.
constexpr const char* kAlreadyDefined = "%s is already defined";
// The one format here without a %s; report gives it an empty argument.
constexpr const char* kTooMany = "There are too many interactive logical files";
constexpr const char* kNotOpenForInput = "Logical file %s is not open for input";
constexpr const char* kNoInputsAssigned = "No input files are assigned to logical file %s";
constexpr const char* kNoInputOpen = "No input file is open for logical file %s";
constexpr const char* kCantEcho = "Can't echo input to file %s";
constexpr const char* kNotOpenForOutput = "Logical file %s is not open for output";
constexpr const char* kCantOpenAssigned = "Can't open assigned input file %s";
constexpr const char* kOpenedForOutput = "The file %s is currently opened for output";
constexpr const char* kOpenedForInput = "The file %s is currently opened for input";
constexpr const char* kNoInputFile = "Opening file %s with no input file";
constexpr const char* kNoOutputFile = "Can't open logical file %s with no output file";

// Indexes travel through the rule programs as signed bytes.
constexpr int32_t kMaxUsableFiles = 127;

// Without a reporter the message is dropped. A null argument becomes an empty string, so the
// reporter never gets null for the %s.
void report(void* instance, const rvm_logio* r, const char* category, const char* format, const char* argument) {
  if (r->reporter != nullptr) r->reporter(instance, category, format, argument != nullptr ? argument : "");
}

// A capacity of 200 gives 127 usable entries, so the highest index handed out is 126 and still
// fits a signed byte. Entries beyond that are allocated but never assigned.
int32_t usable(const rvm_logio* r) { return r->capacity < kMaxUsableFiles ? r->capacity : kMaxUsableFiles; }

// The common bounds check: a missing record, a missing table and an index out of range all give
// null, so callers test only the result. It doesn't check that the entry is in use.
rvm_lfile* entry_at(rvm_logio* r, int index) {
  if (r == nullptr || r->table == nullptr || index < 0 || index >= usable(r)) return nullptr;
  return &r->table[index];
}

char* text_copy(const char* text) { return pvv_arena_strdup(text); }

// ---- physical file classes -------------------------------------------------

int disk_open(void* owner, rvm_io_handle* h, int mode) {
  // Stored even when the file is already open, because disk_eof finds the interrupt flag through
  // the owner.
  h->owner = owner;
  // An open file is kept as it is, with its position and mode. An output shared by two logical
  // files is therefore not truncated when the second one opens it.
  if (h->handle != nullptr) return 1;
  static const char* const modes[] = {"r", "w", "a"};
  if (mode < 0 || mode > 2 || h->path == nullptr) return 0;
  h->handle = std::fopen(h->path, modes[mode]);
  return h->handle != nullptr ? 1 : 0;
}

// One line in pieces of up to 63 characters. A line that ends in a line feed
// gets a space in front of it unless one is there already; a last line
// without a line feed is delivered as it is.
int disk_read(rvm_io_handle* h, DynaBuf* line, const char* /*prompt*/) {
  auto* f = static_cast<std::FILE*>(h->handle);
  if (f == nullptr) return 0;
  char piece[64];
  // Tells a last line without a line feed from a true end: if pieces were added before fgets met
  // the end, the read still succeeds.
  bool any = false;
  for (;;) {
    if (std::fgets(piece, sizeof piece, f) == nullptr) {
      if (std::ferror(f)) return 0;
      return any ? 1 : 0;
    }
    any = true;
    const std::size_t n = std::strlen(piece);
    // A piece that begins with a NUL byte has length 0, and piece[n - 1] would then read in front
    // of the array.
    if (n == 0) continue;
    if (piece[n - 1] != '\n') {
      if (!dynaBufAddString(line, piece, 0)) return 0;
      continue;
    }
    // The line feed is cut off so that the space can go in front of it: "ab\n" becomes "ab \n",
    // while "ab \n" stays as it is.
    piece[n - 1] = '\0';
    if (!dynaBufAddString(line, piece, 0)) return 0;
    // The test looks at the whole line, not at the piece. When 63 characters came first and the
    // last piece was only "\n", the character that counts is in the earlier piece.
    const uint32_t len = dynaBufLength(line);
    if (len == 0 || dynaBufContents(line)[len - 1] != ' ')
      if (!dynaBufAddChar(line, ' ', 0)) return 0;
    return dynaBufAddChar(line, '\n', 0);
  }
}

int disk_write(rvm_io_handle* h, const char* text, int flush) {
  auto* f = static_cast<std::FILE*>(h->handle);
  if (f == nullptr || text == nullptr) return 0;
  if (std::fputs(text, f) < 0) return 0;
  if (flush && std::fflush(f) != 0) return 0;
  return 1;
}

// The end of a disk file is looked for ahead of the next read, so that a
// logical file with several disk inputs moves on to the next one after the
// last line of the current one. An interrupt of the owner also ends it.
int disk_eof(rvm_io_handle* h) {
  if (rvm_logio* r = rvm::logio_of(h->owner); r != nullptr && r->interrupt != 0) {
    // The interrupt is used up here, so it ends one input only. vf_gets then moves on to the next
    // input, or fails if there is none.
    r->interrupt = 0;
    return 1;
  }
  auto* f = static_cast<std::FILE*>(h->handle);
  if (f == nullptr) return 1;
  // The end shows only once a read fails, so one character is read and pushed back. The next
  // disk_read still sees it.
  const int c = std::fgetc(f);
  if (c == EOF) return 1;
  std::ungetc(c, f);
  return 0;
}

int disk_close(rvm_io_handle* h) {
  if (h->handle != nullptr) std::fclose(static_cast<std::FILE*>(h->handle));
  // A null handle makes a second close do nothing and lets disk_open open the path anew.
  h->handle = nullptr;
  return 1;
}

// The buffer comes from the assignment and must be there already. Reading starts at its beginning,
// writing empties it, and appending moves to its end.
int dynabuf_open(void* owner, rvm_io_handle* h, int mode) {
  h->owner = owner;
  auto* b = static_cast<DynaBuf*>(h->handle);
  if (b == nullptr) return 0;
  if (mode == 0)
    dynaBufMoveAbs(b, 0);
  else if (mode == 1)
    dynaBufReset(b);
  else if (mode == 2)
    dynaBufMoveAbs(b, -1);
  return 1;
}

int dynabuf_read(rvm_io_handle* h, DynaBuf* line, const char* /*prompt*/) {
  auto* b = static_cast<DynaBuf*>(h->handle);
  if (b == nullptr) return 0;
  for (;;) {
    // The character is looked at before it is passed, so a 0 stops the read without being
    // consumed. A line feed is consumed but not stored, since end_line adds its own: "ab\ncd" is
    // delivered as "ab \n" and then "cd \n".
    const int c = dynaBufCurrentChar(b, 0);
    if (c == 0) break;
    dynaBufCurrentChar(b, 1);
    if (c == '\n') break;
    if (!dynaBufAddChar(line, c, 0)) return 0;
  }
  return rvm::end_line(line);
}

int dynabuf_write(rvm_io_handle* h, const char* text, int /*flush*/) {
  auto* b = static_cast<DynaBuf*>(h->handle);
  if (b == nullptr) return 0;
  return dynaBufAddString(b, text, 0);
}

int dynabuf_eof(rvm_io_handle* h) {
  auto* b = static_cast<DynaBuf*>(h->handle);
  return b == nullptr || dynaBufAtEnd(b) ? 1 : 0;
}

int succeed(rvm_io_handle* /*h*/) { return 1; }
int never_at_end(rvm_io_handle* /*h*/) { return 0; }

int plain_open(void* owner, rvm_io_handle* h, int /*mode*/) {
  h->owner = owner;
  return 1;
}

int terminal_read(rvm_io_handle* /*h*/, DynaBuf* line, const char* prompt) {
  if (prompt != nullptr && *prompt != '\0') {
    std::fputs(prompt, stdout);
    // The prompt needs no line feed of its own, so it is flushed to be visible before the wait for
    // input.
    std::fflush(stdout);
  }
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
    if (!dynaBufAddChar(line, c, 0)) return 0;
  return rvm::end_line(line);
}

int stream_write(std::FILE* f, const char* text, int flush) {
  if (text == nullptr) return 0;
  if (std::fputs(text, f) < 0) return 0;
  if (flush) std::fflush(f);
  return 1;
}

int terminal_write(rvm_io_handle* /*h*/, const char* text, int flush) { return stream_write(stdout, text, flush); }
int error_write(rvm_io_handle* /*h*/, const char* text, int flush) { return stream_write(stderr, text, flush); }

// The bare line feed makes the line non-empty, which is what vf_gets needs to count the read as a
// success.
int null_read(rvm_io_handle* /*h*/, DynaBuf* line, const char* /*prompt*/) { return dynaBufAddChar(line, '\n', 0); }
int null_write(rvm_io_handle* /*h*/, const char* /*text*/, int /*flush*/) { return 1; }

// The error stream is for output; a read delivers nothing.
int error_read(rvm_io_handle* /*h*/, DynaBuf* /*line*/, const char* /*prompt*/) { return 1; }

// Clears the handle record as well, so a template carries no owner, path or handle; make_input and
// make_output set the last two in the copy, and open sets the owner.
void fill(rvm_io_class* c, decltype(rvm_io_class::open) open, decltype(rvm_io_class::read) read,
          decltype(rvm_io_class::write) write, decltype(rvm_io_class::eof) eof, decltype(rvm_io_class::close) close) {
  *c = rvm_io_class{};
  c->open = open;
  c->read = read;
  c->write = write;
  c->eof = eof;
  c->close = close;
}

// ---- physical files ----------------------------------------------------------

rvm_io_input* make_input(const char* name, const rvm_io_class* cls, void* handle) {
  auto* in = static_cast<rvm_io_input*>(pvv_arena_calloc(1, sizeof(rvm_io_input)));
  if (in == nullptr) return nullptr;
  in->name = text_copy(name);
  if (in->name == nullptr) {
    pvv_arena_free(in);
    return nullptr;
  }
  in->cls = *cls;
  in->cls.h.path = in->name;
  in->cls.h.handle = handle;
  return in;
}

rvm_io_output* make_output(const char* name, const rvm_io_class* cls, void* handle) {
  auto* out = static_cast<rvm_io_output*>(pvv_arena_calloc(1, sizeof(rvm_io_output)));
  if (out == nullptr) return nullptr;
  out->name = text_copy(name);
  if (out->name == nullptr) {
    pvv_arena_free(out);
    return nullptr;
  }
  out->cls = *cls;
  out->cls.h.path = out->name;
  out->cls.h.handle = handle;
  return out;
}

// What a class holds on to beyond an open file: the dialog's own buffer, and
// a disk file that was never closed.
void release_handle(rvm_io_class* c) {
  // The class is recognised by its open function, since a copy has no other tag. After a normal
  // close the handle is null and this does nothing.
  if (c->open == disk_open) {
    disk_close(&c->h);
  } else if (rvm::is_dialog_class(c) && c->h.handle != nullptr) {
    dynaBufDelete(static_cast<DynaBuf*>(c->h.handle));
    c->h.handle = nullptr;
  }
}

// A disk file of the logical file's own name in the working directory.
bool may_fall_back_to_disk(const rvm_logio* r, const char* name) {
  if (!r->disk_fallback || name == nullptr || *name == '\0') return false;
  if (std::strchr(name, '/') != nullptr) return false;
  return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

// Frees the entry's inputs, its output nodes and its line buffer. The output records themselves
// stay, because other entries may still point to them; logicalIOCleanup frees those.
void close_entry(rvm_lfile* e) {
  for (rvm_io_input* in = e->inputs; in != nullptr;) {
    // The link is read first because the record is freed before the loop goes on.
    rvm_io_input* next = in->next;
    in->cls.close(&in->cls.h);
    release_handle(&in->cls);
    pvv_arena_free(in->name);
    pvv_arena_free(in);
    in = next;
  }
  e->inputs = nullptr;
  e->current = nullptr;
  for (rvm_io_node* node = e->outputs; node != nullptr;) {
    rvm_io_node* next = node->next;
    // Shared outputs are closed once, by the first entry that lets go.
    if (node->file->open) {
      node->file->cls.close(&node->file->cls.h);
      node->file->open = 0;
    }
    pvv_arena_free(node);
    node = next;
  }
  e->outputs = nullptr;
  dynaBufDelete(e->line);
  e->line = nullptr;
  e->mode = 0;
}

}  // namespace

namespace rvm {

int end_line(DynaBuf* line) {
  // Position -1 means the end, so the position afterwards equals the length. An empty line becomes
  // " \n", and "hi " becomes "hi \n".
  dynaBufMoveAbs(line, -1);
  const uint32_t p = line->position;
  if (p == 0 || dynaBufContents(line)[p - 1] != ' ')
    if (!dynaBufAddChar(line, ' ', 0)) return 0;
  return dynaBufAddChar(line, '\n', 0);
}

bool input_blank_added(void* instance, int file) {
  rvm_lfile* e = entry_at(logio_of(instance), file);
  return e != nullptr && e->mode == 1 && e->current != nullptr && is_link_blank_added(&e->current->cls);
}

bool input_piece_passed(void* instance, int file) {
  rvm_lfile* e = entry_at(logio_of(instance), file);
  if (e == nullptr || e->mode != 1 || e->current == nullptr || e->line == nullptr) return false;
  // These two tests come first, so the class's eof is asked only when the line is used up and its
  // blank was added.
  if (!dynaBufAtEnd(e->line) || !is_link_blank_added(&e->current->cls)) return false;
  rvm_io_class& cls = e->current->cls;
  return cls.eof != nullptr && cls.eof(&cls.h) == 0;
}

}  // namespace rvm

extern "C" {

// ---- record life -------------------------------------------------------------

int logio_new(void* instance) {
  // Answers 0 for success and -2 when the arena has no room, unlike most calls here, where 1 is
  // success. The zeroed record has no table yet and the disk fallback is off.
  auto* r = static_cast<rvm_logio*>(pvv_arena_calloc(1, sizeof(rvm_logio)));
  if (r == nullptr) return -2;
  // 0xFF marks a stream with no logical file; logicalStandardStream turns it into -1.
  std::memset(r->standard, 0xFF, sizeof r->standard);
  fill(&r->disk, disk_open, disk_read, disk_write, disk_eof, disk_close);
  fill(&r->dynabuf, dynabuf_open, dynabuf_read, dynabuf_write, dynabuf_eof, succeed);
  fill(&r->terminal, plain_open, terminal_read, terminal_write, never_at_end, succeed);
  fill(&r->null_class, plain_open, null_read, null_write, never_at_end, succeed);
  fill(&r->error_stream, plain_open, error_read, error_write, never_at_end, succeed);
  pvv::store<uint32_t>(instance, rvm::kHeaderLogioLink, pvv::ref(r));
  return 0;
}

void logio_delete(void* instance) {
  rvm_logio* r = rvm::logio_of(instance);
  if (r == nullptr) return;
  // An engine that was never ended still holds its files.
  if (r->table != nullptr) logicalIOCleanup(instance);
  std::memset(static_cast<void*>(r), 0, sizeof *r);
  pvv_arena_free(r);
  // Cleared so that the header doesn't keep pointing at the freed record.
  pvv::store<uint32_t>(instance, rvm::kHeaderLogioLink, 0);
}

int logicalIOInit(void* instance, int32_t capacity, rvm_io_reporter reporter) {
  rvm_logio* r = rvm::logio_of(instance);
  if (r == nullptr || capacity <= 0) return 0;
  // A second call starts over: the old files are closed and freed before the new table is made.
  if (r->table != nullptr) logicalIOCleanup(instance);
  r->reporter = reporter;
  r->capacity = capacity;
  r->table = static_cast<rvm_lfile*>(pvv_arena_calloc(static_cast<std::size_t>(capacity), sizeof(rvm_lfile)));
  if (r->table == nullptr) return 0;
  static const char* const names[] = {"pgmin", "pgmout", "cmdin", "cmdout", "prompt", "prmout"};
  static const int streams[] = {kStdPgmin, kStdPgmout, kStdCmdin, kStdCmdout, kStdPrompt, kStdPrmout};
  // The names are added in table order, not in the order of the stream numbers. In the empty table
  // "pgmin" gets index 0 and "pgmout" index 1, so standard[kStdPgmout], which is standard[5],
  // holds 1. A capacity below 6 fails here and the table is taken down again.
  for (int i = 0; i < 6; ++i) {
    const int index = addLogicalFile(instance, names[i]);
    if (index < 0) {
      logicalIOCleanup(instance);
      // logicalIOCleanup leaves the stream indexes alone, and those already stored would refer to
      // a table that is gone.
      std::memset(r->standard, 0xFF, sizeof r->standard);
      return 0;
    }
    r->standard[streams[i]] = static_cast<uint8_t>(index);
  }
  // "prmout" is added last and gets index 5, so this is 6, the first index for other files.
  r->builtin = r->standard[kStdPrmout] + 1;
  return 1;
}

// The first callback stays: a later call answers 0 and changes nothing.
int logicalIOSetErrorCallback(void* instance, rvm_io_error_callback callback) {
  rvm_logio* r = rvm::logio_of(instance);
  if (r == nullptr || r->error_callback != nullptr) return 0;
  r->error_callback = callback;
  return 1;
}

int logicalIOSetDiskFallback(void* instance, int allow) {
  rvm_logio* r = rvm::logio_of(instance);
  if (r == nullptr) return 0;
  r->disk_fallback = allow != 0;
  return 1;
}

int builtInLogicalFiles(void* instance) {
  rvm_logio* r = rvm::logio_of(instance);
  return r != nullptr ? r->builtin : 0;
}

// A k outside 0 to 4, 5 included, selects "pgmout": after logicalIOInit both 5 and 7 give index 1.
int logicalStandardStream(void* instance, int k) {
  rvm_logio* r = rvm::logio_of(instance);
  if (r == nullptr) return -1;
  const uint8_t index = r->standard[k >= 0 && k <= 4 ? k : kStdPgmout];
  return index == 0xFF ? -1 : index;
}

// Points at the template inside the record, so it is valid only until logio_delete. The assignment
// calls copy it.
rvm_io_class* logicalNullClass(void* instance) {
  rvm_logio* r = rvm::logio_of(instance);
  return r != nullptr ? &r->null_class : nullptr;
}

// Reads the flag without clearing it; disk_eof is what clears it after acting on it.
int checkInterrupt(void* instance) {
  rvm_logio* r = rvm::logio_of(instance);
  return r != nullptr ? r->interrupt.load() : 0;
}

void setInterrupt(void* instance, int value) {
  if (rvm_logio* r = rvm::logio_of(instance)) r->interrupt = value;
}

// The record itself stays, with its reporter and templates, so logicalIOInit can build a new
// table. Until then the null table makes entry_at refuse every index.
void logicalIOCleanup(void* instance) {
  rvm_logio* r = rvm::logio_of(instance);
  if (r == nullptr) return;
  // The entries go first because close_entry reads the output records through its nodes, and the
  // loop below frees those records.
  if (r->table != nullptr)
    for (int32_t i = 0; i < r->capacity; ++i) close_entry(&r->table[i]);
  for (rvm_io_output* out = r->outputs; out != nullptr;) {
    rvm_io_output* next = out->next;
    release_handle(&out->cls);
    pvv_arena_free(out->name);
    pvv_arena_free(out);
    out = next;
  }
  r->outputs = nullptr;
  pvv_arena_free(r->table);
  r->table = nullptr;
}

// ---- names -------------------------------------------------------------------

int addLogicalFile(void* instance, const char* name) {
  rvm_logio* r = rvm::logio_of(instance);
  if (r == nullptr || r->table == nullptr || name == nullptr) return -1;
  if (*name != '\0' && vffind_lf(instance, name) >= 0) {
    report(instance, r, "LFILE", kAlreadyDefined, name);
    return -1;
  }
  int index = -1;
  // An empty name marks a free entry, and the lowest free index is taken.
  for (int32_t i = 0; i < usable(r); ++i)
    if (r->table[i].name[0] == '\0') {
      index = i;
      break;
    }
  if (index < 0) {
    report(instance, r, "LOGIO", kTooMany, nullptr);
    return -1;
  }
  rvm_lfile* e = &r->table[index];
  std::strncpy(e->name, name, kLogicalNameMax);
  // strncpy adds no NUL when the name has 19 characters or more, so the last byte is set here.
  e->name[kLogicalNameMax] = '\0';
  e->mode = 0;
  e->inputs = nullptr;
  e->current = nullptr;
  e->outputs = nullptr;
  e->output_reported = 0;
  // A line buffer left in the entry is emptied and used again. If none can be made, the name is
  // cleared so that the entry counts as free.
  if (e->line != nullptr) {
    dynaBufReset(e->line);
  } else if ((e->line = dynaBufNew(0)) == nullptr) {
    e->name[0] = '\0';
    return -1;
  }
  return index;
}

int vfdef_lf(void* instance, const char* name) { return addLogicalFile(instance, name); }

int vffind_lf(void* instance, const char* name) {
  rvm_logio* r = rvm::logio_of(instance);
  // An empty name is refused because it would match the first free entry.
  if (r == nullptr || r->table == nullptr || name == nullptr || *name == '\0') return -1;
  for (int32_t i = 0; i < usable(r); ++i)
    if (std::strcmp(r->table[i].name, name) == 0) return i;
  return -1;
}

// The pointer leads into the table and is valid until logicalIOCleanup. A free entry gives an
// empty string, not null.
const char* logicalFileName(void* instance, int index) {
  rvm_lfile* e = entry_at(rvm::logio_of(instance), index);
  return e != nullptr ? e->name : nullptr;
}

// ---- assignment --------------------------------------------------------------

int logicalFileAddPhysical(void* instance, int index, const char* name, const rvm_io_class* cls, void* handle,
                           int mode) {
  if (mode == 0) return assignInputFile(instance, name, index, cls, handle);
  return assignOutputFile(instance, name, index, cls, handle, mode != 1);
}

int assignInputFile(void* instance, const char* name, int index, const rvm_io_class* cls, void* handle) {
  rvm_logio* r = rvm::logio_of(instance);
  rvm_lfile* e = entry_at(r, index);
  if (e == nullptr || name == nullptr || cls == nullptr) return 0;
  rvm_io_input* in = make_input(name, cls, handle);
  if (in == nullptr) return 0;
  // Added at the end of the list, because vf_gets reads the inputs in the order of their
  // assignment.
  rvm_io_input** tail = &e->inputs;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = in;
  // Only an entry open for input with no current file opens the new input at once. Otherwise it
  // waits for logicalFileOpen, or for vf_gets to reach it.
  if (e->mode == 1 && e->current == nullptr) {
    if (!in->cls.open(instance, &in->cls.h, 0)) {
      report(instance, r, "LFILE ASSIGN", kCantOpenAssigned, in->name);
      return 0;
    }
    e->current = in;
  }
  return 1;
}

int assignOutputFile(void* instance, const char* name, int index, const rvm_io_class* cls, void* handle,
                     int append) {
  rvm_logio* r = rvm::logio_of(instance);
  rvm_lfile* e = entry_at(r, index);
  if (e == nullptr) return 0;
  rvm_io_output* file = nullptr;
  if (name != nullptr)
    for (rvm_io_output* out = r->outputs; out != nullptr; out = out->next) {
      if (std::strcmp(out->name, name) != 0) continue;
      // A file of the same name bound to another buffer or link is another
      // file: "sprout" and "errorout" both write to "SPKoutput", each to
      // its own link.
      if (handle != nullptr && out->cls.h.handle != nullptr && out->cls.h.handle != handle) continue;
      file = out;
      break;
    }
  if (file != nullptr) {
    // An output this entry already has is not added twice, or each text would be written to it
    // twice.
    for (rvm_io_node* node = e->outputs; node != nullptr; node = node->next)
      if (node->file == file) return 1;
  } else {
    // A class is needed only for a new output; a file found by name keeps the class and handle it
    // was made with.
    if (name == nullptr || cls == nullptr) return 0;
    file = make_output(name, cls, handle);
    if (file == nullptr) return 0;
    file->next = r->outputs;
    r->outputs = file;
  }
  auto* node = static_cast<rvm_io_node*>(pvv_arena_calloc(1, sizeof(rvm_io_node)));
  if (node == nullptr) return 0;
  node->append = append != 0;
  node->file = file;
  node->next = e->outputs;
  e->outputs = node;
  // An entry that is already open won't pass through the opening loop of logicalFileOpen again, so
  // its new output is opened here. This holds for an input entry too, whose outputs receive the
  // echo.
  if (e->mode != 0) {
    if (!file->cls.open(instance, &file->cls.h, append ? 2 : 1)) return 0;
    file->open = 1;
  }
  return 1;
}

// ---- opening -----------------------------------------------------------------

int logicalFileOpen(void* instance, const char* name, int type) {
  rvm_logio* r = rvm::logio_of(instance);
  if (r == nullptr || name == nullptr || *name == '\0') return 0;
  int index = vffind_lf(instance, name);
  if (index < 0) index = addLogicalFile(instance, name);
  rvm_lfile* e = entry_at(r, index);
  if (e == nullptr) return 0;
  // Lets vf_puts report a refused write once more after this attempt.
  e->output_reported = 0;

  // An entry that is already open is never opened again. Input on an output entry and output on an
  // input entry are refused; the other combinations answer 1 and leave the entry as it is.
  if (e->mode != 0) {
    if (type == 0 && e->mode == 2) {
      report(instance, r, "LFILE OPEN", kOpenedForOutput, e->name);
      return 0;
    }
    if (type == 1 && e->mode == 1) {
      report(instance, r, "LFILE OPEN", kOpenedForInput, e->name);
      return 0;
    }
    return 1;
  }

  if (type == 0) {
    if (e->inputs == nullptr) {
      // Tries the file before binding it, because an assigned input stays with the entry and a
      // missing file would remain in its list.
      std::FILE* probe = may_fall_back_to_disk(r, e->name) ? std::fopen(e->name, "r") : nullptr;
      if (probe == nullptr) {
        report(instance, r, "LFILE OPEN", kNoInputFile, e->name);
        return 0;
      }
      std::fclose(probe);
      if (!assignInputFile(instance, e->name, index, &r->disk, nullptr)) return 0;
    }
    // Only the first input is opened here; vf_gets opens each further one when the one before it
    // has ended.
    rvm_io_input* first = e->inputs;
    if (!first->cls.open(instance, &first->cls.h, 0)) return 0;
    e->current = first;
  } else if (e->outputs == nullptr) {
    if (!may_fall_back_to_disk(r, e->name) ||
        !assignOutputFile(instance, e->name, index, &r->disk, nullptr, type == 2)) {
      report(instance, r, "LFILE OPEN", kNoOutputFile, e->name);
      return 0;
    }
  }

  // Runs for input as well, since the outputs of an input entry echo its lines. Either the call or
  // the node can ask for appending: type 1 with a node marked append opens in mode 2.
  for (rvm_io_node* node = e->outputs; node != nullptr; node = node->next) {
    rvm_io_output* file = node->file;
    if (!file->cls.open(instance, &file->cls.h, type == 2 || node->append ? 2 : 1)) return 0;
    file->open = 1;
  }

  // Set only after the files have opened, so a failure above leaves the entry at mode 0. The
  // emptied line makes the first vf_getc fetch a new one.
  if (type == 0) {
    e->mode = 1;
    dynaBufReset(e->line);
  } else {
    e->mode = 2;
  }
  return 1;
}

// ---- reading and writing -------------------------------------------------------

int vf_gets(void* instance, int index, const char* prompt) {
  rvm_logio* r = rvm::logio_of(instance);
  rvm_lfile* e = entry_at(r, index);
  if (e == nullptr) return 0;
  if (e->mode != 1) {
    report(instance, r, "LOGIO", kNotOpenForInput, e->name);
    return 0;
  }
  if (e->inputs == nullptr) {
    report(instance, r, "LOGIO", kNoInputsAssigned, e->name);
    return 0;
  }
  if (e->current == nullptr) {
    report(instance, r, "LOGIO", kNoInputOpen, e->name);
    return 0;
  }
  dynaBufReset(e->line);
  while (dynaBufLength(e->line) == 0) {
    rvm_io_input* in = e->current;
    if (!in->cls.eof(&in->cls.h)) {
      if (!in->cls.read(&in->cls.h, e->line, prompt)) return 0;
      // A class that delivers nothing (the error stream) has no lines.
      if (dynaBufLength(e->line) == 0) return 0;
    } else {
      // The last input stays current and open. A later call asks its eof again, so a buffer that
      // has gained text in the meantime can be read on.
      if (in->next == nullptr) return 0;
      in->cls.close(&in->cls.h);
      if (!in->next->cls.open(instance, &in->next->cls.h, 0)) return 0;
      // Moves on only after the next input has opened, and the loop then asks that one for its
      // end, which skips empty files.
      e->current = in->next;
    }
  }
  // Each line read is echoed, with a flush, to the outputs of the entry. A failed echo fails the
  // whole read.
  for (rvm_io_node* node = e->outputs; node != nullptr; node = node->next)
    if (!node->file->cls.write(&node->file->cls.h, dynaBufContents(e->line), 1)) {
      report(instance, r, "LOGIO", kCantEcho, node->file->name);
      return 0;
    }
  return 1;
}

// Writes the text to each output in turn and stops at the first failure, so outputs earlier in the
// list may already have it. An open entry without outputs answers 1.
int vf_puts(void* instance, int index, const char* text, int flush) {
  rvm_logio* r = rvm::logio_of(instance);
  rvm_lfile* e = entry_at(r, index);
  if (e == nullptr) return 0;
  // The report is given once for an entry, until addLogicalFile or logicalFileOpen clears the
  // mark.
  if (e->mode == 0 && !e->output_reported) {
    report(instance, r, "LOGIO", kNotOpenForOutput, e->name);
    e->output_reported = 1;
    return 0;
  }
  for (rvm_io_node* node = e->outputs; node != nullptr; node = node->next)
    if (!node->file->cls.write(&node->file->cls.h, text, flush)) return 0;
  return 1;
}

// Hands out the current line and fetches the next one when it is used up. A file line "ab" comes
// as 'a', 'b', ' ', '\n'; -1 means that no line could be read.
int vf_getc(void* instance, int index) {
  rvm_lfile* e = entry_at(rvm::logio_of(instance), index);
  if (e == nullptr || e->line == nullptr) return -1;
  if (dynaBufAtEnd(e->line)) {
    if (!vf_gets(instance, index, "")) return -1;
    // Reading a line leaves the position at its end, so it goes back to the first character.
    dynaBufMoveAbs(e->line, 0);
  }
  return dynaBufCurrentChar(e->line, 1);
}

// Steps back within the current line only; at position 0 it answers 0, as the line before is no
// longer held. The '\n' can be put back too, because the next line is fetched only by the next
// vf_getc.
int vf_ungetc(void* instance, int index) {
  rvm_lfile* e = entry_at(rvm::logio_of(instance), index);
  if (e == nullptr || e->line == nullptr || e->line->position == 0) return 0;
  dynaBufMoveRel(e->line, -1);
  return 1;
}

// Drops the unread rest of the line, so the next vf_getc fetches a new one.
void vf_clrbuf(void* instance, int index) {
  rvm_lfile* e = entry_at(rvm::logio_of(instance), index);
  if (e != nullptr && e->line != nullptr) dynaBufReset(e->line);
}

}  // extern "C"
