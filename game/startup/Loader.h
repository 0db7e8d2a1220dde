#pragma once
#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class CanvasGroup;
class Text;
}

// The loading overlay that survives scene loads: it covers every scene change after the first
// and doubles as a curtain while an app-open ad is up. Starts hidden; one exists at a time.
class Loader : public eng::Component {
public:
    static constexpr int ACTIVATION_DELAY_MILLISECONDS = 1000;
    static constexpr int HIDE_DELAY_MILLISECONDS = 500;

    static inline eng::Ref<Loader> instance;

    eng::Ref<eng::Text> text;
    eng::Ref<eng::CanvasGroup> canvasGroup;  // the whole overlay's opacity, for fades
    std::string loadingText = "Loading";
    eng::CancellationTokenSource canToken;

    void Awake() override;
    void OnDestroy() override;

    // Shows the overlay, replaces every loaded scene with `name` and hides the overlay half a
    // second after the new scene was let in. Callers do not wait for it.
    void LoadScene(std::string name);
    // Through the overlay when there is one, else straight away (scenes built without one).
    static void Open(std::string name);
    // Fades the overlay in over `fadeSeconds` showing `title`, replaces every loaded scene with
    // `name` and fades out again once it is in. The overlay runs the whole of it, so the fade
    // out outlives the scene that asked for it.
    void FadeLoadScene(std::string name, std::string title, float fadeSeconds);
    static void FadeOpen(std::string name, std::string title, float fadeSeconds);
    void Show();
    void Hide();

private:
    eng::Task<> LoadSceneTask(std::string name);
    eng::Task<> FadeLoadSceneTask(std::string name, std::string title, float fadeSeconds);
    eng::Task<> Fade(float target, float seconds, eng::CancellationToken alive);

    eng::CancellationTokenSource lifetime_;
};
