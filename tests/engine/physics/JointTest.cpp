#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"
