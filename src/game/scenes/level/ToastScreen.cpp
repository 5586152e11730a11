/*
 * Builds the toast plate near the top of the screen and hands its group, icon, label and three
 * sprites to the ToasterUi on the same node.
 */
#include "game/scenes/level/ToastScreen.h"

#include "game/level/screens/ToasterUi.h"
#include "game/scenes/Theme.h"

namespace Telvaro {

ToasterUi& BuildToastScreen(RectNode& canvas) {
    CanvasGroup& group = AddGroup(AddSafeArea(canvas), {.name = "Toast", .at = Top(140, 110), .size = {640, 112}});
    // Starts unseen; this one alpha covers plate, icon and text, as they are children of the
    // group.
    group.m_Alpha = 0;
    Node& node = group.GetNode();
    auto& toaster = node.Add<ToasterUi>();
    toaster.m_CanvasGroup = &group;
    toaster.m_ToasterSprites = {Art("screens/toast/info"), Art("screens/toast/night"), Art("screens/toast/day")};

    AddImage(node, {.name = "Plate", .sprite = "ui/plate", .at = Fill()});
    toaster.m_CenterIconBg = &AddImage(node, {.name = "Icon", .sprite = "screens/toast/info", .at = Left(-40)});
    toaster.m_MainText = &AddLabel(node, {.style = Theme::Heading.Sized(62), .at = Fill({.Left = 108, .Right = 28})});
    return toaster;
}

}  // namespace Telvaro
