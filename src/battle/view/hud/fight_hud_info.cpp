/*
 * Reads the styles of floating combat texts from a table and turns each battle event into a list
 * of values for the text host. The binder installs the global hooks and then loads the table; from
 * then on a hook call goes through ZevShowText, which applies the gate, builds the list and passes
 * it to HUDTextManager. Each camp has a vector of styles and a map from kind to position in it,
 * and the two must change together.
 */
#include "battle/view/hud/fight_hud_info.h"

#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "core/global_delegate.h"
#include "core/parse.h"
#include "core/type_binders.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "resources/quality_manager.h"
#include "ui/hud/hud_delegate.h"
#include "ui/hud/hud_text_manager.h"

#include <iomanip>
#include <sstream>

namespace zev
{
namespace
{
// A null colour prints as "none"; a red channel of 11 / 255 prints as 0.043.
std::string ColourText(const std::shared_ptr<const ui::Color>& c)
{
    if (!c)
        return "none";
    std::ostringstream out;
    out << std::fixed << std::setprecision(3) << "RGBA(" << c->r << ", " << c->g << ", " << c->b << ", " << c->a << ")";
    return out.str();
}

/// One row's cells, read by column; the first cell that does not parse is remembered for the log.
struct RowReader
{
    // Both members are references, so a reader must not outlive the table or the id it was made
    // for.
    const IResTable& table;
    const Text& id;
    std::string bad;

    Text Cell(const char* column) const { return table.Get(id, Text(column)); }
    int32_t Int(const char* column)
    {
        int32_t v = 0;
        // Only the first bad column is kept. The value returned after a failure is never used,
        // because the caller skips the whole row once bad is set.
        if (!TryParseInt32(Cell(column), v) && bad.empty())
            bad = column;
        return v;
    }
    float Channel(const std::string& column)
    {
        float v = 0;
        if (!TryParseFloat(table.Get(id, Text(column)), v) && bad.empty())
            bad = column;
        // Table channels count from 0 to 255 and colours from 0 to 1: 101 becomes about 0.396.
        return v / 255.0f;
    }
    // The prefix "topColor" reads the columns topColorR, topColorG, topColorB and topColorA.
    std::shared_ptr<const ui::Color> Colour(const std::string& prefix)
    {
        const float r = Channel(prefix + "R");
        const float g = Channel(prefix + "G");
        const float b = Channel(prefix + "B");
        const float a = Channel(prefix + "A");
        return std::make_shared<const ui::Color>(ui::Color{r, g, b, a});
    }
};

void BindFightHUDInfo(Component& component)
{
    auto* info = dynamic_cast<FightHUDInfo*>(&component);
    if (!info)
        return;
    // The hook keeps a handle and resolves it on each call, so a text raised after the component
    // is gone is dropped. The target may have gone too; ZevShowText handles that null.
    GlobalDelegate::showFightHUDText = [self = Handle<FightHUDInfo>(*info)](Handle<Soldier> target,
                                                                            bool fromLeftToRight, FightHUDInfoType type,
                                                                            int32_t val)
    {
        if (FightHUDInfo* host = self.Get())
            host->ZevShowText(target.Get(), fromLeftToRight, type, val);
    };
    // These hooks capture nothing, so they do not depend on the lifetime of info.
    HudDelegate::findSoldier = [](GameObject& target) -> Component* { return target.GetComponent<Soldier>(); };
    HudDelegate::soldierPos = [](Component& unit)
    {
        const auto* soldier = dynamic_cast<const Soldier*>(&unit);
        const Vector2 p = soldier ? soldier->Pos() : Vector2();
        return Vector3(p.x, p.y, 0);
    };
    HudDelegate::battleCameraPos = []
    {
        const BattleCamera* camera = BattleCamera::instance();
        return camera ? camera->Pos() : Vector3();
    };
    ZevFightWuJiang::FillPrologueHooks();
    // The table is read here, once, so it has to be available before binding. Without it the lists
    // stay empty and no text finds a style.
    info->ZevInitHudInfo();
}
} // namespace

std::string FightHUDInfo::ZevInfoRec::ToString() const
{
    std::ostringstream out;
    // Enums are written as their numbers. A test compares the whole string, so labels and their
    // order are fixed.
    out << "type " << static_cast<int32_t>(type) << "\ntrack " << static_cast<int32_t>(track) << "\ntextTemp "
        << textTemp << "\nzoom " << (zoomEffect ? "True" : "False") << "\nfontName " << fontName << "\neffect "
        << static_cast<int32_t>(effect) << "\nbottomColor " << ColourText(bottomColor) << "\ntopColor "
        << ColourText(topColor) << "\nshadowColor " << ColourText(shadowColor) << "\n";
    return out.str();
}

void FightHUDInfo::ZevInitHudInfo()
{
    // Clearing comes before the lookup, so a reload without a table leaves no old styles behind.
    // Clearing reportedMissing lets a style that is still missing be reported again.
    redInfo.clear();
    blackInfo.clear();
    redIndex.clear();
    blackIndex.clear();
    reportedMissing.clear();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(TableName));
    if (!table)
        return;
    for (const Text& id : table->GetCol(Text("id")))
    {
        RowReader row{*table, id, {}};
        ZevInfoRec rec;
        // Kind, track and effect stay plain integers until they have passed the range check below,
        // so no enum ever holds a value outside its list.
        const int32_t kind = row.Int("InfoType");
        const int32_t track = row.Int("trackType");
        rec.textTemp = row.Cell("textTemp").str();
        rec.zoomEffect = row.Cell("zoomEffect") == Text("1");
        rec.fontName = row.Cell("fontName").str();
        rec.fontSize = row.Int("fontSize");
        const int32_t effect = row.Int("effect");
        rec.bottomColor = row.Colour("bottomColor");
        rec.topColor = row.Colour("topColor");
        rec.shadowColor = row.Colour("shadowColor");
        // This test precedes the range check because a number from a failed cell means nothing.
        if (!row.bad.empty())
        {
            LogError("hudInfo row " + id.str() + ": column " + row.bad + " does not parse; the row is skipped");
            continue;
        }
        // Interupted is the upper bound for kinds; a kind added after it in the enum would be
        // refused until this line changes.
        if (kind < 0 || kind > static_cast<int32_t>(FightHUDInfoType::Interupted) || track < 0 || track > 1 ||
            effect < 0 || effect > 2)
        {
            LogError("hudInfo row " + id.str() + ": kind, track or effect out of range; the row is skipped");
            continue;
        }
        rec.type = static_cast<FightHUDInfoType>(kind);
        rec.track = static_cast<FightHUDTrackType>(track);
        rec.effect = static_cast<HudTextEffect>(effect);
        // Only the exact text "1" means Black; other text, even an empty cell, puts the row in the
        // red list.
        const bool black = row.Cell("campType") == Text("1");
        auto& list = black ? blackInfo : redInfo;
        auto& index = black ? blackIndex : redIndex;
        // The first row of a kind wins. Overwriting the index instead would leave an unreachable
        // record in the vector.
        if (index.contains(rec.type))
        {
            LogError("hudInfo row " + id.str() + ": a second style of kind " + std::to_string(kind) +
                     " for its camp; the row is skipped");
            continue;
        }
        // The size before the push is the new record's position: 0 for the first. This line must
        // also stay ahead of the move.
        index[rec.type] = static_cast<int32_t>(list.size());
        list.push_back(std::move(rec));
    }
}

