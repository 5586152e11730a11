# Emscripten must not see this machine's C and C++ headers, so it gets a folder of links to just these libraries.
set(links ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${links})
foreach(header fmt/core.h glm/glm.hpp stb/stb_image.h toml++/toml.h)
    cmake_path(GET header PARENT_PATH library)
    find_path(${library}_parent ${header} PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${${library}_parent}/${library} ${links}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${links})

add_library(fmt::fmt INTERFACE IMPORTED)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
add_compile_options(-fno-exceptions)
