#pragma once

#include "engine/ui/LinearLayout.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class BottomBarUI;
class ButtonShineEffect;

/// One tab of the bottom bar, which grows while it is chosen and stays locked until a level has been completed.
class MenuButton : public Component {
public:
    int m_Id = 0;
    BottomBarUI* m_BottomBar = nullptr;
    Engine::LayoutElement* m_Layout = nullptr;
    RectNode* m_MainRect = nullptr;
    Button* m_Button = nullptr;
    Image* m_BgImage = nullptr;
    Image* m_MainIcon = nullptr;
    RectNode* m_MainIconRect = nullptr;
    Label* m_MainText = nullptr;
    Color m_SelectColor;
    Color m_UnselectColor;
    ButtonShineEffect* m_ButtonShine = nullptr;
    Image* m_LockImage = nullptr;
    CanvasGroup* m_LockMsgAlpha = nullptr;
    Label* m_LockMsgText = nullptr;
    /// The level that must have been completed; 0 never locks.
    int m_MinimumRequiredLevel = 0;
    Color m_IconLockTint;

    bool IsLocked() const { return _isLocked; }
    void Select();
    void Unselect();
    void ShowLockMsg();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void Animate(bool selected);

    bool _isLocked = false;
    bool _isSelected = false;
    Vec2 _selectRectSize;
    Vec2 _mainRectSize;
};

}  // namespace Telvaro
