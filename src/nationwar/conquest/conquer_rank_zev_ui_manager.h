#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

namespace zev
{
class ZevConquerRankList;
struct ZevRespZlzyRankInfo;
namespace ui
{
class Label;
}

/// The conquest ranking "ui_win_ConquerRank", a popup over the conquest map: the ranked players as the server
/// sent them and the player's own place, level and power. Parameter: [0] the "reqZlzyRank" reply.
class ConquerRankZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "conquerRank";
    /// An own place beyond this is shown as unranked.
    static constexpr int32_t RankedPlaces = 100;

    Ref<ZevRespZlzyRankInfo> conquerRank;
    Handle<ZevConquerRankList> conquerRankList;
    Handle<GameObject> unRank;
    Handle<ui::Label> myRank;
    Handle<ui::Label> myLevel;
    Handle<ui::Label> myPower;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue();
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
