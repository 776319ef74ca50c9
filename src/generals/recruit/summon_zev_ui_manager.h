#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zev
{
class IResTable;
class SummonWuJiangList;
class UIPageTable;
class ZevSummonSkillProp;
struct WuJiangBase;
/// The summon window "ui_win_summon": the owned and the collectible generals by country tab; the
/// selected one's title, role, quality, abilities, stars, country, skills and soul progress beside
/// its model on a small 3D stage with a bird; a summon when enough of its souls are held.
class summonZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> wuJiangName;
    std::vector<Handle<GameObject>> stars;
    Handle<ui::Sprite> talent;
    Handle<ui::Sprite> country;
    std::vector<Handle<ZevSummonSkillProp>> skills;
    Handle<ui::Slider> slider;
    std::vector<Handle<ui::Slider>> wuJAbilitySliders;
    Handle<ui::Label> soulCount;
    Handle<GameObject> summonBtn;
    Handle<SummonWuJiangList> wuJiangList;
    Handle<GameObject> goDetail;
    Handle<GameObject> goHint;
    Handle<GameObject> result;
    Handle<GameObject> goContinue;
    Handle<GameObject> goContinueHint;
    Handle<GameObject> allHint;
    Handle<GameObject> weiHint;
    Handle<GameObject> shuHint;
    Handle<GameObject> wuHint;
    Handle<GameObject> qunHint;
    Handle<GameObject> stretch;
    Handle<ui::Label> btnLabel;
    Handle<ui::Label> pos;
    Handle<ui::Label> qualityLv;
    Handle<ui::Sprite> qualityIcon;
    Handle<UIPageTable> pageTable;
    Handle<GameObject> backgroundObj;
    List<Ref<WuJiangBase>> wujiangs = List<Ref<WuJiangBase>>::New();
    List<Ref<WuJiangBase>> curPosWuJiangs = List<Ref<WuJiangBase>>::New();
    Handle<GameObject> currentObj;
    Handle<GameObject> cfwCam;
    Ref<WuJiangBase> currentWuJiang;
    int32_t checkIndex = 0;
    Ref<IResTable> actorTbl;
    bool showRandomAction = false;
    bool reload3d = true;
    bool needCheckCur = false;
    int32_t curCountry = 4;
    std::unordered_map<int32_t, List<Ref<WuJiangBase>>> wuJCache;

    static constexpr const char* Group = "summon";
    static constexpr const char* Stage = "dl";

    void ZevInitOther() override;
    void ZevDoActive() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDoShowUI() override;
    void ZevDoShow3D() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void OnPageChange(int32_t index, const Handle<GameObject>& target);
    void OnSummonBtnZevClick(const Variant& sender);
    void OnShowSkillBtnZevClick(const Variant& sender);
    void OnAddZevClick(const Variant& sender);
    void OnBackgroundZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    void ZevUpdateWuJiangList();
    void ZevLoadWuJiangDetail(const Ref<WuJiangBase>& wuJ);
    void ZevDoUpdateValue();
    void MoveBefore();
    void MoveNext();
    /// The index in wujiangs of the general so named, made current; 0 and no change when none is.
    int32_t FindIndex(const Text& name);
    /// Whether the soul count reaches the summon price; a toast "summonsoulnotenough" otherwise.
    bool ZevCheckSoul();

    void ZevReload3DWuJiang();
    void ZevLoad3DWuJiang(const Ref<WuJiangBase>& wuJ);
    void ZevRecycle3DModel();

private:
    void Rebuild(const List<Ref<WuJiangBase>>& owned);
    void ZevLoadWuJCache();
    void ZevLoadValue();
    void ShowStage();
    void SelectIn(const List<Ref<WuJiangBase>>& list, int32_t index);
};
} // namespace zev
