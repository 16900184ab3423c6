# Example 2's drawing, shot by headless Chromium at 960 x 480 into OUT.
# Chromium keeps its profile, cache and home inside WORK and has no network.
find_program(CHROMIUM NAMES chromium chromium-browser REQUIRED)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EXAMPLE_SVG} 2 OUTPUT_FILE ${WORK}/example2.svg COMMAND_ERROR_IS_FATAL ANY)
set(args --headless --disable-gpu --no-first-run --disable-background-networking
    --disable-component-update --disable-sync --disable-dev-shm-usage
    "--host-resolver-rules=MAP * ~NOTFOUND" --user-data-dir=${WORK}/profile
    --screenshot=${WORK}/example2.png --window-size=960,480 --force-device-scale-factor=1
    --hide-scrollbars)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  list(PREPEND args --no-sandbox)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK} TMPDIR=${WORK}
                        ${CHROMIUM} ${args} file://${WORK}/example2.svg
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/example2.png)
  message(FATAL_ERROR "Chromium did not shoot ${WORK}/example2.svg")
endif()
file(COPY_FILE ${WORK}/example2.png ${OUT})
message(STATUS "Wrote ${OUT}")
