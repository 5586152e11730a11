/*
 * Builds a playable arena in which the fight's components can be tried by hand. A finger on the
 * canvas steers the player, a follower shoots at one enemy that comes back whenever its health is
 * gone, and a row of commands hurts, shields and strengthens the player or opens the popups. The
 * parts meet through shared state: GameData::TouchInput carries the steering, the catalogue's
 * StatData carry the bonuses, and events report a bullet's arrival and the player's death.
 * BuildArenaScene sets the order, since later parts need references to earlier ones.
 */
#include "engine/graphics/Animator.h"
#include "engine/graphics/RingRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/data/Catalogue.h"
#include "game/level/battle/CharacterAnimation.h"
#include "game/menu/SettingsPopupUI.h"
#include "game/prototype/AttackRangeVisual.h"
#include "game/prototype/DangerMarkIndicator.h"
#include "game/prototype/Enemy.h"
#include "game/prototype/EnemyBrain.h"
#include "game/prototype/EnemyHealthText.h"
#include "game/prototype/EnemyMovement.h"
#include "game/prototype/FollowPlayer.h"
#include "game/prototype/PlayerAttack.h"
#include "game/prototype/PlayerHealthBar.h"
#include "game/prototype/PlayerInvincibility.h"
#include "game/prototype/PlayerMono.h"
#include "game/prototype/PlayerMover.h"
#include "game/prototype/SimpleHealthBar.h"
#include "game/prototype/SimpleShoot.h"
#include "game/prototype/screens/BoostStatUi.h"
#include "game/prototype/screens/LevelUpCardUi.h"
#include "game/prototype/screens/LevelUpUi.h"
#include "game/scenes/menu/MenuScreens.h"
#include "game/scenes/theme/ShowWhile.h"
#include "game/scenes/workbench/Workbench.h"
#include "game/shell/widgets/HoverUI.h"

namespace Telvaro {

namespace {

/// Fits the player's whole run across the screen.
constexpr float Zoom = 5.8f;
// In arena units, because AddActor places the outer node, which isn't scaled.
constexpr Vec2 PitCentre{0, 2.6f};

/// Hands the finger's place on its rectangle to the player's mover.
class TouchSteering : public Component, public Engine::PointerHandler {
private:
    // A touch counts as a drag from the start, so the player sets off before the finger has moved.
    void OnPointerDown(const Engine::PointerEvent& event) override { OnDrag(event); }
    // Zero stands for no touch, so both coordinates are kept at 1 or more: a finger at (0, 540) is
    // passed on as (1, 540).
    void OnDrag(const Engine::PointerEvent& event) override { GameData::TouchInput = glm::max(event.Position, 1.f); }
    void OnPointerUp(const Engine::PointerEvent&) override { GameData::TouchInput = {}; }
    // The input outlives this component. Without this, a finger still down when the scene goes
    // would keep steering afterwards.
    void OnDisable() override { GameData::TouchInput = {}; }
};

/// Gives the enemy health for the shooter to wear down, and sends it in again whenever that is gone.
class SparringPartner : public Component {
public:
    // Both must be set before the first frame, when Enter writes the number.
    EnemyHealthText* m_Number = nullptr;
    SimpleHealthBar* m_Bar = nullptr;

    // Runs once for each bullet that arrives. Health is refilled before the displays are updated,
    // so they never show zero or less: with a damage of 25 they go 35, 10 and then 60 again, and
    // the surplus of the last hit is dropped.
    void TakeHit() {
        _health -= PlayerMono::GetDamage();
        if (_health <= 0) Enter();
        m_Number->SyncHealthText(_health);
        // The cast keeps the division from being done in whole numbers, where 35 / 60 would give
        // 0.
        m_Bar->UpdateBar(static_cast<float>(_health) / FullHealth);
    }

private:
    static constexpr int FullHealth = 60;

    // Waits for the first frame because AddEnemy sets the number and the bar after it has added
    // this component.
    void OnFirstFrame() override { Enter(); }

    // Moves and refills the same node instead of making a new one, so the shooter's pointer to the
    // enemy stays good.
    void Enter() {
        GetNode().SetPosition({Random::Range(2.f, 6.f), 7, 0});
        m_Number->Initialize(_health = FullHealth);
    }

