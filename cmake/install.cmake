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

# Installs into a fresh prefix and checks that every file is where a Linux
# system looks for it.
add_test(NAME install.layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                 -P ${PROJECT_SOURCE_DIR}/cmake/check_install.cmake)
set_tests_properties(install.layout PROPERTIES TIMEOUT 120)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mensurix)
set(CPACK_PACKAGE_VENDOR "Mensurix")
set(CPACK_PACKAGE_CONTACT "Mensurix maintainers <mensurix@localhost>")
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
