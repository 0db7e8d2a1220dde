// SDL outside its modules, and another module's private folder.
#include <SDL2/SDL.h>

#include "engine/render/gl/Gl.h"
