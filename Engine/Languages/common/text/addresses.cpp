// Web and e-mail addresses, file-name extensions and path names: the
// address is rewritten into text the later handlers can read (the scheme's
// separator spoken, short labels spelled, signs read by name with a short
// break after them) and the walk reads the rewritten stretch again, with
// the address handlers held off until it has passed it.
#include <vector>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

// The kinds of character the address patterns tell apart.
enum class Char { none, letter, digit, separator, other };

// The characters right of a position, one entry per token: its kind and
// the mark after it. Reading a run once and matching on the copy
// keeps the patterns' giving back linear in the run's length.
struct Run {
  std::vector<Char> kind;
  std::vector<uint32_t> after;
};

#define ADDRESS_CHAR_USES(X)                    \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, digit, "inp.character_type=digit")   \
  X(Value, lower, "inp.letcase=lower")          \
  X(Value, upper, "inp.letcase=upper")          \
  X(Value, underscore, "inp.name=_")            \
  X(Value, hyphen, "inp.name=-")

// Reads the run of letters, digits, "_", "-" and the separator value from p.
template <class U>
Run read_run(rvm::Rule& r, const U& u, const rvm::PtrVar& p, const rvm::use::Value& separator,
             const rvm::use::Value* second = nullptr) {
  Run run;
  const rvm::PtrVar q = r.ptr_local();
  q.set(r, p.get());
  for (int n = 0; n < kMaxInputRun; ++n) {
    if (!(r.scan(q, u.inp, rvm::rightwards) && r.token_next(u.inp))) break;
    Char k = Char::none;
    if (r.is(u.letter))
      k = Char::letter;
    else if (r.is(u.digit))
      k = Char::digit;
    else if (r.is(separator) || (second != nullptr && r.is(*second)))
      k = Char::separator;
    else if (r.is(u.underscore) || r.is(u.hyphen))
      k = Char::other;
    if (k == Char::none) break;
    if (!(r.over_token() && r.keep_scan(q))) break;
    run.kind.push_back(k);
    run.after.push_back(q.get());
  }
  return run;
}

bool alnum(const Run& run, std::size_t i) { return run.kind[i] == Char::letter || run.kind[i] == Char::digit; }

// The host's letters, digits and signs after the current position.
#define HOSTNAME_USES(X)                          \
  ADDRESS_CHAR_USES(X)                            \
  X(Value, dot, "inp.name=.")                     \
  X(Set, words, "address_words")                  \
  X(Text, lead_in, "address.separator_lead_in")   \
  X(Text, name_break, "address.name_break")       \
  X(Ptr, reproc_end, "reproc_end")                \
  X(Short, reproc_active, "reproc_active")        \
  X(Short, reproc_address, "reproc_address")      \
  X(Short, language, "current_language")          \
  X(Short, spanish, "spanish")                    \
  X(Rule, spell, "spell_out_sequence")            \
  X(Rule, pronounceable, "acrotest")              \
  X(Rule, char_name, "char_name")
RVM_USES(HostnameUses, HOSTNAME_USES);
// German spells a two-letter label and, of the three-letter ones, only
// its one spelled label (www); in another language every three-letter
// label is spelled.
#define GERMAN_HOSTNAME_USES(X)                     \
  ADDRESS_CHAR_USES(X)                              \
  X(Value, dot, "inp.name=.")                       \
  X(Text, lead_in, "address.separator_lead_in")     \
  X(Text, name_break, "address.name_break")         \
  X(Text, spelled_label, "address.spelled_label")   \
  X(Ptr, reproc_end, "reproc_end")                  \
  X(Short, reproc_active, "reproc_active")          \
  X(Short, reproc_address, "reproc_address")        \
  X(Short, language, "current_language")            \
  X(Short, german, "german")                        \
  X(Rule, spell, "spell_out_sequence")              \
  X(Rule, char_name, "char_name")
