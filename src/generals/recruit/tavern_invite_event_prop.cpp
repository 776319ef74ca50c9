/*
 * Draws one tavern visitor and passes a click on its chat button to the owner of the list. Awake
 * collects the widgets from the cell's containers, and ZevBindValue then hides the cell or fills
 * it, with separate texts and heads for generals and for other events. It also keeps the visitor
 * and the callback, which ZevOnClickEvent joins when the button is clicked.
 */
#include "generals/recruit/tavern_invite_event_prop.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/social_tables.h"
#include "gamedata/tables/sworn_helper.h"
#include "generals/recruit/tavern_invite_zev_ui_manager.h"
#include "generals/recruit/tavern_rules.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/strategist.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
void BindHead(const Handle<ui::Sprite>& sprite, const Text& name)
{
    ZevAtlasHelper::ZevBindSprite(sprite.Get(), Text("atlas_head"), name, true);
}

// Without his record the general has no relation yet; a sworn one shows the relation's title.
std::string GeneralDescription(const TavernItem& item)
{
    // A missing detail and a detail without favour information are treated alike: both give the
    // text of level 0.
    const Ref<ZevFavorInfo> favour = item.detail ? item.detail->favorInfo : nullptr;
    if (!item.detail || !favour)
        return kit::Loc("BeforeSworn_level0");
    if (favour->isSworn)
    {
        // A sworn general without sworn details counts as level 0 rather than failing.
        const int32_t level = favour->swornInfo ? favour->swornInfo->curSwornLevel : 0;
        return SwornHelper::GetRelationTxt(level, favour->sex).str();
    }
    // The result number picks the text, so a result of 2 reads the key "BeforeSworn_level2".
    return kit::Loc("BeforeSworn_level" + std::to_string(SwornHelper::GetBeforeSwornResultInfo(*favour)));
}
} // namespace

void TavernInviteEventProp::Awake()
{
    GameObject& object = gameObject();
    if (const auto* labels = object.GetComponent<UILabelContainer>())
    {
        lbName = At(labels->labels, 0);
        lbDesc = At(labels->labels, 1);
        lbChat = At(labels->labels, 2);
    }
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        head = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
        chatBtn = At(objects->pars, 0);
    if (const auto* clicks = object.GetComponent<OnClickContainer>())
        click = At(clicks->onClickWrappers, 0);
}

void TavernInviteEventProp::ZevBindValue(const Ref<TavernItem>& value, ClickAction talkClickAction)
{
    if (!tavern::Shown(value))
    {
        gameObject().SetActive(false);
        return;
    }
    // Cells can be bound repeatedly, so one that an earlier bind has hidden must be switched on
    // again.
    gameObject().SetActive(true);
    item = value;
    action = std::move(talkClickAction);
    if (OnClickWrapper* wrapper = click.Get())
    {
        // Assigned rather than added, so binding again leaves a single handler. The weak binding
        // keeps the wrapper from calling into a cell that no longer exists.
        wrapper->onClick = Weak(*this, &TavernInviteEventProp::ZevOnClickEvent);
    }
    TavernInviteZevUIManager::ZevBindFrame(value->eventLevel, frame.Get());
    // The level selects a format into which the name is put: level 3 reads "tavern_nameColor_3".
    // Both branches below use it.
    const Text nameFormat = kit::Loc("tavern_nameColor_" + std::to_string(value->eventLevel));
    if (tavern::IsGeneral(*value))
    {
        const Text& key = value->rewardItem->itemName;
        SetText(lbName, Format(nameFormat, {ZevTavernTbl::GetTblContent(key).str()}));
        BindHead(head, ZevTavernTbl::GetTblHeadName(key));
        SetText(lbDesc, GeneralDescription(*value));
    }
    else
    {
        // For other events the id alone selects head and name: id 2 gives "ui_head_jiuguan_2" and
        // "tavern_eventType_2". The description depends on the level instead.
        const std::string kind = std::to_string(value->eventId);
        BindHead(head, Text("ui_head_jiuguan_" + kind));
        SetText(lbName, Format(nameFormat, {kit::Loc("tavern_eventType_" + kind)}));
        SetText(lbDesc, kit::Loc("tavern_eventQuality_" + std::to_string(value->eventLevel)));
    }
    if (GameObject* button = chatBtn.Get())
        if (auto* b = button->GetComponent<ui::Button>())
            b->SetIsEnabled(!value->status);
    SetText(lbChat, kit::Loc(tavern::ChatCaptionKey(*value)));
}

void TavernInviteEventProp::ZevOnClickEvent(Handle<GameObject>)
{
    // The callback may be empty, as ZevBindValue takes it unchecked, and calling an empty
    // std::function would throw.
    if (action && item)
        action(item);
}

ZEV_REGISTER_TYPE(TavernInviteEventProp);
} // namespace zev
