# Fails when a ctest test of a build has no time limit of its own, so that a
# test added without one cannot hang a run. Run in a configured build as:
#   ctest --show-only=json-v1 > tests.json
#   cmake -DTESTS=tests.json -P check_timeouts.cmake
file(READ ${TESTS} json)
string(JSON count LENGTH "${json}" tests)
set(missing "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${json}" tests ${i} name)
    string(JSON props ERROR_VARIABLE none GET "${json}" tests ${i} properties)
    if(NOT props MATCHES "\"TIMEOUT\"")
      list(APPEND missing ${name})
    endif()
  endforeach()
endif()
if(missing)
  list(JOIN missing "\n  " names)
  message(FATAL_ERROR "Tests without a TIMEOUT:\n  ${names}")
endif()
