/*
 * Builds the victory screen, hidden at first, and gives LevelCompleteUI pointers to the parts it
 * works with. The backdrop and the confetti hang from the panel's full content, while the cup,
 * texts and button stay inside the safe area. Sparkles and confetti are set to play on being
 * enabled, so they need no call from here.
 */
#include "game/scenes/level/LevelCompleteScreen.h"

#include <fmt/format.h>

#include "game/data/Catalogue.h"
#include "game/foundation/Stored.h"
#include "game/level/screens/LevelCompleteUI.h"
#include "game/scenes/Theme.h"
#include "game/scenes/theme/Flourishes.h"
#include "game/scenes/theme/Particles.h"

namespace Telvaro {

LevelCompleteUI& BuildLevelCompleteScreen(RectNode& canvas) {
    auto& screen = AddPanel<LevelCompleteUI>(canvas, {.name = "LevelComplete", .shown = false});
    screen.m_GoldCurrency = &GetCatalogue().Coins;
    screen.m_GemCurrency = &GetCatalogue().Gems;
    // Opaque, since another day dawns behind it.
    AddBackdrop(ContentOf(screen)).BlocksInput = true;
    RectNode& content = AddSafeArea(ContentOf(screen));

    // Rays come before the cup so that they lie behind it.
    AddRays(content, {.at = Centre(0, 110), .size = 1300});
    screen.m_CupImage =
        &AddImage(content, {.name = "Cup", .sprite = "screens/cup", .at = Centre(0, 90), .size = Vec2(676, 572)});
    screen.m_CupImage->GetNode().Add<SpringOpen>();
    AddSparkles(content, {.at = Centre(0, 110), .size = 700}).m_PlayOnEnable = true;
    // AddRibbon gives back the ribbon's label, so this field reaches the title's text.
    screen.m_TitleText =
        &AddRibbon(content, {.text = "VICTORY!", .sprite = "ui/ribbon_gold", .at = Centre(0, 560), .width = 820});
    // The number is the stored level at the time of building, so build the screen before that
    // number moves on.
    screen.m_LevelNumberText = &AddLabel(content, {.name = "Level",
                                                   .text = fmt::format("Level {} complete", Stored::LevelNumber()),
                                                   .style = Theme::Title,
                                                   .at = Centre(0, -320)});
    AddLabel(content,
             {.text = "The camp has seen off its last night.", .style = Theme::Note.Sized(44), .at = Centre(0, -410)});
    screen.m_ClaimButton = &AddButton(
        content, {.name = "Continue", .text = "Continue", .at = Centre(0, -640), .size = {560, 180}, .sound = "claim"});

    // A negative offset lifts this anchor 140 above the top edge, so the confetti comes into view
    // already falling. It hangs from the full content because the safe area may begin lower down,
    // where the start would show.
    RectNode& eaves = AddRect(ContentOf(screen), {.name = "Eaves", .at = Top(-140)});
    screen.m_LevelCompleteParticle =
        &AddParticles(eaves, {.name = "Confetti", .recipe = Particles::Confetti(1440), .playOnEnable = true});
    return screen;
}

}  // namespace Telvaro
