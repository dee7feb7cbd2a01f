# Installing into a Linux system's folders, and the Debian package of that.
include(GNUInstallDirs)

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
# Debian's folder name for the package's documents, in small letters.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/mensurix)

install(TARGETS Mensurix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program that draws PDF pages, where the window looks for it.
install(TARGETS mensurix-pdf-render
        RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/mensurix)

# The installed entry finds the program on the PATH and its icon in the theme.
set(MENSURIX_EXEC "Mensurix %f")
set(MENSURIX_ICON "mensurix")
configure_file(${packaging_dir}/mensurix.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/mensurix.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/mensurix.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/mensurix.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

foreach(size 16 32 48 64 128 256)
  install(FILES ${packaging_dir}/icons/mensurix-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME mensurix.png)
endforeach()
install(FILES ${packaging_dir}/icons/mensurix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The project files' icon that the association names; an installed program
# looks for it in its share folder.
install(FILES ${PROJECT_SOURCE_DIR}/data/Icons/mnx.ico
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mensurix/Icons)

# The language file and the manual come from their own folders; they are
# installed whenever they are there, checked again at every build.
file(GLOB language_file CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/Sprachen.txt)
if(language_file)
  install(FILES ${language_file}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mensurix)
endif()
file(GLOB_RECURSE manual_files CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/docs/manual/*)
if(manual_files)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/manual/
          DESTINATION ${doc_dir}/manual)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${doc_dir})

# Who the package names as its maintainer, in its control file, copyright
# file and changelog. Whoever builds a package to hand on sets their own:
#   cmake -DMENSURIX_MAINTAINER="Name <address>" ...
set(MENSURIX_MAINTAINER "Mensurix maintainers <maintainers@mensurix.org>"
    CACHE STRING "Name and mail address of the package's maintainer")

# The copyright file, the changelog and the manual page, the last two
# compressed as Debian's own packages have them (the most, with no time in
# the header, so the same sources give the same package).
set(package_files ${CMAKE_BINARY_DIR}/packaging)
configure_file(${packaging_dir}/copyright ${package_files}/copyright @ONLY)
configure_file(${packaging_dir}/changelog.in ${package_files}/changelog @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${packaging_dir}/Mensurix.1)
foreach(pair "${package_files}/changelog;changelog.gz"
             "${packaging_dir}/Mensurix.1;Mensurix.1.gz")
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  execute_process(COMMAND gzip -9nc INPUT_FILE ${source}
                  OUTPUT_FILE ${package_files}/${compressed}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
endforeach()
install(FILES ${package_files}/copyright ${package_files}/changelog.gz
        DESTINATION ${doc_dir})
install(FILES ${package_files}/Mensurix.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Installs into a fresh prefix and checks that every file is where a Linux
# system looks for it.
add_test(NAME install.layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                 -P ${PROJECT_SOURCE_DIR}/cmake/check_install.cmake)
set_tests_properties(install.layout PROPERTIES TIMEOUT 120)

# Makes the Debian package of this build and has lintian check it, where
# lintian is installed. A sanitized build is no build to package.
if(NOT MENSURIX_SANITIZE)
  add_test(NAME install.lintian
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DCPACK=${CMAKE_CPACK_COMMAND}
                   -P ${PROJECT_SOURCE_DIR}/cmake/check_package.cmake)
  set_tests_properties(install.lintian PROPERTIES TIMEOUT 300
                       SKIP_REGULAR_EXPRESSION "^skipped:")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mensurix)
set(CPACK_PACKAGE_VENDOR "Mensurix")
set(CPACK_PACKAGE_CONTACT "${MENSURIX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Reads data values off chart pictures and distances off micrographs")
set(CPACK_PACKAGE_DESCRIPTION
    "Lay four calibration bars over a chart's axes (linear or logarithmic) and
every click on the picture adds the data coordinates under the pointer to a
point list that goes to the clipboard as two columns. Points taken in pairs
are measured distances, with their mean and spread and a tilt correction for
pictures from a scanning electron microscope.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The Qt libraries come from the program's own links; the window system
# plugins and the TIFF and WebP readers are plugins no link names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, libpoppler-qt6-3")
# The desktop's databases and icon theme take the project file type and the
# icon; xdg-utils hands the manual to the user's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "shared-mime-info, desktop-file-utils, hicolor-icon-theme, xdg-utils")
include(CPack)
