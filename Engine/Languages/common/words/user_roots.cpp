// The user's root dictionary every program's morphology offers a span to:
// an entry replaces the span's letters and is either phonetic input or
// spelled text, which the built-in dictionaries then pronounce.
#include "Engine/Languages/common/words/morph_chart.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::words {
namespace {

#define USER_ROOTDICT_USES(X)                         \
  X(Stream, morph, "morph")                           \
  X(Value, userdict, "morph.phonesAssigned=userdict") \
  X(Short, on, "user_root_dict_on")                   \
  X(Short, used, "user_root_used")                    \
  X(Short, root_found, "root_found")                  \
  X(Short, volume, "user_root_volume")                \
  X(Short, from_user_dict, "spr_from_dictionary")     \
  X(Rule, is_spr, "is_spr")                           \
  X(Rule, handle_spr, "handle_SPR")                   \
  X(Rule, legal, "isLegalWord")                       \
  X(Rule, report, "user_dict_error")                  \
  X(Rule, place, "insert_userdict_root")
RVM_USES(UserRootdictUses, USER_ROOTDICT_USES);

// The German program's names of the same roles: it has no phone-source
// field on its morphs and no root flag beside the dictionary's own.
#define GERMAN_USER_ROOTDICT_USES(X)           \
  X(Short, on, "user_rootdict_on")             \
  X(Short, used, "user_root_found")            \
  X(Short, volume, "user_root_volume")         \
  X(Rule, is_spr, "is_spr")                    \
  X(Rule, handle_spr, "handle_SPR")            \
  X(Rule, legal, "isLegalWord")                \
  X(Rule, report, "user_dict_error")           \
  X(Rule, place, "insert_userdict_root")
RVM_USES(GermanUserRootdictUses, GERMAN_USER_ROOTDICT_USES);

// The Finnish program's: the German names, and an entry must be the root
// of its word, the rest of the word (up to its end on the word stream)
// being suffixes, while Finnish is in force.
#define FINNISH_USER_ROOTDICT_USES(X)          \
  GERMAN_USER_ROOTDICT_USES(X)                 \
  X(Stream, word, "word")                      \
  X(Short, language, "current_language")       \
  X(Short, finnish, "finnish_language")        \
  X(Rule, suffixes, "is_suffix_sequence")
RVM_USES(FinnishUserRootdictUses, FINNISH_USER_ROOTDICT_USES);

// handle_SPR's mode for a phonetic string a dictionary entry gave, where
// the program keeps it in no global.
constexpr int16_t kSprFromDictionary = 1;

// The user's root dictionary: an entry replaces the span's letters and is
// either phonetic input or spelled text. A bad entry is reported (which
// puts the span's own letters back) and the cascade goes on with the
// built-in dictionaries, which read its text. Once an entry has supplied
// the word it is not asked again.
template <class U>
bool user_rootdict_of(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.on.get(r) == 0 || u.used.get(r) == 1) return false;
  if constexpr (requires { u.userdict; })
    if (token_at(r, u.morph, start) && r.scan(start, u.morph, rvm::rightwards) && r.is(u.userdict)) return false;
  if (r.native(callUserDictLookup, u.volume.cell(r), start.cell(), end.cell()) != 0) return false;
  if constexpr (requires { u.suffixes; }) {
    if (u.language.get(r) == u.finnish.get(r)) {
      const rvm::PtrVar word_end = r.ptr_local(end.get() == 0 ? 0u : r.context(end.get(), u.word));
      if (!r.call(u.suffixes, end, word_end)) {
        r.call(u.report, start, end, u.volume);
        return false;
      }
    }
  }
  auto found = [&] {
    u.used.set(r, 1);
    if constexpr (requires { u.root_found; }) u.root_found.set(r, 1);
    return true;
  };
  const rvm::PtrVar after = r.ptr_local();
  if (r.call(u.is_spr, start, after)) {
    // The last argument tells the phonetic input it comes from the user
    // dictionary.
    bool read = false;
    if constexpr (requires { u.from_user_dict; }) {
      read = r.call(u.handle_spr, start, after, end, u.from_user_dict);
    } else {
      const rvm::ShortVar mode = r.short_local(kSprFromDictionary);
      read = r.call(u.handle_spr, start, after, end, mode);
    }
    if (read) return found();
    r.call(u.report, start, end, u.volume);
    return false;
  }
  if (!r.call(u.legal, start, end)) {
    r.call(u.report, start, end, u.volume);
    return false;
  }
  r.call(u.place, start, end);
  return found();
}

