# ms_test(NAME SOURCES... LIBS ...): one GoogleTest executable registered with CTest.
function(ms_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ms_testing GTest::gtest GTest::gtest_main GTest::gmock)
  # NO_PRETTY_VALUES: a parameterised test is named by its case, not by its value printed as bytes.
  gtest_discover_tests(${name} NO_PRETTY_VALUES WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "MS_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                       DISCOVERY_TIMEOUT 60)
endfunction()

# ms_program(NAME SOURCES... [LIBS ...] [TESTS ...])
# One application program: a library NAME_app with its core and window (no Qt), the
# executable NAME in Monsoonscope/modules (main.cpp + the Qt binding), and its tests.
# The window library must define:  std::unique_ptr<frame::Form> make_window_NAME();
# (declared through frame/shell/registry.h), which the driver and the smoke test use.
function(ms_program name)
  cmake_parse_arguments(P "LAUNCHER" "" "SOURCES;LIBS;TESTS" ${ARGN})
  add_library(${name}_app STATIC ${P_SOURCES})
  target_link_libraries(${name}_app PUBLIC ms_shell ms_shared ${P_LIBS})
  if(MS_WITH_QT AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_app ms_qt)
    if(P_LAUNCHER)
      set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MS_SUITE_DIR})
    else()
      set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MS_SUITE_DIR}/modules)
    endif()
  endif()
  if(P_TESTS)
    ms_test(${name}_test SOURCES ${P_TESTS} LIBS ${name}_app ms_recording ms_drive)
  endif()
  set_property(GLOBAL APPEND PROPERTY MS_PROGRAMS ${name})
endfunction()

# ms_folder_tests(NAME LIBS...): every test/*.cpp of the current folder as one test program.
function(ms_folder_tests name)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test/*.cpp)
  if(tests)
    ms_test(${name} SOURCES ${tests} LIBS ${ARGN})
  endif()
endfunction()

# ms_drive_test(NAME PROGRAM prog SCRIPT file EXPECT file [SETUP folder] [OUTPUTS folder])
# An end-to-end test through the drive program: a fresh suite root folder named
# Monsoonscope (modules/, output/, and support/ with the installation's support files),
# SETUP's contents copied into it, @ROOT@ in the script and the expected output replaced
# by the root's absolute path (ending in "/"), the script run, standard output compared
# exactly, and every file under OUTPUTS compared byte for byte with the same path under
# the root (@ROOT@ in such a file standing for the root's path, as in the script). A file the run leaves in output/ that OUTPUTS does not hold fails the test.
# Paths are relative to the calling folder.
set(MS_DRIVE_TEST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/drive_test.cmake)
function(ms_drive_test name)
  cmake_parse_arguments(D "" "PROGRAM;SCRIPT;EXPECT;SETUP;OUTPUTS" "" ${ARGN})
  if(NOT D_PROGRAM OR NOT D_SCRIPT OR NOT D_EXPECT)
    message(FATAL_ERROR "ms_drive_test(${name}): PROGRAM, SCRIPT and EXPECT are needed")
  endif()
  set(args
    -DDRIVE=$<TARGET_FILE:drive>
    -DPROGRAM=${D_PROGRAM}
    -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/${D_SCRIPT}
    -DEXPECT=${CMAKE_CURRENT_SOURCE_DIR}/${D_EXPECT}
    -DSUPPORT=${MS_SUITE_DIR}/support
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/drive_tests/${name})
  if(D_SETUP)
    list(APPEND args -DSETUP=${CMAKE_CURRENT_SOURCE_DIR}/${D_SETUP})
  endif()
  if(D_OUTPUTS)
    list(APPEND args -DOUTPUTS=${CMAKE_CURRENT_SOURCE_DIR}/${D_OUTPUTS})
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${args} -P ${MS_DRIVE_TEST_SCRIPT})
endfunction()

# ms_all_built(VAR program...): VAR is TRUE when the build has every program's library
# (NAME_app), FALSE otherwise; for tests and benchmarks that run several programs.
function(ms_all_built var)
  set(all TRUE)
  foreach(p IN LISTS ARGN)
    if(NOT TARGET ${p}_app)
      set(all FALSE)
    endif()
  endforeach()
  set(${var} ${all} PARENT_SCOPE)
endfunction()

# ms_derivation_test(NAME SCRIPT file INPUTS folder EXPECTED folder)
# A Python script that derives a program's results independently of it, run on every file
# of INPUTS (script input output), each result compared byte for byte with the file of the
# same name in EXPECTED: an expected file made again from the program's own output is then
# still held to the derivation. Paths are relative to the calling folder.
set(MS_DERIVATION_TEST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/derivation_test.cmake)
function(ms_derivation_test name)
  cmake_parse_arguments(D "" "SCRIPT;INPUTS;EXPECTED" "" ${ARGN})
  if(NOT D_SCRIPT OR NOT D_INPUTS OR NOT D_EXPECTED)
    message(FATAL_ERROR "ms_derivation_test(${name}): SCRIPT, INPUTS and EXPECTED are needed")
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DPYTHON=${Python3_EXECUTABLE}
                   -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/${D_SCRIPT}
                   -DINPUTS=${CMAKE_CURRENT_SOURCE_DIR}/${D_INPUTS}
                   -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/${D_EXPECTED}
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/derivation_tests/${name}
                   -P ${MS_DERIVATION_TEST_SCRIPT})
endfunction()
