// Allowed: the module's own back ends, in a source file.
#include <SDL2/SDL.h>

#include "engine/render/gl/Gl.h"
