import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The Featured destination: the home screen on its own navigation stack, the one
// sheet the navigation model names and the screen's alert.
Item {
    id: page
    objectName: "featuredPage"
    property string destination
    property string title
    property string symbol

    readonly property NavigationModel navigationModel: AppScene.navigationModel
    readonly property bool phone: AppScene.rootNavigation ? AppScene.rootNavigation.idiom === "phone" : true

    FeaturedController {
        id: screenController
        objectName: "featuredController"
        viewModel: FeaturedViewModel
        navigationModel: page.navigationModel
    }

    FormSheet {
        id: sheet
        anchors.fill: parent
        horizontalSizeClass: page.phone ? FormSheetPresentation.Compact : FormSheetPresentation.Regular
        isPresented: screenController.modalKind !== ""
        onIsPresentedEdited: (value) => { if (!value) page.navigationModel.clearFeaturedModal() }
        onDismiss: screenController.modalDidDismiss()
        sheet: Component {
            FeaturedSheetContent {
                controller: screenController
            }
        }

        StackView {
            id: stack
            objectName: "featuredStack"
            anchors.fill: parent
            initialItem: FeaturedView {
                title: page.title
                controller: screenController
                stackView: stack
            }
        }
    }

    FeaturedAlert {
        controller: screenController
    }
}
