#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Texture;
}

// Renders the icon of every catalogue item from its own template: each template is built once
// far below the map, framed by a camera that draws it into the item's icon texture once, then
// taken away. The textures keep the pictures for the rest of the run.
class IconStudio : public eng::Component {
public:
    static constexpr int ICON_PIXELS = 192;

    // The sprite "Icon <title>" showing the item, registered before the catalogue loads.
    static void RegisterIcon(const std::string& title);
    static std::string IconName(std::string_view title) { return "Icon " + std::string(title); }
    static bool rendered() { return rendered_; }

    void Start() override;

private:
    struct Sitting {
        std::string title;
        std::shared_ptr<eng::Texture> target;
    };
    static inline std::vector<Sitting> sittings_;
    static inline bool rendered_ = false;

    void Shoot();
};
