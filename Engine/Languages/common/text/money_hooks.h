// The hooks through which the shared letter and symbol readers reach a
// language's money reader: monetary_exp, which the letter reader tries on
// a run (a currency code before the amount), and convert_monetary_exp,
// which the symbol reader calls on a currency sign with the currency and
// its variant. While the language is in force each answers what the
// language's own reader answers; in another language it succeeds having
// done nothing, with every parameter as it was.
#pragma once

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Runtime/program/rvm_form.h"

// The use-lists read the names the hooks' macro gives at file scope
// (kMoneyLanguage, kMoneyReader, kMoneyConverter).
#define MONEY_READER_HOOK_USES_(X) LANGUAGE_HOOK_USES(X, kMoneyLanguage, kMoneyReader)
#define MONEY_CONVERTER_HOOK_USES_(X) LANGUAGE_HOOK_USES(X, kMoneyLanguage, kMoneyConverter)

// The two hooks of a program's money reader, bound inside its namespace:
// language_name is the language's global, reader_name and converter_name
// its rules of the two shapes.
#define LANGUAGE_MONEY_HOOKS(language_name, reader_name, converter_name)                                 \
  namespace money_hooks {                                                                                \
  constexpr char kMoneyLanguage[] = language_name;                                                       \
  constexpr char kMoneyReader[] = reader_name;                                                           \
  constexpr char kMoneyConverter[] = converter_name;                                                     \
  RVM_USES(ReaderUses, MONEY_READER_HOOK_USES_);                                                         \
  RVM_USES(ConverterUses, MONEY_CONVERTER_HOOK_USES_);                                                   \
  }                                                                                                      \
  RVM_SHARED_AS(monetary_exp, (::lang_common::frame::language_making_hook<money_hooks::ReaderUses>));   \
  RVM_SHARED_AS(convert_monetary_exp,                                                                    \
                (::lang_common::frame::language_making_rule_hook<money_hooks::ConverterUses, rvm::PtrVar, \
                                                                  rvm::PtrVar, rvm::ShortVar, rvm::ShortVar>))
