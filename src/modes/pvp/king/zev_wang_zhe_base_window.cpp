/*
 * Runs the board of up to three formation rows and works out which rows a rank hides and what
 * power a row shows. ZevBindValue sorts the formations by name, so the name decides a formation's
 * row, and gives each filled row the swap and edit handlers. Both kinds of change write straight
 * into the shared formation objects, set changed, call onRefresh and then save through the king
 * main window if it is on top. For an edit, that save is left to the callback that follows the
 * return from the editor.
 */
#include "modes/pvp/king/zev_wang_zhe_base_window.h"

#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/mode_reads.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <array>
#include <string>

namespace zev
{
using modekit::TextsAt;

namespace
{
// Null when there is no controller, no top window or a top window of another type; SaveIfMainOnTop
// then saves nothing.
wangzheZevUIManager* KingMainOnTop()
{
    UIController* controller = UIController::instance();
    UIManager* top = controller ? controller->uiManager.Get() : nullptr;
    return dynamic_cast<wangzheZevUIManager*>(top);
}
} // namespace

int32_t ZevWangZheHiddenCount(int32_t rank)
{
    if (rank == 1)
        return 3;
    if (rank >= 2 && rank <= 50)
        return 2;
    if (rank >= 51 && rank <= 300)
        return 1;
    return 0;
}

int64_t ZevWangZheFormationPower(const ZevFormationEx& formation, bool basicFight)
{
    // A formation without strategist records gets an empty list, so the coefficient is always
    // computed from a real list.
    const int64_t sum = basicFight ? formation.formationBasicFight() : formation.formationFight();
    const List<Ref<ZevWiseSkillData>> skills = formation.formation && formation.formation->wiseSkillDatas
                                                   ? formation.formation->wiseSkillDatas
                                                   : List<Ref<ZevWiseSkillData>>::New();
    // A sum of 101 with a coefficient of 1.25 gives 126.25 and returns 126. A float holds whole
    // numbers exactly up to 16,777,216, so a larger sum may be rounded before the multiplication.
    return static_cast<int64_t>(static_cast<float>(sum) * WiseSkillRules::GetWiseskillDataFightAddCoefficient(skills));
}

void ZevWangZheBaseWindow::Awake()
{
    TakeParts();
}

void ZevWangZheBaseWindow::TakeParts()
{
    if (partsTaken)
        return;
    // Set before the search so that Awake and later binds do not append the same rows again.
    partsTaken = true;
    const GameObject& object = gameObject();
    if (const auto* sprites = object.GetComponent<UISpriteContainer>(); sprites && !sprites->sprites.empty())
        formationBtnSprite = sprites->sprites[0];
    // A missing object is skipped, not stored as an empty slot, so formations can hold fewer than
    // three rows and its index counts the rows found.
    for (size_t i = 0; i < 3; ++i)
        if (const Handle<GameObject> row = pvp::ObjectAt(object, i))
            formations.push_back(pvp::Ensure<ZevWangZheOneFormation>(row));
}

void ZevWangZheBaseWindow::ZevBindValue(List<Ref<ZevFormation>> value, List<Ref<WuJiangBase>> generals,
                                        RefreshAction refresh, int32_t rank, bool basicFight)
{
    // A window may bind the board before Awake has run, and without its rows the loop below would
    // do nothing.
    TakeParts();
    oneFormations = value ? value : List<Ref<ZevFormation>>::New();
    list = std::move(generals);
    onRefresh = std::move(refresh);
    // Names compare as text. A null formation sorts as an empty name, ahead of named ones, and the
    // stable sort keeps equal names in their given order.
    std::stable_sort(oneFormations.begin(), oneFormations.end(),
                     [](const Ref<ZevFormation>& a, const Ref<ZevFormation>& b)
                     { return (a ? a->name.str() : std::string()) < (b ? b->name.str() : std::string()); });
    ZevAtlasHelper::ZevBindSprite(formationBtnSprite.Get(), Text(wangzhe::Atlas), Text("ui_com_jiaohuanduiwu"), false);
    // Rank 1 leaves 0 rows shown, rank 20 leaves 1, rank 100 leaves 2, and rank 0 or 301 leaves
    // all 3. Rows are hidden from the end, since k is compared with this count below.
    const int32_t shownRows = 3 - ZevWangZheHiddenCount(rank);
    const auto swap = Weak(*this, &ZevWangZheBaseWindow::OnChangeTeamZevClick);
    const auto edit = Weak(*this, &ZevWangZheBaseWindow::OnFormationZevClick);
    for (size_t k = 0; k < formations.size(); ++k)
    {
        ZevWangZheOneFormation* row = formations[k].Get();
        if (!row)
            continue;
        // Fewer formations than rows (short data): the rows past the end stay empty and hidden.
        if (k >= oneFormations.Count() || !oneFormations[k])
        {
            row->ZevBindValue(ZevFormationEx{}, nullptr, nullptr, false, basicFight);
            continue;
        }
        ZevFormationEx ex;
        ex.formation = oneFormations[k];
        ex.wuJiangs = list ? list : List<Ref<WuJiangBase>>::New();
        // A row hidden by rank still receives its formation and both handlers; just the show flag
        // tells it to mask the content.
        row->ZevBindValue(ex, swap, edit, static_cast<int32_t>(k) < shownRows, basicFight);
    }
}

// Unlike ZevWangZheFormationPower, this applies no strategist coefficient of its own and has no
// basic variant. Without a bound general list the result is 0.
int64_t ZevWangZheBaseWindow::formationFight(const Ref<ZevFormation>& formation) const
{
    if (!list)
        return 0;
    ZevFormationEx ex;
    ex.formation = formation;
    ex.wuJiangs = list;
    return ex.formationFight();
}

void ZevWangZheBaseWindow::SaveIfMainOnTop()
{
    if (wangzheZevUIManager* main = KingMainOnTop())
        main->ZevChangeFormation();
}

// The first tap picks a row, a tap on the same row drops the pick, and a tap on another row swaps
// the two.
void ZevWangZheBaseWindow::OnChangeTeamZevClick(const Ref<ZevFormation>& formation, ZevWangZheOneFormation* row)
{
    if (!row || !formation)
        return;
    // currentCheckFormation may still point at a row that was unpicked or bound again, so its
    // checked flag has to be tested as well.
    ZevWangZheOneFormation* picked = currentCheckFormation.Get();
    if (picked && picked != row && picked->ZevIsChecked() && picked->ZevGetFormation())
    {
        // Swapping the names swaps the places, because binding sorts by name: if A is "1" and B is
        // "2", A becomes "2" and the next bind puts B first. The list itself is not sorted again
        // here.
        std::swap(picked->ZevGetFormation()->name, formation->name);
        for (const Handle<ZevWangZheOneFormation>& r : formations)
            if (ZevWangZheOneFormation* each = r.Get())
                each->ZevIsChecked(false);
        currentCheckFormation = {};
        changed = true;
        if (onRefresh)
            onRefresh();
        SaveIfMainOnTop();
        return;
    }
    row->ZevIsChecked(!row->ZevIsChecked());
    currentCheckFormation = Handle<ZevWangZheOneFormation>(*row);
}

void ZevWangZheBaseWindow::OnFormationZevClick(const Ref<ZevFormation>& formation, ZevWangZheOneFormation*)
{
    if (!formation)
        return;
    // Remembers by name which formation is being edited; ZevonFormationChecked looks it up again
    // when the editor confirms.
    changingIndex = formation->name;
    List<Text>& otherSkills = FormationWithWiseSkillZevUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId();
    List<Ref<ZevFormation>> others = List<Ref<ZevFormation>>::New();
    for (const Ref<ZevFormation>& f : oneFormations)
        if (f && f != formation)
        {
            // Collects the formations that are not being edited; the filter below checks generals
            // against them.
            others.Add(f);
            if (f->wiseSkillIds)
                for (const Text& id : f->wiseSkillIds)
                    otherSkills.Add(id);
        }
    // Offers a general only if none of the other formations uses it. Generals of the edited
    // formation stay available, as it is not in others. The lambda captures the list by value, so
    // it does not depend on this call's locals.
    auto filter = std::make_shared<pveformationZevUIManager::Condition>(
        [others](const Ref<WuJiangBase>& general)
        {
            if (!general || !general->isWuJiang)
                return false;
            return std::none_of(others.begin(), others.end(),
                                [&](const Ref<ZevFormation>& f) { return f->IsBattled(general->name.str()); });
        });
    // The editor takes its parameters by position, so the two empty entries must stay to keep the
    // final true in seventh place.
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(formation));
    pars.Add(Variant::Shared(std::make_shared<pveformationZevUIManager::FightAction>(
        Weak(*this, &ZevWangZheBaseWindow::ZevonFormationChecked))));
    pars.Add(Variant(kit::Loc("sure")));
    pars.Add(Variant::Shared(filter));
    pars.Add(Variant());
    pars.Add(Variant());
    pars.Add(Variant(true));
    if (UIController* controller = UIController::instance())
        controller->ShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"), pars, true, nullptr);
}