RVM_USES(GermanHostnameUses, GERMAN_HOSTNAME_USES);
// Finnish spells a two-letter label but its one two-letter word, and
// says every longer label as a word.
#define FINNISH_HOSTNAME_USES(X)                    \
  ADDRESS_CHAR_USES(X)                              \
  X(Value, dot, "inp.name=.")                       \
  X(Text, lead_in, "address.separator_lead_in")     \
  X(Text, name_break, "address.name_break")         \
  X(Text, word_pair, "address.word_pair")           \
  X(Ptr, reproc_end, "reproc_end")                  \
  X(Short, reproc_active, "reproc_active")          \
  X(Short, reproc_address, "reproc_address")        \
  X(Short, language, "current_language")            \
  X(Short, finnish, "finnish_language")             \
  X(Rule, spell, "spell_out_sequence")              \
  X(Rule, char_name, "char_name")
RVM_USES(FinnishHostnameUses, FINNISH_HOSTNAME_USES);

template <class U>
bool process_hostname(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  u.reproc_end.set(r, end.get());
  u.reproc_active.set(r, u.reproc_address.get(r));
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local(), x = r.ptr_local();
  p.set(r, start.get());
  for (int n = 0; n < kMaxInputRun && p.get() != 0 && !r.same(p, end); ++n) {
    const uint32_t before = p.get();
    // The segment from p: a letter run (cut where lower case turns upper),
    // a digit run, or one other character.
    q.set(r, p.get());
    int letters = 0;
    bool all_lower = true;
    while (letters < kMaxInputRun && !r.same(q, end) && next_is(r, u, q, u.letter)) {
      const bool up = next_is(r, u, q, u.upper);
      if (up && letters > 0 && all_lower) break;
      all_lower = all_lower && !up;
      past_one(r, u, q, q);
      ++letters;
    }
    if (letters > 0) {
      bool spelled = letters == 2;
      if constexpr (requires { u.word_pair; }) {
        if (letters == 2 && u.language.get(r) == u.finnish.get(r))
          spelled = !(r.scan(p, u.inp, rvm::rightwards) && r.text(u.word_pair) && r.at(q));
      } else if constexpr (requires { u.spelled_label; }) {
        if (letters == 3)
          spelled = u.language.get(r) != u.german.get(r) ||
                    (r.scan(p, u.inp, rvm::rightwards) && r.text(u.spelled_label) && r.at(q));
      } else if (u.language.get(r) == u.spanish.get(r)) {
        // Spanish readers say a label that reads as a word (rae, es, com)
        // and spell one that does not (www, dgt): the language's test says.
        spelled = !r.in_set(u.words, u.inp, p, q) && r.call(u.pronounceable, p, q);
      } else if (letters == 3) {
        bool last = r.same(q, end);
        // Or only the separator and a two-letter label follow.
        if (!last && next_is(r, u, q, u.dot) && past_one(r, u, q, x) && next_is(r, u, x, u.letter) &&
            past_one(r, u, x, x) && next_is(r, u, x, u.letter) && past_one(r, u, x, x))
          last = r.same(x, end);
        spelled = !(last && r.in_set(u.words, u.inp, p, q));
      }
      if (spelled) r.call(u.spell, p, q);
      p.set(r, q.get());
    } else if (next_is(r, u, p, u.digit)) {
      for (int k = 0; k < kMaxInputRun && !r.same(p, end) && next_is(r, u, p, u.digit) && past_one(r, u, p, p); ++k) {
      }
    } else {
      const bool dot = next_is(r, u, p, u.dot);
      if (!past_one(r, u, p, q)) break;
      // The lead-in goes in left of p and the break left of q, which stays
      // the segment's end. A sign left unnamed gets neither: a point with
      // a blank beside it would end the sentence inside the address.
      if (r.call(u.char_name, p, q)) {
        if (dot) r.insert_before(u.lead_in, p);
        r.insert_before(u.name_break, q);
      }
      p.set(r, q.get());
    }
    if (p.get() == before) break;
  }
  return true;
}

