#pragma once

#include <QQuickItem>

// An empty area that keeps the size of the advertising banner, so that a screen can leave room for it.
class BannerSimulator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

protected:
    void componentComplete() override;

private:
    void Fit();
};
