import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The help index: the sharing tutorial, the automatic import, the widgets article.
ProfilePageFrame {
    id: page
    objectName: "faqPage"
    property ProfileViewModel model
    title: "FAQ"

    GroupedSection {
        width: parent.width
        GroupedRow {
            objectName: "tutorialRow"
            text: Texts.localized("Profile.FAQ.AddRecipeExtension.Title")
            Accessible.name: text
            showsChevron: true
            onClicked: page.stackView.push(tutorialPage)
        }
        GroupedRow {
            objectName: "autoimportRow"
            text: Texts.localized("Profile.FAQ.Autoimport.Title")
            Accessible.name: text
            showsChevron: true
            onClicked: page.stackView.push(autoimportPage)
        }
        ProfileLinkRow {
            objectName: "widgetsArticleRow"
            text: page.model.widgetsRowTitle
            systemImage: "questionmark.bubble"
            onClicked: page.model.openLink("widgets")
        }
    }

    Component { id: tutorialPage; SharingTutorialPage { model: page.model; stackView: page.stackView } }
    Component { id: autoimportPage; AutoimportHelpPage { model: page.model; stackView: page.stackView } }
}
