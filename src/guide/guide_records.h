#pragma once

#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zev
{
struct Guide;
struct ZevGuideListPB;

/// One step of a guide, as its table row describes it, with its progress.
struct GuideItem final
{
    int32_t step = 0;
    Text windowName;
    Text objName;  // a path below the window, or the name of a window method answering the target
    Text hintCond; // a window method deciding when a target may be hinted
    Text hint;
    int32_t returnStep = 0;
    int32_t count = 0; // children of a container that become targets; 0 = all
    int32_t sub = 0;   // the 1-based child of a container; 0 = the children
    Text dataName;     // the "sub" cell when it is not a whole number
    bool pause = false;
    Text dialogName;
    bool skipReset = false;
    Text sound;
    Text doAction;
    bool finished = false;
    bool dialoged = false;
    std::weak_ptr<Guide> parent;
};

/// One guide: its rules from table "guide", its steps sorted by number and its progress.
struct Guide final
{
    int32_t index = 0;
    bool isFinished = false;
    bool isUnlocked = false;
    bool skipUnFinished = false;
    bool skilServer = false; // never reported; finished by every merged reply that names it
    int32_t unlockLevel = 0;
    int32_t unlockLevelId = 0;
    std::vector<Ref<GuideItem>> steps;
};

using GuideList = std::vector<Ref<Guide>>;

/// Every guide of table "guide" with its steps from "guide_" + index; a missing table gives none.
[[nodiscard]] GuideList BuildGuides();
/// Takes the server's progress into the guides; entries the tables do not hold are skipped.
void MergeGuideList(const GuideList& guides, const ZevGuideListPB& reply);
/// The whole progress as the server keeps it (unlock level and stage sent as 0).
[[nodiscard]] Ref<ZevGuideListPB> TransToPB(const GuideList& guides);

[[nodiscard]] Ref<Guide> FindGuide(const GuideList& guides, int32_t index);
[[nodiscard]] Ref<GuideItem> FindGuideItem(const Guide& guide, int32_t step);
[[nodiscard]] bool hasFinishedStep(const Guide& guide);
/// Brings a begun guide to a consistent resume point after its progress was merged.
void check(Guide& guide, bool skipUnfinished);
void check(const GuideList& guides);
} // namespace zev
