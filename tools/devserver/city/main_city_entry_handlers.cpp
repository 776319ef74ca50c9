/*
 * Registers the request handlers behind the main city's chat line, three donate events and the
 * conquest configuration. The world passed in is moved into one immutable shared copy that the
 * chat handler keeps alive, while a map beside it counts, by account, how far into the chat lines
 * the polls have got. The event handlers need no more than a flag read once at registration, and
 * the configuration handler answers with a default record.
 */
#include "devserver/city/main_city_entry_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace zev::devserver
{
namespace
{
Ref<ZevMainChatDetail> Detail(const ChatLineRecord& line)
{
    auto detail = MakeRef<ZevMainChatDetail>();
    detail->sender = Text(line.sender);
    detail->context = Text(line.context);
    detail->time = Text(line.time);
    return detail;
}

// Fills the same three fields for whichever reply type is named. A running event with id 2 gives
// timesup true, activityID 2 and needCount 100; a stopped one gives false, 0 and 0. Note that
// timesup is true while the event runs.
template <class Reply> HandlerReply DonateEvent(bool running, int32_t activityId)
{
    Reply reply;
    reply.timesup = running;
    reply.activityID = running ? activityId : 0;
    reply.needCount = running ? 100 : 0;
    return HandlerReply::Message(reply);
}
} // namespace

void RegisterMainCityEntryHandlers(HandlerTable& table, MainCityWorld world)
{
    auto shared = std::make_shared<const MainCityWorld>(std::move(world));
    // By account: how many of the zone's lines it has had.
    auto handedOut = std::make_shared<std::map<int64_t, std::size_t>>();
    table.RegisterTyped<ZevMainChatReq>(std::string(RequestName::SyncMainChatInfo),
                                        [shared, handedOut](ZevMainChatReq& request, RequestContext& context)
                                        {
                                            const std::vector<ChatLineRecord>& lines = shared->chatLines;
                                            // The first poll of an account inserts a count of 0,
                                            // so a full poll then starts at the oldest line.
                                            // Sessions without an account id share the entry under
                                            // 0.
                                            std::size_t& had = (*handedOut)[context.session.accountId.value_or(0)];
                                            ZevMainChatInfo reply;
                                            if (request.requireOne)
                                            {
                                                if (!lines.empty())
                                                    reply.detailList.Add(Detail(lines.back()));
                                            }
                                            else
                                                for (std::size_t i = had; i < lines.size(); ++i)
                                                    reply.detailList.Add(Detail(lines[i]));
                                            // Both kinds of poll mark all lines as had, even the
                                            // single-line one that skipped older lines: with two
                                            // lines, requireOne sends lines[1] and sets 2, so the
                                            // next full poll loops from 2 to 2 and sends nothing.
                                            had = lines.size();
                                            return HandlerReply::Message(reply);
                                        });
    const bool running = shared->donateEventsRunning;
    table.RegisterTyped<ServerAccept>(std::string(RequestName::SnowManInit), [running](ServerAccept&, RequestContext&)
                                      { return DonateEvent<SnowmanInitResp>(running, 1); });
    table.RegisterTyped<ServerAccept>(std::string(RequestName::ArrowByGrasShipInit),
                                      [running](ServerAccept&, RequestContext&)
                                      { return DonateEvent<CaoChuanJieJianInitResp>(running, 2); });
    table.RegisterTyped<ServerAccept>(std::string(RequestName::AllOfTheArmedForcesInit),
                                      [running](ServerAccept&, RequestContext&)
                                      { return DonateEvent<DaYanSanJunInitResp>(running, 3); });
    table.RegisterTyped<ServerAccept>(std::string(RequestName::ReqZlzyConfig), [](ServerAccept&, RequestContext&)
                                      { return HandlerReply::Message(ZevConquerConfigInfo{}); });
}
} // namespace zev::devserver
