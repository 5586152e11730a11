#include "game/level/flow/AutoRotator.h"

#include "engine/core/Rotation.h"
#include "engine/core/Time.h"

namespace Telvaro {

using namespace Engine;

void AutoRotator::ResetRotation() {
    GetNode().SetRotation(FromEuler({}));
}

void AutoRotator::OnFrame() {
    GetNode().SetLocalRotation(GetNode().LocalRotation() * FromEuler(m_Rotation * Time::Delta()));
}

}  // namespace Telvaro
