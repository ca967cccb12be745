#include "Engine/Services/romanizer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Text/latin_class.h"

namespace {

constexpr unsigned char conversion(int b) {
  if (b < 32) return b == 10 ? 10 : ' ';
  if (b < 127) return static_cast<unsigned char>(b);
  if (b == 145 || b == 146) return '\'';  // curly single quotes
  // The signs every program reads stay; the dagger and double dagger (134,
  // 135) and the per-mille sign (137) are among them: made a blank here,
  // "5 ‰" lost its sign and was read as five, "† 1900" the year alone.
  const bool kept = b == 128 || b == 133 || b == 134 || b == 135 || b == 137 || b == 138 || b == 140 ||
                    (b >= 147 && b <= 154) || b == 156 || b >= 160;
  return kept ? static_cast<unsigned char>(b) : ' ';
}

struct Table {
  unsigned char v[256];
  constexpr Table() : v{} {
    for (int b = 0; b < 256; ++b) v[b] = conversion(b);
  }
};
constexpr Table kConversion{};

// Makers by dialect; registered by the language modules, read by every
// synthesis thread.
std::atomic<pvv_rom_maker_fn> g_makers[kRzMajors][kRzMinors];

bool has_maker_slot(int32_t major, int32_t minor) {
  return (major == 6 && (minor == 0 || minor == 1)) || (major == 8 && minor == 0) || (major == 10 && minor == 0);
}

int32_t major_of(int32_t language) { return (language >> 16) & 0xFF; }
int32_t minor_of(int32_t language) { return language & 0xFF; }

// The bytes of the language in force's code-point table, which are passed
// through unmapped; and the letters its program has no character for, as
// their base letters.
struct KeptBytes {
  bool kept[256] = {};
  // The program's own letters: the characters its input stream names.
  // Empty when the program reads no single-byte characters (Greek reads
  // UTF-8, whose continuation bytes are no letters).
  bool readable[256] = {};
  bool alphabet = false;
  // The language in force, else the manager's (a synthesis thread
  // prepares its text with no program in force).
  explicit KeptBytes(const rz_manager* m) {
    const rvm_lang* lang = pvv_tls.rvm_lang_current;
    if (lang == nullptr && m->major != 0) lang = rvm_lang_by_id(m->major << 16 | m->minor);
    if (lang == nullptr) return;
    if (lang->code_points != nullptr) {
      const auto* entries = static_cast<const unsigned char*>(lang->code_points);
      for (int32_t k = 0; k < lang->code_point_count; ++k) kept[entries[8 * k + 4]] = true;
    }
    // A romanizer's text is its own making, not the caller's letters.
    if (m->current == nullptr) read_alphabet(lang);
  }
  void read_alphabet(const rvm_lang* lang) {
    if (lang->id == kavro61_greek || lang->stream_table == nullptr) return;
    // The input characters are the program's second stream.
    const rvm_stream_decl& inp = static_cast<const rvm_stream_decl*>(lang->stream_table)[1];
    if (inp.name == nullptr || std::strcmp(inp.name, "inp") != 0 || inp.single_letter == 0 || inp.field_count == 0)
      return;
    const rvm_field_decl& name = inp.fields[0];
    if (name.value_names == nullptr) return;
    for (int v = 0; v < name.value_count; ++v) {
      const char* c = name.value_names[v];
      if (c != nullptr && c[0] != '\0' && c[1] == '\0') readable[static_cast<unsigned char>(c[0])] = true;
    }
    // The reader takes the byte 0xFF for the end of its text, whatever the
    // list says.
    readable[0xFF] = false;
    alphabet = true;
  }
  unsigned char map(unsigned char b) const {
    if (kept[b]) return b;
    const unsigned char c = kConversion.v[b];
    // A letter of Windows-1252 the program has no character for (Ž, ž, Ÿ,
    // and ÿ) is read as its base letter: as a blank, or as the end of the
    // text, it cut the word it stands in ("Žižek" was read "i ek"). The
    // florin sign stays what the table makes it: it writes an amount more
    // often than a word.
    if (alphabet && (c == ' ' || !readable[c]) && b != 0x83 && kavro61_latin_letter_byte(b) != 0) {
      const int base = kavro61_latin_base_byte(b);
      if (base > 0 && readable[base]) return static_cast<unsigned char>(base);
    }
    return c;
  }
};

// ---- trace tap ----

struct Tap {
  std::once_flag once;
  std::mutex lock;
  std::FILE* file = nullptr;
};
Tap g_tap;

std::FILE* tap_file() {
  std::call_once(g_tap.once, [] {
    const char* path = std::getenv("PVV_ROMTAP");
    if (path != nullptr && *path != '\0') g_tap.file = pvv::rz::open_tap_file(path);
  });
  return g_tap.file;
}

void append_text(std::string& line, const char* text, int32_t length) {
  if (text == nullptr) {
    line += '-';
  } else {
    const std::size_t n = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
    if (n == 0) line += '.';
    static const char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < n; ++i) {
      const auto b = static_cast<unsigned char>(text[i]);
      line += kHex[b >> 4];
      line += kHex[b & 15];
    }
  }
  line += '\n';
}

