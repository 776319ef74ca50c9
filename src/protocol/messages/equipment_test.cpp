/*
 * Holds the expected members of the horse and equipment messages in one table and hands it to
 * three shared checks: of the field tables, of a round trip through the codec, and of agreement
 * with Protobuf. The tests after these build small messages by hand to pin down behaviour the
 * table doesn't describe: which parts CopyFrom keeps, fills or shares, how IsEqual and isEmpty
 * treat absent and empty text, the wording of ToString, and how absent lists and doubles look on
 * the wire. The table is constant and each test makes its own messages, so the tests don't depend
 * on their order.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/horses.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
using testing::ExpectedMessage;

// The members of every class as the catalogue lists them: tag, name, kind, list, optional,
// list left absent by the constructor, record made by the constructor.
// clang-format off
const ExpectedMessage EquipmentCatalogue[] = {
    {"ZevHorseBase", {
        {1, "horseId", WireKind::Int32, false, false, false, false},
        {2, "horseName", WireKind::Text, false, false, false, false},
        {3, "star", WireKind::Int32, false, false, false, false},
        {4, "level", WireKind::Int32, false, false, false, false},
        {5, "isAwake", WireKind::Bool, false, false, false, false},
        {6, "lifeAptitude", WireKind::Int32, false, false, false, false},
        {7, "phyHurtAptitude", WireKind::Int32, false, false, false, false},
        {8, "magHurtAptitude", WireKind::Int32, false, false, false, false},
        {9, "critAptitude", WireKind::Int32, false, false, false, false},
        {10, "curExp", WireKind::Int32, false, false, false, false},
        {11, "owner", WireKind::Text, false, false, false, false}}},
    {"ZevHorseDetailPB", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "horseName", WireKind::Text, false, false, false, false},
        {3, "star", WireKind::Int32, false, false, false, false},
        {4, "level", WireKind::Int32, false, false, false, false},
        {5, "life", WireKind::Int32, false, false, false, false},
        {6, "phyHurt", WireKind::Int32, false, false, false, false},
        {7, "magHurt", WireKind::Int32, false, false, false, false},
        {8, "crit", WireKind::Int32, false, false, false, false},
        {9, "lifeAptitude", WireKind::Int32, false, false, false, false},
        {10, "phyHurtAptitude", WireKind::Int32, false, false, false, false},
        {11, "magHurtAptitude", WireKind::Int32, false, false, false, false},
        {12, "critAptitude", WireKind::Int32, false, false, false, false},
        {13, "lifeMaxAptitude", WireKind::Int32, false, false, false, false},
        {14, "phyHurtMaxAptitude", WireKind::Int32, false, false, false, false},
        {15, "magHurtMaxAptitude", WireKind::Int32, false, false, false, false},
        {16, "critMaxAptitude", WireKind::Int32, false, false, false, false},
        {17, "isAwake", WireKind::Bool, false, false, false, false},
        {18, "curExp", WireKind::Int32, false, false, false, false},
        {19, "nextExp", WireKind::Int32, false, false, false, false},
        {20, "breakMaterialItem", WireKind::Text, false, false, false, false},
        {21, "breakMaterialCount", WireKind::Int32, false, false, false, false},
        {22, "canBreakup", WireKind::Bool, false, false, false, false},
        {23, "breakLevel", WireKind::Int32, false, false, false, false},
        {24, "horseTalent", WireKind::Message, true, false, false, false},
        {25, "dodge", WireKind::Int32, false, false, false, false},
        {26, "hit", WireKind::Int32, false, false, false, false},
        {27, "phyHurtRate", WireKind::Float, false, false, false, false},
        {28, "magHurtRate", WireKind::Float, false, false, false, false},
        {29, "lifeRate", WireKind::Float, false, false, false, false},
        {30, "atkShu", WireKind::Float, false, false, false, false},
        {31, "defShu", WireKind::Float, false, false, false, false},
        {32, "atkWei", WireKind::Float, false, false, false, false},
        {33, "defWei", WireKind::Float, false, false, false, false},
        {34, "atkWu", WireKind::Float, false, false, false, false},
        {35, "defWu", WireKind::Float, false, false, false, false},
        {36, "atkQun", WireKind::Float, false, false, false, false},
        {37, "defQun", WireKind::Float, false, false, false, false},
        {38, "defBao", WireKind::Int32, false, false, false, false},
        {39, "talentAddLifeAptitude", WireKind::Int32, false, false, false, false},
        {40, "talentAddPhyHurtAptitude", WireKind::Int32, false, false, false, false},
        {41, "talentAddMagHurtAptitude", WireKind::Int32, false, false, false, false},
        {42, "talentAddCritAptitude", WireKind::Int32, false, false, false, false}}},
    {"ZevHorseTalentInfo", {
        {1, "talentId", WireKind::Int32, false, false, false, false},
        {2, "talentName", WireKind::Text, false, false, false, false},
        {3, "attributeNum", WireKind::Text, false, false, false, false},
        {4, "talentLevel", WireKind::Int32, false, false, false, false},
        {5, "isInit", WireKind::Bool, false, false, false, false},
        {6, "isGet", WireKind::Bool, false, false, false, false},
        {7, "isRecommend", WireKind::Bool, false, false, false, false},
        {8, "pos", WireKind::Int32, false, false, false, false}}},
    {"ZevHorseSoul", {
        {1, "horseName", WireKind::Text, false, false, false, false},
        {2, "count", WireKind::Int32, false, false, false, false},
        {3, "needCount", WireKind::Int32, false, false, false, false}}},
    {"ZevFodder", {
        {1, "fodderName", WireKind::Text, false, false, false, false},
        {2, "star", WireKind::Int32, false, false, false, false},
        {3, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevInitHorseResp", {
        {1, "fodders", WireKind::Message, true, false, false, false},
        {2, "horses", WireKind::Message, true, false, false, false},
        {3, "horseConcise", WireKind::Text, false, false, false, false},
        {4, "conciseMoney", WireKind::Int32, false, false, false, false},
        {5, "maxLevel", WireKind::Int32, false, false, false, false},
        {6, "talentRefreshUseMat", WireKind::Text, false, false, false, false}}},
    {"UpdatelHorsesResp", {
        {1, "horse", WireKind::Message, false, false, false, false}}},
    {"ZevHorseDetailReq", {
        {1, "horseId", WireKind::Int32, false, false, false, false}}},
    {"ZevEatFodderReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false},
        {2, "fodderName", WireKind::Text, false, false, false, false}}},
    {"ZevEatFodderResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "isLevelup", WireKind::Bool, false, false, false, false},
        {3, "wuJiang", WireKind::Message, false, false, false, false},
        {4, "fodder", WireKind::Message, false, false, false, false}}},
    {"ZevAutoEatFodderReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false},
        {2, "isLevelUpMax", WireKind::Bool, false, false, false, false}}},
    {"ZevAutoEatFodderResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "isLevelup", WireKind::Bool, false, false, false, false},
        {3, "wuJiang", WireKind::Message, false, false, false, false},
        {4, "fodders", WireKind::Message, true, false, false, false}}},
    {"ZevHorseBreakupReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false},
        {2, "horseIds", WireKind::Int32, true, false, false, false}}},
    {"ZevHorseBreakupResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "wuJiang", WireKind::Message, false, false, false, false},
        {3, "horses", WireKind::Message, true, false, true, false}}},
    {"ZevHorseConciseReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false}}},
    {"ZevHorseConciseResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "item", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "wuJiang", WireKind::Message, false, false, false, false},
        {5, "horse", WireKind::Message, false, false, false, false}}},
    {"ZevQuickHorseConciseReq", {
        {1, "wuJiangName", WireKind::Text, false, false, false, false},
        {2, "expectLife", WireKind::Int32, false, false, false, false},
        {3, "expectPhyhurt", WireKind::Int32, false, false, false, false},
        {4, "expectMaghurt", WireKind::Int32, false, false, false, false},
        {5, "expectCrit", WireKind::Int32, false, false, false, false},
        {6, "isAutoAwake", WireKind::Bool, false, false, false, false},
        {7, "count", WireKind::Int32, false, false, false, false}}},
    {"SaveConciseReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false}}},
    {"SaveConciseResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "wuJiang", WireKind::Message, false, false, false, false}}},
    {"ZevEquipHorseResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "wuJiang", WireKind::Message, false, false, false, false},
        {3, "horse", WireKind::Message, false, false, false, false},
        {4, "anotherWuJiang", WireKind::Message, false, false, false, false}}},
    {"ZevUnloadHorseResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "wuJiang", WireKind::Message, false, false, false, false},
        {3, "horse", WireKind::Message, false, false, false, false}}},
    {"ZevChangeHorseResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "wuJiang", WireKind::Message, false, false, false, false},
        {3, "unLoadHorse", WireKind::Message, false, false, false, false},
        {4, "loadHorse", WireKind::Message, false, false, false, false},
        {5, "anotherWuJiang", WireKind::Message, false, false, false, false}}},
    {"ZevCheckHorseResp", {
        {1, "horses", WireKind::Message, true, false, false, false},
        {2, "horseSouls", WireKind::Message, true, false, false, false}}},
    {"ZevCheckHorseSoulResp", {
        {1, "horseSouls", WireKind::Message, true, false, false, false}}},
    {"ZevHorseCompoundReq", {
        {1, "horseName", WireKind::Text, false, false, false, false}}},
    {"ZevHorseCompoundResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "horse", WireKind::Message, false, false, false, false},
        {3, "horseSoul", WireKind::Message, false, false, false, false}}},
    {"ZevHorseDecomposeReq", {
        {1, "horseId", WireKind::Int32, false, false, false, false}}},
    {"ZevHorseDecomposeResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "fodders", WireKind::Message, true, false, false, false},
        {3, "addFodders", WireKind::Message, true, false, true, false},
        {4, "horse", WireKind::Message, true, false, false, false}}},
    {"ZevBatchHorseDecomposeReq", {
        {1, "horseType", WireKind::Int32, true, false, false, false}}},
    {"ZevBatchHorseDecomposeResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "fodders", WireKind::Message, true, false, false, false},
        {3, "addFodders", WireKind::Message, true, false, false, false},
        {4, "horseId", WireKind::Int32, true, false, false, false}}},
    {"ZevHorseTalentRefreshReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false},
        {2, "lockTalentIds", WireKind::Int32, true, false, true, false},
        {3, "refreshCount", WireKind::Int32, false, false, false, false}}},
    {"ZevHorseTalentRefreshResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "packageItems", WireKind::Message, true, false, true, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "refreshResults", WireKind::Message, true, false, false, false}}},
    {"ZevHorseTalentCustom", {
        {1, "horseName", WireKind::Text, false, false, false, false},
        {2, "star", WireKind::Int32, false, false, false, false},
        {3, "horseTalentInfos", WireKind::Message, true, false, false, false}}},
    {"ZevHorseTalentCustomGetReq", {
        {1, "horseCustomBoxId", WireKind::Text, false, false, false, false}}},
    {"ZevHorseTalentCustomGetResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "horse", WireKind::Message, false, false, false, false},
        {3, "packageItems", WireKind::Message, true, false, true, false},
        {4, "playerInfo", WireKind::Message, false, false, false, false},
        {5, "horseBase", WireKind::Message, false, false, false, false}}},
    {"ZevEquipment", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "type", WireKind::Int32, false, false, false, false},
        {3, "detail", WireKind::Message, false, false, false, true},
        {4, "owner", WireKind::Text, false, false, false, false},
        {5, "nextLevelMoney", WireKind::Int32, false, false, false, false},
        {6, "successRate", WireKind::Int32, false, false, false, false},
        {7, "extra", WireKind::Int32, false, false, false, false}}},
    {"ZevEquipAttrDetail", {
        {1, "star", WireKind::Int32, false, false, false, false},
        {2, "leaveBreakLevel", WireKind::Int32, false, false, false, false},
        {3, "level", WireKind::Int32, false, false, false, false},
        {4, "modelName", WireKind::Text, false, false, false, false},
        {5, "assistModelName", WireKind::Text, false, false, false, false},
        {6, "life", WireKind::Int32, false, false, false, false},
        {7, "hurt", WireKind::Int32, false, false, false, false},
        {8, "normalDefense", WireKind::Int32, false, false, false, false},
        {9, "magicDefense", WireKind::Int32, false, false, false, false},
        {10, "hitRate", WireKind::Int32, false, false, false, false},
        {11, "dodge", WireKind::Int32, false, false, false, false},
        {12, "crit", WireKind::Int32, false, false, false, false},
        {13, "breakLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevZevEquipLevelupReq", {
        {1, "owner", WireKind::Text, false, false, false, false},
        {2, "equipType", WireKind::Int32, false, false, false, false},
        {3, "level", WireKind::Int32, false, false, false, false}}},
    {"ZevEquipLevelupResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "wuJiang", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevEquipAutoLevelupResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "costMoney", WireKind::Int32, false, false, false, false},
        {3, "leave1Count", WireKind::Int32, false, false, false, false},
        {4, "level2Count", WireKind::Int32, false, false, false, false},
        {5, "level3Count", WireKind::Int32, false, false, false, false},
        {6, "leave4Count", WireKind::Int32, false, false, false, false},
        {7, "leave5Count", WireKind::Int32, false, false, false, false}}},
    {"ZevEquipAutoLevelupRespExt", {
        {1, "resp", WireKind::Message, false, false, false, false},
        {2, "wuJiang", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevEquipBreakupReq", {
        {1, "owner", WireKind::Text, false, false, false, false},
        {2, "equipType", WireKind::Int32, false, false, false, false},
        {3, "breakLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevEquipBreakupResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "wuJiang", WireKind::Message, false, false, false, false},
        {3, "mats", WireKind::Message, true, false, false, false},
        {4, "weapon", WireKind::Message, false, false, false, false}}},
    {"ExclusiveForgeReq", {}},
    {"ExclusiveForgeResp", {
        {1, "exclusiveWeapons", WireKind::Message, true, false, false, false},
        {2, "quenchingMaterials", WireKind::Message, true, false, false, false},
        {3, "forgeMaterials", WireKind::Message, true, false, false, false},
        {4, "limitNum", WireKind::Int32, false, false, false, false},
        {5, "maxForgeLevel", WireKind::Int32, false, false, false, false},
        {6, "requireQuenchingExp", WireKind::Int32, false, false, false, false},
        {7, "forgeTotalTime", WireKind::Int32, false, false, false, false}}},
    {"ExclusiveWeaponsAttributeResp", {
        {1, "exclusiveWeapons", WireKind::Message, true, false, false, false}}},
    {"ForgeReq", {
        {1, "wuJiangName", WireKind::Text, false, false, false, false}}},
    {"ForgeResp", {
        {1, "weapon", WireKind::Message, false, false, false, false},
        {2, "packageItemInfo", WireKind::Message, true, false, true, false},
        {3, "tips", WireKind::Text, false, false, false, false},
        {4, "success", WireKind::Bool, false, false, false, false}}},
    {"FastForgeReq", {
        {1, "wuJiangName", WireKind::Text, false, false, false, false}}},
    {"FastForgeResp", {
        {1, "weapon", WireKind::Message, false, false, false, false},
        {2, "wuJ", WireKind::Message, false, false, false, false},
        {3, "tips", WireKind::Text, false, false, false, false},
        {4, "success", WireKind::Bool, false, false, false, false},
        {5, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ForgeCompleteReq", {
        {1, "wuJiangName", WireKind::Text, false, false, false, false}}},
    {"ForgeCompleteResp", {
        {1, "weapon", WireKind::Message, false, false, false, false},
        {2, "wuJ", WireKind::Message, false, false, false, false},
        {3, "tips", WireKind::Text, false, false, false, false},
        {4, "success", WireKind::Bool, false, false, false, false},
        {5, "wujiangdetial", WireKind::Message, false, false, false, false}}},
    {"QuenchingMaterialItem", {
        {1, "itemId", WireKind::Text, false, false, false, false},
        {2, "expAddition", WireKind::Int32, false, false, false, false},
        {3, "cost", WireKind::Int32, false, false, false, false}}},
    {"QuenchingReq", {
        {1, "wuJiangName", WireKind::Text, false, false, false, false},
        {2, "item", WireKind::Message, false, false, false, false}}},
    {"QuenchingResp", {
        {1, "weapon", WireKind::Message, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "packageItemInfo", WireKind::Message, true, false, false, false},
        {4, "wuJ", WireKind::Message, false, false, false, false},
        {5, "tips", WireKind::Text, false, false, false, false},
        {6, "success", WireKind::Bool, false, false, false, false},
        {7, "wujiangdetial", WireKind::Message, false, false, false, false}}},
    {"ZevBookTech", {
        {1, "techType", WireKind::Text, false, false, false, false},
        {2, "level", WireKind::Int32, false, false, false, false},
        {3, "maxLevel", WireKind::Int32, false, false, false, false},
        {4, "exp", WireKind::Int32, false, false, false, false},
        {5, "needExp", WireKind::Int32, false, false, false, false},
        {6, "addVal", WireKind::Double, false, false, false, false},
        {7, "nextAddVal", WireKind::Double, false, false, false, false},
        {8, "researchSilver", WireKind::Int32, false, false, false, false},
        {9, "researchGold", WireKind::Int32, false, false, false, false},
        {10, "isActive", WireKind::Bool, false, false, false, false},
        {11, "isBreakUp", WireKind::Bool, false, false, false, false},
        {12, "researchMat", WireKind::Text, false, false, false, false},
        {13, "breaklevel", WireKind::Int32, false, false, false, false},
        {14, "breakUpMats", WireKind::Message, true, false, false, false},
        {15, "nextlevel", WireKind::Int32, false, false, false, false}}},
    {"ZevBookTechActiveReq", {
        {1, "techType", WireKind::Text, false, false, false, false},
        {2, "wuJiangName", WireKind::Text, false, false, false, false}}},
    {"ZevBookTechActivrResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "bookTech", WireKind::Message, false, false, false, false},
        {3, "bookItem", WireKind::Message, false, false, false, false},
        {4, "wuJiang", WireKind::Message, false, false, false, false}}},
    {"ZevBookTechResearchReq", {
        {1, "reserarchType", WireKind::Int32, false, false, false, false},
        {2, "techType", WireKind::Text, false, false, false, false},
        {3, "wuJiangName", WireKind::Text, false, false, false, false}}},
    {"ZevBookTechResearchResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "wuJiang", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "multiple", WireKind::Int32, false, false, false, false},
        {5, "addExp", WireKind::Int32, false, false, false, false},
        {6, "cost", WireKind::Int32, false, false, false, false}}},
    {"ZevBookTechResearchResult", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "multiple", WireKind::Int32, false, false, false, false},
        {3, "addExp", WireKind::Int32, false, false, false, false},
        {4, "cost", WireKind::Int32, false, false, false, false}}},
    {"ZevBookTechResearchTenReq", {
        {1, "req", WireKind::Message, false, false, false, false},
        {2, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevBookTechResearchTenResp", {
        {1, "results", WireKind::Message, true, false, false, false},
        {2, "wuJiang", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevBookTechIntensifyRes", {
        {1, "level", WireKind::Int32, false, false, false, false},
        {2, "bookType", WireKind::Text, false, false, false, false},
        {3, "wujiangName", WireKind::Text, false, false, false, false}}},
    {"ZevBookTechIntensifyResp", {
        {1, "status", WireKind::Bool, false, false, false, false},
        {2, "wuJiang", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, true, false}}},
};
// clang-format on

TEST(MountsAndEquipmentMessagesTest, FieldTablesMatchTheCatalogue)
{
    // Each row ties a tag to a member's name, kind and state after construction, so adding,
    // renumbering or retyping a member of a listed class means changing its row together with the
    // class. A new message is covered by giving it an entry. An empty row list, as for
    // ExclusiveForgeReq, states that the message has no members.
    testing::CheckFieldTables(EquipmentCatalogue);
}

// A round trip shows that the codec's writer and reader agree with each other. Whether the bytes
// also suit another implementation of the format is left to the next test.
TEST(MountsAndEquipmentMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(EquipmentCatalogue);
}

// Protobuf acts as the outside reference here. Getting identical bytes back is stricter than
// getting equal values back, because it also settles the order of the fields and whether members
// holding zero are written at all.
TEST(MountsAndEquipmentMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(EquipmentCatalogue);
}

// Copying an equipment isn't a plain memberwise copy: extra stays the receiver's, and the detail
// is filled in place instead of being shared. Code that holds a Ref to the receiver's detail
// therefore sees the new values after a copy, and a later change to that detail doesn't reach the
// source.
TEST(MountsAndEquipmentMessagesTest, EquipmentCopyKeepsExtraAndFillsItsOwnDetail)
{
    auto receiver = MakeRef<ZevEquipment>();
    // 7 here and 99 in the source differ from each other and from the default 0, so the check
    // after the copy can tell a kept value from a copied one and from a reset one.
    receiver->extra = 7;
    // A second Ref to the record the constructor made, taken before the copy. Without it the test
    // couldn't tell a detail filled in place from one replaced by a new record with the same
    // contents.
    const auto ownDetail = receiver->detail;
    auto source = MakeRef<ZevEquipment>();
    // The values set on the source differ from what a fresh receiver holds, so a member that
    // CopyFrom skipped would still show its default and fail its check below.
    source->name = "sword";
    source->type = 2;
    source->owner = "guanyu";
    source->nextLevelMoney = 300;
    source->successRate = 80;
    source->extra = 99;
    // The constructor of ZevEquipment makes the detail record, so it can be written through at
    // once. Members such as the wuJiang of a reply start out null and need a MakeRef first.
    source->detail->level = 12;
    source->detail->modelName = "m1";

    receiver->CopyFrom(source);

    EXPECT_EQ(receiver->name, "sword");
    EXPECT_EQ(receiver->type, 2);
    EXPECT_EQ(receiver->owner, "guanyu");
    EXPECT_EQ(receiver->nextLevelMoney, 300);
    EXPECT_EQ(receiver->successRate, 80);
    EXPECT_EQ(receiver->extra, 7);
    // Ref compares by object here, not by contents. By this point both details hold level 12 and
    // model name "m1", yet the next line expects them to be unequal, which holds only when they
    // are two separate records.
    EXPECT_EQ(receiver->detail, ownDetail);
    EXPECT_NE(receiver->detail, source->detail);
    // Read through the receiver's own record, these two values show that the contents came across
    // although the Ref did not. Keeping the old record without filling it would pass the identity
    // checks above and fail here with level 0.
    EXPECT_EQ(receiver->detail->level, 12);
    EXPECT_EQ(receiver->detail->modelName, "m1");
}

// Equal means the same name, owner and type, not the same state. Two records can compare equal
// while their nextLevelMoney or extra differ, so IsEqual is of no use for noticing a change in
// those values.
TEST(MountsAndEquipmentMessagesTest, EquipmentIsEqualComparesNameOwnerAndTypeOnly)
{
    struct Case
    {
        // Text rather than std::string, because the rows need an absent value, written as nullptr,
        // beside an empty one. A std::string can't be built from a null pointer.
        Text name1, owner1;
        int32_t type1;
        Text name2, owner2;
        int32_t type2;
        bool equal;
    };
    // Each row that expects false departs from an equal pair in just one of the three compared
    // values, so a failure points at the comparison that went wrong. The absent text stands on the
    // left in the first row and on the right in the row with the empty name, which tries both
    // orders of absent against empty.
    const Case cases[] = {
        {"sword", nullptr, 1, "sword", "", 1, true},  // absent and empty owners count as equal
        {"sword", nullptr, 1, "sword", "", 2, false}, // types differ
        {"sword", "a", 1, "sword", "a", 1, true},     {"sword", "a", 1, "sword", "b", 1, false},
        {"", "a", 1, nullptr, "a", 1, true},          {"sword", "a", 1, "spear", "a", 1, false},
        {"sword", "", 1, "sword", "a", 1, false},
    };
    for (const auto& c : cases)
    {
        // Names the failing row in the test output. The types aren't part of this text, so the
        // first two rows, which differ only in type2, give the same trace and are told apart by
        // the expected result.
        SCOPED_TRACE(c.name1.str() + "/" + c.owner1.str() + " vs " + c.name2.str() + "/" + c.owner2.str());
        auto a = MakeRef<ZevEquipment>();
        a->name = c.name1;
        a->owner = c.owner1;
        a->type = c.type1;
        // Set on the first record only, just as extra is set on the second only. Every pair
        // therefore differs in these two members, and the rows expecting true would fail if
        // IsEqual looked at either of them. The two records also have separate detail objects, so
        // comparing the detail by identity would fail those rows as well.
        a->nextLevelMoney = 1;
        auto b = MakeRef<ZevEquipment>();
        b->name = c.name2;
        b->owner = c.owner2;
        b->type = c.type2;
        b->extra = 5;
        EXPECT_EQ(a->IsEqual(b), c.equal);
    }
    // A null argument is answered with false and is not dereferenced. The receiver is a fresh
    // record with nothing filled in, so this also shows that null doesn't count as equal to a
    // blank equipment.
    EXPECT_FALSE(MakeRef<ZevEquipment>()->IsEqual(nullptr));
}

// The horse's name alone moves the answer here: the other members keep their defaults throughout,
// and the record stops being empty as soon as the name has text. A caller can thus ask isEmpty
// instead of testing for an absent and an empty name separately.
TEST(MountsAndEquipmentMessagesTest, HorseDetailIsEmptyWithoutAHorseName)
{
    ZevHorseDetailPB horse;
    EXPECT_TRUE(horse.isEmpty());
    // Sets the name explicitly to an empty text, as opposed to leaving it untouched as in the
    // check before. Both must give the same answer, since a reply may carry the name with length
    // zero.
    horse.horseName = "";
    EXPECT_TRUE(horse.isEmpty());
    horse.horseName = "chitu";
    EXPECT_FALSE(horse.isEmpty());
}

// The whole string is compared, so its label, separators and spacing are fixed. Note that the
// label reads "EquipHorseResp", without the Zev prefix of the class, and that changing the wording
// means changing both expected strings.
TEST(MountsAndEquipmentMessagesTest, EquipHorseReplyHasItsTextForm)
{
    ZevEquipHorseResp resp;
    resp.status = 3;
    // The constructor leaves the wuJiang of this reply null, as its catalogue row says, so the
    // test has to make one before it can set a name.
    resp.wuJiang = MakeRef<ZevWuJiang>();
    resp.wuJiang->name = "guanyu";
    EXPECT_EQ(resp.ToString(), "EquipHorseResp: status 3, wujiang.name guanyu");
    // With the general gone, ToString must still work and not reach through the null Ref. The
    // label "wujiang.name" stays and nothing follows it, so the expected text ends in a space that
    // has to be kept. The status of -1 also shows that negative values are printed with their
    // sign.
    resp.wuJiang = nullptr;
    resp.status = -1;
    EXPECT_EQ(resp.ToString(), "EquipHorseResp: status -1, wujiang.name ");
}

// A repeated field without entries leaves no bytes in a message, so the input can't say whether
// the list was empty or absent. What the reader finds then depends on the constructor: lists
// marked absent in the catalogue stay null, the others are empty lists. Code that reads one of the
// absent lists has to allow for null.
TEST(MountsAndEquipmentMessagesTest, RepliesWithoutEntriesLeaveTheirAbsentListsNull)
{
    // One field: 0x08 is tag 1 with wire type 0 (1 * 8 + 0), a varint, and 0x00 is its value. Both
    // horse replies below carry their status at tag 1, so the same two bytes serve as a status of
    // 0 for each of them.
    const std::vector<uint8_t> statusOnly = {0x08, 0x00};
    auto breakup = Parse<ZevHorseBreakupResp>(statusOnly);
    // ASSERT rather than EXPECT, because the next line dereferences the result. A failed parse
    // ends the test here instead of reading through an empty result.
    ASSERT_TRUE(breakup);
    EXPECT_TRUE((*breakup)->horses.IsNull());
    auto decompose = Parse<ZevHorseDecomposeResp>(statusOnly);
    ASSERT_TRUE(decompose);
    // The same reply holds lists of both sorts: addFodders is left absent by the constructor while
    // fodders is made by it. Checking the two side by side shows that parsing neither creates the
    // missing list nor drops the existing one.
    EXPECT_TRUE((*decompose)->addFodders.IsNull());
    EXPECT_FALSE((*decompose)->fodders.IsNull());
    // 0x20 is tag 4 with wire type 0 (4 * 8 + 0), which is success in ForgeResp, and 0x01 sets it
    // to true. The check of success further down proves that the bytes were really read, so the
    // null list isn't merely the sign of an untouched message.
    auto forge = Parse<ForgeResp>(std::vector<uint8_t>{0x20, 0x01});
    ASSERT_TRUE(forge);
    EXPECT_TRUE((*forge)->packageItemInfo.IsNull());
    EXPECT_TRUE((*forge)->success);
}

// An absent list must be skipped when writing, neither failing nor leaving an empty entry behind.
// The bytes are compared in full, so these checks also fix the order of the fields by tag.
TEST(MountsAndEquipmentMessagesTest, TalentRefreshWithoutLockedTalentsWritesNoTag2)
{
    ZevHorseTalentRefreshReq req;
    req.wuJiang = "w";
    // 0x0A is tag 1 with wire type 2, followed by the length 1 and the letter itself. 0x18 is tag
    // 3 as a varint with the value 0: refreshCount was never set, yet it is written. A zero number
    // thus takes up bytes, while the absent list at tag 2 takes none.
    EXPECT_EQ(Serialize(req), (std::vector<uint8_t>{0x0A, 0x01, 'w', 0x18, 0x00}));
    // The list is still absent at this point, as the constructor left it. Adding to it must work
    // without making a list first.
    req.lockTalentIds.Add(4);
    // 0x10 is tag 2 with wire type 0 (2 * 8 + 0), so the entry is written as a plain varint behind
    // its own tag. The packed form would use wire type 2 and read 0x12, 0x01, 0x04 instead. The
    // entry stands between tags 1 and 3, although it was added last.
    EXPECT_EQ(Serialize(req), (std::vector<uint8_t>{0x0A, 0x01, 'w', 0x10, 0x04, 0x18, 0x00}));
}

// Unlike the detail of an equipment, the talent list isn't refilled but taken over as the same
// list. A talent added through either horse after the copy is then seen by both, so a caller that
// wants to edit one copy alone has to give it a list of its own first.
TEST(MountsAndEquipmentMessagesTest, HorseDetailCopySharesTheTalentList)
{
    auto source = MakeRef<ZevHorseDetailPB>();
    source->horseName = "chitu";
    // The talent bonus has the highest tag of the class, 42, and atkQun is one of its floats. With
    // the name they stand as samples for the many plain members, so a member added to CopyFrom
    // later isn't covered by this test unless it gets a line of its own.
    source->talentAddCritAptitude = 9;
    source->atkQun = 1.5f;
    source->horseTalent.Add(MakeRef<ZevHorseTalentInfo>());
    ZevHorseDetailPB receiver;
    receiver.CopyFrom(source);
    // SameAs asks whether both are one list. Comparing the entries wouldn't be enough, since a
    // second list holding the same talent object would look alike.
    EXPECT_TRUE(receiver.horseTalent.SameAs(source->horseTalent));
    EXPECT_EQ(receiver.talentAddCritAptitude, 9);
    // 1.5 can be represented exactly in binary, so the float can be compared with == and needs no
    // tolerance.
    EXPECT_EQ(receiver.atkQun, 1.5f);
    EXPECT_EQ(receiver.horseName, "chitu");
}

// The value is checked in two ways: by reading it back, and by looking for its exact encoding. The
// first alone would also pass with some other encoding that the writer and the reader share.
TEST(MountsAndEquipmentMessagesTest, BookTechCarriesDoublesAsFixed64)
{
    ZevBookTech tech;
    // 0.1 has no exact binary form, so a detour through float would change it: 0.1f widened to
    // double isn't equal to 0.1. A value such as 0.5 would survive that and hide the loss.
    tech.addVal = 0.1;
    const auto bytes = Serialize(tech);
    auto back = Parse<ZevBookTech>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)->addVal, 0.1);
    // Parentheses make this nine bytes of 0x31, while braces would make a vector of the two values
    // 9 and 0x31. The first byte stays as the tag (6 * 8 + 1 = 49 = 0x31), and the other eight are
    // only placeholders that the next line overwrites.
    std::vector<uint8_t> want(9, 0x31); // tag 6, wire type 1 (fixed 64-bit), then the value's bytes
    // Copies the double as it lies in memory. Protobuf sends fixed 64-bit values with the lowest
    // byte first, so the expected bytes match on a little-endian host.
    std::memcpy(want.data() + 1, &tech.addVal, 8);
    // Searches for the nine bytes anywhere in the output instead of comparing the whole message,
    // because other members of the record are written around them. The test thus doesn't depend on
    // how many fields precede tag 6.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), want.begin(), want.end()), bytes.end());
}

} // namespace
} // namespace zev
