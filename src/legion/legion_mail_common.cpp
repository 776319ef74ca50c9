/*
 * Holds the rules for a legion mail's text and the small steps around its input and button.
 * MailRefusal decides whether a text may go; MailOf then builds the request and does not check the
 * length again, so callers must ask MailRefusal first. Nothing here keeps state between calls.
 */
#include "legion/legion_mail_common.h"

#include "city/kit/window_kit.h"
#include "engine/base/utf16.h"
#include "engine/game_object.h"
#include "engine/ui/input.h"
#include "gamedata/tables/zev_word_filter.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"

#include <cstddef>

namespace zev
{
namespace
{
constexpr std::size_t MailMin = 8;
constexpr std::size_t MailMax = 60;
} // namespace

namespace legion
{
std::string Counter(const Handle<ui::Input>& input, const char* limit)
{
    // Uses the same UTF-16 count as MailRefusal, so 60 typed units read "60/60" and still pass.
    return std::to_string(Utf16Length(InputText(input))) + limit;
}

void SendButton(const Handle<GameObject>& button, const Ref<ZevLegionInfo>& legion)
{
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
    // Starting from a default record means a null argument still gives a usable result.
    auto copy = MakeRef<ZevLegionInfo>();
    if (info)
        copy->CopyFrom(info);
    return copy;
}

Text MailRefusal(const ZevLegionInfo& legion, const std::string& text)
{
    // Tested before the length, so a mail already sent is reported even for an empty text.
    if (legion.hasSendMail)
        return Text("SendMailStatus_3");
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
    // Without a profile the name is empty, both as sender and in the summary.
    const std::string name = me ? me->playerName.str() : std::string();
    auto mail = MakeRef<ZevSendMailReq>();
    mail->armyId = legion.id;
    mail->sender = Text(name);
    mail->title = kit::Loc("Legion_mailTitle");
    mail->abs = kit::LocFormat("Legion_mailabstract",
                               {kit::Loc("legionMemberType_" + (self ? self->memberType.str() : std::string())), name});
    mail->content = ZevWordFilter::FilterInvalid(Text(text));
    return mail;
}
} // namespace legion
} // namespace zev