#define URL_USES(X)                                 \
  ADDRESS_CHAR_USES(X)                              \
  X(Value, dot, "inp.name=.")                       \
  X(Value, slash, "inp.name=/")                     \
  X(Text, head_long, "address.scheme_head_long")    \
  X(Text, head_short, "address.scheme_head_short")  \
  X(Text, tail, "address.scheme_tail")              \
  X(Text, separator, "address.scheme_separator")    \
  X(Text, spoken, "address.scheme_separator_spoken") \
  X(Text, prefix, "address.host_prefix")            \
  X(Ptr, reproc_end, "reproc_end")                  \
  X(Short, reproc_active, "reproc_active")          \
  X(Short, reproc_address, "reproc_address")        \
  X(Rule, end_of_word, "end_of_word")               \
  X(Rule, hostname, "process_hostname")             \
  X(Rule, pathname, "process_pathname")
RVM_USES(UrlUses, URL_USES);

bool URL(rvm::Rule& r, const UrlUses& u, rvm::PtrVar tok) {
  if (u.reproc_active.get(r) == u.reproc_address.get(r)) return false;
  const rvm::PtrVar sepstart = r.ptr_local(), host = r.ptr_local();
  sepstart.set(r, 0u);
  if (r.scan(tok, u.inp, rvm::rightwards) && (r.text(u.head_long) || r.text(u.head_short)) && r.text(u.tail)) {
    uint8_t s = 0;
    r.native(kavro61_url_optional_s, &s);
    if (!r.keep_scan(sepstart)) return false;
    host.set(r, sepstart.get());
    if (!(r.scan(host, u.inp, rvm::rightwards) && r.text(u.separator) && r.keep_scan(host))) return false;
  } else if (r.scan(tok, u.inp, rvm::rightwards) && r.text(u.prefix)) {
    host.set(r, tok.get());
  } else {
    return false;
  }
  // Labels of host characters, each closed by a dot, then a final label
  // of letters and digits that ends a word: the last dot that gives such
  // a label wins, and its label is as long as it can be.
  const Run run = read_run(r, u, host, u.dot);
  const std::size_t n = run.kind.size();
  // The prefix form's "www." belongs to the host: its letters come first.
  // Every character of the run but the dots is a host character, so the
  // labels are well formed up to the first empty one.
  std::vector<std::size_t> dots;
  for (std::size_t i = 0; i < n; ++i) {
    if (run.kind[i] != Char::separator) continue;
    if (i == (dots.empty() ? 0 : dots.back() + 1)) break;
    dots.push_back(i);
  }
  const rvm::PtrVar hostend = r.ptr_local();
  bool found = false;
  for (std::size_t d = dots.size(); d > 0 && !found; --d) {
    const std::size_t first = dots[d - 1] + 1;
    std::size_t last = first;
    while (last < n && alnum(run, last)) ++last;
    for (std::size_t e = last; e > first && !found; --e) {
      // A letter or digit after the label: no word ends there.
      if (e < n && alnum(run, e)) continue;
      hostend.set(r, run.after[e - 1]);
      found = r.call(u.end_of_word, hostend);
    }
  }
  if (!found) return false;
  // The walk reads the address again from its start: the handlers are held
  // off up to its end before anything is rewritten, so that a host whose
  // rewriting fails is not taken for a new address on every pass.
  u.reproc_end.set(r, hostend.get());
  u.reproc_active.set(r, u.reproc_address.get(r));
  if (sepstart.get() != 0) r.insert(u.spoken, sepstart, host);
  r.call(u.hostname, host, hostend);
  // The path: from the first slash on, path characters and slashes.
  if (next_is(r, u, hostend, u.slash)) {
    const Run path = read_run(r, u, hostend, u.slash, &u.dot);
    const rvm::PtrVar pathend = r.ptr_local();
    pathend.set(r, path.after.back());
    r.call(u.pathname, hostend, pathend);
  }
  return true;
}

#define EMAIL_USES(X)                                     \
  ADDRESS_CHAR_USES(X)                                    \
  X(Value, dot, "inp.name=.")                             \
  X(Value, at, "inp.name=@")                              \
  X(Value, trailer, "inp.name='")                         \
  X(Value, undefined, "inp.character_type=undefined")     \
  X(Text, name_break, "address.name_break")               \
  X(Text, sign_lead_in, "address.address_sign_lead_in")   \
  X(Ptr, reproc_end, "reproc_end")                        \
  X(Short, reproc_active, "reproc_active")                \
  X(Short, reproc_address, "reproc_address")              \
  X(Short, language, "current_language")                  \
  X(Short, spanish, "spanish")                            \
  X(Rule, end_of_word, "end_of_word")                     \
  X(Rule, spell, "spell_out_sequence")                    \
  X(Rule, pronounceable, "acrotest")                      \
  X(Rule, char_name, "char_name")                         \
  X(Rule, hostname, "process_hostname")
