// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick 2.0
import QtQuick.Controls 1.4
import PaintedItemBack 1.0
import PaintedItemFront 1.0

// The page transition: the picture of the slide being left (back) and of
// the slide being entered (front) over black, set in motion by the
// player's identifier. Every motion ends by asking the player to close.
Item {
    id: rootItem
    objectName: "rootItem"
    property string myID
    property int myWidth
    property int myHeight
    width: myWidth
    height: myHeight

    // Read once: the player stays the same for the whole scene.
    Component.onCompleted: {
        myID = effectObj.getMyID()
        myWidth = effectObj.getMyWidth()
        myHeight = effectObj.getMyHeight()
        effectObj.getMyIDtoChange.connect(startAnim)
    }

    function finish() {
        effectObj.hidePageEffect()
    }

    // Push and cover: both pages slide along; the back page stays when its
    // end is (0, 0).
    function slide(backX, backY, frontX, frontY) {
        slideBackX.to = backX
        slideBackY.to = backY
        slideFrontX.from = frontX
        slideFrontY.from = frontY
        slideMotion.start()
    }

    // Uncover: the back page is lifted, tilted by `angle`, then leaves for (x, y).
    function uncover(angle, x, y) {
        back.z = 1
        liftAngle.to = angle
        leaveX.to = x
        leaveY.to = y
        uncoverMotion.start()
    }

    function startAnim() {
        var w = myWidth
        var h = myHeight
        switch (myID) {
        case "ID_SLIDE_EFFECT_NO": pauseMotion.start(); break
        case "ID_SLIDE_EFFECT_XWKB": boxMotion.start(); break
        case "ID_SLIDE_EFFECT_HZZK": back.z = 1; zoomInMotion.start(); break
        case "ID_SLIDE_EFFECT_HZSS": back.z = 1; zoomOutMotion.start(); break
        case "ID_SLIDE_EFFECT_PHDC": back.z = 1; crossFadeMotion.start(); break
        case "ID_SLIDE_EFFECT_HZDC": front.opacity = 0; blackFadeMotion.start(); break
        case "ID_SLIDE_EFFECT_QC": back.z = 1; cutMotion.start(); break
        case "ID_SLIDE_EFFECT_HZQC": back.opacity = 0; front.opacity = 0; fromBlackMotion.start(); break
        case "ID_SLIDE_EFFECT_XXJK": uncover(8, 0, h); break
        case "ID_SLIDE_EFFECT_XSJK": uncover(8, 0, -h); break
        case "ID_SLIDE_EFFECT_XZJK": uncover(8, -w, 0); break
        case "ID_SLIDE_EFFECT_XYJK": uncover(8, w, 0); break
        case "ID_SLIDE_EFFECT_ZXJK": uncover(8, -w, h); break
        case "ID_SLIDE_EFFECT_ZSJK": uncover(8, -w, -w); break
        case "ID_SLIDE_EFFECT_YXJK": uncover(5, w, w); break
        case "ID_SLIDE_EFFECT_YSJK": uncover(5, w, -h); break
        case "ID_SLIDE_EFFECT_XXTJ": slide(0, h, 0, -h); break
        case "ID_SLIDE_EFFECT_XSTJ": slide(0, -h, 0, h); break
        case "ID_SLIDE_EFFECT_XYTJ": slide(w, 0, -w, 0); break
        case "ID_SLIDE_EFFECT_XZTJ": slide(-w, 0, w, 0); break
        case "ID_SLIDE_EFFECT_XXFG": slide(0, 0, 0, -h); break
        case "ID_SLIDE_EFFECT_XSFG": slide(0, 0, 0, h); break
        case "ID_SLIDE_EFFECT_XZFG": slide(0, 0, w, 0); break
        case "ID_SLIDE_EFFECT_XYFG": slide(0, 0, -w, 0); break
        case "ID_SLIDE_EFFECT_ZXFG": slide(0, 0, w, -w); break
        case "ID_SLIDE_EFFECT_ZSFG": slide(0, 0, w, w); break
        case "ID_SLIDE_EFFECT_YXFG": slide(0, 0, -w, -w); break
        case "ID_SLIDE_EFFECT_YSFG": slide(0, 0, -w, w); break
        default: finish(); break
        }
    }

    Rectangle {
        id: rect
        objectName: "rect"
        anchors.fill: parent
        color: "black"
        opacity: 1
        smooth: true

        PaintedItemBack {
            id: back
            objectName: "back"
            x: 0
            y: 0
            width: rect.width
            height: rect.height
            transform: Rotation {
                id: rotation
                objectName: "rotation"
                origin.x: rootItem.myWidth / 2
                origin.y: rootItem.myHeight
                axis { x: 1; y: 0; z: 0 }
                angle: 0
            }
        }

        PaintedItemFront {
            id: front
            objectName: "front"
            x: 0
            y: 0
            width: rect.width
            height: rect.height
            transform: Rotation {
                id: rotationfront
                objectName: "rotationfront"
                origin.x: rootItem.myWidth / 2
                origin.y: rootItem.myHeight / 2
                axis { x: 0; y: 0; z: 1 }
                angle: 0
            }
        }
    }

    SequentialAnimation {
        id: pauseMotion
        PauseAnimation { duration: 500 }
        ScriptAction { script: rootItem.finish() }
    }

    SequentialAnimation {
        id: boxMotion
        ParallelAnimation {
            NumberAnimation { target: front; property: "scale"; from: 0; to: 1; duration: 800 }
            NumberAnimation { target: rotationfront; property: "angle"; from: 180; to: 0; duration: 800 }
        }
        ScriptAction { script: rootItem.finish() }
    }

    SequentialAnimation {
        id: zoomInMotion
        ParallelAnimation {
            NumberAnimation { target: back; property: "scale"; from: 1; to: 2; duration: 400 }
            NumberAnimation { target: back; property: "opacity"; from: 1; to: 0; duration: 200 }
            NumberAnimation { target: front; property: "scale"; from: 0.2; to: 1; duration: 600 }
        }
        ScriptAction { script: rootItem.finish() }
    }

    SequentialAnimation {
        id: zoomOutMotion
        ParallelAnimation {
            NumberAnimation { target: back; property: "scale"; from: 1; to: 0.2; duration: 400 }
            NumberAnimation { target: back; property: "opacity"; from: 1; to: 0; duration: 400 }
            NumberAnimation { target: front; property: "scale"; from: 2; to: 1; duration: 800 }
            NumberAnimation { target: front; property: "opacity"; from: 0; to: 1; duration: 800 }
        }
        ScriptAction { script: rootItem.finish() }
    }

    SequentialAnimation {
        id: crossFadeMotion
        ParallelAnimation {
            NumberAnimation { target: back; property: "opacity"; from: 1; to: 0; duration: 1000 }
            NumberAnimation { target: front; property: "opacity"; from: 0; to: 1; duration: 1000 }
        }
        ScriptAction { script: rootItem.finish() }
    }

    SequentialAnimation {
        id: blackFadeMotion
        NumberAnimation { target: back; property: "opacity"; from: 1; to: 0; duration: 200 }
        NumberAnimation { target: front; property: "opacity"; from: 0; to: 1; duration: 800 }
        ScriptAction { script: rootItem.finish() }
    }

    SequentialAnimation {
        id: cutMotion
        NumberAnimation { target: back; property: "opacity"; from: 1; to: 0; duration: 200 }
        ScriptAction { script: rootItem.finish() }
    }

    SequentialAnimation {
        id: fromBlackMotion
        ParallelAnimation {
            NumberAnimation { target: front; property: "opacity"; from: 0; to: 1; duration: 800 }
            NumberAnimation { target: back; property: "opacity"; from: 0; to: 1; duration: 800 }
        }
        ScriptAction { script: rootItem.finish() }
    }

    SequentialAnimation {
        id: uncoverMotion
        ParallelAnimation {
            NumberAnimation { target: back; property: "scale"; to: 0.9; duration: 400 }
            NumberAnimation { id: liftAngle; target: rotation; property: "angle"; to: 8; duration: 400 }
        }
        NumberAnimation { target: back; property: "scale"; to: 1; duration: 400 }
        ParallelAnimation {
            NumberAnimation { id: leaveX; target: back; property: "x"; duration: 400 }
            NumberAnimation { id: leaveY; target: back; property: "y"; duration: 400 }
        }
        ScriptAction { script: rootItem.finish() }
    }

    SequentialAnimation {
        id: slideMotion
        ParallelAnimation {
            NumberAnimation { id: slideBackX; target: back; property: "x"; from: 0; duration: 1000; easing.type: Easing.OutQuart }
            NumberAnimation { id: slideBackY; target: back; property: "y"; from: 0; duration: 1000; easing.type: Easing.OutQuart }
            NumberAnimation { id: slideFrontX; target: front; property: "x"; to: 0; duration: 1000; easing.type: Easing.OutQuart }
            NumberAnimation { id: slideFrontY; target: front; property: "y"; to: 0; duration: 1000; easing.type: Easing.OutQuart }
        }
        ScriptAction { script: rootItem.finish() }
    }
}
