<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_OBJANIMATION_PLAY_SINCE</source>
        <translation>Play from here</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_PLAY_SELECTED</source>
        <translation>Play selected</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_PLAY_ALL</source>
        <translation>Play all</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_PLAY_STOP</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ITEM_ADDITEM</source>
        <translation>Add effect</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ITEM_CHANGED</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ITEM_MOVEUP</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ITEM_MOVEDOWN</source>
        <translation>Move down</translation>
    </message>
</context>
</TS>
