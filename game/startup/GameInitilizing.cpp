/*
 * Hands over to the loading scene through one asynchronous load.
 */
#include "game/startup/GameInitilizing.h"

#include "engine/core/SceneManager.h"
#include "game/core/GameUtility.h"

void GameInitilizing::Start() { eng::SceneManager::LoadSceneAsync(GameUtility::LOAD_SCENE); }
