// Renders the pictures of the daily challenge from content/daily: each month's trophy won, locked and in plain white
// for notifications, all from one drawing, and the tutorial's pages.

#include <iostream>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <nlohmann/json.hpp>

namespace {

constexpr int CupPixels = 576;
constexpr int NotificationPixels = 128;
constexpr int TutorialPixels = 800;

QByteArray Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot read " + path.toStdString());
    return file.readAll();
}

// Creates the missing folders on the way. A failure throws, which ends the whole run.
void Write(const QImage& image, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path)) {
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
}

// An earlier set of values wins over a later one.
QByteArray FillIn(QByteArray drawing, std::initializer_list<nlohmann::json> valueSets) {
    // Once a set has replaced {name}, a later set finds nothing left to replace, and this is how
    // the earlier one wins. A value may itself contain a placeholder for a later set to fill in.
    for (const auto& values : valueSets) {
        for (const auto& [name, value] : values.items()) {
            // Values must be strings in the JSON, numbers included, or get() throws.
            drawing.replace(QByteArrayView("{" + name + "}"), QByteArrayView(value.get<std::string>()));
        }
    }
    return drawing;
}

QImage Render(const QByteArray& drawing, int pixels) {
    QSvgRenderer renderer(drawing);
    // A brace that is left over means a placeholder without a value. So a drawing can't use braces
    // for anything else, such as a style sheet.
    if (!renderer.isValid() || drawing.contains('{')) throw std::runtime_error("A drawing is faulty or not filled in");
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in its memory, so it has to be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// White where the picture is white, and clear where it is black.
QImage Stencil(const QImage& picture) {
    // Not premultiplied, so that the colour stays full white and the alpha alone varies. The red
    // channel stands for the brightness: 255 becomes opaque, 128 half clear, and 0, which
    // unpainted pixels have too, clear.
    QImage stencil(picture.size(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            stencil.setPixel(x, y, qRgba(255, 255, 255, qRed(picture.pixel(x, y))));
    }
    return stencil;
}

void DrawCups(const QDir& from, const QDir& to) {
    const QByteArray cup = Read(from.filePath("cup.svg"));
    const auto cups = nlohmann::json::parse(Read(from.filePath("cups.json")).toStdString());
    const auto& common = cups.at("common");
    // The files are numbered from 0 in the order of the months in cups.json, so moving a month
    // there renames its pictures.
    for (int index = 0; const auto& month : cups.at("months")) {
        Write(Render(FillIn(cup, {month, common}), CupPixels), to.filePath(QString("cup_completed_%1.png").arg(index)));
        // The locked values come first, so they override the month's own; what they don't name
        // still comes from the month or the common set.
        Write(Render(FillIn(cup, {cups.at("locked"), month, common}), CupPixels),
              to.filePath(QString("cup_locked_%1.png").arg(index)));
        // These numbers are padded to two digits, as in white_cup_03.png, unlike those of the cups
        // above.
        Write(Stencil(Render(FillIn(cup, {cups.at("white"), month, common}), NotificationPixels)),
              to.filePath(QString("Cups/white_cup_%1.png").arg(index, 2, 10, QChar('0'))));
        ++index;
    }
}

void DrawTutorial(const QDir& from, const QDir& to) {
    for (const QFileInfo& page : from.entryInfoList({"tutorial_*.svg"})) {
        // The pages are rendered as they are, without filling in, so they must not contain
        // placeholders.
        Write(Render(Read(page.filePath()), TutorialPixels), to.filePath("daily/" + page.baseName() + ".png"));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: daily_art DRAWINGS_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    // The first failure stops the run with code 1, and the files written before it remain.
    try {
        DrawCups(QDir(argv[1]), QDir(argv[2]));
        DrawTutorial(QDir(argv[1]), QDir(argv[2]));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
