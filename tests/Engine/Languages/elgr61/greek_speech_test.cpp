// A Greek request through the generation driver with the Castilian program
// registered, as the engine registers it once it speaks: the Greek front,
// then the Castilian program on the front's text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Languages/elgr61/elgr61.h"
#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Text/greek_text.h"
#include "tests/Engine/Languages/elgr61/greek_request.h"

namespace {

// A Greek worker in scope for a test's requests; the worker in scope
// before it is put back when it goes.
class GreekWorker {
 public:
  GreekWorker() : worker_(kavro61_worker_new(kavro61_greek)), previous_(kavro61_worker_scope(worker_)) {}
  ~GreekWorker() {
    kavro61_worker_scope(previous_);
    kavro61_worker_free(worker_);
  }
  GreekWorker(const GreekWorker&) = delete;
  GreekWorker& operator=(const GreekWorker&) = delete;
  bool ok() const { return worker_ != nullptr; }

 private:
  kavro61_worker* worker_;
  kavro61_worker* previous_;
};

class GreekSpeech : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(rvm_lang_register_enus61(), 0);
    ASSERT_EQ(rvm_lang_register_eses61(), 0);
    ASSERT_EQ(rvm_lang_register_elgr61(), 0);
    rvm_lang_bind_all();
  }
};

TEST_F(GreekSpeech, TheGreekRecordIsTheCastilianOneUnderGreekNames) {
  const rvm_lang* g = rvm_lang_bound_for(kavro61_greek);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->id, 0x120000);
  EXPECT_STREQ(g->module_name, "elgr61");
  EXPECT_STREQ(g->display_name, "Greek");
  EXPECT_STREQ(g->library_name, "Zorovu Zevudo Greek");
  EXPECT_EQ(g->rules, rvm_lang_eses61.rules);
  EXPECT_EQ(g->rule_count, rvm_lang_eses61.rule_count);
  EXPECT_EQ(g->stream_table, rvm_lang_eses61.stream_table);
  EXPECT_EQ(g->proc_main, rvm_lang_eses61.proc_main);
  EXPECT_EQ(g->instance_size, rvm_lang_eses61.instance_size);
  const std::string ini(reinterpret_cast<const char*>(g->ini_text), static_cast<std::size_t>(g->ini_size));
  const std::string castilian(reinterpret_cast<const char*>(rvm_lang_eses61.ini_text),
                              static_cast<std::size_t>(rvm_lang_eses61.ini_size));
  // Only the language section differs.
  std::string back = ini;
  const std::size_t at = back.find("[18.0]");
  ASSERT_NE(at, std::string::npos);
  back.replace(at, 6, "[2.0]");
  EXPECT_EQ(back, castilian);
  EXPECT_EQ(ini.find("[2.0]"), std::string::npos);
}

int no_english(void*, const char*, char*, std::size_t) { return 1; }

using elgr61_test::phoneme_request;

// A Greek request is the Castilian program reading the front's text with
// its annotations on: the same phonemes, and no failure.
TEST_F(GreekSpeech, AGreekSentenceIsTheCastilianProgramOnTheFrontsText) {
  const char* sentence = "Καλημέρα σας. Είμαι 25 χρονών και μένω στην Αθήνα;";
  char greek[8192] = {};
  {
    const GreekWorker worker;
    ASSERT_TRUE(worker.ok());
    kavro61_request r = phoneme_request(kavro61_greek, sentence, greek, sizeof greek);
    kavro61_result result{};
    EXPECT_EQ(kavro61_generate(&r, &result), 0);
    EXPECT_EQ(result.status, KAVRO61_OK);
  }

  char* text = nullptr;
  uint64_t* map = nullptr;
  ASSERT_EQ(kavro_greek_text(sentence, 1, no_english, nullptr, &text, &map), 0);
  char castilian[8192] = {};
  kavro61_request c = phoneme_request(0x20000, text, castilian, sizeof castilian);
  kavro61_result direct{};
  EXPECT_EQ(kavro61_generate(&c, &direct), 0);
  EXPECT_STREQ(greek, castilian);
  pvv_arena_free(text);
  pvv_arena_free(map);

  // Text the front cannot read fails the request with a status.
  char none[64] = {};
  kavro61_request bad = phoneme_request(kavro61_greek, "\xCE", none, sizeof none);
  kavro61_result failed{};
  EXPECT_EQ(kavro61_generate(&bad, &failed), -1);
  EXPECT_EQ(failed.status, KAVRO61_TEXT_FAILED);
}

// The phonemes a Greek text is spoken with.
std::string phonemes(const char* text) {
  char out[8192] = {};
  kavro61_request r = phoneme_request(kavro61_greek, text, out, sizeof out);
  kavro61_result result{};
  EXPECT_EQ(kavro61_generate(&r, &result), 0) << text;
  return out;
}

