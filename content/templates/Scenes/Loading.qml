import Tovrik

// Covers the game scene while that builds itself, and lies under every modal.
Item {
    id: loading
    property bool blocksInput: true
    property int sortingOrder: 18

    Behaviour {
        type: "SceneRootLoading"
        property Component copiedFeedback: CaptionText {
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            token: "loading.id.copied"
            color: Look.bright
            NumberAnimation on y { from: -10; to: -50; duration: 1000 }
            NumberAnimation on opacity { from: 1; to: 0; duration: 1000 }
        }
    }

    Behaviour { type: "LoadingView"; property list<Item> rootThemeImageList: [go_Tips] }

    Item {
        anchors.fill: parent
        clip: true

        Image {
            id: img_EvergreenSplash
            anchors.centerIn: parent
            width: Math.max(loading.width, loading.height / 1.75)
            height: width * 1.75
            source: "scenes/loading"
        }
        Image { id: img_LteSplash; anchors.fill: img_EvergreenSplash; visible: false }
    }
    Image {
        id: img_Logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.11
        width: 620
        height: 216
        source: "scenes/logo"
        preserveAspect: true
    }

    Image {
        id: go_Pudlo
        property real bob: 0
        x: go_Tips.x + 16
        y: go_Tips.y - height + 18 + bob
        width: 190
        height: 190
        source: "portraits/guide-happy"
        preserveAspect: true

        SequentialAnimation on bob {
            loops: Animation.Infinite
            NumberAnimation { to: 8; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 700; easing.type: Easing.InOutSine }
        }
    }
    Panel {
        id: go_Tips
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 104 }
        width: 670
        height: 224

        Behaviour { type: "QelTriColorBox" }
        Behaviour {
            type: "LoadingTipsPresenter"
            property var localizationIds: Array.from({ length: 12 }, (_, index) => "loading.tip." + (index + 1))
        }

        HeadingText {
            id: txt_Title
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 90; topMargin: 22 }
            height: 48
            color: Theme.colors.amber
        }
        BodyText {
            id: txt_Tips
            anchors { fill: parent; margins: 28; topMargin: 72 }
        }
        Spinner {
            anchors { right: parent.right; top: parent.top; margins: 22 }
            width: 48
            height: 48
        }
    }

    Item {
        id: go_PlayFabId
        anchors { left: go_Tips.left; bottom: parent.bottom; bottomMargin: 8 }
        width: 330
        height: 88

        CaptionText { id: txt_PlayFabId; anchors.fill: parent; horizontalAlignment: Text.AlignLeft }
    }
    CaptionText {
        id: txt_GameVersion
        anchors { right: go_Tips.right; verticalCenter: go_PlayFabId.verticalCenter }
        width: 320
        horizontalAlignment: Text.AlignRight
    }
}
