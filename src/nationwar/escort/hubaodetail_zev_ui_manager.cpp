#include "nationwar/escort/hubaodetail_zev_ui_manager.h"

#include "api/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <memory>
#include <string>

namespace zev
{
using Window = hubaodetailZevUIManager;
using Card = ZevHuSongItemProp;

namespace
{
constexpr const char* CardAtlas = "atlas_hdlt";

template <class C, class T> Handle<T> At(const GameObject& object, std::vector<Handle<T>> C::*field, size_t i)
{
    const C* container = object.GetComponent<C>();
    return container && i < (container->*field).size() ? (container->*field)[i] : Handle<T>();
}

void SetActive(const Handle<GameObject>& object, bool on)
{
    if (GameObject* o = object.Get())
        o->SetActive(on);
}

void SetText(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}

void Tint(const Handle<ui::Label>& label, const ui::Color& color)
{
    if (ui::Label* l = label.Get())
        l->color = color;
}

void PlayUnlessPlaying(const Handle<UI3DFX>& fx)
{
    PlayFxOnce(fx.Get());
}

void Stop(const Handle<UI3DFX>& fx)
{
    if (UI3DFX* f = fx.Get())
        f->Stop();
}

void Wire(const Handle<OnClickWrapper>& wrapper, std::function<void(Handle<GameObject>)> action)
{
    if (OnClickWrapper* w = wrapper.Get())
        w->onClick = std::move(action);
}

Text HuBaoCell(const ZevHuSongItem& item, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(ZevHuBaoTbl::HuBao_tbl), ZevHuBaoTbl::GetKey(item.type, item.grade),
                                            Text(column));
}

UIManager* TopWindow()
{
    UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}

List<Ref<ZevHuSongItem>> OfType(const List<Ref<ZevHuSongItem>>& choices, int32_t type)
{
    auto out = List<Ref<ZevHuSongItem>>::New();
    if (choices)
        for (const Ref<ZevHuSongItem>& choice : choices)
            if (choice && choice->type == type)
                out.Add(choice);
    return out;
}
} // namespace

// Convoy card.

void Card::Awake()
{
    const GameObject& o = gameObject();
    itemName = At(o, &UILabelContainer::labels, 0);
    desp = At(o, &UILabelContainer::labels, 1);
    husongLabel = At(o, &UILabelContainer::labels, 2);
    hourLabel = At(o, &UILabelContainer::labels, 3);
    hour = At(o, &UILabelContainer::labels, 4);
    icon = At(o, &UISpriteContainer::sprites, 0);
    rewardIcon = At(o, &UISpriteContainer::sprites, 1);
    onClick = At(o, &OnClickContainer::onClickWrappers, 0);
    selectedObj = At(o, &ObjectListContainer::pars, 0);
    leftObj = At(o, &ObjectListContainer::pars, 1);
    rightObj = At(o, &ObjectListContainer::pars, 2);
    leftFx = At(o, &UI3DFxContainer::ui3dFx, 0);
    rightFx = At(o, &UI3DFxContainer::ui3dFx, 1);
    leftClick = At(o, &OnClickContainer::onClickWrappers, 1);
    rightClick = At(o, &OnClickContainer::onClickWrappers, 2);
    Wire(leftClick, WhileAlive(*this, [this](Handle<GameObject> sender) { OnLeftZevClick(Variant(sender)); }));
    Wire(rightClick, WhileAlive(*this, [this](Handle<GameObject> sender) { OnRightZevClick(Variant(sender)); }));
}

void Card::BindValue(const List<Ref<ZevHuSongItem>>& gradeItems, int32_t currentType, ClickEvent clickEvent)
{
    Wire(onClick, WhileAlive(*this, [this](Handle<GameObject> sender) { OnClickEvent(Variant(sender)); }));
    onHuSongZevClick = std::move(clickEvent);
    items = gradeItems ? gradeItems : List<Ref<ZevHuSongItem>>::New();
    if (!currentItem && items.Count() > 0)
        currentItem = items[items.Count() - 1];
    const bool selected = currentItem && currentItem->type == currentType;
    SetActive(selectedObj, selected);
    const ui::Color tint = selected ? SelectedTint : OtherTint;
    for (const auto& label : {hour, hourLabel, husongLabel})
        Tint(label, tint);
    UpdateValue();
}

