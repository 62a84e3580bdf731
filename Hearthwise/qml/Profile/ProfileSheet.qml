import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The profile screen as the home screen's sheet, with its own navigation stack for
// the help, history and documents pages.
Rectangle {
    id: profile
    objectName: "profileSheet"
    signal closed()
    color: Theme.systemGroupedBackground

    ProfileViewModel {
        id: profileModel
        pad: AppScene.rootNavigation ? AppScene.rootNavigation.idiom === "pad" : false
    }

    StackView {
        id: stack
        objectName: "profileStack"
        anchors.fill: parent
        initialItem: ProfilePage {
            model: profileModel
            stackView: stack
            onDone: profile.closed()
        }
    }

    ProfileAlert {
        model: profileModel
    }

    // The share row: the store page's address, as text, in the share sheet.
    ActivityView {
        id: shareSheet
        objectName: "profileShareSheet"
        activityItems: [profileModel.storeAddress()]
        onDismissed: profileModel.closeShare()
    }
    Connections {
        target: profileModel
        function onSharingChanged() {
            if (profileModel.sharing)
                shareSheet.open()
            else
                shareSheet.close()
        }
    }
}
