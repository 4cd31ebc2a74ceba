# section_items.cmake: the items of one section of a game-file source, for the scripts that list
# or check the pictures a section names. The script that includes it sets CMP0007 to NEW first,
# so that empty items count.

# section_items(GAMEFILE SECTION ITEM OUT_IDS OUT_LINES): OUT_IDS, item ITEM (a number, or numbers
# joined by commas) of every line of section SECTION in GAMEFILE, in their order; OUT_LINES, the
# number of the section's lines (comments and empty lines left out).
function(section_items gamefile section item out_ids out_lines)
  file(STRINGS ${gamefile} source ENCODING UTF-8)
  string(REPLACE "," ";" wanted "${item}")
  set(ids)
  set(count 0)
  set(in_section FALSE)
  foreach(line IN LISTS source)
    if(line MATCHES "^section ([0-9]+)")
      set(in_section FALSE)
      if(CMAKE_MATCH_1 EQUAL ${section})
        set(in_section TRUE)
      endif()
    elseif(in_section AND NOT line MATCHES "^#" AND NOT line STREQUAL "")
      string(REPLACE "," ";" items "${line}")
      math(EXPR count "${count} + 1")
      foreach(n IN LISTS wanted)
        math(EXPR at "${n} - 1")
        list(GET items ${at} id)
        list(APPEND ids ${id})
      endforeach()
    endif()
  endforeach()
  set(${out_ids} "${ids}" PARENT_SCOPE)
  set(${out_lines} ${count} PARENT_SCOPE)
endfunction()