RVM_USES(EmailUses, EMAIL_USES);
// German names the at sign by its e-mail name: the flag its name reader
// tests is set before it.
#define GERMAN_EMAIL_USES(X) EMAIL_USES(X) X(Short, in_email, "in_email_address")
RVM_USES(GermanEmailUses, GERMAN_EMAIL_USES);

template <class U>
bool email_address(rvm::Rule& r, const U& u, rvm::PtrVar tok) {
  if (u.reproc_active.get(r) == u.reproc_address.get(r)) return false;
  // The local part: pieces of host characters joined by single dots, up
  // to the at sign.
  const Run local = read_run(r, u, tok, u.dot);
  const std::size_t n = local.kind.size();
  if (n == 0 || local.kind[0] == Char::separator || local.kind[n - 1] == Char::separator) return false;
  for (std::size_t i = 1; i < n; ++i)
    if (local.kind[i] == Char::separator && local.kind[i - 1] == Char::separator) return false;
  const rvm::PtrVar at = r.ptr_local(), domain = r.ptr_local(), domainend = r.ptr_local();
  at.set(r, local.after[n - 1]);
  if (!(next_is(r, u, at, u.at) && past_one(r, u, at, domain))) return false;
  // The domain: the rightmost dot whose label begins with two letters
  // decides where it ends (after three letters, or two).
  const Run dom = read_run(r, u, domain, u.dot);
  const std::size_t m = dom.kind.size();
  std::vector<std::size_t> dots;
  for (std::size_t i = 0; i < m; ++i) {
    if (dom.kind[i] != Char::separator) continue;
    const std::size_t label_start = dots.empty() ? 0 : dots.back() + 1;
    if (i == label_start) break;
    dots.push_back(i);
  }
  auto letter_at = [&](std::size_t i) { return i < m && dom.kind[i] == Char::letter; };
  bool decided = false;
  for (std::size_t d = dots.size(); d > 0 && !decided; --d) {
    const std::size_t first = dots[d - 1] + 1;
    if (!(letter_at(first) && letter_at(first + 1))) continue;
    const std::size_t length = letter_at(first + 2) ? 3 : 2;
    domainend.set(r, dom.after[first + length - 1]);
    decided = true;
  }
  if (!decided || !r.call(u.end_of_word, domainend)) return false;
  // Held off up to the domain's end before the rewriting, as for a web
  // address.
  u.reproc_end.set(r, domainend.get());
  u.reproc_active.set(r, u.reproc_address.get(r));
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local(), c = r.ptr_local();
  if (next_is(r, u, domainend, u.trailer) && past_one(r, u, domainend, q)) r.mark(u.undefined, domainend, q);
  // The local part piece by piece: a letter run (cut where lower case
  // turns upper) spelled when it is all of it or two or three letters
  // long; any other character read by name.
  p.set(r, tok.get());
  for (int guard = 0; guard < kMaxInputRun && p.get() != 0 && !r.same(p, at); ++guard) {
    const bool whole_from_start = r.same(p, tok);
    q.set(r, p.get());
    if (next_is(r, u, p, u.letter)) {
      past_one(r, u, p, q);
      int letters = 1;
      // The lower-case run after the first letter, then a capital: the cut.
      c.set(r, q.get());
      int lowers = 0;
      while (lowers < kMaxInputRun && next_is(r, u, c, u.lower) && next_is(r, u, c, u.letter) && past_one(r, u, c, c))
        ++lowers;
      if (lowers > 0 && next_is(r, u, c, u.upper) && next_is(r, u, c, u.letter)) {
        q.set(r, c.get());
        letters += lowers;
      } else {
        while (letters < kMaxInputRun && next_is(r, u, q, u.letter) && past_one(r, u, q, q)) ++letters;
      }
      // Spanish readers say a name that reads as a word (maria) and spell
      // one that does not, as in a host.
      const bool spelled = u.language.get(r) == u.spanish.get(r)
                               ? r.call(u.pronounceable, p, q)
                               : (whole_from_start && r.same(q, at)) || letters == 2 || letters == 3;
      if (spelled) r.call(u.spell, p, q);
      if (!r.same(q, at)) r.insert_before(u.name_break, q);
    } else {
      // As in the host: no break after a sign left unnamed.
      if (!past_one(r, u, p, q)) break;
      if (r.call(u.char_name, p, q) && !r.same(q, at)) r.insert_before(u.name_break, q);
    }
    if (q.get() == p.get()) break;
    p.set(r, q.get());
  }
  r.insert_before(u.sign_lead_in, at);
  if constexpr (requires { u.in_email; }) u.in_email.set(r, u.reproc_address.get(r));
  if (r.call(u.char_name, at, domain)) r.insert_before(u.name_break, domain);
  r.call(u.hostname, domain, domainend);
  return true;
}

