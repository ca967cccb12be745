// A plain-text data file of Engine/Text/data compiled into the library as
// it stands (with a NUL behind it), as sym_begin .. sym_end. The including
// source is compiled with PV_TEXT_DATA_DIR set to the data folder.
#pragma once

#define PV_TEXT_BLOB(sym, file)                                              \
  __asm__(".pushsection .rodata\n"                                          \
          ".balign 16\n"                                                    \
          ".globl " #sym "_begin\n"                                         \
          ".hidden " #sym "_begin\n" #sym "_begin:\n"                       \
          ".incbin \"" PV_TEXT_DATA_DIR "/" file "\"\n"                    \
          ".globl " #sym "_end\n"                                           \
          ".hidden " #sym "_end\n" #sym "_end:\n"                           \
          ".byte 0\n"                                                       \
          ".popsection\n");                                                 \
  extern "C" const char sym##_begin[];                                      \
  extern "C" const char sym##_end[];
