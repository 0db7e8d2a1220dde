# `make package`: a Debian package of what `cmake --install` puts in the prefix.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kel-sandbox)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "First-person sandbox action game")
set(CPACK_PACKAGE_CONTACT "Kel Sandbox developers <kel-sandbox@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links, as dpkg-shlibdeps reads them from the binary. SDL opens EGL and
# the GL dispatcher at run time, and gives up on a window without both, so they are named by hand;
# the Mesa driver is what draws where no vendor driver is installed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libopengl0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl-mesa0, libgl1-mesa-dri")
include(CPack)
