#pragma once

// "spawn X Y Z [TITLE]" places the selected item (or the catalogue item TITLE) as the spawn gun
// would; "damage NAME AMOUNT" hurts
// the first active entity whose object's name contains NAME; "hit VICTIM ATTACKER" lands the
// attacker's contact hit on the victim. "query pools" lists, per pool and key, the instances
// made and how many are out now.
void RegisterSandboxCommands();
