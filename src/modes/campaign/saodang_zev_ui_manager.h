#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
class ZevBattleEndItemList;
class ZevBattleEndPVEWuJiangList;
struct ActivityPveInitResp;
struct ActivityXiaoGuan;
struct ZevBattleEndResp;
struct ZevHengSaoDaGuanInfo;
struct ZevHengSaoXiaoGuanInfo;
struct ZevLieZhuanXiaoGuan;
struct ZevQunXiongDaGuanInfo;
struct ZevQunXiongXiaoGuanInfo;
struct ZevXiaoGuan;
namespace ui
{
class Label;
} // namespace ui

/// The sweep modes: which stage record the sweep window holds and which requests it sends.
enum class ZevESaodangType : int32_t
{
    pve = 0,
    liezhuan = 1,
    hengsao = 2,
    qunxiong = 3,
    activityPve = 4,
};

/// The sweep window "ui_win_saodang": clears a won stage once or many times without a fight and shows the
/// gains, the team's new levels and kills, and the drops; buys attempts in the campaign and the biographies.
/// Parameters: [0] the mode, [1] the mode's cached stage or chapter, [2] the opener's redraw (may be none),
/// [3] by mode: the general's name, the hengsao stage, the qunxiong chapter, the activity's state.
class saodangZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "saodang";

    ZevESaodangType saodangType = ZevESaodangType::pve;
    Ref<ZevXiaoGuan> pveXiaoguan;
    Ref<ZevLieZhuanXiaoGuan> liezhuanXiaoguan;
    Ref<ZevHengSaoDaGuanInfo> hengsaoDaGuan;
    Ref<ZevHengSaoXiaoGuanInfo> hengsaoXiaoGuan;
    Ref<ZevQunXiongXiaoGuanInfo> qunxiongXiaoguan;
    Ref<ZevQunXiongDaGuanInfo> qunxiongDaguan;
    Ref<ActivityXiaoGuan> activityXiaoguan;
    Ref<ActivityPveInitResp> activityPveInitResp;
    Text wujiangName = Text("");
    Action OnBackChange;
    Ref<ZevBattleEndResp> battleEndResp;
    bool canBuy = false;
    int32_t activityleaveCount = 0;
    int32_t activityCount = 0;

    Handle<ZevBattleEndItemList> itemList;
    Handle<ZevBattleEndPVEWuJiangList> wujiangList;
    Handle<GameObject> goAdd;
    Handle<ui::Label> expAdd, moneyAdd, saodangTitle, saodang10Title, saodanglingCount, leaveCountLabel, desTitle,
        cunsume;
    Handle<GameObject> saodang, saodang10, reset;
    Handle<GameObject> activityObj;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoEnable() override;
    void ZevDoAfterEnable() override;
    void ZevDeActive() override;
    void ZevAfterReloadValue() override;

    void InitValue();
    void SetButtonActive(int32_t leaveCount, int32_t needPower, int32_t totalCount);
    void CalcSaodangCount();
    void InitWujiangList(const List<Text>& names);
    void LoadWujiangList(const Ref<ZevBattleEndResp>& result);
    void LoadItemList(const Ref<ZevBattleEndResp>& result);
    void LoadValue(const Ref<ZevBattleEndResp>& result);
    bool CheckHengsaoLeaveCount();
    bool CheckQunXiongLeaveCount();

    void OnCloseZevClick(const Variant& sender);
    void OnSaoDangZevClick(const Variant& sender);
    void OnSaoDang10ZevClick(const Variant& sender);
    void OnResetZevClick(const Variant& sender);

private:
    /// Sends the mode's sweep of `count`; `multi` adds the count toast to a won reply.
    void Send(int32_t count, bool multi);
    void Answered(const Ref<ZevBattleEndResp>& result, bool multi);
    [[nodiscard]] Action Refresh();
};
} // namespace zev
