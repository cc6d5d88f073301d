#pragma once

#include <QQmlComponent>

#include "base/signal.h"
#include "ui/lists/data_list_cell.h"
#include "ui/lists/recycled_list_view.h"

// Shows a list of pictures in a RecycledListView as a grid, the last item first, with cells sized to its width. A
// subclass supplies a cell's content when its row comes into view.
class DataListAdapter : public QQuickItem, private IListViewAdapter {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(RecycledListView* listView MEMBER _listView)
    // Its root is a DataListCell.
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER _cellTemplate)
    // How much taller than wide a cell is.
    Q_PROPERTY(double textsHeight MEMBER _textsHeight)
    Q_PROPERTY(int itemsCount READ ItemsCount NOTIFY itemsCountChanged)

public:
    using QQuickItem::QQuickItem;

    // With the item's index in the list.
    Signal<int> OnClickItem;

    int ItemsCount() const { return _itemsCount; }
    void StopScroll() { emit _listView->stopRequested(); }
    // A screen on its way out keeps its layout.
    void SetScreenHiding(bool hiding);

signals:
    void itemsCountChanged();

protected:
    virtual CellDataContainer Content(int index) const = 0;

    // Shows a new list from its top.
    void ShowItems(int count);
    void geometryChange(const QRectF& geometry, const QRectF& old) override;

private:
    int Count() const override { return (_itemsCount + _cellsCount - 1) / _cellsCount; }
    double ItemHeight() const override { return _cellSize + _textsHeight + _space; }
    double BottomMargin() const override { return _space; }
    ListItem* CreateItem(QQuickItem* parent) override;
    void SetItemContent(ListItem& item) override;

    int IndexAt(int row, int column) const { return _itemsCount - 1 - row * _cellsCount - column; }
    void SetupGridSize();
    void Refresh();

    RecycledListView* _listView = nullptr;
    QQmlComponent* _cellTemplate = nullptr;
    int _itemsCount = 0;
    int _cellsCount = 3;
    double _cellSize = 218;
    double _textsHeight = 0;
    // It lies between the cells and around them.
    double _space = 20;
    double _fittedWidth = 0;
    bool _isScreenHiding = false;
};
