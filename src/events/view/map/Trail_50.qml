import Pelmora.Events

PreparedTrail {
    lands: allLands
}
