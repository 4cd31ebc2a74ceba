# Runs make_maps.py --check on the kept maps.src (it must be what the atlas's places tables and
# the facts' decisions give), then on a copy with one place moved, which the check must refuse
# naming that line.
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${PLACES} --check ${MAPS} --iso-codes ${ISO_JSON}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "maps.src is not what make_maps.py writes:\n${err}")
endif()

file(STRINGS ${MAPS} lines)
set(n 0)
set(moved "")
foreach(line IN LISTS lines)
  math(EXPR n "${n} + 1")
  if(moved STREQUAL "" AND line MATCHES "^  [|:] [^,]+,[0-9]+,[0-9]+$")
    set(moved ${n})
    string(REGEX REPLACE ",([0-9]+)$" ",9\\1" line "${line}")
  endif()
  string(APPEND copy "${line}\n")
endforeach()
file(WRITE ${WORK}/maps.src "${copy}")
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${PLACES} --check ${WORK}/maps.src --iso-codes ${ISO_JSON}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "maps.src:${moved}: differs")
  message(FATAL_ERROR "a place moved on line ${moved} was not named (status ${rc}):\n${err}")
endif()
