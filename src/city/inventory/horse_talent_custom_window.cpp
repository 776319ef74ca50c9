#include "city/inventory/horse_talent_custom_window.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/zev_horse_talent_tab.h"
#include "protocol/messages/horses.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/horse_talent_drawing.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace horse_talent;

namespace
{
template <class C, class T> Handle<T> At(const GameObject& object, std::size_t i, std::vector<Handle<T>> C::*list)
{
    if (auto* container = object.GetComponent<C>())
        if (i < (container->*list).size())
            return (container->*list)[i];
    return {};
}

Handle<ui::Label> LabelAt(const GameObject& o, std::size_t i)
{
    return At(o, i, &UILabelContainer::labels);
}

Handle<ui::Sprite> SpriteAt(const GameObject& o, std::size_t i)
{
    return At(o, i, &UISpriteContainer::sprites);
}

Handle<GameObject> ObjectAt(const GameObject& o, std::size_t i)
{
    return At(o, i, &ObjectListContainer::pars);
}

void SetText(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}
} // namespace

// HorseTalentCustomItem.

void HorseTalentCustomItem::Awake()
{
    const GameObject& o = gameObject();
    icon = SpriteAt(o, 0);
    frame = SpriteAt(o, 1);
    lockSprite = SpriteAt(o, 2);
    nameLabel = LabelAt(o, 0);
    attributeLabel = LabelAt(o, 1);
    talentLevel = LabelAt(o, 2);
    notGetDes = LabelAt(o, 3);
    desName = LabelAt(o, 4);
    desAttribute = LabelAt(o, 5);
    desTalentLevel = LabelAt(o, 6);
    openObj = ObjectAt(o, 0);
    notGetObj = ObjectAt(o, 1);
    recommendObj = ObjectAt(o, 2);
    refreshFx = At(o, 0, &UI3DFxContainer::ui3dFx);
}

void HorseTalentCustomItem::ZevBindValue(int32_t pos, const Ref<ZevHorseTalentInfo>& talent, bool playFx)
{
    if (!IsFilled(talent))
    {
        ShowEmpty(openObj, notGetObj, recommendObj);
        // A box lists fewer than four talents: the rest are slots still to open.
        const bool unopened = !talent || talent->talentId == -1;
        const int32_t level = talent ? talent->talentLevel : 0;
        SetText(notGetDes, Localization::Localize(Text(unopened ? "horseTalent_openStar" + std::to_string(pos)
                                                                : "horseTalent_randomLevel" + std::to_string(level)))
                               .str());
        ZevStarHelper::ZevBindItemFrame(frame.Get(), level);
        return;
    }
    const ZevHorseTalentInfo& t = *talent;
    const List<Text> infos = ZevHorseTalentTab::ZevGetTalentInfos(t.talentId);
    SetText(nameLabel, Coloured(t.talentLevel, t.talentName.str()));
    SetText(attributeLabel, Coloured(t.talentLevel, Attribute(infos, t)));
    SetText(talentLevel, Cell(infos, 5).str());
    SetText(desName, t.talentName.str());
    SetText(desTalentLevel, Cell(infos, 5).str());
    SetText(desAttribute, Attribute(infos, t));
    BindIcon(icon, frame, infos, t.talentLevel);
    ShowGroups(openObj, notGetObj, recommendObj, &t);
    Restart(refreshFx, playFx);
}

// HorseTalentCustomWindow.

void HorseTalentCustomWindow::Awake()
{
    const GameObject& o = gameObject();
    horseName = LabelAt(o, 0);
    btnLabel = LabelAt(o, 1);
    horseIcon = SpriteAt(o, 0);
    horseFrame = SpriteAt(o, 1);
    for (std::size_t i = 0; i < horseTalentCustomItems.size(); ++i)
    {
        GameObject* cell = ObjectAt(o, i).Get();
        if (!cell)
            continue;
        auto* item = cell->GetComponent<HorseTalentCustomItem>();
        horseTalentCustomItems[i] =
            Handle<HorseTalentCustomItem>(item ? *item : cell->AddComponent<HorseTalentCustomItem>());
    }
}

void HorseTalentCustomWindow::ZevBindValue(const Ref<ZevHorseTalentCustom>& value, bool received)
{
    horse = value;
    isReceived = received;
    SetText(btnLabel, Localization::Localize(Text(received ? "sure" : "monthCard_lingqu")).str());
    if (!value || value->horseName.IsNullOrEmpty())
    {
        SetText(horseName, "");
        return;
    }
    const std::array<Text, 3> columns{Text("horseChName"), Text("atlasName"), Text("icon")};
    List<Text> row;
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
        row = table->GetRow(value->horseName, columns);
    const auto cell = [&row](std::size_t i) { return i < row.Count() && !row[i].IsNull() ? row[i] : Text(""); };
    ZevAtlasHelper::ZevBindSprite(horseIcon.Get(), cell(1), cell(2), true);
    ZevStarHelper::ZevBindItemFrame(horseFrame.Get(), value->star);
    const Text shownName = cell(0).IsNullOrEmpty() ? value->horseName : cell(0);
    SetText(horseName, "[" + ZevStarHelper::ZevLabelColor(value->star).str() + "]" + shownName.str() + "[-]");
    for (std::size_t i = 0; i < horseTalentCustomItems.size(); ++i)
        if (HorseTalentCustomItem* item = horseTalentCustomItems[i].Get())
        {
            const bool present = value->horseTalentInfos && i < value->horseTalentInfos.Count();
            item->ZevBindValue(static_cast<int32_t>(i), present ? value->horseTalentInfos[i] : nullptr, received);
        }
}

ZEV_REGISTER_TYPE(HorseTalentCustomItem);
ZEV_REGISTER_TYPE(HorseTalentCustomWindow);
} // namespace zev
