#include "game/startup/Loader.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/startup/LoadingText.h"

void Loader::Awake() {
    if (instance && instance.get() != this) {
        eng::Destroy(&gameObject());
        return;
    }
    instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
    gameObject().SetActive(false);
}

void Loader::OnDestroy() {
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

void Loader::Show() { gameObject().SetActive(true); }
void Loader::Hide() { gameObject().SetActive(false); }

eng::Task<> Loader::LoadSceneTask(std::string name) {
    const eng::CancellationToken alive = lifetime_.Token();
    canToken.Cancel();
    canToken = eng::CancellationTokenSource();
    LoadingText::Animate(text, loadingText, this, canToken.Token()).Forget();

    std::shared_ptr<eng::AsyncOperation> operation = eng::SceneManager::LoadSceneAsync(name);
    operation->allowSceneActivation = false;
    Show();
    // A plain loop rather than WaitWhile: GCC 12 releases a lambda's captured shared_ptr twice
    // when the lambda is a temporary inside a co_await expression.
    while (operation->progress() < 0.9f) co_await eng::Async::NextFrame(alive);
    co_await eng::Async::Delay(ACTIVATION_DELAY_MILLISECONDS, false, alive);
    operation->allowSceneActivation = true;
    co_await eng::Async::Delay(HIDE_DELAY_MILLISECONDS, false, alive);
    Hide();
}
