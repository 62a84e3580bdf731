import QtQuick
import HearthwiseUI
import Hearthwise

// The terms of use and the privacy policy.
ProfilePageFrame {
    id: page
    objectName: "documentsPage"
    property ProfileViewModel model
    title: Texts.localized("Profile.Doucments")

    GroupedSection {
        width: parent.width
        ProfileLinkRow {
            objectName: "termsRow"
            text: Texts.localized("Profile.TermsOfUse")
            systemImage: "doc.text"
            onClicked: page.model.openLink("termsOfUse")
        }
        ProfileLinkRow {
            objectName: "privacyRow"
            text: Texts.localized("Profile.PrivacyPolicy")
            systemImage: "lock.shield"
            onClicked: page.model.openLink("privacyPolicy")
        }
    }
}
