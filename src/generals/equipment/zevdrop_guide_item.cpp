/*
 * Draws a row that tells where an item can be obtained and, for some modes, how many attempts are
 * left. A bind builds the title and subtitle from the source's type and ids, then colours and
 * shows the labels by its status. Last it starts the attempts lookup, which either writes at once
 * or waits for a callback. The title builders are static and depend only on the source passed in,
 * so they can be used without a row.
 */
#include "generals/equipment/zevdrop_guide_item.h"

#include "api/modes/boss_modes_api.h"
#include "api/modes/campaign_api.h"
#include "api/modes/guoguan_api.h"
#include "api/modes/pvp_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/modes/tower_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"

#include <string>

namespace zev
{
namespace
{
// Both the row's look and its detail click rely on this test, so a row drawn as open is also one
// that can be clicked.
bool IsOpen(int32_t status)
{
    return status == ZevGuanQiaStatus::Unlocked || status == ZevGuanQiaStatus::passed ||
           status == ZevGuanQiaStatus::ThreeStar;
}

std::string DropGuideCell(const char* table, const Text& key, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(table), key, Text(column)).str();
}

// Ids are stored as text. One that does not parse becomes 0 and is then used like any other
// number, for example as chapter 0 in the difficulty key.
int32_t Number(const Text& id)
{
    return ParseInt32Or(id, 0);
}

std::string Bracketed(const std::string& text)
{
    return Format("【{0}】", {FormatArg(text)});
}

// The difficulty is read from the chapter number alone: an id1 of "105" parses to 105 and picks
// "dropGuidePveModel_1". Stage drops and star boxes share this title and differ in their
// subtitles.
std::string CampaignTitle(const ZevDropTableItem& s)
{
    return Format("【{0}】  {1}", {FormatArg(kit::Loc("ZhuXian")),
                                   FormatArg(kit::Loc(ZevdropGuideItem::ZevDifficultyKey(Number(s.id1))))});
}

// Switches the label's whole object and leaves its text alone, so a hidden label can still be
// written to. An unset handle is skipped.
void SetLabelActive(const Handle<ui::Label>& label, bool active)
{
    if (ui::Label* l = label.Get())
        l->gameObject().SetActive(active);
}
} // namespace

void ZevdropGuideItem::Awake()
{
    const GameObject& o = gameObject();
    title = page_widgets::LabelAt(o, 0);
    xiaoguanTitle = page_widgets::LabelAt(o, 1);
    status = page_widgets::LabelAt(o, 2);
    leaveCount = page_widgets::LabelAt(o, 3);
    checkObj = page_widgets::ObjectAt(o, 0);
    onDetailZevClick = page_widgets::ClickAt(o, 0);
}

const char* ZevdropGuideItem::ZevDifficultyKey(int32_t chapter)
{
    // The higher bound must be tested first, or chapters above 200 would stop at the second test.
    // Both bounds are exclusive: 201 gives "_2", 200 gives "_1" and 100 gives "_0".
    if (chapter > 200)
        return "dropGuidePveModel_2";
    if (chapter > 100)
        return "dropGuidePveModel_1";
    return "dropGuidePveModel_0";
}

