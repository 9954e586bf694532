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

# Each of these defines, at file scope (most in an anonymous namespace), a
# name that another source of its target defines too: together they would
# clash, or one's overload would be seen by the other's calls.
ombra_compiled_alone(ombra_viewer
  viewer/doc/cos_table.cpp viewer/doc/file_keys.cpp viewer/doc/pdf_syntax.cpp viewer/doc/print_jobs.cpp
  viewer/doc/saving.cpp viewer/view/pdf_messages.cpp viewer/view/text_selections.cpp
  viewer/view/view_commands.cpp viewer/view/view_hooks.cpp viewer/view/word_finders.cpp)
ombra_compiled_alone(ombra_platform
  platform/src/dialog_manager.cpp platform/src/gdi_drawing.cpp platform/src/list_box.cpp
  platform/src/popup_menu.cpp platform/src/profile.cpp platform/src/resource_lexer.cpp)
ombra_compiled_alone(annotation_list_tests tests/annotation_list/list_rows_test.cpp)
ombra_compiled_alone(deliverables_tests
  tests/deliverables/dialogs_test.cpp tests/deliverables/resources_test.cpp tests/deliverables/settings_test.cpp)
ombra_compiled_alone(frame_plugin_tests tests/frame/scoped_holders_test.cpp)
ombra_compiled_alone(marks_viewer_tests tests/marks/corner_fold_test.cpp)
ombra_compiled_alone(ombra-sweep tests/sweep/viewer_state.cpp)
ombra_compiled_alone(text_scan_unit_tests tests/text_scans/word_geometry_test.cpp)
ombra_compiled_alone(text_scan_viewer_tests
  tests/text_scans/end_to_end_test.cpp tests/text_scans/outline_scans_test.cpp
  tests/text_scans/text_command_host_errors_test.cpp tests/text_scans/text_commands_test.cpp
  tests/text_scans/link_writer_test.cpp)
ombra_compiled_alone(tools_unit_tests tests/tools/select_text_unit_test.cpp)
ombra_compiled_alone(viewer_core_tests
  tests/viewer_core/injected_errors_test.cpp tests/viewer_core/real_plugins_test.cpp
  tests/viewer_core/tools_notifications_test.cpp)
ombra_compiled_alone(viewer_doc_tests
  tests/viewer_doc/damaged_files_test.cpp tests/viewer_doc/new_objects_test.cpp tests/viewer_doc/page_tree_test.cpp)
ombra_compiled_alone(viewer_view_tests
  tests/viewer_view/input_test.cpp tests/viewer_view/page_view_test.cpp tests/viewer_view/selections_test.cpp
  tests/viewer_view/text_selections_test.cpp)
