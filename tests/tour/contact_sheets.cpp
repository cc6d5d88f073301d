/*
 * Scales each screenshot to one picture size and holds it with its caption until two full rows
 * have come, then draws them on a sheet and saves it. A last sheet that is not full is written
 * only when the caller calls Flush, as nothing does so on destruction.
 */
#include "tour/contact_sheets.h"

#include <QPainter>

#include "base/format.h"

namespace {

constexpr int SheetWidth = 2000;
constexpr QSize LargestPicture(650, 650);
constexpr int Rows = 2;
constexpr int Gap = 8;
constexpr int CaptionHeight = 26;

} // namespace

// A window of 540 x 1080 gives pictures of 325 x 650, and 2000 / (325 + 8) gives 6 columns, so 12
// pictures a sheet.
ContactSheets::ContactSheets(QString prefix, QSize window)
    : _prefix(std::move(prefix)),
      _picture(window.scaled(LargestPicture, Qt::KeepAspectRatio)),
      _columns(SheetWidth / (_picture.width() + Gap)) {}

void ContactSheets::Add(const QString& caption, const QImage& screenshot) {
    _shots.emplace_back(caption, screenshot.scaled(_picture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (std::ssize(_shots) == Rows * _columns) Flush();
}

void ContactSheets::Flush() {
    // An empty flush writes no file and uses up no number.
    if (_shots.empty()) return;
    const QSize cell = _picture + QSize(Gap, CaptionHeight + Gap);
    QImage sheet(_columns * cell.width(), Rows * cell.height(), QImage::Format_RGB32);
    sheet.fill(QColor(0x34, 0x3A, 0x46));
    QPainter painter(&sheet);
    QFont font("Inter");
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Empties the list for the next sheet while this one is drawn.
    for (int index = 0; const auto& [caption, picture] : std::exchange(_shots, {})) {
        const QPoint corner(Gap / 2 + index % _columns * cell.width(), index / _columns * cell.height());
        painter.drawText(QRect(corner, QSize(_picture.width(), CaptionHeight)), Qt::AlignVCenter, caption);
        painter.drawImage(QRect(corner + QPoint(0, CaptionHeight), _picture), picture);
        ++index;
    }
    const QString path = Format("{0}-{1:00}.png", _prefix, ++_written);
    if (!sheet.save(path)) throw std::runtime_error("Could not write " + path.toStdString());
}
