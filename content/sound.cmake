# The world's voices: content/voices/voices.txt made by voicec into <world>/snd.idx and the
# "%d.snd" voice files: speech by espeak-ng, effects by SoX, music (content/voices/music/*.abc)
# by abc2midi and FluidSynth with the distribution's General MIDI sound font.
# Included by content/CMakeLists.txt.
set(VOICE_TABLE ${CMAKE_CURRENT_LIST_DIR}/voices/voices.txt)
file(GLOB VOICE_TUNES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/voices/music/*.abc)
set(VOICE_SOUNDFONT /usr/share/sounds/sf2/FluidR3_GM.sf2)
find_program(VOICE_SOX sox)
find_program(VOICE_ABC2MIDI abc2midi)
find_program(VOICE_FLUIDSYNTH fluidsynth)
foreach(need "VOICE_SOX;sox" "VOICE_ABC2MIDI;abcmidi" "VOICE_FLUIDSYNTH;fluidsynth")
  list(GET need 0 var)
  list(GET need 1 package)
  if(NOT ${var})
    message(FATAL_ERROR "The world's sounds need the package ${package}: run bash scripts/bootstrap.sh "
                        "(or apt-get install ${package})")
  endif()
endforeach()
if(NOT EXISTS ${VOICE_SOUNDFONT})
  message(FATAL_ERROR "The world's music needs the sound font ${VOICE_SOUNDFONT} of the package "
                      "fluid-soundfont-gm: run bash scripts/bootstrap.sh (or apt-get install fluid-soundfont-gm)")
endif()
set(VOICE_OPTIONS ${VOICE_TABLE} --soundfont ${VOICE_SOUNDFONT} --sox ${VOICE_SOX}
                  --abc2midi ${VOICE_ABC2MIDI} --fluidsynth ${VOICE_FLUIDSYNTH})
set(VOICE_COMMAND voicec ${VOICE_OPTIONS})
# The same command for the test that makes the voices again and compares the bytes.
set(ROAMWAYS_VOICE_COMMAND $<TARGET_FILE:voicec> ${VOICE_OPTIONS} CACHE INTERNAL "voicec with the world's options")
add_custom_command(
  OUTPUT ${ROAMWAYS_WORLD_DIR}/snd.idx
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ROAMWAYS_WORLD_DIR}
  COMMAND ${VOICE_COMMAND} -o ${ROAMWAYS_WORLD_DIR}
  DEPENDS voicec ${VOICE_TABLE} ${VOICE_TUNES}
  COMMENT "Making the voices into snd.idx and the voice files")
add_custom_target(world_voices DEPENDS ${ROAMWAYS_WORLD_DIR}/snd.idx)
add_dependencies(world world_voices)
