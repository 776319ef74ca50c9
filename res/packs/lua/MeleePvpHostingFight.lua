-- The melee series set-up: the player picks how many fights, from one to the joins left; the refreshes left are the
-- series' budget for skipping strong opponents; the start sets the series in the facade and runs its first step.
MeleePvpHostingFight = {}
MeleePvpHostingFight.__index = MeleePvpHostingFight

function MeleePvpHostingFight.new()
    return setmetatable({fights = 1, most = 1, refreshes = 0}, MeleePvpHostingFight)
end

function MeleePvpHostingFight:InitOther()
    self.countLabel = self.transform:Find("count"):GetComponent("ui.Label")
    self.budgetLabel = self.transform:Find("budget"):GetComponent("ui.Label")
end

function MeleePvpHostingFight:Show()
    self.countLabel.text = tostring(self.fights)
    self.budgetLabel.text = tostring(self.refreshes)
end

-- pars: the start action, joins left plus one, refreshes used, refreshes allowed, the refresh prices.
function MeleePvpHostingFight:DoInitShow(pars, onFinished)
    self.start = pars[1]
    self.most = math.max((pars[2] or 1) - 1, 1)
    self.fights = self.most
    self.refreshes = math.max((pars[4] or 0) - (pars[3] or 0), 0)
    self:Show()
    onFinished()
end

function MeleePvpHostingFight:OnAddZevClick(sender)
    self.fights = math.min(self.fights + 1, self.most)
    self:Show()
end

function MeleePvpHostingFight:OnSubZevClick(sender)
    self.fights = math.max(self.fights - 1, 1)
    self:Show()
end

function MeleePvpHostingFight:OnStartZevClick(sender)
    local facade = HttpAdapter.instance()
    facade.InHostFighting = true
    facade.StopHostingFight = false
    facade.HostingFightCount = self.fights
    facade.HostingHadFightCount = 0
    facade.HostingWinCount = 0
    facade.HostingRefreshCount = self.refreshes
    facade.OppConditionSelected = true
    facade.FightConditionSelected = true
    -- Back to the mode's window first: its step opens the next windows above it.
    self.uimanager:ZevReturnBack(self.start)
end
