# cmake -DLOCALEDEF=... -DDIR=... -P make_locale.cmake: builds DIR/de_DE.UTF-8.
# localedef ends with status 1 when it only warned; the locale is then complete.
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND ${LOCALEDEF} -i de_DE -f UTF-8 ${DIR}/de_DE.UTF-8 RESULT_VARIABLE rc)
if(NOT EXISTS ${DIR}/de_DE.UTF-8/LC_NUMERIC OR rc GREATER 1)
  message(FATAL_ERROR "localedef could not build de_DE.UTF-8 (status ${rc})")
endif()
