/*
 * Encodes the pixels as a PNG and streams it to a file.
 */
#include "host/offscreen/Picture.h"

#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Engine {

bool Picture::WritePng(const std::string& path) const {
    constexpr int FilterByLeftNeighbour = 1;
    // This is a global of the library, so it also holds for later pictures.
    stbi_write_force_png_filter = FilterByLeftNeighbour;

    std::ofstream file(path, std::ios::binary);
    const auto append = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // The stride of 0 means rows without gaps. Flushing brings out late write errors, and a file
    // that did not open fails here too.
    return stbi_write_png_to_func(append, &file, Width, Height, 4, Pixels.data(), 0) && file.flush();
}

}  // namespace Engine
