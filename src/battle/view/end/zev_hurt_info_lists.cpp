/*
 * Fills the rows of the battle statistics and of the damage ranking, and animates the summary
 * rows. Each row type picks up its widgets by position in Awake, then turns a record into labels,
 * sprites and bars in ZevDoBindValue; a null record hides the row. The statistics lists copy their
 * settings into the row component before the base list's binding runs, because the bars are scaled
 * by them. StartMove replays a bound row's value as a count-up, which ends on the same number and
 * bar that binding had set.
 */
#include "battle/view/end/zev_hurt_info_lists.h"

#include "core/parse.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace zev
{
namespace
{
// The member pointer chooses which vector of the container to read. A missing container or an
// index past its end gives an empty handle, which the setters below skip, so a template without
// some widget loses just that part.
template <class C, class T> Handle<T> At(GameObject& object, std::vector<Handle<T>> C::*field, size_t i)
{
    const C* container = object.GetComponent<C>();
    return container && i < (container->*field).size() ? (container->*field)[i] : Handle<T>();
}

void SetLabel(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}

void SetSlider(const Handle<ui::Slider>& slider, float value)
{
    if (ui::Slider* s = slider.Get())
        s->SetValue(value);
}

void Size(const Handle<ui::Sprite>& sprite, int32_t side)
{
    if (ui::Sprite* s = sprite.Get())
        s->SetSize(side, side);
}

/// The head of a general in both row kinds: icon, frame (a boss's by its table quality, without stars), talent
/// and level.
void BindGeneral(const ZevHurtRecordItem& w, const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& headFrame,
                 const Handle<ui::Sprite>& talent, const Handle<GameObject>& starRoot, const Handle<ui::Label>& level)
{
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), w.wuJiangName, false);
    Size(icon, 60);
    // The name prefix alone decides the boss case; breakLevel and star are then not used.
    if (!w.wuJiangName.IsNull() && w.wuJiangName.str().starts_with("wujiang_boss"))
    {
        const int32_t quality = ResTableFullNameWrapper::GetIntItem(Text("actor"), w.wuJiangName, Text("qualitycolor"));
        ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), quality);
        // Removes stars that an earlier bind of this row may have drawn.
        ZevStarHelper::ZevClearStar(starRoot.Get());
    }
    else
    {
        ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), w.breakLevel);
        // One above the talent sprite, so a talent at depth 7 gives 8; without a talent sprite the
        // depth is 1.
        const int32_t depth = talent ? talent->depth + 1 : 1;
        ZevStarHelper::ZevShowStar(starRoot.Get(), w.star, depth, Vector3{0, 0, 0}, Vector3{9, 0, 0}, 11, true, true);
    }
    Size(headFrame, 65);
    if (ui::Sprite* t = talent.Get())
        t->spriteName = ZevAssetHelper::ZevTalentIcon(w.wuJiangName).str();
    // A level below 1 leaves the label blank instead of printing 0.
    SetLabel(level, w.level < 1 ? std::string() : std::to_string(w.level));
}

// Moves the object in x and y and keeps its local z.
void Place(const Handle<GameObject>& object, float x, float y)
{
    if (GameObject* o = object.Get())
        o->transform().SetLocalPosition(Vector3(x, y, o->transform().localPosition().z));
}

// Reuses a component already on the row, so asking again for the same row doesn't stack a second
// one.
template <class Row> Component& RowOf(GameObject& row)
{
    if (Row* item = row.GetComponent<Row>())
        return *item;
    return row.AddComponent<Row>();
}
} // namespace

// The operands are converted first, as integer division would give 0 for every value below the
// best. 250 of 1000 gives 0.25. Nothing is clamped: a maxHurt smaller than the value gives more
// than 1.
float HurtShare(int64_t value, int64_t maxHurt)
{
    // A battle where nobody did anything has no best value to measure against.
    return maxHurt > 0 ? static_cast<float>(value) / static_cast<float>(maxHurt) : 0.0f;
}

void ZevHurtInfoItem::Awake()
{
    GameObject& o = gameObject();
    // The indices are a contract with the row template: reordering its containers changes which
    // widget each field gets.
    icon = At(o, &UISpriteContainer::sprites, 0);
    headFrame = At(o, &UISpriteContainer::sprites, 1);
    talent = At(o, &UISpriteContainer::sprites, 2);
    sliderIcon = At(o, &UISpriteContainer::sprites, 3);
    hurt = At(o, &UILabelContainer::labels, 0);
    level = At(o, &UILabelContainer::labels, 1);
    starRoot = At(o, &ObjectListContainer::pars, 0);
    headObj = At(o, &ObjectListContainer::pars, 1);
    slider = At(o, &UISliderContainer::sliders, 0);
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
}

// MaxHurt has to be the best of the same kind that isHurt selects, or the bar compares healing
// with damage.
int64_t ZevHurtInfoItem::ShownValue() const
{
    if (!val)
        return 0;
    return isHurt ? val->hurt : val->totalTreatmen;
}

void ZevHurtInfoItem::SetBar(int64_t value)
{
    SetSlider(slider, HurtShare(value, MaxHurt));
}

