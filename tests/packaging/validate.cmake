# Installs the build into a scratch prefix, as the package does, and checks what a school's
# desktop needs: the launcher, the program folder with its assets, the desktop entry, the icons
# and the AppStream metainfo, with Debian's own validators.
#   cmake -DBUILD=<build folder> -DPREFIX=<scratch folder> -P validate.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(APP org.contalino.contalino)
set(TEACHER org.contalino.insegnante)
foreach(f bin/contalino bin/contalino-disco bin/contalino-insegnante share/applications/${TEACHER}.desktop share/icons/hicolor/scalable/apps/${TEACHER}.svg share/icons/hicolor/48x48/apps/${TEACHER}.png lib/contalino/contalino lib/contalino/VOCI/1.wav lib/contalino/suoni/si1.wav
          lib/contalino/gif/1.gif lib/contalino/jpg/a0.jpg share/applications/${APP}.desktop share/metainfo/${APP}.metainfo.xml
          share/icons/hicolor/scalable/apps/${APP}.svg share/icons/hicolor/48x48/apps/${APP}.png
          share/icons/hicolor/256x256/apps/${APP}.png share/doc/contalino/copyright share/doc/contalino/changelog.gz
          share/man/man1/contalino.1.gz share/man/man1/contalino-insegnante.1.gz share/man/man1/contalino-disco.1.gz
          share/man/it/man1/contalino.1.gz share/man/it/man1/contalino-insegnante.1.gz share/man/it/man1/contalino-disco.1.gz
          lib/contalino/translations/contalino_en.qm lib/contalino/VOCI/en/7.wav lib/contalino/VOCI/en/testi/elenco.lst)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
foreach(f lib/contalino/contalino-bench lib/contalino/contalino-launch-bench lib/contalino/assets.stamp lib/contalino/assets-report.txt)
  if(EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "installed but not for schools: ${f}")
  endif()
endforeach()
foreach(entry ${APP} ${TEACHER})
  execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/${entry}.desktop RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${entry}: ${out}")
  endif()
endforeach()
# No warning, no info and no pedantic note either.
execute_process(COMMAND appstreamcli validate --no-net --pedantic ${PREFIX}/share/metainfo/${APP}.metainfo.xml RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Validation was successful" OR out MATCHES "(^|\n)[EWIP]: ")
  message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()
# Each program answers --help and --version without a window or a display.
foreach(tool contalino contalino-insegnante contalino-disco)
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ${PREFIX}/bin/${tool} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^${tool} [0-9]")
    message(FATAL_ERROR "${tool} --version: ${rc} ${out} ${err}")
  endif()
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ${PREFIX}/bin/${tool} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Uso:")
    message(FATAL_ERROR "${tool} --help: ${rc} ${out} ${err}")
  endif()
  # On an English desktop, in English (the installed programs find the package's translations).
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb ${PREFIX}/bin/${tool} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage:" OR NOT out MATCHES "show this help")
    message(FATAL_ERROR "${tool} --help in English: ${rc} ${out} ${err}")
  endif()
endforeach()
# The manual pages: the English ones (man1) in English and the Italian ones (it/man1) in Italian
# throughout, every section a reader looks for, no warning from man.
set(man_en_dir man1)
set(man_en_sections NAME SYNOPSIS DESCRIPTION OPTIONS EXAMPLES FILES ENVIRONMENT)
set(man_en_foreign "Uso:|Opzioni:|mostra questo aiuto|\n(NOME|SINTASSI|DESCRIZIONE|OPZIONI)\n")
set(man_it_dir it/man1)
set(man_it_sections NOME SINTASSI DESCRIZIONE OPZIONI ESEMPI FILE AMBIENTE)
set(man_it_foreign "Usage:|Options:|\n(NAME|SYNOPSIS|DESCRIPTION|OPTIONS|EXAMPLES|FILES|ENVIRONMENT)\n")
foreach(language en it)
  foreach(tool contalino contalino-insegnante contalino-disco)
    execute_process(COMMAND env MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l ${PREFIX}/share/man/${man_${language}_dir}/${tool}.1.gz
                    RESULT_VARIABLE rc OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
    if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
      message(FATAL_ERROR "man ${tool} (${language}): ${rc} ${warnings}")
    endif()
    foreach(section ${man_${language}_sections})
      if(NOT page MATCHES "\n${section}\n")
        message(FATAL_ERROR "man ${tool} (${language}) has no section ${section}")
      endif()
    endforeach()
    if(page MATCHES "${man_${language}_foreign}")
      message(FATAL_ERROR "man ${tool} (${language}) holds words of the other language")
    endif()
  endforeach()
endforeach()
if(NOT page MATCHES "nuova-settimana" OR NOT page MATCHES "CONTALINO_DISK|LANG")
  message(FATAL_ERROR "man contalino-disco lacks the week's example")
endif()
# The launcher starts the program folder's executable wherever the prefix is.
execute_process(COMMAND sh -n ${PREFIX}/bin/contalino RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the launcher is not a valid shell script")
endif()
message(STATUS "installed files are whole and valid")
