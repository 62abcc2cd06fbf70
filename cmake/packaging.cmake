# The Debian package of the program: `cpack -G DEB` in a build directory
# (scripts/package.sh) gives vatrel_<version>_<arch>.deb with what
# `cmake --install` installs: the program, its icons and its desktop entry.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vatrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VATREL team")
set(CPACK_PACKAGE_CONTACT "VATREL team <vatrel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "transmitter - cable - antenna calculator for radio amateurs")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vatrel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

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

# Qt's platform plugins and the fonts are loaded at run time, so no library
# scan finds them: they are always named. The Qt libraries themselves come from
# dpkg-shlibdeps where it is installed (with their minimum versions), else by name.
set(vatrel_runtime_depends "qt6-qpa-plugins, fonts-liberation")
find_program(VATREL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VATREL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${vatrel_runtime_depends}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, libqt6gui6, libqt6core6, ${vatrel_runtime_depends}")
endif()

include(CPack)
