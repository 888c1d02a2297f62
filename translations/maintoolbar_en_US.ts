<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>IDR_MAIN_MENU_FILE</source>
        <translation>File</translation>
    </message>
    <message>
        <source>IDR_MAIN_MENU_SWITCH</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>IDR_MAIN_MENU_EXPAND</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>IDR_MAIN_MENU_RETRACT</source>
        <translation>Retract</translation>
    </message>
    <message>
        <source>ID_SLIDE_INDEX_NUMBER</source>
        <translation>1</translation>
    </message>
</context>
</TS>
