#pragma once

// The game's share of "query hash": every entity's hit points and what its brain is doing, and
// the rounds of every weapon carried, held or not.
void RegisterSimulationHash();
