// A parsed data store as an image: written once by the build, read back at
// binding in place of parsing the data texts.
#include "Engine/Runtime/program/rvm_data.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace rvm {

namespace {

constexpr char kMagic[8] = {'P', 'V', 'D', 'A', 'T', 'A', '1', '\0'};
// Magic, image size, stream fingerprint, checksum of the body.
constexpr std::size_t kHeader = 8 + 8 + 8 + 8;

uint64_t text_hash(const char* s, uint64_t h) { return image_checksum(s == nullptr ? "" : s, s == nullptr ? 1 : std::strlen(s) + 1, h); }

// What the parser resolved names against: every stream, field and value
// name in order. An image made against other streams is stale.
uint64_t streams_hash(const StreamDecl* streams, int count) {
  uint64_t h = image_checksum(&count, sizeof count);
  for (int s = 0; s < count; ++s) {
    h = text_hash(streams[s].name, h);
    h = image_checksum(&streams[s].field_count, sizeof streams[s].field_count, h);
    for (int f = 0; f < streams[s].field_count; ++f) {
      const FieldDecl& d = streams[s].fields[f];
      h = text_hash(d.name, h);
      h = image_checksum(&d.value_count, sizeof d.value_count, h);
      for (int v = 0; d.values != nullptr && v < d.value_count; ++v) h = text_hash(d.values[v], h);
    }
  }
  return h;
}

class Writer {
 public:
  template <class T>
  void put(T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  void text(std::string_view s) {
    put<uint32_t>(static_cast<uint32_t>(s.size()));
    out += s;
  }
  std::string out;
};

// Every read is checked against the image's end; the first that would
// pass it fails the rest.
class Reader {
 public:
  Reader(const char* p, std::size_t n) : p_(p), end_(p + n) {}
  template <class T>
  bool get(T* v) {
    if (static_cast<std::size_t>(end_ - p_) < sizeof(T)) return ok_ = false;
    std::memcpy(v, p_, sizeof(T));
    p_ += sizeof(T);
    return true;
  }
  // The next text (its length, then its bytes) as it lies in the image.
  bool view(std::string_view* v) {
    uint32_t n = 0;
    if (!get(&n) || static_cast<std::size_t>(end_ - p_) < n) return ok_ = false;
    *v = std::string_view(p_, n);
    p_ += n;
    return true;
  }
  bool text(std::string* s) {
    std::string_view v;
    if (!view(&v)) return false;
    *s = std::string(v);
    return true;
  }
  // A text into the block, zero-terminated, where it is then viewed. The
  // block was given room for every name at once and is never grown, so
  // views made before stay good: a name that would not fit is damage.
  bool name(std::string_view* s, std::vector<char>* block) {
    std::string_view v;
    if (!view(&v)) return false;
    if (block->capacity() - block->size() < v.size() + std::size_t{1}) return ok_ = false;
    const std::size_t at = block->size();
    block->insert(block->end(), v.begin(), v.end());
    block->push_back('\0');
    *s = std::string_view(block->data() + at, v.size());
    return true;
  }
  // What is left to read.
  std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
  // n bytes into *out, copied once (no zero fill before).
  bool bytes(std::vector<unsigned char>* out, std::size_t n) {
    if (static_cast<std::size_t>(end_ - p_) < n) return ok_ = false;
    const auto* from = reinterpret_cast<const unsigned char*>(p_);
    out->assign(from, from + n);
    p_ += n;
    return true;
  }
  // n bytes left where they are: where they start, or null.
  const char* skip(std::size_t n) {
    if (static_cast<std::size_t>(end_ - p_) < n) {
      ok_ = false;
      return nullptr;
    }
    const char* at = p_;
    p_ += n;
    return at;
  }
  // A count of items of at least `least` bytes each that the rest can hold.
  bool count(uint32_t* n, std::size_t least) {
    if (!get(n) || static_cast<std::size_t>(end_ - p_) / least < *n) return ok_ = false;
    return true;
  }
  bool ok() const { return ok_; }
  bool at_end() const { return p_ == end_; }

