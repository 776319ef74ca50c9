#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <functional>

namespace zev
{
class ZevDropItemList;
class ZevRecommendWuJiangView;
enum class ZevEHuoDongType : int32_t;
enum class ZevERuleDialogType : int32_t;
enum class ZevERuleType : int32_t;
namespace ui
{
class Label;
} // namespace ui

/// What the hengsao and qunxiong chapter windows share: the rule dialog, rule view and recommended generals of
/// the mode, the activity bar below, the panel of a locked chapter with its description and drops, the main
/// scene behind and the battle camera closed.
class StageChapterWindow : public UIManager
{
public:
    Handle<GameObject> rulePanel, ruleObj;
    Handle<ui::Label> desp;
    Handle<ZevDropItemList> itemList;
    Handle<ZevRecommendWuJiangView> recommendWuJiangView;

    void ZevDoActive() override;
    void ZevDoShow3D() override;
    void ZevDeActive() override;

    /// The guide shows its hint only while the mode's rule dialog is not open.
    [[nodiscard]] bool ShowHint(const Variant& obj);

    void OnRulerStretchZevClick(const Variant& sender);
    void OnRulerCloseBtnZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnRuleCloseZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

protected:
    /// The mode's rule view.
    [[nodiscard]] virtual ZevERuleType RuleType() const = 0;

    /// Caches the drop row, then (while the window lives) hides the locked panel, loads the chapters, shows the
    /// mode's recommended generals (`mode`), its rule dialog and its activity bar, which finishes the opening.
    void OpenChapters(std::function<void()> load, const char* mode, ZevERuleDialogType dialog, ZevEHuoDongType activity,
                      Action onFinished);
    /// The panel of a locked chapter: its description and its drops.
    void ShowLockedChapter(const Text& description, const List<Text>& drops);
    /// The generals' models the window showed go back to the pool.
    static void RecycleModels();
};
} // namespace zev
