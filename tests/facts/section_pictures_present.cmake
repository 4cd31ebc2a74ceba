# Every picture that section SECTION of GAMEFILE names (item ITEM of its lines, or each of the
# items ITEM joins by commas) is in the built world's picture store STORE (clricons or sbmp), and
# the section has at least MIN lines.
cmake_policy(SET CMP0007 NEW)  # empty items count
include(${CMAKE_CURRENT_LIST_DIR}/../../tools/facts/section_items.cmake)
execute_process(COMMAND ${PICLIB} --list -o ${WORLD}/${STORE} -i ${WORLD}/${STORE}.idx
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "piclib --list of ${STORE} failed (${rc})")
endif()
section_items(${GAMEFILE} ${SECTION} ${ITEM} ids count)
foreach(id IN LISTS ids)
  if(NOT listing MATCHES "(^|\n)${id} ")
    message(FATAL_ERROR "picture ${id} of section ${SECTION} is not in ${WORLD}/${STORE}")
  endif()
endforeach()
if(count LESS MIN)
  message(FATAL_ERROR "section ${SECTION} has ${count} lines, fewer than ${MIN}")
endif()
