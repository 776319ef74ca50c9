/*
 * Runs a window of its own for writing one mail to a legion. Opening it copies the legion record
 * out of the parameters; typing updates the length counter, and sending checks the text locally
 * before a request goes out. The reply's status then decides whether the window stays open with a
 * toast, closes and hands the updated copy to the finish action, or closes once a warning is
 * confirmed.
 */
#include "legion/legion_mail_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/text.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "legion/legion_common.h"
#include "legion/legion_mail_common.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/legion.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
using namespace legion;

void legionMailZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    const GameObject& root = gameObject();
    input = InputAt(root, 0);
    sendMail = ObjectAt(root, 0);
    clearMail = ObjectAt(root, 1);
    count = LabelAt(root, 0);
    if (ui::Input* i = input.Get())
    {
        // Cleared first, so that a repeated init leaves one listener on the input instead of two.
        i->onChange.Clear();
        i->onChange.Add({*this, &legionMailZevUIManager::OnInputEvent});
    }
}

void legionMailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Parameters are positional and the list may be short: with two given, n is 2 and both myInfo
    // and OnFinish become null.
    const size_t n = pars ? pars.Count() : 0;
    legionInfo = CopyOf(n > 0 ? pars[0].AsShared<ZevLegionInfo>() : nullptr);
    selfInfo = n > 1 ? pars[1].AsShared<ZevSelfInfo>() : nullptr;
    myInfo = n > 2 ? pars[2].AsShared<ZevPlayerBaseInfo>() : nullptr;
    OnFinish = n > 3 ? ParFunction<void(const Ref<ZevLegionInfo>&)>(pars[3]) : nullptr;
    // OnInputValuChange rebuilds this text with its own "/60" literal, so the two must change
    // together.
    SetText(count, "0/60");
    CheckBtn();
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
}

void legionMailZevUIManager::ZevDoAfterEnable()
{
    // The shadow comes from a shared instance this window does not own; WhileAlive keeps the
    // callback, which captures this, from running once the window is gone.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseZevClick(Variant(sender)); }));
}

void legionMailZevUIManager::CheckBtn()
{
    SendButton(sendMail, legionInfo);
}

void legionMailZevUIManager::OnInputEvent(ui::Input*)
{
    OnInputValuChange();
}

void legionMailZevUIManager::OnInputValuChange()
{
    SetText(count, Counter(input, "/60"));
}

void legionMailZevUIManager::OnClearMailZevClick(const Variant&)
{
    Clear(input);
}

void legionMailZevUIManager::OnSendMailZevClick(const Variant&)
{
    const std::string text = InputText(input);
    // An empty refusal means the mail may go out; otherwise the text is the localisation key of
    // the warning and no request is made.
    if (const Text refusal = MailRefusal(*legionInfo, text); !refusal.IsNullOrEmpty())
    {
        ZevShowWarning(kit::Loc("tip"), kit::Loc(refusal.str()), kit::Loc("sure"), nullptr, false);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevSendLegionMail(*facade, MailOf(*legionInfo, selfInfo.get(), myInfo.get(), text),
                           Weak(*this, &legionMailZevUIManager::OnSendMailReply));
}

void legionMailZevUIManager::OnSendMailReply(const Ref<ZevSendMailResp>& reply)
{
    if (!reply)
        return;
    // Stored before the status is looked at, so the send button follows the server's answer for a
    // refused mail too.
    legionInfo->hasSendMail = reply->hasSendMail;
    CheckBtn();
    const Handle<GameObject> sender(gameObject());
    if (reply->status == 3)
    {
        kit::Toast("SendMailStatus_3");
        return;
    }
    if (reply->status == 0)
    {
        // Locals for the closing callback: it captures neither this nor a field, so it does not
        // depend on the window still being there when it runs.
        const Ref<ZevLegionInfo> legion = legionInfo;
        const auto finish = OnFinish;
        ZevReturnBack(sender,
                      [legion, finish]
                      {
                          kit::Toast("SendMailStatus_0");
                          if (finish)
                              finish(legion);
                      });
        return;
    }
    ZevShowWarning(kit::Loc("tip"), kit::Loc(kit::StatusKey("SendMailStatus", reply->status)), kit::Loc("sure"),
                   WhileAlive(*this, [this] { ZevReturnBack(Handle<GameObject>(gameObject()), nullptr); }), false);
}

void legionMailZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(legionMailZevUIManager)
    .Base<UIManager>()
    .Handler("OnSendMailZevClick", &legionMailZevUIManager::OnSendMailZevClick)
    .Handler("OnClearMailZevClick", &legionMailZevUIManager::OnClearMailZevClick)
    .Handler("OnCloseZevClick", &legionMailZevUIManager::OnCloseZevClick);
} // namespace zev
