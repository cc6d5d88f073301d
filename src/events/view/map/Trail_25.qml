import Pelmora.Events

PreparedTrail {
    lands: ["meadow", "forest", "lake", "autumn", "snow"]
}