// Written forms a reader reads out, each spoken as the words a reader says
// for it: clock times and thousands without their signs named, the euro,
// abbreviations, ordinals, dates, the minus, degrees, a range and named
// signs.
TEST_F(GreekSpeech, WrittenFormsAreSpokenAsTheirWords) {
  const GreekWorker worker;
  ASSERT_TRUE(worker.ok());
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Ξεκινά στις 15:30.", "Ξεκινά στις δεκαπέντε και τριάντα."},
      {"Στις 1:05 και στις 9:00.", "Στις μία και πέντε και στις εννέα."},
      {"Στις 13:30 και στις 14:00.", "Στις δεκατρείς και τριάντα και στις δεκατέσσερις."},
      {"Ήρθαν 1.500 άτομα.", "Ήρθαν χίλια πεντακόσια άτομα."},
      {"Ζουν 2.500.000 άτομα.", "Ζουν δύο εκατομμύρια πεντακόσιες χιλιάδες άτομα."},
      {"Κοστίζει 5 € και €7.", "Κοστίζει πέντε ευρώ και επτά ευρώ."},
      {"Κοστίζει €5,50 και 5,50 €.", "Κοστίζει πέντε κόμμα πενήντα ευρώ και πέντε κόμμα πενήντα ευρώ."},
      {"Κοστίζει €1.500,25.", "Κοστίζει χίλια πεντακόσια κόμμα είκοσι πέντε ευρώ."},
      // No cents is a whole amount, on either side of the number; other
      // decimals keep their comma.
      {"Κοστίζει 124,00 €, €7,0 και 2,00 μέτρα.",
       "Κοστίζει εκατόν είκοσι τέσσερα ευρώ, επτά ευρώ και δύο κόμμα μηδέν μέτρα."},
      // A leading zero is written, so it is said.
      {"Πάρτε τη γραμμή 040 ή τη 007.", "Πάρτε τη γραμμή μηδέν σαράντα ή τη μηδέν μηδέν επτά."},
      // A long run opening with a zero is a code's, said digit by digit (it
      // was hundreds of millions after its zero).
      {"Κωδ. 0986494123, 01234.",
       "κωδικός μηδέν εννέα οκτώ έξι τέσσερα εννέα τέσσερα ένα δύο τρία, μηδέν χίλια διακόσια τριάντα τέσσερα."},
      {"Ο Δρ. Παπάς ήρθε.", "Ο δόκτωρ Παπάς ήρθε."},
      {"Ο κ. Παπάς και του κ. Παπά.", "Ο κύριος Παπάς και του κυρίου Παπά."},
      {"Ζώα, π.χ. σκύλοι.", "Ζώα, παραδείγματος χάριν σκύλοι."},
      // The longest abbreviation written at a place: κ. does not hide
      // κ.κ. and κ.ο.κ.
      {"Ήρθαν οι κ.κ. Παπάς και Λάμπρου.", "Ήρθαν οι κύριοι Παπάς και Λάμπρου."},
      {"Σκύλοι, γάτες κ.ο.κ. ήρθαν.", "Σκύλοι, γάτες και ούτω καθεξής ήρθαν."},
      {"Έχει 80 τ.μ. και χτίστηκε το 300 π.Χ.",
       "Έχει ογδόντα τετραγωνικά μέτρα και χτίστηκε το τριακόσια προ Χριστού."},
      {"Έχει 2 εκατ. και 1 εκατ.", "Έχει δύο εκατομμύρια και ένα εκατομμύριο."},
      // An area in square kilometres (ταβ τελεία was read) and a heart rate
      // (bits per minute, the English letters' reading).
      {"Έκταση 131.957 τ.χλμ., παλμοί 132 bpm και 1 bpm.",
       "Έκταση εκατόν τριάντα μία χιλιάδες εννιακόσια πενήντα επτά τετραγωνικά χιλιόμετρα, παλμοί εκατόν "
       "τριάντα δύο παλμοί το λεπτό και ένας παλμός το λεπτό."},
      // A unit after one is singular (ένα χιλιόμετρα was read).
      {"Έτρεξε 1 χλμ. και 21 χλμ.", "Έτρεξε ένα χιλιόμετρο και είκοσι ένα χιλιόμετρα."},
      // An ordinal counts one kilometre (the plural was said); the sea's
      // nautical miles (the law's ν. and the letter μ were read).
      {"Στο 3ο χλμ. καταφύγιο, ορατότητα 10 ν.μ. και 1 ν.μ. από το λιμάνι.",
       "Στο τρίτο χιλιόμετρο καταφύγιο, ορατότητα δέκα ναυτικά μίλια και ένα ναυτικό μίλι από το λιμάνι."},
      // An area's square kilometres (τ.χλμ. was ταβ τελεία χιλιόμετρα).
      {"Έχει 131.957 τ.χλμ. και 1 τ.χλμ.",
       "Έχει εκατόν τριάντα μία χιλιάδες εννιακόσια πενήντα επτά τετραγωνικά χιλιόμετρα και ένα τετραγωνικό "
       "χιλιόμετρο."},
      {"Πήρε 1 δευτ. και 5 λεπ. και 1 γρ.", "Πήρε ένα δευτερόλεπτο και πέντε λεπτά και ένα γραμμάριο."},
      // The international symbols after their number, the singular after
      // one (each was spelled, km/h as κεϊ εμ κάθετος έιτς); a unit after a
      // slash is per its singular. A decimal's last digit one asks the
      // plural. Alone, and after a name's digits, the letters stay letters.
      {"Τρέχει 50 km/h και 1 km/h.", "Τρέχει πενήντα χιλιόμετρα την ώρα και ένα χιλιόμετρο την ώρα."},
      {"Έπεσαν 20 l/m² και 10 kg/m³.", "Έπεσαν είκοσι λίτρα ανά τετραγωνικό μέτρο και δέκα κιλά ανά κυβικό μέτρο."},
      {"Πήρε 5 kg, 1 kg, 5 g και 2 mg.", "Πήρε πέντε κιλά, ένα κιλό, πέντε γραμμάρια και δύο χιλιοστόγραμμα."},
      {"Έχει 3 m, 1 m, 2 km, 10 cm και 7mm.",
       "Έχει τρία μέτρα, ένα μέτρο, δύο χιλιόμετρα, δέκα εκατοστά και επτά χιλιοστά."},
      {"Εμβαδόν 12 cm², 1 cm² και 3 km².",
       "Εμβαδόν δώδεκα τετραγωνικά εκατοστά, ένα τετραγωνικό εκατοστό και τρία τετραγωνικά χιλιόμετρα."},
      {"Σπίτι 80 m², δεξαμενή 3 m³, 1 l και 100 ml.",
       "Σπίτι ογδόντα τετραγωνικά μέτρα, δεξαμενή τρία κυβικά μέτρα, ένα λίτρο και εκατό χιλιοστόλιτρα."},
      {"Έτρεξε 2,1 χλμ. και 1,5 km.", "Έτρεξε δύο κόμμα ένα χιλιόμετρα και ένα κόμμα πέντε χιλιόμετρα."},
      {"Το m και το A4 m.", "Το εμ και το A4 εμ."},
      // The slashed o before a number is the diameter's sign (said as English
      // says the letter, and the unit after it spelled).
      {"Βίδα Ø 8 mm, σωλήνας ø20 mm.", "Βίδα διάμετρος οκτώ χιλιοστά, σωλήνας διάμετρος είκοσι χιλιοστά."},
      // A data sheet's and a program's units (spelled before, m/s said its
      // slash), and a forecast's highest and lowest, whose periods end no
      // sentence.
      {"Ισχύς 1,5 kW, 220-240 V, 1 W και 50 Hz.",
       "Ισχύς ένα κόμμα πέντε κιλοβάτ, διακόσια είκοσι έως διακόσια σαράντα βολτ, ένα βατ και πενήντα χερτζ."},
      {"Αρχείο 4,7 GB, 512 MB, 3,2 GHz και 5000 mAh.",
       "Αρχείο τέσσερα κόμμα επτά γκιγκαμπάιτ, πεντακόσια δώδεκα μεγκαμπάιτ, τρία κόμμα δύο γιγαχέρτζ και "
       "πέντε χιλιάδες μιλιαμπερώρια."},
      // A line's bits a second (the English rules read megabits per second).
      {"Πρόγραμμα 100 Mbps και 1 Gbps.", "Πρόγραμμα εκατό μεγκαμπίτ ανά δευτερόλεπτο και ένα γκιγκαμπίτ ανά "
       "δευτερόλεπτο."},
      // A battery's ampere-hours (the h was dropped) and a solar array's peak
      // power (spelled with English letter names).
      {"Παιχνίδι στα 60 fps.", "Παιχνίδι στα εξήντα καρέ το δευτερόλεπτο."},  // a frame rate (spelled)
      {"Μπαταρία 100 Ah, 1 Ah, πάνελ 450 Wp και 5 kWp.",
       "Μπαταρία εκατό αμπερώρια, ένα αμπερώριο, πάνελ τετρακόσια πενήντα βατ αιχμής και πέντε κιλοβάτ αιχμής."},
      {"Καίει 1 kWh, 3 kWh και 0,8 kWh.", "Καίει μία κιλοβατώρα, τρεις κιλοβατώρες και μηδέν κόμμα οκτώ κιλοβατώρες."},
      {"Τρέχει 8 m/s για 10 s και 1 s.",
       "Τρέχει οκτώ μέτρα ανά δευτερόλεπτο για δέκα δευτερόλεπτα και ένα δευτερόλεπτο."},
      // ... and per a span written out, as after χλμ (the slash was named).
      {"Τρέχει 5 km/ώρα και 1 m/λεπτό.", "Τρέχει πέντε χιλιόμετρα ανά ώρα και ένα μέτρο ανά λεπτό."},
      // The hour after its number, feminine, and a flow per hour (the h was
      // said as English says it).
      {"Αντλία 1.200 l/h για 1 h και 3 h.", "Αντλία χίλια διακόσια λίτρα ανά ώρα για μία ώρα και τρεις ώρες."},
      {"Μέγ. 12 °C, ελάχ. -2 °C.", "Μέγιστη δώδεκα βαθμούς Κελσίου, ελάχιστη μείον δύο βαθμούς Κελσίου."},
      // A forecast's minus written apart from its number after the word
      // for the temperature (it was a pause); after other words the dash
      // with blanks stays one.
      {"Θερμοκρασία - 3 βαθμοί, ελάχιστη – 5 °C, ο Γιάννης - 3 φορές.",
       "Θερμοκρασία μείον τρεις βαθμοί, ελάχιστη μείον πέντε βαθμούς Κελσίου, ο Γιάννης - τρεις φορές."},
      // An ellipsis before a signed number runs a range (it was a pause and
      // έως was lost); before a sign set apart it stays the pause.
      {"Θερμοκρασία +5...+10 °C, -5…+3 °C, είναι 5... +3 μονάδες.", "Θερμοκρασία συν πέντε έως συν δέκα βαθμούς "
       "Κελσίου, μείον πέντε έως συν τρεις βαθμούς Κελσίου, είναι πέντε... συν τρεις μονάδες."},
      {"Ισχύς 3MW, 1 MWh, 2 GW και 20 kV.", "Ισχύς τρία μεγαβάτ, μία μεγαβατώρα, δύο γιγαβάτ και είκοσι κιλοβόλτ."},
      {"Ροπή 1 Nm και 250 Nm.", "Ροπή ένα νιουτονόμετρο και διακόσια πενήντα νιουτονόμετρα."},
      // A scanner's resolution (the English rules read a word).
      {"Σαρώνει στα 600 dpi.", "Σαρώνει στα εξακόσια ντι πι άι."},
      // A capital A after a current's word is the ampere (its English name
      // was said); after a class's, a section's or a line's word the Greek
      // letter it looks like (έι was said), with its number or straight
      // after a group's, a building's or a gate's word; elsewhere the Latin
      // letter.
      {"Η ασφάλεια 16 A κάηκε, ρεύμα 2 A και τάξη 3 A.",
       "Η ασφάλεια δεκαέξι αμπέρ κάηκε, ρεύμα δύο αμπέρ και τάξη τρία άλφα."},
      // ... and after a current's word before a number with its decimals
      // (the letter was said).
      {"Ρεύμα 10,8 A.", "Ρεύμα δέκα κόμμα οκτώ αμπέρ."},
      {"Το τμήμα 2 B, η γραμμή 4 C και ο βαθμός 3 A.", "Το τμήμα δύο βήτα, η γραμμή τέσσερα C και ο βαθμός τρία A."},
      {"Η ομάδα A, το κτίριο B, η πύλη B12 και ο βαθμός A.",
       "Η ομάδα άλφα, το κτίριο βήτα, η πύλη βήτα δώδεκα και ο βαθμός A."},
      {"Χοληστερίνη 210 mg/dL, ρεύμα 20 mA και πίεση 80 mmHg.",
       "Χοληστερίνη διακόσια δέκα χιλιοστόγραμμα ανά δεκατόλιτρο, ρεύμα είκοσι μιλιαμπέρ και πίεση ογδόντα "
       "χιλιοστά στήλης υδραργύρου."},
      // A laboratory's milliequivalents and millimoles per litre (the letters
      // of mEq were read as a word and the slash named).
      {"Κάλιο 4,5 mEq/L, 1 mEq/L και γλυκόζη 5 mmol/L.",
       "Κάλιο τέσσερα κόμμα πέντε χιλιοστοϊσοδύναμα ανά λίτρο, ένα χιλιοστοϊσοδύναμο ανά λίτρο και γλυκόζη πέντε "
       "μιλιμόλ ανά λίτρο."},
      // An engine's size with the English point is said with the comma (the
      // point was named); a version's point and 12.3 keep their name.
      {"Κινητήρας 1.3 λίτρων, 2.0 TDI, έκδοση 1.3 και 12.3 λίτρα.",
       "Κινητήρας 1,3 λίτρων, 2,0 TDI, έκδοση ένα τελεία τρία και δώδεκα τελεία τρία λίτρα."},
      // An x between numbers is the multiplication sign; elsewhere a letter.
      {"Διάσταση 5x10, 3 σετ x 12 και Windows x64.", "Διάσταση πέντε επί δέκα, τρία σετ επί δώδεκα και Windows x64."},
      {"Κινητήρας 99 PS και 1 PS, σε 3 AU.",
       "Κινητήρας ενενήντα εννέα ίπποι και ένας ίππος, σε τρεις αστρονομικές μονάδες."},
      // A reference's pages and publisher (σ. was spelled and ended the
      // sentence, Εκδ. too).
      {"Ιστορία, σ. 45 και σσ. 10-12, Εκδ. Καστανιώτη.",
       "Ιστορία, σελίδα σαράντα πέντε και σελίδες δέκα έως δώδεκα, Εκδόσεις Καστανιώτη."},
      {"Η Λεωφ. Κηφισίας, στη Λεωφ. Αλεξάνδρας και της Λεωφ. Συγγρού.",
       "Η Λεωφόρος Κηφισίας, στη Λεωφόρο Αλεξάνδρας και της Λεωφόρου Συγγρού."},
      {"Μέγ. θερμ. 25 °C, κιν. 69.", "Μέγιστη θερμοκρασία είκοσι πέντε βαθμούς Κελσίου, κινητό εξήντα εννέα."},
      {"Έχασε 3 μον. (-1,2 μον.) και 1 μον. σήμερα.",
       "Έχασε τρεις μονάδες (μείον ένα κόμμα δύο μονάδες) και μία μονάδα σήμερα."},
      // The metre and the paragraph: their periods end no sentence.
      {"Έτρεξε 100 μ. και 1 μ. ακόμη.", "Έτρεξε εκατό μέτρα και ένα μέτρο ακόμη."},
      {"Στο άρθρο 5, παρ. 2 και 3.", "Στο άρθρο πέντε, παράγραφος δύο και τρία."},
      // A museum's inventory number (ευρ. was a word, its period the end).
      {"Ο πίνακας, αρ. ευρ. 1234, εκτίθεται.", "Ο πίνακας, αριθμός ευρετηρίου χίλια διακόσια τριάντα τέσσερα, "
       "εκτίθεται."},
      // Titles before a name take the article's case, as κ. does.
      {"Ο καθ. Παπάς, του μηχ. Λάμπρου και η καθ. Ρήγα.",
       "Ο καθηγητής Παπάς, του μηχανικού Λάμπρου και η καθηγήτρια Ρήγα."},
      // The century: its period ends no sentence, and a nominative
      // ordinal asks the nominative.
      {"Ο 5ος αι. π.Χ. και ο 20ός αι. ήταν.", "Ο πέμπτος αιώνας προ Χριστού και ο εικοστός αιώνας ήταν."},
      {"Τον 19ο αι. και του 20ού αι. μ.Χ", "Τον δέκατο ένατο αιώνα και του εικοστού αιώνα μετά Χριστόν"},
      // Letters after digits that make no ordinal are no ordinal's ending.
      {"Ο 0ος αι. και ο 1000ΟΣ ΑΙ. ήταν.", "Ο μηδέν ος αιώνα και ο χίλια ΟΣ αιώνα ήταν."},
      {"Ψωμί, τυρί κτλ και φρούτα κλπ", "Ψωμί, τυρί και τα λοιπά και φρούτα και λοιπά"},
      // Written in capitals, as signs and headlines are: the ordinals'
      // endings and the abbreviations of words; a capital letter with its
      // period stays an initial.
      {"ΤΟ 2Ο ΚΑΙ Ο 3ΟΣ ΚΑΙ Η 1Η ΜΑΪΟΥ.", "ΤΟ δεύτερο ΚΑΙ Ο τρίτος ΚΑΙ Η πρώτη ΜΑΪΟΥ."},
      {"Ο ΔΡ. ΠΑΠΑΣ, ΚΕΦ. 3, ΣΤΗΝ ΟΔ. ΕΡΜΟΥ ΚΤΛ.", "Ο δόκτωρ ΠΑΠΑΣ, κεφάλαιο τρία, ΣΤΗΝ οδό ΕΡΜΟΥ και τα λοιπά."},
      {"Ο 5ΟΣ ΑΙ. ΚΑΙ ΤΗΝ 1 ΟΚΤ. ΕΦΥΓΕ.", "Ο πέμπτος αιώνας ΚΑΙ ΤΗΝ πρώτη Οκτωβρίου ΕΦΥΓΕ."},
      {"Ο Κ. ΠΑΠΑΣ ΚΑΙ ΤΟ Κ.Κ.Ε.", "Ο Κ ΠΑΠΑΣ ΚΑΙ ΤΟ Κ Κ Ε."},
      // A month in capitals is a month (capitals drop its accent), and
      // after a number letters with their periods are its abbreviation.
      {"ΤΗΝ 1 ΜΑΪΟΥ 2027 ΚΑΙ ΣΤΙΣ 12 ΝΟΕ. 2027.",
       "ΤΗΝ πρώτη Μαΐου δύο χιλιάδες είκοσι επτά ΚΑΙ ΣΤΙΣ δώδεκα Νοεμβρίου δύο χιλιάδες είκοσι επτά."},
      {"ΤΟ 500 Π.Χ. ΚΑΙ ΣΤΙΣ 10.30 Π.Μ. ΚΑΙ 5 Κ.Κ.Ε.",
       "ΤΟ πεντακόσια προ Χριστού ΚΑΙ ΣΤΙΣ δέκα και τριάντα προ μεσημβρίας ΚΑΙ πέντε Κ Κ Ε."},
      {"Διάβασε το κεφ. 3 στη σελ. 5.", "Διάβασε το κεφάλαιο τρία στη σελίδα πέντε."},
      // A figure and a table (the period ended the sentence).
      {"Δείτε εικ. 3 και πίν. 2 στη σελ. 5.", "Δείτε εικόνα τρία και πίνακας δύο στη σελίδα πέντε."},
      {"(Βλ. σελ. 5 και τη σημ. του.)", "(βλέπε σελίδα πέντε και τη σημείωση του.)"},
      // ... and a cartridge's pages after their count (the singular was said).
      {"Τόνερ 3.000 σελ., 240 σελ. και 1 σελ. δείγμα.",
       "Τόνερ τρεις χιλιάδες σελίδες, διακόσιες σαράντα σελίδες και μία σελίδα δείγμα."},
      {"Στις 12 Οκτ. φεύγουμε.", "Στις δώδεκα Οκτωβρίου φεύγουμε."},
      // The weekdays as dates and timetables write them (Δευ. was read as
      // letters and its period ended the sentence); the small δευτ. stays
      // the second.
      {"Δευ. 4 Ιαν. και Τετ. 6 Ιαν.", "Δευτέρα τέσσερις Ιανουαρίου και Τετάρτη έξι Ιανουαρίου."},
      {"Ανοιχτά Δευτ.-Σαβ. και Κυρ. σε 5 δευτ.", "Ανοιχτά Δευτέρα έως Σάββατο και Κυριακή σε πέντε δευτερόλεπτα."},
      // The capital Παρ. is Friday before a date or a clock time; the
      // paragraph's capital elsewhere is left as it was.
      {"Παρ. 8 Ιαν. και Παρ. 8 Ιανουαρίου.", "Παρασκευή οκτώ Ιανουαρίου και Παρασκευή οκτώ Ιανουαρίου."},
      {"Έως την Παρ. 12:00 στο άρθρο 5.", "Έως την Παρασκευή δώδεκα στο άρθρο πέντε."},
      // ... and after a month's count of the day or before a forecast's
      // signed degrees (its letters were read as a word).
      {"Η 2η Παρ. του μήνα, Παρ +3 °C, Κυρ −2 °C, Παρ 2.",
       "Η δεύτερη Παρασκευή του μήνα, Παρασκευή συν τρεις βαθμούς Κελσίου, Κυριακή μείον δύο βαθμούς Κελσίου, "
       "παρ δύο."},
      // A day and month with a slash after a weekday are a date without
      // its year (Παρ. was spelled and ended the sentence, the date said
      // its slash); alone the slash stays.
      {"Φεύγει Παρ. 15/3 και Κυρ. 17/03, όχι 15/3.",
       "Φεύγει Παρασκευή δεκαπέντε Μαρτίου και Κυριακή δεκαεπτά Μαρτίου, όχι δεκαπέντε κάθετος τρία."},
      // A numeral letter with its apostrophe after an article is its
      // ordinal in the article's ending (the letter was said with the next
      // word, as an elided word's is); σ' stays elided.
      {"Του Β' τριμήνου, της Γ' Λυκείου, στην Α' τάξη, ο Β' Πόλεμος και σ' αγαπώ.",
       "Του δεύτερου τριμήνου, της τρίτης Λυκείου, στην πρώτη τάξη, ο δεύτερος Πόλεμος και σ' αγαπώ."},
      // A weekday written out and the article a date takes before a day and
      // month with a slash (the slash was named); a dose's half is no date.
      {"Λήγει την Παρασκευή 12/3, ανακοινώνονται στις 20/6, έως 1/2 δισκίο.",
       "Λήγει την Παρασκευή δώδεκα Μαρτίου, ανακοινώνονται στις είκοσι Ιουνίου, έως μισό δισκίο."},
      {"Μεταφύτευση μετά τις 15/4.", "Μεταφύτευση μετά τις δεκαπέντε Απριλίου."},
      // A span of hours whose first clock has minutes (the dash was taken
      // for a score's and dropped), a litre and a code's abbreviation (λ.
      // and κωδ. ended the sentence).
      {"Ώρα 12:15-15:15 ή 9:30-10:00.",
       "Ώρα δώδεκα και δεκαπέντε έως δεκαπέντε και δεκαπέντε ή εννέα και τριάντα έως δέκα."},
      {"Μπίρα 0,5 λ. και 1 λ., κωδ. 41.", "Μπίρα μηδέν κόμμα πέντε λίτρα και ένα λίτρο, κωδικός σαράντα ένα."},
      // A rate by a span of time after a number or a unit is said with ανά
      // (the slash was named); another word after a slash keeps its name.
      {"Σφύξεις 72/λεπτό, 120 χλμ./ώρα, 3/λέξη.",
       "Σφύξεις εβδομήντα δύο ανά λεπτό, εκατόν είκοσι χιλιόμετρα ανά ώρα, τρία κάθετος λέξη."},
      // ... per a piece or a night, per an amount of a unit and per a unit
      // said alike for one (the slash was named).
      {"Βάρος 1,2 κιλά/ζεύγος, 89 €/άτομο/νύχτα, 5,6 λ./100 χλμ. και 2 €/GB.",
       "Βάρος ένα κόμμα δύο κιλά ανά ζεύγος, ογδόντα εννέα ευρώ ανά άτομο ανά νύχτα, πέντε κόμμα έξι λίτρα ανά "
       "εκατό χιλιόμετρα και δύο ευρώ ανά γκιγκαμπάιτ."},
      // A price's tax included (read as a word, the period ending the
      // sentence).
      {"Τιμή συμπ. ΦΠΑ.", "Τιμή συμπεριλαμβανομένου φι πι α."},
      // ... and after a count's noun after its number (the slash was
      // named); with no number the slash keeps its name.
      {"Αλιεύονται 5 ψάρια/ημέρα, 9 λεπτά/λεπτό, μέρα/νύχτα.",
       "Αλιεύονται πέντε ψάρια ανά ημέρα, εννέα λεπτά ανά λεπτό, μέρα κάθετος νύχτα."},
      // ... and the persons a lane, a room or a team counts.
      {"Έως 6 άτομα/πίστα, 4 άτομα/δωμάτιο, 11 παίκτες/ομάδα.",
       "Έως έξι άτομα ανά πίστα, τέσσερα άτομα ανά δωμάτιο, έντεκα παίκτες ανά ομάδα."},
      // ... and the patients a ward's visitors and the cycles a label counts by.
      {"Έως 2 επισκέπτες/ασθενή, 9,5 λίτρα/κύκλο.",
       "Έως δύο επισκέπτες ανά ασθενή, εννέα κόμμα πέντε λίτρα ανά κύκλο."},
      // ... and before a unit written short, said in its singular (the slash
      // was named and the plural said), as after one.
      {"Φυτεύουμε 4 φυτά/τ.μ., 3 φυτά/μ. και 1 τ.μ. αποθήκη.",
       "Φυτεύουμε τέσσερα φυτά ανά τετραγωνικό μέτρο, τρία φυτά ανά μέτρο και ένα τετραγωνικό μέτρο αποθήκη."},
      // So is a month written with its zero (a statement's 12/03: the slash
      // and the zero were named); without it a slash between numbers stays.
      {"Κατάθεση 12/03, ανάληψη 5/11, αναλογία 12/3.",
       "Κατάθεση δώδεκα Μαρτίου, ανάληψη πέντε κάθετος έντεκα, αναλογία δώδεκα κάθετος τρία."},
      // ... or a day with its zero, and a day and month of two digits each
      // after a span's words (the slash was named); a dose's half is no date.
      {"Κατανάλωση από 01/10 έως 31/12, λήψη έως 1/2 δισκίο.",
       "Κατανάλωση από πρώτη Οκτωβρίου έως τριάντα μία Δεκεμβρίου, λήψη έως μισό δισκίο."},
      // A month and year with the month's zero or after a span's words, in
      // the nominative alone and the accusative after them (the zero and
      // the slash were named); a decree's number keeps its slash.
      {"Λήξη 03/2028, ισχύει έως 05/2028 ή ως 12/2028, ΠΔ 12/2020.",
       "Λήξη Μάρτιος δύο χιλιάδες είκοσι οκτώ, ισχύει έως Μάιο δύο χιλιάδες είκοσι οκτώ ή ως Δεκέμβριο δύο "
       "χιλιάδες είκοσι οκτώ, πι δέλτα δώδεκα κάθετος δύο χιλιάδες είκοσι."},
      // ... and after an expiry's words, its month of one digit too.
      // ... a day past twelve after a span's word is a date (the slash was
      // named), and a bottle's centilitres and a letter's protocol (spelled,
      // read as a word).
      {"Έως 31/1, 75 cl, αρ. πρωτ. 12.", "Έως τριάντα μία Ιανουαρίου, εβδομήντα πέντε εκατοστόλιτρα, αριθμός "
       "πρωτοκόλλου δώδεκα."},
      // ... and a day of two digits, and the first of two a span's words join.
      {"Έως 10/3, από 1/5 έως 31/10.", "Έως δέκα Μαρτίου, από πρώτη Μαΐου έως τριάντα μία Οκτωβρίου."},
      // ... and what is on offer from a day (its slash was named), where a
      // dose's after από stays.
      {"Διαθέσιμη από 1/3, δόση από 1/2.", "Διαθέσιμη από πρώτη Μαρτίου, δόση από ένα κάθετος δύο."},
      // ... after a start's noun too (the slash was named), and a span of
      // months written short with their periods and accents (their letters
      // were read as words and the dash unsaid).
      {"Έναρξη 10/2, ανθίζει Ιούν.-Αύγ. και Ιαν.-Μαρ.",
       "Έναρξη δέκα Φεβρουαρίου, ανθίζει Ιουνίου έως Αυγούστου και Ιανουαρίου έως Μαρτίου."},
      // ... and March and February written with one letter more (its
      // letters were read as a word that ended the sentence).
      {"Σπορά Μάρτ.-Απρ., Φεβρ-Μαρτ και 5 Φεβρ.", "Σπορά Μαρτίου έως Απριλίου, Φεβρουαρίου έως Μαρτίου και πέντε "
       "Φεβρουαρίου."},
      {"Κλήρωση 22/1, ανακοίνωση 23/1 και προθεσμία 15/3.",
       "Κλήρωση είκοσι δύο Ιανουαρίου, ανακοίνωση είκοσι τρεις Ιανουαρίου και προθεσμία δεκαπέντε Μαρτίου."},
      // ... and of a meeting's, a voyage's, a rental's or an appointment's
      // (the slash was named).
      {"Συνέλευση 15/2, άφιξη 12/5, επιστροφή 20/1 και ραντεβού 16/3.",
       "Συνέλευση δεκαπέντε Φεβρουαρίου, άφιξη δώδεκα Μαΐου, επιστροφή είκοσι Ιανουαρίου και ραντεβού δεκαέξι "
       "Μαρτίου."},
      // ... and of a shipment's arrival or departure written in English
      // letters (the slash was named).
      {"ETA 20/4 και ETD 15/3.", "ETA είκοσι Απριλίου και ETD δεκαπέντε Μαρτίου."},
      // A priest's title before his name by the article's case (its letter
      // was named); alone the letter.
      {"Ο π. Γεώργιος, τον π. Γεώργιο, του π. Γεωργίου, το π.",
       "Ο πατήρ Γεώργιος, τον πατέρα Γεώργιο, του πατρός Γεωργίου, το π."},
      {"Λήξη 12/2028, λήγει 3/2027.", "Λήξη Δεκέμβριος δύο χιλιάδες είκοσι οκτώ, λήγει Μάρτιο δύο χιλιάδες είκοσι "
       "επτά."},
      // ... a card's year of two digits after them (the slash was named);
      // a second number that could be a month is the day's month, after the
      // verbs of an end or a start too, and a dose's fraction keeps its slash.
      {"Η κάρτα λήγει 09/28, λήξη 12/27, λήγει 1/10, ξεκινά 1/10 και δόση 12/27.",
       "Η κάρτα λήγει Σεπτέμβριο είκοσι οκτώ, λήξη Δεκέμβριος είκοσι επτά, λήγει πρώτη Οκτωβρίου, ξεκινά πρώτη "
       "Οκτωβρίου και δόση δώδεκα κάθετος είκοσι επτά."},
      // ... after the expiry's word and its colon too (the slash was named);
      // after another word's colon it stays.
      {"Λήξη: 12/2028, σελίδα: 3/2027.", "Λήξη: Δεκέμβριος δύο χιλιάδες είκοσι οκτώ, σελίδα: τρία κάθετος δύο "
       "χιλιάδες είκοσι επτά."},
      {"Πτυχίο ΑΕΙ ή ΤΕΙ.", "Πτυχίο α ε ι ή τε ι."},
      // Without an article, by the letter's name.
      {"Β' τρίμηνο και Α' Γυμνασίου.", "βήτα τρίμηνο και άλφα Γυμνασίου."},
      // After a ruler's name, the ordinal in the case its ending tells (the
      // letter's name was said); the keraia typed as the tonos too. A name
      // whose ending tells no case keeps the letter's name.
      {"Ο Φίλιππος Β΄ και ο Όθων Α' ήρθαν επί του Φιλίππου Β΄ πάλι.",
       "Ο Φίλιππος δεύτερος και ο Όθων πρώτος ήρθαν επί του Φιλίππου δεύτερου πάλι."},
      // So does a Roman numeral in capitals, Greek or Latin (the Greek ones
      // were read as a word, the Latin ones spelled); the Greek ones are a
      // number elsewhere, but for the letter's name ΧΙ, and the Latin ones an
      // acronym (CD). The eighth's genitive moves its stress (όγδοου was
      // said), as after the digits.
      {"Ο Ερρίκος ΙΙΙ, ο Λουδοβίκος XIV και του Ερρίκου VIII, κεφάλαιο ΧΙΙ, το ΧΙ και το CD.",
       "Ο Ερρίκος τρίτος, ο Λουδοβίκος δέκατος τέταρτος και του Ερρίκου ογδόου, κεφάλαιο δώδεκα, το χι και το "
       "CD."},
      {"Του 8ου ορόφου, των 18ων και ο Ερρίκος VIII.", "Του ογδόου ορόφου, των δέκατων ογδόων και ο Ερρίκος όγδοος."},
      {"Η Ελισάβετ Β΄ βασίλευσε.", "Η Ελισάβετ βήτα βασίλευσε."},
      // Greek capitals written against a number, and a lone one after a
      // number, are spelled (α τέσσερα was said); a word of capitals stays.
      {"Βιταμίνη Β12, ο ΕΟ65, η τάξη 3 Α, η ΑΕΚ και ο ΠΑΟΚ.",
       "Βιταμίνη βήτα δώδεκα, ο έψιλον όμικρον εξήντα πέντε, η τάξη τρία άλφα, η ΑΕΚ και ο ΠΑΟΚ."},
      // A numeral of two letters or more is a number: the ordinal the
      // article or the name asks, else its number (each letter was named);
      // an elided word's letters make no numeral.
      {"Το ΙΑ΄ κεφάλαιο, της ΙΣΤ' τάξης και ο Λουδοβίκος ΙΔ΄.",
       "Το ενδέκατο κεφάλαιο, της δέκατης έκτης τάξης και ο Λουδοβίκος δέκατος τέταρτος."},
      {"Το ΣΤ΄ μέρος, Κεφάλαιο ΚΒ΄, περ. ια΄.", "Το έκτο μέρος, Κεφάλαιο είκοσι δύο, περίπτωση έντεκα."},
      {"Απ' όλους κατ' αρχάς, υπ' αριθμόν 5.", "Απ όλους κατ αρχάς, υπ αριθμόν πέντε."},
      // A reference's law and volume, and the street with its capital (each
      // read as letters, its period ending the sentence).
      {"Του ν. 4412/2016, τόμ. 2, Οδ. Ερμού 5.",
       "Του νόμου τέσσερις χιλιάδες τετρακόσια δώδεκα του δύο χιλιάδες δεκαέξι, τόμος δύο, οδός Ερμού πέντε."},
      // A law's or a decision's year after its number is said with του (the
      // slash was named); after other words the slash keeps its name.
      {"Ο νόμος 123/2021 και η απόφαση 12/2020, σελίδα 12/2020.",
       "Ο νόμος εκατόν είκοσι τρία του δύο χιλιάδες είκοσι ένα και η απόφαση δώδεκα του δύο χιλιάδες είκοσι, "
       "σελίδα δώδεκα κάθετος δύο χιλιάδες είκοσι."},
      {"Η ΣτΕ 1234/2019 και ΑΠ 12/2020.",
       "Η ΣτΕ χίλια διακόσια τριάντα τέσσερα του δύο χιλιάδες δεκαεννέα και άλφα πι δώδεκα του δύο χιλιάδες "
       "είκοσι."},
      // A mark out of its scale is said with στα (the slash was named):
      // with decimals, or by a rating's word; other pairs keep the slash.
      {"Βαθμολογία 4,5/5, 3/5 αστέρια, 12,5/20 και 8/10, 7/5 αστέρια.",
       "Βαθμολογία τέσσερα κόμμα πέντε στα πέντε, τρία στα πέντε αστέρια, δώδεκα κόμμα πέντε στα είκοσι και "
       "οκτώ κάθετος δέκα, επτά κάθετος πέντε αστέρια."},
      // A ratio after its word is said with προς (the colon was named, or
      // the pair read as a clock).
      {"Μακέτα κλίμακας 1:72, κλίμακα 1:35 και αναλογία 1:3.",
       "Μακέτα κλίμακας ένα προς εβδομήντα δύο, κλίμακα ένα προς τριάντα πέντε και αναλογία ένα προς τρία."},
      // ... and after a model's word (a clock's time was read), a lecture
      // theatre's short form (read as a word, its period ended the sentence).
      {"Μοντέλο 1:43, μακέτα 1:87, στο αμφ. Β.",
       "Μοντέλο ένα προς σαράντα τρία, μακέτα ένα προς ογδόντα επτά, στο αμφιθέατρο βήτα."},
      // ... and a bet's odds after their word (a clock's time was read).
      {"Απόδοση 1:10 και στοίχημα 1:5.", "Απόδοση ένα προς δέκα και στοίχημα ένα προς πέντε."},
      // A job's hours by the week written short after the slash (the slash
      // was named and the weeks' plural said), at least and a hall before
      // their words (read as words, the period ended the sentence), a
      // tank's litres in Greek letters (named).
      {"Μάθημα 6 ώρες/εβδ., 3-4 εβδ., τουλ. 2 ετών, αίθ. Β1, 200 λτ.",
       "Μάθημα έξι ώρες ανά εβδομάδα, τρεις έως τέσσερις εβδομάδες, τουλάχιστον δύο ετών, αίθουσα βήτα ένα, "
       "διακόσια λίτρα."},
      // A chart's number sign in Greek letters before its number (read as a
      // word); elsewhere the word.
      {"Στο Νο 1 και στο Νο. 2, το Νο εδώ.", "Στο νούμερο ένα και στο νούμερο δύο, το Νο εδώ."},
      // The numero sign's plain text in Latin letters (read as English no).
      {"Στο No 1 και η Συμφωνία No. 5, είπε no.", "Στο νούμερο ένα και η Συμφωνία νούμερο πέντε, είπε no."},
      // A range from a decimal is no score (its έως was dropped), and its
      // unit is plural; a postal address's box (its letters were spelled).
      {"Δόση 0,5-1 mg, 1 mg, Τ.Θ. 1234.",
       "Δόση μηδέν κόμμα πέντε έως ένα χιλιοστόγραμμα, ένα χιλιοστόγραμμο, Ταχυδρομική Θυρίδα χίλια διακόσια "
       "τριάντα τέσσερα."},
      // An identity card's letters against its digits are said by their
      // names (ΑΒ was read as a word), and so are a paper's size's (α was
      // said); three letters not. The card's digits are a code's, digit by
      // digit (a cardinal was read).
      {"Ταυτότητα ΑΒ123456, ΕΡΤ1 και Α4.",
       "Ταυτότητα άλφα βήτα ένα δύο τρία τέσσερα πέντε έξι, ΕΡΤ ένα και άλφα τέσσερα."},
      // A long run of digits against Latin letters is a code's, said digit by
      // digit (millions were read); a short one is a number.
      {"Ενημέρωση KB5034441 για το A321.", "Ενημέρωση KB πέντε μηδέν τρία τέσσερα τέσσερα τέσσερα ένα για το A "
       "τριακόσια είκοσι ένα."},
      // A masked card's stars are not said (each star's name was read) and
      // the digits it shows are dictated (a cardinal was read); a hotel's
      // stars, before a lone digit's count too, and the product's sign keep
      // their names.
      {"Κάρτα **** **** 5678, λογαριασμός ****12, ξενοδοχείο *** και 5 * 3.",
       "Κάρτα πέντε έξι επτά οκτώ, λογαριασμός ένα δύο, ξενοδοχείο αστερίσκος αστερίσκος αστερίσκος και πέντε "
       "αστερίσκος τρία."},
      // A freight container's serial and check digit after its owner's code
      // are dictated, its hyphen and blanks unsaid (thousands and a range's
      // έως were read); another owner's code keeps the amount.
      {"Κοντέινερ MSKU 123456-7, TGHU 765432 1 και MSCU 7654321, όχι MSKA 123456.",
       "Κοντέινερ MSKU ένα δύο τρία τέσσερα πέντε έξι επτά, TGHU επτά έξι πέντε τέσσερα τρία δύο ένα και MSCU "
       "επτά έξι πέντε τέσσερα τρία δύο ένα, όχι MSKA εκατόν είκοσι τρεις χιλιάδες τετρακόσια πενήντα έξι."},
      {"Ξενοδοχείο *** 3 νύχτες.", "Ξενοδοχείο αστερίσκος αστερίσκος αστερίσκος τρεις νύχτες."},
      {"Ήρθε 1η στον αγώνα.", "Ήρθε πρώτη στον αγώνα."},
      // One capital after the digits in a sentence in small letters is a
      // platform's or a class's letter (an ordinal's ending was read).
      {"Στη γραμμή 4Α και στο τμήμα 2Β.", "Στη γραμμή τέσσερα άλφα και στο τμήμα δύο βήτα."},
      {"Είναι ο 22ος και ο 3ος.", "Είναι ο εικοστός δεύτερος και ο τρίτος."},
      {"Ο 13ος και η 100η.", "Ο δέκατος τρίτος και η εκατοστή."},
      {"Τον 20ό αιώνα και του 21ού.", "Τον εικοστό αιώνα και του εικοστού πρώτου."},
      {"Κάνει -5 βαθμούς.", "Κάνει μείον πέντε βαθμούς."},
      {"Κάνει 35 °C και 1 °C.", "Κάνει τριάντα πέντε βαθμούς Κελσίου και ένα βαθμό Κελσίου."},
      // A number agrees with the masculine degrees and the feminine
      // thousands after it (τρία βαθμούς, τρία χιλιάδες were read), also
      // the first of a range; a decimal's digits and a neuter unit do not.
      {"Κάνει 3 °C, -4 °C και 300 °C.",
       "Κάνει τρεις βαθμούς Κελσίου, μείον τέσσερις βαθμούς Κελσίου και τριακόσιους βαθμούς Κελσίου."},
      {"Από 3-4 °C και 2,3 °F.", "Από τρεις έως τέσσερις βαθμούς Κελσίου και δύο κόμμα τρία βαθμούς Φαρενάιτ."},
      {"Κοστίζει 3 χιλ. ευρώ, 3 km και 13 €.", "Κοστίζει τρεις χιλιάδες ευρώ, τρία χιλιόμετρα και δεκατρία ευρώ."},
      // So does it with the feminine nouns counts stand before in recipes,
      // leaflets and timetables, and a recipe's spoons are read (κύριο
      // σίγμα was read, its period ending the sentence).
      {"Δίνετε 3 φορές την ημέρα, 1 δόση, 33 ώρες και 301 σελίδες.",
       "Δίνετε τρεις φορές την ημέρα, μία δόση, τριάντα τρεις ώρες και τριακόσιες μία σελίδες."},
      // A plural noun whose ending only a masculine or a feminine word
      // has asks the same; a neuter one keeps the neuter.
      {"Με 4 κρόκους, 300 εξετάσεις, 4 μήνες και 3 παιδιά.",
       "Με τέσσερις κρόκους, τριακόσιες εξετάσεις, τέσσερις μήνες και τρία παιδιά."},
      // From a thousand on the thousand and the part below it agree, the
      // thousands count χιλιάδες and the millions stay neuter; one χιλ.
      // is one χιλιάδα.
      {"Με 1.345 μονάδες, 1.000 κρόκους, 2.301 σελίδες, 2.001.000 ώρες και 1.345 παιδιά.",
       "Με χίλιες τριακόσιες σαράντα πέντε μονάδες, χίλιους κρόκους, δύο χιλιάδες τριακόσιες μία σελίδες, "
       "δύο εκατομμύρια χίλιες ώρες και χίλια τριακόσια σαράντα πέντε παιδιά."},
      {"Κόστισε 1 χιλ. ευρώ, όχι 21 χιλ.", "Κόστισε μία χιλιάδα ευρώ, όχι είκοσι μία χιλιάδες."},
      // After a distance's word χιλ. is the kilometres, neuter (the
      // thousands were said); a screen's inches are feminine (τρία ίντσες
      // was said).
      {"Απόσταση 40 χιλ., απέχει 1 χιλ. και 3 χιλ. ευρώ.",
       "Απόσταση σαράντα χιλιόμετρα, απέχει ένα χιλιόμετρο και τρεις χιλιάδες ευρώ."},
      {"Οθόνη 3\" και οθόνη 1\".", "Οθόνη τρεις ίντσες και οθόνη μία ίντσα."},
      // A masculine plural both cases write alike takes the nominative
      // opening a sentence and after οι, else the accusative; a masculine
      // noun's own ending (-οι, -ους) or a singular's row gives its case,
      // and the feminine nouns in -ος stay feminine.
      {"1.000 άνδρες ήρθαν. Οι 300 μαθητές είδαν τους 300 μαθητές και 21 άνδρες.",
       "Χίλιοι άνδρες ήρθαν. Οι τριακόσιοι μαθητές είδαν τους τριακόσιους μαθητές και είκοσι ένα άνδρες."},
      {"Ήρθαν 300 γιατροί, με 300 ψήφους και 300 °C.",
       "Ήρθαν τριακόσιοι γιατροί, με τριακόσιες ψήφους και τριακόσιους βαθμούς Κελσίου."},
      {"Πέρασε 1 χρόνος, 1 μήνας και 1 έτος, όχι 1 μήνα.",
       "Πέρασε ένας χρόνος, ένας μήνας και ένα έτος, όχι ένα μήνα."},
      // After a verb that takes no object the count is its subject, in the
      // nominative; after one that governs it, the accusative.
      {"Ήρθαν 1.000 άνδρες, τραυματίστηκαν 300 επιβάτες και είδαν 300 μαθητές.",
       "Ήρθαν χίλιοι άνδρες, τραυματίστηκαν τριακόσιοι επιβάτες και είδαν τριακόσιους μαθητές."},
      // A genitive plural after the number, or the article των before it,
      // puts the number in the genitive (τριακόσια, τρία were read); a unit
      // after των keeps its reading, and so does the article after a number.
      {"Η λίστα των 300 μαθητών, παιδιά 3 ετών και 21 ετών, 4-5 ετών.",
       "Η λίστα των τριακοσίων μαθητών, παιδιά τριών ετών και είκοσι ενός ετών, τεσσάρων έως πέντε ετών."},
      {"Των 2.304 μαθητών, των 1.000.000 κατοίκων, των 3 ευρώ, των 3 €, των 3 km, 3 των 5 παικτών.",
       "Των δύο χιλιάδων τριακοσίων τεσσάρων μαθητών, των ενός εκατομμυρίου κατοίκων, των τριών ευρώ, "
       "των τριών ευρώ, των τρία χιλιόμετρα, τρία των πέντε παικτών."},
      // ... and a feminine word's singular genitive after one its own μίας
      // (ένα was said), the half's μισής.
      {"Διάρκεια 1 ώρας, εντός 1 ημέρας και 1 εβδομάδας, ½ ώρας αναμονή.",
       "Διάρκεια μίας ώρας, εντός μίας ημέρας και μίας εβδομάδας, μισής ώρας αναμονή."},
      // ... and its plural after a number ending in one (ενός was said).
      {"Εντός 21 ημερών, 31 ωρών, 21 ετών.", "Εντός είκοσι μίας ημερών, τριάντα μίας ωρών, είκοσι ενός ετών."},
      // ... and one before a measure's singular genitive ενός (ένα was said),
      // a piece after ανά one (the plural was said).
      {"Κουτί 1 κιλού, εντός 1 έτους, 9,99 € ανά τεμ., 5 τεμ.",
       "Κουτί ενός κιλού, εντός ενός έτους, εννέα κόμμα ενενήντα εννέα ευρώ ανά τεμάχιο, πέντε τεμάχια."},
      // A half after an article is the noun (its sign went unread).
      {"Πληρώνει το ½ του ποσού και το ½ της διαδρομής.", "Πληρώνει το μισό του ποσού και το μισό της διαδρομής."},
      // The degrees after των and their number are in the genitive as well.
      {"Κάτω των 25 °C, των 300 °F, στους 25 °C.",
       "Κάτω των είκοσι πέντε βαθμών Κελσίου, των τριακοσίων βαθμών Φαρενάιτ, στους είκοσι πέντε βαθμούς Κελσίου."},
      {"Των 3-5 °C.", "Των τριών έως πέντε βαθμών Κελσίου."},
      // A number written against a compound's second part makes one word
      // with it; a number with no combining form stays apart. Months and
      // hours written without an accent are stressed on the number.
      {"Το 10ετές ομόλογο, η 5ετία και η 13ετία.", "Το δεκαετές ομόλογο, η πενταετία και η 13 ετία."},
      {"Το 3μηνο, το 24ωρο, το 5ήμερο και του 3μήνου.",
       "Το τρίμηνο, το εικοσιτετράωρο, το πενταήμερο και του τριμήνου."},
      // The capital omega: the ohm after a number, the letter's name
      // alone, the interjection opening a sentence before a word or a mark.
      {"Αντίσταση 10 Ω και 1 \u2126, από το Α ως το Ω.", "Αντίσταση δέκα ωμ και ένα ωμ, από το Α ως το ωμέγα."},
      // A duration's minutes after its word and the inches (both went
      // unsaid); a quotation's closing mark after a number stays a mark.
      {"Κράτησε 10' ακόμη, διάρκεια 1', οθόνη 12\" και 1\", είπε \"πάρε 5\".",
       "Κράτησε δέκα λεπτά ακόμη, διάρκεια ένα λεπτό, οθόνη δώδεκα ίντσες και μία ίντσα, είπε \"πάρε πέντε\"."},
      // The inches after any word, a half's and a whole number's half's too
      // (the mark went unsaid, the half's sign was named); a half inside a
      // quotation before its closing mark stays the sign.
      {"Σωλήνας 2\", βίδα ½\", ρακόρ 1½\" και 2½\", είπε \"πάρε ½\" τώρα.",
       "Σωλήνας δύο ίντσες, βίδα μισή ίντσα, ρακόρ μία και μισή ίντσα και δύο και μισή ίντσες, είπε \"πάρε ένα "
       "δεύτερο\" τώρα."},
      // ... and after a recipe's words (went unsaid).
      {"Ψήνουμε για 50' και βράζουμε 10'.", "Ψήνουμε για πενήντα λεπτά και βράζουμε δέκα λεπτά."},
      // ... and after a break's or a wait's word (went unsaid).
      {"Διάλειμμα 10' και αναμονή 5'.", "Διάλειμμα δέκα λεπτά και αναμονή πέντε λεπτά."},
      // ... and after a lesson's word with what it is of between them (went
      // unsaid); a height's stays unread.
      {"Μάθημα χορού 45', προπόνηση ποδοσφαίρου 90', ύψος άνδρα 6'.",
       "Μάθημα χορού σαράντα πέντε λεπτά, προπόνηση ποδοσφαίρου ενενήντα λεπτά, ύψος άνδρα έξι'."},
      {"Καθυστέρηση 45', καλώδιο 2,5 mm² και 1 mm², κινητήρας 125 cm³.",
       "Καθυστέρηση σαράντα πέντε λεπτά, καλώδιο δύο κόμμα πέντε τετραγωνικά χιλιοστά και ένα τετραγωνικό "
       "χιλιοστό, κινητήρας εκατόν είκοσι πέντε κυβικά εκατοστά."},
      // With its prefix it is one word (its prefix was a word of its own).
      {"Αντίσταση 10 kΩ, 1 kΩ, 2 MΩ και 5 m\u2126.",
       "Αντίσταση δέκα κιλοώμ, ένα κιλοώμ, δύο μεγαώμ και πέντε μιλιώμ."},
      {"Ω", "ωμέγα"},
      {"Ω, τι ωραία! Ω Θεέ μου.", "Ό, τι ωραία! Ό Θεέ μου."},
      {"Ρίχνουμε 2 κ.σ. ζάχαρη, 1 κ.σ. λάδι και 1 κ.γ. αλάτι.",
       "Ρίχνουμε δύο κουταλιές σούπας ζάχαρη, μία κουταλιά σούπας λάδι και ένα κουταλάκι γλυκού αλάτι."},
      // ... a recipe's cups (spelled, the period ending the sentence), a half
      // alone before what it halves (ένα δεύτερο and the plural were said),
      // a leave's days after their number and a date's short form (read as
      // a word).
      {"Ρίχνουμε 1 φλ. γάλα, 2 φλ. αλεύρι, ½ κ.γ. αλάτι και ½ κ.σ. μέλι.",
       "Ρίχνουμε ένα φλιτζάνι γάλα, δύο φλιτζάνια αλεύρι, μισό κουταλάκι γλυκού αλάτι και μισή κουταλιά σούπας "
       "μέλι."},
      {"Άδεια 3 ημ., ½ ώρα διάλειμμα, ημ. γέννησης.", "Άδεια τρεις ημέρες, μισή ώρα διάλειμμα, ημερομηνία γέννησης."},
      // ... so the half written with its slash (named), and a tilde against
      // a number its approximation (its name was said).
      {"Βάλτε 1/2 φλ. λάδι, 1/2 κούπα γάλα, ~15% ζάχαρη και 1/2 και 2.",
       "Βάλτε μισό φλιτζάνι λάδι, μισή κούπα γάλα, περίπου δεκαπέντε τοις εκατό ζάχαρη και ένα κάθετος δύο και "
       "δύο."},
      // A plot's, a ferry's, a contract's and a booking's units after their
      // number (spelled or read as words), a square's and a drink's short
      // forms and a release's before its number.
      {"Οικόπεδο 4 στρ., ταξίδι 7 ώρ., δέσμευση 24 μην., για 2 ενήλ.",
       "Οικόπεδο τέσσερα στρέμματα, ταξίδι επτά ώρες, δέσμευση είκοσι τέσσερις μήνες, για δύο ενήλικες."},
      {"Πλ. Συντάγματος, αλκ. 5%, Έκδ. 2.1.", "Πλατεία Συντάγματος, αλκοόλ πέντε τοις εκατό, Έκδοση δύο τελεία ένα."},
      // A lone compass point after the winds, and a pair after the singular
      // wind (the letter was named, the neuter said).
      {"Άνεμοι Β 6 μποφόρ, άνεμος ΒΔ 4 μποφόρ.", "Άνεμοι βόρειοι έξι μποφόρ, άνεμος βορειοδυτικός τέσσερα μποφόρ."},
      // The minutes after a delay's verb and after hours (unsaid).
      {"Καθυστερεί 45', φορτίζει σε 1 ώρα 30'.", "Καθυστερεί σαράντα πέντε λεπτά, φορτίζει σε μία ώρα τριάντα λεπτά."},
      // ... and after the hours and και (unsaid); a height's stays unread.
      {"Διαρκεί 2 ώρες και 15', 1 ώρα και 1', ύψος 6 και 5'.",
       "Διαρκεί δύο ώρες και δεκαπέντε λεπτά, μία ώρα και ένα λεπτό, ύψος έξι και πέντε."},
      {"Κάθε 15', προετοιμασία 45', 42 χλμ/ώ και 40 εκατόλιτρα/εκτάριο.",
       "Κάθε δεκαπέντε λεπτά, προετοιμασία σαράντα πέντε λεπτά, σαράντα δύο χιλιόμετρα την ώρα και σαράντα "
       "εκατόλιτρα ανά εκτάριο."},
      // ... and after a range's second number, counted from the first's word.
      // A league table's points after a preposition before their number are
      // in the accusative, the number agreeing (the nominative was said);
      // with no preposition the nominative stays.
      {"Νίκησε με 3 β. διαφορά, σε 200 β., με 1 β. και 45 β. στην κορυφή.",
       "Νίκησε με τρεις βαθμούς διαφορά, σε διακόσιους βαθμούς, με ένα βαθμό και σαράντα πέντε βαθμοί στην "
       "κορυφή."},
      {"Ψήνουμε 25-30'.", "Ψήνουμε είκοσι πέντε έως τριάντα λεπτά."},
      // ... and after a series' times sign or a rate's slash (unsaid); a
      // fraction's slash keeps its mark unread, and so does the times sign
      // before a word the mark may measure in feet.
      {"Προπόνηση 6 x 60', 0,50 €/15', 5/8', φορτίο 2 x 40' κοντέινερ.",
       "Προπόνηση έξι επί εξήντα λεπτά, μηδέν κόμμα πενήντα ευρώ ανά δεκαπέντε λεπτά, πέντε κάθετος οκτώ, φορτίο "
       "δύο επί σαράντα κοντέινερ."},
      // A cargo's tonnes after their number (the letter was named), and a
      // barcode's digits after its name one by one (trillions were read).
      {"Μικτό 26 τ., 1 τ. και 3,5 t, οικόπεδο 2,5 τ.μ., EAN 52012345.",
       "Μικτό είκοσι έξι τόνοι, ένας τόνος και τρία κόμμα πέντε τόνοι, οικόπεδο δύο κόμμα πέντε τετραγωνικά "
       "μέτρα, EAN πέντε δύο μηδέν ένα δύο τρία τέσσερα πέντε."},
      // ... and before a word of time that counts it (the mark went unsaid).
      {"Ήρθε 30' πριν, με 40' καθυστέρηση και 1' αργότερα.",
       "Ήρθε τριάντα λεπτά πριν, με σαράντα λεπτά καθυστέρηση και ένα λεπτό αργότερα."},
      // εκ. after a number: the millions before money or people, the
      // centimetres elsewhere, its period ending the sentence before a
      // capital (spelled, it ended the sentence everywhere).
      {"Πήρε 5 εκ. ευρώ, 1 εκ. € και 10 εκ. κατοίκους.",
       "Πήρε πέντε εκατομμύρια ευρώ, ένα εκατομμύριο ευρώ και δέκα εκατομμύρια κατοίκους."},
      {"Μήκος 30 εκ. και 1 εκ. πλάτος.", "Μήκος τριάντα εκατοστά και ένα εκατοστό πλάτος."},
      // So after a size's second number, written against its x (εκ. was
      // read as a word).
      {"Πόρτα 90x210 εκ. τώρα.", "Πόρτα ενενήντα επί διακόσια δέκα εκατοστά τώρα."},
      // An earthquake's magnitude (the letter was said); alone the letter.
      {"Σεισμός 4,5 R στην Κρήτη, το R.", "Σεισμός τέσσερα κόμμα πέντε Ρίχτερ στην Κρήτη, το ar."},
      // A tyre's speed letter after its rim and load index is no unit
      // (volts and watts were said); a lone R is no rim.
      {"Ελαστικά 205/55 R16 91V και 225/45 R17 94W.",
       "Ελαστικά διακόσια πέντε κάθετος πενήντα πέντε R16 ενενήντα ένα V και διακόσια είκοσι πέντε κάθετος "
       "σαράντα πέντε R17 ενενήντα τέσσερα W."},
      {"Το R 5V.", "Το R πέντε βολτ."},
      // Its rim after the Z of its speed class too: two capitals and two
      // digits before no group of four are no account number (ένα επτά).
      {"Ελαστικά 225/45 ZR17 94W.",
       "Ελαστικά διακόσια είκοσι πέντε κάθετος σαράντα πέντε ZR17 ενενήντα τέσσερα W."},
      // A book's ISBN is said digit by digit in its groups (read as
      // amounts they were hundreds and thousands); elsewhere such groups
      // are numbers.
      {"Βιβλίο ISBN 978-3-16-148410-0 και 978-3.",
       "Βιβλίο ISBN εννέα επτά οκτώ τρία ένα έξι ένα τέσσερα οκτώ τέσσερα ένα μηδέν μηδέν και εννιακόσια "
       "εβδομήντα οκτώ έως τρία."},
      // A motor oil's W before its summer number is the letter; a range of
      // watts keeps its unit.
      {"Λάδι 5W-30 και λάμπες 100W-200W.", "Λάδι πέντε W τριάντα και λάμπες εκατό βατ διακόσια βατ."},
      // A span's or a right ascension's hours and minutes against their
      // numbers (the m was read as metres, the h as a letter); alone, the
      // metre.
      {"Ορθή αναφορά 5h 35m 17s, 1h 1m και 35m.",
       "Ορθή αναφορά πέντε ώρες τριάντα πέντε λεπτά δεκαεπτά δευτερόλεπτα, μία ώρα ένα λεπτό και τριάντα πέντε "
       "μέτρα."},
      // A laboratory's capital L, a weather station's hectopascals and a
      // log's knots (their letters were read as English words, the slash
      // before L named).
      // A seed packet's about before its number (read as the case, περίπτωση),
      // its pack after the slash (named) and its weeks (read as a word) in
      // their number's gender; περ. before no number stays the case.
      {"Σπόροι περ. 200 τεμ./συσκ., σε 3-4 εβδ. ή 1 εβδ., στην περ. αυτή.",
       "Σπόροι περίπου διακόσια τεμάχια ανά συσκευασία, σε τρεις έως τέσσερις εβδομάδες ή μία εβδομάδα, στην "
       "περίπτωση αυτή."},
      // A dose's times before the slash of its rate (the slash was named) and
      // an old coin's drachmas (spelled, the period ended the sentence).
      {"Λήψη 3 φορές/ημέρα, 1 φορά/εβδομάδα, νόμισμα 1 δρχ. 1976 και 5 δρχ.",
       "Λήψη τρεις φορές ανά ημέρα, μία φορά ανά εβδομάδα, νόμισμα μία δραχμή χίλια εννιακόσια εβδομήντα έξι και "
       "πέντε δραχμές."},
      // ... and the doses before a span written as a number's compound; a
      // day's hours and a week's days are two numbers, always (the slash was
      // named), unless a date is asked for.
      {"Τρεις δόσεις/24ωρο, 1 δόση/ημέρα και η σχέση 24/7.",
       "Τρεις δόσεις ανά εικοσιτετράωρο, μία δόση ανά ημέρα και η σχέση είκοσι τέσσερα επτά."},
      {"Ανοιχτά 24/7, στις 24/7 κλειστά, 24/72 και 124/7.",
       "Ανοιχτά είκοσι τέσσερα επτά, στις είκοσι τέσσερις Ιουλίου κλειστά, είκοσι τέσσερα κάθετος εβδομήντα δύο "
       "και εκατόν είκοσι τέσσερα κάθετος επτά."},
      // The kilometre and the metre written with no period after a number
      // (spelled), the rate's slash after them (named); with their period
      // they read as before, the period no sentence's end.
      {"Με 112 χλμ/ώρα και 112 χλμ./ώρα, βάθος 18 μ, 1 μ και 5 μ. μετά.",
       "Με εκατόν δώδεκα χιλιόμετρα ανά ώρα και εκατόν δώδεκα χιλιόμετρα ανά ώρα, βάθος δεκαοκτώ μέτρα, ένα μέτρο "
       "και πέντε μέτρα μετά."},
      // With its period the metre's μ., as the litre's λ., only after a
      // number: elsewhere the letter (μέτρα was said).
      {"Το γράμμα μ. και το λ. Ήρθε.", "Το γράμμα μι. και το λάμδα. Ήρθε."},
      // A job's hours and days before their week (the slash was named).
      {"Εργασία 40 ώρες/εβδομάδα, 5 μέρες/εβδομάδα.", "Εργασία σαράντα ώρες ανά εβδομάδα, πέντε μέρες ανά εβδομάδα."},
      // ... and a catch limit's fish and a price's person before their day.
      {"Όριο 5 ψάρια/ημέρα, 10 €/άτομο/ημέρα.", "Όριο πέντε ψάρια ανά ημέρα, δέκα ευρώ ανά άτομο ανά ημέρα."},
      // A salary's gross and net before its month (the slash was named), and
      // an optician's dioptres after a power's decimals (D was named).
      {"Μισθός 1.200 € μικτά/μήνα, 1.000 € καθαρά/μήνα, φακός −2,50 D και +1,00 D.",
       "Μισθός χίλια διακόσια ευρώ μικτά ανά μήνα, χίλια ευρώ καθαρά ανά μήνα, φακός μείον δύο κόμμα πενήντα "
       "διοπτρίες και συν ένα κόμμα μηδέν διοπτρίες."},
      // A church's Ι.Ν. in its article's case (spelled).
      {"Γάμος στον Ι.Ν. Αγίου Νικολάου, ο Ι.Ν. Αγίας Σοφίας, ωράριο του Ι.Ν. Αγίου Δημητρίου.",
       "Γάμος στον Ιερό Ναό Αγίου Νικολάου, ο Ιερός Ναός Αγίας Σοφίας, ωράριο του Ιερού Ναού Αγίου Δημητρίου."},
      // A saint's short title agrees with the name after it, by its ending
      // or, where that is shared, by the article before (read as a word, its
      // period ending the sentence).
      {"Ο Ι.Ν. Αγ. Νικολάου, ο Αγ. Γεώργιος, η Αγ. Σοφία, της Αγ. Παρασκευής, στον Αγ. Ιωάννη και Αγ. Ειρήνη.",
       "Ο Ιερός Ναός Αγίου Νικολάου, ο Άγιος Γεώργιος, η Αγία Σοφία, της Αγίας Παρασκευής, στον Άγιο Ιωάννη και "
       "Αγία Ειρήνη."},
      {"Διάλυμα 1 mol/L, 1,5 L, πίεση 1013 hPa, άνεμος 15 kn και 1 kn.",
       "Διάλυμα ένα μολ ανά λίτρο, ένα κόμμα πέντε λίτρα, πίεση χίλια δεκατρία εκτοπασκάλ, άνεμος δεκαπέντε κόμβοι "
       "και ένα κόμβος."},
      {"Ύψος 30 εκ. Το βάρος.", "Ύψος τριάντα εκατοστά. Το βάρος."},
      {"Από 12-19 Μαΐου.", "Από δώδεκα έως δεκαεννέα Μαΐου."},
      // A race's time with parts of its second is minutes and seconds (read
      // as a clock, the minutes were its hour).
      {"Χρόνος 1:12,3 και 59:01,05.",
       "Χρόνος ένα λεπτό και δώδεκα κόμμα τρία δευτερόλεπτα και πενήντα εννέα λεπτά και ένα κόμμα μηδέν πέντε "
       "δευτερόλεπτα."},
      // A score is its two numbers: one that runs down or stays, or any
      // after a word that tells a result; a range runs up.
      {"Έληξε 3-1, μετά 2-2 και ήττα 0-2, για 2-3 άτομα.",
       "Έληξε τρία ένα, μετά δύο δύο και ήττα μηδέν δύο, για δύο έως τρία άτομα."},
      {"Κέρδισε 85-78, ανοιχτά 9-5 και σκορ 10-7.",
       "Κέρδισε ογδόντα πέντε εβδομήντα οκτώ, ανοιχτά εννέα έως πέντε και σκορ δέκα επτά."},
      // ... and so with a colon after such a word, no clock (the colon was
      // named, 2:10 read as a time); elsewhere the time stays.
      {"Γκολ 52:18, σκορ 2:10 και ώρα 2:10.",
       "Γκολ πενήντα δύο δεκαοκτώ, σκορ δύο δέκα και ώρα δύο και δέκα."},
      // A basketball score after its result word; other such pairs are ranges.
      {"Σκορ 102-98 και 120-98 σελίδες.",
       "Σκορ εκατόν δύο ενενήντα οκτώ και εκατόν είκοσι έως ενενήντα οκτώ σελίδες."},
      // The result word may stand before με, and a match's sets follow its
      // first score after commas, whichever way they run.
      {"Έχασε με 0-2, κέρδισε με 6-4, 3-6, 7-5 και για 2-3, 4-5 άτομα.",
       "Έχασε με μηδέν δύο, κέρδισε με έξι τέσσερα, τρία έξι, επτά πέντε και για δύο έως τρία, "
       "τέσσερα έως πέντε άτομα."},
      // ... and a tie-break's points in brackets after its set (έως was
      // said); opening hours in brackets stay a range.
      {"Κέρδισε 6-4, 7-6 (7-5), ανοιχτά 9-5 (10-2).",
       "Κέρδισε έξι τέσσερα, επτά έξι (επτά πέντε), ανοιχτά εννέα έως πέντε (δέκα έως δύο)."},
      // Opening hours with blanks round the dash are a range too; a dash
      // written against a number after a clock time stays its minus.
      {"Ανοιχτά 09:00 - 21:00 και 10:00 – 18:00, στις 10:00 -5 βαθμοί.",
       "Ανοιχτά εννέα έως είκοσι μία και δέκα έως δεκαοκτώ, στις δέκα μείον πέντε βαθμοί."},
      // So are two years (the dash was dropped).
      {"Η σεζόν 2026 - 2027 και 1990 – 2000.",
       "Η σεζόν δύο χιλιάδες είκοσι έξι έως δύο χιλιάδες είκοσι επτά και χίλια εννιακόσια ενενήντα έως δύο "
       "χιλιάδες."},
      // A difference in an equation with blanks round the dash says πλην
      // (its minus was a pause); two numbers so written with no equation
      // may be a match's score, said as its two numbers.
      {"Λύση: 5 - 3 = 2 και 10 – 4 - 1 = 5, έληξε 2 - 1.",
       "Λύση: πέντε πλην τρία ίσον δύο και δέκα πλην τέσσερα πλην ένα ίσον πέντε, έληξε δύο - ένα."},
      // On an equation's right side the dash between two terms is μείον
      // (it was a pause).
      {"Αν y = 7 - 5 και y = a - b.", "Αν y ίσον επτά μείον πέντε και y ίσον a μείον b."},
      // An angle's minutes and seconds after its degrees, with the primes or
      // the keyboard's marks (the seconds were unsaid, and the minutes with
      // the apostrophe); after a screen's word the mark is the inch.
      {"Στίγμα 37° 58′ 12″ και 37°58'12\", οθόνη 15\".",
       "Στίγμα τριάντα επτά μοίρες πενήντα οκτώ λεπτά δώδεκα δευτερόλεπτα και τριάντα επτά μοίρες πενήντα οκτώ "
       "λεπτά δώδεκα δευτερόλεπτα, οθόνη δεκαπέντε ίντσες."},
      // A compass letter against them, Greek or Latin, is the bearing's side
      // (its name was said).
      {"Φάρος 37°50′Β 23°57′E.", "Φάρος τριάντα επτά μοίρες πενήντα λεπτά βόρεια είκοσι τρεις μοίρες πενήντα επτά "
       "λεπτά ανατολικά."},
      // A lens's aperture (the slash was named κάθετος); another letter's
      // slash keeps its name.
      {"Φακός f/2,8 και f/11, όχι a/2.", "Φακός f δύο κόμμα οκτώ και f έντεκα, όχι a κάθετος δύο."},
      // The degree sign alone is feminine, singular after one (ένα μοίρες
      // was said); a temperature's stays masculine.
      {"Γωνία 1°, 21° και 360°, όχι 1 °C.",
       "Γωνία μία μοίρα, είκοσι μία μοίρες και τριακόσιες εξήντα μοίρες, όχι ένα βαθμό Κελσίου."},
      // A wash's heat after the masculine article or a wash's word is in
      // degrees, the number masculine (μοίρες was said, διακόσιες).
      {"Πλύσιμο στους 30°, πλύση 40°, ψήνουμε στους 200°, γωνία 90°.",
       "Πλύσιμο στους τριάντα βαθμούς, πλύση σαράντα βαθμούς, ψήνουμε στους διακόσιους βαθμούς, γωνία ενενήντα "
       "μοίρες."},
      // A flat's floor after its ordinal, the police's short name and the
      // wind's force (spelled; ΕΛ. ended the sentence).
      {"Στον 1ο όρ. ή τον 3ο όρ., η ΕΛ.ΑΣ. και 4-5 Bf.",
       "Στον πρώτο όροφο ή τον τρίτο όροφο, η ελάς και τέσσερα έως πέντε μποφόρ."},
      // A compass point between two, with the winds in their gender after
      // or before them and alone as a direction (spelled); the party's ΝΔ
      // keeps its letters.
      {"ΒΔ άνεμοι 5 Bf, άνεμοι ΝΑ, φυσούν ΒΑ και η ΝΔ.",
       "βορειοδυτικοί άνεμοι πέντε μποφόρ, άνεμοι νοτιοανατολικοί, φυσούν βορειοανατολικά και η νι δέλτα."},
      // A timetable's weekdays without their periods (read as words), an
      // engine's litres and revolutions (spelled); Κυρ before a name is no
      // day. A span of days runs with έως (its dash was unsaid), Παρ after
      // its dash a day too.
      {"Ανοιχτό Δευ-Παρ 07:00, Σαβ 10:00, Κυρ 12:00, ο Κυρ Γιάννης.",
       "Ανοιχτό Δευτέρα έως Παρασκευή επτά, Σάββατο δέκα, Κυριακή δώδεκα, ο κυρ Γιάννης."},
      {"Ανοιχτό Τρι-Σαβ, Δευτέρα - Παρασκευή, Δευ.-Παρ. και Καλά-Παρ τώρα.",
       "Ανοιχτό Τρίτη έως Σάββατο, Δευτέρα έως Παρασκευή, Δευτέρα έως Παρασκευή και Καλά παρ τώρα."},
      // ... and with an en dash or an em dash between the days (the second
      // was read as a word and the span unsaid).
      {"Ανοιχτό Δευ–Παρ και Δευ—Σαβ.", "Ανοιχτό Δευτέρα έως Παρασκευή και Δευτέρα έως Σάββατο."},
      // ... and a list of weekdays closes with the day (its letters were read
      // as a word and the period cut the sentence).
      {"Αποκομιδή Δευ., Τετ. και Παρ. από τις 22:00.", "Αποκομιδή Δευτέρα, Τετάρτη και Παρασκευή από τις είκοσι "
       "δύο."},
      // ... and after an ampersand (its letters were read as a word and the
      // period ended the sentence); a plate's number after its word, and
      // what a price includes (read as words, the periods ended sentences).
      {"Κλήρωση Τρ. & Παρ. στις 21:00, αρ. κυκλ. ΙΚΥ 12, σέρβις περιλ. λάδι, βαλίτσα συμπερ. στην τιμή.",
       "Κλήρωση Τρίτη και Παρασκευή στις είκοσι μία, αριθμός κυκλοφορίας ΙΚΥ δώδεκα, σέρβις περιλαμβάνει λάδι, "
       "βαλίτσα συμπεριλαμβάνεται στην τιμή."},
      // A plate's three capitals before its hyphen and four digits are said
      // by their names (read as a word); before five digits they stay.
      {"Πινακίδα ΙΚΥ-1234, κωδικός ΙΚΥ-12345.",
       "Πινακίδα γιώτα κάππα ύψιλον χίλια διακόσια τριάντα τέσσερα, κωδικός ΙΚΥ δώδεκα χιλιάδες τριακόσια σαράντα "
       "πέντε."},
      // So does a span of months written out, in any of their forms (the
      // dash was unsaid); a dash between names stays a compound's.
      {"Σπορά Μάρτιο–Απρίλιο, Μαΐου - Ιουνίου και ο Μάρκος-Αντώνιος.",
       "Σπορά Μάρτιο έως Απρίλιο, Μαΐου έως Ιουνίου και ο Μάρκος Αντώνιος."},
      // ... and of months in their short forms without periods (their
      // letters were read as words, the span unsaid); alone Μαρ is a name.
      {"Περίοδος Ιαν-Μαρ 2024, Απρ – Ιουν και ο Μαρ.",
       "Περίοδος Ιανουαρίου έως Μαρτίου δύο χιλιάδες είκοσι τέσσερα, Απριλίου έως Ιουνίου και ο Μαρ."},
      // A short month before a whole one in the nominative agrees with it
      // (the genitive was said), and a date's short month runs a span of
      // dates (the minus was said); before a date's genitive it stays one.
      {"Ανθοφορία Απρ.-Μάιος, Σεπτ. – Οκτώβριος, 5 Απρ.-10 Μαΐου, Ιαν.-Μαρ. 2024.",
       "Ανθοφορία Απρίλιος έως Μάιος, Σεπτέμβριος έως Οκτώβριος, πέντε Απριλίου έως δέκα Μαΐου, Ιανουαρίου έως "
       "Μαρτίου δύο χιλιάδες είκοσι τέσσερα."},
      // ... and written with their accent (Τρί was read as a word).
      {"Ανοιχτό Τρί-Κυρ, Πέμ 10:00 και Σάβ 12:00.",
       "Ανοιχτό Τρίτη έως Κυριακή, Πέμπτη δέκα και Σάββατο δώδεκα."},
      {"Κινητήρας 1.6 lt, 1 lt, 8500 σ.α.λ. και 5000 rpm.",
       "Κινητήρας ένα κόμμα έξι λίτρα, ένα λίτρο, οκτώ χιλιάδες πεντακόσιες στροφές ανά λεπτό και πέντε χιλιάδες "
       "στροφές ανά λεπτό."},
      // A consumption per a hundred kilometres and an energy label's per
      // year (the slash was named).
      {"Κατανάλωση 5,2 l/100 km και 150 kWh/έτος.",
       "Κατανάλωση πέντε κόμμα δύο λίτρα ανά εκατό χιλιόμετρα και εκατόν πενήντα κιλοβατώρες ανά έτος."},
      // The floor without its ordinal, by the article or as a label.
      {"Μένει στον όρ. του, του 2ου όρ., όρ. 3.", "Μένει στον όροφο του, του δεύτερου ορόφου, όροφος τρία."},
      // An ad's model year (spelled, and its period ended the sentence).
      {"Πωλείται, μοντ. 2015, 4.500 €.",
       "Πωλείται, μοντέλο δύο χιλιάδες δεκαπέντε, τέσσερις χιλιάδες πεντακόσια ευρώ."},
      // A food label's energy (spelled) and a count of pieces (its period
      // ended the sentence), each agreeing with its number.
      {"Ενέργεια 250 kcal και 1 kcal, όριο 5 τεμ. ανά ημέρα.",
       "Ενέργεια διακόσιες πενήντα θερμίδες και μία θερμίδα, όριο πέντε τεμάχια ανά ημέρα."},
      // ... in kilojoules too (their letters were spelled), the same energy
      // after the slash no rate (ανά was said).
      {"Ενέργεια 1500 kJ/360 kcal, 2 l/100 km.",
       "Ενέργεια χίλια πεντακόσια κιλοτζάουλ, τριακόσιες εξήντα θερμίδες, δύο λίτρα ανά εκατό χιλιόμετρα."},
      // A receipt's currency codes after the amount (read as English words),
      // a count by its box (the slash was named) and the date's short form
      // with its slash (the slash named between its halves).
      {"Αγορά 23,45 EUR και 1 USD, 30 τεμ./κουτί, Ημ/νία λήξης.",
       "Αγορά είκοσι τρία κόμμα σαράντα πέντε ευρώ και ένα δολάριο, τριάντα τεμάχια ανά κουτί, ημερομηνία λήξης."},
      // A course's credits and their term (ECTS was read as a word, the slash
      // named), a lens prescription's columns (their letters named or read
      // as words), a league table's points and games (the letter's name was
      // said, αγ read as a word) and a model railway's scale after its gauge
      // (the colon was named).
      {"Μάθημα 30 ECTS/εξάμηνο, φακός ΣΦ/ΚΥΛ/ΑΞ, 45 β., 1 β. και 4 αγ., τρένο H0 1:87.",
       "Μάθημα τριάντα ι σι τι ες ανά εξάμηνο, φακός σφαίρα κύλινδρος άξονας, σαράντα πέντε βαθμοί, ένας βαθμός "
       "και τέσσερις αγώνες, τρένο H0 ένα προς ογδόντα επτά."},
      // A decision's number after the elided υπ' (its period ended the
      // sentence and αριθμ was read as a word); alone it is αριθμός.
      {"Με την υπ' αριθμ. 5 απόφαση και την υπ’ αριθμ. 7 ισχύει. Ο αριθμ. 9 κέρδισε.",
       "Με την υπ' αριθμόν πέντε απόφαση και την υπ’ αριθμόν επτά ισχύει. Ο αριθμός εννέα κέρδισε."},
      // A match's minute after the singular article is its ordinal.
      {"Σκόραρε στο 45΄ και από το 60′, κάθε 10΄.",
       "Σκόραρε στο τεσσαρακοστό πέμπτο λεπτό και από το εξηκοστό λεπτό, κάθε δέκα λεπτά."},
      // ... written with the keyboard's apostrophe too (only after the article).
      {"Σκόραρε στο 60' και το 45’, ύψος 6'.",
       "Σκόραρε στο εξηκοστό λεπτό και το τεσσαρακοστό πέμπτο λεπτό, ύψος έξι."},
      // The added time after it is said with συν and no λεπτά after it.
      {"Σκόραρε στο 90+2΄ και στο 45+1′, 5+2΄ αργότερα.",
       "Σκόραρε στο ενενήντα συν δύο και στο σαράντα πέντε συν ένα, πέντε συν δύο λεπτά αργότερα."},
      // A plus after a number with none after it is the amount and more, the
      // number agreeing with the word after the plus (τρία συν was said);
      // between numbers it stays συν.
      {"Για 3+ παίκτες, ακατάλληλο 18+ και 3+4 ή 3 + 4.",
       "Για τρεις και πάνω παίκτες, ακατάλληλο δεκαοκτώ και πάνω και τρία συν τέσσερα ή τρία συν τέσσερα."},
      // An account number after its country's capitals, digit by digit.
      {"Λογαριασμός GR16 0110 1250 και GR1601101250000, όχι GR16.",
       "Λογαριασμός GR ένα έξι μηδέν ένα ένα μηδέν ένα δύο πέντε μηδέν και GR ένα έξι μηδέν ένα ένα "
       "μηδέν ένα δύο πέντε μηδέν μηδέν μηδέν μηδέν, όχι GR δεκαέξι."},
      // A registered parcel's nine digits between its capitals, digit by
      // digit (read as millions).
      {"Δέμα RE123456789GR.", "Δέμα RE ένα δύο τρία τέσσερα πέντε έξι επτά οκτώ εννέα GR."},
      // Letters Greek says by their names, a key's name, and a price or a
      // concentration per a unit or a span, where the slash was named.
      {"Ο ΦΠΑ και ο ΑΦΜ, πατήστε Ctrl.", "Ο φι πι α και ο α φι μι, πατήστε κοντρόλ."},
      // Cars an ad names, as Greek says them, not by their English reading.
      {"Πωλείται Fiat Punto, Peugeot και Citroën.", "Πωλείται φίατ πούντο, πεζό και σιτροέν."},
      // An energy label's class: its A is the alpha (έι was said).
      {"Ψυγείο A+++ ή A+, πλυντήριο A++.", "Ψυγείο άλφα συν συν συν ή άλφα συν, πλυντήριο άλφα συν συν."},
      {"Γράψτε στο info@example.gr.", "Γράψτε στο ίνφο παπάκι example τελεία gr."},
      // A listing's bedrooms, a timetable's and a match's minutes written
      // with the prime or the tonos (υ/δ was spelled, the mark dropped).
      {"Διαμέρισμα 2 υ/δ και 1 υ/δ, κάθε 10΄ και σε 1′.",
       "Διαμέρισμα δύο υπνοδωμάτια και ένα υπνοδωμάτιο, κάθε δέκα λεπτά και σε ένα λεπτό."},
      {"Ενοίκιο 500 €/μήνα, 3 €/kg, 2 mol/l και 90 mg/dl.",
       "Ενοίκιο πεντακόσια ευρώ ανά μήνα, τρία ευρώ ανά κιλό, δύο μολ ανά λίτρο και ενενήντα χιλιοστόγραμμα ανά "
       "δεκατόλιτρο."},
      // ... and a price per an amount of a unit (the slash was named).
      {"Τιμή 3,95 €/100 γρ.", "Τιμή τρία κόμμα ενενήντα πέντε ευρώ ανά εκατό γραμμάρια."},
      // A period parts a clock time only before the part of the day.
      {"Στις 10.30 π.μ. και στις 8 μ.μ.", "Στις δέκα και τριάντα προ μεσημβρίας και στις οκτώ μετά μεσημβρίας."},
      // A hyphen after the meridiem runs a range (it was the next number's
      // minus).
      {"Ανοιχτά 9 π.μ.-9 μ.μ.", "Ανοιχτά εννέα προ μεσημβρίας έως εννέα μετά μεσημβρίας."},
      // Abbreviations in the case of their article.
      {"Η κα Παπά μένει στην οδ. Ερμού.", "Η κυρία Παπά μένει στην οδό Ερμού."},
      {"Είπα στον κ. Παπά της οδ. Ερμού.", "Είπα στον κύριο Παπά της οδού Ερμού."},
      // Dates: the first of a month is its ordinal; 1/13/2027 is no date.
      {"Στις 1/1/2027 και 25.3.2027.",
       "Στις πρώτη Ιανουαρίου δύο χιλιάδες είκοσι επτά και είκοσι πέντε Μαρτίου δύο χιλιάδες είκοσι επτά."},
      {"Την 1 Μαΐου και την 1 Οκτ. και 1 μήλο.", "Την πρώτη Μαΐου και την πρώτη Οκτωβρίου και ένα μήλο."},
      // Any other day in the gender of η ημέρα (τρία, δεκατέσσερα were said).
      {"Στις 3/1/2027, στις 14 Μαρτίου, 21 Ιουνίου και την Παρασκευή 13/3.",
       "Στις τρεις Ιανουαρίου δύο χιλιάδες είκοσι επτά, στις δεκατέσσερις Μαρτίου, είκοσι μία Ιουνίου και την "
       "Παρασκευή δεκατρείς Μαρτίου."},
      // A date parted by hyphens, with its year (read as three numbers).
      {"Αθήνα 12-01-2027 και 1.598 cc.",
       "Αθήνα δώδεκα Ιανουαρίου δύο χιλιάδες είκοσι επτά και χίλια πεντακόσια ενενήντα οκτώ κυβικά εκατοστά."},
      // Two days and months with a dash between them are a span of dates
      // (each slash was named); a dose's fractions so written are not.
      {"Ζυγός 23/9 - 22/10, Κριός 21/3-19/4, ανοιχτά 1/7 – 31/8 και 3/4 - 1/2 δόσης.",
       "Ζυγός είκοσι τρεις Σεπτεμβρίου έως είκοσι δύο Οκτωβρίου, Κριός είκοσι μία Μαρτίου έως δεκαεννέα Απριλίου, "
       "ανοιχτά πρώτη Ιουλίου έως τριάντα μία Αυγούστου και τρία κάθετος τέσσερα - ένα κάθετος δύο δόσης."},
      // The second may close the span with the year (the first's slash was
      // named).
      {"Μισθοδοσία 1/12-31/12/2026.", "Μισθοδοσία πρώτη Δεκεμβρίου έως τριάντα μία Δεκεμβρίου δύο χιλιάδες είκοσι "
       "έξι."},
      // ... and so are days before one day and month (the first was a count,
      // the second a fraction); a fraction's number before one is none.
      {"Κλειστό 24-26/12, 5–7/2/2027 και 1/2-3/4 δόσης.",
       "Κλειστό είκοσι τέσσερις έως είκοσι έξι Δεκεμβρίου, πέντε έως επτά Φεβρουαρίου δύο χιλιάδες είκοσι επτά "
       "και ένα κάθετος δύο έως τρία κάθετος τέσσερα δόσης."},
      // ... and one written year first, as a log writes it; a month past
      // twelve and two years stay numbers.
      {"Αρχείο 2027-01-04, 2024-13-01 και 1990-2000.",
       "Αρχείο τέσσερις Ιανουαρίου δύο χιλιάδες είκοσι επτά, δύο χιλιάδες είκοσι τέσσερα δεκατρία μηδέν ένα και "
       "χίλια εννιακόσια ενενήντα έως δύο χιλιάδες."},
      // A colon after a clock's minutes that no digit follows is the text's.
      {"ΕΡΤ1, 21:00: Ειδήσεις.", "ΕΡΤ1, είκοσι μία: Ειδήσεις."},
      // A race's time with its seconds, one digit of hours (its minutes and
      // seconds were read as a clock): a part of none is left out.
      {"Τερμάτισε σε 2:05:30 και 1:00:01.",
       "Τερμάτισε σε δύο ώρες, πέντε λεπτά και τριάντα δευτερόλεπτα και μία ώρα και ένα δευτερόλεπτο."},
      // Two digits of hours are a clock's with its seconds, as a log writes it.
      {"Σφάλμα στις 10:15:32 και 09:05:00.",
       "Σφάλμα στις δέκα και δεκαπέντε και τριάντα δύο δευτερόλεπτα και εννέα και πέντε."},
      // Initials: their periods are neither named between the letters nor
      // a sentence's end before a name; the last one ends the text.
      {"Η Ε.Ε. αποφάσισε και η Ε.Ε αποφάσισε.", "Η Ε Ε αποφάσισε και η Ε Ε αποφάσισε."},
      {"Ο Γ. Παπάς και ο Γ.Παπάς ήρθαν.", "Ο Γ Παπάς και ο Γ Παπάς ήρθαν."},
      {"Ήρθε το Κ.Κ.Ε.", "Ήρθε το Κ Κ Ε."},
      // Signs the program would name, by their Greek names.
      {"Το 5 % και το # και το @.", "Το πέντε τοις εκατό και το δίεση και το παπάκι."},
      // Right before a number the number sign is the number's word, and the
      // section sign doubled its plural, said once (δίεση, and παράγραφος
      // twice, were said).
      {"Ο σκύλος #14 και οι §§ 7 και 9.", "Ο σκύλος αριθμός δεκατέσσερα και οι παράγραφοι επτά και εννέα."},
      {"Ο λόγος 3:1 και 1.50.", "Ο λόγος τρία άνω και κάτω τελεία ένα και ένα τελεία πενήντα."},
      {"Πήρα 3,5 κιλά.", "Πήρα τρία κόμμα πέντε κιλά."},
      {"Το 1/2 και το 5 * 3 και το $.", "Το ένα κάθετος δύο και το πέντε αστερίσκος τρία και το δολάριο."},
      // A hexadecimal code is spelled (its x was the product's sign); a
      // zero inside a word or digits too few are no code.
      {"Σφάλμα 0x80070005 και 0xFF, όχι 0x5.",
       "Σφάλμα μηδέν εξ οκτώ μηδέν μηδέν επτά μηδέν μηδέν μηδέν πέντε και μηδέν εξ εφ εφ, όχι μηδέν επί πέντε."},
      // An equation's unknown is χι (the English letter was said), and the
      // dash before it πλην; an option's x and a product's keep theirs.
      {"Λύστε 3x + 5 = 20 και 10 - x = 4.", "Λύστε τρία χι συν πέντε ίσον είκοσι και δέκα πλην χι ίσον τέσσερα."},
      // ... and so is a lone x after a Greek word (English named the letter);
      // in a Latin word it stays the word's.
      {"Η τιμή του x και για κάθε x, όχι το xbox.", "Η τιμή του χι και για κάθε χι, όχι το xbox."},
      {"Λύστε 2x - 4 = 10 και x - 1 = 2.", "Λύστε δύο χι πλην τέσσερα ίσον δέκα και χι πλην ένα ίσον δύο."},
      // The unknown less a number is a difference with no equation too (the
      // minus was lost), and a number ending in its half a term of one.
      {"Στο x - 3 βάλτε 5 και x-1 > 0.", "Στο χι πλην τρία βάλτε πέντε και χι πλην ένα μεγαλύτερο από μηδέν."},
      {"Είναι 3½ - 2 = 1½.", "Είναι τρία και μισό πλην δύο ίσον ένα και μισό."},
      {"Ένα 5x10 και ls -x.", "Ένα πέντε επί δέκα και ls -x."},
      // A half written against its number, in the gender of what it counts
      // (three and one second was read), and a chess score of halves; a
      // larger number after the dash makes a range (the dash was a minus).
      {"Διαρκεί 3½ ώρες, 2½ χρόνια και 1½ μήνα.",
       "Διαρκεί τρεις και μισή ώρες, δύο και μισό χρόνια και ένα και μισό μήνα."},
      {"Έληξε 2½-1½ στο σκάκι.", "Έληξε δύο και μισό ένα και μισό στο σκάκι."},
      {"Ισοπαλία 1½-1½ στο σκάκι.", "Ισοπαλία ένα και μισό ένα και μισό στο σκάκι."},
      // So is a whole number after the half that runs down (μείον was read),
      // but for an equation's difference.
      {"Έληξε 3½-2 και 3½-2 = 1½.", "Έληξε τρία και μισό δύο και τρία και μισό μείον δύο ίσον ένα και μισό."},
      {"Διαρκεί 2½-3 ώρες ή 1½-2½ ώρες ή 2½-10 λεπτά.",
       "Διαρκεί δύο και μισή έως τρεις ώρες ή μία και μισή έως δύο και μισή ώρες ή δύο και μισό έως δέκα λεπτά."},
      // Microlitres with the Greek mu and with the micro sign; the sign
      // alone is named. A wine's alcohol by volume (vol was English, and
      // its period ended the sentence).
      {"Βάλτε 1 μl, 5 µl και µ.", "Βάλτε ένα μικρόλιτρο, πέντε μικρόλιτρα και μι."},
      // Micrometres and micrograms so too (the letters were named).
      {"Φίλτρο 5 µm, 1 μm, 20 µg και 1 μg.",
       "Φίλτρο πέντε μικρόμετρα, ένα μικρόμετρο, είκοσι μικρογραμμάρια και ένα μικρογραμμάριο."},
      // Microvolts, microamperes and millivolts (the letters were named).
      {"Σήμα 3 µV, 1 μV, 2 µA και 5 mV.", "Σήμα τρία μικροβόλτ, ένα μικροβόλτ, δύο μικροαμπέρ και πέντε μιλιβόλτ."},
      // A capacitor's farads and a noise level's decibels after their number
      // (spelled or named); alone the letters stay.
      {"Πυκνωτής 100 nF, 10 µF, 1 μF, 22 pF, θόρυβος 48 dB, το dB.",
       "Πυκνωτής εκατό νανοφαράντ, δέκα μικροφαράντ, ένα μικροφαράντ, είκοσι δύο πικοφαράντ, θόρυβος σαράντα οκτώ "
       "ντεσιμπέλ, το dB."},
      {"Απόκριση 5 ms ή 1 ms.", "Απόκριση πέντε χιλιοστά του δευτερολέπτου ή ένα χιλιοστό του δευτερολέπτου."},
      // A count per a unit against its number (the slash was named and the
      // unit spelled); a fraction keeps its slash, a day's hours and a
      // week's days not.
      {"Λευκά 7.200/μl, 1/2 και 24/7.", "Λευκά επτά χιλιάδες διακόσια ανά μικρόλιτρο, ένα κάθετος δύο και είκοσι "
                                        "τέσσερα επτά."},
      {"Κρασί 13% vol. και 12 % vol. καλό.",
       "Κρασί δεκατρία τοις εκατό κατ' όγκο και δώδεκα τοις εκατό κατ' όγκο καλό."},
  };
  for (const auto& c : cases) {
    const std::string said = phonemes(c.words);
    EXPECT_NE(said, "") << c.words;
    EXPECT_EQ(phonemes(c.text), said) << c.text;
  }
}

