#include "generals/equipment/book_tech_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "core/sys_delegate.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/cards/wujiang_detail_extras.h"
#include "generals/equipment/book_tech_rules.h"
#include "generals/equipment/material_cells.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using wiseparts::At;

namespace
{
void SetLabel(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}

std::string FailTip(int32_t reason, int32_t kind)
{
    const std::string key = "booktech_researchFailTip_" + std::to_string(reason);
    if (reason == 6)
        return CityLocFormat(key.c_str(), CityLoc(("booktech_researchMoneyType_" + std::to_string(kind)).c_str()))
            .str();
    return CityLoc(key.c_str()).str();
}
void ReportGold(int64_t spent, int64_t balance)
{
    GenSDKHelper* sdk = GenSDKHelper::instance();
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (spent <= 0 || !sdk || !facade || !facade->ZevPlayerInfo())
        return;
    const ZevPlayerInfo& player = *facade->ZevPlayerInfo();
    sdk->consume(SdkRole{facade->ZevserverDbName, facade->ZevserverName, sdk->userId, player.playerId, player.nickName},
                 static_cast<int32_t>(spent), Text("BookTechResearch"), static_cast<int32_t>(balance));
}
} // namespace

void BookTechZevUIManager::Awake()
{
    WuJiangDetailPage::Awake();
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        bookTechName = At(labels->labels, 0);
        bookTechDesc = At(labels->labels, 1);
        bookExp = At(labels->labels, 2);
        bookLevel = At(labels->labels, 3);
        bookResearchTimes = At(labels->labels, 8);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
        bookExpIcon = At(sprites->sprites, 2);
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        for (int32_t i = 0; i < FloatCells; ++i)
            if (GameObject* cell = At(objects->pars, 13 + i).Get())
            {
                auto* prop = cell->GetComponent<ZevgetexpresultProp>();
                expList[i] = Handle<ZevgetexpresultProp>(prop ? *prop : cell->AddComponent<ZevgetexpresultProp>());
            }
    if (auto* inputs = object.GetComponent<UIInputContainer>())
        bookResearchInput = At(inputs->inputs, 0);
    if (ui::Input* input = bookResearchInput.Get())
        input->onChange.Add(
            Delegate<void(ui::Input*)>(Handle<BookTechZevUIManager>(*this), &BookTechZevUIManager::OnCountTyped));
}

void BookTechZevUIManager::ZevLoadValue()
{
    curBookReseachType = 0;
    if (!wuJiang || wuJiang->bookTechs.IsNullOrEmpty())
        return;
    Ref<ZevBookTech> chosen;
    for (const auto& tech : wuJiang->bookTechs)
        if (tech && tech->isActive)
        {
            chosen = tech;
            break;
        }
    if (!chosen)
    {
        chosen = wuJiang->bookTechs[0];
        isFirstTimeOfBooktech = true;
    }
    OnBookZevClick(chosen);
}

void BookTechZevUIManager::OnBookZevClick(const Ref<ZevBookTech>& book)
{
    if (!book)
        return;
    currentBookTech = book;
    currentBookType = book->techType;
    BindDetail();
    if (!isFirstTimeOfBooktech && !book->isActive)
    {
        const Text bookName = ZevBookTechTbl::GetBookName(book->techType);
        const Text techName = ZevBookTechTbl::GetTechName(book->techType);
        const int32_t held = OwnedMaterialCount(bookName);
        if (held > 0)
        {
            if (SysDelegate::showAlertView)
                SysDelegate::showAlertView(
                    CityLoc("tip"), Text(Format(CityLoc("isactivebookTech"), {techName, held})), CityLoc("cancel"),
                    nullptr, CityLoc("sure"),
                    [self = Handle<BookTechZevUIManager>(*this)]
                    {
                        if (BookTechZevUIManager* page = self.Get())
                            page->SendActivation();
                    },
                    false, true, false, nullptr);
        }
        else
            CityToast(CityLocFormat("booktech_activestatus_2", techName));
    }
    isFirstTimeOfBooktech = false;
}

