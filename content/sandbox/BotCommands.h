#pragma once

// "query entities": every active entity with its name, title, team, hit points, position and,
// for a bot, what it is doing and whom it chases.
void RegisterBotCommands();
