#pragma once

#include "events/model/seasonal_event_manager.h"
#include "ui/lists/data_list_adapter.h"

// The grid of the awards. A cell's two texts are the key of the event's name and the date of the award.
class AwardsList : public DataListAdapter {
    Q_OBJECT
    QML_ELEMENT

public:
    using Award = SeasonalEventManager::AwardSeasonal;
    using DataListAdapter::DataListAdapter;

    // Oldest first.
    void SetData(std::vector<Award> awards);
    const Award& GetItemByNum(int index) const { return _awards.at(index); }

protected:
    CellDataContainer Content(int index) const override;

private:
    std::vector<Award> _awards;
};
