# Precompiles the library headers that nearly every source needs, and any more that are named.
function(precompile_library_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <coroutine> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
        <utility> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# Builds src/<name> as the library vorrel_<name>; further arguments are what it links.
# A layer's include path holds nothing but a link to its own folder, so including a layer above it fails to compile.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    add_library(vorrel_${name} STATIC ${sources})

    set(include_dir ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${include_dir}/${name} SYMBOLIC)
    target_include_directories(vorrel_${name} PUBLIC ${include_dir})
    target_link_libraries(vorrel_${name} ${ARGN})
    precompile_library_headers(vorrel_${name})
endfunction()
