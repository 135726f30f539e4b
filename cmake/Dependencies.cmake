# Everything comes from the system's packages; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM) # the game takes only the header; a test starts the JVM
find_package(JPEG REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
