#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "modes/campaign/pve_chapter_reward_prop.h"
#include "ui/ui_manager.h"

#include <vector>

namespace zev
{
class GameObject;
class ZevPayGiftItemRewardProp;
struct ZevPveChapterRewardResp;
namespace ui
{
class Label;
class Sprite;
class TextureWidget;
} // namespace ui

/// The chapter reward window "ui_win_pveChapterReward": three rewards of a stretch of progress, the due ones taken
/// here, and the progress towards the last. Pars: [entries (a shared list of the facade's cached entries), mode,
/// progress 0 to 1]. Parts from the window's containers: objects 0 the big reward cell, 1 to 3 the rows; labels 0
/// title, 1 name, 2 description; sprite 0 the progress; texture 0 the big picture.
class PveChapterRewardZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "PveChapterReward";

    List<Ref<ZevPveChapterRewardResp>> myResps = List<Ref<ZevPveChapterRewardResp>>::New();
    ChapterRewardMode chapterRewardMode = ChapterRewardMode::PVE;
    float currentProgress = 0;
    Handle<GameObject> viewObj;

    Handle<ui::Label> desTitle, jiangliName, rewardDes;
    Handle<ui::Sprite> progressSprite;
    Handle<ui::TextureWidget> wujiangTexture;
    Handle<ZevPayGiftItemRewardProp> bigRewardProp;
    std::vector<Handle<PveChapterRewardProp>> rewardProps;

    /// True from the window's initialisation until it has closed (the chapter map's guide hint reads it).
    inline static bool isShowing = false;
    [[nodiscard]] static bool IsShowing() { return isShowing; }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    /// A window gone another way than its close button (a return home) is no longer showing either.
    void OnDestroy() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevLoadValue();
    void ZevOnRewardBoxClick(const Ref<ZevPveChapterRewardResp>& entry);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnSureBtnZevClick(const Variant& sender);
};
} // namespace zev
