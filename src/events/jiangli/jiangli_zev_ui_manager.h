#pragma once

#include "core/list.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
class UI3DFX;
class ZevJiangLiList;

/// The reward centre "ui_win_jiangli": the visible tabs of table "jiangli" on the left, the chosen tab's panel
/// in the content area. A panel is created on its first choice, kept while the window lives and shown (and
/// reloaded) again on later choices. Other windows choose a tab by id through ZevOnJiangLiItemZevClick.
/// Template: object 0 the tab list, object 1 the content area; effect 0 the lantern.
class jiangliZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "jiangli";
    static constexpr const char* RowTemplate = "ui_item_jiangli";

    /// The tab list's depth; the panels lie above it.
    [[nodiscard]] static int32_t depth();
    static void SetDepth(int32_t value);

    Handle<ZevJiangLiList> jiangLiList;
    Handle<UI3DFX> denglong;
    Handle<GameObject> window;
    List<int32_t> tabIds = List<int32_t>::New();
    int32_t currentId = 0;
    Handle<GameObject> currentObj;
    Handle<GameObject> firstPayGiftObj, monthCardObj, lifeTimeCardObj, payGiftObj, vipGiftObj, growthFundObj,
        giftCodeObj, levelGiftObj, loginGiftObj, lookForGiftObj, payDayGiftObj, caiShenObj, fightRewardObj,
        dailyPayGiftObj, spendgoldGiftObj, HuntSoulGiftObj, HanHuaObj;

    /// Whether a tab id is listed now (12 and 13 never; 0, 5, 7 to 11, 14 and 17 by the facade's checks).
    [[nodiscard]] static bool IsTabShown(int32_t id);

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoEnable() override;
    void ZevDoAfterEnable() override;
    void ZevDoShow3D() override;
    void ZevdoUnhide() override;
    void ZevDeActive() override;
    void ZevAfterReloadValue() override;

    void ZevLoadValue();
    void ZevUpdateValue();
    void ZevOnJiangLiItemZevClick(int32_t id);
    /// Hides every cached panel that is shown and is not currentObj.
    void ZevChangeWindow();
    void ZevHideObj(const Handle<GameObject>& obj);
    void OnCloseBtnZevClick(const Variant& sender);
    /// The handler other windows invoke by name with the tab id.
    void OnJiangLiItemVariant(const Variant& id);

private:
    /// The cache field of a tab's panel, or null for a tab without one.
    Handle<GameObject>* CacheOf(int32_t id);
    void OnPanelShown(int32_t id, GameObject* panel);
    static Routine ShowContentLater(Handle<jiangliZevUIManager> self);
    bool choosing = false; // the tab list reports the choice that ZevOnJiangLiItemZevClick makes itself
};
} // namespace zev