// The words and phones of a printout, without its stress marks.
std::string phones_of(const std::string& printout) {
  std::string out;
  for (std::size_t i = 0; i < printout.size(); ++i) {
    const char c = printout[i];
    if (c == '`' && i + 1 < printout.size() && printout[i + 1] != '[') {
      while (i + 1 < printout.size() && printout[i + 1] != ' ') ++i;  // a stress level
    } else if (c == '.' && i + 1 < printout.size() && printout[i + 1] >= '0' && printout[i + 1] <= '2') {
      ++i;  // a syllable's mark and its stress
    } else if (c != '`' && c != '[' && c != ']' && c != '.') {
      if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Characters the program names itself are said as their Greek names, each
// name read as the blocks it is written in: read as letters, a name fell
// apart into its syllables and lost its Castilian phone letters (the θ of
// θαυμαστικό, the γ of παράγραφος). The phones are compared; the stress of
// the words around a name follows from what stands there.
TEST_F(GreekSpeech, NamedCharactersAreSaidAsTheirGreekNames) {
  const GreekWorker worker;
  ASSERT_TRUE(worker.ok());
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Το [1] και το {2}.", "Το ανοιχτή αγκύλη ένα κλειστή αγκύλη και το ανοιχτό άγκιστρο δύο κλειστό άγκιστρο."},
      {"Το § 5 και το ½.", "Το παράγραφος πέντε και το ένα δεύτερο."},
      {"Το 6 ÷ 3 και το ©.", "Το έξι διά τρία και το πνευματικά δικαιώματα."},
      {"Το ™ και το ®.", "Το εμπορικό σήμα και το σήμα κατατεθέν."},  // the trade mark was unsaid
      {"Ναι!!όχι", "Ναι θαυμαστικό θαυμαστικό όχι"},  // a run of marks inside a word
      {"\xCE\x87", "άνω τελεία"},  // the ano teleia first in the text, a character read
  };
  for (const auto& c : cases) {
    const std::string said = phones_of(phonemes(c.words));
    EXPECT_NE(said, "") << c.words;
    EXPECT_EQ(phones_of(phonemes(c.text)), said) << c.text;
  }
}

// A phonetic block the program refuses (its first symbol a blank) is read
// out as characters up to the blank, and what follows it is read: the
// refused block left its bounds on the phone stream, and after a word, with
// a run of blanks before a digit, the word builder could not project its
// word there (a rule error, the rest of the text lost).
TEST_F(GreekSpeech, ARefusedBlockIsReadOutAndTheRestIsSaid) {
  const GreekWorker worker;
  ASSERT_TRUE(worker.ok());
  const struct {
    const char *text, *before, *after;
  } cases[] = {
      {"x `[  0]", "x", "μηδέν κλειστή αγκύλη"},
      {"x `[ 0]", "x", "μηδέν κλειστή αγκύλη"},
      {"a `[  1] b", "a", "ένα κλειστή αγκύλη b"},
      {"a `[\t\t0] b", "a", "μηδέν κλειστή αγκύλη b"},
  };
  for (const auto& c : cases) {
    const std::string before = phones_of(phonemes(c.before)), after = phones_of(phonemes(c.after));
    ASSERT_NE(before, "") << c.before;
    ASSERT_NE(after, "") << c.after;
    const std::string said = phones_of(phonemes(c.text));
    // The backquote and the bracket are said between the two.
    EXPECT_GT(said.size(), before.size() + after.size() + 2) << c.text << ": " << said;
    EXPECT_EQ(said.substr(0, before.size() + 1), before + " ") << c.text << ": " << said;
    EXPECT_TRUE(said.size() > after.size() && said.substr(said.size() - after.size() - 1) == " " + after)
        << c.text << ": " << said;
  }
}

// Words joined by hyphens or slashes past a token's length (the program
// reads at most 100 characters at a time, and every Greek word is a block
// of its own): each word is said; the block the cut fell in was lost.
TEST_F(GreekSpeech, AJoinedRunLongerThanATokenLosesNoWord) {
  const GreekWorker worker;
  ASSERT_TRUE(worker.ok());
  const struct {
    const char *joined, *spaced;
  } cases[] = {
      {"Ο-κ.-Παπαδόπουλος-μένει-στον-2ο-όροφο.", "Ο κ. Παπαδόπουλος μένει στον 2ο όροφο."},
      {"Τυρί1/2/3/4 κλπ.", "Τυρί ένα κάθετος δύο κάθετος τρία κάθετος τέσσερα κλπ."},
  };
  for (const auto& c : cases) {
    const std::string said = phones_of(phonemes(c.spaced));
    EXPECT_NE(said, "") << c.spaced;
    EXPECT_EQ(phones_of(phonemes(c.joined)), said) << c.joined;
  }
}

// A word longer than a block the program reads whole (512 characters
// wherever it falls in a token): its block was cut, and the program read
// the halves' characters by name (τελεία μηδέν μπα ...) and lost the word.
// It is said in its syllables, and at the room, glued to the words before
// it, still as one word.
TEST_F(GreekSpeech, AWordLongerThanABlockIsSaidNotItsCharacters) {
  const GreekWorker worker;
  ASSERT_TRUE(worker.ok());
  auto repeat = [](const char* s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  const struct {
    std::string text, spaced;
  } cases[] = {
      {"Το " + repeat("αβ", 160) + " είναι λέξη.", "Το α " + repeat("βα ", 158) + "βαβ είναι λέξη."},
      {repeat("γα-", 12) + "--" + repeat("αβ", 127) + "γ είναι λέξη.",
       repeat("γα ", 12) + repeat("αβ", 127) + "γ είναι λέξη."},
  };
  for (const auto& c : cases) {
    const std::string said = phones_of(phonemes(c.text.c_str()));
    EXPECT_EQ(said, phones_of(phonemes(c.spaced.c_str()))) << c.text;
    EXPECT_EQ(said.find("t e l i a"), std::string::npos) << c.text;
    EXPECT_NE(said.find("ine leksi"), std::string::npos) << said;
  }
}

// The ano teleia is the Greek semicolon, a pause wherever it follows
// something: written straight before a word it was read as the program's
// semicolon named (ερωτηματικό), and after a blank by its own name.
TEST_F(GreekSpeech, TheAnoTeleiaIsAPauseWhereverItStands) {
  const GreekWorker worker;
  ASSERT_TRUE(worker.ok());
  const struct {
    const char *text, *said;
  } cases[] = {
      {"Ναι\xCE\x87 όχι", " `[.1ne]; `[.1o.0ji]"},
      {"Ναι\xCE\x87όχι", " `[.1ne]; `[.1o.0ji]"},  // straight between two words
      {"Ναι\xC2\xB7όχι", " `[.1ne]; `[.1o.0ji]"},  // as normalisation writes it
      {"Ναι \xCE\x87όχι", " `[.1ne]; `[.1o.0ji]"},
      {"Ναι \xC2\xB7 όχι", " `[.1ne]; `[.1o.0ji]"},
      {"Ναι\xCE\x87", " `[.1ne];"},  // at the text's end
      {"Ναι \xC2\xB7", " `[.1ne];"},
      {"Είναι 5\xCE\x87όχι", " `1 `[.1i.0ne] `2 `[.1pen.0de]; `[.1o.0ji]"},  // after a number
  };
  for (const auto& c : cases) EXPECT_EQ(phonemes(c.text), c.said) << c.text;
}

// A mark written straight before a word, the blank after it left out, is
// read as the writer's pause, as it is with the blank: the program names
// punctuation inside a word, and read so a comma between two Greek words
// said κόμμα.
TEST_F(GreekSpeech, AMarkGluedBeforeAWordIsReadAsWithItsBlank) {
  const GreekWorker worker;
  ASSERT_TRUE(worker.ok());
  const struct {
    const char *glued, *spaced;
  } cases[] = {
      {"Ναι,όχι.", "Ναι, όχι."},     {"Ναι.Όχι.", "Ναι. Όχι."},     {"Ναι!όχι", "Ναι! όχι"},
      {"Ναι;όχι", "Ναι; όχι"},       {"Ναι,ok.", "Ναι, ok."},       {"Ok,όχι.", "Ok, όχι."},
      {"Είναι 5,όχι 6.", "Είναι 5, όχι 6."},
  };
  for (const auto& c : cases) {
    const std::string said = phonemes(c.spaced);
    EXPECT_NE(said, "") << c.spaced;
    EXPECT_EQ(phonemes(c.glued), said) << c.glued;
  }
}

// A typographic apostrophe inside a Latin word is the word's apostrophe,
// as the plain one is: "don’t" was read as "don" and a word "t". After the
// word, before a blank, it is still a quote (the quoted word's own
// neighbours then differ, as with any quote).
TEST_F(GreekSpeech, ATypographicApostropheInsideALatinWordKeepsTheWordWhole) {
  const GreekWorker worker;
  ASSERT_TRUE(worker.ok());
  const struct {
    const char *typed, *plain;
  } cases[] = {
      {"Είπε don\u2019t τώρα.", "Είπε don't τώρα."},
      {"Είπε don\u02BCt τώρα.", "Είπε don't τώρα."},
      {"Είπε don\u00B4t τώρα.", "Είπε don't τώρα."},
      {"Το L\u2019Oreal εδώ.", "Το L'Oreal εδώ."},
  };
  for (const auto& c : cases) {
    const std::string said = phonemes(c.plain);
    EXPECT_NE(said, "") << c.plain;
    EXPECT_EQ(phonemes(c.typed), said) << c.typed;
  }
}

// Greek γ before a front vowel is the palatal fricative wherever it stands:
// the Castilian program makes its y an affricate at a word's start and
// after a consonant, which Greek says nowhere (γεια, γυναίκα, γη, after
// the r of πάρεργοι), while Castilian keeps its own (yo, con yeso).
TEST_F(GreekSpeech, GammaBeforeAFrontVowelIsThePalatalFricativeEverywhere) {
  struct Case {
    int32_t dialect;
    const char *text, *part;
  };
  for (const Case& c : {Case{kavro61_greek, "Γεια σου.", "`[.1Ya]"}, Case{kavro61_greek, "Η γυναίκα.", "`[.0Yi.1ne"},
                        Case{kavro61_greek, "Η γη.", "`[.1Yi]"}, Case{kavro61_greek, "Οι πάρεργοι.", "rer.0Yi]"},
                        Case{0x20000, "Yo.", "`[.1Lo]"}, Case{0x20000, "Con yeso.", "`[.1Le.0so]"}}) {
    char printout[1024] = {};
    kavro61_request r = phoneme_request(c.dialect, c.text, printout, sizeof printout);
    kavro61_result result{};
    ASSERT_EQ(kavro61_generate(&r, &result), 0) << c.text;
    EXPECT_NE(std::string(printout).find(c.part), std::string::npos) << c.text << ": " << printout;
  }
}

}  // namespace
