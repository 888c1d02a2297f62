<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>ID_EDIT_ITEM_GROUP</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>ID_EDIT_ITEM_UNGROUP</source>
        <translation>取消组合</translation>
    </message>
    <message>
        <source>ID_EDIT_ITEM_VISIBLE</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>ID_ZB_ITEM_EDIT_MORE</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>ID_ITEM_SELECT_SHOW</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>ID_ITEM_SELECT_HIDE</source>
        <translation>隐藏</translation>
    </message>
</context>
</TS>
