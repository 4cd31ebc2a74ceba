# The menus' text resources: content/menus/*.txt built by rsctext into <world>/ROAMWAYS.TXT,
# .TX2 and .TX3 (content/menus/README.md). Included by content/CMakeLists.txt.
set(menus_src ${CMAKE_CURRENT_LIST_DIR}/menus)
add_custom_command(
  OUTPUT ${ROAMWAYS_WORLD_DIR}/ROAMWAYS.TXT ${ROAMWAYS_WORLD_DIR}/ROAMWAYS.TX2
         ${ROAMWAYS_WORLD_DIR}/ROAMWAYS.TX3
  COMMAND rsctext ${menus_src}/menus.txt -o ${ROAMWAYS_WORLD_DIR}/ROAMWAYS.TXT
  COMMAND rsctext ${menus_src}/resources.txt -o ${ROAMWAYS_WORLD_DIR}/ROAMWAYS.TX2
  COMMAND rsctext ${menus_src}/texts.txt -o ${ROAMWAYS_WORLD_DIR}/ROAMWAYS.TX3
          --menus ${menus_src}/resources.txt --menus ${menus_src}/menus.txt
  DEPENDS rsctext ${menus_src}/menus.txt ${menus_src}/resources.txt ${menus_src}/texts.txt
  COMMENT "Building the menus' text resources ROAMWAYS.TXT, .TX2 and .TX3")
add_custom_target(world_menus DEPENDS ${ROAMWAYS_WORLD_DIR}/ROAMWAYS.TX3)
add_dependencies(world world_menus)
