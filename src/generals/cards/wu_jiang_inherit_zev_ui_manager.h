#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/routine.h"
#include "generals/cards/bonus_records.h"
#include "generals/cards/inherit_attribute.h"
#include "generals/cards/wu_jiang_inherit_list.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class UI3DFX;
struct ExclusiveWeapon;
struct WuJiangBase;
struct WuJiangInheritResp;
struct ZevWuJiang;
/// The inheritance window ("ui_win_WuJiangInherit"): two slots filled from the owned generals, the server's
/// preview of both after the change with the differences, the stone cost and the inheritance itself,
/// whose numbers run from the old to the new values over 1 s of frame time. Opened with [the detail
/// window's general], which fills the left slot. What passes between the two is the server's decision.
class WuJiangInheritZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_WuJiangInherit";
    static constexpr Vector3 LEFT_POS{2, 0.7f, 0};
    static constexpr Vector3 RIGHT_POS{-2, 0.7f, 0};
    /// The attribute lines of a slot, in the order of their labels.
    static constexpr std::size_t Lines = 9;

    struct Side
    {
        Handle<GameObject> addPanel, wuJiangBtn, starPanel, nameObj;
        Handle<UI3DFX> addFx;
        Handle<ui::Label> name, level, fight;
        /// life, hurt, normalDefense, magicDefense, hit, dodge, crit, defcrit, intimacy.
        std::array<Handle<ui::Label>, Lines> values, adds;
        Ref<WuJiangBase> general;
        WuJiangAttribute before, later;
    };

    Side left, right;
    Handle<GameObject> _selectWuJiangPanel, _backPanel, _scrollView, costObj;
    Handle<ui::Label> _inheritCost;
    Handle<WuJiangInheritList> _wuJiangList;
    Handle<GameObject> _cfwCam, _ruleObj;
    int32_t _from = 1;
    bool _isAttributeChanging = false;
    Vector3 _3DPos{};
    WuJiangBonusRecords bonus; ///< the team bonuses, the weapons and the preview weapons
    List<int32_t> _wuJiangInheritCostArr = List<int32_t>::New();
    Text _inheritItemId;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("Inherit"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoEnable() override;
    void ZevDeActive() override;
    /// Deactivation ends the window's routines: a change cut off there ends on its later values.
    void OnDisable() override;

    void OnLeftAddBtnZevClick(const Variant&);
    void OnRightAddBtnZevClick(const Variant&);
    void OnLeftWuJiangBtnZevClick(const Variant&);
    void OnRightWuJiangBtnZevClick(const Variant&);
    void OnSelectedPanelCloseBtnZevClick(const Variant&);
    void OnInheritBtnZevClick(const Variant&);
    void OnBuyBtnZevClick(const Variant&);
    void OnRuleBtnZevClick(const Variant&);
    void OnRuleCloseZevClick(const Variant&);
    void OnCloseBtnZevClick(const Variant&);

    void OnWuJiangItemClick(const Ref<WuJiangBase>& wuJ);
    void InitWuJiang(const Ref<WuJiangBase>& wuJ);
    void OnConfirmBtnClick();
    void LoadConfirmPanelInfo();
    [[nodiscard]] int32_t GetWuJiangInheritCost() const;
    [[nodiscard]] bool GetForgeRestTime(const Text& wuJiangName) const;
    [[nodiscard]] static Text GetWuJiangName(const WuJiangBase& wuJiang);
    void UpdateWeaponCache(const List<Ref<ExclusiveWeapon>>& exclusiveWeaponsInfo);
    void UpdateTempWeaponCache(const List<Ref<ExclusiveWeapon>>& exclusiveWeaponsInfo);
    /// The difference text of two values: gain green with "+", loss red, none a grey dash.
    [[nodiscard]] static std::string GetAttributeValue(float before, float later);
    /// The actions of the inheritance model: cells 4, 5, 6 of the general's "startAni" row that are not
    /// empty, then its "mainAni" "kneel" cell, even when empty.
    [[nodiscard]] static List<Text> InheritActions(const Text& wuJiangName);
    /// The attribute change of a performed inheritance (isShow), or the preview's differences.
    static Routine StartChangeAttributes(Handle<WuJiangInheritZevUIManager> self, bool isShow);
    /// Shows the side's level, lines, name holder and stars.
    void LoadInfo(Side& side, const WuJiangAttribute& att);
    void LoadAttributesInfo(Side& side, const WuJiangAttribute& att);

private:
    void OpenSelection(int32_t from);
    void FillSlot(Side& side, const Ref<WuJiangBase>& wuJ, const Ref<ZevWuJiang>& detail, bool fromList);
    void SendPreview();
    void OnInheritReply(const Ref<WuJiangInheritResp>& resp);
    void Load3D(const Ref<ZevWuJiang>& wuJiang, Vector3 pos);
    void FillDifferences(Side& side);
    /// The change cut off: the later values stand and input works again.
    void EndChange();
    [[nodiscard]] WuJiangAttribute Attributes(const Ref<ZevWuJiang>& detail) const;
};
} // namespace zev