void BookTechZevUIManager::BindDetail()
{
    const ZevBookTech* tech = currentBookTech.get();
    if (!tech)
        return;
    const Text format = ZevBookTechTbl::GetFormat(tech->techType);
    SetLabel(bookTechName, ZevBookTechTbl::GetTechName(tech->techType).str());
    SetLabel(bookTechDesc,
             Format(ZevBookTechTbl::GetDesc(tech->techType), {BookBonusText(tech->addVal, format, false)}));
    SetLabel(bookLevel, std::to_string(tech->level));
    const bool atTop = tech->level >= tech->maxLevel && tech->isActive;
    SetLabel(bookExp, atTop ? std::string() : std::to_string(tech->exp) + "/" + std::to_string(tech->needExp));
    if (ui::Sprite* bar = bookExpIcon.Get())
        bar->SetFillAmount(atTop ? 1.f : (tech->needExp > 0 ? float(tech->exp) / float(tech->needExp) : 0.f));
    SetLabel(bookResearchTimes, std::to_string(OwnedMaterialCount(tech->researchMat)));
    if (OwnedMaterialCount(tech->researchMat) <= 0 && !ZevHttpWrapper::instance()->ZevGetPackageItem(tech->researchMat))
        CurBookReseachCount = 0;
    ShowCount();
}

void BookTechZevUIManager::ShowCount()
{
    if (ui::Input* input = bookResearchInput.Get())
        input->SetValue(std::to_string(CurBookReseachCount));
}

void BookTechZevUIManager::OnAddResearchBtnZevClick()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!currentBookTech || !facade)
        return;
    const auto held = facade->ZevGetPackageItem(currentBookTech->researchMat);
    if (!held)
        CurBookReseachCount = 0;
    else if (CurBookReseachCount < held->count)
        ++CurBookReseachCount;
    ShowCount();
}

void BookTechZevUIManager::OnReduceResearchBtnZevClick()
{
    if (CurBookReseachCount > 0)
        --CurBookReseachCount;
    ShowCount();
}

void BookTechZevUIManager::OnCountTyped(ui::Input* input)
{
    if (input)
        bookResearchInputVal(input->value());
}

void BookTechZevUIManager::bookResearchInputVal(const std::string& typed)
{
    const int32_t count = ParseResearchCount(Text(typed));
    if (count == CurBookReseachCount && typed == std::to_string(count))
        return;
    CurBookReseachCount = count;
    ShowCount();
}

void BookTechZevUIManager::OnResearchBtnZevClick()
{
    if (CurBookReseachCount > 0)
        DoResearchBook(curBookReseachType, CurBookReseachCount);
    else
        CityToast(CityLoc("booktech_notsetCount"));
}

void BookTechZevUIManager::DoResearchBook(int32_t kind, int32_t count)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade || !currentBookTech || !wuJiang || !facade->ZevPlayerInfo())
        return;
    const ZevPlayerInfo& player = *facade->ZevPlayerInfo();
    const int32_t reason = BookResearchRefusal(*currentBookTech, kind, OwnedMaterialCount(currentBookTech->researchMat),
                                               player.silver, player.gold);
    if (reason != 0)
        return CityToast(Text(FailTip(reason, kind)));
    const Handle<BookTechZevUIManager> self(*this);
    const int64_t goldBefore = player.gold;
    facade->ZevBookTechResearchTen(
        wuJiang->name, currentBookTech->techType, kind, count,
        [self, kind, goldBefore](const List<Ref<ZevBookTechResearchResult>>& results)
        {
            // Gold is reported once the server says what the batch really spent.
            if (kind == 1)
                ReportGold(ScanResearchResults(results).spent, goldBefore);
            if (BookTechZevUIManager* page = self.Get())
                page->OnResearchReply(results);
        },
        nullptr);
}

