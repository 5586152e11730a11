/*
 * Bakes small source folders written by each test and checks the resulting pack through the
 * engine's own reader. Put writes a source file, Baked bakes the folder and parses the result, and
 * TexelOf decodes a page to look at single texels. Tests about refusals read the errors from
 * BakeFolder instead. Sound synthesis and the page packer are also tested directly, without a
 * pack.
 */
#include "bake/Bake.h"

#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

#include "bake/PageSpace.h"
#include "bake/Synth.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackFormat.h"
#include "engine/core/Random.h"

namespace Bake {
namespace {

using Engine::AssetPack;
using Engine::Sprite;
using Engine::Vec2;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Texel = std::array<int, 4>;

std::string Svg(const std::string& attributes, const std::string& content = {}) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + content + "</svg>";
}

class BakeTest : public testing::Test {
protected:
    BakeTest() {
        std::string pattern = testing::TempDir() + "bake-XXXXXX";
        // mkdtemp writes the unique name over the X's, so it needs a writable buffer rather than a
        // literal.
        Folder = mkdtemp(pattern.data());
    }
    ~BakeTest() override { std::filesystem::remove_all(Folder); }

    void Put(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((Folder / file).parent_path());
        ASSERT_TRUE(WriteFile(Folder / file, text));
    }

    // The cache lives inside the test's own folder, so a second bake in the same test meets what
    // the first one left, while other tests start without it.
    Outcome BakeFolder() { return BakePack(Folder, Folder / "cache", 1); }

    // The reference, and the sprites found through it, last until the next call, which replaces
    // `_pack`. It throws because gtest's ASSERT macros work only in functions that return void.
    const AssetPack& Baked() {
        std::string error;
        _pack = AssetPack::Parse(BakeFolder().Pack, error);
        if (!_pack) throw std::runtime_error(error);
        return *_pack;
    }

    /// Counted from the sprite's top left texel.
    Texel TexelOf(const Sprite& sprite, int x, int y) const {
        // Page rows count downwards from the top, so the top edge comes from UvTopRight. Negative
        // offsets reach the margin outside the sprite.
        x += static_cast<int>(std::round(sprite.UvBottomLeft.x * AssetPack::PageSize));
        y += static_cast<int>(std::round(sprite.UvTopRight.y * AssetPack::PageSize));
        const std::vector<std::uint8_t> page = _pack->DecodePage(sprite.Page);
        // Four bytes a texel, row after row; `at` below throws if the place lies outside the page.
        const std::size_t at = (y * AssetPack::PageSize + x) * 4;
        return {page.at(at), page.at(at + 1), page.at(at + 2), page.at(at + 3)};
    }

