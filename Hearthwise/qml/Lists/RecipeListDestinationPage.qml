import QtQuick
import Hearthwise

// The destination's screen; until it is built, the placeholder.
PlaceholderPage {
}
