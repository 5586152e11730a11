/*
 * Answers from the live scene what can be read and pressed at this moment, and keeps nothing
 * between calls. Labels are gathered from the world first and the canvases after, so that an
 * opaque screen can wipe what lies behind it. Whether a thing can be pressed is decided by asking
 * the game's own pointer what it would hit at points within the thing's screen rectangle. `Locate`
 * joins the two: it tries coordinates, then labels if the target is in quotes, then object names.
 */
#include "playtest/session/Sight.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/WorldView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "host/native/CommandLine.h"

namespace Telvaro::Sight {

using namespace Engine;

namespace {

constexpr float FaintestAlpha = 0.05f;

Rect WholeScreen() {
    return {{}, GetScreen().Size()};
}

// An axis may turn over on the way to the screen, so either corner can come out smaller; this
// keeps `Min` below `Max`.
Rect Spanning(Vec2 corner, Vec2 opposite) {
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

Rect ToScreen(const Canvas& canvas, const Rect& area) {
    return Spanning(canvas.CanvasToScreen(area.Min), canvas.CanvasToScreen(area.Max));
}

std::string PlainText(std::string_view text) {
    constexpr std::string_view Tags[] = {"<color=", "</color>", "<size=", "</size>"};
    std::string plain;
    for (; !text.empty(); text.remove_prefix(1)) {
        const auto isHere = [text](std::string_view tag) { return text.starts_with(tag); };
        if (text.front() == '<' && std::any_of(std::begin(Tags), std::end(Tags), isHere) &&
            text.find('>') != text.npos) {
            // Stops at the '>', which the loop's own step then removes, so a size tag around "Hi"
            // leaves just "Hi". A '<' that starts none of the tags, or is never closed, stays as
            // text.
            text.remove_prefix(text.find('>'));
        } else {
            plain += text.front() == '\n' ? ' ' : text.front();
        }
    }
    return plain;
}

/// Asked of everything on the screen at every look, where `dynamic_cast` would take most of a playtest's time.
const Label* AsLabel(const Component& component) {
    // Matches `Label` itself and no class derived from it.
    return &typeid(component) == &typeid(Label) ? static_cast<const Label*>(&component) : nullptr;
}

bool IsFlat(const Affine& space) {
    return space.X == Vec3(0) || space.Y == Vec3(0);
}

// The two alphas multiply: 0.2 under an inherited 0.2 gives 0.04, which is below the limit and
// counts as invisible.
bool IsLegible(const Label& label, float inheritedAlpha) {
    return label.IsRunning() && !label.m_Text.empty() && label.m_VisibleCharacters > 0 &&
           label.m_Color.a * inheritedAlpha >= FaintestAlpha;
}

bool HidesEverything(const Canvas& canvas, RectNode& rect, const Affine& toCanvas, const Inherited& state) {
    const Image* image = rect.BlocksInput ? rect.Get<Image>() : nullptr;
    // A half-clear image leaves the labels behind it readable, so only an opaque one that also
    // blocks input hides them.
    if (!image || !image->IsRunning() || image->m_Color.a * state.Tint.a < 1) return false;
    const Rect area = ToScreen(canvas, toCanvas.Bounds(rect.LocalBounds()));
    // A pixel of slack at each edge keeps rounding from making a full screen look too small.
    return area.Contains(Vec2(1)) && area.Contains(GetScreen().Size() - 1.f);
}

// Parents come before children, and an inactive node hides its whole branch.
template <class Visitor>
void VisitActive(Node& node, const Visitor& visit) {
    if (!node.IsActive()) return;
    visit(node);
    for (Node* child : node.Children()) VisitActive(*child, visit);
}

void AddWorldLabels(std::vector<Spot>& labels) {
    if (!Camera::Main()) return;
    GetWorldView().ForEach([&](const Graphic& graphic) {
        const Label* label = AsLabel(graphic);
        if (!label || !IsLegible(*label, 1) || IsFlat(label->GetNode().LocalToWorld())) return;
        Node& node = label->GetNode();
        const Vec2 position = Camera::Main()->WorldToScreen(node.Position());
        if (WholeScreen().Contains(position)) labels.push_back({&node, PlainText(label->m_Text), position});
    });
}

void AddCanvasLabels(const Canvas& canvas, std::vector<Spot>& labels) {
    canvas.Visit([&](RectNode& rect, const Affine& toCanvas, const Inherited& state) {
        if (state.Tint.a < FaintestAlpha || IsFlat(toCanvas)) return false;
        // Drops what was collected so far, from the world and earlier canvases as well. This comes
        // before the node's own labels are read, so they survive.
        if (HidesEverything(canvas, rect, toCanvas, state)) labels.clear();

        for (const Component* component : rect.Components()) {
            const Label* label = AsLabel(*component);
            if (!label || !IsLegible(*label, state.Tint.a)) continue;
            const Vec2 centre = toCanvas.Point(rect.LocalBounds().Centre());
            const Vec2 position = canvas.CanvasToScreen(centre);
            // The clip is tested with `centre`, in canvas units, and not with the screen position.
            if (!WholeScreen().Contains(position) || (state.Clip && !state.Clip->Contains(centre))) continue;
            labels.push_back({&rect, PlainText(label->m_Text), position});
        }
        return true;
    });
}

// Tries nine points, the centre first, so a button whose middle is covered can still yield a place
// to press. The hit must be the node itself, not a child. Cutting to the screen first spreads the
// points over the part that shows: 0.15 of the way from 100 to 300 is 130.
std::optional<Vec2> PointToPress(Node& node) {
    if (!node.Get<PointerHandler>()) return std::nullopt;
    const Rect area = ScreenBounds(node).Intersection(WholeScreen());
    if (area.IsEmpty()) return std::nullopt;
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            if (GetPointer().TargetAt(area.At({x, y})) == &node) return area.At({x, y});
        }
    }
    return std::nullopt;
}

// Matches from the last name upwards, and other nodes may lie between the named ones: `Shop/Close`
// finds `Close` in a `Panel` in `Shop`. A node whose whole name equals the path matches too, slash
// included.
bool HasPath(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (node.Name == path) return true;
    if (slash == path.npos || node.Name != path.substr(slash + 1)) return false;
    for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (HasPath(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

std::optional<Vec2> LocateObject(std::string_view path) {
    std::optional<Vec2> pressable, shown;
    VisitActive(GetWorld().Root(), [&](Node& node) {
        // Once a match can be pressed, the rest are passed over. Until then the first one centred
        // on the screen is kept as the fallback.
        if (pressable || !HasPath(node, path)) return;
        pressable = PointToPress(node);
        const Vec2 centre = ScreenBounds(node).Centre();
        if (!shown && WholeScreen().Contains(centre)) shown = centre;
    });
    return pressable ? pressable : shown;
}

bool IsOnTarget(const Spot& label) {
    // If the pointer hits nothing, the climb runs past the root and the answer is no.
    const Node* target = GetPointer().TargetAt(label.Position);
    const Node* holder = label.Object;
    while (holder && holder != target) holder = holder->Parent();
    return holder != nullptr;
}

std::optional<Vec2> LocateLabel(std::string_view text) {
    std::optional<Vec2> best;
    int bestRank = 0;
    for (const Spot& label : Labels()) {
        if (label.Name.find(text) == std::string::npos) continue;
        // An exact text outweighs a pressable one: for "Play", a plain "Play" ranks 2 and a button
        // "Play now" 1. Equal ranks go to the later label, which is further to the front.
        const int rank = (label.Name == text ? 2 : 0) + (IsOnTarget(label) ? 1 : 0);
        if (rank < bestRank) continue;
        bestRank = rank;
        best = label.Position;
    }
    return best;
}

}  // namespace

std::vector<Spot> Labels() {
    std::vector<Spot> labels;
    AddWorldLabels(labels);
    for (const Canvas* canvas : Canvas::All()) AddCanvasLabels(*canvas, labels);
    return labels;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (Spot& label : Labels()) texts.push_back(std::move(label.Name));
    return texts;
}

bool Shows(std::string_view text) {
    const std::vector<Spot> labels = Labels();
    return std::any_of(labels.begin(), labels.end(),
                       [text](const Spot& label) { return label.Name.find(text) != std::string::npos; });
}

std::vector<Spot> Targets() {
    std::vector<Spot> targets;
    VisitActive(GetWorld().Root(), [&](Node& node) {
        if (const std::optional<Vec2> point = PointToPress(node)) targets.push_back({&node, node.Name, *point});
    });
    return targets;
}

Rect ScreenBounds(Node& node) {
    const RectNode* rect = node.AsRect();
    if (const Canvas* canvas = rect ? node.GetInParent<Canvas>() : nullptr) {
        return ToScreen(*canvas, node.LocalToWorld().Bounds(rect->LocalBounds()));
    }
    const Camera* camera = Camera::Main();
    // Without a camera the object has no place on the screen, so this gives an empty area outside
    // it.
    if (!camera) return {Vec2(-1), Vec2(-1)};
    const Vec3 origin = node.Position();
    const BoxCollider* box = node.Get<BoxCollider>();
    const Rect area = box ? box->WorldBounds() : Rect{Vec2(origin), Vec2(origin)};
    return Spanning(camera->WorldToScreen({area.Min, origin.z}), camera->WorldToScreen({area.Max, origin.z}));
}

std::optional<Vec2> Locate(std::string_view target) {
    if (const std::vector<int> point = ParseNumbers(target, ',', 2, -100'000, 100'000); !point.empty()) {
        return Vec2(point[0], point[1]);
    }
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (target.size() < 2 || !target.starts_with('"') || !target.ends_with('"')) return LocateObject(target);

    // Quotes are also the only way to write a name that has a blank in it.
    const std::string_view text = target.substr(1, target.size() - 2);
    const std::optional<Vec2> label = LocateLabel(text);
    return label ? label : LocateObject(text);
}

}  // namespace Telvaro::Sight
