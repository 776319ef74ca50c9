/*
 * Finds the parts of the reward panels by position, fills their reward cells, and carries a claim
 * from its note to its popup. A missing part gives an empty handle, which the functions here skip.
 * For a claim, NoteClaim comes before the request, and ReportGain and the popup come after the
 * answer. The popup's handle is written back into the caller's own field, so that the next claim
 * can pass it in again.
 */
#include "events/jiangli/panel_steps.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev::jiangli
{
Cells CellsAt(GameObject& root, std::size_t first)
{
    Cells cells;
    // A missing object leaves an empty handle at its index and does not shift the others: with
    // first = 4, cells[3] stands for object 7 even when object 5 is absent. An existing component
    // is reused, so a second call on the same root adds no duplicate.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (GameObject* object = services::ObjectAt(root, first + i).Get())
        {
            auto* cell = object->GetComponent<ZevPayGiftItemRewardProp>();
            cells[i] =
                Handle<ZevPayGiftItemRewardProp>(cell ? *cell : object->AddComponent<ZevPayGiftItemRewardProp>());
        }
    return cells;
}

void BindCells(const Cells& cells, const List<Ref<ZevRewardItem>>& items)
{
    // A null list counts as empty. Two items fill cells 0 and 1 and hide 2 and 3; of six items the
    // last two are not shown.
    const std::size_t count = items ? static_cast<std::size_t>(items.Count()) : 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (ZevPayGiftItemRewardProp* cell = cells[i].Get())
        {
            cell->gameObject().SetActive(i < count);
            if (i < count)
                cell->ZevBindValue(items[i], true);
        }
}

Handle<UI3DFX> FxAt(GameObject& root, std::size_t i)
{
    return services::At(root, &UI3DFxContainer::ui3dFx, i);
}

Handle<UIPageTable> PageTableAt(GameObject& root, std::size_t i)
{
    return services::At(root, &UIPageTableContainer::pageTables, i);
}

Handle<TextureLoader> TextureAt(GameObject& root, std::size_t i)
{
    ui::TextureWidget* texture = services::At(root, &UITextureContainer::textures, i).Get();
    if (!texture)
        return {};
    // The loader sits on the texture's own object and is added once; later calls find it there.
    GameObject& object = texture->gameObject();
    auto* loader = object.GetComponent<TextureLoader>();
    return Handle<TextureLoader>(loader ? *loader : object.AddComponent<TextureLoader>());
}

void OnClick(const Handle<OnClickWrapper>& click, std::function<void()> action)
{
    if (OnClickWrapper* wrapper = click.Get())
        wrapper->onClick = [action = std::move(action)](Handle<GameObject>)
        {
            if (action)
                action();
        };
}

ClaimNote NoteClaim()
{
    ClaimNote note;
    if (const ZevHttpWrapper* facade = kit::Facade())
    {
        // Without a player the gold is noted as 0; without a facade the whole note stays at its
        // defaults.
        note.gold = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
        note.names = GetAllWuJiangNames(*facade);
    }
    return note;
}

void ReportGain(const ClaimNote& note, const std::string& reason)
{
    const ZevHttpWrapper* facade = kit::Facade();
    GenSDKHelper* sdk = GenSDKHelper::instance();
    ZEV_FAIL_NULL(facade);
    if (!sdk)
        return;
    const Ref<ZevPlayerInfo>& player = facade->ZevPlayerInfo();
    const int32_t gold = player ? player->gold : 0;
    // A balance of 1200 in the note and 1500 now reports a gain of 300 with the new total 1500. An
    // equal or lower balance reports nothing.
    if (gold <= note.gold)
        return;
    sdk->give(SdkRole{facade->ZevServerDbName(), facade->ZevServerName(), sdk->userId,
                      player ? player->playerId : Text(""), player ? player->nickName : Text("")},
              gold - note.gold, Text(reason), gold);
}

void ShowReceived(GameObject& parent, Handle<GameObject>& viewObj, const List<Ref<ZevRewardItem>>& items,
                  const List<Text>& names, bool place)
{
    // The callback may run after this function has returned, so it takes the field's address and
    // not the local reference. viewObj must therefore be a field that lives as long as parent's
    // object; the owner check below relies on that.
    Handle<GameObject>* kept = &viewObj;
    const Handle<GameObject> owner(parent);
    ShowReceivedItems(
        owner, viewObj, items, names,
        [kept, owner, place](Handle<GameObject> view)
        {
            // The field lives on the panel's object; it is written only while that object does.
            if (!owner || !view)
                return;
            *kept = view;
            if (place)
                view->transform().SetLocalPosition({-113, 33, 0});
        },
        false);
}

void ShowReceivedOver(UIManager& window, Handle<GameObject>& viewObj, const List<Ref<ZevRewardItem>>& items,
                      const List<Text>& names)
{
    ShowReceivedItems(Handle<GameObject>(window.gameObject()), viewObj, items, names,
                      WhileAlive(window,
                                 [kept = &viewObj](Handle<GameObject> view)
                                 {
                                     if (view)
                                         *kept = view;
                                 }),
                      true);
}

void GiftPackWindow::ZevDoShowUI()
{
    // The base class shows the window first, then the effects start.
    UIManager::ZevDoShowUI();
    for (const Handle<UI3DFX>& effect : {fx, rewardFx})
        if (UI3DFX* played = effect.Get())
            played->Play();
}

void GiftPackWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shade = ZevShadow::instance())
    {
        // The shade is a shared instance that can outlast this window, hence WhileAlive around the
        // captured this.
        shade->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    }
}

void GiftPackWindow::OnCloseBtnZevClick(const Variant& sender)
{
    // Stepping back needs an object to start from; a sender that holds none is replaced by the
    // window's own object.
    const Handle<GameObject> from =
        sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
    ZevReturnBack(from, nullptr);
}
} // namespace zev::jiangli
