#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

namespace zev
{
class Routine;
struct ZevLevelUpUnlock;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The unlock popup ("ui_win_playerlevelupunlock"): one unlocked feature, its icon and a go button that opens
/// the feature's window named in table "PlayerLevelUpInfo". Opened with the `ZevLevelUpUnlock` as parameter 0.
class playerlevelupunlockZevUIManager final : public UIManager
{
public:
    /// The column names of table "PlayerLevelUpInfo".
    struct PlayerLevelUpTbl
    {
        static constexpr const char* TableName = "PlayerLevelUpInfo";
        static constexpr const char* Id = "id";
        static constexpr const char* Desc = "desc";
        static constexpr const char* Atlas = "atlas";
        static constexpr const char* Icon = "icon";
        static constexpr const char* WindowName = "windowName";
        static constexpr const char* ShowWindow = "showwindow";
        static constexpr const char* Before3d = "before3d";
    };

    Handle<ui::Label> desc;
    Handle<ui::Sprite> icon;
    Handle<Component> fx;
    Ref<ZevLevelUpUnlock> unlockInfo;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("playerLevelup"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void OnStretchZevClick(const Variant& sender);
    void OnGotoZevClick(const Variant& sender);

private:
    static Routine GoBackWhenSettled(Handle<playerlevelupunlockZevUIManager> self);
};
} // namespace zev
