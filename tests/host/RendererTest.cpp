/*
 * Draws small scenes off screen and checks single pixels or the share of a colour. A test adds
 * images or a label to a canvas of 200 by 200 units, and Render steps the world, collects a draw
 * list and turns it into a picture of the same size, so that units and pixels agree. Later images
 * lie over earlier ones, which the layer and mask tests rely on.
 */
#include <algorithm>

#include "engine/assets/AssetPack.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "host/offscreen/OffscreenRenderer.h"
#include "support/EngineTest.h"

namespace Engine {

// GoogleTest finds PrintTo through the namespace of the argument's type, so it stands outside the
// unnamed namespace below. Failures then show the four channels as numbers.
void PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace {

constexpr int Side = 200;
constexpr Color32 Black{0, 0, 0, 255}, White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255};

/// A black canvas with one pixel to the unit.
class RendererTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        _renderer = OffscreenRenderer::Create(GetAssets(), error);
        ASSERT_TRUE(_renderer) << error;
        GetRuntime().SetScreen(Side, Side);
        Screen = &Root().AddRect("Canvas");
        Screen->Add<Canvas>().m_ReferenceResolution = Vec2(Side);
    }

    Image& AddImage(Color color, Node* parent = nullptr) {
        Image& image = (parent ? parent : Screen)->AddRect("Image").Stretch().Add<Image>();
        image.m_Sprite = GetAssets().GetSprite("ui/solid");
        image.m_Color = color;
        return image;
    }

    Picture Render() {
        Step();
        DrawList list;
        GetRuntime().Draw(list);
        return _renderer->Render(list, Side, Side);
    }

    // Counts exact matches only, so a blended pixel at an edge belongs to no colour.
    static float ShareOf(const Picture& picture, Color32 color) {
        return static_cast<float>(std::count(picture.Pixels.begin(), picture.Pixels.end(), color)) / (Side * Side);
    }

    RectNode* Screen = nullptr;

private:
    std::unique_ptr<OffscreenRenderer> _renderer;
};

TEST_F(RendererTest, ProgressFillsFromTheLeftOrTheBottom) {
    Image& bar = AddImage(Colors::Red);
    bar.m_Properties[FloatProperty("_Progress")] = 0.25f;
    Picture picture = Render();
    // A quarter of 200 fills columns 0 to 49.
    EXPECT_EQ(picture.At(49, 10), Red);
    EXPECT_EQ(picture.At(50, 10), Black);

    bar.m_FillAxis = Axis::Vertical;
    picture = Render();
    // Rows count from the top, so a quarter from the bottom is rows 150 to 199.
    EXPECT_EQ(picture.At(190, 150), Red);
    EXPECT_EQ(picture.At(190, 149), Black);
}

TEST_F(RendererTest, ALayerCoversOrAddsByItsAlpha) {
    AddImage(Colors::Red);
    Image& layer = AddImage(Colors::Green.WithAlpha(0.2f));
    // Covering with an alpha of 0.2 leaves 255 * 0.8 = 204 of the red and brings in 51 of green.
    // When added instead, the red keeps its 255.
    EXPECT_EQ(Render().At(9, 9), (Color32{204, 51, 0, 255}));
    layer.m_Additive = true;
    EXPECT_EQ(Render().At(9, 9), (Color32{255, 51, 0, 255}));
}

TEST_F(RendererTest, AFlashColoursTheShapeAndNotItsQuad) {
    Image& disc = AddImage(Colors::White);
    disc.m_Sprite = GetAssets().GetSprite("ui/circle");
    disc.m_Properties[ColorProperty("_FlashColor")] = Colors::Red;
    disc.m_Properties[FloatProperty("_FlashAmount")] = 0.8f;
    const Picture picture = Render();
    // A flash of 0.8 leaves 255 * 0.2 = 51 of the white's green and blue. The corner at (5, 5)
    // lies outside the circle and must not take on the flash.
    EXPECT_EQ(picture.At(100, 100), (Color32{255, 51, 51, 255}));
    EXPECT_EQ(picture.At(5, 5), Black);
}

