// Up a layer.
#include "game/a/A.h"
