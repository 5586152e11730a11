#include "game/scenes/theme/ShowWhile.h"

namespace Telvaro {
namespace {

/// Sits on the target's parent, since an inactive target has no frames of its own.
class Watcher : public Component {
public:
    Node* m_Target = nullptr;
    std::function<bool()> m_Condition;

private:
    void OnFrame() override { m_Target->SetActive(m_Condition()); }
};

}  // namespace

void ShowWhile(Node& target, std::function<bool()> condition) {
    target.SetActive(false);
    auto& watcher = target.Parent()->Add<Watcher>();
    watcher.m_Target = &target;
    watcher.m_Condition = std::move(condition);
}

}  // namespace Telvaro
