#pragma once

#include "devserver/guide/guide_rewards.h"

#include <string_view>
#include <vector>

namespace zev::devserver
{
class HandlerTable;

/// The login side: "newUserLogin" (logs the session into an account, creating the account on first use),
/// "newRegister" (refuses a taken name), "newAnonLogin" (one guest account per device id; a bound one answers its
/// name and digest), the publisher login, "jovLogin" (one account per Jov user id, answered as the publisher
/// login), "newBindUser", "realNameAuth", and the guide progress "CheckGuide" and "GuideStepFinished". With
/// realNameCheck the login replies carry the account's real-name state; without it, every account counts as a
/// verified adult. A step that a "GuideStepFinished" finishes first earns its guideRewards, which the reply
/// carries.
/// The login's options: login replies carry each account's real-name state (otherwise every account is a verified
/// adult), and what finishing a guide step earns the first time (none by default).
struct LoginOptions
{
    bool realNameCheck = false;
    std::vector<GuideStepReward> guideRewards;
};

void RegisterLoginHandlers(HandlerTable& table, bool realNameCheck = false,
                           std::vector<GuideStepReward> guideRewards = {});
} // namespace zev::devserver
