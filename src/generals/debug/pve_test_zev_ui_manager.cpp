/*
 * Runs a test window where two formations and a set of coefficients are chosen and a battle is
 * started from them. ZevInitOther finds the widgets, ZevDoInitShow loads the stored set-up into
 * Info, and ShowUIInfo draws Info. A formation is picked in another window, whose answer
 * FormationChecked writes back into Info. Edited coefficients stay in the input widgets until a
 * PVE start parses them. The start takes a StartPlan, sends the window back, and then builds the
 * request, saves the set-up and launches.
 */
#include "generals/debug/pve_test_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/skills/wise_skill_rules.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <array>
#include <charconv>
#include <memory>
#include <utility>

namespace zev
{
namespace
{
constexpr int32_t SlotCount = 5;
constexpr int32_t WiseSkillSlots = 3;
constexpr const char* FormationWindow = "ui_win_pveformation";
constexpr const char* LauncherWindow = "ui_win_BattleTemp";
constexpr const char* PvpOpponentName = "TestPvP";

GameObject* Child(const GameObject& root, const std::string& path)
{
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

template <class T> Handle<T> ChildComponent(const GameObject& root, const std::string& path)
{
    GameObject* object = Child(root, path);
    T* component = object ? object->GetComponent<T>() : nullptr;
    return component ? Handle<T>(*component) : Handle<T>();
}

std::string FloatText(float value)
{
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f gives "0.1", where std::to_string would give "0.100000".
    std::array<char, 32> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), r.ptr);
}

List<Text> TextsOf(const Variant& value)
{
    // An entry that is no string becomes an empty text instead of being skipped, so later entries
    // keep their slot: "a", a number, "c" gives "a", "", "c".
    auto texts = List<Text>::New();
    if (value.kind() == Variant::Kind::List)
        for (const Variant& v : value.AsList())
            texts.Add(Text(v.kind() == Variant::Kind::String ? v.AsString() : std::string()));
    return texts;
}

List<Ref<ZevWiseSkillData>> RecordsOf(const Variant& value)
{
    // Unlike TextsOf, this drops entries that hold no record, so the result can be shorter than
    // the input.
    auto records = List<Ref<ZevWiseSkillData>>::New();
    if (value.kind() == Variant::Kind::List)
        for (const Variant& v : value.AsList())
            if (auto record = v.AsShared<ZevWiseSkillData>())
                records.Add(record);
    return records;
}

// Draws one formation: the general cells, the wise skill slots and the total fight value. Every
// cell is bound again, with empty values where there is no general, so nothing of an earlier
// choice stays visible.
void ShowFormation(const ZevFormation& formation, const std::vector<Handle<WuJiangItem>>& icons,
                   const std::vector<Handle<GameObject>>& skills, const Handle<ui::Label>& fightLabel)
{
    const ZevHttpWrapper* facade = kit::Facade();
    int64_t fight = 0;
    for (int32_t slot = 0; slot < SlotCount; ++slot)
    {
        WuJiangItem* icon = static_cast<size_t>(slot) < icons.size() ? icons[slot].Get() : nullptr;
        // A null or short list reads as empty names for the slots it lacks.
        const Text name = formation.wuJiangs && static_cast<size_t>(slot) < formation.wuJiangs.Count() ? formation.wuJiangs[slot] : Text();
        const Ref<WuJiangBase> general =
            facade && !name.IsNullOrEmpty() ? ZevGetWuJiang(*facade, name) : Ref<WuJiangBase>();
        // Added before the check for the cell, so a general whose cell is absent still counts in
        // the total. A general is found only through the facade, so the facade is not null here.
        if (general)
            fight += general->Fight(facade->WuJiangSource());
        if (!icon)
            continue;
        if (general)
            icon->BindValue(general->name, general->star, general->level, general->breakLevel, general->isAwake,
                            true, 10, 15);
        else
            icon->BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
    }
    const List<Ref<ZevWiseSkillData>>& records = formation.wiseSkillDatas;
    // A null list counts as 0 and records past the third are not drawn. With one record and three
    // slots, the loop below hides slots 2 and 1 and leaves slot 0 to be filled.
    const int32_t shown = records ? static_cast<int32_t>(std::min<size_t>(records.Count(), WiseSkillSlots)) : 0;
    for (int32_t i = static_cast<int32_t>(skills.size()) - 1; i >= shown; --i)
        if (GameObject* slot = skills[i].Get())
            slot->SetActive(false);
    for (int32_t i = 0; i < shown && static_cast<size_t>(i) < skills.size(); ++i)
    {
        GameObject* slot = skills[i].Get();
        const Ref<ZevWiseSkillData>& record = records[i];
        if (!slot || !record)
            continue;
        slot->SetActive(true);
        if (GameObject* icon = Child(*slot, "Sprite_icon"))
            ZevAtlasHelper::ZevBindWiseSkillIconSprite(record->skillId, icon->GetComponent<ui::Sprite>(), false);
        if (GameObject* frame = Child(*slot, "Sprite_frame"))
        {
            ZevStarHelper::ZevBindWiseSkillFrame(frame->GetComponent<ui::Sprite>(), record->advanceLevel, false);
            WiseSkillRules::AddPressHelper(record, frame, Vector3{0, -100, 0});
        }
    }
    // A formation without records passes a new empty list rather than a null one.
    const float coefficient = WiseSkillRules::GetWiseskillDataFightAddCoefficient(
        records ? records : List<Ref<ZevWiseSkillData>>::New());
    // The product is taken in double, since float is exact for whole numbers only up to about 16.7
    // million, and is then cut, not rounded: 1001 at 1.25 is 1251.25 and shows 1251.
    if (ui::Label* label = fightLabel.Get())
        label->SetText(std::to_string(static_cast<int64_t>(static_cast<double>(fight) * coefficient)));
}

/// The coefficients from the thirteen input texts; the first input that does not parse fails.
Result<Ref<WuJiangcoefficient>> ParseCoefficients(const std::vector<std::string>& texts)
{
    auto record = MakeRef<WuJiangcoefficient>();
    // The two arrays give the input order: texts 0 and 1 go to the decimals, text i from 2 on to
    // wholes[i - 2], so text 2 is wuJiangStar and text 12 desQun. ShowUIInfo lists the fields in
    // the same order; a change in one place must be made in the other, or values land in the wrong
    // fields.
    float* decimals[] = {&record->lifeCoeff, &record->hurtCoeff};
    int32_t* wholes[] = {&record->wuJiangStar,  &record->skillLevel, &record->antiWei, &record->antiShu,
                         &record->antiWu,       &record->antiQun,    &record->antiCritRate, &record->desWei,
                         &record->desShu,       &record->desWu,      &record->desQun};
    for (size_t i = 0; i < static_cast<size_t>(PVETestZevUIManager::InputCount); ++i)
    {
        const std::string text = i < texts.size() ? texts[i] : std::string();
        const bool ok = i < 2 ? TryParseFloat(text, *decimals[i]) : TryParseInt32(text, *wholes[i - 2]);
        // The message counts from 1, matching the names of the input objects: i = 2 is reported as
        // input 3.
        if (!ok)
            return MakeError("PVETest: input " + std::to_string(i + 1) + " \"" + text + "\" is not a number");
    }
    return record;
}

void SaveSetUp(const PveTestData& info)
{
    Prefs::SetString(PVETestZevUIManager::PrefsKey, info.ToJson());
    (void)Prefs::Save(); // a failed save is logged by the store
}

UIManager* CurrentWindow()
{
    UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}

void HideLoading()
{
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevHide();
}

void Launch(UIManager::Pars pars, const Variant& request)
{
    // Without a current window the transition is skipped, but the start message is still broadcast
    // if there is a message centre.
    if (UIManager* current = CurrentWindow())
        current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text(LauncherWindow), pars, true, nullptr);
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_StartFightClick, request);
}

