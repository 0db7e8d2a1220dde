/*
 * Registers the sound content and assembles the sound manager: two child audio sources plus the
 * component, which takes its sounds from the catalogue asset.
 */
#include "content/audio/AudioContent.h"

#include "content/audio/AudioCommands.h"
#include "content/audio/EffectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/services/AssetDatabase.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundPrefab.h"

namespace {

constexpr const char* CATALOGUE = "SoundCatalogue";

eng::AudioSource& AddPlayer(eng::GameObject& root, const char* name, bool loop) {
    auto& source = eng::GameObject::Create(name, &root.transform()).AddComponent<eng::AudioSource>();
    // Nothing sounds on creation; playback has to be started explicitly.
    source.playOnAwake = false;
    source.loop = loop;
    return source;
}

}  // namespace

// The order of the two calls decides the child order, effects before music, so don't swap them.
void BuildSoundManager(eng::GameObject& root) {
    AddPlayer(root, "SFX", false);
    AddPlayer(root, "Music", true);
    root.AddComponent<SoundManager>().soundPrefab = eng::AssetDatabase::Shared().Find<SoundPrefab>(CATALOGUE);
}

void AddSoundManager() {
    // Find is dereferenced unchecked, so RegisterAudioContent must have run before this.
    if (!SoundManager::Instance) eng::Template::Find("SoundManager")->Instantiate();
}

void RegisterAudioContent() {
    RegisterSoundKinds();
    eng::Template::Register("SoundManager", BuildSoundManager);
    RegisterEffectTemplates();
    RegisterAudioCommands();
}
