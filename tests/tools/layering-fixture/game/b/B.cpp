// Across to a library game_b does not depend on.
#include "game/c/C.h"
