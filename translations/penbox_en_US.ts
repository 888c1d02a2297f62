<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_ITEM_STROKE_SMOOTH</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>ID_ITEM_GEOMETRY_FREEHAND</source>
        <translation>Shape Recognition</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_FLUORESCENT</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_LASER</source>
        <translation>Laser Pen</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_BRUSH</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_GESTURE</source>
        <translation>Gesture Pen</translation>
    </message>
    <message>
        <source>ID_TOOL_HANDWRITINGRECO</source>
        <translation>Handwriting Recognition</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_TEXTURE</source>
        <translation>Texture Pen</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_PAI</source>
        <translation>Brush Tip</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_STAMP</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>ID_PENBOX_SSSJ</source>
        <translation>Blink time</translation>
    </message>
    <message>
        <source>ID_PENBOX_GESTURE01</source>
        <translation>Gesture 1</translation>
    </message>
    <message>
        <source>ID_PENBOX_GESTURE02</source>
        <translation>Gesture 2</translation>
    </message>
    <message>
        <source>ID_PENBOX_GESTURE03</source>
        <translation>Gesture 3</translation>
    </message>
    <message>
        <source>ID_PENBOX_GESTURE04</source>
        <translation>Gesture 4</translation>
    </message>
    <message>
        <source>ID_PENBOX_GESTURE05</source>
        <translation>Gesture 5</translation>
    </message>
    <message>
        <source>ID_PENBOX_GESTURE06</source>
        <translation>Gesture 6</translation>
    </message>
    <message>
        <source>ID_ZB_FILE_OPEN</source>
        <translation>Open</translation>
    </message>
</context>
</TS>
