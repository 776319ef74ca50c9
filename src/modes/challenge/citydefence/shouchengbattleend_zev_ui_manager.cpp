/*
 * Reports a finished city defence battle and shows what the server answers. ZevDoInitShow builds
 * the request with RequestOf and sends it; the reply waits for the asset group to be cached, then
 * goes to fuzhi on a win or ShowFail otherwise. The opening's callback is shared by the reply and
 * error paths and runs at most once. Deactivating the window closes the battle camera and
 * broadcasts the battle's recycling.
 */
#include "modes/challenge/citydefence/shouchengbattleend_zev_ui_manager.h"

#include "api/modes/city_defence_api.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "city/city_hooks.h"
#include "core/debuger.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/challenge.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"

#include <functional>
#include <span>
#include <string>

namespace zev
{
using namespace challenge;

void shouchengbattleendZevUIManager::ZevInitOther()
{
    // The end window takes only its own widgets: the battle screen's waking step is not run.
    hideTopWindow = true;
    silver = LabelAt(0);
    // Widgets are stored by kind, three in a row, so slot 1 takes labels 2, 5 and 8 and sprites 1
    // and 4. Label 0 is the silver, which is why label offsets start at 1.
    for (size_t i = 0; i < 3; ++i)
    {
        names[i] = LabelAt(1 + i);
        levels[i] = LabelAt(4 + i);
        shadis[i] = LabelAt(7 + i);
        icons[i] = SpriteAt(i);
        waikuangs[i] = SpriteAt(3 + i);
    }
    sureBtn = ObjectAt(0);
    win = ObjectAt(1);
    center = ObjectAt(2);
    fail = ObjectAt(3);
}

Ref<ShouchengBattleEndReq> shouchengbattleendZevUIManager::RequestOf(const BattleEndInfo& result)
{
    auto req = MakeRef<ShouchengBattleEndReq>();
    req->isWin = result.isWin;
    // The pointers let one loop fill three separate request fields. With two player entries of 4
    // and 7 kills the request carries 4, 7 and 0; a fourth entry would be ignored.
    int32_t* kills[] = {&req->kill1, &req->kill2, &req->kill3};
    for (size_t i = 0; i < 3; ++i)
        *kills[i] = i < result.playerInfo.size() ? result.playerInfo[i].killCnt : 0;
    return req;
}

void shouchengbattleendZevUIManager::ShowFail()
{
    SetActive(win, false);
    SetActive(center, false);
    SetActive(fail, true);
}

void shouchengbattleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = pars.Count() > 0 ? pars[0].AsShared<BattleEndInfo>() : nullptr;
    // Without a battle record a default-built one is used, so the request is still sent.
    const Ref<ShouchengBattleEndReq> req = RequestOf(info ? *info : BattleEndInfo{});
    Debuger::Log("杀敌1：" + std::to_string(req->kill1), LogLevel::Info);
    Debuger::Log("杀敌2：" + std::to_string(req->kill2), LogLevel::Info);
    Debuger::Log("杀敌3：" + std::to_string(req->kill3), LogLevel::Info);
    Debuger::Log(std::string("是否通关1：") + (req->isWin ? "True" : "False"), LogLevel::Info);
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Both the reply and a failure finish the opening: a failed report leaves the defeat panel and the way back.
    auto next = std::make_shared<Action>(std::move(onFinished));
    auto finish = [next]
    {
        // The action is moved out and the shared slot cleared before the call, so a second or
        // re-entrant finish finds nothing to run. The explicit nullptr matters because a
        // moved-from callable is not certain to be empty.
        Action a = std::move(*next);
        *next = nullptr;
        if (a)
            a();
    };
    auto onReply = WhileAlive(
        *this,
        [this, finish](const Ref<ShouchengBattleEndResp>& resp)
        {
            // Caching may end well after the reply, so this inner step needs its own guard on the
            // window. It holds resp by reference count, which keeps the reply alive until then.
            auto filled = WhileAlive(
                *this,
                [this, resp, finish]
                {
                    Debuger::Log(std::string("是否通关2：") + (resp && resp->isWin ? "True" : "False"), LogLevel::Info);
                    shouchengBattleEndResp = resp;
                    // A missing reply is treated like a defeat. fuzhi dereferences its argument,
                    // so this test must stay ahead of it.
                    if (resp && resp->isWin)
                        fuzhi(*resp);
                    else
                        ShowFail();
                    finish();
                });
            // With a cache, the panels are filled once the group is loaded; without one, they are
            // filled at once.
            if (ObjectCache* cache = ObjectCache::instance())
                cache->CacheAssets(false, GroupName, nullptr, std::move(filled), {});
            else
                filled();
        });
    // The second callback covers a window that is already gone: it touches no member and only
    // finishes the opening.
    auto onError = WhileAliveOr(
        *this,
        [this, finish]
        {
            ShowFail();
            // The confirm button is switched on here so that the player can leave after a failed
            // report.
            SetActive(sureBtn, true);
            finish();
        },
        [finish] { finish(); });
    ZevDefenceCityFightEnd(*facade, req, std::move(onReply), std::move(onError));
}

