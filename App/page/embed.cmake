# Writes the page's files into one C++ source as raw string literals, so
# the program serves them from memory and nothing is fetched at run time.
# -DOUT=<file.cpp> -DDIR=<page folder>
set(delim "PVPAGE")
foreach(name style.css common.js settings.html settings.js editor.html editor.js)
  file(READ "${DIR}/${name}" body)
  string(FIND "${body}" ")${delim}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${name} holds the literal's closing mark")
  endif()
  string(MAKE_C_IDENTIFIER "${name}" id)
  string(APPEND out "extern const char* const ${id} = R\"${delim}(${body})${delim}\";\n")
endforeach()
file(WRITE "${OUT}.tmp" "// Made from App/page by embed.cmake; edit those files instead.\nnamespace parlandor::page {\n${out}}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
