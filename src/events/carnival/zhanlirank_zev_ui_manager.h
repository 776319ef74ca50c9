/*
 * Gives the shared JiaNianHuaRanking base the names and the record slot of one ranking window.
 * Record returns a reference, so an assignment through it changes the shared JiaNianHuaState.
 */
#pragma once

#include "core/ref.h"
#include "events/carnival/jia_nian_hua_ranking.h"

namespace zev
{
/// The fighting-power ranking "ui_win_zhanlirank" (activity types 10 and 20).
class zhanlirankZevUIManager final : public JiaNianHuaRanking<zhanlirankZevUIManager>
{
public:
    static constexpr const char* ClassName = "zhanlirankZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_zhanlirank";
    static Ref<SecondActivity>& Record() { return JiaNianHuaState::zhanlirankrankItems; }
    void BindZhanLiRankGift() { BindRank(); }
    void InitZhanLiRankGift() { BindRank(); }
};
} // namespace zev
