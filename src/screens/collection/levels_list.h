#pragma once

#include <memory>

#include "state/passed_pictures_data.h"
#include "ui/lists/data_list_adapter.h"

// The grid of the solved pictures. A picture is read when its row comes into view.
class LevelsList : public DataListAdapter {
    Q_OBJECT
    QML_ELEMENT

public:
    using DataListAdapter::DataListAdapter;

    void SetData(std::unique_ptr<PassedPicturesData> pictures) {
        _pictures = std::move(pictures);
        ShowItems(_pictures->Count());
    }
    // Null before SetData.
    const PassedPicturesData* Pictures() const { return _pictures.get(); }

protected:
    CellDataContainer Content(int index) const override { return {.Pic = _pictures->GetLevelSprite(index)}; }

private:
    std::unique_ptr<PassedPicturesData> _pictures;
};
