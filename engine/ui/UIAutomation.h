#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class GameObject;
class RectTransform;

// Drives and reads the UI the way a player sees it, for tests and automation. Presses go in as
// real touches at a widget's centre, so they take the same path through input and routing.
class UIAutomation {
public:
    struct Widget {
        GameObject* object;
        std::string text;   // its own text, or a button's label
        Rect windowRect;    // window pixels from the top-left, as in a screenshot
    };

    // Shown widgets (drawn with some opacity) whose name or text contains `filter`, in drawing order.
    static void ListWidgets(std::string_view filter, std::vector<Widget>& out);
    // The shown widget with this object name, top-most first; nullptr when there is none.
    static RectTransform* FindShown(std::string_view name);

    // False when no such widget is shown or no input system runs.
    static bool Press(std::string_view widgetName, int fingerId = 0);
    static bool Tap(std::string_view widgetName, int fingerId = 0);
    static bool MoveTo(int fingerId, Vector2 screenPoint);
    static bool DragBy(int fingerId, Vector2 screenDelta);
    static bool Release(int fingerId);
};

}  // namespace eng
