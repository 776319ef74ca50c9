-- The melee series set-up: the player picks how many fights, from one to the joins left; the refreshes left are the
-- series' budget for skipping strong opponents; the start sets the series in the facade and runs its first step.
local Setup = require "HostingFightSetup"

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
    Setup.Step(self, 1)
end

function MeleePvpHostingFight:OnSubZevClick(sender)
    Setup.Step(self, -1)
end

function MeleePvpHostingFight:OnStartZevClick(sender)
    Setup.Start(self, self.refreshes)
end
