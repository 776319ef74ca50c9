/*
 * Answers "validation" by handing the decoded bytes to the log store shared with the caller and
 * replying with an empty accept text, whatever those bytes hold.
 */
#include "devserver/server/validation_handlers.h"

#include "devserver/server/handler_table.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/battle.h"

#include <string>
#include <utility>

namespace zev::devserver
{
void RegisterValidationHandlers(HandlerTable& table, std::shared_ptr<ValidationLogs> logs)
{
    table.RegisterTyped<ZevValidationPB>(Requests::Validation,
                                         [logs](ZevValidationPB& request, RequestContext&) -> ReplyOf<ServerAccept>
                                         {
                                             // Without a store the request is accepted all the
                                             // same. A request that carries no bytes replaces the
                                             // kept log with an empty one.
                                             if (logs)
                                                 logs->Keep(request.bytes.value_or(std::vector<uint8_t>{}));
                                             ServerAccept reply;
                                             reply.accStr = Text("");
                                             return ReplyOf(reply);
                                         });
}
} // namespace zev::devserver
