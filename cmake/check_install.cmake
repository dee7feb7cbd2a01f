# Installs the build in BUILD_DIR into PREFIX and checks the installed files.
# Run by ctest as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DPREFIX=... -P this
# Without BUILD_DIR it checks what is in PREFIX already, for instance the
# package unpacked by dpkg -x (PREFIX is then its usr folder).
if(BUILD_DIR)
  file(REMOVE_RECURSE ${PREFIX})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR}
                          --prefix ${PREFIX}
                  RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
  endif()
endif()

set(expected
    bin/Mensurix
    libexec/mensurix/mensurix-pdf-render
    share/applications/mensurix.desktop
    share/mime/packages/mensurix.xml
    share/icons/hicolor/16x16/apps/mensurix.png
    share/icons/hicolor/32x32/apps/mensurix.png
    share/icons/hicolor/48x48/apps/mensurix.png
    share/icons/hicolor/64x64/apps/mensurix.png
    share/icons/hicolor/128x128/apps/mensurix.png
    share/icons/hicolor/256x256/apps/mensurix.png
    share/icons/hicolor/scalable/apps/mensurix.svg
    share/mensurix/Icons/mnx.ico
    share/doc/mensurix/README.md
    share/doc/mensurix/copyright
    share/doc/mensurix/changelog.gz
    share/man/man1/Mensurix.1.gz)
if(EXISTS ${SOURCE_DIR}/data/Sprachen.txt)
  list(APPEND expected share/mensurix/Sprachen.txt)
endif()
file(GLOB_RECURSE manual RELATIVE ${SOURCE_DIR}/docs/manual
     ${SOURCE_DIR}/docs/manual/*)
foreach(page ${manual})
  list(APPEND expected share/doc/mensurix/manual/${page})
endforeach()

set(missing "")
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Not installed: ${missing}")
endif()
# find_program takes only files that may be run.
find_program(installed_program Mensurix PATHS ${PREFIX}/bin NO_DEFAULT_PATH)
if(NOT installed_program)
  message(FATAL_ERROR "bin/Mensurix is not executable")
endif()

file(READ ${PREFIX}/share/applications/mensurix.desktop entry)
foreach(line "Exec=Mensurix %f" "Icon=mensurix"
             "MimeType=application/x-mensurix-project;")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The desktop entry lacks the line ${line}")
  endif()
endforeach()

# The desktop's own tools, where installed, read the files as a system would.
find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND ${validate} ${PREFIX}/share/applications/mensurix.desktop
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate refused the desktop entry")
  endif()
endif()
find_program(update_mime update-mime-database)
if(update_mime)
  execute_process(COMMAND ${update_mime} ${PREFIX}/share/mime
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR errors MATCHES "[Ee]rror|[Ww]arning")
    message(FATAL_ERROR "update-mime-database: ${errors}")
  endif()
  file(READ ${PREFIX}/share/mime/globs2 globs)
  if(NOT globs MATCHES "application/x-mensurix-project:\\*\\.mnx")
    message(FATAL_ERROR "The MIME database does not map *.mnx: ${globs}")
  endif()
endif()
