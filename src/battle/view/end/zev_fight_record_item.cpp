/*
 * Fills one row of a fight history from a record and hands that record on when the revenge button
 * is pressed. Awake looks up the widgets by index and splits the result words once, so it must run
 * before a record is bound. Binding then composes the sentences, the change number with its arrow
 * and the two buttons from the record's flags. ZevIsRank and ZevChangeStr are read during binding
 * and have to be set first.
 */
#include "battle/view/end/zev_fight_record_item.h"

#include "battle/view/end/end_row_widgets.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/color.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <initializer_list>
#include <string>

namespace zev
{
namespace
{

Text Loc(const char* key)
{
    return Localization::Localize(Text(key));
}

// Localizes a pattern with its arguments; when no Localization is active, the key itself serves as
// the pattern.
std::string LocFormat(const char* key, std::initializer_list<FormatArg> args)
{
    if (const Localization* loc = Localization::isActive() ? Localization::instance() : nullptr)
        return loc->GetString(Text(key), args).str();
    return Format(key, args);
}

void SetShownObject(const Handle<GameObject>& object, bool on)
{
    if (GameObject* o = object.Get())
        o->SetActive(on);
}

// Only y varies; x stays at -108 and z at 0 in the parent's space.
void Place(const Handle<GameObject>& object, float y)
{
    if (GameObject* o = object.Get())
        o->transform().SetLocalPosition(Vector3{-108, y, 0});
}

// Colour channels run from 0 to 1, hence the division: 134 / 255 is about 0.53.
constexpr ui::Color Gain{134 / 255.0f, 194 / 255.0f, 61 / 255.0f, 1};
constexpr ui::Color Loss{229 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1};
} // namespace

// "Won_Lost" is cut at index 3 into "Won" and "Lost"; a second "_" would stay in the lose word.
std::array<std::string, 2> ZevFightRecordItem::SplitResultWords(const std::string& text)
{
    const size_t cut = text.find('_');
    if (cut == std::string::npos)
        return {text, std::string()};
    return {text.substr(0, cut), text.substr(cut + 1)};
}

void ZevFightRecordItem::Awake()
{
    GameObject& o = gameObject();
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 1);
    onRevengeBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 2);
    playerName = At(o, &UILabelContainer::labels, 0);
    level = At(o, &UILabelContainer::labels, 1);
    desp = At(o, &UILabelContainer::labels, 2);
    result = At(o, &UILabelContainer::labels, 3);
    changeValue = At(o, &UILabelContainer::labels, 4);
    resultlabel = At(o, &UILabelContainer::labels, 5);
    changeValueIcon = At(o, &UISpriteContainer::sprites, 1);
    revengeObj = At(o, &ObjectListContainer::pars, 0);
    hurtObj = At(o, &ObjectListContainer::pars, 1);
    resultBattle = SplitResultWords(Loc("PVP_resultBattle").str());
    if (OnClickWrapper* revenge = onRevengeBtnZevClick.Get())
    {
        revenge->onClick = Weak(*this, &ZevFightRecordItem::ZevDoRevengeClick);
    }
}

void ZevFightRecordItem::ZevDoRevengeClick(Handle<GameObject> obj)
{
    (void)obj;
    // An empty std::function throws when called, so a row without an action ignores the click.
    if (OnRevengeBtnAction)
        OnRevengeBtnAction(val);
}

void ZevFightRecordItem::ZevDoBindValue(const Ref<ZevFightRecord>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    // Undoes the hiding that an earlier null record may have caused.
    gameObject().SetActive(true);
    const ZevFightRecord& record = *value;
    // A record without oppInfo gives an empty name, which also goes into the description below.
    const std::string opponent = record.oppInfo ? record.oppInfo->playerName.str() : std::string();
    SetText(playerName, opponent);
    SetText(level, record.oppInfo ? ZevStarHelper::ZevLevelFormat(record.oppInfo->level).str() : std::string());
    SetText(resultlabel, record.win ? resultBattle[0] : resultBattle[1]);

    // Two localized pieces are joined; a lost defence takes "pvprecorddefend" followed by
    // "pvprecordlose".
    const std::string base = Loc(record.myChanllenge ? "pvprecordattack" : "pvprecorddefend").str() +
                             Loc(record.win ? "pvprecordwin" : "pvprecordlose").str();
    const FormatArg unit(ZevChangeStr.str());
    const std::string changed = base + LocFormat("pvprecordrankchange", {unit});
    const std::string unchanged = base + LocFormat("pvprecordranknotchange", {unit});
    const bool lostDefence = !record.win && !record.myChanllenge;
    const bool hasHurts = record.hurtRecords.Count() > 0;
    bool revengeShown = false;
    if (ZevIsRank)
    {
        // Only a won attack and a lost defence move the rank.
        const bool moved = record.win == record.myChanllenge;
        SetActive(changeValueIcon, moved);
        if (moved)
        {
            ZevAtlasHelper::ZevBindSprite(changeValueIcon.Get(), Text("atlas_pvp"),
                                          Text(record.win ? "ui_zlzy_shangsheng" : "ui_zlzy_xiajiang"), false);
            SetText(changeValue, std::to_string(record.rankChange));
            if (ui::Label* label = changeValue.Get())
                label->color = record.win ? Gain : Loss;
        }
        else
            SetText(changeValue, "");
        SetText(result, moved ? changed : unchanged);
        revengeShown = lostDefence && !record.revenged;
    }
    else
    {
        revengeShown = lostDefence && !record.revenged;
        // Here the number itself decides, not the outcome or the side: a nonzero change counts as
        // moved.
        const bool moved = record.rankChange != 0;
        SetActive(changeValueIcon, moved);
        if (moved)
        {
            // Zero is already excluded, so "< 1" means negative here: -5 turns the arrow by 180
            // degrees and shows 5, while 5 leaves it at 0 degrees.
            if (ui::Sprite* arrow = changeValueIcon.Get())
                arrow->transform().SetLocalEulerAngles(Vector3{0, 0, record.rankChange < 1 ? 180.0f : 0.0f});
            // The value is widened before the minus sign, so negating the smallest 32-bit number
            // cannot overflow. The sign is dropped because the arrow carries it.
            SetText(changeValue, std::to_string(record.rankChange < 1 ? -int64_t{record.rankChange}
                                                                      : int64_t{record.rankChange}));
        }
        else
            SetText(changeValue, "");
        SetText(result, moved ? changed : unchanged);
    }
    // When both buttons show, they sit at y -33 and 33, 66 units apart; either one takes y 0 when
    // the other is hidden.
    SetShownObject(revengeObj, revengeShown);
    // The two buttons stand one above the other; either alone sits in the middle.
    if (revengeShown)
        Place(revengeObj, hasHurts ? -33.0f : 0.0f);
    SetShownObject(hurtObj, hasHurts);
    if (hasHurts)
        Place(hurtObj, revengeShown ? 33.0f : 0.0f);
    // Comes after SetText so that the label is adjusted with its new word in place.
    if (ui::Label* label = resultlabel.Get())
        label->MakePixelPerfect();
    SetText(desp, LocFormat(record.myChanllenge ? "pvprecordattackdesp" : "pvprecorddefenddesp",
                             {FormatArg(record.time.str()), FormatArg(opponent)}));
}

ZEV_REGISTER_TYPE(ZevFightRecordItem);
} // namespace zev
