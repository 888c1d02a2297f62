<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_OBJ_ANIMATION</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_UI_OBJECT</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_UI_LIST</source>
        <translation>List</translation>
    </message>
</context>
</TS>
