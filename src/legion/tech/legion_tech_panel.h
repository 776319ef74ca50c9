#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
class SkeletonPlayer;
class ZevLegionTechList;
class ZevgetexpresultProp;
struct ZevLegionInfo;
struct ZevLegionResearch;
struct ZevLegionResearchResult;
struct ZevLegionResearchResp;
struct ZevLegionTech;
struct ZevLegionTechResp;
struct ZevListLegionResearchResp;
/// The technology detail and its research, as the technology window and the embeddable panel both show them:
/// the list, the chosen technology's bonus now and next with its experience bar, the three research ways with
/// the count, the checks before a research, the two requests and the display of their results. `Base` is the
/// behaviour the class is (a window or a plain component).
template <class Base> class LegionTechPanel : public Base
{
public:
    static constexpr int32_t FloatSlots = 7;

    Ref<ZevLegionTechResp> legionTech;
    Ref<ZevLegionInfo> legionInfo;
    /// The very record inside legionTech's list, so its updates reach the panel.
    Ref<ZevLegionTech> currentTech;
    Ref<ZevLegionResearch> gongxian, yuanbao, lingpai;
    int32_t legionResearchType = -1;
    int32_t condNum = 1;
    int32_t floatIndex = 0;
    int64_t oldFight = 0;
    int64_t newFight = 0;

    Handle<ui::Label> techName, desc, exp, level, fromLevel, fromAddVal, toLevel, toAddVal, upfromLevel, upfromAddVal,
        uptoLevel, uptoAddVal, fightAdd, lingpaiNeedVal, yuanbaoNeedVal, gongxianNeedVal, researchLabe, needCount,
        condNumLable;
    Handle<ui::Sprite> icon, upIcon, expIcon, needIcon;
    Handle<ZevLegionTechList> techList;
    Handle<GameObject> fromObj, toObj, maxLevel, success, upfromObj, uptoObj, fightAddPanel, gonaxianBtn, yuanbaoBtn,
        lingoaiBtn, research;
    std::array<Handle<ZevgetexpresultProp>, FloatSlots> expList;
    Handle<ui::Toggle> gongxiantoggle, yuanbaotoggle, lingpaitoggle;
    Handle<OnClickWrapper> researchBtn, addValBtn, reduceValBtn, upClose;
    Handle<ui::Input> input;
    Handle<SkeletonPlayer> skeleton;

    void OnTechZevClick(const Ref<ZevLegionTech>& tech);
    void ZevbindTechDetail();
    void ZevrefreshResearchBtnStatus();
    void ZevUpdateValue();
    void ZevOnGongxianResearchType();
    void ZevOnYuanbaoResearchType();
    void ZevOnLingpaiResearchType();
    void OnValueAddZevClick(const Variant& sender);
    void OnValueReduceZevClick(const Variant& sender);
    void OnInputChang();
    void OnResearchZevClick(const Variant& sender);
    void ClosesSuccessClick(const Variant& sender);

    /// The checks in order; the first that fails shows its toast and nothing is sent.
    void ZevResearch(int32_t researchType, int32_t count);
    void ZevDoResearch(int32_t researchType, int32_t count);
    void ZevShowFightAdd();

    /// What a research remembers of the technology when it is sent.
    struct Sent
    {
        int32_t researchType = 0;
        int32_t oldLevel = 0;
        double oldVal = 0;
        float oldRate = 0;
    };
    void OnResearchReply(const Sent& sent, const Ref<ZevLegionResearchResp>& reply);
    void OnResearchtenReply(const Sent& sent, const Ref<ZevListLegionResearchResp>& reply);

protected:
    /// Takes the widgets by container index and wires them.
    void TakeWidgets();
    /// Binds the list to the technologies, checks the first (which fills the detail) and, unless a way is chosen,
    /// chooses the token way first (`wayFirst`) or after the list.
    void BindTechs(bool wayFirst);

private:
    void ChooseWay(int32_t way);
    void ShowCount();
    void OnToggle(ui::Toggle* toggle);
    void OnCountTyped(ui::Input* field);
    /// The level-up panel after a rise from `sent`; `playSkeleton` after several researches.
    void ShowLevelUp(const Sent& sent, bool playSkeleton);
    void StartExpMoving(const Sent& sent, bool showFight);

    using Self = LegionTechPanel<Base>;
    static Routine expMoving(Handle<Self> self, int32_t oldLevel, float oldRate, std::function<void()> onFinished);
    static Routine floatExp(Handle<Self> self, int32_t num, List<Ref<ZevLegionResearchResult>> results);
    static Routine floatExpOne(Handle<Self> self, int32_t exp, int32_t multiple);
    static Routine CloseSuccess(Handle<Self> self);
    static Routine FightAdd(Handle<Self> self);
};

extern template class LegionTechPanel<UIManager>;
extern template class LegionTechPanel<Behaviour>;
} // namespace zev