std::string ZevdropGuideItem::ZevDropTitle(const ZevDropTableItem& s)
{
    switch (s.type)
    {
    case ZevDropSourceType::PVE:
    case ZevDropSourceType::PVEStarBox:
        return CampaignTitle(s);
    // Here id1 is the key of an "actor" row and is used as text, while the campaign types parse it
    // as a number.
    case ZevDropSourceType::LIEZHUAN:
        return Format("【{0}】  {1}",
                      {FormatArg(kit::Loc("LieZhuan")), FormatArg(DropGuideCell("actor", s.id1, "title"))});
    case ZevDropSourceType::PVP:
        return Bracketed(kit::Loc("LeiTai"));
    case ZevDropSourceType::AlwaysAttack:
        return Bracketed(kit::Loc("GongChengLueDi"));
    case ZevDropSourceType::JJCExchange:
        return Bracketed(kit::Loc("JJCExchange"));
    case ZevDropSourceType::GCBZExchange:
        return Bracketed(kit::Loc("GCBZExchange"));
    // The table is keyed by a text built from the chapter number, so id1 is parsed first and then
    // turned into the chapter key. The subtitle uses the stage key of the same table, which also
    // needs id2.
    case ZevDropSourceType::HengSao:
        return Bracketed(
            DropGuideCell(ZevHengSaoTbl::HengSao_tbl, ZevHengSaoTbl::GetDaGuanKey(Number(s.id1)), "title"));
    case ZevDropSourceType::QunXiong:
        return Bracketed(
            DropGuideCell(ZevQunXiongTbl::QunXiong_tbl, ZevQunXiongTbl::GetDaGuanKey(Number(s.id1)), "title"));
    case ZevDropSourceType::HuntHorse:
        return Bracketed(kit::Loc("HorseHunt_Get"));
    case ZevDropSourceType::YYBG:
        return Bracketed(kit::Loc("baguayinyang_Get"));
    case ZevDropSourceType::huntSoul:
        return Bracketed(kit::Loc("fightSoulHunt_Get"));
    case ZevDropSourceType::MeleeExchange:
        return Bracketed(kit::Loc("MELEEPVPStore"));
    case ZevDropSourceType::Special:
        return Bracketed(DropGuideCell("specialChange", s.id1, "title"));
    default:
        return " " + kit::Loc("NoWayToGet");
    }
}

std::string ZevdropGuideItem::ZevDropXiaoGuanTitle(const ZevDropTableItem& s)
{
    switch (s.type)
    {
    case ZevDropSourceType::PVE:
    {
        // The stage key needs both ids, the chapter key just the first. With the ID cells "3" and
        // "5" the subtitle reads "3-5", two spaces and the stage title.
        const Text stage = ZevPVEHelper::GetXiaoGuanKey(Number(s.id1), Number(s.id2));
        return Format("{0}-{1}  {2}",
                      {FormatArg(DropGuideCell("pve_daguan", ZevPVEHelper::GetDaGuanKey(Number(s.id1)), "ID")),
                       FormatArg(DropGuideCell("pve_xiaoguan", stage, "ID")),
                       FormatArg(DropGuideCell("pve_xiaoguan", stage, "title"))});
    }
    case ZevDropSourceType::LIEZHUAN:
        return DropGuideCell("pve_liezhuan", ZevPVEHelper::GetLieZhuanKey(s.id1, Number(s.id2)), "name");
    case ZevDropSourceType::JJCExchange:
        return kit::Loc("JJCExchange_xiaoguan");
    case ZevDropSourceType::GCBZExchange:
        return kit::Loc("GCBZExchange_xiaoguan");
    case ZevDropSourceType::HengSao:
        return Bracketed(DropGuideCell(ZevHengSaoTbl::HengSao_tbl,
                                       ZevHengSaoTbl::GetXiaoGuanKey(Number(s.id1), Number(s.id2)), "title"));
    case ZevDropSourceType::QunXiong:
        return Bracketed(DropGuideCell(ZevQunXiongTbl::QunXiong_tbl,
                                       ZevQunXiongTbl::GetXiaoGuanKey(Number(s.id1), Number(s.id2)), "title"));
    case ZevDropSourceType::HuntHorse:
    case ZevDropSourceType::huntSoul:
        return Bracketed(kit::Loc("main_hunt_xiaoguan"));
    case ZevDropSourceType::YYBG:
        return kit::Loc("main_bagua_xiaoguan");
    case ZevDropSourceType::MeleeExchange:
        return kit::Loc("MELEEPVPStore_xiaoguan");
    case ZevDropSourceType::PVEStarBox:
    {
        // The chapter title may carry its own brackets, which are taken out for this line: "【A】B"
        // becomes "A B". Each bracket takes several bytes in UTF-8, so the length comes from the
        // string's size and not from 1. Both loops end because neither edit puts a bracket back.
        std::string chapter = DropGuideCell("pve_daguan", ZevPVEHelper::GetDaGuanKey(Number(s.id1)), "title");
        for (std::size_t at; (at = chapter.find("【")) != std::string::npos;)
            chapter.erase(at, std::string("【").size());
        for (std::size_t at; (at = chapter.find("】")) != std::string::npos;)
            chapter.replace(at, std::string("】").size(), " ");
        return Format("{0} [ffb68d]{1}", {FormatArg(chapter), FormatArg(kit::Loc("dropGuidePveStar"))});
    }
    case ZevDropSourceType::Special:
        return DropGuideCell("specialChange", s.id1, "desc");
    // Arena and siege sources land here as well: they have a title but no stage to name.
    default:
        return {};
    }
}

