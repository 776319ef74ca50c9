/*
 * Drives the technology panel shared by a window and an embeddable component. BindTechs fills the
 * list and checks its first record, which becomes currentTech and is drawn by ZevbindTechDetail.
 * The chosen way of paying sets condNum, which the buttons and the input field then adjust.
 * ZevResearch tests the choice and ZevDoResearch sends it with a snapshot of the old values. A
 * reply that gained something updates legionTech, and coroutines then move the bar and float the
 * gains; once the bar stops, ZevUpdateValue redraws everything from currentTech.
 */
#include "legion/tech/legion_tech_panel.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/time.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "gamedata/tables/social_tables.h"
#include "generals/cards/zevgetexpresult_prop.h"
#include "legion/legion_common.h"
#include "legion/tech/legion_tech_rules.h"
#include "legion/tech/zev_legion_tech_list.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/items/zev_button_helper.h"

#include <algorithm>
#include <string>

namespace zev
{
using namespace legion;

namespace
{
constexpr const char* SkeletonPath = "success/success/content/LevelUp/Uplog";

// Never gives null, so after ZevbindTechDetail the three entries can be read without a test even
// when no technology is selected.
Ref<ZevLegionResearch> EntryOrEmpty(const ZevLegionTech* tech, int32_t way)
{
    Ref<ZevLegionResearch> r = legiontech::Entry(tech, way);
    return r ? r : MakeRef<ZevLegionResearch>();
}

// The reply handlers update the stored record and move the bar only for these two outcomes.
bool Gained(int32_t status)
{
    return status == ZevLegionResearchStatus::AddExp || status == ZevLegionResearchStatus::LevelUp;
}

int64_t TopFight()
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? ZevTopFight(*facade) : 0;
}
} // namespace

