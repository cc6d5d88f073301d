#pragma once

#include <QSizeF>

class Canvas;

namespace ScreenUtils {

// The longer side over the shorter.
double Elongation(QSizeF size);
// Pixels to a unit if the canvas were fitted by its height or, on a tablet longer than the reference, by its width.
double GetScaleForExpandMode(const Canvas& scaler);

} // namespace ScreenUtils