void Card::UpdateValue()
{
    if (!currentItem)
        return;
    SetText(itemName, HuBaoCell(*currentItem, ZevHuBaoTbl::HuBao_name).str());
    SetText(desp, HuBaoCell(*currentItem, ZevHuBaoTbl::HuBao_desp).str());
    if (ui::Sprite* s = icon.Get())
        ZevAtlasHelper::ZevBindSprite(s, Text(CardAtlas), HuBaoCell(*currentItem, ZevHuBaoTbl::HuBao_icon), true);
    if (ui::Sprite* s = rewardIcon.Get())
        ZevAtlasHelper::ZevBindSprite(s, Text(CardAtlas), HuBaoCell(*currentItem, ZevHuBaoTbl::HuBao_rewardIcon),
                                      true);
    SetText(hour, std::to_string(currentItem->hour));
    const GameObject* chosen = selectedObj.Get();
    if (!chosen || !chosen->activeInHierarchy())
    {
        SetActive(leftObj, false);
        SetActive(rightObj, false);
        Stop(leftFx);
        Stop(rightFx);
        return;
    }
    const int32_t index = CurrentIndex();
    const int32_t last = static_cast<int32_t>(items.Count()) - 1;
    // The first position is tested first: a single choice shows the right arrow, which then does nothing.
    if (index == 0)
    {
        SetActive(leftObj, false);
        SetActive(rightObj, true);
        Stop(leftFx);
        PlayRightFx();
    }
    else if (index != last)
    {
        SetActive(leftObj, true);
        SetActive(rightObj, true);
        PlayLeftFx();
        PlayRightFx();
    }
    else
    {
        SetActive(leftObj, true);
        SetActive(rightObj, false);
        PlayLeftFx();
        Stop(rightFx);
    }
}

int32_t Card::CurrentIndex() const
{
    if (!currentItem)
        return -1;
    for (size_t i = 0; i < items.Count(); ++i)
        if (items[i] && items[i]->grade == currentItem->grade)
            return static_cast<int32_t>(i);
    return -1;
}

void Card::OnClickEvent(const Variant&)
{
    if (onHuSongZevClick)
        onHuSongZevClick(currentItem);
}

void Card::OnLeftZevClick(const Variant&)
{
    const int32_t index = CurrentIndex();
    if (index <= 0)
        return;
    currentItem = items[static_cast<size_t>(index - 1)];
    UpdateValue();
}

void Card::OnRightZevClick(const Variant&)
{
    const int32_t index = CurrentIndex();
    if (index < 0 || index >= static_cast<int32_t>(items.Count()) - 1)
        return;
    currentItem = items[static_cast<size_t>(index) + 1];
    UpdateValue();
}

void Card::PlayLeftFx()
{
    PlayUnlessPlaying(leftFx);
}

void Card::PlayRightFx()
{
    PlayUnlessPlaying(rightFx);
}

// Window.

void Window::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    props.clear();
    for (size_t i = 0; i < CardCount; ++i)
    {
        GameObject* card = At(gameObject(), &ObjectListContainer::pars, i).Get();
        if (!card)
        {
            props.emplace_back();
            continue;
        }
        Card* existing = card->GetComponent<Card>();
        props.emplace_back(existing ? *existing : card->AddComponent<Card>());
    }
}

void Window::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
    {
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    }
}

Ref<ZevHuSongItem> Window::FirstChoice(const List<Ref<ZevHuSongItem>>& choices)
{
    if (!choices)
        return nullptr;
    for (const Ref<ZevHuSongItem>& choice : choices)
        if (choice && choice->type == static_cast<int32_t>(ZevEHuBaoType::Silver) &&
            choice->grade == static_cast<int32_t>(ZevEHuBaoGrade::High))
            return choice;
    return choices.Count() > 0 ? choices[0] : nullptr;
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    huBaoItem = pars && pars.Count() > 0 ? pars[0].AsShared<ZevHuBaoItem>() : nullptr;
    updateValue = pars && pars.Count() > 1 ? ParAction(pars[1]) : nullptr;
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    items = facade ? ZevGetHuSongItems(*facade) : List<Ref<ZevHuSongItem>>();
    if (!items)
        items = List<Ref<ZevHuSongItem>>::New();
    currentItem = FirstChoice(items);
    ZevLoadValue();
    if (onFinished)
        onFinished();
}