template <class Base> void LegionTechPanel<Base>::TakeWidgets()
{
    const GameObject& root = this->gameObject();
    // Position in the array is the index in the template, so techName takes label 0 and
    // condNumLable label 18. An entry inserted or moved here shifts those behind it unless the
    // template changes too.
    Handle<ui::Label>* labels[] = {&techName,        &desc,         &exp,       &level,          &fromLevel,
                                   &fromAddVal,      &toLevel,      &toAddVal,  &upfromLevel,    &upfromAddVal,
                                   &uptoLevel,       &uptoAddVal,   &fightAdd,  &lingpaiNeedVal, &yuanbaoNeedVal,
                                   &gongxianNeedVal, &researchLabe, &needCount, &condNumLable};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = LabelAt(root, i);
    Handle<ui::Sprite>* sprites[] = {&icon, &upIcon, &expIcon, &needIcon};
    for (std::size_t i = 0; i < std::size(sprites); ++i)
        *sprites[i] = SpriteAt(root, i);
    techList = Ensure<ZevLegionTechList>(ObjectAt(root, 0));
    // Object 0 is the list, hence i + 1: fromObj takes 1 and uptoObj takes 6.
    Handle<GameObject>* objects[] = {&fromObj, &toObj, &maxLevel, &success, &upfromObj, &uptoObj};
    for (std::size_t i = 0; i < std::size(objects); ++i)
        *objects[i] = ObjectAt(root, i + 1);
    // The slots begin at object 7 and fightAddPanel is object 14, so there is room for seven, 7 to
    // 13, before the later indices would have to move.
    for (std::size_t i = 0; i < expList.size(); ++i)
        expList[i] = Ensure<ZevgetexpresultProp>(ObjectAt(root, 7 + i));
    fightAddPanel = ObjectAt(root, 14);
    gonaxianBtn = ObjectAt(root, 15);
    yuanbaoBtn = ObjectAt(root, 16);
    lingoaiBtn = ObjectAt(root, 17);
    research = ObjectAt(root, 18);
    // A missing button or one without a toggle gives an empty handle; the loop that adds OnToggle
    // skips it.
    const auto toggleOf = [](const Handle<GameObject>& object)
    {
        GameObject* o = object.Get();
        ui::Toggle* t = o ? o->GetComponentInChildren<ui::Toggle>(true) : nullptr;
        return t ? Handle<ui::Toggle>(*t) : Handle<ui::Toggle>();
    };
    gongxiantoggle = toggleOf(gonaxianBtn);
    yuanbaotoggle = toggleOf(yuanbaoBtn);
    lingpaitoggle = toggleOf(lingoaiBtn);
    researchBtn = ClickAt(root, 0);
    addValBtn = ClickAt(root, 1);
    reduceValBtn = ClickAt(root, 2);
    upClose = ClickAt(root, 3);
    input = InputAt(root, 0);
    // The player is found by its path in the template, not by an index. If the path or the
    // component is missing, skeleton stays empty and ShowLevelUp leaves the animation out.
    if (Transform* path = root.transform().Find(SkeletonPath))
        if (auto* player = path->gameObject().template GetComponent<SkeletonPlayer>())
            skeleton = Handle<SkeletonPlayer>(*player);

    using Click = void (Self::*)(const Variant&);
    // Missing buttons are skipped, so a template may leave some of them out.
    const auto wire = [this](const Handle<OnClickWrapper>& wrapper, Click method)
    {
        if (OnClickWrapper* click = wrapper.Get())
            click->onClick =
                WhileAlive(*this, [this, method](Handle<GameObject> sender) { (this->*method)(Variant(sender)); });
    };
    wire(researchBtn, &Self::OnResearchZevClick);
    wire(addValBtn, &Self::OnValueAddZevClick);
    wire(reduceValBtn, &Self::OnValueReduceZevClick);
    wire(upClose, &Self::ClosesSuccessClick);
    if (ZevLegionTechList* list = techList.Get())
        list->SetOnDetailZevClick(Weak(*this, &Self::OnTechZevClick));
    // All three report to the same handler, which tells them apart by comparing pointers.
    for (const Handle<ui::Toggle>& toggle : {gongxiantoggle, yuanbaotoggle, lingpaitoggle})
        if (ui::Toggle* t = toggle.Get())
            t->onChange.Add(Delegate<void(ui::Toggle*)>(*this, &Self::OnToggle));
    if (ui::Input* field = input.Get())
        field->onChange.Add(Delegate<void(ui::Input*)>(*this, &Self::OnCountTyped));
}

// When no way has been chosen yet, legionResearchType is negative and Token becomes the default;
// wayFirst says whether that happens before or after the detail is filled. Before, ChooseWay works
// on entries that may still be null and the detail sets condNum again. After, the detail leaves
// condNum alone and ChooseWay sets it from the entries just read. A way chosen earlier survives a
// new bind.
template <class Base> void LegionTechPanel<Base>::BindTechs(bool wayFirst)
{
    if (wayFirst && legionResearchType < 0)
        ZevOnLingpaiResearchType();
    ZevLegionTechList* list = techList.Get();
    const List<Ref<ZevLegionTech>> techs =
        legionTech ? legionTech->techs : List<Ref<ZevLegionTech>>(List<Ref<ZevLegionTech>>::New());
    if (list)
    {
        // Set before UpdateList so the level is current by the time the rows are built.
        list->LegionLevel = legionInfo ? legionInfo->level : 0;
        // The widget gets its own List, so changes it makes to the sequence do not touch
        // legionTech.
        list->UpdateList(techs.Clone(), 0, false);
        list->Reposition();
    }
    // Null for an empty list; OnTechZevClick is then called directly and blanks the detail. The
    // same direct call serves a template without the list widget.
    Ref<ZevLegionTech> first = !techs.IsNullOrEmpty() ? techs[0] : nullptr;
    if (first && list)
    {
        // Checking through the list fills the detail even when the same record was checked before.
        list->checkedValue = nullptr;
        list->SetZevCheckedValue(first);
    }
    else
        OnTechZevClick(first);
    if (!wayFirst && legionResearchType < 0)
        ZevOnLingpaiResearchType();
}

