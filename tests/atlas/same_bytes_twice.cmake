# Runs the three atlas tools twice into two directories and fails unless every file is the same.
# The two runs of a tool go side by side: execute_process starts the commands of one call at once
# (as a pipeline, the first's standard output into the second's input; the tools write nothing
# there), and RESULTS_VARIABLE has the status of each.
file(REMOVE_RECURSE ${WORK})
set(a ${WORK}/a)
set(b ${WORK}/b)
function(check_both tool rcs)
  foreach(rc ${rcs})
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${tool} failed: ${rcs}")
    endif()
  endforeach()
endfunction()
foreach(atlas_out ${a} ${b})
  list(APPEND atlas_runs COMMAND ${ATLAS_TOOL} --outlines ${OUTLINES} --world-outlines ${WORLD_OUTLINES}
                         --countries ${SOURCES}/countries.tsv --regions ${SOURCES}/regions.json
                         --iso-codes ${ISO_JSON} --out ${atlas_out})
  list(APPEND flags_runs COMMAND ${FLAGS_TOOL} --countries ${SOURCES}/countries.tsv
                         --iso-codes ${ISO_JSON} --flags-dir ${FLAGS_DIR} --out ${atlas_out}/flags
                         --large-out ${atlas_out}/flags-large)
  list(APPEND words_runs COMMAND ${WORDS_TOOL} --words ${SOURCES}/words.tsv --arabic-font ${ARABIC_FONT}
                         --japanese-font ${JAPANESE_FONT} --hebrew-font ${HEBREW_FONT}
                         --out ${atlas_out}/words)
endforeach()
execute_process(${atlas_runs} RESULTS_VARIABLE rcs ERROR_QUIET)
check_both(roam-atlas "${rcs}")
execute_process(${flags_runs} RESULTS_VARIABLE rcs ERROR_QUIET)
check_both(roam-flags "${rcs}")
execute_process(${words_runs} RESULTS_VARIABLE rcs)
check_both(roam-words "${rcs}")
file(GLOB_RECURSE files RELATIVE ${a} ${a}/*)
list(LENGTH files n)
if(n LESS 100)
  message(FATAL_ERROR "only ${n} files were made")
endif()
# One comparison of the two trees (diffutils is part of every Debian system): a process a file
# took longer than the runs.
execute_process(COMMAND diff -rq ${a} ${b} RESULT_VARIABLE diff OUTPUT_VARIABLE differ)
if(diff)
  message(FATAL_ERROR "the two runs differ:\n${differ}")
endif()
message(STATUS "${n} files, the same bytes in both runs")
file(REMOVE_RECURSE ${WORK})
