#pragma once

#include <QQmlComponent>

#include "base/signal.h"
#include "ui/lists/recycled_list_view.h"

// Shows a list of pictures in a RecycledListView as a grid of square cells, the last item first. A subclass supplies
// the pictures and chooses the columns.
class DataListAdapter : public QQuickItem, private IListViewAdapter {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(RecycledListView* listView MEMBER _listView)
    // Its root is a DataListCell.
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER _cellTemplate)
    Q_PROPERTY(int itemsCount READ ItemsCount NOTIFY itemsCountChanged)

public:
    using QQuickItem::QQuickItem;

    // With the item's index in the list.
    Signal<int> OnClickItem;

    int ItemsCount() const { return _itemsCount; }
    void StopScroll() { emit _listView->stopRequested(); }

signals:
    void itemsCountChanged();

protected:
    // A null image leaves the cell empty.
    virtual QImage Picture(int index) const = 0;

    // Shows a new list from its top.
    void ShowItems(int count);
    // `space` lies between the cells and around them; the cells share the rest of the width.
    void SetupGridSize(int columns, double space);

private:
    int Count() const override { return (_itemsCount + _cellsCount - 1) / _cellsCount; }
    double ItemHeight() const override { return _cellSize + _space; }
    double BottomMargin() const override { return _space; }
    ListItem* CreateItem(QQuickItem* parent) override;
    void SetItemContent(ListItem& item) override;

    int IndexAt(int row, int column) const { return _itemsCount - 1 - row * _cellsCount - column; }
    void Refresh();

    RecycledListView* _listView = nullptr;
    QQmlComponent* _cellTemplate = nullptr;
    int _itemsCount = 0;
    int _cellsCount = 3;
    double _cellSize = 218;
    double _space = 20;
};
