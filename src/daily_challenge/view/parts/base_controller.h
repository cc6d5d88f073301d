#pragma once

#include <QQuickItem>

#include "daily_challenge/model/dc_data.h"

namespace Corvane::DailyChallenge {

class MasterController;

// A part of the calendar screen that works with the screen's context and with its fellow controllers.
class BaseController : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QQuickItem::QQuickItem;

    virtual void Init(DCData& data, MasterController& master) {
        _dcData = &data;
        _masterController = &master;
    }

protected:
    DCData* _dcData = nullptr;
    MasterController* _masterController = nullptr;
};

// The item's children of that class, in the template's order.
template <class T>
std::vector<T*> ChildItemsOf(const QQuickItem& parent) {
    std::vector<T*> found;
    for (QQuickItem* child : parent.childItems()) {
        if (auto* item = qobject_cast<T*>(child)) found.push_back(item);
    }
    return found;
}

} // namespace Corvane::DailyChallenge
