#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/services/AssetDatabase.h"
#include "engine/services/KeyValueStore.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundPrefab.h"

// The shipped sound catalogue, read as the game reads it.
inline const SoundPrefab& ShippedCatalogue() {
    static eng::AssetDatabase assets;
    static const SoundPrefab* catalogue = [] {
        RegisterSoundKinds();
        std::ifstream in(std::filesystem::path(KEL_DATA_DIR) / "audio/sound-catalogue.json");
        std::stringstream text;
        text << in.rdbuf();
        const eng::AssetSource source{"audio/sound-catalogue.json", text.str()};
        assets.Load({&source, 1});
        return &assets.Get<SoundPrefab>("SoundCatalogue");
    }();
    return *catalogue;
}

// A headless engine on the null audio device with settings in a fresh directory, stepped 0.02 s.
struct AudioFixture {
    static constexpr float STEP = 0.02f;

    std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("kel-audio-test-" + std::to_string(::getpid()));
    eng::Engine engine;
    eng::AudioSystem& audio = engine.AddSystem<eng::AudioSystem>(eng::AudioOptions{true});

    AudioFixture() {
        RegisterSoundKinds();
        std::filesystem::remove_all(settings);
        eng::PlayerPrefs::Open(settings);
        SoundManager::isSFXEnabled = SoundManager::isMusicEnabled = true;
    }
    ~AudioFixture() {
        eng::PlayerPrefs::store() = eng::KeyValueStore();
        std::filesystem::remove_all(settings);
    }

    // The manager as its template builds it: effects on the first child, music on the second.
    SoundManager& AddManager(const SoundPrefab* prefab = &ShippedCatalogue()) {
        const eng::Template manager("Sound", [prefab](eng::GameObject& root) {
            for (const char* child : {"SFX", "Music"})
                eng::GameObject::Create(child, &root.transform()).AddComponent<eng::AudioSource>().playOnAwake = false;
            root.AddComponent<SoundManager>().soundPrefab = prefab;
        });
        return *manager.Instantiate().GetComponent<SoundManager>();
    }

    void Advance(float seconds) { engine.RunFrames(static_cast<int>(seconds / STEP + 0.5f), STEP); }

    // What plays on the source of that object, in voice order.
    std::vector<eng::AudioSystem::Playing> On(const std::string& sourceName) const {
        std::vector<eng::AudioSystem::Playing> all, matching;
        audio.GetPlaying(all);
        for (const auto& voice : all)
            if (voice.source->gameObject().name == sourceName) matching.push_back(voice);
        return matching;
    }
    std::vector<std::string> ClipsOn(const eng::AudioSource& source) const {
        std::vector<eng::AudioSystem::Playing> all;
        audio.GetPlaying(all);
        std::vector<std::string> names;
        for (const auto& voice : all)
            if (voice.source == &source) names.push_back(voice.clip->name());
        return names;
    }
    std::vector<std::string> ClipsOn(const std::string& sourceName) const {
        std::vector<std::string> names;
        for (const auto& voice : On(sourceName)) names.push_back(voice.clip->name());
        return names;
    }
};

// A clip made in code, so a test can name it and know its length.
inline std::shared_ptr<eng::AudioClip> TestClip(const std::string& name, float seconds = 4.0f) {
    std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.25f);
    auto clip = eng::AudioClip::FromFloat(name, samples, 1, 8000);
    eng::AudioClip::Register(clip);
    return clip;
}
