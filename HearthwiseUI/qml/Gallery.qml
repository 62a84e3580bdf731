import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI

// A developer's page that shows every shared component in its states; started
// with `hearthwise --gallery`. It is not part of the app's navigation.
ApplicationWindow {
    id: window
    objectName: "galleryWindow"
    width: 1680
    height: 1000
    visible: true
    color: Theme.systemGroupedBackground
    title: "HearthwiseUI gallery"

    property bool saving: true
    property bool idleSaving: false
    property string lastAction: "–"
    property string unknownSymbol: "no.such.symbol"

    component Heading: Text {
        font: Theme.title3
        color: Theme.label
        topPadding: 4
    }
    component Caption: Text {
        font: Theme.caption
        color: Theme.secondaryLabel
    }
    component Swatch: Column {
        property color swatch
        property string name
        spacing: 2
        Rectangle {
            width: 56; height: 36; radius: 8
            color: parent.swatch
            border.color: Theme.separator
        }
        Caption { text: parent.name; width: 64; elide: Text.ElideRight; font.pixelSize: 9 }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.padding * 1.5

        // Colours, text styles, symbols.
        ColumnLayout {
            Layout.preferredWidth: 400
            Layout.alignment: Qt.AlignTop
            spacing: Theme.spacing

            Heading { text: "Named colours" }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: ["label", "secondaryLabel", "tertiaryLabel", "separator", "systemBackground",
                        "systemGroupedBackground", "secondarySystemGroupedBackground",
                        "tertiarySystemGroupedBackground", "systemGray", "systemGray2", "systemGray3",
                        "systemGray4", "systemGray5", "systemGray6", "systemRed", "systemOrange",
                        "systemYellow", "systemGreen", "systemBlue", "accent", "accentLight",
                        "splashBackground"]
                    Swatch { required property string modelData; swatch: Theme[modelData]; name: modelData }
                }
            }
            Heading { text: "Hex colours" }
            Row {
                spacing: 6
                Swatch { swatch: Theme.hex(0xFF3B30); name: "0xFF3B30" }
                Swatch { swatch: Theme.hex(0x58585A); name: "0x58585A" }
                Swatch { swatch: Theme.hex(0x007AFF, 0.4); name: "0x007AFF 40%" }
                Swatch { swatch: Theme.hex(0x01FFCC00); name: "0x01FFCC00" }
            }
            Heading { text: "Text styles" }
            Column {
                Text { text: "Large title"; font: Theme.largeTitle; color: Theme.label }
                Text { text: "Title 2 · Title 3"; font: Theme.title2; color: Theme.label }
                Text { text: "Headline"; font: Theme.headline; color: Theme.label }
                Text { text: "Body text, 17 points"; font: Theme.body; color: Theme.label }
                Text { text: "Footnote in the secondary colour"; font: Theme.footnote; color: Theme.secondaryLabel }
            }
            Heading { text: "Emoji" }
            Text {
                objectName: "galleryEmoji"
                text: "🍝 🥗 🍰 🍋 🌶️ 🥐 🍜 🧁"
                font.pixelSize: 30
            }
            Heading { text: "Symbols" }
            Flow {
                objectName: "gallerySymbols"
                Layout.fillWidth: true
                spacing: 10
                Repeater {
                    model: Theme.symbolNames
                    SystemImage {
                        required property string modelData
                        systemName: modelData
                        color: Theme.accent
                        size: 22
                    }
                }
                // An unknown name shows the fallback mark.
                SystemImage { systemName: window.unknownSymbol; color: Theme.systemRed; size: 22 }
            }
        }

        // Buttons.
        ColumnLayout {
            Layout.preferredWidth: 360
            Layout.alignment: Qt.AlignTop
            spacing: Theme.spacing

            Heading { text: "Loading button" }
            LoadingButton {
                style: LoadingButtonStyle { width: 340 }
                isLoading: window.idleSaving
                onIsLoadingEdited: (value) => window.idleSaving = value
                action: Action { onTriggered: window.lastAction = "loading button" }
                Text { text: Texts.localized("Discover.Recipe.Button.Save"); font: Theme.headline; color: "white" }
            }
            LoadingButton {
                style: LoadingButtonStyle { width: 340 }
                isLoading: window.saving
                onIsLoadingEdited: (value) => window.saving = value
                Text { text: Texts.localized("Discover.Recipe.Button.Save"); font: Theme.headline; color: "white" }
            }
            Heading { text: "Main action button" }
            MainActionButton {
                Layout.fillWidth: true
                title: Texts.localized("WhatsNew.ContinueButton")
                action: Action { onTriggered: window.lastAction = "main action" }
            }
            MainActionButton {
                Layout.fillWidth: true
                title: "A link opened in the browser, with a title long enough to be cut off"
                url: "https://example.org/"
            }
            Heading { text: "Close buttons" }
            Row {
                spacing: Theme.spacing
                DismissButton { action: Action { onTriggered: window.lastAction = "dismiss" } }
                Rectangle {
                    width: 120; height: 44; radius: 8
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#7a4a2a" }
                        GradientStop { position: 1; color: "#e0a060" }
                    }
                    XmarkButton { anchors.centerIn: parent; circleSize: 30; action: Action { onTriggered: window.lastAction = "xmark" } }
                }
                XmarkCircleButton { action: Action { onTriggered: window.lastAction = "xmark circle" } }
            }
            Heading { text: "Modal buttons" }
            Row {
                ModalButton { text: Texts.localized("Misc.Cancel"); systemImage: "xmark" }
                ModalButton { text: Texts.localized("Misc.Done"); systemImage: "checkmark" }
                ModalButton { text: Texts.localized("Misc.Done"); systemImage: "checkmark"; enabled: false }
            }
            Caption { text: "last action: " + window.lastAction }
            Heading { text: "Inset grouped list" }
            GroupedSection {
                Layout.fillWidth: true
                Layout.leftMargin: -Theme.groupedInset
                Layout.rightMargin: -Theme.groupedInset
                header: "SECTION HEADER"
                footer: "A footer explains the section."
                GroupedRow { text: "Favourites"; systemImage: "star.fill"; symbolColor: Theme.systemYellow; showsChevron: true }
                GroupedRow { text: "Timers"; systemImage: "timer"; detail: "2"; showsChevron: true }
                GroupedRow { text: "Delete"; systemImage: "trash"; symbolColor: Theme.systemRed }
            }
        }

        // Bridges, shapes, assets.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.spacing

            Heading { text: "Activity indicators" }
            Row {
                spacing: Theme.padding
                ActivityIndicator { isAnimating: true }
                ActivityIndicator { isAnimating: true; style: ActivityIndicator.Large }
                ActivityIndicator { isAnimating: false; color: Theme.accent }
            }
            Heading { text: "Stretched image · corners · material" }
            Row {
                spacing: Theme.padding
                Item {
                    width: 120; height: 120
                    StretchedImage { anchors.fill: parent; source: Theme.asset("recipe_thumb") }
                }
                Item {
                    width: 120; height: 120
                    StretchedImage { anchors.fill: parent; source: Theme.asset("savoro-logo-splash") }
                    VisualEffectView {
                        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
                        height: 40
                        Text { anchors.centerIn: parent; text: "material"; font: Theme.footnote; color: Theme.label }
                    }
                }
                RoundedCornersShape {
                    width: 100; height: 120
                    color: Theme.accentLight
                    radius: 20
                    corners: 1 | 2
                }
            }
            Heading { text: "Assets" }
            Row {
                spacing: Theme.padding
                Rectangle {
                    width: 140; height: 140; radius: 12
                    color: Theme.splashBackground
                    Image {
                        anchors.centerIn: parent
                        width: 110; height: 110
                        sourceSize: Qt.size(220, 220)
                        source: Theme.asset("savoro-logo-splash")
                    }
                }
                Image { width: 72; height: 72; sourceSize: Qt.size(144, 144); source: Theme.asset("savoro-icon") }
            }
            Heading { text: "Background colour" }
            Item {
                Layout.fillWidth: true
                height: 80
                BackgroundColor {
                    color: Theme.accentLight
                    Text { text: "centred content"; font: Theme.body; color: Theme.label }
                }
            }
            Heading { text: "Web view" }
            WebPage { id: samplePage }
            WebView {
                id: sampleView
                Layout.fillWidth: true
                Layout.preferredHeight: 110
                page: samplePage

                function css(color) {
                    return "rgb(" + Math.round(color.r * 255) + "," + Math.round(color.g * 255) + ","
                        + Math.round(color.b * 255) + ")"
                }
                function show() {
                    samplePage.loadHtml("<body style='font-family: sans-serif; margin: 12px; background: "
                        + css(Theme.secondarySystemGroupedBackground) + "; color: " + css(Theme.label) + "'>"
                        + "<h3 style='margin: 0 0 6px'>Tomato soup 🍅</h3>"
                        + "<p style='margin: 0'>Our own HTML, shown with JavaScript off.</p></body>")
                }
                Component.onCompleted: show()
                Connections {
                    target: Theme
                    function onAppearanceChanged() { sampleView.show() }
                }
            }
            Heading { text: "Appearance" }
            Switch {
                text: "Dark"
                checked: Theme.dark
                onToggled: Theme.dark = checked
                palette.windowText: Theme.label
            }
        }

        // Pickers, sheets, tags, token search, emoji.
        GalleryInputs {
            Layout.preferredWidth: 400
            Layout.alignment: Qt.AlignTop
        }
    }
}
