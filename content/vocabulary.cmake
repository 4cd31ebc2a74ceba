# The interpreter's vocabulary: content/vocabulary/keywords.txt compiled by vocac into
# <world>/voca.has. Included by content/CMakeLists.txt.
set(VOCA_SOURCE ${CMAKE_CURRENT_LIST_DIR}/vocabulary/keywords.txt)
add_custom_command(
  OUTPUT ${ROAMWAYS_WORLD_DIR}/voca.has
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ROAMWAYS_WORLD_DIR}
  COMMAND vocac ${VOCA_SOURCE} -o ${ROAMWAYS_WORLD_DIR}/voca.has
  DEPENDS vocac ${VOCA_SOURCE}
  COMMENT "Compiling the vocabulary voca.has")
add_custom_target(world_vocabulary DEPENDS ${ROAMWAYS_WORLD_DIR}/voca.has)
add_dependencies(world world_vocabulary)
