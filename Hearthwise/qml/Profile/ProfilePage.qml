import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The profile: the iCloud status, help and history, ideas and the contact menu,
// the documents, sharing and rating the app, the social pages and the version.
ProfilePageFrame {
    id: page
    objectName: "profilePage"
    property ProfileViewModel model
    title: Texts.localized("Profile.Title")
    showsDone: true

    Component.onCompleted: model.screenAppeared("Profile")

    GroupedSection {
        width: parent.width
        header: "iCloud"
        Item {
            objectName: "syncStatusRow"
            width: parent.width
            height: 64
            Column {
                anchors { left: parent.left; leftMargin: Theme.padding; verticalCenter: parent.verticalCenter }
                Text { text: Texts.localized("Profile.Cloud.Status"); font: Theme.body; color: Theme.label }
                Text {
                    objectName: "syncStatusText"
                    text: page.model.syncStatusText
                    font: Theme.subheadline
                    color: Theme.systemGray
                }
            }
            ActivityIndicator {
                objectName: "syncSpinner"
                visible: page.model.syncState === "inProgress"
                isAnimating: visible
                anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
            }
            SystemImage {
                objectName: "syncSymbol"
                visible: page.model.syncSymbol.length > 0
                systemName: page.model.syncSymbol
                color: page.model.syncTone === "red" ? Theme.systemRed
                     : page.model.syncTone === "green" ? Theme.systemGreen : Theme.systemGray
                size: 26
                anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
            }
        }
    }

    GroupedSection {
        width: parent.width
        GroupedRow {
            objectName: "faqRow"
            text: "FAQ"
            Accessible.name: text
            showsChevron: true
            onClicked: page.stackView.push(faqPage)
        }
        GroupedRow {
            objectName: "whatsNewHistoryRow"
            text: Texts.localized("Profile.WhatsNewInApp")
            Accessible.name: text
            showsChevron: true
            onClicked: page.stackView.push(historyPage)
        }
        ProfileLinkRow {
            objectName: "featureBoardRow"
            text: Texts.localized("Profile.ContactDeveloper.Suggestion")
            systemImage: "heart"
            onClicked: page.model.openLink("featureBoard")
        }
        ProfileLinkRow {
            id: contactRow
            objectName: "contactDeveloperRow"
            text: Texts.localized("Profile.ContactDeveloper")
            systemImage: "envelope"
            enabled: !page.model.composingMail
            onClicked: contactMenu.popup()
            Menu {
                id: contactMenu
                objectName: "contactMenu"
                MenuItem {
                    objectName: "contactSuggestion"
                    text: Texts.localized("Profile.ContactDeveloper.Suggestion")
                    onTriggered: page.model.contact("suggestion")
                }
                MenuItem {
                    objectName: "contactProblem"
                    text: Texts.localized("Profile.ContactDeveloper.Problem")
                    onTriggered: page.model.contact("problem")
                }
                MenuItem {
                    objectName: "contactTranslation"
                    text: Texts.localized("Profile.ContactDeveloper.Translation")
                    onTriggered: page.model.contact("translation")
                }
            }
        }
    }

    GroupedSection {
        width: parent.width
        GroupedRow {
            objectName: "documentsRow"
            text: Texts.localized("Profile.Doucments")
            Accessible.name: text
            showsChevron: true
            onClicked: page.stackView.push(documentsPage)
        }
    }

    GroupedSection {
        width: parent.width
        ProfileLinkRow {
            objectName: "shareAppRow"
            text: Texts.localized("Profile.ShareApp")
            systemImage: "square.and.arrow.up"
            onClicked: page.model.shareApp()
        }
        ProfileLinkRow {
            objectName: "rateAppRow"
            visible: page.model.showsRateRows
            text: Texts.localized("Profile.RateApp")
            systemImage: "star.bubble"
            onClicked: page.model.openLink("review")
        }
        ProfileLinkRow {
            objectName: "betaRow"
            visible: page.model.showsRateRows
            text: Texts.localized("Profile.InstallFromTestFlight")
            onClicked: page.model.openLink("beta")
        }
        ProfileLinkRow {
            objectName: "storeRow"
            visible: !page.model.showsRateRows
            text: Texts.localized("Profile.InstallFromAppStore")
            onClicked: page.model.openLink("store")
        }
    }

    Column {
        width: parent.width
        spacing: Theme.spacing
        Row {
            objectName: "socialLinks"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40
            topPadding: Theme.padding
            bottomPadding: Theme.padding
            Repeater {
                model: page.model.isRussian ? ["vk", "twitter", "facebook"] : ["twitter", "facebook"]
                AbstractButton {
                    required property string modelData
                    objectName: "social-" + modelData
                    Accessible.name: modelData
                    width: 66
                    height: 66
                    onClicked: page.model.openLink(modelData)
                    background: Rectangle { radius: 33; color: Theme.secondarySystemGroupedBackground }
                    contentItem: Image {
                        source: "qrc:/Hearthwise/Profile/social/" + parent.modelData + ".svg"
                        sourceSize: Qt.size(68, 68)
                        fillMode: Image.PreserveAspectFit
                        anchors.margins: Theme.padding
                    }
                }
            }
        }
        Text {
            objectName: "versionText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.model.versionText
            font: Theme.footnote
            color: Theme.secondaryLabel
        }
    }

    Component { id: faqPage; FaqPage { model: page.model; stackView: page.stackView } }
    Component { id: historyPage; WhatsNewHistoryPage { model: page.model; stackView: page.stackView } }
    Component { id: documentsPage; DocumentsPage { model: page.model; stackView: page.stackView } }
}
