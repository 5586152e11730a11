/*
 * Drives the user interface with screen settings and touches, then checks where rectangles end up
 * and which pointer events arrive. Page is a canvas under the scene's root, OnCanvas gives a
 * rectangle's bounds in world space, and Listener records its events as words. Touch positions
 * count down from the top of the screen, while canvas positions count up from its centre.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

constexpr Vec2 Middle{540, 960};
constexpr Vec2 Corner{5, 5};

class Listener : public Component, public PointerHandler {
public:
    // Returns what was heard since the last call and clears it, so each check covers only its own
    // touches.
    std::string Take() { return std::exchange(_heard, ""); }

private:
    void OnPointerDown(const PointerEvent&) override { _heard += "down "; }
    void OnDrag(const PointerEvent&) override { _heard += "drag "; }
    void OnPointerUp(const PointerEvent& event) override { _heard += event.Cancelled ? "cancel " : "up "; }
    void OnPointerClick(const PointerEvent&) override { _heard += "click "; }

    std::string _heard;
};

class CanvasTest : public EngineTest {
protected:
    RectNode& Page = Root().AddRect("Page").Add<Canvas>().GetRect();

    Rect OnCanvas(RectNode& rect) { return rect.LocalToWorld().Bounds(rect.LocalBounds()); }

    // A sprite in the world, outside the canvas, with a collider so that it can be touched.
    Listener& AddThing(int sortingOrder) {
        Node& node = Root().AddChild("Thing");
        node.Add<SpriteRenderer>().m_SortingOrder = sortingOrder;
        node.Add<BoxCollider>();
        return node.Add<Listener>();
    }
};

TEST_F(CanvasTest, AnchorsFollowTheScreenAndItsSafeArea) {
    RectNode& safe = Page.AddRect("Safe").Stretch();
    safe.FitsSafeArea = true;
    RectNode& corner = safe.AddRect("Corner");
    corner.AnchorMin = corner.AnchorMax = corner.Pivot = {1, 1};
    corner.SetAnchoredPosition({-10, -20});

    // At 540 pixels wide each pixel is 2 canvas units, so the canvas is 1080 by 2400 with its top
    // at 1200. The inset of 50 pixels takes 100 units and the offset 20 more, which puts the
    // corner's top at 1080; its right edge is 540 - 10 = 530.
    GetRuntime().SetScreen(540, 1200, {.Top = 50});
    EXPECT_EQ(OnCanvas(corner), (Rect{{430, 980}, {530, 1080}}));
    GetRuntime().SetScreen(720, 960);
    EXPECT_EQ(OnCanvas(corner), (Rect{{610, 840}, {710, 940}}));
}

TEST_F(CanvasTest, RowsShareSpareWidthAndColumnsFitTheirActiveChildren) {
    RectNode& row = Page.AddRect("Row");
    row.SizeDelta = {420, 100};
    row.Add<LinearLayout>().m_Spacing = 10;
    row.AddRect("Fixed");
    row.AddRect("Narrow").Add<LayoutElement>().m_FlexibleWidth = 1;
    RectNode& wide = row.AddRect("Wide");
    wide.Add<LayoutElement>().m_FlexibleWidth = 2;

    auto& column = Page.AddRect("Column").Add<LinearLayout>();
    column.m_Axis = Axis::Vertical;
    column.m_FitsContent = true;
    column.m_Padding.Top = 40;
    RectNode& top = column.GetRect().AddRect("Top");
    column.GetRect().AddRect("Hidden").SetActive(false);
    column.GetRect().AddRect("Bottom");

    Step();
    // Two gaps of 10 and the 100 of Fixed leave 300 of the 420. Shared 1 to 2, that gives Wide
    // 200, ending at the row's right edge, 210.
    EXPECT_EQ(OnCanvas(wide), (Rect{{10, -50}, {210, 50}}));
    // The two active children and the padding make 240, centred from -120 to 120. Top starts 40
    // below the upper edge, at 80. Counting the hidden child would shift it.
    EXPECT_EQ(OnCanvas(top), (Rect{{-50, -20}, {50, 80}}));
}

TEST_F(CanvasTest, APressCapturesItsTargetAndOnlyTheFirstFingerCounts) {
    auto& listener = Page.AddRect("Target").Add<Listener>();
    Step();

    Press(Middle);
    // A second finger that comes and goes on the same target must leave no trace in the events.
    GetRuntime().QueueTouch({Touch::Phase::Began, Middle, 9});
    GetRuntime().QueueTouch({Touch::Phase::Ended, Middle, 9});
    Move(Corner);
    Release(Corner);
    // The target keeps the press after the finger has left it, so it hears the drag and the
    // release, but there is no click because the finger ended elsewhere.
    EXPECT_EQ(listener.Take(), "down drag up ");

    Tap(Middle);
    EXPECT_EQ(listener.Take(), "down up click ");

    Press(Middle);
    GetRuntime().CancelTouches();
    Release(Middle);
    EXPECT_EQ(listener.Take(), "down cancel ");

    Press(Middle);
    GetWorld().Destroy(listener.GetNode());
    Step();
    // The pressed target is gone by now; the test passes if the release copes with that.
    Release(Middle);
}

TEST_F(CanvasTest, TheCanvasIsHitBeforeTheTopSprite) {
    Root().AddChild("Camera", {0, 0, -10}).Add<Camera>();
    Listener& front = AddThing(5);
    Listener& back = AddThing(1);
    RectNode& cover = Page.AddRect("Cover");
    auto& group = cover.Add<CanvasGroup>();
    auto& button = cover.Add<Button>();
    int clicks = 0;
    button.OnClick.Subscribe(&button, [&] { ++clicks; });
    Step();

    Tap(Middle);
    // A button that cannot be pressed still stops the touch, so the count stays at 1 and the
    // sprite behind hears nothing.
    button.m_Interactable = false;
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(front.Take(), "");

    // A fully transparent group lets touches through to the sprites, of which only the front one
    // hears them, until BlocksInput stops them again.
    group.m_Alpha = 0;
    Tap(Middle);
    EXPECT_EQ(front.Take(), "down up click ");
    cover.BlocksInput = true;
    Tap(Middle);
    EXPECT_EQ(front.Take() + back.Take(), "");
}

TEST_F(CanvasTest, DraggingAListScrollsItInsteadOfClickingAndClipsTouches) {
    auto& view = Page.AddRect("View").Add<ScrollView>();
    view.GetRect().SizeDelta = {400, 400};
    RectNode& content = *(view.m_Content = &view.GetRect().AddRect("Content"));
    content.AnchorMin = content.AnchorMax = content.Pivot = {0.5f, 1};
    content.SizeDelta = {400, 1000};
    auto& listener = content.Add<Listener>();
    Step();

    // 300 below the centre is still within the content, which is 1000 high, but outside the view,
    // which ends at 200.
    Tap(Middle + Vec2(0, 300));
    EXPECT_EQ(listener.Take(), "");

    Press(Middle);
    Move(Middle - Vec2(0, 150));
    EXPECT_FLOAT_EQ(content.LocalPosition.y, 150);
    Release(Middle - Vec2(0, 150));
    EXPECT_EQ(listener.Take(), "down cancel ");
    Run(0.3f);
    // The list flies on after the release and stops at its end: 1000 of content less 400 of view.
    EXPECT_FLOAT_EQ(content.LocalPosition.y, 600);
    Tap(Middle);
    EXPECT_EQ(listener.Take(), "down up click ");

    // A touch that catches the list in flight only stops it.
    Press(Middle);
    Move(Middle + Vec2(0, 100));
    Release(Middle + Vec2(0, 100));
    Tap(Middle);
    EXPECT_EQ(listener.Take(), "down cancel ");
}

}  // namespace
}  // namespace Engine
