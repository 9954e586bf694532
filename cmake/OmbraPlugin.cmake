# Code that goes into the deliverables (the plug-ins' own sources and the
# static libraries of the frame they take in): each function and object in a
# section of its own, so that the link keeps only what PlugInMain reaches.
set(OMBRA_PLUGIN_CODE_OPTIONS -ffunction-sections -fdata-sections)

# How a deliverable is linked, so that the host loads it with little work:
# unused sections dropped; one read-only segment for code and constants
# instead of three (fewer mappings, fewer page faults at load); an optimised
# symbol hash table; relative relocations packed (DT_RELR); no needless
# library dependencies.
set(OMBRA_PLUGIN_LINK_OPTIONS
  -Wl,--gc-sections
  -Wl,-O1
  -Wl,-z,noseparate-code
  -Wl,-z,pack-relative-relocs
  -Wl,--as-needed)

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
  target_compile_options(${name} PRIVATE ${OMBRA_PLUGIN_CODE_OPTIONS})
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${OMBRA_SOURCE_ROOT}/cmake/plugin.map
    -Wl,--no-undefined
    ${OMBRA_PLUGIN_LINK_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY OMBRA_PLUGINS ${name})
endfunction()
