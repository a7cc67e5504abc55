# What `cmake --install` puts under the prefix, in the GNU directories a
# packager may change (CMAKE_INSTALL_BINDIR, _DATADIR, _MANDIR, _DOCDIR):
#   bin/kalvento                                         the program (src/CMakeLists.txt)
#   share/applications/<app ID>.desktop                  its desktop file
#   share/metainfo/<app ID>.metainfo.xml                 its AppStream metainfo
#   share/icons/hicolor/{scalable,NxN}/apps/<app ID>.*   its icon
#   share/icons/hicolor/symbolic/apps/<app ID>-symbolic.svg
#   share/man/man1/kalvento.1.gz                         its manual page
#   share/doc/kalvento/{COPYING,copyright,changelog.gz}  the licence and the changelog
# The program's pictures are compiled into it as a GResource, so it needs no
# data folder and runs from any prefix. The rules are in data/CMakeLists.txt.
add_subdirectory("${CMAKE_SOURCE_DIR}/data" "${CMAKE_BINARY_DIR}/data")
