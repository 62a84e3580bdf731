import QtQuick
import Hearthwise

// A category's recipe list, pushed by the home screen, search and the smart editor.
PlaceholderPage {
    property string categoryId
    symbol: "list.bullet"
}
