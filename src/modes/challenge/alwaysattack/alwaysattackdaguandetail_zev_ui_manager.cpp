/*
 * Shows one chapter and passes the player on to the formation window. ZevDoInitShow unpacks the
 * parameters, has the drop item asset cached and only then lets LoadValue fill the labels, the
 * button and the reward list; ZevDoShowUI lays that list out. The opener's fight callback is never
 * called here: OnTiaoZhanZevClick hands it on unchanged, so the battle is started by whoever
 * opened this window.
 */
#include "modes/challenge/alwaysattack/alwaysattackdaguandetail_zev_ui_manager.h"

#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
using namespace challenge;
using modekit::AlwaysAttackColumn;

void alwaysattackdaguandetailZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    const GameObject& root = gameObject();
    title = At(root, &UILabelContainer::labels, 0);
    desp = At(root, &UILabelContainer::labels, 1);
    num = At(root, &UILabelContainer::labels, 2);
    itemList = Ensure<ZevDropItemList>(At(root, &ObjectListContainer::pars, 0));
    fightBtn = At(root, &ObjectListContainer::pars, 1);
}

void alwaysattackdaguandetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    // A short or null parameter list reads as empty variants instead of going out of range, so an
    // opener may leave out trailing parameters.
    const auto at = [&pars, count](size_t i) { return i < count ? pars[i] : Variant(); };
    daguan = at(0).AsShared<ZevAlwaysAttackDaGuanItem>();
    canFight = at(1).AsBool();
    onFight = at(2).AsShared<FightCallback>();
    // Without a number the earlier total stays, which is 10 on a fresh window.
    if (at(3).IsNumber())
        total = at(3).AsInt();
    // The fields above must be set by now: without an object cache `loaded` runs at once, and it
    // reads daguan and canFight.
    auto loaded = WhileAliveThen(
        *this, [this] { LoadValue(daguan, canFight); }, onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_drop"});
    else
        loaded();
}

List<Text> alwaysattackdaguandetailZevUIManager::RewardNames(const Ref<ZevAlwaysAttackDaGuanItem>& item)
{
    std::vector<Text> names;
    if (item && item->rewards)
        for (const auto& reward : item->rewards)
        {
            if (!reward)
                continue;
            // Converted before the duplicate test, so two different reward names that convert to
            // the same one are shown once.
            const Text name = ZevAlwaysAttackDaGuanItem::ConvertDropItem(reward->name);
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    // Descending order: "a", "c", "b" come out as "c", "b", "a". A null chapter gives an empty
    // list.
    std::sort(names.begin(), names.end(), [](const Text& a, const Text& b) { return a.view() > b.view(); });
    return List<Text>(std::move(names));
}

void alwaysattackdaguandetailZevUIManager::LoadValue(const Ref<ZevAlwaysAttackDaGuanItem>& item, bool fight)
{
    // Ids count from 0 and the label from 1: id 4 of 10 reads "5/10". A null chapter falls back to
    // id 0 and shows "1/10", but with an empty title and description, since the table is not read
    // for it.
    const int32_t id = item ? item->id : 0;
    SetText(num, Format(Text("[ff5a00]{0}[-][ffe5d2]/{1}[-]"), {FormatArg(id + 1), FormatArg(total)}));
    SetText(title, item ? AlwaysAttackColumn(id, "title").str() : std::string());
    SetText(desp, item ? AlwaysAttackColumn(id, "desp").str() : std::string());
    ZevButtonHelper::ZevSetButtonEnabledOrange(fightBtn.Get(), fight, false);
    if (ZevDropItemList* list = itemList.Get())
        list->UpdateList(RewardNames(item), 0, false);
}

void alwaysattackdaguandetailZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    // LoadValue fills the list without arranging it; the cells are put in place here, after the
    // base class has shown the window.
    if (ZevDropItemList* list = itemList.Get())
        list->Reposition();
}

void alwaysattackdaguandetailZevUIManager::ZevDoAfterEnable()
{
    // A click on the shade takes the same way out as the close button, so both go through
    // ZevReturnBack.
    CloseOnShadeClick(*this, &alwaysattackdaguandetailZevUIManager::OnCloseBtnZevClick);
}

void alwaysattackdaguandetailZevUIManager::OnTiaoZhanZevClick(const Variant&)
{
    // The formation hands its line-up to the opener's callback with two windows to go back: itself and this one.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_alwaysAttackformation"),
                  Pars{Variant::Shared(onFight), Variant(2)}, false, nullptr);
}

void alwaysattackdaguandetailZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The click handlers are registered by text, which the compiler does not check against the method
// names; renaming a method does not change the name it is found under.
ZEV_REGISTER_TYPE(alwaysattackdaguandetailZevUIManager)
    .Base<UIManager>()
    .Handler("OnTiaoZhanZevClick", &alwaysattackdaguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnCloseBtnZevClick", &alwaysattackdaguandetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
