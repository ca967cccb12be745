// The German text stage read whole, as the engine runs it: the words a
// written form becomes once the token readers have taken its signs,
// dashes, slashes, addresses and paths. Texts are written in the
// program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using German = program_test::Of<0x40000>;

class GermanReaders : public program_test::ProgramOf<German> {
 protected:
  // The words of the text's first sentence, each as the letters it spans
  // without blanks, blank-separated; what the rules said goes to said_.
  std::string words(const char* text) {
    TearDown();
    SetUp();
    said_ = read_sentence(text) + log();
    const int is = stream("inp");
    const rvm_stream_decl& d = streams()[is];
    std::string out;
    for (uint32_t w : chart_tokens("word")) {
      std::string word;
      for (uint32_t y = rvm::tok_left(w); y != 0 && y != rvm::tok_right(w);) {
        const uint32_t c = rvm::right(in_, y, is);
        if (c == 0) break;
        if (!rvm::is_mark(c)) {
          const std::string name =
              d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(c) + d.field_offsets[0], d.fields[0].type)];
          if (name != " ") word += name;
          y = rvm::tok_right(c);
        } else {
          y = c;
        }
      }
      if (!word.empty()) out += (out.empty() ? "" : " ") + word;
    }
    return out;
  }
  std::string said_;
};