    int _health = 0;
};

/// A stat of the catalogue, without the bonus of an earlier visit; a missing one stands at 1.
StatData* FreshStat(std::string_view id) {
    AssetList<StatData>& stats = GetCatalogue().Stats;
    StatData* stat = stats.Find(id);
    // The new entry stays in the catalogue, so a later call with the same id finds it.
    if (!stat) (stat = &stats.Add(std::string(id)))->Id = id;
    // Stats belong to the catalogue and not to the scene, so a bonus would otherwise carry over
    // into the next visit.
    stat->Initialize();
    return stat;
}

/// A node that moves in the arena's own units, and below it one on which art has its drawn size.
Node& AddActor(Node& root, std::string name, Vec2 at = {}) {
    // Returns the inner node. Components that move the actor belong on its Parent(); anything hung
    // on the inner one is measured in art units.
    Node& look = root.AddChild(std::move(name), {at, 0}).AddChild("Look");
    look.SetScale(Zoom);
    return look;
}

void AddGround(Node& root) {
    // A little farther back than the art's scale, so that the pit's frame fits the narrowest phones too.
    AddWorkbenchView(root, Zoom * 1.07f, 1.6f);
    Node& ground = AddActor(root, "Ground", PitCentre);
    // The orders -50, -45 and -40 stack pit, emblem and props, all beneath the range ring at -10.
    AddSprite(ground, {.name = "Pit", .sprite = "workbench/pit", .size = Vec2(3, 3.1f), .order = -50});
    AddSprite(ground, {.name = "Emblem",
                       .sprite = "ui/rays",
                       .color = Theme::Parchment.WithAlpha(0.5f),
                       .size = Vec2(2.2f),
                       .order = -45});
    // In art units from the pit's centre: the first pine, at (-1.75, 1.1), stands at about
    // (-10.15, 8.98) in the arena.
    const std::pair<std::string_view, Vec2> props[] = {
        {"nature/pine", {-1.75f, 1.1f}},   {"nature/oak", {-1.3f, 1.6f}},    {"nature/oak", {1.8f, 0.6f}},
        {"nature/pine", {1.35f, 1.58f}},   {"nature/bush", {-1.7f, -0.5f}},  {"nature/rock", {1.72f, -0.8f}},
        {"props/target", {-1.35f, -1.8f}}, {"props/barrel", {1.35f, -1.8f}}, {"nature/stones", {-0.9f, 0.9f}},
        {"nature/stones", {-0.4f, -1.2f}}, {"props/hay", {1.05f, -1.28f}},   {"props/rack", {-0.6f, 1.02f}},
    };
    for (const auto& [name, at] : props) {
        AddSprite(ground, {.sprite = "stage/" + std::string(name), .at = at, .order = -40});
    }
}

PlayerMono& AddPlayer(Node& root) {
    Node& look = AddActor(root, "Player");
    AddPuppet(look, {.unit = "grimholt"});

    // Movement and attack go on the outer node, so that they work in arena units.
    Node& node = *look.Parent();
    auto& player = node.Add<PlayerMono>();
    player.m_Damage = FreshStat("damage");
    player.m_Armor = FreshStat("armor");
    player.m_MaxHealth = FreshStat("max_health");
    player.m_CritChance = FreshStat("crit_chance");
    player.m_CritMultiplier = FreshStat("crit_multiplier");
    player.m_Range = FreshStat("catch_range");
    player.m_ShootSound = "shoot";
    player.m_Invincibility = &node.Add<PlayerInvincibility>();
    node.Add<PlayerMover>();
    node.Add<PlayerAttack>().m_FireRate = FreshStat("fire_rate");

    Node& bubble = AddSprite(look, {.name = "Ward",
                                    .sprite = "ui/ring",
                                    .color = Theme::BlueLight,
                                    .at = {0, 0.26f},
                                    .size = Vec2(0.8f),
                                    .order = 10})
                       .GetNode();
    // The watcher sits on the look node, not on the bubble, and so can switch the bubble back on.
    ShowWhile(bubble, [&player] { return player.m_Invincibility->IsInvincible(); });
    // Death stops steering and shooting but leaves PlayerMono in place for the popups and the
    // retry button to refer to. The lambda captures a reference, which binds to the node itself
    // and so stays valid after this function returns.
    player.OnPlayerDied.Subscribe(&player, [&node] {
        node.GetInChildren<Animator>()->SetTrigger(CharacterAnimation::DeathState);
        node.Get<PlayerMover>()->SetEnabled(false);
        node.Get<PlayerAttack>()->SetEnabled(false);
    });
    return player;
}

// The ring hangs on the player's outer node and so isn't enlarged by Zoom; whatever should match
// the art has to be multiplied by it here.
AttackRangeVisual& AddRangeRing(Node& player) {
    auto& visual = player.AddChild("Range").Add<AttackRangeVisual>();
    auto& ring = visual.GetNode().Add<Engine::RingRenderer>();
    ring.m_Sprite = Art("ui/solid");
    // Dividing by the base scale cancels it out: at that scale the ring has a radius of one arena
    // unit.
    ring.m_Radius = Engine::PixelsPerUnit / visual.m_BaseScale;
    ring.m_Thickness = 12 * Zoom;
    ring.m_SortingOrder = -10;

    // BuildArenaScene hands this same stat to the "Range +1" command, which is how the bonus
    // reaches the ring.
    visual.m_AttackRange = FreshStat("attack_range");
    visual.m_AttackRangeVisual = &ring;
    visual.m_NormalColor = Colors::White.WithAlpha(0.85f);
    visual.m_ScaleUpColor = Theme::Teal;
    return visual;
}

SparringPartner& AddEnemy(Node& root, Node& hud) {
    Node& look = AddActor(root, "Enemy");
    Node& node = *look.Parent();
    AddPuppet(look, {.unit = "ogre", .facesLeft = true});
    auto& enemy = node.Add<Enemy>();
    enemy.m_Speed = 0.55f;
    enemy.m_Animator = look.GetInChildren<Animator>();
    // Makes running the state that the ogre starts in, as it is on the move from the first frame.
    if (enemy.m_Animator) enemy.m_Animator->m_DefaultState = CharacterAnimation::RunState;
    node.Add<EnemyMovement>();
    root.AddChild("EnemyBrain").Add<EnemyBrain>();

    SpriteRenderer& mark = AddSprite(
        look,
        {.name = "DangerMark", .sprite = "fx/ground_ring", .color = Theme::Red, .size = Vec2(0.8f, 0.3f), .order = -5});
    mark.GetNode().Add<DangerMarkIndicator>().m_Sprite = &mark;

    auto& partner = node.Add<SparringPartner>();
    // Hangs on the look node, so 0.74 puts it about 4.3 arena units above the enemy's feet.
    Label& number =
        AddWorldLabel(look, {.name = "EnemyHealth", .style = Theme::Heading, .at = {0, 0.74f}, .order = 50});
    partner.m_Number = &number.GetNode().Add<EnemyHealthText>();
    partner.m_Number->Text = &number;

    // The bar belongs to the HUD and stays put while the enemy moves; the number above goes along
    // with it.
    const TrailingBar bar =
        AddTrailingBar(hud, {.name = "EnemyBar", .color = Theme::Red, .at = Top(190), .size = {560, 56}});
    AddImage(bar.Track, {.sprite = "icons/skull", .at = Left(-56), .size = Vec2(92)});
    partner.m_Bar = &bar.Track.Add<SimpleHealthBar>();
    partner.m_Bar->m_MainBar = &bar.Main;
    partner.m_Bar->m_WhiteBar = &bar.White;
    return partner;
}

void AddFollower(Node& root, SparringPartner& target) {
    Node& look = AddActor(root, "Follower", {0, -3.2f});
    AddPuppet(look, {.unit = "ranger"});
    Node& node = *look.Parent();
    auto& follower = node.Add<FollowPlayer>();
    follower.m_Speed = 2.5f;

    auto& shooter = node.Add<SimpleShoot>();
    shooter.m_EnemyTarget = target.GetNode().Get<Enemy>();
    // One bullet serves for all shots. It hangs on the outer node, so it brings its own scale,
    // 2.32, and it stays hidden until it is fired.
    shooter.m_Bullet =
        &AddSprite(node, {.name = "Bullet", .sprite = "workbench/powerups/bomb", .scale = Zoom * 0.4f, .order = 30})
             .GetNode();
    shooter.m_Bullet->SetActive(false);
    // The shooter itself takes no health away: damage is done when the bullet lands, not when it
    // leaves.
    shooter.OnBulletArrived.Subscribe(&target, &SparringPartner::TakeHit);
}

void AddPlayerHealthBar(Node& hud, Node& player) {
    CanvasGroup& group = AddGroup(hud, {.name = "PlayerHealth", .at = Bottom(350), .size = {620, 72}});
    const TrailingBar bar = AddTrailingBar(group.GetNode(), {.at = Fill()});
    AddImage(bar.Track, {.sprite = "icons/heart", .at = Left(-60), .size = Vec2(100)});

    auto& health = group.GetNode().Add<PlayerHealthBar>();
    health.m_CanvasGroup = &group;
    health.m_HealthText = &AddLabel(bar.Track, {.name = "Health", .at = Fill()});
    health.m_MainBar = &bar.Main;
    health.m_WhiteBar = &bar.White;
    // The same health is shown twice, on the HUD and as a ring at the player's feet. This ring is
    // on the outer node and needs Zoom spelled out, unlike the enemy's mark, which gets it from
    // its look node.
    health.m_PlayerBar = &AddSprite(player, {.name = "Footing",
                                             .sprite = "fx/ground_ring",
                                             .color = Theme::Green,
                                             .size = Vec2(0.7f, 0.28f),
                                             .scale = Zoom,
                                             .order = -5});
    health.m_EndAlpha = 0.8f;
}

// The caller keeps the count, so each opening goes on where the last one stopped: three cards
// would get 0, 1 and 2, then 3, 4 and 5.
void OfferLevelUp(LevelUpUi& screen, int& turn) {
    for (LevelUpCardUi* card : screen.m_LevelUpCards) {
        card->InitCard(PowerupAt(turn++), false);
        card->m_CardHover->Play();
    }
    screen.Show(true);
}

/// Each opening stands for one more cleared wave.
void OfferBoost(BoostStatUi& screen) {
    constexpr int BoostsWithBlocks = 4;
    // Without a first powerup there is nothing to offer, and the pointers read below would be
    // null.
    if (!PowerupAt(0) || PlayerMono::IsPlayerDead()) return;
    screen.m_Level->ProceedToNextWave();
    // Gives 0 for an even wave index and 2 for an odd one, so openings alternate between powerups
    // 0 and 1 and powerups 2 and 3. The wave moves on first, or the same pair would come twice.
    const int first = screen.m_Level->GetCurrentWaveIndex() * 2 % BoostsWithBlocks;
    screen.InitBoostUi(*PowerupAt(first), *PowerupAt(first + 1));
}

/// Lies over the screens, which refuse to close on a dead player.
void AddRetryButton(Node& root, PlayerMono& player) {
    // Order 70 puts it above the popups' 50, so it can be reached even when a screen was open at
    // the player's death.
    RectNode& area = AddSafeArea(AddCanvas(root, {.name = "Retry", .order = 70}));
    Button& button =
        AddButton(area, {.name = "TryAgain", .text = "Try again", .at = Top(24), .size = {440, 150}, .sound = "click"});
    button.GetNode().SetActive(false);
    // Loading the scene again builds all of it afresh, and FreshStat then clears the bonuses that
    // were gathered.
    button.OnClick.Subscribe(&button, [] { Engine::GetScenes().Load(ArenaSceneIndex); });
    player.OnPlayerDied.Subscribe(&button, [&button] { button.GetNode().SetActive(true); });
}

}  // namespace

void BuildArenaScene(Node& root) {
    AddGround(root);
    PlayerMono& player = AddPlayer(root);
    StatData& range = *AddRangeRing(player.GetNode()).m_AttackRange;

    RectNode& canvas = AddCanvas(root, {.name = "Hud"});
    // Added before the rest of the HUD, so that buttons lie over the steering area and take their
    // own touches.
    AddRect(canvas, {.name = "Steering"}).Add<TouchSteering>();
    RectNode& hud = AddSafeArea(canvas);
    // AddRibbon returns the label, whose parent is the whole banner. It is hidden on death because
    // the retry button appears in the same place at the top.
    Node& title = *AddRibbon(hud, {.text = "Arena", .at = Top(28), .width = 560}).GetNode().Parent();
    player.OnPlayerDied.Subscribe(&title, [&title] { title.SetActive(false); });
    // The enemy has to exist first, because the follower's shooter takes it as its target.
    AddFollower(root, AddEnemy(root, hud));
    AddPlayerHealthBar(hud, player.GetNode());

    RectNode& popups = AddCanvas(root, {.name = "Popups", .order = 50});
    LevelUpUi& levelUp = AddLevelUpScreen(popups);
    BoostStatUi& boost = AddBoostScreen(popups);
    SettingsPopupUI& settings = AddSettings(popups);
    AddRetryButton(root, player);

    // The references captured here are to parts of this scene, so the commands must not outlive
    // it. The level-up command keeps its count of dealt cards inside its own lambda, hence
    // mutable, and starts from 0 whenever the scene is built.
    AddCommands(hud, {{"Hurt", [] { PlayerMono::DamagePlayer(30); }, Theme::Danger},
                      {"Shield", [&player] { player.m_Invincibility->MakeInvincible(3); }},
                      {"Range +1", [&range] { range.TemporaryAddToStat(1); }},
                      {"Level up", [&levelUp, turn = 0]() mutable { OfferLevelUp(levelUp, turn); }, Theme::Confirm},
                      {"Boost", [&boost] { OfferBoost(boost); }, Theme::Premium},
                      {"Settings", [&settings] { settings.Show(true); }, Theme::Muted}});
}

}  // namespace Telvaro
