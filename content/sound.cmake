# The world's voices: content/voices/voices.txt spoken by voicec into <world>/snd.idx and the
# "%d.snd" voice files. Included by content/CMakeLists.txt.
set(VOICE_TABLE ${CMAKE_CURRENT_LIST_DIR}/voices/voices.txt)
add_custom_command(
  OUTPUT ${ROAMWAYS_WORLD_DIR}/snd.idx
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ROAMWAYS_WORLD_DIR}
  COMMAND voicec ${VOICE_TABLE} -o ${ROAMWAYS_WORLD_DIR}
  DEPENDS voicec ${VOICE_TABLE}
  COMMENT "Speaking the voices into snd.idx and the voice files")
add_custom_target(world_voices DEPENDS ${ROAMWAYS_WORLD_DIR}/snd.idx)
add_dependencies(world world_voices)
