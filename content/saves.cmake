# ---- saved games: sgame.dat, eight free slots and an empty top ten (724 zero bytes) ----------
# Made only when it is not there, so that the tours a player saves in this world are kept
# when the world is built again.
add_custom_command(OUTPUT ${ROAMWAYS_WORLD_DIR}/sgame.dat
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ROAMWAYS_WORLD_DIR}
  COMMAND dd if=/dev/zero of=${ROAMWAYS_WORLD_DIR}/sgame.dat bs=724 count=1 status=none
  COMMENT "Making the empty saved games file sgame.dat")
add_custom_target(world_saves DEPENDS ${ROAMWAYS_WORLD_DIR}/sgame.dat)
add_dependencies(world world_saves)
