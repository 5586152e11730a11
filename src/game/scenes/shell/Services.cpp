/*
 * Creates the objects behind the scenes in two sets: those that persist through a run, with the
 * shop, the loader and vibration, and those built anew for each scene, with sound and the
 * confirmation window. The window's controls are handed to ConfirmWindow, which is where its
 * answers are dealt with.
 */
#include "engine/services/Device.h"
#include "engine/ui/DebugConsole.h"
#include "game/scenes/Theme.h"
#include "game/scenes/shell/ShellScenes.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DebugOptions.h"
#include "game/shell/HapticManager.h"
#include "game/shell/SystemRoot.h"
#include "game/shell/widgets/ConfirmWindow.h"

namespace Telvaro {
namespace {

void AddDebugConsole(Node& parent) {
    // The highest order among these canvases, so the console can be read even over the loading
    // screen at 100.
    auto& console = AddCanvas(parent, {.name = "DebugConsole", .order = 110}).Add<Engine::DebugConsole>();
    console.m_Background = Art("ui/solid");
    DebugOptions::AddTo(console);
}

void AddConfirmWindow(Node& root) {
    // Order 90 lets a question cover the menu's popups at 50 and the shop at 80.
    RectNode& canvas = AddCanvas(root, {.name = "ConfirmCanvas", .order = 90});
    auto& window = AddPanel<ConfirmWindow>(canvas, {.name = "ConfirmWindow", .shown = false});
    window.IsPopup = true;
    // Without a cross, the player has to choose one of the two answers.
    const Popup popup = AddPopup(
        ContentOf(window), {.title = "Confirm", .ribbon = "ui/ribbon_blue", .size = {920, 660}, .closable = false});

    // The bottom inset of 190 leaves room for the 160 of the answers and a gap of 30.
    Node& well =
        AddImage(popup.Body, {.name = "Well", .sprite = "ui/well", .at = Fill({.Top = 10, .Bottom = 190})}).GetNode();
    window.m_ConfirmText = &AddLabel(well, {.name = "Message", .at = Inset(30), .wraps = true});

    RectNode& row = AddRow(popup.Body, {.name = "Answers", .at = Bottom(), .size = {0, 160}, .spacing = 40});
    window.m_CancelButton = &AddButton(
        row, {.name = "Cancel", .text = "Cancel", .look = Theme::Danger, .size = {370, 160}, .sound = "click"});
    window.m_OkayButton = &AddButton(row, {.name = "Okay", .text = "Okay", .size = {370, 160}, .sound = "click"});
    // The labels are kept apart from the buttons so that the window can reword its answers.
    window.m_CancelText = window.m_CancelButton->GetNode().GetInChildren<Label>();
    window.m_OkayText = window.m_OkayButton->GetNode().GetInChildren<Label>();
}

}  // namespace

void BuildPersistentObjects(Node& root) {
    Node& system = root.AddChild("SystemRoot");
    system.Add<SystemRoot>().m_ShopUi = &BuildShop(system);
    // The console is created only in the editor or in a debug build; elsewhere its node does not
    // exist.
    if (const Engine::Device& device = Engine::GetDevice(); device.IsEditor || device.IsDebug) AddDebugConsole(system);

    BuildLoadingScreen(root);
    root.AddChild("HapticManager").Add<HapticManager>();
}

void BuildSceneServices(Node& root) {
    root.AddChild("AudioManager").Add<AudioManager>().m_ButtonSfx = "click";
    AddConfirmWindow(root);
}

}  // namespace Telvaro
