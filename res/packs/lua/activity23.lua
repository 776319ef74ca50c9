-- The sample event battle: its panel asks the server for the event's stage ("initGeneralBattle"), whose detail opens
-- above the carnival with the battle team.
activity23 = {}
activity23.__index = activity23

-- The event this panel is written for (its id in the sample world's carnival).
activity23.activityID = 112

function activity23.new()
    return setmetatable({}, activity23)
end

function activity23:InitOther()
    self.sceneObject:GetComponent("UILabelContainer").labels[1].text = Localization.Get("activity23_intro")
    local go = self.transform:Find("Window/Go")
    go:Find("label"):GetComponent("ui.Label").text = Localization.Get("activity23_go")
    go:GetComponent("UIEventForLua").onClick = function()
        HttpAdapter.instance():ReqGlobalPveInfo(activity23.activityID)
    end
end
