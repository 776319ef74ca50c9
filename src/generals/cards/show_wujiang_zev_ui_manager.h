#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/popups/zev_show_wujiang_item.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace zev
{
class DetailAnimator;
class UI3DFX;
/// The reveal "ui_win_showwujiang": the generals just gained, one at a time, each with its model
/// greeting and then idling before the window's own camera, its texts and four skills, and a trade
/// text for one already owned; after the last has started the destinies the new ones complete are
/// announced. Parameters: [0] a shared ZevShowWuJiangItems, [1] optionally a shared
/// std::function<void()> called after the window has closed.
class ShowWujiangZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "ui_win_showwujiang";
    static constexpr const char* ArriveFx = "fx_ui_wjhd01";

    Handle<GameObject> continueObj;
    Handle<GameObject> stretch;
    Handle<GameObject> backObj;
    Handle<GameObject> newDes;
    Handle<ui::Label> getTitle;
    Handle<ui::Label> wuJiang;
    Handle<ui::Label> qualityLv;
    Handle<ui::Label> des;
    Handle<ui::Label> wujiangDes;
    Handle<ui::Label> wujiangPos;
    Handle<ui::Label> skillName01;
    Handle<ui::Label> skillName02;
    Handle<ui::Label> skillName03;
    Handle<ui::Label> skillName04;
    Handle<ui::Label> skillDes;
    Handle<ui::Sprite> skill01;
    Handle<ui::Sprite> skill02;
    Handle<ui::Sprite> skill03;
    Handle<ui::Sprite> skill04;
    Handle<ui::Sprite> qualityIcon;
    Handle<UI3DFX> wujiangfx;
    Handle<GameObject> cfwCam;
    Handle<GameObject> obj;
    ZevShowWuJiangItems wujiangs;
    std::function<void()> showwujiang;
    int32_t index = 0;
    bool loadEnd = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoEnable() override;
    void ZevDoShowUI() override;
    void ZevDoDisable() override;
    void ZevDeActive() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadWuJiang();
    void ZevLoad3DWuJiang(const Text& name);
    void ZevLoadValue(const ZevShowWuJiangItem& item);
    static void ZevloadSkill(const Text& skillName, const Handle<ui::Sprite>& icon, const Handle<ui::Label>& title,
                             const Handle<ui::Label>& description);
    void ZevDoAni(GameObject& model, const Text& greeting, const Text& idle);
    void ZevRecycleWuJiang();

    void OnCloseBtnZevClick(const Variant& sender);
    void OnBackgroundZevClick(const Variant& sender);

private:
    Routine ShowContinue();
    /// Asks for the announcement once the window manager is free: a reveal of one general starts its
    /// last presentation while its own opening still holds the manager, which would drop the popup.
    Routine Announce(List<Text> names);
    void Close(const Variant& sender);
    void AfterModel(GameObject* model, const Text& name);
    void AfterArriveFx(const Text& name);

    std::shared_ptr<DetailAnimator> keptAnimator;
};
} // namespace zev