void shouchengbattleendZevUIManager::fuzhi(const ShouchengBattleEndResp& resp)
{
    SetActive(win, true);
    SetActive(center, true);
    SetActive(fail, false);
    // Kills and generals are paired by index, so slot 0 shows zhanshaOne beside the first general.
    const int32_t kills[] = {resp.zhanshaOne, resp.zhanshaTwo, resp.zhanshaThree};
    const List<Ref<ShouChengwujiangInfo>>& generals = resp.guanQiaWuJiangList;
    for (size_t i = 0; i < 3; ++i)
    {
        // A null list, an index past its end and a null entry all end up as nullptr here, and each
        // hides its slot.
        const Ref<ShouChengwujiangInfo> general = generals && i < generals.Count() ? generals[i] : nullptr;
        // A shorter list binds those there and hides the rest of the slots.
        for (GameObject* part :
             {names[i].Get() ? &names[i]->gameObject() : nullptr, levels[i].Get() ? &levels[i]->gameObject() : nullptr,
              shadis[i].Get() ? &shadis[i]->gameObject() : nullptr, icons[i].Get() ? &icons[i]->gameObject() : nullptr,
              waikuangs[i].Get() ? &waikuangs[i]->gameObject() : nullptr})
            if (part)
                part->SetActive(general != nullptr);
        if (!general)
            continue;
        SetText(names[i], ResTableFullNameWrapper::GetItem(Text("actor"), general->nickName, Text("title")).str());
        SetText(levels[i], "Lv " + std::to_string(general->Lv));
        SetText(shadis[i],
                Format(Localization::Localize(Text("battleend_addNum")), {FormatArg(std::to_string(kills[i]))}));
        ZevAtlasHelper::ZevBindDropSprite(icons[i].Get(), general->nickName, true);
        // Integer division gives one frame step for every ten levels: level 47 gives 4, and level
        // 9 gives 0.
        ZevStarHelper::ZevBindHeadFrame(waikuangs[i].Get(), general->Lv / 10, true);
    }
    SetText(silver, std::to_string(resp.silver));
}

void shouchengbattleendZevUIManager::OnSureClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), 3, [] {});
}

void shouchengbattleendZevUIManager::ZevDeActive()
{
    // The camera opened when the battle screen was enabled is closed here, after the base's own
    // deactivation. The recycle message goes out last, and either singleton may be absent.
    BattleBaseZevUIManager::ZevDeActive();
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, Variant());
}

ZEV_REGISTER_TYPE(shouchengbattleendZevUIManager)
    .Base<BattleBaseZevUIManager>()
    .Handler("OnSureZevClick", &shouchengbattleendZevUIManager::OnSureClick);
} // namespace zev
