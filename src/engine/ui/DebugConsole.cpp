/*
 * Builds a column of buttons over a dark backdrop, one for each command. The list is made on first
 * use, by AddOption or Toggle, and starts hidden, so the first Toggle opens it. Its backdrop keeps
 * touches from what lies behind.
 */
#include "engine/ui/DebugConsole.h"

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"

namespace Engine {
namespace {

void Fill(RectNode& rect, const Sprite* sprite, Color color) {
    auto& image = rect.Add<Image>();
    image.m_Sprite = sprite;
    image.m_Color = color;
}

}  // namespace

void DebugConsole::AddOption(const std::string& name, std::function<void()> command) {
    RectNode& row = List().AddRect(name);
    row.SizeDelta = {760, 130};
    Fill(row, m_Background, Color::Hex(0x404858));
    row.Add<Button>().OnClick.Subscribe(this, [this, run = std::move(command)] {
        // Closes the list first, so the command runs with the console already out of the way.
        Toggle();
        run();
    });

    auto& label = row.AddRect("Label").Stretch().Add<Label>();
    label.m_Text = name;
    label.m_FontSize = 52;
}

void DebugConsole::Toggle() {
    List().SetActive(!List().IsActive());
}

RectNode& DebugConsole::List() {
    if (_list) return *_list;
    _list = &GetNode().AddRect("DebugOptions").Stretch();
    _list->SetActive(false);
    _list->BlocksInput = true;
    Fill(*_list, m_Background, Colors::Black.WithAlpha(0.8f));

    auto& column = _list->Add<LinearLayout>();
    column.m_Axis = Axis::Vertical;
    column.m_Spacing = 16;
    return *_list;
}

}  // namespace Engine
