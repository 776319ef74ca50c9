/*
 * Fills a fixed mail around the caller's title, hands it to StoreMail and turns the id it gives
 * back into the reply's sentence. A storage error goes back unchanged, and the title is stored as
 * it comes.
 */
#include "devserver/social/mail_sample_state.h"

#include "devserver/social/mail_chat_handlers.h"

namespace zev::devserver
{
Result<std::string> PutSampleMail(Database& database, int64_t accountId, const std::string& zone,
                                  const std::string& title, int64_t now)
{
    MailToSend mail;
    mail.title = title;
    mail.content = "A sample mail of the development server.";
    mail.sender = "System";
    mail.itemId = "item_cailiao_1";
    mail.itemCount = 3;
    auto id = StoreMail(database, accountId, zone, mail, now);
    if (!id)
        return id.error();
    return "put the mail \"" + title + "\" (id " + std::to_string(*id) + ") in the mailbox";
}
} // namespace zev::devserver
