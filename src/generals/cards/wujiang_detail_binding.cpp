// The detail window's widgets by position from its lists, and the wiring of its lists and controls.
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wujiang_detail_widgets.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/wujiangkill_zev_ui_manager.h"
#include "generals/cards/yao_shui_prop_list.h"
#include "generals/cards/zev_destiny_list.h"
#include "ui/controls/finger_move.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/lists/list_of.h"
#include "ui/template_containers.h"

#include <array>

namespace zev
{
namespace
{
namespace W = WuJiangDetailWidgets;
using WujiangDetailWindow = wujiangdetailZevUIManager;

// The member of each position of the window's lists, in the order of WuJiangDetailWidgets.
constexpr std::array<Handle<ui::Label> WujiangDetailWindow::*, W::Labels.size()> LabelMembers = {
    &WujiangDetailWindow::wuJiangNameLabel,
    &WujiangDetailWindow::qualityLv,
    &WujiangDetailWindow::wujiangTitle,
    &WujiangDetailWindow::detail_level,
    &WujiangDetailWindow::detail_exp,
    &WujiangDetailWindow::detail_fight,
    &WujiangDetailWindow::detail_life,
    &WujiangDetailWindow::detail_hurt,
    &WujiangDetailWindow::detail_normalDefense,
    &WujiangDetailWindow::detail_magicDefense,
    &WujiangDetailWindow::detail_hitRate,
    &WujiangDetailWindow::detail_dodge,
    &WujiangDetailWindow::detail_crit,
    &WujiangDetailWindow::detail_defCrit,
    &WujiangDetailWindow::pos,
    &WujiangDetailWindow::hurtDespL,
    &WujiangDetailWindow::starUpL,
    &WujiangDetailWindow::fightAdd,
    &WujiangDetailWindow::percent,
};
// The array length comes from the name list, not from the entries here. One entry too many fails
// to compile, but one too few leaves a null member pointer at the end, which TakeWidgets would
// then write through. Add a name and its member together, at the same index.
constexpr std::array<Handle<ui::Sprite> WujiangDetailWindow::*, W::Sprites.size()> SpriteMembers = {
    &WujiangDetailWindow::qualityIcon,    &WujiangDetailWindow::lockSprite,
    &WujiangDetailWindow::detail_country, &WujiangDetailWindow::detail_talent,
    &WujiangDetailWindow::detail_pos,     &WujiangDetailWindow::degreeOfFavorability_Sprite,
    &WujiangDetailWindow::Sworn,
};
constexpr std::array<Handle<ui::Slider> WujiangDetailWindow::*, W::Sliders.size()> SliderMembers = {
    &WujiangDetailWindow::detail_expSlider, &WujiangDetailWindow::Favorability_Slider};
// Order is the only link between an effect and its member. Index 4, for instance, must stay anifx,
// because ShowAni renames and plays that one for the sworn or marriage result.
constexpr std::array<Handle<UI3DFX> WujiangDetailWindow::*, W::Effects.size()> EffectMembers = {
    &WujiangDetailWindow::uiFx,   &WujiangDetailWindow::leftFX, &WujiangDetailWindow::rightFX,
    &WujiangDetailWindow::killFx, &WujiangDetailWindow::anifx,  &WujiangDetailWindow::fx};
// Four shorter than the name list, because the positions that host lists and controls have no
// plain object member. Up to BrgTexture at index 14 the index equals the position; from levelupBtn
// at index 15 on, the position is the index plus 4. KillPanel and killPanel are two separate
// members, at indexes 5 and 8, that differ only in case.
constexpr std::array<Handle<GameObject> WujiangDetailWindow::*, W::Objects.size() - 4> ObjectMembers = {
    &WujiangDetailWindow::detailObj,
    &WujiangDetailWindow::jingyanWindow,
    &WujiangDetailWindow::btnWindow,
    &WujiangDetailWindow::wujiangAttributeDetail,
    &WujiangDetailWindow::starUpWindows,
    &WujiangDetailWindow::KillPanel,
    &WujiangDetailWindow::killTblObj,
    &WujiangDetailWindow::fightAddPanel,
    &WujiangDetailWindow::killPanel,
    &WujiangDetailWindow::Favorability_panel,
    &WujiangDetailWindow::Sworn_Panel,
    &WujiangDetailWindow::swornResult,
    &WujiangDetailWindow::success,
    &WujiangDetailWindow::killTitleObj,
    &WujiangDetailWindow::BrgTexture,
    &WujiangDetailWindow::levelupBtn,
    &WujiangDetailWindow::starupBtn,
    &WujiangDetailWindow::breakupBtn,
    &WujiangDetailWindow::skillBtn,
    &WujiangDetailWindow::fightSoulBtn,
    &WujiangDetailWindow::horseBtn,
    &WujiangDetailWindow::bookBtn,
    &WujiangDetailWindow::exclusiveForgeBtn,
    &WujiangDetailWindow::magicWeaponBtn,
    &WujiangDetailWindow::startUpbtn,
    &WujiangDetailWindow::killBtn,
    &WujiangDetailWindow::yuanfenBtn,
    &WujiangDetailWindow::Favorability_Btn,
    &WujiangDetailWindow::Sworn_Btn,
    &WujiangDetailWindow::descendantBtn,
    &WujiangDetailWindow::wuJiangLevelupHint,
    &WujiangDetailWindow::weaponBreakupHint,
    &WujiangDetailWindow::skillLevelupHint,
    &WujiangDetailWindow::fightSoulHint,
    &WujiangDetailWindow::horseHit,
    &WujiangDetailWindow::bookHit,
    &WujiangDetailWindow::ExclusiveForgeHit,
    &WujiangDetailWindow::levelupHit,
    &WujiangDetailWindow::startupHit,
    &WujiangDetailWindow::killHit,
    &WujiangDetailWindow::destinyHit,
    &WujiangDetailWindow::magicWeaponHit,
    &WujiangDetailWindow::starUpLockObj,
    &WujiangDetailWindow::killLockObj,
};
// Objects 15 to 18 host the strip, the potion list, the swipe area and the tab control.
constexpr std::size_t ListHosts = 15;

} // namespace

// Fills the window's handles from the containers on its own object. It has to run before Wire,
// which reads the list and control handles set here. A container that is absent is skipped, so the
// members it would fill keep their earlier values. Inside the method the object list comes before
// the panel lookups at the end, since those go through handles that the object list has just set.
void WujiangDetailWindow::TakeWidgets()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        // Each entry is a pointer to member, so the loop writes a different field of this window
        // on each turn.
        for (std::size_t i = 0; i < LabelMembers.size(); ++i)
            this->*LabelMembers[i] = At(labels->labels, i);
        // The grade labels follow straight after the named ones, so their positions start at
        // LabelMembers.size(). Clearing first keeps a second call from appending the same labels
        // again.
        grateInfoLabels.clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(W::GradeLabels); ++i)
            grateInfoLabels.push_back(At(labels->labels, LabelMembers.size() + i));
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
        for (std::size_t i = 0; i < SpriteMembers.size(); ++i)
            this->*SpriteMembers[i] = At(sprites->sprites, i);
    if (auto* sliders = object.GetComponent<UISliderContainer>())
        for (std::size_t i = 0; i < SliderMembers.size(); ++i)
            this->*SliderMembers[i] = At(sliders->sliders, i);
    if (auto* textures = object.GetComponent<UITextureContainer>())
        background = At(textures->textures, 0);
    if (auto* effects = object.GetComponent<UI3DFxContainer>())
        for (std::size_t i = 0; i < EffectMembers.size(); ++i)
            this->*EffectMembers[i] = At(effects->ui3dFx, i);
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        const auto& pars = objects->pars;
        // Two counters run here: i walks the positions in the container and k the entries of
        // ObjectMembers. They are equal up to 14; positions 15 to 18 are skipped without moving k,
        // so position 19 fills entry 15, levelupBtn. If ListHosts or the number of hosts changes,
        // the size of ObjectMembers must change with it.
        for (std::size_t i = 0, k = 0; i < W::Objects.size(); ++i)
        {
            if (i >= ListHosts && i < ListHosts + 4)
                continue;
            this->*ObjectMembers[k++] = At(pars, i);
        }
        // The hosts are read for what CellOf gives on them, not kept as objects. CellOf takes a
        // reference, so the host is tested first, and a missing host leaves the old handle in
        // place.
        if (GameObject* host = At(pars, ListHosts).Get())
            wuJiangList = Handle<WuJiangDetailWuJiangList>(CellOf<WuJiangDetailWuJiangList>(*host));
        if (GameObject* host = At(pars, ListHosts + 1).Get())
            yaoshuiList = Handle<YaoShuiPropList>(CellOf<YaoShuiPropList>(*host));
        if (GameObject* host = At(pars, ListHosts + 2).Get())
            fingerMove = Handle<FingerMove>(CellOf<FingerMove>(*host));
        if (GameObject* host = At(pars, ListHosts + 3).Get())
            pageTable = Handle<UIPageTable>(CellOf<UIPageTable>(*host));
        stars.clear();
        backStars.clear();
        // The stars lie behind the named objects in two runs of equal length, first the stars,
        // then their backs. If Stars were 5, star 0 would sit at Objects.size() and its back 5
        // positions later.
        for (int i = 0; i < W::Stars; ++i)
        {
            stars.push_back(At(pars, W::Objects.size() + static_cast<std::size_t>(i)));
            backStars.push_back(At(pars, W::Objects.size() + static_cast<std::size_t>(W::Stars + i)));
        }
        // First position after both star runs. The three kill objects take offsets 0 to 2, windows
        // comes after the whole of ShowObjects, and the destiny list's host one further.
        // Lengthening ShowObjects therefore moves the last two in the container as well.
        const std::size_t shows = W::Objects.size() + 2 * static_cast<std::size_t>(W::Stars);
        killAnimPanel = At(pars, shows);
        killSuccess = At(pars, shows + 1);
        killSuccessFx = At(pars, shows + 2);
        windows = At(pars, shows + W::ShowObjects.size());
        if (GameObject* host = At(pars, shows + W::ShowObjects.size() + 1).Get())
            destinyList = Handle<ZevDestinyList>(CellOf<ZevDestinyList>(*host));
    }
    // This is KillPanel with a capital K, which carries the kill manager; the labels below come
    // from the other member, killPanel.
    if (GameObject* panel = KillPanel.Get())
        wujiangkillUIManager = Handle<wujiangkillZevUIManager>(CellOf<wujiangkillZevUIManager>(*panel));
    if (GameObject* panel = killPanel.Get())
        if (auto* labels = panel->GetComponent<UILabelContainer>())
        {
            killDesp = At(labels->labels, 0);
            killAddVal1 = At(labels->labels, 1);
            killAddVal2 = At(labels->labels, 2);
            killBeforFight = At(labels->labels, 3);
            killAfterFight = At(labels->labels, 4);
        }
    // Cleared outside the test, so that a missing panel or label container leaves an empty list
    // instead of labels from an earlier call.
    breakdownLabels.clear();
    if (GameObject* panel = wujiangAttributeDetail.Get())
        if (auto* labels = panel->GetComponent<UILabelContainer>())
            breakdownLabels = labels->labels;
}

