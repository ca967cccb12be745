// Logical files of a rule program and the link buffers between the engine
// and a running program.
//
// A rule program reads and writes text through named logical files. Each
// logical file is bound to physical files of pluggable classes (disk file,
// dynamic buffer, terminal, null device, error stream, link buffer, dialog);
// a class is a small template of operations that every physical file copies.
// The engine exchanges text with a program through three links (an input
// and an output buffer each): link A carries the text in to "wordsin" and
// the output of "sprout", link B the output of "errorout", link C the
// output of "consprout".
//
// Both records hang off the language instance header as arena offsets; all
// of their memory is in the arena. An instance belongs to one thread at a
// time, so nothing here locks.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Engine/Runtime/memory/pvv_dynabuf.h"
#include "Engine/Runtime/memory/pvv_ref.h"

// The first three words of a class copy: what the operations work on.
struct rvm_io_handle {
  void* owner;  // the instance; every open stores it first
  char* path;   // the physical file's name
  void* handle; // FILE*, DynaBuf*, rvm_spk_link* or the dialog's DynaBuf*
};

// A physical file class: eight words, the handle record and five operations.
// Every operation answers 1 for success (eof: 1 at the end).
struct rvm_io_class {
  rvm_io_handle h;
  int (*open)(void* owner, rvm_io_handle* h, int mode);  // 0 read, 1 write, 2 append
  int (*read)(rvm_io_handle* h, DynaBuf* line, const char* prompt);
  int (*write)(rvm_io_handle* h, const char* text, int flush);
  int (*eof)(rvm_io_handle* h);
  int (*close)(rvm_io_handle* h);
};
static_assert(sizeof(rvm_io_class) == 8 * sizeof(void*));

struct rvm_io_input {
  char* name;
  rvm_io_class cls;
  rvm_io_input* next;  // next input of the same logical file
};

// Output physical files are shared between logical files by name.
struct rvm_io_output {
  char* name;
  int32_t open;
  rvm_io_class cls;
  rvm_io_output* next;  // next in the record's list of every output
};

struct rvm_io_node {
  int32_t append;
  rvm_io_output* file;
  rvm_io_node* next;
};

constexpr int kLogicalNameMax = 19;  // characters; the entry keeps a NUL too

struct rvm_lfile {
  char name[kLogicalNameMax + 1];  // empty: the entry is free
  int32_t mode;                    // 0 closed, 1 input, 2 output
  rvm_io_input* inputs;            // in assignment order
  rvm_io_input* current;
  rvm_io_node* outputs;            // newest first
  DynaBuf* line;
  int32_t output_reported;         // the not-open-for-output report was given
};

// Reports of this layer: (instance, category, printf format with one %s,
// the file name). Categories "LOGIO", "LFILE", "LFILE OPEN", "LFILE ASSIGN".
typedef int (*rvm_io_reporter)(void* instance, const char* category, const char* format, const char* argument);
typedef void (*rvm_io_error_callback)(void* instance, int code);

// Standard streams.
enum : int {
  kStdPgmin = 0,
  kStdCmdin = 1,
  kStdPrompt = 2,
  kStdPrmout = 3,
  kStdCmdout = 4,
  kStdPgmout = 5,
};

struct rvm_logio {
  uint8_t standard[6];  // logical file index of each standard stream, 0xFF none
  rvm_lfile* table;
  int32_t capacity;
  int32_t builtin;      // index of "prmout" + 1
  rvm_io_output* outputs;
  rvm_io_reporter reporter;
  // Set by a stop on another thread while the rules run; polled by them.
  std::atomic<int32_t> interrupt;
  rvm_io_class disk;
  rvm_io_class dynabuf;
  rvm_io_class terminal;
  rvm_io_class null_class;
  rvm_io_class error_stream;
  rvm_io_error_callback error_callback;
  // Opening a logical file that nothing was attached to may fall back to a
  // disk file of the logical file's name in the working directory only when
  // this is set (tools that run a rule program over files on purpose). An
  // embedded engine must not read or create files there, so it is off.
  int32_t disk_fallback;
};

struct rvm_spk_link {
  DynaBuf* input;
  DynaBuf* output;
  // The last line read ended the engine's text without a line feed, and the
  // blank that ends every line was added: no character of the text stands
  // for it.
  int32_t blank_added;
};

typedef void (*rvm_generic_fn)();

struct rvm_callback_pair {
  rvm_generic_fn function;  // cast to the callback's own type before calling
  void* data;
};

