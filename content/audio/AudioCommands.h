#pragma once

// `query audio`, `query effects`, and `sound on|off`, `music on|off`, `play-sfx NAME` and
// `play-effect NUMBER X Y Z` for scripts.
void RegisterAudioCommands();