#define EXTENSION_USES(X)                                   \
  X(Stream, inp, "inp")                                     \
  X(Value, letter, "inp.character_type=letter")             \
  X(Value, dot, "inp.name=.")                               \
  X(Value, star, "inp.name=*")                              \
  X(Value, apostrophe, "inp.name='")                        \
  X(Set, words, "address_words")                            \
  X(Set, extension_words, "extension_words")                \
  X(Text, spoken, "address.extension_separator_spoken")     \
  X(Text, star_spoken, "address.extension_star_spoken")     \
  X(Text, lead_in, "address.separator_lead_in")             \
  X(Ptr, reproc_end, "reproc_end")                          \
  X(Short, reproc_active, "reproc_active")                  \
  X(Short, reproc_address, "reproc_address")                \
  X(Short, mode, "spellout_mode")                           \
  X(Rule, end_of_word, "end_of_word")                       \
  X(Rule, spell, "spell_out_alphanum")
RVM_USES(ExtensionUses, EXTENSION_USES);

bool three_letter_extension(rvm::Rule& r, const ExtensionUses& u, rvm::PtrVar sep) {
  if (u.mode.get(r) != 0) return false;
  const rvm::PtrVar ext = r.ptr_local(), second = r.ptr_local(), extend = r.ptr_local();
  if (!(next_is(r, u, sep, u.dot) && past_one(r, u, sep, ext))) return false;
  // Three letters, two letters or the star, each ending a word. The
  // apostrophe, a letter inside a word, is none of an extension's: after a
  // sentence's period it closes a quotation ("... aqui.''").
  int letters = 0;
  extend.set(r, ext.get());
  while (letters < 3 && next_is(r, u, extend, u.letter) && !next_is(r, u, extend, u.apostrophe) &&
         past_one(r, u, extend, extend)) {
    ++letters;
    if (letters == 1) second.set(r, extend.get());
  }
  bool star = false;
  if (letters == 3 && r.call(u.end_of_word, extend)) {
  } else if (letters >= 2 && past_one(r, u, ext, extend) && past_one(r, u, extend, extend) &&
             r.call(u.end_of_word, extend)) {
    letters = 2;
  } else if (next_is(r, u, ext, u.star) && past_one(r, u, ext, extend) && r.call(u.end_of_word, extend)) {
    star = true;
  } else {
    return false;
  }
  if (r.insert(u.spoken, sep, ext)) {
    if (star) {
      r.insert(u.star_spoken, ext, extend);
    } else if (!r.in_set(u.extension_words, u.inp, ext, extend) && !r.in_set(u.words, u.inp, ext, extend)) {
      r.call(u.spell, ext, extend);
      if (letters == 3) r.insert_before(u.lead_in, second);
    }
  }
  u.reproc_end.set(r, extend.get());
  u.reproc_active.set(r, u.reproc_address.get(r));
  return true;
}

