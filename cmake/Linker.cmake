# Links with lld where the compiler can use it (Debian's package lld): the
# test programs carry large debug information, which GNU ld reads and writes
# several times slower. Without lld, or with -DKALVENTO_USE_LLD=OFF, or when
# the packager names a linker of its own (-fuse-ld= in LDFLAGS), the
# compiler's default linker is used.
option(KALVENTO_USE_LLD "Link with lld when it is installed" ON)
if(KALVENTO_USE_LLD AND NOT "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_SHARED_LINKER_FLAGS}" MATCHES "-fuse-ld=")
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" KALVENTO_HAVE_LLD)
  if(KALVENTO_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
