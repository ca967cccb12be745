// The text tables as one image: the build parses the data texts once
// (pv-text-pack), writes the tables in the layouts the lookups search, and
// compiles the image into the library, so a process searches them where
// they lie instead of parsing megabytes of text on its first non-ASCII
// character.
//
// The image records its format and the shapes of its rows; one made for
// another layout is refused as stale. Reading checks every section size
// and every string offset against the image, so damaged bytes are refused,
// never read past. The checksum of the whole is for the builder and the
// tests, which check each image written (a process does not read every
// byte twice).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Engine/Text/text_tables.h"

namespace pv::text {

std::string tables_image(const Tables& t);

// The checksum the image carries matches its bytes.
bool tables_image_intact(std::string_view image);

// Views of the image's tables, which must outlive them. False with error
// "text tables image: <what>" for bytes that are no image, are damaged,
// were made for another layout or do not start on an 8-byte bound; out is
// then empty.
bool read_tables_image(std::string_view image, Tables& out, std::string* error);

// The image compiled into the library.
std::string_view embedded_tables_image();

}  // namespace pv::text
