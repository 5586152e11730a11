/*
 * Shows an index of gallery pages and builds the one that is picked. BuildGalleryScene turns the
 * Pages table into cards, and a click hands the card's entry to OpenPage, which hides the index
 * and builds the page beside it under the root. The back button destroys the page and shows the
 * index again, so a page's nodes do not carry over to the next visit. The two exhibit helpers at
 * the end give page builders captioned places to fill.
 */
#include "engine/scene/World.h"
#include "game/scenes/workbench/GalleryPages.h"

namespace Telvaro {

namespace {

struct PageEntry {
    const char* Title;
    std::string_view Icon;
    // A plain function pointer lets the table be constexpr, which a std::function member would
    // not.
    void (*Build)(const GalleryPage& page);
    bool ShowsWorld = false;
};

constexpr PageEntry Pages[] = {
    {"Spin wheel", "icons/gift", BuildSpinWheelPage},
    {"League", "workbench/league_gold", BuildLeaguePage},
    {"Tutorial", "icons/hand", BuildTutorialPage},
    {"Power-ups", "workbench/powerups/meteor", BuildPowerupsPage},
    {"Level strip", "workbench/snake", BuildLevelStripPage},
    {"Widgets", "icons/star", BuildWidgetsPage},
    {"Components", "icons/cog", BuildComponentsPage, true},
    {"Motion", "icons/reroll", BuildMotionPage, true},
};

void OpenPage(Node& root, Node& index, const PageEntry& entry) {
    index.SetActive(false);
    Engine::GetWorld().Build([&] {
        Node& page = root.AddChild("Page");
        RectNode& canvas = AddCanvas(page, {.order = 10});
        // A backdrop would hide the world, so pages that show it go without one.
        if (!entry.ShowsWorld) AddBackdrop(canvas);

        RectNode& header = AddSafeArea(AddCanvas(page, {.name = "Header", .order = 20}));
        AddRibbon(header, {.text = entry.Title, .sprite = "ui/ribbon_blue", .at = Top(30), .width = 700});
        Button& back = AddRoundButton(
            header, {.name = "GalleryBack", .icon = "icons/back", .at = TopLeft(26, 24), .sound = "click"});
        // The index hangs from the root and not from the page, so it is still there to be shown
        // once the page is destroyed.
        back.OnClick.Subscribe(&page, [&page, &index] {
            Engine::GetWorld().Destroy(page);
            index.SetActive(true);
        });

        // This GalleryPage is a temporary that ends with the call. Callbacks made by a builder
        // must capture the nodes they need, not the struct.
        entry.Build(
            {page.AddChild("World"), canvas, AddSafeArea(canvas), AddCanvas(page, {.name = "Popups", .order = 50})});
    });
}

}  // namespace

void BuildGalleryScene(Node& root) {
    AddWorkbenchView(root, 1);
    RectNode& index = AddCanvas(root, {.name = "Index"});
    AddBackdrop(index);
    RectNode& area = AddSafeArea(index);
    AddRibbon(area, {.text = "Gallery", .at = Top(30), .width = 700});

    RectNode& column = AddColumn(area, {.name = "Pages", .at = Fill({.Top = 170}), .spacing = 30});
    RectNode* row = nullptr;
    for (const PageEntry& entry : Pages) {
        // Starts a row for the first card and whenever the current row holds two, so eight entries
        // give four rows.
        if (!row || row->Children().size() == 2) row = &AddRow(column, {.size = {1000, 360}, .spacing = 30});
        Node& card =
            AddImage(*row, {.name = entry.Title, .sprite = "ui/card", .color = Theme::Blue, .size = Vec2(460, 360)})
                .GetNode();
        AddImage(card, {.sprite = "ui/glow", .color = Theme::BlueLight, .at = Centre(0, 50), .size = Vec2(280)});
        AddImage(card, {.sprite = entry.Icon, .at = Centre(0, 50), .size = Vec2(200, 160)});
        AddLabel(card, {.text = entry.Title, .style = Theme::Heading, .at = Bottom(56)});
        // Here entry refers to an element of the static Pages table, so the captured reference
        // outlasts the loop. Looping over copies would leave it dangling.
        MakePressable(card, "click").OnClick.Subscribe(&card, [&root, &index, &entry] {
            OpenPage(root, index, entry);
        });
    }
}

RectNode& AddExhibit(Node& parent, const ExhibitArgs& args) {
    Node& well = AddImage(parent, {.name = "Exhibit", .sprite = "ui/well", .at = args.at, .size = args.size}).GetNode();
    AddLabel(well, {.name = "Caption",
                    .text = args.caption,
                    .style = Theme::Note,
                    .at = Bottom(24),
                    .size = Vec2(args.size.x - 30, 40)});
    // The caption starts 24 above the bottom and is 40 high, so a bottom margin of 64 ends the
    // room just where the caption begins.
    return AddRect(well, {.name = "Room", .at = Fill({.Top = 10, .Bottom = 64})});
}

Node& AddWorldExhibit(Node& world, const std::string& caption, Vec2 at) {
    AddWorldLabel(world, {.name = "Caption", .text = caption, .at = at - Vec2(0, 0.2f), .order = 50});
    return world.AddChild("Exhibit", {at, 0});
}

}  // namespace Telvaro
