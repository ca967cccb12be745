// The Greek rule program ("elgr61", dialect 0x120000), spoken by the
// Castilian Spanish program's rules: its record is the bound Castilian
// record under Greek's names.
#pragma once

struct rvm_lang;

extern "C" {
// Completes the Greek record from the bound Castilian Spanish record: name
// "elgr61", id 0x120000, library name "Zorovu Zevudo Greek", and its own
// configuration text (Castilian's with the section header "[18.0]" for
// "[2.0]", made by the build from its schema). Binds the Castilian record
// first when it was not; without a bound Castilian record Greek stays
// unbound.
void rvm_lang_bind_elgr61(rvm_lang* record);

// The Greek record, registered with its binder by whoever registers the
// Castilian program (the engine library once Castilian speaks, its tests
// and tools), listed under its own names and bound when first needed: 0
// when accepted, -1 after the first lookup.
extern rvm_lang rvm_lang_elgr61;
int rvm_lang_register_elgr61();
}
