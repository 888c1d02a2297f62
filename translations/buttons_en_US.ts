<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_ITEM_DELETE_PIXEL</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>ID_ITEM_DELETE_ITEM</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>ID_SHAPE_LINE_COLOR</source>
        <translation>Line Color</translation>
    </message>
    <message>
        <source>ID_SHAPE_FILL_COLOR</source>
        <translation>Fill Color</translation>
    </message>
    <message>
        <source>ID_ITEM_BOOKCUT</source>
        <translation>Textbook Clip</translation>
    </message>
    <message>
        <source>ID_TOOL_3060TRIANGLE</source>
        <translation>30° square</translation>
    </message>
    <message>
        <source>ID_TOOL_4545TRIANGLE</source>
        <translation>45° square</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_BASIC</source>
        <translation>Basic Settings</translation>
    </message>
</context>
</TS>
