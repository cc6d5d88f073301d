#pragma once

#include "daily_challenge/model/dc_data.h"
#include "daily_challenge/view/master_controller.h"
#include "ui/layout/rect_by_tier.h"

namespace Corvane::DailyChallenge {

// The root of the calendar's views. It finds the layout tier that suits the screen and lays the views out for it.
class DCView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnchoredItem* mainTransform MEMBER _mainTransform)
    Q_PROPERTY(bool isDebugMode MEMBER _isDebugMode NOTIFY debugChanged)
    Q_PROPERTY(bool isDebugOn MEMBER _isDebugOn NOTIFY debugChanged)
    Q_PROPERTY(bool isTall MEMBER _isTall NOTIFY debugChanged)
    Q_PROPERTY(QString debugText MEMBER _debugText NOTIFY debugChanged)
    Q_PROPERTY(QQmlListProperty<RectByTier> rectsForUpdating READ RectsForUpdating)

public:
    using QQuickItem::QQuickItem;

    void Init(const DCData& data, MasterController& master);
    // Call whenever the screen changes its size.
    void AutoDetectTier();
    const CanvasTier& CurrentTier() const { return *_curTier; }
    // Shows or hides the description of the screen; only in debug mode.
    Q_INVOKABLE void TurnDebug(bool on);

signals:
    void debugChanged();

private:
    QQmlListProperty<RectByTier> RectsForUpdating() { return {this, &_rectsForUpdating}; }
    void FitMainTransform();
    void Describe(const ScreenShape& shape);

    AnchoredItem* _mainTransform = nullptr;
    QList<RectByTier*> _rectsForUpdating;
    bool _isDebugMode = false;
    bool _isDebugOn = false;
    bool _isTall = false;
    QString _debugText;

    std::span<const CanvasTier> _tiers;
    const CanvasTier* _curTier = nullptr;
    MasterController* _master = nullptr;
};

} // namespace Corvane::DailyChallenge
