// Prefixes and compounds through the whole program: words no dictionary
// holds are split into a prefix and a root or into two roots, so that each
// part gets its own pronunciation, with the pronouncing dictionaries bound
// (the parts come from them) and without them (the letter rules pronounce
// every part).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/letters/letter_accuracy.h"
#include "tests/Engine/Languages/enus61/us_english.h"
#include "tests/Engine/Languages/enus61/words/lexicon_words.h"

namespace {

namespace lw = enus61_lexicon_words;

// One row of the tables that the pronunciation tests share. A row holds for the reading as a
// whole, so one changed vowel, a flap in place of a t or a lost consonant fails it.
struct Case {
  // Lower-case letters without blank or punctuation. The dictionary test compares this same string
  // with the letters of the word tokens and adds the full stop itself.
  const char* word;
  // The phones with exactly one blank between two of them and none at the ends, since joined()
  // builds the other side that way. A doubled blank in a row would fail although the phones agree.
  const char* phones;
  // Printed only when the row fails. It names the decision that the word stands for, so that a
  // failure points at a rule and not just at a word.
  const char* why;
};

// Covers both directions of each decision: words that must be split, and words that look alike and
// must stay whole. A prefix set widened for one word therefore shows up here as a failure of its
// neighbour, as with restate, which is split, beside restore, which is not. When a set changes,
// read the rows around the failing one before altering an expected reading.
TEST(PrefixesAndCompounds, SplitWordsTakeTheLetterRulesPronunciationOfEachPart) {
  // One program speaks the whole table in order, so a row can also fail through what an earlier
  // word left behind. To tell the two apart, try the failing word alone.
  enus61_accuracy::Runner run;
  // An ASSERT, because it leaves the test at once: with a program that did not start, the long
  // table would fail row by row and hide the real cause.
  ASSERT_TRUE(run.ready());
  const Case cases[] = {
      // Non-lexical prefixes stripped by the tagging pass.
      {"unhappy", "x n h A p i", "un- with the vowel of cut"},
      {"uninformed", "x n I n f c r m d", "un- before a vowel where a prefix may end, in- behind it; -ed cut off"},
      {"rewrite", "r i r a y t", "re- before a root of its own"},
      {"retract", "r i t r A k t", "re- before a Latin root that is no part of it"},
      {"regroup", "r i g r u p", "re- where a root beginning (regret) is no longer refused"},
      {"rejoin", "r i d Z c y n", "and so before rejo-"},
      {"relived", "r i l I v d", "and before reli-, now that only the Latin roots' beginnings (religion) stop it"},
      {"resounding", "r i s A w n d X G", "and before reso- (resonate keeps its re-)"},
      {"nonplussed", "n a n p l H s t", "non- before pl"},
      {"nonstop", "n a n s t a p", "non- before a beginning its set lists"},
      {"nonsmoker", "n a n s m o k R", "non- kept in the word before smok, which reads it whole"},
      {"afloat", "x f l o t", "a-, reduced, before a consonant and a root of its set"},
      {"disloyal", "d X s l c y x l", "dis-, reduced"},
      {"photomicrograph", "f o F o m a y k r o g r A f", "two scientific prefixes in a row"},
      // Prefixes inside the word, where no outer one stands before them.
      {"overdraft", "o v R d r A f t", "over- before a root of its own"},
      {"forefront", "f c r f r H n t", "fore-, the e silent"},
      {"misstep", "m X s s t E p", "mis- before a root its set lists, both s's spoken"},
      {"pretend", "p r i t E n d", "pre- before a root its set lists, the root stressed"},
      {"inherit", "I n h E r X t", "in- likewise"},
      {"delude", "d X l u d", "de- likewise, reduced before the stressed root"},
      {"inciting", "I n s a y F X G", "in- before a stressed root; -ing cut off"},
      {"imploring", "I m p l c r X G", "im- likewise"},
      {"illusions", "I l u Z x n z", "il- likewise, one l spoken"},
      {"deplores", "d X p l c r z", "de- likewise"},
      {"divert", "d a y v R t", "di- likewise, with the vowel of bite"},
      {"dioxin", "d a y a k s X n", "di- before a root of its own"},
      {"diagonals", "d a y A g x n x l z", "di- before ag, with the vowel of bite"},
      {"coheres", "k o h i r z", "co- before a root its set lists"},
      {"coequal", "k o i k w x l", "and so"},
      {"debrief", "d X b r i f", "de- before a root of its own"},
      {"defaced", "d X f e s t", "and so"},
      {"dilithium", "d a y l I T i x m", "di- likewise, with the vowel of bite"},
      {"include", "I n k l u d", "in- likewise"},
      {"indivisible", "I n d X v X s x b x l", "in- before a root its set does not list: no strip"},
      {"indescribable", "I n d X s k r a y b x b x l", "nor before des-, though indefinite and independent are split"},
      {"impolite", "I m p x l a y t", "nor im- before pol-, though important and impose are split"},
      {"prevented", "p r X v E n t X d", "nor pre- before vent, though prevention and preview are split"},
      {"predicted", "p r X d I k t X d", "nor before dict in the forms of predict, though predictor is split"},
      {"predatory", "p r E F x t c r i", "nor before dat, though predate is split"},
      {"predicates", "p r E F X k e t s", "nor before dicat, though predicament is split"},
      {"predecessor", "p r E F X s X s R", "nor before decess, though predefined and predetermine are split"},
      {"presages", "p r E s X d Z X z", "nor before sag, though presale is split"},
      {"preferences", "p r E f R x n s X z", "nor before feren, though preferred and prefect are split"},
      {"predecessors", "p r E F X s X s R z", "nor before decess, though predetermine is split"},
      {"invaders", "I n v e F R z", "in- before a stressed root its set lists"},
      {"imploded", "I m p l o F X d", "im- likewise"},
      {"implicated", "I m p l X k e F X d", "but not before plica, which takes the stress on im-"},
      {"deschamps", "d E S x m p s", "nor de- before sch, the letters of French names"},
      {"transfused", "t r A n s f y u z d", "trans- before a root of its own"},
      {"installer", "I n s t c l R", "in- before a root of its own"},
      {"infused", "I n f y u z d", "in- before a stressed root its set lists"},
      {"trireme", "t r a y r i m", "tri- likewise"},
      {"preseason", "p r i s i z x n", "pre- likewise"},
      {"binational", "b a y n e S x n x l", "bi- likewise"},
      {"submerged", "s x b m R d Z d", "sub-, reduced before a stressed root its set lists"},
      {"subscribes", "s x b s k r a y b z", "and so"},
      {"subsequently", "s H b s X k w X n t l i", "but not before sequ, which takes the stress on sub-"},
      {"miniskirt", "m I n i s k R t", "mini- before a root of its own; only minist- (minister) keeps it whole"},
      {"polygraph", "p a l i g r A f", "poly- likewise; polygamy and polygon keep it"},
      {"antidumping", "A n t i d H m p X G", "anti- likewise; antidote keeps it"},
      {"contain", "k x n t e n", "con-, reduced before the stressed root"},
      {"complain", "k x m p l e n", "com- likewise"},
      {"contravene", "k a n t r x v i n", "contra- is tried before con-"},
      {"compensate", "k a m p X n s e t", "a root its set keeps whole takes the stress on com-"},
      {"combines", "k x m b a y n z", "com- before a stressed root; only combination keeps it whole"},
      {"constituent", "k x n s t I t S u x n t", "con- likewise; constitute and constitution keep it whole"},
      {"monoplanes", "m a n x p l e n z", "mono- before a root of its own; only monopoly keeps it whole"},
      {"internet", "I n t R n E t", "inter- before a root of its own; internal and interned keep it whole"},
      {"minimills", "m I n i m I l z", "mini- likewise; minimal and minimum keep it whole"},
      {"macauley", "m x k c l i", "mac- before a name; macabre and macaroni read whole"},
      {"vandamme", "v A n d A m", "van- likewise, though vandal keeps it whole"},
      {"mackay", "m x k e", "mac- before a k, one k spoken; mackerel and Mackenzie read whole"},
      {"macallister", "m x k A l X s t R", "mac- before a name; only Macaluso keeps it"},
      {"macarthur", "m x k a r T R", "and so; macaroni keeps it whole"},
      {"maccallum", "m x k A l x m", "one c spoken; Maccabee keeps mac- whole"},
      {"mackinnon", "m x k I n x n", "mac- before a k, one k spoken; mackintosh reads whole"},
      {"intracranial", "I n t r x k r e n i x l", "intra- before a root of its own; only intractable keeps it whole"},
      // ... and words that look so but keep their letters.
      {"unison", "y u n X s x n", "the Latin uni- is no un-"},
      {"unicorn", "y u n X k R n", "listed whole"},
      {"undulate", "H n d Z X l e t", "undul- is no un- word"},
      {"telexed", "t E l E k s t", "nor is telex a tele- word"},
      {"distancing", "d I s t x n s X G", "the beginning distan- is no dis-"},
      {"dissipated", "d I s X p e F X d", "nor is dissi-: one s spoken"},
      {"distaste", "d X s t e s t", "but dis- goes before taste"},
      {"district", "d I s t r X k t", "and stays before trict"},
      {"conroe", "k a n r o", "before an r con- would be cor-: no prefix"},
      {"conklin", "k a G k l X n", "nor is it one before k or l"},
      {"compromised", "k a m p r x m a y z d", "the stress on com-: kept whole"},
      {"comparable", "k a m p R x b x l", "and so, though compare has it on the root"},
      {"complicates", "k a m p l X k e t s", "and so"},
      {"compost", "k a m p o s t", "and so"},
      {"contemplating", "k a n t x m p l e F X G", "and so"},
      {"contemplative", "k x n t E m p l e F X v", "but con- goes where the root takes the stress"},
      {"contacted", "k a n t A k t X d", "contact takes the stress on con- in all its forms: kept whole"},
      {"underling", "H n d R l X G", "the whole word gives under- its stress"},
      {"interval", "I n t R v x l", "no inter- before val"},
      {"mistress", "m I s t r x s", "nor mis- before tress, though mistrust, mistreat and mistrial keep theirs"},
      {"overpowered", "o v R p A w R d", "the whole word gives over- its stress"},
      {"none", "n H n", "one syllable is never stripped"},
      {"recognize", "r E k x g n a y z", "a Latin root with its re-"},
      {"resonate", "r E z x n e t", "and so, re- taking the stress"},
      {"restate", "r i s t e t", "though restate is split"},
      {"restore", "r X s t c r", "but a re- root the lexical-prefix set lists stays whole, its re- unstressed"},
      {"rearing", "r I r X G", "and a root of one syllable (rear) keeps its re-"},
      {"reaper", "r i p R", "and so does a root whose letters are no re- word"},
      {"republican", "r X p H b l X k x n", "and so"},
      {"regnier", "r E g n i R", "and so: no re- word begins regn"},
      {"revenge", "r i v E n d Z", "re- before a root its set no longer refuses (revert and reveal keep theirs)"},
      {"electron", "X l E k t r a n", "a word of its own keeps its scientific prefix"},
      {"microbes", "m a y k r o b z", "and so does a root whose letters are no prefix"},
      {"hydroponic", "h a y d r x p a n X k", "or one that takes the stress after it"},
      // Compounds: a known final part, a known initial part, the compound
      // dictionary; a silent e inside the word and a doubled consonant at
      // the seam.
      {"blackbird", "b l A k b R d", "final part"},
      {"firefighter", "f a y r f a y F R", "the e of fire is silent inside the word"},
      {"firefighters", "f a y r f a y F R z", "initial part when the final one carries an ending"},
      {"somebody", "s H m b a F i", "final part"},
      {"stairwell", "s t e r w E l", "final part"},
      {"greenville", "g r i n v I l", "the head of a place name"},
      {"forefront", "f c r f r H n t", "initial part"},
      {"superstore", "s u p R s t c r", "initial part"},
      {"rapeseed", "r e p s i d", "a final part whose -ed is no ending"},
      {"newscast", "n u z k A s t", "final part; news voiced as a plural"},
      {"honeydew", "h H n i d u", "initial part"},
      {"nutshell", "n H t S E l", "the final part keeps its full vowel"},
      {"farmstead", "f a r m s t E d", "the head of a place or family name"},
      {"hirschfeld", "h R S f E l d", "and so"},
      {"schoolboy", "s k u l b c y", "initial part"},
      {"bookcase", "b U k k e s", "both k's are spoken across the seam"},
      {"earthquake", "R T k w e k", "compound dictionary"},
      {"grandfather", "g r A n d f a D R", "compound dictionary"},
      {"cablevision", "k e b x l v I Z x n", "initial part of a trade name"},
      {"steinmetz", "s t a y n m E t s", "initial part of a family name"},
      {"ahlgren", "a l g r E n", "the head of a family name"},
      {"tenbrink", "t E n b r I G k", "and so"},
      {"richwine", "r I t S w a y n", "and so"},
      {"warminster", "w c r m I n s t R", "final part"},
      {"motorbike", "m o F R b a y k", "initial part"},
      {"bandleader", "b A n d l i F R", "final part"},
      {"soundtrack", "s A w n d t r A k", "and so"},
      {"anteater", "A n t i F R", "the head begins with a vowel"},
      {"videotape", "v I F i o t e p", "initial part"},
      {"breathtaking", "b r E T t e k X G", "initial part when the head carries an ending"},
      {"jailbreak", "d Z e l b r e k", "the ea of the head is the one of break"},
      {"hedgehog", "h E d Z h a g", "the e of hedge is silent inside the word"},
      {"streetcar", "s t r i t k a r", "final part"},
      {"flapjack", "f l A p d Z A k", "and so"},
      {"inkjet", "I G k d Z E t", "final part"},
      {"truckload", "t r H k l o d", "and so"},
      {"flagstaff", "f l A g s t A f", "and so"},
      {"middleweight", "m I F x l w e t", "initial part"},
      {"copyrighted", "k a p i r a y F X d", "initial part when the head carries an ending"},
      {"turboprops", "t R b o p r a p s", "and so"},
      {"bandwagon", "b A n d w A g x n", "final part"},
      {"landlord", "l A n d l c r d", "final part"},
      {"forklift", "f c r k l I f t", "and so"},
      {"payroll", "p e r o l", "and so"},
      {"snapdragon", "s n A p d r A g x n", "and so"},
      {"nutcracker", "n H t k r A k R", "a final part before an ending"},
      {"heavyweight", "h E v i w e t", "initial part"},
      {"scapegoat", "s k e p g o t", "and so"},
      {"bottleneck", "b a F x l n E k", "the e of bottle is silent inside the word"},
      {"stepfather", "s t E p f a D R", "final part"},
      {"boycott", "b c y k a t", "and so"},
      {"grandad", "g r A n d A d", "and so"},
      {"nellcor", "n E l k c r", "the head of a trade name"},
      {"gladfelter", "g l A d f E l t R", "the head of a family name"},
      {"springsteen", "s p r I G s t i n", "and so"},
      {"kingsbridge", "k I G z b r I d Z", "initial part"},
      {"morimoto", "m c r i m o F o", "initial part of a Japanese name"},
      {"innermost", "I n R m o s t", "final part"},
      {"screwdriver", "s k r u d r a y v R", "and so, its i the one of drive"},
      {"stepladder", "s t E p l A F R", "and so"},
      {"manchester", "m A n t S E s t R", "the head of a place name"},
      {"shellenbarger", "S E l X n b a r g R", "the head of a family name"},
      {"opsahl", "a p s a l", "and so"},
      {"breadwinner", "b r E d w I n R", "initial part"},
      {"coveralls", "k H v R c l z", "initial part before a head with an ending"},
      {"loopholes", "l u p h o l z", "final part, its h spoken after the p of the part before"},
      {"leftwinger", "l E f t w I G g R", "final part (the g of -nger is the letters', as in finger)"},
      {"fothergill", "f H D R g I l", "the head of a family name"},
      {"shotgun", "S a t g H n", "a final part of three letters"},
      {"stagecoach", "s t e d Z k o t S", "the e of stage is silent inside the word"},
      {"hollyhock", "h a l i h a k", "initial part"},
      {"codebase", "k o d b e s", "the e of code is silent inside the word"},
      {"scuttlebutt", "s k H F x l b H t", "and so the e of scuttle"},
      {"jumbotron", "d Z H m b o t r a n", "initial part before a head its set does not list"},
      {"yellowknife", "y E l o n a y f", "initial part, the k of the head silent"},
      {"stepmother", "s t E p m H D R", "final part"},
      {"pineapple", "p a y n A p x l", "and so, the e of pine silent inside the word"},
      {"landmasses", "l A n d m A s X z", "a final part before an ending"},
      {"breakneck", "b r e k n E k", "initial part, the ea of break"},
      {"billingsley", "b I l X G z l i", "initial part of a family name, its s voiced"},
      {"allwaste", "c l w e s t", "the head of a trade name"},
      {"jetliners", "d Z E t l a y n R z", "a final part before an ending, its i long"},
      {"tablespoons", "t e b x l s p u n z", "and so, the e of table silent inside the word"},
      {"videocassette", "v I F i o k A s E t", "final part after an initial part"},
      {"wiretapping", "w a y r t A p X G", "initial part, the e of wire silent inside the word"},
      {"scorecards", "s k c r k a r d z", "and so the e of score"},
      {"thumbnail", "T H m n e l", "initial part, the b after its m silent"},
      {"frontline", "f r H n t l a y n", "initial part"},
      {"daredevils", "d e r d E v x l z", "and so, the e of dare silent inside the word"},
      {"bootlegging", "b u t l E g X G", "final part"},
      {"stepchild", "s t E p t S a y l d", "final part"},
      {"mastermind", "m A s t R m a y n d", "and so, its i long"},
      {"stockpile", "s t a k p a y l", "and so"},
      {"guideline", "g a y d l a y n", "initial part, the e of guide silent inside the word"},
      {"writeoff", "r a y t c f", "and so the e of write before a vowel"},
      {"smithkline", "s m I T k l a y n", "final part"},
      {"handicapped", "h A n d i k A p t", "a final part before an ending"},
      {"mousetrap", "m A w s t r A p", "initial part, the e of mouse silent inside the word"},
      {"safeguards", "s e f g a r d z", "a final part before an ending, the e of safe silent"},
      {"nutmeg", "n H t m E g", "a final part of three letters"},
      {"shockwaves", "S a k w e v z", "a final part before an ending, the e of wave silent"},
      {"whirlwind", "w R l w I n d", "final part, its i short"},
      {"hidebound", "h a y d b A w n d", "and so, the e of hide silent inside the word"},
      {"drawbridge", "d r c b r I d Z", "initial part"},
      {"herewith", "h i r w I T", "a final part that is a word of its own"},
      {"sportschannel", "s p c r t s t S A n x l", "final part"},
      {"petrodollars", "p E t r o d a l R z", "a final part before an ending"},
      {"scumbags", "s k H m b A g z", "initial part"},
      {"dumptruck", "d H m p t r H k", "and so"},
      {"hangovers", "h A G o v R z", "initial part before a head with an ending"},
      {"warmongering", "w c r m a G g x r X G", "a final part with an ending its set lists whole"},
      {"commonsense", "k a m x n s E n s", "final part, its e full"},
      {"northeastern", "n c r T i s t R n", "and so, as -western"},
      {"shoreline", "S c r l a y n", "initial part, the e of shore silent inside the word"},
      {"teenagers", "t i n e d Z R z", "initial part before a head with an ending"},
      {"caregivers", "k e r g I v R z", "a final part before an ending, the e of care silent"},
      {"nickname", "n I k n e m", "final part, its a long"},
      {"surnames", "s R n e m z", "a final part before an ending"},
      {"cumberbatch", "k H m b R b A t S", "the head of a family name"},
      {"manslaughter", "m A n s l c F R", "final part"},
      {"chitchat", "t S I t t S A t", "and so, the t of chit spoken before the ch"},
      {"saucepan", "s c s p A n", "initial part, the e of sauce silent inside the word"},
      {"ballyhoo", "b A l i h u", "initial part, its y full"},
      {"bamboo", "b A m b u", "a final part of three letters"},
      {"linchpin", "l I n t S p I n", "initial part"},
      {"pumpernickel", "p H m p R n I k x l", "final part, its e reduced"},
      {"sublease", "s H b l i s", "and so after a prefix, the e of -lease silent"},
      {"crestfallen", "k r E s t f c l x n", "initial part"},
      {"dreadnought", "d r E d n c t", "and so, the ea of dread short"},
      {"musburger", "m H s b R g R", "the head of a family name, its u reduced"},
      // Never split.
      {"support", "s H p c r t", "a word a search would split is listed whole"},
      {"passion", "p A S x n", "pass- begins more words that are no compounds (pass|ion)"},
      {"backward", "b A k w R d", "-ward is an ending here, not a head (back|ward)"},
      {"seasons", "s i z x n z", "the root left by -s is listed whole (sea|son)"},
      {"forensics", "f x r E n s X k s", "and so the root left by -s (fore|nsics)"},
      {"breakfast", "b r E k f X s t", "and so (break|fast), its a reduced"},
      {"briefly", "b r i f l i", "an adverb in -ly is no compound of -fly (brie|fly)"},
      {"outwards", "A w t w R d z", "nor one in -ward of out- (out|wards), as backward"},
      {"threshold", "T r E S o l d", "and so (thres|hold)"},
      {"hillock", "h I l x k", "and so (hil|lock), its o reduced"},
  };
  // An EXPECT, so that one run shows the full extent of a change to the rules. The left side is a
  // std::string, so the comparison is of contents and not of pointers. A word may stand in the
  // table twice, as forefront does among the prefixes and among the compounds; both rows must then
  // give the same phones.
  for (const Case& c : cases) EXPECT_EQ(lw::joined(run.pronounce(c.word)), c.phones) << c.word << ": " << c.why;
}

// Shows the two outcomes for a root that begins with such a prefix, both of which leave the first
// syllable weak. In bemoan the prefix is cut off; betray stays in one piece and gets its stress on
// the second syllable. The phones alone do not tell the outcomes apart (b X in both), so the
// reason in the row has to.
TEST(PrefixesAndCompounds, ARootWithALexicalPrefixSplitsOrStressesItsSecondSyllable) {
  enus61_accuracy::Runner run;
  ASSERT_TRUE(run.ready());
  const Case cases[] = {
      {"bemoan", "b X m o n", "be- split off before a root its set lists"},
      {"enrich", "E n r I t S", "and en-, the i of rich full"},
      {"aground", "x g r A w n d", "an a- word split at once"},
      {"amid", "x m I d", "a- before a one-syllable rest"},
      {"betray", "b X t r e", "kept whole, the stress on its second syllable"},
      {"circumventing", "s R k x m v E n t X G", "and so, the e of -vent full"},
  };
  for (const Case& c : cases) EXPECT_EQ(lw::joined(run.pronounce(c.word)), c.phones) << c.word << ": " << c.why;
}

// The first rows are stripped and the last ones are not, and the pairs show where the line runs:
// vanrossum gives up its van- but vannice keeps it, macpherson gives up its mac- but maccabees
// keeps it. The vowels carry the evidence: the particle Mac- is reduced (m x k), while the kept
// beginning of maccabees is full (m A k).
TEST(PrefixesAndCompounds, NameParticlesAreSaidAsPrefixesOfTheirOwn) {
  enus61_accuracy::Runner run;
  ASSERT_TRUE(run.ready());
  const Case cases[] = {
      {"mcnulty", "m x k n H l t i", "Mc- before a consonant"},
      {"mccool", "m x k u l", "the k of Mc- and the c after it are one k"},
      {"mckinny", "m x k I n i", "and so with a k after it"},
      {"macpherson", "m x k f R s x n", "Mac-"},
      {"vanrossum", "v A n r a s x m", "van-"},
      {"vanderlinde", "v A n d R l I n d", "vander- before van-"},
      {"vandenberg", "v A n d x n b R g", "vande- before a name its set lists"},
      {"vandevelde", "v A n d x v E l d", "and so"},
      {"fitzpatrick", "f I t s p A t r X k", "fitz-"},
      {"villanovan", "v I l x n o v x n", "the Spanish villa-"},
      {"laforte", "l x f c r t", "the French la- before a name its set lists"},
      {"desroches", "d e r o S X z", "and des- likewise"},
      {"prepayment", "p r i p e m x n t", "pre- before a root its set lists"},
      // Particles that stay in the word.
      {"vannice", "v A n X s", "a doubled n keeps van- whole"},
      {"maccabees", "m A k x b i z", "nor is Macc- a Mac-"},
      {"machine", "m x S i n", "mach- belongs to the root"},
      {"delaune", "d E l c n", "nor is del- before au the Spanish one"},
      {"unison", "y u n X s x n", "uni- before a Latin stem stays"},
  };
  for (const Case& c : cases) EXPECT_EQ(lw::joined(run.pronounce(c.word)), c.phones) << c.word << ": " << c.why;
}

// A split leaves the chart as the next sentence needs it: a compound
// whose second part begins with the consonant the first ends in, or with
// a letter the first part's last one is spelled with (the ph of
// loop|hole), broke every later sentence.
TEST(PrefixesAndCompounds, ASeamAtADoubledConsonantLeavesTheNextSentenceIntact) {
  // The same program has to speak butter and the split words, since the test is about what one
  // sentence leaves on the chart for the next. A new runner for each word would make it pass
  // without testing anything.
  enus61_accuracy::Runner run;
  ASSERT_TRUE(run.ready());
  // The reference reading, taken before any of the split words is spoken. It is not compared with
  // a fixed string, so a change in how butter itself is read does not fail this test.
  const std::string before = lw::joined(run.pronounce("butter"));
  // If the program gave no phones for butter at all, each later comparison would hold between two
  // empty strings, so an empty reference ends the test here.
  ASSERT_FALSE(before.empty());
  // The seams differ: in bookcase a k meets a c with the same sound, while in loophole and uphill
  // a p meets an h, which together are also the letters ph.
  for (const char* word : {"disappoint", "dissents", "bookcase", "loophole", "uphill"}) {
    // The split word must still be spoken itself. Its phones are not checked here, only that there
    // are some.
    EXPECT_FALSE(run.pronounce(word).empty()) << word;
    // Butter is spoken again after each word and not once at the end, so the first failure names
    // the word that did the damage. Failures after it may be no more than the same damage carried
    // on.
    EXPECT_EQ(lw::joined(run.pronounce("butter")), before) << "after " << word;
  }
}

// With the dictionaries bound, each part of a word they do not hold comes
// from them.
TEST(PrefixesAndCompounds, PartsOfAnUnknownWordAreLookedUpInTheDictionaries) {
  // The speaker takes its text through read_sentence and speak_sentence_words and returns the word
  // tokens found on the chart. The phones are joined below as speak() gives them, without the
  // projection that measure() applies, so these rows are written in the program's own phones.
  lw::Speaker speaker;
  ASSERT_TRUE(speaker.ready());
  const Case cases[] = {
      {"moonboat", "m u n b o t", "two dictionary roots"},
      {"mudroom", "m H d r u m", "two dictionary roots"},
      {"unsnap", "x n s n A p", "prefix and dictionary root"},
      {"reheat", "r i h i t", "prefix and dictionary root"},
  };
  for (const Case& c : cases) {
    // Stays as it is when no word token is spelled like the row's word, for instance if the text
    // came out as two words. The failure then says so and cannot be taken for a word without
    // phones.
    std::string got = "(no word)";
    // The full stop makes the word a sentence of its own, which also means that no following vowel
    // can turn its last t into a flap: moonboat ends in t. The loop runs over the returned vector,
    // which lives until the loop ends.
    for (const lw::Speaker::Word& w : speaker.speak(std::string(c.word) + "."))
      if (w.letters == c.word) got = lw::joined(w.phones);
    EXPECT_EQ(got, c.phones) << c.word << ": " << c.why;
  }
}

// The word sets and the compound dictionary must not hold held-out words:
// they would flatter the letter rules' measurement. (The prefix
// dictionaries' keys are prefixes, matched only at the front of a longer
// root.)
TEST(PrefixesAndCompounds, NoHeldOutWordIsListedInTheirSetsOrTheCompoundDictionary) {
  // Just the words of the file, for quick membership tests. Lines that are empty or begin with #
  // are skipped, and a line counts up to its first tab; a line without a tab is taken whole,
  // because find() then returns npos and substr() runs to the end.
  std::set<std::string> held_out;
  std::ifstream h(PV_HOLDOUT_FILE);
  ASSERT_TRUE(h) << PV_HOLDOUT_FILE;
  for (std::string line; std::getline(h, line);)
    if (!line.empty() && line[0] != '#') held_out.insert(line.substr(0, line.find('\t')));
  // A lower bound against a test that passes for want of data: with an empty or cut-off list no
  // word could be found in it, and the check at the end would succeed whatever the sets hold.
  ASSERT_GT(held_out.size(), 2000u);
  // Collects the offenders as "file: word" and goes on reading, so the final message can give
  // their number and one place to start.
  std::vector<std::string> listed;
  // Counts what was really compared, that is the words of the sets and the keys of the compound
  // dictionary, over the three files together. Keys of other dictionaries are not counted.
  int members = 0;
  for (const char* file : {"words/lexical_prefixes.data", "words/prefixes.data", "words/compounds.data"}) {
    std::ifstream d(std::string(PV_MODULE_DIR) + "/" + file);
    ASSERT_TRUE(d) << file;
    // What the reader remembers from line to line: whether it is inside a set, so that a "+" line
    // continues it, and whether the last "actions" line named the compound dictionary. Both start
    // anew with each file, so an open set at the end of one file cannot reach into the next.
    bool listing = false, compounds = false;
    for (std::string line; std::getline(d, line);) {
      // The line is taken apart at blanks and the first item decides its kind. On a blank line the
      // extraction fails and item stays empty, which sends the line to the branch for unknown
      // items.
      std::istringstream in(line);
      std::string item, name;
      in >> item;
      // The head of a set has three fields before its words. For "set NAME 3 inp foo bar" they are
      // read into name, number and stream, and the stream then stands before foo, so the loop at
      // the bottom takes foo and bar. The three fields must be consumed here or they would be
      // tested as words.
      if (item == "set") {
        std::string number, stream;
        in >> name >> number >> stream;
        // No continue here, on purpose of the flow: the head may already carry words, so the line
        // goes on to the loop below. A head without words makes that loop run zero times and
        // leaves the set open for the "+" lines.
        listing = true;
      } else if (item == "actions") {
        in >> name;
        // Holds until the next "actions" line, and decides whether the entries that follow are
        // compared with the held-out words or passed over.
        compounds = name == "compounds";
        listing = false;
        continue;
      } else if (item == "entry") {
        // An entry ends an open set, so a "+" line after it is not read as more words of that set.
        listing = false;
        std::string key;
        in >> key;
        // The key is compared whole, so a compound counts as listed only when its entire spelling
        // is held out, not when one of its parts is.
        if (compounds) {
          ++members;
          if (held_out.count(key) != 0) listed.push_back(std::string(file) + ": " + key);
        }
        continue;
      } else if (item != "+") {
        // Anything unknown, a blank line and a comment included, closes the set. The lines that
        // continue a set must therefore follow its head directly, with nothing but other "+" lines
        // between them.
        listing = false;
        continue;
      }
      // Only set heads and "+" lines get this far. A "+" line with no set open belongs to
      // something else and is passed over.
      if (!listing) continue;
      // Goes on from where the stream stands: behind the three head fields of a set line, or
      // behind the "+" of a continuation. The count goes up for each word, held out or not.
      for (std::string word; in >> word; ++members)
        if (held_out.count(word) != 0) listed.push_back(std::string(file) + ": " + word);
    }
  }
  // If the format of the files changed so that the reader no longer recognised their sets, nothing
  // would be compared and the list of offenders would be empty. This floor makes that case fail.
  EXPECT_GT(members, 200) << "the sets were read";
  EXPECT_TRUE(listed.empty()) << listed.size() << " held-out words, first " << (listed.empty() ? "" : listed[0]);
}

// The rules on a word laid on the chart as it stands before the word
// pass: its letters, a blank, and the root span over the letters.
class OnTheChart : public enus61_test::Program {
 protected:
  // A new instance for the next word of a table.
  void fresh() {
    // The fixture's own set-up and tear-down, called by hand between two words. They must stay a
    // pair in this order: the test framework tears down once more after the test body, so a
    // started instance has to be there when the last row is done. Marks and tokens fetched earlier
    // belong to the old instance and must be fetched again.
    TearDown();
    SetUp();
  }
  // Expects a chart with no text yet, which is why the table tests call fresh() between words. The
  // closing blank lies outside the root: for RedHat the text is seven characters long, and the
  // root runs from the mark before R to the mark after the sixth letter.
  void lay(const std::string& letters) {
    insert_text(ptr("chart_start"), ptr("input_end"), (letters + " ").c_str());
    // The root's ends are looked up after the text is inserted, because the marks between the
    // letters are there only from then on.
    set_ptr("root_start", mark_after("inp", 0));
    set_ptr("root_end", mark_after("inp", static_cast<int>(letters.size())));
  }
};

// The text stage leaves a word's letters in lower case, so this split is
// only reached by letters that keep their case.
TEST_F(OnTheChart, ACapitalSplitsAfterThreeLettersBeforeTwoLowerCaseOnes) {
  // The rows stand at the edges of the rule. RedHat has exactly the three letters that it asks for
  // before the capital, and PiHope has one fewer.
  struct Split {
    const char* word;
    int at;  // letters before the split; -1: no split
  };
  // In BlueSkyBlue the capitals after 4 and after 7 letters both qualify, and 4 is expected: the
  // first one wins. In PineHOpe the O has five letters before it and two lower-case ones after it,
  // yet the word is refused, so the search does not go on from the H to the O.
  const Split cases[] = {
      {"PineHope", 4}, {"BlueSkyBlue", 4}, {"RedHat", 3},
      {"PiHope", -1},   // fewer than three letters before the capital
      {"PineHOpe", -1}, // the capital is not followed by two lower-case letters
      {"PrsHope", -1},  // a first part of consonants only
      {"PinePl", -1},   // nor a second part
  };
  for (const Split& c : cases) {
    lay(c.word);
    // The cell in which the rule leaves the place of the split. It starts at 0, which is no mark,
    // and is looked at below only when the rule succeeds.
    const uint32_t split = ptr_cell(0, 0);
    const int32_t rc = run("splitCompoundAtUppercase", split);
    if (c.at < 0) {
      // 94 is the code for a rule that does not apply. It is checked as such, and not merely as
      // "not 0", so that a different failure is not taken for a refusal.
      EXPECT_EQ(rc, 94) << c.word;
    } else {
      EXPECT_EQ(rc, 0) << c.word;
      // Turns the mark in cell 0 into a number of letters: for PineHope the split lies before the
      // H, with the four letters of Pine in front of it.
      EXPECT_EQ(chars_before(0), c.at) << c.word;
    }
    fresh();
  }
}

// The rule looks from the given mark to the next vowel. In unstop it finds st and then o, and st
// can begin a syllable, so un- may end there. In unmpoy it finds mp before the o, which cannot. In
// unlkt it finds no vowel at all.
TEST_F(OnTheChart, APrefixMayEndBeforeAVowelOrALegalOnset) {
  struct At {
    const char* word;
    // The letters before the mark that is tried as the prefix's end, 2 in each row for the un-.
    // The rule is not asked to find this place, only to judge it.
    int at;
    // 0 where a prefix may end at the mark, 94 where it may not.
    int32_t rc;
  };
  const At cases[] = {
      {"unhappy", 2, 0},  {"unable", 2, 0},   // an empty onset is legal
      {"unstop", 2, 0},   {"untrue", 2, 0},
      {"unspry", 2, 0},   // the glide y is the vowel
      {"unlkt", 2, 94},   // only consonants follow
      {"unmpoy", 2, 94},  // mp begins no English syllable
      {"unrtoy", 2, 94},  // nor does rt
  };
  for (const At& c : cases) {
    lay(c.word);
    EXPECT_EQ(run("potential_prefix", ptr_cell(0, mark_after("inp", c.at))), c.rc) << c.word;
    fresh();
  }
}

// The name and medial strippers on a word of its own: where the root
// starts afterwards, and the marks the word takes.
class NameOnTheChart : public OnTheChart {
 protected:
  // Adds to the root span what the strippers work with besides it: a word of the same extent, and
  // its token, on which the marks for origin and plural are set. The text must be laid first, and
  // the two word pointers must be set before insert_word() reads them.
  void lay_word(const std::string& letters) {
    lay(letters);
    set_ptr("word_start", mark_after("inp", 0));
    set_ptr("word_end", mark_after("inp", static_cast<int>(letters.size())));
    insert_word(ptr("word_start"), ptr("word_end"));
  }
  // Letters before the root's start.
  int root_starts_after() const {
    // Turns the pointer into a count by trying the marks in turn. The last mark is included
    // because a root may start behind all the letters, when the prefix was the whole word. The
    // letters counted are those on the chart now, not those that were laid, which matters where a
    // rule has deleted one.
    for (int k = 0; k <= static_cast<int>(letters().size()); ++k)
      if (mark_after("inp", k) == ptr("root_start")) return k;
    // No mark of the letters matched. None of the tables expects -1, so a root pointer that has
    // gone astray fails its row.
    return -1;
  }
  std::string word_mark(const char* field) const {
    // The first word token, which is the one that lay_word() put there. at() throws if there is
    // none, where a plain index would read outside the vector.
    const uint32_t w = chart_tokens("word").at(0);
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    const int f = rvm::field_number(enus61::manifest(), "word", field);
    // The field is read as a single byte and used directly as an index into the names of its
    // values, so this helper is for one-byte fields with named values, such as origin and pl_type.
    // For a wider or unnamed field it would need the reading that Speaker::value does.
    return d.fields[f].value_names[rvm::tok_data(w)[d.field_offsets[f]]];
  }
};

TEST_F(NameOnTheChart, ParticlesAreStrippedAndMarkTheWordsOriginAndPlural) {
  struct Name {
    const char* word;
    // 0 does not mean that something was stripped: delaware gives 0 and its root still starts at
    // the first letter, because the rule recognised the stretch and decided to keep it. 94 means
    // that the rule found nothing to decide. The next field tells the two kinds of 0 apart.
    int32_t rc;
    int after;  // letters before the root's start afterwards
    // "undfn" is the value of a word that got no origin. Stripping alone does not give one:
    // fitzroyal loses its four letters and stays "undfn", whereas dupont becomes "frnch".
    const char* origin;
    // "sing" is what an unmarked word shows. The four forms of dupont separate the endings:
    // nothing gives "sing", -es gives "es", -s gives "s", and -er is no plural and leaves "sing".
    const char* plural;
  };
  // In villarreal the root starts after 6 letters and not after the 5 of villa-, because the first
  // r goes with the particle when a consonant follows it, here the second r. In villanueva an n
  // follows and the count is 5.
  const Name cases[] = {
      {"delacruz", 0, 4, "spnsh", "sing"},    // del- and a: Spanish
      {"villarreal", 0, 6, "spnsh", "sing"},  // villa- takes in the r before a consonant
      {"villanueva", 0, 5, "spnsh", "sing"},  // but not before a vowel
      {"delaware", 0, 0, "undfn", "sing"},    // a stretch its set keeps whole: no mark
      {"oberta", 0, 0, "undfn", "sing"},      // consonants and one final vowel after ober-
      {"fitzroyal", 0, 4, "undfn", "sing"},
      {"dupont", 0, 2, "frnch", "sing"},      // the listed name ends the word
      {"dupontes", 0, 2, "frnch", "es"},      // -es right after it
      {"duponts", 0, 2, "frnch", "s"},        // any other -s
      {"duponter", 0, 2, "frnch", "sing"},    // no plural ending: no plural mark
      {"dumbbell", 94, 0, "undfn", "sing"},   // a French particle before a name its set lacks
      {"vandross", 0, 4, "undfn", "sing"},    // a second-list particle before its set's name
      {"lindon", 94, 0, "undfn", "sing"},     // and before another
      {"barton", 94, 0, "undfn", "sing"},     // no particle at all
  };
  for (const Name& c : cases) {
    SCOPED_TRACE(c.word);
    lay_word(c.word);
    // The rule takes no arguments; it works on the root and word pointers that lay_word() set. The
    // three checks after it read what it left on the chart, so they have to come before fresh().
    EXPECT_EQ(run("strip_pname_prefix"), c.rc);
    EXPECT_EQ(root_starts_after(), c.after);
    EXPECT_EQ(word_mark("origin"), c.origin);
    EXPECT_EQ(word_mark("pl_type"), c.plural);
    fresh();
  }
}

TEST_F(NameOnTheChart, APrefixInsideTheWordIsStrippedWhereItsTestsAllowIt) {
  struct Medial {
    const char* word;
    // Above 0 this stands for a prefix that has already been taken off. In remclin the root mclin
    // starts after the 2 letters of re-.
    int root_from;  // letters before the root's start when the rule runs
    int32_t rc;
    // Counted in the letters still on the chart. For castleberry it is 5 although castle has six
    // letters: the rule deletes the silent t, and the root then starts after c, a, s, l and e.
    int after;
  };
  // Three results have to be kept apart. macdowell gives 0 and moves the root to 3; machinist
  // gives 0 and leaves it at 0, being recognised and kept; zebra gives 94 and leaves it too. The
  // pair remclin and mclin has the same letters in the root and differs only in what stands before
  // it.
  const Medial cases[] = {
      {"mcnulty", 0, 0, 2},      {"macdowell", 0, 0, 3},
      {"machinist", 0, 0, 0},    // a beginning its set keeps whole
      {"remclin", 2, 94, 2},     // one syllable behind a stripped prefix: refused at once
      {"mclin", 0, 0, 2},        // the same root at the word's start is stripped
      {"autopilot", 0, 0, 4},    {"autoimmune", 0, 0, 0},  // auto- only before a consonant
      {"unilateral", 0, 0, 3},   {"unified", 0, 0, 0},     // uni- kept before a Latin stem
      {"castleberry", 0, 0, 5},  // castle- loses its silent t
      {"irregular", 0, 0, 2},    // ir- before re-
      {"inked", 0, 0, 0},        // one letter and -ed after a short prefix keep it
      {"tripod", 0, 0, 3},       // tri- before p, a vowel and a consonant
      {"disembark", 0, 0, 3},    // di- takes in the s before em
      {"inact", 0, 0, 2},        // in- before a stretch its set lists
      {"indigo", 0, 0, 0},       // and not before others
      {"mc", 0, 0, 0},           // a prefix with nothing after it
      {"zebra", 0, 94, 0},       // no prefix
  };
  for (const Medial& c : cases) {
    SCOPED_TRACE(c.word);
    lay_word(c.word);
    // Must follow lay_word(), which puts the root's start at the first letter and would undo this.
    // The word's start stays where it is, so the rule can see that the root does not begin the
    // word.
    set_ptr("root_start", mark_after("inp", c.root_from));
    EXPECT_EQ(run("strip_medial_prefix"), c.rc);
    EXPECT_EQ(root_starts_after(), c.after);
    fresh();
  }
}

// Both calls work on the same laid word, so the refusal must also leave the chart as it was: the
// second call, with only the global changed, still finds blackbird whole and splits it.
TEST_F(OnTheChart, NoSearchSplitsWhileCompoundsAreNotAllowed) {
  lay("blackbird");
  set_global("compound_allowed", 0);
  EXPECT_EQ(run("potential_compound"), 94);
  set_global("compound_allowed", 1);
  EXPECT_EQ(run("potential_compound"), 0);
  fresh();
  lay("bird");
  EXPECT_EQ(run("potential_compound"), 94) << "four letters";
}

// The two searches are run by name, one at a time, so that a word which the one refuses is not
// split by the other before the result can be seen.
TEST_F(OnTheChart, TheSearchesTakeTheLongestPartAndRefuseAFirstPartOfConsonants) {
  struct Search {
    const char* word;
    const char* rule;
    int32_t rc;
    // After a split the root has shrunk to the first part, so this is the length of that part;
    // after a refusal the root is untouched and it is the length of the word, 8 for brrwater and 6
    // for lemore.
    int split;  // letters before the root's end afterwards (the first part)
  };
  // somersault can be cut after some- (4) or somer- (5), and 5 shows that the longer part is
  // taken. In brrwater the cut before water leaves brr, which has no vowel, and the search gives
  // up there. lemore would leave le, two letters, one fewer than the three of wetmore.
  const Search cases[] = {
      {"somersault", "split_initial_compound", 0, 5},  // somer- before some-
      {"schoolhouse", "split_final_compound", 0, 6},
      {"brrwater", "split_final_compound", 94, 8},  // the first qualifying split leaves only consonants
      {"wetmore", "split_final_compound", 0, 3},    // a first part of three letters
      {"lemore", "split_final_compound", 94, 6},    // is the shortest tried
  };
  for (const Search& c : cases) {
    SCOPED_TRACE(c.word);
    lay(c.word);
    // Set again for each word, because fresh() started a new instance after the one before and a
    // global set there does not carry over.
    set_global("compound_allowed", 1);
    EXPECT_EQ(run(c.rule), c.rc);
    // Stays -1 if the root's end is at none of the word's marks, a value that no row expects.
    int split = -1;
    // The mark after the last letter is included, since that is where a refused word still has its
    // root's end.
    for (int k = 0; k <= static_cast<int>(std::string(c.word).size()); ++k)
      if (mark_after("inp", k) == ptr("root_end")) split = k;
    EXPECT_EQ(split, c.split);
    fresh();
  }
}

}  // namespace
