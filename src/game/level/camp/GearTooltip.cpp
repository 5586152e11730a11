/*
 * Fills and animates one shared panel, reached through static calls that do nothing until an
 * instance has been created. Showing a piece wipes the panel, colours it by tier, then runs a
 * sequence that pops the content in and brings up the title and the details in turn. Showing and
 * hiding share `_animation`, and both stop it before starting their own, so a late callback for
 * the previous piece can't write over the new one.
 */
#include "game/level/camp/GearTooltip.h"

#include <algorithm>

#include "engine/graphics/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/GearDb.h"
#include "game/foundation/Helper.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/StatInfoUi.h"

namespace Telvaro {

namespace {

/// Also ends the typing or counting that the last piece left running.
void Blank(Label& label) {
    // The tween has to end first, or it could write into the emptied label again.
    Tween::StopAll(label);
    label.m_Text.clear();
}

void ShowRow(StatInfoUi& row, const std::string& name, int value) {
    // Clear() left the row at scale 0, so filling it alone would not make it visible.
    row.SyncStatInfo(name, value, true);
    row.GetNode().SetScale(1);
}

}  // namespace

void GearTooltip::OnCreate() {
    Instance = this;
    GetNode().SetScale(0);
}

void GearTooltip::ShowGearToolTip(const Gear& gear) {
    if (Instance) Instance->Show(gear);
}

void GearTooltip::HideToolTip() {
    if (Instance) Instance->Hide();
}

void GearTooltip::TestAccent() {
    const GearDataSo* data = m_GearDb->GetGearDataByType(m_TestType);
    if (!data) return;
    ApplyAccent(*data);
    m_GearTitle->m_Text = NameOf(m_TestType);
}

void GearTooltip::Show(const Gear& gear) {
    const GearDataSo* data = gear.GearData;
    Clear(*data);
    ApplyAccent(*data);

    Node& content = m_GearCanvasGroup->GetNode();
    _animation.Stop();
    // The buff is copied now, but `data` is held as a pointer and must outlive the sequence.
    _animation = NewSequence()
                     .Then(Tween::Alpha(*m_GearCanvasGroup, 1, 0.15f).Eased(Ease::OutSine))
                     .With(Tween::Scale(content, 1, 0.25f).Eased(Ease::OutBack))
                     .Then(Tween::PunchScale(content, Vec3(0.2f), 0.2f))
                     .Call([this, data] { ShowTitle(*data); })
                     .Wait(0.2f)
                     .Call([this, data, buff = gear.GetBuffAmount()] { ShowDetails(*data, buff); });
    OnGearPickup.Raise(gear);
}

void GearTooltip::Hide() {
    _animation.Stop();
    // This shrinks the whole panel, not just the content, which is why Clear() sets this node back
    // to 1 before the next piece.
    _animation = NewSequence()
                     .Then(Tween::Scale(GetNode(), 0, 0.25f).Eased(Ease::OutBack))
                     .With(Tween::Alpha(*m_GearCanvasGroup, 0, 0.15f).Eased(Ease::OutSine));
}

void GearTooltip::Clear(const GearDataSo& data) {
    GetNode().SetScale(1);
    m_GearCanvasGroup->GetNode().SetScale(0);
    m_GearCanvasGroup->m_Alpha = 0;
    Tween::StopAll(*m_GearSprite);
    m_GearSprite->m_Color.a = 0;
    Blank(*m_GearTitle);
    Blank(*m_StatMessage);
    for (StatInfoUi* row : m_Stats) {
        Blank(*row->StatValueText);
        row->GetNode().SetScale(0);
    }

    // An ULTRA piece shows a message in place of the stat rows. The range row is switched off for
    // anything but a weapon, although ShowDetails() still fills it.
    const bool isUltra = data.GearTier == Tier::ULTRA;
    m_Stats[0]->GetNode().Parent()->SetActive(!isUltra);
    m_Stats[1]->GetNode().SetActive(data.GearCategory == GearCategory::Weapon);
    m_StatMessage->GetNode().Parent()->SetActive(isUltra);
}

void GearTooltip::ApplyAccent(const GearDataSo& data) {
    const TierInfo& tier = m_GearDb->GetTierAccent(data.GearTier);
    m_GearSprite->m_Sprite = data.GearIcon;
    m_Head->m_Color = tier.PrimaryAccentColor;
    m_TierBackground->m_Color = tier.PrimaryAccentColor;
    m_TierText->m_Text = tier.TierName;
}

void GearTooltip::ShowTitle(const GearDataSo& data) {
    Tween::Alpha(*m_GearSprite, 1, 0.2f).Eased(Ease::InSine);
    Helper::AnimateText(*m_GearTitle, data.GetName(), 0.3f);
}

void GearTooltip::ShowDetails(const GearDataSo& data, int buff) {
    if (data.GearTier == Tier::ULTRA) {
        Helper::AnimateText(*m_StatMessage, data.GetDescription(1), 0.25f);
        return;
    }
    ShowRow(*m_Stats[0], data.BuffType == BuffType::Offense ? "ATTACK" : "HEALTH", buff);
    // Cut down to a whole number from 0 to 99: 3.7 shows as 3, and 150 as 99.
    ShowRow(*m_Stats[1], "RANGE", static_cast<int>(std::clamp(data.AttackDistance, 0.f, 99.f)));
}

}  // namespace Telvaro
