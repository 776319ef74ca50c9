#pragma once

// What most feature headers name only by reference: the main data they add their part to, the database and table
// they work on, and the stored player.
namespace zev
{
struct ZevMainPBRespExt;
} // namespace zev

namespace zev::devserver
{
class Database;
class FeatureServices;
class HandlerTable;
struct HandlerReply;
struct PlayerState;
template <class T> struct ReplyOf;
struct RequestContext;
} // namespace zev::devserver
