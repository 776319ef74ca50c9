#pragma once

#include "api/formation_records.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/variant.h"
#include "generals/formation/formation_screen_of.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang.h"
#include "modes/pvp/melee/melee_pvp_formation_wu_jiang_list.h"
#include "modes/pvp/melee/zev_melee_formation_limit_list.h"
#include "modes/pvp/melee/zev_melee_pvp_limit_item.h"

#include <functional>
#include <vector>

namespace zev
{
struct WuJiangBase;
struct ZevFormation;
struct ZevMeleePVPEquipInfo;
struct ZevMeleePvpMode;
struct ZevWuJiang;
namespace ui
{
class Button;
class Label;
} // namespace ui

/// The melee team "ui_win_MeleePvpFormation": the mode's conditions, the excluded generals marked, the melee
/// fight values of the melee equipment state, one-key equipment and the melee general detail. Parameters:
/// [ZevFormation, ZevMeleePvpMode, fight action (a shared std::function<void(const VariantList&)>), a caption
/// it does not read, optionally a check over the slot names (a shared FormationCheck)]. The fight action gets
/// [the placed-names list, strategist-skill ids].
class MeleePvpformationZevUIManager final
    : public FormationScreenOf<ZevMeleePVPFormationWuJiang, MeleePVPFormationWuJiangList,
                               FormationWithWiseSkillZevUIManager<ZevMeleePVPWuJiangEx>>
{
public:
    using FormationCheck = std::function<bool(const List<Text>&)>;

    Ref<ZevMeleePvpMode> mode;
    Ref<ZevMeleePVPEquipInfo> initResp;
    Ref<ZevFormation> formation;
    FormationCheck formationCheck;
    Handle<GameObject> content;
    Handle<ZevMeleeFormationLimitList> limitList;
    Handle<GameObject> equipObj;
    Handle<ui::Button> changeEquipBtn;
    Handle<ui::Label> joinCount;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("MeleePvpFormation"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    bool isSkipSelect(const RowRef& wuJiang) override;
    [[nodiscard]] int32_t MaxWuJiangCount() const override;
    void LoadFightBtn(int64_t fightVal) override;
    void SortWuJiangList(List<RowRef>& rows) override;
    bool CheckHasFormationWujiang() override;
    void DoFightClick() override;

    /// The fight values from melee records: the list entries' stored fight and the placed sum.
    void ZevRefreshFromation(const List<Ref<ZevWuJiang>>& wujiangs);

    void OnchangeEquipBtnZevClick(const Variant& sender);
    void OnlimitBtnZevClick(const Variant& sender);
    void OndetailZevClick(const Variant& sender);
    void OnyijianZevClick(const Variant& sender);
    void OnstretchZevClick(const Variant& sender);

    /// True when the general may be placed under the mode.
    [[nodiscard]] static bool checkModeWujiang(const WuJiangBase& wuJiang, const ZevMeleePvpMode& mode);
    [[nodiscard]] static bool checkPosType(int32_t modeValue, int32_t code);
    [[nodiscard]] static bool checkHurtType(int32_t modeValue, int32_t code);
    [[nodiscard]] static bool checkGender(int32_t modeValue, int32_t code);
    /// The gender code of a general: 2 when the "isgirl" cell of "actor" is set, else 1 (an empty cell too).
    [[nodiscard]] static int32_t checkGender(const Text& wuJiangName);
    [[nodiscard]] static bool checkWuJiang(const List<Text>& names, const Text& name);
    [[nodiscard]] static bool checkCountry(const List<int32_t>& countries, int32_t country);
    /// The conditions rows of a mode: countries, hurt type, gender, position, named generals.
    [[nodiscard]] static List<Ref<ZevlimitMode>> MeleeModeToLimitMode(const ZevMeleePvpMode& mode);

private:
    [[nodiscard]] bool HasPlaced() const;
    /// The strategist skills of the stored line-up, and only the slots the mode takes.
    void ShowSkillsAndSlots();
    void ShowConditions();
};
} // namespace zev
