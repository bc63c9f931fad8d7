# `cpack -G DEB` in the build folder makes qavo_VERSION_ARCH.deb of what `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME qavo)
set(CPACK_PACKAGE_VENDOR "Qavo")
set(CPACK_PACKAGE_CONTACT "Qavo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Nine casual games in one program")
set(CPACK_PACKAGE_DESCRIPTION "Merge Harbour, Hero Tower, Sunny Acres, Crowd Town, Toy Squad, Paint Roll, Toy Blocks,
Sniper Duel and Toy Tanks, each with its own entry in the applications menu. They speak English and Russian.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries that the program links, found by dpkg-shlibdeps; then what it opens by name or only reads: the
# OpenGL ES driver, the web client, the keyring's library and the fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1-mesa-dri, libegl-mesa0, libcurl4, libsecret-1-0, fonts-comfortaa, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring")
include(CPack)
