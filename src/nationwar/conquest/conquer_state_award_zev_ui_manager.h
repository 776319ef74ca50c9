#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class ZevConquerStateAwardItem;
class ZevConquerStateAwardList;
struct ZevCityAward;
struct ZevCityAwardItem;
struct ZevDifficultyStateAward;
struct ZevRespGetStatePassAward;
struct ZevRespStatePassAwardInfo;
struct ZevRewardItem;
struct ZevStateDso;
namespace ui
{
class Label;
}

/// The pass awards of one conquest state at one difficulty "ui_win_ConquerStateAward", a popup over the conquest
/// map: the state's reward in four cells and a row per city, each claimed once ("reqGetStatePassAward"); a city
/// not yet passed leads back to the map's city. Parameters: [0] the state's `ZevStateDso`, [1] the
/// "reqStatePassAwardInfo" reply, [2] the map's refresh action (taking the state id), [3] the difficulty.
/// Without an entry for that difficulty the cells and the city list stay empty and the state button disabled.
class ConquerStateAwardZevUIManager final : public UIManager
{
public:
    using RefreshAction = std::function<void(int32_t stateSid)>;

    static constexpr const char* Group = "ConquerStateAward";
    static constexpr std::size_t StateSlots = 4;

    Ref<ZevStateDso> state;
    Ref<ZevRespStatePassAwardInfo> statePassAwardInfo;
    RefreshAction refresh;
    int32_t currentDifficultAward = 0;
    Ref<ZevDifficultyStateAward> currentDifficultStateAward;
    List<Ref<ZevRewardItem>> stateItems = List<Ref<ZevRewardItem>>::New();
    std::array<Handle<ZevConquerStateAwardItem>, StateSlots> stateAwards;
    Handle<ZevConquerStateAwardList> StateAwardScrollList;
    Handle<GameObject> stateBtn;
    Handle<ui::Label> state_label;
    Handle<ui::Label> title_label;
    Handle<ui::Label> difficulty;
    Handle<GameObject> viewObj;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue();
    void OnStateRewardClick(const Variant& sender);
    void OnCityAwardZevClick(const Ref<ZevCityAwardItem>& item);
    void OncloseZevClick(const Variant& sender);
    /// Claims the state reward (`cityAward` null, `citySid` 0) or a city's.
    void ZevReceiveAward(int32_t difficultyId, int32_t stateSid, const Ref<ZevCityAward>& cityAward, int32_t citySid);
    [[nodiscard]] List<Ref<ZevRewardItem>> GetStateRewardItem() const;
    [[nodiscard]] static List<Ref<ZevRewardItem>> GetCityRewardItem(const Ref<ZevCityAward>& cityAward);

private:
    void OnAwardReceived(const Ref<ZevRespGetStatePassAward>& reply, const Ref<ZevCityAward>& cityAward,
                         const List<Text>& ownedBefore);
};
} // namespace zev
