<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>ID_OBJANIMATION_UI_NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_UI_ENTER</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_UI_LEAVE</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_UI_OTHER</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_MULTI</source>
        <translation>多个</translation>
    </message>
</context>
</TS>
