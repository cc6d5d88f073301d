#pragma once

#include <QQmlComponent>

#include "engine/items/svg_image.h"
#include "engine/tween/tween.h"
#include "events/model/seasonal_event_card.h"
#include "events/view/cards/event_grid_cell.h"
#include "ui/pictures/animated_gif_image.h"

// One card of an event: a square of level tiles over the card's picture, which each solved level uncovers a piece of.
// It has tiles only while it is open.
class EventGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER _cellTemplate)
    // It lays its children out in rows of `side`.
    Q_PROPERTY(QQuickItem* gridLayout MEMBER _gridLayout)
    Q_PROPERTY(SvgImage* finalImage MEMBER _finalImage)
    Q_PROPERTY(AnimatedGifImage* finalImageAnim MEMBER _finalImageAnim)
    // Pairs of an icon colour and a tile colour, from the easiest levels to the hardest.
    Q_PROPERTY(QList<QColor> tileColors MEMBER _palette)
    Q_PROPERTY(GridState status MEMBER _status NOTIFY changed)
    Q_PROPERTY(int side MEMBER _size NOTIFY changed)
    // "2/9"; empty unless the card is open and in view.
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY changed)

public:
    enum GridState { Opened, Closed, Finished };
    Q_ENUM(GridState)
    using ProgressGetter = std::function<float(int)>;

    // Both answer the resulting state: an open card whose levels are all solved is finished.
    GridState SetupWithData(const SeasonalEventCard& card, GridState state, const ProgressGetter& progressGetter);
    GridState RefreshContent(const ProgressGetter& progressGetter);

    GridState Status() const { return _status; }
    // 0 when none is selected.
    int SelectedNum() const { return _selected.value_or(0); }
    // The card comes into view and selects a level to play.
    void OnAppear();
    void OnBecameInactive();
    Tween AnimateSolved();

signals:
    void changed();

private:
    void SetStatus(GridState status);
    void SetupGrid(int size);
    void SetupAnimation(const SeasonalEventCard& card);
    void Select(std::optional<int> cell);
    QString ProgressText() const;

    QQmlComponent* _cellTemplate = nullptr;
    QQuickItem* _gridLayout = nullptr;
    SvgImage* _finalImage = nullptr;
    AnimatedGifImage* _finalImageAnim = nullptr;
    QList<QColor> _palette;
    GridState _status = Opened;
    int _size = 0;
    std::vector<EventGridCell*> _cells;
    std::optional<int> _selected;
    int _latestSelected = 0;
    bool _inView = false;
};
