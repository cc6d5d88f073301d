// Gives the pictures of a colour emoji font as they are stored, untouched by any text renderer's scaling or hinting.
#pragma once

#include <filesystem>
#include <string>

#include <QImage>
#include <QRawFont>

namespace packer {

class EmojiFont {
public:
    explicit EmojiFont(const std::filesystem::path& file);

    // A null image unless the emoji is a single character of which the font has a picture.
    QImage Picture(const std::string& emoji) const;

private:
    QRawFont _font;
    QByteArray _locations; // The OpenType table CBLC.
    QByteArray _bitmaps;   // The OpenType table CBDT.
};

} // namespace packer
