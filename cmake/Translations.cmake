# The windows' translations: translations/korvex_<language>.ts, kept in the
# repository, turned into .qm files by lrelease and built into the program
# (":/i18n/korvex_<language>.qm"). Contributors refresh the .ts files from the
# sources with
#   cmake --build build/default --target update_translations
# (docs/translating.md). korvex_en.ts carries only English plural forms.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(KORVEX_LANGUAGES de fr es it pt_BR pl ru uk tr zh_CN zh_TW ja ko)
set(KORVEX_TS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(KORVEX_TS_FILES ${KORVEX_TS_DIR}/korvex_en.ts)
foreach(lang IN LISTS KORVEX_LANGUAGES)
  list(APPEND KORVEX_TS_FILES ${KORVEX_TS_DIR}/korvex_${lang}.ts)
endforeach()

# Every source is read: the core marks its messages with KORVEX_TEXT /
# KORVEX_TEXT_N and the texts its window-only models show with KORVEX_TR /
# KORVEX_TR_NOOP / KORVEX_TR_NOOP16 (platform/UserText.h).
file(GLOB_RECURSE KORVEX_TR_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
# No line numbers in the .ts files: a change elsewhere in a source file does not
# touch every language. No obsolete entries: a text gone from the code goes.
set(KORVEX_LUPDATE_OPTIONS -locations none -no-obsolete -tr-function-alias
  "translate+=KORVEX_TR,QT_TRANSLATE_NOOP+=KORVEX_TR_NOOP,QT_TRANSLATE_NOOP+=KORVEX_TR_NOOP16,QT_TRANSLATE_NOOP+=KORVEX_TEXT,QT_TRANSLATE_N_NOOP3+=KORVEX_TEXT_N")

# The same list for the test that runs lupdate against the committed files.
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/lupdate-sources.lst
  CONTENT "$<JOIN:${KORVEX_TR_SOURCES},\n>\n")

function(korvex_add_translations target)
  qt_add_translations(${target}
    TS_FILES ${KORVEX_TS_FILES}
    SOURCES ${KORVEX_TR_SOURCES}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
    LUPDATE_OPTIONS ${KORVEX_LUPDATE_OPTIONS}
    LRELEASE_OPTIONS -silent
    RESOURCE_PREFIX /i18n)
endfunction()
