import Pelmora.Engine

// A text of the host's. HostCards puts in the translation of its key.
RichText {
    required property string key
}
