/*
 * Multiplies a frame-sized turn onto the node's local rotation, so the speed does not depend on
 * the frame rate.
 */
#include "game/level/flow/AutoRotator.h"

#include "engine/core/Rotation.h"
#include "engine/core/Time.h"

namespace Telvaro {

void AutoRotator::ResetRotation() {
    GetNode().SetRotation(Engine::FromEuler({}));
}

void AutoRotator::OnFrame() {
    GetNode().SetLocalRotation(GetNode().LocalRotation() * Engine::FromEuler(m_Rotation * Time::Delta()));
}

}  // namespace Telvaro