 private:
  const char* p_;
  const char* end_;
  bool ok_ = true;
};

void put_table(Writer& w, const DataTable& t) {
  w.text(t.name);
  w.put(t.number);
  w.put(t.stream);
  w.put(t.count);
  w.put(t.width);
  w.put<uint64_t>(t.offset);
  w.put<uint64_t>(t.size);
  w.put<int32_t>(t.line);
}

bool get_table(Reader& r, DataTable* t) {
  uint64_t offset = 0, size = 0;
  int32_t line = 0;
  const bool ok = r.text(&t->name) && r.get(&t->number) && r.get(&t->stream) && r.get(&t->count) &&
                  r.get(&t->width) && r.get(&offset) && r.get(&size) && r.get(&line);
  t->offset = offset;
  t->size = size;
  t->line = line;
  return ok;
}

}  // namespace

std::string data_image(const DataStore& store, const StreamDecl* streams, int stream_count) {
  Writer w;
  w.text(store.file);
  w.put<uint32_t>(static_cast<uint32_t>(store.files.size()));
  for (const std::string& f : store.files) w.text(f);
  w.put<uint64_t>(store.byte_size());
  w.out.append(reinterpret_cast<const char*>(store.byte_data()), store.byte_size());
  w.put<uint32_t>(static_cast<uint32_t>(store.symbols.size()));
  for (const DataSymbol& s : store.symbols) {
    w.text(s.name);
    w.put<uint64_t>(s.offset);
    w.put(s.count);
    w.text(s.stream);
    w.put<int32_t>(s.line);
    w.put<int32_t>(s.file);
  }
  w.put<uint32_t>(static_cast<uint32_t>(store.numbers.size()));
  for (const DataNumber& n : store.numbers) {
    w.put(static_cast<uint8_t>(n.kind));
    w.text(n.name);
    w.put(n.number);
    w.put<int32_t>(n.line);
    w.put<int32_t>(n.file);
  }
  for (const auto* tables : {&store.sets, &store.dictionaries}) {
    w.put<uint32_t>(static_cast<uint32_t>(tables->size()));
    for (const DataTable& t : *tables) put_table(w, t);
  }
  w.put<uint32_t>(static_cast<uint32_t>(store.value_tables.size()));
  for (const DataValueTable& t : store.value_tables) {
    w.text(t.name);
    w.put<uint32_t>(static_cast<uint32_t>(t.columns.size()));
    for (const std::string& c : t.columns) w.text(c);
    w.put<uint8_t>(t.ends_in_list ? 1 : 0);
    w.put<uint32_t>(static_cast<uint32_t>(t.rows.size()));
    for (const DataValueTable::Row& row : t.rows) {
      w.text(row.role);
      w.put<uint32_t>(static_cast<uint32_t>(row.cells.size()));
      for (const TableCell& c : row.cells) {
        w.put(static_cast<uint8_t>(c.op));
        w.put(c.value);
        w.put(c.bound);
      }
      w.put<int32_t>(row.line);
    }
    w.text(t.file);
    w.put<int32_t>(t.line);
  }
  std::string image(kMagic, sizeof kMagic);
  Writer head;
  head.put<uint64_t>(kHeader + w.out.size());
  head.put<uint64_t>(streams_hash(streams, stream_count));
  head.put<uint64_t>(image_checksum(w.out.data(), w.out.size()));
  return image + head.out + w.out;
}

bool is_data_image(const char* data, std::size_t size) {
  return size >= sizeof kMagic && std::memcmp(data, kMagic, sizeof kMagic) == 0;
}

bool data_image_intact(const char* image, std::size_t size) {
  uint64_t sum = 0;
  if (!is_data_image(image, size) || size < kHeader) return false;
  std::memcpy(&sum, image + 24, sizeof sum);
  return sum == image_checksum(image + kHeader, size - kHeader);
}

bool read_data_image(const char* image, std::size_t size, DataStore* out, std::string* error,
                     const StreamDecl* streams, int stream_count, const char* file, bool in_place) {
  auto fail = [&](const std::string& what) {
    if (error != nullptr) *error = std::string(file == nullptr ? "data" : file) + ": " + what;
    *out = DataStore{};
    return false;
  };
  *out = DataStore{};
  if (!is_data_image(image, size) || size < kHeader) return fail("not a packed data store");
  uint64_t declared = 0, fingerprint = 0;
  std::memcpy(&declared, image + 8, sizeof declared);
  std::memcpy(&fingerprint, image + 16, sizeof fingerprint);
  if (declared != size) return fail("the packed data store is damaged: it holds " + std::to_string(size) + " bytes, not " + std::to_string(declared));
  if (fingerprint != streams_hash(streams, stream_count))
    return fail("the packed data store was made for other streams than the program's; build the program again to pack it anew");
  Reader r(image + kHeader, size - kHeader);
  uint32_t n = 0;
  uint64_t bytes = 0;
  r.text(&out->file);
  if (r.count(&n, 4))
    for (uint32_t i = 0; i < n && r.ok(); ++i) r.text(&out->files.emplace_back());
  if (!r.get(&bytes) || bytes > size) return fail("the packed data store is damaged: its bytes do not fit");
  if (in_place) {
    const char* at = r.skip(static_cast<std::size_t>(bytes));
    out->bytes_in_image = reinterpret_cast<const unsigned char*>(at);
    out->bytes_in_image_size = at == nullptr ? 0 : static_cast<std::size_t>(bytes);
  } else {
    r.bytes(&out->bytes, static_cast<std::size_t>(bytes));
  }
  // Every name after the bytes takes its length's four bytes and its
  // characters in the image, and one byte fewer kept with its terminator:
  // what is left bounds them all.
  out->name_block.reserve(r.left());
  // A count read is bounded by the bytes left, so room for it is made at once.
  if (r.count(&n, 4 + 8 + 4 + 4 + 4 + 4)) out->symbols.reserve(n);
  if (r.ok())
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
      DataSymbol& s = out->symbols.emplace_back();
      uint64_t offset = 0;
      int32_t line = 0, in_file = 0;
      r.name(&s.name, &out->name_block) && r.get(&offset) && r.get(&s.count) && r.name(&s.stream, &out->name_block) &&
          r.get(&line) && r.get(&in_file);
      s.offset = offset;
      s.line = line;
      s.file = in_file;
      if (offset > out->byte_size()) return fail("the packed data store is damaged: symbol " + std::string(s.name) + " lies outside its bytes");
    }
  if (r.count(&n, 1 + 4 + 4 + 4 + 4)) out->numbers.reserve(n);
  if (r.ok())
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
      DataNumber& d = out->numbers.emplace_back();
      uint8_t kind = 0;
      int32_t line = 0, in_file = 0;
      r.get(&kind) && r.name(&d.name, &out->name_block) && r.get(&d.number) && r.get(&line) && r.get(&in_file);
      if (kind > static_cast<uint8_t>(NeedKind::Table)) return fail("the packed data store is damaged: a number of no kind");
      d.kind = static_cast<NeedKind>(kind);
      d.line = line;
      d.file = in_file;
    }
  for (auto* tables : {&out->sets, &out->dictionaries})
    if (r.count(&n, 4 + 4 * 4 + 8 + 8 + 4) && (tables->reserve(n), true))
      for (uint32_t i = 0; i < n && r.ok(); ++i) {
        DataTable& t = tables->emplace_back();
        if (get_table(r, &t) && (t.offset > out->byte_size() || t.size > out->byte_size() - t.offset))
          return fail("the packed data store is damaged: table " + t.name + " lies outside its bytes");
      }
  if (r.count(&n, 4 + 4 + 1 + 4 + 4 + 4) && (out->value_tables.reserve(n), true))
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
      DataValueTable& t = out->value_tables.emplace_back();
      uint32_t columns = 0, rows = 0, cells = 0;
      uint8_t list = 0;
      int32_t line = 0;
      r.text(&t.name);
      if (r.count(&columns, 4)) t.columns.reserve(columns);
      if (r.ok())
        for (uint32_t c = 0; c < columns && r.ok(); ++c) r.text(&t.columns.emplace_back());
      r.get(&list);
      t.ends_in_list = list != 0;
      if (r.count(&rows, 4 + 4 + 4)) t.rows.reserve(rows);
      if (r.ok())
        for (uint32_t k = 0; k < rows && r.ok(); ++k) {
          DataValueTable::Row& row = t.rows.emplace_back();
          r.text(&row.role);
          if (r.count(&cells, 1 + 2 + 2)) row.cells.reserve(cells);
          if (r.ok())
            for (uint32_t c = 0; c < cells && r.ok(); ++c) {
              TableCell& cell = row.cells.emplace_back();
              uint8_t op = 0;
              r.get(&op) && r.get(&cell.value) && r.get(&cell.bound);
              if (op > static_cast<uint8_t>(CellOp::add_if_at_least)) return fail("the packed data store is damaged: a cell of no kind");
              cell.op = static_cast<CellOp>(op);
            }
          r.get(&line);
          row.line = line;
        }
      r.text(&t.file);
      r.get(&line);
      t.line = line;
    }
  if (!r.ok() || !r.at_end()) return fail("the packed data store is damaged: it ends where it should not");
  // No name index: binding indexes the symbols itself, and a store read
  // back is never added to (DataStore::find walks the symbols instead).
  return true;
}

}  // namespace rvm
