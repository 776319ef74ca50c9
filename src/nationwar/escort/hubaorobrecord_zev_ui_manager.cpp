#include "nationwar/escort/hubaorobrecord_zev_ui_manager.h"

#include "api/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

namespace zev
{
using Window = hubaorobrecordZevUIManager;

namespace
{
template <class C, class T> Handle<T> At(const GameObject& object, std::vector<Handle<T>> C::*field, size_t i)
{
    const C* container = object.GetComponent<C>();
    return container && i < (container->*field).size() ? (container->*field)[i] : Handle<T>();
}

void SetText(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}

void SetActive(const Handle<GameObject>& object, bool on)
{
    if (GameObject* o = object.Get())
        o->SetActive(on);
}

int64_t PlayerSilver()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->silver : 0;
}
} // namespace

// Row.

std::vector<std::string> ZevHuBaoRobRecordItem::SplitResults(const std::string& text)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find('_'); at != std::string::npos; at = text.find('_', from))
    {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    if (parts.size() < 2)
        return {text, text};
    return parts;
}

void ZevHuBaoRobRecordItem::Awake()
{
    const GameObject& o = gameObject();
    nickName = At(o, &UILabelContainer::labels, 0);
    level = At(o, &UILabelContainer::labels, 1);
    desp = At(o, &UILabelContainer::labels, 2);
    val = At(o, &UILabelContainer::labels, 3);
    gold = At(o, &UILabelContainer::labels, 4);
    battleResult = At(o, &UILabelContainer::labels, 5);
    winObj = At(o, &ObjectListContainer::pars, 0);
    loseObj = At(o, &ObjectListContainer::pars, 1);
    valIcon = At(o, &UISpriteContainer::sprites, 0);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    if (OnClickWrapper* click = onBtnZevClick.Get())
        revengeObj = Handle<GameObject>(click->gameObject());
    resultBattle = SplitResults(CityLoc("PVP_resultBattle").str());
}

void ZevHuBaoRobRecordItem::ZevDoBindValue(const Ref<ZevRobRecord>& record)
{
    if (!record)
        return;
    if (record->isWin)
    {
        SetText(battleResult, resultBattle[0]);
        SetActive(winObj, true);
        SetActive(loseObj, false);
    }
    else
    {
        SetText(battleResult, resultBattle[1]);
        SetActive(winObj, false);
        SetActive(loseObj, true);
        SetText(gold, std::to_string(record->gold));
        SetText(val, std::to_string(record->val));
        if (ui::Sprite* s = valIcon.Get())
            ZevAtlasHelper::ZevBindSprite(s, Text("atlas_hdlt"), ZevHuBaoTbl::GetIcon(record->type), true);
    }
    if (ui::Label* l = battleResult.Get())
        l->MakePixelPerfect();
    SetText(nickName, record->nickName.str());
    SetText(level, ZevStarHelper::ZevLevelFormat(record->level).str());
    const Text name = ResTableFullNameWrapper::GetItem(
        Text(ZevHuBaoTbl::HuBao_tbl), ZevHuBaoTbl::GetKey(record->type, record->grade), Text(ZevHuBaoTbl::HuBao_name));
    SetText(desp, Format(CityLoc("hubaorobdesp").str(), {FormatArg(record->time), FormatArg(name)}));
    SetActive(revengeObj, !record->revenged);
}

Component& ZevHuBaoRobRecordList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevHuBaoRobRecordItem>())
        return *item;
    return row.AddComponent<ZevHuBaoRobRecordItem>();
}

// Window.

void Window::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject* holder = At(gameObject(), &ObjectListContainer::pars, 0).Get();
    if (holder)
    {
        auto* list = holder->GetComponent<ZevHuBaoRobRecordList>();
        recordList = Handle<ZevHuBaoRobRecordList>(list ? *list : holder->AddComponent<ZevHuBaoRobRecordList>());
        recordList->SetOnBtnZevClick(Weak(*this, &Window::OnRevengeZevClick));
    }
}

void Window::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
    {
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    }
}

void Window::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevHuBaoRobRecordList* list = recordList.Get())
        list->Reposition();
}

void Window::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    myResp = ZevGetHuBaoResp(*facade);
    // Said once per opening, not once per row.
    if (const std::string results = CityLoc("PVP_resultBattle").str(); results.find('_') == std::string::npos)
        LogWarning("escort: the robbery outcome text has no held and lost part: " + results);
    const Handle<Window> self(*this);
    // No error action: a failed fetch leaves the opening unfinished and the window manager gives it up.
    ZevGetRobRecords(
        *facade, RecordCount,
        [self, onFinished](const Ref<ZevRobRecordResp>& reply)
        {
            Window* w = self.Get();
            if (!w || !reply)
                return;
            w->robRecordResp = reply;
            auto shown = [self, reply, onFinished]
            {
                if (Window* win = self.Get())
                    win->ZevLoadValue(reply);
                if (onFinished)
                    onFinished();
            };
            if (ObjectCache* cache = ObjectCache::instance())
                cache->CacheAssets(false, Group, nullptr, std::move(shown), {"ui_item_hubaorobrecord"});
            else
                shown();
        },
        nullptr);
}

void Window::ZevLoadValue(const Ref<ZevRobRecordResp>& reply)
{
    ZevHuBaoRobRecordList* list = recordList.Get();
    if (!list || !reply)
        return;
    list->UpdateList(reply->robRecords, 0, false);
    list->Reposition();
}

void Window::OnRevengeZevClick(const Ref<ZevRobRecord>& record)
{
    if (!record || !myResp)
        return;
    const int32_t cost = myResp->searchMoney;
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    if (top ? !top->CheckSilver(cost) : PlayerSilver() < cost)
        return;
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckRobPower(myResp->robPower)))
        return;
    ZevShowBuyCountAlertView(CityLoc("tip"), CityLoc("hubaorevengesearch"), cost, CityLoc("cancel"), nullptr,
                             CityLoc("sure"), WhileAlive(*this, [this, record]() { Revenge(record); }), false,
                             Text("ui_com_yinbi1"));
}

void Window::Revenge(const Ref<ZevRobRecord>& record)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade || !myResp)
        return;
    if (GenSDKHelper* sdk = GenSDKHelper::instance())
        sdk->useItem(GenSDKHelper::PlayerRole(), Text(""), Text("Silver"), Text(""), myResp->searchMoney);
    const Text robber = record->playerId;
    ZevHuBaoSearch(*facade, robber,
                   WhileAlive(*this,
                              [this, robber](const Ref<ZevHuBaoSearchResp>& reply)
                              {
                                  if (!reply)
                                      return;
                                  if (!reply->success)
                                  {
                                      CityToast(CityLoc("hubaosearchfail"));
                                      return;
                                  }
                                  ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_hubaosearch"),
                                                Pars{Variant::Shared(reply), Variant::Shared(myResp),
                                                     Variant(RevengeBackLevels), Variant(robber.str())},
                                                true, nullptr);
                                  if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                      bar->UpdateValue();
                              }),
                   nullptr);
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ZevHuBaoRobRecordItem);
ZEV_REGISTER_TYPE(ZevHuBaoRobRecordList);
ZEV_REGISTER_TYPE(hubaorobrecordZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &hubaorobrecordZevUIManager::OnCloseBtnZevClick);
} // namespace zev