void ZevdropGuideItem::ZevDoBindValue(const Ref<ZevDropSourceItem>& item)
{
    // Stands in when the row has no value or no source, so the code below can read through a
    // reference without null checks. It is built once and shared, so it must stay unchanged. Its
    // status is neither locked nor open, which leads to the last branch.
    static const ZevDropTableItem none = []
    {
        ZevDropTableItem n;
        n.status = ZevGuanQiaStatus::NoWayToGet;
        return n;
    }();
    const ZevDropTableItem& s = item && item->dropSource ? *item->dropSource : none;
    const std::string rowTitle = ZevDropTitle(s);
    // Every branch sets both texts and the visibility of both side labels, because a reused row
    // keeps whatever the previous source left. A new branch has to do the same.
    if (s.status == ZevGuanQiaStatus::None || s.status == ZevGuanQiaStatus::Locked)
    {
        SetText(title, Format("[b1a9a8]{0}[-]", {FormatArg(rowTitle)}));
        SetText(xiaoguanTitle, Format("[b1a9a8]{0}[-]", {FormatArg(ZevDropXiaoGuanTitle(s))}));
        SetLabelActive(leaveCount, false);
        SetLabelActive(status, true);
        // The state label moves with the type: y is 23 for a star box and -23 for the others. It
        // is set on each locked bind, since the row may have held the other kind before.
        if (ui::Label* l = status.Get())
            l->transform().SetLocalPosition(Vector3{110, s.type == ZevDropSourceType::PVEStarBox ? 23.0f : -23.0f, 0});
    }
    else if (IsOpen(s.status))
    {
        SetText(title, Format("[dc8e6c]{0}[-]", {FormatArg(rowTitle)}));
        // Exchange shops show their subtitle only while locked; once open, the line is left blank.
        const bool shop = s.type == ZevDropSourceType::JJCExchange || s.type == ZevDropSourceType::GCBZExchange ||
                          s.type == ZevDropSourceType::MeleeExchange;
        SetText(xiaoguanTitle, shop ? std::string() : "[e2c9b7]" + ZevDropXiaoGuanTitle(s) + "[-]");
        SetLabelActive(leaveCount, true);
        SetLabelActive(status, false);
    }
    else
    {
        // Neither locked nor open: the grey title stands alone, with no subtitle, state or
        // attempts.
        SetText(title, Format("[b1a9a8]{0}[-]", {FormatArg(rowTitle)}));
        SetText(xiaoguanTitle, std::string());
        SetLabelActive(leaveCount, false);
        SetLabelActive(status, false);
    }
    // Runs for every status, so the count is also looked up when its label was hidden above. The
    // row's own value must already be this item, because the writer compares the two.
    ZevBindLeaveCount(item);
}

