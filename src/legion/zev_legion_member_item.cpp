/*
 * Fills one row of the legion's member list and sets what can be clicked on it. Awake stores the
 * widgets by position; ZevDoBindValue then writes the member's data and derives the states of the
 * red-packet and duel parts from it. The packet count drives the number, the icon and the button
 * together, so they agree after each bind.
 */
#include "legion/zev_legion_member_item.h"

#include "city/kit/window_kit.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
using namespace legion;

void ZevLegionMemberItem::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    onBtnZevClick = ClickAt(root, 1);
    onPacketZevClick = ClickAt(root, 2);
    head = SpriteAt(root, 0);
    battleIcon = SpriteAt(root, 1);
    packetIcon = SpriteAt(root, 2);
    nickName = LabelAt(root, 0);
    duty = LabelAt(root, 1);
    level = LabelAt(root, 2);
    loginTime = LabelAt(root, 3);
    packetCount = LabelAt(root, 4);
    packetLabel = LabelAt(root, 5);
    battleLabel = LabelAt(root, 6);
    packetBtn = ObjectAt(root, 0);
}

// Static and free of row state, so it works on any button and caption; either may be null and is
// then skipped.
void ZevLegionMemberItem::ZevSetButtonEnable(GameObject* button, ui::Label* caption, bool enable)
{
    // Only the collider is switched, so a disabled button stays visible.
    if (button)
        if (auto* collider = button->GetComponent<ui::BoxCollider>())
            collider->SetEnabled(enable);
    if (caption)
        caption->color = enable ? ui::Color(226 / 255.f, 201 / 255.f, 183 / 255.f, 1)
                                : ui::Color(177 / 255.f, 169 / 255.f, 168 / 255.f, 1);
}

void ZevLegionMemberItem::ZevDoBindValue(const Ref<ZevLegionMember>& val)
{
    if (!val)
        return;
    if (!val->headTexture.IsNullOrEmpty())
        ZevAtlasHelper::ZevBindDropSprite(head.Get(), val->headTexture, false);
    SetPlayerText(nickName, val->nickName.str());
    // The member type completes the localisation key, so a new type needs a text under
    // "legionMemberType_" plus its name.
    SetText(duty, kit::Loc("legionMemberType_" + val->memberType.str()));
    SetText(level, ZevStarHelper::ZevLevelFormat(val->level).str());
    SetText(loginTime, val->loginTime.str());

    const int32_t packets = val->packets.Count();
    if (ui::Label* count = packetCount.Get())
    {
        // At 0 packets the number is hidden, though its text is still updated.
        count->gameObject().SetActive(packets > 0);
        count->SetText(std::to_string(packets));
    }
    // Both atlases are asked for the same sprite name, so the atlas alone picks the look: 1 packet
    // takes "atlas_legion", 0 takes "atlas_legion_1".
    ZevAtlasHelper::ZevBindSprite(packetIcon.Get(), Text(packets >= 1 ? "atlas_legion" : "atlas_legion_1"),
                                  Text("ui_com_hongbao"), true);
    ZevSetButtonEnable(packetBtn.Get(), packetLabel.Get(), packets > 0);

    // No duel against oneself.
    if (OnClickWrapper* duel = onBtnZevClick.Get())
        duel->gameObject().SetActive(val->playerId != PlayerId());
    // The duel icon follows the member's battle count flag, independently of the check on the
    // player's own id above.
    ZevAtlasHelper::ZevBindSprite(battleIcon.Get(), Text(val->hasBattleCount ? "atlas_legion" : "atlas_legion_1"),
                                  Text("ui_hy_qiecuo"), false);
    if (ui::Sprite* icon = battleIcon.Get())
        icon->SetEnabled(val->hasBattleCount);
}

ZEV_REGISTER_TYPE(ZevLegionMemberItem);
} // namespace zev
