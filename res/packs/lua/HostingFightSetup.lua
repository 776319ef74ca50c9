-- What the series set-ups share: the count of fights the player picks, from one to the most the mode allows, and
-- the start, which sets the series in the facade, goes back to the mode's window (its step opens the next windows
-- above it) and then runs the start action.
local HostingFightSetup = {}

function HostingFightSetup.Step(view, by)
    view.fights = math.max(math.min(view.fights + by, view.most), 1)
    view:Show()
end

function HostingFightSetup.Start(view, refreshes)
    local facade = HttpAdapter.instance()
    facade.InHostFighting = true
    facade.StopHostingFight = false
    facade.HostingFightCount = view.fights
    facade.HostingHadFightCount = 0
    facade.HostingWinCount = 0
    facade.HostingRefreshCount = refreshes
    facade.OppConditionSelected = true
    facade.FightConditionSelected = true
    view.uimanager:ZevReturnBack(view.start)
end

return HostingFightSetup