// Reached from the list's callback and from BindTechs. Null is a valid argument and means that
// nothing is selected.
template <class Base> void LegionTechPanel<Base>::OnTechZevClick(const Ref<ZevLegionTech>& tech)
{
    currentTech = tech;
    ZevbindTechDetail();
}

// Label and input field both mirror condNum, so set condNum first and then call this.
template <class Base> void LegionTechPanel<Base>::ShowCount()
{
    SetText(condNumLable, std::to_string(condNum));
    if (ui::Input* field = input.Get())
        field->SetValue(std::to_string(condNum));
}

// Rereads the three entries from currentTech before anything else, since the texts, the count and
// the button state below depend on them. Runs on each selection and again after a successful
// research.
template <class Base> void LegionTechPanel<Base>::ZevbindTechDetail()
{
    const ZevLegionTech* tech = currentTech.get();
    lingpai = EntryOrEmpty(tech, ZevLegionResearchType::Token);
    yuanbao = EntryOrEmpty(tech, ZevLegionResearchType::Gold);
    gongxian = EntryOrEmpty(tech, ZevLegionResearchType::Contribution);
    if (!tech)
    {
        // Nothing to show: an empty detail and the button off.
        for (const auto& label : {techName, desc, exp, level, fromLevel, fromAddVal, toLevel, toAddVal})
            SetText(label, std::string());
        ZevrefreshResearchBtnStatus();
        return;
    }
    legiontech::BindIcon(icon.Get(), tech->techType);
    legiontech::BindSprite(upIcon.Get(), ZevLegionTechTbl::getUpIcon(tech->techType).str(), false);
    SetText(techName, ZevLegionTechTbl::getTechName(tech->techType).str());
    // Level 0 leaves this label blank, while fromLevel on the next line still shows 0.
    SetText(level, tech->level < 1 ? std::string() : std::to_string(tech->level));
    SetText(fromLevel, std::to_string(tech->level));
    const int32_t tokens = legiontech::TokenCount();
    SetText(lingpaiNeedVal, "[ffdf7f]" + std::to_string(tokens) + "[-]");
    SetText(yuanbaoNeedVal, kit::LocFormat("legiontech_Totalvalue",
                                           {std::to_string(yuanbao->leaveCount), std::to_string(yuanbao->totalCount)}));
    SetText(gongxianNeedVal, kit::LocFormat("legiontech_Totalvalue", {std::to_string(gongxian->leaveCount),
                                                                      std::to_string(gongxian->totalCount)}));
    // Every redraw puts the count back to all that is left for the chosen way, replacing what the
    // player had set. With 3 uses left, a count lowered to 1 returns to 3. With no way chosen yet
    // the count is left for ChooseWay.
    switch (legionResearchType)
    {
    case ZevLegionResearchType::Contribution:
        condNum = gongxian->leaveCount;
        ShowCount();
        break;
    case ZevLegionResearchType::Gold:
        condNum = yuanbao->leaveCount;
        ShowCount();
        break;
    case ZevLegionResearchType::Token:
        condNum = tokens;
        ShowCount();
        break;
    default:
        break;
    }
    const std::string from = legiontech::ValueText(tech->addVal, tech->techType);
    SetText(fromAddVal, from);
    // Below the maximum both levels and the progress are shown: level 4 with 30 of 120 experience
    // gives 4, 5 and "30/120". At the maximum there is no next level, so the text is emptied and
    // the bar is drawn full.
    if (tech->level < tech->maxLevel)
    {
        SetActive(maxLevel, false);
        SetActive(fromObj, true);
        SetActive(toObj, true);
        SetText(toLevel, std::to_string(tech->level + 1));
        SetText(toAddVal, legiontech::ValueText(tech->nextAddVal, tech->techType));
        SetText(exp, std::to_string(tech->exp) + "/" + std::to_string(tech->needExp));
        if (ui::Sprite* bar = expIcon.Get())
            bar->SetFillAmount(legiontech::Rate(tech->exp, tech->needExp));
    }
    else
    {
        SetActive(maxLevel, true);
        SetActive(fromObj, false);
        SetActive(toObj, false);
        SetText(exp, std::string());
        if (ui::Sprite* bar = expIcon.Get())
            bar->SetFillAmount(1);
    }
    // The current value, already formatted, fills the placeholder in the description.
    SetText(desc, Format(ZevLegionTechTbl::getDesc(tech->techType).str(), {from}));
    ZevrefreshResearchBtnStatus();
}

