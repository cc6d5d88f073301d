#pragma once

#include <QPointer>
#include <QQuickItem>

#include "daily_challenge/view/scroll/scroll_element.h"
#include "engine/frame/routine.h"

namespace Corvane::DailyChallenge {

// A pager. Its `content` carries the pages side by side and follows a swipe on any of its `scrolls`; the page that it
// is sent to comes to rest in the middle of this item.
class CompositeScroll : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    Q_PROPERTY(QQmlListProperty<Corvane::DailyChallenge::ScrollElement> scrolls READ Scrolls)

public:
    using QQuickItem::QQuickItem;

    void Switch(bool active);
    void InstantMove(QQuickItem* target);
    void MoveTo(QQuickItem* target);

    Signal<int> OnSelectedPageChanged;
    Signal<> OnScrollStarted;
    Signal<> OnScrollFinished;

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& old) override;
    void updatePolish() override;

private:
    QQmlListProperty<ScrollElement> Scrolls() { return {this, &_scrolls}; }
    double RestingX() const;
    Routine Glide();

    QQuickItem* _content = nullptr;
    QList<ScrollElement*> _scrolls;
    QPointer<QQuickItem> _target;
    JobHandle _glide;
};

} // namespace Corvane::DailyChallenge
