# Values fixed per build: the build moment (SOURCE_DATE_EPOCH when set, which
# string(TIMESTAMP) honours, otherwise the time of configuring), the GTK
# version built against, and the addresses packagers may point elsewhere.
string(TIMESTAMP KALVENTO_BUILD_YEAR "%Y")
string(TIMESTAMP KALVENTO_BUILD_MONTH "%m")
string(TIMESTAMP KALVENTO_BUILD_DAY "%d")
string(TIMESTAMP KALVENTO_BUILD_HOUR "%H")
string(TIMESTAMP KALVENTO_BUILD_MINUTE "%M")
foreach(part MONTH DAY HOUR MINUTE)
  math(EXPR KALVENTO_BUILD_${part} "${KALVENTO_BUILD_${part}} + 0")
endforeach()
pkg_get_variable(KALVENTO_GTK_VERSION gtk+-3.0 version)
if(NOT KALVENTO_GTK_VERSION)
  set(KALVENTO_GTK_VERSION "${GTKMM_gtk+-3.0_VERSION}")
endif()
set(KALVENTO_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/cmake/BuildConfig.h.in" "${KALVENTO_GENERATED_DIR}/BuildConfig.h" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/cmake/BuildSettings.cpp.in" "${KALVENTO_GENERATED_DIR}/BuildSettings.cpp" @ONLY)
