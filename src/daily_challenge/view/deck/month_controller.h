#pragma once

#include <optional>

#include <QQuickItem>

#include "daily_challenge/model/calendar_month.h"
#include "daily_challenge/view/parts/texture_provider.h"
#include "ui/pictures/raw_image.h"

namespace Corvane::DailyChallenge {

// One page of the month deck. It shows the month's cup, locked until the trophy is collected.
class MonthController : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RawImage* imgTrophy MEMBER _imgTrophy)
    Q_PROPERTY(bool collected MEMBER _collected NOTIFY statusChanged)

public:
    using QQuickItem::QQuickItem;

    // The cup is asked for after `delay` seconds.
    void Init(const MonthData& month, double pageWidth, TextureProvider& textures, double delay);
    const MonthData& Month() const { return _monthData.value(); }
    DateTime FirstDate() const { return Month().FirstDate(); }

signals:
    void statusChanged();

private:
    void LoadCup(TextureProvider& textures);

    RawImage* _imgTrophy = nullptr;
    std::optional<MonthData> _monthData;
    bool _collected = false;
};

} // namespace Corvane::DailyChallenge
