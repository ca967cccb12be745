// The binder of the Greek rule program's language record.
#pragma once

struct rvm_lang;

extern "C" {
// Completes the Greek record from the bound Castilian Spanish record: name
// "elgr61", id 0x120000, library name "Zorovu Zevudo Greek", and the
// Castilian configuration text with every section header "[2.0]" changed
// to "[18.0]". Runs after the Castilian binder (the fixed binding order
// puts Castilian first); without a bound Castilian record Greek stays
// unbound.
void rvm_lang_bind_elgr61(rvm_lang* record);
}
