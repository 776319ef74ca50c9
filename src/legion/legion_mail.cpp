/*
 * Lets a player write the legion mail, on a page or in a window, and change the legion's
 * declaration. The three classes follow one path: a bind or show stores a copy of the legion
 * record, typing updates a counter, and sending checks the length, masks forbidden words and posts
 * a request. The reply then updates the button or closes the window and tells the caller through a
 * stored action. The copy must be in place before a window's send handler runs, since the windows
 * use it without a null test.
 */
#include "legion/legion_mail.h"

#include "engine/base/utf16.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "gamedata/tables/zev_word_filter.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
namespace
{
using namespace legion;

// Both ends of the range are allowed: texts of 8 and 60 pass, texts of 7 and 61 are refused.
constexpr std::size_t MailMin = 8;
constexpr std::size_t MailMax = 60;
constexpr std::size_t DecMin = 8;
constexpr std::size_t DecMax = 60; // although its counter reads "/30"

std::string Counter(const Handle<ui::Input>& input, const char* limit)
{
    // Counts UTF-16 units, not bytes, the same measure the length checks use: "hello" with "/60"
    // gives "5/60", and a character outside the basic plane counts as two.
    return std::to_string(Utf16Length(InputText(input))) + limit;
}

void SendButton(const Handle<GameObject>& button, const Ref<ZevLegionInfo>& legion)
{
    // A missing legion record disables the button just as a mail already sent does.
    ZevButtonHelper::ZevSetButtonEnabled(button.Get(), legion && !legion->hasSendMail, Text("ui_com_anniu1"),
                                         Text("ui_com_anniu8"), true);
}

void Clear(const Handle<ui::Input>& input)
{
    if (ui::Input* i = input.Get(); i && !i->value().empty())
        i->SetValue("");
}

Ref<ZevLegionInfo> CopyOf(const Ref<ZevLegionInfo>& info)
{
    // A null record gives a fresh default one, so the windows can use the result without a test.
    // Being a copy, it takes the new hasSendMail without changing the caller's record.
    auto copy = MakeRef<ZevLegionInfo>();
    if (info)
        copy->CopyFrom(info);
    return copy;
}
} // namespace

namespace legion
{
Text MailRefusal(const ZevLegionInfo& legion, const std::string& text)
{
    // The sent flag comes first, so a legion that has used its mail gets that answer whatever was
    // typed.
    if (legion.hasSendMail)
        return Text("SendMailStatus_3");
    // The raw text is measured, before any masking, so the result agrees with the counter the
    // player sees.
    const std::size_t length = Utf16Length(text);
    if (length < MailMin)
        return Text("Legion_mailMin");
    if (length > MailMax)
        return Text("Legion_mailMax");
    return Text("");
}

Ref<ZevSendMailReq> MailOf(const ZevLegionInfo& legion, const ZevSelfInfo* self, const ZevPlayerBaseInfo* me,
                           const std::string& text)
{
    // A missing profile gives an empty sender name rather than a failure.
    const std::string name = me ? me->playerName.str() : std::string();
    auto mail = MakeRef<ZevSendMailReq>();
    mail->armyId = legion.id;
    mail->sender = Text(name);
    mail->title = Loc("Legion_mailTitle");
    // The duty is looked up by a key built from the member type: a type "2" gives
    // "legionMemberType_2". Without a standing the key ends at the underscore.
    mail->abs = LocFormat("Legion_mailabstract",
                          {Loc("legionMemberType_" + (self ? self->memberType.str() : std::string())).str(), name});
    mail->content = ZevWordFilter::FilterInvalid(Text(text));
    return mail;
}
} // namespace legion

// The mail page

void LegionMailDetailUIManager::Awake()
{
    // ZevBindValue calls this ahead of the engine, whose own call then comes second; the flag
    // makes that second call do nothing.
    if (awake)
        return;
    awake = true;
    const GameObject& root = gameObject();
    input = InputAt(root, 0);
    sendMail = ObjectAt(root, 0);
    clearMail = ObjectAt(root, 1);
    count = LabelAt(root, 0);
    // Click wrappers and objects are separate containers, but both use index 0 for send and 1 for
    // clear; the prefab's order must keep to that.
    if (OnClickWrapper* send = ClickAt(root, 0).Get())
        send->onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnSendMailZevClick(); });
    if (OnClickWrapper* clear = ClickAt(root, 1).Get())
        clear->onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnClearMailZevClick(); });
    if (ui::Input* i = input.Get())
    {
        i->placeholder = Loc("InputMaildefault").str();
        // Clearing first leaves this page as the only listener, whatever the input carried before.
        i->onChange.Clear();
        i->onChange.Add({*this, &LegionMailDetailUIManager::OnInputEvent});
    }
}