void ZevWangZheBaseWindow::ZevonFormationChecked(const VariantList& obj)
{
    changed = true;
    for (const Ref<ZevFormation>& f : oneFormations)
    {
        // A formation whose name differs from the one stored at opening is passed over; the first
        // match takes the result and ends the loop.
        if (!f || f->name != changingIndex)
            continue;
        f->wuJiangs = TextsAt(obj, 0);
        f->wiseSkillIds = TextsAt(obj, 1);
        // The records start from a fresh list, so the old strategists do not linger when the third
        // entry is absent or not a list.
        f->wiseSkillDatas = List<Ref<ZevWiseSkillData>>::New();
        if (obj.size() > 2 && obj[2].kind() == Variant::Kind::List)
            for (const Variant& v : obj[2].AsList())
                if (auto data = v.AsShared<ZevWiseSkillData>())
                    f->wiseSkillDatas.Add(data);
        break;
    }
    if (onRefresh)
        onRefresh();
    // Back from the editor, which is the window on top.
    UIController* controller = UIController::instance();
    UIManager* editor = controller ? controller->uiManager.Get() : nullptr;
    // The editor is still on top at this point, so an immediate save would not find the king main
    // window. Saving from the return callback lets the check run after going back.
    if (editor)
        controller->ReturnBack(Handle<GameObject>(editor->gameObject()), [] { SaveIfMainOnTop(); });
}

ZEV_REGISTER_TYPE(ZevWangZheBaseWindow);
} // namespace zev
