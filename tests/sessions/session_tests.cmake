# Read by ctest when it starts (a TEST_INCLUDE_FILES of this folder, see
# CMakeLists.txt): one test a NAME.session of the folder as it is now, named
# as GoogleTest names the program's case for it.
#   OMBRA_SESSION_PROGRAM       the session_transcript_tests program
#   OMBRA_SESSIONS_DIR          this folder
#   OMBRA_SESSIONS_WORKING_DIR  where the tests run
file(GLOB sessions "${OMBRA_SESSIONS_DIR}/*.session")
foreach(session IN LISTS sessions)
  get_filename_component(name "${session}" NAME_WLE)
  set(test "Scripts/SessionTranscriptTest.PrintsTheExpectedTranscript/${name}")
  add_test("${test}" "${OMBRA_SESSION_PROGRAM}" "--gtest_filter=${test}")
  set_tests_properties("${test}" PROPERTIES
    WORKING_DIRECTORY "${OMBRA_SESSIONS_WORKING_DIR}"
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endforeach()

# The examples of docs/session-commands.md and the reading of them: one test,
# whose failures name the example (doc_examples_test.cpp).
add_test("DocExamples" "${OMBRA_SESSION_PROGRAM}"
  "--gtest_filter=Examples/DocExampleTest.*:DocExamplesForm.*:ReadDocExamples.*:AsShown.*")
set_tests_properties("DocExamples" PROPERTIES WORKING_DIRECTORY "${OMBRA_SESSIONS_WORKING_DIR}")
