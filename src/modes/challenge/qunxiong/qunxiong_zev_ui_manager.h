#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/stages/stage_chapter_window.h"

#include <array>
#include <cstddef>

namespace zev
{
class ZevDropItemList;
class ZevQunXiongDaGuanProp;
class ZevRecommendWuJiangView;
struct ZevQunXiongDaGuanAll;
struct ZevQunXiongInitPB;
namespace ui
{
class Label;
} // namespace ui

/// The qunxiong chapter window "ui_win_qunxiong": four chapter panels bound to the facade's cached chapters in
/// order; an open chapter opens its stage list, a locked one the panel with its drops. Panels without a chapter
/// are hidden and ignore clicks; chapters past the fourth are not shown.
class qunxiongZevUIManager final : public StageChapterWindow
{
public:
    static constexpr const char* Group = "QunXiong";
    static constexpr size_t PanelCount = 4;

    Ref<ZevQunXiongInitPB> myInitPB;
    std::array<Handle<ZevQunXiongDaGuanProp>, PanelCount> daGuanProps;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevdoUnhide() override;

    void ZevLoadDaguans();
    /// The chapter of panel i, or null past the cached chapters.
    [[nodiscard]] Ref<ZevQunXiongDaGuanAll> DaGuanAt(size_t i) const;
    void OnDaGuanZevClick(const Ref<ZevQunXiongDaGuanAll>& chapter);
    /// The guide's target: the panel of the first open chapter, none when every chapter is locked.
    [[nodiscard]] GameObject* ZevCheckGuanQiaObj() const;

    void OnDaGuan0ZevClick(const Variant& sender);
    void OnDaGuan1ZevClick(const Variant& sender);
    void OnDaGuan2ZevClick(const Variant& sender);
    void OnDaGuan3ZevClick(const Variant& sender);

protected:
    [[nodiscard]] ZevERuleType RuleType() const override;
};
} // namespace zev
