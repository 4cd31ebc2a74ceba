# Writes the list of the pictures one section of the game file names: the lines of an atlas list
# (LIST, "ID FILE") whose id is item ITEM (a number, or numbers joined by commas) of a line of
# section SECTION in GAMEFILE. OUT goes beside the pictures of LIST, so that its file names need
# no path.
cmake_policy(SET CMP0007 NEW)  # empty items count
include(${CMAKE_CURRENT_LIST_DIR}/section_items.cmake)
section_items(${GAMEFILE} ${SECTION} ${ITEM} ids lines)
file(STRINGS ${LIST} entries)
set(out "# The pictures of section ${SECTION} of the game file, from ${LIST}.\n")
foreach(line IN LISTS entries)
  if(line MATCHES "^([0-9]+) ")
    list(FIND ids ${CMAKE_MATCH_1} found)
    if(NOT found EQUAL -1)
      string(APPEND out "${line}\n")
    endif()
  endif()
endforeach()
file(WRITE ${OUT}.new "${out}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