/// What the start needs once the window has gone back.
struct StartPlan
{
    // A copy of the window's Info, but its members are Refs: the formations are the window's own
    // records, while giving pveInfo a new record here leaves the window's Ref as it was.
    PveTestData info;
    bool pve = false;
    std::vector<std::string> inputs;
};

void StartTestBattle(StartPlan& plan)
{
    // Both formations are used without a null check. This rests on the PveTestData constructor
    // making them and on FromJson and FormationChecked filling them in place instead of replacing
    // them.
    const ZevFormation& first = *plan.info.FirstFormation;
    const ZevFormation& second = *plan.info.SecondFormation;
    // Gives the request lists of its own, and an empty list where the formation has none.
    const auto copy = [](const List<Text>& from)
    {
        auto to = List<Text>::New();
        if (from)
            for (const Text& t : *from)
                to.Add(t);
        return to;
    };
    // A PVP start ignores the coefficient inputs: text that is no number does not stop it, and the
    // set-up is saved with the coefficients it was loaded with.
    if (!plan.pve)
    {
        auto req = MakeRef<PVPReq>();
        req->wujiangs = copy(first.wuJiangs);
        req->wiseskillids = copy(first.wiseSkillIds);
        req->oppwujiangs = copy(second.wuJiangs);
        req->oppwiseskillids = copy(second.wiseSkillIds);
        SaveSetUp(plan.info);
        const ZevHttpWrapper* facade = kit::Facade();
        const Text head = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->headTexture : Text("");
        // The launcher window gets these by position: the request, an empty text, the opponent's
        // name and the player's head texture. The broadcast carries the same request object.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(req));
        pars.Add(Variant(std::string()));
        pars.Add(Variant(std::string(PvpOpponentName)));
        pars.Add(Variant(head.str()));
        Launch(pars, Variant::Shared(req));
        return;
    }
    // Parsed before anything is saved, so a bad input leaves the stored set-up as it was.
    auto coefficients = ParseCoefficients(plan.inputs);
    if (!coefficients)
    {
        // The window has already gone back: without a start the player would stay behind the loading screen.
        LogError(coefficients.error().message + "; the test battle is not started");
        HideLoading();
        return;
    }
    // The PVE request carries the coefficients where the PVP one has the opponent's wise skill
    // ids.
    auto req = MakeRef<PVEReq>();
    req->wujiangs = copy(first.wuJiangs);
    req->wiseskillids = copy(first.wiseSkillIds);
    req->oppwujiangs = copy(second.wuJiangs);
    req->pveInfo = *coefficients;
    // Put into the plan before saving, so the typed values are what the inputs show when the
    // window is next opened.
    plan.info.pveInfo = *coefficients;
    SaveSetUp(plan.info);
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(req));
    pars.Add(Variant(true));
    Launch(pars, Variant::Shared(req));
}
} // namespace

void PVETestZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    hideTopWindow = true;
    const GameObject& root = gameObject();
    for (int32_t i = 1; i <= WiseSkillSlots; ++i)
    {
        const std::string n = std::to_string(i);
        FirstWiseSkills.emplace_back(Child(root, "window/interface/formation1/WiseSkills/wiseSkill" + n));
        SecondWiseSkills.emplace_back(Child(root, "window/interface/formation2/WiseSkills/wiseSkill" + n));
    }
    FirstFormations = Handle<GameObject>(Child(root, "window/interface/formation1"));
    SecondFormations = Handle<GameObject>(Child(root, "window/interface/formation2"));
    // Fills both sides with the same code. The tuples copy the panel handles, so the two
    // assignments above must come first; icons and label are pointers to the members to fill.
    for (auto [panel, icons, label] : {std::tuple{FirstFormations, &FirstWujiangs, &FirstFightLabel},
                                       std::tuple{SecondFormations, &SecondWujiangs, &SecondFightLabel}})
    {
        GameObject* p = panel.Get();
        if (!p)
            continue;
        *label = ChildComponent<ui::Label>(*p, "fight/fight");
        for (int32_t i = 1; i <= SlotCount; ++i)
        {
            GameObject* slot = Child(*p, "wujiangs/wujiang" + std::to_string(i));
            if (!slot)
            {
                // An empty handle holds the place, because ShowFormation uses the slot number as
                // index: without it, a gap at slot 2 would draw general 3 in the wrong cell.
                icons->emplace_back();
                continue;
            }
            WuJiangItem* item = slot->GetComponent<WuJiangItem>();
            icons->emplace_back(item ? *item : slot->AddComponent<WuJiangItem>());
        }
    }
    // The clicks are hooked only when there are exactly two wrappers; with another number neither
    // formation button gets its handler.
    if (const auto* clicks = root.GetComponent<OnClickContainer>(); clicks && clicks->onClickWrappers.size() == 2)
    {
        if (OnClickWrapper* w = clicks->onClickWrappers[0].Get())
            w->onClick = Weak(*this, &PVETestZevUIManager::OnClickFirstFormation);
        if (OnClickWrapper* w = clicks->onClickWrappers[1].Get())
            w->onClick = Weak(*this, &PVETestZevUIManager::OnClickSecondFormation);
    }
    PveInfo = Handle<GameObject>(Child(root, "window/PveInfo"));
    PveCheck = ChildComponent<ui::Toggle>(root, "window/PveCheck");
    if (GameObject* info = PveInfo.Get())
        for (int32_t i = 1; i <= InputCount; ++i)
            InputInfos.push_back(ChildComponent<ui::Input>(*info, "Input" + std::to_string(i)));
    if (ui::Toggle* check = PveCheck.Get())
        check->Set(false, false);
}

void PVETestZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // With nothing stored, or with text that does not read, Info stays as it was, since it is
    // replaced only by a complete read.
    const std::string stored = Prefs::GetString(PrefsKey);
    if (!stored.empty())
    {
        if (auto read = PveTestData::FromJson(stored))
            Info = std::move(*read);
        else
            LogError(read.error().message + "; the test window starts empty");
    }
    if (onFinished)
        onFinished();
    ShowUIInfo();
}

void PVETestZevUIManager::ShowUIInfo()
{
    ShowFormation(*Info.FirstFormation, FirstWujiangs, FirstWiseSkills, FirstFightLabel);
    ShowFormation(*Info.SecondFormation, SecondWujiangs, SecondWiseSkills, SecondFightLabel);
    if (!Info.pveInfo)
        return;
    const WuJiangcoefficient& c = *Info.pveInfo;
    const std::string texts[InputCount] = {
        FloatText(c.lifeCoeff),           FloatText(c.hurtCoeff),       std::to_string(c.wuJiangStar),
        std::to_string(c.skillLevel),     std::to_string(c.antiWei),    std::to_string(c.antiShu),
        std::to_string(c.antiWu),         std::to_string(c.antiQun),    std::to_string(c.antiCritRate),
        std::to_string(c.desWei),         std::to_string(c.desShu),     std::to_string(c.desWu),
        std::to_string(c.desQun)};
    for (size_t i = 0; i < InputInfos.size() && i < static_cast<size_t>(InputCount); ++i)
        if (ui::Input* input = InputInfos[i].Get())
            input->SetValue(texts[i]);
}

// An absent input yields an empty text, so the position in the result still tells which
// coefficient is meant.
std::vector<std::string> PVETestZevUIManager::InputTexts() const
{
    std::vector<std::string> texts;
    for (const Handle<ui::Input>& input : InputInfos)
        texts.push_back(input.Get() ? input.Get()->value() : std::string());
    return texts;
}

void PVETestZevUIManager::OpenFormation(const Ref<ZevFormation>& formation, bool first)
{
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    // The flag is captured by value and tells the answer which formation it belongs to, as both
    // sides use the same window and the same action type.
    auto action = std::make_shared<pveformationZevUIManager::FightAction>(
        WhileAlive(*this, [this, first](const VariantList& values)
                   { first ? ZevonFirstFormationChecked(values) : ZevonSecondFormationChecked(values); }));
    // Restricts the choice to records flagged isWuJiang; a null general is refused as well.
    auto condition = std::make_shared<pveformationZevUIManager::Condition>(
        [](const Ref<WuJiangBase>& general) { return general && general->isWuJiang; });
    // The formation window gets these by position. The two empty values hold the fifth and sixth
    // places, so that the last flag stays seventh.
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(formation));
    pars.Add(Variant::Shared(action));
    pars.Add(Variant(Localization::Localize(Text("sure")).str()));
    pars.Add(Variant::Shared(condition));
    pars.Add(Variant());
    pars.Add(Variant());
    pars.Add(Variant(true));
    controller->ShowWindow(Handle<GameObject>(gameObject()), Text(FormationWindow), pars, true, nullptr);
}