template <class Base> void LegionTechPanel<Base>::ZevrefreshResearchBtnStatus()
{
    // Stays null while no way is chosen, and also when the chosen entry has not been read yet;
    // CanResearch receives that null as it is.
    const Ref<ZevLegionResearch> r = legionResearchType == ZevLegionResearchType::Contribution ? gongxian
                                     : legionResearchType == ZevLegionResearchType::Gold       ? yuanbao
                                     : legionResearchType == ZevLegionResearchType::Token      ? lingpai
                                                                                               : nullptr;
    const bool on = legiontech::CanResearch(currentTech.get(), legionInfo ? legionInfo->level : 0, r.get());
    SetText(researchLabe, kit::Loc("legiontech_research_" + std::to_string(legionResearchType)));
    ZevButtonHelper::ZevSetButtonEnabled(research.Get(), on, Text("ui_com_anniu1"), Text("ui_com_anniu2"), true);
}

// The reply handlers do not assign currentTech, so the new level and experience appear here only
// because UpdateTech is expected to write into that same record. Keep that in mind before
// replacing records instead of updating them.
template <class Base> void LegionTechPanel<Base>::ZevUpdateValue()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
    ZevbindTechDetail();
    if (ZevLegionTechList* list = techList.Get())
        list->ZevUpdateValue(currentTech);
}

// Sets the way, its icon, the price of one use and the starting count. legionResearchType has to
// be stored before the refresh at the end, which picks the entry by it.
template <class Base> void LegionTechPanel<Base>::ChooseWay(int32_t way)
{
    // With wayFirst this can run before any detail was bound, when these entries are still null.
    // The token branch reads no entry, so lingpai needs no such stand-by.
    if (!gongxian)
        gongxian = MakeRef<ZevLegionResearch>();
    if (!yuanbao)
        yuanbao = MakeRef<ZevLegionResearch>();
    legionResearchType = way;
    std::string sprite;
    std::string need;
    switch (way)
    {
    case ZevLegionResearchType::Contribution:
        sprite = "ui_com_gongxian";
        need = std::to_string(gongxian->needVal);
        condNum = gongxian->leaveCount;
        break;
    case ZevLegionResearchType::Gold:
        sprite = "ui_main_yuanbao";
        need = std::to_string(yuanbao->needVal);
        condNum = yuanbao->leaveCount;
        break;
    // Token, and any value that is not one of the other two, costs one token per use. A negative
    // token count is raised to 0.
    default:
        sprite = "ui_com_lingpaiyanjiu";
        need = "1";
        condNum = std::max(legiontech::TokenCount(), 0);
        break;
    }
    legiontech::BindSprite(needIcon.Get(), sprite, true);
    SetText(needCount, need);
    ShowCount();
    ZevrefreshResearchBtnStatus();
}

template <class Base> void LegionTechPanel<Base>::ZevOnGongxianResearchType()
{
    ChooseWay(ZevLegionResearchType::Contribution);
}

template <class Base> void LegionTechPanel<Base>::ZevOnYuanbaoResearchType()
{
    ChooseWay(ZevLegionResearchType::Gold);
}

template <class Base> void LegionTechPanel<Base>::ZevOnLingpaiResearchType()
{
    ChooseWay(ZevLegionResearchType::Token);
}

