#pragma once

#include <QQuickItem>

// How many pages a carousel has and which one shows. The kit's PageDots is its look.
class Pagination : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER _count NOTIFY changed)
    Q_PROPERTY(int page MEMBER _page NOTIFY changed)

public:
    // No dot is marked until SetPage.
    void SetupPagination(int amount) {
        _count = std::max(amount, 0);
        SetPage(-1);
    }
    void SetPage(int number) {
        _page = number;
        emit changed();
    }

signals:
    void changed();

private:
    int _count = 0;
    int _page = -1;
};
