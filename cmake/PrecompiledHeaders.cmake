# Most of a clean build goes into reading the same library headers again and again. A compiler cache does better without
# precompiled headers, and the project's own are left out so that a missing include still shows.
function(telvaro_precompile target)
    if(CMAKE_CXX_COMPILER_LAUNCHER)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE
        <algorithm> <functional> <map> <memory> <optional> <span> <string> <variant> <vector>
        <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>
        ${ARGN})
endfunction()
