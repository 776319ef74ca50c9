-- A reward row: the item's id on its first label, "x" and its count on the second.
reward = {}
reward.__index = reward

function reward.new()
    return setmetatable({}, reward)
end

function reward:InitOther()
    local labels = self.sceneObject:GetComponent("UILabelContainer").labels
    self.nameLabel, self.countLabel = labels[1], labels[2]
end

function reward:SetItemData(val)
    self.nameLabel.text = val.itemId or ""
    self.countLabel.text = "x" .. tostring(val.count or 0)
end
