#pragma once
#include <memory>
#include <string_view>

namespace eng {

class Sprite;

// Draws the named built-in shape (see Sprite::Find) as an anti-aliased white mask; nullptr for
// a name it does not know.
std::shared_ptr<Sprite> CreateProceduralSprite(std::string_view name);

}  // namespace eng
