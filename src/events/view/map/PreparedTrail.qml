import QtQuick
import Pelmora.Events

// A trail whose lands are chosen, with five places prepared in each.
Trail {
    // Heights within a land that lie equally far apart along its winding road.
    readonly property var rises: [0.07, 0.32, 0.5, 0.68, 0.93]

    levelPlaces: Array.from({length: lands.length * stopsInLand},
                            (_, i) => road(Math.floor(i / stopsInLand) + rises[i % stopsInLand]))
}
