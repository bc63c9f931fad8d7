find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image glesv2 freetype2 openal bullet imgui libcurl libzip libsecret-1 x11)

# Everything that stays behind the engine's interfaces.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::SYSTEM box2d tinygltf Recast Detour stb)
