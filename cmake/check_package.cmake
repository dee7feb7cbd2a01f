# Makes the Debian package of the build in BUILD_DIR and checks it with
# lintian. Run by ctest as: cmake -DBUILD_DIR=... -DCPACK=... -P this
find_program(lintian lintian)
find_program(shlibdeps dpkg-shlibdeps)
if(NOT lintian OR NOT shlibdeps)
  # ctest takes this line for a skip.
  message("skipped: needs lintian and dpkg-dev (tools/deps.sh ci)")
  return()
endif()

set(out ${BUILD_DIR}/package-check)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${CPACK} -G DEB -B ${out}
                        --config ${BUILD_DIR}/CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
file(GLOB package ${out}/*.deb)
if(NOT result EQUAL 0 OR NOT package)
  message(FATAL_ERROR "cpack made no package: ${output}")
endif()

execute_process(COMMAND ${lintian} --fail-on error,warning ${package}
                RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian found faults in ${package}")
endif()
