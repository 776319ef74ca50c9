/*
 * Draws one mail in the mailbox list. Awake resolves the widgets by position in the template's
 * containers, and ZevDoBindValue writes the texts and the status icon to whichever of them exist.
 * The icon's visibility comes from mailmainZevUIManager::ShowsMark, so the rule is kept in one
 * place outside the row.
 */
#include "social/mail/zev_mail_row_prop.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/mail_records.h"
#include "social/mail/mail_common.h"
#include "social/mail/mailmain_zev_ui_manager.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using mail_common::Mail;

namespace
{

// Turns a null text into an empty string, so the callers need no null check of their own.
std::string MailStr(const Text& text)
{
    return text.IsNull() ? std::string() : text.str();
}
} // namespace

void ZevMailRowProp::Awake()
{
    const GameObject& root = gameObject();
    titleLabel = At(root, &UILabelContainer::labels, 0);
    absLabel = At(root, &UILabelContainer::labels, 1);
    timeLabel = At(root, &UILabelContainer::labels, 2);
    statusIcon = At(root, &ObjectListContainer::pars, 0);
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
}

void ZevMailRowProp::ZevDoBindValue(const Ref<Mail>& mail)
{
    if (!mail)
        return;
    if (ui::Label* l = titleLabel.Get())
        l->SetText(
            Format(kit::Loc("mailmain_title"), {FormatArg(MailStr(mail->title)), FormatArg(MailStr(mail->sender))}));
    if (ui::Label* l = timeLabel.Get())
        l->SetText(MailStr(mail->sendTime));
    // An abstract that is null or empty gives way to the full content.
    if (ui::Label* l = absLabel.Get())
        l->SetText(MailStr(mail->abs).empty() ? MailStr(mail->content) : MailStr(mail->abs));
    GameObject* icon = statusIcon.Get();
    if (!icon)
        return;
    const bool shown = mailmainZevUIManager::ShowsMark(*mail);
    icon->SetActive(shown);
    // A hidden icon keeps its old sprite; the next bind that shows it picks the sprite again.
    if (!shown)
        return;
    if (ui::Sprite* sprite = icon->GetComponent<ui::Sprite>())
    {
        sprite->spriteName = mail->status == Mail::Status_New ? "ui_yj_xinyoujian" : "ui_yj_lingjiangli";
        sprite->MakePixelPerfect();
    }
}

ZEV_REGISTER_TYPE(ZevMailRowProp);
} // namespace zev
