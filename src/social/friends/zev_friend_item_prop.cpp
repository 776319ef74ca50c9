/*
 * Shows one friend record in a row whose widgets are found by index in the template's containers.
 * Awake gathers the handles, and ZevDoBindValue then writes the record into them each time the row
 * is bound. The delete mode is the one displayed state that does not come from the record: the
 * list writes it into the row.
 */
#include "social/friends/zev_friend_item_prop.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "protocol/messages/social.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
} // namespace

// The indices are a contract with the template, so reordering a container there means changing
// them here. The base Awake is not called; the button and detail wrappers at 0 and 1 are stored in
// members this class does not declare itself.
void ZevFriendItemProp::Awake()
{
    const GameObject& root = gameObject();
    title = At(root, &UILabelContainer::labels, 0);
    level = At(root, &UILabelContainer::labels, 1);
    fight = At(root, &UILabelContainer::labels, 2);
    lastLogin = At(root, &UILabelContainer::labels, 3);
    vipLabel = At(root, &UILabelContainer::labels, 4);
    icon = At(root, &UISpriteContainer::sprites, 0);
    onBtnZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 1);
    onIconZevClick = At(root, &OnClickContainer::onClickWrappers, 2);
    onGainZevClick = At(root, &OnClickContainer::onClickWrappers, 3);
    onChatZevClick = At(root, &OnClickContainer::onClickWrappers, 4);
    onBattleZevClick = At(root, &OnClickContainer::onClickWrappers, 5);
    onDeleteZevClick = At(root, &OnClickContainer::onClickWrappers, 6);
    gainObj = At(root, &ObjectListContainer::pars, 0);
    rewardObj = At(root, &ObjectListContainer::pars, 1);
    deleteObj = At(root, &ObjectListContainer::pars, 2);
    vip = At(root, &ObjectListContainer::pars, 3);
    hint = At(root, &ObjectListContainer::pars, 4);
    selected = At(root, &ObjectListContainer::pars, 5);
}

void ZevFriendItemProp::ZevDoBindValue(const Ref<ZevFriendRecord>& record)
{
    // A null record leaves the row exactly as it was, including the texts of an earlier record.
    if (!record)
        return;
    isSelected = record->isSelected;
    // A null Text is shown as an empty string, because str() is called only on one that is set.
    SetText(title, record->nickName.IsNull() ? std::string() : record->nickName.str());
    SetText(level, ZevStarHelper::ZevLevelFormat(record->level).str());
    SetText(fight, std::to_string(record->fight));
    SetText(lastLogin, record->loginTime.IsNull() ? std::string() : record->loginTime.str());
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), record->headTexture, false);
    // The first sprite name is the look while the button can be used, the second the look while it
    // cannot; the collect button follows hasPower and the give button canReward.
    ZevButtonHelper::ZevSetButtonSpeEnabled(gainObj.Get(), record->hasPower, Text("ui_hy_lingqu"),
                                            Text("ui_hy_lingqu_01"), false);
    ZevButtonHelper::ZevSetButtonSpeEnabled(rewardObj.Get(), record->canReward, Text("ui_hy_zengsong"),
                                            Text("ui_hy_zengsong_01"), false);
    SetActive(selected, isSelected);
    SetActive(hint, record->hasChat);
    // Has to be set on the row before it is bound, which is why the list's refresh writes the mode
    // first.
    SetActive(deleteObj, isInDelete);
    // At level 0 the badge is hidden, though the label is still written, as "VIP0".
    SetActive(vip, record->vipLevel > 0);
    SetText(vipLabel, "VIP" + std::to_string(record->vipLevel));
}

ZEV_REGISTER_TYPE(ZevFriendItemProp);
} // namespace zev
