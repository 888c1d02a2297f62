<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>ID_ZB_ITEM_LINE_COLOR</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_LINE_WIDTH</source>
        <translation>线条粗细</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_FILL_COLOR</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_TEXT_COLOR</source>
        <translation>文字颜色</translation>
    </message>
</context>
</TS>
