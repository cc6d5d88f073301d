/*
 * Keeps a contiguous run of rows that covers the visible part of the content. Scrolling and
 * resizing go to UpdateItemsInTheList, which pools the rows that left the view and extends the run
 * at both ends; UpdateList first pools them all, so that every row in view is filled again.
 */
#include "ui/lists/recycled_list_view.h"

void RecycledListView::UpdateList() {
    for (ListItem* row : std::exchange(_items, {})) Recycle(row);
    _content->setHeight(std::max(1.0, _adapter->ItemHeight() * _adapter->Count()) + _adapter->BottomMargin());
    emit contentResized();
    UpdateItemsInTheList();
}

void RecycledListView::SetScrollY(double y) {
    _scrollY = y;
    UpdateItemsInTheList();
}

void RecycledListView::geometryChange(const QRectF& geometry, const QRectF& old) {
    QQuickItem::geometryChange(geometry, old);
    UpdateItemsInTheList();
}

void RecycledListView::UpdateItemsInTheList() {
    if (!_adapter || _adapter->ItemHeight() <= 0) return;
    // A margin of one unit on each side brings a row in just before it shows. With rows of 100, a
    // height of 300 and a scroll of 250, rows 2 to 5 are kept.
    const auto rowAt = [this](double y) { return static_cast<int>(y / _adapter->ItemHeight()); };
    const int top = std::max(0, rowAt(_scrollY - 1));
    const int bottom = std::min(_adapter->Count() - 1, rowAt(_scrollY + height() + 1));

    std::erase_if(_items, [&](ListItem* row) {
        const bool outOfView = row->Position < top || row->Position > bottom;
        if (outOfView) Recycle(row);
        return outOfView;
    });
    // This happens with no rows, where bottom is -1, or when scrolled past the end. The loops
    // below need at least one row.
    if (top > bottom) return;
    // After a long jump no old row is left, so the run starts anew from the top.
    if (_items.empty()) _items.push_back(Place(top));
    // Among the children too the rows keep their reading order, whichever was made first.
    while (_items.front()->Position > top) {
        ListItem* row = Place(_items.front()->Position - 1);
        row->stackBefore(_items.front());
        _items.push_front(row);
    }
    while (_items.back()->Position < bottom) {
        ListItem* row = Place(_items.back()->Position + 1);
        row->stackAfter(_items.back());
        _items.push_back(row);
    }
}

ListItem* RecycledListView::Place(int position) {
    // A row is created only when the pool is empty, so scrolling reuses rows instead of adding one
    // for each position.
    if (_pooledItems.empty()) _pooledItems.push_back(_adapter->CreateItem(_content));
    ListItem* row = _pooledItems.back();
    _pooledItems.pop_back();
    // The position must be set before SetItemContent, which reads it to choose the content.
    row->Position = position;
    row->setY(position * _adapter->ItemHeight());
    row->setVisible(true);
    _adapter->SetItemContent(*row);
    return row;
}

void RecycledListView::Recycle(ListItem* row) {
    row->setVisible(false);
    row->Clear();
    _pooledItems.push_back(row);
}
