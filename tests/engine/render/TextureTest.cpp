#include <gtest/gtest.h>

#include "engine/render/Texture.h"

using namespace eng;

TEST(Texture, KeepsItsPixelsWithoutAGpu) {
    const std::uint8_t rgba[2 * 2 * 4] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    auto texture = Texture::Create(2, 2, rgba, TextureFilter::Nearest);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->GetPixel(1, 0), 0x08070605u); // rows from the top, r in the low byte
    EXPECT_EQ(texture->GetPixel(5, -3), 0x08070605u); // clamped to the edge
    const std::uint8_t next[16] = {255, 255, 255, 255};
    texture->Update(next);
    EXPECT_EQ(texture->GetPixel(0, 0), 0xffffffffu);
    EXPECT_TRUE(texture->gpuDirty());

    auto blank = Texture::Create(0, -4, nullptr); // never smaller than one pixel
    EXPECT_EQ(blank->width(), 1);
    EXPECT_EQ(blank->GetPixel(0, 0), 0u);
    EXPECT_EQ(Texture::CreateRenderTarget(128, 128)->wrap(), TextureWrap::Clamp);
    EXPECT_EQ(texture->wrap(), TextureWrap::Repeat); // so a scrolled offset wraps
}
