#pragma once

#include "game/foundation/Singleton.h"

namespace Telvaro {

/// The toast that announces a level, with a shaking snake for a special one.
class LevelToasterUi : public Singleton<LevelToasterUi> {
public:
    RectNode* m_ToastRect = nullptr;
    Image* m_SnakeImage = nullptr;
    RectNode* m_SnakeImageRect = nullptr;
    Label* m_SnakeInfoText = nullptr;
    Label* m_LevelText = nullptr;
    Label* m_LevelNumberText = nullptr;
    Label* m_DifficultyText = nullptr;

    void ShowToast(int levelNumber, bool isSnakeLevel) const;

private:
    void Fill(int levelNumber, bool isSnakeLevel) const;
};

}  // namespace Telvaro
