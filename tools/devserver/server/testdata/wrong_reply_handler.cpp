// Must not compile: the potion's request answered with the skill level-up's reply record. The handler table's test
// builds this file with the project's flags and expects the table's refusal of the reply record.
#include "devserver/server/handler_table.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/requests/generals_detail.h"

namespace zev::devserver
{
void RegisterWrongReply(HandlerTable& table)
{
    table.RegisterTyped(Requests::UseWuJiangKillItem,
                        [](ZevUseWuJiangKillItemReq&, RequestContext&) { return ReplyOf(ZevSkillLevelupResp{}); });
}
} // namespace zev::devserver
