# Programs look for their assets in ../share/corvane, seen from their own folder. In a build tree the authored
# folders there are links into Assets/, so an edited table needs no build; the generated ones are written in place.
set(CORVANE_ASSET_DIR ${PROJECT_BINARY_DIR}/share/corvane)
file(MAKE_DIRECTORY ${CORVANE_ASSET_DIR})

foreach(folder Tables Data Maps Texts Icons Shaders)
    file(RELATIVE_PATH authored ${CORVANE_ASSET_DIR} ${PROJECT_SOURCE_DIR}/Assets/${folder})
    file(CREATE_LINK ${authored} ${CORVANE_ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

# Whatever writes into the asset folder adds itself to this target; whatever reads from it depends on it.
add_custom_target(assets ALL)

# The typefaces come from their packages rather than from the repository.
foreach(font Manrope-Bold Manrope-ExtraBold Vollkorn-ExtraBold)
    find_file(CORVANE_FONT_${font} ${font}.ttf REQUIRED PATHS /usr/share/fonts/truetype PATH_SUFFIXES manrope vollkorn)
    configure_file(${CORVANE_FONT_${font}} ${CORVANE_ASSET_DIR}/Fonts/${font}.ttf COPYONLY)
endforeach()

# An installed game is the program in bin/ and a real copy of this folder in share/corvane/: the program looks for its
# assets beside itself, so the tree may be moved anywhere. The authored folders are copied from Assets/, not linked.
foreach(folder Tables Data Maps Texts Icons Shaders)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/Assets/${folder} DESTINATION share/corvane)
endforeach()
foreach(folder Fonts Models Sounds)
    install(DIRECTORY ${CORVANE_ASSET_DIR}/${folder} DESTINATION share/corvane)
endforeach()