TEST_F(RendererTest, ADissolveEatsThePictureAwayBehindAGlowingEdge) {
    Image& disc = AddImage(Colors::Green);
    disc.m_Sprite = GetAssets().GetSprite("ui/circle");
    const auto renderAt = [&](float fade) {
        disc.m_Properties[FloatProperty("_FadeAmount")] = fade;
        return Render();
    };
    const auto glows = [](const Picture& picture) {
        // The disc is pure green on black, so strong red can only come from the glowing edge.
        return std::any_of(picture.Pixels.begin(), picture.Pixels.end(), [](Color32 pixel) { return pixel.r > 240; });
    };

    const Picture whole = renderAt(-0.1f), half = renderAt(0.2f), nearlyGone = renderAt(0.49f);
    EXPECT_FALSE(glows(whole));
    EXPECT_TRUE(glows(half));
    EXPECT_NEAR(ShareOf(half, Green) / ShareOf(whole, Green), 0.45f, 0.3f);
    EXPECT_GT(ShareOf(half, Black), ShareOf(whole, Black) + 0.1f);
    EXPECT_GT(ShareOf(nearlyGone, Black), 0.98f);
}

TEST_F(RendererTest, AMaskCutsItsShapeOutOfWhatFollowsAndOfNothingAfterTheNextMask) {
    const auto addCutOut = [&](Insets hole, Color color, float comparison) {
        Image& mask = AddImage(Colors::White);
        mask.m_Sprite = GetAssets().GetSprite("ui/circle");
        mask.m_IsMask = true;
        mask.GetRect().Stretch(hole);
        AddImage(color).m_Properties[FloatProperty("_StencilComp")] = comparison;
    };
    // Red fills the canvas except for the circle in the top left quarter, then green fills only
    // the circle in the bottom right one. Black at (50, 50) shows that the mask draws nothing
    // itself and that green no longer sees the first circle.
    addCutOut({.Right = 100, .Bottom = 100}, Colors::Red, StencilComparison::NotEqual);
    addCutOut({.Left = 100, .Top = 100}, Colors::Green, StencilComparison::Equal);

    const Picture picture = Render();
    EXPECT_EQ(picture.At(50, 50), Black);
    EXPECT_EQ(picture.At(3, 3), Red);
    EXPECT_EQ(picture.At(150, 150), Green);
    EXPECT_EQ(picture.At(196, 196), Red);
}

TEST_F(RendererTest, AClipKeepsItsContentInside) {
    // Leaves 200 - 20 - 80 = 100 columns and 200 - 10 - 140 = 50 rows, while the image inside
    // reaches 500 units beyond each side.
    RectNode& window = Screen->AddRect("Window").Stretch({.Left = 20, .Top = 10, .Right = 80, .Bottom = 140});
    window.Add<RectClip>();
    AddImage(Colors::Red, &window).GetRect().Stretch({-500, -500, -500, -500});
    const Picture picture = Render();
    EXPECT_FLOAT_EQ(ShareOf(picture, Red), 100.f * 50 / (Side * Side));
    EXPECT_EQ(picture.At(20, 10), Red);
}

TEST_F(RendererTest, TextIsUprightSharpAndOutlined) {
    Label& label = Screen->AddRect("Label").Stretch().Add<Label>();
    label.m_Text = "T";
    label.m_FontSize = 180;
    label.m_OutlineWidth = 0.08f;
    label.m_OutlineColor = Colors::Red;
    const Picture picture = Render();

    // The runs of one colour along a row, with the number of pixels that are a blend of two.
    const auto scan = [&](int y) {
        std::string runs;
        int blended = 0;
        for (int x = 0; x < Side; ++x) {
            const Color32 pixel = picture.At(x, y);
            // A blended pixel becomes 0, which is counted but left out of the runs, so soft edges
            // do not break up the string.
            const char run = pixel == Black ? '.' : (pixel == Red ? 'r' : (pixel == White ? 'W' : 0));
            blended += run == 0;
            if (run && !runs.ends_with(run)) runs += run;
        }
        EXPECT_LE(blended, 8);
        return runs;
    };
    // This row crosses the stem of the T: background, outline, fill, outline, background.
    EXPECT_EQ(scan(140), ".rWr.");
    EXPECT_EQ(picture.At(70, 48), White) << "the bar is at the top";
    // Left of the stem and below the bar, where an upside-down T would have its bar.
    EXPECT_EQ(picture.At(62, 152), Black);
}

}  // namespace
}  // namespace Engine
