import Pelmora.Events

PreparedTrail {
    lands: ["meadow", "orchard", "lake", "beach", "desert", "highland", "snow"]
}
