<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>IDR_MAIN_MENU_FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>IDR_MAIN_MENU_SWITCH</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>IDR_MAIN_MENU_EXPAND</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>IDR_MAIN_MENU_RETRACT</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>ID_SLIDE_INDEX_NUMBER</source>
        <translation>1</translation>
    </message>
</context>
</TS>
