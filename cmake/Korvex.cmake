# Shared build helpers: warnings, sanitizers, test and fuzz target shortcuts.

set(KORVEX_SANITIZE "" CACHE STRING "Sanitizers to build with: address;undefined, thread, or empty")

# The fuzz targets run under AddressSanitizer + UndefinedBehaviorSanitizer, so a
# fuzzing build is one: the libraries and the fuzz targets carry libFuzzer's
# coverage as well, the tests of the same build do not (they would only run slower).
if(KORVEX_FUZZ AND NOT KORVEX_SANITIZE)
  set(KORVEX_SANITIZE address undefined)
endif()
if(KORVEX_SANITIZE)
  list(JOIN KORVEX_SANITIZE "," _korvex_san)
  add_compile_options(-fsanitize=${_korvex_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${_korvex_san})
endif()

function(korvex_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
  if(KORVEX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# korvex_test_code(target): flags for a test binary's own code. It spends its time
# waiting on the virtual keyboard, not computing: unoptimised, it builds in half the
# time. The code under test, in the libraries, keeps the build's flags. Under
# ThreadSanitizer, which instruments every memory access, unoptimised test code
# (its byte-by-byte file comparisons) would run several times slower, and that
# build has only two test binaries to build. Its debug information is line tables
# only (-g1): a debugger's and a sanitizer's backtraces keep their files and lines,
# and a UI test file builds in about a sixth less time.
function(korvex_test_code target)
  korvex_warnings(${target})
  if(NOT "thread" IN_LIST KORVEX_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
endfunction()

# korvex_add_library(name SOURCES ... LIBS ...): a static library rooted at src/.
function(korvex_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  korvex_warnings(${name})
  if(KORVEX_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# korvex_add_test(name SOURCES ... LIBS ... LABELS ...): one GoogleTest binary, one ctest entry.
function(korvex_add_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  # The hardware guard defines the system HID backend first, so a test that
  # would reach a real keyboard aborts instead.
  add_executable(${name} ${A_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/NoRealHardware.cpp)
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  korvex_test_code(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}" TIMEOUT 300)
endfunction()

# korvex_add_fuzzer(name SOURCE file LIBS ...): a libFuzzer target named fuzz_<what it reads>.
function(korvex_add_fuzzer name)
  cmake_parse_arguments(A "" "SOURCE" "LIBS" ${ARGN})
  if(EXISTS ${A_SOURCE})
    add_executable(${name} ${A_SOURCE})
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    # -O1, as libFuzzer asks: at -O0 every loop test of a harness goes through
    # the comparison tracing, which costs the targets most of their runs.
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link -O1)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    korvex_warnings(${name})
  endif()
endfunction()
