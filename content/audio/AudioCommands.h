#pragma once

// `query audio`, and `sound on|off`, `music on|off` and `play-sfx NAME` for scripts.
void RegisterAudioCommands();