// One line, written whole and flushed under the tap's lock, so that lines
// of several synthesis threads never interleave.
void tap_write(const std::string& line) {
  std::FILE* f = tap_file();
  if (f == nullptr) return;
  std::lock_guard<std::mutex> hold(g_tap.lock);
  std::fwrite(line.data(), 1, line.size(), f);
  std::fflush(f);
}

template <class... A>
std::string head(const char* format, A... args) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

void tap_line(const std::string& line) {
  if (tap_file() != nullptr) tap_write(line);
}

// A processed text is dumped for the returned length, or up to its NUL
// when the result is not positive.
void tap_processed(std::string prefix, int32_t rc, char* const* out) {
  if (tap_file() == nullptr) return;
  const char* text = out == nullptr ? nullptr : *out;
  append_text(prefix, text, rc > 0 ? rc : -1);
  tap_write(prefix);
}

int32_t add_to_engine(rz_manager* m, const char* text, int32_t length) {
  if (m->owner == nullptr || m->owner->addTextToEngine == nullptr) return 1;
  return m->owner->addTextToEngine(m->thread, text, length);
}

bool old_engine(const rz_manager* m) {
  return m->owner == nullptr || m->owner->isOldEngine == nullptr || m->owner->isOldEngine(m->thread) != 0;
}

// A backquote the rules would read as the start of an annotation, which
// the text must not smuggle in: in plain text every one; in annotated text
// those before "g", "i" or "ui".
bool escapes_backquote(const char* text, int32_t i, int32_t length, int32_t annotated) {
  if (!annotated) return true;
  const char next = i + 1 < length ? text[i + 1] : '\0';
  const char after = i + 2 < length ? text[i + 2] : '\0';
  return next == 'g' || next == 'i' || (next == 'u' && after == 'i');
}

void hand_out(rz_manager* m, char** out) {
  *out = m->output;
  m->pending = m->output;
}

}  // namespace

const unsigned char ConversionTable[256] = {
#define R(b) kConversion.v[b]
#define R8(b) R(b), R(b + 1), R(b + 2), R(b + 3), R(b + 4), R(b + 5), R(b + 6), R(b + 7)
#define R64(b) R8(b), R8(b + 8), R8(b + 16), R8(b + 24), R8(b + 32), R8(b + 40), R8(b + 48), R8(b + 56)
    R64(0), R64(64), R64(128), R64(192),
#undef R64
#undef R8
#undef R
};

namespace pvv::rz {

std::FILE* open_tap_file(const char* path) {
  int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST) {
    // A file left by an earlier run is reused only when it is a regular
    // file of this user; it is emptied and made private.
    fd = ::open(path, O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
                    ::ftruncate(fd, 0) != 0 || ::fchmod(fd, 0600) != 0)) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "wb");
  if (f == nullptr) ::close(fd);
  return f;
}

}  // namespace pvv::rz