void LegionMailDetailUIManager::ZevBindValue(const Ref<ZevLegionInfo>& info, const Ref<ZevSelfInfo>& self,
                                             const Ref<ZevPlayerBaseInfo>& baseInfo, FinishAction onFinished)
{
    Awake(); // bound in the frame the page is first shown, before the engine wakes a new component
    // Every bind takes a new copy, so a sent flag set by an earlier reply is replaced by what the
    // caller's record says.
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
    // Until the first bind there is no record, and a click does nothing.
    if (!legionInfo)
        return;
    const std::string text = InputText(input);
    if (const Text refusal = MailRefusal(*legionInfo, text); !refusal.IsNullOrEmpty())
    {
        Warning(Loc(refusal.str()));
        return;
    }
    // The reply may come when the page is gone; WhileAlive keeps the lambda from touching a dead
    // this.
    Request<ZevSendMailReq, ZevSendMailResp>(
        RequestName::SendLegionMail, MailOf(*legionInfo, selfInfo.get(), myInfo.get(), text),
        WhileAlive(*this,
                   [this](const Ref<ZevSendMailResp>& reply)
                   {
                       if (!reply)
                           return;
                       // The flag is taken over before the status is looked at, so the button
                       // follows the server on refusals too.
                       legionInfo->hasSendMail = reply->hasSendMail;
                       ZevCheckBtn();
                       // Status 3 and 0 give a toast, and only 0 runs the finish action. Anything
                       // else warns with a key built from the number: 5 gives "SendMailStatus_5".
                       if (reply->status == 3)
                           Toast(Loc("SendMailStatus_3"));
                       else if (reply->status == 0)
                       {
                           Toast(Loc("SendMailStatus_0"));
                           // The action receives the page's own copy, already carrying the new
                           // flag; the caller's record is still unchanged at this point.
                           if (OnFinish)
                               OnFinish(legionInfo);
                       }
                       else
                           Warning(Loc("SendMailStatus_" + std::to_string(reply->status)));
                   }));
}

// The mail window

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
        // As on the mail page, old listeners go first, so typing updates the counter once.
        i->onChange.Clear();
        i->onChange.Add({*this, &legionMailZevUIManager::OnInputEvent});
    }
}

void legionMailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Parameters are read by position and may end early; what is missing becomes a default record,
    // null or an empty action.
    const size_t n = pars ? pars.Count() : 0;
    legionInfo = CopyOf(n > 0 ? pars[0].AsShared<ZevLegionInfo>() : nullptr);
    selfInfo = n > 1 ? pars[1].AsShared<ZevSelfInfo>() : nullptr;
    myInfo = n > 2 ? pars[2].AsShared<ZevPlayerBaseInfo>() : nullptr;
    // The signature must match the one the action was packed with, or the result is empty and
    // nobody is told of the mail.
    OnFinish = n > 3 ? ParFunction<void(const Ref<ZevLegionInfo>&)>(pars[3]) : nullptr;
    SetText(count, "0/60");
    CheckBtn();
    // The base step comes last, so the record, counter and button are set before onFinished can
    // run.
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
}

void legionMailZevUIManager::ZevDoAfterEnable()
{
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
    // The record is used without a test because ZevDoInitShow has filled it through CopyOf.
    if (const Text refusal = MailRefusal(*legionInfo, text); !refusal.IsNullOrEmpty())
    {
        ZevShowWarning(Loc("tip"), Loc(refusal.str()), Loc("sure"), nullptr, false);
        return;
    }
    Request<ZevSendMailReq, ZevSendMailResp>(RequestName::SendLegionMail,
                                             MailOf(*legionInfo, selfInfo.get(), myInfo.get(), text),
                                             Weak(*this, &legionMailZevUIManager::OnSendMailReply));
}

