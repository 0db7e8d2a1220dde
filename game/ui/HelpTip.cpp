/*
 * Places a help label at its offset from the target control's centre, then lays the pointer bar
 * from the label to that control. LateUpdate works in screen pixels throughout and converts just
 * the bar's length back to canvas units.
 */
#include "game/ui/HelpTip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"

namespace Orvan::Kel::UI {

void HelpTip::LateUpdate() {
    const eng::RectTransform* control = target.get();
    eng::RectTransform* label = GetComponent<eng::RectTransform>();
    const eng::RectTransform* overlay = label ? label->parentRect() : nullptr;
    if (!control || !overlay) return;
    const eng::Rect aim = control->screenRect();
    const eng::Affine2D toScreen = overlay->localToScreen();
    const eng::Vector2 at = aim.center() + toScreen.ApplyVector(offset);
    label->SetScreenPosition(at);

    eng::RectTransform* bar = pointer.get();
    if (!bar) return;
    // To the edge of the oval the control's rectangle holds (the buttons are round); none for a
    // label standing on the area it names.
    const eng::Vector2 half{aim.width / 2, aim.height / 2};
    // For a round control 80 pixels wide with the label 100 pixels to its right, reach is 100 / 40
    // = 2.5 and span is 100 * (0.4 - 1) = -60: the bar runs 60 pixels left and stops at the rim.
    // The floor of 1 avoids dividing by zero for a control without size.
    const eng::Vector2 out = at - aim.center();
    const float reach = std::hypot(out.x / std::max(half.x, 1.0f), out.y / std::max(half.y, 1.0f));
    const eng::Vector2 span = reach > 1 ? out * (1 / reach - 1) : eng::Vector2::zero;
    const float pixelsPerUnit = toScreen.ApplyVector({1, 0}).magnitude();
    bar->SetScreenPosition(at);
    bar->sizeDelta = {pixelsPerUnit > 0 ? span.magnitude() / pixelsPerUnit : 0, bar->sizeDelta.y};
    bar->transform().SetLocalEulerAngles({0, 0, std::atan2(span.y, span.x) * eng::Mathf::Rad2Deg});
}

}  // namespace Orvan::Kel::UI
