# GoogleTest for the unit tests: the system's package on a native build;
# built from Debian's sources (package googletest, /usr/src/googletest) with
# the cross compiler when cross-building, where no prebuilt one fits.
if(CMAKE_CROSSCOMPILING)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Registers the tests of GoogleTest program target with ctest, their names
# starting with PREFIX. Natively each case is an entry of its own, so that
# ctest -R picks one. Cross-built, each entry is a Windows process started
# under Wine, a second or more on a loaded machine: the program runs once, as
# one entry named PREFIX<target>, and its output names each failing case.
#   vatrel_gtest(target [PREFIX p] [EXTRA_ARGS a...] [PROPERTIES name value...])
function(vatrel_gtest target)
  cmake_parse_arguments(A "" "PREFIX" "EXTRA_ARGS;PROPERTIES" ${ARGN})
  if(CMAKE_CROSSCOMPILING)
    set(name ${A_PREFIX}${target})
    add_test(NAME ${name} COMMAND ${target} ${A_EXTRA_ARGS})
    if(A_PROPERTIES)
      set_tests_properties(${name} PROPERTIES ${A_PROPERTIES})
    endif()
  else()
    set(extra)
    if(A_EXTRA_ARGS)
      set(extra EXTRA_ARGS ${A_EXTRA_ARGS})
    endif()
    set(properties)
    if(A_PROPERTIES)
      set(properties PROPERTIES ${A_PROPERTIES})
    endif()
    gtest_discover_tests(${target} TEST_PREFIX "${A_PREFIX}" ${extra} DISCOVERY_MODE PRE_TEST ${properties})
  endif()
endfunction()
