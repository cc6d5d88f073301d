#pragma once

#include <memory>

#include "state/passed_pictures_data.h"
#include "ui/lists/data_list_adapter.h"

// The grid of the solved pictures, which sizes its cells to its width. A picture is read when its row comes into view.
class LevelsList : public DataListAdapter {
    Q_OBJECT
    QML_ELEMENT

public:
    using DataListAdapter::DataListAdapter;

    // A screen on its way out keeps its layout.
    void SetScreenHiding(bool hiding);

    void SetData(std::unique_ptr<PassedPicturesData> pictures);
    // Null before SetData.
    const PassedPicturesData* Pictures() const { return _pictures.get(); }

protected:
    QImage Picture(int index) const override { return _pictures->GetLevelSprite(index); }
    void geometryChange(const QRectF& geometry, const QRectF& old) override;

private:
    void FitColumns();

    std::unique_ptr<PassedPicturesData> _pictures;
    bool _isScreenHiding = false;
    double _fittedWidth = 0;
};
