#pragma once

namespace eng {
class GameObject;
}

// The sound share of the content: the catalogue's record kind (before the data assets load), the
// sound manager's and the effects' templates and the sound and effect commands.
void RegisterAudioContent();

// The sound manager for a scene that may be the first one run; a later copy removes itself.
void AddSoundManager();

// Template factory: the manager with its effect source (first child) and music source (second).
void BuildSoundManager(eng::GameObject& root);
