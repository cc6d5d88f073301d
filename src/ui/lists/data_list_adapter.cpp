/*
 * Turns a flat list into rows of cells for the RecycledListView. ShowItems and a change of width
 * lead to Refresh, which makes the view ask again for the number and height of rows; the view then
 * calls SetItemContent for each row that it places. The sizes from SetupGridSize are shared by the
 * row height and the cells' layout, so a change to them needs a Refresh.
 */
#include "ui/lists/data_list_adapter.h"

#include <algorithm>

#include "engine/templates.h"
#include "ui/menu_controller.h"

namespace {

// Its cells are made when they are first needed, and kept.
class DataListRow : public ListItem {
public:
    using ListItem::ListItem;

    std::vector<DataListCell*> Cells;

    void Clear() override {
        for (DataListCell* cell : Cells) cell->Clear();
    }
};

} // namespace

void DataListAdapter::ShowItems(int count) {
    _itemsCount = count;
    emit itemsCountChanged();
    Refresh();
    emit _listView->topRequested();
}

void DataListAdapter::SetScreenHiding(bool hiding) {
    _isScreenHiding = hiding;
    SetupGridSize();
}

void DataListAdapter::geometryChange(const QRectF& geometry, const QRectF& old) {
    QQuickItem::geometryChange(geometry, old);
    SetupGridSize();
}

void DataListAdapter::SetupGridSize() {
    // The hiding check comes first, so a width that changes meanwhile is not recorded as fitted,
    // and SetScreenHiding(false) still picks it up.
    if (_isScreenHiding || width() <= 0 || std::exchange(_fittedWidth, width()) == width()) return;
    constexpr double ShareOfGaps = 0.14;
    _cellsCount = MenuController::IsIPad() ? 6 : 3;
    // There is one gap more than there are cells. With 3 cells in a width of 600, four gaps of 21
    // and three cells of 172 fill it exactly.
    _space = width() * ShareOfGaps / (_cellsCount + 1);
    _cellSize = width() * (1 - ShareOfGaps) / _cellsCount;
    if (_itemsCount > 0) Refresh();
}

void DataListAdapter::Refresh() {
    _listView->SetAdapter(this);
    _listView->UpdateList();
}

ListItem* DataListAdapter::CreateItem(QQuickItem* parent) {
    return new DataListRow(parent);
}

void DataListAdapter::SetItemContent(ListItem& item) {
    auto& row = static_cast<DataListRow&>(item);
    // A list shorter than a row stands in the middle, as a full grid does.
    const double indent = std::max(_cellsCount - _itemsCount, 0) * (_cellSize + _space) / 2;
    // Seven items in rows of three give indices 6, 5, 4 in row 0, and in row 2 index 0, then -1,
    // which ends the loop. Cells past that point stay as Clear left them, hidden.
    for (int column = 0; column < _cellsCount && IndexAt(row.Position, column) >= 0; ++column) {
        if (column == std::ssize(row.Cells)) {
            row.Cells.push_back(Templates::Create<DataListCell>(_cellTemplate, &row));
            // The row is reused for other positions, so the index is worked out at the click, not
            // when the cell is made.
            row.Cells.back()->Clicked.Connect(
                this, [this, &row, column] { OnClickItem.Emit(IndexAt(row.Position, column)); });
        }
        DataListCell* cell = row.Cells[column];
        cell->setPosition({indent + _space + column * (_cellSize + _space), _space});
        cell->setSize({_cellSize, _cellSize + _textsHeight});
        cell->SetSprite(Content(IndexAt(row.Position, column)));
    }
}
