# Runs the program the way the README shows it (virtual keyboard, screenshot)
# in a fresh data folder and checks what it leaves behind.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          ${KORVEX} --simulate --data-dir ${OUT}/data --screenshot ${OUT}/main.png
  RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "korvex --screenshot ended with ${rc}")
endif()
foreach(f main.png data/keymap.bin data/MacroDefine.bin data/virtual-keyboard.bin)
  if(NOT EXISTS ${OUT}/${f})
    message(FATAL_ERROR "${f} was not written")
  endif()
endforeach()
file(SIZE ${OUT}/data/keymap.bin keymap)
file(SIZE ${OUT}/main.png shot)
if(NOT keymap EQUAL 206920 OR shot LESS 20000)
  message(FATAL_ERROR "keymap.bin is ${keymap} bytes, the screenshot ${shot} bytes")
endif()
