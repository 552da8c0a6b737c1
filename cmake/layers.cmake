# yunxu_layer(<name> FOLDERS <folder>... [USES <layer>...])
#
# Declares one layer of the game: every source below the folders (relative to src/). A layer may include
# its own headers, those of the layers it uses, fmt and the standard library. The build fails on any other
# include (tools/check_layers.mjs reads the declarations gathered here).
function(yunxu_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;USES")
  set(sources "")
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
         ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources MATCHES "\\.cpp")
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LAYER_USES})
  else()
    # Object libraries, so that the linker keeps every component that registers itself.
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt ${LAYER_USES})
    set_property(GLOBAL APPEND PROPERTY YUNXU_LAYERS ${name})
  endif()
  set_property(GLOBAL APPEND PROPERTY YUNXU_LAYER_SOURCES ${sources})
  list(JOIN LAYER_FOLDERS "," folders)
  list(JOIN LAYER_USES "," uses)
  set_property(GLOBAL APPEND PROPERTY YUNXU_LAYER_RULES "${name}:${folders}:${uses}")
endfunction()

# Makes <name> the library of all layers declared so far, guarded by the include check.
function(yunxu_link_layers name)
  get_property(layers GLOBAL PROPERTY YUNXU_LAYERS)
  get_property(rules GLOBAL PROPERTY YUNXU_LAYER_RULES)
  get_property(sources GLOBAL PROPERTY YUNXU_LAYER_SOURCES)
  set(checker ${PROJECT_SOURCE_DIR}/tools/check_layers.mjs)
  add_custom_command(
    OUTPUT layers.checked
    COMMAND ${NODE} ${checker} ${PROJECT_SOURCE_DIR}/src ${rules}
    COMMAND ${CMAKE_COMMAND} -E touch layers.checked
    DEPENDS ${checker} ${sources}
    COMMENT "Checking that includes point one way"
    VERBATIM)
  add_custom_target(check_layers DEPENDS layers.checked)

  add_library(${name} INTERFACE)
  add_dependencies(${name} check_layers assets)
  foreach(layer IN LISTS layers)
    target_link_libraries(${name} INTERFACE ${layer} $<TARGET_OBJECTS:${layer}>)
  endforeach()
endfunction()