    Path Folder;

private:
    std::unique_ptr<AssetPack> _pack;
};

TEST_F(BakeTest, APictureKeepsItsMeasuresAndIsPremultipliedAndExtruded) {
    Put("art/ui/box.svg",
        Svg("viewBox='0 0 40 20' data-pivot='10 5' data-border='1 2 3 4' data-scale='0.5'",
            "<path d='M0 0H40V10H0z' fill='#f00'/><path d='M0 10H40V20H0z' fill='#00f' opacity='.2'/>"));
    const Sprite& box = *Baked().FindSprite("ui/box");
    // The scale changes only the texels: 40 by 20 units at 0.5 take 20 by 10 texels, while Size
    // stays in units. The pivot is turned to count from the bottom, 20 - 5 = 15. The height in
    // page coordinates is negative because they run downwards.
    EXPECT_EQ(box.Size, Vec2(40, 20));
    EXPECT_EQ(box.Pivot, Vec2(10, 15));
    EXPECT_EQ(box.Border, (Engine::Insets{1, 2, 3, 4}));
    EXPECT_EQ(glm::round((box.UvTopRight - box.UvBottomLeft) * Vec2(AssetPack::PageSize)), Vec2(20, -10));
    // Both points lie outside the 20 by 10 texels, in the margin that repeats the edge colours.
    // The blue half has opacity 0.2, so alpha is 0.2 * 255 = 51, and premultiplying brings blue
    // down to 51 as well.
    EXPECT_EQ(TexelOf(box, -4, -4), (Texel{255, 0, 0, 255}));
    EXPECT_EQ(TexelOf(box, 21, 11), (Texel{0, 0, 51, 51}));
}

TEST_F(BakeTest, ASheetGivesItsPartsAloneAndALibraryOfThem) {
    Put("art/imp.svg", Svg("viewBox='0 0 100 100' data-pivot='50 90'",
                           "<g id='Idle.Idle_0' data-pivot='50 90' data-frame='0 0 100 100' fill='#0f0'>"
                           "<path id='body' data-pivot='45 60' d='M40 40H60V70H40z'/>"
                           "<path id='head' data-pivot='50 45' d='M30 20H70V50H30z' fill='#f00'/></g>"));
    const AssetPack& pack = Baked();
    EXPECT_FALSE(pack.FindSprite("imp"));
    const Engine::SpriteLibraryAsset& imp = *pack.FindLibrary("imp");
    EXPECT_EQ(imp.GetSprite("Idle", "Idle_0")->Size, Vec2(100));
    EXPECT_EQ(imp.Entries.back().Picture, pack.FindSprite("imp/head"));

    const Sprite& body = *imp.GetSprite("body");
    // The path covers 20 by 30 units and gets 2 more on each side, hence 24 by 34. Its pivot (45,
    // 60) is 5 from the left and 10 from the bottom, plus those 2. The joint is measured from the
    // frame's pivot (50, 90): 45 - 50 = -5 across and 90 - 60 = 30 up.
    EXPECT_EQ(body.Size, Vec2(24, 34));
    EXPECT_EQ(body.Pivot, Vec2(7, 12));
    EXPECT_EQ(body.Joint, Vec2(-5, 30));
    // The 2 unit margin is clear, and the first texel inside it is green, a fill the path inherits
    // from its group.
    EXPECT_EQ(TexelOf(body, 1, 1), (Texel{0, 0, 0, 0}));
    EXPECT_EQ(TexelOf(body, 2, 2), (Texel{0, 255, 0, 255}));
}

TEST_F(BakeTest, ARecolouringSwapsAllAtOnceAndFollowsAnEditOfItsBase) {
    const auto base = [](const std::string& fill) {
        return Svg("viewBox='0 0 8 8'", "<path d='M0 0H8V8H0z' fill='" + fill + "'/>");
    };
    // Red turns to blue and blue to green. Applied one after the other, the swaps would carry a
    // red base on to green, so the blue expected first shows that they happen at once. The base
    // writes its red in capitals, which must match too.
    Put("art/swapped.svg", Svg("data-base='base.svg' data-swap='#ff0000 #0000ff, #0000ff #00ff00'"));
    Put("art/base.svg", base("#FF0000"));
    EXPECT_EQ(TexelOf(*Baked().FindSprite("swapped"), 4, 4), (Texel{0, 0, 255, 255}));
    Put("art/base.svg", base("#0000ff"));
    // The recoloured file itself has not changed, so this fails if a cached picture is reused
    // without regard to its base.
    EXPECT_EQ(TexelOf(*Baked().FindSprite("swapped"), 4, 4), (Texel{0, 255, 0, 255}));
}

TEST_F(BakeTest, RefusesMorePagesThanTheGpuBudgetHolds) {
    // The height doubles as the file name, so each filler needs its own or it would overwrite
    // another. The pictures draw nothing, yet their whole viewBox takes up room.
    const auto putPageFiller = [this](int height) {
        Put("art/" + std::to_string(height) + ".svg", Svg("viewBox='0 0 1000 " + std::to_string(height) + "'"));
    };
    for (const int height : {1001, 1002, 1003}) putPageFiller(height);
    EXPECT_EQ(Baked().PageCount(), 3);

    // Three fillers come to three pages and still bake; the fourth takes the pack over the budget.
    putPageFiller(1004);
    EXPECT_THAT(BakeFolder().Errors, ElementsAre(HasSubstr("over the budget of 64 MB")));
}

TEST_F(BakeTest, EachErrorNamesItsFile) {
    const struct {
        std::string File, Text, Complaint;
    } cases[] = {
        {"art/a.svg", "<svg>\n<g></svg>", "line 2"},
        {"art/a.svg", Svg(""), "viewBox"},
        {"art/a.svg", Svg("viewBox='0 0 8 8' data-pivot='4'"), "data-pivot"},
        {"art/a.svg", Svg("viewBox='0 0 8 8' data-border='5 0 5 0'"), "borders"},
        {"art/a.svg", Svg("viewBox='0 0 3000 8'"), "data-scale"},
        {"art/a.svg", Svg("viewBox='0 0 8 8'", "<g id='arm' data-pivot='0 0'/>"), "\"arm\": draws nothing"},
        {"art/a.svg", Svg("data-base='gone.svg'"), "gone.svg"},
        {"art/a.svg", Svg("data-base='a.svg'"), "circle"},
        {"sound/a.toml", "\n[ding", "a.toml:2"},
        {"sound/a.toml", "ding.layers = [{notes = 'H4'}]", "\"H4\""},
        {"sound/a.toml", "ding.layers = [{lenght = 1}]", "\"lenght\""},
        {"sound/a.toml", "ding.layers = [{like = 'gong'}]", "\"gong\""},
        {"sound/a.toml", "ding.layers = [{effects = 'wobble'}]", "wobble"},
        {"sound/a.toml", "ding = {level = 0, layers = [{}]}", "clip"},
    };
    for (const auto& bad : cases) {
        Put(bad.File, bad.Text);
        EXPECT_THAT(BakeFolder().Errors, ElementsAre(AllOf(HasSubstr(bad.File), HasSubstr(bad.Complaint)))) << bad.Text;
        // Without this, a bad picture would still be there to add its error to the sound cases.
        std::filesystem::remove(Folder / bad.File);
    }
}

TEST_F(BakeTest, ALoopHasItsExactLengthAndRingsOnIntoItsStart) {
    // The layer starts at 0.9 s and lasts 0.4 s, so it runs to 1.3 s in a loop of 1 s. The last
    // 0.3 s must be mixed into the start, which leaves silence at 0.5 s.
    Put("sound/a.toml", "hum = {loop = 1, layers = [{at = 0.9, length = 0.4, decay = 0}]}");
    std::string error;
    const Samples loop = Synthesise(ReadRecipes(Folder / "sound").at(0), error).at(0);
    ASSERT_EQ(loop.size(), SampleRate);
    // The end pointer is formed by indexing, so `from + 200` must be a valid index. That is why
    // the last window starts at SampleRate - 201 and not at SampleRate - 200.
    const auto loudest = [&](int from) { return *std::max_element(&loop[from], &loop[from + 200]); };
    EXPECT_NEAR(loudest(0), loudest(SampleRate - 201), 0.002);
    EXPECT_GT(loudest(0), 0.05);
    EXPECT_LT(loudest(SampleRate / 2), 0.001);
}

TEST_F(BakeTest, ACutOrDamagedPackIsRefused) {
    Put("art/a.svg", Svg("viewBox='0 0 8 8'", "<circle id='dot' data-pivot='0 0' r='4'/>"));
    Put("sound/a.toml", "ding = {voices = 3, variations = [0, 12], layers = [{}]}");
    Put("data/levels/01.toml", "nights = 30");
    const AssetPack& pack = Baked();
    EXPECT_EQ(pack.DataFiles().at("levels/01.toml"), "nights = 30");
    EXPECT_EQ(pack.FindSound("ding")->MaxVoices, 3);
    EXPECT_TRUE(pack.FindSound("ding")->Variations.at(1).Encoded.starts_with("OggS"));
    EXPECT_LT(pack.GetFont().GetKerning('A', 'V'), 0);

    namespace Format = Engine::PackFormat;
    const std::string whole = BakeFolder().Pack;
    const std::size_t header = Format::Signature.size() + sizeof(std::uint64_t);
    std::string error;
    // The stride grows with the offset: 1 up to offset 8, then 2, and 11 at offset 80. The front
    // of the pack is tried byte by byte, while the number of parses stays small for a large pack.
    for (std::size_t at = 0; at < whole.size(); at += 1 + at / 8) {
        std::string flipped = whole;
        flipped[at] ^= 0x40;
        EXPECT_FALSE(AssetPack::Parse(flipped, error)) << at;
        EXPECT_FALSE(AssetPack::Parse(whole.substr(0, at), error)) << at;
        // With a checksum that matches, it is down to the reader's own bounds.
        EXPECT_FALSE(AssetPack::Parse(Format::Seal(whole.substr(header, at / 2)), error)) << at;
    }

    // The first tile's place follows the count of pages and the first page's length.
    std::string offPage = whole.substr(header);
    // Two 32-bit numbers take bytes 0 to 7, so this is byte 9, inside the tile's place. Parse
    // still accepts the resealed pack, and it is DecodePage that finds the tile off the page and
    // returns nothing.
    offPage[2 * sizeof(std::uint32_t) + 1] = 0x7f;
    EXPECT_THAT(AssetPack::Parse(Format::Seal(offPage), error)->DecodePage(0), testing::IsEmpty());
}

TEST(PageSpaceTest, FillsAPageWithoutOverlaps) {
    const Engine::Rect page{{}, Vec2(256)};
    PageSpace space(page.Size());
    Engine::RandomStream random(1);
    std::vector<Engine::Rect> taken;
    float area = 0;
    // The upper limit shrinks from 100 to 5, so later, smaller pieces can fill the gaps between
    // the early large ones. A piece that finds no room is skipped, and the fixed seed keeps the
    // run repeatable.
    for (int largest = 100; largest > 4; --largest) {
        const Vec2 size{random.Range(4, largest), random.Range(4, largest)};
        const std::optional<Vec2> corner = space.Take(size);
        if (!corner) continue;
        const Engine::Rect place{*corner, *corner + size};
        // Clipping to the page leaves the place unchanged only if it lies wholly inside.
        ASSERT_EQ(page.Intersection(place), place);
        for (const Engine::Rect& other : taken) ASSERT_FALSE(place.Overlaps(other));
        taken.push_back(place);
        area += size.x * size.y;
    }
    EXPECT_GT(area, 0.85f * 256 * 256);
}

}  // namespace
}  // namespace Bake
