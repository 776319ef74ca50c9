/*
 * Runs the window in which a legion's declaration is edited and sent. Showing it stores a copy of
 * the legion record and an optional update action. Typing only refreshes the counter; the sure
 * button checks the length, filters the text and sends it under the stored legion's id. The reply
 * either closes the window and hands the changed legion to the action, or warns and then goes back
 * two windows. ZevDoInitShow has to come before a press, since the request reads the record stored
 * there.
 */
#include "legion/legiondec_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/utf16.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "gamedata/tables/zev_word_filter.h"
#include "legion/legion_common.h"
#include "legion/legion_mail_common.h"
#include "protocol/messages/legion.h"
#include "protocol/requests/legion.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
namespace
{
constexpr std::size_t DecMin = 8;
constexpr std::size_t DecMax = 60; // although its counter reads "/30"
} // namespace

using namespace legion;

void legiondecZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    const GameObject& root = gameObject();
    decInput = InputAt(root, 0);
    countLabel = LabelAt(root, 0);
    if (ui::Input* i = decInput.Get())
    {
        // Clearing first keeps a repeated init from leaving two subscriptions, which would refresh
        // the counter twice per change.
        i->onChange.Clear();
        i->onChange.Add({*this, &legiondecZevUIManager::OnInputEvent});
    }
}

void legiondecZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Parameters may be missing from the end: without them the record or the action is simply
    // null.
    const size_t n = pars ? pars.Count() : 0;
    legionInfo = CopyOf(n > 0 ? pars[0].AsShared<ZevLegionInfo>() : nullptr);
    doUpdate = n > 1 ? ParFunction<void(const Ref<ZevLegionInfo>&)>(pars[1]) : nullptr;
    SetText(countLabel, "0/30");
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
}

void legiondecZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseZevClick(Variant(sender)); }));
}

void legiondecZevUIManager::OnInputEvent(ui::Input*)
{
    ZevOnInputChange();
}

void legiondecZevUIManager::ZevOnInputChange()
{
    SetText(countLabel, Counter(decInput, "/30"));
}

void legiondecZevUIManager::OnSureBtnZevClick(const Variant&)
{
    const std::string text = InputText(decInput);
    const std::size_t length = Utf16Length(text);
    // Both bounds are allowed: 7 warns with Legion_decMin, 8 and 60 are sent, 61 warns with
    // Legion_decMax. The warning's button has no action, so the window and its text stay for
    // another try.
    if (length < DecMin || length > DecMax)
    {
        ZevShowWarning(kit::Loc("tip"), kit::Loc(length < DecMin ? "Legion_decMin" : "Legion_decMax"), kit::Loc("sure"),
                       nullptr, false);
        return;
    }
    auto request = MakeRef<ZevChangeDecReq>();
    request->playerId = PlayerId();
    request->armyId = legionInfo->id;
    // The length was taken from the raw text, so what the filter returns is not measured again.
    request->decalaration = ZevWordFilter::FilterInvalid(Text(text));
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevChangeDec(*facade, request, Weak(*this, &legiondecZevUIManager::OnChangeDecReply));
}

void legiondecZevUIManager::OnChangeDecReply(const Ref<ZevChangeDecResp>& reply)
{
    if (!reply)
        return;
    const Handle<GameObject> sender(gameObject());
    if (reply->status == ZevLegionDecStatus::status_success)
    {
        // The follow-up belongs to the return from this window, so it captures the action and the
        // legion by value and not `this`.
        const auto update = doUpdate;
        const Ref<ZevLegionInfo> legion = reply->legionInfo;
        ZevReturnBack(sender,
                      [update, legion]
                      {
                          if (update)
                              update(legion);
                      });
        return;
    }
    // Another status is named by its number in the warning's key, and the update action is not
    // called.
    ZevShowWarning(kit::Loc("tip"), kit::Loc(kit::StatusKey("LegionDecStatus", reply->status)), kit::Loc("sure"),
                   WhileAlive(*this, [this] { ZevReturnBack(Handle<GameObject>(gameObject()), 2, nullptr); }), false);
}

void legiondecZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(legiondecZevUIManager)
    .Base<UIManager>()
    .Handler("OnSureBtnZevClick", &legiondecZevUIManager::OnSureBtnZevClick)
    .Handler("OnCloseZevClick", &legiondecZevUIManager::OnCloseZevClick);
} // namespace zev
