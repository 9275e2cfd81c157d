# The program's command line before any window exists: a wrong option and a
# missing display each end with a message and status 1, never inside Qt.
function(expect_exit code needle)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc STREQUAL "${code}")
    message(FATAL_ERROR "${ARGN}: exit ${rc}, expected ${code}\n${out}${err}")
  endif()
  string(FIND "${out}${err}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${ARGN}: output lacks '${needle}'\n${out}${err}")
  endif()
endfunction()

set(nodisplay ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
expect_exit(1 "Usage: korvex" ${nodisplay} ${KORVEX} --frobnicate)
expect_exit(1 "Usage: korvex" ${nodisplay} ${KORVEX} --data-dir)
expect_exit(1 "korvexctl" ${nodisplay} ${KORVEX} --simulate --data-dir ${OUT})
expect_exit(1 "--sim-faults needs --simulate" ${nodisplay} ${KORVEX} --sim-faults drop-acks=1)
expect_exit(0 "Usage: korvex" ${nodisplay} ${KORVEX} --help)

# A display that is named but does not answer (a stale SSH session's DISPLAY, a
# compositor that is gone): one line and status 1, as without a display, never
# an abort inside Qt. Nothing listens on display 4242 or the socket below.
set(stale ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM XDG_RUNTIME_DIR=${OUT})
file(MAKE_DIRECTORY ${OUT})
expect_exit(1 "korvex: no display can be reached: DISPLAY=:4242: no X server answers there"
            ${stale} --unset=WAYLAND_DISPLAY DISPLAY=:4242 ${KORVEX} --simulate --data-dir ${OUT}/data)
expect_exit(1 "korvex: no display can be reached: WAYLAND_DISPLAY=korvex-gone"
            ${stale} --unset=DISPLAY WAYLAND_DISPLAY=korvex-gone ${KORVEX} --simulate --data-dir ${OUT}/data)
expect_exit(1 "DISPLAY=:4242: no X server answers there"
            ${stale} DISPLAY=:4242 WAYLAND_DISPLAY=korvex-gone ${KORVEX} --simulate --data-dir ${OUT}/data)
expect_exit(1 "korvex: no display can be reached: DISPLAY=:4242"
            ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=xcb DISPLAY=:4242 ${KORVEX} --simulate --data-dir ${OUT}/data)