template <class Base> void LegionTechPanel<Base>::OnToggle(ui::Toggle* toggle)
{
    // A group's toggle turning off reports too; only the one turned on chooses its way.
    if (!toggle || !toggle->value())
        return;
    if (toggle == gongxiantoggle.Get())
        ZevOnGongxianResearchType();
    else if (toggle == yuanbaotoggle.Get())
        ZevOnYuanbaoResearchType();
    else if (toggle == lingpaitoggle.Get())
        ZevOnLingpaiResearchType();
}

template <class Base> void LegionTechPanel<Base>::OnValueAddZevClick(const Variant&)
{
    // The range test relies on Token having the highest number of the three ways; a new way
    // numbered above it would be ignored here.
    if (legionResearchType < 0 || legionResearchType > ZevLegionResearchType::Token)
        return;
    // With a limit of 5, a count of 4 becomes 5 and a count of 5 stays. ShowCount runs either way
    // and brings the field back in line.
    if (condNum < legiontech::CountLimit(currentTech.get(), legionResearchType))
        ++condNum;
    ShowCount();
}

template <class Base> void LegionTechPanel<Base>::OnValueReduceZevClick(const Variant&)
{
    // Zero is the floor. No way has to be chosen for lowering, unlike for raising.
    if (condNum <= 0)
        return;
    --condNum;
    ShowCount();
}

template <class Base> void LegionTechPanel<Base>::OnCountTyped(ui::Input*)
{
    OnInputChang();
}

// Turns typed text into a count within the limit of the chosen way and writes the corrected number
// back.
template <class Base> void LegionTechPanel<Base>::OnInputChang()
{
    ui::Input* field = input.Get();
    const std::string typed = field ? field->value() : std::string();
    if (typed.empty())
    {
        // Only the label is set. ShowCount would write "0" back into the field, and the player
        // could not empty it to type another number.
        condNum = 0;
        SetText(condNumLable, "0");
        return;
    }
    const int32_t limit = legiontech::CountLimit(currentTech.get(), legionResearchType);
    // Typing 12 with a limit of 5 gives 5. The limit is raised to at least 0 because std::clamp is
    // undefined when its upper bound lies below the lower one.
    condNum = std::clamp(legiontech::ParseCount(typed), 0, std::max(limit, 0));
    ShowCount();
}

template <class Base> void LegionTechPanel<Base>::OnResearchZevClick(const Variant&)
{
    ZevResearch(legionResearchType, condNum);
}

template <class Base> void LegionTechPanel<Base>::ClosesSuccessClick(const Variant&)
{
    SetActive(success, false);
}

template <class Base> void LegionTechPanel<Base>::ZevResearch(int32_t researchType, int32_t count)
{
    if (!currentTech)
        return;
    const Ref<ZevLegionResearch> r = researchType == ZevLegionResearchType::Contribution ? gongxian
                                     : researchType == ZevLegionResearchType::Gold       ? yuanbao
                                     : researchType == ZevLegionResearchType::Token      ? lingpai
                                                                                         : nullptr;
    // A result of 0 or more is a status to show as the reason, and nothing is sent; a negative one
    // lets the request through. The server can still decline, which the reply handlers report.
    const int32_t refusal = legiontech::Refusal(*currentTech, legionInfo ? legionInfo->level : 0, r.get(), count);
    if (refusal >= 0)
        return kit::ToastText(legiontech::StatusText(refusal, researchType));
    ZevDoResearch(researchType, count);
}

