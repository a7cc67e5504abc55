# The compiler's and linker's protections against memory faults, on by
# default: fortified C library calls (where the code is optimised, which
# fortifying needs), the stack protector, a position-independent executable
# and a read-only relocation table resolved at start (full RELRO, "now").
# A distribution that passes its own flags (dpkg-buildflags) keeps them: a
# flag already in CMAKE_<LANG>_FLAGS or CMAKE_EXE_LINKER_FLAGS is not added
# again, and -DKALVENTO_HARDENING=OFF adds none.
option(KALVENTO_HARDENING "Build with fortify, stack protector, PIE and full RELRO" ON)

# The compile options go to the program's own code (src/, resources/); test
# code is compiled unoptimised, where fortifying does not work.
set(KALVENTO_HARDENING_COMPILE_OPTIONS "")
if(KALVENTO_HARDENING)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES C CXX)

  set(given_flags "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${CMAKE_BUILD_TYPE}}")
  if(NOT given_flags MATCHES "_FORTIFY_SOURCE")
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    list(APPEND KALVENTO_HARDENING_COMPILE_OPTIONS
      "$<${optimised}:-U_FORTIFY_SOURCE>" "$<${optimised}:-D_FORTIFY_SOURCE=2>")
  endif()
  if(NOT given_flags MATCHES "-f(no-)?stack-protector")
    list(APPEND KALVENTO_HARDENING_COMPILE_OPTIONS -fstack-protector-strong)
  endif()
  if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "relro")
    add_link_options("LINKER:-z,relro")
  endif()
  if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-z,now|-z now")
    add_link_options("LINKER:-z,now")
  endif()
endif()
