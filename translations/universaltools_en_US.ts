<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_TOOL_ZOOMIN</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>ID_TOOL_COMPUTER</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>ID_TOOL_SCREENCAPTURER</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>ID_TOOL_VestaVK</source>
        <translation>Touch keys</translation>
    </message>
    <message>
        <source>ID_ITEM_VISUALIZER</source>
        <translation>Visualizer</translation>
    </message>
    <message>
        <source>ID_TOOL_3DTOOLS</source>
        <translation>3D shapes</translation>
    </message>
    <message>
        <source>ID_ITEM_MINDMAP</source>
        <translation>Mind map</translation>
    </message>
    <message>
        <source>ID_TOOL_REVERSALCARD</source>
        <translation>Flip cards</translation>
    </message>
    <message>
        <source>ID_TOOL_CLASSIFIACTION</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>ID_TOOL_CONNECTION</source>
        <translation>Matching</translation>
    </message>
    <message>
        <source>ID_TOOL_NOTE</source>
        <translation>Notes</translation>
    </message>
</context>
</TS>
