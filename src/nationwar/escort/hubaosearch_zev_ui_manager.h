#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class Routine;
class WuJiangItem;
struct ZevHuBaoResp;
struct ZevHuBaoSearchResp;
/// The convoy a search found "ui_win_hubaosearch": the opponent's level, name, fight power, generals, skills and
/// boss, the goods a robbery can take and the cost of searching again. A robbery can start for one minute after
/// each search. Parameters: [search reply, escort state, windows to go back when the battle starts, optionally
/// the player id that searching again asks for].
class hubaosearchZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* Group = "HuBaoSearch";
    static constexpr const char* TimeRoutine = "ShowTime";
    static constexpr size_t SlotCount = 5;

    Handle<ui::Label> level;
    Handle<ui::Label> title;
    Handle<ui::Label> fight;
    Handle<ui::Label> canRobVal;
    Handle<ui::Sprite> canRobIcon;
    Handle<ui::Label> searchMoney;
    Handle<ui::Button> searchBtn;
    Handle<ui::Button> robBtn;
    Handle<ui::Label> time;
    std::vector<Handle<WuJiangItem>> wuJiangs;
    Ref<ZevHuBaoSearchResp> myResp;
    Ref<ZevHuBaoResp> hubaoResp;
    int32_t expirationTime = 60000;
    Text robPlayerId = Text("");
    int32_t backLevel = 0;
    int32_t endTime = 0;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDeActive() override;
    void ZevDoAfterEnable() override;
    void ZevDoEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue();
    /// The countdown's text: whole minutes and seconds, each of two digits.
    [[nodiscard]] static std::string TimeText(int32_t ms);
    static Routine ShowTime(Handle<hubaosearchZevUIManager> self);
    void OnSearchZevClick(const Variant& sender);
    void OnRobZevClick(const Variant& sender);
    /// [names by slot, strategist ids, their records], as the formation window calls back.
    void ZevOnFormationFight(const VariantList& obj);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void RestartTime();
};
} // namespace zev
