# Runs the three atlas tools twice into two directories and fails unless every file is the same.
file(REMOVE_RECURSE ${WORK})
foreach(run a b)
  set(out ${WORK}/${run})
  execute_process(COMMAND ${ATLAS_TOOL} --outlines ${OUTLINES} --world-outlines ${WORLD_OUTLINES}
                          --countries ${SOURCES}/countries.tsv --regions ${SOURCES}/regions.json
                          --iso-codes ${ISO_JSON} --out ${out} RESULT_VARIABLE rc ERROR_QUIET)
  if(rc)
    message(FATAL_ERROR "roam-atlas failed: ${rc}")
  endif()
  execute_process(COMMAND ${FLAGS_TOOL} --countries ${SOURCES}/countries.tsv
                          --iso-codes ${ISO_JSON} --flags-dir ${FLAGS_DIR} --out ${out}/flags
                          --large-out ${out}/flags-large
                  RESULT_VARIABLE rc ERROR_QUIET)
  if(rc)
    message(FATAL_ERROR "roam-flags failed: ${rc}")
  endif()
  execute_process(COMMAND ${WORDS_TOOL} --words ${SOURCES}/words.tsv --arabic-font ${ARABIC_FONT}
                          --japanese-font ${JAPANESE_FONT} --hebrew-font ${HEBREW_FONT} --out ${out}/words
                  RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "roam-words failed: ${rc}")
  endif()
endforeach()
file(GLOB_RECURSE files RELATIVE ${WORK}/a ${WORK}/a/*)
list(LENGTH files n)
if(n LESS 100)
  message(FATAL_ERROR "only ${n} files were made")
endif()
foreach(f ${files})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${f} ${WORK}/b/${f} RESULT_VARIABLE diff)
  if(diff)
    message(FATAL_ERROR "${f} differs between two runs")
  endif()
endforeach()
message(STATUS "${n} files, the same bytes in both runs")
file(REMOVE_RECURSE ${WORK})
