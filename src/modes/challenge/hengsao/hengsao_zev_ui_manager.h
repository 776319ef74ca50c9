#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/stages/stage_chapter_window.h"

namespace zev
{
class UI3DFX;
struct ZevHengSaoDaGuanAll;
struct ZevHengSaoDaGuanInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The hengsao chapter window "ui_win_hengsao": the two chapters, changbanpo (1) and qixingguan (2), held as the
/// facade's cached records; an open chapter opens its stage list, a locked one the panel with its drops.
class hengsaoZevUIManager final : public StageChapterWindow
{
public:
    static constexpr const char* Group = "Hengsao";

    Ref<ZevHengSaoDaGuanAll> changbanpo, qixingguan;
    Handle<ui::Sprite> changbanpoIcon, changbanpoBack, qixingguanIcon, qixingguanBack;
    Handle<GameObject> changban, qixing, activityObj;
    Handle<UI3DFX> fx;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevdoHide() override;

    void ZevLoadDaGuan(const Ref<ZevHengSaoDaGuanInfo>& info, const Handle<ui::Sprite>& icon,
                       const Handle<ui::Sprite>& background);
    void OnDaGuanZevClick(const Ref<ZevHengSaoDaGuanAll>& chapter);
    /// The guide's target: qixing while changbanpo is locked, changban otherwise.
    [[nodiscard]] GameObject* CheckGuanQiaObj() const;
    [[nodiscard]] static LightmapTime LightTime() { return LightmapTime::Night; }

    void OnChangBanZevClick(const Variant& sender);
    void OnQiXingZevClick(const Variant& sender);
    /// City defence has no entry of its own; the challenge hub carries it.
    void OnShouChengZevClick(const Variant& sender);

protected:
    [[nodiscard]] ZevERuleType RuleType() const override;
};
} // namespace zev
