find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# What every layer may use.
add_library(vorrel_options INTERFACE)
target_link_libraries(vorrel_options INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(vorrel_options INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the engine's own sources may use. In single precision, Bullet jitters on a ground the size of a city.
pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet-float64 openal fluidsynth freetype2 harfbuzz stb libcurl libcrypto)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(vorrel_platform_libraries INTERFACE)
target_include_directories(vorrel_platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(vorrel_platform_libraries INTERFACE PkgConfig::platform Recast Detour DetourCrowd)