void ZevHurtInfoItem::ZevDoBindValue(const Ref<ZevHurtRecordItem>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    BindGeneral(*value, icon, headFrame, talent, starRoot, level);
    // Reads val, not the argument, so val must already hold this record here.
    const int64_t shown = ShownValue();
    SetLabel(hurt, std::to_string(shown));
    SetBar(shown);
    if (ui::Slider* s = slider.Get())
        s->fillDirection = IsEnemy ? ui::BarDirection::RightToLeft : ui::BarDirection::LeftToRight;
    if (ui::Sprite* bar = sliderIcon.Get())
        bar->spriteName = IsEnemy ? "ui_com_jindutiao02" : "ui_com_jindutiao03";
    if (ui::Label* l = hurt.Get())
    {
        // The pivot is the edge that stays put while the number gains digits, so each side needs
        // its own x: 293 for the right-anchored enemy label, 17 for the left-anchored own one.
        l->pivot = IsEnemy ? ui::Pivot::Right : ui::Pivot::Left;
        Place(Handle<GameObject>(l->gameObject()), IsEnemy ? 293.0f : 17.0f, IsEnemy ? 27.0f : 28.0f);
    }
    if (ui::Slider* s = slider.Get())
        Place(Handle<GameObject>(s->gameObject()), IsEnemy ? -154.0f : -82.0f, -17.0f);
    Place(headObj, IsEnemy ? 180.0f : -104.0f, 2.0f);
}

void ZevHurtInfoItem::StartMove()
{
    // Without a record, or while the row is hidden, nothing starts and the last bound values stay
    // on display.
    if (!val || !gameObject().activeInHierarchy())
        return;
    StartRoutine("Move", Move(Handle<ZevHurtInfoItem>(*this), ShownValue()));
}

// Static and working through a handle, because the row can be destroyed while the routine waits;
// self is tested again after each wait before it is used.
Routine ZevHurtInfoItem::Move(Handle<ZevHurtInfoItem> self, int64_t finalValue)
{
    self->SetBar(0);
    SetLabel(self->hurt, "");
    co_await WaitSeconds(MoveDelaySec);
    if (!self)
        co_return;
    // A missing label or text that doesn't parse starts the count at 0; a number written there
    // during the delay becomes the starting point.
    int64_t start = 0;
    if (const ui::Label* l = self->hurt.Get(); !l || !TryParseInt64(Text(l->text()), start))
        start = 0;
    const float began = Time::realTime();
    while (self && Time::realTime() - began < MoveSec)
    {
        const float t = std::clamp((Time::realTime() - began) / MoveSec, 0.0f, 1.0f);
        // Linear in time: from 0 to 5000, t = 0.25 shows 1250. The max stops the number from
        // falling when start is above finalValue: from 800 to 500 it stays at 800 until the final
        // write. Doubles keep large totals more exact than float would.
        const auto x = std::max(
            static_cast<int64_t>(static_cast<double>(start) + static_cast<double>(finalValue - start) * t), start);
        SetLabel(self->hurt, std::to_string(x));
        self->SetBar(x);
        co_await NextFrame();
    }
    if (!self)
        co_return;
    // The last pass of the loop usually falls short of t = 1, so the exact value is written here.
    SetLabel(self->hurt, std::to_string(finalValue));
    self->SetBar(finalValue);
}

void ZevHurtInfoDetailItem::Awake()
{
    GameObject& o = gameObject();
    icon = At(o, &UISpriteContainer::sprites, 0);
    headFrame = At(o, &UISpriteContainer::sprites, 1);
    talent = At(o, &UISpriteContainer::sprites, 2);
    // Position in this array is the label's index in the template, so the order matters.
    Handle<ui::Label>* labels[] = {&hurt, &level, &skill0, &skill1, &skill2, &total};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(o, &UILabelContainer::labels, i);
    starRoot = At(o, &ObjectListContainer::pars, 0);
    // Sliders run the other way round from the labels: index 0 is the total and index 4 the normal
    // attacks.
    Handle<ui::Slider>* sliders[] = {&totalSlider, &skill2Slider, &skill1Slider, &skill0Slider, &hurtSlider};
    for (size_t i = 0; i < std::size(sliders); ++i)
        *sliders[i] = At(o, &UISliderContainer::sliders, i);
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
}

void ZevHurtInfoDetailItem::ZevDoBindValue(const Ref<ZevHurtRecordItem>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    BindGeneral(*value, icon, headFrame, talent, starRoot, level);
    SetLabel(hurt, CalNumFormat(value->normalDam).str());
    // Every bar of the row is divided by the same MaxHurt, so the parts can be compared with the
    // total: with 1000 as best, 200 normal out of 500 overall gives 0.2 and 0.5.
    SetSlider(hurtSlider, HurtShare(value->normalDam, MaxHurt));
    if (!value->skillTotalDams.IsNull())
    {
        const Handle<ui::Label>* skillLabels[] = {&skill0, &skill1, &skill2};
        const Handle<ui::Slider>* skillBars[] = {&skill0Slider, &skill1Slider, &skill2Slider};
        for (size_t k = 0; k < 3; ++k)
        {
            // Tells an absent skill from one that did nothing: with two entries the third label is
            // blank, while a recorded 0 prints as 0.
            const bool has = value->skillTotalDams.Count() > k;
            const int64_t dam = has ? value->skillTotalDams[k] : 0;
            SetLabel(*skillLabels[k], has ? CalNumFormat(dam).str() : std::string());
            SetSlider(*skillBars[k], has ? HurtShare(dam, MaxHurt) : 0.0f);
        }
    }
    SetLabel(total, CalNumFormat(value->hurt).str());
    SetSlider(totalSlider, HurtShare(value->hurt, MaxHurt));
}

