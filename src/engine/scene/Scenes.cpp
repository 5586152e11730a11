#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"
#include "engine/services/Log.h"

namespace Engine {
namespace {

constexpr float ReadyProgress = 0.9f;

}  // namespace

void Scenes::Register(int index, Builder builder) {
    _builders[index] = std::move(builder);
}

void Scenes::Load(int index) {
    LoadAsync(index);
    AllowActivation();
}

void Scenes::LoadAsync(int index) {
    if (!_builders.contains(index)) {
        Log::Error("There is no scene with the index {}", index);
        return;
    }
    _pendingIndex = index;
    _progress = 0;
    _activationAllowed = false;
}

void Scenes::AllowActivation() {
    _activationAllowed = true;
}

void Scenes::EndFrame() {
    if (!_pendingIndex) return;
    // Every asset is resident, so a scene is ready as soon as it has been asked for.
    _progress = ReadyProgress;
    if (!_activationAllowed) return;

    _activeIndex = *std::exchange(_pendingIndex, std::nullopt);
    _progress = 1;
    GetWorld().ReplaceScene([this] { OnSceneChange.Raise(_activeIndex); }, _builders[_activeIndex]);
}

}  // namespace Engine
