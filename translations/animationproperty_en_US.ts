<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_ZB_ITEM_LINE_COLOR</source>
        <translation>Line Colour</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_LINE_WIDTH</source>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_FILL_COLOR</source>
        <translation>Fill Colour</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_TEXT_COLOR</source>
        <translation>Text Colour</translation>
    </message>
</context>
</TS>
