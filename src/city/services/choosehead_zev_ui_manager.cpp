/*
 * Fills a grid with one cell per available head, sends the chosen one to the server and then
 * refreshes whichever window opened this one. ZevDoInitShow tells the two openers apart by the
 * number of parameters and stores the matching callback, then FillGrid replaces the cells. A
 * cell's click carries its id to ChooseHead, which adds the stored time and chatType to the
 * request. The refresh runs from the completion of ZevReturnBack, after the reply has arrived;
 * closing by button or background skips it.
 */
#include "city/services/choosehead_zev_ui_manager.h"

#include "api/city/player_services_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "city/services/zev_chat_head_prop.h"
#include "core/fail.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/zone.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <vector>

namespace zev
{
void chooseheadZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    grid = services::GridAt(gameObject(), 0);
}

void chooseheadZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const std::size_t count = pars ? pars.Count() : 0;
    // Three or more parameters select the chat form, one or two the player form, where just the
    // first is used. With none, no callback is set here.
    if (count >= 3)
    {
        // A first parameter of another type fails the cast and leaves updateChat as it was, while
        // time and chatType are still taken.
        if (auto refresh = pars[0].AsShared<ChatRefresh>())
            updateChat = *refresh;
        time = Text(pars[1].AsString());
        chatType = pars[2].AsInt();
    }
    else if (count >= 1)
        updatePlayer = ParAction(pars[0]);
    FillGrid(std::move(onFinished));
}

void chooseheadZevUIManager::FillGrid(Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    ObjectCache* cache = ObjectCache::instance();
    ui::Grid* cells = grid.Get();
    // The opener waits for onFinished, so it is called even when there is nothing to fill.
    if (!facade || !cache || !cells)
    {
        if (onFinished)
            onFinished();
        return;
    }
    Ref<ZevChatHeadsInfo> heads;
    ZevgetChatHeads(*facade, [&heads](const Ref<ZevChatHeadsInfo>& info) { heads = info; });
    // The child list is copied first, so that freeing a cell can't alter the list being walked.
    // Removing the old cells before creating new ones keeps a second fill from showing heads
    // twice.
    const std::vector<Transform*> old = cells->transform().children();
    for (Transform* child : old)
        LocalUtils::Utils::Free(ObjectHandle(child->gameObject()));
    cache->CacheAssets(false, ZevgroupName().str(), nullptr,
                       WhileAliveThen(
                           *this,
                           [this, heads]
                           {
                               // Cache and grid are looked up again because this callback may run
                               // later than the checks above.
                               ObjectCache* objects = ObjectCache::instance();
                               ui::Grid* cellGrid = grid.Get();
                               if (objects && cellGrid && heads)
                                   for (const Text& name : heads->wujiangIds)
                                   {
                                       GameObject* cell =
                                           objects->CreateObject("ui_win_chat_head", true, &cellGrid->transform());
                                       // A cell that can't be created ends the filling; those
                                       // already made are still arranged by the Reposition below.
                                       if (!cell)
                                           break;
                                       // The new cell is put on the grid's own layer, so that it
                                       // is drawn and hit together with the grid.
                                       cell->SetLayer(cellGrid->gameObject().layer());
                                       cell->name = name.str();
                                       ZevChatHeadProp* prop = cell->GetComponent<ZevChatHeadProp>();
                                       if (!prop)
                                           prop = &cell->AddComponent<ZevChatHeadProp>();
                                       ZevAtlasHelper::ZevBindDropSprite(prop->head.Get(), name, false);
                                       prop->wujiangId = name;
                                       // The handler gets the id as an argument, so the same body
                                       // serves each cell, and ChooseHead needs no search through
                                       // the grid.
                                       prop->ZevBindItemClick(
                                           WhileAlive(*this, [this](const Text& wujiangId) { ChooseHead(wujiangId); }));
                                   }
                               if (cellGrid)
                                   cellGrid->Reposition();
                           },
                           onFinished),
                       {"ui_win_chat_head"});
}

void chooseheadZevUIManager::ZevDoShowUI()
{
    // The base class shows the window first; the cells are then arranged once more, in addition to
    // the Reposition that FillGrid does while the window is being prepared.
    UIManager::ZevDoShowUI();
    if (ui::Grid* cells = grid.Get())
        cells->Reposition();
}

void chooseheadZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseZevClick(Variant(sender)); }));
}

void chooseheadZevUIManager::ChooseHead(const Text& wujiangId)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<ZevChooseHeadReq>();
    req->wuJiangId = wujiangId;
    // When opened from the player window these keep their defaults unless a chat opening changed
    // them: "-1" for time and 0 for chatType.
    req->time = time;
    req->chatType = chatType;
    ZevchooseChatHead(*facade, req,
                      WhileAlive(*this,
                                 [this](const Ref<ZevChatInfo>& reply)
                                 {
                                     // The callbacks are copied out of the window and the
                                     // completion captures the copies instead of this, because the
                                     // window may be gone by the time the return has finished.
                                     // Reading the members there would then touch a dead object.
                                     Action player = updatePlayer;
                                     ChatRefresh chat = updateChat;
                                     ZevReturnBack(Handle<GameObject>(gameObject()),
                                                   [player, chat, reply]
                                                   {
                                                       // Each callback is tested on its own, since an
                                                       // opener normally supplies just one of the two. The
                                                       // chat refresh also receives the reply.
                                                       if (player)
                                                           player();
                                                       if (chat)
                                                           chat(reply);
                                                   });
                                 }),
                      nullptr);
}

void chooseheadZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(chooseheadZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseZevClick", &chooseheadZevUIManager::OnCloseZevClick);
} // namespace zev
