// Links between the engine and a running rule program, their two physical
// file classes (link and dialog), the link buffer record and the binding of
// the engine's logical files at start.
#include <cstring>

#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"

namespace {

// Carries text between the engine and a running rule program through pairs of dynamic buffers.
// spkLinkDataFromSPK fills a link's input and link_read hands it on line by line; link_write
// gathers program text in the output and spkLinkDataToSPK takes it away in portions. plndc_new has
// to come first, because it makes the record that holds the links and both class tables.
// initializeIO then creates the links, binds and opens four logical files on them and runs the
// machine step. closeIO and spkLinkCleanup drop only the links, while plndc_delete frees the
// record as well.
int link_open(void* owner, rvm_io_handle* h, int mode) {
  h->owner = owner;
  auto* link = static_cast<rvm_spk_link*>(h->handle);
  if (link == nullptr) return 0;
  dynaBufReset(mode == 0 ? link->input : link->output);
  return 1;
}

// One line of the input buffer: up to a line feed or the end. What was read
// is dropped from the buffer, so the engine's next text starts clean.
int link_read(rvm_io_handle* h, DynaBuf* line, const char* /*prompt*/) {
  auto* link = static_cast<rvm_spk_link*>(h->handle);
  if (link == nullptr) return 0;
  DynaBuf* in = link->input;
  if (dynaBufAtEnd(in)) return 0;
  // The start is kept because the text is dropped only after the loop, by its distance from here.
  const uint32_t start = in->position;
  bool line_feed = false;
  for (;;) {
    // This only peeks; the character is taken by the next call. A zero therefore ends the line
    // without being consumed, while a line feed is consumed but not stored in line.
    const int c = dynaBufCurrentChar(in, 0);
    if (c == 0) break;
    dynaBufCurrentChar(in, 1);
    if (c == '\n') {
      line_feed = true;
      break;
    }
    if (!dynaBufAddChar(line, c, 0)) return 0;
  }
  const uint32_t before = dynaBufLength(line);
  const int ended = rvm::end_line(line);
  // end_line adds a blank only where the line has none; after a line feed
  // it stands for the line feed, at the end of the text for nothing.
  link->blank_added = !line_feed && dynaBufLength(line) == before + 2 ? 1 : 0;
  if (dynaBufAtEnd(in)) {
    dynaBufReset(in);
  } else {
    const uint32_t consumed = in->position - start;
    // Moves back before deleting, so the unread rest begins at the old position. With "ab\ncd"
    // read from 0, three characters go and "cd" remains for the next call.
    dynaBufMoveAbs(in, static_cast<int32_t>(start));
    dynaBufDeleteChars(in, consumed);
  }
  return ended;
}

int link_write(rvm_io_handle* h, const char* text, int /*flush*/) {
  auto* link = static_cast<rvm_spk_link*>(h->handle);
  if (link == nullptr) return 0;
  if (text == nullptr || *text == '\0') return 1;
  // Moves to the end first, so that successive writes append whatever the position was.
  dynaBufMoveAbs(link->output, -1);
  return dynaBufAddString(link->output, text, 0);
}

int link_eof(rvm_io_handle* h) {
  auto* link = static_cast<rvm_spk_link*>(h->handle);
  return link == nullptr || dynaBufCurrentChar(link->input, 0) == 0 ? 1 : 0;
}

// Closing leaves the buffers alone; the links are freed by delete_links, not by their class.
int always(rvm_io_handle* /*h*/) { return 1; }

// Whatever the handle holds is deleted as a DynaBuf, so a dialog handle must not carry any other
// kind of object.
int dialog_open(void* owner, rvm_io_handle* h, int /*mode*/) {
  h->owner = owner;
  dynaBufDelete(static_cast<DynaBuf*>(h->handle));
  h->handle = dynaBufNew(0);
  return h->handle != nullptr ? 1 : 0;
}

// A dialog has no input of its own: each read on an open dialog answers at once with an empty
// line.
int dialog_read(rvm_io_handle* h, DynaBuf* line, const char* /*prompt*/) {
  if (h->handle == nullptr) return 0;
  return dynaBufAddChar(line, '\n', 0);
}

// A dialog keeps an unfinished line and lets a finished one go.
int dialog_write(rvm_io_handle* h, const char* text, int /*flush*/) {
  auto* b = static_cast<DynaBuf*>(h->handle);
  if (b == nullptr) return 0;
  dynaBufMoveAbs(b, -1);
  if (!dynaBufAddString(b, text, 0)) return 0;
  const uint32_t n = dynaBufLength(b);
  // Only the last character counts. "a\nb" is kept whole, and a following "c\n" then clears all of
  // it.
  if (n > 0 && dynaBufContents(b)[n - 1] == '\n') dynaBufReset(b);
  return 1;
}

int dialog_eof(rvm_io_handle* h) { return h->handle == nullptr ? 1 : 0; }

// spkLinkDelete answers null, so each pointer is cleared as its link goes and a second call has
// nothing left to free.
void delete_links(rvm_linkbuf* lb) {
  lb->link_a = spkLinkDelete(lb->link_a);
  lb->link_c = spkLinkDelete(lb->link_c);
  lb->link_b = spkLinkDelete(lb->link_b);
}

}  // namespace

