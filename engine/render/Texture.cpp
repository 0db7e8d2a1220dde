/*
 * Holds an RGBA8 image in CPU memory and raises dirty_ when its pixels or wrap mode change, which
 * tells the GL side to upload again.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace eng {

std::shared_ptr<Texture> Texture::Create(int width, int height, const std::uint8_t* rgba, TextureFilter filter) {
    auto texture = std::make_shared<Texture>(width, height, filter, false);
    if (rgba) texture->Update(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height) {
    return std::make_shared<Texture>(width, height, TextureFilter::Linear, true);
}

// Sizes below 1 become 1, so 0 x 5 makes a 1 x 5 image of 20 bytes. pixels_ is sized from width_
// and height_, which must stay declared before it.
Texture::Texture(int width, int height, TextureFilter filter, bool renderTarget)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), filter_(filter), renderTarget_(renderTarget),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {
    if (renderTarget) wrap_ = TextureWrap::Clamp;
}

Texture::~Texture() = default;

void Texture::SetWrap(TextureWrap wrap) {
    // Setting the same mode again must not cost an upload.
    if (wrap_ == wrap) return;
    wrap_ = wrap;
    dirty_ = true;
}

void Texture::Update(const std::uint8_t* rgba) {
    if (!rgba) return;
    std::memcpy(pixels_.data(), rgba, pixels_.size());
    dirty_ = true;
}

std::uint32_t Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4];
    // Red lands in the lowest byte and alpha in the highest: opaque red reads as 0xFF0000FF.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

} // namespace eng
