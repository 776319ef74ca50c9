-- The cross-server series set-up: the player picks how many fights, from one to the challenges left; the start
-- sets the series in the facade (strong opponents skipped, stop on a loss) and runs its first step.
local Setup = require "HostingFightSetup"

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
    Setup.Step(self, 1)
end

function CrossPvpHostingFight:OnSubZevClick(sender)
    Setup.Step(self, -1)
end

function CrossPvpHostingFight:OnStartZevClick(sender)
    Setup.Start(self, 0)
end