std::string ZevHurtInfoDetailItem::OneDecimal(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    std::string text = buffer;
    // 12.0 becomes 12, while 12.5 stays as it is.
    if (text.size() > 2 && text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

Text ZevHurtInfoDetailItem::CalNumFormat(int64_t value)
{
    const char* key = nullptr;
    float scaled = 0;
    // 123456 scales to 12.3456 and shows as 12.3; 1250000000 scales to 12.5. 99999 and below,
    // negatives included, match neither range and are printed in full.
    if (value >= 100000 && value <= 999999999)
    {
        key = "hurtinfo_hurtNumberFormat1";
        scaled = static_cast<float>(value) / 10000.0f;
    }
    else if (value >= 1000000000)
    {
        key = "hurtinfo_hurtNumberFormat2";
        scaled = static_cast<float>(value) / 100000000.0f;
    }
    if (!key)
        return Text(std::to_string(value));
    const Text number(OneDecimal(scaled));
    const Localization* loc = Localization::instance();
    // With no Localization instance the scaled number is returned bare, without the format's text
    // around it.
    return loc ? loc->GetString(Text(key), {FormatArg(number)}) : number;
}

void ZevHurtRankItem::Awake()
{
    GameObject& o = gameObject();
    icon = At(o, &UISpriteContainer::sprites, 0);
    rankBack = At(o, &UISpriteContainer::sprites, 1);
    rank = At(o, &UILabelContainer::labels, 0);
    playerName = At(o, &UILabelContainer::labels, 1);
    point = At(o, &UILabelContainer::labels, 2);
}

void ZevHurtRankItem::ZevDoBindValue(const Ref<ZevRankPlayerInfo>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const bool medal = value->rank < 4;
    SetLabel(rank, medal ? std::string() : std::to_string(value->rank));
    if (ui::Sprite* s = icon.Get())
    {
        // Set both ways, since the row may have shown a different rank before.
        s->gameObject().SetActive(medal);
        // The rank is part of the sprite name: second place uses ui_paihangbang_xiao2.
        if (medal)
            s->spriteName = "ui_paihangbang_xiao" + std::to_string(value->rank);
    }
    SetLabel(playerName, value->playerBaseInfo ? value->playerBaseInfo->playerName.str() : std::string());
    SetLabel(point, std::to_string(value->val));
}

Component& ZevHurtInfoList::EnsureItem(GameObject& row)
{
    return RowOf<ZevHurtInfoItem>(row);
}

// The settings go in before the base call because ZevDoBindValue picks the value, scales the bar
// and mirrors the layout with them. This relies on EnsureItem having put the component on the row.
void ZevHurtInfoList::ZevBindValue(const Ref<ZevHurtRecordItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevHurtInfoItem>())
    {
        item->IsEnemy = IsEnemy;
        item->MaxHurt = MaxHurt;
        item->isHurt = isHurt;
    }
    ZevListBase::ZevBindValue(val, row);
}

void ZevHurtInfoList::StartMove()
{
    // Rows whose object is gone or that lack the component are passed over.
    for (const Handle<GameObject>& row : ZevItems())
        if (GameObject* object = row.Get())
            if (auto* item = object->GetComponent<ZevHurtInfoItem>())
                item->StartMove();
}

Component& ZevHurtDetaiInfoList::EnsureItem(GameObject& row)
{
    return RowOf<ZevHurtInfoDetailItem>(row);
}

void ZevHurtDetaiInfoList::ZevBindValue(const Ref<ZevHurtRecordItem>& val, GameObject& row)
{
    // Detail rows have no side or healing mode, so the scale is all they need, again ahead of the
    // base call.
    if (auto* item = row.GetComponent<ZevHurtInfoDetailItem>())
        item->MaxHurt = MaxHurt;
    ZevListBase::ZevBindValue(val, row);
}

Component& ZevHurtRankList::EnsureItem(GameObject& row)
{
    return RowOf<ZevHurtRankItem>(row);
}

ZEV_REGISTER_TYPE(ZevHurtInfoItem);
ZEV_REGISTER_TYPE(ZevHurtInfoDetailItem);
ZEV_REGISTER_TYPE(ZevHurtRankItem);
ZEV_REGISTER_TYPE(ZevHurtInfoList);
ZEV_REGISTER_TYPE(ZevHurtDetaiInfoList);
ZEV_REGISTER_TYPE(ZevHurtRankList);
} // namespace zev
