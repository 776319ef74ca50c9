#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "modes/challenge/bagua/zev_ba_gua_yao_shui_list.h"
#include "modes/challenge/bagua/zev_ba_gua_yin_yang_prop.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <vector>

namespace zev
{
class SkeletonPlayer;
class UI3DFX;
struct ZevBaGuaItem;
struct ZevBaGuaLevelUpResp;
struct ZevBaGuaYaoShui;
struct ZevBaGuaYinYangInitResp;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The eight-trigram board "ui_win_baguayinyang": nine slots (the centre is type 8) raised with potions or the
/// server's two level-ups; a trigram may rise only a server-given margin above the centre. The server owns the
/// rules; the window shows its last board state.
class BaGuaYinYangZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "baguayinyang";
    static constexpr int32_t YinYangType = 8;
    static constexpr const char* SkeletonPath = "window/center/window/expAdd/success/success/content/LevelUp/Uplog";

    Handle<GameObject> jingyanWindow, maxObj, fromObj, toObj, levelUpSuccess, levelUpOnceBtn, autoLevelUpBtn,
        changeoverBtn, fightAddPanel;
    std::vector<Handle<ZevBaGuaYinYangProp>> hexagramList;
    Handle<ZevBaGuaYaoShuiList> yaoShuiList;
    Handle<ui::Label> hexagram, desLabel, curLevel, exp, fromLevel, fromAddVal, toLevel, toAddVal, levelUpFromLevel,
        levelUpFromAddVal, levelUpToLevel, levelUpToAddVal, fightAdd;
    Handle<ui::Sprite> expIcon;
    Handle<UI3DFX> baguaFx;
    Handle<SkeletonPlayer> skeleton;
    Handle<GameObject> ruleObj;
    Ref<ZevBaGuaYinYangInitResp> myResp;
    Ref<ZevBaGuaItem> curBaGuaItem;
    int64_t oldFight = 0;
    int64_t newFight = 0;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;

    void ZevOnSelectClick(int32_t index, const Ref<ZevBaGuaItem>& item);
    void ZevLoadValue();
    void ZevBindTrainDetail();
    void ZevLoadItems();
    void ZevLoadYaoShui(bool isYinYang);
    [[nodiscard]] int32_t ZevGetCurYinYangLevel() const;
    /// The refusal's localization key, or empty when the level-up may be asked for.
    [[nodiscard]] Text ZevRefusal() const;
    bool ZevCheckLevelUpStatus();
    void OnYaoShuiZevClick(const Ref<ZevBaGuaYaoShui>& yaoShui);
    void ZevZevOnYaoShuiAdd(const Ref<ZevBaGuaYaoShui>& yaoShui);
    void ZevLevelUp(const Text& name);
    void ZevLevelUpOnce(bool isAuto);
    void ZevOnLevelUpFinished(const Ref<ZevBaGuaLevelUpResp>& resp);

    void OnLevelUpOneBtnZevClick(const Variant& sender);
    void OnAutoLevelUpBtnZevClick(const Variant& sender);
    void OnChangeOverBtnZevClick(const Variant& sender);
    void OnLevelUpBtnZevClick(const Variant& sender);
    void OnLevelupCloseZevClick(const Variant& sender);
    void OnSuccessStretchZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnFightBaZhenTuZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    /// A bonus as shown: plain for the centre, with "%" for a trigram.
    [[nodiscard]] static std::string AddValText(double value, bool isYinYang);

private:
    void ShowSuccess(const ZevBaGuaItem& before, const ZevBaGuaItem& after);
    static Routine FightAdd(Handle<BaGuaYinYangZevUIManager> self);
};
} // namespace zev
