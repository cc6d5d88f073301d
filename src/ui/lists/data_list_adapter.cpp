#include "ui/lists/data_list_adapter.h"

#include "engine/templates.h"
#include "ui/lists/data_list_cell.h"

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

void DataListAdapter::SetupGridSize(int columns, double space) {
    _cellsCount = columns;
    _space = space;
    _cellSize = (width() - (columns + 1) * space) / columns;
    Refresh();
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
    for (int column = 0; column < _cellsCount && IndexAt(row.Position, column) >= 0; ++column) {
        if (column == std::ssize(row.Cells)) {
            row.Cells.push_back(Templates::Create<DataListCell>(_cellTemplate, &row));
            row.Cells.back()->Clicked.Connect(
                this, [this, &row, column] { OnClickItem.Emit(IndexAt(row.Position, column)); });
        }
        DataListCell* cell = row.Cells[column];
        cell->setPosition({_space + column * (_cellSize + _space), _space});
        cell->setSize({_cellSize, _cellSize});
        cell->SetSprite(Picture(IndexAt(row.Position, column)));
    }
}
