#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/pvp/rank/zev_single_rank_list.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevRankPlayerInfo;
namespace ui
{
class Label;
} // namespace ui

/// The shared window of one ranking, "ui_win_singlerank": the opener has the rows already. Parameters: [the
/// ranking kind (any value whose text is a whole number), the rows (shared list of ZevRankPlayerInfo), the value
/// format, optionally a row handler (shared DetailAction)]. Without a handler a row opens the player detail,
/// asking for the generals first when the row lacks them; the kinds without a detail ignore clicks.
class singlerankZevUIManager final : public UIManager
{
public:
    using DetailAction = std::function<void(Ref<ZevRankPlayerInfo>)>;
    static constexpr const char* Group = "RankGroup";

    Handle<ZevSingleRankList> rankList;
    Handle<ui::Label> title;
    int32_t type = 0;
    List<Ref<ZevRankPlayerInfo>> players = List<Ref<ZevRankPlayerInfo>>::New();
    Text valFormat = Text("");
    DetailAction onDetailEvent;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void OnDetailZevClick(const Ref<ZevRankPlayerInfo>& player);
    void OnCloseBtnZevClick(const Variant& sender);

    /// Kinds whose rows open nothing: limit boss, big millionaire, the two guoguan rankings, legion hunt.
    [[nodiscard]] static bool IsClickless(int32_t type);
    /// A parameter's text as a whole number; 0 and a log for text that is no number.
    [[nodiscard]] static int32_t KindOf(const Variant& value);

private:
    void OpenDetail(const Ref<ZevRankPlayerInfo>& player);
};
} // namespace zev
