# The programs in bin/ find their resources in ../share: `assets` is the source folder itself, and `made`
# holds what the build makes from the recipes in it.
set(YUNXU_SHARE ${PROJECT_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${YUNXU_SHARE}/made)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${YUNXU_SHARE}/assets SYMBOLIC)

file(GLOB_RECURSE art_recipes CONFIGURE_DEPENDS assets/art/* tools/art/* assets/Yunxu/Theme.qml)
add_custom_command(
  OUTPUT ${YUNXU_SHARE}/sprites.made
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/art/make_sprites.mjs ${YUNXU_SHARE}/made/sprites
  COMMAND ${CMAKE_COMMAND} -E touch ${YUNXU_SHARE}/sprites.made
  DEPENDS ${art_recipes} package-lock.json
  COMMENT "Making sprites"
  VERBATIM)

add_custom_target(assets DEPENDS ${YUNXU_SHARE}/sprites.made)
