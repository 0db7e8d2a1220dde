#pragma once

// Makes the catalogue's record types known to the asset database by their kind names
// ("ItemData", "CharacterData", "GameConfig", ...). Call before loading the data assets;
// calling again does nothing.
void RegisterCatalogueKinds();
