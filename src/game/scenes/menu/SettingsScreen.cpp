/*
 * Builds the settings popup with two rows, each an icon, a title and a switch, and hands the
 * switches, the cross and the dimmed surround to SettingsPopupUI. No click is subscribed here; the
 * panel only receives the controls.
 */
#include "game/scenes/menu/MenuScreens.h"

#include "game/menu/SettingsPopupUI.h"

namespace Telvaro {
namespace {

ToggleButtonUI& AddSetting(Node& body, const std::string& title, std::string_view icon, Placement at) {
    // The width of 0 goes with a placement along an edge, which stretches the row across the body.
    Node& row = AddImage(body, {.name = "Setting", .sprite = "ui/well", .at = at, .size = Vec2(0, 180)}).GetNode();
    AddImage(row, {.sprite = icon, .at = Left(34), .size = Vec2(104)});
    AddLabel(row, {.text = title, .style = Theme::Heading, .at = Left(164)});
    return AddSwitch(row, {.name = title, .at = Right(28)});
}

}  // namespace

SettingsPopupUI& AddSettings(Node& canvas) {
    auto& settings = AddPanel<SettingsPopupUI>(canvas, {.name = "SettingsPopup", .shown = false});
    settings.IsPopup = true;
    const Popup popup =
        AddPopup(ContentOf(settings), {.title = "Settings", .ribbon = "ui/ribbon_blue", .size = {880, 580}});
    settings.m_OverlayButton = &popup.Dim;
    settings.m_CloseButton = popup.Close;
    settings.m_AudioToggle = &AddSetting(popup.Body, "Sound", "icons/sound", AlongTop(14));
    settings.m_HapticToggle = &AddSetting(popup.Body, "Vibration", "icons/vibration", AlongBottom(14));
    return settings;
}

}  // namespace Telvaro
