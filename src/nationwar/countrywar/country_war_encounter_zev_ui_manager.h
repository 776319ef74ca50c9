#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class WuJiangItem;
class ZevReceivedItemScrollList;
struct CountryWarFormation;
struct CountryWarPersonEvent;
struct CountryWarStartPersonEventReq;
struct CountryWarStartPersonEventResp;

/// "ui_win_CountryWarEncounter": the personal event holding a war team, opened by the map with [event, held
/// team]. Object 0 the reward rows, objects 1 to 5 the opponent's generals. Fighting starts the event's battle;
/// every way to close asks whether to give the event up.
class CountryWarEncounterZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CountryWarEncounter";

    Handle<ZevReceivedItemScrollList> m_DropRewardList;
    std::vector<Handle<WuJiangItem>> m_EnemyFormation;
    Ref<CountryWarFormation> m_FormationInfo;
    Ref<CountryWarPersonEvent> m_EventInfo;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void BindValue();
    void OnFightBtnZevClick(const Variant& sender);
    void OnGiveUpBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void OnFight(const Ref<CountryWarStartPersonEventResp>& reply, const Ref<CountryWarStartPersonEventReq>& req);
    [[nodiscard]] Text HeldTeamName() const;
};
} // namespace zev
