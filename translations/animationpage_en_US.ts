<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_OBJANIMATION_UI_NONE</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_UI_ENTER</source>
        <translation>Entrance</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_UI_LEAVE</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_UI_OTHER</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_NONE</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_MULTI</source>
        <translation>Multiple</translation>
    </message>
</context>
</TS>
