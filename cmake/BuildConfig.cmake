# Values fixed per build: the build moment (SOURCE_DATE_EPOCH when set, which
# string(TIMESTAMP) honours, otherwise the time of the first configuring: the
# Makefile configures a build folder once, and CMake again only when a
# CMakeLists changes) and the
# addresses packagers may point elsewhere. The GTK version in the build string
# is the one the program runs with, asked at start-up.
string(TIMESTAMP KALVENTO_BUILD_YEAR "%Y")
string(TIMESTAMP KALVENTO_BUILD_MONTH "%m")
string(TIMESTAMP KALVENTO_BUILD_DAY "%d")
string(TIMESTAMP KALVENTO_BUILD_HOUR "%H")
string(TIMESTAMP KALVENTO_BUILD_MINUTE "%M")
foreach(part MONTH DAY HOUR MINUTE)
  math(EXPR KALVENTO_BUILD_${part} "${KALVENTO_BUILD_${part}} + 0")
endforeach()
set(KALVENTO_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/cmake/BuildConfig.h.in" "${KALVENTO_GENERATED_DIR}/BuildConfig.h" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/cmake/BuildSettings.cpp.in" "${KALVENTO_GENERATED_DIR}/BuildSettings.cpp" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/cmake/BuildMoment.cpp.in" "${KALVENTO_GENERATED_DIR}/BuildMoment.cpp" @ONLY)
