# The Debian package of the program: `cpack -G DEB` in a build directory
# (scripts/package.sh) gives vatrel_<version>_<arch>.deb with what
# `cmake --install` installs: the program, its icons, desktop entry and
# AppStream metadata (app/CMakeLists.txt), the compiled catalogues of the
# texts in other languages (po/CMakeLists.txt), and from doc/ the manual page
# in English, Brazilian Portuguese and Spanish, the Debian changelog and the
# copyright file.
include(GNUInstallDirs)

# Debian wants manual pages and changelogs compressed with `gzip -9n`: the
# strongest level, with no file name or time stamp in the header, so that the
# same text always gives the same bytes.
find_program(VATREL_GZIP gzip REQUIRED)
set(vatrel_doc_gz)
foreach(doc_pair "man/vatrel.1=man/vatrel.1.gz" "man/vatrel.pt_BR.1=man/pt_BR/vatrel.1.gz"
                 "man/vatrel.es.1=man/es/vatrel.1.gz" "debian/changelog=debian/changelog.gz")
  string(REPLACE "=" ";" doc_pair "${doc_pair}")
  list(GET doc_pair 0 doc_source)
  list(GET doc_pair 1 doc_output)
  string(REGEX REPLACE "\\.gz$" "" doc_plain "${PROJECT_BINARY_DIR}/doc/${doc_output}")
  add_custom_command(
    OUTPUT "${PROJECT_BINARY_DIR}/doc/${doc_output}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${PROJECT_SOURCE_DIR}/doc/${doc_source}" "${doc_plain}"
    COMMAND "${VATREL_GZIP}" -9nf "${doc_plain}"
    DEPENDS "${PROJECT_SOURCE_DIR}/doc/${doc_source}"
    COMMENT "Compressing doc/${doc_source}"
    VERBATIM)
  list(APPEND vatrel_doc_gz "${PROJECT_BINARY_DIR}/doc/${doc_output}")
endforeach()
add_custom_target(vatrel_doc ALL DEPENDS ${vatrel_doc_gz})

install(FILES "${PROJECT_BINARY_DIR}/doc/man/vatrel.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${PROJECT_BINARY_DIR}/doc/man/pt_BR/vatrel.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/pt_BR/man1)
install(FILES "${PROJECT_BINARY_DIR}/doc/man/es/vatrel.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1)
install(FILES "${PROJECT_BINARY_DIR}/doc/debian/changelog.gz" doc/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vatrel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vatrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VATREL team")
set(CPACK_PACKAGE_CONTACT "VATREL team <vatrel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "transmitter - cable - antenna calculator for radio amateurs")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vatrel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories that the install rules create implicitly get the usual 0755
# whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VATREL team <vatrel@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary above this as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The cable's loss at the working frequency, SWR and reflection coefficients at\n\
both ends of the cable, forward, reflected and radiated powers, mismatch loss,\n\
EIRP, efficiency and electrical lengths. Every keystroke recalculates every\n\
result.")

# Qt's platform plugins, Qt's translations and the fonts are loaded at run
# time, so no library scan finds them: they are always named. The Qt libraries
# themselves come from dpkg-shlibdeps where it is installed (with their
# minimum versions), else by name.
set(vatrel_runtime_depends "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")
# Qt's Wayland plugin is only suggested. On most Wayland desktops Qt takes it
# whenever it is installed, and a Wayland window cannot choose its place: the
# main window would no longer open centred, nor the custom-cable window at its
# corner. Without it the program runs through XWayland, which every
# mainstream Wayland desktop has, with its windows where they belong; a user
# who prefers the native plugin installs it (the dialogs and error boxes
# belong to the main window, so the compositor still puts them over it).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
find_program(VATREL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VATREL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${vatrel_runtime_depends}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, libqt6gui6, libqt6core6, ${vatrel_runtime_depends}")
endif()

include(CPack)
