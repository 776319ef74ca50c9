/*
 * Runs the mail page from binding to the server's reply. ZevBindValue sets up the widgets and
 * stores the records, typing refreshes the counter, and a send click checks the text before
 * posting it. The reply updates the page's copy of the legion record, which drives the button and
 * is passed to OnFinish.
 */
#include "legion/legion_mail_detail_ui_manager.h"

#include "api/social/legion_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "legion/legion_common.h"
#include "legion/legion_mail_common.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/legion.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
using namespace legion;

void LegionMailDetailUIManager::Awake()
{
    // The engine's own wake call follows the one from ZevBindValue and must not look up and bind
    // everything again.
    if (awake)
        return;
    awake = true;
    const GameObject& root = gameObject();
    input = InputAt(root, 0);
    sendMail = ObjectAt(root, 0);
    clearMail = ObjectAt(root, 1);
    count = LabelAt(root, 0);
    // The wrappers may outlast the page, so the clicks are bound through WhileAlive.
    if (OnClickWrapper* send = ClickAt(root, 0).Get())
        send->onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnSendMailZevClick(); });
    if (OnClickWrapper* clear = ClickAt(root, 1).Get())
        clear->onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnClearMailZevClick(); });
    if (ui::Input* i = input.Get())
    {
        i->placeholder = kit::Loc("InputMaildefault");
        // Drops earlier listeners so that one keystroke leads to one counter update.
        i->onChange.Clear();
        i->onChange.Add({*this, &LegionMailDetailUIManager::OnInputEvent});
    }
}

void LegionMailDetailUIManager::ZevBindValue(const Ref<ZevLegionInfo>& info, const Ref<ZevSelfInfo>& self,
                                             const Ref<ZevPlayerBaseInfo>& baseInfo, FinishAction onFinished)
{
    Awake(); // bound in the frame the page is first shown, before the engine wakes a new component
    // The page changes hasSendMail later, and the copy keeps that from the caller's record until
    // OnFinish hands it over.
    legionInfo = CopyOf(info);
    selfInfo = self;
    myInfo = baseInfo;
    OnFinish = std::move(onFinished);
    SetText(count, "0/60");
    ZevCheckBtn();
}

void LegionMailDetailUIManager::ZevCheckBtn()
{
    SendButton(sendMail, legionInfo);
}

void LegionMailDetailUIManager::OnInputEvent(ui::Input*)
{
    OnInputValuChange();
}

void LegionMailDetailUIManager::OnInputValuChange()
{
    SetText(count, Counter(input, "/60"));
}

void LegionMailDetailUIManager::OnClearMailZevClick()
{
    Clear(input);
}

void LegionMailDetailUIManager::OnSendMailZevClick()
{
    // A click before the first bind finds no record and is ignored.
    if (!legionInfo)
        return;
    const std::string text = InputText(input);
    if (const Text refusal = MailRefusal(*legionInfo, text); !refusal.IsNullOrEmpty())
    {
        Warning(kit::Loc(refusal.str()));
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    // The facade is dereferenced just below, so it has to be checked first.
    ZEV_FAIL_NULL(facade);
    zev::ZevSendLegionMail(*facade, MailOf(*legionInfo, selfInfo.get(), myInfo.get(), text),
                           WhileAlive(*this,
                                      [this](const Ref<ZevSendMailResp>& reply)
                                      {
                                          // An empty reply changes nothing: the flag, button and
                                          // typed text stay as they were.
                                          if (!reply)
                                              return;
                                          // Taken over whatever the status, so a refusal because
                                          // the mail was already sent can also disable the button.
                                          legionInfo->hasSendMail = reply->hasSendMail;
                                          ZevCheckBtn();
                                          // Only status 0 reaches OnFinish; 3 is a toast, and
                                          // other values warn with a key built from the status.
                                          if (reply->status == 3)
                                              kit::Toast("SendMailStatus_3");
                                          else if (reply->status == 0)
                                          {
                                              kit::Toast("SendMailStatus_0");
                                              if (OnFinish)
                                                  OnFinish(legionInfo);
                                          }
                                          else
                                              Warning(kit::Loc(kit::StatusKey("SendMailStatus", reply->status)));
                                      }));
}

ZEV_REGISTER_TYPE(LegionMailDetailUIManager);
} // namespace zev