void PVETestZevUIManager::OnClickFirstFormation(Handle<GameObject>)
{
    OpenFormation(Info.FirstFormation, true);
}

void PVETestZevUIManager::OnClickSecondFormation(Handle<GameObject>)
{
    OpenFormation(Info.SecondFormation, false);
}

void PVETestZevUIManager::ZevonFirstFormationChecked(const VariantList& values)
{
    FormationChecked(Info.FirstFormation, values);
}

void PVETestZevUIManager::ZevonSecondFormationChecked(const VariantList& values)
{
    FormationChecked(Info.SecondFormation, values);
}

void PVETestZevUIManager::FormationChecked(const Ref<ZevFormation>& formation, const VariantList& values)
{
    // An answer with fewer than three values reads as empty Variants instead of past the end of
    // the list.
    const auto at = [&values](size_t i) { return i < values.size() ? values[i] : Variant(); };
    // Written into the record that Info already refers to, so Info itself needs no update. The ids
    // and the records must describe the same skills: the window draws the records, while a start
    // sends the ids.
    formation->wuJiangs = TextsOf(at(0));
    formation->wiseSkillIds = TextsOf(at(1));
    formation->wiseSkillDatas = RecordsOf(at(2));
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    // The window on top at this moment is the one sent back; this window's own object stands in
    // when there is none. The redraw is skipped if another window is current once the return has
    // finished.
    UIManager* top = CurrentWindow();
    controller->ReturnBack(Handle<GameObject>(top ? top->gameObject() : gameObject()),
                           WhileAlive(*this,
                                      [this]
                                      {
                                          if (CurrentWindow() == this)
                                              ShowUIInfo();
                                      }));
}

void PVETestZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void PVETestZevUIManager::OnPveCheckZevClick(const Variant&)
{
    // An absent toggle counts as off, here and in the start below, which then takes the PVP way.
    const ui::Toggle* check = PveCheck.Get();
    if (GameObject* info = PveInfo.Get())
        info->SetActive(check && check->value());
}

void PVETestZevUIManager::OnBeginFhtZevClick(const Variant&)
{
    // The work to do once the loading screen covers the window. The second function takes the
    // loading screen down when the window no longer exists; otherwise the player would be left
    // behind it.
    auto onCover = WhileAliveOr(
        *this,
        [this]
        {
            // An object marked for destruction can still be reached, so this case needs its own
            // way out with the loading screen hidden.
            if (gameObject().IsPendingDestroy())
            {
                HideLoading();
                return;
            }
            const ui::Toggle* check = PveCheck.Get();
            // Taken before the window goes back, while the toggle and inputs can still be read.
            // The callback holds the plan and not this window, so it does not need the window to
            // exist when it runs.
            auto plan = std::make_shared<StartPlan>(StartPlan{Info, check && check->value(), InputTexts()});
            ZevReturnBack(Handle<GameObject>(gameObject()), 1, [plan] { StartTestBattle(*plan); });
        },
        []
        {
            HideLoading();
        });
    // Without a loading screen there is nothing to wait for, so the same work runs at once.
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevResetShow(std::move(onCover));
    else
        onCover();
}

// The close, check and start handlers are registered by name; the two formation clicks are not
// listed because ZevInitOther hooks them directly.
ZEV_REGISTER_TYPE(PVETestZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &PVETestZevUIManager::OnCloseBtnZevClick)
    .Handler("OnPveCheckZevClick", &PVETestZevUIManager::OnPveCheckZevClick)
    .Handler("OnBeginFhtZevClick", &PVETestZevUIManager::OnBeginFhtZevClick);
} // namespace zev
