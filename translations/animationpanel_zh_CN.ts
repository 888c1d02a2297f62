<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>ID_OBJ_ANIMATION</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_UI_OBJECT</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>ID_OBJANIMATION_UI_LIST</source>
        <translation>列表</translation>
    </message>
</context>
</TS>
