/*
 * Builds a jointed puppet out of a sprite sheet. The unit becomes a sorting group with a shadow,
 * then the part table is walked in order and each sprite found is hung on the node made earlier
 * for its parent. The nodes are stored in the animator's joint list, indexed by `Joint`, and that
 * one list serves both the parent lookups here and the clips later.
 */
#include "game/scenes/battle/UnitFigure.h"

#include "engine/assets/AssetPack.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteLibrary.h"
#include "game/level/battle/CharacterAnimation.h"

namespace Telvaro {

using Engine::PixelsPerUnit;

namespace {

struct Part {
    const char* Category;
    Joint Is;
    Joint HangsOn;
};

/// Each comes after the part that it hangs on.
constexpr Part Parts[] = {
    {"legBack", Joint::LegBack, Joint::Whole},  {"legFront", Joint::LegFront, Joint::Whole},
    {"body", Joint::Body, Joint::Whole},        {"extra", Joint::Extra, Joint::Body},
    {"armBack", Joint::ArmBack, Joint::Body},   {"head", Joint::Head, Joint::Body},
    {"armFront", Joint::ArmFront, Joint::Body}, {"weapon", Joint::Weapon, Joint::ArmFront},
};

// A part's place in the sheet sets its depth: the first entry gets 10, the third 30. The search
// ends only on a match, so `part` must be one of this sheet's own entries.
int OrderOf(const Sprite* part, const SpriteLibraryAsset& sheet) {
    int order = 10;
    for (auto entry = sheet.Entries.begin(); entry->Picture != part; ++entry) order += 10;
    return order;
}

// A body 100 pixels wide casts a shadow of 100 * 0.8 + 50 = 130 pixels; the fixed 50 keeps a thin
// figure's shadow from shrinking to a sliver.
void AddShadow(Node& unit, const Sprite& body) {
    const float width = (body.Size.x * 0.8f + 50) / PixelsPerUnit;
    auto& shadow = unit.AddChild("Shadow", {0, 0.01f, 0}).Add<SpriteRenderer>();
    shadow.m_Sprite = Engine::GetAssets().GetSprite("units/shadow");
    shadow.m_Size = Vec2(width, width * 0.3f);
}

}  // namespace

UnitFigure AddFigure(Node& unit, const SpriteLibraryAsset& sheet, Clips clips) {
    unit.Add<Engine::SortingGroup>().m_SortByY = true;
    if (const Sprite* body = sheet.GetSprite("body")) AddShadow(unit, *body);

    Node& whole = unit.AddChild("Figure");
    UnitFigure figure{.Library = &whole.Add<SpriteLibrary>(), .Animator = &whole.Add<Animator>()};
    figure.Library->m_Asset = &sheet;
    figure.Animator->m_Clips = std::move(clips);
    figure.Animator->m_DefaultState = CharacterAnimation::IdleState;
    std::vector<Node*>& joints = figure.Animator->m_Joints;
    // Entries start out null, and a part that the sheet lacks leaves its entry so.
    joints.resize(static_cast<std::size_t>(Joint::Count));
    joints.front() = &whole;

    for (const Part& part : Parts) {
        const Sprite* sprite = sheet.GetSprite(part.Category);
        Node* parent = figure.At(part.HangsOn);
        // A missing part takes along whatever hangs on it: without "armFront" the weapon has no
        // parent and is skipped too.
        if (!sprite || !parent) continue;

        // Sprite joints are measured from the unit, not from the parent part, so the place is
        // worked out through `unit` before it is given to a node further down.
        const Vec3 place = unit.TransformPoint(Vec3(sprite->Joint / PixelsPerUnit, 0));
        // The extra node sits exactly on the weapon's joint, so turning it swings the weapon about
        // its grip while the clips move the node below.
        if (part.Is == Joint::Weapon) {
            parent = figure.Aim = &parent->AddChild("Aim");
            parent->SetPosition(place);
        }
        Node& node = parent->AddChild(part.Category);
        node.SetPosition(place);
        joints[static_cast<std::size_t>(part.Is)] = &node;

        auto& renderer = node.Add<SpriteRenderer>();
        renderer.m_Sprite = sprite;
        renderer.m_SortingOrder = OrderOf(sprite, sheet);
        node.Add<Engine::SpriteResolver>().m_Category = part.Category;
        figure.Renderers.push_back(&renderer);

        const Vec2 corner = sprite->Joint - sprite->Pivot;
        figure.Bounds = {glm::min(figure.Bounds.Min, corner / PixelsPerUnit),
                         glm::max(figure.Bounds.Max, (corner + sprite->Size) / PixelsPerUnit)};
    }
    return figure;
}

}  // namespace Telvaro
