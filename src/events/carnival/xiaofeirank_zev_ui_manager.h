/*
 * Plugs one ranking window into the shared JiaNianHuaRanking base through static members it can
 * read by type. The Bind and Init entry points both end in the same BindRank.
 */
#pragma once

#include "core/ref.h"
#include "events/carnival/jia_nian_hua_ranking.h"

namespace zev
{
/// The spending ranking "ui_win_xiaofeirank" (activity types 9 and 21).
class xiaofeirankZevUIManager final : public JiaNianHuaRanking<xiaofeirankZevUIManager>
{
public:
    static constexpr const char* ClassName = "xiaofeirankZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_xiaofeirank";
    static Ref<SecondActivity>& Record() { return JiaNianHuaState::xiaofeirankItems; }
    void BindXiaoFeiRankGift() { BindRank(); }
    void InitXiaoFeiRankGift() { BindRank(); }
};
} // namespace zev
