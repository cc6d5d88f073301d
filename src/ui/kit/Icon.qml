import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// A glyph from assets/icons in one colour. For a drawing in its own colours use SvgImage.
SvgImage {
    width: Theme.iconSize
    height: width
    color: Theme.blue
}
