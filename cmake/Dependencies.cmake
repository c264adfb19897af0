# System libraries. scripts/packages.txt names the Debian packages that provide them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(system REQUIRED IMPORTED_TARGET pugixml icu-uc icu-i18n sqlite3 libsecret-1 libsodium)
# Only its header: the engine loads libcurl when it first needs it (src/engine/platform/Curl.h).
pkg_check_modules(curl REQUIRED libcurl)
pkg_check_modules(enet REQUIRED IMPORTED_TARGET libenet)

add_library(lumigrid_third_party INTERFACE)
target_link_libraries(lumigrid_third_party INTERFACE
    PkgConfig::sdl PkgConfig::system fmt::fmt spdlog::spdlog nlohmann_json::nlohmann_json Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(lumigrid_third_party SYSTEM INTERFACE ${curl_INCLUDE_DIRS})
