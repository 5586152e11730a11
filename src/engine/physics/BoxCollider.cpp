/*
 * Registers the box with the physics system while it runs, and withdraws it after.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Physics.h"

namespace Engine {

void BoxCollider::OnRunningChanged(bool running) {
    if (running) {
        GetPhysics().Add(*this);
    } else {
        GetPhysics().Remove(*this);
    }
}

}  // namespace Engine
