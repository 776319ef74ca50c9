#include "devserver/boot/login_handlers.h"

#include "core/crypto/base64.h"
#include "core/crypto/session_keys.h"
#include "devserver/boot/login_records.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/messages/account.h"
#include "protocol/messages/login.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/account.h"
#include "protocol/requests/login.h"
#include "protocol/requests/platform.h"
#include "protocol/requests/signin.h"
#include "protocol/requests/zone.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace zev::devserver
{
namespace
{
constexpr std::size_t MaxAccountName = 64;
constexpr std::size_t MaxDeviceId = 128;
// The game has a few guides of a few steps each; a list past these is no client's and would hold the
// server's one lock for as long as it takes to merge.
constexpr std::size_t MaxGuides = 100;
constexpr std::size_t MaxGuideSteps = 100;

bool IsDigestText(std::string_view text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// The digest text a `pwd` field carries as Base64; empty when it is not one.
std::string DigestOf(const ByteArray& pwd)
{
    const auto base64 = pwd.value_or(std::vector<uint8_t>());
    auto digest = Base64Decode(std::string_view(reinterpret_cast<const char*>(base64.data()), base64.size()));
    std::string text = digest ? std::string(digest->begin(), digest->end()) : std::string();
    return IsDigestText(text) ? text : std::string();
}

std::string RandomDigest()
{
    auto hex = RandomHex(16);
    return hex ? *hex : std::string();
}

/// Logs the session into the account and builds the reply every login and the registration share.
Result<Ref<UserLoginResponse>> LoggedIn(const AccountLogin& login, RequestContext& context, bool realNameCheck)
{
    auto zones = context.accounts.ZonesFor(login.account.id);
    if (!zones)
        return zones.error();
    context.session.accountId = login.account.id;
    context.session.accountName = login.account.name;

    auto reply = MakeRef<UserLoginResponse>();
    for (const auto& zone : *zones)
    {
        auto status = MakeRef<ZoneStatus>();
        status->name = Text(zone.zone.name);
        status->chName = Text(zone.zone.chName);
        status->status = zone.zone.status;
        status->zoneId = zone.zone.zoneId;
        status->nickName = Text(zone.nickName);
        reply->zones.Add(std::move(status));
    }
    reply->playerId = Text(login.account.playerId);
    reply->ip = Text(std::string(context.remoteAddress));
    reply->lastZone = Text(login.account.lastZone);
    reply->isNewPlayer = login.isNew;
    reply->guid = Text(login.account.guid);
    reply->RealNameInfo = MakeRef<RealNameInfo>();
    if (!realNameCheck)
    {
        // Development accounts need no real-name registration unless the server is set to ask.
        reply->RealNameInfo->Status = static_cast<int32_t>(ERealNameStatus::Authorized);
        reply->RealNameInfo->IsAdult = true;
        return reply;
    }
    LoginRecords records(context.database);
    auto state = records.RealName(login.account.id);
    if (!state)
        return state.error();
    reply->RealNameInfo->Status = state->status;
    reply->RealNameInfo->FailCount = state->failCount;
    reply->RealNameInfo->IsAdult = state->status == static_cast<int32_t>(ERealNameStatus::Authorized);
    return reply;
}

ReplyOf<UserLoginResponse> LoginReply(std::string_view request, const AccountLogin& login, RequestContext& context,
                        bool realNameCheck)
{
    auto reply = LoggedIn(login, context, realNameCheck);
    if (!reply)
        return ServerFailure(request, reply.error());
    return ReplyOf(**reply);
}

ReplyOf<UserLoginResponse> NewUserLogin(UserLoginRequest& request, RequestContext& context, bool realNameCheck)
{
    if (request.usr.IsNullOrEmpty())
        return HandlerReply::Error(ServerCode::USER_NOT_EXIST, "no account name");
    if (request.usr.size() > MaxAccountName)
        return HandlerReply::Error(ServerCode::CLIENT_LOGIN_ERR, "the account name is too long");
    const std::string digestText = DigestOf(request.pwd);
    if (digestText.empty())
        return BadRequestReply(context, "the password is not a digest");

    auto login = context.accounts.LoginOrCreate(request.usr.view(), digestText, request.udid.view(),
                                                request.channel.view(), context.preparedHash);
    if (!login)
    {
        if (login.error().code == AccountStore::WrongPassword)
            return HandlerReply::Error(ServerCode::wrongPwd, "wrong password");
        return ServerFailure(Requests::NewUserLogin.name, login.error());
    }
    return LoginReply(Requests::NewUserLogin.name, *login, context, realNameCheck);
}

ReplyOf<UserLoginResponse> NewRegister(RegisterRequest& request, RequestContext& context, bool realNameCheck)
{
    if (request.account.IsNullOrEmpty())
        return HandlerReply::Error(ServerCode::USER_NOT_EXIST, "no account name");
    if (request.account.size() > MaxAccountName)
        return HandlerReply::Error(ServerCode::CLIENT_LOGIN_ERR, "the account name is too long");
    const std::string digestText = DigestOf(request.pwd);
    if (digestText.empty())
        return BadRequestReply(context, "the password is not a digest");
    auto login = context.accounts.Register(request.account.view(), digestText, request.udid.view(),
                                           request.channel.view(), context.preparedHash);
    if (!login)
    {
        if (login.error().code == AccountStore::NameTaken)
            return HandlerReply::Error(ServerCode::userNameUsed, "the account name is taken");
        return ServerFailure(Requests::NewRegister.name, login.error());
    }
    return LoginReply(Requests::NewRegister.name, *login, context, realNameCheck);
}

/// The account that stands for a device (a guest) or a publisher login, made on its first login.
Result<std::pair<AccountLogin, GuestRecord>> GuestLogin(RequestContext& context, const std::string& key,
                                                        std::string_view channel)
{
    LoginRecords records(context.database);
    auto guest = records.GuestOfDevice(key);
    if (!guest)
        return guest.error();
    if (*guest)
    {
        auto account = context.accounts.Find((*guest)->accountId);
        if (!account)
            return account.error();
        return std::pair{AccountLogin{*account, false}, **guest};
    }
    const std::string digest = RandomDigest();
    if (digest.empty())
        return MakeError("no random bytes for a guest password");
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        const std::string name = "guest-" + RandomDigest().substr(0, 12);
        auto login = context.accounts.Register(name, digest, key, channel);
        if (!login && login.error().code == AccountStore::NameTaken)
            continue;
        if (!login)
            return login.error();
        if (auto added = records.AddGuest(key, login->account.id); !added)
            return added.error();
        return std::pair{*login, GuestRecord{login->account.id, {}}};
    }
    return MakeError("no free guest account name");
}

ReplyOf<ZevAnonLoginResp> NewAnonLogin(ZevAnonLoginReq& request, RequestContext& context, bool realNameCheck)
{
    if (request.udid.IsNullOrEmpty() || request.udid.size() > MaxDeviceId)
        return BadRequestReply(context, "the device identifier is missing or too long");
    auto guest = GuestLogin(context, "device:" + request.udid.str(), request.channel.view());
    if (!guest)
        return ServerFailure(Requests::NewAnonLogin.name, guest.error());
    auto login = LoggedIn(guest->first, context, realNameCheck);
    if (!login)
        return ServerFailure(Requests::NewAnonLogin.name, login.error());
    ZevAnonLoginResp reply;
    reply.resp = *login;
    const bool bound = !guest->second.boundDigest.empty();
    reply.isAnnoLogin = !bound;
    reply.userId = Text(bound ? guest->first.account.name : std::string());
    if (bound)
    {
        // The protocol hands a bound device its account's digest back, as Base64 text.
        const std::string base64 = Base64Encode(std::span(
            reinterpret_cast<const uint8_t*>(guest->second.boundDigest.data()), guest->second.boundDigest.size()));
        reply.pwd = std::vector<uint8_t>(base64.begin(), base64.end());
    }
    return ReplyOf(reply);
}

ReplyOf<UserLoginResponse> GenLogin(ZevGenLoginReq& request, RequestContext& context, bool realNameCheck)
{
    // The publisher's login answer names its user; the desktop bridge has no publisher behind it.
    if (request.msg.IsNullOrEmpty() || request.msg.size() > MaxDeviceId)
        return HandlerReply::Error(ServerCode::CLIENT_LOGIN_ERR, "no publisher login");
    auto account = GuestLogin(context, "sdk:" + request.msg.str(), request.channel.view());
    if (!account)
        return ServerFailure(Requests::GenLogin.name, account.error());
    return LoginReply(Requests::GenLogin.name, account->first, context, realNameCheck);
}

ReplyOf<UserLoginResponse> JovLogin(ZevJOVLoginReq& request, RequestContext& context, bool realNameCheck)
{
    // One account per Jov user; the Windows Phone host has checked the token with the platform.
    if (request.userId.IsNullOrEmpty() || request.userId.size() > MaxDeviceId || request.token.IsNullOrEmpty())
        return HandlerReply::Error(ServerCode::CLIENT_LOGIN_ERR, "no Jov login");
    auto account = GuestLogin(context, "jov:" + request.userId.str(), "WP");
    if (!account)
        return ServerFailure(Requests::JovLogin.name, account.error());
    return LoginReply(Requests::JovLogin.name, account->first, context, realNameCheck);
}

ReplyOf<ZevBindUserResp> NewBindUser(ZevBindUserReq& request, RequestContext& context)
{
    const int64_t accountId = context.session.accountId.value_or(0);
    ZevBindUserResp reply;
    const std::string digestText = DigestOf(request.pwd);
    if (request.user.IsNullOrEmpty() || request.user.size() > MaxAccountName || digestText.empty())
        return BadRequestReply(context, "the account name or the password is not usable");
    LoginRecords records(context.database);
    auto guest = records.GuestOfAccount(accountId);
    if (!guest)
        return ServerFailure(Requests::NewBindUser.name, guest.error());
    if (!*guest)
        reply.status = static_cast<int32_t>(BindAnonStatus::NoAnon);
    else if (!(*guest)->boundDigest.empty())
        reply.status = static_cast<int32_t>(BindAnonStatus::AnonHasBind);
    else if (auto renamed = context.accounts.Rename(accountId, request.user.view(), digestText, context.preparedHash);
             !renamed)
    {
        if (renamed.error().code != AccountStore::NameTaken)
            return ServerFailure(Requests::NewBindUser.name, renamed.error());
        reply.status = static_cast<int32_t>(BindAnonStatus::UserUsed);
    }
    else if (auto bound = records.Bind(accountId, digestText); !bound)
        return ServerFailure(Requests::NewBindUser.name, bound.error());
    else
    {
        reply.status = static_cast<int32_t>(BindAnonStatus::Success);
        context.session.accountName = request.user.str();
    }
    return ReplyOf(reply);
}

bool IsIdentityNumber(std::string_view number)
{
    return number.size() == 18 &&
           std::all_of(number.begin(), number.end() - 1, [](char c) { return c >= '0' && c <= '9'; }) &&
           ((number.back() >= '0' && number.back() <= '9') || number.back() == 'X');
}

ReplyOf<RealNameInfo> RealNameAuth(RealNameReq& request, RequestContext& context)
{
    const int64_t accountId = context.session.accountId.value_or(0);
    LoginRecords records(context.database);
    auto state = records.RealName(accountId);
    if (!state)
        return ServerFailure(Requests::RealNameAuth.name, state.error());
    // Only whether the form is well made counts here; neither the name nor the number is kept.
    if (!request.Name.IsNullOrEmpty() && IsIdentityNumber(request.IDNum.view()))
        state->status = static_cast<int32_t>(ERealNameStatus::Authorized);
    else
        ++state->failCount;
    if (auto saved = records.SetRealName(accountId, *state); !saved)
        return ServerFailure(Requests::RealNameAuth.name, saved.error());
    RealNameInfo reply;
    reply.Status = state->status;
    reply.FailCount = state->failCount;
    reply.IsAdult = state->status == static_cast<int32_t>(ERealNameStatus::Authorized);
    return ReplyOf(reply);
}

/// The stored guides with each of the given ones merged in: a step or guide finished on either side stays
/// finished. The merged ones are stored; finishedNow, when given, gains the steps that only this merge finished.
Result<Ref<ZevGuideListPB>> MergeGuides(RequestContext& context, const ZevGuideListPB& given,
                                        std::set<GuideStepKey>* finishedNow = nullptr)
{
    if (!given.guides.IsNull())
    {
        if (given.guides.Count() > MaxGuides)
            return MakeError("a list of " + std::to_string(given.guides.Count()) + " guides, over " +
                                 std::to_string(MaxGuides),
                             ServerCode::WRONG_PB);
        for (const Ref<GuidePB>& guide : *given.guides)
            if (guide && !guide->steps.IsNull() && guide->steps.Count() > MaxGuideSteps)
                return MakeError("a guide of " + std::to_string(guide->steps.Count()) + " steps, over " +
                                     std::to_string(MaxGuideSteps),
                                 ServerCode::WRONG_PB);
    }
    const int64_t accountId = context.session.accountId.value_or(0);
    LoginRecords records(context.database);
    auto stored = records.Guides(accountId);
    if (!stored)
        return stored.error();
    std::map<int32_t, Ref<GuidePB>> guides;
    std::set<GuideStepKey> finishedBefore;
    std::set<int32_t> changed;
    for (const auto& [index, body] : *stored)
    {
        auto guide = MakeRef<GuidePB>();
        if (auto read = ParseInto(*guide, body); read)
        {
            guides[index] = guide;
            for (const Ref<GuideItemPB>& step : *guide->steps)
                if (step && step->finished)
                    finishedBefore.insert({index, step->step});
        }
    }
    if (!given.guides.IsNull())
        for (const Ref<GuidePB>& guide : *given.guides)
        {
            if (!guide)
                continue;
            Ref<GuidePB>& kept = guides[guide->index];
            if (!kept)
                kept = guide;
            else
            {
                kept->finished = kept->finished || guide->finished;
                if (!guide->steps.IsNull())
                    for (const Ref<GuideItemPB>& step : *guide->steps)
                    {
                        bool found = false;
                        for (const Ref<GuideItemPB>& own : *kept->steps)
                            if (own && step && own->step == step->step)
                            {
                                own->finished = own->finished || step->finished;
                                found = true;
                            }
                        if (!found && step)
                            kept->steps.Add(step);
                    }
            }
            changed.insert(guide->index);
            if (finishedNow && !kept->steps.IsNull())
                for (const Ref<GuideItemPB>& step : *kept->steps)
                    if (step && step->finished && !finishedBefore.contains({kept->index, step->step}))
                        finishedNow->insert({kept->index, step->step});
        }
    if (guides.size() > MaxGuides)
        return MakeError("an account of " + std::to_string(guides.size()) + " guides, over " +
                             std::to_string(MaxGuides),
                         ServerCode::WRONG_PB);
    for (const int32_t index : changed)
    {
        const Ref<GuidePB>& kept = guides[index];
        if (!kept->steps.IsNull() && kept->steps.Count() > MaxGuideSteps)
            return MakeError("a guide of " + std::to_string(kept->steps.Count()) + " steps, over " +
                                 std::to_string(MaxGuideSteps),
                             ServerCode::WRONG_PB);
        // Each guide once, however often the list names it; the request's transaction holds them all.
        if (auto saved = records.SaveGuide(accountId, index, Serialize(*kept)); !saved)
            return saved.error();
    }
    auto list = MakeRef<ZevGuideListPB>();
    for (auto& [index, guide] : guides)
        list->guides.Add(guide);
    return list;
}

// A list over the caps is refused as a bad message; any other failure is the server's.

ReplyOf<ZevGuideListPB> CheckGuide(ZevGuideListPB& request, RequestContext& context)
{
    auto merged = MergeGuides(context, request);
    if (!merged)
        return ServerFailure(Requests::CheckGuide.name, merged.error());
    return ReplyOf(**merged);
}

/// A step earns its rewards once: a list sent again finishes nothing new.
ReplyOf<ZevGuideStepFinishResp> GuideStepFinished(ZevGuideListPB& request, RequestContext& context,
                               const std::vector<GuideStepReward>& rewards)
{
    std::set<GuideStepKey> finishedNow;
    if (auto merged = MergeGuides(context, request, &finishedNow); !merged)
        return ServerFailure(Requests::GuideStepFinished.name, merged.error());
    auto granted = GrantGuideRewards(context, rewards, finishedNow);
    if (!granted)
        return ServerFailure(Requests::GuideStepFinished.name, granted.error());
    return ReplyOf(**granted);
}
} // namespace

void RegisterLoginHandlers(HandlerTable& table, bool realNameCheck, std::vector<GuideStepReward> guideRewards)
{
    table.RegisterTyped<UserLoginRequest>(
        Requests::NewUserLogin,
        [realNameCheck](UserLoginRequest& r, RequestContext& c) -> ReplyOf<UserLoginResponse> { return NewUserLogin(r, c, realNameCheck); },
        Access::Session);
    table.RegisterTyped<RegisterRequest>(
        Requests::NewRegister,
        [realNameCheck](RegisterRequest& r, RequestContext& c) -> ReplyOf<UserLoginResponse> { return NewRegister(r, c, realNameCheck); },
        Access::Session);
    table.RegisterTyped<ZevAnonLoginReq>(
        Requests::NewAnonLogin,
        [realNameCheck](ZevAnonLoginReq& r, RequestContext& c) -> ReplyOf<ZevAnonLoginResp> { return NewAnonLogin(r, c, realNameCheck); },
        Access::Session);
    table.RegisterTyped<ZevGenLoginReq>(
        Requests::GenLogin,
        [realNameCheck](ZevGenLoginReq& r, RequestContext& c) -> ReplyOf<UserLoginResponse> { return GenLogin(r, c, realNameCheck); },
        Access::Session);
    table.RegisterTyped<ZevJOVLoginReq>(
        Requests::JovLogin,
        [realNameCheck](ZevJOVLoginReq& r, RequestContext& c) -> ReplyOf<UserLoginResponse> { return JovLogin(r, c, realNameCheck); },
        Access::Session);
    for (const std::string_view login : {std::string_view(Requests::NewUserLogin.name), Requests::NewRegister.name,
                                         Requests::NewAnonLogin.name, Requests::GenLogin.name, Requests::JovLogin.name})
        table.LogsIn(login);
    table.RegisterTyped<ZevBindUserReq>(Requests::NewBindUser, NewBindUser);
    table.ReadsPasswordTyped<UserLoginRequest>(Requests::NewUserLogin.name,
                                               [](const UserLoginRequest& r) {
                                                   return std::optional(PasswordUse{r.usr.str(), DigestOf(r.pwd)});
                                               });
    table.ReadsPasswordTyped<RegisterRequest>(Requests::NewRegister.name,
                                              [](const RegisterRequest& r) {
                                                  return std::optional(PasswordUse{r.account.str(), DigestOf(r.pwd)});
                                              });
    // A bound account gets a new salt: no account name to look one up by.
    table.ReadsPasswordTyped<ZevBindUserReq>(Requests::NewBindUser.name,
                                             [](const ZevBindUserReq& r) {
                                                 return std::optional(PasswordUse{{}, DigestOf(r.pwd)});
                                             });
    table.RegisterTyped<RealNameReq>(Requests::RealNameAuth, RealNameAuth);
    table.RegisterTyped<ZevGuideListPB>(Requests::CheckGuide, CheckGuide);
    table.RegisterTyped<ZevGuideListPB>(Requests::GuideStepFinished,
                                        [rewards = std::move(guideRewards)](ZevGuideListPB& r, RequestContext& c) -> ReplyOf<ZevGuideStepFinishResp>
                                        { return GuideStepFinished(r, c, rewards); });
}
} // namespace zev::devserver