extern "C" {

int32_t pvv_rom_register_maker(int32_t major, int32_t minor, pvv_rom_maker_fn maker) {
  if (!has_maker_slot(major, minor)) return 0;
  g_makers[major - 1][minor].store(maker);
  return 1;
}

pvv_rom_maker_fn pvv_rom_maker(int32_t major, int32_t minor) {
  if (!has_maker_slot(major, minor)) return nullptr;
  return g_makers[major - 1][minor].load();
}

int32_t rz_available(int32_t major, int32_t minor) {
  if ((major == 6 || major == 11) && (minor == 0 || minor == 1)) return 1;
  return (major == 8 || major == 10 || major == 16) && minor == 0 ? 1 : 0;
}

rz_manager* rz_ctor(void* memory, void* thread, const rz_owner_ops* owner) {
  auto* m = static_cast<rz_manager*>(memory);
  new (&m->mutex) Mutex(0);
  ini_ctor(&m->reader);
  m->current = nullptr;
  m->mode = 0;
  std::memset(m->cache, 0, sizeof m->cache);
  m->thread = thread;
  m->owner = owner;
  m->major = 0;
  m->minor = 0;
  m->pending = nullptr;
  m->output = nullptr;
  m->pending_length = 0;
  m->stopped = 0;
  return m;
}

void rz_dtor(rz_manager* m) {
  for (auto& row : m->cache) {
    for (rz_romanizer*& r : row) {
      if (r != nullptr) r->ops->release(r);
      r = nullptr;
    }
  }
  m->current = nullptr;
  std::free(m->output);
  m->output = nullptr;
  m->pending = nullptr;
  m->mutex.~Mutex();
}

void rz_clear(rz_manager* m) {
  m->pending = nullptr;
  m->pending_length = 0;
}

rz_romanizer* rz_getRom(rz_manager* m) { return m->current; }

rz_romanizer* rz_getRomanizerInst(rz_manager* m, int32_t major, int32_t minor) {
  if (major < 1 || major > kRzMajors || minor < 0 || minor >= kRzMinors) return nullptr;
  pvv::MutexHold hold(m->mutex);
  rz_romanizer*& slot = m->cache[major - 1][minor];
  if (slot == nullptr && rz_available(major, minor)) {
    if (pvv_rom_maker_fn maker = pvv_rom_maker(major, minor)) {
      char directory[261] = "";
      if (fileModuleDirectory(directory, 260) == 0) directory[0] = '\0';
      slot = maker(directory);
    }
  }
  return slot;
}

int32_t rz_addText(rz_manager* m, const char* text, int32_t length, int32_t annotated) {
  int32_t rc = 1;
  if (!m->stopped) {
    if (annotated != m->mode) {
      // Text waiting in the other mode is prepared in its own mode first.
      char* out = nullptr;
      const int32_t k = rzb_processSentence(m, &out, 1);
      if (k > 0) add_to_engine(m, out, k);
    }
    m->pending = text;
    m->pending_length = length < 0 && text != nullptr ? static_cast<int32_t>(std::strlen(text)) : length;
    if (m->current != nullptr && length != 0) {
      rc = m->current->ops->addText(m->current, text, length, annotated);
      m->pending_length = 0;
    }
    m->mode = annotated;
  }
  if (tap_file() != nullptr) {
    std::string line = head("ADDTEXT len=%d flag=%d rc=%d text=", length, annotated, rc);
    append_text(line, text, length);
    tap_write(line);
  }
  return rc;
}

int32_t rz_addParam(rz_manager* m, const char* text, int32_t length) {
  int32_t rc = 1;
  if (m->current != nullptr) {
    rc = m->current->ops->addParam(m->current, text, length);
  } else if (text != nullptr) {
    add_to_engine(m, text, length < 0 ? static_cast<int32_t>(std::strlen(text)) : length);
  }
  if (tap_file() != nullptr) {
    std::string line = head("ADDPARAM len=%d rc=%d text=", length, rc);
    append_text(line, text, length);
    tap_write(line);
  }
  return rc;
}

int32_t rz_insertIndex(rz_manager* m) {
  int32_t rc = 1;
  if (m->current != nullptr) {
    rc = m->current->ops->insertIndex(m->current);
  } else {
    add_to_engine(m, "`ui", 3);
  }
  tap_line(head("INDEX rc=%d\n", rc));
  return rc;
}

int32_t rzb_processSentence(rz_manager* m, char** out, int32_t annotated) {
  if (m->current == nullptr) {
    if (m->stopped || m->pending == nullptr || m->pending_length <= 0) return 0;
    char* prepared_text = nullptr;
    if (rz_processText(m, m->pending, m->pending_length, m->mode, &prepared_text) != 0) return -1;
    m->pending_length = 0;
    *out = prepared_text;
    return static_cast<int32_t>(std::strlen(prepared_text));
  }
  if (m->current->ops->processSentence(m->current, out, annotated) != 2 || *out == nullptr) return 0;
  const KeptBytes table(m);
  int32_t n = 0;
  for (char* p = *out; *p != '\0'; ++p, ++n) *p = static_cast<char>(table.map(static_cast<unsigned char>(*p)));
  return n;
}

int32_t rz_processSentence(rz_manager* m, char** out, int32_t annotated) {
  const int32_t rc = rzb_processSentence(m, out, annotated);
  tap_processed(head("PROCESS anno=%d rc=%d out=", annotated, rc), rc, out);
  return rc;
}

int32_t rz_processRemaining(rz_manager* m, char** out) {
  const int32_t rc = rzb_processSentence(m, out, 1);
  tap_processed(head("REMAIN rc=%d out=", rc), rc, out);
  return rc;
}

int32_t rz_processText(rz_manager* m, const char* text, int32_t length, int32_t annotated, char** out) {
  const bool old = old_engine(m);
  // Room for the escapes.
  int32_t room = 0;
  for (int32_t i = 0; i < length; ++i) {
    switch (text[i]) {
      case '\\':
        room += 5;
        if (i + 1 < length && text[i + 1] == '`') {
          room += 1;
          ++i;
        }
        break;
      case '^':
        room += 2;
        break;
      case '`':
        if (escapes_backquote(text, i, length, annotated)) room += 2;
        break;
      case '|':
        if (old) room += 1;
        break;
      default:
        break;
    }
  }
  char* buffer = static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + room + 1));
  if (buffer == nullptr) return -2;
  std::free(m->output);
  m->output = buffer;
  if (m->stopped) {
    buffer[0] = '\0';
    hand_out(m, out);
    return 0;
  }
  const KeptBytes table(m);
  char* w = buffer;
  for (int32_t i = 0; i < length; ++i) {
    const char c = static_cast<char>(table.map(static_cast<unsigned char>(text[i])));
    switch (c) {
      case '\n':
        // A single line end is a space; one after a space adds nothing.
        if (w == buffer || w[-1] != ' ') *w++ = ' ';
        break;
      case '\\':
        std::memcpy(w, "\\\\\\\\ ", 5);
        w += 5;
        if (i + 1 < length && text[i + 1] == '`') {
          std::memcpy(w, "\\\\`", 3);
          w += 3;
          ++i;
        }
        break;
      case '^':
        std::memcpy(w, "\\\\^", 3);
        w += 3;
        break;
      case '`':
        if (escapes_backquote(text, i, length, annotated)) {
          std::memcpy(w, "\\\\", 2);
          w += 2;
        }
        *w++ = '`';
        break;
      case '|':
        if (old) *w++ = '\\';
        *w++ = '|';
        break;
      default:
        *w++ = c;
        break;
    }
  }
  *w = '\0';
  hand_out(m, out);
  return 0;
}

