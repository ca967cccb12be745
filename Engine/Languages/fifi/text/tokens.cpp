// The Finnish token dictionary: a whole token written as a short form or
// a unit (n:o, km/h, m/s, m²) is replaced by the words it is read as,
// which the walk then reads again like any other input. A unit of two
// words takes the case of the number before it on its first word
// ("50 km/h": kilometriä tunnissa; "8 m/s": metriä sekunnissa); an area
// or a volume is one such word ("54 m²": neliömetriä).
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/fifi/text/text.h"

namespace fifi::text {
namespace {

using rvm::PtrVar;

// Every action the dictionary's entries name. A reading that would send
// the token round the dictionary again is no action of it: such an entry
// names an action no rule reads, and binding refuses the data.
#define FIN_TOK_DICT_USES(X)                         \
  X(Stream, inp, "inp")                              \
  X(Dictionary, table, "token_dictionary")           \
  X(Action, unit_pair, "token_dictionary:unit_pair") \
  X(Action, word_a, "token_dictionary:word_a")       \
  X(Action, date_fields, "token_dictionary:date_fields") \
  X(Action, per_second, "token_dictionary:per_second") \
  X(Action, kilogram_per_metre, "token_dictionary:kilogram_per_metre") \
  X(Action, square_metre, "token_dictionary:square_metre") \
  X(Action, cubic_metre, "token_dictionary:cubic_metre") \
  X(Action, square_kilometre, "token_dictionary:square_kilometre") \
  X(Action, cubic_centimetre, "token_dictionary:cubic_centimetre") \
  X(Action, square_centimetre, "token_dictionary:square_centimetre") \
  X(Action, square_millimetre, "token_dictionary:square_millimetre") \
  X(Action, kilobit_rate, "token_dictionary:kilobit_rate") \
  X(Action, megabit_rate, "token_dictionary:megabit_rate") \
  X(Action, gigabit_rate, "token_dictionary:gigabit_rate") \
  X(Text, mega_head, "fin_tokens.mega_head")         \
  X(Text, giga_head, "fin_tokens.giga_head")         \
  X(Text, bit, "fin_tokens.bit")                     \
  X(Text, square_head, "fin_tokens.square_head")     \
  X(Text, cubic_head, "fin_tokens.cubic_head")       \
  X(Text, square_km_head, "fin_tokens.square_km_head") \
  X(Text, cubic_cm_head, "fin_tokens.cubic_cm_head")   \
  X(Text, square_cm_head, "fin_tokens.square_cm_head") \
  X(Text, square_mm_head, "fin_tokens.square_mm_head") \
  X(Text, unit_head, "fin_tokens.unit_first_head")   \
  X(Text, unit_first, "fin_tokens.unit_first")       \
  X(Text, unit_second, "fin_tokens.unit_second")     \
  X(Text, second_of_speed, "fin_tokens.per_second")  \
  X(Text, gram, "fin_tokens.gram")                   \
  X(Text, per_metre, "fin_tokens.per_metre")         \
  X(Text, word_a_text, "fin_tokens.word_a")          \
  X(Text, date_fields_text, "fin_tokens.date_fields") \
  X(Value, digit_type, "inp.character_type=digit")   \
  X(Value, letter, "inp.character_type=letter")      \
  X(Text, one, "fin_layout.one")                     \
  X(Text, rooms, "fin_layout.rooms")                 \
  X(Text, plus, "fin_layout.plus")                   \
  X(Text, blank, "blank")                            \
  X(Text, room, "fin_layout.room")                   \
  X(Text, room_count, "fin_layout.room_count")       \
  X(Text, list_joint, "fin_layout.list_joint")       \
  X(Text, last_joint, "fin_layout.last_joint")       \
  X(Texts, codes, "fin_layout.code1..fin_layout.code20") \
  X(Texts, spaces, "fin_layout.space1..fin_layout.space20") \
  X(Ptr, match_left, "dict_match_left")              \
  X(Ptr, match_right, "dict_match_right")            \
  X(Short, harmony_1, "harmony_class_1")             \
  X(Short, harmony_2, "harmony_class_2")             \
  X(Short, nominative, "nominative_case")            \
  X(Short, singular, "singular_number")              \
  X(Rule, measure, "add_case_to_measure_abbr")       \
  X(Rule, written_ending, "has_case_ending")         \
  X(Rule, delete_left, "delete_inp_from_left")      \
  X(Rule, add_case, "add_case")                      \
  X(Rule, gradation, "apply_cons_gradation")         \
  X(Text, aperture_letter, "fin_tokens.aperture_letter") \
  X(Text, aperture_slash, "fin_tokens.aperture_slash") \
  X(Text, aperture_reading, "fin_tokens.aperture_reading") \
  X(Text, rating_letter, "fin_tokens.rating_letter")   \
  X(Text, rating_hyphen, "fin_tokens.rating_hyphen")   \
  X(Text, rating_reading, "fin_tokens.rating_reading")
RVM_USES(FinTokDictUses, FIN_TOK_DICT_USES);

// A flat's layout as an ad writes it, the rooms and then the other spaces
// joined by plus signs (2h+k+s, 3h+kk+kph+s): the rooms counted, the
// spaces listed after them, ja before the last (kaksi huonetta, keittiö
// ja sauna; yksi huone ja keittiö). The number is left in place for the
// number reader, which counts the rooms' word. False for any other token,
// a code that is no space's among them too. Ads write the plus signs with
// blanks round them as well (2h + k + s): the layout then runs on past the
// rooms' token, over the blanks, signs and codes after it, and is read
// whole (the rooms were read as hours, the codes spelled).
bool room_layout(rvm::Rule& r, const FinTokDictUses& u, PtrVar start, PtrVar end) {
  namespace nc = lang_common::text::numbers;
  uint32_t digits_end = 0;
  const int digits = nc::digit_run(r, u, start.get(), &digits_end, 3);
  uint32_t p = digits_end;
  if (digits == 0 || !nc::spells_any_case(r, u.inp, p, u.rooms, &p)) return false;
  // A plus sign at q, blanks round it or none; *after is past it and the
  // blanks after it.
  const auto joint = [&](uint32_t q, uint32_t* after) {
    int blanks = 0;
    for (uint32_t b = 0; blanks < 3 && nc::spells(r, u.inp, q, u.blank, &b); ++blanks) q = b;
    if (!nc::spells(r, u.inp, q, u.plus, &q)) return false;
    for (uint32_t b = 0; blanks < 6 && nc::spells(r, u.inp, q, u.blank, &b); ++blanks) q = b;
    *after = q;
    return true;
  };
  // The spaces after the rooms, each the longest code written there that a
  // plus sign or the token's end follows.
  const bool spaced = nc::same_place(r, u.inp, p, end.get()) && !nc::spells(r, u.inp, p, u.plus, nullptr);
  int spaces[8];
  int count = 0;
  uint32_t next = 0;
  while (spaced ? joint(p, &next) : !nc::same_place(r, u.inp, p, end.get())) {
    if (count == 8 || !(spaced || nc::spells(r, u.inp, p, u.plus, &next))) return false;
    p = next;
    int best = -1;
    uint32_t best_end = 0;
    for (int i = 0; i < static_cast<int>(u.codes.member.size()); ++i) {
      const rvm::use::Text& code = u.codes.member[static_cast<std::size_t>(i)];
      uint32_t e = 0;
      if (!nc::spells_any_case(r, u.inp, p, code, &e)) continue;
      const uint32_t after = nc::char_after(r, u.inp, e);
      const bool closed = spaced ? after == 0 || !r.token_is(after, u.letter)
                                 : nc::same_place(r, u.inp, e, end.get()) || nc::spells(r, u.inp, e, u.plus, nullptr);
      if (!closed) continue;
      if (best < 0 || code.count > u.codes.member[static_cast<std::size_t>(best)].count) best = i, best_end = e;
    }
    if (best < 0) return false;
    spaces[count++] = best;
    p = best_end;
  }
  if (count == 0) return false;
  if (spaced) end.set(r, p);
  const bool one = digits == 1 && nc::spells(r, u.inp, start.get(), u.one, nullptr);
  const PtrVar from = r.ptr_local(digits_end);
  if (!r.insert(one ? u.room : u.room_count, from, end)) return false;
  for (int i = 0; i < count; ++i) {
    r.insert_before(i + 1 == count ? u.last_joint : u.list_joint, end);
    r.insert_before(u.spaces.member[static_cast<std::size_t>(spaces[i])], end);
  }
  return true;
}

// fin_tok_dict(start, end): the token between the two points replaced by
// its reading; false for a token the dictionary lacks, or when the
// reading cannot be put in its place.
bool fin_tok_dict(rvm::Rule& r, const FinTokDictUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.table, start, end);
  // A lens's aperture (f/2,8: äf kaksi pilkku kahdeksan) and a film's age
  // rating (K-16: koo kuusitoista), where the slash and the hyphen were
  // named.
  namespace nc = lang_common::text::numbers;
  if (action < 0)
    return room_layout(r, u, start, end) ||
           nc::letter_before_number(r, u, start, u.aperture_letter, u.aperture_slash, u.aperture_reading) ||
           nc::letter_before_number(r, u, start, u.rating_letter, u.rating_hyphen, u.rating_reading);
  const PtrVar split = r.ptr_local();
  const rvm::ShortVar harmony = r.short_local(0);
  u.match_left.set(r, start.get());
  u.match_right.set(r, end.get());
  if (action == u.word_a) return r.insert(u.word_a_text, start, end);
  if (action == u.date_fields) return r.insert(u.date_fields_text, start, end);
  // Metres a second, as wind is given, have no head before metri; an
  // area or a volume has its own head and no second word. A data rate
  // is bits a second, its head before bitti (Mbit/s: megabittiä
  // sekunnissa; it was spelled).
  const bool per_second = action == u.per_second;
  // A weight a metre (5 kg/m: kilogrammaa metriltä; it was read with the
  // slash's name), its last part gramma, whose vowels are back.
  const bool weight = action == u.kilogram_per_metre;
  const bool rate = action == u.kilobit_rate || action == u.megabit_rate || action == u.gigabit_rate;
  const rvm::use::Text* head = action == u.unit_pair || action == u.kilobit_rate || weight ? &u.unit_head
                               : action == u.megabit_rate                         ? &u.mega_head
                               : action == u.gigabit_rate                         ? &u.giga_head
                               : action == u.square_metre                         ? &u.square_head
                               : action == u.cubic_metre                          ? &u.cubic_head
                               : action == u.square_kilometre                     ? &u.square_km_head
                               : action == u.cubic_centimetre                     ? &u.cubic_cm_head
                               : action == u.square_centimetre                    ? &u.square_cm_head
                               : action == u.square_millimetre                    ? &u.square_mm_head
                                                                                  : nullptr;
  if (head == nullptr && !per_second) return false;
  const rvm::use::Text* second = per_second || rate    ? &u.second_of_speed
                                 : action == u.unit_pair ? &u.unit_second
                                 : weight                ? &u.per_metre
                                                         : nullptr;
  // The unit's first word in the token's place, with the case ending the
  // number before it asks for, then the second word after it (the ending
  // is put on first, while the token's end still stands after the first
  // word).
  // The first word comes in two parts: the vowels of its last part
  // (metri) give an ending its harmony (kilometrissä).
  if (!r.insert(per_second ? u.unit_first : *head, start, end)) return false;
  const PtrVar last_part = r.ptr_local(start.get());
  if (!per_second) {
    r.new_mark_before(u.inp, end, last_part);
    r.insert_before(rate ? u.bit : weight ? u.gram : u.unit_first, end);
  }
  // A case ending written after the unit ("50 km/h:n nopeus") is the
  // first word's: kilometrin tunnissa, not tunnissan.
  const PtrVar ending_end = r.ptr_local(), q = r.ptr_local();
  const rvm::ShortVar ending_case = r.short_local(u.nominative.get(r)), join = r.short_local(0);
  if (r.call(u.written_ending, end, ending_end, join, ending_case) && ending_case.get() != u.nominative.get(r)) {
    // The deletion takes the token's end with it: the reading ends where
    // the ending did, and is read again up to there.
    r.call(u.delete_left, end, ending_end);
    // bitti grades before a closing ending (megabitin), as metri has
    // nothing to grade.
    const PtrVar suffix = r.ptr_local();
    if (rate) r.new_mark_before(u.inp, ending_end, suffix);
    r.call(u.add_case, last_part, ending_end, q, ending_case, r.short_local(u.singular.get(r)));
    if (rate) r.call(u.gradation, suffix, ending_end);
    if (second != nullptr) r.insert_before(*second, ending_end);
    end.set(r, ending_end.get());
    return true;
  }
  harmony.set(r, weight ? u.harmony_2.get(r) : u.harmony_1.get(r));
  split.set(r, end.get());
  r.call(u.measure, split, harmony);
  if (second != nullptr) r.insert_before(*second, end);
  return true;
}

// In another language the hook lets the lookup go on as if it had found
// the token.
#define FIN_TOK_DICT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "fin_tok_dict")
RVM_USES(FinTokDictHookUses, FIN_TOK_DICT_HOOK_USES);

}  // namespace

RVM_SHARED_LOCALS(fin_tok_dict, 12);
RVM_SHARED_AS(tok_dict, (lang_common::frame::language_making_hook<FinTokDictHookUses>));

}  // namespace fifi::text
