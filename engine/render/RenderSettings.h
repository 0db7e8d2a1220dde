#pragma once

#include "engine/math/Color.h"

namespace eng {

// Scene-wide lighting and atmosphere: the sky gradient behind everything, the hemisphere
// ambient taken from it, and linear distance fog. Read every frame; a scene sets what it wants.
struct RenderSettings {
    Color skyTopColor{0.33f, 0.56f, 0.86f, 1.0f};
    Color skyHorizonColor{0.78f, 0.87f, 0.95f, 1.0f};
    Color skyBottomColor{0.55f, 0.58f, 0.62f, 1.0f};

    Color ambientSkyColor{0.46f, 0.53f, 0.64f, 1.0f};
    Color ambientEquatorColor{0.42f, 0.43f, 0.45f, 1.0f};
    Color ambientGroundColor{0.30f, 0.28f, 0.26f, 1.0f};
    float ambientIntensity = 1.0f;

    bool fog = true;
    Color fogColor{0.78f, 0.87f, 0.95f, 1.0f};
    float fogStartDistance = 20.0f;
    float fogEndDistance = 140.0f;

    float shadowDistance = 50.0f;

    static RenderSettings& current();
};

// 1 (default) draws everything; 0, for weak phones, drops shadows and post-processing.
class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int level); // clamped to 0..1
    static bool shadows() { return GetQualityLevel() > 0; }
    static bool postProcessing() { return GetQualityLevel() > 0; }
};

} // namespace eng
