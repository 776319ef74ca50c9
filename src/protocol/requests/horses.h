/*
 * Binds the horse calls, from equipping and feeding to decomposing and talents, to their wire
 * names and message types. None of the entries overrides a flag, so retry and the loading display
 * stay at the descriptor's defaults. Some message types serve more than one call, so a change to
 * such a struct reaches all the calls that name it.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct SaveConciseReq;
struct SaveConciseResp;
struct ServerAccept;
struct UpdatelHorsesResp;
struct ZevAutoEatFodderReq;
struct ZevAutoEatFodderResp;
struct ZevBatchHorseDecomposeReq;
struct ZevBatchHorseDecomposeResp;
struct ZevChangeHorseResp;
struct ZevCheckHorseResp;
struct ZevCheckHorseSoulResp;
struct ZevEatFodderReq;
struct ZevEatFodderResp;
struct ZevEquipHorseReq;
struct ZevEquipHorseResp;
struct ZevHorseBreakupReq;
struct ZevHorseBreakupResp;
struct ZevHorseCompoundReq;
struct ZevHorseCompoundResp;
struct ZevHorseConciseReq;
struct ZevHorseConciseResp;
struct ZevHorseDecomposeReq;
struct ZevHorseDecomposeResp;
struct ZevHorseDetailPB;
struct ZevHorseDetailReq;
struct ZevHorseTalentCustomGetReq;
struct ZevHorseTalentCustomGetResp;
struct ZevHorseTalentRefreshReq;
struct ZevHorseTalentRefreshResp;
struct ZevHorseTalentRefreshSureReq;
struct ZevHorseTalentRefreshSureResp;
struct ZevInitHorseResp;
struct ZevQuickHorseConciseReq;
struct ZevUnloadHorseReq;
struct ZevUnloadHorseResp;

namespace Requests
{
ZEV_REQUEST(AutoEatFodder, "autoEatFodder", ZevAutoEatFodderReq, ZevAutoEatFodderResp);
// Sends the same ZevEquipHorseReq as EquipHorse but is answered by a type of its own, so a field
// added to the request for one call also turns up in the other.
ZEV_REQUEST(ChangeHorse, "changeHorse", ZevEquipHorseReq, ZevChangeHorseResp);
ZEV_REQUEST(CheckHorse, "checkHorse", ServerAccept, ZevCheckHorseResp);
ZEV_REQUEST(CheckHorseSoul, "checkHorseSoul", ServerAccept, ZevCheckHorseSoulResp);
ZEV_REQUEST(EatFodder, "eatFodder", ZevEatFodderReq, ZevEatFodderResp);
ZEV_REQUEST(EquipHorse, "equipHorse", ZevEquipHorseReq, ZevEquipHorseResp);
ZEV_REQUEST(HorseBreakup, "horseBreakup", ZevHorseBreakupReq, ZevHorseBreakupResp);
ZEV_REQUEST(HorseCompound, "horseCompound", ZevHorseCompoundReq, ZevHorseCompoundResp);
ZEV_REQUEST(HorseConcise, "horseConcise", ZevHorseConciseReq, ZevHorseConciseResp);
ZEV_REQUEST(HorseDecompose, "horseDecompose", ZevHorseDecomposeReq, ZevHorseDecomposeResp);
ZEV_REQUEST(HorseDecomposeBatch, "horseDecomposeBatch", ZevBatchHorseDecomposeReq, ZevBatchHorseDecomposeResp);
// Matches HorseDecompose in both message types, so the name alone decides which of the two is
// meant; the batch call has its own pair.
ZEV_REQUEST(HorseDecomposeReward, "horseDecomposeReward", ZevHorseDecomposeReq, ZevHorseDecomposeResp);
ZEV_REQUEST(HorseDetail, "horseDetail", ZevHorseDetailReq, ZevHorseDetailPB);
ZEV_REQUEST(InitHorse, "initHorse", ServerAccept, ZevInitHorseResp);
// Has its own request but the answer type of HorseConcise, so one reader of ZevHorseConciseResp
// can serve both.
ZEV_REQUEST(QuickHorseConcise, "quickHorseConcise", ZevQuickHorseConciseReq, ZevHorseConciseResp);
ZEV_REQUEST(RefreshHorseTalent, "refreshHorseTalent", ZevHorseTalentRefreshReq, ZevHorseTalentRefreshResp);
ZEV_REQUEST(SaveConcise, "saveConcise", SaveConciseReq, SaveConciseResp);
// The messages go by another name than the call: its fields are found under
// ZevHorseTalentCustomGet, not under SureGiftHorse.
ZEV_REQUEST(SureGiftHorse, "sureGiftHorse", ZevHorseTalentCustomGetReq, ZevHorseTalentCustomGetResp);
ZEV_REQUEST(SureTalent, "sureTalent", ZevHorseTalentRefreshSureReq, ZevHorseTalentRefreshSureResp);
ZEV_REQUEST(UnloadHorse, "unloadHorse", ZevUnloadHorseReq, ZevUnloadHorseResp);
// Breaks the pattern of the strings above, which start in lower case: deriving this one by
// lowering the first letter would give updateHorses, a different name.
ZEV_REQUEST(UpdateHorses, "UpdateHorses", ServerAccept, UpdatelHorsesResp);
} // namespace Requests
} // namespace zev