bool FightHUDInfo::PassesGate(bool isBoss, bool skillShowBattle, bool hudTextOn, FightHUDInfoType type)
{
    // Being first, this lets a boss's Enbuff through even with texts off, while an ordinary
    // soldier's Enbuff is dropped even with texts on.
    if (isBoss || skillShowBattle)
        return true;
    if (type == FightHUDInfoType::Enbuff || type == FightHUDInfoType::Debuff)
        return false;
    return hudTextOn;
}

FlyType FightHUDInfo::FlyOf(FightHUDTrackType track, bool fromLeftToRight)
{
    // The direction matters only for a Parabola.
    if (track == FightHUDTrackType::Up)
        return FlyType::flyUp;
    return fromLeftToRight ? FlyType::flyDownLeft : FlyType::flyDownRight;
}

FightHUDInfo::Pars FightHUDInfo::BuildPars(bool blackCamp, bool fromLeftToRight, FightHUDInfoType type,
                                           int32_t val) const
{
    const auto& index = blackCamp ? blackIndex : redIndex;
    const auto at = index.find(type);
    // The default list tests as false, which ZevShowText takes to mean that there is no style.
    if (at == index.end())
        return {};
    const ZevInfoRec& rec = (blackCamp ? blackInfo : redInfo)[static_cast<size_t>(at->second)];
    std::vector<Variant> values;
    values.reserve(10);
    // Values are read by position: 0 kind, 1 flight, 2 zoom, 3 effect, 4 amount, 5 to 7 bottom,
    // top and shadow colour, 8 camp, 9 direction. Inserting one in the middle shifts all that
    // follow.
    values.emplace_back(static_cast<int32_t>(type));
    values.emplace_back(static_cast<int32_t>(FlyOf(rec.track, fromLeftToRight)));
    values.emplace_back(rec.zoomEffect);
    values.emplace_back(static_cast<int32_t>(rec.effect));
    values.emplace_back(val);
    values.push_back(Variant::Shared(rec.bottomColor));
    values.push_back(Variant::Shared(rec.topColor));
    values.push_back(Variant::Shared(rec.shadowColor));
    values.emplace_back(blackCamp ? 1 : 0);
    values.emplace_back(fromLeftToRight);
    return Pars(std::move(values));
}

void FightHUDInfo::ZevShowText(Soldier* target, bool fromLeftToRight, FightHUDInfoType type, int32_t val)
{
    if (!target)
        return;
    const LevelBehaviour* level = LevelBehaviour::instance();
    const bool skillShow = level && level->GameMode() == LevelBehaviour::Mode::PVE_SHOWSKILL;
    const bool boss = target->IsBoss();
    // The graphics level is asked only for ordinary soldiers' amounts.
    const bool needsLevel = !boss && !skillShow && type != FightHUDInfoType::Enbuff && type != FightHUDInfoType::Debuff;
    // When needsLevel is false the gate receives false without asking. That cannot alter the
    // answer, since the gate decides those cases before it looks at the flag.
    if (!PassesGate(boss, skillShow, needsLevel && QualityManager::HudText(), type))
        return;
    const bool black = target->Camp() == CampType::Black;
    Pars pars = BuildPars(black, fromLeftToRight, type, val);
    if (!pars)
    {
        // The insert fails if this camp and kind were already reported, so a frequent event does
        // not flood the log.
        if (!reportedMissing.insert({black, type}).second)
            return;
        LogWarning("hudInfo has no style of kind " + std::to_string(static_cast<int32_t>(type)) + " for camp " +
                   (black ? "1" : "0") + "; the text is skipped");
        return;
    }
    if (HUDTextManager* host = HUDTextManager::instance())
        host->ZevAddText(&target->gameObject(), pars, ItemType);
}

ZEV_REGISTER_TYPE(FightHUDInfo);
// The initialiser registers the binder as a side effect, under the name by which it is later
// bound; the variable itself is not read.
[[maybe_unused]] static const bool fightHudInfoBound = TypeBinders::Register("FightHUDInfo", &BindFightHUDInfo);
} // namespace zev
