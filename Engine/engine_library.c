/* The engine's shared library is made of its areas' static libraries;
   this file only gives the library target a source of its own. */
typedef int pv_engine_library_unit;
