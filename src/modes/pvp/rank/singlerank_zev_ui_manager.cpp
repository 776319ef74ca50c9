/*
 * Shows one ranking whose rows the opener hands over, and decides what a click on a row does.
 * ZevDoInitShow unpacks the parameters into fields and reports the window ready, then fills the
 * list once the row template is cached. A click passes through OnDetailZevClick, which drops
 * unusable rows and clickless kinds, then prefers the opener's handler, then generals already in
 * the row, and asks the server last. Fetched details are written into the row itself.
 */
#include "modes/pvp/rank/singlerank_zev_ui_manager.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/debuger.h"
#include "core/fail.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
// Tested before the handler in OnDetailZevClick, so a handler passed for one of these kinds is not
// called.
bool singlerankZevUIManager::IsClickless(int32_t type)
{
    return type == 11 || type == 12 || type == 16 || type == 17 || type == 18;
}

// Going through the text lets the number 12 and the string "12" both give 12.
int32_t singlerankZevUIManager::KindOf(const Variant& value)
{
    const std::string text = value.ToString();
    int32_t kind = 0;
    if (!TryParseInt32(text, kind))
    {
        Debuger::Log("singlerankZevUIManager: the ranking kind \"" + text + "\" is no whole number", LogLevel::Error);
        return 0;
    }
    return kind;
}

void singlerankZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    const GameObject& root = gameObject();
    rankList = pvp::Ensure<ZevSingleRankList>(pvp::ObjectAt(root, 0));
    title = pvp::LabelAt(root, 0);
}

void singlerankZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    type = pars.Count() > 0 ? KindOf(pars[0]) : 0;
    const auto rows = pars.Count() > 1 ? pars[1].AsShared<List<Ref<ZevRankPlayerInfo>>>() : nullptr;
    // Both a missing parameter and a null list end as an empty list, so the fill below needs no
    // check of its own.
    players = rows && *rows ? *rows : List<Ref<ZevRankPlayerInfo>>::New();
    valFormat = Text(pars.Count() > 2 ? pars[2].ToString() : std::string());
    SetText(title, kit::Loc(type == 17 ? "guoguan_rankTitle" : "singlerank_rank"));
    const auto handler = pars.Count() > 3 ? pars[3].AsShared<DetailAction>() : nullptr;
    // Overwritten on every show, also with an empty action, so a handler from an earlier opening
    // does not linger.
    onDetailEvent = handler ? *handler : DetailAction();
    if (ZevSingleRankList* list = rankList.Get())
        list->SetOnDetailZevClick(Weak(*this, &singlerankZevUIManager::OnDetailZevClick));
    // Called before the row template is cached, unlike in rankZevUIManager: the window counts as
    // shown while its rows may still be on their way.
    if (onFinished)
        onFinished();
    auto loaded = WhileAlive(*this,
                             [this]
                             {
                                 // Looked up again here because the list may have gone while the
                                 // template was loading.
                                 ZevSingleRankList* list = rankList.Get();
                                 if (!list)
                                     return;
                                 // Set before UpdateList, as the items carry the format along with
                                 // their value.
                                 list->ValStrFormat = valFormat;
                                 list->UpdateList(players, 0, false);
                                 list->Reposition();
                             });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_singlerank"});
    else
        loaded();
}

void singlerankZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &singlerankZevUIManager::OnCloseBtnZevClick);
}

void singlerankZevUIManager::OpenDetail(const Ref<ZevRankPlayerInfo>& player)
{
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(player->playerBaseInfo));
    // This window's object is switched off from the callback, provided the window still exists by
    // then.
    ZevShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text("ui_win_playerdetail"), pars, true,
                                WhileAlive(*this, [this] { gameObject().SetActive(false); }));
}

void singlerankZevUIManager::OnDetailZevClick(const Ref<ZevRankPlayerInfo>& player)
{
    // The order matters: the player and its base info are checked for null before the id is read.
    if (!player || !player->playerBaseInfo || player->playerBaseInfo->playerID.IsNullOrEmpty() || IsClickless(type))
        return;
    if (onDetailEvent)
    {
        onDetailEvent(player);
        return;
    }
    // Only a row without generals costs a request.
    if (!player->playerBaseInfo->wuJiangs.IsNullOrEmpty())
    {
        OpenDetail(player);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // If the window has gone when the answer arrives, the second callback still updates the row,
    // which the opener may share, but opens nothing. Capturing the player keeps the row alive
    // until then.
    ZevRankPlayerDetail(*facade, type, player->playerBaseInfo->playerID,
                        WhileAliveOr(
                            *this,
                            [this, player](const Ref<ZevRankPlayerDetailResp>& detail)
                            {
                                player->playerBaseInfo->UpdatePlayerInfo(detail);
                                OpenDetail(player);
                            },
                            [player](const Ref<ZevRankPlayerDetailResp>& detail)
                            { player->playerBaseInfo->UpdatePlayerInfo(detail); }),
                        nullptr);
}

void singlerankZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(singlerankZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &singlerankZevUIManager::OnCloseBtnZevClick);
} // namespace zev
