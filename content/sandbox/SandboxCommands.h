#pragma once

// "spawn X Y Z" places the selected item as the spawn gun would; "damage NAME AMOUNT" hurts
// the first active entity whose object's name contains NAME.
void RegisterSandboxCommands();
