-- The cross-server series set-up: the player picks how many fights, from one to the challenges left; the start
-- sets the series in the facade (strong opponents skipped, stop on a loss) and runs its first step.
CrossPvpHostingFight = {}
CrossPvpHostingFight.__index = CrossPvpHostingFight

function CrossPvpHostingFight.new()
    return setmetatable({fights = 1, most = 1}, CrossPvpHostingFight)
end

function CrossPvpHostingFight:InitOther()
    self.countLabel = self.transform:Find("count"):GetComponent("ui.Label")
    self.budgetLabel = self.transform:Find("budget"):GetComponent("ui.Label")
end

function CrossPvpHostingFight:Show()
    self.countLabel.text = tostring(self.fights)
    self.budgetLabel.text = tostring(self.fights) .. "/" .. tostring(self.most)
end

-- pars: the start action, challenges left, the most challenges, resets bought, the reset prices.
function CrossPvpHostingFight:DoInitShow(pars, onFinished)
    self.start = pars[1]
    self.most = math.max(pars[2] or 0, 1)
    self.fights = self.most
    self:Show()
    onFinished()
end

function CrossPvpHostingFight:OnAddZevClick(sender)
    self.fights = math.min(self.fights + 1, self.most)
    self:Show()
end

function CrossPvpHostingFight:OnSubZevClick(sender)
    self.fights = math.max(self.fights - 1, 1)
    self:Show()
end

function CrossPvpHostingFight:OnStartZevClick(sender)
    local facade = HttpAdapter.instance()
    facade.InHostFighting = true
    facade.StopHostingFight = false
    facade.HostingFightCount = self.fights
    facade.HostingHadFightCount = 0
    facade.HostingWinCount = 0
    facade.HostingRefreshCount = 0
    facade.OppConditionSelected = true
    facade.FightConditionSelected = true
    -- Back to the mode's window first: its step opens the next windows above it.
    self.uimanager:ZevReturnBack(self.start)
end
