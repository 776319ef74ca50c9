/*
 * Collects a subject and a message and sends them as player feedback. Opening puts hints into the
 * two inputs, and sending checks both, adds the cached player's id and nickname and leaves the
 * reply to OnSent. A successful reply, the close handler and a tap on the shade all lead back
 * through ZevReturnBack.
 */
#include "city/services/updatebug_zev_ui_manager.h"

#include "api/city/city_services_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/startup.h"
#include "ui/zev_loading.h"

#include <functional>

namespace zev
{
namespace
{
// An input missing from the template reads as empty, so OnSendZevClick treats it like a field left
// blank.
Text TypedText(const Handle<ui::Input>& input)
{
    const ui::Input* field = input.Get();
    return Text(field ? field->value() : std::string());
}

// Sets the placeholder for later use and also writes it to the label at once, but only while the
// field is empty, so that text already typed stays visible.
void SetHint(const Handle<ui::Input>& input, const char* key)
{
    ui::Input* field = input.Get();
    if (!field)
        return;
    field->placeholder = kit::Loc(key);
    if (ui::Label* label = field->label.Get(); label && field->value().empty())
        label->SetText(field->placeholder);
}
} // namespace

void updatebugZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    title = services::LabelAt(gameObject(), 0);
    text = services::LabelAt(gameObject(), 1);
    input_title = services::InputAt(gameObject(), 0);
    input_text = services::InputAt(gameObject(), 1);
}

void updatebugZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    SetHint(input_title, "bug_inputtitle");
    SetHint(input_text, "bug_inputcontent");
    if (onFinished)
        onFinished();
}

void updatebugZevUIManager::ZevDoAfterEnable()
{
    // The shade may outlive this window, so the raw pointer in the callback is wrapped in
    // WhileAlive.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseZevClick(Variant(sender)); }));
}

void updatebugZevUIManager::OnSendZevClick(const Variant&)
{
    const Text subject = TypedText(input_title);
    const Text message = TypedText(input_text);
    // Both texts are required: a subject with no message just brings up the hint, and no request
    // is built.
    if (subject.IsNullOrEmpty() || message.IsNullOrEmpty())
    {
        kit::Toast("bug_hint");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<UpdateBugReq>();
    req->title = subject;
    req->text = message;
    // Sent as the request has them; the server files the feedback under the session's player.
    if (const Ref<ZevPlayerInfo>& p = facade->ZevPlayerInfo())
    {
        // A null id or nickname is sent as empty text. With no cached player record both fields
        // keep the defaults of the request.
        req->playerId = p->playerId.IsNull() ? Text("") : p->playerId;
        req->nickName = p->nickName.IsNull() ? Text("") : p->nickName;
    }
    std::function<void(const Ref<UpdateBugRes>&)> handler = WhileAlive(*this,
                                                                       [this](const Ref<UpdateBugRes>& reply)
                                                                       {
                                                                           // A null reply is dropped without a toast, and the
                                                                           // window stays open with its texts.
                                                                           if (reply)
                                                                               OnSent(*reply);
                                                                       });
    ZevPlayerFeedback(*facade, std::move(req), std::move(handler));
}

void updatebugZevUIManager::OnSent(const UpdateBugRes& reply)
{
    // The early return keeps what the player typed, so the same feedback can be sent again.
    if (!reply.result)
    {
        kit::Toast("bug_fail");
        return;
    }
    kit::Toast("bug_success");
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Empties both inputs and leaves the window open; nothing is sent and no toast appears.
void updatebugZevUIManager::OnFailZevClick(const Variant&)
{
    for (const Handle<ui::Input>& input : {input_title, input_text})
        if (ui::Input* field = input.Get())
            field->SetValue("");
}

// Reached both as a registered handler and from the shade tap bound in ZevDoAfterEnable. Text
// typed but not sent is not checked for.
void updatebugZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(updatebugZevUIManager)
    .Base<UIManager>()
    .Handler("OnSendZevClick", &updatebugZevUIManager::OnSendZevClick)
    .Handler("OnFailZevClick", &updatebugZevUIManager::OnFailZevClick)
    .Handler("OnCloseZevClick", &updatebugZevUIManager::OnCloseZevClick);
} // namespace zev