// The link buffer record. Its first fields are the engine commands' state;
// the link classes, links and flags belong to this file.
struct rvm_linkbuf {
  int32_t want_phoneme_indices;
  int32_t started;
  int32_t ended;
  // Read and written by a stop from another thread while the rules run.
  std::atomic<int32_t> flush_request;
  std::atomic<int32_t> busy;
  rvm_callback_pair word_callback;
  rvm_callback_pair word_index_callback;
  rvm_callback_pair user_index_callback;
  rvm_callback_pair anno_callback;
  rvm_callback_pair enhanced_spr_callback;
  rvm_callback_pair voice_callback;
  rvm_io_class link_class;
  rvm_io_class dialog_class;
  int32_t error_first;
  int32_t error_second;
  int32_t error_code;
  int32_t stream_arrays_made;
  uint8_t marker;  // 255
  rvm_spk_link* link_a;  // "wordsin" in, "sprout" out
  rvm_spk_link* link_b;  // "errorout" out
  rvm_spk_link* link_c;  // "consprout" out
  int32_t io_initialised;
  // The machine's share of initializeIO: marks streams 0 and 1 as
  // non-sequential, sets the projection mode to 0 and, when the chart is
  // initialised, the spine mode to 1. Answers 1 when the chart is
  // initialised. Installed by whoever builds the machine state; without it
  // there is no chart and initializeIO fails.
  int (*machine_step)(void* instance);
};

namespace rvm {

// Where the instance header keeps the links (arena offsets) to the two
// records of this file.
constexpr std::size_t kHeaderLogioLink = 116;
constexpr std::size_t kHeaderLinkbufLink = 120;

inline rvm_logio* logio_of(void* instance) {
  if (instance == nullptr) return nullptr;
  return static_cast<rvm_logio*>(pvv::at(pvv::load<uint32_t>(instance, kHeaderLogioLink)));
}

inline rvm_linkbuf* linkbuf_of(void* instance) {
  if (instance == nullptr) return nullptr;
  return static_cast<rvm_linkbuf*>(pvv::at(pvv::load<uint32_t>(instance, kHeaderLinkbufLink)));
}

// Ends a line delivered by the terminal, dynamic-buffer and link classes:
// a space (unless one stands there already) and a line feed, so every such
// line ends " \n". 1, or 0 when the buffer could not grow.
int end_line(DynaBuf* line);

// The dialog class owns the buffer it makes; whoever frees a physical file
// of that class frees the buffer too.
bool is_dialog_class(const rvm_io_class* cls);
bool is_link_blank_added(const rvm_io_class* cls);

// Whether the blank that ends the line a logical file read last was added
// by a link (the engine's text ended there without one).
bool input_blank_added(void* instance, int file);

// Whether the line a logical file read last is read to its end, ended in a
// blank a link added, and the link holds the engine's next text already:
// the reading has passed the end of a piece of text without meeting it.
bool input_piece_passed(void* instance, int file);

}  // namespace rvm

extern "C" {

// Record life.
int logio_new(void* instance);
void logio_delete(void* instance);
int logicalIOInit(void* instance, int32_t capacity, rvm_io_reporter reporter);
int logicalIOSetErrorCallback(void* instance, rvm_io_error_callback callback);
int logicalIOSetDiskFallback(void* instance, int allow);
int builtInLogicalFiles(void* instance);
int logicalStandardStream(void* instance, int k);
rvm_io_class* logicalNullClass(void* instance);
int checkInterrupt(void* instance);
void setInterrupt(void* instance, int value);
void logicalIOCleanup(void* instance);

// Names.
int addLogicalFile(void* instance, const char* name);
int vfdef_lf(void* instance, const char* name);
int vffind_lf(void* instance, const char* name);
const char* logicalFileName(void* instance, int index);

// Assignment and opening.
int logicalFileAddPhysical(void* instance, int index, const char* name, const rvm_io_class* cls, void* handle,
                           int mode);
int assignInputFile(void* instance, const char* name, int index, const rvm_io_class* cls, void* handle);
int assignOutputFile(void* instance, const char* name, int index, const rvm_io_class* cls, void* handle,
                     int append);
int logicalFileOpen(void* instance, const char* name, int type);  // 0 input, 1 output, 2 append

// Reading and writing.
int vf_gets(void* instance, int index, const char* prompt);
int vf_puts(void* instance, int index, const char* text, int flush);
int vf_getc(void* instance, int index);
int vf_ungetc(void* instance, int index);
void vf_clrbuf(void* instance, int index);

// Links.
rvm_spk_link* spkLinkNew();
rvm_spk_link* spkLinkDelete(rvm_spk_link* link);
int spkLinkDataFromSPK(rvm_spk_link* link, const char* text);
// Hands out at most capacity characters of the output; destination must
// hold capacity + 1 bytes, for the terminating NUL.
int spkLinkDataToSPK(rvm_spk_link* link, char* destination, uint32_t capacity, uint32_t* count);
void spkLinkClasses(rvm_io_class* link_class, rvm_io_class* dialog_class);
int plndc_new(void* instance);
void plndc_delete(void* instance);
int initializeIO(void* instance);
int closeIO(void* instance);
void spkLinkCleanup(void* instance);
}
