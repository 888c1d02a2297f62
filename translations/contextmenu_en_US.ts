<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_EDIT_ITEM_GROUP</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>ID_EDIT_ITEM_UNGROUP</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>ID_EDIT_ITEM_VISIBLE</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_EDIT_MORE</source>
        <translation>More</translation>
    </message>
    <message>
        <source>ID_ITEM_SELECT_SHOW</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>ID_ITEM_SELECT_HIDE</source>
        <translation>Hide</translation>
    </message>
</context>
</TS>