template <class Base> void LegionTechPanel<Base>::ZevDoResearch(int32_t researchType, int32_t count)
{
    if (!currentTech)
        return;
    // The old values are copied now because the record will hold the new ones by the time the bar
    // and the success panel need them. The copy travels inside the callback, so each reply is
    // compared with the state at its own sending.
    Sent sent;
    sent.researchType = researchType;
    sent.oldLevel = currentTech->level;
    sent.oldVal = currentTech->addVal;
    sent.oldRate = legiontech::Rate(currentTech->exp, currentTech->needExp);
    // Read before sending; ZevShowFightAdd takes the second reading once the bar has stopped.
    oldFight = TopFight();
    // A single use has its own request and reply type. Any other count goes out as one request
    // answered with a list of results.
    if (count == 1)
        legiontech::ResearchOnce(
            researchType, currentTech->techType,
            WhileAlive(*this, [this, sent](const Ref<ZevLegionResearchResp>& reply) { OnResearchReply(sent, reply); }));
    else
        legiontech::ResearchSeveral(researchType, currentTech->techType, count,
                                    WhileAlive(*this, [this, sent](const Ref<ZevListLegionResearchResp>& reply)
                                               { OnResearchtenReply(sent, reply); }));
}

// Handles the reply to a single use. A null reply only refreshes the button; a refusal ends in the
// default branch as a message.
template <class Base>
void LegionTechPanel<Base>::OnResearchReply(const Sent& sent, const Ref<ZevLegionResearchResp>& reply)
{
    ZevrefreshResearchBtnStatus();
    if (!reply)
        return;
    const int32_t status = reply->status;
    if (Gained(status))
    {
        // The record must be updated before StartExpMoving, because expMoving reads the target
        // level and experience from currentTech.
        if (legionTech)
            legionTech->UpdateTech(reply->tech);
        StartExpMoving(sent, status == ZevLegionResearchStatus::LevelUp);
    }
    switch (status)
    {
    case ZevLegionResearchStatus::AddExp:
        // A plain gain is shown at once and uses slot 0. A level-up waits behind the success panel
        // and takes its slot from floatIndex.
        if (ZevgetexpresultProp* slot = expList[0].Get())
        {
            slot->gameObject().SetActive(true);
            slot->ZevBindValue(reply->addExp, reply->multiple, false);
        }
        break;
    case ZevLegionResearchStatus::LevelUp:
        this->StartRoutine(floatExpOne(Handle<Self>(*this), reply->addExp, reply->multiple));
        ShowLevelUp(sent, false);
        // Stopping the earlier timer gives each level-up its full two seconds. Otherwise a second
        // one 1.5 seconds after the first would be hidden after half a second.
        this->StopRoutine("CloseSuccess");
        this->StartRoutine("CloseSuccess", CloseSuccess(Handle<Self>(*this)));
        break;
    default:
        kit::ToastText(legiontech::StatusText(status, sent.researchType));
        break;
    }
}

// Handles the reply to several uses. The first result decides whether the record is updated and
// the bar moves, the last one whether the success panel or a message appears.
template <class Base>
void LegionTechPanel<Base>::OnResearchtenReply(const Sent& sent, const Ref<ZevListLegionResearchResp>& reply)
{
    ZevrefreshResearchBtnStatus();
    if (!reply || reply->results.IsNullOrEmpty())
        return;
    const List<Ref<ZevLegionResearchResult>>& results = reply->results;
    const Ref<ZevLegionResearchResult>& first = results[0];
    if (first && Gained(first->status))
    {
        if (legionTech)
            legionTech->UpdateTech(reply->tech);
        // Passes true whatever the status, since ZevShowFightAdd shows nothing unless the value
        // really rose.
        StartExpMoving(sent, true);
    }
    int32_t total = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(results.Count()); ++i)
    {
        const Ref<ZevLegionResearchResult>& r = results[i];
        if (!r)
            continue;
        // Sums the experience of all non-null results, gained or not: 10, 20 and 10 make 40, which
        // goes into the closing message when the last result is no level-up.
        total += r->addExp;
        // Each routine holds its own list, so it does not depend on the reply staying alive.
        if (Gained(r->status))
            this->StartRoutine(floatExp(Handle<Self>(*this), i, results.Clone()));
    }
    const Ref<ZevLegionResearchResult>& last = results[results.Count() - 1];
    // A null last result is treated as a plain gain, so the total is still reported.
    const int32_t status = last ? last->status : ZevLegionResearchStatus::AddExp;
    if (status == ZevLegionResearchStatus::LevelUp)
    {
        ShowLevelUp(sent, true);
        this->StopRoutine("CloseSuccess");
        this->StartRoutine("CloseSuccess", CloseSuccess(Handle<Self>(*this)));
    }
    else
        kit::ToastText(legiontech::StatusText(status, sent.researchType, total));
}

