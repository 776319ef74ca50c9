/*
 * Fills the ranking popup from the reply handed over when it is opened, without asking the server
 * again. Widgets are found by their position in the template, the reply is kept in a member, and
 * the values are written by ZevLoadValue, which is passed to the caching of the row template.
 * ZevLoadValue reads the reply without a null check, so both steps before it put an empty reply in
 * place of a missing one. The close button and a click on the shadow share one way back.
 */
#include "nationwar/conquest/conquer_rank_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "nationwar/conquest/zev_conquer_rank_list.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <string>
#include <utility>
#include <vector>

namespace zev
{
using ConquerRankWindow = ConquerRankZevUIManager;

namespace
{
} // namespace

void ConquerRankWindow::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    BackWindowAni = true;
    GameObject& root = gameObject();
    if (GameObject* host = services::ObjectAt(root, 0).Get())
    {
        // A list component already on the template is reused; a second one on the same object
        // would be a separate list.
        auto* list = host->GetComponent<ZevConquerRankList>();
        conquerRankList = Handle<ZevConquerRankList>(list ? *list : host->AddComponent<ZevConquerRankList>());
    }
    unRank = services::ObjectAt(root, 1);
    myRank = services::LabelAt(root, 0);
    myLevel = services::LabelAt(root, 1);
    myPower = services::LabelAt(root, 2);
    if (!conquerRank)
        conquerRank = MakeRef<ZevRespZlzyRankInfo>();
}

void ConquerRankWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Missing parameters, or a first one that holds no ranking reply, lead to an empty reply and
    // so to a window without rows.
    const auto reply = pars && pars.Count() > 0 ? pars[0].AsShared<ZevRespZlzyRankInfo>() : nullptr;
    conquerRank = reply ? reply : MakeRef<ZevRespZlzyRankInfo>();
    std::vector<std::string> assets;
    ZevAddAsset(assets, Text("ui_item_ConquerRank"));
    kit::CacheThenBind(*this, std::move(assets), &ConquerRankWindow::ZevLoadValue, std::move(onFinished));
}

void ConquerRankWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void ConquerRankWindow::ZevLoadValue()
{
    const ZevRespZlzyRankInfo& info = *conquerRank;
    // The limit itself still counts as ranked: 100 is shown as a number, 101 brings up the mark
    // and an empty text.
    const bool unranked = info.rank > RankedPlaces;
    SetActive(unRank, unranked);
    SetText(myRank, unranked ? Text("") : Text(std::to_string(info.rank)));
    const ZevHttpWrapper* facade = kit::Facade();
    // The level comes from the local player record, as it is not taken from the reply; without a
    // record it shows as 0.
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    SetText(myLevel, kit::LocFormat("conquerRank_level", FormatArg(player ? player->Level : 0)));
    SetText(myPower, kit::LocFormat("conquerRank_power", FormatArg(info.capacity)));
    if (ZevConquerRankList* list = conquerRankList.Get())
    {
        // A null row list is replaced by an empty one before it reaches the list.
        list->UpdateList(info.playerRankInfos.IsNull() ? List<Ref<ZevConquerRank>>::New() : info.playerRankInfos, 0,
                         false);
        list->Reposition();
    }
}

void ConquerRankWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ConquerRankZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &ConquerRankZevUIManager::OnCloseBtnZevClick);
} // namespace zev
