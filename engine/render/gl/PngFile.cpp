/*
 * Checks that a pixel buffer covers the requested image, then has stb_image_write encode it as
 * PNG, logging whichever step fails.
 */
#include "engine/render/gl/PngFile.h"

#include "engine/core/Log.h"

// Static so another module's copy of the writer cannot clash at link time.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The sides are widened before multiplying so the product is not computed in int. A 2 x 2
    // image needs 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("Screenshot ", path, " not written: no image");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Screenshot ", path, " not written: cannot write the file");
        return false;
    }
    return true;
}

} // namespace eng
