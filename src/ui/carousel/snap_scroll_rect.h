#pragma once

#include <functional>

#include "base/signal.h"
#include "engine/tween/tween.h"
#include "ui/carousel/pagination.h"
#include "ui/widgets/drag_area.h"

// A carousel: its slides, the children of Content(), lie side by side, and a drag ends by settling on one of them.
// Fill the content, then call Setup.
class SnapScrollRect : public DragArea {
    Q_OBJECT
    QML_ELEMENT
    // It makes its own when the template gives none.
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent)
    Q_PROPERTY(Pagination* paginator MEMBER _paginator)
    Q_PROPERTY(double time MEMBER _time)
    // A drag settles in the direction of the fling, not on the nearest slide.
    Q_PROPERTY(bool sameDirection MEMBER _sameDirection)
    // When above zero, the most slides that one drag moves.
    Q_PROPERTY(int maxSkip MEMBER _maxSkip)
    Q_PROPERTY(int itemsCount MEMBER itemsCount)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY indexSelected)

public:
    explicit SnapScrollRect(QQuickItem* parent = nullptr);

    int itemsCount = 1;
    // When set, it gives the number of places on which a drag may settle.
    std::function<int()> autoCount;

    Signal<int> OnItemCentered;      // a snap starts
    Signal<int> OnCenteringFinished; // a snap ends
    Signal<int> OnItemVisible;       // a drag brings another slide nearest
    Signal<> OnStartDragging;

    // Spaces the slides `slideWidth` apart, or with none by the carousel's own width, now and after every resize.
    void Setup(int count, double slideWidth = 0);
    void SetSlideWidth(double slideWidth);
    // The middle of a slide in the content.
    QPointF CoordForSlide(int n) const;

    void Snap(int pos, double durationScale);
    // Settles from the present position: towards the first slide for a positive `dir`, the last for a negative one.
    void Snap(double dir);
    Q_INVOKABLE void MoveNext() { Snap(_currentIndex + 1, 1); }
    Q_INVOKABLE void MovePrev() { Snap(_currentIndex - 1, 1); }
    // Goes back to the first index without moving.
    void Restart();

    int CurrentIndex() const { return _currentIndex; }
    // From 0 at the first slide to 1 at the last.
    double ScrollValue() const { return _scrollValue; }
    QQuickItem* Content() const { return _content; }
    Pagination* Paginator() const { return _paginator; }

signals:
    void indexSelected();

protected:
    void OnBeginDrag() override;
    void OnDrag(double distance) override;
    void OnEndDrag(double distance, double velocity) override;
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& old) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void SetContent(QQuickItem* content);
    void PlaceSlides();
    void ScrollTo(double value);
    void Settle(double value, int index, double seconds);
    double Travel() const { return _content->width() - width(); }

    QQuickItem* _content = nullptr;
    Pagination* _paginator = nullptr;
    double _time = 0.6;
    bool _sameDirection = true;
    int _maxSkip = 1;
    std::optional<double> _slideWidth;
    int _currentIndex = 0;
    int _visibleIndex = 0;
    double _scrollValue = 0;
    double _dragStartValue = 0;
    Tween _tweener;
};
