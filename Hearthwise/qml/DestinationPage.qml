import QtQuick
import Hearthwise

// One destination of the root navigation: the screen of its area, chosen by the
// destination's raw value. Every area's page takes the same three inputs.
Item {
    id: page
    property string destination
    property string title
    property string symbol

    Loader {
        id: loader
        anchors.fill: parent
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
