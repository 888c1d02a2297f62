<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_OBJANIMATION_PALYING</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_TOOL_MORE</source>
        <translation>More</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ACTIVEMODE_CLICK</source>
        <translation>Start on click</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS</source>
        <translation>Start with previous</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS_END</source>
        <translation>Start after previous</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ITEM_EFFECTOPTION</source>
        <translation>Effect options</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ITEM_DURATION</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ITEM_TRIGGER</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_ITEM_DELETE</source>
        <translation>Delete</translation>
    </message>
</context>
</TS>
