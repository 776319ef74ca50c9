/*
 * Builds the guides from their tables, merges the server's progress into them, writes that
 * progress out as a message and brings a half-done guide to a point where it can resume. Progress
 * flows from BuildGuides through MergeGuideList to check, and TransToPB reads the same objects.
 * The list holds shared references, so merging and checking change the guides in place even though
 * the list is const. The resume logic walks steps by position and relies on the sorting done in
 * BuildGuides.
 */
#include "guide/guide_records.h"

#include "core/parse.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/signin.h"

#include <algorithm>

namespace zev
{
namespace
{
constexpr const char* GuideTbl = "guide";
constexpr const char* GuideStepTblPrefix = "guide_";

// A cell that is no whole number, such as "bad", reads as 0, so 0 cannot be told from a faulty
// cell.
int32_t WholeOrZero(const Text& cell)
{
    return ParseInt32Or(cell, 0);
}

Ref<GuideItem> ReadStep(const IResTable& table, const Text& key, const Ref<Guide>& guide)
{
    auto item = MakeRef<GuideItem>();
    item->step = WholeOrZero(key);
    item->windowName = table.Get(key, Text("windowName"));
    item->objName = table.Get(key, Text("objName"));
    item->hintCond = table.Get(key, Text("hintCond"));
    item->hint = table.Get(key, Text("hint"));
    item->returnStep = WholeOrZero(table.Get(key, Text("returnStep")));
    item->count = WholeOrZero(table.Get(key, Text("count")));
    item->pause = table.Get(key, Text("pause")) == "1";
    const Text sub = table.Get(key, Text("sub"));
    // One cell serves two fields: "2" sets sub to 2 and leaves dataName empty, while "abc" goes to
    // dataName and leaves sub at 0.
    if (int32_t number = 0; TryParseInt32(sub, number))
        item->sub = number;
    else
        item->dataName = sub;
    item->dialogName = table.Get(key, Text("dialogName"));
    item->skipReset = table.Get(key, Text("skipReset")) == "1";
    item->sound = table.Get(key, Text("sound"));
    item->doAction = table.Get(key, Text("doAction"));
    // The link back is weak because the guide owns its steps; a strong one would keep both alive
    // for good.
    item->parent = guide;
    return item;
}
} // namespace

GuideList BuildGuides()
{
    GuideList guides;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(GuideTbl));
    if (!table)
        return guides;
    const List<Text> keys = table->GetCol(Text("index"));
    for (const Text& key : keys)
    {
        auto guide = MakeRef<Guide>();
        guide->index = WholeOrZero(key);
        // The two flags treat odd cells differently: an empty cell turns skipping on, but leaves
        // skilServer off.
        guide->skipUnFinished = table->Get(key, Text("skip")) != "0";
        guide->skilServer = table->Get(key, Text("skipServer")) == "1";
        // The table name uses the cell's text, not the parsed number. Without a step table the
        // guide is still listed, with no steps.
        if (const Ref<IResTable> steps = ResTableContainer::GetTable(Text(GuideStepTblPrefix + key.str())))
        {
            const List<Text> stepKeys = steps->GetCol(Text("step"));
            for (const Text& stepKey : stepKeys)
                guide->steps.push_back(ReadStep(*steps, stepKey, guide));
        }
        // Rows may come in any order. Steps with equal numbers keep their table order, and
        // FindGuideItem then answers the first of them.
        std::stable_sort(guide->steps.begin(), guide->steps.end(),
                         [](const Ref<GuideItem>& a, const Ref<GuideItem>& b) { return a->step < b->step; });
        guides.push_back(std::move(guide));
    }
    return guides;
}

