#pragma once

// "save-sandbox SLOT" and "load-sandbox SLOT" save what is placed on the map being played into
// one of its slots and put a slot's items back, as SAVE and LOAD on the settings screen do;
// "query saves" shows the map's slots and the saves of maps that are gone; "query placed" lists
// every placed item in the world as a save keeps it, and how many placements undo can take back.
void RegisterSandboxSaveCommands();
