pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// A road that winds up through a stack of lands to a summit. In every land it swings once to each side, as the
// drawings do. This map suits any number of levels and spreads them along the road.
SeasonalEventMapInfo {
    id: map

    required property int levelCount
    // The Flickable that shows the map: only the lands near its view are drawn.
    required property Flickable view
    readonly property var allLands: ["meadow", "orchard", "farm", "forest", "lake", "beach", "desert", "autumn", "highland", "snow"]
    // From the bottom up.
    property var lands: Array.from({length: Math.max(1, Math.ceil(levelCount / stopsInLand))},
                                   (_, i) => allLands[i % allLands.length])

    readonly property int stopsInLand: 5
    readonly property int landWidth: 2600
    readonly property int landHeight: 1100
    readonly property int crestHeight: 120 // a land's hills reach this far into the next
    readonly property int footHeight: 420
    readonly property int swing: 300

    // The point of the road that lies this many lands above its start.
    function road(rise: real): point {
        return Qt.point(swing * Math.sin(2 * Math.PI * rise), (lands.length + 1 - rise) * landHeight)
    }

    width: parent.width
    height: ((lands.length + 1) * landHeight + footHeight) * scene.scale
    world: scene
    levelTemplate: MapStop {}
    // The road's two ends and its bends. A handle of this length makes a half wave all but exact.
    path: [0].concat(Array.from({length: 2 * lands.length}, (_, i) => 0.25 + i / 2), lands.length).map((rise, i, all) => {
        const handle = next => i === 0 || i === all.length - 1 ? Qt.point(0, 0) : Qt.point(0, 0.364 * (rise - next) * landHeight)
        return {position: road(rise), handle1: handle(all[i - 1]), handle2: handle(all[i + 1])}
    })

    Item {
        id: scene
        x: map.width / 2
        scale: Math.max(Device.tablet ? 1.5 : 1, map.width / map.landWidth)

        Repeater {
            model: ["summit", ...map.lands.slice().reverse(), "foot"]

            SvgImage {
                required property int index
                required property string modelData
                readonly property real fromView: Math.abs((y + height / 2) * scene.scale - map.view.contentY - map.view.height / 2)

                x: -width / 2
                y: index * map.landHeight - map.crestHeight
                z: -1
                width: Math.min(map.landWidth, map.width / scene.scale + 8)
                height: map.landHeight + map.crestHeight + 4
                fillMode: SvgImage.Crop
                source: fromView < map.view.height / 2 + height * scene.scale ? "events/map/" + modelData : ""
            }
        }
    }
}
