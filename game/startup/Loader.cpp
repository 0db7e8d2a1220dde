/*
 * Runs scene changes behind an overlay that outlives them. The static openers go through the
 * registered overlay if there is one and otherwise load directly. On the overlay, a load runs as a
 * coroutine nobody awaits: it restarts the label animation, shows the overlay, drives the
 * asynchronous load and hides the overlay again. canToken governs the label animation and
 * lifetime_ the waits of the load itself, so replacing the label cycle leaves a running load
 * alone.
 */
#include "game/startup/Loader.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/startup/LoadingText.h"

void Loader::Awake() {
    // A second overlay destroys its own object and leaves the registered one in place.
    if (instance && instance.get() != this) {
        eng::Destroy(&gameObject());
        return;
    }
    instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
    // Hidden only after registering, so Open can find the overlay while it is inactive.
    gameObject().SetActive(false);
}

void Loader::OnDestroy() {
    // The first cancel ends the label cycle, the second the waits of loads and fades still under
    // way.
    canToken.Cancel();
    lifetime_.Cancel();
}

void Loader::LoadScene(std::string name) { LoadSceneTask(std::move(name)).Forget(); }

void Loader::Open(std::string name) {
    if (Loader* overlay = instance.get())
        overlay->LoadScene(std::move(name));
    else
        eng::SceneManager::LoadScene(name);
}

void Loader::FadeLoadScene(std::string name, std::string title, float fadeSeconds) {
    FadeLoadSceneTask(std::move(name), std::move(title), fadeSeconds).Forget();
}

// Without an overlay the title and the fade time go unused.
void Loader::FadeOpen(std::string name, std::string title, float fadeSeconds) {
    if (Loader* overlay = instance.get())
        overlay->FadeLoadScene(std::move(name), std::move(title), fadeSeconds);
    else
        eng::SceneManager::LoadScene(name);
}

void Loader::Show() { gameObject().SetActive(true); }
void Loader::Hide() { gameObject().SetActive(false); }

eng::Task<> Loader::LoadSceneTask(std::string name) {
    const eng::CancellationToken alive = lifetime_.Token();
    // Ends the previous label cycle, or two of them would write to the same text. The new cycle
    // then needs a source that has not been cancelled.
    canToken.Cancel();
    canToken = eng::CancellationTokenSource();
    LoadingText::Animate(text, loadingText, this, canToken.Token()).Forget();

    std::shared_ptr<eng::AsyncOperation> operation = eng::SceneManager::LoadSceneAsync(name);
    // The new scene is held back until the delay below has passed, which is why the loop waits for
    // a progress of 0.9 and not for isDone.
    operation->allowSceneActivation = false;
    Show();
    // A plain loop rather than WaitWhile: GCC 12 releases a lambda's captured shared_ptr twice
    // when the lambda is a temporary inside a co_await expression.
    while (operation->progress() < 0.9f) co_await eng::Async::NextFrame(alive);
    // Real time, as the fades: a screen that pauses the game (the gun offer) must not hold the
    // overlay over itself for ever.
    co_await eng::Async::Delay(ACTIVATION_DELAY_MILLISECONDS, true, alive);
    operation->allowSceneActivation = true;
    co_await eng::Async::Delay(HIDE_DELAY_MILLISECONDS, true, alive);
    Hide();
}

eng::Task<> Loader::FadeLoadSceneTask(std::string name, std::string title, float fadeSeconds) {
    const eng::CancellationToken alive = lifetime_.Token();
    canToken.Cancel();
    canToken = eng::CancellationTokenSource();
    LoadingText::Animate(text, title, this, canToken.Token()).Forget();
    // Made transparent before it is shown, so the overlay does not flash at full opacity ahead of
    // the fade.
    if (eng::CanvasGroup* group = canvasGroup.get()) group->alpha = 0;
    Show();
    // The load starts only once the overlay has faded in, so the change of scene happens behind
    // it.
    co_await Fade(1, fadeSeconds, alive);
    std::shared_ptr<eng::AsyncOperation> operation = eng::SceneManager::LoadSceneAsync(name);
    while (!operation->isDone()) co_await eng::Async::NextFrame(alive);
    co_await Fade(0, fadeSeconds, alive);
    Hide();
    // Plain loads show the overlay at once.
    if (eng::CanvasGroup* group = canvasGroup.get()) group->alpha = 1;
}

// Real time, so a paused game still fades.
eng::Task<> Loader::Fade(float target, float seconds, eng::CancellationToken alive) {
    eng::CanvasGroup* group = canvasGroup.get();
    if (!group) co_return;
    const float start = group->alpha;
    const float began = eng::Time::unscaledTime();
    // Fading from 0 to 1 over 0.5 s, the alpha is 0.4 after 0.2 s. With zero seconds the loop is
    // skipped, so nothing divides by zero and the target applies at once.
    for (float t = 0; t < seconds; t = eng::Time::unscaledTime() - began) {
        group->alpha = start + eng::Mathf::Clamp01(t / seconds) * (target - start);
        co_await eng::Async::NextFrame(alive);
        // The group may have gone during the wait, so the pointer is fetched anew before the next
        // write.
        if (!(group = canvasGroup.get())) co_return;
    }
    // The loop ends without having written the exact target.
    group->alpha = target;
}
