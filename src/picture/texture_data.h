#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "base/color32.h"

// The colour of every cell of a picture, as one key a cell and a palette from keys to colours. A saved game holds it
// as the palette text: "[0,0,1,1]+2\n0=FFFFFF\n1=1A2B6C\n" is the keys, the row length, and a line for each colour.
class TextureData {
public:
    TextureData() = default;
    TextureData(int xSize, int ySize);

    // Nothing when the text is empty or malformed.
    static std::optional<TextureData> CreateFromString(const QString& text);
    QString ToString() const;

    // A cell outside the picture, or one whose key has no colour, is logged and reads as black.
    Color32 At(int index) const;
    Color32 At(int x, int y) const { return At(x + y * _xSize); }
    // A colour similar to one in the palette becomes that one; any other joins the palette.
    void Set(int index, Color32 color);

    // True when this describes a picture of that size and every cell has a colour.
    bool Fits(int xSize, int ySize) const;
    std::vector<Color32> AllColors() const;
    // An unknown key is logged and reads as transparent black.
    Color32 GetColor(int key) const;
    // -1 unless the palette holds exactly this colour.
    int GetColorIndex(Color32 color) const;

private:
    struct Entry {
        int key;
        Color32 color;
    };

    bool CheckArray(int index) const;
    Color32 ColorOr(int key, Color32 fallback) const;
    const Entry* FindKey(int key) const;
    const Entry* FindSimilar(Color32 color) const;

    std::vector<int> _colorIndexes;
    std::vector<Entry> _colors; // in order of first appearance
    int _xSize = 0;
};