int32_t rz_setParam(rz_manager* m, int32_t number, int32_t value) {
  rz_romanizer* r = m->current;
  const int32_t current = r != nullptr ? r->ops->getParam(r, number) : 0;
  if (current != value && m->owner != nullptr && m->owner->processRemaining != nullptr)
    m->owner->processRemaining(m->thread);
  int32_t rc = current;
  if (number == 0) {
    if (r != nullptr) rc = r->ops->setParam(r, 0, value);
    m->mode = value;
  } else if (number == 2) {
    const int32_t major = major_of(value), minor = minor_of(value);
    rz_romanizer* next = nullptr;
    bool ok = true;
    if (rz_available(major, minor)) {
      next = rz_getRomanizerInst(m, major, minor);
      ok = next != nullptr;
    }
    if (!ok) {
      rc = -1;
    } else {
      const int32_t previous = m->major << 16 | m->minor;
      m->major = static_cast<uint8_t>(major);
      m->minor = static_cast<uint8_t>(minor);
      m->current = next;
      rc = next != nullptr ? next->ops->setParam(next, 2, value) : previous;
    }
  } else if (number == 3 || number == 14 || number == 15 || (number >= 1000 && number <= 1003)) {
    if (r != nullptr) rc = r->ops->setParam(r, number, value);
  }
  tap_line(head("SETPARAM which=%d value=%d rc=%d\n", number, value, rc));
  return rc;
}

int32_t rz_stop(rz_manager* m) {
  const int32_t rc = m->current == nullptr || m->current->ops->stop(m->current) != 0 ? 1 : 0;
  m->stopped = 1;
  tap_line(head("STOP rc=%d\n", rc));
  return rc;
}

int32_t rz_resume(rz_manager* m) {
  if (m->current != nullptr) m->current->ops->resume(m->current);
  m->stopped = 0;
  tap_line(head("RESUME rc=%d\n", 1));
  return 1;
}

int32_t rz_UnicodeToMBCS(rz_manager* m, int32_t language, const uint16_t* text, char** out, int32_t size) {
  const int32_t major = major_of(language), minor = minor_of(language);
  if (!rz_available(major, minor)) return -1;
  rz_romanizer* r = rz_getRomanizerInst(m, major, minor);
  if (r == nullptr) return -1;
  if (((language >> 8) & 0xFF) != 8) return 0;
  return r->ops->UCS2ToMBCS(r, text, out, size);
}

int32_t rm_UnicodeToMBCS(rz_manager*, const uint16_t*, char** out) {
  *out = nullptr;
  return 0;
}

}  // extern "C"
