# Builds the .deb as a school gets it (CPack, stripped) into a scratch folder and checks it as
# Debian would: lintian with no error, warning or information, and hardening-check on the three
# programs (control-flow protection left out: Debian 12's C runtime objects do not carry it, so no
# program linked here can).
#   cmake -DBUILD=<build folder> -DOUT=<scratch folder> -P lintian.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack -G DEB -B ${OUT} WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack: ${out}")
endif()
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${OUT}, found: ${debs}")
endif()
execute_process(COMMAND lintian --info --display-info --fail-on none ${debs} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWI]: ")
  message(FATAL_ERROR "lintian (${rc}):\n${out}${err}")
endif()
execute_process(COMMAND dpkg-deb -x ${debs} ${OUT}/root RESULT_VARIABLE rc)
foreach(binary usr/bin/contalino-disco usr/bin/contalino-insegnante usr/lib/contalino/contalino)
  execute_process(COMMAND hardening-check --nocfprotection ${OUT}/root/${binary} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "hardening-check ${binary}:\n${out}")
  endif()
endforeach()
message(STATUS "lintian and hardening-check have nothing to say")
