// Clock texts of English and German, with their position maps.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Command/generation/kavro61_clock.h"
#include "Engine/Runtime/memory/pvv_arena.h"

namespace {

constexpr int32_t kUS = 0x10000, kUK = 0x10001, kDE = 0x40000;

struct Case {
  const char* text;
  int32_t dialect;
  int32_t annotated;
  const char* expected;  // null: nothing to rewrite
};

// Runs one rewrite and checks the map: one entry per old byte and the new
// length last, never decreasing.
std::string run(bool german, const Case& c, std::vector<uint64_t>* map_out = nullptr) {
  char* text = nullptr;
  uint64_t* map = nullptr;
  const int32_t rc = german ? kavro61_german_clock_text(c.text, c.annotated, c.dialect, &text, &map)
                            : kavro61_english_clock_text(c.text, c.annotated, c.dialect, &text, &map);
  if (rc == 0) {
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(map, nullptr);
    return "<none>";
  }
  EXPECT_EQ(rc, 1);
  const std::string out = text;
  const std::size_t n = std::char_traits<char>::length(c.text);
  EXPECT_EQ(map[n], out.size()) << c.text;
  for (std::size_t i = 1; i <= n; ++i) EXPECT_LE(map[i - 1], map[i]) << c.text << " at " << i;
  if (map_out != nullptr) map_out->assign(map, map + n + 1);
  pvv_arena_free(text);
  pvv_arena_free(map);
  return out;
}

TEST(ClockText, English) {
  const Case cases[] = {
      {"at 1:02:05 exactly", kUS, 0, "at 1:02 and 5 seconds exactly"},
      {"0:00:01", kUS, 0, "0:00 and 1 second"},
      {"23:59:59", kUK, 0, "23:59 and 59 seconds"},
      {"7:15:00", kUS, 0, "7:15 and 0 seconds"},
      {"at 1:02:01.000 then", kUS, 0, "at 1:02 and 1.000 second then"},
      {"1:02:01.5", kUS, 0, "1:02 and 1.5 seconds"},
      {"1:02:01. End", kUS, 0, "1:02 and 1 second. End"},
      {"1:00:10, 2:00:20", kUS, 0, "1:00 and 10 seconds, 2:00 and 20 seconds"},
      {"12:30", kUS, 0, nullptr},
      {"24:00:00", kUS, 0, nullptr},
      {"a1:02:05", kUS, 0, nullptr},
      {"1:02:05a", kUS, 0, nullptr},
      {"1:02:05:07", kUS, 0, nullptr},
      {"1:2:05", kUS, 0, nullptr},
      {"1:02:60", kUS, 0, nullptr},
      {"123:02:05", kUS, 0, nullptr},
      {"no clock here", kUS, 0, nullptr},
      {"1:02:05", kDE, 0, nullptr},
      // Annotations are copied as they are, and a switch to German stops
      // the English rewrite.
      {"`[1:02:05] 1:02:05", kUS, 1, "`[1:02:05] 1:02 and 5 seconds"},
      {"`l4.0 1:02:05 `l1.0 1:02:05", kUS, 1, "`l4.0 1:02:05 `l1.0 1:02 and 5 seconds"},
      {"`ts1 1:02:05", kUS, 1, nullptr},
      {"`ts1 1:02:05", kUS, 0, "`ts1 1:02 and 5 seconds"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(false, c), c.expected ? c.expected : "<none>") << c.text;
}

TEST(ClockText, German) {
  const Case cases[] = {
      {"um 13:45 Uhr", kDE, 0, "um 13 Uhr 45"},
      {"um 13:45 uhr.", kDE, 0, "um 13 Uhr 45."},
      {"9.30 Uhr", kDE, 0, "9 Uhr 30"},
      {"9.30", kDE, 0, nullptr},
      {"9.3 Uhr", kDE, 0, nullptr},
      {"10:30:01", kDE, 0, "10 Uhr 30 und eine Sekunde"},
      {"10:30:45 Uhr", kDE, 0, "10 Uhr 30 und 45 Sekunden"},
      {"um 08:00", kDE, 0, "um 8 Uhr"},
      {"24:00", kDE, 0, "24 Uhr"},
      {"25:00", kDE, 0, nullptr},
      {"12:60", kDE, 0, nullptr},
      {"1:05 Uhr", kDE, 1, "`[.1'aj'n] `00 Uhr 5"},
      {"1:00 Uhr", kDE, 1, "1 Uhr"},
      {"13:45 Uhr", kDE, 1, "13 `00 Uhr 45"},
      {"12:30/", kDE, 0, nullptr},
      // A slash before a word joins a timetable's two times.
      {"an 10:32/ab 10:34", kDE, 0, "an 10 Uhr 32/ab 10 Uhr 34"},
      {"12:30/45", kDE, 0, nullptr},
      {"12:30.5", kDE, 0, nullptr},
      {"1.12:30", kDE, 0, nullptr},
      {"12:30Uhrzeit", kDE, 0, nullptr},
      {"12:30 Uhrzeit", kDE, 0, "12 Uhr 30 Uhrzeit"},
      {"12:300", kDE, 0, nullptr},
      // Minutes of one digit make a clock only with Uhr: without it they
      // are a score or a ratio, whose zero the clock's reading dropped.
      {"9:5 Uhr", kDE, 0, "9 Uhr 5"},
      {"3:1", kDE, 0, nullptr},
      {"ein 2:0-Sieg", kDE, 0, nullptr},
      // Before a word of hours the numbers are a duration (they were a
      // time of day); the period of Std. goes where the sentence goes on.
      {"2:05 Std. und 2:08:45 Std. mehr", kDE, 0, "2 Stunden 5 Minuten und 2 Stunden 8 Minuten 45 Sekunden mehr"},
      {"in 1:01:01 h.", kDE, 0, "in 1 Stunde 1 Minute 1 Sekunde."},
      {"3:00 Stunden. Dann", kDE, 0, "3 Stunden. Dann"},
      {"0:45 h und 0:00:30 h", kDE, 0, "45 Minuten und 30 Sekunden"},
      {"2:05 Stundenlohn", kDE, 0, "2 Uhr 5 Stundenlohn"},
      // After a word of a time taken, hours, minutes and seconds are one
      // (they were a time of day); a time of day's word and a pair stay.
      {"Zwischenzeit 1:01:10 im Ziel", kDE, 0, "Zwischenzeit 1 Stunde 1 Minute 10 Sekunden im Ziel"},
      {"Laufzeit: 2:08:00.", kDE, 0, "Laufzeit: 2 Stunden 8 Minuten."},
      {"Uhrzeit 10:30:01", kDE, 0, "Uhrzeit 10 Uhr 30 und eine Sekunde"},
      {"Zwischenzeit 1:01", kDE, 0, "Zwischenzeit 1 Uhr 1"},
      // So after the run's verb, in or a time's word (a time of day was
      // read); after um the clock's seconds stay.
      {"Sie lief 1:20:05, siegte in 2:08:45, Zeit 1:02:03", kDE, 0,
       "Sie lief 1 Stunde 20 Minuten 5 Sekunden, siegte in 2 Stunden 8 Minuten 45 Sekunden, Zeit 1 Stunde 2 Minuten "
       "3 Sekunden"},
      {"um 10:20:05", kDE, 0, "um 10 Uhr 20 und 5 Sekunden"},
      // After a scale's word the ratio is no time of day (ein Uhr
      // f\xfcnfunddrei\xdfig was read).
      {"im Ma\xdf" "stab 1:35 und Massstab: 1:50", kDE, 0, nullptr},
      // Before a word of minutes they are minutes and seconds, past a day's
      // hours too (a clock was read, and 42:30 was no number's); a score's
      // one digit and a word that goes on stay.
      {"bei 13:45 Min. vor 42:30 min und 1:00 Minuten", kDE, 0,
       "bei 13 Minuten 45 Sekunden vor 42 Minuten 30 Sekunden und 1 Minute"},
      {"3:1 min, 42:30 Minutenpreis", kDE, 0, nullptr},
      // After a word of a time taken, minutes past a day's hours are minutes
      // and seconds (a score's zu was read); alone they stay a score.
      {"Laufzeit 52:18, Zeit: 45:00. Es steht 52:18", kDE, 0,
       "Laufzeit 52 Minuten 18 Sekunden, Zeit: 45 Minuten. Es steht 52:18"},
      // With a decimal comma after the seconds they are a race's time, with
      // or without a word of minutes (it was a time of day and its comma's
      // decimal); under a minute no minutes are said; a comma before a word
      // stays the clock's.
      {"in 1:45,32 Min. auf Bahn 4, 3:26,00 min, in 0:59,8", kDE, 0,
       "in 1 Minute 45,32 Sekunden auf Bahn 4, 3 Minuten 26,00 Sekunden, in 59,8 Sekunden"},
      {"Um 12:30, dann", kDE, 0, "Um 12 Uhr 30, dann"},
      // A hyphen between two clocks is their span (it was left after Uhr,
      // unsaid); before other digits it stays.
      {"09:00-09:30 Begr\xfc\xdfung", kDE, 0, "9 Uhr bis 9 Uhr 30 Begr\xfc\xdfung"},
      {"14:00-15:30 Uhr", kDE, 0, "14 Uhr bis 15 Uhr 30"},
      // Set apart by blanks it is the same span (it was named Bindestrich);
      // blanks on one side only, or before a number that is no clock, keep it.
      {"\xd6" "ffnungszeiten 9:00 - 18:00", kDE, 0, "\xd6" "ffnungszeiten 9 Uhr bis 18 Uhr"},
      {"9:00 Uhr  -  18:00 Uhr", kDE, 0, "9 Uhr bis 18 Uhr"},
      {"9:00 -18:00, 9:00- 18:00", kDE, 0, "9 Uhr -18 Uhr, 9 Uhr- 18 Uhr"},
      {"12:30 - 45", kDE, 0, "12 Uhr 30 - 45"},
      // An equals sign after it in the sentence makes it the minus.
      {"14:00 - 12:30 = 1:30. Dann 9:00 - 10:00. A = B", kDE, 0,
       "14 Uhr - 12 Uhr 30 = 1 Uhr 30. Dann 9 Uhr bis 10 Uhr. A = B"},
      // Before a span's duration the first time is one too (it was a clock).
      {"2:05-3:00 Std. t\xe4glich", kDE, 0, "2 Stunden 5 Minuten bis 3 Stunden t\xe4glich"},
      {"12:30-45", kDE, 0, "12 Uhr 30-45"},
      // A clock with a point and no Uhr before a span's second clock with
      // its Uhr is one too (it read as a decimal); with no Uhr after the
      // second, or before another word, the two stay numbers.
      {"Von 9.30 bis 12.15 Uhr, 9.30-12.15 Uhr, 9.30 und 10.15 Uhr", kDE, 0,
       "Von 9 Uhr 30 bis 12 Uhr 15, 9 Uhr 30 bis 12 Uhr 15, 9 Uhr 30 und 10 Uhr 15"},
      {"Werte 9.30 bis 12.15, 9.30 und 10.15 Euro", kDE, 0, nullptr},
      // So before a full hour with its Uhr (it read as a decimal); before a
      // full number of another word the first stays a number.
      {"von 9.30-18 Uhr, 9.30 bis 18 Uhr", kDE, 0, "von 9 Uhr 30-18 Uhr, 9 Uhr 30 bis 18 Uhr"},
      {"9.30-18 Euro", kDE, 0, nullptr},
      // The span's word fits the room each clock's rewrite reserves.
      {"1:05:01-1:05:01", kDE, 1, "`[.1'aj'n] `00 Uhr 5 und eine Sekunde bis `[.1'aj'n] `00 Uhr 5 und eine Sekunde"},
      // Grouped digits.
      {"1 000 000 Euro", kDE, 0, "1.000.000 Euro"},
      {"12\t345\xA0" "678", kDE, 0, "12.345.678"},
      {"100  000", kDE, 0, "100.000"},
      {"1 0000", kDE, 0, nullptr},
      {"1000 000", kDE, 0, nullptr},
      {"1 000/2", kDE, 0, nullptr},
      {"1 000 000:", kDE, 0, "1.000 000:"},
      {"a1 000", kDE, 0, nullptr},
      {"1 000x", kDE, 0, nullptr},
      // Groups after another number are a telephone number's.
      {"Tel. 0800 123 456", kDE, 0, nullptr},
      {"030 123 456 und 30 000 Euro", kDE, 0, "030 123 456 und 30.000 Euro"},
      // A code's digits before the groups are the code's, and the groups
      // an amount's thousands.
      {"CO2 119 000 g und A3 250 000", kDE, 0, "CO2 119.000 g und A3 250.000"},
      // After the word for a bank's code or an account the groups are its
      // digits; elsewhere, and after a longer word, they are thousands.
      {"BLZ 100 200 30 und Konto 123 456", kDE, 0, nullptr},
      {"Kto.  100 200", kDE, 0, nullptr},
      {"XBLZ 100 200 und Kontos 100 200", kDE, 0, "XBLZ 100.200 und Kontos 100.200"},
      // A tax, insurance, customer or contract number's and an ID's the same.
      {"Steuer-ID 12 345 678 901 und Kundennummer 123 456", kDE, 0, nullptr},
      {"Steueridentifikationsnummer 12 345 678 901", kDE, 0, nullptr},
      {"IDs 100 200", kDE, 0, "IDs 100.200"},
      // A verb naming the number may stand between; after another word the
      // groups are thousands.
      {"Die Kundennummer lautet 123 456", kDE, 0, nullptr},
      {"Die Summe lautet 123 456", kDE, 0, "Die Summe lautet 123.456"},
      // So may their short forms (the groups were thousands, the number
      // millions).
      {"Ihre Versicherungsnr. lautet 123 456 789, Kundennr. 100 200", kDE, 0, nullptr},
      {"Steuer-IdNr. 12 345 678 901, IdNr 12 345 678 901", kDE, 0, nullptr},
      {"13:45 Uhr", kUS, 0, nullptr},
      {"`l1.0 13:45 Uhr `l4.0 13:45 Uhr", kDE, 1, "`l1.0 13:45 Uhr `l4.0 13 `00 Uhr 45"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(true, c), c.expected ? c.expected : "<none>") << c.text;
}

TEST(ClockText, PositionMaps) {
  std::vector<uint64_t> map;
  // "at 1:02:05 exactly" -> "at 1:02 and 5 seconds exactly"
  run(false, {"at 1:02:05 exactly", kUS, 0, ""}, &map);
  EXPECT_EQ(map[3], 3u);   // the hour
  EXPECT_EQ(map[7], 7u);   // the second colon: where " and " starts
  EXPECT_EQ(map[8], 12u);  // the dropped zero: where the seconds start
  EXPECT_EQ(map[9], 12u);
  EXPECT_EQ(map[10], 21u);  // the blank after " seconds"
  // "um 13:45 Uhr" -> "um 13 Uhr 45": the word Uhr maps to the end.
  run(true, {"um 13:45 Uhr", kDE, 0, ""}, &map);
  EXPECT_EQ(map[3], 3u);
  EXPECT_EQ(map[5], 5u);   // the colon: where " Uhr" starts
  EXPECT_EQ(map[6], 9u);   // the minutes
  for (int i = 8; i <= 11; ++i) EXPECT_EQ(map[static_cast<std::size_t>(i)], 12u) << i;
  // "1 000" -> "1.000"
  run(true, {"1  000", kDE, 0, ""}, &map);
  EXPECT_EQ(map[1], 1u);
  EXPECT_EQ(map[2], 1u);
  EXPECT_EQ(map[3], 2u);
}

TEST(ClockText, Arguments) {
  char* text = nullptr;
  uint64_t* map = nullptr;
  EXPECT_EQ(kavro61_english_clock_text(nullptr, 0, kUS, &text, &map), -1);
  EXPECT_EQ(kavro61_german_clock_text("1 000", 0, kDE, nullptr, &map), -1);
  EXPECT_EQ(kavro61_german_clock_text("1 000", 0, kDE, &text, nullptr), -1);
  EXPECT_EQ(kavro61_english_clock_text("", 0, kUS, &text, &map), 0);
}

}  // namespace
