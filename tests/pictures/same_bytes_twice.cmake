# Renders every SVG picture twice (rsvg-convert, then picreduce) and fails unless both runs give
# the same bytes. The two runs of a step go side by side: execute_process starts the commands of
# one call at once (as a pipeline; neither writes on its standard output), and RESULTS_VARIABLE
# has the status of each.
file(REMOVE_RECURSE ${WORK})
file(GLOB svgs ${SVG_DIR}/*.svg)
file(MAKE_DIRECTORY ${WORK}/a ${WORK}/b)
foreach(svg ${svgs})
  get_filename_component(name ${svg} NAME_WE)
  execute_process(COMMAND ${RSVG_CONVERT} -z 4 -o ${WORK}/a/${name}.4x.png ${svg}
                  COMMAND ${RSVG_CONVERT} -z 4 -o ${WORK}/b/${name}.4x.png ${svg}
                  WORKING_DIRECTORY ${SVG_DIR} RESULTS_VARIABLE rcs)
  if(NOT rcs STREQUAL "0;0")
    message(FATAL_ERROR "rsvg-convert failed on ${name}: ${rcs}")
  endif()
  execute_process(COMMAND ${REDUCE} -s 4 ${WORK}/a/${name}.4x.png -o ${WORK}/a/${name}.png
                  COMMAND ${REDUCE} -s 4 ${WORK}/b/${name}.4x.png -o ${WORK}/b/${name}.png
                  RESULTS_VARIABLE rcs)
  if(NOT rcs STREQUAL "0;0")
    message(FATAL_ERROR "picreduce failed on ${name}: ${rcs}")
  endif()
endforeach()
list(LENGTH svgs n)
# One comparison of the two trees (diffutils is part of every Debian system).
execute_process(COMMAND diff -rq ${WORK}/a ${WORK}/b RESULT_VARIABLE diff OUTPUT_VARIABLE differ)
if(diff)
  message(FATAL_ERROR "the two runs differ:\n${differ}")
endif()
message(STATUS "${n} pictures, the same bytes in both runs")
file(REMOVE_RECURSE ${WORK})
