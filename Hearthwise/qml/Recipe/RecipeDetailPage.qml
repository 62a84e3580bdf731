import QtQuick
import Hearthwise

// The recipe detail screen, pushed by every list that shows recipes.
PlaceholderPage {
    property string recipeId
    title: recipeId
    symbol: "doc.text"
}