#define PATHNAME_USES(X)                         \
  ADDRESS_CHAR_USES(X)                           \
  X(Value, dot, "inp.name=.")                    \
  X(Value, slash, "inp.name=/")                  \
  X(Value, backslash, "inp.name=\\")             \
  X(Value, colon, "inp.name=:")                  \
  X(Value, blank, "inp.name= ")                  \
  X(Value, dollar, "inp.name=$")                 \
  X(Value, euro, "inp.name=\x80")                \
  X(Value, pound, "inp.name=\xa3")               \
  X(Short, reproc_active, "reproc_active")       \
  X(Short, reproc_address, "reproc_address")     \
  X(Rule, char_name, "char_name")                \
  X(Rule, pathname, "process_pathname")
RVM_USES(PathnameUses, PATHNAME_USES);
// The Italian form takes a drive with one component of any length ("C:\a")
// while Italian is in force.
#define ITALIAN_PATHNAME_USES(X)           \
  PATHNAME_USES(X)                         \
  X(Short, language, "current_language")   \
  X(Short, italian, "language_italian")
RVM_USES(ItalianPathnameUses, ITALIAN_PATHNAME_USES);

template <class U>
bool is_pathname(rvm::Rule& r, const U& u, rvm::PtrVar tok) {
  bool any_drive_component = false;
  if constexpr (requires { u.italian; }) any_drive_component = u.language.get(r) == u.italian.get(r);
  if (u.reproc_active.get(r) == u.reproc_address.get(r)) return false;
  // Nor right after a currency sign: the slashes there part a rate's units
  // (25 €/Person/Monat, $5/person/night), which is no path.
  if (r.scan(tok, u.inp, rvm::leftwards) && r.token_next(u.inp) &&
      (r.is(u.letter) || r.is(u.dollar) || r.is(u.euro) || r.is(u.pound)))
    return false;
  // Nor after the period of a word's short form: the slashes part a list
  // of them (seg./qua./sex., Mon./Wed./Fri.), whose days went unread and
  // whose second period ended the sentence.
  if (r.scan(tok, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(u.dot) && r.over_token() &&
      r.token_next(u.inp) && r.is(u.letter))
    return false;
  const rvm::PtrVar from = r.ptr_local(), drive = r.ptr_local(), root = r.ptr_local(), pathend = r.ptr_local(),
                    p = r.ptr_local();
  // One cell for the step over the engine's blank, set anew at every
  // segment: a cell taken per segment ran out of the rule's cells within a
  // few segments of a deep path, and the process ended.
  const rvm::PtrVar after = r.ptr_local();
  // The path after root, whose first character is its separator: the
  // segments of path characters between single separators; pathend after
  // the last segment and a closing separator. Answers the number of
  // segments and the length of the first.
  auto path_char = [&] {
    return r.is(u.letter) || r.is(u.digit) || r.is(u.underscore) || r.is(u.hyphen) || r.is(u.dot);
  };
  auto segments = [&](const rvm::use::Value& sepv, int& first_length) {
    p.set(r, root.get());
    int count = 0;
    first_length = 0;
    for (int n = 0; n < kMaxInputRun; ++n) {
      if (!(next_is(r, u, p, sepv) && past_one(r, u, p, p))) break;
      // The engine hands a blank over after every backslash: one blank
      // alone between a backslash and a path character is the engine's and
      // goes on with the path (a blank of the text makes a longer run).
      if (&sepv == &u.backslash && next_is(r, u, p, u.blank)) {
        after.set(r, 0u);
        if (past_one(r, u, p, after) && r.scan(after, u.inp, rvm::rightwards) && r.token_next(u.inp) && path_char())
          p.set(r, after.get());
      }
      int length = 0;
      for (; length < kMaxInputRun; ++length) {
        if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp))) break;
        if (!path_char()) break;
        if (!(r.over_token() && r.keep_scan(p))) break;
      }
      if (length == 0) {
        // A closing separator ends the path; a second one after it does not belong.
        if (count > 0) pathend.set(r, p.get());
        break;
      }
      if (count == 0) first_length = length;
      ++count;
      pathend.set(r, p.get());
    }
    return count;
  };
  // The prefix (a backslash, a slash or none), the drive, the separator.
  for (int prefix = 0; prefix < 3; ++prefix) {
    from.set(r, tok.get());
    if (prefix == 0 && !(next_is(r, u, from, u.backslash) && past_one(r, u, from, from))) continue;
    if (prefix == 1 && !(next_is(r, u, from, u.slash) && past_one(r, u, from, from))) continue;
    for (int with_drive = 1; with_drive >= 0; --with_drive) {
      root.set(r, from.get());
      drive.set(r, 0u);
      if (with_drive == 1) {
        if (!(next_is(r, u, root, u.letter) && past_one(r, u, root, drive) && next_is(r, u, drive, u.colon) &&
              past_one(r, u, drive, root)))
          continue;
      }
      for (const auto* sepv : {&u.backslash, &u.slash}) {
        int first_length = 0;
        const int count = segments(*sepv, first_length);
        // Two segments, or one of two characters or more behind a drive.
        const bool matched = count >= 2 || (count == 1 && (first_length >= 2 || (any_drive_component && drive.get() != 0)));
        if (!matched) continue;
        if (drive.get() == 0 && count < 2) continue;
        // The drive's sign is named once the path's hyphens are: a name
        // with a hyphen of its own (deux-points) holds no hyphen of the
        // path.
        u.reproc_active.set(r, u.reproc_address.get(r));
        r.call(u.pathname, tok, pathend);
        if (drive.get() != 0) r.call(u.char_name, drive, root);
        return true;
      }
    }
  }
  return false;
}

