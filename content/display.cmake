# The program-wide files of the display: fonts, black-and-white icons, colour icons and game
# pictures, built by the display's content tools from content/fonts, content/icons and
# content/pictures into the world directory. Included from content/CMakeLists.txt.
set(display_src ${CMAKE_CURRENT_LIST_DIR})
set(display_gen ${CMAKE_CURRENT_BINARY_DIR}/display)
set(W ${ROAMWAYS_WORLD_DIR})
file(MAKE_DIRECTORY ${display_gen})

add_custom_command(OUTPUT ${W}/sysfont.fnt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${W}
  COMMAND fontc ${display_src}/fonts/fonts.txt -o ${W}/sysfont.fnt
  DEPENDS fontc ${display_src}/fonts/fonts.txt
  COMMENT "Rendering the fonts into sysfont.fnt")

file(GLOB display_icon_sources CONFIGURE_DEPENDS ${display_src}/icons/*.txt ${display_src}/icons/*.png)
add_custom_command(OUTPUT ${W}/iconlib.icn
  COMMAND ${CMAKE_COMMAND} -E make_directory ${W}
  COMMAND iconlib ${display_src}/icons/icons.txt -o ${W}/iconlib.icn
  DEPENDS iconlib ${display_icon_sources}
  COMMENT "Building the icon library iconlib.icn")

# Other areas may add lists of colour icons or game pictures made at build time (cache
# variables, or set before this file is included): DISPLAY_CLRICON_LISTS, DISPLAY_PICTURE_LISTS,
# and the files or targets they depend on in DISPLAY_CLRICON_DEPENDS, DISPLAY_PICTURE_DEPENDS.
add_custom_command(OUTPUT ${W}/clricons ${W}/clricons.idx
  COMMAND ${CMAKE_COMMAND} -E make_directory ${W}
  COMMAND piclib --icons ${display_src}/icons/clricons.txt ${DISPLAY_CLRICON_LISTS}
          -o ${W}/clricons -i ${W}/clricons.idx
  DEPENDS piclib ${display_icon_sources} ${DISPLAY_CLRICON_LISTS} ${DISPLAY_CLRICON_DEPENDS}
  COMMENT "Building the colour icons clricons")

# Pictures drawn by tools/drawcard from .draw scripts, cut to the rectangle given here.
set(display_drawn title)
set(display_crop_title 0,0,449,275)
set(display_drawn_pngs)
foreach(name ${display_drawn})
  add_custom_command(OUTPUT ${display_gen}/${name}.png
    COMMAND drawcard -d ${W} -s ${display_src}/pictures/${name}.draw --crop ${display_crop_${name}}
            -o ${display_gen}/${name}.png
    DEPENDS drawcard ${W}/sysfont.fnt ${display_src}/pictures/${name}.draw
    COMMENT "Drawing picture ${name}")
  list(APPEND display_drawn_pngs ${display_gen}/${name}.png)
endforeach()

file(GLOB display_picture_sources CONFIGURE_DEPENDS ${display_src}/pictures/*)
add_custom_command(OUTPUT ${W}/sbmp ${W}/sbmp.idx
  COMMAND piclib ${display_src}/pictures/pictures.txt ${DISPLAY_PICTURE_LISTS} -I ${display_gen}
          -o ${W}/sbmp -i ${W}/sbmp.idx
  DEPENDS piclib ${display_picture_sources} ${display_drawn_pngs} ${DISPLAY_PICTURE_LISTS}
          ${DISPLAY_PICTURE_DEPENDS}
  COMMENT "Building the game pictures sbmp")

add_custom_target(display_world DEPENDS ${W}/sysfont.fnt ${W}/iconlib.icn ${W}/clricons ${W}/clricons.idx
                                        ${W}/sbmp ${W}/sbmp.idx)
add_dependencies(world display_world)
