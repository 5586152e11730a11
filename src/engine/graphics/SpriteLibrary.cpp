/*
 * Passes sprites from a library to renderers: a refresh walks down the nodes, and each resolver it
 * meets looks back up for its library.
 */
#include "engine/graphics/SpriteLibrary.h"

namespace Engine {

namespace {

/// Stops at nodes that have a library of their own.
void ResolveFrom(const Node& node) {
    // A disabled resolver is passed over, but the nodes below it are still visited.
    if (const auto* resolver = node.Get<SpriteResolver>(); resolver && resolver->IsEnabled()) resolver->Resolve();
    for (const Node* child : node.Children()) {
        if (!child->Get<SpriteLibrary>()) ResolveFrom(*child);
    }
}

}  // namespace

void SpriteLibrary::RefreshResolvers() const {
    ResolveFrom(GetNode());
}

void SpriteResolver::Resolve() const {
    const auto* library = GetNode().GetInParent<SpriteLibrary>();
    if (auto* renderer = GetNode().Get<SpriteRenderer>()) {
        renderer->m_Sprite = library && library->m_Asset ? library->m_Asset->GetSprite(m_Category) : nullptr;
    }
}

}  // namespace Engine
