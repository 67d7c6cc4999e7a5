# One end-to-end run of the drive program; see ms_drive_test() in programs.cmake.
# Inputs: DRIVE PROGRAM SCRIPT EXPECT SUPPORT WORK [SETUP] [OUTPUTS].
foreach(v DRIVE PROGRAM SCRIPT EXPECT WORK)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "drive_test: ${v} is not given")
  endif()
endforeach()

# A fresh suite root.
set(root "${WORK}/Monsoonscope")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${root}/modules" "${root}/support" "${root}/output")
if(DEFINED SUPPORT AND IS_DIRECTORY "${SUPPORT}")
  file(GLOB support_items "${SUPPORT}/*")
  if(support_items)
    file(COPY ${support_items} DESTINATION "${root}/support")
  endif()
endif()
if(DEFINED SETUP)
  if(NOT IS_DIRECTORY "${SETUP}")
    message(FATAL_ERROR "drive_test: SETUP folder ${SETUP} does not exist")
  endif()
  # file(COPY) passes over a file whose copy has the same time stamp, as an installed support
  # file and its replacement in SETUP have in a fresh clone: what SETUP replaces goes first.
  file(GLOB_RECURSE setup_files RELATIVE "${SETUP}" "${SETUP}/*")
  foreach(f ${setup_files})
    file(REMOVE "${root}/${f}")
  endforeach()
  file(GLOB setup_items LIST_DIRECTORIES true "${SETUP}/*" "${SETUP}/.*")
  if(setup_items)
    file(COPY ${setup_items} DESTINATION "${root}")
  endif()
endif()

# Script and expected output with the root's path in place of @ROOT@.
file(READ "${SCRIPT}" script)
file(READ "${EXPECT}" expected)
string(REPLACE "@ROOT@" "${root}/" script "${script}")
string(REPLACE "@ROOT@" "${root}/" expected "${expected}")
file(WRITE "${WORK}/script.txt" "${script}")
file(WRITE "${WORK}/expected.txt" "${expected}")

execute_process(COMMAND "${DRIVE}" "${PROGRAM}" --root "${root}"
                INPUT_FILE "${WORK}/script.txt"
                OUTPUT_FILE "${WORK}/actual.txt"
                ERROR_VARIABLE errors
                RESULT_VARIABLE rc)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "drive ${PROGRAM} ended with ${rc}: ${errors}")
endif()

set(failed FALSE)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/expected.txt" "${WORK}/actual.txt"
                RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  set(failed TRUE)
  # Each line shown with a "|" after its last character, so trailing blanks can be seen.
  file(READ "${WORK}/actual.txt" actual)
  string(REPLACE "\n" "|\n" expected_marked "${expected}")
  string(REPLACE "\n" "|\n" actual_marked "${actual}")
  file(WRITE "${WORK}/expected.marked" "${expected_marked}")
  file(WRITE "${WORK}/actual.marked" "${actual_marked}")
  find_program(diff_tool diff)
  if(diff_tool)
    execute_process(COMMAND "${diff_tool}" -u --label expected --label actual
                            "${WORK}/expected.marked" "${WORK}/actual.marked"
                    OUTPUT_VARIABLE shown)
  else()
    set(shown "expected:\n${expected_marked}\nactual:\n${actual_marked}")
  endif()
  message("drive ${PROGRAM}: standard output differs (each line ends at its \"|\"):\n${shown}")
endif()

if(DEFINED OUTPUTS)
  file(GLOB_RECURSE wanted RELATIVE "${OUTPUTS}" "${OUTPUTS}/*")
  foreach(rel IN LISTS wanted)
    if(NOT EXISTS "${root}/${rel}")
      set(failed TRUE)
      message("drive ${PROGRAM}: ${rel} was not written")
      continue()
    endif()
    # A report that names a path of the run holds @ROOT@ where the root's path stands.
    # file(READ) drops the CR of a CR LF, so a CR LF file gets its CRs back on writing; a
    # file of other line ends would then differ, which the comparison shows.
    set(want "${OUTPUTS}/${rel}")
    file(READ "${want}" content)
    string(FIND "${content}" "@ROOT@" at)
    if(at GREATER -1)
      string(REPLACE "@ROOT@" "${root}/" content "${content}")
      file(READ "${want}" hex HEX)
      if(hex MATCHES "0d0a")
        string(REPLACE "\n" "\r\n" content "${content}")
      endif()
      set(want "${WORK}/expected/${rel}")
      file(WRITE "${want}" "${content}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${want}" "${root}/${rel}"
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
      set(failed TRUE)
      find_program(cmp_tool cmp)
      set(where "")
      if(cmp_tool)
        execute_process(COMMAND "${cmp_tool}" "${want}" "${root}/${rel}" OUTPUT_VARIABLE where)
      endif()
      message("drive ${PROGRAM}: ${rel} differs from the expected file ${OUTPUTS}/${rel}\n${where}")
    endif()
  endforeach()
endif()

# Every file the run left in output/ must be one the test lists; a file the setup put
# there and the run left as it was is no result of the run.
file(GLOB_RECURSE left RELATIVE "${root}" "${root}/output/*")
foreach(rel IN LISTS left)
  if(DEFINED OUTPUTS AND EXISTS "${OUTPUTS}/${rel}")
    continue()
  endif()
  if(DEFINED SETUP AND EXISTS "${SETUP}/${rel}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SETUP}/${rel}" "${root}/${rel}"
                    RESULT_VARIABLE same)
    if(same EQUAL 0)
      continue()
    endif()
  endif()
  set(failed TRUE)
  message("drive ${PROGRAM}: the run left ${rel}, which the test does not list")
endforeach()

if(failed)
  message(FATAL_ERROR "drive test failed; its files are in ${WORK}")
endif()
