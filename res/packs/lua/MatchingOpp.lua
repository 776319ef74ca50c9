-- The series' matching screen, above the mode's window while the series looks at the opponent and counts down;
-- the mode's step closes it before the battle. Its stop asks the series to end: the step after the battle opens
-- the summary instead of another fight.
MatchingOpp = {}
MatchingOpp.__index = MatchingOpp

function MatchingOpp.new()
    return setmetatable({}, MatchingOpp)
end

function MatchingOpp:InitOther()
    self.stopButton = self.transform:Find("Stop").gameObject
end

-- pars: the mode window's tip action, which the mode window calls itself.
function MatchingOpp:DoInitShow(pars, onFinished)
    self.stopButton:SetActive(true)
    onFinished()
end

function MatchingOpp:OnStopZevClick(sender)
    HttpAdapter.instance().StopHostingFight = true
    self.stopButton:SetActive(false)
end
