/*
 * Answers two script requests, one that lists a player's bag and one that adds to an item in it.
 * Both handlers share one map of bags by account, filled with the starting items when an account
 * is first seen, so a purchase shows in the next list. They return the inner reply; one test text
 * makes the list answer an unreadable payload instead.
 */
#include "devserver/scripting/lua_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "protocol/codec.h"
#include "protocol/message_info.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/common.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr int32_t NoItemCode = 928;

using Bag = std::vector<std::pair<std::string, int32_t>>;

// A vector rather than a map, so the list keeps this order in every reply.
Bag StartingBag()
{
    return {{"item_jade", 3}, {"item_silk", 12}, {"item_wine", 1}};
}

// The script reply as the client reads it; only its field table matters here.
struct RawScriptReply final
{
    Text base64Val;

    static const MessageInfo& Info()
    {
        using M = RawScriptReply;
        static const MessageInfo info = Describe<M>("LuaResp", {{1, ZEV_MEMBER(base64Val)}});
        return info;
    }
};
} // namespace

void RegisterLuaHandlers(HandlerTable& table)
{
    // Under the server's lock, like every handler.
    auto bags = std::make_shared<std::map<int64_t, Bag>>();
    const auto bagOf = [bags](RequestContext& context) -> Bag&
    {
        // Sessions without an account id all share the bag of account 0.
        const int64_t account = context.session.accountId.value_or(0);
        // Inserts an empty bag only for a new account; a known one keeps its counts. The reference
        // returned stays valid when other accounts are added, as a std::map does not move its
        // elements.
        auto [it, added] = bags->try_emplace(account);
        if (added)
            it->second = StartingBag();
        return it->second;
    };

    // The server wraps a script request's reply in the descriptor's record: the handler answers the inner one.
    table.RegisterTypedInfo<ServerAccept>(Requests::LuaBagList,
                                      [bagOf](ServerAccept& request, RequestContext& context) -> HandlerReply
                                      {
                                          if (request.accStr.str() == BadPayloadSwitch)
                                          {
                                              RawScriptReply bad;
                                              // The percent signs and asterisks are outside the
                                              // Base64 alphabet, so decoding must fail.
                                              bad.base64Val = Text("%%not*base64%%");
                                              HandlerReply reply = HandlerReply::Message(bad);
                                              // Marks the reply as already being the outer script
                                              // record, since this one is built here by hand.
                                              reply.scriptReplyReady = true;
                                              return reply;
                                          }
                                          ZevPackagePlayerItems items;
                                          for (const auto& [id, count] : bagOf(context))
                                          {
                                              auto item = MakeRef<ZevPackageItemInfo>();
                                              item->itemId = Text(id);
                                              item->count = count;
                                              items.items->push_back(item);
                                          }
                                          return HandlerReply::Message(items);
                                      });

    // The server wraps a script request's reply in the descriptor's record: the handler answers the inner one.
    table.RegisterTypedInfo<ServerAccept>(Requests::LuaBagBuy,
                                      [bagOf](ServerAccept& request, RequestContext& context) -> HandlerReply
                                      {
                                          // Taken by reference, so that the increment below
                                          // changes the stored bag and not a copy.
                                          for (auto& [id, count] : bagOf(context))
                                              if (id == request.accStr.str())
                                              {
                                                  ZevPackageItemInfo item;
                                                  item.itemId = Text(id);
                                                  // Raised first, then answered: buying "item_jade" in
                                                  // a fresh bag turns 3 into 4 and replies 4.
                                                  item.count = ++count;
                                                  return HandlerReply::Message(item);
                                              }
                                          // Reached only when no id matched; the bag is unchanged,
                                          // as a purchase never adds a new kind of item.
                                          return HandlerReply::Error(NoItemCode,
                                                                     "no item \"" + request.accStr.str() + "\"");
                                      });
}
} // namespace zev::devserver