#define PROCESS_PATH_USES(X)                      \
  X(Stream, inp, "inp")                           \
  X(Value, hyphen, "inp.name=-")                  \
  X(Value, slash, "inp.name=/")                   \
  X(Value, backslash, "inp.name=\\")              \
  X(Text, name_break, "address.name_break")       \
  X(Ptr, reproc_end, "reproc_end")                \
  X(Rule, char_name, "char_name")                 \
  X(Rule, delete_left, "delete_inp_from_left")
RVM_USES(ProcessPathUses, PROCESS_PATH_USES);

bool process_pathname(rvm::Rule& r, const ProcessPathUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local(), last = r.ptr_local();
  p.set(r, start.get());
  last.set(r, 0u);
  for (int n = 0; n < kMaxInputRun && p.get() != 0 && !r.same(p, end); ++n) {
    if (!past_one(r, u, p, q)) break;
    if (r.same(q, end)) last.set(r, p.get());
    if (next_is(r, u, p, u.hyphen)) {
      if (r.call(u.char_name, p, q)) r.insert_before(u.name_break, q);
    }
    p.set(r, q.get());
  }
  // A separator that closes the path is not spoken.
  if (last.get() != 0 && (next_is(r, u, last, u.slash) || next_is(r, u, last, u.backslash)))
    r.call(u.delete_left, last, end);
  u.reproc_end.set(r, end.get());
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(URL, 12);
RVM_SHARED_DECL(email_address);
constexpr ::rvm::SharedRule email_address_rule = ::rvm::shared_rule<email_address<EmailUses>, 12>("email_address");
RVM_SHARED_DECL(email_address_german);
constexpr ::rvm::SharedRule email_address_german_rule =
    ::rvm::shared_rule<email_address<GermanEmailUses>, 12>("email_address");
RVM_SHARED_AS(process_hostname, process_hostname<HostnameUses>);
RVM_SHARED_DECL(process_hostname_german);
constexpr ::rvm::SharedRule process_hostname_german_rule =
    ::rvm::shared_rule<process_hostname<GermanHostnameUses>>("process_hostname");
RVM_SHARED_DECL(process_hostname_finnish);
constexpr ::rvm::SharedRule process_hostname_finnish_rule =
    ::rvm::shared_rule<process_hostname<FinnishHostnameUses>>("process_hostname");
RVM_SHARED(three_letter_extension);
RVM_SHARED_AS(is_pathname, is_pathname<PathnameUses>);
namespace italian_form {
RVM_SHARED_AS(is_pathname, is_pathname<ItalianPathnameUses>);
}  // namespace italian_form
RVM_SHARED(process_pathname);

}  // namespace lang_common::text
