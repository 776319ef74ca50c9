/*
 * Shows the legion ranking together with the own legion's win count. The three opening parameters
 * are stored first, then the row template is cached, and once that is done ZevLoadValue fills the
 * label and the list. ZevLoadValue takes the ranking as an argument but reads the legion and war
 * state from the members, so those must be set before it is called.
 */
#include "legion/war/legionwar_rank_zev_ui_manager.h"

#include "core/list.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "legion/war/war_window_steps.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"

#include <string>

namespace zev
{
using namespace legion;

using legionwar::BindShadeClose;
using legionwar::Cache;

void LegionWarRankZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    rankList = Ensure<ZevLegionWarRankList>(ObjectAt(gameObject(), 0));
    myRankLbl = LabelAt(gameObject(), 0);
}

void LegionWarRankZevUIManager::ZevDoAfterEnable()
{
    BindShadeClose(WhileAlive(*this, [this] { OnCloseBtnZevClick(Variant()); }));
}

void LegionWarRankZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    myResp = count > 0 ? pars[0].AsShared<ZevLegionWarRankResp>() : nullptr;
    myLegionInfo = count > 1 ? pars[1].AsShared<ZevLegionInfo>() : nullptr;
    myLegionInitData = count > 2 ? pars[2].AsShared<ZevInitLegionWarResp>() : nullptr;
    // Two callbacks are passed: the first fills the window and then reports completion. The second
    // captures only onFinished and touches no member, so the opening can still be completed when
    // the window is gone.
    Cache(Group, "ui_item_legionWarRank",
          WhileAliveOr(
              *this,
              [this, onFinished]
              {
                  ZevLoadValue(myResp);
                  if (onFinished)
                      onFinished();
              },
              [onFinished]
              {
                  if (onFinished)
                      onFinished();
              }));
}

void LegionWarRankZevUIManager::ZevLoadValue(const Ref<ZevLegionWarRankResp>& reply)
{
    // Set ahead of the list check, so the win count appears even when there is no list; without
    // war state it shows 0.
    SetText(myRankLbl, std::to_string(myLegionInitData ? myLegionInitData->winCount : 0));
    ZevLegionWarRankList* list = rankList.Get();
    if (!list)
        return;
    const ZevHttpWrapper* facade = Facade();
    // The key joins server name and legion id: "s1" and 34 give "s1#34", and with neither known it
    // is "#0". It is assigned before UpdateList so that it is in place when the rows are filled.
    list->myLegionID = Text((facade ? facade->ZevServerDbName().str() : std::string()) + "#" +
                            std::to_string(myLegionInfo ? myLegionInfo->id : 0));
    list->UpdateList(reply ? reply->items : List<Ref<LegionWarRankItem>>::New(), 0, false);
    list->Reposition();
}

void LegionWarRankZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(LegionWarRankZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &LegionWarRankZevUIManager::OnCloseBtnZevClick);
} // namespace zev