void ZevdropGuideItem::ZevBindLeaveCount(const Ref<ZevDropSourceItem>& item)
{
    // Cleared before anything else, so the previous source's count does not stay visible while an
    // answer is pending, or for good when the type has no attempts.
    SetText(leaveCount, std::string());
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!item || !item->dropSource)
        return;
    // A recycled row may show another source by the time an asked count arrives.
    const auto write =
        WhileAlive(*this,
                   [this, item](int32_t remaining, int32_t total)
                   {
                       // Compares identity, not content: another object with equal ids still
                       // counts as a different source. Lookups that answer at once pass through
                       // here too, so they also need the row's value to be set beforehand.
                       if (val.get() != item.get())
                           return;
                       // The localized pattern receives the remaining attempts as argument 0 and
                       // the total as argument 1.
                       SetText(leaveCount, Format(Localization::Localize(Text("dropguideleavecount")),
                                                                {FormatArg(remaining), FormatArg(total)}));
                   });
    const ZevDropTableItem& s = *item->dropSource;
    switch (s.type)
    {
    case ZevDropSourceType::PVE:
        // The answer comes through a callback, and an empty one leaves the label blank. No failure
        // handler is passed, so a failed request writes nothing from here.
        ZevGetPVESaoDangInfo(
            *facade, Number(s.id1), Number(s.id2),
            [write](const Ref<ZevXiaoGuan>& stage)
            {
                if (stage)
                    write(stage->leaveCount, stage->totalCount);
            },
            nullptr);
        break;
    case ZevDropSourceType::LIEZHUAN:
        ZevGetLieZhuanSaoDangInfo(
            *facade, s.id1, Number(s.id2),
            [write](const Ref<ZevLieZhuanXiaoGuan>& stage)
            {
                if (stage)
                    write(stage->leaveCount, stage->totalCount);
            },
            nullptr);
        break;
    case ZevDropSourceType::PVP:
        ZevGetPVPInfo(
            *facade,
            [write](const Ref<ZevPVPInfo>& info)
            {
                if (info)
                    write(info->leaveCount, info->totalCount);
            },
            nullptr);
        break;
    case ZevDropSourceType::AlwaysAttack:
        // This mode reports attempts used today, so the remainder is worked out here: a VIP
        // allowance of 5 with 2 used writes 3. The allowance is read when the answer arrives, and
        // a missing VIP level counts as 0. The total is taken from the answer.
        ZevInitAlwaysAttack(
            *facade,
            [write, facade](const Ref<ZevAlwaysAttackInitResp>& resp)
            {
                if (!resp || !resp->alwaysAttackInfo)
                    return;
                const auto vip = CurrentVIPLevelInfo(facade->State());
                write((vip ? vip->alwaysAttackCount : 0) - resp->alwaysAttackInfo->todayCount,
                      resp->alwaysAttackInfo->totalCount);
            },
            nullptr);
        break;
    case ZevDropSourceType::HengSao:
        // Read directly from the facade without a callback, so the count is written before this
        // method returns. When no chapter is found the label stays blank.
        if (const auto chapter = ZevGetHengSaoDaGuanInfo(*facade, Number(s.id1)))
            write(chapter->leaveCount, chapter->totalCount);
        break;
    case ZevDropSourceType::QunXiong:
        if (const auto chapter = ZevGetQunXiongDaGuanInfo(*facade, Number(s.id1)))
            write(chapter->leaveCount, chapter->totalCount);
        break;
    case ZevDropSourceType::YYBG:
        ZevInitBaZhenTu(
            *facade,
            [write](const Ref<ZevBaZhenTuResp>& state)
            {
                if (state)
                    write(state->leaveCount, state->totalCount);
            },
            nullptr);
        break;
    // Exchanges, hunts, star boxes and special sources have no lookup, so their label keeps the
    // empty text set at the start.
    default:
        break;
    }
}

bool ZevdropGuideItem::ZevCanClickDetail()
{
    // The value and its source are checked first, since a row can be bound without either.
    // Attempts play no part: an open source with none left still reports its click.
    return val && val->dropSource && IsOpen(val->dropSource->status);
}

ZEV_REGISTER_TYPE(ZevdropGuideItem);
} // namespace zev
