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

# Pictures drawn as SVG (content/pictures/svg): rendered by rsvg-convert at four times the size
# and reduced by tools/picreduce to flat areas in the 16 colours as the game shows them.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "The game pictures need rsvg-convert (package librsvg2-bin); "
                      "install the packages of scripts/packages.txt (scripts/bootstrap.sh)")
endif()
set(display_svg_scale 4)
file(MAKE_DIRECTORY ${display_gen}/svg)
file(GLOB display_svgs CONFIGURE_DEPENDS ${display_src}/pictures/svg/*.svg)
set(display_svg_pngs)
foreach(svg ${display_svgs})
  get_filename_component(name ${svg} NAME_WE)
  add_custom_command(OUTPUT ${display_gen}/${name}.png
    COMMAND ${RSVG_CONVERT} -z ${display_svg_scale} -o ${display_gen}/svg/${name}.png ${svg}
    COMMAND picreduce -s ${display_svg_scale} ${display_gen}/svg/${name}.png -o ${display_gen}/${name}.png
    DEPENDS picreduce ${display_svgs}   # a drawing may take in another (Tin-Tok on the title)
    WORKING_DIRECTORY ${display_src}/pictures/svg
    COMMENT "Rendering picture ${name}"
    VERBATIM)
  list(APPEND display_svg_pngs ${display_gen}/${name}.png)
endforeach()
add_custom_target(display_svg_pictures DEPENDS ${display_svg_pngs})

# Other areas may add lists of colour icons or game pictures made at build time (cache
# variables, or set before this file is included): DISPLAY_CLRICON_LISTS, DISPLAY_PICTURE_LISTS,
# and the files or targets they depend on in DISPLAY_CLRICON_DEPENDS, DISPLAY_PICTURE_DEPENDS.
add_custom_command(OUTPUT ${W}/clricons ${W}/clricons.idx
  COMMAND ${CMAKE_COMMAND} -E make_directory ${W}
  COMMAND piclib --icons ${display_src}/icons/clricons.txt ${display_src}/pictures/clricons.txt
          ${DISPLAY_CLRICON_LISTS} -I ${display_gen} -o ${W}/clricons -i ${W}/clricons.idx
  DEPENDS piclib ${display_icon_sources} ${display_src}/pictures/clricons.txt ${display_svg_pngs}
          ${DISPLAY_CLRICON_LISTS} ${DISPLAY_CLRICON_DEPENDS}
  COMMENT "Building the colour icons clricons")

# Pictures drawn by tools/drawcard from .draw scripts, cut to the rectangle given here.
# (none today: each NAME in display_drawn needs display_crop_NAME, X,Y,WIDTH,HEIGHT)
set(display_drawn)
set(display_drawn_pngs)
foreach(name ${display_drawn})
  add_custom_command(OUTPUT ${display_gen}/${name}.png
    COMMAND drawcard -d ${W} -s ${display_src}/pictures/${name}.draw --crop ${display_crop_${name}}
            -o ${display_gen}/${name}.png
    DEPENDS drawcard ${W}/sysfont.fnt ${display_src}/pictures/${name}.draw
    COMMENT "Drawing picture ${name}")
  list(APPEND display_drawn_pngs ${display_gen}/${name}.png)
endforeach()


file(GLOB display_picture_sources CONFIGURE_DEPENDS ${display_src}/pictures/*.txt ${display_src}/pictures/*.png
     ${display_src}/pictures/*.pcx)
add_custom_command(OUTPUT ${W}/sbmp ${W}/sbmp.idx
  COMMAND piclib ${display_src}/pictures/pictures.txt ${DISPLAY_PICTURE_LISTS} -I ${display_gen}
          -o ${W}/sbmp -i ${W}/sbmp.idx
  DEPENDS piclib ${display_picture_sources} ${display_drawn_pngs} ${display_svg_pngs} ${DISPLAY_PICTURE_LISTS}
          ${DISPLAY_PICTURE_DEPENDS}
  COMMENT "Building the game pictures sbmp")

add_custom_target(display_world DEPENDS ${W}/sysfont.fnt ${W}/iconlib.icn ${W}/clricons ${W}/clricons.idx
                                        ${W}/sbmp ${W}/sbmp.idx)
add_dependencies(world display_world)

# Contact sheets (not part of the world): each content/pictures/sheets/NAME.draw drawn by drawcard
# with the game's palette into <build>/content/display/sheets/NAME.png, the screen as a player
# sees it, and into NAME-mono.png as a monochrome screen shows it (every colour but black lit).
# Built by `cmake --build build --target picture_sheets`.
file(GLOB display_sheets CONFIGURE_DEPENDS ${display_src}/pictures/sheets/*.draw)
set(display_sheet_pngs)
set(display_mono_palette)
foreach(reg RANGE 1 15)
  list(APPEND display_mono_palette -e "palette ${reg} 63")
endforeach()
foreach(sheet ${display_sheets})
  get_filename_component(name ${sheet} NAME_WE)
  add_custom_command(OUTPUT ${display_gen}/sheets/${name}.png ${display_gen}/sheets/${name}-mono.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${display_gen}/sheets
    COMMAND drawcard -d ${W} -s ${sheet} -e "palette 2 10" -e "palette 10 18" -e "palette 12 36"
            -e "palette 13 47" -e "palette 14 54" -o ${display_gen}/sheets/${name}.card.png
            --screenshot ${display_gen}/sheets/${name}.png
    COMMAND drawcard -d ${W} -s ${sheet} ${display_mono_palette} -o ${display_gen}/sheets/${name}.card.png
            --screenshot ${display_gen}/sheets/${name}-mono.png
    DEPENDS drawcard ${sheet} ${W}/sbmp ${W}/clricons ${W}/sysfont.fnt ${W}/iconlib.icn
    COMMENT "Drawing the contact sheet ${name}"
    VERBATIM)
  list(APPEND display_sheet_pngs ${display_gen}/sheets/${name}.png)
endforeach()
add_custom_target(picture_sheets DEPENDS ${display_sheet_pngs})
