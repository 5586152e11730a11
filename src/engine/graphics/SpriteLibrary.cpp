#include "engine/graphics/SpriteLibrary.h"

namespace Engine {

void SpriteLibrary::RefreshResolvers() const {
    for (const SpriteResolver* resolver : GetNode().GetAllInChildren<SpriteResolver>()) {
        if (resolver->IsEnabled() && resolver->GetNode().GetInParent<SpriteLibrary>() == this) resolver->Resolve();
    }
}

void SpriteResolver::Resolve() const {
    const auto* library = GetNode().GetInParent<SpriteLibrary>();
    if (auto* renderer = GetNode().Get<SpriteRenderer>()) {
        renderer->m_Sprite = library && library->m_Asset ? library->m_Asset->GetSprite(m_Category, m_Label) : nullptr;
    }
}

}  // namespace Engine
