# `cpack -G DEB` in the build folder makes the Debian package; dpkg-shlibdeps (package dpkg-dev)
# finds the libraries it depends on.
set(VYK_PACKAGE_MAINTAINER "VYK project" CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_NAME vyk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VYK project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Computer simulation of random walks for teaching")
set(CPACK_PACKAGE_DESCRIPTION
    "VYK lets students simulate random walks and watch their statistics grow:
a walk on a line step by step, distributions of end points, the error of the
mean, variable step lengths, an animated lattice walk, and the scaling law of
walks in one to four dimensions, fitted on a log-log chart.")
set(CPACK_PACKAGE_CONTACT "${VYK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for the metrics of Arial and its clones; one of them must be there.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-urw-base35")
# Qt's own buttons and dialogs speak the program's language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
