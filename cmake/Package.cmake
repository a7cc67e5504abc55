# `make package`: a Debian package of what `cmake --install` installs, built
# with CPack into the build folder (kalvento_<version>_<arch>.deb). The
# copyright file, the changelog and the manual page come with that
# installation (data/CMakeLists.txt); tests/install/package.sh runs lintian.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kalvento")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Orvik Software")
set(CPACK_PACKAGE_CONTACT "Orvik Software <support@orvik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "imprint and disclaimer link writer for websites")
set(CPACK_PACKAGE_DESCRIPTION
  "Kalvento is a small desktop program for website owners who must publish an
imprint on a German website. It writes the imprint from the contact data, in
German or English, and puts it on the clipboard as HTML with the e-mail address
hidden from harvesters. It also builds the HTML of a link to a disclaimer
service in chosen colours and link styles, and previews the disclaimer page.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/COPYING")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvik Software <support@orvik.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orvik.example/apps/kalvento.html")
# The libraries the program links come from dpkg-shlibdeps. The web engine
# (WebKitGTK 4.1) and libsoup 3 (the update check) are loaded at run time
# with GModule, not linked, so that the window comes up quickly:
# dpkg-shlibdeps cannot see them, and they are named here.
# CPack appends the dpkg-shlibdeps result to this list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libwebkit2gtk-4.1-0, libsoup-3.0-0")
# The preview's spell checking reads them; without one it underlines nothing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-de-de, hunspell-en-us")

include(CPack)