// Delays the redraw until the bar has finished; ZevUpdateValue would otherwise set the final fill
// at once and spoil the movement. If expMoving stops early because the panel or the technology is
// gone, neither step in the callback runs.
template <class Base> void LegionTechPanel<Base>::StartExpMoving(const Sent& sent, bool showFight)
{
    this->StartRoutine(expMoving(Handle<Self>(*this), sent.oldLevel, sent.oldRate,
                                 WhileAlive(*this,
                                            [this, showFight]
                                            {
                                                if (showFight)
                                                    ZevShowFightAdd();
                                                ZevUpdateValue();
                                            })));
}

// The old side comes from the snapshot and the new side from currentTech, so the record has to be
// updated before this is called.
template <class Base> void LegionTechPanel<Base>::ShowLevelUp(const Sent& sent, bool playSkeleton)
{
    SetActive(success, true);
    SetText(upfromLevel, std::to_string(sent.oldLevel));
    const Text type = currentTech ? currentTech->techType : Text("");
    SetText(upfromAddVal, legiontech::ValueText(sent.oldVal, type));
    SetActive(upfromObj, true);
    GameObject* from = upfromObj.Get();
    // With a next level available both halves are shown and the left one sits at x -105. At the
    // maximum level only that half remains and moves to x -15.
    if (currentTech && currentTech->level < currentTech->maxLevel)
    {
        SetActive(uptoObj, true);
        if (from)
            from->transform().SetLocalPosition(Vector3{-105, 0, 0});
        SetText(uptoLevel, std::to_string(currentTech->level));
        SetText(uptoAddVal, legiontech::ValueText(currentTech->addVal, type));
    }
    else
    {
        SetActive(uptoObj, false);
        if (from)
            from->transform().SetLocalPosition(Vector3{-15, 0, 0});
    }
    if (playSkeleton)
        if (SkeletonPlayer* player = skeleton.Get())
            SkeletonReplay::For(*player).playAnimation(false);
}

// Equal or lower readings show nothing. Going from 1200 to 1350 shows +150, and a display still
// running is restarted rather than overlapped.
template <class Base> void LegionTechPanel<Base>::ZevShowFightAdd()
{
    newFight = TopFight();
    if (newFight <= oldFight)
        return;
    this->StopRoutine("FightAdd");
    this->StartRoutine("FightAdd", FightAdd(Handle<Self>(*this)));
}

// Moves the bar from the old fill to the new one in ten equal steps, one per frame, and then calls
// onFinished. The panel is held as a Handle and tested after each wait, since it may be destroyed
// in between.
template <class Base>
Routine LegionTechPanel<Base>::expMoving(Handle<Self> self, int32_t oldLevel, float oldRate,
                                         std::function<void()> onFinished)
{
    if (!self || !self->currentTech)
        co_return;
    // This reference is used only before the first wait, so a later change of selection cannot
    // leave it dangling.
    const ZevLegionTech& tech = *self->currentTech;
    const float step =
        legiontech::ExpMovement(oldLevel, oldRate, tech.level, legiontech::Rate(tech.exp, tech.needExp)) / 10.f;
    float fill = oldRate;
    if (ui::Sprite* bar = self->expIcon.Get())
        bar->SetFillAmount(fill);
    for (int32_t i = 0; i < 10; ++i)
    {
        co_await NextFrame();
        if (!self)
            co_return;
        fill += step;
        // Passing a full bar wraps around. With an old fill of 0.8 and a movement of 0.5, each
        // step adds 0.05, the bar passes 1 and ends near 0.3. One subtraction is enough as long as
        // a step is not above 1.
        if (fill > 1.f)
            fill -= 1.f;
        if (ui::Sprite* bar = self->expIcon.Get())
            bar->SetFillAmount(fill);
    }
    // One more frame lets the last fill be seen before the callback redraws the panel.
    co_await NextFrame();
    if (self && onFinished)
        onFinished();
}

