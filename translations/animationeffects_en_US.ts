<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_OBJANIMATION_LABEL_EFFECT</source>
        <translation>Effect Options</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_LABEL_NONE</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_LABEL_DURATION</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ENTER_FADE</source>
        <translation>Fade In</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ENTER_CHESSBOARD</source>
        <translation>Checkers</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ENTER_FLYIN</source>
        <translation>Fly In</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ENTER_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ENTER_CIRCLE</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ENTER_CLEAVE</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ENTER_BOUNCE</source>
        <translation>Bounce</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ENTER_BLINDS</source>
        <translation>Blinds</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OUT_FADE</source>
        <translation>Fade Out</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OUT_ERASURE</source>
        <translation>Wipe</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OUT_CHESSBOARD</source>
        <translation>Checkers</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OUT_ZOOM</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OUT_CIRCLE</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OUT_CLEAVE</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OUT_BOUNCE</source>
        <translation>Bounce</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OUT_BLINDS</source>
        <translation>Blinds</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OPTION_FROM_BOTTOM</source>
        <translation>From Bottom</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OPTION_FROM_LEFT</source>
        <translation>From Left</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OPTION_FROM_RIGHT</source>
        <translation>From Right</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OPTION_FROM_TOP</source>
        <translation>From Top</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OPTION_HORIZONTAL</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OPTION_VERTICAL</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OPTION_IN</source>
        <translation>In</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_OPTION_OUT</source>
        <translation>Out</translation>
    </message>
</context>
</TS>
