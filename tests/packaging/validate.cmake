# Installs the build into a scratch prefix, as the package does, and checks what a school's
# desktop needs: the launcher, the program folder with its assets, the desktop entry, the icons
# and the AppStream metainfo, with Debian's own validators.
#   cmake -DBUILD=<build folder> -DPREFIX=<scratch folder> -P validate.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(APP org.contalino.Contalino)
foreach(f bin/contalino bin/contalino-disco bin/contalino-insegnante share/applications/org.contalino.Insegnante.desktop lib/contalino/contalino lib/contalino/VOCI/1.wav lib/contalino/suoni/si1.wav
          lib/contalino/gif/1.gif lib/contalino/jpg/a0.jpg share/applications/${APP}.desktop share/metainfo/${APP}.metainfo.xml
          share/icons/hicolor/scalable/apps/${APP}.svg share/icons/hicolor/48x48/apps/${APP}.png
          share/icons/hicolor/256x256/apps/${APP}.png share/doc/contalino/copyright)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
foreach(f lib/contalino/contalino-bench lib/contalino/contalino-launch-bench lib/contalino/assets.stamp lib/contalino/assets-report.txt)
  if(EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "installed but not for schools: ${f}")
  endif()
endforeach()
foreach(entry ${APP} org.contalino.Insegnante)
  execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/${entry}.desktop RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${entry}: ${out}")
  endif()
endforeach()
execute_process(COMMAND appstreamcli validate --no-net ${PREFIX}/share/metainfo/${APP}.metainfo.xml RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()
# The launcher starts the program folder's executable wherever the prefix is.
execute_process(COMMAND sh -n ${PREFIX}/bin/contalino RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the launcher is not a valid shell script")
endif()
message(STATUS "installed files are whole and valid")
