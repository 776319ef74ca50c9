-- The series summary: the rank and score it ended on and the fights won; its sure ends the series.
HostingFightSummary = {}
HostingFightSummary.__index = HostingFightSummary

function HostingFightSummary.new()
    return setmetatable({}, HostingFightSummary)
end

function HostingFightSummary:InitOther()
    self.rankLabel = self.transform:Find("rank"):GetComponent("ui.Label")
    self.scoreLabel = self.transform:Find("score"):GetComponent("ui.Label")
    self.winsLabel = self.transform:Find("wins"):GetComponent("ui.Label")
end

-- pars: the rank (a text, or a number for the melee) and the score.
function HostingFightSummary:DoInitShow(pars, onFinished)
    local facade = HttpAdapter.instance()
    self.rankLabel.text = tostring(pars[1] or "")
    self.scoreLabel.text = tostring(pars[2] or 0)
    self.winsLabel.text = tostring(facade.HostingWinCount) .. "/" .. tostring(facade.HostingHadFightCount)
    onFinished()
end

function HostingFightSummary:OnSureZevClick(sender)
    HttpAdapter.instance():ClearHostingFight()
    self.uimanager:ZevReturnBack()
end
