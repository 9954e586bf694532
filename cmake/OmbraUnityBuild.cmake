# A unity build (-DCMAKE_UNITY_BUILD=ON; CI's .ci/run builds both trees so)
# compiles several sources of a target in one run of the compiler, which
# then reads the headers they share once. Included at the end of the top
# CMakeLists.txt, after every target is made.
#
# Static libraries and plug-ins keep one object a source:
# - a program takes from a static library only the objects it needs, and a
#   unity object would bring in the others, what they need and their static
#   initialisers;
# - the plug-ins are built as they are shipped.
function(ombra_unity_build_exceptions dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    ombra_unity_build_exceptions(${subdirectory})
  endforeach()
endfunction()
ombra_unity_build_exceptions(${CMAKE_SOURCE_DIR})

# ombra_compiled_alone(<target> <sources...>)
# Sources of <target> (paths from the top of the tree) that keep a compiler
# run of their own in a unity build.
function(ombra_compiled_alone target)
  list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# The weak fallbacks of the host's operations and of the view's hooks stand
# aside at link time for the definitions in the other sources, which must
# not meet them in one compiler run.
ombra_compiled_alone(ombra_viewer viewer/core/tables.cpp viewer/doc/documents.cpp)

# Each of these defines, at file scope (in an anonymous namespace), a name
# that another source of its target defines too: together they would clash,
# or one's overload would be seen by the other's calls. Every other source
# joins its target's batches, so a file-scope helper, type or constant takes
# a name no other source of the target uses, and a macro a .cpp defines is
# #undef'd at its end.
ombra_compiled_alone(ombra_viewer viewer/view/view_commands.cpp)
ombra_compiled_alone(ombra-sweep tests/sweep/viewer_state.cpp)