void MergeGuideList(const GuideList& guides, const ZevGuideListPB& reply)
{
    for (const Ref<GuidePB>& entry : reply.guides)
    {
        if (!entry)
            continue;
        const Ref<Guide> guide = FindGuide(guides, entry->index);
        if (!guide)
            continue;
        // The server's value wins even when it turns a finished guide back to unfinished. Steps
        // that the entry does not name keep their marks.
        guide->isFinished = entry->finished;
        guide->unlockLevel = entry->unlockLevel;
        guide->unlockLevelId = entry->unlockLevelId;
        for (const Ref<GuideItemPB>& step : entry->steps)
            if (step)
                if (const Ref<GuideItem> item = FindGuideItem(*guide, step->step))
                    item->finished = step->finished;
        // Has to come after the entry's own finished value was taken, which would otherwise
        // overwrite it.
        if (guide->skilServer)
            guide->isFinished = true;
    }
}

// Does not look at skilServer, so unreported guides are in the list as well; holding a report back
// is left to the caller.
Ref<ZevGuideListPB> TransToPB(const GuideList& guides)
{
    auto list = MakeRef<ZevGuideListPB>();
    for (const Ref<Guide>& guide : guides)
    {
        auto entry = MakeRef<GuidePB>();
        entry->index = guide->index;
        entry->finished = guide->isFinished;
        for (const Ref<GuideItem>& item : guide->steps)
        {
            auto step = MakeRef<GuideItemPB>();
            step->step = item->step;
            step->finished = item->finished;
            entry->steps.Add(std::move(step));
        }
        list->guides.Add(std::move(entry));
    }
    return list;
}

Ref<Guide> FindGuide(const GuideList& guides, int32_t index)
{
    for (const Ref<Guide>& guide : guides)
        if (guide->index == index)
            return guide;
    return nullptr;
}

Ref<GuideItem> FindGuideItem(const Guide& guide, int32_t step)
{
    for (const Ref<GuideItem>& item : guide.steps)
        if (item->step == step)
            return item;
    return nullptr;
}

// False for a guide without steps, so check leaves such a guide alone.
bool hasFinishedStep(const Guide& guide)
{
    return std::any_of(guide.steps.begin(), guide.steps.end(), [](const Ref<GuideItem>& s) { return s->finished; });
}

void check(Guide& guide, bool skipUnfinished)
{
    if (guide.isFinished || !hasFinishedStep(guide))
        return;
    // Finishing outright needs both the guide's own flag and the caller's consent. It returns
    // before isUnlocked is set.
    if (guide.skipUnFinished && skipUnfinished)
    {
        for (const Ref<GuideItem>& item : guide.steps)
            item->finished = true;
        guide.isFinished = true;
        return;
    }
    guide.isUnlocked = true;
    const auto& steps = guide.steps;
    const size_t count = steps.size();
    size_t run = 0; // the leading run of finished steps
    while (run < count && steps[run]->finished)
        ++run;
    // With run at 0, run - 1 below would wrap round to a huge index. With every step finished
    // there is no open step to resume at.
    if (run == count || run == 0)
        return;
    const size_t last = run - 1;
    // returnStep is a step number, while back becomes a position in the list. A number that no
    // step has leaves all marks as they are.
    const int32_t target = steps[last]->returnStep;
    size_t back = 0;
    while (back < count && steps[back]->step != target)
        ++back;
    if (back == count)
        return;
    // Rewind: with marks "xx." and return step 1, positions 0 and 1 are cleared, giving "...". A
    // step with skipReset keeps its mark.
    if (back <= last)
    {
        for (size_t i = back; i <= last; ++i)
            if (!steps[i]->skipReset)
                steps[i]->finished = false;
        return;
    }
    // Skip ahead: with marks "x..." and return step 3, only position 1 is marked, giving "xx..",
    // and step 3 is next. If the target is the last step, it counts as done too and the guide
    // ends.
    for (size_t i = last + 1; i < back; ++i)
        steps[i]->finished = true;
    if (back == count - 1)
    {
        steps[back]->finished = true;
        guide.isFinished = true;
    }
}

void check(const GuideList& guides)
{
    for (const Ref<Guide>& guide : guides)
        check(*guide, true);
}
} // namespace zev