#define INSERT_USER_ROOT_USES(X)                      \
  X(Value, userdict, "morph.phonesAssigned=userdict") \
  X(Value, no, "morph.phonesAssigned=no")             \
  X(Short, used, "user_root_used")                    \
  X(Short, language, "language")                      \
  X(Short, korean, "lang_korean")                     \
  X(Short, tagging_pass, "tagging_pass")              \
  X(Text, root_morph, "morphology.root")              \
  X(Text, user_morph, "morphology.user_root")         \
  X(Rule, lowercase, "convert_to_lowercase")          \
  X(Rule, internal, "internal_dict_lookup")
RVM_USES(InsertUserRootUses, INSERT_USER_ROOT_USES);

#define GERMAN_INSERT_USER_ROOT_USES(X)      \
  X(Short, used, "user_root_inserted")       \
  X(Short, language, "current_language")     \
  X(Short, korean, "korean_language")        \
  X(Text, root_morph, "words.root_morph")    \
  X(Rule, lowercase, "convert_to_lowercase") \
  X(Rule, internal, "internal_dict_lookup")
RVM_USES(GermanInsertUserRootUses, GERMAN_INSERT_USER_ROOT_USES);

// Places a spelled user entry: recorded while tagging, afterwards
// pronounced by the built-in dictionaries or left to the letter rules. A
// program without the tagging pass's record places a plain root, and a
// root it cannot place is no entry placed.
template <class U>
bool insert_userdict_root_of(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  u.used.set(r, 1);
  // A Korean entry keeps its case; every other one is lower-cased.
  if (u.language.get(r) != u.korean.get(r)) r.call(u.lowercase, start, end);
  if constexpr (requires { u.tagging_pass; })
    if (u.tagging_pass.get(r) == 1 && insert_morph(r, u.root_morph, u.userdict, start, end)) return true;
  if (r.call(u.internal, start, end)) return true;
  if constexpr (requires { u.user_morph; }) {
    insert_morph(r, u.user_morph, u.no, start, end);
    return true;
  } else {
    return r.insert(u.root_morph, start, end);
  }
}

}  // namespace

RVM_SHARED_DECL(user_rootdict);
constexpr ::rvm::SharedRule user_rootdict_rule = ::rvm::shared_rule<user_rootdict_of<UserRootdictUses>, 2>("user_rootdict");
RVM_SHARED_DECL(insert_userdict_root);
constexpr ::rvm::SharedRule insert_userdict_root_rule =
    ::rvm::shared_rule<insert_userdict_root_of<InsertUserRootUses>>("insert_userdict_root");

namespace german_form {
RVM_SHARED_DECL(user_rootdict);
constexpr ::rvm::SharedRule user_rootdict_rule =
    ::rvm::shared_rule<user_rootdict_of<GermanUserRootdictUses>, 2>("user_rootdict");
RVM_SHARED_DECL(insert_userdict_root);
constexpr ::rvm::SharedRule insert_userdict_root_rule =
    ::rvm::shared_rule<insert_userdict_root_of<GermanInsertUserRootUses>>("insert_userdict_root");
}  // namespace german_form

namespace finnish_form {
RVM_SHARED_DECL(user_rootdict);
constexpr ::rvm::SharedRule user_rootdict_rule =
    ::rvm::shared_rule<user_rootdict_of<FinnishUserRootdictUses>, 3>("user_rootdict");
}  // namespace finnish_form

}  // namespace lang_common::words