namespace rvm {

bool is_dialog_class(const rvm_io_class* cls) { return cls != nullptr && cls->open == dialog_open; }

// The flag describes the latest line that link_read finished on this link, so ask before the next
// read replaces it.
bool is_link_blank_added(const rvm_io_class* cls) {
  if (cls == nullptr || cls->read != link_read) return false;
  const auto* link = static_cast<const rvm_spk_link*>(cls->h.handle);
  return link != nullptr && link->blank_added != 0;
}

}  // namespace rvm

extern "C" {

rvm_spk_link* spkLinkNew() {
  auto* link = static_cast<rvm_spk_link*>(pvv_arena_calloc(1, sizeof(rvm_spk_link)));
  if (link == nullptr) return nullptr;
  link->input = dynaBufNew(0);
  link->output = dynaBufNew(0);
  // A half-built link is torn down here, so callers get a link with both buffers or null.
  if (link->input == nullptr || link->output == nullptr) return spkLinkDelete(link);
  return link;
}

rvm_spk_link* spkLinkDelete(rvm_spk_link* link) {
  if (link == nullptr) return nullptr;
  dynaBufDelete(link->input);
  dynaBufDelete(link->output);
  pvv_arena_free(link);
  return nullptr;
}

// New text replaces unread input instead of following it. A null link or text counts as success
// and changes nothing.
int spkLinkDataFromSPK(rvm_spk_link* link, const char* text) {
  if (link == nullptr || text == nullptr) return 1;
  dynaBufReset(link->input);
  const int ok = dynaBufAddString(link->input, text, 0);
  // Adding text moves the position along; link_read starts at the position, so it has to go back
  // to the first character.
  dynaBufMoveAbs(link->input, 0);
  return ok;
}

int spkLinkDataToSPK(rvm_spk_link* link, char* destination, uint32_t capacity, uint32_t* count) {
  if (link == nullptr || link->output == nullptr || destination == nullptr) return 0;
  DynaBuf* out = link->output;
  // Takes no more than the caller can hold and keeps the rest. Ten characters fetched with a
  // capacity of 4 come out as 4, 4 and 2, and a further call reports 0.
  const uint32_t n = dynaBufLength(out) < capacity ? dynaBufLength(out) : capacity;
  dynaBufExtract(out, 0, destination, n);
  dynaBufMoveAbs(out, 0);
  dynaBufDeleteChars(out, n);
  dynaBufMoveAbs(out, -1);
  if (count != nullptr) *count = n;
  return 1;
}

void spkLinkClasses(rvm_io_class* link_class, rvm_io_class* dialog_class) {
  *link_class = rvm_io_class{};
  link_class->open = link_open;
  link_class->read = link_read;
  link_class->write = link_write;
  link_class->eof = link_eof;
  link_class->close = always;
  *dialog_class = rvm_io_class{};
  dialog_class->open = dialog_open;
  dialog_class->read = dialog_read;
  dialog_class->write = dialog_write;
  dialog_class->eof = dialog_eof;
  dialog_class->close = always;
}

int plndc_new(void* instance) {
  auto* lb = static_cast<rvm_linkbuf*>(pvv_arena_calloc(1, sizeof(rvm_linkbuf)));
  if (lb == nullptr) return -2;
  spkLinkClasses(&lb->link_class, &lb->dialog_class);
  lb->marker = 255;
  // The header keeps a 32-bit arena reference rather than a pointer, which is why the record is
  // allocated from the arena.
  pvv::store<uint32_t>(instance, rvm::kHeaderLinkbufLink, pvv::ref(lb));
  return 0;
}

void plndc_delete(void* instance) {
  rvm_linkbuf* lb = rvm::linkbuf_of(instance);
  if (lb == nullptr) return;
  // An engine that was never closed still holds its links.
  delete_links(lb);
  std::memset(static_cast<void*>(lb), 0, sizeof *lb);
  pvv_arena_free(lb);
  pvv::store<uint32_t>(instance, rvm::kHeaderLinkbufLink, 0);
}

int initializeIO(void* instance) {
  rvm_linkbuf* lb = rvm::linkbuf_of(instance);
  if (lb == nullptr || rvm::logio_of(instance) == nullptr) return 1;
  // A repeated call answers 0 without binding the files a second time.
  if (lb->io_initialised) {
    lb->io_initialised = 1;
    return 0;
  }

  rvm_io_class* null_class = logicalNullClass(instance);
  logicalFileAddPhysical(instance, vffind_lf(instance, "cmdout"), "OpenPVV output", null_class, nullptr, 1);
  logicalFileAddPhysical(instance, vffind_lf(instance, "pgmout"), "OpenPVV program output", null_class, nullptr, 1);

  // Without memory for the links the start fails; the host goes on.
  if (lb->link_c == nullptr) lb->link_c = spkLinkNew();
  if (lb->link_a == nullptr) lb->link_a = spkLinkNew();
  if (lb->link_b == nullptr) lb->link_b = spkLinkNew();
  if (lb->link_a == nullptr || lb->link_b == nullptr || lb->link_c == nullptr) {
    // The three links exist together or not at all. The flag is still unset here, so a later call
    // can try again.
    delete_links(lb);
    return 1;
  }

  int result = 1;
  struct Binding {
    const char* file;
    const char* physical;
    rvm_spk_link* link;
    int mode;  // 0 input, 1 output
  };
  // wordsin and sprout share link_a, one using its input and the other its output. errorout and
  // consprout have links of their own, so their texts can be fetched separately.
  const Binding bindings[] = {
      {"consprout", "Concatenative SPK Output", lb->link_c, 1},
      {"wordsin", "SPKinput", lb->link_a, 0},
      {"sprout", "SPKoutput", lb->link_a, 1},
      {"errorout", "SPKoutput", lb->link_b, 1},
  };
  bool bound = true;
  for (const Binding& b : bindings) {
    const int index = vffind_lf(instance, b.file);
    if (index < 0 ||
        !logicalFileAddPhysical(instance, index, b.physical, &lb->link_class, b.link, b.mode)) {
      bound = false;
      break;
    }
  }
  // The opens stop at the first failure, and the machine step runs only once all four files are
  // open.
  if (bound && logicalFileOpen(instance, "wordsin", 0) && logicalFileOpen(instance, "sprout", 1) &&
      logicalFileOpen(instance, "errorout", 1) && logicalFileOpen(instance, "consprout", 1)) {
    // The step reports success as nonzero, the reverse of this function's 0. A missing step counts
    // as a failed start.
    result = lb->machine_step != nullptr && lb->machine_step(instance) ? 0 : 1;
  }
  lb->io_initialised = 1;
  return result;
}

int closeIO(void* instance) {
  if (rvm_linkbuf* lb = rvm::linkbuf_of(instance)) delete_links(lb);
  return 0;
}

void spkLinkCleanup(void* instance) {
  if (rvm_linkbuf* lb = rvm::linkbuf_of(instance)) delete_links(lb);
}

}  // extern "C"