void BookTechZevUIManager::OnResearchReply(const List<Ref<ZevBookTechResearchResult>>& results)
{
    // An empty batch shows nothing and only refreshes.
    const BookResearchScan scan = ScanResearchResults(results);
    if (scan.failStatus != 0)
        CityToast(Text(FailTip(scan.failStatus, curBookReseachType)));
    if (wuJiang)
        for (const auto& tech : wuJiang->bookTechs)
            if (tech && tech->techType == currentBookType)
                currentBookTech = tech;
    BindDetail();
    if (onPropUpdate)
        onPropUpdate();
    if (scan.shown > 0)
        StartRoutine("floatExp", floatExp(Handle<BookTechZevUIManager>(*this), scan.shown, results));
}

void BookTechZevUIManager::SendActivation()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade || !currentBookTech || !wuJiang)
        return;
    auto req = MakeRef<ZevBookTechActiveReq>();
    req->techType = currentBookTech->techType;
    req->wuJiangName = wuJiang->name;
    const Handle<BookTechZevUIManager> self(*this);
    facade->ZevHttpRequest<ZevBookTechActiveReq, ZevBookTechActivrResp>(
        Text("BookTechActive"), std::move(req),
        [self](const Ref<ZevBookTechActivrResp>& resp)
        {
            if (BookTechZevUIManager* page = self.Get(); page && resp)
                page->OnActivationReply(resp);
        },
        nullptr, true, true, true, true);
}

void BookTechZevUIManager::OnActivationReply(const Ref<ZevBookTechActivrResp>& resp)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (resp->status == 0 && facade && resp->bookTech)
    {
        if (resp->bookItem)
            facade->ZevUpdatePackageItem(resp->bookItem);
        if (resp->wuJiang)
            facade->state.wuJCache->ZevUpdateWuJiangDetail(resp->wuJiang);
        if (wuJiang)
            for (const auto& tech : wuJiang->bookTechs)
                if (tech && tech->techType == resp->bookTech->techType)
                    tech->CopyFrom(resp->bookTech);
        currentBookTech = resp->bookTech;
        BindDetail();
        if (onPropUpdate)
            onPropUpdate();
    }
    CityToast(CityLoc(("booktech_activestatus_" + std::to_string(resp->status)).c_str()));
}

bool BookTechZevUIManager::ZevBookCanBreakUP() const
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!currentBookTech || !facade)
        return false;
    for (const auto& mat : currentBookTech->breakUpMats)
    {
        const auto held = mat ? facade->ZevGetPackageItem(mat->name) : nullptr;
        if (!held || held->count < mat->needCount)
            return false;
    }
    return true;
}

void BookTechZevUIManager::OnbookBreakupBtnZevClick()
{
    if (!currentBookTech || !wuJiang)
        return;
    if (!ZevBookCanBreakUP())
        return CityToast(CityLoc("booktech_breakup_1"));
    if (!currentBookTech->isActive || !currentBookTech->isBreakUp)
        return CityToast(CityLoc("booktech_breakup_2"));
    const Handle<BookTechZevUIManager> self(*this);
    ZevHttpWrapper::instance()->ZevBookBreakUp(
        wuJiang->name, currentBookTech->techType, currentBookTech->level,
        [self](const Ref<ZevBookTechIntensifyResp>& resp)
        {
            if (resp && resp->status)
                CityToast(CityLoc("booktech_breakup_0"));
            if (BookTechZevUIManager* page = self.Get())
            {
                page->BindDetail();
                if (page->onPropUpdate)
                    page->onPropUpdate();
            }
        },
        nullptr);
}

Routine BookTechZevUIManager::floatExp(Handle<BookTechZevUIManager> self, int32_t num,
                                       List<Ref<ZevBookTechResearchResult>> results)
{
    for (int32_t i = 0; i < num && self; ++i)
    {
        if (i > 0)
        {
            const float t0 = Time::realTime();
            while (self && Time::realTime() - t0 < 0.2f)
                co_await NextFrame();
            if (!self)
                co_return;
        }
        if (ZevgetexpresultProp* cell = self->expList[BookFloatCell(i)].Get())
        {
            cell->gameObject().SetActive(true);
            cell->ZevBindValue(results[i]->addExp, results[i]->multiple, false);
        }
    }
}

ZEV_REGISTER_TYPE(BookTechZevUIManager);
} // namespace zev
