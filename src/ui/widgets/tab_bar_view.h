#pragma once

#include <QQuickItem>

// The bar that leads between the start screen, the daily challenge and the collection. Each of these screens has one
// (the kit's TabBar) and calls Set when it is activated.
class TabBarView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabBarState current MEMBER _current NOTIFY refreshed)
    Q_PROPERTY(int day MEMBER _day NOTIFY refreshed)
    Q_PROPERTY(bool hasDailyChallenge MEMBER _hasDailyChallenge NOTIFY refreshed)
    Q_PROPERTY(bool hasCollection MEMBER _hasCollection NOTIFY refreshed)
    // Each tab's share of the bar; the template works it out and the tabs read it.
    Q_PROPERTY(double tabWidth MEMBER _tabWidth NOTIFY tabWidthChanged)

public:
    enum TabBarState { Main, DailyChallenge, MyCollection };
    Q_ENUM(TabBarState)

    explicit TabBarView(QQuickItem* parent = nullptr);

    // Marks the tab, and brings the day of the month and the choice of tabs up to date.
    void Set(TabBarState state);
    // A tap on a tab. The current one leads nowhere.
    Q_INVOKABLE void OnClick(TabBarView::TabBarState tab);

    void OpenStartscreen();
    void OpenDCScreen();
    void OpenCollectionScreen();

signals:
    void refreshed();
    void tabWidthChanged();

private:
    TabBarState _current = Main;
    int _day = 1;
    bool _hasDailyChallenge = false;
    bool _hasCollection = false;
    double _tabWidth = 0;
};
