// The text tables are plain-text files of Engine/Text/data, compiled into the
// library as they stand so the engine needs no data files at run time.
#include "Engine/Text/text_blob.h"
#include "Engine/Text/text_tables.h"

PV_TEXT_BLOB(pv_text_names, "names.tsv")
PV_TEXT_BLOB(pv_text_local_names, "local_names.tsv")
PV_TEXT_BLOB(pv_text_cldr, "cldr.tsv")
PV_TEXT_BLOB(pv_text_multi_names, "multi_names.tsv")
PV_TEXT_BLOB(pv_text_emoji_keys, "emoji_keys.txt")
PV_TEXT_BLOB(pv_text_emoji_presentation, "emoji_presentation.txt")
PV_TEXT_BLOB(pv_text_compositions, "compositions.tsv")
PV_TEXT_BLOB(pv_text_compat, "compat.tsv")
PV_TEXT_BLOB(pv_text_latin, "latin.tsv")
PV_TEXT_BLOB(pv_text_latin_letters, "latin_letters.tsv")
PV_TEXT_BLOB(pv_text_greek, "greek.txt")
PV_TEXT_BLOB(pv_text_greek_native, "greek_native.txt")
PV_TEXT_BLOB(pv_text_greek_labels, "greek_labels.tsv")
PV_TEXT_BLOB(pv_text_mark_names, "mark_names.tsv")
PV_TEXT_BLOB(pv_text_native_flags, "native_flags.tsv")
PV_TEXT_BLOB(pv_text_readings, "readings.tsv")

namespace pv::text {

#define PV_TEXT_VIEW(sym) std::string_view(sym##_begin, static_cast<std::size_t>(sym##_end - sym##_begin))

DataFiles embedded_data_files() {
  DataFiles f;
  f.names = PV_TEXT_VIEW(pv_text_names);
  f.local_names = PV_TEXT_VIEW(pv_text_local_names);
  f.cldr = PV_TEXT_VIEW(pv_text_cldr);
  f.multi_names = PV_TEXT_VIEW(pv_text_multi_names);
  f.emoji_keys = PV_TEXT_VIEW(pv_text_emoji_keys);
  f.emoji_presentation = PV_TEXT_VIEW(pv_text_emoji_presentation);
  f.compositions = PV_TEXT_VIEW(pv_text_compositions);
  f.compat = PV_TEXT_VIEW(pv_text_compat);
  f.latin = PV_TEXT_VIEW(pv_text_latin);
  f.latin_letters = PV_TEXT_VIEW(pv_text_latin_letters);
  f.greek = PV_TEXT_VIEW(pv_text_greek);
  f.greek_native = PV_TEXT_VIEW(pv_text_greek_native);
  f.greek_labels = PV_TEXT_VIEW(pv_text_greek_labels);
  f.mark_names = PV_TEXT_VIEW(pv_text_mark_names);
  f.native_flags = PV_TEXT_VIEW(pv_text_native_flags);
  f.readings = PV_TEXT_VIEW(pv_text_readings);
  return f;
}

}  // namespace pv::text
