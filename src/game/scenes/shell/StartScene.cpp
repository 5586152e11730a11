#include "engine/scene/Scenes.h"
#include "game/foundation/Constants.h"
#include "game/scenes/Theme.h"
#include "game/scenes/shell/ShellScenes.h"

namespace Telvaro {
namespace {

/// Leaves for the splash once analytics is ready, which it is from the start, as its reports stay on the device.
class AnalyticsStartup : public Component {
private:
    void OnFirstFrame() override { Engine::GetScenes().Load(Constants::SPLASH_SCENE_INDEX); }
};

}  // namespace

void BuildStartScene(Node& root) {
    root.AddChild("AnalyticsStartup").Add<AnalyticsStartup>();
    AddImage(AddCanvas(root), {.sprite = "ui/solid", .color = Theme::Midnight, .at = Fill()});
}

}  // namespace Telvaro
