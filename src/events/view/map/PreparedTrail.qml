import QtQuick
import Pelmora.Events

// A trail whose lands are chosen, with five places prepared in each.
Trail {
    levelPlaces: Array.from({length: lands.length * stopsInLand}, (_, i) => road((i + 0.5) / stopsInLand))
}
