import QtQuick
import Hearthwise

// One destination of the root navigation: the screen of its area, chosen by the
// destination's raw value. Every area's page takes the same three inputs. A page
// is made the first time it is shown and kept from then on, so a start reads only
// what the first screen shows, and a page keeps its state when the user comes back.
Item {
    id: page
    property string destination
    property string title
    property string symbol
    property bool isCurrent: false
    property bool wasShown: false

    onIsCurrentChanged: if (isCurrent) wasShown = true
    Component.onCompleted: if (isCurrent) wasShown = true

    Loader {
        id: loader
        anchors.fill: parent
        active: page.wasShown || page.isCurrent
        source: page.destination === "featured" ? "Featured/FeaturedPage.qml"
              : page.destination === "all" || page.destination === "favorite" ? "Lists/RecipeListDestinationPage.qml"
              : page.destination === "search" ? "Search/SearchPage.qml"
              : page.destination === "discover" ? "Discover/DiscoverPage.qml"
              : "PlaceholderPage.qml"
        onLoaded: {
            item.destination = Qt.binding(() => page.destination)
            item.title = Qt.binding(() => page.title)
            item.symbol = Qt.binding(() => page.symbol)
        }
    }
}
