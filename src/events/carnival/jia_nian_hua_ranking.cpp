/*
 * Shows a ranking with the player's own figure and rank, and opens another player's details from a
 * clicked row. Show puts the ranking into the panel class's shared record before it asks for the
 * window, and BindRank reads it from there. The rows' player records also serve as a cache:
 * fetched details are written into them, so a row that already has them opens without a request.
 */
#include "events/carnival/jia_nian_hua_ranking.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "events/carnival/carnival_panel_steps.h"
#include "events/carnival/xiaofeirank_zev_ui_manager.h"
#include "events/carnival/zhanlirank_zev_ui_manager.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/shared_records.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"
#include "ui/widget_setters.h"

#include <string>
#include <utility>

namespace zev
{
using namespace events;

template <class D>
void JiaNianHuaRanking<D>::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                                const Ref<SecondActivity>& data)
{
    // Without its ranking the panel does not open; the hub keeps what it showed.
    if (!data)
        return;
    carnival::FitShortList(data->secondsinglelist, 2);
    // Reached only with a ranking, so a call without one also leaves the former record in its
    // slot.
    D::Record() = data;
    events::ShowPanelClass<D>(parent, obj, std::move(update), std::move(cacheObj), D::WindowTemplate,
                              {"ui_item_xiaofeirank"});
}

template <class D> void JiaNianHuaRanking<D>::Awake()
{
    JiaNianHuaUIBase::Awake();
    GameObject& root = gameObject();
    itemList = carnival::ListOn<secondActivityList>(root, 0);
    unRank = services::ObjectAt(root, 1);
    figure = services::LabelAt(root, 0);
    myRank = services::LabelAt(root, 1);
    if (secondActivityList* list = itemList.Get())
    {
        list->SetOnDetailZevClick(Weak(*this, &JiaNianHuaRanking::OnDetailZevClick));
    }
}

template <class D> void JiaNianHuaRanking<D>::LoadValue()
{
    JiaNianHuaUIBase::LoadValue();
    BindRank();
}

template <class D> void JiaNianHuaRanking<D>::BindRank()
{
    const Ref<SecondActivity>& record = D::Record();
    if (!record)
        return;
    // A null or empty figure leaves the label's present text alone.
    if (!record->consume.IsNull() && !record->consume.str().empty())
        SetText(figure, record->consume);
    // A rank of 0 or less counts as not ranked. Both branches set the label and the mark, so a
    // rebind that goes from 0 to 12 writes "12" and also hides the mark.
    if (record->myRank <= 0)
    {
        SetText(myRank, "");
        SetActive(unRank, true);
    }
    else
    {
        SetText(myRank, std::to_string(record->myRank));
        SetActive(unRank, false);
    }
    if (secondActivityList* list = itemList.Get())
    {
        // A ranking without a row list binds a new empty one, which replaces the rows shown
        // before.
        list->UpdateList(record->secondsinglelist ? record->secondsinglelist : List<Ref<SecondSingleActivity>>::New(),
                         0, false);
        list->UpdatePosition(0);
        list->Reposition();
    }
}

template <class D> void JiaNianHuaRanking<D>::OnDetailZevClick(const Ref<SecondSingleActivity>& val)
{
    // OpenDetail relies on playerBaseInfo being there, so a row without it stops here.
    if (!val || !val->playerBaseInfo)
        return;
    // A filled wuJiangs list is the sign that the details are already loaded; null or empty means
    // they have to be fetched.
    if (val->playerBaseInfo->wuJiangs && val->playerBaseInfo->wuJiangs.Count() > 0)
        return OpenDetail(val);
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // One reply, two handlers: with the panel alive the details are stored and opened, otherwise
    // they are only stored, so the row has them ready if the same record is shown again.
    ZevRankPlayerDetail(*facade, 6, val->playerBaseInfo->playerID,
                        WhileAliveOr(
                            *this,
                            [this, val](const Ref<ZevRankPlayerDetailResp>& detail)
                            {
                                // Tested again because the row is shared and may have changed
                                // while the request was under way.
                                if (!detail || !val->playerBaseInfo)
                                    return;
                                val->playerBaseInfo->UpdatePlayerInfo(detail);
                                OpenDetail(val);
                            },
                            [val](const Ref<ZevRankPlayerDetailResp>& detail)
                            {
                                if (!detail || !val->playerBaseInfo)
                                    return;
                                val->playerBaseInfo->UpdatePlayerInfo(detail);
                            }),
                        nullptr);
}

// The caller must have checked val and its playerBaseInfo; both calls in OnDetailZevClick do.
template <class D> void JiaNianHuaRanking<D>::OpenDetail(const Ref<SecondSingleActivity>& val)
{
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    auto pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(val->playerBaseInfo));
    // The ranking hides itself in the callback handed over here, guarded because the panel may be
    // gone by the time it runs.
    controller->ShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text("ui_win_playerdetail"), pars, true,
                                         WhileAlive(*this, [this] { gameObject().SetActive(false); }));
}

// The method bodies are visible only in this file, so a further ranking class needs its own line
// here.
template class JiaNianHuaRanking<xiaofeirankZevUIManager>;
template class JiaNianHuaRanking<zhanlirankZevUIManager>;
} // namespace zev
