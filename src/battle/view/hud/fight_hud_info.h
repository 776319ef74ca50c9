#pragma once

#include "core/fight_hud_info_type.h"
#include "core/list.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/ui/color.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
class Soldier;

enum class FightHUDTrackType : int32_t
{
    Up = 0,
    Parabola = 1,
};

enum class FlyType : int32_t
{
    flyUp = 0,
    flyDownLeft = 1,
    flyDownRight = 2,
};

enum class HudTextEffect : int32_t
{
    None = 0,
    Outline = 1,
    Shadow = 2,
};

/// The floating combat texts: one style per kind and camp from table "hudInfo", a gate that keeps texts
/// off ordinary soldiers when the graphics level turns them off, and the parameter list that the unit's
/// floating-text host hands to a ZevHudDecreaseBloodText. Start-up makes the object "FightHUDInfo"; its
/// binder fills GlobalDelegate::showFightHUDText and reads the table. Main thread only.
class FightHUDInfo final : public SingletonBehaviour<FightHUDInfo>
{
public:
    using Pars = List<Variant>;
    static constexpr const char* TableName = "hudInfo";
    static constexpr const char* ItemType = "ZevHudDecreaseBloodText";

    /// One style; colours are shared so that a text's list carries them without copies.
    struct ZevInfoRec
    {
        FightHUDInfoType type = FightHUDInfoType::Miss;
        FightHUDTrackType track = FightHUDTrackType::Up;
        std::string textTemp;
        bool zoomEffect = false;
        std::string fontName;
        int32_t fontSize = 0;
        HudTextEffect effect = HudTextEffect::None;
        std::shared_ptr<const ui::Color> bottomColor;
        std::shared_ptr<const ui::Color> topColor;
        std::shared_ptr<const ui::Color> shadowColor;

        [[nodiscard]] std::string ToString() const;
    };

    std::vector<ZevInfoRec> redInfo;
    std::vector<ZevInfoRec> blackInfo;
    std::map<FightHUDInfoType, int32_t> redIndex;
    std::map<FightHUDInfoType, int32_t> blackIndex;

    /// Reads the styles in "id" order. A row with a cell that does not parse, or a second row of a kind in
    /// its camp, is logged and skipped.
    void ZevInitHudInfo();
    /// Raises one text over the target's host (nothing without a host, or when the gate drops it, or when
    /// its camp has no style for the kind, which is logged once per kind and camp).
    void ZevShowText(Soldier* target, bool fromLeftToRight, FightHUDInfoType type, int32_t val);
    /// The ten values for the host, or a null list when the camp has no style for the kind.
    [[nodiscard]] Pars BuildPars(bool blackCamp, bool fromLeftToRight, FightHUDInfoType type, int32_t val) const;

    /// Whether a text is raised at all: always over bosses and in the skill show battle; otherwise never
    /// for buffs and debuffs, and the rest only while the graphics level shows texts.
    [[nodiscard]] static bool PassesGate(bool isBoss, bool skillShowBattle, bool hudTextOn, FightHUDInfoType type);
    [[nodiscard]] static FlyType FlyOf(FightHUDTrackType track, bool fromLeftToRight);

private:
    std::set<std::pair<bool, FightHUDInfoType>> reportedMissing;
};
} // namespace zev
