#pragma once

// Registers the motion records (recoil curves, feel presets, held-item offsets) as asset kinds,
// before the data files are loaded.
void RegisterMotionKinds();
