# The programs in bin/ find their resources in ../share: `assets` is the source folder itself, and `made`
# holds what the build makes from the recipes in it.
set(YUNXU_SHARE ${PROJECT_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${YUNXU_SHARE}/made)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${YUNXU_SHARE}/assets SYMBOLIC)

file(GLOB_RECURSE art_recipes CONFIGURE_DEPENDS assets/art/* tools/art/* assets/Yunxu/Theme.qml
     assets/Prefabs/panels/panel_map.qml)
add_custom_command(
  OUTPUT ${YUNXU_SHARE}/sprites.made
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/art/make_sprites.mjs ${YUNXU_SHARE}/made/sprites
  COMMAND ${CMAKE_COMMAND} -E touch ${YUNXU_SHARE}/sprites.made
  DEPENDS ${art_recipes} package-lock.json
  COMMENT "Making sprites"
  VERBATIM)

file(GLOB_RECURSE sound_recipes CONFIGURE_DEPENDS assets/sound/* tools/sound/* tools/art/noise.mjs tools/table_file.mjs)
add_custom_command(
  OUTPUT ${YUNXU_SHARE}/sounds.made
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/sound/make_sounds.mjs ${YUNXU_SHARE}/made/sounds
  COMMAND ${CMAKE_COMMAND} -E touch ${YUNXU_SHARE}/sounds.made
  DEPENDS ${sound_recipes}
  COMMENT "Making sounds"
  VERBATIM)

add_custom_target(assets DEPENDS ${YUNXU_SHARE}/sprites.made ${YUNXU_SHARE}/sounds.made)

# tools/art/contact_sheet draws every sprite into one picture. It is built only when asked for.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Svg)
add_executable(contact_sheet EXCLUDE_FROM_ALL tools/art/contact_sheet.cpp)
target_link_libraries(contact_sheet PRIVATE Qt6::Gui Qt6::Svg)
