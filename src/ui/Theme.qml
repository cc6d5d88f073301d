pragma Singleton
import QtQuick
import Pelmora.Ui

// The look of the whole game. Lengths are in reference units: a phone is 1125 wide.
QtObject {
    readonly property color ground: "#FFFFFF"
    readonly property color groundTinted: "#F3F6FB" // behind white cards
    readonly property color backdrop: "#99182338"
    readonly property color line: "#DFE5EE"
    readonly property color shadow: "#261E3250"

    readonly property color ink: "#253145"
    readonly property color inkSoft: "#5D6B82" // the palest that text may be
    readonly property color inkFaint: "#ADB6C2" // for what is switched off
    readonly property color inkInverse: "#FFFFFF"

    readonly property color blue: "#2E86ED"
    readonly property color blueDark: "#1F6BCB" // small text in blue
    readonly property color bluePale: "#E8F2FE"
    readonly property color gold: "#FFC933"
    readonly property color goldDark: "#F5A623"
    readonly property color goldPale: "#FFF6DC"
    readonly property color red: "#FA5268"
    readonly property color redPale: "#FFE9EC"
    readonly property color green: "#2DB67C"
    readonly property color greenPale: "#E1F7EE"
    readonly property color violet: "#8B6CF0"
    readonly property color grey: "#D9E0EA"

    readonly property int displaySize: 96
    readonly property int titleSize: 68
    readonly property int headingSize: 54
    readonly property int bodySize: 48
    readonly property int captionSize: 38
    readonly property int smallestSize: 28

    readonly property int radiusSmall: 24
    readonly property int radius: 44
    readonly property int radiusLarge: 64

    readonly property int gapSmall: 24
    readonly property int gap: 48
    readonly property int gapLarge: 72
    readonly property int margin: 48 // from the edge of the screen

    // A tablet's units are small, so its bars and lists are enlarged.
    readonly property real enlargement: Device.tablet ? 1.3 : 1

    readonly property int iconSize: 78
    readonly property int touchSize: 144
    readonly property int buttonWidth: 840
    readonly property int buttonHeight: 156
    readonly property int topBarHeight: Device.tablet ? 210 : 180
    readonly property int tabBarHeight: 196
    readonly property int popupWidth: 980
    readonly property int columnWidth: 1500 // the widest that a list or text grows on a tablet
    readonly property real tabletZoom: Device.tablet ? 1.3 : 1 // for controls and words that would look lost on a tablet

    readonly property int quick: 120 // milliseconds for a control to answer the finger
}
