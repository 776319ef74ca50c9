/*
 * Fills one chat line with its channel tag, text and colour, and passes taps on the head to
 * whoever bound the line. Awake takes the two labels and the click wrapper from the object's
 * containers, ZevBindValue stores the line and the callback, and OnClick later hands that stored
 * line back. Binding again replaces both, so a row can be bound to another line.
 */
#include "chat/windows/zev_chat_row_prop.h"

#include "chat/windows/chat_row_widgets.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/color.h"
#include "engine/ui/label.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{
using chat_rows::Framed;
using chat_rows::L;

ui::Color Rgb(int r, int g, int b)
{
    return ui::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}
} // namespace

void ZevChatRowProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        // Position in the container decides the role: label 0 carries the line's text, label 1 the
        // channel tag.
        content = At(labels->labels, 0);
        sender = At(labels->labels, 1);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
    {
        onClickWrapper = At(clicks->onClickWrappers, 0);
        if (OnClickWrapper* wrapper = onClickWrapper.Get())
            wrapper->onClick = Weak(*this, &ZevChatRowProp::OnClick);
    }
}

void ZevChatRowProp::ZevBindValue(const Ref<ZevChatDetail>& detail, bool isMySpeak, ZevNewChatType type,
                                  HeadClick onHeadClick)
{
    chatDetail = detail;
    onHeadZevClick = std::move(onHeadClick);
    struct Channel
    {
        const char* key;
        ui::Color colour;
    };
    static const Channel channels[] = {
        {"chat_nativeServer", Rgb(49, 245, 228)}, {"chat_legion", Rgb(248, 214, 49)},
        {"chat_bapin", Rgb(255, 130, 66)},        {"chat_world", Rgb(65, 228, 48)},
        {"chat_privateChat", Rgb(216, 96, 193)},  {"chat_system", Rgb(242, 54, 52)},
    };
    const auto n = static_cast<int32_t>(type);
    // Types 1 to 6 sit one lower in the table, so type 3 reads channels[2], "chat_bapin". Outside
    // that range the pointer stays null, which gives an empty tag and, unless isMySpeak is set,
    // white text.
    const Channel* channel = n >= 1 && n <= 6 ? &channels[n - 1] : nullptr;
    const ui::Color colour = isMySpeak ? Rgb(0, 255, 255) : channel ? channel->colour : Rgb(255, 255, 255);
    if (ui::Label* s = sender.Get())
    {
        s->SetText(Framed(channel ? L(channel->key) : std::string()));
        s->color = colour;
    }
    if (ui::Label* c = content.Get())
    {
        c->SetText(detail ? detail->sender.str() + ":" + detail->context.str() : std::string());
        c->color = colour;
    }
}

Text ZevChatRowProp::ZevSenderId() const
{
    return chatDetail ? chatDetail->senderId : Text("");
}

void ZevChatRowProp::OnClick(Handle<GameObject> clicked)
{
    Log(LogType::Log, "head click");
    if (!onHeadZevClick)
        return;
    GameObject* object = clicked.Get();
    // If the clicked object is gone the callback still runs, with a default Vector3 as position.
    onHeadZevClick(chatDetail, object ? object->transform().position() : Vector3());
}

ZEV_REGISTER_TYPE(ZevChatRowProp);
} // namespace zev
