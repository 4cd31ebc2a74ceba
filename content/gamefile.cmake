# The game's question file: content/gamefile/*.gf compiled by gamec into <world>/gamefile.dat
# and gamefile.idx. With no sources it is an empty, valid game file. Included by
# content/CMakeLists.txt.
file(GLOB GAMEFILE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/gamefile/*.gf)
list(SORT GAMEFILE_SOURCES)
add_custom_command(
  OUTPUT ${ROAMWAYS_WORLD_DIR}/gamefile.dat ${ROAMWAYS_WORLD_DIR}/gamefile.idx
  COMMAND gamec -o ${ROAMWAYS_WORLD_DIR} ${GAMEFILE_SOURCES}
  DEPENDS gamec ${GAMEFILE_SOURCES}
  COMMENT "Compiling the game file gamefile.dat and gamefile.idx")
add_custom_target(world_gamefile DEPENDS ${ROAMWAYS_WORLD_DIR}/gamefile.dat)
add_dependencies(world world_gamefile)
