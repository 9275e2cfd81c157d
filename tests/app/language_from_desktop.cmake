# The window's language as a user gets it: the program itself, started with
# the desktop's language in the environment, its screenshot compared with one
# in plain English. LANGUAGE=de gives German; a language no translation
# exists for gives English; "language": "en" in settings.json gives English
# whatever the desktop says.
file(REMOVE_RECURSE ${OUT})
function(shot name settings)
  file(MAKE_DIRECTORY ${OUT}/${name})
  if(settings)
    file(WRITE ${OUT}/${name}/settings.json "${settings}\n")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES QT_QPA_PLATFORM=offscreen
            LANG=C ${ARGN} ${KORVEX} --simulate --data-dir ${OUT}/${name} --screenshot ${OUT}/${name}.png
    RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "korvex --screenshot (${name}) ended with ${rc}: ${err}")
  endif()
  file(SHA256 ${OUT}/${name}.png hash)
  set(${name} ${hash} PARENT_SCOPE)
endfunction()
shot(english "")
shot(unknown "" LANGUAGE=xx)
shot(german "" LANGUAGE=de)
shot(chosen [[{"language": "en"}]] LANGUAGE=de)
if(NOT unknown STREQUAL english)
  message(FATAL_ERROR "LANGUAGE=xx does not show the window in English")
endif()
if(german STREQUAL english)
  message(FATAL_ERROR "LANGUAGE=de shows the window in English")
endif()
if(NOT chosen STREQUAL english)
  message(FATAL_ERROR "the language chosen in settings.json does not go before the desktop's")
endif()
