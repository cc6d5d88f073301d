/*
 * Stores a coloured grid as one key per cell and a table that gives each key its colour, and
 * converts both to and from text. Setting a cell reuses the first similar colour in the table, so
 * near shades merge and the order of the table matters. Text from outside is only parsed here;
 * Fits has to confirm that it suits a grid before the cells are relied on.
 */
#include "picture/texture_data.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringList>

#include "base/json.h"
#include "log/d.h"
#include "picture/color_similarity.h"

namespace {

constexpr QChar TokensSeparator = u'\n';
constexpr QChar InfoSeparator = u'+';
constexpr QChar ColorsSeparator = u'=';

std::optional<std::vector<int>> ParseKeys(const QString& text) {
    const Json array = ParseJson(text).value_or(Json());
    // The comparison refuses integers beyond int: 4294967296 would narrow to 0 and no longer equal
    // itself.
    const auto isKey = [](const Json& key) { return key.is_number_integer() && key == key.get<int>(); };
    if (!array.is_array() || !std::all_of(array.begin(), array.end(), isKey)) return std::nullopt;
    return array.get<std::vector<int>>();
}

// "RGB", "RGBA", "RRGGBB" or "RRGGBBAA". Qt would read the alpha from the front.
std::optional<Color32> ParseHtmlColor(const QString& digits) {
    static const QRegularExpression form(QRegularExpression::anchoredPattern("(?i)[0-9a-f]{3,4}|([0-9a-f]{2}){3,4}"));
    if (!form.match(digits).hasMatch()) return std::nullopt;
    // A single digit is doubled, and a missing alpha counts as 255: "F80" gives 255, 136, 0 and
    // 255.
    const int width = digits.size() > 4 ? 2 : 1;
    const auto channel = [&](int index) {
        const QString hex = digits.mid(index * width, width).repeated(2 / width);
        return static_cast<std::uint8_t>(hex.isEmpty() ? 255 : hex.toInt(nullptr, 16));
    };
    return Color32{channel(0), channel(1), channel(2), channel(3)};
}

} // namespace

TextureData::TextureData(int xSize, int ySize) : _colorIndexes(std::size_t(xSize) * ySize), _xSize(xSize) {}

// "[0,1,1,0]+2", then "0=FFF" and "1=000" on lines of their own, is a grid two cells wide with
// white and black corners.
std::optional<TextureData> TextureData::CreateFromString(const QString& text) {
    const QStringList lines = text.split(TokensSeparator, Qt::SkipEmptyParts);
    const QStringList info = lines.value(0).split(InfoSeparator, Qt::SkipEmptyParts);
    std::optional<std::vector<int>> keys = ParseKeys(info.value(0));
    // Empty text ends here too, so there is a first line for sliced(1) to skip.
    if (!keys || info.size() < 2) return std::nullopt;

    TextureData data;
    data._colorIndexes = std::move(*keys);
    // An unreadable width becomes 0, which Fits refuses for a real picture.
    data._xSize = info[1].toInt();
    for (const QString& line : lines.sliced(1)) {
        const QStringList parts = line.split(ColorsSeparator, Qt::SkipEmptyParts);
        if (parts.size() < 2) return std::nullopt;
        bool hasKey = false;
        const int key = parts[0].toInt(&hasKey);
        const std::optional<Color32> color = ParseHtmlColor(parts[1]);
        // An unreadable entry is skipped, and Fits then fails if a cell uses its key. A repeated
        // key is ambiguous and spoils the whole text.
        if (!hasKey || !color) continue;
        if (data.FindKey(key)) return std::nullopt;
        data._colors.push_back({key, *color});
    }
    return data;
}

QString TextureData::ToString() const {
    QString text = ToJsonText(_colorIndexes);
    text += InfoSeparator + QString::number(_xSize) + TokensSeparator;
    // Written in table order, so a reloaded texture merges and lists colours as before.
    for (const auto& [key, color] : _colors)
        text += QString::number(key) + ColorsSeparator + color.ToHexRgb() + TokensSeparator;
    return text;
}

Color32 TextureData::At(int index) const {
    return CheckArray(index) ? ColorOr(_colorIndexes[index], Color32::Black) : Color32::Black;
}

void TextureData::Set(int index, Color32 color) {
    if (!CheckArray(index)) return;
    // With black in the table, setting 20, 20, 20 stores black's key: the differences add up to
    // 60, within the 75 allowed.
    if (const Entry* similar = FindSimilar(color)) {
        _colorIndexes[index] = similar->key;
        return;
    }
    // One above the highest key rather than the count, since loaded keys may have gaps: after 0
    // and 5 comes 6.
    const int key = _colors.empty() ? 0 : std::ranges::max(_colors, {}, &Entry::key).key + 1;
    _colors.push_back({key, color});
    _colorIndexes[index] = key;
}

// The height is not stored, so it is checked through the cell count. Once this holds, each cell
// has a colour and At needs no fallback within the grid.
bool TextureData::Fits(int xSize, int ySize) const {
    return _xSize == xSize && std::ssize(_colorIndexes) == qint64{xSize} * ySize &&
           std::ranges::all_of(_colorIndexes, [this](int key) { return FindKey(key) != nullptr; });
}

std::vector<Color32> TextureData::AllColors() const {
    std::vector<Color32> colors;
    for (const Entry& entry : _colors) colors.push_back(entry.color);
    return colors;
}

Color32 TextureData::GetColor(int key) const {
    // An unknown key gives zero in all four channels, where At gives Color32::Black.
    return ColorOr(key, {0, 0, 0, 0});
}

int TextureData::GetColorIndex(Color32 color) const {
    // The exact colour must be in the table, but the key returned is that of the first similar
    // entry, the one Set would give a cell.
    return std::ranges::find(_colors, color, &Entry::color) == _colors.end() ? -1 : FindSimilar(color)->key;
}

bool TextureData::CheckArray(int index) const {
    if (index >= 0 && index < std::ssize(_colorIndexes)) return true;
    D::LogError(D::Tag::Gameplay, "Wrong index.");
    return false;
}

Color32 TextureData::ColorOr(int key, Color32 fallback) const {
    if (const Entry* entry = FindKey(key)) return entry->color;
    D::LogError(D::Tag::Gameplay, "Wrong color index.");
    return fallback;
}

// The pointer leads into the table and is invalid once a colour is added.
const TextureData::Entry* TextureData::FindKey(int key) const {
    const auto found = std::ranges::find(_colors, key, &Entry::key);
    return found == _colors.end() ? nullptr : &*found;
}

const TextureData::Entry* TextureData::FindSimilar(Color32 color) const {
    // Similarity does not carry over: grey 25 is similar to both 0 and 50, which are not similar
    // to each other. It takes whichever was added first.
    const auto found = std::ranges::find_if(_colors, [color](Entry e) { return ColorsAreSimilar(e.color, color); });
    return found == _colors.end() ? nullptr : &*found;
}