TEST_F(GermanReaders, WrittenFormsReadAsTheirWords) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      // A slash before a unit is "pro"; before another word it keeps its
      // name and the word after it stands apart. A unit one letter writes
      // is the unit after the number and after "pro" (it was spelled).
      {"Er fuhr 100 m/s", "er fuhr einhundert meter pro sekunde"},
      {"Es kostet 5 kg/m", "es kostet f\xfcnf kilogramm pro meter"},
      {"Er fuhr 100 km/h", "er fuhr einhundert kilometer pro stunde"},
      // A lone capital after spelled letters is no unit (pro beh was said);
      // a price per watt keeps its pro.
      {"Zone A/B", "zone ah schr\xe4gstrich beh"},
      {"Kostet 0,50 \x80/W", "kostet f\xfcnfzig cent pro watt"},
      // The degree sign joined to its scale names the scale, glued to the
      // number or apart; capitals each closed by a full stop are spelled
      // as the capitals, their full stops silent and not ending the
      // sentence.
      {"Es sind 37\xb0" "C heute", "es sind siebenunddrei\xdfig grad celsius heute"},
      {"Es sind 98 \xb0" "F heute", "es sind achtundneunzig grad fahrenheit heute"},
      // A water's hardness in German degrees (its letters were spelled).
      {"Bei 10 \xb0" "dH und 4\xb0" "dH", "bei zehn grad deutscher h\xe4rte und vier grad deutscher h\xe4rte"},
      {"Die U.S.A. sind gro\xdf", "die uh ess ah sind gro\xdf"},
      {"Euro/Tag", "euro pro tag"},
      {"und/oder", "und oder"},
      // The hyphen between numbers: a span of years, a range after its
      // opening word or after a word that names a place (written out or
      // abbreviated), and alone or after any other word its plain name.
      {"1990-1995", "neunzehnhundert neunzig bis neunzehnhundert f\xfcnfundneunzig"},
      {"von 10-12 Uhr", "von zehn bis zw\xf6lf uhr"},
      {"10-12", "zehn bindestrich zw\xf6lf"},
      // No year begins with a zero: a number of two parts (it was bis).
      {"Rechnung 2026-0815", "rechnung zweitausend sechsundzwanzig bindestrich null acht eins f\xfcnf"},
      {"Seite 1-2 und S. 10-12", "seite eins bis zwei und seite zehn bis zw\xf6lf"},
      {"Nr. 3-5 und Seiten 3-5", "nummer drei bis f\xfcnf und seiten drei bis f\xfcnf"},
      // A counter's, a gate's and a compound's last part of the same kind
      // (the hyphen was named); a word that only ends alike stays.
      {"Check-in-Schalter 112-118, Gate 12-15, Buslinie 3-5, Check-in 1-2",
       "checkinschalter einhundert zw\xf6lf bis einhundert achtzehn gate zw\xf6lf bis f\xfcnfzehn buslinie drei bis "
       "f\xfcnf checkin eins bindestrich zwei"},
      {"Haus 3-5", "haus drei bindestrich f\xfcnf"},
      // Dashes: the minus before a number; a spaced short dash, a run and
      // an em dash break the phrase unheard.
      {"Es sind -5 Grad", "es sind minus f\xfcnf grad"},
      {"Er sagt - nein", "er sagt nein"},
      {"Er kam -- und ging", "er kam und ging"},
      {"Er sagt \x97 nein", "er sagt nein"},
      {"Er kam\x97sp\xe4t\x97" "an, Berlin\x97Wien", "er kam sp\xe4t an berlin wien"},
      // The hyphens of a compound with a percent or per-mille sign after a
      // number are silent (the first was named); a sign not between
      // hyphens keeps the name.
      {"Die 5-%-H\xfcrde und die 0,5-\x89-Grenze",
       "die f\xfcnf prozent h\xfcrde und die null komma f\xfcnf promille grenze"},
      {"Es sind 5-% mehr", "es sind f\xfcnf bindestrich prozent mehr"},
      // Addresses part by part: a short label spelled, a longer one a
      // word, the signs by name; the scheme's signs by their names.
      {"Schreib an hans.meier@web.de bitte", "schreib an hans punkt meier \xe4t web punkt deh eh bitte"},
      {"Siehe www.heise.de heute", "siehe weh weh weh punkt heise punkt deh eh heute"},
      {"http://www.test.de/a/b",
       "hah teh teh peh doppelpunkt schr\xe4gstrich schr\xe4gstrich weh weh weh punkt test punkt deh eh "
       "schr\xe4gstrich ah schr\xe4gstrich beh"},
      {"www.uni-bonn.de/a-b",
       "weh weh weh punkt uni bindestrich bonn punkt deh eh schr\xe4gstrich ah bindestrich beh"},
      // File names and paths: the extension spelled, a path's hyphen named,
      // the separator that closes a path unheard.
      {"Die Datei brief.txt ist da", "die datei brief punkt teh ix teh ist da"},
      {"/home/mein-ordner/x", "schr\xe4gstrich home schr\xe4gstrich mein bindestrich ordner schr\xe4gstrich ix"},
      {"Siehe /usr/lokal/ dort", "siehe schr\xe4gstrich usr schr\xe4gstrich lokal dort"},
      // A superscript two or three right after a number or an unknown's
      // letter is its power; after a unit the unit says it.
      {"Es ist 2\xb3 und 10\xb2", "es ist zwei hoch drei und zehn hoch zwei"},
      {"Es ist x\xb3, a\xb2 + b\xb2", "es ist ix hoch drei ah hoch zwei plus beh hoch zwei"},
      {"Es sind 5 m\xb2", "es sind f\xfcnf quadratmeter"},
      // With an equals sign later in the stretch a hyphen written against
      // its numbers is the minus (it was named), and so after a power or an
      // unknown (it was silent); a range, and a score and a name's number
      // the equals sign does not follow in their stretch, keep theirs.
      {"Es gilt 5-3 = 2, 12-3-4=5 und 2\xb2-3\xb2 = -5, x-4 = 0",
       "es gilt f\xfcnf minus drei gleich zwei zw\xf6lf minus drei minus vier gleich f\xfcnf und zwei hoch zwei minus "
       "drei hoch zwei gleich minus f\xfcnf ix minus vier gleich null"},
      {"Er gewann 5-3 im ICE-3; Seite 10-12 = Teil 2", "er gewann f\xfcnf bindestrich drei im ih zeh eh drei"},
      {"Seite 10-12 = Teil 2", "seite zehn bis zw\xf6lf gleich teil zwei"},
      // Words between the name's number and a later equals sign are no
      // equation's terms (ICE-3 read minus); unknowns of one letter are.
      {"Der ICE-3 fuhr ab, Preis = 20 Euro, 3x-7y = 11",
       "der ih zeh eh drei fuhr ab preis gleich zwanzig euro drei ix minus sieben ypsilon gleich elf"},
      // A sign no other reader takes, by its name.
      {"Das & ist", "das und ist"},
      {"Das % ist", "das prozent ist"},
      // The no-break space parts two words as a blank does, unheard (it
      // was read by its name), also before a question mark and between a
      // number and its unit.
      {"Das\xa0ist gut", "das ist gut"},
      {"Bist du\xa0?", "bist du"},
      {"Er lief 5\xa0km weit", "er lief f\xfcnf kilometer weit"},
      // The currency signs before an amount, each by its kind: $ the first
      // sign's (its thousands point a decimal point), \x80 the euro's, \xa3
      // the one without subunits; without an amount the sign's name.
      {"3 $", "drei dollar"},
      {"$1", "ein dollar"},
      {"$12.50", "zw\xf6lf dollar f\xfcnfzig cent"},
      {"\x80" "12,50", "zw\xf6lf euro f\xfcnfzig cent"},
      // A compound's first word with the sign (Bindestrich was said), as
      // with the word written out; the hyphen before the sign alone stays.
      {"Das 49-\x80-Ticket und 5-\x80", "das neunundvierzig euro ticket und f\xfcnf bindestrich euro"},
      {"\xa3" "2,50", "zwei britische pfund f\xfcnfzig"},
      // A compound ending in the street's abbreviation, also as the text's
      // first word, where the walk's start stands before the marks its
      // first letter follows (it was read as the word hauptstr).
      {"Hauptstr. 5", "hauptstra\xdf" "e f\xfcnf"},
      {"In der Goethestr. 5", "in der goethestra\xdf" "e f\xfcnf"},
      // An abbreviation closed by a quotation's apostrophe: the apostrophe
      // is a letter here, and was taken for a group without its period.
      {"Er sagt 'usw.' dazu", "er sagt und so weiter"},
      {"'Hunde usw.'", "hunde und so weiter"},
      // At a sentence's start the abbreviation's capital is no reason to
      // spell it and end the sentence at each period.
      {"Z. B. das hier", "zum beispiel das hier"},
      {"U. a. kam er", "unter anderem kam er"},
      // Written without blanks the same abbreviations are read whole, and
      // a full stop of theirs that does not end the sentence is theirs
      // (the sentence was cut after it); before a sentence's first word
      // it still ends the sentence.
      {"Da waren u.a. 20 Leute.", "da waren unter anderem zwanzig leute"},
      {"Das gilt v.a. im Sommer.", "das gilt vor allem im sommer"},  // its letters were spelled
      {"Das z.B. hier", "das zum beispiel hier"},
      {"Er kam u.a. Dann ging er.", "er kam unter anderem"},
      // Units written without a period, also glued to the number, and the
      // period form mid-sentence (it ended the sentence when the units
      // were read whole).
      {"5 kg", "f\xfcnf kilogramm"},
      // The stand-alone one before a unit is "ein", as before a noun (it
      // was "eins"); the last digit of a decimal keeps its s.
      {"1 kg", "ein kilogramm"},
      {"Er fuhr 1 km/h", "er fuhr ein kilometer pro stunde"},
      {"Es wiegt 1,1 kg", "es wiegt eins komma eins kilogramm"},
      {"5km weit", "f\xfcnf kilometer weit"},
      {"3 cm und 20 ml", "drei zentimeter und zwanzig milliliter"},
      {"5 m\xb2", "f\xfcnf quadratmeter"},
      {"1 m\xb3 oder 5 m\xb3", "ein kubikmeter oder f\xfcnf kubikmeter"},
      // The units a single letter writes, after a number (they were
      // spelled: f\xfcnf em), their one agreeing and their plural after any
      // other number; after a word, or not a unit, the letter.
      {"Es sind 5 m lang", "es sind f\xfcnf meter lang"},
      {"Es wiegt 1 g oder 2 l", "es wiegt ein gramm oder zwei liter"},
      {"Es dauert 1 h oder 2 h", "es dauert eine stunde oder zwei stunden"},
      {"Es dauert 1 s oder 1,5 s", "es dauert eine sekunde oder eins komma f\xfcnf sekunden"},
      {"Es wiegt 1 t oder 3 t", "es wiegt eine tonne oder drei tonnen"},
      {"Es hat 1 V und 5 W und 2 A", "es hat ein volt und f\xfcnf watt und zwei ampere"},
      {"Es hat 5 K und 3 N und 2 J", "es hat f\xfcnf kelvin und drei newton und zwei joule"},
      {"Es hat 50 Hz", "es hat f\xfcnfzig hertz"},
      {"Vitamin A und Typ A", "vitamin ah und typ ah"},
      {"Note 5 a", "note f\xfcnf ah"},
      // Against a number the letter is the unit, but not behind an
      // apostrophe, nor the plural s of a year or a decade (1990s, 80s):
      // those were read as Sekunden. A longer or a decimal number, or a
      // blank between, keeps the unit.
      {"Es dauert 5s.", "es dauert f\xfcnf sekunden"},
      {"Das ist 5m lang.", "das ist f\xfcnf meter lang"},
      {"Das kostet 5's \x80 pro Tag.", "das kostet f\xfcnf ess euro pro tag"},
      {"In den 1990s war das so.", "in den eintausend neunhundert neunzig ess war das so"},
      {"In den 80s war das so.", "in den achtzig ess war das so"},
      {"Es dauert 81s und 3,80s.", "es dauert einundachtzig sekunden und drei komma acht null sekunden"},
      {"Es dauert 1990 s.", "es dauert neunzehnhundert neunzig sekunden"},
      {"Es ist 1990m lang.", "es ist eintausend neunhundert neunzig meter lang"},
      {"Er lief 5 km. weiter", "er lief f\xfcnf kilometer weiter"},
      // The working week of opening hours read whole, in one sentence (its
      // groups were no abbreviation, and Mo was read as a word).
      {"Ge\xf6" "ffnet Mo.-Fr. von 8 bis 12", "ge\xf6" "ffnet montag bis freitag von acht bis zw\xf6lf"},
      // Two months or two weekdays written whole are their span (the hyphen
      // went and the names were one word); a compound with a further part,
      // or with another noun, keeps its hyphen silent.
      {"M\xe4rz-April und Montag-Freitag", "m\xe4rz bis april und montag bis freitag"},
      // The second month written short (the two were read as one word).
      {"Bl\xfcte Juli-Okt., Saison M\xe4rz-Sept. t\xe4glich", "bl\xfcte juli bis oktober saison m\xe4rz bis september "
       "t\xe4glich"},
      {"Die Mai-Kundgebung, ein Juni-Juli-Heft", "die maikundgebung ein junijuliheft"},
      // Without the days' periods, as timetables write them (it was spelled).
      {"Mo-Fr alle 20 Min., Sa-So st\xfc" "ndlich", "montag bis freitag alle zwanzig minuten samstag bis sonntag "
                                               "st\xfc" "ndlich"},
      // Three days or more so joined are a list of the days, with their
      // periods or without (the first pair was a span and the last day
      // spelled or joined to it); two keep their span.
      {"Mo-Mi-Fr 8-12 Uhr, Di.-Do.-Sa. und Mo-Di-Mi-Do-Fr, Mo-Mi", "montag mittwoch freitag acht bis zw\xf6lf uhr "
       "dienstag donnerstag samstag und montag dienstag mittwoch donnerstag freitag montag bis mittwoch"},
      // Two days with a slash between are the one and the other (the slash
      // was named and Sa spelled).
      {"Sa/So 8-18 Uhr, Fr/Sa bis 2 Uhr", "samstag und sonntag acht bis achtzehn uhr freitag und samstag bis zwei uhr"},
      // The other spans of days, with their periods or without (the first
      // day was read as a word and joined to the second, or that spelled).
      {"Mi-Fr 9-12 Uhr, Fr.-So. offen", "mittwoch bis freitag neun bis zw\xf6lf uhr freitag bis sonntag offen"},
      // With their periods too (schr\xe4gstrich was said); a day beside a
      // word written out keeps the slash's name.
      {"Sa./So. geschlossen, Sa./Sonntag", "samstag und sonntag geschlossen samstag schr\xe4gstrich sonntag"},
      // So between two lines' numbers after their plural (the slash was
      // named); after the singular it keeps its name.
      {"Die Linien 5/15 und Gleise 12/13, die Linie 5/15",
       "die linien f\xfcnf und f\xfcnfzehn und gleise zw\xf6lf und dreizehn die linie f\xfcnf schr\xe4gstrich "
       "f\xfcnfzehn"},
      // So between two months' (a magazine's issue: the slash was named).
      {"Ausgabe Sept./Okt. 2024, Jan./Febr.",
       "ausgabe september und oktober zweitausend vierundzwanzig januar und februar"},
      // A phone number's slash after its area code is a pause (its name was
      // said); a number with no leading zero before the slash keeps it.
      {"Fax 0221/12345-67, Az. 12/345", "fax null zwei zwei eins eins zwei drei vier f\xfcnf bindestrich "
                                       "siebenundsechzig aktenzeichen zw\xf6lf schr\xe4gstrich dreihundert "
                                       "f\xfcnfundvierzig"},
      // Two weekdays with a plus between (plus was said, the days spelled).
      {"Di+Do 9-12 Uhr", "dienstag und donnerstag neun bis zw\xf6lf uhr"},
      // A tide table's high and low water (spelled, the slash named).
      {"HW/NW heute", "hochwasser und niedrigwasser heute"},
      // ... and the other spans of days opening hours give, also at the
      // sentence's end (the sentence was cut after the first day).
      {"Di.-Fr. ab 9 Uhr", "dienstag bis freitag ab neun uhr"},
      {"Offen Mo.-Sa. und Sa.-So. zu", "offen montag bis samstag und samstag bis sonntag zu"},
      {"Mo.-Do. bis 17 Uhr", "montag bis donnerstag bis siebzehn uhr"},
      {"Geschlossen Mo.-So.", "geschlossen montag bis sonntag"},
      // E-Mail as the word the whole-word dictionary reads, not its letter
      // and a German second part.
      {"Schreib eine E-Mail.", "schreib eine email"},
      // Currency codes by their currencies' names.
      {"10 EUR", "zehn euro"},
      // The stand-alone eins right before a fraction loses its s, the one a
      // digit was read as too; an eins further back is no fraction's (it
      // lost its s wherever it stood).
      {"Es dauert 1 1/2 Stunden", "es dauert ein ein halb stunden"},
      {"Er sagte eins und trank 3/4 Liter", "er sagte eins und trank drei viertel liter"},
      {"Das ist meins 1/2", "das ist meins ein halb"},
      // The main station's abbreviation without its period (it was spelled).
      {"Ankunft Hamburg Hbf um 9", "ankunft hamburg hauptbahnhof um neun"},
      // A city's other stations (their letters were read as a word).
      {"Ab M\xfcnchen Ostbf, Westbf, Nordbf und S\xfc" "dbf",
       "ab m\xfcnchen ostbahnhof westbahnhof nordbahnhof und s\xfc" "dbahnhof"},
      // A station of both railways (the plus was read between the letters);
      // a sum keeps it.
      {"Ab S+U Alexanderplatz, am S+U-Bahnhof Wedding, 3+4", "ab ess und uh alexanderplatz am ess und uh bahnhof "
       "wedding drei plus vier"},
      // A wrench's width across flats after its tool (the compass point was
      // read); the wind's stays.
      {"Ringschl\xfcssel SW 13, Kopf SW 10, Wind SW 4", "ringschl\xfcssel schl\xfcsselweite dreizehn kopf "
       "schl\xfcsselweite zehn wind s\xfc" "dwest vier"},
      {"1 Inbusschl\xfcssel SW 4", "ein inbusschl\xfcssel schl\xfcsselweite vier"},
      // An oven's top and bottom heat (the slash was named); a pair alone
      // keeps its letters.
      {"Mit O/U-Hitze backen, Zone O/U", "mit ober und unterhitze backen zone oh schr\xe4gstrich uh"},
      // Days and bottles counted after their number and a price per one
      // (the letters were spelled or read as a word, the period cut the
      // sentence, the slash was named).
      {"In 3 Tg. und 1 Tg. danach, 3 Fl. zu 12,90 \x80/Fl., 1 Fl. und 2 \x80/Stk.", "in drei tagen und einem tag "
       "danach drei flaschen zu zw\xf6lf euro neunzig cent pro flasche eine flasche und zwei euro pro st\xfc" "ck"},
      // After a teen or a compound's number, and one at the text's end (the
      // plural's ending was added to einem).
      {"In 18 Tg. und 1 Tg. danach", "in achtzehn tagen und einem tag danach"},
      {"Nach 22 km und 1 Std.", "nach zweiundzwanzig kilometern und einer stunde"},
      {"Es war in 1 Tg.", "es war in einem tag"},
      // A garment's size in letters after Gr. (they were spelled and the
      // period cut the sentence), and a span of a heating's bar (the hyphen
      // was named).
      {"Die Jacke in Gr. XL, in Gr. M und Gr. 38, auf 1,5-2 bar",
       "die jacke in gr\xf6\xdf" "e ix ell in gr\xf6\xdf" "e emm und gr\xf6\xdf" "e achtunddrei\xdfig auf eins komma "
       "f\xfcnf bis zwei bar"},
      // A stamp's value in the feminine currency (ein mark was read).
      {"Briefmarke 1 Mark, mit 1 Mark und 1 Markt, 1 Markt", "briefmarke eine mark mit einer mark und einem markt ein "
                                                            "markt"},
      // After ab a counted abbreviation is in the dative too (eine stunde,
      // monate); a printer's s/w, its dpi, a tray's sheets, a stamp's
      // pfennigs and a dog show's titles (the slash was named, the letters
      // read as a word or spelled, the period cut the sentence).
      {"Abschleppen ab 1 Std., Klasse ab 15 Mon., 30 S./Min. s/w bei 300 dpi, ADF f\xfcr 50 Bl. und 1 Bl., 10 Pf., "
       "CAC und EC",
       "abschleppen ab einer stunde klasse ab f\xfcnfzehn monaten drei\xdfig seiten pro minute schwarzwei\xdf bei "
       "dreihundert deh peh ih ah deh eff f\xfcr f\xfcnfzig blatt und ein blatt zehn pfennig zeh ah zeh und eh zeh"},
      // After ab a unit's and a shutter's one is in the dative too, its
      // plural not; mit asks for it before the shutter's fraction.
      {"Parken ab 1 h, ab 1 km und ab 10 km, mit 1/250 s", "parken ab einer stunde ab einem kilometer und ab zehn "
       "kilometer mit einer zweihundert f\xfcnfzigstel sekunde"},
      // So do bei and unter; a pressure's bar after its number is a noun
      // whose one agrees with it, after a word the word.
      {"Druck unter 1 bar, bei 1 bar und 2,5 bar, Zahlung in bar, bei 1/250 s, unter 10 km",
       "druck unter einem bar bei einem bar und zwei komma f\xfcnf bar zahlung in bar bei einer zweihundert "
       "f\xfcnfzigstel sekunde unter zehn kilometern"},
      // A court's decision, a diameter and a placing before its number.
      {"Beschl. v. 5.5.2020, die M\xfcnze (Dm. 2,1 cm) auf Pl. 12", "beschluss vom f\xfcnften mai zweitausend zwanzig "
       "die m\xfcnze durchmesser zwei komma eins zentimeter auf platz zw\xf6lf"},
      // A railway's Bf. is the station, counted in the plural after a number
      // (the letters were spelled and the period cut the sentence).
      {"Es hat 14 Bf. und h\xe4lt in 3 Bhf., 1 Bf. und am Bf. K\xf6ln",
       "es hat vierzehn bahnh\xf6" "fe und h\xe4lt in drei bahnh\xf6" "fen ein bahnhof und am bahnhof k\xf6ln"},
      // The doubled section sign is the plural (it was named twice).
      {"Siehe \xa7\xa7 5 und 6", "siehe paragrafen f\xfcnf und sechs"},
      {"Nach \xa7 3 gilt das", "nach paragraf drei gilt das"},
      // A colon between numbers that no clock took is a score or a ratio
      // (its name was read); a clock keeps its Uhr.
      {"Es endet 102:98 heute", "es endet einhundert zwei zu achtundneunzig heute"},
      {"Ein 2:0-Sieg", "ein zwei zu null sieg"},
      {"Um 08:30 kam er", "um acht uhr drei\xdfig kam er"},
      // A currency sign before the amount with a blank between is the
      // amount's as without one (the sign was named and the cents read
      // digit by digit); a sign with no amount after it keeps its name.
      {"Es kostet \x80 12,50", "es kostet zw\xf6lf euro f\xfcnfzig cent"},
      {"Es kostet $ 3,20", "es kostet drei dollar zwanzig cent"},
      {"Der \x80 fiel um 2 Prozent", "der euro fiel um zwei prozent"},
      {"USD 5", "uh ess dollar f\xfcnf"},
      {"CHF 20", "franken zwanzig"},
      // EUR before an amount reads as the sign does there (its cents were
      // said digit by digit after komma); a rate's second code keeps it, and
      // a number of no amount's shape stays a number.
      {"EUR 23,40 zzgl. Versand, EUR 1, EUR 10 VB, Kurs EUR 1,08 USD", "dreiundzwanzig euro vierzig cent "
       "zuz\xfcglich versand ein euro zehn euro verhandlungsbasis kurs euro eins komma null acht uh ess dollar"},
      {"EUR 12,- und EUR 12,5", "zw\xf6lf euro und euro zw\xf6lf komma f\xfcnf"},
      {"Ca. 5 Leute kamen", "zirka f\xfcnf leute kamen"},
      // A century after its ordinal is one (it took the plural ending).
      {"Im 19. Jh. lebte er", "im neunzehnten jahrhundert lebte er"},
      // A day before its month is an ordinal after a comma too (the
      // weekday of a letter's or a report's date), whatever punctuation is
      // written against the month: the period after the day ended the
      // sentence there.
      {"am Montag, 4. Januar.", "am montag vierten januar"},
      {"Am Freitag, 3. M\xe4rz, beginnt es", "am freitag dritten m\xe4rz beginnt es"},
      {"Er kam, 4. Jan. zur\xfc" "ck", "er kam vierten januar zur\xfc" "ck"},
      // After a day's ordinal at the sentence's end too (jan was read); a
      // name's stays.
      {"Gelber Sack am 3. und 17. Jan.", "gelber sack am dritten und siebzehnten januar"},
      {"Das war Jan. Er kam.", "das war jan"},
      {"Er wurde, wie gesagt, 4. Das war gut.", "er wurde wie gesagt vier"},
      // A day's period after der or am that ends the sentence is the
      // sentence's end too, for a digit's stem, a teen and two digits (the
      // next sentence was read on as part of this one), and the ordinal
      // takes its suffix once; before the month it is the day's alone.
      {"Heute ist der 3. Wir gehen.", "heute ist der dritte"},
      {"Wir treffen uns am 15. Dann gehen wir.", "wir treffen uns am f\xfcnfzehnten"},
      {"Das war am 21. Er kam.", "das war am einundzwanzigsten"},
      {"am 3. Mai", "am dritten mai"},
      // After a word that names a release or a section the digits are its
      // number (Version 3.11. was the third of November); a whole year
      // still makes the date.
      {"Wir nutzen Version 3.11.", "wir nutzen version drei punkt eins eins"},
      // So do a system's releases (unter Android 13.1. was the thirteenth of
      // January).
      {"Es l\xe4uft unter Android 13.1.", "es l\xe4uft unter android dreizehn punkt eins"},
      // And a system's whose name is spelled before the digits are read.
      {"Neu in macOS/iOS 17.2.", "neu in mac oh ess schr\xe4gstrich ih oh ess siebzehn punkt zwei"},
      {"Mit tvOS 17.2.", "mit teh fau oh ess siebzehn punkt zwei"},
      {"Version 2.3.11 und Kapitel 2.4", "version zwei punkt drei punkt eins eins und kapitel zwei punkt vier"},
      {"Das Update 1.2.2024 kam", "das update ersten februar zweitausend vierundzwanzig kam"},
      // A day written with its zero is the digit after it, as in a date
      // (05.01.): it was read digit by digit with the ordinal's suffix
      // (null fünfsten); a zero-led number that is no ordinal keeps its
      // digits.
      {"am 05. Jan. 2027", "am f\xfcnften januar zweitausend siebenundzwanzig"},
      // After an area code the groups of a telephone number are its digits
      // too (030 1234567 read a million); a short number after a zero-led
      // one stays a number.
      {"Tel. 030 1234567 oder 0800 123 456", "telefon null drei null eins zwei drei vier f\xfcnf sechs sieben oder "
                                            "null acht null null eins zwei drei vier f\xfcnf sechs"},
      // The slash or the hyphen after the area code is a pause (its name
      // was said); a short extension's hyphen is still named (above).
      {"Ruf 030/1234567 und 0171-2345678", "ruf null drei null eins zwei drei vier f\xfcnf sechs "
                                          "sieben und null eins sieben eins zwei drei vier f\xfcnf "
                                          "sechs sieben acht"},
      {"Die 007 2 Mal", "die null null sieben zwei mal"},
      {"Die 09. Folge kam", "die neunte folge kam"},
      {"Die Nummer ist 05. Er kam.", "die nummer ist null f\xfcnf"},
      // The one a digit is read as agrees with a feminine abbreviation
      // after it (ein Stunde), and its stand-alone eins before a small one
      // is the singular's (eins Minuten); a thousands group's period is no
      // ordinal's (eintausend Stunde); a million and a billion are counted
      // like the others (ein Millionen).
      {"Es dauert 1 Std. lang", "es dauert eine stunde lang"},
      {"Es dauert 1 min. lang", "es dauert eine minute lang"},
      {"Es dauert 1 Sek. oder 2 Sek.", "es dauert eine sekunde oder zwei sekunden"},
      {"Es dauert 1.000 Std. lang", "es dauert eintausend stunden lang"},
      // The last digit of a decimal is no one a noun agrees with (eins
      // komma eine stunde was read), and the noun after a decimal is plural.
      {"Es dauert 1,1 Std. lang", "es dauert eins komma eins stunden lang"},
      {"Es kostet 2,1 Mio. Euro", "es kostet zwei komma eins millionen euro"},
      {"Es kostet 1 Mio. Euro", "es kostet eine million euro"},
      {"Es kostet 1 Mrd. oder 3 Mrd. Euro", "es kostet eine milliarde oder drei milliarden euro"},
      {"Es kostet 1,5 Mio. Euro", "es kostet eins komma f\xfcnf millionen euro"},
      // Bio. after its number is a count's billions (its letters were read
      // and its period cut the sentence); elsewhere the word stays.
      {"Es sind 1,2 Bio. USD, 1 Bio. Euro, ich mag Bio.",
       "es sind eins komma zwei billionen uh ess dollar eine billion euro ich mag bio"},
      // Before a currency sign read by its name the one is the noun's
      // (eins dollar was read).
      {"Es kostet 1 $ oder 1 \xa3", "es kostet ein dollar oder ein pfund"},
      // A degree written with a hyphen after its first part's period is one
      // abbreviation (the hyphen split it, and the first period ended the
      // sentence).
      {"Sie ist Dipl.-Ing. bei uns", "sie ist diplomingenieur bei uns"},
      {"Herr Dr.-Ing. Meier kam", "herr doktoringenieur meier kam"},
      {"Vgl. Kap. 3 dazu", "vergleiche kapitel drei dazu"},
      // Nr. is never a word, before a number or not (it was spelled, and
      // its period ended the sentence); Fr. is Frau before a name and the
      // weekday elsewhere (it was spelled and ended the sentence).
      {"Ihre Nr. ist 42", "ihre nummer ist zweiundvierzig"},
      {"Fr. Meier ist da", "frau meier ist da"},
      {"Liebe Fr. Dr. Weber, danke", "liebe frau doktor weber danke"},
      {"Am Fr. 8 Uhr", "am freitag acht uhr"},
      {"Er hat am Fr. frei", "er hat am freitag frei"},
      {"Bis Fr. Abend", "bis freitag abend"},
      {"Das war am Fr. Er kam.", "das war am freitag"},
      // A legal citation: Urt. and v. alone before a date are Urteil vom
      // (v. was spelled, and after Urt. its period ended the sentence);
      // before another number v. is von, and v. Chr. stays itself.
      {"Vgl. Urt. v. 15.12.1983 dazu",
       "vergleiche urteil vom f\xfcnfzehnten dezember neunzehnhundert dreiundachtzig dazu"},
      {"Das Gesetz v. 1. Mai gilt", "das gesetz vom ersten mai gilt"},
      {"Teil 3 v. 5 kam", "teil drei von f\xfcnf kam"},
      {"Das war 300 v. Chr. so", "das war dreihundert vor christus so"},
      // A number before an ellipsis is no ordinal: the periods are the
      // ellipsis's (am drittesten, then am dritten), and a countdown is
      // read as its cardinals, in one sentence.
      {"Er kam am 3... und ging", "er kam am drei und ging"},
      {"3... 2... 1... los", "drei zwei eins los"},
      // A one after a word that names a place in a series is its number
      // before a capital too; before a noun it counts, ein.
      {"Nach \xa7 823 Abs. 1 Satz 1 BGB gilt",
       "nach paragraf achthundert dreiundzwanzig absatz eins satz eins beh geh beh gilt"},
      {"Ab Gleis 1 Richtung Bonn", "ab gleis eins richtung bonn"},
      {"Er hat 1 Auto", "er hat ein auto"},
      // Before a feminine noun of measure one is eine, as the half is halbe.
      {"Es dauert 1 Stunde", "es dauert eine stunde"},
      {"Man nimmt 1 Tablette", "man nimmt eine tablette"},
      // After a preposition that asks for the dative, one is in it; a noun
      // with a period after it, mid-text, may be an abbreviation and keeps ein.
      {"In 1 Minute, nach 1 Woche, vor 1 Jahr mit 1 Kind", "in einer minute nach einer woche vor einem jahr mit "
                                                          "einem kind"},
      {"F\xfcr 1 Woche mit 1 Kind. Dann", "f\xfcr eine woche mit ein kind"},
      // So before the feminine nouns of people, animals and homes a count
      // names most often (they were einem and ein).
      {"Mit 1 Tochter, f\xfcr 1 Frau und 1 Wohnung, mit 1 Sohn", "mit einer tochter f\xfcr eine frau und eine wohnung "
                                                              "mit einem sohn"},
      // A noun whose suffix shows it feminine (they were ein and einem); a
      // jump's -ung and a short root's are no such suffix.
      {"Es gibt 1 Genehmigung, mit 1 Gelegenheit, 1 Mannschaft und 1 Universit\xe4t, 1 Station",
       "es gibt eine genehmigung mit einer gelegenheit eine mannschaft und eine universit\xe4t eine station"},
      {"1 Absprung, 1 Dung", "ein absprung ein dung"},
      // A sign's name against the number is no code's letters: the one
      // agrees with its noun (plus eins was read), in the case the
      // preposition before the sign asks (mit plus eine was read).
      {"+1 Minute, -1 Tag, mit +1 Stunde, nach -1 Tag",
       "plus eine minute minus ein tag mit plus einer stunde nach minus einem tag"},
      // So do a hall's rows and seats, and their hyphen spans them (Bindestrich
      // was said).
      {"Reihe 1 Platz 7, Sitzpl\xe4tze 1-50 Parkett",
       "reihe eins platz sieben sitzpl\xe4tze eins bis f\xfc" "nfzig parkett"},
      // An agenda's item numbers its place (top ein was read).
      {"TOP 1 Genehmigung", "top eins genehmigung"},
      // A stay's night and rooms, the loan word's gender too (it was ein).
      {"1 Suite f\xfcr 1 Nacht, mit 1 Suite", "eine suite f\xfcr eine nacht mit einer suite"},
      // The preposition's case reaches past a first count joined by und or
      // oder (it was ein); with no preposition before the first count the
      // one keeps ein.
      {"Mit 2 Toten und 1 Schwerverletzten, nach 3 Tagen oder 1 Woche, es gab 2 Tote und 1 Verletzten",
       "mit zwei toten und einem schwerverletzten nach drei tagen oder einer woche es gab zwei tote und ein "
       "verletzten"},
      // The half sign alone before such a noun is eine halbe, as 1/2 is (it
      // was einhalbe); before another noun it keeps its name.
      {"Man nimmt \xbd Tasse und \xbd Liter", "man nimmt eine halbe tasse und einhalb liter"},
      // A one that opens a range before a noun counts it: ein, feminine or
      // not.
      {"Man nimmt 1-2 Tabletten", "man nimmt ein bis zwei tabletten"},
      {"Es dauert 1-3 Tage", "es dauert ein bis drei tage"},
      // A range before how often is one (the hyphen was named).
      {"Futter 1-2 x t\xe4glich, 3-4 mal pro Woche", "futter eins bis zwei mal t\xe4glich drei bis vier mal pro woche"},
      // So is how often written against the second number (1-2x), and so
      // are a water's hardness and acidity after their spelled letters (the
      // hyphen was named).
      {"Futter 1-2x t\xe4glich bei GH 6-8, KH 3-5 und pH 6,5-7,5",
       "futter eins bis zweimal t\xe4glich bei geh hah sechs bis acht kah hah drei bis f\xfcnf und peh hah sechs komma "
       "f\xfcnf bis sieben komma f\xfcnf"},
      // So is a unit written against the second number (the hyphen was
      // named), and a lens's f-number is said without the slash's name.
      {"Das 70-200mm-Objektiv bei f/2,8 und f/4", "das siebzig bis zweihundert millimeter objektiv bei eff zwei komma "
                                                 "acht und eff vier"},
      // Its decimal written with a point is its comma too (punkt was said);
      // a decimal point elsewhere keeps its name.
      {"Bei f/5.6 und f/1.4 oder 2.5 mehr",
       "bei eff f\xfcnf komma sechs und eff eins komma vier oder zwei punkt f\xfcnf mehr"},
      // A device's two ratings either side of the slash are said apart (the
      // slash was named); a price per a count keeps its pro.
      {"Netzteil 400 V/16 A, 12 V/2,5 A, 5 Euro/3 St\xfc" "ck",
       "netzteil vierhundert volt sechzehn ampere zw\xf6lf volt zwei komma f\xfcnf ampere f\xfcnf euro pro drei "
       "st\xfc" "ck"},
      // A climbing grade's and a school mark's minus written against them
      // is said (nothing was); a split compound's hyphen stays unsaid.
      {"Die Route ist UIAA 6- bewertet, eine Note 2- und 2- und 3-Zimmer-Wohnungen",
       "die route ist uh ih ah ah sechs minus bewertet eine note zwei minus und zwei und dreizimmer wohnungen"},
      // A shutter's fraction of a second (the slash was named); a part of
      // another thing keeps the slash's reading.
      {"Belichtung 1/250 s, 1/60 s und 1/15 s, 1/250 der Menge",
       "belichtung eine zweihundert f\xfcnfzigstel sekunde eine sechzigstel sekunde und eine f\xfcnfzehntel sekunde "
       "eins schr\xe4gstrich zweihundert f\xfcnfzig der menge"},
      // A round hundred's suffix is joined to it.
      {"Zeit 1/100 s und 1/500 s", "zeit eine einhundertstel sekunde und eine f\xfcnfhundertstel sekunde"},
      // A dose's scheme over the day, and a team's formation, are their
      // digits one by one (the hyphens were named); a longer run of digits
      // keeps them.
      {"Dosis 1-0-1, dann 1-1-1-0, im 4-4-2, Tel. 1-2-3-4-5", "dosis eins null eins dann eins eins eins null im vier "
       "vier zwei telefon eins bindestrich zwei bindestrich drei bindestrich vier bindestrich f\xfcnf"},
      // A sign before an adjective ending makes one word with the number;
      // the per-mille's word drops its e.
      {"Eine 5\x89ige L\xf6sung", "eine f\xfcnfpromillige l\xf6sung"},
      {"Eine 5%ige L\xf6sung", "eine f\xfcnfprozentige l\xf6sung"},
      // Zeros read one by one number no day; a lone zero's ordinal is the
      // nullte.
      {"Am 00. Mai kam er", "am null null"},
      {"Der 0. Spieltag kam", "der nullte spieltag kam"},
      // A report's, a leaflet's, a recipe's, a match's and a university's
      // abbreviations and units (spelled, and their periods ended the
      // sentence).
      {"Der Umsatz lag im Vj. bei 1,1 Mrd. Euro", "der umsatz lag im vorjahr bei eins komma eins milliarden euro"},
      {"Kinder erhalten 2-mal tgl. 5 ml Saft", "kinder erhalten zweimal t\xe4glich f\xfcnf milliliter saft"},
      {"Die L\xf6sung wird i.v. gegeben", "die l\xf6sung wird intraven\xf6s gegeben"},
      // By mouth, and a vet's body weight after the kilogram (both were
      // spelled); a firm's letters stay.
      {"0,1 ml/kg KGW 1x tgl. p.o., Firma KGW", "null komma eins milliliter pro kilogramm k\xf6rpergewicht einmal "
       "t\xe4glich per os firma kah geh weh"},
      {"Je 500 mg Paracetamol", "je f\xfcnfhundert milligramm paracetamol"},
      // A J with a full stop of its own after a number is years, the
      // joule written without one; after an age's opening word in the
      // dative they ask for (ab sechs Jahren), elsewhere not (6-14 J.).
      {"Ab 6 J. oder ab 1 J. mit 5 J", "ab sechs jahren oder ab einem jahr mit f\xfcnf joule"},
      {"Kinder ab 1 J. und 1 J. alt", "kinder ab einem jahr und ein jahr alt"},
      {"Kinder (6-14 J.) und bis 6 J. frei", "kinder sechs bis vierzehn jahre und bis sechs jahre frei"},
      // At a sentence's end after an age's opening word too (joule); other
      // numbers there keep the joule.
      {"Kinder unter 12 J.", "kinder unter zw\xf6lf jahren"},
      {"Es sind 10 J.", "es sind zehn joule"},
      // After a term's noun as well (joule was said); an energy keeps it.
      {"Laufzeit 10 J.", "laufzeit zehn jahre"},
      // Its M. is its months, at the sentence's end too (Maschen was read,
      // or the letter named); a knitting pattern keeps its stitches.
      {"Laufzeit 12 M., Garantie 1 M. mehr, alle 6 M. 1 M. zunehmen", "laufzeit zw\xf6lf monate garantie ein monat "
       "mehr alle sechs maschen eine masche zunehmen"},
      {"Probezeit 6 M.", "probezeit sechs monate"},
      // So after a preposition that counts a time, in the dative it asks
      // (it was joule); an energy's stays.
      {"Wdh. in 3 J.", "wiederholung in drei jahren"},
      {"Impfung alle 3 J.", "impfung alle drei jahre"},
      {"Die Energie betrug 5 J.", "die energie betrug f\xfcnf joule"},
      {"Garantie 1 J. Danach", "garantie ein jahr"},
      {"Energie 10 J.", "energie zehn joule"},
      {"Unter 30 ml/min oder 5 min lang", "unter drei\xdfig millilitern pro minute oder f\xfcnf minuten lang"},
      {"Auf der A1 Richtung Bremen", "auf der ah eins richtung bremen"},
      {"F\xfcr 4 Pers. 2 EL Zucker und 1 TL Salz",
       "f\xfcr vier personen zwei essl\xf6" "ffel zucker und ein teel\xf6" "ffel salz"},
      // After pro or je one is counted (pro Personen).
      {"Es kostet 12,50 \x80 pro Pers. und 5 \x80 je Std.",
       "es kostet zw\xf6lf euro f\xfcnfzig cent pro person und f\xfcnf euro je stunde"},
      // A slash before a room, a week or a month written short is pro too
      // (it was named, and the week's and the month's periods cut the
      // sentence); after it one is counted.
      {"Max. 2 Pers./Zi., 3 Std./Wo. und 2 Tage/Mon. frei",
       "maximal zwei personen pro zimmer drei stunden pro woche und zwei tage pro monat frei"},
      {"Eine Msp. Muskat und 1 Pck. Backpulver", "eine messerspitze muskat und ein p\xe4" "ckchen backpulver"},
      {"Den Teig 25-30 Min. backen", "den teig f\xfcnfundzwanzig bis drei\xdfig minuten backen"},
      {"Er gewann 2:1 n.V. und 5:4 n.E. in Kiel",
       "er gewann zwei zu eins nach verl\xe4ngerung und f\xfcnf zu vier nach elfmeterschie\xdf" "en in kiel"},
      {"Er hat 78 Pkt. gesammelt", "er hat achtundsiebzig punkte gesammelt"},
      // A leaflet's, a bank's, a school's and a flat advert's short forms
      // (spelled, and cutting the sentence at their period).
      {"Nimm 3x t\xe4gl. 1 Kps. oder 2 Kps. mit 65 qm", "nimm dreimal t\xe4glich eine kapsel oder zwei kapseln mit "
                                                     "f\xfcnfundsechzig quadratmetern"},
      {"An Kto. 12 die Kl. 7a", "an konto zw\xf6lf die klasse sieben ah"},
      // After its ordinal as well (spelled); alone the letters stay.
      {"Sie geht in die 5. Kl. der Schule, die Kl.", "sie geht in die f\xfcnfte klasse der schule die kah ell"},
      {"Sie muss schriftl. oder m\xfcndl. erfolgen", "sie muss schriftlich oder m\xfcndlich erfolgen"},
      {"Im WS und im SoSe liest Prof. em. Schulz pro Sem. zweimal",
       "im wintersemester und im sommersemester liest professor emeritus schulz pro semester zweimal"},
      {"Er hat einen B.A. und einen M.Sc. in Physik", "er hat einen beh ah und einen emm ess zeh in physik"},
      {"Der RE 5 und das OLG", "der err eh f\xfcnf und das oh ell geh"},
      {"Im EG gilt die PO, dann f\xe4hrt ein SEV", "im eh geh gilt die peh oh dann f\xe4hrt ein ess eh fau"},
      {"Von FRA nach MUC", "von eff err ah nach emm uh zeh"},
      // Digital radio (read as a word).
      {"Radio mit DAB+ und UKW", "radio mit deh ah beh plus und uh kah weh"},
      // A freight list's expected arrival (read as a word).
      {"Hafen Hamburg, ETA 14.02., 1 TEU, FOB Shanghai", "hafen hamburg eh teh ah vierzehnten februar ein teh eh uh "
       "eff oh beh shanghai"},
      // A care label's polyamide (read as a word).
      {"80% Wolle, 20% PA", "achtzig prozent wolle zwanzig prozent peh ah"},
      // The nations' codes of a results list (read as words); a name stays.
      {"Deutschland (GER) vor Huber (AUT), Ita kam", "deutschland geh eh err vor huber ah uh teh ita kam"},
      {"Frau Dr. rer. nat. Lange an der TU Berlin", "frau doktor rerum naturalium lange an der teh uh berlin"},
      {"Ab Bstg. 4 fahren", "ab bahnsteig vier fahren"},
      // A track after the word a train leaves or comes in by, before its
      // number (spelled, its full stop cutting the sentence); elsewhere it
      // may be an equation's and stays spelled.
      {"Der Zug f\xe4hrt auf Gl. 4 ab", "der zug f\xe4hrt auf gleis vier ab"},
      {"Abfahrt Gl. 5 um 7 Uhr", "abfahrt gleis f\xfcnf um sieben uhr"},
      // A vehicle's permitted weight and its engine's cylinders, counted as
      // rooms are (the letters were read and cut the sentence).
      {"Zul. Gesamtgewicht 1.900 kg, 8 Zyl. und 450 PS, mit 8 Zyl.",
       "zul\xe4ssiges gesamtgewicht eintausend neunhundert kilogramm acht zylinder und vierhundert f\xfcnfzig peh ess "
       "mit acht zylindern"},
      // An optician's near addition (read as a word, and its period cut
      // the sentence).
      {"Add. +2,25 beidseits", "addition plus zwei komma zwei f\xfcnf beidseits"},
      // A car hire's category and a statutory charge (read as words, and
      // the period cut the sentence), the charge in the genitive zzgl. and
      // inkl. ask; after an article the case rule's ending.
      {"Kat. C zzgl. gesetzl. MwSt.", "kategorie zeh zuz\xfcglich gesetzlicher mehrwertsteuer"},
      {"Preise inkl. gesetzl. MwSt., die gesetzl. Frist", "preise inklusive gesetzlicher mehrwertsteuer die "
                                                         "gesetzliche frist"},
      // A label's height, width and depth before a length (a journal's
      // issue was read, and B. cut the sentence); an issue before its
      // number and an initial stay.
      {"Lindenholz, H. 1,20 m, B. 40 cm, T. 12 cm", "lindenholz h\xf6he eins komma zwei null meter breite vierzig "
                                                  "zentimeter tiefe zw\xf6lf zentimeter"},
      {"Zeitschrift H. 3, S. 12", "zeitschrift heft drei seite zw\xf6lf"},
      {"Gruppe B. 40 Leute", "gruppe beh"},
      // A listing's kitchen, a count's whole and a school's room before its
      // number (read as words or spelled; insg. and R. cut the sentence).
      {"4 Zi., K\xfc., Bad, insg. 118 Mandate, Bio in R. 104", "vier zimmer k\xfc" "che bad insgesamt einhundert "
                                                              "achtzehn mandate bio in raum einhundert vier"},
      // A cinema's original with subtitles (spelled).
      {"FSK ab 16, OmU, im OmdU heute", "eff ess kah ab sechzehn original mit untertiteln im original mit deutschen "
                                       "untertiteln heute"},
      // A print's signature and date, and the earliest date a job advert
      // asks for (read as words, and the period cut the sentence).
      {"Blatt 24 cm, sign. u. dat., mit fr\xfchestm\xf6gl. Eintritt",
       "blatt vierundzwanzig zentimeter signiert und datiert mit fr\xfchestm\xf6glichem eintritt"},
      // A flat's attic and basement after im or ins (spelled); elsewhere
      // spelled.
      {"Im DG, Keller ins UG, das DG", "im dachgeschoss keller ins untergeschoss das deh geh"},
      // An abbreviated noun counted in order after a comma (the ordinal's
      // period ended the sentence).
      {"Keramik, 5. Jh. v. Chr., Buch, 2. Aufl.", "keramik f\xfcnftes jahrhundert vor christus buch zweite auflage"},
      // A month's Febr. and a race's stage after a comma (the cardinal was
      // read and the period cut the sentence).
      {"Am Do., 4. Febr. um 9 Uhr, Tour, 12. Etappe", "am donnerstag vierten februar um neun uhr tour zw\xf6lfte "
       "etappe"},
      // So is a plan's change after a comma (a cardinal was read and the
      // period cut the sentence).
      {"Bebauungsplan Nr. 12, 2. \xc4nderung, im 3. Quartal", "bebauungsplan nummer zw\xf6lf zweite \xe4nderung im "
       "dritten quartal"},
      {"Von Gl. 2 und nach Gl. 3", "von gleis zwei und nach geh ell"},
      // Written closed in contracts, job adverts and lecture lists (spelled
      // and cutting the sentence; i.V.m. read in Vertretung and an m).
      {"Es gilt i.d.R. und i.d.F. vom Mai", "es gilt in der regel und in der fassung vom mai"},
      {"Er ist i.V.m. \xa7 5 und i.V. Meier", "er ist in verbindung mit paragraf f\xfcnf und in vertretung meier"},
      {"Er zahlt i.H.v. 500 \x80 nach lit. b", "er zahlt in h\xf6he von f\xfcnfhundert euro nach buchstabe beh"},
      {"Mit 50.000 \x80 p.a. um 9 Uhr c.t. und 10 Uhr s.t.",
       "mit f\xfcnfzigtausend euro pro jahr um neun uhr cum tempore und zehn uhr sine tempore"},
      {"Um 300 n. Chr. und 30 v.Chr. und 2:1 n. V. und 5 \xb5g",
       "um dreihundert nach christus und drei\xdfig vor christus und zwei zu eins nach verl\xe4ngerung und "
       "f\xfcnf mikrogramm"},
      // The micrometre as the millimetre (the letter was named).
      {"Poren von 5 \xb5m und 1 \xb5m", "poren von f\xfcnf mikrometern und einem mikrometer"},
      // Microvolts and millivolts (the letters were named).
      {"Signal 3 \xb5V und 5 mV", "signal drei mikrovolt und f\xfcnf millivolt"},
      // A year, a slash and the next year: the slash goes; before any other
      // number it keeps its name.
      {"Im Jahr 2025/26 und 2025/2026", "im jahr zweitausend f\xfcnfundzwanzig sechsundzwanzig und "
                                        "zweitausend f\xfcnfundzwanzig zweitausend sechsundzwanzig"},
      {"Az. 2025/12 kam", "aktenzeichen zweitausend f\xfcnfundzwanzig schr\xe4gstrich zw\xf6lf kam"},
      // The x of a count or a product is mal: against the number before a
      // small word or a digit, or apart after a number (the spaced one was
      // spelled). Before a sign, or with no number before it, it is the
      // letter.
      {"Nehmen Sie 3x t\xe4glich 2 Tabletten", "nehmen sie dreimal t\xe4glich zwei tabletten"},
      {"Es ist 3x4 gro\xdf", "es ist dreimal vier gro\xdf"},
      {"Ein Raum von 3 x 4 m", "ein raum von drei mal vier meter"},
      // Between two measures, after the first one's unit (it was the
      // letter); the letter elsewhere.
      {"Ma\xdf" "e 2 m x 90 cm, die Achse x", "ma\xdf" "e zwei meter mal neunzig zentimeter die achse ix"},
      {"Bei 1024 x 768 und 3 x t\xe4glich", "bei eintausend vierundzwanzig mal siebenhundert achtundsechzig und "
                                            "drei mal t\xe4glich"},
      // One time is ein Mal (the stand-alone eins was read); one times a
      // number stays eins.
      {"Nur 1 x t\xe4glich, Ma\xdf" "e 1 x 2 m", "nur ein mal t\xe4glich ma\xdf" "e eins mal zwei meter"},
      {"Wenn 3x + 2 und x gleich sind", "wenn drei ix plus zwei und ix gleich sind"},
      // Before the bracket that closes it the x counts pieces (it was the
      // letter).
      {"Teil A (2x) und Teil B (4x)", "teil ah zweimal und teil beh viermal"},
      // So before a parts list's noun or amount (the letter was named); a
      // lone capital after it stays the letter.
      {"Im Set 4x Schraube, 2x 500 g, 3x Y", "im set viermal schraube zweimal f\xfcnfhundert gramm drei ix ypsilon"},
      // Between a measure's capitals the x is mal too (it was the letter);
      // after a word or before a word of several capitals the letter.
      {"Ma\xdf" "e (B x H x T), Er sagt x, USB x Kabel, B x HD",
       "ma\xdf" "e beh mal hah mal teh er sagt ix uh ess beh ix kabel beh ix hah deh"},
      // A hexadecimal number is spelled (its x was mal, the rest a
      // cardinal).
      {"Fehler 0x80070005 und 0xFF", "fehler null ix acht null null sieben null null null f\xfcnf und null ix eff eff"},
      // Max. with its capital is maximal before a number and the name
      // before anything else; min. is mindestens before a number unless a
      // number stands before it; the number may carry its minus (the
      // minus was taken for no number: Minuten, and Max. ended the
      // sentence).
      {"Max. 5 Personen", "maximal f\xfcnf personen"},
      {"Es hat min. -8 Grad", "es hat mindestens minus acht grad"},
      {"Max. -5 Grad", "maximal minus f\xfcnf grad"},
      {"Das ist Max. Er kommt", "das ist max"},
      // At a sentence's start before a noun and its number it is the
      // adjective, as it is small before a noun (the letters were read and
      // cut the sentence; maximal); before a pronoun it stays the name.
      {"Max. Tagesdosis 4 Tabletten", "maximale tagesdosis vier tabletten"},
      {"Die max. Tagesdosis ist 4", "die maximale tagesdosis ist vier"},
      {"Max. Er kommt um 5 Uhr", "max"},
      // With no article the word before the noun shows its case: a
      // neuter's -es after a verb, the dative after mit (maximale was said).
      // A stamp catalogue's number (Mittwoch was read and joined to it).
      {"Mi.-Nr. 12 postfrisch", "michelnummer zw\xf6lf postfrisch"},
      // Mi. before three digits is the catalogue's, before a day's hours or
      // after am the weekday.
      {"Marke Mi. 210 postfrisch, Mi. 14-18 Uhr, am Mi. 2024",
       "marke michel zweihundert zehn postfrisch mittwoch vierzehn bis achtzehn uhr am mittwoch zweitausend "
       "vierundzwanzig"},
      // A stamp's perforation before its gauge, a letter's signature before
      // a name (the period cut the sentence).
      {"Marke gez. K 14 postfrisch, gez. 14, Brief gez. M\xfcller", "marke gez\xe4hnt kah vierzehn postfrisch "
       "gez\xe4hnt vierzehn brief gezeichnet m\xfcller"},
      // A salary slip's taxes (spelled, and the period cut the sentence).
      {"LSt. 412,33 \x80, KiSt. 37,10 \x80, SolZ 0,00 \x80", "lohnsteuer vierhundert zw\xf6lf euro dreiunddrei\xdfig "
                                                           "cent kirchensteuer siebenunddrei\xdfig euro zehn cent "
                                                           "solidarit\xe4tszuschlag null euro"},
      // A customs form's import tax and the value-added tax with no period
      // (read as a word, spelled).
      {"EUSt 19 %, MwSt 7 %", "einfuhrumsatzsteuer neunzehn prozent mehrwertsteuer sieben prozent"},
      {"Er f\xe4hrt max. Tempo", "er f\xe4hrt maximales tempo"},
      {"Er f\xe4hrt mit max. Tempo", "er f\xe4hrt mit maximalem tempo"},
      // After a form of haben a masculine is its object, in the accusative
      // (it was deutsche pass); a feminine, a plural and a neuter as before,
      // and after sein the nominative.
      {"Er hat dt. Pass", "er hat deutschen pass"},
      {"Er hatte 2. Platz", "er hatte zweiten platz"},
      {"Sie hat dt. Staatsangeh\xf6rigkeit", "sie hat deutsche staatsangeh\xf6rigkeit"},
      {"Sie hat dt. Wurzeln", "sie hat deutsche wurzeln"},
      {"Er hat dt. Recht", "er hat deutsches recht"},
      {"Er ist dt. Staatsb\xfcrger", "er ist deutscher staatsb\xfcrger"},
      {"Mit max. Leistung", "mit maximaler leistung"},
      {"Nach 3. Runde", "nach dritter runde"},
      {"Es sind min. 18 Jahre und 5 min. Pause", "es sind mindestens achtzehn jahre und f\xfcnf minuten pause"},
      // The units of product sheets, computers and science are named after
      // a number or a slash (they were spelled, and s\xb2 and cm\xb3 after
      // the slash named their power sign); a kilowatt hour takes the plural
      // and the feminine one. Alone, GB and MB are the letters.
      {"Mit 1,5 kW und 150 kWh/Jahr und 1 kWh", "mit eins komma f\xfcnf kilowatt und einhundert f\xfcnfzig "
                                                "kilowattstunden pro jahr und eine kilowattstunde"},
      {"Mit 4,7 GB und 2 MB und 2.000 mAh", "mit vier komma sieben gigabait und zwei megabait und zweitausend "
                                            "milliamperestunden"},
      // A battery's ampere hours, feminine for one (ah was said).
      {"Batterie 74 Ah, 1 Ah", "batterie vierundsiebzig amperestunden eine amperestunde"},
      {"Bei 1013 hPa und 65 dB und 2,4 GHz", "bei eintausend dreizehn hektopascal und f\xfcnfundsechzig dezibel "
                                             "und zwei komma vier gigahertz"},
      {"Es sind 9,81 m/s\xb2 und 7,87 g/cm\xb3", "es sind neun komma acht eins meter pro quadratsekunde und "
                                               "sieben komma acht sieben gramm pro kubikzentimeter"},
      {"Es sind 8 cm\xb3 und 4 cm\xb2 mit 100 Mbit/s", "es sind acht kubikzentimeter und vier quadratzentimeter "
                                                     "mit einhundert megabit pro sekunde"},
      // A tariff's throttled speed and a line's (kbit was read as a word).
      {"Auf 64 kbit/s, bis 1 Gbit/s", "auf vierundsechzig kilobit pro sekunde bis ein gigabit pro sekunde"},
      // The bit's capital (read as a word) and a route's climb in small
      // letters (spelled).
      {"Bis 250 MBit/s, 1 GBit/s, 2.800 hm", "bis zweihundert f\xfcnfzig megabit pro sekunde ein gigabit pro sekunde "
       "zweitausend achthundert h\xf6henmeter"},
      {"In GB und das MB", "in geh beh und das emm beh"},
      // Written against the number a unit in capitals is named too; other
      // capitals there are spelled.
      {"Mit 4GB und 2TB bei 240V, 4WD",
       "mit vier gigabait und zwei terabait bei zweihundert vierzig volt vier weh deh"},
      {"Mit 3MW, 5 kHz und 20 mA", "mit drei megawatt f\xfcnf kilohertz und zwanzig milliampere"},
      // The ampere's A against its number is the unit where what it rates
      // is named, after it, before the number or before a link to it;
      // elsewhere it is the letter (a seat's, a house's number).
      {"Die Sicherung 16A, eine 16A Sicherung, abgesichert mit 10A, Ladestrom max. 2A",
       "die sicherung sechzehn ampere eine sechzehn ampere sicherung abgesichert mit zehn ampere ladestrom maximal "
       "zwei ampere"},
      {"Platz 16A und Haus 12A", "platz sechzehn ah und haus zw\xf6lf ah"},
      // An abbreviation with a plural ending after a slash read as pro is
      // one (it took the number before the slash); a wind's force and a
      // square kilometre are named (spelled).
      {"Mit 15 \x80/Std. und 20 Std./Woche", "mit f\xfcnfzehn euro pro stunde und zwanzig stunden pro woche"},
      {"Auf 3,5 km\xb2 mit 8 Bft. und mehr", "auf drei komma f\xfcnf quadratkilometer mit acht bofor und mehr"},
      // A time zone and a flat's upper floor are named (read as words, each
      // was one syllable).
      {"Um 14:35 Uhr MEZ im 3. OG", "um vierzehn uhr f\xfcnfunddrei\xdfig mitteleurop\xe4ische zeit im dritten "
                                     "obergeschoss"},
      // A floor with no word before its ordinal is counted too (the
      // period ended the sentence).
      {"Mit 95 m\xb2, 3. OG, frei", "mit f\xfcnfundneunzig quadratmetern drittes obergeschoss frei"},
      // The à of a count each before its number is zu je (it was named
      // as the letter); elsewhere it keeps its name.
      {"Zwei Akkus \xe0 2.000 mAh und \xe0 la carte", "zwei akkus zu je zweitausend milliamperestunden und a gravis "
                                                   "la carte"},
      // A hyphen between two numbers before a product sheet's unit is bis
      // (it had its plain name).
      {"Mit 220-240 V und 2-4 GB", "mit zweihundert zwanzig bis zweihundert vierzig volt und zwei bis vier gigabait"},
      // Before the euro, written out or as its sign, and past the second
      // number's thousands (the euro reaches the rule as its sign, so the
      // written word never made a range).
      {"Es kostet 5-10 Euro und 55.000\x96" "65.000 \x80 p. a.", "es kostet f\xfcnf bis zehn euro und "
                                                            "f\xfcnfundf\xfcnfzigtausend bis "
                                                            "f\xfcnfundsechzigtausend euro pro jahr"},
      {"Es dauert 1.000-2.000 Tage", "es dauert eintausend bis zweitausend tage"},
      // Before the people, pieces and currencies a span counts, and before
      // a scale word's abbreviation (the hyphen had its plain name).
      {"Es kamen 3-4.000 Leute und 10-15 Kinder",
       "es kamen drei bis viertausend leute und zehn bis f\xfcnfzehn kinder"},
      {"Es kostet 5-10 Dollar oder 3-4 Mio. Euro",
       "es kostet f\xfcnf bis zehn dollar oder drei bis vier millionen euro"},
      // An advert's rooms, living space, salary in thousands and the
      // genders in their usual order; a keyboard's control key; a poll's
      // points of a percentage (the thousands' k was spelled, Zi. ended
      // the sentence).
      {"Mit 3 Zi. und 78 m\xb2 Wfl. ab sofort", "mit drei zimmern und achtundsiebzig quadratmetern wohnfl\xe4" "che ab "
                                              "sofort"},
      // A listing's rooms after their number and its costs and price before
      // an amount in euros (all spelled); the same capitals elsewhere, and
      // the fitted kitchen, stay spelled.
      {"3 ZKB, EBK, NK 200 \x80 und KM 900 \x80", "drei zimmer k\xfc" "che bad eh beh kah nebenkosten zweihundert euro "
                                                "und kaltmiete neunhundert euro"},
      // A deposit's monthly rents after their number (spelled); elsewhere
      // the letters stay.
      {"Kaution 3 MM, 1 MM, die MM", "kaution drei monatsmieten eine monatsmiete die emm emm"},
      // A house's flats after their number, and a weekend after the words
      // that name one (read as a word); elsewhere the letters stay.
      {"Haus mit 6 WE, 1 WE frei, am WE und \xfc" "bers WE, die WE", "haus mit sechs wohneinheiten eine wohneinheit "
       "frei am wochenende und \xfc" "bers wochenende die we"},
      // A classified ad's price open to haggling (VB was spelled); only
      // before an amount.
      {"Kinderwagen, VB 150 \x80, das VB", "kinderwagen verhandlungsbasis einhundert f\xfcnfzig euro das fau beh"},
      {"WM 1.100 EUR und KP 250.000 \x80", "warmmiete eintausend einhundert euro und kaufpreis zweihundert "
                                          "f\xfcnfzigtausend euro"},
      {"Die WM 2026, KM 12 und die ZKB",
       "die weh emm zweitausend sechsundzwanzig kah emm zw\xf6lf und die zett kah beh"},
      // The costs on top of the rent after zzgl. or inkl. as well, and an
      // insurance's excess before its amount (spelled); SB elsewhere stays.
      {"950 \x80 zzgl. NK, SB 500 \x80 je Schaden, die SB",
       "neunhundert f\xfcnfzig euro zuz\xfcglich nebenkosten selbstbeteiligung f\xfcnfhundert euro je schaden "
       "die ess beh"},
      // A job's full or part time after in (spelled); elsewhere spelled.
      {"Eine Kraft in VZ, eine in TZ, das VZ", "eine kraft in vollzeit eine in teilzeit das fau zett"},
      // The second of the two after oder or und; alone after oder, spelled.
      {"Eine Stelle in TZ oder VZ, in VZ und TZ, TZ oder VZ",
       "eine stelle in teilzeit oder vollzeit in vollzeit und teilzeit teh zett oder fau zett"},
      // A precious metal's ounce after its price or its number (the slash
      // was named and the letters read as a word).
      {"Gold 2.045 $/oz, 1 oz Gold, 5 oz Silber", "gold zweitausend f\xfcnfundvierzig dollar pro unze eine unze gold "
                                                 "f\xfcnf unzen silber"},
      // So before the unit written out (the slash was named).
      {"Diesel 1,89 \x80/Liter, Gold 2.340 $/Unze, Stoff 12 \x80/Meter", "diesel ein euro neunundachtzig cent pro "
       "liter gold zweitausend dreihundert vierzig dollar pro unze stoff zw\xf6lf euro pro meter"},
      {"Schuhe 2,50 \x80/Paar", "schuhe zwei euro f\xfcnfzig cent pro paar"},
      // A fee's year written short, at a sentence's end too (the slash was
      // named and the joule read), and a coefficient's kelvin after a sign
      // or a unit (the slash was named); between two letters it stays.
      {"Erw. 120 \x80/J., Jugendl. 60 \x80/J.", "erwachsene einhundert zwanzig euro pro jahr jugendliche sechzig "
       "euro pro jahr"},
      {"Modul -0,35 %/K, Stab 12 m/K, Zone A/K", "modul minus null komma drei f\xfcnf prozent pro kelvin stab "
       "zw\xf6lf meter pro kelvin zone ah schr\xe4gstrich kah"},
      {"Eine Kraft (m/w/d) f\xfcr 45k brutto", "eine kraft m\xe4nnlich weiblich divers f\xfcr f\xfcnfundvierzig "
                                            "tausend brutto"},
      {"Mit Strg+C und 0,8 Pp. und 1 Pp. mehr", "mit steuerung plus zeh und null komma acht prozentpunkte und ein "
                                               "prozentpunkt mehr"},
      // A firm's Co. keeps the sentence going; AS and table salt are spelled.
      {"Die M\xfcller & Co. KG und die AS mit NaCl", "die m\xfcller und ko kah geh und die ah ess mit enn ah zeh ell"},
      // A token the dictionary read with its full stop leaves the next one
      // to be looked up too (the second was spelled, and its stop ended the
      // sentence).
      {"Es gilt z.B. hier und z.B. dort", "es gilt zum beispiel hier und zum beispiel dort"},
      // Capitals each with its period are spelled without them (the first
      // was spelled, the next period read by its name and the last cut the
      // sentence); before a name or a noun the sentence goes on, before a
      // word that opens sentences it ends.
      {"Von J.R.R. Tolkien und A.B. M\xfcller", "von jott err err tolkien und ah beh m\xfcller"},
      {"Er kam aus den U.S.A. nach Hause", "er kam aus den uh ess ah nach hause"},
      {"Er wohnt in den U.S.A. Dort ist es warm", "er wohnt in den uh ess ah"},
      // An invitation's reply asked for (its letters were read and cut the
      // sentence).
      {"Feier am 5. Mai, u. A. w. g. bis 1. Mai.", "feier am f\xfcnften mai um antwort wird gebeten bis ersten mai"},
      // Spaced abbreviations a few words apart are no run of them (the
      // second cut the sentence before its amount).
      {"Das gilt u. v. m. f\xfcr alle und u. v. m. 50 \x80.",
       "das gilt und vieles mehr f\xfcr alle und und vieles mehr "
                                                          "f\xfcnfzig euro"},
      {"Das gilt i. d. R. f\xfcr alle i. H. v. 50 \x80.",
       "das gilt in der regel f\xfcr alle in h\xf6he von f\xfcnfzig euro"},
      // This month and this year after a date, spaced or closed (d. M. was
      // spelled and cut the sentence).
      {"Am 5. d. M. und im Mai d.J. kommt er", "am f\xfcnften dieses monats und im mai dieses jahres kommt er"},
      // The other form's ending written on after a slash is read with its
      // word (the slash was named and the ending read alone); a unit and
      // a word of its own keep the slash's reading.
      {"Sachbearbeiter/in und eine/n Kolleg/innen", "sachbearbeiterin und einen kolleginnen"},
      // A hyphen before the feminine ending as well (it read oder innen).
      {"Mitarbeiter/-innen und Leiter/-in", "mitarbeiterinnen und leiterin"},
      // The other sex's last part after the hyphen takes the compound's
      // first part (it read oder frau); a word of one part keeps it alone.
      {"Kaufmann/-frau, Bankkaufmann/-frau und Mann/-frau", "kaufmann oder kauffrau bankkaufmann oder "
                                                           "bankkauffrau und mann oder frau"},
      {"Ein/e Sch\xfcler/in oder jede/r", "eine sch\xfclerin oder jeder"},
      // Before a noun read in its feminine form the article is the feminine
      // one, its masculine ending unsaid (it read einen Buchhalterin).
      {"Eine/n Buchhalter/in, jede/r Mitarbeiter/in, eine/n Mitarbeiter", "eine buchhalterin jede mitarbeiterin "
                                                                       "einen mitarbeiter"},
      {"Mit 5 km/h und/oder zu Fu\xdf", "mit f\xfcnf kilometer pro stunde und oder zu fu\xdf"},
      // The feminine endings join a noun only: after a verb in is the
      // preposition (it read binin).
      {"Ich bin/in Berlin und die Lehrer/in", "ich bin schr\xe4gstrich in berlin und die lehrerin"},
      // dt. takes the ending its article and noun ask for, as an ordinal
      // does (it read deutsch before every noun).
      {"Die dt. Regierung, der dt. Regierung und ein dt. Unternehmen", "die deutsche regierung der deutschen "
                                                                       "regierung und ein deutsches unternehmen"},
      // The first of two joined before their noun too (deutsch was read).
      {"Dt. Bank und dt. und engl. Texte", "deutsche bank und deutsche und englische texte"},
      {"Der ehem. Pr\xe4sident und die sog. Experten", "der ehemalige pr\xe4sident und die sogenannten experten"},
      {"Auf das o. g. Konto den o. g. Betrag", "auf das oben genannte konto den oben genannten betrag"},
      // Before an inflected adjective and its noun too (sog. was bare), and
      // a listed plural after die takes -en (genannte Punkte).
      {"Die o. g. Punkte und die sog. gr\xfcne Welle der sog. neuen Regel",
       "die oben genannten punkte und die sogenannte gr\xfcne welle der sogenannten neuen regel"},
      {"Am Mi. trifft sie den frz. Pr\xe4sidenten", "am mittwoch trifft sie den franz\xf6sischen pr\xe4sidenten"},
      // Other countries' adjectives the same, alone and as a hyphenated
      // pair's first part (their letters were a word, the period before a
      // capital cut the sentence, and poln.-frz. read polnfranz\xf6sisch).
      {"Die poln. Regierung, ein poln.-frz. Abkommen und die ital. K\xfc" "che",
       "die polnische regierung ein polnischfranz\xf6sisches abkommen und die italienische k\xfc" "che"},
      // A package leaflet's, a bill's, a fact box's, the minutes' and a
      // veterinary record's abbreviations (their letters were read as a
      // word, and most cut the sentence), and a span of tablets (bis).
      {"Verw. bis 08/2028, 1-2 Tbl. monatl., Pos. 1 in Dtl., Abg. Dr. M\xfcller",
       "verwendbar bis august zweitausend achtundzwanzig ein bis zwei tabletten monatlich position eins in "
       "deutschland abgeordnete doktor m\xfcller"},
      // A parliament's printed paper before its number (its letters were
      // spelled and its period cut the sentence).
      {"Siehe BT-Drs. 19/1234 und Drs. 20/5. Dann",
       "siehe beh tehdrucksache neunzehn schr\xe4gstrich zw\xf6lfhundert vierunddrei\xdfig und drucksache zwanzig "
       "schr\xe4gstrich f\xfcnf"},
      {"Hund, m\xe4nnl., Gew. 32,5 kg, Temp. 39,2 \xb0" "C, gg. Tollwut",
       "hund m\xe4nnlich gewicht zweiunddrei\xdfig komma f\xfcnf kilogramm temperatur neununddrei\xdfig komma zwei "
       "grad celsius gegen tollwut"},
      {"Oft gelegentl. Schwindel, selten allerg. Reaktionen, die westl. Ostsee, Bj. 1995, Grdst. 600 m\xb2",
       "oft gelegentlich schwindel selten allergische reaktionen die westliche ostsee baujahr neunzehnhundert "
       "f\xfcnfundneunzig grundst\xfc" "ck sechshundert quadratmeter"},
      // S. after a paragraph's number is its sentence (it was the page);
      // elsewhere the page. A track after statt too (it was spelled).
      {"Gem. \xa7 12 Abs. 3 S. 2 und Absatz 2 S. 4, siehe S. 2 und 3 S. 5, von Gl. 7 statt Gl. 5",
       "gem\xe4\xdf paragraf zw\xf6lf absatz drei satz zwei und absatz zwei satz vier siehe seite zwei und drei "
       "seite f\xfcnf von gleis sieben statt gleis f\xfcnf"},
      // A week after its number, its one feminine (the period cut the
      // sentence after the word wo); elsewhere the letters stay.
      {"Ca. 3 Wo. und 1 Wo. Pause, Wo. Hier", "zirka drei wochen und eine woche pause wo"},
      // A classified ad's price open to haggling, after the amount too.
      {"Verkaufe Rad, 450 \x80 VHB", "verkaufe rad vierhundert f\xfcnfzig euro verhandlungsbasis"},
      // A listing's utility room (it was spelled).
      {"Keller, HWR und Garage", "keller hauswirtschaftsraum und garage"},
      // Its short form after the amount too (it was spelled); elsewhere VB
      // stays spelled.
      {"Rad, 450 \x80 VB, und 3 EUR VB, die VB", "rad vierhundert f\xfcnfzig euro verhandlungsbasis und drei euro "
                                                "verhandlungsbasis die fau beh"},
      // A joint party group named without its slash, share indexes with a
      // spelled first letter, a height above sea level and an alternating
      // voltage's sign, which was named.
      {"Die CDU/CSU und der MDAX, SDAX und TecDAX", "die zeh deh uh zeh ess uh und der emm dax ess dax und tec dax"},
      // Spaced, before NN only (it was spelled); the letter alone stays.
      {"Er liegt 300 m \xfc. NN und das \xfc. bleibt", "er liegt dreihundert meter \xfc" "ber normalnull und das "
                                                     "\xfch bleibt"},
      // After \xfcber written out too; a name not known yet stays spelled.
      {"Er liegt 300 m \xfc" "ber NN, Herr NN kommt", "er liegt dreihundert meter \xfc" "ber normalnull herr enn enn "
                                                    "kommt"},
      // A chat's closing greeting; before a number the logarithm's letters.
      {"Bis morgen, lg", "bis morgen liebe gr\xfc\xdf" "e"},
      {"Es gilt lg 100 und lg Anna", "es gilt ell geh einhundert und liebe gr\xfc\xdf" "e anna"},
      {"Er liegt 300 m \xfc.NN und braucht 230 V~ Strom",
       "er liegt dreihundert meter \xfc" "ber normalnull und braucht "
                                                         "zweihundert drei\xdfig volt wechselspannung strom"},
      // The spaced forms of a letter's signature (i. A. was spelled and cut
      // the sentence).
      {"Gru\xdf i. A. Maria M\xfcller und i. V. Hans Meier", "gru\xdf im auftrag maria m\xfcller und in vertretung "
                                                          "hans meier"},
      // A payment's period, gem. at a sentence's start and a price for
      // each person (each was spelled, and Gem. cut the sentence).
      {"Gem. \xa7 3 zahlen Sie 45 \x80 mtl. und 89 \x80 p. P. mehr", "gem\xe4\xdf paragraf drei zahlen sie "
                                                                    "f\xfcnfundvierzig euro monatlich und "
                                                                    "neunundachtzig euro pro person mehr"},
      // A match report's rebounds (Reb. was spelled and cut the sentence).
      {"Er hatte 8 Reb. und 12 Pkt.", "er hatte acht ribaunds und zw\xf6lf punkte"},
      // s. before what it points to is siehe (it was spelled).
      {"Das steht s. S. 12 ff. und s. \xa7 5, s. Anlage 3", "das steht siehe seite zw\xf6lf folgende und siehe "
                                                        "paragraf f\xfcnf siehe anlage drei"},
      // Grades, classes and levels are places in a series: a hyphen between
      // them spans them (it was named).
      {"Die Noten 1-6 und die Klassen 5-10", "die noten eins bis sechs und die klassen f\xfcnf bis zehn"},
      // A zero-led second number is a part of one number, no place (it was
      // read bis).
      {"Vertrag Nr. 4711-0815 und Nr. 3-5", "vertrag nummer viertausend siebenhundert elf bindestrich null acht "
                                           "eins f\xfcnf und nummer drei bis f\xfcnf"},
      // A forecast's wind force is counted too (the hyphen was named).
      {"Wind 6-7 Bft., in B\xf6" "en 9", "wind sechs bis sieben bofor in b\xf6" "en neun"},
      // With no full stop after its number as well (spelled); a February
      // shortened with its r (read as a word).
      {"Mit 5 Bft am 2. Febr. 1799, die Bft", "mit f\xfcnf bofor am zweiten februar siebzehnhundert "
                                             "neunundneunzig die beh eff teh"},
      // A register's Geb. and Gest. with their capitals, Joh. before a name
      // (the gospel's before a number), a ruler's d. Gr. and a schedule's
      // Wh.: their letters were read as a word or spelled, and most cut the
      // sentence; d. h. keeps its reading.
      {"Joh. Sebastian Bach, Geb. 1685, Gest. 1750, und Joh. 3", "johann sebastian bach geboren sechzehnhundert "
                                                               "f\xfcnfundachtzig gestorben siebzehnhundert "
                                                               "f\xfcnfzig und johannes drei"},
      {"Karl d. Gr. war d. h. Kaiser, Wh. um 20 Uhr", "karl der gro\xdf" "e war das hei\xdft kaiser wiederholung um "
                                                     "zwanzig uhr"},
      // A cheese's fat in its dry matter (the letters were spelled).
      {"Gouda 45 % Fett i. Tr. und 48 % Fett i. Tr.", "gouda f\xfcnfundvierzig prozent fett in der trockenmasse und "
       "achtundvierzig prozent fett in der trockenmasse"},
      // A pastor and his retirement, a military history's regiment,
      // division and battalion and an order's and an article's numbers
      // (spelled, read as a word or cut; the numbers were thousands).
      {"Pfr. i. R. M\xfcller, das Inf.-Rgt. 18, die 6. Div. und das 2. Btl.",
       "pfarrer im ruhestand m\xfcller das infanterieregiment achtzehn die sechste division und das zweite bataillon"},
      {"Die Best.-Nr. 4711 und Art.-Nr. 4712 gelten", "die bestellnummer vier sieben eins eins und artikelnummer "
       "vier sieben eins zwei gelten"},
      // An auction's catalogue numbers (the category was read); a car's
      // category stays.
      {"Kat.-Nr. 1-450, Kat. B", "katalognummer eins bis vierhundert f\xfcnfzig kategorie beh"},
      // A share's dividend yield (the division was read); the division stays.
      {"Div.-Rendite 3,2 %, die 6. Div.", "dividendenrendite drei komma zwei prozent die sechste division"},
      // A ticket's row before its number and its seat (the room was read);
      // elsewhere the room stays.
      {"R. 14, Platz 7, R. 3 Pl. 12, Treffpunkt R. 204", "reihe vierzehn platz sieben reihe drei platz zw\xf6lf "
       "treffpunkt raum zweihundert vier"},
      // A parish's holy before its noun (spelled, and the period cut the
      // sentence); the small letters are a wine's hectolitres.
      {"Hl. Messe, nach der Hl. Messe 5 hl Wein", "heilige messe nach der heiligen messe f\xfcnf hektoliter wein"},
      // An appliance's class at a compound's end, after a word of four
      // letters or more, and a share's cents (the letters were read as a
      // word or spelled, and the period cut the sentence).
      {"Energieeffizienzkl. D, Preiskl. 2, Preiskat. B, inkl. Versand, fiel um 3 Ct. auf", "energieeffizienzklasse "
       "deh preisklasse zwei preiskategorie beh inklusive versand fiel um drei cent auf"},
      // A word that only ends in -kat keeps its reading where no category's
      // letter or number follows (its -kat was read as a category).
      {"Das Zertifikat. Das Pr\xe4" "dikat.", "das zertifikat"},
      {"Im Pr\xe4" "dikat. Kein Muskat.", "im pr\xe4" "dikat"},
      // A solar module's coefficient at a compound's end (read as letters,
      // and the period cut the sentence).
      {"Temperaturkoeff. -0,35", "temperaturkoeffizient minus null komma drei f\xfcnf"},
      // A rental's car or the like, small as its adjective (its letters were
      // read), and a freight list's cubic metres (spelled).
      {"VW Golf o. \xe4., Fahrrad o. \xc4., Volumen 28 cbm", "fau weh golf oder \xe4hnlich fahrrad oder "
       "\xe4hnliches volumen achtundzwanzig kubikmeter"},
      // A menu's on request, an officer's retired and a town's river (the
      // letters were spelled), and an invitation's request for an answer
      // (spelled, and its periods named).
      {"vegetarisch a. A., Oberst a. D. aus Frankfurt a. M., u.A.w.g. bis 1.3.", "vegetarisch auf anfrage oberst "
       "au\xdf" "er dienst aus frankfurt am main um antwort wird gebeten bis ersten m\xe4rz"},
      // So written closed (the letters were spelled).
      {"Preis a.A., Oberst a.D. aus Frankfurt a.M. und", "preis auf anfrage oberst au\xdf" "er dienst aus frankfurt "
       "am main und"},
      // A deli label's protected origin (spelled).
      {"Schinken g.g.A., Parmesan g.U. 24 Monate", "schinken gesch\xfctzte geografische angabe parmesan "
       "gesch\xfctzte ursprungsbezeichnung vierundzwanzig monate"},
      // A payslip's staff number (Personen was read) and an inn before its
      // name (spelled, and the period cut the sentence).
      {"Pers.-Nr. 004711, Einkehr im Gh. Adler", "personalnummer null null vier sieben eins eins einkehr im gasthaus "
       "adler"},
      // A dentist's faculty and a train's direction (read as words, and the
      // period cut the sentence).
      {"Dr. med. dent. Schulz, mit der S5 Ri. Strausberg", "doktor medizin\xe4 dentari\xe4 schulz mit der ess "
       "f\xfcnf richtung strausberg"},
      // A car's plate (read as a word, and the period cut the sentence).
      {"Kennz. M-AB 12 ist frei", "kennzeichen emm ah beh zw\xf6lf ist frei"},
      // A part's number in groups of points with a short last group, after
      // any word (it was thousands and a decimal), and a version's so
      // written (its first point was a thousands mark); thousands stay.
      {"Regal 702.998.24, Version 2.014.1, 1.234.567 Leute", "regal sieben null zwei neun neun acht zwei vier "
       "version zwei punkt null eins vier punkt eins eine million zweihundert vierunddrei\xdfigtausend "
       "f\xfcnfhundert siebenundsechzig leute"},
      // A prescription's recipe and a dose's drops after their number, a
      // letter's spaced z. Hd. (spelled, and the periods cut the sentence)
      // and a railway's kilovolts.
      {"Rp. Amoxicillin, 4 x 20 Tr., z. Hd. Frau Meier, 15 kV", "rezept amoxicillin vier mal zwanzig tropfen zu "
       "h\xe4nden frau meier f\xfcnfzehn kilovolt"},
      // A bank code and an account's number are said digit by digit (they
      // were millions); other numbers keep their cardinal.
      {"BLZ 10020030 und Kto. 4711 von 10020030 Leuten", "beh ell zett eins null null zwei null null drei null und "
                                                         "konto vier sieben eins eins von zehn millionen "
                                                         "zwanzigtausend drei\xdfig leuten"},
      // A product's batch as well (it was read as thousands).
      {"Die Charge 230451, LOT 23045", "die charge zwei drei null vier f\xfcnf eins lot zwei drei null vier f\xfcnf"},
      // A ship's number in a freight list (read as millions).
      {"Schiff IMO 9812345", "schiff imo neun acht eins zwei drei vier f\xfcnf"},
      // Written in groups after such a word, every group is said so (the
      // groups were cardinals); too few digits in all stay a count.
      // An international account's check digits and groups after its
      // country code, after its word, its verb or alone as after a colon
      // (they were eighty-nine and thousands); two capitals before a count
      // stay.
      {"An IBAN DE89 3704 0044 0532 0130 00, die IBAN lautet AT61 1904 3002",
       "an iban deh eh acht neun drei sieben null vier null null vier vier null f\xfcnf drei zwei null eins drei null "
       "null null die iban lautet ah teh sechs eins eins neun null vier drei null null zwei"},
      // A flight's number after its word and its airline's code (it was
      // thousands); a short one and one with no such word stay.
      {"Flug LH 2034, Flugnummer LH2034, Flug LH 400, mit LH 2034",
       "flug ell hah zwei null drei vier flugnummer ell hah zwei null drei vier flug ell hah vierhundert mit ell hah "
       "zweitausend vierunddrei\xdfig"},
      // An airline's code that looks like a word is spelled as well (ew was
      // read, and the number was thousands).
      {"Flug EW 9462 nach K\xf6ln", "flug eh weh neun vier sechs zwei nach k\xf6ln"},
      // Codes read as words (the flight's digits were a year), a payslip's
      // insurance and a cinema's version and subtitles.
      {"Flug DE 1412, AV 1,3 %, OV mit UT", "flug deh eh eins vier eins zwei ah fau eins komma drei prozent oh fau "
       "mit uh teh"},
      // A number plate's digits after its letters (it was zw\xf6lfhundert
      // vierunddrei\xdfig); a count after the word alone stays.
      {"Kennzeichen B MW 1234, das Kennzeichen 5",
       "kennzeichen beh emm weh eins zwei drei vier das kennzeichen f\xfcnf"},
      // One or two capitals after spelled ones and a hyphen are spelled, a
      // word of their own (AB was read as a word and glued to the last
      // letter's name: hahab); a longer part read as a word and a noun after
      // the hyphen stay as they were.
      {"Kennzeichen HH-AB 1234, M-XY und US-AB", "kennzeichen hah hah ah beh eins zwei drei vier emm ix ypsilon und "
                                                "uh ess ah beh"},
      {"Die EU-NATO und der SPD-Chef", "die eh uhnato und der ess peh dehchef"},
      // A parcel's long code after Nr. alone (it was billions); a house's
      // number with its letter stays a count.
      {"Sendung Nr. 1Z999AA1012, Haus Nr. 123B",
       "sendung nummer eins zett neun neun neun ah ah eins null eins zwei haus nummer einhundert dreiundzwanzig beh"},
      {"DE89 3704 0044 0532 und die Linie AB 12",
       "deh eh acht neun drei sieben null vier null null vier vier null f\xfcnf drei zwei und die linie ab zw\xf6lf"},
      // A book's ISBN: its groups digit by digit, each hyphen named (read
      // as amounts they were hundreds and thousands).
      {"ISBN 978-3-16-148410-0 und 978 Seiten", "ih ess beh enn neun sieben acht bindestrich drei bindestrich eins "
       "sechs bindestrich eins vier acht vier eins null bindestrich null und neunhundert achtundsiebzig seiten"},
      {"Konto 1234 5678 90 und BLZ 100 200 30", "konto eins zwei drei vier f\xfcnf sechs sieben acht neun null und "
                                               "beh ell zett eins null null zwei null null drei null"},
      {"Konto 12 3 und mehr", "konto zw\xf6lf drei und mehr"},
      // A tax number and a number after an ID, which reaches the reader
      // spelled, are said so too (they were billions).
      {"Steuernummer 12345678901 und Steuer-ID 12345678901 von 12345678 Leuten",
       "steuernummer eins zwei drei vier f\xfcnf sechs sieben acht neun null eins und steuer ih deh eins zwei drei "
       "vier f\xfcnf sechs sieben acht neun null eins von zw\xf6lf millionen dreihundert f\xfcnfundvierzigtausend "
       "sechshundert achtundsiebzig leuten"},
      {"Die ID 42 und Kundennummer 12345 678 901", "die ih deh zweiundvierzig und kundennummer eins zwei drei vier "
                                                   "f\xfcnf sechs sieben acht neun null eins"},
      {"Steuer-ID 12 345 678 901", "steuer ih deh eins zwei drei vier f\xfcnf sechs sieben acht neun null eins"},
      // A weather report's local hail (the stop cut the sentence).
      {"B\xf6" "en bis 90 km/h, \xf6rtl. Hagel", "b\xf6" "en bis neunzig kilometer pro stunde \xf6rtlich hagel"},
      {"\xd6rtl. Schauer", "\xf6rtlich schauer"},
      // A period before a hyphen ends no sentence, and abbreviations joined
      // by one are read into one compound (each stop cut the sentence).
      {"Bitte Tel.-Nr. und Geb.-Datum angeben", "bitte telefonnummer und geburtsdatum angeben"},
      // An abbreviation the dictionary also holds alone takes its compound
      // form before the hyphen (it lost the linking s: abteilungleiter).
      {"Der Abt.-Leiter und die Abt. Vertrieb", "der abteilungsleiter und die abteilung vertrieb"},
      {"Die 2-Zi.-Whg. in K\xf6ln, Str.-Nr. 5", "die zwei zimmerwohnung in k\xf6ln stra\xdf" "ennummer f\xfcnf"},
      // A museum's inventory number, a saint's church and a state's
      // collections (Inv. was read invnummer, St. spelled, Staatl. cut the
      // sentence).
      {"Inv.-Nr. 2034 der Staatl. Kunstsammlungen in der St.-Marien-Kirche",
       "inventarnummer zweitausend vierunddrei\xdfig der staatlichen kunstsammlungen in der sanktmarienkirche"},
      // Minutes and citations: abstentions agree with their number, the
      // chair, the minutes, the same place, an issue and the page after
      // one (each was spelled, most cut the sentence); f. alone stays.
      {"Mit 7 Ja, 1 Enth. und 3 Enth. (Vors.), Hr. Kurz (Prot.) und das f. hier",
       "mit sieben ja eine enthaltung und drei enthaltungen vorsitz herr kurz protokoll und das eff hier"},
      {"Vgl. H. 3, S. 12 f. und ebd. S. 30",
       "vergleiche heft drei seite zw\xf6lf folgende und ebenda seite drei\xdfig"},
      // Light years, a TV guide's repeat and a tariff's cents.
      {"Etwa 40 Lj. und 1 Lj. weit, Tatort (Wdh.) zu 32,45 ct/kWh",
       "etwa vierzig lichtjahre und ein lichtjahr weit tatort wiederholung zu zweiunddrei\xdfig komma vier "
       "f\xfcnf cent pro kilowattstunde"},
      // A crossword clue's count of letters (read as a word).
      {"Stadt in Italien (4 Buchst.) und 1 Buchst. mehr", "stadt in italien vier buchstaben und ein buchstabe mehr"},
      // A golfer's handicap (spelled).
      {"Er hat Hcp. -4,5 und spielt", "er hat h\xe4ndik\xe4p minus vier komma f\xfcnf und spielt"},
      // A parish record's married (read as a word).
      {"Er ist gest. 1890, verh. seit 1845", "er ist gestorben achtzehnhundert neunzig verheiratet seit "
                                            "achtzehnhundert f\xfcnfundvierzig"},
      // The weak noun's n after a dative or an accusative one (buchstabe was read).
      {"Mit 1 Buchst. zu wenig, f\xfcr 1 Buchst. mehr", "mit einem buchstaben zu wenig f\xfcr einen buchstaben mehr"},
      // A decade after its number or ordinal (read as a word); elsewhere a
      // dean's letters stay.
      {"In der 2. Dek. des Monats, seit 1 Dek., nach 2 Dek., Dek. M\xfcller",
       "in der zweiten dekade des monats seit einer dekade nach zwei dekaden dek"},
      // A leaflet's equivalent, a star's declination and a revised edition,
      // before its noun and alone (read as words, and the period cut the
      // sentence).
      {"1,2 g (entspr. 3 Tbl.), Dekl. -5\xb0, die \xfc" "berarb. Aufl., ist \xfc" "berarb. und neu",
       "eins komma zwei gramm entsprechend drei tabletten deklination minus f\xfcnf grad die \xfc" "berarbeitete "
       "auflage ist \xfc" "berarbeitet und neu"},
      {"Die durchges. Aufl., Sinfonie Hob. 94", "die durchgesehene auflage sinfonie hoboken vierundneunzig"},
      // An edition's ordinal before its comma takes the adjective's ending
      // (zweiten was read); the other editions' adjectives (read as words,
      // and the period cut the sentence).
      {"2., durchges. Aufl. und 5., neubearb. Aufl., unver\xe4nd. Nachdruck",
       "zweite durchgesehene auflage und f\xfcnfte neubearbeitete auflage unver\xe4nderter nachdruck"},
      {"2., verb. Aufl., bearb. von Max, erw. Aufl., die Liste aktual.",
       "zweite verbesserte auflage bearbeitet von max erweiterte auflage die liste aktualisiert"},
      // Two adjectives joined before their noun: the first's ending too
      // (zweiten verbessert was read).
      {"2., verb. u. erw. Aufl. und 3., verb. und erw. Aufl.",
       "zweite verbesserte und erweiterte auflage und dritte verbesserte und erweiterte auflage"},
      // A buffer's strength, a vehicle's permitted total weight and a
      // calendar week before its number (the letters were spelled); after a
      // number KW keeps its letters.
      {"Puffer 50 mM Tris, zGG 1.900 kg, ab KW 18, Motor 150 KW",
       "puffer f\xfcnfzig millimolar tris zul\xe4ssiges gesamtgewicht eintausend neunhundert kilogramm ab "
       "kalenderwoche achtzehn motor einhundert f\xfcnfzig kah weh"},
      // A greatest value's letter and max, at a sentence's end too (read as
      // one word).
      {"Die vmax betr\xe4gt 250 km/h, Tmax 40 \xb0" "C und Pmax.",
       "die fau max betr\xe4gt zweihundert f\xfcnfzig kilometer pro stunde teh max vierzig grad celsius und peh max"},
      {"Das ist die Vmax.", "das ist die fau max"},
      // A solar module's voltage and currents (each was read as a word).
      {"Voc 49,5 V, Isc 13,9 A, Impp 13,1 A", "fau oh zeh neunundvierzig komma f\xfcnf volt ih es zeh dreizehn "
       "komma neun ampere ih em peh peh dreizehn komma eins ampere"},
      // A standard's commission (its letters were read as a word).
      {"Norm IEC 60335 und die IEC.",
       "norm ih eh zeh sechzigtausend dreihundert f\xfcnfunddrei\xdf" "ig und die ih eh zeh"},
      // A knitting pattern's stitches and rows, right and left and repeat
      // (each was spelled and cut the sentence); before a capital the
      // letter stays an initial, and a TV guide's Wdh. its repeat.
      {"Anschlag 22 M. x 30 R. stricken, 1 M. re., 2 M. li., 2 Reihen wdh., re./li. im Wechsel",
       "anschlag zweiundzwanzig maschen mal drei\xdfig reihen stricken eine masche rechts zwei maschen links "
       "zwei reihen wiederholen rechts schr\xe4gstrich links im wechsel"},
      {"In der 1. R. 3 M. re.", "in der ersten reihe drei maschen rechts"},
      {"Um 5 M. M\xfcller", "um f\xfcnf emm"},
      // A ticket's reduced price, a laboratory's result and its reference
      // range, a wine's volume, a size and a temperature's range (each was
      // spelled or a word, most cut the sentence, the ranges' hyphen named);
      // Gr. before no number stays its letters.
      {"Eintritt 12 \x80 (erm. 8 \x80), neg., Ref. 12-16, 12,5 % vol., Gr. 36-38, Temp.-Bereich",
       "eintritt zw\xf6lf euro erm\xe4\xdfigt acht euro negativ referenz zw\xf6lf bis sechzehn zw\xf6lf komma f\xfcnf "
       "prozent volumen gr\xf6\xdf" "e sechsunddrei\xdfig bis achtunddrei\xdfig temperaturbereich"},
      {"Die Gr. ist gut", "die geh err"},
      // A forecast's wind force after its direction's capitals or its word
      // (the hyphen was named); after other capitals and a score as before.
      // A direction of two capitals is its word there (it was spelled), and
      // after aus, nach or Richtung; elsewhere NO stays as it was. A quarter
      // of one capital after the wind's word before its force (the letter
      // was read); after another word the letter.
      {"Wind SW 4-5, aus NW 3-4, Wind W 5-6, Windst\xe4rke 6-7, Typ W 5-6, endete 2-1.",
       "wind s\xfc" "dwest vier bis f\xfcnf aus nordwest drei bis vier wind west f\xfcnf bis sechs windst\xe4rke "
       "sechs bis sieben typ weh f\xfcnf bindestrich sechs endete zwei bindestrich eins"},
      {"Wind O 3, aus S 6, Wind 5 W", "wind ost drei aus s\xfc" "d sechs wind f\xfcnf watt"},
      // So after sp\xe4ter, but for the south's S, as often a city railway's
      // line.
      {"Wind SW 5, sp\xe4ter W 4, Sp\xe4ter O 3-4, sp\xe4ter S 5",
       "wind s\xfc" "dwest f\xfcnf sp\xe4ter west vier sp\xe4ter ost drei bis vier sp\xe4ter ess f\xfcnf"},
      // A direction read as its word opening a forecast's line, and an oven's
      // shelf after a comma (the hyphen was named; the cardinal was read and
      // the period cut the sentence).
      {"NW 5-6, Ofen 200 \xb0" "C, 2. Schiene von unten", "nordwest f\xfcnf bis sechs ofen zweihundert grad celsius "
       "zweite schiene von unten"},
      {"Richtung SO, sp\xe4ter NO 5, das NO ist giftig",
       "richtung s\xfc" "dost sp\xe4ter nordost f\xfcnf das no ist giftig"},
      // So are the sixteen points' three capitals (they were spelled); a
      // party's stay.
      {"Wind WSW 4-5, dreht nach NNO, die SSW",
       "wind wests\xfc" "dwest vier bis f\xfcnf dreht nach nordnordost die ess ess weh"},
      // A tournament's round and a biography's byname (each was spelled or
      // a word and cut the sentence); gen without its period the word.
      {"In Rd. 5 zog Friedrich, gen. der Gro\xdf" "e, gen S\xfc" "den",
       "in runde f\xfcnf zog friedrich genannt der gro\xdf" "e gen s\xfc" "den"},
      // A leaflet's tablets, one feminine, and a fabric's width (spelled).
      {"Je 1 Tbl. oder 2 Tbl., 1,40 m br. und blau",
       "je eine tablette oder zwei tabletten eins komma vier null meter breit und blau"},
      // A timetable's, a contract's and a leaflet's words written short
      // (their letters were read as words and the period cut the sentence).
      {"Abfl. 10:20 Uhr, Ank. voraussichtl. 12:05 Uhr, Mob. 0171 2345", "abflug zehn uhr zwanzig ankunft "
       "voraussichtlich zw\xf6lf uhr f\xfcnf mobil null eins sieben eins zwei drei vier f\xfcnf"},
      {"F\xe4hre Abf. 10:30 Uhr, R\xfc" "ckf. 16 Uhr, Reparatur innerh. 24 Std., Abtropfgew. 180 g", "f\xe4hre "
       "abfahrt zehn uhr drei\xdfig r\xfc" "ckfahrt sechzehn uhr reparatur innerhalb vierundzwanzig stunden "
       "abtropfgewicht einhundert achtzig gramm"},
      {"Zahlung viertelj\xe4hrl. oder halbj\xe4hrl., zus\xe4tzl. Kosten, ausschl. hier, die erforderl. Unterlagen",
       "zahlung viertelj\xe4hrlich oder halbj\xe4hrlich zus\xe4tzliche kosten ausschlie\xdflich hier die "
       "erforderlichen unterlagen"},
      {"Er verl\xe4ngert sich autom. um 12 Mon., die autom. Verl\xe4ngerung", "er verl\xe4ngert sich automatisch um "
       "zw\xf6lf monate die automatische verl\xe4ngerung"},
      {"20 Filmtbl. und 1 Filmtbl.", "zwanzig filmtabletten und eine filmtablette"},
      // Stitches knitted together; a delivery's span of working days (its
      // hyphen was named) and the ordinal day.
      {"Dann 2 M. re. zus. stricken, Lieferzeit 3-5 Werktage, am 3. Werktag",
       "dann zwei maschen rechts zusammen stricken lieferzeit drei bis f\xfcnf werktage am dritten werktag"},
      // A price tag's regular price, as an adjective before its noun, and a
      // current of microamperes.
      {"Der reg. Preis statt reg. 20 \x80 bei 5 \xb5" "A",
       "der regul\xe4re preis statt regul\xe4r zwanzig euro bei f\xfcnf mikroampere"},
      // A range before a temperature's degree sign, spaced or not (the
      // hyphen was named).
      {"Bei 18-20 \xb0" "C und 2-5\xb0" "C", "bei achtzehn bis zwanzig grad celsius und zwei bis f\xfcnf grad celsius"},
      // The scale's letter set apart after the sign (it was spelled); the
      // letter elsewhere.
      {"Fieber 37,5\xb0 C, 98\xb0 F und Vitamin C", "fieber siebenunddrei\xdfig komma f\xfcnf grad celsius "
       "achtundneunzig grad fahrenheit und vitamin zeh"},
      // A degree's minutes and seconds, the primes as they reach the
      // program, and a coordinate's quarter after them (the marks were
      // dropped, N was newton); the apostrophe after another number stays
      // unread, N and W after one are units, S elsewhere a letter.
      {"Bei 47\xb0 22' 15\" N, 8\xb0 1' 1\" O und 20\xb0 W, 16' lang, 5 N, 3 W und S",
       "bei siebenundvierzig grad zweiundzwanzig minuten f\xfcnfzehn sekunden nord acht grad eine minute eine sekunde "
       "ost und zwanzig grad west sechzehn lang f\xfcnf newton drei watt und ess"},
      {"Bei 16\xb0 9'", "bei sechzehn grad neun minuten"},
      // A coordinate's degrees with leading zeros before their minutes
      // count (the zeros were named); a bearing alone keeps its digits.
      {"Bei 010\xb0 52,3' O und 00\xb0 30' N, Kurs 045\xb0", "bei zehn grad zweiundf\xfcnfzig komma drei minuten ost "
       "und null grad drei\xdfig minuten nord kurs null vier f\xfcnf grad"},
      // A height's feet and inches, the same marks with no degree before
      // (the marks were dropped).
      {"Er ist 6' 2\" gro\xdf, Breite 8' 1\"", "er ist sechs fu\xdf zwei zoll gro\xdf breite acht fu\xdf ein zoll"},
      // So with the inches against the feet (the feet went unsaid).
      {"Er ist 6'2\" gro\xdf, Breite 32'1\"", "er ist sechs fu\xdf zwei zoll gro\xdf breite zweiunddrei\xdfig fu\xdf "
       "ein zoll"},
      // An angle's seconds against its minutes after the degrees (the
      // seconds were inches and the minutes' word unsaid).
      {"bei 47\xb0" "22'15\" N", "bei siebenundvierzig grad zweiundzwanzig minuten f\xfcnfzehn sekunden nord"},
      // A race's gap after its plus is its minutes and seconds, the seconds
      // a blank apart or against the mark (feet and inches were said); its
      // one minute agrees with the minute, as after a blank.
      {"Ullrich +1' 12\", Pantani +2'15\" und", "ullrich plus eine minute zw\xf6lf sekunden pantani plus zwei minuten "
       "f\xfcnfzehn sekunden und"},
      // A screen's inches alone, with decimals too, and a degree's decimal
      // minutes (the marks were dropped, N was newton); a quotation's
      // closing mark stays.
      {"Ein 6,7\" Display, 27\" Monitor, bei 54\xb0 10,5' N, er sagte \"um 5\" und ging",
       "ein sechs komma sieben zoll display siebenundzwanzig zoll monitor bei vierundf\xfcnfzig grad zehn komma "
       "f\xfcnf minuten nord er sagte um f\xfcnf und ging"},
      // A whole number's fraction counts the inches as well.
      {"Ein 1\xbd\" Rohr.", "ein eineinhalb zoll rohr"},
      // A unit after a count's scale written short counts the number
      // before it (the letter was spelled), and a beekeeper's yield for
      // each colony after a unit (the slash was named); Volk after another
      // word keeps the slash's name.
      {"Ernte 2,5 Mio. t, 1,2 Mrd. t und 20 kg/Volk, Staat/Volk", "ernte zwei komma f\xfcnf millionen tonnen eins "
       "komma zwei milliarden tonnen und zwanzig kilogramm pro volk staat schr\xe4gstrich volk"},
      // So a battery's voltage for each cell; a device's two ratings stay
      // apart, and Zelle after another word keeps the slash's name.
      {"Akku 3,7 V/Zelle, Netz 230 V/50 Hz, Zelle/Gruppe", "akku drei komma sieben volt pro zelle netz zweihundert "
       "drei\xdfig volt f\xfcnfzig hertz zelle schr\xe4gstrich gruppe"},
      // So a chess clock's seconds for each move, their short form's period
      // between; Zug after another word keeps the slash's name.
      {"Bedenkzeit 90 Min. + 30 Sek./Zug, 30 s/Zug, Zug/Bahn", "bedenkzeit neunzig minuten plus drei\xdfig "
       "sekunden pro zug drei\xdfig sekunden pro zug zug schr\xe4gstrich bahn"},
      // So a dishwasher's cycle after its litres; Zyklus after another word
      // keeps the slash's name.
      {"Verbrauch 9,5 l/Zyklus, Staat/Zyklus", "verbrauch neun komma f\xfcnf liter pro zyklus staat schr\xe4gstrich "
       "zyklus"},
      // So in kilowatt-hours and litres; an abbreviation's letters there
      // keep their reading.
      {"Es waren 3 Mrd. kWh, 2 Mio. l und 2 Mio. dt. Soldaten", "es waren drei milliarden kilowattstunden zwei "
       "millionen liter und zwei millionen deutsche soldaten"},
      // A heat pump's JAZ read as its word, COP and AC letter by letter
      // (their letters were read as a word), and a police report's sex
      // before an age in brackets (the letter was spelled); m and w
      // elsewhere stay a unit and a letter.
      {"Eine JAZ von 4,2, ein COP von 3,5, AC-Laden, ein Mann (m, 67), eine Frau (w, 45), (m) und 5 m",
       "eine jahresarbeitszahl von vier komma zwei ein zeh oh peh von drei komma f\xfcnf ah zeh laden ein mann "
       "m\xe4nnlich siebenundsechzig eine frau weiblich f\xfcnfundvierzig emm und f\xfcnf meter"},
      // So with a slash before the age (the slash was named).
      {"Eine Frau (w/45), ein Mann (m/67)",
       "eine frau weiblich f\xfcnfundvierzig ein mann m\xe4nnlich siebenundsechzig"},
      // A quake's magnitude in the same brackets before its decimal (the
      // letter was named); a screw's thread there keeps it.
      {"Ein Beben (M 5,4) und eine Schraube (M 8)",
       "ein beben magnitude f\xfcnf komma vier und eine schraube emm acht"},
      // A beer's bitterness units letter by letter (read as a word), and a
      // connecting flight's number digit by digit (it was thousands).
      {"Das Pils hat 35 IBU, Anschlussflug LX 1071", "das pils hat f\xfcnfunddrei\xdfig ih beh uh anschlussflug ell ix "
                                                  "eins null sieben eins"},
      // A dose's body weight after its kilogram (the letters were
      // spelled); a firm's KG stays.
      {"5 mg/kg KG, die M\xfcller KG", "f\xfcnf milligramm pro kilogramm k\xf6rpergewicht die m\xfcller kah geh"},
      // A drink's alcohol by volume and a beer's degrees Plato (the letters
      // were read as a word or spelled, the period cut the sentence).
      {"Mit 12,5 % vol, 13 % Vol. und 5 Vol.-% bei 16,5 \xb0P", "mit zw\xf6lf komma f\xfcnf prozent volumen dreizehn "
       "prozent volumen und f\xfcnf volumenprozent bei sechzehn komma f\xfcnf grad plato"},
      // A release date's V\xd6 is its word (the letters were read as one),
      // and the date after it, or after Stand, names it in the nominative
      // (zw\xf6lften was read); after am and ab the dative stays.
      {"Das Album, V\xd6 12.3.2027, kommt", "das album ver\xf6" "ffentlichung zw\xf6lfter m\xe4rz zweitausend "
                                           "siebenundzwanzig kommt"},
      {"Stand 1.4.2026, am 3.5. und ab 6.7. los",
       "stand erster april zweitausend sechsundzwanzig am dritten mai und ab sechsten juli los"},
      // A motorway's junction, triangle and interchange after its letter
      // and number or before a junction's number (their letters were
      // spelled or read as a word); elsewhere the capitals stay.
      {"Auf der A8, AS Holzkirchen und AS 12, A 9, AD Holledau, A 3 AK Kamen, die AS Rom, AD 2000",
       "auf der ah acht anschlussstelle holzkirchen und anschlussstelle zw\xf6lf ah neun autobahndreieck holledau ah "
       "drei autobahnkreuz kamen die ah ess rom ad zweitausend"},
      // So are a stretch's two junctions after zwischen, each before its
      // place (the letters were spelled); a club's stay.
      {"Stau zwischen AS M\xfcnchen-Nord und AK Neufahrn, Spiel zwischen AS Rom und Inter",
       "stau zwischen anschlussstelle m\xfcnchennord und autobahnkreuz neufahrn spiel zwischen ah ess rom und inter"},
      // A results list's age class before its sex's letter and years or a
      // range of years (AK was read as a word); elsewhere it is spelled.
      {"Sieger AK M40 und AK 35-39, der AK Umwelt, die AK 47",
       "sieger altersklasse emm vierzig und altersklasse f\xfcnfunddrei\xdfig bis neununddrei\xdfig der ah kah umwelt "
       "die ah kah siebenundvierzig"},
      // A family notice's star and cross before a date (they were named);
      // the star between numbers keeps its name.
      {"Lena, * 3.1.2027, Hans (*1938 \x86 28.12.2026) und 3 * 4",
       "lena geboren dritten januar zweitausend siebenundzwanzig hans geboren neunzehnhundert achtunddrei\xdfig "
       "gestorben achtundzwanzigsten dezember zweitausend sechsundzwanzig und drei sternchen vier"},
      // A footnote's star before a number that is no date keeps its name
      // (geboren was read).
      {"Preis* 5 Euro, Max (* 1950)", "preis sternchen f\xfcnf euro max geboren neunzehnhundert f\xfcnfzig"},
      // A range before a unit of measure (the hyphen was named), a car's
      // first registration before its year or month and an agenda's item
      // before its number and colon; elsewhere the capitals are spelled (a
      // hotel's EZ-Zuschlag too, where they were read as a word).
      {"Pause 60-90 s, 3-4 h, EZ 2021, die TOP 10 Filme, die EZ und TOP 3:",
       "pause sechzig bis neunzig sekunden drei bis vier stunden erstzulassung zweitausend einundzwanzig die top "
       "zehn filme die eh zett und tagesordnungspunkt drei"},
      {"Der EZ-Zuschlag", "der eh zettzuschlag"},
      // A car's inspection and a university are spelled (HU was read as a
      // word), the slash between the inspections und (it was named); the
      // name written small stays a word.
      {"Die HU/AU ist f\xe4llig, HU Berlin, Herr Hu",
       "die hah uh und ah uh ist f\xe4llig hah uh berlin herr hu"},
      // The unit is asked past the second number's decimals (the hyphen was
      // named); without a word of the range the hyphen keeps its name.
      {"Bei 4,5-5,5 V und 18,5-20,5 \xb0" "C, 0,6-1,2 mg/dl, die Werte 2-3,5",
       "bei vier komma f\xfcnf bis f\xfcnf komma f\xfcnf volt und achtzehn komma f\xfcnf bis zwanzig komma f\xfcnf "
       "grad celsius null komma sechs bis eins komma zwei milligramm pro deziliter die werte zwei bindestrich drei "
       "komma f\xfcnf"},
      // A clock's minutes before a sentence's last period are no ordinal
      // (fünfundvierzigste, and the sentence ran on).
      {"Sie endet um 20:45 Uhr. N\xe4" "chste Sitzung", "sie endet um zwanzig uhr f\xfcnfundvierzig"},
      // A v against a number with a point in it is a version's (the letter
      // was named); before a plain number it stays the letter.
      {"Update auf v3.2 und V2.0.1, Typ v3", "update auf version drei punkt zwei und version zwei punkt null punkt "
                                            "eins typ fau drei"},
      // A unit reckoned per an amount of another after its slash (the
      // slash was named; kcal was read as a word), and a food label's
      // energy; m/w/d keeps its words.
      {"Verbrauch 5,6 l/100 km, 250 kcal/100 g, 1 kcal und 1046 kJ, (m/w/d)",
       "verbrauch f\xfcnf komma sechs liter pro einhundert kilometer zweihundert f\xfcnfzig kilokalorien pro "
       "einhundert gramm eine kilokalorie und eintausend sechsundvierzig kilojoule m\xe4nnlich weiblich divers"},
      // Two dates joined by a hyphen or a dash are a span (the hyphen was
      // named).
      {"G\xfcltig 01.01.2026-31.12.2026, ge\xf6" "ffnet 1.3.\x96" "15.4. t\xe4glich",
       "g\xfcltig ersten januar zweitausend sechsundzwanzig bis einunddrei\xdfigsten dezember zweitausend "
       "sechsundzwanzig ge\xf6" "ffnet ersten m\xe4rz bis f\xfcnfzehnten april t\xe4glich"},
      // A rating out of a whole counts its stars or points (it was a
      // fraction, or the slash was named); other fractions stay.
      {"Mit 4/5 Sterne, 4,5/5 Sterne und 8/10 Punkten, 3/4 Kuchen",
       "mit vier von f\xfcnf sternen vier komma f\xfcnf von f\xfcnf sternen und acht von zehn punkten drei "
       "viertel kuchen"},
      // So after a rating's word with no noun after (the slash was named, or
      // a fraction read); a fraction after another word stays.
      {"Wertung 8,5/10, Bewertung 4/5 und 3/4 Liter", "wertung acht komma f\xfcnf von zehn bewertung vier von "
                                                     "f\xfcnf und drei viertel liter"},
      // A snow report's open lifts and slopes out of all.
      {"Lifte 18/22, Pisten 45/60", "lifte achtzehn von zweiundzwanzig pisten f\xfcnfundvierzig von sechzig"},
      // A whole with groups of thousands too (the slash was named).
      {"Es gab 8.500/10.000 Punkte und 8/10.000 Punkte",
       "es gab achttausend f\xfcnfhundert von zehntausend punkten und acht von zehntausend punkten"},
      // The astronomer's unit after its number (it was spelled), one of
      // it feminine; the capitals alone stay spelled.
      {"Nur 0,3 AE, 1 AE und die AE", "nur null komma drei astronomische einheiten eine astronomische einheit und "
                                      "die ah eh"},
      // A distance in parsecs too (spelled), the plural the same word.
      {"Nur 1,3 pc, 1 pc und der pc", "nur eins komma drei parsec ein parsec und der peh zeh"},
      // A star's magnitude after a decimal or before no word (mag was the
      // verb); a whole number before a word keeps the verb.
      {"Mit 4,25 mag hell, 1 mag, bis 6 mag, die 5 mag ich",
       "mit vier komma zwei f\xfcnf gr\xf6\xdf" "enklassen hell eine gr\xf6\xdf" "enklasse bis sechs gr\xf6\xdf"
       "enklassen die f\xfcnf mag ich"},
      // A car's cubic centimetres, newton metres and revolutions per
      // minute and a camera's megapixels after their number (their letters
      // were spelled); the capitals elsewhere stay spelled.
      {"Hubraum 1.998 ccm, 320 Nm bei 4.000 U/min, 1 U/min, 24 MP, die MP, 20-25 Nm, 7200 rpm",
       "hubraum eintausend neunhundert achtundneunzig kubikzentimeter dreihundert zwanzig newtonmeter bei viertausend "
       "umdrehungen pro minute eine umdrehung pro minute vierundzwanzig megapixel die emm peh zwanzig bis "
       "f\xfcnfundzwanzig newtonmeter siebentausend zweihundert umdrehungen pro minute"},
      // A boat's knots and a lens's dioptres after their number (spelled).
      {"Kurs 270, 12 kn, Sph\xe4re -1,25 dpt, 1 dpt, mit 1 kn", "kurs zweihundert siebzig zw\xf6lf knoten sph\xe4re "
                                                          "minus eins komma zwei f\xfcnf dioptrien eine dioptrie mit "
                                                          "einem knoten"},
      // A glasses prescription's sphere and cylinder, with their periods or
      // none (the letters were spelled or read as a word).
      {"sph -1,25 cyl -0,50 Achse 180\xb0, Sph. +0,75 Cyl. -1,00", "sph\xe4re minus eins komma zwei f\xfcnf zylinder "
       "minus null komma f\xfcnf null achse einhundert achtzig grad sph\xe4re plus null komma sieben f\xfcnf zylinder "
       "minus eins komma null null"},
      // A tyre's load index and speed letter after its rim (watt and volt
      // were said); a lamp's watts after a rim's number elsewhere stay.
      {"Reifen 205/55 R16 94W, 195/65 R15 91V",
       "reifen zweihundert f\xfcnf schr\xe4gstrich f\xfcnfundf\xfcnfzig err sechzehn vierundneunzig weh einhundert "
       "f\xfcnfundneunzig schr\xe4gstrich f\xfcnfundsechzig err f\xfcnfzehn einundneunzig fau"},
      {"Die R5 hat 40 W", "die err f\xfcnf hat vierzig watt"},
      // A button cell's code is no rim: only a Z stands before a rim's R.
      {"Knopfzelle CR2032 3V", "knopfzelle zeh err zweitausend zweiunddrei\xdfig drei volt"},
      // A size glued before its rim is reached too, its R after the size's
      // number as after a Z; a refrigerant's comma parts its R from the
      // volts after it.
      {"Reifen 205/55R16 91V", "reifen zweihundert f\xfcnf schr\xe4gstrich f\xfcnfundf\xfcnfzig err sechzehn "
       "einundneunzig fau"},
      {"Reifen 225/45ZR17 94W, K\xe4ltemittel R32, 230 V",
       "reifen zweihundert f\xfcnfundzwanzig schr\xe4gstrich f\xfcnfundvierzig zett err siebzehn vierundneunzig weh "
       "k\xe4ltemittel err zweiunddrei\xdfig zweihundert drei\xdfig volt"},
      // A motor oil's W before its summer number is the letter; a range of
      // watts keeps its unit.
      {"Motor\xf6l 5W-30, Lampen 100W-200W", "motor\xf6l f\xfcnf weh drei\xdfig lampen einhundert watt "
       "zweihundert watt"},
      // A flight level before its number (spelled); alone FL keeps its letters.
      {"Steigen auf FL 120, das FL", "steigen auf flugfl\xe4" "che einhundert zwanzig das eff ell"},
      // A solar array's peak output and a yield per year (spelled, the slash
      // and the letter named); a class's letter after a number stays.
      {"Mit 9,8 kWp 9.500 kWh/a, 950 kWh/kWp, Klasse 5 a", "mit neun komma acht kilowatt piek neuntausend "
                                                           "f\xfcnfhundert kilowattstunden pro jahr neunhundert "
                                                           "f\xfcnfzig kilowattstunden pro kilowatt piek klasse "
                                                           "f\xfcnf ah"},
      // A module's peak output and a parts list's capacitors (spelled); away
      // from a number the letters stay.
      {"Modul 410 Wp, C1 100 nF, C2 22 pF, C3 4,7 \xb5" "F, Typ nF", "modul vierhundert zehn watt piek zeh eins "
       "einhundert nanofarad zeh zwei zweiundzwanzig pikofarad zeh drei vier komma sieben mikrofarad typ enn eff"},
      // An inverter's apparent power (spelled, or read as a word).
      {"Wechselrichter 10 kVA, USV 800 VA", "wechselrichter zehn kilovoltampere uh ess fau achthundert voltampere"},
      // Three decimals before a price's sign, a percent or a power of ten
      // stay decimals (they were read as thousands); 1,000 with nothing
      // after it is still a thousand.
      {"E10 zu 1,759 \x80/l, 3,125 %, 1,602 \xb7 10 und 6,626\xd7" "10, um 1,000 mehr",
       "eh zehn zu eins komma sieben f\xfcnf neun euro pro liter drei komma eins zwei f\xfcnf prozent eins komma "
       "sechs null zwei mal zehn und sechs komma sechs zwei sechs mal zehn um eintausend mehr"},
      // A molar concentration before a chemical formula (the letter was
      // named); before a noun, and a stitch's with its full stop, as before.
      {"Mit 0,1 M HCl, 2 M H2SO4, eine 0,5 M L\xf6sung, 22 M. re.", "mit null komma eins molar hah zeh ell zwei "
                                                                 "molar hah zwei ess oh vier eine null komma f\xfcnf "
                                                                 "emm l\xf6sung zweiundzwanzig maschen rechts"},
      // A harvest's decitonnes per hectare, a battery's watt-hours, a
      // wavelength's nanometres and an electronvolt (spelled or read as
      // words); elsewhere Ha stays the word.
      {"Mit 7,5 dt/ha auf 180 ha, 500 Wh, 1 Wh, 532 nm, 1 eV, ha", "mit sieben komma f\xfcnf dezitonnen pro hektar auf "
                                                                 "einhundert achtzig hektar f\xfcnfhundert wattstunden "
                                                                 "eine wattstunde f\xfcnfhundert zweiunddrei\xdfig "
                                                                 "nanometer ein elektronvolt ha"},
      // An energy certificate's square metre and year (the slash, the
      // letter and the dot were named).
      {"Bedarf 45 kWh/(m\xb2\xb7" "a), 60 kWh/m\xb2" "a",
       "bedarf f\xfcnfundvierzig kilowattstunden pro quadratmeter und jahr sechzig kilowattstunden pro "
       "quadratmeter und jahr"},
      // A span of revolutions (the hyphen was named).
      {"Drehmoment bei 1.500-4.000 U/min", "drehmoment bei eintausend f\xfcnfhundert bis viertausend umdrehungen pro "
                                           "minute"},
      // After zwischen the range's ends are joined by und (bis was said).
      {"Zwischen 20-22 Uhr, zwischen 5-10 kg, 30-40 Euro", "zwischen zwanzig und zweiundzwanzig uhr zwischen f\xfcnf "
                                                        "und zehn kilogramm drei\xdfig bis vierzig euro"},
      // A department's head (Ltr. was spelled), and a number whose compound
      // is shortened (Zählernr. was read as its letters and cut the
      // sentence); a meter's code after it is said character by character
      // (its digits were a million).
      {"Der Abt.-Ltr. und die Kundennr. 12, Z\xe4hlernr. 1ESY1234567 bitte",
       "der abteilungsleiter und die kundennummer zw\xf6lf z\xe4hlernummer eins eh ess ypsilon eins zwei drei "
       "vier f\xfcnf sechs sieben bitte"},
      // A meter's number after its number's word is said digit by digit (it
      // was millions); a parcel's stays a number.
      {"Gasz\xe4hler Nr. 12345678, Packst\xfc" "ck Nr. 3", "gasz\xe4hler nummer eins zwei drei vier f\xfcnf "
       "sechs sieben acht packst\xfc" "ck nummer drei"},
      // A week's or a lesson's hours shortened in a compound (Wochenstd. was
      // read as its letters and cut the sentence).
      {"Es sind 20 Wochenstd. und 4 Unterrichtsstd. pro Tag", "es sind zwanzig wochenstunden und vier "
                                                            "unterrichtsstunden pro tag"},
      // A league table's run of counts after their numbers (Sp. and U.
      // were spelled and cut the sentence, S. read Seite, N. newton); S.
      // before a page's number and N. after a force's stay.
      {"Bayern 24 Sp. 12 S. 5 U. 7 N., Dortmund 1 Sp. 1 S. 0 U. 0 N. und S. 5 mit 7 N. Kraft",
       "bayern vierundzwanzig spiele zw\xf6lf siege f\xfcnf unentschieden sieben niederlagen dortmund ein spiel "
       "ein sieg null unentschieden null niederlagen und seite f\xfcnf mit sieben newton kraft"},
      // A work's number in a concert programme (op. was read as a word and
      // cut the sentence), and a hyphen between two ordinals (it was
      // named); between two cardinals it is a range as before.
      {"Sinfonie Nr. 5 op. 67 f\xfcr die 3.-5. Klasse, Seite 3-5",
       "sinfonie nummer f\xfcnf opus siebenundsechzig f\xfcr die dritte bis f\xfcnfte klasse seite drei bis f\xfcnf"},
      // A slash between two ordinals joins them (it was named, and where no
      // word before made the first an ordinal it was a cardinal and cut the
      // sentence); after a cardinal it keeps its name.
      {"In der 3./4. Std. ist Sport", "in der dritten und vierten stunde ist sport"},
      // So before a day with its month (the slash was named).
      {"Fest am 24./25.7. und am 1./2.8.2027", "fest am vierundzwanzigsten und f\xfc" "nfundzwanzigsten juli und am "
       "ersten und zweiten august zweitausend siebenundzwanzig"},
      // Each ordinal of a range or a pair takes the ending the words around
      // the whole give it (the run took it only at its end, or the hyphen's
      // name did); a day's hyphen before a date is a range of days.
      {"Wir sind vom 1.-3. Mai weg", "wir sind vom ersten bis dritten mai weg"},
      {"Die 3.-5. Klassen kommen", "die dritten bis f\xfcnften klassen kommen"},
      // A score's second number before the full stop is no ordinal, its
      // hyphen no range (it said bis).
      {"Das Spiel endete 2-1.", "das spiel endete zwei bindestrich eins"},
      {"Deutsch, 3./4. Std.", "deutsch dritte und vierte stunde"},
      {"Am 1.-2.3.2027 zu", "am ersten bis zweiten m\xe4rz zweitausend siebenundzwanzig zu"},
      {"In der 3. und 4. Stunde, vom 1. bis 3. Mai", "in der dritten und vierten stunde vom ersten bis dritten mai"},
      {"Freitag 5./6. Stunde frei", "freitag f\xfcnfte und sechste stunde frei"},
      {"Die Zahl 12/3 hier", "die zahl zw\xf6lf schr\xe4gstrich drei hier"},
      // Months after their number (Mon. was read as a word and cut the
      // sentence) and a hotel's price per night (the slash was named).
      {"Zu 6 Mon. Haft, 1 Mon. gratis, 120 \x80/Nacht inkl. Fr\xfchst\xfc" "ck",
       "zu sechs monaten haft ein monat gratis einhundert zwanzig euro pro nacht inklusive fr\xfchst\xfc" "ck"},
      // After a preposition that asks for the dative a plural in -e takes its
      // n (it was Monate); elsewhere, and after pro, as before.
      {"In 12 Mon. und seit 3 Mon., nach 2 Jh., 24 Mon. Garantie", "in zw\xf6lf monaten und seit drei monaten nach "
       "zwei jahrhunderten vierundzwanzig monate garantie"},
      // A one after such a preposition takes the dative too (it was ein);
      // elsewhere it agrees as before.
      {"In 1 Mon., mit 1 Wo. Pause, nach 1 Std., 1 Mon. gratis",
       "in einem monat mit einer woche pause nach einer stunde ein monat gratis"},
      // A masculine one in the accusative a span's lang or a preposition
      // asks (it was ein monat); a feminine's one and a plural as before.
      {"Es dauert 1 Mon. lang, f\xfcr 1 Mon. und um 1 Pkt., 1 Std. lang, 2 Mon. lang",
       "es dauert einen monat lang f\xfcr einen monat und um einen punkt eine stunde lang zwei monate lang"},
      // So does an age's alt (it was ein monat alt); a week's one stays.
      {"Das ist 1 Mon. alt, das 1 Wo. alt", "das ist einen monat alt das eine woche alt"},
      // So does the adjective with its ending before a noun (it was ein
      // monat alter wein).
      {"Ein 1 Mon. alter Wein, 1 Mon. langer Urlaub, eine 1 Wo. alte Milch",
       "ein einen monat alter wein einen monat langer urlaub eine eine woche alte milch"},
      // A count joined by und to one after such a preposition takes its
      // case too (it was und achtundsiebzig quadratmeter), and so do a
      // flat's rooms (drei zimmer, ein zimmer); elsewhere as before.
      {"Mit 3 Zi. und 78 m\xb2, mit 1 Zi. und 1 Mon. Miete, nach 1 Std. und 10 km",
       "mit drei zimmern und achtundsiebzig quadratmetern mit einem zimmer und einem monat miete nach einer stunde "
       "und zehn kilometern"},
      {"Es sind 3 Zi. und 78 m\xb2, mit dem Auto und 10 km weiter",
       "es sind drei zimmer und achtundsiebzig quadratmeter mit dem auto und zehn kilometer weiter"},
      // So do the units after their number: a plural in -er takes its n,
      // one its dative (it was nach zehn kilometer, in ein stunde); a unit
      // after pro, or no such preposition, as before.
      {"Nach 10 km, in 10 m H\xf6he, mit 1 l und in 1 h, mit 5 km/h, 10 km weit",
       "nach zehn kilometern in zehn metern h\xf6he mit einem liter und in einer stunde mit f\xfcnf kilometer pro "
       "stunde zehn kilometer weit"},
      // The capital O with its stroke before a number: a diameter before a
      // length, an average elsewhere (its letter's name was read); before
      // letters it is the letter.
      {"Bohrloch \xd8 8 mm, Rohr \xd8" "8mm, \xd8 25 Besucher am \xd8resund",
       "bohrloch durchmesser acht millimeter rohr durchmesser acht millimeter durchschnittlich f\xfcnfundzwanzig "
       "besucher am oresund"},
      // A length over a slash and a unit is a rate's, whose average the
      // sign says (it was the diameter); over another length a diameter.
      {"Tempo \xd8 44,2 km/h, \xd8 30km/h, Bohrloch \xd8 8 mm/10 mm",
       "tempo durchschnittlich vierundvierzig komma zwei kilometer pro stunde durchschnittlich drei\xdfig kilometer "
       "pro stunde bohrloch durchmesser acht millimeter schr\xe4gstrich zehn millimeter"},
      // Apart before a noun it is the average too, before a hyphen its
      // compound's first part (the letter's name was read); a tracker's
      // beats, a forecast's sea miles and a blood pressure after their
      // number, its two values said zu (their letters were spelled and the
      // slash named); alone the letters stay.
      {"\xd8 Puls 128 bpm, der \xd8-Wert, Sicht 5-10 sm, 1 sm, 140/90 mmHg, 140/90 Leute, die bpm",
       "durchschnittlich puls einhundert achtundzwanzig schl\xe4ge pro minute der durchschnittswert sicht f\xfcnf bis "
       "zehn seemeilen eine seemeile einhundert vierzig zu neunzig millimeter quecksilbers\xe4ule einhundert vierzig "
       "schr\xe4gstrich neunzig leute die beh peh emm"},
      // S. after a number counts a book's pages (its letter was read, and
      // the period cut the sentence); before a number it is the page's.
      {"Taschenbuch, 240 S., 1 S. Vorwort, Kapitel 3 S. 12",
       "taschenbuch zweihundert vierzig seiten eine seite vorwort kapitel drei seite zw\xf6lf"},
      // A reference's pages (pp. was spelled and its period cut the
      // sentence).
      {"Siehe pp. 12-15 im Band", "siehe seiten zw\xf6lf bis f\xfcnfzehn im band"},
      // A whole rated out of itself (it was f\xfcnf F\xfcnftel, and the slash
      // of two digits named); a rating's noun keeps its dative, a part its
      // fraction, a date its slashes.
      {"Fr\xfchst\xfc" "ck 5/5, Lage 10/10, 5/5 Sterne, 4/5 davon, 12/12/2026",
       "fr\xfchst\xfc" "ck f\xfcnf von f\xfcnf lage zehn von zehn f\xfcnf von f\xfcnf sternen vier f\xfcnftel davon "
       "zw\xf6lf schr\xe4gstrich zw\xf6lf schr\xe4gstrich zweitausend sechsundzwanzig"},
      // Two values of a supply before their unit take either (the slash was
      // named); without a unit the slash stays.
      {"Netzteil 50/60 Hz, 12/24 V, bei 50/60",
       "netzteil f\xfcnfzig oder sechzig hertz zw\xf6lf oder vierundzwanzig volt bei f\xfcnfzig schr\xe4gstrich "
       "sechzig"},
      // So with a decimal first, before a radio's bands (the slash was
      // named); a wireless network's WLAN is said as W-LAN is (it was
      // spelled).
      {"Das WLAN mit 2,4/5 GHz", "das wehlan mit zwei komma vier oder f\xfcnf gigahertz"},
      // So in a compound, and two intervals before their unit of time; a
      // fraction of one stays.
      {"Ein 12/24-V-Ger\xe4t im 10/15-Min.-Takt, alle 10/20 Minuten, 3/4 Liter",
       "ein zw\xf6lf oder vierundzwanzig volt ger\xe4t im zehn oder f\xfcnfzehn minuten takt alle zehn oder zwanzig "
       "minuten drei viertel liter"},
      // A magazine's issue, a month and a year with a slash between, reads
      // the month's name (the slash was named), as 03.2027 does.
      // After a word that numbers a place it is that place's number and year
      // (Nr. 12/2026 was December), and a fact box's inhabitants.
      {"Kontoauszug Nr. 12/2026, Seite 12/2026, 59 Mio. Einw.", "kontoauszug nummer zw\xf6lf schr\xe4gstrich "
       "zweitausend sechsundzwanzig seite zw\xf6lf schr\xe4gstrich zweitausend sechsundzwanzig neunundf\xfcnfzig "
       "millionen einwohner"},
      {"Ausgabe 12/2026, EZ 03/2021, 13/2026",
       "ausgabe dezember zweitausend sechsundzwanzig erstzulassung m\xe4rz zweitausend einundzwanzig dreizehn "
       "schr\xe4gstrich zweitausend sechsundzwanzig"},
      // A school mark's minus after a subject or a mark's word (it went
      // unsaid); a number's open compound part keeps its hyphen unsaid.
      {"Mathe 1- und Deutsch 2-, Note 3+, 1- und 2-Zimmer-Wohnungen",
       "mathe eins minus und deutsch zwei minus note drei plus eins und zweizimmer wohnungen"},
      // A slash before a part led by a hyphen offers it (the slash was
      // named); between letters the slash keeps its name.
      {"Geburtsort/-datum und a/b", "geburtsort oder datum und ah schr\xe4gstrich beh"},
      // A guidebook's, a price list's, a programme's and a label's
      // abbreviations (each was read as a word and cut the sentence), a
      // family's ticket, and the spans of players, portions and ages (the
      // hyphen was named).
      {"Burg (erb. 1123), 100.000 Ew., Erw. 12 \x80, Fam.-Karte, anschl. Diskussion, Alc. 5 %",
       "burg erbaut elfhundert dreiundzwanzig einhundert tausend einwohner erwachsene zw\xf6lf euro familienkarte "
       "anschlie\xdf" "end diskussion alkohol f\xfcnf prozent"},
      {"Erw. 12 \x80, Jugendl. 8 \x80", "erwachsene zw\xf6lf euro jugendliche acht euro"},
      {"Bahn 3 f\xfcr Fam. Schmidt, 19-23 Uhr", "bahn drei f\xfcr familie schmidt neunzehn bis dreiundzwanzig uhr"},
      {"W\xe4schesack empf., ein empf. Verkaufspreis", "w\xe4schesack empfohlen ein empfohlener verkaufspreis"},
      {"Verein (opt.), ein opt. Sitz", "verein optional ein optionaler sitz"},
      {"chem. Reinigung, nach tel. Vereinbarung, tel. erreichbar, Tel. 12, Blk. C", "chemische reinigung nach "
       "telefonischer vereinbarung telefonisch erreichbar telefon zw\xf6lf block zeh"},
      // A surgery's hours and a kit's screws after their count (spelled or
      // read as a word, the period cut the sentence).
      {"Sprechz. Mo-Fr 8-12, 6 Schr. 4x30, 1 Schr.", "sprechzeiten montag bis freitag acht bis zw\xf6lf sechs "
       "schrauben viermal drei\xdfig eine schraube"},
      {"2-4 Spieler, 4-6 Portionen, Kinder (6-14 J.) frei, 2-6 Sp.",
       "zwei bis vier spieler vier bis sechs portionen kinder sechs bis vierzehn jahre frei zwei bis sechs spiele"},
      // A car's sprint from standstill (the hyphen was named, or bis after
      // von and before the unit); a span of pages or points keeps its bis.
      {"Er schafft 0-100 in 8 s, von 0-200 km/h, Seiten 0-100 und 0-100 Punkte",
       "er schafft null auf einhundert in acht sekunden von null auf zweihundert kilometer pro stunde seiten null "
       "bis einhundert und null bis einhundert punkte"},
      // A goal's minute in brackets after its scorer (read as a cardinal,
      // and its period cut the sentence).
      {"M\xfcller (12.), Kane (90.) und mehr", "m\xfcller zw\xf6lften kane neunzigsten und mehr"},
      {"Gelb f\xfcr Kimmich (45.+2) und Rot", "gelb f\xfcr kimmich f\xfcnfundvierzigsten plus zwei und rot"},
      // A contract's number of two parts, said digit by digit as an account's
      // (bis was said, then its parts were cardinals); a page's span keeps
      // its bis.
      {"Vertragsnr. 12-345678, Seite 12-14", "vertragsnummer eins zwei bindestrich drei vier f\xfcnf sechs sieben "
       "acht seite zw\xf6lf bis vierzehn"},
      // A forecast's Beaufort before its force and its range (spelled, and
      // the hyphen named), as after its number.
      // A share's range before its percent sign (the hyphen was named), a
      // heart rate's greatest (read as one word), a piece's other short form
      // (spelled, and the period cut the sentence).
      {"Lauf bei 65-70 % HFmax, 5-10%, Leberwurst Stck. 1,99 \x80",
       "lauf bei f\xfcnfundsechzig bis siebzig prozent hah eff max f\xfcnf bis zehn prozent leberwurst st\xfc" "ck "
       "ein euro neunundneunzig cent"},
      {"Sturmb\xf6" "en Bft 8-9, Wind Bft 6, in B\xf6" "en 10 Bft",
       "sturmb\xf6" "en bofor acht bis neun wind bofor sechs in b\xf6" "en zehn bofor"},
      // A cassette's teeth after their number (the letter was named and the
      // period cut the sentence); the small z. opens its parts.
      {"Kassette 11-34 Z., Ritzel 28 Z. hinten, 5 z. T. kaputt",
       "kassette elf bis vierunddrei\xdfig z\xe4hne ritzel achtundzwanzig z\xe4hne hinten f\xfcnf zum teil kaputt"},
      // A chainring's two counts (the slash was named); a line after its
      // ordinal or before its number (the letter was named and the period
      // cut the sentence).
      {"Kurbel 50/34 Z. vorn, in der 3. Z. steht, S. 3 Z. 5 oben",
       "kurbel f\xfcnfzig vierunddrei\xdfig z\xe4hne vorn in der dritten zeile steht seite drei zeile f\xfcnf oben"},
      // A league's games in the dative a preposition asks (Spiele and ein
      // were read).
      {"Er traf nach 12 Sp. und mit 1 Sp.", "er traf nach zw\xf6lf spielen und mit einem spiel"},
      // A catalogue's binding after a page count or an edition (geboren was
      // read); a shelf mark and a star's magnitude (read as words, and the
      // period cut the sentence).
      {"240 S., geb., 2. Aufl., geb., Max geb. 1901",
       "zweihundert vierzig seiten gebunden zweite auflage gebunden max geboren neunzehnhundert eins"},
      // A maiden name between names (geboren was read), a hardcover's binding
      // and a book's other covers (their letters were read as words).
      {"Anna M\xfcller geb. Schmidt, Weber, geb. Krause, er ist geb. Berliner",
       "anna m\xfcller geborene schmidt weber geborene krause er ist geboren berliner"},
      {"Hardcover, geb., 24 \x80, brosch. 12 \x80, kart. 9 \x80",
       "hardcover gebunden vierundzwanzig euro broschiert zw\xf6lf euro kartoniert neun euro"},
      // A ticket's fees after zzgl. or inkl. (geboren was read).
      {"VVK 28 \x80 zzgl. Geb., inkl. Geb. und MwSt.",
       "fau fau kah achtundzwanzig euro zuz\xfcglich geb\xfchren inklusive geb\xfchren und mehrwertsteuer"},
      // A butcher's mixed minced meat (gem\xe4\xdf was read); according to
      // elsewhere.
      {"500 g Hackfleisch gem. und Hack gem., gem. Vertrag", "f\xfcnfhundert gramm hackfleisch gemischt und hack "
       "gemischt gem\xe4\xdf vertrag"},
      // A label's saturated fatty acids (the letters were read as a word and
      // the period cut the sentence).
      {"Fett 12 g, davon ges. Fetts\xe4uren 4,5 g", "fett zw\xf6lf gramm davon ges\xe4ttigte fetts\xe4uren vier komma "
       "f\xfcnf gramm"},
      // A season counted as one (ein was read), a label's Mind. with its
      // capital, an invoice's USt. and a council's \xf6ffentl. (their letters
      // were read as words, and the period cut the sentence).
      {"Einlagerung 1 Saison, Mind. haltbar, inkl. 19 % USt., die \xf6" "ffentl. Sitzung",
       "einlagerung eine saison mindestens haltbar inklusive neunzehn prozent umsatzsteuer die \xf6" "ffentliche "
       "sitzung"},
      // A recipe's gram after its number, and great before a noun (the
      // letters were spelled and the period cut the sentence); a size's Gr.
      {"250 gr. Mehl im gr. Sitzungssaal, Gr. 38", "zweihundert f\xfcnfzig gramm mehl im gro\xdf" "en sitzungssaal "
       "gr\xf6\xdf" "e achtunddrei\xdfig"},
      // A package's enth. (enthalten where nothing follows), a shop's
      // ausgew. and a receipt's Kart. before its number (their letters were
      // read as words, and the period cut the sentence); the book's kart.
      // stays.
      {"Packung enth. 20 St\xfc" "ck, f\xfcr ausgew. Artikel, Kart. Nr. 7, Kart.-Nr. 8, Buch, kart., "
       "Kann Spuren von N\xfc" "ssen enth.",
       "packung enth\xe4lt zwanzig st\xfc" "ck f\xfcr ausgew\xe4hlte artikel karten nummer sieben kartennummer acht "
       "buch kartoniert kann spuren von n\xfc" "ssen enthalten"},
      // A tea's bags after their count, a loan's effective rate, a battery's
      // ampere-hours and a lamp's lumen (letters read as words or spelled,
      // Bataillon said), an office's hours by appointment (extra time was
      // read; after a score it stays), and a coffee's roast and strength out
      // of a scale (the slash was named or a fraction read).
      {"Tee 20 Btl., das 2. Btl., eff. Jahreszins, 12 V 70 Ah, 1 Ah, 806 lm, Sprechstunde n.V., 2:1 n.V.",
       "tee zwanzig beutel das zweite bataillon effektiver jahreszins zw\xf6lf volt siebzig amperestunden eine "
       "amperestunde achthundert sechs lumen sprechstunde nach vereinbarung zwei zu eins nach verl\xe4ngerung"},
      // So do its spaced form and the closed form after und (Verl\xe4ngerung
      // and the letter were read), and the spaced one after und too, where
      // the letter was read; a reading of several parts cut short stays.
      {"Termine nur n. V. m\xf6glich, Termine u. n.V., 2:1 n. V.", "termine nur nach vereinbarung m\xf6glich "
       "termine und nach vereinbarung zwei zu eins nach verl\xe4ngerung"},
      {"Termine u. n. V., Spiele u. v. x. mehr", "termine und nach vereinbarung spiele uh fau ix mehr"},
      {"R\xf6stgrad 3/5, Intensit\xe4t 8/10", "r\xf6stgrad drei von f\xfcnf intensit\xe4t acht von zehn"},
      // A church's denomination (its letters were read as a word, and the
      // period cut the sentence), a camera's EV and a garage's AW spelled.
      {"im Ev. Krankenhaus, die kath. Gemeinde, +1 EV, 12 AW", "im evangelischen krankenhaus die katholische "
       "gemeinde plus ein eh fau zw\xf6lf ah weh"},
      // The value-added tax's other spellings (they were spelled).
      {"inkl. Mwst. und 19 % MWSt.", "inklusive mehrwertsteuer und neunzehn prozent mehrwertsteuer"},
      // An invoice's VAT and tax identification numbers (their letters were
      // read as a word and the period cut the sentence), said digit by digit.
      {"USt-IdNr. DE123456789, die IdNr. 12345678901 und USt-Id-Nr. fehlt",
       "umsatzsteueridentifikationsnummer deh eh eins zwei drei vier f\xfcnf sechs sieben acht neun die "
       "identifikationsnummer eins zwei drei vier f\xfcnf sechs sieben acht neun null eins und "
       "umsatzsteueridentifikationsnummer fehlt"},
      // A job advert's comparable degree (it was spelled).
      {"Sie haben einen vglb. Abschluss, mit vglb. Erfahrung", "sie haben einen vergleichbaren abschluss mit "
       "vergleichbarer erfahrung"},
      // A label's m. and f. before a noun (their letters were said; after a
      // number they stay the metre and folgende), a course's participants after their
      // number (spelled), a date by agreement, and a car park's begun hour
      // (the letters were read as words and the period cut the sentence).
      {"Handcreme m. Sheabutter, Zimmer m. Bad, 5 m. weiter", "handcreme mit sheabutter zimmer mit bad f\xfcnf meter "
       "weiter"},
      {"Shampoo f. trockenes Haar, S. 12 f. und Pilates (max. 12 TN) mit 8 TN, Termin n. Abspr. m\xf6glich",
       "shampoo f\xfcr trockenes haar seite zw\xf6lf folgende und pilates maximal zw\xf6lf teilnehmer mit acht "
       "teilnehmern termin nach absprache m\xf6glich"},
      // An agreement written shorter, and a garden centre's piece after the
      // price's slash (the letters were read or spelled).
      {"Nachholen nur n. Vereinb., ab 5 St\xfc" "ck 9,99 \x80/St.", "nachholen nur nach vereinbarung ab f\xfcnf "
       "st\xfc" "ck neun euro neunundneunzig cent pro st\xfc" "ck"},
      {"Jede weitere angef. Std. 1,50 \x80, zahlbar innerhalb 1 Woche",
       "jede weitere angefangene stunde ein euro f\xfcnfzig cent zahlbar innerhalb einer woche"},
      {"innerhalb 1 Jahres, innerhalb 1 Jahr", "innerhalb eines jahres innerhalb einem jahr"},
      // A dog owner's and a builder's laws (spelled, or read as a word).
      {"nach \xa7 11 TierSchG, gem. \xa7 64 BauO NRW, Art. 6 BayBO", "nach paragraf elf tierschutzgesetz gem\xe4\xdf "
       "paragraf vierundsechzig bauordnung enn err weh artikel sechs bayerische bauordnung"},
      // A water's and the air's temperature at a compound's end (the letters
      // were read as a word and the period cut the sentence).
      {"Aquafitness, Wassertemp. 30 \xb0" "C, Au\xdf" "entemp. 5 Grad", "aquafitness wassertemperatur drei\xdf" "ig "
       "grad celsius au\xdf" "entemperatur f\xfcnf grad"},
      // A rental advert's parking space (spelled, and the period cut the
      // sentence).
      {"Miete inkl. Stpl. 650 Euro", "miete inklusive stellplatz sechshundert f\xfcnfzig euro"},
      // A course's leader (spelled, and the period cut the sentence).
      {"Ballett (4-6 J.), Ltg. Frau Meier, unter der Ltg. von Dr. Kurz", "ballett vier bis sechs jahre leitung "
       "frau meier unter der leitung von doktor kurz"},
      // A package's contents before their amount (the letters were read as
      // a word and the period cut the sentence).
      {"Eau de Parfum, Inh. 50 ml, blumig", "eau de parfum inhalt f\xfcnfzig milliliter blumig"},
      // Before a name it is the owner (the letters were read as a word and
      // the period cut the sentence).
      {"Blumen Meier, Inh. Max M\xfcller", "blumen meier inhaber max m\xfcller"},
      // A perfume's strength on its label (spelled).
      {"30 ml EdP, EdT 100 ml", "drei\xdf" "ig milliliter eau de parfum eau de toilette einhundert milliliter"},
      // A tyre's date code digit by digit (a year was read).
      {"Reifen DOT 2326, 7 mm Profil", "reifen dot zwei drei zwei sechs sieben millimeter profil"},
      // A lottery's bonus numbers before their number or after the plus
      // (spelled); elsewhere the letters stay.
      {"7, 14, 22, SZ 3, 5 Richtige + ZZ, laut SZ", "sieben vierzehn zweiundzwanzig superzahl drei f\xfcnf "
       "richtige plus zusatzzahl laut ess zett"},
      // A bicycle's hydraulic brakes (the letters were read and the period
      // cut the sentence), a course's level before its span (Bindestrich was
      // said).
      {"Bremsen (hydr.) 25 \x80, hydr. Scheibenbremse, Yoga Level 1-2, Stufe 3-4", "bremsen hydraulisch "
       "f\xfcnfundzwanzig euro hydraulische scheibenbremse yoga level eins bis zwei stufe drei bis vier"},
      {"Sign. B 12 im Saal, ein Stern mit Mag. 3",
       "signatur beh zw\xf6lf im saal ein stern mit gr\xf6\xdf" "enklasse drei"},
      {"Sign. u. dat. 1920", "signiert und datiert neunzehnhundert zwanzig"},
      // A shelf mark's letter after its number (Ampere was read); a fuse's
      // stays the unit.
      {"Sign. 4 A 123, Sicherung 16 A", "signatur vier ah einhundert dreiundzwanzig sicherung sechzehn ampere"},
      // So a court's chamber in its file number (Kelvin was read).
      {"Az. 3 K 12/26, bei 3 K mehr",
       "aktenzeichen drei kah zw\xf6lf schr\xe4gstrich sechsundzwanzig bei drei kelvin mehr"},
      {"Inv. Nr. 2019/45 und Inv.-Nr. 5", "inventar nummer zweitausend neunzehn schr\xe4gstrich f\xfcnfundvierzig und "
       "inventarnummer f\xfcnf"},
      // A training plan's repeats after their number (the singular and ein
      // were read), a programme's repeat; a pattern's knitting after its
      // stitch's way (the street was read), a square's compound and a
      // collection (spelled, and the period cut the sentence).
      {"4 x 12 Wdh., 1 Wdh., Tatort (Wdh.), 10 R. re. str., 2 M. li. zus. str.",
       "vier mal zw\xf6lf wiederholungen eine wiederholung tatort wiederholung zehn reihen rechts stricken zwei "
       "maschen links zusammen stricken"},
      {"Haltestelle Schillerpl., Goethestr. 5, Leihgabe der Slg. M\xfcller",
       "haltestelle schillerplatz goethestra\xdf" "e f\xfcnf leihgabe der sammlung m\xfcller"},
      // An insurance's year and tax, an inventory's number, a pattern's
      // casting off (read as words, and the period cut the sentence), and
      // members in the dative, past und too (Abgeordnete was read).
      {"Ende des Vers.-Jahres, zzgl. 19 % VersSt., Inv. 4711, 1 M. abk., mit 3 Abg. und 3 Abg.",
       "ende des versicherungsjahres zuz\xfcglich neunzehn prozent versicherungsteuer inventarnummer viertausend "
       "siebenhundert elf eine masche abketten mit drei abgeordneten und drei abgeordneten"},
      // A ground floor after im before a comma (spelled), elsewhere the
      // letters; a weekday before bis and its hour or its closing (read as
      // a word), but So.
      {"Fr\xfchst\xfc" "ck im EG, die EG-Richtlinie, Do bis 20 Uhr, Mo geschlossen, Di Ruhetag",
       "fr\xfchst\xfc" "ck im erdgeschoss die eh gehrichtlinie donnerstag bis zwanzig uhr montag geschlossen dienstag "
       "ruhetag"},
      {"So geschlossen war es nie", "so geschlossen war es nie"},
      // A stay's rooms and board by a price or a room's word (spelled); the
      // firm's letters and a car's registration as they were.
      {"89 \x80 im DZ mit HP, EZ 59 \x80, pro Person im DZ, Zimmer EZ", "neunundachtzig euro im doppelzimmer mit "
       "halbpension einzelzimmer neunundf\xfcnfzig euro pro person im doppelzimmer zimmer einzelzimmer"},
      // So with the price's opening word between (the letters were spelled).
      {"DZ ab 89 \x80, EZ f\xfcr 59 \x80, HP ab 18 Uhr", "doppelzimmer ab neunundachtzig euro einzelzimmer f\xfcr "
       "neunundf\xfcnfzig euro hah peh ab achtzehn uhr"},
      // A measure's height, width and depth before their length (the
      // letters were spelled); a type's letter stays.
      {"Vase H 45 cm, B 120 x T 60 x H 75 cm, Typ B 12 und H 2", "vase h\xf6he f\xfcnfundvierzig zentimeter breite "
       "einhundert zwanzig mal tiefe sechzig mal h\xf6he f\xfcnfundsiebzig zentimeter typ beh zw\xf6lf und hah zwei"},
      {"Ein Drucker von HP, EZ 2019, die EZ", "ein drucker von hah peh erstzulassung zweitausend neunzehn die eh zett"},
      // A booking's nights after their number (read as a word).
      {"2 \xdcN inkl. Fr\xfchst\xfc" "ck, 1 \xdcN", "zwei \xfc" "bernachtungen inklusive fr\xfchst\xfc" "ck eine \xfc"
       "bernachtung"},
      // A crochet pattern's chains, rounds after their number and single
      // crochet, a school's year group (spelled, and the period cut the
      // sentence); a round before its number as it was.
      {"3 Lm. anschlagen, 1 Rd. fM h\xe4keln, 6 fM, 3 Rd. und 1 Lm., in Jgst. 10, Rd. 5",
       "drei luftmaschen anschlagen eine runde feste maschen h\xe4keln sechs feste maschen drei runden und eine "
       "luftmasche in jahrgangsstufe zehn runde f\xfcnf"},
      // A laboratory's units and a hike's ascent (each was spelled); a count
      // per micro unit (the slash was named), but a slash set apart.
      {"13,8 g/dl, 7 Tsd./\xb5l, 4,5 Mio./\xb5l, 18 ng/ml, 450 Hm, a /\xb5x",
       "dreizehn komma acht gramm pro deziliter sieben tausend pro mikroliter vier komma f\xfcnf millionen pro "
       "mikroliter achtzehn nanogramm pro milliliter vierhundert f\xfcnfzig h\xf6henmeter ah schr\xe4gstrich mikro "
       "ix"},
      // The litre written with the capital L, and a share of moles per mole
      // (the letters were named after the slash); a size's L stays.
      {"5,2 mmol/L, 130 mg/dL, 36 mmol/mol, 3 L Wasser, Gr. L",
       "f\xfcnf komma zwei millimol pro liter einhundert drei\xdfig milligramm pro deziliter sechsunddrei\xdfig "
       "millimol pro mol drei liter wasser gr\xf6\xdf" "e ell"},
      // The electrolytes in milliequivalents (the letters were read as a word).
      {"140 mEq/l, 1 mEq/L Kalium",
       "einhundert vierzig milli\xe4quivalent pro liter ein milli\xe4quivalent pro liter kalium"},
      // A pair in brackets after a value's unit is its reference range; a
      // score in brackets after a team keeps the hyphen named.
      {"Natrium 138 mmol/L (135-145), Glukose 5,2 mmol/L (3,9-5,5), Bayern (2-1)",
       "natrium einhundert achtunddrei\xdfig millimol pro liter einhundert f\xfcnfunddrei\xdfig bis einhundert "
       "f\xfcnfundvierzig glukose f\xfcnf komma zwei millimol pro liter drei komma neun bis f\xfcnf komma f\xfcnf "
       "bayern zwei bindestrich eins"},
      // So after a bare value with no unit; after a final score the half-time
      // score keeps the hyphen named.
      {"Natrium 138 (135-145), Kalium 4,1 (3,5-5,1), Endstand 3-1 (2-1)",
       "natrium einhundert achtunddrei\xdfig einhundert f\xfcnfunddrei\xdfig bis einhundert f\xfcnfundvierzig "
       "kalium vier komma eins drei komma f\xfcnf bis f\xfcnf komma eins endstand drei bindestrich eins zwei "
       "bindestrich eins"},
      // A round value's zeros, still standing after its words when the pair
      // is read, do not hide the value from it.
      {"Leukozyten 7500 (4.000-10.000), Natrium 500 (135-145)",
       "leukozyten siebentausend f\xfcnfhundert viertausend bis zehntausend natrium f\xfcnfhundert einhundert "
       "f\xfcnfunddrei\xdfig bis einhundert f\xfcnfundvierzig"},
      // A network address and its port (its first numbers were thousands,
      // the rest decimals); a part over 255 makes none, a date stays.
      {"Zu 192.168.0.1:8080, 3.2.1.400 und am 1.2.2027",
       "zu einhundert zweiundneunzig punkt einhundert achtundsechzig punkt null punkt eins doppelpunkt achttausend "
       "achtzig drei punkt zwei punkt eins punkt vier null null und am ersten februar zweitausend siebenundzwanzig"},
      {"Die IP 1.2.3.4 hier", "die ip eins punkt zwei punkt drei punkt vier hier"},
      // A period after it before a small letter is no ordinal's (erste).
      {"Die IP 1.1.1.1. ist schnell", "die ip eins punkt eins punkt eins punkt eins ist schnell"},
      // A room's, a version's or a section's point before three digits
      // numbers it (they were thousands); after another word they stay.
      {"Raum 2.014, Version 2.014, Kapitel 1.100, f\xfcr 2.014 Leute",
       "raum zwei punkt null eins vier version zwei punkt null eins vier kapitel eins punkt eins null null f\xfcr "
       "zweitausend vierzehn leute"},
      // Nor a day and a month after such a word at a sentence's end (ersten
      // Mai was read); a date elsewhere.
      {"Am 1.05. im Zimmer 3.12.", "am ersten mai im zimmer drei punkt eins zwei"},
      {"Sitzung im Saal 2.01.", "sitzung im saal zwei punkt null eins"},
      // The period after such a number goes on with the sentence (it cut the
      // sentence there); before a word that opens one it ends it.
      {"Siehe Kapitel 2.4. und Version 3.11. Dort", "siehe kapitel zwei punkt vier und version drei punkt eins eins"},
      // So after a building's letter after such a word (they were
      // thousands); a short word that is no letter's name stays.
      {"H\xf6rsaal B 2.014 und Raum A 1.023, im Raum ab 1.000 Euro",
       "h\xf6rsaal beh zwei punkt null eins vier und raum ah eins punkt null zwei drei im raum ab eintausend euro"},
      // A height over the sea's level (�. d. M. read dieses Monats).
      {"Burg 1.200 m \xfc. d. M. und 300 m \xfc. NN, das \xfc. d. Meer",
       "burg eintausend zweihundert meter \xfc" "ber dem meeresspiegel und dreihundert meter \xfc" "ber normalnull das "
       "\xfch deh meer"},
      // The Swiss height over the sea (the letters were spelled).
      {"Gipfel 4.478 m \xfc. M. und mehr",
       "gipfel viertausend vierhundert achtundsiebzig meter \xfc" "ber meer und mehr"},
      // u. alone joins its neighbours (its letter was read); its parts'
      // readings stay, and at a sentence's end it is the letter.
      {"Mo., Mi. u. Fr. offen, u. a. mit u. U. Ende u.",
       "montag mittwoch und freitag offen unter anderem mit unter umst\xe4nden ende uh"},
      // So o. alone sets its neighbours against each other (its letter was
      // read); at a sentence's end it is the letter.
      {"Fisch o. Fleisch, Bad o. Dusche, Ende o.", "fisch oder fleisch bad oder dusche ende oh"},
      // A best-before's month and year (the zero-led month was read digit by
      // digit, the rest as decimals); no month 13, and a date stays a date.
      {"Haltbar bis 03.2027, 12.1999 und 13.2026, am 1.2.2027-3.2.2027",
       "haltbar bis m\xe4rz zweitausend siebenundzwanzig dezember neunzehnhundert neunundneunzig und dreizehn punkt "
       "zwei null zwei sechs am ersten februar zweitausend siebenundzwanzig bis dritten februar zweitausend "
       "siebenundzwanzig"},
      // A date a log or a form writes year first reads day first (the
      // hyphens were named between three numbers); no month 13 nor day 32,
      // and no year before 1000.
      {"Am 2027-01-04 und 2026-12-31, nicht 2027-13-01, 2027-01-32 oder 0999-01-01",
       "am vierten januar zweitausend siebenundzwanzig und "
       "einunddrei\xdfigsten dezember zweitausend sechsundzwanzig nicht zweitausend siebenundzwanzig bindestrich "
       "dreizehn bindestrich null eins zweitausend siebenundzwanzig bindestrich null eins bindestrich "
       "zweiunddrei\xdfig oder null neun neun neun bindestrich null eins bindestrich null eins"},
      // A museum's, a finding's, a district's and a printer's abbreviations
      // (each was read as its letters or a word and most cut the sentence),
      // and the like after u.; a laboratory's Millimol (it was a word).
      {"Montags geschl., Befund o. B., der Lkr. Rosenheim, St\xfchle u. \xc4., 141 mmol/l",
       "montags geschlossen befund ohne befund der landkreis rosenheim st\xfchle und \xe4hnliches einhundert "
       "einundvierzig millimol pro liter"},
      // St. counts pieces after its number and is a saint before a name
      // (both were spelled and cut the sentence); elsewhere its letters.
      {"Max. 200 St. pro Person in St. Pauli, das St. und so",
       "maximal zweihundert st\xfc" "ck pro person in sankt pauli das ess teh"},
      // A hotel's class in stars (each star's name was read); a footnote's
      // stars keep their names.
      {"Hotel ***, Pension **** und Fu\xdfnote ***",
       "hotel drei sterne pension vier sterne und fu\xdfnote sternchen sternchen sternchen"},
      {"Hotel 4*, Rechne 3 * 4", "hotel vier sterne rechne drei sternchen vier"},
      // After the hotel's name as well (the names were read); a word not
      // a name keeps them.
      {"Hotel Adler****, Gasthof Krone ***, der adler****", "hotel adler vier sterne gasthof krone drei sterne der "
       "adler sternchen sternchen sternchen sternchen"},
      {"Hotel 1* oder Pension 1*.", "hotel ein stern oder pension ein stern"},
      // Before a hyphen and such a word the stars open its compound (the
      // star's name was read); before another word it stays.
      {"Ein 4*-Hotel, ein 1*-Hotel, der 4*-Test", "ein vier sternehotel ein ein sternhotel der vier sternchen test"},
      // A weekday without its period before hours (it was read as a word);
      // before another number it stays the word.
      {"Sa 9-13 Uhr, So 10 Uhr, So 5 Leute",
       "samstag neun bis dreizehn uhr sonntag zehn uhr so f\xfcnf leute"},
      // So before a clock with its minutes, as the clock rewrite hands it
      // over with its unstressed mark (Mo 19:30 Film; mo was read), and a
      // span of hours ending at such a clock (20-21.30 Uhr; the hyphen was
      // named).
      {"Mo 19 `00 Uhr 30 Film, Beginn 20-21 `00 Uhr 30", "montag neunzehn uhr drei\xdfig film beginn zwanzig bis "
       "einundzwanzig uhr drei\xdfig"},
      // Before a comma and a date or an ordinal as well (it was read as a
      // word); So and Do, words too, only before a date's digits.
      {"Am Di, 3. Std. Mathe, Fr, 12.01. zu, So, 12.01. auch, So, 3. Mal",
       "am dienstag dritte stunde mathe freitag zw\xf6lften januar zu sonntag zw\xf6lften januar auch so drittes mal"},
      // With the date's den after the comma too (Mi was read as a word).
      {"Am Mi, den 4. Juni und Fr, den 12.01., Mi, den Rest", "am mittwoch den vierten juni und freitag den "
                                                             "zw\xf6lften januar mi den rest"},
      // A weekday's span of hours (the hyphen was named).
      {"Mo 9-12, Samstag 10-14 offen", "montag neun bis zw\xf6lf samstag zehn bis vierzehn offen"},
      // So before the hour it opens from, and a day joined by u. or und to
      // another before its hours (the letters were read as words); alone
      // they stay.
      {"Do ab 18 Uhr, Di u. Do ab 6 Uhr, Mi und Fr 9-12 Uhr, Di u. Do", "donnerstag ab achtzehn uhr dienstag und "
       "donnerstag ab sechs uhr mittwoch und freitag neun bis zw\xf6lf uhr di und do"},
      // An h after a weekday's span of hours is the clock's; a span of hours
      // elsewhere and a count after the day are hours.
      {"Parken Mo-Fr 7-19 h, Sa 8-13 h, Akku 10-15 h, Mo-Fr 2 h",
       "parken montag bis freitag sieben bis neunzehn uhr samstag acht bis dreizehn uhr akku zehn bis f\xfcnfzehn "
       "stunden montag bis freitag zwei stunden"},
      // The m after a span's hours is its minutes, written against its
      // number or apart (Meter was said); elsewhere the metres.
      {"Dauer 2h 15m, RA 5h 35m 17s, 1 h 1 m, er lief 5 m",
       "dauer zwei stunden f\xfcnfzehn minuten ra f\xfcnf stunden f\xfcnfunddrei\xdfig minuten siebzehn sekunden "
       "eine stunde eine minute er lief f\xfcnf meter"},
      // A middle dot between numbers multiplies (its name was read); a
      // label's alcohol and a notice's possible (each cut the sentence).
      {"Rechne 12 \xb7 7 und 3 \xb7 x, 5 % Alk., am Automaten m\xf6gl. und",
       "rechne zw\xf6lf mal sieben und drei mittelpunkt ix f\xfcnf prozent alkohol am automaten m\xf6glich und"},
      // A bar between a listing's times or numbers is a pause (its name was
      // read); between letters it keeps its name. The bar is written as the
      // engine hands it over, escaped.
      {"Um 17:45 Uhr \\| 20:30 Uhr, Saal 2 \\| 3 und a \\| b", "um siebzehn uhr f\xfcnfundvierzig zwanzig uhr "
       "drei\xdfig saal zwei drei und ah senkrechter strich beh"},
      // A customer's number after the verb that names it is said digit by
      // digit (it was twelve thousand and more); another word's stays.
      {"Ihre Kundennr. lautet 12345, die Zahl lautet 12345",
       "ihre kundennummer lautet eins zwei drei vier f\xfcnf die zahl lautet zw\xf6lftausend dreihundert "
       "f\xfcnfundvierzig"},
      // So is a bank code spelled before the verb (it was read in hundreds).
      {"Die BLZ lautet 100 200 30, die ABC lautet 100",
       "die beh ell zett lautet eins null null zwei null null drei null die ah beh zeh lautet einhundert"},
      // A customs form's tariff number, its groups apart (it was thousands).
      {"Bestandsnr. 12345 ist entliehen", "bestandsnummer eins zwei drei vier f\xfcnf ist entliehen"},
      // A booking's and an order's number too (they were millions).
      {"Ihre Buchungsnummer lautet 48213977, Bestellnummer 1234567",
       "ihre buchungsnummer lautet vier acht zwei eins drei neun sieben sieben bestellnummer eins zwei drei vier "
       "f\xfcnf sechs sieben"},
      {"Zolltarifnr. 8517 12 00 und Warennummer 85171200",
       "zolltarifnummer acht f\xfcnf eins sieben eins zwei null null und warennummer acht f\xfcnf eins sieben eins "
       "zwei null null"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(words(c.text), c.words) << c.text;
    // Every reader the text reaches is built.
    for (const char* rule : {"misc_chars", "slash", "hyphen", "URL", "process_pathname", "longdash"})
      EXPECT_EQ(said_.find(std::string("the rule ") + rule + " is"), std::string::npos) << c.text << " " << rule;
  }
}

// The word before a slash is set against the one after it: it takes the
// high stress, and the one after keeps its own (a conjunction's, from the
// category dictionary) until the phrase stress makes it the nucleus.
TEST_F(GermanReaders, TheWordBeforeASlashIsStressed) {
  ASSERT_EQ(words("oder/und"), "oder schr\xe4gstrich und");
  const auto tokens = chart_tokens("word");
  ASSERT_EQ(tokens.size(), 3u);
  const int f = rvm::field_number(manifest(), "word", "stress_level");
  const rvm_stream_decl& d = streams()[stream("word")];
  EXPECT_EQ(rvm::read_scalar(rvm::tok_data(tokens[0]) + d.field_offsets[f], d.fields[f].type), 3);
  EXPECT_EQ(rvm::read_scalar(rvm::tok_data(tokens[2]) + d.field_offsets[f], d.fields[f].type), 2);
}

}  // namespace