void Window::ZevLoadValue()
{
    size_t shown = 0;
    for (const Ref<ZevHuSongItem>& choice : items)
        if (choice && choice->grade == static_cast<int32_t>(ZevEHuBaoGrade::High))
            ++shown;
    const int32_t currentType = currentItem ? currentItem->type : -1;
    auto click = Weak(*this, &Window::OnItemZevClick);
    for (size_t i = 0; i < props.size(); ++i)
    {
        Card* card = props[i].Get();
        if (!card)
            continue;
        const List<Ref<ZevHuSongItem>> ofType = OfType(items, static_cast<int32_t>(i));
        // A card without a choice of its type would have nothing to start.
        const bool show = i < shown && ofType.Count() > 0;
        card->gameObject().SetActive(show);
        if (show)
            card->BindValue(ofType, currentType, click);
    }
}

void Window::OnItemZevClick(const Ref<ZevHuSongItem>& item)
{
    currentItem = item;
    ZevLoadValue();
}

void Window::OnSureZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // Without a convoy on offer there is nothing the guards could start.
    if (!facade || !huBaoItem || !currentItem)
        return;
    auto filter = std::make_shared<pveformationZevUIManager::Condition>(
        [](const Ref<WuJiangBase>& general)
        {
            const ZevHttpWrapper* f = ZevHttpWrapper::instance();
            return general && general->isWuJiang && f && !ZevHuBaoWuJiangExist(*f, general->name);
        });
    pveformationZevUIManager::OtherFormationWiseSkillId() = ZevGetHubaoItemsWiseskillIds(*facade);
    auto guard = std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &Window::ZevOnFormationGuard));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"),
                  Pars{Variant::Shared(huBaoItem->formation), Variant::Shared(guard),
                       Variant(CityLoc("hubaoshouwei").str()), Variant::Shared(filter)},
                  true, nullptr);
    // The grade shown on the chosen card is the one that starts.
    if (currentItem)
        for (const auto& prop : props)
            if (const Card* card = prop.Get(); card && card->CurrentItem() && card->CurrentItem()->type == currentItem->type)
            {
                currentItem = card->CurrentItem();
                break;
            }
}

void Window::ZevOnFormationGuard(const VariantList& obj)
{
    auto names = List<Text>::New();
    auto skills = List<Text>::New();
    if (!obj.empty() && obj[0].kind() == Variant::Kind::List)
        for (const Variant& v : obj[0].AsList())
            names.Add(Text(v.kind() == Variant::Kind::String ? v.AsString() : std::string()));
    if (obj.size() > 1 && obj[1].kind() == Variant::Kind::List)
        for (const Variant& v : obj[1].AsList())
            if (v.kind() == Variant::Kind::String)
                skills.Add(Text(v.AsString()));
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(names)))
        return;
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade || !huBaoItem || !currentItem)
        return;
    auto req = MakeRef<ZevStartHuSongReq>();
    req->wuJiangs = names;
    req->pos = huBaoItem->pos;
    req->type = currentItem->type;
    req->grade = currentItem->grade;
    req->wiseSkillIds = skills;
    const Ref<ZevFormation> main = facade->BattleFormation();
    req->bossID = main ? main->bossID : Text("");
    ZevStartHuSong(*facade, req,
                   WhileAlive(*this,
                              [this](bool started)
                              {
                                  if (!started)
                                      return;
                                  UIManager* top = TopWindow();
                                  Action refresh = updateValue;
                                  ZevReturnBack(Handle<GameObject>(top ? top->gameObject() : gameObject()), 2,
                                                [refresh]
                                                {
                                                    if (refresh)
                                                        refresh();
                                                });
                              }),
                   nullptr);
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ZevHuSongItemProp)
    .Handler("OnLeftZevClick", &ZevHuSongItemProp::OnLeftZevClick)
    .Handler("OnRightZevClick", &ZevHuSongItemProp::OnRightZevClick);
ZEV_REGISTER_TYPE(hubaodetailZevUIManager)
    .Base<UIManager>()
    .Handler("OnSureZevClick", &hubaodetailZevUIManager::OnSureZevClick)
    .Handler("OnCloseBtnZevClick", &hubaodetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
