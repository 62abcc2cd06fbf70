# The expected accessible names are one data file, read by the Qt, Win32 and
# AT-SPI checks. The C++ checks get it compiled in, so that a test run under
# Wine needs no path into this machine's file system: nomes_acessiveis_dados.h,
# generated into the binary folder, holds the file's text.
set(NOMES_ACESSIVEIS_TSV ${CMAKE_CURRENT_LIST_DIR}/nomes_acessiveis.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NOMES_ACESSIVEIS_TSV})
file(READ ${NOMES_ACESSIVEIS_TSV} NOMES_ACESSIVEIS_TEXTO)
configure_file(${CMAKE_CURRENT_LIST_DIR}/nomes_acessiveis_dados.h.in
  ${CMAKE_CURRENT_BINARY_DIR}/nomes_acessiveis_dados.h @ONLY)

# Lets TARGET include nomes_acessiveis.h.
function(usa_nomes_acessiveis target)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
