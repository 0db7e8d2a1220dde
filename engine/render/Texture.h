#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp };

// An RGBA8 image the renderer can sample. The pixels stay on the CPU side too, so a headless
// run keeps the same sizes and contents with no GL object behind it. The GL side is created
// lazily by the renderer the first time the texture is drawn.
class Texture {
public:
    // rgba holds width * height * 4 bytes, rows from the top; nullptr leaves it transparent black.
    static std::shared_ptr<Texture> Create(int width, int height, const std::uint8_t* rgba,
                                           TextureFilter filter = TextureFilter::Linear);
    // A colour target with a depth buffer for a camera that renders into it.
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height);

    Texture(int width, int height, TextureFilter filter, bool renderTarget);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFilter filter() const { return filter_; }
    TextureWrap wrap() const { return wrap_; }
    void SetWrap(TextureWrap wrap);
    bool isRenderTarget() const { return renderTarget_; }

    // Replaces all pixels (same size as at creation).
    void Update(const std::uint8_t* rgba);
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Pixel read from the CPU copy; for a render target it is what was last read back.
    std::uint32_t GetPixel(int x, int y) const;

    // What the GL back end keeps for this texture; it frees its objects in its destructor.
    struct GpuHandle {
        virtual ~GpuHandle() = default;
    };
    GpuHandle* gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuHandle> handle) const { gpu_ = std::move(handle); }
    // True when the pixels or sampling changed since the back end last uploaded them.
    bool gpuDirty() const { return dirty_; }
    void ClearGpuDirty() const { dirty_ = false; }
    // Where a render target's read-back lands.
    std::vector<std::uint8_t>& mutablePixels() { return pixels_; }

private:
    int width_;
    int height_;
    TextureFilter filter_;
    TextureWrap wrap_ = TextureWrap::Repeat;
    bool renderTarget_;
    mutable bool dirty_ = true;
    std::vector<std::uint8_t> pixels_;
    mutable std::unique_ptr<GpuHandle> gpu_;
};

} // namespace eng