// Waits 0.8 seconds and then shows results 0 to num, one every 0.3 seconds, so the result at index
// 2 appears after about 1.7 seconds. The list is taken by value because the routine outlives the
// call that started it.
template <class Base>
Routine LegionTechPanel<Base>::floatExp(Handle<Self> self, int32_t num, List<Ref<ZevLegionResearchResult>> results)
{
    float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 0.8f)
        co_await NextFrame();
    for (int32_t i = 0; i <= num && i < static_cast<int32_t>(results.Count()); ++i)
    {
        t0 = Time::realTime();
        // A disabled panel ends this wait at once, and the remaining results are then bound
        // without pauses.
        while (self && self->enabled() && Time::realTime() - t0 < 0.3f)
            co_await NextFrame();
        if (!self)
            co_return;
        const Ref<ZevLegionResearchResult>& r = results[i];
        // Slots are reused in turn: the result at index FloatSlots goes back to slot 0. A null
        // result is passed over but still takes its 0.3 seconds.
        if (ZevgetexpresultProp* slot = self->expList[static_cast<std::size_t>(i % FloatSlots)].Get(); slot && r)
        {
            slot->gameObject().SetActive(true);
            slot->ZevBindValue(r->addExp, r->multiple, false);
        }
    }
}

template <class Base> Routine LegionTechPanel<Base>::floatExpOne(Handle<Self> self, int32_t exp, int32_t multiple)
{
    const float t0 = Time::realTime();
    // The gain of a level-up is held back for 1.5 seconds, measured in real time.
    while (self && Time::realTime() - t0 < 1.5f)
        co_await NextFrame();
    if (!self)
        co_return;
    // The index is read after the wait, so routines that overlap each take the slot that is next
    // when they show.
    if (ZevgetexpresultProp* slot = self->expList[static_cast<std::size_t>(self->floatIndex)].Get())
    {
        slot->gameObject().SetActive(true);
        slot->ZevBindValue(exp, multiple, false);
    }
    // Advances even when the slot is missing, and wraps so that the index stays inside expList.
    self->floatIndex = (self->floatIndex + 1) % FloatSlots;
}

// Hides the success panel after two seconds. It is started under a name so that a newer level-up
// can stop it.
template <class Base> Routine LegionTechPanel<Base>::CloseSuccess(Handle<Self> self)
{
    const float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 2.f)
        co_await NextFrame();
    if (self)
        SetActive(self->success, false);
}

template <class Base> Routine LegionTechPanel<Base>::FightAdd(Handle<Self> self)
{
    if (!self)
        co_return;
    SetActive(self->fightAddPanel, true);
    // The difference is written once at the start; later readings do not alter the text on show.
    SetText(self->fightAdd, "+" + std::to_string(self->newFight - self->oldFight));
    const float t0 = Time::realTime();
    // Lasts one second, so the elapsed time serves directly as the easing fraction from 0 to 1.
    // The panel rises from y 0 to 80, and EaseOutBack carries it slightly past 80 before it
    // settles.
    for (float t = 0; self && t < 1.f; t = Time::realTime() - t0)
    {
        if (GameObject* panel = self->fightAddPanel.Get())
            panel->transform().SetLocalPosition(Vector3{0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, t), 0});
        co_await NextFrame();
    }
    if (self)
        SetActive(self->fightAddPanel, false);
}

// The member bodies live in this source file, so a panel on another base needs its own line here
// or it will not link.
template class LegionTechPanel<UIManager>;
template class LegionTechPanel<Behaviour>;
} // namespace zev
