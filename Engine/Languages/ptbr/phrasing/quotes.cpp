// Brazilian Portuguese punctuation at closing quotations: a comma right
// after the closing mark of a quotation that opened the sentence ends the
// quotation, whose phrase falls to a low boundary, and announces its
// reporting clause ("«Vou», disse Ana."); a question or exclamation mark
// right inside the closing mark ends the quoted question, not the
// sentence. The straight, single, curly and guillemet styles are read.
#include "Engine/Languages/common/phrasing/post_comma.h"
#include "Engine/Languages/ptbr/phrasing/phrasing.h"

namespace ptbr::phrasing {
namespace {

// The comma at a closing quotation: the shared body, with the Portuguese
// fall of the quotation.
#define END_QUOTE_POR_USES(X)                               \
  COMMA_END_QUOTE_USES(X)                                   \
  COMMA_AFTER_END_QUOTE_USES(X)                             \
  X(TokenField, quote_nuc_tone, "currPhr.nuc_tone")         \
  X(Value, quote_fall, "inton_phr.nuc_tone=HLS")            \
  X(TokenField, quote_phr_tone, "currPhr.phr_tone")         \
  X(Value, quote_low, "inton_phr.phr_tone=l")               \
  X(TokenField, quote_bound_tone, "currPhr.bound_tone")     \
  X(Value, quote_low_boundary, "inton_phr.bound_tone=lb")
RVM_USES(EndQuoteUses, END_QUOTE_POR_USES);

// A final question or exclamation mark inside the closing mark: the shared
// body, with the Portuguese marks.
#define PRECEDES_QUOTE_POR_USES(X)           \
  PRECEDES_QUOTE_PHRASING_USES(X)            \
  X(Short, language, "current_language")     \
  X(Short, own_language, "lang_portuguese")  \
  X(Text, guillemet_closing, "phrasing.QC4") \
  X(Text, guillemet_open, "phrasing.QO4")    \
  X(Value, guillemet_close, "inp.name=\xBB")
RVM_USES(PrecedesQuoteUses, PRECEDES_QUOTE_POR_USES);

}  // namespace

RVM_SHARED_AS(comma_at_end_quote, lang_common::phrasing::comma_at_end_quote<EndQuoteUses>);
RVM_SHARED_AS(precedes_end_quote, lang_common::phrasing::precedes_end_quote<PrecedesQuoteUses>);

}  // namespace ptbr::phrasing