// Hooks the window's handlers onto the controls found by TakeWidgets; a control whose handle is
// empty is passed over. The controls keep these callbacks after Wire returns, so they are bound
// through Weak or WhileAlive and not as bare pointers to the window.
void WujiangDetailWindow::Wire()
{
    // The table also hands over the page object, but OnPageChanged needs only the index.
    if (UIPageTable* table = pageTable.Get())
        table->doOnShow = WhileAlive(*this, [this](int32_t index, const Handle<GameObject>&) { OnPageChanged(index); });
    if (WuJiangDetailWuJiangList* list = wuJiangList.Get())
        list->SetOnDetailZevClick(Weak(*this, &WujiangDetailWindow::ZevOnDetail));
    if (YaoShuiPropList* list = yaoshuiList.Get())
    {
        list->SetOnDetailZevClick(Weak(*this, &WujiangDetailWindow::OnYaoShuiZevClick));
        list->SetOnBtnZevClick(Weak(*this, &WujiangDetailWindow::ZevZevOnYaoShuiAdd));
    }
    if (ZevDestinyList* list = destinyList.Get())
        list->SetOnDetailZevClick(Weak(*this, &WujiangDetailWindow::OnDestinyDetailClick));
    if (FingerMove* swipe = fingerMove.Get())
    {
        swipe->onSlideLeft = Weak(*this, &WujiangDetailWindow::MoveNext);
        swipe->onSlideRight = Weak(*this, &WujiangDetailWindow::MoveBefore);
    }
}

} // namespace zev
