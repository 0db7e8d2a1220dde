/*
 * Joins and leaves the current dispatcher's list; a component enabled while there is no dispatcher
 * stays unregistered until it is enabled again.
 */
#include "game/core/IBatchUpdate.h"

#include "game/core/BatchUpdateController.h"

void IBatchUpdate::OnEnable() {
    if (BatchUpdateController* dispatcher = BatchUpdateController::instance.get()) dispatcher->Register(*this);
}

void IBatchUpdate::OnDisable() {
    if (BatchUpdateController* dispatcher = BatchUpdateController::instance.get()) dispatcher->Deregister(*this);
}