void legionMailZevUIManager::OnSendMailReply(const Ref<ZevSendMailResp>& reply)
{
    if (!reply)
        return;
    legionInfo->hasSendMail = reply->hasSendMail;
    CheckBtn();
    const Handle<GameObject> sender(gameObject());
    // The window stays open here, with the button following the flag just received.
    if (reply->status == 3)
    {
        Toast(Loc("SendMailStatus_3"));
        return;
    }
    if (reply->status == 0)
    {
        // The callback may run after this window has gone, so it captures copies of the record and
        // the action instead of this.
        const Ref<ZevLegionInfo> legion = legionInfo;
        const auto finish = OnFinish;
        ZevReturnBack(sender,
                      [legion, finish]
                      {
                          Toast(Loc("SendMailStatus_0"));
                          if (finish)
                              finish(legion);
                      });
        return;
    }
    // For other statuses the window closes only when the player confirms the warning.
    ZevShowWarning(Loc("tip"), Loc("SendMailStatus_" + std::to_string(reply->status)), Loc("sure"),
                   WhileAlive(*this, [this] { ZevReturnBack(Handle<GameObject>(gameObject()), nullptr); }), false);
}

void legionMailZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The declaration window

void legiondecZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    const GameObject& root = gameObject();
    decInput = InputAt(root, 0);
    countLabel = LabelAt(root, 0);
    if (ui::Input* i = decInput.Get())
    {
        i->onChange.Clear();
        i->onChange.Add({*this, &legiondecZevUIManager::OnInputEvent});
    }
}

void legiondecZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t n = pars ? pars.Count() : 0;
    legionInfo = CopyOf(n > 0 ? pars[0].AsShared<ZevLegionInfo>() : nullptr);
    // An action of another signature reads as empty, and the declaration then changes without
    // telling the caller.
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
    // The text is refused before any request is made: length 7 warns with "Legion_decMin", 61 with
    // "Legion_decMax", while 8 and 60 go through.
    if (length < DecMin || length > DecMax)
    {
        ZevShowWarning(Loc("tip"), Loc(length < DecMin ? "Legion_decMin" : "Legion_decMax"), Loc("sure"), nullptr,
                       false);
        return;
    }
    auto request = MakeRef<ZevChangeDecReq>();
    request->playerId = PlayerId();
    request->armyId = legionInfo->id;
    // Masking follows the length check, so the limits apply to what was typed, not to what is
    // sent.
    request->decalaration = ZevWordFilter::FilterInvalid(Text(text));
    Request<ZevChangeDecReq, ZevChangeDecResp>(RequestName::ChangeDec, request,
                                               Weak(*this, &legiondecZevUIManager::OnChangeDecReply));
}

void legiondecZevUIManager::OnChangeDecReply(const Ref<ZevChangeDecResp>& reply)
{
    if (!reply)
        return;
    const Handle<GameObject> sender(gameObject());
    if (reply->status == ZevLegionDecStatus::status_success)
    {
        // The caller gets the record from the reply, not the window's copy, which still holds the
        // old state. Both values are captured by copy, as the window may be gone when the callback
        // runs.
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
    ZevShowWarning(Loc("tip"), Loc("LegionDecStatus_" + std::to_string(reply->status)), Loc("sure"),
                   WhileAlive(*this, [this] { ZevReturnBack(Handle<GameObject>(gameObject()), 2, nullptr); }), false);
}

void legiondecZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The page has no named handlers, since Awake binds its clicks in code.
ZEV_REGISTER_TYPE(LegionMailDetailUIManager);
ZEV_REGISTER_TYPE(legionMailZevUIManager)
    .Base<UIManager>()
    .Handler("OnSendMailZevClick", &legionMailZevUIManager::OnSendMailZevClick)
    .Handler("OnClearMailZevClick", &legionMailZevUIManager::OnClearMailZevClick)
    .Handler("OnCloseZevClick", &legionMailZevUIManager::OnCloseZevClick);
// These strings are the names the click handlers are found by, so renaming a method must leave
// them matched to the window's layout.
ZEV_REGISTER_TYPE(legiondecZevUIManager)
    .Base<UIManager>()
    .Handler("OnSureBtnZevClick", &legiondecZevUIManager::OnSureBtnZevClick)
    .Handler("OnCloseZevClick", &legiondecZevUIManager::OnCloseZevClick);
} // namespace zev
