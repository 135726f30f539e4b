# Everything comes from the system's packages; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
find_package(JPEG REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)

# The tests, the benchmarks and the fuzzers need these too. Without them the game and the tools that
# bake and check its content are built alone; a player need not install a JDK or the test libraries.
find_package(GTest QUIET)
find_package(benchmark QUIET)
find_package(JNI QUIET COMPONENTS JVM) # a test starts the JVM
find_package(Java QUIET COMPONENTS Development)
set(missing)
foreach(package GTest benchmark JNI Java)
  if(NOT ${package}_FOUND)
    list(APPEND missing ${package})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(STATUS "Building the game without the tests: ${missing} not found (scripts/test installs "
    "what they need)")
  set(VELMORIA_TESTS OFF CACHE INTERNAL "Whether the tests, benchmarks and fuzzers are built")
else()
  set(VELMORIA_TESTS ON CACHE INTERNAL "Whether the tests, benchmarks and fuzzers are built")
endif()

# The game takes only JNI's header. Without a JDK, the one that Android builds with serves.
if(NOT TARGET JNI::JNI)
  find_path(ANDROID_JNI_INCLUDE jni.h PATH_SUFFIXES android/nativehelper REQUIRED)
  add_library(JNI::JNI INTERFACE IMPORTED)
  set_target_properties(JNI::JNI PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${ANDROID_JNI_INCLUDE})
endif()
