# ombra_add_plugin(<name> SOURCES <files...> RESOURCES <script.rc> [FRAME_PARTS <libs...>])
#
# Builds build/plugins/<name>.api: a shared object that exports only
# PlugInMain, with the plug-in frame compiled in and the resource script (and
# the bitmaps, cursors and icons it names) turned into resources of the module.
function(ombra_add_plugin name)
  cmake_parse_arguments(P "" "RESOURCES" "SOURCES;FRAME_PARTS" ${ARGN})
  set(rc_cpp ${CMAKE_CURRENT_BINARY_DIR}/${name}_resources.cpp)
  get_filename_component(rc_abs ${P_RESOURCES} ABSOLUTE)
  get_filename_component(rc_dir ${rc_abs} DIRECTORY)
  file(GLOB rc_files ${rc_dir}/*.bmp ${rc_dir}/*.cur ${rc_dir}/*.ico)
  add_custom_command(
    OUTPUT ${rc_cpp}
    COMMAND ombra-rc ${rc_abs} ${rc_cpp}
    DEPENDS ombra-rc ${rc_abs} ${rc_files}
    COMMENT "Compiling resources of ${name}")
  add_library(${name} MODULE ${P_SOURCES} ${rc_cpp} ${OMBRA_FRAME_ENTRY_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".api"
    LIBRARY_OUTPUT_DIRECTORY ${OMBRA_PLUGIN_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PRIVATE ${P_FRAME_PARTS} ombra_frame ombra_platform)
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${OMBRA_SOURCE_ROOT}/cmake/plugin.map
    -Wl,--no-undefined)
  set_property(GLOBAL APPEND PROPERTY OMBRA_PLUGINS ${name})
endfunction()
