#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Orvan::Kel::UI {

// One label of the help overlay, on the label itself: it stands `offset` canvas units from the
// centre of the control it names and a thin bar points from its pivot to that control. Placed
// every frame it shows, so it follows the control wherever that is laid out (under the banner).
class HelpTip : public eng::Component {
public:
    eng::Ref<eng::RectTransform> target;
    eng::Vector2 offset;
    eng::Ref<eng::RectTransform> pointer;  // a sibling bar pivoted at its start, drawn under the label

    void LateUpdate() override;
};

}  // namespace Orvan::Kel::UI
