/*
 * Proposes a random name, lets the player replace it and sends it to the server when the player's
 * gold covers the price. ZevDoInitShow keeps the opener's two callbacks, loads two lists of name
 * lines and fills in the name and the price; the random button draws again from the same lists.
 * Confirming runs RenameFailure first and then compares gold with price, and the reply reaches
 * OnRenamed, which calls the callbacks and rebinds the price. Name and SetName hide whether the
 * name sits in an input or a label.
 */
#include "city/services/changename_zev_ui_manager.h"

#include "api/city/player_services_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/start/nick_names.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/anim/time_source.h"
#include "core/fail.h"
#include "engine/assets/asset.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "gamedata/state/state_hooks.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/zone.h"
#include "resources/object_cache.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
namespace
{
std::string_view AssetText(ObjectCache& cache, const char* name)
{
    // A text that isn't cached yields an empty view, the same result as an asset that can't be
    // fetched, so the caller has one case to handle.
    if (!cache.IsCached(name))
        return {};
    const std::shared_ptr<const TextAsset> asset = cache.SharedTextAsset(name);
    return asset ? asset->text() : std::string_view();
}

// The pointer is borrowed from the facade's player info and may be null. Callers fetch it anew at
// each use instead of keeping it, as the recharge action below does.
const ZevPlayerInfo* NamedPlayer()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo().get() : nullptr;
}
} // namespace

Text RenameFailure(const Text& name)
{
    // The empty name is answered before NickNameFailure sees it. The result is a localization key,
    // and a null Text, not an empty one, means that the name passed.
    if (name.IsNullOrEmpty())
        return Text("warning_name_invalid");
    return NickNameFailure(name);
}

void changenameZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    nickname = services::LabelAt(gameObject(), 0);
    consumeTip = services::LabelAt(gameObject(), 1);
    nicknameInput = services::InputAt(gameObject(), 0);
}

void changenameZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A parameter that is absent resets its callback to an empty Action, so both must be tested
    // before they are called.
    onUpdate = pars && pars.Count() > 0 ? ParAction(pars[0]) : Action();
    onUpdatePlayerName = pars && pars.Count() > 1 ? ParAction(pars[1]) : Action();
    auto loaded = WhileAlive(*this,
                             [this, onFinished]
                             {
                                 // Without a cache the two lists keep their present content, and
                                 // the name, the price and onFinished are still handled.
                                 if (ObjectCache* cache = ObjectCache::instance())
                                 {
                                     lineArray1 = SplitNameLines(AssetText(*cache, "name1"));
                                     lineArray2 = SplitNameLines(AssetText(*cache, "name2"));
                                 }
                                 SetName(RandomNickName(lineArray1, lineArray2, CurrentGeneralRandom()));
                                 BindPrice();
                                 if (onFinished)
                                     onFinished();
                             });
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        loaded();
        return;
    }
    // The callback splits the texts as soon as it runs, so they have to be requested here first;
    // AssetText would otherwise find nothing cached.
    cache->CacheAssets(false, ZevgroupName().str(), nullptr, loaded, {"name1", "name2", "name1-audit"});
}

void changenameZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OncloseBtnZevClick(Variant(sender)); }));
}

Text changenameZevUIManager::Name() const
{
    // The input has priority here and in SetName alike, so a name written by one is read back by
    // the other. With neither widget the name is empty, and RenameFailure then refuses it.
    if (const ui::Input* input = nicknameInput.Get())
        return Text(input->value());
    const ui::Label* label = nickname.Get();
    return Text(label ? label->text() : std::string());
}

void changenameZevUIManager::SetName(const Text& name)
{
    if (ui::Input* input = nicknameInput.Get())
        input->SetValue(name.view());
    else if (ui::Label* label = nickname.Get())
        label->SetText(name.str());
}

