// Allowed: a public header of a library below, and one this library depends on.
#include "engine/render/Draw.h"
#include "game/b/B.h"
