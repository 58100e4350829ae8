# Writes HEADER with one string constant for each file in TABLES, named after the file.
# Every byte is escaped, so that no compiler has an opinion on byte-order marks or scripts.
set(code "#pragma once\n\n#include <string_view>\n\nnamespace tarrow {\n\n")
foreach(table IN LISTS TABLES)
  cmake_path(GET table STEM name)
  file(READ ${table} bytes HEX)
  file(SIZE ${table} size)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${bytes}")
  string(APPEND code "constexpr std::string_view ${name}{\"${escaped}\", ${size}};\n")
endforeach()
file(WRITE ${HEADER} "${code}\n}  // namespace tarrow\n")
