/*
 * Shows one biography entry with its lock, unlock condition and rewards. Awake resolves the
 * widgets, ZevDoBindValue sets them from the entry's status and records in isClose whether it was
 * received, and OnPress reads that flag to decide whether the detail panel may react.
 */
#include "social/sworn/biography_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals_detail.h"
#include "social/sworn/biography_reward_item.h"
#include "social/sworn/sworn_row_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace sworn_widgets;
using sworn_row_widgets::DepthOffset;
using sworn_row_widgets::ShowPanel;
using sworn_row_widgets::SpriteShown;

void BiographyItem::Awake()
{
    const GameObject& root = gameObject();
    limit = At(root, &UILabelContainer::labels, 0);
    suo = At(root, &UISpriteContainer::sprites, 0);
    bg = At(root, &UISpriteContainer::sprites, 1);
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    detailPanel = At(root, &UIPanelContainer::panels, 0);
    // Clearing first keeps a repeated call from doubling the list; a missing slot object is left
    // out, so there may be fewer than two.
    rewards.clear();
    for (size_t i = 0; i < 2; ++i)
        if (GameObject* slot = At(root, &ObjectListContainer::pars, i).Get())
            rewards.emplace_back(slot->AddComponent<BiographyRewardItem>());
}

Text BiographyItem::GetUnlockCondition(int32_t index, int32_t sex)
{
    if (sex != 0 && sex != 1)
        return Text("");
    // The keys count from 1: index 0 with sex 1 looks up "FemaleRelation_1".
    const std::string prefix = sex == 1 ? "FemaleRelation_" : "MaleRelation_";
    return Fmt("Sworn_Lock", {Str(kit::Loc(prefix + std::to_string(index + 1)))});
}

void BiographyItem::ZevDoBindValue(const Ref<BiographyInfo>& val)
{
    if (!val)
        return;
    isClose = false;
    // Without detail or favorInfo the male text is used.
    const int32_t sex = detail && detail->favorInfo ? detail->favorInfo->sex : 0;
    SetText(limit, Str(GetUnlockCondition(index, sex)));
    SpriteShown(suo, true);
    // Status 2 hides the lock, background and condition; 0 and the remaining values differ in the
    // lock sprite.
    const bool received = val->status == 2;
    if (!received)
        SetSprite(suo, val->status == 0 ? "ui_com_suo" : "ui_com_suo1");
    SpriteShown(suo, !received);
    SpriteShown(bg, !received);
    if (ui::Label* l = limit.Get())
        l->gameObject().SetActive(!received);
    isClose = received;
    // Slots past the end of the rewards are bound to null rather than skipped.
    for (size_t i = 0; i < rewards.size(); ++i)
        if (BiographyRewardItem* slot = rewards[i].Get())
            slot->ZevDoBindValue(val->rewards && i < val->rewards.Count() ? val->rewards[i] : nullptr);
    ShowPanel(detailPanel, false);
}

void BiographyItem::OnPress(bool isDown)
{
    if (isClose)
        return;
    // A depth of -1 means not yet worked out; the first press computes it and later ones reuse it.
    if (depth == -1)
        depth = DepthOffset() + 1;
    ShowPanel(detailPanel, isDown, depth);
}

ZEV_REGISTER_TYPE(BiographyItem);
} // namespace zev
