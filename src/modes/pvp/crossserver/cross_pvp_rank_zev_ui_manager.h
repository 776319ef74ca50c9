/*
 * Declares the popup that lists ranking rows given by its opener; the rows are stored on init and
 * passed to the list widget once its row asset is cached.
 */
#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/pvp/crossserver/zev_cross_pvp_rank_list.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevCrossRank;

/// The current season's ranking "ui_win_CrossPvpRank". Parameter: [the ranking rows]. Sends nothing.
class CrossPvpRankZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CrossPvpRank";

    Handle<ZevCrossPvpRankList> rankList;
    // Starts empty rather than null and is replaced on each init, before the list is filled.
    List<Ref<ZevCrossRank>> players = List<Ref<ZevCrossRank>>::New();

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