void changenameZevUIManager::BindPrice()
{
    const ZevPlayerInfo* p = NamedPlayer();
    // A price of 0 selects the free text, and an unknown player counts as 0 too; a price of 50 is
    // put into the "MoneyForChangeName" text.
    const int32_t price = p ? p->changenamePrice : 0;
    if (ui::Label* label = consumeTip.Get())
        label->SetText(price == 0 ? kit::Loc("ThisTimeForFree") : kit::LocFormat("MoneyForChangeName", price));
}

void changenameZevUIManager::OnRandomNickNameZevClick(const Variant&)
{
    SetName(RandomNickName(lineArray1, lineArray2, CurrentGeneralRandom()));
}

void changenameZevUIManager::OnConfirmNickNameZevClick(const Variant&)
{
    const Text name = Name();
    // The rules are checked before gold is looked at, so a bad name leads to a warning and never
    // to the recharge question.
    if (const Text failed = RenameFailure(name); !failed.IsNull())
    {
        ZevShowWarning(kit::Loc("tip"), kit::Loc(failed.str()), kit::Loc("sure"), nullptr, false);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    const ZevPlayerInfo* p = NamedPlayer();
    ZEV_FAIL_NULL(facade);
    if (!p)
        return;
    // Equal amounts are enough: at a price of 50, 50 gold sends the request and 49 falls through
    // to the recharge question. A free rename passes even with 0 gold. Nothing is deducted here.
    if (p->gold >= p->changenamePrice)
    {
        ZevChangename(*facade, name,
                      WhileAlive(*this,
                                 [this](const Ref<ZevChangeNicknameResp>& reply)
                                 {
                                     if (reply)
                                         OnRenamed(*reply);
                                 }),
                      nullptr);
        return;
    }
    ZevShowAlertView(kit::Loc("BuyTitle"), kit::Loc("buy_gold"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                     WhileAlive(*this,
                                [this]
                                {
                                    // The facade and the player are read again because the answer
                                    // to the question can come much later than the click that
                                    // raised it.
                                    const ZevHttpWrapper* f = kit::Facade();
                                    const ZevPlayerInfo* player = NamedPlayer();
                                    // A payment SDK that reports is3rdSubmit takes over
                                    // completely: the pay window stays closed even when the
                                    // missing facade or player prevents the submit.
                                    if (ZevPaySdk* sdk = StateHooks::paySdk; sdk && sdk->is3rdSubmit())
                                    {
                                        if (f && player)
                                            sdk->submit(f->ZevServerDbName(), f->ZevServerName(), player->playerId,
                                                        player->nickName, player->Level, player->VipLevel);
                                        return;
                                    }
                                    auto pars = Pars::New();
                                    // The opener's refresh is passed on as the pay window's first
                                    // parameter.
                                    pars.Add(ActionPar(onUpdate));
                                    ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_pay"), pars, true,
                                                    nullptr);
                                }),
                     false);
}

void changenameZevUIManager::OnRenamed(const ZevChangeNicknameResp& reply)
{
    // The status number becomes part of the localization key, so status 2 shows
    // "changenameStatus2". Each non-zero status needs such a text. The window stays open and no
    // callback runs.
    if (reply.changenameStatus != 0)
    {
        kit::Toast(("changenameStatus" + std::to_string(reply.changenameStatus)));
        return;
    }
    if (onUpdate)
        onUpdate();
    if (onUpdatePlayerName)
        onUpdatePlayerName();
    kit::Toast("changenameSuccess");
    // The window also stays open after a success, so the price line is bound again, after the
    // callbacks, from the player info as it then stands.
    BindPrice();
}

void changenameZevUIManager::OncloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(changenameZevUIManager)
    .Base<UIManager>()
    .Handler("OnRandomNickNameZevClick", &changenameZevUIManager::OnRandomNickNameZevClick)
    .Handler("OnConfirmNickNameZevClick", &changenameZevUIManager::OnConfirmNickNameZevClick)
    .Handler("OncloseBtnZevClick", &changenameZevUIManager::OncloseBtnZevClick);
} // namespace zev
