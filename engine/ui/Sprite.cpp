/*
 * Keeps one process-wide table of sprites by name and fills it from registration or, on a miss in
 * Find, from procedural drawing. Callers share ownership with the table.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/render/Texture.h"
#include "engine/ui/ProceduralSprites.h"

namespace eng {
namespace {
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& library() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    return sprites;
}
}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect pixels, Vector4 border, float pixelsPerUnit)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(pixels), border_(border),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 1) {}

Rect Sprite::uv() const {
    // Without a usable texture size the whole 0 to 1 range is returned, avoiding a division by
    // zero.
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

void Sprite::Register(std::shared_ptr<Sprite> sprite) {
    // A repeated name replaces the table's entry; holders of the earlier sprite keep it alive.
    if (sprite) library()[sprite->name()] = std::move(sprite);
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view name) {
    auto& sprites = library();
    if (auto found = sprites.find(name); found != sprites.end()) return found->second;
    std::shared_ptr<Sprite> made = CreateProceduralSprite(name);
    // Only successes are stored, so an unknown name is tried again on each call.
    if (made) sprites[made->name()] = made;
    return made;
}

}  // namespace eng
